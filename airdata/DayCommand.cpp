#include "airdata/DayCommand.h"

#include "calculator/DayQuantities.h"
#include "atmosphere/Day/TypedDay.h"
#include "calculator/EntryKinds.h"
#include "delimited/CommandLine.h"

namespace airdata {

namespace {

using day::DayFault;

// The entries a column gives (EntrySpec::entry).
enum Entry : int { kAltitude, kSetting, kTemperature, kRecovery, kHumidity, kAirspeed };

// Positions in DayEntrySpecs(); the airspeeds follow, one per kind the window offers.
enum Spec : int {
    kPressureAltitudeSpec,
    kAltimeterReadingSpec,
    kAltimeterSettingSpec,
    kOatSpec,
    kDeviationSpec,
    kIndicatedSpec,
    kRecoverySpec,
    kDewPointSpec,
    kRelativeHumiditySpec,
    kFirstAirspeedSpec,
};

// The window's airspeed kinds, in the order of its list.
std::vector<const vennic::EntryKind*> DayAirspeedKinds()
{
    std::vector<const vennic::EntryKind*> kinds;
    for (const vennic::EntryKind& kind : vennic::SpeedKinds())
        if (kind.dayKind) kinds.push_back(&kind);
    return kinds;
}

// The scale of a day result's column, from what its quantity is.
Scale ScaleOf(day::DayQuantity quantity)
{
    const day::DayQuantityInfo& info = day::InfoOf(quantity);
    if (info.figure == day::Figure::Difference) return Scale::TemperatureDifference;
    if (info.figure == day::Figure::Percent) return Scale::Percent;
    switch (info.physical) {
    case unit::Quantity::Length: return Scale::Length;
    case unit::Quantity::Speed: return Scale::Speed;
    case unit::Quantity::Temperature: return Scale::Temperature;
    case unit::Quantity::Density: return Scale::Density;
    case unit::Quantity::Pressure: return Scale::Pressure;
    case unit::Quantity::PureNumber: break;
    }
    return Scale::PureNumber;
}

}  // namespace

std::span<const EntrySpec> DayEntrySpecs()
{
    static const std::vector<EntrySpec> specs = [] {
        std::vector<EntrySpec> s = {
            {"Pressure Altitude", Scale::Length, kAltitude},
            {"Altimeter Reading", Scale::Length, kAltitude},
            {"Altimeter Setting", Scale::Pressure, kSetting},
            {"Outside Air Temp", Scale::Temperature, kTemperature},
            {"Deviation", Scale::TemperatureDifference, kTemperature},
            {"Indicated Temp", Scale::Temperature, kTemperature},
            {"Recovery Factor", Scale::PureNumber, kRecovery},
            {"Dew Point", Scale::Temperature, kHumidity},
            {"Rel Humidity", Scale::Percent, kHumidity},
        };
        for (const vennic::EntryKind* kind : DayAirspeedKinds()) {
            s.push_back({kind->name, ScaleOfUnit(kind->baseUnitId), kAirspeed});
        }
        return s;
    }();
    return specs;
}

DayCommand::DayCommand()
{
    for (const day::DayResultInfo& result : day::kDayResults)
        results_.push_back({result.name, ScaleOf(result.quantity), result.format});
}

bool DayCommand::Bind(std::span<const std::string> header, std::string& error)
{
    const std::span<const EntrySpec> specs = DayEntrySpecs();
    std::optional<std::vector<EntryColumn>> found = FindEntryColumns(specs, header, error);
    if (!found) return false;
    columns_ = std::move(*found);
    const auto given = [this](int spec) { return columns_[static_cast<std::size_t>(spec)].Given(); };
    const auto headerOf = [this](int spec) {
        return delimited::Quoted(columns_[static_cast<std::size_t>(spec)].header);
    };
    const auto wanted = [&](int spec) { return WantedHeader(specs[static_cast<std::size_t>(spec)]); };
    // The headers of the specs from first to last, one of which is wanted.
    const auto oneOf = [&](int first, int last) {
        return WantedHeaders(
            specs.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1)));
    };
    // A column read only together with another: the reading with its setting,
    // the indicated temperature with its probe's recovery factor.
    const auto pairedWith = [&](int reading, int needed) {
        if (given(reading) && !given(needed)) {
            error = "missing column: " + wanted(needed) + " for " + headerOf(reading);
            return false;
        }
        if (!given(reading) && given(needed)) {
            error = "column " + headerOf(needed) + ": read only with " + wanted(reading);
            return false;
        }
        return true;
    };

    if (!given(kPressureAltitudeSpec) && !given(kAltimeterReadingSpec)) {
        error = "missing column: " + oneOf(kPressureAltitudeSpec, kAltimeterReadingSpec);
        return false;
    }
    altitudeGiven_ = given(kAltimeterReadingSpec) ? day::AltitudeGiven::AltimeterReading
                                                  : day::AltitudeGiven::PressureAltitude;
    if (!pairedWith(kAltimeterReadingSpec, kAltimeterSettingSpec)) return false;

    if (given(kOatSpec)) {
        temperatureGiven_ = day::TemperatureGiven::OutsideAir;
    } else if (given(kDeviationSpec)) {
        temperatureGiven_ = day::TemperatureGiven::Deviation;
    } else if (given(kIndicatedSpec)) {
        temperatureGiven_ = day::TemperatureGiven::Indicated;
    } else {
        error = "missing column: " + oneOf(kOatSpec, kIndicatedSpec);
        return false;
    }
    if (!pairedWith(kIndicatedSpec, kRecoverySpec)) return false;

    humidityGiven_ = given(kDewPointSpec)           ? day::HumidityGiven::DewPoint
                     : given(kRelativeHumiditySpec) ? day::HumidityGiven::RelativeHumidity
                                                    : day::HumidityGiven::Dry;

    const std::vector<const vennic::EntryKind*> kinds = DayAirspeedKinds();
    speedColumn_ = -1;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (given(kFirstAirspeedSpec + static_cast<int>(i))) {
            speedColumn_ = kFirstAirspeedSpec + static_cast<int>(i);
            speedKind_ = *kinds[i]->dayKind;
        }
    }
    if (speedColumn_ < 0) {
        error = "missing column: " + oneOf(kFirstAirspeedSpec, kFirstAirspeedSpec + static_cast<int>(kinds.size()) - 1);
        return false;
    }
    return true;
}

