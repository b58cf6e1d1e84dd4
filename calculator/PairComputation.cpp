#include "calculator/PairComputation.h"

#include "calculator/InputErrors.h"
#include "calculator/InverseRelations.h"
#include "calculator/Vennic_Defines.h"
#include "toolkit/api/NumberText.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vennic {

namespace {

// The first half of TakePair: the altitude-related entry's master value
// into masters, and whether it is taken (else its refusal is set).
bool TakeAltitude(CAtmosphere& model, const EntryKind& altitudeKind, double altitude, PairMasters& masters)
{
    const MasterValue masterAltitude = altitudeKind.toMaster(model, altitude, 0.0);
    masters.altitude = masterAltitude.value;
    if (!MasterRefused(masterAltitude, kMinimumAltitude, kMaximumAltitude)) return true;
    masters.refusal = InputError(false);
    return false;
}

// The second half: the speed-related entry's master value, converted at the
// master altitude.
void TakeAirspeed(const MasterValue& masterAirspeed, PairMasters& masters)
{
    masters.airspeed = masterAirspeed.value;
    if (MasterRefused(masterAirspeed, kMinimumSpeed, kMaximumSpeed)) masters.refusal = InputError(true);
}

}  // namespace

PairMasters TakePair(CAtmosphere& model, const EntryKind& altitudeKind, double altitude, const EntryKind& speedKind,
                     double speed)
{
    PairMasters masters;
    if (TakeAltitude(model, altitudeKind, altitude, masters))
        TakeAirspeed(speedKind.toMaster(model, speed, masters.altitude), masters);
    return masters;
}

namespace {

using ManyConversion = void (*)(const CAtmosphere&, std::span<const double>, std::span<const double>,
                                std::span<double>);

// The many-points form of a speed-related kind's conversion, where it has
// one (the ones whose relation iterates or takes powers); nullptr: one by one.
ManyConversion ManyConversionOf(const EntryKind& speedKind)
{
    switch (speedKind.conversion) {
    case FromCas: return TasForCasMany;
    case FromTotalPressure: return TasForTotalPressureMany;
    case FromImpactPressure: return TasForImpactPressureMany;
    default: return nullptr;
    }
}

// Rows converted together, a block at a time, without allocating.
constexpr std::size_t kBlock = 256;

}  // namespace

void TakePairs(CAtmosphere& model, const EntryKind& altitudeKind, std::span<const double> altitudes,
               const EntryKind& speedKind, std::span<const double> speeds, std::span<PairMasters> out)
{
    const std::size_t count = std::min({altitudes.size(), speeds.size(), out.size()});
    const ManyConversion many = ManyConversionOf(speedKind);
    if (many == nullptr) {
        for (std::size_t i = 0; i < count; ++i)
            out[i] = TakePair(model, altitudeKind, altitudes[i], speedKind, speeds[i]);
        return;
    }
    std::array<std::size_t, kBlock> rows{};  // the block's rows whose altitude is taken
    std::array<double, kBlock> masterAltitudes{};
    std::array<double, kBlock> entries{};
    std::array<double, kBlock> airspeeds{};
    for (std::size_t first = 0; first < count; first += kBlock) {
        const std::size_t last = std::min(count, first + kBlock);
        std::size_t taken = 0;
        for (std::size_t i = first; i < last; ++i) {
            out[i] = PairMasters{};
            if (!TakeAltitude(model, altitudeKind, altitudes[i], out[i])) continue;
            rows[taken] = i;
            masterAltitudes[taken] = out[i].altitude;
            entries[taken] = speeds[i];
            ++taken;
        }
        many(model, std::span(entries.data(), taken), std::span(masterAltitudes.data(), taken),
             std::span(airspeeds.data(), taken));
        // These kinds' relations always give a value (-1 where they have none).
        for (std::size_t k = 0; k < taken; ++k) TakeAirspeed({airspeeds[k], false}, out[rows[k]]);
    }
}

PairOutcome ComputePair(CAtmosphere& model, const EntryKind& altitudeKind, double altitude, const EntryKind& speedKind,
                        double speed)
{
    PairOutcome outcome;
    outcome.masters = TakePair(model, altitudeKind, altitude, speedKind, speed);
    if (outcome.Taken()) model.Compute(outcome.masters.altitude, outcome.masters.airspeed, outcome.results);
    return outcome;
}

EntryUnit::EntryUnit(const EntryKind& kind, int unitId) : kind(&kind), units(kind.makeDimension()), unitId(unitId) {}

PairEntries ReadPair(EntryUnit& altitude, const std::string& altitudeText, EntryUnit& speed,
                     const std::string& speedText)
{
    const std::optional<double> altitudeEntry = toolkit::ParseNumber(altitudeText);
    const std::optional<double> speedEntry = toolkit::ParseNumber(speedText);
    PairEntries entries;
    if (!altitudeEntry || !speedEntry) {
        entries.refusal = altitudeEntry ? UnreadInputError(true, speedText) : UnreadInputError(false, altitudeText);
        return entries;
    }
    entries.altitude = altitude.InBaseUnit(*altitudeEntry);
    entries.speed = speed.InBaseUnit(*speedEntry);
    return entries;
}

PairMasters EnterMasters(CAtmosphere& model, EntryUnit& altitude, const std::string& altitudeText, EntryUnit& speed,
                         const std::string& speedText)
{
    const PairEntries entries = ReadPair(altitude, altitudeText, speed, speedText);
    if (!entries.Read()) {
        PairMasters refused;
        refused.refusal = entries.refusal;
        return refused;
    }
    return TakePair(model, altitude.Kind(), entries.altitude, speed.Kind(), entries.speed);
}

PairOutcome EnterPair(CAtmosphere& model, EntryUnit& altitude, const std::string& altitudeText, EntryUnit& speed,
                      const std::string& speedText)
{
    PairOutcome outcome;
    outcome.masters = EnterMasters(model, altitude, altitudeText, speed, speedText);
    if (outcome.Taken()) model.Compute(outcome.masters.altitude, outcome.masters.airspeed, outcome.results);
    return outcome;
}

}  // namespace vennic
