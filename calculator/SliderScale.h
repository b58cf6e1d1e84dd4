// Shared arithmetic of the two input rows: spin steps within a kind's limits
// and slider positions on a 100-step grid.
#pragma once

#include "calculator/QuantitySlot.h"

namespace vennic {

// value (in unit) stepped by delta spin counts of the kind's step, then
// bounded to the kind's limits expressed in unit. A negative count (the
// upper arrow) raises the value.
double SpinValue(QuantitySlot& kind, int unit, double value, double delta);

// Whether a slider kept in baseUnitId of sliderUnits (metres of altitude,
// m/s of true airspeed) can be shown in unitId: the unit measures the same
// quantity, as the units' records say.
bool SliderShownIn(const Dimension& sliderUnits, int baseUnitId, int unitId);

// The slider position, truncated toward zero, of offset on a span of 100
// steps; a value off the slider (or not a number) is held to its ends.
int SliderPosition(double offset, double span);

}  // namespace vennic
