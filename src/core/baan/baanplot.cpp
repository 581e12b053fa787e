// SPDX-License-Identifier: GPL-3.0-or-later
#include "baanplot.h"

#include "assenstelsel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The pixel coordinates before rounding.
Extended KolomWaarde(double x, int32_t schaal)
{
    // Widening x first keeps each step in extended precision. With schaal 2, x = -0.5 gives -150,
    // then -75, then column 225; x = -2 and x = 2 give the outer columns 0 and 600.
    return Extended(x) * 300 / schaal + 300;
}

Extended RijWaarde(double y, int32_t schaal)
{
    // Rows count downwards, so y is subtracted from the scale: with schaal 2, y = 1 gives 1 / 2 *
    // 300 = row 150 and y = -2 gives row 600.
    return (Extended(schaal) - y) / schaal * 300;
}

} // namespace

int64_t XNaarPixel(double x, int32_t schaal)
{
    return Afronden(KolomWaarde(x, schaal));
}

int64_t YNaarPixel(double y, int32_t schaal)
{
    return Afronden(RijWaarde(y, schaal));
}

void TekenPlotLijn(Canvas& canvas, int32_t schaal, double x0, double y0, double x1, double y1)
{
    Extended k0 = KolomWaarde(x0, schaal), r0 = RijWaarde(y0, schaal);
    Extended k1 = KolomWaarde(x1, schaal), r1 = RijWaarde(y1, schaal);
    const Extended ver = 4611686018427387904.0; // 2^62
    if (Abs(k0) >= ver || Abs(r0) >= ver || Abs(k1) >= ver || Abs(r1) >= ver) {
        // Cut the segment to the square [-2^61, 2^61]^2 (Liang-Barsky); the plot lies deep inside.
        const Extended grens = 2305843009213693952.0; // 2^61
        const Extended dk = k1 - k0, dr = r1 - r0;
        Extended t0 = 0, t1 = 1;
        bool zichtbaar = true;
        // Each call handles one side of the square. A negative p means the segment enters there,
        // which can raise t0; a positive p means it leaves, which can lower t1; with p zero it
        // runs parallel and is lost only when q puts it outside.
        auto rand = [&](Extended p, Extended q) {
            if (p == 0) {
                if (q < 0)
                    zichtbaar = false;
            } else if (p < 0) {
                t0 = std::max(t0, q / p);
            } else {
                t1 = std::min(t1, q / p);
            }
        };
        rand(-dk, k0 + grens);
        // From k0 = 0 to k1 = 2^62, dk is 2^62 and q is 2^61, so t1 drops to 1/2 and the end moves
        // to column 2^61.
        rand(dk, grens - k0);
        rand(-dr, r0 + grens);
        rand(dr, grens - r0);
        if (!zichtbaar || t0 > t1) {
            canvas.MoveTo(0, -(int64_t(1) << 61)); // far above the plot; the next line starts anew
            return;
        }
        // Both ends are worked out from the uncut k0 and r0 before these are overwritten. An end
        // that needs no cut keeps its own value, since k0 + 1 * dk could round to a neighbouring
        // one and shift the pixel.
        const Extended nk0 = t0 > 0 ? k0 + t0 * dk : k0, nr0 = t0 > 0 ? r0 + t0 * dr : r0;
        const Extended nk1 = t1 < 1 ? k0 + t1 * dk : k1, nr1 = t1 < 1 ? r0 + t1 * dr : r1;
        k0 = nk0;
        r0 = nr0;
        k1 = nk1;
        r1 = nr1;
    }
    canvas.MoveTo(Afronden(k0), Afronden(r0));
    canvas.LineTo(Afronden(k1), Afronden(r1));
}

double PixelNaarX(int32_t kolom, int32_t schaal)
{
    const int64_t product = (int64_t(kolom) - 300) * schaal;
    return NaarDouble(Extended(product) / 300);
}

double PixelNaarY(int32_t rij, int32_t schaal)
{
    const int64_t product = int64_t(rij) * schaal;
    return NaarDouble(Extended(schaal) - Extended(product) / 300);
}

