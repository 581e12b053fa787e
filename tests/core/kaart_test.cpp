// SPDX-License-Identifier: GPL-3.0-or-later
// The map of c against the plain one-orbit-at-a-time loop: every pixel of the initial view and of
// zoomed views, the zoom in and out around a chosen c, the refusal at the precision bound, the
// marks, the cross and the text of the chosen c. The engine's lanes, each with its own c, against
// the same loop.
#include "kaart.h"
#include "kaartrekenen.h"
#include "oppervlak_hulp.h"
#include "randbeeld.h"
#include "randeenvoudig.h"
#include "uitkomst.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The picture of a view the plain way: for every pixel inside the frame its c, then the orbit of 0.
void PlatteKaart(Canvas& c, const Vlakzicht& v)
{
    EenvoudigKaart(c, v);
}

void VergelijkMetPlat(const Vlakzicht& v, const std::string& wat)
{
    Canvas snel(RandBreedte, RandHoogte, clSilver);
    TekenKader(snel);
    KaartTekenen(snel, v);
    Canvas plat(RandBreedte, RandHoogte, clSilver);
    TekenKader(plat);
    PlatteKaart(plat, v);
    EXPECT_EQ(Verschil(snel, plat), "") << wat;
}

TEST(Kaart, BeginBeeld)
{
    const KaartToestand k;
    const Vlakzicht& v = k.Beeld();
    EXPECT_EQ(v.centrumX, -0.5);
    EXPECT_EQ(v.centrumY, 0.0);
    EXPECT_EQ(v.halfBreedte, 1.6);
    EXPECT_EQ(v.halfHoogte, 1.2);
    EXPECT_EQ(v.stapX, NaarDouble(Extended(1.6) / 300));
    EXPECT_EQ(v.stapY, NaarDouble(Extended(1.2) / 225));
    EXPECT_EQ(v.aantalZoom, 0);
    EXPECT_EQ(v.vergroting, 1.0);
    EXPECT_FALSE(k.Gekozen());
    EXPECT_FALSE(k.KanUitzoomen());
    // The frame's corners are the view's corners.
    EXPECT_EQ(v.KolomNaarX(0), NaarDouble(Extended(-0.5) - 1.6));
    EXPECT_EQ(v.KolomNaarX(300), -0.5);
    EXPECT_EQ(v.RijNaarY(225), 0.0);
}

TEST(Kaart, BeginBeeldGelijkAanDePlatteLus)
{
    VergelijkMetPlat(KaartBeginBeeld(), "initial view");
    // The frame is drawn by the caller and never painted over; a few known colours.
    Canvas c(RandBreedte, RandHoogte, clSilver);
    KaartTekenen(c, KaartBeginBeeld());
    for (int x = 0; x <= 600; ++x) {
        EXPECT_EQ(c.Pixel(x, 0), clSilver);
        EXPECT_EQ(c.Pixel(x, 450), clSilver);
    }
    EXPECT_EQ(c.Pixel(300, 225), clBlue);   // c = -0.5: rests on a point
    EXPECT_EQ(c.Pixel(206, 225), clYellow); // c = -1.0: the cycle 0, -1, 0, ...
    EXPECT_EQ(c.Pixel(580, 225), clRed);    // c near 1: runs off
}

// Zoom chains: each step chooses a pixel and zooms in (+) or out (-); after the chain the picture
// must be the plain loop's and the view centred on the last chosen c.
struct Keten {
    const char* naam;
    std::vector<std::pair<int, int>> keuzes; // the pixel chosen before each zoom
    std::vector<bool> in;                    // zoom in (true) or out (false)
};

