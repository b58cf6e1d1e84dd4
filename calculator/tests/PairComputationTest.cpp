// The pair computation without the dialog: which entries it takes and
// refuses, with which message, at the ends of both ranges; entry texts as
// "Enter" reads them; one model for every pair; and the one table of the
// thirteen results as Copy Results lists them. Its values against the real
// dialog are in PairDialogTest.cpp.

#include "calculator/InputErrors.h"
#include "calculator/PairComputation.h"
#include "calculator/ResultTable.h"
#include "calculator/ResultsText.h"
#include "atmosphere/testing/SameRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace vennic {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr char kAltitudeError[] = "Error in reading or createing altiude input";
constexpr char kSpeedError[] = "Error in reading or createing speed input";

const EntryKind& Altitude(int position) { return AltitudeKinds()[static_cast<std::size_t>(position)]; }
const EntryKind& Speed(int position) { return SpeedKinds()[static_cast<std::size_t>(position)]; }

enum Kind : int { kAltitude = 0, kDensity = 1, kPressure = 2 };
enum SpeedKind : int { kVtas = 0, kVcas = 1, kVeqv = 2, kMach = 3, kTotalPressure = 4, kImpactPressure = 5 };

struct BaseCase {
    int altitudeKind;
    double altitude;  // base unit of the kind
    int speedKind;
    double speed;
    const char* refusal;  // "" when taken
};

// The ends of both ranges, taken and just outside, and the entries that
// have no master value.
const BaseCase kBaseCases[] = {
    // clang-format off
    {kAltitude, -1000, kVtas, 0, ""},
    {kAltitude, 15000, kVtas, 700, ""},
    {kAltitude, -0.0, kVtas, -0.0, ""},
    {kAltitude, 15000.000000000002, kVtas, 100, kAltitudeError},   // the next double above 15000
    {kAltitude, -1000.0000000000001, kVtas, 100, kAltitudeError},  // and below -1000
    {kAltitude, kNaN, kVtas, 100, kAltitudeError},
    {kAltitude, 1000, kVtas, 700.0000000000001, kSpeedError},
    {kAltitude, 1000, kVtas, -5e-324, kSpeedError},
    {kAltitude, 1000, kVtas, kNaN, kSpeedError},
    {kPressure, 22631.7, kVtas, 100, ""},  // the tropopause, 11000 m
    {kPressure, 0, kVtas, 100, kAltitudeError},
    {kPressure, -1, kVtas, 100, kAltitudeError},
    {kPressure, 5474, kVtas, 100, kAltitudeError},  // the spin limit, near 20000 m
    {kDensity, 1.225, kVtas, 100, ""},
    {kDensity, 0.088, kVtas, 100, kAltitudeError},  // the spin limit, above 15000 m
    {kDensity, 0, kVtas, 100, kAltitudeError},
    {kAltitude, 11000, kMach, 5, kSpeedError},  // about 1475 m/s
    {kAltitude, 11000, kMach, 2, ""},
    {kAltitude, 0, kMach, -0.01, kSpeedError},
    {kAltitude, 0, kTotalPressure, 50000, kSpeedError},  // below the static pressure
    {kAltitude, 0, kTotalPressure, 101325, ""},
    {kAltitude, 0, kImpactPressure, -1, kSpeedError},
    {kAltitude, 0, kVeqv, -1, kSpeedError},
    {kAltitude, 3000, kVcas, -100, ""},  // no sign test: the same as +100
    {kAltitude, 3000, kVcas, 1e70, kSpeedError},
    {kAltitude, 10000, kVcas, 300, ""},  // supersonic: the iteration
    // clang-format on
};

TEST(PairComputation, TakesAndRefusesAsEnterDoes)
{
    CAtmosphere model(0);
    for (const BaseCase& c : kBaseCases) {
        SCOPED_TRACE(std::string(Altitude(c.altitudeKind).name) + " " + std::to_string(c.altitude) + ", " +
                     Speed(c.speedKind).name + " " + std::to_string(c.speed));
        const PairOutcome outcome = ComputePair(model, Altitude(c.altitudeKind), c.altitude, Speed(c.speedKind),
                                                c.speed);
        EXPECT_EQ(std::string(outcome.masters.refusal), c.refusal);
        EXPECT_EQ(outcome.Taken(), *c.refusal == '\0');
        if (outcome.Taken()) {
            AtmosphereData expected{};
            CAtmosphere(0).Compute(outcome.masters.altitude, outcome.masters.airspeed, expected);
            EXPECT_TRUE(SameRecord(outcome.results, expected));
        } else {
            EXPECT_TRUE(SameRecord(outcome.results, AtmosphereData{}));
        }
    }
}

