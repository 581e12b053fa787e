// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit window driven through its real widgets: layout, typing with Enter, the preset list,
// the angle field, the mouse over the plot, "Teken" and "Reset", read back from the widgets and
// from the plot's surface pixel by pixel.
#include "baanform.h"

#include "venster_hulp.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace venster_hulp;

namespace {

class BaanFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window under test is not the main window, so closing it only hides it.
        TForm::SetMainForm(&hoofd);
        v = std::make_unique<TBaanForm>();
        v->Show();
        QApplication::setActiveWindow(v.get());
        Verwerk();
    }

    std::vector<std::string> Info() const { return berichten.Teksten(DialogKind::Informatie); }
    std::vector<std::string> Fouten() const { return berichten.Teksten(DialogKind::FoutRapport); }
    TColor Pixel(int x, int y) { return venster_hulp::Pixel(v->PaintBox, x, y); }
    // How many pixels of a rectangle of the plot have this colour.
    int Aantal(int x0, int y0, int x1, int y1, TColor kleur)
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += Pixel(x, y) == kleur;
        return n;
    }
    std::vector<uint32_t> Beeld()
    {
        const Canvas& c = v->PaintBox->Canvas();
        return {c.Data(), c.Data() + c.Breedte() * c.Hoogte()};
    }

    BerichtenOpnemer berichten;
    TForm hoofd;
    std::unique_ptr<TBaanForm> v;
};

} // namespace

