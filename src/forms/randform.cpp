// SPDX-License-Identifier: GPL-3.0-or-later
#include "randform.h"

#include "sessies.h"

#include "beschrijving.h"
#include "keuzelijst.h"
#include "navigatie.h"
#include "overdracht.h"
#include "tekening.h"
#include "toolkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <ctime>

// Set by MaakVensters and null again after RuimVenstersOp; NaarGrensveld tests it and does nothing
// while it is null.
TRandForm* RandForm = nullptr;

TRandForm::TRandForm(QWidget* ouder) : TForm(ouder)
{
    setupUi(this);
    LayoutToepassen();
    Koppelen(PaintBox,
             {aEdit, bEdit, abKeuzeComboBox, ResetABButton, TekenButton, ResetButton, ZoomLabel, Panel1, BaanCheckBox},
             Panel1);

    // Filled before the selection is connected further down, so filling the list cannot reach
    // abKeuzeComboBoxSelect as a choice.
    KeuzeLijstVullen(abKeuzeComboBox, RandKeuzes);

    VerbindNavigatie(this);
    Verbind(TekenButton, &QPushButton::clicked, [this] { TekenButtonClick(); });
    Verbind(ResetButton, &QPushButton::clicked, [this] { ResetButtonClick(); });
    Verbind(ResetABButton, &QPushButton::clicked, [this] { ResetABButtonClick(); });
    // The description is handed over as a function, so its time, picture and session are those of
    // the moment it is called, not of this constructor.
    VerbindTekening(this, PaintBox, Opslaan1, Kopieren1, Afdrukken1,
                    [this] { return MetSessie(BeschrijfRand(Model().Beeld(), MaakTijdTekst(std::time(nullptr)))); });
    // Enter in a or b reads and checks the value.
    OnEnter(aEdit, [this] { Model().BijEnterA(); });
    OnEnter(bEdit, [this] { Model().BijEnterB(); });
    OnSelectMetAanvullen(abKeuzeComboBox, [this] { abKeuzeComboBoxSelect(); });
    // toggled, unlike clicked, also fires when code changes the box, so the model hears of that
    // too.
    Verbind(BaanCheckBox, &QCheckBox::toggled, [this] { Model().BijBaanKeuze(BaanCheckBox->isChecked()); });
    PaintBox->OnPaint = [this] { PaintBoxPaint(); };
    PaintBox->OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { PaintBoxMouseDown(x, y); };
    // The keyboard zooms at the cross, as a click there does.
    PaintBox->ZetToetsenbordKruis(true);
    // B at the cross: the orbit that gave that pixel its colour, in Zwierlijn.
    PaintBox->OnKeyDown = [this](int toets, TShiftState) {
        if (toets != Qt::Key_B)
            return false;
        const QPoint kruis = PaintBox->Kruis();
        Model().BaanVanPixel(kruis.x(), kruis.y());
        return true;
    };
    PaintBox->OnBeschrijving = [this] {
        const QPoint kruis = PaintBox->Kruis();
        return OmschrijfRand(Model().Beeld(), kruis.x(), kruis.y());
    };
}

TRandForm::~TRandForm() = default;

void TRandForm::Hertalen()
{
    retranslateUi(this);
    // The items of the preset list come from RandKeuzes and not from the layout, so retranslateUi
    // alone would leave them in the old language.
    KeuzeLijstHertalen(abKeuzeComboBox, RandKeuzes);
}

void TRandForm::FormShow()
{
    Model().BijTonen();
}

void TRandForm::abKeuzeComboBoxSelect()
{
    // The model gets the position in the list, so the order of RandKeuzes matters; Qt gives -1
    // when no item is current.
    Model().BijKeuze(abKeuzeComboBox->currentIndex());
}

void TRandForm::TekenButtonClick()
{
    Model().BijTeken();
}

void TRandForm::ResetButtonClick()
{
    Model().BijReset();
}

void TRandForm::ResetABButtonClick()
{
    Model().BijResetAB();
}

void TRandForm::PaintBoxMouseDown(int x, int y)
{
    Model().BijDruk(x, y);
}

void TRandForm::PaintBoxPaint()
{
    Model().TekenAchtergrond(PaintBox->Canvas());
}

// ---------------------------------------------------------------------------------------------
// What the model asks of the window

void TRandForm::NaarOpeningsPositie()
{
    // Without an opening window Venster gives null, and this window keeps its place.
    if (const TForm* opening = Venster(Naar::Opening)) {
        SetTop(opening->Top());
        SetLeft(opening->Left());
    }
}

// The boundary window stays open here: NaarZwierlijnVanPunt shows the orbit window without hiding
// another.
void TRandForm::BaanTonen(double a, double b, double x, double y)
{
    NaarZwierlijnVanPunt(a, b, x, y);
}
