// SPDX-License-Identifier: GPL-3.0-or-later
// The windows that only show: the help and explanation texts in their read-only memos, the opening
// picture and the About picture, read back from what the real widgets paint.
#include "aboutbox.h"
#include "openingform.h"
#include "tekstform.h"
#include "venster_hulp.h"

#include "testpaden.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <filesystem>
#include <gtest/gtest.h>

using namespace venster_hulp;

namespace {

const std::filesystem::path bronmap = testpaden::bronmap;

// A picture as the source tree holds it.
QImage BronPlaatje(const char* naam)
{
    const auto pad = bronmap / "resources" / "pictures" / naam;
    QImage beeld(QString::fromStdString(pad.string()));
    EXPECT_FALSE(beeld.isNull()) << pad;
    return beeld.convertToFormat(QImage::Format_RGB32);
}

// What the window shows, as one image of its client area's widgets.
QImage Scherm(QWidget* venster)
{
    Verwerk();
    return venster->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect Op(QWidget* w, QWidget* venster)
{
    return QRect(w->mapTo(venster, QPoint(0, 0)), w->size());
}

bool Roodachtig(QColor c)
{
    return c.red() > 150 && c.green() < 120 && c.blue() < 120;
}
bool Marineachtig(QColor c)
{
    return c.blue() > 60 && c.red() < 80 && c.green() < 80;
}

class TekstVensters : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ToolkitStarten();
        MaakVensters();
    }
    static void TearDownTestSuite() { RuimVenstersOp(); }
    void TearDown() override
    {
        for (TForm* v : std::initializer_list<TForm*>{HelpForm, ToelichtingForm, AboutBox})
            v->hide();
        Verwerk();
    }
};

struct MemoGeval {
    const char* naam;
    TForm* (*venster)();
    int regels;
    const char* laatste;
    bool (*tekstKleur)(QColor);
};

const MemoGeval memoGevallen[] = {
    {"help", [] { return static_cast<TForm*>(HelpForm); }, 64, "", Marineachtig},
    {"toelichting", [] { return static_cast<TForm*>(ToelichtingForm); }, 61, " ", Roodachtig},
};

// Rows of the viewport in which a text line's block stands.
QRect BlokRect(QPlainTextEdit* memo, int blok)
{
    QTextCursor c(memo->document()->findBlockByNumber(blok));
    const QRect begin = memo->cursorRect(c);
    c.movePosition(QTextCursor::EndOfBlock);
    return begin.united(memo->cursorRect(c));
}

int TekstPixels(const QImage& beeld, QRect gebied, bool (*kleur)(QColor))
{
    int n = 0;
    gebied = gebied.intersected(beeld.rect());
    for (int y = gebied.top(); y <= gebied.bottom(); ++y)
        for (int x = gebied.left(); x <= gebied.right(); ++x)
            n += kleur(beeld.pixelColor(x, y));
    return n;
}

} // namespace

// Both texts are longer than their memo shows: the memo starts at the first line, its scroll bar
// brings the last text line into view, and the memo's closing line is the empty or blank line.
TEST_F(TekstVensters, MemoShowsItsLinesAndScrollsToTheLast)
{
    for (const auto& g : memoGevallen) {
        SCOPED_TRACE(g.naam);
        TForm* venster = g.venster();
        venster->Show();
        auto* memo = venster->findChild<QPlainTextEdit*>("Memo1");
        ASSERT_NE(memo, nullptr);
        Verwerk();

        ASSERT_EQ(memo->document()->blockCount(), g.regels);
        EXPECT_EQ(memo->document()->lastBlock().text().toStdString(), g.laatste);
        EXPECT_TRUE(memo->verticalScrollBar()->isVisible());

        const int laatsteTekst = g.regels - 2;
        const QRect viewport = memo->viewport()->rect();
        auto* balk = memo->verticalScrollBar();
        balk->setValue(0);
        Verwerk();
        ASSERT_GT(balk->maximum(), 0) << "the whole text fits: nothing to scroll";
        EXPECT_TRUE(viewport.contains(BlokRect(memo, 0)));
        EXPECT_FALSE(viewport.intersects(BlokRect(memo, laatsteTekst)));
        const QImage boven = memo->viewport()->grab().toImage();
        EXPECT_GT(TekstPixels(boven, BlokRect(memo, 0), g.tekstKleur), 20) << "first line not painted in its colour";

        balk->setValue(balk->maximum());
        Verwerk();
        const QRect rect = BlokRect(memo, laatsteTekst);
        EXPECT_TRUE(viewport.contains(rect)) << "last text line not in view after scrolling down";
        EXPECT_TRUE(viewport.intersects(BlokRect(memo, g.regels - 1)));
        const QImage onder = memo->viewport()->grab().toImage();
        EXPECT_GT(TekstPixels(onder, rect, g.tekstKleur), 20) << "last text line not painted";
        balk->setValue(0);
    }
}

