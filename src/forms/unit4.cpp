/*
 * Shows the help text and lets its menu open the other windows, close this one or end the program.
 * The text is loaded once, in the constructor; the menu methods find their targets through global
 * pointers.
 */
#include "unit4.h"

#include "baanunit.h"
#include "randunit.h"
#include "toolkit.h"
#include "ui_HelpForm.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm(QWidget* ouder) : TForm(ouder), ui(new Ui::HelpForm)
{
    ui->setupUi(this);
    LayoutToepassen();
    ui->Memo1->setPlainText(BronTekst(":/texts/help.txt"));

    // Capturing this is enough: the methods read the global window pointers at the moment of the
    // click, not during construction.
    Verbind(ui->Programma1, &QAction::triggered, [this] { Programma1Click(); });
    Verbind(ui->Grensveld1, &QAction::triggered, [this] { Grensveld1Click(); });
    Verbind(ui->Toelichting1, &QAction::triggered, [this] { Toelichting1Click(); });
    Verbind(ui->Sluiten1, &QAction::triggered, [this] { Sluiten1Click(); });
    Verbind(ui->Afsluiten1, &QAction::triggered, [this] { Afsluiten1Click(); });
    Verbind(ui->About2, &QAction::triggered, [this] { About2Click(); });
}

// Deleting the layout needs its full definition, which is included here and not in the header.
THelpForm::~THelpForm() = default;

void THelpForm::Programma1Click() { OpenVenster(BaanForm); }
void THelpForm::Grensveld1Click() { OpenVenster(RandForm); }
void THelpForm::Toelichting1Click() { OpenVenster(ToelichtingForm); }
void THelpForm::Sluiten1Click() { Close(); }
void THelpForm::Afsluiten1Click() { AfsluitenNaBevestiging(); }
void THelpForm::About2Click() { AboutBox->Show(); }