TEST(Kaart, ZoomKetensGelijkAanDePlatteLus)
{
    const Keten ketens[] = {
        // Into the edge of the main cardioid near c = 0.25, then into a bulb's neck.
        {"cusp", {{432, 225}, {300, 225}, {300, 225}}, {true, true, true}},
        // Towards the bulb around c = -0.122561 + 0.744862i, off centre in every view.
        {"konijn", {{277, 85}, {350, 250}, {280, 200}}, {true, true, true}},
        // In three times, then out once (around the same c).
        {"in-en-uit", {{113, 225}, {310, 230}, {290, 215}, {300, 225}}, {true, true, true, false}},
    };
    for (const Keten& keten : ketens) {
        KaartToestand k;
        int diepte = 0;
        for (size_t s = 0; s < keten.keuzes.size(); ++s) {
            ASSERT_TRUE(k.Kies(keten.keuzes[s].first, keten.keuzes[s].second));
            const Vlakzicht voor = k.Beeld();
            const double a = k.A();
            const double b = k.B();
            // The chosen c lies in the pressed pixel.
            EXPECT_LE(Abs(Extended(a) - voor.KolomNaarX(keten.keuzes[s].first)), Extended(voor.stapX) / 2);
            EXPECT_LE(Abs(Extended(b) - voor.RijNaarY(keten.keuzes[s].second)), Extended(voor.stapY) / 2);
            ASSERT_TRUE(keten.in[s] ? k.InZoomen() : k.Uitzoomen()) << keten.naam;
            diepte += keten.in[s] ? 1 : -1;
            EXPECT_EQ(k.Beeld().centrumX, a) << keten.naam;
            EXPECT_EQ(k.Beeld().centrumY, b) << keten.naam;
            EXPECT_EQ(k.Beeld().aantalZoom, diepte);
            EXPECT_EQ(k.Beeld().halfBreedte, 1.6 / (1 << (2 * diepte)));
            EXPECT_EQ(k.Beeld().halfHoogte, 1.2 / (1 << (2 * diepte)));
            EXPECT_EQ(k.Beeld().vergroting, double(1 << (2 * diepte)));
            int32_t kolom = 0, rij = 0;
            ASSERT_TRUE(k.KeuzePixel(kolom, rij));
            EXPECT_EQ(kolom, 300);
            EXPECT_EQ(rij, 225);
        }
        VergelijkMetPlat(k.Beeld(), keten.naam);
    }
}

TEST(Kaart, UitzoomenStoptBijHetBeginBeeld)
{
    KaartToestand k;
    EXPECT_FALSE(k.Uitzoomen()); // nothing chosen
    ASSERT_TRUE(k.Kies(100, 100));
    EXPECT_FALSE(k.Uitzoomen()); // the initial view
    ASSERT_TRUE(k.InZoomen());
    ASSERT_TRUE(k.Kies(500, 400));
    ASSERT_TRUE(k.InZoomen());
    ASSERT_TRUE(k.Uitzoomen());
    EXPECT_EQ(k.Beeld().aantalZoom, 1);
    ASSERT_TRUE(k.Uitzoomen());
    // Back at the initial view itself, not a view of its size around the chosen c.
    const Vlakzicht begin = KaartBeginBeeld();
    EXPECT_EQ(k.Beeld().centrumX, begin.centrumX);
    EXPECT_EQ(k.Beeld().centrumY, begin.centrumY);
    EXPECT_EQ(k.Beeld().halfBreedte, begin.halfBreedte);
    EXPECT_EQ(k.Beeld().aantalZoom, 0);
    EXPECT_FALSE(k.Uitzoomen());
    EXPECT_TRUE(k.Gekozen());

    // Reset keeps the chosen c; the cross is where c lies in the initial view.
    ASSERT_TRUE(k.Kies(320, 240));
    const double a = k.A(), b = k.B();
    ASSERT_TRUE(k.InZoomen());
    ASSERT_TRUE(k.InZoomen());
    k.BeeldHerstellen();
    EXPECT_EQ(k.Beeld().aantalZoom, 0);
    EXPECT_EQ(k.A(), a);
    EXPECT_EQ(k.B(), b);
    int32_t kolom = 0, rij = 0;
    ASSERT_TRUE(k.KeuzePixel(kolom, rij));
    EXPECT_EQ(kolom, 320);
    EXPECT_EQ(rij, 240);
}

TEST(Kaart, KiezenAlleenBinnenHetKader)
{
    const std::pair<int, int> buiten[] = {{0, 100}, {600, 100}, {100, 0}, {100, 450}, {-5, 3}, {700, 500}};
    for (const auto& [kolom, rij] : buiten) {
        KaartToestand k;
        EXPECT_FALSE(k.Kies(kolom, rij)) << kolom << "," << rij;
        EXPECT_FALSE(k.Gekozen());
        EXPECT_FALSE(k.InZoomen());
    }
    KaartToestand k;
    EXPECT_TRUE(k.Kies(1, 1));
    EXPECT_TRUE(k.Kies(599, 449));
}

