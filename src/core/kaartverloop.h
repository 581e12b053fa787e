// SPDX-License-Identifier: GPL-3.0-or-later
// The map's picture as one sequence, for the map's window model and the renderer alike: each press
// chooses the c of its pixel and zooms in four times around it (KaartToestand::Kies, InZoomen);
// then the view is drawn as the window draws it, the initial view over the decorations of the
// boundary window's initial view, a zoomed view on a cleared surface with its frame, and computed
// (KaartToestand::Berekenen). The window runs it without presses whenever its view changes (its
// presses come one at a time, from the map and the zoom buttons); the renderer runs it with all of
// its presses.
#pragma once

#include "kaart.h"
#include "randverloop.h"

#include <vector>

// The presses in order, then the picture of the view. A press outside the picture chooses nothing.
// Ignored (Genegeerd, nothing drawn) when a press comes with nothing chosen; a refused zoom ends
// the presses there (Geweigerd, nothing drawn), the view zoomed by the presses before it. An
// arithmetic error in the picture goes on to the caller.
RandAfloop KaartVerloop(KaartTekenvlak& vlak, KaartToestand& toestand, const std::vector<ZoomDruk>& drukken = {});