day::DayOutcome DayCommand::DayOf(std::span<const std::string> row, EntryColumn*& refusedColumn)
{
    const auto value = [&](int spec) { return EntryValue(columns_[static_cast<std::size_t>(spec)], row); };
    day::DayEntries entries;
    entries.altitudeGiven = altitudeGiven_;
    if (altitudeGiven_ == day::AltitudeGiven::AltimeterReading) {
        entries.altitude = value(kAltimeterReadingSpec);
        entries.altimeterSetting = value(kAltimeterSettingSpec);
    } else {
        entries.altitude = value(kPressureAltitudeSpec);
    }
    entries.temperatureGiven = temperatureGiven_;
    int temperatureSpec = kOatSpec;
    switch (temperatureGiven_) {
    case day::TemperatureGiven::OutsideAir:
        entries.temperature = day::AtTheBoundsAsTyped(model_, entries, value(kOatSpec));
        break;
    case day::TemperatureGiven::Deviation:
        temperatureSpec = kDeviationSpec;
        entries.temperature = value(kDeviationSpec);
        break;
    case day::TemperatureGiven::Indicated:
        temperatureSpec = kIndicatedSpec;
        entries.temperature = value(kIndicatedSpec);
        entries.recoveryFactor = value(kRecoverySpec);
        break;
    }
    entries.humidityGiven = humidityGiven_;
    int humiditySpec = kDewPointSpec;
    if (humidityGiven_ == day::HumidityGiven::DewPoint) {
        entries.humidity = value(kDewPointSpec);
    } else if (humidityGiven_ == day::HumidityGiven::RelativeHumidity) {
        humiditySpec = kRelativeHumiditySpec;
        entries.humidity = value(kRelativeHumiditySpec);
    }
    entries.speedKind = speedKind_;
    entries.speed = value(speedColumn_);

    const day::DayOutcome outcome = day::DayAsTyped(model_, entries);
    int refused = -1;
    switch (outcome.fault) {
    case DayFault::AltimeterSetting: refused = kAltimeterSettingSpec; break;
    case DayFault::PressureAltitude: refused = kPressureAltitudeSpec; break;
    case DayFault::AltimeterReading: refused = kAltimeterReadingSpec; break;
    case DayFault::RecoveryFactor: refused = kRecoverySpec; break;
    case DayFault::RelativeHumidity:
    case DayFault::DewPoint: refused = humiditySpec; break;
    case DayFault::Temperature:
    case DayFault::IndicatedTemperature:
    case DayFault::Deviation:
    case DayFault::HumidTemperature: refused = temperatureSpec; break;
    case DayFault::Airspeed: refused = speedColumn_; break;
    case DayFault::None: break;
    }
    refusedColumn = refused < 0 ? nullptr : &columns_[static_cast<std::size_t>(refused)];
    return outcome;
}

std::string DayCommand::Compute(std::span<const std::string> row, std::span<double> values)
{
    EntryColumn* refused = nullptr;
    const day::DayOutcome outcome = DayOf(row, refused);
    if (outcome.fault != DayFault::None) {
        // As the day window says it: the range in the refused column's unit.
        static const std::string kNone;
        if (refused == nullptr) return RefusalText(day::FaultMessage(outcome.fault), kNone);
        Conversion& conversion = refused->conversion;
        const std::string message = refused->unitName.empty()
                                        ? day::FaultMessage(outcome.fault)
                                        : day::FaultMessage(
                                              outcome.fault,
                                              {refused->unitName,
                                               [&conversion](double value) { return conversion.FromBase(value); },
                                               [&conversion](double value) { return conversion.ToBase(value); }});
        return RefusalText(message, CellOf(*refused, row));
    }
    for (std::size_t i = 0; i < std::size(day::kDayResults); ++i)
        values[i] = outcome.results.*day::kDayResults[i].field;
    return {};
}

}  // namespace airdata
