// SPDX-License-Identifier: GPL-3.0-or-later
// The elementary functions of the extended format: sine, cosine, and the power with a
// non-integral exponent through the logarithm.
//
// They are written with nothing but the format's four operations and its exact operations
// (getal.h), and with integer arithmetic, so that the x87 and the software format give them the
// same bits. Where a result needs more than 64 bits on the way, it is carried as a pair of
// extended values hoog + laag (about 128 bits), with the error-free sums and products below, which
// hold for every format that rounds each operation to nearest.
//
// The constants come from scripts/elementair_constanten.py, which computes them exactly.
#include "getal.h"

#include <cstdint>

namespace {

using u128 = unsigned __int128;

constexpr Extended tweeTot63 = ExtendedUit(1, 63);
constexpr Extended half = ExtendedUit(1, -1);

// ---------------------------------------------------------------------------------------------
// Pairs of extended values.

// hoog + laag, with |laag| at most half a unit in the last place of hoog (after a sum or product
// below; the reduction of an angle gives a laag below one unit).
struct Paar {
    Extended hoog, laag;
};

Paar Enkel(Extended a)
{
    return {a, 0};
}

// a + b exactly, as the rounded sum and its error.
Paar TweeSom(Extended a, Extended b)
{
    const Extended s = a + b;
    const Extended bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// The same when |a| >= |b| (or a is 0).
Paar SnelleTweeSom(Extended a, Extended b)
{
    const Extended s = a + b;
    return {s, b - (s - a)};
}

// a as the sum of two halves of at most 32 significant bits each (Veltkamp's split).
Paar Halveer(Extended a)
{
    constexpr Extended splitser = ExtendedUit(0x100000001, 0); // 2^32 + 1
    const Extended t = a * splitser;
    const Extended hoog = t - (t - a);
    return {hoog, a - hoog};
}

// a * b exactly, as the rounded product and its error (Dekker), for products that neither
// overflow nor come near the denormals.
Paar TweeProduct(Extended a, Extended b)
{
    const Extended p = a * b;
    const Paar x = Halveer(a);
    const Paar y = Halveer(b);
    return {p, ((x.hoog * y.hoog - p) + x.hoog * y.laag + x.laag * y.hoog) + x.laag * y.laag};
}

Paar operator-(Paar a)
{
    return {-a.hoog, -a.laag};
}

Paar operator+(Paar a, Paar b)
{
    Paar s = TweeSom(a.hoog, b.hoog);
    const Paar t = TweeSom(a.laag, b.laag);
    s = SnelleTweeSom(s.hoog, s.laag + t.hoog);
    return SnelleTweeSom(s.hoog, s.laag + t.laag);
}

Paar operator-(Paar a, Paar b)
{
    return a + -b;
}

Paar operator*(Paar a, Paar b)
{
    const Paar p = TweeProduct(a.hoog, b.hoog);
    return SnelleTweeSom(p.hoog, p.laag + (a.hoog * b.laag + a.laag * b.hoog));
}

Paar operator*(Paar a, Extended b)
{
    const Paar p = TweeProduct(a.hoog, b);
    return SnelleTweeSom(p.hoog, p.laag + a.laag * b);
}

// Three quotients of the extended format, each of what the one before left over.
Paar operator/(Paar a, Paar b)
{
    const Extended q1 = a.hoog / b.hoog;
    Paar rest = a - b * q1;
    const Extended q2 = rest.hoog / b.hoog;
    rest = rest - b * q2;
    const Extended q3 = rest.hoog / b.hoog;
    return SnelleTweeSom(q1, q2) + Enkel(q3);
}

// ---------------------------------------------------------------------------------------------
// Sine and cosine.

// Below 2^-33 in magnitude sin r rounds to r and cos r to 1: r^2/6 is less than a quarter of a
// unit in the last place.
constexpr Extended klein = ExtendedUit(1, -33);
// pi/4 rounded down: below it an angle is its own reduced angle.
constexpr Extended piKwart = ExtendedUit(0xC90FDAA22168C234, -64);

// 2/pi, bits 1 to 320 after the binary point, the most significant word first.
constexpr uint64_t tweeDoorPi[5] = {0xA2F9836E4E441529, 0xFC2757D1F534DDC0, 0xDB6295993C439041, 0xFE5163ABDEBBC561,
                                    0xB7246E3A424DD2E0};
// pi/2 * 2^127, rounded to an integer of 128 bits.
constexpr uint64_t halfPi[2] = {0xC90FDAA22168C234, 0xC4C6628B80DC1CD1};

// The magnitudes 1/(2k+1)! of the Taylor coefficients of sin for k = 2 to 10 (from r^5) and 1/(2k)!
// of cos for k = 3 to 11 (from r^6), each the nearest extended value; the signs alternate. On
// |r| <= pi/4 the first term left out is below 2^-80 of the result.
constexpr Extended sinTermen[] = {
    ExtendedUit(0x8888888888888889, -70),  ExtendedUit(0xD00D00D00D00D00D, -76),  ExtendedUit(0xB8EF1D2AB6399C7D, -82),
    ExtendedUit(0xD7322B3FAA271C7F, -89),  ExtendedUit(0xB092309D43684BE5, -96),  ExtendedUit(0xD73F9F399DC0F88F, -104),
    ExtendedUit(0xCA963B81856A5359, -112), ExtendedUit(0x97A4DA340A0AB926, -120), ExtendedUit(0xB8DC77B6E7AB8C5F, -129),
};
constexpr Extended cosTermen[] = {
    ExtendedUit(0xB60B60B60B60B60B, -73),  ExtendedUit(0xD00D00D00D00D00D, -79),  ExtendedUit(0x93F27DBBC4FAE397, -85),
    ExtendedUit(0x8F76C77FC6C4BDAA, -92),  ExtendedUit(0xC9CBA54603E4E906, -100), ExtendedUit(0xD73F9F399DC0F88F, -108),
    ExtendedUit(0xB413C31DCBECBBDE, -116), ExtendedUit(0xF2A15D201011283D, -125), ExtendedUit(0x8671CB6DBFC294A3, -133),
};

// c0 - c1 z + c2 z^2 - ... for the magnitudes c.
template <int n>
Extended WisselendeReeks(const Extended (&termen)[n], Extended z)
{
    Extended som = termen[n - 1];
    for (int i = n - 2; i >= 0; --i)
        som = termen[i] - z * som;
    return som;
}

// sin(hoog + laag) for |hoog + laag| <= pi/4 and |laag| below a unit in the last place of hoog.
// sin r = r - r^3/6 + r^5 (1/5! - r^2/7! + ...): r - r^3/6 is formed to about 128 bits, so that
// the one rounding of the last sum is all but the whole error; the rest of the series is at most
// 1/250 of the result. laag adds laag * cos r.
Extended SinusKern(Extended hoog, Extended laag)
{
    if (Abs(hoog) < klein)
        return hoog + laag;
    const Paar z = TweeProduct(hoog, hoog);
    Paar derde = TweeProduct(hoog, z.hoog);
    derde.laag = derde.laag + hoog * z.laag;
    // r^3/6: the quotient, and the remainder divided once more (derde.hoog - 6q is exact).
    const Extended q = derde.hoog / 6;
    const Paar zesQ = TweeProduct(q, 6);
    const Extended qLaag = (((derde.hoog - zesQ.hoog) - zesQ.laag) + derde.laag) / 6;
    const Extended staart = (derde.hoog * z.hoog) * WisselendeReeks(sinTermen, z.hoog);
    const Extended cosR = 1 - z.hoog * (half - z.hoog / 24);
    const Paar s = SnelleTweeSom(hoog, -q);
    return s.hoog + (s.laag + ((staart - qLaag) + laag * cosR));
}

// cos(hoog + laag) under the same conditions. cos r = 1 - r^2/2 + r^4/24 - r^6 (1/6! - r^2/8! + ...):
// 1 - r^2/2 is exact as a pair and r^4/24 (at most 1/40 of the result) is formed to about 128
// bits; the rest of the series is at most 1/2000 of the result. laag adds -laag * sin r.
Extended CosinusKern(Extended hoog, Extended laag)
{
    if (Abs(hoog) < klein)
        return 1;
    const Paar z = TweeProduct(hoog, hoog);
    const Paar w = SnelleTweeSom(1, -(z.hoog * half));
    Paar vierde = TweeProduct(z.hoog, z.hoog);
    vierde.laag = vierde.laag + 2 * z.hoog * z.laag;
    // r^4/24: the quotient, and the remainder divided once more (vierde.hoog - 24q is exact).
    const Extended q = vierde.hoog / 24;
    const Paar maalQ = TweeProduct(q, 24);
    const Extended qLaag = (((vierde.hoog - maalQ.hoog) - maalQ.laag) + vierde.laag) / 24;
    const Extended staart = (vierde.hoog * z.hoog) * WisselendeReeks(cosTermen, z.hoog);
    const Extended sinR = hoog * (1 - z.hoog / 6);
    return w.hoog + (w.laag + ((q - staart) + ((qLaag - z.laag * half) - laag * sinR)));
}

// The product of two integers of 128 bits, its upper 128 bits and the next 64.
struct Product256 {
    u128 boven;
    uint64_t onder;
};

Product256 Vermenigvuldig(u128 a, u128 b)
{
    const uint64_t a0 = static_cast<uint64_t>(a), a1 = static_cast<uint64_t>(a >> 64);
    const uint64_t b0 = static_cast<uint64_t>(b), b1 = static_cast<uint64_t>(b >> 64);
    const u128 p00 = static_cast<u128>(a0) * b0, p01 = static_cast<u128>(a0) * b1;
    const u128 p10 = static_cast<u128>(a1) * b0, p11 = static_cast<u128>(a1) * b1;
    const u128 midden = (p00 >> 64) + static_cast<uint64_t>(p01) + static_cast<uint64_t>(p10);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (midden >> 64), static_cast<uint64_t>(midden)};
}

// Reduces pi/4 <= |x| < 2^63 exactly (Payne and Hanek): |x| = n pi/2 + hoog + laag with
// |hoog + laag| <= pi/4, to 128 bits. Returns n mod 4.
//
// |x| = m 2^e with a 64-bit m and -64 <= e <= -1, so |x| 2/pi = m 2^e 2/pi needs the bits of 2/pi
// from the first one on: their product with m has at most 63 bits before the binary point and
// 256 exact bits after it. For no angle of the format below 2^63 is the distance of |x| 2/pi to
// the nearest integer below 2^-68.9 (the continued fractions of 2^e 2/pi show it), so the 128 bits
// from the first one of the fraction on are exact.
int Herleid(Extended x, Extended& hoog, Extended& laag)
{
    int exponent = 0;
    const Extended f = Ontbind(Abs(x), exponent);
    const uint64_t m = static_cast<uint64_t>(MaalTweeTot(f, 64));
    const int e = exponent - 64;

    // q = m * (2/pi to 320 bits), least significant word first; its binary point lies at bit 320 - e.
    uint64_t q[6];
    u128 drager = 0;
    for (int i = 0; i < 5; ++i) {
        drager += static_cast<u128>(m) * tweeDoorPi[4 - i];
        q[i] = static_cast<uint64_t>(drager);
        drager >>= 64;
    }
    q[5] = static_cast<uint64_t>(drager);

    // Shifted left by 64 + e the binary point lies above the top word: the six words are the
    // fraction, the bits shifted out the integer part, of which only the last two count.
    const int s = 64 + e;
    uint64_t breuk[6];
    uint64_t geheel = 0;
    for (int i = 0; i < 6; ++i)
        breuk[i] = q[i];
    if (s > 0) {
        geheel = q[5] >> (64 - s);
        for (int i = 5; i > 0; --i)
            breuk[i] = (q[i] << s) | (q[i - 1] >> (64 - s));
        breuk[0] = q[0] << s;
    }
    int kwadrant = static_cast<int>(geheel & 3);

    // A fraction of a half or more belongs to the next multiple: r is negative, of magnitude
    // 1 minus the fraction (the two's complement of the words).
    const bool negatief = (breuk[5] >> 63) != 0;
    if (negatief) {
        ++kwadrant;
        u128 c = 1;
        for (uint64_t& woord : breuk) {
            c += static_cast<u128>(~woord);
            woord = static_cast<uint64_t>(c);
            c >>= 64;
        }
    }

    // 128 bits of the fraction from its first one: fraction = deel * 2^(-128 - nullen).
    int w = 5;
    int nullen = 0;
    while (w > 3 && breuk[w] == 0) {
        --w;
        nullen += 64;
    }
    if (breuk[w] == 0) { // not for any angle of the format: a fraction below 2^-192
        hoog = 0;
        laag = 0;
        return kwadrant & 3;
    }
    const int k = __builtin_clzll(breuk[w]);
    nullen += k;
    u128 deel = (static_cast<u128>(breuk[w]) << 64) | breuk[w - 1];
    if (k > 0)
        deel = (deel << k) | (breuk[w - 2] >> (64 - k));

    // r = fraction * pi/2 = deel * halfPi * 2^(-255 - nullen); the product has its first one at
    // bit 255 or 254.
    const Product256 p = Vermenigvuldig(deel, (static_cast<u128>(halfPi[0]) << 64) | halfPi[1]);
    u128 r = p.boven;
    int schaal = -127 - nullen;
    if ((r >> 127) == 0) {
        r = (r << 1) | (p.onder >> 63);
        --schaal;
    }
    hoog = MaalTweeTot(static_cast<Extended>(static_cast<uint64_t>(r >> 64)), schaal + 64);
    laag = MaalTweeTot(static_cast<Extended>(static_cast<uint64_t>(r)), schaal);
    if (negatief) {
        hoog = -hoog;
        laag = -laag;
    }
    return kwadrant & 3;
}

// ---------------------------------------------------------------------------------------------
// The power through the logarithm.

// ln 2 = ln2.hoog + ln2.laag to 128 bits (hoog rounded down).
constexpr Paar ln2 = {ExtendedUit(0xB17217F7D1CF79AB, -64), ExtendedUit(0xC9E3B39803F2F6AF, -128)};

// ln m for sqrt(1/2) <= m < sqrt 2 as a pair: 2 atanh s = 2 (s + s^3/3 + s^5/5 + ...) with
// s = (m - 1)/(m + 1), |s| < 0.172; 20 terms leave out less than 2^-100 of the sum.
Paar LnKern(Extended m)
{
    const Paar s = Enkel(m - 1) / TweeSom(m, 1);
    const Paar kwadraat = s * s;
    constexpr int termen = 20;
    Paar som = Enkel(1) / Enkel(2 * termen - 1);
    for (int k = termen - 2; k >= 0; --k)
        som = Enkel(1) / Enkel(2 * k + 1) + kwadraat * som;
    const Paar atanh = s * som;
    return {atanh.hoog * 2, atanh.laag * 2};
}

// e^f for |f| <= 0.35 as a pair: the Taylor series to f^21/21!, what is left out below 2^-100.
Paar ExpKern(Paar f)
{
    Paar som = Enkel(1);
    for (int k = 21; k >= 1; --k)
        som = Enkel(1) + (som * f) / Enkel(k);
    return som;
}

} // namespace

