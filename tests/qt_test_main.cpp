// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for the window tests: one QApplication for the whole program.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // The program's settings (the language chosen) go into a folder of this run, never the user's.
    QTemporaryDir instellingen;
    qputenv("XDG_CONFIG_HOME", instellingen.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
