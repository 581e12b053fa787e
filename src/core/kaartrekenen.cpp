// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaartrekenen.h"

#include "getal.h"
#include "rijenverdeling.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <emmintrin.h>
#include <limits>
#include <memory>

namespace {

// The outcome for the last point z of an orbit loop with c = a + bi: one step further to w, then
// the squared length of that step and |z|^2, each stored as a double. An infinity or NaN in z
// means that a step of the loop went beyond the double range.
RandUitkomst Uitkomst(double x, double y, double a, double b)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return RandUitkomst::Overloop;
    const Extended ex = x;
    const Extended ey = y;
    const double wx = static_cast<double>(ex * ex - ey * ey + a);
    const double wy = static_cast<double>(2.0L * ex * ey + b);
    if (std::isinf(wx) || std::isinf(wy))
        return RandUitkomst::Overloop;
    const Extended dx = ex - wx;
    const Extended dy = ey - wy;
    const double d = static_cast<double>(dx * dx + dy * dy);
    const double m = static_cast<double>(ex * ex + ey * ey);
    if (std::isinf(d) || std::isinf(m))
        return RandUitkomst::Overloop;
    if (m > 1000)
        return RandUitkomst::Rood;
    if (d < 0.001)
        return RandUitkomst::Blauw;
    return RandUitkomst::Geel;
}

// K orbits of 0 interleaved, lane l with its own c = (ca[l], cb[l]). The same loop as the one of
// the boundary pictures (randrekenen.cpp), where every lane shares one c:
// - the step is the quadratic step in extended precision, each coordinate rounded to a double
//   (an overflow leaves an infinity or NaN that stays until the loop ends, see Uitkomst);
// - the loop stops as the one-at-a-time loop does: count > L, x > G or y > G;
// - cycles: every 16 and every 128 steps each lane saves its point; when the orbit meets a saved
//   point again bit for bit, it goes round a cycle of lam steps from there on (its c does not
//   change), every point of which has passed the escape test already, so only (steps left) mod
//   lam steps are still to go.
// Leaves the last point of every orbit in (laatsteX[k], laatsteY[k]).
template <int K>
requires(K % 2 == 0) void KaartBanenK(const double* as, const double* bs, int n, int32_t L, double G, double* laatsteX,
                                      double* laatsteY)
{
    constexpr int64_t kortInterval = 16;
    constexpr int64_t langInterval = 128;
    alignas(16) double x[K];
    alignas(16) double y[K];
    alignas(16) double ca[K];
    alignas(16) double cb[K];
    alignas(16) double kx[K];
    alignas(16) double ky[K];
    alignas(16) double lx[K];
    alignas(16) double ly[K];
    int64_t eind[K];
    int64_t kTijd[K];
    int64_t lTijd[K];
    int punt[K];
    int64_t stap = 0;
    int64_t volgendEind = INT64_MAX;
    int volgende = 0;
    int actief = 0;

    auto begin = [&](int l) {
        if (volgende < n) {
            const int k = volgende++;
            punt[l] = k;
            x[l] = 0;
            y[l] = 0;
            ca[l] = as[k];
            cb[l] = bs[k];
            eind[l] = stap + L + 1;
            ++actief;
        } else {
            // An idle lane goes round on NaNs, which no comparison picks up.
            punt[l] = -1;
            x[l] = std::numeric_limits<double>::quiet_NaN();
            y[l] = x[l];
            ca[l] = 0;
            cb[l] = 0;
            eind[l] = INT64_MAX;
        }
        // The start point 0 is saved as well: an orbit that comes back to 0 (c = 0, c = -1, ...)
        // is a cycle through it.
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
#pragma GCC unroll 16
        for (int l = 0; l < K; ++l) {
            const Extended ex = x[l];
            const Extended ey = y[l];
            x[l] = static_cast<double>(ex * ex - ey * ey + ca[l]);
            y[l] = static_cast<double>(2.0L * ex * ey + cb[l]);
            asm volatile("" ::: "memory");
        }
        ++stap;
        unsigned lanen = 0;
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
            if (x[l] > G || y[l] > G || stap >= eind[l])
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

} // namespace

void KaartReeks(const double* as, const double* bs, int n, int32_t L, double G, RandUitkomst* uit)
{
    if (n <= 0)
        return;
    std::vector<double> laatsteX(n), laatsteY(n);
    KaartBanenK<12>(as, bs, n, L, G, laatsteX.data(), laatsteY.data());
    for (int k = 0; k < n; ++k)
        uit[k] = Uitkomst(laatsteX[k], laatsteY[k], as[k], bs[k]);
}

void KaartRoosterBerekenen(const KaartRooster& rooster,
                           const std::function<void(int rij, const RandUitkomst* uitkomsten)>& verwerk, int draden)
{
    const int rijen = static_cast<int>(rooster.bs.size());
    const int kolommen = static_cast<int>(rooster.as.size());
    if (rijen == 0 || kolommen == 0)
        return;
    std::vector<RandUitkomst> uit(static_cast<size_t>(rijen) * kolommen);

    // Each row on some worker, with the row's b in every lane; handed over in order on this thread.
    RijenVerdelen(
        rijen,
        [&](int r) {
            const std::vector<double> bs(static_cast<size_t>(kolommen), rooster.bs[r]);
            KaartReeks(rooster.as.data(), bs.data(), kolommen, rooster.L, rooster.G,
                       uit.data() + static_cast<size_t>(r) * kolommen);
        },
        [&](int r) { verwerk(r, uit.data() + static_cast<size_t>(r) * kolommen); }, draden);
}
