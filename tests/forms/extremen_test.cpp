// SPDX-License-Identifier: GPL-3.0-or-later
// Extreme values on the real windows: numbers beyond the double range (1E400), beyond the range of
// the reading itself (1E5000), parameters of 1E300 and the like, a huge angle and the deepest zoom.
// Each ends in the right message box, and what a handler did before an error stays done.
#include "baanform.h"
#include "openingform.h"
#include "programma.h"
#include "randform.h"
#include "venster_hulp.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace venster_hulp;

namespace {

const std::string Overloop = "Floating point overflow.";

// Types a text into a field without pressing Enter, as a user may leave it.
void ZetIn(QLineEdit* veld, const char* tekst)
{
    veld->selectAll();
    Toets(veld, Qt::Key_Delete);
    Typ(veld, tekst);
}

std::vector<uint32_t> Beeld(TPaintBox* box)
{
    const Canvas& c = box->Canvas();
    return {c.Data(), c.Data() + c.Breedte() * c.Hoogte()};
}

class Extremen : public ProgrammaTest {
protected:
    TBaanForm* Baan()
    {
        OpeningForm->Show();
        BaanForm->Show();
        QApplication::setActiveWindow(BaanForm);
        Verwerk();
        return BaanForm;
    }
    TRandForm* Rand()
    {
        OpeningForm->Show();
        RandForm->Show();
        QApplication::setActiveWindow(RandForm);
        Verwerk();
        return RandForm;
    }

    void Vergeet() { berichten.berichten.clear(); }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// The orbit window

// Each field of the orbit window with a number beyond the double range, one beyond the reading and
// a huge angle. Before each case the window holds a = 0.5, b = -0.25, the start point (0.75, -1)
// and the angle 0 unread, so that "unchanged" is visible.
TEST_F(Extremen, OrbitFieldsWithHugeNumbers)
{
    struct Geval {
        const char* veld;
        const char* tekst;
        DialogKind soort; // the one box shown
        const char* bericht;
        double a, b, x, y;      // the values afterwards
        const char* coordLabel; // afterwards
        const char* focus;      // where the focus ends
    };
    const char* voor = "(0.75, -1) ";
    const Geval gevallen[] = {
        // beyond the double range: the error report, the value and the labels unchanged
        {"aEdit", "1E400", DialogKind::FoutRapport, "Floating point overflow.", 0.5, -0.25, 0.75, -1, voor, "bEdit"},
        {"aEdit", "-1E400", DialogKind::FoutRapport, "Floating point overflow.", 0.5, -0.25, 0.75, -1, voor, "bEdit"},
        {"bEdit", "1E400", DialogKind::FoutRapport, "Floating point overflow.", 0.5, -0.25, 0.75, -1, voor, "xEdit"},
        {"xEdit", "1E400", DialogKind::FoutRapport, "Floating point overflow.", 0.5, -0.25, 0.75, -1, voor, "yEdit"},
        {"yEdit", "-1E400", DialogKind::FoutRapport, "Floating point overflow.", 0.5, -0.25, 0.75, -1, voor,
         "TekenButton"},
        {"betaEdit", "1E400", DialogKind::FoutRapport, "Floating point overflow.", 0.5, -0.25, 0.75, -1, voor,
         "betaEdit"},
        {"betaEdit", "1E4000", DialogKind::FoutRapport, "Floating point overflow.", 0.5, -0.25, 0.75, -1, voor,
         "betaEdit"},
        // beyond the reading: the field's own message; x, y and the angle go on with the old value
        {"aEdit", "1E5000", DialogKind::Informatie, "Vul een geldig getal in!", 0.5, -0.25, 0.75, -1, voor, "aEdit"},
        {"bEdit", "1E5000", DialogKind::Informatie, "Vul een geldig getal in!", 0.5, -0.25, 0.75, -1, voor, "bEdit"},
        {"xEdit", "1E5000", DialogKind::Informatie, "Vul een geldig getal uit [-2, 2] in!", 0.5, -0.25, 0.75, -1,
         "(0.75, -1)", "xEdit"},
        {"yEdit", "1E5000", DialogKind::Informatie, "Vul een geldig getal uit [-2, 2] in!", 0.5, -0.25, 0.75, -1, voor,
         "TekenButton"},
        {"betaEdit", "1E5000", DialogKind::Informatie, "Vul een getal in tussen -360 en +360!", 0.5, -0.25, 1, 0,
         "(1, 0) ", "TekenButton"},
        // in the double range but far outside [-2, 2]: the range message and the coordinate 0
        {"xEdit", "1E300", DialogKind::Informatie, "Vul een geldig getal uit [-2, 2] in!", 0.5, -0.25, 0, -1, "(0, -1)",
         "yEdit"},
        {"yEdit", "-1.7E308", DialogKind::Informatie, "Vul een geldig getal uit [-2, 2] in!", 0.5, -0.25, 0.75, 0,
         "(0.75, 0) ", "TekenButton"},
        // a huge angle: its sine and cosine are 0, without a message
        {"betaEdit", "1E30", DialogKind::Informatie, nullptr, 0.5, -0.25, 0, 0, "(0, 0) ", "TekenButton"},
        {"betaEdit", "-1E300", DialogKind::Informatie, nullptr, 0.5, -0.25, 0, 0, "(0, 0) ", "TekenButton"},
    };
    TBaanForm* v = Baan();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.veld) + " " + g.tekst);
        v->ResetButtonClick();
        TypEnEnter(v->aEdit, "0.5");
        TypEnEnter(v->bEdit, "-0.25");
        TypEnEnter(v->xEdit, "0.75");
        TypEnEnter(v->yEdit, "-1");
        ASSERT_EQ(Tekst(v->coordLabel), voor);
        Vergeet();
        const std::vector<uint32_t> plotVoor = Beeld(v->PaintBox);

