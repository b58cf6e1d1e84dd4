// The non-standard day against values worked out independently of the code:
// the model's relations written out afresh in 40-digit arithmetic, with the
// speeds and the density altitude solved as roots (day_reference.py beside
// this file prints the table). Then the day at deviation 0 against the
// standard day the calculator shows, and the entries it refuses. Then the
// days from what a pilot reads (an altimeter reading and setting, an
// indicated temperature and its recovery factor, a dew point or a relative
// humidity), against the same script's roots of their definitions and a few
// published values, and the refusals of their entries.
#include "atmosphere/Atmosphere/CAtmosphere.h"
#include "atmosphere/Day/NonStandardDay.h"
#include "atmosphere/Day/TypedDay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using day::AirspeedKind;
using day::AltitudeGiven;
using day::DayEntries;
using day::DayFault;
using day::DayResults;
using day::HumidityGiven;
using day::TemperatureGiven;

struct Expected {
    double standardTemperature, oat, ps, rho, densityAltitude, sonicSpeed, tas, cas, eas, mach, qc, q, tat;
};

struct DayCase {
    double pressureAltitude;  // m
    double deviation;         // K
    AirspeedKind kind;
    double speed;  // m/s or Mach
    Expected expected;
};

// Pressure altitudes in both layers, just below and at the tropopause;
// cold and hot days, and deviations of +-100 K at 9000 m, where the sum with
// the standard temperature isn't exact; calibrated airspeeds in both pitot
// regimes (above 340.29 m/s the sea-level Rayleigh formula), entered or
// worked out, in subsonic and supersonic flight and across (-1000 m near
// Mach 1: a Rayleigh calibrated airspeed of a subsonic flight; 340.29 m/s
// true at sea level: an impact pressure between the two sea-level relations,
// whose calibrated airspeed is a0); each kind of airspeed; density
// altitudes on either side of the tropopause.
const DayCase kCases[] = {
    // clang-format off
    {0, 0, AirspeedKind::Tas, 0, {288.15, 288.15, 101325.0, 1.2250122659906944, -5.0889227342163784e-37, 340.29228686527704, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 288.15}},
    {0, 15, AirspeedKind::Cas, 100, {288.15, 303.15, 101325.0, 1.1643981014191608, 525.45875939915726, 349.03709043595926, 102.56927836531484, 100.0, 99.999999995705838, 0.29386354967949769, 6258.3766604639705, 6124.9999994739652, 308.38575129488712}},
    {3000, -30, AirspeedKind::Cas, 150, {268.65, 238.65, 70108.663282169518, 1.0234171651784906, 1833.8990981012622, 309.68738350149171, 162.47663861900705, 150.0, 148.50778811180035, 0.52464726454774812, 14463.745924238483, 13508.419917038877, 251.78790932238356}},
    {3000, 30, AirspeedKind::Tas, 200, {268.65, 298.65, 70108.663282169518, 0.81780849311852261, 4015.4078136451335, 346.43682757466764, 200.0, 165.37953643734284, 163.41343517503957, 0.57730582917572161, 17764.769973741185, 16356.169862370452, 318.55693507850798}},
    {6000, 20, AirspeedKind::Eas, 120, {249.15, 269.15, 47181.193231234488, 0.6106846232644505, 6689.1626997872608, 328.88190965755474, 169.95768150706986, 122.07232975886161, 120.0, 0.51677418707534485, 9424.687715914198, 8820.0, 283.52560081780605}},
    {10000, -30, AirspeedKind::Mach, 0.8, {223.15, 193.15, 26436.430763680293, 0.47681571012689389, 8815.3699361196708, 278.6057976783685, 222.8846381426948, 146.98547132698712, 139.0552436521148, 0.8, 13861.678359324601, 11843.520982128771, 217.8732}},
    {10999, 10, AirspeedKind::Cas, 200, {216.6565, 226.6565, 22635.78886663732, 0.34791239782807235, 11285.195718949437, 301.80531415964166, 337.3311479714775, 200.0, 179.77253911064874, 1.1177110943548338, 26689.425322916073, 19794.876563702459, 283.28789990133867}},
    {11000, 0, AirspeedKind::Mach, 0.85, {216.65, 216.65, 22631.7, 0.36391581794528994, 11000.0, 295.06801842964954, 250.80781566520211, 145.98701580109326, 136.70156546287244, 0.85, 13665.44506318554, 11445.982275, 247.955925}},
    {11000, 30, AirspeedKind::Cas, 250, {216.65, 246.65, 22631.7, 0.31965279528825082, 11822.430593064588, 314.83525136172411, 430.09463067831802, 250.0, 219.70261685083507, 1.3660942630092232, 43729.08098641728, 29564.909408801712, 338.71031370259973}},
    {13000, -30, AirspeedKind::Cas, 350, {216.65, 186.65, 16510.164153629127, 0.30815260669603968, 12054.790238392668, 273.87777474632731, 610.25809316044046, 350.0, 306.07540036239792, 2.2282132740624073, 97025.072339561483, 57380.317308038834, 371.99100095444637}},
    {15000, 30, AirspeedKind::Tas, 700, {216.65, 246.65, 12044.412058297883, 0.17011669393100973, 15822.430593064588, 314.83525136172411, 700.0, 307.00102482010054, 260.8575810138626, 2.2233850782984527, 70449.2533985744, 41678.590013097384, 490.5099547117227}},
    {-1000, -30, AirspeedKind::Eas, 50, {294.65, 264.65, 113929.02171328105, 1.4997018204826638, -2158.2983040261685, 326.12098291891615, 45.189297436620787, 49.98516992251382, 50.0, 0.1385660531013923, 1538.6143305391181, 1531.25, 265.66628516824614}},
    {5000, 30, AirspeedKind::Mach, 1.5, {255.65, 285.65, 54020.068188821363, 0.65881480243305491, 6012.1742234040093, 338.81287682141008, 508.21931523211512, 393.86370378646399, 372.70463744264698, 1.5, 130365.26727827734, 85081.607397393646, 414.1925}},
    {8000, -20, AirspeedKind::Cas, 300, {236.15, 216.15, 35599.982482109411, 0.57376888508808846, 7236.6426704180955, 294.72733246171791, 397.47315257013359, 300.0, 272.02464467913445, 1.3486131376083395, 66684.19523677889, 45323.411979095728, 294.77488218281569}},
    {12000, 15, AirspeedKind::Eas, 250, {216.65, 231.65, 19330.108175478179, 0.29069959632726769, 12424.538301927301, 305.11175903265348, 513.19904398103109, 288.52251591288548, 250.0, 1.6820034914685403, 60821.509213709991, 38281.25, 362.72385908032164}},
    {2000, 40, AirspeedKind::Cas, 360, {275.15, 315.15, 79495.304117278539, 0.87875257867383637, 3328.7577257434392, 355.87825235605505, 414.83355889874842, 360.0, 351.34934176792353, 1.1656614478473632, 104100.51787377287, 75610.895475961295, 400.79305949117942}},
    {-1000, 0, AirspeedKind::Tas, 330, {294.65, 294.65, 113929.02171328105, 1.3470086095053011, -1000.0, 344.10898782217241, 330.0, 342.2834263733017, 346.04380703584194, 0.9589984908227285, 91793.895451229567, 73344.618787563644, 348.84663075123796}},
    {-1000, 0, AirspeedKind::Cas, 345, {294.65, 294.65, 113929.02171328105, 1.3470086095053011, -1000.0, 344.10898782217241, 332.6628289558497, 345.0, 348.8360963369556, 0.96673682097417979, 93612.183326798327, 74533.056040908532, 349.72480417493663}},
    {0, 0, AirspeedKind::Tas, 340.29, {288.15, 288.15, 101325.0, 1.2250122659906944, -5.0889227342163784e-37, 340.29228686527704, 340.29, 340.29, 340.29170366674484, 0.99999327970287512, 90474.5432316811, 70926.546695454606, 345.7792254211561}},
    {9000, 100, AirspeedKind::Cas, 250, {229.65, 329.65, 30742.626856808101, 0.32488551030402866, 11719.458367537109, 363.97313843194528, 438.63065449135693, 250.0, 225.88953257832999, 1.2051182029010388, 43729.08098641728, 31253.474568679549, 425.4007905837789}},
    {9000, -100, AirspeedKind::Tas, 500, {229.65, 129.65, 30742.626856808101, 0.82605868470283878, 3920.2099399859987, 228.25960111241761, 500.0, 442.8616419282346, 410.58909513209879, 2.1904883630886156, 174093.55700777105, 103257.33558785485, 254.06834424067485}},
    // clang-format on
};

void ExpectNear(const char* name, double actual, double expected, double relative)
{
    EXPECT_NEAR(actual, expected, relative * std::fmax(1.0, std::fabs(expected))) << name;
}

TEST(NonStandardDay, MatchesTheIndependentlyWorkedTable)
{
    for (const DayCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.pressureAltitude << " m, " << c.deviation << " K, kind "
                                        << static_cast<int>(c.kind) << ", " << c.speed);
        const day::DayOutcome outcome = day::ComputeDay(
            day::DryDayEntries(c.pressureAltitude, c.deviation, day::TemperatureGiven::Deviation, c.kind, c.speed));
        ASSERT_EQ(outcome.fault, DayFault::None);
        const DayResults& r = outcome.results;
        const Expected& e = c.expected;
        // The reference has the model's guards of 1e-10 against a division by
        // zero, and its speeds are exact roots, as the day's are: what is left
        // is the rounding of doubles, at most a few parts in 1e14 (the
        // isentropic relation's cancellation at low speed). A supersonic
        // inversion that stopped short (the model's iteration meets 5 Pa, a
        // relative 5e-5 of these impact pressures) is far outside.
        constexpr double kExact = 1e-12;
        ExpectNear("standard temperature", r.standardTemperature, e.standardTemperature, kExact);
        ExpectNear("oat", r.oat, e.oat, kExact);
        ExpectNear("deviation", r.deviation, c.deviation, kExact);
        ExpectNear("ps", r.ps, e.ps, kExact);
        ExpectNear("rho", r.rho, e.rho, kExact);
        ExpectNear("sonic speed", r.sonicSpeed, e.sonicSpeed, kExact);
        // Within 0.01 m of the exact inverse, with room to spare.
        EXPECT_NEAR(r.densityAltitude, e.densityAltitude, 1e-6) << "density altitude";
        ExpectNear("delta", r.delta, e.ps / 101325.0, kExact);
        ExpectNear("theta", r.theta, e.oat / 288.15, kExact);
        ExpectNear("sigma", r.sigma, e.rho / 1.225, kExact);
        ExpectNear("tas", r.tas, e.tas, kExact);
        ExpectNear("cas", r.cas, e.cas, kExact);
        ExpectNear("eas", r.eas, e.eas, kExact);
        ExpectNear("mach", r.mach, e.mach, kExact);
        ExpectNear("qc", r.qc, e.qc, kExact);
        ExpectNear("q", r.q, e.q, kExact);
        ExpectNear("tat", r.tat, e.tat, kExact);
    }
}

TEST(NonStandardDay, TheOutsideAirTemperatureGivesTheSameDayAsItsDeviation)
{
    for (const DayCase& c : kCases) {
        const DayResults byDeviation = day::ComputeDay(day::DryDayEntries(c.pressureAltitude, c.deviation,
                                                                          day::TemperatureGiven::Deviation, c.kind,
                                                                          c.speed))
                                           .results;
        const day::DayOutcome byOat = day::ComputeDay(
            day::DryDayEntries(c.pressureAltitude, c.expected.oat, day::TemperatureGiven::OutsideAir, c.kind, c.speed));
        ASSERT_EQ(byOat.fault, DayFault::None);
        EXPECT_NEAR(byOat.results.deviation, c.deviation, 1e-9);
        EXPECT_NEAR(byOat.results.tas, byDeviation.tas, 1e-9);
        EXPECT_NEAR(byOat.results.densityAltitude, byDeviation.densityAltitude, 1e-6);
    }
}

