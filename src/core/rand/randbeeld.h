// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary window's model: the view of the complex plane on a 601 x 451 surface, its zoom, the
// decorations of the paint handler and the escape-time colouring of the two pictures (the rule of
// the colouring is in uitkomst.h). No Qt here.
#pragma once

#include "canvas.h"
#include "getal.h"
#include "uitkomst.h"
#include "vlak.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A pixel pressed to zoom in: (column, row) on the surface.
struct ZoomDruk {
    int32_t kolom = 0;
    int32_t rij = 0;
    bool operator==(const ZoomDruk&) const = default;
};

// The view: which rectangle of the plane the picture shows. Reset gives [-2, 2] x [-1.5, 1.5].
// It also remembers what the surface shows, so that a saved or printed picture can say it.
struct RandBeeld : Vlakzicht {
    static constexpr double beginHalfBreedte = 2;
    static constexpr double beginHalfHoogte = 1.5;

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
    // Back to the initial view, no zooms, zooming not allowed, no picture.
    void BeeldHerstellen();
    // Zooms in by zoomFactor around the pixel's point (Vlakzicht::InZoomenRond, refused the same
    // way) and adds the pixel to the zoom path.
    bool InZoomen(int32_t kolom, int32_t rij);
};

// The boundary window's decorations of a view (what its paint handler draws), on a surface whose
// font and brush the caller has set: the black frame, the blue axes, the green tick marks, the six
// axis labels and the unit circle.
void TekenVersiering(Canvas& canvas, const RandBeeld& beeld);
// The yellow unit circle through XNaarKolom and YNaarRij.
void TekenEenheidscirkel(Canvas& canvas, const RandBeeld& beeld);
// The black frame alone.
void TekenKader(Canvas& canvas);

// The outcome of the start point (x0, y0) for c = a + bi: Rood when the orbit runs off, Blauw
// when it comes to rest on a point, Geel otherwise, by the loop and the thresholds of uitkomst.h
// with step limit L and escape bound G; a picture paints it in the colour KleurVan gives. Raises
// EOverflow when a value leaves the double range (it never gives Overloop). One orbit at a time,
// straight as written.
RandUitkomst PuntUitkomst(double x0, double y0, int32_t L, double G, double a, double b);
// Sets the pixel (XNaarKolom(x), YNaarRij(y)) to kleur.
void KleurPunt(Canvas& canvas, const RandBeeld& beeld, TColor kleur, double x, double y);

// The first picture for c = a + bi, using the symmetry of f: every pixel inside the frame. The
// pixels reach the surface in the order of the loops (top and bottom rows towards the middle);
// the orbits are computed on all cores ahead of the painting. An overflow ends the picture at the
// first point where it happens in that order: EOverflow, with the pixels before it painted.
void EersteBeeldTekenen(Canvas& canvas, const RandBeeld& beeld, double a, double b, const Voortgang& voortgang = {});
// Row r of a picture computed on the view's grid (pixel row r + 1, columns 1 to `kolommen`) in its
// outcomes' colours, then the progress told. An overflow among them raises EOverflow, with the
// pixels before it painted.
void RoosterRijTekenen(Canvas& canvas, int r, const RandUitkomst* uitkomsten, int kolommen, const Voortgang& voortgang,
                       int rijen);
// What paints the rows of a picture computed on the whole of a view's grid (Vlakzicht::Rooster:
// every pixel inside the frame) as the engine hands them over: RoosterRijTekenen for each.
std::function<void(int r, const RandUitkomst* uitkomsten)> RoosterRijTekenaar(Canvas& canvas,
                                                                              const Voortgang& voortgang);
// The zoomed picture of the current view, row by row from the top, every pixel computed.
void ZoomBeeldTekenen(Canvas& canvas, const RandBeeld& beeld, double a, double b, const Voortgang& voortgang = {});
