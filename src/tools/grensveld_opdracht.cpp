// SPDX-License-Identifier: GPL-3.0-or-later
#include "grensveld_opdracht.h"

#include "beschrijving.h"
#include "kaart.h"
#include "pngschrijven.h"
#include "rand.h"
#include "randbeeld.h"
#include "randverloop.h"
#include "taal.h"
#include "versie.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The usage text, in whole paragraphs for the translation, and the values of the window's preset
// list as examples of A and B.
std::string Gebruik()
{
    std::string tekst = Tekst(ZW_ZIN(
        "grensveld", "Gebruik: grensveld [--zoom KOLOM,RIJ]... [--info] A B BESTAND\n"
                     "         grensveld --kaart [--zoom KOLOM,RIJ]... [--baan A,B] [--info] BESTAND\n"
                     "\n"
                     "Tekent het eerste beeld van het grensveld voor c = A + Bi (600 x 450 pixels binnen het\n"
                     "kader, het vlak [-2, 2] x [-1.5, 1.5]) en zoomt daarna bij elke --zoom in op die pixel van\n"
                     "het beeld, zoals een klik op de tekening in het venster Grensveld. Het bestand toont het\n"
                     "hele tekenvlak van 601 x 451 pixels zoals het venster het daarna laat zien.\n"));
    tekst += "\n";
    tekst += Tekst(ZW_ZIN(
        "grensveld", "  --zoom KOLOM,RIJ  zoom 4 keer in rond pixel (KOLOM, RIJ); KOLOM 0 tot en met 600,\n"
                     "                    RIJ 0 tot en met 450 (0,0 is linksboven); mag vaker voorkomen\n"
                     "  --info            schrijf de gegevens van het getekende beeld, een per regel: aantal keer\n"
                     "                    ingezoomd, vergrotingsfactor, coordinaten van het centrum, breedte en\n"
                     "                    hoogte van het beeldvenster\n"
                     "  --kaart           teken de kaart van c (het venster Kaart van c): elke pixel is een c,\n"
                     "                    gekleurd naar de baan van 0; beginbeeld rond -0.5 + 0i, 3.2 breed en\n"
                     "                    2.4 hoog; --zoom kiest de c van die pixel (KOLOM 1 tot en met 599, RIJ 1\n"
                     "                    tot en met 449) en zoomt er 4 keer op in\n"
                     "  --baan A,B        (met --kaart) teken over de kaart de baan van 0 voor c = A + Bi: de\n"
                     "                    punten verbonden door lijnen, gekleurd naar het stapnummer (stap 1-4\n"
                     "                    zwart, 5-16 wit, 17-64 groen, 65-256 paars)\n"
                     "  --help            deze uitleg\n"
                     "  --version         versie en licentie\n"
                     "  --                einde van de opties\n"));
    tekst += "\n";
    tekst += Tekst(ZW_ZIN(
        "grensveld", "A en B zijn getallen met een punt als decimaalteken; negatieve getallen mogen gewoon\n"
                     "(grensveld -0.75 0 beeld.png). BESTAND eindigt op .png (PNG) of .ppm (binaire PPM).\n"
                     "Rood: de baan gaat naar oneindig; blauw: de baan eindigt in een punt; geel: geen van beide.\n"));
    tekst += "\n";
    tekst += Tekst(ZW_ZIN("grensveld",
                          "Afsluitcodes: 0 gelukt; 2 fout argument of bestand niet te schrijven (er blijft dan geen\n"
                          "bestand achter); 3 rekenfout: overloop, deling door nul of ongeldige bewerking, elk met\n"
                          "een eigen melding (\"Floating point overflow.\", \"Floating point division by zero.\",\n"
                          "\"Invalid floating point operation.\"); 4 verder inzoomen kan niet.\n"));
    tekst += "\n";
    tekst += Tekst(ZW_ZIN("grensveld", "De voorkeuzen van het venster Grensveld (A B):"));
    tekst += "\n";
    for (int i = 1; i < AantalRandKeuzes; ++i)
        tekst += "  " + GetalTekst(RandKeuzes[i].x) + " " + GetalTekst(RandKeuzes[i].y) + "\n";
    return tekst;
}

