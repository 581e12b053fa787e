// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary window driven through its real widgets: layout, typing with Enter, the preset list
// and its completion, "Teken", presses on the picture with the zoom panel, the refused zoom,
// "Reset", "Reset a en b", showing the window again, and the pictures read back pixel by pixel
// against the core's pictures for the same c and presses.
#include "baanform.h"
#include "kwadraat.h"
#include "openingform.h"
#include "randform.h"

#include "programma.h"
#include "venster_hulp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace venster_hulp;

namespace {

using Drukken = std::vector<std::pair<int, int>>;

// What the surface shows after "Teken" and the presses, computed by the core.
std::vector<uint32_t> Verwacht(double a, double b, const Drukken& drukken)
{
    RandBeeld v;
    Canvas c(RandBreedte, RandHoogte, clBtnFace());
    TekenVersiering(c, v);
    EersteBeeldTekenen(c, v, a, b);
    for (auto [k, r] : drukken)
        EXPECT_TRUE(v.InZoomen(k, r));
    if (!drukken.empty()) {
        c.Clear(clBtnFace());
        TekenKader(c);
        ZoomBeeldTekenen(c, v, a, b);
    }
    return {c.Data(), c.Data() + RandBreedte * RandHoogte};
}

class RandFormTest : public ProgrammaTest {
protected:
    void SetUp() override
    {
        ProgrammaTest::SetUp();
        v = RandForm;
        Toon(v);
    }
    std::vector<uint32_t> Beeld() const
    {
        const Canvas& c = v->PaintBox->Canvas();
        return {c.Data(), c.Data() + c.Breedte() * c.Hoogte()};
    }
    std::vector<std::string> Paneel() const
    {
        return {Tekst(v->AantalLabel), Tekst(v->VergrotingLabel), Tekst(v->CoordLabel), Tekst(v->BreedteLabel),
                Tekst(v->HoogteLabel)};
    }
    bool InvoerAan() const
    {
        const QWidget* invoer[] = {v->aEdit, v->bEdit, v->abKeuzeComboBox, v->ResetABButton, v->TekenButton};
        int aan = 0;
        for (const QWidget* w : invoer)
            aan += w->isEnabled();
        EXPECT_TRUE(aan == 0 || aan == 5) << "the five inputs go together";
        return aan == 5;
    }
    // The surface of the ready state: frame, axes, ticks, labels and circle.
    std::vector<uint32_t> Klaarbeeld()
    {
        v->PaintBox->LeegEnHerteken();
        return Beeld();
    }

    TRandForm* v = nullptr;
};

} // namespace

