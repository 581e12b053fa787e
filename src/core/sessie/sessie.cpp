// SPDX-License-Identifier: GPL-3.0-or-later
#include "sessie.h"

#include "json.h"
#include "vlak.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// Reads and writes a session as JSON text, as a single line of Base64 characters and from the text
// fields of a saved picture. SessieUitTekst has JsonLezen build a tree, takes it apart through
// Leden and the Lees functions, and hands the result to SessieControleren; SessieNaarTekst makes
// the same check before it writes, so reader and writer keep the same rules. SessieNaarRegel and
// SessieUitRegel wrap those two in the line form. SessieUitVelden uses the session text if the
// picture has it, and otherwise builds a session from older fields and checks that too. A refusal
// is thrown as ESessieFout, with the path of the value at fault where there is one.
constexpr const char* Context = "Sessie";

// Filled by position: the depth, the context, then the sentences for too deep and for a repeated
// key. JsonLezer supplies the line and column as %1 and %2, so only %3 differs between the two.
const JsonRegels SessieJsonRegels{
    SessieMaxDiepte, Context,
    ZW_TEKST("Sessie", "Geen sessie: de waarden liggen meer dan %3 lagen diep, op regel %1, kolom %2."),
    ZW_TEKST("Sessie", "Geen sessie: de sleutel \"%3\" staat twee keer in hetzelfde object, op regel %1, kolom %2.")};

// ---- From the tree to a session: every key known, every value of its kind. ----

[[noreturn]] void Weiger(const char* tekst, std::vector<std::string> waarden)
{
    throw ESessieFout(Zin{Context, tekst, std::move(waarden)});
}

// An object's members, each to be taken once; what is left over is unknown.
class Leden {
public:
    // Keeps pointers into w and copies nothing, so the tree must outlive this object. An empty pad
    // stands for the outermost object, which the messages then call "de tekst" or "de sessie".
    Leden(const JsonWaarde& w, std::string pad) : pad_(std::move(pad))
    {
        if (w.soort != JsonWaarde::Soort::Object)
            Weiger(ZW_TEKST("Sessie", "Geen sessie: %1 moet een object zijn."), {pad_.empty() ? "de tekst" : pad_});
        for (std::size_t k = 0; k < w.sleutels.size(); ++k)
            leden_.push_back({&w.sleutels[k], &w.lijst[k]});
    }

    std::string Pad(const std::string& sleutel) const { return pad_.empty() ? sleutel : pad_ + "." + sleutel; }

    // Marks the member as taken by clearing its value pointer, so a second call for the same key
    // gives null, just as a missing key does. Optional keys are asked for here, and the caller
    // decides what their absence means.
    const JsonWaarde* Neem(const std::string& sleutel)
    {
        for (auto& lid : leden_)
            if (lid.second && *lid.first == sleutel) {
                const JsonWaarde* w = lid.second;
                lid.second = nullptr;
                return w;
            }
        return nullptr;
    }
    // For a required key: the same taking as Neem, but absence is refused, so the reference is
    // always to a real value.
    const JsonWaarde& Moet(const std::string& sleutel)
    {
        const JsonWaarde* w = Neem(sleutel);
        if (!w)
            Weiger(ZW_TEKST("Sessie", "Geen volledige sessie: de sleutel \"%1\" ontbreekt in %2."),
                   {sleutel, pad_.empty() ? "de sessie" : pad_});
        return *w;
    }
    // Refuses the first member not taken.
    void Klaar() const
    {
        // Call this after the last Neem or Moet; a known key not yet asked for would be reported
        // as unknown.
        for (const auto& lid : leden_)
            if (lid.second)
                Weiger(ZW_TEKST("Sessie", "Onbekende sleutel \"%1\" in %2."),
                       {*lid.first, pad_.empty() ? "de sessie" : pad_});
    }

private:
    std::string pad_;
    // Each member's key and value; the value null once taken.
    std::vector<std::pair<const std::string*, const JsonWaarde*>> leden_;
};

// Uses from_chars, which takes a point as the decimal sign whatever the locale. A number that is
// good JSON but too large for a double, such as 1e400, is refused here.
double LeesDouble(const JsonWaarde& w, const std::string& pad)
{
    if (w.soort != JsonWaarde::Soort::Getal)
        Weiger(ZW_TEKST("Sessie", "Geen sessie: %1 moet een getal zijn."), {pad});
    double d = 0;
    const auto r = std::from_chars(w.tekst.data(), w.tekst.data() + w.tekst.size(), d);
    if (r.ec != std::errc() || r.ptr != w.tekst.data() + w.tekst.size() || !std::isfinite(d))
        Weiger(ZW_TEKST("Sessie", "Het getal %1 in %2 valt buiten het bereik van de getallen."), {w.tekst, pad});
    return d;
}

