// SPDX-License-Identifier: GPL-3.0-or-later
#include "vertaling.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <cstdlib>

namespace {

Taal huidig = Taal::Nederlands;
QTranslator* programmaTeksten = nullptr;
QTranslator* qtTeksten = nullptr;

void Weg(QTranslator*& vertaler)
{
    if (!vertaler)
        return;
    QCoreApplication::removeTranslator(vertaler);
    delete vertaler;
    vertaler = nullptr;
}

// The core's texts through Qt's translation, like the windows' own.
std::string CoreVertaling(const char* context, const char* tekst)
{
    return Vertaald(context, tekst).toStdString();
}

// The English translation for the command line, read once; never freed, since the command line
// answers until the program ends.
QTranslator* EngelsZonderApplicatie()
{
    static QTranslator* const vertaling = [] {
        auto* v = new QTranslator;
        if (!v->load(QStringLiteral(":/i18n/zwierlijn_en.qm"))) {
            delete v;
            v = nullptr;
        }
        return v;
    }();
    return vertaling;
}

std::string EngelsVoorDeOpdrachtregel(const char* context, const char* tekst)
{
    const QString vertaald = EngelsZonderApplicatie()->translate(context, tekst);
    return vertaald.isEmpty() ? std::string(tekst) : vertaald.toStdString();
}

QSettings Instellingen()
{
    return QSettings(QStringLiteral("zwierlijn"), QStringLiteral("zwierlijn"));
}

} // namespace

Taal HuidigeTaal()
{
    return huidig;
}

void TaalZetten(Taal taal)
{
    const bool eerste = !qtTeksten && !programmaTeksten;
    if (!eerste && taal == huidig)
        return;
    huidig = taal;
    VertalerZetten(CoreVertaling);
    Weg(programmaTeksten);
    Weg(qtTeksten);
    if (taal == Taal::Engels) {
        programmaTeksten = new QTranslator(qApp);
        if (programmaTeksten->load(QStringLiteral(":/i18n/zwierlijn_en.qm")))
            QCoreApplication::installTranslator(programmaTeksten);
        else
            Weg(programmaTeksten);
    } else {
        // Qt's own dialogs and buttons (saving, printing, the question before replacing a file, the
        // edit fields' menus) in Dutch, like the rest of the program, whatever the desktop's language.
        qtTeksten = new QTranslator(qApp);
        if (qtTeksten->load(QLocale(QLocale::Dutch, QLocale::Netherlands), "qtbase", "_",
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTeksten);
        else
            Weg(qtTeksten);
    }
    // Without a translator to remove or install Qt sends no LanguageChange; the windows must
    // still hear of it.
    if (!programmaTeksten && !qtTeksten) {
        QEvent gebeurtenis(QEvent::LanguageChange);
        QCoreApplication::sendEvent(qApp, &gebeurtenis);
    }
}

void TaalVoorDeOpdrachtregelZetten(Taal taal)
{
    VertalerZetten(taal == Taal::Engels && EngelsZonderApplicatie() ? EngelsVoorDeOpdrachtregel : nullptr);
}

Taal StartTaal()
{
    const QVariant gekozen = Instellingen().value(QStringLiteral("taal"));
    if (gekozen.isValid())
        return TaalUitCode(gekozen.toString().toStdString());
    return TaalVanInstellingen(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"));
}

void TaalWisselen()
{
    const Taal nieuw = huidig == Taal::Engels ? Taal::Nederlands : Taal::Engels;
    Instellingen().setValue(QStringLiteral("taal"), QString::fromLatin1(TaalCode(nieuw)));
    TaalZetten(nieuw);
}

QString Vertaald(const char* context, const char* tekst)
{
    return QCoreApplication::translate(context, tekst);
}

QString Vertaald(const Zin& zin)
{
    return QString::fromStdString(Tekst(zin));
}

QString TaalBron(const QString& pad)
{
    if (huidig == Taal::Engels && pad.startsWith(QStringLiteral(":/texts/"))) {
        const QString engels = QStringLiteral(":/texts/en/") + pad.mid(8);
        if (QFile::exists(engels))
            return engels;
    }
    return pad;
}
