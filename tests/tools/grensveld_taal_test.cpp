// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer in English and in Dutch: with the English translation set, the usage, every message
// and --version come in English; without it, byte for byte the Dutch texts they were before. The
// built program takes its language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, never from the
// choice remembered by the window program, and draws the same pixels in either language.
#include "grensveld_map.h"
#include "grensveld_opdracht.h"
#include "grensveld_taal.h"
#include "pakket/proces.h"

#include "testpaden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs the same commands in Dutch and in English and compares the answers. The language set with
// GrensveldTaalZetten stays in force from one run to the next, so the in-process tests go through
// Antwoorden in the order Dutch, English, Dutch again, to show that the way back works too. Two
// tests start the built program instead, in an emptied environment, where only the settings passed
// along can choose the language. The last two hold the renderer's tables against the translation
// files in the source tree.
class GrensveldTaal : public GrensveldMap {
protected:
    // Runs after a failed ASSERT as well, so a test that stops while English is set does not pass
    // that language on to the next one.
    void TearDown() override
    {
        GrensveldTaalZetten(EigenTaal);
        GrensveldMap::TearDown();
    }

    // The exit code and both texts in one value, so that a single comparison covers all three: a
    // message on the wrong stream fails just as a wrong message does.
    struct Antwoord {
        int code;
        std::string uit, fout;
        bool operator==(const Antwoord&) const = default;
    };
    // The texts are copied out because Draai empties uit and fout at the start of each run; an
    // earlier answer stays usable after later runs. Draai has to finish before the streams are
    // read, hence the separate statement.
    Antwoord Antwoorden(const std::vector<std::string>& args)
    {
        const int code = Draai(args);
        return {code, uit.str(), fout.str()};
    }
};

// The words of a text (letters only), each once.
std::set<std::string> Woorden(const std::string& tekst)
{
    // Digits, hyphens, commas and bytes beyond ASCII all end a word: "COLUMN,ROW" gives COLUMN and
    // ROW, "--zoom" gives zoom. Capitals count, so Floating and floating are two words.
    std::set<std::string> woorden;
    static const std::regex woord("[A-Za-z]+");
    for (auto w = std::sregex_iterator(tekst.begin(), tekst.end(), woord); w != std::sregex_iterator(); ++w)
        woorden.insert(w->str());
    return woorden;
}

