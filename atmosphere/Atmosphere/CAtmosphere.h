// The two-layer International Standard Atmosphere with the airspeed and
// pitot-static relations that rest on it: a troposphere of constant lapse
// rate below the tropopause altitude and an isothermal layer above it,
// without lower or upper limit. All quantities SI: m, Pa, K, kg/m^3, m/s.
// Every altitude is a geopotential (pressure) altitude in metres: the layers
// are laid out per geopotential metre, as the standard's are, and nothing
// here converts from a geometric altitude (docs/accuracy.md shows how far
// apart the two are).
//
// Standards followed: the layers of the U.S. Standard Atmosphere, 1976 and
// ISO 2533:1975 (AtmosphericConstants.h); the subsonic isentropic pitot
// relation and the supersonic Rayleigh pitot formula (Pressure.cpp,
// Speed.cpp, the gas library's Pressure.cpp); calibrated airspeed is the
// speed of the same impact pressure at standard sea level, equivalent
// airspeed the true airspeed times the root of the density ratio.
// An input outside a relation's domain gives -1.0.
//
// Not re-entrant across threads: an object is used by one thread at a time.
#pragma once

#include "atmosphere/Atmosphere/AtmosphereStructures.h"
#include "atmosphere/Gas/CGas.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr char kCAtmosphereHeaderRevision[] = "%Z% CAtmosphere QK2011:009 CAtmosphere $Revision: 1.4 $";

class CAtmosphere : public CGas {
public:
    // Air with the standard constants when empty is 0; any other value leaves
    // every constant at 0 (an atmosphere nothing can use). The first
    // construction in a run writes the revision reports "Gas Class " and
    // "Atmosphere_Class ". Evaluates at 0 m and 0 m/s, so the result record
    // is valid from the start. Every caller passes 0 (docs/glossary.md).
    explicit CAtmosphere(int empty);
    // A non-standard atmosphere; writes the atmosphere report (not the gas
    // report) on the first construction in a run.
    explicit CAtmosphere(const AtmosphereConstants& constants);

    // --- Full evaluation ------------------------------------------------
    // Evaluates at the altitude (m) and true airspeed (m/s) against the
    // standard reference; returns the object's own record, overwritten by
    // the next evaluation.
    const AtmosphereData* Compute(double altitude, double tas);
    // The same, copied into the caller's record.
    void Compute(double altitude, double tas, AtmosphereData& out);
    // The evaluation itself; fills the gas state and the working values.
    void Evaluate(double altitude, double tas, const ReferenceConditions& reference);
    // Many independent points at once: out[i] is the record of
    // Compute(altitudes[i], trueAirspeeds[i], out[i]), bit for bit, for i below
    // the shortest of the three lengths (a not-a-number is one on both roads,
    // though its sign and payload, which operand of two NaNs an operation
    // passes on, are the compiler's choice); afterwards the object is as that
    // series of Compute calls leaves it. The points are worked out several at
    // a time, stage by stage, so that the processor overlaps their chains of
    // powers and exponentials. out must not overlap the inputs.
    void ComputeMany(std::span<const double> altitudes, std::span<const double> trueAirspeeds,
                     std::span<AtmosphereData> out);

    // --- Temperature ------------------------------------------------------
    // Standard temperature at a geopotential (pressure) altitude (m), K.
    double TemperatureAt(double altitude) const;
    // T * (1 + (gamma-1)/2 * M^2 * recovery); -1 unless T > 0.
    double TotalTemperature(double temperature, double mach, double recovery) const;
    // Tt / (1 + (gamma-1)/2 * M^2); -1 unless Tt > 0.
    double StaticTemperature(double totalTemperature, double mach) const;

    // --- Pressure -----------------------------------------------------------
    // Standard static pressure at a geopotential (pressure) altitude (m), Pa.
    double PressureAt(double altitude) const;
    // Impact pressure of the current state, Pa: Rayleigh above Mach 1,
    // isentropic at and below it.
    double ImpactPressureFromState() const;
    // Sea-level impact pressure of a calibrated airspeed (m/s), Pa.
    double ImpactPressureFromCas(double cas) const;
    // Pitot impact pressure behind a normal shock (Rayleigh), Pa.
    double RayleighImpactPressure(double mach, double pressure) const;

    // --- Altitude -----------------------------------------------------------
    // Pressure altitude of a static pressure (Pa), m; stores the pressure in
    // the state first. -1 for a pressure <= 0.
    double AltitudeFromPressure(double pressure);
    // Pressure altitude of the state's static pressure, m.
    double PressureAltitude() const;

