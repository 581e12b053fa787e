// SPDX-License-Identifier: GPL-3.0-or-later
// vertaaltabel: turns the program's translation files (resources/translations/zwierlijn_XX.ts) into
// a C++ source with one sorted table per language, so that the renderer grensveld finds its English
// texts without loading Qt at every start. Run by the build:
//
//     vertaaltabel UIT.cpp zwierlijn_en.ts ...
//
// Only finished translations go into the table; the others stay in the program's own Dutch.
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Regel {
    std::string context, bron, vertaling;
    bool operator<(const Regel& ander) const { return std::tie(context, bron) < std::tie(ander.context, ander.bron); }
};

// A C string literal of UTF-8 text: every byte outside printable ASCII as an octal escape, which
// never runs on into the characters that follow.
std::string Letterlijk(const std::string& tekst)
{
    std::string uit = "\"";
    for (const unsigned char teken : tekst) {
        if (teken == '"' || teken == '\\') {
            uit += '\\';
            uit += char(teken);
        } else if (teken < 0x20 || teken >= 0x7F || teken == '?') {
            char code[8];
            std::snprintf(code, sizeof code, "\\%03o", teken);
            uit += code;
        } else
            uit += char(teken);
    }
    return uit + "\"";
}

bool Lees(const QString& pad, std::vector<Regel>& regels)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "vertaaltabel: kan '%s' niet lezen\n", qPrintable(pad));
        return false;
    }
    QXmlStreamReader xml(&bestand);
    std::string context, bron;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText().toStdString();
        else if (xml.name() == u"source")
            bron = xml.readElementText().toStdString();
        else if (xml.name() == u"translation") {
            const bool af = xml.attributes().value("type").isEmpty();
            const std::string vertaling = xml.readElementText().toStdString();
            if (af && !vertaling.empty())
                regels.push_back({context, bron, vertaling});
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "vertaaltabel: %s: %s\n", qPrintable(pad), qPrintable(xml.errorString()));
        return false;
    }
    std::sort(regels.begin(), regels.end());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("gebruik: vertaaltabel UIT.cpp VERTALING.ts...\n", stderr);
        return 2;
    }
    std::string uit = "// Made by vertaaltabel from the translation files; do not edit.\n"
                      "#include \"grensveld_taal.h\"\n\n";
    std::string lijst = "extern const VertaalTabel VertaalTabellen[] = {\n";
    for (int i = 2; i < argc; ++i) {
        std::vector<Regel> regels;
        if (!Lees(QString::fromLocal8Bit(argv[i]), regels))
            return 1;
        // "zwierlijn_en.ts" is the language "en".
        const QString basis = QFileInfo(QString::fromLocal8Bit(argv[i])).completeBaseName();
        const std::string taal = basis.mid(basis.lastIndexOf('_') + 1).toStdString();
        const std::string naam = "regels_" + std::to_string(i - 2);
        uit += "static const VertaalRegel " + naam + "[] = {\n";
        for (const Regel& r : regels)
            uit +=
                "    {" + Letterlijk(r.context) + ", " + Letterlijk(r.bron) + ", " + Letterlijk(r.vertaling) + "},\n";
        uit += "};\n\n";
        lijst += "    {" + Letterlijk(taal) + ", " + naam + ", sizeof " + naam + " / sizeof " + naam + "[0]},\n";
    }
    lijst += "    {nullptr, nullptr, 0},\n};\n";
    uit += lijst;
    QFile bestand(QString::fromLocal8Bit(argv[1]));
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(uit.data(), qint64(uit.size())) != qint64(uit.size())) {
        std::fprintf(stderr, "vertaaltabel: kan '%s' niet schrijven\n", argv[1]);
        return 1;
    }
    return 0;
}
