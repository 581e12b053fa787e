// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Kaart van c" driven through its real widgets: the layout, the map of the first
// showing against the core's map, choosing c with the mouse and the keyboard, the marks and their
// check box, zooming in and out with the refused zoom, Reset, and the hand-over of the chosen c to
// the boundary window (its picture against the core's for that c) and the orbit window, and the
// mark of the keyboard focus around the map.
#include "baanform.h"
#include "kaartform.h"
#include "kwadraat.h"
#include "openingform.h"
#include "randeenvoudig.h"
#include "randform.h"
#include "voorbeeld.h"

#include "programma.h"
#include "venster_hulp.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace venster_hulp;

namespace {

using Pixels = std::vector<uint32_t>;

// What the map's surface shows after choosing and zooming in at each pixel of `keten` (and
// choosing `laatste` when given), computed by the core.
Pixels Verwacht(const std::vector<std::pair<int, int>>& keten, bool markeringen = true,
                std::pair<int, int> laatste = {-1, -1}, bool baanVanNul = false)
{
    KaartToestand k;
    for (auto [kolom, rij] : keten) {
        EXPECT_TRUE(k.Kies(kolom, rij));
        EXPECT_TRUE(k.InZoomen());
    }
    // The initial view is drawn over the paint handler's decorations (as the boundary window's
    // first picture), a zoomed view on a cleared surface with its frame (as its zoomed picture).
    Canvas c(RandBreedte, RandHoogte, clBtnFace());
    if (keten.empty())
        TekenVersiering(c, RandBeeld());
    else
        TekenKader(c);
    k.Berekenen(c);
    if (laatste.first >= 0) {
        EXPECT_TRUE(k.Kies(laatste.first, laatste.second));
    }
    k.Samenstellen(c, markeringen, baanVanNul);
    return {c.Data(), c.Data() + RandBreedte * RandHoogte};
}

// The boundary window's first picture for c = a + bi, computed by the core.
Pixels VerwachtGrensveld(double a, double b)
{
    RandBeeld v;
    Canvas c(RandBreedte, RandHoogte, clBtnFace());
    TekenVersiering(c, v);
    EersteBeeldTekenen(c, v, a, b);
    return {c.Data(), c.Data() + RandBreedte * RandHoogte};
}

Pixels Beeld(TPaintBox* box)
{
    const Canvas& c = box->Canvas();
    return {c.Data(), c.Data() + c.Breedte() * c.Hoogte()};
}

// The significant digits of a number text: its digits before any exponent, without the zeros in
// front and behind.
int SignificanteCijfers(const std::string& tekst)
{
    std::string cijfers;
    for (const char c : tekst.substr(0, tekst.find('E')))
        if (c >= '0' && c <= '9')
            cijfers += c;
    const size_t begin = cijfers.find_first_not_of('0');
    if (begin == std::string::npos)
        return 1;
    return static_cast<int>(cijfers.find_last_not_of('0') - begin + 1);
}

class KaartFormTest : public ProgrammaTest {
protected:
    void SetUp() override
    {
        ProgrammaTest::SetUp();
        OpeningForm->Show();
        v = KaartForm;
        Toon(v);
    }

    std::vector<std::string> Paneel() const
    {
        return {Tekst(v->AantalLabel), Tekst(v->VergrotingLabel), Tekst(v->CoordLabel), Tekst(v->BreedteLabel),
                Tekst(v->HoogteLabel)};
    }
    // Enabled state of "Teken in Grensveld", "Baan van 0 in Zwierlijn", "Inzoomen", "Uitzoomen".
    std::vector<bool> Knoppen() const
    {
        return {v->GrensveldButton->isEnabled(), v->BaanButton->isEnabled(), v->InzoomenButton->isEnabled(),
                v->UitzoomenButton->isEnabled()};
    }

    TKaartForm* v = nullptr;
};

} // namespace

