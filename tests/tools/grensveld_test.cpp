// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer grensveld: its command line, exit codes, files and panel texts, and the pictures
// against the core's pictures for the same c and presses.
#include "beschrijving.h"
#include "grensveld_map.h"
#include "grensveld_opdracht.h"
#include "rand.h"
#include "randbeeld.h"

#include "testpaden.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the renderer's command line through Draai and checks its exit code, the texts caught in uit
// and fout, and the files left in the test's folder. Expected pictures come from driving RandBeeld
// and Canvas directly with the same c and presses, so command line and core are compared pixel by
// pixel. Expected PNG text fields come from BeschrijfRand on a RandBeeld taken through the same
// presses without drawing. Draai's results are read from shared streams, so a test inspects them
// before its next run. One test starts the built program through the shell instead, to see the
// exit codes a caller gets.
class Grensveld : public GrensveldMap {};

// Reads in binary so that pixel bytes arrive unchanged. A file that cannot be opened gives an
// empty string, not an error; the comparison of two overflowing runs further down relies on this,
// as neither leaves a file.
std::string Inhoud(const std::string& pad)
{
    std::ifstream f(pad, std::ios::binary);
    std::ostringstream inhoud;
    inhoud << f.rdbuf();
    return inhoud.str();
}

// What the window's surface shows after Teken and the presses, computed by the core.
std::vector<uint32_t> Verwacht(double a, double b, const std::vector<std::pair<int, int>>& drukken)
{
    RandBeeld v;
    Canvas c(RandBreedte, RandHoogte, clSilver);
    TekenVersiering(c, v);
    EersteBeeldTekenen(c, v, a, b);
    // The presses only move the view here; nothing is drawn between them. Each is interpreted in
    // the view left by the one before, so their order matters.
    for (auto [k, r] : drukken)
        EXPECT_TRUE(v.InZoomen(k, r));
    // Just the last view is drawn, since it would cover the earlier ones. Clearing first removes
    // the decoration and the first picture, and the frame has to be put back because clearing
    // wipes that too.
    if (!drukken.empty()) {
        c.Clear(clSilver);
        TekenKader(c);
        ZoomBeeldTekenen(c, v, a, b);
    }
    // The pixels are copied out because the canvas ends with this function.
    return std::vector<uint32_t>(c.Data(), c.Data() + static_cast<size_t>(RandBreedte) * RandHoogte);
}

// The pixels of a P6 file as 0xFFRRGGBB, after checking its header.
std::vector<uint32_t> LeesPpm(const std::string& pad)
{
    const std::string d = Inhoud(pad);
    const std::string kop = "P6\n601 451\n255\n";
    EXPECT_EQ(d.substr(0, kop.size()), kop);
    // The header is 15 bytes and 601 x 451 pixels take 813153, so a correct file has 813168 bytes.
    // A surplus or missing byte shows here, while the loop below would skip an incomplete last
    // pixel silently.
    EXPECT_EQ(d.size(), kop.size() + 601u * 451u * 3u);
    std::vector<uint32_t> px;
    // Three bytes make one pixel: FF 00 00 becomes 0xFFFF0000. The casts to uint8_t keep bytes
    // above 127 from turning negative where char is signed, which would spill ones into the higher
    // colour bytes.
    for (size_t i = kop.size(); i + 2 < d.size(); i += 3)
        px.push_back(0xFF000000u | (uint8_t(d[i]) << 16) | (uint8_t(d[i + 1]) << 8) | uint8_t(d[i + 2]));
    return px;
}

} // namespace

