// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaartform.h"

#include "beschrijving.h"
#include "navigatie.h"
#include "overdracht.h"
#include "toolkit.h"
#include "ui_KaartForm.h"
#include "voorbeeldtekenaar.h"
#include "zoompaneel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

TKaartForm* KaartForm = nullptr;

TKaartForm::TKaartForm(QWidget* ouder) : TForm(ouder), ui(new Ui::KaartForm)
{
    ui->setupUi(this);
    LayoutToepassen();

    PaintBox = ui->PaintBox;
    keuzePanel = ui->keuzePanel;
    cLabel = ui->cLabel;
    GrensveldButton = ui->GrensveldButton;
    BaanButton = ui->BaanButton;
    UitlegMemo = ui->UitlegMemo;
    AanbevolenCheckBox = ui->AanbevolenCheckBox;
    InzoomenButton = ui->InzoomenButton;
    UitzoomenButton = ui->UitzoomenButton;
    ResetButton = ui->ResetButton;
    Panel1 = ui->Panel1;
    AantalLabel = ui->AantalLabel;
    VergrotingLabel = ui->VergrotingLabel;
    CoordLabel = ui->CoordLabel;
    BreedteLabel = ui->BreedteLabel;
    HoogteLabel = ui->HoogteLabel;
    BaanVanNulCheckBox = ui->BaanVanNulCheckBox;
    LegendaLabel = ui->LegendaLabel;
    GedragLabel = ui->GedragLabel;
    VoorbeeldBox = ui->VoorbeeldBox;
    VoorbeeldLabel = ui->VoorbeeldLabel;
    voorbeeld_ = std::make_unique<VoorbeeldTekenaar>(VoorbeeldBox);
    besturingen_ = {PaintBox,       cLabel,          GrensveldButton, BaanButton,
                    InzoomenButton, UitzoomenButton, ResetButton,     GedragLabel};
    kaart_ = std::make_unique<Kaart>(static_cast<KaartVenster&>(*this), AanbevolenCheckBox->isChecked());

    VerbindNavigatie(this, {{ui->Zwierlijn1, Naar::Zwierlijn},
                            {ui->Grensveld1, Naar::Grensveld},
                            {ui->Toelichting1, Naar::Toelichting},
                            {ui->Sluiten1, Naar::Sluiten},
                            {ui->Afsluiten1, Naar::Afsluiten},
                            {ui->Help2, Naar::Help},
                            {ui->About1, Naar::About}});

    Verbind(GrensveldButton, &QPushButton::clicked, [this] { GrensveldButtonClick(); });
    Verbind(BaanButton, &QPushButton::clicked, [this] { BaanButtonClick(); });
    Verbind(InzoomenButton, &QPushButton::clicked, [this] { InzoomenButtonClick(); });
    Verbind(UitzoomenButton, &QPushButton::clicked, [this] { UitzoomenButtonClick(); });
    Verbind(ResetButton, &QPushButton::clicked, [this] { ResetButtonClick(); });
    Verbind(AanbevolenCheckBox, &QCheckBox::toggled, [this] { AanbevolenCheckBoxClick(); });
    Verbind(BaanVanNulCheckBox, &QCheckBox::toggled, [this] {
        LegendaLabel->setVisible(BaanVanNulCheckBox->isChecked());
        kaart_->BaanVanNulCheckBoxClick(BaanVanNulCheckBox->isChecked());
    });
    PaintBox->OnPaint = [this] { PaintBoxPaint(); };
    PaintBox->OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { PaintBoxMouseDown(x, y); };
    PaintBox->OnMouseMove = [this](TShiftState, int x, int y) { kaart_->PaintBoxMouseMove(x, y); };
    PaintBox->installEventFilter(this);
    // The arrow keys move the chosen c itself, which is the cross: Enter or Space presses there.
    PaintBox->OnPijl = [this](int dx, int dy) { PaintBoxPijl(dx, dy); };
    PaintBox->ZetToetsenbordKruis(true);
    PaintBox->OnBeschrijving = [this] { return OmschrijfKaart(Model()); };
}

TKaartForm::~TKaartForm() = default;

void TKaartForm::Hertalen()
{
    ui->retranslateUi(this);
    // The words under the map, which the model made, and the small picture's caption; the
    // picture itself stays.
    if (kaart_)
        kaart_->GedragTonen();
    VoorbeeldBijschrift();
}

