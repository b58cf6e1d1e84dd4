// The page's section on airspeeds: each program's conversions against the
// reference's flight conditions, below and above Mach 1.
#include "tools/accuracy/Sections.h"

#include "tools/accuracy/Deviation.h"
#include "tools/accuracy/Format.h"
#include "tools/accuracy/Programs.h"
#include "tools/accuracy/Reference.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace accuracy {
namespace {

// The largest deviation of each output of one conversion, below and above Mach 1.
struct SpeedDeviations {
    Extreme mach, tas, eas, cas, qc, altitude;
};

struct Conversion {
    const char* program;
    const char* name;
    SpeedDeviations subsonic, supersonic;
};

// What a conversion is given; the rest of its outputs are compared.
enum Given : unsigned { kMach = 1, kTas = 2, kEas = 4, kCas = 8, kQc = 16, kAltitude = 32 };

// A program's airspeed grid and units.
struct SpeedGrid {
    const char* program;
    double metresPerUnit;    // of its altitude
    double low, high, step;  // altitudes, in its unit
    double tasUnit;          // m/s per unit of its true airspeed
    double easCasUnit;       // m/s per unit of its EAS and CAS
    double tasLimit;         // m/s: faster conditions are outside its range
};

// A reference flight condition in a program's units: altitude, Mach number,
// TAS, EAS, CAS, impact and total pressure (Pa).
struct Inputs {
    double altitude, mach, tas, eas, cas, qc, pt;
};
using Run = std::function<ProgramSpeeds(const Inputs&)>;

// Adds one condition: speeds relative, the altitude found absolute, in ft.
void Compare(const ProgramSpeeds& got, const Flight& ref, const SpeedGrid& grid, unsigned given, double feet,
             SpeedDeviations& d)
{
    if (!(given & kMach)) d.mach.Add(Relative(got.mach, ref.mach), 0.0);
    if (!(given & kTas)) d.tas.Add(Relative(got.tas, ref.tas / grid.tasUnit), 0.0);
    if (!(given & kEas)) d.eas.Add(Relative(got.eas, ref.eas / grid.easCasUnit), 0.0);
    if (!(given & kCas)) d.cas.Add(Relative(got.cas, ref.cas / grid.easCasUnit), 0.0);
    if (!(given & kQc)) d.qc.Add(Relative(got.qc, ref.qc), 0.0);
    if (!(given & kAltitude)) d.altitude.Add(got.altitude - feet, 0.0);
}

std::string AltitudeCell(const Extreme& e) { return e.Seen() ? Format("%+.1f ft", e.Largest()) : "—"; }

// Runs one conversion over the program's altitudes and Mach 0.10 to
// machHigh in steps of 0.01, each given the reference's values.
Conversion Sweep(const SpeedGrid& grid, const char* name, unsigned given, double machHigh, const Run& run)
{
    Conversion c{grid.program, name, {}, {}};
    const int steps = static_cast<int>(std::lround((grid.high - grid.low) / grid.step));
    const int machSteps = static_cast<int>(std::lround((machHigh - 0.10) / 0.01));
    for (int i = 0; i <= steps; ++i) {
        const double h = grid.low + i * grid.step;
        const Real metres = static_cast<Real>(h) * static_cast<Real>(grid.metresPerUnit);
        for (int j = 0; j <= machSteps; ++j) {
            const Real mach = (10 + j) / 100.0L;
            const Flight ref = FlightAt(metres, mach);
            if (ref.tas > static_cast<Real>(grid.tasLimit)) continue;
            const Inputs in{h,
                            static_cast<double>(mach),
                            static_cast<double>(ref.tas / grid.tasUnit),
                            static_cast<double>(ref.eas / grid.easCasUnit),
                            static_cast<double>(ref.cas / grid.easCasUnit),
                            static_cast<double>(ref.qc),
                            static_cast<double>(ref.qc + ref.air.p)};
            Compare(run(in), ref, grid, given, h * grid.metresPerUnit / 0.3048,
                    mach <= 1.0L ? c.subsonic : c.supersonic);
        }
    }
    return c;
}

std::vector<Conversion> Conversions()
{
    const double knot = static_cast<double>(kKnot);
    const double none = 1e300;
    // vennic: every 100 m of its altitudes, true airspeed up to 700 m/s.
    const SpeedGrid vennic{"vennic", 1.0, -1000.0, 15000.0, 100.0, 1.0, 1.0, 700.0};
    // pindle: its dialog's heights, speeds in knots.
    const SpeedGrid pindle{"pindle", 0.3048, 0.0, 45000.0, 500.0, knot, knot, none};
    // atmos: metric rows, Vt in m/s, Ve and Vc in knots.
    const SpeedGrid atmos{"atmos", 0.3048, 0.0, 65000.0, 500.0, 1.0, knot, none};
    const auto height = [](const Inputs& in) { return static_cast<std::int32_t>(in.altitude); };

    return {
        Sweep(vennic, "TAS → Mach, EAS, CAS, qc (`Compute`)", kTas | kAltitude, 2.40,
              [](const Inputs& in) { return VennicFromTas(in.altitude, in.tas); }),
        Sweep(vennic, "CAS → TAS (`TasFromCas`)", kCas | kAltitude, 2.40,
              [](const Inputs& in) { return VennicTasFromCas(in.altitude, in.cas); }),
        Sweep(vennic, "Mach → TAS (`TasFromMach`)", kMach | kAltitude, 2.40,
              [](const Inputs& in) { return VennicTasFromMach(in.altitude, in.mach); }),
        Sweep(vennic, "qc → TAS (`TasFromImpactPressure`)", kQc | kAltitude, 2.40,
              [](const Inputs& in) { return VennicTasFromImpactPressure(in.altitude, in.qc); }),
        Sweep(vennic, "P Total → TAS (`TasFromTotalPressure`)", kAltitude, 2.40,
              [](const Inputs& in) { return VennicTasFromTotalPressure(in.altitude, in.pt); }),
        // A typed Mach number is limited to 0.99; the other fields aren't.
        Sweep(pindle, "Ma → KEAS, KTAS, KCAS, q_c (`speeds_ma`)", kMach | kAltitude, 0.99,
              [height](const Inputs& in) { return PindleFrom(PindleInput::Mach, height(in), in.mach); }),
        Sweep(pindle, "KEAS → Ma, KTAS, KCAS, q_c (`speeds_eas`)", kEas | kAltitude, 2.0,
              [height](const Inputs& in) { return PindleFrom(PindleInput::Keas, height(in), in.eas); }),
        Sweep(pindle, "KTAS → Ma, KEAS, KCAS, q_c (`speeds_tas`)", kTas | kAltitude, 2.0,
              [height](const Inputs& in) { return PindleFrom(PindleInput::Ktas, height(in), in.tas); }),
        Sweep(pindle, "KCAS → Ma, KEAS, KTAS, q_c (`speeds_cas`)", kCas | kAltitude, 2.0,
              [height](const Inputs& in) { return PindleFrom(PindleInput::Kcas, height(in), in.cas); }),
        Sweep(pindle, "q_c → Ma, KEAS, KTAS, KCAS (`speeds_qc`)", kQc | kAltitude, 2.0,
              [height](const Inputs& in) { return PindleFrom(PindleInput::Qc, height(in), in.qc); }),
        Sweep(atmos, "Mach, altitude → Ve, Vc, Vt, qc (option 1)", kMach | kAltitude, 3.0,
              [](const Inputs& in) { return AtmosMachAltitude(in.mach, in.altitude); }),
        Sweep(atmos, "Mach, Ve → altitude, Vc, Vt, qc (option 2)", kMach | kEas, 3.0,
              [](const Inputs& in) { return AtmosMachVe(in.mach, in.eas); }),
        Sweep(atmos, "altitude, Ve → Mach, Vc, Vt, qc (option 3)", kAltitude | kEas, 3.0,
              [](const Inputs& in) { return AtmosAltitudeVe(in.altitude, in.eas); }),
        Sweep(atmos, "altitude, Vc → Mach, Ve, Vt, qc (option 4)", kAltitude | kCas, 3.0,
              [](const Inputs& in) { return AtmosAltitudeVc(in.altitude, in.cas); }),
        Sweep(atmos, "Mach, Vc → altitude, Ve, Vt, qc (option 5)", kMach | kCas, 3.0,
              [](const Inputs& in) { return AtmosMachVc(in.mach, in.cas); }),
    };
}

std::string SpeedTable(const std::vector<Conversion>& all, bool supersonic)
{
    std::string s = "| Program | Conversion | Mach | TAS | EAS | CAS | qc | altitude |\n"
                    "|---|---|---|---|---|---|---|---|\n";
    for (const auto& c : all) {
        const SpeedDeviations& d = supersonic ? c.supersonic : c.subsonic;
        if (!d.mach.Seen() && !d.tas.Seen() && !d.eas.Seen() && !d.cas.Seen() && !d.qc.Seen()) continue;
        s += Format("| `%s` | %s | %s | %s | %s | %s | %s | %s |\n", c.program, c.name, Cell(d.mach).c_str(),
                    Cell(d.tas).c_str(), Cell(d.eas).c_str(), Cell(d.cas).c_str(), Cell(d.qc).c_str(),
                    AltitudeCell(d.altitude).c_str());
    }
    return s;
}

}  // namespace

