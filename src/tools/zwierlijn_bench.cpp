// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the boundary pictures and the map of c: the fast pictures (all cores, interleaved orbits, exact
// cycle skipping) against the plain one-orbit-at-a-time loops on the same machine in the same run.
// After the usual table it prints the ratios: plain time / fast time, on the wall clock (what a
// user waits) and in processor time summed over all threads (the work itself, which other load
// on the machine hardly changes).
#include "kaart.h"
#include "rand.h"
#include "randbeeld.h"
#include "randeenvoudig.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Geval {
    std::string naam;
    double a, b;
};

// The values of the window's preset list, named "a" or "a+bi".
std::vector<Geval> Voorkeuzen()
{
    std::vector<Geval> uit;
    for (int i = 1; i < AantalRandKeuzes; ++i) {
        const RandKeuze& k = RandKeuzes[i];
        std::string naam = GetalTekst(k.a);
        if (k.b > 0)
            naam += '+';
        if (k.b != 0)
            naam += GetalTekst(k.b) + 'i';
        uit.push_back({naam, k.a, k.b});
    }
    return uit;
}

const std::vector<Geval> begrensd = {{"0.25", 0.25, 0}, {"-0.75", -0.75, 0}, {"0.25+0.25i", 0.25, 0.25}};

enum class Soort {
    Eerste,
    ZoomMidden,
    ZoomElders
};

RandBeeld Beeld(Soort soort)
{
    RandBeeld v;
    if (soort == Soort::ZoomMidden)
        v.InZoomen(300, 225);
    else if (soort == Soort::ZoomElders)
        v.InZoomen(370, 170);
    return v;
}

void Teken(benchmark::State& state, Soort soort, bool snel, double a, double b)
{
    const RandBeeld v = Beeld(soort);
    Canvas c(RandBreedte, RandHoogte, clSilver);
    for (auto _ : state) {
        if (soort == Soort::Eerste) {
            if (snel)
                EersteBeeldTekenen(c, v, a, b);
            else
                EenvoudigEersteBeeld(c, v, a, b);
        } else {
            if (snel)
                ZoomBeeldTekenen(c, v, a, b);
            else
                EenvoudigZoomBeeld(c, v, a, b);
        }
        benchmark::DoNotOptimize(c.Data());
        benchmark::ClobberMemory();
    }
}

// The map of c: the initial view and three views on the edge of the set, each reached by zooming
// in around a value of c there.
struct KaartGeval {
    std::string naam;
    double a, b;
    int zooms;
};
const std::vector<KaartGeval> kaarten = {
    {"initial", 0, 0, 0},
    {"cusp-0.25", 0.25, 0, 2},
    {"valley-0.75+0.1i", -0.75, 0.1, 2},
    {"rabbit-edge", -0.1226, 0.7449, 3},
};

Vlakzicht KaartView(const KaartGeval& g)
{
    Vlakzicht v = KaartBeginBeeld();
    if (g.zooms > 0) {
        v.centrumX = g.a;
        v.centrumY = g.b;
        for (int z = 0; z < g.zooms; ++z) {
            v.halfBreedte /= RandBeeld::zoomFactor;
            v.halfHoogte /= RandBeeld::zoomFactor;
        }
        v.stapX = NaarDouble(Extended(v.halfBreedte) / RandMidKolom);
        v.stapY = NaarDouble(Extended(v.halfHoogte) / RandMidRij);
        v.aantalZoom = g.zooms;
    }
    return v;
}

void TekenKaart(benchmark::State& state, bool snel, const Vlakzicht& v)
{
    Canvas c(RandBreedte, RandHoogte, clSilver);
    for (auto _ : state) {
        if (snel)
            KaartTekenen(c, v);
        else
            EenvoudigKaart(c, v);
        benchmark::DoNotOptimize(c.Data());
        benchmark::ClobberMemory();
    }
}

// "group/way/c/min_time:0.300/real_time" -> "group/way/c".
std::string Kort(const std::string& naam)
{
    size_t pos = 0;
    for (int i = 0; i < 3 && pos != std::string::npos; ++i)
        pos = naam.find('/', pos == 0 ? 0 : pos + 1);
    return pos == std::string::npos ? naam : naam.substr(0, pos);
}

