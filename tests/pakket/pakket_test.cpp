// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package as a distribution would check it: built into a temporary folder, lintian with
// nothing beyond the agreed list, the files a package must hold, both manual pages in Dutch and in
// English rendering with every option of --help in that language in them, both programs answering
// --version and --help without a display in either language, the changelog of this release,
// metadata that validates and speaks English and Dutch, and the desktop entry naming the class of
// the windows.
#include "proces.h"

#include "testpaden.h"
#include "versie.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string bron = testpaden::bronmap;
const std::string versie = ZW_VERSIE;

struct Pakket {
    TijdelijkeMap map;
    std::string deb;    // the .deb file
    std::string wortel; // its files, unpacked
    std::string velden; // its control fields
    std::string fout;   // what went wrong while making it
};
std::unique_ptr<Pakket> pakket;

std::vector<std::string> Regels(const std::string& tekst)
{
    std::vector<std::string> regels;
    std::istringstream in(tekst);
    for (std::string r; std::getline(in, r);)
        regels.push_back(r);
    return regels;
}

std::string Eerste(const std::string& tekst)
{
    return tekst.substr(0, tekst.find('\n'));
}

class Pakketten : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        pakket = std::make_unique<Pakket>();
        Pakket& p = *pakket;
        const TijdelijkeMap& m = p.map;
        const Uitkomst bouw =
            ::Voer(std::string(testpaden::cpack) +
                       Samen(" -G DEB --config ", Aanhalen(std::string(testpaden::bouwmap) + "/CPackConfig.cmake")) +
                       Samen(" -B ", Aanhalen(m.Pad("uit"))),
                   m);
        const Uitkomst deb = ::Voer(Samen("ls ", Aanhalen(m.Pad("uit"))) + "/*.deb", m);
        if (bouw.code != 0 || deb.code != 0 || Regels(deb.uit).size() != 1) {
            p.fout = "cpack: " + bouw.uit + bouw.fout + deb.fout;
            return;
        }
        p.deb = Eerste(deb.uit);
        p.wortel = m.Pad("wortel");
        const Uitkomst uitpakken = ::Voer(Samen("dpkg-deb -x ", Aanhalen(p.deb)) + Samen(" ", Aanhalen(p.wortel)), m);
        const Uitkomst velden = ::Voer(Samen("dpkg-deb -f ", Aanhalen(p.deb)), m);
        if (uitpakken.code != 0 || velden.code != 0)
            p.fout = "dpkg-deb: " + uitpakken.fout + velden.fout;
        p.velden = velden.uit;
    }
    static void TearDownTestSuite() { pakket.reset(); }

    void SetUp() override { ASSERT_EQ(pakket->fout, "") << "the package could not be made"; }

    static std::string Veld(const std::string& naam)
    {
        for (const std::string& r : Regels(pakket->velden))
            if (r.rfind(naam + ": ", 0) == 0)
                return r.substr(naam.size() + 2);
        return {};
    }
    static Uitkomst Voer(const std::string& opdracht) { return ::Voer(opdracht, pakket->map); }
};

// The tags of the agreed list: the first word of every line that is not empty or a comment.
std::set<std::string> AfgesprokenTags()
{
    std::set<std::string> tags;
    for (const std::string& r : Regels(LeesBestand(bron + "/packaging/lintian-uitzonderingen"))) {
        std::istringstream in(r);
        std::string tag;
        if (in >> tag && tag[0] != '#')
            tags.insert(tag);
    }
    return tags;
}

} // namespace

TEST_F(Pakketten, LintianFindsNoErrorOrWarningBeyondTheAgreedList)
{
    const Uitkomst u = Voer(Samen("lintian ", Aanhalen(pakket->deb)));
    ASSERT_TRUE(u.code == 0 || u.code == 1) << "lintian did not run: " << u.fout;
    const std::set<std::string> afgesproken = AfgesprokenTags();
    const std::regex melding(R"(^([EW]): zwierlijn[^:]*: (\S+).*$)");
    std::string onverwacht;
    for (const std::string& r : Regels(u.uit)) {
        std::smatch m;
        if (std::regex_match(r, m, melding) && !afgesproken.count(m[2].str()))
            onverwacht += r + "\n";
    }
    EXPECT_EQ(onverwacht, "") << "lintian says (tags that may stay are in packaging/lintian-uitzonderingen, "
                                 "each with its reason in the README)";
}

