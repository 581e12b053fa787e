// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit of the window "Zwierlijn": c = a + bi, the current point, the store of the start point
// and 50 steps, the step counter and the plot's scale, and what every control of the window does
// with them. The window itself (src/forms/baanform) only passes its events on and carries out what
// the orbit asks of it through BaanVenster, in the order asked.
#pragma once

#include "taal.h"

#include "baanplot.h"
#include "canvas.h"
#include "venster.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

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
    Aantal
};

// What the orbit needs of its window, besides what every drawing window is asked (venster.h); its
// surface is the plot.
class BaanVenster : public TekenVenster<BaanDeel> {
public:
    // The label that follows the cursor: its top-left corner in the window's client area.
    virtual void PlaatsMuisLabel(int links, int boven) = 0;
};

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
// "Teken" was pressed (the start point drawn, the inputs locked) and how many steps it drew since.
struct ZwierlijnStand {
    double a = 0;
    double b = 0;
    BaanBegin begin;
    bool getekend = false;
    int stappen = 0;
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

    // "Reset", also run whenever the window is shown: unlocks everything and clears the orbit.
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
    // "Teken" pressed once and once more for each step, while it is enabled.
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

private:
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
};
