#pragma once
// Temperatures; base unit the degree Celsius.

#include "units/Dimension.h"

class Temperature : public Dimension {
public:
    Temperature();

    double Convert(int toUnit, double value, int fromUnit) override;
    double StepFactor(int unit) override;
};
