#pragma once
// The measures every section of the accuracy page prints: a relative
// deviation from the reference, the largest of many, and their cells.

#include "tools/accuracy/Format.h"
#include "tools/accuracy/Reference.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace accuracy {

// Relative deviations below this are rounding of the last binary digits
// and are shown as such rather than with digits that mean nothing.
inline constexpr double kNegligible = 1e-12;

inline double Relative(double value, Real reference)
{
    return static_cast<double>((static_cast<Real>(value) - reference) / reference);
}

// The deviation of largest magnitude seen so far and where it was. Magnitudes
// are compared as printed (three significant digits), and of equal ones the
// first on the grid is kept: digits below the printed ones, which are
// rounding, never decide which point is shown.
class Extreme {
public:
    void Add(double deviation, double where)
    {
        if (std::isnan(deviation)) return;
        const double key = Printed(std::fabs(deviation));
        if (!seen || key > largestKey) {
            largest = deviation;
            largestKey = key;
            at = where;
        }
        seen = true;
    }
    bool Seen() const { return seen; }
    double Largest() const { return largest; }
    double At() const { return at; }

private:
    static double Printed(double magnitude)
    {
        if (magnitude < kNegligible) return 0.0;
        char text[32];
        std::snprintf(text, sizeof text, "%.2e", magnitude);
        return std::strtod(text, nullptr);
    }

    bool seen = false;
    double largest = 0.0;
    double largestKey = 0.0;
    double at = 0.0;
};

// A deviation as the page prints it, or "< 1e-12" for one that is rounding only.
inline std::string Deviation(double d)
{
    if (std::fabs(d) < kNegligible) return "< 1e-12";
    return Format("%+.2e", d);
}

// The largest deviation seen, "—" when there was none.
inline std::string Cell(const Extreme& e) { return e.Seen() ? Deviation(e.Largest()) : "—"; }

}  // namespace accuracy
