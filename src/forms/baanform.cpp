// SPDX-License-Identifier: GPL-3.0-or-later
#include "baanform.h"

#include "sessies.h"

#include "beschrijving.h"
#include "keuzelijst.h"
#include "navigatie.h"
#include "tekening.h"
#include "toolkit.h"

#include <QCheckBox>
#include <QLabel>

#include <ctime>

TBaanForm* BaanForm = nullptr;

namespace {

// The keyboard's way to the box "Ook met minder cijfers". The box takes no focus, so that checking
// it between two presses of "Teken" leaves the focus there and stepping with Enter goes on; Tab
// passes it by.
constexpr QKeyCombination MinderCijfersToets = Qt::ALT | Qt::Key_M;

} // namespace

TBaanForm::TBaanForm(QWidget* ouder) : TForm(ouder)
{
    setupUi(this);
    LayoutToepassen();
    Koppelen(PaintBox,
             {aEdit, bEdit, xEdit, yEdit, betaEdit, ResetABButton, TekenButton, coordComboBox, coordLabel,
              actCoordLabel, aantalIterLabel, muisCoordLabel, minderCijfersCheckBox, doubleLabel, singleLabel});

    // The cursor's coordinates are a read-out only: the mouse goes through them to the plot.
    muisCoordLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    KeuzeLijstVullen(coordComboBox, HoekKeuzes);

    VerbindNavigatie(this);
    Verbind(TekenButton, &QPushButton::clicked, [this] { TekenButtonClick(); });
    Verbind(ResetButton, &QPushButton::clicked, [this] { ResetButtonClick(); });
    Verbind(ResetABButton, &QPushButton::clicked, [this] { ResetABButtonClick(); });
    Verbind(minderCijfersCheckBox, &QCheckBox::toggled, [this] { minderCijfersCheckBoxClick(); });
    minderCijfersCheckBox->setShortcut(MinderCijfersToets);
    VerbindTekening(this, PaintBox, Opslaan1, Kopieren1, Afdrukken1,
                    [this] { return MetSessie(BeschrijfBaan(Model(), MaakTijdTekst(std::time(nullptr)))); });
    OnEnter(aEdit, [this] { Model().BijEnterA(); });
    OnEnter(bEdit, [this] { Model().BijEnterB(); });
    OnEnter(xEdit, [this] { Model().BijEnterX(); });
    OnEnter(yEdit, [this] { Model().BijEnterY(); });
    OnEnter(betaEdit, [this] { Model().BijEnterBeta(); });
    OnSelect(coordComboBox, [this] { coordComboBoxSelect(); });
    PaintBox->OnPaint = [this] { PaintBoxPaint(); };
    PaintBox->OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { PaintBoxMouseDown(x, y); };
    PaintBox->OnMouseMove = [this](TShiftState, int x, int y) { PaintBoxMouseMove(x, y); };
    // The keyboard points at the plot with the cross, as the mouse does.
    PaintBox->ZetToetsenbordKruis(true);
    PaintBox->OnBeschrijving = [this] {
        const QPoint kruis = PaintBox->Kruis();
        return OmschrijfBaan(Model(), kruis.x(), kruis.y());
    };

    Bewaak([this] { FormCreate(); });
}

TBaanForm::~TBaanForm() = default;

void TBaanForm::Hertalen()
{
    retranslateUi(this);
    KeuzeLijstHertalen(coordComboBox, HoekKeuzes);
    // A button's new text sets its shortcut to the text's access key, of which it has none.
    minderCijfersCheckBox->setShortcut(MinderCijfersToets);
}

void TBaanForm::FormCreate()
{
    Model().BijAanmaak();
}

void TBaanForm::FormShow()
{
    ResetButtonClick();
}

void TBaanForm::ResetButtonClick()
{
    Model().BijReset();
}

void TBaanForm::ResetABButtonClick()
{
    Model().BijResetAB();
}

void TBaanForm::TekenButtonClick()
{
    Model().BijTeken();
}

void TBaanForm::PaintBoxPaint()
{
    Model().TekenAchtergrond(PaintBox->Canvas());
}

void TBaanForm::PaintBoxMouseMove(int x, int y)
{
    Model().BijMuisBeweging(x, y);
}

void TBaanForm::PaintBoxMouseDown(int x, int y)
{
    Model().BijDruk(x, y);
}

void TBaanForm::coordComboBoxSelect()
{
    Model().BijKeuze(coordComboBox->currentIndex());
}

void TBaanForm::minderCijfersCheckBoxClick()
{
    Model().BijMinderCijfers(minderCijfersCheckBox->isChecked());
}

void TBaanForm::ZetZin(BaanDeel label, const Zin& zin)
{
    ::ZetZin(qobject_cast<QLabel*>(Besturing(label)), zin);
}

void TBaanForm::PlaatsMuisLabel(int links, int boven)
{
    muisCoordLabel->move(links, boven);
}
