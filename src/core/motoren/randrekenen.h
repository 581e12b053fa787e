// SPDX-License-Identifier: GPL-3.0-or-later
// The engine behind the boundary pictures: the escape-time classification of many start points at
// once, exact to the last bit of the one-orbit-at-a-time loop, and a grid of start points computed
// on all cores and handed over row by row in order.
#pragma once

#include "uitkomst.h"

#include <cstdint>
#include <functional>
#include <vector>

// Classifies the start points (xs[k], ys[k]), k < n, for c = a + bi with step limit L and escape
// bound G (see uitkomst.h), exactly as the one-at-a-time loop would, writing uit[k]. Several
// orbits run interleaved in one loop so that the floating-point unit is kept busy, and an orbit
// that repeats a point bit for bit skips the steps that would only go round the cycle again.
void KleurReeks(const double* xs, const double* ys, int n, int32_t L, double G, double a, double b, RandUitkomst* uit);

// A grid of start points: point (rij, kolom) starts at (xs[kolom], ys[rij]).
struct RandRooster {
    std::vector<double> xs;
    std::vector<double> ys;
    int32_t L = 0;
    double G = 0;
    double a = 0;
    double b = 0;
};

// Classifies every point of the grid, the rows spread over all cores (at most `draden` threads
// when it is positive). Calls verwerk(rij, outcomes of that row) on the calling thread for rows
// 0, 1, 2, ... in that order, each as soon as it is computed. When verwerk raises an error the
// computation stops and the error goes on to the caller. Since f(-z) = f(z) exactly, a point
// whose negation is an earlier point of the grid gets that point's outcome without a second orbit.
void RoosterBerekenen(const RandRooster& rooster,
                      const std::function<void(int rij, const RandUitkomst* uitkomsten)>& verwerk, int draden = 0);
