// The four speed outputs, worked out in m/s, and the Mach number, which has
// no unit.
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"

namespace vennic {

const OutputDescriptor kSpeedOutputs[4] = {
    {OutputName::Vtas, IDC_VTAS, IDC_VTAS_UNITS, &ResultOf(&AtmosphereData::vtas)},
    {OutputName::Vcas, IDC_VCAS, IDC_VCAS_UNITS, &ResultOf(&AtmosphereData::vcas)},
    {OutputName::Veqv, IDC_VEQV, IDC_VEQV_UNITS, &ResultOf(&AtmosphereData::veqv)},
    {OutputName::SonicSpeed, IDC_SONIC_SPEED, IDC_SONIC_SPEED_UNITS, &ResultOf(&AtmosphereData::sonicSpeed)},
};

void VennicDlg::RefreshMachNumber()
{
    if (results != nullptr) machText = FormatValue(ResultOf(&AtmosphereData::mach).format, results->mach);
}

}  // namespace vennic
