// SPDX-License-Identifier: GPL-3.0-or-later
#include "rand.h"

#include <tuple>

void Rand::ZetInvoer(bool aan)
{
    for (RandDeel deel :
         {RandDeel::aEdit, RandDeel::bEdit, RandDeel::abKeuzeComboBox, RandDeel::ResetABButton, RandDeel::TekenButton})
        venster_.ZetIngeschakeld(deel, aan);
    invoerAan_ = aan;
}

void Rand::BijTonen()
{
    venster_.NaarOpeningsPositie();
    beeld_.BeeldHerstellen();
    // Left after a zoom: back to the state Reset gives, so the inputs are usable again.
    if (!invoerAan_) {
        ZetInvoer(true);
        venster_.ZetZichtbaar(RandDeel::ZoomLabel, false);
        venster_.ZetZichtbaar(RandDeel::Panel1, false);
    }
    venster_.HertekenVlak();
    venster_.ZetFocus(RandDeel::aEdit);
}

void Rand::VeldEnter(RandDeel veld, RandDeel volgende, double& waarde, const std::string& melding, bool legen)
{
    venster_.ZetFocus(volgende);
    try {
        waarde = NaarDouble(TekstNaarGetal(venster_.Tekst(veld)));
    } catch (const EConvertError&) {
        venster_.Bericht(melding);
        venster_.ZetFocus(veld);
    }
    // Tested on the value held now, so after a failed reading on the previous one.
    if (waarde < -RandGrens || waarde > RandGrens) {
        venster_.Bericht(melding);
        if (legen)
            venster_.ZetTekst(veld, "");
        venster_.ZetFocus(veld);
    }
    venster_.KiesItem(RandDeel::abKeuzeComboBox, 0);
}

void Rand::BijEnterA()
{
    VeldEnter(RandDeel::aEdit, RandDeel::bEdit, a_, BerichtKiesA, false);
}

void Rand::BijEnterB()
{
    VeldEnter(RandDeel::bEdit, RandDeel::TekenButton, b_, BerichtKiesB, true);
}

void Rand::BijKeuze(int index)
{
    // "Kies" and an empty selection keep a and b, but still write them into the fields.
    if (index >= 1 && index < AantalRandKeuzes) {
        a_ = RandKeuzes[index].x;
        b_ = RandKeuzes[index].y;
    }
    venster_.ZetTekst(RandDeel::aEdit, GetalTekst(a_));
    venster_.ZetTekst(RandDeel::bEdit, GetalTekst(b_));
}

void Rand::BijTeken()
{
    // No range test and no guard: a text that is no number ends the press here, after a has
    // perhaps taken its new value, with nothing drawn.
    a_ = NaarDouble(TekstNaarGetal(venster_.Tekst(RandDeel::aEdit)));
    b_ = NaarDouble(TekstNaarGetal(venster_.Tekst(RandDeel::bEdit)));
    RandVerloop(venster_, beeld_, a_, b_, true, {});
    venster_.ZetZichtbaar(RandDeel::ZoomLabel, true);
    venster_.ZetFocus(RandDeel::ResetButton);
}

void Rand::BijReset()
{
    ZetInvoer(true);
    beeld_.BeeldHerstellen();
    venster_.HertekenVlak();
    venster_.ZetZichtbaar(RandDeel::ZoomLabel, false);
    venster_.ZetZichtbaar(RandDeel::Panel1, false);
    venster_.ZetFocus(RandDeel::aEdit);
}

void Rand::BijResetAB()
{
    venster_.ZetTekst(RandDeel::aEdit, "0");
    venster_.ZetTekst(RandDeel::bEdit, "0");
    venster_.KiesItem(RandDeel::abKeuzeComboBox, 0);
    venster_.ZetFocus(RandDeel::aEdit);
}

void Rand::TekenVoor(double a, double b)
{
    if (!invoerAan_)
        BijReset();
    venster_.KiesItem(RandDeel::abKeuzeComboBox, 0);
    venster_.ZetTekst(RandDeel::aEdit, KortsteGetalTekst(a));
    venster_.ZetTekst(RandDeel::bEdit, KortsteGetalTekst(b));
    BijTeken();
}

