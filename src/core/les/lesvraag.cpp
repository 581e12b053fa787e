// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesvraag.h"

#include "getal.h"

bool GetalGoed(const GetalVraag& vraag, const std::string& getypt)
{
    Extended gelezen;
    try {
        gelezen = TekstNaarGetal(getypt);
    } catch (const EConvertError&) {
        return false;
    } catch (const EMathError&) {
        return false;
    }
    // Exact: the number the field would store. Within a margin: an answer on the edge counts, also
    // where the binary numbers put it a hair beyond (0.09 for 0.1 within 0.01).
    if (vraag.marge == 0) {
        try {
            return NaarDouble(gelezen) == vraag.antwoord;
        } catch (const EMathError&) {
            return false; // beyond the range of the field's numbers
        }
    }
    const Extended afstand = gelezen > vraag.antwoord ? gelezen - vraag.antwoord : vraag.antwoord - gelezen;
    return afstand <= Extended(vraag.marge) * (1 + Extended(1) / 1000000000);
}

bool KaartPuntGoed(const PeriodeVraag& vraag, double a, double b)
{
    const BaanGedrag gedrag = GedragVanNul(a, b);
    if (vraag.periode == 1)
        return gedrag.soort == BaanGedrag::Soort::Punt;
    return gedrag.soort == BaanGedrag::Soort::Cyclus && gedrag.periode == vraag.periode;
}

bool GrensveldPuntGoed(const OntsnapVraag& vraag, const RandBeeld& beeld, int32_t kolom, int32_t rij)
{
    if (!beeld.beeldGetekend || !BinnenKader(kolom, rij))
        return false;
    const BaanGedrag gedrag =
        GedragVan({beeld.RoosterX(kolom), beeld.RoosterY(rij)}, beeld.beeldA, beeld.beeldB, vraag.stappen + 1);
    return gedrag.soort == BaanGedrag::Soort::Oneindig && gedrag.stappen == vraag.stappen;
}
