// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaart.h"

#include "assenstelsel.h"
#include "baangedrag.h"
#include "kaartrekenen.h"
#include "randbeeld.h"
#include "uitkomst.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Holds the map of c from pixel to window: drawing helpers that clip to the frame, KaartToestand
// with the view, the chosen c and the last picture, and Kaart with the reactions to events. An
// event changes KaartToestand first; a new view then goes through Tekenen, which computes the
// picture by way of KaartVerloop, while a new choice or check box needs only Tonen, which composes
// the kept picture again with its overlays. The kept picture belongs to the view it was computed
// for, so a change of view must be followed by a new computation before anything is composed.
void ZetBinnen(Canvas& canvas, int64_t kolom, int64_t rij, TColor kleur)
{
    if (BinnenKader(kolom, rij))
        canvas.SetPixel(kolom, rij, kleur);
}

// The number with the fewest significant digits, as read back from its text, that lies within half
// a step of `punt` and that `opPixel` accepts.
double KortsteBinnen(double punt, double stap, const std::function<bool(double)>& opPixel)
{
    const Extended half = Extended(stap) / 2;
    // Candidates are measured in Extended against the exact point. In the initial view column 411
    // stands for 0.092 and half a step is about 0.00267, so 0.09, which is 0.002 away, passes the
    // distance test; opPixel must still agree.
    const std::string tekst =
        KortsteTekst(punt, [&](double waarde) { return Abs(Extended(waarde) - punt) <= half && opPixel(waarde); });
    return NaarDouble(TekstNaarGetal(tekst));
}

} // namespace

Vlakzicht KaartBeginBeeld()
{
    return Vlakzicht::Begin(KaartBeginMidX, KaartBeginMidY, KaartBeginHalfBreedte, KaartBeginHalfHoogte);
}

bool KaartPixel(const Vlakzicht& beeld, double a, double b, int32_t& kolom, int32_t& rij)
{
    const auto k = beeld.NaasteKolom(a);
    const auto r = beeld.NaasteRij(b);
    // The outputs are written only on success, and BijPijl relies on that. In the initial view c =
    // 0.25 falls at column 300 + 0.75 * 187.5 = 440.6, so it is shown at column 441, row 225.
    if (!k || !r || !BinnenKader(*k, *r))
        return false;
    kolom = static_cast<int32_t>(*k);
    rij = static_cast<int32_t>(*r);
    return true;
}

void KaartTekenen(Canvas& canvas, const Vlakzicht& beeld, const Voortgang& voortgang)
{
    KaartRooster rooster;
    rooster.L = EersteStapGrens;
    rooster.G = EersteOntsnapGrens;
    beeld.Rooster(rooster.as, rooster.bs);
    KaartRoosterBerekenen(rooster, RoosterRijTekenaar(canvas, voortgang));
}

void TekenMarkering(Canvas& canvas, int32_t kolom, int32_t rij)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const bool rand = dx == -2 || dx == 2 || dy == -2 || dy == 2;
            // The sum is made in 64 bits, so a mark near the limits of int32_t cannot overflow
            // before the frame test rejects it.
            ZetBinnen(canvas, int64_t(kolom) + dx, int64_t(rij) + dy, rand ? clBlack : clWhite);
        }
}

void TekenKruis(Canvas& canvas, int32_t kolom, int32_t rij)
{
    constexpr int arm = 5;
    // The white edge first, then the black plus over it.
    for (int d = -arm; d <= arm; ++d)
        for (int zij : {-1, 1}) {
            // These strokes also whiten the arm pixels next to the centre (d = 0), which is why
            // the black plus has to come last.
            ZetBinnen(canvas, int64_t(kolom) + d, int64_t(rij) + zij, clWhite);
            ZetBinnen(canvas, int64_t(kolom) + zij, int64_t(rij) + d, clWhite);
        }
    // The caps one pixel beyond each arm close the white edge; the whole cross measures 13 x 13
    // pixels.
    for (int zij : {-1, 1}) {
        ZetBinnen(canvas, int64_t(kolom) + int64_t(zij) * (arm + 1), rij, clWhite);
        ZetBinnen(canvas, kolom, int64_t(rij) + int64_t(zij) * (arm + 1), clWhite);
    }
    for (int d = -arm; d <= arm; ++d) {
        ZetBinnen(canvas, int64_t(kolom) + d, rij, clBlack);
        ZetBinnen(canvas, kolom, int64_t(rij) + d, clBlack);
    }
}

