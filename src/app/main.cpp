// SPDX-License-Identifier: GPL-3.0-or-later
// The program: sets up the forms layer, creates the windows and runs until the opening window
// is closed or "Afsluiten" is confirmed.
#include "bewaking.h"
#include "openingform.h"
#include "sessies.h"
#include "taal.h"
#include "toolkit.h"
#include "versie.h"
#include "vertaling.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The usage, for --help.
std::string Gebruik()
{
    return Tekst(ZW_ZIN("zwierlijn", "Gebruik: zwierlijn [--help | --version | BESTAND]\n"
                                     "\n"
                                     "Zwierlijn laat zien wat er gebeurt als de complexe functie f(z)=z^2+c steeds\n"
                                     "opnieuw wordt toegepast. Het programma opent het openingsvenster, met knoppen\n"
                                     "naar de vensters Zwierlijn (de baan van een punt, stap voor stap), Grensveld\n"
                                     "(het vlak gekleurd naar waar de baan van elk punt heen gaat), Kaart van c (elke\n"
                                     "waarde van c gekleurd naar waar de baan van 0 heen gaat), Toelichting (uitleg\n"
                                     "bij wat het programma laat zien) en Lessen (lessen met vragen die het programma\n"
                                     "nakijkt). In het menu Help staan de vensters Help (hoe Zwierlijn en Grensveld\n"
                                     "werken) en About (naam, versie en eigenaar).\n"
                                     "\n"
                                     "  BESTAND    opent een sessie (.zwierlijn) of een plaatje dat Zwierlijn opsloeg\n"
                                     "             (.png), zoals Bestand > Sessie openen doet\n"
                                     "  --help     deze uitleg\n"
                                     "  --version  versie en licentie\n"
                                     "\n"
                                     "Verder neemt zwierlijn geen argumenten; de opties van Qt (zoals -platform en\n"
                                     "-style) werken wel. Het decimaalteken volgt de taalinstellingen (LC_NUMERIC).\n"
                                     "Plaatjes zonder beeldscherm: grensveld --help. Zie ook zwierlijn(1).\n"));
}

// The message for an argument the program does not take, one line.
std::string OnbekendArgument(const std::string& argument)
{
    return "zwierlijn: " + Tekst(ZW_ZIN("zwierlijn", "onbekend argument '%1' (zie zwierlijn --help)"), {argument}) +
           "\n";
}

// The command-line options of Qt itself (QGuiApplication, QApplication and the X11 platform), which
// Qt takes out of the arguments. Qt reads them with one dash or two; an option with a value takes
// the next argument, and some also take it after "=" in the same one.
struct QtOptie {
    const char* naam;
    bool waarde;     // takes the next argument
    bool waardeNaIs; // also "-naam=waarde"
};
constexpr QtOptie qtOpties[] = {
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"reverse", false, false},
    {"session", true, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"widgetcount", false, false},
    {"qmljsdebugger", true, true},
    {"testability", false, false},
    {"display", true, false},
    {"name", true, false},
    {"title", true, false},
    {"geometry", true, false},
    {"icon", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
    {"sync", false, false},
};

// Reads the arguments as Qt will, before Qt looks for a display, so that a wrong argument is
// reported even where there is none. Returns the message for the first argument that is not an
// option of Qt (or an option of Qt whose value is missing), or an empty text when all are.
std::string ArgumentFout(int argc, char** argv, std::string& bestand)
{
    bool alleenBestanden = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // One file to open: a session, or a picture that carries one. After "--" every argument is
        // a file, also one that begins with a dash.
        if (!alleenBestanden && std::strcmp(arg, "--") == 0) {
            alleenBestanden = true;
            continue;
        }
        if (alleenBestanden || arg[0] != '-') {
            if (!bestand.empty())
                return "zwierlijn: " +
                       Tekst(ZW_ZIN("zwierlijn", "er kan maar een bestand tegelijk worden geopend (zie zwierlijn "
                                                 "--help)")) +
                       "\n";
            bestand = arg;
            continue;
        }
        const QtOptie* gevonden = nullptr;
        bool metIs = false;
        if (arg[0] == '-' && arg[1] != '\0') {
            const char* naam = arg + (arg[1] == '-' ? 2 : 1);
            const char* is = std::strchr(naam, '=');
            const size_t lengte = is ? size_t(is - naam) : std::strlen(naam);
            for (const QtOptie& optie : qtOpties)
                if (std::strlen(optie.naam) == lengte && std::strncmp(naam, optie.naam, lengte) == 0 &&
                    (!is || optie.waardeNaIs))
                    gevonden = &optie;
            metIs = is != nullptr;
        }
        if (!gevonden)
            return OnbekendArgument(arg);
        if (gevonden->waarde && !metIs && ++i == argc)
            return "zwierlijn: " +
                   Tekst(ZW_ZIN("zwierlijn", "de optie '%1' van Qt mist haar waarde (zie zwierlijn --help)"), {arg}) +
                   "\n";
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    // The language chosen last in the program, otherwise the user's language settings; the
    // command line answers in it too.
    const Taal taal = StartTaal();
    TaalVoorDeOpdrachtregelZetten(taal);

    // --help and --version answer without a display, before Qt looks for one.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Gebruik().c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs(VersieTekst("zwierlijn").c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }

    // The program has no arguments of its own; anything that is not Qt's ends it here, before Qt
    // would stop it for want of a display.
    std::string bestand;
    const std::string fout = ArgumentFout(argc, argv, bestand);
    if (!fout.empty()) {
        std::fputs(fout.c_str(), stderr);
        return 2;
    }

    // The class of the windows on X11 is the application name, which Qt would otherwise take from
    // the executable's name; the desktop entry the windows belong to (the task bar shows its name
    // and icon).
    QCoreApplication::setApplicationName(ProgrammaNaam);
    QGuiApplication::setDesktopFileName(BureaubladNaam);
    QApplication app(argc, argv);
    // Qt has taken its own options out of the arguments. What it left (an option of one platform
    // given to another, such as -title off X11) is refused all the same.
    QStringList rest = app.arguments().mid(1);
    rest.removeAll(QStringLiteral("--"));
    if (!bestand.empty())
        rest.removeOne(QString::fromLocal8Bit(bestand.c_str()));
    if (!rest.isEmpty()) {
        std::fputs(OnbekendArgument(rest.first().toLocal8Bit().toStdString()).c_str(), stderr);
        return 2;
    }
    ToolkitStarten();
    TaalZetten(taal);
    MaakVensters();
    // The file opens once the opening window is on the screen; a file that is refused leaves the
    // program as it starts, with the message that says why.
    if (!bestand.empty()) {
        const QString pad = QString::fromLocal8Bit(bestand.c_str());
        QTimer::singleShot(0, [pad] { Bewaak([pad] { SessieOpenenUit(pad); }); });
    }
    const int code = Application::Run();
    RuimVenstersOp();
    return code;
}
