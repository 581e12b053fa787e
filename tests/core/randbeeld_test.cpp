// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary view: mappings, reset, zoom and its refusal, the paint handler's decorations, and the
// colour of single start points.
#include "randbeeld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A surface that remembers the texts drawn on it.
class TekstCanvas : public Canvas {
public:
    TekstCanvas() : Canvas(RandBreedte, RandHoogte, clSilver) {}
    void TextOut(int64_t x, int64_t y, const std::string& tekst) override { teksten.push_back({x, y, tekst}); }
    std::vector<std::tuple<int64_t, int64_t, std::string>> teksten;
};

std::set<std::pair<int, int>> PixelsVan(const Canvas& c, TColor kleur)
{
    std::set<std::pair<int, int>> uit;
    for (int y = 0; y < c.Hoogte(); ++y)
        for (int x = 0; x < c.Breedte(); ++x)
            if (c.Pixel(x, y) == kleur)
                uit.insert({x, y});
    return uit;
}

} // namespace

TEST(RandBeeld, InitialViewMapsTheFrameOntoMinus2To2AndMinus1_5To1_5)
{
    const RandBeeld v;
    EXPECT_EQ(v.halfBreedte, 2);
    EXPECT_EQ(v.halfHoogte, 1.5);
    EXPECT_EQ(v.stapX, 2.0 / 300);
    EXPECT_EQ(v.stapY, 1.5 / 225);
    EXPECT_EQ(v.aantalZoom, 0);
    EXPECT_EQ(v.vergroting, 1);
    EXPECT_FALSE(v.zoomToegestaan);

    const std::pair<double, int> kolommen[] = {{-2, 0}, {0, 300}, {2, 600}, {1, 450}, {-1, 150}};
    for (auto [x, kolom] : kolommen) {
        EXPECT_EQ(v.XNaarKolom(x), kolom) << x;
        EXPECT_EQ(v.KolomNaarX(kolom), x) << kolom;
    }
    const std::pair<double, int> rijen[] = {{1.5, 0}, {0, 225}, {-1.5, 450}, {0.5, 150}};
    for (auto [y, rij] : rijen) {
        EXPECT_EQ(v.YNaarRij(y), rij) << y;
        EXPECT_EQ(v.RijNaarY(rij), y) << rij;
    }
    // Halves go to the even pixel: 0.25 lies at column 337.5, 0.75 at 412.5.
    EXPECT_EQ(v.XNaarKolom(0.25), 338);
    EXPECT_EQ(v.XNaarKolom(0.75), 412);
    EXPECT_EQ(v.XNaarKolom(-0.25), 262);
}

// World to pixel through the grid, in a view whose steps are exact (a quarter): the unrounded
// column and row, rows counted downwards; the nearest pixel, the number of steps from the centre
// rounded with halves to even (so the row of a half step below the odd centre row 225 stays 225);
// no pixel a million steps or more from the centre.
TEST(Vlakzicht, WorldPointsGoBackToTheGrid)
{
    const Vlakzicht v = Vlakzicht::Begin(10, -20, 75, 56.25);
    ASSERT_EQ(v.stapX, 0.25);
    ASSERT_EQ(v.stapY, 0.25);
    struct Geval {
        double wereld;
        Extended plaats;
        std::optional<int64_t> naaste;
    };
    const Geval kolommen[] = {
        {10, 300, 300},
        {10.125, 300.5L, 300},
        {10.375, 301.5L, 302},
        {9.625, 298.5L, 298},
        {10.3125, 301.25L, 301},
        {-64.75, 1, 1},
        {250009.75, 1000299, 1000299},
        {250010, 1000300, std::nullopt},
        {-249990, -999700, std::nullopt},
    };
    for (const Geval& g : kolommen) {
        EXPECT_EQ(v.RoosterKolom(g.wereld), g.plaats) << g.wereld;
        EXPECT_EQ(v.NaasteKolom(g.wereld), g.naaste) << g.wereld;
    }
    const Geval rijen[] = {
        {-20, 225, 225},
        {-20.125, 225.5L, 225},
        {-20.375, 226.5L, 227},
        {-19.625, 223.5L, 223},
        {-19.9375, 224.75L, 225},
        {36, 1, 1},
        {-250019.75, 1000224, 1000224},
        {-250020, 1000225, std::nullopt},
        {249980, -999775, std::nullopt},
    };
    for (const Geval& g : rijen) {
        EXPECT_EQ(v.RoosterRij(g.wereld), g.plaats) << g.wereld;
        EXPECT_EQ(v.NaasteRij(g.wereld), g.naaste) << g.wereld;
    }
    // Back from every pixel's grid point, in the first view of the map.
    const Vlakzicht kaart = Vlakzicht::Begin(-0.5, 0, 1.6, 1.2);
    for (int kolom = EersteBinnenKolom; kolom <= LaatsteBinnenKolom; ++kolom)
        EXPECT_EQ(kaart.NaasteKolom(kaart.RoosterX(kolom)), kolom);
    for (int rij = EersteBinnenRij; rij <= LaatsteBinnenRij; ++rij)
        EXPECT_EQ(kaart.NaasteRij(kaart.RoosterY(rij)), rij);
}