TEST_F(RandFormTest, LayoutAsDesigned)
{
    EXPECT_EQ(v->Caption(), "Grensveld");
    EXPECT_EQ(v->centralWidget()->size(), QSize(992, 654));
    EXPECT_EQ(v->BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_TRUE(v->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(v->windowFlags() & Qt::WindowMaximizeButtonHint);

    struct Besturing {
        const char* naam;
        QRect plek; // width or height 0: from the text
        const char* tekst;
        const char* familie;
        int pixels;
        bool cursief, vet;
        TColor kleur; // 0: not checked
        const char* ouder;
    };
    const TColor tekst = clWindowText();
    // clang-format off
    const Besturing besturingen[] = {
        {"PaintBox", {10, 6, 601, 451}, "", "MS Sans Serif", 11, false, false, 0, "centralwidget"},
        {"invulPanel", {640, 20, 321, 121}, "", nullptr, 0, false, false, 0, "centralwidget"},
        {"cLabel", {10, 10, 0, 0}, "Welke waarden kies je voor  c=a+bi ? (ENTER) ", "Comic Sans MS", 13, true, false, tekst, "invulPanel"},
        {"aLabel", {10, 30, 0, 0}, "a:", "Comic Sans MS", 16, true, false, tekst, "invulPanel"},
        {"aEdit", {30, 30, 91, 21}, "0", "MS Sans Serif", 11, false, false, 0, "invulPanel"},
        {"bLabel", {140, 30, 0, 0}, "b:", "Comic Sans MS", 16, true, false, tekst, "invulPanel"},
        {"bEdit", {160, 30, 101, 21}, "0", "MS Sans Serif", 11, false, false, 0, "invulPanel"},
        {"ComboboxLabel", {20, 60, 0, 0}, "Of kies uit de volgende aanbevolen waarden:", "Comic Sans MS", 13, true, false, tekst, "invulPanel"},
        {"abKeuzeComboBox", {30, 80, 145, 0}, "Kies", "MS Sans Serif", 11, false, false, 0, "invulPanel"},
        {"ResetABButton", {200, 80, 101, 25}, "Reset a en b", "Comic Sans MS", 13, false, true, 0, "invulPanel"},
        {"UitlegMemo", {640, 180, 321, 81}, "", "Comic Sans MS", 12, true, false, 0, "centralwidget"},
        {"TekenButton", {640, 270, 75, 25}, "Teken", "Comic Sans MS", 15, false, true, 0, "centralwidget"},
        {"ResetButton", {890, 270, 75, 25}, "Reset", "Comic Sans MS", 15, false, true, 0, "centralwidget"},
        {"ZoomLabel", {640, 310, 0, 0}, "Klik op de tekening om in te zoomen              ", "Comic Sans MS", 16, true, false, clRed, "centralwidget"},
        {"Panel1", {640, 350, 331, 231}, "", nullptr, 0, false, false, 0, "centralwidget"},
        {"Label1", {10, 10, 0, 0}, "Gegevens van het getekende beeld:", "Comic Sans MS", 16, true, false, clNavy, "Panel1"},
        {"Label2", {10, 40, 0, 0}, "Aantal keer ingezoomd: ", "Comic Sans MS", 13, false, false, clTeal, "Panel1"},
        {"AantalLabel", {160, 40, 0, 0}, "0", "Comic Sans MS", 13, false, false, clTeal, "Panel1"},
        {"Label3", {10, 70, 0, 0}, "Vergrotingsfactor: ", "Comic Sans MS", 13, false, false, clTeal, "Panel1"},
        {"VergrotingLabel", {140, 70, 0, 0}, "1", "Comic Sans MS", 13, false, false, clTeal, "Panel1"},
        {"Label4", {10, 100, 0, 0}, "Coordinaten  van het centrum:", "Comic Sans MS", 13, false, false, clTeal, "Panel1"},
        {"CoordLabel", {20, 120, 0, 0}, "(0, 0)", "Comic Sans MS", 13, false, false, clTeal, "Panel1"},
        {"Label5", {10, 150, 0, 0}, "Breedte beeldvenster:", "Comic Sans MS", 13, false, false, clTeal, "Panel1"},
        {"BreedteLabel", {150, 150, 0, 0}, "4", "Comic Sans MS", 13, false, false, clTeal, "Panel1"},
        {"Label6", {10, 180, 0, 0}, "Hoogte beeldvenster:", "Comic Sans MS", 13, false, false, clTeal, "Panel1"},
        {"HoogteLabel", {150, 180, 0, 0}, "3", "Comic Sans MS", 13, false, false, clTeal, "Panel1"},
        {"BaanCheckBox", {640, 150, 321, 21}, "Klik toont de baan van het punt", "Comic Sans MS", 13, true, false, 0, "centralwidget"},
    };
    // clang-format on
    for (const auto& b : besturingen) {
        SCOPED_TRACE(b.naam);
        auto* w = v->findChild<QWidget*>(b.naam);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName().toStdString(), b.ouder);
        EXPECT_EQ(w->pos(), b.plek.topLeft());
        if (b.plek.width()) {
            EXPECT_EQ(w->width(), b.plek.width());
        }
        if (b.plek.height()) {
            EXPECT_EQ(w->height(), b.plek.height());
        }
        std::string t;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            t = Tekst(l);
            EXPECT_GT(l->width(), 1); // sized to its text
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            t = Tekst(e);
        } else if (auto* k = qobject_cast<QAbstractButton*>(w)) {
            t = k->text().toStdString();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            t = c->currentText().toStdString();
        }
        EXPECT_EQ(t, b.tekst);
        if (!b.familie)
            continue;
        EXPECT_EQ(w->font().family().toStdString(), b.familie);
        EXPECT_EQ(w->font().pixelSize(), b.pixels);
        EXPECT_EQ(w->font().italic(), b.cursief);
        EXPECT_EQ(w->font().bold(), b.vet);
        if (b.kleur) {
            EXPECT_EQ(VanQColor(w->palette().color(QPalette::WindowText)), b.kleur);
        }
    }
    EXPECT_FALSE(v->BaanCheckBox->isChecked()); // a press zooms until it is turned on
    EXPECT_EQ(VanQColor(v->invulPanel->palette().color(QPalette::Window)), clGradientInactiveCaption());
    EXPECT_EQ(VanQColor(v->Panel1->palette().color(QPalette::Window)), clSilver);
    EXPECT_EQ(VanQColor(v->ZoomLabel->palette().color(QPalette::Window)), clBtnFace());
    EXPECT_FALSE(v->ZoomLabel->isVisible());
    EXPECT_FALSE(v->Panel1->isVisible());
    EXPECT_EQ(v->TekenButton->toolTip().toStdString(), "Bereken de kleur van de punten");
    EXPECT_EQ(v->ResetButton->toolTip().toStdString(), "Maak scherm schoon");

    // The explanation: four lines, editable, wrapped, no scroll bars, navy.
    EXPECT_EQ(v->UitlegMemo->toPlainText().toStdString(), "De punten waarvan de baan naar het oneindige gaat \n"
                                                          "worden rood gekleurd; de punten waarvan de baan \n"
                                                          "'eindigt' in een punt worden blauw gekleurd.\n"
                                                          "De andere punten worden geel gekleurd.");
    EXPECT_FALSE(v->UitlegMemo->isReadOnly());
    EXPECT_EQ(v->UitlegMemo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(v->UitlegMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(v->UitlegMemo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(VanQColor(v->UitlegMemo->palette().color(QPalette::Text)), clNavy);

    // The preset list: editable, 15 items with their blanks.
    EXPECT_TRUE(v->abKeuzeComboBox->isEditable());
    std::vector<std::string> items;
    items.reserve(size_t(v->abKeuzeComboBox->count()));
    for (int i = 0; i < v->abKeuzeComboBox->count(); ++i)
        items.push_back(v->abKeuzeComboBox->itemText(i).toStdString());
    EXPECT_EQ(items,
              (std::vector<std::string>{
                  "Kies", "a = -1.754878    b = 0", "a = 0.36    b = 0.1", "a = -1.25     b = 0", "a = -1     b = 0",
                  "a = -0.75    b = 0", "a = 0.25    b = 0", "a = 0.365     b = 0.1", "a = -0.122561   b = 0.744862",
                  "a = -0.8  b = 0.1", "a = -1.25     b = 0.01", "a = 0.25     b = 0.25",
                  "a = -0.318472    b = 0.041257", "a = -0.95     b = 0.25", "a=0.15  b=0.6 (stof!  inzoomen!)"}));

    // Tab order: the panel's fields and buttons, then the window's buttons, with the picture (for
    // the keyboard's cross) between "Teken" and "Reset", and the memo.
    std::vector<std::string> volgorde;
    QWidget* w = v->aEdit;
    for (int i = 0; i < 8; ++i) {
        volgorde.push_back(w->objectName().toStdString());
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w->parentWidget() == v->abKeuzeComboBox);
    }
    EXPECT_EQ(volgorde, (std::vector<std::string>{"aEdit", "bEdit", "ResetABButton", "abKeuzeComboBox", "TekenButton",
                                                  "PaintBox", "ResetButton", "UitlegMemo"}));
    EXPECT_TRUE(v->aEdit->hasFocus());

    // The surface of the ready state: the paint box's colour, the frame, axes, ticks, circle, and
    // the labels in the window's text colour.
    const Canvas& c = v->PaintBox->Canvas();
    EXPECT_EQ(v->PaintBox->Color(), clBtnFace());
    EXPECT_EQ(c.Pixel(0, 0), clBlack);
    EXPECT_EQ(c.Pixel(600, 450), clBlack);
    EXPECT_EQ(c.Pixel(100, 225), clBlue);
    EXPECT_EQ(c.Pixel(75, 224), clGreen);
    EXPECT_EQ(c.Pixel(300, 75), clYellow);
    EXPECT_EQ(c.Pixel(100, 100), clBtnFace());
    int labelPixels = 0;
    for (int y = 228; y < 245; ++y)
        for (int x = 585; x < 600; ++x)
            labelPixels += c.Pixel(x, y) == clWindowText();
    EXPECT_GT(labelPixels, 5); // "2"
}

TEST_F(RandFormTest, APressBeforeTekenDoesNothing)
{
    const auto voor = Beeld();
    MuisKlik(v->PaintBox, 450, 100);
    EXPECT_EQ(Beeld(), voor);
    EXPECT_EQ(v->Model().Beeld().aantalZoom, 0);
    EXPECT_FALSE(v->Panel1->isVisible());
    EXPECT_TRUE(InvoerAan());
}

TEST_F(RandFormTest, TekenThenPressesZoomAndFillThePanel)
{
    TypEnEnter(v->aEdit, "-0.75");
    TypEnEnter(v->bEdit, "0.1");
    EXPECT_TRUE(v->TekenButton->hasFocus());
    EXPECT_FALSE(v->ZoomLabel->isVisible()); // the Enter in b presses nothing
    Enter(v->TekenButton);                   // a second Enter on the focused button presses it
    Verwerk();
    EXPECT_EQ(Beeld(), Verwacht(-0.75, 0.1, {}));
    EXPECT_TRUE(v->ZoomLabel->isVisible());
    EXPECT_FALSE(v->Panel1->isVisible());
    EXPECT_TRUE(v->ResetButton->hasFocus());
    EXPECT_TRUE(InvoerAan());

    MuisKlik(v->PaintBox, 450, 100);
    EXPECT_EQ(Paneel(), (std::vector<std::string>{"1", "4", "(1, 0.833333333333333)", "1", "0.75"}));
    EXPECT_TRUE(v->Panel1->isVisible());
    EXPECT_FALSE(InvoerAan());
    EXPECT_TRUE(v->ResetButton->hasFocus());
    EXPECT_EQ(Beeld(), Verwacht(-0.75, 0.1, {{450, 100}}));

    // Shown with the locale's separator; the second press keeps the centre.
    ZetDecimaalTeken(',');
    MuisKlik(v->PaintBox, 300, 225);
    ZetDecimaalTeken('.');
    EXPECT_EQ(Paneel(), (std::vector<std::string>{"2", "16", "(1, 0,833333333333333)", "0,25", "0,1875"}));
    EXPECT_EQ(Beeld(), Verwacht(-0.75, 0.1, {{450, 100}, {300, 225}}));
    // Any mouse button zooms.
    MuisKlik(v->PaintBox, 10, 440, Qt::RightButton);
    EXPECT_EQ(v->Model().Beeld().aantalZoom, 3);
    EXPECT_EQ(Beeld(), Verwacht(-0.75, 0.1, {{450, 100}, {300, 225}, {10, 440}}));
    EXPECT_TRUE(Info().empty());
    EXPECT_TRUE(Fouten().empty());
}

TEST_F(RandFormTest, PresetItemsFillTheFieldsWithoutDrawing)
{
    const auto voor = Beeld();
    KiesUitLijst(v->abKeuzeComboBox, 8);
    EXPECT_EQ(Tekst(v->aEdit), "-0.122561");
    EXPECT_EQ(Tekst(v->bEdit), "0.744862");
    EXPECT_EQ(v->Model().A(), -0.122561);
    EXPECT_EQ(v->Model().B(), 0.744862);
    EXPECT_EQ(Beeld(), voor);
    EXPECT_TRUE(v->aEdit->hasFocus());

    // "Kies" puts the values held back into the fields, with the locale's separator.
    v->aEdit->setText("1.5");
    ZetDecimaalTeken(',');
    KiesUitLijst(v->abKeuzeComboBox, 0);
    ZetDecimaalTeken('.');
    EXPECT_EQ(Tekst(v->aEdit), "-0,122561");
    EXPECT_EQ(Tekst(v->bEdit), "0,744862");

    KiesUitLijst(v->abKeuzeComboBox, 14);
    EXPECT_EQ(v->Model().A(), 0.15);
    EXPECT_EQ(v->Model().B(), 0.6);
    Klik(v->TekenButton);
    EXPECT_EQ(Beeld(), Verwacht(0.15, 0.6, {}));
}

TEST_F(RandFormTest, TypingInThePresetListCompletesAndPicks)
{
    QLineEdit* veld = v->abKeuzeComboBox->lineEdit();
    veld->setFocus();
    veld->selectAll();
    Typ(veld, "a = 0.3");
    EXPECT_EQ(v->abKeuzeComboBox->currentIndex(), 2);
    EXPECT_EQ(veld->text().toStdString(), "a = 0.36    b = 0.1");
    EXPECT_EQ(veld->selectedText().toStdString(), "6    b = 0.1");
    EXPECT_EQ(Tekst(v->aEdit), "0.36");
    EXPECT_EQ(Tekst(v->bEdit), "0.1");
    // "a = 0.36" stays on the same item: nothing is picked again.
    v->aEdit->setText("x");
    Typ(veld, "6");
    EXPECT_EQ(Tekst(v->aEdit), "x");
    // Further on, another item.
    veld->selectAll();
    Typ(veld, "A=");
    EXPECT_EQ(v->abKeuzeComboBox->currentIndex(), 14);
    EXPECT_EQ(v->Model().A(), 0.15);
    EXPECT_EQ(Tekst(v->bEdit), "0.6");
    // Deleting the completed part does not bring it back.
    Toets(veld, Qt::Key_Backspace);
    EXPECT_EQ(veld->text().toStdString(), "a=");
    // Text that begins no item picks nothing.
    veld->selectAll();
    Typ(veld, "xyz");
    EXPECT_EQ(v->abKeuzeComboBox->currentIndex(), 14);
    EXPECT_EQ(v->Model().A(), 0.15);
}

TEST_F(RandFormTest, EnterChecksTheRangeInclusively)
{
    struct Geval {
        const char* tekst;
        bool bericht;
        double waarde;
    };
    const Geval gevallen[] = {
        {"-2", false, -2}, {"2", false, 2}, {"-2.0001", true, -2.0001}, {"2.0001", true, 2.0001}, {" 1.5 ", false, 1.5},
    };
    for (bool isA : {true, false}) {
        QLineEdit* veld = isA ? v->aEdit : v->bEdit;
        const std::string melding = isA ? "Kies a tussen -2 en 2!" : "Kies b tussen -2 en 2!";
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(isA ? "a " : "b ") + g.tekst);
            berichten.berichten.clear();
            KiesUitLijst(v->abKeuzeComboBox, 3);
            TypEnEnter(veld, g.tekst);
            EXPECT_EQ(Info(), g.bericht ? std::vector<std::string>{melding} : std::vector<std::string>{});
            EXPECT_EQ(isA ? v->Model().A() : v->Model().B(), g.waarde);
            EXPECT_EQ(v->abKeuzeComboBox->currentText().toStdString(), "Kies");
            if (g.bericht) {
                EXPECT_TRUE(veld->hasFocus());
                // a keeps its text, b is emptied
                EXPECT_EQ(Tekst(veld), isA ? g.tekst : "");
            } else {
                EXPECT_TRUE((isA ? static_cast<QWidget*>(v->bEdit) : v->TekenButton)->hasFocus());
            }
        }
    }
}

