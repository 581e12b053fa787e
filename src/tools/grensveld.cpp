// SPDX-License-Identifier: GPL-3.0-or-later
// grensveld: the boundary pictures on paper. See `grensveld --help`.
#include "grensveld_opdracht.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> argumenten(argv + 1, argv + argc);
    return GrensveldUitvoeren(argumenten, std::cout, std::cerr);
}
