#pragma once
// The accuracy page's sections, each markdown with its lines ended by a line
// feed, in the order the page gives them (the non-standard day's two are in
// DaySection.h).

#include <string>

namespace accuracy {

// The 1976 reference, ISO 2533 beside it, and the published values it is checked against.
std::string ReferenceSection();

// Which altitude (geopotential) each program means.
std::string AltitudeSection();

// Each program's temperature, pressure, density and speed of sound against the standard.
std::string AtmosphereSection();

// Each program's airspeed conversions against the standard pitot-static relations.
std::string AirspeedSection();

// Why the programs' figures differ: their constants and precision.
std::string ReasonsSection();

// vennic's unit factors against the units' exact sizes.
std::string UnitsSection();

}  // namespace accuracy
