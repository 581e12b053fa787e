// SPDX-License-Identifier: GPL-3.0-or-later
#include "beschrijving.h"

#include "baan.h"
#include "kaart.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#ifndef ZW_VERSIE
#define ZW_VERSIE "0"
#endif

namespace {

// The pieces one after the other (built by appending: no string temporaries, which also keeps
// GCC 12 from false -Wrestrict warnings).
std::string Samen(std::initializer_list<std::string_view> delen)
{
    // The views may point into temporaries of the caller's expression, which live until the call
    // is over; the returned string owns its own copy.
    std::string tekst;
    for (const std::string_view deel : delen)
        tekst += deel;
    return tekst;
}

// The program's decimal separator in a number text made by GetalTekst, as a point.
std::string MetPunt(std::string tekst)
{
    const char teken = DecimaalTeken();
    if (teken != '.')
        for (char& c : tekst)
            if (c == teken)
                c = '.';
    return tekst;
}

std::string PuntMetPunt(double x, double y)
{
    // The point as decimal sign keeps the comma free to separate the coordinates.
    return Samen({"(", GetalMetPunt(x), ", ", GetalMetPunt(y), ")"});
}

// "(450, 100), (300, 225)"; "geen" for an empty path.
std::string PadTekst(const std::vector<ZoomDruk>& pad, const char* laatsteScheiding)
{
    if (pad.empty())
        return "geen";
    std::string tekst;
    for (size_t i = 0; i < pad.size(); ++i) {
        // The last separator differs per use: a field lists (450, 100), (300, 225), a sentence
        // says (450, 100) en (300, 225). A path of one pixel needs none.
        if (i > 0)
            tekst += i + 1 == pad.size() ? laatsteScheiding : ", ";
        tekst += Samen({"(", GeheelTekst(pad[i].kolom), ", ", GeheelTekst(pad[i].rij), ")"});
    }
    return tekst;
}

// c in a file name: "c=-0.5+0.55i".
std::string CInNaam(double a, double b)
{
    // The sign is written apart and b made positive, so a = -0.5 with b = -0.55 gives c=-0.5-0.55i
    // and not +-0.55i.
    return Samen({"c=", GetalMetPunt(a), b < 0 ? "-" : "+", GetalMetPunt(b < 0 ? -Extended(b) : b), "i"});
}

// The minus signs are pasted in front of the digits, so schaal must be positive: 2 gives [-2, 2] x
// [-2, 2].
std::string Vierkant(int32_t schaal)
{
    const std::string s = GeheelTekst(schaal);
    return Samen({"[-", s, ", ", s, "] x [-", s, ", ", s, "]"});
}

const char* const vlakTekst = "[-2, 2] x [-1.5, 1.5]";
const char* const functieTekst = "f(z) = z^2 + c";

// Puts the five general fields in front of those already there. It copies titel and omschrijving,
// so it has to run after both are final; the describing functions call it last.
void VoegStandaardToe(Beschrijving& d, const std::string& maakTijd, const char* venster)
{
    d.velden.insert(d.velden.begin(), {{"Title", d.titel},
                                       {"Description", d.omschrijving},
                                       {"Software", SoftwareNaam()},
                                       {"Creation Time", maakTijd},
                                       {"Venster", venster}});
}

// The texts of a view: its zoom count and its panel's values, for the fields and the sentences.
struct BeeldTeksten {
    std::string aantal, vergroting, centrum, breedte, hoogte;

    // Each text is made once, so the fields and the sentences show the same digits. The view holds
    // half sizes: a halfBreedte of 2 is shown as width 4, doubled in extended precision.
    explicit BeeldTeksten(const Vlakzicht& beeld)
        : aantal(GeheelTekst(beeld.aantalZoom)), vergroting(GetalMetPunt(beeld.vergroting)),
          centrum(PuntMetPunt(beeld.centrumX, beeld.centrumY)), breedte(GetalMetPunt(2 * Extended(beeld.halfBreedte))),
          hoogte(GetalMetPunt(2 * Extended(beeld.halfHoogte)))
    {}
    // "centrum ..., breedte ..., hoogte ..."
    std::string Venster() const { return Samen({"centrum ", centrum, ", breedte ", breedte, ", hoogte ", hoogte}); }
    // The zoom path and the panel as fields.
    void VeldenToevoegen(Beschrijving& d, const std::vector<ZoomDruk>& pad) const
    {
        d.velden.push_back({"Zoompad", PadTekst(pad, ", ")});
        d.velden.push_back({"Aantal keer ingezoomd", aantal});
        d.velden.push_back({"Vergrotingsfactor", vergroting});
        d.velden.push_back({"Coordinaten van het centrum", centrum});
        d.velden.push_back({"Breedte beeldvenster", breedte});
        d.velden.push_back({"Hoogte beeldvenster", hoogte});
    }
};

// The renderer's --zoom options for a zoom path.
std::string ZoomOpties(const std::vector<ZoomDruk>& pad)
{
    // Each option brings its own leading space, so an empty path adds nothing to the command, and
    // two clicks add --zoom 450,100 --zoom 300,225 without further separators.
    std::string opties;
    for (const ZoomDruk& z : pad)
        opties += Samen({" --zoom ", GeheelTekst(z.kolom), ",", GeheelTekst(z.rij)});
    return opties;
}

} // namespace

