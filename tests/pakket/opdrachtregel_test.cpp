// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the built program zwierlijn: --help names every window of its manual page,
// and a wrong argument is refused with exit code 2 and a message of the program's own, also where
// there is no display at all; all of it in Dutch or in English, as the program's language is chosen,
// or in a language that is only data.
#include "proces.h"

#include "testpaden.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string programma = testpaden::zwierlijn;

// The text with every run of white space (line ends too) made one space.
std::string EenRegel(const std::string& tekst)
{
    return std::regex_replace(tekst, std::regex(R"(\s+)"), " ");
}

// The names of the windows in the section of the manual page (docs/man/...) that lists them: the
// bold tag of each entry, with the troff escape of the caret read as "^".
std::vector<std::string> VenstersVanDeHandleiding(const std::string& pad, const std::string& sectie)
{
    std::istringstream pagina(LeesBestand(std::string(testpaden::bronmap) + "/docs/man/" + pad));
    std::vector<std::string> namen;
    bool inSectie = false, label = false;
    for (std::string r; std::getline(pagina, r);) {
        if (r.rfind(".SH", 0) == 0) {
            inSectie = r == ".SH " + sectie;
            continue;
        }
        if (inSectie && label && r.rfind(".B ", 0) == 0)
            namen.push_back(std::regex_replace(r.substr(3), std::regex(R"(\\\(ha)"), "^"));
        label = inSectie && r == ".TP";
    }
    return namen;
}

// The program started with no display of any kind (no DISPLAY, no WAYLAND_DISPLAY, no
// QT_QPA_PLATFORM: Qt would find none), with the language settings given and a home folder of the
// test's own, where no language has been chosen in the program unless the test puts it there.
std::string ZonderBeeldscherm(const TijdelijkeMap& thuis, const std::string& taal)
{
    return Samen("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES "
                 "-u XDG_CONFIG_HOME HOME=",
                 Aanhalen(thuis.Pad()), " ", taal, " ", Aanhalen(programma));
}

} // namespace

TEST(ZwierlijnOpdrachtregel, HelpNamesEveryWindowOfTheManualPage)
{
    struct Geval {
        std::string taal;            // the language settings
        std::string pagina;          // the manual page in that language
        std::string sectie;          // its section of the windows
        std::string openingsvenster; // its caption, and what --help calls it
        std::string wat;
    };
    const Geval gevallen[] = {
        {"LANG=nl_NL.UTF-8", "zwierlijn.1", "VENSTERS", "Het itereren van de functie f(z)=z^2+c", "openingsvenster"},
        {"LANG=en_GB.UTF-8", "en/zwierlijn.1", "WINDOWS", "Iterating the function f(z)=z^2+c", "opening window"},
    };
    for (const Geval& g : gevallen) {
        const std::vector<std::string> vensters = VenstersVanDeHandleiding(g.pagina, g.sectie);
        ASSERT_EQ(vensters.size(), 8u) << g.pagina << " describes the eight windows in " << g.sectie;
        EXPECT_EQ(vensters[0], g.openingsvenster) << "the opening window comes first";

        TijdelijkeMap map;
        const Uitkomst u = Voer(ZonderBeeldscherm(map, g.taal) + " --help", map);
        ASSERT_EQ(u.code, 0) << u.fout;
        // The usage, without the option lines (which name --help).
        const std::string uitleg = EenRegel(u.uit.substr(0, u.uit.find("\n  -")));
        // The opening window is not called by its caption but by what it is.
        EXPECT_NE(uitleg.find(g.wat), std::string::npos) << uitleg;
        for (size_t i = 1; i < vensters.size(); ++i) {
            const std::regex woord("(^|[^A-Za-z-])" + vensters[i] + "([^A-Za-z]|$)");
            EXPECT_TRUE(std::regex_search(uitleg, woord))
                << "zwierlijn --help with " << g.taal << " does not name the window " << vensters[i] << ":\n"
                << uitleg;
        }
    }
}

