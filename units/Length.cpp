#include "units/Length.h"

extern const char kLengthRevision[] = "%Z% Dimension QK2021:004 Length $Revision: 1.1 $";

Length::Length()
{
    AddUnits(unit::UnitsOf(unit::Quantity::Length));
    SetDefaultUnits(/*englishId=*/unit::kFeet, /*siId=*/unit::kMeters, /*aviationId=*/unit::kFeet);
}

double Length::Convert(int toUnit, double value, int fromUnit) { return ConvertByFactors(toUnit, value, fromUnit); }

double Length::StepFactor(int unit) { return StepFactorOf(unit); }
