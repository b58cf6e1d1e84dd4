#include "atmosphere/Day/NonStandardDay.h"

#include "atmosphere/Atmosphere/AtmosphericConstants.h"
#include "atmosphere/Atmosphere/CAtmosphere.h"

#include <cmath>
#include <limits>

namespace day {

namespace {

bool Within(double value, double lowest, double highest) { return value >= lowest && value <= highest; }

// RayleighMach on a model the caller has built.
double RayleighMachOf(const CAtmosphere& model, double impactPressure, double pressure)
{
    if (!std::isfinite(impactPressure) || !std::isfinite(pressure) || !(pressure > 0))
        return std::numeric_limits<double>::quiet_NaN();
    const auto rayleigh = [&](double mach) { return model.RayleighImpactPressure(mach, pressure); };
    double low = 1.0;
    if (!(impactPressure > rayleigh(low))) return low;
    // A bracket [low, high] with rayleigh(low) < qc <= rayleigh(high). The
    // formula's first power overflows near Mach 1e44, where it gives
    // infinity or NaN (infinity times zero): no Mach number of the formula's
    // doubles has an impact pressure beyond.
    double high = 2.0;
    while (rayleigh(high) < impactPressure) {
        low = high;
        high *= 2;
    }
    if (!(rayleigh(high) >= impactPressure)) return std::numeric_limits<double>::quiet_NaN();
    // Halving until the two ends are neighbouring doubles (about 60 passes).
    for (;;) {
        const double middle = low + (high - low) / 2;
        if (!(middle > low && middle < high)) break;
        if (rayleigh(middle) < impactPressure)
            low = middle;
        else
            high = middle;
    }
    // Where the formula's first power overflows, its impact pressure jumps
    // to infinity without passing the one given.
    if (!std::isfinite(rayleigh(high))) return std::numeric_limits<double>::quiet_NaN();
    return impactPressure - rayleigh(low) <= rayleigh(high) - impactPressure ? low : high;
}

// The true airspeed (m/s) whose pitot impact pressure in air of pressure p
// (Pa), density rho (kg/m^3) and speed of sound a (m/s) is qc (Pa): the
// isentropic relation's closed-form inverse up to the sonic impact pressure,
// the Rayleigh formula's exact inverse above it. NaN for a qc that is not a
// finite number.
double TrueAirspeedOf(const CAtmosphere& model, double qc, double p, double rho, double a)
{
    if (!std::isfinite(qc)) return std::numeric_limits<double>::quiet_NaN();
    if (qc <= model.RayleighImpactPressure(1.0, p)) return model.SubsonicSpeedFromImpactPressure(qc, p, rho);
    return RayleighMachOf(model, qc, p) * a;
}

// The pitot impact pressure (Pa) of a true airspeed tas (m/s) at Mach number
// mach in air of pressure p (Pa) and density rho (kg/m^3): isentropic up to
// Mach 1, Rayleigh above it, as the model evaluates a flight.
double ImpactPressureOf(const CAtmosphere& model, double tas, double mach, double p, double rho)
{
    return mach > 1 ? model.RayleighImpactPressure(mach, p) : model.SubsonicImpactPressure(tas, p, rho);
}

// The calibrated airspeed (m/s) of an impact pressure qc (Pa): the inverse of
// the model's ImpactPressureFromCas. Below a0 that is the isentropic
// relation at standard sea level, from a0 on the Rayleigh formula of Mach
// CAS/a0 at P0. The two meet 2.6 Pa apart (a0 = 340.29 m/s is not the
// speed of sound of P0 and rho0): an impact pressure between them, which no
// calibrated airspeed has, gives a0.
double CalibratedAirspeedOf(const CAtmosphere& model, double qc)
{
    const double subsonicTop = model.SubsonicImpactPressure(kSeaLevelSonicSpeed, kSeaLevelPressure, kSeaLevelDensity);
    if (qc <= subsonicTop) return model.SubsonicSpeedFromImpactPressure(qc, kSeaLevelPressure, kSeaLevelDensity);
    return RayleighMachOf(model, qc, kSeaLevelPressure) * kSeaLevelSonicSpeed;
}

}  // namespace

double RayleighMach(double impactPressure, double pressure)
{
    const CAtmosphere model(0);
    return RayleighMachOf(model, impactPressure, pressure);
}

DayOutcome ComputeDay(const DayEntries& entries)
{
    DayOutcome outcome;
    const double h = entries.pressureAltitude;
    if (!Within(h, kLowestPressureAltitude, kHighestPressureAltitude)) {
        outcome.fault = DayFault::PressureAltitude;
        return outcome;
    }
    CAtmosphere model(0);
    // The standard temperature at the pressure altitude of the static
    // pressure, as the calculator's evaluation takes it (the closed-form
    // inverse gives the entered altitude back to its last bits).
    const double ps = model.PressureAt(h);
    const double standardTemperature = model.TemperatureAt(model.AltitudeFromPressure(ps));
    // Each entry is checked as entered: a sum with the standard temperature,
    // less that temperature, is not always the deviation again
    // ((229.65 + 100) - 229.65 is 100.00000000000003). So a deviation is held
    // against +-100 K, an outside air temperature against the standard
    // temperature +-100 K, the sums rounded as those of a deviation entry.
    const double oat = entries.temperatureIsDeviation ? standardTemperature + entries.temperature : entries.temperature;
    if (!entries.temperatureIsDeviation && !(oat > 0)) {
        outcome.fault = DayFault::Temperature;
        return outcome;
    }
    const bool withinDeviation = entries.temperatureIsDeviation
                                     ? Within(entries.temperature, -kLargestDeviation, kLargestDeviation)
                                     : Within(oat, standardTemperature - kLargestDeviation,
                                              standardTemperature + kLargestDeviation);
    if (!withinDeviation) {
        outcome.fault = DayFault::Deviation;
        return outcome;
    }
    const double deviation = entries.temperatureIsDeviation ? entries.temperature : oat - standardTemperature;

    DayResults& r = outcome.results;
    r.pressureAltitude = h;
    r.standardTemperature = standardTemperature;
    r.oat = oat;
    r.deviation = deviation;
    r.ps = ps;
    r.rho = model.GasDensity(oat, r.ps);
    r.sonicSpeed = model.SpeedOfSound(oat);
    r.delta = r.ps / kSeaLevelPressure;
    r.theta = oat / kSeaLevelTemperature;
    r.sigma = r.rho / kSeaLevelDensity;
    r.densityAltitude = DensityAltitude(r.rho);

    // The true airspeed of the entered airspeed in the day's air; an entered
    // calibrated airspeed keeps its own impact pressure (at standard sea level).
    const double speed = entries.speed;
    double tas = -1.0;
    double qc = std::numeric_limits<double>::quiet_NaN();
    if (speed >= 0) {
        switch (entries.speedKind) {
        case AirspeedKind::Cas:
            qc = model.ImpactPressureFromCas(speed);
            tas = TrueAirspeedOf(model, qc, r.ps, r.rho, r.sonicSpeed);
            break;
        case AirspeedKind::Eas: tas = speed / std::sqrt(r.sigma); break;
        case AirspeedKind::Mach: tas = speed * r.sonicSpeed; break;
        case AirspeedKind::Tas: tas = speed; break;
        }
    }
    // Not a number, as from an impact pressure that is none, is outside too.
    if (!Within(tas, kLowestTrueAirspeed, kHighestTrueAirspeed)) {
        outcome.fault = DayFault::Airspeed;
        return outcome;
    }
    // The flight condition as the model evaluates it, in the day's air.
    r.tas = tas;
    r.mach = model.MachNumber(tas, r.sonicSpeed);
    if (entries.speedKind != AirspeedKind::Cas) qc = ImpactPressureOf(model, tas, r.mach, r.ps, r.rho);
    r.qc = qc;
    r.tat = model.TotalTemperature(oat, r.mach, 1.0);
    r.cas = CalibratedAirspeedOf(model, qc);
    r.eas = std::sqrt(r.sigma) * tas;
    r.q = 0.5 * kSeaLevelDensity * r.eas * r.eas;
    // The entered airspeed is shown as entered, not after a round trip
    // through the pitot relations.
    switch (entries.speedKind) {
    case AirspeedKind::Cas: r.cas = speed; break;
    case AirspeedKind::Eas: r.eas = speed; break;
    case AirspeedKind::Mach: r.mach = speed; break;
    case AirspeedKind::Tas: break;
    }
    return outcome;
}

double DensityAltitude(double rho)
{
    if (!(rho > 0)) return std::numeric_limits<double>::quiet_NaN();
    const CAtmosphere air(0);
    const double r = air.GasConstant();
    // Troposphere: T = T0 theta with theta = 1 + L h / T0, p = P0 theta^(1/k)
    // with k = -R L / g, so rho = P0 / (R T0) theta^(1/k - 1).
    const double k = -r * kLapseRate / kGravity;
    const double densityExponent = 1.0 / k - 1.0;
    const double seaLevelDensity = kSeaLevelPressure / (r * kSeaLevelTemperature);
    const double topTheta = 1.0 + kLapseRate * kTropopauseAltitude / kSeaLevelTemperature;
    const double troposphereTop = seaLevelDensity * std::pow(topTheta, densityExponent);  // just below h11
    if (rho >= troposphereTop) {
        const double theta = std::pow(rho / seaLevelDensity, 1.0 / densityExponent);
        return std::fmin((theta - 1.0) * kSeaLevelTemperature / kLapseRate, kTropopauseAltitude);
    }
    // Isothermal layer: rho = P11 / (R T11) exp((h11 - h) / H) with H = R T11 / g.
    const double tropopauseDensity = kTropopausePressure / (r * kTropopauseTemperature);
    if (rho > tropopauseDensity) return kTropopauseAltitude;  // inside the pressure step
    const double scaleHeight = r * kTropopauseTemperature / kGravity;
    return kTropopauseAltitude - scaleHeight * std::log(rho / tropopauseDensity);
}

std::string FaultMessage(DayFault fault)
{
    switch (fault) {
    case DayFault::PressureAltitude: return "The pressure altitude must be a number within -1000 ... 15000 m.";
    case DayFault::Temperature: return "The outside air temperature must be a number above 0 K (-273.15 C).";
    case DayFault::Deviation:
        return "The temperature must be a number within 100 K (180 F) of the standard temperature at the pressure "
               "altitude.";
    case DayFault::Airspeed:
        return "The airspeed must be a number of 0 or more that gives a true airspeed within 0 ... 700 m/s.";
    case DayFault::None: break;
    }
    return {};
}

}  // namespace day
