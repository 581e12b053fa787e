// SPDX-License-Identifier: GPL-3.0-or-later
// The fast boundary pictures against the plain one-orbit-at-a-time loops: every colour, every
// pixel, the painting order and the place where an overflow stops a picture.
#include "oppervlak_hulp.h"
#include "rand.h"
#include "randbeeld.h"
#include "randeenvoudig.h"
#include "randrekenen.h"
#include "uitkomst.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

struct C {
    double a, b;
};

// A surface as the window has it before a picture: background, frame, axes, labels, circle.
struct Oppervlak {
    // The canvas is a member with its own initialiser, so it exists in silver before the
    // constructor body draws the decorations of view v on it.
    Canvas canvas{RandBreedte, RandHoogte, clSilver};
    explicit Oppervlak(const RandBeeld& v) { TekenVersiering(canvas, v); }
};

// An overflow in the plain loop arrives as an exception, while KleurReeks stores an outcome for
// each point. Turning the exception into Overloop makes the two comparable value by value.
RandUitkomst OrakelUitkomst(double x0, double y0, int L, double G, double a, double b)
{
    try {
        return PuntUitkomst(x0, y0, L, G, a, b);
    } catch (const EOverflow&) {
        return RandUitkomst::Overloop;
    }
}

// Gives a surface the state in which a zoomed picture begins. Both canvases get it before each
// zoom, so remains of the previous picture can neither cause a difference nor hide one.
void LeegKader(Canvas& c)
{
    c.Clear(clSilver);
    TekenKader(c);
}

} // namespace

TEST(RandRekenen, InterleavedOrbitsClassifyEveryPointAsTheLoopDoes)
{
    struct Geval {
        C c;
        int L;
        double G;
        // A lower bound that keeps the comparison meaningful: if all points gave the same outcome,
        // agreement would prove little. It is 1 only where a single outcome is expected.
        size_t soorten; // different outcomes at least among the points
        const char* wat;
    };
    const Geval gevallen[] = {
        {{0, 0}, 300, 1e5, 2, "fixed point 0, period 1 at once"},
        {{-1, 0}, 300, 1e5, 2, "superattracting 2-cycle"},
        {{-0.122561, 0.744862}, 300, 1e5, 2, "3-cycle"},
        {{-1.754878, 0}, 200, 1e4, 2, "3-cycle on the real line"},
        {{0.25, 0}, 200, 1e4, 2, "parabolic: creeping, hardly ever an exact cycle"},
        {{-0.75, 0}, 200, 1e4, 2, "parabolic 2-cycle"},
        {{0.15, 0.6}, 300, 1e5, 1, "dust: everything escapes"},
        {{-1, 0}, 1, 1e5, 2, "step limit 1: the skip lands on the last step"},
        {{-1, 0}, 2, 1e5, 2, "step limit 2"},
        {{-1, 0}, 5, 1e5, 2, "step limit 5"},
        {{0, -1e30}, 300, 1e5, 2, "overflow for some points, not for others"},
        {{1e200, 0}, 300, 1e5, 1, "overflow for every point"},
        {{0, 0}, 300, 1e-3, 2, "tiny bound"},
        // A 6-cycle with one short step among long ones: the colour depends on where in the cycle
        // the loop ends, so the steps skipped must be exactly right.
        {{-1.99638, 0}, 300, 1e5, 2, "the phase in the cycle decides the colour"},
        {{-1.99638, 0}, 200, 1e4, 2, "the same with the zoomed picture's limits"},
    };
    // The fixed seed repeats the same points on every run with the same standard library, so a
    // point number in a failure message can be looked up again.
    std::mt19937_64 gen(20240611);
    std::uniform_real_distribution<double> rx(-2, 2), ry(-1.5, 1.5);
    std::vector<double> xs, ys;
    for (int k = 0; k < 3000; ++k) {
        xs.push_back(rx(gen));
        ys.push_back(ry(gen));
    }
    // These points lie exactly on the real axis, where orbits stay real if the constant is real
    // too. Random pairs would practically never hit y = 0.
    std::uniform_real_distribution<double> reeel(-1.98, 1.98);
    for (int k = 0; k < 2000; ++k) {
        xs.push_back(reeel(gen));
        ys.push_back(0);
    }
    // Points that are exactly on cycles or fixed points, and exact negations of one another.
    for (double x : {0.0, -0.0, -1.0, 1.0, 0.5, 2.0, -2.0}) {
        // Each x goes in together with its negation, and y gets both signs of zero. The seven
        // values add 14 points, which makes 3000 + 2000 + 14 = 5014 in all.
        xs.push_back(x);
        ys.push_back(0);
        xs.push_back(-x);
        ys.push_back(-0.0);
    }
    const int n = static_cast<int>(xs.size());
    for (const Geval& g : gevallen) {
        std::vector<RandUitkomst> uit(n);
        KleurReeks(xs.data(), ys.data(), n, g.L, g.G, g.c.a, g.c.b, uit.data());
        int fouten = 0;
        std::set<RandUitkomst> soorten;
        // Stops after five wrong points to keep the output readable. The set of outcomes then
        // covers only the points visited so far, so the check on its size may fail as well.
        for (int k = 0; k < n && fouten < 5; ++k) {
            const RandUitkomst verwacht = OrakelUitkomst(xs[k], ys[k], g.L, g.G, g.c.a, g.c.b);
            soorten.insert(verwacht);
            if (uit[k] != verwacht) {
                ++fouten;
                ADD_FAILURE() << g.wat << ": point " << k << " (" << xs[k] << ", " << ys[k] << ") gives " << int(uit[k])
                              << ", expected " << int(verwacht);
            }
        }
        EXPECT_GE(soorten.size(), g.soorten) << g.wat << ": the points must tell outcomes apart";
        // Fewer points than orbits run side by side.
        for (int m : {1, 2, 3, 7}) {
            // Computes a short run starting at point 100 and compares it with the same points in
            // the long run: deel[k] belongs to uit[100 + k]. An outcome must not depend on how
            // many other points are computed beside it.
            std::vector<RandUitkomst> deel(m);
            KleurReeks(xs.data() + 100, ys.data() + 100, m, g.L, g.G, g.c.a, g.c.b, deel.data());
            for (int k = 0; k < m; ++k)
                EXPECT_EQ(deel[k], uit[100 + k]) << g.wat << " with " << m << " points";
        }
    }
}

