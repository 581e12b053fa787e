// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended format against the x87 unit, bit for bit and flag for flag: a table of
// edge values (zeros, denormals, the ends of the range, infinities, NaNs, ties) with each other in
// every operation, and random operands over the whole range, near each other, and among the
// denormals. The x87 unit is the oracle, so elsewhere the test is skipped.
#if defined(__x86_64__) || defined(__i386__)

#include "getal.h"
#include "kwadraat.h"
#include "zacht.h"
#include "zachtstap.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

ZachtGetal Z(long double x)
{
    return ZachtVanLongDouble(x);
}

long double L(ZachtGetal z)
{
    return ZachtNaarLongDouble(z);
}

ZachtGetal Maak(bool teken, int exponent, uint64_t significand)
{
    return {significand, static_cast<uint16_t>((teken ? 0x8000 : 0) | exponent)};
}

std::string Tekst(ZachtGetal z)
{
    char t[40];
    std::snprintf(t, sizeof t, "%04x:%016llx", z.tekenExponent, static_cast<unsigned long long>(z.significand));
    return t;
}

// The x87 flags as the software keeps them (the denormal-operand flag left out on both sides).
unsigned X87Vlaggen()
{
    unsigned v = 0;
    const int f = std::fetestexcept(FE_ALL_EXCEPT);
    if (f & FE_INVALID)
        v |= zachtvlag::Ongeldig;
    if (f & FE_DIVBYZERO)
        v |= zachtvlag::DelenDoorNul;
    if (f & FE_OVERFLOW)
        v |= zachtvlag::Overloop;
    if (f & FE_UNDERFLOW)
        v |= zachtvlag::Onderloop;
    if (f & FE_INEXACT)
        v |= zachtvlag::Onnauwkeurig;
    return v;
}

constexpr unsigned Vergeleken = zachtvlag::Ongeldig | zachtvlag::DelenDoorNul | zachtvlag::Overloop |
                                zachtvlag::Onderloop | zachtvlag::Onnauwkeurig;

enum class Bewerking {
    Plus,
    Min,
    Maal,
    Gedeeld
};
const char* const Namen[] = {"+", "-", "*", "/"};

// One operation on the x87 and in software; a message for each difference.
std::string Verschil(Bewerking w, ZachtGetal a, ZachtGetal b)
{
    volatile long double x = L(a), y = L(b);
    std::feclearexcept(FE_ALL_EXCEPT);
    long double r = 0;
    switch (w) {
    case Bewerking::Plus: r = x + y; break;
    case Bewerking::Min: r = x - y; break;
    case Bewerking::Maal: r = x * y; break;
    case Bewerking::Gedeeld: r = x / y; break;
    }
    const unsigned hard = X87Vlaggen();
    ZachtVlaggenWissen();
    ZachtGetal z{};
    switch (w) {
    case Bewerking::Plus: z = ZachtOptellen(a, b); break;
    case Bewerking::Min: z = ZachtAftrekken(a, b); break;
    case Bewerking::Maal: z = ZachtVermenigvuldigen(a, b); break;
    case Bewerking::Gedeeld: z = ZachtDelen(a, b); break;
    }
    const unsigned zacht = ZachtVlaggen() & Vergeleken;
    if (Z(r) == z && hard == zacht)
        return {};
    char t[200];
    std::snprintf(t, sizeof t, "%s %s %s: x87 %s flags %02x, software %s flags %02x", Tekst(a).c_str(), Namen[int(w)],
                  Tekst(b).c_str(), Tekst(Z(r)).c_str(), hard, Tekst(z).c_str(), zacht);
    return t;
}