namespace {

// The segment from (k0, r0) to (k1, r1), in pixel coordinates, cut to the inside of the frame
// (Liang-Barsky); false when nothing of it lies inside.
bool KnipBinnenKader(Extended& k0, Extended& r0, Extended& k1, Extended& r1)
{
    // The segment is k0 + t * dk, r0 + t * dr with t from 0 to 1, and each of the four borders
    // narrows that range. If the last inner column lies 100 to the right of k0 and dk = 400, t1
    // becomes 0.25.
    const Extended dk = k1 - k0, dr = r1 - r0;
    Extended t0 = 0, t1 = 1;
    const Extended p[] = {-dk, dk, -dr, dr};
    const Extended q[] = {k0 - EersteBinnenKolom, LaatsteBinnenKolom - k0, r0 - EersteBinnenRij, LaatsteBinnenRij - r0};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this border: the segment is either wholly outside it or not limited by it.
        // This also avoids a division by zero, and lets a segment of length zero through when it
        // lies inside.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const Extended t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // The new start is held apart because the end is still computed from the old k0 and r0. When
    // the function returns false the four coordinates are unchanged.
    const Extended nk0 = k0 + t0 * dk, nr0 = r0 + t0 * dr;
    k1 = k0 + t1 * dk;
    r1 = r0 + t1 * dr;
    k0 = nk0;
    r0 = nr0;
    return true;
}

} // namespace

TColor BaanKleur(int stap)
{
    // The band limits are inclusive: step 4 is still black, step 5 is white. A step past the last
    // band keeps the last colour.
    for (const BaanKleurBand& band : BaanKleuren)
        if (stap <= band.totStap)
            return band.kleur;
    return BaanKleuren[std::size(BaanKleuren) - 1].kleur;
}

void TekenBaanOverKaart(Canvas& canvas, const Vlakzicht& beeld, double a, double b)
{
    const std::vector<WereldPunt> punten = BaanVanNulPunten(a, b, BaanOverKaartStappen);
    const TColor pen = canvas.PenColor();
    // The list always holds the start 0, so size() - 1 does not wrap; with no further points the
    // loop is skipped. Step k is the line from point k - 1 to point k.
    for (size_t k = punten.size() - 1; k >= 1; --k) {
        Extended k0 = beeld.RoosterKolom(punten[k - 1].x), r0 = beeld.RoosterRij(punten[k - 1].y);
        Extended k1 = beeld.RoosterKolom(punten[k].x), r1 = beeld.RoosterRij(punten[k].y);
        // Cutting comes before rounding, so a last point far outside the view does not reach the
        // integer coordinates.
        if (!KnipBinnenKader(k0, r0, k1, r1))
            continue;
        const TColor kleur = BaanKleur(int(k));
        const int64_t naar[] = {Afronden(k1), Afronden(r1)};
        canvas.SetPenColor(kleur);
        canvas.MoveTo(Afronden(k0), Afronden(r0));
        canvas.LineTo(naar[0], naar[1]);
        // Set separately, so that a step whose ends round to one and the same pixel still leaves a
        // mark.
        canvas.SetPixel(naar[0], naar[1], kleur);
    }
    canvas.SetPenColor(pen);
}

std::string KeuzeTekst(double a, double b)
{
    // (The numbers are doubles, and come back from Extended unchanged.)
    return "c = " + ComplexTekst(a, b, [](Extended x) { return KortsteGetalTekst(static_cast<double>(x)); });
}

KaartToestand::KaartToestand() : beeld_(KaartBeginBeeld()) {}

bool KaartToestand::Kies(int32_t kolom, int32_t rij)
{
    if (!BinnenKader(kolom, rij))
        return false;
    // The test with NaasteKolom, and NaasteRij below, is the one KaartPixel uses, so the cross
    // appears on the very pixel that was pressed even though the number was shortened.
    a_ =
        KortsteBinnen(beeld_.KolomNaarX(kolom), beeld_.stapX, [&](double a) { return beeld_.NaasteKolom(a) == kolom; });
    b_ = KortsteBinnen(beeld_.RijNaarY(rij), beeld_.stapY, [&](double b) { return beeld_.NaasteRij(b) == rij; });
    gekozen_ = true;
    return true;
}

bool KaartToestand::KeuzePixel(int32_t& kolom, int32_t& rij) const
{
    if (!gekozen_)
        return false;
    return KaartPixel(beeld_, a_, b_, kolom, rij);
}