TEST_F(Grensveld, PicturesEqualTheCoreForTheSameCAndPresses)
{
    struct Geval {
        std::vector<std::string> args;
        double a, b;
        std::vector<std::pair<int, int>> drukken;
    };
    // The cases cover no press, one press and two, both spellings of the option (--zoom X,Y and
    // --zoom=X,Y) and the corner pixel 0,0. The values in args must match a, b and drukken, as
    // nothing derives one from the other.
    const Geval gevallen[] = {
        {{"-1", "0"}, -1, 0, {}},
        {{"-0.122561", "0.744862"}, -0.122561, 0.744862, {}},
        {{"--zoom", "450,100", "0.36", "0.1"}, 0.36, 0.1, {{450, 100}}},
        {{"--zoom=200,300", "--zoom", "0,0", "-0.75", "0"}, -0.75, 0, {{200, 300}, {0, 0}}},
    };
    for (const Geval& g : gevallen) {
        const std::vector<uint32_t> verwacht = Verwacht(g.a, g.b, g.drukken);
        // The upper-case name checks that the extension is recognised regardless of case. It is
        // also a separate file beside beeld.png, so the folder must distinguish case for the
        // listing below to hold three names.
        for (const char* naam : {"beeld.ppm", "beeld.png", "BEELD.PNG"}) {
            std::vector<std::string> args = g.args;
            args.push_back(Pad(naam));
            ASSERT_EQ(Draai(args), 0) << fout.str();
            EXPECT_EQ(fout.str(), "");
            EXPECT_EQ(uit.str(), "");
            const std::string n = naam;
            const auto px = n.find(".ppm") != std::string::npos ? LeesPpm(Pad(naam)) : LeesBeeld(Pad(naam), "PNG");
            EXPECT_TRUE(px == verwacht) << g.args.back() << " " << naam;
        }
    }
    // Only the three pictures: no temporary files are left.
    EXPECT_EQ(Bestanden(), (std::set<std::string>{"beeld.ppm", "beeld.png", "BEELD.PNG"}));

    // The colours as they reach the file: red, blue, yellow and the black frame.
    const auto px = LeesPpm(Pad("beeld.ppm"));
    // Each case overwrites the same names, so this is the picture of the last case, after its two
    // presses.
    std::set<uint32_t> kleuren(px.begin(), px.end());
    // The comparison is exact in both directions: silver left over from the cleared surface would
    // fail it just as a missing colour would.
    EXPECT_EQ(kleuren, (std::set<uint32_t>{0xFF000000u, 0xFFFF0000u, 0xFF0000FFu, 0xFFFFFF00u}));
}

TEST_F(Grensveld, InfoPrintsTheFivePanelTexts)
{
    // The lines are the number of presses, the magnification, the centre, the width and the
    // height. The full view is 4 by 3 around (0, 0), so pixel 450,100 is x = -2 + 450 * 4 / 600 =
    // 1 and y = 1.5 - 100 * 3 / 450 = 0.8333. Each press divides width and height by 4: 4, 1,
    // 0.25. The second press is on the middle pixel and leaves the centre where it was.
    ASSERT_EQ(Draai({"--info", "--zoom", "450,100", "--zoom", "300,225", "0", "0", Pad("z.ppm")}), 0);
    EXPECT_EQ(uit.str(), "2\n16\n(1, 0.833333333333333)\n0.25\n0.1875\n");
    // The option also counts when it stands after A and B.
    ASSERT_EQ(Draai({"--zoom", "450,100", "0", "0", "--info", Pad("z.ppm")}), 0);
    EXPECT_EQ(uit.str(), "1\n4\n(1, 0.833333333333333)\n1\n0.75\n");
    ASSERT_EQ(Draai({"--info", "0.25", "0", Pad("z.ppm")}), 0);
    EXPECT_EQ(uit.str(), "0\n1\n(0, 0)\n4\n3\n");
}

TEST_F(Grensveld, NegativeValuesAreArgumentsAndDoubleDashEndsTheOptions)
{
    EXPECT_EQ(Draai({"-0.75", "0", Pad("a.ppm")}), 0) << fout.str();
    EXPECT_EQ(Draai({"-.5", "-0", Pad("b.ppm")}), 0) << fout.str();
    // What stands before the double dash is still read as an option, so --info is accepted here
    // and -1 and -0.1 are the values.
    EXPECT_EQ(Draai({"--info", "--", "-1", "-0.1", Pad("c.ppm")}), 0) << fout.str();
    EXPECT_EQ(LeesPpm(Pad("c.ppm")), Verwacht(-1, -0.1, {}));
    // After "--" an option is a value like any other, and not a number.
    EXPECT_EQ(Draai({"--", "--info", "0", Pad("d.ppm")}), 2);
}

