#include "toolkit.h"

#include "getal.h"

#include <QApplication>
#include <QFile>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>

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

char DecimaalTekenVan(const QLocale& locale)
{
    const QString teken = locale.decimalPoint();
    if (teken.size() != 1 || teken.at(0).unicode() > 0x7F || teken.at(0).unicode() < 0x20)
        return '.';
    return static_cast<char>(teken.at(0).unicode());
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
