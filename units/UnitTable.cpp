#include "units/UnitTable.h"

#include <algorithm>

namespace unit {

namespace {

// One slug per cubic foot is 14.5939029372 kg / 0.028316846592 m^3.
constexpr double kSlugFt3 = 515.3788184;  // kg/m^3

constexpr Unit kUnits[] = {
    // clang-format off
    // Lengths, base the metre. The mile is taken as 1609 m, like the miles
    // per hour; the nautical mile is the international one, 1852 m.
    // id            quantity          name      metres per unit      units per metre         step factor
    {kMeters,        Quantity::Length, "Meters", 1.0,                 1.0,                    1.0},
    {kFeet,          Quantity::Length, "Feet",   0.3048000000012192,  3.280839895,            1.0},
    {kMillimetres,   Quantity::Length, "mm",     0.001,               1000.0,                 10.0},
    {kInches,        Quantity::Length, "inches", 0.0254,              39.37007874015748,      10.0},
    {kYards,         Quantity::Length, "Yards",  0.9144,              1.09361,                1.0},
    {kMiles,         Quantity::Length, "Miles",  1609.0,              0.0006215040397762585,  0.001},
    {kKilometres,    Quantity::Length, "Km",     1000.0,              0.001,                  0.001},
    {kNauticalMiles, Quantity::Length, "Nmiles", 1852.0,              1.0 / 1852.0,           0.001},

    // Speeds, base the metre per second. Miles per hour rest on a mile of
    // 1609 m (1609/3600 and 3600/1609), like the length unit "Miles".
    // id                 quantity         name     m/s per unit          units per m/s           step factor
    {kMetresPerSecond,    Quantity::Speed, "M/s",   1.0,                  1.0,                    1.0},
    {kFeetPerSecond,      Quantity::Speed, "Ft/s",  0.3048000000012192,   3.280839895,            1.0},
    {kKilometresPerHour,  Quantity::Speed, "Km/h",  0.2777777777777778,   3.6,                    1.0},
    {kKnots,              Quantity::Speed, "Knots", 0.5144456333854638,   1.94384,                1.0},
    {kMilesPerHour,       Quantity::Speed, "mph",   0.4469444444444444,   2.2374145431945305,     1.0},

    // Temperatures, base the degree Celsius: (x - 32) * 5/9 and x * 1.8 + 32
    // for degrees Fahrenheit, x - 273.15 and x + 273.15 for kelvins.
    // id         quantity               name  degree sizes: C per unit  units per C  step  reading at 0 C
    {kCelsius,    Quantity::Temperature, "C",  1.0,                      1.0,         1.0},
    {kFahrenheit, Quantity::Temperature, "F",  0.5555555555555556,       1.8,         1.0,  32.0},
    {kKelvin,     Quantity::Temperature, "K",  1.0,                      1.0,         1.0,  273.15},

    // Densities, base the kilogram per cubic metre.
    // id                      quantity           name         kg/m3 per unit  units per kg/m3  step factor
    {kKilogramsPerCubicMetre,  Quantity::Density, "Kg/m3",     1.0,            1.0,             1.0},
    {kSlugsPerCubicFoot,       Quantity::Density, "Slugs/ft3", kSlugFt3,       1.0 / kSlugFt3,  1.0},

    // Pressures, base the pascal; "Pa" and "N/m2" are one unit under two names.
    // id                    quantity            name       pascals per unit      units per pascal          step factor
    {kPascals,               Quantity::Pressure, "Pa",      1.0,                  1.0,                      1.0},
    {kPascals,               Quantity::Pressure, "N/m2",    1.0,                  1.0,                      1.0},
    {kPoundsPerSquareInch,   Quantity::Pressure, "psi",     6894.651832258482,    0.0001450399562340815,    0.01},
    {kPoundsPerSquareFoot,   Quantity::Pressure, "lb/Ft^2", 47.879526612906126,   0.020885753697707735,     0.1},
    {kKilopascals,           Quantity::Pressure, "KPa",     1000.0,               0.001,                    0.01},
    {kMillibars,             Quantity::Pressure, "mBAR",    100.0,                0.01,                     0.01},
    {kAtmospheres,           Quantity::Pressure, "Atm",     101325.0,             9.869232667160129e-06,    0.01},
    {kBars,                  Quantity::Pressure, "BAR",     100000.0,             1e-05,                    0.0001},
    {kInchesOfMercury,       Quantity::Pressure, "In Hg",   3386.535810922933,    0.000295287,              0.1},

    // The pure number: no name, and a value stays as it is.
    {kPureNumber, Quantity::PureNumber, "", 1.0, 1.0, 1.0},
    // clang-format on
};

}  // namespace

std::span<const Unit> AllUnits() { return kUnits; }

std::span<const Unit> UnitsOf(Quantity quantity)
{
    const auto of = [quantity](const Unit& unit) { return unit.quantity == quantity; };
    const auto first = std::find_if(std::begin(kUnits), std::end(kUnits), of);
    const auto end = std::find_if_not(first, std::end(kUnits), of);
    return {first, end};
}

const Unit* FindUnit(std::span<const Unit> table, int id)
{
    // The first match: units that share an identifier share their factors.
    const auto found = std::find_if(table.begin(), table.end(), [id](const Unit& unit) { return unit.id == id; });
    return found == table.end() ? nullptr : &*found;
}

std::optional<Quantity> QuantityOf(int id)
{
    const Unit* found = FindUnit(kUnits, id);
    if (found == nullptr) return std::nullopt;
    return found->quantity;
}

bool IsPureNumber(int id) { return QuantityOf(id) == Quantity::PureNumber; }

}  // namespace unit
