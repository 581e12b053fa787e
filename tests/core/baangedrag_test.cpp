// SPDX-License-Identifier: GPL-3.0-or-later
// What the orbit of 0 does, in words: runs off, rest on a point, a cycle and its period, or none of
// these; and the second sentence when the map's colour says otherwise.
#include "baangedrag.h"
#include "randbeeld.h"

#include <gtest/gtest.h>

namespace {

using Soort = BaanGedrag::Soort;

RandUitkomst KaartUitkomst(double a, double b)
{
    return PuntUitkomst(0, 0, EersteStapGrens, EersteOntsnapGrens, a, b);
}

TEST(BaanGedrag, ThePeriodsOfTheBulbsAndTheRest)
{
    struct Geval {
        double a, b;
        Soort soort;
        int64_t periode; // or, for Oneindig, the step beyond 2
    };
    const Geval gevallen[] = {
        {0, 0, Soort::Punt, 1},
        {0.2, 0.1, Soort::Punt, 1}, // the main cardioid
        {-0.5, 0.5, Soort::Punt, 1},
        {-1, 0, Soort::Cyclus, 2},      // 0, -1, 0, ...: exactly
        {-1.1, 0.05, Soort::Cyclus, 2}, // the bulb of period 2
        {0, 1, Soort::Cyclus, 2},       // 0, i, -1 + i, -i, -1 + i: lands exactly on its cycle
        {-0.122561, 0.744862, Soort::Cyclus, 3},
        {-1.754878, 0, Soort::Cyclus, 3},
        {0.282, 0.53, Soort::Cyclus, 4},
        {-1.3107, 0, Soort::Cyclus, 4},
        {-0.1565, 1.0322, Soort::Cyclus, 4},
        {0.3, 0, Soort::Oneindig, 0},
        {1, 1, Soort::Oneindig, 2}, // 0, 1 + i, 1 + 3i
        {3, 0, Soort::Oneindig, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.a << " + " << g.b << "i");
        const BaanGedrag gedrag = GedragVanNul(g.a, g.b);
        EXPECT_EQ(gedrag.soort, g.soort);
        if (g.soort == Soort::Oneindig) {
            if (g.periode) {
                EXPECT_EQ(gedrag.stappen, g.periode);
            }
        } else {
            EXPECT_EQ(gedrag.periode, g.periode);
        }
    }
    // c = 0.3 runs off slowly, past the map's colour test: both are said.
    const BaanGedrag traag = GedragVanNul(0.3, 0);
    EXPECT_EQ(traag.soort, Soort::Oneindig);
    EXPECT_GT(traag.stappen, 5);
    // Followed only as far as asked.
    EXPECT_EQ(GedragVanNul(0.25, 0, 20000), (BaanGedrag{Soort::Geen, 20000, 0}));
}

// Any start point: a pixel of Grensveld whose orbit runs off after exactly so many steps, or comes to
// rest; the start point itself is never tested.
TEST(BaanGedrag, TheOrbitOfAnyStartPoint)
{
    struct Geval {
        double x, y, a, b;
        Soort soort;
        int64_t getal; // for Oneindig the step beyond 2, otherwise the period
    };
    const Geval gevallen[] = {
        {0, 0, -1, 0, Soort::Cyclus, 2},    // the orbit of 0, as GedragVanNul follows it
        {1.5, 0, 0, 0, Soort::Oneindig, 1}, // 2.25
        {3, 0, -9, 0, Soort::Oneindig, 2},  // 0, then -9: the start point itself is not tested
        {2.5, 0, 0, 0, Soort::Oneindig, 1}, {0.5, 0, 0, 0, Soort::Punt, 1}, // squares down to 0, which stays
        {0, 1, 0, 0, Soort::Punt, 1},                                       // i, -1, 1, 1
        {0, 0, 0.25, 0, Soort::Geen, 0}, // creeps towards 0.5, not there within 100 steps
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "(" << g.x << ", " << g.y << ") for " << g.a << " + " << g.b << "i");
        const BaanGedrag gedrag = GedragVan({g.x, g.y}, g.a, g.b, 100);
        EXPECT_EQ(gedrag.soort, g.soort);
        EXPECT_EQ(g.soort == Soort::Oneindig ? gedrag.stappen : gedrag.periode, g.getal);
    }
    EXPECT_EQ(GedragVan({0, 0}, -0.122561, 0.744862), GedragVanNul(-0.122561, 0.744862));
}

