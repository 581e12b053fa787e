// SPDX-License-Identifier: GPL-3.0-or-later
// The windows as a screen reader and a pupil with weak eyes meet them: every control that takes
// the focus has a name, every field and list the label it stands beside, every drawing surface and
// picture a name and a description of what it shows now (following every change), the values of
// the panels are read with their captions, F10 opens the first menu, no caption has an access-key
// marker, and the program's own texts stand out enough from their backgrounds.
#include "aboutbox.h"
#include "baanform.h"
#include "kaartform.h"
#include "lesform.h"
#include "openingform.h"
#include "randform.h"
#include "tekstform.h"

#include "programma.h"
#include "venster_hulp.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace venster_hulp;

namespace {

std::vector<TForm*> AlleVensters()
{
    return {OpeningForm, ToelichtingForm, BaanForm, AboutBox, HelpForm, RandForm, KaartForm, LesForm};
}

QString Naam(QWidget* w)
{
    QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(w);
    return toegang ? toegang->text(QAccessible::Name) : QString();
}

QString Omschrijving(QWidget* w)
{
    QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(w);
    return toegang ? toegang->text(QAccessible::Description) : QString();
}

// The texts of the labels that name a control (Qt's label relation, from the buddies).
QStringList Labels(QWidget* w)
{
    QStringList labels;
    QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(w);
    if (!toegang)
        return labels;
    for (const auto& [label, relatie] : toegang->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels;
}

// The controls of a window that Tab can reach (the text field of a list passes the focus to its
// list and counts as the list).
std::vector<QWidget*> Focusbaar(TForm* venster)
{
    std::vector<QWidget*> uit;
    for (QWidget* w : venster->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->window() == venster)
            uit.push_back(w);
    return uit;
}

// Everything of a window that a screen reader calls focusable (any focus policy), its parts
// included: the text field and the item list of a drop-down list, the list in its own popup.
std::vector<QWidget*> VoorSchermlezerFocusbaar(TForm* venster)
{
    std::vector<QWidget*> uit;
    for (QWidget* w : venster->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            uit.push_back(w);
    return uit;
}

class Toegankelijkheid : public ProgrammaTest {};

} // namespace

// Every control that takes the focus, in every window and in every state the window starts in, has
// a name; a field or list also has the label beside it; every drawing surface and picture has a
// name and a description.
TEST_F(Toegankelijkheid, EveryFocusableControlHasANameAndEverySurfaceADescription)
{
    int velden = 0, oppervlakken = 0;
    for (TForm* venster : AlleVensters()) {
        SCOPED_TRACE(venster->objectName().toStdString());
        Toon(venster);
        for (QWidget* w : VoorSchermlezerFocusbaar(venster))
            EXPECT_FALSE(Naam(w).trimmed().isEmpty())
                << w->metaObject()->className() << " " << w->objectName().toStdString() << " in "
                << (w->parentWidget() ? w->parentWidget()->objectName().toStdString() : "") << " has no name";
        for (QWidget* w : Focusbaar(venster)) {
            const std::string naam = w->objectName().toStdString();
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
                ++velden;
                const QStringList labels = Labels(w);
                EXPECT_EQ(labels.size(), 1) << naam << " is not named by its label";
                EXPECT_FALSE(labels.join("").trimmed().isEmpty()) << naam;
            }
        }
        for (QWidget* w : venster->findChildren<QWidget*>()) {
            auto* plaatje = qobject_cast<QLabel*>(w);
            const bool oppervlak = qobject_cast<TPaintBox*>(w) || (plaatje && !plaatje->pixmap().isNull());
            if (!oppervlak)
                continue;
            ++oppervlakken;
            EXPECT_FALSE(Naam(w).trimmed().isEmpty()) << w->objectName().toStdString() << " has no name";
            EXPECT_FALSE(Omschrijving(w).trimmed().isEmpty()) << w->objectName().toStdString() << " has no description";
            // A name says what it is, not the file it came from.
            EXPECT_NE(Naam(w), w->objectName());
        }
        venster->Close();
    }
    // a and b twice, x, y, the angle, both preset lists and the answer of a lesson.
    EXPECT_EQ(velden, 10);
    // Three paint boxes, the map's small boundary picture, the opening picture and the About picture.
    EXPECT_EQ(oppervlakken, 6);
}

// The names a screen reader says for the fields, by their labels, and for the surfaces.
TEST_F(Toegankelijkheid, FieldsAreNamedByTheLabelsBesideThem)
{
    struct Geval {
        TForm* venster;
        const char* besturing;
        const char* label;
    };
    const Geval gevallen[] = {
        {RandForm, "aEdit", "a:"},
        {RandForm, "bEdit", "b:"},
        {RandForm, "abKeuzeComboBox", "Of kies uit de volgende aanbevolen waarden:"},
        {BaanForm, "aEdit", "a:"},
        {BaanForm, "bEdit", "b:"},
        {BaanForm, "xEdit", "x= "},
        {BaanForm, "yEdit", "y= "},
        {BaanForm, "betaEdit", "of vul in \u00DF = "},
        {BaanForm, "coordComboBox", "Kies punten op de cirkel met r = 1 en \u00DF ="},
    };
    for (const Geval& g : gevallen) {
        auto* w = g.venster->findChild<QWidget*>(g.besturing);
        ASSERT_NE(w, nullptr) << g.besturing;
        EXPECT_EQ(Labels(w), QStringList{QString::fromUtf8(g.label)}) << g.besturing;
        if (qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(Naam(w).toStdString(), g.label) << g.besturing;
        }
    }
    EXPECT_EQ(Naam(RandForm->PaintBox).toStdString(), "Tekening van het grensveld");
    EXPECT_EQ(Naam(BaanForm->PaintBox).toStdString(), "Tekening van de baan");
    EXPECT_EQ(Naam(KaartForm->PaintBox).toStdString(), "Kaart van c");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(RandForm->PaintBox)->role(), QAccessible::Canvas);
}

