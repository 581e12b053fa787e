// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts and the reading of typed numbers.
//
// Every shown number goes through the decimal digits of its exact value: first rounded to 18
// significant digits (decided on the exact value, with a small natural-number arithmetic, since
// most powers of ten are not exact in extended precision), then that digit string is rounded once
// more to the digits the text keeps, halves away from zero. Typed numbers are read digit by digit into an
// extended integer that is then scaled by a power of ten.
#include "getal.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <math.h>
#include <vector>

namespace {

// 10^0 .. 10^31; up to 10^27 exact (5^27 fits 64 bits), above that correctly rounded to the 64-bit
// significand.
constexpr std::array<Extended, 32> KleineMachten()
{
    std::array<Extended, 32> machten{};
    uint64_t vijfTotK = 1;
    for (int k = 0; k < 28; ++k, vijfTotK *= 5)
        machten[k] = ExtendedUit(vijfTotK, k); // 10^k = 5^k * 2^k
    machten[28] = ExtendedUit(0x813F3978F8940984, 30);
    machten[29] = ExtendedUit(0xA18F07D736B90BE5, 33);
    machten[30] = ExtendedUit(0xC9F2C9CD04674EDF, 36);
    machten[31] = ExtendedUit(0xFC6F7C4045812296, 39);
    return machten;
}
constexpr std::array<Extended, 32> kleineMachten = KleineMachten();
// 10^32, 10^64, ..., 10^4096, each correctly rounded.
constexpr Extended groteMachten[8] = {
    ExtendedUit(0x9DC5ADA82B70B59E, 43),   ExtendedUit(0xC2781F49FFCFA6D5, 149),
    ExtendedUit(0x93BA47C980E98CE0, 362),  ExtendedUit(0xAA7EEBFB9DF9DE8E, 787),
    ExtendedUit(0xE319A0AEA60E91C7, 1637), ExtendedUit(0xC976758681750C17, 3338),
    ExtendedUit(0x9E8B3B5DC53D5DE5, 6740), ExtendedUit(0xC46052028A20979B, 13543),
};

// Largest power of ten that one scaling step uses; 10^4900 is well inside the extended range.
constexpr int64_t grootsteStap = 4900;

// 10^n for 0 <= n <= grootsteStap: exact up to 10^27, within a few units in the last place above.
Extended TienTot(int64_t n)
{
    Extended resultaat = kleineMachten[n & 31];
    n >>= 5;
    for (int i = 0; n != 0; ++i, n >>= 1)
        if (n & 1)
            resultaat *= groteMachten[i];
    return resultaat;
}

// waarde * 10^n in extended precision: multiplied by the power for n >= 0, divided by 10^-n for
// n < 0 (so that every exact power gives a single rounding). Powers beyond the extended range are
// applied in steps, so a tiny result underflows quietly instead of overflowing on the way.
Extended MaalTienTot(Extended waarde, int64_t n)
{
    while (n > grootsteStap) {
        waarde *= TienTot(grootsteStap);
        n -= grootsteStap;
        if (IsOneindig(waarde))
            return waarde;
    }
    while (n < -grootsteStap) {
        waarde /= TienTot(grootsteStap);
        n += grootsteStap;
        if (waarde == 0)
            return waarde;
    }
    return n >= 0 ? waarde * TienTot(n) : waarde / TienTot(-n);
}

// A natural number of any size, for the exact decimal digits of an extended value: 32-bit words,
// the lowest first, no leading zero words.
class Natuurlijk {
public:
    explicit Natuurlijk(uint64_t waarde = 0)
    {
        while (waarde != 0) {
            woorden_.push_back(static_cast<uint32_t>(waarde));
            waarde >>= 32;
        }
    }

    // 5^n.
    static Natuurlijk VijfTot(int64_t n)
    {
        constexpr uint32_t vijfTot13 = 1220703125u;
        Natuurlijk uit(1);
        for (; n >= 13; n -= 13)
            uit.Maal(vijfTot13);
        uint32_t rest = 1;
        for (; n > 0; --n)
            rest *= 5;
        uit.Maal(rest);
        return uit;
    }

    Natuurlijk& Maal(uint64_t factor)
    {
        if (factor == 0 || woorden_.empty()) {
            woorden_.clear();
            return *this;
        }
        const uint32_t laag = static_cast<uint32_t>(factor);
        const uint32_t hoog = static_cast<uint32_t>(factor >> 32);
        if (hoog == 0)
            return MaalWoord(laag);
        Natuurlijk deel = *this;
        deel.MaalWoord(hoog).Schuif(32);
        MaalWoord(laag);
        return Plus(deel);
    }

