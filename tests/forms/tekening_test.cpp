// SPDX-License-Identifier: GPL-3.0-or-later
// The drawings out of both drawing windows through their menus: saved as PNG (pixels and text
// fields read back), refused paths, the clipboard, printing to a PDF file, the page layout, and the
// boundary window's files against grensveld's for the same c and presses. Saving, copying and
// printing never change the window.
#include "baanform.h"
#include "grensveld_opdracht.h"
#include "naamiconen.h"
#include "openingform.h"
#include "randform.h"
#include "sessies.h"
#include "tekening.h"

#include "programma.h"
#include "venster_hulp.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QPrintDialog>
#include <QThread>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace venster_hulp;

namespace {

using Velden = std::map<std::string, std::string>;

// Everything a user can see of a window and its state: the surface, every control's text,
// enabled and visible state, the focus, and the window's own place.
std::vector<std::string> Toestand(TForm* v, TPaintBox* box)
{
    std::vector<std::string> t;
    const Canvas& c = box->Canvas();
    std::ostringstream pixels;
    uint64_t som = 0;
    for (int i = 0; i < c.Breedte() * c.Hoogte(); ++i)
        som = som * 1000003u + c.Data()[i];
    pixels << "surface " << c.Breedte() << "x" << c.Hoogte() << " " << som;
    t.push_back(pixels.str());
    for (QWidget* w : v->findChildren<QWidget*>()) {
        QString regel = w->objectName() + (w->isEnabled() ? " on" : " off") + (w->isVisible() ? " shown" : " hidden");
        if (auto* e = qobject_cast<QLineEdit*>(w))
            regel += " '" + e->text() + "'";
        else if (auto* l = qobject_cast<QLabel*>(w))
            regel += " '" + l->text() + "'";
        else if (auto* k = qobject_cast<QComboBox*>(w))
            regel += " " + QString::number(k->currentIndex()) + " '" + k->currentText() + "'";
        t.push_back(regel.toStdString());
    }
    // The control that has the focus whenever the window is active.
    const QWidget* focus = v->focusWidget();
    t.push_back(("focus " + (focus ? focus->objectName() : QString("-"))).toStdString());
    t.push_back(
        QString("window %1,%2 %3").arg(v->Left()).arg(v->Top()).arg(v->isVisible() ? "shown" : "hidden").toStdString());
    return t;
}

std::vector<uint32_t> Oppervlak(TPaintBox* box)
{
    const Canvas& c = box->Canvas();
    return {c.Data(), c.Data() + c.Breedte() * c.Hoogte()};
}

// The text fields of a PNG file, read by Qt's decoder into the picture (QImageReader::text would
// drop the keys with a blank).
Velden LeesVelden(const QString& pad)
{
    const QImage beeld(pad, "PNG");
    EXPECT_FALSE(beeld.isNull()) << pad.toStdString();
    Velden v;
    for (const QString& sleutel : beeld.textKeys())
        v[sleutel.toStdString()] = beeld.text(sleutel).toStdString();
    return v;
}

Velden AlsVelden(const Beschrijving& d)
{
    Velden v;
    for (const TekstVeld& veld : d.velden)
        v[veld.sleutel] = veld.waarde;
    return v;
}

// The chunks of a PNG file but the pixel data and its palette, as "type keyword" in file order
// (keyword only for text chunks).
std::vector<std::string> Blokken(const QString& pad)
{
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray d = f.readAll();
    std::vector<std::string> uit;
    qsizetype i = 8;
    while (i + 12 <= d.size()) {
        const auto n = qsizetype((uint32_t(uint8_t(d[i])) << 24) | (uint32_t(uint8_t(d[i + 1])) << 16) |
                                 (uint32_t(uint8_t(d[i + 2])) << 8) | uint32_t(uint8_t(d[i + 3])));
        std::string soort = d.mid(i + 4, 4).toStdString();
        // How the pixels are stored is the writer's choice: cut into IDAT chunks as the compression
        // goes, and as RGB or as indexes into a palette (PLTE) of the picture's few colours; not
        // compared (the pixels are).
        if (soort == "IDAT" || soort == "PLTE") {
            i += 12 + n;
            continue;
        }
        if (soort == "tEXt" || soort == "zTXt" || soort == "iTXt")
            soort.append(" ").append(d.constData() + i + 8);
        uit.push_back(soort);
        i += 12 + n;
    }
    return uit;
}

// The pixels (0xFFRRGGBB) of the one picture of the given size in a PDF file, from its compressed
// stream; empty when there is no such picture or it is not stored losslessly.
std::vector<uint32_t> PdfBeeld(const std::string& pdf, int breedte, int hoogte)
{
    const std::regex kop(
        "/Subtype\\s*/Image\\s*/Width\\s*" + std::to_string(breedte) + "\\s*/Height\\s*" + std::to_string(hoogte) +
        "\\s*/BitsPerComponent\\s*8\\s*/ColorSpace\\s*/DeviceRGB[^>]*/Filter\\s*/FlateDecode\\s*>>\\s*stream\\r?\\n");
    std::smatch m;
    if (!std::regex_search(pdf, m, kop))
        return {};
    const size_t begin = m.position(0) + m.length(0);
    const size_t einde = pdf.find("endstream", begin);
    if (einde == std::string::npos)
        return {};
    const uint32_t n = uint32_t(breedte) * uint32_t(hoogte) * 3;
    QByteArray gepakt;
    gepakt.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    gepakt.append(pdf.data() + begin, qsizetype(einde - begin));
    const QByteArray ruw = qUncompress(gepakt);
    if (ruw.size() != qsizetype(n))
        return {};
    std::vector<uint32_t> px;
    for (uint32_t i = 0; i < n; i += 3)
        px.push_back(0xFF000000u | (uint8_t(ruw[i]) << 16) | (uint8_t(ruw[i + 1]) << 8) | uint8_t(ruw[i + 2]));
    return px;
}

// A creation time between two moments, as the field gives it.
bool TijdTussen(const std::string& tekst, std::time_t van, std::time_t tot)
{
    for (std::time_t t = van; t <= tot; ++t)
        if (MaakTijdTekst(t) == tekst)
            return true;
    return false;
}

class TekeningTest : public ProgrammaTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        ProgrammaTest::SetUp();
        SetBestandKeuzeHook([this](const QString& voorstel) {
            voorstellen.push_back(voorstel);
            return keuze;
        });
        SetAfdrukKeuzeHook([this](QPrinter& printer) {
            ++afdrukVragen;
            documenten.push_back(printer.docName());
            if (pdf.isEmpty())
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
    }

    QString Pad(const QString& naam) const { return map.filePath(naam); }
    QStringList Bestanden() const
    {
        return QDir(map.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

public:
    // Picture from the boundary window: c typed with Enter, Teken, then presses.
    void RandTekenen(const QString& a, const QString& b, const std::vector<std::pair<int, int>>& drukken)
    {
        Toon(RandForm);
        TypEnEnter(RandForm->aEdit, a);
        TypEnEnter(RandForm->bEdit, b);
        Klik(RandForm->TekenButton);
        for (auto [k, r] : drukken)
            MuisKlik(RandForm->PaintBox, k, r);
        Verwerk();
    }
    // An orbit: c typed, the start point (0, 0), `drukken` presses of Teken.
    void BaanTekenen(const QString& a, const QString& b, int drukken)
    {
        Toon(BaanForm);
        TypEnEnter(BaanForm->aEdit, a);
        TypEnEnter(BaanForm->bEdit, b);
        for (int i = 0; i < drukken; ++i)
            Klik(BaanForm->TekenButton);
        Verwerk();
    }

    QTemporaryDir map;
    QString keuze;           // what the file dialog answers
    QStringList voorstellen; // what it was asked with
    QString pdf;             // where the print dialog prints; empty: Cancel
    int afdrukVragen = 0;
    QStringList documenten; // the documents' names it was asked with
};

// A window in some state, and the description it should give of it.
struct Geval {
    const char* naam;
    std::function<void(TekeningTest&)> opzetten;
    bool rand; // the boundary window, else the orbit window
    const char* bestand;
};

const std::vector<Geval>& Gevallen()
{
    static const std::vector<Geval> gevallen = {
        {"boundary window, nothing drawn",
         [](TekeningTest& t) {
             t.RandTekenen("0", "0", {});
             RandForm->ResetButton->click();
         },
         true, "grensveld zonder beeld.png"},
        {"boundary window, first picture", [](TekeningTest& t) { t.RandTekenen("-0.75", "0.1", {}); }, true,
         "grensveld c=-0.75+0.1i.png"},
        {"boundary window, two zooms",
         [](TekeningTest& t) {
             t.RandTekenen("-0.122561", "0.744862", {{450, 100}, {300, 225}});
         },
         true, "grensveld c=-0.122561+0.744862i zoom 2.png"},
        {"boundary window, a changed by Enter after the picture",
         [](TekeningTest& t) {
             t.RandTekenen("-0.75", "-0.1", {});
             TypEnEnter(RandForm->aEdit, "0.25");
         },
         true, "grensveld c=-0.75-0.1i.png"},
        {"boundary window, picture ended by an overflow", [](TekeningTest& t) { t.RandTekenen("1E300", "0", {}); },
         true, "grensveld c=1E300+0i onvolledig.png"},
        {"orbit window, not started", [](TekeningTest& t) { t.BaanTekenen("-0.5", "0.55", 0); }, false,
         "zwierlijn zonder baan.png"},
        {"orbit window, 13 steps", [](TekeningTest& t) { t.BaanTekenen("-0.5", "0.55", 14); }, false,
         "zwierlijn c=-0.5+0.55i 13 stappen.png"},
    };
    return gevallen;
}

TForm* VensterVan(const Geval& g)
{
    return g.rand ? static_cast<TForm*>(RandForm) : static_cast<TForm*>(BaanForm);
}
TPaintBox* BoxVan(const Geval& g)
{
    return g.rand ? RandForm->PaintBox : BaanForm->PaintBox;
}
Beschrijving BeschrijvingVan(const Geval& g)
{
    return g.rand ? BeschrijfRand(RandForm->Model().Beeld(), "") : BeschrijfBaan(BaanForm->Model(), "");
}

} // namespace

TEST_F(TekeningTest, SavedFilesHoldTheSurfaceAndSayWhatItShows)
{
    for (const Geval& g : Gevallen()) {
        SCOPED_TRACE(g.naam);
        g.opzetten(*this);
        berichten.berichten.clear();
        voorstellen.clear();
        TForm* v = VensterVan(g);
        TPaintBox* box = BoxVan(g);
        const auto voor = Toestand(v, box);
        const std::vector<uint32_t> oppervlak = Oppervlak(box);
        keuze = Pad(g.bestand);

        const std::time_t van = std::time(nullptr);
        ASSERT_TRUE(KiesMenu(v, "Opslaan1"));
        Verwerk();
        const std::time_t tot = std::time(nullptr);

        ASSERT_EQ(voorstellen.size(), 1);
        EXPECT_EQ(QFileInfo(voorstellen[0]).fileName().toStdString(), g.bestand);
        EXPECT_TRUE(Fouten().empty());
        EXPECT_TRUE(berichten.berichten.empty());

        const QImage gelezen(keuze, "PNG");
        EXPECT_EQ(gelezen.size(), g.rand ? QSize(601, 451) : QSize(601, 601));
        EXPECT_TRUE(Beeldpunten(gelezen) == oppervlak);

        Velden velden = LeesVelden(keuze);
        EXPECT_TRUE(TijdTussen(velden["Creation Time"], van, tot)) << velden["Creation Time"];
        // What the drawing says, and the session of the program that opens it again.
        Velden verwacht = AlsVelden(MetSessie(BeschrijvingVan(g)));
        velden.erase("Creation Time");
        verwacht.erase("Creation Time");
        EXPECT_EQ(velden, verwacht);
        EXPECT_EQ(velden["Venster"], g.rand ? "Grensveld" : "Zwierlijn");

        EXPECT_EQ(Toestand(v, box), voor);
        v->Close();
    }
    // The saved files and nothing else: no temporary files are left.
    QStringList namen;
    for (const Geval& g : Gevallen())
        namen << g.bestand;
    namen.sort();
    EXPECT_EQ(Bestanden(), namen);
}

TEST_F(TekeningTest, TheFieldsNameTheDrawnPictureNotTheNextOne)
{
    RandTekenen("-0.75", "-0.1", {});
    TypEnEnter(RandForm->aEdit, "0.25");
    keuze = Pad("x.png");
    ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
    const Velden velden = LeesVelden(keuze);
    EXPECT_EQ(velden.at("c"), "-0.75 - 0.1i");
    EXPECT_EQ(velden.at("Title"), "Grensveld voor c = -0.75 - 0.1i");
    EXPECT_EQ(velden.at("Zoompad"), "geen");

    // The next press zooms with the new a: the zoomed picture names that.
    MuisKlik(RandForm->PaintBox, 450, 100);
    ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
    const Velden gezoomd = LeesVelden(keuze);
    EXPECT_EQ(gezoomd.at("c"), "0.25 - 0.1i");
    EXPECT_EQ(gezoomd.at("Zoompad"), "(450, 100)");
    EXPECT_EQ(gezoomd.at("Vergrotingsfactor"), "4");
}

TEST_F(TekeningTest, CancelOrAPathThatCannotBeWrittenLeavesNoFile)
{
    RandTekenen("-0.75", "0.1", {{450, 100}});
    QFile gewoon(Pad("gewoon.txt"));
    ASSERT_TRUE(gewoon.open(QIODevice::WriteOnly));
    gewoon.write("tekst");
    gewoon.close();
    QDir(map.path()).mkdir("map.png");
    const QStringList vooraf = Bestanden();
    const auto voor = Toestand(RandForm, RandForm->PaintBox);

    // Cancel: nothing at all.
    keuze.clear();
    ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
    EXPECT_TRUE(berichten.berichten.empty());
    EXPECT_EQ(Bestanden(), vooraf);

    struct Geval {
        QString pad;
        std::vector<std::string> redenen; // why, in Dutch (as the system may say)
    };
    const Geval gevallen[] = {
        {Pad("weg/x.png"), {"het bestand of de map bestaat niet"}},      // a folder that is gone
        {Pad("map.png"), {"dit is een map"}},                            // a folder, not a file
        {Pad("gewoon.txt/x.png"), {"een deel van het pad is geen map"}}, // a file where a folder should be
        {"/proc/zwierlijn.png",
         {"het bestand of de map bestaat niet", "geen toestemming"}}, // no permission, not even for root
    };
    for (const auto& [pad, redenen] : gevallen) {
        SCOPED_TRACE(pad.toStdString());
        berichten.berichten.clear();
        keuze = pad;
        ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
        ASSERT_EQ(Fouten().size(), 1u);
        const std::string melding = Fouten()[0];
        EXPECT_EQ(melding.rfind(
                      "De tekening is niet opgeslagen: \"" + pad.toStdString() + "\" kan niet worden geschreven (", 0),
                  0u)
            << melding;
        const bool uitgelegd = std::any_of(redenen.begin(), redenen.end(), [&](const std::string& reden) {
            return melding.find(" (" + reden + "). Kies een andere map of een andere naam.") != std::string::npos;
        });
        EXPECT_TRUE(uitgelegd) << melding;
        EXPECT_EQ(berichten.berichten.size(), 1u);
        EXPECT_EQ(Bestanden(), vooraf);
        EXPECT_FALSE(QFileInfo::exists(pad) && QFileInfo(pad).isFile());
        EXPECT_EQ(Toestand(RandForm, RandForm->PaintBox), voor);
    }
    QFile f(Pad("gewoon.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "tekst");
}

TEST_F(TekeningTest, AnExistingFileIsReplacedWhole)
{
    BaanTekenen("-0.5", "0.55", 3);
    keuze = Pad("baan.png");
    QFile oud(keuze);
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.write(QByteArray(100000, 'x'));
    oud.close();
    ASSERT_TRUE(KiesMenu(BaanForm, "Opslaan1"));
    EXPECT_TRUE(Fouten().empty());
    EXPECT_TRUE(Beeldpunten(QImage(keuze, "PNG")) == Oppervlak(BaanForm->PaintBox));
    EXPECT_EQ(Bestanden(), QStringList{"baan.png"});
}

TEST_F(TekeningTest, TheSuggestedFolderIsTheLastOneSavedIn)
{
    RandTekenen("-0.75", "0.1", {});
    keuze = Pad("eerste.png");
    ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
    ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
    ASSERT_EQ(voorstellen.size(), 2);
    EXPECT_EQ(QFileInfo(voorstellen[1]).absolutePath(), QFileInfo(map.path()).absoluteFilePath());
    // A failed save does not move it.
    keuze = "/proc/x.png";
    ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
    ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
    EXPECT_EQ(QFileInfo(voorstellen[3]).absolutePath(), QFileInfo(map.path()).absoluteFilePath());
}

TEST_F(TekeningTest, CopyPutsTheSurfaceOnTheClipboard)
{
    for (const Geval& g : Gevallen()) {
        SCOPED_TRACE(g.naam);
        g.opzetten(*this);
        TForm* v = VensterVan(g);
        TPaintBox* box = BoxVan(g);
        QGuiApplication::clipboard()->clear();
        const auto voor = Toestand(v, box);
        ASSERT_TRUE(KiesMenu(v, "Kopieren1"));
        Verwerk();
        const QImage beeld = QGuiApplication::clipboard()->image();
        EXPECT_EQ(beeld.size(), g.rand ? QSize(601, 451) : QSize(601, 601));
        EXPECT_TRUE(Beeldpunten(beeld) == Oppervlak(box));
        EXPECT_EQ(Toestand(v, box), voor);
        v->Close();
    }
}

TEST_F(TekeningTest, PrintingToAPdfFileGivesOnePageWithThePicture)
{
    struct Afdruk {
        const char* naam;
        bool rand;
        int breedte, hoogte;
    };
    for (const Afdruk& a : {Afdruk{"grensveld.pdf", true, 601, 451}, Afdruk{"zwierlijn.pdf", false, 601, 601}}) {
        SCOPED_TRACE(a.naam);
        if (a.rand)
            RandTekenen("-0.122561", "0.744862", {{450, 100}});
        else
            BaanTekenen("-0.5", "0.55", 6);
        TForm* v = a.rand ? static_cast<TForm*>(RandForm) : static_cast<TForm*>(BaanForm);
        TPaintBox* box = a.rand ? RandForm->PaintBox : BaanForm->PaintBox;
        const auto voor = Toestand(v, box);

        // Cancel prints nothing.
        pdf.clear();
        ASSERT_TRUE(KiesMenu(v, "Afdrukken1"));
        EXPECT_EQ(Bestanden(), QStringList{});

        pdf = Pad(a.naam);
        ASSERT_TRUE(KiesMenu(v, "Afdrukken1"));
        EXPECT_TRUE(Fouten().empty());
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const std::string inhoud = f.readAll().toStdString();
        EXPECT_EQ(inhoud.rfind("%PDF-", 0), 0u);
        const std::regex pagina(R"(/Type\s*/Page[^s])");
        EXPECT_EQ(std::distance(std::sregex_iterator(inhoud.begin(), inhoud.end(), pagina), std::sregex_iterator()), 1);
        // The picture itself, at its own size, losslessly, and not smoothed when the page is shown.
        EXPECT_EQ(PdfBeeld(inhoud, a.breedte, a.hoogte), Oppervlak(box));
        EXPECT_EQ(inhoud.find("/Interpolate true"), std::string::npos);
        EXPECT_EQ(Toestand(v, box), voor);
        f.close();
        QFile::remove(pdf);
        v->Close();
    }
    EXPECT_EQ(afdrukVragen, 4);

    // A file that cannot be written: the message, and the window as it was.
    RandTekenen("-0.75", "0.1", {});
    const auto voor = Toestand(RandForm, RandForm->PaintBox);
    pdf = Pad("weg/x.pdf");
    ASSERT_TRUE(KiesMenu(RandForm, "Afdrukken1"));
    EXPECT_EQ(Fouten(),
              std::vector<std::string>{"De tekening is niet afgedrukt: \"" + pdf.toStdString() +
                                       "\" kan niet worden geschreven. Kies een andere map of een andere naam."});
    EXPECT_EQ(Toestand(RandForm, RandForm->PaintBox), voor);
    EXPECT_EQ(Bestanden(), QStringList{});
    // The name a PDF file gets in the print dialog: the suggested file name with ".pdf".
    EXPECT_EQ(documenten.mid(0, 4),
              (QStringList{"grensveld c=-0.122561+0.744862i zoom 1.pdf", "grensveld c=-0.122561+0.744862i zoom 1.pdf",
                           "zwierlijn c=-0.5+0.55i 5 stappen.pdf", "zwierlijn c=-0.5+0.55i 5 stappen.pdf"}));
}

TEST_F(TekeningTest, ThePageLayoutUsesWholeScalesAndCentres)
{
    struct Geval {
        QSizeF pagina;
        QSize beeld;
        qreal regel;
        int schaal;
        QRect plaats;
        qreal onderschriftBoven;
    };
    const Geval gevallen[] = {
        // A4 portrait at 600 dpi, printable area: width limits, 7 printer pixels per pixel.
        {{4760, 6814},
         {601, 451},
         100,
         7,
         {(4760 - 4207) / 2, (6814 - (3157 + 150)) / 2, 4207, 3157},
         1753 + 3157 + 50},
        // Landscape: the height with room for the caption limits.
        {{6814, 4760}, {601, 451}, 100, 10, {(6814 - 6010) / 2, (4760 - 4660) / 2, 6010, 4510}, 50 + 4510 + 50},
        // The orbit's square plot.
        {{4760, 6814}, {601, 601}, 100, 7, {(4760 - 4207) / 2, (6814 - 4357) / 2, 4207, 4207}, 1228 + 4207 + 50},
        // A page smaller than the picture: scale 1, from the top-left corner.
        {{500, 300}, {601, 451}, 20, 1, {0, 0, 601, 451}, 461},
        // Exactly two scales wide.
        {{1202, 2000}, {601, 451}, 20, 2, {0, (2000 - 932) / 2, 1202, 902}, 534 + 902 + 10},
    };
    for (const Geval& g : gevallen) {
        const AfdrukIndeling i = Indeling(g.pagina, g.beeld, g.regel);
        EXPECT_EQ(i.schaal, g.schaal) << g.pagina.width();
        EXPECT_EQ(i.beeld, g.plaats) << g.pagina.width();
        EXPECT_DOUBLE_EQ(i.onderschrift.top(), g.onderschriftBoven) << g.pagina.width();
        EXPECT_DOUBLE_EQ(i.onderschrift.height(), g.regel);
        EXPECT_DOUBLE_EQ(i.onderschrift.width(), g.pagina.width());
    }
}

TEST_F(TekeningTest, GrensveldWritesTheSameChunksAndPixelsAsTheWindow)
{
    struct Geval {
        const char* a;
        const char* b;
        std::vector<std::pair<int, int>> drukken;
    };
    const Geval gevallen[] = {
        {"-0.122561", "0.744862", {}},
        {"-0.122561", "0.744862", {{450, 100}, {300, 225}}},
        {"0.15", "0.6", {{100, 400}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.a) + " " + g.b + " " + std::to_string(g.drukken.size()));
        RandTekenen(g.a, g.b, g.drukken);
        keuze = Pad("venster.png");
        ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));

        std::vector<std::string> args;
        for (auto [k, r] : g.drukken) {
            args.push_back("--zoom");
            args.push_back(std::to_string(k) + "," + std::to_string(r));
        }
        args.insert(args.end(), {g.a, g.b, Pad("grensveld.png").toStdString()});
        std::ostringstream uit, fout;
        ASSERT_EQ(GrensveldUitvoeren(args, uit, fout), 0) << fout.str();

        Velden venster = LeesVelden(keuze);
        Velden opdracht = LeesVelden(Pad("grensveld.png"));
        EXPECT_FALSE(opdracht["Creation Time"].empty());
        venster.erase("Creation Time");
        opdracht.erase("Creation Time");
        // The window's file carries the session of the program besides; grensveld knows no windows
        // (its files open through "Opdracht").
        EXPECT_EQ(venster.erase("Sessie"), 1u);
        EXPECT_EQ(opdracht, venster);
        std::vector<std::string> blokken = Blokken(keuze);
        std::erase(blokken, "zTXt Sessie");
        EXPECT_EQ(Blokken(Pad("grensveld.png")), blokken);
        // (The first picture's surroundings differ in the background colour.)
        if (!g.drukken.empty()) {
            EXPECT_TRUE(Beeldpunten(QImage(Pad("grensveld.png"))) == Beeldpunten(QImage(keuze)));
        }
        RandForm->ResetButton->click();
    }
}

TEST_F(TekeningTest, TheCommandInTheFileRedoesThePictureExactly)
{
    // A typed a that needs more than the 15 digits the window shows to be the same number.
    RandTekenen("0.1234567890123456789", "0.6", {{450, 100}, {310, 200}});
    keuze = Pad("venster.png");
    ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
    const std::string opdracht = LeesVelden(keuze).at("Opdracht");

    // The words of the command; the file name between single quotes becomes ours.
    std::vector<std::string> woorden;
    std::istringstream lezer(opdracht.substr(0, opdracht.find(" '")));
    for (std::string w; lezer >> w;)
        woorden.push_back(w);
    ASSERT_EQ(woorden.front(), "grensveld");
    woorden.erase(woorden.begin());
    ASSERT_GE(woorden.size(), 2u);
    EXPECT_EQ(static_cast<double>(TekstNaarGetal(woorden[woorden.size() - 2])), RandForm->Model().A()) << opdracht;
    EXPECT_EQ(static_cast<double>(TekstNaarGetal(woorden[woorden.size() - 1])), RandForm->Model().B()) << opdracht;
    woorden.push_back(Pad("opnieuw.png").toStdString());
    std::ostringstream uit, fout;
    ASSERT_EQ(GrensveldUitvoeren(woorden, uit, fout), 0) << opdracht << "\n" << fout.str();
    EXPECT_TRUE(Beeldpunten(QImage(Pad("opnieuw.png"))) == Beeldpunten(QImage(keuze))) << opdracht;
    EXPECT_NE(opdracht.find("--zoom 450,100 --zoom 310,200 "), std::string::npos) << opdracht;
}

namespace {

// Answers the dialogs that come up, one step at a time: each step gets the active modal window and
// says whether it did its work; the next step waits for its own dialog. Actions that open a further
// dialog are queued, so the steps keep running while that dialog is up.
class DialoogStappen {
public:
    explicit DialoogStappen(std::vector<std::function<bool(QWidget*)>> stappen) : stappen_(std::move(stappen))
    {
        klok_.setInterval(10);
        QObject::connect(&klok_, &QTimer::timeout, [this] {
            if (volgende_ < stappen_.size() && stappen_[volgende_](QApplication::activeModalWidget()))
                ++volgende_;
        });
        klok_.start();
    }
    bool Klaar() const { return volgende_ == stappen_.size(); }

private:
    std::vector<std::function<bool(QWidget*)>> stappen_;
    size_t volgende_ = 0;
    QTimer klok_;
};

// Types a name into Qt's own save dialog and presses its accept button (queued).
bool TypNaam(QWidget* modaal, const QString& naam, QStringList* gezien = nullptr)
{
    auto* dialoog = qobject_cast<QFileDialog*>(modaal);
    if (!dialoog)
        return false;
    if (gezien)
        *gezien = dialoog->selectedFiles();
    auto* veld = dialoog->findChild<QLineEdit*>("fileNameEdit");
    if (!veld)
        return false;
    veld->setText(naam);
    QMetaObject::invokeMethod(dialoog, "accept", Qt::QueuedConnection);
    return true;
}

// Types a name into Qt's own save dialog letter by letter, with the name field focused in the active
// dialog as the user has it (the dialog follows a typed path only then); false when it is no such
// dialog.
bool TypNaamLetters(QFileDialog* dialoog, const QString& naam)
{
    auto* veld = dialoog ? dialoog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (!veld)
        return false;
    QApplication::setActiveWindow(dialoog);
    veld->setFocus();
    veld->selectAll();
    Typ(veld, naam);
    return true;
}

} // namespace

TEST_F(TekeningTest, TheRealSaveDialogSuggestsTheNameAddsPngAndAsksBeforeReplacing)
{
    SetBestandKeuzeHook(nullptr);
    RandTekenen("-0.75", "0.1", {{450, 100}});
    // The folder of the last save is where the dialog opens.
    keuze = Pad("eerste.png");
    {
        SetBestandKeuzeHook([this](const QString&) { return keuze; });
        ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
        SetBestandKeuzeHook(nullptr);
    }
    const auto voor = Toestand(RandForm, RandForm->PaintBox);

    // A name without extension gets ".png".
    QStringList voorgesteld;
    {
        DialoogStappen stappen({[&](QWidget* m) { return TypNaam(m, "eigen naam", &voorgesteld); }});
        ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
        EXPECT_TRUE(stappen.Klaar());
    }
    ASSERT_EQ(voorgesteld.size(), 1);
    EXPECT_EQ(voorgesteld[0], Pad("grensveld c=-0.75+0.1i zoom 1.png"));
    EXPECT_TRUE(Beeldpunten(QImage(Pad("eigen naam.png"), "PNG")) == Oppervlak(RandForm->PaintBox));

    // An existing file: the replace question; No goes back to the dialog, and Cancel there keeps the
    // old file.
    const QByteArray oud = "oude inhoud";
    QFile f(Pad("bestaand.png"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(oud);
    f.close();
    bool gevraagd = false;
    QString vraagTekst;
    QStringList knoppen;
    {
        DialoogStappen stappen({[&](QWidget* m) { return TypNaam(m, "bestaand.png"); },
                                [&](QWidget* m) {
                                    auto* vraag = qobject_cast<QMessageBox*>(m);
                                    if (!vraag || !vraag->button(QMessageBox::No))
                                        return false;
                                    gevraagd = true;
                                    vraagTekst = vraag->text();
                                    knoppen.clear();
                                    for (QAbstractButton* knop : vraag->buttons())
                                        knoppen << knop->text();
                                    vraag->button(QMessageBox::No)->click();
                                    return true;
                                },
                                [&](QWidget* m) {
                                    auto* dialoog = qobject_cast<QFileDialog*>(m);
                                    if (!dialoog)
                                        return false;
                                    dialoog->reject();
                                    return true;
                                }});
        ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
        EXPECT_TRUE(stappen.Klaar());
    }
    EXPECT_TRUE(gevraagd);
    // Asked in Dutch, as the rest of the program speaks.
    EXPECT_EQ(vraagTekst.toStdString(), "bestaand.png bestaat al.\nWilt u het vervangen?");
    knoppen.sort();
    EXPECT_EQ(knoppen.join('|').toStdString(), "&Ja|&Nee");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), oud);
    f.close();

    // Yes replaces it.
    {
        DialoogStappen stappen({[&](QWidget* m) { return TypNaam(m, "bestaand.png"); },
                                [&](QWidget* m) {
                                    auto* vraag = qobject_cast<QMessageBox*>(m);
                                    if (!vraag || !vraag->button(QMessageBox::Yes))
                                        return false;
                                    vraag->button(QMessageBox::Yes)->click();
                                    return true;
                                }});
        ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
        EXPECT_TRUE(stappen.Klaar());
    }
    EXPECT_TRUE(Beeldpunten(QImage(Pad("bestaand.png"), "PNG")) == Oppervlak(RandForm->PaintBox));
    EXPECT_TRUE(Fouten().empty());
    EXPECT_EQ(Toestand(RandForm, RandForm->PaintBox), voor);
}

// The save dialog never opens a file to tell its type or choose its icon: a file's contents can
// block (as /proc/kmsg does for root) and freeze the program. The user types a folder in the name
// field (the completer lists it) and looks at it in the detailed view, which shows every file's
// type; the folder's files are watched for being opened.
TEST_F(TekeningTest, TheSaveDialogNeverOpensAFileToTellItsType)
{
    SetBestandKeuzeHook(nullptr);
    RandTekenen("-0.75", "0.1", {});
    QDir(map.path()).mkdir("kijk");
    const QString kijk = Pad("kijk");
    // Files whose names say nothing of their contents: a PNG picture and a text without extension.
    for (const auto& [naam, inhoud] :
         {std::pair<const char*, QByteArray>{"plaatje", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 0)},
          {"leesmij", "gewone tekst\n"}}) {
        QFile f(kijk + "/" + naam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }
    const int wacht = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(wacht, 0);
    ASSERT_GE(inotify_add_watch(wacht, QFile::encodeName(kijk).constData(), IN_OPEN | IN_ACCESS), 0);

    auto rustig = [](int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    };
    {
        DialoogStappen stappen({[&](QWidget* m) {
            auto* dialoog = qobject_cast<QFileDialog*>(m);
            if (!TypNaamLetters(dialoog, kijk + "/"))
                return false;
            rustig(800);
            dialoog->setViewMode(QFileDialog::Detail);
            dialoog->setDirectory(kijk);
            rustig(800);
            dialoog->reject();
            return true;
        }});
        ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
        EXPECT_TRUE(stappen.Klaar());
    }
    QStringList geopend;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(wacht, buffer, sizeof buffer)) > 0;)
        for (const char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->len > 0 && !(e->mask & IN_ISDIR))
                geopend << QString::fromLocal8Bit(e->name);
            p += sizeof(inotify_event) + e->len;
        }
    close(wacht);
    geopend.removeDuplicates();
    EXPECT_TRUE(geopend.isEmpty()) << geopend.join(", ").toStdString();

    // A file typed in /proc, letter by letter (the completer lists /proc on the way): the clear error
    // report, and nothing left behind.
    berichten.berichten.clear();
    {
        DialoogStappen stappen({[&](QWidget* m) {
            auto* dialoog = qobject_cast<QFileDialog*>(m);
            if (!TypNaamLetters(dialoog, "/proc/x.png"))
                return false;
            rustig(500);
            QMetaObject::invokeMethod(dialoog, "accept", Qt::QueuedConnection);
            // (A dialog that did not take the name is closed after a while: the test fails, it does not hang.)
            QTimer::singleShot(5000, dialoog, &QDialog::reject);
            return true;
        }});
        ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
        EXPECT_TRUE(stappen.Klaar());
    }
    ASSERT_EQ(Fouten().size(), 1u);
    EXPECT_EQ(Fouten()[0].rfind("De tekening is niet opgeslagen: \"/proc/x.png\" kan niet worden geschreven (", 0), 0u)
        << Fouten()[0];
    EXPECT_FALSE(QFileInfo::exists("/proc/x.png"));
}

// The same for the print dialog's file name, whose completer lists folders as they are typed.
TEST_F(TekeningTest, ThePrintDialogsFileListsGoByNameOnly)
{
    SetAfdrukKeuzeHook(nullptr);
    RandTekenen("-0.75", "0.1", {});
    int modellen = -1;
    {
        DialoogStappen stappen({[&](QWidget* m) {
            auto* dialoog = qobject_cast<QPrintDialog*>(m);
            if (!dialoog)
                return false;
            modellen = 0;
            for (const QFileSystemModel* model : dialoog->findChildren<QFileSystemModel*>()) {
                ++modellen;
                EXPECT_EQ(model->iconProvider(), NaamIconen::Gedeeld());
            }
            dialoog->reject();
            return true;
        }});
        ASSERT_TRUE(KiesMenu(RandForm, "Afdrukken1"));
        EXPECT_TRUE(stappen.Klaar());
    }
    EXPECT_GE(modellen, 1) << "the print dialog has no file list";
}