// Judges the number as written, so 2.0 and 1e3 are refused although their values are whole. It
// reads into 64 bits first: 3000000000 still converts and is then refused by the range of int,
// while a longer number already fails in from_chars.
int LeesGeheel(const JsonWaarde& w, const std::string& pad)
{
    if (w.soort != JsonWaarde::Soort::Getal || w.tekst.find_first_of(".eE") != std::string::npos)
        Weiger(ZW_TEKST("Sessie", "Geen sessie: %1 moet een geheel getal zijn."), {pad});
    std::int64_t v = 0;
    const auto r = std::from_chars(w.tekst.data(), w.tekst.data() + w.tekst.size(), v);
    if (r.ec != std::errc() || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Weiger(ZW_TEKST("Sessie", "Het getal %1 in %2 valt buiten het bereik van de gehele getallen."), {w.tekst, pad});
    return int(v);
}

bool LeesWaarheid(const JsonWaarde& w, const std::string& pad)
{
    if (w.soort != JsonWaarde::Soort::Waar && w.soort != JsonWaarde::Soort::Onwaar)
        Weiger(ZW_TEKST("Sessie", "Geen sessie: %1 moet true of false zijn."), {pad});
    return w.soort == JsonWaarde::Soort::Waar;
}

// The reference points into the tree and is valid only as long as the tree is.
const std::vector<JsonWaarde>& LeesLijst(const JsonWaarde& w, const std::string& pad)
{
    if (w.soort != JsonWaarde::Soort::Lijst)
        Weiger(ZW_TEKST("Sessie", "Geen sessie: %1 moet een lijst zijn."), {pad});
    return w.lijst;
}

// A pair [x, y] of numbers.
std::pair<double, double> LeesPaar(const JsonWaarde& w, const std::string& pad)
{
    const auto& l = LeesLijst(w, pad);
    if (l.size() != 2)
        Weiger(ZW_TEKST("Sessie", "Geen sessie: %1 moet een lijst van twee getallen zijn."), {pad});
    return {LeesDouble(l[0], pad + "[0]"), LeesDouble(l[1], pad + "[1]")};
}

std::vector<ZoomDruk> LeesZoomPad(const JsonWaarde& w, const std::string& pad)
{
    // The length is tested before any press is read, so an overlong list costs no further work.
    const auto& l = LeesLijst(w, pad);
    if (l.size() > SessieMaxZoomDrukken)
        Weiger(ZW_TEKST("Sessie", "Het zoompad %1 heeft %2 drukken; meer dan %3 worden niet gelezen."),
               {pad, std::to_string(l.size()), std::to_string(SessieMaxZoomDrukken)});
    std::vector<ZoomDruk> drukken;
    for (std::size_t k = 0; k < l.size(); ++k) {
        const std::string p = pad + "[" + std::to_string(k) + "]";
        const auto& paar = LeesLijst(l[k], p);
        if (paar.size() != 2)
            Weiger(ZW_TEKST("Sessie", "Geen sessie: %1 moet een lijst van twee gehele getallen zijn (kolom, rij)."),
                   {p});
        drukken.push_back({LeesGeheel(paar[0], p + "[0]"), LeesGeheel(paar[1], p + "[1]")});
    }
    return drukken;
}

ZwierlijnStand LeesZwierlijn(const JsonWaarde& w)
{
    // The members are looked up by name, so their order in the text does not matter.
    Leden l(w, "zwierlijn");
    ZwierlijnStand z;
    z.a = LeesDouble(l.Moet("a"), "zwierlijn.a");
    z.b = LeesDouble(l.Moet("b"), "zwierlijn.b");
    const JsonWaarde* punt = l.Neem("beginpunt");
    const JsonWaarde* keuze = l.Neem("hoekkeuze");
    const JsonWaarde* hoek = l.Neem("hoek");
    // Each comparison counts as 0 or 1, so the sum is the number of ways the start is given. All
    // three keys are taken before this test, so that two of them together get this sentence and
    // not the one for an unknown key.
    if ((punt != nullptr) + (keuze != nullptr) + (hoek != nullptr) != 1)
        Weiger(ZW_TEKST("Sessie", "Geen sessie: zwierlijn moet precies een van \"beginpunt\", \"hoekkeuze\" en "
                                  "\"hoek\" hebben."),
               {});
    if (punt) {
        const auto [x, y] = LeesPaar(*punt, "zwierlijn.beginpunt");
        z.begin = BeginPunt{x, y};
    } else if (keuze) {
        z.begin = BeginKeuze{LeesGeheel(*keuze, "zwierlijn.hoekkeuze")};
    } else {
        z.begin = BeginHoek{LeesDouble(*hoek, "zwierlijn.hoek")};
    }
    z.stappen = LeesGeheel(l.Moet("stappen"), "zwierlijn.stappen");
    // Written since the first version; a session without it drew its steps after a press.
    const JsonWaarde* getekend = l.Neem("getekend");
    // Without the key, stappen 12 gives true and stappen 0 gives false, which also satisfies the
    // rule in SessieControleren that undrawn means no steps.
    z.getekend = getekend ? LeesWaarheid(*getekend, "zwierlijn.getekend") : z.stappen > 0;
    // Written only when true, so that a session without the orbits with fewer digits reads as before.
    if (const JsonWaarde* minder = l.Neem("minderCijfers"))
        z.minderCijfers = LeesWaarheid(*minder, "zwierlijn.minderCijfers");
    l.Klaar();
    return z;
}

// Unlike the zwierlijn object, this one has no optional keys: each is taken with Moet.
GrensveldStand LeesGrensveld(const JsonWaarde& w)
{
    Leden l(w, "grensveld");
    GrensveldStand g;
    g.a = LeesDouble(l.Moet("a"), "grensveld.a");
    g.b = LeesDouble(l.Moet("b"), "grensveld.b");
    g.getekend = LeesWaarheid(l.Moet("getekend"), "grensveld.getekend");
    g.zoomPad = LeesZoomPad(l.Moet("zoompad"), "grensveld.zoompad");
    g.klikToontBaan = LeesWaarheid(l.Moet("klikToontBaan"), "grensveld.klikToontBaan");
    l.Klaar();
    return g;
}

KaartStand LeesKaart(const JsonWaarde& w)
{
    Leden l(w, "kaart");
    KaartStand k;
    // The view as zoom and centre, or as pressed pixels; neither is the initial view.
    const JsonWaarde* pad = l.Neem("zoompad");
    const JsonWaarde* zoom = l.Neem("zoom");
    const JsonWaarde* centrum = l.Neem("centrum");
    // Either half of the pair is enough to clash with zoompad, so this is tested before the pair
    // itself is judged.
    if (pad && (zoom || centrum))
        Weiger(ZW_TEKST("Sessie", "Geen sessie: kaart heeft \"zoompad\" of \"zoom\" met \"centrum\", niet beide."), {});
    // True when exactly one of the two is there. After this test a zoom guarantees a centrum,
    // which the code below follows without looking again.
    if ((zoom != nullptr) != (centrum != nullptr))
        Weiger(ZW_TEKST("Sessie", "Geen sessie: in kaart horen \"zoom\" en \"centrum\" bij elkaar."), {});
    if (pad)
        k.zoomPad = LeesZoomPad(*pad, "kaart.zoompad");
    if (zoom) {
        k.zoom = LeesGeheel(*zoom, "kaart.zoom");
        const auto [x, y] = LeesPaar(*centrum, "kaart.centrum");
        k.centrum = KaartKeuze{x, y};
    }
    // Optional: without the key k.c keeps its initial state, and the writer leaves the key out
    // when there is no value.
    if (const JsonWaarde* c = l.Neem("c")) {
        const auto [a, b] = LeesPaar(*c, "kaart.c");
        k.c = KaartKeuze{a, b};
    }
    k.aanbevolen = LeesWaarheid(l.Moet("aanbevolen"), "kaart.aanbevolen");
    k.baanVanNul = LeesWaarheid(l.Moet("baanVanNul"), "kaart.baanVanNul");
    l.Klaar();
    return k;
}

std::vector<VensterPlek> LeesVensters(const JsonWaarde& w)
{
    const auto& lijst = LeesLijst(w, "vensters");
    if (lijst.size() > SessieMaxVensters)
        Weiger(ZW_TEKST("Sessie", "De sessie noemt %1 vensters; meer dan %2 worden niet gelezen."),
               {std::to_string(lijst.size()), std::to_string(SessieMaxVensters)});
    std::vector<VensterPlek> vensters;
    for (std::size_t k = 0; k < lijst.size(); ++k) {
        // The path of this entry, such as vensters[2], so that a message points at the one that is
        // wrong.
        const std::string pad = "vensters[" + std::to_string(k) + "]";
        Leden l(lijst[k], pad);
        const JsonWaarde& naam = l.Moet("venster");
        if (naam.soort != JsonWaarde::Soort::Tekst)
            Weiger(ZW_TEKST("Sessie", "Geen sessie: %1 moet een tekst zijn."), {pad + ".venster"});
        VensterPlek plek;
        std::size_t v = 0;
        // The index found becomes the SessieVenster value below, so SessieVensterNamen must keep
        // the order of that enumeration. Reaching the size of the array means that the name is
        // unknown. A window named twice passes here and is refused by SessieControleren.
        while (v < SessieVensterNamen.size() && naam.tekst != SessieVensterNamen[v])
            ++v;
        if (v == SessieVensterNamen.size())
            Weiger(ZW_TEKST("Sessie", "Onbekend venster \"%1\" in %2."), {naam.tekst, pad});
        plek.venster = SessieVenster(v);
        plek.links = LeesGeheel(l.Moet("links"), pad + ".links");
        plek.boven = LeesGeheel(l.Moet("boven"), pad + ".boven");
        l.Klaar();
        vensters.push_back(plek);
    }
    return vensters;
}

// The states of the three windows, each where the object has it.
void LeesStanden(Leden& l, Sessie& s)
{
    // Shared by SessieUitTekst and SessieStandenUitJson. An absent window leaves its member of s
    // as it was; the caller still has to call Klaar to refuse what is left over.
    if (const JsonWaarde* w = l.Neem("zwierlijn"))
        s.zwierlijn = LeesZwierlijn(*w);
    if (const JsonWaarde* w = l.Neem("grensveld"))
        s.grensveld = LeesGrensveld(*w);
    if (const JsonWaarde* w = l.Neem("kaart"))
        s.kaart = LeesKaart(*w);
}

// ---- The rules of the values, for the reader and the writer alike. ----

void Eindig(double d, const std::string& pad)
{
    if (!std::isfinite(d))
        Weiger(ZW_TEKST("Sessie", "%1 is geen eindig getal."), {pad});
}

// Declared here because Binnen writes numbers in its message before the definition further down.
std::string JsonGetal(double d);

// Accepts the bounds themselves. The test for a finite number comes first because every comparison
// with NaN is false, so NaN would pass the range test.
void Binnen(double d, double grens, const std::string& pad)
{
    Eindig(d, pad);
    if (d < -grens || d > grens)
        Weiger(ZW_TEKST("Sessie", "%1 = %2 ligt buiten [%3, %4]."),
               {pad, JsonGetal(d), JsonGetal(-grens), JsonGetal(grens)});
}

// Both bounds are allowed values.
void GeheelBinnen(int v, int laagste, int hoogste, const std::string& pad)
{
    if (v < laagste || v > hoogste)
        Weiger(ZW_TEKST("Sessie", "%1 = %2 ligt buiten %3 tot en met %4."),
               {pad, std::to_string(v), std::to_string(laagste), std::to_string(hoogste)});
}

void ZoomPadControleren(const std::vector<ZoomDruk>& pad, const std::string& naam)
{
    // LeesZoomPad tests this as well, but a session made in the program or from picture fields has
    // not been through it.
    if (pad.size() > SessieMaxZoomDrukken)
        Weiger(ZW_TEKST("Sessie", "Het zoompad %1 heeft %2 drukken; meer dan %3 worden niet gelezen."),
               {naam, std::to_string(pad.size()), std::to_string(SessieMaxZoomDrukken)});
    for (std::size_t k = 0; k < pad.size(); ++k)
        if (!BinnenKader(pad[k].kolom, pad[k].rij))
            Weiger(ZW_TEKST("Sessie", "%1 = (%2, %3) ligt niet binnen het kader (kolom %4 tot en met %5, rij %6 "
                                      "tot en met %7)."),
                   {naam + "[" + std::to_string(k) + "]", std::to_string(pad[k].kolom), std::to_string(pad[k].rij),
                    std::to_string(EersteBinnenKolom), std::to_string(LaatsteBinnenKolom),
                    std::to_string(EersteBinnenRij), std::to_string(LaatsteBinnenRij)});
}

[[noreturn]] void ZoomGeweigerd(const std::string& pad)
{
    Weiger(ZW_TEKST("Sessie", "%1 zoomt verder in dan de getallen van het programma kunnen laten zien."), {pad});
}

// The orbit window as far as the session draws it, on no screen.
class StilBaanVenster : public BaanVenster {
public:
    Canvas& Tekenvlak() override { return plot_; }
    void HertekenVlak() override {}
    void Bericht(const std::string&) override {}
    // Texts are really kept, unlike the rest of the window's state: this gives back what ZetTekst
    // stored last, or an empty text for a part never set.
    std::string Tekst(BaanDeel deel) override { return teksten_[std::size_t(deel)]; }
    void ZetTekst(BaanDeel deel, const std::string& tekst) override { teksten_[std::size_t(deel)] = tekst; }
    void ZetIngeschakeld(BaanDeel, bool) override {}
    void ZetZichtbaar(BaanDeel, bool) override {}
    bool HeeftFocus(BaanDeel) override { return false; }
    void ZetFocus(BaanDeel) override {}
    void KiesItem(BaanDeel, int) override {}
    void ZetAangevinkt(BaanDeel, bool) override {}
    void PlaatsMuisLabel(int, int) override {}

private:
    Canvas plot_{PlotGrootte, PlotGrootte, clWhite};
    // Indexed by the value of BaanDeel, with Aantal as the size, so Aantal has to stay behind the
    // real parts.
    std::array<std::string, std::size_t(BaanDeel::Aantal)> teksten_;
};

// Whether the orbit window draws every step the session asks.
void BaanNagaan(const ZwierlijnStand& z)
{
    // An orbit that is not drawn has no steps to try; SessieControleren has already refused steps
    // without getekend.
    if (!z.getekend)
        return;
    StilBaanVenster venster;
    Baan baan(venster);
    baan.BijAanmaak();
    // Declared outside the try so that the handler can still tell how far the orbit came.
    int stap = 0; // the steps drawn
    try {
        baan.Herstel({z.a, z.b, z.begin, true, 0});
        // The steps are made one at a time, each only if the window still allows it. When stappen
        // is 50 and the orbit stops after 20, the message names 50 and 20.
        for (; stap < z.stappen; ++stap) {
            if (!baan.TekenAan())
                Weiger(ZW_TEKST("Sessie", "zwierlijn.stappen = %1, maar deze baan kan na %2 stappen niet verder."),
                       {std::to_string(z.stappen), std::to_string(stap)});
            baan.BijTeken();
        }
    } catch (const EMathError&) {
        // stap counts finished steps, so an error after 20 of them is reported as step 21. An
        // error in Herstel itself comes out as step 1.
        Weiger(ZW_TEKST("Sessie", "zwierlijn.stappen = %1, maar stap %2 van deze baan geeft een rekenfout."),
               {std::to_string(z.stappen), std::to_string(stap + 1)});
    }
}

// ---- The writer. ----

// The shortest text that reads back as exactly d, with a decimal point or an exponent.
std::string JsonGetal(double d)
{
    // to_chars without a precision gives the shortest form that reads back the same, well within
    // 64 characters, and writes no closing zero, hence the end pointer below. d must be finite,
    // since JSON has no notation for infinity or NaN; the callers test that first.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, d);
    std::string t(buf, r.ptr);
    // A whole value such as 3 is written as 3.0, while 1e+30 already shows that it is no integer
    // and stays as it is.
    if (t.find_first_of(".e") == std::string::npos)
        t += ".0";
    return t;
}

// Escapes what JsonLezer would not accept bare in a string: quotes, backslashes and control
// characters. Other bytes are copied, so s has to be valid UTF-8 already.
std::string TekstJson(std::string_view s)
{
    std::string uit = "\"";
    for (const char c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            uit += '\\';
            uit += c;
        } else if (u < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            uit += "\\u00";
            uit += hex[u >> 4];
            uit += hex[u & 15];
        } else {
            uit += c;
        }
    }
    return uit + "\"";
}

