// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer with a third language that is only data: its translation file (tests/talen) given to
// the build beside the program's own, turned into a table as they are. The renderer finds it by its
// code, answers in it where it has a finished translation and in Dutch where it has not.
#include "grensveld_map.h"
#include "grensveld_taal.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class GrensveldProefTaal : public GrensveldMap {
protected:
    void TearDown() override
    {
        GrensveldTaalZetten(EigenTaal);
        GrensveldMap::TearDown();
    }
};

TEST_F(GrensveldProefTaal, FoundByItsCodeAndSpokenWhereItHasTheText)
{
    const std::vector<Taal> talen = GrensveldTalen();
    EXPECT_EQ(std::set<Taal>(talen.begin(), talen.end()), (std::set<Taal>{"nl", "en", "xx"}));
    EXPECT_EQ(talen.front(), "nl");
    EXPECT_EQ(TaalVanInstellingen(nullptr, nullptr, nullptr, "xx_XX.UTF-8", talen), "xx");
    EXPECT_EQ(TaalVanInstellingen("xx:en", nullptr, nullptr, "en_GB.UTF-8", talen), "xx");

    Draai({"--help"});
    const std::string hulp = uit.str();
    Draai({"--kleur", "0", "0", Pad("x.ppm")});
    const std::string optie = fout.str();

    ASSERT_TRUE(GrensveldTaalZetten("xx"));
    EXPECT_EQ(Draai({"0", "0"}), 2);
    EXPECT_EQ(fout.str(), "grensveld: TE WEINIG ARGUMENTEN: VERWACHT A B BESTAND (ZIE GRENSVELD --HELP)\n");
    // Without its translation: the usage and an unknown option stay Dutch, byte for byte.
    EXPECT_EQ(Draai({"--help"}), 0);
    EXPECT_EQ(uit.str(), hulp);
    EXPECT_EQ(Draai({"--kleur", "0", "0", Pad("x.ppm")}), 2);
    EXPECT_EQ(fout.str(), optie);

    // A language without a table leaves the texts Dutch.
    EXPECT_FALSE(GrensveldTaalZetten("yy"));
    EXPECT_EQ(Draai({"0", "0"}), 2);
    EXPECT_EQ(fout.str(), "grensveld: te weinig argumenten: verwacht A B BESTAND (zie grensveld --help)\n");
}

} // namespace
