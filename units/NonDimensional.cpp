#include "units/NonDimensional.h"

extern const char kNonDimensionalRevision[] = "%Z% Dimension QK2021:011 NonDimensional $Revision: 1.1 $";

NonDimensional::NonDimensional()
{
    AddUnits(unit::UnitsOf(unit::Quantity::PureNumber));
    // A list filled from a pure number stays empty; FillComboBox still hands
    // back the empty name and the pure number's identifier.
    unitCount = 0;
}

double NonDimensional::Convert(int /*toUnit*/, double value, int /*fromUnit*/) { return value; }

double NonDimensional::StepFactor(int /*unit*/) { return 1.0; }
