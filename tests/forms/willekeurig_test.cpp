// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session: from a fixed seed, thousands of user actions on all six windows (typing
// anything into every field, Enter, clicks and presses on the plots, the preset lists, the menus,
// Reset, zooms, every message box answered) and after each action the rules that always hold:
// no error but the arithmetic and conversion errors where they can arise, only the messages the
// action can give, the orbit's counter, scale and current point, the enabled states of both windows,
// the zoom panel matching the view, and field texts changed only by the actions that change them.
#include "aboutbox.h"
#include "baanform.h"
#include "openingform.h"
#include "programma.h"
#include "randform.h"
#include "tekening.h"
#include "tekstform.h"
#include "venster_hulp.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace venster_hulp;

namespace {

const std::string Overloop = "Floating point overflow.";

// Types `tekst` over the text of a preset list, with Enter when asked, then leaves the list for
// `daarna` (leaving the field with an item's text chooses that item).
void TypInLijst(QComboBox* lijst, const std::string& tekst, bool enter, QWidget* daarna)
{
    QLineEdit* veld = lijst->lineEdit();
    veld->setFocus();
    veld->selectAll();
    Toets(veld, Qt::Key_Delete);
    Typ(veld, QString::fromStdString(tekst));
    if (enter)
        Enter(veld);
    daarna->setFocus();
}

std::string Conversie(const std::string& tekst)
{
    return "'" + tekst + "' is not a valid floating point value.";
}

// Everything a box may say after one action: the kind and the exact text.
using Bericht = std::pair<DialogKind, std::string>;

class Sessie : public ProgrammaTest {
protected:
    void SetUp() override
    {
        ProgrammaTest::SetUp();
        // Saving and printing go to files of the session, without dialogs.
        SetBestandKeuzeHook([this](const QString&) { return uitvoer.filePath("sessie.png"); });
        SetAfdrukKeuzeHook([this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(uitvoer.filePath("sessie.pdf"));
            return true;
        });
        OpeningForm->Show();
        Verwerk();
    }

    // --- chance ---------------------------------------------------------------------------
    // A fixed seed; ZW_ZAAD=<number> runs another session.
    std::mt19937_64 kans{getenv("ZW_ZAAD") ? std::strtoull(getenv("ZW_ZAAD"), nullptr, 10) : 0x5A571E219u};
    int Getal(int n) { return int(kans() % uint64_t(n)); }
    bool Munt(int procent) { return Getal(100) < procent; }
    template <typename T>
    const T& Kies(const std::vector<T>& uit)
    {
        return uit[Getal(int(uit.size()))];
    }

    // Something a pupil might type: numbers in and out of range, huge and tiny ones, commas,
    // blanks, letters and half numbers.
    std::string WillekeurigeTekst()
    {
        static const std::vector<std::string> bijzonder = {
            "1E400",    "-1E400", "1E5000",   "-1E5000", "1E300", "-1E300", "1.7E308",
            "-1.8E308", "1e-400", "4.9E-324", "1E30",    "-1E30", "1E19",   "2",
            "-2",       "2.0001", "-2.0001",  "0",       "-0",    ".",      "-",
            "+",        "-.5",    "1e",       "1E+",     "0x10",  "1.5.2",  "0,5",
            "1 000",    " 1.5 ",  " ",        "",        "abc",   "ß",      "°",
            "360",      "-360",   "720",      "45",      "90",    "1E-5",   "9.99999999999999E307"};
        switch (Getal(7)) {
        case 0: return Kies(bijzonder);
        case 1: { // junk from the characters a number is made of, and some others
            static const std::string tekens = " 0123456789.,-+eEaxz";
            std::string t;
            for (int i = Getal(9); i > 0; --i)
                t += tekens[Getal(int(tekens.size()))];
            return t;
        }
        default: { // a decimal number around [-2, 2]
            std::ostringstream s;
            if (Munt(45))
                s << '-';
            const int geheel = Getal(10);
            s << (geheel < 6 ? 0 : geheel < 9 ? 1 : 2);
            if (Munt(80)) {
                const char teken = DecimaalTeken();
                s << (Munt(8) ? (teken == '.' ? ',' : '.') : teken);
                for (int i = 1 + Getal(4); i > 0; --i)
                    s << Getal(10);
            }
            if (Munt(5))
                s << 'E' << (Munt(50) ? "-" : "") << Getal(4);
            return s.str();
        }
        }
    }

    // --- messages ---------------------------------------------------------------------------
    // Checks that the boxes shown since the last call are all allowed (at most `hoogstens`), then
    // forgets them.
    void Berichten(const std::set<Bericht>& toegestaan, size_t hoogstens = 2)
    {
        const auto& b = berichten.berichten;
        EXPECT_LE(b.size(), hoogstens) << actie;
        for (const auto& m : b) {
            ++gezien[m.tekst.front() == '\'' ? "'...' is not a valid floating point value." : m.tekst];
            EXPECT_TRUE(toegestaan.count({m.soort, m.tekst})) << actie << ": unexpected box \"" << m.tekst << "\"";
        }
        berichten.berichten.clear();
    }