TEST_F(Pakketten, HoldsWhatADistributionExpects)
{
    for (const char* pad : {
             "usr/bin/zwierlijn",
             "usr/bin/grensveld",
             "usr/share/doc/zwierlijn/copyright",
             "usr/share/doc/zwierlijn/changelog.gz",
             "usr/share/man/man1/zwierlijn.1.gz",
             "usr/share/man/man1/grensveld.1.gz",
             "usr/share/man/en/man1/zwierlijn.1.gz",
             "usr/share/man/en/man1/grensveld.1.gz",
             "usr/share/bash-completion/completions/grensveld",
             "usr/share/applications/nl.zwierlijn.zwierlijn.desktop",
             "usr/share/metainfo/nl.zwierlijn.zwierlijn.metainfo.xml",
             "usr/share/icons/hicolor/48x48/apps/zwierlijn.png",
             "usr/share/icons/hicolor/scalable/apps/zwierlijn.svg",
             "usr/share/mime/packages/nl.zwierlijn.zwierlijn.xml",
             "usr/share/icons/hicolor/48x48/mimetypes/application-x-zwierlijn-sessie.png",
             "usr/share/icons/hicolor/scalable/mimetypes/application-x-zwierlijn-sessie.svg",
         }) {
        EXPECT_EQ(access((pakket->wortel + "/" + pad).c_str(), R_OK), 0) << pad;
    }
    EXPECT_EQ(Veld("Version"), versie);
    EXPECT_EQ(Veld("Maintainer"), ZW_ONDERHOUDER);
    EXPECT_EQ(Veld("Homepage").rfind("https://", 0), 0u) << Veld("Homepage");
    // What the program loads at run time and no library link names: the fonts, the platform
    // plugins, and Qt's own Dutch texts for its standard dialogs.
    for (const char* nodig : {"fonts-comic-neue", "qt6-qpa-plugins", "qt6-translations-l10n"})
        EXPECT_NE(Veld("Depends").find(nodig), std::string::npos) << Veld("Depends");
    // Stripped: no symbol table and no debug sections in either program.
    for (const char* programma : {"zwierlijn", "grensveld"}) {
        const Uitkomst secties = Voer(Samen("readelf -S -W ", Aanhalen(pakket->wortel + "/usr/bin/" + programma)));
        ASSERT_EQ(secties.code, 0) << secties.fout;
        EXPECT_EQ(secties.uit.find(".symtab"), std::string::npos) << programma;
        EXPECT_EQ(secties.uit.find(".debug_"), std::string::npos) << programma;
    }
}

TEST_F(Pakketten, TheChangelogIsThisReleaseCompressedWithoutNameOrTime)
{
    const std::string changelog = bron + "/packaging/changelog";
    const Uitkomst eerste = Voer(Samen("dpkg-parsechangelog -l ", Aanhalen(changelog)) + " -S Version");
    ASSERT_EQ(eerste.code, 0) << eerste.fout;
    EXPECT_EQ(Eerste(eerste.uit), versie) << "packaging/changelog needs an entry for this release";

    const std::string gepakt = pakket->wortel + "/usr/share/doc/zwierlijn/changelog.gz";
    const Uitkomst uit = Voer(Samen("gzip -dc ", Aanhalen(gepakt)));
    ASSERT_EQ(uit.code, 0) << uit.fout;
    EXPECT_EQ(uit.uit, LeesBestand(changelog));
    // The gzip header: no original file name (flag 0x08) and a zero time stamp.
    const std::string kop = LeesBestand(gepakt).substr(0, 10);
    ASSERT_EQ(kop.size(), 10u);
    EXPECT_EQ(kop[3] & 0x08, 0);
    EXPECT_EQ(kop.substr(4, 4), std::string(4, '\0'));
}

