// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended format against the x87 unit for as long as it is run: two values of any
// ten bytes of the encodings the program makes in each of the four operations, the square root,
// the conversions to double and to an integer, and the comparison; the result's bits and the flags
// must be the same. And the exact operations (integer parts, powers of two, fraction and
// exponent) against the C library.
#include "getal.h"
#include "zacht.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

ZachtGetal Z(long double x)
{
    return ZachtVanLongDouble(x);
}

long double L(ZachtGetal z)
{
    return ZachtNaarLongDouble(z);
}

unsigned X87Vlaggen()
{
    const int f = std::fetestexcept(FE_ALL_EXCEPT);
    return ((f & FE_INVALID) ? zachtvlag::Ongeldig : 0) | ((f & FE_DIVBYZERO) ? zachtvlag::DelenDoorNul : 0) |
           ((f & FE_OVERFLOW) ? zachtvlag::Overloop : 0) | ((f & FE_UNDERFLOW) ? zachtvlag::Onderloop : 0) |
           ((f & FE_INEXACT) ? zachtvlag::Onnauwkeurig : 0);
}

constexpr unsigned Vergeleken = zachtvlag::Ongeldig | zachtvlag::DelenDoorNul | zachtvlag::Overloop |
                                zachtvlag::Onderloop | zachtvlag::Onnauwkeurig;

[[noreturn]] void Fout(const char* wat, ZachtGetal a, ZachtGetal b)
{
    std::fprintf(stderr, "%s: %04x:%016llx %04x:%016llx\n", wat, a.tekenExponent,
                 static_cast<unsigned long long>(a.significand), b.tekenExponent,
                 static_cast<unsigned long long>(b.significand));
    std::abort();
}

// Only the encodings the program can make: the x87 treats the others (unnormals, pseudo-NaNs and
// pseudo-infinities) by rules of its own that the program never meets.
bool Gewoon(ZachtGetal z)
{
    const int e = z.tekenExponent & 0x7FFF;
    return e == 0 || (z.significand >> 63) != 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 20)
        return 0;
    ZachtGetal a, b;
    std::memcpy(&a.significand, data, 8);
    std::memcpy(&a.tekenExponent, data + 8, 2);
    std::memcpy(&b.significand, data + 10, 8);
    std::memcpy(&b.tekenExponent, data + 18, 2);
    if (!Gewoon(a) || !Gewoon(b))
        return 0;
    RekenModusHerstellen();
    for (int w = 0; w < 4; ++w) {
        volatile long double x = L(a), y = L(b);
        std::feclearexcept(FE_ALL_EXCEPT);
        const long double r = w == 0 ? x + y : w == 1 ? x - y : w == 2 ? x * y : x / y;
        const unsigned hard = X87Vlaggen();
        ZachtVlaggenWissen();
        const ZachtGetal z = w == 0   ? ZachtOptellen(a, b)
                             : w == 1 ? ZachtAftrekken(a, b)
                             : w == 2 ? ZachtVermenigvuldigen(a, b)
                                      : ZachtDelen(a, b);
        if (!(Z(r) == z) || hard != (ZachtVlaggen() & Vergeleken))
            Fout("operation", a, b);
    }
    volatile long double x = L(a);
    std::feclearexcept(FE_ALL_EXCEPT);
    long double wortel;
    asm("fsqrt" : "=t"(wortel) : "0"(x));
    const unsigned hardW = X87Vlaggen();
    ZachtVlaggenWissen();
    if (!(Z(wortel) == ZachtWortel(a)) || hardW != (ZachtVlaggen() & Vergeleken))
        Fout("square root", a, b);
    std::feclearexcept(FE_ALL_EXCEPT);
    const double d = static_cast<double>(x);
    const unsigned hardD = X87Vlaggen();
    ZachtVlaggenWissen();
    const double zd = ZachtNaarDouble(a);
    if (std::memcmp(&d, &zd, 8) != 0 || hardD != (ZachtVlaggen() & Vergeleken))
        Fout("to double", a, b);
    std::feclearexcept(FE_ALL_EXCEPT);
    const long long i = std::llrintl(x);
    const unsigned hardI = X87Vlaggen() & (zachtvlag::Ongeldig | zachtvlag::Onnauwkeurig);
    ZachtVlaggenWissen();
    if (i != ZachtAfronden(a) || hardI != (ZachtVlaggen() & (zachtvlag::Ongeldig | zachtvlag::Onnauwkeurig)))
        Fout("to integer", a, b);
    // The exact operations, as the C library gives them (b's low bits choose the power of two).
    const auto gelijk = [](long double r, ZachtGetal z) { return std::isnan(r) ? ZachtIsNaN(z) : Z(r) == z; };
    const int n = static_cast<int16_t>(b.significand & 0xFFFF) * 2;
    int eHard = 0, eZacht = 0;
    const long double f = frexpl(x, &eHard);
    const ZachtGetal g = ZachtOntbind(a, eZacht);
    if (!gelijk(truncl(x), ZachtAfkappen(a)) || !gelijk(floorl(x), ZachtOmlaag(a)) ||
        !gelijk(roundevenl(x), ZachtRondEven(a)) || !gelijk(ldexpl(x, n), ZachtMaalTweeTot(a, n)) || !gelijk(f, g) ||
        (std::isfinite(f) && eHard != eZacht))
        Fout("exact operation", a, b);
    const long double y = L(b);
    const int verwacht = std::isunordered(x, y) ? 2 : x < y ? -1 : x > y ? 1 : 0;
    if (ZachtVergelijk(a, b) != verwacht)
        Fout("comparison", a, b);
    RekenModusHerstellen();
    return 0;
}
