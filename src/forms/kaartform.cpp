// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaartform.h"

#include "navigatie.h"
#include "overdracht.h"
#include "toolkit.h"
#include "ui_KaartForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

TKaartForm* KaartForm = nullptr;

namespace {

// While the map is computed the surface is shown again every so many rows.
constexpr int rijenPerTussenbeeld = 32;

} // namespace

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
    PaintBox->OnPaint = [this] { PaintBoxPaint(); };
    PaintBox->OnMouseDown = [this](TMouseButton knop, TShiftState s, int x, int y) {
        PaintBoxMouseDown(knop, s, x, y);
    };
    PaintBox->installEventFilter(this);
    PaneelTonen();
    KnoppenBijwerken();
}

TKaartForm::~TKaartForm() = default;

void TKaartForm::FormShow()
{
    if (!kaart_.Berekend())
        Tekenen();
    VraagFocus(GrensveldButton->isEnabled() ? static_cast<QWidget*>(GrensveldButton) : static_cast<QWidget*>(PaintBox));
}

bool TKaartForm::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    if (object == PaintBox && gebeurtenis->type() == QEvent::KeyPress) {
        const auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
        const int stap = toets->modifiers() & Qt::ShiftModifier ? 10 : 1;
        int dx = 0, dy = 0;
        switch (toets->key()) {
        case Qt::Key_Left: dx = -stap; break;
        case Qt::Key_Right: dx = stap; break;
        case Qt::Key_Up: dy = -stap; break;
        case Qt::Key_Down: dy = stap; break;
        default: return TForm::eventFilter(object, gebeurtenis);
        }
        Bewaak([&] { PaintBoxPijl(dx, dy); });
        return true;
    }
    return TForm::eventFilter(object, gebeurtenis);
}

void TKaartForm::PaintBoxPaint()
{
    // The boundary window's decorations of its initial view; the map covers them as it comes in.
    ::PaintBoxPaint(PaintBox->Canvas(), RandBeeld());
}

void TKaartForm::Tekenen()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    struct Herstel {
        ~Herstel() { QApplication::restoreOverrideCursor(); }
    } herstel;
    TPaintSurface& c = PaintBox->Canvas();
    if (kaart_.Beeld().aantalZoom == 0) {
        PaintBox->LeegEnHerteken();
    } else {
        c.Clear(PaintBox->Color());
        TekenKader(c);
    }
    kaart_.Berekenen(c, [this](int klaar, int totaal) {
        if (klaar < totaal && klaar % rijenPerTussenbeeld == 0)
            PaintBox->repaint();
    });
    Tonen();
}

void TKaartForm::Tonen()
{
    kaart_.Samenstellen(PaintBox->Canvas(), AanbevolenCheckBox->isChecked());
    PaintBox->Invalidate();
    PaneelTonen();
    KeuzeTonen();
    KnoppenBijwerken();
}

void TKaartForm::KeuzeTonen()
{
    if (kaart_.Gekozen())
        ZetTekst(cLabel, KeuzeTekst(kaart_.A(), kaart_.B()));
}

void TKaartForm::PaneelTonen()
{
    const RandPaneel p = PaneelTeksten(kaart_.Beeld());
    ZetTekst(AantalLabel, p.aantal);
    ZetTekst(VergrotingLabel, p.vergroting);
    ZetTekst(CoordLabel, p.coord);
    ZetTekst(BreedteLabel, p.breedte);
    ZetTekst(HoogteLabel, p.hoogte);
}

void TKaartForm::KnoppenBijwerken()
{
    const bool gekozen = kaart_.Gekozen();
    GrensveldButton->setEnabled(gekozen);
    BaanButton->setEnabled(gekozen);
    InzoomenButton->setEnabled(gekozen);
    UitzoomenButton->setEnabled(gekozen && kaart_.KanUitzoomen());
}

void TKaartForm::PaintBoxMouseDown(TMouseButton, TShiftState, int x, int y)
{
    if (!kaart_.Berekend() || !kaart_.Kies(x, y))
        return;
    Tonen();
}

void TKaartForm::PaintBoxPijl(int dx, int dy)
{
    if (!kaart_.Berekend())
        return;
    int32_t kolom = RandMidKolom, rij = RandMidRij;
    if (kaart_.KeuzePixel(kolom, rij)) {
        kolom = std::clamp(kolom + dx, 1, 2 * RandMidKolom - 1);
        rij = std::clamp(rij + dy, 1, 2 * RandMidRij - 1);
    }
    kaart_.Kies(kolom, rij);
    Tonen();
}

void TKaartForm::GrensveldButtonClick()
{
    if (kaart_.Gekozen())
        TekenInGrensveld(this, kaart_.A(), kaart_.B());
}

void TKaartForm::BaanButtonClick()
{
    if (kaart_.Gekozen())
        BaanVanNulInZwierlijn(this, kaart_.A(), kaart_.B());
}

void TKaartForm::InzoomenButtonClick()
{
    if (!kaart_.Gekozen())
        return;
    if (!kaart_.InZoomen()) {
        ShowMessage(BerichtZoomGeweigerd);
        return;
    }
    Tekenen();
}

void TKaartForm::UitzoomenButtonClick()
{
    if (!kaart_.Uitzoomen())
        return;
    Tekenen();
    // At the initial view the button is disabled: the focus goes on to "Inzoomen".
    if (!UitzoomenButton->isEnabled() && UitzoomenButton->hasFocus())
        VraagFocus(InzoomenButton);
}

void TKaartForm::ResetButtonClick()
{
    const bool alBegin = kaart_.Beeld().aantalZoom == 0;
    kaart_.BeeldHerstellen();
    if (alBegin && kaart_.Berekend())
        Tonen();
    else
        Tekenen();
}

void TKaartForm::AanbevolenCheckBoxClick()
{
    Tonen();
}