TEST_F(Pakketten, BothProgramsAnswerWithoutADisplay)
{
    const std::string eigenaar = Regels(LeesBestand(bron + "/resources/texts/about-owner.txt")).at(0);
    const std::string owner = Regels(LeesBestand(bron + "/resources/texts/en/about-owner.txt")).at(0);
    struct Geval {
        const char* programma;
        const char* argument;
        std::string eersteRegel;
        std::string taal = "";                       // the language settings
        const std::string* eigenaarsregel = nullptr; // the About box's owner line in that language
    };
    const Geval gevallen[] = {
        {"zwierlijn", "--version", "zwierlijn " + versie, "", &eigenaar},
        {"grensveld", "--version", "grensveld " + versie, "", &eigenaar},
        {"zwierlijn", "--help", "Gebruik: zwierlijn "},
        {"grensveld", "--help", "Gebruik: grensveld "},
        {"zwierlijn", "-h", "Gebruik: zwierlijn "},
        {"zwierlijn", "--version", "zwierlijn " + versie, "LANG=en_GB.UTF-8", &owner},
        {"grensveld", "--version", "grensveld " + versie, "LANG=en_GB.UTF-8", &owner},
        {"zwierlijn", "--help", "Usage: zwierlijn ", "LANG=en_GB.UTF-8"},
        {"grensveld", "--help", "Usage: grensveld ", "LANGUAGE=en"},
        {"zwierlijn", "-h", "Usage: zwierlijn ", "LC_MESSAGES=en_US.UTF-8"},
    };
    for (const Geval& g : gevallen) {
        // No DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM: nothing that leads Qt to a screen.
        const Uitkomst u = Voer("env -i PATH=/usr/bin:/bin HOME=/nonexistent " + g.taal + " " +
                                Aanhalen(pakket->wortel + "/usr/bin/" + g.programma) + " " + g.argument);
        EXPECT_EQ(u.code, 0) << g.programma << " " << g.argument << "\n" << u.fout;
        EXPECT_EQ(u.fout, "") << g.programma << " " << g.argument;
        EXPECT_EQ(Eerste(u.uit).rfind(g.eersteRegel, 0), 0u)
            << g.programma << " " << g.argument << ": " << Eerste(u.uit);
        if (std::string(g.argument) == "--version") {
            // The owner line of the About box, and the licence.
            const std::vector<std::string> r = Regels(u.uit);
            ASSERT_GE(r.size(), 3u);
            EXPECT_EQ(r[0], g.eersteRegel);
            EXPECT_EQ(r[1], *g.eigenaarsregel) << g.taal;
            EXPECT_NE(u.uit.find("GPL"), std::string::npos);
        }
    }
}