TEST(PairComputation, MasterValuesOfTheEntries)
{
    CAtmosphere model(0);
    EXPECT_EQ(TakePair(model, Altitude(kPressure), 22631.7, Speed(kVtas), 100).altitude, 11000.0);
    EXPECT_EQ(TakePair(model, Altitude(kDensity), 1.225, Speed(kVtas), 100).altitude, 0.0);
    EXPECT_NEAR(TakePair(model, Altitude(kDensity), 0.7364, Speed(kVtas), 100).altitude, 4997.0, 5.0);
    // 150 m/s calibrated at 3000 m, and the same pressure rise as "Q".
    const PairMasters cas = TakePair(model, Altitude(kAltitude), 3000, Speed(kVcas), 150);
    EXPECT_NEAR(cas.airspeed, 172.387, 5e-4);
    const PairMasters minus = TakePair(model, Altitude(kAltitude), 3000, Speed(kVcas), -150);
    EXPECT_EQ(minus.airspeed, cas.airspeed);
    EXPECT_NEAR(TakePair(model, Altitude(kAltitude), 11000, Speed(kMach), 0.8).airspeed, 236.054, 5e-4);
    // At 0 m the model's density is 1.2250123 kg/m^3, not 1.225.
    EXPECT_NEAR(TakePair(model, Altitude(kAltitude), 0, Speed(kVeqv), 100).airspeed, 99.9995, 5e-5);
}

TEST(PairComputation, ARefusedAltitudeLeavesTheSpeedUnconverted)
{
    CAtmosphere model(0);
    const PairMasters altitude = TakePair(model, Altitude(kAltitude), 15001, Speed(kVtas), 100);
    EXPECT_EQ(altitude.refusal, kAltitudeError);
    EXPECT_EQ(altitude.altitude, 15001.0);  // the refused value
    EXPECT_EQ(altitude.airspeed, 0.0);
    const PairMasters speed = TakePair(model, Altitude(kAltitude), 11000, Speed(kMach), 5);
    EXPECT_EQ(speed.refusal, kSpeedError);
    EXPECT_EQ(speed.altitude, 11000.0);
    EXPECT_GT(speed.airspeed, 1470.0);  // the refused value
}

// The speed-related entry is converted at the altitude of the altitude-related one.
TEST(PairComputation, TheSpeedIsConvertedAtTheEnteredAltitude)
{
    CAtmosphere model(0);
    const PairMasters low = TakePair(model, Altitude(kAltitude), 0, Speed(kMach), 1);
    const PairMasters high = TakePair(model, Altitude(kPressure), 22631.7, Speed(kMach), 1);
    EXPECT_NEAR(low.airspeed, 340.292, 5e-4);
    EXPECT_NEAR(high.airspeed, 295.068, 5e-4);  // the speed of sound at 216.65 K
}

struct TextCase {
    const char* altitude;
    const char* speed;
    const char* refusal;
};

TEST(PairComputation, ReadsTheEntryTextsAsEnterDoes)
{
    const TextCase cases[] = {
        // clang-format off
        {" 3000 ", "\t150", ""},
        {"+3e3", ".5e2", ""},
        {"abc", "150", kAltitudeError},
        {"", "150", kAltitudeError},
        {"3000", "  ", kSpeedError},
        {"3000m", "150", kAltitudeError},
        {"3000", "inf", kSpeedError},
        {"3000", "1e999", kSpeedError},
        {"3,000", "150", "Error in reading or createing altiude input: decimal point expected"},
        {"3000", "150,5", "Error in reading or createing speed input: decimal point expected"},
        {"x", "1,5", kAltitudeError},  // the altitude-related entry first
        {"3000", "15000", kSpeedError},  // a number, refused by its range
        // clang-format on
    };
    CAtmosphere model(0);
    EntryUnit altitude(Altitude(kAltitude), unit::kMeters);
    EntryUnit speed(Speed(kVtas), unit::kKnots);
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.altitude + "\", \"" + c.speed + "\"");
        EXPECT_EQ(std::string(EnterPair(model, altitude, c.altitude, speed, c.speed).masters.refusal), c.refusal);
    }
    const PairOutcome taken = EnterPair(model, altitude, "3000", speed, "150");
    EXPECT_EQ(taken.masters.altitude, 3000.0);
    EXPECT_NEAR(taken.masters.airspeed, 77.16685, 5e-6);  // 150 knots of the units library
}

