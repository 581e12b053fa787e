// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box: its surface keeps what was drawn, a forced repaint starts afresh, text cells are
// opaque, mouse events reach the handlers, and the keyboard focus shows around the surface, not on it.
#include "getal.h"
#include "venster_hulp.h"

#include <QAccessible>
#include <QMainWindow>
#include <QPalette>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace venster_hulp;

namespace {
constexpr TColor grijs = 0x808080;
}

class PaintBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ToolkitStarten();
        auto* inhoud = new QWidget;
        box = new TPaintBox(inhoud);
        box->setGeometry(10, 10, 60, 40);
        box->SetColor(grijs);
        venster.setCentralWidget(inhoud);
        venster.resize(100, 80);
        // The paint handler draws the "decorations": a red frame.
        box->OnPaint = [this] {
            ++geschilderd;
            kwastBijSchilderen = box->Canvas().BrushColor();
            TPaintSurface& c = box->Canvas();
            c.SetPenColor(clRed);
            c.MoveTo(0, 0);
            c.LineTo(59, 0);
            c.LineTo(59, 39);
        };
    }
    // The window shown and active, the box in the Tab order with the keyboard cross on, and a
    // button beside it to take the focus away; the button is returned.
    QPushButton* MetKruisEnAndereKnop()
    {
        auto* anders = new QPushButton("Anders", venster.centralWidget());
        anders->setGeometry(76, 56, 20, 20);
        venster.show();
        QApplication::setActiveWindow(&venster);
        box->setFocusPolicy(Qt::TabFocus);
        box->ZetToetsenbordKruis(true);
        return anders;
    }

    QMainWindow venster;
    TPaintBox* box = nullptr;
    int geschilderd = 0;
    TColor kwastBijSchilderen = 0;
    BerichtenOpnemer berichten;
};

TEST_F(PaintBoxTest, FirstShowingPaintsOnceAndWindowRepaintsKeepEverything)
{
    venster.show();
    Verwerk();
    SchermPixel(box, 0, 0);
    EXPECT_EQ(geschilderd, 1);
    EXPECT_EQ(Pixel(box, 5, 0), clRed);

    // A computed point, drawn by some handler.
    Bewaak([this] { box->Canvas().SetPixel(30, 20, clBlue); });
    Verwerk();
    // The window system repaints (part of) the box: the point and the frame stay.
    box->repaint(QRect(20, 10, 20, 20));
    box->repaint();
    EXPECT_EQ(geschilderd, 1);
    EXPECT_EQ(Pixel(box, 30, 20), clBlue);
    EXPECT_EQ(SchermPixel(box, 30, 20), clBlue);
    EXPECT_EQ(SchermPixel(box, 5, 0), clRed);
    EXPECT_EQ(SchermPixel(box, 30, 21), grijs);
}

TEST_F(PaintBoxTest, RepaintClearsSetsTheBrushAndRunsThePaintHandler)
{
    TPaintSurface& c = box->Canvas();
    c.SetPixel(30, 20, clBlue);
    c.SetBrushColor(clYellow);
    box->LeegEnHerteken();
    EXPECT_EQ(geschilderd, 1);
    EXPECT_EQ(kwastBijSchilderen, grijs);
    EXPECT_EQ(Pixel(box, 30, 20), grijs);
    EXPECT_EQ(Pixel(box, 5, 0), clRed);
    EXPECT_EQ(Pixel(box, 59, 20), clRed);
    // A repaint asked for before the first showing makes the automatic one unnecessary.
    venster.show();
    Verwerk();
    SchermPixel(box, 0, 0);
    EXPECT_EQ(geschilderd, 1);
    EXPECT_EQ(SchermPixel(box, 5, 0), clRed);
}

TEST_F(PaintBoxTest, AFailingPaintHandlerIsReportedAndRepaintReturns)
{
    box->OnPaint = [this] {
        box->Canvas().SetPixel(1, 1, clBlue);
        throw EOverflow();
    };
    box->LeegEnHerteken();
    EXPECT_EQ(Pixel(box, 1, 1), clBlue);
    EXPECT_EQ(berichten.Teksten(DialogKind::FoutRapport), std::vector<std::string>{"Floating point overflow."});
}

