// SPDX-License-Identifier: GPL-3.0-or-later
// The windows used by keyboard only, as a user at a desktop does: keys go to the control that has
// the focus. Also what a control without the focus shows, and a changed colour scheme.
//
// Zooming Grensveld and choosing Zwierlijn's start point with the keyboard's cross run with keys
// as Qt's test library types them, through the shortcut and focus handling of a real key.
#include "baanform.h"
#include "randform.h"
#include "tekstform.h"

#include "venster_hulp.h"

#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace venster_hulp;

namespace {

// A key as the keyboard gives it: to the control with the focus, or to the active window.
void Druk(int sleutel, const QString& tekst = {}, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(doel, nullptr);
    Toets(doel, sleutel, tekst, mod);
    Verwerk();
}

void DrukEnter()
{
    Druk(Qt::Key_Return, "\r");
}
void DrukSpatie()
{
    Druk(Qt::Key_Space, " ");
}

// Types into the control with the focus, after selecting what it holds.
void TypHier(const QString& tekst)
{
    auto* veld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(veld, nullptr) << "the focus is not in an edit field";
    veld->selectAll();
    for (const QChar c : tekst)
        Druk(c.toUpper().unicode(), QString(c));
}

std::string FocusNaam()
{
    const QWidget* f = QApplication::focusWidget();
    return f ? f->objectName().toStdString() : std::string("(none)");
}

std::vector<uint32_t> Beeld(TPaintBox* box)
{
    const Canvas& c = box->Canvas();
    return {c.Data(), c.Data() + c.Breedte() * c.Hoogte()};
}

class Toetsenbord : public ::testing::Test {
protected:
    void SetUp() override { TForm::SetMainForm(&hoofd); }

    template <typename Venster, typename... Argumenten>
    std::unique_ptr<Venster> Open(Argumenten... argumenten)
    {
        auto v = std::make_unique<Venster>(argumenten...);
        v->Show();
        QApplication::setActiveWindow(v.get());
        Verwerk();
        return v;
    }

