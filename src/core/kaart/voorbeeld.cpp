// SPDX-License-Identifier: GPL-3.0-or-later
#include "voorbeeld.h"

#include "randbeeld.h"
#include "randrekenen.h"

// Builds a grid of start points from a fresh boundary view, one for every third pixel inside the
// frame, and colours the canvas row by row as the results come in.
void VoorbeeldTekenen(Canvas& canvas, double a, double b, const std::function<bool()>& afbreken, int draden)
{
    const RandBeeld begin;
    RandRooster rooster;
    rooster.L = EersteStapGrens;
    rooster.G = EersteOntsnapGrens;
    rooster.a = a;
    rooster.b = b;
    // The border pixels are left out: p runs from 1 to 199, which takes x at boundary columns 3 to
    // 597.
    for (int p = 1; p < VoorbeeldBreedte - 1; ++p)
        rooster.xs.push_back(begin.RoosterX(VoorbeeldStap * p));
    for (int q = 1; q < VoorbeeldHoogte - 1; ++q)
        rooster.ys.push_back(begin.RoosterY(VoorbeeldStap * q));

    canvas.Clear(clBlack);
    const int kolommen = static_cast<int>(rooster.xs.size());
    const int rijen = static_cast<int>(rooster.ys.size());
    RoosterBerekenen(
        rooster,
        [&](int r, const RandUitkomst* uitkomsten) {
            RoosterRijTekenen(canvas, r, uitkomsten, kolommen, {}, rijen);
            if (afbreken && afbreken())
                throw VoorbeeldAfgebroken();
        },
        draden);
}
