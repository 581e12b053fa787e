// SPDX-License-Identifier: GPL-3.0-or-later
#include "baan.h"

#include "kwadraat.h"

#include <cmath>
#include <utility>

// The doubles nearest to the exact cosine and sine of each preset angle.
const std::array<LijstKeuze, AantalHoekKeuzes> HoekKeuzes = {{
    {ZW_TEKST("Kern", "Kies"), 0, 0},
    {"10\u00B0", 0.984807753012208, 0.17364817766693036},
    {"30\u00B0", 0.8660254037844386, 0.5},
    {"45\u00B0", 0.7071067811865476, 0.7071067811865476},
    {"17\u00B0", 0.9563047559630354, 0.2923717047227367},
    {"1\u00B0", 0.9998476951563913, 0.01745240643728351},
    {ZW_TEKST("Kern", "V2\u00B0 (wortel 2)"), 0.9996953980451946, 0.02468017680771067},
}};

void Baan::BijAanmaak()
{
    a_ = 0;
    b_ = 0;
    schaal_ = 2;
    iterNr_ = 0;
}

void Baan::TekenLijn(double x0, double y0, double x1, double y1)
{
    TekenExact({Tekenstap::Soort::Lijn, clBlack, x0, y0, x1, y1});
}

// The step is kept before it is drawn, so Hertekenen can replay it. Coordinates are kept in world
// units and turned into pixels only in Uitvoeren, with the schaal_ of that moment.
void Baan::TekenExact(const Tekenstap& stap)
{
    tekening_.push_back(stap);
    Uitvoeren(stap);
}

void Baan::Uitvoeren(const Tekenstap& stap)
{
    Canvas& plot = venster_.Tekenvlak();
    switch (stap.soort) {
    case Tekenstap::Soort::Plus: TekenPlus(plot, schaal_, stap.kleur, stap.x0, stap.y0); break;
    case Tekenstap::Soort::Lijn:
        plot.SetPenColor(clBlack);
        TekenPlotLijn(plot, schaal_, stap.x0, stap.y0, stap.x1, stap.y1);
        break;
    case Tekenstap::Soort::Punt:
        plot.SetPixel(XNaarPixel(stap.x0, schaal_), YNaarPixel(stap.y0, schaal_), clBlack);
        plot.Gewijzigd();
        break;
    }
}

// Set schaal_ before calling this: the background is painted at the current scale. The kept
// drawings go too, otherwise the next Hertekenen would bring the old picture back on the cleared
// plot.
void Baan::WisPlot()
{
    tekening_.clear();
    venster_.HertekenVlak();
}

// iterNr_ counts the stored points, the start point included. The first press takes it from 0 to 1
// and draws only the start point; the press that finds it at 50 draws step 50, makes it 51 and
// fills the store.
void Baan::BijTeken()
{
    // A disabled button cannot be pressed, and nothing is ever written past the store.
    if (!tekenAan_ || iterNr_ >= Capaciteit)
        return;

    // Shown before the counter goes up, so the label gives the number of steps and not of points:
    // 0 at the first press, 1 at the second.
    venster_.ZetTekst(BaanDeel::aantalIterLabel, GeheelTekst(iterNr_) + " ");
    if (iterNr_ == 0) {
        for (BaanDeel deel : {BaanDeel::aEdit, BaanDeel::bEdit, BaanDeel::xEdit, BaanDeel::yEdit,
                              BaanDeel::ResetABButton, BaanDeel::coordComboBox})
            venster_.ZetIngeschakeld(deel, false);
        // Only a and b are read from their fields at this press. The start point is already in x_
        // and y_, put there by Enter, a click, the preset list or the angle, so these texts can be
        // emptied.
        venster_.ZetTekst(BaanDeel::xEdit, "");
        venster_.ZetTekst(BaanDeel::yEdit, "");
        // Not guarded: a text that is not a number (or beyond the double range) ends the press
        // here, with the inputs locked, until Reset.
        a_ = NaarDouble(TekstNaarGetal(venster_.Tekst(BaanDeel::aEdit)));
        b_ = NaarDouble(TekstNaarGetal(venster_.Tekst(BaanDeel::bEdit)));
        venster_.ZetTekst(BaanDeel::coordLabel, PuntTekst(x_, y_) + " ");
        TekenExact({Tekenstap::Soort::Plus, clRed, x_, y_});
    } else {
        Stap();
    }
    venster_.ZetTekst(BaanDeel::actCoordLabel, PuntTekst(x_, y_) + " ");
    // Stap needs the old value as the index of the new point, so the counter goes up only after
    // it. An exception earlier in the press leaves the count as it was.
    ++iterNr_;
    // Stap may already have disabled the button because the point fell outside the plot; then
    // there is nothing left to switch off here.
    if (iterNr_ == Capaciteit && tekenAan_) {
        tekenAan_ = false;
        venster_.ZetIngeschakeld(BaanDeel::TekenButton, false);
    }
    // This must follow the increment: it takes iterNr_ as the number of stored points and computes
    // iterNr_ - 1 steps.
    MinderCijfersBijwerken();
}

