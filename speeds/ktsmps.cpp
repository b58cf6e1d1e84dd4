#include "speeds/ktsmps.h"

#include "speeds/single.h"

using speeds_detail::single;
using speeds_detail::wide;

void ktsmps(float& v1, float& v2, float& v3, std::int32_t mode)
{
    const double factor = mode == 1 ? wide(0.51444f) : wide(1.94386f);
    v1 = single(v1 * factor);
    v2 = single(v2 * factor);
    v3 = single(v3 * factor);
}
