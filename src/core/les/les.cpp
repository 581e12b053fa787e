// SPDX-License-Identifier: GPL-3.0-or-later
#include "les.h"

#include "json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

// Turns the JSON text of a lesson into a checked Les, judges answers to its questions and keeps a
// record of progress. LesUitTekst has the text parsed into a tree; Lezer then walks it from the
// lesson to its steps and their questions, passing along the path of each value so that a fault
// can name its place and line. The first fault ends the reading with an ELesFout, so a caller gets
// a whole lesson or none. Beoordeel and UitslagTekst work on a finished question. LesVoortgang
// stores its steps by lesson id, apart from the lessons themselves.
constexpr const char* Context = "Les";

const JsonRegels LesJsonRegels{
    12, Context, ZW_TEKST("Les", "De waarden liggen meer dan %3 lagen diep, op regel %1, kolom %2."),
    ZW_TEKST("Les", "De sleutel \"%3\" staat twee keer in hetzelfde object, op regel %1, kolom %2.")};

// Reads the tree of one lesson file, remembering the text for the lines of its faults.
class Lezer {
public:
    explicit Lezer(std::string_view tekst) : tekst_(tekst) {}

    // Ends the reading at w. The line number is worked out from w's position in the text only
    // here, when a fault needs it.
    [[noreturn]] void Weiger(const char* reden, std::vector<std::string> waarden, const std::string& pad,
                             const JsonWaarde& w) const
    {
        throw ELesFout(Zin{Context, reden, std::move(waarden)}, pad, RegelEnKolom(tekst_, w.plek).first);
    }

    // An object's members, each taken once; what is left is unknown.
    class Leden {
    public:
        // Once this check has passed, sleutels and lijst can be read side by side: key k belongs
        // to value k. The path is asked from Pad() because the parameter has already been moved
        // into pad_. The reader and the value are held by reference and must outlive this object.
        Leden(const Lezer& lezer, const JsonWaarde& w, std::string pad) : lezer_(lezer), w_(w), pad_(std::move(pad))
        {
            if (w.soort != JsonWaarde::Soort::Object)
                lezer.Weiger(ZW_TEKST("Les", "Hier hoort een object { ... }."), {}, Pad(), w);
            genomen_.assign(w.sleutels.size(), 0);
        }
        std::string Pad() const { return pad_.empty() ? "de les" : pad_; }
        // Joins with a dot except at the top: "stappen[2]" with "vraag" gives "stappen[2].vraag",
        // while the empty path of the lesson with "id" gives just "id".
        std::string Pad(const std::string& sleutel) const { return pad_.empty() ? sleutel : pad_ + "." + sleutel; }
        // Marks the member it returns, so that Klaar does not count it as unknown. The pointer
        // leads into the tree itself; an absent key gives nullptr, which callers use for the
        // optional keys.
        const JsonWaarde* Neem(const std::string& sleutel)
        {
            for (std::size_t k = 0; k < w_.sleutels.size(); ++k)
                if (!genomen_[k] && w_.sleutels[k] == sleutel) {
                    genomen_[k] = 1;
                    return &w_.lijst[k];
                }
            return nullptr;
        }
        // An absent key has no position of its own, so the fault is placed at the object that
        // should hold it.
        const JsonWaarde& Moet(const std::string& sleutel)
        {
            const JsonWaarde* w = Neem(sleutel);
            if (!w)
                lezer_.Weiger(ZW_TEKST("Les", "De sleutel \"%1\" ontbreekt."), {sleutel}, Pad(), w_);
            return *w;
        }
        // Has to come after the last Neem or Moet, since whatever is unmarked by then is refused.
        // That also catches a key that belongs to another kind of question, such as "marge" in a
        // "keuze" question.
        void Klaar() const
        {
            for (std::size_t k = 0; k < w_.sleutels.size(); ++k)
                if (!genomen_[k])
                    lezer_.Weiger(ZW_TEKST("Les", "Onbekende sleutel \"%1\"."), {w_.sleutels[k]}, Pad(w_.sleutels[k]),
                                  w_.lijst[k]);
        }

