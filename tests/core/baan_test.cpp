// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit plot and the orbit: geometry, the drawn surface pixel by pixel, the press of "Teken"
// with what it does to the window and in which order, and the handlers of the window's inputs.
#include "baan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr TColor Achtergrond = clSilver;

std::string Naam(BaanDeel deel)
{
    static const char* const namen[] = {"aEdit",
                                        "bEdit",
                                        "xEdit",
                                        "yEdit",
                                        "betaEdit",
                                        "ResetABButton",
                                        "TekenButton",
                                        "coordComboBox",
                                        "coordLabel",
                                        "actCoordLabel",
                                        "aantalIterLabel",
                                        "muisCoordLabel",
                                        "minderCijfersCheckBox",
                                        "doubleLabel",
                                        "singleLabel"};
    return namen[static_cast<int>(deel)];
}

// A canvas that remembers its texts, since the core draws no glyphs.
class OpnameCanvas : public Canvas {
public:
    using Canvas::Canvas;
    void TextOut(int64_t x, int64_t y, const std::string& tekst) override { teksten.push_back({x, y, tekst}); }
    std::vector<std::tuple<int64_t, int64_t, std::string>> teksten;
};

std::set<std::pair<int, int>> PixelsIn(const Canvas& c, TColor kleur)
{
    std::set<std::pair<int, int>> punten;
    for (int y = 0; y < c.Hoogte(); ++y)
        for (int x = 0; x < c.Breedte(); ++x)
            if (c.Pixel(x, y) == kleur)
                punten.insert({x, y});
    return punten;
}

