// The page's section on the atmosphere: each program's temperature, pressure,
// density and speed of sound against the standard on a grid of its altitudes.
#include "tools/accuracy/Sections.h"

#include "tools/accuracy/Deviation.h"
#include "tools/accuracy/Format.h"
#include "tools/accuracy/Programs.h"
#include "tools/accuracy/Reference.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace accuracy {
namespace {

struct AtmosphereProgram {
    const char* name;
    const char* unit;  // of the program's altitude: "m" or "ft"
    double metresPerUnit;
    double low, high;  // range, in the program's unit
    std::function<ProgramAir(double)> air;
};

std::vector<AtmosphereProgram> AtmospherePrograms()
{
    return {
        {"vennic", "m", 1.0, -1000.0, 15000.0, [](double h) { return VennicAir(h); }},
        {"pindle", "ft", 0.3048, -3281.0, 65616.0, [](double h) { return PindleAir(static_cast<std::int32_t>(h)); }},
        {"atmos", "ft", 0.3048, 0.0, 65616.0, [](double h) { return AtmosAir(static_cast<float>(h)); }},
    };
}

struct AirDeviations {
    Extreme t, p, rho, a, pGeometric;
};

void Compare(const ProgramAir& got, const Air& ref, double where, AirDeviations& d)
{
    d.t.Add(Relative(got.t, ref.t), where);
    d.p.Add(Relative(got.p, ref.p), where);
    d.rho.Add(Relative(got.rho, ref.rho), where);
    d.a.Add(Relative(got.a, ref.a), where);
}

std::string Located(const Extreme& e, const char* unit)
{
    if (std::fabs(e.Largest()) < kNegligible) return Deviation(e.Largest());
    return Format("%s at %.0f %s", Deviation(e.Largest()).c_str(), e.At(), unit);
}

// Round altitudes in km and, for the programs that work in whole feet, the
// nearest whole foot (20 km as 65616 ft, the top of pindle's upper layer).
constexpr std::array<int, 8> kRoundKm{0, 1, 2, 5, 8, 11, 15, 20};

double RoundFeet(int km)
{
    if (km == 20) return 65616.0;
    return std::round(km * 1000.0 / 0.3048);
}

// The standards a program's atmosphere is compared with.
struct StandardName {
    Standard standard;
    const char* name;
};
constexpr std::array<StandardName, 2> kStandards{{{Standard::Us1976, "1976"}, {Standard::Iso2533, "ISO 2533"}}};

std::string LargestDeviationTable(const std::vector<AtmosphereProgram>& programs)
{
    std::string s = "| Program | Against | Altitudes | T | p | ρ | a | p, altitude read as geometric |\n"
                    "|---|---|---|---|---|---|---|---|\n";
    for (const auto& program : programs) {
        for (const auto& standard : kStandards) {
            AirDeviations d;
            for (double h = program.low; h <= program.high; h += 1.0) {
                const ProgramAir got = program.air(h);
                const Real metres = static_cast<Real>(h) * static_cast<Real>(program.metresPerUnit);
                Compare(got, StandardAt(metres, standard.standard), h, d);
                d.pGeometric.Add(Relative(got.p, StandardAt(GeopotentialFromGeometric(metres), standard.standard).p),
                                 h);
            }
            s += Format("| `%s` | %s | %.0f … %.0f %s | %s | %s | %s | %s | %s |\n", program.name, standard.name,
                        program.low, program.high, program.unit, Located(d.t, program.unit).c_str(),
                        Located(d.p, program.unit).c_str(), Located(d.rho, program.unit).c_str(),
                        Located(d.a, program.unit).c_str(), Located(d.pGeometric, program.unit).c_str());
        }
    }
    return s;
}

std::string StandardTables()
{
    std::string s = "\n### The standard at the round altitudes\n\n";
    s += "U.S. Standard Atmosphere 1976, the reference of every deviation below:\n\n";
    s += "| Geopotential altitude | Geometric altitude | T (K) | p (Pa) | ρ (kg/m³) | a (m/s) |\n";
    s += "|---|---|---|---|---|---|\n";
    for (int km : kRoundKm) {
        const Real h = km * 1000.0L;
        const Air ref = StandardAt(h);
        s += Format("| %d m | %.1f m | %.3f | %.2f | %.6f | %.3f |\n", km * 1000,
                    static_cast<double>(GeometricFromGeopotential(h)), static_cast<double>(ref.t),
                    static_cast<double>(ref.p), static_cast<double>(ref.rho), static_cast<double>(ref.a));
    }
    s += "\nISO 2533 and ICAO Doc 7488 at the same altitudes (the same T and geometric altitude), and their "
         "relative difference from 1976:\n\n";
    s += "| Geopotential altitude | p (Pa) | ρ (kg/m³) | a (m/s) | p | ρ | a |\n";
    s += "|---|---|---|---|---|---|---|\n";
    for (int km : kRoundKm) {
        const Real h = km * 1000.0L;
        const Air us = StandardAt(h);
        const Air iso = StandardAt(h, Standard::Iso2533);
        s += Format("| %d m | %.2f | %.6f | %.3f | %s | %s | %s |\n", km * 1000, static_cast<double>(iso.p),
                    static_cast<double>(iso.rho), static_cast<double>(iso.a),
                    Deviation(Relative(static_cast<double>(iso.p), us.p)).c_str(),
                    Deviation(Relative(static_cast<double>(iso.rho), us.rho)).c_str(),
                    Deviation(Relative(static_cast<double>(iso.a), us.a)).c_str());
    }
    return s;
}

// One table row: where, then the relative deviations of T, p, rho and a.
std::string DeviationRow(const std::string& where, const ProgramAir& got, const Air& ref)
{
    return Format("| %s | %s | %s | %s | %s |\n", where.c_str(), Deviation(Relative(got.t, ref.t)).c_str(),
                  Deviation(Relative(got.p, ref.p)).c_str(), Deviation(Relative(got.rho, ref.rho)).c_str(),
                  Deviation(Relative(got.a, ref.a)).c_str());
}

// How the atmosphere of atmos is read from its rows, and its own temperature.
std::string AtmosColumns()
{
    const float tropopause = 216.66f;  // K, atmos's temperature above its tropopause
    return Format("`atmos` prints no temperature, density or speed of sound. Its columns here are worked out from "
                  "a metric row of Mach 1 at the altitude (option 1), as `SolvePair` returns it, before the "
                  "rounding of the printed fields: p is the static pressure (kN/m² × 1000), ρ = 2·q/Vt² from the "
                  "dynamic pressure q and the true airspeed Vt, a = Vt/Mach, and T = (a/20.051268)², the program's "
                  "a = 20.051268·√T solved for T, so T carries the single-precision rounding of a twice over. The "
                  "program's own temperature is 288.16 − 0.0019812·H K (H in ft) up to 36089.24 ft and 216.66 K "
                  "above; "
                  "216.66 K is %s from the standard's 216.65 K, which the T column shows within a unit of its "
                  "third digit.\n",
                  Deviation(Relative(static_cast<double>(tropopause), 216.65L)).c_str());
}

// atmos above its range: it continues the isothermal layer, the standard
// warms by 1 K per km from 20 km.
std::string AtmosAboveRange()
{
    std::string s = "\n### `atmos` above 65617 ft\n\n";
    s += "`atmos` has no upper altitude: above its tropopause it keeps 216.66 K at any height, and options 2 "
         "and 5 can find altitudes above 65617 ft (20000 m), where the standard's next layer warms by 1 K per "
         "km. It says nothing of this; the page's grid above stops at 65616 ft. Relative deviation from the "
         "standard (1976):\n\n";
    s += "| Altitude | T | p | ρ | a |\n|---|---|---|---|---|\n";
    for (double feet : {65617.0, 70000.0, 80000.0, 90000.0, 100000.0}) {
        const ProgramAir got = AtmosAir(static_cast<float>(feet));
        const Air ref = StandardAt(static_cast<Real>(feet) * 0.3048L);
        s += DeviationRow(Format("%.0f ft (%.2f m)", feet, feet * 0.3048), got, ref);
    }
    return s;
}

}  // namespace

