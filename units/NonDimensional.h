#pragma once
// Pure numbers such as the Mach number: one "unit" without a name (unit::kPureNumber).

#include "units/Dimension.h"

class NonDimensional : public Dimension {
public:
    NonDimensional();

    double Convert(int toUnit, double value, int fromUnit) override;
    double StepFactor(int unit) override;
};
