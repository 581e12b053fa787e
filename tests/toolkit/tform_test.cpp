// SPDX-License-Identifier: GPL-3.0-or-later
// Windows of the forms layer: showing and closing, the end of the program, what a layout states
// through dynamic properties, fonts, colours and the decimal separator.
#include "getal.h"
#include "venster_hulp.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace venster_hulp;

namespace {

// A window for the tests. It counts its showings and makes `LayoutToepassen` callable from a test
// body. The fresh central widget is there from the start, because the tests hang their labels,
// fields and buttons on `centralWidget()`.
class Venster : public TForm {
public:
    explicit Venster(bool centreren = true)
    {
        SetCentreren(centreren);
        // The main window takes ownership of this widget and deletes it, with the controls placed
        // on it, so the tests never delete their controls themselves.
        setCentralWidget(new QWidget);
        SetClientSize(300, 200);
    }
    int getoond = 0;
    using TForm::LayoutToepassen;

protected:
    void FormShow() override { ++getoond; }
};

// Runs the event loop with `actie` as its first event; a safety net ends a loop that would not stop.
int DraaiLus(const std::function<void()>& actie)
{
    // The zero timer fires only once the loop runs. Called directly before `exec`, an action that
    // ends the program would ask a loop to stop that had not started yet.
    QTimer::singleShot(0, actie);
    QTimer vangnet;
    vangnet.setSingleShot(true);
    // The code 99 keeps a forced stop apart from the 0 that the tests expect. The timer is local,
    // so it is gone when this function returns and cannot end the loop of a later call.
    QObject::connect(&vangnet, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    vangnet.start(20000);
    return QApplication::exec();
}

// The expected top-left corner of a centred window. It uses the size with the frame and the whole
// screen, not the part left free by panels. On a screen 800 wide that starts at 0, a frame 300
// wide comes at x = (800 - 300) / 2 = 250.
QPoint Midden(const QWidget& w)
{
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    const QSize m = w.frameGeometry().size();
    return {s.x() + (s.width() - m.width()) / 2, s.y() + (s.height() - m.height()) / 2};
}

} // namespace

// The main form is static state, while the tests register windows that live on their own stack. It
// is therefore cleared before and after each test, so that no test starts with a main window that
// no longer exists.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ToolkitStarten();
        TForm::SetMainForm(nullptr);
    }
    void TearDown() override { TForm::SetMainForm(nullptr); }
    BerichtenOpnemer berichten;
};

TEST_F(FormTest, ShowBehaviourRunsOnlyOnTheHiddenToShownTransition)
{
    Venster v;
    v.Show();
    // The window is already visible, so this call must leave the counter at 1. Only after the
    // `Close` below is a `Show` a new transition, which brings it to 2.
    v.Show();
    EXPECT_EQ(v.getoond, 1);
    EXPECT_TRUE(v.Visible());
    v.Close();
    EXPECT_FALSE(v.Visible());
    v.Show();
    EXPECT_EQ(v.getoond, 2);
    // A restore from the minimised state is no new showing.
    v.showMinimized();
    v.showNormal();
    EXPECT_EQ(v.getoond, 2);
}

TEST_F(FormTest, FirstShowingCentresAndLaterShowingsKeepThePlace)
{
    Venster gecentreerd(true);
    gecentreerd.Show();
    EXPECT_EQ(QPoint(gecentreerd.Left(), gecentreerd.Top()), Midden(gecentreerd));
    // The window is moved away from the centre on purpose: if the second showing centred again,
    // the check after `Close` and `Show` would find the centre instead of (13, 17).
    gecentreerd.SetTop(17);
    gecentreerd.SetLeft(13);
    EXPECT_EQ(QPoint(gecentreerd.Left(), gecentreerd.Top()), QPoint(13, 17));
    gecentreerd.Close();
    gecentreerd.Show();
    EXPECT_EQ(QPoint(gecentreerd.Left(), gecentreerd.Top()), QPoint(13, 17));

    Venster vrij(false);
    vrij.SetLeft(31);
    vrij.SetTop(37);
    vrij.Show();
    EXPECT_EQ(QPoint(vrij.Left(), vrij.Top()), QPoint(31, 37));
}

