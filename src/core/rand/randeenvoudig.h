// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary pictures the plain way: one orbit at a time with PuntUitkomst, one pixel at a time
// in the order of the loops, the first picture with the symmetry of f. What the fast pictures of
// randbeeld.h must equal bit for bit (including where an overflow stops them), and what the
// benchmarks measure them against.
#pragma once

#include "randbeeld.h"
#include "uitkomst.h"

inline void EenvoudigEersteBeeld(Canvas& c, const RandBeeld& v, double a, double b)
{
    const int i0 = b == 0 ? 0 : -(RandMidKolom - 1);
    for (int n = RandMidRij - 1; n >= 0; --n)
        for (int i = i0; i <= RandMidKolom - 1; ++i) {
            const double x0 = NaarDouble(Extended(i) * v.stapX);
            const double y0 = NaarDouble(Extended(n) * v.stapY);
            const TColor kleur = KleurVan(PuntUitkomst(x0, y0, EersteStapGrens, EersteOntsnapGrens, a, b));
            KleurPunt(c, v, kleur, x0, y0);
            KleurPunt(c, v, kleur, -x0, -y0);
            if (b == 0) {
                KleurPunt(c, v, kleur, -x0, y0);
                KleurPunt(c, v, kleur, x0, -y0);
            }
        }
}

inline void EenvoudigZoomBeeld(Canvas& c, const RandBeeld& v, double a, double b)
{
    for (int i = -(RandMidRij - 1); i <= RandMidRij - 1; ++i)
        for (int j = -(RandMidKolom - 1); j <= RandMidKolom - 1; ++j) {
            const double x0 = NaarDouble(Extended(v.centrumX) + Extended(j) * v.stapX);
            const double y0 = NaarDouble(Extended(v.centrumY) - Extended(i) * v.stapY);
            c.SetPixel(RandMidKolom + j, RandMidRij + i,
                       KleurVan(PuntUitkomst(x0, y0, ZoomStapGrens, ZoomOntsnapGrens, a, b)));
        }
}

// The map of c the plain way: every pixel's c, then the orbit of 0, one at a time.
inline void EenvoudigKaart(Canvas& c, const Vlakzicht& v)
{
    for (int i = -224; i <= 224; ++i)
        for (int j = -299; j <= 299; ++j) {
            const double a = NaarDouble(Extended(v.centrumX) + Extended(j) * v.stapX);
            const double b = NaarDouble(Extended(v.centrumY) - Extended(i) * v.stapY);
            c.SetPixel(300 + j, 225 + i, KleurVan(PuntUitkomst(0, 0, EersteStapGrens, EersteOntsnapGrens, a, b)));
        }
}