TEST_F(Grensveld, WrongArgumentsPrintOneLineAndLeaveNoFile)
{
    // The directory has an accepted extension, so its case gets past the check on the name and
    // fails on the file itself. It stays in the folder, which is why the listing below expects
    // this one name.
    mkdir(Pad("map.png").c_str(), 0755);
    // Columns run from 0 to 600 and rows from 0 to 450, so 601 and 451 are the first values
    // outside.
    const std::vector<std::vector<std::string>> gevallen = {
        {},
        {"0", "0"},
        {"0", "0", Pad("x.ppm"), "extra"},
        {"--kleur", "0", "0", Pad("x.ppm")},
        {"-x", "0", "0", Pad("x.ppm")},
        {"0", "0", Pad("x.ppm"), "--zoom"},
        {"--zoom", "601,0", "0", "0", Pad("x.ppm")},
        {"--zoom", "0,451", "0", "0", Pad("x.ppm")},
        {"--zoom", "-1,5", "0", "0", Pad("x.ppm")},
        {"--zoom", "1;2", "0", "0", Pad("x.ppm")},
        {"--zoom", "1,2,3", "0", "0", Pad("x.ppm")},
        {"--zoom", " 1,2", "0", "0", Pad("x.ppm")},
        {"abc", "0", Pad("x.ppm")},
        {"0", "1,5", Pad("x.ppm")}, // the separator is "."
        {"0", "", Pad("x.ppm")},
        {"0", "0", Pad("x.bmp")},
        {"0", "0", Pad("geen/map/x.png")},
        {"0", "0", Pad("map.png")}, // a directory
    };
    for (const auto& args : gevallen) {
        // The brackets make an empty argument or a leading space visible in a failure message.
        std::string tekst;
        for (const auto& a : args)
            tekst += "[" + a + "] ";
        EXPECT_EQ(Draai(args), 2) << tekst;
        const std::string f = fout.str();
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and not a later occurrence.
        EXPECT_EQ(f.rfind("grensveld: ", 0), 0u) << tekst << f;
        EXPECT_EQ(std::count(f.begin(), f.end(), '\n'), 1) << tekst << f;
        EXPECT_EQ(uit.str(), "") << tekst;
        EXPECT_EQ(Bestanden(), std::set<std::string>{"map.png"}) << tekst;
    }
}

