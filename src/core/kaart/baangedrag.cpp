// SPDX-License-Identifier: GPL-3.0-or-later
#include "baangedrag.h"

#include "taal.h"

#include <cmath>

namespace {

// Follows the orbit of z^2 + c point by point and turns what it does into a verdict and a
// sentence. GedragVan does the walking: each new point is tested for running off, then for being
// equal to a saved earlier point, and a repeat goes to KortstePeriode, which reduces the raw
// length to the period that counts. GedragTekst words the verdict and sets it against the colour
// the map gave. BaanVanNulPunten is a separate short walk with its own bound, for drawing. Nothing
// is kept between calls.
constexpr double Ontsnapt = 4;              // |z|^2 beyond which the orbit runs off
constexpr double AfrondingsAfstand = 1e-20; // squared distance under which two points count as one

bool Gelijk(const WereldPunt& p, const WereldPunt& q)
{
    // Exact equality is enough to prove a repeat: the next point depends only on this one and on
    // c, so two equal points have the same future.
    return p.x == q.x && p.y == q.y;
}

WereldPunt Stap(const WereldPunt& z, double a, double b)
{
    return KwadraatStap(z.x, z.y, a, b);
}

// The shortest period q (a divisor of p) with which the cycle through z repeats within the
// rounding distance.
int64_t KortstePeriode(WereldPunt z, int64_t p, double a, double b)
{
    std::vector<WereldPunt> punten;
    punten.reserve(static_cast<size_t>(p));
    for (int64_t k = 0; k < p; ++k) {
        punten.push_back(z);
        z = Stap(z, a, b);
    }
    // Divisors are tried from small to large, so the first that fits is the shortest. For p = 6
    // the candidates are 1, 2 and 3; with q = 2, points 0 to 3 are compared with points 2 to 5.
    for (int64_t q = 1; q < p; ++q) {
        if (p % q != 0)
            continue;
        bool herhaalt = true;
        for (int64_t k = 0; k + q < p && herhaalt; ++k) {
            const WereldPunt& u = punten[static_cast<size_t>(k)];
            const WereldPunt& w = punten[static_cast<size_t>(k + q)];
            herhaalt = KwadraatAfstand(u.x, u.y, w.x, w.y) < AfrondingsAfstand;
        }
        if (herhaalt)
            return q;
    }
    return p;
}

} // namespace

BaanGedrag GedragVanNul(double a, double b, int64_t grens)
{
    return GedragVan({0, 0}, a, b, grens);
}

// For c = -1 from 0 the hare visits -1, 0, -1. The tortoise moves to -1 after step 1, and at step
// 3 the hare meets it with lengte = 2, giving a cycle of period 2. The step count returned is that
// of the meeting, not of the orbit's entry into the cycle.
BaanGedrag GedragVan(WereldPunt begin, double a, double b, int64_t grens)
{
    // Brent: the tortoise waits at a point while the hare runs on for a power of two steps.
    WereldPunt schildpad = begin;
    WereldPunt haas = begin;
    int64_t macht = 1;
    int64_t lengte = 0;
    for (int64_t n = 1; n <= grens; ++n) {
        haas = Stap(haas, a, b);
        ++lengte;
        if (KwadraatAfstand(haas.x, haas.y, 0, 0) > Ontsnapt)
            return {BaanGedrag::Soort::Oneindig, n, 0};
        // This test must come before the tortoise moves: just after a move both stand on the same
        // point with lengte 0, which would pass for a repeat.
        if (Gelijk(haas, schildpad)) {
            const int64_t periode = KortstePeriode(haas, lengte, a, b);
            if (periode == 1)
                return {BaanGedrag::Soort::Punt, n, 1};
            return {BaanGedrag::Soort::Cyclus, n, periode};
        }
        if (lengte == macht) {
            schildpad = haas;
            macht *= 2;
            lengte = 0;
        }
    }
    return {BaanGedrag::Soort::Geen, grens, 0};
}

std::string GedragTekst(const BaanGedrag& gedrag, RandUitkomst kaartUitkomst)
{
    std::string tekst;
    // Yellow stays the expected colour for a cycle and for an undecided orbit; the other two cases
    // replace it.
    RandUitkomst verwacht = RandUitkomst::Geel;
    switch (gedrag.soort) {
    case BaanGedrag::Soort::Oneindig:
        tekst = gedrag.stappen == 1 ? Tekst(ZW_ZIN("Kaart", "De baan van 0 gaat naar oneindig na 1 stap."))
                                    : Tekst(ZW_ZIN("Kaart", "De baan van 0 gaat naar oneindig na %1 stappen."),
                                            {std::to_string(gedrag.stappen)});
        verwacht = RandUitkomst::Rood;
        break;
    case BaanGedrag::Soort::Punt:
        tekst = Tekst(ZW_ZIN("Kaart", "De baan van 0 komt tot rust in een punt."));
        verwacht = RandUitkomst::Blauw;
        break;
    case BaanGedrag::Soort::Cyclus:
        tekst = Tekst(ZW_ZIN("Kaart", "De baan van 0 komt in een cyclus van periode %1."),
                      {std::to_string(gedrag.periode)});
        break;
    case BaanGedrag::Soort::Geen:
        tekst = Tekst(ZW_ZIN("Kaart", "De baan van 0 doet geen van beide binnen %1 stappen."),
                      {std::to_string(gedrag.stappen)});
        break;
    }
    if (kaartUitkomst == verwacht)
        return tekst;
    // Two whole sentences, each translated as one.
    const std::string stappen = std::to_string(EersteStapGrens + 1);
    switch (kaartUitkomst) {
    case RandUitkomst::Rood:
        return tekst + " " +
               Tekst(ZW_ZIN("Kaart", "De kaart kleurt deze c toch rood: na hoogstens %1 stappen was de baan ver weg."),
                     {stappen});
    case RandUitkomst::Blauw:
        return tekst + " " +
               Tekst(ZW_ZIN("Kaart", "De kaart kleurt deze c toch blauw: na %1 stappen verschoof de baan per stap nog "
                                     "maar heel weinig."),
                     {stappen});
    default:
        return tekst + " " +
               Tekst(
                   ZW_ZIN(
                       "Kaart",
                       "De kaart kleurt deze c toch geel: na %1 stappen was de baan nog niet weg en nog niet in rust."),
                   {stappen});
    }
}

std::vector<WereldPunt> BaanVanNulPunten(double a, double b, int stappen)
{
    std::vector<WereldPunt> punten{{0, 0}};
    WereldPunt z{0, 0};
    for (int k = 0; k < stappen; ++k) {
        z = Stap(z, a, b);
        // Stored before the bound is tested, so the point that runs off is included and a line can
        // be drawn towards it. The result holds at least the start and at most stappen + 1 points.
        punten.push_back(z);
        if (KwadraatAfstand(z.x, z.y, 0, 0) > RoodGrens)
            break;
    }
    return punten;
}
