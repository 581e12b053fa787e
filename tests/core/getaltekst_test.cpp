// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts of extended values next to powers of ten, and a decimal separator outside ASCII.
#include "getal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

class GetalTekstUitgebreid : public ::testing::Test {
protected:
    void SetUp() override { ZetDecimaalTeken(U'.'); }
    void TearDown() override { ZetDecimaalTeken(U'.'); }
};

// The general number text of 10^n: fixed from 0.0001 up to 10^14, scientific beyond.
// (Built by appending: GCC 12 warns falsely about concatenated temporaries.)
std::string TekstVanTienTot(int n)
{
    std::string uit;
    if (n >= 0 && n <= 14) {
        uit.append(1, '1').append(static_cast<size_t>(n), '0');
    } else if (n < 0 && n >= -4) {
        uit.append("0.").append(static_cast<size_t>(-n - 1), '0').append(1, '1');
    } else {
        uit.append("1E").append(std::to_string(n));
    }
    return uit;
}

// "#.00" of 10^n.
std::string TweeDecimalenVanTienTot(int n)
{
    std::string uit;
    if (n >= 18)
        uit.append("1E").append(std::to_string(n));
    else if (n >= 0)
        uit.append(1, '1').append(static_cast<size_t>(n), '0').append(".00");
    else
        uit = n == -1 ? ".10" : n == -2 ? ".01" : ".00";
    return uit;
}

// The extended value nearest 10^n and its two neighbours all lie far closer to 10^n than half a
// unit of the 18th digit, so each rounds to 10^n: those below by the carry that adds a digit in
// front. Every power of ten of the normal extended range, both signs, both texts.
TEST_F(GetalTekstUitgebreid, ExtendedValuesNextToEveryPowerOfTenShowThatPower)
{
    int fouten = 0;
    for (int n = -4931; n <= 4932 && fouten < 20; ++n) {
        const std::string tekst = "1e" + std::to_string(n);
        // Correctly rounded by the C library, and one unit of its 64-bit significand up and down
        // (the neighbours, but below 1 twice as far).
        const Extended dichtst = std::strtold(tekst.c_str(), nullptr);
        int exponent = 0;
        Ontbind(dichtst, exponent);
        const Extended eenheid = MaalTweeTot(1, exponent - 64);
        ASSERT_TRUE(IsEindig(dichtst) && dichtst > MaalTweeTot(1, -16382)) << tekst;
        const Extended buren[] = {dichtst - eenheid, dichtst, dichtst + eenheid};
        for (const Extended v : buren) {
            if (!IsEindig(v))
                continue;
            for (const Extended w : {v, -v}) {
                const std::string teken = w < 0 ? "-" : "";
                const std::string algemeen = GetalTekst(w);
                const std::string tweeDecimalen = TweeDecimalenTekst(w);
                const std::string verwachtTwee =
                    (n < -2 ? "" : teken) + TweeDecimalenVanTienTot(n); // .00 carries no sign
                if (algemeen != teken + TekstVanTienTot(n) || tweeDecimalen != verwachtTwee) {
                    ++fouten;
                    ADD_FAILURE() << "10^" << n << " ("
                                  << (v < dichtst   ? "below"
                                      : v > dichtst ? "above"
                                                    : "nearest")
                                  << "): " << algemeen << " and " << tweeDecimalen;
                }
            }
        }
    }
}

