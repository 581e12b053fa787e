// SPDX-License-Identifier: GPL-3.0-or-later
#include "zacht.h"

#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace {

using U128 = unsigned __int128;

thread_local unsigned vlaggen = 0;

constexpr int Bias = 16383;
constexpr int MaxExponent = 0x7FFF;
constexpr uint64_t JBit = uint64_t(1) << 63;
constexpr uint64_t QBit = uint64_t(1) << 62;
// The weight of the last bit of a denormal: 2^(1 - 16383 - 63).
constexpr int MinLsb = 1 - Bias - 63;
// The x87's "real indefinite": the NaN an invalid operation gives.
constexpr ZachtGetal Onbepaald{0xC000000000000000ull, 0xFFFF};

enum class Soort {
    Nul,
    Eindig, // normal, denormal or pseudo-denormal
    Oneindig,
    NaN,
    Ongeldig, // an encoding the x87 refuses as an operand: unnormal, pseudo-infinity, pseudo-NaN
};

int Exponent(ZachtGetal a)
{
    return a.tekenExponent & 0x7FFF;
}

bool Teken(ZachtGetal a)
{
    return (a.tekenExponent >> 15) != 0;
}

ZachtGetal Maak(bool teken, int exponent, uint64_t significand)
{
    return {significand, static_cast<uint16_t>((teken ? 0x8000 : 0) | exponent)};
}

Soort SoortVan(ZachtGetal a)
{
    const int e = Exponent(a);
    if (e == MaxExponent) {
        if (!(a.significand & JBit))
            return Soort::Ongeldig;
        return (a.significand << 1) == 0 ? Soort::Oneindig : Soort::NaN;
    }
    if (e == 0)
        return a.significand == 0 ? Soort::Nul : Soort::Eindig;
    return (a.significand & JBit) ? Soort::Eindig : Soort::Ongeldig;
}

bool IsSignalerend(ZachtGetal a)
{
    return SoortVan(a) == Soort::NaN && !(a.significand & QBit);
}

ZachtGetal Stil(ZachtGetal a)
{
    a.significand |= QBit;
    return a;
}

// The value of a finite number as m * 2^e.
struct Uitgepakt {
    uint64_t m;
    int e;
};

Uitgepakt Uitpakken(ZachtGetal a)
{
    const int e = Exponent(a);
    return {a.significand, (e == 0 ? 1 : e) - Bias - 63};
}

// With the highest bit of m set (m not 0).
Uitgepakt Genormaliseerd(Uitgepakt u)
{
    const int schuif = __builtin_clzll(u.m);
    return {u.m << schuif, u.e - schuif};
}

int HoogsteBit(U128 s)
{
    const uint64_t hoog = uint64_t(s >> 64);
    return hoog ? 127 - __builtin_clzll(hoog) : 63 - __builtin_clzll(uint64_t(s));
}

// s * 2^e rounded to nearest (ties to even) to at most `bits` significant bits with a last bit
// of weight at least 2^minLsb: the result as m * 2^lsb. s carries a sticky bit in its last bit
// wherever it is not exact, with at least two bits below the rounding place. `klein` tells
// whether the value, rounded to `bits` bits with no bound on its exponent, lies below the normal
// range (below 2^(minLsb + bits - 1)); `onnauwkeurig` whether the result differs from the value.
struct Afronding {
    U128 m;
    int lsb;
    bool klein;
    bool onnauwkeurig;
};

Afronding RondAf(U128 s, int e, int bits, int minLsb)
{
    const int p = HoogsteBit(s);
    int weg = p - (bits - 1);
    if (minLsb - e > weg)
        weg = minLsb - e;
    // Tiny as the x87 tells it: after rounding to the precision, the exponent unbounded.
    int hoogste = p;
    if (const int wegOnbegrensd = p - (bits - 1); wegOnbegrensd > 0 && wegOnbegrensd < 128) {
        const U128 boven = s >> wegOnbegrensd;
        const U128 rest = s & ((U128(1) << wegOnbegrensd) - 1);
        const U128 half = U128(1) << (wegOnbegrensd - 1);
        if ((rest > half || (rest == half && (boven & 1))) && ((boven + 1) >> bits))
            ++hoogste;
    }
    Afronding a{0, e + weg, e + hoogste < minLsb + bits - 1, false};
    if (weg <= 0) {
        a.m = s << -weg;
        return a;
    }
    U128 rest;
    U128 half;
    if (weg >= 128) {
        a.m = 0;
        rest = s;
        half = weg == 128 ? U128(1) << 127 : 0;
        a.onnauwkeurig = true;
        // Beyond 2^128 the half lies above every s: the value rounds to 0.
        if (weg > 128)
            return a;
    } else {
        a.m = s >> weg;
        rest = s & ((U128(1) << weg) - 1);
        half = U128(1) << (weg - 1);
        a.onnauwkeurig = rest != 0;
    }
    if (rest > half || (rest == half && (a.m & 1)))
        ++a.m;
    if (a.m >> bits) {
        a.m >>= 1;
        ++a.lsb;
    }
    return a;
}

