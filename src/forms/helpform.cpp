// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpform.h"

#include "navigatie.h"
#include "toolkit.h"
#include "ui_HelpForm.h"

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm(QWidget* ouder) : TForm(ouder), ui(new Ui::HelpForm)
{
    ui->setupUi(this);
    LayoutToepassen();
    ui->Memo1->setPlainText(BronTekst(TaalBron(":/texts/help.txt")));

    // Each menu item is paired with its destination, so a new item needs only a pair here.
    VerbindNavigatie(this, {{ui->Programma1, Naar::Zwierlijn},
                            {ui->Grensveld1, Naar::Grensveld},
                            {ui->Toelichting1, Naar::Toelichting},
                            {ui->Kaart1, Naar::Kaart},
                            {ui->Sluiten1, Naar::Sluiten},
                            {ui->Afsluiten1, Naar::Afsluiten},
                            {ui->About2, Naar::About}});
}

THelpForm::~THelpForm() = default;

// The help text is loaded from a resource and not from the form's own design, so retranslateUi
// does not renew it; it is fetched again through TaalBron, as in the constructor.
void THelpForm::Hertalen()
{
    ui->retranslateUi(this);
    ui->Memo1->setPlainText(BronTekst(TaalBron(":/texts/help.txt")));
}