// The two values the exponent search got wrong, and values on either side of a power of ten that
// are not rounded up to it.
TEST_F(GetalTekstUitgebreid, TheExponentFollowsTheExactValue)
{
    struct Geval {
        Extended waarde;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {1e-14L, "1E-14"},
        {1e47L, "1E47"},
        {-1e47L, "-1E47"},
        {9.99999999999999e46L, "9.99999999999999E46"},
        {9.999999999999995e46L, "1E47"},
        {9.999999999999994e46L, "9.99999999999999E46"},
        {1.00000000000001e-15L, "1.00000000000001E-15"},
        {9.99999999999999e-15L, "9.99999999999999E-15"},
        {1e-4000L, "1E-4000"},
        {1e4000L, "1E4000"},
        {1.18973149535723176502e+4932L, "1.18973149535723E4932"}, // the largest extended value
        // Rounded twice, as the 18 digits are rounded once more: ...499|9 becomes ...500 and then 1.
        {9.99999999999999499e-5L, "9.99999999999999E-5"},
        {9.999999999999994999e-5L, "0.0001"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(GetalTekst(g.waarde), g.tekst);
}

// A separator of one character outside ASCII is written and read like any other, in every form;
// the other separators are then no part of a number.
TEST_F(GetalTekstUitgebreid, ASeparatorOutsideAsciiIsWrittenAndRead)
{
    struct Geval {
        char32_t teken;
        const char* utf8;
    };
    const Geval gevallen[] = {
        {U'\u066B', "\xD9\xAB"},             // Arabic decimal separator
        {U'\u2396', "\xE2\x8E\x96"},         // decimal separator key symbol
        {U'\U0001D7CE', "\xF0\x9D\x9F\x8E"}, // beyond the 16-bit range
        {U'\u00B7', "\xC2\xB7"},             // middle dot
    };
    for (const Geval& g : gevallen) {
        ZetDecimaalTeken(g.teken);
        const std::string s = g.utf8;
        SCOPED_TRACE(s);
        EXPECT_EQ(DecimaalTeken(), g.teken);
        EXPECT_EQ(DecimaalTekenTekst(), s);
        EXPECT_EQ(GetalTekst(0.5), "0" + s + "5");
        EXPECT_EQ(GetalTekst(-1.754878), "-1" + s + "754878");
        EXPECT_EQ(GetalTekst(1.5E-7), "1" + s + "5E-7");
        EXPECT_EQ(TweeDecimalenTekst(0), s + "00");
        EXPECT_EQ(TweeDecimalenTekst(-1.995), "-2" + s + "00");
        EXPECT_EQ(TweeDecimalenTekst(0.5), s + "50");
        EXPECT_EQ(NaarDouble(TekstNaarGetal("0" + s + "36")), 0.36);
        EXPECT_EQ(NaarDouble(TekstNaarGetal(" -" + s + "5 ")), -0.5);
        EXPECT_EQ(NaarDouble(TekstNaarGetal(s)), 0.0);
        EXPECT_EQ(NaarDouble(TekstNaarGetal("2" + s + "5E-3")), 0.0025);
        EXPECT_EQ(NaarDouble(TekstNaarGetal(GetalTekst(-0.122561))), -0.122561);
        // Other separators, a second one, and the character cut short are no numbers; the
        // message shows the text as typed.
        auto samen = [](std::initializer_list<std::string> delen) {
            std::string uit;
            for (const std::string& deel : delen)
                uit.append(deel);
            return uit;
        };
        const std::string fouten[] = {"0.36", "0,36", samen({"1", s, "5", s, "2"}),
                                      samen({"0", s.substr(0, s.size() - 1), "5"}), samen({s, s})};
        for (const std::string& fout : fouten) {
            try {
                TekstNaarGetal(fout);
                ADD_FAILURE() << fout << " was read";
            } catch (const EConvertError& e) {
                EXPECT_EQ(std::string(e.what()), "'" + fout + "' is not a valid floating point value");
            }
        }
    }
}

// A code point that is no character cannot be a separator.
TEST_F(GetalTekstUitgebreid, ACodePointThatIsNoCharacterGivesThePoint)
{
    for (const char32_t teken : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000), char32_t(0x0A), char32_t(0)}) {
        ZetDecimaalTeken(U',');
        ZetDecimaalTeken(teken);
        EXPECT_EQ(uint32_t(DecimaalTeken()), uint32_t(U'.'));
        EXPECT_EQ(GetalTekst(0.5), "0.5");
    }
}

} // namespace