// The language chosen last in the program comes first, then the user's settings; the answers on
// the command line follow it.
TEST(ZwierlijnOpdrachtregel, HelpAndMessagesInTheLanguageTheProgramStartsIn)
{
    struct Geval {
        std::string gekozen; // the choice remembered by "Taal / Language", if any
        std::string taal;
        bool engels;
    };
    const Geval gevallen[] = {
        {"", "LANG=en_GB.UTF-8", true},
        {"", "LANG=nl_NL.UTF-8", false},
        {"", "LANG=C", false},
        {"", "", false},
        {"", "LANGUAGE=en LANG=nl_NL.UTF-8", true},
        {"", "LC_ALL=nl_NL.UTF-8 LANG=en_GB.UTF-8", false},
        {"en", "LANG=nl_NL.UTF-8", true},
        {"nl", "LANG=en_GB.UTF-8", false},
    };
    for (const Geval& g : gevallen) {
        TijdelijkeMap thuis;
        if (!g.gekozen.empty())
            thuis.Schrijf(".config/zwierlijn/zwierlijn.conf", "[General]\ntaal=" + g.gekozen + "\n");
        const std::string waar = g.gekozen + " " + g.taal;
        const Uitkomst hulp = Voer(ZonderBeeldscherm(thuis, g.taal) + " --help", thuis);
        EXPECT_EQ(hulp.code, 0) << waar << "\n" << hulp.fout;
        EXPECT_EQ(hulp.fout, "") << waar;
        EXPECT_EQ(hulp.uit.rfind(g.engels ? "Usage: zwierlijn [--help | --version | FILE]\n\nZwierlijn shows "
                                          : "Gebruik: zwierlijn [--help | --version | BESTAND]\n\nZwierlijn laat ",
                                 0),
                  0u)
            << waar << "\n"
            << hulp.uit;
        const Uitkomst fout = Voer(ZonderBeeldscherm(thuis, g.taal) + " --onzin", thuis);
        EXPECT_EQ(fout.code, 2) << waar;
        EXPECT_EQ(fout.fout, g.engels ? "zwierlijn: unknown argument '--onzin' (see zwierlijn --help)\n"
                                      : "zwierlijn: onbekend argument '--onzin' (zie zwierlijn --help)\n")
            << waar;
    }
}

// A language that is only data (tests/talen), in the folder ZWIERLIJN_TALEN names: asked for by the
// user's settings or chosen last in the program, the command line answers in it where it has the
// text, and in Dutch where it has not (the usage). Without the folder a choice of it is gone, and the
// user's settings count.
TEST(ZwierlijnOpdrachtregel, ALanguageThatIsOnlyDataAnswersWhereItHasTheText)
{
    const std::string talen = Samen("ZWIERLIJN_TALEN=", Aanhalen(std::string(testpaden::bronmap) + "/tests/talen"));
    struct Geval {
        std::string gekozen; // the choice remembered by "Taal / Language", if any
        std::string taal;
        std::string fout; // the whole of standard error for an unknown argument
    };
    const Geval gevallen[] = {
        {"", talen + " LANG=xx_XX.UTF-8", "zwierlijn: ONBEKEND ARGUMENT '--onzin' (ZIE ZWIERLIJN --HELP)\n"},
        {"", talen + " LANGUAGE=xx:en LANG=en_GB.UTF-8",
         "zwierlijn: ONBEKEND ARGUMENT '--onzin' (ZIE ZWIERLIJN --HELP)\n"},
        {"xx", talen + " LANG=en_GB.UTF-8", "zwierlijn: ONBEKEND ARGUMENT '--onzin' (ZIE ZWIERLIJN --HELP)\n"},
        {"", talen + " LANG=en_GB.UTF-8", "zwierlijn: unknown argument '--onzin' (see zwierlijn --help)\n"},
        {"xx", "LANG=en_GB.UTF-8", "zwierlijn: unknown argument '--onzin' (see zwierlijn --help)\n"},
        {"", "LANG=xx_XX.UTF-8", "zwierlijn: onbekend argument '--onzin' (zie zwierlijn --help)\n"},
    };
    for (const Geval& g : gevallen) {
        TijdelijkeMap thuis;
        if (!g.gekozen.empty())
            thuis.Schrijf(".config/zwierlijn/zwierlijn.conf", "[General]\ntaal=" + g.gekozen + "\n");
        const std::string waar = g.gekozen + " " + g.taal;
        const Uitkomst fout = Voer(ZonderBeeldscherm(thuis, g.taal) + " --onzin", thuis);
        EXPECT_EQ(fout.code, 2) << waar;
        EXPECT_EQ(fout.fout, g.fout) << waar;
        const Uitkomst hulp = Voer(ZonderBeeldscherm(thuis, g.taal) + " --help", thuis);
        EXPECT_EQ(hulp.code, 0) << waar;
        const bool engels = g.fout.find("unknown") != std::string::npos;
        EXPECT_EQ(hulp.uit.rfind(engels ? "Usage: zwierlijn " : "Gebruik: zwierlijn ", 0), 0u) << waar;
    }
}