// A wrong argument: one line for the user, exit code 2.
struct FouteInvoer : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Opdracht {
    bool help = false;
    bool info = false;
    bool kaart = false;
    std::optional<std::string> baan; // --baan A,B as typed
    std::vector<ZoomDruk> zooms;
    std::vector<std::string> waarden; // A, B, BESTAND
};

std::optional<int> Geheel(const std::string& tekst)
{
    if (tekst.empty() || tekst.size() > 9)
        return std::nullopt;
    size_t i = 0;
    bool negatief = false;
    if (tekst[0] == '+' || tekst[0] == '-') {
        negatief = tekst[0] == '-';
        i = 1;
    }
    if (i == tekst.size())
        return std::nullopt;
    int waarde = 0;
    for (; i < tekst.size(); ++i) {
        if (tekst[i] < '0' || tekst[i] > '9')
            return std::nullopt;
        waarde = waarde * 10 + (tekst[i] - '0');
    }
    return negatief ? -waarde : waarde;
}

ZoomDruk Zoom(const std::string& tekst)
{
    const size_t komma = tekst.find(',');
    const auto fout = [&] {
        return FouteInvoer(
            Tekst(ZW_ZIN("grensveld", "ongeldige --zoom '%1': verwacht KOLOM,RIJ met KOLOM 0 tot en met 600 en RIJ 0 "
                                      "tot en met 450"),
                  {tekst}));
    };
    if (komma == std::string::npos)
        throw fout();
    const auto kolom = Geheel(tekst.substr(0, komma));
    const auto rij = Geheel(tekst.substr(komma + 1));
    if (!kolom || !rij || *kolom < 0 || *kolom > 2 * RandMidKolom || *rij < 0 || *rij > 2 * RandMidRij)
        throw fout();
    return {*kolom, *rij};
}

bool IsOptie(const std::string& arg)
{
    // "-0.75" and "-.5" are values; "--info", "-h" are options.
    if (arg.size() < 2 || arg[0] != '-')
        return false;
    if (arg[1] == '-')
        return true;
    const char c = arg[1];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

Opdracht Lees(const std::vector<std::string>& args)
{
    Opdracht o;
    bool opties = true;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (opties && arg == "--") {
            opties = false;
        } else if (opties && IsOptie(arg)) {
            if (arg == "--help" || arg == "-h") {
                o.help = true;
            } else if (arg == "--info") {
                o.info = true;
            } else if (arg == "--kaart") {
                o.kaart = true;
            } else if (arg == "--baan") {
                if (k + 1 >= args.size())
                    throw FouteInvoer(Tekst(ZW_ZIN("grensveld", "--baan mist A,B")));
                o.baan = args[++k];
            } else if (arg.rfind("--baan=", 0) == 0) {
                o.baan = arg.substr(7);
            } else if (arg == "--zoom") {
                if (k + 1 >= args.size())
                    throw FouteInvoer(Tekst(ZW_ZIN("grensveld", "--zoom mist KOLOM,RIJ")));
                o.zooms.push_back(Zoom(args[++k]));
            } else if (arg.rfind("--zoom=", 0) == 0) {
                o.zooms.push_back(Zoom(arg.substr(7)));
            } else {
                throw FouteInvoer(Tekst(ZW_ZIN("grensveld", "onbekende optie '%1' (zie grensveld --help)"), {arg}));
            }
        } else {
            o.waarden.push_back(arg);
        }
    }
    return o;
}

bool EindigtOp(const std::string& tekst, const std::string& staart)
{
    if (tekst.size() <= staart.size())
        return false;
    for (size_t i = 0; i < staart.size(); ++i) {
        char c = tekst[tekst.size() - staart.size() + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != staart[i])
            return false;
    }
    return true;
}

