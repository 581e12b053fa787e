// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers of the program: the extended type, the arithmetic errors, number texts, reading,
// rounding and the few elementary functions. No Qt here.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <math.h>
#include <stdexcept>
#include <string>
#include <string_view>

// All real arithmetic runs in the 80-bit extended format; values are stored as doubles. On x86 the
// x87 unit computes it (long double); elsewhere, and on x86 in a build with ZW_ZACHT, the software
// format does, with the same bits.
#ifdef ZW_ZACHT
#include "zachtextended.h"
using Extended = ZachtExtended;
#else
#if !defined(__x86_64__) && !defined(__i386__)
#error "without an x87 unit the extended format comes from software: build with ZW_ZACHT"
#endif
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "long double must be the x87 80-bit format");
#endif

// The extended value m * 2^e, exact (a normal value), at compile time too.
constexpr Extended ExtendedUit(uint64_t m, int e)
{
#ifdef ZW_ZACHT
    return ZachtExtended::Uit(m, e);
#else
    Extended macht = 1;
    Extended factor = e < 0 ? 0.5L : 2.0L;
    for (int n = e < 0 ? -e : e; n != 0; n >>= 1) {
        if (n & 1)
            macht *= factor;
        if (n > 1)
            factor *= factor;
    }
    return static_cast<Extended>(m) * macht;
#endif
}

// The operations that are exact in the format: the magnitude; whether a value is a NaN, an
// infinity or finite; the integer toward zero, the integer below and the nearest integer with
// ties to even; waarde * 2^n (rounded only at the ends of the range); the fraction f in [0.5, 1)
// and the exponent with waarde = f * 2^exponent. The square root, correctly rounded.
#ifdef ZW_ZACHT
inline Extended Abs(Extended a)
{
    return Extended::Bits(ZachtAbs(a.Getal()));
}
inline bool IsNaN(Extended a)
{
    return ZachtIsNaN(a.Getal());
}
inline bool IsOneindig(Extended a)
{
    return ZachtIsOneindig(a.Getal());
}
inline bool IsEindig(Extended a)
{
    return !IsNaN(a) && !IsOneindig(a);
}
inline Extended Afkappen(Extended a)
{
    return Extended::Bits(ZachtAfkappen(a.Getal()));
}
inline Extended Omlaag(Extended a)
{
    return Extended::Bits(ZachtOmlaag(a.Getal()));
}
inline Extended RondEven(Extended a)
{
    return Extended::Bits(ZachtRondEven(a.Getal()));
}
inline Extended MaalTweeTot(Extended a, int n)
{
    return Extended::Bits(ZachtMaalTweeTot(a.Getal(), n));
}
inline Extended Ontbind(Extended a, int& exponent)
{
    return Extended::Bits(ZachtOntbind(a.Getal(), exponent));
}
inline Extended Wortel(Extended a)
{
    return Extended::Bits(ZachtWortel(a.Getal()));
}
#else
inline Extended Abs(Extended a)
{
    return __builtin_fabsl(a);
}
inline bool IsNaN(Extended a)
{
    return __builtin_isnan(a);
}
inline bool IsOneindig(Extended a)
{
    return __builtin_isinf(a);
}
inline bool IsEindig(Extended a)
{
    return __builtin_isfinite(a);
}
inline Extended Afkappen(Extended a)
{
    return __builtin_truncl(a);
}
inline Extended Omlaag(Extended a)
{
    return __builtin_floorl(a);
}
inline Extended RondEven(Extended a)
{
    return roundevenl(a);
}
inline Extended MaalTweeTot(Extended a, int n)
{
    return __builtin_ldexpl(a, n);
}
inline Extended Ontbind(Extended a, int& exponent)
{
    return __builtin_frexpl(a, &exponent);
}
inline Extended Wortel(Extended a)
{
    return __builtin_sqrtl(a);
}
#endif

// A typed text that is not a number.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arithmetic errors: overflow, division by zero and invalid operation.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// The decimal separator, one process-wide character, any Unicode character ('.' until the window
// layer sets it; texts are UTF-8). Setting a code point that is no character (a surrogate, beyond
// U+10FFFF, a control character) sets '.'.
char32_t DecimaalTeken();
void ZetDecimaalTeken(char32_t teken);
// The separator as it stands in a UTF-8 text: one to four bytes.
const std::string& DecimaalTekenTekst();

// (Re)establishes the arithmetic mode: round to nearest, 64-bit significand, no pending faults.
void RekenModusHerstellen();

// Stores an extended value into a double: rounds to nearest (ties to even); a magnitude beyond
// the double range raises EOverflow, one below it becomes a denormal or 0 without error.
[[noreturn]] void GooiOverflow();
inline double NaarDouble(Extended waarde)
{
    const double d = static_cast<double>(waarde);
    if (__builtin_isinf(d)) [[unlikely]]
        GooiOverflow();
    return d;
}

// General number text, at most 15 significant digits ("0.5", "1E-5", "1.12589990684262E15").
std::string GetalTekst(Extended waarde);
// The same with at most `cijfers` significant digits (1 to 18).
std::string GetalTekstCijfers(Extended waarde, int cijfers);
// The general number text of the value with the fewest significant digits (1 to 18) whose number,
// as TekstNaarGetal reads it back into a double, is `goed`; the text with 18 digits when none is.
std::string KortsteTekst(Extended waarde, const std::function<bool(double)>& goed);
// The general number text with the fewest significant digits that TekstNaarGetal reads back as
// exactly this double (at most 17 are ever needed); for most values GetalTekst's own text.
std::string KortsteGetalTekst(double waarde);
// Fixed text with exactly two decimals and no leading zero (the pattern "#.00": ".50", "-2.00").
std::string TweeDecimalenTekst(Extended waarde);
// A way of writing a number: GetalTekst, or a text of another style (the file texts write it with
// a decimal point whatever the separator).
using GetalSchrijver = std::string (*)(Extended waarde);
// A point as "(x, y)", both numbers as `getal` writes them (general number text unless asked).
std::string PuntTekst(double x, double y, GetalSchrijver getal = GetalTekst);
// The complex number a + bi as "a + bi", or "a - |b|i" for a negative b ("-0.5 + 0.55i",
// "0.25 - 1E-5i"), both numbers as `getal` writes them and `tussen` on both sides of the sign.
std::string ComplexTekst(double a, double b, GetalSchrijver getal, std::string_view tussen = " ");
// Integer text ("-5").
std::string GeheelTekst(int32_t waarde);
// Reads a typed number; raises EConvertError("'<text>' is not a valid floating point value").
Extended TekstNaarGetal(const std::string& tekst);

// Nearest integer, ties to even; a magnitude of 2^63 or more raises EInvalidOp.
int64_t Afronden(Extended waarde);
// Power, base first.
Extended Macht(Extended grondtal, Extended exponent);
// The power e^(exponent ln grondtal) for a grondtal above 0, as Macht computes a non-integral one
// (elementair.cpp): within half a unit in the last place and a little (a unit for a denormal
// result); infinity beyond the extended range, a NaN for a NaN (and for 1 to an infinite power).
Extended MachtViaLogaritme(Extended grondtal, Extended exponent);

// pi to extended precision (significand C90FDAA22168C235).
extern const Extended Pi;
// Sine and cosine of an extended argument in radians, within about half a unit in the last place
// (elementair.cpp); 0 when |argument| >= 2^63.
Extended Sinus(Extended hoek);
Extended Cosinus(Extended hoek);
// An angle in degrees in radians: Pi * graden / 180, multiplied first.
Extended GradenNaarRadialen(Extended graden);
