// Construction, the full evaluation and the library's revision report.
#include "atmosphere/Atmosphere/CAtmosphere.h"

#include "atmosphere/Atmosphere/AtmosphericConstants.h"
#include "utilities/ConfigControl/ConfigControl.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

extern const char kCAtmosphereRevision[] = "%Z% CAtmosphere QK2011:002 CAtmosphere $Revision: 1.4 $";
extern const char kAtmosphereTemperatureRevision[];
extern const char kAtmospherePressureRevision[];
extern const char kAtmosphereAltitudeRevision[];
extern const char kAtmosphereSpeedRevision[];

namespace {

bool atmosphereRegistered = false;

void RegisterAtmosphere()
{
    if (atmosphereRegistered) {
        return;
    }
    atmosphereRegistered = true;
    OpenRevisionReport("Atmosphere_Class ");
    RegisterRevision(kCAtmosphereRevision);
    RegisterRevision(kAtmosphereTemperatureRevision);
    RegisterRevision(kAtmospherePressureRevision);
    RegisterRevision(kAtmosphericConstantsRevision);
    RegisterRevision(kAtmosphereAltitudeRevision);
    RegisterRevision(kAtmosphereSpeedRevision);
    RegisterRevision(kAtmosphereStructuresRevision);
    RegisterRevision(kCAtmosphereHeaderRevision);
    CloseRevisionReport();
}

}  // namespace

CAtmosphere::CAtmosphere(int empty) : CGas(kGasAir)
{
    RegisterAtmosphere();
    if (empty == 0) {
        LoadStandardConstants();
    }
    Derive();
    Compute(0, 0);
}

CAtmosphere::CAtmosphere(const AtmosphereConstants& constants)
    : CGas(constants.gamma, constants.gasConstant), p0(constants.p0), rho0(constants.rho0), t0(constants.t0),
      lapseRate(constants.lapseRate), a0(constants.a0), t11(constants.t11), h11(constants.h11), p11(constants.p11)
{
    RegisterAtmosphere();
    Derive();
    Compute(0, 0);
}

void CAtmosphere::LoadStandardConstants()
{
    p0 = kSeaLevelPressure;
    rho0 = kSeaLevelDensity;
    t0 = kSeaLevelTemperature;
    lapseRate = kLapseRate;
    a0 = kSeaLevelSonicSpeed;
    t11 = kTropopauseTemperature;
    h11 = kTropopauseAltitude;
    p11 = kTropopausePressure;
}

void CAtmosphere::Derive()
{
    troposphereExponent = 0 - gasConstant * lapseRate / kGravity;
    troposphereScale = t0 / lapseRate;
    scaleHeight = gasConstant * t11 / kGravity;
    inverseExponent = 1 / troposphereExponent;
    inverseScaleHeight = 1 / scaleHeight;
    pitotExponent = gamma / (gamma - 1);
    halfFactor = (gamma - 1) / (2 * gamma);
    rayleighFactor1 = (gamma + 1) / 2;
    rayleighFactor2 = 2 * gamma / (gamma + 1);
    rayleighFactor3 = (gamma - 1) / (gamma + 1);
    rayleighExponent = 1 / (1 - gamma);
    inversePitotExponent = (gamma - 1) / gamma;
    speedFactor = 2 * gamma / (gamma - 1);
    calibratedSpeedConstant = (p0 / rho0) * speedFactor;
    // Exactly the bracket of the Rayleigh formula at Mach 1 (a pressure of 1
    // multiplies nothing away).
    sonicImpactFactor = RayleighImpactPressure(1.0, 1.0);
    seaLevelGuardedPressure = p0 + kDivisionGuard;
    seaLevelSpeedScale = (p0 / (rho0 + kDivisionGuard)) * speedFactor;
    halfGammaMinusOne = (gamma - 1) / 2;
}

const AtmosphereData* CAtmosphere::Compute(double altitude, double trueAirspeed)
{
    Compute(altitude, trueAirspeed, results);
    return &results;
}

void CAtmosphere::Compute(double altitude, double trueAirspeed, AtmosphereData& out)
{
    Evaluate(altitude, trueAirspeed, ReferenceConditions{p0, t0});
    out = AtmosphereData{
        state.qc,
        state.ps,
        state.pt,
        tas,
        cas,
        eas,
        state.temperature,
        state.totalTemperature,
        state.rho,
        state.sonicSpeed,
        state.mach,
        sigma,
        q,
        pressureAltitude,
    };
}

