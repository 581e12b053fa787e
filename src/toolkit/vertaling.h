// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the windows: Dutch (the program's own texts) or English, from the translation
// compiled into the program (":/i18n/zwierlijn_en.qm"). Qt's own dialogs follow: in Dutch they take
// Qt's Dutch translation, in English Qt's own texts.
//
// Changing the language installs the other translators; Qt then sends every widget a
// QEvent::LanguageChange, on which a TForm sets its texts again (TForm::Hertalen).
#pragma once

#include "taal.h"

#include <QString>

// The current language (Dutch until TaalZetten says otherwise).
Taal HuidigeTaal();
// Shows the program in this language from now on.
void TaalZetten(Taal taal);
// The language the program starts in: the one chosen last with "Taal / Language" (remembered in
// the settings), otherwise the one the user's settings ask for (TaalVanInstellingen).
Taal StartTaal();
// Switches to the other language and remembers the choice for the next start.
void TaalWisselen();
// The core's sentences (Tekst) in this language already before there is an application: for the
// answers on the command line, which come before Qt starts. The translation is read straight from
// the program's resource; TaalZetten later puts Qt's own translation in its place.
void TaalVoorDeOpdrachtregelZetten(Taal taal);

// A text marked with ZW_TEKST in the current language.
QString Vertaald(const char* context, const char* tekst);
// A sentence in the current language, its values put in (Tekst, through the translation the
// windows set).
QString Vertaald(const Zin& zin);
// The resource of a text (":/texts/help.txt") in the current language: in English the one of the
// same name under ":/texts/en/", when there is one.
QString TaalBron(const QString& pad);
