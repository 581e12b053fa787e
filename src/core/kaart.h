// SPDX-License-Identifier: GPL-3.0-or-later
// The map of c: every pixel of a 600 x 450 view of the parameter plane is a value of c, coloured by
// what the orbit of 0 under z^2 + c does (red: it runs off, blue: it comes to rest on a point,
// yellow: neither), with the step limit and escape bound of the boundary window's first picture.
// The view, its zoom in and out around a chosen c, the chosen c itself, the marks of the
// recommended values and the composed surface. No Qt here.
#pragma once

#include "canvas.h"
#include "rand.h"
#include "randbeeld.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

// The initial view: centre (-0.5, 0), 3.2 wide and 2.4 high, so that the whole set fits with a
// margin and one pixel is as wide as it is high (1/187.5 of a unit).
constexpr double KaartBeginMidX = -0.5;
constexpr double KaartBeginMidY = 0;
constexpr double KaartBeginHalfBreedte = 1.6;
constexpr double KaartBeginHalfHoogte = 1.2;

// The recommended values of c: the boundary window's preset list without its item 0, "Kies".
inline std::span<const RandKeuze> AanbevolenWaarden()
{
    return std::span<const RandKeuze>(RandKeuzes).subspan(1);
}

// The view of the map: a view of the boundary window's kind (RandBeeld: centre, half sizes, steps,
// zooms, magnification), started at the map's own initial view.
RandBeeld KaartBeginBeeld();

// The pixel (column, row) that shows the value c = a + bi in a view: the nearest pixel of the
// picture's grid, whose c is (centrumX + (column - 300) * stapX, centrumY - (row - 225) * stapY).
// False when that pixel lies outside the picture (on the frame or beyond it).
bool KaartPixel(const RandBeeld& beeld, double a, double b, int32_t& kolom, int32_t& rij);

// The picture of the view: every pixel inside the frame, row by row from the top, with c taken
// as the boundary window's zoomed picture takes its start points, and the orbit of 0 coloured by
// PuntKleur(0, 0, EersteStapGrens, EersteOntsnapGrens, a, b). Computed on all cores; the rows
// reach the surface in order. An overflow (not possible for values of c near the set) ends the
// picture at the first point where it happens, with EOverflow.
void KaartTekenen(Canvas& canvas, const RandBeeld& beeld, const RandVoortgang& voortgang = {});

// A mark of a recommended value: a white square of 3 x 3 pixels in a black border, 5 x 5 in all,
// which stands out on red, blue and yellow alike. Clipped to the inside of the frame.
void TekenMarkering(Canvas& canvas, int32_t kolom, int32_t rij);
// The chosen c: a black plus with arms of 5 pixels, edged in white. Clipped to the inside of
// the frame.
void TekenKruis(Canvas& canvas, int32_t kolom, int32_t rij);

// The text of a chosen c: "c = " a " + " b "i", or "c = " a " - " |b| "i" for a negative b, in the
// general number text.
std::string KeuzeTekst(double a, double b);

// The map as its window uses it: the view, the chosen c, the last picture and what is drawn
// over it.
class Kaart {
public:
    Kaart();

    const RandBeeld& Beeld() const { return beeld_; }

    // Chooses the c of pixel (column, row): its world point KolomNaarX, RijNaarY in the current
    // view. False (nothing changes) for a pixel outside the picture.
    bool Kies(int32_t kolom, int32_t rij);
    bool Gekozen() const { return gekozen_; }
    double A() const { return a_; }
    double B() const { return b_; }
    // The pixel of the cross in the current view; false when the chosen c is not in view.
    bool KeuzePixel(int32_t& kolom, int32_t& rij) const;

    // Zooms in four times around the chosen c: the chosen pixel's world point becomes the centre,
    // as the boundary window's zoom does. False (nothing changes) when nothing is chosen or when
    // the boundary window would refuse the zoom: the precision of the numbers is used up.
    bool InZoomen();
    // Zooms out four times around the chosen c; the first zoom out from the map's first zoom
    // gives the initial view. False (nothing changes) in the initial view or with nothing chosen.
    bool Uitzoomen();
    bool KanUitzoomen() const { return beeld_.aantalZoom > 0; }
    // Back to the initial view; the chosen c stays.
    void BeeldHerstellen();

    // Computes the picture of the current view and keeps it (see KaartTekenen; the rows are also
    // drawn onto `canvas` as they come in).
    void Berekenen(Canvas& canvas, const RandVoortgang& voortgang = {});
    bool Berekend() const { return static_cast<bool>(plaatje_); }
    // The surface as the window shows it: the kept picture (with its frame), the marks of the
    // recommended values that lie in view when `markeringen` is true, and the cross.
    void Samenstellen(Canvas& canvas, bool markeringen) const;

private:
    RandBeeld beeld_;
    bool gekozen_ = false;
    double a_ = 0;
    double b_ = 0;
    std::unique_ptr<Canvas> plaatje_; // the last computed picture
};
