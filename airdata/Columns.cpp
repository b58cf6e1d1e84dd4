#include "airdata/Columns.h"

#include "calculator/ResultsText.h"
#include "calculator/ResultTable.h"
#include "delimited/ColumnHeader.h"
#include "toolkit/api/NumberText.h"
#include "units/Density.h"
#include "units/Length.h"
#include "units/Pressure.h"
#include "units/Speed.h"
#include "units/Temperature.h"
#include "units/UnitTable.h"

#include <cmath>
#include <cstdio>

namespace airdata {

namespace {

constexpr const char* kPercent = "%";
constexpr const char* kNoDewPoint = "none";  // the windows' text of a value there is none of

std::shared_ptr<Dimension> UnitsOf(Scale scale)
{
    switch (scale) {
    case Scale::Length: return std::make_shared<Length>();
    case Scale::Temperature:
    case Scale::TemperatureDifference: return std::make_shared<Temperature>();
    case Scale::Pressure: return std::make_shared<Pressure>();
    case Scale::Density: return std::make_shared<Density>();
    case Scale::Speed: return std::make_shared<Speed>();
    case Scale::PureNumber:
    case Scale::Percent: break;
    }
    return nullptr;
}

int BaseUnitOf(Scale scale)
{
    switch (scale) {
    case Scale::Length: return unit::kMeters;
    case Scale::Temperature:
    case Scale::TemperatureDifference: return unit::kKelvin;
    case Scale::Pressure: return unit::kPascals;
    case Scale::Density: return unit::kKilogramsPerCubicMetre;
    case Scale::Speed: return unit::kMetresPerSecond;
    case Scale::PureNumber:
    case Scale::Percent: break;
    }
    return unit::kPureNumber;
}

int UnitSetOf(delimited::UnitSystem system)
{
    switch (system) {
    case delimited::UnitSystem::English: return kEnglishUnits;
    case delimited::UnitSystem::Aviation: return kAviationUnits;
    case delimited::UnitSystem::Si: break;
    }
    return kSiUnits;
}

}  // namespace

Scale ScaleOfUnit(int baseUnitId)
{
    const std::optional<unit::Quantity> quantity = unit::QuantityOf(baseUnitId);
    if (!quantity) return Scale::PureNumber;
    switch (*quantity) {
    case unit::Quantity::Length: return Scale::Length;
    case unit::Quantity::Temperature: return Scale::Temperature;
    case unit::Quantity::Pressure: return Scale::Pressure;
    case unit::Quantity::Density: return Scale::Density;
    case unit::Quantity::Speed: return Scale::Speed;
    case unit::Quantity::PureNumber: break;
    }
    return Scale::PureNumber;
}

std::optional<ColumnUnit> FindUnit(Scale scale, std::string_view text)
{
    if (scale == Scale::PureNumber) {
        if (text.empty()) return ColumnUnit{};
        return std::nullopt;
    }
    if (scale == Scale::Percent) {
        if (text.empty() || text == kPercent) return ColumnUnit{unit::kPureNumber, kPercent};
        return std::nullopt;
    }
    const std::shared_ptr<Dimension> units = UnitsOf(scale);
    for (int i = 0; i < units->UnitCount(); ++i) {
        const std::string name = units->UnitName(i);
        if (delimited::SameKey(name, text)) return ColumnUnit{units->UnitId(i), name};
    }
    return std::nullopt;
}

std::string UnitNames(Scale scale)
{
    if (scale == Scale::PureNumber) return "none";
    if (scale == Scale::Percent) return kPercent;
    const std::shared_ptr<Dimension> units = UnitsOf(scale);
    std::string names;
    for (int i = 0; i < units->UnitCount(); ++i) {
        if (i > 0) names += ", ";
        names += units->UnitName(i);
    }
    return names;
}

ColumnUnit DefaultUnit(Scale scale, delimited::UnitSystem system)
{
    if (scale == Scale::PureNumber) return {};
    if (scale == Scale::Percent) return {unit::kPureNumber, kPercent};
    const std::shared_ptr<Dimension> units = UnitsOf(scale);
    const int set = UnitSetOf(system);
    const int id = units->DefaultUnitId(set);
    return {id, units->DefaultUnitName(set)};
}

Conversion::Conversion(Scale scale, int unitId) : scale_(scale), unitId_(unitId), units_(UnitsOf(scale)) {}

double Conversion::ToBase(double value)
{
    if (units_ == nullptr) return value;
    if (scale_ == Scale::TemperatureDifference) return ConvertDifference(*units_, BaseUnitOf(scale_), value, unitId_);
    return units_->Convert(BaseUnitOf(scale_), value, unitId_);
}

double Conversion::FromBase(double value)
{
    if (units_ == nullptr) return value;
    if (scale_ == Scale::TemperatureDifference) return ConvertDifference(*units_, unitId_, value, BaseUnitOf(scale_));
    return units_->Convert(unitId_, value, BaseUnitOf(scale_));
}

std::optional<ResultColumns> ResultColumns::Choose(std::span<const ResultSpec> results,
                                                   const delimited::Options& options, std::string& error)
{
    ResultColumns chosen;
    chosen.numbers_ = {options.numbers, options.digits};
    const delimited::UnitSystem system = options.units.value_or(delimited::UnitSystem::Si);
    for (const ResultSpec& spec : results) {
        const ColumnUnit unit = DefaultUnit(spec.scale, system);
        chosen.columns_.push_back({spec, unit, Conversion(spec.scale, unit.id)});
    }
    for (const delimited::UnitChoice& choice : options.unitChoices) {
        bool named = false;
        for (Column& column : chosen.columns_) {
            if (!delimited::SameKey(column.spec.name, choice.name)) continue;
            named = true;
            const std::optional<ColumnUnit> unit = FindUnit(column.spec.scale, choice.unit);
            if (!unit || (column.spec.scale != Scale::PureNumber && choice.unit.empty())) {
                error = "unknown unit '" + choice.unit + "' for '" + column.spec.name +
                        "' in '--unit': " + UnitNames(column.spec.scale);
                return std::nullopt;
            }
            column.unit = *unit;
            column.conversion = Conversion(column.spec.scale, unit->id);
        }
        if (!named) {
            error = "unknown result '" + choice.name + "' in '--unit'";
            return std::nullopt;
        }
    }
    return chosen;
}

void ResultColumns::AppendHeaders(std::vector<std::string>& row) const
{
    for (const Column& column : columns_)
        row.push_back(delimited::ColumnHeaderText({column.spec.name, column.unit.name}));
}

void ResultColumns::WriteValues(std::span<const double> values, std::span<std::string> cells)
{
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        Column& column = columns_[i];
        if (std::isnan(values[i])) {
            cells[i].assign(numbers_.style == delimited::NumberStyle::AsShown ? kNoDewPoint : "");
        } else {
            AssignNumberText(cells[i], column.conversion.FromBase(values[i]), numbers_, column.spec.format);
        }
    }
}

std::string NumberText(double value, const NumberChoice& choice, const std::string& format)
{
    switch (choice.style) {
    case delimited::NumberStyle::Shortest: return toolkit::RoundTripText(value);
    case delimited::NumberStyle::Digits: {
        const std::string digitsFormat = "%." + std::to_string(choice.digits) + "f";
        return vennic::FormatValue(digitsFormat.c_str(), value);
    }
    case delimited::NumberStyle::AsShown: break;
    }
    return vennic::TrimBlanks(vennic::FormatValue(format.c_str(), value));
}

void AssignNumberText(std::string& text, double value, const NumberChoice& choice, const std::string& format)
{
    if (choice.style == delimited::NumberStyle::Shortest) {
        char buffer[32];
        text.assign(buffer, toolkit::RoundTripChars(buffer, buffer + sizeof buffer, value));
    } else {
        text.assign(NumberText(value, choice, format));
    }
}

}  // namespace airdata