TEST(RandRekenen, FirstPictureEqualsThePlainLoops)
{
    // The values of the window's preset list, and a few more.
    std::vector<C> gevallen;
    for (int i = 1; i < AantalRandKeuzes; ++i)
        gevallen.push_back({RandKeuzes[i].x, RandKeuzes[i].y});
    gevallen.push_back({0, 0});
    gevallen.push_back({-2, 0});
    gevallen.push_back({0.2502, 0});
    // Negative zero compares equal to 0 but keeps its sign in sums such as -0.0 + -0.0, so it is a
    // separate input for the arithmetic.
    gevallen.push_back({-0.5, -0.0});
    const RandBeeld v;
    for (const C c : gevallen) {
        Oppervlak snel(v), plat(v);
        EersteBeeldTekenen(snel.canvas, v, c.a, c.b);
        EenvoudigEersteBeeld(plat.canvas, v, c.a, c.b);
        EXPECT_EQ(Verschil(snel.canvas, plat.canvas), "") << "c = " << c.a << " + " << c.b << "i";
    }
}

TEST(RandRekenen, ChainsOfZoomsEqualThePlainLoops)
{
    struct Keten {
        C c;
        // Column and row of successive presses. Each one applies to the view left by the press
        // before it, so the order matters.
        std::vector<std::pair<int, int>> drukken;
    };
    const Keten ketens[] = {
        {{0.25, 0}, {{300, 225}, {300, 225}, {450, 100}}}, // centred views are point-symmetric
        {{-0.75, 0}, {{150, 225}, {301, 225}, {0, 450}}},    {{-0.122561, 0.744862}, {{400, 300}, {123, 45}, {600, 0}}},
        {{0.15, 0.6}, {{320, 200}, {300, 225}, {299, 226}}}, {{0.36, 0.1}, {{300, 225}, {450, 225}}},
    };
    for (const Keten& k : ketens) {
        RandBeeld v;
        Oppervlak snel(v), plat(v);
        EersteBeeldTekenen(snel.canvas, v, k.c.a, k.c.b);
        EenvoudigEersteBeeld(plat.canvas, v, k.c.a, k.c.b);
        for (auto [kolom, rij] : k.drukken) {
            // InZoomen changes v in place and returns false for a refused press. Both pictures
            // below must use the view after the press, hence the assertion comes before any
            // drawing.
            ASSERT_TRUE(v.InZoomen(kolom, rij));
            LeegKader(snel.canvas);
            LeegKader(plat.canvas);
            ZoomBeeldTekenen(snel.canvas, v, k.c.a, k.c.b);
            EenvoudigZoomBeeld(plat.canvas, v, k.c.a, k.c.b);
            EXPECT_EQ(Verschil(snel.canvas, plat.canvas), "")
                << "c = " << k.c.a << " + " << k.c.b << "i, zoom " << v.aantalZoom;
        }
    }
}