// Two presses give [[12, 34], [56, 78]], and an empty path gives [], which LeesZoomPad reads back
// as empty.
std::string ZoomPadTekst(const std::vector<ZoomDruk>& pad)
{
    std::string t = "[";
    for (std::size_t k = 0; k < pad.size(); ++k)
        t += (k ? ", [" : "[") + std::to_string(pad[k].kolom) + ", " + std::to_string(pad[k].rij) + "]";
    return t + "]";
}

std::string Waarheid(bool b)
{
    return b ? "true" : "false";
}

} // namespace

// The one place where the values are judged, whether they were read, built from picture fields or
// are about to be written. Within each window the plain range tests come first, because the trials
// after them (drawing the orbit, repeating the zooms) need values within bounds. It changes
// nothing in s and throws at the first rule broken.
void SessieControleren(const Sessie& s)
{
    if (s.versie != SessieVersie)
        Weiger(ZW_TEKST("Sessie", "Deze sessie heeft versie %1; dit programma leest versie %2."),
               {std::to_string(s.versie), std::to_string(SessieVersie)});
    if (s.vensters.size() > SessieMaxVensters)
        Weiger(ZW_TEKST("Sessie", "De sessie noemt %1 vensters; meer dan %2 worden niet gelezen."),
               {std::to_string(s.vensters.size()), std::to_string(SessieMaxVensters)});
    for (std::size_t k = 0; k < s.vensters.size(); ++k) {
        const VensterPlek& v = s.vensters[k];
        const std::string pad = "vensters[" + std::to_string(k) + "]";
        // A value outside the enumeration must be stopped here: n is used as an index into
        // SessieVensterNamen, in the message below and in the writer.
        const auto n = std::size_t(v.venster);
        if (n >= SessieVensterNamen.size())
            Weiger(ZW_TEKST("Sessie", "Onbekend venster \"%1\" in %2."), {std::to_string(n), pad});
        // Compares with the earlier entries only, so the second of two equal windows is the one
        // reported. The limit on the number of windows keeps this double loop short.
        for (std::size_t j = 0; j < k; ++j)
            if (s.vensters[j].venster == v.venster)
                Weiger(ZW_TEKST("Sessie", "Het venster \"%1\" staat twee keer in vensters (%2)."),
                       {SessieVensterNamen[n], pad});
        GeheelBinnen(v.links, -SessieMaxPositie, SessieMaxPositie, pad + ".links");
        GeheelBinnen(v.boven, -SessieMaxPositie, SessieMaxPositie, pad + ".boven");
    }
    if (const auto& z = s.zwierlijn) {
        Eindig(z->a, "zwierlijn.a");
        Eindig(z->b, "zwierlijn.b");
        if (const auto* p = std::get_if<BeginPunt>(&z->begin)) {
            Binnen(p->x, SessieBeginGrens, "zwierlijn.beginpunt[0]");
            Binnen(p->y, SessieBeginGrens, "zwierlijn.beginpunt[1]");
        } else if (const auto* k = std::get_if<BeginKeuze>(&z->begin)) {
            // Index 0 is refused: a stored choice runs from 1 up to and including AantalHoekKeuzes
            // - 1.
            GeheelBinnen(k->index, 1, AantalHoekKeuzes - 1, "zwierlijn.hoekkeuze");
        } else {
            Eindig(std::get<BeginHoek>(z->begin).graden, "zwierlijn.hoek");
        }
        // This limit also bounds the work of BaanNagaan, which really makes every step.
        GeheelBinnen(z->stappen, 0, SessieMaxStappen, "zwierlijn.stappen");
        if (!z->getekend && z->stappen > 0)
            Weiger(ZW_TEKST("Sessie", "zwierlijn.stappen moet 0 zijn zolang zwierlijn.getekend false is."), {});
        // Comes last because it draws the orbit, with a start and a number of steps that have
        // passed their own tests.
        BaanNagaan(*z);
    }
    if (const auto& g = s.grensveld) {
        Binnen(g->a, RandGrens, "grensveld.a");
        Binnen(g->b, RandGrens, "grensveld.b");
        ZoomPadControleren(g->zoomPad, "grensveld.zoompad");
        if (!g->getekend && !g->zoomPad.empty())
            Weiger(ZW_TEKST("Sessie", "grensveld.zoompad moet leeg zijn zolang grensveld.getekend false is."), {});
        RandBeeld beeld;
        // The presses are made in order on one fresh picture, because each zooms into what the
        // previous ones left. The first that InZoomen refuses is named by its index.
        for (std::size_t k = 0; k < g->zoomPad.size(); ++k)
            if (!beeld.InZoomen(g->zoomPad[k].kolom, g->zoomPad[k].rij))
                ZoomGeweigerd("grensveld.zoompad[" + std::to_string(k) + "]");
    }
    if (const auto& k = s.kaart) {
        ZoomPadControleren(k->zoomPad, "kaart.zoompad");
        // LeesKaart refuses this by the keys present; here the values are tested, for a session
        // that did not come from text.
        if (k->zoom != 0 && !k->zoomPad.empty())
            Weiger(ZW_TEKST("Sessie", "Geen sessie: kaart heeft \"zoompad\" of \"zoom\" met \"centrum\", niet beide."),
                   {});
        GeheelBinnen(k->zoom, 0, int(SessieMaxZoomDrukken), "kaart.zoom");
        // Tested even when zoom is 0, so the initial value of centrum has to lie within the bounds
        // too.
        Binnen(k->centrum.a, SessieKaartGrens, "kaart.centrum[0]");
        Binnen(k->centrum.b, SessieKaartGrens, "kaart.centrum[1]");
        if (k->c) {
            Binnen(k->c->a, SessieKaartGrens, "kaart.c[0]");
            Binnen(k->c->b, SessieKaartGrens, "kaart.c[1]");
        }
        // A trial on a map state of its own, so that nothing on the screen changes. The message
        // names the field from which the view was made.
        KaartToestand toestand;
        if (!KaartStandToepassen(toestand, *k))
            ZoomGeweigerd(k->zoomPad.empty() ? "kaart.zoom" : "kaart.zoompad");
    }
}