// Every standard-day density has its own altitude as its density altitude
// (to the closed forms' rounding), across the tropopause and beyond the
// calculator's range; the densities of the model's 0.52 Pa pressure step at
// the tropopause, which no altitude has, give 11000 m.
TEST(NonStandardDay, DensityAltitudeInvertsTheStandardDensity)
{
    const CAtmosphere model(0);
    for (double h = -5000; h <= 40000; h += 125) {
        const double rho = model.GasDensity(model.TemperatureAt(h), model.PressureAt(h));
        EXPECT_NEAR(day::DensityAltitude(rho), h, 1e-6) << h;
    }
    const double below = model.GasDensity(216.65, model.PressureAt(10999.999999));
    const double at = model.GasDensity(216.65, 22631.7);
    EXPECT_DOUBLE_EQ(day::DensityAltitude((below + at) / 2), 11000.0);
    EXPECT_NEAR(day::DensityAltitude(below), 11000.0, 1e-5);
    EXPECT_TRUE(std::isnan(day::DensityAltitude(0)));
    EXPECT_TRUE(std::isnan(day::DensityAltitude(-1)));
}

std::string Shown(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// At deviation 0 the day is the calculator's standard day: for its master
// values (pressure altitude and true airspeed) every shared result prints
// the digits of the calculator's output, the calibrated airspeed too where
// both work it out by the same relation. The calculator's differs where it
// inverts the Rayleigh formula by its iteration (within 5 Pa, supersonic
// flight: up to 0.006 m/s) and where, in subsonic flight below about 0 m,
// it takes the isentropic relation for an impact pressure above that of
// a0 (up to 0.034 m/s near Mach 1 at -1000 m); the README and the accuracy
// page give these figures.
TEST(NonStandardDay, AtDeviationZeroShowsTheDigitsOfTheStandardDay)
{
    CAtmosphere calculator(0);
    // The impact pressure of a0 by the isentropic relation at sea level, Pa.
    const double subsonicTop = calculator.SubsonicImpactPressure(340.29, 101325.0, 1.225);
    int compared = 0;
    int sameRelation = 0;
    double iterated = 0;  // largest difference of calibrated airspeed, m/s
    double seam = 0;
    for (double h = -1000; h <= 15000; h += 250) {
        for (double v = 0; v <= 700; v += 2.5) {
            const AtmosphereData shown = *calculator.Compute(h, v);
            const day::DayOutcome outcome = day::ComputeDay(
                day::DryDayEntries(h, 0, day::TemperatureGiven::Deviation, AirspeedKind::Tas, v));
            ASSERT_EQ(outcome.fault, DayFault::None) << h << ' ' << v;
            const DayResults& r = outcome.results;
            const std::pair<double, double> pairs[] = {{r.ps, shown.ps},
                                                       {r.oat, shown.oat},
                                                       {r.sonicSpeed, shown.sonicSpeed},
                                                       {r.tas, shown.vtas},
                                                       {r.eas, shown.veqv},
                                                       {r.mach, shown.mach},
                                                       {r.qc, shown.qc},
                                                       {r.q, shown.q},
                                                       {r.tat, shown.tat},
                                                       {r.standardTemperature, shown.oat}};
            for (const auto& [mine, theirs] : pairs) {
                EXPECT_EQ(Shown("%10.3f ", mine), Shown("%10.3f ", theirs)) << h << " m, " << v << " m/s";
                ++compared;
            }
            EXPECT_EQ(Shown("%10.6f ", r.rho), Shown("%10.6f ", shown.rho)) << h << " m";
            const double difference = std::fabs(r.cas - shown.vcas);
            if (shown.mach > 1 && shown.qc > subsonicTop) {
                iterated = std::fmax(iterated, difference);
            } else if (shown.qc > subsonicTop) {
                seam = std::fmax(seam, difference);
            } else {
                EXPECT_EQ(Shown("%10.3f ", r.cas), Shown("%10.3f ", shown.vcas)) << h << " m, " << v << " m/s";
                ++sameRelation;
            }
        }
    }
    EXPECT_GT(compared, 10000);
    EXPECT_GT(sameRelation, 10000);
    EXPECT_GT(iterated, 0.001);
    EXPECT_LE(iterated, 0.006);
    EXPECT_GT(seam, 0.02);
    EXPECT_LE(seam, 0.034);
}

// A calibrated airspeed read from the calculator's output goes through the
// pitot relations once more, so it gives back the calculator's true airspeed
// only to their rounding (the division guards of 1e-10) where the flow and
// the sea-level relation are subsonic; in supersonic flight to the error of
// the calculator's calibrated airspeed, whose iteration stops within 5 Pa
// (up to 0.014 m/s of true airspeed at 14100 m, 690 m/s); and where the
// calculator takes the isentropic relation for a calibrated airspeed above
// a0 in subsonic flight, to the 0.032 m/s that differ at -1000 m near Mach 1.
TEST(NonStandardDay, AtDeviationZeroTheCalculatorsCasGivesItsTrueAirspeedBack)
{
    CAtmosphere calculator(0);
    for (double h = -1000; h <= 15000; h += 100) {
        for (double v = 0; v <= 700; v += 2) {
            const AtmosphereData shown = *calculator.Compute(h, v);
            const day::DayOutcome outcome = day::ComputeDay(
                day::DryDayEntries(h, 0, day::TemperatureGiven::Deviation, AirspeedKind::Cas, shown.vcas));
            ASSERT_EQ(outcome.fault, DayFault::None) << h << ' ' << v;
            const double tolerance = shown.mach > 1 ? 0.015 : shown.vcas < 340.29 ? 1e-6 : 0.033;
            EXPECT_NEAR(outcome.results.tas, v, tolerance) << h << " m, " << v << " m/s";
        }
    }
}

// A dry day given by pressure altitude (m), deviation or outside air
// temperature (K) and one airspeed.
struct DryDay {
    double pressureAltitude;
    double temperature;
    bool isDeviation;
    AirspeedKind kind;
    double speed;

    DayEntries Entries() const
    {
        return day::DryDayEntries(pressureAltitude, temperature,
                                  isDeviation ? day::TemperatureGiven::Deviation : day::TemperatureGiven::OutsideAir,
                                  kind, speed);
    }
};

struct Refusal {
    DryDay day;
    DayFault fault;
};

TEST(NonStandardDay, RefusesEntriesOutsideTheirRanges)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double standardAt9000 = day::ComputeDay(day::DryDayEntries(9000, 0, day::TemperatureGiven::Deviation,
                                                                     AirspeedKind::Tas, 0))
                                      .results.oat;  // K
    const Refusal refusals[] = {
        // clang-format off
        {{-1000.001, 0, true, AirspeedKind::Tas, 100}, DayFault::PressureAltitude},
        {{15000.001, 0, true, AirspeedKind::Tas, 100}, DayFault::PressureAltitude},
        {{nan, 0, true, AirspeedKind::Tas, 100}, DayFault::PressureAltitude},
        {{0, 100.001, true, AirspeedKind::Tas, 100}, DayFault::Deviation},
        {{0, -100.001, true, AirspeedKind::Tas, 100}, DayFault::Deviation},
        {{0, nan, true, AirspeedKind::Tas, 100}, DayFault::Deviation},
        {{0, 0, false, AirspeedKind::Tas, 100}, DayFault::Temperature},
        {{0, -5, false, AirspeedKind::Tas, 100}, DayFault::Temperature},
        {{0, nan, false, AirspeedKind::Tas, 100}, DayFault::Temperature},
        {{0, 400, false, AirspeedKind::Tas, 100}, DayFault::Deviation},     // 111.85 K above standard
        {{11000, 100, false, AirspeedKind::Tas, 100}, DayFault::Deviation}, // 116.65 K below standard
        {{0, 0, true, AirspeedKind::Tas, 700.001}, DayFault::Airspeed},
        {{0, 0, true, AirspeedKind::Tas, -0.001}, DayFault::Airspeed},
        {{0, 0, true, AirspeedKind::Cas, -100}, DayFault::Airspeed},
        {{0, 0, true, AirspeedKind::Eas, -1}, DayFault::Airspeed},
        {{0, 0, true, AirspeedKind::Mach, 2.1}, DayFault::Airspeed},         // 714.6 m/s
        {{15000, 30, true, AirspeedKind::Cas, 400}, DayFault::Airspeed},     // 799 m/s true
        {{15000, 30, true, AirspeedKind::Eas, 300}, DayFault::Airspeed},     // 805 m/s true
        {{0, 0, true, AirspeedKind::Tas, nan}, DayFault::Airspeed},
        {{0, 0.001, false, AirspeedKind::Tas, 100}, DayFault::Deviation},   // 288.149 K below standard
        // Just beyond the bounds where the sum with the standard temperature
        // (229.65 K at 9000 m) isn't exact.
        {{9000, std::nextafter(100.0, 200.0), true, AirspeedKind::Tas, 100}, DayFault::Deviation},
        {{9000, std::nextafter(-100.0, -200.0), true, AirspeedKind::Tas, 100}, DayFault::Deviation},
        {{9000, std::nextafter(standardAt9000 + 100, 400.0), false, AirspeedKind::Tas, 100}, DayFault::Deviation},
        {{9000, std::nextafter(standardAt9000 - 100, 0.0), false, AirspeedKind::Tas, 100}, DayFault::Deviation},
        // Airspeeds whose impact pressure or true airspeed is not a finite
        // number: the Rayleigh formula of a calibrated airspeed of 1e70 m/s
        // is infinity times zero.
        {{3000, 0, true, AirspeedKind::Cas, 1e70}, DayFault::Airspeed},
        {{0, 0, true, AirspeedKind::Cas, 1e300 * 0.5144456333854638}, DayFault::Airspeed},
        {{0, 0, true, AirspeedKind::Cas, inf}, DayFault::Airspeed},
        {{0, 0, true, AirspeedKind::Cas, 1e40}, DayFault::Airspeed},  // a number, but beyond Rayleigh's doubles
        {{0, 0, true, AirspeedKind::Cas, nan}, DayFault::Airspeed},
        {{0, 0, true, AirspeedKind::Eas, inf}, DayFault::Airspeed},
        {{0, 0, true, AirspeedKind::Mach, inf}, DayFault::Airspeed},
        {{0, 0, true, AirspeedKind::Tas, inf}, DayFault::Airspeed},
        {{0, inf, true, AirspeedKind::Tas, 100}, DayFault::Deviation},
        {{0, inf, false, AirspeedKind::Tas, 100}, DayFault::Deviation},
        {{inf, 0, true, AirspeedKind::Tas, 100}, DayFault::PressureAltitude},
        // clang-format on
    };
    for (const Refusal& refusal : refusals) {
        const DayEntries e = refusal.day.Entries();
        EXPECT_EQ(day::ComputeDay(e).fault, refusal.fault)
            << e.altitude << " m, " << e.temperature << " K, " << e.speed;
        EXPECT_FALSE(day::FaultMessage(refusal.fault).empty());
    }
}

