// SPDX-License-Identifier: GPL-3.0-or-later
// How a point gets its colour: the colour of each outcome and back, and every threshold of
// uitkomst.h at its very edge, through the one-at-a-time loop and both engines.
#include "kaartrekenen.h"
#include "kwadraat.h"
#include "randbeeld.h"
#include "randrekenen.h"
#include "uitkomst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// The one-at-a-time loop's outcome, its EOverflow as Overloop.
RandUitkomst EenVoorEen(double x0, double y0, int32_t L, double G, double a, double b)
{
    try {
        return PuntUitkomst(x0, y0, L, G, a, b);
    } catch (const EOverflow&) {
        return RandUitkomst::Overloop;
    }
}

const char* Naam(RandUitkomst u)
{
    switch (u) {
    case RandUitkomst::Rood: return "Rood";
    case RandUitkomst::Blauw: return "Blauw";
    case RandUitkomst::Geel: return "Geel";
    case RandUitkomst::Overloop: return "Overloop";
    }
    return "?";
}

// The step at which the orbit of 0 for real c = a first gets beyond |z|^2 = 1000 (0 when it does
// not within 1000 steps).
int EersteStapBuiten(double a)
{
    WereldPunt z;
    for (int stap = 1; stap <= 1000; ++stap) {
        z = KwadraatStap(z.x, z.y, a, 0);
        if (KwadraatAfstand(z.x, z.y, 0, 0) > 1000)
            return stap;
    }
    return 0;
}

// The pictures whose step limit and escape bound a case uses.
enum class Beelden {
    Eerste, // the first picture (and the map of c)
    Zoom,   // the zoomed pictures
    Beide,
};

// How a case is built, and what `waarde` is.
enum class Bouw {
    Vast,     // (x0, y0) is a fixed point; waarde = |z|^2 as a double
    Cyclus,   // (x0, y0) lies on a 2-cycle; waarde = |w - z|^2 as a double, w the other point
    Kruipend, // z0 = 0 and real c; waarde = the step at which the orbit first gets beyond |z|^2 = 1000
    OpC,      // z0 = 0, so the first step lands on c; waarde = the larger coordinate of c
};

struct Geval {
    const char* grens; // the threshold at whose edge the case lies
    const char* wat;
    Beelden beelden;
    double x0, y0, a, b;
    RandUitkomst verwacht;
    Bouw bouw;
    double waarde;
};

constexpr double Na1000 = 0x1.f400000000001p+9;    // the double after 1000
constexpr double Voor0001 = 0x1.0624dd2f1a9fbp-10; // the double before 0.001
constexpr double Na1e5 = 0x1.86a0000000001p+16;    // the double after 1e5
constexpr double Na1e4 = 0x1.3880000000001p+13;    // the double after 1e4

