// The altitude output (the pressure altitude of the evaluation, in metres)
// and the density output (kg/m^3, shown with six decimals).
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"

namespace vennic {

const OutputDescriptor kAltitudeOutputs[2] = {
    {OutputName::Altitude, IDC_ALTITUDE, IDC_ALTITUDE_UNITS_OUT, &ResultOf(&AtmosphereData::altitude)},
    {OutputName::Density, IDC_DENSITY, IDC_DENSITY_UNITS, &ResultOf(&AtmosphereData::rho)},
};

}  // namespace vennic