// The bounds themselves are days, at every pressure altitude: a deviation of
// +-100 K as entered, although the sum with the standard temperature, less
// that temperature, is not +-100 K again at most of them (229.65 K at
// 9000 m: 100.00000000000003); an outside air temperature of that sum too.
TEST(NonStandardDay, AcceptsTheBoundsAsEntered)
{
    int inexact = 0;
    for (double h = -1000; h <= 15000; h += 250) {
        for (const double deviation : {-100.0, 100.0}) {
            SCOPED_TRACE(testing::Message() << h << " m, " << deviation << " K");
            const day::DayOutcome byDeviation = day::ComputeDay(
                day::DryDayEntries(h, deviation, day::TemperatureGiven::Deviation, AirspeedKind::Tas, 700));
            ASSERT_EQ(byDeviation.fault, DayFault::None);
            EXPECT_EQ(byDeviation.results.deviation, deviation);
            const double standard = byDeviation.results.standardTemperature;
            const double oat = standard + deviation;
            if (oat - standard != deviation) ++inexact;
            const day::DayOutcome byOat = day::ComputeDay(
                day::DryDayEntries(h, oat, day::TemperatureGiven::OutsideAir, AirspeedKind::Tas, 0));
            ASSERT_EQ(byOat.fault, DayFault::None);
            EXPECT_EQ(byOat.results.oat, byDeviation.results.oat);
        }
    }
    EXPECT_GT(inexact, 10);  // the cases that tell the checks apart
    for (const DryDay& d :
         {DryDay{-1000, -100, true, AirspeedKind::Tas, 0}, DryDay{15000, 100, true, AirspeedKind::Tas, 700},
          DryDay{0, 0, true, AirspeedKind::Cas, 0}, DryDay{0, 0, true, AirspeedKind::Mach, 0}}) {
        EXPECT_EQ(day::ComputeDay(d.Entries()).fault, DayFault::None) << d.pressureAltitude;
    }
}

// The day's supersonic inversion gives the Mach number of an impact pressure
// to its last bits: the formula's impact pressure crosses the given one
// between the result and a double beside it, and a Rayleigh impact pressure
// gives its own Mach number back within the few units in the last place that
// the formula's two powers round away. An inversion that stopped at a
// tolerance would be many thousand units in the last place off.
TEST(NonStandardDay, RayleighMachInvertsToTheLastBits)
{
    const CAtmosphere model(0);
    for (const double p : {113929.02, 101325.0, 22631.7, 12044.41, 1.0}) {
        for (double m = 1.0; m <= 8.0; m += 0.0137) {
            SCOPED_TRACE(testing::Message() << p << " Pa, Mach " << m);
            const double qc = model.RayleighImpactPressure(m, p);
            const double found = day::RayleighMach(qc, p);
            const bool atOrAbove = model.RayleighImpactPressure(found, p) >= qc;
            const double beside = std::nextafter(found, atOrAbove ? 0.0 : 9.0);
            EXPECT_NE(model.RayleighImpactPressure(beside, p) >= qc, atOrAbove) << beside;
            EXPECT_NEAR(found, m, 8 * (std::nextafter(m, 9.0) - m));
        }
    }
    // At and below the sonic impact pressure: Mach 1; the next double above it: just above.
    const double sonic = model.RayleighImpactPressure(1.0, 101325.0);
    EXPECT_EQ(day::RayleighMach(sonic, 101325.0), 1.0);
    EXPECT_EQ(day::RayleighMach(0.0, 101325.0), 1.0);
    EXPECT_GT(day::RayleighMach(sonic * (1 + 1e-12), 101325.0), 1.0);
    // Beyond the formula's doubles, or inputs that are not numbers: NaN.
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [qc, p] : {std::pair{1e300, 101325.0}, std::pair{inf, 101325.0}, std::pair{nan, 101325.0},
                                std::pair{1e5, 0.0}, std::pair{1e5, -1.0}, std::pair{1e5, inf}, std::pair{1e5, nan}}) {
        EXPECT_TRUE(std::isnan(day::RayleighMach(qc, p))) << qc << " Pa at " << p << " Pa";
    }
}

// The days from what a pilot reads.

// The calculator's units of the entries: the foot (m), the knot (m/s), the
// inch of mercury and the millibar (Pa), degrees Celsius as its temperature
// unit converts them to kelvin.
constexpr double kFoot = 0.3048000000012192;
constexpr double kKnot = 0.5144456333854638;
constexpr double kInchOfMercury = 3386.535810922933;
constexpr double kMillibar = 100.0;
double Kelvin(double celsius) { return celsius + 273.15; }

// No dew point: dry air, or a relative humidity of 0.
constexpr double kNoDewPoint = std::numeric_limits<double>::quiet_NaN();

struct PilotExpected {
    double pressureAltitude, oat, indicatedTemperature, ps, vapourPressure, dewPoint, relativeHumidity, rho,
        densityAltitude, tas, cas, eas, mach, qc, q, tat;
};

struct PilotCase {
    const char* name;
    DayEntries entries;
    PilotExpected expected;
};

// The altimeter at settings across its range and at both limits, a reading
// above the tropopause; indicated temperatures for every kind of airspeed
// at recovery factors between 0 and 1, a supersonic one, and an equivalent
// airspeed with a dew point and with relative humidities (the static
// temperature by halving; at 15000 m, 100 % and Ti 90 C the air at the
// indicated temperature itself would have a negative humid pressure);
// dew points and relative humidities at the saturation formula's limits and
// at 100 %; and the question "field 5000 ft, QNH 29.80 In Hg, 30 C, dew
// point 18 C, VCAS 120 kt: what is the density altitude?", with the same
// field dry beside it.
const PilotCase kPilotCases[] = {
    // clang-format off
    {"field 1000 ft at QNH 1008 hPa", {AltitudeGiven::AltimeterReading, 304.8000000012192, 100800.0, TemperatureGiven::Deviation, 0.0, 1.0, HumidityGiven::Dry, 0.0, AirspeedKind::Cas, 0.0}, {348.59431899305003, 285.88413692654517, 285.88413692654517, 97206.784522126034, 0.0, kNoDewPoint, 0.0, 1.184537920355803, 348.59431899305003, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 285.88413692654517}},
    {"field 5000 ft, QNH 29.80 In Hg, 30 C, dew point 18 C, VCAS 120 kt", {AltitudeGiven::AltimeterReading, 1524.000000006096, 100918.7671655034, TemperatureGiven::OutsideAir, 303.15, 1.0, HumidityGiven::DewPoint, 291.15, AirspeedKind::Cas, 61.733476006255656}, {1557.8708920823875, 303.15, 305.55407434838212, 83957.327748176287, 2059.1286944306158, 291.15, 48.636347936853567, 0.9558686925065802, 2510.2885528456328, 69.50271068038717, 61.733476006255656, 61.394973639783265, 0.19912700565311242, 2353.519541120231, 2308.7224577906802, 305.55407434838212}},
    {"the same field dry", {AltitudeGiven::AltimeterReading, 1524.000000006096, 100918.7671655034, TemperatureGiven::OutsideAir, 303.15, 1.0, HumidityGiven::Dry, 0.0, AirspeedKind::Cas, 61.733476006255656}, {1557.8708920823875, 303.15, 305.55407434838212, 83957.327748176287, 0.0, kNoDewPoint, 0.0, 0.9648137481391828, 2418.6583884237404, 69.50271068038717, 61.733476006255656, 61.681572950214263, 0.19912700565311242, 2353.519541120231, 2330.3275704877199, 305.55407434838212}},
    {"setting 800 hPa", {AltitudeGiven::AltimeterReading, 0.0, 80000.0, TemperatureGiven::Deviation, 10.0, 1.0, HumidityGiven::Dry, 0.0, AirspeedKind::Tas, 100.0}, {1948.9979257147318, 285.48151348285424, 290.45824725248124, 80000.0, 0.0, kNoDewPoint, 0.0, 0.97623516037527923, 2302.6012232715086, 100.0, 89.471430053105455, 89.270748934398449, 0.29523525129112825, 4988.4704648032414, 4881.1758018763962, 290.45824725248124}},
    {"setting 1100 hPa", {AltitudeGiven::AltimeterReading, -300.0, 110000.0, TemperatureGiven::Deviation, -10.0, 1.0, HumidityGiven::Dry, 0.0, AirspeedKind::Eas, 100.0}, {-998.31799020842414, 284.63906693635476, 289.01210125046189, 113906.80506021248, 0.0, kNoDewPoint, 0.0, 1.3941118294284018, -1367.5840963653563, 93.73876732201657, 99.883821087672309, 100.0, 0.27715913113631366, 6243.5316177607941, 6125.0, 289.01210125046189}},
    {"reading 12000 m at 990 hPa, Mach 0.8", {AltitudeGiven::AltimeterReading, 12000.0, 99000.0, TemperatureGiven::Deviation, -5.0, 1.0, HumidityGiven::Dry, 0.0, AirspeedKind::Mach, 0.8}, {12195.362287702326, 211.65, 238.7412, 18743.699359954056, 0.0, kNoDewPoint, 0.0, 0.30851727427684126, 12047.28997220859, 233.31460031468241, 124.57487584818828, 117.08833095632469, 0.8, 9828.071501562674, 8397.177313259417, 238.7412}},
    {"Mach 0.6, Ti -20 C, K 0.8", {AltitudeGiven::PressureAltitude, 3000.0, 101325.0, TemperatureGiven::Indicated, 253.15, 0.8, HumidityGiven::Dry, 0.0, AirspeedKind::Mach, 0.6}, {3000.0, 239.36270801815431, 253.15, 70108.663282169518, 0.0, kNoDewPoint, 0.0, 1.0203699168181314, 1863.6651209894097, 186.08967980426008, 172.03323566803456, 169.83729619535794, 0.6, 19315.201488435837, 17667.383147106718, 256.59682299546142}},
    {"indicated, CAS 150 m/s, K 0.9", {AltitudeGiven::PressureAltitude, 5000.0, 101325.0, TemperatureGiven::Indicated, 283.15, 0.9, HumidityGiven::Dry, 0.0, AirspeedKind::Cas, 150.0}, {5000.0, 266.33867106780107, 283.15, 54020.068188821363, 0.0, kNoDewPoint, 0.0, 0.70658326693796199, 5376.7133973006516, 193.73476652696862, 150.0, 147.13676171179162, 0.59217171023703793, 14463.745924238483, 13260.151321307435, 285.01792543426736}},
    {"indicated, CAS 280 m/s supersonic, K 0.95", {AltitudeGiven::PressureAltitude, 12000.0, 101325.0, TemperatureGiven::Indicated, 263.15, 0.95, HumidityGiven::Dry, 0.0, AirspeedKind::Cas, 280.0}, {12000.0, 174.77112574205703, 263.15, 19330.108175478179, 0.0, kNoDewPoint, 0.0, 0.38530713356277643, 10549.831545666357, 432.3547410344253, 280.0, 242.4798786931164, 1.6314080102907596, 56707.200882272738, 36012.851087254923, 267.80151969778647}},
    {"indicated, TAS 230 m/s, K 0.7", {AltitudeGiven::PressureAltitude, 8000.0, 101325.0, TemperatureGiven::Indicated, 268.15, 0.7, HumidityGiven::Dry, 0.0, AirspeedKind::Tas, 230.0}, {8000.0, 249.72115485107124, 268.15, 35599.982482109411, 0.0, kNoDewPoint, 0.0, 0.49663451454785031, 8473.8913738020317, 230.0, 152.42931526834188, 146.44624512039314, 0.72603469570094607, 14959.503671238868, 13135.982909790641, 276.04807649239804}},
    {"indicated, EAS 120 m/s, K 1", {AltitudeGiven::PressureAltitude, 4000.0, 101325.0, TemperatureGiven::Indicated, 298.15, 1.0, HumidityGiven::Dry, 0.0, AirspeedKind::Eas, 120.0}, {4000.0, 286.43968833457303, 298.15, 61640.376040051839, 0.0, kNoDewPoint, 0.0, 0.7496776021376651, 4831.0457832309663, 153.39528918752909, 121.16041622868894, 120.0, 0.45211886930772174, 9279.9875712055498, 8820.0, 298.15}},
    {"indicated, EAS 120 m/s, K 0.85, dew point 5 C", {AltitudeGiven::PressureAltitude, 4000.0, 101325.0, TemperatureGiven::Indicated, 298.15, 0.85, HumidityGiven::DewPoint, 278.15, AirspeedKind::Eas, 120.0}, {4000.0, 288.08524480878923, 298.15, 61640.376040051839, 871.74274676879361, 278.15, 51.442387852556921, 0.74141044391175459, 4933.8306746427599, 154.24814173142979, 121.4916274950826, 120.0, 0.45333227492091614, 9332.402257799991, 8820.0, 299.92613326903719}},
    {"indicated, EAS 120 m/s, K 0.85, RH 80 %", {AltitudeGiven::PressureAltitude, 1000.0, 101325.0, TemperatureGiven::Indicated, 308.15, 0.85, HumidityGiven::RelativeHumidity, 80.0, AirspeedKind::Eas, 120.0}, {1000.0, 300.88812062934407, 308.15, 89874.620012047989, 2971.1815905973528, 297.11972243576326, 80.0, 1.0275734742072277, 1793.4087055417172, 131.02158472120494, 120.99036710006988, 120.0, 0.37678840847585348, 9253.1395003723507, 8820.0, 309.4315081242334}},
    {"indicated, EAS 98 m/s, K 1, RH 100 % at 15000 m", {AltitudeGiven::PressureAltitude, 15000.0, 101325.0, TemperatureGiven::Indicated, 363.15, 1.0, HumidityGiven::RelativeHumidity, 100.0, AirspeedKind::Eas, 98.0}, {15000.0, 309.68604411997732, 363.15, 12044.412058297883, 6108.3568925990616, 309.68604411997732, 100.0, 0.10951448347308449, 18615.469351361253, 327.76180336873235, 119.28767173895519, 98.0, 0.92908346249118379, 8986.6426939925615, 5882.45, 363.15}},
    {"indicated, Mach 1.4, K 0.3, RH 40 %", {AltitudeGiven::AltimeterReading, 9000.0, 101000.0, TemperatureGiven::Indicated, 273.15, 0.3, HumidityGiven::RelativeHumidity, 40.0, AirspeedKind::Mach, 1.4}, {9027.0890389974646, 244.40765926986399, 273.15, 30618.942137474573, 23.029137790574743, 235.00838558159198, 40.0, 0.43630915361941787, 9548.56332859456, 438.76121959481478, 292.3710912049323, 261.85287878715165, 1.4, 62745.421329099359, 41997.244704085225, 340.21546170365068}},
    {"indicated, K 0, TAS 200 m/s", {AltitudeGiven::PressureAltitude, 2000.0, 101325.0, TemperatureGiven::Indicated, 288.15, 0.0, HumidityGiven::DewPoint, 273.15, AirspeedKind::Tas, 200.0}, {2000.0, 288.15, 288.15, 79495.304117278539, 611.2, 273.15, 35.917614637748713, 0.95829941996778134, 2485.324303173218, 200.0, 178.67739669137809, 176.89378064703412, 0.58773004184835001, 20939.6203231578, 19165.988399355627, 308.05693507850798}},
    {"hot and humid, RH 100 %, CAS 60 m/s", {AltitudeGiven::PressureAltitude, 0.0, 101325.0, TemperatureGiven::OutsideAir, 318.15, 1.0, HumidityGiven::RelativeHumidity, 100.0, AirspeedKind::Cas, 60.0}, {0.0, 318.15, 320.12813471484761, 101325.0, 9579.7098189596824, 318.15, 100.0, 1.0698464208660602, 1388.5452330569266, 63.045737280795198, 60.0, 58.91805514866521, 0.17631812980732399, 2222.1906236784864, 2126.1940487819575, 320.12813471484761}},
    {"cold and humid, dew point -45 C", {AltitudeGiven::PressureAltitude, 0.0, 101325.0, TemperatureGiven::OutsideAir, 233.15, 1.0, HumidityGiven::DewPoint, 228.15, AirspeedKind::Tas, 50.0}, {0.0, 233.15, 234.39418344240675, 101325.0, 11.170812060082905, 228.15, 58.728215616297932, 1.5139291162605133, -2261.5534466084715, 50.0, 55.585789786065635, 55.584631488159718, 0.16334637499639786, 1905.1478460972632, 1892.4113953256416, 234.39418344240675}},
    {"RH 55 %, deviation +20 K, Mach 0.5", {AltitudeGiven::PressureAltitude, 1500.0, 101325.0, TemperatureGiven::Deviation, 20.0, 1.0, HumidityGiven::RelativeHumidity, 55.0, AirspeedKind::Mach, 0.5}, {1500.0, 298.4, 313.32, 84556.075116019074, 1764.0926550081783, 288.71152166433453, 55.0, 0.97937665998378025, 2270.8615384539529, 173.14589801667263, 156.18838372429593, 154.8171391048216, 0.5, 15745.409810034169, 14680.61226836853, 313.32}},
    {"dew point at T 60 C", {AltitudeGiven::PressureAltitude, -500.0, 101325.0, TemperatureGiven::OutsideAir, 333.15, 1.0, HumidityGiven::DewPoint, 333.15, AirspeedKind::Eas, 80.0}, {-500.0, 333.15, 336.88428173591207, 107477.47759761296, 19993.287485436939, 333.15, 100.0, 1.0448486620237806, 1626.4459647165261, 86.622624100490687, 82.935758901702783, 80.0, 0.23673835941103871, 4275.9166351886435, 3920.0, 336.88428173591207}},
    // clang-format on
};

