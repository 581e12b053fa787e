// SPDX-License-Identifier: GPL-3.0-or-later
// The map's rules without a window: what each handler asks of the window, in order, from the first
// showing to the hand-over of the chosen c, the refused zoom and Reset.
#include "kaart.h"
#include "oppervlak_hulp.h"
#include "randbeeld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr TColor Achtergrond = clSilver;

std::string Naam(KaartDeel deel)
{
    static const char* const namen[] = {"PaintBox",       "cLabel",          "GrensveldButton", "BaanButton",
                                        "InzoomenButton", "UitzoomenButton", "ResetButton",     "GedragLabel",
                                        "LegendaLabel",   "AantalLabel",     "VergrotingLabel", "CoordLabel",
                                        "BreedteLabel",   "HoogteLabel"};
    return namen[static_cast<int>(deel)];
}

using Log = std::vector<std::string>;

// The window as the model sees it: texts, enabled states, the focus, its surface, and a log of
// every request in the order it came.
class NepVenster : public KaartVenster {
public:
    Canvas& Tekenvlak() override { return vlak; }
    std::string Tekst(KaartDeel deel) override { return teksten[deel]; }
    void ZetTekst(KaartDeel deel, const std::string& tekst) override
    {
        teksten[deel] = tekst;
        log.push_back(Naam(deel) + "=" + tekst);
    }
    // Kept apart from the log: only the legend is shown and hidden.
    void ZetZichtbaar(KaartDeel deel, bool zichtbaar) override { verborgen[deel] = !zichtbaar; }
    void KiesItem(KaartDeel, int) override {}
    void ZetAangevinkt(KaartDeel, bool) override {}
    // The keyboard's cross: where it is, not logged.
    void ZetKruis(int32_t kolom, int32_t rij) override { kruis = {kolom, rij}; }
    void ZetIngeschakeld(KaartDeel deel, bool aan) override
    {
        uit[deel] = !aan;
        log.push_back((aan ? "aan " : "uit ") + Naam(deel));
    }
    bool HeeftFocus(KaartDeel deel) override { return focus == Naam(deel); }
    void ZetFocus(KaartDeel deel) override
    {
        focus = Naam(deel);
        log.push_back("focus " + Naam(deel));
    }
    void Bericht(const std::string& tekst) override { log.push_back("bericht " + tekst); }
    void ZetPaneel(const ZoomPaneel& p) override
    {
        for (const std::string& regel : PaneelRegels(p))
            log.push_back(regel);
    }

    void HertekenVlak() override
    {
        log.push_back("herteken");
        vlak.Clear(Achtergrond);
        kaart->TekenAchtergrond(vlak);
    }
    void WisVlak() override
    {
        log.push_back("wis");
        vlak.Clear(Achtergrond);
    }
    void ToonVlak() override { log.push_back("toon"); }
    void Rekenen(const std::function<void(const Voortgang&)>& tekenen) override
    {
        log.push_back("rekenen");
        tekenen([this](int klaar, int totaal) {
            rijen = klaar;
            totaalRijen = totaal;
        });
    }
    void TekenInGrensveld(double a, double b) override
    {
        log.push_back("grensveld " + KortsteGetalTekst(a) + " " + KortsteGetalTekst(b));
    }
    void BaanVanNulInZwierlijn(double a, double b) override
    {
        log.push_back("zwierlijn " + KortsteGetalTekst(a) + " " + KortsteGetalTekst(b));
    }
    // Kept apart from the log: the small picture follows the mouse.
    void ToonVoorbeeld(bool tonen, double a, double b) override
    {
        ++voorbeelden;
        voorbeeld = tonen ? "c " + KortsteGetalTekst(a) + " " + KortsteGetalTekst(b) : "geen";
    }
    std::string voorbeeld;
    int voorbeelden = 0;

    Canvas vlak{RandBreedte, RandHoogte, Achtergrond};
    std::map<KaartDeel, std::string> teksten;
    std::map<KaartDeel, bool> uit;
    std::map<KaartDeel, bool> verborgen;
    std::pair<int32_t, int32_t> kruis{RandMidKolom, RandMidRij};
    std::string focus;
    Log log;
    int rijen = 0;
    int totaalRijen = 0;
    Kaart* kaart = nullptr;
};

