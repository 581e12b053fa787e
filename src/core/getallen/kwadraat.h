// SPDX-License-Identifier: GPL-3.0-or-later
// The quadratic step of f(z) = z^2 + c and the squared distance, in extended precision.
#pragma once

#include "getal.h"

struct WereldPunt {
    double x = 0;
    double y = 0;
};

// (x, y) -> (x*x - y*y + a, 2*x*y + b): both from the old x and y, each evaluated left to right in
// extended precision and stored as a double (EOverflow beyond the double range).
inline WereldPunt KwadraatStap(double x, double y, double a, double b)
{
    const Extended ex = x;
    const Extended ey = y;
    const Extended nx = ex * ex - ey * ey + a;
    const Extended ny = 2.0L * ex * ey + b;
    return {NaarDouble(nx), NaarDouble(ny)};
}

// (x1 - x2)^2 + (y1 - y2)^2 in extended precision, stored as a double.
inline double KwadraatAfstand(double x1, double y1, double x2, double y2)
{
    const Extended dx = Extended(x1) - x2;
    const Extended dy = Extended(y1) - y2;
    return NaarDouble(dx * dx + dy * dy);
}