    // --- Speed ----------------------------------------------------------------
    // speed / sonicSpeed; the third argument has no effect (docs/glossary.md).
    double MachNumber(double speed, double sonicSpeed, int ignored = 0) const;
    // Subsonic Mach number of static and impact pressure (Pa).
    double MachFromPressures(double staticPressure, double impactPressure) const;
    // Subsonic calibrated airspeed of an impact pressure, m/s; -1 for Qc <= 0.
    double CasFromImpactPressure(double impactPressure) const;
    // Speed whose pitot impact pressure at the given conditions is the input,
    // m/s: closed form up to the sonic impact pressure, above it a
    // fixed-gain iteration on the Mach number. -1 for an impact pressure that
    // is not a finite number.
    double SpeedFromImpactPressure(double impactPressure, double pressure, double density, double sonicSpeed) const;
    // Closed-form subsonic inverse of the isentropic pitot relation, m/s.
    double SubsonicSpeedFromImpactPressure(double impactPressure, double pressure, double density) const;
    // True airspeed (m/s) at an altitude (m) from a calibrated airspeed, a
    // total pressure, an impact pressure or a Mach number.
    double TasFromCas(double cas, double altitude) const;
    double TasFromTotalPressure(double totalPressure, double altitude) const;
    double TasFromImpactPressure(double impactPressure, double altitude) const;
    double TasFromMach(double mach, double altitude) const;
    // Many independent points at once: out[i] is
    // TasFromImpactPressure(impactPressures[i], altitudes[i]), or
    // TasFromCas(calibratedAirspeeds[i], altitudes[i]), bit for bit, for i
    // below the shortest of the three lengths. Worked out several at a time,
    // stage by stage, as ComputeMany is, and the supersonic iterations side
    // by side, so that the points' powers overlap. out may be the first
    // input itself; it must not overlap the inputs otherwise.
    void TasFromImpactPressureMany(std::span<const double> impactPressures, std::span<const double> altitudes,
                                   std::span<double> out) const;
    void TasFromCasMany(std::span<const double> calibratedAirspeeds, std::span<const double> altitudes,
                        std::span<double> out) const;
    // Bernoulli (incompressible) speeds at an altitude, m/s.
    double IncompressibleSpeedFromTotalPressure(double totalPressure, double altitude) const;
    double SpeedFromDynamicPressure(double dynamicPressure, double altitude) const;

private:
    void LoadStandardConstants();
    void Derive();
    // The same relation with its pressure terms given: guardedPressure is
    // P + guard (Pa), speedScale is P/(rho + guard) * 2 gamma/(gamma-1) (m2/s2),
    // so that a caller with fixed conditions works them out once. Its two
    // powers, one after the other:
    double SubsonicSpeed(double impactPressure, double guardedPressure, double speedScale) const;
    // (1 + qc / guardedPressure)^((gamma-1)/gamma),
    double PitotPressureRatio(double impactPressure, double guardedPressure) const;
    // and the speed of that ratio, (speedScale * (ratio - 1))^0.5 (m/s).
    double SpeedOfPressureRatio(double pressureRatio, double speedScale) const;

    // How the speed of an impact pressure at a static pressure is found.
    enum class PitotInverse {
        ClosedForm,  // at most the sonic impact pressure: the subsonic relation
        Iteration,   // above it: the iteration on the Mach number
        NoSpeed,     // an impact pressure that is not a finite number: -1
    };
    PitotInverse PitotInverseOf(double impactPressure, double pressure) const;
    // The fixed-gain iteration on the Mach number of SpeedFromImpactPressure,
    // a pass at a time, so that several can run side by side.
    struct PitotIteration {
        double mach = 1.0;
        double estimate = 0.0;  // impact pressure of the Mach number before the last step, Pa
        int passes = 0;
        // Every step so far was the largest upward one: the Mach number is
        // then 1 + 0.02 + 0.02 ... (passes times), the same for every
        // impact pressure and static pressure.
        bool rising = true;
    };
    bool Unfinished(const PitotIteration& iteration, double impactPressure) const;
    void Step(PitotIteration& iteration, double impactPressure, double pressure) const;
    // The Mach number the iteration ends on.
    double IteratedMach(double impactPressure, double pressure) const;
    // The Rayleigh formula's bracket (its impact pressure per pascal of
    // static pressure) at the Mach number of a rising iteration after the
    // given passes: the pass's estimate is the static pressure times it, bit
    // for bit, as the bracket doesn't depend on the pressure. Worked out the
    // first time a pass asks for it, then kept.
    double RisingBracket(int passes) const;
    // Kept for Mach 1 ... 3.54, 128 largest steps: beyond them a rising
    // iteration works its estimates out in full again.
    static constexpr int kRisingPasses = 128;
    // Only the first risingBracketCount are ever read, so the rest is left
    // unset (a construction doesn't clear the whole array).
    mutable std::array<double, kRisingPasses> risingBrackets;
    mutable int risingBracketCount = 0;
    mutable double risingMach = 1.0;  // Mach number of the last bracket kept