    // Times 2^bits.
    Natuurlijk& Schuif(int64_t bits)
    {
        if (woorden_.empty() || bits <= 0)
            return *this;
        const int64_t heel = bits / 32;
        const int rest = static_cast<int>(bits % 32);
        if (rest != 0) {
            uint32_t over = 0;
            for (uint32_t& w : woorden_) {
                const uint32_t nieuw = (w << rest) | over;
                over = w >> (32 - rest);
                w = nieuw;
            }
            if (over != 0)
                woorden_.push_back(over);
        }
        if (heel > 0) {
            // New low words of zeros (built anew: GCC 12 warns falsely, -Wnull-dereference, about
            // inserting at the front).
            std::vector<uint32_t> geschoven(static_cast<size_t>(heel) + woorden_.size(), 0u);
            std::copy(woorden_.begin(), woorden_.end(), geschoven.begin() + heel);
            woorden_.swap(geschoven);
        }
        return *this;
    }

    friend int Vergelijk(const Natuurlijk& p, const Natuurlijk& q)
    {
        if (p.woorden_.size() != q.woorden_.size())
            return p.woorden_.size() < q.woorden_.size() ? -1 : 1;
        for (size_t i = p.woorden_.size(); i-- > 0;)
            if (p.woorden_[i] != q.woorden_[i])
                return p.woorden_[i] < q.woorden_[i] ? -1 : 1;
        return 0;
    }

private:
    Natuurlijk& MaalWoord(uint32_t factor)
    {
        uint64_t over = 0;
        for (uint32_t& w : woorden_) {
            const uint64_t p = static_cast<uint64_t>(w) * factor + over;
            w = static_cast<uint32_t>(p);
            over = p >> 32;
        }
        if (over != 0)
            woorden_.push_back(static_cast<uint32_t>(over));
        if (factor == 0)
            woorden_.clear();
        return *this;
    }

    Natuurlijk& Plus(const Natuurlijk& ander)
    {
        if (woorden_.size() < ander.woorden_.size())
            woorden_.resize(ander.woorden_.size(), 0u);
        uint64_t over = 0;
        for (size_t i = 0; i < woorden_.size(); ++i) {
            const uint64_t s =
                static_cast<uint64_t>(woorden_[i]) + (i < ander.woorden_.size() ? ander.woorden_[i] : 0u) + over;
            woorden_[i] = static_cast<uint32_t>(s);
            over = s >> 32;
        }
        if (over != 0)
            woorden_.push_back(static_cast<uint32_t>(over));
        return *this;
    }