// Needs 1 <= iterNr_ < Capaciteit, which BijTeken guarantees: it reads the store at iterNr_ - 1
// and writes it at iterNr_.
void Baan::Stap()
{
    const double px = baanX_[iterNr_ - 1];
    const double py = baanY_[iterNr_ - 1];
    const WereldPunt nieuw = KwadraatStap(x_, y_, a_, b_);
    x_ = nieuw.x;
    y_ = nieuw.y;

    // The comparison is strict, so a point on the edge counts as outside. With c = -2 the orbit of
    // 0 goes to -2 at its first step, and at scale 2 that already widens the plot to 10. A NaN
    // compares false and so counts as outside too.
    auto binnen = [this] { return std::fabs(x_) < schaal_ && std::fabs(y_) < schaal_; };
    if (!binnen()) {
        if (schaal_ == 2) {
            schaal_ = 10;
        } else {
            // From scale 10 on, each round multiplies by ten until the point fits. For a point at
            // (150, 0) the scale goes from 10 to 100, where it does not fit, and then to 1000,
            // where it does.
            do {
                schaal_ *= 10;
            } while (!binnen() && schaal_ <= 100000);
        }
        // The loop body runs at least once, so a plot already at 1000000 comes out at 10000000 and
        // is brought back here.
        if (schaal_ > 1000000)
            schaal_ = 1000000;
        // A point still outside at the scale just reached is the last of the orbit. It is stored
        // and handed to the drawing below all the same.
        if (!binnen()) {
            tekenAan_ = false;
            venster_.ZetIngeschakeld(BaanDeel::TekenButton, false);
        }
        WisPlot();

        // The whole stored path at the new scale: blue pluses joined by black lines, each plus
        // drawn after the line that arrives at it.
        // (The first line, to index 0 itself, draws nothing.)
        TekenExact({Tekenstap::Soort::Plus, clBlue, baanX_[0], baanY_[0]});
        // The new point is not in the store yet, so this stops at the previous one. The line to
        // the new point and its red plus follow below, as they do without a change of scale.
        for (int i = 1; i < iterNr_; ++i) {
            TekenLijn(baanX_[i - 1], baanY_[i - 1], baanX_[i], baanY_[i]);
            TekenExact({Tekenstap::Soort::Plus, clBlue, baanX_[i], baanY_[i]});
        }
    }

    baanX_[iterNr_] = x_;
    baanY_[iterNr_] = y_;
    // The previous point was drawn in red as the current one; it turns blue now that the red plus
    // moves on.
    TekenExact({Tekenstap::Soort::Plus, clBlue, px, py});
    TekenLijn(px, py, x_, y_);
    TekenExact({Tekenstap::Soort::Plus, clRed, x_, y_});
}