// What Tonen asks: the surface, the panel of `paneel`, the labels when a c is chosen (the c and what
// its orbit of 0 does), the buttons.
Log Tonen(const std::vector<std::string>& paneel, const std::string& keuze, bool uitzoomen,
          const std::string& gedrag = "De baan van 0 komt tot rust in een punt.")
{
    Log l = {"toon",
             "AantalLabel=" + paneel[0],
             "VergrotingLabel=" + paneel[1],
             "CoordLabel=" + paneel[2],
             "BreedteLabel=" + paneel[3],
             "HoogteLabel=" + paneel[4]};
    const bool gekozen = !keuze.empty();
    if (gekozen) {
        l.push_back("cLabel=" + keuze);
        l.push_back("GedragLabel=" + gedrag);
    }
    const char* aanUit = gekozen ? "aan " : "uit ";
    l.insert(l.end(), {std::string(aanUit) + "GrensveldButton", std::string(aanUit) + "BaanButton",
                       std::string(aanUit) + "InzoomenButton",
                       std::string(gekozen && uitzoomen ? "aan " : "uit ") + "UitzoomenButton"});
    return l;
}

Log Samen(std::initializer_list<Log> delen)
{
    Log l;
    for (const Log& d : delen)
        l.insert(l.end(), d.begin(), d.end());
    return l;
}

const std::vector<std::string> beginPaneel = {"0", "1", "(-0.5, 0)", "3.2", "2.4"};

class KaartModel : public ::testing::Test {
protected:
    void SetUp() override { venster.kaart = &kaart; }
    NepVenster venster;
    Kaart kaart{venster};
};

// The first showing computes the map over the decorations, shows it with nothing chosen and gives
// the map the focus; a later showing only moves the focus. A press before the map is computed,
// and one on the frame, choose nothing.
TEST_F(KaartModel, ShowingComputesOnceAndAPressChoosesWithinThePixel)
{
    kaart.BijDruk(300, 225);
    EXPECT_TRUE(venster.log.empty());
    kaart.BijTonen();
    EXPECT_EQ(venster.log, Samen({{"herteken", "rekenen"}, Tonen(beginPaneel, "", false), {"focus PaintBox"}}));
    EXPECT_EQ(venster.rijen, 449);
    EXPECT_EQ(venster.totaalRijen, 449);

    venster.log.clear();
    kaart.BijDruk(0, 100);
    kaart.BijDruk(300, 450);
    EXPECT_TRUE(venster.log.empty());
    // Pixel (394, 150) has the point 0.00133333... + 0.4i; 0.001 lies in it.
    kaart.BijDruk(394, 150);
    EXPECT_EQ(venster.log, Tonen(beginPaneel, "c = 0.001 + 0.4i", false));
    EXPECT_EQ(kaart.Toestand().A(), 0.001);
    EXPECT_EQ(kaart.Toestand().B(), 0.4);

    venster.log.clear();
    kaart.BijTonen();
    EXPECT_EQ(venster.log, Log{"focus GrensveldButton"});
}

// The buttons hand the chosen c over as the number chosen; with nothing chosen they do nothing.
TEST_F(KaartModel, TheButtonsHandTheChosenCOver)
{
    kaart.BijGrensveld();
    kaart.BijBaan();
    kaart.BijInzoomen();
    kaart.BijUitzoomen();
    EXPECT_TRUE(venster.log.empty());
    kaart.BijTonen();
    kaart.BijDruk(150, 75);
    venster.log.clear();
    kaart.BijGrensveld();
    kaart.BijBaan();
    EXPECT_EQ(venster.log, (Log{"grensveld -1.3 0.8", "zwierlijn -1.3 0.8"}));
}

// In around the chosen c (a cleared surface with its frame), out again, the focus moved on from
// "Uitzoomen" once it is disabled, Reset at the initial view only shows; the zoom refused at the
// precision of the numbers with a message and nothing else.
TEST_F(KaartModel, ZoomInOutResetAndTheRefusal)
{
    kaart.BijTonen();
    kaart.BijDruk(394, 150);
    venster.log.clear();
    kaart.BijInzoomen();
    const std::vector<std::string> paneel1 = {"1", "4", "(0.001, 0.4)", "0.8", "0.6"};
    EXPECT_EQ(venster.log, Samen({{"wis", "rekenen"}, Tonen(paneel1, "c = 0.001 + 0.4i", true)}));
    EXPECT_EQ(venster.vlak.Pixel(0, 0), clBlack) << "the frame";

    venster.focus = "UitzoomenButton";
    venster.log.clear();
    kaart.BijUitzoomen();
    EXPECT_EQ(
        venster.log,
        Samen({{"herteken", "rekenen"}, Tonen(beginPaneel, "c = 0.001 + 0.4i", false), {"focus InzoomenButton"}}));

    venster.log.clear();
    kaart.BijReset();
    EXPECT_EQ(venster.log, Tonen(beginPaneel, "c = 0.001 + 0.4i", false));

    int zooms = 0;
    for (; zooms < 100; ++zooms) {
        venster.log.clear();
        kaart.BijInzoomen();
        if (venster.log.front() != "wis")
            break;
    }
    EXPECT_GT(zooms, 20);
    EXPECT_EQ(venster.log, Log{"bericht " + BerichtZoomGeweigerd});
    EXPECT_EQ(kaart.Toestand().Beeld().aantalZoom, zooms);

    venster.log.clear();
    kaart.BijReset();
    EXPECT_EQ(venster.log.front(), "herteken");
    EXPECT_EQ(kaart.Toestand().Beeld(), KaartBeginBeeld());
}