Sessie SessieUitTekst(std::string_view tekst)
{
    // Tested before parsing, so the size of the tree is bounded as well.
    if (tekst.size() > SessieMaxBytes)
        Weiger(ZW_TEKST("Sessie", "Het bestand is groter dan %1 bytes; zo groot is geen sessie."),
               {std::to_string(SessieMaxBytes)});
    // Declared outside the try because the Leden below points into it until the end of the
    // function.
    JsonWaarde boom;
    try {
        boom = JsonLezen(tekst, SessieJsonRegels);
    } catch (const EJsonFout& fout) {
        // Passes the sentence on with its line and column already filled in, so a caller needs to
        // catch only ESessieFout for a bad text.
        throw ESessieFout(fout.Reden());
    }
    // Leden would refuse this too, but with a sentence about a member; this one says that the text
    // is no session at all.
    if (boom.soort != JsonWaarde::Soort::Object)
        Weiger(ZW_TEKST("Sessie", "Geen Zwierlijn-sessie: de tekst is geen JSON-object."), {});
    Leden l(boom, "");
    const JsonWaarde* merk = l.Neem(SessieSleutel);
    if (!merk)
        Weiger(ZW_TEKST("Sessie", "Geen Zwierlijn-sessie: de sleutel \"%1\" ontbreekt."), {SessieSleutel});
    Sessie s;
    // The version is judged before the other keys, so that a session from a newer program is
    // refused for its version and not for a key unknown here.
    s.versie = LeesGeheel(*merk, SessieSleutel);
    if (s.versie > SessieVersie)
        Weiger(ZW_TEKST("Sessie", "Deze sessie heeft versie %1 en komt van een nieuwer programma; dit programma "
                                  "leest tot en met versie %2."),
               {std::to_string(s.versie), std::to_string(SessieVersie)});
    if (s.versie < 1)
        Weiger(ZW_TEKST("Sessie", "Geen Zwierlijn-sessie: versie %1 bestaat niet."), {std::to_string(s.versie)});
    s.vensters = LeesVensters(l.Moet("vensters"));
    LeesStanden(l, s);
    l.Klaar();
    SessieControleren(s);
    return s;
}

