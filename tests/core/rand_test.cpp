// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary window's rules without a window: the preset table, reading a and b with their range
// rule, the three states (ready, drawn, zoomed) and what each handler asks of the window, in order.
#include "oppervlak_hulp.h"
#include "rand.h"
#include "randeenvoudig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr TColor Achtergrond = clSilver;

std::string Naam(RandDeel deel)
{
    static const char* const namen[] = {"aEdit",       "bEdit",     "abKeuzeComboBox", "ResetABButton", "TekenButton",
                                        "ResetButton", "ZoomLabel", "Panel1",          "BaanCheckBox"};
    return namen[static_cast<int>(deel)];
}

using Log = std::vector<std::string>;

// The window as the model sees it: texts, enabled and visible states, its surface, and a log of
// every request in the order it came.
class NepVenster : public RandVenster {
public:
    Canvas& Tekenvlak() override { return vlak; }
    std::string Tekst(RandDeel deel) override { return teksten[deel]; }
    void ZetTekst(RandDeel deel, const std::string& tekst) override
    {
        teksten[deel] = tekst;
        log.push_back(Naam(deel) + "=" + tekst);
    }
    void ZetIngeschakeld(RandDeel deel, bool aan) override
    {
        uit[deel] = !aan;
        log.push_back((aan ? "aan " : "uit ") + Naam(deel));
    }
    void ZetZichtbaar(RandDeel deel, bool zichtbaar) override
    {
        verborgen[deel] = !zichtbaar;
        log.push_back((zichtbaar ? "toon " : "verberg ") + Naam(deel));
    }
    bool HeeftFocus(RandDeel) override { return false; }
    void ZetFocus(RandDeel deel) override { log.push_back("focus " + Naam(deel)); }
    void KiesItem(RandDeel, int index) override { log.push_back("item " + std::to_string(index)); }
    void ZetAangevinkt(RandDeel deel, bool aan) override { log.push_back((aan ? "vink " : "ontvink ") + Naam(deel)); }
    void Bericht(const std::string& tekst) override { log.push_back("bericht " + tekst); }
    void ZetPaneel(const ZoomPaneel& p) override
    {
        for (const std::string& regel : PaneelRegels(p))
            log.push_back(regel);
    }

    void ToonVlak() override {}
    // The keyboard's cross: where it is, not logged.
    void ZetKruis(int32_t kolom, int32_t rij) override { kruis = {kolom, rij}; }
    void NaarOpeningsPositie() override { log.push_back("positie"); }
    void BaanTonen(double a, double b, double x, double y) override
    {
        log.push_back("baan");
        baan = {a, b, x, y};
    }
    void HertekenVlak() override
    {
        log.push_back("herteken");
        vlak.Clear(Achtergrond);
        rand->TekenAchtergrond(vlak);
    }
    void WisVlak() override
    {
        log.push_back("wis");
        vlak.Clear(Achtergrond);
    }
    void Rekenen(const std::function<void(const Voortgang&)>& tekenen) override
    {
        log.push_back("rekenen");
        rijen = 0;
        tekenen([this](int klaar, int totaal) {
            rijen = klaar;
            totaalRijen = totaal;
        });
    }

    Canvas vlak{RandBreedte, RandHoogte, Achtergrond};
    std::map<RandDeel, std::string> teksten;
    std::map<RandDeel, bool> uit;
    std::map<RandDeel, bool> verborgen;
    Log log;
    int rijen = 0;
    int totaalRijen = 0;
    std::pair<int32_t, int32_t> kruis{RandMidKolom, RandMidRij};
    Rand* rand = nullptr;
    std::array<double, 4> baan{}; // a, b, x, y of the last orbit shown
};

const Log invoerUit = {"uit aEdit", "uit bEdit", "uit abKeuzeComboBox", "uit ResetABButton", "uit TekenButton"};
const Log invoerAan = {"aan aEdit", "aan bEdit", "aan abKeuzeComboBox", "aan ResetABButton", "aan TekenButton"};

Log Samen(std::initializer_list<Log> delen)
{
    Log uit;
    for (const Log& d : delen)
        uit.insert(uit.end(), d.begin(), d.end());
    return uit;
}

// The window just created and shown, with "0" in both fields.
class RandTest : public ::testing::Test {
protected:
    RandTest()
    {
        ZetDecimaalTeken('.');
        venster.rand = &rand;
        venster.teksten[RandDeel::aEdit] = "0";
        venster.teksten[RandDeel::bEdit] = "0";
        rand.BijTonen();
        venster.log.clear();
    }
    ~RandTest() override { ZetDecimaalTeken('.'); }