        auto* veld = v->findChild<QLineEdit*>(g.veld);
        ASSERT_NE(veld, nullptr);
        veld->setFocus();
        TypEnEnter(veld, g.tekst);

        if (g.bericht) {
            ASSERT_EQ(berichten.berichten.size(), 1u);
            EXPECT_EQ(berichten.berichten[0].soort, g.soort);
            EXPECT_EQ(berichten.berichten[0].tekst, g.bericht);
        } else {
            EXPECT_TRUE(berichten.berichten.empty());
        }
        EXPECT_EQ(v->Model().A(), g.a);
        EXPECT_EQ(v->Model().B(), g.b);
        EXPECT_EQ(v->Model().X(), g.x);
        EXPECT_EQ(v->Model().Y(), g.y);
        EXPECT_EQ(v->Model().BaanX(0), g.x);
        EXPECT_EQ(v->Model().BaanY(0), g.y);
        EXPECT_EQ(Tekst(v->coordLabel), g.coordLabel);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), g.focus);
        // the typed text stays in its field
        EXPECT_EQ(Tekst(veld), g.tekst);

        const std::string veldNaam = g.veld;
        if (veldNaam == "betaEdit") {
            if (g.soort == DialogKind::FoutRapport) {
                // the handler ended at the reading: the fields and the plot as they were
                EXPECT_EQ(Tekst(v->xEdit), "0.75");
                EXPECT_EQ(Tekst(v->yEdit), "-1");
                EXPECT_TRUE(Beeld(v->PaintBox) == plotVoor);
            } else {
                // the point on the circle, in the fields and as a black pixel
                EXPECT_EQ(Tekst(v->xEdit), GetalTekst(g.x));
                EXPECT_EQ(Tekst(v->yEdit), GetalTekst(g.y));
                EXPECT_EQ(Pixel(v->PaintBox, XNaarPixel(g.x, 2), YNaarPixel(g.y, 2)), clBlack);
            }
        }
    }
}

