// SPDX-License-Identifier: GPL-3.0-or-later
// The program's shell: start-up, the menus and buttons that move between the six windows, quitting,
// the About box, and the four windows without computation as the user sees them.
#include "aboutbox.h"
#include "baanform.h"
#include "kaartform.h"
#include "lesform.h"
#include "navigatie.h"
#include "openingform.h"
#include "programma.h"
#include "randform.h"
#include "tekstform.h"
#include "venster_hulp.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>

using namespace venster_hulp;

namespace {

// Drives the program's windows by their buttons, menus and close boxes and checks which are then
// visible, where they stand, how they look and whether the event loop ends. The windows are global
// objects, so a test that needs a known start first calls the fixture's Begin, which leaves just
// the opening window up. Tests about quitting hand their actions to DraaiProgramma, which runs
// them inside the real event loop and returns its exit code. Questions to the user go through a
// hook that records them and gives prepared answers, except where a test removes it to work with
// the real boxes. The layout tests compare controls with tables of expected places, fonts and
// colours.
std::vector<TForm*> AlleVensters()
{
    return {OpeningForm, ToelichtingForm, BaanForm, AboutBox, HelpForm, RandForm, KaartForm, LesForm};
}

// The names come in the order of AlleVensters, not in the order in which the windows were shown.
// Expected lists must keep that order: BaanForm stands before AboutBox even when the About box was
// opened first.
std::vector<std::string> ZichtbareVensters()
{
    std::vector<std::string> namen;
    for (TForm* v : AlleVensters())
        if (v->Visible())
            namen.push_back(v->objectName().toStdString());
    return namen;
}

// Gives the top left corner that centres the window, frame included, on the whole primary screen;
// space taken by a task bar is not subtracted. On a screen 1920 wide, a frame 1000 wide gives x =
// (1920 - 1000) / 2 = 460 from the screen's left edge.
QPoint Midden(const QWidget* w)
{
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    const QSize m = w->frameGeometry().size();
    return {s.x() + (s.width() - m.width()) / 2, s.y() + (s.height() - m.height()) / 2};
}

QPoint Plek(const TForm* v)
{
    return {v->Left(), v->Top()};
}

// Runs the program's event loop with `actie` as its first event, as main() runs it; a safety net
// ends a loop that would not stop.
int DraaiProgramma(const std::function<void()>& actie)
{
    // The action is only queued here and runs once Application::Run handles events. Called
    // directly, it would try to end a loop that has not started yet, and such a request has no
    // effect in Qt.
    QTimer::singleShot(0, actie);
    // The timer lives on the stack, so it stops when the loop ends in time. After 20 seconds it
    // ends the loop with code 99; the callers expect 0, so a hanging program shows up as a failed
    // test instead of a blocked run.
    QTimer vangnet;
    vangnet.setSingleShot(true);
    QObject::connect(&vangnet, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    vangnet.start(20000);
    return Application::Run();
}

// The menu tree as lines "Bestand/Openen/Zwierlijn=Programma1"; submenus as "Bestand=Bestand1".
void MenuRegels(QMenu* menu, const QString& pad, QStringList& regels)
{
    // Walks depth first: a submenu's own line comes before the lines of its items, and each level
    // adds its text to the path. The expected trees are written in this same order.
    for (QAction* a : menu->actions()) {
        const QString hier = pad + "/" + a->text();
        if (a->menu()) {
            regels << hier + "=" + a->menu()->objectName();
            MenuRegels(a->menu(), hier, regels);
        } else {
            // A separator has neither text nor name, so it appears as "Bestand/=". That way the
            // trees also fix the places of the separators.
            regels << hier + "=" + a->objectName();
        }
        // Checked here, while walking, because the shortcut does not appear in the resulting
        // lines. It covers the items and submenus below the bar, not the entries of the bar
        // itself.
        EXPECT_TRUE(a->shortcut().isEmpty()) << hier.toStdString();
    }
}

// A window without a bar named MainMenu1 gives an empty list, which is what the test of the menus
// expects for AboutBox. Each entry of the bar must have a menu, since its name is read from that
// menu.
QStringList MenuBoom(TForm* v)
{
    QStringList regels;
    auto* balk = v->findChild<QMenuBar*>("MainMenu1");
    if (!balk)
        return regels;
    for (QAction* a : balk->actions()) {
        regels << a->text() + "=" + a->menu()->objectName();
        MenuRegels(a->menu(), a->text(), regels);
    }
    return regels;
}

} // namespace

// Begin is not part of the set-up: a test calls it when it needs the opening window shown. The
// start-up tests leave it out because they check that the windows begin hidden.
class Shell : public ProgrammaTest {
protected:
    // Shows the opening window as at start-up, with every other window hidden.
    void Begin()
    {
        // The opening window is passed over, because closing it is what ends the program. The
        // others are closed first, so that a window left visible by an earlier round cannot make a
        // later check succeed.
        for (TForm* v : AlleVensters())
            if (v != OpeningForm)
                v->Close();
        OpeningForm->Show();
    }
};

TEST_F(Shell, SevenWindowsExistHiddenWithTheOpeningWindowAsMainWindow)
{
    const std::vector<std::pair<TForm*, std::string>> titels = {
        {OpeningForm, "Het itereren van de functie f(z)=z^2+c"},
        {ToelichtingForm, "Toelichting"},
        {BaanForm, "Zwierlijn"},
        {AboutBox, "About"},
        {HelpForm, "Help"},
        {RandForm, "Grensveld"},
        {KaartForm, "Kaart van c"},
    };
    for (const auto& [venster, titel] : titels) {
        // Stops the test before a window that was not made is dereferenced by the checks below.
        ASSERT_NE(venster, nullptr);
        EXPECT_EQ(venster->Caption(), titel);
        EXPECT_FALSE(venster->Visible()) << titel;
    }
    EXPECT_EQ(TForm::MainForm(), OpeningForm);
}

TEST_F(Shell, AtStartOnlyTheOpeningWindowIsShownCentred)
{
    // These are filled inside the running loop and compared after it. By then the opening window
    // has been closed, so its visibility could no longer be read.
    std::vector<std::string> zichtbaar;
    QPoint plek, midden;
    const int code = DraaiProgramma([&] {
        // Nothing in this test shows the opening window itself, so finding it visible here means
        // that running the program did it.
        zichtbaar = ZichtbareVensters();
        plek = Plek(OpeningForm);
        midden = Midden(OpeningForm);
        // Closes through the window's platform handle, the way a click on the close box arrives,
        // so the window's handling of a close event is tested as well.
        OpeningForm->windowHandle()->close();
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(zichtbaar, std::vector<std::string>{"OpeningForm"});
    EXPECT_EQ(plek, midden);
}

TEST_F(Shell, ClosingTheOpeningWindowEndsTheProgramWithoutAQuestion)
{
    int daarna = 0;
    // If the loop ends with the timer still queued, destroying this object drops the call. Without
    // it a later test's loop could run the lambda, which would write to a local variable that is
    // gone.
    QObject context; // an event left in the queue dies with the test
    const int code = DraaiProgramma([&] {
        // Two more windows are opened first, so the test shows that closing the opening window
        // ends the program even while others are still visible.
        Klik(OpeningForm->findChild<QPushButton*>("BaanButton"));
        KiesMenu(OpeningForm, "Help2");
        OpeningForm->windowHandle()->close();
        // Queued after the close, this can only run if the loop carries on. That daarna is still 0
        // afterwards proves that the loop stopped at once.
        QTimer::singleShot(0, &context, [&] { ++daarna; });
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(daarna, 0);
    EXPECT_TRUE(berichten.berichten.empty());
}

TEST_F(Shell, MenusHaveTheirItemsInOrderWithoutShortcuts)
{
    // Each list is compared as a whole, so an item that is added, renamed, moved or dropped makes
    // the test fail until its line here is changed too. The texts are the Dutch ones; the object
    // names after "=" are what other tests use to choose an item.
    const std::map<TForm*, QStringList> bomen = {
        {OpeningForm,
         {"Bestand=Bestand1",
          "Bestand/Openen=Openen1",
          "Bestand/Openen/Zwierlijn=Programma1",
          "Bestand/Openen/Grensveld=Grensveld1",
          "Bestand/Openen/Toelichting=Uitleg1",
          "Bestand/Openen/Kaart van c=Kaart1",
          "Bestand/Openen/Lessen=Lessen1",
          "Bestand/=",
          "Bestand/Sessie opslaan…=SessieOpslaan1",
          "Bestand/Sessie openen…=SessieOpenen1",
          "Bestand/Sessie kopiëren als tekst=SessieKopieren1",
          "Bestand/Sessie plakken=SessiePlakken1",
          "Bestand/=",
          "Bestand/Afsluiten=Afsluiten1",
          "Help=Help1",
          "Help/Help=Help2",
          "Help/About=About1",
          "Help/Taal / Language=Taal1",
          "Help/Taal / Language/Nederlands=Taal_nl",
          "Help/Taal / Language/English=Taal_en"}},
        {BaanForm,
         {"Bestand=Bestand1",
          "Bestand/Openen=Openen1",
          "Bestand/Openen/Toelichting=Toelichting1",
          "Bestand/Openen/Grensveld=Grensveld1",
          "Bestand/Openen/Kaart van c=Kaart1",
          "Bestand/Openen/Lessen=Lessen1",
          "Bestand/Tekening opslaan…=Opslaan1",
          "Bestand/Tekening kopiëren=Kopieren1",
          "Bestand/Tekening afdrukken…=Afdrukken1",
          "Bestand/=",
          "Bestand/Sessie opslaan…=SessieOpslaan1",
          "Bestand/Sessie openen…=SessieOpenen1",
          "Bestand/Sessie kopiëren als tekst=SessieKopieren1",
          "Bestand/Sessie plakken=SessiePlakken1",
          "Bestand/=",
          "Bestand/Sluiten=Sluiten1",
          "Bestand/Afsluiten=Afsluiten1",
          "Help=Help1",
          "Help/Help=Help2",
          "Help/About=About1",
          "Help/Taal / Language=Taal1",
          "Help/Taal / Language/Nederlands=Taal_nl",
          "Help/Taal / Language/English=Taal_en"}},
        {RandForm,
         {"Bestand=Bestand1",
          "Bestand/Openen=Openen1",
          "Bestand/Openen/Zwierlijn=Zwierlijn1",
          "Bestand/Openen/Toelichting=Toelichting1",
          "Bestand/Openen/Kaart van c=Kaart1",
          "Bestand/Openen/Lessen=Lessen1",
          "Bestand/Tekening opslaan…=Opslaan1",
          "Bestand/Tekening kopiëren=Kopieren1",
          "Bestand/Tekening afdrukken…=Afdrukken1",
          "Bestand/=",
          "Bestand/Sessie opslaan…=SessieOpslaan1",
          "Bestand/Sessie openen…=SessieOpenen1",
          "Bestand/Sessie kopiëren als tekst=SessieKopieren1",
          "Bestand/Sessie plakken=SessiePlakken1",
          "Bestand/=",
          "Bestand/Sluiten=Sluiten1",
          "Bestand/Afsluiten=Afsluiten1",
          "Help=Help1",
          "Help/Help=Help2",
          "Help/About=About1",
          "Help/Taal / Language=Taal1",
          "Help/Taal / Language/Nederlands=Taal_nl",
          "Help/Taal / Language/English=Taal_en"}},
        {HelpForm,
         {"Bestand=Bestand1", "Bestand/Openen=Openen1", "Bestand/Openen/Zwierlijn=Programma1",
          "Bestand/Openen/Grensveld=Grensveld1", "Bestand/Openen/Toelichting=Toelichting1",
          "Bestand/Openen/Kaart van c=Kaart1", "Bestand/Openen/Lessen=Lessen1",
          "Bestand/=", "Bestand/Sessie opslaan…=SessieOpslaan1", "Bestand/Sessie openen…=SessieOpenen1",
          "Bestand/Sessie kopiëren als tekst=SessieKopieren1", "Bestand/Sessie plakken=SessiePlakken1", "Bestand/=",
          "Bestand/Sluiten=Sluiten1", "Bestand/Afsluiten=Afsluiten1", "About=About1", "About/About=About2"}},
        {ToelichtingForm,
         {"Bestand=Bestand1",
          "Bestand/Openen=Openen1",
          "Bestand/Openen/Zwierlijn=Programma1",
          "Bestand/Openen/Grensveld=Grensveld1",
          "Bestand/Openen/Kaart van c=Kaart1",
          "Bestand/Openen/Lessen=Lessen1",
          "Bestand/=",
          "Bestand/Sessie opslaan…=SessieOpslaan1",
          "Bestand/Sessie openen…=SessieOpenen1",
          "Bestand/Sessie kopiëren als tekst=SessieKopieren1",
          "Bestand/Sessie plakken=SessiePlakken1",
          "Bestand/=",
          "Bestand/Sluiten=Sluiten1",
          "Bestand/Afsluiten=Afsluiten1",
          "Help=Help1",
          "Help/Help=Help2",
          "Help/About=About1",
          "Help/Taal / Language=Taal1",
          "Help/Taal / Language/Nederlands=Taal_nl",
          "Help/Taal / Language/English=Taal_en"}},
        {KaartForm,
         {"Bestand=Bestand1",
          "Bestand/Openen=Openen1",
          "Bestand/Openen/Zwierlijn=Zwierlijn1",
          "Bestand/Openen/Grensveld=Grensveld1",
          "Bestand/Openen/Toelichting=Toelichting1",
          "Bestand/Openen/Lessen=Lessen1",
          "Bestand/=",
          "Bestand/Sessie opslaan…=SessieOpslaan1",
          "Bestand/Sessie openen…=SessieOpenen1",
          "Bestand/Sessie kopiëren als tekst=SessieKopieren1",
          "Bestand/Sessie plakken=SessiePlakken1",
          "Bestand/=",
          "Bestand/Sluiten=Sluiten1",
          "Bestand/Afsluiten=Afsluiten1",
          "Help=Help1",
          "Help/Help=Help2",
          "Help/About=About1",
          "Help/Taal / Language=Taal1",
          "Help/Taal / Language/Nederlands=Taal_nl",
          "Help/Taal / Language/English=Taal_en"}},
        {AboutBox, {}},
        {LesForm,
         {"Bestand=Bestand1",
          "Bestand/Openen=Openen1",
          "Bestand/Openen/Zwierlijn=Zwierlijn1",
          "Bestand/Openen/Grensveld=Grensveld1",
          "Bestand/Openen/Toelichting=Toelichting1",
          "Bestand/Openen/Kaart van c=Kaart1",
          "Bestand/=",
          "Bestand/Werkblad afdrukken…=WerkbladAfdrukken1",
          "Bestand/Werkblad opslaan als PDF…=WerkbladPdf1",
          "Bestand/Werkblad met antwoorden=AntwoordenCheck1",
          "Bestand/=",
          "Bestand/Sessie opslaan…=SessieOpslaan1",
          "Bestand/Sessie openen…=SessieOpenen1",
          "Bestand/Sessie kopiëren als tekst=SessieKopieren1",
          "Bestand/Sessie plakken=SessiePlakken1",
          "Bestand/=",
          "Bestand/Sluiten=Sluiten1",
          "Bestand/Afsluiten=Afsluiten1",
          "Help=Help1",
          "Help/Help=Help2",
          "Help/About=About1"}},
    };
    // On a failure the actual tree is printed as one line with "|" between the entries, which
    // makes it easy to lay beside the expected list.
    for (const auto& [venster, boom] : bomen)
        EXPECT_EQ(MenuBoom(venster), boom) << venster->objectName().toStdString() << "\n"
                                           << MenuBoom(venster).join("|").toStdString();
}

TEST_F(Shell, CommandsOpenTheirWindowAndHideTheirOwnExceptOnTheOpeningWindow)
{
    // One command to try: the window it is given in, the object name of the menu item or button,
    // and the window that must be visible afterwards.
    struct Geval {
        TForm* van;
        const char* commando; // menu item, or button of the opening window
        TForm* naar;
    };
    // clang-format off
    const Geval gevallen[] = {
        {OpeningForm, "Programma1", BaanForm},      {OpeningForm, "Grensveld1", RandForm},
        {OpeningForm, "Uitleg1", ToelichtingForm},  {OpeningForm, "Help2", HelpForm},
        {OpeningForm, "About1", AboutBox},          {OpeningForm, "btToelichting", ToelichtingForm},
        {OpeningForm, "BaanButton", BaanForm},      {OpeningForm, "RandButton", RandForm},
        {BaanForm, "Toelichting1", ToelichtingForm}, {BaanForm, "Grensveld1", RandForm},
        {BaanForm, "Help2", HelpForm},              {BaanForm, "About1", AboutBox},
        {RandForm, "Zwierlijn1", BaanForm},         {RandForm, "Toelichting1", ToelichtingForm},
        {RandForm, "Help2", HelpForm},              {RandForm, "About1", AboutBox},
        {HelpForm, "Programma1", BaanForm},         {HelpForm, "Grensveld1", RandForm},
        {HelpForm, "Toelichting1", ToelichtingForm}, {HelpForm, "About2", AboutBox},
        {ToelichtingForm, "Programma1", BaanForm},  {ToelichtingForm, "Grensveld1", RandForm},
        {ToelichtingForm, "Help2", HelpForm},       {ToelichtingForm, "About1", AboutBox},
        {OpeningForm, "Kaart1", KaartForm},         {OpeningForm, "KaartButton", KaartForm},
        {BaanForm, "Kaart1", KaartForm},            {RandForm, "Kaart1", KaartForm},
        {HelpForm, "Kaart1", KaartForm},            {ToelichtingForm, "Kaart1", KaartForm},
        {KaartForm, "Zwierlijn1", BaanForm},        {KaartForm, "Grensveld1", RandForm},
        {KaartForm, "Toelichting1", ToelichtingForm}, {KaartForm, "Help2", HelpForm},
        {KaartForm, "About1", AboutBox},
    };
    // clang-format on
    for (const auto& g : gevallen) {
        // Each round starts afresh. Otherwise the target could still be visible from an earlier
        // row, and the check that it is shown would pass without the command doing anything.
        Begin();
        TForm* van = g.van;
        TForm* naar = g.naar;
        van->Show();
        const std::string naam = van->objectName().toStdString() + " " + g.commando;
        // Buttons are looked for first and menu items only when no button has that name. So
        // "BaanButton" is clicked, while "Programma1" is chosen from the menu.
        if (auto* knop = van->findChild<QPushButton*>(g.commando))
            Klik(knop);
        else
            ASSERT_TRUE(KiesMenu(van, g.commando)) << naam;
        EXPECT_TRUE(naar->Visible()) << naam;
        // The window that gives the command stays only if it is the opening window or if the
        // target is the About box. BaanForm with "Grensveld1" must therefore be hidden, but with
        // "About1" it stays.
        const bool blijft = van == OpeningForm || naar == AboutBox;
        EXPECT_EQ(van->Visible(), blijft) << naam;
        EXPECT_TRUE(OpeningForm->Visible()) << naam;
        EXPECT_TRUE(van->isEnabled()) << naam;
    }
    EXPECT_TRUE(berichten.berichten.empty());
}

// A command that the program does not know is a fault of the layout, found when the window is made.
TEST_F(Shell, ALayoutsUnknownCommandIsRefused)
{
    // A bare form with one action is enough: the action's "naar" property names its target, and
    // "Nergens" matches no known one. The form is the action's parent and deletes it.
    TForm venster;
    auto* actie = new QAction(&venster);
    actie->setObjectName("Nergens1");
    actie->setProperty("naar", "Nergens");
    EXPECT_THROW(VerbindNavigatie(&venster), std::invalid_argument);
}

TEST_F(Shell, SluitenAndTheCloseBoxHideOnlyTheirWindow)
{
    for (TForm* v : {static_cast<TForm*>(BaanForm), static_cast<TForm*>(RandForm), static_cast<TForm*>(HelpForm),
                     static_cast<TForm*>(ToelichtingForm)}) {
        // Both ways of closing must have the same effect: false chooses Sluiten from the menu,
        // true closes through the window handle as the close box does.
        for (bool sluitKnop : {false, true}) {
            Begin();
            // The About box is opened as a bystander. It must still be visible afterwards, which
            // shows that only the chosen window was hidden.
            AboutBox->Show();
            v->Show();
            if (sluitKnop)
                v->windowHandle()->close();
            else
                ASSERT_TRUE(KiesMenu(v, "Sluiten1"));
            EXPECT_EQ(ZichtbareVensters(), (std::vector<std::string>{"OpeningForm", "AboutBox"}))
                << v->objectName().toStdString() << (sluitKnop ? " close box" : " Sluiten");
            // Closing must hide the window and not destroy it, since the same object is shown
            // again here and used in the next round.
            v->Show(); // it can be shown again
            EXPECT_TRUE(v->Visible());
        }
    }
    EXPECT_FALSE(Application::Beeindigd());
}

TEST_F(Shell, AfsluitenEndsTheProgramOnlyOnYes)
{
    for (TForm* v : AlleVensters()) {
        // AboutBox has no menu bar, so there is no Afsluiten to choose in it.
        if (v == AboutBox)
            continue;
        for (bool ja : {false, true}) {
            Begin();
            v->Show();
            // The answer "yes" sets this flag and it stays set. Without the reset, the "no" round
            // of the next window would find it true from the round before.
            Application::ZetBeeindigd(false);
            berichten.berichten.clear();
            // Exactly one answer is prepared, matching the single question that is expected. The
            // flag must then equal the answer given: false leaves the program running, true ends
            // it.
            berichten.antwoorden = {ja};
            ASSERT_TRUE(KiesMenu(v, "Afsluiten1"));
            ASSERT_EQ(berichten.berichten.size(), 1u);
            EXPECT_EQ(berichten.berichten[0].soort, DialogKind::Bevestiging);
            EXPECT_EQ(berichten.berichten[0].tekst, "Weet U zeker dat U wilt afsluiten?");
            EXPECT_EQ(Application::Beeindigd(), ja) << v->objectName().toStdString();
            // The flag alone marks the end here. No event loop runs in this test, so even after
            // "yes" the window must still be there.
            EXPECT_TRUE(v->Visible()); // nothing is closed
        }
    }
}

TEST_F(Shell, TheRealConfirmationEndsTheLoopOnEnterAndNotOnEscapeOrItsCloseBox)
{
    // Without the hook the program puts up its own message box, so the keys and the close box go
    // through the actual dialog instead of a prepared answer.
    SetDialogHook(nullptr); // the real boxes
    struct Geval {
        const char* naam;
        std::function<void(QMessageBox*)> antwoord;
        bool einde;
    };
    const Geval gevallen[] = {
        {"Escape", [](QMessageBox* b) { Toets(b, Qt::Key_Escape); }, false},
        {"close box", [](QMessageBox* b) { b->windowHandle()->close(); }, false},
        {"Enter", [](QMessageBox* b) { Toets(b, Qt::Key_Return, "\r"); }, true},
    };
    for (const auto& g : gevallen) {
        // Records whether the loop was still handling events after the box was answered; it must
        // be the opposite of einde.
        bool nogBezig = false;
        QObject context; // an event left in the queue dies with this round
        const int code = DraaiProgramma([&] {
            BaanForm->Show();
            // Set before the menu item is chosen, because the box appears during that choice and
            // the answer has to be waiting for it.
            BijDialoog(g.antwoord);
            KiesMenu(BaanForm, "Afsluiten1");
            // After Escape or the close box the loop goes on, so this runs, sees the orbit window
            // still there and closes the opening window to end the round. After Enter the loop is
            // already ending and this must not run. Either way the exit code is 0, so nogBezig is
            // what tells the cases apart.
            QTimer::singleShot(0, &context, [&] {
                nogBezig = true;
                EXPECT_TRUE(BaanForm->Visible());
                OpeningForm->Close();
            });
        });
        EXPECT_EQ(code, 0) << g.naam;
        EXPECT_EQ(nogBezig, !g.einde) << g.naam;
    }
}

TEST_F(Shell, AboutIsModelessAndHiddenByOkEnterOrItsCloseBoxButNotEscape)
{
    // One way to try to dismiss the box; verborgen tells whether the box must be hidden by it.
    struct Geval {
        const char* naam;
        std::function<void()> sluit;
        bool verborgen;
    };
    // Enter is sent once to the button and once to the box itself, because it has to work wherever
    // the focus is. Escape is the one row that must leave the box visible.
    const Geval gevallen[] = {
        {"OK", [] { Klik(AboutBox->findChild<QPushButton*>("OKButton")); }, true},
        {"Enter", [] { Enter(AboutBox->findChild<QPushButton*>("OKButton")); }, true},
        {"Enter in the box", [] { Enter(AboutBox); }, true},
        {"close box", [] { AboutBox->windowHandle()->close(); }, true},
        {"Escape", [] { Toets(AboutBox, Qt::Key_Escape); }, false},
    };
    for (const auto& g : gevallen) {
        Begin();
        BaanForm->Show();
        ASSERT_TRUE(KiesMenu(BaanForm, "About1"));
        ASSERT_TRUE(KiesMenu(BaanForm, "About1")); // again while visible: only to the front
        EXPECT_EQ(ZichtbareVensters(), (std::vector<std::string>{"OpeningForm", "BaanForm", "AboutBox"}));
        // Modeless is checked in two ways: no modal window is active in the application, and the
        // box does not have the modal property. The orbit window therefore stays usable beside it.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(AboutBox->isModal());
        g.sluit();
        EXPECT_EQ(AboutBox->Visible(), !g.verborgen) << g.naam;
        EXPECT_TRUE(BaanForm->Visible()) << g.naam;
    }
}

TEST_F(Shell, WindowsReappearWhereTheyWereAndTheBoundaryWindowOnTheOpeningWindow)
{
    Begin();
    // A place away from the centre, so that the boundary window landing on the opening window
    // cannot be confused with being centred.
    OpeningForm->SetLeft(40);
    OpeningForm->SetTop(30);
    for (TForm* v : {static_cast<TForm*>(HelpForm), static_cast<TForm*>(BaanForm), static_cast<TForm*>(ToelichtingForm),
                     static_cast<TForm*>(AboutBox)}) {
        v->Show();
        // The first time each of these windows is shown it is centred. After being moved to (7,
        // 9), closed and shown again it must be at (7, 9), so centring may happen only once.
        EXPECT_EQ(Plek(v), Midden(v)) << v->objectName().toStdString();
        v->SetLeft(7);
        v->SetTop(9);
        v->Close();
        v->Show();
        EXPECT_EQ(Plek(v), QPoint(7, 9)) << v->objectName().toStdString();
    }
    // From the opening window the boundary window lands on it; shown again while visible it stays.
    Klik(OpeningForm->findChild<QPushButton*>("RandButton"));
    EXPECT_EQ(Plek(RandForm), QPoint(40, 30));
    // Only the left side is moved, so the expected place becomes (100, 30). Had the second click
    // placed the window on the opening window again, it would be back at (40, 30).
    RandForm->SetLeft(100);
    Klik(OpeningForm->findChild<QPushButton*>("RandButton"));
    EXPECT_EQ(Plek(RandForm), QPoint(100, 30));
    // From the orbit window, "Grensveld" hides the orbit window and leaves the visible boundary
    // window where it is.
    BaanForm->Show();
    KiesMenu(BaanForm, "Grensveld1");
    EXPECT_FALSE(BaanForm->Visible());
    EXPECT_EQ(Plek(RandForm), QPoint(100, 30));
}

// ---- The four windows without computation, as laid out.

namespace {

// What one control must look like. The place is relative to the control's parent, the size of the
// letters is in pixels, and kleur is the colour of the text, not of the background.
struct Besturing {
    const char* naam;
    QPoint plek;
    QSize maat; // empty: the label fits its text
    const char* tekst;
    const char* familie; // nullptr: the window's default font
    int pixels;
    bool cursief;
    TColor kleur;
};

// A control that is missing ends this helper but not the test that called it, so the checks after
// the call still run.
void ControleerBesturingen(TForm* venster, const std::vector<Besturing>& besturingen)
{
    for (const auto& b : besturingen) {
        auto* w = venster->findChild<QWidget*>(b.naam);
        ASSERT_NE(w, nullptr) << b.naam;
        EXPECT_EQ(w->pos(), b.plek) << b.naam;
        QString tekst;
        if (auto* l = qobject_cast<QLabel*>(w))
            tekst = l->text();
        else if (auto* k = qobject_cast<QPushButton*>(w))
            tekst = k->text();
        EXPECT_EQ(tekst.toStdString(), b.tekst) << b.naam;
        // A row with {} as its size holds a default QSize, which counts as empty. The control must
        // then be exactly as wide as its text in its own font and one line high; spaces at the end
        // of a text count in that width.
        if (!b.maat.isEmpty()) {
            EXPECT_EQ(w->size(), b.maat) << b.naam;
        } else {
            const QFontMetrics maat(w->font());
            EXPECT_EQ(w->size(), QSize(maat.horizontalAdvance(tekst), maat.height())) << b.naam;
        }
        EXPECT_EQ(w->font().family().toStdString(), b.familie ? b.familie : "MS Sans Serif") << b.naam;
        EXPECT_EQ(w->font().pixelSize(), b.pixels) << b.naam;
        EXPECT_EQ(w->font().italic(), b.cursief) << b.naam;
        // Buttons and labels take their text colour from different palette roles, so the role is
        // chosen by the kind of control before comparing.
        const auto rol = qobject_cast<QPushButton*>(w) ? QPalette::ButtonText : QPalette::WindowText;
        EXPECT_EQ(VanQColor(w->palette().color(rol)), b.kleur) << b.naam;
    }
}

// The controls that Tab visits, in order, starting from the first.
std::vector<std::string> TabVolgorde(TForm* venster, QWidget* eerste, int aantal)
{
    std::vector<std::string> namen;
    QWidget* w = eerste;
    for (int i = 0; i < aantal; ++i) {
        namen.push_back(w->objectName().toStdString());
        // Moves on past controls that Tab does not stop at or that are not visible in the window.
        // The focus chain is a ring, so stopping at the first control as well keeps this from
        // going round for ever when nothing else qualifies.
        do
            w = w->nextInFocusChain();
        while (w != eerste && (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(venster)));
    }
    return namen;
}

} // namespace

TEST_F(Shell, OpeningWindowLayout)
{
    OpeningForm->Show();
    EXPECT_EQ(OpeningForm->centralWidget()->size(), QSize(992, 654));
    // Equal limits mean that the user cannot resize the window, although its maximize button is
    // still expected below.
    EXPECT_EQ(OpeningForm->minimumSize(), OpeningForm->maximumSize());
    EXPECT_TRUE(OpeningForm->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(OpeningForm->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(OpeningForm->Color(), clSilver);
    const TColor rood = clRed, navy = clNavy;
    // clang-format off
    ControleerBesturingen(
        OpeningForm,
        {
            {"Label2", {50, 50}, {}, "Het itereren van de functie f(z)=z^2+c ", "Comic Sans MS", 48, true, rood},
            {"Label3", {50, 460}, {}, "Voor directe toegang tot het programma 'Zwierlijn', klik hier: ", "Comic Sans MS", 19, true, navy},
            {"Label1", {160, 500}, {}, "Voor directe toegang tot het programma 'Grensveld', klik hier: ", "Comic Sans MS", 19, true, navy},
            {"Label4", {190, 550}, {}, "Voor een toelichting op wat het programma doet, klik hier:  ", "Comic Sans MS", 19, true, navy},
            {"btToelichting", {770, 550}, {101, 25}, "Toelichting ", "Comic Sans MS", 15, true, rood},
            {"BaanButton", {740, 460}, {171, 25}, "Zwierlijn", "Comic Sans MS", 15, true, rood},
            {"RandButton", {740, 500}, {171, 25}, "Grensveld", "Comic Sans MS", 15, true, rood},
            {"Label5", {230, 600}, {}, "Voor een kaart van alle waarden van c, klik hier: ", "Comic Sans MS", 19, true, navy},
            {"KaartButton", {740, 600}, {171, 25}, "Kaart van c", "Comic Sans MS", 15, true, clDonkerRood},
            {"Label6", {260, 628}, {}, "Voor lessen met vragen en opdrachten, klik hier: ", "Comic Sans MS", 19, true, navy},
            {"LessenButton", {740, 628}, {171, 23}, "Lessen", "Comic Sans MS", 15, true, clDonkerRood},
        });
    // clang-format on
    auto* titel = OpeningForm->findChild<QLabel*>("Label2");
    // A pixel in the corner, clear of the letters, shows the background of the title.
    EXPECT_EQ(SchermPixel(titel, 1, 1), clMedGray);
    // There are five controls to visit and six are asked for, so the sixth must be the first
    // again. This shows that the order closes and that no further control takes part.
    EXPECT_EQ(TabVolgorde(OpeningForm, OpeningForm->findChild<QWidget*>("btToelichting"), 6),
              (std::vector<std::string>{"btToelichting", "BaanButton", "RandButton", "KaartButton", "LessenButton",
                                        "btToelichting"}));
}

TEST_F(Shell, OpeningPictureStandsUnscaledWithASilverStripAtItsRight)
{
    // The label is 300 pixels wide and the picture 297. Columns 0 to 296 must therefore be the
    // picture's own pixels, and columns 297 to 299 the silver behind it; a scaled picture would
    // fail on both counts.
    OpeningForm->Show();
    auto* plaats = OpeningForm->findChild<QLabel*>("Illustratie");
    ASSERT_NE(plaats, nullptr);
    EXPECT_EQ(plaats->geometry(), QRect(310, 130, 300, 300));
    const QImage plaatje(":/pictures/opening.bmp");
    ASSERT_FALSE(plaatje.isNull());
    ASSERT_EQ(plaatje.size(), QSize(297, 300));
    // Taken from the central widget and not from the label, so what shows beside the picture is
    // included as the user sees it.
    const QImage scherm = OpeningForm->centralWidget()->grab(QRect(310, 130, 300, 300)).toImage();
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            const TColor verwacht = x < 297 ? VanQColor(plaatje.pixelColor(x, y)) : clSilver;
            ASSERT_EQ(VanQColor(scherm.pixelColor(x, y)), verwacht) << x << "," << y;
        }
    }
}

TEST_F(Shell, AboutBoxLayoutAndStretchedPicture)
{
    AboutBox->Show();
    EXPECT_EQ(AboutBox->centralWidget()->size(), QSize(298, 240));
    EXPECT_EQ(AboutBox->findChild<QMenuBar*>(), nullptr);
    EXPECT_FALSE(AboutBox->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(AboutBox->windowFlags() & Qt::WindowCloseButtonHint);
    auto* paneel = AboutBox->findChild<QFrame*>("Panel1");
    ASSERT_NE(paneel, nullptr);
    EXPECT_EQ(paneel->geometry(), QRect(8, 8, 281, 183));
    EXPECT_EQ(paneel->frameShape(), QFrame::Box);
    EXPECT_EQ(paneel->frameShadow(), QFrame::Sunken);
    const TColor tekst = clWindowText();
    // Positions are relative to the parent: ProductName at (88, 16) lies in Panel1, which is
    // itself at (8, 8), so it appears at (96, 24) in the box. That is why the parents are checked
    // as well.
    ControleerBesturingen(AboutBox, {
                                        {"ProductName", {88, 16}, {}, "Zwierlijn", nullptr, 11, false, tekst},
                                        {"Version", {88, 40}, {}, "Version 3.1", nullptr, 11, false, tekst},
                                        {"OKButton", {111, 200}, {75, 25}, "OK", nullptr, 11, false, tekst},
                                    });
    for (const char* naam : {"ProgramIcon", "ProductName", "Version", "OwnerLine", "Comments"})
        EXPECT_EQ(AboutBox->findChild<QWidget*>(naam)->parentWidget(), paneel) << naam;
    auto* eigenaar = AboutBox->findChild<QLabel*>("OwnerLine");
    auto* commentaar = AboutBox->findChild<QLabel*>("Comments");
    EXPECT_EQ(eigenaar->pos(), QPoint(8, 80));
    EXPECT_EQ(eigenaar->text(), BronTekst(":/texts/about-owner.txt").trimmed());
    EXPECT_FALSE(eigenaar->text().isEmpty());
    EXPECT_EQ(commentaar->geometry().topLeft(), QPoint(8, 104));
    EXPECT_EQ(commentaar->width(), 267);
    EXPECT_TRUE(commentaar->wordWrap());
    EXPECT_EQ(commentaar->text(), BronTekst(":/texts/about-comment.txt").trimmed());
    // The wrapped comment must be exactly as high as its text needs at 267 pixels wide, so a
    // longer text makes the label grow instead of being cut off.
    EXPECT_EQ(commentaar->height(), commentaar->heightForWidth(267));

    auto* icoon = AboutBox->findChild<QLabel*>("ProgramIcon");
    EXPECT_EQ(icoon->geometry(), QRect(8, 8, 65, 57));
    const QImage plaatje(":/pictures/about.bmp");
    ASSERT_EQ(plaatje.size(), QSize(32, 32));
    const QImage scherm = icoon->grab().toImage();
    // Every pixel of the control is a pixel of the picture, from its place scaled 32/65 and 32/57.
    for (int y = 0; y < 57; ++y)
        for (int x = 0; x < 65; ++x) {
            const TColor p = VanQColor(scherm.pixelColor(x, y));
            // Maps a pixel of the control back to the 32 by 32 picture with whole-number division.
            // The last one, (64, 56), gives 64 * 32 / 65 = 31 and 56 * 32 / 57 = 31, so the result
            // stays inside the picture.
            const int bx = x * 32 / 65, by = y * 32 / 57;
            bool gevonden = false;
            // A neighbour one pixel away is accepted too, because scaling may round differently
            // from the division above. The rectangle test skips neighbours outside the picture,
            // such as -1 at the left edge.
            for (int dy = -1; dy <= 1 && !gevonden; ++dy)
                for (int dx = -1; dx <= 1 && !gevonden; ++dx)
                    if (QRect(0, 0, 32, 32).contains(bx + dx, by + dy))
                        gevonden = VanQColor(plaatje.pixelColor(bx + dx, by + dy)) == p;
            ASSERT_TRUE(gevonden) << x << "," << y;
        }
    // The search above would allow a shift of one pixel, so two opposite corners are compared
    // exactly to show that the picture fills the whole control.
    EXPECT_EQ(VanQColor(scherm.pixelColor(0, 0)), VanQColor(plaatje.pixelColor(0, 0)));
    EXPECT_EQ(VanQColor(scherm.pixelColor(64, 56)), VanQColor(plaatje.pixelColor(31, 31)));
}

// Adds a table of the two windows that show a long text in Memo1, so that the same checks run on
// both.
class Memo : public Shell {
protected:
    struct Venster {
        TForm* venster;
        // The resource with the text; the memo must hold exactly its contents.
        const char* bron;
        QRect plek;
        TColor kleur;
    };
    // The table is built at each call, so it takes up the window pointers as they are at that
    // moment.
    std::vector<Venster> Vensters()
    {
        return {{HelpForm, ":/texts/help.txt", QRect(20, 20, 921, 611), clNavy},
                {ToelichtingForm, ":/texts/toelichting.txt", QRect(40, 32, 861, 601), clRed}};
    }
};

TEST_F(Memo, TextWindowsHoldTheirTextReadOnlyInComicAt16Pixels)
{
    HelpForm->Show();
    ToelichtingForm->Show();
    EXPECT_EQ(HelpForm->centralWidget()->size(), QSize(992, 654));
    EXPECT_EQ(HelpForm->Color(), clBtnFace());
    EXPECT_EQ(ToelichtingForm->Color(), clBtnShadow());
    EXPECT_EQ(ToelichtingForm->frameGeometry().size(), QSize(1000, 700));
    for (const auto& v : Vensters()) {
        v.venster->Show();
        auto* memo = v.venster->findChild<QPlainTextEdit*>("Memo1");
        ASSERT_NE(memo, nullptr);
        const std::string naam = v.venster->objectName().toStdString();
        EXPECT_EQ(memo->geometry(), v.plek) << naam;
        EXPECT_EQ(memo->toPlainText(), BronTekst(v.bron)) << naam;
        EXPECT_FALSE(memo->toPlainText().isEmpty()) << naam;
        EXPECT_EQ(memo->font().family(), "Comic Sans MS");
        EXPECT_EQ(memo->font().pixelSize(), 16);
        EXPECT_TRUE(memo->font().italic());
        EXPECT_EQ(VanQColor(memo->palette().color(QPalette::Text)), v.kleur) << naam;
        EXPECT_EQ(VanQColor(memo->palette().color(QPalette::Base)), clWindow()) << naam;
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        // Typing changes nothing; selecting and copying work.
        const QString tekst = memo->toPlainText();
        // The memo gets the focus first, so that the keys below reach it as they would from a
        // user. Otherwise the text could stay unchanged merely because nothing arrived.
        VraagFocus(memo);
        Typ(memo, "xyz");
        Toets(memo, Qt::Key_Backspace);
        Toets(memo, Qt::Key_Delete);
        EXPECT_EQ(memo->toPlainText(), tekst) << naam;
        Toets(memo, Qt::Key_A, "a", Qt::ControlModifier);
        Toets(memo, Qt::Key_C, "c", Qt::ControlModifier);
        // The expected text goes from line breaks to Qt's paragraph separator U+2029 and back, so
        // "a", break, "b" ends as it began. The clipboard must therefore hold ordinary line
        // breaks, not the separators Qt uses inside a selection.
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  tekst.split('\n').join(QChar(0x2029)).replace(QChar(0x2029), '\n'))
            << naam;
    }
}

TEST_F(Memo, TheScrollBarReachesTheLastLine)
{
    for (const auto& v : Vensters()) {
        v.venster->Show();
        auto* memo = v.venster->findChild<QPlainTextEdit*>("Memo1");
        QScrollBar* balk = memo->verticalScrollBar();
        // The text must be longer than the memo is high; otherwise there would be nothing to
        // scroll and the checks below would prove nothing.
        EXPECT_GT(balk->maximum(), 0) << v.bron;
        EXPECT_EQ(memo->cursorForPosition(QPoint(5, 5)).blockNumber(), 0);
        balk->setValue(balk->maximum());
        // Blocks are numbered from 0, so the last of them is one less than their count. Each block
        // is one paragraph of the text, however many lines it wraps to.
        const int laatste = memo->document()->blockCount() - 1;
        // This rectangle is in the coordinates of the viewport, so it has to be asked for after
        // scrolling. It is first tested to lie wholly in view, and then its height is used to look
        // up which paragraph is there.
        const QRect onder = memo->cursorRect(QTextCursor(memo->document()->lastBlock()));
        EXPECT_TRUE(memo->viewport()->rect().contains(onder)) << v.bron;
        EXPECT_EQ(memo->cursorForPosition(QPoint(5, onder.center().y())).blockNumber(), laatste) << v.bron;
    }
}

TEST_F(Memo, ExplanationWindowResizesWithScrollBarsAndItsMemoKeepsItsPlace)
{
    ToelichtingForm->Show();
    auto* memo = ToelichtingForm->findChild<QPlainTextEdit*>("Memo1");
    auto* vlak = ToelichtingForm->findChild<QScrollArea*>("ZwSchuifVlak");
    ASSERT_NE(vlak, nullptr);
    EXPECT_EQ(ToelichtingForm->BorderStyle(), TBorderStyle::bsSizeable);
    EXPECT_NE(ToelichtingForm->minimumSize(), ToelichtingForm->maximumSize());
    // The form's size includes the menu bar, but the scroll area gets only what is below it, so
    // the bar's height is taken off before comparing.
    const int menu = ToelichtingForm->menuBar()->height();
    // The last size is a close fit: 910 by 640 below the menu leaves 9 pixels to the right of the
    // memo and 7 under it, and must still do without scroll bars.
    for (const QSize maat : {QSize(1200, 900), QSize(600, 400), QSize(1000, 700), QSize(910, 640 + menu)}) {
        ToelichtingForm->resize(maat);
        Verwerk();
        // The memo ends at 40 + 861 = 901 across and 32 + 601 = 633 down. A scroll bar is expected
        // once the room is smaller than that in either direction: 600 by 400 needs one, 1200 by
        // 900 does not.
        const bool kleiner = maat.width() < 901 || maat.height() - menu < 633;
        EXPECT_EQ(vlak->horizontalScrollBar()->isVisible() || vlak->verticalScrollBar()->isVisible(), kleiner)
            << maat.width() << "x" << maat.height();
        // The memo neither moves nor stretches with the window; extra room stays empty.
        EXPECT_EQ(memo->geometry(), QRect(40, 32, 861, 601));
        // The point (5, 5) lies left of and above the memo, so it shows the window's own
        // background.
        EXPECT_EQ(SchermPixel(vlak->viewport(), 5, 5), clBtnShadow());
    }
}
