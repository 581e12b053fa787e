// SPDX-License-Identifier: GPL-3.0-or-later
#include "toelichtingform.h"

#include "navigatie.h"
#include "toolkit.h"
#include "ui_ToelichtingForm.h"

// Shows the explanation text in its own window and hands the menu to VerbindNavigatie as a table
// of actions and destinations. A change of language goes through Hertalen, which sets the layout's
// texts and then loads the text again.
TToelichtingForm* ToelichtingForm = nullptr;

TToelichtingForm::TToelichtingForm(QWidget* ouder) : TForm(ouder), ui(new Ui::ToelichtingForm)
{
    ui->setupUi(this);
    LayoutToepassen();
    ui->Memo1->setPlainText(BronTekst(TaalBron(":/texts/toelichting.txt")));

    VerbindNavigatie(this, {{ui->Programma1, Naar::Zwierlijn},
                            {ui->Grensveld1, Naar::Grensveld},
                            {ui->Kaart1, Naar::Kaart},
                            {ui->Sluiten1, Naar::Sluiten},
                            {ui->Afsluiten1, Naar::Afsluiten},
                            {ui->Help2, Naar::Help},
                            {ui->About1, Naar::About}});
}

// Defined here because unique_ptr needs the complete Ui type to delete it; the header only
// declares it.
TToelichtingForm::~TToelichtingForm() = default;

void TToelichtingForm::Hertalen()
{
    ui->retranslateUi(this);
    ui->Memo1->setPlainText(BronTekst(TaalBron(":/texts/toelichting.txt")));
}