// "Teken" with a or b beyond the double range or beyond the reading: the first press reports the
// error and leaves the orbit locked, every further press reports it again, and Reset unlocks the
// inputs with the typed texts kept.
TEST_F(Extremen, OrbitFirstPressWithHugeAOrB)
{
    struct Geval {
        const char* a;
        const char* b;
        const char* fout;
        double aNa; // a afterwards: read when only b failed
    };
    const Geval gevallen[] = {
        {"1E400", "0", "Floating point overflow.", 0.5},
        {"-1E400", "1E400", "Floating point overflow.", 0.5},
        {"0.125", "-1E400", "Floating point overflow.", 0.125},
        {"1E5000", "0", "'1E5000' is not a valid floating point value.", 0.5},
        {"-2", "-1E5000", "'-1E5000' is not a valid floating point value.", -2},
    };
    TBaanForm* v = Baan();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.a) + " " + g.b);
        v->ResetButtonClick();
        TypEnEnter(v->aEdit, "0.5");
        TypEnEnter(v->bEdit, "0.5");
        TypEnEnter(v->xEdit, "1");
        TypEnEnter(v->yEdit, "1");
        ZetIn(v->aEdit, g.a);
        ZetIn(v->bEdit, g.b);
        const std::string coordVoor = Tekst(v->coordLabel);
        Vergeet();
        const std::vector<uint32_t> plotVoor = Beeld(v->PaintBox);

        for (int druk = 0; druk < 2; ++druk) {
            Klik(v->TekenButton);
            EXPECT_EQ(Fouten(), std::vector<std::string>(druk + 1, g.fout));
            EXPECT_TRUE(Info().empty());
            EXPECT_EQ(v->Model().IterNr(), 0);
            EXPECT_EQ(v->Model().A(), g.aNa);
            EXPECT_EQ(v->Model().B(), 0.5);
            EXPECT_EQ(Tekst(v->aantalIterLabel), "0 ");
            EXPECT_EQ(Tekst(v->coordLabel), coordVoor);
            EXPECT_EQ(Tekst(v->actCoordLabel), "--");
            EXPECT_EQ(Tekst(v->xEdit), "");
            EXPECT_EQ(Tekst(v->yEdit), "");
            for (QWidget* w : std::initializer_list<QWidget*>{v->aEdit, v->bEdit, v->xEdit, v->yEdit, v->ResetABButton,
                                                              v->coordComboBox})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_TRUE(v->TekenButton->isEnabled());
            EXPECT_TRUE(v->ResetButton->isEnabled());
            EXPECT_TRUE(v->betaEdit->isEnabled());
            EXPECT_TRUE(Beeld(v->PaintBox) == plotVoor);
        }
        Klik(v->ResetButton);
        EXPECT_TRUE(v->aEdit->isEnabled());
        EXPECT_TRUE(v->coordComboBox->isEnabled());
        EXPECT_EQ(Tekst(v->aEdit), g.a);
        EXPECT_EQ(Tekst(v->bEdit), g.b);
    }
}

// A parameter far outside the plot: the first step leaves the largest square at once. No error
// reaches the user; "Teken" is disabled, the point is stored and shown, and the plot is redrawn at
// scale 10 with the start point's blue plus. Nothing of the far point wraps round onto the plot.
TEST_F(Extremen, OrbitWithAHugeParameterFinishesWithoutError)
{
    struct Geval {
        const char* a;
        const char* b;
        double x, y;
        const char* act;
    };
    const Geval gevallen[] = {
        {"1E300", "1E300", 1e300, 1e300, "(1E300, 1E300) "},
        {"-1E300", "1E300", -1e300, 1e300, "(-1E300, 1E300) "},
        {"1.7E308", "-1.7E308", 1.7e308, -1.7e308, "(1.7E308, -1.7E308) "},
        {"0", "-1E300", 0, -1e300, "(0, -1E300) "},
        {"1E18", "0", 1e18, 0, "(1E18, 0) "},
        {"1E7", "-1E7", 1e7, -1e7, "(10000000, -10000000) "},
        {"-1E16", "3E9", -1e16, 3e9, "(-1E16, 3000000000) "},
    };
    TBaanForm* v = Baan();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.a) + " " + g.b);
        v->ResetButtonClick();
        TypEnEnter(v->aEdit, g.a);
        TypEnEnter(v->bEdit, g.b);
        KiesUitLijst(v->coordComboBox, 0); // start at (0, 0)
        Vergeet();
        Klik(v->TekenButton);
        Klik(v->TekenButton);
        EXPECT_TRUE(berichten.berichten.empty());
        EXPECT_FALSE(v->TekenButton->isEnabled());
        EXPECT_EQ(v->Model().IterNr(), 2);
        EXPECT_EQ(v->Model().Schaal(), 10);
        EXPECT_EQ(v->Model().X(), g.x);
        EXPECT_EQ(v->Model().Y(), g.y);
        EXPECT_EQ(v->Model().BaanX(1), g.x);
        EXPECT_EQ(v->Model().BaanY(1), g.y);
        EXPECT_EQ(Tekst(v->aantalIterLabel), "1 ");
        EXPECT_EQ(Tekst(v->actCoordLabel), g.act);

        // The plot at scale 10: the unit circle of radius 30, the start point's plus with a black
        // centre (the line leaves from it), and no red anywhere: the new point's plus is far away.
        TPaintBox* p = v->PaintBox;
        EXPECT_EQ(Pixel(p, 300, 270), clYellow);
        EXPECT_EQ(Pixel(p, 300, 300), clBlack);
        int blauw = 0;
        for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            blauw += Pixel(p, 300 + dx, 300 + dy) == clBlue;
        EXPECT_GE(blauw, 3);
        int rood = 0;
        for (int y = 0; y < 601; ++y)
            for (int x = 0; x < 601; ++x)
                rood += Pixel(p, x, y) == clRed;
        EXPECT_EQ(rood, 0);
        // the frame's corner and the scale's label stay
        EXPECT_EQ(Pixel(p, 0, 0), clBlack);
        EXPECT_EQ(Pixel(p, 600, 600), clBlack);

        // further presses do nothing; Reset starts again
        Klik(v->TekenButton);
        EXPECT_EQ(v->Model().IterNr(), 2);
        Klik(v->ResetButton);
        EXPECT_TRUE(v->TekenButton->isEnabled());
        EXPECT_EQ(v->Model().Schaal(), 2);
        EXPECT_TRUE(berichten.berichten.empty());
    }
}

