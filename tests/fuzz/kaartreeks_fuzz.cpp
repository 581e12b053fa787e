// SPDX-License-Identifier: GPL-3.0-or-later
// The map of c with arbitrary values of c: the orbit of 0 under the step limits and escape bounds
// of both pictures gives red, blue or yellow, or EOverflow. The engine with its own c in every
// lane (one batch, and a small grid on a worker thread) gives exactly that outcome for every c.
#include "fuzzhulp.h"
#include "kaartrekenen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The orbit of 0 for c = a + bi.
RandUitkomst Verwacht(double a, double b, int32_t L, double G)
{
    return fuzzhulp::Verwacht(0, 0, L, G, a, b);
}

[[noreturn]] void Verschil(const char* waar, double a, double b, int32_t L, RandUitkomst verwacht, RandUitkomst kreeg)
{
    std::fprintf(stderr, "%s: c = (%a, %a), L = %d: expected %d, got %d\n", waar, a, b, L, int(verwacht), int(kreeg));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RekenModusHerstellen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool zoom = data[0] & 1;
    const int32_t L = zoom ? ZoomStapGrens : EersteStapGrens;
    const double G = zoom ? ZoomOntsnapGrens : EersteOntsnapGrens;
    // Values of c near the set: -2.2 .. 0.6 in steps of 1/100000.
    fuzzhulp::Lezer lezer(data + 1, size - 1, {280001, 220000, 100000.0});
    std::vector<double> as, bs;
    double a, b;
    while (as.size() < 30 && lezer.Lees(a) && lezer.Lees(b)) {
        as.push_back(a);
        bs.push_back(b);
    }
    if (as.empty())
        return 0;
    const int n = static_cast<int>(as.size());

    std::vector<RandUitkomst> verwacht(n), uit(n);
    for (int k = 0; k < n; ++k)
        verwacht[k] = Verwacht(as[k], bs[k], L, G);
    KaartReeks(as.data(), bs.data(), n, L, G, uit.data());
    for (int k = 0; k < n; ++k)
        if (uit[k] != verwacht[k])
            Verschil("KaartReeks", as[k], bs[k], L, verwacht[k], uit[k]);

    // A grid: the first values as columns (real parts), the next as rows (imaginary parts).
    KaartRooster rooster;
    rooster.as.assign(as.begin(), as.begin() + std::min(n, 6));
    rooster.bs.assign(bs.begin(), bs.begin() + std::min(n, 4));
    rooster.L = L;
    rooster.G = G;
    int volgendeRij = 0;
    KaartRoosterBerekenen(
        rooster,
        [&](int rij, const RandUitkomst* uitkomsten) {
            if (rij != volgendeRij++)
                std::abort();
            for (size_t k = 0; k < rooster.as.size(); ++k) {
                const RandUitkomst v = Verwacht(rooster.as[k], rooster.bs[rij], L, G);
                if (uitkomsten[k] != v)
                    Verschil("KaartRoosterBerekenen", rooster.as[k], rooster.bs[rij], L, v, uitkomsten[k]);
            }
        },
        1);
    if (volgendeRij != int(rooster.bs.size()))
        std::abort();
    return 0;
}
