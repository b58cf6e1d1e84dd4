// The main dialog's "Enter" without the dialog: an altitude-related entry
// ("Altitude", "Density" or "Pressure") and a speed-related one ("VTAS",
// "VCAS", "VEQV", "MACH", "P Total" or "Q") become the master altitude (m)
// and true airspeed (m/s), are refused as "Enter" refuses them, with the
// same message, and give the evaluation record whose fields the thirteen
// results of ResultTable.h read. For the same entries the values are the
// dialog's to the bit.
//
// model is a standard atmosphere (CAtmosphere(0)): the relations and Compute
// read only its constants, so one model serves every pair. Compute
// overwrites its result record.
#pragma once

#include "atmosphere/Atmosphere/AtmosphereStructures.h"
#include "atmosphere/Atmosphere/CAtmosphere.h"
#include "calculator/EntryKinds.h"
#include "units/Dimension.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace vennic {

// The master values of two entries, or why they are refused.
struct PairMasters {
    // Empty when both entries are taken; else the message "Enter" shows
    // (InputErrors.h). The altitude-related entry is converted and checked
    // first: when it is refused, the speed-related one is not converted.
    std::string_view refusal;
    // The master values as far as the conversions got, the refused one
    // included; 0 for one not converted (after a refused altitude, or a text
    // that is not a number).
    double altitude = 0;  // m
    double airspeed = 0;  // m/s, true
    bool Taken() const { return refusal.empty(); }
};

// The same with the evaluation of the master values.
struct PairOutcome {
    PairMasters masters;
    AtmosphereData results{};  // all zero when refused
    bool Taken() const { return masters.Taken(); }
};

// Both entries in their kinds' base units (EntryKind::baseUnitId: m, kg/m^3
// or Pa; m/s, a pure number or Pa); the speed-related entry is converted at
// the altitude the other one gives. Altitudes outside -1000 ... 15000 m and
// true airspeeds outside 0 ... 700 m/s are refused, and so are entries whose
// relation has no value for them (a pressure of zero or less, a density the
// search finds no altitude for, a total pressure below the static one, a
// value that is not a number).
PairMasters TakePair(CAtmosphere& model, const EntryKind& altitudeKind, double altitude, const EntryKind& speedKind,
                     double speed);
// Many pairs at once: out[i] is TakePair(model, altitudeKind, altitudes[i],
// speedKind, speeds[i]), its refusal and master values bit for bit, for i
// below the shortest of the three lengths. The altitude-related entries are
// converted one by one; the calibrated airspeeds, total and impact pressures
// of the rows whose altitude is taken several at a time (InverseRelations.h),
// every other speed-related kind one by one.
void TakePairs(CAtmosphere& model, const EntryKind& altitudeKind, std::span<const double> altitudes,
               const EntryKind& speedKind, std::span<const double> speeds, std::span<PairMasters> out);
// TakePair, then, when both are taken, Compute of the master values.
PairOutcome ComputePair(CAtmosphere& model, const EntryKind& altitudeKind, double altitude, const EntryKind& speedKind,
                        double speed);

// An entry kind and the unit its entries are given in (an id of the kind's
// unit list, units/UnitIds.h; a pure number has none and reads as it
// stands), converted into the base unit by the units library.
class EntryUnit {
public:
    explicit EntryUnit(const EntryKind& kind) : EntryUnit(kind, kind.baseUnitId) {}
    EntryUnit(const EntryKind& kind, int unitId);

    const EntryKind& Kind() const { return *kind; }
    int UnitId() const { return unitId; }
    double InBaseUnit(double entry) { return EntryInBaseUnit(*kind, *units, unitId, entry); }

private:
    const EntryKind* kind;
    std::unique_ptr<Dimension> units;  // of the kind's quantity
    int unitId;
};

// Both entries as the dialog's entry fields hold them, each in its unit:
// "Enter" takes a text that is wholly one number (blanks around it aside,
// a decimal point, whatever the locale) and refuses any other before either
// entry is converted, the altitude-related one first, with its message (for
// a text with a comma, that a decimal point is expected).
PairOutcome EnterPair(CAtmosphere& model, EntryUnit& altitude, const std::string& altitudeText, EntryUnit& speed,
                      const std::string& speedText);
// Both entry texts read as "Enter" reads them, in their kinds' base units,
// or the refusal of a text that is not a number (neither is converted then).
struct PairEntries {
    std::string_view refusal;  // empty when both are numbers
    double altitude = 0;       // base unit of the altitude-related kind
    double speed = 0;          // and of the speed-related one
    bool Read() const { return refusal.empty(); }
};
PairEntries ReadPair(EntryUnit& altitude, const std::string& altitudeText, EntryUnit& speed,
                     const std::string& speedText);
// EnterPair's master values alone (ReadPair, then TakePair), for a caller
// that computes many pairs' records at once (CAtmosphere::ComputeMany).
PairMasters EnterMasters(CAtmosphere& model, EntryUnit& altitude, const std::string& altitudeText, EntryUnit& speed,
                         const std::string& speedText);

}  // namespace vennic
