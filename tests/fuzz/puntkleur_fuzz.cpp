// SPDX-License-Identifier: GPL-3.0-or-later
// The colour of a start point with arbitrary c = a + bi and start points, under the step limits and
// escape bounds of both pictures: red, blue or yellow, or EOverflow, and nothing else. The fast
// engines of the pictures (many orbits interleaved, cycles skipped, a grid on a worker thread with
// mirrored points copied) give exactly that outcome for every point, and z and -z have one colour.
#include "fuzzhulp.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using fuzzhulp::Verwacht;

[[noreturn]] void Verschil(const char* waar, double x0, double y0, double a, double b, int32_t L, RandUitkomst verwacht,
                           RandUitkomst kreeg)
{
    std::fprintf(stderr, "%s: start (%a, %a), c = (%a, %a), L = %d: expected %d, got %d\n", waar, x0, y0, a, b, L,
                 int(verwacht), int(kreeg));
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
    const uint8_t keuze = data[0];
    // The two pictures' pairs.
    const int32_t L = keuze & 1 ? ZoomStapGrens : EersteStapGrens;
    const double G = keuze & 1 ? ZoomOntsnapGrens : EersteOntsnapGrens;
    const bool spiegelX = keuze & 2;
    const bool spiegelY = keuze & 4;

    // Start points and c as typed: -2.000 .. 2.000 in steps of 1/1000.
    fuzzhulp::Lezer lezer(data + 1, size - 1, {4001, 2000, 1000.0});
    double a = 0, b = 0;
    if (!lezer.Lees(a) || !lezer.Lees(b))
        return 0;
    std::vector<double> xs, ys;
    double x, y;
    while (xs.size() < 24 && lezer.Lees(x) && lezer.Lees(y)) {
        xs.push_back(x);
        ys.push_back(y);
    }
    if (xs.empty())
        return 0;
    const int n = static_cast<int>(xs.size());

    // One orbit at a time: a colour or the overflow; z and -z give the same.
    std::vector<RandUitkomst> verwacht(n);
    for (int k = 0; k < n; ++k) {
        verwacht[k] = Verwacht(xs[k], ys[k], L, G, a, b);
        const RandUitkomst gespiegeld = Verwacht(-xs[k], -ys[k], L, G, a, b);
        if (gespiegeld != verwacht[k])
            Verschil("PuntUitkomst of -z", xs[k], ys[k], a, b, L, verwacht[k], gespiegeld);
    }

    // The interleaved engine on the same points, in one batch.
    std::vector<RandUitkomst> uit(n);
    KleurReeks(xs.data(), ys.data(), n, L, G, a, b, uit.data());
    for (int k = 0; k < n; ++k)
        if (uit[k] != verwacht[k])
            Verschil("KleurReeks", xs[k], ys[k], a, b, L, verwacht[k], uit[k]);

    // A small grid through the threaded grid engine, the negated coordinates added on request so
    // that mirrored points are taken from their partners.
    RandRooster rooster;
    rooster.xs.assign(xs.begin(), xs.begin() + std::min(n, 6));
    rooster.ys.assign(ys.begin(), ys.begin() + std::min(n, 4));
    if (spiegelX)
        for (int k = 0, m = int(rooster.xs.size()); k < m; ++k)
            rooster.xs.push_back(-rooster.xs[k]);
    if (spiegelY)
        for (int k = 0, m = int(rooster.ys.size()); k < m; ++k)
            rooster.ys.push_back(-rooster.ys[k]);
    rooster.L = L;
    rooster.G = G;
    rooster.a = a;
    rooster.b = b;
    int volgendeRij = 0;
    RoosterBerekenen(
        rooster,
        [&](int rij, const RandUitkomst* uitkomsten) {
            if (rij != volgendeRij++)
                std::abort();
            for (size_t k = 0; k < rooster.xs.size(); ++k) {
                const double gx = rooster.xs[k];
                const double gy = rooster.ys[rij];
                const RandUitkomst v = Verwacht(gx, gy, L, G, a, b);
                if (uitkomsten[k] != v)
                    Verschil("RoosterBerekenen", gx, gy, a, b, L, v, uitkomsten[k]);
            }
        },
        1);
    if (volgendeRij != int(rooster.ys.size()))
        std::abort();
    return 0;
}