TEST(RandBeeld, ZoomCentresOnThePressedPixelAndShrinksByFour)
{
    RandBeeld v;
    ASSERT_TRUE(v.InZoomen(450, 100));
    EXPECT_EQ(v.centrumX, 1);
    EXPECT_DOUBLE_EQ(v.centrumY, 0.8333333333333334);
    EXPECT_EQ(v.halfBreedte, 0.5);
    EXPECT_EQ(v.halfHoogte, 0.375);
    EXPECT_EQ(v.stapX, 0.5 / 300);
    EXPECT_EQ(v.stapY, 0.375 / 225);
    EXPECT_EQ(v.aantalZoom, 1);
    EXPECT_EQ(v.vergroting, 4);
    EXPECT_EQ(v.KolomNaarX(300), v.centrumX);
    EXPECT_EQ(v.RijNaarY(225), v.centrumY);

    const double cy = v.centrumY;
    ASSERT_TRUE(v.InZoomen(300, 225));
    EXPECT_EQ(v.centrumX, 1);
    EXPECT_EQ(v.centrumY, cy);
    EXPECT_EQ(v.halfBreedte, 0.125);
    EXPECT_EQ(v.halfHoogte, 0.09375);
    EXPECT_EQ(v.aantalZoom, 2);
    EXPECT_EQ(v.vergroting, 16);

    // World to pixel ignores the centre: the origin stays at the centre pixel.
    EXPECT_EQ(v.XNaarKolom(0), 300);
    EXPECT_EQ(v.YNaarRij(0), 225);
    EXPECT_EQ(v.XNaarKolom(0.125), 600);
    EXPECT_EQ(v.YNaarRij(0.09375), 0);

    v.BeeldHerstellen();
    const RandBeeld begin;
    EXPECT_EQ(v.centrumX, 0);
    EXPECT_EQ(v.centrumY, 0);
    EXPECT_EQ(v.halfBreedte, begin.halfBreedte);
    EXPECT_EQ(v.stapY, begin.stapY);
    EXPECT_EQ(v.aantalZoom, 0);
    EXPECT_EQ(v.vergroting, 1);
}

TEST(RandBeeld, ZoomAtTheCornersCentresOnTheOldCorners)
{
    RandBeeld v;
    ASSERT_TRUE(v.InZoomen(450, 100));
    const double links = v.KolomNaarX(0), boven = v.RijNaarY(0);
    const double rechts = v.KolomNaarX(600), onder = v.RijNaarY(450);
    RandBeeld a = v;
    ASSERT_TRUE(a.InZoomen(0, 0));
    EXPECT_EQ(a.centrumX, links);
    EXPECT_EQ(a.centrumY, boven);
    EXPECT_EQ(links, 0.5);
    EXPECT_DOUBLE_EQ(boven, 0.8333333333333334 + 0.375);
    RandBeeld b = v;
    ASSERT_TRUE(b.InZoomen(600, 450));
    EXPECT_EQ(b.centrumX, rechts);
    EXPECT_EQ(b.centrumY, onder);
    EXPECT_EQ(rechts, 1.5);
}