// Each threshold from both sides, the two cases one step (one unit in the last place, or one step
// of the loop) apart, so that moving a threshold by that much, or making a comparison non-strict,
// changes one of the two outcomes.
const Geval gevallen[] = {
    // The red threshold: a fixed point, so that the loop ends on it with |w - z|^2 = 0.
    {"RoodGrens", "fixed point (30, 10): |z|^2 is 1000 exactly, not above it", Beelden::Beide, 30, 10, -770, -590,
     RandUitkomst::Blauw, Bouw::Vast, 1000},
    {"RoodGrens", "fixed point near (30, 10) with |z|^2 the double after 1000", Beelden::Beide, 0x1.dfffff13cp+4,
     0x1.400005897ff28p+3, -0x1.80fffc917200dp+9, -0x1.2700048719f1p+9, RandUitkomst::Rood, Bouw::Vast, Na1000},
    // The rest threshold: a 2-cycle of the rounded step, so that the loop ends on one of its points,
    // one step away from the other. The second cycle is the first with y one bit lower.
    {"BlauwGrens", "2-cycle with |w - z|^2 the double 0.001 exactly, not below it", Beelden::Beide,
     -0x1.f04f9f33c4cf1p-2, 0x1.00000015fd8p-8, -0x1.801cc49ba5337p-1, -0x1.f60c19b286412p-14, RandUitkomst::Geel,
     Bouw::Cyclus, 0.001},
    {"BlauwGrens", "2-cycle with |w - z|^2 the double before 0.001", Beelden::Beide, -0x1.f04f9f33c4cf1p-2,
     0x1.00000015fd7ffp-8, -0x1.801cc49ba5337p-1, -0x1.f60c19b28641p-14, RandUitkomst::Blauw, Bouw::Cyclus, Voor0001},
    // The step limits: the orbit of 0 creeps past 1/2 for a real c just above 1/4 and then runs off
    // within a few steps. The loop takes L + 1 steps: red when the orbit is beyond |z|^2 = 1000
    // after step L + 1, yellow when it gets there one step later (the point before is above 5).
    {"EersteStapGrens", "beyond |z|^2 = 1000 after step 301", Beelden::Eerste, 0, 0, 0.2501091, 0, RandUitkomst::Rood,
     Bouw::Kruipend, 301},
    {"EersteStapGrens", "beyond |z|^2 = 1000 after step 302", Beelden::Eerste, 0, 0, 0.2501084, 0, RandUitkomst::Geel,
     Bouw::Kruipend, 302},
    {"ZoomStapGrens", "beyond |z|^2 = 1000 after step 201", Beelden::Zoom, 0, 0, 0.250245, 0, RandUitkomst::Rood,
     Bouw::Kruipend, 201},
    {"ZoomStapGrens", "beyond |z|^2 = 1000 after step 202", Beelden::Zoom, 0, 0, 0.2502426, 0, RandUitkomst::Geel,
     Bouw::Kruipend, 202},
    // The escape bounds, compared with each signed coordinate. Every orbit the bound stops is red
    // (|z|^2 > G^2), so what an orbit does when a coordinate lands on the bound shows only when it
    // grows on: from z0 = 0 the first step lands on c, a coordinate at the bound does not end the
    // loop, and the orbit, kept below the bound by its other coordinate, is squared twice more
    // (about 1e160) and overflows. A coordinate one double above the bound ends the loop: red.
    {"EersteOntsnapGrens", "x = 1e5 goes on", Beelden::Eerste, 0, 0, 1e5, -1e40, RandUitkomst::Overloop, Bouw::OpC,
     1e5},
    {"EersteOntsnapGrens", "x just above 1e5 ends the loop", Beelden::Eerste, 0, 0, Na1e5, -1e40, RandUitkomst::Rood,
     Bouw::OpC, Na1e5},
    {"EersteOntsnapGrens", "y = 1e5 goes on", Beelden::Eerste, 0, 0, -1e40, 1e5, RandUitkomst::Overloop, Bouw::OpC,
     1e5},
    {"EersteOntsnapGrens", "y just above 1e5 ends the loop", Beelden::Eerste, 0, 0, -1e40, Na1e5, RandUitkomst::Rood,
     Bouw::OpC, Na1e5},
    {"ZoomOntsnapGrens", "x = 1e4 goes on", Beelden::Zoom, 0, 0, 1e4, -1e40, RandUitkomst::Overloop, Bouw::OpC, 1e4},
    {"ZoomOntsnapGrens", "x just above 1e4 ends the loop", Beelden::Zoom, 0, 0, Na1e4, -1e40, RandUitkomst::Rood,
     Bouw::OpC, Na1e4},
    {"ZoomOntsnapGrens", "y = 1e4 goes on", Beelden::Zoom, 0, 0, -1e40, 1e4, RandUitkomst::Overloop, Bouw::OpC, 1e4},
    {"ZoomOntsnapGrens", "y just above 1e4 ends the loop", Beelden::Zoom, 0, 0, -1e40, Na1e4, RandUitkomst::Rood,
     Bouw::OpC, Na1e4},
};

} // namespace

