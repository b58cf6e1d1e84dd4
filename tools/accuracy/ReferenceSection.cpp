// The page's section on its reference: the 1976 standard, ISO 2533 beside it,
// and the published values the reference is checked against.
#include "tools/accuracy/Sections.h"

#include "tools/accuracy/Format.h"
#include "tools/accuracy/Published.h"
#include "tools/accuracy/Reference.h"

#include <string>

namespace accuracy {

std::string ReferenceSection()
{
    std::string s;
    s += "## The reference\n\n";
    s += "The reference is the U.S. Standard Atmosphere 1976 (NOAA-S/T 76-1562, NASA-TM-X-74335), worked out in "
         "`long double` (the x87 80-bit format here, 64-bit significand) from its defining constants only: "
         "g0 = 9.80665 m/s², R* = 8314.32 J/(kmol·K), M0 = 28.9644 kg/kmol (so R = R*/M0 = 287.05307 J/(kg·K)), "
         "γ = 1.4, T0 = 288.15 K, p0 = 101325 Pa, the layer bases 0, 11, 20, 32, 47, 51 and 71 km of "
         "geopotential altitude with the lapse rates −6.5, 0, +1, +2.8, 0, −2.8 and −2 K/km, and geometric "
         "altitude z from geopotential altitude H by z = r0·H/(r0 − H) with r0 = 6356766 m. Temperature follows "
         "the layer's lapse rate, pressure the hydrostatic equation, ρ = p·M0/(R*·T) and a = √(γ·R*·T/M0).\n\n";
    s += "ISO 2533:1975 and the ICAO standard atmosphere (Doc 7488/3) have the same layers below 32 km (the "
         "layer table of ISO 2533 as the `atmospheric` gem gives it, "
         "https://www.rubydoc.info/gems/atmospheric/Atmospheric/Isa/Algorithms, `TEMPERATURE_LAYERS`), the same "
         "g0, sea-level temperature and pressure, but R = 287.05287 J/(kg·K) (ICAO Doc 7488/3, Table A, as the "
         "constants of the `icao-isa` crate give them: https://github.com/kenba/icao-isa-rs, "
         "`src/constants.rs`, `g`, `SEA_LEVEL_TEMPERATURE`, `SEA_LEVEL_PRESSURE` and `R`). The page works "
         "ISO 2533 out in the same way with M = 28.96442 kg/kmol (R*/M = 287.052874 J/(kg·K)). The two "
         "standards have the same temperatures and geometric altitudes; ISO 2533's pressures are lower above "
         "sea level, its densities differ by parts in 10⁶ or less and its speeds of sound are 3.5e-07 lower, so "
         "some values differ in the last digit shown below. Every deviation on this page is against 1976; the "
         "atmosphere's largest deviations are also given against ISO 2533.\n\n";
    s += Format("Derived: ρ0 = %.7f kg/m³ and a0 = %.4f m/s (1976); ρ0 = %.7f kg/m³ and a0 = %.4f m/s "
                "(ISO 2533).\n\n",
                static_cast<double>(SeaLevelDensity()), static_cast<double>(SeaLevelSpeedOfSound()),
                static_cast<double>(StandardAt(0.0L, Standard::Iso2533).rho),
                static_cast<double>(StandardAt(0.0L, Standard::Iso2533).a));
    s += "### The reference against published values\n\n";
    s += "The test `accuracy_reference_test` requires the reference, worked out for the standard a source "
         "tabulates, to give each value below to the digits the source gives. None of them was read from the "
         "printed standards, whose tables could not be consulted here: they come from a transcription of "
         "ISO 2533's tables, a table derived from the 1976 constants and the documented examples of two "
         "implementations, each named below with where in it the value stands. The speeds of sound at 1000 and "
         "11000 m and the density at sea level tell the two standards apart at the digits given.\n\n";
    s += "| Quantity | Geopotential altitude | Standard | Source's value | Reference | Source |\n"
         "|---|---|---|---|---|---|\n";
    for (const PublishedValue& v : PublishedValues()) {
        const char* standard = v.standard == Standard::Iso2533 ? "ISO 2533" : "1976";
        s += Format("| %s | %.0f m | %s | %s %s | %.9Lg %s | %d |\n", QuantityName(v.quantity),
                    static_cast<double>(v.geopotential), standard, v.text, v.unitName, ReferenceValue(v), v.unitName,
                    v.source + 1);
    }
    s += "\nSources:\n\n";
    int number = 0;
    for (const Source& source : PublishedSources()) s += Format("%d. %s: %s.\n", ++number, source.name, source.where);
    const Air us = StandardAt(20000.0L);
    const Air iso = StandardAt(20000.0L, Standard::Iso2533);
    s += Format("\nThe same transcription of ISO 2533 gives 54.7487 mbar and 8.80345e-2 kg/m³ at 20000 m, where its "
                "constants give %.4f mbar and %.5e kg/m³ (1976: %.4f mbar and %.5e kg/m³); those two are not in "
                "the check.\n\n",
                static_cast<double>(iso.p / 100.0L), static_cast<double>(iso.rho), static_cast<double>(us.p / 100.0L),
                static_cast<double>(us.rho));
    return s;
}

}  // namespace accuracy