TEST(NonStandardDay, PilotDaysMatchTheIndependentlyWorkedTable)
{
    for (const PilotCase& c : kPilotCases) {
        SCOPED_TRACE(c.name);
        const day::DayOutcome outcome = day::ComputeDay(c.entries);
        ASSERT_EQ(outcome.fault, DayFault::None);
        const DayResults& r = outcome.results;
        const PilotExpected& e = c.expected;
        // As for the dry days: the reference's roots are exact, the day's
        // closed forms and halvings end at neighbouring doubles, so what is
        // left is the rounding of doubles. A static temperature halved only
        // to a tolerance (1e-6 K, a relative 4e-9) or a dew point found by a
        // few steps of an iteration would be far outside.
        constexpr double kExact = 1e-12;
        ExpectNear("pressure altitude", r.pressureAltitude, e.pressureAltitude, kExact);
        ExpectNear("oat", r.oat, e.oat, kExact);
        ExpectNear("indicated temperature", r.indicatedTemperature, e.indicatedTemperature, kExact);
        ExpectNear("ps", r.ps, e.ps, kExact);
        ExpectNear("vapour pressure", r.vapourPressure, e.vapourPressure, kExact);
        if (std::isnan(e.dewPoint))
            EXPECT_TRUE(std::isnan(r.dewPoint)) << r.dewPoint;
        else
            ExpectNear("dew point", r.dewPoint, e.dewPoint, kExact);
        ExpectNear("relative humidity", r.relativeHumidity, e.relativeHumidity, kExact);
        ExpectNear("rho", r.rho, e.rho, kExact);
        EXPECT_NEAR(r.densityAltitude, e.densityAltitude, 1e-6) << "density altitude";
        ExpectNear("tas", r.tas, e.tas, kExact);
        ExpectNear("cas", r.cas, e.cas, kExact);
        ExpectNear("eas", r.eas, e.eas, kExact);
        ExpectNear("mach", r.mach, e.mach, kExact);
        ExpectNear("qc", r.qc, e.qc, kExact);
        ExpectNear("q", r.q, e.q, kExact);
        ExpectNear("tat", r.tat, e.tat, kExact);
        ExpectNear("sigma", r.sigma, e.rho / 1.225, kExact);
        ExpectNear("delta", r.delta, e.ps / 101325.0, kExact);
    }
}

DayResults DayOf(const DayEntries& entries)
{
    const day::DayOutcome outcome = day::ComputeDay(entries);
    EXPECT_EQ(outcome.fault, DayFault::None);
    return outcome.results;
}

// The figures the issue gives, as the window shows them.
TEST(NonStandardDay, PilotDaysShowTheFiguresAsked)
{
    DayEntries field;
    field.altitudeGiven = AltitudeGiven::AltimeterReading;
    field.altitude = 1000 * kFoot;
    field.altimeterSetting = 1008 * kMillibar;
    EXPECT_EQ(Shown("%.2f", DayOf(field).pressureAltitude / kFoot), "1143.68");

    DayEntries probe;
    probe.altitude = 3000;
    probe.temperatureGiven = TemperatureGiven::Indicated;
    probe.temperature = Kelvin(-20);
    probe.recoveryFactor = 0.8;
    probe.speedKind = AirspeedKind::Mach;
    probe.speed = 0.6;
    EXPECT_EQ(Shown("%.3f", DayOf(probe).oat - 273.15), "-33.787");

    DayEntries question;
    question.altitudeGiven = AltitudeGiven::AltimeterReading;
    question.altitude = 5000 * kFoot;
    question.altimeterSetting = 29.80 * kInchOfMercury;
    question.temperatureGiven = TemperatureGiven::OutsideAir;
    question.temperature = Kelvin(30);
    question.humidityGiven = HumidityGiven::DewPoint;
    question.humidity = Kelvin(18);
    question.speed = 120 * kKnot;
    const DayResults asked = DayOf(question);
    EXPECT_EQ(Shown("%.0f", asked.densityAltitude / kFoot), "8236");
    EXPECT_EQ(Shown("%.1f", asked.pressureAltitude / kFoot), "5111.1");
}

// Every field of two days the same, bit for bit; a dew point of NaN in both.
void ExpectSameDay(const DayResults& a, const DayResults& b)
{
    for (const day::DayResultInfo& info : day::kDayResults) {
        const double x = a.*info.field;
        const double y = b.*info.field;
        if (std::isnan(x) && std::isnan(y)) continue;
        EXPECT_EQ(x, y) << info.name;
    }
}

// Dry days of every temperature way and airspeed kind on a grid.
std::vector<DayEntries> DryDays()
{
    std::vector<DayEntries> days;
    for (const double h : {-1000.0, 0.0, 1000.0, 2500.0, 5000.0, 9000.0, 11000.0, 14000.0}) {
        for (const TemperatureGiven given : {TemperatureGiven::Deviation, TemperatureGiven::OutsideAir}) {
            for (const AirspeedKind kind :
                 {AirspeedKind::Cas, AirspeedKind::Eas, AirspeedKind::Tas, AirspeedKind::Mach}) {
                const double temperature = given == TemperatureGiven::Deviation ? 12.5 : 260.0;
                const double speed = kind == AirspeedKind::Mach ? 0.75 : 160.0;
                days.push_back(day::DryDayEntries(h, temperature, given, kind, speed));
            }
        }
    }
    return days;
}

// An altimeter reading at a setting is the day of its pressure altitude,
// bit for bit; at 1013.25 hPa the pressure altitude is the reading itself.
TEST(NonStandardDay, AnAltimeterReadingIsTheDayOfItsPressureAltitude)
{
    for (const double setting : {80000.0, 95000.0, 100800.0, 101325.0, 102500.0, 110000.0}) {
        for (DayEntries byPressureAltitude : DryDays()) {
            DayEntries byReading = byPressureAltitude;
            byReading.altitudeGiven = AltitudeGiven::AltimeterReading;
            byReading.altimeterSetting = setting;
            byReading.altitude = byPressureAltitude.altitude - day::PressureAltitudeOf(setting);
            const day::DayOutcome outcome = day::ComputeDay(byReading);
            const double sum = byReading.altitude + day::PressureAltitudeOf(setting);  // m
            if (outcome.fault == DayFault::AltimeterReading) {
                // The round trip left the range at its ends by a rounding.
                EXPECT_TRUE(sum < -1000 || sum > 15000) << sum;
                continue;
            }
            const DayResults fromReading = DayOf(byReading);
            byPressureAltitude.altitude = fromReading.pressureAltitude;
            SCOPED_TRACE(testing::Message() << setting << " Pa, " << byPressureAltitude.altitude << " m");
            ExpectSameDay(fromReading, DayOf(byPressureAltitude));
        }
    }
    EXPECT_EQ(day::PressureAltitudeOf(101325.0), 0.0);
    for (const double reading : {-1000.0, -0.3, 0.0, 304.8000000012192, 1234.5678, 11000.0, 15000.0}) {
        DayEntries entries;
        entries.altitudeGiven = AltitudeGiven::AltimeterReading;
        entries.altitude = reading;
        EXPECT_EQ(DayOf(entries).pressureAltitude, reading);
    }
    // A setting below 1013.25 hPa: the pressure altitude above the reading, and the reverse.
    EXPECT_GT(day::PressureAltitudeOf(101324.0), 0.0);
    EXPECT_LT(day::PressureAltitudeOf(101326.0), 0.0);
    EXPECT_TRUE(std::isnan(day::PressureAltitudeOf(0.0)));
    EXPECT_TRUE(std::isnan(day::PressureAltitudeOf(std::numeric_limits<double>::quiet_NaN())));
}

