// SPDX-License-Identifier: GPL-3.0-or-later
// The sine, cosine and non-integral power of elementair.cpp: results pinned to the bit, the special
// values, and, against the 113-bit functions of libquadmath, a table of hard angles and hundreds of
// thousands of random angles and powers, each error measured in units in the last place (ulp) of
// the extended format. The test uses the core's Extended and its exact operations only, so that it
// runs the same on the x87 and in the software format.
#include "getal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#if __has_include(<quadmath.h>)
#include <quadmath.h>
#define ZW_QUADMATH 1
#endif

namespace {

class Elementair : public ::testing::Test {
protected:
    void SetUp() override { RekenModusHerstellen(); }
};

// The value as sign, significand and exponent, for messages.
std::string Bits(Extended x)
{
    if (IsNaN(x))
        return "NaN";
    if (IsOneindig(x))
        return x > 0 ? "+inf" : "-inf";
    int e = 0;
    const Extended f = Ontbind(x, e);
    const bool negatief = f < 0 || (f == 0 && 1 / f < 0);
    const uint64_t m = static_cast<uint64_t>(MaalTweeTot(negatief ? -f : f, 64));
    char t[48];
    std::snprintf(t, sizeof t, "%s0x%016llX * 2^%d", negatief ? "-" : "", static_cast<unsigned long long>(m), e - 64);
    return t;
}

bool IsMinNul(Extended x)
{
    return x == 0 && 1 / x < 0;
}

const Extended oneindig = std::numeric_limits<double>::infinity();

TEST_F(Elementair, PinnedResults)
{
    // Every later change of the algorithms shows here first. Each value is the extended value
    // nearest to the true result.
    const Extended kwaadsteHoek = ExtendedUit(0xFB3AB09A4BA1D149, -15); // nearest to a multiple of pi/2
    const Extended bijna263 = ExtendedUit(0xFFFFFFFFFFFFFFFF, -1);      // 2^63 - 1/2
    struct Geval {
        const char* naam;
        Extended uitkomst, verwacht;
    };
    const Geval gevallen[] = {
        {"sin 1", Sinus(1), ExtendedUit(0xD76AA47848677021, -64)},
        {"cos 1", Cosinus(1), ExtendedUit(0x8A51407DA8345C92, -64)},
        {"sin 30 degrees", Sinus(GradenNaarRadialen(30)), ExtendedUit(0x8000000000000001, -64)},
        {"cos 60 degrees", Cosinus(GradenNaarRadialen(60)), ExtendedUit(0xFFFFFFFFFFFFFFFD, -65)},
        {"cos 90 degrees", Cosinus(GradenNaarRadialen(90)), -ExtendedUit(0xECE675D1FC8F8CBB, -129)},
        {"sin 180 degrees", Sinus(GradenNaarRadialen(180)), -ExtendedUit(0xECE675D1FC8F8CBB, -128)},
        {"sin of the angle nearest to a multiple of pi/2", Sinus(kwaadsteHoek), -1},
        {"cos of the angle nearest to a multiple of pi/2", Cosinus(kwaadsteHoek),
         -ExtendedUit(0xDDE293C6704A0EC2, -132)},
        {"sin (2^63 - 1/2)", Sinus(bijna263), ExtendedUit(0xDF327E112ABEEF8F, -64)},
        {"cos (2^63 - 1/2)", Cosinus(bijna263), ExtendedUit(0xFAC035EC484929C2, -65)},
        {"sin -(2^63 - 1/2)", Sinus(-bijna263), -ExtendedUit(0xDF327E112ABEEF8F, -64)},
        {"sin 2^62", Sinus(ExtendedUit(1, 62)), -ExtendedUit(0xB3F2B9AAF80A3946, -64)},
        {"cos 2^62", Cosinus(ExtendedUit(1, 62)), -ExtendedUit(0xB6158FC106383E05, -64)},
        {"2^0.5", Macht(2, 0.5), Wortel(2)},
        {"4^0.5", Macht(4, 0.5), 2},
        {"10^2.5", Macht(10, 2.5), ExtendedUit(0x9E1D276FD4BAC411, -55)},
        {"3^(-1/3)", MachtViaLogaritme(3, Extended(-1) / 3), ExtendedUit(0xB1801FDDA61BAB3E, -64)},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Bits(g.uitkomst), Bits(g.verwacht)) << g.naam;
}

TEST_F(Elementair, ZerosTinyAnglesAndAnglesBeyondTheRange)
{
    EXPECT_TRUE(IsMinNul(Sinus(-Extended(0))));
    EXPECT_FALSE(IsMinNul(Sinus(0)));
    EXPECT_EQ(Cosinus(0), 1);
    EXPECT_EQ(Cosinus(-Extended(0)), 1);

    // Below 2^-33 sin x rounds to x and cos x to 1: normal values down to the smallest, and denormals.
    const Extended klein[] = {
        ExtendedUit(0xFFFFFFFFFFFFFFFF, -97),                      // just below 2^-33
        ExtendedUit(1, -40),                                       // 2^-40
        ExtendedUit(0xC000000000000000, -16445),                   // 1.5 times the smallest normal value
        MaalTweeTot(ExtendedUit(0xABCDEF0123456789, -16445), -20), // a denormal
        MaalTweeTot(ExtendedUit(1, -16382), -63),                  // the smallest denormal
    };
    for (Extended x : klein) {
        for (Extended h : {x, -x}) {
            EXPECT_EQ(Bits(Sinus(h)), Bits(h));
            EXPECT_EQ(Cosinus(h), 1) << Bits(h);
        }
    }

    // From 2^63 on, infinities and NaNs: 0.
    const Extended buiten[] = {ExtendedUit(1, 63), ExtendedUit(0x8000000000000001, 0), ExtendedUit(1, 16000), oneindig,
                               std::numeric_limits<double>::quiet_NaN()};
    for (Extended x : buiten) {
        for (Extended h : {x, -x}) {
            EXPECT_EQ(Bits(Sinus(h)), Bits(0));
            EXPECT_EQ(Bits(Cosinus(h)), Bits(0));
        }
    }
}

TEST_F(Elementair, PowerSpecialValues)
{
    const Extended nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(IsNaN(MachtViaLogaritme(nan, 0.5)));
    EXPECT_TRUE(IsNaN(MachtViaLogaritme(2, nan)));
    EXPECT_TRUE(IsNaN(MachtViaLogaritme(1, oneindig)));
    struct Geval {
        Extended grondtal, exponent, macht;
    };
    const Geval gevallen[] = {
        {1, 0.5, 1},
        {1, ExtendedUit(1, 16000), 1},
        {1, -ExtendedUit(1, 16000), 1},
        {oneindig, 0.5, oneindig},
        {oneindig, -0.5, 0},
        {2, oneindig, oneindig},
        {2, -oneindig, 0},
        {0.5, oneindig, 0},
        {0.5, -oneindig, oneindig},
        {2, 16384.5, oneindig}, // beyond the extended range
        {10, 5000.5, oneindig},
        {2, -16446.5, 0}, // below half the smallest denormal
        {ExtendedUit(1, -16000), 2.5, 0},
        // Exact powers, and one that is a square root.
        {16, 0.25, 2},
        {ExtendedUit(1, -2), 0.5, 0.5},
        {ExtendedUit(1, -400), 0.5, ExtendedUit(1, -200)},
        {ExtendedUit(1, 600), -2.5, ExtendedUit(1, -1500)},
        {ExtendedUit(3, -1), 1.5, Wortel(ExtendedUit(27, -3))},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Bits(MachtViaLogaritme(g.grondtal, g.exponent)), Bits(g.macht))
            << Bits(g.grondtal) << " ^ " << Bits(g.exponent);
}

#ifdef ZW_QUADMATH

// The value, exactly.
__float128 Quad(Extended x)
{
    if (IsNaN(x))
        return nanq("");
    if (IsOneindig(x))
        return x > 0 ? HUGE_VALQ : -HUGE_VALQ;
    if (x == 0)
        return 0;
    int e = 0;
    const Extended f = Ontbind(x, e);
    const bool negatief = f < 0;
    const uint64_t m = static_cast<uint64_t>(MaalTweeTot(negatief ? -f : f, 64));
    const __float128 q = ldexpq(static_cast<__float128>(m), e - 64);
    return negatief ? -q : q;
}

// The extended value nearest to q (q > 0, in the normal range).
Extended Dichtste(__float128 q)
{
    int e = 0;
    __float128 m = rintq(ldexpq(frexpq(q, &e), 64));
    if (m == ldexpq(1, 64)) {
        m = ldexpq(1, 63);
        ++e;
    }
    return ExtendedUit(static_cast<uint64_t>(m), e - 64);
}

// |waarde - exact| in units in the last place of the extended format at the exact value.
double Ulps(Extended waarde, __float128 exact)
{
    const __float128 v = Quad(waarde);
    if (exact == 0)
        return v == 0 ? 0 : std::numeric_limits<double>::infinity();
    int e = 0;
    frexpq(exact, &e);
    const int ulp = std::max(e - 64, -16445);
    return static_cast<double>(fabsq(v - exact) / ldexpq(1, ulp));
}

// The largest error of sine and cosine over a set of angles, and the angle where it lies.
struct Grootste {
    double fout = 0;
    Extended hoek = 0;
    const char* functie = "";
    void Meet(Extended x)
    {
        const __float128 q = Quad(x);
        const double s = Ulps(Sinus(x), sinq(q));
        const double c = Ulps(Cosinus(x), cosq(q));
        if (s > fout)
            *this = {s, x, "sin"};
        if (c > fout)
            *this = {c, x, "cos"};
    }
};

// The bound the tests hold the sine and cosine to. Only the last addition of each result rounds
// to more than about 128 bits, so the error stays close to half a unit.
constexpr double grens = 0.53;

TEST_F(Elementair, HardAnglesWithinHalfAUnit)
{
    std::vector<Extended> hoeken;
    // An angle as significand and exponent, with its neighbours up to two units either side.
    auto metBuren = [&](uint64_t m, int e) {
        for (int d = -2; d <= 2; ++d)
            if (!(m == 0x8000000000000000 && d < 0) && !(m == 0xFFFFFFFFFFFFFFFF && d > 0))
                hoeken.push_back(ExtendedUit(m + static_cast<uint64_t>(d), e));
    };
    auto buren = [&](Extended x) {
        int e = 0;
        const Extended f = Ontbind(x, e);
        metBuren(static_cast<uint64_t>(MaalTweeTot(f, 64)), e - 64);
    };
    // Multiples of pi/2, small and up to the last one below 2^63.
    const __float128 halfPi = acosq(0);
    for (uint64_t k :
         {1ULL, 2ULL, 3ULL, 4ULL, 5ULL, 6ULL, 7ULL, 8ULL, 100ULL, 1000ULL, 1000000ULL, (1ULL << 30) + 1,
          1000000000007ULL, (1ULL << 52) + 3, 1000000000000000009ULL, (1ULL << 62) + 12345, 5871781006564002452ULL})
        buren(Dichtste(static_cast<__float128>(k) * halfPi));
    // The angle of the format below 2^63 nearest to a multiple of pi/2 (its fraction of pi/2 is
    // 2^-68.9), the nearest ones of a few binades (from 2^62 to 2^63 the first at 2^-65.8), 2^63 - 1/2
    // and 2^62, pi/4 (where the reduction begins) and 2^-33 (the tiny angles).
    metBuren(0xFB3AB09A4BA1D149, -15);
    metBuren(0x92EBC57F85963E64, -1);
    metBuren(0xB7A6B6DF66FBCDFD, -1);
    metBuren(0x92EBC57F85963E64, -3);
    metBuren(0xFB53D14AA9C2F2C2, -60);
    metBuren(0xFFFFFFFFFFFFFFFF, -1);
    metBuren(0x8000000000000002, -1);
    hoeken.push_back(ExtendedUit(0xFFFFFFFFFFFFFFFF, -2));
    metBuren(0xC90FDAA22168C234, -64);
    metBuren(0x8000000000000002, -96);
    // The program's angles: whole degrees.
    for (int g = -720; g <= 720; ++g)
        hoeken.push_back(GradenNaarRadialen(g));

    Grootste grootste;
    for (Extended x : hoeken) {
        grootste.Meet(x);
        grootste.Meet(-x);
    }
    EXPECT_LT(grootste.fout, grens) << grootste.functie << " " << Bits(grootste.hoek);
}

TEST_F(Elementair, RandomAnglesWithinHalfAUnit)
{
    std::mt19937_64 toeval(20240917);
    Grootste grootste;
    // Every binade from 2^-40 to 2^62, random significands and signs.
    for (int i = 0; i < 300000; ++i) {
        const int e = -40 + static_cast<int>(toeval() % 103);
        const Extended x = ExtendedUit(toeval() | (1ULL << 63), e - 63);
        grootste.Meet(toeval() & 1 ? -x : x);
    }
    // Degrees as typed, with a few decimals, far around the circle.
    std::uniform_real_distribution<double> graden(-1e6, 1e6);
    for (int i = 0; i < 50000; ++i)
        grootste.Meet(GradenNaarRadialen(graden(toeval)));
    EXPECT_LT(grootste.fout, grens) << grootste.functie << " " << Bits(grootste.hoek);
}

TEST_F(Elementair, RandomPowersWithinHalfAUnit)
{
    std::mt19937_64 toeval(7);
    double fout = 0;
    Extended grondtal = 0, exponent = 0;
    int getoetst = 0;
    auto meet = [&](Extended g, Extended y) {
        const __float128 exact = powq(Quad(g), Quad(y));
        if (!(exact >= ldexpq(1, -16382) && exact < ldexpq(1, 16384)))
            return;
        ++getoetst;
        const double f = Ulps(MachtViaLogaritme(g, y), exact);
        if (f > fout) {
            fout = f;
            grondtal = g;
            exponent = y;
        }
    };
    // Bases over a wide range, exponents from tiny to large, results over the whole normal range.
    for (int i = 0; i < 200000; ++i) {
        const Extended g = ExtendedUit(toeval() | (1ULL << 63), -63 + static_cast<int>(toeval() % 601) - 300);
        const Extended y = ExtendedUit(toeval() | (1ULL << 63), -63 + static_cast<int>(toeval() % 36) - 25);
        meet(g, toeval() & 1 ? -y : y);
    }
    // Bases near 1, where the logarithm is small and the exponent large.
    for (int i = 0; i < 20000; ++i) {
        const Extended g = 1 + ExtendedUit(toeval() >> 1, -63 - 1 - static_cast<int>(toeval() % 60));
        const Extended y = ExtendedUit(toeval() | (1ULL << 63), -63 + static_cast<int>(toeval() % 70));
        meet(toeval() & 1 ? g : 1 / g, toeval() & 1 ? -y : y);
    }
    EXPECT_GT(getoetst, 150000);
    EXPECT_LT(fout, 0.51) << Bits(grondtal) << " ^ " << Bits(exponent);

    // Results among the denormals round a second time, to the denormals' spacing: within one unit of it.
    const Extended denormaal[][2] = {
        {2, -16400.5}, {0.5, 16420.25}, {3, Extended(-10370) - ExtendedUit(1, -2)}, {10, -4940.5}};
    for (const auto& g : denormaal) {
        const Extended uitkomst = MachtViaLogaritme(g[0], g[1]);
        EXPECT_LE(Ulps(uitkomst, powq(Quad(g[0]), Quad(g[1]))), 1.0) << Bits(g[0]) << " ^ " << Bits(g[1]);
        EXPECT_GT(uitkomst, 0);
    }
}

#endif

} // namespace
