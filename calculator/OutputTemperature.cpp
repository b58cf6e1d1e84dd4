// The static and total temperature outputs, worked out in kelvin. They keep
// their unit through the default-unit buttons: every set shows them in C.
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"

namespace vennic {

const OutputDescriptor kTemperatureOutputs[2] = {
    {OutputName::StaticTemperature, IDC_STATIC_TEMP, IDC_STATIC_TEMP_UNITS, &ResultOf(&AtmosphereData::oat)},
    {OutputName::TotalTemperature, IDC_TOTAL_TEMP, IDC_TOTAL_TEMP_UNITS, &ResultOf(&AtmosphereData::tat)},
};

}  // namespace vennic