void TekenPlus(Canvas& canvas, int32_t schaal, TColor kleur, double x, double y)
{
    // A marker whose centre lies two or more pixels outside the plot shows nothing; skipping it
    // also keeps k - 1 and r + 1 away from the ends of the 64-bit range.
    const Extended kw = KolomWaarde(x, schaal);
    const Extended rw = RijWaarde(y, schaal);
    // Written as a negated conjunction so that a NaN coordinate, for which each comparison is
    // false, also returns here. Afronden then only sees values near the canvas.
    if (!(kw > -2 && rw > -2 && kw < canvas.Breedte() + 1 && rw < canvas.Hoogte() + 1))
        return;
    const int64_t k = Afronden(kw);
    const int64_t r = Afronden(rw);
    // Rounding can still carry a centre over the edge: -1.7 passes the test above but becomes -2,
    // whose plus reaches no further than column -1.
    if (k < -1 || r < -1 || k > canvas.Breedte() || r > canvas.Hoogte())
        return;
    canvas.SetPixel(k, r, kleur);
    canvas.SetPixel(k - 1, r, kleur);
    canvas.SetPixel(k + 1, r, kleur);
    canvas.SetPixel(k, r - 1, kleur);
    canvas.SetPixel(k, r + 1, kleur);
    canvas.Gewijzigd();
}

void TekenRing(Canvas& canvas, int32_t schaal, TColor kleur, double x, double y, int straal)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const Extended kw = KolomWaarde(x, schaal);
    const Extended rw = RijWaarde(y, schaal);
    // The ring reaches straal pixels from its centre, so the limits widen with it; testing before
    // rounding keeps huge values away from Afronden.
    if (!(kw > -straal - 1 && rw > -straal - 1 && kw < canvas.Breedte() + straal && rw < canvas.Hoogte() + straal))
        return;
    const int64_t k = Afronden(kw);
    const int64_t r = Afronden(rw);
    // The eight octants from the top down to the diagonal.
    int dx = 0, dy = straal, fout = 1 - straal;
    // With straal 3 the loop visits (0, 3), (1, 3) and (2, 2); fout is -2, 1 and 2 there, and dy
    // drops when it is not negative.
    while (dx <= dy) {
        for (const auto& [a, b] : {std::pair{dx, dy}, std::pair{dy, dx}}) {
            canvas.SetPixel(k + a, r + b, kleur);
            canvas.SetPixel(k - a, r + b, kleur);
            canvas.SetPixel(k + a, r - b, kleur);
            canvas.SetPixel(k - a, r - b, kleur);
        }
        ++dx;
        if (fout < 0) {
            fout += 2 * dx + 1;
        } else {
            --dy;
            fout += 2 * (dx - dy) + 1;
        }
    }
    canvas.Gewijzigd();
}

void TekenCirkel(Canvas& canvas, int32_t schaal)
{
    TekenEenheidscirkel(
        canvas, [schaal](double x) { return XNaarPixel(x, schaal); },
        [schaal](double y) { return YNaarPixel(y, schaal); });
}

void TekenPlotAchtergrond(Canvas& canvas, int32_t schaal)
{
    TekenAssen(canvas, PlotGrootte - 1, PlotGrootte - 1);

    // The scale is even, so its halves are exact.
    const int32_t half = schaal / 2;
    canvas.TextOut(5, 305, GeheelTekst(-schaal));
    canvas.TextOut(140, 305, GeheelTekst(-half));
    canvas.TextOut(445, 305, GeheelTekst(half));
    canvas.TextOut(585, 305, GeheelTekst(schaal));
    canvas.TextOut(285, 10, GeheelTekst(schaal));
    canvas.TextOut(285, 145, GeheelTekst(half));
    canvas.TextOut(285, 445, GeheelTekst(-half));
    canvas.TextOut(285, 585, GeheelTekst(-schaal));

    TekenCirkel(canvas, schaal);
}
