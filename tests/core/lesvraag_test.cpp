// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of a lesson's answers: numbers as the fields read them, and points by the program's own
// orbit rules, with the near misses that a circle around a stored answer would let through.
#include "lesvraag.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LesVraag, ANumberIsReadAsTheFieldsReadIt)
{
    struct Geval {
        GetalVraag vraag;
        const char* getypt;
        bool goed;
    };
    const Geval gevallen[] = {
        {{0.5, 0}, "0.5", true},      {{0.5, 0}, "0.50", true},      {{0.5, 0}, "0.5000001", false},
        {{0.1, 0.01}, "0.11", true},  {{0.1, 0.01}, "0.09", true},   {{0.1, 0.01}, "0.111", false},
        {{-2, 0}, "-2", true},        {{3, 0}, "drie", false},       {{3, 0}, "", false},
        {{1e300, 0}, "1e400", false}, {{1e300, 0}, "1e5000", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        EXPECT_EQ(GetalGoed(g.vraag, g.getypt), g.goed);
    }
    // With a comma as the separator, as a pupil with Dutch settings types it.
    ZetDecimaalTeken(U',');
    EXPECT_TRUE(GetalGoed({0.5, 0}, "0,5"));
    EXPECT_FALSE(GetalGoed({0.5, 0}, "0.5"));
    ZetDecimaalTeken(U'.');
    EXPECT_TRUE(KeuzeGoed({2}, 2));
    EXPECT_FALSE(KeuzeGoed({2}, 1));
}

TEST(LesVraag, ACOnTheMapByThePeriodOfItsOrbitOfZero)
{
    struct Geval {
        double a, b;
        int64_t periode;
        bool goed;
    };
    const Geval gevallen[] = {
        {-0.122561, 0.744862, 3, true}, // the rabbit
        {-0.122561, 0.744862, 2, false},
        {-1.754878, 0, 3, true}, // the period-3 window on the real axis
        {-1, 0, 2, true},
        {0, 0, 1, true}, // comes to rest
        {-0.5, 0.5, 1, true},
        {0.3, 0, 1, false},         // just right of the cardioid: runs off, however slowly
        {-0.122561, 0.9, 3, false}, // beside the rabbit's bulb
        {2, 2, 1, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.a << " + " << g.b << "i, period " << g.periode);
        EXPECT_EQ(KaartPuntGoed({g.periode}, g.a, g.b), g.goed);
    }
}

TEST(LesVraag, APixelOfGrensveldByTheStepItsOrbitRunsOff)
{
    // c = 0: the orbit of x squares it, so it runs off after exactly n steps when
    // x^(2^(n-1)) <= 2 < x^(2^n).
    RandBeeld beeld;
    EXPECT_FALSE(GrensveldPuntGoed({2}, beeld, 495, 225)); // no picture yet
    beeld.BeeldBegonnen(0, 0);
    const double x495 = beeld.RoosterX(495), x465 = beeld.RoosterX(465);
    ASSERT_TRUE(std::pow(x495, 2) <= 2 && std::pow(x495, 4) > 2) << x495;
    ASSERT_TRUE(std::pow(x465, 4) <= 2 && std::pow(x465, 8) > 2) << x465;
    struct Geval {
        int32_t kolom, rij;
        int64_t stappen;
        bool goed;
    };
    const Geval gevallen[] = {
        {495, 225, 2, true}, {495, 225, 1, false}, {495, 225, 3, false},
        {465, 225, 3, true}, {465, 225, 2, false}, {300, 225, 1, false}, // the centre stays
        {0, 225, 1, false},                                              // the frame is no pixel of the picture
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "(" << g.kolom << ", " << g.rij << ") after " << g.stappen);
        EXPECT_EQ(GrensveldPuntGoed({g.stappen}, beeld, g.kolom, g.rij), g.goed);
    }
}

} // namespace