bool KaartToestand::InZoomen()
{
    // Only the view changes here; plaatje_ still shows the old one until Berekenen runs.
    return gekozen_ && beeld_.InZoomenRond(a_, b_);
}

bool KaartToestand::Uitzoomen()
{
    return gekozen_ && beeld_.UitzoomenRond(a_, b_, KaartBeginBeeld());
}

void KaartToestand::BeeldHerstellen()
{
    beeld_ = KaartBeginBeeld();
}

bool KaartToestand::ZoomRond(int aantal, double x, double y)
{
    // The zooms are made on a copy, so beeld_ never holds a half-finished series. An aantal of 0
    // gives the initial view and counts as success.
    Vlakzicht zicht = KaartBeginBeeld();
    for (int k = 0; k < aantal; ++k)
        if (!zicht.InZoomenRond(x, y)) {
            beeld_ = KaartBeginBeeld();
            return false;
        }
    beeld_ = zicht;
    return true;
}

void KaartToestand::ZetKeuze(const std::optional<KaartKeuze>& c)
{
    // The numbers are taken over without shortening or a test against the view, so a restored c is
    // exactly the one saved and may lie out of view.
    gekozen_ = c.has_value();
    a_ = c ? c->a : 0;
    b_ = c ? c->b : 0;
}

void KaartToestand::Berekenen(Canvas& canvas, const Voortgang& voortgang)
{
    // Dropped before computing: if the computation throws, Berekend() is false, and presses and
    // arrow keys are ignored instead of acting on a picture of another view.
    plaatje_.reset();
    KaartTekenen(canvas, beeld_, voortgang);
    auto kopie = std::make_unique<Canvas>(canvas.Breedte(), canvas.Hoogte());
    std::copy(canvas.Data(), canvas.Data() + static_cast<size_t>(canvas.Breedte()) * canvas.Hoogte(), kopie->Data());
    plaatje_ = std::move(kopie);
}

void KaartToestand::Samenstellen(Canvas& canvas, bool markeringen, bool baanVanNul) const
{
    // Starting from the kept picture wipes earlier overlays. With no picture, or one of another
    // size, the overlays go onto whatever the surface holds. The cross is drawn last and so stays
    // on top of marks and orbit.
    if (plaatje_ && plaatje_->Breedte() == canvas.Breedte() && plaatje_->Hoogte() == canvas.Hoogte())
        std::copy(plaatje_->Data(), plaatje_->Data() + static_cast<size_t>(canvas.Breedte()) * canvas.Hoogte(),
                  canvas.Data());
    if (markeringen)
        for (const LijstKeuze& w : AanbevolenWaarden()) {
            int32_t kolom = 0, rij = 0;
            if (KaartPixel(beeld_, w.x, w.y, kolom, rij))
                TekenMarkering(canvas, kolom, rij);
        }
    if (baanVanNul && gekozen_)
        TekenBaanOverKaart(canvas, beeld_, a_, b_);
    int32_t kolom = 0, rij = 0;
    if (KeuzePixel(kolom, rij))
        TekenKruis(canvas, kolom, rij);
    canvas.Gewijzigd();
}

// ---------------------------------------------------------------------------------------------
// The window's rules

void Kaart::BijTonen()
{
    if (!toestand_.Berekend())
        Tekenen();
    venster_.ZetFocus(toestand_.Gekozen() ? KaartDeel::GrensveldButton : KaartDeel::PaintBox);
}

void Kaart::TekenAchtergrond(Canvas& canvas) const
{
    // The map covers these as it comes in.
    TekenVersiering(canvas, RandBeeld());
}

void Kaart::Tekenen()
{
    // Without presses there is nothing to ignore or refuse, so the outcome needs no check. An
    // exception skips Tonen and goes on to the caller.
    KaartVerloop(venster_, toestand_);
    Tonen();
}