    // --- the texts that only certain actions change ----------------------------------------------
    std::vector<QWidget*> BewaakteTeksten()
    {
        TBaanForm* o = BaanForm;
        TRandForm* r = RandForm;
        return {o->aEdit,         o->bEdit,           o->xEdit,         o->yEdit,           o->betaEdit,
                o->coordComboBox, o->coordLabel,      o->actCoordLabel, o->aantalIterLabel, r->aEdit,
                r->bEdit,         r->abKeuzeComboBox, r->AantalLabel,   r->VergrotingLabel, r->CoordLabel,
                r->BreedteLabel,  r->HoogteLabel};
    }
    std::map<QWidget*, std::string> Momentopname()
    {
        std::map<QWidget*, std::string> m;
        for (QWidget* w : BewaakteTeksten())
            m[w] = Tekst(w);
        return m;
    }
    void AlleenVeranderd(const std::map<QWidget*, std::string>& voor, const std::set<QWidget*>& mag)
    {
        for (const auto& [w, tekst] : voor) {
            if (!mag.count(w)) {
                EXPECT_EQ(Tekst(w), tekst) << actie << ": " << w->objectName().toStdString() << " changed";
            }
        }
    }

    // Whether a label shows the text that `maak` gives: with the current decimal separator, or,
    // once the separator has changed during the session, with the other one (a label keeps the
    // text it was given until it is written again).
    bool Getoond(const std::string& tekst, const std::function<std::string()>& maak)
    {
        if (tekst == maak())
            return true;
        if (!gewisseld)
            return false;
        const char nu = DecimaalTeken();
        ZetDecimaalTeken(nu == '.' ? ',' : '.');
        const bool anders = tekst == maak();
        ZetDecimaalTeken(nu);
        return anders;
    }

    // --- the rules that always hold ----------------------------------------------------------------
    void BaanRegels()
    {
        TBaanForm* v = BaanForm;
        const Baan& o = v->Model();
        const int32_t n = o.IterNr();
        const int32_t s = o.Schaal();
        ASSERT_GE(n, 0) << actie;
        ASSERT_LE(n, 51) << actie;
        EXPECT_TRUE(s == 2 || s == 10 || s == 100 || s == 1000 || s == 10000 || s == 100000 || s == 1000000)
            << actie << ": scale " << s;
        if (n == 0) {
            EXPECT_EQ(s, 2) << actie;
        }
        EXPECT_EQ(v->TekenButton->isEnabled(), o.TekenAan()) << actie;
        if (n >= 2 && v->TekenButton->isEnabled()) {
            EXPECT_LT(std::fabs(o.X()), s) << actie;
            EXPECT_LT(std::fabs(o.Y()), s) << actie;
        }
        // the six inputs that the first press locks go together; Reset and the angle always work
        const bool invoer = v->aEdit->isEnabled();
        for (QWidget* w :
             std::initializer_list<QWidget*>{v->bEdit, v->xEdit, v->yEdit, v->ResetABButton, v->coordComboBox})
            EXPECT_EQ(w->isEnabled(), invoer) << actie << ": " << w->objectName().toStdString();
        if (n >= 1) {
            EXPECT_FALSE(invoer) << actie;
        }
        if (n < 51 && !invoer && n == 0) {
            EXPECT_TRUE(v->TekenButton->isEnabled()) << actie; // locked: every press tries again
        }
        EXPECT_TRUE(v->ResetButton->isEnabled()) << actie;
        EXPECT_TRUE(v->betaEdit->isEnabled()) << actie;
        // the counter shows the presses before the last one
        EXPECT_EQ(Tekst(v->aantalIterLabel), GeheelTekst(n == 0 ? 0 : n - 1) + " ") << actie;
        if (n >= 2) {
            EXPECT_TRUE(
                Getoond(Tekst(v->actCoordLabel),
                        [&] { return "(" + GetalTekst(o.BaanX(n - 1)) + ", " + GetalTekst(o.BaanY(n - 1)) + ") "; }))
                << actie << ": " << Tekst(v->actCoordLabel);
        }
        if (n == 0 && invoer) {
            EXPECT_EQ(Tekst(v->aantalIterLabel), "0 ") << actie;
        }
    }

