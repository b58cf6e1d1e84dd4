// The solvers and relations of the three models with values of any bit
// pattern (NaN, infinities, huge and subnormal numbers): vennic's atmosphere
// and gas, pindle's routines, atmos's pair solver. Nothing may trap, hang or
// read out of bounds; atmos's solver always gives one of its statuses, and
// vennic's ComputeMany the records of one Compute per point, bit for bit,
// and its many-points speed conversions the conversions one by one.

#include "fuzz/FuzzSupport.h"
#include "atmosphere/Atmosphere/CAtmosphere.h"
#include "atmosphere/Gas/CGas.h"
#include "atmosphere/testing/SameRecord.h"
#include "tables/SolvePair.h"

#include <array>
#include <cstdint>
#include <span>

// In a file of its own: pindle's routine atmos and atmos's namespace share a name.
void FuzzPindleRoutines(FuzzedDataProvider& data);

namespace {

using fuzzing::Check;
using fuzzing::Raw;

// Up to nine points (two whole groups and a remainder) through ComputeMany
// and through Compute one by one.
void ManyPoints(FuzzedDataProvider& data)
{
    constexpr std::size_t kMost = 9;
    const std::size_t count = data.ConsumeIntegralInRange<std::size_t>(1, kMost);
    std::array<double, kMost> altitudes{};
    std::array<double, kMost> tas{};
    for (std::size_t i = 0; i < count; ++i) {
        altitudes[i] = Raw<double>(data);
        tas[i] = Raw<double>(data);
    }
    CAtmosphere many(0);
    CAtmosphere single(0);
    std::array<AtmosphereData, kMost> got{};
    std::array<AtmosphereData, kMost> expected{};
    many.ComputeMany(std::span(altitudes.data(), count), std::span(tas.data(), count), got);
    for (std::size_t i = 0; i < count; ++i) single.Compute(altitudes[i], tas[i], expected[i]);
    for (std::size_t i = 0; i < count; ++i) {
        Check(SameRecord(got[i], expected[i]), "ComputeMany gives the records of Compute bit for bit");
    }
    Check(SameRecord(many.State(), single.State()), "ComputeMany leaves the state of the last point's Compute");
    // The same values as impact pressures and calibrated airspeeds at the
    // altitudes, through the many-points speed conversions and one by one.
    std::array<double, kMost> speeds{};
    many.TasFromImpactPressureMany(std::span(tas.data(), count), std::span(altitudes.data(), count), speeds);
    for (std::size_t i = 0; i < count; ++i) {
        Check(SameRecord(speeds[i], single.TasFromImpactPressure(tas[i], altitudes[i])),
              "TasFromImpactPressureMany gives TasFromImpactPressure bit for bit");
    }
    many.TasFromCasMany(std::span(tas.data(), count), std::span(altitudes.data(), count), speeds);
    for (std::size_t i = 0; i < count; ++i) {
        Check(SameRecord(speeds[i], single.TasFromCas(tas[i], altitudes[i])),
              "TasFromCasMany gives TasFromCas bit for bit");
    }
}

void Vennic(FuzzedDataProvider& data)
{
    static CAtmosphere model(0);
    const double x = Raw<double>(data);
    const double y = Raw<double>(data);
    const double z = Raw<double>(data);
    switch (data.ConsumeIntegralInRange(0, 20)) {
    case 0: model.Compute(x, y); break;
    case 1: {
        AtmosphereData out{};
        model.Compute(x, y, out);
        break;
    }
    case 2: (void)model.TemperatureAt(x); break;
    case 3: (void)model.TotalTemperature(x, y, z); break;
    case 4: (void)model.StaticTemperature(x, y); break;
    case 5: (void)model.PressureAt(x); break;
    case 6: (void)model.ImpactPressureFromCas(x); break;
    case 7: (void)model.RayleighImpactPressure(x, y); break;
    case 8: {
        CAtmosphere single(0);
        (void)single.AltitudeFromPressure(x);
        break;
    }
    case 9: (void)model.MachNumber(x, y); break;
    case 10: (void)model.MachFromPressures(x, y); break;
    case 11: (void)model.CasFromImpactPressure(x); break;
    case 12: (void)model.TasFromCas(x, y); break;
    case 13: (void)model.TasFromTotalPressure(x, y); break;
    case 14: (void)model.TasFromImpactPressure(x, y); break;
    case 15: (void)model.TasFromMach(x, y); break;
    case 16: (void)model.IncompressibleSpeedFromTotalPressure(x, y); break;
    case 17: (void)model.SpeedFromDynamicPressure(x, y); break;
    case 18: {
        CAtmosphere single(0);
        single.Compute(x, y);
        (void)single.ImpactPressureFromState();
        (void)single.PressureAltitude();
        break;
    }
    case 19: ManyPoints(data); break;
    default: {
        const CGas gas(x, y);
        (void)gas.GasDensity(z, x);
        (void)gas.SpeedOfSound(z);
        (void)gas.SubsonicImpactPressure(x, y, z);
        (void)gas.GasPressure(y, z);
        (void)gas.StateDensity();
        (void)gas.StateSpeed();
        break;
    }
    }
}

void Atmos(FuzzedDataProvider& data)
{
    float mach = Raw<float>(data), altitude = Raw<float>(data), ve = Raw<float>(data), vc = Raw<float>(data);
    float vt = 0, dynamicPressure = 0, staticPressure = 0, impactPressure = 0;
    const float gravity = data.ConsumeBool() ? 9.807f : 32.2f;
    const atmos::PairStatus status = atmos::SolvePair(mach, altitude, ve, vc, vt, dynamicPressure, staticPressure,
                                                      impactPressure, gravity);
    Check(status == atmos::PairStatus::Solved || status == atmos::PairStatus::NeitherGiven ||
              status == atmos::PairStatus::NoSpeed || status == atmos::PairStatus::NoAltitude ||
              status == atmos::PairStatus::MachTooSmall || status == atmos::PairStatus::SpeedTooSmall ||
              status == atmos::PairStatus::AltitudeTooHigh,
          "the pair solver gives one of its statuses");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    for (int call = 0; call < 16 && data.remaining_bytes() > 0; ++call) {
        switch (data.ConsumeIntegralInRange(0, 2)) {
        case 0: Vennic(data); break;
        case 1: FuzzPindleRoutines(data); break;
        default: Atmos(data); break;
        }
    }
    return 0;
}