// A relative humidity of 0 is dry air, every result bit for bit (the dew
// point NaN in both); one of 100 % is a dew point at the static temperature.
TEST(NonStandardDay, RelativeHumiditiesOfNoneAndSaturationAreDryAirAndTheDewPointAtT)
{
    for (const DayEntries& dry : DryDays()) {
        DayEntries none = dry;
        none.humidityGiven = HumidityGiven::RelativeHumidity;
        none.humidity = 0;
        SCOPED_TRACE(testing::Message() << dry.altitude << " m, kind " << static_cast<int>(dry.speedKind));
        const DayResults dryDay = DayOf(dry);
        const DayResults noVapour = DayOf(none);
        EXPECT_TRUE(std::isnan(noVapour.dewPoint));
        ExpectSameDay(noVapour, dryDay);

        DayEntries saturated = none;
        saturated.humidity = 100;
        DayEntries atDewPoint = dry;
        atDewPoint.humidityGiven = HumidityGiven::DewPoint;
        atDewPoint.humidity = dryDay.oat;
        const day::DayOutcome bySaturation = day::ComputeDay(saturated);
        if (!(dryDay.oat >= day::kLowestHumidTemperature && dryDay.oat <= day::kHighestHumidTemperature)) {
            EXPECT_EQ(bySaturation.fault, DayFault::HumidTemperature);
            continue;
        }
        ASSERT_EQ(bySaturation.fault, DayFault::None);
        DayResults byDewPoint = DayOf(atDewPoint);
        // The dew point of the saturated air comes back through the
        // formula's inverse, to its rounding.
        EXPECT_NEAR(bySaturation.results.dewPoint, byDewPoint.dewPoint, 1e-12 * byDewPoint.dewPoint);
        EXPECT_EQ(byDewPoint.relativeHumidity, 100.0);
        byDewPoint.dewPoint = bySaturation.results.dewPoint;
        ExpectSameDay(bySaturation.results, byDewPoint);
    }
    // Indicated temperatures at 0 %: the equivalent airspeed's static
    // temperature by halving is the dry closed form's.
    for (const AirspeedKind kind : {AirspeedKind::Cas, AirspeedKind::Eas, AirspeedKind::Tas, AirspeedKind::Mach}) {
        DayEntries dry;
        dry.altitude = 4000;
        dry.temperatureGiven = TemperatureGiven::Indicated;
        dry.temperature = 290;
        dry.recoveryFactor = 0.85;
        dry.speedKind = kind;
        dry.speed = kind == AirspeedKind::Mach ? 0.7 : 180;
        DayEntries none = dry;
        none.humidityGiven = HumidityGiven::RelativeHumidity;
        none.humidity = 0;
        SCOPED_TRACE(static_cast<int>(kind));
        ExpectSameDay(DayOf(none), DayOf(dry));
    }
}

// Saturated air's dew point is its temperature, never the unit in the last
// place above it that the formula's inverse rounds to at these temperatures
// (K); below saturation it lies below.
TEST(NonStandardDay, ADewPointOfAirAtMostSaturatedIsNotAboveItsTemperature)
{
    for (const double t : {331.57199999994037, 331.99399999993938, 332.0309999999393, 332.67099999993781}) {
        SCOPED_TRACE(t);
        ASSERT_GT(day::DewPointOf(day::SaturationVapourPressure(t)), t);  // the rounding itself
        DayEntries saturated;
        saturated.temperatureGiven = TemperatureGiven::OutsideAir;
        saturated.temperature = t;
        saturated.humidityGiven = HumidityGiven::RelativeHumidity;
        saturated.humidity = 100;
        EXPECT_EQ(DayOf(saturated).dewPoint, t);
        saturated.humidity = 99.999;
        EXPECT_LT(DayOf(saturated).dewPoint, t);
    }
}

// Humid air is lighter than dry air at the same pressure and temperature:
// the density altitude rises with the dew point, and with the relative
// humidity, at every temperature of the formula's range.
TEST(NonStandardDay, WaterVapourRaisesTheDensityAltitude)
{
    for (const double h : {-1000.0, 0.0, 1500.0, 5000.0, 8000.0}) {
        for (const double celsius : {-40.0, -10.0, 0.0, 15.0, 30.0, 45.0, 60.0}) {
            DayEntries entries;
            entries.altitude = h;
            entries.temperatureGiven = TemperatureGiven::OutsideAir;
            entries.temperature = Kelvin(celsius);
            entries.speedKind = AirspeedKind::Cas;
            entries.speed = 100;
            double last = DayOf(entries).densityAltitude;
            entries.humidityGiven = HumidityGiven::DewPoint;
            for (double dewPoint = -45.0; dewPoint <= celsius; dewPoint += 5) {
                entries.humidity = Kelvin(dewPoint);
                const DayResults r = DayOf(entries);
                EXPECT_GT(r.densityAltitude, last) << h << " m, " << celsius << " C, dew point " << dewPoint;
                EXPECT_LT(r.rho, r.ps / (287.05 * r.oat));
                last = r.densityAltitude;
            }
            entries.humidityGiven = HumidityGiven::RelativeHumidity;
            last = -1e9;
            for (double rh = 0; rh <= 100; rh += 12.5) {
                entries.humidity = rh;
                const DayResults r = DayOf(entries);
                EXPECT_GT(r.densityAltitude, last) << h << " m, " << celsius << " C, " << rh << " %";
                last = r.densityAltitude;
            }
        }
    }
}

// The indicated temperature: at recovery factor 0 it is the static
// temperature; at 1 the day's own total temperature gives its static
// temperature back; between, the day of the static temperature found
// reads the indicated temperature entered, for every kind of airspeed and
// humidity.
TEST(NonStandardDay, AnIndicatedTemperatureGivesItsStaticTemperature)
{
    for (const double h : {-1000.0, 0.0, 3000.0, 8000.0, 11000.0, 15000.0}) {
        for (const AirspeedKind kind : {AirspeedKind::Cas, AirspeedKind::Eas, AirspeedKind::Tas, AirspeedKind::Mach}) {
            for (const double speed : {0.0, 60.0, 150.0, 260.0}) {
                for (const HumidityGiven humidity :
                     {HumidityGiven::Dry, HumidityGiven::DewPoint, HumidityGiven::RelativeHumidity}) {
                    DayEntries outside;
                    outside.altitude = h;
                    outside.temperatureGiven = TemperatureGiven::OutsideAir;
                    outside.temperature = Kelvin(h > 9000 ? -35.0 : 10.0);
                    outside.humidityGiven = humidity;
                    outside.humidity = humidity == HumidityGiven::DewPoint ? Kelvin(-40.0) : 70.0;
                    outside.speedKind = kind;
                    outside.speed = kind == AirspeedKind::Mach ? speed / 300 : speed;
                    const DayResults day = DayOf(outside);
                    SCOPED_TRACE(testing::Message() << h << " m, kind " << static_cast<int>(kind) << ", " << speed
                                                    << ", humidity " << static_cast<int>(humidity));
                    for (const double k : {0.0, 0.35, 0.8, 0.97, 1.0}) {
                        DayEntries probe = outside;
                        probe.temperatureGiven = TemperatureGiven::Indicated;
                        probe.recoveryFactor = k;
                        probe.temperature = k == 1 ? day.tat
                                                   : outside.temperature * (1 + k * 0.2 * day.mach * day.mach);
                        const DayResults found = DayOf(probe);
                        if (k == 0) {
                            EXPECT_EQ(found.oat, probe.temperature);
                        } else {
                            // The Mach number of an entered calibrated airspeed
                            // comes from the isentropic relation of the impact
                            // pressure and p; the day's own, from its true
                            // airspeed, through the speed relation's guard of
                            // 1e-10 kg/m^3 against a division by zero: a
                            // relative 5e-10 in M^2 at 15000 m. The others
                            // agree to the rounding of doubles.
                            const double relative = kind == AirspeedKind::Cas ? 1e-9 : 1e-14;
                            EXPECT_NEAR(found.oat, outside.temperature, relative * outside.temperature) << k;
                        }
                        EXPECT_EQ(found.indicatedTemperature, probe.temperature);
                    }
                }
            }
        }
    }
}

// Without an indicated temperature the recovery factor is not read: the
// indicated temperature shown is that of recovery factor 1, the total
// temperature, whatever the factor's entry holds.
TEST(NonStandardDay, TheIndicatedTemperatureOfAnotherChoiceIsAtRecoveryFactorOne)
{
    for (const TemperatureGiven given : {TemperatureGiven::OutsideAir, TemperatureGiven::Deviation}) {
        for (const double k : {0.0, 0.8, 5.0}) {
            DayEntries e = day::DryDayEntries(3000, given == TemperatureGiven::OutsideAir ? 260.0 : 5.0, given,
                                              AirspeedKind::Mach, 0.7);
            e.recoveryFactor = k;
            const DayResults r = DayOf(e);
            EXPECT_EQ(r.indicatedTemperature, r.tat) << static_cast<int>(given) << ", K " << k;
            EXPECT_GT(r.tat, r.oat);
        }
    }
}

// A day of every new choice, within every range, to change one entry of.
DayEntries PilotDay()
{
    DayEntries e;
    e.altitudeGiven = AltitudeGiven::AltimeterReading;
    e.altitude = 1000;
    e.altimeterSetting = 100800;
    e.temperatureGiven = TemperatureGiven::Indicated;
    e.temperature = Kelvin(20);
    e.recoveryFactor = 0.9;
    e.humidityGiven = HumidityGiven::RelativeHumidity;
    e.humidity = 60;
    e.speedKind = AirspeedKind::Eas;
    e.speed = 120;
    return e;
}

// The largest altimeter reading (m) at a setting (Pa) whose pressure
// altitude is not above top (m), and the smallest whose is not below bottom:
// the sums at the bounds are roundings.
double HighestReading(double setting, double top)
{
    const double d = day::PressureAltitudeOf(setting);
    double h = top - d;
    while (h + d > top) h = std::nextafter(h, -1e9);
    while (std::nextafter(h, 1e9) + d <= top) h = std::nextafter(h, 1e9);
    return h;
}

double LowestReading(double setting, double bottom)
{
    const double d = day::PressureAltitudeOf(setting);
    double h = bottom - d;
    while (h + d < bottom) h = std::nextafter(h, 1e9);
    while (std::nextafter(h, -1e9) + d >= bottom) h = std::nextafter(h, -1e9);
    return h;
}

struct PilotRefusal {
    const char* what;
    DayEntries entries;
    DayFault fault;  // None: accepted
};

template <typename Change>
PilotRefusal Case(const char* what, Change change, DayFault fault)
{
    DayEntries e = PilotDay();
    change(e);
    return {what, e, fault};
}