TEST_F(FormTest, ClosingAnotherWindowHidesItAndTheProgramGoesOn)
{
    Venster hoofd, ander;
    TForm::SetMainForm(&hoofd);
    hoofd.Show();
    ander.Show();
    bool nogBezig = false;
    const int code = DraaiLus([&] {
        ander.windowHandle()->close(); // the window manager's close box
        // This nested timer needs another turn of the loop after the close. That it runs at all,
        // recorded in `nogBezig`, shows that closing `ander` did not end the loop; closing `hoofd`
        // then does, with code 0.
        QTimer::singleShot(0, [&] {
            nogBezig = true;
            EXPECT_FALSE(ander.Visible());
            EXPECT_TRUE(hoofd.Visible());
            hoofd.Close();
        });
    });
    EXPECT_TRUE(nogBezig);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Application::Beeindigd());
}

TEST_F(FormTest, ClosingTheMainWindowEndsTheLoopAtOnce)
{
    // Both ways of closing must end the loop alike: `false` calls `Close` from the program, `true`
    // closes through the window handle, as the close box does.
    for (bool sluitKnop : {false, true}) {
        Venster hoofd, ander;
        TForm::SetMainForm(&hoofd);
        hoofd.Show();
        ander.Show();
        int latereGebeurtenissen = 0;
        QObject context; // an event left in the queue dies with this round
        const int code = DraaiLus([&] {
            if (sluitKnop)
                hoofd.windowHandle()->close();
            else
                hoofd.Close();
            // Queued after the close, so it could only run if the loop took another event. A
            // counter still at 0 after the loop shows that it stopped at once.
            QTimer::singleShot(0, &context, [&] { ++latereGebeurtenissen; });
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(latereGebeurtenissen, 0) << "sluitknop " << sluitKnop;
        EXPECT_TRUE(berichten.berichten.empty());
        // Handles what is still queued while the windows and the counter of this round exist. It
        // comes after the check of the counter, so a timer that fires here no longer affects the
        // result.
        QApplication::processEvents();
    }
}

TEST_F(FormTest, QuitLetsTheCurrentHandlerFinish)
{
    Venster hoofd;
    TForm::SetMainForm(&hoofd);
    bool afgemaakt = false;
    const int code = DraaiLus([&] {
        Bewaak([&] {
            Application::Terminate();
            // Reached only if `Terminate` returns normally to its caller instead of leaving the
            // handler, for example by an exception.
            afgemaakt = true;
        });
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(afgemaakt);
    EXPECT_TRUE(hoofd.isHidden()); // Quit closes no window
}

TEST_F(FormTest, OpenFromTheMainWindowKeepsItAndFromAnotherHidesThatOne)
{
    Venster hoofd, a, b;
    TForm::SetMainForm(&hoofd);
    hoofd.Show();
    hoofd.OpenVenster(&a);
    EXPECT_TRUE(hoofd.Visible());
    EXPECT_TRUE(a.Visible());
    a.OpenVenster(&b);
    EXPECT_FALSE(a.Visible());
    EXPECT_TRUE(b.Visible());
    EXPECT_EQ(b.getoond, 1);
}

// A window described the way a layout does it, through dynamic properties. These are only stored
// here; a test may still change them, and then calls `LayoutToepassen` to put them into effect.
class LayoutTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        v.setProperty("clientBreedte", 200);
        v.setProperty("clientHoogte", 120);
        v.setProperty("randStijl", "bsSingle");
        v.setProperty("maximaliseren", false);
        v.setProperty("kleur", "$C0C0C0");
        v.setProperty("pixelHoogte", 11);
        v.setFont(QFont("MS Sans Serif"));
        auto* menu = new QMenuBar(&v);
        menu->setObjectName("MainMenu1");
        menu->addMenu("Bestand")->addAction("Sluiten");
        v.setMenuBar(menu);
        // The two trailing spaces matter: the width and the accessible name are checked with them
        // included.
        label = new QLabel("Zwierlijn  ", v.centralWidget());
        label->move(50, 46);
        label->setFont(QFont("Comic Sans MS"));
        QFont f = label->font();
        f.setItalic(true);
        label->setFont(f);
        label->setProperty("pixelHoogte", 19);
        // Colour texts have blue in the first pair of digits and red in the last, so this is navy
        // and not dark red.
        label->setProperty("fontKleur", "$800000");
        label->setProperty("kleur", "$A4A0A0");
        gewoon = new QLabel("<b>a</b>", v.centralWidget());
        gewoon->move(5, 100);
        knop = new QPushButton("OK", v.centralWidget());
        knop->setGeometry(111, 80, 75, 25);
        knop->setDefault(true);
        QObject::connect(knop, &QPushButton::clicked, [this] { ++geklikt; });
    }
    Venster v;
    QLabel* label = nullptr;
    QLabel* gewoon = nullptr;
    QPushButton* knop = nullptr;
    int geklikt = 0;
};

TEST_F(LayoutTest, WindowGetsItsClientSizeBorderAndBackground)
{
    v.LayoutToepassen();
    v.Show();
    EXPECT_EQ(v.centralWidget()->size(), QSize(200, 120));
    EXPECT_EQ(v.centralWidget()->y(), v.menuBar()->height()); // the menu bar is outside the client area
    EXPECT_EQ(v.minimumSize(), v.maximumSize());              // not resizable
    EXPECT_TRUE(v.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(v.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(v.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(v.Color(), clSilver);
    EXPECT_EQ(SchermPixel(v.centralWidget(), 2, 2), clSilver);
    // The last pixel of the 200 x 120 client area: the background must reach the far corner too.
    EXPECT_EQ(SchermPixel(v.centralWidget(), 199, 119), clSilver);
}

TEST_F(LayoutTest, ControlsGetPixelHeightsColoursAndLabelsFitTheirText)
{
    v.LayoutToepassen();
    v.Show();
    EXPECT_EQ(label->font().pixelSize(), 19);
    EXPECT_TRUE(label->font().italic());
    EXPECT_EQ(QFontInfo(label->font()).family(), "Comic Neue");
    EXPECT_EQ(knop->font().pixelSize(), 11); // the window's default font
    EXPECT_EQ(VanQColor(label->palette().color(QPalette::WindowText)), clNavy);
    EXPECT_EQ(label->pos(), QPoint(50, 46));
    EXPECT_EQ(label->width(), QFontMetrics(label->font()).horizontalAdvance("Zwierlijn  "));
    EXPECT_EQ(SchermPixel(label, 0, 0), clMedGray);
    // Label texts are plain text, tags included.
    EXPECT_EQ(gewoon->textFormat(), Qt::PlainText);
    // A label is fitted again when its text changes through `ZetTekst`, not just once when the
    // layout is applied.
    ZetTekst(label, "Zwierlijn en Grensveld");
    EXPECT_EQ(label->width(), QFontMetrics(label->font()).horizontalAdvance("Zwierlijn en Grensveld"));
}

TEST_F(LayoutTest, EnterPressesTheDefaultButtonAndEscapeDoesNothing)
{
    v.LayoutToepassen();
    v.Show();
    Toets(&v, Qt::Key_Escape);
    EXPECT_TRUE(v.Visible());
    EXPECT_EQ(geklikt, 0);
    Enter(&v);
    EXPECT_EQ(geklikt, 1);
    // A disabled default button must ignore Enter, so the count stays at 1.
    knop->setEnabled(false);
    Enter(&v);
    EXPECT_EQ(geklikt, 1);
}

// F10 opens the first menu of the menu bar, from whatever control has the focus, and Escape closes
// it again; a window without a menu bar has nothing to open.
TEST_F(LayoutTest, F10OpensTheFirstMenu)
{
    auto* veld = new QLineEdit(v.centralWidget());
    veld->setGeometry(5, 5, 60, 21);
    v.menuBar()->addMenu("Help")->addAction("About");
    v.LayoutToepassen();
    v.LayoutToepassen(); // applied again, F10 still opens the menu
    v.Show();
    QApplication::setActiveWindow(&v);
    // A text field and a button handle keys differently, so F10 is tried from both. The field must
    // also stay empty, which shows that no key ended up in it as text.
    for (QWidget* focus : std::initializer_list<QWidget*>{veld, knop}) {
        focus->setFocus();
        Verwerk();
        QTest::keyClick(focus, Qt::Key_F10);
        Verwerk();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "F10 opened no menu";
        EXPECT_EQ(menu->title().toStdString(), "Bestand");
        QTest::keyClick(menu, Qt::Key_Escape);
        Verwerk();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(veld->text().toStdString(), "");
    }

    Venster zonder;
    zonder.LayoutToepassen();
    zonder.Show();
    QApplication::setActiveWindow(&zonder);
    Verwerk();
    QTest::keyClick(&zonder, Qt::Key_F10);
    Verwerk();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// What a screen reader reads: a field by the label whose buddy it is, a value by its caption and
// the value (also after the value changed), other labels by their own text.
TEST_F(LayoutTest, FieldsAreNamedByTheirLabelsAndValuesReadWithTheirCaptions)
{
    auto* veldLabel = new QLabel("a:", v.centralWidget());
    auto* veld = new QLineEdit(v.centralWidget());
    veldLabel->setBuddy(veld);
    auto* bijschrift = new QLabel("Aantal keer  ingezoomd: ", v.centralWidget());
    auto* waarde = new QLabel("0", v.centralWidget());
    // The buddy of this caption is itself a label, which marks it as a value: its name is then
    // made of caption and text together.
    bijschrift->setBuddy(waarde);
    v.LayoutToepassen();
    auto naam = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(naam(veld), "a:");
    // In the combined name the double space of the caption becomes one. Further down the value "3
    // " is read without its trailing space, while the text of the label keeps it.
    EXPECT_EQ(naam(waarde), "Aantal keer ingezoomd: 0");
    EXPECT_EQ(naam(bijschrift), "Aantal keer  ingezoomd: ");
    EXPECT_EQ(naam(label), "Zwierlijn  ");
    ZetTekst(waarde, "3 ");
    EXPECT_EQ(naam(waarde), "Aantal keer ingezoomd: 3");
    EXPECT_EQ(waarde->text().toStdString(), "3 ");
}

TEST_F(LayoutTest, DialogBorderHasNoMinimiseOrMaximiseBox)
{
    v.setProperty("randStijl", "bsDialog");
    // Asks for a maximise box on purpose: the dialog border must win over this property.
    v.setProperty("maximaliseren", true);
    v.LayoutToepassen();
    EXPECT_FALSE(v.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(v.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(LayoutTest, SizeableWindowScrollsWhenSmallerThanItsControls)
{
    v.setProperty("randStijl", "bsSizeable");
    v.LayoutToepassen();
    v.Show();
    auto* vlak = v.findChild<QScrollArea*>("ZwSchuifVlak");
    ASSERT_NE(vlak, nullptr);
    for (const QSize maat : {QSize(120, 90), QSize(600, 400), QSize(60, 50)}) {
        v.resize(maat);
        Verwerk();
        // 186 is the right edge of the button, 111 + 75. The height of the menu bar is taken off
        // first, because it is not part of the scrolled area. At 120 x 90 the width alone is
        // already too small, so a scroll bar must show; at 600 x 400 neither may.
        const bool kleiner = maat.width() < 186 || maat.height() - v.menuBar()->height() < 125;
        EXPECT_EQ(vlak->horizontalScrollBar()->isVisible() || vlak->verticalScrollBar()->isVisible(), kleiner)
            << maat.width() << "x" << maat.height();
        // Scrolling must not move or shrink the controls within their parent, whatever the size of
        // the window.
        EXPECT_EQ(knop->geometry(), QRect(111, 80, 75, 25));
        EXPECT_EQ(label->pos(), QPoint(50, 46));
    }
}

TEST(Lettertypen, LayoutFontsAreSubstitutedAtTheirPixelHeights)
{
    ToolkitStarten();
    QFont comic("Comic Sans MS");
    comic.setPixelSize(48);
    // `QFontInfo` tells which font is really used, whereas the `QFont` keeps the name that was
    // asked for. Only the former shows the substitution.
    EXPECT_EQ(QFontInfo(comic).family(), "Comic Neue");
    EXPECT_EQ(QFontInfo(comic).pixelSize(), 48);
    QFont sans("MS Sans Serif");
    sans.setPixelSize(11);
    const QFont systeem = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    EXPECT_EQ(QFontInfo(sans).family(), QFontInfo(systeem).family());
    EXPECT_EQ(QFontInfo(sans).pixelSize(), 11);
}

TEST(Decimaalteken, OneCharacterFromTheLocaleOrElseAPoint)
{
    struct Geval {
        QLocale locale;
        char32_t teken;
    };
    const Geval gevallen[] = {
        {QLocale(QLocale::Dutch, QLocale::Netherlands), U','}, {QLocale(QLocale::English, QLocale::UnitedStates), U'.'},
        {QLocale(QLocale::German, QLocale::Germany), U','},    {QLocale::c(), U'.'},
        {QLocale(QLocale::Arabic, QLocale::Egypt), U'\u066B'}, // one character, outside ASCII
        {QLocale(QLocale::Persian, QLocale::Iran), U'\u066B'},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(uint32_t(DecimaalTekenVan(g.locale)), uint32_t(g.teken)) << g.locale.name().toStdString();
}

TEST(Decimaalteken, IsReadAgainWhenTheLocaleChanges)
{
    ToolkitStarten();
    // A character that no locale gives, so the check below passes only if the event made the
    // toolkit read the separator again. `sendEvent` delivers directly, so no loop has to run
    // first.
    ZetDecimaalTeken('#');
    QEvent wijziging(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &wijziging);
    EXPECT_EQ(uint32_t(DecimaalTeken()), uint32_t(DecimaalTekenVan(QLocale::system())));
}

TEST(Kleuren, LayoutColourTexts)
{
    struct Geval {
        const char* tekst;
        bool geldig;
        TColor kleur;
    };
    // A valid text is a known name, or `$` with six hexadecimal digits in either case. Refused are
    // five digits, a digit that is not hexadecimal, a missing `$` and an unknown name.
    const Geval gevallen[] = {
        {"$C0C0C0", true, clSilver},  {"$0000FF", true, clRed}, {"$800000", true, clNavy},
        {"$a4a0A0", true, clMedGray}, {"clTeal", true, clTeal}, {"$12345", false, 0},
        {"$GG0000", false, 0},        {"C0C0C0", false, 0},     {"clOnbekend", false, 0},
    };
    for (const auto& g : gevallen) {
        // A start value that is none of the expected colours, so a call that reports success
        // without filling in the colour is noticed.
        TColor k = 0xDEAD;
        EXPECT_EQ(LeesKleur(g.tekst, k), g.geldig) << g.tekst;
        if (g.geldig) {
            EXPECT_EQ(k, g.kleur) << g.tekst;
        }
    }
}

// The contrast of two colours as the WCAG rules compute it from their relative luminances.
TEST(Kleuren, ContrastFromTheRelativeLuminances)
{
    struct Geval {
        TColor a, b;
        double contrast;
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05), so the order of the two colours makes no
    // difference. Black and white give 1.05 / 0.05 = 21; red on white gives 1.05 / 0.2626 = 3.998.
    const Geval gevallen[] = {
        {clBlack, clWhite, 21.0},  {clWhite, clBlack, 21.0},  {clSilver, clSilver, 1.0},
        {clTeal, clSilver, 2.624}, {clNavy, clSilver, 8.799}, {clRed, clWhite, 3.998},
        {clBlue, clBlack, 2.444},  {clGreen, clWhite, 5.137}, {0x767676, clWhite, 4.542},
    };
    for (const Geval& g : gevallen)
        EXPECT_NEAR(KleurContrast(g.a, g.b), g.contrast, 0.0005) << std::hex << g.a << " on " << g.b;
    EXPECT_DOUBLE_EQ(RelatieveLuminantie(clBlack), 0.0);
    EXPECT_DOUBLE_EQ(RelatieveLuminantie(clWhite), 1.0);
    // A pure primary colour has exactly its own weight as luminance; the three weights add up to
    // the 1.0 of white.
    EXPECT_NEAR(RelatieveLuminantie(clRed), 0.2126, 1e-12);
    EXPECT_NEAR(RelatieveLuminantie(0x00FF00), 0.7152, 1e-12);
    EXPECT_NEAR(RelatieveLuminantie(clBlue), 0.0722, 1e-12);
    // The program's own dark colours, by name in a layout, read well where they stand: the teal on
    // the silver panel, the red on a light button face.
    struct Eigen {
        const char* naam;
        TColor kleur, achtergrond;
    };
    for (const Eigen& e :
         {Eigen{"clDonkerTeal", clDonkerTeal, clSilver}, Eigen{"clDonkerRood", clDonkerRood, 0xF0F0F0}}) {
        TColor gelezen = 0;
        EXPECT_TRUE(LeesKleur(e.naam, gelezen));
        EXPECT_EQ(gelezen, e.kleur);
        // 4.5 is the lowest contrast that WCAG level AA accepts for text of normal size.
        EXPECT_GE(KleurContrast(e.kleur, e.achtergrond), 4.5) << e.naam;
    }
}

TEST(Kleuren, SystemColoursFollowTheApplicationPalette)
{
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow.
    const QPalette oud = QApplication::palette();
    QPalette p = oud;
    // Each role gets its own colour with three different components, so that a wrong role or
    // swapped red and blue shows up. Red is the lowest byte of a `TColor`: (1, 2, 3) becomes
    // 0x030201.
    p.setColor(QPalette::Button, QColor(1, 2, 3));
    p.setColor(QPalette::Dark, QColor(4, 5, 6));
    p.setColor(QPalette::Base, QColor(7, 8, 9));
    p.setColor(QPalette::WindowText, QColor(10, 11, 12));
    QApplication::setPalette(p);
    EXPECT_EQ(clBtnFace(), 0x030201u);
    EXPECT_EQ(clBtnShadow(), 0x060504u);
    EXPECT_EQ(clWindow(), 0x090807u);
    EXPECT_EQ(clWindowText(), 0x0C0B0Au);
    TColor k = 0;
    ASSERT_TRUE(LeesKleur("clBtnFace", k));
    EXPECT_EQ(k, 0x030201u);
    QApplication::setPalette(oud);
}
