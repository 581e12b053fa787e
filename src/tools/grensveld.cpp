// SPDX-License-Identifier: GPL-3.0-or-later
// grensveld: the boundary pictures on paper. See `grensveld --help`.
#include "grensveld_opdracht.h"
#include "grensveld_taal.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // The language of the user's settings; the choice made in the window program is its own.
    GrensveldTaalZetten(TaalVanInstellingen(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                            std::getenv("LANG"), GrensveldTalen()));
    std::vector<std::string> argumenten(argv + 1, argv + argc);
    return GrensveldUitvoeren(argumenten, std::cout, std::cerr);
}
