// SPDX-License-Identifier: GPL-3.0-or-later
#include "assenstelsel.h"

#include "getal.h"

#include <cmath>

namespace {

constexpr int tikAfstand = 75;
constexpr int tikHalf = 3;

} // namespace

void TekenKader(Canvas& canvas, int breedte, int hoogte)
{
    // LineTo leaves out its end pixel, so each side starts on the corner the previous one skipped;
    // the closing corner (0, 0) was already painted by the first side.
    canvas.SetPenColor(clBlack);
    canvas.MoveTo(0, 0);
    canvas.LineTo(0, hoogte);
    canvas.LineTo(breedte, hoogte);
    canvas.LineTo(breedte, 0);
    canvas.LineTo(0, 0);
}

void TekenAssen(Canvas& canvas, int breedte, int hoogte)
{
    const int midKolom = breedte / 2;
    const int midRij = hoogte / 2;
    TekenKader(canvas, breedte, hoogte);

    canvas.SetPenColor(clBlue);
    // Drawn after the frame, so blue replaces black at (0, midRij), while the skipped end pixel at
    // column breedte stays black.
    canvas.MoveTo(0, midRij);
    canvas.LineTo(breedte, midRij);
    canvas.MoveTo(midKolom, 0);
    canvas.LineTo(midKolom, hoogte);

    canvas.SetPenColor(clGreen);
    // Ticks count from the edge, not from the centre: breedte 400 gives 0, 75, ..., 375, none on
    // the axis crossing at 200.
    for (int k = 0; k < breedte; k += tikAfstand) {
        canvas.MoveTo(k, midRij + tikHalf);
        canvas.LineTo(k, midRij - tikHalf);
    }
    for (int r = 0; r < hoogte; r += tikAfstand) {
        canvas.MoveTo(midKolom + tikHalf, r);
        canvas.LineTo(midKolom - tikHalf, r);
    }
}

void TekenEenheidscirkel(Canvas& canvas, const std::function<int64_t(double)>& kolom,
                         const std::function<int64_t(double)>& rij)
{
    canvas.SetPenColor(clYellow);
    for (const int teken : {1, -1}) {
        canvas.MoveTo(kolom(-1), rij(0));
        for (int i = -150; i <= 150; ++i) {
            // Dividing afresh for each i avoids accumulated error and makes x exactly -1 and 1 at
            // the ends, where the root is 0.
            const double x = NaarDouble(Extended(i) / 150);
            const Extended wortel = Wortel(1 - Extended(x) * x);
            const double y = NaarDouble(teken > 0 ? wortel : -wortel);
            canvas.LineTo(kolom(x), rij(y));
        }
    }
}