TEST_F(BaanFormTest, LayoutAsDesigned)
{
    EXPECT_EQ(v->Caption(), "Zwierlijn");
    EXPECT_EQ(v->centralWidget()->size(), QSize(992, 654));
    EXPECT_EQ(v->BorderStyle(), TBorderStyle::bsSingle);

    struct Besturing {
        const char* naam;
        QRect plek; // width and height 0: the label follows its text
        const char* tekst;
        const char* familie;
        int pixels;
        bool cursief, vet;
        TColor kleur;
    };
    const TColor tekstKleur = clWindowText();
    // clang-format off
    const Besturing besturingen[] = {
        {"Label1", {670, 190, 0, 0}, "x= ", "Comic Sans MS", 13, true, false, clNavy},
        {"Label2", {750, 190, 0, 0}, "y= ", "Comic Sans MS", 13, true, false, clNavy},
        {"Label3", {670, 140, 0, 0}, "Vul hier de coordinaten in (ENTER) ", "Comic Sans MS", 13, true, false, tekstKleur},
        {"Label4", {670, 290, 0, 0}, "De gekozen coordinaten zijn: ", "Comic Sans MS", 13, true, false, tekstKleur},
        {"Label6", {670, 360, 0, 0}, "Druk op de knop om te beginnen of het volgende ", "Comic Sans MS", 13, true, false, tekstKleur},
        {"Label7", {670, 160, 0, 0}, "(of klik met de muis) ", "Comic Sans MS", 13, true, false, tekstKleur},
        {"Label8", {670, 380, 0, 0}, "punt te tekenen: ", "Comic Sans MS", 13, true, false, tekstKleur},
        {"IterLabel", {670, 430, 0, 0}, "Aantal iteraties: ", "Comic Sans MS", 13, true, false, tekstKleur},
        {"aantalIterLabel", {780, 430, 0, 0}, "0 ", "Comic Sans MS", 13, true, false, clNavy},
        {"Label5", {670, 460, 0, 0}, "Actuele coordinaten: ", "Comic Sans MS", 13, true, false, tekstKleur},
        {"coordLabel", {673, 320, 0, 0}, "--", "Comic Sans MS", 12, true, false, clNavy},
        {"actCoordLabel", {674, 480, 0, 0}, "--", "Comic Sans MS", 12, true, false, clRed},
        {"Label9", {670, 220, 0, 0}, "Kies punten op de cirkel met r = 1 en \u00DF =", "Comic Sans MS", 13, true, false, clTeal},
        {"Label10", {780, 250, 0, 0}, "of vul in \u00DF = ", "Comic Sans MS", 13, true, false, clTeal},
        {"Label11", {900, 250, 0, 0}, "\u00B0", "Comic Sans MS", 13, true, false, clTeal},
        {"Label12", {920, 250, 0, 0}, "(ENTER)", "MS Sans Serif", 12, true, false, clBlack},
        {"cLabel", {10, 10, 0, 0}, "Welke waarden kies je voor  c=a+bi ? ", "Comic Sans MS", 13, true, false, tekstKleur},
        {"aLabel", {10, 30, 0, 0}, "a:", "Comic Sans MS", 16, true, false, tekstKleur},
        {"bLabel", {140, 30, 0, 0}, "b:", "Comic Sans MS", 16, true, false, tekstKleur},
        {"muisCoordLabel", {20, 640, 0, 0}, "", "MS Sans Serif", 11, false, false, clNavy},
        {"xEdit", {690, 190, 51, 21}, "", "MS Sans Serif", 11, false, false, clNavy},
        {"yEdit", {770, 190, 51, 21}, "", "MS Sans Serif", 11, false, false, clNavy},
        {"aEdit", {30, 30, 91, 21}, "0", "MS Sans Serif", 11, false, false, clNavy},
        {"bEdit", {160, 30, 101, 21}, "0", "MS Sans Serif", 11, false, false, clNavy},
        {"betaEdit", {860, 250, 41, 21}, "", "MS Sans Serif", 11, false, false, clTeal},
        {"TekenButton", {780, 380, 91, 25}, "Teken", "Comic Sans MS", 16, false, true, tekstKleur},
        {"ResetABButton", {190, 60, 101, 25}, "Reset a en b", "Comic Sans MS", 13, false, true, tekstKleur},
        {"ResetButton", {860, 540, 101, 31}, "Reset", "Comic Sans MS", 16, true, true, clRed},
        {"coordComboBox", {670, 250, 101, 0}, "Kies", "MS Sans Serif", 13, false, false, clTeal},
        {"invulPanel", {670, 20, 301, 91}, "", nullptr, 0, false, false, 0},
        {"PaintBox", {10, 10, 601, 601}, "", "MS Sans Serif", 11, false, false, 0},
    };
    // clang-format on
    for (const auto& b : besturingen) {
        SCOPED_TRACE(b.naam);
        auto* w = v->findChild<QWidget*>(b.naam);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->pos(), b.plek.topLeft());
        if (b.plek.width()) {
            EXPECT_EQ(w->width(), b.plek.width());
        }
        if (b.plek.height()) {
            EXPECT_EQ(w->height(), b.plek.height());
        }
        std::string tekst;
        if (auto* l = qobject_cast<QLabel*>(w))
            tekst = Tekst(l);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            tekst = Tekst(e);
        else if (auto* k = qobject_cast<QPushButton*>(w))
            tekst = k->text().toStdString();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            tekst = c->currentText().toStdString();
        EXPECT_EQ(tekst, b.tekst);
        if (auto* l = qobject_cast<QLabel*>(w); l && !tekst.empty()) {
            EXPECT_GT(l->width(), 1); // sized to its text
        }
        if (!b.familie)
            continue;
        EXPECT_EQ(w->font().family().toStdString(), b.familie);
        EXPECT_EQ(w->font().pixelSize(), b.pixels);
        EXPECT_EQ(w->font().italic(), b.cursief);
        EXPECT_EQ(w->font().bold(), b.vet);
        if (b.kleur || qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(VanQColor(w->palette().color(QPalette::WindowText)), b.kleur);
        }
    }
    // the panel holds the a and b fields
    EXPECT_EQ(v->aEdit->parentWidget(), v->invulPanel);
    EXPECT_EQ(v->ResetABButton->parentWidget(), v->invulPanel);
    EXPECT_EQ(VanQColor(v->invulPanel->palette().color(QPalette::Window)), clGradientInactiveCaption());

    // The plot: button face, with navy labels on it.
    EXPECT_EQ(v->PaintBox->Color(), clBtnFace());
    EXPECT_EQ(v->PaintBox->FontColor(), clNavy);
    EXPECT_EQ(Pixel(300, 300), clGreen);
    EXPECT_EQ(Pixel(100, 100), clBtnFace());
    EXPECT_GT(Aantal(5, 305, 30, 325, clNavy), 10); // "-2"

    std::vector<std::string> items;
    items.reserve(size_t(v->coordComboBox->count()));
    for (int i = 0; i < v->coordComboBox->count(); ++i)
        items.push_back(v->coordComboBox->itemText(i).toStdString());
    EXPECT_EQ(items, (std::vector<std::string>{"Kies", "10\u00B0", "30\u00B0", "45\u00B0", "17\u00B0", "1\u00B0",
                                               "V2\u00B0 (wortel 2)"}));
    EXPECT_TRUE(v->coordComboBox->isEditable());

    // Tab order: the window's own controls, the panel's in their place among them; the plot, for
    // the keyboard's cross, beside the other ways to choose a start point on it.
    std::vector<std::string> volgorde;
    QWidget* w = v->xEdit;
    for (int i = 0; i < 10; ++i) {
        volgorde.push_back(w->objectName().toStdString());
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w->parentWidget() == v->coordComboBox);
    }
    EXPECT_EQ(volgorde, (std::vector<std::string>{"xEdit", "yEdit", "TekenButton", "aEdit", "bEdit", "ResetABButton",
                                                  "ResetButton", "PaintBox", "coordComboBox", "betaEdit"}));
}