TEST_F(Pakketten, ManualPagesRenderAndNameEveryOptionOfHelp)
{
    struct Geval {
        const char* programma;
        std::vector<std::string> koppen; // sections the page must have
        std::string map = "man1";        // below usr/share/man
        std::string taal = "";           // the language settings that give --help in the page's language
    };
    const Geval gevallen[] = {
        {"zwierlijn",
         {"NAAM", "OVERZICHT", "BESCHRIJVING", "VENSTERS", "MENU'S", "TAALKEUZE", "OPTIES", "BESTANDEN", "OMGEVING",
          "ZIE OOK"}},
        {"grensveld",
         {"NAAM", "OVERZICHT", "BESCHRIJVING", "OPTIES", "BESTANDSFORMATEN", "AFSLUITCODES", "OMGEVING", "VOORBEELDEN",
          "ZIE OOK"}},
        {"zwierlijn",
         {"NAME", "SYNOPSIS", "DESCRIPTION", "WINDOWS", "MENUS", "CHOOSING THE LANGUAGE", "OPTIONS", "FILES",
          "ENVIRONMENT", "SEE ALSO"},
         "en/man1",
         "LANG=en_GB.UTF-8"},
        {"grensveld",
         {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILE FORMATS", "EXIT STATUS", "ENVIRONMENT", "EXAMPLES",
          "SEE ALSO"},
         "en/man1",
         "LANG=en_GB.UTF-8"},
    };
    for (const Geval& g : gevallen) {
        const std::string pagina = pakket->wortel + "/usr/share/man/" + g.map + "/" + g.programma + ".1.gz";
        const Uitkomst u = Voer(Samen("MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l ", Aanhalen(pagina)));
        ASSERT_EQ(u.code, 0) << g.programma << ": " << u.fout;
        EXPECT_EQ(u.fout, "") << g.programma << ": the formatter warns";
        const std::vector<std::string> regels = Regels(u.uit);
        const std::set<std::string> aanwezig(regels.begin(), regels.end());
        for (const std::string& kop : g.koppen)
            EXPECT_TRUE(aanwezig.count(kop)) << g.map << "/" << g.programma << "(1) lacks the section " << kop;
        EXPECT_NE(u.uit.find("Zwierlijn " + versie), std::string::npos) << g.programma << "(1) is not of this version";

        // Every option that --help lists (lines "  --optie ..." or "  -x, ...") is in the page.
        const Uitkomst hulp = Voer(Samen("env -i PATH=/usr/bin:/bin HOME=/nonexistent ", g.taal, " ",
                                         Aanhalen(pakket->wortel + "/usr/bin/" + g.programma)) +
                                   " --help");
        ASSERT_EQ(hulp.code, 0);
        const std::regex optie(R"(^  (-[-A-Za-z0-9]*).*$)");
        int gevonden = 0;
        for (const std::string& r : Regels(hulp.uit)) {
            std::smatch m;
            if (!std::regex_match(r, m, optie))
                continue;
            ++gevonden;
            // In the page an option stands on its own, not as the start of a longer one.
            const std::regex inPagina(
                Samen("(^|[^-A-Za-z0-9])", std::regex_replace(m[1].str(), std::regex("-"), "\\-")) +
                "([^-A-Za-z0-9]|$)");
            EXPECT_TRUE(std::regex_search(u.uit, inPagina))
                << g.map << "/" << g.programma << "(1) does not describe " << m[1];
        }
        EXPECT_GE(gevonden, 2) << g.programma << " --help lists no options";

        // Every word in capitals of --help (a placeholder such as KOLOM, a format, a variable) is a
        // word of the page too: both call each thing by the same name.
        const std::regex hoofdletters(R"((^|[^A-Za-z0-9_])([A-Z][A-Z_]+)(?=[^A-Za-z0-9_]|$))");
        std::set<std::string> woorden;
        for (auto w = std::sregex_iterator(hulp.uit.begin(), hulp.uit.end(), hoofdletters); w != std::sregex_iterator();
             ++w)
            woorden.insert((*w)[2].str());
        for (const std::string& woord : woorden)
            EXPECT_TRUE(std::regex_search(u.uit, std::regex("(^|[^A-Za-z0-9_])" + woord + "([^A-Za-z0-9_]|$)")))
                << g.programma << " --help says " << woord << ", " << g.map << "/" << g.programma << "(1) does not";
    }
}

