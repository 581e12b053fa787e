// SPDX-License-Identifier: GPL-3.0-or-later
// The guard around every handler, and the connections of buttons, Enter keys and list selections.
#include "getal.h"
#include "venster_hulp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <cfenv>
#include <gtest/gtest.h>

using namespace venster_hulp;

namespace {

// Checks that an exception thrown in a handler ends that handler, becomes one error report and
// leaves the program and its arithmetic mode usable. The fixture's recorder collects the reports,
// so the tests read them from a list and no dialog has to be answered. The other tests send
// clicks, keys and selections through the connecting functions and count how often the handlers
// run. The helpers read and disturb the x87 control word with inline assembly, which ties the code
// to x86 processors.
uint16_t X87Besturing()
{
    uint16_t cw = 0;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

// Leaves the two floating point units in different wrong modes: fesetround sets rounding down for
// both SSE and x87, then fldcw replaces the x87 word. In the other order fesetround would
// overwrite the x87 rounding again.
void VerstoorRekenModus()
{
    std::fesetround(FE_DOWNWARD);
    uint16_t cw = 0x0C7F & ~0x0300; // round toward zero, 24-bit significand
    asm volatile("fldcw %0" : : "m"(cw));
}

} // namespace

class Bewaking : public ::testing::Test {
protected:
    void SetUp() override { ToolkitStarten(); }
    // New for each test, so its list starts empty.
    BerichtenOpnemer berichten;
};

TEST_F(Bewaking, AnErrorEndsTheHandlerIsReportedAndTheProgramGoesOn)
{
    struct Geval {
        const char* naam;
        std::function<void()> gooi;
        std::string rapport;
    };
    // The reports show the rule for the full stop: added after a plain message, not doubled after
    // "Al klaar.", and not added to an empty one. 1e19 lies above 9.22e18, the largest signed
    // 64-bit integer.
    const Geval gevallen[] = {
        // (The overflow is raised as the conversion to double raises it: that conversion itself would
        // give the largest double instead under the disturbed rounding.)
        {"overflow", [] { GooiOverflow(); }, "Floating point overflow."},
        {"conversie", [] { TekstNaarGetal("abc"); }, "'abc' is not a valid floating point value."},
        {"ongeldig", [] { Afronden(1e19L); }, "Invalid floating point operation."},
        {"deling", [] { throw EZeroDivide(); }, "Floating point division by zero."},
        {"eigen punt", [] { throw std::runtime_error("Al klaar."); }, "Al klaar."},
        {"lege melding", [] { throw std::runtime_error(""); }, ""},
    };
    for (const auto& g : gevallen) {
        // The recorder is shared by all rounds; without this the count of one report would fail
        // from the second round on.
        berichten.berichten.clear();
        int voor = 0, na = 0;
        Bewaak([&] {
            ++voor;
            // Disturbed inside the handler and just before the throw, so the normal mode seen
            // afterwards must have been restored on the error path.
            VerstoorRekenModus();
            g.gooi();
            ++na;
        });
        EXPECT_EQ(voor, 1) << g.naam;
        EXPECT_EQ(na, 0) << g.naam;
        ASSERT_EQ(berichten.berichten.size(), 1u) << g.naam;
        EXPECT_EQ(berichten.berichten[0].soort, DialogKind::FoutRapport);
        EXPECT_EQ(berichten.berichten[0].tekst, g.rapport) << g.naam;
        // The arithmetic mode is back: round to nearest with the full 64-bit significand.
        EXPECT_EQ(std::fegetround(), FE_TONEAREST) << g.naam;
        // The mask takes bits 8 to 11, precision and rounding. 0x0300 is 64-bit and nearest; the
        // disturbed word would give 0x0C00.
        EXPECT_EQ(X87Besturing() & 0x0F00, 0x0300) << g.naam;
        // volatile forces the division to happen at run time, in the mode now set, while 1.0L /
        // 3.0L can be computed by the compiler. A 24-bit quotient would differ.
        volatile long double een = 1, drie = 3;
        EXPECT_EQ(een / drie, 1.0L / 3.0L) << g.naam;
    }
}

TEST_F(Bewaking, ANonStandardExceptionIsReportedToo)
{
    // An int does not derive from std::exception and has no message, so only the kind of report is
    // checked.
    Bewaak([] { throw 42; });
    ASSERT_EQ(berichten.berichten.size(), 1u);
    EXPECT_EQ(berichten.berichten[0].soort, DialogKind::FoutRapport);
}

TEST_F(Bewaking, AClickHandlerThatFailsLeavesTheButtonWorking)
{
    QPushButton knop("Teken");
    knop.show();
    int klikken = 0;
    Verbind(&knop, &QPushButton::clicked, [&] {
        ++klikken;
        // Only the first click fails, after it was counted. Two clicks therefore give a count of 2
        // and a single report.
        if (klikken == 1)
            TekstNaarGetal("");
    });
    Klik(&knop);
    Klik(&knop);
    EXPECT_EQ(klikken, 2);
    EXPECT_EQ(berichten.Teksten(DialogKind::FoutRapport),
              std::vector<std::string>{"'' is not a valid floating point value."});
}

TEST_F(Bewaking, MenuActionsRunTheirHandlers)
{
    QAction actie("Sluiten");
    int keren = 0;
    Verbind(&actie, &QAction::triggered, [&] { ++keren; });
    actie.trigger();
    EXPECT_EQ(keren, 1);
}

// Records the keys that reach the handler and, separately, the Enter presses that the edit field
// itself still handles.
class Toetsen : public Bewaking {
protected:
    void SetUp() override
    {
        Bewaking::SetUp();
        OnKeyPress(&veld, [this](char& key) {
            // Stored before key can be set to 0 and before the throw, so the list also holds
            // swallowed and failing presses.
            toetsen.push_back(key);
            if (slikken)
                key = 0;
            if (gooien)
                throw EOverflow();
        });
        // Connected directly to Qt's own signal, so it counts only presses that the handler let
        // through.
        QObject::connect(&veld, &QLineEdit::returnPressed, [this] { ++doorgegeven; });
    }
    QLineEdit veld;
    std::vector<char> toetsen;
    bool slikken = false;
    bool gooien = false;
    int doorgegeven = 0;
};

TEST_F(Toetsen, OnlyEnterReachesTheHandlerAndOtherKeysEdit)
{
    Typ(&veld, "0,5");
    Toets(&veld, Qt::Key_Backspace);
    Typ(&veld, "6");
    EXPECT_TRUE(toetsen.empty());
    EXPECT_EQ(veld.text(), "0,6");
    Toets(&veld, Qt::Key_Return, "\r");
    Toets(&veld, Qt::Key_Enter, "\r", Qt::KeypadModifier);
    // Return and the keypad's Enter both arrive as character 13.
    EXPECT_EQ(toetsen, (std::vector<char>{13, 13}));
    EXPECT_EQ(doorgegeven, 2);
    EXPECT_EQ(veld.text(), "0,6");
}

TEST_F(Toetsen, KeySetToZeroIsSwallowedAndErrorsAreReported)
{
    slikken = true;
    Enter(&veld);
    EXPECT_EQ(doorgegeven, 0);
    slikken = false;
    gooien = true;
    Enter(&veld);
    // One press swallowed and one that failed; both were recorded before that happened.
    EXPECT_EQ(toetsen.size(), 2u);
    EXPECT_EQ(berichten.Teksten(DialogKind::FoutRapport), std::vector<std::string>{"Floating point overflow."});
}

TEST_F(Bewaking, ListSelectionRunsOnlyWhenTheUserPicks)
{
    QComboBox lijst;
    lijst.addItems({"Kies", "10°", "30°"});
    int gekozen = -1, keren = 0;
    OnSelect(&lijst, [&] {
        ++keren;
        gekozen = lijst.currentIndex();
    });
    // Changes made by code must not run the handler. The second one also puts the list back on
    // item 0, so that Down leads to item 1.
    lijst.setCurrentIndex(2);
    lijst.setCurrentIndex(0);
    EXPECT_EQ(keren, 0);
    Toets(&lijst, Qt::Key_Down); // the user steps to the next item
    EXPECT_EQ(keren, 1);
    // Read inside the handler, which shows that the new index is already set when it runs.
    EXPECT_EQ(gekozen, 1);
}

TEST_F(Bewaking, FocusingADisabledOrHiddenControlLeavesTheFocusWhereItIs)
{
    QMainWindow venster;
    auto* inhoud = new QWidget;
    auto* laag = new QVBoxLayout(inhoud);
    auto* a = new QLineEdit;
    auto* b = new QLineEdit;
    auto* c = new QLineEdit;
    laag->addWidget(a);
    laag->addWidget(b);
    laag->addWidget(c);
    venster.setCentralWidget(inhoud);
    venster.show();
    VraagFocus(a);
    // Asks the window for its focus child, which does not depend on the window being the active
    // one.
    EXPECT_EQ(venster.focusWidget(), a);
    b->setEnabled(false);
    VraagFocus(b);
    EXPECT_EQ(venster.focusWidget(), a);
    c->hide();
    VraagFocus(c);
    EXPECT_EQ(venster.focusWidget(), a);
    // The same field that was refused while disabled takes the focus once enabled, so the refusal
    // leaves no lasting effect.
    b->setEnabled(true);
    VraagFocus(b);
    EXPECT_EQ(venster.focusWidget(), b);
    // A refused focus request is no error and gives no report.
    EXPECT_TRUE(berichten.berichten.empty());
}