    void RandRegels()
    {
        TRandForm* v = RandForm;
        const RandBeeld& b = v->Model().Beeld();
        const int32_t n = b.aantalZoom;
        ASSERT_GE(n, 0) << actie;
        const double macht = std::ldexp(1.0, 2 * n);
        EXPECT_EQ(b.halfBreedte, 2 / macht) << actie;
        EXPECT_EQ(b.halfHoogte, 1.5 / macht) << actie;
        EXPECT_EQ(b.vergroting, macht) << actie;
        EXPECT_EQ(b.stapX, NaarDouble(Extended(b.halfBreedte) / 300)) << actie;
        EXPECT_EQ(b.stapY, NaarDouble(Extended(b.halfHoogte) / 225)) << actie;
        if (n == 0) {
            EXPECT_EQ(b.centrumX, 0) << actie;
            EXPECT_EQ(b.centrumY, 0) << actie;
        } else {
            EXPECT_TRUE(b.zoomToegestaan) << actie;
        }
        // the five inputs go together: usable exactly while the view is not zoomed
        const bool invoer = v->aEdit->isEnabled();
        for (QWidget* w :
             std::initializer_list<QWidget*>{v->bEdit, v->abKeuzeComboBox, v->ResetABButton, v->TekenButton})
            EXPECT_EQ(w->isEnabled(), invoer) << actie << ": " << w->objectName().toStdString();
        EXPECT_EQ(invoer, n == 0) << actie;
        EXPECT_TRUE(v->ResetButton->isEnabled()) << actie;
        // the zoom panel shows the view it belongs to, and only after a zoom
        EXPECT_EQ(v->Panel1->isVisibleTo(v), n > 0) << actie;
        if (n > 0) {
            EXPECT_TRUE(Getoond(Tekst(v->AantalLabel) + " " + Tekst(v->VergrotingLabel) + " " + Tekst(v->CoordLabel) +
                                    " " + Tekst(v->BreedteLabel) + " " + Tekst(v->HoogteLabel),
                                [&] {
                                    const ZoomPaneel p = PaneelTeksten(b);
                                    return p.aantal + " " + p.vergroting + " " + p.coord + " " + p.breedte + " " +
                                           p.hoogte;
                                }))
                << actie << ": the panel shows " << Tekst(v->CoordLabel);
        }
        if (b.zoomToegestaan) {
            EXPECT_TRUE(v->ZoomLabel->isVisibleTo(v)) << actie;
        }
    }

    void Regels()
    {
        BaanRegels();
        RandRegels();
        EXPECT_TRUE(OpeningForm->Visible()) << actie; // the opening window is never hidden
    }

    // --- the actions ------------------------------------------------------------------------------
    // Shows one window as its command does, from a window that is visible.
    std::vector<TForm*> Zichtbaar()
    {
        std::vector<TForm*> uit;
        for (TForm* v :
             std::initializer_list<TForm*>{OpeningForm, ToelichtingForm, BaanForm, AboutBox, HelpForm, RandForm})
            if (v->Visible())
                uit.push_back(v);
        return uit;
    }

