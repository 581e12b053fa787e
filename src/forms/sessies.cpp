// SPDX-License-Identifier: GPL-3.0-or-later
#include "sessies.h"

#include "baanform.h"
#include "beschrijving.h"
#include "kaartform.h"
#include "naamiconen.h"
#include "navigatie.h"
#include "randform.h"
#include "tekening.h"
#include "toolkit.h"
#include "vertaling.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <ctime>
#include <utility>

namespace {

// The one place that holds the hook, made at first use. It is returned by reference, so
// SetSessieBestandHook writes the same object that KiesBestand reads.
SessieBestandHook& BestandHook()
{
    static SessieBestandHook hook;
    return hook;
}

// The windows a session names, with the navigation command that opens each.
constexpr std::array<std::pair<SessieVenster, Naar>, 7> vensters = {{
    {SessieVenster::Opening, Naar::Opening},
    {SessieVenster::Zwierlijn, Naar::Zwierlijn},
    {SessieVenster::Grensveld, Naar::Grensveld},
    {SessieVenster::Kaart, Naar::Kaart},
    {SessieVenster::Toelichting, Naar::Toelichting},
    {SessieVenster::Help, Naar::Help},
    {SessieVenster::About, Naar::About},
}};

// Null for a window that the table does not hold and for one that has not been made;
// SessieToepassen skips both.
TForm* VensterVan(SessieVenster soort)
{
    for (const auto& [s, naar] : vensters)
        if (s == soort)
            return Venster(naar);
    return nullptr;
}

// The folder of the last session saved or opened (at first the user's documents folder).
QString& LaatsteMap()
{
    // The "::" is needed: without it this function's own name hides the global one that takes an
    // argument. The result is a reference, so assigning to LaatsteMap() changes the remembered
    // folder.
    return ::LaatsteMap(QStandardPaths::DocumentsLocation);
}

QString KiesBestand(QWidget* venster, bool opslaan, const QString& voorstel)
{
    // A hook that is set answers in place of the dialog; its empty text counts as Cancel for the
    // callers, just as the dialog's does.
    if (BestandHook())
        return BestandHook()(opslaan, voorstel);
    const QString sessies = Vertaald(ZW_ZIN("Sessie", "Zwierlijn-sessie (*.zwierlijn)"));
    QFileDialog dialoog(
        venster, opslaan ? Vertaald(ZW_ZIN("Sessie", "Sessie opslaan")) : Vertaald(ZW_ZIN("Sessie", "Sessie openen")),
        QFileInfo(voorstel).absolutePath(),
        opslaan ? sessies
                : Vertaald(ZW_ZIN("Sessie", "Sessies en plaatjes van Zwierlijn (*.zwierlijn *.png)")) + ";;" + sessies +
                      ";;" + Vertaald(ZW_ZIN("Tekening", "PNG-afbeelding (*.png)")));
    dialoog.setObjectName(opslaan ? "ZwSessieOpslaan" : "ZwSessieOpenen");
    dialoog.setAcceptMode(opslaan ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialoog.setFileMode(opslaan ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (opslaan) {
        // Added when the typed name has no suffix: "spiraal" becomes "spiraal.zwierlijn".
        dialoog.setDefaultSuffix("zwierlijn");
        dialoog.selectFile(QFileInfo(voorstel).fileName());
    }
    return GekozenBestand(dialoog);
}

// The suggested name: the name the window's drawing would be saved under, as a session.
QString VoorgesteldeNaam(QWidget* venster)
{
    std::string naam;
    const std::string tijd = MaakTijdTekst(std::time(nullptr));
    // The test on venster itself matters: a null venster would equal a window reference that is
    // still null, and that reference would then be followed.
    if (venster && venster == BaanForm)
        naam = BeschrijfBaan(BaanForm->Model(), tijd).bestandsnaam;
    else if (venster && venster == RandForm)
        naam = BeschrijfRand(RandForm->Model().Beeld(), tijd).bestandsnaam;
    else if (venster && venster == KaartForm)
        naam = BeschrijfKaart(KaartForm->Model().Toestand().Beeld(), {}, tijd).bestandsnaam;
    // The drawing's name ends in its picture suffix, which goes before the session's own is added:
    // "baan.png" has 8 characters and keeps the first 4, "baan". A name of just ".png" is left as
    // it is, so the cut cannot make it empty.
    if (naam.size() > 4 && naam.compare(naam.size() - 4, 4, ".png") == 0)
        naam.resize(naam.size() - 4);
    // Windows without a drawing, and a null venster, come here with no name yet.
    if (naam.empty())
        naam = Tekst(ZW_ZIN("Sessie", "sessie"));
    return QString::fromStdString(VeiligeBestandsnaam(naam)) + ".zwierlijn";
}

// The outer top-left corner for a window of outer size `maat` asked at `plek`: there when its title
// bar can be reached on a screen, otherwise moved onto the screen nearest to it, as a whole where it
// fits.
QPoint OpHetScherm(QPoint plek, QSize maat)
{
    // The point of the title bar that must be reachable: 10 pixels down and 100 to the right, or
    // half the width for a window narrower than 200. A window 600 wide asked at (-50, 20) has it
    // at (50, 30), so on a screen that starts at (0, 0) it stays where asked, partly off the left
    // edge.
    const QPoint greep = plek + QPoint(std::min(100, maat.width() / 2), 10);
    const QScreen* beste = nullptr;
    qint64 afstand = 0;
    for (const QScreen* scherm : QGuiApplication::screens()) {
        const QRect g = scherm->availableGeometry();
        if (g.contains(greep))
            return plek;
        // The gap between the point and the screen along one axis, 0 when the point lies between
        // the edges; at most one of the two differences is positive.
        const qint64 dx = std::max({g.left() - greep.x(), greep.x() - g.right(), 0});
        const qint64 dy = std::max({g.top() - greep.y(), greep.y() - g.bottom(), 0});
        // Comparing squares gives the same nearest screen as comparing distances. They are taken
        // in 64 bits, as a gap of 100000 pixels squared no longer fits in an int. On a tie the
        // first screen stays.
        if (!beste || dx * dx + dy * dy < afstand) {
            beste = scherm;
            afstand = dx * dx + dy * dy;
        }
    }
    if (!beste)
        return plek;
    const QRect g = beste->availableGeometry();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. On a screen from 0 to 1919 a window 600 wide may start at 1320 at most; one 2000
    // wide would get -80, so the bound becomes 0 and its left edge is kept in view.
    return {std::clamp(plek.x(), g.left(), std::max(g.left(), g.right() + 1 - maat.width())),
            std::clamp(plek.y(), g.top(), std::max(g.top(), g.bottom() + 1 - maat.height()))};
}

void Plaatsen(TForm* venster, const VensterPlek& plek)
{
    // The frame's size counts the title bar and borders, which the window system adds on showing;
    // SessieToepassen therefore calls this after Show.
    const QPoint op = OpHetScherm({plek.links, plek.boven}, venster->frameGeometry().size());
    venster->SetLeft(op.x());
    venster->SetTop(op.y());
}

// The state a session holds for a window, put back through its model.
void Herstellen(const Sessie& sessie, SessieVenster soort)
{
    // Follows the window references without testing them: SessieToepassen has already found the
    // window of this kind. A window named without a state stays as showing it left it.
    switch (soort) {
    case SessieVenster::Zwierlijn:
        if (sessie.zwierlijn)
            BaanForm->Model().Herstel(*sessie.zwierlijn);
        return;
    case SessieVenster::Grensveld:
        if (sessie.grensveld)
            RandForm->Model().Herstel(*sessie.grensveld);
        return;
    case SessieVenster::Kaart:
        if (sessie.kaart)
            KaartForm->Model().Herstel(*sessie.kaart);
        return;
    default: return;
    }
}

// The message for a session that is not opened, naming where it came from.
void Geweigerd(const std::string& bron, const ESessieFout& fout)
{
    ShowMessage(
        Tekst(ZW_ZIN("Sessie", "De sessie uit %1 is niet geopend. %2"), {bron, Vertaald(fout.Reden()).toStdString()}));
}

std::string BestandsBron(const QString& pad)
{
    return QString("\"%1\"").arg(QDir::toNativeSeparators(pad)).toStdString();
}

} // namespace

// Walks the table in its order, so a session lists the windows alike each time, except that the
// active one is held back for the end. A hidden window adds neither its place nor its state.
Sessie HuidigeSessie()
{
    Sessie sessie;
    const QWidget* actief = QApplication::activeWindow();
    std::optional<VensterPlek> laatste;
    for (const auto& [soort, naar] : vensters) {
        TForm* venster = Venster(naar);
        if (!venster || !venster->Visible())
            continue;
        const VensterPlek plek{soort, venster->Left(), venster->Top()};
        if (venster == actief)
            laatste = plek;
        else
            sessie.vensters.push_back(plek);
        switch (soort) {
        case SessieVenster::Zwierlijn: sessie.zwierlijn = BaanForm->Model().Stand(); break;
        case SessieVenster::Grensveld: sessie.grensveld = RandForm->Model().Stand(); break;
        case SessieVenster::Kaart: sessie.kaart = KaartForm->Model().Stand(); break;
        default: break;
        }
    }
    // SessieToepassen shows the windows in list order, so the active window must be last to be
    // shown last again. When another program is in front there is no active window and the table's
    // order stands.
    if (laatste)
        sessie.vensters.push_back(*laatste);
    return sessie;
}

Beschrijving MetSessie(Beschrijving beschrijving)
{
    try {
        // The text is made before push_back runs, so when SessieNaarTekst throws, the fields are
        // still as they came in.
        beschrijving.velden.push_back({SessieVeld, SessieNaarTekst(HuidigeSessie())});
    } catch (const ESessieFout&) {
    }
    return beschrijving;
}

void SessieToepassen(const Sessie& sessie)
{
    // A copy, because the list is filled in below when the session names no windows, while the
    // session itself is const.
    std::vector<VensterPlek> plekken = sessie.vensters;
    if (plekken.empty()) {
        // Only the windows whose state the session holds, where they are.
        auto erbij = [&](bool heeft, SessieVenster soort) {
            if (TForm* venster = VensterVan(soort); heeft && venster)
                plekken.push_back({soort, venster->Left(), venster->Top()});
        };
        erbij(sessie.kaart.has_value(), SessieVenster::Kaart);
        erbij(sessie.zwierlijn.has_value(), SessieVenster::Zwierlijn);
        erbij(sessie.grensveld.has_value(), SessieVenster::Grensveld);
    } else {
        // The windows the session does not name close; the opening window stays.
        for (const auto& [soort, naar] : vensters) {
            TForm* venster = Venster(naar);
            const bool genoemd = std::any_of(plekken.begin(), plekken.end(),
                                             [soort = soort](const VensterPlek& p) { return p.venster == soort; });
            // The main window is passed over even when the session does not name it.
            if (venster && !genoemd && venster != TForm::MainForm() && venster->Visible())
                venster->Close();
        }
    }
    for (const VensterPlek& plek : plekken) {
        TForm* venster = VensterVan(plek.venster);
        if (!venster)
            continue;
        // Shown first: showing a window starts it afresh (the map draws its picture once).
        venster->Show();
        // Showing can move a window to the opening window's position, so the session's place is
        // set after it.
        Plaatsen(venster, plek);
        Herstellen(sessie, plek.venster);
    }
}

bool SessieOpslaanAls(const Sessie& sessie, const QString& pad)
{
    const std::string tekst = SessieNaarTekst(sessie);
    const QString reden = VeiligSchrijven(pad, [&](QIODevice& bestand) {
        // Fewer bytes written than asked for counts as a failure. The empty text means success,
        // here and in the result of VeiligSchrijven.
        return bestand.write(tekst.data(), qint64(tekst.size())) == qint64(tekst.size()) ? QString()
                                                                                         : bestand.errorString();
    });
    if (reden.isEmpty())
        return true;
    ToonFoutRapport(
        Tekst(ZW_ZIN("Sessie", "De sessie is niet opgeslagen: \"%1\" kan niet worden geschreven (%2). Kies een andere "
                               "map of een andere naam."),
              {QDir::toNativeSeparators(pad).toStdString(), BestandsReden(reden).toStdString()}));
    return false;
}

bool SessieOpslaan(QWidget* venster)
{
    // What is on the screen now, before the dialog.
    const Sessie sessie = HuidigeSessie();
    const QString pad = KiesBestand(venster, true, QDir(LaatsteMap()).filePath(VoorgesteldeNaam(venster)));
    if (pad.isEmpty())
        return false;
    if (!SessieOpslaanAls(sessie, pad))
        return false;
    // Reached only after the file was written, so a cancelled or failed save leaves the remembered
    // folder alone.
    LaatsteMap() = QFileInfo(pad).absolutePath();
    return true;
}

Sessie SessieUitBestand(const QString& pad)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        throw ESessieFout(Zin{"Sessie",
                              ZW_TEKST("Sessie", "Het bestand kan niet worden gelezen (%1)."),
                              {BestandsReden(bestand.errorString()).toStdString()}});
    // The content decides, not the file's name: the 8 bytes are the signature that starts a PNG
    // file. peek leaves the position at the start, so the read further down still gets the text
    // from its first byte. A shorter file simply does not match.
    const QByteArray begin = bestand.peek(8);
    if (begin == QByteArray("\x89PNG\r\n\x1a\n", 8)) {
        bestand.close();
        // The whole picture is read: Qt's reader alone drops the fields whose keyword has a blank
        // ("Aantal iteraties"). The program's pictures are small; a large one is none of them.
        QImageReader lezer(pad, "png");
        // The size is asked before the picture is decoded, so a huge one is refused without taking
        // memory for its pixels. When the size cannot be told, Qt gives -1 by -1, which passes
        // this test; the read below then decides.
        const QSize maat = lezer.size();
        if (maat.width() > 4096 || maat.height() > 4096)
            throw ESessieFout(
                Zin{"Sessie",
                    ZW_TEKST("Sessie", "Dit plaatje draagt geen sessie: het is niet door Zwierlijn opgeslagen."),
                    {}});
        const QImage beeld = lezer.read();
        if (beeld.isNull())
            throw ESessieFout(Zin{"Sessie", ZW_TEKST("Sessie", "Het plaatje is beschadigd."), {}});
        // The fields are looked up by key in the picture's texts; a key that the picture lacks
        // gives an empty text.
        return SessieUitVelden(
            [&](const std::string& sleutel) { return beeld.text(QString::fromStdString(sleutel)).toStdString(); });
    }
    // One byte more than a session may have tells a file that is too large.
    const QByteArray inhoud = bestand.read(qint64(SessieMaxBytes) + 1);
    // A failed read also returns bytes, perhaps none, so the error is asked for separately;
    // otherwise the user would be told of a bad session instead of a bad read.
    if (bestand.error() != QFileDevice::NoError)
        throw ESessieFout(Zin{"Sessie",
                              ZW_TEKST("Sessie", "Het bestand kan niet worden gelezen (%1)."),
                              {BestandsReden(bestand.errorString()).toStdString()}});
    return SessieUitTekst(std::string_view(inhoud.constData(), std::size_t(inhoud.size())));
}

bool SessieOpenenUit(const QString& pad)
{
    Sessie sessie;
    try {
        sessie = SessieUitBestand(pad);
    } catch (const ESessieFout& fout) {
        Geweigerd(BestandsBron(pad), fout);
        return false;
    }
    // Outside the try and after the whole session has been read, so a refusal returns before a
    // window is touched.
    SessieToepassen(sessie);
    return true;
}

void SessieOpenen(QWidget* venster)
{
    // The slash at the end matters: KiesBestand takes the folder with absolutePath, which drops
    // what follows the last slash. "/a/b/" gives "/a/b", but "/a/b" would give its parent "/a".
    const QString pad = KiesBestand(venster, false, LaatsteMap() + "/");
    if (pad.isEmpty())
        return;
    if (SessieOpenenUit(pad))
        LaatsteMap() = QFileInfo(pad).absolutePath();
}

void SessieKopieren()
{
    // Where the system also keeps a mouse selection, as X11 does, that one is left alone;
    // SessiePlakken reads the same clipboard.
    QGuiApplication::clipboard()->setText(QString::fromStdString(SessieNaarRegel(HuidigeSessie())),
                                          QClipboard::Clipboard);
}

bool SessiePlakken()
{
    const std::string tekst = QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString();
    Sessie sessie;
    try {
        // The short line is tried first, then the whole text, known by an opening brace. The
        // search passes over blanks and the three bytes of a UTF-8 byte order mark: in "\n {" it
        // stops at position 2. It only chooses the form; the reader gets the text uncut. An empty
        // clipboard gives npos and ends in the refusal.
        if (IsSessieRegel(tekst))
            sessie = SessieUitRegel(tekst);
        else if (const auto begin = tekst.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
                 begin != std::string::npos && tekst[begin] == '{')
            sessie = SessieUitTekst(tekst);
        else
            throw ESessieFout(Zin{"Sessie",
                                  ZW_TEKST("Sessie", "Er staat geen sessie op het klembord. Kopieer eerst een "
                                                     "sessieregel (die begint met \"zwierlijn:\")."),
                                  {}});
    } catch (const ESessieFout& fout) {
        Geweigerd(Tekst(ZW_ZIN("Sessie", "het klembord")), fout);
        return false;
    }
    SessieToepassen(sessie);
    return true;
}

// An empty hook brings the dialogs back, since KiesBestand tests it at each call.
void SetSessieBestandHook(SessieBestandHook hook)
{
    BestandHook() = std::move(hook);
}
