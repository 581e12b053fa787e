#include "grensveld_opdracht.h"

#include "randbeeld.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <zlib.h>

namespace {

const char* const gebruik =
    "Gebruik: grensveld [--zoom KOLOM,RIJ]... [--info] A B FILE\n"
    "\n"
    "Tekent het eerste beeld van het grensveld voor c = A + Bi (600 x 450 pixels binnen het\n"
    "kader, het vlak [-2, 2] x [-1.5, 1.5]) en zoomt daarna bij elke --zoom in op die pixel van\n"
    "het beeld, zoals een klik op de tekening in het venster Grensveld. Het bestand toont het\n"
    "hele tekenvlak van 601 x 451 pixels zoals het venster het daarna laat zien.\n"
    "\n"
    "  --zoom KOLOM,RIJ  zoom 4 keer in rond pixel (KOLOM, RIJ); KOLOM 0 tot en met 600,\n"
    "                    RIJ 0 tot en met 450 (0,0 is linksboven); mag vaker voorkomen\n"
    "  --info            schrijf de gegevens van het getekende beeld, een per regel: aantal keer\n"
    "                    ingezoomd, vergrotingsfactor, coordinaten van het centrum, breedte en\n"
    "                    hoogte van het beeldvenster\n"
    "  --help            deze uitleg\n"
    "  --                einde van de opties\n"
    "\n"
    "A en B zijn getallen met een punt als decimaalteken; negatieve getallen mogen gewoon\n"
    "(grensveld -0.75 0 beeld.png). FILE eindigt op .png (PNG) of .ppm (binaire PPM).\n"
    "Rood: de baan gaat naar oneindig; blauw: de baan eindigt in een punt; geel: geen van beide.\n"
    "\n"
    "Afsluitcodes: 0 gelukt; 2 fout argument of bestand niet te schrijven (er blijft dan geen\n"
    "bestand achter); 3 rekenfout: overloop, deling door nul of ongeldige bewerking, elk met\n"
    "een eigen melding (\"Floating point overflow.\", \"Floating point division by zero.\",\n"
    "\"Invalid floating point operation.\"); 4 verder inzoomen kan niet.\n";

const char* const weigering = "Verder inzoomen kan niet: de rekennauwkeurigheid is bereikt.";

// A wrong argument: one line for the user, exit code 2.
struct FouteInvoer : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Opdracht {
    bool help = false;
    bool info = false;
    std::vector<std::pair<int, int>> zooms;
    std::vector<std::string> waarden; // A, B, FILE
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

std::pair<int, int> Zoom(const std::string& tekst)
{
    const size_t komma = tekst.find(',');
    const auto fout = [&] {
        return FouteInvoer("ongeldige --zoom '" + tekst +
                           "': verwacht KOLOM,RIJ met KOLOM 0 tot en met 600 en RIJ 0 tot en met 450");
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
            } else if (arg == "--zoom") {
                if (k + 1 >= args.size())
                    throw FouteInvoer("--zoom mist KOLOM,RIJ");
                o.zooms.push_back(Zoom(args[++k]));
            } else if (arg.rfind("--zoom=", 0) == 0) {
                o.zooms.push_back(Zoom(arg.substr(7)));
            } else {
                throw FouteInvoer("onbekende optie '" + arg + "' (zie grensveld --help)");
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
// beyond the double range raises EOverflow, as storing it does in the window.
double Getal(const std::string& naam, const std::string& tekst)
{
    Extended waarde;
    try {
        waarde = TekstNaarGetal(tekst);
    } catch (const EConvertError&) {
        throw FouteInvoer(naam + " is geen getal: '" + tekst + "'");
    }
    return NaarDouble(waarde);
}

// A file written next to its destination under a temporary name and renamed when it is complete,
// so that a failure never leaves a partial file behind.
class TijdelijkBestand {
public:
    explicit TijdelijkBestand(const std::string& doel) : doel_(doel)
    {
        std::string sjabloon = doel + ".tmp-XXXXXX";
        const int fd = mkstemp(sjabloon.data());
        if (fd < 0)
            throw FouteInvoer("kan '" + doel + "' niet schrijven: " + std::strerror(errno));
        // The permissions a newly created file would get, not the private ones of mkstemp.
        const mode_t masker = umask(0);
        umask(masker);
        fchmod(fd, 0666 & ~masker);
        close(fd);
        pad_ = sjabloon;
    }
    ~TijdelijkBestand()
    {
        if (!pad_.empty())
            std::remove(pad_.c_str());
    }
    TijdelijkBestand(const TijdelijkBestand&) = delete;
    TijdelijkBestand& operator=(const TijdelijkBestand&) = delete;

    const std::string& Pad() const { return pad_; }
    void Vastleggen()
    {
        if (std::rename(pad_.c_str(), doel_.c_str()) != 0)
            throw FouteInvoer("kan '" + doel_ + "' niet schrijven: " + std::strerror(errno));
        pad_.clear();
    }

private:
    std::string doel_;
    std::string pad_;
};

void SchrijfPpm(const Canvas& c, const std::string& pad, const std::string& doel)
{
    std::ofstream f(pad, std::ios::binary | std::ios::trunc);
    f << "P6\n" << c.Breedte() << " " << c.Hoogte() << "\n255\n";
    std::vector<char> rij(static_cast<size_t>(c.Breedte()) * 3);
    for (int y = 0; y < c.Hoogte(); ++y) {
        const uint32_t* p = c.Data() + static_cast<size_t>(y) * c.Breedte();
        for (int x = 0; x < c.Breedte(); ++x) {
            rij[3 * x] = static_cast<char>((p[x] >> 16) & 0xFF);
            rij[3 * x + 1] = static_cast<char>((p[x] >> 8) & 0xFF);
            rij[3 * x + 2] = static_cast<char>(p[x] & 0xFF);
        }
        f.write(rij.data(), static_cast<std::streamsize>(rij.size()));
    }
    f.close();
    if (!f)
        throw FouteInvoer("kan '" + doel + "' niet schrijven");
}

// PNG: 8-bit RGB, no interlace, every row with filter type 0, compressed with zlib.
void SchrijfPng(const Canvas& c, const std::string& pad, const std::string& doel)
{
    const auto fout = [&] { return FouteInvoer("kan '" + doel + "' niet schrijven"); };
    const size_t rijLengte = 1 + static_cast<size_t>(c.Breedte()) * 3;
    std::vector<unsigned char> ruw(rijLengte * c.Hoogte());
    for (int y = 0; y < c.Hoogte(); ++y) {
        unsigned char* r = ruw.data() + y * rijLengte;
        r[0] = 0;
        const uint32_t* p = c.Data() + static_cast<size_t>(y) * c.Breedte();
        for (int x = 0; x < c.Breedte(); ++x) {
            r[1 + 3 * x] = static_cast<unsigned char>((p[x] >> 16) & 0xFF);
            r[2 + 3 * x] = static_cast<unsigned char>((p[x] >> 8) & 0xFF);
            r[3 + 3 * x] = static_cast<unsigned char>(p[x] & 0xFF);
        }
    }
    uLongf lengte = compressBound(static_cast<uLong>(ruw.size()));
    std::vector<unsigned char> gepakt(lengte);
    if (compress2(gepakt.data(), &lengte, ruw.data(), static_cast<uLong>(ruw.size()), 6) != Z_OK)
        throw fout();
    gepakt.resize(lengte);

    std::ofstream f(pad, std::ios::binary | std::ios::trunc);
    const auto schrijf32 = [&](uint32_t w) {
        const char b[4] = {char(w >> 24), char(w >> 16), char(w >> 8), char(w)};
        f.write(b, 4);
    };
    const auto blok = [&](const char* soort, const unsigned char* data, size_t n) {
        schrijf32(static_cast<uint32_t>(n));
        f.write(soort, 4);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(n));
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(soort), 4);
        if (n > 0)
            crc = crc32(crc, data, static_cast<uInt>(n));
        schrijf32(static_cast<uint32_t>(crc));
    };
    f.write("\x89PNG\r\n\x1a\n", 8);
    const uint32_t b = static_cast<uint32_t>(c.Breedte()), h = static_cast<uint32_t>(c.Hoogte());
    const unsigned char kop[13] = {static_cast<unsigned char>(b >> 24), static_cast<unsigned char>(b >> 16),
                                   static_cast<unsigned char>(b >> 8), static_cast<unsigned char>(b),
                                   static_cast<unsigned char>(h >> 24), static_cast<unsigned char>(h >> 16),
                                   static_cast<unsigned char>(h >> 8), static_cast<unsigned char>(h),
                                   8, 2, 0, 0, 0};
    blok("IHDR", kop, sizeof kop);
    blok("IDAT", gepakt.data(), gepakt.size());
    blok("IEND", nullptr, 0);
    f.close();
    if (!f)
        throw fout();
}

} // namespace

int GrensveldUitvoeren(const std::vector<std::string>& argumenten, std::ostream& uit, std::ostream& fout)
{
    RekenModusHerstellen();
    ZetDecimaalTeken('.');
    try {
        const Opdracht o = Lees(argumenten);
        if (o.help) {
            uit << gebruik;
            return GrensveldGelukt;
        }
        if (o.waarden.size() != 3)
            throw FouteInvoer(o.waarden.size() < 3 ? "te weinig argumenten: verwacht A B FILE (zie grensveld --help)"
                                                   : "te veel argumenten: verwacht A B FILE (zie grensveld --help)");
        const std::string& bestand = o.waarden[2];
        const bool png = EindigtOp(bestand, ".png");
        if (!png && !EindigtOp(bestand, ".ppm"))
            throw FouteInvoer("FILE moet eindigen op .png of .ppm: '" + bestand + "'");
        const double a = Getal("A", o.waarden[0]);
        const double b = Getal("B", o.waarden[1]);

        TijdelijkBestand tijdelijk(bestand);
        RandBeeld beeld;
        Canvas canvas(RandBreedte, RandHoogte, clSilver);
        PaintBoxPaint(canvas, beeld);
        EersteBeeldTekenen(canvas, beeld, a, b);
        beeld.zoomToegestaan = true;
        for (const auto& [kolom, rij] : o.zooms) {
            if (!beeld.InZoomen(kolom, rij)) {
                fout << weigering << "\n";
                return GrensveldGeweigerd;
            }
        }
        if (!o.zooms.empty()) {
            canvas.Clear(clSilver);
            TekenKader(canvas);
            ZoomBeeldTekenen(canvas, beeld, a, b);
        }
        if (png)
            SchrijfPng(canvas, tijdelijk.Pad(), bestand);
        else
            SchrijfPpm(canvas, tijdelijk.Pad(), bestand);
        tijdelijk.Vastleggen();

        if (o.info) {
            const RandPaneel p = PaneelTeksten(beeld);
            uit << p.aantal << "\n" << p.vergroting << "\n" << p.coord << "\n" << p.breedte << "\n" << p.hoogte << "\n";
        }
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
