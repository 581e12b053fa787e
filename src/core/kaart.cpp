// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaart.h"

#include "kaartrekenen.h"
#include "uitkomst.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace {

// The inside of the frame: columns 1-599, rows 1-449.
bool Binnen(int64_t kolom, int64_t rij)
{
    return kolom >= 1 && kolom <= 2 * RandMidKolom - 1 && rij >= 1 && rij <= 2 * RandMidRij - 1;
}

// Clips pixel by pixel, so a mark near the edge loses only its outer part. The 64-bit coordinates
// let callers add offsets to any int32_t without overflow.
void ZetBinnen(Canvas& canvas, int64_t kolom, int64_t rij, TColor kleur)
{
    if (Binnen(kolom, rij))
        canvas.SetPixel(kolom, rij, kleur);
}

// The values of c of the picture's columns (j = -299 .. 299) and rows (i = -224 .. 224).
void KaartPunten(const RandBeeld& beeld, std::vector<double>& as, std::vector<double>& bs)
{
    as.clear();
    bs.clear();
    // Each value is computed from the centre, not by adding steps, so rounding errors do not build
    // up. Index 0 belongs to column 1.
    for (int j = -(RandMidKolom - 1); j <= RandMidKolom - 1; ++j)
        as.push_back(NaarDouble(Extended(beeld.centrumX) + Extended(j) * beeld.stapX));
    // Rows count downward while the imaginary part grows upward: row 1 (i = -224) gets centrumY +
    // 224 steps, so bs falls.
    for (int i = -(RandMidRij - 1); i <= RandMidRij - 1; ++i)
        bs.push_back(NaarDouble(Extended(beeld.centrumY) - Extended(i) * beeld.stapY));
}

} // namespace

RandBeeld KaartBeginBeeld()
{
    RandBeeld beeld;
    beeld.halfBreedte = KaartBeginHalfBreedte;
    beeld.halfHoogte = KaartBeginHalfHoogte;
    beeld.stapX = NaarDouble(Extended(beeld.halfBreedte) / RandMidKolom);
    beeld.stapY = NaarDouble(Extended(beeld.halfHoogte) / RandMidRij);
    beeld.centrumX = KaartBeginMidX;
    beeld.centrumY = KaartBeginMidY;
    beeld.aantalZoom = 0;
    beeld.vergroting = 1;
    // On the map a press chooses c; zooming goes by the buttons.
    beeld.zoomToegestaan = false;
    return beeld;
}

// The inverse of KaartPunten: the distance from the centre in steps, rounded to a pixel. A value
// 2.4 steps right of the centre gives j = 2.4 and column 302. kolom and rij are written only when
// the result is true.
bool KaartPixel(const RandBeeld& beeld, double a, double b, int32_t& kolom, int32_t& rij)
{
    const Extended j = (Extended(a) - beeld.centrumX) / beeld.stapX;
    const Extended i = (Extended(beeld.centrumY) - b) / beeld.stapY;
    // Tested before rounding, so that Afronden sees only small values; the negated form also
    // refuses a NaN.
    if (!(fabsl(j) < 1e6L) || !(fabsl(i) < 1e6L))
        return false;
    const int64_t k = RandMidKolom + Afronden(j);
    const int64_t r = RandMidRij + Afronden(i);
    if (!Binnen(k, r))
        return false;
    kolom = static_cast<int32_t>(k);
    rij = static_cast<int32_t>(r);
    return true;
}

void KaartTekenen(Canvas& canvas, const RandBeeld& beeld, const RandVoortgang& voortgang)
{
    KaartRooster rooster;
    rooster.L = EersteStapGrens;
    rooster.G = EersteOntsnapGrens;
    KaartPunten(beeld, rooster.as, rooster.bs);
    const int rijen = static_cast<int>(rooster.bs.size());
    const int kolommen = static_cast<int>(rooster.as.size());

    KaartRoosterBerekenen(rooster, [&](int r, const RandUitkomst* uitkomsten) {
        for (int k = 0; k < kolommen; ++k) {
            // An overflow ends the drawing at this pixel. The part of the row already set is still
            // reported as changed before the exception leaves the callback.
            if (uitkomsten[k] == RandUitkomst::Overloop) {
                canvas.Gewijzigd();
                throw EOverflow();
            }
            // Grid index 0 is pixel 1, because column 0 and row 0 belong to the frame.
            canvas.SetPixel(k + 1, r + 1, KleurVan(uitkomsten[k]));
        }
        canvas.Gewijzigd();
        if (voortgang)
            voortgang(r + 1, rijen);
    });
}

