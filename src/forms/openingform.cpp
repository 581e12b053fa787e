// SPDX-License-Identifier: GPL-3.0-or-later
#include "openingform.h"

#include "aboutbox.h"
#include "baanform.h"
#include "kaartform.h"
#include "lesform.h"
#include "navigatie.h"
#include "randform.h"
#include "tekstform.h"
#include "toolkit.h"

#include <QPixmap>

TOpeningForm* OpeningForm = nullptr;

TOpeningForm::TOpeningForm(QWidget* ouder) : TForm(ouder)
{
    setupUi(this);
    // The picture is drawn at its own size in the control's top-left corner; what it leaves free
    // shows the window's background.
    Illustratie->setPixmap(QPixmap(":/pictures/opening.bmp"));
    LayoutToepassen();

    VerbindNavigatie(this);
}

TOpeningForm::~TOpeningForm() = default;

void TOpeningForm::Hertalen()
{
    retranslateUi(this);
}

void MaakVensters()
{
    OpeningForm = new TOpeningForm;
    TForm::SetMainForm(OpeningForm);
    ToelichtingForm = new TTekstForm(TTekstForm::Soort::Toelichting);
    BaanForm = new TBaanForm;
    AboutBox = new TAboutBox;
    HelpForm = new TTekstForm(TTekstForm::Soort::Help);
    RandForm = new TRandForm;
    KaartForm = new TKaartForm;
    LesForm = new TLesForm;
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
    case Naar::Lessen: return LesForm;
    case Naar::About: return AboutBox;
    default: break;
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
    weg(LesForm);
    weg(KaartForm);
    weg(RandForm);
    weg(HelpForm);
    weg(AboutBox);
    weg(BaanForm);
    weg(ToelichtingForm);
    weg(OpeningForm);
}