TEST_F(RandFormTest, AnOutOfRangeAIsDrawnAndAnEmptiedBStopsTeken)
{
    TypEnEnter(v->aEdit, "3");
    EXPECT_EQ(Info(), (std::vector<std::string>{"Kies a tussen -2 en 2!"}));
    EXPECT_TRUE(v->aEdit->hasFocus());
    EXPECT_EQ(Tekst(v->aEdit), "3");
    EXPECT_EQ(v->Model().A(), 3);
    // Not a number now: its own message, and then the range of the value kept (3) once more.
    TypEnEnter(v->aEdit, "abc");
    EXPECT_EQ(Info().size(), 3u);
    EXPECT_EQ(v->Model().A(), 3);
    EXPECT_TRUE(v->aEdit->hasFocus());
    v->aEdit->setText("3");
    Klik(v->TekenButton);
    EXPECT_TRUE(Fouten().empty());
    EXPECT_EQ(Beeld(), Verwacht(3, 0, {}));

    Klik(v->ResetButton);
    const auto klaar = Beeld();
    TypEnEnter(v->bEdit, "3");
    EXPECT_EQ(Info().size(), 4u);
    EXPECT_EQ(Tekst(v->bEdit), "");
    EXPECT_TRUE(v->bEdit->hasFocus());
    EXPECT_EQ(v->Model().B(), 3);
    Klik(v->TekenButton);
    EXPECT_EQ(Fouten(), (std::vector<std::string>{"'' is not a valid floating point value."}));
    EXPECT_EQ(Beeld(), klaar);
    EXPECT_FALSE(v->ZoomLabel->isVisible());
    EXPECT_EQ(v->Model().A(), 3); // read before b failed
}

