// SPDX-License-Identifier: GPL-3.0-or-later
#include "beschrijving.h"

#include "baan.h"
#include "kaart.h"
#include "taal.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#ifndef ZW_VERSIE
// Only used when the build does not define ZW_VERSIE itself. Any definition must be text, not a
// bare number, since SoftwareNaam passes it on as a string_view.
#define ZW_VERSIE "0"
#endif

namespace {

// The pieces one after the other (built by appending: no string temporaries, which also keeps
// GCC 12 from false -Wrestrict warnings).
std::string Samen(std::initializer_list<std::string_view> delen)
{
    // The views in `delen` may point into temporaries such as the result of GeheelTekst: those
    // live until the end of the caller's full expression, and the text is copied here before that.
    std::string tekst;
    for (const std::string_view deel : delen)
        tekst += deel;
    return tekst;
}

// The program's decimal separator in a number text made by GetalTekst, as a point. The separator
// is any character, one to four bytes of UTF-8. (Built by appending, like Samen.)
std::string MetPunt(const std::string& tekst)
{
    // The separator must not be empty: find would then match at `van` again and again, and the
    // loop below would never end.
    const std::string& teken = DecimaalTekenTekst();
    std::string uit;
    size_t van = 0;
    // With "," as separator, "-0,122561" has a match at 2: "-0" is copied, "." is added and `van`
    // becomes 3. The next search finds nothing, and the rest, "122561", is appended after the
    // loop.
    for (size_t plaats = tekst.find(teken); plaats != std::string::npos; plaats = tekst.find(teken, van)) {
        uit.append(tekst, van, plaats - van);
        uit += '.';
        // Skips the whole separator, which can be longer than one byte, so that none of its bytes
        // are left behind in the result.
        van = plaats + teken.size();
    }
    // Also right without any match: `van` is still 0 and the whole text is copied.
    uit.append(tekst, van);
    return uit;
}

// A point for the file texts, which need a decimal point. The screen reader texts further down
// call PuntTekst without a number function instead.
std::string PuntMetPunt(double x, double y)
{
    return PuntTekst(x, y, GetalMetPunt);
}

// The pressed pixels from `van` up to `tot`: "(450, 100), (300, 225)".
std::string PixelLijst(const std::vector<ZoomDruk>& pad, size_t van, size_t tot)
{
    // An empty range (van == tot) gives an empty text. `tot` may be at most pad.size(), since the
    // elements are read without a bounds check.
    std::string tekst;
    for (size_t i = van; i < tot; ++i) {
        if (i > van)
            tekst += ", ";
        tekst += Samen({"(", GeheelTekst(pad[i].kolom), ", ", GeheelTekst(pad[i].rij), ")"});
    }
    return tekst;
}

// The zoom path as its field gives it: "(450, 100), (300, 225)"; "geen" for an empty path.
std::string PadVeld(const std::vector<ZoomDruk>& pad)
{
    return pad.empty() ? Tekst(ZW_ZIN("Beschrijving", "geen")) : PixelLijst(pad, 0, pad.size());
}

// The zoom path in a sentence: "(450, 100)", "(450, 100) en (300, 225)", "(1, 2), (3, 4) en (5, 6)".
std::string PadInZin(const std::vector<ZoomDruk>& pad)
{
    // Also keeps the empty path away from pad.size() - 1 below, which would wrap around to a huge
    // unsigned number.
    if (pad.size() < 2)
        return PixelLijst(pad, 0, pad.size());
    // With three pixels, %1 is the list of pixels 0 and 1, joined by commas, and %2 is pixel 2
    // alone.
    return Tekst(ZW_ZIN("Beschrijving", "%1 en %2"),
                 {PixelLijst(pad, 0, pad.size() - 1), PixelLijst(pad, pad.size() - 1, pad.size())});
}

// How often, in digits as the file texts give numbers: "1 keer", "2 keer".
std::string KeerGetal(int32_t aantal)
{
    // One has its own sentence, so that a translation can give singular and plural different
    // words. Zero takes the plural form. KeerTekst is the counterpart that writes small numbers as
    // words.
    return aantal == 1 ? Tekst(ZW_ZIN("Beschrijving", "1 keer"))
                       : Tekst(ZW_ZIN("Beschrijving", "%1 keer"), {GeheelTekst(aantal)});
}

// The steps of an orbit: "1 stap", "13 stappen".
std::string StappenTekst(int32_t stappen)
{
    // Zero steps, an orbit with only its start point, takes the plural: "0 stappen".
    return stappen == 1 ? Tekst(ZW_ZIN("Beschrijving", "1 stap"))
                        : Tekst(ZW_ZIN("Beschrijving", "%1 stappen"), {GeheelTekst(stappen)});
}

// c in a file name: "c=-0.5+0.55i".
std::string CInNaam(double a, double b)
{
    // The empty last argument leaves out the blanks around the sign that CTekst does give, which
    // keeps the file name compact.
    return Samen({"c=", ComplexTekst(a, b, GetalMetPunt, "")});
}

// The square drawing plane of an orbit, from its scale: 2 gives "[-2, 2] x [-2, 2]".
std::string Vierkant(int32_t schaal)
{
    const std::string s = GeheelTekst(schaal);
    return Samen({"[-", s, ", ", s, "] x [-", s, ", ", s, "]"});
}

// Notation rather than words, so these two are not translated but filled into the translated
// sentences. The plane is a fixed text, not computed from the view: it is used for a view that has
// not been zoomed and must keep matching that view's plane.
const char* const vlakTekst = "[-2, 2] x [-1.5, 1.5]";
const char* const functieTekst = "f(z) = z^2 + c";

// Puts the five standard fields in front of those already in `velden`. Call it once, as the last
// step: it copies the title and description as they are at that moment, so later changes to them
// would not reach the fields.
void VoegStandaardToe(Beschrijving& d, const std::string& maakTijd, const std::string& venster)
{
    d.velden.insert(d.velden.begin(), {{"Title", d.titel},
                                       {"Description", d.omschrijving},
                                       {"Software", SoftwareNaam()},
                                       {"Creation Time", maakTijd},
                                       {"Venster", venster}});
}

// The texts of a view: its zoom count and its panel's values with a decimal point, for the fields
// and the sentences.
struct BeeldTeksten : ZoomPaneel {
    // The panel's texts are made once, here, with a decimal point. The sentences, the caption and
    // the fields all take them from this object, so they cannot give different numbers for the
    // same view.
    explicit BeeldTeksten(const Vlakzicht& beeld) : ZoomPaneel(PaneelTeksten(beeld, GetalMetPunt)) {}
    // The sentence of the zoom path (not empty) and the panel: "Ingezoomd door te klikken op de
    // pixels ...: 2 keer ingezoomd, vergrotingsfactor ..., centrum ..., breedte ..., hoogte ...."
    std::string ZoomZin(const std::vector<ZoomDruk>& pad, int32_t aantalZoom) const
    {
        // `vergroting`, `coord`, `breedte` and `hoogte` are inherited from ZoomPaneel. An empty
        // `pad` would leave a gap at %1, so callers choose another sentence when there was no
        // zoom.
        return Tekst(ZW_ZIN("Beschrijving", "Ingezoomd door te klikken op de pixels %1: %2 ingezoomd, "
                                            "vergrotingsfactor %3, centrum %4, breedte %5, hoogte %6."),
                     {PadInZin(pad), KeerGetal(aantalZoom), vergroting, coord, breedte, hoogte});
    }
    // The zoom path and the panel as fields.
    void VeldenToevoegen(Beschrijving& d, const std::vector<ZoomDruk>& pad) const
    {
        // Unlike ZoomZin this also works for an empty path, which is written as "geen". The
        // keywords are not translated, so that readers can look them up in any language.
        d.velden.push_back({"Zoompad", PadVeld(pad)});
        d.velden.push_back({"Aantal keer ingezoomd", aantal});
        d.velden.push_back({"Vergrotingsfactor", vergroting});
        d.velden.push_back({"Coordinaten van het centrum", coord});
        d.velden.push_back({"Breedte beeldvenster", breedte});
        d.velden.push_back({"Hoogte beeldvenster", hoogte});
    }
};

// The renderer's --zoom options for a zoom path.
std::string ZoomOpties(const std::vector<ZoomDruk>& pad)
{
    // Each option starts with its own blank, so the result can follow the program name directly
    // and an empty path adds nothing. The order of the presses is kept, as each pixel refers to
    // the view left by the zoom before it: " --zoom 450,100 --zoom 300,225".
    std::string opties;
    for (const ZoomDruk& z : pad)
        opties += Samen({" --zoom ", GeheelTekst(z.kolom), ",", GeheelTekst(z.rij)});
    return opties;
}

} // namespace

