// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a real window manager (Xvfb and openbox, started here on a free display,
// whatever DISPLAY says): the save dialog comes up over its window and takes the typed keys, and
// when it closes, by Return or by Escape, the window is active again with the focus where it was.
// The keys are real X key events (xdotool).
#include "openingform.h"
#include "randform.h"
#include "tekening.h"

#include "venster_hulp.h"
#include "xscherm.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace venster_hulp;

namespace {

// Xvfb and openbox for the whole test program, ended when it ends; Qt's own dialogs and the xcb
// platform, whatever the desktop around the tests.
xscherm::PriveScherm& Scherm()
{
    static xscherm::PriveScherm scherm(1280, 1024);
    return scherm;
}
const bool schermGestart = [] {
    if (Scherm().fout.empty()) {
        Scherm().MaakStandaard();
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QT_QPA_PLATFORMTHEME", "", 1);
        unsetenv("XDG_CURRENT_DESKTOP");
    }
    return true;
}();

// Waits, handling events, until the condition holds; false after five seconds.
bool WachtOp(const std::function<bool()>& voorwaarde)
{
    QElapsedTimer klok;
    klok.start();
    while (!voorwaarde()) {
        if (klok.elapsed() > 5000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        usleep(10000);
    }
    return true;
}

// Real key events through the X server.
int Xdotool(const std::string& argumenten)
{
    return std::system(("xdotool " + argumenten + " >/dev/null 2>&1").c_str());
}

// What a user sees of the save dialog while it is up.
struct Dialoogbeeld {
    bool gezien = false;
    bool overVenster = false; // lies inside its window's frame
    bool kindVanVenster = false;
};

// Once the save dialog is up and active: notes what it looks like and presses the keys.
void BijOpslaandialoog(Dialoogbeeld& beeld, const std::function<void()>& toetsen)
{
    auto* klok = new QTimer(qApp);
    klok->setInterval(20);
    QObject::connect(klok, &QTimer::timeout, klok, [klok, &beeld, toetsen] {
        auto* dialoog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialoog || QApplication::activeWindow() != dialoog)
            return;
        klok->stop();
        klok->deleteLater();
        beeld.gezien = true;
        beeld.overVenster = RandForm->frameGeometry().contains(dialoog->frameGeometry());
        beeld.kindVanVenster =
            dialoog->windowHandle() && dialoog->windowHandle()->transientParent() == RandForm->windowHandle();
        toetsen();
    });
    klok->start();
}

} // namespace

TEST(TekeningOpEchtScherm, TheSaveDialogTakesRealKeysAndGivesTheFocusBack)
{
    ASSERT_TRUE(schermGestart);
    ASSERT_EQ(Scherm().fout, "");
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_EQ(Xdotool("version"), 0) << "xdotool is needed for real key events";
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    BerichtenOpnemer berichten;
    MaakVensters();
    RandForm->Show();
    ASSERT_TRUE(WachtOp([] { return RandForm->isActiveWindow(); }));
    // The window opens where the opening window stands. Until the window manager has moved it
    // there, a dialog would be centred on where it first appeared.
    const QPoint plek(OpeningForm->Left(), OpeningForm->Top());
    ASSERT_TRUE(WachtOp([&] { return RandForm->frameGeometry().topLeft() == plek; }));
    TypEnEnter(RandForm->aEdit, "-0.75");
    TypEnEnter(RandForm->bEdit, "0.1");
    Klik(RandForm->TekenButton);
    ASSERT_TRUE(WachtOp([] { return QApplication::focusWidget() == RandForm->ResetButton; }));
    const Canvas& c = RandForm->PaintBox->Canvas();
    const std::vector<uint32_t> oppervlak(c.Data(), c.Data() + c.Breedte() * c.Hoogte());

    // A name typed over the suggested one, then Return.
    const QString pad = map.filePath("op het scherm");
    Dialoogbeeld beeld;
    BijOpslaandialoog(beeld, [&] {
        Xdotool("key --clearmodifiers ctrl+a");
        Xdotool("type --delay 5 '" + pad.toStdString() + "'");
        Xdotool("key Return");
    });
    ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
    EXPECT_TRUE(beeld.gezien);
    EXPECT_TRUE(beeld.overVenster);
    EXPECT_TRUE(beeld.kindVanVenster);
    EXPECT_TRUE(WachtOp([] { return RandForm->isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), RandForm->ResetButton);
    const QImage gelezen(pad + ".png", "PNG");
    EXPECT_EQ(gelezen.size(), QSize(601, 451));
    EXPECT_TRUE(Beeldpunten(gelezen) == oppervlak);

    // Escape closes it without saving.
    Dialoogbeeld weer;
    BijOpslaandialoog(weer, [] { Xdotool("key Escape"); });
    ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
    EXPECT_TRUE(weer.gezien);
    EXPECT_TRUE(WachtOp([] { return RandForm->isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), RandForm->ResetButton);
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{"op het scherm.png"});
    EXPECT_TRUE(berichten.berichten.empty());
    RuimVenstersOp();
}
