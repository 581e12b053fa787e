// SPDX-License-Identifier: GPL-3.0-or-later
// What a saved or printed drawing says about itself: the zoom path and picture that the boundary
// view remembers, the titles, descriptions, file names and text fields of both drawing windows,
// and the number, file-name and time texts they are made of. Also what a screen reader says of
// each drawing surface.
#include "baan.h"
#include "beschrijving.h"
#include "kaart.h"
#include "randbeeld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Restores the decimal point after a test that changed the separator.
struct Scheidingsteken {
    // The separator is one setting shared by the whole program, so a guard has to live in the
    // scope of the texts it should affect. It must be a named variable, because a temporary would
    // be destroyed at the end of its own statement.
    explicit Scheidingsteken(char32_t teken) { ZetDecimaalTeken(teken); }
    // Always goes back to the point, not to the separator that was set before, so two guards
    // cannot be nested: when the inner one ends, the outer one's separator is gone too.
    ~Scheidingsteken() { ZetDecimaalTeken('.'); }
};

// The boundary view after the first picture for c = a + bi and the given presses, as the window
// leaves it.
RandBeeld Getekend(double a, double b, const std::vector<ZoomDruk>& drukken)
{
    // Follows one cycle per picture: begun, completed, then a zoom that is again followed by a
    // begun and completed picture. With two presses the view goes through three pictures and ends
    // complete, with both presses in zoomPad.
    RandBeeld v;
    v.BeeldBegonnen(a, b);
    v.BeeldVoltooid();
    v.zoomToegestaan = true;
    for (const ZoomDruk& d : drukken) {
        // A refused press fails the test that asked for it, since the expected texts count on
        // every press being in the path.
        EXPECT_TRUE(v.InZoomen(d.kolom, d.rij));
        v.BeeldBegonnen(a, b);
        v.BeeldVoltooid();
    }
    return v;
}

std::map<std::string, std::string> Velden(const Beschrijving& d)
{
    std::map<std::string, std::string> m;
    for (const TekstVeld& v : d.velden)
        m[v.sleutel] = v.waarde;
    return m;
}

// The orbit window as far as the orbit asks things of it: texts in a table, the rest ignored.
class StilVenster : public BaanVenster {
public:
    Canvas& Tekenvlak() override { return plot; }
    // A part that was never given a text reads as empty, because operator[] creates the entry.
    // What the orbit writes through ZetTekst comes back here, as with a real edit field.
    std::string Tekst(BaanDeel deel) override { return teksten[deel]; }
    void ZetTekst(BaanDeel deel, const std::string& tekst) override { teksten[deel] = tekst; }
    void ZetIngeschakeld(BaanDeel, bool) override {}
    void ZetZichtbaar(BaanDeel, bool) override {}
    bool HeeftFocus(BaanDeel) override { return false; }
    void ZetFocus(BaanDeel) override {}
    void PlaatsMuisLabel(int, int) override {}
    void KiesItem(BaanDeel, int) override {}
    void ZetAangevinkt(BaanDeel, bool) override {}
    void Bericht(const std::string&) override {}
    void HertekenVlak() override {}

    // With 601 pixels each way, pixel 300 is the exact middle. At scale 2 the 600 steps from edge
    // to edge span 4 units, 150 pixels to the unit; at scale 10 there are 30 pixels to the unit.
    // The cross positions expected further on follow from this.
    Canvas plot{601, 601, clSilver};
    std::map<BaanDeel, std::string> teksten;
};

// c typed into the fields, the start point from the preset list, then `drukken` presses of Teken.
void Stappen(Baan& baan, StilVenster& venster, const std::string& a, const std::string& b, int item, int drukken)
{
    // Each call starts the orbit over, so one Baan can serve several cases in a row. The fields
    // are filled after the reset, so that the typed c is what the first press finds there. Item 0
    // gives the start point (0, 0) and item 2 gives (0.866025403784439, 0.5).
    baan.BijAanmaak();
    baan.BijReset();
    venster.teksten[BaanDeel::aEdit] = a;
    venster.teksten[BaanDeel::bEdit] = b;
    baan.BijKeuze(item);
    // The first press only stores the start point and each later one adds a step, so n presses
    // give n points and n - 1 steps, as long as the orbit has not stopped.
    for (int i = 0; i < drukken; ++i)
        baan.BijTeken();
}

// Handed to the descriptions as ready-made text and expected back unchanged under "Creation Time",
// so no test depends on the clock.
const std::string tijd = "Tue, 15 Dec 2026 08:40:56 +0000";

} // namespace

TEST(ZoomPad, SuccessfulZoomsAddTheirPixelInOrderAndResetForgetsPathAndPicture)
{
    RandBeeld v;
    v.BeeldBegonnen(-0.75, 0.1);
    v.BeeldVoltooid();
    ASSERT_TRUE(v.InZoomen(450, 100));
    ASSERT_TRUE(v.InZoomen(300, 225));
    EXPECT_EQ(v.zoomPad, (std::vector<ZoomDruk>{{450, 100}, {300, 225}}));

    // A refused zoom leaves the path as it was.
    RandBeeld diep = v;
    int gelukt = 0;
    // Zooms until the view itself refuses, so the test holds no number for the deepest zoom. Each
    // success must have added one entry to the two already there, and the refusals none.
    while (diep.InZoomen(10, 10))
        ++gelukt;
    EXPECT_EQ(diep.zoomPad.size(), 2u + gelukt);
    EXPECT_FALSE(diep.InZoomen(10, 10));
    EXPECT_EQ(diep.zoomPad.size(), 2u + gelukt);

    // The zooms above were not followed by a new picture, yet the remembered c is still that of
    // the last BeeldBegonnen: zooming alone does not touch it.
    EXPECT_TRUE(v.beeldGetekend);
    EXPECT_EQ(v.beeldA, -0.75);
    EXPECT_EQ(v.beeldB, 0.1);
    v.BeeldHerstellen();
    EXPECT_TRUE(v.zoomPad.empty());
    EXPECT_FALSE(v.beeldGetekend);
    EXPECT_FALSE(v.beeldVolledig);
}

