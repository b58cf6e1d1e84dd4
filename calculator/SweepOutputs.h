#pragma once
// What the sweep table reads of the calculator's output panel: the text each
// output field shows and the name of the unit it is shown in. The main dialog
// implements it; the table never touches a control.

#include <string>

namespace vennic {

class SweepOutputs {
public:
    virtual ~SweepOutputs() = default;

    // The text the output value field valueId (IDC_STATIC_PRESSURE ... IDC_VEQV)
    // shows now.
    virtual std::string OutputText(int valueId) const = 0;
    // The name of the current unit of the output shown in field valueId.
    // Not asked for the Mach number (IDC_MACH), which has no unit.
    virtual std::string OutputUnitName(int valueId) const = 0;
};

}  // namespace vennic
