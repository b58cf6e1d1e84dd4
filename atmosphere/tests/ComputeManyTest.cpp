// ComputeMany against one Compute per point: every field of every record bit
// for bit (atmosphere/testing/SameRecord.h), and the object left as the
// series of Compute calls leaves it.
#include "atmosphere/Atmosphere/CAtmosphere.h"
#include "atmosphere/testing/CountingNew.h"
#include "atmosphere/testing/SameRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <ios>
#include <limits>
#include <random>
#include <sstream>
#include <span>
#include <string>
#include <vector>

namespace {

struct Points {
    std::vector<double> altitudes;  // m
    std::vector<double> tas;        // m/s

    void Add(double altitude, double trueAirspeed)
    {
        altitudes.push_back(altitude);
        tas.push_back(trueAirspeed);
    }
    std::size_t Size() const { return altitudes.size(); }
};


// The fields that differ, named, with both values.
std::string Differences(const AtmosphereData& got, const AtmosphereData& expected)
{
    static const char* const kNames[] = {"qc",  "ps",  "pt",         "vtas", "vcas",  "veqv", "oat",
                                         "tat", "rho", "sonicSpeed", "mach", "sigma", "q",    "altitude"};
    double g[14];
    double e[14];
    static_assert(sizeof g == sizeof(AtmosphereData));
    std::memcpy(g, &got, sizeof g);
    std::memcpy(e, &expected, sizeof e);
    std::ostringstream text;
    text << std::hexfloat;
    for (int i = 0; i < 14; ++i) {
        if (!SameRecord(g[i], e[i])) text << ' ' << kNames[i] << ' ' << g[i] << " not " << e[i];
    }
    return text.str();
}

// Every record of ComputeMany equals that of Compute on an object of its own,
// and the two objects end in the same state.
void ExpectLikeComputePerPoint(const Points& points, CAtmosphere& many, CAtmosphere& single)
{
    std::vector<AtmosphereData> got(points.Size());
    many.ComputeMany(points.altitudes, points.tas, got);
    int wrong = 0;
    for (std::size_t i = 0; i < points.Size(); ++i) {
        AtmosphereData expected{};
        single.Compute(points.altitudes[i], points.tas[i], expected);
        if (!SameRecord(got[i], expected) && ++wrong <= 10) {
            ADD_FAILURE() << "point " << i << ": " << points.altitudes[i] << " m, " << points.tas[i]
                          << " m/s:" << Differences(got[i], expected);
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << points.Size() << " points";
    EXPECT_TRUE(SameRecord(many.State(), single.State())) << "the state the last point leaves";
}

// Altitudes where the layers meet and beyond the calculator's range, with
// speeds from 0 to beyond its range: at the altitude's own speed of sound
// (Mach 1 exactly, subsonic formulas) and just above it, supersonic with the
// closed-form calibrated airspeed (high up) and through the iteration (low).
Points EdgePoints(CAtmosphere& atmosphere)
{
    const double tropopause = 11000.0;
    const double altitudes[] = {0.0,        -0.0,
                                -1000.0,    -5000.0,
                                3000.0,     std::nextafter(tropopause, 0.0),
                                tropopause, std::nextafter(tropopause, 1e9),
                                10000.0,    15000.0,
                                20000.0,    50000.0};
    Points points;
    for (const double altitude : altitudes) {
        const double sonic = atmosphere.Compute(altitude, 0)->sonicSpeed;
        for (const double tas :
             {0.0, -0.0, 50.0, 150.0, 250.0, sonic, std::nextafter(sonic, 1e9), 400.0, 700.0, 1000.0}) {
            points.Add(altitude, tas);
        }
    }
    // Outside every domain: an altitude whose troposphere base is negative,
    // infinite and not-a-number entries.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double altitude : {-50000.0, inf, -inf, nan, 3000.0}) {
        for (const double tas : {0.0, 150.0, 400.0, inf, nan}) points.Add(altitude, tas);
    }
    return points;
}

TEST(ComputeMany, EdgePointsGiveTheRecordsOfComputeBitForBit)
{
    CAtmosphere many(0);
    CAtmosphere single(0);
    ExpectLikeComputePerPoint(EdgePoints(single), many, single);
}

TEST(ComputeMany, RandomPointsGiveTheRecordsOfComputeBitForBit)
{
    std::mt19937_64 random(20270104);
    std::uniform_real_distribution<double> altitude(-2000.0, 30000.0);
    std::uniform_real_distribution<double> speed(0.0, 1000.0);
    Points points;
    for (int i = 0; i < 20000; ++i) points.Add(altitude(random), speed(random));
    // A speed sweep at each of a few altitudes (repeated altitudes, as the
    // cache of altitude terms sees them) and an altitude sweep.
    for (const double held : {-1000.0, 5000.0, 11000.0, 14000.0}) {
        for (int step = 0; step < 37; ++step) points.Add(held, 19.0 * step);
    }
    for (int step = 0; step < 41; ++step) points.Add(-1000.0 + 400.0 * step, 420.0);
    CAtmosphere many(0);
    CAtmosphere single(0);
    ExpectLikeComputePerPoint(points, many, single);
}

TEST(ComputeMany, AnAtmosphereOfOtherConstantsGivesItsOwnRecords)
{
    const AtmosphereConstants warm{1.4, 101000.0, 1.2,   300.0, 287.05,  -0.0065,
                                   0.0, 0.0,      347.0, 228.5, 11000.0, 23000.0};
    CAtmosphere many(warm);
    CAtmosphere single(warm);
    CAtmosphere standard(0);
    ExpectLikeComputePerPoint(EdgePoints(standard), many, single);
}

// Every count of points, so that each number of whole groups and each
// remainder is seen, supersonic points needing the iteration among them; the
// records beyond the count stay as they were.
TEST(ComputeMany, EveryCountOfPointsAndTheShortestInputDecides)
{
    Points points;
    for (int i = 0; i < 13; ++i) points.Add(-1000.0 + 1300.0 * i, i % 3 == 0 ? 380.0 + 10.0 * i : 30.0 * i);
    CAtmosphere single(0);
    std::vector<AtmosphereData> expected(points.Size());
    for (std::size_t i = 0; i < points.Size(); ++i) single.Compute(points.altitudes[i], points.tas[i], expected[i]);

    AtmosphereData untouched{};
    untouched.qc = -123.0;
    for (std::size_t count = 0; count <= points.Size(); ++count) {
        CAtmosphere many(0);
        std::vector<AtmosphereData> got(points.Size(), untouched);
        const std::span<const double> altitudes(points.altitudes.data(), count);
        const std::span<const double> tas(points.tas.data(), count);
        many.ComputeMany(altitudes, tas, got);
        for (std::size_t i = 0; i < points.Size(); ++i) {
            EXPECT_TRUE(SameRecord(got[i], i < count ? expected[i] : untouched)) << count << " points, record " << i;
        }
        CAtmosphere perPoint(0);
        AtmosphereData ignored{};
        for (std::size_t i = 0; i < count; ++i) perPoint.Compute(points.altitudes[i], points.tas[i], ignored);
        EXPECT_TRUE(SameRecord(many.State(), perPoint.State())) << count << " points: the state the last one leaves";
        // The shorter of the inputs, or the output, sets the count.
        std::vector<AtmosphereData> fewer(points.Size(), untouched);
        many.ComputeMany(points.altitudes, tas, fewer);
        many.ComputeMany(altitudes, points.tas, std::span<AtmosphereData>(fewer.data(), points.Size()));
        std::vector<AtmosphereData> shortOut(count, untouched);
        many.ComputeMany(points.altitudes, points.tas, shortOut);
        for (std::size_t i = 0; i < points.Size(); ++i) {
            EXPECT_TRUE(SameRecord(fewer[i], i < count ? expected[i] : untouched)) << count << " points, record " << i;
            if (i < count) {
                EXPECT_TRUE(SameRecord(shortOut[i], expected[i])) << count << " records, record " << i;
            }
        }
    }
}

// Afterwards the object is as the last point's Compute leaves it: its gas
// state, and its altitude terms, which an evaluation at the last altitude
// reuses (even after the state was written by another operation).
TEST(ComputeMany, LeavesTheObjectAsComputePerPointDoes)
{
    Points points;
    for (int i = 0; i < 8; ++i) points.Add(2500.0 * i, 350.0 + 20.0 * i);  // whole groups only
    CAtmosphere many(0);
    CAtmosphere single(0);
    ExpectLikeComputePerPoint(points, many, single);
    for (CAtmosphere* atmosphere : {&many, &single}) atmosphere->AltitudeFromPressure(50000);
    const double lastAltitude = points.altitudes.back();
    EXPECT_TRUE(SameRecord(*many.Compute(lastAltitude, 10), *single.Compute(lastAltitude, 10)));
    EXPECT_TRUE(SameRecord(*many.Compute(0, 100), *CAtmosphere(0).Compute(0, 100)));

    // Nothing at all: the object stays as it was.
    many.Compute(3000, 150);
    const GasState before = many.State();
    many.ComputeMany({}, {}, {});
    EXPECT_TRUE(SameRecord(many.State(), before));
}

TEST(ComputeMany, AllocatesNothing)
{
    CAtmosphere atmosphere(0);
    Points points;
    for (int i = 0; i < 100; ++i) points.Add(150.0 * i, 7.0 * i);
    std::vector<AtmosphereData> out(points.Size());
    const std::size_t before = AllocationCount();
    atmosphere.ComputeMany(points.altitudes, points.tas, out);
    EXPECT_EQ(AllocationCount(), before);
}

// The many-points speed conversions against one call per point, bit for
// bit, over altitudes of both layers and far outside them (where the static
// pressure is so small that an impact pressure of a few pascals is above the
// sonic one but within the iteration's tolerance of its first estimate, so
// that it ends before a pass), impact pressures and calibrated airspeeds
// below, at and above the sonic ones, at the pass limit, and not numbers;
// in an order that mixes them in every group; in place.
TEST(ComputeMany, ManySpeedConversionsAreTheConversionsOneByOneBitForBit)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double altitudes[] = {0.0, -1000.0, 3000.0, 10999.999999999998, 11000.0, 15000.0, 40000.0, 1e6, -50000.0,
                                inf, -inf,    nan};
    const double impactPressures[] = {0.0, -0.0, -1.0, 3.0,   4.0,    5000.0, 90476.05, 90477.0,
                                      2e5, 1e6,  1e12, 1e300, 5e-324, inf,    -inf,     nan};
    const double calibratedAirspeeds[] = {0.0, -0.0, 150.0, -150.0, 340.29, 340.3, 600.0, 1000.0, 1e5, 1e70, inf, nan};
    std::mt19937_64 random(27);
    const auto mixed = [&](std::span<const double> values, std::vector<double>& at, std::vector<double>& of) {
        at.clear();
        of.clear();
        for (const double a : altitudes)
            for (const double v : values) {
                at.push_back(a);
                of.push_back(v);
            }
        std::vector<std::size_t> order(at.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::shuffle(order.begin(), order.end(), random);
        std::vector<double> a2;
        std::vector<double> v2;
        for (const std::size_t i : order) {
            a2.push_back(at[i]);
            v2.push_back(of[i]);
        }
        at.swap(a2);
        of.swap(v2);
    };
    const CAtmosphere model(0);
    std::vector<double> at;
    std::vector<double> qc;
    mixed(impactPressures, at, qc);
    std::vector<double> got(qc.size());
    model.TasFromImpactPressureMany(qc, at, got);
    std::vector<double> inPlace = qc;
    model.TasFromImpactPressureMany(inPlace, at, inPlace);
    for (std::size_t i = 0; i < qc.size(); ++i) {
        const double expected = model.TasFromImpactPressure(qc[i], at[i]);
        EXPECT_TRUE(SameRecord(got[i], expected)) << "qc " << qc[i] << " Pa at " << at[i] << " m: " << got[i];
        EXPECT_TRUE(SameRecord(inPlace[i], expected)) << "qc " << qc[i] << " Pa at " << at[i] << " m, in place";
    }
    std::vector<double> cas;
    mixed(calibratedAirspeeds, at, cas);
    got.assign(cas.size(), 0.0);
    model.TasFromCasMany(cas, at, got);
    for (std::size_t i = 0; i < cas.size(); ++i) {
        const double expected = model.TasFromCas(cas[i], at[i]);
        EXPECT_TRUE(SameRecord(got[i], expected)) << "cas " << cas[i] << " m/s at " << at[i] << " m: " << got[i];
    }
    // Only the shortest length counts.
    std::vector<double> longer(cas.size() + 3, 7.0);
    model.TasFromCasMany(std::span(cas).first(5), at, longer);
    EXPECT_EQ(longer[5], 7.0);
}

}  // namespace