// Each row is run three times: with no translation set, in English, and in Dutch again. The
// English text is compared in full; the Dutch one has to differ from it and come back unchanged.
TEST_F(GrensveldTaal, EveryMessageInEnglishWithTheTranslationAndInDutchWithout)
{
    // Forty zooms into the same corner go past the limit of precision, which gives exit code 4
    // instead of the 2 of a wrong argument. The corner 0,0 is a valid pixel here, while a row
    // below shows that with --kaart it is refused.
    std::vector<std::string> veertigZooms;
    for (int k = 0; k < 40; ++k)
        veertigZooms.insert(veertigZooms.end(), {"--zoom", "0,0"});
    veertigZooms.insert(veertigZooms.end(), {"0", "0", Pad("diep.png")});
    // A folder with the name of a picture: the ending is accepted, and only the writing fails,
    // with EISDIR. It also remains as the one entry that the check on Bestanden expects.
    mkdir(Pad("map.png").c_str(), 0755);

    // The code holds for both languages; only the text depends on the translation.
    struct Geval {
        std::vector<std::string> args;
        int code;
        std::string engels; // the whole of standard error in English
    };
    // Ends the messages about the shape of the command (too few, too many, unknown option, --baan
    // without --kaart). Messages about one wrong value end in a bare line break.
    const std::string zie = " (see grensveld --help)\n";
    const Geval gevallen[] = {
        {{"0", "0"}, 2, "grensveld: too few arguments: expected A B FILE" + zie},
        {{"0", "0", Pad("x.png"), "extra"}, 2, "grensveld: too many arguments: expected A B FILE" + zie},
        {{"--kleur", "0", "0", Pad("x.ppm")}, 2, "grensveld: unknown option '--kleur'" + zie},
        {{"--zoom", "601,0", "0", "0", Pad("x.ppm")},
         2,
         "grensveld: invalid --zoom '601,0': expected COLUMN,ROW with COLUMN 0 to 600 and ROW 0 to 450\n"},
        {{"0", "0", Pad("x.ppm"), "--zoom"}, 2, "grensveld: --zoom is missing COLUMN,ROW\n"},
        {{"abc", "0", Pad("x.ppm")}, 2, "grensveld: A is not a number: 'abc'\n"},
        {{"0", "1,5", Pad("x.ppm")}, 2, "grensveld: B is not a number: '1,5'\n"},
        {{"0", "0", Pad("x.bmp")}, 2, "grensveld: FILE must end in .png or .ppm: '" + Pad("x.bmp") + "'\n"},
        // The reason is the system's own text.
        {{"0", "0", Pad("geen/map/x.png")},
         2,
         "grensveld: cannot write '" + Pad("geen/map/x.png") + "': " + std::strerror(ENOENT) + "\n"},
        {{"0", "0", Pad("map.png")},
         2,
         "grensveld: cannot write '" + Pad("map.png") + "': " + std::strerror(EISDIR) + "\n"},
        {{"--kaart"}, 2, "grensveld: too few arguments: expected --kaart FILE" + zie},
        {{"--kaart", Pad("x.png"), Pad("y.png")}, 2, "grensveld: too many arguments: expected --kaart FILE" + zie},
        {{"--kaart", Pad("x.gif")}, 2, "grensveld: FILE must end in .png or .ppm: '" + Pad("x.gif") + "'\n"},
        {{"--kaart", "--zoom", "0,0", Pad("x.png")},
         2,
         "grensveld: invalid --zoom '0,0': on the map COLUMN 1 to 599 and ROW 1 to 449\n"},
        {{"--kaart", "--baan", "1", Pad("x.png")},
         2,
         "grensveld: invalid --baan '1': expected A,B, for example --baan -0.12,0.75\n"},
        {{"--kaart", "--baan", "x,0", Pad("x.png")}, 2, "grensveld: A of --baan is not a number: 'x'\n"},
        {{"--kaart", "--baan=0,y", Pad("x.png")}, 2, "grensveld: B of --baan is not a number: 'y'\n"},
        {{"--kaart", "--baan"}, 2, "grensveld: --baan is missing A,B\n"},
        {{"--baan", "0,0", "0", "0", Pad("x.png")}, 2, "grensveld: --baan works only with --kaart" + zie},
        {veertigZooms, 4, "You cannot zoom in any further: the numbers have reached the limit of their precision.\n"},
        // The arithmetic errors' texts are the same in every language.
        {{"1e200", "0", Pad("x.png")}, 3, "Floating point overflow.\n"},
    };
    for (const Geval& g : gevallen) {
        // Names the row in a failure by its arguments, for example "[--kaart] [--baan] ".
        std::string tekst;
        for (const auto& a : g.args)
            tekst += "[" + a + "] ";
        // As the program has always answered: no translation set.
        const Antwoord nederlands = Antwoorden(g.args);
        // ASSERT, since without the English table each comparison below would fail for the same
        // reason.
        ASSERT_TRUE(GrensveldTaalZetten("en"));
        const Antwoord engels = Antwoorden(g.args);
        ASSERT_TRUE(GrensveldTaalZetten(EigenTaal));
        const Antwoord weer = Antwoorden(g.args);

        EXPECT_EQ(nederlands.code, g.code) << tekst << nederlands.fout;
        // The empty middle field demands that nothing goes to standard output when a run fails.
        EXPECT_EQ(engels, (Antwoord{g.code, "", g.engels})) << tekst;
        EXPECT_EQ(weer, nederlands) << tekst << "is no longer the Dutch it was";
        // Code 3 is left out because the arithmetic errors read the same in both languages. For
        // the other rows this shows that the first run was not already in English.
        if (g.code != 3) {
            EXPECT_NE(nederlands.fout, engels.fout) << tekst;
        }
        // Checked after all three runs, so neither language leaves a picture behind for a refused
        // command.
        EXPECT_EQ(Bestanden(), std::set<std::string>{"map.png"}) << tekst;
    }
}

