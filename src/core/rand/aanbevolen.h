// SPDX-License-Identifier: GPL-3.0-or-later
// The recommended values of c: the items of the boundary window's preset list, which the map of c
// also marks. No Qt here.
#pragma once

#include <array>
#include <span>

// An item of the preset list and the c it chooses. Each value is the double nearest to the
// decimal number in the item's text; item 0, "Kies", chooses nothing.
struct RandKeuze {
    const char* tekst;
    double a;
    double b;
};
constexpr int AantalRandKeuzes = 15;
extern const std::array<RandKeuze, AantalRandKeuzes> RandKeuzes;

// The recommended values themselves: the list without its item 0.
inline std::span<const RandKeuze> AanbevolenWaarden()
{
    return std::span<const RandKeuze>(RandKeuzes).subspan(1);
}