TEST_F(RandFormTest, NumbersBeyondTheDoublesReportTheOverflow)
{
    KiesUitLijst(v->abKeuzeComboBox, 2);
    TypEnEnter(v->aEdit, "1E400");
    EXPECT_EQ(Fouten(), (std::vector<std::string>{"Floating point overflow."}));
    EXPECT_TRUE(Info().empty());
    EXPECT_EQ(v->Model().A(), 0.36);
    EXPECT_TRUE(v->bEdit->hasFocus());
    EXPECT_EQ(v->abKeuzeComboBox->currentIndex(), 2);

    // A huge a reaches Teken: the picture stops at the overflow, and presses stay ignored.
    v->aEdit->setText("1e200");
    const auto voor = Beeld();
    Klik(v->TekenButton);
    EXPECT_EQ(Fouten().size(), 2u);
    EXPECT_EQ(Fouten().back(), "Floating point overflow.");
    EXPECT_EQ(Beeld(), voor);
    EXPECT_FALSE(v->ZoomLabel->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    MuisKlik(v->PaintBox, 300, 225);
    EXPECT_EQ(v->Model().Beeld().aantalZoom, 0);
}

TEST_F(RandFormTest, ResetAfterZoomsGivesTheReadyStateAndKeepsAAndB)
{
    const auto klaar = Beeld();
    KiesUitLijst(v->abKeuzeComboBox, 7);
    Klik(v->TekenButton);
    MuisKlik(v->PaintBox, 100, 100);
    MuisKlik(v->PaintBox, 500, 400);
    ASSERT_EQ(v->Model().Beeld().aantalZoom, 2);
    Klik(v->ResetButton);
    EXPECT_TRUE(InvoerAan());
    EXPECT_FALSE(v->Panel1->isVisible());
    EXPECT_FALSE(v->ZoomLabel->isVisible());
    EXPECT_EQ(Beeld(), klaar);
    EXPECT_TRUE(v->aEdit->hasFocus());
    EXPECT_EQ(v->Model().A(), 0.365);
    EXPECT_EQ(v->Model().B(), 0.1);
    EXPECT_EQ(v->Model().Beeld().aantalZoom, 0);
    EXPECT_EQ(v->Model().Beeld().vergroting, 1);
    EXPECT_FALSE(v->Model().Beeld().zoomToegestaan);
    MuisKlik(v->PaintBox, 300, 225);
    EXPECT_EQ(Beeld(), klaar);
}

TEST_F(RandFormTest, ResetABPutsZerosInTheFields)
{
    KiesUitLijst(v->abKeuzeComboBox, 9);
    v->TekenButton->setFocus();
    Klik(v->ResetABButton);
    EXPECT_EQ(Tekst(v->aEdit), "0");
    EXPECT_EQ(Tekst(v->bEdit), "0");
    EXPECT_EQ(v->abKeuzeComboBox->currentText().toStdString(), "Kies");
    EXPECT_TRUE(v->aEdit->hasFocus());
    EXPECT_EQ(v->Model().A(), -0.8); // until the fields are read again
    Klik(v->TekenButton);
    EXPECT_EQ(v->Model().A(), 0);
    EXPECT_EQ(v->Model().B(), 0);
}

TEST_F(RandFormTest, ShowingTheWindowAgain)
{
    const auto klaar = Beeld();
    // Drawn: the picture is gone and presses are ignored until Teken; the prompt stays.
    Klik(v->TekenButton);
    KiesMenu(v, "Sluiten1");
    EXPECT_FALSE(v->Visible());
    v->Show();
    Verwerk();
    EXPECT_EQ(Beeld(), klaar);
    EXPECT_TRUE(v->ZoomLabel->isVisible());
    MuisKlik(v->PaintBox, 450, 100);
    EXPECT_EQ(v->Model().Beeld().aantalZoom, 0);
    EXPECT_EQ(Beeld(), klaar);

    // Zoomed: back to the ready state, as Reset gives it.
    Klik(v->TekenButton);
    MuisKlik(v->PaintBox, 450, 100);
    ASSERT_FALSE(InvoerAan());
    OpeningForm->SetLeft(33);
    OpeningForm->SetTop(44);
    KiesMenu(v, "Sluiten1");
    v->Show();
    QApplication::setActiveWindow(v);
    Verwerk();
    EXPECT_EQ(v->Left(), 33);
    EXPECT_EQ(v->Top(), 44);
    EXPECT_TRUE(InvoerAan());
    EXPECT_FALSE(v->Panel1->isVisible());
    EXPECT_FALSE(v->ZoomLabel->isVisible());
    EXPECT_EQ(Beeld(), klaar);
    EXPECT_EQ(v->Model().Beeld().aantalZoom, 0);
    EXPECT_TRUE(v->aEdit->hasFocus());
    EXPECT_TRUE(Fouten().empty());
}

TEST_F(RandFormTest, AZoomBeyondThePrecisionIsRefusedAndChangesNothing)
{
    Klik(v->TekenButton);
    int zooms = 0;
    while (Info().empty() && zooms < 100) {
        MuisKlik(v->PaintBox, 599, 1);
        ++zooms;
    }
    ASSERT_EQ(Info(), (std::vector<std::string>{"Verder inzoomen kan niet: de rekennauwkeurigheid is bereikt."}));
    EXPECT_GT(zooms, 10);
    const auto beeld = Beeld();
    const auto paneel = Paneel();
    const int diepte = v->Model().Beeld().aantalZoom;
    MuisKlik(v->PaintBox, 599, 1);
    EXPECT_EQ(Info().size(), 2u);
    EXPECT_EQ(Beeld(), beeld);
    EXPECT_EQ(Paneel(), paneel);
    EXPECT_EQ(v->Model().Beeld().aantalZoom, diepte);
    EXPECT_EQ(paneel[0], std::to_string(diepte));
    // A press elsewhere may still be possible; Reset always is.
    Klik(v->ResetButton);
    EXPECT_TRUE(InvoerAan());
}

namespace {

// Watches the paint box's paintings while a picture is computed: the cursor shape at each, and a
// press posted at the first, which must wait until the picture is done.
class Toeschouwer : public QObject {
public:
    explicit Toeschouwer(TPaintBox* box) : box_(box) { box->installEventFilter(this); }
    std::vector<Qt::CursorShape> vormen;
    bool drukGepost = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            const QCursor* c = QApplication::overrideCursor();
            vormen.push_back(c ? c->shape() : Qt::ArrowCursor);
            if (!drukGepost) {
                drukGepost = true;
                const QPointF p(120, 330);
                QCoreApplication::postEvent(box_, new QMouseEvent(QEvent::MouseButtonPress, p, box_->mapToGlobal(p),
                                                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            }
        }
        return false;
    }

private:
    TPaintBox* box_;
};

} // namespace

TEST_F(RandFormTest, WhileComputingTheCursorIsBusyAndAPressWaitsForThePicture)
{
    KiesUitLijst(v->abKeuzeComboBox, 11);
    Verwerk();
    Toeschouwer kijker(v->PaintBox);
    Klik(v->TekenButton);
    // The rows were shown while they came in, under the busy cursor.
    ASSERT_FALSE(kijker.vormen.empty());
    for (Qt::CursorShape vorm : kijker.vormen)
        EXPECT_EQ(vorm, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The press made meanwhile was not handled during the picture ...
    ASSERT_TRUE(kijker.drukGepost);
    EXPECT_EQ(v->Model().Beeld().aantalZoom, 0);
    EXPECT_EQ(Beeld(), Verwacht(0.25, 0.25, {}));
    // ... but afterwards, at its own pixel.
    Verwerk();
    EXPECT_EQ(v->Model().Beeld().aantalZoom, 1);
    EXPECT_EQ(Beeld(), Verwacht(0.25, 0.25, {{120, 330}}));
}

// "Why this colour?": with "Klik toont de baan van het punt" on, a press opens Zwierlijn with the
// picture's c and the pixel's start point, Grensveld staying open with its picture and view. The
// orbit then stepped is the one the plain loop followed for that pixel, and it ends as the colour
// says: red runs off the largest plot, blue comes to rest, yellow does neither.
TEST_F(RandFormTest, WithTheOrbitBoxOnAPressShowsThePixelsOrbitInZwierlijn)
{
    struct Geval {
        const char *a, *b;
        Drukken zooms;
        int kolom, rij;
        RandUitkomst uitkomst;
    };
    const Geval gevallen[] = {
        {"0", "0", {}, 375, 225, RandUitkomst::Blauw},          // 0.5
        {"0", "0", {}, 480, 225, RandUitkomst::Rood},           // 1.2
        {"0", "0", {}, 150, 350, RandUitkomst::Rood},           // a mirrored pixel of the first picture
        {"-1", "0", {}, 300, 225, RandUitkomst::Geel},          // 0, -1, 0, -1, ...
        {"-1", "0", {}, 310, 215, RandUitkomst::Geel},          // drawn to the same cycle
        {"0", "0", {{440, 225}}, 10, 225, RandUitkomst::Blauw}, // zoomed pictures
        {"0", "0", {{440, 225}}, 590, 200, RandUitkomst::Rood}, {"-1", "0", {{300, 225}}, 300, 225, RandUitkomst::Geel},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.a << " " << g.b << " " << g.kolom << "," << g.rij);
        v->BaanCheckBox->setChecked(false);
        Toon(v);
        Klik(v->ResetButton);
        TypEnEnter(v->aEdit, g.a);
        TypEnEnter(v->bEdit, g.b);
        Klik(v->TekenButton);
        for (auto [k, r] : g.zooms)
            MuisKlik(v->PaintBox, k, r);
        const std::vector<uint32_t> beeld = Beeld();
        ASSERT_EQ(beeld, Verwacht(std::stod(g.a), std::stod(g.b), g.zooms));
        const int zooms = v->Model().Beeld().aantalZoom;

        Klik(v->BaanCheckBox);
        ASSERT_TRUE(v->BaanCheckBox->isChecked());
        MuisKlik(v->PaintBox, g.kolom, g.rij, Qt::RightButton);
        Verwerk();
        // Grensveld stays as it was, open behind Zwierlijn.
        EXPECT_TRUE(v->Visible());
        EXPECT_EQ(Beeld(), beeld);
        EXPECT_EQ(v->Model().Beeld().aantalZoom, zooms);
        ASSERT_TRUE(BaanForm->Visible());
        EXPECT_TRUE(BaanForm->TekenButton->hasFocus());

        // The start point is the pixel's grid point, exactly, and the plain loop colours it as the
        // picture does.
        const double a = std::stod(g.a), b = std::stod(g.b);
        const double x0 = v->Model().Beeld().RoosterX(g.kolom), y0 = v->Model().Beeld().RoosterY(g.rij);
        EXPECT_EQ(Gelezen(BaanForm->xEdit), x0);
        EXPECT_EQ(Gelezen(BaanForm->yEdit), y0);
        const bool eerste = g.zooms.empty();
        const TColor kleur = KleurVan(PuntUitkomst(x0, y0, eerste ? EersteStapGrens : ZoomStapGrens,
                                                   eerste ? EersteOntsnapGrens : ZoomOntsnapGrens, a, b));
        EXPECT_EQ(kleur, v->PaintBox->Canvas().Pixel(g.kolom, g.rij));
        EXPECT_EQ(kleur, KleurVan(g.uitkomst));

        // Stepped until "Teken" gives up: the orbit is the plain one, step for step.
        for (int druk = 0; druk < 60 && BaanForm->TekenButton->isEnabled(); ++druk)
            Klik(BaanForm->TekenButton);
        const Baan& baan = BaanForm->Model();
        EXPECT_EQ(baan.A(), a);
        EXPECT_EQ(baan.B(), b);
        const int punten = baan.IterNr();
        double x = x0, y = y0;
        for (int k = 0; k < punten; ++k) {
            ASSERT_EQ(baan.BaanX(k), x) << k;
            ASSERT_EQ(baan.BaanY(k), y) << k;
            const WereldPunt z = KwadraatStap(x, y, a, b);
            x = z.x;
            y = z.y;
        }
        const double xn = baan.BaanX(punten - 1), yn = baan.BaanY(punten - 1);
        const double xv = baan.BaanX(punten - 2), yv = baan.BaanY(punten - 2);
        const double stap = (xn - xv) * (xn - xv) + (yn - yv) * (yn - yv);
        switch (g.uitkomst) {
        case RandUitkomst::Rood: // off the largest plot before the store is full
            EXPECT_LT(punten, Baan::Capaciteit);
            EXPECT_GE(std::max(std::abs(xn), std::abs(yn)), 1e6);
            break;
        case RandUitkomst::Blauw: // all 50 steps inside the first plot, the last one a standstill
            EXPECT_EQ(punten, Baan::Capaciteit);
            EXPECT_EQ(baan.Schaal(), 2);
            EXPECT_LT(stap, BlauwGrens);
            break;
        default: // all 50 steps inside the first plot, still moving
            EXPECT_EQ(punten, Baan::Capaciteit);
            EXPECT_EQ(baan.Schaal(), 2);
            EXPECT_GE(stap, BlauwGrens);
            break;
        }
        BaanForm->Close();
        Verwerk();
    }
    // Off again: a press zooms.
    v->BaanCheckBox->setChecked(false);
    Toon(v);
    const int zooms = v->Model().Beeld().aantalZoom;
    MuisKlik(v->PaintBox, 200, 200);
    EXPECT_EQ(v->Model().Beeld().aantalZoom, zooms + 1);
    EXPECT_FALSE(BaanForm->Visible());
    EXPECT_TRUE(Info().empty());
    EXPECT_TRUE(Fouten().empty());
}

// B at the keyboard's cross: the orbit of that pixel in Zwierlijn, whether or not the box is on;
// Grensveld keeps its picture.
TEST_F(RandFormTest, TheKeyBShowsTheOrbitAtTheCross)
{
    TypEnEnter(v->aEdit, "-1");
    TypEnEnter(v->bEdit, "0");
    Klik(v->TekenButton);
    const std::vector<uint32_t> beeld = Beeld();
    v->PaintBox->setFocus();
    Verwerk();
    Toets(v->PaintBox, Qt::Key_Right, {}, Qt::ShiftModifier);
    Toets(v->PaintBox, Qt::Key_Up);
    const QPoint kruis = v->PaintBox->Kruis();
    Toets(v->PaintBox, Qt::Key_B, "b");
    Verwerk();
    ASSERT_TRUE(BaanForm->Visible());
    EXPECT_TRUE(v->Visible());
    EXPECT_EQ(Beeld(), beeld);
    EXPECT_EQ(v->Model().Beeld().aantalZoom, 0);
    EXPECT_EQ(Gelezen(BaanForm->xEdit), v->Model().Beeld().RoosterX(kruis.x()));
    EXPECT_EQ(Gelezen(BaanForm->yEdit), v->Model().Beeld().RoosterY(kruis.y()));
    EXPECT_EQ(Gelezen(BaanForm->aEdit), -1.0);
    EXPECT_TRUE(Info().empty());
    EXPECT_TRUE(Fouten().empty());
}
