// SPDX-License-Identifier: GPL-3.0-or-later
// The small boundary picture beside the map: every third pixel of the boundary window's first
// picture, exactly, and a picture no longer wanted stops.
#include "aanbevolen.h"
#include "randbeeld.h"
#include "voorbeeld.h"

#include <gtest/gtest.h>

namespace {

TEST(Voorbeeld, EveryThirdPixelOfTheFirstPicture)
{
    const RandBeeld begin;
    struct Geval {
        double a, b;
    };
    for (const Geval& g :
         {Geval{-0.122561, 0.744862}, Geval{0.285, 0.01}, Geval{-0.75, 0}, Geval{0.3, 0.5}, Geval{-2, 0}}) {
        SCOPED_TRACE(testing::Message() << g.a << " + " << g.b << "i");
        Canvas klein(VoorbeeldBreedte, VoorbeeldHoogte, clSilver);
        VoorbeeldTekenen(klein, g.a, g.b);
        Canvas groot(RandBreedte, RandHoogte, clSilver);
        EersteBeeldTekenen(groot, begin, g.a, g.b);
        int verschillen = 0;
        for (int q = 0; q < VoorbeeldHoogte; ++q)
            for (int p = 0; p < VoorbeeldBreedte; ++p) {
                const bool kader = p == 0 || q == 0 || p == VoorbeeldBreedte - 1 || q == VoorbeeldHoogte - 1;
                const TColor verwacht = kader ? clBlack
                                              : KleurVan(PuntUitkomst(begin.RoosterX(3 * p), begin.RoosterY(3 * q),
                                                                      EersteStapGrens, EersteOntsnapGrens, g.a, g.b));
                verschillen += klein.Pixel(p, q) != verwacht;
                // The boundary window's own pixel (for real c it paints the lower half as the mirror
                // image of the upper, which the loop's signed escape test could in principle tell
                // apart; for these values it does not).
                if (!kader)
                    verschillen += klein.Pixel(p, q) != groot.Pixel(3 * p, 3 * q);
            }
        EXPECT_EQ(verschillen, 0);
    }
}

TEST(Voorbeeld, APictureNoLongerWantedStops)
{
    Canvas klein(VoorbeeldBreedte, VoorbeeldHoogte, clSilver);
    int gevraagd = 0;
    EXPECT_THROW(VoorbeeldTekenen(klein, -0.75, 0.1, [&] { return ++gevraagd == 10; }), VoorbeeldAfgebroken);
    EXPECT_EQ(gevraagd, 10);
    // Rows past the tenth are not drawn.
    EXPECT_EQ(klein.Pixel(100, VoorbeeldHoogte - 2), clBlack);
    EXPECT_THROW(VoorbeeldTekenen(klein, 1e200, 0), EOverflow);
}

} // namespace
