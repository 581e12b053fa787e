// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekstform.h"

#include "navigatie.h"
#include "toolkit.h"
#include "ui_HelpForm.h"
#include "ui_ToelichtingForm.h"

#include <memory>

// Fills one window class with either of two generated layouts and its matching text. The
// constructor picks both by Soort, and Hertalen later refreshes the layout and the text without
// knowing which layout was used.
TTekstForm* HelpForm = nullptr;
TTekstForm* ToelichtingForm = nullptr;

template <class Layout>
void TTekstForm::Opbouwen(const QString& bron)
{
    auto ui = std::make_shared<Layout>();
    ui->setupUi(this);
    LayoutToepassen();
    bron_ = bron;
    memo_ = ui->Memo1;
    // The lambda hides the layout type from the class and shares ownership of ui, which keeps it
    // alive for later calls.
    layoutHertalen_ = [this, ui] { ui->retranslateUi(this); };
    TekstTonen();
    VerbindNavigatie(this);
}

TTekstForm::TTekstForm(Soort soort, QWidget* ouder) : TForm(ouder)
{
    if (soort == Soort::Help)
        Opbouwen<Ui::HelpForm>(QStringLiteral(":/texts/help.txt"));
    else
        Opbouwen<Ui::ToelichtingForm>(QStringLiteral(":/texts/toelichting.txt"));
}

TTekstForm::~TTekstForm() = default;

void TTekstForm::TekstTonen()
{
    memo_->setPlainText(BronTekst(TaalBron(bron_)));
}

void TTekstForm::Hertalen()
{
    layoutHertalen_();
    TekstTonen();
}