    // What the altitude and the reference pressure alone give an evaluation.
    struct AltitudeTerms {
        bool valid = false;
        std::uint64_t altitudeBits = 0;
        std::uint64_t referenceBits = 0;
        double ps = 0;                // static pressure, Pa
        double pressureAltitude = 0;  // m
        double temperature = 0;       // K
        double rho = 0;               // kg/m^3
        double sigma = 0;             // density ratio
        double sigmaRoot = 0;         // sqrt(sigma)
        double sonicSpeed = 0;        // m/s
    };
    // The altitude terms in three stages: the static pressure of the altitude
    // corrected to the reference pressure (Pa), its pressure altitude (m),
    // then the rest from those two.
    double StaticPressure(double altitude, double referencePressure) const;
    double PressureAltitudeOf(double staticPressure) const;
    void CompleteAltitudeTerms(AltitudeTerms& terms) const;
    // Worked out again only when the altitude or the reference pressure
    // differs bit for bit from the last evaluation's.
    void EvaluateAltitudeTerms(double altitude, double referencePressure);
    AltitudeTerms altitudeTerms;

    // The speed terms: impact pressure (Pa) of a Mach number and true
    // airspeed (m/s) at a static pressure (Pa) and density (kg/m^3), Rayleigh
    // above Mach 1; how the calibrated airspeed of an impact pressure is
    // found; the calibrated airspeed (m/s) itself.
    double ImpactPressure(double mach, double trueAirspeed, double staticPressure, double density) const;
    PitotInverse CalibratedAirspeedForm(double mach, double impactPressure) const;
    double CalibratedAirspeed(double mach, double impactPressure) const;
    // The record of an evaluation from its altitude terms and speed terms:
    // total pressure and temperature, equivalent airspeed and dynamic pressure
    // are worked out here.
    AtmosphereData Record(const AltitudeTerms& terms, double trueAirspeed, double mach, double impactPressure,
                          double calibratedAirspeed) const;

    // ComputeMany's points, kLanes at a time; the calibrated airspeeds that
    // need the iteration are handed to pitotLanes, which runs kPitotLanes of
    // them side by side. Four of each measured best (bench/ManyPointsBench.cpp):
    // more calls of pow in flight than the processor's reorder window holds
    // gain nothing.
    static constexpr std::size_t kLanes = 4;
    static constexpr std::size_t kPitotLanes = 4;
    class PitotLanes;
    void ComputeLanes(const double* altitudes, const double* trueAirspeeds, AtmosphereData* out,
                      PitotLanes& pitotLanes) const;
    // TasFromImpactPressure for kLanes points, stage by stage; the
    // iterations go to pitotLanes. Reads every input before it writes out.
    void TasLanes(const double* impactPressures, const double* altitudes, double* out, PitotLanes& pitotLanes) const;

    AtmosphereData results{};

    // Working values of the last evaluation.
    double tas = 0;               // true airspeed, m/s
    double cas = 0;               // calibrated airspeed, m/s
    double eas = 0;               // equivalent airspeed, m/s
    double sigma = 0;             // density ratio
    double q = 0;                 // dynamic pressure, Pa
    double pressureAltitude = 0;  // m

    // Atmosphere constants.
    double p0 = 0;         // sea-level pressure, Pa
    double rho0 = 0;       // sea-level density, kg/m^3
    double t0 = 0;         // sea-level temperature, K
    double lapseRate = 0;  // K/m
    double a0 = 0;         // sea-level speed of sound, m/s
    double t11 = 0;        // tropopause temperature, K
    double h11 = 0;        // tropopause altitude, m
    double p11 = 0;        // tropopause pressure, Pa

    // Derived constants.
    double troposphereExponent = 0;      // k = -R*L/g
    double troposphereScale = 0;         // T0/L, m
    double scaleHeight = 0;              // H = R*T11/g, m
    double inverseExponent = 0;          // 1/k
    double inverseScaleHeight = 0;       // 1/H, 1/m
    double pitotExponent = 0;            // gamma/(gamma-1)
    double halfFactor = 0;               // (gamma-1)/(2 gamma)
    double rayleighFactor1 = 0;          // (gamma+1)/2
    double rayleighFactor2 = 0;          // 2 gamma/(gamma+1)
    double rayleighFactor3 = 0;          // (gamma-1)/(gamma+1)
    double rayleighExponent = 0;         // 1/(1-gamma)
    double inversePitotExponent = 0;     // (gamma-1)/gamma
    double speedFactor = 0;              // 2 gamma/(gamma-1)
    double calibratedSpeedConstant = 0;  // (P0/rho0) * 2 gamma/(gamma-1), m^2/s^2
    // The Rayleigh impact pressure at Mach 1 per pascal of static pressure
    // (0.892929 for air): the sonic impact pressure at any static pressure
    // is that pressure times this factor, bit for bit.
    double sonicImpactFactor = 0;
    // Constants of the subsonic calibrated airspeed at sea level, so that an
    // evaluation divides only by what changes (each is the value the general
    // formula works out first, so the result is the same to the bit).
    double seaLevelGuardedPressure = 0;  // P0 + division guard, Pa
    double seaLevelSpeedScale = 0;       // (P0 / (rho0 + division guard)) * 2 gamma/(gamma-1), m^2/s^2
    double halfGammaMinusOne = 0;        // (gamma-1)/2
};
