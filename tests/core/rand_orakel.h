// The boundary pictures computed the plain way: one orbit at a time, one pixel at a time, in the
// order of the loops, with the quadratic step and squared distance of the core. The engine's
// pictures must equal these bit for bit, including where an overflow stops them.
#pragma once

#include "kwadraat.h"
#include "randbeeld.h"

namespace orakel {

inline TColor Kleur(double x0, double y0, int L, double G, double a, double b)
{
    double x = x0;
    double y = y0;
    int aantal = 0;
    for (;;) {
        const WereldPunt z = KwadraatStap(x, y, a, b);
        x = z.x;
        y = z.y;
        ++aantal;
        if (aantal > L || x > G || y > G)
            break;
    }
    const WereldPunt w = KwadraatStap(x, y, a, b);
    const double d = KwadraatAfstand(x, y, w.x, w.y);
    const double m = KwadraatAfstand(x, y, 0, 0);
    if (m > 1000)
        return clRed;
    if (d < 0.001)
        return clBlue;
    return clYellow;
}

inline void Zet(Canvas& c, const RandBeeld& v, TColor kleur, double x, double y)
{
    const int64_t kolom = Afronden(Extended(x) * 300 / v.halfBreedte + 300);
    const int64_t rij = Afronden((Extended(v.halfHoogte) - y) / v.halfHoogte * 225);
    c.SetPixel(kolom, rij, kleur);
}

inline void EersteBeeld(Canvas& c, const RandBeeld& v, double a, double b)
{
    const int i0 = b == 0 ? 0 : -299;
    for (int n = 224; n >= 0; --n)
        for (int i = i0; i <= 299; ++i) {
            const double x0 = NaarDouble(Extended(i) * v.stapX);
            const double y0 = NaarDouble(Extended(n) * v.stapY);
            const TColor kleur = Kleur(x0, y0, 300, 100000, a, b);
            Zet(c, v, kleur, x0, y0);
            Zet(c, v, kleur, -x0, -y0);
            if (b == 0) {
                Zet(c, v, kleur, -x0, y0);
                Zet(c, v, kleur, x0, -y0);
            }
        }
}

inline void ZoomBeeld(Canvas& c, const RandBeeld& v, double a, double b)
{
    for (int i = -224; i <= 224; ++i)
        for (int j = -299; j <= 299; ++j) {
            const double x0 = NaarDouble(Extended(v.centrumX) + Extended(j) * v.stapX);
            const double y0 = NaarDouble(Extended(v.centrumY) - Extended(i) * v.stapY);
            c.SetPixel(300 + j, 225 + i, Kleur(x0, y0, 200, 10000, a, b));
        }
}

} // namespace orakel