void Rand::BaanVanPixel(int32_t kolom, int32_t rij)
{
    // Only a pixel of a picture has a colour to explain: not the frame, not the axes of the
    // initial view.
    if (beeld_.beeldGetekend && BinnenKader(kolom, rij)) {
        laatsteBaan_ =
            BaanPixel{{kolom, rij}, beeld_.beeldA, beeld_.beeldB, beeld_.RoosterX(kolom), beeld_.RoosterY(rij)};
        venster_.BaanTonen(beeld_.beeldA, beeld_.beeldB, beeld_.RoosterX(kolom), beeld_.RoosterY(rij));
    }
}

std::optional<ZoomDruk> Rand::LaatsteBaanPixel() const
{
    if (!laatsteBaan_ || !beeld_.beeldGetekend)
        return std::nullopt;
    const BaanPixel& p = *laatsteBaan_;
    if (beeld_.beeldA != p.a || beeld_.beeldB != p.b || beeld_.RoosterX(p.pixel.kolom) != p.x ||
        beeld_.RoosterY(p.pixel.rij) != p.y)
        return std::nullopt;
    return p.pixel;
}

RandAfloop Rand::Zoomen(bool teken, const std::vector<ZoomDruk>& drukken, RandEersteBeeld eerste)
{
    return RandVerloop(
        venster_, beeld_, a_, b_, teken, drukken, eerste,
        [this] {
            ZetInvoer(false);
            venster_.ZetKruis(RandMidKolom, RandMidRij);
        },
        [this] {
            venster_.ZetPaneel(PaneelTeksten(beeld_));
            venster_.ZetZichtbaar(RandDeel::Panel1, true);
        });
}

// A zoom beyond the precision of the numbers is refused with a message; picture, panel and inputs
// stay as they were.
void Rand::BijDruk(int32_t kolom, int32_t rij)
{
    if (baanBijDruk_) {
        BaanVanPixel(kolom, rij);
        return;
    }
    const RandAfloop afloop = Zoomen(false, {{kolom, rij}}, RandEersteBeeld::Altijd);
    if (afloop == RandAfloop::Geweigerd)
        venster_.Bericht(BerichtZoomGeweigerd);
    else if (afloop == RandAfloop::Getekend)
        venster_.ZetFocus(RandDeel::ResetButton);
}

GrensveldStand Rand::Stand()
{
    GrensveldStand stand;
    stand.klikToontBaan = baanBijDruk_;
    if (beeld_.beeldGetekend) {
        stand.getekend = true;
        stand.a = beeld_.beeldA;
        stand.b = beeld_.beeldB;
        stand.zoomPad = beeld_.zoomPad;
        return stand;
    }
    auto binnen = [](double d) { return d >= -RandGrens && d <= RandGrens; };
    for (auto [veld, waarde, gezet] :
         {std::tuple{RandDeel::aEdit, &stand.a, a_}, std::tuple{RandDeel::bEdit, &stand.b, b_}}) {
        *waarde = binnen(gezet) ? gezet : 0;
        try {
            const double d = NaarDouble(TekstNaarGetal(venster_.Tekst(veld)));
            if (binnen(d))
                *waarde = d;
        } catch (const EConvertError&) {
        } catch (const EMathError&) {
        }
    }
    return stand;
}

void Rand::Herstel(const GrensveldStand& stand)
{
    BijReset();
    venster_.KiesItem(RandDeel::abKeuzeComboBox, 0);
    venster_.ZetTekst(RandDeel::aEdit, KortsteGetalTekst(stand.a));
    venster_.ZetTekst(RandDeel::bEdit, KortsteGetalTekst(stand.b));
    if (stand.getekend) {
        a_ = stand.a;
        b_ = stand.b;
        const RandAfloop afloop = Zoomen(true, stand.zoomPad, RandEersteBeeld::AlleenAlsNodig);
        venster_.ZetZichtbaar(RandDeel::ZoomLabel, true);
        if (afloop == RandAfloop::Geweigerd)
            venster_.Bericht(BerichtZoomGeweigerd);
        venster_.ZetFocus(RandDeel::ResetButton);
    }
    baanBijDruk_ = stand.klikToontBaan;
    venster_.ZetAangevinkt(RandDeel::BaanCheckBox, stand.klikToontBaan);
}
