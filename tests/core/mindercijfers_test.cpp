// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit with fewer digits: each operation rounded to a double or to single precision, and the
// step from which it lies visibly apart from the orbit the program steps exactly.
#include "mindercijfers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<WereldPunt> Exact(double x0, double y0, double a, double b, int stappen)
{
    std::vector<WereldPunt> baan{{x0, y0}};
    for (int i = 0; i < stappen; ++i)
        baan.push_back(KwadraatStap(baan.back().x, baan.back().y, a, b));
    return baan;
}

// One pixel of the plot [-2, 2] on its 601 pixels.
constexpr double pixel = 4.0 / 600;

TEST(MinderCijfers, EachOperationIsRoundedToItsPrecision)
{
    // 0.1 * 0.1 rounded to a double is not the double nearest to 0.01 + a, as the program's one
    // rounding at the end gives; in single precision the start point itself is rounded.
    const WereldPunt d = StapMetMinderCijfers(Cijfers::Double, {0.1, 0.3}, 0.7, -0.2);
    EXPECT_EQ(d.x, 0.1 * 0.1 - 0.3 * 0.3 + 0.7);
    EXPECT_EQ(d.y, 2 * 0.1 * 0.3 + -0.2);
    const WereldPunt f = StapMetMinderCijfers(Cijfers::Single, {0.1, 0.3}, 0.7, -0.2);
    EXPECT_EQ(f.x, double(0.1f * 0.1f - 0.3f * 0.3f + 0.7f));
    EXPECT_EQ(f.y, double(2.0f * (0.1f * 0.3f) + -0.2f));
    EXPECT_EQ(BaanMetMinderCijfers(Cijfers::Single, 0.3, 0, -2, 0, 0)[0].x, double(0.3f));
    // Beyond the range: infinite, no error.
    EXPECT_TRUE(std::isinf(StapMetMinderCijfers(Cijfers::Single, {1e20, 0}, 0, 0).x));
}

TEST(MinderCijfers, OnAChaoticOrbitTheRoundedOrbitsPartAndOnACalmOneTheyDoNot)
{
    struct Geval {
        double x0, y0, a, b;
        int32_t dubbel, enkel; // the steps from which they part; -1: never within 50
    };
    const Geval gevallen[] = {
        // x^2 - 2 from a real start point: chaos, every difference doubles each step.
        {0.3, 0, -2, 0, 47, 19},
        // From 0.5 the first points are exact in every precision: the double orbit stays within a
        // pixel for all 50 steps, the single one parts later than from 0.3.
        {0.5, 0, -2, 0, -1, 22},
        // A point that comes to rest, and a cycle of period 2: the differences die out.
        {0.5, 0, 0, 0, -1, -1},
        {0.3, 0.1, -1, 0, -1, -1},
        // Inside the rabbit: calm as well.
        {0, 0, -0.122561, 0.744862, -1, -1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.x0 << " " << g.y0 << " " << g.a << " " << g.b);
        const auto exact = Exact(g.x0, g.y0, g.a, g.b, 50);
        const int32_t dubbel = WijktAf(exact, BaanMetMinderCijfers(Cijfers::Double, g.x0, g.y0, g.a, g.b, 50), pixel);
        const int32_t enkel = WijktAf(exact, BaanMetMinderCijfers(Cijfers::Single, g.x0, g.y0, g.a, g.b, 50), pixel);
        EXPECT_EQ(dubbel, g.dubbel);
        EXPECT_EQ(enkel, g.enkel);
        if (g.dubbel >= 0) {
            EXPECT_LT(enkel, dubbel);
        }
    }
}

TEST(MinderCijfers, AnOrbitThatIsNoLongerANumberHasParted)
{
    const std::vector<WereldPunt> exact{{0, 0}, {1, 1}, {2, 2}};
    EXPECT_EQ(WijktAf(exact, {{0, 0}, {1, 1}, {INFINITY, 2}}, pixel), 2);
    EXPECT_EQ(WijktAf(exact, {{0, 0}, {1, 1 + pixel / 2}, {2, 2}}, pixel), -1);
    EXPECT_EQ(WijktAf(exact, {{0, 0}, {1, 1 + 2 * pixel}}, pixel), 1);
}

} // namespace