// The values of the panels are read with their captions, and follow the values.
TEST_F(Toegankelijkheid, PanelValuesAreReadWithTheirCaptions)
{
    Toon(RandForm);
    Klik(RandForm->TekenButton);
    MuisKlik(RandForm->PaintBox, 450, 100);
    Verwerk();
    EXPECT_EQ(Naam(RandForm->AantalLabel).toStdString(), "Aantal keer ingezoomd: 1");
    EXPECT_EQ(Naam(RandForm->VergrotingLabel).toStdString(), "Vergrotingsfactor: 4");
    EXPECT_EQ(Naam(RandForm->CoordLabel).toStdString(), "Coordinaten van het centrum: (1, 0.833333333333333)");
    EXPECT_EQ(Naam(RandForm->BreedteLabel).toStdString(), "Breedte beeldvenster: 1");
    EXPECT_EQ(Naam(RandForm->HoogteLabel).toStdString(), "Hoogte beeldvenster: 0.75");

    Toon(KaartForm);
    EXPECT_EQ(Naam(KaartForm->BreedteLabel).toStdString(), "Breedte beeldvenster: 3.2");
    EXPECT_EQ(Naam(KaartForm->CoordLabel).toStdString(), "Coordinaten van het centrum: (-0.5, 0)");

    Toon(BaanForm);
    TypEnEnter(BaanForm->xEdit, "0.5");
    TypEnEnter(BaanForm->yEdit, "0");
    Klik(BaanForm->TekenButton);
    Klik(BaanForm->TekenButton);
    EXPECT_EQ(Naam(BaanForm->aantalIterLabel).toStdString(), "Aantal iteraties: 1");
    EXPECT_EQ(Naam(BaanForm->actCoordLabel).toStdString(), "Actuele coordinaten: (0.25, 0)");
    EXPECT_EQ(Naam(BaanForm->coordLabel).toStdString(), "De gekozen coordinaten zijn: (0.5, 0)");
}