// s * 2^e (s not 0, with a sticky bit as RondAf asks) rounded into the format, with its flags.
ZachtGetal Afgerond(bool teken, U128 s, int e)
{
    const Afronding a = RondAf(s, e, 64, MinLsb);
    if (a.onnauwkeurig)
        vlaggen |= zachtvlag::Onnauwkeurig;
    if (a.klein && a.onnauwkeurig)
        vlaggen |= zachtvlag::Onderloop;
    const uint64_t m = uint64_t(a.m);
    if (m == 0)
        return Maak(teken, 0, 0);
    if (!(m & JBit))
        return Maak(teken, 0, m);
    const int exponent = a.lsb + 63 + Bias;
    if (exponent >= MaxExponent) {
        vlaggen |= zachtvlag::Overloop | zachtvlag::Onnauwkeurig;
        return Maak(teken, MaxExponent, JBit);
    }
    return Maak(teken, exponent, m);
}

// m * 2^e (m not 0) rounded to a double with the sign: its bits, infinity beyond the range.
struct DoubleAfronding {
    uint64_t bits;
    bool klein;
    bool onnauwkeurig;
    bool overloop;
};

DoubleAfronding NaarDoubleBits(bool teken, uint64_t m, int e)
{
    const Afronding r = RondAf(m, e, 53, -1074);
    DoubleAfronding d{teken ? uint64_t(1) << 63 : 0, r.klein, r.onnauwkeurig, false};
    const uint64_t rm = uint64_t(r.m);
    if (!(rm >> 52)) {
        d.bits |= rm; // a denormal double, or zero
        return d;
    }
    const int exponent = r.lsb + 52 + 1023;
    if (exponent >= 0x7FF) {
        d.overloop = true;
        d.bits |= uint64_t(0x7FF) << 52;
        return d;
    }
    d.bits |= (uint64_t(exponent) << 52) | (rm & ((uint64_t(1) << 52) - 1));
    return d;
}

ZachtGetal Ongeldig()
{
    vlaggen |= zachtvlag::Ongeldig;
    return Onbepaald;
}

// The result of an operation on two values of which at least one is a NaN, as the x87 chooses
// it: a quiet NaN before a signalling one, otherwise the larger significand, and of two equal
// ones the positive; always quiet. A signalling NaN raises the invalid flag.
ZachtGetal NaNUit(ZachtGetal a, ZachtGetal b)
{
    const bool aNaN = SoortVan(a) == Soort::NaN;
    const bool bNaN = SoortVan(b) == Soort::NaN;
    if (IsSignalerend(a) || IsSignalerend(b))
        vlaggen |= zachtvlag::Ongeldig;
    if (!bNaN)
        return Stil(a);
    if (!aNaN)
        return Stil(b);
    const bool aStil = (a.significand & QBit) != 0;
    const bool bStil = (b.significand & QBit) != 0;
    if (aStil != bStil)
        return aStil ? a : b;
    if (a.significand != b.significand)
        return Stil(a.significand > b.significand ? a : b);
    return Stil(Maak(Teken(a) && Teken(b), MaxExponent, a.significand));
}

// The result of an operation with an operand that is a NaN or an encoding the x87 refuses; none
// for two numbers.
std::optional<ZachtGetal> NaNOperand(ZachtGetal a, Soort sa, ZachtGetal b, Soort sb)
{
    if (sa == Soort::Ongeldig || sb == Soort::Ongeldig)
        return Ongeldig();
    if (sa == Soort::NaN || sb == Soort::NaN)
        return NaNUit(a, b);
    return std::nullopt;
}