TEST_F(KaartFormTest, LayoutAndTheMapOfTheFirstShowing)
{
    EXPECT_EQ(v->Caption(), "Kaart van c");
    EXPECT_EQ(v->centralWidget()->size(), QSize(992, 654));
    EXPECT_EQ(v->BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_FALSE(v->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(v->PaintBox->geometry(), QRect(10, 6, 601, 451));
    EXPECT_EQ(v->PaintBox->Color(), clBtnFace());
    EXPECT_EQ(v->GrensveldButton->text(), "Teken in Grensveld");
    EXPECT_EQ(v->BaanButton->text(), "Baan van 0 in Zwierlijn");
    EXPECT_EQ(v->InzoomenButton->text(), "Inzoomen");
    EXPECT_EQ(v->UitzoomenButton->text(), "Uitzoomen");
    EXPECT_EQ(v->ResetButton->text(), "Reset");
    EXPECT_EQ(v->AanbevolenCheckBox->text(), "Aanbevolen waarden tonen");
    EXPECT_TRUE(v->AanbevolenCheckBox->isChecked());
    EXPECT_EQ(Knoppen(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(v->ResetButton->isEnabled());
    EXPECT_EQ(Paneel(), (std::vector<std::string>{"0", "1", "(-0.5, 0)", "3.2", "2.4"}));
    // The longest texts of a chosen c fit inside their panel.
    const QFontMetrics maat(v->cLabel->font());
    for (const std::string& t :
         {KeuzeTekst(-1.23456789012345e-5, -1.23456789012345e-5), KeuzeTekst(-0.121333333333333, -0.746666666666667),
          KeuzeTekst(-2.09466666666667, -1.19466666666667)})
        EXPECT_LE(v->cLabel->x() + maat.horizontalAdvance(QString::fromStdString(t)), v->keuzePanel->width() - 2) << t;

    // Drawn at the first showing: frame, the map of the initial view and the marks.
    EXPECT_EQ(Beeld(v->PaintBox), Verwacht({}));
    // The paint handler's decorations are the boundary window's: where the map does not cover
    // them (the tick marks on the frame) they are still seen.
    Canvas rand(RandBreedte, RandHoogte, clBtnFace());
    TekenVersiering(rand, RandBeeld());
    for (int x = 0; x <= 600; ++x)
        for (int y : {0, 450})
            EXPECT_EQ(Pixel(v->PaintBox, x, y), rand.Pixel(x, y)) << x << "," << y;
    for (int y = 0; y <= 450; ++y)
        for (int x : {0, 600})
            EXPECT_EQ(Pixel(v->PaintBox, x, y), rand.Pixel(x, y)) << x << "," << y;
    EXPECT_EQ(Pixel(v->PaintBox, 301, 0), clGreen);
    EXPECT_EQ(Pixel(v->PaintBox, 0, 226), clGreen);

    // Shown again later: the map, the view and the choice are kept, nothing is computed.
    MuisKlik(v->PaintBox, 400, 100);
    const Pixels gekozen = Beeld(v->PaintBox);
    v->Close();
    v->Show();
    Verwerk();
    EXPECT_EQ(Beeld(v->PaintBox), gekozen);
    EXPECT_TRUE(v->GrensveldButton->hasFocus());
    EXPECT_TRUE(Fouten().empty());
}

TEST_F(KaartFormTest, AClickChoosesCWithCrossAndLabel)
{
    EXPECT_EQ(Tekst(v->cLabel), "Nog geen c gekozen");
    struct Geval {
        int kolom, rij;
        char teken;
        std::string tekst;
    };
    // Pixel (x, y) is c = (-2.1 + x * 1.6 / 300) + (1.2 - y * 1.2 / 225)i.
    const Geval gevallen[] = {
        {300, 225, '.', "c = -0.5 + 0i"},
        {150, 75, '.', "c = -1.3 + 0.8i"},
        {450, 375, ',', "c = 0,3 - 0,8i"},
        {1, 449, '.', ""},
    };
    for (const Geval& g : gevallen) {
        ZetDecimaalTeken(g.teken);
        MuisKlik(v->PaintBox, g.kolom, g.rij);
        ZetDecimaalTeken('.');
        const Vlakzicht begin = KaartBeginBeeld();
        EXPECT_LE(Abs(Extended(v->Model().Toestand().A()) - begin.KolomNaarX(g.kolom)), Extended(begin.stapX) / 2);
        EXPECT_LE(Abs(Extended(v->Model().Toestand().B()) - begin.RijNaarY(g.rij)), Extended(begin.stapY) / 2);
        if (!g.tekst.empty()) {
            EXPECT_EQ(Tekst(v->cLabel), g.tekst);
        }
        EXPECT_EQ(Beeld(v->PaintBox), Verwacht({}, true, {g.kolom, g.rij})) << g.kolom << "," << g.rij;
    }
    EXPECT_EQ(Knoppen(), (std::vector<bool>{true, true, true, false}));
    // A press on the frame chooses nothing.
    const Pixels voor = Beeld(v->PaintBox);
    const double a = v->Model().Toestand().A();
    MuisKlik(v->PaintBox, 0, 100);
    MuisKlik(v->PaintBox, 300, 450);
    EXPECT_EQ(Beeld(v->PaintBox), voor);
    EXPECT_EQ(v->Model().Toestand().A(), a);
}

TEST_F(KaartFormTest, TheCheckBoxTurnsTheMarksOffAndOn)
{
    MuisKlik(v->PaintBox, 200, 300);
    Klik(v->AanbevolenCheckBox);
    EXPECT_FALSE(v->AanbevolenCheckBox->isChecked());
    EXPECT_EQ(Beeld(v->PaintBox), Verwacht({}, false, {200, 300}));
    // Space on the focused check box, as a keyboard user turns it on again.
    v->AanbevolenCheckBox->setFocus();
    Toets(v->AanbevolenCheckBox, Qt::Key_Space, " ");
    EXPECT_TRUE(v->AanbevolenCheckBox->isChecked());
    EXPECT_EQ(Beeld(v->PaintBox), Verwacht({}, true, {200, 300}));
    // Every mark is there: a white pixel in a black border where each recommended value lies.
    for (const LijstKeuze& w : AanbevolenWaarden()) {
        int32_t kolom = 0, rij = 0;
        ASSERT_TRUE(KaartPixel(v->Model().Toestand().Beeld(), w.x, w.y, kolom, rij));
        for (int d = -2; d <= 2; ++d) {
            const TColor p = Pixel(v->PaintBox, kolom + d, rij - 2);
            EXPECT_TRUE(p == clBlack || p == clWhite);
        }
    }
}

TEST_F(KaartFormTest, ZoomInOutAndResetAroundTheChosenC)
{
    MuisKlik(v->PaintBox, 394, 150); // c = 0.004 + 0.4i
    const double a = v->Model().Toestand().A(), b = v->Model().Toestand().B();
    Klik(v->InzoomenButton);
    EXPECT_EQ(Beeld(v->PaintBox), Verwacht({{394, 150}}));
    EXPECT_EQ(Paneel(), (std::vector<std::string>{"1", "4", PuntTekst(a, b), "0.8", "0.6"}));
    EXPECT_EQ(Knoppen(), (std::vector<bool>{true, true, true, true}));
    // The chosen c stays and sits in the centre.
    EXPECT_EQ(Pixel(v->PaintBox, 300, 225), clBlack);
    EXPECT_EQ(v->Model().Toestand().A(), a);

    MuisKlik(v->PaintBox, 100, 400);
    Klik(v->InzoomenButton);
    EXPECT_EQ(Beeld(v->PaintBox), Verwacht({{394, 150}, {100, 400}}));
    EXPECT_EQ(Paneel()[0], "2");
    EXPECT_EQ(Paneel()[3], "0.2");

    Klik(v->UitzoomenButton);
    EXPECT_EQ(Paneel()[0], "1");
    EXPECT_EQ(Paneel()[3], "0.8");
    EXPECT_EQ(v->Model().Toestand().Beeld().centrumX, v->Model().Toestand().A());
    Klik(v->UitzoomenButton);
    // The first zoom out from the first zoom gives the initial view, and stops there.
    EXPECT_EQ(Paneel(), (std::vector<std::string>{"0", "1", "(-0.5, 0)", "3.2", "2.4"}));
    EXPECT_FALSE(v->UitzoomenButton->isEnabled());

    Klik(v->InzoomenButton);
    Klik(v->InzoomenButton);
    Klik(v->ResetButton);
    EXPECT_EQ(Paneel(), (std::vector<std::string>{"0", "1", "(-0.5, 0)", "3.2", "2.4"}));
    KaartToestand k;
    Canvas c(RandBreedte, RandHoogte, clBtnFace());
    TekenKader(c);
    k.Berekenen(c);
    // Reset keeps the chosen c: its cross is where it lies in the initial view.
    int32_t kolom = 0, rij = 0;
    ASSERT_TRUE(v->Model().Toestand().KeuzePixel(kolom, rij));
    EXPECT_EQ(Pixel(v->PaintBox, kolom, rij), clBlack);
    EXPECT_TRUE(Info().empty());
    EXPECT_TRUE(Fouten().empty());
}

TEST_F(KaartFormTest, AZoomBeyondThePrecisionIsRefusedWithTheBoundaryWindowsMessage)
{
    MuisKlik(v->PaintBox, 300, 225);
    int zooms = 0;
    while (Info().empty() && zooms < 100) {
        Klik(v->InzoomenButton);
        ++zooms;
    }
    ASSERT_EQ(Info(), (std::vector<std::string>{"Verder inzoomen kan niet: de rekennauwkeurigheid is bereikt."}));
    EXPECT_GT(zooms, 20);
    const Pixels beeld = Beeld(v->PaintBox);
    const auto paneel = Paneel();
    Klik(v->InzoomenButton);
    EXPECT_EQ(Info().size(), 2u);
    EXPECT_EQ(Beeld(v->PaintBox), beeld);
    EXPECT_EQ(Paneel(), paneel);
    EXPECT_EQ(paneel[0], std::to_string(zooms - 1));
    Klik(v->UitzoomenButton);
    EXPECT_EQ(Paneel()[0], std::to_string(zooms - 2));
}

// The chosen c to the boundary window: its fields get the texts, its "Teken" is pressed, and its
// picture is the core's first picture for the c those texts read as. Also when the boundary
// window was already open and zoomed in.
TEST_F(KaartFormTest, TekenInGrensveldDrawsThePictureOfTheChosenC)
{
    const std::pair<int, int> pixels[] = {{277, 85}, {394, 150}, {207, 225}};
    for (const auto& [kolom, rij] : pixels) {
        v->Show();
        MuisKlik(v->PaintBox, kolom, rij);
        Klik(v->GrensveldButton);
        Verwerk();
        EXPECT_FALSE(v->Visible());
        ASSERT_TRUE(RandForm->Visible());
        EXPECT_EQ(RandForm->aEdit->text().toStdString(), KortsteGetalTekst(v->Model().Toestand().A()));
        EXPECT_EQ(RandForm->bEdit->text().toStdString(), KortsteGetalTekst(v->Model().Toestand().B()));
        EXPECT_EQ(Tekst(RandForm->abKeuzeComboBox), "Kies");
        const double a = Gelezen(RandForm->aEdit), b = Gelezen(RandForm->bEdit);
        EXPECT_EQ(RandForm->Model().A(), a);
        EXPECT_EQ(RandForm->Model().B(), b);
        EXPECT_EQ(Beeld(RandForm->PaintBox), VerwachtGrensveld(a, b)) << kolom << "," << rij;
        EXPECT_TRUE(RandForm->ZoomLabel->isVisible());
        EXPECT_TRUE(RandForm->Model().Beeld().zoomToegestaan);
        // Zoomed in, and still open, when the map hands over the next c.
        MuisKlik(RandForm->PaintBox, 450, 100);
        EXPECT_FALSE(RandForm->TekenButton->isEnabled());
        OpeningForm->OpenVenster(v);
    }
    EXPECT_TRUE(Info().empty());
    EXPECT_TRUE(Fouten().empty());
}

// The c a press chooses, at the first view, three zooms in and at the deepest zoom the numbers
// allow: it lies in the pressed pixel (the cross marks that pixel), it has the fewest digits that
// do, the label and the boundary window's fields show the same texts, which read back as exactly
// that c, and the boundary window's picture is the plain loop's picture for it.
TEST_F(KaartFormTest, TheChosenCIsHandedOverExactlyAtEveryDepth)
{
    const std::pair<int, int> pixels[] = {{277, 85}, {431, 302}, {300, 225}};
    for (const int zooms : {0, 3, 100}) {
        SCOPED_TRACE("zooms " + std::to_string(zooms));
        OpeningForm->OpenVenster(v);
        Klik(v->ResetButton);
        MuisKlik(v->PaintBox, 277, 85);
        for (int z = 0; z < zooms && Info().empty(); ++z)
            Klik(v->InzoomenButton);
        if (zooms == 100) {
            ASSERT_EQ(Info(), std::vector<std::string>{BerichtZoomGeweigerd}) << "never refused";
            berichten.berichten.clear();
        }
        const Vlakzicht zicht = v->Model().Toestand().Beeld();
        for (const auto& [kolom, rij] : pixels) {
            SCOPED_TRACE(std::to_string(kolom) + "," + std::to_string(rij));
            OpeningForm->OpenVenster(v);
            MuisKlik(v->PaintBox, kolom, rij);
            const double a = v->Model().Toestand().A(), b = v->Model().Toestand().B();
            EXPECT_LE(Abs(Extended(a) - zicht.KolomNaarX(kolom)), Extended(zicht.stapX) / 2);
            EXPECT_LE(Abs(Extended(b) - zicht.RijNaarY(rij)), Extended(zicht.stapY) / 2);
            int32_t k = 0, r = 0;
            ASSERT_TRUE(v->Model().Toestand().KeuzePixel(k, r));
            EXPECT_EQ(std::pair(int(k), int(r)), std::pair(kolom, rij));
            // No number with a digit less lies in the pixel.
            const std::string aTekst = KortsteGetalTekst(a), bTekst = KortsteGetalTekst(b);
            const int aCijfers = SignificanteCijfers(aTekst), bCijfers = SignificanteCijfers(bTekst);
            if (aCijfers > 1) {
                const double korter =
                    NaarDouble(TekstNaarGetal(GetalTekstCijfers(zicht.KolomNaarX(kolom), aCijfers - 1)));
                EXPECT_FALSE(Abs(Extended(korter) - zicht.KolomNaarX(kolom)) <= Extended(zicht.stapX) / 2 &&
                             KaartPixel(zicht, korter, b, k, r) && k == kolom)
                    << aTekst;
            }
            if (bCijfers > 1) {
                const double korter = NaarDouble(TekstNaarGetal(GetalTekstCijfers(zicht.RijNaarY(rij), bCijfers - 1)));
                EXPECT_FALSE(Abs(Extended(korter) - zicht.RijNaarY(rij)) <= Extended(zicht.stapY) / 2 &&
                             KaartPixel(zicht, a, korter, k, r) && r == rij)
                    << bTekst;
            }
            EXPECT_EQ(Tekst(v->cLabel), KeuzeTekst(a, b));

            Klik(v->GrensveldButton);
            Verwerk();
            ASSERT_TRUE(RandForm->Visible());
            EXPECT_EQ(RandForm->aEdit->text().toStdString(), aTekst);
            EXPECT_EQ(RandForm->bEdit->text().toStdString(), bTekst);
            EXPECT_NE(Tekst(v->cLabel).find(aTekst), std::string::npos);
            EXPECT_NE(Tekst(v->cLabel).find(bTekst.substr(bTekst[0] == '-' ? 1 : 0)), std::string::npos);
            EXPECT_EQ(Gelezen(RandForm->aEdit), a);
            EXPECT_EQ(Gelezen(RandForm->bEdit), b);
            EXPECT_EQ(RandForm->Model().A(), a);
            EXPECT_EQ(RandForm->Model().B(), b);
            RandBeeld begin;
            Canvas plat(RandBreedte, RandHoogte, clBtnFace());
            TekenVersiering(plat, begin);
            EenvoudigEersteBeeld(plat, begin, a, b);
            EXPECT_TRUE(Beeld(RandForm->PaintBox) == Pixels(plat.Data(), plat.Data() + RandBreedte * RandHoogte));
        }
    }
    EXPECT_TRUE(Fouten().empty());
}

// The chosen c to the orbit window: its fields, the start point (0, 0) chosen, and "Teken" then
// steps the orbit of 0 for that c.
TEST_F(KaartFormTest, BaanVanNulInZwierlijnPreparesTheOrbitOfZero)
{
    // An orbit already going in the orbit window, open beside the map.
    OpeningForm->OpenVenster(BaanForm);
    TypEnEnter(BaanForm->xEdit, "0.5");
    Klik(BaanForm->TekenButton);
    Klik(BaanForm->TekenButton);
    ASSERT_EQ(BaanForm->Model().IterNr(), 2);

    MuisKlik(v->PaintBox, 150, 75); // c = -1.3 + 0.8i
    Klik(v->BaanButton);
    Verwerk();
    EXPECT_FALSE(v->Visible());
    ASSERT_TRUE(BaanForm->Visible());
    EXPECT_EQ(BaanForm->Model().IterNr(), 0);
    EXPECT_EQ(BaanForm->aEdit->text().toStdString(), KortsteGetalTekst(v->Model().Toestand().A()));
    EXPECT_EQ(BaanForm->bEdit->text().toStdString(), KortsteGetalTekst(v->Model().Toestand().B()));
    EXPECT_EQ(Tekst(BaanForm->xEdit), "0");
    EXPECT_EQ(Tekst(BaanForm->yEdit), "0");
    EXPECT_EQ(Tekst(BaanForm->coordLabel), "(0, 0) ");
    EXPECT_EQ(BaanForm->Model().X(), 0.0);
    EXPECT_EQ(BaanForm->Model().Y(), 0.0);
    EXPECT_TRUE(BaanForm->TekenButton->hasFocus());

    const double a = Gelezen(BaanForm->aEdit), b = Gelezen(BaanForm->bEdit);
    Enter(BaanForm->TekenButton);
    Enter(BaanForm->TekenButton);
    Enter(BaanForm->TekenButton);
    EXPECT_EQ(BaanForm->Model().A(), a);
    EXPECT_EQ(BaanForm->Model().B(), b);
    ASSERT_EQ(BaanForm->Model().IterNr(), 3);
    EXPECT_EQ(BaanForm->Model().BaanX(0), 0.0);
    EXPECT_EQ(BaanForm->Model().BaanX(1), a);
    EXPECT_EQ(BaanForm->Model().BaanY(1), b);
    const WereldPunt z2 = KwadraatStap(a, b, a, b);
    EXPECT_EQ(BaanForm->Model().BaanX(2), z2.x);
    EXPECT_EQ(BaanForm->Model().BaanY(2), z2.y);
    EXPECT_TRUE(Info().empty());
    EXPECT_TRUE(Fouten().empty());
}

// Keyboard only: Tab reaches every control in order, arrow keys on the map choose c, Enter on the
// focused button presses it.
TEST_F(KaartFormTest, KeyboardUse)
{
    v->PaintBox->setFocus();
    EXPECT_TRUE(v->PaintBox->hasFocus());
    // Nothing chosen: Tab skips the disabled buttons.
    std::vector<std::string> bezocht;
    QWidget* w = v->PaintBox;
    for (int i = 0; i < 4; ++i) {
        bezocht.push_back(w->objectName().toStdString());
        do
            w = w->nextInFocusChain();
        while (w != v->PaintBox && (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(v)));
    }
    EXPECT_EQ(bezocht,
              (std::vector<std::string>{"PaintBox", "AanbevolenCheckBox", "BaanVanNulCheckBox", "ResetButton"}));

    // The first arrow chooses the centre, the next ones move it; Shift moves ten pixels.
    struct Stap {
        int toets;
        Qt::KeyboardModifiers mod;
        int kolom, rij;
    };
    const Stap stappen[] = {
        {Qt::Key_Right, Qt::NoModifier, 300, 225}, {Qt::Key_Right, Qt::NoModifier, 301, 225},
        {Qt::Key_Up, Qt::ShiftModifier, 301, 215}, {Qt::Key_Left, Qt::ShiftModifier, 291, 215},
        {Qt::Key_Down, Qt::NoModifier, 291, 216},
    };
    for (const Stap& s : stappen) {
        Toets(v->PaintBox, s.toets, {}, s.mod);
        int32_t kolom = 0, rij = 0;
        ASSERT_TRUE(v->Model().Toestand().KeuzePixel(kolom, rij));
        EXPECT_EQ(kolom, s.kolom);
        EXPECT_EQ(rij, s.rij);
        EXPECT_LE(Abs(Extended(v->Model().Toestand().A()) - KaartBeginBeeld().KolomNaarX(s.kolom)),
                  Extended(KaartBeginBeeld().stapX) / 2);
    }
    EXPECT_EQ(Beeld(v->PaintBox), Verwacht({}, true, {291, 216}));
    // At the frame the choice stops.
    for (int i = 0; i < 40; ++i)
        Toets(v->PaintBox, Qt::Key_Up, {}, Qt::ShiftModifier);
    int32_t kolom = 0, rij = 0;
    ASSERT_TRUE(v->Model().Toestand().KeuzePixel(kolom, rij));
    EXPECT_EQ(rij, 1);

    bezocht.clear();
    w = v->PaintBox;
    for (int i = 0; i < 8; ++i) {
        bezocht.push_back(w->objectName().toStdString());
        do
            w = w->nextInFocusChain();
        while (w != v->PaintBox && (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(v)));
    }
    // "Uitzoomen" stays disabled in the initial view.
    EXPECT_EQ(bezocht, (std::vector<std::string>{"PaintBox", "GrensveldButton", "BaanButton", "AanbevolenCheckBox",
                                                 "BaanVanNulCheckBox", "InzoomenButton", "ResetButton", "PaintBox"}));

    // Enter on the focused "Inzoomen" zooms; Enter on "Teken in Grensveld" hands c over.
    v->InzoomenButton->setFocus();
    Enter(v->InzoomenButton);
    EXPECT_EQ(v->Model().Toestand().Beeld().aantalZoom, 1);
    v->GrensveldButton->setFocus();
    Enter(v->GrensveldButton);
    Verwerk();
    EXPECT_TRUE(RandForm->Visible());
    EXPECT_EQ(RandForm->aEdit->text().toStdString(), KortsteGetalTekst(v->Model().Toestand().A()));
    EXPECT_TRUE(RandForm->ZoomLabel->isVisible());
}

// Tabbing to the map shows a ring around it, so that a keyboard user sees that the arrow keys now
// move c; the map's own pixels, on screen and on the surface that is saved and printed, stay as
// drawn, and with the focus gone everything looks as before.
TEST_F(KaartFormTest, TabbingToTheMapRingsItWithoutTouchingItsPixels)
{
    EXPECT_NE(v->PaintBox->accessibleDescription().indexOf("pijltjestoetsen"), -1)
        << v->PaintBox->accessibleDescription().toStdString();

    QWidget* inhoud = v->centralWidget();
    const QRect kaart = v->PaintBox->geometry();
    const QRect rond = kaart.adjusted(-6, -6, 6, 6);
    const auto scherm = [&] { return inhoud->grab(rond).toImage(); };
    MuisKlik(v->PaintBox, 400, 100);
    // "Reset" comes before the map in the tab order.
    v->ResetButton->setFocus();
    Verwerk();
    ASSERT_FALSE(v->PaintBox->hasFocus());
    const Pixels oppervlak = Beeld(v->PaintBox);
    const QImage zonder = scherm();

    Toets(v->ResetButton, Qt::Key_Tab);
    Verwerk();
    ASSERT_TRUE(v->PaintBox->hasFocus());
    const QImage met = scherm();
    EXPECT_TRUE(Beeld(v->PaintBox) == oppervlak);
    EXPECT_TRUE(Beeldpunten(met.copy(QRect(kaart.topLeft() - rond.topLeft(), kaart.size()))) == oppervlak);
    // Two pixels wide, one pixel out: the ring in the highlight colour, on the button face.
    const QColor licht = v->PaintBox->palette().color(QPalette::Highlight);
    const QRect r = kaart.translated(-rond.topLeft());
    const QRegion band = QRegion(r.adjusted(-3, -3, 3, 3)) - QRegion(r.adjusted(-1, -1, 1, 1));
    int inBand = 0, ring = 0, afwijkend = 0;
    for (int y = 0; y < met.height(); ++y)
        for (int x = 0; x < met.width(); ++x) {
            if (band.contains(QPoint(x, y))) {
                ++inBand;
                ring += met.pixelColor(x, y) == licht && zonder.pixelColor(x, y) == NaarQColor(clBtnFace());
            } else {
                afwijkend += met.pixel(x, y) != zonder.pixel(x, y);
            }
        }
    EXPECT_GT(inBand, 0);
    EXPECT_EQ(ring, inBand);
    EXPECT_EQ(afwijkend, 0);

    // Tab on: the ring is gone.
    Toets(v->PaintBox, Qt::Key_Tab);
    Verwerk();
    EXPECT_FALSE(v->PaintBox->hasFocus());
    EXPECT_TRUE(scherm() == zonder);
    EXPECT_TRUE(Fouten().empty());
}

// "Baan van 0 tonen" draws the orbit of 0 of the chosen c over the map and follows the choice by
// click and arrow key; off, the map is as before. Under the map, what that orbit does in words.
TEST_F(KaartFormTest, TheOrbitOfZeroOverTheMapAndInWords)
{
    EXPECT_FALSE(v->BaanVanNulCheckBox->isChecked());
    EXPECT_FALSE(v->LegendaLabel->isVisible());
    EXPECT_EQ(Tekst(v->GedragLabel), "");

    struct Geval {
        int kolom, rij;
        const char* woorden;
    };
    // Pixels of the initial view (1/187.5 of a unit each, centre -0.5): in the main cardioid, the
    // bulbs of period 2, 3 and 4, and outside.
    const Geval gevallen[] = {
        {300, 225, "De baan van 0 komt tot rust in een punt."},        // c = -0.5
        {206, 225, "De baan van 0 komt in een cyclus van periode 2."}, // c = -1.0
        {371, 85, "De baan van 0 komt in een cyclus van periode 3."},  // c = -0.12 + 0.75i
        {150, 225, "De baan van 0 komt in een cyclus van periode 4."}, // c = -1.3
        {520, 225, "De baan van 0 gaat naar oneindig na"},             // c = 0.67
    };
    for (const Geval& g : gevallen) {
        MuisKlik(v->PaintBox, g.kolom, g.rij);
        EXPECT_EQ(Tekst(v->GedragLabel).rfind(g.woorden, 0), 0u)
            << g.kolom << "," << g.rij << ": " << Tekst(v->GedragLabel);
        EXPECT_EQ(Beeld(v->PaintBox), Verwacht({}, true, {g.kolom, g.rij}));
    }

    Klik(v->BaanVanNulCheckBox);
    EXPECT_TRUE(v->LegendaLabel->isVisible());
    EXPECT_EQ(Beeld(v->PaintBox), Verwacht({}, true, {520, 225}, true));
    EXPECT_NE(Beeld(v->PaintBox), Verwacht({}, true, {520, 225}));
    MuisKlik(v->PaintBox, 150, 225);
    EXPECT_EQ(Beeld(v->PaintBox), Verwacht({}, true, {150, 225}, true));
    Toets(v->PaintBox, Qt::Key_Left);
    EXPECT_EQ(Beeld(v->PaintBox), Verwacht({}, true, {149, 225}, true));
    Klik(v->BaanVanNulCheckBox);
    EXPECT_FALSE(v->LegendaLabel->isVisible());
    EXPECT_EQ(Beeld(v->PaintBox), Verwacht({}, true, {149, 225}));
    EXPECT_TRUE(Info().empty());
    EXPECT_TRUE(Fouten().empty());
}

// Beside the map, the boundary picture of the c under the mouse, every third pixel of Grensveld's
// first picture; with the mouse gone, that of the chosen c. A picture still being drawn for an
// earlier c never reaches the surface after the newer one.
TEST_F(KaartFormTest, TheSmallBoundaryPictureFollowsTheMouse)
{
    const auto verwacht = [](double a, double b) {
        Canvas c(VoorbeeldBreedte, VoorbeeldHoogte);
        VoorbeeldTekenen(c, a, b);
        return Pixels(c.Data(), c.Data() + VoorbeeldBreedte * VoorbeeldHoogte);
    };
    const auto wacht = [&] { return WachtTot([&] { return v->VoorbeeldKlaar(); }); };
    EXPECT_EQ(v->VoorbeeldBox->size(), QSize(VoorbeeldBreedte, VoorbeeldHoogte));
    EXPECT_EQ(Tekst(v->VoorbeeldLabel), "");

    const Vlakzicht begin = KaartBeginBeeld();
    // Quickly over several pixels: only the last one's picture stays.
    for (int kolom = 360; kolom <= 380; kolom += 5)
        MuisNaar(v->PaintBox, kolom, 90);
    ASSERT_TRUE(wacht());
    Verwerk();
    EXPECT_EQ(Beeld(v->VoorbeeldBox), verwacht(begin.RoosterX(380), begin.RoosterY(90)));
    EXPECT_EQ(Tekst(v->VoorbeeldLabel), "Grensveld van " + KeuzeTekst(begin.RoosterX(380), begin.RoosterY(90)));

    MuisKlik(v->PaintBox, 206, 225);
    QEvent weg(QEvent::Leave);
    QApplication::sendEvent(v->PaintBox, &weg);
    ASSERT_TRUE(wacht());
    Verwerk();
    EXPECT_EQ(Beeld(v->VoorbeeldBox), verwacht(v->Model().Toestand().A(), v->Model().Toestand().B()));
    EXPECT_EQ(Tekst(v->VoorbeeldLabel),
              "Grensveld van " + KeuzeTekst(v->Model().Toestand().A(), v->Model().Toestand().B()));
    EXPECT_TRUE(Fouten().empty());
}

// A small picture that comes while the window is hidden (a session opened, say) is still there
// when the window is painted for the first time, which clears its surfaces.
TEST_F(KaartFormTest, ASmallPictureDrawnWhileHiddenSurvivesTheFirstShowing)
{
    RuimVenstersOp();
    Verwerk();
    MaakVensters();
    v = KaartForm;
    KaartStand stand;
    stand.c = KaartKeuze{-1.033, 0.4};
    v->Model().Herstel(stand);
    ASSERT_TRUE(WachtTot([&] { return v->VoorbeeldKlaar(); }));
    Verwerk();
    Toon(v);
    ASSERT_TRUE(WachtTot([&] { return v->PaintBox->isVisible(); }));
    v->VoorbeeldBox->repaint();
    Canvas verwacht(VoorbeeldBreedte, VoorbeeldHoogte);
    VoorbeeldTekenen(verwacht, -1.033, 0.4);
    EXPECT_EQ(Beeld(v->VoorbeeldBox), Pixels(verwacht.Data(), verwacht.Data() + VoorbeeldBreedte * VoorbeeldHoogte));
    EXPECT_TRUE(Fouten().empty());
}

// Enter or Space on the map is a click at its cross, the chosen c (the centre while none is chosen):
// the same c as a click on that pixel gives, and the description says it.
TEST_F(KaartFormTest, EnterOrSpaceOnTheMapIsAClickAtTheChosenC)
{
    v->PaintBox->setFocus();
    EXPECT_NE(v->PaintBox->accessibleDescription().indexOf("nog geen c gekozen"), -1);
    Enter(v->PaintBox);
    int32_t kolom = 0, rij = 0;
    ASSERT_TRUE(v->Model().Toestand().KeuzePixel(kolom, rij));
    EXPECT_EQ(QPoint(kolom, rij), QPoint(300, 225));
    Toets(v->PaintBox, Qt::Key_Left, {}, Qt::ShiftModifier);
    Toets(v->PaintBox, Qt::Key_Up);
    EXPECT_EQ(v->PaintBox->Kruis(), QPoint(290, 224));
    const double a = v->Model().Toestand().A(), b = v->Model().Toestand().B();
    Toets(v->PaintBox, Qt::Key_Space, " ");
    EXPECT_EQ(v->Model().Toestand().A(), a);
    EXPECT_EQ(v->Model().Toestand().B(), b);
    KaartToestand klik;
    ASSERT_TRUE(klik.Kies(290, 224));
    EXPECT_EQ(klik.A(), a);
    EXPECT_EQ(klik.B(), b);
    EXPECT_TRUE(v->PaintBox->hasFocus());
    EXPECT_NE(v->PaintBox->accessibleDescription().indexOf(QString::fromStdString("gekozen " + KeuzeTekst(a, b))), -1);
    EXPECT_TRUE(Beeld(v->PaintBox) == Verwacht({}, true, {290, 224}));
    EXPECT_TRUE(Fouten().empty());
}