std::string Beschrijving::Veld(const std::string& sleutel) const
{
    // The first field with this keyword wins. A field with an empty text cannot be told apart from
    // a field that does not exist.
    for (const TekstVeld& v : velden)
        if (v.sleutel == sleutel)
            return v.waarde;
    return {};
}

std::string SoftwareNaam()
{
    // The name is not translated; the version is the text of ZW_VERSIE.
    return Samen({"Zwierlijn ", ZW_VERSIE});
}

std::string MaakTijdTekst(std::time_t moment)
{
    // Own English names rather than those of the locale or the translation, because the date
    // format prescribes them. The order follows std::tm: tm_wday counts from Sunday = 0 and tm_mon
    // from January = 0.
    static const char* const dagen[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const maanden[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm t{};
    // UTC, which is what the fixed "+0000" below states. The _r form writes into our own `t`
    // instead of a buffer shared with other callers.
    gmtime_r(&moment, &t);
    char tekst[64];
    // The remainders keep the indexes within the two tables. tm_year counts from 1900, hence the
    // addition. Moment 0 gives "Thu, 01 Jan 1970 00:00:00 +0000".
    std::snprintf(tekst, sizeof tekst, "%s, %02d %s %04d %02d:%02d:%02d +0000", dagen[t.tm_wday % 7], t.tm_mday,
                  maanden[t.tm_mon % 12], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return tekst;
}

std::string GetalMetPunt(Extended waarde)
{
    // GetalTekst writes the user's separator, which MetPunt then replaces. This function is also
    // passed to PuntTekst, ComplexTekst and PaneelTeksten to give their numbers a point.
    return MetPunt(GetalTekst(waarde));
}

std::string CTekst(double a, double b)
{
    return ComplexTekst(a, b, GetalMetPunt);
}

std::string ExacteGetalTekst(double waarde)
{
    // Kept with the user's separator until after the test below, since TekstNaarGetal reads
    // numbers the way the program writes them.
    const std::string getoond = GetalTekst(waarde);
    try {
        // The shortest readable form is used when it loses nothing: 0.1 reads back as itself. The
        // sum 0.1 + 0.2 is shown with 15 digits as 0.3, which is a different double, so it goes on
        // to the long form. A text that cannot be read back does the same through the empty catch.
        if (static_cast<double>(TekstNaarGetal(getoond)) == waarde)
            return MetPunt(getoond);
    } catch (const EConvertError&) {
    }
    // 17 significant digits always name one double, and the reading keeps them apart.
    char cijfers[64];
    // Precision 16 counts the digits after the point, so with the one before it there are 17.
    // to_chars writes a point in every locale and adds no closing zero, hence the length taken
    // from r.ptr. The longest result is 24 characters, well within the buffer.
    const auto r = std::to_chars(cijfers, cijfers + sizeof cijfers, waarde, std::chars_format::scientific, 16);
    const std::string wetenschappelijk(cijfers, r.ptr);
    const size_t e = wetenschappelijk.find('e');
    // Rewrites the exponent in the program's style: a capital E, no plus sign and no leading
    // zeros. "3.0000000000000004e-01" becomes "3.0000000000000004E-1", because atoi reads "-01" as
    // -1.
    return Samen({wetenschappelijk.substr(0, e), "E", std::to_string(std::atoi(wetenschappelijk.c_str() + e + 1))});
}

std::string VeiligeBestandsnaam(const std::string& naam)
{
    std::string veilig;
    for (const char c : naam) {
        // Where char is signed, the bytes of a UTF-8 sequence are negative and would all count as
        // below 0x20. As unsigned values they are 0x80 or higher and stay as they are.
        const auto u = static_cast<unsigned char>(c);
        const bool lastig = u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                            c == '"' || c == '<' || c == '>' || c == '|';
        veilig += lastig ? '_' : c;
    }
    // In bytes, not characters, and without the ".png" that the callers add afterwards: a full
    // name becomes 204 bytes.
    constexpr size_t grens = 200;
    if (veilig.size() > grens) {
        // `einde` is the first byte to be dropped. If it continues a sequence (10xxxxxx), the cut
        // moves back to the sequence's first byte, so the whole character goes. For a two-byte
        // character at 199 and 200 the cut moves from 200 to 199.
        size_t einde = grens;
        // Not in the middle of a UTF-8 sequence.
        while (einde > 0 && (static_cast<unsigned char>(veilig[einde]) & 0xC0) == 0x80)
            --einde;
        veilig.resize(einde);
    }
    // Trimmed after the cut, because shortening can leave a blank or a dot at the end.
    const auto rand = [](char c) { return c == ' ' || c == '.'; };
    size_t begin = 0;
    while (begin < veilig.size() && rand(veilig[begin]))
        ++begin;
    size_t eind = veilig.size();
    while (eind > begin && rand(veilig[eind - 1]))
        --eind;
    veilig = veilig.substr(begin, eind - begin);
    // Only a name that is empty or made of blanks and dots ends up here with nothing: forbidden
    // characters became "_" and still count, so "/" gives "_" and not "tekening".
    return veilig.empty() ? "tekening" : veilig;
}

Beschrijving BeschrijfRand(const RandBeeld& beeld, const std::string& maakTijd)
{
    // The order of the steps matters: the caption contains the title, the command contains the
    // finished file name, and the standard fields copy the title and description at the end.
    Beschrijving d;
    const BeeldTeksten teksten(beeld);

    // Without a picture there is no c to name, so the texts describe only the frame, the axes and
    // the unit circle, and the fields "c" and "Opdracht" are left out below.
    if (!beeld.beeldGetekend) {
        d.titel = Tekst(ZW_ZIN("Beschrijving", "Grensveld zonder beeld"));
        d.omschrijving = Tekst(ZW_ZIN("Beschrijving", "Het grensveld van %1 zonder beeld: het kader, de assen en de "
                                                      "eenheidscirkel van het vlak %2."),
                               {functieTekst, vlakTekst});
        d.onderschrift = Tekst(ZW_ZIN("Beschrijving", "%1: het vlak %2"), {d.titel, vlakTekst});
        d.bestandsnaam = Tekst(ZW_ZIN("Beschrijving", "grensveld zonder beeld"));
    } else {
        // The same c in two forms: with blanks for the sentences and compact for the file name.
        const std::string c = CTekst(beeld.beeldA, beeld.beeldB);
        const std::string inNaam = CInNaam(beeld.beeldA, beeld.beeldB);
        const int32_t n = beeld.aantalZoom;
        const bool volledig = beeld.beeldVolledig;
        if (n == 0) {
            // Each combination of zoomed or not and complete or not is a whole sentence of its
            // own, rather than a base text with pieces added, so that a translation can choose its
            // own word order.
            d.titel = volledig ? Tekst(ZW_ZIN("Beschrijving", "Grensveld voor c = %1"), {c})
                               : Tekst(ZW_ZIN("Beschrijving", "Grensveld voor c = %1 (onvolledig)"), {c});
            d.bestandsnaam = volledig ? Tekst(ZW_ZIN("Beschrijving", "grensveld %1"), {inNaam})
                                      : Tekst(ZW_ZIN("Beschrijving", "grensveld %1 onvolledig"), {inNaam});
        } else {
            const std::string keer = KeerGetal(n);
            d.titel =
                volledig ? Tekst(ZW_ZIN("Beschrijving", "Grensveld voor c = %1, %2 ingezoomd"), {c, keer})
                         : Tekst(ZW_ZIN("Beschrijving", "Grensveld voor c = %1, %2 ingezoomd (onvolledig)"), {c, keer});
            d.bestandsnaam =
                volledig ? Tekst(ZW_ZIN("Beschrijving", "grensveld %1 zoom %2"), {inNaam, teksten.aantal})
                         : Tekst(ZW_ZIN("Beschrijving", "grensveld %1 zoom %2 onvolledig"), {inNaam, teksten.aantal});
        }

        // Whole sentences, one after the other.
        d.omschrijving = Samen(
            {Tekst(ZW_ZIN("Beschrijving", "Het grensveld van %1 voor c = %2."), {functieTekst, c}), " ",
             Tekst(ZW_ZIN("Beschrijving", "Elk punt van het beeld is het beginpunt van een baan: rood als de baan naar "
                                          "oneindig gaat, blauw als de baan eindigt in een punt, geel als geen van "
                                          "beide.")),
             " ",
             n == 0 ? Tekst(ZW_ZIN("Beschrijving", "Het beeld toont het vlak %1."), {vlakTekst})
                    : teksten.ZoomZin(beeld.zoomPad, n)});
        if (!volledig)
            d.omschrijving += Samen(
                {" ", Tekst(ZW_ZIN("Beschrijving",
                                   "Het beeld is onvolledig: de berekening stopte met \"Floating point overflow\"."))});

        // After a zoom the fixed plane no longer describes the picture, so the caption gives the
        // panel's values instead.
        d.onderschrift = n == 0 ? Tekst(ZW_ZIN("Beschrijving", "%1: het vlak %2"), {d.titel, vlakTekst})
                                : Tekst(ZW_ZIN("Beschrijving", "%1; vergrotingsfactor %2, centrum %3, breedte %4, "
                                                               "hoogte %5"),
                                        {d.titel, teksten.vergroting, teksten.coord, teksten.breedte, teksten.hoogte});
    }
    // Made safe only now, with c filled in and the words translated, so that characters brought in
    // by a translation are replaced too. The extension comes after it and therefore cannot be cut
    // off.
    d.bestandsnaam = Samen({VeiligeBestandsnaam(d.bestandsnaam), ".png"});

    if (beeld.beeldGetekend)
        d.velden.push_back({"c", CTekst(beeld.beeldA, beeld.beeldB)});
    // Also done without a picture: the view has its panel values even when nothing has been drawn
    // in it.
    teksten.VeldenToevoegen(d, beeld.zoomPad);
    // c is written with ExacteGetalTekst here, while the field "c" has the readable form: a
    // rounded c could give a different picture. The file name contains blanks, so the quotes keep
    // it one argument.
    if (beeld.beeldGetekend) {
        // The same picture from the command line.
        d.velden.push_back(
            {"Opdracht", Samen({"grensveld", ZoomOpties(beeld.zoomPad), " ", ExacteGetalTekst(beeld.beeldA), " ",
                                ExacteGetalTekst(beeld.beeldB), " '", d.bestandsnaam, "'"})});
    }
    VoegStandaardToe(d, maakTijd, "Grensveld");
    return d;
}

Beschrijving BeschrijfKaart(const Vlakzicht& beeld, const std::vector<ZoomDruk>& pad, const std::string& maakTijd,
                            const std::optional<std::pair<double, double>>& baan)
{
    Beschrijving d;
    const BeeldTeksten teksten(beeld);
    const std::string& aantal = teksten.aantal;

    // The title and file name follow the view's zoom count, while the description below follows
    // `pad`. The two should belong together: `beeld` is the view after the presses in `pad`.
    if (beeld.aantalZoom > 0) {
        d.titel = Tekst(ZW_ZIN("Beschrijving", "Kaart van c, %1 ingezoomd"), {KeerGetal(beeld.aantalZoom)});
        d.bestandsnaam = Tekst(ZW_ZIN("Beschrijving", "kaart van c zoom %1"), {aantal});
    } else {
        d.titel = Tekst(ZW_ZIN("Beschrijving", "Kaart van c"));
        d.bestandsnaam = Tekst(ZW_ZIN("Beschrijving", "kaart van c"));
    }
    d.omschrijving = Samen(
        {Tekst(ZW_ZIN("Beschrijving", "De kaart van c voor %1: elk punt van het beeld is een c, gekleurd naar de baan "
                                      "van 0: rood als de baan naar oneindig gaat, blauw als de baan eindigt in een "
                                      "punt, geel als geen van beide."),
               {functieTekst}),
         " ",
         pad.empty() ? Tekst(ZW_ZIN("Beschrijving", "Het beeld toont centrum %1, breedte %2, hoogte %3."),
                             {teksten.coord, teksten.breedte, teksten.hoogte})
                     : teksten.ZoomZin(pad, beeld.aantalZoom)});
    // Stays empty without an orbit, so it can be put in the command unconditionally.
    std::string baanOptie;
    if (baan) {
        d.omschrijving += Samen({" ", Tekst(ZW_ZIN("Beschrijving", "Over de kaart staat de baan van 0 voor %1: de "
                                                                   "punten verbonden door lijnen, gekleurd naar het "
                                                                   "stapnummer."),
                                            {KeuzeTekst(baan->first, baan->second)})});
        // The comma separates the two parts of c. That works because ExacteGetalTekst always
        // writes a decimal point, whatever the user's separator.
        baanOptie = Samen({" --baan ", ExacteGetalTekst(baan->first), ",", ExacteGetalTekst(baan->second)});
    }
    d.onderschrift = Tekst(ZW_ZIN("Beschrijving", "%1; centrum %2, breedte %3, hoogte %4"),
                           {d.titel, teksten.coord, teksten.breedte, teksten.hoogte});
    d.bestandsnaam = Samen({VeiligeBestandsnaam(d.bestandsnaam), ".png"});

    teksten.VeldenToevoegen(d, pad);
    if (baan)
        d.velden.push_back({"Baan van 0", KeuzeTekst(baan->first, baan->second)});
    // Without zooms or an orbit this is "grensveld --kaart 'kaart van c.png'" in Dutch. One zoom
    // and an orbit put, for example, " --zoom 450,100 --baan -0.5,0.55" before the file name.
    d.velden.push_back(
        {"Opdracht", Samen({"grensveld --kaart", ZoomOpties(pad), baanOptie, " '", d.bestandsnaam, "'"})});
    // The map's value for "Venster" is translated, unlike the fixed "Grensveld" and "Zwierlijn" of
    // the other two descriptions.
    VoegStandaardToe(d, maakTijd, Tekst(ZW_ZIN("Beschrijving", "Kaart van c")));
    return d;
}

Beschrijving BeschrijfBaan(const Baan& baan, const std::string& maakTijd)
{
    Beschrijving d;
    const std::string vlak = Vierkant(baan.Schaal());
    // IterNr is the number of stored points. With none there is no start point to read, so this
    // case is completed here, including its standard fields, before BaanX(0) is used below.
    if (baan.IterNr() < 1) {
        d.titel = Tekst(ZW_ZIN("Beschrijving", "Zwierlijn zonder baan"));
        d.omschrijving =
            Tekst(ZW_ZIN("Beschrijving", "De baan van een punt onder %1 is nog niet begonnen: het lege tekenvlak %2."),
                  {functieTekst, vlak});
        d.onderschrift = Tekst(ZW_ZIN("Beschrijving", "%1: het tekenvlak %2"), {d.titel, vlak});
        d.bestandsnaam = Samen({VeiligeBestandsnaam(Tekst(ZW_ZIN("Beschrijving", "zwierlijn zonder baan"))), ".png"});
        d.velden.push_back({"Tekenvlak", vlak});
        VoegStandaardToe(d, maakTijd, "Zwierlijn");
        return d;
    }

    // The start point is stored as well but is not a step: 14 points are 13 steps.
    const int32_t stappen = baan.IterNr() - 1;
    const std::string stappenTekst = StappenTekst(stappen);
    const std::string c = CTekst(baan.A(), baan.B());
    const std::string begin = PuntMetPunt(baan.BaanX(0), baan.BaanY(0));
    d.titel = Tekst(ZW_ZIN("Beschrijving", "Zwierlijn voor c = %1 vanaf %2, %3"), {c, begin, stappenTekst});
    d.omschrijving = Samen(
        {Tekst(
             ZW_ZIN("Beschrijving", "De baan van het punt %1 onder %2 voor c = %3: %4, getekend in het tekenvlak %5."),
             {begin, functieTekst, c, stappenTekst, vlak}),
         " ",
         Tekst(ZW_ZIN("Beschrijving", "Elk punt is met een lijn verbonden met het punt dat erop volgt; het laatst "
                                      "berekende punt is rood."))});
    // The orbit cannot go on, for one of two reasons. A full store is tested first, and what
    // remains is a last point outside the largest plane. Since Capaciteit counts points, the
    // number of steps in the sentence is one lower.
    if (!baan.TekenAan()) {
        const std::string waarom =
            baan.IterNr() >= Baan::Capaciteit
                ? Tekst(ZW_ZIN("Beschrijving", "Meer dan %1 stappen bewaart het programma niet."),
                        {GeheelTekst(Baan::Capaciteit - 1)})
                : Tekst(ZW_ZIN("Beschrijving", "Het laatste punt ligt buiten het grootste tekenvlak %1."),
                        {Vierkant(1000000)});
        d.omschrijving += Samen({" ", waarom});
    }
    // The sentences on the orbits with fewer digits come from the same function as the screen
    // reader's text.
    if (baan.MinderCijfers())
        d.omschrijving += Samen({" ",
                                 Tekst(ZW_ZIN("Beschrijving", "Onder de baan ligt dezelfde baan, gerekend met "
                                                              "minder cijfers.")),
                                 " ", MinderCijfersTekst(baan)});
    d.onderschrift = Tekst(ZW_ZIN("Beschrijving", "%1; tekenvlak %2"), {d.titel, vlak});
    d.bestandsnaam = Samen({VeiligeBestandsnaam(Tekst(ZW_ZIN("Beschrijving", "zwierlijn %1 %2"),
                                                      {CInNaam(baan.A(), baan.B()), stappenTekst})),
                            ".png"});

    // One point per line in order of calculation, with no line break after the last. There is one
    // line more than "Aantal iteraties" says, because the start point is included.
    std::string punten;
    for (int32_t i = 0; i < baan.IterNr(); ++i) {
        if (i > 0)
            punten += "\n";
        punten += PuntMetPunt(baan.BaanX(i), baan.BaanY(i));
    }
    d.velden.push_back({"c", c});
    d.velden.push_back({"Beginpunt", begin});
    d.velden.push_back({"Aantal iteraties", GeheelTekst(stappen)});
    d.velden.push_back({"Tekenvlak", vlak});
    d.velden.push_back({"Punten", punten});
    VoegStandaardToe(d, maakTijd, "Zwierlijn");
    return d;
}

// ---------------------------------------------------------------------------------------------
// What a surface shows, for a screen reader

std::string KeerTekst(int32_t aantal)
{
    // Words up to twelve, digits from 13 on. Zero and negative numbers also reach the default and
    // are written in digits. Each word is a text of its own, as translations do not all build them
    // from a number and "times".
    switch (aantal) {
    case 1: return Tekst(ZW_ZIN("Omschrijving", "\u00E9\u00E9n keer"));
    case 2: return Tekst(ZW_ZIN("Omschrijving", "twee keer"));
    case 3: return Tekst(ZW_ZIN("Omschrijving", "drie keer"));
    case 4: return Tekst(ZW_ZIN("Omschrijving", "vier keer"));
    case 5: return Tekst(ZW_ZIN("Omschrijving", "vijf keer"));
    case 6: return Tekst(ZW_ZIN("Omschrijving", "zes keer"));
    case 7: return Tekst(ZW_ZIN("Omschrijving", "zeven keer"));
    case 8: return Tekst(ZW_ZIN("Omschrijving", "acht keer"));
    case 9: return Tekst(ZW_ZIN("Omschrijving", "negen keer"));
    case 10: return Tekst(ZW_ZIN("Omschrijving", "tien keer"));
    case 11: return Tekst(ZW_ZIN("Omschrijving", "elf keer"));
    case 12: return Tekst(ZW_ZIN("Omschrijving", "twaalf keer"));
    default: return Tekst(ZW_ZIN("Omschrijving", "%1 keer"), {GeheelTekst(aantal)});
    }
}

std::string CSchermTekst(double a, double b)
{
    // GetalTekst instead of GetalMetPunt: this text is for the user, who expects their own decimal
    // separator.
    return Samen({"c = ", ComplexTekst(a, b, GetalTekst)});
}

std::string OmschrijfRand(const RandBeeld& beeld, int32_t kolom, int32_t rij)
{
    // The pixel is converted through the view itself, so after a zoom the cross is given in the
    // coordinates of the zoomed plane.
    const std::string kruis = PuntTekst(beeld.KolomNaarX(kolom), beeld.RijNaarY(rij));
    if (!beeld.beeldGetekend)
        return Tekst(ZW_ZIN("Omschrijving", "nog geen beeld: de assen en de eenheidscirkel, kruis op %1"), {kruis});
    const std::string c = CSchermTekst(beeld.beeldA, beeld.beeldB);
    // Without a zoom the centre is not mentioned; "niet ingezoomd" already tells the user which
    // plane is shown.
    if (beeld.aantalZoom == 0)
        return beeld.beeldVolledig
                   ? Tekst(ZW_ZIN("Omschrijving", "%1, niet ingezoomd, kruis op %2"), {c, kruis})
                   : Tekst(ZW_ZIN("Omschrijving", "%1, niet ingezoomd, onvolledig, kruis op %2"), {c, kruis});
    const std::string keer = KeerTekst(beeld.aantalZoom);
    const std::string centrum = PuntTekst(beeld.centrumX, beeld.centrumY);
    return beeld.beeldVolledig
               ? Tekst(ZW_ZIN("Omschrijving", "%1, %2 ingezoomd, centrum %3, kruis op %4"), {c, keer, centrum, kruis})
               : Tekst(ZW_ZIN("Omschrijving", "%1, %2 ingezoomd, centrum %3, onvolledig, kruis op %4"),
                       {c, keer, centrum, kruis});
}

namespace {

// The orbit window without the orbits with fewer digits.
std::string OmschrijfExacteBaan(const Baan& baan, int32_t kolom, int32_t rij)
{
    // The cross is converted with the orbit's current scale, so the same pixel reads as a
    // different point after the scale changes.
    const std::string schaal = GeheelTekst(baan.Schaal());
    const std::string kruis = PuntTekst(PixelNaarX(kolom, baan.Schaal()), PixelNaarY(rij, baan.Schaal()));
    if (baan.IterNr() < 1)
        return Tekst(ZW_ZIN("Omschrijving", "nog geen baan, schaal %1, kruis op %2"), {schaal, kruis});
    const std::string punten = baan.IterNr() == 1
                                   ? Tekst(ZW_ZIN("Omschrijving", "1 punt"))
                                   : Tekst(ZW_ZIN("Omschrijving", "%1 punten"), {GeheelTekst(baan.IterNr())});
    const std::string laatste = PuntTekst(baan.X(), baan.Y());
    // Three endings for one orbit: it can go on, it is full, or its last point lies outside the
    // plane. As in BeschrijfBaan, a full store is tested before the last case, which is what
    // remains when the other two do not apply.
    if (baan.TekenAan())
        return Tekst(ZW_ZIN("Omschrijving", "baan met %1, laatste punt %2, schaal %3, kruis op %4"),
                     {punten, laatste, schaal, kruis});
    if (baan.IterNr() >= Baan::Capaciteit)
        return Tekst(ZW_ZIN("Omschrijving", "baan met %1, laatste punt %2, schaal %3, de baan is vol, kruis op %4"),
                     {punten, laatste, schaal, kruis});
    return Tekst(ZW_ZIN("Omschrijving", "baan met %1, laatste punt %2, schaal %3, het laatste punt ligt buiten het "
                                        "tekenvlak, kruis op %4"),
                 {punten, laatste, schaal, kruis});
}

} // namespace

std::string MinderCijfersTekst(const Baan& baan)
{
    return Samen({Tekst(baan.MinderCijfersZin(Cijfers::Double)), " ", Tekst(baan.MinderCijfersZin(Cijfers::Single))});
}

std::string OmschrijfBaan(const Baan& baan, int32_t kolom, int32_t rij)
{
    // The exact orbit always comes first; the sentences on fewer digits are only added when those
    // orbits are drawn.
    const std::string tekst = OmschrijfExacteBaan(baan, kolom, rij);
    if (!baan.MinderCijfers())
        return tekst;
    // The window puts its own ". " after the last sentence.
    std::string minder = MinderCijfersTekst(baan);
    // Removes only the very last full stop. The one between the double and the single sentence
    // stays, and a translation that ends without one is left alone.
    if (minder.ends_with('.'))
        minder.pop_back();
    return Samen({tekst, ". ", minder});
}

std::string OmschrijfKaart(const KaartToestand& kaart)
{
    const int32_t zoom = kaart.Beeld().aantalZoom;
    // Only used in the branches where zoom > 0, so the empty text never ends up in a sentence.
    const std::string keer = zoom > 0 ? KeerTekst(zoom) : std::string();
    if (!kaart.Gekozen())
        return zoom > 0 ? Tekst(ZW_ZIN("Omschrijving", "nog geen c gekozen, kaart %1 ingezoomd"), {keer})
                        : Tekst(ZW_ZIN("Omschrijving", "nog geen c gekozen"));
    const std::string c = KeuzeTekst(kaart.A(), kaart.B());
    int32_t kolom = 0, rij = 0;
    // Only the result counts here: it tells whether the chosen c lies within the visible part of
    // the map. The pixel itself is not used. After a zoom the choice can be out of view, and the
    // text then says so.
    if (kaart.KeuzePixel(kolom, rij))
        return zoom > 0 ? Tekst(ZW_ZIN("Omschrijving", "gekozen %1, kaart %2 ingezoomd"), {c, keer})
                        : Tekst(ZW_ZIN("Omschrijving", "gekozen %1"), {c});
    return zoom > 0 ? Tekst(ZW_ZIN("Omschrijving", "gekozen %1, buiten beeld, kaart %2 ingezoomd"), {c, keer})
                    : Tekst(ZW_ZIN("Omschrijving", "gekozen %1, buiten beeld"), {c});
}
