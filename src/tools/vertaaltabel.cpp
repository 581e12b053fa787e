// SPDX-License-Identifier: GPL-3.0-or-later
// vertaaltabel: turns the program's translation files (resources/translations/zwierlijn_XX.ts) into
// a C++ source with one sorted table per language, chosen by the code in the file's name, so that the
// renderer grensveld finds its texts without loading Qt at every start. Run by the build:
//
//     vertaaltabel UIT.cpp zwierlijn_en.ts ...
//
// Only finished translations go into the table; the others stay in the program's own Dutch.
#include "tsbestand.h"

#include <QFile>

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
    std::vector<TsRegel> gelezen;
    QString fout;
    if (!TsLezen(pad, gelezen, fout)) {
        std::fprintf(stderr, "vertaaltabel: %s: %s\n", qPrintable(pad), qPrintable(fout));
        return false;
    }
    for (const TsRegel& r : gelezen)
        regels.push_back({r.context.toStdString(), r.bron.toStdString(), r.vertaling.toStdString()});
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
        const std::string taal = TaalVanBestand(QString::fromLocal8Bit(argv[i])).toStdString();
        if (taal.empty()) {
            std::fprintf(stderr, "vertaaltabel: '%s' heet niet zwierlijn_TAAL.ts\n", argv[i]);
            return 1;
        }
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
