// The message boxes: the texts they carry, the real dialogs answered with keys, and the test hook.
#include "venster_hulp.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>

using namespace venster_hulp;

TEST(FoutRapport, FullStopIsAddedOnlyAfterACharacterAboveTheFullStop)
{
    struct Geval {
        std::string melding;
        std::string tekst;
    };
    const Geval gevallen[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"'0.5' is not a valid floating point value", "'0.5' is not a valid floating point value."},
        {"", ""},
        {"Klaar.", "Klaar."},
        {"Let op!", "Let op!"},
        {"eindigt op spatie ", "eindigt op spatie "},
        {"tussen haakjes)", "tussen haakjes)"},
        {"komma,", "komma,"},
        {"min-", "min-"},
        {"aanhalingsteken\"", "aanhalingsteken\""},
        {"apostrof'", "apostrof'"},
        {"schuine streep/", "schuine streep/."}, // '/' comes right after '.'
        {"getal 0", "getal 0."},
        {"vraag?", "vraag?."},
        {"dubbele punt:", "dubbele punt:."},
        {"straße", "straße."},               // a character beyond ASCII
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(MetPunt(g.melding), g.tekst) << "melding: [" << g.melding << "]";
}

TEST(ApplicatieTitel, FileNameUpToTheFirstDotWithTheRestInLowerCase)
{
    struct Geval {
        std::string pad;
        std::string titel;
    };
    const Geval gevallen[] = {
        {"ZWIER.LIJN.EXE", "Zwier"},
        {"Zwierlijn.exe", "Zwierlijn"},
        {"/usr/bin/zwierlijn", "zwierlijn"},
        {"/opt/v1.2/ZWIERLIJN", "Zwierlijn"},     // a dot in the folder does not count
        {"./bin/gRENSVELD.tar.gz", "grensveld"},
        {"/tmp/ÉCOLE.EXE", "École"},              // non-ASCII letters are lowered too
        {"/tmp/.verborgen", ""},
        {"", ""},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(ApplicatieTitelVan(g.pad), g.titel) << "pad: " << g.pad;
}

TEST(ApplicatieTitel, ComesFromTheRunningExecutable)
{
    EXPECT_EQ(ApplicatieTitel(), "berichten_test");
}

class EchteBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ToolkitStarten();
        SetDialogHook(nullptr);
    }

    // Shows the box with `toon` while `actie` handles it; returns what the box looked like.
    struct Gezien {
        QString titel, tekst;
        QMessageBox::Icon icoon = QMessageBox::NoIcon;
        QStringList knoppen;
        QString standaard;
        bool modaal = false;
    };
    Gezien Toon(const std::function<void()>& toon, const std::function<void(QMessageBox*)>& actie)
    {
        Gezien g;
        BijDialoog([&g, actie](QMessageBox* box) {
            g.titel = box->windowTitle();
            g.tekst = box->text();
            g.icoon = box->icon();
            // The buttons from left to right as they stand in the box.
            QList<QAbstractButton*> knoppen = box->buttons();
            std::sort(knoppen.begin(), knoppen.end(), [box](QAbstractButton* a, QAbstractButton* b) {
                return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
            });
            for (QAbstractButton* k : knoppen)
                g.knoppen << k->text();
            g.standaard = box->defaultButton() ? box->defaultButton()->text() : QString();
            g.modaal = box->isModal() && box->windowModality() == Qt::ApplicationModal;
            actie(box);
        });
        toon();
        return g;
    }
};

TEST_F(EchteBox, ConfirmationIsAnsweredYesOnlyByYesOrEnter)
{
    struct Geval {
        const char* naam;
        std::function<void(QMessageBox*)> antwoord;
        bool ja;
    };
    const Geval gevallen[] = {
        {"Enter", [](QMessageBox* b) { Toets(b, Qt::Key_Return, "\r"); }, true},
        {"Yes", [](QMessageBox* b) { Klik(b->findChild<QPushButton*>("Yes")); }, true},
        {"Escape", [](QMessageBox* b) { Toets(b, Qt::Key_Escape); }, false},
        {"Cancel", [](QMessageBox* b) { Klik(b->findChild<QPushButton*>("Cancel")); }, false},
        {"close box", [](QMessageBox* b) { b->windowHandle()->close(); }, false},
    };
    for (const auto& g : gevallen) {
        bool ja = !g.ja;
        const Gezien gezien = Toon([&] { ja = Bevestig("Weet U zeker dat U wilt afsluiten?"); }, g.antwoord);
        EXPECT_EQ(ja, g.ja) << g.naam;
        EXPECT_EQ(gezien.titel, "Confirm");
        EXPECT_EQ(gezien.tekst, "Weet U zeker dat U wilt afsluiten?");
        EXPECT_EQ(gezien.icoon, QMessageBox::Question);
        EXPECT_EQ(gezien.knoppen, (QStringList{"&Yes", "Cancel"}));
        EXPECT_EQ(gezien.standaard, "&Yes");
        EXPECT_TRUE(gezien.modaal);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(EchteBox, InformationAndErrorReportCarryTheApplicationTitle)
{
    const Gezien info = Toon([] { ShowMessage("Vul een geldig getal in!"); },
                             [](QMessageBox* b) { Toets(b, Qt::Key_Escape); });
    EXPECT_EQ(info.titel, "berichten_test");
    EXPECT_EQ(info.tekst, "Vul een geldig getal in!");
    EXPECT_EQ(info.icoon, QMessageBox::NoIcon);
    EXPECT_EQ(info.knoppen, QStringList{"OK"});
    EXPECT_TRUE(info.modaal);

    const Gezien fout = Toon([] { ToonFoutRapport("Floating point overflow"); },
                             [](QMessageBox* b) { Toets(b, Qt::Key_Return, "\r"); });
    EXPECT_EQ(fout.titel, "berichten_test");
    EXPECT_EQ(fout.tekst, "Floating point overflow.");
    EXPECT_EQ(fout.icoon, QMessageBox::Critical);
    EXPECT_EQ(fout.knoppen, QStringList{"OK"});
}

TEST_F(EchteBox, TextIsShownAsPlainText)
{
    const Gezien g = Toon([] { ShowMessage("<b>1 < 2</b>"); }, [](QMessageBox* b) {
        const QLabel* label = b->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        b->windowHandle()->close();
    });
    EXPECT_EQ(g.tekst, "<b>1 < 2</b>");
}

TEST(DialoogHook, RecordsTheBoxesAndAnswersConfirmations)
{
    BerichtenOpnemer opnemer;
    opnemer.antwoorden = {false, true};
    EXPECT_FALSE(Bevestig("Eerste?"));
    EXPECT_TRUE(Bevestig("Tweede?"));
    ShowMessage("Kies a tussen -2 en 2!");
    ToonFoutRapport("Invalid floating point operation");
    ASSERT_EQ(opnemer.berichten.size(), 4u);
    EXPECT_EQ(opnemer.berichten[0].titel, "Confirm");
    EXPECT_EQ(opnemer.berichten[2].soort, DialogKind::Informatie);
    EXPECT_EQ(opnemer.berichten[2].titel, "berichten_test");
    EXPECT_EQ(opnemer.berichten[3].soort, DialogKind::FoutRapport);
    EXPECT_EQ(opnemer.berichten[3].tekst, "Invalid floating point operation.");
}
