// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit of the window "Zwierlijn": c = a + bi, the current point, the store of the start point
// and 50 steps, the step counter and the plot's scale, the same orbit computed with fewer digits
// beside it when asked, and what every control of the window does with them. The window itself
// (src/forms/baanform) only passes its events on and carries out what the orbit asks of it through
// BaanVenster, in the order asked.
#pragma once

#include "taal.h"

#include "baanplot.h"
#include "canvas.h"
#include "mindercijfers.h"
#include "venster.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The parts of the orbit window that the orbit reads, writes, enables or focuses.
enum class BaanDeel {
    aEdit,
    bEdit,
    xEdit,
    yEdit,
    betaEdit,
    ResetABButton,
    TekenButton,
    coordComboBox,
    coordLabel,
    actCoordLabel,
    aantalIterLabel,
    muisCoordLabel,
    minderCijfersCheckBox,
    doubleLabel,
    singleLabel,
    Aantal
};

// What the orbit needs of its window, besides what every drawing window is asked (venster.h); its
// surface is the plot.
class BaanVenster : public TekenVenster<BaanDeel> {
public:
    // The label that follows the cursor: its top-left corner in the window's client area.
    virtual void PlaatsMuisLabel(int links, int boven) = 0;
    // A sentence with values on a label. A window that speaks more languages shows it again in a new
    // language when the language changes; this one shows it as it reads now.
    virtual void ZetZin(BaanDeel label, const Zin& zin) { ZetTekst(label, ::Tekst(zin)); }
};

// The colours of the orbits with fewer digits in the plot, and of the sentences that say where they
// part from the exact orbit: purple for double precision, orange for single precision. Both stand
// out from the plot's background and from the exact orbit's black, blue and red.
constexpr TColor KleurDouble = 0xA000A0;
constexpr TColor KleurSingle = 0x0050A8;

// The messages of the edit fields.
inline const std::string BerichtGeldigGetal = ZW_TEKST("Kern", "Vul een geldig getal in!");
inline const std::string BerichtGeldigXY = ZW_TEKST("Kern", "Vul een geldig getal uit [-2, 2] in!");
inline const std::string BerichtHoek = ZW_TEKST("Kern", "Vul een getal in tussen -360 en +360!");

// The preset list: its items and the points they choose on the unit circle.
constexpr int AantalHoekKeuzes = 7;
extern const std::array<LijstKeuze, AantalHoekKeuzes> HoekKeuzes;

// How the start point was given last: typed or pressed as x and y, chosen from the preset list
// (an index into HoekKeuzes, 1 to 6), or typed as an angle in degrees on the unit circle.
struct BeginPunt {
    double x = 0;
    double y = 0;
    bool operator==(const BeginPunt&) const = default;
};
struct BeginKeuze {
    int index = 1;
    bool operator==(const BeginKeuze&) const = default;
};
struct BeginHoek {
    double graden = 0;
    bool operator==(const BeginHoek&) const = default;
};
using BaanBegin = std::variant<BeginPunt, BeginKeuze, BeginHoek>;

// The state of the orbit window that a session keeps: c = a + bi, the start point, whether
// "Teken" was pressed (the start point drawn, the inputs locked), how many steps it drew since, and
// whether the orbits with fewer digits are drawn beside it.
struct ZwierlijnStand {
    double a = 0;
    double b = 0;
    BaanBegin begin;
    bool getekend = false;
    int stappen = 0;
    bool minderCijfers = false;
    bool operator==(const ZwierlijnStand&) const = default;
};

class Baan {
public:
    // Room for the start point and 50 steps.
    static constexpr int Capaciteit = 51;

    explicit Baan(BaanVenster& venster) : venster_(venster) {}

    // Creation of the window: a = b = 0, scale 2, no orbit. The current point and the store keep
    // their values.
    void BijAanmaak();

    // One press of "Teken": the first press reads c and locks the inputs, every later press
    // computes, stores and draws the next point, widening the plot when the point leaves it.
    // The press that fills the store, or whose point stays outside the largest plot, leaves
    // "Teken" disabled.
    void BijTeken();

    // "Reset", also run whenever the window is shown: unlocks everything and clears the orbit. The
    // choice of "Ook met minder cijfers" stays.
    void BijReset();
    // "Reset a en b": "0" into both fields; a and b themselves keep their values.
    void BijResetAB();

    // Enter in the edit fields.
    void BijEnterA();
    void BijEnterB();
    void BijEnterX();
    void BijEnterY();
    void BijEnterBeta();

    // An item of the preset list chosen; -1 for no selection.
    void BijKeuze(int index);

    // "Ook met minder cijfers" checked (`aan`) or unchecked. While it is checked, the same orbit is
    // also computed with double and with single precision (mindercijfers.h) from the stored start
    // point and c, up to the current step, after every press of "Teken" and every change of the
    // start point: each drawn in its colour beneath the exact orbit (lines and pluses; a point that is
    // not finite or lies outside the plot is left out), a ring around its point at the step where it
    // parts from the exact orbit by more than a pixel of the current plot, and a sentence on its label
    // that says from which step it does, or that it still coincides. Every press then draws the plot
    // anew: its background, the orbits with fewer digits, and over them everything the exact orbit
    // drew since the plot was last cleared, in the same order. Unchecked, the labels are hidden and the
    // plot is what the exact orbit alone drew, pixel for pixel.
    void BijMinderCijfers(bool aan);