TEST_F(BaanFormTest, TypedValuesWithEnter)
{
    // valid a and b move the focus on
    TypEnEnter(v->aEdit, "-0.5");
    EXPECT_TRUE(v->bEdit->hasFocus());
    TypEnEnter(v->bEdit, "abc");
    EXPECT_EQ(Info(), (std::vector<std::string>{"Vul een geldig getal in!"}));
    EXPECT_TRUE(v->bEdit->hasFocus());
    EXPECT_EQ(v->Model().A(), -0.5);
    EXPECT_EQ(v->Model().B(), 0.0);
    TypEnEnter(v->bEdit, "0.25");
    EXPECT_TRUE(v->xEdit->hasFocus());

    // x out of range: message, x = 0, the field keeps the text, the focus goes on to y
    TypEnEnter(v->xEdit, "3");
    EXPECT_EQ(Info().back(), "Vul een geldig getal uit [-2, 2] in!");
    EXPECT_EQ(Tekst(v->xEdit), "3");
    EXPECT_EQ(Tekst(v->coordLabel), "(0, 0)");
    EXPECT_TRUE(v->yEdit->hasFocus());
    // not a number: the focus comes back
    TypEnEnter(v->xEdit, "1.5");
    TypEnEnter(v->xEdit, "abc");
    EXPECT_EQ(Info().size(), 3u);
    EXPECT_TRUE(v->xEdit->hasFocus());
    EXPECT_EQ(Tekst(v->coordLabel), "(1.5, 0)");
    // the bounds themselves are accepted
    TypEnEnter(v->xEdit, "2");
    TypEnEnter(v->yEdit, "-2");
    EXPECT_EQ(Info().size(), 3u);
    EXPECT_EQ(Tekst(v->coordLabel), "(2, -2) ");
    EXPECT_TRUE(v->TekenButton->hasFocus());
    // y not a number: the message, and the focus still ends on "Teken"
    TypEnEnter(v->yEdit, "x");
    EXPECT_EQ(Info().size(), 4u);
    EXPECT_TRUE(v->TekenButton->hasFocus());
    // beyond the double range: the error report instead of the message
    TypEnEnter(v->yEdit, "1E400");
    EXPECT_EQ(Info().size(), 4u);
    EXPECT_EQ(Fouten(), (std::vector<std::string>{"Floating point overflow."}));
    EXPECT_EQ(v->Model().Y(), -2.0);
    EXPECT_TRUE(v->TekenButton->hasFocus());
    EXPECT_EQ(v->Model().BaanX(0), 2.0);
    EXPECT_EQ(v->Model().BaanY(0), -2.0);
}

