// SPDX-License-Identifier: GPL-3.0-or-later
#include "vertaling.h"

#include "tsbestand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

namespace {

// Where a language's data is.
struct TaalData {
    Taal code;
    QString vertaling; // its translation: ":/i18n/zwierlijn_LL.qm", or a .ts file; empty for Dutch
    QString teksten;   // its folder of texts beside the compiled-in one, or empty
    QString naam;      // its name in itself, once read
};

// A translation read from a translation file as it is (Qt's own translator reads only compiled ones).
class TsVertaling : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool Lezen(const QString& pad)
    {
        std::vector<TsRegel> regels;
        QString fout;
        if (!TsLezen(pad, regels, fout))
            return false;
        for (const TsRegel& r : regels)
            teksten_.insert(Sleutel(r.context, r.bron, r.onderscheid), r.vertaling);
        return true;
    }

    QString translate(const char* context, const char* bron, const char* onderscheid, int) const override
    {
        return teksten_.value(Sleutel(QString::fromUtf8(context), QString::fromUtf8(bron),
                                      onderscheid ? QString::fromUtf8(onderscheid) : QString()));
    }
    bool isEmpty() const override { return teksten_.isEmpty(); }

private:
    static QString Sleutel(const QString& context, const QString& bron, const QString& onderscheid)
    {
        return context + QChar(0) + bron + QChar(0) + onderscheid;
    }

    QHash<QString, QString> teksten_;
};

// The languages present (Dutch first), looked for again when ZWIERLIJN_TALEN names another folder.
std::vector<TaalData>& Aanwezig()
{
    static std::vector<TaalData> talen;
    static std::optional<QByteArray> gezochtIn;
    const QByteArray map = qgetenv("ZWIERLIJN_TALEN");
    if (gezochtIn == map)
        return talen;
    gezochtIn = map;
    std::map<Taal, TaalData> gevonden;
    const QDir ingebouwd(QStringLiteral(":/i18n"));
    for (const QString& naam : ingebouwd.entryList({QStringLiteral("zwierlijn_*.qm")}, QDir::Files)) {
        const Taal code = TaalVanBestand(naam).toStdString();
        if (!code.empty() && code != EigenTaal)
            gevonden[code] = {code, ingebouwd.filePath(naam), {}, {}};
    }
    if (!map.isEmpty()) {
        const QDir buiten(QFile::decodeName(map));
        const QDir vertalingen(buiten.filePath(QStringLiteral("translations")));
        for (const QString& naam : vertalingen.entryList({QStringLiteral("zwierlijn_*.ts")}, QDir::Files)) {
            const QString code = TaalVanBestand(naam);
            if (!code.isEmpty() && code != QLatin1String(EigenTaal))
                gevonden[code.toStdString()] = {code.toStdString(),
                                                vertalingen.filePath(naam),
                                                buiten.filePath(QStringLiteral("texts/") + code),
                                                {}};
        }
    }
    talen = {{EigenTaal, {}, {}, {}}};
    for (auto& [code, taal] : gevonden)
        talen.push_back(std::move(taal));
    return talen;
}

const TaalData* Gevonden(const Taal& code)
{
    const std::vector<TaalData>& talen = Aanwezig();
    const auto t = std::find_if(talen.begin(), talen.end(), [&code](const TaalData& d) { return d.code == code; });
    return t == talen.end() ? nullptr : &*t;
}

// The language's translation, read afresh; null for Dutch or when it cannot be read.
QTranslator* VertalingLaden(const TaalData& taal, QObject* ouder)
{
    if (taal.vertaling.isEmpty())
        return nullptr;
    if (taal.vertaling.endsWith(QStringLiteral(".ts"))) {
        auto* v = new TsVertaling(ouder);
        if (v->Lezen(taal.vertaling))
            return v;
        delete v;
        return nullptr;
    }
    auto* v = new QTranslator(ouder);
    if (v->load(taal.vertaling))
        return v;
    delete v;
    return nullptr;
}

