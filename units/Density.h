#pragma once
// Densities; base unit the kilogram per cubic metre.

#include "units/Dimension.h"

class Density : public Dimension {
public:
    Density();

    double Convert(int toUnit, double value, int fromUnit) override;
    double StepFactor(int unit) override;
};
