// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekening.h"

#include "naamiconen.h"
#include "toolkit.h"
#include "vertaling.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace {

// Takes the pixels of a paint box out to a PNG file, the clipboard or a printer. VerbindTekening
// ties these commands to menu actions; saving and printing copy the pixels before asking the user
// for a destination, so the output is the drawing as it stood at the command. Both questions go
// through a replaceable function held in a static, and the real dialog runs only while that
// function is empty. A failed write or print ends in an error report, a cancelled dialog ends
// silently.
BestandKeuzeHook& BestandHook()
{
    static BestandKeuzeHook hook;
    return hook;
}

AfdrukKeuzeHook& AfdrukHook()
{
    static AfdrukKeuzeHook hook;
    return hook;
}

// The folder of the last picture saved (at first the user's pictures folder).
QString& LaatsteMap()
{
    // Returned by reference, so that TekeningOpslaan can assign the new folder through it. The ::
    // selects the one-argument function outside this namespace.
    return ::LaatsteMap(QStandardPaths::PicturesLocation);
}

QString KiesBestand(QWidget* venster, const QString& voorstel)
{
    return KiesOpslagBestand(venster, Vertaald(ZW_ZIN("Tekening", "Tekening opslaan")),
                             Vertaald(ZW_ZIN("Tekening", "PNG-afbeelding (*.png)")), QStringLiteral("png"), voorstel);
}

bool KiesPrinter(QWidget* venster, QPrinter& printer)
{
    return KiesAfdrukPrinter(venster, printer, Vertaald(ZW_ZIN("Tekening", "Tekening afdrukken")));
}

} // namespace

QString KiesOpslagBestand(QWidget* venster, const QString& titel, const QString& filter, const QString& achtervoegsel,
                          const QString& voorstel)
{
    // The hook gets only the suggested path; title, filter and suffix matter to the real dialog
    // alone.
    if (BestandHook())
        return BestandHook()(voorstel);
    // The suggestion is split: its folder opens the dialog here, its file name is filled in by
    // selectFile below.
    QFileDialog dialoog(venster, titel, QFileInfo(voorstel).absolutePath(), filter);
    dialoog.setObjectName("ZwOpslaan");
    dialoog.setAcceptMode(QFileDialog::AcceptSave);
    dialoog.setFileMode(QFileDialog::AnyFile);
    dialoog.setDefaultSuffix(achtervoegsel);
    dialoog.selectFile(QFileInfo(voorstel).fileName());
    return GekozenBestand(dialoog);
}

bool KiesAfdrukPrinter(QWidget* venster, QPrinter& printer, const QString& titel)
{
    if (AfdrukHook())
        return AfdrukHook()(printer);
    QPrintDialog dialoog(&printer, venster);
    dialoog.setObjectName("ZwAfdrukken");
    dialoog.setWindowTitle(titel);
    AlleenOpNaam(&dialoog);
    // The answer is stored first, so that RekenModusHerstellen runs after Cancel as well as after
    // acceptance.
    const bool gekozen = dialoog.exec() == QDialog::Accepted;
    RekenModusHerstellen();
    return gekozen;
}

QString GekozenBestand(QFileDialog& dialoog)
{
    AlleenOpNaam(&dialoog);
    const bool gekozen = dialoog.exec() == QDialog::Accepted;
    // The dialog may have run arithmetic of its own.
    RekenModusHerstellen();
    if (!gekozen || dialoog.selectedFiles().isEmpty())
        return {};
    return dialoog.selectedFiles().front();
}

QImage TekeningBeeld(TPaintBox* box)
{
    Canvas& c = box->Canvas();
    // This image only borrows the canvas memory, read as rows of width times 4 bytes without
    // padding. The copy() below gives the result its own pixels, so later drawing on the box
    // cannot change it.
    const QImage beeld(reinterpret_cast<const uchar*>(c.Data()), c.Breedte(), c.Hoogte(), c.Breedte() * 4,
                       QImage::Format_RGB32);
    QImage kopie = beeld.copy();
    kopie.setDevicePixelRatio(1);
    // The surface's pixels are the layout's pixels: 96 per inch.
    kopie.setDotsPerMeterX(3780);
    // 96 / 0.0254 = 3779.5 pixels per metre, rounded to 3780.
    kopie.setDotsPerMeterY(3780);
    return kopie;
}

