// SPDX-License-Identifier: GPL-3.0-or-later
#include "versie.h"

#include "taal.h"

#ifndef ZW_VERSIE
#error "ZW_VERSIE (the project's version) must be defined by the build"
#endif

// Both functions take the number from the build's ZW_VERSIE, so the bare version and the --version
// text cannot disagree.
const char* ZwierlijnVersie()
{
    return ZW_VERSIE;
}

std::string VersieTekst(std::string_view programma)
{
    std::string tekst(programma);
    tekst += " ";
    tekst += ZW_VERSIE;
    tekst += "\n";
    // The adjacent literals join into one argument for Tekst; the name and version stay outside
    // it, the same in every language.
    tekst += Tekst(ZW_ZIN("Versie", "Copyright \u00A9 het Zwierlijn-project\n"
                                    "Licentie GPLv3+: GNU GPL versie 3 of later <https://gnu.org/licenses/gpl.html>.\n"
                                    "Dit is vrije software: u mag het wijzigen en verder verspreiden.\n"
                                    "Er is GEEN GARANTIE, voor zover de wet dat toestaat.\n"));
    return tekst;
}
