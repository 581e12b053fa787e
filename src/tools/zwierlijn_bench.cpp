// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the boundary pictures and the map of c: the fast pictures (all cores, interleaved orbits, exact
// cycle skipping) against the plain one-orbit-at-a-time loops on the same machine in the same run.
// After the usual table it prints the ratios: plain time / fast time, on the wall clock (what a
// user waits) and in processor time summed over all threads (the work itself, which other load
// on the machine hardly changes). The whole commands (grensveld from its arguments to the written
// PNG file, every fixed cost included) are measured against the plain loop for the picture their
// file shows, alone: the first picture, the zoomed picture, the map of the view.
#include "grensveld_opdracht.h"
#include "kaart.h"
#include "rand.h"
#include "randbeeld.h"
#include "randeenvoudig.h"
#include "voorbeeld.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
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
        const LijstKeuze& k = RandKeuzes[i];
        std::string naam = GetalTekst(k.x);
        if (k.y > 0)
            naam += '+';
        if (k.y != 0)
            naam += GetalTekst(k.y) + 'i';
        uit.push_back({naam, k.x, k.y});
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

// The small boundary picture beside the map, for the c under the mouse: fast, or every third pixel
// of the first picture by the plain loop.
void TekenVoorbeeld(benchmark::State& state, bool snel, double a, double b)
{
    const RandBeeld begin;
    Canvas c(VoorbeeldBreedte, VoorbeeldHoogte, clSilver);
    for (auto _ : state) {
        if (snel) {
            VoorbeeldTekenen(c, a, b);
        } else {
            for (int q = 1; q < VoorbeeldHoogte - 1; ++q)
                for (int p = 1; p < VoorbeeldBreedte - 1; ++p)
                    c.SetPixel(
                        p, q,
                        KleurVan(PuntUitkomst(begin.RoosterX(VoorbeeldStap * p), begin.RoosterY(VoorbeeldStap * q),
                                              EersteStapGrens, EersteOntsnapGrens, a, b)));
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

// Whole commands. The folder their files go to, removed at the end.
std::string uitvoermap;

void Opdracht(benchmark::State& state, const std::vector<std::string>& args)
{
    std::vector<std::string> metBestand = args;
    metBestand.push_back(uitvoermap + "/beeld.png");
    for (auto _ : state) {
        std::ostringstream uit, fout;
        if (GrensveldUitvoeren(metBestand, uit, fout) != GrensveldGelukt) {
            state.SkipWithError(fout.str().c_str());
            break;
        }
    }
}

// The c of a preset as grensveld's arguments.
std::vector<std::string> Argumenten(const Geval& g, const std::vector<std::string>& opties)
{
    std::vector<std::string> args = opties;
    args.insert(args.end(), {"--", KortsteGetalTekst(g.a), KortsteGetalTekst(g.b)});
    return args;
}

// The map's commands: the initial view, and views on the edge of the set reached as a user
// reaches them, choosing the c of a pixel and zooming in on it, then on the centre pixel.
struct KaartOpdracht {
    std::string naam;
    std::vector<ZoomDruk> drukken;
};
const std::vector<KaartOpdracht> kaartOpdrachten = {
    {"initial", {}},
    {"cusp-0.25", {{441, 225}, {300, 225}}},
    {"valley-0.75+0.1i", {{253, 206}, {300, 225}}},
    {"rabbit-edge", {{371, 85}, {300, 225}, {300, 225}}},
};

Vlakzicht KaartOpdrachtView(const KaartOpdracht& o)
{
    KaartToestand kaart;
    for (const ZoomDruk& d : o.drukken) {
        kaart.Kies(d.kolom, d.rij);
        kaart.InZoomen();
    }
    return kaart.Beeld();
}

std::vector<std::string> KaartArgumenten(const KaartOpdracht& o)
{
    std::vector<std::string> args = {"--kaart"};
    for (const ZoomDruk& d : o.drukken)
        args.insert(args.end(), {"--zoom", std::to_string(d.kolom) + "," + std::to_string(d.rij)});
    return args;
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

void RegistreerVoorbeelden(const std::vector<Geval>& gevallen)
{
    for (const Geval& g : gevallen) {
        benchmark::RegisterBenchmark(Naam("preview", "plat", g.naam).c_str(), TekenVoorbeeld, false, g.a, g.b)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(Naam("preview", "snel", g.naam).c_str(), TekenVoorbeeld, true, g.a, g.b)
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

// The whole commands of each preset: the first picture, a zoom at the centre and one off it. Their
// plain times are those of the groups of the same pictures.
void RegistreerOpdrachten(const std::vector<Geval>& gevallen)
{
    struct Soorten {
        const char* groep;
        std::vector<std::string> opties;
    };
    const Soorten soorten[] = {
        {"command-first", {}},
        {"command-zoom-centre", {"--zoom", "300,225"}},
        {"command-zoom-off-centre", {"--zoom", "370,170"}},
    };
    for (const Soorten& s : soorten)
        for (const Geval& g : gevallen)
            benchmark::RegisterBenchmark(Naam(s.groep, "snel", g.naam).c_str(), Opdracht, Argumenten(g, s.opties))
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MeasureProcessCPUTime()
                ->MinTime(0.3);
    for (const KaartOpdracht& o : kaartOpdrachten) {
        benchmark::RegisterBenchmark(Naam("command-map", "plat", o.naam).c_str(), TekenKaart, false,
                                     KaartOpdrachtView(o))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(Naam("command-map", "snel", o.naam).c_str(), Opdracht, KaartArgumenten(o))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->MinTime(0.3);
    }
}

// The plain way's time in `platGroep` against the fast way's in `groep`.
double Verhouding(const std::map<std::string, double>& tijden, const char* groep, const std::string& c,
                  const char* platGroep)
{
    const auto plat = tijden.find(Naam(platGroep, "plat", c));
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

void Verhoudingen(const Verzamelaar& v, const char* groep, const std::vector<Geval>& gevallen,
                  const char* platGroep = nullptr)
{
    if (!platGroep)
        platGroep = groep;
    std::vector<double> wand, cpu;
    std::printf("\n%s: plain / fast        wall clock   processor time\n", groep);
    for (const Geval& g : gevallen) {
        const double w = Verhouding(v.tijden, groep, g.naam, platGroep);
        const double c = Verhouding(v.cpuTijden, groep, g.naam, platGroep);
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
    RegistreerOpdrachten(voorkeuzen);
    RegistreerVoorbeelden(voorkeuzen);
    char sjabloon[] = "/tmp/zwierlijn-bench-XXXXXX";
    if (!mkdtemp(sjabloon)) {
        std::perror("zwierlijn-bench");
        return 1;
    }
    uitvoermap = sjabloon;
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
    std::printf("\nWhole commands against the plain loop for the picture in their file\n");
    Verhoudingen(verzamelaar, "command-first", voorkeuzen, "first-picture");
    Verhoudingen(verzamelaar, "command-zoom-centre", voorkeuzen, "zoom-centre");
    Verhoudingen(verzamelaar, "command-zoom-off-centre", voorkeuzen, "zoom-off-centre");
    std::vector<Geval> kaartNamen;
    for (const KaartOpdracht& o : kaartOpdrachten)
        kaartNamen.push_back({o.naam, 0, 0});
    Verhoudingen(verzamelaar, "command-map", kaartNamen);
    Verhoudingen(verzamelaar, "preview", voorkeuzen);
    double langste = 0;
    for (const Geval& g : voorkeuzen)
        if (const auto t = verzamelaar.tijden.find(Naam("preview", "snel", g.naam)); t != verzamelaar.tijden.end())
            langste = std::max(langste, t->second);
    if (langste > 0)
        std::printf("  %-22s %13.1f ms (wall clock, the longest of the presets)\n", "preview", langste);
    std::remove((uitvoermap + "/beeld.png").c_str());
    rmdir(uitvoermap.c_str());
    return 0;
}
