// SPDX-License-Identifier: GPL-3.0-or-later
#include "getal.h"

#include <cfenv>

namespace {

char32_t decimaalTeken = U'.';

// (In a function, so that it is there before any other file's static objects use it.)
std::string& TekenTekst()
{
    static std::string tekst = ".";
    return tekst;
}

std::string Utf8(char32_t c)
{
    std::string uit;
    if (c < 0x80) {
        uit += static_cast<char>(c);
    } else if (c < 0x800) {
        uit += static_cast<char>(0xC0 | (c >> 6));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        uit += static_cast<char>(0xE0 | (c >> 12));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        uit += static_cast<char>(0xF0 | (c >> 18));
        uit += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        uit += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    }
    return uit;
}

} // namespace

char32_t DecimaalTeken()
{
    return decimaalTeken;
}

const std::string& DecimaalTekenTekst()
{
    return TekenTekst();
}

void ZetDecimaalTeken(char32_t teken)
{
    const bool stuurteken = teken < 0x20 || (teken >= 0x7F && teken < 0xA0);
    const bool geenTeken = (teken >= 0xD800 && teken <= 0xDFFF) || teken > 0x10FFFF;
    if (stuurteken || geenTeken)
        teken = U'.';
    decimaalTeken = teken;
    TekenTekst() = Utf8(teken);
}

void RekenModusHerstellen()
{
#if defined(__x86_64__) || defined(__i386__)
    // x87 control word: all exceptions masked (faults are detected and raised as C++ errors by
    // the operations themselves), precision control 64-bit significand, round to nearest.
    uint16_t cw = 0x037F;
    asm volatile("fclex\n\tfldcw %0" : : "m"(cw));
#endif
#ifdef ZW_ZACHT
    ZachtVlaggenWissen();
#endif
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
}

void GooiOverflow()
{
    throw EOverflow();
}

int64_t Afronden(Extended waarde)
{
    // Ties to even whatever the rounding mode. From 2^63 on (or NaN) the rounded value does not
    // fit in a 64-bit integer; this includes values just below 2^63 that round up to it.
    const Extended grens = Extended(9223372036854775808.0); // 2^63
    const Extended afgerond = RondEven(waarde);
    if (!(Abs(afgerond) < grens))
        throw EInvalidOp();
    return static_cast<int64_t>(afgerond);
}

Extended Macht(Extended grondtal, Extended exponent)
{
    if (exponent == 0)
        return 1;
    if (grondtal == 0 && exponent > 0)
        return 0;
    if (exponent == Afkappen(exponent) && Abs(exponent) <= 2147483647) {
        // Repeated squaring from the lowest bit up; the square is not squared after the last bit.
        uint32_t e = static_cast<uint32_t>(static_cast<int64_t>(Abs(exponent)));
        Extended resultaat = 1;
        Extended kwadraat = grondtal;
        while (e != 0) {
            if (e & 1u)
                resultaat = resultaat * kwadraat;
            e >>= 1;
            if (e != 0)
                kwadraat = kwadraat * kwadraat;
        }
        // The power itself must fit, also when its reciprocal is what is asked for.
        if (IsOneindig(resultaat))
            throw EOverflow();
        if (exponent < 0) {
            if (resultaat == 0)
                throw EZeroDivide();
            resultaat = 1 / resultaat;
            if (IsOneindig(resultaat)) // 1 / a denormal
                throw EOverflow();
        }
        return resultaat;
    }
    if (grondtal < 0)
        throw EInvalidOp();
    if (grondtal == 0)
        throw EZeroDivide(); // 0 to a negative non-integral power: ln 0
    const Extended resultaat = MachtViaLogaritme(grondtal, exponent);
    if (IsOneindig(resultaat))
        throw EOverflow();
    return resultaat;
}

// 3.14159265358979323851..., the extended value whose significand is C90FDAA22168C235.
const Extended Pi = ExtendedUit(0xC90FDAA22168C235, -62);

Extended GradenNaarRadialen(Extended graden)
{
    // First the multiplication, then the division, both in extended precision.
    return Pi * graden / 180;
}