void Kaart::Tonen()
{
    toestand_.Samenstellen(venster_.Tekenvlak(), markeringen_, baanVanNul_);
    venster_.ToonVlak();
    int32_t kolom = 0, rij = 0;
    if (toestand_.KeuzePixel(kolom, rij))
        venster_.ZetKruis(kolom, rij);
    else
        venster_.ZetKruis(RandMidKolom, RandMidRij);
    venster_.ZetPaneel(PaneelTeksten(toestand_.Beeld()));
    const bool gekozen = toestand_.Gekozen();
    if (gekozen) {
        const double a = toestand_.A(), b = toestand_.B();
        venster_.ZetTekst(KaartDeel::cLabel, KeuzeTekst(a, b));
        // Following the orbit can take a million steps and Tonen runs after each choice and check
        // box, so the result is kept until c changes. An empty gedragVoor_ differs from any pair,
        // so the first c is always worked out.
        if (gedragVoor_ != std::pair{a, b}) {
            // Computed for the chosen c itself, which after shortening may differ from the grid
            // value that coloured the pixel. The result waits in a local until both are known, so
            // an exception leaves the stored set consistent.
            const RandUitkomst uitkomst = PuntUitkomst(0, 0, EersteStapGrens, EersteOntsnapGrens, a, b);
            gedrag_ = GedragVanNul(a, b);
            gedragUitkomst_ = uitkomst;
            gedragVoor_ = std::pair{a, b};
        }
    }
    GedragTonen();
    VoorbeeldBijwerken();
    venster_.ZetIngeschakeld(KaartDeel::GrensveldButton, gekozen);
    venster_.ZetIngeschakeld(KaartDeel::BaanButton, gekozen);
    venster_.ZetIngeschakeld(KaartDeel::InzoomenButton, gekozen);
    venster_.ZetIngeschakeld(KaartDeel::UitzoomenButton, gekozen && toestand_.KanUitzoomen());
}

void Kaart::GedragTonen()
{
    if (toestand_.Gekozen() && gedragVoor_)
        venster_.ZetTekst(KaartDeel::GedragLabel, GedragTekst(gedrag_, gedragUitkomst_));
}

void Kaart::BijDruk(int32_t kolom, int32_t rij)
{
    if (!toestand_.Berekend() || !toestand_.Kies(kolom, rij))
        return;
    Tonen();
}

void Kaart::BijMuisBeweging(int32_t kolom, int32_t rij)
{
    const bool binnen = BinnenKader(kolom, rij);
    // Nothing to do when the mouse stays outside or stays on the same pixel; this saves computing
    // the same small picture again.
    if (binnen == muisOpKaart_ && (!binnen || (kolom == muisKolom_ && rij == muisRij_)))
        return;
    muisOpKaart_ = binnen;
    muisKolom_ = kolom;
    muisRij_ = rij;
    VoorbeeldBijwerken();
}

void Kaart::BijMuisWeg()
{
    if (!muisOpKaart_)
        return;
    muisOpKaart_ = false;
    VoorbeeldBijwerken();
}

void Kaart::VoorbeeldBijwerken()
{
    const Vlakzicht& beeld = toestand_.Beeld();
    // The mouse goes before the chosen c, but only once there is a picture.
    if (muisOpKaart_ && toestand_.Berekend())
        venster_.ToonVoorbeeld(true, beeld.RoosterX(muisKolom_), beeld.RoosterY(muisRij_));
    else if (toestand_.Gekozen())
        venster_.ToonVoorbeeld(true, toestand_.A(), toestand_.B());
    else
        venster_.ToonVoorbeeld(false, 0, 0);
}

void Kaart::BijPijl(int dx, int dy)
{
    if (!toestand_.Berekend())
        return;
    // These values stay when KeuzePixel fails, so the centre is chosen both with no c and with a c
    // out of view. Otherwise a and b are both chosen afresh by Kies, even if the arrow moves only
    // one of them.
    int32_t kolom = RandMidKolom, rij = RandMidRij;
    if (toestand_.KeuzePixel(kolom, rij)) {
        kolom = std::clamp(kolom + dx, EersteBinnenKolom, LaatsteBinnenKolom);
        rij = std::clamp(rij + dy, EersteBinnenRij, LaatsteBinnenRij);
    }
    toestand_.Kies(kolom, rij);
    Tonen();
}

void Kaart::BijGrensveld()
{
    if (toestand_.Gekozen())
        venster_.TekenInGrensveld(toestand_.A(), toestand_.B());
}

void Kaart::BijBaan()
{
    if (toestand_.Gekozen())
        venster_.BaanVanNulInZwierlijn(toestand_.A(), toestand_.B());
}

void Kaart::BijInzoomen()
{
    // InZoomen returns false both for no choice and for a refused zoom; testing the choice first
    // keeps the message for the refusal.
    if (!toestand_.Gekozen())
        return;
    if (!toestand_.InZoomen()) {
        venster_.Bericht(BerichtZoomGeweigerd);
        return;
    }
    Tekenen();
}

