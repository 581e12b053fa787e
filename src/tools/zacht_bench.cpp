// SPDX-License-Identifier: GPL-3.0-or-later
// The quadratic step in the software extended format against the x87 step, on the same orbits:
// the ratio of their times is what a machine without the x87 unit pays per step.
#include "kwadraat.h"
#include "zacht.h"
#include "zachtstap.h"

#include <benchmark/benchmark.h>

namespace {

// An orbit that stays bounded for ever: c in the main body, from a point inside.
constexpr double A = -0.12, B = 0.65;

void X87Stap(benchmark::State& state)
{
    WereldPunt z{0.1, 0.2};
    for (auto _ : state) {
        z = KwadraatStap(z.x, z.y, A, B);
        benchmark::DoNotOptimize(z);
    }
}
BENCHMARK(X87Stap);

void ZachtStap(benchmark::State& state)
{
    double x = 0.1, y = 0.2;
    for (auto _ : state) {
        double nx, ny;
        ZachtKwadraatStap(x, y, A, B, nx, ny);
        x = nx;
        y = ny;
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
}
BENCHMARK(ZachtStap);

} // namespace

BENCHMARK_MAIN();
