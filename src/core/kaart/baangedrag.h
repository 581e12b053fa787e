// SPDX-License-Identifier: GPL-3.0-or-later
// What the orbit of 0 under z^2 + c does, told in words for the map of c: it runs off to infinity
// after a number of steps, comes to rest on a point, ends in a cycle of some period, or none of
// these within the steps followed. The orbit is followed exactly as the pictures follow orbits
// (each step rounded to a double, kwadraat.h), and a cycle is found when a point comes back bit for
// bit. Also the first points of that orbit, for drawing it over the map. No Qt here.
#pragma once

#include "kwadraat.h"
#include "uitkomst.h"

#include <cstdint>
#include <string>
#include <vector>

// How many steps of the orbit of 0 are followed before it is called "none of these".
constexpr int64_t GedragStapGrens = 1000000;

struct BaanGedrag {
    enum class Soort {
        Oneindig, // runs off: after `stappen` steps the point lies farther than 2 from 0
        Punt,     // comes to rest on one point
        Cyclus,   // ends in a cycle of `periode` points (2 or more)
        Geen,     // none of these within `stappen` steps
    };
    Soort soort = Soort::Geen;
    int64_t stappen = 0;
    int64_t periode = 0;
    bool operator==(const BaanGedrag&) const = default;
};

// What the orbit of 0 does for c = a + bi, followed for at most `grens` steps. Beyond 2 from 0 an
// orbit of z^2 + c never comes back (for |c| <= 2; a larger c is itself beyond 2). A cycle is found
// with Brent's method on the exact doubles. When the rounding of the numbers makes a point that the
// orbit settles on, or a cycle, repeat itself as a few points less than 1e-10 apart, those count as
// one: the cycle is the shortest that repeats within that distance.
BaanGedrag GedragVanNul(double a, double b, int64_t grens = GedragStapGrens);
// The same for the orbit of any start point, as a question about a pixel of Grensveld asks it
// ("escapes after exactly 4 steps"): the start point itself is never tested, so a start point
// beyond 2 runs off after 1 step.
BaanGedrag GedragVan(WereldPunt begin, double a, double b, int64_t grens = GedragStapGrens);

// The sentence that tells it, for example "De baan van 0 komt in een cyclus van periode 3.".
// When the map colours c otherwise than the words lead a pupil to expect (the map decides after at
// most EersteStapGrens + 1 steps, with its thresholds), a second sentence says why.
std::string GedragTekst(const BaanGedrag& gedrag, RandUitkomst kaartUitkomst);

// The start 0 and the first `stappen` points of the orbit of 0 (fewer when it runs off: the last one
// is then the first beyond RoodGrens from 0, far outside every view of the map).
std::vector<WereldPunt> BaanVanNulPunten(double a, double b, int stappen);
