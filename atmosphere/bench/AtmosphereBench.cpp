// Speed of the standard atmosphere. The target is relative, measured in the
// same run: a subsonic Compute within twice the time of the bare standard
// library calls it makes. The baselines take those calls two ways: as
// independent calls, which the processor overlaps, and chained, each fed
// the previous result as Compute feeds them (every power there waits for
// the one before). Constructing a CAtmosphere after the first (which writes
// the revision reports) allocates nothing: see the allocations counter of
// BM_ConstructAfterFirst.
//
// The table benchmarks walk altitudes and speeds as the calculator's sweeps
// do: an altitude sweep changes the altitude at every step, a speed sweep
// holds it, so Compute reuses its altitude terms there. Over the same table,
// each point in turn in one loop: Compute (BM_ComputeTable), a plain C loop
// of the same relations writing the same fourteen fields with the standard
// constants (BM_PlainCTable), and the chained standard-library calls of
// each point alone, their arguments worked out beforehand (BM_ChainedCallsTable:
// the floor that no change keeping Compute's results bit for bit can pass,
// as those calls and their order make the bits). The ratios are printed
// after the table, per point:
//   Compute over the table / the plain C loop
//   Compute over the table / the chained calls alone        (target <= 2)
//   speed sweep's Compute per step / a fresh Compute        (target <= 0.5)
//
// Run from an optimised build: build/release/atmosphere/bench/atmosphere_bench
#include "atmosphere/Atmosphere/CAtmosphere.h"
#include "atmosphere/testing/CountingNew.h"
#include "utilities/testing/BenchmarkReporting.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

CAtmosphere& Model()
{
    static CAtmosphere atmosphere(0);
    return atmosphere;
}

// Compute at an altitude (m) and true airspeed (m/s): subsonic in the
// troposphere and in the isothermal layer; supersonic with the closed-form
// calibrated airspeed (15000 m) and through the iteration (sea level).
// BM_Compute is a fresh evaluation each time: it walks 16 altitudes 1 m apart
// from the one given downwards (same layer, same regime), so the altitude
// terms are worked out at every step. BM_ComputeRepeatedAltitude holds the
// altitude, so after the first step it times the speed-only path.
constexpr std::size_t kNearbyAltitudes = 16;

void BM_Compute(benchmark::State& state)
{
    CAtmosphere& atmosphere = Model();
    std::array<double, kNearbyAltitudes> altitudes{};
    for (std::size_t i = 0; i < altitudes.size(); ++i) {
        altitudes[i] = static_cast<double>(state.range(0)) - static_cast<double>(i);
    }
    double tas = static_cast<double>(state.range(1));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tas);
        benchmark::DoNotOptimize(atmosphere.Compute(altitudes[i], tas));
        i = (i + 1) % altitudes.size();
    }
}
BENCHMARK(BM_Compute)->Args({3000, 150})->Args({12000, 200})->Args({15000, 700})->Args({0, 400});

void BM_ComputeRepeatedAltitude(benchmark::State& state)
{
    CAtmosphere& atmosphere = Model();
    double altitude = static_cast<double>(state.range(0));
    double tas = static_cast<double>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(altitude);
        benchmark::DoNotOptimize(tas);
        benchmark::DoNotOptimize(atmosphere.Compute(altitude, tas));
    }
}
BENCHMARK(BM_ComputeRepeatedAltitude)->Args({3000, 150})->Args({12000, 200})->Args({15000, 700})->Args({0, 400});

// The arguments of the standard library calls one subsonic Compute makes:
// the layer's pressure and its inverse (two powers in the troposphere, an
// exponential and a logarithm in the isothermal layer), the speed of sound,
// the impact pressure, the calibrated airspeed's power and root, and the
// equivalent airspeed's root.
struct SubsonicCalls {
    double pressure, pressureExponent, inverse, inverseExponent;
    double sonic, impact, cas, root, sigma;
};

constexpr SubsonicCalls kTroposphereCalls{0.93232, 5.25585196896815, 0.69192, 0.19026411053892828, 107964.4, 1.0417,
                                          1.1063,  17000.0,          0.7421};
constexpr SubsonicCalls kIsothermalCalls{-0.1577, 0, 0.8541, 0, 87066.3, 1.0549, 1.1063, 17000.0, 0.2546};

