// A non-standard day on the calculator's two-layer standard atmosphere, from
// what a pilot or a flight-test engineer reads: the altitude as a pressure
// altitude (what an altimeter set to 1013.25 hPa reads) or as the reading of
// an altimeter set to an altimeter setting (QNH; on the ground the reading is
// the field elevation); the temperature as the outside air (static)
// temperature, its deviation from the standard temperature there, or a
// probe's indicated temperature with its recovery factor; the humidity as dry
// air, a dew point or a relative humidity; and one airspeed. From them the
// air's state, the density altitude and every airspeed of the flight
// condition.
//
// Altitude. An altimeter set to QNH that reads H stands at the pressure
// altitude Hp = H + Hp(QNH), Hp(p) being the model's closed-form inverse of
// its standard pressure (Hp(101325 Pa) is 0 exactly). The static pressure is
// the model's standard pressure at Hp.
//
// Temperature. A probe reads Ti = T (1 + K (gamma - 1)/2 M^2), T the static
// temperature, K the recovery factor, M the flight Mach number.
//
// Humidity. The vapour pressure is e = e_w(dew point) or RH/100 e_w(T), with
// e_w the saturation vapour pressure over water of the WMO Guide to
// Instruments and Methods of Observation (WMO-No. 8, Annex 4.B):
// e_w(t) = 6.112 hPa exp(17.62 t / (243.12 + t)), t in degrees C, for
// -45 ... +60 C. The humid density is rho = (p - (1 - eps) e) / (R T) with
// eps = 18.01528 / 28.9644, the ratio of the molar masses of water and of
// dry air. The density ratio, the density altitude, the equivalent airspeed
// and the dynamic pressure follow from the humid density; the speed of sound
// and the pitot relations stay the model's dry-air ones (R and gamma of dry
// air, its density p / (R T)).
//
// Airspeeds. Calibrated airspeed is the speed of the same impact pressure at
// standard sea level (the model's subsonic and Rayleigh pitot relations,
// ImpactPressureFromCas), equivalent airspeed TAS * sqrt(rho/rho0), the
// total temperature that of recovery factor 1. An entered calibrated
// airspeed keeps its own impact pressure. Where a speed comes from an impact
// pressure above the sonic one (the true airspeed in the day's air, the
// calibrated airspeed at sea level), the Rayleigh formula is inverted
// exactly, to neighbouring doubles, not by the model's fixed-gain iteration,
// which stops within 5 Pa. The density altitude is the altitude of the
// model's dry standard atmosphere (both layers, without the calculator's
// altitude range) that has the day's density, by the closed-form inverse of
// each layer's density relation.
//
// With every new choice at its default (pressure altitude, outside air
// temperature or deviation, dry air) the results are those of the pressure
// altitude and temperature alone, bit for bit.
//
// Units: m, Pa, K, kg/m^3, m/s, percent; the Mach number, the recovery factor
// and the ratios are pure numbers.
#pragma once

#include "atmosphere/Atmosphere/AtmosphericConstants.h"
#include "atmosphere/Atmosphere/CAtmosphere.h"

#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace day {

// The airspeed entered, by kind.
enum class AirspeedKind : int { Cas, Eas, Tas, Mach };

// How the altitude is given.
enum class AltitudeGiven : int {
    PressureAltitude,  // altitude is the pressure altitude
    AltimeterReading,  // altitude is what an altimeter set to altimeterSetting reads
};

// How the temperature is given.
enum class TemperatureGiven : int {
    OutsideAir,  // temperature is the static temperature
    Deviation,   // temperature is the static temperature less the standard one
    Indicated,   // temperature is a probe's reading at recoveryFactor
};

// How the humidity is given.
enum class HumidityGiven : int {
    Dry,               // no water vapour; humidity is not read
    DewPoint,          // humidity is the dew point, K
    RelativeHumidity,  // humidity is the relative humidity, percent
};