    // The orbit of 0 for c = a + bi, handed over from another window: the orbit reset, a and b
    // into their fields as the shortest texts that read back as exactly these numbers, and 0
    // entered as x and y, so that "Teken" starts the orbit.
    void BaanVanNul(double a, double b);
    // The orbit of the start point (x, y) for c = a + bi, handed over the same way: x and y into
    // their fields as the shortest texts that read back as exactly these numbers, and entered.
    void BaanVanPunt(double a, double b, double x, double y);

    // The state as a session keeps it. Before the first press of "Teken", a and b are the numbers
    // in their fields where these read as finite numbers, otherwise the values entered last.
    ZwierlijnStand Stand();
    // That state again, through the window's own rules: Reset, a and b into their fields as the
    // shortest texts that read back as exactly these numbers, the start point given as it was
    // (typed x and y entered, the preset item chosen, or the angle typed and entered), then
    // "Teken" pressed once and once more for each step, while it is enabled. Last, the box "Ook met
    // minder cijfers" checked or unchecked without its handler, and its orbits drawn once.
    void Herstel(const ZwierlijnStand& stand);

    // The cursor at plot pixel (column, row).
    void BijMuisBeweging(int32_t kolom, int32_t rij);
    void BijDruk(int32_t kolom, int32_t rij);

    // The plot's background at the current scale.
    void TekenAchtergrond(Canvas& canvas) const { TekenPlotAchtergrond(canvas, schaal_); }

    double A() const { return a_; }
    double B() const { return b_; }
    double X() const { return x_; }
    double Y() const { return y_; }
    double Beta() const { return beta_; }
    double BaanX(int i) const { return baanX_[i]; }
    double BaanY(int i) const { return baanY_[i]; }
    int32_t IterNr() const { return iterNr_; }
    int32_t Schaal() const { return schaal_; }
    bool TekenAan() const { return tekenAan_; }
    const BaanBegin& Begin() const { return begin_; }

    bool MinderCijfers() const { return minderCijfers_; }
    // The orbit with fewer digits as drawn now: the start point and as many steps as the exact orbit
    // has; empty while the box is unchecked or before the first press.
    const std::vector<WereldPunt>& MinderBaan(Cijfers cijfers) const { return minder_[Index(cijfers)]; }
    // The step from which it lies visibly apart from the exact orbit (WijktAf with one pixel of the
    // current plot, the step counted as the window counts them); -1 while they coincide, and while
    // there is no such orbit.
    int32_t AfwijkStap(Cijfers cijfers) const { return afwijking_[Index(cijfers)]; }
    // The sentence on its label: from which step it parts, that it still coincides, or, before the
    // first press, that it comes with the orbit.
    Zin MinderCijfersZin(Cijfers cijfers) const;

private:
    // One drawing of the exact orbit on the plot, kept so that the plot can be drawn again.
    struct Tekenstap {
        enum class Soort {
            Plus, // TekenPlus in `kleur` at (x0, y0)
            Lijn, // TekenPlotLijn in black from (x0, y0) to (x1, y1)
            Punt, // the black pixel of a chosen start point at (x0, y0)
        };
        Soort soort;
        TColor kleur;
        double x0, y0, x1 = 0, y1 = 0;
    };
    static constexpr size_t Index(Cijfers cijfers) { return cijfers == Cijfers::Double ? 0 : 1; }

    // Draws on the plot and keeps the drawing.
    void TekenExact(const Tekenstap& stap);
    void Uitvoeren(const Tekenstap& stap);
    // Clears the plot (HertekenVlak) and the drawings kept.
    void WisPlot();
    // The orbits with fewer digits computed again, their labels' sentences, and the plot drawn anew.
    void MinderCijfersBijwerken();
    // The plot drawn anew: background, the orbits with fewer digits while checked, the exact drawings.
    void Hertekenen();
    void TekenMinderBaan(Cijfers cijfers, TColor kleur);

    // The x or y of a field: the number in its text, or unchanged with the message when the text
    // is not a number. A number beyond the double range raises EOverflow.
    bool LeesGetal(BaanDeel veld, double& waarde);
    // Enter in a or b: the focus on to `volgende`, the text read into `waarde`, or the message with
    // the focus back when it is no number (the value is kept).
    void GetalEnter(BaanDeel veld, BaanDeel volgende, double& waarde);
    // Enter in x or y: the same with its own message, then a value outside [-2, 2] becomes 0 (with
    // the message), the coordinate is stored as the start point's (`start`) and the point shown.
    // After y (`laatste`) the label's text ends in a blank and the focus is on "Teken" whatever
    // happened before.
    void PuntEnter(BaanDeel veld, BaanDeel volgende, double& waarde, double& start, bool laatste);
    void ZetStartPunt(double x, double y);
    void TekenLijn(double x0, double y0, double x1, double y1);
    void Stap();

    BaanVenster& venster_;
    double a_ = 0;
    double b_ = 0;
    double x_ = 0;
    double y_ = 0;
    double beta_ = 0;
    std::array<double, Capaciteit> baanX_{};
    std::array<double, Capaciteit> baanY_{};
    int32_t iterNr_ = 0;
    int32_t schaal_ = 2;
    // Whether "Teken" is enabled: the orbit disables it, Reset enables it.
    bool tekenAan_ = true;
    // How the current start point was given.
    BaanBegin begin_;
    // "Ook met minder cijfers", and its orbits by Index.
    bool minderCijfers_ = false;
    std::array<std::vector<WereldPunt>, 2> minder_;
    std::array<int32_t, 2> afwijking_{-1, -1};
    // Everything the exact orbit drew since the plot was last cleared, in order.
    std::vector<Tekenstap> tekening_;
};
