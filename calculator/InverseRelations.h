// The relations that turn an altitude-related or speed-related entry into a
// master value: the altitude (m) of a standard density or static pressure,
// and the true airspeed (m/s) at an altitude (m) of a calibrated or
// equivalent airspeed, a Mach number, a total or an impact pressure. Each
// works on the standard atmosphere its caller gives (CAtmosphere(0)); the
// result depends on nothing else, so any such model gives the same bits.
// -1 marks an input a relation can't take.
#pragma once

#include "atmosphere/Atmosphere/CAtmosphere.h"

#include <span>

namespace vennic {

// The outcome of the density-to-altitude search.
struct DensitySearch {
    double altitude = 0;  // m, including the last pass's correction; -1 when not found
    int passes = 0;       // corrections made
    bool found = false;   // the tolerance was met within the pass bound
};

// Altitude of a density (kg/m^3): a fixed-gain search from a starting
// altitude chosen by the density, to 0.0001 of it.
DensitySearch SearchAltitudeForDensity(const CAtmosphere& model, double density);
// Altitude of a static pressure (Pa); -1 for a pressure <= 0. Writes the
// pressure into the model's state (never into its result record).
double AltitudeForPressure(CAtmosphere& model, double pressure);

// The root of the density ratio, sqrt(rho / 1.225 kg/m^3), at an altitude.
double DensityRatioRoot(const CAtmosphere& model, double altitude);
// True airspeed of a calibrated airspeed (m/s), without a test of its own.
double TasForCas(const CAtmosphere& model, double cas, double altitude);
// True airspeed of a total pressure (Pa), an impact pressure (Pa) or a Mach
// number: -1 for a first argument that is negative or not a number, or an
// altitude outside -1000 ... 15000 m.
double TasForTotalPressure(const CAtmosphere& model, double totalPressure, double altitude);
double TasForImpactPressure(const CAtmosphere& model, double impactPressure, double altitude);
double TasForMach(const CAtmosphere& model, double mach, double altitude);

// The same for many independent entries at once: out[i] is the relation's
// value of values[i] at altitudes[i] (m), bit for bit, for i below the
// shortest of the three lengths, worked out several at a time
// (CAtmosphere::TasFromCasMany, TasFromImpactPressureMany). out must not
// overlap the inputs.
void TasForCasMany(const CAtmosphere& model, std::span<const double> cas, std::span<const double> altitudes,
                   std::span<double> out);
void TasForTotalPressureMany(const CAtmosphere& model, std::span<const double> totalPressures,
                             std::span<const double> altitudes, std::span<double> out);
void TasForImpactPressureMany(const CAtmosphere& model, std::span<const double> impactPressures,
                              std::span<const double> altitudes, std::span<double> out);

}  // namespace vennic
