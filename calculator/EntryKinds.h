// The entry kinds of the calculator, one description each: the name of its
// list, its quantity (unit list and conversions), its spin limits, how an
// entry of it becomes a master value and how the last evaluation is shown
// as one, and whether the "Non-Standard Day" window offers it as its
// airspeed. The main dialog's two sides and the day window read these
// tables; adding a kind is one row and its conversion.
#pragma once

#include "atmosphere/Atmosphere/AtmosphereStructures.h"
#include "atmosphere/Atmosphere/CAtmosphere.h"
#include "atmosphere/Day/NonStandardDay.h"
#include "calculator/QuantitySlot.h"

#include <memory>
#include <optional>
#include <span>

namespace vennic {

// A value held to lowest ... highest; below the range, or not a number, gives lowest.
double LimitToRange(double value, double lowest, double highest);
// Whether value lies outside lowest ... highest (not a number lies outside).
bool OutsideRange(double value, double lowest, double highest);

// A master value converted from an entry; noValue when the kind's relation
// has none for it (a pressure of zero or less, a density search that
// doesn't end), which is refused like a value out of range.
struct MasterValue {
    double value = 0;
    bool noValue = false;
};

// Whether "Enter" refuses a converted entry: its kind's relation has no
// value for it, or the value lies outside lowest ... highest, the range of
// the master value (both included).
bool MasterRefused(const MasterValue& master, double lowest, double highest);

struct EntryKind {
    const char* name;  // text of the kind list
    std::unique_ptr<Dimension> (*makeDimension)();
    int baseUnitId;  // unit of the limits and of the conversions; its record says the quantity
    double step;     // nominal spin increment, base unit
    double minimum;  // spin limits, base unit
    double maximum;
    // The master value of an entry given in baseUnitId, by the relations of
    // the standard atmosphere model (CAtmosphere(0); a pressure entry writes
    // the model's state, never its result record): the altitude (m), or the
    // true airspeed (m/s) at masterAltitude (m), which an altitude-related
    // kind doesn't read.
    MasterValue (*toMaster)(CAtmosphere& model, double value, double masterAltitude);
    // The same conversion for many entries at once, each at its own master
    // altitude (m), bit for bit as toMaster one by one, where the kind has one
    // (its relation iterates or takes powers, and always gives a value: -1
    // where it has none); nullptr: one by one.
    void (*toMasterMany)(const CAtmosphere& model, std::span<const double> entries,
                         std::span<const double> masterAltitudes, std::span<double> masters);
    // What the entry shows after an evaluation, in baseUnitId; nullptr: the
    // master value itself.
    double AtmosphereData::*shown;
    // The airspeed of the same kind on the non-standard day, if the day
    // window offers it.
    std::optional<day::AirspeedKind> dayKind;
    double day::DayResults::*dayField;
};

// In the order of the kind lists: "Altitude", "Density", "Pressure"; "VTAS",
// "VCAS", "VEQV", "MACH", "P Total", "Q". A kind's list position is its
// row's place here, and nothing else.
std::span<const EntryKind> AltitudeKinds();
std::span<const EntryKind> SpeedKinds();

// The description of an entry kind built from it.
const EntryKind& DescriptionOf(const QuantitySlot& kind);

// An entry given in unitId (a unit of the kind's list), in the kind's base
// unit by units, an object of the kind's quantity; a pure number (a Mach
// number) as it stands.
double EntryInBaseUnit(const EntryKind& kind, Dimension& units, int unitId, double entry);

// Sets an entry kind's slot from its description, which it refers to from then on.
void BuildKind(QuantitySlot& kind, const EntryKind& description);

}  // namespace vennic