void Baan::BijReset()
{
    for (BaanDeel deel : {BaanDeel::aEdit, BaanDeel::bEdit, BaanDeel::xEdit, BaanDeel::yEdit, BaanDeel::ResetABButton,
                          BaanDeel::TekenButton, BaanDeel::coordComboBox})
        venster_.ZetIngeschakeld(deel, true);
    tekenAan_ = true;
    // The scale has to be back at 2 before WisPlot below paints the background. The counter
    // likewise has to be 0 before MinderCijfersBijwerken, which then empties the orbits with fewer
    // digits and puts the waiting sentences on their labels.
    schaal_ = 2;
    // The whole store is cleared: the start point too, so that an orbit started without choosing
    // a new one starts, and is drawn, from (0, 0) throughout; and a point stored by a press that
    // an error ended before it counted.
    baanX_.fill(0);
    baanY_.fill(0);
    x_ = 0;
    y_ = 0;
    begin_ = BeginPunt{};
    iterNr_ = 0;
    venster_.ZetTekst(BaanDeel::coordLabel, "--");
    venster_.ZetTekst(BaanDeel::aantalIterLabel, "0 ");
    venster_.ZetTekst(BaanDeel::actCoordLabel, "--");
    venster_.ZetTekst(BaanDeel::betaEdit, "");
    venster_.ZetTekst(BaanDeel::xEdit, "");
    venster_.ZetTekst(BaanDeel::yEdit, "");
    venster_.KiesItem(BaanDeel::coordComboBox, 0);
    WisPlot();
    MinderCijfersBijwerken();
}

void Baan::BijResetAB()
{
    venster_.ZetTekst(BaanDeel::aEdit, "0");
    venster_.ZetTekst(BaanDeel::bEdit, "0");
    venster_.ZetFocus(BaanDeel::aEdit);
}

bool Baan::LeesGetal(BaanDeel veld, double& waarde)
{
    Extended gelezen;
    try {
        gelezen = TekstNaarGetal(venster_.Tekst(veld));
    } catch (const EConvertError&) {
        return false;
    }
    // Outside the try on purpose of the result: only a text that is not a number gives false,
    // while an overflow goes on to the caller with `waarde` untouched.
    waarde = NaarDouble(gelezen);
    return true;
}

void Baan::GetalEnter(BaanDeel veld, BaanDeel volgende, double& waarde)
{
    // The focus moves before the text is read, so when the read ends in an overflow the focus is
    // already on `volgende`.
    venster_.ZetFocus(volgende);
    if (!LeesGetal(veld, waarde)) {
        venster_.Bericht(BerichtGeldigGetal);
        venster_.ZetFocus(veld);
    }
}

void Baan::BijEnterA()
{
    GetalEnter(BaanDeel::aEdit, BaanDeel::bEdit, a_);
}

void Baan::BijEnterB()
{
    GetalEnter(BaanDeel::bEdit, BaanDeel::xEdit, b_);
}

void Baan::PuntEnter(BaanDeel veld, BaanDeel volgende, double& waarde, double& start, bool laatste)
{
    venster_.ZetFocus(volgende);
    // A failed read does not end the method: the value kept from before goes through the range
    // check and is stored and shown again.
    if (!LeesGetal(veld, waarde)) {
        venster_.Bericht(BerichtGeldigXY);
        venster_.ZetFocus(veld);
    }
    // Both ends are allowed: 2 is accepted, while 3 gives the message and stores 0. The text in
    // the field is not changed.
    if (waarde < -2 || waarde > 2) {
        waarde = 0;
        venster_.Bericht(BerichtGeldigXY);
    }
    start = waarde;
    // Both coordinates are recorded, also when only one was entered, so entering x after choosing
    // a preset or an angle turns the start into a plain point with the y it had.
    begin_ = BeginPunt{x_, y_};
    venster_.ZetTekst(BaanDeel::coordLabel, laatste ? PuntTekst(x_, y_) + " " : PuntTekst(x_, y_));
    if (laatste)
        venster_.ZetFocus(BaanDeel::TekenButton);
}

void Baan::BijEnterX()
{
    PuntEnter(BaanDeel::xEdit, BaanDeel::yEdit, x_, baanX_[0], false);
}

void Baan::BijEnterY()
{
    PuntEnter(BaanDeel::yEdit, BaanDeel::TekenButton, y_, baanY_[0], true);
}

