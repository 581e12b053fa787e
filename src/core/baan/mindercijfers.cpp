// SPDX-License-Identifier: GPL-3.0-or-later
#include "mindercijfers.h"

#include <algorithm>
#include <cmath>

namespace {

// The step in the arithmetic of type T, each operation rounded to T (the build contracts nothing
// into a fused multiply-add).
template <class T>
WereldPunt Stap(WereldPunt z, double a, double b)
{
    const T x = static_cast<T>(z.x);
    const T y = static_cast<T>(z.y);
    const T xx = x * x;
    const T yy = y * y;
    const T verschil = xx - yy;
    const T nx = verschil + static_cast<T>(a);
    const T xy = x * y;
    const T tweeXy = static_cast<T>(2) * xy;
    const T ny = tweeXy + static_cast<T>(b);
    return {static_cast<double>(nx), static_cast<double>(ny)};
}

} // namespace

WereldPunt StapMetMinderCijfers(Cijfers cijfers, WereldPunt z, double a, double b)
{
    return cijfers == Cijfers::Double ? Stap<double>(z, a, b) : Stap<float>(z, a, b);
}

std::vector<WereldPunt> BaanMetMinderCijfers(Cijfers cijfers, double x0, double y0, double a, double b, int32_t stappen)
{
    std::vector<WereldPunt> baan;
    baan.reserve(static_cast<size_t>(std::max(stappen, 0)) + 1);
    // The start point is rounded in place in the orbit: written as a choice between two points,
    // GCC 12.2's SLP vectorizer (-O2 and up) drops the rounding to single precision (a test
    // checks it).
    baan.push_back({x0, y0});
    if (cijfers == Cijfers::Single) {
        baan[0].x = static_cast<double>(static_cast<float>(x0));
        baan[0].y = static_cast<double>(static_cast<float>(y0));
    }
    WereldPunt z = baan[0];
    for (int32_t i = 0; i < stappen; ++i) {
        z = StapMetMinderCijfers(cijfers, z, a, b);
        baan.push_back(z);
    }
    return baan;
}

int32_t WijktAf(const std::vector<WereldPunt>& exact, const std::vector<WereldPunt>& anders, double afstand)
{
    const size_t n = std::min(exact.size(), anders.size());
    for (size_t i = 0; i < n; ++i) {
        const WereldPunt p = exact[i], q = anders[i];
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(p.x) || !std::isfinite(p.y))
            return static_cast<int32_t>(i);
        const Extended dx = Extended(p.x) - q.x;
        const Extended dy = Extended(p.y) - q.y;
        if (dx * dx + dy * dy > Extended(afstand) * afstand)
            return static_cast<int32_t>(i);
    }
    return -1;
}