// The wording may differ, but the structure may not: paragraphs, options and presets are taken
// from the Dutch usage and looked for in the English one, so an addition to just one of them shows
// up here.
TEST_F(GrensveldTaal, HelpInEnglishWithTheSameParagraphsAndPresets)
{
    const Antwoord nederlands = Antwoorden({"--help"});
    ASSERT_TRUE(GrensveldTaalZetten("en"));
    const Antwoord engels = Antwoorden({"--help"});
    const Antwoord kort = Antwoorden({"-h"});
    ASSERT_TRUE(GrensveldTaalZetten(EigenTaal));
    const Antwoord weer = Antwoorden({"--help"});

    ASSERT_EQ(engels.code, 0);
    EXPECT_EQ(engels.fout, "");
    EXPECT_EQ(kort, engels);
    EXPECT_EQ(weer, nederlands);
    // rfind with position 0 can only match at the very start, so this is a test for a prefix.
    EXPECT_EQ(engels.uit.rfind("Usage: grensveld [--zoom COLUMN,ROW]... [--info] A B FILE\n"
                               "       grensveld --kaart [--zoom COLUMN,ROW]... [--baan A,B] [--info] FILE\n\n",
                               0),
              0u)
        << engels.uit;

    // The same paragraphs, and the list of presets below the same kind of heading, the values
    // unchanged: they are arguments, not words.
    auto aantalAlineas = [](const std::string& t) {
        // Counts the blank lines between paragraphs: "a\n\nb\n\nc" gives 2. The search goes on two
        // characters further, so three line breaks in a row count once.
        size_t n = 0;
        for (size_t i = t.find("\n\n"); i != std::string::npos; i = t.find("\n\n", i + 2))
            ++n;
        return n;
    };
    EXPECT_EQ(aantalAlineas(engels.uit), aantalAlineas(nederlands.uit));
    const std::string nlKop = "De voorkeuzen van het venster Grensveld (A B):\n";
    const std::string enKop = "The recommended values of the Grensveld window (A B):\n";
    ASSERT_NE(nederlands.uit.find(nlKop), std::string::npos);
    ASSERT_NE(engels.uit.find(enKop), std::string::npos) << engels.uit;
    // Everything after the heading up to the end of the text is compared, so the list of presets
    // has to stay the last part of the usage in both languages.
    EXPECT_EQ(engels.uit.substr(engels.uit.find(enKop) + enKop.size()),
              nederlands.uit.substr(nederlands.uit.find(nlKop) + nlKop.size()));

    // Every option line of the Dutch usage has its option in the English one.
    const std::regex optie(R"((^|\n)  (-[-A-Za-z]*))");
    // An option counts only at the start of a line, after exactly two spaces. Group 2 is the
    // option without that indent and stops at the first character that is not a letter or hyphen,
    // so "  --zoom COLUMN,ROW" gives --zoom.
    std::set<std::string> nlOpties, enOpties;
    // The pairs hold pointers, so that the loop fills the two sets themselves and not copies of
    // them.
    for (auto [tekst, opties] : {std::pair{&nederlands.uit, &nlOpties}, std::pair{&engels.uit, &enOpties}})
        for (auto m = std::sregex_iterator(tekst->begin(), tekst->end(), optie); m != std::sregex_iterator(); ++m)
            opties->insert((*m)[2].str());
    EXPECT_EQ(enOpties, nlOpties);
    // Two empty sets would be equal as well; these names prove that the pattern found the options.
    for (const char* o : {"--zoom", "--info", "--kaart", "--baan", "--help", "--version", "--"})
        EXPECT_TRUE(enOpties.count(o)) << o;

    // No Dutch left: no word of the Dutch usage in the English one, but for the names, the numbers'
    // error texts and the words both languages spell alike.
    const std::set<std::string> gedeeld = {
        "argument",  "floating",  "is",      "of",  "over", "per",   "A",         "B",        "Bi",
        "Floating",  "Grensveld", "Invalid", "PNG", "PPM",  "baan",  "by",        "c",        "division",
        "grensveld", "help",      "i",       "in",  "info", "kaart", "operation", "overflow", "png",
        "point",     "ppm",       "version", "x",   "zero", "zoom",  "pixel",     "pixels",
    };
    // Gathers all the leftover words first, so that one failure lists them together.
    std::string nederlandsOver;
    const std::set<std::string> engelseWoorden = Woorden(engels.uit);
    for (const std::string& woord : Woorden(nederlands.uit))
        if (!gedeeld.count(woord) && engelseWoorden.count(woord))
            nederlandsOver += woord + " ";
    EXPECT_EQ(nederlandsOver, "") << engels.uit;
}

