// SPDX-License-Identifier: GPL-3.0-or-later
// The engine behind the map of c: the orbit of 0 under z^2 + c for many values of c at once, each
// lane of the interleaved loop with its own c, exact to the last bit of the one-orbit-at-a-time
// loop, and a grid of values of c computed on all cores and handed over row by row in order.
#pragma once

#include "uitkomst.h"

#include <cstdint>
#include <functional>
#include <vector>

// Classifies the orbit of z0 = 0 for c = as[k] + bs[k]i, k < n, with step limit L and escape bound
// G (see uitkomst.h), exactly as the one-at-a-time loop (PuntUitkomst(0, 0, L, G, as[k], bs[k]))
// would, writing uit[k]. Orbits run interleaved, and an orbit that repeats a point bit for bit
// skips the steps that would only go round the cycle again.
void KaartReeks(const double* as, const double* bs, int n, int32_t L, double G, RandUitkomst* uit);

// A grid of values of c: point (rij, kolom) has c = as[kolom] + bs[rij]i.
struct KaartRooster {
    std::vector<double> as;
    std::vector<double> bs;
    int32_t L = 0;
    double G = 0;
};

// Classifies every point of the grid, the rows spread over all cores (at most `draden` threads
// when it is positive). Calls verwerk(rij, outcomes of that row) on the calling thread for rows
// 0, 1, 2, ... in that order, each as soon as it is computed. An error raised by verwerk, or by a
// worker, stops the computation and goes on to the caller.
void KaartRoosterBerekenen(const KaartRooster& rooster,
                           const std::function<void(int rij, const RandUitkomst* uitkomsten)>& verwerk, int draden = 0);