    void Typ(RandDeel veld, const std::string& tekst)
    {
        venster.teksten[veld] = tekst;
        if (veld == RandDeel::aEdit)
            rand.BijEnterA();
        else
            rand.BijEnterB();
    }

    // c typed into the fields, then "Teken".
    void Teken(const std::string& a, const std::string& b)
    {
        venster.teksten[RandDeel::aEdit] = a;
        venster.teksten[RandDeel::bEdit] = b;
        rand.BijTeken();
    }

    Log NeemLog()
    {
        Log l = venster.log;
        venster.log.clear();
        return l;
    }

    NepVenster venster;
    Rand rand{venster};
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The preset table

TEST(RandKeuzes, EachValueIsTheDoubleNearestToTheNumberInItsText)
{
    ASSERT_EQ(std::string(RandKeuzes[0].tekst), "Kies");
    for (int i = 1; i < AantalRandKeuzes; ++i) {
        const std::string tekst = RandKeuzes[i].tekst;
        const size_t a = tekst.find('a');
        const size_t b = tekst.find('b');
        ASSERT_NE(a, std::string::npos) << tekst;
        ASSERT_NE(b, std::string::npos) << tekst;
        const char* na = tekst.c_str() + tekst.find('=', a) + 1;
        const char* nb = tekst.c_str() + tekst.find('=', b) + 1;
        // strtod reads the decimal text to the nearest double, whatever follows the number.
        EXPECT_EQ(std::strtod(na, nullptr), RandKeuzes[i].x) << tekst;
        EXPECT_EQ(std::strtod(nb, nullptr), RandKeuzes[i].y) << tekst;
        EXPECT_GE(RandKeuzes[i].x, -RandGrens) << tekst;
        EXPECT_LE(RandKeuzes[i].x, RandGrens) << tekst;
        EXPECT_GE(RandKeuzes[i].y, -RandGrens) << tekst;
        EXPECT_LE(RandKeuzes[i].y, RandGrens) << tekst;
    }
}

TEST_F(RandTest, PickingAPresetFillsTheFieldsAndDoesNothingElse)
{
    struct Geval {
        int index;
        char scheiding;
        double a, b;
        std::string aTekst, bTekst;
    };
    const Geval gevallen[] = {
        {8, '.', -0.122561, 0.744862, "-0.122561", "0.744862"},
        {1, '.', -1.754878, 0, "-1.754878", "0"},
        {14, ',', 0.15, 0.6, "0,15", "0,6"},
        {10, ',', -1.25, 0.01, "-1,25", "0,01"},
    };
    for (const Geval& g : gevallen) {
        ZetDecimaalTeken(g.scheiding);
        rand.BijKeuze(g.index);
        EXPECT_EQ(rand.A(), g.a) << g.index;
        EXPECT_EQ(rand.B(), g.b) << g.index;
        EXPECT_EQ(NeemLog(), (Log{"aEdit=" + g.aTekst, "bEdit=" + g.bTekst})) << g.index;
    }
    EXPECT_FALSE(rand.Beeld().zoomToegestaan);
}

TEST_F(RandTest, KiesAndNoSelectionPutTheValuesHeldBackIntoTheFields)
{
    Typ(RandDeel::aEdit, "0.25");
    Typ(RandDeel::bEdit, "-0.5");
    venster.teksten[RandDeel::aEdit] = "getypt";
    NeemLog();
    for (int index : {0, -1, AantalRandKeuzes}) {
        rand.BijKeuze(index);
        EXPECT_EQ(rand.A(), 0.25);
        EXPECT_EQ(rand.B(), -0.5);
        EXPECT_EQ(NeemLog(), (Log{"aEdit=0.25", "bEdit=-0.5"})) << index;
    }
}

// ---------------------------------------------------------------------------------------------
// Enter in a and b

TEST_F(RandTest, EnterReadsTheValueWithItsRangeRule)
{
    struct Geval {
        bool isA;
        double vorige; // the value held before
        std::string tekst;
        double daarna; // the value held after
        Log log;
    };
    const std::string A = "bericht " + BerichtKiesA;
    const std::string B = "bericht " + BerichtKiesB;
    const Geval gevallen[] = {
        {true, 0, "0.5", 0.5, {"focus bEdit", "item 0"}},
        {true, 0, "-2", -2, {"focus bEdit", "item 0"}},
        {true, 0, "2", 2, {"focus bEdit", "item 0"}},
        {true, 0, "-2.0001", -2.0001, {"focus bEdit", A, "focus aEdit", "item 0"}},
        {true, 0, "3", 3, {"focus bEdit", A, "focus aEdit", "item 0"}},
        {true, 0.5, "x", 0.5, {"focus bEdit", A, "focus aEdit", "item 0"}},
        {true, 0.5, "", 0.5, {"focus bEdit", A, "focus aEdit", "item 0"}},
        // A failed reading is followed by the range test on the value kept: two messages.
        {true, 3, "x", 3, {"focus bEdit", A, "focus aEdit", A, "focus aEdit", "item 0"}},
        {false, 0, "0.25", 0.25, {"focus TekenButton", "item 0"}},
        {false, 0, "2", 2, {"focus TekenButton", "item 0"}},
        {false, 0, "2.0001", 2.0001, {"focus TekenButton", B, "bEdit=", "focus bEdit", "item 0"}},
        {false, 0, "-3", -3, {"focus TekenButton", B, "bEdit=", "focus bEdit", "item 0"}},
        {false, 0.1, "1,5", 0.1, {"focus TekenButton", B, "focus bEdit", "item 0"}},
        {false, -3, "x", -3, {"focus TekenButton", B, "focus bEdit", B, "bEdit=", "focus bEdit", "item 0"}},
    };
    for (const Geval& g : gevallen) {
        const RandDeel veld = g.isA ? RandDeel::aEdit : RandDeel::bEdit;
        // The previous value comes from an earlier Enter.
        Typ(veld, GetalTekst(g.vorige));
        NeemLog();
        Typ(veld, g.tekst);
        const std::string wat = (g.isA ? "a: " : "b: ") + g.tekst;
        EXPECT_EQ(g.isA ? rand.A() : rand.B(), g.daarna) << wat;
        EXPECT_EQ(NeemLog(), g.log) << wat;
        // Only a b outside the range empties its field.
        const bool geleegd = !g.isA && (g.daarna < -2 || g.daarna > 2);
        EXPECT_EQ(venster.teksten[veld], geleegd ? "" : g.tekst) << wat;
    }
}

TEST_F(RandTest, ANumberBeyondTheDoublesEndsTheEnterAfterTheFocusMoved)
{
    Typ(RandDeel::aEdit, "0.5");
    Typ(RandDeel::bEdit, "0.25");
    NeemLog();
    venster.teksten[RandDeel::aEdit] = "1E400";
    EXPECT_THROW(rand.BijEnterA(), EOverflow);
    EXPECT_EQ(NeemLog(), Log{"focus bEdit"});
    EXPECT_EQ(rand.A(), 0.5);
    venster.teksten[RandDeel::bEdit] = "-1E400";
    EXPECT_THROW(rand.BijEnterB(), EOverflow);
    EXPECT_EQ(NeemLog(), Log{"focus TekenButton"});
    EXPECT_EQ(rand.B(), 0.25);
}

// ---------------------------------------------------------------------------------------------
// Teken, zoom, Reset

TEST_F(RandTest, TekenDrawsTheFirstPictureAndAllowsZooming)
{
    Teken("-0.75", "0.1");
    EXPECT_EQ(NeemLog(), (Log{"rekenen", "toon ZoomLabel", "focus ResetButton"}));
    EXPECT_EQ(rand.A(), -0.75);
    EXPECT_EQ(rand.B(), 0.1);
    EXPECT_TRUE(rand.Beeld().zoomToegestaan);
    EXPECT_EQ(venster.rijen, venster.totaalRijen);
    EXPECT_GT(venster.rijen, 0);

    Canvas plat(RandBreedte, RandHoogte, Achtergrond);
    TekenVersiering(plat, RandBeeld());
    EenvoudigEersteBeeld(plat, RandBeeld(), -0.75, 0.1);
    EXPECT_EQ(Verschil(venster.vlak, plat), "");

    // The inputs stay enabled: Teken again, with no range test.
    Teken("3", "0");
    EXPECT_EQ(NeemLog(), (Log{"rekenen", "toon ZoomLabel", "focus ResetButton"}));
    EXPECT_EQ(rand.A(), 3);
}

TEST_F(RandTest, TekenWithATextThatIsNoNumberDrawsNothing)
{
    struct Geval {
        std::string a, b;
        double aDaarna, bDaarna;
    };
    const Geval gevallen[] = {
        {"x", "0.5", 0, 0},   // nothing changes
        {"0.5", "", 0.5, 0},  // a already holds its new value
        {"1,5", "0", 0.5, 0}, // with "." as the separator
    };
    for (const Geval& g : gevallen) {
        EXPECT_THROW(Teken(g.a, g.b), EConvertError) << g.a << " " << g.b;
        EXPECT_EQ(rand.A(), g.aDaarna);
        EXPECT_EQ(rand.B(), g.bDaarna);
        EXPECT_EQ(NeemLog(), Log{});
        EXPECT_FALSE(rand.Beeld().zoomToegestaan);
    }
}

TEST_F(RandTest, AnOverflowInThePictureEndsTeken)
{
    EXPECT_THROW(Teken("1E200", "0"), EOverflow);
    EXPECT_EQ(NeemLog(), Log{"rekenen"});
    EXPECT_FALSE(rand.Beeld().zoomToegestaan);
    // A press on the picture is still ignored.
    rand.BijDruk(300, 225);
    EXPECT_EQ(NeemLog(), Log{});
}

TEST_F(RandTest, APressBeforeTekenDoesNothing)
{
    rand.BijDruk(450, 100);
    EXPECT_EQ(NeemLog(), Log{});
    EXPECT_EQ(rand.Beeld().aantalZoom, 0);
    EXPECT_TRUE(rand.InvoerAan());
}

// With "Klik toont de baan van het punt" on, a press hands the orbit that coloured the pixel to the
// orbit window: the picture's c (not a value typed since) and the very start point the picture
// computed for that pixel, so the plain loop on them gives the pixel's colour. Nothing else changes.
TEST_F(RandTest, WithTheOrbitBoxOnAPressShowsThePixelsOrbitInsteadOfZooming)
{
    rand.BijBaanKeuze(true);
    rand.BijDruk(450, 100); // no picture yet: no colour to explain
    EXPECT_EQ(NeemLog(), Log{});

    Teken("-0.75", "0.1");
    Typ(RandDeel::aEdit, "0.25"); // a new a, not drawn
    NeemLog();
    const std::vector<uint32_t> voor(venster.vlak.Data(), venster.vlak.Data() + RandBreedte * RandHoogte);
    auto ongewijzigd = [&](const std::vector<uint32_t>& pixels) {
        return std::equal(pixels.begin(), pixels.end(), venster.vlak.Data());
    };
    struct Geval {
        int kolom, rij;
        int32_t L;
        double G;
    };
    auto bekijk = [&](const Geval& g) {
        SCOPED_TRACE(testing::Message() << g.kolom << "," << g.rij);
        rand.BijDruk(g.kolom, g.rij);
        ASSERT_EQ(NeemLog(), Log{"baan"});
        const auto [a, b, x, y] = venster.baan;
        EXPECT_EQ(a, -0.75);
        EXPECT_EQ(b, 0.1);
        EXPECT_EQ(KleurVan(PuntUitkomst(x, y, g.L, g.G, a, b)), venster.vlak.Pixel(g.kolom, g.rij));
        EXPECT_TRUE(ongewijzigd(voor));
    };
    // The first picture: upper half computed, lower half its mirror image through the centre.
    for (const Geval& g : {Geval{450, 100, EersteStapGrens, EersteOntsnapGrens}, Geval{150, 350, 300, 1e5},
                           Geval{300, 225, 300, 1e5}, Geval{1, 1, 300, 1e5}})
        bekijk(g);
    const auto linksBoven = venster.baan;
    bekijk({599, 449, 300, 1e5}); // the mirror image of (1, 1) through the centre
    EXPECT_EQ(venster.baan[2], -linksBoven[2]);
    EXPECT_EQ(venster.baan[3], -linksBoven[3]);
    EXPECT_EQ(rand.Beeld().aantalZoom, 0);
    for (auto [kolom, rij] : {std::pair{0, 100}, {600, 100}, {300, 0}, {300, 450}}) {
        rand.BijDruk(kolom, rij); // the frame
        EXPECT_EQ(NeemLog(), Log{});
    }

    // Off: a press zooms; on again: the zoomed picture's grid point.
    rand.BijBaanKeuze(false);
    rand.BijDruk(200, 150);
    EXPECT_EQ(rand.Beeld().aantalZoom, 1);
    NeemLog();
    rand.BijBaanKeuze(true);
    const std::vector<uint32_t> gezoomd(venster.vlak.Data(), venster.vlak.Data() + RandBreedte * RandHoogte);
    for (const Geval& g : {Geval{10, 440, ZoomStapGrens, ZoomOntsnapGrens}, Geval{599, 1, 200, 1e4}}) {
        SCOPED_TRACE(testing::Message() << g.kolom << "," << g.rij);
        rand.BijDruk(g.kolom, g.rij);
        ASSERT_EQ(NeemLog(), Log{"baan"});
        const auto [a, b, x, y] = venster.baan;
        EXPECT_EQ(KleurVan(PuntUitkomst(x, y, g.L, g.G, a, b)), venster.vlak.Pixel(g.kolom, g.rij));
        EXPECT_TRUE(ongewijzigd(gezoomd));
    }
    EXPECT_EQ(rand.Beeld().aantalZoom, 1);
    // Reset takes the picture away: nothing to explain until the next one.
    rand.BijReset();
    NeemLog();
    rand.BijDruk(200, 150);
    EXPECT_EQ(NeemLog(), Log{});
}

TEST_F(RandTest, PressesZoomInAndFillThePanel)
{
    Teken("-0.75", "0.1");
    NeemLog();
    struct Druk {
        int kolom, rij;
        Log panel;
    };
    const Druk drukken[] = {
        {450,
         100,
         {"AantalLabel=1", "VergrotingLabel=4", "CoordLabel=(1, 0.833333333333333)", "BreedteLabel=1",
          "HoogteLabel=0.75"}},
        {300,
         225,
         {"AantalLabel=2", "VergrotingLabel=16", "CoordLabel=(1, 0.833333333333333)", "BreedteLabel=0.25",
          "HoogteLabel=0.1875"}},
    };
    for (const Druk& d : drukken) {
        venster.kruis = {d.kolom, d.rij};
        rand.BijDruk(d.kolom, d.rij);
        EXPECT_EQ(NeemLog(), Samen({invoerUit, {"wis"}, d.panel, {"toon Panel1", "rekenen", "focus ResetButton"}}));
        // The keyboard's cross goes with the pressed point, now the centre of the view.
        EXPECT_EQ(venster.kruis, std::pair(RandMidKolom, RandMidRij));
        EXPECT_FALSE(rand.InvoerAan());
        EXPECT_TRUE(rand.Beeld().zoomToegestaan);

        // The frame and the zoomed picture, nothing else.
        Canvas plat(RandBreedte, RandHoogte, Achtergrond);
        TekenKader(plat);
        EenvoudigZoomBeeld(plat, rand.Beeld(), -0.75, 0.1);
        EXPECT_EQ(Verschil(venster.vlak, plat), "") << "zoom " << rand.Beeld().aantalZoom;
    }
}

TEST_F(RandTest, PanelTextsFollowTheDecimalSeparator)
{
    ZetDecimaalTeken(',');
    Teken("-0,75", "0,1");
    NeemLog();
    rand.BijDruk(450, 100);
    const Log l = NeemLog();
    EXPECT_NE(std::find(l.begin(), l.end(), "CoordLabel=(1, 0,833333333333333)"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "HoogteLabel=0,75"), l.end());
}

TEST_F(RandTest, InTheDrawnStateNewValuesWaitForThePress)
{
    // Enter and the list change a and b without drawing; the next zoom uses them.
    Teken("-0.75", "0.1");
    Typ(RandDeel::aEdit, "0.25");
    rand.BijKeuze(0);
    Typ(RandDeel::bEdit, "0");
    NeemLog();
    rand.BijDruk(300, 225);
    Canvas plat(RandBreedte, RandHoogte, Achtergrond);
    TekenKader(plat);
    EenvoudigZoomBeeld(plat, rand.Beeld(), 0.25, 0);
    EXPECT_EQ(Verschil(venster.vlak, plat), "");
}

TEST_F(RandTest, AZoomBeyondThePrecisionIsRefusedAndChangesNothing)
{
    Teken("-0.75", "0.1");
    int zooms = 0;
    for (;;) {
        NeemLog();
        const RandBeeld voor = rand.Beeld();
        venster.kruis = {420, 110};
        rand.BijDruk(420, 110);
        if (rand.Beeld().aantalZoom == voor.aantalZoom) {
            EXPECT_EQ(NeemLog(), Log{"bericht " + BerichtZoomGeweigerd});
            EXPECT_EQ(venster.kruis, std::pair(420, 110));
            EXPECT_EQ(rand.Beeld().centrumX, voor.centrumX);
            EXPECT_EQ(rand.Beeld().halfBreedte, voor.halfBreedte);
            break;
        }
        ASSERT_LT(++zooms, 60) << "the zoom is never refused";
    }
    EXPECT_GT(zooms, 10);
    // Still zoomed: inputs disabled, further presses refused the same way.
    EXPECT_FALSE(rand.InvoerAan());
    rand.BijDruk(420, 110);
    EXPECT_EQ(NeemLog(), Log{"bericht " + BerichtZoomGeweigerd});
}

TEST_F(RandTest, ResetGoesBackToReadyFromEveryState)
{
    struct Geval {
        const char* staat;
        int zooms;
    };
    for (const Geval g : {Geval{"ready", -1}, Geval{"drawn", 0}, Geval{"zoomed", 2}}) {
        if (g.zooms >= 0)
            Teken("0.25", "0.25");
        for (int i = 0; i < g.zooms; ++i)
            rand.BijDruk(400, 200);
        NeemLog();
        rand.BijReset();
        EXPECT_EQ(NeemLog(), Samen({invoerAan, {"herteken", "verberg ZoomLabel", "verberg Panel1", "focus aEdit"}}))
            << g.staat;
        const RandBeeld& v = rand.Beeld();
        EXPECT_EQ(v.aantalZoom, 0) << g.staat;
        EXPECT_EQ(v.vergroting, 1) << g.staat;
        EXPECT_EQ(v.halfBreedte, 2) << g.staat;
        EXPECT_EQ(v.centrumX, 0) << g.staat;
        EXPECT_FALSE(v.zoomToegestaan) << g.staat;
        EXPECT_TRUE(rand.InvoerAan()) << g.staat;
        // a and b stay.
        if (g.zooms >= 0) {
            EXPECT_EQ(rand.A(), 0.25) << g.staat;
            EXPECT_EQ(rand.B(), 0.25) << g.staat;
        }
        // The decorations of the initial view.
        Canvas leeg(RandBreedte, RandHoogte, Achtergrond);
        TekenVersiering(leeg, RandBeeld());
        EXPECT_EQ(Verschil(venster.vlak, leeg), "") << g.staat;
    }
}

TEST_F(RandTest, ResetABPutsZeroInTheFieldsButKeepsTheValues)
{
    rand.BijKeuze(8);
    NeemLog();
    rand.BijResetAB();
    EXPECT_EQ(NeemLog(), (Log{"aEdit=0", "bEdit=0", "item 0", "focus aEdit"}));
    EXPECT_EQ(rand.A(), -0.122561);
    EXPECT_EQ(rand.B(), 0.744862);
}

TEST_F(RandTest, ShowingTheWindowAgain)
{
    // Ready and drawn: the view goes back, the inputs and labels are left as they are, presses
    // are ignored until Teken.
    for (const bool getekend : {false, true}) {
        if (getekend)
            Teken("-0.75", "0.1");
        NeemLog();
        rand.BijTonen();
        EXPECT_EQ(NeemLog(), (Log{"positie", "herteken", "focus aEdit"})) << getekend;
        EXPECT_FALSE(rand.Beeld().zoomToegestaan);
        rand.BijDruk(450, 100);
        EXPECT_EQ(NeemLog(), Log{});
    }

    // Zoomed: back to the ready state, as Reset gives it.
    Teken("-0.75", "0.1");
    rand.BijDruk(450, 100);
    NeemLog();
    rand.BijTonen();
    EXPECT_EQ(NeemLog(),
              Samen({{"positie"}, invoerAan, {"verberg ZoomLabel", "verberg Panel1", "herteken", "focus aEdit"}}));
    EXPECT_EQ(rand.Beeld().aantalZoom, 0);
    EXPECT_EQ(rand.Beeld().halfBreedte, 2);
    EXPECT_TRUE(rand.InvoerAan());
    EXPECT_EQ(rand.A(), -0.75);
    // Shown again right away: nothing more to restore.
    rand.BijTonen();
    EXPECT_EQ(NeemLog(), (Log{"positie", "herteken", "focus aEdit"}));
}