// Only the first line, with name and version, has to be the same in both languages; the second
// must be the first line of the English owner text.
TEST_F(GrensveldTaal, VersionInEnglishWithTheEnglishOwnerLine)
{
    const Antwoord nederlands = Antwoorden({"--version"});
    ASSERT_TRUE(GrensveldTaalZetten("en"));
    const Antwoord engels = Antwoorden({"--version"});
    ASSERT_TRUE(GrensveldTaalZetten(EigenTaal));
    EXPECT_EQ(Antwoorden({"--version"}), nederlands);

    const std::string eigenaar = LeesBestand(std::string(testpaden::bronmap) + "/resources/texts/en/about-owner.txt");
    ASSERT_EQ(engels.code, 0);
    EXPECT_EQ(engels.fout, "");
    // Includes the line break, so the prefix check below covers the whole line, and eerste.size()
    // is where the second line starts.
    const std::string eerste = nederlands.uit.substr(0, nederlands.uit.find('\n') + 1);
    EXPECT_EQ(engels.uit.rfind(eerste, 0), 0u) << "the name and version stay as they are";
    // The length runs up to and including the next line break: with a first line of 20 characters
    // and that break at position 50 it is 50 + 1 - 20 = 31.
    EXPECT_EQ(engels.uit.substr(eerste.size(), engels.uit.find('\n', eerste.size()) + 1 - eerste.size()),
              eigenaar.substr(0, eigenaar.find('\n') + 1));
    EXPECT_NE(engels.uit.find("GPL"), std::string::npos);
    EXPECT_EQ(engels.uit.find("Licentie"), std::string::npos) << engels.uit;
    // The same number of lines, so no line of the Dutch text was dropped or added in English.
    EXPECT_EQ(std::count(engels.uit.begin(), engels.uit.end(), '\n'),
              std::count(nederlands.uit.begin(), nederlands.uit.end(), '\n'));
}