std::vector<ZachtGetal> Randwaarden()
{
    const uint64_t J = uint64_t(1) << 63;
    std::vector<ZachtGetal> w;
    for (const bool teken : {false, true}) {
        for (const ZachtGetal z : {
                 Maak(teken, 0, 0),                             // zero
                 Maak(teken, 0, 1),                             // the smallest denormal
                 Maak(teken, 0, 3),                             //
                 Maak(teken, 0, J - 1),                         // the largest denormal
                 Maak(teken, 0, uint64_t(1) << 40),             //
                 Maak(teken, 1, J),                             // the smallest normal
                 Maak(teken, 1, J | 1),                         //
                 Maak(teken, 2, J),                             //
                 Maak(teken, 16383, J),                         // 1
                 Maak(teken, 16383, J | 1),                     // 1 + ulp
                 Maak(teken, 16383, ~uint64_t(0)),              // 2 - ulp
                 Maak(teken, 16384, J),                         // 2
                 Maak(teken, 16383 + 63, J),                    // 2^63
                 Maak(teken, 16383 + 62, ~uint64_t(0)),         // 2^63 - 1/2: a tie to 2^63
                 Maak(teken, 16383 + 63, ~uint64_t(0)),         //
                 Maak(teken, 16383 + 64, J),                    // 2^64
                 Maak(teken, 16383 - 1, 0xCCCCCCCCCCCCCCCDull), // 0.1 rounded
                 Maak(teken, 16383 - 2, 0xAAAAAAAAAAAAAAABull), // 1/3 rounded
                 Maak(teken, 0x7FFE, ~uint64_t(0)),             // the largest finite
                 Maak(teken, 0x7FFE, J),                        //
                 Maak(teken, 0x3FFF + 8000, J | 12345),         //
                 Maak(teken, 0x3FFF - 8000, J | 54321),         //
                 Maak(teken, 0x7FFF, J),                        // infinity
                 Maak(teken, 0x7FFF, 0xC000000000000000ull),    // quiet NaN
                 Maak(teken, 0x7FFF, 0xC000000000000123ull),    //
                 Maak(teken, 0x7FFF, J | 5),                    // signalling NaN
                 Maak(teken, 0x7FFF, J | 0x3FFFFFFFFFFFFFFFull),
             })
            w.push_back(z);
    }
    return w;
}

} // namespace

// Every pair of edge values in each of the four operations.
TEST(Zacht, EdgeValuesInEveryOperation)
{
    RekenModusHerstellen();
    const auto waarden = Randwaarden();
    int verschillen = 0;
    for (const Bewerking w : {Bewerking::Plus, Bewerking::Min, Bewerking::Maal, Bewerking::Gedeeld})
        for (const ZachtGetal a : waarden)
            for (const ZachtGetal b : waarden)
                if (const std::string v = Verschil(w, a, b); !v.empty() && ++verschillen <= 20)
                    ADD_FAILURE() << v;
    EXPECT_EQ(verschillen, 0);
    RekenModusHerstellen();
}

// Random operands: over the whole range, with exponents near each other (cancellation, ties,
// carries), and among the denormals and the smallest normals.
TEST(Zacht, RandomOperandsInEveryOperation)
{
    RekenModusHerstellen();
    std::mt19937_64 toeval(20261218);
    const auto getal = [&](int laag, int hoog) {
        const int e = std::uniform_int_distribution<int>(laag, hoog)(toeval);
        uint64_t m = toeval();
        // Now and then few significant bits, so that sums and products are exact or tie.
        if (toeval() % 4 == 0)
            m &= ~uint64_t(0) << (toeval() % 64);
        m = e == 0 ? m >> 1 : m | (uint64_t(1) << 63);
        return Maak(toeval() & 1, e, m);
    };
    int verschillen = 0;
    const auto proef = [&](ZachtGetal a, ZachtGetal b) {
        for (const Bewerking w : {Bewerking::Plus, Bewerking::Min, Bewerking::Maal, Bewerking::Gedeeld})
            if (const std::string v = Verschil(w, a, b); !v.empty() && ++verschillen <= 20)
                ADD_FAILURE() << v;
    };
    for (int k = 0; k < 300000; ++k) {
        proef(getal(0, 0x7FFE), getal(0, 0x7FFE));
        const ZachtGetal a = getal(1, 0x7FFE);
        const int e = a.tekenExponent & 0x7FFF;
        proef(a, getal(std::max(1, e - 70), std::min(0x7FFE, e + 70)));
        proef(getal(0, 70), getal(0, 70));
        proef(getal(16383 - 8200, 16383 + 8200), getal(16383 - 8200, 16383 + 8200));
    }
    EXPECT_EQ(verschillen, 0);
    RekenModusHerstellen();
}