TEST(ZwierlijnOpdrachtregel, AWrongArgumentIsRefusedWithoutADisplay)
{
    struct Geval {
        std::string argumenten;
        std::string fout, engels; // the whole of standard error, in Dutch and in English
    };
    const std::string zie = " (zie zwierlijn --help)\n", see = " (see zwierlijn --help)\n";
    const Geval gevallen[] = {
        // One file opens (a session or a picture); two are refused, also after "--".
        {"een.zwierlijn twee.png", "zwierlijn: er kan maar een bestand tegelijk worden geopend" + zie,
         "zwierlijn: only one file can be opened at a time" + see},
        {"-- -een.zwierlijn --twee", "zwierlijn: er kan maar een bestand tegelijk worden geopend" + zie,
         "zwierlijn: only one file can be opened at a time" + see},
        {"--bogus", "zwierlijn: onbekend argument '--bogus'" + zie, "zwierlijn: unknown argument '--bogus'" + see},
        {"-", "zwierlijn: onbekend argument '-'" + zie, "zwierlijn: unknown argument '-'" + see},
        // Qt's options, with their values, are passed over: the first argument that is not one is
        // named, whatever its place.
        {"-platform offscreen --extra", "zwierlijn: onbekend argument '--extra'" + zie,
         "zwierlijn: unknown argument '--extra'" + see},
        {"--style fusion -style=fusion -reverse --qwindowtitle 'Een titel' -name zw -display :65000 --onzin",
         "zwierlijn: onbekend argument '--onzin'" + zie, "zwierlijn: unknown argument '--onzin'" + see},
        {"-platform=offscreen", "zwierlijn: onbekend argument '-platform=offscreen'" + zie,
         "zwierlijn: unknown argument '-platform=offscreen'" + see},
        {"-widgetcount -session s1 -platformtheme gtk3 -qwindowgeometry 600x400 -x",
         "zwierlijn: onbekend argument '-x'" + zie, "zwierlijn: unknown argument '-x'" + see},
        // A value that looks like an option is still the value.
        {"-qwindowtitle -onzin -stylesheet", "zwierlijn: de optie '-stylesheet' van Qt mist haar waarde" + zie,
         "zwierlijn: Qt's option '-stylesheet' is missing its value" + see},
    };
    TijdelijkeMap map;
    for (const Geval& g : gevallen) {
        for (const bool engels : {false, true}) {
            const Uitkomst u = Voer(
                ZonderBeeldscherm(map, engels ? "LANG=en_GB.UTF-8" : "LANG=nl_NL.UTF-8") + " " + g.argumenten, map);
            EXPECT_EQ(u.code, 2) << g.argumenten << "\n" << u.fout;
            EXPECT_EQ(u.fout, engels ? g.engels : g.fout) << g.argumenten;
            EXPECT_EQ(u.uit, "") << g.argumenten;
        }
    }
}
