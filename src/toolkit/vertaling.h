// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the windows: Dutch (the program's own texts) or any other language present.
//
// A language is data. It is present when its translation is: compiled into the program from
// resources/translations/zwierlijn_LL.ts (as ":/i18n/zwierlijn_LL.qm"), or found while the program
// runs in the folder that the environment variable ZWIERLIJN_TALEN names, laid out as resources/ is:
//
//     translations/zwierlijn_LL.ts   its translation, read as it is (its finished entries)
//     texts/LL/help.txt, ...         its help, explanation and About texts
//
// so that a translation can be tried without building (ZWIERLIJN_TALEN=resources), and a test can add
// a language; a language found there takes the place of a compiled-in one of the same code. Its name
// is in its translation: the text "Nederlands" of the context "Taal", translated into the language's
// own name ("English"). Qt's own dialogs follow: in each language Qt's translation of it when one is
// installed (Qt's Dutch for Dutch), otherwise Qt's own texts.
//
// Changing the language installs the other translators; Qt then sends every widget a
// QEvent::LanguageChange, on which a TForm sets its texts again (TForm::Hertalen).
#pragma once

#include "taal.h"

#include <QString>

#include <vector>

// A language present, by its code and its name in itself ("Nederlands", "English").
struct AanwezigeTaal {
    Taal code;
    QString naam;
};
// The languages present: Dutch first, then the others in the order of their codes. Looked for again
// when ZWIERLIJN_TALEN names another folder.
std::vector<AanwezigeTaal> Talen();

// The current language (Dutch until TaalZetten says otherwise).
Taal HuidigeTaal();
// Shows the program in this language from now on; in Dutch for a language not present.
void TaalZetten(const Taal& taal);
// The language the program starts in: the one chosen last with "Taal / Language" (remembered in
// the settings, key "taal") while it is present, otherwise the one the user's settings ask for
// (TaalVanInstellingen).
Taal StartTaal();
// Shows the program in this language and remembers the choice for the next start.
void TaalKiezen(const Taal& taal);
// The core's sentences (Tekst) in this language already before there is an application: for the
// answers on the command line, which come before Qt starts. The translation is read straight from
// where it is; TaalZetten later puts Qt's own translation in its place.
void TaalVoorDeOpdrachtregelZetten(const Taal& taal);

// A text marked with ZW_TEKST in the current language.
QString Vertaald(const char* context, const char* tekst);
// A sentence in the current language, its values put in (Tekst, through the translation the
// windows set).
QString Vertaald(const Zin& zin);
// The resource of a text (":/texts/help.txt") in the current language: the one of the same name in
// the language's folder of texts (":/texts/LL/", or texts/LL/ of ZWIERLIJN_TALEN), when there is
// one; otherwise the Dutch.
QString TaalBron(const QString& pad);
