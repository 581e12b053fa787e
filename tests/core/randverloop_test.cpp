// SPDX-License-Identifier: GPL-3.0-or-later
// The sequences of the boundary pictures and of the map: "Teken" and the presses on a surface that
// logs what is asked of it, which pictures it draws and when it leaves the first one out, and what
// it leaves on the surface against the plain loops.
#include "kaart.h"
#include "oppervlak_hulp.h"
#include "randeenvoudig.h"
#include "randverloop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A plain surface that starts with the decorations of the initial view, as the shown window does.
class LogVlak : public VlakTekenvlak {
public:
    LogVlak() { TekenVersiering(vlak, RandBeeld()); }
    Canvas& Tekenvlak() override { return vlak; }
    void HertekenVlak() override
    {
        log.push_back("herteken");
        vlak.Clear(clSilver);
        TekenVersiering(vlak, RandBeeld());
    }
    void WisVlak() override
    {
        log.push_back("wis");
        vlak.Clear(clSilver);
    }
    void Rekenen(const std::function<void(const Voortgang&)>& tekenen) override
    {
        log.push_back("rekenen");
        tekenen({});
    }

    Canvas vlak{RandBreedte, RandHoogte, clSilver};
    Log log;
};

// What the surface shows after Teken and the presses, drawn with the plain loops: the first
// picture over the decorations, or the last view's picture with the frame.
void Verwacht(Canvas& c, double a, double b, const std::vector<ZoomDruk>& drukken)
{
    RandBeeld v;
    if (drukken.empty()) {
        TekenVersiering(c, v);
        EenvoudigEersteBeeld(c, v, a, b);
        return;
    }
    for (const ZoomDruk& d : drukken)
        ASSERT_TRUE(v.InZoomen(d.kolom, d.rij));
    TekenKader(c);
    EenvoudigZoomBeeld(c, v, a, b);
}

const Log metEerste = {"rekenen", "ingezoomd", "wis", "rekenen"};
const Log zonderEerste = {"ingezoomd", "wis", "rekenen"};

} // namespace

TEST(RandVerloop, TheFirstPictureIsLeftOutOnlyWhereThePressesCoverItAndItCannotFail)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Geval {
        double a, b;
        std::vector<ZoomDruk> drukken;
        RandEersteBeeld eerste;
        Log log;
    };
    const Geval gevallen[] = {
        // Without presses the first picture is what the surface shows.
        {-0.75, 0.1, {}, RandEersteBeeld::AlleenAlsNodig, {"rekenen"}},
        {-0.75, 0.1, {{450, 100}}, RandEersteBeeld::Altijd, metEerste},
        {-0.75, 0.1, {{450, 100}, {300, 225}}, RandEersteBeeld::AlleenAlsNodig, zonderEerste},
        // The ends of the square are inside it.
        {2, -2, {{100, 400}}, RandEersteBeeld::AlleenAlsNodig, zonderEerste},
        {-2, 0, {{300, 225}}, RandEersteBeeld::AlleenAlsNodig, zonderEerste},
        // Outside it an overflow is possible, so the first picture is drawn for its errors.
        {2.5, 0, {{300, 225}}, RandEersteBeeld::AlleenAlsNodig, metEerste},
        {0, -2.0000000000000004, {{300, 225}}, RandEersteBeeld::AlleenAlsNodig, metEerste},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.a) + " " + std::to_string(g.b) + " " + std::to_string(g.drukken.size()));
        LogVlak vlak;
        RandBeeld beeld;
        EXPECT_EQ(
            RandVerloop(vlak, beeld, g.a, g.b, true, g.drukken, g.eerste, [&] { vlak.log.push_back("ingezoomd"); }),
            RandAfloop::Getekend);
        EXPECT_EQ(vlak.log, g.log);
        EXPECT_TRUE(beeld.zoomToegestaan);
        EXPECT_TRUE(beeld.beeldVolledig);
        EXPECT_EQ(beeld.zoomPad, g.drukken);
        Canvas plat(RandBreedte, RandHoogte, clSilver);
        Verwacht(plat, g.a, g.b, g.drukken);
        EXPECT_EQ(Verschil(vlak.vlak, plat), "");
    }
    EXPECT_TRUE(RandEersteBeeldKanFoutGeven(nan, 0));
    EXPECT_TRUE(RandEersteBeeldKanFoutGeven(0, nan));
    EXPECT_FALSE(RandEersteBeeldKanFoutGeven(-0.0, 2));
}

