// SPDX-License-Identifier: GPL-3.0-or-later
#include "getal.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Every test starts and ends with the separator ".".
class Getal : public ::testing::Test {
protected:
    void SetUp() override { ZetDecimaalTeken('.'); }
    void TearDown() override { ZetDecimaalTeken('.'); }
};

// The expected text written with '.' as separator, with that separator replaced.
std::string Met(char scheidingsteken, std::string tekst)
{
    for (char& c : tekst)
        if (c == '.')
            c = scheidingsteken;
    return tekst;
}

std::string Melding(const std::string& tekst)
{
    return "'" + tekst + "' is not a valid floating point value";
}

// The message of the EConvertError that reading the text raises, or "" when it reads.
std::string LeesFout(const std::string& tekst)
{
    try {
        TekstNaarGetal(tekst);
    } catch (const EConvertError& fout) {
        return fout.what();
    }
    return "";
}

const char scheidingstekens[] = {'.', ','};

} // namespace

TEST_F(Getal, GetalTekstShowsAtMostFifteenDigitsInFixedOrScientificNotation)
{
    struct Geval {
        Extended waarde;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {2.0, "2"},
        {-2.0, "-2"},
        {0.5, "0.5"},
        {0.25, "0.25"},
        {1.5, "1.5"},
        {0.36, "0.36"},
        {-1.754878, "-1.754878"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {std::sqrt(2.0), "1.4142135623731"},
        {3.141592653589793, "3.14159265358979"},
        {0.01, "0.01"},
        {0.001, "0.001"},
        {0.0001, "0.0001"},
        {0.000123, "0.000123"},
        {0.00009999, "9.999E-5"},
        {0.00001, "1E-5"},
        {0.000001, "1E-6"},
        {0.0000457763671875, "4.57763671875E-5"},
        {1.5E-7, "1.5E-7"},
        {1000000.0, "1000000"},
        {1048576.0, "1048576"},
        {123456789012345.6, "123456789012346"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.5, "1E15"},
        {1E15, "1E15"},
        {281474976710656.0, "281474976710656"},
        {1125899906842624.0, "1.12589990684262E15"},
        {1E16, "1E16"},
        {1E100, "1E100"},
        {-1E-100, "-1E-100"},
        // Digits 16 to 18 are 4, 9, 9 followed by 8: the 18-digit string ends in 500 and rounds up.
        {0.9827109995975295, "0.98271099959753"},
        // The extremes of both formats: scaled in several steps.
        {DBL_MAX, "1.79769313486232E308"},
        {DBL_TRUE_MIN, "4.94065645841247E-324"},
        {ExtendedUit(0xFFFFFFFFFFFFFFFF, 16320), "1.18973149535723E4932"}, // the largest extended value
        {-MaalTweeTot(1, -16445), "-3.64519953188247E-4951"},              // the smallest denormal
        // An extended value is shown from its own digits, not from the nearest double.
        {1.0L / 3.0L, "0.333333333333333"},
        {1E400L, "1E400"},
    };
    for (char sep : scheidingstekens) {
        ZetDecimaalTeken(sep);
        for (const Geval& g : gevallen)
            EXPECT_EQ(GetalTekst(g.waarde), Met(sep, g.tekst))
                << "value " << static_cast<double>(g.waarde) << ", separator " << sep;
    }
}

TEST_F(Getal, TweeDecimalenTekstRoundsHalvesAwayFromZeroWithoutLeadingZero)
{
    struct Geval {
        double waarde;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {0.0, ".00"},
        {-0.0, ".00"},
        {0.004, ".00"},
        {-0.004, ".00"},
        {0.0004, ".00"},
        {0.005, ".01"},
        {-0.005, "-.01"},
        {0.125, ".13"},
        {-0.125, "-.13"},
        {0.5, ".50"},
        {-0.5, "-.50"},
        {0.36, ".36"},
        {2.0 / 300.0, ".01"},
        {-2.0 / 300.0, "-.01"},
        {0.995, ".99"},  // the double lies below 0.995
        {1.005, "1.00"}, // the double lies below 1.005
        {1.995, "2.00"},
        {-1.995, "-2.00"},
        {2.0, "2.00"},
        {-2.0, "-2.00"},
        {9.999, "10.00"},
        {1234.5, "1234.50"},
        {1000000.0, "1000000.00"},
        {123456789012345678.0, "123456789012345680.00"},
        {1E18, "1E18"},
        {-2.5E20, "-2.5E20"},
    };
    for (char sep : scheidingstekens) {
        ZetDecimaalTeken(sep);
        for (const Geval& g : gevallen)
            EXPECT_EQ(TweeDecimalenTekst(g.waarde), Met(sep, g.tekst)) << "value " << g.waarde << ", separator " << sep;
    }
}

TEST_F(Getal, GeheelTekstWritesPlainDigits)
{
    struct Geval {
        int32_t waarde;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {0, "0"}, {-5, "-5"}, {1000000, "1000000"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(GeheelTekst(g.waarde), g.tekst);
}

TEST_F(Getal, TekstNaarGetalReadsTheAllowedForms)
{
    struct Geval {
        std::string tekst; // '.' stands for the current separator
        Extended waarde;
    };
    const Geval gevallen[] = {
        {"1.5", 1.5L},
        {" 1.5 ", 1.5L},
        {"   -2.25  ", -2.25L},
        {"+2", 2.0L},
        {"-.5", -0.5L},
        {"5.", 5.0L},
        {".", 0.0L},
        {"1e", 1.0L},
        {"1E+", 1.0L},
        {"2.5E3", 2500.0L},
        {"2.5e+3", 2500.0L},
        {"12.5e-1", 1.25L},
        {"0.36", 36.0L / 100.0L},
        {"0.1", 1.0L / 10.0L},
        {"-0.00142824", -142824.0L / 100000000.0L},
        {"007", 7.0L},
        {"1E0000000000002", 100.0L},
        {"1E499", 1E499L},
        // Far below the extended range, and digits far past the separator, quietly give 0.
        {"1E-4999", 0.0L},
        {"0." + std::string(6000, '0') + "1", 0.0L},
    };
    for (char sep : scheidingstekens) {
        ZetDecimaalTeken(sep);
        for (const Geval& g : gevallen) {
            const std::string tekst = Met(sep, g.tekst);
            try {
                EXPECT_EQ(TekstNaarGetal(tekst), g.waarde) << "text '" << tekst << "'";
            } catch (const EConvertError& fout) {
                ADD_FAILURE() << fout.what();
            }
        }
    }
    EXPECT_TRUE(std::signbit(static_cast<double>(TekstNaarGetal("-0"))));
}

TEST_F(Getal, TekstNaarGetalRejectsOtherTextsWithTheTextAsTyped)
{
    const std::vector<std::string> ongeldig = {
        "",
        "-",
        "+",
        " ",
        "- 1",
        "1 000",
        "1.5.2",
        "0x10",
        "\t1",
        "1\t",
        "1.5 x",
        "E5",
        "1E+-5",
        "1 E5",
        "1E5.",
        "--1",
        "1,000.5",
        "\xC2\xBD", // a non-ASCII character
        // The exponent takes no digit once it has reached 500, so the last digit is left over.
        "1E5000",
        "0E5000",
        "1E-5000",
        // Overflow of the extended range while scaling or while building the integer.
        "1E4999",
        "-1E4933",
        std::string(5000, '9'),
        "." + std::string(5000, '9'),
    };
    for (char sep : scheidingstekens) {
        ZetDecimaalTeken(sep);
        for (const std::string& t : ongeldig) {
            const std::string tekst = Met(sep, t);
            EXPECT_EQ(LeesFout(tekst), Melding(tekst));
        }
    }

    // The other one of "." and "," than the current separator is an invalid character.
    ZetDecimaalTeken('.');
    EXPECT_EQ(TekstNaarGetal("0.5"), 0.5L);
    EXPECT_EQ(LeesFout("2,5"), Melding("2,5"));
    EXPECT_EQ(LeesFout(" 1,5 "), "' 1,5 ' is not a valid floating point value");
    ZetDecimaalTeken(',');
    EXPECT_EQ(TekstNaarGetal("2,5"), 2.5L);
    EXPECT_EQ(LeesFout("0.5"), "'0.5' is not a valid floating point value");
}

TEST_F(Getal, StoringAReadValueRoundsAgainAndOverflowsBeyondTheDoubleRange)
{
    // 1E400 is an extended value; only storing it as a double overflows.
    const Extended groot = TekstNaarGetal("1E400");
    EXPECT_EQ(GetalTekst(groot), "1E400");
    EXPECT_THROW(NaarDouble(groot), EOverflow);
    EXPECT_THROW(NaarDouble(-groot), EOverflow);
    try {
        NaarDouble(groot);
    } catch (const EMathError& fout) {
        EXPECT_STREQ(fout.what(), "Floating point overflow");
    }

    // Below the double range: 0 or a denormal, without an error.
    EXPECT_EQ(NaarDouble(TekstNaarGetal("1e-400")), 0.0);
    EXPECT_EQ(NaarDouble(TekstNaarGetal("5e-324")), DBL_TRUE_MIN);
    EXPECT_EQ(NaarDouble(TekstNaarGetal("1.7976931348623157E308")), DBL_MAX);

    // The extended value of 0.00142824 lies exactly halfway between two doubles; the even one is
    // stored, one unit in the last place from the double nearest the number.
    const double nearest = std::strtod("0.00142824", nullptr);
    const double opgeslagen = NaarDouble(TekstNaarGetal("0.00142824"));
    EXPECT_NE(opgeslagen, nearest);
    EXPECT_TRUE(opgeslagen == std::nextafter(nearest, 0.0) || opgeslagen == std::nextafter(nearest, 1.0));
    uint64_t bits;
    std::memcpy(&bits, &opgeslagen, sizeof bits);
    EXPECT_EQ(bits & 1u, 0u);
    EXPECT_EQ(GetalTekst(opgeslagen), "0.00142824");
}

namespace {

// The general number text of ±0.d1..dn * 10^K, written from the rule for digits that need no
// rounding.
std::string Genormaliseerd(bool negatief, const std::string& d, int K, char sep)
{
    std::string t = negatief ? "-" : "";
    const int n = static_cast<int>(d.size());
    if (K >= -3 && K <= 15) {
        if (K <= 0)
            t += "0" + std::string(1, sep) + std::string(-K, '0') + d;
        else if (n <= K)
            t += d + std::string(K - n, '0');
        else
            t += d.substr(0, K) + sep + d.substr(K);
    } else {
        t += d.substr(0, 1);
        if (n > 1)
            t += sep + d.substr(1);
        t += "E" + std::to_string(K - 1);
    }
    return t;
}

} // namespace

TEST_F(Getal, TextOfAtMostFifteenDigitsShowsAgainWithTheSameDigits)
{
    std::mt19937_64 toeval(20240517);
    const auto getal = [&toeval](int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(toeval); };
    for (char sep : scheidingstekens) {
        ZetDecimaalTeken(sep);
        for (int ronde = 0; ronde < 20000; ++ronde) {
            // Significant digits d1..dn (no leading or trailing zero) and the exponent K of
            // 0.d1..dn * 10^K; large exponents are mixed with ones near the notation limits.
            const int n = getal(1, 15);
            std::string d;
            for (int i = 0; i < n; ++i)
                d += static_cast<char>('0' + getal(i == 0 || i == n - 1 ? 1 : 0, 9));
            const int K = ronde % 2 ? getal(-300, 308) : getal(-6, 18);
            const bool negatief = getal(0, 1);

            // Typed in fixed notation with extra zeros, or with an exponent and the separator
            // anywhere in the digits.
            std::string tekst;
            if (K >= -20 && K <= 20 && getal(0, 1)) {
                const std::string nullen(getal(0, 2), '0');
                const std::string achter(getal(0, 2), '0');
                if (K <= 0)
                    tekst = nullen + "0" + sep + std::string(-K, '0') + d + achter;
                else if (n <= K)
                    tekst = nullen + d + std::string(K - n, '0') + (getal(0, 1) ? sep + achter : "");
                else
                    tekst = nullen + d.substr(0, K) + sep + d.substr(K) + achter;
            } else {
                const int j = getal(0, n);
                tekst = d.substr(0, j) + sep + d.substr(j) + std::string(getal(0, 2), '0') + (getal(0, 1) ? "E" : "e") +
                        (K - j >= 0 && getal(0, 1) ? "+" : "") + std::to_string(K - j);
            }
            tekst = std::string(getal(0, 1), ' ') +
                    (negatief      ? "-"
                     : getal(0, 1) ? "+"
                                   : "") +
                    tekst + std::string(getal(0, 1), ' ');

            const double opgeslagen = NaarDouble(TekstNaarGetal(tekst));
            ASSERT_EQ(GetalTekst(opgeslagen), Genormaliseerd(negatief, d, K, sep)) << "typed '" << tekst << "'";
        }
    }
}

TEST_F(Getal, AfrondenTakesTheNearestIntegerTiesToEven)
{
    struct Geval {
        Extended waarde;
        int64_t geheel;
    };
    const Geval gevallen[] = {
        {0.5L, 0},
        {1.5L, 2},
        {2.5L, 2},
        {3.5L, 4},
        {-0.5L, 0},
        {-2.5L, -2},
        {-3.5L, -4},
        {299.5L, 300},
        {300.5L, 300},
        {300.49999L, 300},
        {-7.6L, -8},
        {4611686018427387904.5L, 4611686018427387904}, // 2^62 + 1/2
        {9223372036854775807.0L, 9223372036854775807}, // 2^63 - 1
        {-9223372036854775807.0L, -9223372036854775807},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Afronden(g.waarde), g.geheel) << static_cast<double>(g.waarde);

    // From a magnitude of 2^63 on, also where a value just below rounds up to it.
    const Extended teGroot[] = {1E19L,  -1E19L, 9223372036854775808.0L, -9223372036854775808.0L, 9223372036854775807.5L,
                                1E4000L};
    for (Extended w : teGroot)
        EXPECT_THROW(Afronden(w), EInvalidOp) << static_cast<double>(w);
}

TEST_F(Getal, MachtRaisesTheBaseToTheExponent)
{
    EXPECT_EQ(Macht(4, 25), 1125899906842624.0L);
    EXPECT_EQ(GetalTekst(Macht(4, 25)), "1.12589990684262E15");
    for (int n = 0; n <= 31; ++n)
        EXPECT_EQ(Macht(4, n), ldexpl(1.0L, 2 * n)) << n;

    struct Geval {
        Extended grondtal, exponent, macht;
    };
    const Geval gevallen[] = {
        {4, 0, 1},       {0, 0, 1},
        {-3, 0, 1},      {0, 7, 0},
        {0, 0.5L, 0},    {2, -2, 0.25L},
        {-2, 3, -8},     {-2, -3, -0.125L},
        {10, 27, 1E27L}, {-1, 2147483647.0L, -1},
        {1, 1E30L, 1},   {0.5L, -16382, ldexpl(1.0L, 16382)},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Macht(g.grondtal, g.exponent), g.macht)
            << static_cast<double>(g.grondtal) << " ^ " << static_cast<double>(g.exponent);

    // A non-integral exponent goes through the logarithm.
    EXPECT_NEAR(static_cast<double>(Macht(2, 0.5L)), std::sqrt(2.0), 1E-15);
    EXPECT_NEAR(static_cast<double>(Macht(10, 2.5L)), 316.22776601683793, 1E-12);

    EXPECT_THROW(Macht(-2, 0.5L), EInvalidOp);
    EXPECT_THROW(Macht(-1, 2147483648.0L), EInvalidOp);
    EXPECT_THROW(Macht(0, -1), EZeroDivide);
    EXPECT_THROW(Macht(0, -0.5L), EZeroDivide);
    EXPECT_THROW(Macht(1E-3000L, -2), EZeroDivide); // the power underflows to 0
    EXPECT_THROW(Macht(10, 5000), EOverflow);
    EXPECT_THROW(Macht(2, 2147483647.0L), EOverflow);
    // The power overflows even though its reciprocal would be tiny.
    EXPECT_THROW(Macht(10, -5000), EOverflow);
    EXPECT_THROW(Macht(0.5L, -16445), EOverflow); // 1 / the smallest denormal
    EXPECT_THROW(Macht(10, 5000.5L), EOverflow);
}

TEST_F(Getal, SineAndCosineOfDegreesUseTheExtendedPi)
{
    // Pi is 3.14159265358979323851..., about 5E-20 above the true value: the cosine at 90 degrees
    // and the sine at 180 degrees are tiny but not zero.
    for (Extended w : {Cosinus(GradenNaarRadialen(90)), Sinus(GradenNaarRadialen(180))}) {
        EXPECT_NE(w, 0);
        EXPECT_LT(Abs(w), 1E-18);
        EXPECT_NE(GetalTekst(w).find("E-"), std::string::npos) << GetalTekst(w);
    }
    EXPECT_EQ(GetalTekst(Pi), "3.14159265358979");
    EXPECT_EQ(Sinus(GradenNaarRadialen(90)), 1);
    EXPECT_EQ(Cosinus(GradenNaarRadialen(0)), 1);
    EXPECT_EQ(Cosinus(GradenNaarRadialen(180)), -1);
    EXPECT_EQ(GetalTekst(Sinus(GradenNaarRadialen(30))), "0.5");
    EXPECT_EQ(GetalTekst(Cosinus(GradenNaarRadialen(-60))), "0.5");
    EXPECT_EQ(GetalTekst(Sinus(GradenNaarRadialen(-45))), GetalTekst(-std::sqrt(0.5L)));

    // From a magnitude of 2^63 radians on, both give 0.
    for (Extended hoek : {9223372036854775808.0L, -9223372036854775808.0L, 1E300L}) {
        EXPECT_EQ(Sinus(hoek), 0);
        EXPECT_EQ(Cosinus(hoek), 0);
    }
    EXPECT_NE(Sinus(9223372036854775807.0L), 0);
}