ZachtGetal Som(ZachtGetal a, ZachtGetal b, bool aftrekken)
{
    const Soort sa = SoortVan(a), sb = SoortVan(b);
    if (const auto nan = NaNOperand(a, sa, b, sb))
        return *nan;
    const bool ta = Teken(a);
    const bool tb = Teken(b) != aftrekken;
    if (sa == Soort::Oneindig) {
        if (sb == Soort::Oneindig && ta != tb)
            return Ongeldig();
        return a;
    }
    if (sb == Soort::Oneindig)
        return Maak(tb, MaxExponent, JBit);
    if (sa == Soort::Nul && sb == Soort::Nul)
        return Maak(ta && tb, 0, 0);
    if (sa == Soort::Nul) {
        const Uitgepakt u = Uitpakken(b);
        return Afgerond(tb, u.m, u.e);
    }
    if (sb == Soort::Nul) {
        const Uitgepakt u = Uitpakken(a);
        return Afgerond(ta, u.m, u.e);
    }
    Uitgepakt ua = Uitpakken(a), ub = Uitpakken(b);
    bool tx = ta, ty = tb;
    if (ua.e < ub.e) {
        std::swap(ua, ub);
        std::swap(tx, ty);
    }
    const int d = ua.e - ub.e;
    const U128 x = U128(ua.m) << 63;
    U128 y = U128(ub.m) << 63;
    if (d >= 127) {
        y = 1;
    } else if (d > 0) {
        const bool plakt = (y & ((U128(1) << d) - 1)) != 0;
        y = (y >> d) | U128(plakt);
    }
    const int e = ua.e - 63;
    if (tx == ty)
        return Afgerond(tx, x + y, e);
    if (x == y)
        return Maak(false, 0, 0);
    return x > y ? Afgerond(tx, x - y, e) : Afgerond(ty, y - x, e);
}

} // namespace

unsigned ZachtVlaggen()
{
    return vlaggen;
}

void ZachtVlaggenWissen()
{
    vlaggen = 0;
}