// The reasoning behind RandEersteBeeldKanFoutGeven, along the edge of the square, where the orbits
// run off fastest (and come closest to the bounds it gives: the last points of the loop up to
// about 1e41 away).
TEST(RandVerloop, TheFirstPictureNeverOverflowsOnTheEdgeOfTheSquare)
{
    for (int i = -4; i <= 4; ++i)
        for (int j = -4; j <= 4; ++j) {
            if (std::abs(i) != 4 && std::abs(j) != 4)
                continue;
            const double a = i / 2.0;
            const double b = j / 2.0;
            Canvas c(RandBreedte, RandHoogte, clSilver);
            EXPECT_NO_THROW(EersteBeeldTekenen(c, RandBeeld(), a, b)) << a << " " << b;
        }
}

TEST(RandVerloop, APressWithoutAPictureIsIgnoredAndARefusedOneDrawsNothing)
{
    LogVlak vlak;
    RandBeeld beeld;
    int ingezoomd = 0;
    const auto tel = [&] { ++ingezoomd; };
    EXPECT_EQ(RandVerloop(vlak, beeld, 0.25, 0, false, {{300, 225}}, RandEersteBeeld::Altijd, tel),
              RandAfloop::Genegeerd);
    EXPECT_EQ(vlak.log, Log{});
    EXPECT_EQ(beeld.aantalZoom, 0);

    // Forty presses at one pixel go beyond the precision: the presses before the refused one have
    // zoomed the view, and nothing is drawn after the first picture.
    const std::vector<ZoomDruk> diep(40, ZoomDruk{420, 110});
    EXPECT_EQ(RandVerloop(vlak, beeld, 0.25, 0, true, diep, RandEersteBeeld::AlleenAlsNodig, tel),
              RandAfloop::Geweigerd);
    EXPECT_EQ(vlak.log, Log{});
    EXPECT_EQ(ingezoomd, 0);
    EXPECT_GT(beeld.aantalZoom, 10);
    EXPECT_LT(beeld.aantalZoom, 40);
    EXPECT_EQ(beeld.zoomPad.size(), static_cast<size_t>(beeld.aantalZoom));
}

TEST(RandVerloop, AnOverflowInTheFirstPictureEndsTheSequenceBeforeThePresses)
{
    LogVlak vlak;
    RandBeeld beeld;
    EXPECT_THROW(RandVerloop(vlak, beeld, 1e200, 0, true, {{300, 225}}, RandEersteBeeld::AlleenAlsNodig), EOverflow);
    EXPECT_EQ(vlak.log, Log{"rekenen"});
    EXPECT_FALSE(beeld.zoomToegestaan);
    EXPECT_FALSE(beeld.beeldVolledig);
    EXPECT_EQ(beeld.aantalZoom, 0);
}

TEST(KaartVerloop, ThePressesChooseAndZoomThenTheViewIsDrawnAsTheWindowDrawsIt)
{
    struct Geval {
        std::vector<ZoomDruk> drukken;
        RandAfloop afloop;
        Log log;
        int zooms;
    };
    const std::vector<ZoomDruk> diep(60, ZoomDruk{277, 85});
    const Geval gevallen[] = {
        // The initial view over the decorations; a zoomed one on a cleared surface with its frame.
        {{}, RandAfloop::Getekend, {"herteken", "rekenen"}, 0},
        {{{441, 225}, {300, 225}}, RandAfloop::Getekend, {"wis", "rekenen"}, 2},
        // A press outside the picture chooses nothing, so there is nothing to zoom around.
        {{{0, 225}}, RandAfloop::Genegeerd, {}, 0},
        // Beyond the precision: the presses before the refused one have zoomed, nothing is drawn.
        {diep, RandAfloop::Geweigerd, {}, -1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.drukken.size()) + " presses");
        LogVlak vlak;
        KaartToestand kaart;
        EXPECT_EQ(KaartVerloop(vlak, kaart, g.drukken), g.afloop);
        EXPECT_EQ(vlak.log, g.log);
        if (g.zooms >= 0)
            EXPECT_EQ(kaart.Beeld().aantalZoom, g.zooms);
        else
            EXPECT_GT(kaart.Beeld().aantalZoom, 20);
        if (g.afloop != RandAfloop::Getekend)
            continue;
        EXPECT_TRUE(kaart.Berekend());
        Canvas plat(RandBreedte, RandHoogte, clSilver);
        if (g.drukken.empty())
            TekenVersiering(plat, RandBeeld());
        else
            TekenKader(plat);
        EenvoudigKaart(plat, kaart.Beeld());
        EXPECT_EQ(Verschil(vlak.vlak, plat), "");
    }
}