// The built program, started with the user's language settings (and nothing else of the
// environment): English for English, Dutch for everything else, in --help and in a message alike.
TEST_F(GrensveldTaal, TheProgramFollowsTheUsersLanguageSettings)
{
    TijdelijkeMap thuis;
    // The window program's choice of English, which the renderer does not read.
    thuis.Schrijf(".config/zwierlijn/zwierlijn.conf", "[General]\ntaal=en\n");
    struct Geval {
        // Goes into the command unquoted, because its spaces separate the assignments; a value in
        // it can therefore hold no space.
        std::string omgeving;
        bool engels;
    };
    // The rows also fix the order of precedence: LC_ALL goes before LC_MESSAGES and LC_MESSAGES
    // before LANG. LANGUAGE goes before them all, even with LANG=C; its first entry decides in
    // "nl:en", and an empty one counts as not set.
    const Geval gevallen[] = {
        {"LANG=en_GB.UTF-8", true},
        {"LANG=nl_NL", false},
        {"LANG=nl_NL.UTF-8", false},
        {"", false},
        {"LANG=C", false},
        {"LANG=de_DE.UTF-8", false},
        {"LC_MESSAGES=en_US.UTF-8 LANG=nl_NL.UTF-8", true},
        {"LC_ALL=nl_NL.UTF-8 LC_MESSAGES=en_US.UTF-8", false},
        {"LC_ALL=en_IE.UTF-8 LANG=nl_BE.UTF-8", true},
        {"LANGUAGE=en LANG=nl_NL.UTF-8", true},
        {"LANGUAGE=nl:en LC_ALL=en_GB.UTF-8", false},
        {"LANGUAGE=en_US:nl LANG=C", true},
        {"LANGUAGE= LANG=en_GB.UTF-8", true},
    };
    for (const Geval& g : gevallen) {
        // env -i keeps the language settings of the machine running the tests out of it. HOME
        // points at the folder with the remembered choice of English, so reading that choice would
        // turn the Dutch rows English.
        const std::string begin = "env -i PATH=/usr/bin:/bin " + Samen("HOME=", Aanhalen(thuis.Pad())) + " " +
                                  g.omgeving + " " + Aanhalen(testpaden::grensveld);
        const Uitkomst hulp = Voer(begin + " --help", thuis);
        const Uitkomst melding = Voer(begin + " 0 0", thuis);
        EXPECT_EQ(hulp.code, 0) << g.omgeving << "\n" << hulp.fout;
        EXPECT_EQ(hulp.fout, "") << g.omgeving;
        EXPECT_EQ(hulp.uit.rfind(g.engels ? "Usage: grensveld " : "Gebruik: grensveld ", 0), 0u)
            << g.omgeving << "\n"
            << hulp.uit.substr(0, 80);
        EXPECT_EQ(melding.code, 2) << g.omgeving;
        EXPECT_EQ(melding.fout, g.engels
                                    ? "grensveld: too few arguments: expected A B FILE (see grensveld --help)\n"
                                    : "grensveld: te weinig argumenten: verwacht A B BESTAND (zie grensveld --help)\n")
            << g.omgeving;
    }
}

// Decoded pixels are compared, not the bytes of the files, so texts stored inside a PNG do not
// matter.
TEST_F(GrensveldTaal, TheSamePixelsInEitherLanguage)
{
    TijdelijkeMap thuis;
    for (const char* taal : {"en_GB.UTF-8", "nl_NL.UTF-8"}) {
        // The language is also the name of the picture, so the second run does not overwrite the
        // first. The pictures go into the fixture's folder, not into thuis.
        const Uitkomst u = Voer(Samen("env -i PATH=/usr/bin:/bin LANG=", taal, " ", Aanhalen(testpaden::grensveld),
                                      " --zoom 450,100 -0.122561 0.744862 ", Aanhalen(Pad(Samen(taal, ".png")))),
                                thuis);
        ASSERT_EQ(u.code, 0) << taal << u.fout;
    }
    EXPECT_EQ(LeesBeeld(Pad("en_GB.UTF-8.png")), LeesBeeld(Pad("nl_NL.UTF-8.png")));
}

// Every translation file of the program has its table, found by the code in the file's name; Dutch,
// the renderer's own, comes first.
TEST_F(GrensveldTaal, ATableForEveryTranslationFile)
{
    // Starts with Dutch, which needs no translation file; being a set, it would not count Dutch
    // twice if there were one.
    std::set<Taal> codes{EigenTaal};
    for (const auto& bestand :
         std::filesystem::directory_iterator(std::string(testpaden::bronmap) + "/resources/translations")) {
        const std::string naam = bestand.path().filename().string();
        // The prefix is 10 characters and the ending 3, together 13: "zwierlijn_en.ts" has 15, so
        // 2 remain from position 10, "en".
        if (naam.starts_with("zwierlijn_") && naam.ends_with(".ts"))
            codes.insert(naam.substr(10, naam.size() - 13));
    }
    // Shows that the folder was read and the names still fit the pattern.
    EXPECT_TRUE(codes.count("en"));
    const std::vector<Taal> talen = GrensveldTalen();
    EXPECT_EQ(std::set<Taal>(talen.begin(), talen.end()), codes);
    // The set above hides duplicates; the equal sizes show that no language is listed twice.
    EXPECT_EQ(talen.size(), codes.size());
    EXPECT_EQ(talen.front(), EigenTaal);
    for (const Taal& taal : talen)
        EXPECT_TRUE(GrensveldTaalZetten(taal)) << taal;
}