double CAtmosphere::StaticPressure(double altitude, double referencePressure) const
{
    return PressureAt(altitude) + (referencePressure - p0);
}

void CAtmosphere::CompleteAltitudeTerms(AltitudeTerms& terms) const
{
    // The temperature follows the pressure altitude of the corrected static
    // pressure, not the altitude given; with the standard reference they agree.
    terms.temperature = TemperatureAt(terms.pressureAltitude);
    terms.rho = GasDensity(terms.temperature, terms.ps);
    terms.sigma = terms.rho / rho0;
    terms.sigmaRoot = std::sqrt(terms.sigma);
    terms.sonicSpeed = SpeedOfSound(terms.temperature);
}

void CAtmosphere::EvaluateAltitudeTerms(double altitude, double referencePressure)
{
    AltitudeTerms& terms = altitudeTerms;
    terms.ps = StaticPressure(altitude, referencePressure);
    terms.pressureAltitude = PressureAltitudeOf(terms.ps);
    CompleteAltitudeTerms(terms);
    terms.altitudeBits = std::bit_cast<std::uint64_t>(altitude);
    terms.referenceBits = std::bit_cast<std::uint64_t>(referencePressure);
    terms.valid = true;
}

// Calibrated airspeed: the speed of the same impact pressure at sea-level
// standard conditions. Below Mach 1 and wherever the impact pressure is at
// most the sonic one at sea level that is the subsonic relation, with its
// sea-level terms worked out once (SubsonicSpeedFromImpactPressure(qc, p0,
// rho0) to the bit); above, SpeedFromImpactPressure's iteration.
CAtmosphere::PitotInverse CAtmosphere::CalibratedAirspeedForm(double mach, double impactPressure) const
{
    return mach > 1 ? PitotInverseOf(impactPressure, p0) : PitotInverse::ClosedForm;
}

double CAtmosphere::CalibratedAirspeed(double mach, double impactPressure) const
{
    switch (CalibratedAirspeedForm(mach, impactPressure)) {
    case PitotInverse::ClosedForm: return SubsonicSpeed(impactPressure, seaLevelGuardedPressure, seaLevelSpeedScale);
    case PitotInverse::Iteration: return IteratedMach(impactPressure, p0) * a0;
    case PitotInverse::NoSpeed: break;
    }
    return -1.0;
}

AtmosphereData CAtmosphere::Record(const AltitudeTerms& terms, double trueAirspeed, double mach, double impactPressure,
                                   double calibratedAirspeed) const
{
    const double equivalentAirspeed = terms.sigmaRoot * trueAirspeed;
    return AtmosphereData{
        impactPressure,
        terms.ps,
        terms.ps + impactPressure,
        trueAirspeed,
        calibratedAirspeed,
        equivalentAirspeed,
        terms.temperature,
        TotalTemperature(terms.temperature, mach, 1.0),
        terms.rho,
        terms.sonicSpeed,
        mach,
        terms.sigma,
        0.5 * rho0 * equivalentAirspeed * equivalentAirspeed,
        terms.pressureAltitude,
    };
}

void CAtmosphere::Evaluate(double altitude, double trueAirspeed, const ReferenceConditions& reference)
{
    const AltitudeTerms& terms = altitudeTerms;
    if (!terms.valid || terms.altitudeBits != std::bit_cast<std::uint64_t>(altitude) ||
        terms.referenceBits != std::bit_cast<std::uint64_t>(reference.pressure)) {
        EvaluateAltitudeTerms(altitude, reference.pressure);
    }
    const double mach = MachNumber(trueAirspeed, terms.sonicSpeed);
    const double qc = ImpactPressure(mach, trueAirspeed, terms.ps, terms.rho);
    const AtmosphereData r = Record(terms, trueAirspeed, mach, qc, CalibratedAirspeed(mach, qc));
    // Written whole every time: other operations (AltitudeFromPressure) write the state.
    state = GasState{r.qc, r.ps, r.pt, r.rho, r.oat, r.tat, r.sonicSpeed, r.mach};
    tas = r.vtas;
    cas = r.vcas;
    eas = r.veqv;
    sigma = r.sigma;
    q = r.q;
    pressureAltitude = r.altitude;
}

