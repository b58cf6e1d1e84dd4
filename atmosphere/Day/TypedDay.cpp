#include "atmosphere/Day/TypedDay.h"

#include <cmath>

namespace day {

namespace {

constexpr double kConversionRounding = 1e-9;  // K, far below the four decimals an entry shows

}  // namespace

double AtTheBoundsAsTyped(const DayEntries& entries, double oat)
{
    return AtTheBoundsAsTyped(ThisThreadsModel(), entries, oat);
}

double AtTheBoundsAsTyped(DayModel& model, const DayEntries& entries, double oat)
{
    DayEntries standard;
    standard.altitudeGiven = entries.altitudeGiven;
    standard.altitude = entries.altitude;
    standard.altimeterSetting = entries.altimeterSetting;
    standard.speedKind = AirspeedKind::Tas;
    const DayOutcome outcome = ComputeDay(model, standard);
    if (outcome.fault != DayFault::None) return oat;
    const double temperature = outcome.results.standardTemperature;
    for (const double bound : {temperature - kLargestDeviation, temperature + kLargestDeviation})
        if (std::fabs(oat - bound) <= kConversionRounding) return bound;
    return oat;
}

DayOutcome DayAsTyped(DayEntries entries) { return DayAsTyped(ThisThreadsModel(), entries); }

DayOutcome DayAsTyped(DayModel& model, DayEntries entries)
{
    DayOutcome outcome = ComputeDay(model, entries);
    if (outcome.fault != DayFault::DewPoint || entries.humidityGiven != HumidityGiven::DewPoint) return outcome;
    DayEntries dry = entries;
    dry.humidityGiven = HumidityGiven::Dry;
    const DayOutcome dryDay = ComputeDay(model, dry);
    if (dryDay.fault != DayFault::None) return outcome;
    const double above = entries.humidity - dryDay.results.oat;
    if (!(above > 0 && above <= kConversionRounding)) return outcome;
    entries.humidity = dryDay.results.oat;
    return ComputeDay(model, entries);
}

}  // namespace day