    private:
        const Lezer& lezer_;
        const JsonWaarde& w_;
        std::string pad_;
        // Runs parallel to w_.sleutels: 1 once the member has been taken.
        std::vector<char> genomen_;
    };

    // The limit counts bytes, not letters. An empty text passes here; Talen and the check on the
    // id refuse it where it matters.
    std::string Tekst(const JsonWaarde& w, const std::string& pad) const
    {
        if (w.soort != JsonWaarde::Soort::Tekst)
            Weiger(ZW_TEKST("Les", "Hier hoort een tekst tussen aanhalingstekens."), {}, pad, w);
        if (w.tekst.size() > LesMaxTekst)
            Weiger(ZW_TEKST("Les", "Deze tekst is langer dan %1 bytes."), {std::to_string(LesMaxTekst)}, pad, w);
        return w.tekst;
    }

    // A text in both languages: {"nl": ..., "en": ...}, English optional; or one text for both.
    LesTekst Talen(const JsonWaarde& w, const std::string& pad) const
    {
        LesTekst t;
        if (w.soort == JsonWaarde::Soort::Tekst) {
            // A lone text fills only nl. With en left empty, LesTekst::In gives the Dutch text for
            // English too.
            t.nl = Tekst(w, pad);
        } else {
            Leden l(*this, w, pad);
            t.nl = Tekst(l.Moet("nl"), l.Pad("nl"));
            if (const JsonWaarde* en = l.Neem("en"))
                t.en = Tekst(*en, l.Pad("en"));
            l.Klaar();
        }
        // Holds for both forms. An empty English text is accepted and then treated as absent.
        if (t.nl.empty())
            Weiger(ZW_TEKST("Les", "De Nederlandse tekst is leeg."), {}, pad, w);
        return t;
    }

    // Converts the digits as they stand in the file, independent of the locale. The whole text
    // must be used up, and a number beyond the double range, such as 1e999, is refused.
    double Getal(const JsonWaarde& w, const std::string& pad) const
    {
        if (w.soort != JsonWaarde::Soort::Getal)
            Weiger(ZW_TEKST("Les", "Hier hoort een getal."), {}, pad, w);
        double d = 0;
        const auto r = std::from_chars(w.tekst.data(), w.tekst.data() + w.tekst.size(), d);
        if (r.ec != std::errc() || r.ptr != w.tekst.data() + w.tekst.size() || !std::isfinite(d))
            Weiger(ZW_TEKST("Les", "Het getal %1 valt buiten het bereik van de getallen."), {w.tekst}, pad, w);
        return d;
    }

    // Looks at the notation as well as the value: 3.0 and 1e2 are refused although both are whole.
    // The bounds are inclusive, and a number too large for int64_t fails in from_chars and gets
    // the same message about the range.
    int64_t Geheel(const JsonWaarde& w, const std::string& pad, int64_t laagste, int64_t hoogste) const
    {
        if (w.soort != JsonWaarde::Soort::Getal || w.tekst.find_first_of(".eE") != std::string::npos)
            Weiger(ZW_TEKST("Les", "Hier hoort een geheel getal."), {}, pad, w);
        int64_t v = 0;
        const auto r = std::from_chars(w.tekst.data(), w.tekst.data() + w.tekst.size(), v);
        if (r.ec != std::errc() || v < laagste || v > hoogste)
            Weiger(ZW_TEKST("Les", "Hier hoort een geheel getal van %1 tot en met %2."),
                   {std::to_string(laagste), std::to_string(hoogste)}, pad, w);
        return v;
    }

    // Gives a reference into the tree, not a copy, so it is valid only as long as w is.
    const std::vector<JsonWaarde>& Lijst(const JsonWaarde& w, const std::string& pad) const
    {
        if (w.soort != JsonWaarde::Soort::Lijst)
            Weiger(ZW_TEKST("Les", "Hier hoort een lijst [ ... ]."), {}, pad, w);
        return w.lijst;
    }