Extended Sinus(Extended hoek)
{
    if (!(Abs(hoek) < tweeTot63))
        return 0;
    if (Abs(hoek) < klein)
        return hoek;
    if (Abs(hoek) < piKwart)
        return SinusKern(hoek, 0);
    Extended hoog = 0, laag = 0;
    Extended sinus = 0;
    switch (Herleid(hoek, hoog, laag)) {
    case 0: sinus = SinusKern(hoog, laag); break;
    case 1: sinus = CosinusKern(hoog, laag); break;
    case 2: sinus = -SinusKern(hoog, laag); break;
    default: sinus = -CosinusKern(hoog, laag); break;
    }
    return hoek < 0 ? -sinus : sinus;
}

Extended Cosinus(Extended hoek)
{
    if (!(Abs(hoek) < tweeTot63))
        return 0;
    if (Abs(hoek) < piKwart)
        return CosinusKern(hoek, 0);
    Extended hoog = 0, laag = 0;
    switch (Herleid(hoek, hoog, laag)) {
    case 0: return CosinusKern(hoog, laag);
    case 1: return -SinusKern(hoog, laag);
    case 2: return -CosinusKern(hoog, laag);
    default: return SinusKern(hoog, laag);
    }
}

Extended MachtViaLogaritme(Extended grondtal, Extended exponent)
{
    const Extended oneindig = static_cast<Extended>(std::numeric_limits<double>::infinity());
    if (IsNaN(grondtal))
        return grondtal;
    if (IsNaN(exponent))
        return exponent;
    if (IsOneindig(grondtal) || IsOneindig(exponent)) {
        // e^(exponent ln grondtal) with one of them infinite: infinity, 0, or (1^infinity) a NaN.
        const Extended lnTeken = grondtal > 1 ? 1 : grondtal < 1 ? -1 : 0;
        const Extended t = exponent * lnTeken;
        if (IsNaN(t))
            return t;
        return t > 0 ? oneindig : 0;
    }
    if (grondtal == 1)
        return 1;

    // ln grondtal = k ln 2 + ln m with sqrt(1/2) <= m < sqrt 2.
    int k = 0;
    Extended m = Ontbind(grondtal, k);
    if (m < ExtendedUit(0xB504F333F9DE6484, -64)) { // sqrt(1/2)
        m = m * 2;
        --k;
    }
    const Paar ln = ln2 * Extended(k) + LnKern(m);
    // e^(11357) is beyond the extended range, e^(-11400) below half its smallest denormal.
    const Extended ruw = exponent * ln.hoog;
    if (ruw > 11360)
        return oneindig;
    if (ruw < -11410)
        return 0;
    // t = exponent ln grondtal = n ln 2 + f with |f| <= ln 2 / 2 (and a little), e^t = 2^n e^f.
    const Paar t = ln * exponent;
    const Extended n = RondEven(t.hoog / ln2.hoog);
    const Paar f = t - ln2 * n;
    const Paar e = ExpKern(f);
    return MaalTweeTot(e.hoog + e.laag, static_cast<int>(n));
}