void Baan::BijEnterBeta()
{
    // A text that is not a number leaves beta_ at its last value, and the steps below then run
    // with that angle.
    try {
        beta_ = NaarDouble(TekstNaarGetal(venster_.Tekst(BaanDeel::betaEdit)));
    } catch (const EConvertError&) {
        venster_.Bericht(BerichtHoek);
        venster_.ZetFocus(BaanDeel::betaEdit);
    }
    // The angle stays an Extended until the cosine and sine are taken; each result is then rounded
    // to a double. An angle of 90 gives a point at, or within rounding of, (0, 1).
    const Extended r = GradenNaarRadialen(beta_);
    x_ = NaarDouble(Cosinus(r));
    y_ = NaarDouble(Sinus(r));
    baanX_[0] = x_;
    baanY_[0] = y_;
    // Keeping the angle instead of the point lets Herstel type the same angle again.
    begin_ = BeginHoek{beta_};
    venster_.ZetTekst(BaanDeel::xEdit, GetalTekst(x_));
    venster_.ZetTekst(BaanDeel::yEdit, GetalTekst(y_));
    TekenExact({Tekenstap::Soort::Punt, clBlack, x_, y_});
    venster_.ZetTekst(BaanDeel::coordLabel, PuntTekst(x_, y_) + " ");
    // With "Teken" disabled (a finished orbit) the focus stays where it is.
    if (tekenAan_)
        venster_.ZetFocus(BaanDeel::TekenButton);
    // Past the first press the stored start point has changed under the orbit.
    if (iterNr_ > 0)
        MinderCijfersBijwerken();
}

// The current point and index 0 of the store must agree before the first press: BijTeken draws the
// start from x_ and y_, and Stap draws the first line from the store. How the point was given is
// left to the caller to record in begin_.
void Baan::ZetStartPunt(double x, double y)
{
    x_ = x;
    y_ = y;
    baanX_[0] = x;
    baanY_[0] = y;
}

void Baan::BijKeuze(int index)
{
    // "Kies" and an empty selection keep the current point, but still write it everywhere.
    if (index >= 1 && index < AantalHoekKeuzes) {
        x_ = HoekKeuzes[index].x;
        y_ = HoekKeuzes[index].y;
    }
    venster_.ZetTekst(BaanDeel::xEdit, GetalTekst(x_));
    venster_.ZetTekst(BaanDeel::yEdit, GetalTekst(y_));
    ZetStartPunt(x_, y_);
    // A real preset is kept by its index, so Herstel can select the item again. Without one, the
    // point is recorded as plain x and y, even if it came from an angle.
    if (index >= 1 && index < AantalHoekKeuzes)
        begin_ = BeginKeuze{index};
    else
        begin_ = BeginPunt{x_, y_};
    venster_.ZetTekst(BaanDeel::coordLabel, PuntTekst(x_, y_) + " ");
    venster_.ZetFocus(BaanDeel::TekenButton);
}

// Moving the cursor changes only the texts, in two decimals; x_ and y_ follow on a click or on
// Enter.
void Baan::BijMuisBeweging(int32_t kolom, int32_t rij)
{
    venster_.PlaatsMuisLabel(kolom + 25, rij + 10);
    const std::string xt = TweeDecimalenTekst(PixelNaarX(kolom, schaal_));
    const std::string yt = TweeDecimalenTekst(PixelNaarY(rij, schaal_));
    venster_.ZetTekst(BaanDeel::xEdit, xt);
    venster_.ZetTekst(BaanDeel::yEdit, yt);
    // The first row and column, and everything from 600 on, count as the edge of the plot: there
    // the label is emptied and parked at a fixed place.
    if (kolom < 600 && rij < 600 && kolom != 0 && rij != 0) {
        venster_.ZetTekst(BaanDeel::muisCoordLabel, "(" + xt + ", " + yt + ")");
    } else {
        venster_.PlaatsMuisLabel(400, 0);
        venster_.ZetTekst(BaanDeel::muisCoordLabel, "");
    }
}

// The point comes from the pixel and not from the rounded texts in the fields: at scale 2 a pixel
// is 4/600, about 0.0067, which is finer than two decimals. Dots of earlier clicks stay until the
// plot is cleared.
void Baan::BijDruk(int32_t kolom, int32_t rij)
{
    if (iterNr_ != 0)
        return;
    x_ = PixelNaarX(kolom, schaal_);
    y_ = PixelNaarY(rij, schaal_);
    TekenExact({Tekenstap::Soort::Punt, clBlack, x_, y_});
    venster_.ZetTekst(BaanDeel::coordLabel, PuntTekst(x_, y_) + " ");
    baanX_[0] = x_;
    baanY_[0] = y_;
    begin_ = BeginPunt{x_, y_};
}

void Baan::BaanVanNul(double a, double b)
{
    BaanVanPunt(a, b, 0, 0);
}

