// The page's section on why the programs' figures differ.
#include "tools/accuracy/Sections.h"

#include "tools/accuracy/Deviation.h"
#include "tools/accuracy/Format.h"
#include "tools/accuracy/Reference.h"

#include <string>

namespace accuracy {

std::string ReasonsSection()
{
    // atmos forms its pitot reference pressure as this single-precision product, Pa.
    const float atmosPitotPressure = 1.225571f * 287.05307f * 288.16f;
    const double atmosKnot = 0.51499;  // m/s per knot
    return "## Why the figures differ\n\n"
           "Each program keeps its own constants and precision by design:\n\n"
           "- `vennic`: double precision, but g = 9.8065 m/s² and R = 287.05 J/(kg·K) (the "
           "standard's 9.80665 and 287.05307), a stored tropopause pressure of 22631.7 Pa (a step "
           "of 0.5 Pa at 11000 m), ρ0 = 1.225 kg/m³ and a0 = 340.29 m/s in the calibrated "
           "airspeed, and a supersonic inversion that stops within 5 Pa; the impact pressure of an "
           "entered total pressure is taken less its own static pressure, which at low speed "
           "magnifies that pressure's deviation. Its unit factors are in the next section.\n"
           "- `pindle`: single precision results from rounded constants (R = 287.053, ρ0 = 1.225, "
           "exponent 4.255319, 9.81 m/s² above the tropopause, 0.51444 m/s per knot) and the "
           "subsonic pitot relation kept above Mach 1.\n" +
           Format("- `atmos`: single precision throughout, T0 = 288.16 K and 216.66 K above the tropopause (15 °C "
                  "and −56.5 °C converted with 273.16 K for 0 °C instead of the standard's 273.15 K), "
                  "ρ0 = 1.225571 kg/m³ (so %.1f Pa, ρ0·R·T0 = 1.225571 × 287.05307 × 288.16 in single "
                  "precision, in its pitot relations), a0 = 340.37582 m/s, and %.5f m/s per knot, which is not "
                  "the knot of 1852/3600 = %.6f m/s but %s (%.3f %%) more, so a speed it gives in knots is that "
                  "much smaller a number than in knots of 1852 m per hour. Above 65617 ft it continues its isothermal "
                  "layer (see above).\n",
                  static_cast<double>(atmosPitotPressure), atmosKnot, static_cast<double>(kKnot),
                  Deviation(Relative(atmosKnot, kKnot)).c_str(),
                  100.0 * static_cast<double>(Relative(atmosKnot, kKnot)));
}

}  // namespace accuracy