// A typed number as the window reads it: EConvertError becomes a wrong argument, while a number
// beyond the double range raises EOverflow, as storing it does in the window. `naam` is A or B, of
// the picture's c or, `vanBaan`, of --baan.
double Getal(const std::string& naam, const std::string& tekst, bool vanBaan = false)
{
    Extended waarde;
    try {
        waarde = TekstNaarGetal(tekst);
    } catch (const EConvertError&) {
        throw FouteInvoer(Tekst(vanBaan ? ZW_ZIN("grensveld", "%1 van --baan is geen getal: '%2'")
                                        : ZW_ZIN("grensveld", "%1 is geen getal: '%2'"),
                                {naam, tekst}));
    }
    return NaarDouble(waarde);
}

// The message for a file that cannot be written, with the system's reason.
std::string NietTeSchrijven(const std::string& bestand, const std::string& reden)
{
    return Tekst(ZW_ZIN("grensveld", "kan '%1' niet schrijven: %2"), {bestand, reden});
}

// Whether the file name asks for PNG (else PPM); a name that asks for neither is a wrong argument.
bool PngGevraagd(const std::string& bestand)
{
    if (EindigtOp(bestand, ".png"))
        return true;
    if (!EindigtOp(bestand, ".ppm"))
        throw FouteInvoer(Tekst(ZW_ZIN("grensveld", "BESTAND moet eindigen op .png of .ppm: '%1'"), {bestand}));
    return false;
}

// A file written next to its destination under a temporary name and renamed when it is complete,
// so that a failure never leaves a partial file behind.
class TijdelijkBestand {
public:
    explicit TijdelijkBestand(const std::string& doel) : doel_(doel)
    {
        std::string sjabloon = doel + ".tmp-XXXXXX";
        fd_ = mkstemp(sjabloon.data());
        if (fd_ < 0)
            throw FouteInvoer(NietTeSchrijven(doel, std::strerror(errno)));
        pad_ = sjabloon;
        // The permissions a newly created file would get, not the private ones of mkstemp.
        const mode_t masker = umask(0);
        umask(masker);
        fchmod(fd_, 0666 & ~masker);
    }
    ~TijdelijkBestand()
    {
        if (fd_ >= 0)
            close(fd_);
        if (!pad_.empty())
            std::remove(pad_.c_str());
    }
    TijdelijkBestand(const TijdelijkBestand&) = delete;
    TijdelijkBestand& operator=(const TijdelijkBestand&) = delete;

    // Writes the file with `schrijven` (false when it failed, with a reason when it has one) and
    // closes it; a failure of either throws, with the reason.
    void Schrijven(const std::function<bool(std::FILE*, std::string& reden)>& schrijven)
    {
        std::FILE* bestand = fdopen(fd_, "wb");
        if (!bestand)
            throw FouteInvoer(NietTeSchrijven(doel_, std::strerror(errno)));
        fd_ = -1;
        std::string reden;
        const bool gelukt = schrijven(bestand, reden);
        const bool schrijffout = std::ferror(bestand) != 0;
        const int fouttal = errno;
        const bool gesloten = std::fclose(bestand) == 0;
        if (!gelukt || schrijffout || !gesloten) {
            if (schrijffout || !gesloten || reden.empty())
                reden = std::strerror(schrijffout ? fouttal : errno);
            throw FouteInvoer(NietTeSchrijven(doel_, reden));
        }
    }

    void Vastleggen()
    {
        if (std::rename(pad_.c_str(), doel_.c_str()) != 0)
            throw FouteInvoer(NietTeSchrijven(doel_, std::strerror(errno)));
        pad_.clear();
    }

private:
    std::string doel_;
    std::string pad_;
    int fd_ = -1;
};