    // A menu command of a window, chosen at random; Afsluiten is answered at random.
    void Menu(TForm* v)
    {
        std::vector<QAction*> items;
        for (QAction* a : v->findChildren<QAction*>())
            // The session checks the Dutch texts; switching the language has a test of its own, and so
            // have saving and opening sessions, which change every window at once.
            if (!a->menu() && !a->objectName().isEmpty() && a->isEnabled() && !a->objectName().startsWith("Taal") &&
                !a->objectName().startsWith("Sessie"))
                items.push_back(a);
        if (items.empty())
            return;
        QAction* a = Kies(items);
        actie = v->objectName().toStdString() + " menu " + a->objectName().toStdString();
        const bool afsluiten = a->objectName() == "Afsluiten1";
        const bool ja = Munt(50);
        if (afsluiten)
            berichten.antwoorden.push_back(ja);
        const bool baanWasZichtbaar = BaanForm->Visible();
        const bool randWasZichtbaar = RandForm->Visible();
        const auto voor = Momentopname();
        const double randA = RandForm->Model().A(), randB = RandForm->Model().B();
        const double baanA = BaanForm->Model().A(), baanB = BaanForm->Model().B();
        // The drawing that saving, copying and printing take out of the window.
        TPaintBox* box = v == RandForm ? RandForm->PaintBox : v == BaanForm ? BaanForm->PaintBox : nullptr;
        std::vector<uint32_t> oppervlak;
        if (box)
            oppervlak.assign(box->Canvas().Data(),
                             box->Canvas().Data() + box->Canvas().Breedte() * box->Canvas().Hoogte());
        QFile::remove(uitvoer.filePath("sessie.png"));
        QFile::remove(uitvoer.filePath("sessie.pdf"));
        QGuiApplication::clipboard()->clear();
        a->trigger();
        Verwerk();
        if (a->objectName() == "Opslaan1") {
            EXPECT_EQ(Beeldpunten(QImage(uitvoer.filePath("sessie.png"), "PNG")), oppervlak) << actie;
            ++opgeslagen;
        } else if (a->objectName() == "Kopieren1") {
            EXPECT_EQ(Beeldpunten(QGuiApplication::clipboard()->image()), oppervlak) << actie;
            ++gekopieerd;
        } else if (a->objectName() == "Afdrukken1") {
            QFile pdf(uitvoer.filePath("sessie.pdf"));
            EXPECT_TRUE(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-") << actie;
            ++afgedrukt;
        }
        if (afsluiten) {
            Berichten({{DialogKind::Bevestiging, "Weet U zeker dat U wilt afsluiten?"}}, 1);
            EXPECT_EQ(Application::Beeindigd(), ja) << actie;
            berichten.antwoorden.clear();
            Application::ZetBeeindigd(false); // the session goes on as a new start would
        } else {
            Berichten({}, 0);
        }
        // Showing the orbit window resets its orbit; nothing else changes a field's text.
        std::set<QWidget*> mag;
        if (!baanWasZichtbaar && BaanForm->Visible())
            mag = {BaanForm->xEdit,      BaanForm->yEdit,         BaanForm->betaEdit,       BaanForm->coordComboBox,
                   BaanForm->coordLabel, BaanForm->actCoordLabel, BaanForm->aantalIterLabel};
        AlleenVeranderd(voor, mag);
        if (!randWasZichtbaar && RandForm->Visible()) {
            EXPECT_EQ(RandForm->Model().Beeld().aantalZoom, 0) << actie;
            EXPECT_FALSE(RandForm->Model().Beeld().zoomToegestaan) << actie;
        }
        EXPECT_EQ(RandForm->Model().A(), randA) << actie;
        EXPECT_EQ(RandForm->Model().B(), randB) << actie;
        EXPECT_EQ(BaanForm->Model().A(), baanA) << actie;
        EXPECT_EQ(BaanForm->Model().B(), baanB) << actie;
    }

    // One action in the orbit window.
    void BaanActie()
    {
        TBaanForm* v = BaanForm;
        QApplication::setActiveWindow(v);
        const auto voor = Momentopname();
        const Baan& o = v->Model();
        const int32_t nVoor = o.IterNr();
        const double aVoor = o.A(), bVoor = o.B();
        // a locked orbit soon makes the user press Reset
        const bool opgesloten = nVoor == 0 && !v->aEdit->isEnabled();
        const int keuze = opgesloten && Munt(30) ? 61 : Getal(100);
        if (keuze < 30) { // type into a field, mostly with Enter
            QLineEdit* velden[] = {v->aEdit, v->bEdit, v->xEdit, v->yEdit, v->betaEdit};
            QLineEdit* veld = velden[Getal(5)];
            if (!veld->isEnabled())
                return;
            const std::string tekst = WillekeurigeTekst();
            const bool enter = Munt(85);
            actie = "orbit: " + veld->objectName().toStdString() + " \"" + tekst + "\"" + (enter ? " Enter" : "");
            veld->setFocus();
            veld->selectAll();
            Toets(veld, Qt::Key_Delete);
            Typ(veld, QString::fromStdString(tekst));
            if (enter)
                Enter(veld);
            EXPECT_EQ(Tekst(veld), tekst) << actie; // the typed text stays as typed
            const std::string naam = veld->objectName().toStdString();
            std::set<QWidget*> mag = {veld};
            std::set<Bericht> toegestaan;
            if (enter) {
                toegestaan.insert({DialogKind::FoutRapport, Overloop});
                if (naam == "aEdit" || naam == "bEdit") {
                    toegestaan.insert({DialogKind::Informatie, "Vul een geldig getal in!"});
                } else if (naam == "xEdit" || naam == "yEdit") {
                    toegestaan.insert({DialogKind::Informatie, "Vul een geldig getal uit [-2, 2] in!"});
                    mag.insert(v->coordLabel);
                } else {
                    toegestaan.insert({DialogKind::Informatie, "Vul een getal in tussen -360 en +360!"});
                    mag.insert({v->xEdit, v->yEdit, v->coordLabel});
                }
            }
            Berichten(toegestaan);
            AlleenVeranderd(voor, mag);
            if (naam != "aEdit") {
                EXPECT_EQ(o.A(), aVoor) << actie;
            }
            if (naam != "bEdit") {
                EXPECT_EQ(o.B(), bVoor) << actie;
            }
            EXPECT_EQ(o.IterNr(), nVoor) << actie;
        } else if (keuze < 60) { // Teken
            actie = "orbit: Teken at " + std::to_string(nVoor);
            const bool aan = v->TekenButton->isEnabled();
            Klik(v->TekenButton);
            std::set<Bericht> toegestaan;
            if (nVoor == 0) { // only the first press reads a and b
                toegestaan = {{DialogKind::FoutRapport, Overloop},
                              {DialogKind::FoutRapport, Conversie(Tekst(v->aEdit))},
                              {DialogKind::FoutRapport, Conversie(Tekst(v->bEdit))}};
            }
            Berichten(toegestaan, 1);
            std::set<QWidget*> mag = {v->aantalIterLabel, v->actCoordLabel};
            if (nVoor == 0)
                mag.insert({v->coordLabel, v->xEdit, v->yEdit});
            AlleenVeranderd(voor, mag);
            if (!aan) {
                EXPECT_EQ(o.IterNr(), nVoor) << actie; // a disabled button takes no press
            } else if (nVoor == 0) {
                // the first press: c read from the fields, or an error with the orbit locked
                EXPECT_LE(o.IterNr(), 1) << actie;
                EXPECT_FALSE(v->aEdit->isEnabled()) << actie;
                if (o.IterNr() == 1) {
                    EXPECT_EQ(o.A(), NaarDouble(TekstNaarGetal(Tekst(v->aEdit)))) << actie;
                    EXPECT_EQ(o.B(), NaarDouble(TekstNaarGetal(Tekst(v->bEdit)))) << actie;
                }
            } else {
                // a step: stored, and "Teken" stays usable exactly while the point is inside and
                // the store has room
                ASSERT_EQ(o.IterNr(), nVoor + 1) << actie;
                EXPECT_EQ(o.X(), o.BaanX(nVoor)) << actie;
                EXPECT_EQ(o.Y(), o.BaanY(nVoor)) << actie;
                const bool binnen = std::fabs(o.X()) < o.Schaal() && std::fabs(o.Y()) < o.Schaal();
                EXPECT_EQ(v->TekenButton->isEnabled(), binnen && o.IterNr() < 51) << actie;
                EXPECT_EQ(o.A(), aVoor) << actie;
                EXPECT_EQ(o.B(), bVoor) << actie;
            }
        } else if (keuze < 63) { // Reset
            actie = "orbit: Reset";
            Klik(v->ResetButton);
            Berichten({}, 0);
            AlleenVeranderd(voor, {v->xEdit, v->yEdit, v->betaEdit, v->coordComboBox, v->coordLabel, v->actCoordLabel,
                                   v->aantalIterLabel});
            EXPECT_EQ(o.IterNr(), 0) << actie;
            EXPECT_EQ(o.Schaal(), 2) << actie;
            EXPECT_EQ(Tekst(v->xEdit), "") << actie;
            EXPECT_EQ(Tekst(v->yEdit), "") << actie;
            EXPECT_EQ(Tekst(v->betaEdit), "") << actie;
            EXPECT_TRUE(v->aEdit->isEnabled()) << actie;
            EXPECT_EQ(o.A(), aVoor) << actie;
        } else if (keuze < 67) { // Reset a en b
            if (!v->ResetABButton->isEnabled())
                return;
            actie = "orbit: Reset a en b";
            Klik(v->ResetABButton);
            Berichten({}, 0);
            AlleenVeranderd(voor, {v->aEdit, v->bEdit});
            EXPECT_EQ(Tekst(v->aEdit), "0") << actie;
            EXPECT_EQ(Tekst(v->bEdit), "0") << actie;
            EXPECT_EQ(o.A(), aVoor) << actie;
        } else if (keuze < 73) { // the preset list, picked or typed with Enter
            if (!v->coordComboBox->isEnabled())
                return;
            if (Munt(70)) {
                const int i = Getal(v->coordComboBox->count());
                actie = "orbit: preset " + std::to_string(i);
                KiesUitLijst(v->coordComboBox, i);
                if (i > 0) {
                    EXPECT_EQ(o.X(), HoekKeuzes[i].x) << actie;
                    EXPECT_EQ(o.Y(), HoekKeuzes[i].y) << actie;
                }
                EXPECT_EQ(Tekst(v->xEdit), GetalTekst(o.X())) << actie;
                EXPECT_EQ(Tekst(v->yEdit), GetalTekst(o.Y())) << actie;
            } else {
                const std::string tekst =
                    Munt(50) ? WillekeurigeTekst() : Kies(std::vector<std::string>{"30°", "1°", "Kies"});
                const bool enter = Munt(50);
                actie = "orbit: preset list typed \"" + tekst + "\"" + (enter ? " Enter" : "") + ", then left";
                TypInLijst(v->coordComboBox, tekst, enter, v->ResetButton);
            }
            Berichten({}, 0);
            AlleenVeranderd(voor, {v->xEdit, v->yEdit, v->coordComboBox, v->coordLabel});
            EXPECT_EQ(v->coordComboBox->count(), 7) << actie; // nothing typed becomes an item
        } else if (keuze < 88) {                              // the mouse over the plot, sometimes beyond its edges
            const int x = -20 + Getal(641), y = -20 + Getal(641);
            actie = "orbit: mouse to (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            MuisNaar(v->PaintBox, x, y);
            Berichten({}, 0);
            AlleenVeranderd(voor, {v->xEdit, v->yEdit});
            EXPECT_EQ(Tekst(v->xEdit), TweeDecimalenTekst(PixelNaarX(x, o.Schaal()))) << actie;
            EXPECT_EQ(Tekst(v->yEdit), TweeDecimalenTekst(PixelNaarY(y, o.Schaal()))) << actie;
        } else if (keuze < 96) { // a press on the plot
            const int x = Getal(601), y = Getal(601);
            const Qt::MouseButton knoppen[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            actie = "orbit: press at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            const double xVoor = o.X(), yVoor = o.Y();
            MuisKlik(v->PaintBox, x, y, knoppen[Getal(3)]);
            Berichten({}, 0);
            AlleenVeranderd(voor, {v->coordLabel});
            if (nVoor == 0) {
                EXPECT_EQ(o.X(), PixelNaarX(x, 2)) << actie;
                EXPECT_EQ(o.Y(), PixelNaarY(y, 2)) << actie;
                EXPECT_EQ(o.BaanX(0), o.X()) << actie;
                EXPECT_EQ(Pixel(v->PaintBox, x, y), clBlack) << actie;
            } else {
                EXPECT_EQ(o.X(), xVoor) << actie;
                EXPECT_EQ(o.Y(), yVoor) << actie;
            }
        } else { // Enter on whatever has the focus
            QWidget* f = QApplication::focusWidget();
            if (!f || f->window() != v)
                return;
            if (qobject_cast<QLineEdit*>(f) || qobject_cast<QComboBox*>(f) ||
                qobject_cast<QComboBox*>(f->parentWidget()))
                return; // the field actions cover these
            actie = "orbit: Enter on " + f->objectName().toStdString();
            Enter(f);
            std::set<Bericht> toegestaan;
            if (nVoor == 0)
                toegestaan = {{DialogKind::FoutRapport, Overloop},
                              {DialogKind::FoutRapport, Conversie(Tekst(v->aEdit))},
                              {DialogKind::FoutRapport, Conversie(Tekst(v->bEdit))}};
            Berichten(toegestaan, 1);
        }
    }

    // One action in the boundary window. Pictures are the costly part: at most `plaatjes` of them.
    void RandActie()
    {
        TRandForm* v = RandForm;
        QApplication::setActiveWindow(v);
        const auto voor = Momentopname();
        const double aVoor = v->Model().A(), bVoor = v->Model().B();
        const int zoomVoor = v->Model().Beeld().aantalZoom;
        const int keuze = Getal(100);
        if (keuze < 40) { // type into a or b, mostly with Enter
            QLineEdit* veld = Munt(50) ? v->aEdit : v->bEdit;
            if (!veld->isEnabled())
                return;
            const bool isA = veld == v->aEdit;
            const std::string tekst = WillekeurigeTekst();
            const bool enter = Munt(85);
            actie = std::string("boundary: ") + (isA ? "a" : "b") + " \"" + tekst + "\"" + (enter ? " Enter" : "");
            veld->setFocus();
            veld->selectAll();
            Toets(veld, Qt::Key_Delete);
            Typ(veld, QString::fromStdString(tekst));
            if (enter)
                Enter(veld);
            const std::string melding = isA ? "Kies a tussen -2 en 2!" : "Kies b tussen -2 en 2!";
            Berichten(enter ? std::set<Bericht>{{DialogKind::Informatie, melding}, {DialogKind::FoutRapport, Overloop}}
                            : std::set<Bericht>{});
            std::set<QWidget*> mag = {veld};
            if (enter)
                mag.insert(v->abKeuzeComboBox);
            AlleenVeranderd(voor, mag);
            if (isA || !enter) {
                EXPECT_EQ(Tekst(veld), tekst) << actie;
            } else {
                EXPECT_TRUE(Tekst(veld) == tekst || Tekst(veld).empty()) << actie;
            }
            EXPECT_EQ(isA ? v->Model().B() : v->Model().A(), isA ? bVoor : aVoor) << actie;
            if (!enter) {
                EXPECT_EQ(v->Model().A(), aVoor) << actie;
                EXPECT_EQ(v->Model().B(), bVoor) << actie;
            }
        } else if (keuze < 52) { // Teken
            if (!v->TekenButton->isEnabled() || plaatjes <= 0)
                return;
            --plaatjes;
            actie = "boundary: Teken with a \"" + Tekst(v->aEdit) + "\", b \"" + Tekst(v->bEdit) + "\"";
            Klik(v->TekenButton);
            Berichten({{DialogKind::FoutRapport, Overloop},
                       {DialogKind::FoutRapport, Conversie(Tekst(v->aEdit))},
                       {DialogKind::FoutRapport, Conversie(Tekst(v->bEdit))}},
                      1);
            AlleenVeranderd(voor, {});
            EXPECT_EQ(v->Model().Beeld().aantalZoom, 0) << actie;
        } else if (keuze < 64) { // a press on the picture: a zoom once a picture was drawn
            const int x = Getal(601), y = Getal(451);
            if (v->Model().Beeld().zoomToegestaan && plaatjes <= 0)
                return;
            actie = "boundary: press at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            const bool zoom = v->Model().Beeld().zoomToegestaan;
            if (zoom)
                --plaatjes;
            const RandBeeld beeldVoor = v->Model().Beeld();
            MuisKlik(v->PaintBox, x, y);
            Berichten({{DialogKind::FoutRapport, Overloop},
                       {DialogKind::Informatie, "Verder inzoomen kan niet: de rekennauwkeurigheid is bereikt."}},
                      1);
            AlleenVeranderd(voor, {v->AantalLabel, v->VergrotingLabel, v->CoordLabel, v->BreedteLabel, v->HoogteLabel});
            if (!zoom) {
                EXPECT_EQ(v->Model().Beeld().aantalZoom, zoomVoor) << actie;
            } else if (v->Model().Beeld().aantalZoom == zoomVoor + 1) {
                EXPECT_EQ(v->Model().Beeld().centrumX, beeldVoor.KolomNaarX(x)) << actie;
                EXPECT_EQ(v->Model().Beeld().centrumY, beeldVoor.RijNaarY(y)) << actie;
            } else {
                EXPECT_EQ(v->Model().Beeld().aantalZoom, zoomVoor) << actie; // refused
            }
            EXPECT_EQ(v->Model().A(), aVoor) << actie;
            EXPECT_EQ(v->Model().B(), bVoor) << actie;
        } else if (keuze < 70) { // Reset
            actie = "boundary: Reset";
            Klik(v->ResetButton);
            Berichten({}, 0);
            AlleenVeranderd(voor, {});
            EXPECT_EQ(v->Model().Beeld().aantalZoom, 0) << actie;
            EXPECT_FALSE(v->Model().Beeld().zoomToegestaan) << actie;
            EXPECT_FALSE(v->ZoomLabel->isVisibleTo(v)) << actie;
            EXPECT_EQ(v->Model().A(), aVoor) << actie;
            EXPECT_EQ(v->Model().B(), bVoor) << actie;
        } else if (keuze < 74) { // Reset a en b
            if (!v->ResetABButton->isEnabled())
                return;
            actie = "boundary: Reset a en b";
            Klik(v->ResetABButton);
            Berichten({}, 0);
            AlleenVeranderd(voor, {v->aEdit, v->bEdit, v->abKeuzeComboBox});
            EXPECT_EQ(v->Model().A(), aVoor) << actie;
            EXPECT_EQ(v->Model().B(), bVoor) << actie;
        } else if (keuze < 90) { // the preset list: picked, or typed into its text field
            if (!v->abKeuzeComboBox->isEnabled())
                return;
            if (Munt(60)) {
                const int i = Getal(v->abKeuzeComboBox->count());
                actie = "boundary: preset " + std::to_string(i);
                KiesUitLijst(v->abKeuzeComboBox, i);
                if (i == 0) {
                    EXPECT_EQ(v->Model().A(), aVoor) << actie;
                    EXPECT_EQ(v->Model().B(), bVoor) << actie;
                }
            } else {
                static const std::vector<std::string> begin = {
                    "a = -1", "a = 0.3", "a", "a=", "A = -0.8", "K", "x", "a = 0.25  "};
                const std::string tekst = Munt(60) ? Kies(begin) : WillekeurigeTekst();
                const bool enter = Munt(30);
                actie = "boundary: preset list typed \"" + tekst + "\"" + (enter ? " Enter" : "") + ", then left";
                TypInLijst(v->abKeuzeComboBox, tekst, enter, v->ResetButton);
            }
            Berichten({}, 0);
            AlleenVeranderd(voor, {v->aEdit, v->bEdit, v->abKeuzeComboBox});
            EXPECT_EQ(v->abKeuzeComboBox->count(), 15) << actie;
            // whatever was picked, the fields show the values held
            if (Tekst(v->aEdit) != std::get<1>(*voor.find(v->aEdit)) || v->Model().A() != aVoor) {
                EXPECT_EQ(Tekst(v->aEdit), GetalTekst(v->Model().A())) << actie;
                EXPECT_EQ(Tekst(v->bEdit), GetalTekst(v->Model().B())) << actie;
            }
        } else { // Enter on whatever has the focus
            QWidget* f = QApplication::focusWidget();
            if (!f || f->window() != v || qobject_cast<QLineEdit*>(f) || qobject_cast<QComboBox*>(f))
                return;
            if (f == v->TekenButton && plaatjes <= 0)
                return;
            if (f == v->TekenButton)
                --plaatjes;
            actie = "boundary: Enter on " + f->objectName().toStdString();
            Enter(f);
            Berichten({{DialogKind::FoutRapport, Overloop},
                       {DialogKind::FoutRapport, Conversie(Tekst(v->aEdit))},
                       {DialogKind::FoutRapport, Conversie(Tekst(v->bEdit))}},
                      1);
        }
    }

    // One action in the opening window, the text windows or the About box.
    void AndereActie(TForm* v)
    {
        if (v == OpeningForm && Munt(50)) {
            const char* knoppen[] = {"BaanButton", "RandButton", "btToelichting"};
            auto* knop = v->findChild<QPushButton*>(knoppen[Getal(3)]);
            ASSERT_NE(knop, nullptr);
            actie = "opening: " + knop->objectName().toStdString();
            const bool baanWasZichtbaar = BaanForm->Visible();
            const auto voor = Momentopname();
            Klik(knop);
            Berichten({}, 0);
            std::set<QWidget*> mag;
            if (!baanWasZichtbaar && BaanForm->Visible())
                mag = {BaanForm->xEdit,      BaanForm->yEdit,         BaanForm->betaEdit,       BaanForm->coordComboBox,
                       BaanForm->coordLabel, BaanForm->actCoordLabel, BaanForm->aantalIterLabel};
            AlleenVeranderd(voor, mag);
            return;
        }
        if (v == AboutBox && Munt(50)) {
            actie = "About: OK";
            Klik(v->findChild<QPushButton*>("OKButton"));
            Berichten({}, 0);
            EXPECT_FALSE(AboutBox->Visible()) << actie;
            return;
        }
        Menu(v);
    }

    // What the session reached, to show that it went everywhere.
    void Bereikt()
    {
        const Baan& o = BaanForm->Model();
        hoogsteIter = std::max(hoogsteIter, int(o.IterNr()));
        hoogsteSchaal = std::max(hoogsteSchaal, int(o.Schaal()));
        if (o.IterNr() >= 2 && !BaanForm->TekenButton->isEnabled())
            ++klaar;
        if (o.IterNr() == 0 && !BaanForm->aEdit->isEnabled())
            ++vast;
        hoogsteZoom = std::max(hoogsteZoom, int(RandForm->Model().Beeld().aantalZoom));
    }

    QTemporaryDir uitvoer;
    int opgeslagen = 0, gekopieerd = 0, afgedrukt = 0;
    std::string actie = "start";
    int plaatjes = 0;
    bool gewisseld = false;            // the decimal separator changed during the session
    std::map<std::string, int> gezien; // messages by their beginning
    int hoogsteIter = 0, hoogsteSchaal = 0, klaar = 0, vast = 0, hoogsteZoom = 0;
};

} // namespace

TEST_F(Sessie, ThousandsOfRandomActionsKeepEveryRule)
{
    constexpr int aantalActies = 6000;
    plaatjes = 40; // boundary pictures (Teken and zooms) in the whole session
    std::map<std::string, int> telling;
    for (int i = 0; i < aantalActies; ++i) {
        const std::vector<TForm*> zichtbaar = Zichtbaar();
        // the drawing windows get most of the attention when they are up
        TForm* v = zichtbaar[Getal(int(zichtbaar.size()))];
        if (BaanForm->Visible() && Munt(40))
            v = BaanForm;
        else if (RandForm->Visible() && Munt(30))
            v = RandForm;
        actie = "?";
        try {
            if (Munt(1)) {
                // the user switches the regional decimal separator while the program runs
                const char nieuw = DecimaalTeken() == '.' ? ',' : '.';
                actie = std::string("separator ") + nieuw;
                ZetDecimaalTeken(nieuw);
                gewisseld = true;
            } else if (Munt(4)) {
                Menu(v);
            } else if (v == BaanForm) {
                BaanActie();
            } else if (v == RandForm) {
                RandActie();
            } else {
                AndereActie(v);
            }
        } catch (const std::exception& fout) {
            ADD_FAILURE() << actie << ": escaped " << fout.what();
        }
        Verwerk();
        Berichten({}, 0); // nothing shows up later on its own
        Regels();
        Bereikt();
        ++telling[actie.substr(0, actie.find_first_of("\"(0123456789"))];
        if (HasFailure()) {
            ADD_FAILURE() << "stopped after action " << i << ": " << actie;
            break;
        }
    }
    // The session really went everywhere: both windows in every state, every kind of message.
    std::ostringstream verslag;
    for (const auto& [soort, n] : telling)
        verslag << "  " << soort << ": " << n << "\n";
    for (const auto& [m, n] : gezien)
        verslag << "  box \"" << m << "\": " << n << "\n";
    verslag << "  highest step count " << hoogsteIter << ", scale " << hoogsteSchaal << ", finished " << klaar
            << ", locked " << vast << ", deepest zoom " << hoogsteZoom << ", pictures left " << plaatjes << ", saved "
            << opgeslagen << ", copied " << gekopieerd << ", printed " << afgedrukt << "\n";
    std::cout << verslag.str();
    if (getenv("ZW_ZAAD"))
        return; // another session need not reach everything
    EXPECT_GT(telling.size(), 20u);
    EXPECT_GE(hoogsteIter, 15);
    EXPECT_GE(hoogsteSchaal, 100);
    EXPECT_GT(klaar, 0);
    EXPECT_GT(vast, 0);
    EXPECT_GE(hoogsteZoom, 2);
    EXPECT_LE(plaatjes, 4);
    EXPECT_GT(opgeslagen, 0);
    EXPECT_GT(gekopieerd, 0);
    EXPECT_GT(afgedrukt, 0);
    for (const char* m :
         {"Floating point overflow.", "'...' is not a valid floating point value.", "Vul een geldig getal in!",
          "Vul een geldig getal uit [-2, 2] in!", "Vul een getal in tussen -360 en +360!", "Kies a tussen -2 en 2!",
          "Kies b tussen -2 en 2!", "Weet U zeker dat U wilt afsluiten?"})
        EXPECT_TRUE(gezien.count(m)) << m;
}

// Found by the session: the text of an item typed into the orbit window's preset list and
// confirmed with Enter chooses that point, which sends the focus to "Teken"; the same Enter must not
// then press "Teken" as well (that would start the orbit and lock the inputs).
TEST_F(Sessie, EnterOnAnItemInTheOrbitPresetListOnlyChoosesThePoint)
{
    Klik(OpeningForm->findChild<QPushButton*>("BaanButton"));
    TBaanForm* v = BaanForm;
    QApplication::setActiveWindow(v);
    Verwerk();
    QLineEdit* veld = v->coordComboBox->lineEdit();
    veld->setFocus();
    veld->selectAll();
    Toets(veld, Qt::Key_Delete);
    Typ(veld, QString::fromUtf8("30\u00B0"));
    Enter(veld);
    Verwerk();
    EXPECT_EQ(v->Model().X(), HoekKeuzes[2].x);
    EXPECT_EQ(v->Model().Y(), HoekKeuzes[2].y);
    EXPECT_EQ(Tekst(v->xEdit), "0.866025403784439");
    EXPECT_EQ(Tekst(v->coordLabel), "(0.866025403784439, 0.5) ");
    EXPECT_TRUE(v->TekenButton->hasFocus());
    EXPECT_EQ(v->Model().IterNr(), 0);
    EXPECT_TRUE(v->aEdit->isEnabled());
    EXPECT_EQ(Tekst(v->aantalIterLabel), "0 ");
    EXPECT_EQ(Tekst(v->actCoordLabel), "--");
    EXPECT_TRUE(berichten.berichten.empty());
}
