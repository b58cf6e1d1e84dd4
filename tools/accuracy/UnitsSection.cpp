// The page's section on vennic's units: the two factors of each unit against
// its exact size.
#include "tools/accuracy/Sections.h"

#include "tools/accuracy/Deviation.h"
#include "tools/accuracy/Format.h"
#include "tools/accuracy/Reference.h"
#include "units/Density.h"
#include "units/Length.h"
#include "units/Pressure.h"
#include "units/Speed.h"
#include "units/UnitIds.h"

#include <string>

namespace accuracy {
namespace {

// One unit of vennic: its quantity, identifier and the exact size of the
// unit in the quantity's SI base unit.
struct UnitDefinition {
    const char* quantity;
    int id;
    Real exact;              // SI base units per unit
    const char* definition;  // how the exact value is formed
};

// The pound is 0.45359237 kg, the foot 0.3048 m (international yard and
// pound, 1959); the pound-force is the pound under standard gravity,
// 9.80665 m/s^2; the conventional millimetre of mercury 133.322387415 Pa.
constexpr Real kPoundForce = 0.45359237L * 9.80665L;  // N
constexpr Real kFootL = 0.3048L;                      // m

}  // namespace

std::string UnitsSection()
{
    Length length;
    Speed speed;
    Pressure pressure;
    Density density;
    const struct {
        Dimension* dimension;
        int base;
        UnitDefinition unit;
    } rows[] = {
        // clang-format off
        {&length, unit::kMeters, {"length", unit::kFeet, kFootL, "0.3048 m"}},
        {&length, unit::kMeters, {"length", unit::kMillimetres, 0.001L, "0.001 m"}},
        {&length, unit::kMeters, {"length", unit::kInches, 0.0254L, "0.0254 m"}},
        {&length, unit::kMeters, {"length", unit::kYards, 0.9144L, "0.9144 m"}},
        {&length, unit::kMeters, {"length", unit::kMiles, 1609.344L, "1609.344 m (statute mile)"}},
        {&length, unit::kMeters, {"length", unit::kKilometres, 1000.0L, "1000 m"}},
        {&length, unit::kMeters, {"length", unit::kNauticalMiles, 1852.0L, "1852 m"}},
        {&speed, unit::kMetresPerSecond, {"speed", unit::kFeetPerSecond, kFootL, "0.3048 m/s"}},
        {&speed, unit::kMetresPerSecond, {"speed", unit::kKilometresPerHour, 1000.0L / 3600.0L, "1000/3600 m/s"}},
        {&speed, unit::kMetresPerSecond, {"speed", unit::kKnots, kKnot, "1852/3600 m/s"}},
        {&speed, unit::kMetresPerSecond, {"speed", unit::kMilesPerHour, 1609.344L / 3600.0L, "1609.344/3600 m/s"}},
        {&pressure, unit::kPascals, {"pressure", unit::kPoundsPerSquareInch, kPoundForce / (0.0254L * 0.0254L),
                                     "0.45359237 kg × 9.80665 m/s² / (0.0254 m)²"}},
        {&pressure, unit::kPascals, {"pressure", unit::kPoundsPerSquareFoot, kPoundForce / (kFootL * kFootL),
                                     "0.45359237 kg × 9.80665 m/s² / (0.3048 m)²"}},
        {&pressure, unit::kPascals, {"pressure", unit::kKilopascals, 1000.0L, "1000 Pa"}},
        {&pressure, unit::kPascals, {"pressure", unit::kMillibars, 100.0L, "100 Pa"}},
        {&pressure, unit::kPascals, {"pressure", unit::kAtmospheres, 101325.0L, "101325 Pa"}},
        {&pressure, unit::kPascals, {"pressure", unit::kBars, 100000.0L, "100000 Pa"}},
        {&pressure, unit::kPascals, {"pressure", unit::kInchesOfMercury, 25.4L * 133.322387415L,
                                     "25.4 × 133.322387415 Pa (conventional, 0 °C)"}},
        {&density, unit::kKilogramsPerCubicMetre, {"density", unit::kSlugsPerCubicFoot,
                                                   kPoundForce / kFootL / (kFootL * kFootL * kFootL),
                                                   "14.593902937 kg (0.45359237 × 9.80665 / 0.3048) per (0.3048 m)³"}},
        // clang-format on
    };
    std::string s = "## `vennic`'s units\n\n";
    s += "Every unit `vennic` offers, with the two factors it converts by, against the unit's exact size: "
         "\"To SI\" is one unit in the SI base unit as `vennic` converts it, \"From SI\" the number of units "
         "it gives for one base unit. The two factors of a unit are stored apart, so they can differ from the "
         "exact value and from each other. "
         "Exact sizes: the foot 0.3048 m, the inch 0.0254 m, the yard 0.9144 m, the statute mile 1609.344 m "
         "and the pound 0.45359237 kg by the international yard and pound agreement of 1959, the nautical mile "
         "1852 m, the pound-force the pound under the standard gravity 9.80665 m/s² (the standard's g0), the "
         "standard atmosphere 101325 Pa, the bar 100000 Pa, and the conventional millimetre of mercury "
         "133.322387415 Pa (so the inch of mercury 3386.388640341 Pa; the value as given in \"Common Industrial "
         "Unit Conversion\", https://www.rostockgroup.com/info/common-industrial-unit-conversion-31350234.html, "
         "which also gives the atmosphere as 1.01325 bar). Temperatures convert by 273.15 K for 0 °C and by 1.8 "
         "(0.5555555555555556 back) between °C and °F, exact to the double's last digit. The metre, M/s, Pa, "
         "N/m2 and Kg/m3 are the base units themselves.\n\n";
    s += "| Quantity | Unit | Exact size | To SI | Deviation | From SI | Deviation from 1/exact |\n"
         "|---|---|---|---|---|---|---|\n";
    for (const auto& row : rows) {
        const double to = row.dimension->Convert(row.base, 1.0, row.unit.id);
        const double from = row.dimension->Convert(row.unit.id, 1.0, row.base);
        // The unit's own name as its list shows it.
        std::string name;
        for (int i = 0;; ++i) {
            if (row.dimension->UnitId(i) == row.unit.id) {
                name = row.dimension->UnitName(i);
                break;
            }
        }
        s += Format("| %s | \"%s\" | %s | %.16g | %s | %.16g | %s |\n", row.unit.quantity, name.c_str(),
                    row.unit.definition, to, Deviation(Relative(to, row.unit.exact)).c_str(), from,
                    Deviation(Relative(from, 1.0L / row.unit.exact)).c_str());
    }
    return s;
}

}  // namespace accuracy