TEST_F(Grensveld, OverflowExitsWith3AndRefusedZoomWith4LeavingAnOldFileAlone)
{
    const std::string pad = Pad("oud.png");
    // The temporary stream is closed at the end of this statement, so the old contents are on disk
    // before the first run.
    std::ofstream(pad) << "oud";
    struct Geval {
        std::vector<std::string> args;
        int code;
        std::string melding;
    };
    std::vector<std::string> diep;
    // Forty presses would give a width of 4 / 4^40 = 2^-78, far below the spacing of doubles near
    // 1 (2^-52). The limit is therefore met well before the last press, without this test fixing
    // at which one.
    for (int k = 0; k < 40; ++k) {
        diep.push_back("--zoom");
        diep.push_back("450,100");
    }
    diep.insert(diep.end(), {"0", "0", pad});
    // 1E400 is beyond the largest double (about 1.8E308) as it is read; 1e200 fits but its square
    // does not; 1e30 and its square both fit, so those cases overflow only after further steps.
    // These messages carry no "grensveld: " in front, unlike those for wrong arguments.
    const Geval gevallen[] = {
        {{"1E400", "0", pad}, 3, "Floating point overflow.\n"},
        {{"1e200", "0", pad}, 3, "Floating point overflow.\n"},
        {{"-3", "-1e30", pad}, 3, "Floating point overflow.\n"},
        {{"--zoom", "300,119", "0", "-1e30", pad}, 3, "Floating point overflow.\n"},
        // The first picture overflows: in the window the presses after it would be ignored.
        {{"--zoom", "300,225", "1e200", "0", pad}, 3, "Floating point overflow.\n"},
        {diep, 4, "Verder inzoomen kan niet: de rekennauwkeurigheid is bereikt.\n"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(Draai(g.args), g.code) << g.args[0];
        EXPECT_EQ(fout.str(), g.melding);
        EXPECT_EQ(uit.str(), "");
        // The contents show that the target was not truncated or replaced; the listing after it
        // shows that no temporary file stayed beside it.
        EXPECT_EQ(Inhoud(pad), "oud");
        EXPECT_EQ(Bestanden(), std::set<std::string>{"oud.png"});
    }
    // A success replaces the old file.
    EXPECT_EQ(Draai({"0", "0", pad}), 0);
    EXPECT_EQ(LeesBeeld(pad, "PNG"), Verwacht(0, 0, {}));
}

// With --zoom the first picture is covered, so it is drawn only where it could end in an error:
// files, texts and exit codes are those of the renderer that always draws it.
TEST_F(Grensveld, LeavingOutTheCoveredFirstPictureChangesNoFileTextOrExitCode)
{
    // A fixed seed makes a failure repeatable with the same standard library; the distributions
    // may give other values with another one.
    std::mt19937 toeval(20261215);
    std::uniform_real_distribution<double> getal(-2, 2);
    std::uniform_int_distribution<int> kolom(0, 600), rij(0, 450), zooms(1, 3);
    std::vector<std::vector<std::string>> opdrachten;
    for (int i = 0; i < 4; ++i) {
        std::vector<std::string> args = {"--info"};
        for (int z = zooms(toeval); z > 0; --z)
            args.insert(args.end(), {"--zoom", std::to_string(kolom(toeval)) + "," + std::to_string(rij(toeval))});
        // Drawn in two statements so that a always takes the earlier number; as operands of one
        // expression their order could be left to the compiler.
        const double a = getal(toeval);
        const double b = getal(toeval);
        // The double dash keeps a negative value from being taken for an option. The output path
        // is left off here, as it differs for each run.
        args.insert(args.end(), {"--", KortsteGetalTekst(a), KortsteGetalTekst(b)});
        opdrachten.push_back(args);
    }
    // Outside the square the first picture is drawn: it overflows for the first, not for the second.
    opdrachten.push_back({"--zoom", "300,119", "0", "-1e30"});
    opdrachten.push_back({"--info", "--zoom", "200,100", "--", "-2.5", "0.5"});

    GrensveldWerkwijze altijd;
    altijd.eersteBeeld = RandEersteBeeld::Altijd;
    // The creation time goes into the PNG, so both runs get the same fixed one. With the clock,
    // two runs on either side of a second would differ in bytes though their pictures agree.
    altijd.maakTijd = 1765800000;
    GrensveldWerkwijze nodig;
    nodig.maakTijd = altijd.maakTijd;
    int overlopen = 0;
    for (const auto& opdracht : opdrachten) {
        std::string tekst;
        for (const auto& w : opdracht)
            tekst += w + " ";
        for (const char* soort : {".png", ".ppm"}) {
            std::vector<std::string> args = opdracht;
            args.push_back(Pad(std::string("altijd") + soort));
            std::ostringstream uitAltijd, foutAltijd;
            const int codeAltijd = GrensveldUitvoeren(args, uitAltijd, foutAltijd, altijd);
            // The path is the only argument that changes between the two runs, so other
            // differences come from the way of working.
            args.back() = Pad(std::string("nodig") + soort);
            std::ostringstream uitNodig, foutNodig;
            EXPECT_EQ(GrensveldUitvoeren(args, uitNodig, foutNodig, nodig), codeAltijd) << tekst;
            EXPECT_EQ(uitNodig.str(), uitAltijd.str()) << tekst;
            EXPECT_EQ(foutNodig.str(), foutAltijd.str()) << tekst;
            // Compares whole files, PNG text fields included. After an overflow neither file
            // exists and both sides are empty.
            EXPECT_EQ(Inhoud(Pad(std::string("nodig") + soort)), Inhoud(Pad(std::string("altijd") + soort))) << tekst;
            if (codeAltijd == GrensveldOverloop) {
                EXPECT_EQ(foutAltijd.str(), "Floating point overflow.\n");
                ++overlopen;
            } else {
                EXPECT_EQ(codeAltijd, GrensveldGelukt) << tekst << foutAltijd.str();
            }
        }
        // Removed after each command, so that a file from an earlier one cannot stand in for one
        // that was not written.
        std::remove(Pad("altijd.png").c_str());
        std::remove(Pad("altijd.ppm").c_str());
        std::remove(Pad("nodig.png").c_str());
        std::remove(Pad("nodig.ppm").c_str());
    }
    // One command overflows and it is run for two file types. The count guards against the
    // comparison passing without an overflow having occurred.
    EXPECT_EQ(overlopen, 2);
}

TEST_F(Grensveld, HelpPrintsTheUsage)
{
    // The second case has too few arguments for a picture, which shows that the request for help
    // goes before that check.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"0", "--help"}, {"-h"}}) {
        EXPECT_EQ(Draai(args), 0);
        EXPECT_NE(uit.str().find("grensveld [--zoom KOLOM,RIJ]... [--info] A B BESTAND"), std::string::npos);
        EXPECT_EQ(fout.str(), "");
    }
}

