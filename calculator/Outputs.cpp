// The output panel: twelve results, each converted from its field of the last
// evaluation into the unit chosen in its list, and the Mach number; and the
// descriptions of the outputs by group.
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"

namespace vennic {

// The four pressure outputs, all worked out in pascals.
const OutputDescriptor kPressureOutputs[4] = {
    {OutputName::StaticPressure, IDC_STATIC_PRESSURE, IDC_STATIC_PRESSURE_UNITS, &ResultOf(&AtmosphereData::ps)},
    {OutputName::TotalPressure, IDC_TOTAL_PRESSURE, IDC_TOTAL_PRESSURE_UNITS, &ResultOf(&AtmosphereData::pt)},
    {OutputName::DynamicPressure, IDC_DYNAMIC_PRESSURE, IDC_DYNAMIC_PRESSURE_UNITS, &ResultOf(&AtmosphereData::q)},
    {OutputName::ImpactPressure, IDC_IMPACT_PRESSURE, IDC_IMPACT_PRESSURE_UNITS, &ResultOf(&AtmosphereData::qc)},
};

// The static and total temperature outputs, worked out in kelvin. They keep
// their unit through the default-unit buttons: every set shows them in C.
const OutputDescriptor kTemperatureOutputs[2] = {
    {OutputName::StaticTemperature, IDC_STATIC_TEMP, IDC_STATIC_TEMP_UNITS, &ResultOf(&AtmosphereData::oat)},
    {OutputName::TotalTemperature, IDC_TOTAL_TEMP, IDC_TOTAL_TEMP_UNITS, &ResultOf(&AtmosphereData::tat)},
};

// The four speed outputs, worked out in m/s.
const OutputDescriptor kSpeedOutputs[4] = {
    {OutputName::Vtas, IDC_VTAS, IDC_VTAS_UNITS, &ResultOf(&AtmosphereData::vtas)},
    {OutputName::Vcas, IDC_VCAS, IDC_VCAS_UNITS, &ResultOf(&AtmosphereData::vcas)},
    {OutputName::Veqv, IDC_VEQV, IDC_VEQV_UNITS, &ResultOf(&AtmosphereData::veqv)},
    {OutputName::SonicSpeed, IDC_SONIC_SPEED, IDC_SONIC_SPEED_UNITS, &ResultOf(&AtmosphereData::sonicSpeed)},
};

// The altitude output (the pressure altitude of the evaluation, in metres)
// and the density output (kg/m^3, shown with six decimals).
const OutputDescriptor kAltitudeOutputs[2] = {
    {OutputName::Altitude, IDC_ALTITUDE, IDC_ALTITUDE_UNITS_OUT, &ResultOf(&AtmosphereData::altitude)},
    {OutputName::Density, IDC_DENSITY, IDC_DENSITY_UNITS, &ResultOf(&AtmosphereData::rho)},
};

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

// The Mach number has no unit.
void VennicDlg::RefreshMachNumber()
{
    if (results != nullptr) machText = FormatValue(ResultOf(&AtmosphereData::mach).format, results->mach);
}

}  // namespace vennic