TEST(Uitkomst, EachOutcomeHasItsColourAndEachColourItsOutcome)
{
    struct Paar {
        RandUitkomst uitkomst;
        TColor kleur;
    };
    const Paar paren[] = {
        {RandUitkomst::Rood, clRed},
        {RandUitkomst::Blauw, clBlue},
        {RandUitkomst::Geel, clYellow},
    };
    for (const Paar& p : paren) {
        EXPECT_EQ(KleurVan(p.uitkomst), p.kleur) << Naam(p.uitkomst);
        EXPECT_EQ(UitkomstVanKleur(p.kleur), p.uitkomst) << Naam(p.uitkomst);
    }
    for (const TColor anders : {clBlack, clWhite, clSilver, clGreen, clNavy, clTeal, clMedGray})
        EXPECT_EQ(UitkomstVanKleur(anders), std::nullopt) << std::hex << anders;
}

TEST(Uitkomst, EachThresholdDecidesExactlyAtItsEdge)
{
    for (const Geval& g : gevallen) {
        for (const Beelden beeld : {Beelden::Eerste, Beelden::Zoom}) {
            if (g.beelden != Beelden::Beide && g.beelden != beeld)
                continue;
            const bool eerste = beeld == Beelden::Eerste;
            const int32_t L = eerste ? EersteStapGrens : ZoomStapGrens;
            const double G = eerste ? EersteOntsnapGrens : ZoomOntsnapGrens;
            const std::string wie =
                std::string(g.grens) + ", " + g.wat + (eerste ? " (first picture)" : " (zoomed picture)");

            EXPECT_STREQ(Naam(EenVoorEen(g.x0, g.y0, L, G, g.a, g.b)), Naam(g.verwacht)) << "PuntUitkomst: " << wie;
            RandUitkomst uit = RandUitkomst::Geel;
            KleurReeks(&g.x0, &g.y0, 1, L, G, g.a, g.b, &uit);
            EXPECT_STREQ(Naam(uit), Naam(g.verwacht)) << "KleurReeks: " << wie;
            if (g.x0 == 0 && g.y0 == 0) {
                KaartReeks(&g.a, &g.b, 1, L, G, &uit);
                EXPECT_STREQ(Naam(uit), Naam(g.verwacht)) << "KaartReeks: " << wie;
            }
        }
    }
}

TEST(Uitkomst, TheEdgeCasesLieOnTheirEdge)
{
    EXPECT_EQ(Na1000, std::nextafter(1000.0, 2000.0));
    EXPECT_EQ(Voor0001, std::nextafter(0.001, 0.0));
    EXPECT_EQ(Na1e5, std::nextafter(1e5, 2e5));
    EXPECT_EQ(Na1e4, std::nextafter(1e4, 2e4));
    for (const Geval& g : gevallen) {
        const WereldPunt w = KwadraatStap(g.x0, g.y0, g.a, g.b);
        switch (g.bouw) {
        case Bouw::Vast:
            EXPECT_TRUE(w.x == g.x0 && w.y == g.y0) << g.wat;
            EXPECT_EQ(KwadraatAfstand(g.x0, g.y0, 0, 0), g.waarde) << g.wat;
            break;
        case Bouw::Cyclus: {
            const WereldPunt z = KwadraatStap(w.x, w.y, g.a, g.b);
            EXPECT_TRUE(z.x == g.x0 && z.y == g.y0) << g.wat;
            EXPECT_EQ(KwadraatAfstand(w.x, w.y, z.x, z.y), g.waarde) << g.wat;
            EXPECT_EQ(KwadraatAfstand(z.x, z.y, w.x, w.y), g.waarde) << g.wat;
            EXPECT_LT(KwadraatAfstand(w.x, w.y, 0, 0), 1) << g.wat;
            break;
        }
        case Bouw::Kruipend: EXPECT_EQ(EersteStapBuiten(g.a), g.waarde) << g.wat; break;
        case Bouw::OpC:
            EXPECT_TRUE(w.x == g.a && w.y == g.b) << g.wat;
            EXPECT_EQ(std::max(g.a, g.b), g.waarde) << g.wat;
            break;
        }
    }
}
