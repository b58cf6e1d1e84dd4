#include "units/Temperature.h"

extern const char kTemperatureRevision[] = "%Z% Dimension QK2021:007 Temperature $Revision: 1.1 $";

Temperature::Temperature()
{
    AddUnits(unit::UnitsOf(unit::Quantity::Temperature));
    // Every default set shows degrees Celsius, which the three default indices of 0 already name.
}

// Through degrees Celsius. A source outside the class is taken as already in
// degrees Celsius; a target outside it gets the value in degrees Celsius.
double Temperature::Convert(int toUnit, double value, int fromUnit)
{
    const double celsius = ToBase(value, fromUnit);
    const unit::Unit* target = Record(toUnit);
    return target == nullptr ? celsius : FromBase(*target, celsius);
}

double Temperature::StepFactor(int /*unit*/) { return 1.0; }