// The renderer's table holds every finished translation of the translation file, found again
// exactly as written there (characters beyond ASCII, quotes and line breaks included); a text
// without one stays as it is.
TEST_F(GrensveldTaal, TheTableHoldsEveryTranslationOfTheFile)
{
    std::ifstream bestand(std::string(testpaden::bronmap) + "/resources/translations/zwierlijn_en.ts");
    ASSERT_TRUE(bestand);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    const std::string ts((std::istreambuf_iterator<char>(bestand)), std::istreambuf_iterator<char>());
    // Turns the XML escapes back into characters. &amp; has to come last: "&amp;lt;" stands for
    // the text "&lt;", and with &amp; first it would go on to become "<". The search resumes after
    // the replacement, so what was just put in is not looked at again.
    const auto ontsnapt = [](std::string t) {
        for (const auto& [code, teken] : {std::pair<std::string, std::string>{"&lt;", "<"},
                                          {"&gt;", ">"},
                                          {"&quot;", "\""},
                                          {"&apos;", "'"},
                                          {"&amp;", "&"}})
            for (size_t p = t.find(code); p != std::string::npos; p = t.find(code, p + teken.size()))
                t.replace(p, code.size(), teken);
        return t;
    };
    ASSERT_TRUE(GrensveldTaalZetten("en"));
    // [\s\S] also matches line breaks, which a dot does not, and the lazy *? stops at the nearest
    // </context>; a greedy one would swallow all later contexts into the first.
    const std::regex context(R"(<context>\s*<name>([^<]*)</name>([\s\S]*?)</context>)");
    // Only a <translation> without attributes matches, so entries marked type="unfinished" are
    // passed over. [^<]* is enough for the text, since a "<" in it is written as &lt;.
    const std::regex bericht(R"(<source>([^<]*)</source>\s*<translation>([^<]*)</translation>)");
    int gevonden = 0;
    bool buitenAscii = false;
    // The default iterator eind is the end for both loops. inhoud is a named copy because the
    // inner iterator keeps pointing into it.
    for (std::sregex_iterator c(ts.begin(), ts.end(), context), eind; c != eind; ++c) {
        const std::string naam = (*c)[1];
        const std::string inhoud = (*c)[2];
        for (std::sregex_iterator m(inhoud.begin(), inhoud.end(), bericht); m != eind; ++m) {
            const std::string bron = ontsnapt((*m)[1]), vertaling = ontsnapt((*m)[2]);
            EXPECT_EQ(Tekst(Zin{naam.c_str(), bron.c_str(), {}}), vertaling) << naam << ": " << bron;
            // In UTF-8 every byte of a character beyond ASCII has its high bit set.
            buitenAscii =
                buitenAscii || std::any_of(vertaling.begin(), vertaling.end(), [](char t) { return t & 0x80; });
            ++gevonden;
        }
    }
    // If the patterns stopped matching, the loops would compare nothing and still pass; the count
    // and the check beyond ASCII prevent that.
    EXPECT_GT(gevonden, 200);
    EXPECT_TRUE(buitenAscii);
    // Both ways of missing: a sentence that is not there, and a context that is not there. Each
    // gives the source text back.
    EXPECT_EQ(Tekst(Zin{"Kern", "Geen vertaling voor deze zin", {}}), "Geen vertaling voor deze zin");
    EXPECT_EQ(Tekst(Zin{"GeenContext", "Kies", {}}), "Kies");
}

} // namespace
