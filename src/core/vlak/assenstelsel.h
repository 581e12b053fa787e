// SPDX-License-Identifier: GPL-3.0-or-later
// The decorations that the orbit plot and the boundary view share: a black frame, blue axes through
// the centre with green tick marks every 75 pixels, and the yellow unit circle. The two surfaces
// differ only in their sizes and in how a world point maps to a pixel.
#pragma once

#include "canvas.h"

#include <cstdint>
#include <functional>

// The black frame along columns 0 and `breedte` and rows 0 and `hoogte`, drawn from the top-left
// corner down, right, up and back.
void TekenKader(Canvas& canvas, int breedte, int hoogte);

// The frame, then the blue axes through the centre pixel (breedte / 2, hoogte / 2) across the whole
// frame, then the green tick marks: seven pixels across each axis at every multiple of 75 below
// the far edge.
void TekenAssen(Canvas& canvas, int breedte, int hoogte);

// The yellow unit circle: two polylines of 300 segments from (-1, 0) to (1, 0), first over the top,
// then below, through the points x = i / 150, y = +-sqrt(1 - x * x), each rounded to a double and
// mapped by `kolom` and `rij`. Leaves the pen yellow.
void TekenEenheidscirkel(Canvas& canvas, const std::function<int64_t(double)>& kolom,
                         const std::function<int64_t(double)>& rij);
