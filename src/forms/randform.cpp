// SPDX-License-Identifier: GPL-3.0-or-later
#include "randform.h"

#include "beschrijving.h"
#include "navigatie.h"
#include "overdracht.h"
#include "tekening.h"
#include "toolkit.h"
#include "ui_RandForm.h"
#include "zoompaneel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <ctime>

TRandForm* RandForm = nullptr;

TRandForm::TRandForm(QWidget* ouder) : TForm(ouder), ui(new Ui::RandForm)
{
    ui->setupUi(this);
    LayoutToepassen();

    PaintBox = ui->PaintBox;
    invulPanel = ui->invulPanel;
    aEdit = ui->aEdit;
    bEdit = ui->bEdit;
    abKeuzeComboBox = ui->abKeuzeComboBox;
    ResetABButton = ui->ResetABButton;
    UitlegMemo = ui->UitlegMemo;
    TekenButton = ui->TekenButton;
    ResetButton = ui->ResetButton;
    ZoomLabel = ui->ZoomLabel;
    Panel1 = ui->Panel1;
    AantalLabel = ui->AantalLabel;
    VergrotingLabel = ui->VergrotingLabel;
    CoordLabel = ui->CoordLabel;
    BreedteLabel = ui->BreedteLabel;
    HoogteLabel = ui->HoogteLabel;
    BaanCheckBox = ui->BaanCheckBox;
    besturingen_ = {aEdit, bEdit, abKeuzeComboBox, ResetABButton, TekenButton, ResetButton, ZoomLabel, Panel1};

    for (const RandKeuze& keuze : RandKeuzes)
        abKeuzeComboBox->addItem(Vertaald(KernContext, keuze.tekst));
    // The preset list completes typed text itself (see LijstAanvullen).
    abKeuzeComboBox->setCompleter(nullptr);

    VerbindNavigatie(this, {{ui->Zwierlijn1, Naar::Zwierlijn},
                            {ui->Toelichting1, Naar::Toelichting},
                            {ui->Kaart1, Naar::Kaart},
                            {ui->Sluiten1, Naar::Sluiten},
                            {ui->Afsluiten1, Naar::Afsluiten},
                            {ui->Help2, Naar::Help},
                            {ui->About1, Naar::About}});

    Verbind(TekenButton, &QPushButton::clicked, [this] { TekenButtonClick(); });
    Verbind(ResetButton, &QPushButton::clicked, [this] { ResetButtonClick(); });
    Verbind(ResetABButton, &QPushButton::clicked, [this] { ResetABButtonClick(); });
    VerbindTekening(this, PaintBox, ui->Opslaan1, ui->Kopieren1, ui->Afdrukken1,
                    [this] { return BeschrijfRand(Beeld(), MaakTijdTekst(std::time(nullptr))); });
    // Enter in a or b reads and checks the value.
    OnEnter(aEdit, [this] { rand_.aEditEnter(); });
    OnEnter(bEdit, [this] { rand_.bEditEnter(); });
    OnSelect(abKeuzeComboBox, [this] { abKeuzeComboBoxSelect(); });
    QObject::connect(abKeuzeComboBox->lineEdit(), &QLineEdit::textEdited, this,
                     [this](const QString& tekst) { Bewaak([&] { LijstAanvullen(tekst); }); });
    Verbind(BaanCheckBox, &QCheckBox::toggled, [this] { rand_.BaanCheckBoxClick(BaanCheckBox->isChecked()); });
    PaintBox->OnPaint = [this] { PaintBoxPaint(); };
    PaintBox->OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { PaintBoxMouseDown(x, y); };
    // The keyboard zooms at the cross, as a click there does.
    PaintBox->ZetToetsenbordKruis(true);
    // B at the cross: the orbit that gave that pixel its colour, in Zwierlijn.
    PaintBox->OnKeyDown = [this](int toets, TShiftState) {
        if (toets != Qt::Key_B)
            return false;
        const QPoint kruis = PaintBox->Kruis();
        rand_.PaintBoxBaan(kruis.x(), kruis.y());
        return true;
    };
    PaintBox->OnBeschrijving = [this] {
        const QPoint kruis = PaintBox->Kruis();
        return OmschrijfRand(Beeld(), kruis.x(), kruis.y());
    };
}

TRandForm::~TRandForm() = default;

void TRandForm::Hertalen()
{
    ui->retranslateUi(this);
    for (int i = 0; i < abKeuzeComboBox->count() && i < int(RandKeuzes.size()); ++i)
        abKeuzeComboBox->setItemText(i, Vertaald(KernContext, RandKeuzes[size_t(i)].tekst));
}

