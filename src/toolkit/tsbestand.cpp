// SPDX-License-Identifier: GPL-3.0-or-later
#include "tsbestand.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

// Appends to regels without clearing it, so after a parse error the entries read before the error
// are still there.
bool TsLezen(const QString& pad, std::vector<TsRegel>& regels, QString& fout)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        fout = bestand.errorString();
        return false;
    }
    QXmlStreamReader xml(&bestand);
    QString context;
    TsRegel regel;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The context holds for each message that follows, until the next name element replaces
        // it.
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            regel = {context, {}, {}, {}};
        else if (xml.name() == u"source")
            regel.bron = xml.readElementText();
        else if (xml.name() == u"comment")
            regel.onderscheid = xml.readElementText();
        else if (xml.name() == u"translation") {
            const bool af = xml.attributes().value("type").isEmpty();
            regel.vertaling = xml.readElementText();
            // The entry is stored as soon as its translation is read, so source and comment must
            // come before it in the message.
            if (af && !regel.vertaling.isEmpty())
                regels.push_back(regel);
        }
    }
    // atEnd() is also true after an error; only this check tells a broken file from a finished
    // one.
    if (xml.hasError()) {
        fout = xml.errorString();
        return false;
    }
    return true;
}

QString TaalVanBestand(const QString& naam)
{
    const QString basis = QFileInfo(naam).completeBaseName();
    const QString begin = QStringLiteral("zwierlijn_");
    // A bare "zwierlijn_.ts" gives an empty text too.
    return basis.startsWith(begin) ? basis.mid(begin.size()) : QString();
}
