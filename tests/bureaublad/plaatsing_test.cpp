// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a real desktop: its own Xvfb with openbox (which draws a title bar and borders),
// the windows' outer rectangles read from the X server, and keys typed through the X server.
//   - the boundary window's outer top-left corner on the opening window's;
//   - windows centred on the screen at their first showing, by their outer size, and left where
//     they were when shown again;
//   - message boxes centred by their final outer size, a long error text readable as a whole;
//   - the orbit stepped with Enter only, typed on the keyboard, is not wiped;
//   - Grensveld zoomed three times and Zwierlijn's start point chosen with the keyboard's cross,
//     by keys typed on the X server alone.
#include "aboutbox.h"
#include "baanform.h"
#include "openingform.h"
#include "randform.h"
#include "tekstform.h"
#include "toolkit.h"
#include "venster_hulp.h"
#include "xserver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using desktop::XGeometrie;

// The screen scaling (QT_SCALE_FACTOR, as the test is run) and the X screen, in device pixels:
// 1280 x 1024 of the windows' own pixels.
double schaal = 1;
int schermBreedte = 1280;
int schermHoogte = 1024;
// On a scaled screen a window is placed in its own pixels, which do not fall on every device pixel
// (the window manager's one-pixel border, or any pixel at a fractional scaling): a device pixel more
// or less is no fault.
int Speling()
{
    return schaal == 1 ? 0 : 1;
}
// A position in the windows' own pixels, in device pixels.
QPoint Apparaat(QPoint p)
{
    return {static_cast<int>(std::lround(p.x() * schaal)), static_cast<int>(std::lround(p.y() * schaal))};
}
bool Dichtbij(QPoint a, QPoint b)
{
    return std::abs(a.x() - b.x()) <= Speling() && std::abs(a.y() - b.y()) <= Speling();
}

void Verwerk(int ms = 30)
{
    QElapsedTimer t;
    t.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    } while (t.elapsed() < ms);
}

// Handles events until `klaar` holds, five seconds at the most: keys typed on the X server arrive
// and are handled when the machine gets to them.
void WachtTot(const std::function<bool()>& klaar)
{
    QElapsedTimer t;
    t.start();
    while (!klaar() && t.elapsed() < 5000)
        Verwerk(20);
}

// Waits until the X server shows the window framed and standing still for half a second, and
// returns where.
XGeometrie Stil(QWidget* w)
{
    XGeometrie vorige;
    int gelijk = 0;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        Verwerk(50);
        const XGeometrie g = desktop::LeesGeometrie(w->winId());
        if (g.omlijst && g.client.isValid() && g.Buiten() == vorige.Buiten() && g.client == vorige.client) {
            if (++gelijk >= 10)
                return g;
        } else {
            gelijk = 0;
        }
        vorige = g;
    }
    ADD_FAILURE() << w->objectName().toStdString() << " never stood still, framed, on the X server";
    return vorige;
}

std::string Tekst(const QRect& r)
{
    char b[96];
    std::snprintf(b, sizeof b, "(%d, %d) %d x %d", r.x(), r.y(), r.width(), r.height());
    return b;
}

// Centred on the screen: the gaps on the left and right, and above and below, differ by at most
// one pixel (an odd remainder).
void VerwachtGecentreerd(const QRect& buiten, const char* wat)
{
    const int links = buiten.left();
    const int rechts = schermBreedte - 1 - buiten.right();
    const int boven = buiten.top();
    const int onder = schermHoogte - 1 - buiten.bottom();
    EXPECT_LE(std::abs(links - rechts), 1 + 2 * Speling()) << wat << " outer " << Tekst(buiten);
    EXPECT_LE(std::abs(boven - onder), 1 + 2 * Speling()) << wat << " outer " << Tekst(buiten);
}

QPushButton* Knop(QWidget* venster, const char* naam)
{
    auto* knop = venster->findChild<QPushButton*>(naam);
    EXPECT_NE(knop, nullptr) << naam;
    return knop;
}

void Sluit(TForm* v)
{
    v->Close();
    Verwerk(100);
}

