#include "units/Speed.h"

extern const char kSpeedRevision[] = "%Z% Dimension QK2021:006 Speed $Revision: 1.2 $";

Speed::Speed()
{
    AddUnits(unit::UnitsOf(unit::Quantity::Speed));
    SetDefaultUnits(/*englishId=*/unit::kFeetPerSecond, /*siId=*/unit::kMetresPerSecond,
                    /*aviationId=*/unit::kKnots);
}

double Speed::Convert(int toUnit, double value, int fromUnit) { return ConvertByFactors(toUnit, value, fromUnit); }

double Speed::StepFactor(int unit) { return StepFactorOf(unit); }