    std::pair<double, double> Paar(const JsonWaarde& w, const std::string& pad) const
    {
        const auto& l = Lijst(w, pad);
        if (l.size() != 2)
            Weiger(ZW_TEKST("Les", "Hier hoort een lijst van twee getallen."), {}, pad, w);
        return {Getal(l[0], pad + "[0]"), Getal(l[1], pad + "[1]")};
    }

    // The kind decides which further keys are taken, so it is read before them; the hint and the
    // explanation are shared by all kinds and follow after the branches.
    LesVraag Vraag(const JsonWaarde& w, const std::string& pad) const
    {
        Leden l(*this, w, pad);
        LesVraag v;
        v.tekst = Talen(l.Moet("tekst"), l.Pad("tekst"));
        const JsonWaarde& soortW = l.Moet("soort");
        const std::string soort = Tekst(soortW, l.Pad("soort"));
        if (soort == "getal") {
            v.soort = VraagSoort::Getal;
            const JsonWaarde& a = l.Moet("antwoord");
            v.getal.antwoord = Getal(a, l.Pad("antwoord"));
            // The number as written is kept beside its double, so an answer given as 0.10 does not
            // lose its last zero.
            v.antwoordTekst = a.tekst;
            if (const JsonWaarde* m = l.Neem("marge")) {
                v.getal.marge = Getal(*m, l.Pad("marge"));
                if (v.getal.marge < 0)
                    Weiger(ZW_TEKST("Les", "De marge mag niet negatief zijn."), {}, l.Pad("marge"), *m);
            }
        } else if (soort == "keuze") {
            v.soort = VraagSoort::Keuze;
            const JsonWaarde& k = l.Moet("keuzes");
            // The first call of Lijst refuses a value that is not a list, before k.lijst is used.
            // The number of choices is checked afterwards, so a fault inside a choice is reported
            // first.
            for (std::size_t i = 0; i < Lijst(k, l.Pad("keuzes")).size(); ++i)
                v.keuzes.push_back(Talen(k.lijst[i], l.Pad("keuzes") + "[" + std::to_string(i) + "]"));
            if (v.keuzes.size() < 2 || v.keuzes.size() > LesMaxKeuzes)
                Weiger(ZW_TEKST("Les", "Een keuzevraag heeft 2 tot en met %1 keuzes."), {std::to_string(LesMaxKeuzes)},
                       l.Pad("keuzes"), k);
            // Counts from 0: with three choices, 0 to 2 are accepted. The bound depends on the
            // choices, so these must have been read by now.
            v.keuze.goed = int(Geheel(l.Moet("goed"), l.Pad("goed"), 0, static_cast<int64_t>(v.keuzes.size()) - 1));
        } else if (soort == "kaartpunt") {
            v.soort = VraagSoort::KaartPunt;
            v.periode.periode = Geheel(l.Moet("periode"), l.Pad("periode"), 1, 1000);
            // The example is judged by the same KaartPuntGoed that Beoordeel uses for an answer,
            // so a lesson whose own example would be marked wrong does not load.
            if (const JsonWaarde* vb = l.Neem("voorbeeld")) {
                v.voorbeeld = Paar(*vb, l.Pad("voorbeeld"));
                if (!KaartPuntGoed(v.periode, v.voorbeeld->first, v.voorbeeld->second))
                    Weiger(ZW_TEKST("Les", "Het voorbeeld is zelf geen goed antwoord: de baan van 0 voor deze c heeft "
                                           "geen periode %1."),
                           {std::to_string(v.periode.periode)}, l.Pad("voorbeeld"), *vb);
            }
        } else if (soort == "grensveldpunt") {
            v.soort = VraagSoort::GrensveldPunt;
            v.ontsnap.stappen = Geheel(l.Moet("stappen"), l.Pad("stappen"), 1, 1000000);
            // Only the form and range of the pixel are checked here. Whether it is a right answer
            // depends on the picture, which the question does not know; Stap checks that.
            if (const JsonWaarde* vb = l.Neem("voorbeeld")) {
                const auto& p = Lijst(*vb, l.Pad("voorbeeld"));
                if (p.size() != 2)
                    Weiger(ZW_TEKST("Les", "Hier hoort een lijst van twee gehele getallen (kolom, rij)."), {},
                           l.Pad("voorbeeld"), *vb);
                // The pixel shares its field with the c of a "kaartpunt" question, hence the
                // doubles. Whole numbers up to 10000 are exact in a double, so the cast back in
                // Stap gives the same pixel.
                v.voorbeeld = {double(Geheel(p[0], l.Pad("voorbeeld") + "[0]", 0, 10000)),
                               double(Geheel(p[1], l.Pad("voorbeeld") + "[1]", 0, 10000))};
            }
        } else {
            Weiger(ZW_TEKST("Les", "Onbekende soort vraag \"%1\"; een vraag is van de soort \"getal\", \"keuze\", "
                                   "\"kaartpunt\" of \"grensveldpunt\"."),
                   {soort}, l.Pad("soort"), soortW);
        }
        if (const JsonWaarde* h = l.Neem("hint"))
            v.hint = Talen(*h, l.Pad("hint"));
        if (const JsonWaarde* u = l.Neem("uitleg"))
            v.uitleg = Talen(*u, l.Pad("uitleg"));
        l.Klaar();
        return v;
    }

