// The output panel: twelve results, each converted from its field of the last
// evaluation into the unit chosen in its list, and the Mach number.
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"

namespace vennic {

void VennicDlg::SetUpOutputs()
{
    dialog->UpdateData(true);
    for (Output& output : outputs) {
        const OutputDescriptor& descriptor = *output.descriptor;
        output.slot.dimension = descriptor.result->makeDimension();
        output.slot.baseUnitId = descriptor.result->baseUnitId;
        output.slot.dimension->FillComboBox(*dialog->ComboBox(descriptor.unitListId), output.unitText,
                                            output.slot.currentUnitId);
    }
    SetOutputUnitListsActive();
    dialog->UpdateData(false);
}

void VennicDlg::SetOutputUnitListsActive()
{
    for (const Output& output : outputs) dialog->EnableControl(output.descriptor->unitListId, outputsActive);
}

void VennicDlg::RefreshOutputs()
{
    for (Output& output : outputs) RefreshOutput(output);
    RefreshMachNumber();
}

void VennicDlg::RefreshOutput(Output& output)
{
    if (results == nullptr) return;
    const OutputDescriptor& descriptor = *output.descriptor;
    const ResultInfo& result = *descriptor.result;
    const double value = output.slot.dimension->Convert(output.slot.currentUnitId, results->*result.field,
                                                        output.slot.baseUnitId);
    output.valueText = FormatValue(result.format, value);
}

void VennicDlg::OutputUnitChanged(Output& output)
{
    dialog->UpdateData(true);
    const int position = SelectedPosition(output.descriptor->unitListId);
    if (position < 0) return;
    Dimension& units = *output.slot.dimension;
    output.slot.currentUnitId = units.UnitId(position);
    output.unitText = units.UnitName(position);
    RefreshOutput(output);
    dialog->UpdateData(false);
    OutputUnitsChanged();
}

void VennicDlg::OutputToUnitSet(Output& output, int unitSet)
{
    Dimension& units = *output.slot.dimension;
    output.slot.currentUnitId = units.DefaultUnitId(unitSet);
    output.unitText = units.DefaultUnitName(unitSet);
    RefreshOutput(output);
}

}  // namespace vennic