// What the user enters, in SI units.
struct DayEntries {
    AltitudeGiven altitudeGiven = AltitudeGiven::PressureAltitude;
    double altitude = 0;                          // m
    double altimeterSetting = kSeaLevelPressure;  // Pa (QNH); read with AltimeterReading only
    TemperatureGiven temperatureGiven = TemperatureGiven::Deviation;
    double temperature = 0;     // K: the outside air temperature, the deviation or the indicated temperature
    double recoveryFactor = 1;  // read with Indicated only
    HumidityGiven humidityGiven = HumidityGiven::Dry;
    double humidity = 0;  // K for a dew point, percent for a relative humidity
    AirspeedKind speedKind = AirspeedKind::Cas;
    double speed = 0;  // m/s; a pure number for Mach
};

// Everything the day gives.
struct DayResults {
    double pressureAltitude = 0;      // m: as entered, or from the altimeter reading and setting
    double standardTemperature = 0;   // K, at the pressure altitude
    double oat = 0;                   // outside air (static) temperature, K
    double deviation = 0;             // oat - standard temperature, K
    double indicatedTemperature = 0;  // K: as entered, or at the recovery factor entered (1 unless Indicated)
    double ps = 0;                    // static (station) pressure, Pa
    double vapourPressure = 0;        // Pa; 0 for dry air
    double dewPoint = 0;              // K; NaN for dry air (no vapour, no dew point)
    double relativeHumidity = 0;      // percent of e_w(oat); 0 for dry air
    double rho = 0;                   // density, kg/m^3, of the humid air
    double delta = 0;                 // p / p0
    double theta = 0;                 // T / T0
    double sigma = 0;                 // rho / rho0
    double densityAltitude = 0;       // m
    double sonicSpeed = 0;            // m/s
    double tas = 0;                   // m/s
    double cas = 0;                   // m/s
    double eas = 0;                   // m/s
    double mach = 0;
    double qc = 0;   // impact pressure, Pa
    double q = 0;    // dynamic pressure 1/2 rho V^2, Pa
    double tat = 0;  // total temperature, K
};

// What a result is, for choosing the unit it is shown in: the calculator
// shows each kind of quantity below in a unit of its own.
enum class DayQuantity : int {
    Altitude,               // m
    Temperature,            // K
    TemperatureDifference,  // K, shown in the degree size of the temperature unit
    TotalTemperature,       // K
    StaticPressure,         // Pa; the vapour pressure too
    ImpactPressure,         // Pa
    DynamicPressure,        // Pa
    Density,                // kg/m^3
    SonicSpeed,             // m/s
    TrueAirspeed,           // m/s
    CalibratedAirspeed,     // m/s
    EquivalentAirspeed,     // m/s
    Ratio,                  // pure number
    Mach,                   // pure number
    Percent,                // percent, no other unit
};

// One result of the day: the name it is shown and read under, the field that
// holds it, its quantity and the printf format of its shown value.
struct DayResultInfo {
    const char* name;
    double DayResults::*field;
    DayQuantity quantity;
    const char* format;
};

// The day's results in the order they are shown, copied and read.
inline constexpr DayResultInfo kDayResults[] = {
    // clang-format off
    {"Pressure Altitude", &DayResults::pressureAltitude, DayQuantity::Altitude, "%10.3f "},
    {"Standard Temp", &DayResults::standardTemperature, DayQuantity::Temperature, "%10.3f "},
    {"Outside Air Temp", &DayResults::oat, DayQuantity::Temperature, "%10.3f "},
    {"Temp Deviation", &DayResults::deviation, DayQuantity::TemperatureDifference, "%10.3f "},
    {"Indicated Temp", &DayResults::indicatedTemperature, DayQuantity::Temperature, "%10.3f "},
    {"Static Pressure", &DayResults::ps, DayQuantity::StaticPressure, "%10.3f "},
    {"Vapour Pressure", &DayResults::vapourPressure, DayQuantity::StaticPressure, "%10.3f "},
    {"Dew Point", &DayResults::dewPoint, DayQuantity::Temperature, "%10.3f "},
    {"Rel Humidity", &DayResults::relativeHumidity, DayQuantity::Percent, "%10.3f "},
    {"Density", &DayResults::rho, DayQuantity::Density, "%10.6f "},
    {"Pressure Ratio", &DayResults::delta, DayQuantity::Ratio, "%10.6f "},
    {"Temp Ratio", &DayResults::theta, DayQuantity::Ratio, "%10.6f "},
    {"Density Ratio", &DayResults::sigma, DayQuantity::Ratio, "%10.6f "},
    {"Density Altitude", &DayResults::densityAltitude, DayQuantity::Altitude, "%10.3f "},
    {"Sonic Speed", &DayResults::sonicSpeed, DayQuantity::SonicSpeed, "%10.3f "},
    {"VTAS", &DayResults::tas, DayQuantity::TrueAirspeed, "%10.3f "},
    {"VCAS", &DayResults::cas, DayQuantity::CalibratedAirspeed, "%10.3f "},
    {"VEQV", &DayResults::eas, DayQuantity::EquivalentAirspeed, "%10.3f "},
    {"Mach No.", &DayResults::mach, DayQuantity::Mach, "%10.3f "},
    {"Qc", &DayResults::qc, DayQuantity::ImpactPressure, "%10.3f "},
    {"Q", &DayResults::q, DayQuantity::DynamicPressure, "%10.3f "},
    {"Total Temp", &DayResults::tat, DayQuantity::TotalTemperature, "%10.3f "},
    // clang-format on
};
inline constexpr int kDayResultCount = static_cast<int>(std::size(kDayResults));

