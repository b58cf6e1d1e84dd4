#include "units/Pressure.h"

#include <array>

extern const char kPressureRevision[] = "%Z% Dimension QK2021:013 Pressure $Revision: 1.1 $";

namespace {

// "Pa" and "N/m2" are one unit under two names and share identifier 21.
constexpr std::array<FactorUnit, 9> kPressureUnits{{
    // name       id  pascals per unit      units per pascal           step factor
    {"Pa", 21, 1.0, 1.0, 1.0},
    {"N/m2", 21, 1.0, 1.0, 1.0},
    {"psi", 22, 6894.651832258482, 0.0001450399562340815, 0.01},
    {"lb/Ft^2", 23, 47.879526612906126, 0.020885753697707735, 0.1},
    {"KPa", 24, 1000.0, 0.001, 0.01},
    {"mBAR", 28, 100.0, 0.01, 0.01},
    {"Atm", 25, 101325.0, 9.869232667160129e-06, 0.01},
    {"BAR", 26, 100000.0, 1e-05, 0.0001},
    {"In Hg", 27, 3386.535810922933, 0.000295287, 0.1},
}};

constexpr int kPascals = 0;
constexpr int kPoundsPerSquareFoot = 3;
constexpr int kMillibars = 5;

}  // namespace

Pressure::Pressure() {
    AddUnits(kPressureUnits);
    SetDefaultIndices(/*english=*/kPoundsPerSquareFoot, /*si=*/kPascals, /*aviation=*/kMillibars);
}

double Pressure::Convert(int toUnit, double value, int fromUnit) {
    return ConvertByFactors(kPressureUnits, toUnit, value, fromUnit);
}

double Pressure::StepFactor(int unit) {
    return StepFactorOf(kPressureUnits, unit);
}