bool ZelfdeBeeld(const Canvas& a, const Canvas& b)
{
    for (int y = 0; y < a.Hoogte(); ++y)
        for (int x = 0; x < a.Breedte(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

void Achtergrondbeeld(OpnameCanvas& c, int32_t schaal)
{
    c.Clear(Achtergrond);
    c.SetBrushColor(Achtergrond);
    c.teksten.clear();
    TekenPlotAchtergrond(c, schaal);
}

// The window as the orbit sees it: texts, enabled states and focus, and a log of every request
// in the order it came.
class NepVenster : public BaanVenster {
public:
    Canvas& Tekenvlak() override { return plot; }
    std::string Tekst(BaanDeel deel) override { return teksten[deel]; }
    void ZetTekst(BaanDeel deel, const std::string& tekst) override
    {
        teksten[deel] = tekst;
        log.push_back(Naam(deel) + "=" + tekst);
    }
    void ZetIngeschakeld(BaanDeel deel, bool aan) override
    {
        uit[deel] = !aan;
        log.push_back((aan ? "aan " : "uit ") + Naam(deel));
    }
    void ZetZichtbaar(BaanDeel deel, bool zichtbaar) override
    {
        log.push_back((zichtbaar ? "toon " : "verberg ") + Naam(deel));
    }
    bool HeeftFocus(BaanDeel) override { return false; }
    void ZetFocus(BaanDeel deel) override { log.push_back("focus " + Naam(deel)); }
    void PlaatsMuisLabel(int links, int boven) override
    {
        log.push_back("muislabel " + std::to_string(links) + "," + std::to_string(boven));
    }
    void KiesItem(BaanDeel, int index) override { log.push_back("item " + std::to_string(index)); }
    void ZetAangevinkt(BaanDeel deel, bool aan) override { log.push_back((aan ? "vink " : "ontvink ") + Naam(deel)); }
    void Bericht(const std::string& tekst) override { log.push_back("bericht " + tekst); }
    void HertekenVlak() override
    {
        log.push_back("herteken");
        Achtergrondbeeld(plot, baan->Schaal());
    }

    OpnameCanvas plot{PlotGrootte, PlotGrootte, Achtergrond};
    std::map<BaanDeel, std::string> teksten;
    std::map<BaanDeel, bool> uit;
    std::vector<std::string> log;
    Baan* baan = nullptr;
};

// The window just created and shown, with c = a + bi typed in its fields.
class BaanTest : public ::testing::Test {
protected:
    BaanTest()
    {
        venster.baan = &baan;
        baan.BijAanmaak();
        baan.BijReset();
        venster.teksten[BaanDeel::aEdit] = "0";
        venster.teksten[BaanDeel::bEdit] = "0";
        venster.log.clear();
    }

    void Typ(BaanDeel veld, const std::string& tekst)
    {
        venster.teksten[veld] = tekst;
        switch (veld) {
        case BaanDeel::aEdit: baan.BijEnterA(); break;
        case BaanDeel::bEdit: baan.BijEnterB(); break;
        case BaanDeel::xEdit: baan.BijEnterX(); break;
        case BaanDeel::yEdit: baan.BijEnterY(); break;
        case BaanDeel::betaEdit: baan.BijEnterBeta(); break;
        default: FAIL();
        }
    }

    // c and the start point as a user sets them, then `drukken` presses of "Teken".
    void Stappen(const std::string& a, const std::string& b, double x, double y, int drukken)
    {
        venster.teksten[BaanDeel::aEdit] = a;
        venster.teksten[BaanDeel::bEdit] = b;
        Typ(BaanDeel::xEdit, GetalTekst(x));
        Typ(BaanDeel::yEdit, GetalTekst(y));
        for (int i = 0; i < drukken; ++i)
            baan.BijTeken();
    }

    std::string Tekst(BaanDeel deel) { return venster.teksten[deel]; }
    TColor Pixel(int x, int y) { return venster.plot.Pixel(x, y); }

    NepVenster venster;
    ::Baan baan{venster};
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Geometry

TEST(BaanPlot, WorldToPixelRoundsOnceTiesToEven)
{
    struct Geval {
        double waarde;
        int32_t schaal;
        int64_t kolom; // XNaarPixel
        int64_t rij;   // YNaarPixel
    };
    const Geval gevallen[] = {
        {0, 2, 300, 300},
        {1, 2, 450, 150},
        {-1, 2, 150, 450},
        {0.5, 2, 375, 225},
        {0.25, 2, 338, 262}, // 337.5 and 262.5
        {-0.25, 2, 262, 338},
        {0.75, 2, 412, 188}, // 412.5 and 187.5
        {-2, 2, 0, 600},
        {2, 2, 600, 0},
        {0.001, 2, 300, 300},
        {1, 10, 330, 270},
        {-2, 10, 240, 360},
        {1000000, 1000000, 600, 0},
        // beyond 32 bits, kept whole so that the canvas can clip it
        {1e9, 10, 30000000300LL, -29999999700LL},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(XNaarPixel(g.waarde, g.schaal), g.kolom) << g.waarde << " S=" << g.schaal;
        EXPECT_EQ(YNaarPixel(g.waarde, g.schaal), g.rij) << g.waarde << " S=" << g.schaal;
    }
    EXPECT_THROW(XNaarPixel(1e18, 10), EInvalidOp);
    EXPECT_THROW(YNaarPixel(-1e18, 10), EInvalidOp);
}

TEST(BaanPlot, PixelToWorld)
{
    EXPECT_EQ(PixelNaarX(0, 2), -2.0);
    EXPECT_EQ(PixelNaarX(600, 2), 2.0);
    EXPECT_EQ(PixelNaarX(1, 2), -1.9933333333333334);
    EXPECT_EQ(PixelNaarX(450, 2), 1.0);
    EXPECT_EQ(PixelNaarX(301, 1000000), 3333.3333333333335);
    EXPECT_EQ(PixelNaarY(0, 2), 2.0);
    EXPECT_EQ(PixelNaarY(600, 2), -2.0);
    // 602 / 300 in extended precision leaves 2 minus it exactly halfway between two doubles;
    // the tie goes to the even one, a unit below the double nearest -2/300.
    EXPECT_EQ(PixelNaarY(301, 2), -0x1.b4e81b4e81b4ep-8);
    EXPECT_EQ(PixelNaarY(150, 2), 1.0);
    // back and forth gives the x of the nearest column, not x itself
    EXPECT_EQ(PixelNaarX(XNaarPixel(0.001, 2), 2), 0.0);
}

TEST(BaanPlot, PlusLosesWhatFallsOutsideThePlot)
{
    // Centre column of the marker (on row 300) and how many of its pixels show.
    const std::pair<int, size_t> gevallen[] = {{300, 5}, {0, 4}, {600, 4}, {-1, 1}, {601, 1}, {-2, 0}, {602, 0}};
    for (const auto& [kolom, zichtbaar] : gevallen) {
        Canvas c(PlotGrootte, PlotGrootte, Achtergrond);
        c.MoveTo(7, 9);
        TekenPlus(c, 2, clRed, PixelNaarX(kolom, 2), 0);
        const auto rood = PixelsIn(c, clRed);
        EXPECT_EQ(rood.size(), zichtbaar) << kolom;
        for (const auto& [x, y] : rood)
            EXPECT_EQ(std::abs(x - kolom) + std::abs(y - 300), x == kolom && y == 300 ? 0 : 1);
        EXPECT_EQ(c.PenX(), 7);
        EXPECT_EQ(c.PenY(), 9);
    }
    // Far beyond the 64-bit pixel range the marker is simply not there.
    Canvas c(PlotGrootte, PlotGrootte, Achtergrond);
    for (double ver : {1e18, 1e300, -1e300, 1.7e308}) {
        TekenPlus(c, 2, clRed, ver, 0);
        TekenPlus(c, 2, clRed, 0, ver);
    }
    EXPECT_TRUE(PixelsIn(c, clRed).empty());
}

TEST(BaanPlot, RingAroundAPoint)
{
    // A ring around (0.5, 0), at column 375 and row 300: every pixel lies half a pixel or less from
    // the circle of its radius, it is closed, symmetric in both axes, and its centre stays empty.
    for (int straal : {1, 4, 6, 11}) {
        Canvas c(PlotGrootte, PlotGrootte, Achtergrond);
        TekenRing(c, 2, clPurple, 0.5, 0, straal);
        const auto ring = PixelsIn(c, clPurple);
        ASSERT_FALSE(ring.empty()) << straal;
        for (const auto& [x, y] : ring) {
            EXPECT_NEAR(std::hypot(x - 375, y - 300), straal, 0.5) << straal << ": " << x << "," << y;
            EXPECT_TRUE(ring.count({750 - x, y}) && ring.count({x, 600 - y})) << straal << ": " << x << "," << y;
            int buren = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    buren += (dx || dy) && ring.count({x + dx, y + dy});
            EXPECT_GE(buren, 2) << straal << ": " << x << "," << y;
        }
        EXPECT_FALSE(ring.count({375, 300}));
    }
    // Cut by the plot's edge; nothing for a point that is not finite or whose ring lies outside.
    Canvas c(PlotGrootte, PlotGrootte, Achtergrond);
    TekenRing(c, 2, clPurple, -2, 0, 6);
    const auto rand = PixelsIn(c, clPurple);
    EXPECT_TRUE(rand.count({6, 300}) && rand.count({0, 294}) && rand.count({0, 306}));
    EXPECT_TRUE(std::all_of(rand.begin(), rand.end(), [](const auto& p) { return p.first <= 6; }));
    Canvas leeg(PlotGrootte, PlotGrootte, Achtergrond);
    for (double x : {double(INFINITY), -double(INFINITY), double(NAN), 2.1, -1e300, 1.7e308})
        TekenRing(leeg, 2, clPurple, x, 0, 6);
    TekenRing(leeg, 2, clPurple, 0, double(NAN), 6);
    EXPECT_TRUE(PixelsIn(leeg, clPurple).empty());
}

TEST(BaanPlot, BackgroundFrameAxesAndTicks)
{
    OpnameCanvas c(PlotGrootte, PlotGrootte, Achtergrond);
    Achtergrondbeeld(c, 2);
    // The frame is whole; the axes leave out their end pixels, so the frame stays black there.
    for (int i = 0; i <= 600; ++i) {
        if (i < 298 || i > 303) {
            EXPECT_EQ(c.Pixel(i, 0), clBlack) << i;
            EXPECT_EQ(c.Pixel(0, i), clBlack) << i;
        }
        EXPECT_EQ(c.Pixel(i, 600), clBlack) << i;
        EXPECT_EQ(c.Pixel(600, i), clBlack) << i;
    }
    EXPECT_EQ(c.Pixel(1, 300), clBlue);
    EXPECT_EQ(c.Pixel(599, 300), clBlue);
    EXPECT_EQ(c.Pixel(300, 599), clBlue);
    EXPECT_EQ(c.Pixel(300, 1), clBlue);
    // Eight tick marks per axis, six pixels each (rows 298 to 303), none at 600.
    for (int i = 0; i <= 7; ++i) {
        for (int d = 298; d <= 303; ++d) {
            if (i == 2 || i == 6)
                continue; // where the unit circle crosses the axes
            EXPECT_EQ(c.Pixel(75 * i, d), clGreen) << i << " " << d;
            EXPECT_EQ(c.Pixel(d, 75 * i), clGreen) << i << " " << d;
        }
        EXPECT_NE(c.Pixel(75 * i, 297), clGreen);
        EXPECT_NE(c.Pixel(75 * i, 304), clGreen);
    }
    for (int d = 297; d <= 304; ++d) {
        EXPECT_NE(c.Pixel(600, d), clGreen) << d;
        EXPECT_NE(c.Pixel(d, 600), clGreen) << d;
    }
}

TEST(BaanPlot, AxisLabels)
{
    using Label = std::tuple<int64_t, int64_t, std::string>;
    struct Geval {
        int32_t schaal;
        std::vector<std::string> teksten;
    };
    const Geval gevallen[] = {
        {2, {"-2", "-1", "1", "2", "2", "1", "-1", "-2"}},
        {10, {"-10", "-5", "5", "10", "10", "5", "-5", "-10"}},
        {1000000, {"-1000000", "-500000", "500000", "1000000", "1000000", "500000", "-500000", "-1000000"}},
    };
    const std::pair<int64_t, int64_t> plekken[] = {{5, 305},  {140, 305}, {445, 305}, {585, 305},
                                                   {285, 10}, {285, 145}, {285, 445}, {285, 585}};
    for (const auto& g : gevallen) {
        OpnameCanvas c(PlotGrootte, PlotGrootte, Achtergrond);
        Achtergrondbeeld(c, g.schaal);
        std::vector<Label> verwacht;
        verwacht.reserve(8);
        for (int i = 0; i < 8; ++i)
            verwacht.push_back({plekken[i].first, plekken[i].second, g.teksten[i]});
        EXPECT_EQ(c.teksten, verwacht) << g.schaal;
    }
}

TEST(BaanPlot, UnitCircleAtEveryScale)
{
    // radius in pixels per scale; from 1000 on the circle falls on the centre pixel and shows
    // nothing
    const std::pair<int32_t, double> gevallen[] = {{2, 150}, {10, 30}, {100, 3}, {1000, 0}, {1000000, 0}};
    for (const auto& [schaal, straal] : gevallen) {
        Canvas c(PlotGrootte, PlotGrootte, Achtergrond);
        TekenCirkel(c, schaal);
        const auto geel = PixelsIn(c, clYellow);
        if (straal == 0) {
            EXPECT_TRUE(geel.empty()) << schaal;
            continue;
        }
        for (const auto& [x, y] : geel) {
            const double r = std::hypot(x - 300, y - 300);
            EXPECT_NEAR(r, straal, 1.0) << schaal << ": " << x << "," << y;
        }
        const int s = static_cast<int>(straal);
        for (const auto& p : std::set<std::pair<int, int>>{
                 {300 - s, 300}, {300, 300 - s}, {300, 300 + s}, {300 + s, 299}, {300 + s, 301}})
            EXPECT_TRUE(geel.count(p)) << schaal << ": " << p.first << "," << p.second;
        // (1, 0) ends both halves and is left out
        EXPECT_FALSE(geel.count({300 + s, 300})) << schaal;
        // one connected line: no yellow pixel stands alone
        for (const auto& [x, y] : geel) {
            int buren = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    buren += (dx || dy) && geel.count({x + dx, y + dy});
            EXPECT_GE(buren, 1) << schaal << ": " << x << "," << y;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The press of "Teken"

TEST_F(BaanTest, FirstAndSecondPressFromHalf)
{
    Stappen("0", "0", 0.5, 0, 1);
    const std::vector<std::string> eerste = {"focus yEdit",
                                             "coordLabel=(0.5, 0)",
                                             "focus TekenButton",
                                             "coordLabel=(0.5, 0) ",
                                             "focus TekenButton",
                                             "aantalIterLabel=0 ",
                                             "uit aEdit",
                                             "uit bEdit",
                                             "uit xEdit",
                                             "uit yEdit",
                                             "uit ResetABButton",
                                             "uit coordComboBox",
                                             "xEdit=",
                                             "yEdit=",
                                             "coordLabel=(0.5, 0) ",
                                             "actCoordLabel=(0.5, 0) "};
    EXPECT_EQ(venster.log, eerste);
    EXPECT_EQ(PixelsIn(venster.plot, clRed),
              (std::set<std::pair<int, int>>{{375, 300}, {374, 300}, {376, 300}, {375, 299}, {375, 301}}));
    EXPECT_EQ(baan.IterNr(), 1);

    venster.log.clear();
    baan.BijTeken();
    EXPECT_EQ(venster.log, (std::vector<std::string>{"aantalIterLabel=1 ", "actCoordLabel=(0.25, 0) "}));
    EXPECT_EQ(baan.IterNr(), 2);
    EXPECT_EQ(baan.BaanX(1), 0.25);
    // Row 300: red plus at 338 drawn last, black line from 375 up to it, the blue plus of the
    // previous point with its centre and left arm covered by the line, then the blue axis.
    for (int x = 330; x <= 380; ++x) {
        TColor verwacht = clBlue;
        if (x >= 337 && x <= 339)
            verwacht = clRed;
        else if (x >= 340 && x <= 375)
            verwacht = clBlack;
        EXPECT_EQ(Pixel(x, 300), verwacht) << x;
    }
    EXPECT_EQ(Pixel(375, 299), clBlue);
    EXPECT_EQ(Pixel(375, 301), clBlue);
    EXPECT_EQ(Pixel(338, 299), clRed);
    EXPECT_EQ(Pixel(338, 301), clRed);
    EXPECT_EQ(Pixel(375, 298), clGreen); // the tick mark beyond the plus
}

TEST_F(BaanTest, EscapingOrbitWidensThePlotUntilTheLargest)
{
    // c = 0 from 1.5: 2.25, 5.0625, 25.62890625, 656.84..., 431439.88..., 1.86...e11
    Stappen("0", "0", 1.5, 0, 1);
    std::vector<int32_t> schalen;
    for (int i = 0; i < 6; ++i) {
        baan.BijTeken();
        schalen.push_back(baan.Schaal());
        EXPECT_EQ(baan.TekenAan(), i < 5) << i;
    }
    EXPECT_EQ(schalen, (std::vector<int32_t>{10, 10, 100, 1000, 1000000, 1000000}));
    EXPECT_EQ(Tekst(BaanDeel::aantalIterLabel), "6 ");
    EXPECT_EQ(baan.IterNr(), 7);
    EXPECT_GT(baan.BaanX(6), 1.8e11);
    EXPECT_EQ(Tekst(BaanDeel::actCoordLabel), "(" + GetalTekst(baan.BaanX(6)) + ", 0) ");
    EXPECT_EQ(venster.uit[BaanDeel::TekenButton], true);
    // a disabled button does nothing
    const auto log = venster.log;
    baan.BijTeken();
    EXPECT_EQ(venster.log, log);
    EXPECT_EQ(baan.IterNr(), 7);
}

TEST_F(BaanTest, RescaleRedrawsTheStoredPath)
{
    Stappen("0", "0", 1.5, 0, 2); // 2.25: scale 10
    // The old red plus at (375, 300) is wiped with the rest; the path is redrawn at scale 10:
    // the start point (345) blue, the line to 2.25 (pixel 367.5, so 368) and its red plus.
    EXPECT_EQ(PixelsIn(venster.plot, clRed),
              (std::set<std::pair<int, int>>{{368, 300}, {367, 300}, {369, 300}, {368, 299}, {368, 301}}));
    EXPECT_EQ(Pixel(344, 300), clBlue);
    EXPECT_EQ(Pixel(345, 299), clBlue);
    for (int x = 345; x <= 366; ++x)
        EXPECT_EQ(Pixel(x, 300), clBlack) << x;
    EXPECT_EQ(std::get<2>(venster.plot.teksten[3]), "10");

    baan.BijTeken(); // 5.0625, inside
    baan.BijTeken(); // 25.63: scale 100, pixels 304, 307, 315 and the new one at 377
    ASSERT_EQ(baan.Schaal(), 100);
    // Each blue plus drawn after the line that arrives at it and before the one that leaves it.
    std::map<int, TColor> rij = {{302, clGreen}, {303, clBlue},  {304, clBlack}, {305, clBlack}, {306, clBlue},
                                 {307, clBlack}, {313, clBlack}, {314, clBlue},  {315, clBlack}, {316, clBlack},
                                 {375, clBlack}, {376, clRed},   {377, clRed},   {378, clRed},   {379, clBlue}};
    for (const auto& [x, kleur] : rij)
        EXPECT_EQ(Pixel(x, 300), kleur) << x;
    for (int x : {304, 307, 315})
        EXPECT_EQ(Pixel(x, 299), clBlue) << x;
    EXPECT_EQ(PixelsIn(venster.plot, clRed).size(), 5u);
    // The press that widened the plot repainted it exactly once, before drawing.
    int hertekend = 0;
    for (const auto& regel : venster.log)
        hertekend += regel == "herteken";
    EXPECT_EQ(hertekend, 2);
}

TEST_F(BaanTest, PointOnTheEdgeIsOutside)
{
    // c = -2 from 0: (-2, 0) lies on the edge of [-2, 2], so the plot widens to 10 and the orbit
    // stays at (2, 0).
    Stappen("-2", "0", 0, 0, 5);
    EXPECT_EQ(baan.Schaal(), 10);
    EXPECT_TRUE(baan.TekenAan());
    EXPECT_EQ(baan.BaanX(1), -2.0);
    EXPECT_EQ(baan.BaanX(4), 2.0);
    EXPECT_EQ(Tekst(BaanDeel::actCoordLabel), "(2, 0) ");
}

TEST_F(BaanTest, FromScaleTwoTheNextScaleIsTen)
{
    // c = 20: (20, 0) would fit at 100, but from 2 the plot only goes to 10, and the point stays
    // outside, so "Teken" is disabled at once; the point is stored and shown all the same.
    Stappen("20", "0", 0, 0, 2);
    EXPECT_EQ(baan.Schaal(), 10);
    EXPECT_FALSE(baan.TekenAan());
    EXPECT_EQ(venster.uit[BaanDeel::TekenButton], true);
    EXPECT_EQ(baan.IterNr(), 2);
    EXPECT_EQ(baan.BaanX(1), 20.0);
    EXPECT_EQ(Tekst(BaanDeel::aantalIterLabel), "1 ");
    EXPECT_EQ(Tekst(BaanDeel::actCoordLabel), "(20, 0) ");
    // The line runs off the plot to pixel 900; its red plus does not show.
    EXPECT_TRUE(PixelsIn(venster.plot, clRed).empty());
    for (int x = 300; x <= 600; ++x)
        EXPECT_EQ(Pixel(x, 300), clBlack) << x;
}

TEST_F(BaanTest, FarPointsAreClippedNotWrapped)
{
    // c = 1e9 + 1e9 i: the pixel of (1e9, 1e9) at scale 10 lies beyond 32 bits; the line to it
    // is the 45-degree line up and right from the centre.
    Stappen("1e9", "1e9", 0, 0, 2);
    EXPECT_EQ(baan.Schaal(), 10);
    EXPECT_FALSE(baan.TekenAan());
    EXPECT_EQ(baan.IterNr(), 2);
    for (int t = 2; t <= 300; ++t) {
        EXPECT_EQ(Pixel(300 + t, 300 - t), clBlack) << t;
        if (t < 299) {
            EXPECT_NE(Pixel(301 + t, 300 - t), clBlack) << t;
        }
    }
}

TEST_F(BaanTest, AstronomicallyFarPointIsDrawnAsFarAsItCrossesThePlot)
{
    // Beyond 2^63 pixels no pixel coordinate exists; the press still completes like any press
    // whose point leaves the largest square, and the line runs from the start to the plot's edge.
    struct Geval {
        const char* a;
        const char* b;
        int dk, dr; // direction of the line in pixels
    };
    for (const Geval& g : {Geval{"1e18", "0", 1, 0}, Geval{"-1e300", "0", -1, 0}, Geval{"1e300", "1e300", 1, -1},
                           Geval{"0", "-1.5e300", 0, 1}}) {
        baan.BijReset();
        venster.plot.Clear(clWhite);
        Stappen(g.a, g.b, 0, 0, 1);
        ASSERT_NO_THROW(baan.BijTeken()) << g.a << " " << g.b;
        EXPECT_FALSE(baan.TekenAan());
        EXPECT_EQ(baan.IterNr(), 2);
        EXPECT_EQ(baan.Schaal(), 10);
        EXPECT_EQ(Tekst(BaanDeel::aantalIterLabel), "1 ");
        EXPECT_EQ(Tekst(BaanDeel::actCoordLabel),
                  "(" + GetalTekst(baan.BaanX(1)) + ", " + GetalTekst(baan.BaanY(1)) + ") ");
        for (int t = 1; t <= 300; ++t)
            EXPECT_EQ(Pixel(300 + t * g.dk, 300 + t * g.dr), clBlack) << g.a << " " << g.b << " " << t;
    }
}

TEST_F(BaanTest, BoundedOrbitFillsTheStoreAndStops)
{
    // c = i from 0: 0, i, -1 + i, -i, -1 + i, -i, ... inside [-2, 2] for ever
    Stappen("0", "1", 0, 0, 50);
    EXPECT_TRUE(baan.TekenAan());
    venster.log.clear();
    baan.BijTeken(); // made with iterNr = 50: stores the 50th point and fills the store
    EXPECT_EQ(venster.log,
              (std::vector<std::string>{"aantalIterLabel=50 ", "actCoordLabel=(-1, 1) ", "uit TekenButton"}));
    EXPECT_EQ(baan.IterNr(), 51);
    EXPECT_EQ(baan.Schaal(), 2);
    EXPECT_FALSE(baan.TekenAan());
    const std::pair<double, double> verwacht[] = {{0, 0}, {0, 1}, {-1, 1}, {0, -1}, {-1, 1}};
    for (int i = 0; i <= 50; ++i) {
        const auto& p = verwacht[i < 5 ? i : 3 + (i - 3) % 2];
        EXPECT_EQ(baan.BaanX(i), p.first) << i;
        EXPECT_EQ(baan.BaanY(i), p.second) << i;
    }
    venster.log.clear();
    baan.BijTeken();
    EXPECT_TRUE(venster.log.empty());
    EXPECT_EQ(baan.IterNr(), 51);
}

TEST_F(BaanTest, FailedFirstPressLocksTheInputsUntilReset)
{
    struct Geval {
        std::string a, b;
        std::string fout; // the error's message
        double nieuweA;
    };
    const Geval gevallen[] = {
        {"1E400", "0", "Floating point overflow", 0},
        {"abc", "0", "'abc' is not a valid floating point value", 0},
        {" 0.5 ", "x y", "'x y' is not a valid floating point value", 0.5},
    };
    for (const auto& g : gevallen) {
        baan.BijReset();
        venster.teksten[BaanDeel::aEdit] = g.a;
        venster.teksten[BaanDeel::bEdit] = g.b;
        venster.teksten[BaanDeel::coordLabel] = "(1, 0) ";
        Achtergrondbeeld(venster.plot, 2);
        OpnameCanvas leeg(PlotGrootte, PlotGrootte, Achtergrond);
        Achtergrondbeeld(leeg, 2);
        for (int poging = 0; poging < 2; ++poging) {
            venster.log.clear();
            try {
                baan.BijTeken();
                ADD_FAILURE() << g.a << " " << g.b;
            } catch (const std::exception& e) {
                EXPECT_EQ(std::string(e.what()), g.fout);
            }
            EXPECT_EQ(venster.log, (std::vector<std::string>{"aantalIterLabel=0 ", "uit aEdit", "uit bEdit",
                                                             "uit xEdit", "uit yEdit", "uit ResetABButton",
                                                             "uit coordComboBox", "xEdit=", "yEdit="}))
                << g.a << " " << g.b;
            EXPECT_EQ(baan.A(), g.nieuweA);
            EXPECT_EQ(baan.B(), 0.0);
            EXPECT_EQ(baan.IterNr(), 0);
            EXPECT_TRUE(ZelfdeBeeld(venster.plot, leeg));
            EXPECT_EQ(Tekst(BaanDeel::coordLabel), "(1, 0) ");
            EXPECT_EQ(Tekst(BaanDeel::actCoordLabel), "--");
        }
        // Locked: a mouse press still chooses the start point.
        baan.BijDruk(450, 150);
        EXPECT_EQ(baan.BaanX(0), 1.0);
    }
    venster.log.clear();
    baan.BijReset();
    EXPECT_EQ(venster.log,
              (std::vector<std::string>{"aan aEdit", "aan bEdit", "aan xEdit", "aan yEdit", "aan ResetABButton",
                                        "aan TekenButton", "aan coordComboBox", "coordLabel=--", "aantalIterLabel=0 ",
                                        "actCoordLabel=--", "betaEdit=", "xEdit=", "yEdit=", "item 0", "herteken"}));
    EXPECT_EQ(Tekst(BaanDeel::aEdit), " 0.5 ");
}

TEST_F(BaanTest, ResetClearsTheOrbitAndTheStartPoint)
{
    Stappen("0", "1", 0.5, 0.5, 4);
    Typ(BaanDeel::betaEdit, "90");
    baan.BijReset();
    EXPECT_EQ(baan.IterNr(), 0);
    EXPECT_EQ(baan.Schaal(), 2);
    EXPECT_EQ(baan.X(), 0.0);
    EXPECT_EQ(baan.Y(), 0.0);
    EXPECT_EQ(baan.B(), 1.0);
    EXPECT_EQ(baan.Beta(), 90.0);
    for (int i = 0; i < ::Baan::Capaciteit; ++i) {
        EXPECT_EQ(baan.BaanX(i), 0.0) << i;
        EXPECT_EQ(baan.BaanY(i), 0.0) << i;
    }
    OpnameCanvas leeg(PlotGrootte, PlotGrootte, Achtergrond);
    Achtergrondbeeld(leeg, 2);
    EXPECT_TRUE(ZelfdeBeeld(venster.plot, leeg));
    // An orbit started now without a new start point starts, and is drawn, from (0, 0).
    baan.BijTeken();
    baan.BijTeken();
    EXPECT_EQ(Pixel(300, 300), clBlack); // the line from (0, 0) up to i covers the plus's centre
    EXPECT_EQ(Pixel(299, 300), clBlue);
    EXPECT_EQ(Pixel(300, 150), clRed);
}

// ---------------------------------------------------------------------------------------------
// The inputs

TEST_F(BaanTest, TypedStartPoint)
{
    struct Geval {
        BaanDeel veld;
        std::string tekst;
        double x, y;
        std::vector<std::string> log;
    };
    const std::string fout = "bericht " + BerichtGeldigXY;
    const Geval gevallen[] = {
        {BaanDeel::xEdit, "0.5", 0.5, 0, {"focus yEdit", "coordLabel=(0.5, 0)"}},
        {BaanDeel::xEdit, "2", 2, 0, {"focus yEdit", "coordLabel=(2, 0)"}},
        {BaanDeel::xEdit, "3", 0, 0, {"focus yEdit", fout, "coordLabel=(0, 0)"}},
        {BaanDeel::xEdit, "-2.5", 0, 0, {"focus yEdit", fout, "coordLabel=(0, 0)"}},
        {BaanDeel::xEdit, "abc", 0, 0, {"focus yEdit", fout, "focus xEdit", "coordLabel=(0, 0)"}},
        {BaanDeel::yEdit, "-2", 0, -2, {"focus TekenButton", "coordLabel=(0, -2) ", "focus TekenButton"}},
        {BaanDeel::yEdit, "2.0001", 0, 0, {"focus TekenButton", fout, "coordLabel=(0, 0) ", "focus TekenButton"}},
        {BaanDeel::yEdit,
         "",
         0,
         0,
         {"focus TekenButton", fout, "focus yEdit", "coordLabel=(0, 0) ", "focus TekenButton"}},
    };
    for (const auto& g : gevallen) {
        baan.BijReset();
        venster.log.clear();
        Typ(g.veld, g.tekst);
        EXPECT_EQ(venster.log, g.log) << g.tekst;
        EXPECT_EQ(baan.X(), g.x) << g.tekst;
        EXPECT_EQ(baan.Y(), g.y) << g.tekst;
        EXPECT_EQ(baan.BaanX(0), g.x) << g.tekst;
        EXPECT_EQ(baan.BaanY(0), g.y) << g.tekst;
        EXPECT_EQ(Tekst(g.veld), g.tekst); // the field keeps what was typed
    }

    // An invalid text keeps the previous value, and the rest of the handler goes on with it;
    // an out-of-range one sets only its own coordinate to 0.
    Typ(BaanDeel::xEdit, "1.5");
    Typ(BaanDeel::yEdit, "-1");
    Typ(BaanDeel::xEdit, "1,5");
    EXPECT_EQ(baan.X(), 1.5);
    EXPECT_EQ(Tekst(BaanDeel::coordLabel), "(1.5, -1)");
    Typ(BaanDeel::yEdit, "7");
    EXPECT_EQ(baan.X(), 1.5);
    EXPECT_EQ(baan.Y(), 0.0);

    // A number beyond the double range: no message, the rest of the handler does not run.
    venster.log.clear();
    EXPECT_THROW(Typ(BaanDeel::xEdit, "1E400"), EOverflow);
    EXPECT_EQ(venster.log, (std::vector<std::string>{"focus yEdit"}));
    EXPECT_EQ(baan.X(), 1.5);
}

TEST_F(BaanTest, TypedParameter)
{
    const std::string fout = "bericht " + BerichtGeldigGetal;
    Typ(BaanDeel::aEdit, "-0.75");
    Typ(BaanDeel::bEdit, "1e3");
    EXPECT_EQ(baan.A(), -0.75);
    EXPECT_EQ(baan.B(), 1000.0);
    venster.log.clear();
    Typ(BaanDeel::aEdit, "abc");
    Typ(BaanDeel::bEdit, "-");
    EXPECT_EQ(venster.log,
              (std::vector<std::string>{"focus bEdit", fout, "focus aEdit", "focus xEdit", fout, "focus bEdit"}));
    EXPECT_EQ(baan.A(), -0.75);
    EXPECT_EQ(baan.B(), 1000.0);
    EXPECT_THROW(Typ(BaanDeel::bEdit, "-1e400"), EOverflow);
    EXPECT_EQ(baan.B(), 1000.0);

    venster.log.clear();
    baan.BijResetAB();
    EXPECT_EQ(venster.log, (std::vector<std::string>{"aEdit=0", "bEdit=0", "focus aEdit"}));
    EXPECT_EQ(baan.A(), -0.75); // read again only at the next first press
}

TEST_F(BaanTest, AngleChoosesAPointOnTheUnitCircle)
{
    Typ(BaanDeel::betaEdit, "0");
    EXPECT_EQ(venster.log, (std::vector<std::string>{"xEdit=1", "yEdit=0", "coordLabel=(1, 0) ", "focus TekenButton"}));
    EXPECT_EQ(Pixel(450, 300), clBlack);
    EXPECT_EQ(Pixel(449, 300), clBlue);
    EXPECT_EQ(baan.BaanX(0), 1.0);
    EXPECT_EQ(baan.BaanY(0), 0.0);

    struct Geval {
        std::string tekst;
        double x, y;
    };
    const Geval gevallen[] = {
        {"30", 0.8660254037844386, 0.5}, {"-90", 0, -1}, {"720", 1, 0}, {"1e30", 0, 0}, // radians beyond 2^63
    };
    for (const auto& g : gevallen) {
        Typ(BaanDeel::betaEdit, g.tekst);
        EXPECT_NEAR(baan.X(), g.x, 1e-15) << g.tekst;
        EXPECT_NEAR(baan.Y(), g.y, 1e-15) << g.tekst;
    }
    EXPECT_EQ(baan.X(), 0.0);
    EXPECT_EQ(baan.Beta(), 1e30);
}

TEST_F(BaanTest, InvalidAngleRightAfterStartUsesAngleZero)
{
    Typ(BaanDeel::betaEdit, "abc");
    EXPECT_EQ(venster.log, (std::vector<std::string>{"bericht " + BerichtHoek, "focus betaEdit", "xEdit=1", "yEdit=0",
                                                     "coordLabel=(1, 0) ", "focus TekenButton"}));
    EXPECT_EQ(baan.X(), 1.0);
    EXPECT_EQ(baan.Y(), 0.0);
}

TEST_F(BaanTest, AngleWhileSteppingReplacesTheCurrentPoint)
{
    Stappen("0", "0", 0.5, 0, 2);
    Typ(BaanDeel::betaEdit, "180");
    EXPECT_EQ(baan.IterNr(), 2);
    EXPECT_EQ(baan.BaanX(0), -1.0);
    baan.BijTeken(); // steps on from (-1, ~0), joined to the stored previous point
    EXPECT_EQ(baan.BaanX(2), 1.0);
    EXPECT_EQ(baan.IterNr(), 3);

    // With "Teken" disabled the point is still set, but the focus stays where it is.
    baan.BijReset();
    Stappen("20", "0", 0, 0, 2);
    EXPECT_FALSE(baan.TekenAan());
    venster.log.clear();
    Typ(BaanDeel::betaEdit, "0");
    EXPECT_EQ(venster.log, (std::vector<std::string>{"xEdit=1", "yEdit=0", "coordLabel=(1, 0) "}));
    EXPECT_EQ(baan.X(), 1.0);
}

TEST_F(BaanTest, PresetList)
{
    baan.BijKeuze(2);
    EXPECT_EQ(venster.log, (std::vector<std::string>{"xEdit=0.866025403784439", "yEdit=0.5",
                                                     "coordLabel=(0.866025403784439, 0.5) ", "focus TekenButton"}));
    for (int i = 1; i < AantalHoekKeuzes; ++i) {
        baan.BijKeuze(i);
        EXPECT_EQ(baan.X(), HoekKeuzes[i].x);
        EXPECT_EQ(baan.BaanY(0), HoekKeuzes[i].y);
        // the table holds the doubles of our own sine and cosine, up to their last bit
        const Extended r = Pi * (i == 6 ? std::sqrt(2.0L) : std::stold(HoekKeuzes[i].tekst)) / 180;
        EXPECT_NEAR(HoekKeuzes[i].x, double(Cosinus(r)), 2e-16) << HoekKeuzes[i].tekst;
        EXPECT_NEAR(HoekKeuzes[i].y, double(Sinus(r)), 2e-16) << HoekKeuzes[i].tekst;
    }
    // "Kies" and no selection keep the current point and write it out.
    for (int index : {0, -1}) {
        venster.log.clear();
        baan.BijKeuze(index);
        EXPECT_EQ(baan.X(), HoekKeuzes[6].x);
        EXPECT_EQ(venster.log.size(), 4u);
        EXPECT_EQ(Tekst(BaanDeel::yEdit), GetalTekst(HoekKeuzes[6].y));
    }
    EXPECT_STREQ(HoekKeuzes[6].tekst, "V2\u00B0 (wortel 2)");
}

TEST_F(BaanTest, MouseMoveShowsTheCursorCoordinates)
{
    struct Geval {
        int kolom, rij;
        std::vector<std::string> log;
    };
    const Geval gevallen[] = {
        {450, 150, {"muislabel 475,160", "xEdit=1.00", "yEdit=1.00", "muisCoordLabel=(1.00, 1.00)"}},
        {375, 300, {"muislabel 400,310", "xEdit=.50", "yEdit=.00", "muisCoordLabel=(.50, .00)"}},
        {1, 599, {"muislabel 26,609", "xEdit=-1.99", "yEdit=-1.99", "muisCoordLabel=(-1.99, -1.99)"}},
        {0, 300, {"muislabel 25,310", "xEdit=-2.00", "yEdit=.00", "muislabel 400,0", "muisCoordLabel="}},
        {300, 0, {"muislabel 325,10", "xEdit=.00", "yEdit=2.00", "muislabel 400,0", "muisCoordLabel="}},
        {600, 300, {"muislabel 625,310", "xEdit=2.00", "yEdit=.00", "muislabel 400,0", "muisCoordLabel="}},
        {300, 600, {"muislabel 325,610", "xEdit=.00", "yEdit=-2.00", "muislabel 400,0", "muisCoordLabel="}},
    };
    for (const auto& g : gevallen) {
        venster.log.clear();
        baan.BijMuisBeweging(g.kolom, g.rij);
        EXPECT_EQ(venster.log, g.log) << g.kolom << "," << g.rij;
    }
    EXPECT_EQ(baan.X(), 0.0);
    EXPECT_EQ(baan.BaanX(0), 0.0);
}

TEST_F(BaanTest, MousePressChoosesTheStartPointOnlyBeforeTheFirstPress)
{
    baan.BijDruk(450, 150);
    baan.BijDruk(301, 301);
    EXPECT_EQ(Pixel(450, 150), clBlack); // every click leaves its pixel
    EXPECT_EQ(Pixel(301, 301), clBlack);
    EXPECT_EQ(baan.BaanX(0), 0.006666666666666667);
    EXPECT_EQ(baan.BaanY(0), -0x1.b4e81b4e81b4ep-8);
    EXPECT_EQ(Tekst(BaanDeel::coordLabel), "(0.00666666666666667, -0.00666666666666667) ");

    baan.BijTeken();
    venster.log.clear();
    OpnameCanvas voor(PlotGrootte, PlotGrootte, Achtergrond);
    std::copy(venster.plot.Data(), venster.plot.Data() + PlotGrootte * PlotGrootte, voor.Data());
    baan.BijDruk(100, 100);
    EXPECT_TRUE(venster.log.empty());
    EXPECT_TRUE(ZelfdeBeeld(venster.plot, voor));
    EXPECT_EQ(baan.X(), 0.006666666666666667);
}

// ---------------------------------------------------------------------------------------------
// The orbits with fewer digits

namespace {

// A window of its own, created and shown, with c = a + bi typed and entered and the start point (x,
// y) entered.
struct Venster {
    Venster(const std::string& a, const std::string& b, double x, double y)
    {
        venster.baan = &baan;
        baan.BijAanmaak();
        baan.BijReset();
        venster.teksten[BaanDeel::aEdit] = a;
        venster.teksten[BaanDeel::bEdit] = b;
        venster.teksten[BaanDeel::xEdit] = GetalTekst(x);
        baan.BijEnterX();
        venster.teksten[BaanDeel::yEdit] = GetalTekst(y);
        baan.BijEnterY();
        venster.log.clear();
    }
    void Druk(int keer)
    {
        for (int i = 0; i < keer; ++i)
            baan.BijTeken();
    }
    std::vector<uint32_t> Beeld() const
    {
        return {venster.plot.Data(), venster.plot.Data() + PlotGrootte * PlotGrootte};
    }
    // The window's texts but the labels of the orbits with fewer digits.
    std::map<BaanDeel, std::string> Teksten() const
    {
        auto t = venster.teksten;
        t.erase(BaanDeel::doubleLabel);
        t.erase(BaanDeel::singleLabel);
        return t;
    }

    NepVenster venster;
    ::Baan baan{venster};
};

std::vector<WereldPunt> ExacteBaan(const ::Baan& baan)
{
    std::vector<WereldPunt> punten;
    for (int i = 0; i < baan.IterNr(); ++i)
        punten.push_back({baan.BaanX(i), baan.BaanY(i)});
    return punten;
}

std::string LabelZin(Cijfers cijfers, int32_t stap)
{
    const std::string naam =
        cijfers == Cijfers::Double ? "Double (16 cijfers, paars): " : "Single (7 cijfers, oranje): ";
    return naam + (stap < 0 ? "valt nog samen met de exacte baan."
                            : "vanaf stap " + std::to_string(stap) + " wijkt de baan met minder cijfers zichtbaar af.");
}

} // namespace

// x^2 - 2 from 0.3 is chaos: press after press the orbits with fewer digits are those that
// BaanMetMinderCijfers computes from the stored start point, and each label names the step from
// which WijktAf sees them a pixel or more from the exact orbit, once they have got there.
TEST(MinderCijfersBaan, EachLabelSaysFromWhichStepItsOrbitParts)
{
    Venster v("-2", "0", 0.3, 0);
    v.baan.BijMinderCijfers(true);
    EXPECT_EQ(v.venster.log,
              (std::vector<std::string>{"toon doubleLabel", "toon singleLabel",
                                        "doubleLabel=Double (16 cijfers, paars): verschijnt zodra de baan begint.",
                                        "singleLabel=Single (7 cijfers, oranje): verschijnt zodra de baan begint."}));
    for (int druk = 1; druk <= ::Baan::Capaciteit; ++druk) {
        v.Druk(1);
        ASSERT_EQ(v.baan.Schaal(), 2);
        const std::vector<WereldPunt> exact = ExacteBaan(v.baan);
        for (Cijfers cijfers : {Cijfers::Double, Cijfers::Single}) {
            SCOPED_TRACE(testing::Message()
                         << "press " << druk << (cijfers == Cijfers::Double ? " double" : " single"));
            const auto verwacht = BaanMetMinderCijfers(cijfers, 0.3, 0, -2, 0, druk - 1);
            const auto& minder = v.baan.MinderBaan(cijfers);
            ASSERT_EQ(minder.size(), verwacht.size());
            for (size_t i = 0; i < minder.size(); ++i) {
                EXPECT_EQ(minder[i].x, verwacht[i].x) << i;
                EXPECT_EQ(minder[i].y, verwacht[i].y) << i;
            }
            const int32_t stap = WijktAf(exact, verwacht, 4.0 / 600);
            EXPECT_EQ(v.baan.AfwijkStap(cijfers), stap);
            EXPECT_EQ(v.venster.teksten[cijfers == Cijfers::Double ? BaanDeel::doubleLabel : BaanDeel::singleLabel],
                      LabelZin(cijfers, stap));
        }
    }
    // Where the orbits with fewer digits part from x^2 - 2's exact one (mindercijfers_test).
    EXPECT_EQ(v.baan.AfwijkStap(Cijfers::Double), 47);
    EXPECT_EQ(v.baan.AfwijkStap(Cijfers::Single), 19);
    // A ring around the point of each where it parts: above and below it, off the axis that the
    // orbits run along.
    for (auto [cijfers, kleur] : {std::pair{Cijfers::Double, KleurDouble}, std::pair{Cijfers::Single, KleurSingle}}) {
        const WereldPunt p = v.baan.MinderBaan(cijfers)[size_t(v.baan.AfwijkStap(cijfers))];
        const int k = int(XNaarPixel(p.x, 2)), r = int(YNaarPixel(p.y, 2));
        EXPECT_EQ(v.venster.plot.Pixel(k, r - 6), kleur);
        EXPECT_EQ(v.venster.plot.Pixel(k, r + 6), kleur);
    }
}

// Whatever the orbit did to the plot (widened it, clicks and an angle that left their pixels, a
// point beyond single precision's range), with the box checked the exact orbit's drawing lies over
// the orbits with fewer digits unchanged, the same whether the box was checked before the first
// press or at the end; unchecked again, the plot is what it is when the box was never checked, pixel
// for pixel, and no text of the exact orbit ever differs.
TEST(MinderCijfersBaan, TheExactOrbitLiesOnTopAndUncheckingLeavesNoTrace)
{
    struct Geval {
        const char* naam;
        std::function<void(Venster&)> maak;
        bool paars, oranje; // whether the orbits with fewer digits show beside the exact one
        int32_t schaal = 2;
    };
    const auto drukken = [](const char* a, const char* b, double x, double y, int keer) {
        return Geval{"",
                     [=](Venster& v) {
                         v.venster.teksten[BaanDeel::aEdit] = a;
                         v.venster.teksten[BaanDeel::bEdit] = b;
                         v.venster.teksten[BaanDeel::xEdit] = GetalTekst(x);
                         v.baan.BijEnterX();
                         v.venster.teksten[BaanDeel::yEdit] = GetalTekst(y);
                         v.baan.BijEnterY();
                         v.Druk(keer);
                     },
                     false, false};
    };
    std::vector<Geval> gevallen;
    gevallen.push_back(drukken("-2", "0", 0.3, 0, 51));
    gevallen.back() = {"chaos: both part", gevallen.back().maak, true, true};
    gevallen.push_back(drukken("-2", "0", 0.3, 0, 30));
    gevallen.back() = {"chaos: only single parts", gevallen.back().maak, false, true};
    gevallen.push_back(drukken("0", "0", 1.5, 0, 8));
    gevallen.back() = {"escaping: the plot widens to its largest", gevallen.back().maak, false, false, 1000000};
    gevallen.push_back({"clicks before the first press, an angle while stepping",
                        [](Venster& v) {
                            v.baan.BijDruk(450, 150);
                            v.baan.BijDruk(330, 270);
                            v.venster.teksten[BaanDeel::aEdit] = "-0.5";
                            v.venster.teksten[BaanDeel::bEdit] = "0.3";
                            v.Druk(6);
                            v.venster.teksten[BaanDeel::betaEdit] = "180";
                            v.baan.BijEnterBeta();
                            v.Druk(6);
                        },
                        // The new start point parts the orbits with fewer digits from the stored
                        // path at once; from it they coincide, double over single.
                        true, false});
    // 1e39 is beyond single precision: its first step is infinite, no error, nothing drawn of it.
    gevallen.push_back(drukken("1e39", "0", 0, 0, 2));
    gevallen.back() = {"single precision overflows", gevallen.back().maak, false, false, 10};

    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Venster nooit("0", "0", 0, 0), vooraf("0", "0", 0, 0), achteraf("0", "0", 0, 0);
        vooraf.baan.BijMinderCijfers(true);
        for (Venster* v : {&nooit, &vooraf, &achteraf})
            g.maak(*v);
        achteraf.baan.BijMinderCijfers(true);

        const auto exact = nooit.Beeld();
        OpnameCanvas achtergrond(PlotGrootte, PlotGrootte, Achtergrond);
        Achtergrondbeeld(achtergrond, nooit.baan.Schaal());
        const uint32_t* leeg = achtergrond.Data();
        const auto aan = vooraf.Beeld();
        EXPECT_TRUE(aan == achteraf.Beeld());
        // The pixels the exact orbit drew, and those of them that came out otherwise.
        int getekend = 0, anders = 0;
        size_t eerste = 0;
        for (size_t i = 0; i < exact.size(); ++i)
            if (exact[i] != leeg[i]) {
                ++getekend;
                if (aan[i] != exact[i] && anders++ == 0)
                    eerste = i;
            }
        EXPECT_GT(getekend, 0);
        EXPECT_EQ(anders, 0) << "first at " << eerste % PlotGrootte << "," << eerste / PlotGrootte;
        EXPECT_EQ(nooit.baan.Schaal(), g.schaal);
        EXPECT_EQ(PixelsIn(vooraf.venster.plot, KleurDouble).empty(), !g.paars);
        EXPECT_EQ(PixelsIn(vooraf.venster.plot, KleurSingle).empty(), !g.oranje);
        EXPECT_EQ(vooraf.Teksten(), nooit.Teksten());
        EXPECT_EQ(vooraf.venster.uit, nooit.venster.uit);
        EXPECT_EQ(vooraf.baan.Stand(), achteraf.baan.Stand());

        for (Venster* v : {&vooraf, &achteraf}) {
            v->venster.log.clear();
            v->baan.BijMinderCijfers(false);
            EXPECT_TRUE(v->Beeld() == exact);
            EXPECT_EQ(v->venster.log[0], "verberg doubleLabel");
            EXPECT_EQ(v->venster.log[1], "verberg singleLabel");
            EXPECT_EQ(v->baan.AfwijkStap(Cijfers::Single), -1);
        }
    }
}

// Reset keeps the choice and clears the orbits with fewer digits with the exact one; unchecked
// before the first press, nothing is drawn anew.
TEST(MinderCijfersBaan, ResetKeepsTheChoice)
{
    Venster v("-2", "0", 0.3, 0);
    v.baan.BijMinderCijfers(true);
    v.Druk(25);
    ASSERT_EQ(v.baan.AfwijkStap(Cijfers::Single), 19);
    v.venster.log.clear();
    v.baan.BijReset();
    EXPECT_TRUE(v.baan.MinderCijfers());
    EXPECT_TRUE(v.baan.MinderBaan(Cijfers::Double).empty());
    EXPECT_EQ(v.baan.AfwijkStap(Cijfers::Single), -1);
    EXPECT_EQ(v.venster.teksten[BaanDeel::singleLabel], "Single (7 cijfers, oranje): verschijnt zodra de baan begint.");
    EXPECT_TRUE(PixelsIn(v.venster.plot, KleurSingle).empty());
    EXPECT_EQ(std::count(v.venster.log.begin(), v.venster.log.end(), "herteken"), 1);
    v.venster.log.clear();
    v.baan.BijMinderCijfers(false);
    EXPECT_EQ(v.venster.log,
              (std::vector<std::string>{"verberg doubleLabel", "verberg singleLabel", "doubleLabel=", "singleLabel="}));
}

// A session keeps the box: Herstel checks it without its handler and draws its orbits once, the
// plot and the labels as they were made by hand; a session without it unchecks a checked box and
// leaves a window that never had it as it always was.
TEST(MinderCijfersBaan, ASessionKeepsTheChoice)
{
    Venster hand("-2", "0", 0.3, 0);
    hand.baan.BijMinderCijfers(true);
    hand.Druk(40);
    const ZwierlijnStand aan = hand.baan.Stand();
    EXPECT_TRUE(aan.minderCijfers);

    Venster terug("0", "0", 0, 0);
    terug.venster.log.clear();
    terug.baan.Herstel(aan);
    EXPECT_EQ(std::count(terug.venster.log.begin(), terug.venster.log.end(), "vink minderCijfersCheckBox"), 1);
    EXPECT_TRUE(terug.Beeld() == hand.Beeld());
    EXPECT_EQ(terug.venster.teksten, hand.venster.teksten);
    EXPECT_EQ(terug.baan.Stand(), aan);

    Venster nooit("-2", "0", 0.3, 0);
    nooit.Druk(40);
    ZwierlijnStand uit = aan;
    uit.minderCijfers = false;
    terug.baan.Herstel(uit);
    EXPECT_FALSE(terug.baan.MinderCijfers());
    EXPECT_EQ(terug.venster.log.back(), "herteken");
    EXPECT_NE(std::find(terug.venster.log.begin(), terug.venster.log.end(), "ontvink minderCijfersCheckBox"),
              terug.venster.log.end());
    EXPECT_TRUE(terug.Beeld() == nooit.Beeld());

    Venster ander("0", "0", 0, 0);
    ander.venster.log.clear();
    ander.baan.Herstel(uit);
    for (const std::string& regel : ander.venster.log)
        EXPECT_EQ(regel.find("minderCijfers"), std::string::npos) << regel;
    EXPECT_TRUE(ander.Beeld() == nooit.Beeld());
}
