// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaartverloop.h"

// Applies the presses to the map's state one by one, then prepares the surface for the resulting
// view and runs the computation on it; a press that fails returns before anything is drawn.
RandAfloop KaartVerloop(KaartTekenvlak& vlak, KaartToestand& toestand, const std::vector<ZoomDruk>& drukken)
{
    for (const ZoomDruk& druk : drukken) {
        toestand.Kies(druk.kolom, druk.rij);
        if (!toestand.Gekozen())
            return RandAfloop::Genegeerd;
        if (!toestand.InZoomen())
            return RandAfloop::Geweigerd;
    }
    if (toestand.Beeld().aantalZoom == 0) {
        vlak.HertekenVlak();
    } else {
        vlak.WisVlak();
        TekenKader(vlak.Tekenvlak());
    }
    vlak.Rekenen([&](const Voortgang& voortgang) { toestand.Berekenen(vlak.Tekenvlak(), voortgang); });
    return RandAfloop::Getekend;
}
