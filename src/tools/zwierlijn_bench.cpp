// Benchmarks of the boundary pictures: the fast pictures (all cores, interleaved orbits, exact
// cycle skipping) against the plain one-orbit-at-a-time loops on the same machine in the same run.
// After the usual table it prints the ratios: plain time / fast time.
#include "rand_eenvoudig.h"
#include "randbeeld.h"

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

const std::vector<Geval> voorkeuzen = {
    {"-1.754878", -1.754878, 0},        {"0.36+0.1i", 0.36, 0.1},
    {"-1.25", -1.25, 0},                {"-1", -1, 0},
    {"-0.75", -0.75, 0},                {"0.25", 0.25, 0},
    {"0.365+0.1i", 0.365, 0.1},         {"-0.122561+0.744862i", -0.122561, 0.744862},
    {"-0.8+0.1i", -0.8, 0.1},           {"-1.25+0.01i", -1.25, 0.01},
    {"0.25+0.25i", 0.25, 0.25},         {"-0.318472+0.041257i", -0.318472, 0.041257},
    {"-0.95+0.25i", -0.95, 0.25},       {"0.15+0.6i", 0.15, 0.6},
};

const std::vector<Geval> begrensd = {
    {"0.25", 0.25, 0}, {"-0.75", -0.75, 0}, {"0.25+0.25i", 0.25, 0.25}};

enum class Soort { Eerste, ZoomMidden, ZoomElders };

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
            if (r.run_type == Run::RT_Iteration)
                tijden[Kort(r.benchmark_name())] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> tijden;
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
            ->Iterations(1);
        benchmark::RegisterBenchmark(Naam(groep, "snel", g.naam).c_str(), Teken, soort, true, g.a, g.b)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.3);
    }
}

double Verhouding(const Verzamelaar& v, const char* groep, const std::string& c)
{
    const auto plat = v.tijden.find(Naam(groep, "plat", c));
    const auto snel = v.tijden.find(Naam(groep, "snel", c));
    if (plat == v.tijden.end() || snel == v.tijden.end() || snel->second <= 0)
        return 0;
    return plat->second / snel->second;
}

void Verhoudingen(const Verzamelaar& v, const char* groep, const std::vector<Geval>& gevallen)
{
    std::vector<double> alle;
    std::printf("\n%s: plain / fast\n", groep);
    for (const Geval& g : gevallen) {
        const double r = Verhouding(v, groep, g.naam);
        if (r <= 0)
            continue;
        alle.push_back(r);
        std::printf("  %-22s %7.1fx\n", g.naam.c_str(), r);
    }
    if (alle.empty())
        return;
    std::sort(alle.begin(), alle.end());
    const size_t n = alle.size();
    const double mediaan = n % 2 ? alle[n / 2] : (alle[n / 2 - 1] + alle[n / 2]) / 2;
    std::printf("  %-22s %7.1fx   (lowest %.1fx)\n", "median", mediaan, alle.front());
}

} // namespace

int main(int argc, char** argv)
{
    RekenModusHerstellen();
    Registreer("zoom-centre-bounded", Soort::ZoomMidden, begrensd);
    Registreer("first-picture", Soort::Eerste, voorkeuzen);
    Registreer("zoom-centre", Soort::ZoomMidden, voorkeuzen);
    Registreer("zoom-off-centre", Soort::ZoomElders, voorkeuzen);
    benchmark::Initialize(&argc, argv);
    Verzamelaar verzamelaar;
    benchmark::RunSpecifiedBenchmarks(&verzamelaar);
    benchmark::Shutdown();

    std::printf("\nRatios (how many times faster than the plain single-thread loops)\n");
    Verhoudingen(verzamelaar, "zoom-centre-bounded", begrensd);
    Verhoudingen(verzamelaar, "first-picture", voorkeuzen);
    Verhoudingen(verzamelaar, "zoom-centre", voorkeuzen);
    Verhoudingen(verzamelaar, "zoom-off-centre", voorkeuzen);
    return 0;
}
