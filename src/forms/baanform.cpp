// SPDX-License-Identifier: GPL-3.0-or-later
#include "baanform.h"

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

    // The cursor's coordinates are a read-out only: the mouse goes through them to the plot.
    muisCoordLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (const HoekKeuze& keuze : HoekKeuzes)
        coordComboBox->addItem(QString::fromUtf8(keuze.tekst));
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
    Verbind(ui->Opslaan1, &QAction::triggered, [this] { Opslaan1Click(); });
    Verbind(ui->Kopieren1, &QAction::triggered, [this] { Kopieren1Click(); });
    Verbind(ui->Afdrukken1, &QAction::triggered, [this] { Afdrukken1Click(); });
    OnKeyPress(aEdit, [this](char& key) { aEditKeyPress(key); });
    OnKeyPress(bEdit, [this](char& key) { bEditKeyPress(key); });
    OnKeyPress(xEdit, [this](char& key) { xEditKeyPress(key); });
    OnKeyPress(yEdit, [this](char& key) { yEditKeyPress(key); });
    OnKeyPress(betaEdit, [this](char& key) { betaEditKeyPress(key); });
    OnSelect(coordComboBox, [this] { coordComboBoxSelect(); });
    PaintBox->OnPaint = [this] { PaintBoxPaint(); };
    PaintBox->OnMouseDown = [this](TMouseButton knop, TShiftState s, int x, int y) {
        PaintBoxMouseDown(knop, s, x, y);
    };
    PaintBox->OnMouseMove = [this](TShiftState s, int x, int y) { PaintBoxMouseMove(s, x, y); };

    Bewaak([this] { FormCreate(); });
}

TBaanForm::~TBaanForm() = default;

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

void TBaanForm::PaintBoxMouseMove(TShiftState, int x, int y)
{
    baan_.PaintBoxMouseMove(x, y);
}

void TBaanForm::PaintBoxMouseDown(TMouseButton, TShiftState, int x, int y)
{
    baan_.PaintBoxMouseDown(x, y);
}

// Enter is handled here and goes no further; other keys edit the field.
void TBaanForm::aEditKeyPress(char& key)
{
    if (key != 13)
        return;
    key = 0;
    baan_.aEditEnter();
}

void TBaanForm::bEditKeyPress(char& key)
{
    if (key != 13)
        return;
    key = 0;
    baan_.bEditEnter();
}

void TBaanForm::xEditKeyPress(char& key)
{
    if (key != 13)
        return;
    key = 0;
    baan_.xEditEnter();
}

void TBaanForm::yEditKeyPress(char& key)
{
    if (key != 13)
        return;
    key = 0;
    baan_.yEditEnter();
}

void TBaanForm::betaEditKeyPress(char& key)
{
    if (key != 13)
        return;
    key = 0;
    baan_.betaEditEnter();
}

void TBaanForm::coordComboBoxSelect()
{
    baan_.coordComboBoxSelect(coordComboBox->currentIndex());
}

void TBaanForm::Opslaan1Click()
{
    TekeningOpslaan(this, PaintBox, BeschrijfBaan(baan_, MaakTijdTekst(std::time(nullptr))));
}

void TBaanForm::Kopieren1Click()
{
    TekeningKopieren(PaintBox);
}

void TBaanForm::Afdrukken1Click()
{
    TekeningAfdrukken(this, PaintBox, BeschrijfBaan(baan_, MaakTijdTekst(std::time(nullptr))));
}

// ---------------------------------------------------------------------------------------------
// What the orbit asks of the window

QWidget* TBaanForm::Besturing(BaanDeel deel) const
{
    switch (deel) {
    case BaanDeel::aEdit: return aEdit;
    case BaanDeel::bEdit: return bEdit;
    case BaanDeel::xEdit: return xEdit;
    case BaanDeel::yEdit: return yEdit;
    case BaanDeel::betaEdit: return betaEdit;
    case BaanDeel::ResetABButton: return ResetABButton;
    case BaanDeel::TekenButton: return TekenButton;
    case BaanDeel::coordComboBox: return coordComboBox;
    case BaanDeel::coordLabel: return coordLabel;
    case BaanDeel::actCoordLabel: return actCoordLabel;
    case BaanDeel::aantalIterLabel: return aantalIterLabel;
    case BaanDeel::muisCoordLabel: return muisCoordLabel;
    }
    return nullptr;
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