// What each surface shows, as its description says it after each change, with the user's decimal
// separator; the fixed part says how to use the surface with the keyboard.
TEST_F(Toegankelijkheid, SurfaceDescriptionsFollowWhatTheSurfacesShow)
{
    ZetDecimaalTeken(',');
    const auto beschrijving = [](TPaintBox* box) { return Omschrijving(box).toStdString(); };
    const auto begintMet = [](const std::string& tekst, const std::string& begin) {
        return tekst.compare(0, begin.size(), begin) == 0;
    };

    Toon(RandForm);
    EXPECT_TRUE(begintMet(beschrijving(RandForm->PaintBox), "nog geen beeld")) << beschrijving(RandForm->PaintBox);
    TypEnEnter(RandForm->aEdit, "-0,7269");
    TypEnEnter(RandForm->bEdit, "0,1889");
    Klik(RandForm->TekenButton);
    EXPECT_TRUE(begintMet(beschrijving(RandForm->PaintBox), "c = -0,7269 + 0,1889i, niet ingezoomd, kruis op (0, 0)"))
        << beschrijving(RandForm->PaintBox);
    MuisKlik(RandForm->PaintBox, 450, 100);
    MuisKlik(RandForm->PaintBox, 300, 225);
    const std::string twee = beschrijving(RandForm->PaintBox);
    EXPECT_TRUE(begintMet(twee, "c = -0,7269 + 0,1889i, twee keer ingezoomd, centrum (1, 0,833333333333333), kruis op "
                                "(1, 0,833333333333333). De pijltjestoetsen"))
        << twee;
    EXPECT_NE(twee.find("zoomt in"), std::string::npos);
    Klik(RandForm->ResetButton);
    EXPECT_TRUE(begintMet(beschrijving(RandForm->PaintBox), "nog geen beeld"));

    Toon(BaanForm);
    EXPECT_TRUE(begintMet(beschrijving(BaanForm->PaintBox), "nog geen baan, schaal 2"));
    TypEnEnter(BaanForm->aEdit, "-0,5");
    TypEnEnter(BaanForm->bEdit, "0,55");
    for (int i = 0; i < 5; ++i)
        Klik(BaanForm->TekenButton);
    const std::string baan = beschrijving(BaanForm->PaintBox);
    EXPECT_TRUE(begintMet(baan, "baan met 5 punten, laatste punt " +
                                    PuntTekst(BaanForm->Model().X(), BaanForm->Model().Y()) +
                                    ", schaal 2, kruis op (0, 0). De pijltjestoetsen"))
        << baan;
    EXPECT_NE(baan.find("beginpunt"), std::string::npos);

    Toon(KaartForm);
    EXPECT_TRUE(begintMet(beschrijving(KaartForm->PaintBox), "nog geen c gekozen. De pijltjestoetsen"));
    MuisKlik(KaartForm->PaintBox, 394, 150);
    EXPECT_TRUE(begintMet(beschrijving(KaartForm->PaintBox),
                          "gekozen " +
                              KeuzeTekst(KaartForm->Model().Toestand().A(), KaartForm->Model().Toestand().B()) + ". "));
    EXPECT_NE(KeuzeTekst(KaartForm->Model().Toestand().A(), KaartForm->Model().Toestand().B()).find(','),
              std::string::npos);
    ZetDecimaalTeken('.');
}

// F10 opens the first menu of every window that has a menu bar, whatever control has the focus;
// Escape closes it, a second Escape leaves the menu bar and the focus is where it was.
TEST_F(Toegankelijkheid, F10OpensTheFirstMenuOfEveryWindow)
{
    int vensters = 0;
    for (TForm* venster : AlleVensters()) {
        SCOPED_TRACE(venster->objectName().toStdString());
        auto* balk = venster->findChild<QMenuBar*>("MainMenu1");
        if (!balk)
            continue;
        ++vensters;
        Toon(venster);
        std::vector<QWidget*> focus = Focusbaar(venster);
        focus.push_back(nullptr); // the window itself
        for (QWidget* w : focus) {
            if (w && (!w->isEnabled() || !w->isVisible()))
                continue;
            if (w)
                w->setFocus();
            Verwerk();
            QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : venster;
            QTest::keyClick(doel, Qt::Key_F10);
            Verwerk();
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "F10 in " << (w ? w->objectName().toStdString() : "the window");
            EXPECT_EQ(menu->title().toStdString(), "Bestand");
            // Escape closes the menu, and then leaves the menu bar, as on other desktops.
            QTest::keyClick(menu, Qt::Key_Escape);
            Verwerk();
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), balk);
            QTest::keyClick(balk, Qt::Key_Escape);
            Verwerk();
            if (w) {
                EXPECT_TRUE(w->hasFocus()) << w->objectName().toStdString();
            }
        }
        venster->Close();
    }
    EXPECT_EQ(vensters, 7); // all but the About box
}

