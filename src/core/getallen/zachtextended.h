// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended format as a number type with the operators of long double: the core's
// `Extended` where there is no x87 unit, and on x86 in a build with ZW_ZACHT. Every operation
// gives the bits the x87 gives.
#pragma once

#include "zacht.h"

#include <compare>
#include <cstdint>

class ZachtExtended {
public:
    constexpr ZachtExtended() = default;
    ZachtExtended(double d) : z_(ZachtVanDouble(d)) {}
    ZachtExtended(int i) : z_(ZachtVanGeheel(i)) {}
    ZachtExtended(long i) : z_(ZachtVanGeheel(i)) {}
    ZachtExtended(long long i) : z_(ZachtVanGeheel(i)) {}
    ZachtExtended(unsigned i) : z_(ZachtVanGeheel(i)) {}
    ZachtExtended(unsigned long i) : z_(ZachtVanNatuurlijk(i)) {}
    ZachtExtended(unsigned long long i) : z_(ZachtVanNatuurlijk(i)) {}

    static constexpr ZachtExtended Bits(ZachtGetal z)
    {
        ZachtExtended e;
        e.z_ = z;
        return e;
    }
    // m * 2^e for a value in the normal range, at compile time too.
    static constexpr ZachtExtended Uit(uint64_t m, int e)
    {
        if (m == 0)
            return {};
        while (!(m >> 63)) {
            m <<= 1;
            --e;
        }
        return Bits({m, static_cast<uint16_t>(e + 63 + 16383)});
    }
    constexpr ZachtGetal Getal() const { return z_; }

    explicit operator double() const { return ZachtNaarDouble(z_); }
    // Toward zero, as a conversion of a long double to an integer (for values that fit).
    explicit operator long() const { return ZachtAfronden(ZachtAfkappen(z_)); }
    explicit operator long long() const { return ZachtAfronden(ZachtAfkappen(z_)); }
    explicit operator int() const { return static_cast<int>(ZachtAfronden(ZachtAfkappen(z_))); }
    explicit operator unsigned long() const { return ZachtNaarNatuurlijk(z_); }
    explicit operator unsigned long long() const { return ZachtNaarNatuurlijk(z_); }

    friend ZachtExtended operator+(ZachtExtended a, ZachtExtended b) { return Bits(ZachtOptellen(a.z_, b.z_)); }
    friend ZachtExtended operator-(ZachtExtended a, ZachtExtended b) { return Bits(ZachtAftrekken(a.z_, b.z_)); }
    friend ZachtExtended operator*(ZachtExtended a, ZachtExtended b) { return Bits(ZachtVermenigvuldigen(a.z_, b.z_)); }
    friend ZachtExtended operator/(ZachtExtended a, ZachtExtended b) { return Bits(ZachtDelen(a.z_, b.z_)); }
    ZachtExtended operator-() const { return Bits(ZachtNegatief(z_)); }
    ZachtExtended& operator+=(ZachtExtended b) { return *this = *this + b; }
    ZachtExtended& operator-=(ZachtExtended b) { return *this = *this - b; }
    ZachtExtended& operator*=(ZachtExtended b) { return *this = *this * b; }
    ZachtExtended& operator/=(ZachtExtended b) { return *this = *this / b; }

    friend bool operator==(ZachtExtended a, ZachtExtended b) { return ZachtVergelijk(a.z_, b.z_) == 0; }
    friend std::partial_ordering operator<=>(ZachtExtended a, ZachtExtended b)
    {
        switch (ZachtVergelijk(a.z_, b.z_)) {
        case -1: return std::partial_ordering::less;
        case 0: return std::partial_ordering::equivalent;
        case 1: return std::partial_ordering::greater;
        default: return std::partial_ordering::unordered;
        }
    }

private:
    ZachtGetal z_;
};
