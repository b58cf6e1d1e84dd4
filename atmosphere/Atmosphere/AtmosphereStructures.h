// Records the atmosphere model reads and fills.
#pragma once

inline constexpr char kAtmosphereStructuresRevision[] =
    "%Z% CAtmosphere QK2011:008 AtmosphereStructures $Revision: 1.1 $";

// The result of one evaluation of the model, SI units.
struct AtmosphereData {
    double qc;          // impact pressure, Pa
    double ps;          // static pressure, Pa
    double pt;          // total pressure (ps + qc), Pa
    double vtas;        // true airspeed, m/s
    double vcas;        // calibrated airspeed, m/s
    double veqv;        // equivalent airspeed, m/s
    double oat;         // static (outside air) temperature, K
    double tat;         // total temperature, K
    double rho;         // density, kg/m^3
    double sonicSpeed;  // speed of sound, m/s
    double mach;        // Mach number
    double sigma;       // density ratio rho/rho0
    double q;           // dynamic pressure, Pa
    double altitude;    // pressure altitude, m
};

// The reference an evaluation corrects its static pressure to.
struct ReferenceConditions {
    double pressure;     // Pa
    double temperature;  // K (not used by the evaluation)
};

// The constants of a non-standard atmosphere, in this order.
struct AtmosphereConstants {
    double gamma;        // ratio of specific heats
    double p0;           // sea-level pressure, Pa
    double rho0;         // sea-level density, kg/m^3
    double t0;           // sea-level temperature, K
    double gasConstant;  // specific gas constant, J/(kg*K)
    double lapseRate;    // K/m
    double reserved1;    // reserved: carried, never read
    double reserved2;    // reserved: carried, never read
    double a0;           // sea-level speed of sound, m/s
    double t11;          // tropopause temperature, K
    double h11;          // tropopause altitude, m
    double p11;          // tropopause pressure, Pa
};