std::string Beschrijving::Veld(const std::string& sleutel) const
{
    // The first field with this key wins. An absent key gives the same empty string as a field
    // without text.
    for (const TekstVeld& v : velden)
        if (v.sleutel == sleutel)
            return v.waarde;
    return {};
}

std::string SoftwareNaam()
{
    return Samen({"Zwierlijn ", ZW_VERSIE});
}

std::string MaakTijdTekst(std::time_t moment)
{
    // Fixed English names, so the text does not follow the locale as strftime would.
    static const char* const dagen[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const maanden[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm t{};
    // UTC, which is what the +0000 states: moment 0 gives Thu, 01 Jan 1970 00:00:00 +0000.
    gmtime_r(&moment, &t);
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%s, %02d %s %04d %02d:%02d:%02d +0000", dagen[t.tm_wday % 7], t.tm_mday,
                  maanden[t.tm_mon % 12], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return tekst;
}

std::string GetalMetPunt(Extended waarde)
{
    return MetPunt(GetalTekst(waarde));
}

std::string CTekst(double a, double b)
{
    return Samen({GetalMetPunt(a), b < 0 ? " - " : " + ", GetalMetPunt(b < 0 ? -Extended(b) : b), "i"});
}

// Looks for a text from which the same double can be read back, for the command lines in the
// Opdracht fields. The short display text is tried first; when reading it gives another value or
// fails, the 17-digit form follows.
std::string ExacteGetalTekst(double waarde)
{
    const std::string getoond = GetalTekst(waarde);
    try {
        if (static_cast<double>(TekstNaarGetal(getoond)) == waarde)
            return MetPunt(getoond);
    } catch (const EConvertError&) {
    }
    // 17 significant digits always name one double, and the reading keeps them apart.
    char cijfers[64];
    // Precision 16 counts the digits after the point; one more stands before it. The longest
    // finite result, such as -1.0000000000000000e-308, is 24 characters, well within the buffer.
    const auto r = std::to_chars(cijfers, cijfers + sizeof cijfers, waarde, std::chars_format::scientific, 16);
    const std::string wetenschappelijk(cijfers, r.ptr);
    const size_t e = wetenschappelijk.find('e');
    // atoi drops the plus sign and leading zeros of the exponent: one third,
    // 3.3333333333333331e-01, becomes 3.3333333333333331E-1.
    return Samen({wetenschappelijk.substr(0, e), "E", std::to_string(std::atoi(wetenschappelijk.c_str() + e + 1))});
}

// Works in a fixed order: replace, cut, trim. Trimming comes after the cut, because the cut can
// leave a space or a point at the end. The callers here add .png afterwards, so the limit does not
// cost them the extension.
std::string VeiligeBestandsnaam(const std::string& naam)
{
    std::string veilig;
    for (const char c : naam) {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would
        // fall below 0x20; the cast keeps them from being replaced.
        const auto u = static_cast<unsigned char>(c);
        const bool lastig = u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
                            c == '"' || c == '<' || c == '>' || c == '|';
        veilig += lastig ? '_' : c;
    }
    constexpr size_t grens = 200;
    if (veilig.size() > grens) {
        // veilig[einde] is the first byte to go. If a two-byte character fills bytes 199 and 200,
        // byte 200 is a continuation, einde steps back to 199 and the character is dropped whole.
        size_t einde = grens;
        // Not in the middle of a UTF-8 sequence.
        while (einde > 0 && (static_cast<unsigned char>(veilig[einde]) & 0xC0) == 0x80)
            --einde;
        veilig.resize(einde);
    }
    const auto rand = [](char c) { return c == ' ' || c == '.'; };
    size_t begin = 0;
    while (begin < veilig.size() && rand(veilig[begin]))
        ++begin;
    size_t eind = veilig.size();
    while (eind > begin && rand(veilig[eind - 1]))
        --eind;
    veilig = veilig.substr(begin, eind - begin);
    // A name of only spaces and points, such as .., has nothing left and gets the fallback.
    return veilig.empty() ? "tekening" : veilig;
}

// Builds the texts in order of dependence: the title goes into the caption, the finished file name
// into the Opdracht field, and the title and description into the standard fields at the end.
Beschrijving BeschrijfRand(const RandBeeld& beeld, const std::string& maakTijd)
{
    Beschrijving d;
    const BeeldTeksten teksten(beeld);
    const std::string& aantal = teksten.aantal;
    const std::string paneel = Samen({"vergrotingsfactor ", teksten.vergroting, ", ", teksten.Venster()});

    if (!beeld.beeldGetekend) {
        d.titel = "Grensveld zonder beeld";
        d.omschrijving =
            Samen({"Het grensveld van ", functieTekst,
                   " zonder beeld: het kader, de assen en de eenheidscirkel van het vlak ", vlakTekst, "."});
        d.onderschrift = Samen({d.titel, ": het vlak ", vlakTekst});
        d.bestandsnaam = "grensveld zonder beeld";
    } else {
        const std::string c = CTekst(beeld.beeldA, beeld.beeldB);
        const int32_t n = beeld.aantalZoom;
        d.titel = Samen({"Grensveld voor c = ", c});
        if (n > 0)
            d.titel += Samen({", ", aantal, " keer ingezoomd"});
        if (!beeld.beeldVolledig)
            d.titel += " (onvolledig)";

        d.omschrijving = Samen({"Het grensveld van ", functieTekst, " voor c = ", c,
                                // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one sentence over two lines
                                ". Elk punt van het beeld is het beginpunt van een baan: rood als de baan naar "
                                "oneindig gaat, blauw als de baan eindigt in een punt, geel als geen van beide. "});
        if (n == 0)
            d.omschrijving += Samen({"Het beeld toont het vlak ", vlakTekst, "."});
        else
            d.omschrijving += Samen({"Ingezoomd door te klikken op de pixels ", PadTekst(beeld.zoomPad, " en "), ": ",
                                     aantal, " keer ingezoomd, ", paneel, "."});
        if (!beeld.beeldVolledig)
            d.omschrijving += " Het beeld is onvolledig: de berekening stopte met \"Floating point overflow\".";

        d.onderschrift = n == 0 ? Samen({d.titel, ": het vlak ", vlakTekst}) : Samen({d.titel, "; ", paneel});
        d.bestandsnaam = Samen({"grensveld ", CInNaam(beeld.beeldA, beeld.beeldB)});
        // The parts are added in turn, up to a name such as grensveld c=-0.5+0.55i zoom 2
        // onvolledig.
        if (n > 0)
            d.bestandsnaam += Samen({" zoom ", aantal});
        if (!beeld.beeldVolledig)
            d.bestandsnaam += " onvolledig";
    }
    d.bestandsnaam = Samen({VeiligeBestandsnaam(d.bestandsnaam), ".png"});

    if (beeld.beeldGetekend)
        d.velden.push_back({"c", CTekst(beeld.beeldA, beeld.beeldB)});
    teksten.VeldenToevoegen(d, beeld.zoomPad);
    // The c field has the display digits, but the command takes ExacteGetalTekst: a c that differs
    // in its last bits can give another picture. The quotes hold the file name, with its spaces,
    // together as one argument.
    if (beeld.beeldGetekend) {
        // The same picture from the command line.
        d.velden.push_back(
            {"Opdracht", Samen({"grensveld", ZoomOpties(beeld.zoomPad), " ", ExacteGetalTekst(beeld.beeldA), " ",
                                ExacteGetalTekst(beeld.beeldB), " '", d.bestandsnaam, "'"})});
    }
    VoegStandaardToe(d, maakTijd, "Grensveld");
    return d;
}

// The zoom path comes apart from the view, and the title counts aantalZoom while the sentence and
// the command follow pad, so the two must belong together. A given baan adds a sentence, a command
// option and a field; without it all three are left out.
Beschrijving BeschrijfKaart(const Vlakzicht& beeld, const std::vector<ZoomDruk>& pad, const std::string& maakTijd,
                            const std::optional<std::pair<double, double>>& baan)
{
    Beschrijving d;
    const BeeldTeksten teksten(beeld);
    const std::string& aantal = teksten.aantal;
    const std::string venster = teksten.Venster();

    d.titel = "Kaart van c";
    if (beeld.aantalZoom > 0)
        d.titel += Samen({", ", aantal, " keer ingezoomd"});
    d.omschrijving = Samen({"De kaart van c voor ", functieTekst,
                            ": elk punt van het beeld is een c, gekleurd naar de baan van 0: rood als de baan "
                            "naar oneindig gaat, blauw als de baan eindigt in een punt, geel als geen van beide. "});
    if (pad.empty())
        d.omschrijving += Samen({"Het beeld toont ", venster, "."});
    else
        d.omschrijving += Samen({"Ingezoomd door te klikken op de pixels ", PadTekst(pad, " en "), ": ", aantal,
                                 " keer ingezoomd, vergrotingsfactor ", teksten.vergroting, ", ", venster, "."});
    std::string baanOptie;
    if (baan) {
        const std::string c = KeuzeTekst(baan->first, baan->second);
        d.omschrijving += Samen({" Over de kaart staat de baan van 0 voor ", c,
                                 ": de punten verbonden door lijnen, gekleurd naar het stapnummer."});
        baanOptie = Samen({" --baan ", ExacteGetalTekst(baan->first), ",", ExacteGetalTekst(baan->second)});
    }
    d.onderschrift = Samen({d.titel, "; ", venster});
    d.bestandsnaam = "kaart van c";
    if (beeld.aantalZoom > 0)
        d.bestandsnaam += Samen({" zoom ", aantal});
    d.bestandsnaam = Samen({VeiligeBestandsnaam(d.bestandsnaam), ".png"});

    teksten.VeldenToevoegen(d, pad);
    if (baan)
        d.velden.push_back({"Baan van 0", KeuzeTekst(baan->first, baan->second)});
    d.velden.push_back(
        {"Opdracht", Samen({"grensveld --kaart", ZoomOpties(pad), baanOptie, " '", d.bestandsnaam, "'"})});
    VoegStandaardToe(d, maakTijd, "Kaart van c");
    return d;
}

// Takes its numbers from the stored points, of which point 0 is the start. An empty orbit is dealt
// with first and returns, because the rest reads BaanX(0) and BaanY(0).
Beschrijving BeschrijfBaan(const Baan& baan, const std::string& maakTijd)
{
    Beschrijving d;
    const std::string vlak = Vierkant(baan.Schaal());
    if (baan.IterNr() < 1) {
        d.titel = "Zwierlijn zonder baan";
        d.omschrijving = Samen(
            {"De baan van een punt onder ", functieTekst, " is nog niet begonnen: het lege tekenvlak ", vlak, "."});
        d.onderschrift = Samen({d.titel, ": het tekenvlak ", vlak});
        d.bestandsnaam = "zwierlijn zonder baan.png";
        d.velden.push_back({"Tekenvlak", vlak});
        VoegStandaardToe(d, maakTijd, "Zwierlijn");
        return d;
    }

    // IterNr counts the start point too: 1 means a lone start and 0 stappen, 2 means 1 stap.
    const int32_t stappen = baan.IterNr() - 1;
    const std::string stappenTekst = Samen({GeheelTekst(stappen), stappen == 1 ? " stap" : " stappen"});
    const std::string c = CTekst(baan.A(), baan.B());
    const std::string begin = PuntMetPunt(baan.BaanX(0), baan.BaanY(0));
    d.titel = Samen({"Zwierlijn voor c = ", c, " vanaf ", begin, ", ", stappenTekst});
    d.omschrijving = Samen({"De baan van het punt ", begin, " onder ", functieTekst, " voor c = ", c, ": ",
                            stappenTekst, ", getekend in het tekenvlak ", vlak,
                            // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one sentence over two lines
                            ". Elk punt is met een lijn verbonden met het punt dat erop volgt; het laatst berekende "
                            "punt is rood."});
    if (!baan.TekenAan()) {
        // With TekenAan off, a full store is tested first, and what remains is put down to a last
        // point outside the largest plane. Capaciteit points make one step fewer, hence the - 1 in
        // the sentence.
        if (baan.IterNr() >= Baan::Capaciteit)
            d.omschrijving +=
                Samen({" Meer dan ", GeheelTekst(Baan::Capaciteit - 1), " stappen bewaart het programma niet."});
        else
            d.omschrijving += Samen({" Het laatste punt ligt buiten het grootste tekenvlak ", Vierkant(1000000), "."});
    }
    d.onderschrift = Samen({d.titel, "; tekenvlak ", vlak});
    d.bestandsnaam =
        Samen({VeiligeBestandsnaam(Samen({"zwierlijn ", CInNaam(baan.A(), baan.B()), " ", stappenTekst})), ".png"});

    // One point per line from the start on, IterNr points in all; the newline goes before each
    // later point, so the text does not end in one.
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
    // The words cover 1 to 12 and are indexed from 0, so 2 gives woorden[1], twee keer. Zero,
    // negative counts and 13 and up are written in digits.
    static const char* const woorden[] = {"\u00E9\u00E9n", "twee", "drie",  "vier", "vijf", "zes",
                                          "zeven",         "acht", "negen", "tien", "elf",  "twaalf"};
    if (aantal >= 1 && aantal <= 12)
        return Samen({woorden[aantal - 1], " keer"});
    return Samen({GeheelTekst(aantal), " keer"});
}

std::string CSchermTekst(double a, double b)
{
    // Keeps the program's own decimal separator, unlike CTekst: with a comma it reads c = -0,5 +
    // 0,55i.
    return Samen({"c = ", GetalTekst(a), b < 0 ? " - " : " + ", GetalTekst(b < 0 ? -Extended(b) : b), "i"});
}

std::string OmschrijfRand(const RandBeeld& beeld, int32_t kolom, int32_t rij)
{
    std::string tekst;
    if (!beeld.beeldGetekend) {
        tekst = "nog geen beeld: de assen en de eenheidscirkel";
    } else {
        tekst = CSchermTekst(beeld.beeldA, beeld.beeldB);
        if (beeld.aantalZoom == 0)
            tekst += ", niet ingezoomd";
        else
            tekst += Samen(
                {", ", KeerTekst(beeld.aantalZoom), " ingezoomd, centrum ", PuntTekst(beeld.centrumX, beeld.centrumY)});
        if (!beeld.beeldVolledig)
            tekst += ", onvolledig";
    }
    // kolom and rij go through the view's own conversion, and the cross is named whether or not
    // there is a picture.
    return Samen({tekst, ", kruis op ", PuntTekst(beeld.KolomNaarX(kolom), beeld.RijNaarY(rij))});
}

std::string OmschrijfBaan(const Baan& baan, int32_t kolom, int32_t rij)
{
    const std::string schaal = GeheelTekst(baan.Schaal());
    std::string tekst;
    if (baan.IterNr() < 1) {
        tekst = Samen({"nog geen baan, schaal ", schaal});
    } else {
        // Here the points are counted, start included, where BeschrijfBaan counts steps: an orbit
        // of three steps is read out as 4 punten.
        tekst = Samen({"baan met ", GeheelTekst(baan.IterNr()), baan.IterNr() == 1 ? " punt" : " punten",
                       ", laatste punt ", PuntTekst(baan.X(), baan.Y()), ", schaal ", schaal});
        if (!baan.TekenAan())
            tekst +=
                baan.IterNr() >= Baan::Capaciteit ? ", de baan is vol" : ", het laatste punt ligt buiten het tekenvlak";
    }
    // The cross is a pixel, so its world point depends on the scale in use: column 450 is x = 1 at
    // schaal 2 and x = 2 at schaal 4.
    return Samen({tekst, ", kruis op ", PuntTekst(PixelNaarX(kolom, baan.Schaal()), PixelNaarY(rij, baan.Schaal()))});
}

std::string OmschrijfKaart(const KaartToestand& kaart)
{
    std::string tekst = "nog geen c gekozen";
    if (kaart.Gekozen()) {
        tekst = Samen({"gekozen ", KeuzeTekst(kaart.A(), kaart.B())});
        // KeuzePixel takes these as its outputs, but only its answer matters here: false is read
        // out as a chosen c outside the view.
        int32_t kolom = 0, rij = 0;
        if (!kaart.KeuzePixel(kolom, rij))
            tekst += ", buiten beeld";
    }
    if (kaart.Beeld().aantalZoom > 0)
        tekst += Samen({", kaart ", KeerTekst(kaart.Beeld().aantalZoom), " ingezoomd"});
    return tekst;
}