// The refusal: zooming in again and again around one c goes on exactly as long as the new view
// gives every column and row a value of c of its own, checked here independently of the model.
TEST(Kaart, InzoomenGeweigerdBijDeRekengrens)
{
    const std::pair<int, int> plekken[] = {{300, 225}, {432, 225}, {277, 85}, {1, 449}};
    for (const auto& [kolom, rij] : plekken) {
        KaartToestand k;
        ASSERT_TRUE(k.Kies(kolom, rij));
        int zooms = 0;
        while (k.InZoomen()) {
            ++zooms;
            ASSERT_LT(zooms, 200);
        }
        const Vlakzicht bij = k.Beeld();
        // The refused view, made by hand.
        const double hb = bij.halfBreedte / 4, hh = bij.halfHoogte / 4;
        const double sx = NaarDouble(Extended(hb) / 300), sy = NaarDouble(Extended(hh) / 225);
        bool verschillend = true;
        for (int j = -299; j < 299; ++j)
            if (!(NaarDouble(Extended(k.A()) + Extended(j) * sx) < NaarDouble(Extended(k.A()) + Extended(j + 1) * sx)))
                verschillend = false;
        for (int i = -224; i < 224; ++i)
            if (!(NaarDouble(Extended(k.B()) - Extended(i) * sy) > NaarDouble(Extended(k.B()) - Extended(i + 1) * sy)))
                verschillend = false;
        EXPECT_FALSE(verschillend) << "refused although the columns and rows differ, at " << kolom << "," << rij;
        EXPECT_GT(zooms, 20);
        // Refusal changes nothing.
        EXPECT_EQ(k.Beeld().aantalZoom, bij.aantalZoom);
        EXPECT_EQ(k.Beeld().halfBreedte, bij.halfBreedte);
        // The deepest view allowed is still the plain loop's picture (at the precision bound,
        // where neighbouring values of c are neighbouring doubles).
        if (kolom == 277)
            VergelijkMetPlat(bij, "deepest view");
        // Zooming out still works from there.
        EXPECT_TRUE(k.Uitzoomen());
    }
}

TEST(Kaart, KeuzeTekst)
{
    struct Geval {
        double a, b;
        char teken;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {-0.5, 0.25, '.', "c = -0.5 + 0.25i"},
        {0.3, -0.2, '.', "c = 0.3 - 0.2i"},
        {0, 0, '.', "c = 0 + 0i"},
        {-1.754878, 0, '.', "c = -1.754878 + 0i"},
        {-0.122561, -0.744862, ',', "c = -0,122561 - 0,744862i"},
        // Every number as the shortest text that reads back as exactly that number.
        {1.0 / 3, 2.0 / 3, '.', "c = 0.3333333333333333 + 0.6666666666666666i"},
        {0.1 + 0.2, 0.092000000000000026, '.', "c = 0.30000000000000004 + 0.09200000000000003i"},
        {1e-20, -1e-20, '.', "c = 1E-20 - 1E-20i"},
    };
    for (const Geval& g : gevallen) {
        ZetDecimaalTeken(g.teken);
        EXPECT_EQ(KeuzeTekst(g.a, g.b), g.tekst);
    }
    ZetDecimaalTeken('.');
}

// The marks of the recommended values: each where its c lies, black and white (so that it
// stands out on red, blue and yellow); turned off, the picture is back pixel for pixel.
TEST(Kaart, MarkeringenEnKruis)
{
    KaartToestand k;
    Canvas c(RandBreedte, RandHoogte, clSilver);
    TekenKader(c);
    k.Berekenen(c);
    Canvas plaatje(RandBreedte, RandHoogte);
    std::copy(c.Data(), c.Data() + RandBreedte * RandHoogte, plaatje.Data());

    k.Samenstellen(c, true);
    for (const LijstKeuze& w : AanbevolenWaarden()) {
        int32_t kolom = 0, rij = 0;
        ASSERT_TRUE(KaartPixel(k.Beeld(), w.x, w.y, kolom, rij)) << w.x << "," << w.y;
        // Marks of values close together overlap (0.36 + 0.1i and 0.365 + 0.1i lie a pixel
        // apart), but every pixel of a mark is black or white.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const TColor p = c.Pixel(kolom + dx, rij + dy);
                EXPECT_TRUE(p == clBlack || p == clWhite) << w.x << "," << w.y;
            }
        // The pixel's own c is the nearest grid value to the recommended value.
        const double a = NaarDouble(Extended(-0.5) + Extended(kolom - 300) * k.Beeld().stapX);
        EXPECT_LE(std::abs(a - w.x), k.Beeld().stapX / 2 * (1 + 1e-12));
    }
    // The last one drawn, alone in its place: white inside a black border.
    int32_t kolom = 0, rij = 0;
    ASSERT_TRUE(KaartPixel(k.Beeld(), 0.15, 0.6, kolom, rij));
    EXPECT_EQ(c.Pixel(kolom, rij), clWhite);
    EXPECT_EQ(c.Pixel(kolom + 1, rij + 1), clWhite);
    EXPECT_EQ(c.Pixel(kolom + 2, rij), clBlack);
    EXPECT_EQ(c.Pixel(kolom - 2, rij - 2), clBlack);
    EXPECT_EQ(c.Pixel(kolom + 3, rij), plaatje.Pixel(kolom + 3, rij));
    k.Samenstellen(c, false);
    EXPECT_EQ(Verschil(c, plaatje), "");

    // The cross at the chosen pixel; away again when the picture is composed after zooming in
    // (then it is at the centre of the new view).
    ASSERT_TRUE(k.Kies(100, 300));
    k.Samenstellen(c, false);
    EXPECT_EQ(c.Pixel(100, 300), clBlack);
    EXPECT_EQ(c.Pixel(105, 300), clBlack);
    EXPECT_EQ(c.Pixel(100, 295), clBlack);
    EXPECT_EQ(c.Pixel(101, 299), clWhite);
    EXPECT_EQ(c.Pixel(99, 304), clWhite);
    EXPECT_EQ(c.Pixel(106, 300), clWhite);
    EXPECT_EQ(c.Pixel(107, 300), plaatje.Pixel(107, 300));
    // Near the frame the marks and the cross never touch it.
    ASSERT_TRUE(k.Kies(1, 1));
    k.Samenstellen(c, true);
    for (int x = 0; x <= 600; ++x)
        EXPECT_EQ(c.Pixel(x, 0), clBlack);
    for (int y = 0; y <= 450; ++y)
        EXPECT_EQ(c.Pixel(0, y), clBlack);
}

