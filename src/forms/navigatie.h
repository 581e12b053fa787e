// SPDX-License-Identifier: GPL-3.0-or-later
// Navigation between the windows: every menu item and button that opens, closes or ends something
// is connected here from one table per window, so that no window needs to know the others.
//
//   VerbindNavigatie(this, {{ui->Zwierlijn1, Naar::Zwierlijn},
//                           {ui->Sluiten1, Naar::Sluiten},
//                           {ui->Afsluiten1, Naar::Afsluiten}});
#pragma once

#include <initializer_list>

class QAction;
class QPushButton;
class TForm;

// What a navigation command does.
enum class Naar {
    Opening,     // the opening window
    Zwierlijn,   // the orbit window
    Grensveld,   // the boundary window
    Toelichting, // the explanation window
    Help,        // the help window
    Kaart,       // the map of c
    About,       // the About box: shown, the window it was asked from stays
    Sluiten,     // closes the window the command belongs to
    Afsluiten,   // asks "Weet U zeker dat U wilt afsluiten?" and ends the program on Yes
};

// A menu item or a button and the command it runs.
struct NavigatieRegel {
    NavigatieRegel(QAction* item, Naar opdracht) : actie(item), doel(opdracht) {}
    NavigatieRegel(QPushButton* button, Naar opdracht) : knop(button), doel(opdracht) {}
    QAction* actie = nullptr;
    QPushButton* knop = nullptr;
    Naar doel;
};

// Connects each item or button of the table to its command, run under the guard. Opening a window
// goes as TForm::OpenVenster does: from the main window the target is shown and the main window
// stays; from any other window this one is hidden first.
void VerbindNavigatie(TForm* venster, std::initializer_list<NavigatieRegel> regels);

// Runs one command as if from the window `venster`.
void Navigeer(TForm* venster, Naar doel);

// The window that a command opens: one of the program-wide window references (null before the
// windows are made and for Sluiten and Afsluiten).
TForm* Venster(Naar doel);

// "Afsluiten", the same on every menu: asks "Weet U zeker dat U wilt afsluiten?" and ends the
// program on Yes; otherwise nothing happens.
void AfsluitenNaBevestiging();
