#!/usr/bin/env python3
"""Reference values of the non-standard day table in DayTest.cpp.

The calculator's two-layer atmosphere and pitot relations written out
afresh in 40-digit arithmetic (mpmath), from their definitions: constants
P0 = 101325 Pa, rho0 = 1.225 kg/m^3, T0 = 288.15 K, L = -0.0065 K/m,
a0 = 340.29 m/s, T11 = 216.65 K, h11 = 11000 m, P11 = 22631.7 Pa (stored),
g = 9.8065 m/s^2, R = 287.05 J/(kg K), gamma = 1.4, with the 1e-10 that
the model's subsonic pitot relations add to a pressure or density they
divide by (relative 1e-10 at densities near 1 kg/m^3, so it is part of the
reference). Supersonic speeds are roots of the Rayleigh formula, found by
halving; the density altitude is the root of the density relation
rho(h) = p(h) / (R T(h)). An entered calibrated airspeed keeps its own
impact pressure; the calibrated airspeed of an impact pressure inverts the
model's relation of calibrated airspeed (isentropic below a0, Rayleigh of
CAS/a0 from a0 on; a0 itself between the two, where no CAS lies).

The days from what a pilot reads (kPilotCases): the pressure altitude of an
altimeter reading H at a setting QNH is H plus the root of p(h) = QNH; an
indicated temperature Ti at recovery factor K gives the static temperature
as the root T of Ti = T (1 + K (gamma - 1)/2 M(T)^2), M(T) the flight Mach
number in the day's air at T (of the impact pressure and p for a calibrated
airspeed, without the 1e-10 guards, which belong to the model's speed
relations and not to the Mach number of the definition); the vapour pressure
is e_w(dew point) or RH/100 e_w(T), e_w(t) = 611.2 Pa exp(17.62 t /
(243.12 + t)), t in C (WMO-No. 8, Annex 4.B), the dew point of a vapour
pressure the root of e_w(t) = e; the humid density (p - (1 - eps) e) / (R T),
eps = 18.01528 / 28.9644; the speed of sound and the pitot relations those of
dry air (its density p / (R T)). Units of the entries as the calculator's:
the foot 0.3048000000012192 m, the knot 0.5144456333854638 m/s, the inch of
mercury 3386.535810922933 Pa.

Run: python3 day_reference.py  (prints one C++ table row per case, the dry
table first)
"""
from mpmath import mp, mpf, sqrt, exp

mp.dps = 40
P0, RHO0, T0, L = mpf(101325), mpf("1.225"), mpf("288.15"), mpf("-0.0065")
A0, T11, H11, P11 = mpf("340.29"), mpf("216.65"), mpf(11000), mpf("22631.7")
G, R, GAMMA = mpf("9.8065"), mpf("287.05"), mpf("1.4")


def t_std(h):
    return T0 + L * h if h < H11 else T11


def p_std(h):
    if h < H11:
        return P0 * (1 + L * h / T0) ** (-G / (R * L))
    return P11 * exp(-(h - H11) * G / (R * T11))


def rho_std(h):
    return p_std(h) / (R * t_std(h))


GUARD = mpf("1e-10")  # Pa or kg/m^3


def qc_subsonic(v, p, rho):
    return p * ((1 + (GAMMA - 1) / (2 * GAMMA) * v * v * rho / (p + GUARD)) ** (GAMMA / (GAMMA - 1)) - 1)


def v_subsonic(qc, p, rho):
    return sqrt(p / (rho + GUARD) * 2 * GAMMA / (GAMMA - 1) * ((1 + qc / (p + GUARD)) ** ((GAMMA - 1) / GAMMA) - 1))


def qc_rayleigh(m, p):
    return p * (((GAMMA + 1) / 2 * m * m) ** (GAMMA / (GAMMA - 1))
                * (2 * GAMMA / (GAMMA + 1) * m * m - (GAMMA - 1) / (GAMMA + 1)) ** (1 / (1 - GAMMA)) - 1)


def qc_of_cas(cas):
    return qc_subsonic(cas, P0, RHO0) if cas < A0 else qc_rayleigh(cas / A0, P0)


