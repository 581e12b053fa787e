// SPDX-License-Identifier: GPL-3.0-or-later
// Sessions in the windows: the state the user made, collected from the windows' models, saved to a
// file, copied as one short line, and opened again from a file, a saved picture or a line, put
// back through the models' own rules (sessie.h).
//
// Opening is all or nothing: the whole session is read and checked before anything on the screen
// changes, and a session that is refused changes nothing; the message names the file (or the
// clipboard) and says what is wrong. Opening a session shows the windows it names where it says,
// kept on the screen, and hides the others (the opening window stays); a session that names no
// window (one from a picture saved before pictures carried their session) shows the windows whose
// state it holds where they are.
//
// A test can answer the file dialogs itself, as it can the picture's (tekening.h): while the hook
// is set no dialog is shown.
#pragma once

#include "beschrijving.h"
#include "sessie.h"

#include <QString>
#include <functional>

class QWidget;
class TForm;

// The session of the program as it is now: the windows shown, in the order of the program's
// windows with the active one last, and the state of each drawing window that is shown.
Sessie HuidigeSessie();

// The description of a drawing with the session of the program added as its field "Sessie", so
// that the saved picture opens again as it was (left out in the rare case that the state cannot be
// written as a session; the picture is saved all the same).
Beschrijving MetSessie(Beschrijving beschrijving);

// Puts the session on the screen (see above).
void SessieToepassen(const Sessie& sessie);

// "Sessie opslaan…": the save dialog (suggested name from the window's drawing, the folder of the
// last session, the question before replacing a file), then the file written beside its target
// and put in its place when complete. True when it was saved.
bool SessieOpslaan(QWidget* venster);
// Writes the session to the file; false (with the error report naming the file) when it cannot.
bool SessieOpslaanAls(const Sessie& sessie, const QString& pad);
// "Sessie openen…": the open dialog, then SessieOpenenUit.
void SessieOpenen(QWidget* venster);
// Opens the session in a file: a session file, or a PNG picture saved by the program. False, with
// a message that names the file and says what is wrong, when it is refused; nothing changes then.
bool SessieOpenenUit(const QString& pad);
// The session read from a file, or ESessieFout with the reason.
Sessie SessieUitBestand(const QString& pad);
// "Sessie kopiëren als tekst": the session's short line on the clipboard.
void SessieKopieren();
// "Sessie plakken": opens the session whose short line (or whole text) is on the clipboard.
bool SessiePlakken();

// The file dialogs: gets whether to save and the suggested path, gives the chosen path or an empty
// text for Cancel.
using SessieBestandHook = std::function<QString(bool opslaan, const QString& voorstel)>;
void SetSessieBestandHook(SessieBestandHook hook);
