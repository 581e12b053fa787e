// SPDX-License-Identifier: GPL-3.0-or-later
// The opening window, the main window of the program, and the program's start-up: the windows
// are made here.
#pragma once

#include "tform.h"
#include "ui_OpeningForm.h"

class TOpeningForm : public TForm, public Ui::OpeningForm {
    Q_OBJECT
public:
    explicit TOpeningForm(QWidget* ouder = nullptr);
    ~TOpeningForm() override;

protected:
    void Hertalen() override;
};

extern TOpeningForm* OpeningForm;

// Creates the windows, all hidden, registers them for navigation (navigatie.h), in the order
// opening window, explanation window, orbit window, About box, help window, boundary window, map
// of c, lessons; the opening window is the main window.
void MaakVensters();
// Destroys the windows and clears their references.
void RuimVenstersOp();
