// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets of the pictures share: the one-orbit-at-a-time colour in the engines' terms,
// and the reading of doubles from the fuzzer's bytes.
#pragma once

#include "randbeeld.h"
#include "randrekenen.h"
#include "uitkomst.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace fuzzhulp {

// What PuntUitkomst gives for the start point (x0, y0) and c = a + bi, in the engine's terms (its
// EOverflow as Overloop).
inline RandUitkomst Verwacht(double x0, double y0, int32_t L, double G, double a, double b)
{
    try {
        const RandUitkomst u = PuntUitkomst(x0, y0, L, G, a, b);
        if (u == RandUitkomst::Rood || u == RandUitkomst::Blauw || u == RandUitkomst::Geel)
            return u;
        std::fprintf(stderr, "PuntUitkomst gave the outcome %d\n", int(u));
    } catch (const EOverflow&) {
        RekenModusHerstellen();
        return RandUitkomst::Overloop;
    } catch (const std::exception& fout) {
        std::fprintf(stderr, "PuntUitkomst raised \"%s\"\n", fout.what());
    }
    std::abort();
}

// The decimal grid of ordinary values a target wants often: (n mod aantal - verschuiving) / noemer.
struct Raster {
    int64_t aantal;
    int64_t verschuiving;
    double noemer;
};

// Reads one finite double from 9 bytes: the first byte chooses how the other 8 are read, so that
// ordinary values near the interesting region are as common as the wild ones.
class Lezer {
public:
    Lezer(const uint8_t* data, size_t size, Raster raster) : data_(data), size_(size), raster_(raster) {}

    bool Lees(double& v)
    {
        if (i_ + 9 > size_)
            return false;
        const uint8_t soort = data_[i_];
        uint64_t bits;
        std::memcpy(&bits, data_ + i_ + 1, 8);
        i_ += 9;
        switch (soort % 4) {
        case 0: // any double at all; infinities and NaNs never reach the computation
            std::memcpy(&v, &bits, 8);
            if (!std::isfinite(v))
                v = 0;
            break;
        case 1: // within [-4, 4], on a fine binary grid
            v = double(int32_t(bits)) / 536870912.0;
            break;
        case 2: // on the target's decimal grid
            v = double(int64_t(bits % uint64_t(raster_.aantal)) - raster_.verschuiving) / raster_.noemer;
            break;
        default: // any magnitude: a mantissa in [-1, 1] scaled by 2^(-1100 .. 1100)
            v = std::ldexp(double(int32_t(bits)) / 2147483648.0, int((bits >> 32) % 2201) - 1100);
            break;
        }
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
    Raster raster_;
    size_t i_ = 0;
};

} // namespace fuzzhulp