    LesStap Stap(const JsonWaarde& w, const std::string& pad) const
    {
        Leden l(*this, w, pad);
        LesStap s;
        s.titel = Talen(l.Moet("titel"), l.Pad("titel"));
        s.tekst = Talen(l.Moet("tekst"), l.Pad("tekst"));
        if (const JsonWaarde* o = l.Neem("opzet")) {
            // The session's reader has its own kind of fault. It is turned into an ELesFout here
            // so that callers have one type to catch; the line given is the one where the setup
            // begins.
            try {
                s.opzet = SessieStandenUitJson(*o, "opzet");
            } catch (const ESessieFout& fout) {
                throw ELesFout(fout.Reden(), l.Pad("opzet"), RegelEnKolom(tekst_, o->plek).first);
            }
        }
        // Comes after the setup, because the check of the example below needs s.opzet.
        if (const JsonWaarde* v = l.Neem("vraag")) {
            s.vraag = Vraag(*v, l.Pad("vraag"));
            // A Grensveld pixel given as an example is held to the picture this step draws.
            if (s.vraag->soort == VraagSoort::GrensveldPunt && s.vraag->voorbeeld && s.opzet && s.opzet->grensveld &&
                s.opzet->grensveld->getekend) {
                const GrensveldStand& g = *s.opzet->grensveld;
                RandBeeld beeld;
                // Replays the zooms of the setup in their order before the picture is begun with
                // its a and b, so that the pixel is judged in the zoomed view and not in the
                // initial one.
                for (const ZoomDruk& druk : g.zoomPad)
                    beeld.InZoomen(druk.kolom, druk.rij);
                beeld.BeeldBegonnen(g.a, g.b);
                if (!GrensveldPuntGoed(s.vraag->ontsnap, beeld, int32_t(s.vraag->voorbeeld->first),
                                       int32_t(s.vraag->voorbeeld->second)))
                    Weiger(ZW_TEKST("Les", "Het voorbeeld is zelf geen goed antwoord: in het plaatje van deze stap "
                                           "vlucht de baan van dit pixel niet na precies %1 stappen weg."),
                           {std::to_string(s.vraag->ontsnap.stappen)}, l.Pad("vraag") + ".voorbeeld", *v);
            }
        }
        if (const JsonWaarde* n = l.Neem("notitie"))
            s.notitie = Talen(*n, l.Pad("notitie"));
        l.Klaar();
        return s;
    }

