// SPDX-License-Identifier: GPL-3.0-or-later
// Navigation between the windows: every menu item and button that opens, closes or ends something
// says so in its window's layout, with the dynamic property "naar" (the name of a command below:
// "Zwierlijn", "Sluiten", ...), and is connected here, so that no window needs to know the others.
#pragma once

class TForm;

// What a navigation command does.
enum class Naar {
    Opening,        // the opening window
    Zwierlijn,      // the orbit window
    Grensveld,      // the boundary window
    Toelichting,    // the explanation window
    Help,           // the help window
    Kaart,          // the map of c
    Lessen,         // the lesson window
    About,          // the About box: shown, the window it was asked from stays
    Sluiten,        // closes the window the command belongs to
    Afsluiten,      // asks "Weet U zeker dat U wilt afsluiten?" and ends the program on Yes
    SessieOpslaan,  // "Sessie opslaan…" (sessies.h)
    SessieOpenen,   // "Sessie openen…"
    SessieKopieren, // "Sessie kopiëren als tekst"
    SessiePlakken,  // "Sessie plakken"
};

// Connects each menu item and button of the window whose layout gives it a command ("naar") to that
// command, run under the guard. Opening a window goes as TForm::OpenVenster does: from the main
// window the target is shown and the main window stays; from any other window this one is hidden
// first. A command the program does not know is a fault of the layout: std::invalid_argument.
void VerbindNavigatie(TForm* venster);

// Runs one command as if from the window `venster`.
void Navigeer(TForm* venster, Naar doel);

// The window that a command opens: one of the program-wide window references (null before the
// windows are made and for Sluiten and Afsluiten).
TForm* Venster(Naar doel);

// "Afsluiten", the same on every menu: asks "Weet U zeker dat U wilt afsluiten?" and ends the
// program on Yes; otherwise nothing happens.
void AfsluitenNaBevestiging();