    BerichtenOpnemer berichten;
    TForm hoofd;
};

// The orbit stepped with Enter only: a, b, x and y typed, each with Enter, then Enter on "Teken"
// press after press. The press that disables "Teken" (the orbit leaves the largest square, or the
// store is full) must not hand the focus to "Reset": more Enters and Spaces leave the orbit as
// it is. Tab then moves on as usual.
TEST_F(Toetsenbord, AnOrbitSteppedWithEnterOnlyIsNotWipedByTheDisablingPress)
{
    struct Geval {
        const char* naam;
        const char* a;
        int stappenTotUit; // presses of "Teken" until it is disabled
    };
    const Geval gevallen[] = {
        {"leaves the largest square", "1", 8}, // 0, 1, 2, 5, 26, 677, 458330, 2.1E11
        {"store full", "0", 51},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto v = Open<TBaanForm>();
        v->aEdit->setFocus();
        Verwerk();
        for (const char* tekst : {g.a, "0", "0", "0"}) {
            TypHier(tekst);
            DrukEnter();
        }
        ASSERT_EQ(FocusNaam(), "TekenButton");
        for (int i = 0; i < g.stappenTotUit; ++i) {
            ASSERT_TRUE(v->TekenButton->isEnabled()) << "press " << i;
            DrukEnter();
        }
        ASSERT_FALSE(v->TekenButton->isEnabled());
        EXPECT_NE(FocusNaam(), "ResetButton");
        const std::string teller = Tekst(v->aantalIterLabel);
        const std::string punt = Tekst(v->actCoordLabel);
        const std::vector<uint32_t> beeld = Beeld(v->PaintBox);
        for (int i = 0; i < 3; ++i) {
            DrukEnter();
            DrukSpatie();
        }
        EXPECT_EQ(Tekst(v->aantalIterLabel), teller);
        EXPECT_EQ(Tekst(v->actCoordLabel), punt);
        EXPECT_TRUE(Beeld(v->PaintBox) == beeld) << "the orbit was erased";
        EXPECT_FALSE(v->aEdit->isEnabled()) << "the orbit was reset";
        EXPECT_TRUE(berichten.berichten.empty());
        // Tab goes on from the disabled button to the next control that takes the focus.
        Druk(Qt::Key_Tab);
        EXPECT_EQ(FocusNaam(), "ResetButton");
        Druk(Qt::Key_Backtab, {}, Qt::ShiftModifier);
        EXPECT_EQ(FocusNaam(), "betaEdit");
        // Reset by the keyboard, on purpose, still works.
        Druk(Qt::Key_Tab);
        DrukSpatie();
        EXPECT_TRUE(v->aEdit->isEnabled());
        EXPECT_TRUE(v->TekenButton->isEnabled());
    }
}

// A list or field without the focus shows the beginning of its text: the preset list after it
// has lost the focus (to "Teken", then disabled by a zoom) and a field filled by the program.
TEST_F(Toetsenbord, AFieldWithoutTheFocusShowsTheBeginningOfItsText)
{
    auto v = Open<TRandForm>();
    QLineEdit* lijstVeld = v->abKeuzeComboBox->lineEdit();
    auto beginZichtbaar = [](QLineEdit* veld) {
        veld->grab(); // painted as it is shown
        return veld->cursorPosition() == 0 && veld->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < 8;
    };
    v->abKeuzeComboBox->setFocus();
    Verwerk();
    // The longest preset, picked in the list.
    KiesUitLijst(v->abKeuzeComboBox, 8);
    Verwerk();
    ASSERT_EQ(Tekst(v->abKeuzeComboBox).substr(0, 3), "a =");
    Klik(v->TekenButton);
    Verwerk();
    EXPECT_NE(QApplication::focusWidget(), v->abKeuzeComboBox);
    EXPECT_TRUE(beginZichtbaar(lijstVeld)) << "cursor at " << lijstVeld->cursorPosition();
    MuisKlik(v->PaintBox, 300, 225);
    Verwerk();
    ASSERT_FALSE(v->abKeuzeComboBox->isEnabled());
    EXPECT_TRUE(beginZichtbaar(lijstVeld));

    // A long text set into a field that has not the focus; the one with the focus keeps its
    // cursor where the user typed.
    Klik(v->ResetButton);
    Verwerk();
    const QString lang = "-0.12256100000000000000000000000000000000000000000000000000000000000001";
    v->bEdit->setText(lang);
    EXPECT_TRUE(beginZichtbaar(v->bEdit));
    v->aEdit->setFocus();
    Verwerk();
    TypHier("12345678901234567890123456789");
    EXPECT_EQ(v->aEdit->cursorPosition(), 29);
}

// Wherever the program itself puts the focus in a field (after a message, on Enter, Reset, "Reset a
// en b", showing the window), the field's whole text is selected, so that what the user types next
// replaces it, as after Tab. The keys go to the focused field as typed, without selecting first.
TEST_F(Toetsenbord, TypingAfterTheProgramGaveTheFocusReplacesTheText)
{
    // Types into the control with the focus as it stands.
    auto tik = [](const QString& tekst) {
        for (const QChar c : tekst)
            Druk(c.toUpper().unicode(), QString(c));
    };
    auto veldMetFocus = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
    struct Geval {
        const char* naam;
        bool rand;                           // Grensveld, else Zwierlijn
        std::function<void(TForm*)> stappen; // what the user did before
        const char* veld;                    // where the program put the focus
        const char* oudeTekst;               // what the field held then
    };
    auto typ = [tik](const char* veld, const char* tekst) {
        return [=](TForm* v) {
            auto* e = v->findChild<QLineEdit*>(veld);
            e->setFocus();
            Verwerk();
            e->selectAll();
            tik(tekst);
            DrukEnter();
        };
    };
    auto knop = [](const char* naam) {
        return [=](TForm* v) {
            Klik(v->findChild<QAbstractButton*>(naam));
            Verwerk();
        };
    };
    auto reeks = [](std::vector<std::function<void(TForm*)>> delen) {
        return [=](TForm* v) {
            for (const auto& deel : delen)
                deel(v);
        };
    };
    const Geval gevallen[] = {
        {"x not a number", false, typ("xEdit", "abc"), "xEdit", "abc"},
        {"Enter in x", false, typ("xEdit", "0.5"), "yEdit", ""},
        {"a not a number", false, typ("aEdit", "abc"), "aEdit", "abc"},
        {"b not a number", false, typ("bEdit", "abc"), "bEdit", "abc"},
        {"Enter in a", false, typ("aEdit", "0.25"), "bEdit", "0"},
        {"Enter in b", false, typ("bEdit", "0.25"), "xEdit", ""},
        {"Reset a en b", false, reeks({typ("aEdit", "0.25"), knop("ResetABButton")}), "aEdit", "0"},
        {"a out of range", true, typ("aEdit", "3"), "aEdit", "3"},
        {"a not a number", true, typ("aEdit", "abc"), "aEdit", "abc"},
        {"b not a number", true, typ("bEdit", "abc"), "bEdit", "abc"},
        {"Enter in a", true, typ("aEdit", "-0.7269"), "bEdit", "0"},
        {"Reset after a zoom", true,
         reeks({typ("aEdit", "-0.7269"), typ("bEdit", "0.1889"), knop("TekenButton"),
                [](TForm* v) {
                    MuisKlik(v->findChild<TPaintBox*>("PaintBox"), 300, 225);
                    Verwerk();
                },
                knop("ResetButton")}),
         "aEdit", "-0.7269"},
        {"Reset a en b", true, reeks({typ("aEdit", "0.25"), knop("ResetABButton")}), "aEdit", "0"},
        {"shown", true, [](TForm*) {}, "aEdit", "0"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.rand ? "Grensveld: " : "Zwierlijn: ") + g.naam);
        std::unique_ptr<TForm> v;
        if (g.rand)
            v = Open<TRandForm>();
        else
            v = Open<TBaanForm>();
        g.stappen(v.get());
        ASSERT_EQ(FocusNaam(), g.veld);
        ASSERT_EQ(veldMetFocus()->text().toStdString(), g.oudeTekst);
        tik("1");
        EXPECT_EQ(veldMetFocus()->text().toStdString(), "1");
    }
}

