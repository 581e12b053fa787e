// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing two paint surfaces in the core tests.
#pragma once

#include "canvas.h"

#include <string>

// The first differing pixel, or "" when the surfaces are equal.
inline std::string Verschil(const Canvas& p, const Canvas& q)
{
    for (int y = 0; y < p.Hoogte(); ++y)
        for (int x = 0; x < p.Breedte(); ++x)
            if (p.Pixel(x, y) != q.Pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}
