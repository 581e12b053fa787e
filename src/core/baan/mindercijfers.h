// SPDX-License-Identifier: GPL-3.0-or-later
// The computer can be wrong: the orbit that the program steps exactly (kwadraat.h: each step
// computed with 64 significant bits and stored as a double) beside the same orbit computed with
// fewer digits, as most programs compute it: every operation rounded to a double (53 bits), or to
// single precision (24 bits). On a chaotic orbit the tiny differences of each step grow until the
// orbits part for everyone to see. No Qt here.
#pragma once

#include "kwadraat.h"

#include <cstdint>
#include <vector>

// How an orbit with fewer digits is computed.
enum class Cijfers {
    Double, // every operation rounded to a double
    Single, // c, the start point and every operation rounded to single precision
};

// One step (x, y) -> (x*x - y*y + a, 2*x*y + b), each operation rounded as `cijfers` says; the
// result as doubles (in single precision: the single values, exactly). Beyond the range of the
// precision a coordinate becomes infinite: no error, as such programs go on.
WereldPunt StapMetMinderCijfers(Cijfers cijfers, WereldPunt z, double a, double b);

// The orbit of (x0, y0) for c = a + bi with fewer digits: the start point (rounded as `cijfers`
// says) and `stappen` steps.
std::vector<WereldPunt> BaanMetMinderCijfers(Cijfers cijfers, double x0, double y0, double a, double b,
                                             int32_t stappen);

// Where two orbits of equal length part for the eye: the first index at which their points lie
// farther apart than `afstand` (or one of them is no longer a finite number); -1 when they stay
// together. With `afstand` one pixel of the plot, the step from which a pupil sees them apart.
int32_t WijktAf(const std::vector<WereldPunt>& exact, const std::vector<WereldPunt>& anders, double afstand);