def speed_of_qc(qc, p, rho, a):
    """The speed whose impact pressure at p, rho, a is qc."""
    if qc <= qc_rayleigh(1, p):
        return v_subsonic(qc, p, rho)
    return a * bisect(lambda m: qc_rayleigh(m, p) - qc, mpf(1), mpf(10))


def cas_of_qc(qc):
    """The calibrated airspeed whose impact pressure (qc_of_cas) is qc."""
    if qc <= qc_subsonic(A0, P0, RHO0):
        return v_subsonic(qc, P0, RHO0)
    if qc <= qc_rayleigh(1, P0):
        return A0
    return A0 * bisect(lambda m: qc_rayleigh(m, P0) - qc, mpf(1), mpf(10))


def bisect(f, low, high):
    """The root of f between low and high, where f changes sign, by halving."""
    for _ in range(200):
        middle = (low + high) / 2
        if (f(middle) > 0) == (f(low) > 0):
            low = middle
        else:
            high = middle
    return (low + high) / 2


def density_altitude(rho):
    top = P0 / (R * T0) * (T11 / T0) ** (-G / (R * L) - 1)  # troposphere just below h11
    if rho >= top:
        return bisect(lambda h: rho_std(h) - rho, mpf(-5000), H11 - mpf("1e-30"))
    if rho >= P11 / (R * T11):
        return H11
    return bisect(lambda h: rho_std(h) - rho, H11, mpf(60000))


def airspeeds(kind, speed, p, dry, rho, a):
    """TAS, Mach number, impact pressure and CAS of an airspeed of kind at
    pressure p, speed of sound a: the pitot relations take the dry air's
    density dry, an equivalent airspeed the day's density rho."""
    if kind == "Cas":
        qc = qc_of_cas(speed)
        tas = speed_of_qc(qc, p, dry, a)
    elif kind == "Eas":
        tas = speed / sqrt(rho / RHO0)
    elif kind == "Mach":
        tas = speed * a
    else:
        tas = speed
    m = tas / a
    if kind != "Cas":
        qc = qc_rayleigh(m, p) if m > 1 else qc_subsonic(tas, p, dry)
    cas = speed if kind == "Cas" else cas_of_qc(qc)
    return tas, m, qc, cas


def day(h, dev, kind, speed):
    ts = t_std(h)
    t = ts + dev
    p = p_std(h)
    rho = p / (R * t)
    a = sqrt(GAMMA * R * t)
    tas, m, qc, cas = airspeeds(kind, speed, p, rho, rho, a)
    eas = tas * sqrt(rho / RHO0)
    return [ts, t, p, rho, density_altitude(rho), a, tas, cas, eas, m, qc, rho * tas * tas / 2,
            t * (1 + (GAMMA - 1) / 2 * m * m)]


CASES = [
    (0, 0, "Tas", 0), (0, 15, "Cas", 100), (3000, -30, "Cas", 150), (3000, 30, "Tas", 200),
    (6000, 20, "Eas", 120), (10000, -30, "Mach", "0.8"), (10999, 10, "Cas", 200),
    (11000, 0, "Mach", "0.85"), (11000, 30, "Cas", 250), (13000, -30, "Cas", 350),
    (15000, 30, "Tas", 700), (-1000, -30, "Eas", 50), (5000, 30, "Mach", "1.5"),
    (8000, -20, "Cas", 300), (12000, 15, "Eas", 250), (2000, 40, "Cas", 360),
    (-1000, 0, "Tas", 330), (-1000, 0, "Cas", 345), (0, 0, "Tas", "340.29"),
    (9000, 100, "Cas", 250), (9000, -100, "Tas", 500),
]

def print_dry_cases():
    for h, dev, kind, speed in CASES:
        values = day(mpf(h), mpf(dev), kind, mpf(speed))
        print("{%s, %s, AirspeedKind::%s, %s, {%s}}," % (h, dev, kind, speed,
              ", ".join(mp.nstr(v, 17) for v in values)))



# The days from what a pilot reads.
EPS = mpf("18.01528") / mpf("28.9644")
FOOT, KNOT, INHG = mpf("0.3048000000012192"), mpf("0.5144456333854638"), mpf("3386.535810922933")
NAN = None


