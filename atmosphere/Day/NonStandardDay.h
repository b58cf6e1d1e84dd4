// A non-standard day on the calculator's two-layer standard atmosphere: a
// pressure altitude (what an altimeter set to 1013.25 hPa reads) and the
// outside air temperature, or its deviation from the standard temperature
// there, with one airspeed; from them the air's state, the density altitude
// and every airspeed of the flight condition.
//
// The static pressure is the model's standard pressure at the pressure
// altitude; the temperature differs from the standard one by the deviation;
// density and speed of sound follow from the perfect-gas relations with the
// model's R and gamma. Calibrated airspeed is the speed of the same impact
// pressure at standard sea level (the model's subsonic and Rayleigh pitot
// relations, ImpactPressureFromCas), equivalent airspeed TAS * sqrt(rho/rho0),
// the total temperature that of recovery factor 1. An entered calibrated
// airspeed keeps its own impact pressure. Where a speed comes from an impact
// pressure above the sonic one (the true airspeed in the day's air, the
// calibrated airspeed at sea level), the Rayleigh formula is inverted
// exactly, to neighbouring doubles, not by the model's fixed-gain iteration,
// which stops within 5 Pa. The density altitude is the altitude of the
// model's standard atmosphere (both layers, without the calculator's
// altitude range) that has the day's density, by the closed-form inverse of
// each layer's density relation.
//
// Units: m, Pa, K, kg/m^3, m/s; the Mach number and the ratios are pure numbers.
#pragma once

#include <string>

namespace day {

// The airspeed entered, by kind.
enum class AirspeedKind : int { Cas, Eas, Tas, Mach };

// What the user enters, in SI units.
struct DayEntries {
    double pressureAltitude = 0;         // m
    double temperature = 0;              // K: the deviation, or the outside air temperature
    bool temperatureIsDeviation = true;  // which of the two temperature holds
    AirspeedKind speedKind = AirspeedKind::Cas;
    double speed = 0;  // m/s; a pure number for Mach
};

// Everything the day gives.
struct DayResults {
    double pressureAltitude = 0;     // m, as entered
    double standardTemperature = 0;  // K, at the pressure altitude
    double oat = 0;                  // outside air (static) temperature, K
    double deviation = 0;            // oat - standard temperature, K
    double ps = 0;                   // static pressure, Pa
    double rho = 0;                  // density, kg/m^3
    double delta = 0;                // p / p0
    double theta = 0;                // T / T0
    double sigma = 0;                // rho / rho0
    double densityAltitude = 0;      // m
    double sonicSpeed = 0;           // m/s
    double tas = 0;                  // m/s
    double cas = 0;                  // m/s
    double eas = 0;                  // m/s
    double mach = 0;
    double qc = 0;   // impact pressure, Pa
    double q = 0;    // dynamic pressure 1/2 rho V^2, Pa
    double tat = 0;  // total temperature, K
};

// Which entry a day can't be computed for.
enum class DayFault : int {
    None,
    PressureAltitude,  // outside -1000 ... 15000 m, or not a number
    Temperature,       // an outside air temperature at or below 0 K
    Deviation,         // outside -100 ... +100 K
    Airspeed,          // negative, or its true airspeed outside 0 ... 700 m/s or not a number
};

struct DayOutcome {
    DayFault fault = DayFault::None;
    DayResults results;  // valid when fault is None
};

// Limits of the entries, both bounds included.
inline constexpr double kLowestPressureAltitude = -1000.0;   // m
inline constexpr double kHighestPressureAltitude = 15000.0;  // m
inline constexpr double kLargestDeviation = 100.0;           // K, either way
inline constexpr double kLowestTrueAirspeed = 0.0;           // m/s
inline constexpr double kHighestTrueAirspeed = 700.0;        // m/s

// The day of the entries, or the first entry (in the order of DayFault) it
// can't be computed for.
DayOutcome ComputeDay(const DayEntries& entries);

// The Mach number (1 or more) whose Rayleigh pitot impact pressure at the
// static pressure (Pa) is impactPressure (Pa): of the two neighbouring
// doubles between which the formula passes it, the nearer. 1 at and below
// the sonic impact pressure; NaN when either input is not a finite number,
// the pressure isn't positive, or the impact pressure lies beyond what the
// formula reaches in doubles (above about 1e88 times the pressure).
double RayleighMach(double impactPressure, double pressure);

// The altitude (m) at which the model's standard atmosphere has the density
// rho (kg/m^3): the troposphere's inverse for densities above the
// tropopause's, the isothermal layer's (without upper bound) at and below
// it. The densities of the model's small pressure step at the tropopause,
// which no altitude has, give the tropopause altitude. NaN for rho <= 0.
double DensityAltitude(double rho);

// The message that names the refused entry and its range; empty for None.
std::string FaultMessage(DayFault fault);

}  // namespace day