std::string AirspeedSection()
{
    std::string s;
    s += "## Airspeeds\n\n";
    s += "For a flight condition of the standard (a geopotential altitude and a Mach number M) "
         "the reference gives TAS = M·a, EAS = TAS·√(ρ/ρ0), the impact pressure qc = "
         "p·[(1 + 0.2 M²)^3.5 − 1] up to Mach 1 (Saint-Venant) and qc = p·[(1.2 M²)^3.5·"
         "(6/(7 M² − 1))^2.5 − 1] above it (Rayleigh pitot formula), and CAS = a0·Mc, where "
         "Mc is the Mach number whose impact pressure at sea level (p0) is qc. Each conversion "
         "is given the reference's value of its input (in the program's unit) and its outputs "
         "are compared with the reference's; the input itself is left out. Deviations are "
         "relative, except the altitude that `atmos` finds (options 2 and 5), which is the "
         "difference in feet. Both the program's atmosphere and its airspeed relations are in "
         "these figures.\n\n";
    s += "Grids: Mach 0.10 upwards in steps of 0.01, at every 100 m from −1000 to 15000 m "
         "(`vennic`, true airspeed up to 700 m/s), every 500 ft from 0 to 45000 ft (`pindle`, "
         "its dialog's heights; a typed Mach number is limited to 0.99, other speeds up to "
         "Mach 2) and every 500 ft from 0 to 65000 ft (`atmos`, up to Mach 3).\n\n";
    const auto all = Conversions();
    s += "### Subsonic flight (M ≤ 1): against the Saint-Venant relation\n\n";
    s += SpeedTable(all, false);
    s += "\n### Supersonic flight (M > 1): against the Rayleigh pitot relation\n\n";
    s += SpeedTable(all, true);
    return s;
}

}  // namespace accuracy