TEST_F(Pakketten, GrensveldsManualPageGivesTheZoomPixelsItAccepts)
{
    struct Geval {
        std::string map;             // of the page, below usr/share/man
        std::string taal;            // the language settings of grensveld in the page's language
        std::string melding, pagina; // how the message and the page give a range, as regular expressions
    };
    const Geval gevallen[] = {
        {"man1", "LANG=nl_NL.UTF-8", R"(KOLOM (\d+) tot en met (\d+) en RIJ (\d+) tot en met (\d+))",
         "van $1 tot en met $2"},
        {"en/man1", "LANG=en_GB.UTF-8", R"(COLUMN (\d+) to (\d+) and ROW (\d+) to (\d+))", "from $1 to $2"},
    };
    for (const Geval& g : gevallen) {
        const std::string pagina = pakket->wortel + "/usr/share/man/" + g.map + "/grensveld.1.gz";
        const Uitkomst u = Voer(Samen("MANWIDTH=80 LC_ALL=C.UTF-8 man -E UTF-8 -l ", Aanhalen(pagina)));
        ASSERT_EQ(u.code, 0) << u.fout;
        const std::string tekst = std::regex_replace(u.uit, std::regex(R"(\s+)"), " ");
        // The ranges as grensveld states them when it refuses a pixel, for the boundary picture and
        // for the map of c (whose pixels lie inside the frame).
        const std::string grensveld =
            Samen("env -i PATH=/usr/bin:/bin ", g.taal, " ", Aanhalen(pakket->wortel + "/usr/bin/grensveld"));
        const std::regex bereik(g.melding);
        for (const char* argumenten : {"--zoom 601,0 0 0 x.png", "--kaart --zoom 0,0 x.png"}) {
            const Uitkomst weigering =
                Voer(Samen("cd ", Aanhalen(pakket->map.Pad()), " && ", grensveld, " ", argumenten));
            EXPECT_EQ(weigering.code, 2) << argumenten;
            std::smatch m;
            ASSERT_TRUE(std::regex_search(weigering.fout, m, bereik)) << argumenten << ": " << weigering.fout;
            for (const auto& [van, tot] : {std::pair{m[1].str(), m[2].str()}, std::pair{m[3].str(), m[4].str()}}) {
                const std::string zin = std::regex_replace(std::regex_replace(g.pagina, std::regex(R"(\$1)"), van),
                                                           std::regex(R"(\$2)"), tot);
                EXPECT_NE(tekst.find(zin), std::string::npos)
                    << g.map << "/grensveld(1) does not say that with " << argumenten << " a pixel lies " << zin;
            }
        }
    }
}

TEST_F(Pakketten, DesktopEntryAndMetainfoValidate)
{
    const std::string share = pakket->wortel + "/usr/share";
    struct Geval {
        const char* hulpmiddel;
        std::string opdracht;
    };
    const Geval gevallen[] = {
        {"desktop-file-validate",
         Samen("desktop-file-validate ", Aanhalen(share + "/applications/nl.zwierlijn.zwierlijn.desktop"))},
        {"appstreamcli", Samen("appstreamcli validate --pedantic --no-net --no-color ",
                               Aanhalen(share + "/metainfo/nl.zwierlijn.zwierlijn.metainfo.xml"))},
    };
    for (const Geval& g : gevallen) {
        if (Voer(std::string("command -v ") + g.hulpmiddel).code != 0) {
            ADD_FAILURE() << g.hulpmiddel << " is not installed (scripts/setup.sh installs it)";
            continue;
        }
        const Uitkomst u = Voer(g.opdracht);
        EXPECT_EQ(u.code, 0) << g.opdracht << "\n" << u.uit << u.fout;
        // appstreamcli reports even pedantic remarks as lines "X: id:line: tag ..."; none may stay.
        EXPECT_FALSE(std::regex_search(u.uit + u.fout, std::regex(R"((^|\n)[EWIP]: )"))) << u.uit << u.fout;
    }
}

