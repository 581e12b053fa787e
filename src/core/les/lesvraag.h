// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of a lesson and how the program checks an answer: a number (exact, or within a
// stated margin), a choice, and a point, checked by the program's own exact orbit rules rather
// than by a circle around a stored answer: a c on the map whose orbit of 0 has a given period, or a
// pixel of Grensveld whose orbit runs off after exactly a given number of steps. No Qt here.
#pragma once

#include "baangedrag.h"
#include "randbeeld.h"

#include <cstdint>
#include <string>

// A number: right when the typed text reads (as the fields read it) as a number within `marge`
// of `antwoord`, the edges included (also where the binary numbers put an edge a hair beyond);
// with a margin of 0 only a text that the field would store as `antwoord` itself.
struct GetalVraag {
    double antwoord = 0;
    double marge = 0;
};
bool GetalGoed(const GetalVraag& vraag, const std::string& getypt);

// A choice among options: right when the chosen one is `goed` (counted from 0).
struct KeuzeVraag {
    int goed = 0;
};
inline bool KeuzeGoed(const KeuzeVraag& vraag, int gekozen)
{
    return gekozen == vraag.goed;
}

// A c on the map whose orbit of 0 ends in a cycle of `periode` points (1: comes to rest on a point),
// as the words under the map say it (GedragVanNul).
struct PeriodeVraag {
    int64_t periode = 1;
};
bool KaartPuntGoed(const PeriodeVraag& vraag, double a, double b);

// A pixel of a Grensveld picture whose orbit runs off after exactly `stappen` steps: the orbit of
// the pixel's own start point (the grid point the picture computed for it) for the picture's c,
// followed as GedragVan follows it. A pixel outside the frame, or without a picture, is wrong.
struct OntsnapVraag {
    int64_t stappen = 1;
};
bool GrensveldPuntGoed(const OntsnapVraag& vraag, const RandBeeld& beeld, int32_t kolom, int32_t rij);