QImage BeschrevenBeeld(TPaintBox* box, const Beschrijving& beschrijving)
{
    QImage beeld = TekeningBeeld(box);
    // The image keeps one text per key: a later field with the same key replaces the earlier one.
    // The PNG writer stores these texts in the file.
    for (const TekstVeld& veld : beschrijving.velden)
        beeld.setText(QString::fromStdString(veld.sleutel), QString::fromStdString(veld.waarde));
    return beeld;
}

void TekeningOpslaan(QWidget* venster, TPaintBox* box, const Beschrijving& beschrijving)
{
    const QImage beeld = BeschrevenBeeld(box, beschrijving);
    const QString voorstel = QDir(LaatsteMap()).filePath(QString::fromStdString(beschrijving.bestandsnaam));
    const QString pad = KiesBestand(venster, voorstel);
    if (pad.isEmpty())
        return;
    // The folder is remembered only after a successful write; after a failure the next suggestion
    // still starts in the old one.
    if (TekeningOpslaanAls(beeld, pad))
        LaatsteMap() = QFileInfo(pad).absolutePath();
}

bool TekeningOpslaanAls(const QImage& beeld, const QString& pad)
{
    // The callback reports by text: empty means success, anything else is the reason that ends up
    // in the error report.
    const QString reden = VeiligSchrijven(pad, [&](QIODevice& bestand) {
        QImageWriter schrijver(&bestand, "png");
        return schrijver.write(beeld) ? QString() : schrijver.errorString();
    });
    if (reden.isEmpty())
        return true;
    ToonFoutRapport(
        Tekst(ZW_ZIN("Tekening", "De tekening is niet opgeslagen: \"%1\" kan niet worden geschreven (%2). Kies een "
                                 "andere map of een andere naam."),
              {QDir::toNativeSeparators(pad).toStdString(), BestandsReden(reden).toStdString()}));
    return false;
}

void TekeningKopieren(TPaintBox* box)
{
    // Takes the plain picture, without the text fields that BeschrevenBeeld adds.
    QGuiApplication::clipboard()->setImage(TekeningBeeld(box), QClipboard::Clipboard);
}

void VerbindTekening(QWidget* venster, TPaintBox* box, QAction* opslaan, QAction* kopieren, QAction* afdrukken,
                     std::function<Beschrijving()> beschrijf)
{
    // The lambdas copy the pointers and the function, not a description: beschrijf() runs anew at
    // each command. The window and the paint box must therefore outlive these connections.
    Verbind(opslaan, &QAction::triggered, [=] { TekeningOpslaan(venster, box, beschrijf()); });
    Verbind(kopieren, &QAction::triggered, [=] { TekeningKopieren(box); });
    Verbind(afdrukken, &QAction::triggered, [=] { TekeningAfdrukken(venster, box, beschrijf()); });
}

void TekeningAfdrukken(QWidget* venster, TPaintBox* box, const Beschrijving& beschrijving)
{
    const QImage beeld = TekeningBeeld(box);
    QPrinter printer(QPrinter::HighResolution);
    // The document's name is the suggested file name: the print dialog makes the name of a PDF file
    // from it by putting ".pdf" in place of what follows its last dot.
    const QString naam = QString::fromStdString(beschrijving.bestandsnaam);
    // completeBaseName drops only the last suffix: "a=1.5.png" becomes "a=1.5" and then
    // "a=1.5.pdf". Without the added suffix the dialog would take ".5" for the suffix and cut it
    // off.
    printer.setDocName(QFileInfo(naam).completeBaseName() + ".pdf");
    printer.setCreator(QString::fromStdString(SoftwareNaam()));
    if (!KiesPrinter(venster, printer))
        return;
    if (TekeningAfdrukkenOp(printer, beeld, beschrijving.onderschrift))
        return;
    // With PDF output the destination is a file, so the report names that file; otherwise it names
    // the printer.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        ToonFoutRapport(
            Tekst(ZW_ZIN("Tekening", "De tekening is niet afgedrukt: \"%1\" kan niet worden geschreven. Kies een "
                                     "andere map of een andere naam."),
                  {QDir::toNativeSeparators(printer.outputFileName()).toStdString()}));
    else
        ToonFoutRapport(
            Tekst(ZW_ZIN("Tekening", "De tekening is niet afgedrukt: de printer \"%1\" kan niet worden gebruikt. "
                                     "Kies een andere printer of druk af naar een bestand."),
                  {printer.printerName().toStdString()}));
}

