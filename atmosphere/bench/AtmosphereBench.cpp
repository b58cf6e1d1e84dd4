// Speed of the standard atmosphere. The target is relative, measured in the
// same run: a subsonic Compute within twice the time of the bare standard
// library calls it needs (the baselines below, once as independent calls
// the processor may overlap, once fed one into the next as in Compute). Constructing a CAtmosphere
// after the first (which writes the revision reports) allocates nothing:
// see the allocations counter of BM_ConstructAfterFirst.
#include "atmosphere/Atmosphere/CAtmosphere.h"
#include "atmosphere/tests/CountingNew.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

CAtmosphere& Model()
{
    static CAtmosphere atmosphere(0);
    return atmosphere;
}

void BM_ComputeSubsonicTroposphere(benchmark::State& state)
{
    CAtmosphere& atmosphere = Model();
    double altitude = 3000;
    double tas = 150;
    for (auto _ : state) {
        benchmark::DoNotOptimize(altitude);
        benchmark::DoNotOptimize(tas);
        benchmark::DoNotOptimize(atmosphere.Compute(altitude, tas));
    }
}
BENCHMARK(BM_ComputeSubsonicTroposphere);

// The standard library calls of one Compute at 3000 m, 150 m/s: pressure,
// pressure altitude, speed of sound, impact pressure, the calibrated
// airspeed's power and root, and the equivalent airspeed's root.
void BM_BaselineTroposphereCalls(benchmark::State& state)
{
    double pressureBase = 0.93232, exponent = 5.25585196896815, ratio = 0.69192,
           k = 0.19026411053892828, sonic = 107964.4, impact = 1.0549, pitot = 3.5,
           cas = 1.1063, inversePitot = 0.2857142857142857, root = 17000.0, sigma = 0.7421;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pressureBase);
        benchmark::DoNotOptimize(ratio);
        benchmark::DoNotOptimize(sonic);
        benchmark::DoNotOptimize(impact);
        benchmark::DoNotOptimize(cas);
        benchmark::DoNotOptimize(root);
        benchmark::DoNotOptimize(sigma);
        benchmark::DoNotOptimize(std::pow(pressureBase, exponent));
        benchmark::DoNotOptimize(std::pow(ratio, k));
        benchmark::DoNotOptimize(std::sqrt(sonic));
        benchmark::DoNotOptimize(std::pow(impact, pitot));
        benchmark::DoNotOptimize(std::pow(cas, inversePitot));
        benchmark::DoNotOptimize(std::pow(root, 0.5));
        benchmark::DoNotOptimize(std::sqrt(sigma));
    }
}
BENCHMARK(BM_BaselineTroposphereCalls);

// The same calls fed one into the next, as in Compute, where each result is
// the next call's input (pressure, pressure altitude, temperature, impact
// pressure, calibrated airspeed). "+ r * 0.0" adds that dependency without
// changing the argument. As with Compute, one pass doesn't wait for the
// one before.
void BM_BaselineTroposphereCallsChained(benchmark::State& state)
{
    double pressureBase = 0.93232, exponent = 5.25585196896815, ratio = 0.69192,
           k = 0.19026411053892828, sonic = 107964.4, impact = 1.0549, pitot = 3.5,
           cas = 1.1063, inversePitot = 0.2857142857142857, root = 17000.0, sigma = 0.7421;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pressureBase);
        double r = std::pow(pressureBase, exponent);
        r = std::pow(ratio + r * 0.0, k);
        const double a = std::sqrt(sonic + r * 0.0);
        benchmark::DoNotOptimize(std::sqrt(sigma + r * 0.0));
        r = std::pow(impact + a * 0.0, pitot);
        r = std::pow(cas + r * 0.0, inversePitot);
        r = std::pow(root + r * 0.0, 0.5);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BaselineTroposphereCallsChained);

void BM_ComputeSubsonicStratosphere(benchmark::State& state)
{
    CAtmosphere& atmosphere = Model();
    double altitude = 12000;
    double tas = 200;
    for (auto _ : state) {
        benchmark::DoNotOptimize(altitude);
        benchmark::DoNotOptimize(tas);
        benchmark::DoNotOptimize(atmosphere.Compute(altitude, tas));
    }
}
BENCHMARK(BM_ComputeSubsonicStratosphere);

// The same for 12000 m, 200 m/s: the exponential of the isothermal layer
// and the logarithm of its inverse take the place of the two layer powers.
void BM_BaselineStratosphereCalls(benchmark::State& state)
{
    double height = -0.1577, ratio = 0.8541, sonic = 87066.3, impact = 1.0549, pitot = 3.5,
           cas = 1.1063, inversePitot = 0.2857142857142857, root = 17000.0, sigma = 0.2546;
    for (auto _ : state) {
        benchmark::DoNotOptimize(height);
        benchmark::DoNotOptimize(ratio);
        benchmark::DoNotOptimize(sonic);
        benchmark::DoNotOptimize(impact);
        benchmark::DoNotOptimize(cas);
        benchmark::DoNotOptimize(root);
        benchmark::DoNotOptimize(sigma);
        benchmark::DoNotOptimize(std::exp(height));
        benchmark::DoNotOptimize(std::log(ratio));
        benchmark::DoNotOptimize(std::sqrt(sonic));
        benchmark::DoNotOptimize(std::pow(impact, pitot));
        benchmark::DoNotOptimize(std::pow(cas, inversePitot));
        benchmark::DoNotOptimize(std::pow(root, 0.5));
        benchmark::DoNotOptimize(std::sqrt(sigma));
    }
}
BENCHMARK(BM_BaselineStratosphereCalls);

void BM_BaselineStratosphereCallsChained(benchmark::State& state)
{
    double height = -0.1577, ratio = 0.8541, sonic = 87066.3, impact = 1.0549, pitot = 3.5,
           cas = 1.1063, inversePitot = 0.2857142857142857, root = 17000.0, sigma = 0.2546;
    for (auto _ : state) {
        benchmark::DoNotOptimize(height);
        double r = std::exp(height);
        r = std::log(ratio + r * 0.0);
        const double a = std::sqrt(sonic + r * 0.0);
        benchmark::DoNotOptimize(std::sqrt(sigma + r * 0.0));
        r = std::pow(impact + a * 0.0, pitot);
        r = std::pow(cas + r * 0.0, inversePitot);
        r = std::pow(root + r * 0.0, 0.5);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BaselineStratosphereCallsChained);

// Supersonic: Rayleigh impact pressure; at 15000 m the calibrated airspeed
// still has the closed form, at sea level it takes the iteration.
void BM_ComputeSupersonic(benchmark::State& state)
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
BENCHMARK(BM_ComputeSupersonic)->Args({15000, 700})->Args({0, 400});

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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
