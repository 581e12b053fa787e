// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box: its surface keeps what was drawn, a forced repaint starts afresh, text cells are
// opaque, mouse events reach the handlers, and the keyboard focus shows around the surface, not on it.
#include "getal.h"
#include "venster_hulp.h"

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