TEST(RandBeeld, ZoomIsRefusedWhenNeighbouringPixelsWouldShareAWorldPoint)
{
    // Off the origin the resolution of doubles runs out after some twenty zooms; the refused zoom
    // leaves the view exactly as it was, and the last accepted view still separates every column
    // and row of the picture.
    struct Geval {
        int kolom, rij;
    };
    for (const Geval g : {Geval{450, 100}, Geval{0, 0}, Geval{599, 449}, Geval{301, 224}}) {
        RandBeeld v;
        int zooms = 0;
        while (v.InZoomen(g.kolom, g.rij))
            ASSERT_LT(++zooms, 2000);
        EXPECT_GT(zooms, 15) << g.kolom << "," << g.rij;
        EXPECT_LT(zooms, 40) << g.kolom << "," << g.rij;
        EXPECT_EQ(v.aantalZoom, zooms);

        const RandBeeld voor = v;
        EXPECT_FALSE(v.InZoomen(g.kolom, g.rij));
        EXPECT_EQ(v.centrumX, voor.centrumX);
        EXPECT_EQ(v.centrumY, voor.centrumY);
        EXPECT_EQ(v.halfBreedte, voor.halfBreedte);
        EXPECT_EQ(v.aantalZoom, voor.aantalZoom);
        EXPECT_EQ(v.vergroting, voor.vergroting);

        // The refused view: some neighbouring start points coincide. The last accepted: none do.
        auto x0 = [](const RandBeeld& b, int j) { return NaarDouble(Extended(b.centrumX) + Extended(j) * b.stapX); };
        auto y0 = [](const RandBeeld& b, int i) { return NaarDouble(Extended(b.centrumY) - Extended(i) * b.stapY); };
        RandBeeld volgend = voor;
        volgend.centrumX = voor.KolomNaarX(g.kolom);
        volgend.centrumY = voor.RijNaarY(g.rij);
        volgend.halfBreedte = voor.halfBreedte / 4;
        volgend.halfHoogte = voor.halfHoogte / 4;
        volgend.stapX = NaarDouble(Extended(volgend.halfBreedte) / 300);
        volgend.stapY = NaarDouble(Extended(volgend.halfHoogte) / 225);
        bool samen = false;
        for (int j = -299; j < 299; ++j) {
            EXPECT_LT(x0(voor, j), x0(voor, j + 1));
            samen = samen || x0(volgend, j) == x0(volgend, j + 1);
        }
        for (int i = -224; i < 224; ++i) {
            EXPECT_GT(y0(voor, i), y0(voor, i + 1));
            samen = samen || y0(volgend, i) == y0(volgend, i + 1);
        }
        EXPECT_TRUE(samen);
    }
}

TEST(RandBeeld, ZoomingAtTheOriginStopsBeforeTheMagnificationLeavesTheDoubles)
{
    // At the origin the start points stay apart down to the smallest doubles, but 4^512 no longer
    // fits in a double: the zoom before that is the last one, without an error.
    RandBeeld v;
    int zooms = 0;
    while (v.InZoomen(300, 225))
        ASSERT_LT(++zooms, 2000);
    EXPECT_EQ(zooms, 511);
    EXPECT_EQ(v.vergroting, std::ldexp(1.0, 1022));
    EXPECT_EQ(v.centrumX, 0);
    EXPECT_GT(v.stapX, 0);
}

TEST(RandBeeld, PaintDrawsFrameAxesTicksLabelsAndUnitCircle)
{
    TekstCanvas c;
    RandBeeld v;
    TekenVersiering(c, v);

    // The frame: columns 0 and 600 and rows 0 and 450 are black where no tick or axis crosses.
    const auto zwart = PixelsVan(c, clBlack);
    for (int x = 0; x <= 600; ++x) {
        EXPECT_TRUE(zwart.count({x, 450})) << x;
        if (x < 298 || x > 303) {
            EXPECT_TRUE(zwart.count({x, 0})) << x;
        }
    }
    for (int y = 0; y <= 450; ++y) {
        EXPECT_TRUE(zwart.count({600, y})) << y;
        if (y < 223 || y > 228) {
            EXPECT_TRUE(zwart.count({0, y})) << y;
        }
    }

    // Ticks: columns 0, 75, ..., 525 over rows 223..228, rows 0, 75, ..., 375 over columns
    // 298..303; none at column 600 or row 450. Where the circle crosses the axes (columns 150 and
    // 450, rows 75 and 375) it covers them.
    const auto groen = PixelsVan(c, clGreen);
    for (int k : {0, 1, 3, 4, 5, 7}) {
        EXPECT_TRUE(groen.count({75 * k, 228}) && groen.count({75 * k, 223})) << k;
        EXPECT_FALSE(groen.count({75 * k, 222}));
    }
    for (int k : {0, 2, 3, 4}) {
        EXPECT_TRUE(groen.count({303, 75 * k}) && groen.count({298, 75 * k})) << k;
        EXPECT_FALSE(groen.count({297, 75 * k}));
    }
    EXPECT_FALSE(groen.count({600, 228}));
    EXPECT_FALSE(groen.count({303, 450}));

    // Axes in blue where neither ticks nor the circle cover them.
    const auto blauw = PixelsVan(c, clBlue);
    for (int x : {1, 100, 297, 304, 599})
        EXPECT_TRUE(blauw.count({x, 225})) << x;
    for (int y : {1, 100, 222, 229, 449})
        EXPECT_TRUE(blauw.count({300, y})) << y;

    // The circle of radius 150 around the centre, drawn last: over the axes where they cross it.
    const auto geel = PixelsVan(c, clYellow);
    for (auto p : {std::pair{150, 225}, {300, 75}, {300, 375}, {406, 119}, {194, 331}})
        EXPECT_TRUE(geel.count(p)) << p.first << "," << p.second;
    EXPECT_FALSE(geel.count({450, 225})); // the end point of both halves is left out
    for (auto [x, y] : geel) {
        const double r = std::hypot(x - 300.0, y - 225.0);
        EXPECT_NEAR(r, 150, 1.0) << x << "," << y;
    }

    const std::vector<std::tuple<int64_t, int64_t, std::string>> labels = {
        {5, 230, "-2"}, {140, 228, "-1"}, {445, 228, "1"}, {585, 228, "2"}, {282, 10, "1.5"}, {280, 435, "-1.5"}};
    EXPECT_EQ(c.teksten, labels);
}

