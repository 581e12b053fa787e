// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box: its surface keeps what was drawn, a forced repaint starts afresh, text cells are
// opaque, and mouse events reach the handlers.
#include "getal.h"
#include "venster_hulp.h"

#include <QMainWindow>
#include <gtest/gtest.h>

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
