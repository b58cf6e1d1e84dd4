#pragma once
// The identifiers of every unit of the Dimension family. They are unique
// across the family, so one identifier names one unit everywhere: in the
// quantities' unit tables, in the calculator's slots and in saved state.
// Identifiers are not list positions: each quantity lists its units in an
// order of its own (feet before inches, knots fourth among the speeds). Nor
// do their values tell a unit's quantity: its record does (units/UnitTable.h),
// so a new unit takes any free identifier.
//
// A plain enumeration based on int: the conversion interface takes and gives
// identifiers as int.

namespace unit {

enum Id : int {
    // Length, base the metre.
    kMeters = 0,
    kFeet = 1,
    kInches = 2,
    kMillimetres = 3,
    kKilometres = 4,
    kMiles = 5,  // 1609 m
    kYards = 6,
    kNauticalMiles = 7,

    // Speed, base the metre per second.
    kMetresPerSecond = 8,
    kKnots = 9,
    kFeetPerSecond = 10,
    kKilometresPerHour = 11,
    kMilesPerHour = 12,

    // Temperature, base the degree Celsius.
    kCelsius = 16,
    kFahrenheit = 17,
    kKelvin = 18,

    // Density, base the kilogram per cubic metre.
    kKilogramsPerCubicMetre = 19,
    kSlugsPerCubicFoot = 20,

    // Pressure, base the pascal ("Pa" and "N/m2" are one unit).
    kPascals = 21,
    kPoundsPerSquareInch = 22,
    kPoundsPerSquareFoot = 23,
    kKilopascals = 24,
    kAtmospheres = 25,
    kBars = 26,
    kInchesOfMercury = 27,
    kMillibars = 28,

    // The pure number (a Mach number), which has no unit name.
    kPureNumber = 38,
};

}  // namespace unit