// To and from doubles and integers, as the x87 loads and stores them.
TEST(Zacht, ConversionsAsTheX87DoesThem)
{
    RekenModusHerstellen();
    std::mt19937_64 toeval(7);
    int verschillen = 0;
    const auto melding = [&](const std::string& v) {
        if (++verschillen <= 20)
            ADD_FAILURE() << v;
    };
    // From double: every kind of double.
    std::vector<double> doubles = {0.0,
                                   -0.0,
                                   5e-324,
                                   -5e-324,
                                   2.2250738585072014e-308,
                                   0.1,
                                   1.0,
                                   -2.5,
                                   1e308,
                                   std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::signaling_NaN()};
    for (int k = 0; k < 200000; ++k) {
        uint64_t bits = toeval();
        double d;
        std::memcpy(&d, &bits, 8);
        doubles.push_back(d);
    }
    for (const double d : doubles) {
        volatile double v = d;
        std::feclearexcept(FE_ALL_EXCEPT);
        const long double x = v;
        const unsigned hard = X87Vlaggen() & zachtvlag::Ongeldig;
        ZachtVlaggenWissen();
        const ZachtGetal z = ZachtVanDouble(d);
        if (!(Z(x) == z) || hard != (ZachtVlaggen() & zachtvlag::Ongeldig))
            melding("from double " + Tekst(Z(x)) + " software " + Tekst(z));
    }
    // To double and to the nearest integer: edge values and random ones over the ranges where the
    // rounding matters.
    std::vector<ZachtGetal> waarden = Randwaarden();
    // Around the ends of the double range and its denormals, where a rounding carries into the next
    // power of two or off the range.
    for (const int e :
         {16383 - 1076, 16383 - 1075, 16383 - 1074, 16383 - 1023, 16383 - 1022, 16383 + 1023, 16383 + 1024})
        for (const uint64_t m : {uint64_t(1) << 63, ~uint64_t(0), (uint64_t(1) << 63) | (uint64_t(1) << 10),
                                 (uint64_t(1) << 63) | ((uint64_t(1) << 11) - 1), ~uint64_t(0) << 10,
                                 ~uint64_t(0) << 11, (~uint64_t(0) << 11) | (uint64_t(1) << 10)})
            for (const bool teken : {false, true})
                waarden.push_back(Maak(teken, e, m));
    for (int k = 0; k < 200000; ++k) {
        const int e = int(toeval() % 3 == 0 ? toeval() % 0x7FFF : 16383 - 1100 + toeval() % 2300);
        const uint64_t m = e == 0 ? toeval() >> 1 : toeval() | (uint64_t(1) << 63);
        waarden.push_back(Maak(toeval() & 1, e, m));
        waarden.push_back(Maak(toeval() & 1, int(16383 - 2 + toeval() % 68), toeval() | (uint64_t(1) << 63)));
    }
    for (const ZachtGetal z : waarden) {
        volatile long double x = L(z);
        std::feclearexcept(FE_ALL_EXCEPT);
        const double d = static_cast<double>(x);
        const unsigned hardD = X87Vlaggen();
        ZachtVlaggenWissen();
        const double zd = ZachtNaarDouble(z);
        const unsigned zachtD = ZachtVlaggen() & Vergeleken;
        if (std::memcmp(&d, &zd, 8) != 0 || hardD != zachtD)
            melding("to double " + Tekst(z) + ": " + std::to_string(hardD) + " / " + std::to_string(zachtD));

        std::feclearexcept(FE_ALL_EXCEPT);
        const long long i = std::llrintl(x);
        const unsigned hardI = X87Vlaggen() & (zachtvlag::Ongeldig | zachtvlag::Onnauwkeurig);
        ZachtVlaggenWissen();
        const int64_t zi = ZachtAfronden(z);
        const unsigned zachtI = ZachtVlaggen() & (zachtvlag::Ongeldig | zachtvlag::Onnauwkeurig);
        if (i != zi || hardI != zachtI)
            melding("to integer " + Tekst(z) + ": " + std::to_string(i) + " / " + std::to_string(zi));
    }
    // From integers: exact.
    for (const int64_t i : {int64_t(0), int64_t(1), int64_t(-1), std::numeric_limits<int64_t>::min(),
                            std::numeric_limits<int64_t>::max(), int64_t(123456789)})
        EXPECT_EQ(Tekst(ZachtVanGeheel(i)), Tekst(Z(static_cast<long double>(i))));
    EXPECT_EQ(verschillen, 0);
    RekenModusHerstellen();
}

