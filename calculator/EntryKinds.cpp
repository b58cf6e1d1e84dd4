#include "calculator/EntryKinds.h"

#include "calculator/InverseRelations.h"
#include "calculator/Vennic_Defines.h"
#include "units/Density.h"
#include "units/Length.h"
#include "units/NonDimensional.h"
#include "units/Pressure.h"
#include "units/Speed.h"

#include <cmath>

namespace vennic {

namespace {

using day::AirspeedKind;
using day::DayResults;

MasterValue Value(double value) { return {value, false}; }

// --- altitude-related entries: the master altitude, m -------------------------

MasterValue FromAltitudeEntry(CAtmosphere&, double metres, double) { return Value(metres); }

MasterValue FromDensityEntry(CAtmosphere& model, double density, double)
{
    const DensitySearch search = SearchAltitudeForDensity(model, density);
    // An infinite density (a number too large to read) meets its own
    // infinite tolerance at once and would pass for sea level.
    return {search.altitude, !search.found || !std::isfinite(density)};
}

MasterValue FromPressureEntry(CAtmosphere& model, double pressure, double)
{
    return {AltitudeForPressure(model, pressure), !(pressure > 0)};
}

// --- speed-related entries: the master true airspeed, m/s ----------------------

MasterValue FromTasEntry(CAtmosphere&, double tas, double) { return Value(tas); }

MasterValue FromCasEntry(CAtmosphere& model, double cas, double altitude)
{
    return Value(TasForCas(model, cas, altitude));
}

MasterValue FromEasEntry(CAtmosphere& model, double eas, double altitude)
{
    const double root = DensityRatioRoot(model, altitude);
    return Value(root > 0 ? eas / root : -1.0);
}

MasterValue FromMachEntry(CAtmosphere& model, double mach, double altitude)
{
    return Value(TasForMach(model, mach, altitude));
}

MasterValue FromTotalPressureEntry(CAtmosphere& model, double totalPressure, double altitude)
{
    return Value(TasForTotalPressure(model, totalPressure, altitude));
}

MasterValue FromImpactPressureEntry(CAtmosphere& model, double impactPressure, double altitude)
{
    return Value(TasForImpactPressure(model, impactPressure, altitude));
}

// Limits of "Density" and "Pressure": the standard values near -1000 m and
// 20000 m; they bound only the spin buttons.
const EntryKind kAltitudeKinds[] = {
    // clang-format off
    {"Altitude", MakeDimension<Length>, unit::kMeters, 1, kMinimumAltitude, kMaximumAltitude,
     FromAltitudeEntry, nullptr, nullptr, std::nullopt, nullptr},
    {"Density", MakeDimension<Density>, unit::kKilogramsPerCubicMetre, 0.001, 0.088, 1.347,
     FromDensityEntry, nullptr, &AtmosphereData::rho, std::nullopt, nullptr},
    {"Pressure", MakeDimension<Pressure>, unit::kPascals, 10, 5474, 113929,
     FromPressureEntry, nullptr, &AtmosphereData::ps, std::nullopt, nullptr},
    // clang-format on
};

// "Q" is the impact pressure Qc; "P Total" static plus impact pressure. A
// Mach number has no unit: its entry is used as it stands.
const EntryKind kSpeedKinds[] = {
    // clang-format off
    {"VTAS", MakeDimension<Speed>, unit::kMetresPerSecond, 1, kMinimumSpeed, kMaximumSpeed,
     FromTasEntry, nullptr, nullptr, AirspeedKind::Tas, &DayResults::tas},
    {"VCAS", MakeDimension<Speed>, unit::kMetresPerSecond, 1, kMinimumSpeed, kMaximumSpeed,
     FromCasEntry, TasForCasMany, &AtmosphereData::vcas, AirspeedKind::Cas, &DayResults::cas},
    {"VEQV", MakeDimension<Speed>, unit::kMetresPerSecond, 1, kMinimumSpeed, kMaximumSpeed,
     FromEasEntry, nullptr, &AtmosphereData::veqv, AirspeedKind::Eas, &DayResults::eas},
    {"MACH", MakeDimension<NonDimensional>, unit::kPureNumber, 0.01, 0, 5,
     FromMachEntry, nullptr, &AtmosphereData::mach, AirspeedKind::Mach, &DayResults::mach},
    {"P Total", MakeDimension<Pressure>, unit::kPascals, 1, 0, 3308613,
     FromTotalPressureEntry, TasForTotalPressureMany, &AtmosphereData::pt, std::nullopt, nullptr},
    {"Q", MakeDimension<Pressure>, unit::kPascals, 1, 0, 3207288,
     FromImpactPressureEntry, TasForImpactPressureMany, &AtmosphereData::qc, std::nullopt, nullptr},
    // clang-format on
};

}  // namespace

double LimitToRange(double value, double lowest, double highest)
{
    if (value > highest) return highest;
    if (value >= lowest) return value;
    return lowest;  // below the range, or not a number
}

bool OutsideRange(double value, double lowest, double highest) { return !(value >= lowest && value <= highest); }

bool MasterRefused(const MasterValue& master, double lowest, double highest)
{
    return master.noValue || OutsideRange(master.value, lowest, highest);
}

std::span<const EntryKind> AltitudeKinds() { return kAltitudeKinds; }
std::span<const EntryKind> SpeedKinds() { return kSpeedKinds; }

const EntryKind& DescriptionOf(const QuantitySlot& kind) { return *kind.description; }

double EntryInBaseUnit(const EntryKind& kind, Dimension& units, int unitId, double entry)
{
    // A pure number's quantity gives the entry back as it stands.
    return units.Convert(kind.baseUnitId, entry, unitId);
}

void BuildKind(QuantitySlot& kind, const EntryKind& description)
{
    kind.step = description.step;
    kind.minimum = description.minimum;
    kind.maximum = description.maximum;
    kind.name = description.name;
    kind.dimension = description.makeDimension();
    kind.description = &description;
    kind.baseUnitId = description.baseUnitId;
    kind.unitIndex = 0;
}

}  // namespace vennic