// Real keys to the active window, as xdotool types them (40 ms apart), and with `verwerken` 300 ms
// of the program's events after them.
void Typ(const QStringList& toetsen, bool verwerken = true)
{
    QStringList argumenten{"key", "--delay", "40"};
    argumenten += toetsen;
    desktop::Draai("xdotool", argumenten);
    if (verwerken)
        Verwerk(300);
}

// Makes the window the active one, asking again until the window manager has done it (at most 5 s).
bool Actief(TForm* v)
{
    QElapsedTimer t;
    t.start();
    while (!v->isActiveWindow() && t.elapsed() < 5000) {
        v->activateWindow();
        Verwerk(50);
    }
    return v->isActiveWindow();
}

TEST(Bureaublad, TheOpeningWindowIsCentredByItsFrame)
{
    OpeningForm->Show();
    const XGeometrie g = Stil(OpeningForm);
    EXPECT_GT(g.boven, 0) << "the window manager drew no title bar";
    VerwachtGecentreerd(g.Buiten(), "opening window");
    // The program's own outer position is the one on the screen.
    EXPECT_TRUE(Dichtbij(Apparaat(QPoint(OpeningForm->Left(), OpeningForm->Top())), g.Buiten().topLeft()))
        << OpeningForm->Left() << ", " << OpeningForm->Top();
}

TEST(Bureaublad, TheBoundaryWindowCoversTheOpeningWindowsOuterCorner)
{
    OpeningForm->Show();
    Stil(OpeningForm);
    for (const QPoint plek : {QPoint(-1, -1), QPoint(150, 90), QPoint(37, 211)}) {
        if (plek.x() >= 0) {
            // The opening window moved elsewhere first, by its outer corner.
            OpeningForm->SetLeft(plek.x());
            OpeningForm->SetTop(plek.y());
            const QPoint buiten = Stil(OpeningForm).Buiten().topLeft();
            EXPECT_TRUE(Dichtbij(buiten, Apparaat(plek))) << buiten.x() << ", " << buiten.y();
        }
        Knop(OpeningForm, "RandButton")->click();
        const QRect rand = Stil(RandForm).Buiten();
        const QRect opening = Stil(OpeningForm).Buiten();
        EXPECT_TRUE(Dichtbij(rand.topLeft(), opening.topLeft()))
            << "boundary " << Tekst(rand) << ", opening " << Tekst(opening);
        Sluit(RandForm);
    }
}

TEST(Bureaublad, WindowsAreCentredByTheirFramesAndStayWhereTheyWere)
{
    for (TForm* v : std::initializer_list<TForm*>{BaanForm, HelpForm, ToelichtingForm, AboutBox}) {
        const std::string naam = v->objectName().toStdString();
        v->Show();
        const QRect eerst = Stil(v).Buiten();
        VerwachtGecentreerd(eerst, naam.c_str());
        Sluit(v);
        v->Show();
        EXPECT_EQ(Stil(v).Buiten(), eerst) << naam << " moved when shown again";
        Sluit(v);
    }
}

