/*
 * Shows the explanation text and connects each menu action to a small method that opens another
 * window, closes this one or ends the program. The other windows are reached through global
 * pointers.
 */
#include "unit2.h"

#include "baanunit.h"
#include "randunit.h"
#include "toolkit.h"
#include "ui_ToelichtingForm.h"
#include "unit1.h"
#include "unit3.h"
#include "unit4.h"

TToelichtingForm* ToelichtingForm = nullptr;

TToelichtingForm::TToelichtingForm(QWidget* ouder) : TForm(ouder), ui(new Ui::ToelichtingForm)
{
    ui->setupUi(this);
    LayoutToepassen();
    ui->Memo1->setPlainText(BronTekst(":/texts/toelichting.txt"));

    // The lambda reads no window pointer yet; Programma1Click looks at BaanForm when the user
    // chooses the item, so that window may be created after this one.
    Verbind(ui->Programma1, &QAction::triggered, [this] { Programma1Click(); });
    Verbind(ui->Grensveld1, &QAction::triggered, [this] { Grensveld1Click(); });
    Verbind(ui->Sluiten1, &QAction::triggered, [this] { Sluiten1Click(); });
    Verbind(ui->Afsluiten1, &QAction::triggered, [this] { Afsluiten1Click(); });
    Verbind(ui->Help2, &QAction::triggered, [this] { Help2Click(); });
    Verbind(ui->About1, &QAction::triggered, [this] { About1Click(); });
}

// The destructor stands here, where ui_ToelichtingForm.h makes the type held by unique_ptr
// complete.
TToelichtingForm::~TToelichtingForm() = default;

void TToelichtingForm::Programma1Click() { OpenVenster(BaanForm); }
void TToelichtingForm::Grensveld1Click() { OpenVenster(RandForm); }
void TToelichtingForm::Sluiten1Click() { Close(); }
void TToelichtingForm::Afsluiten1Click() { AfsluitenNaBevestiging(); }
void TToelichtingForm::Help2Click() { OpenVenster(HelpForm); }
void TToelichtingForm::About1Click() { AboutBox->Show(); }