TEST_F(BaanFormTest, PresetAndAngle)
{
    KiesUitLijst(v->coordComboBox, 2);
    EXPECT_EQ(Tekst(v->xEdit), "0.866025403784439");
    EXPECT_EQ(Tekst(v->yEdit), "0.5");
    EXPECT_EQ(Tekst(v->coordLabel), "(0.866025403784439, 0.5) ");
    EXPECT_TRUE(v->TekenButton->hasFocus());
    EXPECT_EQ(v->coordComboBox->currentText().toStdString(), "30\u00B0");

    // angle 0: the point (1, 0) and its black pixel, over the green tick mark at (450, 300)
    EXPECT_EQ(Pixel(450, 300), clGreen);
    TypEnEnter(v->betaEdit, "0");
    EXPECT_EQ(Pixel(450, 300), clBlack);
    EXPECT_EQ(Tekst(v->xEdit), "1");
    EXPECT_EQ(Tekst(v->yEdit), "0");
    EXPECT_EQ(Tekst(v->coordLabel), "(1, 0) ");
    EXPECT_TRUE(v->TekenButton->hasFocus());
    EXPECT_TRUE(Info().empty());
}

TEST_F(BaanFormTest, InvalidAngleRightAfterStart)
{
    TypEnEnter(v->betaEdit, "abc");
    EXPECT_EQ(Info(), (std::vector<std::string>{"Vul een getal in tussen -360 en +360!"}));
    EXPECT_EQ(v->Model().X(), 1.0);
    EXPECT_EQ(v->Model().Y(), 0.0);
    EXPECT_EQ(Tekst(v->coordLabel), "(1, 0) ");
    EXPECT_TRUE(v->TekenButton->hasFocus());
    EXPECT_TRUE(Fouten().empty());
}

TEST_F(BaanFormTest, MouseOverThePlot)
{
    MuisNaar(v->PaintBox, 450, 150);
    EXPECT_EQ(Tekst(v->xEdit), "1.00");
    EXPECT_EQ(Tekst(v->yEdit), "1.00");
    EXPECT_EQ(Tekst(v->muisCoordLabel), "(1.00, 1.00)");
    EXPECT_EQ(v->muisCoordLabel->pos(), QPoint(475, 160));
    EXPECT_GT(v->muisCoordLabel->width(), 20);
    MuisNaar(v->PaintBox, 375, 300);
    EXPECT_EQ(Tekst(v->xEdit), ".50");
    EXPECT_EQ(Tekst(v->yEdit), ".00");
    EXPECT_EQ(Tekst(v->muisCoordLabel), "(.50, .00)");

    const QPoint randen[] = {{0, 300}, {300, 0}, {600, 300}, {300, 600}, {600, 600}};
    for (const QPoint& p : randen) {
        MuisNaar(v->PaintBox, 375, 300);
        MuisNaar(v->PaintBox, p.x(), p.y());
        EXPECT_EQ(Tekst(v->muisCoordLabel), "") << p.x() << "," << p.y();
        EXPECT_EQ(v->muisCoordLabel->pos(), QPoint(400, 0)) << p.x() << "," << p.y();
    }
    EXPECT_EQ(Tekst(v->xEdit), "2.00");
    EXPECT_EQ(Tekst(v->yEdit), "-2.00");
    // moving sets no start point
    EXPECT_EQ(v->Model().X(), 0.0);
    EXPECT_EQ(Tekst(v->coordLabel), "--");

    // The handlers take the pixel the event carries, wherever the cursor is by then.
    MuisNaar(v->PaintBox, 375, 300);
    const QPointF p(450, 450);
    QMouseEvent beweging(QEvent::MouseMove, p, v->PaintBox->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v->PaintBox, &beweging);
    EXPECT_EQ(Tekst(v->muisCoordLabel), "(1.00, -1.00)");
    QMouseEvent druk(QEvent::MouseButtonPress, p, v->PaintBox->mapToGlobal(p), Qt::RightButton, Qt::RightButton,
                     Qt::NoModifier);
    QApplication::sendEvent(v->PaintBox, &druk);
    EXPECT_EQ(Tekst(v->coordLabel), "(1, -1) ");
    EXPECT_EQ(Pixel(450, 450), clBlack);
}