// Which entry a day can't be computed for. The checks are made in this
// order, with two exceptions: a dew point above the static temperature is
// found with the temperature's checks done, and with an indicated
// temperature an airspeed refused whatever the temperature (not a number of
// 0 or more, an airspeed that gives the flight no Mach number, one whose true
// airspeed lies outside 0 ... 700 m/s even at the coldest static
// temperature the temperature's checks take) is refused before the
// temperature (the static temperature follows from it).
enum class DayFault : int {
    None,
    AltimeterSetting,      // outside 800 ... 1100 hPa, or not a number
    PressureAltitude,      // outside -1000 ... 15000 m, or not a number
    AltimeterReading,      // not a number, or its pressure altitude outside -1000 ... 15000 m
    RecoveryFactor,        // outside 0 ... 1, or not a number
    RelativeHumidity,      // outside 0 ... 100 %, or not a number
    DewPoint,              // outside -45 ... +60 C, above the static temperature, or not a number
    Temperature,           // an outside air temperature at or below 0 K
    IndicatedTemperature,  // not above 0 K, or its static temperature outside the standard one +-100 K
    Deviation,             // the static temperature outside the standard one +-100 K
    HumidTemperature,      // with a relative humidity, a static temperature outside -45 ... +60 C
    Airspeed,              // negative, or its true airspeed outside 0 ... 700 m/s or not a number
};

struct DayOutcome {
    DayFault fault = DayFault::None;
    DayResults results;  // valid when fault is None
};

// Limits of the entries, both bounds included.
inline constexpr double kLowestPressureAltitude = -1000.0;    // m
inline constexpr double kHighestPressureAltitude = 15000.0;   // m
inline constexpr double kLowestAltimeterSetting = 80000.0;    // Pa (800 hPa)
inline constexpr double kHighestAltimeterSetting = 110000.0;  // Pa (1100 hPa)
inline constexpr double kLargestDeviation = 100.0;            // K, either way
inline constexpr double kLowestRecoveryFactor = 0.0;
inline constexpr double kHighestRecoveryFactor = 1.0;
inline constexpr double kLowestHumidTemperature = 273.15 - 45.0;   // K, of the saturation formula's range
inline constexpr double kHighestHumidTemperature = 273.15 + 60.0;  // K
inline constexpr double kLowestRelativeHumidity = 0.0;             // percent
inline constexpr double kHighestRelativeHumidity = 100.0;          // percent
inline constexpr double kLowestTrueAirspeed = 0.0;                 // m/s
inline constexpr double kHighestTrueAirspeed = 700.0;              // m/s

// Molar masses (g/mol) of water and of dry air, and their ratio eps.
inline constexpr double kWaterMolarMass = 18.01528;
inline constexpr double kDryAirMolarMass = 28.9644;
inline constexpr double kMolarMassRatio = kWaterMolarMass / kDryAirMolarMass;