void TRandForm::FormShow()
{
    rand_.FormShow();
}

void TRandForm::abKeuzeComboBoxSelect()
{
    rand_.abKeuzeComboBoxSelect(abKeuzeComboBox->currentIndex());
}

// Typing in the list's field completes to the first item that begins with the typed text (in any
// case); reaching another item than the one selected picks it.
void TRandForm::LijstAanvullen(const QString& getypt)
{
    QLineEdit* veld = abKeuzeComboBox->lineEdit();
    // Only when text was added: deleting the completed part must not bring it back.
    const bool langer = getypt.size() > vorigGetypt_.size();
    vorigGetypt_ = getypt;
    if (!langer || getypt.isEmpty())
        return;
    for (int i = 0; i < abKeuzeComboBox->count(); ++i) {
        const QString item = abKeuzeComboBox->itemText(i);
        if (!item.startsWith(getypt, Qt::CaseInsensitive))
            continue;
        const bool ander = i != abKeuzeComboBox->currentIndex();
        {
            const QSignalBlocker stil(abKeuzeComboBox);
            abKeuzeComboBox->setCurrentIndex(i);
        }
        veld->setText(item);
        veld->setSelection(int(getypt.size()), int(item.size() - getypt.size()));
        if (ander)
            abKeuzeComboBoxSelect();
        return;
    }
}

void TRandForm::TekenButtonClick()
{
    rand_.TekenButtonClick();
}

void TRandForm::ResetButtonClick()
{
    rand_.ResetButtonClick();
}

void TRandForm::ResetABButtonClick()
{
    rand_.ResetABButtonClick();
}

// Zooms around the pixel the press carries. That point is the centre of the new view, and the
// keyboard's cross goes with it.
void TRandForm::PaintBoxMouseDown(int x, int y)
{
    const size_t zooms = Beeld().zoomPad.size();
    const auto kruisMee = qScopeGuard([&] {
        if (Beeld().zoomPad.size() > zooms)
            PaintBox->ZetKruis(QPoint(RandMidKolom, RandMidRij));
    });
    rand_.PaintBoxMouseDown(x, y);
}

void TRandForm::PaintBoxPaint()
{
    rand_.PaintBoxPaint(PaintBox->Canvas());
}

// ---------------------------------------------------------------------------------------------
// What the model asks of the window

QWidget* TRandForm::Besturing(RandDeel deel) const
{
    return besturingen_.at(static_cast<size_t>(deel));
}

Canvas& TRandForm::Tekenvlak()
{
    return PaintBox->Canvas();
}

std::string TRandForm::Tekst(RandDeel deel)
{
    return BesturingTekst(Besturing(deel));
}

void TRandForm::ZetTekst(RandDeel deel, const std::string& tekst)
{
    // An edit field is emptied with clear(), so that the user can still undo it.
    if (auto* veld = qobject_cast<QLineEdit*>(Besturing(deel)); veld && tekst.empty())
        veld->clear();
    else
        ZetBesturingTekst(Besturing(deel), tekst);
}

void TRandForm::ZetIngeschakeld(RandDeel deel, bool aan)
{
    Besturing(deel)->setEnabled(aan);
}

void TRandForm::ZetZichtbaar(RandDeel deel, bool zichtbaar)
{
    Besturing(deel)->setVisible(zichtbaar);
}

void TRandForm::ZetFocus(RandDeel deel)
{
    VraagFocus(Besturing(deel));
}

void TRandForm::KiesItem(int index)
{
    abKeuzeComboBox->setCurrentIndex(index);
}

void TRandForm::ZetPaneel(const ZoomPaneel& paneel)
{
    ZoomPaneelTonen(Panel1, paneel);
}

void TRandForm::Bericht(const std::string& tekst)
{
    ShowMessage(tekst);
}

void TRandForm::NaarOpeningsPositie()
{
    if (const TForm* opening = Venster(Naar::Opening)) {
        SetTop(opening->Top());
        SetLeft(opening->Left());
    }
}

void TRandForm::BaanTonen(double a, double b, double x, double y)
{
    BaanInZwierlijn(a, b, x, y);
}

void TRandForm::HertekenVlak()
{
    PaintBox->LeegEnHerteken();
}

void TRandForm::WisVlak()
{
    PaintBox->Canvas().Clear(PaintBox->Color());
}

void TRandForm::Rekenen(const std::function<void(const Voortgang&)>& tekenen)
{
    TekenMetVoortgang(PaintBox, tekenen);
}