std::string AtmosphereSection()
{
    std::string s;
    s += "## Atmosphere\n\n";
    s += "Largest relative deviation of each program's temperature, pressure, density and speed of sound from "
         "the standard, over its own altitude range on a grid of every metre (`vennic`) or every whole foot "
         "(`pindle`, `atmos`), against the 1976 reference and against ISO 2533. The altitude given with each is "
         "the first point of the grid, from the lowest altitude up, at which the deviation rounded to the three "
         "digits shown reaches its largest magnitude (where the deviation stays at its largest over a range of "
         "altitudes, the lowest of them, not necessarily where the unrounded deviation is largest); `atmos`'s "
         "T, ρ and a are worked out from its rows, as its section below says. "
         "The last column gives "
         "the largest pressure deviation if the program's altitude were read as geometric instead.\n\n";
    const auto programs = AtmospherePrograms();
    s += LargestDeviationTable(programs);
    s += StandardTables();

    for (const auto& program : programs) {
        const bool feet = program.metresPerUnit != 1.0;
        s += Format("\n### `%s` at the round altitudes\n\n", program.name);
        s += "Relative deviation from the 1976 standard at the same geopotential altitude (against ISO 2533, "
             "subtract the relative difference of ISO 2533 in the table above, to within 1e-8).\n\n";
        if (std::string(program.name) == "atmos") s += AtmosColumns() + "\n";
        s += "| Altitude | T | p | ρ | a |\n|---|---|---|---|---|\n";
        for (int km : kRoundKm) {
            const double h = feet ? RoundFeet(km) : km * 1000.0;
            const ProgramAir got = program.air(h);
            const Air ref = StandardAt(static_cast<Real>(h) * static_cast<Real>(program.metresPerUnit));
            std::string where = feet ? Format("%.0f ft (%.2f m)", h, h * 0.3048) : Format("%.0f m", h);
            if (h > program.high) where += ", above its range";
            s += DeviationRow(where, got, ref);
        }
    }
    s += AtmosAboveRange();
    return s;
}

}  // namespace accuracy