// Adds a dependency on an earlier result without changing the argument
// (chained calls), or only keeps the result (independent calls).
template <bool Chained>
double Feed(double earlier)
{
    if constexpr (Chained) {
        return earlier * 0.0;
    } else {
        benchmark::DoNotOptimize(earlier);
        return 0.0;
    }
}

// The layer's pressure and its inverse.
template <bool Isothermal, bool Chained>
double LayerCalls(const SubsonicCalls& c)
{
    if constexpr (Isothermal) {
        return std::log(c.inverse + Feed<Chained>(std::exp(c.pressure)));
    } else {
        return std::pow(c.inverse + Feed<Chained>(std::pow(c.pressure, c.pressureExponent)), c.inverseExponent);
    }
}

// Baseline: the calls as independent ones the processor may overlap, or
// chained, each fed the previous result as in Compute. Passes don't wait
// for each other in either case.
template <bool Isothermal, bool Chained>
void BM_BaselineCalls(benchmark::State& state)
{
    SubsonicCalls c = Isothermal ? kIsothermalCalls : kTroposphereCalls;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c);
        const double layer = LayerCalls<Isothermal, Chained>(c);
        const double a = std::sqrt(c.sonic + Feed<Chained>(layer));
        benchmark::DoNotOptimize(std::sqrt(c.sigma + Feed<Chained>(layer)));
        const double qc = std::pow(c.impact + Feed<Chained>(a), 3.5);
        const double cas = std::pow(c.cas + Feed<Chained>(qc), 0.2857142857142857);
        benchmark::DoNotOptimize(std::pow(c.root + Feed<Chained>(cas), 0.5));
    }
}
BENCHMARK(BM_BaselineCalls<false, false>)->Name("BM_BaselineCalls/troposphere/independent");
BENCHMARK(BM_BaselineCalls<false, true>)->Name("BM_BaselineCalls/troposphere/chained");
BENCHMARK(BM_BaselineCalls<true, false>)->Name("BM_BaselineCalls/isothermal/independent");
BENCHMARK(BM_BaselineCalls<true, true>)->Name("BM_BaselineCalls/isothermal/chained");

// TasFromCas: 150 m/s at 3000 m (closed form), 300 m/s at 10000 m (iteration).
void BM_TasFromCas(benchmark::State& state)
{
    const CAtmosphere& atmosphere = Model();
    double cas = static_cast<double>(state.range(0));
    double altitude = static_cast<double>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(cas);
        benchmark::DoNotOptimize(altitude);
        benchmark::DoNotOptimize(atmosphere.TasFromCas(cas, altitude));
    }
}
BENCHMARK(BM_TasFromCas)->Args({150, 3000})->Args({300, 10000});

// Pressure altitude in the troposphere (50000 Pa) and above it (5475 Pa).
void BM_AltitudeFromPressure(benchmark::State& state)
{
    CAtmosphere& atmosphere = Model();
    double pressure = static_cast<double>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(pressure);
        benchmark::DoNotOptimize(atmosphere.AltitudeFromPressure(pressure));
    }
}
BENCHMARK(BM_AltitudeFromPressure)->Arg(50000)->Arg(5475);

// --- a table of altitudes and speeds, walked as a sweep walks it ----------------------

constexpr int kTableAltitudes = 64;
constexpr int kSpeedsPerAltitude = 16;

struct TablePoint {
    double altitude;  // m
    double tas;       // m/s, subsonic at every altitude of the table
};

// Altitudes from -1000 m to 15000 m (both layers), in an order that changes
// the layer often; speeds 20 ... 245 m/s.
std::array<TablePoint, kTableAltitudes> AltitudeTable()
{
    std::array<TablePoint, kTableAltitudes> table{};
    for (int i = 0; i < kTableAltitudes; ++i) {
        const int k = (i * 37) % kTableAltitudes;  // 37 is prime to 64: every row once
        table[static_cast<std::size_t>(i)] = {-1000.0 + 250.0 * k + 0.125 * i, 20.0 + 3.5 * k};
    }
    return table;
}

double SweepSpeed(double start, int step) { return start + 0.75 * step; }

