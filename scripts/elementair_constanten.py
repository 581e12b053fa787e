#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the constants of src/core/getallen/elementair.cpp as C++ lines.

    python3 scripts/elementair_constanten.py

Only the Python standard library is used: pi and ln 2 are computed with integers to 600 bits, and
every constant is derived from those exactly (fractions), so running it again gives the same text:

  - the first 320 bits of 2/pi as five 64-bit words (for the reduction of large angles);
  - pi/2 to 128 bits as two 64-bit words (rounded to nearest);
  - the magnitudes of the Taylor coefficients of sin and cos from degree 5 and 6 on, each the
    extended value nearest to 1/n!, written as ExtendedUit(significand, exponent);
  - ln 2 as a head of 64 bits (rounded down) and a positive tail (head + tail = ln 2 to 128 bits).
"""

from fractions import Fraction
import math

BITS = 600


def arctan_inverse(n, bits):
    """atan(1/n) * 2^bits, rounded down (with 20 guard bits dropped at the end)."""
    scale = 1 << (bits + 20)
    term = scale // n
    total = term
    k = 1
    n2 = n * n
    while term:
        term //= n2
        k += 2
        total += term // k if (k // 2) % 2 == 0 else -(term // k)
    return total >> 20


def pi_fixed(bits):
    """pi * 2^bits (Machin: pi = 16 atan(1/5) - 4 atan(1/239)), to within a few units."""
    return 16 * arctan_inverse(5, bits) - 4 * arctan_inverse(239, bits)


def ln2_fixed(bits):
    """ln 2 * 2^bits = 2 atanh(1/3) * 2^bits, to within a few units."""
    scale = 1 << (bits + 20)
    term = scale // 3
    total = term
    k = 1
    while term:
        term //= 9
        k += 2
        total += term // k
    return (2 * total) >> 20


def nearest_extended(x):
    """The extended value nearest to the rational x (ties to even): (significand, exponent)."""
    assert x != 0
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    while Fraction(2) ** e > x:
        e -= 1
    while Fraction(2) ** (e + 1) <= x:
        e += 1
    scaled = x / Fraction(2) ** (e - 63)
    m = math.floor(scaled)
    rest = scaled - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
        m += 1
    if m == 1 << 64:
        m >>= 1
        e += 1
    return sign, m, e - 63


def extended_value(sign, m, e):
    return sign * Fraction(m) * Fraction(2) ** e


def cxx(sign, m, e):
    text = f"ExtendedUit(0x{m:016X}, {e})"
    return "-" + text if sign < 0 else text


def main():
    pi = Fraction(pi_fixed(BITS), 1 << BITS)

    # 2/pi: the error of pi (a few units of 2^-600) cannot reach bit 320.
    twee_door_pi = (1 << (2 * BITS + 1)) // pi_fixed(BITS)
    woorden = twee_door_pi >> (BITS - 320)
    print("// 2/pi, bits 1 to 320 after the binary point, the most significant word first.")
    print("constexpr uint64_t tweeDoorPi[5] = {")
    print(",\n".join(f"    0x{(woorden >> (64 * (4 - i))) & (2**64 - 1):016X}" for i in range(5)))
    print("};")

    half_pi = pi / 2
    p = math.floor(half_pi * 2**127 + Fraction(1, 2))
    print(f"// pi/2 * 2^127, rounded: 0x{p >> 64:016X}, 0x{p & (2**64 - 1):016X}")

    print("// sin: 1/(2k+1)! for k = 2 to 10")
    for k in range(2, 11):
        print(cxx(*nearest_extended(Fraction(1, math.factorial(2 * k + 1)))) + ",")
    print("// cos: 1/(2k)! for k = 3 to 11")
    for k in range(3, 12):
        print(cxx(*nearest_extended(Fraction(1, math.factorial(2 * k)))) + ",")

    # ln 2 as a head of 64 bits rounded down and the positive rest, itself rounded to 64 bits.
    ln2 = Fraction(ln2_fixed(BITS), 1 << BITS)
    kop_m = math.floor(ln2 * 2**64)
    staart = nearest_extended(ln2 - Fraction(kop_m, 2**64))
    print(f"// ln 2 = {cxx(1, kop_m, -64)} + {cxx(*staart)}")


if __name__ == "__main__":
    main()