TEST_F(BaanFormTest, MousePressAfterTheFirstPressDoesNothing)
{
    MuisKlik(v->PaintBox, 375, 300);
    EXPECT_EQ(Pixel(375, 300), clBlack);
    EXPECT_EQ(Tekst(v->coordLabel), "(0.5, 0) ");
    Klik(v->TekenButton);
    EXPECT_EQ(Pixel(375, 300), clRed);
    const auto voor = Beeld();
    MuisKlik(v->PaintBox, 450, 150);
    EXPECT_EQ(Beeld(), voor);
    EXPECT_EQ(Tekst(v->coordLabel), "(0.5, 0) ");
    EXPECT_EQ(v->Model().BaanX(0), 0.5);
}

TEST_F(BaanFormTest, ResetAfterAFailedFirstPress)
{
    TypEnEnter(v->aEdit, "abc");
    Klik(v->TekenButton);
    Klik(v->TekenButton);
    EXPECT_EQ(Fouten(), (std::vector<std::string>(2, "'abc' is not a valid floating point value.")));
    for (QWidget* w :
         std::initializer_list<QWidget*>{v->aEdit, v->bEdit, v->xEdit, v->yEdit, v->ResetABButton, v->coordComboBox})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(v->TekenButton->isEnabled());
    EXPECT_TRUE(v->betaEdit->isEnabled());
    EXPECT_EQ(Tekst(v->aantalIterLabel), "0 ");
    EXPECT_EQ(Tekst(v->actCoordLabel), "--");
    EXPECT_EQ(v->Model().IterNr(), 0);
    // locked: typing into a disabled field changes nothing
    TypEnEnter(v->aEdit, "1");
    EXPECT_EQ(Tekst(v->aEdit), "abc");

    Klik(v->ResetButton);
    for (QWidget* w : std::initializer_list<QWidget*>{v->aEdit, v->bEdit, v->xEdit, v->yEdit, v->ResetABButton,
                                                      v->coordComboBox, v->TekenButton})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(Tekst(v->aEdit), "abc");
    Klik(v->ResetABButton);
    EXPECT_EQ(Tekst(v->aEdit), "0");
    EXPECT_EQ(Tekst(v->bEdit), "0");
    EXPECT_TRUE(v->aEdit->hasFocus());
}

