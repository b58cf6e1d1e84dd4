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

Run: python3 day_reference.py  (prints one C++ table row per case)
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


def day(h, dev, kind, speed):
    ts = t_std(h)
    t = ts + dev
    p = p_std(h)
    rho = p / (R * t)
    a = sqrt(GAMMA * R * t)
    if kind == "Cas":
        qc = qc_of_cas(speed)
        tas = speed_of_qc(qc, p, rho, a)
    elif kind == "Eas":
        tas = speed / sqrt(rho / RHO0)
    elif kind == "Mach":
        tas = speed * a
    else:
        tas = speed
    m = tas / a
    if kind != "Cas":
        qc = qc_rayleigh(m, p) if m > 1 else qc_subsonic(tas, p, rho)
    cas = speed if kind == "Cas" else cas_of_qc(qc)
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

for h, dev, kind, speed in CASES:
    values = day(mpf(h), mpf(dev), kind, mpf(speed))
    print("{%s, %s, AirspeedKind::%s, %s, {%s}}," % (h, dev, kind, speed,
          ", ".join(mp.nstr(v, 17) for v in values)))