// ---------------------------------------------------------------------------------------------
// The boundary window

// a and b beyond the double range, beyond the reading and far outside [-2, 2], with Enter. The
// window holds a = 0.25 and b = -0.5 before each case, and the preset list shows item 2.
TEST_F(Extremen, BoundaryFieldsWithHugeNumbers)
{
    struct Geval {
        bool isA;
        const char* tekst;
        DialogKind soort;
        const char* bericht;
        double a, b;
        const char* veldNa; // the field's text afterwards
        const char* focus;
        bool lijstKies; // the preset list back at "Kies"
    };
    const Geval gevallen[] = {
        // the overflow ends the handler: the focus has moved on, the list is not reset
        {true, "1E400", DialogKind::FoutRapport, "Floating point overflow.", 0.25, -0.5, "1E400", "bEdit", false},
        {true, "-1E400", DialogKind::FoutRapport, "Floating point overflow.", 0.25, -0.5, "-1E400", "bEdit", false},
        {false, "1E400", DialogKind::FoutRapport, "Floating point overflow.", 0.25, -0.5, "1E400", "TekenButton",
         false},
        // not a number: the message, the old value
        {true, "1E5000", DialogKind::Informatie, "Kies a tussen -2 en 2!", 0.25, -0.5, "1E5000", "aEdit", true},
        {false, "1E5000", DialogKind::Informatie, "Kies b tussen -2 en 2!", 0.25, -0.5, "1E5000", "bEdit", true},
        // out of range: the message, but the value stays; b's field is emptied
        {true, "1E300", DialogKind::Informatie, "Kies a tussen -2 en 2!", 1e300, -0.5, "1E300", "aEdit", true},
        {false, "-1.7E308", DialogKind::Informatie, "Kies b tussen -2 en 2!", 0.25, -1.7e308, "", "bEdit", true},
    };
    TRandForm* v = Rand();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.isA ? "a " : "b ") + g.tekst);
        TypEnEnter(v->aEdit, "0.25");
        TypEnEnter(v->bEdit, "-0.5");
        KiesUitLijst(v->abKeuzeComboBox, 2);
        TypEnEnter(v->aEdit, "0.25");
        TypEnEnter(v->bEdit, "-0.5");
        v->abKeuzeComboBox->setCurrentIndex(2);
        ASSERT_EQ(v->Model().A(), 0.25);
        ASSERT_EQ(v->Model().B(), -0.5);
        Vergeet();

        QLineEdit* veld = g.isA ? v->aEdit : v->bEdit;
        veld->setFocus();
        TypEnEnter(veld, g.tekst);
        ASSERT_EQ(berichten.berichten.size(), 1u);
        EXPECT_EQ(berichten.berichten[0].soort, g.soort);
        EXPECT_EQ(berichten.berichten[0].tekst, g.bericht);
        EXPECT_EQ(v->Model().A(), g.a);
        EXPECT_EQ(v->Model().B(), g.b);
        EXPECT_EQ(Tekst(veld), g.veldNa);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), g.focus);
        EXPECT_EQ(v->abKeuzeComboBox->currentIndex(), g.lijstKies ? 0 : 2);
        EXPECT_EQ(v->Model().Beeld().aantalZoom, 0);
    }
}