// Tab and Shift+Tab move on from every memo and never become part of its text.
TEST_F(Toetsenbord, TabMovesOnFromEveryMemo)
{
    auto help = Open<TTekstForm>(TTekstForm::Soort::Help);
    auto toelichting = Open<TTekstForm>(TTekstForm::Soort::Toelichting);
    auto rand = Open<TRandForm>();
    struct Geval {
        TForm* venster;
        QPlainTextEdit* memo;
        const char* naTab;     // the control Tab moves to
        const char* naBacktab; // the control Shift+Tab moves to
    };
    const Geval gevallen[] = {
        {help.get(), help->findChild<QPlainTextEdit*>("Memo1"), "Memo1", "Memo1"}, // its only control
        {toelichting.get(), toelichting->findChild<QPlainTextEdit*>("Memo1"), "Memo1", "Memo1"},
        {rand.get(), rand->UitlegMemo, "BaanCheckBox", "ResetButton"}, // the check box comes last
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.venster->objectName().toStdString());
        ASSERT_NE(g.memo, nullptr);
        g.venster->Show();
        QApplication::setActiveWindow(g.venster);
        const QString tekst = g.memo->toPlainText();
        for (const auto& [sleutel, mod, naar] : {std::tuple{Qt::Key_Tab, Qt::NoModifier, g.naTab},
                                                 std::tuple{Qt::Key_Backtab, Qt::ShiftModifier, g.naBacktab}}) {
            g.memo->setFocus();
            Verwerk();
            ASSERT_EQ(FocusNaam(), g.memo->objectName().toStdString());
            Druk(sleutel, sleutel == Qt::Key_Tab ? "\t" : "", mod);
            EXPECT_EQ(FocusNaam(), naar);
            EXPECT_EQ(g.memo->toPlainText(), tekst);
        }
    }
}

// A changed colour scheme reaches the windows at once: backgrounds, panels and label texts in
// the system's colours; a paint box keeps its pixels and clears in the new colour.
TEST_F(Toetsenbord, AChangedColourSchemeIsTakenAtOnce)
{
    auto v = Open<TRandForm>();
    const QPalette oud = QApplication::palette();
    const TColor pixelVoor = Pixel(v->PaintBox, 5, 5);
    const std::vector<uint32_t> beeld = Beeld(v->PaintBox);

    QPalette nieuw = oud;
    for (auto groep : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        nieuw.setColor(groep, QPalette::Button, QColor(0x20, 0x30, 0x40));
        nieuw.setColor(groep, QPalette::Window, QColor(0x20, 0x30, 0x40));
        nieuw.setColor(groep, QPalette::WindowText, QColor(0xE0, 0xD0, 0xC0));
        nieuw.setColor(groep, QPalette::Base, QColor(0x10, 0x10, 0x10));
        nieuw.setColor(groep, QPalette::Highlight, QColor(0x00, 0x80, 0xFF));
        nieuw.setColor(groep, QPalette::Dark, QColor(0x05, 0x06, 0x07));
    }
    QApplication::setPalette(nieuw);
    Verwerk();

    EXPECT_EQ(clBtnFace(), TColor(0x403020));
    EXPECT_EQ(v->Color(), clBtnFace());
    const QWidget* inhoud = v->PaintBox->parentWidget();
    EXPECT_EQ(VanQColor(inhoud->palette().color(QPalette::Window)), clBtnFace());
    const auto* paneel = v->findChild<QFrame*>("invulPanel");
    ASSERT_NE(paneel, nullptr);
    EXPECT_EQ(VanQColor(paneel->palette().color(QPalette::Window)), clGradientInactiveCaption());
    EXPECT_EQ(v->PaintBox->Color(), clBtnFace());
    EXPECT_EQ(v->PaintBox->FontColor(), clWindowText());
    // What a label in the window text colour shows.
    const auto* label = v->findChild<QLabel*>("cLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(VanQColor(label->palette().color(QPalette::WindowText)), clWindowText());
    EXPECT_EQ(SchermPixel(v->centralWidget(), 635, 5), clBtnFace());
    // The picture on the surface stays until it is cleared.
    EXPECT_TRUE(Beeld(v->PaintBox) == beeld);
    EXPECT_NE(pixelVoor, clBtnFace());
    Klik(v->ResetButton);
    Verwerk();
    EXPECT_EQ(Pixel(v->PaintBox, 5, 5), clBtnFace());

    QApplication::setPalette(oud);
    Verwerk();
    EXPECT_EQ(v->Color(), clBtnFace());
    EXPECT_EQ(VanQColor(paneel->palette().color(QPalette::Window)), clGradientInactiveCaption());
}

} // namespace