TEST(PairComputation, EntriesInOtherUnitsAreConvertedByTheUnitsLibrary)
{
    CAtmosphere model(0);
    EntryUnit feet(Altitude(kAltitude), unit::kFeet);
    EntryUnit millibars(Altitude(kPressure), unit::kMillibars);
    EntryUnit mach(Speed(kMach));
    EntryUnit kilopascals(Speed(kImpactPressure), unit::kKilopascals);
    EXPECT_NEAR(EnterPair(model, feet, "10000", mach, "0.5").masters.altitude, 3048.0, 1e-7);
    EXPECT_EQ(EnterPair(model, millibars, "226.317", mach, "0.5").masters.altitude, 11000.0);
    const PairOutcome qc = EnterPair(model, feet, "0", kilopascals, "5");
    EXPECT_NEAR(qc.results.qc, 5000.0, 1e-6);
    EXPECT_EQ(mach.UnitId(), unit::kPureNumber);
    EXPECT_EQ(mach.InBaseUnit(0.7), 0.7);
}

// One model for every pair gives the bits of a fresh model for each, in any order.
TEST(PairComputation, OneModelServesEveryPair)
{
    CAtmosphere shared(0);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < std::size(kBaseCases); ++i) {
            const BaseCase& c = kBaseCases[pass == 0 ? i : std::size(kBaseCases) - 1 - i];
            CAtmosphere fresh(0);
            const PairOutcome a = ComputePair(shared, Altitude(c.altitudeKind), c.altitude, Speed(c.speedKind),
                                              c.speed);
            const PairOutcome b = ComputePair(fresh, Altitude(c.altitudeKind), c.altitude, Speed(c.speedKind), c.speed);
            EXPECT_TRUE(SameRecord(a.results, b.results)) << i;
            EXPECT_TRUE(SameRecord(a.masters.altitude, b.masters.altitude)) << i;
            EXPECT_TRUE(SameRecord(a.masters.airspeed, b.masters.airspeed)) << i;
        }
    }
}

TEST(ResultTable, IsWhatCopyResultsLists)
{
    const std::vector<ShownOutput>& shown = ShownOutputs();
    ASSERT_EQ(shown.size(), std::size(kResults));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].name, kResults[i].name);
        EXPECT_EQ(shown[i].hasUnit, kResults[i].baseUnitId != unit::kPureNumber) << kResults[i].name;
        // One result per field, and every field but the density ratio.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(kResults[i].field, kResults[j].field) << kResults[i].name;
        EXPECT_NE(kResults[i].field, &AtmosphereData::sigma);
    }
    EXPECT_EQ(FormatValue(ResultOf(&AtmosphereData::rho).format, 1.2250123), "  1.225012 ");
    EXPECT_EQ(FormatValue(ResultOf(&AtmosphereData::altitude).format, -0.0), "     0.000 ");
    EXPECT_EQ(FormatValue(ResultOf(&AtmosphereData::ps).format, 1e12), "1000000000000.000 ");
}

// TakePairs against one TakePair per row: every pair of entry kinds, values
// of each kind taken, at the ends of their ranges and refused (not a number,
// infinities, signed zeros), subsonic and supersonic speeds, entries whose
// iteration ends at its pass limit, in an order that mixes them in every
// group of rows and in more rows than a block.
struct ManyRows {
    std::vector<double> altitudes;
    std::vector<double> speeds;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<double> AltitudeValues(int kind, std::mt19937_64& random)
{
    std::vector<double> values;
    switch (kind) {
    case kAltitude:
        values = {-1000, 15000, -0.0, 0, 11000, 10999.999999999998, 15000.000000000002, -1000.0000000000001,
                  3048,  20000};
        break;
    case kDensity: values = {1.225, 0.3639, 0.2, 1.347, 0.088, 0, -1, 1e-300}; break;
    case kPressure: values = {101325, 22632.0, 22631.7, 12045, 113929, 5474, 0, -0.0, 1e300}; break;
    default: break;
    }
    values.insert(values.end(), {kNaN, kInf, -kInf});
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    for (int i = 0; i < 8; ++i) values.push_back(values[0] + (values[1] - values[0]) * fraction(random));
    return values;
}

std::vector<double> SpeedValues(int kind, std::mt19937_64& random)
{
    std::vector<double> values;
    switch (kind) {
    case kVtas: values = {0, 700, 700.0000000000001, -0.0, 340.29, 500}; break;
    case kVcas:  // the speed of sound at sea level is 340.294 m/s
        values = {150, -150, 340.29, 340.3, 600, 1000, 1e5, 1e70, 1e300, 0, -0.0, 5e-324};
        break;
    case kVeqv: values = {100, -1, 0, 400, 700}; break;
    case kMach: values = {0.8, 1, 2, 5, -0.01, 0}; break;
    case kTotalPressure:  // the sonic impact pressure at sea level is 90476 Pa
        values = {101325, 50000, 190000, 191801.05, 250000, 1e6, 1e12, 1e300, 0, -0.0, -1, 5e-324};
        break;
    case kImpactPressure: values = {0, -0.0, -1, 5000, 90476.05, 90477, 200000, 1e6, 1e12, 1e300, 5e-324, 3.0}; break;
    default: break;
    }
    values.insert(values.end(), {kNaN, -kNaN, kInf, -kInf});
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    for (int i = 0; i < 8; ++i) values.push_back(values[0] + (values[3] - values[0]) * fraction(random));
    return values;
}

ManyRows MixedRows(int altitudeKind, int speedKind)
{
    std::mt19937_64 random(27);
    const std::vector<double> altitudes = AltitudeValues(altitudeKind, random);
    const std::vector<double> speeds = SpeedValues(speedKind, random);
    ManyRows rows;
    for (double a : altitudes)
        for (double s : speeds) {
            rows.altitudes.push_back(a);
            rows.speeds.push_back(s);
        }
    std::vector<std::size_t> order(rows.altitudes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), random);
    ManyRows mixed;
    for (std::size_t i : order) {
        mixed.altitudes.push_back(rows.altitudes[i]);
        mixed.speeds.push_back(rows.speeds[i]);
    }
    return mixed;
}