TEST(ZoomPad, APictureIsCompleteOnlyWhenFinishedAfterItWasBegun)
{
    RandBeeld v;
    v.BeeldVoltooid(); // nothing begun: still no picture
    EXPECT_FALSE(v.beeldGetekend);
    EXPECT_FALSE(v.beeldVolledig);
    v.BeeldBegonnen(1, 2);
    EXPECT_TRUE(v.beeldGetekend);
    EXPECT_FALSE(v.beeldVolledig); // an overflow would end it here
    v.BeeldVoltooid();
    EXPECT_TRUE(v.beeldVolledig);
    v.BeeldBegonnen(1, 2); // the next picture starts incomplete again
    EXPECT_FALSE(v.beeldVolledig);
}

TEST(BeschrijfRand, TitleFileNameAndFieldsSayWhatTheSurfaceShows)
{
    // One row holds a view's state and every text it must lead to. The number of presses returns
    // in the title as a count, in the file name as "zoom 2", in the zoom path as pixels and in the
    // command as one --zoom for each press.
    struct Geval {
        const char* naam;
        bool getekend;
        bool volledig;
        double a, b;
        std::vector<ZoomDruk> drukken;
        const char* titel;
        const char* bestand;
        const char* zoompad;
        const char* opdracht; // "" when there is none
    };
    // The rows cover the choices in the texts: with or without a picture, no zoom, one or several,
    // a negative b that turns "+" into "-", and an unfinished picture. The command has the file
    // name in quotes because it contains spaces, and writes b as a separate number with its own
    // sign.
    const Geval gevallen[] = {
        {"no picture", false, false, 0, 0, {}, "Grensveld zonder beeld", "grensveld zonder beeld.png", "geen", ""},
        {"first picture",
         true,
         true,
         -0.122561,
         0.744862,
         {},
         "Grensveld voor c = -0.122561 + 0.744862i",
         "grensveld c=-0.122561+0.744862i.png",
         "geen",
         "grensveld -0.122561 0.744862 'grensveld c=-0.122561+0.744862i.png'"},
        {"two zooms",
         true,
         true,
         -0.122561,
         0.744862,
         {{450, 100}, {300, 225}},
         "Grensveld voor c = -0.122561 + 0.744862i, 2 keer ingezoomd",
         "grensveld c=-0.122561+0.744862i zoom 2.png",
         "(450, 100), (300, 225)",
         "grensveld --zoom 450,100 --zoom 300,225 -0.122561 0.744862 'grensveld c=-0.122561+0.744862i zoom 2.png'"},
        {"negative b",
         true,
         true,
         -0.5,
         -0.55,
         {{1, 449}},
         "Grensveld voor c = -0.5 - 0.55i, 1 keer ingezoomd",
         "grensveld c=-0.5-0.55i zoom 1.png",
         "(1, 449)",
         "grensveld --zoom 1,449 -0.5 -0.55 'grensveld c=-0.5-0.55i zoom 1.png'"},
        {"ended by an overflow",
         true,
         false,
         1E300,
         0,
         {},
         "Grensveld voor c = 1E300 + 0i (onvolledig)",
         "grensveld c=1E300+0i onvolledig.png",
         "geen",
         "grensveld 1E300 0 'grensveld c=1E300+0i onvolledig.png'"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        RandBeeld v;
        if (g.getekend) {
            v = Getekend(g.a, g.b, g.drukken);
            // Getekend leaves a complete picture. Beginning another one without completing it is
            // what makes the view incomplete; the zoom path is not affected.
            if (!g.volledig)
                v.BeeldBegonnen(g.a, g.b);
        }
        const Beschrijving d = BeschrijfRand(v, tijd);
        EXPECT_EQ(d.titel, g.titel);
        EXPECT_EQ(d.bestandsnaam, g.bestand);
        // rfind with position 0 can only match at the very start, so this asks whether the caption
        // begins with the title. The caption must also fit on one line.
        EXPECT_EQ(d.onderschrift.rfind(d.titel, 0), 0u) << d.onderschrift;
        EXPECT_EQ(d.onderschrift.find('\n'), std::string::npos);
        auto velden = Velden(d);
        EXPECT_EQ(velden["Title"], d.titel);
        EXPECT_EQ(velden["Description"], d.omschrijving);
        EXPECT_EQ(velden["Software"], "Zwierlijn 3.1");
        EXPECT_EQ(velden["Creation Time"], tijd);
        EXPECT_EQ(velden["Venster"], "Grensveld");
        EXPECT_EQ(velden["Zoompad"], g.zoompad);
        EXPECT_EQ(velden.count("Opdracht"), *g.opdracht ? 1u : 0u);
        // Read only when a command is expected: the view without a picture has no such field, and
        // [] would add an empty one to the map.
        if (*g.opdracht) {
            EXPECT_EQ(velden["Opdracht"], g.opdracht);
        }
        EXPECT_EQ(velden.count("c"), g.getekend ? 1u : 0u);
        // A view without a picture is not complete either, but must not be called incomplete.
        // Hence the test on both flags instead of on volledig alone.
        EXPECT_EQ(d.omschrijving.find("onvolledig") != std::string::npos, g.getekend && !g.volledig);
        // The standard fields first, in this order.
        ASSERT_GE(d.velden.size(), 4u);
        EXPECT_EQ(d.velden[0].sleutel, "Title");
        EXPECT_EQ(d.velden[1].sleutel, "Description");
        EXPECT_EQ(d.velden[2].sleutel, "Software");
        EXPECT_EQ(d.velden[3].sleutel, "Creation Time");
    }
}

TEST(BeschrijfRand, PanelFieldsAreThePanelTextsWithADecimalPointWhateverTheSeparator)
{
    // The whole view is 4 wide and 3 high, with 150 pixels to the unit and (0, 0) at pixel (300,
    // 225). Press (450, 100) gives the centre ((450 - 300) / 150, (225 - 100) / 150) = (1,
    // 0.8333...). The second press is in the middle and keeps that centre. Each zoom enlarges 4
    // times, so two give 16, a width of 4 / 16 = 0.25 and a height of 3 / 16 = 0.1875.
    const RandBeeld v = Getekend(-0.122561, 0.744862, {{450, 100}, {300, 225}});
    const ZoomPaneel punt = PaneelTeksten(v);
    // Taken while the point is still the separator, to serve as the reference for the comparison
    // under the comma below.
    const auto velden = Velden(BeschrijfRand(v, tijd));
    EXPECT_EQ(velden.at("Aantal keer ingezoomd"), "2");
    EXPECT_EQ(velden.at("Vergrotingsfactor"), "16");
    EXPECT_EQ(velden.at("Coordinaten van het centrum"), "(1, 0.833333333333333)");
    EXPECT_EQ(velden.at("Breedte beeldvenster"), "0.25");
    EXPECT_EQ(velden.at("Hoogte beeldvenster"), "0.1875");
    EXPECT_EQ(velden.at("Coordinaten van het centrum"), punt.coord);
    EXPECT_EQ(velden.at("Breedte beeldvenster"), punt.breedte);

    // Under a comma the window shows commas, the file keeps its points.
    const Scheidingsteken komma(',');
    // Shows that the comma is really in force for the panel; without this, equal fields below
    // would prove nothing.
    EXPECT_EQ(PaneelTeksten(v).hoogte, "0,1875");
    const Beschrijving d = BeschrijfRand(v, tijd);
    EXPECT_EQ(Velden(d), velden);
    EXPECT_EQ(d.bestandsnaam, "grensveld c=-0.122561+0.744862i zoom 2.png");
    EXPECT_NE(d.omschrijving.find("(450, 100) en (300, 225)"), std::string::npos) << d.omschrijving;
    EXPECT_NE(d.omschrijving.find("vergrotingsfactor 16, centrum (1, 0.833333333333333), breedte 0.25, hoogte 0.1875"),
              std::string::npos)
        << d.omschrijving;
}

TEST(BeschrijfRand, EveryTextIsAsciiAndEveryKeyAValidPngKeyword)
{
    // The view without a picture takes part because it fills its fields with other texts, such as
    // "geen" for the zoom path.
    for (const RandBeeld& v : {RandBeeld(), Getekend(0.15, 0.6, {{300, 225}, {17, 400}})}) {
        for (const TekstVeld& veld : BeschrijfRand(v, tijd).velden) {
            // The limits of a PNG keyword: 1 to 79 bytes, no space at either end and no two spaces
            // in a row.
            EXPECT_GE(veld.sleutel.size(), 1u);
            EXPECT_LE(veld.sleutel.size(), 79u);
            EXPECT_NE(veld.sleutel.front(), ' ');
            EXPECT_NE(veld.sleutel.back(), ' ');
            EXPECT_EQ(veld.sleutel.find("  "), std::string::npos);
            // A byte of 0x80 or higher fails whether char is signed or not: as a negative number
            // it is below 0x20, as a positive one above 0x7E. The newline is allowed because the
            // stored points are written one to a line.
            for (const char c : veld.sleutel + veld.waarde)
                EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << veld.sleutel;
            EXPECT_FALSE(veld.waarde.empty()) << veld.sleutel;
        }
    }
}

TEST(BeschrijfBaan, StepsStartPointAndStoredPoints)
{
    StilVenster venster;
    Baan baan(venster);

    // Not started: only the empty plot.
    Stappen(baan, venster, "-0.5", "0.55", 0, 0);
    Beschrijving d = BeschrijfBaan(baan, tijd);
    EXPECT_EQ(d.titel, "Zwierlijn zonder baan");
    EXPECT_EQ(d.bestandsnaam, "zwierlijn zonder baan.png");
    // count() does not add the key, and Velden makes a new map on each call, so these questions
    // cannot influence each other.
    EXPECT_EQ(Velden(d).count("Punten"), 0u);
    EXPECT_EQ(Velden(d)["Venster"], "Zwierlijn");

    struct Geval {
        int drukken;
        const char* titel;
        const char* bestand;
    };
    // One, two and fourteen presses give 0, 1 and 13 steps: only exactly one step takes the
    // singular "stap", zero takes the plural.
    const Geval gevallen[] = {
        {1, "Zwierlijn voor c = -0.5 + 0.55i vanaf (0, 0), 0 stappen", "zwierlijn c=-0.5+0.55i 0 stappen.png"},
        {2, "Zwierlijn voor c = -0.5 + 0.55i vanaf (0, 0), 1 stap", "zwierlijn c=-0.5+0.55i 1 stap.png"},
        {14, "Zwierlijn voor c = -0.5 + 0.55i vanaf (0, 0), 13 stappen", "zwierlijn c=-0.5+0.55i 13 stappen.png"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.drukken);
        Stappen(baan, venster, "-0.5", "0.55", 0, g.drukken);
        d = BeschrijfBaan(baan, tijd);
        EXPECT_EQ(d.titel, g.titel);
        EXPECT_EQ(d.bestandsnaam, g.bestand);
        auto velden = Velden(d);
        EXPECT_EQ(velden["c"], "-0.5 + 0.55i");
        EXPECT_EQ(velden["Beginpunt"], "(0, 0)");
        EXPECT_EQ(velden["Aantal iteraties"], std::to_string(g.drukken - 1));
        EXPECT_EQ(velden["Tekenvlak"], "[-2, 2] x [-2, 2]");
        // One line per stored point, as the program shows points.
        std::string verwacht;
        // IterNr is the number of stored points, the start point included, so the last index is
        // IterNr() - 1. The newline goes before every point but the first, so the text has none at
        // its end.
        for (int i = 0; i < baan.IterNr(); ++i) {
            if (i > 0)
                verwacht += '\n';
            verwacht += PuntTekst(baan.BaanX(i), baan.BaanY(i));
        }
        EXPECT_EQ(velden["Punten"], verwacht);
        EXPECT_EQ(d.onderschrift, d.titel + "; tekenvlak [-2, 2] x [-2, 2]");
    }
}

TEST(BeschrijfBaan, AWidenedPlotAndAnOrbitThatLeftTheLargestPlotAreNamed)
{
    StilVenster venster;
    Baan baan(venster);
    // 0, 2, 6, 38, 1446, ...: the plot widens, then the point leaves [-1000000, 1000000].
    Stappen(baan, venster, "2", "0", 0, 1);
    int drukken = 1;
    // The limit of 20 presses only keeps the loop from running on if the orbit did not stop. With
    // c = 2 the sixth point, 1446 * 1446 + 2 = 2090918, is already beyond 1000000.
    while (baan.TekenAan() && drukken < 20) {
        baan.BijTeken();
        ++drukken;
        // Looks in passing at a plot that has widened while the orbit still goes on: the fields
        // must name the new bounds, and the description must not yet speak of a point outside.
        if (baan.Schaal() == 10) {
            const Beschrijving d = BeschrijfBaan(baan, tijd);
            EXPECT_EQ(Velden(d)["Tekenvlak"], "[-10, 10] x [-10, 10]");
            EXPECT_EQ(d.omschrijving.find("buiten"), std::string::npos);
        }
    }
    ASSERT_FALSE(baan.TekenAan());
    const Beschrijving d = BeschrijfBaan(baan, tijd);
    EXPECT_EQ(Velden(d)["Tekenvlak"], "[-1000000, 1000000] x [-1000000, 1000000]");
    EXPECT_NE(d.omschrijving.find("buiten het grootste tekenvlak"), std::string::npos) << d.omschrijving;
    EXPECT_EQ(d.titel, "Zwierlijn voor c = 2 + 0i vanaf (0, 0), " + std::to_string(baan.IterNr() - 1) + " stappen");
}

TEST(BeschrijfBaan, ACommaSeparatorStaysOutOfTheFieldsAndTheFileName)
{
    StilVenster venster;
    Baan baan(venster);
    // Set before the orbit is driven, because c is typed with commas here and has to be read under
    // the same separator.
    const Scheidingsteken komma(',');
    Stappen(baan, venster, "-0,5", "0,55", 2, 3);
    const Beschrijving d = BeschrijfBaan(baan, tijd);
    EXPECT_EQ(d.bestandsnaam, "zwierlijn c=-0.5+0.55i 2 stappen.png");
    EXPECT_EQ(Velden(d)["Beginpunt"], "(0.866025403784439, 0.5)");
    // The first comma in the points must be the one followed by a space, between the two
    // coordinates of the start point. With a decimal comma, "(0,866..." would have its first comma
    // at position 2, well before the first ", ".
    EXPECT_EQ(Velden(d)["Punten"].find(','), Velden(d)["Punten"].find(", "));
}

// Whatever the separator, of one byte or of several, the file texts write a decimal point in its
// place and nothing else changes: the pictures of both drawing windows and the map (without an
// orbit over it) say exactly what they say under the point.
TEST(Beschrijving, EverySeparatorBecomesADecimalPointInTheFileTexts)
{
    StilVenster venster;
    Baan baan(venster);
    // All three subjects are made under the point and stay as they are. Only the writing of the
    // texts is repeated under each separator, so any difference comes from that.
    Stappen(baan, venster, "-0.5", "0.55", 2, 3);
    const RandBeeld rand = Getekend(-0.122561, 0.744862, {{450, 100}, {300, 225}});
    KaartToestand kaart;
    ASSERT_TRUE(kaart.Kies(394, 150));
    ASSERT_TRUE(kaart.InZoomen());
    const auto beschrijvingen = [&] {
        return std::vector<Beschrijving>{BeschrijfRand(rand, tijd), BeschrijfBaan(baan, tijd),
                                         BeschrijfKaart(kaart.Beeld(), {{394, 150}}, tijd)};
    };
    const std::vector<Beschrijving> metPunt = beschrijvingen();

    struct Geval {
        char32_t teken;
        const char* waarom;
    };
    // The separators take one to four bytes in UTF-8, so code that replaces a single byte would
    // leave remains of the longer ones. For U+0635 the low byte is 0x35, the character '5':
    // cutting the code point down to one byte would make the separator look like a digit.
    const Geval gevallen[] = {
        {U',', "one byte"},
        {U'\u00B7', "middle dot, two bytes"},
        {U'\u066B', "Arabic decimal separator, two bytes"},
        {U'\u0635', "two bytes, the code point's low byte the digit 5"},
        {U'\u2396', "decimal separator key symbol, three bytes"},
        {U'\U0001D7CE', "four bytes"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.waarom);
        const Scheidingsteken teken(g.teken);
        // Makes sure that the ordinary number text did change. If the separator had no effect, all
        // comparisons after this would succeed without testing anything.
        ASSERT_NE(GetalTekst(-1.754878), "-1.754878");
        EXPECT_EQ(GetalMetPunt(-1.754878), "-1.754878");
        EXPECT_EQ(GetalMetPunt(1.5E-7), "1.5E-7");
        EXPECT_EQ(GetalMetPunt(0.5), "0.5");
        EXPECT_EQ(ExacteGetalTekst(0.1 + 0.2), "3.0000000000000004E-1");
        EXPECT_EQ(ExacteGetalTekst(-0.122561), "-0.122561");
        const std::vector<Beschrijving> nu = beschrijvingen();
        for (size_t i = 0; i < nu.size(); ++i) {
            // Title and description are themselves fields, so comparing the fields covers them as
            // well; the caption and the file name are compared apart.
            EXPECT_EQ(Velden(nu[i]), Velden(metPunt[i])) << metPunt[i].titel;
            EXPECT_EQ(nu[i].onderschrift, metPunt[i].onderschrift);
            EXPECT_EQ(nu[i].bestandsnaam, metPunt[i].bestandsnaam);
        }
    }
}

TEST(Beschrijving, ExactNumberTextsReadBackAsTheSameDouble)
{
    struct Geval {
        double waarde;
        const char* tekst;
    };
    // Fifteen digits are used when they read back as the same double, otherwise seventeen in
    // exponent form. For 0.1 + 0.2 fifteen digits give 0.3, which is another double, so the text
    // becomes 3.0000000000000004E-1. The smallest double needs no more than fifteen. The largest
    // does: rounded to fifteen digits it would be 1.79769313486232E308, beyond the range of a
    // double.
    const Geval gevallen[] = {
        {0.1, "0.1"},
        {-0.122561, "-0.122561"},
        {0, "0"},
        {1E300, "1E300"},
        {1.0 / 3, "3.3333333333333331E-1"},
        {0.1 + 0.2, "3.0000000000000004E-1"},
        {5E-324, "4.94065645841247E-324"},
        {-1.7976931348623157E308, "-1.7976931348623157E308"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(ExacteGetalTekst(g.waarde), g.tekst);
        EXPECT_EQ(static_cast<double>(TekstNaarGetal(ExacteGetalTekst(g.waarde))), g.waarde) << g.tekst;
    }
    // The fixed seed gives the same 20000 values on every run, so a failure can be repeated.
    std::mt19937_64 toeval(14);
    for (int i = 0; i < 20000; ++i) {
        // Random bits instead of a random number between two bounds, so that very small and very
        // large exponents come up as often as ordinary ones. Copying with memcpy is the defined
        // way to read the bits as a double.
        uint64_t bits = toeval();
        double w;
        std::memcpy(&w, &bits, sizeof w);
        // Bit patterns with all exponent bits set are infinities or NaN. They are skipped: NaN is
        // not even equal to itself, so the comparison below could not hold.
        if (!std::isfinite(w))
            continue;
        const std::string t = ExacteGetalTekst(w);
        ASSERT_EQ(static_cast<double>(TekstNaarGetal(t)), w) << t;
    }
}

TEST(Beschrijving, FileNamesLoseWhatFileSystemsDislike)
{
    // Forbidden and control characters each become one underscore, spaces and dots at both ends
    // are dropped, and a name of which nothing remains becomes "tekening". Bytes of UTF-8
    // characters outside ASCII stay as they are.
    const std::pair<std::string, std::string> gevallen[] = {
        {"grensveld c=-0.5+0.55i zoom 2", "grensveld c=-0.5+0.55i zoom 2"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"regel\neen\ttab\x7F", "regel_een_tab_"},
        {"  ..verborgen.. ", "verborgen"},
        {"", "tekening"},
        {" . ", "tekening"},
        {"co\xC3\xB6rdinaat", "co\xC3\xB6rdinaat"},
    };
    for (const auto& [naam, veilig] : gevallen)
        EXPECT_EQ(VeiligeBestandsnaam(naam), veilig) << naam;

    // The limit is 200 bytes, not characters. In the next case the two-byte character would fill
    // bytes 200 and 201, so the name ends after 199, and the letters behind it do not move up into
    // the free place.
    EXPECT_EQ(VeiligeBestandsnaam(std::string(300, 'x')), std::string(200, 'x'));
    // A two-byte character across the limit is left out whole.
    std::string lang(199, 'x');
    lang.append("\xC3\xB6yyy");
    EXPECT_EQ(VeiligeBestandsnaam(lang), std::string(199, 'x'));
}

TEST(Beschrijving, CreationTimeInTheDateFormatOfRfc1123)
{
    // The day of the week and the leap day are where such a text easily goes wrong: 2000 is a leap
    // year although it is divisible by 100, because it is also divisible by 400. The texts are in
    // UTC, so the computer's own time zone must not matter.
    const std::pair<std::time_t, const char*> gevallen[] = {
        {0, "Thu, 01 Jan 1970 00:00:00 +0000"},
        {951782400, "Tue, 29 Feb 2000 00:00:00 +0000"},
        {1797237656, "Mon, 14 Dec 2026 08:40:56 +0000"},
    };
    for (const auto& [moment, tekst] : gevallen)
        EXPECT_EQ(MaakTijdTekst(moment), tekst);
}

TEST(Omschrijving, TimesInWordsUpToTwelve)
{
    // Zero and everything from 13 on are written in digits. These words are for reading aloud and
    // may contain accents, while the title of a saved picture keeps to ASCII and writes "1 keer"
    // or "2 keer".
    const std::pair<int32_t, const char*> gevallen[] = {
        {1, "\u00E9\u00E9n keer"}, {2, "twee keer"}, {3, "drie keer"}, {7, "zeven keer"}, {11, "elf keer"},
        {12, "twaalf keer"},       {13, "13 keer"},  {40, "40 keer"},  {0, "0 keer"},
    };
    for (const auto& [aantal, tekst] : gevallen)
        EXPECT_EQ(KeerTekst(aantal), tekst) << aantal;
}

// The boundary window's surface as a screen reader reads it: c and the zoom as the panel shows them
// (with the user's decimal separator), and the point of the pixel under the keyboard's cross.
TEST(Omschrijving, TheBoundaryPictureWithItsZoomAndTheCross)
{
    const Scheidingsteken komma(',');
    struct Geval {
        const char* naam;
        RandBeeld beeld;
        int32_t kolom, rij;
        const char* tekst;
    };
    RandBeeld onvolledig;
    onvolledig.BeeldBegonnen(0.25, 0);
    // The cross is converted with the zoomed view, not with the whole one. After one zoom at pixel
    // (0, 0) the centre is (-2, 1.5) and the view is 1 wide and 0.75 high, so pixel (600, 450)
    // lies at (-2 + 0.5, 1.5 - 0.375) = (-1.5, 1.125).
    const Geval gevallen[] = {
        {"no picture", RandBeeld(), 300, 225, "nog geen beeld: de assen en de eenheidscirkel, kruis op (0, 0)"},
        {"first picture", Getekend(-0.7269, 0.1889, {}), 450, 100,
         "c = -0,7269 + 0,1889i, niet ingezoomd, kruis op (1, 0,833333333333333)"},
        {"zoomed twice", Getekend(-0.7269, 0.1889, {{450, 100}, {300, 225}}), 300, 225,
         "c = -0,7269 + 0,1889i, twee keer ingezoomd, centrum (1, 0,833333333333333), kruis op (1, "
         "0,833333333333333)"},
        {"negative b", Getekend(0.25, -0.5, {{0, 0}}), 600, 450,
         "c = 0,25 - 0,5i, \u00E9\u00E9n keer ingezoomd, centrum (-2, 1,5), kruis op (-1,5, 1,125)"},
        {"incomplete", onvolledig, 0, 0, "c = 0,25 + 0i, niet ingezoomd, onvolledig, kruis op (-2, 1,5)"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(OmschrijfRand(g.beeld, g.kolom, g.rij), g.tekst) << g.naam;
}

// The orbit window's surface: how many points, the last one, the scale, why the orbit stopped, and
// the point a press at the cross would choose.
TEST(Omschrijving, TheOrbitWithItsLastPointScaleAndTheCross)
{
    StilVenster venster;
    Baan baan(venster);
    const Scheidingsteken komma(',');
    Stappen(baan, venster, "-0,5", "0,55", 0, 0);
    EXPECT_EQ(OmschrijfBaan(baan, 300, 300), "nog geen baan, schaal 2, kruis op (0, 0)");
    // At 150 pixels to the unit and with rows counted downwards, pixel (375, 150) is (75 / 150,
    // 150 / 150) = (0.5, 1).
    EXPECT_EQ(OmschrijfBaan(baan, 375, 150), "nog geen baan, schaal 2, kruis op (0,5, 1)");
    Stappen(baan, venster, "-0,5", "0,55", 0, 1);
    EXPECT_EQ(OmschrijfBaan(baan, 300, 300), "baan met 1 punt, laatste punt (0, 0), schaal 2, kruis op (0, 0)");
    // The last point is written with PuntTekst instead of typed out, since what matters here is
    // that it is shown in the program's own way. One pixel beside the middle is 1 / 150 =
    // 0.00666666666666667.
    Stappen(baan, venster, "-0,5", "0,55", 0, 5);
    EXPECT_EQ(OmschrijfBaan(baan, 301, 300), "baan met 5 punten, laatste punt " + PuntTekst(baan.X(), baan.Y()) +
                                                 ", schaal 2, kruis op (0,00666666666666667, 0)");

    // Widened, then beyond the largest plot.
    Stappen(baan, venster, "2", "0", 0, 1);
    // Stops at the first widening. The point (2, 0) lies on the edge of the plot of scale 2 and
    // already brings scale 10, where pixel 330 is 30 / 30 = 1.
    while (baan.TekenAan() && baan.Schaal() < 10)
        baan.BijTeken();
    EXPECT_EQ(OmschrijfBaan(baan, 330, 300), "baan met 2 punten, laatste punt (2, 0), schaal 10, kruis op (1, 0)");
    while (baan.TekenAan())
        baan.BijTeken();
    EXPECT_NE(OmschrijfBaan(baan, 300, 300).find(", schaal 1000000, het laatste punt ligt buiten het tekenvlak, "),
              std::string::npos)
        << OmschrijfBaan(baan, 300, 300);
    // The store full: c = 0 from 0 stays at 0.
    Stappen(baan, venster, "0", "0", 0, Baan::Capaciteit);
    // The orbit never left the plot, so it can only have stopped because the store is full, after
    // exactly as many presses as it holds points.
    ASSERT_FALSE(baan.TekenAan());
    EXPECT_EQ(OmschrijfBaan(baan, 300, 300),
              "baan met 51 punten, laatste punt (0, 0), schaal 2, de baan is vol, kruis op (0, 0)");
}

TEST(Omschrijving, TheMapWithItsChosenC)
{
    const Scheidingsteken komma(',');
    KaartToestand kaart;
    EXPECT_EQ(OmschrijfKaart(kaart), "nog geen c gekozen");
    // The middle pixel of the unzoomed map is c = -0.5, not 0: the map is not centred on the
    // origin as the boundary view is.
    ASSERT_TRUE(kaart.Kies(300, 225));
    EXPECT_EQ(OmschrijfKaart(kaart), "gekozen " + KeuzeTekst(kaart.A(), kaart.B()));
    EXPECT_EQ(OmschrijfKaart(kaart), "gekozen c = -0,5 + 0i");
    ASSERT_TRUE(kaart.Kies(394, 150));
    ASSERT_TRUE(kaart.InZoomen());
    ASSERT_TRUE(kaart.InZoomen());
    EXPECT_EQ(OmschrijfKaart(kaart), "gekozen " + KeuzeTekst(kaart.A(), kaart.B()) + ", kaart twee keer ingezoomd");
    // The line before compares with the same KeuzeTekst that makes the text, so it would also hold
    // with points. This one checks that the comma is really in it.
    EXPECT_NE(KeuzeTekst(kaart.A(), kaart.B()).find(','), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// The texts in another language: every word through the translation the program sets, the values
// in the places the translation gives them.

namespace {

// Every text in braces, so that what did not go through the translation shows; a few sentences
// in English, with their places in another order.
std::string TestVertaling(const char* /*context*/, const char* tekst)
{
    // The keys are the full Dutch sentences with their %1 to %4 still in them: the lookup happens
    // before the values are filled in. One changed character in a sentence makes the lookup miss,
    // and the Dutch text then comes back in braces.
    static const std::map<std::string, std::string> engels = {
        {"Grensveld voor c = %1, %2 ingezoomd (onvolledig)", "Incomplete, zoomed in %2: Grensveld for c = %1"},
        {"%1 keer", "%1 times"},
        {"%1, %2 ingezoomd, centrum %3, kruis op %4", "cross at %4; %1, zoomed in %2 around %3"},
        {"twee keer", "twice"},
        {"%1 en %2", "%1 and %2"},
    };
    const auto gevonden = engels.find(tekst);
    return "{" + (gevonden != engels.end() ? gevonden->second : std::string(tekst)) + "}";
}

// Sets the test's translation, and the program's own language again at the end.
struct MetTestVertaling {
    MetTestVertaling() { VertalerZetten(TestVertaling); }
    // A null translator means the texts as the program itself writes them. Like Scheidingsteken,
    // this guard does not remember an earlier setting and should not be nested.
    ~MetTestVertaling() { VertalerZetten(nullptr); }
};

// The text without its translated parts (between braces, however deep).
std::string Onvertaald(const std::string& tekst)
{
    // Keeps only what stands at depth zero. Sentences filled into other sentences give nested
    // braces, so a depth is counted instead of searching for the next closing brace: "{a {b} c};
    // {d}" leaves "; ". Values filled in inside a sentence disappear along with it.
    std::string rest;
    int diepte = 0;
    for (const char c : tekst) {
        if (c == '{')
            ++diepte;
        else if (c == '}')
            --diepte;
        else if (diepte == 0)
            rest += c;
    }
    EXPECT_EQ(diepte, 0) << tekst;
    return rest;
}

bool MetLetters(const std::string& tekst)
{
    // isalpha is only defined for values of an unsigned char and EOF; without the cast, a byte of
    // a character such as é could be passed as a negative number.
    return std::any_of(tekst.begin(), tekst.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// Title, description, caption and file name: nothing but the joins between whole translated
// sentences outside the translation; the keywords as without it.
void AllesVertaald(const Beschrijving& d, const Beschrijving& nederlands)
{
    for (const std::string* tekst : {&d.titel, &d.omschrijving, &d.onderschrift})
        EXPECT_FALSE(MetLetters(Onvertaald(*tekst))) << *tekst;
    // Guards the subtraction below: on a shorter name size() - 4 would wrap around, as the size is
    // unsigned. A failed ASSERT leaves only this helper, and the calling test goes on with its
    // next description.
    ASSERT_GE(d.bestandsnaam.size(), 4u);
    EXPECT_EQ(d.bestandsnaam.substr(d.bestandsnaam.size() - 4), ".png");
    // The extension is cut off first, because it stands outside the translation and its letters
    // would count as untranslated.
    EXPECT_FALSE(MetLetters(Onvertaald(d.bestandsnaam.substr(0, d.bestandsnaam.size() - 4)))) << d.bestandsnaam;
    ASSERT_EQ(d.velden.size(), nederlands.velden.size());
    for (size_t i = 0; i < d.velden.size(); ++i)
        EXPECT_EQ(d.velden[i].sleutel, nederlands.velden[i].sleutel);
    EXPECT_EQ(d.Veld("Title"), d.titel);
    EXPECT_EQ(d.Veld("Description"), d.omschrijving);
}

} // namespace

TEST(Vertaling, EveryWordOfTheDescriptionsGoesThroughTheTranslation)
{
    StilVenster venster;
    // Four states with sentences of their own: no orbit, exactly one step, a full store, and a
    // last point outside the largest plot. They share one window, so each Stappen overwrites the
    // fields the one before it typed.
    Baan leeg(venster), stap(venster), vol(venster), buiten(venster);
    Stappen(leeg, venster, "-0.5", "0.55", 0, 0);
    Stappen(stap, venster, "-0.5", "0.55", 0, 2);
    Stappen(vol, venster, "0", "0", 0, Baan::Capaciteit);
    Stappen(buiten, venster, "2", "0", 0, 1);
    while (buiten.TekenAan())
        buiten.BijTeken();
    RandBeeld onvolledig = Getekend(0.25, 0, {{0, 0}, {300, 225}, {450, 100}});
    onvolledig.BeeldBegonnen(0.25, 0);
    // Together these reach the different sentences for a boundary view: no picture, not zoomed,
    // zoomed once, and incomplete after three zooms, which also needs a list with both commas and
    // "en".
    const std::vector<RandBeeld> randen = {RandBeeld(), Getekend(-0.75, 0.1, {}), Getekend(-0.75, 0.1, {{1, 449}}),
                                           onvolledig};
    KaartToestand kaart;
    ASSERT_TRUE(kaart.Kies(394, 150));
    ASSERT_TRUE(kaart.InZoomen());
    const std::vector<ZoomDruk> kaartPad = {{394, 150}};

    std::vector<Beschrijving> nederlands;
    std::vector<std::string> nederlandsOmschreven;
    // Runs twice, in Dutch and under the test translation, always in the same order. That is why
    // the two results can be compared index by index afterwards; a new text belongs in here, so
    // that both lists get it.
    const auto alles = [&](std::vector<Beschrijving>& beschrijvingen, std::vector<std::string>& omschrijvingen) {
        for (const RandBeeld& r : randen) {
            beschrijvingen.push_back(BeschrijfRand(r, tijd));
            omschrijvingen.push_back(OmschrijfRand(r, 300, 225));
        }
        for (const Baan* b : {&leeg, &stap, &vol, &buiten}) {
            beschrijvingen.push_back(BeschrijfBaan(*b, tijd));
            omschrijvingen.push_back(OmschrijfBaan(*b, 300, 300));
        }
        beschrijvingen.push_back(BeschrijfKaart(KaartToestand().Beeld(), {}, tijd));
        beschrijvingen.push_back(BeschrijfKaart(kaart.Beeld(), kaartPad, tijd, std::pair{-0.5, 0.5}));
        omschrijvingen.push_back(OmschrijfKaart(KaartToestand()));
        omschrijvingen.push_back(OmschrijfKaart(kaart));
        // 12 is the last count written as a word and 13 the first in digits, which takes the
        // separate sentence "%1 keer".
        for (int32_t keer : {1, 5, 12, 13})
            omschrijvingen.push_back(KeerTekst(keer));
    };
    alles(nederlands, nederlandsOmschreven);

    std::vector<Beschrijving> vertaald;
    std::vector<std::string> omschreven;
    {
        // The inner block bounds the translation: what is checked after its closing brace is in
        // Dutch again.
        const MetTestVertaling vertaling;
        alles(vertaald, omschreven);

        // The values where the translation puts them.
        EXPECT_EQ(BeschrijfRand(onvolledig, tijd).titel,
                  "{Incomplete, zoomed in {3 times}: Grensveld for c = 0.25 + 0i}");
        EXPECT_NE(BeschrijfRand(onvolledig, tijd).omschrijving.find("(0, 0), (300, 225) and (450, 100)"),
                  std::string::npos);
        // The cross is the fourth value in Dutch but comes first here, so values must be filled in
        // by number, not in order of appearance. The count inside has its own braces because it
        // was translated on its own before it was filled in.
        EXPECT_EQ(OmschrijfRand(Getekend(-0.75, 0.1, {{450, 100}, {300, 225}}), 300, 225),
                  "{cross at (1, 0.833333333333333); c = -0.75 + 0.1i, zoomed in {twice} around (1, "
                  "0.833333333333333)}");
    }
    ASSERT_EQ(vertaald.size(), nederlands.size());
    for (size_t i = 0; i < vertaald.size(); ++i) {
        SCOPED_TRACE(nederlands[i].titel);
        AllesVertaald(vertaald[i], nederlands[i]);
        // The values of the program's own fields with words in them.
        if (nederlands[i].Veld("Zoompad") == "geen") {
            // The keys stay Dutch whatever the language, but a value that is a word has to be
            // translated. The Dutch run decides which descriptions have such a value.
            EXPECT_EQ(vertaald[i].Veld("Zoompad"), "{geen}");
        }
        if (nederlands[i].Veld("Venster") == "Kaart van c") {
            EXPECT_EQ(vertaald[i].Veld("Venster"), "{Kaart van c}");
        }
    }
    ASSERT_EQ(omschreven.size(), nederlandsOmschreven.size());
    for (const std::string& tekst : omschreven)
        EXPECT_FALSE(MetLetters(Onvertaald(tekst))) << tekst;

    // Without the translation, Dutch again.
    EXPECT_EQ(BeschrijfRand(onvolledig, tijd).titel, "Grensveld voor c = 0.25 + 0i, 3 keer ingezoomd (onvolledig)");
    EXPECT_EQ(KeerTekst(2), "twee keer");
}

// With the orbits with fewer digits drawn, the screen reader hears their labels after what it hears
// of the exact orbit, and a saved picture's description adds them after its own; every other text
// stays as it is, and every word goes through the translation.
TEST(Omschrijving, TheOrbitsWithFewerDigitsAreSaidWhileTheyAreDrawn)
{
    // Two orbits, each with its own window, get the same presses; only one draws the orbits with
    // fewer digits. The second serves as the reference, so the test need not repeat the texts of
    // the exact orbit.
    StilVenster venster, zonderVenster;
    Baan baan(venster), zonder(zonderVenster);
    const auto stappen = [](Baan& b, StilVenster& v, bool minder, int drukken) {
        b.BijAanmaak();
        b.BijReset();
        b.BijMinderCijfers(minder);
        // With c = -2 and a start in [-2, 2] the orbit never leaves that interval, so the plot
        // keeps its scale, while a small rounding error on average doubles with each step. An
        // error near 2^-25 in Single grows to about a pixel, 1/150, in some 18 steps; Double needs
        // more than 40. Hence 25 presses separate Single alone, at step 19.
        v.teksten[BaanDeel::aEdit] = "-2";
        v.teksten[BaanDeel::bEdit] = "0";
        v.teksten[BaanDeel::xEdit] = "0.3";
        b.BijEnterX();
        v.teksten[BaanDeel::yEdit] = "0";
        b.BijEnterY();
        for (int i = 0; i < drukken; ++i)
            b.BijTeken();
    };
    const std::string dubbel = "Double (16 cijfers, paars): ", enkel = "Single (7 cijfers, oranje): ";
    struct Geval {
        int drukken;
        std::string labels; // both labels' sentences, as the screen reader hears them
    };
    const Geval gevallen[] = {
        {0, dubbel + "verschijnt zodra de baan begint. " + enkel + "verschijnt zodra de baan begint"},
        {10, dubbel + "valt nog samen met de exacte baan. " + enkel + "valt nog samen met de exacte baan"},
        {25, dubbel + "valt nog samen met de exacte baan. " + enkel +
                 "vanaf stap 19 wijkt de baan met minder cijfers zichtbaar af"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.drukken);
        stappen(baan, venster, true, g.drukken);
        stappen(zonder, zonderVenster, false, g.drukken);
        EXPECT_EQ(OmschrijfBaan(baan, 300, 300), OmschrijfBaan(zonder, 300, 300) + ". " + g.labels);
        const Beschrijving met = BeschrijfBaan(baan, tijd), kaal = BeschrijfBaan(zonder, tijd);
        EXPECT_EQ(met.titel, kaal.titel);
        EXPECT_EQ(met.bestandsnaam, kaal.bestandsnaam);
        EXPECT_EQ(met.velden.size(), kaal.velden.size());
        EXPECT_EQ(met.onderschrift, kaal.onderschrift);
        // Before the first press nothing is drawn, so a saved picture says nothing about fewer
        // digits, although the screen reader already hears that the labels will appear.
        if (g.drukken == 0) {
            EXPECT_EQ(met.omschrijving, kaal.omschrijving);
            continue;
        }
        EXPECT_EQ(met.omschrijving, kaal.omschrijving +
                                        " Onder de baan ligt dezelfde baan, gerekend met minder cijfers. " + g.labels +
                                        ".");
        EXPECT_TRUE(
            std::all_of(met.omschrijving.begin(), met.omschrijving.end(), [](char c) { return c > 0 && c < 0x7F; }));
        // Comes after the comparisons with the Dutch texts and ends with this turn of the loop, so
        // the next case starts in Dutch again.
        const MetTestVertaling vertaling;
        EXPECT_FALSE(MetLetters(Onvertaald(OmschrijfBaan(baan, 300, 300)))) << OmschrijfBaan(baan, 300, 300);
        EXPECT_FALSE(MetLetters(Onvertaald(BeschrijfBaan(baan, tijd).omschrijving)));
    }
}
