#include "tables/SolvePair.h"

#include <cfloat>
#include <cmath>
#include <optional>

// Two-layer I.C.A.N. standard atmosphere: a troposphere with a constant lapse rate up
// to 36089.24 ft and an isothermal layer without upper bound above it (the standard's
// isothermal layer ends at 65617 ft, 20 km, above which it warms by 1 K per km; this
// one goes on: docs/accuracy.md gives how far apart they come). Altitudes in
// geopotential ft, speeds in m/s, temperatures in K, densities in kg/m3, pressures in
// Pa inside.
//
// Every constant is a single-precision value. Each step's expression is evaluated in
// double precision and the quantity it names is stored as a float before the next step
// uses it: that is the rounding the printed tables rest on.

namespace atmos {
namespace {

constexpr float ckn = 0.51499f;      // m/s per knot (0.106 % above 1852/3600 m/s)
constexpr float T0 = 288.16f;        // sea-level temperature, K (15 C with 0 C as 273.16 K)
constexpr float L = 0.0019812f;      // lapse rate, K per ft
constexpr float H11 = 36089.24f;     // tropopause altitude, ft
constexpr float T11 = 216.66f;       // temperature above the tropopause, K (-56.5 C, likewise)
constexpr float rho0 = 1.225571f;    // sea-level density, kg/m3
constexpr float R = 287.05307f;      // gas constant of air, J/(kg K)
constexpr float a0 = 340.37582f;     // sea-level speed of sound, m/s
constexpr float ca = 20.051268f;     // a = ca * sqrt(T), m/s
constexpr float a11 = 295.14215f;    // speed of sound above the tropopause, m/s
constexpr float nrho = 4.254293f;    // rho/rho0 = (T/T0)^nrho in the troposphere
constexpr float rho11 = 0.3642699f;  // density at the tropopause, kg/m3
constexpr float k = 4.806372e-05f;   // density decay above the tropopause, per ft
constexpr float cv = 8508.625f;      // T = (cv * Ve / M)^nv
constexpr float nv = 0.3806411f;
constexpr float cp = 2.3750017e10f;  // T = (cp * p/R)^np
constexpr float np = 0.1903206f;
constexpr float PR11 = 78.9227f;   // rho * T at the tropopause (p / R), kg K/m3
constexpr float ray = 166.92159f;  // supersonic pitot (Rayleigh) constant
constexpr float qc1 = 90521.43f;   // impact pressure of Mach 1 at sea level, Pa
constexpr float e27 = 0.2857143f;  // 2/7
constexpr float tol = 0.0001f;     // convergence of the Mach iteration
constexpr float ps0 = 101.325f;    // static pressure printed for sea level, kN/m2
constexpr float cfs = 3.28084f;    // ft/s per m/s
constexpr float cpsf = 20.88508f;  // lb/ft2 per kN/m2
constexpr float gE = 20.0f;        // unitGravity from which output is English

// Stores a double as a float, rounding to nearest; beyond the float range the result
// is the infinity IEEE arithmetic gives, without an out-of-range conversion.
inline float Store(double value)
{
    // FLT_MAX plus half its last place is where rounding to nearest overflows.
    constexpr double overflow = 0x1.ffffffp+127;
    if (std::fabs(value) > FLT_MAX) {
        const double magnitude = std::fabs(value) < overflow ? FLT_MAX : HUGE_VALF;
        return static_cast<float>(value > 0.0 ? magnitude : -magnitude);
    }
    return static_cast<float>(value);
}

// Sea-level static pressure of the impact-pressure relations, Pa (101375.8 in
// single precision, against the standard's 101325).
const float p0 = Store(static_cast<double>(rho0) * R * T0);

// Total-to-static pressure ratio of a Mach number: isentropic up to Mach 1 included,
// Rayleigh's pitot formula above it.
float PressureRatio(float M)
{
    if (M <= 1.0f) {
        return Store(std::pow(1.0 + 0.2f * static_cast<double>(M) * M, 3.5f));
    }
    const float m2 = Store(static_cast<double>(M) * M);
    const float m4 = Store(static_cast<double>(m2) * m2);
    return Store(static_cast<double>(M) * m2 * m4 * ray / std::pow(static_cast<double>(m2) * 7.0f - 1.0f, 2.5f));
}

// Supersonic Mach number M > 1 with scale * (r(M) - 1) = qc, by Newton's method from
// Mach 1. Bounded: the estimate of the last pass is kept if it never settles.
float MachIteration(float scale, float qc)
{
    float M = 1.0f;
    float previous = -99.0f;
    for (int pass = 0; pass < kMachIterationPasses; ++pass) {
        const float m2 = Store(static_cast<double>(M) * M);
        const float m4 = Store(static_cast<double>(m2) * m2);
        const float D = Store(static_cast<double>(m2) * 7.0f - 1.0f);
        const float f = Store(static_cast<double>(scale) *
                              (static_cast<double>(M) * m2 * m4 * ray / std::pow(static_cast<double>(D), 2.5f) - 1.0f));
        const float slope = Store(static_cast<double>(scale) * ray * 7.0f * m2 * m4 *
                                  (2.0f * static_cast<double>(m2) - 1.0f) / std::pow(static_cast<double>(D), 3.5f));
        M = Store(M + (static_cast<double>(qc) - f) / slope);
        // Also ends on a NaN, which compares false.
        if (!(std::fabs(static_cast<double>(M) - previous) >= tol)) {
            break;
        }
        previous = M;
    }
    return M;
}

// The quantities of one row while it is solved: what was given, and the values found
// so far. Units as inside: ft, m/s, K, kg/m3, Pa.
struct Row {
    bool machGiven;
    bool altitudeGiven;
    bool veGiven;
    bool vcGiven;
    float M;           // Mach number
    float H;           // altitude, ft
    float Ve;          // equivalent airspeed, m/s
    float Vc;          // calibrated airspeed, m/s
    float T = 0.0f;    // static temperature, K
    float a = 0.0f;    // speed of sound, m/s
    float rho = 0.0f;  // density, kg/m3
    float Vt = 0.0f;   // true airspeed, m/s
    float qc = 0.0f;   // impact pressure, Pa
};

// Step 0: a negative value is a quantity not given; speeds into m/s.
Row Given(float mach, float altitude, float ve, float vc)
{
    return Row{mach >= 0.0f,
               altitude >= 0.0f,
               ve >= 0.0f,
               vc >= 0.0f,
               mach,
               altitude,
               Store(static_cast<double>(ve) * ckn),
               Store(static_cast<double>(vc) * ckn)};
}

// Step 1: the atmosphere at the altitude, then the speeds it fixes.
std::optional<PairStatus> AtAltitude(Row& row)
{
    if (row.H > H11) {
        row.T = T11;
        row.a = a11;
        row.rho = Store(rho11 * std::exp(-static_cast<double>(k) * (static_cast<double>(row.H) - H11)));
    } else {
        row.T = Store(T0 - static_cast<double>(L) * row.H);
        row.a = Store(ca * std::sqrt(static_cast<double>(row.T)));
        row.rho = Store(rho0 * std::pow(static_cast<double>(row.T) / T0, nrho));
    }
    const float s = Store(std::sqrt(static_cast<double>(row.rho) / rho0));
    if (row.machGiven) {
        row.Vt = Store(static_cast<double>(row.M) * row.a);
        row.Ve = Store(static_cast<double>(row.Vt) * s);
    } else if (row.veGiven) {
        if (s == 0.0f) {
            return PairStatus::AltitudeTooHigh;
        }
        row.Vt = Store(static_cast<double>(row.Ve) / s);
        row.M = Store(static_cast<double>(row.Vt) / row.a);
    } else if (!row.vcGiven) {
        return PairStatus::NoSpeed;
    }
    return std::nullopt;
}

// Step 2: no altitude; the Mach number has to stand in for it.
std::optional<PairStatus> WithoutAltitude(Row& row)
{
    if (!row.machGiven) {
        return PairStatus::NeitherGiven;
    }
    if (row.veGiven) {
        if (row.M == 0.0f) {
            return PairStatus::MachTooSmall;
        }
        row.T = Store(std::pow(static_cast<double>(cv) * row.Ve / row.M, nv));
        row.H = Store((T0 - static_cast<double>(row.T)) / L);
        if (row.H <= H11) {
            row.rho = Store(rho0 * std::pow(static_cast<double>(row.T) / T0, nrho));
            row.a = Store(ca * std::sqrt(static_cast<double>(row.T)));
            row.Vt = Store(static_cast<double>(row.M) * row.a);
        } else {
            row.T = T11;
            row.a = a11;
            row.Vt = Store(static_cast<double>(row.M) * a11);
            const double ratio = static_cast<double>(row.Ve) / row.Vt;
            row.rho = Store(rho0 * (ratio * ratio));
            if (row.rho == 0.0f) {
                return PairStatus::SpeedTooSmall;
            }
            row.H = Store(std::log(rho11 / static_cast<double>(row.rho)) / k + H11);
        }
    } else if (!row.vcGiven) {
        return PairStatus::NoAltitude;
    }
    return std::nullopt;
}

// Step 3a: Vc from the impact pressure at the row's altitude.
void CalibratedFromImpactPressure(Row& row)
{
    const float r = PressureRatio(row.M);
    row.qc = Store(static_cast<double>(row.rho) * R * row.T * (static_cast<double>(r) - 1.0f));
    if (row.qc <= qc1) {
        row.Vc = Store(a0 * std::sqrt(5.0f * (std::pow(static_cast<double>(row.qc) / p0 + 1.0f, e27) - 1.0f)));
    } else {
        const float Mc = MachIteration(p0, row.qc);
        row.Vc = Store(static_cast<double>(a0) * Mc);
    }
}

// Step 3b: the impact pressure from Vc at sea level, then the rest of the row from it.
std::optional<PairStatus> ImpactPressureFromCalibrated(Row& row)
{
    const float Mc = Store(static_cast<double>(row.Vc) / a0);
    row.qc = Store(static_cast<double>(p0) * (static_cast<double>(PressureRatio(Mc)) - 1.0f));
    if (row.altitudeGiven) {
        if (row.rho == 0.0f) {
            return PairStatus::AltitudeTooHigh;
        }
        if (static_cast<double>(rho0) / row.rho * row.qc * (static_cast<double>(T0) / row.T) <= qc1) {
            row.M = Store(std::sqrt(
                5.0f * (std::pow(static_cast<double>(row.qc) / (static_cast<double>(row.rho) * R * row.T) + 1.0f, e27) -
                        1.0f)));
        } else {
            const float P = Store(static_cast<double>(row.rho) * R * row.T);
            row.M = MachIteration(P, row.qc);
        }
        row.Vt = Store(static_cast<double>(row.M) * row.a);
        row.Ve = Store(std::sqrt(static_cast<double>(row.rho) / rho0) * row.Vt);
        return std::nullopt;
    }
    const float r = PressureRatio(row.M);
    if (r == 1.0f) {
        return PairStatus::MachTooSmall;
    }
    const float PR = Store(static_cast<double>(row.qc) / (static_cast<double>(R) * (static_cast<double>(r) - 1.0f)));
    if (PR >= PR11) {
        row.T = Store(std::pow(static_cast<double>(cp) * PR, np));
        row.rho = Store(static_cast<double>(PR) / row.T);
        row.H = Store((T0 - static_cast<double>(row.T)) / L);
        row.a = Store(ca * std::sqrt(static_cast<double>(row.T)));
        row.Vt = Store(static_cast<double>(row.M) * row.a);
    } else {
        row.T = T11;
        row.Vt = Store(static_cast<double>(row.M) * a11);
        row.rho = Store(static_cast<double>(PR) / T11);
        if (row.rho == 0.0f) {
            return PairStatus::SpeedTooSmall;
        }
        row.H = Store(std::log(rho11 / static_cast<double>(row.rho)) / k + H11);
    }
    row.Ve = Store(std::sqrt(static_cast<double>(row.rho) / rho0) * row.Vt);
    return std::nullopt;
}

// The printed values of a solved row.
struct Printed {
    float q;   // dynamic pressure, kN/m2 or lb/ft2
    float Ps;  // static pressure, kN/m2 or lb/ft2
    float qc;  // impact pressure, kN/m2 or lb/ft2
    float Ve;  // knots
    float Vc;  // knots
    float Vt;  // m/s or ft/s
};

// Step 4: pressures, and the units of the chosen system.
Printed InUnits(const Row& row, float unitGravity)
{
    float q = Store(static_cast<double>(row.rho) * 0.5f * row.Vt * row.Vt);
    float Ps = Store(static_cast<double>(row.rho) / rho0 * (static_cast<double>(row.T) / T0) * ps0);
    q = Store(static_cast<double>(q) / 1000.0f);
    float qc = Store(static_cast<double>(row.qc) / 1000.0f);
    const float Ve = Store(static_cast<double>(row.Ve) / ckn);
    const float Vc = Store(static_cast<double>(row.Vc) / ckn);
    float Vt = row.Vt;
    if (unitGravity >= gE) {
        Vt = Store(static_cast<double>(Vt) * cfs);
        qc = Store(static_cast<double>(qc) * cpsf);
        Ps = Store(static_cast<double>(Ps) * cpsf);
        q = Store(static_cast<double>(q) * cpsf);
    }
    return Printed{q, Ps, qc, Ve, Vc, Vt};
}

}  // namespace

PairStatus SolvePair(float& mach, float& altitude, float& ve, float& vc, float& vt, float& dynamicPressure,
                     float& staticPressure, float& impactPressure, float unitGravity)
{
    Row row = Given(mach, altitude, ve, vc);
    if (const std::optional<PairStatus> ended = row.altitudeGiven ? AtAltitude(row) : WithoutAltitude(row)) {
        return *ended;
    }
    if (!row.vcGiven) {
        CalibratedFromImpactPressure(row);
    } else if (const std::optional<PairStatus> ended = ImpactPressureFromCalibrated(row)) {
        return *ended;
    }
    const Printed printed = InUnits(row, unitGravity);

    mach = row.M;
    altitude = row.H;
    ve = printed.Ve;
    vc = printed.Vc;
    vt = printed.Vt;
    dynamicPressure = printed.q;
    staticPressure = printed.Ps;
    impactPressure = printed.qc;
    return PairStatus::Solved;
}

}  // namespace atmos