// Each new entry at and just past each of its bounds (the next double where
// the bound is a rounding), not a number, and not read where its choice is
// not made; and the order in which two refused entries are found.
TEST(NonStandardDay, RefusesPilotEntriesOutsideTheirRanges)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double top = HighestReading(100800, 15000);
    const double bottom = LowestReading(100800, -1000);
    // At 1008 hPa the pressure altitudes of the highest and the lowest
    // reading are the bounds exactly (so "below" and "not above" differ
    // there); at 950 hPa the lowest's is a rounding above -1000 m.
    ASSERT_EQ(top + day::PressureAltitudeOf(100800), 15000.0);
    ASSERT_EQ(bottom + day::PressureAltitudeOf(100800), -1000.0);
    const double bottom950 = LowestReading(95000, -1000);
    ASSERT_GT(bottom950 + day::PressureAltitudeOf(95000), -1000.0);
    const PilotRefusal cases[] = {
        Case(
            "the day itself", [](DayEntries&) {}, DayFault::None),
        // The altimeter setting, 800 ... 1100 hPa.
        Case(
            "800 hPa", [](DayEntries& e) { e.altimeterSetting = 800 * kMillibar; }, DayFault::None),
        Case(
            "1100 hPa", [](DayEntries& e) { e.altimeterSetting = 1100 * kMillibar; }, DayFault::None),
        Case(
            "1100.01 hPa", [](DayEntries& e) { e.altimeterSetting = 1100.01 * kMillibar; }, DayFault::AltimeterSetting),
        Case(
            "799.99 hPa", [](DayEntries& e) { e.altimeterSetting = 799.99 * kMillibar; }, DayFault::AltimeterSetting),
        Case(
            "just above 1100 hPa", [](DayEntries& e) { e.altimeterSetting = std::nextafter(110000.0, inf); },
            DayFault::AltimeterSetting),
        Case(
            "just below 800 hPa", [](DayEntries& e) { e.altimeterSetting = std::nextafter(80000.0, 0.0); },
            DayFault::AltimeterSetting),
        Case(
            "32.48 In Hg", [](DayEntries& e) { e.altimeterSetting = 32.48 * kInchOfMercury; }, DayFault::None),
        Case(
            "23.63 In Hg", [](DayEntries& e) { e.altimeterSetting = 23.63 * kInchOfMercury; }, DayFault::None),
        Case(
            "32.49 In Hg", [](DayEntries& e) { e.altimeterSetting = 32.49 * kInchOfMercury; },
            DayFault::AltimeterSetting),
        Case(
            "23.62 In Hg", [](DayEntries& e) { e.altimeterSetting = 23.62 * kInchOfMercury; },
            DayFault::AltimeterSetting),
        Case(
            "setting nan", [](DayEntries& e) { e.altimeterSetting = nan; }, DayFault::AltimeterSetting),
        Case(
            "setting infinite", [](DayEntries& e) { e.altimeterSetting = inf; }, DayFault::AltimeterSetting),
        Case(
            "setting not read",
            [](DayEntries& e) {
                e.altitudeGiven = AltitudeGiven::PressureAltitude;
                e.altimeterSetting = nan;
            },
            DayFault::None),
        // The altimeter reading: its pressure altitude within -1000 ... 15000 m.
        Case(
            "highest reading",
            [top](DayEntries& e) {
                e.altitude = top;
                e.speed = 30;
            },
            DayFault::None),
        Case(
            "just above",
            [top](DayEntries& e) {
                e.altitude = std::nextafter(top, inf);
                e.speed = 30;
            },
            DayFault::AltimeterReading),
        Case(
            "lowest reading", [bottom](DayEntries& e) { e.altitude = bottom; }, DayFault::None),
        Case(
            "just below", [bottom](DayEntries& e) { e.altitude = std::nextafter(bottom, -inf); },
            DayFault::AltimeterReading),
        Case(
            "lowest reading at 950 hPa",
            [bottom950](DayEntries& e) {
                e.altimeterSetting = 95000;
                e.altitude = bottom950;
            },
            DayFault::None),
        Case(
            "just below at 950 hPa",
            [bottom950](DayEntries& e) {
                e.altimeterSetting = 95000;
                e.altitude = std::nextafter(bottom950, -inf);
            },
            DayFault::AltimeterReading),
        Case(
            "reading nan", [](DayEntries& e) { e.altitude = nan; }, DayFault::AltimeterReading),
        Case(
            "reading infinite", [](DayEntries& e) { e.altitude = -inf; }, DayFault::AltimeterReading),
        Case(
            "pressure altitude past 15000 m",
            [](DayEntries& e) {
                e.altitudeGiven = AltitudeGiven::PressureAltitude;
                e.altitude = std::nextafter(15000.0, inf);
            },
            DayFault::PressureAltitude),
        // The recovery factor, 0 ... 1, read with an indicated temperature only.
        Case(
            "K 0", [](DayEntries& e) { e.recoveryFactor = 0; }, DayFault::None),
        Case(
            "K 1", [](DayEntries& e) { e.recoveryFactor = 1; }, DayFault::None),
        Case(
            "K just below 0", [](DayEntries& e) { e.recoveryFactor = -std::numeric_limits<double>::denorm_min(); },
            DayFault::RecoveryFactor),
        Case(
            "K just above 1", [](DayEntries& e) { e.recoveryFactor = std::nextafter(1.0, 2.0); },
            DayFault::RecoveryFactor),
        Case(
            "K nan", [](DayEntries& e) { e.recoveryFactor = nan; }, DayFault::RecoveryFactor),
        Case(
            "K not read",
            [](DayEntries& e) {
                e.temperatureGiven = TemperatureGiven::OutsideAir;
                e.recoveryFactor = 5;
            },
            DayFault::None),
        // The relative humidity, 0 ... 100 %.
        Case(
            "RH 0", [](DayEntries& e) { e.humidity = 0; }, DayFault::None),
        Case(
            "RH 100", [](DayEntries& e) { e.humidity = 100; }, DayFault::None),
        Case(
            "RH just below 0", [](DayEntries& e) { e.humidity = -std::numeric_limits<double>::denorm_min(); },
            DayFault::RelativeHumidity),
        Case(
            "RH just above 100", [](DayEntries& e) { e.humidity = std::nextafter(100.0, 200.0); },
            DayFault::RelativeHumidity),
        Case(
            "RH nan", [](DayEntries& e) { e.humidity = nan; }, DayFault::RelativeHumidity),
        Case(
            "humidity not read",
            [](DayEntries& e) {
                e.humidityGiven = HumidityGiven::Dry;
                e.humidity = nan;
            },
            DayFault::None),
        // With a relative humidity, the static temperature within -45 ... +60 C.
        Case(
            "T 60 C",
            [](DayEntries& e) {
                e.temperatureGiven = TemperatureGiven::OutsideAir;
                e.temperature = Kelvin(60);
            },
            DayFault::None),
        Case(
            "T -45 C",
            [](DayEntries& e) {
                e.temperatureGiven = TemperatureGiven::OutsideAir;
                e.temperature = Kelvin(-45);
            },
            DayFault::None),
        Case(
            "T just above 60 C",
            [](DayEntries& e) {
                e.temperatureGiven = TemperatureGiven::OutsideAir;
                e.temperature = std::nextafter(Kelvin(60), 400.0);
            },
            DayFault::HumidTemperature),
        Case(
            "T just below -45 C",
            [](DayEntries& e) {
                e.temperatureGiven = TemperatureGiven::OutsideAir;
                e.temperature = std::nextafter(Kelvin(-45), 0.0);
            },
            DayFault::HumidTemperature),
        Case(
            "indicated, T above 60 C",
            [](DayEntries& e) {
                e.altitude = 0;
                e.temperature = Kelvin(70);
                e.speed = 30;
            },
            DayFault::HumidTemperature),
        // The dew point, -45 ... +60 C and not above the static temperature.
        Case(
            "dew point -45 C",
            [](DayEntries& e) {
                e.humidityGiven = HumidityGiven::DewPoint;
                e.humidity = Kelvin(-45);
            },
            DayFault::None),
        Case(
            "dew point just below -45 C",
            [](DayEntries& e) {
                e.humidityGiven = HumidityGiven::DewPoint;
                e.humidity = std::nextafter(Kelvin(-45), 0.0);
            },
            DayFault::DewPoint),
        Case(
            "dew point 60 C at 60 C",
            [](DayEntries& e) {
                e.temperatureGiven = TemperatureGiven::OutsideAir;
                e.temperature = Kelvin(60);
                e.humidityGiven = HumidityGiven::DewPoint;
                e.humidity = Kelvin(60);
            },
            DayFault::None),
        Case(
            "dew point just above 60 C",
            [](DayEntries& e) {
                e.temperatureGiven = TemperatureGiven::OutsideAir;
                e.temperature = Kelvin(70);
                e.humidityGiven = HumidityGiven::DewPoint;
                e.humidity = std::nextafter(Kelvin(60), 400.0);
            },
            DayFault::DewPoint),
        Case(
            "dew point at T",
            [](DayEntries& e) {
                e.temperatureGiven = TemperatureGiven::OutsideAir;
                e.temperature = Kelvin(20);
                e.humidityGiven = HumidityGiven::DewPoint;
                e.humidity = Kelvin(20);
            },
            DayFault::None),
        Case(
            "dew point just above T",
            [](DayEntries& e) {
                e.temperatureGiven = TemperatureGiven::OutsideAir;
                e.temperature = Kelvin(20);
                e.humidityGiven = HumidityGiven::DewPoint;
                e.humidity = std::nextafter(Kelvin(20), 400.0);
            },
            DayFault::DewPoint),
        Case(
            "dew point nan",
            [](DayEntries& e) {
                e.humidityGiven = HumidityGiven::DewPoint;
                e.humidity = nan;
            },
            DayFault::DewPoint),
        // The indicated temperature: above 0 K, its static temperature within
        // the standard one +-100 K.
        Case(
            "Ti 0 K", [](DayEntries& e) { e.temperature = 0; }, DayFault::IndicatedTemperature),
        Case(
            "Ti nan", [](DayEntries& e) { e.temperature = nan; }, DayFault::IndicatedTemperature),
        Case(
            "Ti infinite", [](DayEntries& e) { e.temperature = inf; }, DayFault::IndicatedTemperature),
        Case(
            "Ti too cold",
            [](DayEntries& e) {
                e.humidityGiven = HumidityGiven::Dry;
                e.temperature = 150;
            },
            DayFault::IndicatedTemperature),
        Case(
            "Ti too hot",
            [](DayEntries& e) {
                e.humidityGiven = HumidityGiven::Dry;
                e.temperature = 420;
            },
            DayFault::IndicatedTemperature),
        // With an indicated temperature, an airspeed refused whatever the
        // temperature is refused before it.
        Case(
            "EAS negative",
            [](DayEntries& e) {
                e.temperature = 0;
                e.speed = -1;
            },
            DayFault::Airspeed),
        Case(
            "TAS past 700 m/s",
            [](DayEntries& e) {
                e.temperature = 0;
                e.speedKind = AirspeedKind::Tas;
                e.speed = std::nextafter(700.0, 800.0);
            },
            DayFault::Airspeed),
        Case(
            "TAS 700 m/s",
            [](DayEntries& e) {
                e.altitudeGiven = AltitudeGiven::PressureAltitude;
                e.altitude = 15000;
                e.humidityGiven = HumidityGiven::Dry;
                e.temperature = 450;
                e.speedKind = AirspeedKind::Tas;
                e.speed = 700;
            },
            DayFault::None),
        Case(
            "CAS of no impact pressure",
            [](DayEntries& e) {
                e.speedKind = AirspeedKind::Cas;
                e.speed = 1e70;
            },
            DayFault::Airspeed),
        Case(
            "Mach whose square overflows",
            [](DayEntries& e) {
                e.speedKind = AirspeedKind::Mach;
                e.speed = 1e160;
            },
            DayFault::Airspeed),
        Case(
            "EAS whose square overflows", [](DayEntries& e) { e.speed = 1e160; }, DayFault::Airspeed),
        Case(
            "Mach 1e160 at K 0",
            [](DayEntries& e) {
                e.recoveryFactor = 0;
                e.speedKind = AirspeedKind::Mach;
                e.speed = 1e160;
            },
            DayFault::Airspeed),
        // An airspeed whose true airspeed passes 700 m/s even at the coldest
        // static temperature the temperature's checks take (here the
        // standard 281.365 K less 100 K, Mach 2.593; with a relative
        // humidity -45 C, Mach 2.312) is refused whatever the indicated
        // temperature; one below it, with an indicated temperature too cold,
        // refuses the temperature, which a warmer reading mends.
        Case(
            "Mach 2.6, no temperature takes it",
            [](DayEntries& e) {
                e.humidityGiven = HumidityGiven::Dry;
                e.speedKind = AirspeedKind::Mach;
                e.speed = 2.6;
            },
            DayFault::Airspeed),
        Case(
            "Mach 2.55, too cold an indicated temperature",
            [](DayEntries& e) {
                e.humidityGiven = HumidityGiven::Dry;
                e.speedKind = AirspeedKind::Mach;
                e.speed = 2.55;
            },
            DayFault::IndicatedTemperature),
        Case(
            "Mach 2.55 at 182 K",
            [](DayEntries& e) {
                e.humidityGiven = HumidityGiven::Dry;
                e.temperature = 395;
                e.speedKind = AirspeedKind::Mach;
                e.speed = 2.55;
            },
            DayFault::None),
        Case(
            "Mach 2.35, no humid temperature takes it",
            [](DayEntries& e) {
                e.speedKind = AirspeedKind::Mach;
                e.speed = 2.35;
            },
            DayFault::Airspeed),
        Case(
            "Mach 2.3 humid, too cold an indicated temperature",
            [](DayEntries& e) {
                e.speedKind = AirspeedKind::Mach;
                e.speed = 2.3;
            },
            DayFault::IndicatedTemperature),
        Case(
            "Mach 1e150",
            [](DayEntries& e) {
                e.speedKind = AirspeedKind::Mach;
                e.speed = 1e150;
            },
            DayFault::Airspeed),
        Case(
            "EAS 1e150", [](DayEntries& e) { e.speed = 1e150; }, DayFault::Airspeed),
        Case(
            "CAS 800 m/s, no temperature takes it",
            [](DayEntries& e) {
                e.speedKind = AirspeedKind::Cas;
                e.speed = 800;
            },
            DayFault::Airspeed),
        // The order: setting, altitude, recovery factor, humidity, airspeed
        // (with an indicated temperature), temperature, then the humidity's
        // temperature and the airspeed.
        Case(
            "setting before reading",
            [](DayEntries& e) {
                e.altimeterSetting = 0;
                e.altitude = nan;
            },
            DayFault::AltimeterSetting),
        Case(
            "reading before K",
            [](DayEntries& e) {
                e.altitude = 20000;
                e.recoveryFactor = 2;
            },
            DayFault::AltimeterReading),
        Case(
            "K before RH",
            [](DayEntries& e) {
                e.recoveryFactor = 2;
                e.humidity = 101;
            },
            DayFault::RecoveryFactor),
        Case(
            "RH before airspeed",
            [](DayEntries& e) {
                e.humidity = 101;
                e.speed = -1;
            },
            DayFault::RelativeHumidity),
        Case(
            "dew point range before airspeed",
            [](DayEntries& e) {
                e.humidityGiven = HumidityGiven::DewPoint;
                e.humidity = 400;
                e.speed = -1;
            },
            DayFault::DewPoint),
        Case(
            "temperature before its humidity",
            [](DayEntries& e) {
                e.temperatureGiven = TemperatureGiven::OutsideAir;
                e.temperature = 0;
            },
            DayFault::Temperature),
        Case(
            "deviation before the humid temperature",
            [](DayEntries& e) {
                e.temperatureGiven = TemperatureGiven::Deviation;
                e.temperature = 101;
            },
            DayFault::Deviation),
        Case(
            "dew point above T before airspeed",
            [](DayEntries& e) {
                e.temperatureGiven = TemperatureGiven::OutsideAir;
                e.temperature = Kelvin(10);
                e.humidityGiven = HumidityGiven::DewPoint;
                e.humidity = Kelvin(11);
                e.speed = 1e6;
            },
            DayFault::DewPoint),
        Case(
            "humid temperature before airspeed",
            [](DayEntries& e) {
                e.temperatureGiven = TemperatureGiven::OutsideAir;
                e.temperature = Kelvin(61);
                e.altitude = 0;
                e.speed = 1e6;
            },
            DayFault::HumidTemperature),
        Case(
            "dry airspeed after temperature",
            [](DayEntries& e) {
                e.temperatureGiven = TemperatureGiven::OutsideAir;
                e.temperature = 0;
                e.speedKind = AirspeedKind::Tas;
                e.speed = 800;
            },
            DayFault::Temperature),
    };
    for (const PilotRefusal& c : cases) {
        EXPECT_EQ(day::ComputeDay(c.entries).fault, c.fault) << c.what;
        if (c.fault != DayFault::None) {
            EXPECT_FALSE(day::FaultMessage(c.fault).empty()) << c.what;
        }
    }
}

