// SPDX-License-Identifier: GPL-3.0-or-later
// Sessions as files: a session written and read back is the same session, every double bit for
// bit; the text has one exact form; every input that is no session of this program, or asks what
// the windows would not accept, is refused with its reason; and the sample file of version 1 keeps
// reading as the same session.
#include "beschrijving.h"
#include "sessie.h"
#include "testpaden.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>

namespace {

// Compares the bytes instead of the values, because == holds 0.0 and -0.0 equal. The number test
// needs this to notice a lost minus sign on a zero, which an ordinary comparison of doubles lets
// through.
bool Bitgelijk(double x, double y)
{
    return std::memcmp(&x, &y, sizeof x) == 0;
}

// A session with every part present, each of its numbers `g` where the windows accept any number.
Sessie Volledig(double g)
{
    // Callers rely on the result being a valid session that the writer accepts: tests of refusals
    // start from it and spoil one field, so that the reason they get can come from that field
    // alone.
    Sessie s;
    s.vensters = {{SessieVenster::Opening, 10, 20}, {SessieVenster::About, -3000, 4000}};
    // For g = 0.0 this makes b -0.0, so both zeros go through the file. The steps must be 0 here,
    // since the reader refuses any other count while the orbit is marked as not drawn.
    s.zwierlijn = ZwierlijnStand{g, -g, BeginPunt{-2, 0.1}, false, 0};
    // These are limits that are still accepted: a and b at the two ends of [-2, 2], and the zoom
    // presses in opposite corners of the frame, (1, 1) and (599, 449). Moving any of them one step
    // outward would make the session invalid.
    s.grensveld = GrensveldStand{-2, 2, true, {{1, 1}, {599, 449}}, true};
    // The zoom path stays empty because zoom 2 comes with a centre; the reader refuses a map that
    // gives both forms.
    s.kaart = KaartStand{{}, 2, KaartKeuze{-2.5, 1}, KaartKeuze{0.1, -0.2}, false, true};
    return s;
}

// Each number goes from session to text, back to a session and to text again. The first text is
// checked for the expected digits, the session for equal bits, and the second text for being
// identical to the first.
TEST(Sessie, NumbersAreWrittenShortestWithAPointAndReadBackBitForBit)
{
    // The separator of the user's settings does not reach the file.
    std::setlocale(LC_ALL, "nl_NL.UTF-8");
    struct Geval {
        double getal;
        const char* tekst;
    };
    // The expected texts use the fewest digits that still read back as the same double: 0.1 needs
    // one, while 0.1 + 0.2 needs seventeen. A whole number such as 2 gets ".0", and a large or
    // small one such as 1e22 gets an exponent instead.
    const Geval gevallen[] = {
        {0.1, "0.1"},
        {-0.0, "-0.0"},
        {0.0, "0.0"},
        {2, "2.0"},
        {-360, "-360.0"},
        {1e-300, "1e-300"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {-std::numeric_limits<double>::max(), "-1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e22, "1e+22"},
        {-0.122561, "-0.122561"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        const Sessie s = Volledig(g.getal);
        const std::string tekst = SessieNaarTekst(s);
        // The comma and newline belong to the search: without them "0.1" would also be found at
        // the start of a longer number such as "0.10". The a of grensveld cannot match by
        // accident, because it is written as -2.0 and no case has that value.
        EXPECT_NE(tekst.find(std::string("\"a\": ") + g.tekst + ",\n"), std::string::npos) << tekst;
        const Sessie terug = SessieUitTekst(tekst);
        EXPECT_EQ(terug, s);
        // Equality of the sessions does not settle the sign of a zero, so a and b are compared bit
        // for bit as well.
        EXPECT_TRUE(Bitgelijk(terug.zwierlijn->a, g.getal));
        EXPECT_TRUE(Bitgelijk(terug.zwierlijn->b, -g.getal));
        EXPECT_EQ(SessieNaarTekst(terug), tekst);
    }
    // The locale holds for the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_ALL, "C");
}

TEST(Sessie, EveryFormOfASessionComesBackTheSame)
{
    Sessie leeg;
    Sessie hoekKeuze;
    // A start is one of three forms: a point, a numbered choice of angle or an angle. The sessions
    // here use each of them, so each key the writer can choose is read back. Drawn with 0 steps is
    // valid too.
    hoekKeuze.zwierlijn = ZwierlijnStand{0.25, 0, BeginKeuze{6}, true, 0};
    Sessie hoek;
    // An angle has no range of its own, unlike the choice of angle, which must lie in 1 to 6;
    // -1000 must therefore come back unchanged.
    hoek.zwierlijn = ZwierlijnStand{-0.5, 0.5, BeginHoek{-1000}, true, 7};
    hoek.vensters = {{SessieVenster::Zwierlijn, 0, 0}};
    Sessie nietGetekend;
    // While nothing is drawn the zoom path has to be empty, otherwise the writer refuses the
    // session.
    nietGetekend.grensveld = GrensveldStand{0.285, 0.01, false, {}, false};
    // The a and b of zwierlijn are not held to [-2, 2] as those of grensveld are, so -1e10 is a
    // valid value here.
    nietGetekend.zwierlijn = ZwierlijnStand{-1e10, 3, BeginPunt{}, false, 0};
    Sessie kaartZonderKeuze;
    kaartZonderKeuze.kaart = KaartStand{};
    Sessie alleVensters;
    // The loop runs over the table of names, so a window added there is tested without a change
    // here. Left and top differ from the second window on: window 3 gets (300, -3), and exchanging
    // the two would show.
    for (int v = 0; v < int(SessieVensterNamen.size()); ++v)
        alleVensters.vensters.push_back({SessieVenster(v), v * 100, -v});
    Sessie langPad = Volledig(1);
    // As deep as the numbers go in a corner.
    langPad.grensveld->zoomPad.assign(20, ZoomDruk{599, 1});
    Sessie kaartPad;
    // A default map has no zoom with centre, which leaves room for a zoom path; this covers the
    // other of the map's two forms.
    kaartPad.kaart = KaartStand{};
    kaartPad.kaart->zoomPad.assign(20, ZoomDruk{1, 449});

    for (const Sessie& s : {leeg, hoekKeuze, hoek, nietGetekend, kaartZonderKeuze, alleVensters, langPad, kaartPad}) {
        const std::string tekst = SessieNaarTekst(s);
        SCOPED_TRACE(tekst);
        EXPECT_EQ(SessieUitTekst(tekst), s);
    }
}

TEST(Sessie, TheTextOfASmallSession)
{
    // The starting point is a choice of angle and the map uses zoom with a centre, so "hoekkeuze"
    // stands where another start would have its own key, and the map is written without "zoompad".
    Sessie s;
    s.vensters = {{SessieVenster::Opening, 40, 30}, {SessieVenster::Grensveld, 700, 30}};
    s.zwierlijn = ZwierlijnStand{-1, 0, BeginKeuze{5}, true, 13};
    s.grensveld = GrensveldStand{-0.122561, 0.744862, true, {{450, 100}, {300, 225}}, false};
    s.kaart = KaartStand{{}, 3, KaartKeuze{-0.75, 0.1}, KaartKeuze{-1, 0}, true, false};
    // The whole text is compared, so the order of the keys, the indentation and the lists kept on
    // one line are all fixed here. Any change in the layout of the writer fails this test, even if
    // the reader would still accept the result.
    EXPECT_EQ(SessieNaarTekst(s), R"({
  "zwierlijn-sessie": 1,
  "vensters": [
    {"venster": "Opening", "links": 40, "boven": 30},
    {"venster": "Grensveld", "links": 700, "boven": 30}
  ],
  "zwierlijn": {
    "a": -1.0,
    "b": 0.0,
    "hoekkeuze": 5,
    "getekend": true,
    "stappen": 13
  },
  "grensveld": {
    "a": -0.122561,
    "b": 0.744862,
    "getekend": true,
    "zoompad": [[450, 100], [300, 225]],
    "klikToontBaan": false
  },
  "kaart": {
    "zoom": 3,
    "centrum": [-0.75, 0.1],
    "c": [-1.0, 0.0],
    "aanbevolen": true,
    "baanVanNul": false
  }
}
)");
    // The three states are left out when they are absent, but the list of windows is written even
    // when empty, because the reader refuses a session without "vensters".
    EXPECT_EQ(SessieNaarTekst(Sessie{}), "{\n  \"zwierlijn-sessie\": 1,\n  \"vensters\": []\n}\n");
}

TEST(Sessie, WhatJsonAllowsIsRead)
{
    // Any order, any white space, escapes in strings, integers for doubles, a byte order mark.
    const Sessie s = SessieUitTekst("\xEF\xBB\xBF \r\n\t{\"vensters\":[{\"boven\":-0,\"links\":5,\"venster\":"
                                    "\"\\u004Fp\\u0065ning\"}],\"kaart\":{\"baanVanNul\":false,\"aanbevolen\":true,"
                                    "\"c\":[-1,2E-1],\"zoompad\":[[1,1]]},\"zwierlijn-sessie\":1}  ");
    Sessie verwacht;
    verwacht.vensters = {{SessieVenster::Opening, 5, 0}};
    // A map read from a zoom path keeps zoom 0 and no centre.
    verwacht.kaart = KaartStand{{{1, 1}}, 0, {}, KaartKeuze{-1, 0.2}, true, false};
    EXPECT_EQ(s, verwacht);
}

// Each input refused, with the reason it gives.
TEST(Sessie, RefusedInputsSayWhy)
{
    // This and the two beginnings below are left open on purpose: each case adds its own keys and
    // the closing braces. What they already contain is valid, so the reason comes from what the
    // case adds.
    const std::string kop = "{\"zwierlijn-sessie\": 1, \"vensters\": [], ";
    const std::string grens =
        kop + "\"grensveld\": {\"a\": 0, \"b\": 0, \"getekend\": true, \"klikToontBaan\": false, ";
    // The start is missing here and each case supplies it, right or wrong.
    const std::string zw = kop + "\"zwierlijn\": {\"a\": 0, \"b\": 0, \"stappen\": 0, ";
    // One press stands here and the loop adds the maximum of 200, which gives 201: one too many.
    // Each press is valid in itself, so nothing but the number of them can be refused.
    std::string langPad = grens + "\"zoompad\": [[1, 1]";
    for (std::size_t k = 0; k < SessieMaxZoomDrukken; ++k)
        langPad += ", [1, 1]";
    langPad += "]}}";
    // The 21 entries are empty objects, which are no valid windows. That the expected reason is
    // nevertheless the number of them requires the count to be checked before the entries are
    // read.
    std::string veelVensters = "{\"zwierlijn-sessie\": 1, \"vensters\": [{}";
    for (std::size_t k = 0; k < SessieMaxVensters; ++k)
        veelVensters += ", {}";
    veelVensters += "]}";

    struct Geval {
        std::string tekst;
        std::string reden;
    };
    // The reasons also fix the order of the checks. A text of blanks that is too long is refused
    // for its size, not as JSON; version 2 is reported before the unknown key beside it; a
    // repeated key is reported before its value of the wrong kind. Columns count from 1: in
    // {"zwierlijn-sessie": 01} the 0 stands in column 22 and is a complete number, so the 1 in
    // column 23 is unexpected. For the orbit with c = 1 from 0, seven steps give 1, 2, 5, 26, 677,
    // 458330 and 210066388901; the eighth is refused.
    const Geval gevallen[] = {
        // Not JSON, or damaged.
        {"", "Geen JSON of beschadigd: de tekst houdt op midden in een waarde, op regel 1, kolom 1."},
        {"PNG\x89", "Geen JSON of beschadigd: onverwacht teken op regel 1, kolom 1."},
        {"{\"zwierlijn-sessie\": 1,\n  \"vensters\": [}", "Geen JSON of beschadigd: onverwacht teken op regel 2, "
                                                          "kolom 16."},
        {"{\"zwierlijn-sessie\": 1, \"vensters\": [", "Geen JSON of beschadigd: de tekst houdt op midden in een "
                                                      "waarde, op regel 1, kolom 38."},
        {"{\"zwierlijn-sessie\": 01}", "Geen JSON of beschadigd: onverwacht teken op regel 1, kolom 23."},
        {"{\"zwierlijn-sessie\": 1.}", "Geen JSON of beschadigd: een ongeldig getal op regel 1, kolom 24."},
        {"{\"zwierlijn-sessie\": 1,}", "Geen JSON of beschadigd: onverwacht teken op regel 1, kolom 24."},
        {"{} {}", "Geen JSON of beschadigd: er staat nog tekst na het einde, op regel 1, kolom 4."},
        {"{\"a\\x\": 1}", "Geen JSON of beschadigd: een ongeldig teken in een tekst, op regel 1, kolom 5."},
        {"{\"\\uD800x\": 1}", "Geen JSON of beschadigd: een ongeldig teken in een tekst, op regel 1, kolom 9."},
        {"{\"\\uDC00\": 1}", "Geen JSON of beschadigd: een ongeldig teken in een tekst, op regel 1, kolom 9."},
        {"{\"\xC0\xAF\": 1}", "Geen JSON of beschadigd: een ongeldig teken in een tekst, op regel 1, kolom 3."},
        {"{\"a\tb\": 1}", "Geen JSON of beschadigd: een ongeldig teken in een tekst, op regel 1, kolom 4."},
        {"[[[[[[[[[]]]]]]]]]", "Geen sessie: de waarden liggen meer dan 8 lagen diep, op regel 1, kolom 9."},
        {"{\"zwierlijn-sessie\": 1, \"zwierlijn-sessie\": 1}",
         "Geen sessie: de sleutel \"zwierlijn-sessie\" staat twee keer in hetzelfde object, op regel 1, kolom 25."},
        {std::string(SessieMaxBytes + 1, ' '), "Het bestand is groter dan 1048576 bytes; zo groot is geen sessie."},
        // Not a session of this program.
        {"[]", "Geen Zwierlijn-sessie: de tekst is geen JSON-object."},
        {"{\"versie\": 1}", "Geen Zwierlijn-sessie: de sleutel \"zwierlijn-sessie\" ontbreekt."},
        {"{\"zwierlijn-sessie\": 2, \"iets\": true}", "Deze sessie heeft versie 2 en komt van een nieuwer programma; "
                                                      "dit programma leest tot en met versie 1."},
        {"{\"zwierlijn-sessie\": 0}", "Geen Zwierlijn-sessie: versie 0 bestaat niet."},
        {"{\"zwierlijn-sessie\": \"1\"}", "Geen sessie: zwierlijn-sessie moet een geheel getal zijn."},
        {"{\"zwierlijn-sessie\": 1}", "Geen volledige sessie: de sleutel \"vensters\" ontbreekt in de sessie."},
        // Unknown keys and windows.
        {kop + "\"kleur\": 3}", "Onbekende sleutel \"kleur\" in de sessie."},
        {grens + "\"zoompad\": [], \"Zoompad\": []}}", "Onbekende sleutel \"Zoompad\" in grensveld."},
        {"{\"zwierlijn-sessie\": 1, \"vensters\": [{\"venster\": \"Kaart van c\", \"links\": 0, \"boven\": 0}]}",
         "Onbekend venster \"Kaart van c\" in vensters[0]."},
        {"{\"zwierlijn-sessie\": 1, \"vensters\": [{\"venster\": \"\\ud83d\\ude00\", \"links\": 0, \"boven\": 0}]}",
         "Onbekend venster \"\xF0\x9F\x98\x80\" in vensters[0]."},
        {"{\"zwierlijn-sessie\": 1, \"vensters\": [{\"venster\": \"Help\", \"links\": 0, \"boven\": 0}, "
         "{\"venster\": \"Help\", \"links\": 9, \"boven\": 9}]}",
         "Het venster \"Help\" staat twee keer in vensters (vensters[1])."},
        // Values of the wrong kind, or outside what the windows accept.
        {kop + "\"kaart\": null}", "Geen sessie: kaart moet een object zijn."},
        {grens + "\"zoompad\": [[1, 1.0]]}}", "Geen sessie: grensveld.zoompad[0][1] moet een geheel getal zijn."},
        {grens + "\"zoompad\": [[1, 2, 3]]}}",
         "Geen sessie: grensveld.zoompad[0] moet een lijst van twee gehele getallen zijn (kolom, rij)."},
        {grens + "\"zoompad\": [[300, 225], [600, 225]]}}",
         "grensveld.zoompad[1] = (600, 225) ligt niet binnen het kader (kolom 1 tot en met 599, rij 1 tot en met "
         "449)."},
        {kop + "\"kaart\": {\"zoompad\": [[1, 0]], \"aanbevolen\": true, \"baanVanNul\": false}}",
         "kaart.zoompad[0] = (1, 0) ligt niet binnen het kader (kolom 1 tot en met 599, rij 1 tot en met 449)."},
        {grens + "\"zoompad\": [[9999999999, 1]]}}",
         "Het getal 9999999999 in grensveld.zoompad[0][0] valt buiten het bereik van de gehele getallen."},
        {kop + "\"grensveld\": {\"a\": 2.0000000000000004, \"b\": 0, \"getekend\": true, \"zoompad\": [], "
               "\"klikToontBaan\": false}}",
         "grensveld.a = 2.0000000000000004 ligt buiten [-2.0, 2.0]."},
        {kop + "\"grensveld\": {\"a\": 0, \"b\": 0, \"getekend\": false, \"zoompad\": [[1, 1]], "
               "\"klikToontBaan\": false}}",
         "grensveld.zoompad moet leeg zijn zolang grensveld.getekend false is."},
        {grens + "\"zoompad\": [], \"klikToontBaan\": 1}}", "Geen sessie: de sleutel \"klikToontBaan\" staat twee "
                                                            "keer in hetzelfde object, op regel 1, kolom 128."},
        {kop + "\"grensveld\": {\"a\": 0, \"b\": 0, \"getekend\": 1, \"zoompad\": [], \"klikToontBaan\": false}}",
         "Geen sessie: grensveld.getekend moet true of false zijn."},
        {zw + "\"hoekkeuze\": 7}}", "zwierlijn.hoekkeuze = 7 ligt buiten 1 tot en met 6."},
        {zw + "\"hoekkeuze\": 0}}", "zwierlijn.hoekkeuze = 0 ligt buiten 1 tot en met 6."},
        {zw + "\"beginpunt\": [0, 3]}}", "zwierlijn.beginpunt[1] = 3.0 ligt buiten [-2.0, 2.0]."},
        {zw + "\"beginpunt\": [0]}}", "Geen sessie: zwierlijn.beginpunt moet een lijst van twee getallen zijn."},
        {zw + "\"hoek\": 1, \"hoekkeuze\": 1}}",
         "Geen sessie: zwierlijn moet precies een van \"beginpunt\", \"hoekkeuze\" en \"hoek\" hebben."},
        {zw + "\"hoek\": 1e400}}", "Het getal 1e400 in zwierlijn.hoek valt buiten het bereik van de getallen."},
        {kop + "\"zwierlijn\": {\"a\": 0, \"b\": 0, \"stappen\": 51, \"hoekkeuze\": 1}}",
         "zwierlijn.stappen = 51 ligt buiten 0 tot en met 50."},
        {kop + "\"zwierlijn\": {\"a\": 0, \"b\": 0, \"stappen\": -1, \"hoekkeuze\": 1}}",
         "zwierlijn.stappen = -1 ligt buiten 0 tot en met 50."},
        {"{\"zwierlijn-sessie\": 1, \"vensters\": [{\"venster\": \"Help\", \"links\": 1000001, \"boven\": 0}]}",
         "vensters[0].links = 1000001 ligt buiten -1000000 tot en met 1000000."},
        {kop + "\"zwierlijn\": {\"a\": 0, \"b\": 0, \"stappen\": 3, \"getekend\": false, \"hoekkeuze\": 1}}",
         "zwierlijn.stappen moet 0 zijn zolang zwierlijn.getekend false is."},
        {kop + "\"zwierlijn\": {\"a\": 1, \"b\": 0, \"stappen\": 8, \"beginpunt\": [0, 0]}}",
         "zwierlijn.stappen = 8, maar deze baan kan na 7 stappen niet verder."},
        {kop + "\"kaart\": {\"c\": [3.5, 0], \"aanbevolen\": true, \"baanVanNul\": false}}",
         "kaart.c[0] = 3.5 ligt buiten [-3.0, 3.0]."},
        {kop + "\"kaart\": {\"zoom\": 2, \"aanbevolen\": true, \"baanVanNul\": false}}",
         "Geen sessie: in kaart horen \"zoom\" en \"centrum\" bij elkaar."},
        {kop + "\"kaart\": {\"zoom\": 2, \"centrum\": [0, 0], \"zoompad\": [], \"aanbevolen\": true, "
               "\"baanVanNul\": false}}",
         "Geen sessie: kaart heeft \"zoompad\" of \"zoom\" met \"centrum\", niet beide."},
        {kop + "\"kaart\": {\"zoom\": 60, \"centrum\": [1, 1], \"aanbevolen\": true, \"baanVanNul\": false}}",
         "kaart.zoom zoomt verder in dan de getallen van het programma kunnen laten zien."},
        // Too large.
        {langPad, "Het zoompad grensveld.zoompad heeft 201 drukken; meer dan 200 worden niet gelezen."},
        {veelVensters, "De sessie noemt 21 vensters; meer dan 20 worden niet gelezen."},
    };
    for (const Geval& g : gevallen) {
        // The trace is cut to 200 characters because one of the inputs is more than a megabyte
        // long.
        SCOPED_TRACE(g.tekst.substr(0, 200));
        try {
            SessieUitTekst(g.tekst);
            // Reached when nothing was thrown, which would otherwise let the case pass unnoticed.
            ADD_FAILURE() << "read";
        } catch (const ESessieFout& fout) {
            // The expected reason is a std::string, so the characters are compared and not two
            // pointers.
            EXPECT_EQ(fout.what(), g.reden);
            EXPECT_STREQ(fout.Reden().context, "Sessie");
            // The error carries its reason twice, as the text of what() and as a message that can
            // be turned into Dutch; the two must not drift apart.
            EXPECT_EQ(NederlandseTekst(fout.Reden()), g.reden);
        }
    }
}

// The writer never writes what the reader would refuse.
TEST(Sessie, TheWriterRefusesWhatTheReaderWould)
{
    struct Geval {
        Sessie sessie;
        std::string reden;
    };
    // Each case takes a valid session and spoils a single field, so that the reason names that
    // field. JSON has no way to write NaN or an infinity, so the writer has to stop at them.
    Sessie nan = Volledig(0);
    nan.zwierlijn->a = std::numeric_limits<double>::quiet_NaN();
    Sessie oneindig = Volledig(0);
    oneindig.kaart->c->b = -std::numeric_limits<double>::infinity();
    Sessie pad = Volledig(0);
    // The full session already has two presses, so this one gets index 2 in the reason. Columns
    // and rows start at 1, which puts (0, 0) just outside the frame.
    pad.grensveld->zoomPad.push_back({0, 0});
    Sessie versie = Volledig(0);
    // The reader accepts nothing newer than version 1, so a session that claims version 2 may not
    // be written either.
    versie.versie = 2;
    const Geval gevallen[] = {
        {nan, "zwierlijn.a is geen eindig getal."},
        {oneindig, "kaart.c[1] is geen eindig getal."},
        {pad, "grensveld.zoompad[2] = (0, 0) ligt niet binnen het kader (kolom 1 tot en met 599, rij 1 tot en met "
              "449)."},
        {versie, "Deze sessie heeft versie 2; dit programma leest versie 1."},
    };
    for (const Geval& g : gevallen) {
        try {
            SessieNaarTekst(g.sessie);
            ADD_FAILURE() << "written: " << g.reden;
        } catch (const ESessieFout& fout) {
            EXPECT_EQ(fout.what(), g.reden);
        }
    }
}

// The orbits with fewer digits of the orbit window: written as the zwierlijn object's last member
// only when they are drawn, so that every other session keeps its text to the byte; read as true or
// false when present, in any place.
TEST(Sessie, TheOrbitsWithFewerDigitsAreWrittenOnlyWhenDrawn)
{
    Sessie uit;
    // With c = -2 a start in [-2, 2] on the real axis stays in that interval, because x² - 2 does
    // too. The orbit can therefore take all 30 steps; the reader refuses a count that the orbit
    // cannot reach.
    uit.zwierlijn = ZwierlijnStand{-2, 0, BeginPunt{0.3, 0}, true, 30};
    Sessie aan = uit;
    aan.zwierlijn->minderCijfers = true;
    const std::string zonder = SessieNaarTekst(uit);
    const std::string met = SessieNaarTekst(aan);
    EXPECT_EQ(zonder.find("minderCijfers"), std::string::npos);
    const std::string slot = "    \"stappen\": 30\n  }\n}\n";
    // An assertion that stops the test, because the next check cuts this ending off by its length
    // and would compare nonsense if the text ended otherwise.
    ASSERT_TRUE(zonder.ends_with(slot)) << zonder;
    // Everything before the ending must be the same in both texts; the one difference is a comma
    // after the steps and the new last member.
    EXPECT_EQ(met, zonder.substr(0, zonder.size() - slot.size()) +
                       "    \"stappen\": 30,\n    \"minderCijfers\": true\n  }\n}\n");
    EXPECT_EQ(SessieUitTekst(met), aan);
    // A session without the key reads as false, which is what makes it possible to leave it out.
    EXPECT_EQ(SessieUitTekst(zonder), uit);
    EXPECT_EQ(SessieUitRegel(SessieNaarRegel(aan)), aan);

    // This leaves out "getekend", which then counts as true: 30 steps are accepted below, while
    // with "getekend": false any count other than 0 is refused.
    const std::string kop = "{\"zwierlijn-sessie\": 1, \"vensters\": [], \"zwierlijn\": {\"a\": -2, \"b\": 0, "
                            "\"beginpunt\": [0.3, 0], ";
    struct Geval {
        std::string tekst;
        bool minderCijfers;
    };
    // The reader takes more than the writer produces: an explicit false, the key before the steps,
    // and true for an orbit that is not drawn.
    const Geval gelezen[] = {
        {kop + "\"minderCijfers\": false, \"stappen\": 30}}", false},
        {kop + "\"minderCijfers\": true, \"getekend\": false, \"stappen\": 0}}", true},
        {kop + "\"stappen\": 30, \"minderCijfers\": true}}", true},
    };
    for (const Geval& g : gelezen)
        EXPECT_EQ(SessieUitTekst(g.tekst).zwierlijn->minderCijfers, g.minderCijfers) << g.tekst;
    try {
        SessieUitTekst(kop + "\"stappen\": 30, \"minderCijfers\": 1}}");
        ADD_FAILURE() << "read";
    } catch (const ESessieFout& fout) {
        EXPECT_STREQ(fout.what(), "Geen sessie: zwierlijn.minderCijfers moet true of false zijn.");
    }
}

// The sample of version 1: every later version must read it as this same session.
TEST(Sessie, TheSampleOfVersion1KeepsItsMeaning)
{
    // Opened in binary mode so that the bytes reach the reader as they are stored, without any
    // conversion of line ends.
    std::ifstream bestand(std::string(testpaden::bronmap) + "/tests/core/sessies/voorbeeld-1.zwierlijn",
                          std::ios::binary);
    // Without this stop a missing file would reach the reader as an empty text and be reported as
    // damaged JSON.
    ASSERT_TRUE(bestand);
    std::ostringstream inhoud;
    inhoud << bestand.rdbuf();

    // The expected session is spelled out by hand and does not come from the writer, so a change
    // made to reader and writer together still shows. Fields not named here, such as
    // minderCijfers, keep their defaults, and the sample must read as those defaults.
    Sessie verwacht;
    verwacht.vensters = {{SessieVenster::Opening, 40, 30},
                         {SessieVenster::Kaart, 700, 30},
                         {SessieVenster::Grensveld, 40, 520},
                         {SessieVenster::Zwierlijn, 700, 520},
                         {SessieVenster::Toelichting, -1200, 0}};
    verwacht.zwierlijn = ZwierlijnStand{-0.122561, 0.744862, BeginPunt{0.30000000000000004, -0.5}, true, 13};
    verwacht.grensveld = GrensveldStand{-0.122561, 0.744862, true, {{450, 100}, {300, 225}, {1, 449}}, true};
    verwacht.kaart = KaartStand{{{200, 150}}, 0, {}, KaartKeuze{-0.122, 0.745}, false, true};
    EXPECT_EQ(SessieUitTekst(inhoud.str()), verwacht);
}

} // namespace

namespace {

// The short line: the same session back, whatever a chat does to its white space; a damaged line
// refused.
TEST(Sessie, TheShortLineCarriesTheSameSession)
{
    Sessie klein;
    klein.vensters = {{SessieVenster::Grensveld, 40, 30}};
    klein.grensveld = GrensveldStand{-0.122561, 0.744862, true, {{450, 100}, {300, 225}}, false};
    for (const Sessie& s : {Volledig(0.1), Volledig(-1e-300), klein, Sessie{}}) {
        const std::string regel = SessieNaarRegel(s);
        SCOPED_TRACE(regel);
        // Searching backwards from position 0 can match at the start alone, so this tests the
        // prefix without going through the rest of the line.
        EXPECT_EQ(regel.rfind("zwierlijn:", 0), 0u);
        // After the prefix the line keeps to the alphabet of URL-safe base64, which has no "+",
        // "/" or "=".
        EXPECT_EQ(regel.find_first_not_of("zwierlijn:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos);
        EXPECT_TRUE(IsSessieRegel("\n  " + regel));
        EXPECT_EQ(SessieUitRegel(regel), s);
        // The prefix takes 10 characters, so the break falls 20 characters into the data. White
        // space must be dropped there as well as at both ends.
        std::string gebroken = "  " + regel.substr(0, 30) + "\r\n" + regel.substr(30) + "\n";
        EXPECT_EQ(SessieUitRegel(gebroken), s);
    }
    // A short session makes a short line.
    EXPECT_LT(SessieNaarRegel(klein).size(), 300u);

    const std::string regel = SessieNaarRegel(klein);
    struct Geval {
        std::string regel;
        std::string reden;
    };
    // The damage is found at different stages. A foreign character or a lost last character is
    // noticed in the line itself. The cut at 58 leaves 48 characters after the prefix, which
    // decode neatly to 36 bytes, so it is the JSON reader that misses the rest, at column 37. The
    // last line has 1399124 characters of data, good for 1049343 bytes, just over the limit of
    // 1048576.
    const Geval gevallen[] = {
        {"{\"zwierlijn-sessie\": 1}", "Geen sessieregel: een sessieregel begint met \"zwierlijn:\"."},
        {regel.substr(0, 40) + "=" + regel.substr(41),
         "Geen sessieregel of beschadigd: het teken \"=\" hoort er niet in."},
        {regel.substr(0, regel.size() - 1), "Geen sessieregel of beschadigd: de regel is afgebroken."},
        {regel.substr(0, 58), "Geen JSON of beschadigd: de tekst houdt op midden in een waarde, op regel 1, kolom 37."},
        {"zwierlijn:" + std::string(SessieMaxBytes / 3 * 4 + 1024, 'A'),
         "Het bestand is groter dan 1048576 bytes; zo groot is geen sessie."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.regel.substr(0, 100));
        try {
            SessieUitRegel(g.regel);
            ADD_FAILURE() << "read";
        } catch (const ESessieFout& fout) {
            EXPECT_EQ(fout.what(), g.reden);
        }
    }
}

// A picture's fields: its session where it carries one; otherwise the state of its own window from
// the fields that pictures carried before, exact where they wrote the numbers exactly.
TEST(Sessie, APictureGivesItsSession)
{
    using Velden = std::map<std::string, std::string>;
    // Hands the fields to the reader as a lookup function. A field that the picture does not have
    // is answered with an empty string, so the reader sees no difference between an absent field
    // and an empty one.
    auto lees = [](const Velden& velden) {
        return SessieUitVelden([&](const std::string& sleutel) {
            const auto v = velden.find(sleutel);
            return v == velden.end() ? std::string() : v->second;
        });
    };
    Sessie met = Volledig(0.5);
    // The session holds all three states, while the window named beside it is Grensveld alone;
    // getting everything back shows that the session field goes before the older fields.
    EXPECT_EQ(lees({{"Venster", "Grensveld"}, {"Sessie", SessieNaarTekst(met)}}), met);

    // What older pictures of Grensveld carried, as the program writes it.
    RandBeeld beeld;
    beeld.BeeldBegonnen(-0.7269, 0.18890000000000001);
    // Both presses must succeed, otherwise the described command would hold a shorter path than
    // the one expected below.
    ASSERT_TRUE(beeld.InZoomen(450, 100));
    ASSERT_TRUE(beeld.InZoomen(1, 449));
    Velden rand;
    // The fields come from the program's own description of a picture, so a change in that wording
    // that the reader cannot follow fails here.
    for (const TekstVeld& v : BeschrijfRand(beeld, "").velden)
        rand[v.sleutel] = v.waarde;
    Sessie oudRand;
    oudRand.grensveld = GrensveldStand{-0.7269, 0.18890000000000001, true, {{450, 100}, {1, 449}}, false};
    EXPECT_EQ(lees(rand), oudRand);
    Sessie zonderBeeld;
    // The name of the window alone is enough for a session: that window in its default state, with
    // nothing drawn.
    zonderBeeld.grensveld = GrensveldStand{};
    EXPECT_EQ(lees({{"Venster", "Grensveld"}}), zonderBeeld);

    // Older pictures of Zwierlijn, with the decimal separator of the user's settings a comma.
    ZetDecimaalTeken(U',');
    Sessie oudBaan;
    oudBaan.zwierlijn = ZwierlijnStand{-1, 0.1, BeginPunt{0.3, -1E-5}, true, 4};
    EXPECT_EQ(
        lees({{"Venster", "Zwierlijn"}, {"c", "-1 + 0.1i"}, {"Beginpunt", "(0.3, -1E-5)"}, {"Aantal iteraties", "4"}}),
        oudBaan);
    // The sign of b stands apart from its digits in "-1 - 0.1i" and has to be joined to them;
    // dropping it would give the previous session.
    oudBaan.zwierlijn->b = -0.1;
    EXPECT_EQ(
        lees({{"Venster", "Zwierlijn"}, {"c", "-1 - 0.1i"}, {"Beginpunt", "(0.3, -1E-5)"}, {"Aantal iteraties", "4"}}),
        oudBaan);
    ZetDecimaalTeken(U'.');

    struct Geval {
        Velden velden;
        std::string reden;
    };
    // Two kinds of failure are kept apart: "450" without a row cannot be parsed and counts as
    // damage, whereas "0,0" parses and is then refused by the same frame check as a zoom path in a
    // file. A session field that is present but wrong is refused with its own reason and does not
    // fall back to the older fields.
    const Geval gevallen[] = {
        {{}, "Dit plaatje draagt geen sessie: het is niet door Zwierlijn opgeslagen."},
        {{{"Venster", "Grensveld"}, {"Opdracht", "grensveld --zoom 450 0 0 'x.png'"}},
         "Het veld \"Opdracht\" van het plaatje is beschadigd."},
        {{{"Venster", "Grensveld"}, {"Opdracht", "grensveld --zoom 0,0 0 0 'x.png'"}},
         "grensveld.zoompad[0] = (0, 0) ligt niet binnen het kader (kolom 1 tot en met 599, rij 1 tot en met 449)."},
        {{{"Venster", "Zwierlijn"}, {"c", "-1 + 0.1"}}, "Het veld \"c\" van het plaatje is beschadigd."},
        {{{"Venster", "Zwierlijn"}, {"c", "-1 + 0.1i"}, {"Beginpunt", "(0.3; 1)"}, {"Aantal iteraties", "4"}},
         "Het veld \"Beginpunt\" van het plaatje is beschadigd."},
        {{{"Venster", "Grensveld"}, {"Sessie", "{}"}},
         "Geen Zwierlijn-sessie: de sleutel \"zwierlijn-sessie\" ontbreekt."},
    };
    for (const Geval& g : gevallen) {
        try {
            lees(g.velden);
            ADD_FAILURE() << "read: " << g.reden;
        } catch (const ESessieFout& fout) {
            EXPECT_EQ(fout.what(), g.reden);
        }
    }
}

} // namespace
