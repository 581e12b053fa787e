// SPDX-License-Identifier: GPL-3.0-or-later
// The quadratic step of f(z) = z^2 + c in the software extended format, inline for the orbit
// loops: x*x - y*y + a and (2*x)*y + b, each operation rounded to the 64-bit significand (to
// nearest, ties to even) as the x87 unit does it, each result then stored as a double.
//
// The step only ever sees finite doubles. Their significands have 53 bits, so a product is an
// exact 128-bit integer; a sum of two 64-bit significands needs 128 bits plus a sticky bit. Every
// value stays far inside the extended range (|value| < 2^2050, and no nonzero value below
// 2^-2300), so the format's encoding, its overflow and its denormals never come into play: a value
// is a sign, a significand with its highest bit set and an exponent. Only the final store to a
// double meets the ends of a range: the double's denormals and its overflow to infinity.
#pragma once

#include <cstdint>
#include <cstring>

namespace zachtstap {

using U128 = unsigned __int128;

constexpr uint64_t HoogsteBit = uint64_t(1) << 63;
// The exponent of a zero: far below any nonzero value of the step, so that a zero is simply the
// smaller operand of a sum and shifts out entirely, and the store to a double rounds it to zero.
constexpr int NulExponent = -(1 << 20);

// m * 2^e with the highest bit of m set, or m = 0 for a zero (e far below every other value).
struct Waarde {
    uint64_t m;
    int e;
    bool negatief;
};

inline Waarde VanDouble(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    const int exponent = int((bits >> 52) & 0x7FF);
    Waarde w{(bits << 11) | HoogsteBit, exponent - 1086, (bits >> 63) != 0};
    if (exponent == 0) [[unlikely]] {
        // A zero or a denormal double: its 52 bits as they are, normalised.
        const uint64_t breuk = (bits << 12) >> 12;
        if (breuk == 0)
            return {0, NulExponent, w.negatief};
        const int schuif = __builtin_clzll(breuk);
        return {breuk << schuif, -1074 - schuif, w.negatief};
    }
    return w;
}

// The top 64 bits of hoog:laag rounded to nearest, ties to even, by the 64 bits below them
// (which carry any sticky bit); e is the exponent of the last bit of hoog, whose highest bit is
// set (or which is 0, for a zero product). Rounding up can only carry out of all ones, to 2^64:
// then 2^63 with the next exponent.
inline Waarde Afgerond(uint64_t hoog, uint64_t laag, int e, bool negatief)
{
    const uint64_t omhoog = (laag >> 63) & (uint64_t((laag << 1) != 0) | (hoog & 1));
    const uint64_t m = hoog + omhoog;
    const uint64_t over = uint64_t(m < hoog);
    return {m | (over << 63), e + int(over), negatief};
}

// a * b rounded to 64 bits. Two significands with their highest bits set give a product with its
// highest bit at 127 or 126; a zero operand gives a zero.
inline Waarde Maal(Waarde a, Waarde b)
{
    const U128 p = U128(a.m) * b.m;
    uint64_t hoog = uint64_t(p >> 64);
    uint64_t laag = uint64_t(p);
    const unsigned schuif = unsigned(hoog >> 63) ^ 1u;
    hoog = (hoog << schuif) | ((laag >> 63) & schuif);
    laag <<= schuif;
    return Afgerond(hoog, laag, a.e + b.e + 64 - int(schuif), a.negatief != b.negatief);
}

// a + b rounded to 64 bits. The operand with the larger exponent fills bits 63 to 126 of a
// 128-bit sum; the other one is shifted below it. Only beyond a difference of 63 in exponent do
// bits fall out: they are kept as a sticky last bit, which rounds as the exact sum would, with
// the rounding place then at least 62 bits higher. An exact zero is +0, unless both operands are
// -0.
inline Waarde Plus(Waarde a, Waarde b)
{
    // Which operand is the larger changes from step to step along an orbit: chosen by selection,
    // not by jumps.
    const bool aGroot = a.e >= b.e;
    const uint64_t grootM = aGroot ? a.m : b.m;
    const uint64_t kleinM = aGroot ? b.m : a.m;
    const int grootE = aGroot ? a.e : b.e;
    const int verschil = aGroot ? a.e - b.e : b.e - a.e;
    const bool grootNegatief = aGroot ? a.negatief : b.negatief;
    const U128 x = U128(grootM) << 63;
    U128 y;
    if (verschil < 64) [[likely]] {
        y = (U128((kleinM >> 1) >> verschil) << 64) | (kleinM << (63 - verschil));
    } else {
        // The smaller one lies entirely below bit 63 of the sum: a zero, or a sticky bit over it.
        const unsigned d = unsigned(verschil < 127 ? verschil : 127);
        const U128 yVol = U128(kleinM) << 63;
        y = yVol >> d;
        y |= U128((y << d) != yVol);
    }
    if (a.negatief == b.negatief) {
        // A sum: its highest bit at 127 or 126, or of two zeros a zero (with the exponent of a
        // zero).
        const U128 s = x + y;
        uint64_t hoog = uint64_t(s >> 64);
        uint64_t laag = uint64_t(s);
        const unsigned schuif = unsigned(hoog >> 63) ^ 1u;
        hoog = (hoog << schuif) | ((laag >> 63) & schuif);
        laag <<= schuif;
        return Afgerond(hoog, laag, grootE + 1 - int(schuif), a.negatief);
    }
    // A difference: below zero only with equal exponents, where the smaller operand was the
    // larger value.
    U128 s = x - y;
    const uint64_t omgekeerd = uint64_t(s >> 127);
    s = (s ^ -U128(omgekeerd)) + omgekeerd;
    const bool negatief = grootNegatief != (omgekeerd != 0);
    uint64_t hoog = uint64_t(s >> 64);
    uint64_t laag = uint64_t(s);
    const int e = grootE;
    if (hoog == 0) [[unlikely]] {
        // Cancellation of more than 64 bits: at most 64 bits left, exactly; or exactly +0.
        if (laag == 0)
            return {0, NulExponent, false};
        const int schuif = __builtin_clzll(laag);
        return {laag << schuif, e - 63 - schuif, negatief};
    }
    const int schuif = __builtin_clzll(hoog);
    // Shifting by 0 needs no bits from below (a shift by 64 would be undefined).
    hoog = (hoog << schuif) | ((laag >> 1) >> (63 - schuif));
    laag <<= schuif;
    return Afgerond(hoog, laag, e + 1 - schuif, negatief);
}

// Stored as a double, to nearest with ties to even, with the double's denormals; beyond its range
// an infinity, and false.
inline bool NaarDouble(Waarde w, double& d)
{
    uint64_t bits;
    if (w.e > -1085) [[likely]] {
        // A normal double: its last bit 11 bits below the last of the significand. The
        // significand with its leading bit adds one to the exponent field, so that a carry out
        // of the rounding moves on to the next binade.
        const uint64_t q = w.m >> 11;
        const uint64_t omhoog = (w.m >> 10) & (uint64_t((w.m & 0x3FF) != 0) | q) & 1;
        bits = (uint64_t(w.e + 1085) << 52) + q + omhoog;
    } else {
        // The double's denormals, with the last bit at 2^-1074 (one that rounds up to 2^-1022
        // becomes normal by the same carry), and below them zero.
        const int weg = -1074 - w.e;
        if (weg < 64) {
            const uint64_t q = w.m >> weg;
            const uint64_t rest = w.m << (64 - weg);
            bits = q + ((rest >> 63) & (uint64_t((rest << 1) != 0) | (q & 1)));
        } else {
            // At most half the smallest denormal: exactly half rounds to the even zero.
            bits = weg == 64 && w.m > HoogsteBit ? 1 : 0;
        }
    }
    const bool binnen = bits < (uint64_t(0x7FF) << 52);
    if (!binnen) [[unlikely]]
        bits = uint64_t(0x7FF) << 52;
    bits |= uint64_t(w.negatief) << 63;
    std::memcpy(&d, &bits, sizeof d);
    return binnen;
}

} // namespace zachtstap

// The quadratic step of f(z) = z^2 + c as KwadraatStap (kwadraat.h) computes it on the x87 unit:
// x*x - y*y + a and (2*x)*y + b, each operation rounded to the extended format, each result stored
// as a double; for finite x, y, a and b. False when a result lies beyond the double range (where
// KwadraatStap raises EOverflow); that coordinate is then an infinity, as the x87 stores it.
inline bool ZachtKwadraatStap(double x, double y, double a, double b, double& nx, double& ny)
{
    using namespace zachtstap;
    const Waarde wx = VanDouble(x);
    const Waarde wy = VanDouble(y);
    Waarde kwadraatY = Maal(wy, wy);
    kwadraatY.negatief = true;
    const Waarde zx = Plus(Plus(Maal(wx, wx), kwadraatY), VanDouble(a));
    const Waarde tweeX{wx.m, wx.e + 1, wx.negatief};
    const Waarde zy = Plus(Maal(tweeX, wy), VanDouble(b));
    const bool goedX = NaarDouble(zx, nx);
    const bool goedY = NaarDouble(zy, ny);
    return goedX && goedY;
}
