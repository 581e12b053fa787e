#include "berichten.h"

#include "bewaking.h"
#include "getal.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

DialogHook& Hook()
{
    static DialogHook hook;
    return hook;
}

// One modal box, centred on the screen (no parent), with the given buttons; returns the button
// that closed it.
QAbstractButton* ToonBox(const std::string& titel, const std::string& tekst, QMessageBox::Icon icoon,
                         bool bevestiging)
{
    QMessageBox box(icoon, QString::fromStdString(titel), QString::fromStdString(tekst), QMessageBox::NoButton);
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

void ShowMessage(const std::string& tekst)
{
    if (Hook()) {
        Hook()(DialogKind::Informatie, ApplicatieTitel(), tekst);
        return;
    }
    ToonBox(ApplicatieTitel(), tekst, QMessageBox::NoIcon, false);
}

bool Bevestig(const std::string& vraag)
{
    if (Hook())
        return Hook()(DialogKind::Bevestiging, "Confirm", vraag) != 0;
    return ToonBox("Confirm", vraag, QMessageBox::Question, true) != nullptr;
}

void ToonFoutRapport(const std::string& melding)
{
    const std::string tekst = MetPunt(melding);
    if (Hook()) {
        Hook()(DialogKind::FoutRapport, ApplicatieTitel(), tekst);
        return;
    }
    ToonBox(ApplicatieTitel(), tekst, QMessageBox::Critical, false);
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
