#pragma once
// What each quantity of the day's results is, in the units library's terms:
// the physical quantity its unit measures, and whether the figure is a value
// in that unit, a difference of two (in the unit's degree size, for a
// temperature) or a percentage. A program that shows the results picks its
// units from this. Header only: the day library itself knows no units.

#include "atmosphere/Day/NonStandardDay.h"
#include "units/UnitTable.h"

#include <iterator>

namespace day {

enum class Figure {
    Value,       // a value in a unit of its quantity
    Difference,  // a difference, in the degree size of a temperature unit
    Percent,     // percent, no other unit
};

struct DayQuantityInfo {
    DayQuantity quantity;
    unit::Quantity physical;
    Figure figure;
};

// One row per DayQuantity, in its order.
inline constexpr DayQuantityInfo kDayQuantities[] = {
    // clang-format off
    {DayQuantity::Altitude,              unit::Quantity::Length,      Figure::Value},
    {DayQuantity::Temperature,           unit::Quantity::Temperature, Figure::Value},
    {DayQuantity::TemperatureDifference, unit::Quantity::Temperature, Figure::Difference},
    {DayQuantity::TotalTemperature,      unit::Quantity::Temperature, Figure::Value},
    {DayQuantity::StaticPressure,        unit::Quantity::Pressure,    Figure::Value},
    {DayQuantity::ImpactPressure,        unit::Quantity::Pressure,    Figure::Value},
    {DayQuantity::DynamicPressure,       unit::Quantity::Pressure,    Figure::Value},
    {DayQuantity::Density,               unit::Quantity::Density,     Figure::Value},
    {DayQuantity::SonicSpeed,            unit::Quantity::Speed,       Figure::Value},
    {DayQuantity::TrueAirspeed,          unit::Quantity::Speed,       Figure::Value},
    {DayQuantity::CalibratedAirspeed,    unit::Quantity::Speed,       Figure::Value},
    {DayQuantity::EquivalentAirspeed,    unit::Quantity::Speed,       Figure::Value},
    {DayQuantity::Ratio,                 unit::Quantity::PureNumber,  Figure::Value},
    {DayQuantity::Mach,                  unit::Quantity::PureNumber,  Figure::Value},
    {DayQuantity::Percent,               unit::Quantity::PureNumber,  Figure::Percent},
    // clang-format on
};

constexpr bool EveryDayQuantityInItsPlace()
{
    int i = 0;
    for (const DayQuantityInfo& q : kDayQuantities)
        if (static_cast<int>(q.quantity) != i++) return false;
    return i == static_cast<int>(DayQuantity::Percent) + 1;
}
static_assert(EveryDayQuantityInItsPlace(), "kDayQuantities: one row per DayQuantity, in its order");

constexpr const DayQuantityInfo& InfoOf(DayQuantity quantity) { return kDayQuantities[static_cast<int>(quantity)]; }

}  // namespace day
