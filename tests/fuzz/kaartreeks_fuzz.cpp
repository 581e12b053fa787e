// SPDX-License-Identifier: GPL-3.0-or-later
// The map of c with arbitrary values of c: the orbit of 0 under the step limits and escape bounds
// of both pictures gives red, blue or yellow, or EOverflow. The engine with its own c in every
// lane (one batch, and a small grid on a worker thread) gives exactly that outcome for every c.
#include "kaartrekenen.h"
#include "randbeeld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

RandUitkomst Verwacht(double a, double b, int32_t L, double G)
{
    try {
        const TColor k = PuntKleur(0, 0, L, G, a, b);
        if (k == clRed)
            return RandUitkomst::Rood;
        if (k == clBlue)
            return RandUitkomst::Blauw;
        if (k == clYellow)
            return RandUitkomst::Geel;
        std::fprintf(stderr, "PuntKleur gave the colour %06X\n", unsigned(k));
    } catch (const EOverflow&) {
        RekenModusHerstellen();
        return RandUitkomst::Overloop;
    } catch (const std::exception& fout) {
        std::fprintf(stderr, "PuntKleur raised \"%s\"\n", fout.what());
    }
    std::abort();
}

[[noreturn]] void Verschil(const char* waar, double a, double b, int32_t L, RandUitkomst verwacht, RandUitkomst kreeg)
{
    std::fprintf(stderr, "%s: c = (%a, %a), L = %d: expected %d, got %d\n", waar, a, b, L, int(verwacht), int(kreeg));
    std::abort();
}

// One finite double from 9 bytes; the first byte chooses how the other 8 are read, so that values
// of c near the set are as common as wild ones.
bool Lees(const uint8_t*& data, size_t& size, double& v)
{
    if (size < 9)
        return false;
    const uint8_t soort = data[0];
    uint64_t bits;
    std::memcpy(&bits, data + 1, 8);
    data += 9;
    size -= 9;
    switch (soort % 4) {
    case 0: // any double at all; infinities and NaNs never reach the computation
        std::memcpy(&v, &bits, 8);
        if (!std::isfinite(v))
            v = 0;
        break;
    case 1: // within [-4, 4], on a fine binary grid
        v = double(int32_t(bits)) / 536870912.0;
        break;
    case 2: // near the edge of the set: -2.2 .. 0.6 in steps of 1/100000
        v = double(int64_t(bits % 280001) - 220000) / 100000.0;
        break;
    default: // any magnitude
        v = std::ldexp(double(int32_t(bits)) / 2147483648.0, int((bits >> 32) % 2201) - 1100);
        break;
    }
    return true;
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
    ++data;
    --size;
    std::vector<double> as, bs;
    double a, b;
    while (as.size() < 30 && Lees(data, size, a) && Lees(data, size, b)) {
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
