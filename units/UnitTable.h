#pragma once
// Every unit of the Dimension family, one record each: its identifier, the
// quantity it measures, its list name and the factors of its conversion
// through the quantity's base unit. Which quantity a unit measures is read
// from its record, never from its identifier's value.

#include "units/UnitIds.h"

#include <optional>
#include <span>

namespace unit {

// The quantities of the family, one Dimension class each, with their base
// units: the metre, the metre per second, the degree Celsius, the kilogram
// per cubic metre, the pascal; the pure number has no unit.
enum class Quantity {
    Length,
    Speed,
    Temperature,
    Density,
    Pressure,
    PureNumber,
};

// One unit. A value in it is (value - zero) * toBase base units, and a
// base value is base * fromBase + zero in it. zero, the unit's reading at
// the base unit's zero, is 0 for every unit but the degree Fahrenheit and
// the kelvin. The two factors are stored apart: some pairs are not exact
// inverses (the yard, the mile), as the calculator has always shown them.
struct Unit {
    int id;
    Quantity quantity;
    const char* name;   // as the unit lists show it, at most 31 characters
    double toBase;      // base units per unit (degree sizes for temperatures)
    double fromBase;    // units per base unit
    double stepFactor;  // multiplier of a spin-button step shown in the unit
    double zero = 0.0;  // the unit's reading at 0 base units
};

// Every unit, each quantity's in the order of its lists. Two names of one
// unit ("Pa" and "N/m2") are two records with one identifier.
std::span<const Unit> AllUnits();
// The units of one quantity, in list order.
std::span<const Unit> UnitsOf(Quantity quantity);

// The first record of the identifier in table; nullptr when it has none.
const Unit* FindUnit(std::span<const Unit> table, int id);
// The quantity the identifier's unit measures; nothing when no unit has it.
std::optional<Quantity> QuantityOf(int id);
// Whether the identifier is the pure number's (a Mach number's), the one
// "unit" without a name, a list or a conversion.
bool IsPureNumber(int id);

}  // namespace unit