namespace {

// A key as Qt's test library types it, to the control with the focus.
void Typ(Qt::Key sleutel, Qt::KeyboardModifiers mod = Qt::NoModifier, int keer = 1)
{
    for (int i = 0; i < keer; ++i) {
        QWidget* doel = QApplication::focusWidget();
        ASSERT_NE(doel, nullptr);
        QTest::keyClick(doel, sleutel, mod);
        Verwerk();
    }
}
void TypTekst(const char* tekst)
{
    QWidget* doel = QApplication::focusWidget();
    ASSERT_NE(doel, nullptr);
    QTest::keyClicks(doel, tekst);
    Verwerk();
}

// The boundary window's surface after the first picture for c and the zooms at the pixels,
// computed by the core.
std::vector<uint32_t> RandVerwacht(double a, double b, const std::vector<std::pair<int, int>>& drukken)
{
    RandBeeld v;
    Canvas c(RandBreedte, RandHoogte, clBtnFace());
    TekenVersiering(c, v);
    EersteBeeldTekenen(c, v, a, b);
    for (auto [k, r] : drukken) {
        EXPECT_TRUE(v.InZoomen(k, r));
        c.Clear(clBtnFace());
        TekenKader(c);
        ZoomBeeldTekenen(c, v, a, b);
    }
    return {c.Data(), c.Data() + RandBreedte * RandHoogte};
}

} // namespace