// Reset comes first because it unlocks the fields and empties x and y. The texts of a and b are
// only placed here; the first press of "Teken" reads them. x and y pass through the Enter
// handlers, so a coordinate outside [-2, 2] becomes 0 with a message.
void Baan::BaanVanPunt(double a, double b, double x, double y)
{
    BijReset();
    venster_.ZetTekst(BaanDeel::aEdit, KortsteGetalTekst(a));
    venster_.ZetTekst(BaanDeel::bEdit, KortsteGetalTekst(b));
    venster_.ZetTekst(BaanDeel::xEdit, KortsteGetalTekst(x));
    BijEnterX();
    venster_.ZetTekst(BaanDeel::yEdit, KortsteGetalTekst(y));
    BijEnterY();
}

ZwierlijnStand Baan::Stand()
{
    ZwierlijnStand stand;
    stand.getekend = iterNr_ > 0;
    // The first press draws only the start point, so four presses make three steps.
    stand.stappen = stand.getekend ? iterNr_ - 1 : 0;
    stand.a = a_;
    stand.b = b_;
    if (!stand.getekend) {
        // What "Teken" would read now.
        for (auto [veld, waarde] : {std::pair{BaanDeel::aEdit, &stand.a}, std::pair{BaanDeel::bEdit, &stand.b}}) {
            // A half-typed number must not stop the state from being taken: both errors are
            // absorbed without a message, and a_ or b_ stays in place.
            try {
                const double d = NaarDouble(TekstNaarGetal(venster_.Tekst(veld)));
                if (std::isfinite(d))
                    *waarde = d;
            } catch (const EConvertError&) {
            } catch (const EMathError&) {
            }
        }
    }
    stand.begin = begin_;
    stand.minderCijfers = minderCijfers_;
    return stand;
}

void Baan::Herstel(const ZwierlijnStand& stand)
{
    // The orbits with fewer digits follow once, after the last press.
    const bool wasAan = minderCijfers_;
    // While this is off, MinderCijfersBijwerken returns at once in the reset and in every press
    // below.
    minderCijfers_ = false;
    BijReset();
    venster_.ZetTekst(BaanDeel::aEdit, KortsteGetalTekst(stand.a));
    venster_.ZetTekst(BaanDeel::bEdit, KortsteGetalTekst(stand.b));
    if (const auto* punt = std::get_if<BeginPunt>(&stand.begin)) {
        venster_.ZetTekst(BaanDeel::xEdit, KortsteGetalTekst(punt->x));
        BijEnterX();
        venster_.ZetTekst(BaanDeel::yEdit, KortsteGetalTekst(punt->y));
        BijEnterY();
    } else if (const auto* keuze = std::get_if<BeginKeuze>(&stand.begin)) {
        venster_.KiesItem(BaanDeel::coordComboBox, keuze->index);
        BijKeuze(keuze->index);
    } else {
        venster_.ZetTekst(BaanDeel::betaEdit, KortsteGetalTekst(std::get<BeginHoek>(stand.begin).graden));
        BijEnterBeta();
    }
    if (stand.getekend) {
        // One press more than there are steps, because the first draws the start point: three
        // steps take four presses. The loop ends early when the orbit disables "Teken".
        for (int druk = 0; druk <= stand.stappen && tekenAan_; ++druk)
            BijTeken();
    }
    // The old choice counts as well: if the box was on and the state has it off, the labels still
    // have to be hidden and the old orbits cleared.
    if (wasAan || stand.minderCijfers) {
        venster_.ZetAangevinkt(BaanDeel::minderCijfersCheckBox, stand.minderCijfers);
        BijMinderCijfers(stand.minderCijfers);
    }
}

void Baan::BijMinderCijfers(bool aan)
{
    minderCijfers_ = aan;
    venster_.ZetZichtbaar(BaanDeel::doubleLabel, aan);
    venster_.ZetZichtbaar(BaanDeel::singleLabel, aan);
    if (aan) {
        MinderCijfersBijwerken();
        return;
    }
    for (auto& baan : minder_)
        baan.clear();
    afwijking_ = {-1, -1};
    venster_.ZetTekst(BaanDeel::doubleLabel, "");
    venster_.ZetTekst(BaanDeel::singleLabel, "");
    // Before the first press there is nothing of them to take away.
    if (iterNr_ > 0)
        Hertekenen();
}

