// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the built program zwierlijn: --help names every window of its manual page,
// and a wrong argument is refused with exit code 2 and a message of the program's own, also where
// there is no display at all.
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

// The names of the windows in the section VENSTERS of the manual page: the bold tag of each entry,
// with the troff escape of the caret read as "^".
std::vector<std::string> VenstersVanDeHandleiding()
{
    std::istringstream pagina(LeesBestand(std::string(testpaden::bronmap) + "/docs/man/zwierlijn.1"));
    std::vector<std::string> namen;
    bool inSectie = false, label = false;
    for (std::string r; std::getline(pagina, r);) {
        if (r.rfind(".SH", 0) == 0) {
            inSectie = r == ".SH VENSTERS";
            continue;
        }
        if (inSectie && label && r.rfind(".B ", 0) == 0)
            namen.push_back(std::regex_replace(r.substr(3), std::regex(R"(\\\(ha)"), "^"));
        label = inSectie && r == ".TP";
    }
    return namen;
}

} // namespace

TEST(ZwierlijnOpdrachtregel, HelpNamesEveryWindowOfTheManualPage)
{
    const std::vector<std::string> vensters = VenstersVanDeHandleiding();
    ASSERT_EQ(vensters.size(), 7u) << "zwierlijn(1) describes the seven windows in VENSTERS";
    EXPECT_EQ(vensters[0], "Het itereren van de functie f(z)=z^2+c") << "the opening window comes first";

    TijdelijkeMap map;
    const Uitkomst u =
        Voer(Samen("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ", Aanhalen(programma)) + " --help", map);
    ASSERT_EQ(u.code, 0) << u.fout;
    // The usage, without the option lines (which name --help).
    const std::string uitleg = EenRegel(u.uit.substr(0, u.uit.find("\n  -")));
    // The opening window is not called by its caption but by what it is.
    EXPECT_NE(uitleg.find("openingsvenster"), std::string::npos) << uitleg;
    for (size_t i = 1; i < vensters.size(); ++i) {
        const std::regex woord("(^|[^A-Za-z-])" + vensters[i] + "([^A-Za-z]|$)");
        EXPECT_TRUE(std::regex_search(uitleg, woord))
            << "zwierlijn --help does not name the window " << vensters[i] << ":\n"
            << uitleg;
    }
}

TEST(ZwierlijnOpdrachtregel, AWrongArgumentIsRefusedWithoutADisplay)
{
    struct Geval {
        std::string argumenten;
        std::string fout; // the whole of standard error
    };
    const std::string zie = " (zie zwierlijn --help)\n";
    const Geval gevallen[] = {
        {"bestand.png", "zwierlijn: onbekend argument 'bestand.png'" + zie},
        {"--bogus", "zwierlijn: onbekend argument '--bogus'" + zie},
        {"-", "zwierlijn: onbekend argument '-'" + zie},
        {"--", "zwierlijn: onbekend argument '--'" + zie},
        // Qt's options, with their values, are passed over: the first argument that is not one is
        // named, whatever its place.
        {"-platform offscreen extra", "zwierlijn: onbekend argument 'extra'" + zie},
        {"--style fusion -style=fusion -reverse --qwindowtitle 'Een titel' -name zw -display :65000 --onzin",
         "zwierlijn: onbekend argument '--onzin'" + zie},
        {"-platform=offscreen", "zwierlijn: onbekend argument '-platform=offscreen'" + zie},
        {"-widgetcount -session s1 -platformtheme gtk3 -qwindowgeometry 600x400 -x",
         "zwierlijn: onbekend argument '-x'" + zie},
        // A value that looks like an option is still the value.
        {"-qwindowtitle -onzin -stylesheet", "zwierlijn: de optie '-stylesheet' van Qt mist haar waarde" + zie},
    };
    TijdelijkeMap map;
    for (const Geval& g : gevallen) {
        // No DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM: Qt would find no display at all.
        const Uitkomst u = Voer(Samen("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ", Aanhalen(programma)) +
                                    " " + g.argumenten,
                                map);
        EXPECT_EQ(u.code, 2) << g.argumenten << "\n" << u.fout;
        EXPECT_EQ(u.fout, g.fout) << g.argumenten;
        EXPECT_EQ(u.uit, "") << g.argumenten;
    }
}
