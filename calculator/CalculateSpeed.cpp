// True airspeed (m/s) at an altitude (m) from the other speed-related
// quantities. The dialog's relations work on a standard atmosphere of their
// own, so the one on display keeps its last evaluation. -1 marks an input the
// relation can't take.
#include "atmosphere/Atmosphere/AtmosphericConstants.h"
#include "calculator/EntryKinds.h"
#include "calculator/InverseRelations.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicDlg.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vennic {

namespace {

// 1 / rho0 (m^3/kg), rho0 the density ratio's reference density, the
// standard's at sea level.
constexpr double kInverseReferenceDensity = 1.0 / kSeaLevelDensity;

// A first argument that is negative or not a number, or an altitude outside
// the calculator's range, has no true airspeed.
bool Accepts(double value, double altitude)
{
    return value >= 0 && !OutsideRange(altitude, kMinimumAltitude, kMaximumAltitude);
}

// An impact pressure that is not a number has no true airspeed either
// (CAtmosphere::TasFromImpactPressure gives -1 for it): it stands for an
// entry Accepts refuses in a many-points conversion.
constexpr double kRefusedEntry = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double DensityRatioRoot(const CAtmosphere& model, double altitude)
{
    const double density = model.GasDensity(model.TemperatureAt(altitude), model.PressureAt(altitude));
    return std::sqrt(density * kInverseReferenceDensity);
}

double TasForCas(const CAtmosphere& model, double cas, double altitude) { return model.TasFromCas(cas, altitude); }

double TasForTotalPressure(const CAtmosphere& model, double totalPressure, double altitude)
{
    if (!Accepts(totalPressure, altitude)) return -1.0;
    return model.TasFromTotalPressure(totalPressure, altitude);
}

double TasForImpactPressure(const CAtmosphere& model, double impactPressure, double altitude)
{
    if (!Accepts(impactPressure, altitude)) return -1.0;
    return model.TasFromImpactPressure(impactPressure, altitude);
}

double TasForMach(const CAtmosphere& model, double mach, double altitude)
{
    if (!Accepts(mach, altitude)) return -1.0;
    return model.TasFromMach(mach, altitude);
}

void TasForCasMany(const CAtmosphere& model, std::span<const double> cas, std::span<const double> altitudes,
                   std::span<double> out)
{
    model.TasFromCasMany(cas, altitudes, out);
}

// The impact pressure of each accepted entry, then their speeds in place.
void TasForTotalPressureMany(const CAtmosphere& model, std::span<const double> totalPressures,
                             std::span<const double> altitudes, std::span<double> out)
{
    const std::size_t count = std::min({totalPressures.size(), altitudes.size(), out.size()});
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Accepts(totalPressures[i], altitudes[i]) ? totalPressures[i] - model.PressureAt(altitudes[i])
                                                          : kRefusedEntry;
    }
    model.TasFromImpactPressureMany(out.first(count), altitudes, out);
}

void TasForImpactPressureMany(const CAtmosphere& model, std::span<const double> impactPressures,
                              std::span<const double> altitudes, std::span<double> out)
{
    const std::size_t count = std::min({impactPressures.size(), altitudes.size(), out.size()});
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = Accepts(impactPressures[i], altitudes[i]) ? impactPressures[i] : kRefusedEntry;
    }
    model.TasFromImpactPressureMany(out.first(count), altitudes, out);
}

double VennicDlg::TasForCas(double cas, double altitude) { return vennic::TasForCas(ConversionModel(), cas, altitude); }

double VennicDlg::TasForTotalPressure(double totalPressure, double altitude)
{
    return vennic::TasForTotalPressure(ConversionModel(), totalPressure, altitude);
}

double VennicDlg::TasForImpactPressure(double impactPressure, double altitude)
{
    return vennic::TasForImpactPressure(ConversionModel(), impactPressure, altitude);
}

double VennicDlg::TasForMach(double mach, double altitude)
{
    return vennic::TasForMach(ConversionModel(), mach, altitude);
}

}  // namespace vennic