    Les LesUit(const JsonWaarde& boom) const
    {
        Leden l(*this, boom, "");
        // Taken with Neem rather than Moet, to say that this is no lesson at all instead of naming
        // an absent key. The version is checked before the other keys are read, so a lesson from a
        // newer program gets the message about its version and not one about a key unknown here.
        const JsonWaarde* merk = l.Neem(LesSleutel);
        if (!merk)
            Weiger(ZW_TEKST("Les", "Geen Zwierlijn-les: de sleutel \"%1\" ontbreekt."), {LesSleutel}, "", boom);
        const int64_t versie = Geheel(*merk, LesSleutel, 1, 1000000);
        if (versie > LesVersie)
            Weiger(ZW_TEKST("Les", "Deze les heeft versie %1 en komt van een nieuwer programma; dit programma leest "
                                   "tot en met versie %2."),
                   {std::to_string(versie), std::to_string(LesVersie)}, LesSleutel, *merk);
        Les les;
        const JsonWaarde& idW = l.Moet("id");
        les.id = Tekst(idW, "id");
        // LesVoortgang writes ids unquoted in lines split at spaces. With only these characters an
        // id cannot break such a line, nor be taken for the word "@laatste".
        if (les.id.empty() || les.id.size() > 64 || !std::all_of(les.id.begin(), les.id.end(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
            }))
            Weiger(ZW_TEKST("Les", "De id bestaat uit 1 tot 64 kleine letters, cijfers en streepjes."), {}, "id", idW);
        les.titel = Talen(l.Moet("titel"), "titel");
        if (const JsonWaarde* d = l.Neem("doel"))
            les.doel = Talen(*d, "doel");
        if (const JsonWaarde* m = l.Neem("minuten"))
            les.minuten = int(Geheel(*m, "minuten", 1, 600));
        const JsonWaarde& stappen = l.Moet("stappen");
        const auto& lijst = Lijst(stappen, "stappen");
        // The count is checked before any step is read, so an overlong list is refused without
        // going through it.
        if (lijst.empty() || lijst.size() > LesMaxStappen)
            Weiger(ZW_TEKST("Les", "Een les heeft 1 tot en met %1 stappen."), {std::to_string(LesMaxStappen)},
                   "stappen", stappen);
        for (std::size_t k = 0; k < lijst.size(); ++k)
            les.stappen.push_back(Stap(lijst[k], "stappen[" + std::to_string(k) + "]"));
        l.Klaar();
        return les;
    }

private:
    std::string_view tekst_;
};

} // namespace

// The base class is initialised before the members, so reden and plaats are still intact when the
// message is put together and are moved from only after that.
ELesFout::ELesFout(Zin reden, std::string plaats, std::size_t regel)
    : std::runtime_error(plaats + ": " + NederlandseTekst(reden)), reden_(std::move(reden)), plaats_(std::move(plaats)),
      regel_(regel)
{}

// Only the start of the language is compared, so "en" and "en_GB" both give English. The result
// refers to a member and must not outlive this text.
const std::string& LesTekst::In(const Taal& taal) const
{
    return taal.rfind("en", 0) == 0 && !en.empty() ? en : nl;
}

Les LesUitTekst(std::string_view tekst)
{
    // Checked before parsing, so an oversized text costs no tree.
    if (tekst.size() > LesMaxBytes)
        throw ELesFout(Zin{Context,
                           ZW_TEKST("Les", "Het bestand is groter dan %1 bytes; zo groot is geen les."),
                           {std::to_string(LesMaxBytes)}},
                       "", 0);
    JsonWaarde boom;
    try {
        boom = JsonLezen(tekst, LesJsonRegels);
    } catch (const EJsonFout& fout) {
        // Place and line stay empty: the wordings in LesJsonRegels carry the line and column in
        // the sentence itself.
        throw ELesFout(fout.Reden(), "", 0);
    }
    return Lezer(tekst).LesUit(boom);
}