// The arrow keys move the choice pixel by pixel, kept inside the frame; the first one chooses the
// centre. The check box takes the marks off the surface and puts them back.
TEST_F(KaartModel, ArrowKeysAndTheMarks)
{
    kaart.BijPijl(1, 0);
    EXPECT_TRUE(venster.log.empty());
    // With nothing chosen the keyboard's cross is in the centre; then it is on the chosen c.
    venster.kruis = {1, 1};
    kaart.BijTonen();
    EXPECT_EQ(venster.kruis, std::pair(300, 225));
    const auto keuze = [this] {
        int32_t kolom = 0, rij = 0;
        EXPECT_TRUE(kaart.Toestand().KeuzePixel(kolom, rij));
        EXPECT_EQ(venster.kruis, std::pair(kolom, rij));
        return std::pair(int(kolom), int(rij));
    };
    kaart.BijPijl(1, 0);
    EXPECT_EQ(keuze(), std::pair(300, 225));
    kaart.BijPijl(-10, 10);
    EXPECT_EQ(keuze(), std::pair(290, 235));
    for (int i = 0; i < 40; ++i)
        kaart.BijPijl(10, -10);
    EXPECT_EQ(keuze(), std::pair(599, 1));
    kaart.BijDruk(394, 150);
    EXPECT_EQ(keuze(), std::pair(394, 150));

    // The mark of -0.75 + 0i (pixel 253, 225): white inside a black border.
    EXPECT_EQ(venster.vlak.Pixel(253, 225), clWhite);
    EXPECT_EQ(venster.vlak.Pixel(251, 225), clBlack);
    kaart.BijAanbevolen(false);
    EXPECT_NE(venster.vlak.Pixel(253, 225), clWhite);
    kaart.BijAanbevolen(true);
    EXPECT_EQ(venster.vlak.Pixel(253, 225), clWhite);

    // The orbit of 0 comes with the legend of its colours.
    kaart.BijBaanVanNul(true);
    EXPECT_FALSE(venster.verborgen.at(KaartDeel::LegendaLabel));
    kaart.BijBaanVanNul(false);
    EXPECT_TRUE(venster.verborgen.at(KaartDeel::LegendaLabel));
}

} // namespace

// The small boundary picture follows the c of the pixel under the mouse (the grid's c, the one its
// colour was computed for), once per pixel; with the mouse gone it shows the chosen c, or nothing.
TEST_F(KaartModel, TheSmallPictureFollowsTheMouse)
{
    kaart.BijMuisBeweging(300, 225); // no map yet
    EXPECT_EQ(venster.voorbeeld, "geen");
    kaart.BijTonen();
    const Vlakzicht begin = KaartBeginBeeld();
    kaart.BijMuisBeweging(400, 100);
    EXPECT_EQ(venster.voorbeeld,
              "c " + KortsteGetalTekst(begin.RoosterX(400)) + " " + KortsteGetalTekst(begin.RoosterY(100)));
    const int tot = venster.voorbeelden;
    kaart.BijMuisBeweging(400, 100);
    EXPECT_EQ(venster.voorbeelden, tot);
    kaart.BijMuisWeg();
    EXPECT_EQ(venster.voorbeeld, "geen");
    kaart.BijDruk(150, 225);
    const std::string gekozen =
        "c " + KortsteGetalTekst(kaart.Toestand().A()) + " " + KortsteGetalTekst(kaart.Toestand().B());
    EXPECT_EQ(venster.voorbeeld, gekozen); // the mouse is away: the chosen c
    kaart.BijMuisBeweging(0, 100);         // on the frame: as away
    EXPECT_EQ(venster.voorbeeld, gekozen);
    kaart.BijMuisBeweging(1, 1);
    EXPECT_EQ(venster.voorbeeld,
              "c " + KortsteGetalTekst(begin.RoosterX(1)) + " " + KortsteGetalTekst(begin.RoosterY(1)));
    kaart.BijMuisWeg();
    kaart.BijPijl(1, 0);
    EXPECT_EQ(venster.voorbeeld,
              "c " + KortsteGetalTekst(kaart.Toestand().A()) + " " + KortsteGetalTekst(kaart.Toestand().B()));
}