void Kaart::BijUitzoomen()
{
    if (!toestand_.Uitzoomen())
        return;
    Tekenen();
    // At the initial view the button is disabled: the focus goes on to "Inzoomen".
    if (!toestand_.KanUitzoomen() && venster_.HeeftFocus(KaartDeel::UitzoomenButton))
        venster_.ZetFocus(KaartDeel::InzoomenButton);
}

void Kaart::BijReset()
{
    // Read before the reset, which sets the count to 0. In the initial view with a picture
    // present, composing again is enough; after a failed computation the picture is made anew.
    const bool alBegin = toestand_.Beeld().aantalZoom == 0;
    toestand_.BeeldHerstellen();
    if (alBegin && toestand_.Berekend())
        Tonen();
    else
        Tekenen();
}

void Kaart::BijAanbevolen(bool aan)
{
    markeringen_ = aan;
    Tonen();
}

void Kaart::BijBaanVanNul(bool aan)
{
    venster_.ZetZichtbaar(KaartDeel::LegendaLabel, aan);
    baanVanNul_ = aan;
    Tonen();
}

RandAfloop KaartVerloop(VlakTekenvlak& vlak, KaartToestand& toestand, const std::vector<ZoomDruk>& drukken)
{
    for (const ZoomDruk& druk : drukken) {
        // The result is not tested: a press on the frame keeps the earlier c and zooms around that
        // one. Each pixel is read in the view left by the press before it, so two presses magnify
        // 16 times.
        toestand.Kies(druk.kolom, druk.rij);
        if (!toestand.Gekozen())
            return RandAfloop::Genegeerd;
        if (!toestand.InZoomen())
            return RandAfloop::Geweigerd;
    }
    // The surroundings must be on the surface before the computation, because Berekenen copies the
    // entire surface, frame included, into the kept picture.
    if (toestand.Beeld().aantalZoom == 0) {
        vlak.HertekenVlak();
    } else {
        vlak.WisVlak();
        TekenKader(vlak.Tekenvlak());
    }
    vlak.Rekenen([&](const Voortgang& voortgang) { toestand.Berekenen(vlak.Tekenvlak(), voortgang); });
    return RandAfloop::Getekend;
}

bool KaartStandToepassen(KaartToestand& toestand, const KaartStand& stand)
{
    toestand.BeeldHerstellen();
    // Stricter than KaartVerloop: a press outside the picture makes the whole state fail.
    for (const ZoomDruk& druk : stand.zoomPad)
        if (!toestand.Kies(druk.kolom, druk.rij) || !toestand.InZoomen())
            return false;
    // ZoomRond starts again from the initial view, so a zoom count above 0 replaces the view that
    // the presses built.
    if (stand.zoom > 0 && !toestand.ZoomRond(stand.zoom, stand.centrum.a, stand.centrum.b))
        return false;
    // Last, because the presses choose a c of their own; a state without c must end with nothing
    // chosen.
    toestand.ZetKeuze(stand.c);
    return true;
}

KaartStand Kaart::Stand() const
{
    KaartStand stand;
    const Vlakzicht& beeld = toestand_.Beeld();
    stand.zoom = beeld.aantalZoom;
    // The centre is kept at its default in the initial view, and zoomPad stays empty: the count
    // and the centre are enough to rebuild the view.
    if (stand.zoom > 0)
        stand.centrum = {beeld.centrumX, beeld.centrumY};
    if (toestand_.Gekozen())
        stand.c = KaartKeuze{toestand_.A(), toestand_.B()};
    stand.aanbevolen = markeringen_;
    stand.baanVanNul = baanVanNul_;
    return stand;
}

void Kaart::Herstel(const KaartStand& stand)
{
    // After a refusal the view is initial again, but the check boxes below are still restored.
    if (!KaartStandToepassen(toestand_, stand)) {
        toestand_.BeeldHerstellen();
        venster_.Bericht(BerichtZoomGeweigerd);
    }
    // Both flags are set before Tekenen, since Tonen composes the surface with them.
    markeringen_ = stand.aanbevolen;
    baanVanNul_ = stand.baanVanNul;
    venster_.ZetAangevinkt(KaartDeel::AanbevolenCheckBox, markeringen_);
    venster_.ZetAangevinkt(KaartDeel::BaanVanNulCheckBox, baanVanNul_);
    venster_.ZetZichtbaar(KaartDeel::LegendaLabel, baanVanNul_);
    Tekenen();
}