TEST(BaanGedrag, TheWordsAndWhyTheMapMayDisagree)
{
    EXPECT_EQ(GedragTekst(GedragVanNul(0, 0), KaartUitkomst(0, 0)), "De baan van 0 komt tot rust in een punt.");
    EXPECT_EQ(GedragTekst(GedragVanNul(-1, 0), KaartUitkomst(-1, 0)),
              "De baan van 0 komt in een cyclus van periode 2.");
    EXPECT_EQ(GedragTekst(GedragVanNul(1, 1), KaartUitkomst(1, 1)), "De baan van 0 gaat naar oneindig na 2 stappen.");
    EXPECT_EQ(GedragTekst(GedragVanNul(3, 0), KaartUitkomst(3, 0)), "De baan van 0 gaat naar oneindig na 1 stap.");
    EXPECT_EQ(GedragTekst({Soort::Geen, 1000000, 0}, RandUitkomst::Geel),
              "De baan van 0 doet geen van beide binnen 1000000 stappen.");
    // Just outside the cusp the orbit leaves only after hundreds of steps; the map, after 301, has
    // not seen it go.
    const BaanGedrag buiten = GedragVanNul(0.2501, 0);
    ASSERT_EQ(buiten.soort, Soort::Oneindig);
    EXPECT_GT(buiten.stappen, EersteStapGrens + 1);
    EXPECT_NE(KaartUitkomst(0.2501, 0), RandUitkomst::Rood);
    EXPECT_EQ(GedragTekst(buiten, RandUitkomst::Geel),
              "De baan van 0 gaat naar oneindig na " + std::to_string(buiten.stappen) +
                  " stappen. De kaart kleurt deze c toch geel: na 301 stappen was de baan nog niet weg en nog "
                  "niet in rust.");
    // At the cusp c = 1/4 the orbit creeps towards 1/2 for ever, each step shorter than the last: the
    // map calls that rest.
    const BaanGedrag kruipt = GedragVanNul(0.25, 0);
    EXPECT_EQ(kruipt, (BaanGedrag{Soort::Geen, GedragStapGrens, 0}));
    EXPECT_EQ(KaartUitkomst(0.25, 0), RandUitkomst::Blauw);
    EXPECT_EQ(GedragTekst(kruipt, RandUitkomst::Blauw),
              "De baan van 0 doet geen van beide binnen 1000000 stappen. De kaart kleurt deze c toch blauw: na 301 "
              "stappen verschoof de baan per stap nog maar heel weinig.");
    // Just inside the bulb of period 2, near the doubling at -3/4, the orbit needs many steps to
    // settle on its cycle; found all the same.
    EXPECT_EQ(GedragVanNul(-0.7501, 0), (BaanGedrag{Soort::Cyclus, GedragVanNul(-0.7501, 0).stappen, 2}));
}

TEST(BaanGedrag, ThePointsOfTheOrbitStopOnceFarAway)
{
    const std::vector<WereldPunt> rond = BaanVanNulPunten(0, 1, 10);
    ASSERT_EQ(rond.size(), 11u);
    EXPECT_EQ(rond[0].x, 0);
    EXPECT_EQ(rond[1].y, 1);
    EXPECT_EQ(rond[2].x, -1);
    EXPECT_EQ(rond[3].y, -1);
    const std::vector<WereldPunt> weg = BaanVanNulPunten(1, 1, 50); // 0, 1+i, 1+3i, -7+7i, 1-97i, ...
    ASSERT_EQ(weg.size(), 5u);
    EXPECT_EQ(weg[4].y, -97);
}

} // namespace