// A fresh evaluation at every step: the altitude changes each time.
void BM_ComputeAltitudeSweep(benchmark::State& state)
{
    CAtmosphere& atmosphere = Model();
    const auto table = AltitudeTable();
    std::size_t i = 0;
    for (auto _ : state) {
        const TablePoint& point = table[i];
        benchmark::DoNotOptimize(atmosphere.Compute(point.altitude, point.tas)->vcas);
        i = (i + 1) % table.size();
    }
}
BENCHMARK(BM_ComputeAltitudeSweep);

// A speed sweep: each altitude of the table held for 16 speed steps.
void BM_ComputeSpeedSweep(benchmark::State& state)
{
    CAtmosphere& atmosphere = Model();
    const auto table = AltitudeTable();
    std::size_t i = 0;
    int step = 0;
    for (auto _ : state) {
        const TablePoint& point = table[i];
        benchmark::DoNotOptimize(atmosphere.Compute(point.altitude, SweepSpeed(point.tas, step))->vcas);
        if (++step == kSpeedsPerAltitude) {
            step = 0;
            i = (i + 1) % table.size();
        }
    }
}
BENCHMARK(BM_ComputeSpeedSweep);

// --- the whole table in one loop -------------------------------------------------------

// The subsonic standard atmosphere of a point as a plain C loop would write
// it, with the standard constants (Pa, K, kg/m^3, m, m/s, J/(kg K), m/s^2):
// static pressure of the layer, pressure altitude, temperature, density,
// speed of sound, Mach number, impact pressure, calibrated and equivalent
// airspeed, and the record's other fields.
struct PlainRecord {
    double qc, ps, pt, tas, cas, eas, t, tt, rho, a, mach, sigma, q, hp;
};

constexpr double kP0 = 101325.0, kRho0 = 1.225, kT0 = 288.15, kLapse = -0.0065, kR = 287.05, kG = 9.8065;
constexpr double kH11 = 11000.0, kT11 = 216.65, kP11 = 22631.7, kGamma = 1.4;
constexpr double kK = -kR * kLapse / kG, kScaleHeight = kR * kT11 / kG;
constexpr double kCasScale = 2 * kGamma / (kGamma - 1) * kP0 / kRho0;  // m^2/s^2

void PlainSubsonic(const TablePoint* points, PlainRecord* out, int n)
{
    for (int i = 0; i < n; ++i) {
        const double h = points[i].altitude, v = points[i].tas;
        const double ps = h < kH11 ? kP0 * std::pow(1 + h / (kT0 / kLapse), 1 / kK)
                                   : kP11 * std::exp((kH11 - h) / kScaleHeight);
        const double hp = ps > kP11 ? (std::pow(ps / kP0, kK) - 1) * (kT0 / kLapse)
                                    : kH11 - std::log(ps / kP11) * kScaleHeight;
        const double t = hp < kH11 ? kT0 + kLapse * hp : kT11;
        const double rho = ps / (kR * t);
        const double sigma = rho / kRho0;
        const double a = std::sqrt(kGamma * kR * t);
        const double mach = v / a;
        const double qc = ps * (std::pow(1 + 0.2 * mach * mach, 3.5) - 1);
        const double cas = std::pow(kCasScale * (std::pow(1 + qc / kP0, 1 / 3.5) - 1), 0.5);
        const double eas = std::sqrt(sigma) * v;
        out[i] = {
            qc, ps, ps + qc, v, cas, eas, t, t * (1 + 0.2 * mach * mach), rho, a, mach, sigma, 0.5 * kRho0 * eas * eas,
            hp};
    }
}

// The arguments of the standard-library calls of a point, from its plain record.
SubsonicCalls CallsOf(const TablePoint& point, const PlainRecord& r)
{
    const bool isothermal = point.altitude >= kH11;
    return {isothermal ? (kH11 - point.altitude) / kScaleHeight : 1 + point.altitude / (kT0 / kLapse),
            1 / kK,
            isothermal ? r.ps / kP11 : r.ps / kP0,
            kK,
            kGamma * kR * r.t,
            1 + 0.2 * r.mach * r.mach,
            1 + r.qc / kP0,
            kCasScale * (std::pow(1 + r.qc / kP0, 1 / 3.5) - 1),
            r.sigma};
}