// Binary PPM: the header, then the rows as 8-bit RGB.
bool SchrijfPpm(const Canvas& c, std::FILE* bestand)
{
    std::fprintf(bestand, "P6\n%d %d\n255\n", c.Breedte(), c.Hoogte());
    std::vector<unsigned char> rij(static_cast<size_t>(c.Breedte()) * 3);
    for (int y = 0; y < c.Hoogte(); ++y) {
        RgbRij(c.Data() + static_cast<size_t>(y) * c.Breedte(), c.Breedte(), rij.data());
        if (std::fwrite(rij.data(), 1, rij.size(), bestand) != rij.size())
            return false;
    }
    return true;
}

// The file (PNG with the picture's description in text fields, pngschrijven.h, or PPM) under its
// temporary name, then renamed to the name asked for.
void Schrijf(const Canvas& canvas, const Beschrijving& beschrijving, bool png, TijdelijkBestand& tijdelijk)
{
    tijdelijk.Schrijven([&](std::FILE* bestand, std::string& reden) {
        return png ? PngSchrijven(bestand, canvas, beschrijving, reden) : SchrijfPpm(canvas, bestand);
    });
    tijdelijk.Vastleggen();
}

// The renderer's drawing surface: a plain canvas that shows the decorations of the boundary
// window's initial view until it is cleared, as the shown windows' surfaces do. They are drawn
// when the surface is first drawn on, so a surface that is cleared first never has them.
class Doek : public VlakTekenvlak {
public:
    Canvas& Tekenvlak() override
    {
        if (!begonnen_)
            TekenVersiering(canvas_, RandBeeld());
        begonnen_ = true;
        return canvas_;
    }
    void WisVlak() override
    {
        if (begonnen_)
            canvas_.Clear(clSilver);
        begonnen_ = true;
    }
    void HertekenVlak() override
    {
        WisVlak();
        TekenVersiering(canvas_, RandBeeld());
    }
    void Rekenen(const std::function<void(const Voortgang&)>& tekenen) override { tekenen({}); }

private:
    Canvas canvas_{RandBreedte, RandHoogte, clSilver};
    bool begonnen_ = false;
};

// The core's message for a zoom beyond the precision, in the language of the texts.
std::string ZoomGeweigerd()
{
    return Tekst(Zin{KernContext, BerichtZoomGeweigerd.c_str(), {}});
}

std::string TijdTekst(const GrensveldWerkwijze& werkwijze)
{
    return MaakTijdTekst(werkwijze.maakTijd ? *werkwijze.maakTijd : std::time(nullptr));
}

void SchrijfInfo(const Vlakzicht& beeld, std::ostream& uit)
{
    const ZoomPaneel p = PaneelTeksten(beeld);
    uit << p.aantal << "\n" << p.vergroting << "\n" << p.coord << "\n" << p.breedte << "\n" << p.hoogte << "\n";
}