// Remembers the real time per benchmark while the console shows the usual table.
class Verzamelaar : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) {
                tijden[Kort(r.benchmark_name())] = r.GetAdjustedRealTime();
                cpuTijden[Kort(r.benchmark_name())] = r.GetAdjustedCPUTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tijden;
    std::map<std::string, double> cpuTijden;
};

std::string Naam(const char* groep, const char* manier, const std::string& c)
{
    return std::string(groep) + "/" + manier + "/" + c;
}

void Registreer(const char* groep, Soort soort, const std::vector<Geval>& gevallen)
{
    for (const Geval& g : gevallen) {
        benchmark::RegisterBenchmark(Naam(groep, "plat", g.naam).c_str(), Teken, soort, false, g.a, g.b)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(Naam(groep, "snel", g.naam).c_str(), Teken, soort, true, g.a, g.b)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->MinTime(0.3);
    }
}

void RegistreerKaarten()
{
    for (const KaartGeval& g : kaarten) {
        const Vlakzicht v = KaartView(g);
        benchmark::RegisterBenchmark(Naam("map", "plat", g.naam).c_str(), TekenKaart, false, v)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(Naam("map", "snel", g.naam).c_str(), TekenKaart, true, v)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->MinTime(0.3);
    }
}

double Verhouding(const std::map<std::string, double>& tijden, const char* groep, const std::string& c)
{
    const auto plat = tijden.find(Naam(groep, "plat", c));
    const auto snel = tijden.find(Naam(groep, "snel", c));
    if (plat == tijden.end() || snel == tijden.end() || snel->second <= 0)
        return 0;
    return plat->second / snel->second;
}

double Mediaan(std::vector<double> r)
{
    std::sort(r.begin(), r.end());
    const size_t n = r.size();
    return n % 2 ? r[n / 2] : (r[n / 2 - 1] + r[n / 2]) / 2;
}

void Verhoudingen(const Verzamelaar& v, const char* groep, const std::vector<Geval>& gevallen)
{
    std::vector<double> wand, cpu;
    std::printf("\n%s: plain / fast        wall clock   processor time\n", groep);
    for (const Geval& g : gevallen) {
        const double w = Verhouding(v.tijden, groep, g.naam);
        const double c = Verhouding(v.cpuTijden, groep, g.naam);
        if (w <= 0 || c <= 0)
            continue;
        wand.push_back(w);
        cpu.push_back(c);
        std::printf("  %-22s %13.1fx %15.1fx\n", g.naam.c_str(), w, c);
    }
    if (wand.empty())
        return;
    std::printf("  %-22s %13.1fx %15.1fx\n", "median", Mediaan(wand), Mediaan(cpu));
    std::printf("  %-22s %13.1fx %15.1fx\n", "lowest", *std::min_element(wand.begin(), wand.end()),
                *std::min_element(cpu.begin(), cpu.end()));
}

void Verhoudingen(const Verzamelaar& v, const char* groep, const std::vector<KaartGeval>& gevallen)
{
    std::vector<Geval> namen;
    namen.reserve(gevallen.size());
    for (const KaartGeval& g : gevallen)
        namen.push_back({g.naam, g.a, g.b});
    Verhoudingen(v, groep, namen);
}

} // namespace

int main(int argc, char** argv)
{
    RekenModusHerstellen();
    const std::vector<Geval> voorkeuzen = Voorkeuzen();
    Registreer("zoom-centre-bounded", Soort::ZoomMidden, begrensd);
    Registreer("first-picture", Soort::Eerste, voorkeuzen);
    Registreer("zoom-centre", Soort::ZoomMidden, voorkeuzen);
    Registreer("zoom-off-centre", Soort::ZoomElders, voorkeuzen);
    RegistreerKaarten();
    benchmark::Initialize(&argc, argv);
    Verzamelaar verzamelaar;
    benchmark::RunSpecifiedBenchmarks(&verzamelaar);
    benchmark::Shutdown();

    std::printf("\nRatios (how many times faster than the plain single-thread loops)\n");
    Verhoudingen(verzamelaar, "zoom-centre-bounded", begrensd);
    Verhoudingen(verzamelaar, "first-picture", voorkeuzen);
    Verhoudingen(verzamelaar, "zoom-centre", voorkeuzen);
    Verhoudingen(verzamelaar, "zoom-off-centre", voorkeuzen);
    Verhoudingen(verzamelaar, "map", kaarten);
    return 0;
}
