// SPDX-License-Identifier: GPL-3.0-or-later
// The interleaved orbit loop behind both engines: the boundary pictures (every orbit with the same
// c, each from its own start point) and the map of c (every orbit from 0, each with its own c).
// Both give, bit for bit, what the one-orbit-at-a-time loop gives.
#pragma once

#include "getal.h"
#include "kwadraat.h"
#include "uitkomst.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace banenvlecht {

// The outcome for the last point z of an orbit loop with c = a + bi: one step further to w, then
// the squared length of that step and |z|^2, each stored as a double. An infinity or NaN in z
// means that a step of the loop went beyond the double range (such values never leave that state
// again, see VlechtBanen).
inline RandUitkomst Uitkomst(double x, double y, double a, double b)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return RandUitkomst::Overloop;
    double wx, wy;
    if (!KwadraatStapOngetoetst(x, y, a, b, wx, wy))
        return RandUitkomst::Overloop;
    const Extended ex = x;
    const Extended ey = y;
    const Extended dx = ex - wx;
    const Extended dy = ey - wy;
    const double d = static_cast<double>(dx * dx + dy * dy);
    const double m = static_cast<double>(ex * ex + ey * ey);
    if (std::isinf(d) || std::isinf(m))
        return RandUitkomst::Overloop;
    return EindpuntUitkomst(m, d);
}

// Where the orbits come from. Orbit k of a boundary picture starts at (xs[k], ys[k]), all with c = a + bi.
struct VasteC {
    static constexpr bool eigenC = false;
    const double* xs;
    const double* ys;
    double a;
    double b;
    void Start(int k, double& x, double& y, double& /*ca*/, double& /*cb*/) const
    {
        x = xs[k];
        y = ys[k];
    }
};

// Orbit k of the map starts at 0 with c = as[k] + bs[k]i.
struct EigenC {
    static constexpr bool eigenC = true;
    const double* as;
    const double* bs;
    void Start(int k, double& x, double& y, double& ca, double& cb) const
    {
        x = 0;
        y = 0;
        ca = as[k];
        cb = bs[k];
    }
};