TEST_F(BaanFormTest, WholeOrbitByKeysAndClicks)
{
    // c = -1, start clicked at (0.5, 0): the orbit falls onto the cycle 0, -1 (exactly, in a
    // few steps) and never leaves the plot, so "Teken" stops when the store is full.
    TypEnEnter(v->aEdit, "-1");
    TypEnEnter(v->bEdit, "0");
    MuisKlik(v->PaintBox, 375, 300);
    Klik(v->TekenButton);
    EXPECT_FALSE(v->aEdit->isEnabled());
    EXPECT_EQ(Tekst(v->xEdit), "");
    EXPECT_EQ(Tekst(v->actCoordLabel), "(0.5, 0) ");
    v->TekenButton->setFocus();
    for (int druk = 1; druk <= 50; ++druk) {
        ASSERT_TRUE(v->TekenButton->isEnabled()) << druk;
        if (druk % 2)
            Enter(v->TekenButton);
        else
            Klik(v->TekenButton);
        EXPECT_EQ(Tekst(v->aantalIterLabel), std::to_string(druk) + " ");
        if (druk == 1) {
            EXPECT_EQ(Tekst(v->actCoordLabel), "(-0.75, 0) ");
            // the start point's plus turned blue, a black line to the red plus at (188, 300)
            EXPECT_EQ(Pixel(376, 300), clBlue);
            EXPECT_EQ(Pixel(375, 299), clBlue);
            EXPECT_EQ(Aantal(190, 300, 375, 300, clBlack), 186);
            EXPECT_EQ(Aantal(186, 298, 190, 302, clRed), 5);
        }
    }
    EXPECT_FALSE(v->TekenButton->isEnabled());
    EXPECT_EQ(v->Model().IterNr(), 51);
    EXPECT_EQ(v->Model().Schaal(), 2);
    EXPECT_EQ(Tekst(v->actCoordLabel), "(0, 0) ");
    EXPECT_EQ(v->Model().BaanX(49), -1.0);
    EXPECT_EQ(Pixel(300, 300), clRed);   // the newest point, 0
    EXPECT_EQ(Pixel(150, 300), clBlack); // -1, under the line that leaves it
    EXPECT_EQ(Pixel(150, 299), clBlue);
    EXPECT_TRUE(Fouten().empty());

    const auto voor = Beeld();
    Klik(v->TekenButton);
    EXPECT_EQ(Beeld(), voor);
    EXPECT_EQ(v->Model().IterNr(), 51);

    // The angle still sets the point, and the focus stays where it is.
    v->betaEdit->setFocus();
    TypEnEnter(v->betaEdit, "90");
    EXPECT_TRUE(v->betaEdit->hasFocus());
    EXPECT_TRUE(Fouten().empty());
    EXPECT_EQ(Pixel(300, 150), clBlack);

    // Shown again, the window starts afresh.
    v->Close();
    v->Show();
    EXPECT_TRUE(v->TekenButton->isEnabled());
    EXPECT_EQ(Tekst(v->aantalIterLabel), "0 ");
    EXPECT_EQ(Tekst(v->coordLabel), "--");
    EXPECT_EQ(Pixel(150, 300), clYellow);
    EXPECT_EQ(Tekst(v->aEdit), "-1");
}

