#pragma once
// Speeds; base unit the metre per second.

#include "units/Dimension.h"

class Speed : public Dimension {
public:
    Speed();

    double Convert(int toUnit, double value, int fromUnit) override;
    double StepFactor(int unit) override;
};
