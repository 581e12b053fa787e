// The opening window, the main window of the program, and the program's start-up: the six windows
// are made here.
#pragma once

#include "tform.h"

#include <memory>

namespace Ui {
class OpeningForm;
}

class TOpeningForm : public TForm {
    Q_OBJECT
public:
    explicit TOpeningForm(QWidget* ouder = nullptr);
    ~TOpeningForm() override;

    // Menu "Bestand" > "Openen" > "Zwierlijn" / "Grensveld" / "Toelichting", "Bestand" > "Afsluiten",
    // "Help" > "Help" / "About".
    void Programma1Click();
    void Grensveld1Click();
    void Uitleg1Click();
    void Afsluiten1Click();
    void Help2Click();
    void About1Click();
    // The three buttons.
    void btToelichtingClick();
    void BaanButtonClick();
    void RandButtonClick();

private:
    std::unique_ptr<Ui::OpeningForm> ui;
};

extern TOpeningForm* OpeningForm;

// Creates the six windows, all hidden, in the order opening window, explanation window, orbit
// window, About box, help window, boundary window; the opening window is the main window.
void MaakVensters();
// Destroys the six windows and clears their references.
void RuimVenstersOp();

// "Afsluiten", the same on every menu: asks "Weet U zeker dat U wilt afsluiten?" and ends the
// program on Yes; otherwise nothing happens.
void AfsluitenNaBevestiging();
