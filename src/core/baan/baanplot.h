// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit plot: a 601 x 601 pixel square that shows the world square [-S, S] x [-S, S], S being
// the plot's scale `schaal`. Conversions between world points and plot pixels, the plus marker,
// the unit circle and the plot's background. No Qt here: everything draws on a Canvas.
#pragma once

#include "canvas.h"
#include "getal.h"

#include <cstdint>

// Width and height of the plot in pixels (columns and rows 0 to 600).
constexpr int PlotGrootte = 601;

// World to pixel: round(x * 300 / S + 300) and round((S - y) / S * 300), each evaluated left to
// right in extended precision and rounded once, ties to even. The result is 64-bit, so that a
// point far outside the plot is clipped by the canvas instead of wrapping around; a value of 2^63
// or more raises EInvalidOp.
int64_t XNaarPixel(double x, int32_t schaal);
int64_t YNaarPixel(double y, int32_t schaal);

// Pixel to world: ((column - 300) * S) / 300 and S - (row * S) / 300, the integer products exact,
// the rest in extended precision, stored as a double.
double PixelNaarX(int32_t kolom, int32_t schaal);
double PixelNaarY(int32_t rij, int32_t schaal);

// A black-pen line (in the canvas's pen colour) from the pixel of world (x0, y0) up to, not
// including, the pixel of world (x1, y1): MoveTo and LineTo of the two pixels. A point whose pixel
// lies 2^62 or more pixels away (a very large a or b) is not an error: the segment is first cut
// where it leaves a square of 2^61 pixels around the plot, which leaves every pixel of the plot as
// the whole segment would draw it.
void TekenPlotLijn(Canvas& canvas, int32_t schaal, double x0, double y0, double x1, double y1);

// The five-pixel plus at the pixel of world (x, y): centre, left, right, up, down, in that order.
// The pen position is left alone. A plus two or more pixels outside the plot shows nothing and is
// skipped, however far away its point lies.
void TekenPlus(Canvas& canvas, int32_t schaal, TColor kleur, double x, double y);

// A ring of `straal` pixels around the pixel of world (x, y), one pixel thick (the midpoint circle),
// in `kleur`; what falls outside the canvas is left out, and a point that is not finite, or whose
// ring lies wholly outside the plot, draws nothing.
void TekenRing(Canvas& canvas, int32_t schaal, TColor kleur, double x, double y, int straal);

// The yellow unit circle: two polylines of 300 segments from (-1, 0) to (1, 0), over the top and
// over the bottom. Leaves the pen yellow.
void TekenCirkel(Canvas& canvas, int32_t schaal);

// The plot's background: black frame, blue axes, green tick marks, the eight axis labels (in the
// canvas's font on its brush colour) and the unit circle. Draws nothing of an orbit.
void TekenPlotAchtergrond(Canvas& canvas, int32_t schaal);
