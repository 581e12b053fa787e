// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include <algorithm>
#include <cstdlib>

Canvas::Canvas(int breedte, int hoogte, TColor achtergrond)
    : breedte_(breedte), hoogte_(hoogte),
      pixels_(static_cast<size_t>(breedte) * static_cast<size_t>(hoogte), PixelWaarde(achtergrond))
{}

TColor Canvas::Pixel(int x, int y) const
{
    return KleurVanPixel(pixels_[static_cast<size_t>(y) * breedte_ + static_cast<size_t>(x)]);
}

void Canvas::MoveTo(int64_t x, int64_t y)
{
    penX_ = x;
    penY_ = y;
}

// The line rule. Let n = max(|dx|, |dy|) be the number of pixels of the line from (x0, y0) to
// (x1, y1), the end pixel left out. Pixel t (t = 0 .. n-1) steps t times along the major axis
// (the one with the larger difference; x when they are equal) and along the minor axis by
// floor((2*t*|d_minor| + n) / (2*n)), that is t*|d_minor|/n rounded with halves upwards, in
// the direction of the end point. This is the midpoint (Bresenham) line, written in closed form
// so that a line between far-away points is clipped exactly without walking its whole length.
void Canvas::LineTo(int64_t x1, int64_t y1)
{
    using I = __int128;
    const int64_t x0 = penX_;
    const int64_t y0 = penY_;
    penX_ = x1;
    penY_ = y1;
    const I dx = I(x1) - x0;
    const I dy = I(y1) - y0;
    const I adx = dx < 0 ? -dx : dx;
    const I ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const I n = xMajor ? adx : ady;
    if (n == 0)
        return;
    const I sMaj = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const I sMin = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const I dMin = xMajor ? ady : adx;
    const I maj0 = xMajor ? x0 : y0;
    const I min0 = xMajor ? y0 : x0;
    const I majLimit = xMajor ? breedte_ : hoogte_;
    const I minLimit = xMajor ? hoogte_ : breedte_;

    // t*dMin can come close to 2^128 for coordinates near the ends of the 64-bit range, so the
    // rounded quotient is formed from quotient and remainder in unsigned arithmetic.
    using U = unsigned __int128;
    auto minorAt = [&](I t) {
        const U p = U(t) * U(dMin);
        const U q = p / U(n);
        const U r = p % U(n);
        return min0 + sMin * I(q + (2 * r >= U(n) ? 1 : 0));
    };

    // t range on which the major coordinate lies inside [0, majLimit).
    I tLo = 0;
    I tHi = n - 1;
    if (sMaj > 0) {
        tLo = std::max(tLo, -maj0);
        tHi = std::min(tHi, majLimit - 1 - maj0);
    } else {
        tLo = std::max(tLo, maj0 - (majLimit - 1));
        tHi = std::min(tHi, maj0);
    }
    if (tLo > tHi)
        return;
    // The minor coordinate is monotone in t: find the first t at which it is inside, and the
    // last, by binary search.
    auto inside = [&](I t) {
        const I m = minorAt(t);
        return m >= 0 && m < minLimit;
    };
    auto beforeRange = [&](I t) { // the minor coordinate has not yet reached the surface
        const I m = minorAt(t);
        return sMin > 0 ? m < 0 : m >= minLimit;
    };
    {
        I lo = tLo, hi = tHi + 1; // first t in [tLo, tHi] that is not before the range
        while (lo < hi) {
            const I mid = lo + (hi - lo) / 2;
            if (beforeRange(mid))
                lo = mid + 1;
            else
                hi = mid;
        }
        tLo = lo;
    }
    if (tLo > tHi || !inside(tLo))
        return;
    {
        I lo = tLo, hi = tHi; // last t in [tLo, tHi] that is inside
        while (lo < hi) {
            const I mid = lo + (hi - lo + 1) / 2;
            if (inside(mid))
                lo = mid;
            else
                hi = mid - 1;
        }
        tHi = lo;
    }
    const uint32_t waarde = PixelWaarde(pen_);
    for (I t = tLo; t <= tHi; ++t) {
        const I maj = maj0 + sMaj * t;
        const I mnr = minorAt(t);
        const I px = xMajor ? maj : mnr;
        const I py = xMajor ? mnr : maj;
        pixels_[static_cast<size_t>(py) * breedte_ + static_cast<size_t>(px)] = waarde;
    }
    Gewijzigd();
}

void Canvas::Fill()
{
    Clear(brush_);
}

void Canvas::Clear(TColor kleur)
{
    std::fill(pixels_.begin(), pixels_.end(), PixelWaarde(kleur));
    Gewijzigd();
}

void Canvas::TextOut(int64_t, int64_t, const std::string&) {}
