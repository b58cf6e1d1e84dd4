#pragma once
// Storing a result in single precision. The routines of this folder compute
// each formula in double precision and keep only its result as a float; this
// is the one place where that rounding happens.

#include <cmath>
#include <limits>

namespace speeds_detail {

// Rounds a double to the nearest float. A magnitude beyond the float range
// becomes an infinity of the same sign and NaN stays NaN, as IEEE arithmetic
// gives them (a plain conversion of such a value is undefined in C++).
inline float single(double x)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isnan(x)) return std::numeric_limits<float>::quiet_NaN();
    if (x > largest || x < -largest) {
        // Values just above the largest float still round down to it.
        if (std::fabs(x) < largest + std::ldexp(1.0, 103))
            return x > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
        return x > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(x);
}

// The value of a single-precision constant, widened for use in a formula.
inline constexpr double wide(float f) { return f; }

}  // namespace speeds_detail
