// SPDX-License-Identifier: GPL-3.0-or-later
// The 80-bit extended format in software, bit for bit as the x87 unit computes it in the program's
// arithmetic mode (round to nearest, ties to even, 64-bit significand, every exception masked):
// for machines without that unit. A value is the format's ten bytes: a 64-bit significand with its
// explicit integer bit, and the sign with a 15-bit exponent. Each operation rounds once, as the x87
// does, and raises the same status flags in a status word of the calling thread. No Qt here.
#pragma once

#include <cstdint>

struct ZachtGetal {
    uint64_t significand = 0;
    uint16_t tekenExponent = 0; // sign in bit 15, biased exponent in bits 0 to 14
    bool operator==(const ZachtGetal&) const = default;
};

// The status flags, at the places the x87 status word has them.
namespace zachtvlag {
constexpr unsigned Ongeldig = 0x01;     // invalid operation (IE)
constexpr unsigned Denormaal = 0x02;    // denormal operand (DE)
constexpr unsigned DelenDoorNul = 0x04; // division by zero (ZE)
constexpr unsigned Overloop = 0x08;     // overflow (OE)
constexpr unsigned Onderloop = 0x10;    // underflow (UE)
constexpr unsigned Onnauwkeurig = 0x20; // inexact (PE)
} // namespace zachtvlag

// The flags raised since they were last cleared, on this thread.
unsigned ZachtVlaggen();
void ZachtVlaggenWissen();

ZachtGetal ZachtOptellen(ZachtGetal a, ZachtGetal b);
ZachtGetal ZachtAftrekken(ZachtGetal a, ZachtGetal b);
ZachtGetal ZachtVermenigvuldigen(ZachtGetal a, ZachtGetal b);
ZachtGetal ZachtDelen(ZachtGetal a, ZachtGetal b);
ZachtGetal ZachtNegatief(ZachtGetal a);
// The square root, correctly rounded as the x87's FSQRT gives it: -0 for -0, the invalid
// operation for a value below zero.
ZachtGetal ZachtWortel(ZachtGetal a);

// Exactly the double (a signalling NaN becomes quiet, with the invalid flag, as the x87 loads it).
ZachtGetal ZachtVanDouble(double d);
// Rounded to a double (to nearest, ties to even, with the double's denormals); beyond its range
// infinity with the overflow flag.
double ZachtNaarDouble(ZachtGetal a);
// Exactly the integer.
ZachtGetal ZachtVanGeheel(int64_t i);
// The nearest integer, ties to even; a NaN, an infinity or a magnitude beyond the 64-bit integers
// gives the integer indefinite (-2^63) with the invalid flag, as the x87 stores it.
int64_t ZachtAfronden(ZachtGetal a);

// The comparison of two values: -1, 0 or 1, or 2 when they are unordered (a NaN); -0 equals +0.
int ZachtVergelijk(ZachtGetal a, ZachtGetal b);

#if defined(__x86_64__) || defined(__i386__)
// The same ten bytes as the x87's long double, both ways.
ZachtGetal ZachtVanLongDouble(long double x);
long double ZachtNaarLongDouble(ZachtGetal z);
#elif __LDBL_MANT_DIG__ == 113
// A long double of the 128-bit format (aarch64), rounded to the extended format.
ZachtGetal ZachtVanLongDouble(long double x);
#endif

bool ZachtIsNaN(ZachtGetal a);
bool ZachtIsOneindig(ZachtGetal a);

// Exactly the natural number (every one of 64 bits fits the significand).
ZachtGetal ZachtVanNatuurlijk(uint64_t n);
// The integer part of a value in [0, 2^64), as a conversion to an unsigned integer gives it.
uint64_t ZachtNaarNatuurlijk(ZachtGetal a);

// The operations that are exact in the format, as the x87 and the C library give them: the
// magnitude; the integer toward zero, the integer below and the nearest integer with ties to
// even (the sign of a zero result kept, an infinity or a NaN returned as it is, quiet);
// a * 2^n (rounded only where it leaves the range); the fraction f in [0.5, 1) and the exponent e
// with a = f * 2^e (0, an infinity or a NaN returned with e = 0).
ZachtGetal ZachtAbs(ZachtGetal a);
ZachtGetal ZachtAfkappen(ZachtGetal a);
ZachtGetal ZachtOmlaag(ZachtGetal a);
ZachtGetal ZachtRondEven(ZachtGetal a);
ZachtGetal ZachtMaalTweeTot(ZachtGetal a, int n);
ZachtGetal ZachtOntbind(ZachtGetal a, int& e);