// Reads an object with only the states of the windows. A version or a list of windows in it is
// refused as an unknown key, and s.versie keeps its initial value, which has to equal SessieVersie
// to pass the check. pad serves the messages about this object itself; values inside a window are
// named from that window on.
Sessie SessieStandenUitJson(const JsonWaarde& w, const std::string& pad)
{
    Leden l(w, pad);
    Sessie s;
    LeesStanden(l, s);
    l.Klaar();
    SessieControleren(s);
    return s;
}

std::string SessieNaarTekst(const Sessie& s)
{
    // Done before a character is written: it guarantees finite numbers for JsonGetal and window
    // values that fit SessieVensterNamen.
    SessieControleren(s);
    std::string t = "{\n";
    t += "  " + TekstJson(SessieSleutel) + ": " + std::to_string(s.versie) + ",\n";
    t += "  \"vensters\": [";
    for (std::size_t k = 0; k < s.vensters.size(); ++k) {
        const VensterPlek& v = s.vensters[k];
        // The separator goes before each entry except the first, so no comma is left at the end,
        // which JsonLezer would refuse.
        t += k ? ",\n    " : "\n    ";
        t += "{\"venster\": " + TekstJson(SessieVensterNamen[std::size_t(v.venster)]) +
             ", \"links\": " + std::to_string(v.links) + ", \"boven\": " + std::to_string(v.boven) + "}";
    }
    t += s.vensters.empty() ? "]" : "\n  ]";
    if (const auto& z = s.zwierlijn) {
        t += ",\n  \"zwierlijn\": {\n";
        t += "    \"a\": " + JsonGetal(z->a) + ",\n";
        t += "    \"b\": " + JsonGetal(z->b) + ",\n";
        // Exactly one of the three keys is written, as LeesZwierlijn demands.
        if (const auto* p = std::get_if<BeginPunt>(&z->begin))
            t += "    \"beginpunt\": [" + JsonGetal(p->x) + ", " + JsonGetal(p->y) + "],\n";
        else if (const auto* k = std::get_if<BeginKeuze>(&z->begin))
            t += "    \"hoekkeuze\": " + std::to_string(k->index) + ",\n";
        else
            t += "    \"hoek\": " + JsonGetal(std::get<BeginHoek>(z->begin).graden) + ",\n";
        t += "    \"getekend\": " + Waarheid(z->getekend) + ",\n";
        // Ends without a comma because minderCijfers may or may not follow and brings its own.
        t += "    \"stappen\": " + std::to_string(z->stappen);
        if (z->minderCijfers)
            t += ",\n    \"minderCijfers\": true";
        t += "\n  }";
    }
    if (const auto& g = s.grensveld) {
        t += ",\n  \"grensveld\": {\n";
        t += "    \"a\": " + JsonGetal(g->a) + ",\n";
        t += "    \"b\": " + JsonGetal(g->b) + ",\n";
        t += "    \"getekend\": " + Waarheid(g->getekend) + ",\n";
        t += "    \"zoompad\": " + ZoomPadTekst(g->zoomPad) + ",\n";
        t += "    \"klikToontBaan\": " + Waarheid(g->klikToontBaan) + "\n  }";
    }
    if (const auto& k = s.kaart) {
        t += ",\n  \"kaart\": {\n";
        // Both forms of the view are left out for the initial view. The optional lines can each
        // end in a comma because aanbevolen and baanVanNul always follow.
        if (!k->zoomPad.empty())
            t += "    \"zoompad\": " + ZoomPadTekst(k->zoomPad) + ",\n";
        if (k->zoom > 0)
            t += "    \"zoom\": " + std::to_string(k->zoom) + ",\n    \"centrum\": [" + JsonGetal(k->centrum.a) + ", " +
                 JsonGetal(k->centrum.b) + "],\n";
        if (k->c)
            t += "    \"c\": [" + JsonGetal(k->c->a) + ", " + JsonGetal(k->c->b) + "],\n";
        t += "    \"aanbevolen\": " + Waarheid(k->aanbevolen) + ",\n";
        t += "    \"baanVanNul\": " + Waarheid(k->baanVanNul) + "\n  }";
    }
    return t + "\n}\n";
}

