#include "atmosphere/Day/NonStandardDay.h"

#include "atmosphere/Atmosphere/AtmosphericConstants.h"
#include "atmosphere/Atmosphere/CAtmosphere.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>

namespace day {

namespace {

bool Within(double value, double lowest, double highest) { return value >= lowest && value <= highest; }

// RayleighMach on a model the caller has built, with its day constants.
double RayleighMachOf(const CAtmosphere& model, const DayConstants& constants, double impactPressure, double pressure)
{
    if (!std::isfinite(impactPressure) || !std::isfinite(pressure) || !(pressure > 0))
        return std::numeric_limits<double>::quiet_NaN();
    const auto rayleigh = [&](double mach) { return model.RayleighImpactPressure(mach, pressure); };
    double low = 1.0;
    if (!(impactPressure > pressure * constants.sonicImpactFactor)) return low;  // rayleigh(low)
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
double TrueAirspeedOf(const CAtmosphere& model, const DayConstants& constants, double qc, double p, double rho,
                      double a)
{
    if (!std::isfinite(qc)) return std::numeric_limits<double>::quiet_NaN();
    if (qc <= p * constants.sonicImpactFactor) return model.SubsonicSpeedFromImpactPressure(qc, p, rho);
    return RayleighMachOf(model, constants, qc, p) * a;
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
double CalibratedAirspeedOf(const CAtmosphere& model, const DayConstants& constants, double qc)
{
    if (qc <= constants.seaLevelSonicImpactPressure)
        return model.SubsonicSpeedFromImpactPressure(qc, kSeaLevelPressure, kSeaLevelDensity);
    return RayleighMachOf(model, constants, qc, kSeaLevelPressure) * kSeaLevelSonicSpeed;
}


// The saturation formula's constants (WMO-No. 8, Annex 4.B): 6.112 hPa, 17.62,
// 243.12 C.
constexpr double kSaturationAtZero = 611.2;  // Pa
constexpr double kSaturationSlope = 17.62;
constexpr double kSaturationOffset = 243.12;  // degrees C
constexpr double kCelsiusZero = 273.15;       // K

// The vapour pressure (Pa) of the entries' humidity in air of static
// temperature t (K): none for dry air, e_w of the dew point, or the relative
// humidity's share of e_w(t).
double VapourPressureOf(const DayEntries& entries, double t)
{
    switch (entries.humidityGiven) {
    case HumidityGiven::Dry: return 0.0;
    case HumidityGiven::DewPoint: return SaturationVapourPressure(entries.humidity);
    case HumidityGiven::RelativeHumidity: break;
    }
    return entries.humidity / 100 * SaturationVapourPressure(t);
}

// The pressure (Pa) of the humid density's numerator, p - (1 - eps) e, of a
// static pressure p (Pa) and a vapour pressure e (Pa): p itself for no vapour.
double HumidPressureOf(double p, double e) { return p - (1 - kMolarMassRatio) * e; }

// The true airspeed (m/s) of the entries' airspeed in air of static pressure
// p (Pa), static temperature t (K) and humid density rho (kg/m^3): a
// calibrated airspeed by its impact pressure casQc (Pa, ImpactPressureFromCas
// of the entered airspeed) and the dry pitot relations, an
// equivalent one by the humid density; -1 for an airspeed that is not a
// number of 0 or more, NaN for one whose impact pressure is none. It rises
// with t for every kind: M a(t) with M fixed for Mach and CAS,
// EAS sqrt(rho0 R t / p') with p' not rising with t.
double TrueAirspeedIn(const CAtmosphere& model, const DayConstants& constants, const DayEntries& entries, double casQc,
                      double p, double t, double rho)
{
    const double speed = entries.speed;
    if (!(speed >= 0)) return -1.0;
    switch (entries.speedKind) {
    case AirspeedKind::Cas:
        return TrueAirspeedOf(model, constants, casQc, p, model.GasDensity(t, p), model.SpeedOfSound(t));
    case AirspeedKind::Eas: return speed / std::sqrt(rho / kSeaLevelDensity);
    case AirspeedKind::Mach: return speed * model.SpeedOfSound(t);
    case AirspeedKind::Tas: break;
    }
    return speed;
}

// The static temperature (K) of an indicated temperature ti (K) read at the
// recovery factor k, for the entries' airspeed (of impact pressure casQc, Pa,
// if calibrated); NaN where the airspeed gives
// the flight no Mach number (a calibrated airspeed beyond the pitot
// relations' doubles, a Mach number or an equivalent airspeed whose square
// overflows), whatever the temperature. ti = T (1 + k (gamma-1)/2 M^2),
// solved for T:
// - Mach, and CAS (whose impact pressure and the static pressure p (Pa) give
//   M without T): T = ti / (1 + k (gamma-1)/2 M^2);
// - TAS: M^2 = V^2 / (gamma R T), so ti = T + k (gamma-1)/(2 gamma R) V^2, a
//   closed form;
// - EAS: V^2 = EAS^2 rho0 R T / p', p' = p - (1 - eps) e the pressure of the
//   humid density, so ti = T (1 + k (gamma-1)/(2 gamma) rho0 EAS^2 / p'),
//   closed form while e doesn't depend on T (dry air, a dew point). With a
//   relative humidity e = RH/100 e_w(T) does, and T is found by halving to
//   neighbouring doubles: where p'(t) is positive, t (1 + c / p'(t)) rises
//   with t, from 0 to infinity as p'(t) falls to 0, and crosses ti once, at
//   T, between ti / (1 + c / p'(high)) and high = ti / (1 + c / p).
double StaticTemperatureOf(const CAtmosphere& model, const DayConstants& constants, const DayEntries& entries,
                           double casQc, double p, double k)
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const double ti = entries.temperature;
    const double halfGammaMinusOne = (model.Gamma() - 1) / 2;
    const double speed = entries.speed;
    switch (entries.speedKind) {
    case AirspeedKind::Mach:
        if (!std::isfinite(speed * speed)) return none;
        return ti / (1 + k * halfGammaMinusOne * speed * speed);
    case AirspeedKind::Cas: {
        const double qc = casQc;
        if (!std::isfinite(qc)) return none;
        const double mach = qc <= p * constants.sonicImpactFactor ? model.MachFromPressures(p, qc)
                                                                  : RayleighMachOf(model, constants, qc, p);
        if (!std::isfinite(mach)) return none;
        return ti / (1 + k * halfGammaMinusOne * mach * mach);
    }
    case AirspeedKind::Tas: return ti - k * halfGammaMinusOne / (model.Gamma() * model.GasConstant()) * speed * speed;
    case AirspeedKind::Eas: break;
    }
    if (!std::isfinite(speed * speed)) return none;
    const double c = k * halfGammaMinusOne / model.Gamma() * kSeaLevelDensity * speed * speed;
    // Without a relative humidity the vapour pressure doesn't depend on T.
    if (entries.humidityGiven != HumidityGiven::RelativeHumidity)
        return ti / (1 + c / HumidPressureOf(p, VapourPressureOf(entries, ti)));
    if (c == 0) return ti;  // no ram rise, whatever the vapour
    const auto humidPressure = [&](double t) { return HumidPressureOf(p, VapourPressureOf(entries, t)); };
    // How far t (1 + c / p'(t)) lies from ti, K; infinity where p'(t) is not
    // positive (no air of positive density, so above the root).
    const auto excess = [&](double t) {
        const double humid = humidPressure(t);
        return humid > 0 ? t * (1 + c / humid) - ti : std::numeric_limits<double>::infinity();
    };
    double high = ti / (1 + c / p);
    const double highHumidPressure = humidPressure(high);
    double low = highHumidPressure > 0 ? ti / (1 + c / highHumidPressure) : 0.0;
    // Halving until the two ends are neighbouring doubles (about 50 passes).
    for (;;) {
        const double middle = low + (high - low) / 2;
        if (!(middle > low && middle < high)) break;
        if (excess(middle) < 0)
            low = middle;
        else
            high = middle;
    }
    return std::fabs(excess(low)) <= std::fabs(excess(high)) ? low : high;
}

// The pressure altitude (m) of the entries, NaN where none can be found.
double PressureAltitudeIn(DayModel& model, double pressure)
{
    if (!(pressure > 0) || !std::isfinite(pressure)) return std::numeric_limits<double>::quiet_NaN();
    return model.Get().AltitudeFromPressure(pressure);
}

double PressureAltitudeOfEntries(DayModel& model, const DayEntries& entries)
{
    if (entries.altitudeGiven == AltitudeGiven::PressureAltitude) return entries.altitude;
    return entries.altitude + PressureAltitudeIn(model, entries.altimeterSetting);
}

double DensityAltitudeIn(const DayConstants& constants, double rho);

}  // namespace

DayModel::Model::Model() : model(0)
{
    // As the day's relations work them out: the Rayleigh formula at Mach 1
    // and a pressure of 1 Pa (which multiplies nothing away), the isentropic
    // relation at a0, P0 and rho0, the layers' density relations of R.
    DayConstants& c = constants;
    c.sonicImpactFactor = model.RayleighImpactPressure(1.0, 1.0);
    c.seaLevelSonicImpactPressure = model.SubsonicImpactPressure(kSeaLevelSonicSpeed, kSeaLevelPressure,
                                                                 kSeaLevelDensity);
    const double r = model.GasConstant();
    // Troposphere: T = T0 theta with theta = 1 + L h / T0, p = P0 theta^(1/k)
    // with k = -R L / g, so rho = P0 / (R T0) theta^(1/k - 1).
    const double k = -r * kLapseRate / kGravity;
    c.densityExponent = 1.0 / k - 1.0;
    c.inverseDensityExponent = 1.0 / c.densityExponent;
    c.seaLevelDensity = kSeaLevelPressure / (r * kSeaLevelTemperature);
    const double topTheta = 1.0 + kLapseRate * kTropopauseAltitude / kSeaLevelTemperature;
    c.troposphereTopDensity = c.seaLevelDensity * std::pow(topTheta, c.densityExponent);  // just below h11
    // Isothermal layer: rho = P11 / (R T11) exp((h11 - h) / H) with H = R T11 / g.
    c.tropopauseDensity = kTropopausePressure / (r * kTropopauseTemperature);
    c.scaleHeight = r * kTropopauseTemperature / kGravity;
}

DayModel& ThisThreadsModel()
{
    thread_local DayModel model;
    return model;
}

double RayleighMach(double impactPressure, double pressure)
{
    DayModel& model = ThisThreadsModel();
    return RayleighMachOf(model.Get(), model.Constants(), impactPressure, pressure);
}

double PressureAltitudeOf(double pressure) { return PressureAltitudeIn(ThisThreadsModel(), pressure); }

double SaturationVapourPressure(double temperature)
{
    const double t = temperature - kCelsiusZero;
    return kSaturationAtZero * std::exp(kSaturationSlope * t / (kSaturationOffset + t));
}

double DewPointOf(double vapourPressure)
{
    if (!(vapourPressure > 0) || !std::isfinite(vapourPressure)) return std::numeric_limits<double>::quiet_NaN();
    // ln(e / 6.112 hPa) = 17.62 t / (243.12 + t), solved for t. The two
    // logarithms apart: the quotient of a subnormal vapour pressure (a
    // relative humidity of 1e-320 %) rounds to 0, whose logarithm has no
    // dew point.
    static const double logAtZero = std::log(kSaturationAtZero);
    const double x = std::log(vapourPressure) - logAtZero;
    return kSaturationOffset * x / (kSaturationSlope - x) + kCelsiusZero;
}

DayOutcome ComputeDay(const DayEntries& entries) { return ComputeDay(ThisThreadsModel(), entries); }

DayOutcome ComputeDay(DayModel& dayModel, const DayEntries& entries)
{
    DayOutcome outcome;
    const auto refuse = [&outcome](DayFault fault) {
        outcome.fault = fault;
        return outcome;
    };
    const bool fromAltimeter = entries.altitudeGiven == AltitudeGiven::AltimeterReading;
    if (fromAltimeter && !Within(entries.altimeterSetting, kLowestAltimeterSetting, kHighestAltimeterSetting))
        return refuse(DayFault::AltimeterSetting);
    const double h = PressureAltitudeOfEntries(dayModel, entries);
    if (!Within(h, kLowestPressureAltitude, kHighestPressureAltitude))
        return refuse(fromAltimeter ? DayFault::AltimeterReading : DayFault::PressureAltitude);
    CAtmosphere& model = dayModel.Get();
    const DayConstants& constants = dayModel.Constants();
    // The impact pressure (Pa, at standard sea level) of an entered
    // calibrated airspeed, which every step below that needs it reads.
    const bool fromCas = entries.speedKind == AirspeedKind::Cas;
    const double casQc = fromCas ? model.ImpactPressureFromCas(entries.speed) : 0.0;
    // The standard temperature at the pressure altitude of the static
    // pressure, as the calculator's evaluation takes it (the closed-form
    // inverse gives the entered altitude back to its last bits).
    const double ps = model.PressureAt(h);
    const double standardTemperature = model.TemperatureAt(model.AltitudeFromPressure(ps));

    const TemperatureGiven given = entries.temperatureGiven;
    const bool indicated = given == TemperatureGiven::Indicated;
    const double k = indicated ? entries.recoveryFactor : 1.0;
    if (indicated && !Within(k, kLowestRecoveryFactor, kHighestRecoveryFactor)) return refuse(DayFault::RecoveryFactor);
    const HumidityGiven humidity = entries.humidityGiven;
    if (humidity == HumidityGiven::RelativeHumidity &&
        !Within(entries.humidity, kLowestRelativeHumidity, kHighestRelativeHumidity))
        return refuse(DayFault::RelativeHumidity);
    if (humidity == HumidityGiven::DewPoint &&
        !Within(entries.humidity, kLowestHumidTemperature, kHighestHumidTemperature))
        return refuse(DayFault::DewPoint);
    // With an indicated temperature the static temperature follows from the
    // airspeed, so an airspeed refused whatever the temperature is refused
    // first: one whose true airspeed lies outside its range even at the
    // coldest static temperature the temperature's checks take (the true
    // airspeed rises with the static temperature), such as one that is not a
    // number of 0 or more, and (below) one that gives the flight no Mach
    // number. Mach 5 at 3000 m is 1302 m/s at the standard temperature less
    // 100 K: no indicated temperature gives a day of it.
    const double speed = entries.speed;
    if (indicated) {
        double coldest = standardTemperature - kLargestDeviation;  // K
        if (humidity == HumidityGiven::RelativeHumidity) coldest = std::fmax(coldest, kLowestHumidTemperature);
        const double rho = model.GasDensity(coldest, HumidPressureOf(ps, VapourPressureOf(entries, coldest)));
        if (!Within(TrueAirspeedIn(model, constants, entries, casQc, ps, coldest, rho), kLowestTrueAirspeed,
                    kHighestTrueAirspeed))
            return refuse(DayFault::Airspeed);
    }

    // Each entry is checked as entered: a sum with the standard temperature,
    // less that temperature, is not always the deviation again
    // ((229.65 + 100) - 229.65 is 100.00000000000003). So a deviation is held
    // against +-100 K, an outside air temperature (entered or from an
    // indicated one) against the standard temperature +-100 K, the sums
    // rounded as those of a deviation entry.
    double oat = entries.temperature;
    bool withinDeviation = false;
    switch (given) {
    case TemperatureGiven::Deviation:
        oat = standardTemperature + entries.temperature;
        withinDeviation = Within(entries.temperature, -kLargestDeviation, kLargestDeviation);
        break;
    case TemperatureGiven::OutsideAir:
        if (!(oat > 0)) return refuse(DayFault::Temperature);
        withinDeviation = Within(oat, standardTemperature - kLargestDeviation, standardTemperature + kLargestDeviation);
        break;
    case TemperatureGiven::Indicated:
        if (!(entries.temperature > 0) || !std::isfinite(entries.temperature))
            return refuse(DayFault::IndicatedTemperature);
        oat = StaticTemperatureOf(model, constants, entries, casQc, ps, k);
        if (std::isnan(oat)) return refuse(DayFault::Airspeed);
        if (!(oat > 0)) return refuse(DayFault::IndicatedTemperature);
        if (!Within(oat, standardTemperature - kLargestDeviation, standardTemperature + kLargestDeviation))
            return refuse(DayFault::IndicatedTemperature);
        withinDeviation = true;
        break;
    }
    if (!withinDeviation) return refuse(DayFault::Deviation);
    const double deviation = given == TemperatureGiven::Deviation ? entries.temperature : oat - standardTemperature;

    // The water vapour: none, of the dew point, or of the relative humidity
    // at the static temperature.
    if (humidity == HumidityGiven::DewPoint && entries.humidity > oat) return refuse(DayFault::DewPoint);
    if (humidity == HumidityGiven::RelativeHumidity && !Within(oat, kLowestHumidTemperature, kHighestHumidTemperature))
        return refuse(DayFault::HumidTemperature);
    const double e = VapourPressureOf(entries, oat);
    const double humidPressure = HumidPressureOf(ps, e);

    DayResults& r = outcome.results;
    r.pressureAltitude = h;
    r.standardTemperature = standardTemperature;
    r.oat = oat;
    r.deviation = deviation;
    r.ps = ps;
    r.vapourPressure = e;
    // The dew point of a relative humidity's vapour by the formula's inverse,
    // which at 100 % can round to a unit in the last place above the static
    // temperature (at 331.57199999994037 K): no dew point of air at most
    // saturated lies above its temperature. NaN (no vapour) stays.
    const double dewPoint = humidity == HumidityGiven::DewPoint ? entries.humidity : DewPointOf(e);
    r.dewPoint = dewPoint > oat ? oat : dewPoint;
    // The ratio first: a dew point at the static temperature is 100 %
    // exactly, never a rounding above, which no entry takes.
    r.relativeHumidity = humidity == HumidityGiven::RelativeHumidity ? entries.humidity
                         : humidity == HumidityGiven::DewPoint       ? 100 * (e / SaturationVapourPressure(oat))
                                                                     : 0.0;
    r.rho = model.GasDensity(oat, humidPressure);
    // The pitot relations take the dry air's p / rho = R T.
    const double dryDensity = model.GasDensity(oat, ps);
    r.sonicSpeed = model.SpeedOfSound(oat);
    r.delta = r.ps / kSeaLevelPressure;
    r.theta = oat / kSeaLevelTemperature;
    r.sigma = r.rho / kSeaLevelDensity;
    r.densityAltitude = DensityAltitudeIn(constants, r.rho);

    // The true airspeed of the entered airspeed in the day's air. Not a
    // number, as from an impact pressure that is none, is outside too.
    const double tas = TrueAirspeedIn(model, constants, entries, casQc, r.ps, oat, r.rho);
    if (!Within(tas, kLowestTrueAirspeed, kHighestTrueAirspeed)) return refuse(DayFault::Airspeed);
    // The flight condition as the model evaluates it, in the day's air; an
    // entered calibrated airspeed keeps its own impact pressure (at standard
    // sea level).
    r.tas = tas;
    r.mach = model.MachNumber(tas, r.sonicSpeed);
    r.qc = fromCas ? casQc : ImpactPressureOf(model, tas, r.mach, r.ps, dryDensity);
    r.tat = model.TotalTemperature(oat, r.mach, 1.0);
    r.indicatedTemperature = indicated ? entries.temperature : model.TotalTemperature(oat, r.mach, k);
    // An entered calibrated airspeed is shown as entered (below): its round
    // trip isn't worked out.
    if (!fromCas) r.cas = CalibratedAirspeedOf(model, constants, r.qc);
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
    return DensityAltitudeIn(ThisThreadsModel().Constants(), rho);
}

namespace {

// The troposphere's inverse for densities above its top, the isothermal
// layer's at and below it (DayConstants).
double DensityAltitudeIn(const DayConstants& c, double rho)
{
    if (!(rho > 0)) return std::numeric_limits<double>::quiet_NaN();
    if (rho >= c.troposphereTopDensity) {
        const double theta = std::pow(rho / c.seaLevelDensity, c.inverseDensityExponent);
        return std::fmin((theta - 1.0) * kSeaLevelTemperature / kLapseRate, kTropopauseAltitude);
    }
    if (rho > c.tropopauseDensity) return kTropopauseAltitude;  // inside the pressure step
    return kTropopauseAltitude - c.scaleHeight * std::log(rho / c.tropopauseDensity);
}

}  // namespace

std::string FaultMessage(DayFault fault)
{
    switch (fault) {
    case DayFault::AltimeterSetting:
        return "The altimeter setting must be a number within 800 ... 1100 hPa (23.63 ... 32.48 In Hg).";
    case DayFault::PressureAltitude: return "The pressure altitude must be a number within -1000 ... 15000 m.";
    case DayFault::AltimeterReading:
        return "The altimeter reading must be a number that gives, with the altimeter setting, a pressure altitude "
               "within -1000 ... 15000 m.";
    case DayFault::RecoveryFactor: return "The recovery factor must be a number within 0 ... 1.";
    case DayFault::RelativeHumidity: return "The relative humidity must be a number within 0 ... 100 %.";
    case DayFault::DewPoint:
        return "The dew point must be a number within -45 ... +60 C, not above the outside air temperature.";
    case DayFault::Temperature: return "The outside air temperature must be a number above 0 K (-273.15 C).";
    case DayFault::IndicatedTemperature:
        return "The indicated temperature must be a number above 0 K that gives an outside air temperature within "
               "100 K (180 F) of the standard temperature at the pressure altitude.";
    case DayFault::Deviation:
        return "The temperature must be a number within 100 K (180 F) of the standard temperature at the pressure "
               "altitude.";
    case DayFault::HumidTemperature:
        return "With a relative humidity, the outside air temperature must be within -45 ... +60 C.";
    case DayFault::Airspeed:
        return "The airspeed must be a number of 0 or more that gives a true airspeed within 0 ... 700 m/s.";
    case DayFault::None: break;
    }
    return {};
}

namespace {

// A bound of a range excluded in an entry's unit: the nearest two decimals.
std::string BoundText(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// "low ... high unit" of a range included (day's units), in the entry's unit:
// each bound to the nearest two decimals that the entry takes, one hundredth
// further inside where the nearest falls outside (-3280.839895 ft, -1000 m,
// as -3280.83). aboutZero: the upper bound signed where the lower one is
// negative, as a range of temperatures about 0 C is written
// ("-49.00 ... +140.00 F").
std::string RangeText(double low, double high, const EntryUnit& unit, bool aboutZero = false)
{
    const auto taken = [&](double shown) {
        const double value = unit.toDay(shown);
        return value >= low && value <= high;
    };
    const auto inside = [&](double bound, double inward) {
        double shown = std::round(unit.fromDay(bound) * 100.0) / 100.0;
        if (!taken(shown)) shown = std::round(shown * 100.0 + inward) / 100.0;
        return shown == 0 ? 0.0 : shown;  // no "-0.00"
    };
    const double lowest = inside(low, 1.0);
    const double highest = inside(high, -1.0);
    char text[160];
    std::snprintf(text, sizeof text, aboutZero && lowest < 0 ? "%.2f ... %+.2f " : "%.2f ... %.2f ", lowest, highest);
    return text + unit.name;
}

bool OneOf(const std::string& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

}  // namespace

std::string FaultMessage(DayFault fault, const EntryUnit& unit)
{
    const std::string altitudes = RangeText(kLowestPressureAltitude, kHighestPressureAltitude, unit);
    switch (fault) {
    case DayFault::AltimeterSetting:
        if (OneOf(unit.name, {"mBAR", "In Hg"})) break;
        return "The altimeter setting must be a number within " +
               RangeText(kLowestAltimeterSetting, kHighestAltimeterSetting, unit) + ".";
    case DayFault::PressureAltitude:
        if (OneOf(unit.name, {"Meters"})) break;
        return "The pressure altitude must be a number within " + altitudes + ".";
    case DayFault::AltimeterReading:
        if (OneOf(unit.name, {"Meters"})) break;
        return "The altimeter reading must be a number that gives, with the altimeter setting, a pressure altitude "
               "within " +
               altitudes + ".";
    case DayFault::DewPoint:
        if (OneOf(unit.name, {"C"})) break;
        return "The dew point must be a number within " +
               RangeText(kLowestHumidTemperature, kHighestHumidTemperature, unit, true) +
               ", not above the outside air temperature.";
    case DayFault::Temperature:
        if (OneOf(unit.name, {"K", "C"})) break;
        return "The outside air temperature must be a number above " + BoundText(unit.fromDay(0.0)) + " " + unit.name +
               ".";
    case DayFault::IndicatedTemperature:
        if (OneOf(unit.name, {"K", "C"})) break;
        return "The indicated temperature must be a number above " + BoundText(unit.fromDay(0.0)) + " " + unit.name +
               " that gives an outside air temperature within 100 K (180 F) of the standard temperature at the "
               "pressure altitude.";
    case DayFault::HumidTemperature:
        if (OneOf(unit.name, {"C"})) break;
        return "With a relative humidity, the outside air temperature must be within " +
               RangeText(kLowestHumidTemperature, kHighestHumidTemperature, unit, true) + ".";
    case DayFault::Airspeed:
        if (OneOf(unit.name, {"M/s"})) break;
        return "The airspeed must be a number of 0 or more that gives a true airspeed within " +
               RangeText(kLowestTrueAirspeed, kHighestTrueAirspeed, unit) + ".";
    case DayFault::None:
    case DayFault::RecoveryFactor:
    case DayFault::RelativeHumidity:
    case DayFault::Deviation: break;
    }
    return FaultMessage(fault);
}

}  // namespace day
