// SPDX-License-Identifier: GPL-3.0-or-later
#include "berichten.h"

#include "vertaling.h"

#include "bewaking.h"
#include "getal.h"

#include "plaatsing.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShowEvent>
#include <map>

#include <algorithm>
#include <cerrno>

namespace {

// A message box that takes the size its whole text needs and is centred on the screen by that
// final size. QMessageBox's own sizing is not used: it limits the width and does not break a long
// word, so that part of the text was cut off.
class Berichtvenster : public QMessageBox {
public:
    Berichtvenster(Icon icoon, const QString& titel, const QString& tekst)
        : QMessageBox(icoon, titel, tekst, QMessageBox::NoButton), tekst_(tekst)
    {
        setProperty("zwTekst", tekst);
        // A screen reader announces the box (Qt tells it when the box appears) with its text as
        // given, not as it is broken into lines on the screen.
        setAccessibleDescription(tekst);
        if (auto* label = findChild<QLabel*>("qt_msgbox_label"))
            label->setAccessibleName(tekst);
        // The box is placed here, by its final outer size, not by QDialog's guess before it has
        // a size (which the window system would carry out late, after the frame is known).
        setAttribute(Qt::WA_Moved);
        plaatser_ = new VensterPlaatser(this);
    }

protected:
    void showEvent(QShowEvent* gebeurtenis) override
    {
        QMessageBox::showEvent(gebeurtenis);
        MaatBepalen();
        plaatser_->Midden();
    }

    bool event(QEvent* gebeurtenis) override
    {
        const bool resultaat = QMessageBox::event(gebeurtenis);
        if (gebeurtenis->type() == QEvent::LayoutRequest && isVisible()) {
            MaatBepalen();
            plaatser_->Midden();
        }
        return resultaat;
    }

private:
    // After QMessageBox has sized the box its own way: the text wrapped by Afbreken, the buttons
    // of one width and centred, and the box exactly as large as all of that.
    void MaatBepalen()
    {
        const QScreen* scherm = screen() ? screen() : QGuiApplication::primaryScreen();
        const int maxBreedte = std::max(1, (scherm ? scherm->geometry().width() : 1024) / 2);
        if (auto* label = findChild<QLabel*>("qt_msgbox_label")) {
            // (Each of these settings asks for a new layout, even when nothing changes.)
            if (label->wordWrap())
                label->setWordWrap(false);
            const QString regels = Afbreken(tekst_, QFontMetrics(label->font()), maxBreedte).join('\n');
            if (label->text() != regels)
                label->setText(regels);
        }
        if (auto* knoppen = findChild<QDialogButtonBox*>()) {
            if (!knoppen->centerButtons())
                knoppen->setCenterButtons(true);
            int breedte = 0;
            for (QAbstractButton* knop : knoppen->buttons())
                breedte = std::max(breedte, knop->sizeHint().width());
            for (QAbstractButton* knop : knoppen->buttons())
                if (knop->minimumWidth() != breedte || knop->maximumWidth() != breedte)
                    knop->setFixedWidth(breedte);
        }
        if (QLayout* indeling = layout()) {
            indeling->invalidate();
            const QSize maat = indeling->totalSizeHint().expandedTo(indeling->totalMinimumSize());
            setFixedSize(maat);
            indeling->activate();
        }
        // Sizing asks for a layout again; this is it (QMessageBox does the same).
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }

    QString tekst_;
    VensterPlaatser* plaatser_ = nullptr;
};

DialogHook& Hook()
{
    static DialogHook hook;
    return hook;
}

// One modal box, centred on the screen (no parent), with the given buttons; returns the button
// that closed it.
QAbstractButton* ToonBox(const std::string& titel, const std::string& tekst, QMessageBox::Icon icoon, bool bevestiging)
{
    Berichtvenster box(icoon, QString::fromStdString(titel), QString::fromStdString(tekst));
    box.setObjectName("ZwBericht");
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QAbstractButton* resultaat = nullptr;
    if (bevestiging) {
        // One role for both, so that they stand in this order whatever the platform's habit.
        QPushButton* ja = box.addButton("&Yes", QMessageBox::AcceptRole);
        QPushButton* annuleer = box.addButton("Cancel", QMessageBox::AcceptRole);
        ja->setObjectName("Yes");
        annuleer->setObjectName("Cancel");
        box.setDefaultButton(ja);
        box.setEscapeButton(annuleer);
        box.exec();
        resultaat = box.clickedButton() == ja ? ja : nullptr;
    } else {
        QPushButton* ok = box.addButton("OK", QMessageBox::AcceptRole);
        ok->setObjectName("OK");
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
        resultaat = ok;
    }
    // The box may have run arithmetic of its own; the program's calculations go on in their mode.
    RekenModusHerstellen();
    return resultaat;
}

} // namespace

void SetDialogHook(DialogHook hook)
{
    Hook() = std::move(hook);
}

void ShowMessage(const std::string& bron)
{
    const std::string tekst = Vertaald(KernContext, bron.c_str()).toStdString();
    if (Hook()) {
        Hook()(DialogKind::Informatie, ApplicatieTitel(), tekst);
        return;
    }
    ToonBox(ApplicatieTitel(), tekst, QMessageBox::NoIcon, false);
}

bool Bevestig(const std::string& bron)
{
    const std::string vraag = Vertaald(KernContext, bron.c_str()).toStdString();
    if (Hook())
        return Hook()(DialogKind::Bevestiging, "Confirm", vraag) != 0;
    return ToonBox("Confirm", vraag, QMessageBox::Question, true) != nullptr;
}

