// SPDX-License-Identifier: GPL-3.0-or-later
// The bash completion of grensveld: options where an option can stand, .png and .ppm files and
// folders where a value can, nothing after --zoom, and only values after "--".
#include "proces.h"

#include "testpaden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string aanvulling = std::string(testpaden::bronmap) + "/packaging/grensveld.bash-completion";

class Aanvulling : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(map.Pad().empty());
        for (const char* naam : {"konijn.png", "stof.PPM", "tekst.txt", "met spatie.png", "png", "map/binnen.png"})
            map.Schrijf(naam, "");
    }

    // The words bash would offer for the command line `woorden`, the last word being completed,
    // sorted.
    std::vector<std::string> Biedt(const std::vector<std::string>& woorden)
    {
        std::string opdracht = Samen("cd ", Aanhalen(map.Pad())) + " && bash --norc --noprofile -c " +
                               Aanhalen(Samen("source ", Aanhalen(aanvulling)) +
                                        " && COMP_WORDS=(\"$@\") && COMP_CWORD=$(($# - 1)) && _grensveld"
                                        " && printf '%s\\n' \"${COMPREPLY[@]}\"") +
                               " bash";
        for (const std::string& w : woorden)
            opdracht += Samen(" ", Aanhalen(w));
        const Uitkomst u = Voer(opdracht, map);
        EXPECT_EQ(u.code, 0) << u.fout;
        std::vector<std::string> woordenUit;
        std::istringstream regels(u.uit);
        for (std::string r; std::getline(regels, r);)
            if (!r.empty())
                woordenUit.push_back(r);
        std::sort(woordenUit.begin(), woordenUit.end());
        return woordenUit;
    }

    TijdelijkeMap map;
};

using Woorden = std::vector<std::string>;

} // namespace

TEST_F(Aanvulling, OffersWhatCanStandThere)
{
    const Woorden opties = {"--", "--baan", "--help", "--info", "--kaart", "--version", "--zoom"};
    const Woorden plaatjes = {"konijn.png", "map", "met spatie.png", "stof.PPM"};
    struct Geval {
        Woorden regel;
        Woorden verwacht;
    };
    const Geval gevallen[] = {
        {{"grensveld", "--"}, opties},
        {{"grensveld", "-"}, opties},
        {{"grensveld", "--z"}, {"--zoom"}},
        {{"grensveld", "--info", "--k"}, {"--kaart"}},
        {{"grensveld", ""}, plaatjes},
        {{"grensveld", "-0.12", "0.74", ""}, plaatjes},
        {{"grensveld", "k"}, {"konijn.png"}},
        {{"grensveld", "map/"}, {"map/binnen.png"}},
        {{"grensveld", "--zoom", ""}, {}},
        {{"grensveld", "--kaart", "--baan", ""}, {}},
        {{"grensveld", "--zoom=4"}, {}},
        {{"grensveld", "--version", ""}, {}},
        // A negative number is a value, not the start of an option.
        {{"grensveld", "-0"}, {}},
        {{"grensveld", "-."}, {}},
        // After "--" every word is a value, also one that starts with "-".
        {{"grensveld", "--", "-1", "0", ""}, plaatjes},
        {{"grensveld", "--", "--"}, {}},
    };
    for (const Geval& g : gevallen) {
        std::string regel;
        for (const std::string& w : g.regel)
            regel += "[" + w + "] ";
        EXPECT_EQ(Biedt(g.regel), g.verwacht) << regel;
    }
}