void Baan::MinderCijfersBijwerken()
{
    if (!minderCijfers_)
        return;
    std::vector<WereldPunt> exact;
    for (int32_t i = 0; i < iterNr_; ++i)
        exact.push_back({baanX_[i], baanY_[i]});
    // One pixel of the plot in world units: its 601 pixels span [-S, S].
    const double pixel = 2.0 * schaal_ / (PlotGrootte - 1);
    for (Cijfers cijfers : {Cijfers::Double, Cijfers::Single}) {
        const size_t i = Index(cijfers);
        if (iterNr_ > 0)
            minder_[i] = BaanMetMinderCijfers(cijfers, baanX_[0], baanY_[0], a_, b_, iterNr_ - 1);
        else
            minder_[i].clear();
        afwijking_[i] = WijktAf(exact, minder_[i], pixel);
        // The sentence reads afwijking_, so it has to follow the assignment above.
        venster_.ZetZin(cijfers == Cijfers::Double ? BaanDeel::doubleLabel : BaanDeel::singleLabel,
                        MinderCijfersZin(cijfers));
    }
    if (iterNr_ > 0)
        Hertekenen();
}

// The layers go from bottom to top, since each one paints over the last.
void Baan::Hertekenen()
{
    venster_.HertekenVlak();
    if (minderCijfers_) {
        // Double precision over single: it parts later, and stays hidden under the exact orbit longer.
        TekenMinderBaan(Cijfers::Single, KleurSingle);
        TekenMinderBaan(Cijfers::Double, KleurDouble);
    }
    // Replayed with Uitvoeren and not TekenExact, which would add to tekening_ while this loop
    // walks through it.
    for (const Tekenstap& stap : tekening_)
        Uitvoeren(stap);
}

void Baan::TekenMinderBaan(Cijfers cijfers, TColor kleur)
{
    Canvas& plot = venster_.Tekenvlak();
    const std::vector<WereldPunt>& baan = minder_[Index(cijfers)];
    auto eindig = [](const WereldPunt& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    plot.SetPenColor(kleur);
    // A line needs two finite ends, so one point that is not finite drops both lines that touch
    // it. The pluses come after all the lines and the ring last, so that they lie on top.
    for (size_t i = 1; i < baan.size(); ++i)
        if (eindig(baan[i - 1]) && eindig(baan[i]))
            TekenPlotLijn(plot, schaal_, baan[i - 1].x, baan[i - 1].y, baan[i].x, baan[i].y);
    for (const WereldPunt& p : baan)
        if (eindig(p))
            TekenPlus(plot, schaal_, kleur, p.x, p.y);
    // The step is an index into this same orbit, so minder_ and afwijking_ must be updated
    // together.
    if (const int32_t stap = afwijking_[Index(cijfers)]; stap >= 0)
        TekenRing(plot, schaal_, kleur, baan[size_t(stap)].x, baan[size_t(stap)].y, 6);
}

Zin Baan::MinderCijfersZin(Cijfers cijfers) const
{
    const bool dubbel = cijfers == Cijfers::Double;
    // Tested first because afwijking_ is also -1 when there is no orbit yet; without this the
    // label would say that the two still coincide.
    if (iterNr_ < 1)
        return dubbel ? ZW_ZIN("Kern", "Double (16 cijfers, paars): verschijnt zodra de baan begint.")
                      : ZW_ZIN("Kern", "Single (7 cijfers, oranje): verschijnt zodra de baan begint.");
    const int32_t stap = afwijking_[Index(cijfers)];
    if (stap < 0)
        return dubbel ? ZW_ZIN("Kern", "Double (16 cijfers, paars): valt nog samen met de exacte baan.")
                      : ZW_ZIN("Kern", "Single (7 cijfers, oranje): valt nog samen met de exacte baan.");
    Zin zin = dubbel ? ZW_ZIN("Kern", "Double (16 cijfers, paars): vanaf stap %1 wijkt de baan met minder cijfers "
                                      "zichtbaar af.")
                     : ZW_ZIN("Kern", "Single (7 cijfers, oranje): vanaf stap %1 wijkt de baan met minder cijfers "
                                      "zichtbaar af.");
    // Fills the %1 of the sentence. Index 0 is the start point, so the number matches the step
    // count that BijTeken shows.
    zin.waarden = {GeheelTekst(stap)};
    return zin;
}