#if defined(__x86_64__) || defined(__i386__)
ZachtGetal ZachtVanLongDouble(long double x)
{
    ZachtGetal z;
    std::memcpy(&z.significand, &x, 8);
    std::memcpy(&z.tekenExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return z;
}

long double ZachtNaarLongDouble(ZachtGetal z)
{
    long double x = 0;
    std::memcpy(&x, &z.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &z.tekenExponent, 2);
    return x;
}
#elif __LDBL_MANT_DIG__ == 113
ZachtGetal ZachtVanLongDouble(long double x)
{
    // The 128-bit format: the sign and the same 15-bit exponent, then 112 bits of fraction with an
    // implicit integer bit; rounded once to 64 bits.
    U128 bits;
    std::memcpy(&bits, &x, sizeof bits);
    const bool teken = (bits >> 127) != 0;
    const int e = int((bits >> 112) & 0x7FFF);
    const U128 breuk = bits & ((U128(1) << 112) - 1);
    if (e == MaxExponent) {
        if (breuk == 0)
            return Maak(teken, MaxExponent, JBit);
        return Stil(Maak(teken, MaxExponent, JBit | uint64_t(breuk >> 49)));
    }
    if (e == 0 && breuk == 0)
        return Maak(teken, 0, 0);
    const U128 m = e == 0 ? breuk : breuk | (U128(1) << 112);
    return Afgerond(teken, m, (e == 0 ? 1 : e) - Bias - 112);
}
#endif

bool ZachtIsNaN(ZachtGetal a)
{
    return SoortVan(a) == Soort::NaN;
}

bool ZachtIsOneindig(ZachtGetal a)
{
    return SoortVan(a) == Soort::Oneindig;
}

ZachtGetal ZachtOptellen(ZachtGetal a, ZachtGetal b)
{
    return Som(a, b, false);
}

ZachtGetal ZachtAftrekken(ZachtGetal a, ZachtGetal b)
{
    return Som(a, b, true);
}

ZachtGetal ZachtNegatief(ZachtGetal a)
{
    a.tekenExponent ^= 0x8000;
    return a;
}

ZachtGetal ZachtVermenigvuldigen(ZachtGetal a, ZachtGetal b)
{
    const Soort sa = SoortVan(a), sb = SoortVan(b);
    if (const auto nan = NaNOperand(a, sa, b, sb))
        return *nan;
    const bool teken = Teken(a) != Teken(b);
    if (sa == Soort::Oneindig || sb == Soort::Oneindig) {
        if (sa == Soort::Nul || sb == Soort::Nul)
            return Ongeldig();
        return Maak(teken, MaxExponent, JBit);
    }
    if (sa == Soort::Nul || sb == Soort::Nul)
        return Maak(teken, 0, 0);
    const Uitgepakt ua = Uitpakken(a), ub = Uitpakken(b);
    return Afgerond(teken, U128(ua.m) * ub.m, ua.e + ub.e);
}

ZachtGetal ZachtDelen(ZachtGetal a, ZachtGetal b)
{
    const Soort sa = SoortVan(a), sb = SoortVan(b);
    if (const auto nan = NaNOperand(a, sa, b, sb))
        return *nan;
    const bool teken = Teken(a) != Teken(b);
    if (sa == Soort::Oneindig) {
        if (sb == Soort::Oneindig)
            return Ongeldig();
        return Maak(teken, MaxExponent, JBit);
    }
    if (sb == Soort::Oneindig)
        return Maak(teken, 0, 0);
    if (sb == Soort::Nul) {
        if (sa == Soort::Nul)
            return Ongeldig();
        vlaggen |= zachtvlag::DelenDoorNul;
        return Maak(teken, MaxExponent, JBit);
    }
    if (sa == Soort::Nul)
        return Maak(teken, 0, 0);
    const Uitgepakt ua = Genormaliseerd(Uitpakken(a)), ub = Genormaliseerd(Uitpakken(b));
    // Two more quotient bits than the 64 or 65 of the first division, and the rest as sticky bit.
    const U128 n = U128(ua.m) << 64;
    U128 q = n / ub.m;
    U128 r = n % ub.m;
    q = (q << 2) | ((r << 2) / ub.m);
    r = (r << 2) % ub.m;
    return Afgerond(teken, (q << 1) | U128(r != 0), ua.e - 64 - ub.e - 3);
}

ZachtGetal ZachtWortel(ZachtGetal a)
{
    switch (SoortVan(a)) {
    case Soort::Ongeldig: return Ongeldig();
    case Soort::NaN:
        if (IsSignalerend(a))
            vlaggen |= zachtvlag::Ongeldig;
        return Stil(a);
    case Soort::Nul: return a;
    case Soort::Oneindig: return Teken(a) ? Ongeldig() : a;
    case Soort::Eindig: break;
    }
    if (Teken(a))
        return Ongeldig();
    const Uitgepakt u = Genormaliseerd(Uitpakken(a));
    // n * 2^(u.e - k) with an even exponent and n of 127 or 128 bits: its root has 64.
    const int k = (u.e & 1) ? 63 : 64;
    U128 n = U128(u.m) << k;
    U128 wortel = 0;
    U128 bit = U128(1) << 126;
    while (bit > n)
        bit >>= 2;
    while (bit != 0) {
        if (n >= wortel + bit) {
            n -= wortel + bit;
            wortel = (wortel >> 1) + bit;
        } else {
            wortel >>= 1;
        }
        bit >>= 2;
    }
    // The root lies in [wortel, wortel + 1); it rounds up exactly when the rest exceeds wortel
    // (no root of a number of this kind lies halfway).
    int e = (u.e - k) / 2;
    if (n != 0)
        vlaggen |= zachtvlag::Onnauwkeurig;
    if (n > wortel) {
        ++wortel;
        if (wortel >> 64) {
            wortel >>= 1;
            ++e;
        }
    }
    return Maak(false, e + 63 + Bias, uint64_t(wortel));
}

ZachtGetal ZachtVanDouble(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    const bool teken = (bits >> 63) != 0;
    const int e = int((bits >> 52) & 0x7FF);
    const uint64_t breuk = bits & ((uint64_t(1) << 52) - 1);
    if (e == 0x7FF) {
        if (breuk == 0)
            return Maak(teken, MaxExponent, JBit);
        const ZachtGetal nan = Maak(teken, MaxExponent, JBit | (breuk << 11));
        if (!(nan.significand & QBit))
            vlaggen |= zachtvlag::Ongeldig;
        return Stil(nan);
    }
    if (e == 0) {
        if (breuk == 0)
            return Maak(teken, 0, 0);
        return Afgerond(teken, breuk, -1074);
    }
    return Maak(teken, e - 1023 + Bias, ((breuk | (uint64_t(1) << 52)) << 11));
}

double ZachtNaarDouble(ZachtGetal a)
{
    const bool teken = Teken(a);
    uint64_t bits = teken ? uint64_t(1) << 63 : 0;
    switch (SoortVan(a)) {
    case Soort::Ongeldig:
        bits = 0xFFF8000000000000ull;
        vlaggen |= zachtvlag::Ongeldig;
        break;
    case Soort::NaN:
        if (!(a.significand & QBit))
            vlaggen |= zachtvlag::Ongeldig;
        bits |= (uint64_t(0x7FF) << 52) | ((a.significand >> 11) & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 51);
        break;
    case Soort::Oneindig: bits |= uint64_t(0x7FF) << 52; break;
    case Soort::Nul: break;
    case Soort::Eindig: {
        const Uitgepakt u = Uitpakken(a);
        const DoubleAfronding r = NaarDoubleBits(teken, u.m, u.e);
        if (r.onnauwkeurig)
            vlaggen |= zachtvlag::Onnauwkeurig;
        if (r.klein && r.onnauwkeurig)
            vlaggen |= zachtvlag::Onderloop;
        if (r.overloop)
            vlaggen |= zachtvlag::Overloop | zachtvlag::Onnauwkeurig;
        bits = r.bits;
        break;
    }
    }
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

ZachtGetal ZachtVanGeheel(int64_t i)
{
    if (i == 0)
        return Maak(false, 0, 0);
    const uint64_t grootte = i < 0 ? uint64_t(0) - uint64_t(i) : uint64_t(i);
    return Afgerond(i < 0, grootte, 0);
}

int64_t ZachtAfronden(ZachtGetal a)
{
    constexpr int64_t Onbepaalde = std::numeric_limits<int64_t>::min();
    const Soort s = SoortVan(a);
    if (s == Soort::Nul)
        return 0;
    if (s != Soort::Eindig) {
        vlaggen |= zachtvlag::Ongeldig;
        return Onbepaalde;
    }
    const bool teken = Teken(a);
    const Uitgepakt u = Uitpakken(a);
    U128 grootte;
    bool onnauwkeurig = false;
    if (u.e >= 0) {
        if (u.e >= 64) {
            vlaggen |= zachtvlag::Ongeldig;
            return Onbepaalde;
        }
        grootte = U128(u.m) << u.e;
    } else {
        const Afronding r = RondAf(u.m, u.e, 127, 0);
        onnauwkeurig = r.onnauwkeurig;
        grootte = r.m << r.lsb;
    }
    // Beyond the integers only the invalid flag, as the x87 stores it.
    const U128 grens = U128(1) << 63;
    if (grootte > grens || (grootte == grens && !teken)) {
        vlaggen |= zachtvlag::Ongeldig;
        return Onbepaalde;
    }
    if (onnauwkeurig)
        vlaggen |= zachtvlag::Onnauwkeurig;
    const uint64_t g = uint64_t(grootte);
    return teken ? int64_t(uint64_t(0) - g) : int64_t(g);
}

ZachtGetal ZachtVanNatuurlijk(uint64_t n)
{
    if (n == 0)
        return Maak(false, 0, 0);
    return Afgerond(false, n, 0);
}

uint64_t ZachtNaarNatuurlijk(ZachtGetal a)
{
    if (SoortVan(a) != Soort::Eindig || Teken(a))
        return 0;
    const Uitgepakt u = Uitpakken(a);
    if (u.e >= 0)
        return u.e >= 64 ? 0 : u.m << u.e;
    return u.e <= -64 ? 0 : u.m >> -u.e;
}

ZachtGetal ZachtAbs(ZachtGetal a)
{
    a.tekenExponent &= 0x7FFF;
    return a;
}

namespace {

// The result of an exact operation on a value that is not a finite number other than zero: a zero
// or an infinity itself, a NaN quiet; none for a finite number other than zero.
std::optional<ZachtGetal> NietEindigUit(ZachtGetal a)
{
    switch (SoortVan(a)) {
    case Soort::Nul:
    case Soort::Oneindig: return a;
    case Soort::NaN: return NaNUit(a, a);
    case Soort::Ongeldig: return Ongeldig();
    case Soort::Eindig: break;
    }
    return std::nullopt;
}

enum class NaarGeheel {
    Afkappen,
    Omlaag,
    RondEven
};

ZachtGetal Geheel(ZachtGetal a, NaarGeheel wijze)
{
    if (const auto uit = NietEindigUit(a))
        return *uit;
    const Uitgepakt u = Uitpakken(a);
    if (u.e >= 0)
        return a; // no bits below the unit
    const bool teken = Teken(a);
    const int k = -u.e; // bits below the unit
    // The integer part q and the rest below it, compared with a half.
    uint64_t q = 0;
    int rest = 0; // -1 below a half, 0 a half, 1 above (with some rest)
    if (k > 64) {
        rest = -1;
    } else {
        q = k == 64 ? 0 : u.m >> k;
        const U128 onder = U128(u.m) & ((U128(1) << k) - 1);
        const U128 half = U128(1) << (k - 1);
        rest = onder < half ? -1 : onder == half ? 0 : 1;
        if (onder == 0)
            return a;
    }
    vlaggen |= zachtvlag::Onnauwkeurig;
    switch (wijze) {
    case NaarGeheel::Afkappen: break;
    case NaarGeheel::Omlaag: q += teken ? 1 : 0; break;
    case NaarGeheel::RondEven: q += (rest > 0 || (rest == 0 && (q & 1))) ? 1 : 0; break;
    }
    if (q == 0)
        return Maak(teken, 0, 0);
    return Afgerond(teken, q, 0);
}

} // namespace

ZachtGetal ZachtAfkappen(ZachtGetal a)
{
    return Geheel(a, NaarGeheel::Afkappen);
}

ZachtGetal ZachtOmlaag(ZachtGetal a)
{
    return Geheel(a, NaarGeheel::Omlaag);
}

ZachtGetal ZachtRondEven(ZachtGetal a)
{
    return Geheel(a, NaarGeheel::RondEven);
}

ZachtGetal ZachtMaalTweeTot(ZachtGetal a, int n)
{
    if (const auto uit = NietEindigUit(a))
        return *uit;
    // Beyond these bounds every finite value overflows or underflows to zero all the same.
    n = n < -40000 ? -40000 : n > 40000 ? 40000 : n;
    const Uitgepakt u = Uitpakken(a);
    return Afgerond(Teken(a), U128(u.m) << 2, u.e + n - 2);
}

ZachtGetal ZachtOntbind(ZachtGetal a, int& e)
{
    e = 0;
    if (const auto uit = NietEindigUit(a))
        return *uit;
    const Uitgepakt u = Genormaliseerd(Uitpakken(a));
    e = u.e + 64;
    return Maak(Teken(a), Bias - 1, u.m);
}

int ZachtVergelijk(ZachtGetal a, ZachtGetal b)
{
    const Soort sa = SoortVan(a), sb = SoortVan(b);
    if (sa == Soort::NaN || sb == Soort::NaN || sa == Soort::Ongeldig || sb == Soort::Ongeldig)
        return 2;
    if (sa == Soort::Nul && sb == Soort::Nul)
        return 0;
    const bool ta = Teken(a), tb = Teken(b);
    // Both magnitudes as (class, exponent, significand), normalised, to compare in that order.
    const auto grootte = [](ZachtGetal x, Soort s) {
        struct G {
            int klasse;
            int e;
            uint64_t m;
        };
        if (s == Soort::Nul)
            return G{0, 0, 0};
        if (s == Soort::Oneindig)
            return G{2, 0, 0};
        const Uitgepakt u = Genormaliseerd(Uitpakken(x));
        return G{1, u.e, u.m};
    };
    const auto ga = grootte(a, sa), gb = grootte(b, sb);
    int magnitude = 0;
    if (ga.klasse != gb.klasse)
        magnitude = ga.klasse < gb.klasse ? -1 : 1;
    else if (ga.e != gb.e)
        magnitude = ga.e < gb.e ? -1 : 1;
    else if (ga.m != gb.m)
        magnitude = ga.m < gb.m ? -1 : 1;
    if (sa == Soort::Nul)
        return tb ? 1 : -1;
    if (sb == Soort::Nul)
        return ta ? -1 : 1;
    if (ta != tb)
        return ta ? -1 : 1;
    return ta ? -magnitude : magnitude;
}