// Each kind looks only at its own part of the answer. Whether that part is filled in is settled
// first, so an unanswered question is never counted as wrong.
Oordeel Beoordeel(const LesVraag& vraag, const LesAntwoord& antwoord)
{
    switch (vraag.soort) {
    case VraagSoort::Getal: {
        // all_of is true for an empty text as well, so nothing typed and only spaces or tabs both
        // count as unanswered.
        const bool leeg =
            std::all_of(antwoord.getypt.begin(), antwoord.getypt.end(), [](char c) { return c == ' ' || c == '\t'; });
        if (leeg)
            return Oordeel::Onbeantwoord;
        return GetalGoed(vraag.getal, antwoord.getypt) ? Oordeel::Goed : Oordeel::Fout;
    }
    case VraagSoort::Keuze:
        if (antwoord.gekozen < 0)
            return Oordeel::Onbeantwoord;
        return KeuzeGoed(vraag.keuze, antwoord.gekozen) ? Oordeel::Goed : Oordeel::Fout;
    case VraagSoort::KaartPunt:
        if (!antwoord.kaartC)
            return Oordeel::Onbeantwoord;
        return KaartPuntGoed(vraag.periode, antwoord.kaartC->first, antwoord.kaartC->second) ? Oordeel::Goed
                                                                                             : Oordeel::Fout;
    case VraagSoort::GrensveldPunt:
        // A pixel means nothing without the picture it was chosen in, so both must be there.
        if (!antwoord.beeld || !antwoord.pixel)
            return Oordeel::Onbeantwoord;
        return GrensveldPuntGoed(vraag.ontsnap, *antwoord.beeld, antwoord.pixel->first, antwoord.pixel->second)
                   ? Oordeel::Goed
                   : Oordeel::Fout;
    }
    return Oordeel::Fout;
}

Zin WatTeDoen(const LesVraag& vraag)
{
    switch (vraag.soort) {
    case VraagSoort::Getal: return ZW_ZIN("Les", "Typ eerst je antwoord in het vak.");
    case VraagSoort::Keuze: return ZW_ZIN("Les", "Kies eerst een van de antwoorden.");
    case VraagSoort::KaartPunt: return ZW_ZIN("Les", "Klik eerst op de kaart van c om een c te kiezen.");
    case VraagSoort::GrensveldPunt:
        return ZW_ZIN("Les",
                      "Klik eerst op een punt van Grensveld, met \"Klik toont de baan van het punt\" aangevinkt.");
    }
    return {};
}

// The language taal selects only the lesson's own words; the fixed phrases go through Tekst, which
// is not given it.
std::string UitslagTekst(const LesVraag& vraag, Oordeel oordeel, const Taal& taal)
{
    switch (oordeel) {
    case Oordeel::Goed: {
        std::string tekst = Tekst(ZW_ZIN("Les", "Goed!"));
        if (!vraag.uitleg.Leeg())
            tekst.append(" ").append(vraag.uitleg.In(taal));
        return tekst;
    }
    case Oordeel::Fout: {
        std::string tekst = Tekst(ZW_ZIN("Les", "Nog niet goed."));
        if (!vraag.hint.Leeg())
            tekst.append(" ").append(Tekst(ZW_ZIN("Les", "Hint:"))).append(" ").append(vraag.hint.In(taal));
        return tekst;
    }
    case Oordeel::Onbeantwoord: return Tekst(WatTeDoen(vraag));
    }
    return {};
}

// From a first step it goes back to the last step of the nearest earlier lesson that has any. With
// lessons of 3, 0 and 4 steps, {2, 0} skips the empty lesson and gives {0, 2}.
std::optional<LesPlek> VorigeStap(const std::vector<Les>& lessen, LesPlek plek)
{
    if (plek.les < 0 || plek.les >= int(lessen.size()))
        return std::nullopt;
    if (plek.stap > 0)
        return LesPlek{plek.les, plek.stap - 1};
    for (int l = plek.les - 1; l >= 0; --l)
        if (!lessen[l].stappen.empty())
            return LesPlek{l, int(lessen[l].stappen.size()) - 1};
    return std::nullopt;
}

std::optional<LesPlek> VolgendeStap(const std::vector<Les>& lessen, LesPlek plek)
{
    if (plek.les < 0 || plek.les >= int(lessen.size()))
        return std::nullopt;
    // With 3 steps, step 2 fails this test (3 < 3) and the search moves on to the first step of
    // the next lesson that has any.
    if (plek.stap + 1 < int(lessen[plek.les].stappen.size()))
        return LesPlek{plek.les, plek.stap + 1};
    for (int l = plek.les + 1; l < int(lessen.size()); ++l)
        if (!lessen[l].stappen.empty())
            return LesPlek{l, 0};
    return std::nullopt;
}