    std::vector<uint32_t> woorden_;
};

// A positive finite extended value times 10^s, exactly, as the fraction teller / noemer.
struct Breuk {
    Natuurlijk teller;
    Natuurlijk noemer;
};

Breuk Geschaald(Extended a, int64_t s)
{
    // a = m * 2^e with a 64-bit integer m (denormals included).
    int E = 0;
    const Extended f = Ontbind(a, E);
    const uint64_t m = static_cast<uint64_t>(MaalTweeTot(f, 64));
    const int64_t e = static_cast<int64_t>(E) - 64;
    // a * 10^s = m * 5^s * 2^(e + s).
    Breuk b{Natuurlijk(m), Natuurlijk(1)};
    if (s >= 0)
        b.teller = Natuurlijk::VijfTot(s).Maal(m);
    else
        b.noemer = Natuurlijk::VijfTot(-s);
    if (e + s >= 0)
        b.teller.Schuif(e + s);
    else
        b.noemer.Schuif(-(e + s));
    return b;
}

// teller * p compared with noemer * q.
int VergelijkMaal(const Natuurlijk& teller, uint64_t p, const Natuurlijk& noemer, uint64_t q)
{
    Natuurlijk links = teller;
    Natuurlijk rechts = noemer;
    return Vergelijk(links.Maal(p), rechts.Maal(q));
}

// The decimal digits of a value: |v| ~ 0.d1 d2 ... dn * 10^K, without trailing zeros. No digits
// means zero (never negative).
struct DecimaleCijfers {
    bool negatief = false;
    std::string cijfers;
    int K = 0;
};

constexpr int onbeperkt = INT_MAX / 4;

// P: most significant digits kept; D: most decimals kept (onbeperkt for no limit).
DecimaleCijfers Cijfers(Extended v, int P, int D)
{
    DecimaleCijfers uit;
    if (v == 0)
        return uit;
    const Extended a = Abs(v);

    constexpr uint64_t tienTot17 = 100000000000000000ull;
    constexpr uint64_t tienTot18 = 1000000000000000000ull;
    // A first guess of K from the binary exponent (decided exactly below when it is off).
    int E = 0;
    const double f = static_cast<double>(Ontbind(a, E));
    int K = static_cast<int>(std::floor(std::log10(f) + E * 0.30102999566398120)) + 1;
    uint64_t geheel = 0;
    bool bekend = false;

    // Mostly the extended product settles it: scaled by an exact power of ten it is rounded once,
    // so it lies within 1/32 of the exact a * 10^(18-K) (half a unit in its last place near
    // 10^18). Away from the bounds of [10^17, 10^18) and from a half, its nearest integer is that
    // of the exact value.
    const int64_t s = 18 - static_cast<int64_t>(K);
    if (s >= -27 && s <= 27) {
        const Extended x = s >= 0 ? a * kleineMachten[s] : a / kleineMachten[-s];
        if (x >= Extended(1e17) + 1 && x < Extended(1e18) - 1 &&
            Abs(x - Omlaag(x) - Extended(0.5)) > Extended(0.0625)) {
            geheel = static_cast<uint64_t>(RondEven(x));
            bekend = true;
        }
    }

    if (!bekend) {
        // K with 10^(K-1) <= a < 10^K, decided on the exact value: the logarithm only guesses,
        // and the guess is moved until a * 10^(18-K) lies in [10^17, 10^18).
        Breuk b = Geschaald(a, 18 - static_cast<int64_t>(K));
        for (;;) {
            if (VergelijkMaal(b.teller, 1, b.noemer, tienTot17) < 0)
                --K;
            else if (VergelijkMaal(b.teller, 1, b.noemer, tienTot18) >= 0)
                ++K;
            else
                break;
            b = Geschaald(a, 18 - static_cast<int64_t>(K));
        }
        // 18 significant digits: the exact a * 10^(18-K) rounded to an integer, ties to even.
        // The extended product comes within a few units; the exact fraction decides.
        const Extended schatting = MaalTienTot(a, 18 - static_cast<int64_t>(K));
        geheel =
            std::clamp<uint64_t>(static_cast<uint64_t>(std::clamp<Extended>(schatting, Extended(1e17), Extended(1e18))),
                                 tienTot17, tienTot18 - 1);
        while (geheel + 1 < tienTot18 && VergelijkMaal(b.noemer, geheel + 1, b.teller, 1) <= 0)
            ++geheel;
        while (VergelijkMaal(b.noemer, geheel, b.teller, 1) > 0)
            --geheel;
        const int half = VergelijkMaal(b.teller, 2, b.noemer, 2 * geheel + 1);
        if (half > 0 || (half == 0 && (geheel & 1u)))
            ++geheel;
    }
    // A carry to 10^18 adds a digit in front.
    if (geheel >= tienTot18) {
        geheel = tienTot17;
        ++K;
    }
    std::string c = std::to_string(geheel);

    // Keep N digits, rounding the 18-digit string once more, halves away from zero.
    const int64_t N = std::min<int64_t>(static_cast<int64_t>(K) + D, P);
    if (N < 0)
        return uit;
    if (N < 18) {
        const bool omhoog = c[N] >= '5';
        c.resize(N);
        if (omhoog) {
            int i = static_cast<int>(N) - 1;
            while (i >= 0 && c[i] == '9')
                c[i--] = '0';
            if (i >= 0) {
                ++c[i];
            } else {
                c.assign(1, '1');
                ++K;
            }
        }
    }
    while (!c.empty() && c.back() == '0')
        c.pop_back();
    if (c.empty())
        return uit;
    uit.negatief = v < 0;
    uit.cijfers = std::move(c);
    uit.K = K;
    return uit;
}

std::string NietEindig(Extended waarde)
{
    if (IsNaN(waarde))
        return "NAN";
    return waarde < 0 ? "-INF" : "INF";
}

} // namespace

std::string GetalTekst(Extended waarde)
{
    return GetalTekstCijfers(waarde, 15);
}

std::string KortsteTekst(Extended waarde, const std::function<bool(double)>& goed)
{
    for (int n = 1; n < 18; ++n) {
        std::string tekst = GetalTekstCijfers(waarde, n);
        try {
            if (goed(NaarDouble(TekstNaarGetal(tekst))))
                return tekst;
        } catch (const EMathError&) {
            // Rounded beyond the largest double: more digits are needed.
        }
    }
    return GetalTekstCijfers(waarde, 18);
}

std::string KortsteGetalTekst(double waarde)
{
    return KortsteTekst(waarde, [waarde](double gelezen) { return gelezen == waarde; });
}

