/*
 * Runs the menu of the boundary window: the constructor builds the layout and ties six menu
 * actions to handlers that open another window, close this one or ask to end the program. Each
 * time it is shown, it moves to the opening window's position.
 */
#include "randunit.h"

#include "baanunit.h"
#include "toolkit.h"
#include "ui_RandForm.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"

TRandForm* RandForm = nullptr;

TRandForm::TRandForm(QWidget* ouder) : TForm(ouder), ui(new Ui::RandForm)
{
    ui->setupUi(this);
    LayoutToepassen();

    Verbind(ui->Zwierlijn1, &QAction::triggered, [this] { Zwierlijn1Click(); });
    Verbind(ui->Toelichting1, &QAction::triggered, [this] { Toelichting1Click(); });
    Verbind(ui->Sluiten1, &QAction::triggered, [this] { Sluiten1Click(); });
    Verbind(ui->Afsluiten1, &QAction::triggered, [this] { Afsluiten1Click(); });
    Verbind(ui->Help2, &QAction::triggered, [this] { Help2Click(); });
    Verbind(ui->About1, &QAction::triggered, [this] { About1Click(); });
}

// Defined here, where Ui::RandForm is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
TRandForm::~TRandForm() = default;

void TRandForm::FormShow()
{
    SetTop(OpeningForm->Top());
    SetLeft(OpeningForm->Left());
}

void TRandForm::Zwierlijn1Click() { OpenVenster(BaanForm); }
void TRandForm::Toelichting1Click() { OpenVenster(ToelichtingForm); }
void TRandForm::Sluiten1Click() { Close(); }
void TRandForm::Afsluiten1Click() { AfsluitenNaBevestiging(); }
void TRandForm::Help2Click() { OpenVenster(HelpForm); }
void TRandForm::About1Click() { AboutBox->Show(); }
