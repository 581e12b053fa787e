// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit.h"

#include "getal.h"
#include "vertaling.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>

namespace {

// Reads the decimal separator again when Qt announces that the locale changed.
class LocaleWachter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::LocaleChange)
            ZetDecimaalTeken(DecimaalTekenVan(QLocale::system()));
        return QObject::eventFilter(object, gebeurtenis);
    }
};

} // namespace

char32_t DecimaalTekenVan(const QLocale& locale)
{
    // One character, also outside ASCII and also beyond the 16-bit range (a surrogate pair).
    const QList<uint> tekens = locale.decimalPoint().toUcs4();
    if (tekens.size() != 1)
        return U'.';
    const char32_t teken = tekens.front();
    const bool stuurteken = teken < 0x20 || (teken >= 0x7F && teken < 0xA0);
    if (stuurteken || (teken >= 0xD800 && teken <= 0xDFFF) || teken > 0x10FFFF)
        return U'.';
    return teken;
}

void ToolkitStarten()
{
    RekenModusHerstellen();
    ZetDecimaalTeken(DecimaalTekenVan(QLocale::system()));
    static bool gestart = false;
    if (gestart)
        return;
    gestart = true;
    qApp->installEventFilter(new LocaleWachter(qApp));
    QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
    QFont::insertSubstitution("MS Sans Serif", QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own dialogs and buttons in the program's language (Dutch until the program says otherwise).
    TaalZetten(HuidigeTaal());
}

QString BronTekst(const QString& pad)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    QString tekst = QString::fromUtf8(bestand.readAll());
    tekst.remove('\r');
    if (tekst.endsWith('\n'))
        tekst.chop(1);
    return tekst;
}
