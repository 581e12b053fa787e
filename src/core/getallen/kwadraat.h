// SPDX-License-Identifier: GPL-3.0-or-later
// The quadratic step of f(z) = z^2 + c and the squared distance, in extended precision.
#pragma once

#include "getal.h"
#ifdef ZW_ZACHT
#include "zachtstap.h"
#endif

#include <cmath>

struct WereldPunt {
    double x = 0;
    double y = 0;
};

// (x, y) -> (x*x - y*y + a, 2*x*y + b): both from the old x and y, each evaluated left to right in
// extended precision and stored as a double. Beyond the double range a coordinate becomes an
// infinity; false then.
inline bool KwadraatStapOngetoetst(double x, double y, double a, double b, double& nx, double& ny)
{
#ifdef ZW_ZACHT
    // The software format's own step for finite numbers, on exact products; the same operations
    // one by one otherwise.
    if (std::isfinite(x) && std::isfinite(y) && std::isfinite(a) && std::isfinite(b)) [[likely]]
        return ZachtKwadraatStap(x, y, a, b, nx, ny);
#endif
    const Extended ex = x;
    const Extended ey = y;
    nx = static_cast<double>(ex * ex - ey * ey + a);
    ny = static_cast<double>(2 * ex * ey + b);
    return !std::isinf(nx) && !std::isinf(ny);
}

// The same step; EOverflow beyond the double range.
inline WereldPunt KwadraatStap(double x, double y, double a, double b)
{
    WereldPunt nieuw;
    if (!KwadraatStapOngetoetst(x, y, a, b, nieuw.x, nieuw.y)) [[unlikely]]
        GooiOverflow();
    return nieuw;
}

// (x1 - x2)^2 + (y1 - y2)^2 in extended precision, stored as a double.
inline double KwadraatAfstand(double x1, double y1, double x2, double y2)
{
    const Extended dx = Extended(x1) - x2;
    const Extended dy = Extended(y1) - y2;
    return NaarDouble(dx * dx + dy * dy);
}