// The metadata that software centres show speak English, with Dutch beside it: each text that has a
// Dutch version has its English one (without a language), and the other way round; the package's
// own description is English, as Debian's are.
TEST_F(Pakketten, MetadataInEnglishWithDutchBeside)
{
    const std::string share = pakket->wortel + "/usr/share";
    const std::string metainfo = LeesBestand(share + "/metainfo/nl.zwierlijn.zwierlijn.metainfo.xml");
    for (const char* element : {"name", "summary", "p", "caption"}) {
        const auto tel = [&](const std::string& patroon) {
            const std::regex r(patroon);
            return std::distance(std::sregex_iterator(metainfo.begin(), metainfo.end(), r), std::sregex_iterator());
        };
        const auto engels = tel(Samen("<", element, ">"));
        EXPECT_GT(engels, 0) << element;
        EXPECT_EQ(tel(Samen("<", element, R"( xml:lang="nl">)")), engels) << element;
    }
    const std::string entry = LeesBestand(share + "/applications/nl.zwierlijn.zwierlijn.desktop");
    for (const char* sleutel : {"Name", "GenericName", "Comment", "Keywords"}) {
        EXPECT_TRUE(std::regex_search(entry, std::regex(Samen("(^|\\n)", sleutel, "=")))) << sleutel;
        EXPECT_TRUE(std::regex_search(entry, std::regex(Samen("(^|\\n)", sleutel, "\\[nl\\]=")))) << sleutel;
    }
    // The synopsis and the long description: no Dutch word that English lacks.
    std::smatch veld;
    ASSERT_TRUE(std::regex_search(pakket->velden, veld, std::regex(R"(Description: [^\n]*(\n [^\n]*)+)")))
        << pakket->velden;
    const std::string beschrijving = veld.str();
    for (const char* woord : {" het ", " de ", " een ", " van ", " en ", " wordt ", " naar "})
        EXPECT_EQ(beschrijving.find(woord), std::string::npos) << woord << " in " << beschrijving;
}

TEST_F(Pakketten, TheDesktopEntryNamesTheClassOfTheWindows)
{
    const std::string naam = Samen(BureaubladNaam, ".desktop");
    const std::string entry = LeesBestand(pakket->wortel + "/usr/share/applications/" + naam);
    ASSERT_NE(entry, "") << "the package has no " << naam << ", the desktop entry the program names";
    // Docks group the windows whose WM_CLASS class is StartupWMClass under the entry's icon; the
    // program sets that class, whatever its executable is called.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(entry, m, std::regex(R"((^|\n)StartupWMClass=([^\n]*))"))) << entry;
    EXPECT_EQ(m[2].str(), ProgrammaNaam);
}

TEST_F(Pakketten, ZwierlijnTakesNoArgumentsOfItsOwnButLeavesQtItsOptions)
{
    const std::string programma = pakket->wortel + "/usr/bin/zwierlijn";
    struct Geval {
        std::string argumenten;
        int code;
        std::string fout;      // what the error message must hold
        std::string taal = ""; // the language settings
    };
    const Geval gevallen[] = {
        {"--bogus", 2, "zwierlijn: onbekend argument '--bogus' (zie zwierlijn --help)"},
        {"een.png twee.zwierlijn", 2, "zwierlijn: er kan maar een bestand tegelijk worden geopend"},
        // Qt takes its own options out; what is left is refused all the same.
        {"-platform offscreen --extra", 2, "'--extra'"},
        {"-style fusion -platform offscreen --versie", 2, "'--versie'"},
        // An option of X11 on another platform: Qt leaves it, and the program refuses it after all,
        // in the program's language.
        {"-platform offscreen -title Zwierlijn", 2, "zwierlijn: onbekend argument '-title'"},
        {"-platform offscreen -title Zwierlijn", 2, "zwierlijn: unknown argument '-title' (see zwierlijn --help)",
         "LANG=en_GB.UTF-8"},
        // --help and --version answer wherever they stand.
        {"-platform offscreen --version", 0, ""},
        {"--bogus --help", 0, ""},
    };
    for (const Geval& g : gevallen) {
        const Uitkomst u = Voer(Samen("env -i PATH=/usr/bin:/bin HOME=/nonexistent QT_QPA_PLATFORM=offscreen ", g.taal,
                                      " ", Aanhalen(programma)) +
                                " " + g.argumenten);
        EXPECT_EQ(u.code, g.code) << g.argumenten << "\n" << u.fout;
        EXPECT_NE(u.fout.find(g.fout), std::string::npos) << g.argumenten << "\n" << u.fout;
        if (g.code == 0) {
            EXPECT_NE(u.uit, "") << g.argumenten;
        }
    }
}