TEST(RandBeeld, LabelsStayThoseOfTheInitialViewAfterZoomsAndFollowTheSeparator)
{
    TekstCanvas c;
    RandBeeld v;
    ASSERT_TRUE(v.InZoomen(450, 100));
    ASSERT_TRUE(v.InZoomen(10, 20));
    ZetDecimaalTeken(',');
    TekenVersiering(c, v);
    ZetDecimaalTeken('.');
    std::vector<std::string> teksten;
    for (const auto& t : c.teksten)
        teksten.push_back(std::get<2>(t));
    EXPECT_EQ(teksten, (std::vector<std::string>{"-2", "-1", "1", "2", "1,5", "-1,5"}));
}

TEST(RandBeeld, PointColours)
{
    struct Geval {
        double x0, y0, a, b;
        int L;
        double G;
        RandUitkomst uitkomst;
        const char* waarom;
    };
    const Geval gevallen[] = {
        {0, 0, 0, 0, 300, 1e5, RandUitkomst::Blauw, "0 is a fixed point of z^2"},
        {0.5, 0, 0, 0, 300, 1e5, RandUitkomst::Blauw, "attracted to 0"},
        {1.2, 0, 0, 0, 300, 1e5, RandUitkomst::Rood, "escapes"},
        {1, 0, 0, 0, 300, 1e5, RandUitkomst::Blauw, "1 is fixed: the step to itself has length 0"},
        {0, 0, -1, 0, 300, 1e5, RandUitkomst::Geel, "0, -1, 0, -1: bounded, never at rest"},
        {0, 0, 0.2502, 0, 300, 1e5, RandUitkomst::Rood, "passes the bound after 224 steps"},
        {0, 0, 0.2502, 0, 200, 1e4, RandUitkomst::Blauw, "still creeping after 201 steps"},
        {0, 0, -2, 0, 300, 1e5, RandUitkomst::Blauw, "0, -2, 2, 2, ...: comes to rest on 2"},
        {0, 0, 0.25, 0, 300, 1e5, RandUitkomst::Blauw, "creeps towards 1/2"},
        {2, 0, -2, 0, 300, 1e5, RandUitkomst::Blauw, "2 is fixed"},
        {-1.9, 1.4, 0.36, 0.1, 200, 1e4, RandUitkomst::Rood, "far outside"},
        // Escaping downwards: the bound tests the signed coordinates, so a very negative x does
        // not stop the loop; the next step is far beyond it, and |z|^2 is above 1000.
        {0, 400, 0, 0, 300, 1e5, RandUitkomst::Rood, "x = -160000 does not stop the loop"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(PuntUitkomst(g.x0, g.y0, g.L, g.G, g.a, g.b), g.uitkomst) << g.waarom;
}

TEST(RandBeeld, PointColourOverflowsWhereTheSignedBoundLetsTheOrbitGrow)
{
    // From (0, 1e77): x = -1e154 is not above the bound, the next step gives 1e308, and the step
    // after that (for the colour) leaves the double range.
    EXPECT_THROW(PuntUitkomst(0, 1e77, 300, 1e5, 0, 0), EOverflow);
    EXPECT_THROW(PuntUitkomst(0, 0, 300, 1e5, 1e200, 0), EOverflow);
    // From c = 1e100 the first step passes the bound, but the squared length of the step after it
    // (about 1e400) does not fit; from 1e50 everything fits.
    EXPECT_THROW(PuntUitkomst(0, 0, 300, 1e5, 1e100, 0), EOverflow);
    EXPECT_EQ(PuntUitkomst(0, 0, 300, 1e5, 1e50, 0), RandUitkomst::Rood);
}
