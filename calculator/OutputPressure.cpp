// The four pressure outputs, all worked out in pascals.
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"

namespace vennic {

const OutputDescriptor kPressureOutputs[4] = {
    {OutputName::StaticPressure, IDC_STATIC_PRESSURE, IDC_STATIC_PRESSURE_UNITS, &ResultOf(&AtmosphereData::ps)},
    {OutputName::TotalPressure, IDC_TOTAL_PRESSURE, IDC_TOTAL_PRESSURE_UNITS, &ResultOf(&AtmosphereData::pt)},
    {OutputName::DynamicPressure, IDC_DYNAMIC_PRESSURE, IDC_DYNAMIC_PRESSURE_UNITS, &ResultOf(&AtmosphereData::q)},
    {OutputName::ImpactPressure, IDC_IMPACT_PRESSURE, IDC_IMPACT_PRESSURE_UNITS, &ResultOf(&AtmosphereData::qc)},
};

}  // namespace vennic