// The name of a language in itself, from its translation (its code where the translation has none).
QString NaamLezen(const TaalData& taal)
{
    //: The name of this translation's language in that language itself ("English", "Deutsch"), not the
    //: name of Dutch: the menu "Taal / Language" lists every language by its own name.
    const char* const eigenNaam = ZW_TEKST("Taal", "Nederlands");
    if (taal.code == EigenTaal)
        return QString::fromUtf8(eigenNaam);
    QTranslator* vertaling = VertalingLaden(taal, nullptr);
    const QString naam = vertaling ? vertaling->translate("Taal", eigenNaam) : QString();
    delete vertaling;
    return naam.isEmpty() ? QString::fromStdString(taal.code) : naam;
}

Taal huidig = EigenTaal;
QTranslator* programmaTeksten = nullptr;
QTranslator* qtTeksten = nullptr;
// The translation for the command line; never freed, since the command line answers until the
// program ends.
QTranslator* opdrachtregelTeksten = nullptr;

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

std::string VoorDeOpdrachtregel(const char* context, const char* tekst)
{
    const QString vertaald = opdrachtregelTeksten->translate(context, tekst);
    return vertaald.isEmpty() ? std::string(tekst) : vertaald.toStdString();
}

QSettings Instellingen()
{
    return QSettings(QStringLiteral("zwierlijn"), QStringLiteral("zwierlijn"));
}

} // namespace

std::vector<AanwezigeTaal> Talen()
{
    std::vector<AanwezigeTaal> talen;
    for (TaalData& taal : Aanwezig()) {
        if (taal.naam.isEmpty())
            taal.naam = NaamLezen(taal);
        talen.push_back({taal.code, taal.naam});
    }
    return talen;
}

Taal HuidigeTaal()
{
    return huidig;
}

void TaalZetten(const Taal& gevraagd)
{
    const TaalData* data = Gevonden(gevraagd);
    const Taal taal = data ? gevraagd : Taal(EigenTaal);
    const bool eerste = !qtTeksten && !programmaTeksten;
    if (!eerste && taal == huidig)
        return;
    huidig = taal;
    VertalerZetten(CoreVertaling);
    Weg(programmaTeksten);
    Weg(qtTeksten);
    // Qt's own dialogs and buttons (saving, printing, the question before replacing a file, the
    // edit fields' menus) in the program's language, whatever the desktop's: Qt's translation of
    // it, where one is installed.
    qtTeksten = new QTranslator(qApp);
    if (qtTeksten->load(QLocale(QString::fromStdString(taal)), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTeksten);
    else
        Weg(qtTeksten);
    programmaTeksten = data ? VertalingLaden(*data, qApp) : nullptr;
    if (programmaTeksten)
        QCoreApplication::installTranslator(programmaTeksten);
    // Without a translator to remove or install Qt sends no LanguageChange; the windows must
    // still hear of it.
    if (!programmaTeksten && !qtTeksten) {
        QEvent gebeurtenis(QEvent::LanguageChange);
        QCoreApplication::sendEvent(qApp, &gebeurtenis);
    }
}

void TaalVoorDeOpdrachtregelZetten(const Taal& taal)
{
    delete opdrachtregelTeksten;
    const TaalData* data = Gevonden(taal);
    opdrachtregelTeksten = data ? VertalingLaden(*data, nullptr) : nullptr;
    VertalerZetten(opdrachtregelTeksten ? VoorDeOpdrachtregel : nullptr);
}

Taal StartTaal()
{
    Taal gekozen = Instellingen().value(QStringLiteral("taal")).toString().toStdString();
    if (!gekozen.empty() && Gevonden(gekozen))
        return gekozen;
    std::vector<Taal> aanwezig;
    for (const TaalData& taal : Aanwezig())
        aanwezig.push_back(taal.code);
    return TaalVanInstellingen(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"), aanwezig);
}

void TaalKiezen(const Taal& taal)
{
    Instellingen().setValue(QStringLiteral("taal"), QString::fromStdString(taal));
    TaalZetten(taal);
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
    const QString teksten = QStringLiteral(":/texts/");
    if (huidig == EigenTaal || !pad.startsWith(teksten))
        return pad;
    const QString naam = pad.mid(teksten.size());
    const TaalData* data = Gevonden(huidig);
    if (data && !data->teksten.isEmpty() && QFile::exists(data->teksten + '/' + naam))
        return data->teksten + '/' + naam;
    const QString ingebouwd = teksten + QString::fromStdString(huidig) + '/' + naam;
    return QFile::exists(ingebouwd) ? ingebouwd : pad;
}
