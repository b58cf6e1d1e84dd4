// Altitude of a standard-atmosphere density or static pressure. The dialog's
// relations work on a standard atmosphere of their own, so the one on
// display keeps its last evaluation.
#include "atmosphere/Atmosphere/AtmosphericConstants.h"
#include "calculator/InverseRelations.h"
#include "calculator/VennicDlg.h"

#include <cmath>

namespace vennic {

namespace {

constexpr double kRelativeTolerance = 0.0001;  // of the target density
constexpr double kGain = 500.0;                // m of altitude per kg/m^3 of density error
constexpr int kPassBound = 50000;

// Where the search starts, by the target density (kg/m^3): m.
double StartingAltitude(double density)
{
    if (density < 0.1) return 16000.0;
    if (density < 0.4) return 12000.0;
    if (density < 0.8) return 6000.0;
    if (density < 1.0) return 3000.0;
    return 0.0;
}

}  // namespace

// A fixed-gain search: each pass corrects the altitude by the gain times the
// density error. The atmosphere's density falls with height, so a density
// above the target raises the altitude.
DensitySearch SearchAltitudeForDensity(const CAtmosphere& model, double density)
{
    const double tolerance = kRelativeTolerance * density;
    DensitySearch search;
    search.altitude = StartingAltitude(density);
    if (std::fabs(kSeaLevelDensity - density) <= tolerance) {
        search.found = true;
        return search;
    }
    for (;;) {
        const double h = search.altitude;
        const double error = model.GasDensity(model.TemperatureAt(h), model.PressureAt(h)) - density;
        ++search.passes;
        search.altitude = h + kGain * error;
        if (search.passes > kPassBound) {
            search.altitude = -1.0;
            return search;
        }
        if (std::fabs(error) <= tolerance) {
            search.found = true;
            return search;
        }
    }
}

double AltitudeForPressure(CAtmosphere& model, double pressure) { return model.AltitudeFromPressure(pressure); }

DensitySearch VennicDlg::SearchAltitudeForDensity(double density)
{
    const CAtmosphere model(0);
    return vennic::SearchAltitudeForDensity(model, density);
}

double VennicDlg::AltitudeForDensity(double density)
{
    return vennic::SearchAltitudeForDensity(ConversionModel(), density).altitude;
}

double VennicDlg::AltitudeForPressure(double pressure)
{
    return vennic::AltitudeForPressure(ConversionModel(), pressure);
}

}  // namespace vennic