// Typing, deleting and pasting change nothing; the text can be selected and copied.
TEST_F(TekstVensters, MemoIsReadOnlyButCopyable)
{
    for (const auto& g : memoGevallen) {
        SCOPED_TRACE(g.naam);
        TForm* venster = g.venster();
        venster->Show();
        auto* memo = venster->findChild<QPlainTextEdit*>("Memo1");
        ASSERT_NE(memo, nullptr);
        memo->setFocus();
        Verwerk();
        const QString voor = memo->toPlainText();

        QGuiApplication::clipboard()->setText("geplakt");
        Typ(memo, "xyz");
        Toets(memo, Qt::Key_Return, "\r");
        Toets(memo, Qt::Key_Backspace);
        Toets(memo, Qt::Key_Delete);
        Toets(memo, Qt::Key_V, {}, Qt::ControlModifier);
        EXPECT_EQ(memo->toPlainText().toStdString(), voor.toStdString());
        EXPECT_TRUE(memo->isReadOnly());

        Toets(memo, Qt::Key_A, {}, Qt::ControlModifier);
        EXPECT_EQ(memo->textCursor().selectedText().size(), voor.size());
        Toets(memo, Qt::Key_C, {}, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), voor.toStdString());
        EXPECT_EQ(memo->toPlainText().toStdString(), voor.toStdString());
    }
}

// The 297 x 300 picture stands unscaled at the top-left of its 300 x 300 area; the three columns it
// leaves free show the window's silver.
TEST_F(TekstVensters, OpeningPictureLeavesASilverStripAtTheRight)
{
    OpeningForm->Show();
    auto* illustratie = OpeningForm->findChild<QLabel*>("Illustratie");
    ASSERT_NE(illustratie, nullptr);
    const QImage scherm = Scherm(OpeningForm);
    const QRect gebied = Op(illustratie, OpeningForm);
    ASSERT_EQ(gebied.size(), QSize(300, 300));
    const QImage plaatje = BronPlaatje("opening.bmp");
    ASSERT_EQ(plaatje.size(), QSize(297, 300));

    int verschillend = 0, nietZilver = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 297; ++x)
            verschillend += scherm.pixel(gebied.x() + x, gebied.y() + y) != plaatje.pixel(x, y);
        for (int x = 297; x < 300; ++x)
            nietZilver += scherm.pixelColor(gebied.x() + x, gebied.y() + y) != QColor(0xC0, 0xC0, 0xC0);
    }
    EXPECT_EQ(verschillend, 0);
    EXPECT_EQ(nietZilver, 0);
}

