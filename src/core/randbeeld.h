// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary window's model: the view of the complex plane on a 601 x 451 surface, its zoom, the
// decorations of the paint handler and the escape-time colouring of the two pictures (the rule of
// the colouring is in uitkomst.h). No Qt here.
#pragma once

#include "canvas.h"
#include "getal.h"
#include "uitkomst.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The drawing surface: 601 x 451 pixels, the frame along columns 0 and 600 and rows 0 and 450,
// the centre pixel at (300, 225).
constexpr int RandBreedte = 601;
constexpr int RandHoogte = 451;
constexpr int RandMidKolom = 300;
constexpr int RandMidRij = 225;

// A pixel pressed to zoom in: (column, row) on the surface.
struct ZoomDruk {
    int32_t kolom = 0;
    int32_t rij = 0;
    bool operator==(const ZoomDruk&) const = default;
};

// The view: which rectangle of the plane the picture shows. Reset gives [-2, 2] x [-1.5, 1.5].
// It also remembers what the surface shows, so that a saved or printed picture can say it.
struct RandBeeld {
    static constexpr double beginHalfBreedte = 2;
    static constexpr double beginHalfHoogte = 1.5;
    static constexpr int32_t zoomFactor = 4;

    double halfBreedte = 0;
    double halfHoogte = 0;
    double centrumX = 0;
    double centrumY = 0;
    double stapX = 0; // halfBreedte / 300, the world width of one column
    double stapY = 0; // halfHoogte / 225, the world height of one row
    int32_t aantalZoom = 0;
    double vergroting = 1;
    bool zoomToegestaan = false;
    // The pixels pressed since the reset, in order: each successful zoom adds its pixel.
    std::vector<ZoomDruk> zoomPad;
    // The picture on the surface: none after a reset; otherwise the c it was drawn for, and
    // whether it was drawn to the end (an overflow ends a picture early).
    bool beeldGetekend = false;
    double beeldA = 0;
    double beeldB = 0;
    bool beeldVolledig = false;

    RandBeeld() { BeeldHerstellen(); }

    // A picture for c = a + bi is begun on the surface (the first one or a zoomed one).
    void BeeldBegonnen(double a, double b);
    // The picture begun last is complete.
    void BeeldVoltooid() { beeldVolledig = beeldGetekend; }

    // World to pixel, around the centre pixel whatever the centre of the view (the first picture
    // and the unit circle use these). Low 32 bits of the rounded value.
    int32_t XNaarKolom(double x) const;
    int32_t YNaarRij(double y) const;
    // Pixel to world, in the current view.
    double KolomNaarX(int32_t kolom) const;
    double RijNaarY(int32_t rij) const;

    // Back to the initial view, no zooms, zooming not allowed, no picture.
    void BeeldHerstellen();
    // Zooms in by zoomFactor around the pixel and adds it to the zoom path. Refused (false, the view unchanged) when the new view
    // would put two neighbouring columns or rows of the picture on the same world point, or when
    // its magnification no longer fits in a double: the precision of the numbers is used up.
    bool InZoomen(int32_t kolom, int32_t rij);
};

// The texts of the window's zoom panel for a view, with the current decimal separator.
struct RandPaneel {
    std::string aantal;     // zooms since the reset
    std::string vergroting; // magnification
    std::string coord;      // "(centrumX, centrumY)"
    std::string breedte;    // width of the view
    std::string hoogte;     // height of the view
};
RandPaneel PaneelTeksten(const RandBeeld& beeld);

// The paint handler's decorations on a surface whose font and brush the caller has set: the black
// frame, the blue axes, the green tick marks, the six axis labels and the unit circle.
void PaintBoxPaint(Canvas& canvas, const RandBeeld& beeld);
// The yellow unit circle through XNaarKolom and YNaarRij.
void TekenEenheidscirkel(Canvas& canvas, const RandBeeld& beeld);
// The black frame alone.
void TekenKader(Canvas& canvas);

// The colour of the start point (x0, y0) for c = a + bi: red when the orbit runs off, blue when it
// comes to rest on a point, yellow otherwise, by the loop and the thresholds of uitkomst.h with step
// limit L and escape bound G. Raises EOverflow when a value leaves the double range. One orbit at a
// time, straight as written.
TColor PuntKleur(double x0, double y0, int32_t L, double G, double a, double b);
// Sets the pixel (XNaarKolom(x), YNaarRij(y)) to kleur.
void KleurPunt(Canvas& canvas, const RandBeeld& beeld, TColor kleur, double x, double y);

// Called on the drawing thread after each finished row of a picture: rows done, rows in all.
using RandVoortgang = std::function<void(int klaar, int totaal)>;

// The first picture for c = a + bi, using the symmetry of f: every pixel inside the frame. The
// pixels reach the surface in the order of the loops (top and bottom rows towards the middle);
// the orbits are computed on all cores ahead of the painting. An overflow ends the picture at the
// first point where it happens in that order: EOverflow, with the pixels before it painted.
void EersteBeeldTekenen(Canvas& canvas, const RandBeeld& beeld, double a, double b,
                        const RandVoortgang& voortgang = {});
// The zoomed picture of the current view, row by row from the top, every pixel computed.
void ZoomBeeldTekenen(Canvas& canvas, const RandBeeld& beeld, double a, double b, const RandVoortgang& voortgang = {});