// What every day works out alike from the standard atmosphere's constants:
// worked out once with the model a day is computed on, by the model's own
// relations, so each is the value a day would work out, bit for bit.
struct DayConstants {
    // The Rayleigh impact pressure at Mach 1 per pascal of static pressure:
    // the sonic impact pressure at a static pressure p (Pa) is p times this,
    // bit for bit (the formula's bracket doesn't depend on p).
    double sonicImpactFactor = 0;
    // The subsonic impact pressure of a0 at standard sea level, Pa: the
    // calibrated airspeed's top of the isentropic relation.
    double seaLevelSonicImpactPressure = 0;
    // The density relations of the dry standard atmosphere's two layers.
    double densityExponent = 0;         // 1/k - 1 of the troposphere, k = -R L / g
    double inverseDensityExponent = 0;  // 1 / densityExponent
    double seaLevelDensity = 0;         // P0 / (R T0), kg/m^3
    double troposphereTopDensity = 0;   // the troposphere's density just below the tropopause, kg/m^3
    double tropopauseDensity = 0;       // P11 / (R T11), kg/m^3
    double scaleHeight = 0;             // R T11 / g of the isothermal layer, m
};

// The standard atmosphere (CAtmosphere(0)) the days are worked out on and
// the constants of a day, built the first time a day needs them and then
// kept, so that a caller of many days builds them once for all of them. A
// day reads only the model's constants: the results are those of a fresh
// model, bit for bit, and the model's revision reports are written at the
// same call as with a fresh model per day.
class DayModel {
public:
    CAtmosphere& Get() { return Kept().model; }
    const DayConstants& Constants() { return Kept().constants; }

private:
    struct Model {
        Model();
        CAtmosphere model;
        DayConstants constants;
    };
    Model& Kept()
    {
        if (!model_) model_.emplace();
        return *model_;
    }
    std::optional<Model> model_;
};

// The calling thread's kept model, on which the functions below that take
// none work (each thread builds one, when its first day needs it).
DayModel& ThisThreadsModel();

// The day of the entries, or the first entry it can't be computed for.
DayOutcome ComputeDay(const DayEntries& entries);
// The same on a kept model.
DayOutcome ComputeDay(DayModel& model, const DayEntries& entries);

// The entries of a dry day given by its pressure altitude (m), its outside
// air temperature or deviation (K) and one airspeed (m/s, or a Mach number).
inline DayEntries DryDayEntries(double pressureAltitude, double temperature, TemperatureGiven given, AirspeedKind kind,
                                double speed)
{
    DayEntries entries;
    entries.altitude = pressureAltitude;
    entries.temperatureGiven = given;
    entries.temperature = temperature;
    entries.speedKind = kind;
    entries.speed = speed;
    return entries;
}

// The pressure altitude (m) of a static pressure (Pa) in the model's
// standard atmosphere: its closed-form inverse of the standard pressure, 0
// at 101325 Pa exactly. NaN for a pressure that is not a positive number.
double PressureAltitudeOf(double pressure);

// The saturation vapour pressure over water (Pa) at a temperature (K), by
// the WMO formula above; the caller keeps to its range.
double SaturationVapourPressure(double temperature);

// The dew point (K) of a vapour pressure (Pa): the formula's exact inverse.
// NaN for a vapour pressure that is not a positive number.
double DewPointOf(double vapourPressure);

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
// The range is given in m, hPa (and In Hg), K (and C), C, m/s.
std::string FaultMessage(DayFault fault);

// The unit a refused entry was typed in, as its reader names it ("Feet"; the
// names of vennic's unit lists), and the conversions of a level (not a
// difference) between it and the day's unit (m, Pa, K or m/s), as the entry
// is read.
struct EntryUnit {
    std::string name;
    std::function<double(double)> fromDay;  // a value in the day's unit, in the entry's
    std::function<double(double)> toDay;    // a value in the entry's unit, in the day's
};

// The message of the fault with the range in the refused entry's unit, where
// the message gives it in another ("within -3280.83 ... 49212.59 Feet" for
// -1000 ... 15000 m): each bound of a range included to the nearest two
// decimals that the entry takes (a hundredth further inside where the
// nearest falls outside); a bound itself excluded ("above 0 K": -459.67 F) to
// the nearest two decimals. A message
// already in that unit (m as "Meters", hPa as "mBAR" or "In Hg", K or C, C
// for a dew point, m/s as "M/s"), one whose range has no unit, and that of
// the deviation (which gives it in K and F, the degrees of C and F) stay as
// FaultMessage(fault) gives them.
std::string FaultMessage(DayFault fault, const EntryUnit& unit);

}  // namespace day