def e_w(t):
    """Saturation vapour pressure over water, Pa, at t K."""
    c = t - mpf("273.15")
    return mpf("611.2") * exp(mpf("17.62") * c / (mpf("243.12") + c))


def pressure_altitude_of(p):
    """The root of the standard pressure p(h) = p, m."""
    return bisect(lambda h: p_std(h) - p, mpf(-5000), H11 - mpf("1e-30"))


def mach_of_qc(qc, p):
    """The Mach number of an impact pressure at p, by the definitions."""
    if qc <= qc_rayleigh(1, p):
        return sqrt(2 / (GAMMA - 1) * ((1 + qc / p) ** ((GAMMA - 1) / GAMMA) - 1))
    return bisect(lambda m: qc_rayleigh(m, p) - qc, mpf(1), mpf(10))


def vapour(humidity, value, t):
    if humidity == "DewPoint":
        return e_w(value)
    if humidity == "RelativeHumidity":
        return value / 100 * e_w(t)
    return mpf(0)


def flight_mach(kind, speed, t, p, humidity, value):
    """The flight Mach number in the day's air at the static temperature t."""
    a = sqrt(GAMMA * R * t)
    if kind == "Mach":
        return speed
    if kind == "Cas":
        return mach_of_qc(qc_of_cas(speed), p)
    if kind == "Tas":
        return speed / a
    rho = (p - (1 - EPS) * vapour(humidity, value, t)) / (R * t)
    if rho <= 0:
        return mp.inf  # no air: above the root
    return speed / sqrt(rho / RHO0) / a


def pilot_day(alt_given, alt, qnh, t_given, temp, k, humidity, value, kind, speed):
    h = alt + pressure_altitude_of(qnh) if alt_given == "AltimeterReading" else alt
    ts = t_std(h)
    p = p_std(h)
    if t_given == "Deviation":
        t = ts + temp
    elif t_given == "OutsideAir":
        t = temp
    else:
        t = bisect(lambda x: x * (1 + k * (GAMMA - 1) / 2 * flight_mach(kind, speed, x, p, humidity, value) ** 2)
                   - temp, mpf(100), temp)
    e = vapour(humidity, value, t)
    dew = value if humidity == "DewPoint" else (
        bisect(lambda x: e_w(x) - e, mpf(150), mpf(400)) if e > 0 else NAN)
    rh = value if humidity == "RelativeHumidity" else 100 * e / e_w(t)
    rho = (p - (1 - EPS) * e) / (R * t)
    dry = p / (R * t)
    a = sqrt(GAMMA * R * t)
    tas, m, qc, cas = airspeeds(kind, speed, p, dry, rho, a)
    eas = speed if kind == "Eas" else tas * sqrt(rho / RHO0)
    ti = temp if t_given == "Indicated" else t * (1 + k * (GAMMA - 1) / 2 * m * m)
    return [h, t, ti, p, e, dew, rh, rho, density_altitude(rho), tas, cas, eas, speed if kind == "Mach" else m,
            qc, rho * tas * tas / 2, t * (1 + (GAMMA - 1) / 2 * m * m)]


