// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up the window tests share: the program's seven windows made afresh for each test, as the
// program makes them at start-up, with the message boxes recorded instead of shown, and taken down
// again after the test.
#pragma once

#include "getal.h"
#include "openingform.h"
#include "tekening.h"
#include "toolkit.h"
#include "venster_hulp.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The number an edit field's text reads back as.
inline double Gelezen(const QLineEdit* veld)
{
    return NaarDouble(TekstNaarGetal(veld->text().toStdString()));
}

class ProgrammaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ToolkitStarten();
        ZetDecimaalTeken('.');
        MaakVensters();
        Application::ZetBeeindigd(false);
    }
    void TearDown() override
    {
        SetBestandKeuzeHook(nullptr);
        SetAfdrukKeuzeHook(nullptr);
        RuimVenstersOp();
        venster_hulp::Verwerk();
    }

    // Shows the window and makes it the active one, as a click on it would.
    static void Toon(TForm* v)
    {
        v->Show();
        QApplication::setActiveWindow(v);
        venster_hulp::Verwerk();
    }

    // The texts of the information messages and of the error reports shown, in order.
    std::vector<std::string> Info() const { return berichten.Teksten(DialogKind::Informatie); }
    std::vector<std::string> Fouten() const { return berichten.Teksten(DialogKind::FoutRapport); }

    venster_hulp::BerichtenOpnemer berichten;
};
