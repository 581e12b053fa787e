// SPDX-License-Identifier: GPL-3.0-or-later
// How a point of the boundary pictures and of the map of c gets its colour: the step limits and
// escape bounds that end its orbit's loop, the thresholds that classify the point the loop ends
// on, the outcome, and the colour of each outcome and back. One-at-a-time (PuntUitkomst), the fast
// engines and the tests all take them from here. No Qt here.
#pragma once

#include "canvas.h"

#include <cstdint>
#include <optional>

// The orbit's loop: z -> z^2 + c, counting the steps, until the count is above the step limit L or
// a coordinate of z is above the escape bound G. The coordinates are compared with their signs (a
// very negative x does not end the loop), and the start point itself is never compared: the loop
// takes at least 1 and at most L + 1 steps.
// The first picture of the boundary window, and the map of c:
constexpr int32_t EersteStapGrens = 300;
constexpr double EersteOntsnapGrens = 100000;
// The zoomed pictures of the boundary window:
constexpr int32_t ZoomStapGrens = 200;
constexpr double ZoomOntsnapGrens = 10000;

// The point z on which the loop ends, w being one step further: red when |z|^2 > RoodGrens,
// otherwise blue when |w - z|^2 < BlauwGrens (the orbit has come to rest), otherwise yellow. Both
// squared distances are computed in extended precision and rounded to doubles before the comparison.
constexpr double RoodGrens = 1000;
constexpr double BlauwGrens = 0.001;

enum class RandUitkomst : uint8_t {
    Rood,     // the orbit runs off
    Blauw,    // the orbit comes to rest on a point
    Geel,     // neither
    Overloop, // a value left the double range: the one-at-a-time loop raises EOverflow here
};

// The outcome for the point the loop ends on, from m = |z|^2 and d = |w - z|^2 as doubles.
constexpr RandUitkomst EindpuntUitkomst(double m, double d)
{
    if (m > RoodGrens)
        return RandUitkomst::Rood;
    if (d < BlauwGrens)
        return RandUitkomst::Blauw;
    return RandUitkomst::Geel;
}

// The colour of an outcome in the pictures. An overflow is never painted (it ends the picture); it
// gives yellow here.
constexpr TColor KleurVan(RandUitkomst uitkomst)
{
    switch (uitkomst) {
    case RandUitkomst::Rood: return clRed;
    case RandUitkomst::Blauw: return clBlue;
    default: return clYellow;
    }
}

// The outcome a colour of a picture stands for; none for any other colour.
constexpr std::optional<RandUitkomst> UitkomstVanKleur(TColor kleur)
{
    switch (kleur) {
    case clRed: return RandUitkomst::Rood;
    case clBlue: return RandUitkomst::Blauw;
    case clYellow: return RandUitkomst::Geel;
    default: return std::nullopt;
    }
}