// The speeds of ComputeMany and of the many-points conversions that need
// the iteration, kPitotLanes of them run side by side a pass at a time: each
// lane makes the same passes as IteratedMach, and a lane that ends is filled
// again by the next.
class CAtmosphere::PitotLanes {
public:
    explicit PitotLanes(const CAtmosphere& model) : model(model) {}

    // Queues the iteration of an impact pressure at a static pressure (Pa)
    // whose Mach number times sonicSpeed (m/s) goes to target; with every
    // lane taken, runs them until one ends. One that has met its test before
    // the first pass (an impact pressure within the tolerance of 0 Pa) ends
    // at once on Mach 1, as IteratedMach does.
    void Add(double& target, double impactPressure, double pressure, double sonicSpeed)
    {
        const Lane lane{&target, impactPressure, pressure, sonicSpeed, {}};
        if (!model.Unfinished(lane.iteration, impactPressure)) {
            target = lane.iteration.mach * sonicSpeed;
            return;
        }
        lanes[busy++] = lane;
        if (busy == kPitotLanes) {
            RunUntilOneEnds();
        }
    }

    // Runs every queued iteration to its end.
    void Finish()
    {
        while (busy > 0) {
            RunUntilOneEnds();
        }
    }

private:
    struct Lane {
        double* target;
        double impactPressure;  // Pa
        double pressure;        // static, Pa
        double sonicSpeed;      // m/s
        PitotIteration iteration;
    };

    void RunUntilOneEnds()
    {
        for (;;) {
            // A lane is taken only while its iteration is unfinished: each
            // pass steps every lane.
            for (std::size_t k = 0; k < busy; ++k) {
                model.Step(lanes[k].iteration, lanes[k].impactPressure, lanes[k].pressure);
            }
            std::size_t kept = 0;
            for (std::size_t k = 0; k < busy; ++k) {
                Lane& lane = lanes[k];
                if (model.Unfinished(lane.iteration, lane.impactPressure)) {
                    lanes[kept++] = lane;
                } else {
                    *lane.target = lane.iteration.mach * lane.sonicSpeed;
                }
            }
            const bool ended = kept < busy;
            busy = kept;
            if (ended) {
                return;
            }
        }
    }

    const CAtmosphere& model;
    std::array<Lane, kPitotLanes> lanes{};
    std::size_t busy = 0;
};

void CAtmosphere::ComputeMany(std::span<const double> altitudes, std::span<const double> trueAirspeeds,
                              std::span<AtmosphereData> out)
{
    const std::size_t count = std::min({altitudes.size(), trueAirspeeds.size(), out.size()});
    if (count == 0) {
        return;
    }
    // The last point (and those that don't fill a group) take Compute itself,
    // which leaves the object's state and altitude terms as a Compute per
    // point leaves them.
    const std::size_t last = count - 1;
    PitotLanes pitotLanes(*this);
    std::size_t i = 0;
    for (; i + kLanes <= last; i += kLanes) {
        ComputeLanes(altitudes.data() + i, trueAirspeeds.data() + i, out.data() + i, pitotLanes);
    }
    pitotLanes.Finish();
    for (; i < count; ++i) {
        Compute(altitudes[i], trueAirspeeds[i], out[i]);
    }
}

// Evaluate's steps for kLanes points, each step for every point before the
// next step: a step's powers of different points don't wait for each other.
// Every point gets the operations of Compute in Compute's order, with the
// standard reference pressure.
void CAtmosphere::ComputeLanes(const double* altitudes, const double* trueAirspeeds, AtmosphereData* out,
                               PitotLanes& pitotLanes) const
{
    std::array<AltitudeTerms, kLanes> terms;
    for (std::size_t k = 0; k < kLanes; ++k) {
        terms[k].ps = StaticPressure(altitudes[k], p0);
    }
    for (std::size_t k = 0; k < kLanes; ++k) {
        terms[k].pressureAltitude = PressureAltitudeOf(terms[k].ps);
    }
    std::array<double, kLanes> mach{};
    for (std::size_t k = 0; k < kLanes; ++k) {
        CompleteAltitudeTerms(terms[k]);
        mach[k] = MachNumber(trueAirspeeds[k], terms[k].sonicSpeed);
    }
    std::array<double, kLanes> qc{};
    for (std::size_t k = 0; k < kLanes; ++k) {
        qc[k] = ImpactPressure(mach[k], trueAirspeeds[k], terms[k].ps, terms[k].rho);
    }
    std::array<PitotInverse, kLanes> form{};
    std::array<double, kLanes> ratio{};
    for (std::size_t k = 0; k < kLanes; ++k) {
        form[k] = CalibratedAirspeedForm(mach[k], qc[k]);
        if (form[k] == PitotInverse::ClosedForm) {
            ratio[k] = PitotPressureRatio(qc[k], seaLevelGuardedPressure);
        }
    }
    for (std::size_t k = 0; k < kLanes; ++k) {
        const double cas = form[k] == PitotInverse::ClosedForm ? SpeedOfPressureRatio(ratio[k], seaLevelSpeedScale)
                                                               : -1.0;
        out[k] = Record(terms[k], trueAirspeeds[k], mach[k], qc[k], cas);
        if (form[k] == PitotInverse::Iteration) {
            pitotLanes.Add(out[k].vcas, qc[k], p0, a0);
        }
    }
}

