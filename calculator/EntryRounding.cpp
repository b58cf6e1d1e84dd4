#include "calculator/EntryRounding.h"

#include "calculator/VennicDlg.h"
#include "toolkit/api/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace vennic {

double RoundedInside(double value, int decimals, const std::function<bool(double)>& taken)
{
    // The nearest as printf rounds it, from the exact binary value.
    const std::string format = "%." + std::to_string(decimals) + "f";
    const std::optional<double> read = toolkit::ParseNumber(FormatValue(format.c_str(), value));
    if (!read) return value;  // not a finite number
    const double nearest = *read;
    if (taken(nearest)) return nearest;

    const double scale = std::pow(10.0, decimals);
    // Beyond 2^52 units of the last decimal the neighbours are not apart.
    if (!(std::fabs(nearest * scale) < 0x1p52)) return nearest;
    const double units = std::nearbyint(nearest * scale);
    // k / scale is the double nearest to the decimal, as its text reads back.
    std::array<double, 4> others{(units - 1) / scale, (units + 1) / scale, (units - 2) / scale, (units + 2) / scale};
    std::stable_sort(others.begin(), others.end(),
                     [value](double a, double b) { return std::fabs(a - value) < std::fabs(b - value); });
    for (const double other : others)
        if (taken(other)) return other;
    return nearest;
}

}  // namespace vennic