// No menu, item, button or check box carries an access-key marker.
TEST_F(Toegankelijkheid, NoCaptionHasAnAccessKeyMarker)
{
    for (TForm* venster : AlleVensters()) {
        for (const QAction* a : venster->findChildren<QAction*>())
            EXPECT_FALSE(a->text().contains('&')) << a->text().toStdString();
        for (const QMenu* m : venster->findChildren<QMenu*>())
            EXPECT_FALSE(m->title().contains('&')) << m->title().toStdString();
        for (const QAbstractButton* k : venster->findChildren<QAbstractButton*>())
            EXPECT_FALSE(k->text().contains('&')) << k->text().toStdString();
    }
}

// Every text of the program's own stands out from its background by at least 4.5 : 1 (the
// contrast of the WCAG rules). The colours that the windows have always had stay as they are: the
// opening title and buttons, the teal and red of Zwierlijn, Grensveld's zoom prompt and panel, and
// the red explanation text.
TEST_F(Toegankelijkheid, OwnTextsStandOutFromTheirBackgrounds)
{
    const std::set<std::pair<std::string, std::string>> vast = {
        {"OpeningForm", "Label2"},       {"OpeningForm", "btToelichting"}, {"OpeningForm", "BaanButton"},
        {"OpeningForm", "RandButton"},   {"BaanForm", "Label9"},           {"BaanForm", "Label10"},
        {"BaanForm", "Label11"},         {"BaanForm", "betaEdit"},         {"BaanForm", "coordComboBox"},
        {"BaanForm", "actCoordLabel"},   {"BaanForm", "ResetButton"},      {"RandForm", "ZoomLabel"},
        {"RandForm", "Label2"},          {"RandForm", "AantalLabel"},      {"RandForm", "Label3"},
        {"RandForm", "VergrotingLabel"}, {"RandForm", "Label4"},           {"RandForm", "CoordLabel"},
        {"RandForm", "Label5"},          {"RandForm", "BreedteLabel"},     {"RandForm", "Label6"},
        {"RandForm", "HoogteLabel"},     {"ToelichtingForm", "Memo1"},
    };
    // The background a text stands on: the nearest widget that fills its own.
    const auto achtergrond = [](const QWidget* w) {
        while (w->parentWidget() && !w->autoFillBackground())
            w = w->parentWidget();
        return VanQColor(w->palette().color(QPalette::Active, QPalette::Window));
    };
    int getoetst = 0;
    std::vector<std::string> vastGezien;
    for (TForm* venster : AlleVensters()) {
        const std::string vensterNaam = venster->objectName().toStdString();
        for (QWidget* w : venster->findChildren<QWidget*>()) {
            if (w->window() != venster || w->objectName().startsWith("qt_"))
                continue;
            TColor tekst = 0, achter = 0;
            if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull()) {
                tekst = VanQColor(label->palette().color(QPalette::Active, QPalette::WindowText));
                achter = achtergrond(label);
            } else if (qobject_cast<QPushButton*>(w)) {
                tekst = VanQColor(w->palette().color(QPalette::Active, QPalette::ButtonText));
                achter = VanQColor(w->palette().color(QPalette::Active, QPalette::Button));
            } else if (qobject_cast<QCheckBox*>(w)) {
                tekst = VanQColor(w->palette().color(QPalette::Active, QPalette::WindowText));
                achter = achtergrond(w);
            } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
                if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
                    continue; // the list's own text field, counted with the list
                tekst = VanQColor(w->palette().color(QPalette::Active, QPalette::Text));
                achter = VanQColor(w->palette().color(QPalette::Active, QPalette::Base));
            } else {
                continue;
            }
            const std::string naam = w->objectName().toStdString();
            if (vast.count({vensterNaam, naam})) {
                vastGezien.push_back(vensterNaam + "." + naam);
                continue;
            }
            ++getoetst;
            EXPECT_GE(KleurContrast(tekst, achter), 4.5)
                << vensterNaam << "." << naam << ": " << std::hex << tekst << " on " << achter;
        }
    }
    EXPECT_GT(getoetst, 60);
    // Every kept colour is still there (a name in the list that no longer exists would hide nothing).
    EXPECT_EQ(vastGezien.size(), vast.size());
    // The map's panel, which had teal on silver: now dark teal, 6.4 : 1.
    EXPECT_GE(KleurContrast(VanQColor(KaartForm->AantalLabel->palette().color(QPalette::WindowText)), clSilver), 6.0);
}