// The map of c: the initial view, then for each --zoom the c of that pixel chosen and zoomed in
// on, as the buttons of the window "Kaart van c" do; the file shows the surface of that window
// without the marks of the recommended values.
int KaartUitvoeren(const Opdracht& o, std::ostream& uit, std::ostream& fout, const GrensveldWerkwijze& werkwijze)
{
    if (o.waarden.size() != 1)
        throw FouteInvoer(
            Tekst(o.waarden.empty()
                      ? ZW_ZIN("grensveld", "te weinig argumenten: verwacht --kaart BESTAND (zie grensveld --help)")
                      : ZW_ZIN("grensveld", "te veel argumenten: verwacht --kaart BESTAND (zie grensveld --help)")));
    const std::string& bestand = o.waarden[0];
    const bool png = PngGevraagd(bestand);
    for (const auto& [kolom, rij] : o.zooms)
        if (!BinnenKader(kolom, rij))
            throw FouteInvoer(Tekst(ZW_ZIN("grensveld", "ongeldige --zoom '%1,%2': op de kaart KOLOM 1 tot en met 599 "
                                                        "en RIJ 1 tot en met 449"),
                                    {std::to_string(kolom), std::to_string(rij)}));

    std::optional<std::pair<double, double>> baan;
    if (o.baan) {
        const size_t komma = o.baan->find(',');
        if (komma == std::string::npos)
            throw FouteInvoer(Tekst(
                ZW_ZIN("grensveld", "ongeldige --baan '%1': verwacht A,B, bijvoorbeeld --baan -0.12,0.75"), {*o.baan}));
        baan = {Getal("A", o.baan->substr(0, komma), true), Getal("B", o.baan->substr(komma + 1), true)};
    }

    TijdelijkBestand tijdelijk(bestand);
    // The presses and the picture as in the window.
    Doek doek;
    KaartToestand kaart;
    if (KaartVerloop(doek, kaart, o.zooms) != RandAfloop::Getekend) {
        fout << ZoomGeweigerd() << "\n";
        return GrensveldGeweigerd;
    }
    if (baan)
        TekenBaanOverKaart(doek.Tekenvlak(), kaart.Beeld(), baan->first, baan->second);
    Schrijf(doek.Tekenvlak(), BeschrijfKaart(kaart.Beeld(), o.zooms, TijdTekst(werkwijze), baan), png, tijdelijk);
    if (o.info)
        SchrijfInfo(kaart.Beeld(), uit);
    return GrensveldGelukt;
}

} // namespace

int GrensveldUitvoeren(const std::vector<std::string>& argumenten, std::ostream& uit, std::ostream& fout,
                       const GrensveldWerkwijze& werkwijze)
{
    RekenModusHerstellen();
    ZetDecimaalTeken('.');
    try {
        // --version answers at once, whatever else is on the line (up to a "--").
        for (const std::string& arg : argumenten) {
            if (arg == "--")
                break;
            if (arg == "--version") {
                uit << VersieTekst("grensveld");
                return GrensveldGelukt;
            }
        }
        const Opdracht o = Lees(argumenten);
        if (o.help) {
            uit << Gebruik();
            return GrensveldGelukt;
        }
        if (o.kaart)
            return KaartUitvoeren(o, uit, fout, werkwijze);
        if (o.baan)
            throw FouteInvoer(Tekst(ZW_ZIN("grensveld", "--baan hoort bij --kaart (zie grensveld --help)")));
        if (o.waarden.size() != 3)
            throw FouteInvoer(
                Tekst(o.waarden.size() < 3
                          ? ZW_ZIN("grensveld", "te weinig argumenten: verwacht A B BESTAND (zie grensveld --help)")
                          : ZW_ZIN("grensveld", "te veel argumenten: verwacht A B BESTAND (zie grensveld --help)")));
        const std::string& bestand = o.waarden[2];
        const bool png = PngGevraagd(bestand);
        const double a = Getal("A", o.waarden[0]);
        const double b = Getal("B", o.waarden[1]);

        TijdelijkBestand tijdelijk(bestand);
        // "Teken" and the presses as in the window.
        Doek doek;
        RandBeeld beeld;
        if (RandVerloop(doek, beeld, a, b, true, o.zooms, werkwijze.eersteBeeld) == RandAfloop::Geweigerd) {
            fout << ZoomGeweigerd() << "\n";
            return GrensveldGeweigerd;
        }
        Schrijf(doek.Tekenvlak(), BeschrijfRand(beeld, TijdTekst(werkwijze)), png, tijdelijk);
        if (o.info)
            SchrijfInfo(beeld, uit);
        return GrensveldGelukt;
    } catch (const FouteInvoer& e) {
        fout << "grensveld: " << e.what() << "\n";
        return GrensveldFouteInvoer;
    } catch (const EOverflow& e) {
        fout << e.what() << ".\n";
        return GrensveldOverloop;
    } catch (const EMathError& e) {
        fout << e.what() << ".\n";
        return GrensveldOverloop;
    }
}