TEST(PairComputation, ManyPairsAtOnceAreThePairsOneByOneBitForBit)
{
    for (int a = kAltitude; a <= kPressure; ++a) {
        for (int s = kVtas; s <= kImpactPressure; ++s) {
            SCOPED_TRACE(std::string(Altitude(a).name) + ", " + Speed(s).name);
            const ManyRows rows = MixedRows(a, s);
            CAtmosphere one(0);
            CAtmosphere many(0);
            std::vector<PairMasters> got(rows.altitudes.size());
            TakePairs(many, Altitude(a), rows.altitudes, Speed(s), rows.speeds, got);
            int taken = 0;
            for (std::size_t i = 0; i < got.size(); ++i) {
                const PairMasters expected = TakePair(one, Altitude(a), rows.altitudes[i], Speed(s), rows.speeds[i]);
                SCOPED_TRACE(std::to_string(rows.altitudes[i]) + ", " + std::to_string(rows.speeds[i]));
                EXPECT_EQ(got[i].refusal, expected.refusal);
                EXPECT_TRUE(SameRecord(got[i].altitude, expected.altitude));
                EXPECT_TRUE(SameRecord(got[i].airspeed, expected.airspeed));
                taken += expected.Taken() ? 1 : 0;
            }
            // Both roads through every conversion: taken rows and refused ones.
            EXPECT_GT(taken, 0);
            EXPECT_LT(taken, static_cast<int>(got.size()));
        }
    }
}

// Refusals of both sides, the speed's from a value converted at its pass
// limit, from a supersonic one and from a subsonic one; more rows than a
// block, so that blocks join; only the shortest length counts.
TEST(PairComputation, ManyPairsRefuseAsOneByOneAcrossBlocks)
{
    std::vector<double> altitudes;
    std::vector<double> speeds;
    for (int i = 0; i < 700; ++i) {
        altitudes.push_back(i % 7 == 0 ? 15001.0 : 20.0 * i);
        speeds.push_back(i % 5 == 0 ? 1e12 : 1000.0 * i);
    }
    CAtmosphere one(0);
    CAtmosphere many(0);
    const PairMasters untouched{"x", 1, 2};
    std::vector<PairMasters> got(701, untouched);
    TakePairs(many, Altitude(kAltitude), altitudes, Speed(kImpactPressure), speeds, got);
    int refusedSpeeds = 0;
    for (std::size_t i = 0; i < altitudes.size(); ++i) {
        const PairMasters expected = TakePair(one, Altitude(kAltitude), altitudes[i], Speed(kImpactPressure),
                                              speeds[i]);
        EXPECT_EQ(got[i].refusal, expected.refusal) << i;
        EXPECT_TRUE(SameRecord(got[i].airspeed, expected.airspeed)) << i;
        refusedSpeeds += expected.refusal == kSpeedError ? 1 : 0;
    }
    EXPECT_GT(refusedSpeeds, 100);
    EXPECT_EQ(got[700].refusal, "x");
    EXPECT_EQ(got[700].airspeed, 2.0);
    // The pass limit: 1e12 Pa at 0 m is far beyond what 10000 steps of 0.02 reach.
    EXPECT_EQ(got[0].refusal, kAltitudeError);
    EXPECT_EQ(got[5].refusal, kSpeedError);
    EXPECT_TRUE(SameRecord(got[5].airspeed, CAtmosphere(0).TasFromImpactPressure(1e12, 100.0)));
}

}  // namespace
}  // namespace vennic
