// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary window's pictures as one sequence, for the window's model and the renderer alike.
// "Teken" draws the first picture for c over what the surface shows (the decorations of the initial
// view) and allows zooming; each press after it zooms in four times around its pixel, a zoom beyond
// the precision of the numbers being refused; then the zoomed view is drawn on a cleared surface
// with its frame. The window runs it for "Teken" and for each press on its own, and so shows every
// picture; the renderer runs "Teken" and all its presses at once and draws the last picture only,
// the one its file shows.
#pragma once

#include "randbeeld.h"

#include <functional>
#include <vector>

// How the presses ended.
enum class RandAfloop {
    Getekend,  // the picture of the last view is drawn (also when there was no press)
    Genegeerd, // zooming is not allowed (no first picture yet, or it ended in an error): nothing happened
    Geweigerd, // a press zooms beyond the precision of the numbers (BerichtZoomGeweigerd)
};

// Whether "Teken" draws its picture when presses follow it (their zoomed picture covers it).
enum class RandEersteBeeld {
    Altijd,        // always, as the window does: the user sees it before the first press
    AlleenAlsNodig // only where it could end in an arithmetic error (RandEersteBeeldKanFoutGeven)
};

// Whether the first picture for c = a + bi can end in an arithmetic error. It cannot for |a| <= 2
// and |b| <= 2. The loop goes on only while x <= 1e5 and y <= 1e5, and every start point lies in
// [-2, 2] x [-1.5, 1.5]. A point of an orbit farther than 2e5 from 0 whose next point also passes
// that test lies below the real axis within 1e5 of the imaginary one, so its next point has
// x < -1e10, and from there the loop ends with the step after it. The first point beyond 2e5
// (some 4e10 away at most, the square of the one before plus c) is therefore followed by at most
// two more: the last point of the loop lies within 3e42 of 0, the step after it within 1e85 and the
// squared distance between them below 1e170, all far inside the double range. Outside that
// square (and for a NaN) an overflow is possible.
bool RandEersteBeeldKanFoutGeven(double a, double b);

// "Teken" for c = a + bi when `teken` is true: the first picture over what the surface shows (see
// `eerste`), then zooming allowed. Then the presses, in order: each zooms in around its pixel
// (RandBeeld::InZoomen). After the last one `ingezoomd` is called (when given), the surface is
// cleared and its frame drawn, `gewist` is called (when given), and the picture of the view is drawn
// on it. Ignored when zooming is not allowed; a refused press ends the presses there, with the view zoomed by the presses before it
// and nothing drawn. An arithmetic error in a picture goes on to the caller, with the pixels
// before it drawn and the picture begun but not complete (RandBeeld::beeldVolledig).
RandAfloop RandVerloop(VlakTekenvlak& vlak, RandBeeld& beeld, double a, double b, bool teken,
                       const std::vector<ZoomDruk>& drukken, RandEersteBeeld eerste = RandEersteBeeld::Altijd,
                       const std::function<void()>& ingezoomd = {}, const std::function<void()>& gewist = {});