void ToonFoutRapport(const std::string& melding)
{
    const std::string tekst = MetPunt(Vertaald(KernContext, melding.c_str()).toStdString());
    if (Hook()) {
        Hook()(DialogKind::FoutRapport, ApplicatieTitel(), tekst);
        return;
    }
    ToonBox(ApplicatieTitel(), tekst, QMessageBox::Critical, false);
}

QString BestandsReden(const QString& systeemReden)
{
    struct Reden {
        int fout;
        const char* tekst;
    };
    static const Reden redenen[] = {
        {ENOENT, ZW_TEKST("Bestandsreden", "het bestand of de map bestaat niet")},
        {EACCES, ZW_TEKST("Bestandsreden", "geen toestemming")},
        {EPERM, ZW_TEKST("Bestandsreden", "geen toestemming")},
        {EROFS, ZW_TEKST("Bestandsreden", "het bestandssysteem is alleen te lezen")},
        {ENOSPC, ZW_TEKST("Bestandsreden", "de schijf is vol")},
        {EDQUOT, ZW_TEKST("Bestandsreden", "de schijfruimte die u mag gebruiken is op")},
        {EISDIR, ZW_TEKST("Bestandsreden", "dit is een map")},
        {ENOTDIR, ZW_TEKST("Bestandsreden", "een deel van het pad is geen map")},
        {ENAMETOOLONG, ZW_TEKST("Bestandsreden", "de naam is te lang")},
        {EIO, ZW_TEKST("Bestandsreden", "invoer- of uitvoerfout")},
    };
    // Qt gives the system's reason as qt_error_string does, in the language of the program's
    // translations.
    for (const Reden& r : redenen)
        if (systeemReden == qt_error_string(r.fout))
            return Vertaald("Bestandsreden", r.tekst);
    // Qt's own reason when the name is that of a folder.
    if (systeemReden == QCoreApplication::translate("QSaveFile", "Filename refers to a directory"))
        return Vertaald(ZW_ZIN("Bestandsreden", "dit is een map"));
    return systeemReden;
}

std::string MetPunt(const std::string& melding)
{
    if (melding.empty() || static_cast<unsigned char>(melding.back()) <= static_cast<unsigned char>('.'))
        return melding;
    return melding + ".";
}

std::string ApplicatieTitelVan(const std::string& pad)
{
    QString naam = QString::fromStdString(pad);
    const qsizetype schuine = naam.lastIndexOf('/');
    if (schuine >= 0)
        naam = naam.mid(schuine + 1);
    const qsizetype punt = naam.indexOf('.');
    if (punt >= 0)
        naam = naam.left(punt);
    if (naam.isEmpty())
        return {};
    // The first character (a surrogate pair counts as one) stays as it is.
    const qsizetype eerste = naam.at(0).isHighSurrogate() && naam.size() > 1 ? 2 : 1;
    return (naam.left(eerste) + naam.mid(eerste).toLower()).toStdString();
}

std::string ApplicatieTitel()
{
    QString pad = QCoreApplication::applicationFilePath();
    if (pad.isEmpty() && !QCoreApplication::arguments().isEmpty())
        pad = QCoreApplication::arguments().front();
    return ApplicatieTitelVan(pad.toStdString());
}

QStringList Afbreken(const QString& tekst, const QFontMetrics& maat, int breedte)
{
    QStringList regels;
    const auto past = [&](const QString& regel) { return maat.horizontalAdvance(regel) <= breedte; };
    for (const QString& alinea : tekst.split('\n')) {
        QString regel;
        qsizetype i = 0;
        const qsizetype n = alinea.size();
        while (i < n) {
            // The spaces before the next word, then the word.
            qsizetype j = i;
            while (j < n && alinea.at(j) == ' ')
                ++j;
            qsizetype k = j;
            while (k < n && alinea.at(k) != ' ')
                ++k;
            const QString spaties = alinea.mid(i, j - i);
            QString woord = alinea.mid(j, k - j);
            i = k;
            if (past(regel + spaties + woord)) {
                regel += spaties + woord;
                continue;
            }
            // The word goes to a line of its own; the spaces at the break go.
            if (!regel.isEmpty()) {
                regels << regel;
                regel.clear();
            }
            // A word wider than a line is broken: as many characters as fit, at least one (a
            // surrogate pair stays whole).
            while (!past(woord)) {
                qsizetype deel = 0;
                for (qsizetype m = 1; m <= woord.size(); ++m) {
                    if (m < woord.size() && woord.at(m).isLowSurrogate())
                        continue;
                    if (!past(woord.left(m)))
                        break;
                    deel = m;
                }
                if (deel == 0)
                    deel = woord.size() > 1 && woord.at(1).isLowSurrogate() ? 2 : 1;
                regels << woord.left(deel);
                woord = woord.mid(deel);
            }
            regel = woord;
        }
        regels << regel;
    }
    return regels;
}

QString VeiligSchrijven(const QString& pad, const std::function<QString(QIODevice& bestand)>& schrijf)
{
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        return bestand.errorString();
    QString reden = schrijf(bestand);
    if (!reden.isEmpty() || bestand.error() != QFileDevice::NoError) {
        if (bestand.error() != QFileDevice::NoError)
            reden = bestand.errorString();
        bestand.cancelWriting();
        return reden;
    }
    return bestand.commit() ? QString() : bestand.errorString();
}

QString& LaatsteMap(QStandardPaths::StandardLocation soort)
{
    static std::map<QStandardPaths::StandardLocation, QString> mappen;
    QString& map = mappen[soort];
    if (map.isEmpty() || !QDir(map).exists()) {
        const QString standaard = QStandardPaths::writableLocation(soort);
        map = !standaard.isEmpty() && QDir(standaard).exists() ? standaard : QDir::homePath();
    }
    return map;
}