void TekenMarkering(Canvas& canvas, int32_t kolom, int32_t rij)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            // A black edge around a white 3 by 3 centre.
            const bool rand = dx == -2 || dx == 2 || dy == -2 || dy == 2;
            ZetBinnen(canvas, int64_t(kolom) + dx, int64_t(rij) + dy, rand ? clBlack : clWhite);
        }
}

void TekenKruis(Canvas& canvas, int32_t kolom, int32_t rij)
{
    constexpr int arm = 5;
    // The white edge first, then the black plus over it.
    for (int d = -arm; d <= arm; ++d)
        for (int zij : {-1, 1}) {
            ZetBinnen(canvas, int64_t(kolom) + d, int64_t(rij) + zij, clWhite);
            ZetBinnen(canvas, int64_t(kolom) + zij, int64_t(rij) + d, clWhite);
        }
    // The white ends of the four arms, at distance 6, which the lines beside the arms do not
    // reach.
    for (int zij : {-1, 1}) {
        ZetBinnen(canvas, int64_t(kolom) + int64_t(zij) * (arm + 1), rij, clWhite);
        ZetBinnen(canvas, kolom, int64_t(rij) + int64_t(zij) * (arm + 1), clWhite);
    }
    // The white lines also crossed the arms next to the centre (at d = 0), so black has to come
    // last.
    for (int d = -arm; d <= arm; ++d) {
        ZetBinnen(canvas, int64_t(kolom) + d, rij, clBlack);
        ZetBinnen(canvas, kolom, int64_t(rij) + d, clBlack);
    }
}

std::string KeuzeTekst(double a, double b)
{
    // The minus sign becomes the operator and the magnitude follows it: b = -0.5 gives "- 0.5i",
    // not "+ -0.5i".
    if (b < 0)
        return "c = " + GetalTekst(a) + " - " + GetalTekst(-Extended(b)) + "i";
    return "c = " + GetalTekst(a) + " + " + GetalTekst(b) + "i";
}

Kaart::Kaart() : beeld_(KaartBeginBeeld()) {}

bool Kaart::Kies(int32_t kolom, int32_t rij)
{
    // A press outside the picture leaves the earlier choice as it was.
    if (!Binnen(kolom, rij))
        return false;
    a_ = beeld_.KolomNaarX(kolom);
    b_ = beeld_.RijNaarY(rij);
    gekozen_ = true;
    return true;
}

// The pixel is derived anew from c in the current view, so the cross stays on its value after a
// zoom. False without a choice, or when c lies outside the picture.
bool Kaart::KeuzePixel(int32_t& kolom, int32_t& rij) const
{
    if (!gekozen_)
        return false;
    return KaartPixel(beeld_, a_, b_, kolom, rij);
}

// All work is done on a copy, and beeld_ is replaced only after the last check, so a refusal
// changes nothing. The stored picture stays that of the old view until Berekenen runs.
bool Kaart::InZoomen()
{
    if (!gekozen_)
        return false;
    // The boundary window's zoom (RandBeeld::InZoomen): the chosen c, the world point of the pixel
    // it was chosen at, becomes the centre, the half sizes shrink by the zoom factor; and its
    // refusal: the magnification must fit in a double, and every column and row of the new
    // picture must have a value of c of its own.
    RandBeeld nieuw = beeld_;
    nieuw.centrumX = a_;
    nieuw.centrumY = b_;
    nieuw.halfBreedte = NaarDouble(Extended(beeld_.halfBreedte) / RandBeeld::zoomFactor);
    nieuw.halfHoogte = NaarDouble(Extended(beeld_.halfHoogte) / RandBeeld::zoomFactor);
    nieuw.stapX = NaarDouble(Extended(nieuw.halfBreedte) / RandMidKolom);
    nieuw.stapY = NaarDouble(Extended(nieuw.halfHoogte) / RandMidRij);
    nieuw.aantalZoom = beeld_.aantalZoom + 1;
    const Extended vergroting = Macht(RandBeeld::zoomFactor, nieuw.aantalZoom);
    // Compared while still an Extended, whose range is wider than that of a double.
    if (!(vergroting <= DBL_MAX))
        return false;
    nieuw.vergroting = NaarDouble(vergroting);
    std::vector<double> as, bs;
    KaartPunten(nieuw, as, bs);
    // Deep in, a step can be smaller than the spacing of doubles: around 1, a step of 2^-54 rounds
    // neighbouring columns to the same value.
    for (size_t k = 1; k < as.size(); ++k)
        if (!(as[k - 1] < as[k]))
            return false;
    for (size_t r = 1; r < bs.size(); ++r)
        if (!(bs[r - 1] > bs[r]))
            return false;
    beeld_ = nieuw;
    return true;
}

