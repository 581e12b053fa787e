// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

std::set<std::pair<int, int>> Getekend(const Canvas& c, TColor kleur)
{
    std::set<std::pair<int, int>> punten;
    for (int y = 0; y < c.Hoogte(); ++y)
        for (int x = 0; x < c.Breedte(); ++x)
            if (c.Pixel(x, y) == kleur)
                punten.insert({x, y});
    return punten;
}

} // namespace

TEST(Canvas, LineLeavesOutItsEndPixelAndMovesThePen)
{
    struct Geval {
        int x0, y0, x1, y1;
        std::set<std::pair<int, int>> pixels;
    };
    const Geval gevallen[] = {
        {2, 2, 2, 2, {}},
        {0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}}},
        {3, 0, 0, 0, {{3, 0}, {2, 0}, {1, 0}}},
        {0, 0, 0, 3, {{0, 0}, {0, 1}, {0, 2}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        // halves round upwards along the minor axis
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
    };
    for (const auto& g : gevallen) {
        Canvas c(8, 8);
        c.SetPenColor(clRed);
        c.MoveTo(g.x0, g.y0);
        c.LineTo(g.x1, g.y1);
        EXPECT_EQ(Getekend(c, clRed), g.pixels) << g.x0 << "," << g.y0 << " -> " << g.x1 << "," << g.y1;
        EXPECT_EQ(c.PenX(), g.x1);
        EXPECT_EQ(c.PenY(), g.y1);
    }
}

TEST(Canvas, FarAwayLinesAreClippedLikeTheWholeLine)
{
    // A line from inside to a point far outside draws the same pixels inside the surface as the
    // same line drawn on a surface big enough to hold it.
    Canvas klein(20, 20);
    Canvas groot(2000, 2000);
    for (Canvas* c : {&klein, &groot}) {
        c->SetPenColor(clBlue);
        c->MoveTo(5, 7);
        c->LineTo(1995, 1003);
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(klein.Pixel(x, y), groot.Pixel(x, y)) << x << "," << y;

    // Coordinates near the ends of the 64-bit range never crash and never wrap around.
    Canvas c(601, 601, clWhite);
    c.SetPenColor(clBlack);
    c.MoveTo(300, 300);
    c.LineTo(INT64_MAX, INT64_MIN);
    c.LineTo(INT64_MIN, INT64_MAX);
    c.LineTo(INT64_MIN + 1, INT64_MIN);
    EXPECT_EQ(c.PenX(), INT64_MIN + 1);
    EXPECT_EQ(c.Pixel(300, 300), clBlack);
    EXPECT_EQ(c.Pixel(301, 299), clBlack);
    EXPECT_EQ(c.Pixel(299, 301), clWhite);
    c.SetPixel(-1, 5, clRed);
    c.SetPixel(601, 5, clRed);
    c.SetPixel(INT64_MAX, INT64_MIN, clRed);
    EXPECT_EQ(Getekend(c, clRed).size(), 0u);
}
