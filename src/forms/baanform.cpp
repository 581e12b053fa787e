// SPDX-License-Identifier: GPL-3.0-or-later
#include "baanform.h"

#include "beschrijving.h"
#include "navigatie.h"
#include "tekening.h"
#include "toolkit.h"
#include "ui_BaanForm.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <ctime>

TBaanForm* BaanForm = nullptr;

namespace {

// Items of a drop-down list at a fixed height.
class VasteItemHoogte : public QStyledItemDelegate {
public:
    VasteItemHoogte(int hoogte, QObject* ouder) : QStyledItemDelegate(ouder), hoogte_(hoogte) {}
    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(optie, index).width(), hoogte_};
    }

private:
    int hoogte_;
};

} // namespace

TBaanForm::TBaanForm(QWidget* ouder) : TForm(ouder), ui(new Ui::BaanForm)
{
    ui->setupUi(this);
    LayoutToepassen();

    PaintBox = ui->PaintBox;
    aEdit = ui->aEdit;
    bEdit = ui->bEdit;
    xEdit = ui->xEdit;
    yEdit = ui->yEdit;
    betaEdit = ui->betaEdit;
    TekenButton = ui->TekenButton;
    ResetButton = ui->ResetButton;
    ResetABButton = ui->ResetABButton;
    coordComboBox = ui->coordComboBox;
    invulPanel = ui->invulPanel;
    coordLabel = ui->coordLabel;
    actCoordLabel = ui->actCoordLabel;
    aantalIterLabel = ui->aantalIterLabel;
    muisCoordLabel = ui->muisCoordLabel;
    besturingen_ = {aEdit,       bEdit,         xEdit,      yEdit,         betaEdit,        ResetABButton,
                    TekenButton, coordComboBox, coordLabel, actCoordLabel, aantalIterLabel, muisCoordLabel};

    // The cursor's coordinates are a read-out only: the mouse goes through them to the plot.
    muisCoordLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (const HoekKeuze& keuze : HoekKeuzes)
        coordComboBox->addItem(Vertaald(KernContext, keuze.tekst));
    const QVariant itemHoogte = coordComboBox->property("itemHoogte");
    if (itemHoogte.isValid())
        coordComboBox->view()->setItemDelegate(new VasteItemHoogte(itemHoogte.toInt(), coordComboBox));

    VerbindNavigatie(this, {{ui->Toelichting1, Naar::Toelichting},
                            {ui->Grensveld1, Naar::Grensveld},
                            {ui->Kaart1, Naar::Kaart},
                            {ui->Sluiten1, Naar::Sluiten},
                            {ui->Afsluiten1, Naar::Afsluiten},
                            {ui->Help2, Naar::Help},
                            {ui->About1, Naar::About}});

    Verbind(TekenButton, &QPushButton::clicked, [this] { TekenButtonClick(); });
    Verbind(ResetButton, &QPushButton::clicked, [this] { ResetButtonClick(); });
    Verbind(ResetABButton, &QPushButton::clicked, [this] { ResetABButtonClick(); });
    VerbindTekening(this, PaintBox, ui->Opslaan1, ui->Kopieren1, ui->Afdrukken1,
                    [this] { return BeschrijfBaan(baan_, MaakTijdTekst(std::time(nullptr))); });
    OnEnter(aEdit, [this] { baan_.aEditEnter(); });
    OnEnter(bEdit, [this] { baan_.bEditEnter(); });
    OnEnter(xEdit, [this] { baan_.xEditEnter(); });
    OnEnter(yEdit, [this] { baan_.yEditEnter(); });
    OnEnter(betaEdit, [this] { baan_.betaEditEnter(); });
    OnSelect(coordComboBox, [this] { coordComboBoxSelect(); });
    PaintBox->OnPaint = [this] { PaintBoxPaint(); };
    PaintBox->OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { PaintBoxMouseDown(x, y); };
    PaintBox->OnMouseMove = [this](TShiftState, int x, int y) { PaintBoxMouseMove(x, y); };
    // The keyboard points at the plot with the cross, as the mouse does.
    PaintBox->ZetToetsenbordKruis(true);
    PaintBox->OnBeschrijving = [this] {
        const QPoint kruis = PaintBox->Kruis();
        return OmschrijfBaan(baan_, kruis.x(), kruis.y());
    };

    Bewaak([this] { FormCreate(); });
}

TBaanForm::~TBaanForm() = default;

void TBaanForm::Hertalen()
{
    ui->retranslateUi(this);
    for (int i = 0; i < coordComboBox->count() && i < AantalHoekKeuzes; ++i)
        coordComboBox->setItemText(i, Vertaald(KernContext, HoekKeuzes[size_t(i)].tekst));
}

void TBaanForm::FormCreate()
{
    baan_.FormCreate();
}

void TBaanForm::FormShow()
{
    ResetButtonClick();
}

void TBaanForm::ResetButtonClick()
{
    baan_.ResetButtonClick();
}

void TBaanForm::ResetABButtonClick()
{
    baan_.ResetABButtonClick();
}

void TBaanForm::TekenButtonClick()
{
    baan_.TekenButtonClick();
}

void TBaanForm::PaintBoxPaint()
{
    baan_.PaintBoxPaint(PaintBox->Canvas());
}

void TBaanForm::PaintBoxMouseMove(int x, int y)
{
    baan_.PaintBoxMouseMove(x, y);
}

void TBaanForm::PaintBoxMouseDown(int x, int y)
{
    baan_.PaintBoxMouseDown(x, y);
}

void TBaanForm::coordComboBoxSelect()
{
    baan_.coordComboBoxSelect(coordComboBox->currentIndex());
}

// ---------------------------------------------------------------------------------------------
// What the orbit asks of the window

QWidget* TBaanForm::Besturing(BaanDeel deel) const
{
    return besturingen_.at(static_cast<size_t>(deel));
}

Canvas& TBaanForm::Plot()
{
    return PaintBox->Canvas();
}

std::string TBaanForm::Tekst(BaanDeel deel)
{
    return BesturingTekst(Besturing(deel));
}

void TBaanForm::ZetTekst(BaanDeel deel, const std::string& tekst)
{
    ZetBesturingTekst(Besturing(deel), tekst);
}

void TBaanForm::ZetIngeschakeld(BaanDeel deel, bool aan)
{
    Besturing(deel)->setEnabled(aan);
}

void TBaanForm::ZetFocus(BaanDeel deel)
{
    VraagFocus(Besturing(deel));
}

void TBaanForm::PlaatsMuisLabel(int links, int boven)
{
    muisCoordLabel->move(links, boven);
}

void TBaanForm::KiesItem(int index)
{
    coordComboBox->setCurrentIndex(index);
}

void TBaanForm::Bericht(const std::string& tekst)
{
    ShowMessage(tekst);
}

void TBaanForm::HertekenPlot()
{
    PaintBox->LeegEnHerteken();
}