// One point's calls, each fed the one before as Compute feeds them.
template <bool Isothermal>
double ChainedCalls(const SubsonicCalls& c)
{
    const double layer = LayerCalls<Isothermal, true>(c);
    const double a = std::sqrt(c.sonic + Feed<true>(layer));
    const double root = std::sqrt(c.sigma + Feed<true>(layer));
    const double qc = std::pow(c.impact + Feed<true>(a), 3.5);
    const double cas = std::pow(c.cas + Feed<true>(qc), 0.2857142857142857);
    return std::pow(c.root + Feed<true>(cas), 0.5) + root;
}

void BM_ComputeTable(benchmark::State& state)
{
    CAtmosphere& atmosphere = Model();
    auto table = AltitudeTable();
    std::array<AtmosphereData, kTableAltitudes> out{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(table);
        for (int i = 0; i < kTableAltitudes; ++i) {
            const TablePoint& point = table[static_cast<std::size_t>(i)];
            atmosphere.Compute(point.altitude, point.tas, out[static_cast<std::size_t>(i)]);
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kTableAltitudes);
}
BENCHMARK(BM_ComputeTable);

void BM_PlainCTable(benchmark::State& state)
{
    auto table = AltitudeTable();
    std::array<PlainRecord, kTableAltitudes> out{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(table);
        PlainSubsonic(table.data(), out.data(), kTableAltitudes);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kTableAltitudes);
}
BENCHMARK(BM_PlainCTable);

void BM_ChainedCallsTable(benchmark::State& state)
{
    const auto table = AltitudeTable();
    std::array<PlainRecord, kTableAltitudes> records{};
    PlainSubsonic(table.data(), records.data(), kTableAltitudes);
    std::array<SubsonicCalls, kTableAltitudes> calls{};
    std::array<bool, kTableAltitudes> isothermal{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        calls[i] = CallsOf(table[i], records[i]);
        isothermal[i] = table[i].altitude >= kH11;
    }
    std::array<double, kTableAltitudes> out{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(calls);
        for (std::size_t i = 0; i < calls.size(); ++i)
            out[i] = isothermal[i] ? ChainedCalls<true>(calls[i]) : ChainedCalls<false>(calls[i]);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kTableAltitudes);
}
BENCHMARK(BM_ChainedCallsTable);

// The ratios the targets name, from the same run's times per step.
void PrintRatios(const isa_bench::RecordingReporter& times)
{
    std::FILE* notes = isa_bench::NotesStream();
    const double point = 1.0 / kTableAltitudes;  // the table loops' time per point, of their time per iteration
    std::fprintf(notes, "\nSame run, time per point of the table:\n");
    std::fprintf(notes, "  Compute %.1f ns, the plain C loop %.1f ns, the chained calls alone %.1f ns\n",
                 times.Time("BM_ComputeTable") * point, times.Time("BM_PlainCTable") * point,
                 times.Time("BM_ChainedCallsTable") * point);
    std::fprintf(notes, "  subsonic Compute over the table / the plain C loop       %.2f\n",
                 times.Ratio("BM_ComputeTable", "BM_PlainCTable"));
    std::fprintf(notes, "  subsonic Compute over the table / chained calls alone    %.2f  (target <= 2)\n",
                 times.Ratio("BM_ComputeTable", "BM_ChainedCallsTable"));
    std::fprintf(notes, "  speed sweep's Compute / a fresh Compute                  %.2f  (target <= 0.5)\n",
                 times.Ratio("BM_ComputeSpeedSweep", "BM_ComputeAltitudeSweep"));
}

// A short-lived atmosphere as the calculator builds one per conversion.
void BM_ConstructAfterFirst(benchmark::State& state)
{
    Model();  // the first construction, which writes the reports
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        CAtmosphere local(0);
        benchmark::DoNotOptimize(local);
    }
    state.counters["allocations"] = static_cast<double>(AllocationCount() - before);
}
BENCHMARK(BM_ConstructAfterFirst);

}  // namespace

int main(int argc, char** argv)
{
    // The first construction writes the revision reports; keep them out of
    // the shared temporary directory unless asked for.
    ::setenv("TMPDIR", "/nonexistent-report-directory", 0);
    isa_bench::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    isa_bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