// Example: a page of 4800 x 6600, a picture of 500 x 400 and a line of 100. The width allows
// floor(9.6) = 9, the height floor((6600 - 100 - 50) / 400) = 16, so the scale is 9 and the
// picture 4500 x 3600. The block is 3600 + 50 + 100 = 3750 high, which puts the picture at (150,
// 1425) and the caption at 5075.
AfdrukIndeling Indeling(const QSizeF& pagina, const QSize& beeld, qreal regelHoogte)
{
    AfdrukIndeling i;
    const qreal tussenruimte = regelHoogte / 2;
    // An empty picture would divide by zero; it keeps scale 1 and only the caption takes up room.
    if (beeld.width() > 0 && beeld.height() > 0) {
        const qreal passend = std::min(std::floor(pagina.width() / beeld.width()),
                                       std::floor((pagina.height() - regelHoogte - tussenruimte) / beeld.height()));
        // A page smaller than the picture gives 0, or less when even the caption does not fit;
        // scale 1 is then used and the picture runs off the right or bottom edge.
        i.schaal = std::max(1, static_cast<int>(passend));
    }
    const int breedte = beeld.width() * i.schaal;
    const int hoogte = beeld.height() * i.schaal;
    const qreal blok = hoogte + tussenruimte + regelHoogte;
    // Rounded down to whole printer pixels, so that the picture's edges stay on the pixel grid.
    const int links = static_cast<int>(std::floor(std::max<qreal>(0, (pagina.width() - breedte) / 2)));
    const int boven = static_cast<int>(std::floor(std::max<qreal>(0, (pagina.height() - blok) / 2)));
    i.beeld = QRect(links, boven, breedte, hoogte);
    i.onderschrift = QRectF(0, boven + hoogte + tussenruimte, pagina.width(), regelHoogte);
    return i;
}

bool TekeningAfdrukkenOp(QPrinter& printer, const QImage& beeld, const std::string& onderschrift)
{
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QSizeF pagina(printer.width(), printer.height());

    // The caption in the application's font at 10 points, smaller when the line is too long for the
    // page, and cut short only when even 6 points do not fit.
    const QString tekst = QString::fromStdString(onderschrift);
    QFont font = QApplication::font();
    qreal punten = 10;
    font.setPointSizeF(punten);
    // Measured against the printer, whose resolution differs from the screen's. The size drops
    // from 10 in steps of 0.5 and stops at exactly 6, after at most eight steps.
    while (QFontMetricsF(font, &printer).horizontalAdvance(tekst) > pagina.width() && punten > 6) {
        punten -= 0.5;
        font.setPointSizeF(punten);
    }
    const QFontMetricsF maat(font, &printer);
    const QString regel = maat.elidedText(tekst, Qt::ElideRight, pagina.width());
    // Uses the height of the font finally chosen, so a caption that had to shrink leaves more room
    // for the picture.
    const AfdrukIndeling indeling = Indeling(pagina, beeld.size(), maat.height());

    // Every surface pixel a square of whole printer pixels, its colour unmixed: no smoothing, and
    // no lossy compression of the picture in a PDF or PostScript file.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::LosslessImageRendering, true);
    // The target is exactly schaal times the picture in both directions, which makes every source
    // pixel an equal square.
    p.drawImage(indeling.beeld, beeld);

    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(indeling.onderschrift, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, regel);
    // Finishing the job can still fail, so the result of end() decides whether the caller reports
    // an error.
    return p.end();
}

void SetBestandKeuzeHook(BestandKeuzeHook hook)
{
    BestandHook() = std::move(hook);
}

void SetAfdrukKeuzeHook(AfdrukKeuzeHook hook)
{
    AfdrukHook() = std::move(hook);
}
