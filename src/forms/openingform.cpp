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
    RegistreerVenster(Naar::Opening, OpeningForm);
    RegistreerVenster(Naar::Toelichting, ToelichtingForm);
    RegistreerVenster(Naar::Zwierlijn, BaanForm);
    RegistreerVenster(Naar::About, AboutBox);
    RegistreerVenster(Naar::Help, HelpForm);
    RegistreerVenster(Naar::Grensveld, RandForm);
    RegistreerVenster(Naar::Kaart, KaartForm);
}

void RuimVenstersOp()
{
    for (Naar doel :
         {Naar::Opening, Naar::Toelichting, Naar::Zwierlijn, Naar::About, Naar::Help, Naar::Grensveld, Naar::Kaart})
        RegistreerVenster(doel, nullptr);
    delete KaartForm;
    KaartForm = nullptr;
    delete RandForm;
    RandForm = nullptr;
    delete HelpForm;
    HelpForm = nullptr;
    delete AboutBox;
    AboutBox = nullptr;
    delete BaanForm;
    BaanForm = nullptr;
    delete ToelichtingForm;
    ToelichtingForm = nullptr;
    delete OpeningForm;
    OpeningForm = nullptr;
}