// The output file has one name in the manual page's synopsis, in the usage and in the messages.
TEST_F(Grensveld, UsageAndMessagesNameTheFileAsTheManualPageDoes)
{
    // The synopsis of grensveld(1) starts with ".I A B NAAM".
    std::istringstream pagina(Inhoud(std::string(testpaden::bronmap) + "/docs/man/grensveld.1"));
    std::string bestand;
    // Stops at the first matching line. ".I A B " is 7 characters long, so substr(7) leaves the
    // name that follows.
    for (std::string r; std::getline(pagina, r) && bestand.empty();)
        if (r.rfind(".I A B ", 0) == 0)
            bestand = r.substr(7);
    ASSERT_FALSE(bestand.empty()) << "grensveld(1) has no synopsis line \".I A B ...\"";

    ASSERT_EQ(Draai({"--help"}), 0);
    const std::string gebruik = uit.str();
    // The line end is part of the search, so a longer name that merely begins with the manual's
    // word does not match.
    EXPECT_NE(gebruik.find("grensveld [--zoom KOLOM,RIJ]... [--info] A B " + bestand + "\n"), std::string::npos)
        << gebruik;
    EXPECT_NE(gebruik.find("grensveld --kaart [--zoom KOLOM,RIJ]... [--baan A,B] [--info] " + bestand + "\n"),
              std::string::npos)
        << gebruik;
    EXPECT_NE(gebruik.find(bestand + " eindigt op .png"), std::string::npos) << gebruik;

    struct Geval {
        std::vector<std::string> args;
        std::string melding;
    };
    const std::string zie = " (zie grensveld --help)";
    // A wrong number of arguments ends with the hint to --help; a wrong extension quotes the given
    // path instead.
    const Geval gevallen[] = {
        {{"0", "0"}, "te weinig argumenten: verwacht A B " + bestand + zie},
        {{"0", "0", Pad("x.png"), "extra"}, "te veel argumenten: verwacht A B " + bestand + zie},
        {{"0", "0", Pad("x.bmp")}, bestand + " moet eindigen op .png of .ppm: '" + Pad("x.bmp") + "'"},
        {{"--kaart"}, "te weinig argumenten: verwacht --kaart " + bestand + zie},
        {{"--kaart", Pad("x.png"), Pad("y.png")}, "te veel argumenten: verwacht --kaart " + bestand + zie},
        {{"--kaart", Pad("x.gif")}, bestand + " moet eindigen op .png of .ppm: '" + Pad("x.gif") + "'"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(Draai(g.args), GrensveldFouteInvoer) << g.melding;
        EXPECT_EQ(fout.str(), "grensveld: " + g.melding + "\n");
    }
    EXPECT_TRUE(Bestanden().empty());
}

TEST_F(Grensveld, HelpListsTheWindowsPresetsAsArguments)
{
    ASSERT_EQ(Draai({"--help"}), 0);
    const std::string tekst = uit.str();
    const std::string kop = "De voorkeuzen van het venster Grensveld (A B):\n";
    const size_t begin = tekst.find(kop);
    ASSERT_NE(begin, std::string::npos);
    // One "  A B" line per preset, in the list's order, each read back to the preset's values.
    std::istringstream regels(tekst.substr(begin + kop.size()));
    std::string regel;
    // Entry 0 of RandKeuzes is not listed in the help, yet AantalRandKeuzes counts it. With a
    // count of 4 there would be lines for 1, 2 and 3, and i ends at 4.
    int i = 1;
    // Reads to the end of the text, so the presets must remain the last part of the help; a line
    // after them would be taken for a preset.
    for (; std::getline(regels, regel); ++i) {
        // Has to stop the test, because i is used as an index into RandKeuzes below.
        ASSERT_LT(i, AantalRandKeuzes) << regel;
        ASSERT_EQ(regel.substr(0, 2), "  ") << regel;
        std::istringstream paar(regel);
        std::string a, b, rest;
        paar >> a >> b;
        EXPECT_FALSE(paar >> rest) << regel;
        // Exact equality is intended: the printed digits must give back the same double, not one
        // close to it.
        EXPECT_EQ(std::strtod(a.c_str(), nullptr), RandKeuzes[i].x) << regel;
        EXPECT_EQ(std::strtod(b.c_str(), nullptr), RandKeuzes[i].y) << regel;
    }
    EXPECT_EQ(i, AantalRandKeuzes);
}

TEST_F(Grensveld, TheInstalledProgramGivesTheExitCodes)
{
    // The shell splits args, so callers quote their paths themselves. A status without a normal
    // exit, such as death by a signal, becomes -1 and matches none of the expected codes.
    auto code = [&](const std::string& args) {
        const std::string opdracht = std::string("'") + testpaden::grensveld + "' " + args + " >/dev/null 2>&1";
        const int status = std::system(opdracht.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(code("--help"), 0);
    EXPECT_EQ(code("-0.75 0 '" + Pad("p.png") + "'"), 0);
    EXPECT_EQ(code("0 0"), 2);
    EXPECT_EQ(code("1e200 0 '" + Pad("q.png") + "'"), 3);
    std::string diep;
    for (int k = 0; k < 40; ++k)
        diep += "--zoom 0,0 ";
    EXPECT_EQ(code(diep + "0 0 '" + Pad("r.png") + "'"), 4);
    EXPECT_EQ(Bestanden(), std::set<std::string>{"p.png"});
    EXPECT_EQ(LeesBeeld(Pad("p.png"), "PNG"), Verwacht(-0.75, 0, {}));
}

namespace {

// The text fields of a PNG file in file order as "type key=value", read chunk by chunk (zTXt
// inflated by Qt's zlib reader, qUncompress).
std::vector<std::string> TekstBlokken(const std::string& pad)
{
    const std::string d = Inhoud(pad);
    std::vector<std::string> uit;
    // The first chunk follows the 8-byte signature. A chunk is a 4-byte length, a 4-byte type, n
    // bytes of data and a 4-byte checksum, so 12 + n bytes in all: a header chunk with n = 13
    // takes i from 8 to 33.
    for (size_t i = 8; i + 12 <= d.size();) {
        const size_t n = (size_t(uint8_t(d[i])) << 24) | (size_t(uint8_t(d[i + 1])) << 16) |
                         (size_t(uint8_t(d[i + 2])) << 8) | size_t(uint8_t(d[i + 3]));
        const std::string soort = d.substr(i + 4, 4);
        const std::string data = d.substr(i + 8, n);
        // A zero byte ends the key: "Title", zero, "Een titel" becomes "tEXt Title=Een titel".
        const size_t nul = data.find('\0');
        if (soort == "tEXt") {
            uit.push_back("tEXt " + data.substr(0, nul) + "=" + data.substr(nul + 1));
        } else if (soort == "zTXt") {
            EXPECT_EQ(data[nul + 1], '\0'); // deflate
            QByteArray gepakt(4, '\0');
            // Skips the zero byte and the method byte after it, which leaves the zlib stream that
            // qUncompress expects behind its size.
            gepakt.append(data.data() + nul + 2, qsizetype(data.size() - nul - 2));
            // The four bytes in front give the size of the text; larger sizes until it fits.
            QByteArray ruw;
            // An empty result means another try with double the size, from 64 bytes up to 1 MiB.
            // Data that never unpacks ends as an empty value and so shows up in the comparison.
            for (uint32_t lengte = 64; lengte <= (1u << 20) && ruw.isEmpty(); lengte *= 2) {
                gepakt[0] = char(lengte >> 24);
                gepakt[1] = char(lengte >> 16);
                gepakt[2] = char(lengte >> 8);
                gepakt[3] = char(lengte);
                ruw = qUncompress(gepakt);
            }
            uit.push_back("zTXt " + data.substr(0, nul) + "=" + ruw.toStdString());
        } else if (soort == "iTXt") {
            // The expected list has no iTXt entries, so the key alone is enough to make such a
            // field fail the comparison.
            uit.push_back("iTXt " + data.substr(0, nul));
        }
        i += 12 + n;
    }
    return uit;
}

// The fields the window gives for the same c and presses, as grensveld should write them: in
// the order of their keys, plain below 40 characters, compressed from 40 on.
std::vector<std::string> VerwachteBlokken(double a, double b, const std::vector<std::pair<int, int>>& drukken,
                                          const std::string& maakTijd)
{
    RandBeeld v;
    // No drawing is needed for the description, but the start and completion of each picture are
    // reported, before the first press and again after each one, as the window's sequence
    // requires.
    v.BeeldBegonnen(a, b);
    v.BeeldVoltooid();
    for (auto [k, r] : drukken) {
        EXPECT_TRUE(v.InZoomen(k, r));
        v.BeeldBegonnen(a, b);
        v.BeeldVoltooid();
    }
    // The map puts the fields in key order, whatever order BeschrijfRand gives them in.
    std::map<std::string, std::string> velden;
    for (const TekstVeld& veld : BeschrijfRand(v, maakTijd).velden)
        velden[veld.sleutel] = veld.waarde;
    std::vector<std::string> uit;
    uit.reserve(velden.size());
    // The length is counted in bytes: a value of 39 is expected as tEXt, one of 40 as zTXt.
    for (const auto& [sleutel, waarde] : velden)
        uit.push_back((waarde.size() < 40 ? "tEXt " : "zTXt ") + sleutel + "=" + waarde);
    return uit;
}

} // namespace

TEST_F(Grensveld, PngFilesCarryTheWindowsTextFields)
{
    struct Geval {
        std::vector<std::string> args;
        double a, b;
        std::vector<std::pair<int, int>> drukken;
    };
    const Geval gevallen[] = {
        {{"-0.122561", "0.744862"}, -0.122561, 0.744862, {}},
        {{"--zoom", "450,100", "--zoom=300,225", "-0.122561", "0.744862"},
         -0.122561,
         0.744862,
         {{450, 100}, {300, 225}}},
        {{"--", "-1.25", "-0.01"}, -1.25, -0.01, {}},
    };
    for (const Geval& g : gevallen) {
        std::vector<std::string> args = g.args;
        args.push_back(Pad("beeld.png"));
        // The clock is read before and after the run, because the second in which the file is
        // written is known only to lie between them.
        const std::time_t van = std::time(nullptr);
        ASSERT_EQ(Draai(args), 0) << fout.str();
        const std::time_t tot = std::time(nullptr);
        const std::vector<std::string> blokken = TekstBlokken(Pad("beeld.png"));
        // The creation time is the moment of writing.
        std::vector<std::string> verwacht;
        // Tries each second in that span and stops at the one that matches. If none does, the last
        // candidate remains for the failure message to show.
        for (std::time_t t = van; t <= tot && verwacht != blokken; ++t)
            verwacht = VerwachteBlokken(g.a, g.b, g.drukken, MaakTijdTekst(t));
        EXPECT_EQ(blokken, verwacht) << g.args.back();
    }
    // A PPM file has no room for them and stays as it was.
    ASSERT_EQ(Draai({"-1", "0", Pad("beeld.ppm")}), 0);
    EXPECT_EQ(Inhoud(Pad("beeld.ppm")).substr(0, 15), "P6\n601 451\n255\n");
}

TEST_F(Grensveld, TheCommandInAFileMakesThatFileAgain)
{
    // 0.1 + 0.2 is not 0.3: the command needs 17 digits to name it.
    const double a = 0.1 + 0.2;
    RandBeeld v;
    v.BeeldBegonnen(a, 0.5);
    v.BeeldVoltooid();
    ASSERT_TRUE(v.InZoomen(120, 330));
    v.BeeldBegonnen(a, 0.5);
    v.BeeldVoltooid();
    const std::string opdracht = BeschrijfRand(v, "").Veld("Opdracht");
    // The value of c is written with all its digits, while the suggested file name shows it
    // rounded to 0.3. That name contains spaces and is therefore quoted.
    EXPECT_EQ(opdracht, "grensveld --zoom 120,330 3.0000000000000004E-1 0.5 'grensveld c=0.3+0.5i zoom 1.png'");

    std::vector<std::string> woorden;
    // Cuts off the quoted name first, since splitting at white space does not understand quotes
    // and would break it into several arguments.
    std::istringstream lezer(opdracht.substr(0, opdracht.find(" '")));
    for (std::string w; lezer >> w;)
        woorden.push_back(w);
    // Draai takes the arguments without the program's name; the path added next replaces the
    // quoted name that was cut off.
    woorden.erase(woorden.begin());
    woorden.push_back(Pad("opnieuw.ppm"));
    ASSERT_EQ(Draai(woorden), 0) << fout.str();
    EXPECT_TRUE(LeesPpm(Pad("opnieuw.ppm")) == Verwacht(a, 0.5, {{120, 330}}));
}
