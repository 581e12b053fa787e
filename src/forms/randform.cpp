#include "randform.h"

#include "navigatie.h"
#include "tekening.h"
#include "toolkit.h"
#include "ui_RandForm.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <ctime>

TRandForm* RandForm = nullptr;

namespace {

// The values behind the items of the preset list (item 0, "Kies", has none).
struct Voorkeuze {
    double a;
    double b;
};
const Voorkeuze voorkeuzen[] = {
    {0, 0},                   // "Kies"
    {-1.754878, 0},           // a = -1.754878    b = 0
    {0.36, 0.1},              // a = 0.36    b = 0.1
    {-1.25, 0},               // a = -1.25     b = 0
    {-1, 0},                  // a = -1     b = 0
    {-0.75, 0},               // a = -0.75    b = 0
    {0.25, 0},                // a = 0.25    b = 0
    {0.365, 0.1},             // a = 0.365     b = 0.1
    {-0.122561, 0.744862},    // a = -0.122561   b = 0.744862
    {-0.8, 0.1},              // a = -0.8  b = 0.1
    {-1.25, 0.01},            // a = -1.25     b = 0.01
    {0.25, 0.25},             // a = 0.25     b = 0.25
    {-0.318472, 0.041257},    // a = -0.318472    b = 0.041257
    {-0.95, 0.25},            // a = -0.95     b = 0.25
    {0.15, 0.6},              // a=0.15  b=0.6 (stof!  inzoomen!)
};

const char* const zoomGeweigerd = "Verder inzoomen kan niet: de rekennauwkeurigheid is bereikt.";

std::string Tekst(const QLineEdit* veld)
{
    return veld->text().toStdString();
}

// While a picture is computed the surface is shown again every so many rows.
constexpr int rijenPerTussenbeeld = 32;

} // namespace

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

    // The preset list completes typed text itself (see LijstAanvullen).
    abKeuzeComboBox->setCompleter(nullptr);

    VerbindNavigatie(this, {{ui->Zwierlijn1, Naar::Zwierlijn},
                            {ui->Toelichting1, Naar::Toelichting},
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
    OnSelect(abKeuzeComboBox, [this] { abKeuzeComboBoxSelect(); });
    QObject::connect(abKeuzeComboBox->lineEdit(), &QLineEdit::textEdited, this,
                     [this](const QString& tekst) { Bewaak([&] { LijstAanvullen(tekst); }); });
    PaintBox->OnPaint = [this] { PaintBoxPaint(); };
    PaintBox->OnMouseDown = [this](TMouseButton knop, TShiftState s, int x, int y) {
        PaintBoxMouseDown(knop, s, x, y);
    };
}

TRandForm::~TRandForm() = default;

void TRandForm::FormShow()
{
    if (const TForm* opening = Venster(Naar::Opening)) {
        SetTop(opening->Top());
        SetLeft(opening->Left());
    }
    beeld_.BeeldHerstellen();
    // Left after a zoom: back to the state Reset gives, so the inputs are usable again.
    if (!TekenButton->isEnabled()) {
        InvoerAan(true);
        ZoomLabel->hide();
        Panel1->hide();
    }
    PaintBox->Repaint();
    SetFocus(aEdit);
}

void TRandForm::InvoerAan(bool aan)
{
    for (QWidget* w : {static_cast<QWidget*>(aEdit), static_cast<QWidget*>(bEdit),
                       static_cast<QWidget*>(abKeuzeComboBox), static_cast<QWidget*>(ResetABButton),
                       static_cast<QWidget*>(TekenButton)})
        w->setEnabled(aan);
}

// Enter moves on to b; a value that is no number or lies outside [-2, 2] brings a message and the
// focus back. The preset list shows "Kies" again either way. The Enter itself goes no further: the
// button that has just received the focus must not take it as its own press.
void TRandForm::aEditKeyPress(char& key)
{
    if (key != 13)
        return;
    key = 0;
    SetFocus(bEdit);
    try {
        a_ = NaarDouble(TekstNaarGetal(Tekst(aEdit)));
    } catch (const EConvertError&) {
        ShowMessage("Kies a tussen -2 en 2!");
        SetFocus(aEdit);
    }
    if (a_ < -2 || a_ > 2) {
        ShowMessage("Kies a tussen -2 en 2!");
        SetFocus(aEdit);
    }
    abKeuzeComboBox->setCurrentIndex(0);
}

// As for a, with the focus moving on to "Teken"; a b outside [-2, 2] also empties the field.
void TRandForm::bEditKeyPress(char& key)
{
    if (key != 13)
        return;
    key = 0;
    SetFocus(TekenButton);
    try {
        b_ = NaarDouble(TekstNaarGetal(Tekst(bEdit)));
    } catch (const EConvertError&) {
        ShowMessage("Kies b tussen -2 en 2!");
        SetFocus(bEdit);
    }
    if (b_ < -2 || b_ > 2) {
        ShowMessage("Kies b tussen -2 en 2!");
        bEdit->clear();
        SetFocus(bEdit);
    }
    abKeuzeComboBox->setCurrentIndex(0);
}

void TRandForm::abKeuzeComboBoxSelect()
{
    const int index = abKeuzeComboBox->currentIndex();
    if (index >= 1 && index < int(std::size(voorkeuzen))) {
        a_ = voorkeuzen[index].a;
        b_ = voorkeuzen[index].b;
    }
    aEdit->setText(QString::fromStdString(GetalTekst(a_)));
    bEdit->setText(QString::fromStdString(GetalTekst(b_)));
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

template <typename Tekenen>
void TRandForm::Rekenen(Tekenen&& tekenen)
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    struct Herstel {
        ~Herstel() { QApplication::restoreOverrideCursor(); }
    } herstel;
    // Only the surface is shown again while the rows come in; input waits in the queue and is
    // handled when the picture is done.
    tekenen([this](int klaar, int totaal) {
        if (klaar < totaal && klaar % rijenPerTussenbeeld == 0)
            PaintBox->repaint();
    });
}

void TRandForm::TekenButtonClick()
{
    a_ = NaarDouble(TekstNaarGetal(Tekst(aEdit)));
    b_ = NaarDouble(TekstNaarGetal(Tekst(bEdit)));
    beeld_.BeeldBegonnen(a_, b_);
    Rekenen([this](const RandVoortgang& voortgang) {
        EersteBeeldTekenen(PaintBox->Canvas(), beeld_, a_, b_, voortgang);
    });
    beeld_.BeeldVoltooid();
    ZoomLabel->show();
    beeld_.zoomToegestaan = true;
    SetFocus(ResetButton);
}

void TRandForm::ResetButtonClick()
{
    InvoerAan(true);
    beeld_.BeeldHerstellen();
    PaintBox->Repaint();
    ZoomLabel->hide();
    Panel1->hide();
    SetFocus(aEdit);
}

void TRandForm::ResetABButtonClick()
{
    aEdit->setText("0");
    bEdit->setText("0");
    abKeuzeComboBox->setCurrentIndex(0);
    SetFocus(aEdit);
}

// Zooms around the pixel the press carries. A zoom beyond the precision of the numbers is refused
// with a message; picture and panel stay as they were.
void TRandForm::PaintBoxMouseDown(TMouseButton, TShiftState, int x, int y)
{
    if (!beeld_.zoomToegestaan)
        return;
    if (!beeld_.InZoomen(x, y)) {
        ShowMessage(zoomGeweigerd);
        return;
    }
    InvoerAan(false);
    beeld_.BeeldBegonnen(a_, b_);

    TPaintSurface& c = PaintBox->Canvas();
    c.Clear(PaintBox->Color());
    TekenKader(c);

    const RandPaneel p = PaneelTeksten(beeld_);
    ZetTekst(AantalLabel, p.aantal);
    ZetTekst(VergrotingLabel, p.vergroting);
    ZetTekst(CoordLabel, p.coord);
    ZetTekst(BreedteLabel, p.breedte);
    ZetTekst(HoogteLabel, p.hoogte);
    Panel1->show();

    Rekenen([this](const RandVoortgang& voortgang) {
        ZoomBeeldTekenen(PaintBox->Canvas(), beeld_, a_, b_, voortgang);
    });
    beeld_.BeeldVoltooid();
    SetFocus(ResetButton);
}

void TRandForm::PaintBoxPaint()
{
    ::PaintBoxPaint(PaintBox->Canvas(), beeld_);
}

void TRandForm::Opslaan1Click()
{
    TekeningOpslaan(this, PaintBox, BeschrijfRand(beeld_, MaakTijdTekst(std::time(nullptr))));
}

void TRandForm::Kopieren1Click()
{
    TekeningKopieren(PaintBox);
}

void TRandForm::Afdrukken1Click()
{
    TekeningAfdrukken(this, PaintBox, BeschrijfRand(beeld_, MaakTijdTekst(std::time(nullptr))));
}
