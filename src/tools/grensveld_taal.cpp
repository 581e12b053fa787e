// SPDX-License-Identifier: GPL-3.0-or-later
#include "grensveld_taal.h"

#include <QString>
#include <QTranslator>

namespace {

// The English translation, read once from the resource; never freed, since a sentence may still be
// asked for while the program ends.
QTranslator* Engels()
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

// A marked text in English, or the text itself where the translation has none.
std::string InHetEngels(const char* context, const char* tekst)
{
    const QString vertaald = Engels()->translate(context, tekst);
    return vertaald.isEmpty() ? std::string(tekst) : vertaald.toStdString();
}

} // namespace

bool GrensveldTaalZetten(Taal taal)
{
    if (taal == Taal::Engels && Engels()) {
        VertalerZetten(InHetEngels);
        return true;
    }
    VertalerZetten(nullptr);
    return taal == Taal::Nederlands;
}