// Comparisons: the order of the x87, unordered with a NaN, -0 equal to +0.
TEST(Zacht, ComparisonsFollowTheX87)
{
    const auto waarden = Randwaarden();
    for (const ZachtGetal a : waarden)
        for (const ZachtGetal b : waarden) {
            const long double x = L(a), y = L(b);
            const int verwacht = std::isunordered(x, y) ? 2 : x < y ? -1 : x > y ? 1 : 0;
            EXPECT_EQ(ZachtVergelijk(a, b), verwacht) << Tekst(a) << " " << Tekst(b);
        }
}

// The quadratic step in software gives the doubles of the x87 step, and fails where it raises
// EOverflow: orbits followed from random points for random c, and random points of every size.
TEST(Zacht, TheQuadraticStepAsTheX87TakesIt)
{
    RekenModusHerstellen();
    std::mt19937_64 toeval(31);
    std::uniform_real_distribution<double> vlak(-2.0, 2.0);
    int verschillen = 0;
    const auto proef = [&](double x, double y, double a, double b) {
        double zx = 0, zy = 0;
        const bool zacht = ZachtKwadraatStap(x, y, a, b, zx, zy);
        WereldPunt hard;
        bool goed = true;
        try {
            hard = KwadraatStap(x, y, a, b);
        } catch (const EOverflow&) {
            goed = false;
            RekenModusHerstellen();
        }
        if (zacht != goed || (goed && (std::memcmp(&hard.x, &zx, 8) != 0 || std::memcmp(&hard.y, &zy, 8) != 0)))
            if (++verschillen <= 20)
                ADD_FAILURE() << x << " " << y << " " << a << " " << b;
        return goed ? hard : WereldPunt{};
    };
    // Zeros of both signs, denormals, the largest doubles: every combination. Besides: squares on
    // the smallest denormal and on half of it, on the edge of the double range and beyond it; sums
    // with 1 that land on a tie between two doubles, or just beside one; and every value with
    // itself, so that x*x - y*y cancels exactly.
    const double randen[] = {0.0,        -0.0,    5e-324,     -5e-324,        2.2250738585072014e-308, 1.0,
                             -1.5,       0.1,     1e154,      -1e200,         1.7976931348623157e308,  0x1p-537,
                             0x1.8p-538, 0x1p-53, -0x1.8p-52, -0x1.0000001p0, 0x1.fffffffffffffp+511,  0x1p+512};
    for (const double x : randen)
        for (const double y : randen)
            for (const double a : randen)
                for (const double b : randen)
                    proef(x, y, a, b);
    for (int baan = 0; baan < 2000; ++baan) {
        const double a = vlak(toeval), b = vlak(toeval);
        WereldPunt z{vlak(toeval), vlak(toeval)};
        for (int stap = 0; stap < 100 && std::abs(z.x) < 1e150; ++stap)
            z = proef(z.x, z.y, a, b);
    }
    for (int k = 0; k < 200000; ++k) {
        uint64_t bits[4];
        double d[4];
        for (int i = 0; i < 4; ++i) {
            bits[i] = toeval();
            std::memcpy(&d[i], &bits[i], 8);
            if (!std::isfinite(d[i]))
                d[i] = 1.5;
        }
        proef(d[0], d[1], d[2], d[3]);
    }
    EXPECT_EQ(verschillen, 0);
    RekenModusHerstellen();
}

// The square root as the x87 takes it, correctly rounded: the edge values and random ones over the
// whole range and among the denormals.
TEST(Zacht, TheSquareRootAsTheX87TakesIt)
{
    RekenModusHerstellen();
    std::mt19937_64 toeval(11);
    std::vector<ZachtGetal> waarden = Randwaarden();
    for (int k = 0; k < 300000; ++k) {
        const int e = int(toeval() % 8 == 0 ? 0 : toeval() % 0x7FFF);
        uint64_t m = toeval();
        if (toeval() % 4 == 0)
            m &= ~uint64_t(0) << (toeval() % 64);
        waarden.push_back(Maak(toeval() % 16 == 0, e, e == 0 ? m >> 1 : m | (uint64_t(1) << 63)));
    }
    // Exact squares: their roots are exact.
    for (uint64_t i = 1; i < 3000; ++i)
        waarden.push_back(Z(static_cast<long double>(i * i)));
    int verschillen = 0;
    for (const ZachtGetal z : waarden) {
        volatile long double x = L(z);
        std::feclearexcept(FE_ALL_EXCEPT);
        long double r;
        asm("fsqrt" : "=t"(r) : "0"(x));
        const unsigned hard = X87Vlaggen() & Vergeleken;
        ZachtVlaggenWissen();
        const ZachtGetal w = ZachtWortel(z);
        if (!(Z(r) == w) || hard != (ZachtVlaggen() & Vergeleken))
            if (++verschillen <= 20)
                ADD_FAILURE() << Tekst(z) << ": x87 " << Tekst(Z(r)) << " flags " << hard << ", software " << Tekst(w)
                              << " flags " << (ZachtVlaggen() & Vergeleken);
    }
    EXPECT_EQ(verschillen, 0);
    RekenModusHerstellen();
}

