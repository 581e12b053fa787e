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
// (which carry any sticky bit); e is the exponent of the last bit of hoog.
inline Waarde Afgerond(uint64_t hoog, uint64_t laag, int e, bool negatief)
{
    const uint64_t omhoog = (laag >> 63) & (uint64_t((laag << 1) != 0) | (hoog & 1));
    uint64_t m;
    if (__builtin_add_overflow(hoog, omhoog, &m)) [[unlikely]]
        return {HoogsteBit, e + 1, negatief};
    return {m, e, negatief};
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

// a + b rounded to 64 bits. The operand with the larger exponent fills bits 63 to 126; the other
// one is shifted below it with the bits that fall out kept as a sticky last bit, which rounds as
// the exact sum would with the rounding place at least two bits higher. An exact zero is +0,
// unless both operands are -0.
inline Waarde Plus(Waarde a, Waarde b)
{
    const bool aGroot = a.e >= b.e;
    const Waarde groot = aGroot ? a : b;
    const Waarde klein = aGroot ? b : a;
    const int verschil = groot.e - klein.e;
    const unsigned d = unsigned(verschil < 127 ? verschil : 127);
    const U128 x = U128(groot.m) << 63;
    const U128 yVol = U128(klein.m) << 63;
    U128 y = yVol >> d;
    y |= U128((y << d) != yVol);
    bool negatief = groot.negatief;
    U128 s;
    if (groot.negatief == klein.negatief) {
        s = x + y;
    } else {
        s = x - y;
        // Only with equal exponents can the smaller operand be the larger value.
        if (s >> 127) {
            s = -s;
            negatief = !negatief;
        }
    }
    uint64_t hoog = uint64_t(s >> 64);
    uint64_t laag = uint64_t(s);
    int e = groot.e;
    if (hoog == 0) [[unlikely]] {
        // A zero, or cancellation of more than 64 bits: at most 64 bits left, exactly.
        if (laag == 0)
            return {0, NulExponent, groot.negatief && klein.negatief};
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
    // The last bit of the double: 11 bits below the last of the significand, or for a denormal
    // the fixed 2^-1074.
    const int lsb = w.e + 11 > -1074 ? w.e + 11 : -1074;
    const int weg = lsb - w.e;
    uint64_t bits;
    if (weg < 64) [[likely]] {
        const uint64_t q = w.m >> weg;
        const uint64_t rest = w.m << (64 - weg);
        const uint64_t omhoog = (rest >> 63) & (uint64_t((rest << 1) != 0) | (q & 1));
        // The significand with its leading bit adds one to the exponent field: a carry out of the
        // rounding moves on to the next binade, and a denormal that rounds up becomes normal.
        bits = (uint64_t(lsb + 1074) << 52) + q + omhoog;
    } else {
        // At most half the smallest denormal: exactly half rounds to the even zero. A zero too.
        bits = weg == 64 && w.m > HoogsteBit ? 1 : 0;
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