namespace {

// The place of a character in this row is its six-bit value. Writer and reader share the row, so
// changing its order makes existing lines unreadable.
constexpr char Base64Tekens[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// A number as the older fields write it: the program's own number text, with a point whatever the
// separator, read back as the window reads a typed number.
double VeldGetal(const std::string& tekst, const char* veld)
{
    // The field has a point, but TekstNaarGetal expects the separator now in use, so each point is
    // replaced by that one.
    std::string getypt;
    for (const char c : tekst)
        getypt += c == '.' ? DecimaalTekenTekst() : std::string(1, c);
    try {
        // An empty text or one with a blank is not even tried. It ends, like a failed conversion,
        // at the refusal below, which is the only other way out.
        if (!tekst.empty() && tekst.find(' ') == std::string::npos)
            return NaarDouble(TekstNaarGetal(getypt));
    } catch (const EConvertError&) {
    } catch (const EMathError&) {
    }
    Weiger(ZW_TEKST("Sessie", "Het veld \"%1\" van het plaatje is beschadigd."), {veld});
}

// The field's text split at blanks.
std::vector<std::string> Woorden(const std::string& tekst)
{
    std::vector<std::string> woorden;
    std::string woord;
    // The blank added at the end closes the last word. Several blanks in a row give no empty
    // words, because an empty word is not stored.
    for (const char c : tekst + " ") {
        if (c == ' ') {
            if (!woord.empty())
                woorden.push_back(woord);
            woord.clear();
        } else {
            woord += c;
        }
    }
    return woorden;
}

// "c=-0.5+0.55i" or "c=-0.5-0.55i" (CTekst without its blanks).
std::pair<double, double> CVeld(std::string tekst)
{
    std::string t;
    for (const char c : tekst)
        if (c != ' ')
            t += c;
    if (t.rfind("c=", 0) == 0)
        t = t.substr(2);
    if (t.size() < 2 || t.back() != 'i')
        Weiger(ZW_TEKST("Sessie", "Het veld \"%1\" van het plaatje is beschadigd."), {"c"});
    t.pop_back();
    // The sign between a and b: the last + or - that is not the first character or part of an exponent.
    std::size_t k = t.size();
    // Searches from the right and never looks at index 0. "-0.5+0.55" stops at k = 4, and in
    // "1E-5+2E-3" both signs behind an E are passed over. If no sign fits, k ends at 0 and is
    // refused below.
    while (k-- > 1)
        if ((t[k] == '+' || t[k] == '-') && t[k - 1] != 'E' && t[k - 1] != 'e')
            break;
    if (k == 0 || k >= t.size())
        Weiger(ZW_TEKST("Sessie", "Het veld \"%1\" van het plaatje is beschadigd."), {"c"});
    const double a = VeldGetal(t.substr(0, k), "c");
    const double b = VeldGetal(t.substr(k + 1), "c");
    // The sign was left out of the text for b, so a minus is put back here.
    return {a, t[k] == '-' ? -b : b};
}

} // namespace

std::string SessieNaarRegel(const Sessie& sessie)
{
    std::string json;
    // No string of a session holds white space: every blank and line break goes.
    for (const char c : SessieNaarTekst(sessie))
        if (!IsWit(c))
            json += c;
    std::string regel(SessieRegelBegin);
    std::uint32_t bits = 0;
    int aantal = 0;
    for (const unsigned char c : json) {
        // Old bits shift out at the top, which is harmless for an unsigned number: only the lowest
        // aantal bits still count.
        bits = (bits << 8) | c;
        aantal += 8;
        while (aantal >= 6) {
            aantal -= 6;
            regel += Base64Tekens[(bits >> aantal) & 63];
        }
    }
    // Two or four bits can be left; they are filled up with zeros to a last character, and no
    // padding sign is added. If the closing } (0x7D) stands alone, it gives f and then, from its
    // last bits 01, Q.
    if (aantal > 0)
        regel += Base64Tekens[(bits << (6 - aantal)) & 63];
    return regel;
}

// Looks only at the beginning, after white space. A damaged line still gives true, so that
// SessieUitRegel can say what is wrong with it.
bool IsSessieRegel(std::string_view tekst)
{
    std::size_t i = 0;
    while (i < tekst.size() && IsWit(tekst[i]))
        ++i;
    return tekst.substr(i, SessieRegelBegin.size()) == SessieRegelBegin;
}

Sessie SessieUitRegel(std::string_view regel)
{
    std::size_t i = 0;
    while (i < regel.size() && IsWit(regel[i]))
        ++i;
    if (regel.substr(i, SessieRegelBegin.size()) != SessieRegelBegin)
        Weiger(ZW_TEKST("Sessie", "Geen sessieregel: een sessieregel begint met \"%1\"."),
               {std::string(SessieRegelBegin)});
    // Four characters make three bytes: a line longer than a session can be is no session.
    if (regel.size() > SessieMaxBytes / 3 * 4 + 1024)
        Weiger(ZW_TEKST("Sessie", "Het bestand is groter dan %1 bytes; zo groot is geen sessie."),
               {std::to_string(SessieMaxBytes)});
    std::string json;
    std::uint32_t bits = 0;
    int aantal = 0;
    for (i += SessieRegelBegin.size(); i < regel.size(); ++i) {
        const char c = regel[i];
        // White space inside the line is skipped too, so a line that was wrapped over several rows
        // can still be read.
        if (IsWit(c))
            continue;
        // strchr also finds the zero that closes the row, which would give the value 64, so a zero
        // character is kept away from it.
        const char* p = c ? std::strchr(Base64Tekens, c) : nullptr;
        if (!p)
            Weiger(ZW_TEKST("Sessie", "Geen sessieregel of beschadigd: het teken \"%1\" hoort er niet in."),
                   {std::string(1, c)});
        bits = (bits << 6) | std::uint32_t(p - Base64Tekens);
        aantal += 6;
        // At most one byte comes free per character. At the end 0, 2, 4 or 6 bits are left, and 6
        // means one character too many or too few, since no number of whole bytes gives that.
        if (aantal >= 8) {
            aantal -= 8;
            json += char((bits >> aantal) & 0xFF);
        }
    }
    // What is left over are the zero bits that fill the last character.
    if (aantal >= 6 || (bits & ((1u << aantal) - 1)) != 0)
        Weiger(ZW_TEKST("Sessie", "Geen sessieregel of beschadigd: de regel is afgebroken."), {});
    // The decoded text gets no special treatment: size, grammar, version and values are tested as
    // for a text from elsewhere.
    return SessieUitTekst(json);
}

Sessie SessieUitVelden(const std::function<std::string(const std::string&)>& veld)
{
    // veld gives the text of a field by its name, and an empty text is taken as absent. If the
    // session itself is there, the older fields are not consulted.
    const std::string sessie = veld(SessieVeld);
    if (!sessie.empty())
        return SessieUitTekst(sessie);
    const std::string venster = veld("Venster");
    Sessie s;
    if (venster == "Grensveld") {
        GrensveldStand g;
        const std::string opdracht = veld("Opdracht");
        // Without a command the state stays as a new GrensveldStand has it, and the check at the
        // end judges it like any other.
        if (!opdracht.empty()) {
            // grensveld [--zoom KOLOM,RIJ]... A B 'file name'
            const std::vector<std::string> w = Woorden(opdracht);
            // Word 0 is skipped here and tested after the loop. For "grensveld --zoom 12,34 0.5
            // 0.25 'x'" the loop stores the press (12, 34) and stops at k = 3, so a is w[3] and b
            // is w[4].
            std::size_t k = 1;
            for (; k + 1 < w.size() && w[k] == "--zoom"; k += 2) {
                const std::string& pixel = w[k + 1];
                const std::size_t komma = pixel.find(',');
                int kolom = 0, rij = 0;
                const char* t = pixel.data();
                const char* eind = t + pixel.size();
                // A whole number from `van` up to `tot`, and nothing else.
                auto geheel = [](const char* van, const char* tot, int& v) {
                    // from_chars stops quietly at the first strange character, so the end pointer
                    // must have reached tot; "12x" is refused.
                    const auto r = std::from_chars(van, tot, v);
                    return van != tot && r.ec == std::errc() && r.ptr == tot;
                };
                // The comma is tested first, because without one t + komma would point far outside
                // the text.
                if (komma == std::string::npos || !geheel(t, t + komma, kolom) || !geheel(t + komma + 1, eind, rij))
                    Weiger(ZW_TEKST("Sessie", "Het veld \"%1\" van het plaatje is beschadigd."), {"Opdracht"});
                g.zoomPad.push_back({kolom, rij});
            }
            // Makes sure that both numbers are there before w[k] and w[k + 1] are read. The words
            // behind them are not looked at.
            if (w.empty() || w[0] != "grensveld" || k + 1 >= w.size())
                Weiger(ZW_TEKST("Sessie", "Het veld \"%1\" van het plaatje is beschadigd."), {"Opdracht"});
            g.a = VeldGetal(w[k], "Opdracht");
            g.b = VeldGetal(w[k + 1], "Opdracht");
            // Needed for more than the picture: SessieControleren refuses a zoom path as long as
            // getekend is false.
            g.getekend = true;
        }
        s.grensveld = g;
    } else if (venster == "Zwierlijn") {
        ZwierlijnStand z;
        const std::string c = veld("c");
        if (!c.empty()) {
            std::tie(z.a, z.b) = CVeld(c);
            std::string begin = veld("Beginpunt");
            // "(x, y)"
            if (begin.size() < 2 || begin.front() != '(' || begin.back() != ')' || begin.find(',') == std::string::npos)
                Weiger(ZW_TEKST("Sessie", "Het veld \"%1\" van het plaatje is beschadigd."), {"Beginpunt"});
            // "(0.5, -1)" loses its brackets and splits at the comma into "0.5" and " -1". The
            // blanks before y must go, because VeldGetal refuses a text with a blank in it.
            begin = begin.substr(1, begin.size() - 2);
            const std::size_t komma = begin.find(',');
            std::string y = begin.substr(komma + 1);
            while (!y.empty() && y.front() == ' ')
                y.erase(0, 1);
            z.begin = BeginPunt{VeldGetal(begin.substr(0, komma), "Beginpunt"), VeldGetal(y, "Beginpunt")};
            const std::string stappen = veld("Aantal iteraties");
            // The whole field must be one number, so the end pointer is tested as well as the
            // error code.
            const auto r = std::from_chars(stappen.data(), stappen.data() + stappen.size(), z.stappen);
            if (stappen.empty() || r.ec != std::errc() || r.ptr != stappen.data() + stappen.size())
                Weiger(ZW_TEKST("Sessie", "Het veld \"%1\" van het plaatje is beschadigd."), {"Aantal iteraties"});
            // As with the command above, steps are accepted only for an orbit that is marked as
            // drawn.
            z.getekend = true;
        }
        s.zwierlijn = z;
    } else {
        Weiger(ZW_TEKST("Sessie", "Dit plaatje draagt geen sessie: het is niet door Zwierlijn opgeslagen."), {});
    }
    // Values from the older fields have had no range test so far. This check also draws the orbit
    // again, so a number of steps the orbit cannot make is refused here.
    SessieControleren(s);
    return s;
}
