#pragma once
// Pressures; base unit the pascal ("Pa" and "N/m2" are one unit).

#include "units/Dimension.h"

class Pressure : public Dimension {
public:
    Pressure();

    double Convert(int toUnit, double value, int fromUnit) override;
    double StepFactor(int unit) override;
};