// Teken with a or b beyond the double range or beyond the reading: the error report, nothing
// drawn, no zoom allowed; a already holds its new value when only b failed.
TEST_F(Extremen, BoundaryTekenWithHugeNumbersDrawsNothing)
{
    struct Geval {
        const char* a;
        const char* b;
        const char* fout;
        double aNa;
    };
    const Geval gevallen[] = {
        {"1E400", "0", "Floating point overflow.", 0.25},
        {"0.5", "-1E400", "Floating point overflow.", 0.5},
        {"1E5000", "0", "'1E5000' is not a valid floating point value.", 0.25},
        {"-1", "1E5000", "'1E5000' is not a valid floating point value.", -1},
    };
    TRandForm* v = Rand();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.a) + " " + g.b);
        Klik(v->ResetButton);
        TypEnEnter(v->aEdit, "0.25");
        TypEnEnter(v->bEdit, "0.25");
        ZetIn(v->aEdit, g.a);
        ZetIn(v->bEdit, g.b);
        Vergeet();
        const std::vector<uint32_t> voor = Beeld(v->PaintBox);
        Klik(v->TekenButton);
        EXPECT_EQ(Fouten(), std::vector<std::string>{g.fout});
        EXPECT_TRUE(Info().empty());
        EXPECT_EQ(v->Model().A(), g.aNa);
        EXPECT_EQ(v->Model().B(), 0.25);
        EXPECT_TRUE(Beeld(v->PaintBox) == voor);
        EXPECT_FALSE(v->ZoomLabel->isVisible());
        EXPECT_FALSE(v->Model().Beeld().zoomToegestaan);
        // a press on the picture does nothing
        MuisKlik(v->PaintBox, 450, 100);
        EXPECT_EQ(v->Model().Beeld().aantalZoom, 0);
        EXPECT_TRUE(Beeld(v->PaintBox) == voor);
    }
}

// A first picture whose orbits leave the double range: the error report, and what was painted
// before the first such point stays. With a = b = 1E300 that is the very first point, so nothing
// is painted; with a = -3 and b = -1E25 the orbits of the start points with x^2 - y^2 < 2.5 escape
// within two steps, the others overflow: the rows from the top down to that boundary are painted
// red (and their mirror images at the bottom), the rest of the picture is untouched.
TEST_F(Extremen, BoundaryFirstPictureOverflowKeepsWhatWasPainted)
{
    TRandForm* v = Rand();
    const std::vector<uint32_t> leeg = Beeld(v->PaintBox);

    ZetIn(v->aEdit, "1E300");
    ZetIn(v->bEdit, "1E300");
    Klik(v->TekenButton);
    EXPECT_EQ(Fouten(), std::vector<std::string>{Overloop});
    EXPECT_EQ(v->Model().A(), 1e300);
    EXPECT_EQ(v->Model().B(), 1e300);
    EXPECT_TRUE(Beeld(v->PaintBox) == leeg);
    EXPECT_FALSE(v->Model().Beeld().zoomToegestaan);
    Vergeet();

    ZetIn(v->aEdit, "-3");
    ZetIn(v->bEdit, "-1E25");
    Klik(v->TekenButton);
    EXPECT_EQ(Fouten(), std::vector<std::string>{Overloop});
    EXPECT_FALSE(v->Model().Beeld().zoomToegestaan);
    EXPECT_FALSE(v->ZoomLabel->isVisible());
    // rows 1-42 and 408-449 (the rows n = 224 down to 183 and their mirrors) all red inside the
    // frame; row 43 and 407 (n = 182, whose first point overflows) and everything between as before
    TPaintBox* p = v->PaintBox;
    const int breedte = p->Canvas().Breedte();
    for (int rij = 0; rij <= 450; ++rij) {
        const bool rood = (rij >= 1 && rij <= 42) || (rij >= 408 && rij <= 449);
        int anders = 0;
        for (int kolom = 0; kolom <= 600; ++kolom) {
            const bool binnen = kolom >= 1 && kolom <= 599 && rood;
            const uint32_t verwacht = binnen ? PixelWaarde(clRed) : leeg[size_t(rij) * breedte + kolom];
            anders += p->Canvas().Data()[size_t(rij) * breedte + kolom] != verwacht;
        }
        EXPECT_EQ(anders, 0) << "row " << rij;
    }
    // the picture was not finished, so a press does not zoom
    MuisKlik(p, 300, 225);
    EXPECT_EQ(v->Model().Beeld().aantalZoom, 0);
}

