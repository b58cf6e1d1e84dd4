#pragma once
// Airspeeds and pitot pressures at a height, in single precision. Each
// routine takes the height in feet and the whole speed set by reference:
// Mach number ma, equivalent (eas), true (tas) and calibrated (cas) airspeed
// in m/s, impact pressure qc and incompressible dynamic pressure qinc in Pa.
// It reads its own input member and writes the others; those marked below
// also rewrite their input from the values it led to.
//
// The relations are the subsonic pitot ones (gamma = 1.4) and are applied
// unchanged above Mach 1. An impact pressure below zero has no real
// solution: the members that follow from it become NaN.

#include <cstdint>

// From ma: eas, tas, cas, qc, qinc.
void speeds_ma(std::int32_t h, float& ma, float& eas, float& tas, float& cas, float& qc, float& qinc);
// From eas: all six, eas recomputed (through ma).
void speeds_eas(std::int32_t h, float& ma, float& eas, float& tas, float& cas, float& qc, float& qinc);
// From tas: all six, tas recomputed (through eas and ma).
void speeds_tas(std::int32_t h, float& ma, float& eas, float& tas, float& cas, float& qc, float& qinc);
// From qc: ma, eas, tas, cas, qinc.
void speeds_qc(std::int32_t h, float& ma, float& eas, float& tas, float& cas, float& qc, float& qinc);
// From cas: all six, cas recomputed (through qc).
void speeds_cas(std::int32_t h, float& ma, float& eas, float& tas, float& cas, float& qc, float& qinc);
