// SPDX-License-Identifier: GPL-3.0-or-later
// The program: sets up the forms layer, creates the seven windows and runs until the opening window
// is closed or "Afsluiten" is confirmed.
#include "openingform.h"
#include "toolkit.h"
#include "versie.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {

const char* const gebruik = "Gebruik: zwierlijn [--help | --version]\n"
                            "\n"
                            "Zwierlijn laat zien wat er gebeurt als de complexe functie f(z)=z^2+c steeds\n"
                            "opnieuw wordt toegepast. Het programma opent het openingsvenster, met knoppen\n"
                            "naar de vensters Zwierlijn (de baan van een punt, stap voor stap), Grensveld\n"
                            "(het vlak gekleurd naar waar de baan van elk punt heen gaat), Kaart van c (elke\n"
                            "waarde van c gekleurd naar waar de baan van 0 heen gaat) en Toelichting (uitleg\n"
                            "bij wat het programma laat zien). In het menu Help staan de vensters Help (hoe\n"
                            "Zwierlijn en Grensveld werken) en About (naam, versie en eigenaar).\n"
                            "\n"
                            "  --help     deze uitleg\n"
                            "  --version  versie en licentie\n"
                            "\n"
                            "Verder neemt zwierlijn geen argumenten; de opties van Qt (zoals -platform en\n"
                            "-style) werken wel. Het decimaalteken volgt de taalinstellingen (LC_NUMERIC).\n"
                            "Plaatjes zonder beeldscherm: grensveld --help. Zie ook zwierlijn(1).\n";

} // namespace

int main(int argc, char** argv)
{
    // --help and --version answer without a display, before Qt looks for one.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(gebruik, stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs(VersieTekst("zwierlijn").c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }

    QApplication app(argc, argv);
    // Qt has taken its own options out of the arguments; the program has none of its own.
    const QStringList rest = app.arguments().mid(1);
    if (!rest.isEmpty()) {
        std::fprintf(stderr, "zwierlijn: onbekend argument '%s' (zie zwierlijn --help)\n",
                     rest.first().toLocal8Bit().constData());
        return 2;
    }
    // The desktop entry the windows belong to (the task bar shows its name and icon).
    QGuiApplication::setDesktopFileName("nl.zwierlijn.zwierlijn");
    ToolkitStarten();
    MaakVensters();
    const int code = Application::Run();
    RuimVenstersOp();
    return code;
}
