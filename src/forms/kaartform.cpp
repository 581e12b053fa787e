// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaartform.h"

#include "beschrijving.h"
#include "navigatie.h"
#include "overdracht.h"
#include "toolkit.h"
#include "voorbeeldtekenaar.h"

#include <QCheckBox>
#include <QPushButton>

// Joins the controls of the map window to a model that holds the map and its rules. The
// constructor connects each control to a short handler, which passes the event to Model(). In the
// other direction the model calls the overrides at the end, which open other windows or change the
// small picture. voorbeeldC_ remembers the c of that picture, so that its caption can be made
// again after a language switch.
TKaartForm* KaartForm = nullptr;

TKaartForm::TKaartForm(QWidget* ouder) : TForm(ouder)
{
    // Comes first, because it makes the controls that all the lines below use.
    setupUi(this);
    LayoutToepassen();
    Koppelen(PaintBox,
             {PaintBox, cLabel, GrensveldButton, BaanButton, InzoomenButton, UitzoomenButton, ResetButton, GedragLabel,
              LegendaLabel, AanbevolenCheckBox, BaanVanNulCheckBox},
             Panel1);
    voorbeeld_ = std::make_unique<VoorbeeldTekenaar>(VoorbeeldBox);
    VoorbeeldBox->OnPaint = [this] { voorbeeld_->Herteken(); };

    VerbindNavigatie(this);
    Verbind(GrensveldButton, &QPushButton::clicked, [this] { GrensveldButtonClick(); });
    Verbind(BaanButton, &QPushButton::clicked, [this] { BaanButtonClick(); });
    Verbind(InzoomenButton, &QPushButton::clicked, [this] { InzoomenButtonClick(); });
    Verbind(UitzoomenButton, &QPushButton::clicked, [this] { UitzoomenButtonClick(); });
    Verbind(ResetButton, &QPushButton::clicked, [this] { ResetButtonClick(); });
    // toggled also fires when code changes the box, not just on a click, so the model hears of
    // both.
    Verbind(AanbevolenCheckBox, &QCheckBox::toggled, [this] { AanbevolenCheckBoxClick(); });
    Verbind(BaanVanNulCheckBox, &QCheckBox::toggled, [this] { BaanVanNulCheckBoxClick(); });
    PaintBox->OnPaint = [this] { PaintBoxPaint(); };
    PaintBox->OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { PaintBoxMouseDown(x, y); };
    PaintBox->OnMouseMove = [this](TShiftState, int x, int y) { Model().BijMuisBeweging(x, y); };
    // The PaintBox has a handler here for moves but none for leaving, so eventFilter watches for
    // that.
    PaintBox->installEventFilter(this);
    // The arrow keys move the chosen c itself, which is the cross: Enter or Space presses there.
    PaintBox->OnPijl = [this](int dx, int dy) { PaintBoxPijl(dx, dy); };
    PaintBox->ZetToetsenbordKruis(true);
    PaintBox->OnBeschrijving = [this] { return OmschrijfKaart(Model().Toestand()); };
}

// Defined here, where VoorbeeldTekenaar is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TKaartForm::~TKaartForm() = default;

void TKaartForm::Hertalen()
{
    // Puts back the texts of the layout, so the texts made at run time have to be set after it.
    retranslateUi(this);
    // The words under the map, which the model made, and the small picture's caption; the
    // picture itself stays.
    Model().GedragTonen();
    VoorbeeldBijschrift();
}

void TKaartForm::FormShow()
{
    Model().BijTonen();
}

bool TKaartForm::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    if (object == PaintBox && gebeurtenis->type() == QEvent::Leave)
        Bewaak([&] { Model().BijMuisWeg(); });
    return TForm::eventFilter(object, gebeurtenis);
}

bool TKaartForm::VoorbeeldKlaar() const
{
    return voorbeeld_->Klaar();
}

void TKaartForm::ToonVoorbeeld(bool tonen, double a, double b)
{
    // A request that comes before the constructor has made voorbeeld_ is dropped, and voorbeeldC_
    // stays empty.
    if (!voorbeeld_)
        return;
    if (tonen) {
        voorbeeld_->Teken(a, b);
        voorbeeldC_ = std::pair{a, b};
    } else {
        voorbeeld_->Leeg();
        voorbeeldC_.reset();
    }
    // Must follow the change of voorbeeldC_, from which the caption is made.
    VoorbeeldBijschrift();
}

void TKaartForm::VoorbeeldBijschrift()
{
    if (voorbeeldC_) {
        Zin bijschrift = ZW_ZIN("Kaart", "Grensveld van %1");
        bijschrift.waarden = {KeuzeTekst(voorbeeldC_->first, voorbeeldC_->second)};
        ::ZetZin(VoorbeeldLabel, bijschrift);
    } else
        ::ZetTekst(VoorbeeldLabel, "");
    // Reads the label's text, so it has to come after the label is set. Without a picture the box
    // is described by its tooltip instead.
    VoorbeeldBox->setAccessibleDescription(voorbeeldC_ ? VoorbeeldLabel->text() : VoorbeeldBox->toolTip());
}

void TKaartForm::PaintBoxPaint()
{
    Model().TekenAchtergrond(PaintBox->Canvas());
}

void TKaartForm::PaintBoxMouseDown(int x, int y)
{
    Model().BijDruk(x, y);
}

void TKaartForm::PaintBoxPijl(int dx, int dy)
{
    Model().BijPijl(dx, dy);
}

void TKaartForm::GrensveldButtonClick()
{
    Model().BijGrensveld();
}

void TKaartForm::BaanButtonClick()
{
    Model().BijBaan();
}

void TKaartForm::InzoomenButtonClick()
{
    Model().BijInzoomen();
}

void TKaartForm::UitzoomenButtonClick()
{
    Model().BijUitzoomen();
}

void TKaartForm::ResetButtonClick()
{
    Model().BijReset();
}

void TKaartForm::AanbevolenCheckBoxClick()
{
    Model().BijAanbevolen(AanbevolenCheckBox->isChecked());
}

void TKaartForm::BaanVanNulCheckBoxClick()
{
    Model().BijBaanVanNul(BaanVanNulCheckBox->isChecked());
}

// ---------------------------------------------------------------------------------------------
// What the model asks of the window

void TKaartForm::TekenInGrensveld(double a, double b)
{
    NaarGrensveld(this, a, b);
}

void TKaartForm::BaanVanNulInZwierlijn(double a, double b)
{
    NaarZwierlijnVanNul(this, a, b);
}