// The engine's lanes each with their own c, against the plain loop: values on and near the set,
// cycles of many lengths, values that run off at once, lane counts that do not fill the lanes,
// and values so large that a step leaves the double range.
// The orbit of 0 over the map: its lines in the view's coordinates, coloured by step, cut at the
// inside of the frame however far away its points lie.
TEST(Kaart, BaanVanNulOverDeKaart)
{
    const Vlakzicht begin = KaartBeginBeeld();
    // c = -1: 0, -1, 0, ... along the real axis, between the pixels of 0 and -1: black, the first
    // steps' colour.
    Canvas c(RandBreedte, RandHoogte, clSilver);
    TekenKader(c);
    TekenBaanOverKaart(c, begin, -1, 0);
    int32_t kolomNul = 0, kolomMinEen = 0, rijNul = 0;
    ASSERT_TRUE(KaartPixel(begin, 0, 0, kolomNul, rijNul));
    ASSERT_TRUE(KaartPixel(begin, -1, 0, kolomMinEen, rijNul));
    ASSERT_EQ(rijNul, 225);
    for (int k = kolomMinEen; k <= kolomNul; ++k)
        EXPECT_EQ(c.Pixel(k, 225), clBlack) << k;
    EXPECT_EQ(c.Pixel(kolomNul + 1, 225), clSilver);
    EXPECT_EQ(c.Pixel(kolomNul, 224), clSilver);

    // c = i: 0, i, -1 + i, -i, -1 + i, ...: the cycle goes over its own lines again and again; its
    // first passage, step 3, shows.
    Canvas r(RandBreedte, RandHoogte, clSilver);
    TekenKader(r);
    TekenBaanOverKaart(r, begin, 0, 1);
    int32_t k0 = 0, r0 = 0, k1 = 0, r1 = 0;
    ASSERT_TRUE(KaartPixel(begin, 0, 0.5, k0, r0)); // halfway from 0 to i
    EXPECT_EQ(r.Pixel(k0, r0), clBlack);
    ASSERT_TRUE(KaartPixel(begin, -0.5, 0, k1, r1)); // halfway from -1 + i to -i
    EXPECT_EQ(r.Pixel(k1, r1), clBlack);
    // A few colours, each for a band of steps.
    const std::pair<int, TColor> banden[] = {{1, clBlack},  {4, clBlack},  {5, clWhite},   {16, clWhite},
                                             {17, clGreen}, {64, clGreen}, {65, clPurple}, {256, clPurple}};
    for (auto [stap, kleur] : banden)
        EXPECT_EQ(BaanKleur(stap), kleur) << stap;

    // Runs off (c = 1 + i: 0, 1 + i, 1 + 3i, -7 + 7i, ...) and deep in a zoom: the lines are cut at the
    // inside of the frame, the frame and everything beyond the lines untouched.
    Vlakzicht diep = begin;
    for (int i = 0; i < 20 && diep.InZoomenRond(0.3, 0.02); ++i) {
    }
    for (const auto& [zicht, a, b] :
         {std::tuple{begin, 1.0, 1.0}, {begin, -2.0, 0.0}, {diep, 0.3, 0.02}, {diep, 0.0, 1.0}}) {
        Canvas d(RandBreedte, RandHoogte, clSilver);
        TekenKader(d);
        TekenBaanOverKaart(d, zicht, a, b);
        for (int k = 0; k < RandBreedte; ++k) {
            EXPECT_EQ(d.Pixel(k, 0), clBlack);
            EXPECT_EQ(d.Pixel(k, RandHoogte - 1), clBlack);
        }
        for (int rij = 0; rij < RandHoogte; ++rij) {
            EXPECT_EQ(d.Pixel(0, rij), clBlack);
            EXPECT_EQ(d.Pixel(RandBreedte - 1, rij), clBlack);
        }
    }
    // c = 1 + i from the initial view: the line from 0 towards 1 + i leaves through the top edge.
    Canvas weg(RandBreedte, RandHoogte, clSilver);
    TekenKader(weg);
    TekenBaanOverKaart(weg, begin, 1, 1);
    int zwartBoven = 0;
    for (int k = 1; k < RandBreedte - 1; ++k)
        zwartBoven += weg.Pixel(k, 1) == clBlack;
    EXPECT_GE(zwartBoven, 1);
}