// The new refusals' messages, byte for byte.
TEST(NonStandardDay, PilotFaultMessagesNameTheEntryAndItsRange)
{
    const std::pair<DayFault, const char*> messages[] = {
        {DayFault::AltimeterSetting,
         "The altimeter setting must be a number within 800 ... 1100 hPa (23.63 ... 32.48 In Hg)."},
        {DayFault::AltimeterReading,
         "The altimeter reading must be a number that gives, with the altimeter setting, a pressure altitude within "
         "-1000 ... 15000 m."},
        {DayFault::RecoveryFactor, "The recovery factor must be a number within 0 ... 1."},
        {DayFault::RelativeHumidity, "The relative humidity must be a number within 0 ... 100 %."},
        {DayFault::DewPoint,
         "The dew point must be a number within -45 ... +60 C, not above the outside air temperature."},
        {DayFault::IndicatedTemperature,
         "The indicated temperature must be a number above 0 K that gives an outside air temperature within 100 K "
         "(180 F) of the standard temperature at the pressure altitude."},
        {DayFault::HumidTemperature,
         "With a relative humidity, the outside air temperature must be within -45 ... +60 C."},
    };
    for (const auto& [fault, text] : messages) EXPECT_EQ(day::FaultMessage(fault), text);
}

// A refusal's range in the refused entry's unit: each bound of a range
// included to the nearest two decimals the entry takes (-1000 m is
// -3280.839895 ft, 15000 m 49212.598425 ft, 700 m/s 1360.688 knots: one
// hundredth inside the nearest; 15000 m is 16404.149999999998 yd by the
// list's factor, and 16404.15 yd is taken at 0.9144 m a yard), a bound
// excluded to the nearest. A message already in the
// entry's unit stays as it is.
TEST(NonStandardDay, FaultMessagesGiveTheRangeInTheEntrysUnit)
{
    // As the unit lists convert: to the unit by one factor, back by another.
    const auto scaled = [](const char* name, double perDayUnit, double dayUnits) {
        return day::EntryUnit{name, [perDayUnit](double value) { return value * perDayUnit; },
                              [dayUnits](double value) { return value * dayUnits; }};
    };
    const day::EntryUnit feet = scaled("Feet", 3.280839895, 0.3048000000012192);
    const day::EntryUnit fahrenheit{"F", [](double kelvin) { return (kelvin - 273.15) * 1.8 + 32.0; },
                                    [](double f) { return (f - 32.0) / 1.8 + 273.15; }};
    const day::EntryUnit kelvin = scaled("K", 1.0, 1.0);
    struct Case {
        DayFault fault;
        day::EntryUnit unit;
        const char* message;
    };
    const Case cases[] = {
        {DayFault::PressureAltitude, feet, "The pressure altitude must be a number within -3280.83 ... 49212.59 Feet."},
        {DayFault::AltimeterReading, feet,
         "The altimeter reading must be a number that gives, with the altimeter setting, a pressure altitude within "
         "-3280.83 ... 49212.59 Feet."},
        {DayFault::PressureAltitude, scaled("Yards", 1.09361, 0.9144),
         "The pressure altitude must be a number within -1093.61 ... 16404.15 Yards."},
        {DayFault::PressureAltitude, scaled("Meters", 1.0, 1.0),
         "The pressure altitude must be a number within -1000 ... 15000 m."},
        {DayFault::AltimeterSetting, scaled("Pa", 1.0, 1.0),
         "The altimeter setting must be a number within 80000.00 ... 110000.00 Pa."},
        {DayFault::AltimeterSetting, scaled("psi", 0.0001450399562340815, 6894.651832258482),
         "The altimeter setting must be a number within 11.61 ... 15.95 psi."},
        {DayFault::AltimeterSetting, scaled("In Hg", 0.000295287, 3386.535810922933),
         "The altimeter setting must be a number within 800 ... 1100 hPa (23.63 ... 32.48 In Hg)."},
        {DayFault::AltimeterSetting, scaled("mBAR", 0.01, 100.0),
         "The altimeter setting must be a number within 800 ... 1100 hPa (23.63 ... 32.48 In Hg)."},
        {DayFault::DewPoint, fahrenheit,
         "The dew point must be a number within -49.00 ... +140.00 F, not above the outside air temperature."},
        {DayFault::DewPoint, kelvin,
         "The dew point must be a number within 228.15 ... 333.15 K, not above the outside air temperature."},
        {DayFault::HumidTemperature, fahrenheit,
         "With a relative humidity, the outside air temperature must be within -49.00 ... +140.00 F."},
        {DayFault::Temperature, fahrenheit, "The outside air temperature must be a number above -459.67 F."},
        {DayFault::Temperature, kelvin, "The outside air temperature must be a number above 0 K (-273.15 C)."},
        {DayFault::IndicatedTemperature, fahrenheit,
         "The indicated temperature must be a number above -459.67 F that gives an outside air temperature within "
         "100 K (180 F) of the standard temperature at the pressure altitude."},
        {DayFault::Deviation, fahrenheit,
         "The temperature must be a number within 100 K (180 F) of the standard temperature at the pressure "
         "altitude."},
        {DayFault::Airspeed, scaled("Knots", 1.94384, 0.5144456333854638),
         "The airspeed must be a number of 0 or more that gives a true airspeed within 0.00 ... 1360.68 Knots."},
        {DayFault::Airspeed, scaled("M/s", 1.0, 1.0),
         "The airspeed must be a number of 0 or more that gives a true airspeed within 0 ... 700 m/s."},
        {DayFault::RecoveryFactor, feet, "The recovery factor must be a number within 0 ... 1."},
        {DayFault::None, feet, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(day::FaultMessage(c.fault, c.unit), c.message) << c.unit.name;
}

// Published values beside the formulas. The saturation vapour pressure over
// water of the CRC Handbook of Chemistry and Physics (73rd edition,
// 1992-93, "Vapor pressure of water"), kPa: the WMO formula is an
// approximation of it, within a few tenths of a percent over its range.
// The station pressure of an altimeter setting and a field elevation by the
// Smithsonian Meteorological Tables (1951, p. 269), as the U.S. weather
// services and MetPy's altimeter_to_station_pressure use it:
// p = (A^n - p0^n a H / T0)^(1/n) + 0.3 hPa, n = 0.190284, a = 0.0065 K/m,
// T0 = 288 K, p0 = 1013.25 hPa, H in m; its 0.3 hPa is an allowance of the
// observing practice, the rest the standard troposphere with T0 rounded.
TEST(NonStandardDay, AgreesWithPublishedValues)
{
    const std::pair<double, double> crc[] = {{0, 0.61129}, {10, 1.2281}, {20, 2.3388}, {30, 4.2455},
                                             {40, 7.3814}, {50, 12.344}, {60, 19.932}};
    for (const auto& [celsius, kilopascals] : crc) {
        const double e = day::SaturationVapourPressure(Kelvin(celsius));
        EXPECT_NEAR(e / (1000 * kilopascals), 1.0, 0.0035) << celsius << " C";
        EXPECT_NEAR(day::DewPointOf(1000 * kilopascals), Kelvin(celsius), 0.08) << celsius << " C";
    }
    EXPECT_NEAR(day::SaturationVapourPressure(273.15), 611.2, 1e-9);  // the formula's own 6.112 hPa at 0 C
    for (const auto& [settingHpa, elevation] :
         {std::pair{1008.0, 304.8}, std::pair{1030.0, 0.0}, std::pair{29.80 * kInchOfMercury / 100, 1524.0},
          std::pair{960.0, 2500.0}}) {
        DayEntries field;
        field.altitudeGiven = AltitudeGiven::AltimeterReading;
        field.altitude = elevation;
        field.altimeterSetting = settingHpa * kMillibar;
        const double n = 0.190284;
        const double published = std::pow(std::pow(settingHpa, n) - std::pow(1013.25, n) * 0.0065 * elevation / 288.0,
                                          1 / n) +
                                 0.3;
        EXPECT_NEAR(DayOf(field).ps / kMillibar, published - 0.3, 0.1) << settingHpa << " hPa, " << elevation << " m";
    }
}

// A vapour pressure has a dew point however small it is: the formula's
// inverse tends to its pole at -243.12 C (30.03 K) as the vapour pressure
// falls to 0, and stays finite and ordered down to the subnormal ones that a
// relative humidity of 1e-320 % gives (whose quotient by 6.112 hPa rounds
// to 0).
TEST(NonStandardDay, EveryVapourPressureHasADewPoint)
{
    double last = 0;
    for (const double e :
         {std::numeric_limits<double>::denorm_min(), 1e-321, 1e-310, 1e-300, 1e-100, 1e-10, 1.0, 611.2, 19993.0}) {
        const double dewPoint = day::DewPointOf(e);
        EXPECT_TRUE(std::isfinite(dewPoint)) << e;
        EXPECT_GT(dewPoint, 273.15 - 243.12) << e;
        EXPECT_GT(dewPoint, last) << e;
        last = dewPoint;
    }
    EXPECT_NEAR(day::DewPointOf(611.2), 273.15, 1e-12);
    DayEntries faint;
    faint.temperatureGiven = TemperatureGiven::OutsideAir;
    faint.temperature = 250;
    faint.humidityGiven = HumidityGiven::RelativeHumidity;
    faint.humidity = 1e-320;
    const DayResults r = DayOf(faint);
    EXPECT_GT(r.vapourPressure, 0.0);
    EXPECT_TRUE(std::isfinite(r.dewPoint));
}

}  // namespace

TEST(NonStandardDay, OneKeptModelGivesEveryDayOfAFreshModelBitForBit)
{
    // Days of every choice drawn over and past the entries' ranges (refused
    // ones among them, supersonic airspeeds through the Rayleigh iteration),
    // one after the other on one kept model, each beside the same day on a
    // model of its own.
    std::mt19937_64 random(27);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    day::DayModel kept;
    int refused = 0;
    for (int i = 0; i < 4000; ++i) {
        day::DayEntries e;
        e.altitudeGiven = static_cast<day::AltitudeGiven>(pick(2));
        e.altitude = uniform(-2000.0, 16000.0);
        e.altimeterSetting = uniform(90000.0, 110000.0);
        e.temperatureGiven = static_cast<day::TemperatureGiven>(pick(3));
        e.temperature = e.temperatureGiven == day::TemperatureGiven::Deviation ? uniform(-110.0, 110.0)
                                                                               : uniform(150.0, 420.0);
        e.recoveryFactor = uniform(0.5, 1.05);
        e.humidityGiven = static_cast<day::HumidityGiven>(pick(3));
        e.humidity = e.humidityGiven == day::HumidityGiven::DewPoint ? uniform(200.0, 320.0) : uniform(-5.0, 105.0);
        e.speedKind = static_cast<day::AirspeedKind>(pick(4));
        e.speed = e.speedKind == day::AirspeedKind::Mach ? uniform(0.0, 2.5) : uniform(0.0, 750.0);
        const day::DayOutcome fresh = day::ComputeDay(e);
        const day::DayOutcome onKept = day::ComputeDay(kept, e);
        ASSERT_EQ(onKept.fault, fresh.fault) << i;
        ASSERT_EQ(std::memcmp(&onKept.results, &fresh.results, sizeof fresh.results), 0) << i;
        if (fresh.fault != day::DayFault::None) ++refused;
    }
    // Both kinds of day were met.
    EXPECT_GT(refused, 400);
    EXPECT_LT(refused, 3600);
}

namespace {

// A 64-bit FNV-1a digest of the bytes of what it is given.
class Digest {
public:
    template <typename T>
    void Add(const T& value)
    {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (const unsigned char byte : bytes) hash_ = (hash_ ^ byte) * 0x100000001b3ULL;
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// Numbers drawn the same on every platform (splitmix64, its top 53 bits as
// a fraction).
class Draw {
public:
    explicit Draw(std::uint64_t seed) : state_(seed) {}
    double Uniform(double low, double high)
    {
        state_ += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return low + (high - low) * (static_cast<double>(z >> 11) * 0x1.0p-53);
    }

private:
    std::uint64_t state_;
};

// The days of one combination of the ways of giving altitude, temperature,
// humidity and airspeed, drawn over and past the entries' ranges.
std::vector<DayEntries> DrawnDays(AltitudeGiven altitude, TemperatureGiven temperature, HumidityGiven humidity,
                                  AirspeedKind kind, int count)
{
    Draw draw(static_cast<std::uint64_t>(static_cast<int>(altitude) * 1000 + static_cast<int>(temperature) * 100 +
                                         static_cast<int>(humidity) * 10 + static_cast<int>(kind)));
    std::vector<DayEntries> days;
    for (int i = 0; i < count; ++i) {
        DayEntries e;
        e.altitudeGiven = altitude;
        e.altitude = draw.Uniform(-2000.0, 16500.0);
        e.altimeterSetting = draw.Uniform(78000.0, 112000.0);
        e.temperatureGiven = temperature;
        e.temperature = temperature == TemperatureGiven::Deviation ? draw.Uniform(-110.0, 110.0)
                                                                   : draw.Uniform(150.0, 420.0);
        e.recoveryFactor = draw.Uniform(-0.1, 1.1);
        e.humidityGiven = humidity;
        e.humidity = humidity == HumidityGiven::DewPoint ? draw.Uniform(200.0, 340.0) : draw.Uniform(-5.0, 105.0);
        e.speedKind = kind;
        e.speed = kind == AirspeedKind::Mach ? draw.Uniform(-0.1, 3.0) : draw.Uniform(-20.0, 800.0);
        if (i % 25 == 0) e.speed = 0;
        days.push_back(e);
    }
    // Airspeeds at the sonic ones, where the relations change form: a0 and
    // Mach 1, and their neighbouring doubles, at sea level and at a day's
    // drawn altitude and temperature.
    const double sonic = kind == AirspeedKind::Mach ? 1.0 : kSeaLevelSonicSpeed;
    for (const double speed : {std::nextafter(sonic, 0.0), sonic, std::nextafter(sonic, 2 * sonic)})
        for (DayEntries e : {days[1], days[2]}) {
            e.speed = speed;
            days.push_back(e);
            e.altitude = 0;
            e.altimeterSetting = kSeaLevelPressure;
            e.temperature = temperature == TemperatureGiven::Deviation ? 0.0 : kSeaLevelTemperature;
            days.push_back(e);
        }
    return days;
}

}  // namespace

TEST(NonStandardDay, EveryWayOfGivingADayGivesTheBitsItAlwaysHas)
{
    // The digests of the outcomes (the fault and every byte of the results,
    // those a refused day leaves too), 60 days of each combination, taken
    // from the days as they were computed with a standard atmosphere built
    // afresh for every day. Each day is computed without a model, on one
    // kept model, and as typed on both (DayAsTyped, AtTheBoundsAsTyped), with
    // the library's free relations of the same entries.
    struct Combination {
        AltitudeGiven altitude;
        TemperatureGiven temperature;
        HumidityGiven humidity;
        AirspeedKind kind;
        std::uint64_t days;       // ComputeDay and DayAsTyped
        std::uint64_t relations;  // PressureAltitudeOf, DensityAltitude, RayleighMach, AtTheBoundsAsTyped
    };
    const Combination combinations[] = {
#include "DayDigests.inc"
    };
    day::DayModel kept;
    int refused = 0;
    int computed = 0;
    for (const AltitudeGiven altitude : {AltitudeGiven::PressureAltitude, AltitudeGiven::AltimeterReading})
        for (const TemperatureGiven temperature :
             {TemperatureGiven::OutsideAir, TemperatureGiven::Deviation, TemperatureGiven::Indicated})
            for (const HumidityGiven humidity :
                 {HumidityGiven::Dry, HumidityGiven::DewPoint, HumidityGiven::RelativeHumidity})
                for (const AirspeedKind kind :
                     {AirspeedKind::Cas, AirspeedKind::Eas, AirspeedKind::Tas, AirspeedKind::Mach}) {
                    Digest days;
                    Digest relations;
                    for (const DayEntries& e : DrawnDays(altitude, temperature, humidity, kind, 60)) {
                        const day::DayOutcome alone = day::ComputeDay(e);
                        const day::DayOutcome onKept = day::ComputeDay(kept, e);
                        ASSERT_EQ(onKept.fault, alone.fault);
                        ASSERT_EQ(std::memcmp(&onKept.results, &alone.results, sizeof alone.results), 0);
                        days.Add(alone.fault);
                        days.Add(alone.results);
                        const day::DayOutcome typed = day::DayAsTyped(e);
                        const day::DayOutcome typedOnKept = day::DayAsTyped(kept, e);
                        ASSERT_EQ(typedOnKept.fault, typed.fault);
                        ASSERT_EQ(std::memcmp(&typedOnKept.results, &typed.results, sizeof typed.results), 0);
                        days.Add(typed.fault);
                        days.Add(typed.results);
                        relations.Add(day::PressureAltitudeOf(e.altimeterSetting));
                        relations.Add(day::DensityAltitude(alone.results.rho));
                        relations.Add(day::DensityAltitude(e.speed / 500));
                        relations.Add(day::RayleighMach(e.speed * 200, e.altimeterSetting));
                        relations.Add(day::AtTheBoundsAsTyped(e, e.temperature));
                        relations.Add(day::AtTheBoundsAsTyped(kept, e, e.temperature));
                        ++(alone.fault == DayFault::None ? computed : refused);
                    }
                    const std::string what = std::to_string(static_cast<int>(altitude)) + " " +
                                             std::to_string(static_cast<int>(temperature)) + " " +
                                             std::to_string(static_cast<int>(humidity)) + " " +
                                             std::to_string(static_cast<int>(kind));
                    if (std::getenv("DAY_DIGESTS") != nullptr) {
                        std::printf("        {AltitudeGiven(%d), TemperatureGiven(%d), HumidityGiven(%d), "
                                    "AirspeedKind(%d), 0x%016llxULL, 0x%016llxULL},\n",
                                    static_cast<int>(altitude), static_cast<int>(temperature),
                                    static_cast<int>(humidity), static_cast<int>(kind),
                                    static_cast<unsigned long long>(days.Value()),
                                    static_cast<unsigned long long>(relations.Value()));
                        continue;
                    }
                    const Combination* expected = nullptr;
                    for (const Combination& c : combinations)
                        if (c.altitude == altitude && c.temperature == temperature && c.humidity == humidity &&
                            c.kind == kind)
                            expected = &c;
                    ASSERT_NE(expected, nullptr) << what;
                    EXPECT_EQ(days.Value(), expected->days) << "days of " << what;
                    EXPECT_EQ(relations.Value(), expected->relations) << "relations of " << what;
                }
    // Both kinds of day were met.
    EXPECT_GT(refused, 500);
    EXPECT_GT(computed, 500);
}
