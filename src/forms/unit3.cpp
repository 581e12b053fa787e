/*
 * Sets up the window with the BaanForm layout and links its menu to the other windows, to closing
 * and to ending the program. The constructor applies the layout first, then connects the actions
 * and finally runs FormCreate through Bewaak.
 */
#include "unit3.h"

#include "baanunit.h"
#include "randunit.h"
#include "toolkit.h"
#include "ui_BaanForm.h"
#include "unit1.h"
#include "unit2.h"
#include "unit4.h"

TBaanForm* BaanForm = nullptr;

TBaanForm::TBaanForm(QWidget* ouder) : TForm(ouder), ui(new Ui::BaanForm)
{
    ui->setupUi(this);
    LayoutToepassen();

    // The actions exist only after setupUi, so connecting them has to come later than that call.
    Verbind(ui->Toelichting1, &QAction::triggered, [this] { Toelichting1Click(); });
    Verbind(ui->Grensveld1, &QAction::triggered, [this] { Grensveld1Click(); });
    Verbind(ui->Sluiten1, &QAction::triggered, [this] { Sluiten1Click(); });
    Verbind(ui->Afsluiten1, &QAction::triggered, [this] { Afsluiten1Click(); });
    Verbind(ui->Help2, &QAction::triggered, [this] { Help2Click(); });
    Verbind(ui->About1, &QAction::triggered, [this] { About1Click(); });

    Bewaak([this] { FormCreate(); });
}

TBaanForm::~TBaanForm() = default;

void TBaanForm::FormCreate() {}

void TBaanForm::ResetButtonClick() {}

void TBaanForm::FormShow()
{
    ResetButtonClick();
}

// The global pointer is read at the click, so the order in which the windows are constructed does
// not matter here.
void TBaanForm::Toelichting1Click() { OpenVenster(ToelichtingForm); }
void TBaanForm::Grensveld1Click() { OpenVenster(RandForm); }
void TBaanForm::Sluiten1Click() { Close(); }
void TBaanForm::Afsluiten1Click() { AfsluitenNaBevestiging(); }
void TBaanForm::Help2Click() { OpenVenster(HelpForm); }
void TBaanForm::About1Click() { AboutBox->Show(); }