std::string GetalTekstCijfers(Extended waarde, int cijfers)
{
    if (!IsEindig(waarde)) [[unlikely]]
        return NietEindig(waarde);
    const DecimaleCijfers d = Cijfers(waarde, std::clamp(cijfers, 1, 18), onbeperkt);
    if (d.cijfers.empty())
        return "0";
    const std::string& sep = DecimaalTekenTekst();
    const int n = static_cast<int>(d.cijfers.size());
    std::string tekst = d.negatief ? "-" : "";
    if (d.K >= -3 && d.K <= 15) {
        if (d.K > 0) {
            if (n <= d.K) {
                tekst += d.cijfers;
                tekst.append(d.K - n, '0');
            } else {
                tekst += d.cijfers.substr(0, d.K);
                tekst += sep;
                tekst += d.cijfers.substr(d.K);
            }
        } else {
            tekst += '0';
            tekst += sep;
            tekst.append(-d.K, '0');
            tekst += d.cijfers;
        }
    } else {
        tekst += d.cijfers[0];
        if (n > 1) {
            tekst += sep;
            tekst += d.cijfers.substr(1);
        }
        tekst += 'E';
        tekst += std::to_string(d.K - 1);
    }
    return tekst;
}

std::string TweeDecimalenTekst(Extended waarde)
{
    if (!IsEindig(waarde)) [[unlikely]]
        return NietEindig(waarde);
    const DecimaleCijfers d = Cijfers(waarde, 18, 2);
    if (d.cijfers.empty())
        return DecimaalTekenTekst() + "00";
    if (d.K > 18)
        return GetalTekst(waarde);
    std::string tekst = d.negatief ? "-" : "";
    // All digits with the decimal point after position K; there are never more than two decimals.
    std::string alle = d.cijfers;
    int K = d.K;
    if (K < 0) {
        alle.insert(0, -K, '0');
        K = 0;
    }
    if (static_cast<int>(alle.size()) < K + 2)
        alle.append(K + 2 - alle.size(), '0');
    tekst += alle.substr(0, K);
    tekst += DecimaalTekenTekst();
    tekst += alle.substr(K, 2);
    return tekst;
}

std::string GeheelTekst(int32_t waarde)
{
    return std::to_string(waarde);
}

Extended TekstNaarGetal(const std::string& tekst)
{
    const auto ongeldig = [&tekst] { return EConvertError("'" + tekst + "' is not a valid floating point value"); };
    const auto isCijfer = [](char c) { return c >= '0' && c <= '9'; };
    const std::string& sep = DecimaalTekenTekst();
    const size_t lengte = tekst.size();
    size_t i = 0;

    while (i < lengte && tekst[i] == ' ')
        ++i;
    bool negatief = false;
    if (i < lengte && (tekst[i] == '+' || tekst[i] == '-'))
        negatief = tekst[i++] == '-';

    // All digits before and after the separator form one integer, rounded at every step.
    Extended geheel = 0;
    int64_t decimalen = 0;
    bool gelezen = false;
    while (i < lengte && isCijfer(tekst[i])) {
        geheel = geheel * 10 + (tekst[i++] - '0');
        gelezen = true;
    }
    if (i < lengte && tekst.compare(i, sep.size(), sep) == 0) {
        i += sep.size();
        gelezen = true;
        while (i < lengte && isCijfer(tekst[i])) {
            geheel = geheel * 10 + (tekst[i++] - '0');
            ++decimalen;
        }
    }
    if (!gelezen)
        throw ongeldig();

    // The exponent takes digits only while it is below 500.
    int64_t exponent = 0;
    if (i < lengte && (tekst[i] == 'E' || tekst[i] == 'e')) {
        ++i;
        bool exponentNegatief = false;
        if (i < lengte && (tekst[i] == '+' || tekst[i] == '-'))
            exponentNegatief = tekst[i++] == '-';
        while (i < lengte && isCijfer(tekst[i]) && exponent < 500)
            exponent = exponent * 10 + (tekst[i++] - '0');
        if (exponentNegatief)
            exponent = -exponent;
    }

    while (i < lengte && tekst[i] == ' ')
        ++i;
    if (i != lengte)
        throw ongeldig();

    if (IsOneindig(geheel))
        throw ongeldig();
    const Extended waarde = MaalTienTot(geheel, exponent - decimalen);
    if (IsOneindig(waarde))
        throw ongeldig();
    return negatief ? -waarde : waarde;
}

std::string PuntTekst(double x, double y, GetalSchrijver getal)
{
    std::string tekst = "(";
    tekst += getal(x);
    tekst += ", ";
    tekst += getal(y);
    tekst += ")";
    return tekst;
}

std::string ComplexTekst(double a, double b, GetalSchrijver getal, std::string_view tussen)
{
    std::string tekst = getal(a);
    tekst += tussen;
    tekst += b < 0 ? "-" : "+";
    tekst += tussen;
    tekst += getal(b < 0 ? -Extended(b) : b);
    tekst += "i";
    return tekst;
}