// The operations that are exact in the format (magnitude, integer parts, scaling by powers of two,
// fraction and exponent, unsigned integers) as the C library gives them on the x87 unit: the edge
// values, values near integers and ties, and random ones. A NaN need only stay a NaN.
TEST(Zacht, TheExactOperationsAsTheCLibraryGivesThem)
{
    RekenModusHerstellen();
    std::mt19937_64 toeval(3);
    std::vector<ZachtGetal> waarden = Randwaarden();
    for (int k = 0; k < 200000; ++k) {
        // Mostly near the integers: from 1/4 to 2^66, often a few bits below the unit (ties).
        const int e = k % 4 == 0 ? int(toeval() % 0x7FFF) : 16383 - 2 + int(toeval() % 68);
        uint64_t m = toeval() | (uint64_t(1) << 63);
        if (toeval() % 2 == 0)
            m &= ~uint64_t(0) << (toeval() % 64);
        waarden.push_back(Maak(toeval() % 2 == 0, e, m));
    }
    for (const long double x :
         {0.5L, 1.5L, 2.5L, -0.5L, -2.5L, 0.49999999999999999997L, 1e19L, 18446744073709551615.0L})
        waarden.push_back(Z(x));
    const auto gelijk = [](long double x, ZachtGetal z) { return std::isnan(x) ? ZachtIsNaN(z) : Z(x) == z; };
    int verschillen = 0;
    const auto meld = [&](const char* naam, ZachtGetal a, long double x, ZachtGetal z) {
        if (!gelijk(x, z) && ++verschillen <= 20)
            ADD_FAILURE() << naam << " " << Tekst(a) << ": C library " << Tekst(Z(x)) << ", software " << Tekst(z);
    };
    for (const ZachtGetal a : waarden) {
        const long double x = L(a);
        meld("abs", a, fabsl(x), ZachtAbs(a));
        meld("trunc", a, truncl(x), ZachtAfkappen(a));
        meld("floor", a, floorl(x), ZachtOmlaag(a));
        meld("roundeven", a, roundevenl(x), ZachtRondEven(a));
        for (const int n : {0, 1, -1, 63, -64, 200, -200, 16000, -16000, 40000, -40000}) {
            std::feclearexcept(FE_ALL_EXCEPT);
            meld("ldexp", a, ldexpl(x, n), ZachtMaalTweeTot(a, n));
        }
        int eHard = 0, eZacht = 0;
        const long double f = frexpl(x, &eHard);
        const ZachtGetal g = ZachtOntbind(a, eZacht);
        meld("frexp", a, f, g);
        if (std::isfinite(x) && eHard != eZacht && ++verschillen <= 20)
            ADD_FAILURE() << "frexp " << Tekst(a) << ": exponent " << eHard << ", software " << eZacht;
        if (x >= 0 && x < 18446744073709551616.0L) {
            const auto n = static_cast<unsigned long long>(x);
            if ((n != ZachtNaarNatuurlijk(a) || !(Z(static_cast<long double>(n)) == ZachtVanNatuurlijk(n))) &&
                ++verschillen <= 20)
                ADD_FAILURE() << "unsigned " << Tekst(a) << ": " << n << ", software " << ZachtNaarNatuurlijk(a);
        }
    }
    EXPECT_EQ(verschillen, 0);
    RekenModusHerstellen();
}

#else

#include <gtest/gtest.h>

TEST(Zacht, AgainstTheX87)
{
    GTEST_SKIP() << "the software format is compared with the x87 unit, which this machine does not have";
}

#endif