TEST(RandRekenen, DeepZoomEqualsThePlainLoops)
{
    // Near the precision bound, where neighbouring start points differ in the last bits only.
    RandBeeld v;
    // The loop relies on InZoomen refusing at some depth; that first refusal ends it, and the
    // picture is drawn from the view reached by then.
    while (v.InZoomen(420, 110)) {
    }
    Canvas snel(RandBreedte, RandHoogte, clSilver), plat(RandBreedte, RandHoogte, clSilver);
    ZoomBeeldTekenen(snel, v, -0.75, 0.1);
    EenvoudigZoomBeeld(plat, v, -0.75, 0.1);
    EXPECT_EQ(Verschil(snel, plat), "");
}

TEST(RandRekenen, OverflowStopsThePictureWhereTheLoopsStop)
{
    struct Geval {
        C c;
        std::vector<std::pair<int, int>> drukken; // none: the first picture
        bool ietsGetekend;
    };
    const Geval gevallen[] = {
        // The top rows escape normally; lower down the orbits of the left part leave the doubles.
        {{-3, -1e30}, {}, true},
        {{0, -1e30}, {{300, 119}}, true},
        // Overflow at the very first point: nothing is painted.
        {{1e200, 0}, {}, false},
        {{1e200, 1}, {{450, 100}}, false},
    };
    for (const Geval& g : gevallen) {
        RandBeeld v;
        for (auto [kolom, rij] : g.drukken)
            ASSERT_TRUE(v.InZoomen(kolom, rij));
        // The third surface is never drawn on again. It shows the decorations alone, so comparing
        // with it tells whether anything was painted before the overflow.
        Oppervlak snel(v), plat(v), leeg(v);
        // Keeps the last row count reported by the fast version, and stays 0 if the overflow comes
        // before the first report.
        int voortgang = 0;
        // One entry for four drawing routines: an empty list of presses selects the first picture,
        // and metMotor selects the fast version, the only one that reports progress.
        auto teken = [&](Canvas& c, bool metMotor) {
            if (g.drukken.empty()) {
                if (metMotor)
                    EersteBeeldTekenen(c, v, g.c.a, g.c.b, [&](int k, int) { voortgang = k; });
                else
                    EenvoudigEersteBeeld(c, v, g.c.a, g.c.b);
            } else {
                if (metMotor)
                    ZoomBeeldTekenen(c, v, g.c.a, g.c.b, [&](int k, int) { voortgang = k; });
                else
                    EenvoudigZoomBeeld(c, v, g.c.a, g.c.b);
            }
        };
        // Both versions must have thrown before the canvases are compared, since what counts is
        // the partial picture each leaves behind.
        EXPECT_THROW(teken(snel.canvas, true), EOverflow) << g.c.a << " " << g.c.b;
        EXPECT_THROW(teken(plat.canvas, false), EOverflow);
        EXPECT_EQ(Verschil(snel.canvas, plat.canvas), "") << g.c.a << " " << g.c.b;
        EXPECT_EQ(Verschil(snel.canvas, leeg.canvas) != "", g.ietsGetekend);
        EXPECT_EQ(voortgang > 0, g.ietsGetekend) << "progress is reported for finished rows only";
    }
}