C = mpf("273.15")
# (name, altitude given, altitude m, setting Pa, temperature given, temperature K, recovery factor,
#  humidity given, humidity K or percent, airspeed kind, speed m/s or Mach)
PILOT_CASES = [
    ("field 1000 ft at QNH 1008 hPa", "AltimeterReading", 1000 * FOOT, 100800, "Deviation", 0, 1, "Dry", 0, "Cas", 0),
    ("field 5000 ft, QNH 29.80 In Hg, 30 C, dew point 18 C, VCAS 120 kt", "AltimeterReading", 5000 * FOOT,
     mpf("29.80") * INHG, "OutsideAir", 30 + C, 1, "DewPoint", 18 + C, "Cas", 120 * KNOT),
    ("the same field dry", "AltimeterReading", 5000 * FOOT, mpf("29.80") * INHG, "OutsideAir", 30 + C, 1, "Dry", 0,
     "Cas", 120 * KNOT),
    ("setting 800 hPa", "AltimeterReading", 0, 80000, "Deviation", 10, 1, "Dry", 0, "Tas", 100),
    ("setting 1100 hPa", "AltimeterReading", -300, 110000, "Deviation", -10, 1, "Dry", 0, "Eas", 100),
    ("reading 12000 m at 990 hPa, Mach 0.8", "AltimeterReading", 12000, 99000, "Deviation", -5, 1, "Dry", 0,
     "Mach", mpf("0.8")),
    ("Mach 0.6, Ti -20 C, K 0.8", "PressureAltitude", 3000, 101325, "Indicated", -20 + C, mpf("0.8"), "Dry", 0,
     "Mach", mpf("0.6")),
    ("indicated, CAS 150 m/s, K 0.9", "PressureAltitude", 5000, 101325, "Indicated", 10 + C, mpf("0.9"), "Dry", 0,
     "Cas", 150),
    ("indicated, CAS 280 m/s supersonic, K 0.95", "PressureAltitude", 12000, 101325, "Indicated", -10 + C,
     mpf("0.95"), "Dry", 0, "Cas", 280),
    ("indicated, TAS 230 m/s, K 0.7", "PressureAltitude", 8000, 101325, "Indicated", -5 + C, mpf("0.7"), "Dry", 0,
     "Tas", 230),
    ("indicated, EAS 120 m/s, K 1", "PressureAltitude", 4000, 101325, "Indicated", 25 + C, 1, "Dry", 0, "Eas", 120),
    ("indicated, EAS 120 m/s, K 0.85, dew point 5 C", "PressureAltitude", 4000, 101325, "Indicated", 25 + C,
     mpf("0.85"), "DewPoint", 5 + C, "Eas", 120),
    ("indicated, EAS 120 m/s, K 0.85, RH 80 %", "PressureAltitude", 1000, 101325, "Indicated", 35 + C,
     mpf("0.85"), "RelativeHumidity", 80, "Eas", 120),
    ("indicated, EAS 98 m/s, K 1, RH 100 % at 15000 m", "PressureAltitude", 15000, 101325, "Indicated",
     mpf("363.15"), 1, "RelativeHumidity", 100, "Eas", 98),
    ("indicated, Mach 1.4, K 0.3, RH 40 %", "AltimeterReading", 9000, 101000, "Indicated", 0 + C, mpf("0.3"),
     "RelativeHumidity", 40, "Mach", mpf("1.4")),
    ("indicated, K 0, TAS 200 m/s", "PressureAltitude", 2000, 101325, "Indicated", 15 + C, 0, "DewPoint", 0 + C,
     "Tas", 200),
    ("hot and humid, RH 100 %, CAS 60 m/s", "PressureAltitude", 0, 101325, "OutsideAir", 45 + C, 1,
     "RelativeHumidity", 100, "Cas", 60),
    ("cold and humid, dew point -45 C", "PressureAltitude", 0, 101325, "OutsideAir", -40 + C, 1, "DewPoint",
     -45 + C, "Tas", 50),
    ("RH 55 %, deviation +20 K, Mach 0.5", "PressureAltitude", 1500, 101325, "Deviation", 20, 1,
     "RelativeHumidity", 55, "Mach", mpf("0.5")),
    ("dew point at T 60 C", "PressureAltitude", -500, 101325, "OutsideAir", 60 + C, 1, "DewPoint", 60 + C, "Eas", 80),
]


def cxx(v):
    return "kNoDewPoint" if v is NAN else mp.nstr(v, 17)


if __name__ == "__main__":
    print_dry_cases()
    print()
    for (name, alt_given, alt, qnh, t_given, temp, k, humidity, value, kind, speed) in PILOT_CASES:
        values = pilot_day(alt_given, mpf(alt), mpf(qnh), t_given, mpf(temp), mpf(k), humidity, mpf(value), kind,
                           mpf(speed))
        print('{"%s", {AltitudeGiven::%s, %s, %s, TemperatureGiven::%s, %s, %s, HumidityGiven::%s, %s, '
              'AirspeedKind::%s, %s}, {%s}},' % (name, alt_given, cxx(mpf(alt)), cxx(mpf(qnh)), t_given,
                                                cxx(mpf(temp)), cxx(mpf(k)), humidity, cxx(mpf(value)), kind,
                                                cxx(mpf(speed)), ", ".join(cxx(v) for v in values)))