// K orbits interleaved. Per orbit (lane):
// - the step is the quadratic step in extended precision, each coordinate rounded to a double
//   (stored without the overflow test: an overflow gives an infinity, and an infinity or NaN in a
//   coordinate always produces another one in the next step's x, so it is still there when the
//   loop ends and Uitkomst reports it; the loop itself stops no later than the exact loop would,
//   which raises the error at that step);
// - the loop stops as the one-at-a-time loop does: count > L, x > G or y > G;
// - cycles: every 16 and every 128 steps each lane saves its point (the start point too, so an
//   orbit that comes back to it is found). The step depends on the values of x and y and on the
//   orbit's c alone (two points that differ only in the sign of a zero coordinate go on to
//   points that differ at most in that way, and give the same colour), so when (x, y) equals a
//   saved point, the orbit goes round a cycle of lam steps from there on, lam being the number of
//   steps since the save. Every point of that cycle has passed the escape test already, so the
//   loop can only end by its count, and the point it ends on is (steps left) mod lam steps ahead.
//   Cycles longer than 128 steps are not skipped; that costs time, never exactness.
//
// The count is kept as the global step at which each lane's loop ends by its count (`eind`), so
// the test per step and lane is four comparisons of doubles with no branch, and only the lanes
// they pick out (or whose count has run out) are looked at further.
// Leaves the last point of orbit k, k < n, in (laatsteX[k], laatsteY[k]).
template <int K, class Bron>
requires(K % 2 == 0) void VlechtBanen(const Bron& bron, int n, int32_t L, double G, double* laatsteX, double* laatsteY)
{
    constexpr int64_t kortInterval = 16;
    constexpr int64_t langInterval = 128;
    alignas(16) double x[K];
    alignas(16) double y[K];
    alignas(16) double ca[K]; // the lane's c, when every orbit has its own
    alignas(16) double cb[K];
    alignas(16) double kx[K]; // saved every 16 steps
    alignas(16) double ky[K];
    alignas(16) double lx[K]; // saved every 128 steps
    alignas(16) double ly[K];
    int64_t eind[K];  // global step at which the loop ends by its count
    int64_t kTijd[K]; // global step of the saved points
    int64_t lTijd[K];
    int punt[K];
    int64_t stap = 0; // global step
    int64_t volgendEind = INT64_MAX;
    int volgende = 0;
    int actief = 0;
    // The one c of all orbits, when they share it.
    double a = 0;
    double b = 0;
    if constexpr (!Bron::eigenC) {
        a = bron.a;
        b = bron.b;
    }

    auto begin = [&](int l) {
        if (volgende < n) {
            const int k = volgende++;
            punt[l] = k;
            bron.Start(k, x[l], y[l], ca[l], cb[l]);
            eind[l] = stap + L + 1;
            ++actief;
        } else {
            // No orbit left for this lane: until the others are done it runs a copy of another
            // lane's orbit, whose end is not kept, and takes a new copy whenever the loop picks it
            // out. (Not NaNs, which no comparison would pick out: the x87 unit takes hundreds of
            // times as long for a step on a NaN or an infinity as on an ordinary number.)
            punt[l] = -1;
            int van = 0;
            while (van < K && (van == l || punt[van] < 0))
                ++van;
            if (van < K) {
                x[l] = x[van];
                y[l] = y[van];
                ca[l] = ca[van];
                cb[l] = cb[van];
            } else {
                x[l] = y[l] = ca[l] = cb[l] = 0;
            }
            eind[l] = INT64_MAX;
        }
        kx[l] = lx[l] = x[l];
        ky[l] = ly[l] = y[l];
        kTijd[l] = lTijd[l] = stap;
        volgendEind = std::min(volgendEind, eind[l]);
    };
    auto klaar = [&](int l) {
        laatsteX[punt[l]] = x[l];
        laatsteY[punt[l]] = y[l];
        --actief;
        begin(l);
    };
    // A cycle of lam steps closes now: only the remainder of the steps left is still to go.
    auto cyclus = [&](int l, int64_t lam) {
        const int64_t rest = (eind[l] - stap) % lam;
        eind[l] = stap + rest;
        volgendEind = std::min(volgendEind, eind[l]);
        if (rest == 0)
            klaar(l);
    };

    for (int l = 0; l < K; ++l)
        begin(l);
    while (actief > 0) { // NOLINT(bugprone-infinite-loop): klaar() counts actief down
#ifdef ZW_ZACHT
// The software step is long: twelve copies of it would not fit the instruction cache, and the
// processor overlaps the lanes of a loop by itself.
#pragma GCC unroll 1
#else
#pragma GCC unroll 16
#endif
        for (int l = 0; l < K; ++l) {
#ifdef ZW_ZACHT
            // The software format's step (an overflow leaves an infinity, as below).
            if constexpr (Bron::eigenC)
                KwadraatStapOngetoetst(x[l], y[l], ca[l], cb[l], x[l], y[l]);
            else
                KwadraatStapOngetoetst(x[l], y[l], a, b, x[l], y[l]);
#else
            const Extended ex = x[l];
            const Extended ey = y[l];
            if constexpr (Bron::eigenC) {
                x[l] = static_cast<double>(ex * ex - ey * ey + ca[l]);
                y[l] = static_cast<double>(2 * ex * ey + cb[l]);
            } else {
                x[l] = static_cast<double>(ex * ex - ey * ey + a);
                y[l] = static_cast<double>(2 * ex * ey + b);
            }
            // Keeps each lane's step in one piece: hoisting the loads of all lanes first would
            // spill the 80-bit values to memory. The processor overlaps the lanes by itself.
            asm volatile("" ::: "memory");
#endif
        }
        ++stap;
        // Comparisons only, two lanes at a time: the escape test (every step) and the two cycle
        // tests (every fourth step, which only delays finding a cycle) give a bit per lane that
        // needs attention.
        unsigned lanen = 0;
#if defined(__SSE2__)
        const __m128d g = _mm_set1_pd(G);
        if (stap % 4 != 0) {
            for (int l = 0; l < K; l += 2) {
                const __m128d px = _mm_load_pd(x + l);
                const __m128d py = _mm_load_pd(y + l);
                const __m128d ontsnapt = _mm_or_pd(_mm_cmpgt_pd(px, g), _mm_cmpgt_pd(py, g));
                lanen |= unsigned(_mm_movemask_pd(ontsnapt)) << l;
            }
        } else {
            for (int l = 0; l < K; l += 2) {
                const __m128d px = _mm_load_pd(x + l);
                const __m128d py = _mm_load_pd(y + l);
                const __m128d ontsnapt = _mm_or_pd(_mm_cmpgt_pd(px, g), _mm_cmpgt_pd(py, g));
                const __m128d kort =
                    _mm_and_pd(_mm_cmpeq_pd(px, _mm_load_pd(kx + l)), _mm_cmpeq_pd(py, _mm_load_pd(ky + l)));
                const __m128d lang =
                    _mm_and_pd(_mm_cmpeq_pd(px, _mm_load_pd(lx + l)), _mm_cmpeq_pd(py, _mm_load_pd(ly + l)));
                lanen |= unsigned(_mm_movemask_pd(_mm_or_pd(ontsnapt, _mm_or_pd(kort, lang)))) << l;
            }
        }
#else
        const bool cyclusToets = stap % 4 == 0;
        for (int l = 0; l < K; ++l) {
            const bool ontsnapt = x[l] > G || y[l] > G;
            const bool terug = cyclusToets && ((x[l] == kx[l] && y[l] == ky[l]) || (x[l] == lx[l] && y[l] == ly[l]));
            lanen |= unsigned(ontsnapt || terug) << l;
        }
#endif
        if (stap >= volgendEind) [[unlikely]] {
            volgendEind = INT64_MAX;
            for (int l = 0; l < K; ++l) {
                if (stap >= eind[l])
                    lanen |= 1u << l;
                volgendEind = std::min(volgendEind, eind[l]);
            }
        }
        while (lanen != 0) {
            const int l = std::countr_zero(lanen);
            lanen &= lanen - 1;
            if (punt[l] < 0)
                begin(l);
            else if (x[l] > G || y[l] > G || stap >= eind[l])
                klaar(l);
            else if (x[l] == kx[l] && y[l] == ky[l])
                cyclus(l, stap - kTijd[l]);
            else if (x[l] == lx[l] && y[l] == ly[l])
                cyclus(l, stap - lTijd[l]);
        }
        if (stap % kortInterval == 0) {
            for (int l = 0; l < K; ++l) {
                kx[l] = x[l];
                ky[l] = y[l];
                kTijd[l] = stap;
            }
            if (stap % langInterval == 0) {
                for (int l = 0; l < K; ++l) {
                    lx[l] = x[l];
                    ly[l] = y[l];
                    lTijd[l] = stap;
                }
            }
        }
    }
}

} // namespace banenvlecht