// Grensveld by keys alone: c typed with Enter, Enter on "Teken", Shift+Tab back to the picture,
// the cross moved by arrows (Shift: ten pixels) and Enter or Space to zoom, three times. Each zoom
// is the zoom of a click on the cross's pixel, the cross then stands in the centre (on the point
// zoomed around) and the focus stays on the picture for the next keys.
TEST_F(Toetsenbord, GrensveldZoomsThreeTimesByKeysAlone)
{
    auto v = Open<TRandForm>();
    ASSERT_EQ(FocusNaam(), "aEdit");
    TypTekst("-0.7269");
    Typ(Qt::Key_Return);
    TypTekst("0.1889");
    Typ(Qt::Key_Return);
    ASSERT_EQ(FocusNaam(), "TekenButton");
    Typ(Qt::Key_Return);
    ASSERT_EQ(FocusNaam(), "ResetButton") << "Teken did not draw";
    Typ(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(FocusNaam(), "PaintBox");
    EXPECT_EQ(v->PaintBox->Kruis(), QPoint(300, 225));

    struct Zoom {
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> pijlen;
        Qt::Key druk;
        QPoint pixel;
    };
    const auto shift = Qt::ShiftModifier;
    const Zoom zooms[] = {
        {{{Qt::Key_Right, shift}, {Qt::Key_Right, shift}, {Qt::Key_Right, shift}, {Qt::Key_Up, {}}, {Qt::Key_Up, {}}},
         Qt::Key_Return,
         {330, 223}},
        {{{Qt::Key_Left, shift},
          {Qt::Key_Left, shift},
          {Qt::Key_Left, shift},
          {Qt::Key_Left, shift},
          {Qt::Key_Left, shift}},
         Qt::Key_Space,
         {250, 225}},
        {{{Qt::Key_Down, shift}, {Qt::Key_Down, shift}, {Qt::Key_Left, {}}}, Qt::Key_Enter, {299, 245}},
    };
    std::vector<std::pair<int, int>> pad;
    for (const Zoom& z : zooms) {
        SCOPED_TRACE(pad.size());
        for (const auto& [pijl, mod] : z.pijlen)
            Typ(pijl, mod);
        EXPECT_EQ(v->PaintBox->Kruis(), z.pixel);
        Typ(z.druk, z.druk == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        pad.emplace_back(z.pixel.x(), z.pixel.y());
        EXPECT_EQ(v->Model().Beeld().aantalZoom, int(pad.size()));
        EXPECT_EQ(FocusNaam(), "PaintBox");
        EXPECT_EQ(v->PaintBox->Kruis(), QPoint(300, 225));
    }
    std::vector<ZoomDruk> verwachtPad;
    for (auto [k, r] : pad)
        verwachtPad.push_back({k, r});
    EXPECT_EQ(v->Model().Beeld().zoomPad, verwachtPad);
    EXPECT_EQ(Tekst(v->AantalLabel), "3");
    EXPECT_TRUE(Beeld(v->PaintBox) == RandVerwacht(-0.7269, 0.1889, pad)) << "not the picture of these clicks";
    EXPECT_NE(v->PaintBox->accessibleDescription().indexOf("drie keer ingezoomd"), -1);
    // The screen shows the cross over the picture; the copied picture is the picture alone.
    EXPECT_FALSE(Beeldpunten(v->PaintBox->grab().toImage()) == Beeld(v->PaintBox)) << "no cross on the screen";
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(KiesMenu(v.get(), "Kopieren1"));
    Verwerk();
    EXPECT_TRUE(Beeldpunten(QGuiApplication::clipboard()->image()) == Beeld(v->PaintBox));
    // Tab goes on to "Reset" as before, and Space there resets.
    Typ(Qt::Key_Tab);
    EXPECT_EQ(FocusNaam(), "ResetButton");
    Typ(Qt::Key_Space);
    EXPECT_EQ(v->Model().Beeld().aantalZoom, 0);
    EXPECT_TRUE(berichten.berichten.empty());
}

// Zwierlijn by keys alone: Shift+Tab from x to the plot, the cross moved by arrows (each move shows
// its coordinates, as the mouse does), Space chooses the start point there, Tab on to "Teken" and
// Enter starts the orbit: the same as a click on that pixel and a press of "Teken".
TEST_F(Toetsenbord, ZwierlijnsStartPointIsChosenByKeysAlone)
{
    auto v = Open<TBaanForm>();
    v->xEdit->setFocus();
    Verwerk();
    Typ(Qt::Key_Backtab, Qt::ShiftModifier, 3);
    ASSERT_EQ(FocusNaam(), "PaintBox");
    EXPECT_EQ(v->PaintBox->Kruis(), QPoint(300, 300));
    Typ(Qt::Key_Right, Qt::ShiftModifier, 15);
    Typ(Qt::Key_Up, Qt::ShiftModifier, 15);
    EXPECT_EQ(v->PaintBox->Kruis(), QPoint(450, 150));
    EXPECT_EQ(Tekst(v->xEdit), "1.00");
    EXPECT_EQ(Tekst(v->yEdit), "1.00");
    EXPECT_EQ(Tekst(v->muisCoordLabel), "(1.00, 1.00)");
    Typ(Qt::Key_Space);
    EXPECT_EQ(FocusNaam(), "PaintBox");
    EXPECT_EQ(Tekst(v->coordLabel), "(1, 1) ");
    EXPECT_EQ(Pixel(v->PaintBox, 450, 150), clBlack);
    Typ(Qt::Key_Tab, Qt::NoModifier, 5);
    ASSERT_EQ(FocusNaam(), "TekenButton");
    Typ(Qt::Key_Return);
    EXPECT_EQ(v->Model().IterNr(), 1);
    EXPECT_EQ(v->Model().BaanX(0), 1.0);
    EXPECT_EQ(v->Model().BaanY(0), 1.0);
    EXPECT_EQ(Tekst(v->actCoordLabel), "(1, 1) ");

    // The same by the mouse, in a window of its own: the same plot.
    auto muis = Open<TBaanForm>();
    MuisNaar(muis->PaintBox, 450, 150);
    MuisKlik(muis->PaintBox, 450, 150);
    Klik(muis->TekenButton);
    Verwerk();
    EXPECT_TRUE(Beeld(v->PaintBox) == Beeld(muis->PaintBox));
    EXPECT_EQ(Tekst(v->coordLabel), Tekst(muis->coordLabel));
    EXPECT_TRUE(berichten.berichten.empty());
}
