// SPDX-License-Identifier: GPL-3.0-or-later
// The small picture beside the map of c: what the boundary window's first picture would show for a
// value of c, at a third of the size in each direction. Its pixel (p, q) is the boundary picture's
// pixel (3p, 3q): the same view of the plane, every third pixel, with the same rules, colours and
// arithmetic, and the frame along its edges. No Qt here.
#pragma once

#include "canvas.h"

#include <functional>

constexpr int VoorbeeldStap = 3;
constexpr int VoorbeeldBreedte = 201; // (601 - 1) / 3 + 1
constexpr int VoorbeeldHoogte = 151;  // (451 - 1) / 3 + 1

// Raised by VoorbeeldTekenen when `afbreken` says so: the picture is no longer wanted.
struct VoorbeeldAfgebroken {};

// Draws the picture for c = a + bi on a canvas of VoorbeeldBreedte x VoorbeeldHoogte: the black
// frame, then every pixel inside it in the colour of PuntUitkomst for the boundary picture's start
// point there (first picture: EersteStapGrens, EersteOntsnapGrens), computed on at most `draden`
// threads (all cores for 0). `afbreken` is asked after every row; when it returns true the drawing
// stops with VoorbeeldAfgebroken. An overflow (only for a or b far outside [-2, 2]) raises EOverflow.
void VoorbeeldTekenen(Canvas& canvas, double a, double b, const std::function<bool()>& afbreken = {}, int draden = 0);