// A zoomed picture with a value of a kept after its range message (1E300): the zoom itself is
// done (inputs locked, the panel filled, the surface cleared with its frame), then the picture
// ends at its first point with the overflow. Reset brings the window back.
TEST_F(Extremen, BoundaryZoomedPictureOverflowAfterTheZoom)
{
    TRandForm* v = Rand();
    Klik(v->TekenButton); // c = 0
    ASSERT_TRUE(v->Model().Beeld().zoomToegestaan);
    TypEnEnter(v->aEdit, "1E300");
    EXPECT_EQ(Info(), std::vector<std::string>{"Kies a tussen -2 en 2!"});
    EXPECT_EQ(v->Model().A(), 1e300);
    Vergeet();

    MuisKlik(v->PaintBox, 450, 100);
    EXPECT_EQ(Fouten(), std::vector<std::string>{Overloop});
    EXPECT_EQ(v->Model().Beeld().aantalZoom, 1);
    EXPECT_FALSE(v->aEdit->isEnabled());
    EXPECT_FALSE(v->TekenButton->isEnabled());
    EXPECT_TRUE(v->Panel1->isVisible());
    EXPECT_EQ(Tekst(v->AantalLabel), "1");
    EXPECT_EQ(Tekst(v->VergrotingLabel), "4");
    EXPECT_EQ(Tekst(v->CoordLabel), "(1, 0.833333333333333)");
    EXPECT_EQ(Tekst(v->BreedteLabel), "1");
    EXPECT_EQ(Tekst(v->HoogteLabel), "0.75");
    // the cleared surface with its frame, and not one pixel of a picture
    TPaintBox* p = v->PaintBox;
    for (int rij = 0; rij <= 450; ++rij)
        for (int kolom = 0; kolom <= 600; ++kolom) {
            const bool kader = rij == 0 || rij == 450 || kolom == 0 || kolom == 600;
            ASSERT_EQ(Pixel(p, kolom, rij), kader ? clBlack : p->Color()) << kolom << ", " << rij;
        }

    Klik(v->ResetButton);
    EXPECT_TRUE(v->aEdit->isEnabled());
    EXPECT_FALSE(v->Panel1->isVisible());
    EXPECT_EQ(v->Model().Beeld().aantalZoom, 0);
    EXPECT_EQ(Fouten().size(), 1u);
}

// The deepest zoom: around the point 1.5 (where every orbit of c = 0 runs off at once) the view
// shrinks fourfold per press until neighbouring pixels would show the same number; that press is
// refused with a message and changes neither the view, the panel nor the picture.
TEST_F(Extremen, DeepestZoomIsRefusedWithAMessage)
{
    TRandForm* v = Rand();
    Klik(v->TekenButton);
    MuisKlik(v->PaintBox, 525, 225); // centre 1.5
    ASSERT_EQ(v->Model().Beeld().centrumX, 1.5);
    int zooms = 1;
    while (Info().empty() && zooms < 100) {
        const RandBeeld voor = v->Model().Beeld();
        const std::vector<uint32_t> beeldVoor = Beeld(v->PaintBox);
        const std::string aantalVoor = Tekst(v->AantalLabel);
        MuisKlik(v->PaintBox, 300, 225);
        if (!Info().empty()) {
            EXPECT_EQ(Info(), std::vector<std::string>{"Verder inzoomen kan niet: de rekennauwkeurigheid is bereikt."});
            EXPECT_EQ(v->Model().Beeld().aantalZoom, voor.aantalZoom);
            EXPECT_EQ(v->Model().Beeld().halfBreedte, voor.halfBreedte);
            EXPECT_EQ(v->Model().Beeld().centrumX, voor.centrumX);
            EXPECT_EQ(Tekst(v->AantalLabel), aantalVoor);
            EXPECT_TRUE(Beeld(v->PaintBox) == beeldVoor);
            break;
        }
        ++zooms;
        ASSERT_EQ(v->Model().Beeld().aantalZoom, zooms);
    }
    EXPECT_TRUE(Fouten().empty());
    // 4^n times finer than 1/150 per pixel: the last accepted view still has 600 distinct columns
    // around 1.5, where doubles lie 2^-52 apart
    EXPECT_GE(zooms, 20);
    EXPECT_LE(zooms, 26);
    const RandBeeld& b = v->Model().Beeld();
    EXPECT_LT(b.KolomNaarX(1), b.KolomNaarX(2));
    EXPECT_LT(b.KolomNaarX(598), b.KolomNaarX(599));
    EXPECT_GT(b.RijNaarY(1), b.RijNaarY(2));
    // a press keeps being refused; Reset starts over
    Vergeet();
    MuisKlik(v->PaintBox, 300, 225);
    EXPECT_EQ(Info().size(), 1u);
    Klik(v->ResetButton);
    EXPECT_EQ(v->Model().Beeld().aantalZoom, 0);
}
