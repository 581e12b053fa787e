// SPDX-License-Identifier: GPL-3.0-or-later
// The three message boxes and the rules for their texts.
//
//   information message  ShowMessage(text)   caption: the application title, no icon, "OK"
//   confirmation         Bevestig(question)  caption "Confirm", question icon, "&Yes" and "Cancel";
//                                             Enter = Yes; Escape and the close box = Cancel
//   error report         ToonFoutRapport(m)  caption: the application title, stop icon, "OK"
//
// All three are modal for the whole application and centred on the screen by their final outer
// size, frame included; the call returns when the user has closed the box. The text is
// word-wrapped to at most half the screen's width (a word longer than that is broken), the box
// takes the size that shows all of it, and the buttons, all of one width, stand centred in one
// row below it. While a box is up it is QApplication::activeModalWidget(), a QMessageBox whose
// object name is "ZwBericht" and whose property "zwTekst" holds the text as given, so a test can
// press keys on it.
#pragma once

#include <QIODevice>
#include <QStandardPaths>
#include <QStringList>
#include <functional>
#include <string>

class QFontMetrics;

enum class DialogKind {
    Informatie,
    Bevestiging,
    FoutRapport
};

// A test can answer the boxes itself: while a hook is set, no box is shown and the hook gets the
// kind, caption and text (for the error report: the text with its full stop). For a confirmation
// a non-zero answer means Yes. An empty hook restores the real boxes; the program never sets one.
using DialogHook = std::function<int(DialogKind, const std::string& caption, const std::string& tekst)>;
void SetDialogHook(DialogHook hook);

void ShowMessage(const std::string& tekst);
// True when the user chose Yes.
bool Bevestig(const std::string& vraag);
// Shows an error message that left an event handler, with the full-stop rule applied.
void ToonFoutRapport(const std::string& melding);

// Why a file could not be written, for an error report: the system's reason (as Qt gives it) in
// the program's language for the common causes (no such file or folder, no permission, read-only
// file system, disk full, quota, a folder, not a folder, name too long, input/output error); any
// other reason as the system gives it.
QString BestandsReden(const QString& systeemReden);

// Writes a file as a careful program does: `schrijf` writes into a temporary file beside `pad`,
// which takes the place of `pad` only when it is complete; when anything fails no file is left
// behind and an existing one stays as it was. `schrijf` returns the reason it could not write
// everything, empty when it did. The system's reason it failed (for BestandsReden), empty when
// the file is written.
// The folder of the last file of a kind that the user saved or opened in this run (set it after a
// file was saved or opened); at first, or when that folder is gone, the user's folder of `soort`,
// or the home folder when there is none.
QString& LaatsteMap(QStandardPaths::StandardLocation soort);

QString VeiligSchrijven(const QString& pad, const std::function<QString(QIODevice& bestand)>& schrijf);

// The full-stop rule of the error report: the message followed by ".", unless it is empty or
// already ends in a character whose code is at most that of "." (space, ", ., !, #, $, %, &, ',
// (, ), *, +, comma, -).
std::string MetPunt(const std::string& melding);

// The application title made from an executable's path: the file name without its folder and
// without everything from its first "." on; the first character as it is, the rest lower case.
// "C:/x/ZWIER.LIJN.EXE" -> "Zwier".
std::string ApplicatieTitelVan(const std::string& pad);
// The title of the running program (from its executable's file name).
std::string ApplicatieTitel();

// The lines of a text word-wrapped to at most `breedte` pixels in the given font: lines break
// at spaces (the spaces at a break are dropped) and at the text's own line ends; a word wider
// than `breedte` is broken between its characters.
QStringList Afbreken(const QString& tekst, const QFontMetrics& maat, int breedte);
