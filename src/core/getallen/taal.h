// SPDX-License-Identifier: GPL-3.0-or-later
// The languages of the program and the texts that are translated where they reach the screen.
//
// The program's own language is Dutch: every text in the code is the Dutch text. A text that is
// shown to people is marked with ZW_TEKST(context, text), which is the text itself; Qt's lupdate
// collects the marked texts into the translation files (resources/translations) and the forms layer
// looks them up in the current language. A text with values in it is one whole sentence with the
// places %1, %2, ... (Zin below), so that a translation can put them where its language wants them.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// Marks a text for translation; `context` groups the texts in the translation files.
#define ZW_TEKST(context, tekst) tekst
// A sentence marked for translation, its values still to come: Tekst(ZW_ZIN("Kaart", "... %1 ..."), {n}).
#define ZW_ZIN(context, tekst)                                                                                         \
    Zin                                                                                                                \
    {                                                                                                                  \
        context, tekst, {}                                                                                             \
    }

// The context of the texts that the core shows (messages, the words under the map): the forms layer
// translates every text it is given in this context.
constexpr const char* KernContext = "Kern";

// A language, by its code: "nl" for Dutch, the program's own, and for every other the code in the
// name of its translation file (resources/translations/zwierlijn_LL.ts: "en", "de", "pt_BR").
using Taal = std::string;
// Dutch, the program's own language: its texts are those in the code, it needs no translation.
constexpr const char* EigenTaal = "nl";

// The language the user's settings ask for, from the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// that is set and not empty (each given as its value, or null when unset; of LANGUAGE's list the
// first entry counts): the one of the languages present (`aanwezig`) that it names, by language and
// territory ("pt_BR.UTF-8" -> "pt_BR") or else by language alone ("en_GB.UTF-8", "en@shaw" -> "en");
// Dutch for everything else (also "C" and "POSIX").
Taal TaalVanInstellingen(const char* language, const char* lcAll, const char* lcMessages, const char* lang,
                         const std::vector<Taal>& aanwezig);

// A sentence with places for values: the context and text as marked with ZW_TEKST, and the values
// for %1, %2, ... in order.
struct Zin {
    const char* context = "";
    const char* tekst = "";
    std::vector<std::string> waarden;
};

// Puts the values into a text: %1 to %9 are replaced by the values, "%%" stays as it is; a place
// without a value stays as it is.
std::string Invullen(const std::string& sjabloon, const std::vector<std::string>& waarden);
// The sentence in Dutch, whatever the translation set below.
std::string NederlandseTekst(const Zin& zin);

// The translation of the texts the core and the tools build while they run (the words under the
// map, the descriptions of the pictures, the renderer's messages): without one they stay Dutch. A
// program that shows them in another language sets its own at its start. It returns the text of
// `tekst` (marked in `context`) in that language, or the text itself when it has none.
using Vertaler = std::string (*)(const char* context, const char* tekst);
void VertalerZetten(Vertaler vertaler);
// The sentence in the language of the translation set (Dutch without one).
std::string Tekst(const Zin& zin);
// The same, with the values for %1, %2, ... given here.
std::string Tekst(Zin zin, std::vector<std::string> waarden);
