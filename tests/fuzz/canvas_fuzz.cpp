// SPDX-License-Identifier: GPL-3.0-or-later
// The paint surface with wild coordinates: lines, pixels and fills never write outside the image,
// and a line's pixels inside the surface are exactly those of the whole line, however far away its
// ends lie: every pixel of the surface is tested against the line rule itself, and a short line is
// also walked step by step, as the midpoint line is drawn with an error term.
#include "canvas.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace {

using I = __int128;
using U = unsigned __int128;
using Pixels = std::set<std::pair<int, int>>;

// The pixels of the line from (x0, y0) to (x1, y1), end pixel left out, that fall on a surface of
// b x h: for each column (or row) of the surface along the major axis, the step t that reaches it
// and the minor coordinate floor((2 t |dmin| + n) / (2 n)) away from the start.
Pixels OpHetVlak(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int b, int h)
{
    Pixels uit;
    const I dx = I(x1) - x0, dy = I(y1) - y0;
    const I adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const I n = xMajor ? adx : ady;
    if (n == 0)
        return uit;
    const I dMaj = xMajor ? dx : dy, dMin = xMajor ? dy : dx;
    const I aMin = xMajor ? ady : adx;
    const I maj0 = xMajor ? x0 : y0, min0 = xMajor ? y0 : x0;
    const int majN = xMajor ? b : h, minN = xMajor ? h : b;
    for (int maj = 0; maj < majN; ++maj) {
        const I t = dMaj > 0 ? I(maj) - maj0 : maj0 - I(maj);
        if (t < 0 || t >= n)
            continue;
        // 2 t aMin + n can exceed 128 bits; split the rounded quotient
        const U p = U(t) * U(aMin);
        const U q = p / U(n), r = p % U(n);
        const I stap = I(q) + (2 * r >= U(n) ? 1 : 0);
        const I mnr = min0 + (dMin < 0 ? -stap : stap);
        if (mnr < 0 || mnr >= minN)
            continue;
        uit.insert(xMajor ? std::pair<int, int>{maj, int(mnr)} : std::pair<int, int>{int(mnr), maj});
    }
    return uit;
}

// The same line walked pixel by pixel with an error term, for lines short enough to walk.
Pixels Gelopen(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int b, int h)
{
    Pixels uit;
    const int64_t dx = x1 - x0, dy = y1 - y0;
    const int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    const bool xMajor = adx >= ady;
    const int64_t n = xMajor ? adx : ady, aMin = xMajor ? ady : adx;
    const int64_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    int64_t x = x0, y = y0;
    int64_t fout = n; // 2 t aMin + n, less the multiples of 2 n already stepped
    for (int64_t t = 0; t < n; ++t) {
        if (x >= 0 && y >= 0 && x < b && y < h)
            uit.insert({int(x), int(y)});
        fout += 2 * aMin;
        if (xMajor)
            x += sx;
        else
            y += sy;
        // the minor coordinate of step t + 1 is floor(fout / (2 n)) from the start
        while (fout >= 2 * n) {
            fout -= 2 * n;
            if (xMajor)
                y += sy;
            else
                x += sx;
        }
    }
    return uit;
}

[[noreturn]] void Fout(const char* wat, int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
    std::fprintf(stderr, "%s: line (%lld, %lld) -> (%lld, %lld)\n", wat, (long long)x0, (long long)y0, (long long)x1,
                 (long long)y1);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Canvas c(37, 23, clWhite);
    c.SetPenColor(clBlack);
    size_t i = 0;
    auto lees = [&](int64_t& v) {
        if (i + 9 > size)
            return false;
        std::memcpy(&v, data + i + 1, 8);
        // small, medium or wild coordinates, chosen by the leading byte
        switch (data[i] % 3) {
        case 0: v = v % 64; break;
        case 1: v = v % 100000; break;
        default: break;
        }
        i += 9;
        return true;
    };
    int64_t x, y;
    std::vector<uint32_t> voor;
    while (lees(x) && lees(y)) {
        if ((x ^ y) & 1) {
            const int64_t x0 = c.PenX(), y0 = c.PenY();
            voor.assign(c.Data(), c.Data() + c.Breedte() * c.Hoogte());
            c.LineTo(x, y);
            if (c.PenX() != x || c.PenY() != y)
                Fout("the pen did not move to the end point", x0, y0, x, y);
            const Pixels lijn = OpHetVlak(x0, y0, x, y, c.Breedte(), c.Hoogte());
            for (int yy = 0; yy < c.Hoogte(); ++yy)
                for (int xx = 0; xx < c.Breedte(); ++xx) {
                    const size_t k = size_t(yy) * c.Breedte() + xx;
                    const bool op = lijn.count({xx, yy});
                    if (op ? c.Pixel(xx, yy) != clBlack : c.Data()[k] != voor[k])
                        Fout(op ? "a pixel of the line is missing" : "a pixel off the line changed", x0, y0, x, y);
                }
            const I lengte = std::max(I(x) - x0 < 0 ? x0 - I(x) : I(x) - x0, I(y) - y0 < 0 ? y0 - I(y) : I(y) - y0);
            if (lengte <= 200000 && Gelopen(x0, y0, x, y, c.Breedte(), c.Hoogte()) != lijn)
                Fout("the walked line differs", x0, y0, x, y);
        } else {
            c.MoveTo(x, y);
            c.SetPixel(x, y, clRed);
        }
    }
    // What is painted is black, red or the background: nothing else ever appears.
    for (int yy = 0; yy < c.Hoogte(); ++yy)
        for (int xx = 0; xx < c.Breedte(); ++xx) {
            const TColor k = c.Pixel(xx, yy);
            if (k != clWhite && k != clBlack && k != clRed)
                std::abort();
        }
    return 0;
}