// The 32 x 32 picture fills the whole 65 x 57 control: every pixel shows the picture's pixel that
// covers it, so the bottom-right corner shows the picture's bottom-right pixel.
TEST_F(TekstVensters, AboutPictureIsStretchedTo65By57)
{
    AboutBox->Show();
    auto* icoon = AboutBox->findChild<QLabel*>("ProgramIcon");
    ASSERT_NE(icoon, nullptr);
    const QImage scherm = Scherm(AboutBox);
    const QRect gebied = Op(icoon, AboutBox);
    ASSERT_EQ(gebied.size(), QSize(65, 57));
    const QImage plaatje = BronPlaatje("about.bmp");
    ASSERT_EQ(plaatje.size(), QSize(32, 32));

    // The source pixels that the target pixel's span [t, t + 1) covers.
    auto bronnen = [](int t, int doel) {
        const int eerste = t * 32 / doel;
        const int laatste = std::min(31, ((t + 1) * 32 - 1) / doel);
        return std::pair{eerste, laatste};
    };
    int fout = 0;
    for (int y = 0; y < 57; ++y) {
        for (int x = 0; x < 65; ++x) {
            const QRgb p = scherm.pixel(gebied.x() + x, gebied.y() + y);
            const auto [x0, x1] = bronnen(x, 65);
            const auto [y0, y1] = bronnen(y, 57);
            bool past = false;
            for (int by = y0; by <= y1; ++by)
                for (int bx = x0; bx <= x1; ++bx)
                    past = past || plaatje.pixel(bx, by) == p;
            fout += !past;
        }
    }
    EXPECT_EQ(fout, 0);
    EXPECT_EQ(scherm.pixel(gebied.right(), gebied.bottom()), plaatje.pixel(31, 31));
    EXPECT_EQ(scherm.pixel(gebied.left(), gebied.top()), plaatje.pixel(0, 0));
}

// The explanation window can be made larger, smaller and maximised; its memo stays at 40, 32 with
// size 861 x 601 in the client area, which scrolls when the window is too small for it.
TEST_F(TekstVensters, ExplanationMemoKeepsPlaceAndSizeWhenResized)
{
    TForm* venster = ToelichtingForm;
    venster->Show();
    auto* memo = venster->findChild<QPlainTextEdit*>("Memo1");
    auto* vlak = venster->findChild<QScrollArea*>("ZwSchuifVlak");
    ASSERT_NE(memo, nullptr);
    ASSERT_NE(vlak, nullptr);

    struct Maat {
        int breedte, hoogte;
        bool schuifbalken;
    };
    const Maat maten[] = {{1300, 900, false}, {500, 300, true}, {1000, 700, false}, {930, 400, true}};
    for (const auto& m : maten) {
        SCOPED_TRACE(testing::Message() << m.breedte << " x " << m.hoogte);
        venster->resize(m.breedte, m.hoogte);
        Verwerk();
        vlak->horizontalScrollBar()->setValue(0);
        vlak->verticalScrollBar()->setValue(0);
        Verwerk();
        EXPECT_EQ(memo->geometry(), QRect(40, 32, 861, 601));
        const bool balken = vlak->horizontalScrollBar()->isVisible() || vlak->verticalScrollBar()->isVisible();
        EXPECT_EQ(balken, m.schuifbalken);

        // On screen: the window's colour left of and above the memo, the memo's own from 40, 32.
        const QImage scherm = Scherm(vlak->viewport());
        const QColor schaduw = NaarQColor(clBtnShadow());
        EXPECT_EQ(scherm.pixelColor(39, 100), schaduw);
        EXPECT_EQ(scherm.pixelColor(100, 31), schaduw);
        EXPECT_NE(scherm.pixelColor(40, 100), schaduw);
        EXPECT_NE(scherm.pixelColor(100, 32), schaduw);
        if (!m.schuifbalken) {
            EXPECT_EQ(scherm.pixelColor(40 + 861, 100), schaduw);
            EXPECT_EQ(scherm.pixelColor(100, 32 + 601), schaduw);
        }
    }

    venster->showMaximized();
    Verwerk();
    EXPECT_EQ(memo->geometry(), QRect(40, 32, 861, 601));
    venster->showNormal();
    Verwerk();
    EXPECT_EQ(memo->geometry(), QRect(40, 32, 861, 601));
}
