// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing two paint surfaces in the core tests, and what a fake window logs of a zoom panel.
#pragma once

#include "canvas.h"
#include "vlak.h"

#include <string>
#include <vector>

// The first differing pixel, or "" when the surfaces are equal.
inline std::string Verschil(const Canvas& p, const Canvas& q)
{
    for (int y = 0; y < p.Hoogte(); ++y)
        for (int x = 0; x < p.Breedte(); ++x)
            if (p.Pixel(x, y) != q.Pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

// The five texts of a zoom panel as a fake window logs them, one "Label=text" each.
inline std::vector<std::string> PaneelRegels(const ZoomPaneel& p)
{
    return {"AantalLabel=" + p.aantal, "VergrotingLabel=" + p.vergroting, "CoordLabel=" + p.coord,
            "BreedteLabel=" + p.breedte, "HoogteLabel=" + p.hoogte};
}
