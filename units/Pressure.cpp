#include "units/Pressure.h"

extern const char kPressureRevision[] = "%Z% Dimension QK2021:013 Pressure $Revision: 1.1 $";

Pressure::Pressure()
{
    AddUnits(unit::UnitsOf(unit::Quantity::Pressure));
    // The SI default is the first unit of identifier 21, "Pa".
    SetDefaultUnits(/*englishId=*/unit::kPoundsPerSquareFoot, /*siId=*/unit::kPascals,
                    /*aviationId=*/unit::kMillibars);
}

double Pressure::Convert(int toUnit, double value, int fromUnit) { return ConvertByFactors(toUnit, value, fromUnit); }

double Pressure::StepFactor(int unit) { return StepFactorOf(unit); }