TEST(RandRekenen, RowsArriveInOrderWhateverTheNumberOfThreads)
{
    RandRooster r;
    r.L = 200;
    r.G = 1e4;
    r.a = -0.8;
    r.b = 0.1;
    // 81 columns from -2 to 2 in steps of 0.05.
    for (int k = -40; k <= 40; ++k)
        r.xs.push_back(k / 20.0);
    // 37 rows going down from 1.4 to about -1.37. Zero would need k = 18.2, so no row falls on the
    // real axis.
    for (int k = 0; k < 37; ++k)
        r.ys.push_back(1.4 - k / 13.0);
    std::vector<RandUitkomst> eerste;
    for (int draden : {1, 2, 5}) {
        std::vector<RandUitkomst> alles;
        int verwacht = 0;
        RoosterBerekenen(
            r,
            [&](int rij, const RandUitkomst* u) {
                // The counter and the vector are changed without a lock, so this handler depends
                // on rows being handed over one at a time.
                EXPECT_EQ(rij, verwacht++);
                // The outcomes are copied during the call; u points at one row, as long as r.xs.
                alles.insert(alles.end(), u, u + r.xs.size());
            },
            draden);
        EXPECT_EQ(verwacht, 37);
        // The run with one thread becomes the reference for the other two. The loop at the end
        // checks that reference itself against the plain orbits.
        if (eerste.empty())
            eerste = alles;
        EXPECT_EQ(alles, eerste) << draden << " threads";
    }
    for (size_t i = 0; i < eerste.size(); ++i) {
        // Outcomes lie row after row. With 81 columns, i = 100 is column 19 of row 1, so x = -1.05
        // and y is about 1.32.
        const double x = r.xs[i % r.xs.size()], y = r.ys[i / r.xs.size()];
        ASSERT_EQ(eerste[i], OrakelUitkomst(x, y, r.L, r.G, r.a, r.b)) << x << ", " << y;
    }
}

TEST(RandRekenen, AnErrorWhileHandingOverStopsTheComputation)
{
    RandRooster r;
    r.L = 300;
    r.G = 1e5;
    // All points are equal because their outcomes are not looked at; only the number of rows
    // handed over matters.
    r.xs.assign(200, 0.1);
    r.ys.assign(300, 0.2);
    int gezien = 0;
    EXPECT_THROW(RoosterBerekenen(r,
                                  [&](int rij, const RandUitkomst*) {
                                      ++gezien;
                                      if (rij == 3)
                                          throw std::runtime_error("stop");
                                  }),
                 std::runtime_error);
    // Rows 0 to 3 were handed over. The count goes up before the throw, so the failing row is
    // included and no later row may follow.
    EXPECT_EQ(gezien, 4);
}

TEST(RandRekenen, ProgressCountsRowsUpToTheWhole)
{
    const RandBeeld v;
    Canvas c(RandBreedte, RandHoogte, clSilver);
    std::vector<std::pair<int, int>> stappen;
    EersteBeeldTekenen(c, v, -1, 0.1, [&](int k, int n) { stappen.push_back({k, n}); });
    ASSERT_EQ(stappen.size(), 225u);
    for (int k = 0; k < 225; ++k)
        EXPECT_EQ(stappen[k], std::make_pair(k + 1, 225));
    // Without this the zoomed picture's steps would be added to the 225 already stored.
    stappen.clear();
    RandBeeld z;
    ASSERT_TRUE(z.InZoomen(200, 200));
    ZoomBeeldTekenen(c, z, -1, 0.1, [&](int k, int n) { stappen.push_back({k, n}); });
    ASSERT_EQ(stappen.size(), 449u);
    // The last report must have the count equal to the total, so progress ends at the whole.
    EXPECT_EQ(stappen.back(), std::make_pair(449, 449));
}
