#pragma once
// Pressures; base unit the pascal (identifiers 21-28).

#include "units/Dimension.h"

class Pressure : public Dimension {
public:
    Pressure();

    double Convert(int toUnit, double value, int fromUnit) override;
    double StepFactor(int unit) override;
};