TEST(KaartRekenen, ReeksGelijkAanDePlatteLus)
{
    std::vector<double> as = {
        0,    -1,    -2,     0.25, -0.75, -1.25, -1.754878, 0.2502, -0.1225611668766536, -1.3107026413368328,
        0.36, 1e200, -1e200, 3,    -0.0};
    std::vector<double> bs = {0, 0, 0, 0, 0, 0, 0, 0, 0.7448617666197442, 0, 0.1, 0, 1e200, 0, -0.0};
    std::mt19937_64 rng(15);
    std::uniform_real_distribution<double> ra(-2.2, 0.6), rb(-1.2, 1.2);
    for (int k = 0; k < 3000; ++k) {
        as.push_back(ra(rng));
        bs.push_back(rb(rng));
    }
    for (const int n : {0, 1, 5, 12, 13, static_cast<int>(as.size())}) {
        std::vector<RandUitkomst> uit(n);
        KaartReeks(as.data(), bs.data(), n, 300, 100000, uit.data());
        for (int k = 0; k < n; ++k) {
            RandUitkomst verwacht;
            try {
                verwacht = PuntUitkomst(0, 0, EersteStapGrens, EersteOntsnapGrens, as[k], bs[k]);
            } catch (const EOverflow&) {
                verwacht = RandUitkomst::Overloop;
            }
            ASSERT_EQ(int(uit[k]), int(verwacht)) << "c = " << as[k] << " + " << bs[k] << "i, n = " << n;
        }
    }
}

TEST(KaartRekenen, RijenOpVolgordeEnFoutenGaanDoor)
{
    KaartRooster r;
    r.L = 300;
    r.G = 100000;
    for (int k = 0; k < 40; ++k)
        r.as.push_back(-2 + k * 0.07);
    for (int k = 0; k < 30; ++k)
        r.bs.push_back(1.2 - k * 0.08);
    for (const int draden : {1, 2, 5}) {
        std::vector<int> volgorde;
        KaartRoosterBerekenen(
            r,
            [&](int rij, const RandUitkomst* u) {
                volgorde.push_back(rij);
                for (int k = 0; k < 40; ++k) {
                    const RandUitkomst verwacht =
                        PuntUitkomst(0, 0, EersteStapGrens, EersteOntsnapGrens, r.as[k], r.bs[rij]);
                    ASSERT_EQ(int(u[k]), int(verwacht));
                }
            },
            draden);
        ASSERT_EQ(volgorde.size(), 30u);
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(volgorde[i], i);
        int rijen = 0;
        EXPECT_THROW(KaartRoosterBerekenen(
                         r,
                         [&](int rij, const RandUitkomst*) {
                             rijen = rij + 1;
                             if (rij == 7)
                                 throw EOverflow();
                         },
                         draden),
                     EOverflow);
        EXPECT_EQ(rijen, 8);
    }
    // An overflow in a row ends the picture there, with the rows above it drawn.
    Vlakzicht ver = KaartBeginBeeld();
    ver.centrumX = 1e300;
    Canvas c(RandBreedte, RandHoogte, clSilver);
    EXPECT_THROW(KaartTekenen(c, ver), EOverflow);
    EXPECT_EQ(c.Pixel(1, 1), clSilver);
}

} // namespace