void TKaartForm::FormShow()
{
    kaart_->FormShow();
}

bool TKaartForm::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    if (object == PaintBox && gebeurtenis->type() == QEvent::Leave)
        Bewaak([&] { kaart_->PaintBoxMouseLeave(); });
    return TForm::eventFilter(object, gebeurtenis);
}

bool TKaartForm::VoorbeeldKlaar() const
{
    return voorbeeld_->Klaar();
}

void TKaartForm::ToonVoorbeeld(bool tonen, double a, double b)
{
    if (!voorbeeld_)
        return;
    if (tonen) {
        voorbeeld_->Teken(a, b);
        voorbeeldC_ = std::pair{a, b};
    } else {
        voorbeeld_->Leeg();
        voorbeeldC_.reset();
    }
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
    VoorbeeldBox->setAccessibleDescription(voorbeeldC_ ? VoorbeeldLabel->text() : VoorbeeldBox->toolTip());
}

void TKaartForm::PaintBoxPaint()
{
    kaart_->PaintBoxPaint(PaintBox->Canvas());
}

void TKaartForm::PaintBoxMouseDown(int x, int y)
{
    kaart_->PaintBoxMouseDown(x, y);
}

void TKaartForm::PaintBoxPijl(int dx, int dy)
{
    kaart_->PaintBoxPijl(dx, dy);
}

void TKaartForm::GrensveldButtonClick()
{
    kaart_->GrensveldButtonClick();
}

void TKaartForm::BaanButtonClick()
{
    kaart_->BaanButtonClick();
}

void TKaartForm::InzoomenButtonClick()
{
    kaart_->InzoomenButtonClick();
}

void TKaartForm::UitzoomenButtonClick()
{
    kaart_->UitzoomenButtonClick();
}

void TKaartForm::ResetButtonClick()
{
    kaart_->ResetButtonClick();
}

void TKaartForm::AanbevolenCheckBoxClick()
{
    kaart_->AanbevolenCheckBoxClick(AanbevolenCheckBox->isChecked());
}

// ---------------------------------------------------------------------------------------------
// What the model asks of the window

QWidget* TKaartForm::Besturing(KaartDeel deel) const
{
    return besturingen_.at(static_cast<size_t>(deel));
}

Canvas& TKaartForm::Tekenvlak()
{
    return PaintBox->Canvas();
}

void TKaartForm::ZetTekst(KaartDeel deel, const std::string& tekst)
{
    ZetBesturingTekst(Besturing(deel), tekst);
}

void TKaartForm::ZetIngeschakeld(KaartDeel deel, bool aan)
{
    Besturing(deel)->setEnabled(aan);
}

bool TKaartForm::HeeftFocus(KaartDeel deel)
{
    return Besturing(deel)->hasFocus();
}

void TKaartForm::ZetFocus(KaartDeel deel)
{
    VraagFocus(Besturing(deel));
}

void TKaartForm::ZetPaneel(const ZoomPaneel& paneel)
{
    ZoomPaneelTonen(Panel1, paneel);
}

void TKaartForm::Bericht(const std::string& tekst)
{
    ShowMessage(tekst);
}

void TKaartForm::HertekenVlak()
{
    PaintBox->LeegEnHerteken();
}

void TKaartForm::WisVlak()
{
    PaintBox->Canvas().Clear(PaintBox->Color());
}

void TKaartForm::ToonVlak()
{
    PaintBox->Invalidate();
    // The cross is on the chosen c, or in the centre when none is in view.
    int32_t kolom = 0, rij = 0;
    const bool inBeeld = Model().KeuzePixel(kolom, rij);
    PaintBox->ZetKruis(inBeeld ? QPoint(kolom, rij) : QPoint(RandMidKolom, RandMidRij));
}

void TKaartForm::Rekenen(const std::function<void(const Voortgang&)>& tekenen)
{
    TekenMetVoortgang(PaintBox, tekenen);
}

void TKaartForm::TekenInGrensveld(double a, double b)
{
    ::TekenInGrensveld(this, a, b);
}

void TKaartForm::BaanVanNulInZwierlijn(double a, double b)
{
    ::BaanVanNulInZwierlijn(this, a, b);
}
