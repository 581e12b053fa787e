// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's map of c (grensveld --kaart): the files against the core's map for the same
// presses, the panel texts, the wrong arguments and the refused zoom.
#include "grensveld_map.h"
#include "grensveld_opdracht.h"
#include "kaart.h"
#include "randbeeld.h"

#include "testpaden.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class GrensveldKaart : public GrensveldMap {};

// The map after choosing and zooming in at each pixel, computed by the core: the initial view over
// the boundary window's decorations, a zoomed view in the bare frame, on the silver surface; with
// `baan`, the orbit of 0 of that c over it.
std::vector<uint32_t> Verwacht(const std::vector<std::pair<int, int>>& drukken,
                               std::optional<std::pair<double, double>> baan = std::nullopt)
{
    KaartToestand k;
    for (auto [kolom, rij] : drukken) {
        EXPECT_TRUE(k.Kies(kolom, rij));
        EXPECT_TRUE(k.InZoomen());
    }
    Canvas c(RandBreedte, RandHoogte, clSilver);
    if (drukken.empty())
        TekenVersiering(c, RandBeeld());
    else
        TekenKader(c);
    KaartTekenen(c, k.Beeld());
    if (baan)
        TekenBaanOverKaart(c, k.Beeld(), baan->first, baan->second);
    return std::vector<uint32_t>(c.Data(), c.Data() + static_cast<size_t>(RandBreedte) * RandHoogte);
}

} // namespace

TEST_F(GrensveldKaart, MapsEqualTheCoreForTheSamePresses)
{
    struct Geval {
        std::vector<std::string> opties;
        std::string bestand;
        std::vector<std::pair<int, int>> drukken;
    };
    const Geval gevallen[] = {
        {{"--kaart"}, "begin.png", {}},
        {{"--kaart"}, "begin.ppm", {}},
        {{"--zoom", "440,225", "--kaart", "--zoom=300,225"}, "spits.png", {{440, 225}, {300, 225}}},
        {{"--kaart", "--zoom", "277,85", "--zoom", "350,250", "--zoom", "1,449"},
         "konijn.ppm",
         {{277, 85}, {350, 250}, {1, 449}}},
    };
    for (const Geval& g : gevallen) {
        std::vector<std::string> args = g.opties;
        args.push_back(Pad(g.bestand));
        ASSERT_EQ(Draai(args), GrensveldGelukt) << g.bestand << ": " << fout.str();
        EXPECT_EQ(LeesBeeld(Pad(g.bestand)), Verwacht(g.drukken)) << g.bestand;
    }
}

// --baan A,B: the orbit of 0 for that c over the map, as the window's check box draws it, and the
// file says so.
TEST_F(GrensveldKaart, TheOrbitOfZeroOverTheMap)
{
    struct Geval {
        std::vector<std::string> opties;
        std::vector<std::pair<int, int>> drukken;
        double a, b;
    };
    const Geval gevallen[] = {
        {{"--kaart", "--baan", "-0.122561,0.744862"}, {}, -0.122561, 0.744862},
        {{"--baan=0.3,0", "--kaart", "--zoom", "440,225"}, {{440, 225}}, 0.3, 0},
        {{"--kaart", "--baan", "1,1"}, {}, 1, 1}, // runs off, cut at the frame
    };
    for (const Geval& g : gevallen) {
        std::vector<std::string> args = g.opties;
        args.push_back(Pad("baan.png"));
        ASSERT_EQ(Draai(args), GrensveldGelukt) << fout.str();
        const std::vector<uint32_t> met = Verwacht(g.drukken, std::pair{g.a, g.b});
        EXPECT_NE(met, Verwacht(g.drukken));
        EXPECT_EQ(LeesBeeld(Pad("baan.png")), met);
        const QImage beeld(QString::fromStdString(Pad("baan.png")));
        EXPECT_EQ(beeld.text("Baan van 0").toStdString(), KeuzeTekst(g.a, g.b));
        EXPECT_NE(beeld.text("Opdracht").indexOf("--baan "), -1) << beeld.text("Opdracht").toStdString();
    }
    // Wrong values, or --baan without --kaart.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--kaart", "--baan", "1", Pad("x.png")},
                                               {"--kaart", "--baan", "a,1", Pad("x.png")},
                                               {"--kaart", Pad("x.png"), "--baan"},
                                               {"--baan", "0,1", "0", "0", Pad("x.png")}}) {
        EXPECT_EQ(Draai(args), GrensveldFouteInvoer) << args[1];
        const std::string f = fout.str();
        EXPECT_EQ(std::count(f.begin(), f.end(), '\n'), 1) << f;
    }
}

TEST_F(GrensveldKaart, InfoPrintsThePanelTextsOfTheView)
{
    ASSERT_EQ(Draai({"--kaart", "--info", Pad("a.png")}), GrensveldGelukt);
    EXPECT_EQ(uit.str(), "0\n1\n(-0.5, 0)\n3.2\n2.4\n");
    // Column 300 + 187.5 is c = 0.5 (one pixel is 1/187.5 wide); row 225 - 75 is c = 0.4i.
    ASSERT_EQ(Draai({"--kaart", "--info", "--zoom", "394,150", "--zoom", "300,225", Pad("b.png")}), GrensveldGelukt);
    KaartToestand k;
    k.Kies(394, 150);
    const std::string centrum = PuntTekst(k.A(), k.B());
    EXPECT_EQ(uit.str(), "2\n16\n" + centrum + "\n0.2\n0.15\n");
}

TEST_F(GrensveldKaart, WrongArgumentsPrintOneLineAndLeaveNoFile)
{
    const std::vector<std::vector<std::string>> gevallen = {
        {"--kaart"},
        {"--kaart", "-0.5", "0", Pad("x.png")},
        {"--kaart", "--zoom", "0,100", Pad("x.png")},
        {"--kaart", "--zoom", "600,100", Pad("x.png")},
        {"--kaart", "--zoom", "100,450", Pad("x.png")},
        {"--kaart", Pad("x.gif")},
        {"--kaart", "/nonexistent-dir/x.png"},
    };
    for (const auto& args : gevallen) {
        EXPECT_EQ(Draai(args), GrensveldFouteInvoer) << args.back();
        EXPECT_EQ(uit.str(), "");
        const std::string f = fout.str();
        EXPECT_EQ(f.rfind("grensveld: ", 0), 0u) << f;
        EXPECT_EQ(std::count(f.begin(), f.end(), '\n'), 1) << f;
    }
    EXPECT_TRUE(Bestanden().empty());
}

TEST_F(GrensveldKaart, RefusedZoomExitsWith4AndTheProgramGivesTheExitCodes)
{
    auto code = [&](const std::string& args) {
        const std::string opdracht = std::string("'") + testpaden::grensveld + "' " + args + " >/dev/null 2>&1";
        const int status = std::system(opdracht.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string diep;
    for (int k = 0; k < 60; ++k)
        diep += "--zoom 300,225 ";
    EXPECT_EQ(code("--kaart " + diep + "'" + Pad("diep.png") + "'"), GrensveldGeweigerd);
    EXPECT_EQ(code("--kaart '" + Pad("k.png") + "'"), GrensveldGelukt);
    EXPECT_EQ(code("--kaart"), GrensveldFouteInvoer);
    EXPECT_EQ(Bestanden(), std::set<std::string>{"k.png"});
    EXPECT_EQ(LeesBeeld(Pad("k.png")), Verwacht({}));
}
