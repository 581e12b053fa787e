// SPDX-License-Identifier: GPL-3.0-or-later
#include "openingform.h"

#include "aboutbox.h"
#include "baanform.h"
#include "helpform.h"
#include "kaartform.h"
#include "navigatie.h"
#include "randform.h"
#include "toelichtingform.h"
#include "toolkit.h"
#include "ui_OpeningForm.h"

#include <QPixmap>

TOpeningForm* OpeningForm = nullptr;

TOpeningForm::TOpeningForm(QWidget* ouder) : TForm(ouder), ui(new Ui::OpeningForm)
{
    ui->setupUi(this);
    // The picture is drawn at its own size in the control's top-left corner; what it leaves free
    // shows the window's background.
    ui->Illustratie->setPixmap(QPixmap(":/pictures/opening.bmp"));
    LayoutToepassen();

    VerbindNavigatie(this, {{ui->Programma1, Naar::Zwierlijn},
                            {ui->Grensveld1, Naar::Grensveld},
                            {ui->Uitleg1, Naar::Toelichting},
                            {ui->Afsluiten1, Naar::Afsluiten},
                            {ui->Help2, Naar::Help},
                            {ui->About1, Naar::About},
                            {ui->btToelichting, Naar::Toelichting},
                            {ui->BaanButton, Naar::Zwierlijn},
                            {ui->RandButton, Naar::Grensveld},
                            {ui->Kaart1, Naar::Kaart},
                            {ui->KaartButton, Naar::Kaart}});
}

TOpeningForm::~TOpeningForm() = default;

void TOpeningForm::Hertalen()
{
    ui->retranslateUi(this);
}

void MaakVensters()
{
    OpeningForm = new TOpeningForm;
    TForm::SetMainForm(OpeningForm);
    ToelichtingForm = new TToelichtingForm;
    BaanForm = new TBaanForm;
    AboutBox = new TAboutBox;
    HelpForm = new THelpForm;
    RandForm = new TRandForm;
    KaartForm = new TKaartForm;
}

TForm* Venster(Naar doel)
{
    switch (doel) {
    case Naar::Opening: return OpeningForm;
    case Naar::Zwierlijn: return BaanForm;
    case Naar::Grensveld: return RandForm;
    case Naar::Toelichting: return ToelichtingForm;
    case Naar::Help: return HelpForm;
    case Naar::Kaart: return KaartForm;
    case Naar::About: return AboutBox;
    case Naar::Sluiten:
    case Naar::Afsluiten: break;
    }
    return nullptr;
}

void RuimVenstersOp()
{
    // In the reverse order of making; each reference is null again once its window is gone.
    auto weg = [](auto*& venster) {
        delete venster;
        venster = nullptr;
    };
    weg(KaartForm);
    weg(RandForm);
    weg(HelpForm);
    weg(AboutBox);
    weg(BaanForm);
    weg(ToelichtingForm);
    weg(OpeningForm);
}