// Uses find and not [], so that asking about an unknown lesson does not add it to the record; such
// a lesson starts at step 0.
int LesVoortgang::Stap(const std::string& id) const
{
    const auto it = lessen_.find(id);
    return it == lessen_.end() ? 0 : it->second.stap;
}

// The stored step may lie past the end of the lesson given: a stored 7 in a lesson of 5 steps
// gives 4. The inner max keeps the upper bound at 0 for a lesson without steps, since std::clamp
// needs a lower bound no greater than the upper.
int LesVoortgang::StapIn(const Les& les) const
{
    return std::clamp(Stap(les.id), 0, std::max(0, int(les.stappen.size()) - 1));
}

// Also makes this the lesson last shown, which ZetGoed does not do. An unknown id gets its entry
// here.
void LesVoortgang::ZetStap(const std::string& id, int stap)
{
    lessen_[id].stap = std::max(0, stap);
    laatste_ = id;
}

bool LesVoortgang::Goed(const std::string& id, int stap) const
{
    const auto it = lessen_.find(id);
    return it != lessen_.end() && it->second.goed.count(stap) > 0;
}

// A negative step is ignored. An entry made here for a new lesson is also written by NaarTekst.
void LesVoortgang::ZetGoed(const std::string& id, int stap)
{
    if (stap >= 0)
        lessen_[id].goed.insert(stap);
}

int LesVoortgang::AantalGoed(const std::string& id) const
{
    const auto it = lessen_.find(id);
    return it == lessen_.end() ? 0 : int(it->second.goed.size());
}

// One line per lesson: its id, the step shown and the steps answered right, "id 3 0,2,5"; the line
// "@laatste id" for the lesson last shown.
std::string LesVoortgang::NaarTekst() const
{
    std::string t;
    for (const auto& [id, per] : lessen_) {
        // With no step answered right the line ends after this space; UitTekst accepts that, since
        // its third word is optional.
        t += id + " " + std::to_string(per.stap) + " ";
        bool eerste = true;
        for (const int s : per.goed) {
            if (!eerste)
                t += ",";
            t += std::to_string(s);
            eerste = false;
        }
        t += "\n";
    }
    if (!laatste_.empty())
        t += "@laatste " + laatste_ + "\n";
    return t;
}

// Lenient where LesUitTekst is strict: a line that cannot be read is skipped and the rest is kept,
// so one damaged line does not cost the other progress.
LesVoortgang LesVoortgang::UitTekst(std::string_view tekst)
{
    LesVoortgang v;
    std::istringstream in{std::string(tekst)};
    std::string regel;
    // The whole word must be a number from 0 to 100000: "12x", "-1" and "100001" all fail.
    const auto geheel = [](const std::string& s, int& uit) {
        const auto r = std::from_chars(s.data(), s.data() + s.size(), uit);
        return r.ec == std::errc() && r.ptr == s.data() + s.size() && uit >= 0 && uit <= 100000;
    };
    while (std::getline(in, regel)) {
        std::istringstream woorden(regel);
        std::string id, stap, goed;
        if (!(woorden >> id >> stap))
            continue;
        // Handled before the number check, because the second word is a lesson's id here and not a
        // step.
        if (id == "@laatste") {
            v.laatste_ = stap;
            continue;
        }
        int s = 0;
        if (!geheel(stap, s))
            continue;
        PerLes per;
        per.stap = s;
        if (woorden >> goed) {
            std::istringstream delen(goed);
            std::string deel;
            // Parts that fail are dropped one by one: "0,x,5" still gives steps 0 and 5.
            while (std::getline(delen, deel, ','))
                if (int g = 0; geheel(deel, g))
                    per.goed.insert(g);
        }
        // When an id occurs on more than one readable line, the last one replaces the earlier ones
        // whole; their steps are not merged.
        v.lessen_[id] = std::move(per);
    }
    return v;
}