// Zooms out around the chosen c, not around the centre of the earlier view, so zooming in and then
// out need not return to the same picture.
bool Kaart::Uitzoomen()
{
    if (!gekozen_ || beeld_.aantalZoom <= 0)
        return false;
    // The last step out restores the opening view itself, centre included, rather than a
    // multiplied one.
    if (beeld_.aantalZoom == 1) {
        beeld_ = KaartBeginBeeld();
        return true;
    }
    RandBeeld nieuw = beeld_;
    nieuw.centrumX = a_;
    nieuw.centrumY = b_;
    nieuw.halfBreedte = NaarDouble(Extended(beeld_.halfBreedte) * RandBeeld::zoomFactor);
    nieuw.halfHoogte = NaarDouble(Extended(beeld_.halfHoogte) * RandBeeld::zoomFactor);
    nieuw.stapX = NaarDouble(Extended(nieuw.halfBreedte) / RandMidKolom);
    nieuw.stapY = NaarDouble(Extended(nieuw.halfHoogte) / RandMidRij);
    nieuw.aantalZoom = beeld_.aantalZoom - 1;
    // Taken from the zoom count, not by dividing the old magnification.
    nieuw.vergroting = NaarDouble(Macht(RandBeeld::zoomFactor, nieuw.aantalZoom));
    beeld_ = nieuw;
    return true;
}

// Resets only the view; the choice and the stored picture remain.
void Kaart::BeeldHerstellen()
{
    beeld_ = KaartBeginBeeld();
}

void Kaart::Berekenen(Canvas& canvas, const RandVoortgang& voortgang)
{
    // Dropped first, so that an exception during drawing leaves no picture of an earlier view for
    // Samenstellen.
    plaatje_.reset();
    KaartTekenen(canvas, beeld_, voortgang);
    // Copied before any mark is drawn, so the marks can later be changed without computing the map
    // again.
    auto kopie = std::make_unique<Canvas>(canvas.Breedte(), canvas.Hoogte());
    std::copy(canvas.Data(), canvas.Data() + static_cast<size_t>(canvas.Breedte()) * canvas.Hoogte(), kopie->Data());
    plaatje_ = std::move(kopie);
}

// Builds the canvas in layers: the stored picture, which wipes earlier marks and crosses, then the
// recommended values, then the chosen c.
void Kaart::Samenstellen(Canvas& canvas, bool markeringen) const
{
    // The copy runs over the pixels as one block, so both sizes must agree; otherwise the canvas
    // keeps its content and the marks go over that.
    if (plaatje_ && plaatje_->Breedte() == canvas.Breedte() && plaatje_->Hoogte() == canvas.Hoogte())
        std::copy(plaatje_->Data(), plaatje_->Data() + static_cast<size_t>(canvas.Breedte()) * canvas.Hoogte(),
                  canvas.Data());
    if (markeringen)
        for (const RandKeuze& w : AanbevolenWaarden()) {
            int32_t kolom = 0, rij = 0;
            if (KaartPixel(beeld_, w.a, w.b, kolom, rij))
                TekenMarkering(canvas, kolom, rij);
        }
    // Drawn last, so the cross stays visible on top of a mark at the same place.
    int32_t kolom = 0, rij = 0;
    if (KeuzePixel(kolom, rij))
        TekenKruis(canvas, kolom, rij);
    canvas.Gewijzigd();
}
