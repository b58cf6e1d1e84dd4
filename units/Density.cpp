#include "units/Density.h"

extern const char kDensityRevision[] = "%Z% Dimension QK2021:012 Density $Revision: 1.2 $";

Density::Density()
{
    AddUnits(unit::UnitsOf(unit::Quantity::Density));
    SetDefaultUnits(/*englishId=*/unit::kSlugsPerCubicFoot, /*siId=*/unit::kKilogramsPerCubicMetre,
                    /*aviationId=*/unit::kKilogramsPerCubicMetre);
}

double Density::Convert(int toUnit, double value, int fromUnit) { return ConvertByFactors(toUnit, value, fromUnit); }

double Density::StepFactor(int unit) { return StepFactorOf(unit); }