// A window the user moves as soon as it stands where the program put it stays where the user put
// it: the program does not place it again.
TEST(Bureaublad, AWindowTheUserMovesStaysThere)
{
    OpeningForm->Show();
    Stil(OpeningForm);
    struct Geval {
        const char* naam;
        std::function<TForm*()> open;
    };
    const Geval gevallen[] = {
        {"Grensveld",
         [] {
             Knop(OpeningForm, "RandButton")->click();
             return static_cast<TForm*>(RandForm);
         }},
        {"Zwierlijn",
         [] {
             Knop(OpeningForm, "BaanButton")->click();
             return static_cast<TForm*>(BaanForm);
         }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TForm* v = g.open();
        const QRect eerst = Stil(v).Buiten();
        // The user moves it once the program has done placing it (on a slow machine that can take
        // longer than the window takes to stand still on the screen).
        QElapsedTimer t;
        t.start();
        while (v->PlaatsingBezig() && t.elapsed() < 5000)
            Verwerk(20);
        ASSERT_FALSE(v->PlaatsingBezig());
        const QString id = QString::number(v->winId());
        desktop::Draai("xdotool", {"windowmove", id, "0", QString::number(std::lround(200 * schaal))});
        Verwerk(100);
        const QRect verplaatst = desktop::LeesGeometrie(v->winId()).Buiten();
        ASSERT_NE(verplaatst.topLeft(), eerst.topLeft()) << "the window did not move";
        Verwerk(2500);
        EXPECT_EQ(desktop::LeesGeometrie(v->winId()).Buiten(), verplaatst)
            << "moved back from " << Tekst(verplaatst) << " to " << Tekst(desktop::LeesGeometrie(v->winId()).Buiten());
        Sluit(v);
    }
}

// Every kind of box, centred by its final outer size; the long error report of 250 typed
// characters readable as a whole.
TEST(Bureaublad, MessageBoxesAreCentredByTheirFinalSizeAndShowTheirWholeText)
{
    struct Geval {
        const char* naam;
        std::function<void()> toon;
        QString tekst; // the text the box must show
    };
    const QString lang = QString(250, 'a');
    const Geval gevallen[] = {
        {"information", [] { ShowMessage("Kies a tussen -2 en 2!"); }, "Kies a tussen -2 en 2!"},
        {"confirmation", [] { Bevestig("Weet U zeker dat U wilt afsluiten?"); }, "Weet U zeker dat U wilt afsluiten?"},
        {"error report of 250 typed characters",
         [] {
             BaanForm->Show();
             Stil(BaanForm);
             BaanForm->aEdit->setText(QString(250, 'a'));
             BaanForm->TekenButton->click();
         },
         "'" + lang + "' is not a valid floating point value."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        bool gezien = false;
        venster_hulp::BijDialoog([&](QMessageBox* box) {
            gezien = true;
            const XGeometrie x = Stil(box);
            VerwachtGecentreerd(x.Buiten(), g.naam);
            const QLabel* label = box->findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            QString getoond = label->text();
            getoond.remove('\n');
            EXPECT_EQ(getoond.remove(' '), QString(g.tekst).remove(' '));
            const QFontMetrics maat(label->font());
            for (const QString& regel : label->text().split('\n'))
                EXPECT_LE(maat.horizontalAdvance(regel), box->screen()->geometry().width() / 2);
            EXPECT_GE(label->width(), label->sizeHint().width() - Speling());
            EXPECT_GE(label->height(), label->sizeHint().height() - Speling());
            EXPECT_TRUE(box->rect().contains(QRect(label->mapTo(box, QPoint()), label->size())));
            EXPECT_LE(std::abs(x.client.width() - std::lround(box->width() * schaal)), Speling());
            EXPECT_LE(std::abs(x.client.height() - std::lround(box->height() * schaal)), Speling())
                << "the box is not shown at its own size";
            EXPECT_TRUE(QRect(0, 0, schermBreedte, schermHoogte).contains(x.Buiten()));
            for (QAbstractButton* knop : box->buttons()) {
                const QRect k(knop->mapTo(box, QPoint()), knop->size());
                EXPECT_GE(k.top(), label->mapTo(box, QPoint()).y() + label->height());
                EXPECT_TRUE(box->rect().contains(k));
            }
            box->done(0);
        });
        g.toon();
        EXPECT_TRUE(gezien);
    }
    Sluit(BaanForm);
}

// Keys typed on the X server's keyboard: a, b, x and y each with Enter, then Enter after Enter on
// "Teken" until the orbit has left the largest square and "Teken" is disabled; the Enters and
// Spaces after that leave the orbit as it is.
TEST(Bureaublad, AnOrbitSteppedWithTheKeyboardIsNotWiped)
{
    BaanForm->Show();
    Stil(BaanForm);
    QElapsedTimer t;
    t.start();
    while (!BaanForm->isActiveWindow() && t.elapsed() < 5000) {
        BaanForm->activateWindow();
        Verwerk(50);
    }
    ASSERT_TRUE(BaanForm->isActiveWindow());
    BaanForm->aEdit->setFocus();
    BaanForm->aEdit->selectAll();
    Verwerk(50);
    Typ({"1", "Return", "ctrl+a", "0", "Return", "ctrl+a", "0", "Return", "ctrl+a", "0", "Return"});
    ASSERT_EQ(QApplication::focusWidget(), BaanForm->TekenButton);
    // 0, 1, 2, 5, 26, 677, 458330, then beyond 1000000.
    Typ(QStringList(8, "Return"));
    ASSERT_FALSE(BaanForm->TekenButton->isEnabled());
    const QString teller = BaanForm->aantalIterLabel->text();
    Typ({"Return", "space", "Return", "space"});
    EXPECT_EQ(BaanForm->aantalIterLabel->text(), teller);
    EXPECT_FALSE(BaanForm->aEdit->isEnabled()) << "the orbit was reset";
    EXPECT_NE(QApplication::focusWidget(), BaanForm->ResetButton);
    Sluit(BaanForm);
}

// Keys typed on the X server's keyboard after the program gave the focus back to a field: abc and
// Enter in the x field of Zwierlijn, Enter on the real message box, then 5: the field reads 5.
// The same after Reset in Grensveld following a zoom.
TEST(Bureaublad, TypingAfterTheProgramGaveTheFocusBackReplacesTheField)
{
    // The message box is closed with Enter on the keyboard once it is up.
    int berichten = 0;
    venster_hulp::BijDialoog([&](QMessageBox* box) {
        ++berichten;
        Stil(box);
        QElapsedTimer t;
        t.start();
        while (!box->isActiveWindow() && t.elapsed() < 5000)
            Verwerk(50);
        desktop::Draai("xdotool", {"key", "Return"});
        t.restart();
        while (box->isVisible() && t.elapsed() < 5000)
            Verwerk(50);
    });

    BaanForm->Show();
    Stil(BaanForm);
    ASSERT_TRUE(Actief(BaanForm));
    BaanForm->xEdit->setFocus();
    Verwerk(50);
    Typ({"a", "b", "c", "Return"});
    WachtTot([&] { return berichten == 1 && !QApplication::activeModalWidget(); });
    EXPECT_EQ(berichten, 1);
    ASSERT_TRUE(Actief(BaanForm));
    ASSERT_EQ(QApplication::focusWidget(), BaanForm->xEdit);
    Typ({"5"});
    WachtTot([] { return !BaanForm->xEdit->text().endsWith("abc"); });
    EXPECT_EQ(BaanForm->xEdit->text().toStdString(), "5");
    Sluit(BaanForm);

    RandForm->Show();
    Stil(RandForm);
    ASSERT_TRUE(Actief(RandForm));
    ASSERT_EQ(QApplication::focusWidget(), RandForm->aEdit);
    Typ({"ctrl+a", "minus", "0", "period", "7", "Return", "ctrl+a", "0", "period", "1", "Return", "Return"});
    WachtTot([] { return RandForm->ResetButton->hasFocus(); });
    ASSERT_TRUE(RandForm->ResetButton->hasFocus()) << "Teken did not draw";
    const QPoint midden = RandForm->PaintBox->mapToGlobal(QPoint(300, 225));
    desktop::Draai("xdotool", {"mousemove", QString::number(std::lround(midden.x() * schaal)),
                               QString::number(std::lround(midden.y() * schaal)), "click", "1"});
    WachtTot([] { return !RandForm->aEdit->isEnabled() && RandForm->ResetButton->hasFocus(); });
    ASSERT_FALSE(RandForm->aEdit->isEnabled()) << "the click did not zoom";
    Typ({"space"}); // Reset, which has the focus
    WachtTot([] { return QApplication::focusWidget() == RandForm->aEdit; });
    ASSERT_EQ(QApplication::focusWidget(), RandForm->aEdit);
    Typ({"1"});
    WachtTot([] { return !RandForm->aEdit->text().endsWith("0.7"); });
    EXPECT_EQ(RandForm->aEdit->text().toStdString(), "1");
    Sluit(RandForm);
}

// Keys typed on the X server's keyboard alone: in Grensveld c, Enter on "Teken", Shift+Tab to the
// picture and three zooms at the keyboard's cross; in Zwierlijn Shift+Tab to the plot, the cross
// moved and Space for the start point, Tab on to "Teken" and Enter.
TEST(Bureaublad, GrensveldZoomedAndZwierlijnsStartPointChosenByRealKeysAlone)
{
    RandForm->Show();
    Stil(RandForm);
    ASSERT_TRUE(Actief(RandForm));
    ASSERT_EQ(QApplication::focusWidget(), RandForm->aEdit);
    Typ({"ctrl+a", "minus", "0", "period", "7", "2", "6", "9", "Return", "ctrl+a", "0", "period", "1", "8", "8", "9",
         "Return", "Return"},
        false);
    WachtTot([] { return RandForm->ResetButton->hasFocus(); });
    ASSERT_TRUE(RandForm->ResetButton->hasFocus()) << "Teken did not draw";
    Typ({"shift+Tab"}, false);
    WachtTot([] { return RandForm->PaintBox->hasFocus(); });
    ASSERT_TRUE(RandForm->PaintBox->hasFocus()) << "Shift+Tab did not reach the picture";
    const QStringList zooms[] = {
        {"shift+Right", "shift+Right", "shift+Right", "Up", "Up", "Return"},
        {"shift+Left", "shift+Left", "shift+Left", "shift+Left", "shift+Left", "space"},
        {"shift+Down", "shift+Down", "Left", "Return"},
    };
    for (int i = 0; i < 3; ++i) {
        Typ(zooms[i], false);
        WachtTot([i] { return RandForm->Model().Beeld().aantalZoom == i + 1 && !QApplication::overrideCursor(); });
        ASSERT_EQ(RandForm->Model().Beeld().aantalZoom, i + 1) << "zoom " << i + 1;
    }
    EXPECT_EQ(RandForm->Model().Beeld().zoomPad, (std::vector<ZoomDruk>{{330, 223}, {250, 225}, {299, 245}}));
    EXPECT_TRUE(RandForm->PaintBox->hasFocus());
    EXPECT_EQ(RandForm->PaintBox->Kruis(), QPoint(300, 225));
    EXPECT_EQ(RandForm->AantalLabel->text().toStdString(), "3");
    Sluit(RandForm);

    BaanForm->Show();
    Stil(BaanForm);
    ASSERT_TRUE(Actief(BaanForm));
    BaanForm->xEdit->setFocus();
    Verwerk(50);
    Typ({"shift+Tab", "shift+Tab", "shift+Tab"}, false);
    WachtTot([] { return BaanForm->PaintBox->hasFocus(); });
    ASSERT_TRUE(BaanForm->PaintBox->hasFocus()) << "Shift+Tab did not reach the plot";
    QStringList pijlen;
    for (int i = 0; i < 15; ++i)
        pijlen << "shift+Right"
               << "shift+Up";
    Typ(pijlen + QStringList{"space"}, false);
    WachtTot([] { return BaanForm->coordLabel->text() == "(1, 1) "; });
    EXPECT_EQ(BaanForm->coordLabel->text().toStdString(), "(1, 1) ");
    EXPECT_EQ(BaanForm->xEdit->text().toStdString(), "1.00");
    Typ({"Tab", "Tab", "Tab", "Tab", "Tab", "Return"}, false);
    WachtTot([] { return BaanForm->Model().IterNr() == 1; });
    EXPECT_EQ(BaanForm->Model().IterNr(), 1);
    EXPECT_EQ(BaanForm->Model().BaanX(0), 1.0);
    EXPECT_EQ(BaanForm->Model().BaanY(0), 1.0);
    Sluit(BaanForm);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (const QByteArray f = qgetenv("QT_SCALE_FACTOR"); !f.isEmpty())
        schaal = f.toDouble();
    schermBreedte = static_cast<int>(std::lround(1280 * schaal));
    schermHoogte = static_cast<int>(std::lround(1024 * schaal));
    const std::string fout = desktop::Starten(schermBreedte, schermHoogte);
    if (!fout.empty()) {
        std::fprintf(stderr, "No private X server for the desktop tests: %s\n", fout.c_str());
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    int code = 0;
    {
        QApplication app(argc, argv);
        ToolkitStarten();
        MaakVensters();
        code = RUN_ALL_TESTS();
        RuimVenstersOp();
    }
    desktop::Stoppen();
    return code;
}
