// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary window "Grensveld" as rules: c = a + bi read from the fields with its range rule, the
// preset list, which inputs are enabled when, the view and its zoom flow with the panel texts, and
// what Reset, "Reset a en b" and showing the window do. The window itself (src/forms/randform) only
// passes its events on and carries out what the model asks of it through RandVenster, in the order
// asked. The pictures themselves are drawn by randbeeld.h, in the sequence of randverloop.h.
#pragma once

#include "taal.h"

#include "aanbevolen.h"
#include "randbeeld.h"
#include "randverloop.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The parts of the boundary window that the model reads, writes, enables, shows or focuses.
enum class RandDeel {
    aEdit,
    bEdit,
    abKeuzeComboBox,
    ResetABButton,
    TekenButton,
    ResetButton,
    ZoomLabel,
    Panel1,
    BaanCheckBox,
    Aantal
};

// What the model needs of its window, besides what every picture of the plane needs (vlak.h).
class RandVenster : public VlakVenster<RandDeel> {
public:
    // Moves the window to the opening window's position on the screen.
    virtual void NaarOpeningsPositie() = 0;
    // The orbit of the start point (x, y) for c = a + bi to the orbit window, ready to step; this
    // window stays as it is.
    virtual void BaanTonen(double a, double b, double x, double y) = 0;
};

// The messages of the window.
inline const std::string BerichtKiesA = ZW_TEKST("Kern", "Kies a tussen -2 en 2!");
inline const std::string BerichtKiesB = ZW_TEKST("Kern", "Kies b tussen -2 en 2!");

// a and b must lie in [-2, 2], the ends included.
constexpr double RandGrens = 2;

// The state of the boundary window that a session keeps: c = a + bi (each in [-2, 2]), whether
// "Teken" drew the first picture, the pixels pressed to zoom since, and the check box "Klik toont
// de baan van het punt".
struct GrensveldStand {
    double a = 0;
    double b = 0;
    bool getekend = false;
    std::vector<ZoomDruk> zoomPad;
    bool klikToontBaan = false;
    bool operator==(const GrensveldStand&) const = default;
};

class Rand {
public:
    explicit Rand(RandVenster& venster) : venster_(venster) {}

    // The window is about to be shown: at the opening window's position, the initial view, no zoom
    // allowed until the next picture, the decorations drawn again and the focus in a. Left after a
    // zoom, the inputs come back as Reset gives them.
    void BijTonen();

    // Enter in the edit fields: read and check the value, move on.
    void BijEnterA();
    void BijEnterB();
    // An item of the preset list chosen; -1 for no selection.
    void BijKeuze(int index);

    // "Teken": the first picture for the a and b in the fields.
    void BijTeken();
    // "Reset": inputs enabled, the initial view with its decorations, panel and prompt hidden.
    void BijReset();
    // "Reset a en b": "0" in both fields and "Kies" in the list; a and b keep their values.
    void BijResetAB();

    // The first picture for c = a + bi, handed over from another window: back to the state Reset
    // gives if the window was zoomed, "Kies" in the list, a and b into the fields as the shortest
    // texts that read back as exactly these numbers, then "Teken".
    void TekenVoor(double a, double b);

    // A press on the picture at pixel (column, row): zoom in four times around it, the keyboard's
    // cross going to the pressed point, the centre of the new view. While "Klik
    // toont de baan van het punt" is on, a press on a pixel of a picture shows instead the orbit
    // that gave the pixel its colour: the picture's c and the pixel's start point (the grid point
    // the picture computed for it) go to the orbit window; picture and view stay.
    void BijDruk(int32_t kolom, int32_t rij);
    // The orbit that gave pixel (column, row) its colour to the orbit window, as a press does while
    // "Klik toont de baan van het punt" is on (the key B at the keyboard's cross, whatever the box).
    void BaanVanPixel(int32_t kolom, int32_t rij);
    // The check box "Klik toont de baan van het punt" turned on or off.
    void BijBaanKeuze(bool aan) { baanBijDruk_ = aan; }
    // The state as a session keeps it: with a picture its c and zoom path; without one the numbers
    // in the fields where these read as numbers in [-2, 2], otherwise the values entered last where
    // those lie in [-2, 2], otherwise 0.
    GrensveldStand Stand();
    // That state again, through the window's own rules: Reset, "Kies" in the list, a and b into
    // their fields as the shortest texts that read back as exactly these numbers; with a picture
    // "Teken" and the presses as one sequence that draws the last picture only, as the renderer
    // does (the same pixels, panel and inputs as pressing them one by one); then the check box.
    void Herstel(const GrensveldStand& stand);

    // The decorations of the current view.
    void TekenAchtergrond(Canvas& canvas) const { TekenVersiering(canvas, beeld_); }

    double A() const { return a_; }
    double B() const { return b_; }
    const RandBeeld& Beeld() const { return beeld_; }
    bool InvoerAan() const { return invoerAan_; }
    // The pixel whose orbit a press showed last, while the picture is still the one it was pressed
    // in; none otherwise.
    std::optional<ZoomDruk> LaatsteBaanPixel() const;

private:
    // Enter in a or b: the focus on to `volgende`, the text read into `waarde`, and the message
    // with the focus back when the text is no number (the value is kept) or the value lies outside
    // [-2, 2] (the value stays; `legen` empties the field). A number beyond the double range raises
    // EOverflow and leaves the value alone. The preset list shows "Kies" again.
    void VeldEnter(RandDeel veld, RandDeel volgende, double& waarde, const std::string& melding, bool legen);
    void ZetInvoer(bool aan);
    // The pictures of RandVerloop for a and b, with what a zoom does to the inputs, the cross and
    // the panel.
    RandAfloop Zoomen(bool teken, const std::vector<ZoomDruk>& drukken, RandEersteBeeld eerste);

    RandVenster& venster_;
    double a_ = 0;
    double b_ = 0;
    RandBeeld beeld_;
    // Whether a, b, the preset list, "Reset a en b" and "Teken" are enabled: a zoom disables
    // them, Reset enables them.
    bool invoerAan_ = true;
    // Whether a press shows the pixel's orbit instead of zooming.
    bool baanBijDruk_ = false;
    // The pixel whose orbit was shown last, with its picture's c and start point.
    struct BaanPixel {
        ZoomDruk pixel;
        double a, b, x, y;
    };
    std::optional<BaanPixel> laatsteBaan_;
};
