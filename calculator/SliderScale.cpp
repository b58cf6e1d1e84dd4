#include "calculator/SliderScale.h"

#include "calculator/Vennic_Defines.h"

#include <optional>

namespace vennic {

double SpinValue(QuantitySlot& kind, int unit, double value, double delta)
{
    Dimension& units = *kind.dimension;
    const double factor = units.StepFactor(unit);
    const double high = units.Convert(unit, kind.maximum, kind.baseUnitId);
    const double low = units.Convert(unit, kind.minimum, kind.baseUnitId);
    double stepped = value - factor * kind.step * delta;
    if (stepped > high) stepped = high;
    if (stepped < low) stepped = low;
    return stepped;
}

bool SliderShownIn(const Dimension& sliderUnits, int baseUnitId, int unitId)
{
    const std::optional<unit::Quantity> measured = sliderUnits.QuantityOf(unitId);
    return measured && measured == sliderUnits.QuantityOf(baseUnitId);
}

int SliderPosition(double offset, double span)
{
    const double position = offset / span * kSliderSteps;
    // A master value left out of range by a rejected entry shows at the
    // nearer end; the integer conversion is only made inside the slider.
    if (!(position >= 0)) return 0;
    if (position >= kSliderSteps) return kSliderSteps;
    return static_cast<int>(position);
}

}  // namespace vennic