TEST_F(PaintBoxTest, TextStandsOnAnOpaqueCellOfTheBrushColour)
{
    TPaintSurface& c = box->Canvas();
    c.Clear(clWhite);
    c.Font = QFont("MS Sans Serif");
    c.Font.setPixelSize(11);
    c.FontColor = clBlue;
    c.SetBrushColor(clYellow);
    const int x = 7, y = 5;
    c.TextOut(x, y, "-2");
    const int b = c.TextWidth("-2");
    const int h = c.TextHeight("-2");
    ASSERT_GT(b, 0);
    ASSERT_GT(h, 0);
    ASSERT_LT(x + b, c.Breedte());
    int tekstPixels = 0;
    for (int j = y - 1; j <= y + h; ++j)
        for (int i = x - 1; i <= x + b; ++i) {
            const bool inCel = i >= x && i < x + b && j >= y && j < y + h;
            const TColor p = c.Pixel(i, j);
            if (!inCel) {
                EXPECT_EQ(p, clWhite) << i << "," << j;
                continue;
            }
            EXPECT_TRUE(p == clYellow || p == clBlue) << i << "," << j << " is " << std::hex << p;
            tekstPixels += p == clBlue;
        }
    EXPECT_GT(tekstPixels, 3);
    // The top-left corner of the cell is at the given pixel.
    EXPECT_EQ(c.Pixel(x, y), clYellow);
}

TEST_F(PaintBoxTest, TextIsClippedToTheSurface)
{
    TPaintSurface& c = box->Canvas();
    c.Clear(clWhite);
    c.SetBrushColor(clYellow);
    c.FontColor = clYellow; // the whole cell in one colour
    c.TextOut(-3, -4, "1000000");
    EXPECT_EQ(c.Pixel(0, 0), clYellow);
    c.TextOut(55, 35, "-1000000");
    EXPECT_EQ(c.Pixel(59, 39), clYellow);
    c.TextOut(INT64_MAX, INT64_MIN, "2");
    c.TextOut(int64_t(3000000000LL), 0, "2");
    c.TextOut(-int64_t(3000000000LL), 0, "2");
    EXPECT_EQ(c.Pixel(30, 20), clWhite);
}

