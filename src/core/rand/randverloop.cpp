// SPDX-License-Identifier: GPL-3.0-or-later
#include "randverloop.h"

#include <cmath>

bool RandEersteBeeldKanFoutGeven(double a, double b)
{
    // Written as a negated test so that a NaN, which fails each comparison, yields true.
    return !(std::fabs(a) <= 2 && std::fabs(b) <= 2);
}

RandAfloop RandVerloop(VlakTekenvlak& vlak, RandBeeld& beeld, double a, double b, bool teken,
                       const std::vector<ZoomDruk>& drukken, RandEersteBeeld eerste,
                       const std::function<void()>& ingezoomd, const std::function<void()>& gewist)
{
    if (teken) {
        // Begun before the drawing: if that throws, the two lines after it are skipped.
        beeld.BeeldBegonnen(a, b);
        // Covered by the zoomed picture when presses follow: then it only matters for its errors.
        if (eerste == RandEersteBeeld::Altijd || drukken.empty() || RandEersteBeeldKanFoutGeven(a, b))
            vlak.Rekenen(
                [&](const Voortgang& voortgang) { EersteBeeldTekenen(vlak.Tekenvlak(), beeld, a, b, voortgang); });
        // Also reached when the drawing was skipped; the presses below need zooming allowed.
        beeld.BeeldVoltooid();
        beeld.zoomToegestaan = true;
    }
    if (drukken.empty())
        return RandAfloop::Getekend;
    if (!beeld.zoomToegestaan)
        return RandAfloop::Genegeerd;
    // All zooms come before any drawing, so a refusal leaves the surface as it was, though earlier
    // presses keep their effect on the view.
    for (const ZoomDruk& druk : drukken)
        if (!beeld.InZoomen(druk.kolom, druk.rij))
            return RandAfloop::Geweigerd;
    if (ingezoomd)
        ingezoomd();
    // Marks the picture incomplete again before the old one is wiped.
    beeld.BeeldBegonnen(a, b);
    vlak.WisVlak();
    TekenKader(vlak.Tekenvlak());
    if (gewist)
        gewist();
    vlak.Rekenen([&](const Voortgang& voortgang) { ZoomBeeldTekenen(vlak.Tekenvlak(), beeld, a, b, voortgang); });
    beeld.BeeldVoltooid();
    return RandAfloop::Getekend;
}
