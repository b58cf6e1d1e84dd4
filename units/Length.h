#pragma once
// Lengths and altitudes; base unit the metre.

#include "units/Dimension.h"

class Length : public Dimension {
public:
    Length();

    double Convert(int toUnit, double value, int fromUnit) override;
    double StepFactor(int unit) override;
};