TEST_F(PaintBoxTest, MouseEventsReachTheHandlersWithButtonAndPosition)
{
    venster.show();
    struct Druk {
        TMouseButton knop;
        int x, y;
    };
    std::vector<Druk> drukken;
    std::vector<QPoint> bewegingen;
    std::vector<QPoint> cursor;
    box->OnMouseDown = [&](TMouseButton knop, TShiftState, int x, int y) {
        drukken.push_back({knop, x, y});
        cursor.push_back(box->CursorPos());
    };
    box->OnMouseMove = [&](TShiftState, int x, int y) { bewegingen.push_back({x, y}); };
    MuisNaar(box, 12, 13);
    MuisKlik(box, 3, 4);
    MuisKlik(box, 59, 39, Qt::RightButton);
    MuisKlik(box, 5, 6, Qt::MiddleButton);
    ASSERT_EQ(drukken.size(), 3u);
    EXPECT_EQ(drukken[0].knop, TMouseButton::mbLeft);
    EXPECT_EQ(drukken[1].knop, TMouseButton::mbRight);
    EXPECT_EQ(drukken[2].knop, TMouseButton::mbMiddle);
    EXPECT_EQ(QPoint(drukken[1].x, drukken[1].y), QPoint(59, 39));
    EXPECT_EQ(cursor[0], QPoint(3, 4));
    ASSERT_FALSE(bewegingen.empty());
    EXPECT_EQ(bewegingen.front(), QPoint(12, 13));

    // The second press of a double click is a press too; a failing handler is reported.
    box->OnMouseDown = [&](TMouseButton knop, TShiftState, int x, int y) {
        drukken.push_back({knop, x, y});
        throw EInvalidOp();
    };
    const QPointF p(8, 9);
    QMouseEvent dubbel(QEvent::MouseButtonDblClick, p, box->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(box, &dubbel);
    EXPECT_EQ(drukken.size(), 4u);
    EXPECT_EQ(berichten.Teksten(DialogKind::FoutRapport),
              std::vector<std::string>{"Invalid floating point operation."});
}

TEST_F(PaintBoxTest, LargerSurfaceKeepsWhatWasDrawn)
{
    box->Canvas().SetPixel(2, 3, clBlue);
    box->resize(80, 50);
    EXPECT_EQ(box->Canvas().Breedte(), 80);
    EXPECT_EQ(Pixel(box, 2, 3), clBlue);
}

namespace {

// Relative luminance and contrast ratio of two colours, as WCAG defines them.
double Luminantie(const QColor& k)
{
    const auto lin = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(k.red()) + 0.7152 * lin(k.green()) + 0.0722 * lin(k.blue());
}
double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminantie(a), lb = Luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// With the focus, a paint box that takes it has a ring just outside its rectangle in a colour that
// stands out against the background: the highlight colour, or the window text where the highlight
// hardly differs from the background. Its own pixels stay as drawn, on screen and on the surface;
// without the focus, or without a focus policy, everything around it looks as before.
TEST_F(PaintBoxTest, TheFocusShowsAsARingAroundTheSurfaceNotOnIt)
{
    struct Geval {
        const char* naam;
        Qt::FocusPolicy beleid;
        QColor achtergrond, licht, tekst;
        QPalette::ColorRole ring; // the colour the ring must have
    };
    const Geval gevallen[] = {
        {"light scheme", Qt::StrongFocus, QColor(0xF0, 0xF0, 0xF0), QColor(0x10, 0x60, 0xC0), Qt::black,
         QPalette::Highlight},
        {"highlight like the background", Qt::StrongFocus, QColor(0xEF, 0xEF, 0xEF), QColor(0xE0, 0xE8, 0xF0),
         Qt::black, QPalette::WindowText},
        {"dark scheme, dim highlight", Qt::TabFocus, QColor(0x30, 0x30, 0x30), QColor(0x3A, 0x3A, 0x50),
         QColor(0xF0, 0xF0, 0xF0), QPalette::WindowText},
        {"no focus policy", Qt::NoFocus, QColor(0xF0, 0xF0, 0xF0), QColor(0x10, 0x60, 0xC0), Qt::black,
         QPalette::NoRole},
    };
    QWidget* inhoud = venster.centralWidget();
    auto* anders = new QPushButton("Anders", inhoud);
    anders->setGeometry(76, 56, 20, 20);
    venster.show();
    QApplication::setActiveWindow(&venster);
    Verwerk();
    Bewaak([this] { box->Canvas().SetPixel(0, 20, clBlue); });
    const auto scherm = [&] { return inhoud->grab(QRect(0, 0, 76, 56)).toImage(); };
    const QRect rechthoek = box->geometry();
    for (const Geval& g : gevallen) {
        QPalette palet = QApplication::palette();
        palet.setColor(QPalette::Window, g.achtergrond);
        palet.setColor(QPalette::Highlight, g.licht);
        palet.setColor(QPalette::WindowText, g.tekst);
        venster.setPalette(palet);
        box->setFocusPolicy(g.beleid);
        anders->setFocus();
        Verwerk();
        const Canvas& c = box->Canvas();
        const std::vector<uint32_t> oppervlak(c.Data(), c.Data() + c.Breedte() * c.Hoogte());
        const QImage zonder = scherm();

        // Tab from the button: to the box, when it takes the focus that way.
        Toets(anders, Qt::Key_Tab);
        Verwerk();
        EXPECT_EQ(box->hasFocus(), g.beleid != Qt::NoFocus) << g.naam;
        const QImage met = scherm();
        EXPECT_EQ(std::vector<uint32_t>(c.Data(), c.Data() + c.Breedte() * c.Hoogte()), oppervlak) << g.naam;
        // Around the box, from 2 to 3 pixels out: the ring; everything else, the box too, as before.
        const QRegion band = QRegion(rechthoek.adjusted(-3, -3, 3, 3)) - QRegion(rechthoek.adjusted(-1, -1, 1, 1));
        int inBand = 0, ring = 0, afwijkend = 0;
        for (int y = 0; y < met.height(); ++y)
            for (int x = 0; x < met.width(); ++x) {
                const QColor voor = zonder.pixelColor(x, y), na = met.pixelColor(x, y);
                if (g.ring != QPalette::NoRole && band.contains(QPoint(x, y))) {
                    ++inBand;
                    ring += na == palet.color(g.ring);
                    EXPECT_GE(Contrast(na, voor), 3.0) << g.naam << " at " << x << "," << y;
                } else {
                    afwijkend += na != voor;
                }
            }
        EXPECT_EQ(ring, inBand) << g.naam;
        EXPECT_EQ(inBand > 0, g.ring != QPalette::NoRole) << g.naam;
        EXPECT_EQ(afwijkend, 0) << g.naam;

        // The focus elsewhere: the ring is gone.
        Toets(QApplication::focusWidget(), Qt::Key_Tab);
        Verwerk();
        EXPECT_TRUE(anders->hasFocus()) << g.naam;
        EXPECT_EQ(scherm(), zonder) << g.naam;
    }
}

// The keyboard cross: the arrow keys move it one pixel, with Shift ten, kept on the surface, and
// each move is a mouse move there; Enter, keypad Enter and Space press the left button at it.
// Arrows with Ctrl or Alt, and every key of a paint box without the cross, are left to others.
TEST_F(PaintBoxTest, TheKeyboardCrossMovesByArrowsAndPressesWithEnterOrSpace)
{
    venster.show();
    QApplication::setActiveWindow(&venster);
    box->setFocusPolicy(Qt::TabFocus);
    box->setFocus();
    Verwerk();
    std::vector<QPoint> drukken, bewegingen;
    std::vector<TShiftState> standen;
    box->OnMouseDown = [&](TMouseButton knop, TShiftState s, int x, int y) {
        EXPECT_EQ(knop, TMouseButton::mbLeft);
        drukken.push_back({x, y});
        standen.push_back(s);
    };
    box->OnMouseMove = [&](TShiftState, int x, int y) { bewegingen.push_back({x, y}); };
    // Which keys an event passed on reached: the window sees what the box leaves.
    auto geaccepteerd = [this](int toets, Qt::KeyboardModifiers mod) {
        QKeyEvent e(QEvent::KeyPress, toets, mod, toets == Qt::Key_Space ? " " : "");
        QApplication::sendEvent(box, &e);
        return e.isAccepted();
    };

    // Without the cross the box takes no key.
    EXPECT_FALSE(box->ToetsenbordKruis());
    EXPECT_FALSE(geaccepteerd(Qt::Key_Right, Qt::NoModifier));
    EXPECT_FALSE(geaccepteerd(Qt::Key_Return, Qt::NoModifier));
    EXPECT_TRUE(drukken.empty() && bewegingen.empty());

    box->ZetToetsenbordKruis(true);
    EXPECT_EQ(box->Kruis(), QPoint(29, 19)); // the centre of 60 x 40
    struct Stap {
        int toets;
        Qt::KeyboardModifiers mod;
        QPoint kruis;
    };
    const Stap stappen[] = {
        {Qt::Key_Right, Qt::NoModifier, {30, 19}},   {Qt::Key_Up, Qt::ShiftModifier, {30, 9}},
        {Qt::Key_Up, Qt::ShiftModifier, {30, 0}},    {Qt::Key_Up, Qt::NoModifier, {30, 0}},
        {Qt::Key_Left, Qt::ShiftModifier, {20, 0}},  {Qt::Key_Down, Qt::KeypadModifier, {20, 1}},
        {Qt::Key_Right, Qt::ShiftModifier, {30, 1}}, {Qt::Key_Down, Qt::ShiftModifier, {30, 11}},
    };
    for (const Stap& s : stappen) {
        EXPECT_TRUE(geaccepteerd(s.toets, s.mod));
        EXPECT_EQ(box->Kruis(), s.kruis);
        EXPECT_EQ(bewegingen.back(), s.kruis);
    }
    for (int i = 0; i < 10; ++i) {
        Toets(box, Qt::Key_Right, {}, Qt::ShiftModifier);
        Toets(box, Qt::Key_Down, {}, Qt::ShiftModifier);
    }
    EXPECT_EQ(box->Kruis(), QPoint(59, 39)); // the last pixel
    const size_t aantalBewegingen = bewegingen.size();
    EXPECT_FALSE(geaccepteerd(Qt::Key_Left, Qt::ControlModifier));
    EXPECT_FALSE(geaccepteerd(Qt::Key_Up, Qt::AltModifier));
    EXPECT_EQ(box->Kruis(), QPoint(59, 39));
    EXPECT_EQ(bewegingen.size(), aantalBewegingen);
    EXPECT_TRUE(drukken.empty());

    EXPECT_TRUE(geaccepteerd(Qt::Key_Return, Qt::NoModifier));
    EXPECT_TRUE(geaccepteerd(Qt::Key_Enter, Qt::KeypadModifier));
    EXPECT_TRUE(geaccepteerd(Qt::Key_Space, Qt::ShiftModifier));
    EXPECT_EQ(drukken, std::vector<QPoint>(3, QPoint(59, 39)));
    EXPECT_EQ(standen, (std::vector<TShiftState>{ssLeft, ssLeft, ssLeft | ssShift}));
    EXPECT_FALSE(geaccepteerd(Qt::Key_Return, Qt::ControlModifier));
    EXPECT_EQ(drukken.size(), 3u);

    // Placed from outside, the cross stays on the surface; a failing handler is reported.
    box->ZetKruis(QPoint(-5, 100));
    EXPECT_EQ(box->Kruis(), QPoint(0, 39));
    box->OnMouseDown = [](TMouseButton, TShiftState, int, int) { throw EZeroDivide(); };
    Enter(box);
    EXPECT_EQ(berichten.Teksten(DialogKind::FoutRapport), std::vector<std::string>{"Floating point division by zero."});
    EXPECT_TRUE(box->hasFocus());
}

// The cross is drawn over the surface on the screen while the box has the focus, around the pixel
// it points at (which stays as it is), black in a white edge; the surface itself, which is what
// is saved, copied and printed, never has it. Without the focus the screen is the surface again.
TEST_F(PaintBoxTest, TheCrossIsDrawnOnTheScreenOnlyAndOnlyWithTheFocus)
{
    QPushButton* anders = MetKruisEnAndereKnop();
    box->LeegEnHerteken();
    Bewaak([this] {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                box->Canvas().SetPixel(x, y, (x + y) % 2 ? clBlue : clYellow);
    });
    box->ZetKruis(QPoint(20, 15));
    const Canvas& c = box->Canvas();
    const std::vector<uint32_t> oppervlak(c.Data(), c.Data() + c.Breedte() * c.Hoogte());
    const auto scherm = [this] { return box->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // The pixels of the screen that differ from the surface, outside `behalve`.
    const auto afwijkend = [&](const QImage& beeld, const QRect& behalve) {
        int aantal = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                if (!behalve.contains(x, y))
                    aantal += VanQColor(beeld.pixelColor(x, y)) != c.Pixel(x, y);
        return aantal;
    };
    anders->setFocus();
    Verwerk();
    EXPECT_EQ(afwijkend(scherm(), QRect()), 0);

    box->setFocus();
    Verwerk();
    const QImage met = scherm();
    const QRect rond(20 - 9, 15 - 9, 19, 19);
    EXPECT_EQ(afwijkend(met, rond), 0) << "drawn outside the cross";
    EXPECT_EQ(VanQColor(met.pixelColor(20, 15)), c.Pixel(20, 15)) << "the pointed pixel is covered";
    for (const QPoint arm : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        EXPECT_EQ(VanQColor(met.pixelColor(QPoint(20, 15) + arm)), c.Pixel(20 + arm.x(), 15 + arm.y()));
        EXPECT_EQ(VanQColor(met.pixelColor(QPoint(20, 15) + arm * 2)), clWhite);
        EXPECT_EQ(VanQColor(met.pixelColor(QPoint(20, 15) + arm * 9)), clWhite);
        for (int d = 3; d <= 8; ++d) {
            const QPoint p = QPoint(20, 15) + arm * d;
            EXPECT_EQ(VanQColor(met.pixelColor(p)), clBlack) << p.x() << "," << p.y();
            const QPoint zij(arm.y(), arm.x());
            EXPECT_EQ(VanQColor(met.pixelColor(p + zij)), clWhite) << p.x() << "," << p.y();
            EXPECT_EQ(VanQColor(met.pixelColor(p - zij)), clWhite) << p.x() << "," << p.y();
        }
    }
    EXPECT_TRUE(std::equal(oppervlak.begin(), oppervlak.end(), c.Data())) << "the cross reached the surface";
    // Moved, it is drawn at its new place only.
    Toets(box, Qt::Key_Right, {}, Qt::ShiftModifier);
    Verwerk();
    EXPECT_EQ(afwijkend(scherm(), rond.translated(10, 0)), 0);
    EXPECT_TRUE(std::equal(oppervlak.begin(), oppervlak.end(), c.Data()));

    anders->setFocus();
    Verwerk();
    EXPECT_EQ(afwijkend(scherm(), QRect()), 0);
}

// A press by a key leaves the focus on the box even when the handler sends it elsewhere in the
// window, as it may for a click: the next key acts on the surface again. A click keeps the
// handler's choice.
TEST_F(PaintBoxTest, APressByAKeyKeepsTheFocusOnTheBox)
{
    QPushButton* anders = MetKruisEnAndereKnop();
    int drukken = 0;
    box->OnMouseDown = [&](TMouseButton, TShiftState, int, int) {
        ++drukken;
        anders->setFocus();
    };
    box->setFocus();
    Verwerk();
    Enter(box);
    Verwerk();
    EXPECT_EQ(drukken, 1);
    EXPECT_TRUE(box->hasFocus());
    MuisKlik(box, 5, 5);
    Verwerk();
    EXPECT_EQ(drukken, 2);
    EXPECT_TRUE(anders->hasFocus());
    // A handler that disables the box: the focus stays where the handler put it.
    box->setFocus();
    box->OnMouseDown = [&](TMouseButton, TShiftState, int, int) {
        anders->setFocus();
        box->setEnabled(false);
    };
    Toets(box, Qt::Key_Space, " ");
    Verwerk();
    EXPECT_TRUE(anders->hasFocus());
}

// An owner that marks the point itself takes the arrows (and places the cross on its mark); no
// cross is drawn then. Other keys go to OnKeyDown with their shift state.
TEST_F(PaintBoxTest, AnOwnerCanTakeTheArrowsAndTheOtherKeys)
{
    venster.show();
    QApplication::setActiveWindow(&venster);
    box->setFocusPolicy(Qt::StrongFocus);
    box->ZetToetsenbordKruis(true);
    std::vector<QPoint> pijlen, drukken;
    std::vector<std::pair<int, TShiftState>> toetsen;
    box->OnPijl = [&](int dx, int dy) {
        pijlen.push_back({dx, dy});
        box->ZetKruis(box->Kruis() + QPoint(2 * dx, 2 * dy));
    };
    box->OnMouseDown = [&](TMouseButton, TShiftState, int x, int y) { drukken.push_back({x, y}); };
    box->OnKeyDown = [&](int toets, TShiftState s) {
        toetsen.push_back({toets, s});
        return toets == Qt::Key_B;
    };
    box->setFocus();
    Verwerk();
    const Canvas& c = box->Canvas();
    const QImage scherm = box->grab().toImage();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(VanQColor(scherm.pixelColor(x, y)), c.Pixel(x, y)) << x << "," << y;
    Toets(box, Qt::Key_Left);
    Toets(box, Qt::Key_Down, {}, Qt::ShiftModifier);
    EXPECT_EQ(pijlen, (std::vector<QPoint>{{-1, 0}, {0, 10}}));
    EXPECT_EQ(box->Kruis(), QPoint(27, 39));
    Toets(box, Qt::Key_Space, " ");
    EXPECT_EQ(drukken, std::vector<QPoint>{QPoint(27, 39)});
    Toets(box, Qt::Key_B, "b");
    Toets(box, Qt::Key_B, "B", Qt::ShiftModifier);
    EXPECT_EQ(toetsen, (std::vector<std::pair<int, TShiftState>>{{Qt::Key_B, 0}, {Qt::Key_B, ssShift}}));
    // A key the handler does not use goes on to the window.
    QKeyEvent toetsC(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
    QApplication::sendEvent(box, &toetsC);
    EXPECT_FALSE(toetsC.isAccepted());
    QKeyEvent toetsB(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
    QApplication::sendEvent(box, &toetsB);
    EXPECT_TRUE(toetsB.isAccepted());
    EXPECT_EQ(toetsen.size(), 4u);
}

// What a screen reader reads: the box as a canvas with the name it is given, and a description
// of what it shows now, followed by the fixed text of how to use it; made again after every
// handler.
TEST_F(PaintBoxTest, TheDescriptionFollowsWhatTheSurfaceShows)
{
    box->setAccessibleName("Tekening");
    box->setAccessibleDescription("Zo werkt het.");
    std::string toont = "leeg";
    box->OnBeschrijving = [&] { return toont; };
    QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(toegang, nullptr);
    EXPECT_EQ(toegang->role(), QAccessible::Canvas);
    EXPECT_EQ(toegang->text(QAccessible::Name).toStdString(), "Tekening");
    Bewaak([&] { toont = "een punt"; });
    EXPECT_EQ(toegang->text(QAccessible::Description).toStdString(), "een punt. Zo werkt het.");
    Bewaak([&] { toont = "twee punten"; });
    EXPECT_EQ(toegang->text(QAccessible::Description).toStdString(), "twee punten. Zo werkt het.");
    // A failing description leaves the last one.
    box->OnBeschrijving = []() -> std::string { throw EOverflow(); };
    Bewaak([] {});
    EXPECT_EQ(box->accessibleDescription().toStdString(), "twee punten. Zo werkt het.");
    EXPECT_TRUE(berichten.berichten.empty());
}