void CAtmosphere::TasFromImpactPressureMany(std::span<const double> impactPressures, std::span<const double> altitudes,
                                            std::span<double> out) const
{
    const std::size_t count = std::min({impactPressures.size(), altitudes.size(), out.size()});
    PitotLanes pitotLanes(*this);
    std::size_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        TasLanes(impactPressures.data() + i, altitudes.data() + i, out.data() + i, pitotLanes);
    }
    pitotLanes.Finish();
    for (; i < count; ++i) {
        out[i] = TasFromImpactPressure(impactPressures[i], altitudes[i]);
    }
}

void CAtmosphere::TasFromCasMany(std::span<const double> calibratedAirspeeds, std::span<const double> altitudes,
                                 std::span<double> out) const
{
    const std::size_t count = std::min({calibratedAirspeeds.size(), altitudes.size(), out.size()});
    PitotLanes pitotLanes(*this);
    std::size_t i = 0;
    for (; i + kLanes <= count; i += kLanes) {
        std::array<double, kLanes> qc{};
        for (std::size_t k = 0; k < kLanes; ++k) {
            qc[k] = ImpactPressureFromCas(calibratedAirspeeds[i + k]);
        }
        TasLanes(qc.data(), altitudes.data() + i, out.data() + i, pitotLanes);
    }
    pitotLanes.Finish();
    for (; i < count; ++i) {
        out[i] = TasFromCas(calibratedAirspeeds[i], altitudes[i]);
    }
}

// TasFromImpactPressure's steps for kLanes points, each step for every point
// before the next: PressureAt, the density and speed of sound, then
// SpeedFromImpactPressure's form and its two powers (SubsonicSpeed), or the
// iteration.
void CAtmosphere::TasLanes(const double* impactPressures, const double* altitudes, double* out,
                           PitotLanes& pitotLanes) const
{
    std::array<double, kLanes> qc{};
    std::array<double, kLanes> pressure{};
    for (std::size_t k = 0; k < kLanes; ++k) {
        qc[k] = impactPressures[k];
        pressure[k] = PressureAt(altitudes[k]);
    }
    std::array<double, kLanes> density{};
    std::array<double, kLanes> sonicSpeed{};
    std::array<PitotInverse, kLanes> form{};
    std::array<double, kLanes> ratio{};
    for (std::size_t k = 0; k < kLanes; ++k) {
        const double temperature = TemperatureAt(altitudes[k]);
        density[k] = GasDensity(temperature, pressure[k]);
        sonicSpeed[k] = SpeedOfSound(temperature);
        form[k] = PitotInverseOf(qc[k], pressure[k]);
        if (form[k] == PitotInverse::ClosedForm) {
            ratio[k] = PitotPressureRatio(qc[k], pressure[k] + kDivisionGuard);
        }
    }
    for (std::size_t k = 0; k < kLanes; ++k) {
        switch (form[k]) {
        case PitotInverse::ClosedForm:
            out[k] = SpeedOfPressureRatio(ratio[k], (pressure[k] / (density[k] + kDivisionGuard)) * speedFactor);
            break;
        case PitotInverse::Iteration: pitotLanes.Add(out[k], qc[k], pressure[k], sonicSpeed[k]); break;
        case PitotInverse::NoSpeed: out[k] = -1.0; break;
        }
    }
}
