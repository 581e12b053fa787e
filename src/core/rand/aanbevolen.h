// SPDX-License-Identifier: GPL-3.0-or-later
// The recommended values of c: the items of the boundary window's preset list, which the map of c
// also marks. No Qt here.
#pragma once

#include "venster.h"

#include <array>
#include <span>

// The items of the preset list and the c = x + yi each chooses. Each value is the double nearest to
// the decimal number in the item's text; item 0, "Kies", chooses nothing.
constexpr int AantalRandKeuzes = 15;
extern const std::array<LijstKeuze, AantalRandKeuzes> RandKeuzes;

// The recommended values themselves: the list without its item 0.
inline std::span<const LijstKeuze> AanbevolenWaarden()
{
    return std::span<const LijstKeuze>(RandKeuzes).subspan(1);
}