// "Ook met minder cijfers": x^2 - 2 from 0.3 stepped with the box checked. Each label names the step
// from which WijktAf sees its orbit part from the exact one; the plot shows the orbits in their
// colours beneath the exact orbit, which stays what a window without the box draws; Alt+M unchecks
// the box, and the plot is then that window's, pixel for pixel; checked again mid-orbit, the orbits
// are there again up to the current step.
TEST_F(BaanFormTest, TheOrbitsWithFewerDigitsBesideTheExactOne)
{
    EXPECT_EQ(v->minderCijfersCheckBox->pos(), QPoint(670, 505));
    EXPECT_EQ(v->minderCijfersCheckBox->text().toStdString(), "Ook met minder cijfers");
    EXPECT_FALSE(v->minderCijfersCheckBox->isChecked());
    EXPECT_FALSE(v->doubleLabel->isVisible());
    EXPECT_FALSE(v->singleLabel->isVisible());
    // The labels' colours are those of their orbits in the plot.
    EXPECT_EQ(VanQColor(v->doubleLabel->palette().color(QPalette::WindowText)), KleurDouble);
    EXPECT_EQ(VanQColor(v->singleLabel->palette().color(QPalette::WindowText)), KleurSingle);

    auto nooit = std::make_unique<TBaanForm>();
    nooit->Show();
    QApplication::setActiveWindow(v.get());
    Verwerk();
    const auto achtergrond = Beeld();
    for (TBaanForm* w : {nooit.get(), v.get()}) {
        QApplication::setActiveWindow(w);
        TypEnEnter(w->aEdit, "-2");
        TypEnEnter(w->bEdit, "0");
        TypEnEnter(w->xEdit, "0.3");
        TypEnEnter(w->yEdit, "0");
    }
    ASSERT_TRUE(v->TekenButton->hasFocus());
    Klik(v->minderCijfersCheckBox);
    // The box leaves the focus where it was, on "Teken".
    EXPECT_TRUE(v->TekenButton->hasFocus());
    EXPECT_TRUE(v->doubleLabel->isVisible());
    EXPECT_EQ(Tekst(v->singleLabel), "Single (7 cijfers, oranje): verschijnt zodra de baan begint.");

    const auto zin = [](const char* naam, int32_t stap) {
        return std::string(naam) +
               (stap < 0 ? "valt nog samen met de exacte baan."
                         : "vanaf stap " + std::to_string(stap) + " wijkt de baan met minder cijfers zichtbaar af.");
    };
    int32_t dubbel = -1, enkel = -1;
    for (int druk = 1; druk <= 50 && (dubbel < 0 || enkel < 0); ++druk) {
        Klik(v->TekenButton);
        Klik(nooit->TekenButton);
        std::vector<WereldPunt> exact;
        for (int i = 0; i < v->Model().IterNr(); ++i)
            exact.push_back({v->Model().BaanX(i), v->Model().BaanY(i)});
        const int stappen = v->Model().IterNr() - 1;
        dubbel = WijktAf(exact, BaanMetMinderCijfers(Cijfers::Double, 0.3, 0, -2, 0, stappen), 4.0 / 600);
        enkel = WijktAf(exact, BaanMetMinderCijfers(Cijfers::Single, 0.3, 0, -2, 0, stappen), 4.0 / 600);
        ASSERT_EQ(Tekst(v->doubleLabel), zin("Double (16 cijfers, paars): ", dubbel)) << "press " << druk;
        ASSERT_EQ(Tekst(v->singleLabel), zin("Single (7 cijfers, oranje): ", enkel)) << "press " << druk;
    }
    ASSERT_EQ(Tekst(v->aantalIterLabel), "47 ");
    EXPECT_EQ(enkel, 19);
    EXPECT_EQ(Tekst(v->singleLabel), "Single (7 cijfers, oranje): vanaf stap 19 wijkt de baan met minder cijfers "
                                     "zichtbaar af.");
    const std::string omschrijving =
        QAccessible::queryAccessibleInterface(v->PaintBox)->text(QAccessible::Description).toStdString();
    EXPECT_NE(omschrijving.find("laatste punt " + PuntTekst(v->Model().X(), v->Model().Y()) +
                                ", schaal 2, kruis op (0, 0). Double (16 cijfers, paars): vanaf stap 47 wijkt"),
              std::string::npos)
        << omschrijving;

    // In the plot: both colours, and the exact orbit's every pixel as the window without the box has it.
    EXPECT_GT(Aantal(0, 0, 600, 600, KleurDouble), 0);
    EXPECT_GT(Aantal(0, 0, 600, 600, KleurSingle), 0);
    const auto metMinder = Beeld();
    const auto zonder = std::vector<uint32_t>(nooit->PaintBox->Canvas().Data(),
                                              nooit->PaintBox->Canvas().Data() + PlotGrootte * PlotGrootte);
    int getekend = 0, anders = 0;
    for (size_t i = 0; i < zonder.size(); ++i)
        if (zonder[i] != achtergrond[i]) {
            ++getekend;
            anders += metMinder[i] != zonder[i];
        }
    EXPECT_GT(getekend, 600);
    EXPECT_EQ(anders, 0);

    // Alt+M unchecks it: the plot of the window that never had it.
    QTest::keyClick(v.get(), Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(WachtTot([&] { return !v->minderCijfersCheckBox->isChecked(); }));
    Verwerk();
    EXPECT_FALSE(v->doubleLabel->isVisible());
    EXPECT_FALSE(v->singleLabel->isVisible());
    EXPECT_TRUE(Beeld() == zonder);
    EXPECT_EQ(Aantal(0, 0, 600, 600, KleurDouble), 0);
    EXPECT_EQ(Aantal(0, 0, 600, 600, KleurSingle), 0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(v->PaintBox)->text(QAccessible::Description).indexOf("cijfers"),
              -1);
    EXPECT_FALSE(v->minderCijfersCheckBox->hasFocus());

    // Checked again at step 47: the same plot as when it was checked from the start.
    QTest::keyClick(v.get(), Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(WachtTot([&] { return v->minderCijfersCheckBox->isChecked(); }));
    Verwerk();
    EXPECT_TRUE(Beeld() == metMinder);
    EXPECT_TRUE(v->singleLabel->isVisible());
    EXPECT_TRUE(Fouten().empty());
    EXPECT_TRUE(Info().empty());
}
