// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes: the texts they carry, the real dialogs answered with keys, and the test hook.
#include "venster_hulp.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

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
        {"straße", "straße."}, // a character beyond ASCII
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
        {"/opt/v1.2/ZWIERLIJN", "Zwierlijn"}, // a dot in the folder does not count
        {"./bin/gRENSVELD.tar.gz", "grensveld"},
        {"/tmp/ÉCOLE.EXE", "École"}, // non-ASCII letters are lowered too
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
    // Qt's own buttons are Dutch (so the box's own texts above are not Qt's).
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Annuleren");
}

TEST_F(EchteBox, InformationAndErrorReportCarryTheApplicationTitle)
{
    const Gezien info =
        Toon([] { ShowMessage("Vul een geldig getal in!"); }, [](QMessageBox* b) { Toets(b, Qt::Key_Escape); });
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
    const Gezien g = Toon([] { ShowMessage("<b>1 < 2</b>"); },
                          [](QMessageBox* b) {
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

// Word wrap for the boxes: no line wider than allowed, breaks at spaces where a line can break
// there, a word wider than a line broken between characters, and nothing of the text lost.
TEST(Afbreken, WrapsAtSpacesAndBreaksWordsWiderThanALine)
{
    const QFont font;
    const QFontMetrics maat(font);
    const int breedte = maat.horizontalAdvance(QString(20, 'x'));
    struct Geval {
        const char* naam;
        QString tekst;
        int minRegels, maxRegels;
    };
    const Geval gevallen[] = {
        {"short", "Floating point overflow.", 1, 1},
        {"empty", "", 1, 1},
        {"one long word", QString(250, 'a'), 12, 14},
        {"words", "Vul een geldig getal uit [-2, 2] in! Vul een geldig getal uit [-2, 2] in!", 4, 6},
        {"long word among short ones", "'" + QString(90, '7') + "' is not a valid floating point value.", 6, 9},
        {"own line ends", "een\ntwee\n\ndrie", 4, 4},
        {"surrogate pairs",
         QString(60, QChar(0xD835)).replace(QString(QChar(0xD835)), QString::fromUcs4(U"\U0001D7CE")), 2, 8},
    };
    auto zonderWit = [](QString t) {
        t.remove(' ');
        t.remove('\n');
        return t;
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QStringList regels = Afbreken(g.tekst, maat, breedte);
        EXPECT_GE(regels.size(), g.minRegels);
        EXPECT_LE(regels.size(), g.maxRegels);
        for (const QString& regel : regels) {
            EXPECT_LE(maat.horizontalAdvance(regel), breedte) << regel.toStdString();
            EXPECT_FALSE(!regel.isEmpty() && regel.back().isHighSurrogate()) << "a character was cut in two";
        }
        EXPECT_EQ(zonderWit(regels.join('\n')), zonderWit(g.tekst));
        // A line broken at a space would also have fitted the next word's first part: the text
        // is not broken more often than needed.
        for (qsizetype i = 0; i + 1 < regels.size() && !g.tekst.contains('\n'); ++i) {
            const QString volgende = regels[i + 1].section(' ', 0, 0);
            if (!volgende.isEmpty() && !regels[i].isEmpty()) {
                EXPECT_GT(maat.horizontalAdvance(regels[i] + " " + volgende), breedte) << regels[i].toStdString();
            }
        }
    }
}

// A 250-character error report is readable as a whole: wrapped to at most half the screen's
// width, the box as large as the text, the button centred below it and the box centred on the
// screen by its final size.
TEST_F(EchteBox, ALongTextIsShownWholeAndTheBoxCentredByItsFinalSize)
{
    const QRect scherm = QGuiApplication::primaryScreen()->geometry();
    struct Geval {
        const char* naam;
        std::string melding;
    };
    const Geval gevallen[] = {
        {"one word", "'" + std::string(250, 'a') + "' is not a valid floating point value"},
        {"words", "'" + std::string(120, '1') + " " + std::string(127, '2') + "' is not a valid floating point value"},
        {"short", "Floating point overflow"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        bool gezien = false;
        Toon([&] { ToonFoutRapport(g.melding); },
             [&](QMessageBox* box) {
                 gezien = true;
                 Verwerk();
                 const QLabel* label = box->findChild<QLabel*>("qt_msgbox_label");
                 ASSERT_NE(label, nullptr);
                 EXPECT_EQ(box->property("zwTekst").toString().toStdString(), MetPunt(g.melding));
                 QString getoond = label->text();
                 getoond.remove('\n');
                 QString verwacht = QString::fromStdString(MetPunt(g.melding));
                 getoond.remove(' ');
                 verwacht.remove(' ');
                 EXPECT_EQ(getoond, verwacht);
                 const QFontMetrics maat(label->font());
                 for (const QString& regel : label->text().split('\n'))
                     EXPECT_LE(maat.horizontalAdvance(regel), scherm.width() / 2);
                 // The label has room for all of its text, inside the box.
                 EXPECT_GE(label->width(), label->sizeHint().width());
                 EXPECT_GE(label->height(), label->sizeHint().height());
                 EXPECT_TRUE(box->rect().contains(QRect(label->mapTo(box, QPoint()), label->size())));
                 // One button, centred below the text.
                 const QPushButton* ok = box->findChild<QPushButton*>("OK");
                 ASSERT_NE(ok, nullptr);
                 const QRect knop(ok->mapTo(box, QPoint()), ok->size());
                 EXPECT_NEAR(knop.center().x() * 2 + 1, box->width(), 2);
                 EXPECT_GE(knop.top(), label->mapTo(box, QPoint()).y() + label->height());
                 // Centred on the screen by the outer size.
                 const QRect buiten = box->frameGeometry();
                 EXPECT_NEAR(buiten.left() - scherm.left(), scherm.right() - buiten.right(), 1);
                 EXPECT_NEAR(buiten.top() - scherm.top(), scherm.bottom() - buiten.bottom(), 1);
                 Toets(box, Qt::Key_Return, "\r");
             });
        EXPECT_TRUE(gezien);
    }
}

// The confirmation's two buttons are of one width and stand centred.
TEST_F(EchteBox, ConfirmationButtonsAreOfOneWidthAndCentred)
{
    Toon([] { Bevestig("Weet U zeker dat U wilt afsluiten?"); },
         [](QMessageBox* box) {
             Verwerk();
             const QPushButton* ja = box->findChild<QPushButton*>("Yes");
             const QPushButton* nee = box->findChild<QPushButton*>("Cancel");
             ASSERT_TRUE(ja && nee);
             EXPECT_EQ(ja->width(), nee->width());
             const int links = ja->mapTo(box, QPoint()).x();
             const int rechts = box->width() - (nee->mapTo(box, QPoint()).x() + nee->width());
             EXPECT_NEAR(links, rechts, 2);
             Toets(box, Qt::Key_Escape);
         });
}

// The reasons of a failed save in Dutch, for every common cause; a rare one as the system gives it.
TEST_F(EchteBox, ReasonsOfAFailedSaveAreDutch)
{
    struct Geval {
        int fout;
        const char* reden;
    };
    const Geval gevallen[] = {
        {ENOENT, "het bestand of de map bestaat niet"},
        {EACCES, "geen toestemming"},
        {EPERM, "geen toestemming"},
        {EROFS, "het bestandssysteem is alleen te lezen"},
        {ENOSPC, "de schijf is vol"},
        {EDQUOT, "de schijfruimte die u mag gebruiken is op"},
        {EISDIR, "dit is een map"},
        {ENOTDIR, "een deel van het pad is geen map"},
        {ENAMETOOLONG, "de naam is te lang"},
        {EIO, "invoer- of uitvoerfout"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(BestandsReden(qt_error_string(g.fout)).toStdString(), g.reden) << "errno " << g.fout;
    EXPECT_EQ(BestandsReden(QCoreApplication::translate("QSaveFile", "Filename refers to a directory")).toStdString(),
              "dit is een map");
    EXPECT_EQ(BestandsReden(qt_error_string(EXDEV)), qt_error_string(EXDEV));
}

// A screen reader reads the box with its whole text as given, also where the box breaks it into
// lines: the box's description and the name of its text. (Qt itself tells the screen reader that
// the box appeared, as an alert.)
TEST_F(EchteBox, AScreenReaderReadsTheBoxWithItsWholeText)
{
    const std::string lang =
        "'" + std::string(120, '1') + " " + std::string(127, '2') + "' is not a valid floating point value";
    struct Geval {
        const char* naam;
        std::function<void()> toon;
        std::string tekst;
    };
    const Geval gevallen[] = {
        {"information", [] { ShowMessage("Kies a tussen -2 en 2!"); }, "Kies a tussen -2 en 2!"},
        {"confirmation", [] { Bevestig("Weet U zeker dat U wilt afsluiten?"); }, "Weet U zeker dat U wilt afsluiten?"},
        {"long error report", [&] { ToonFoutRapport(lang); }, lang + "."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        bool gezien = false;
        Toon(g.toon, [&](QMessageBox* box) {
            gezien = true;
            QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(box);
            ASSERT_NE(toegang, nullptr);
            EXPECT_EQ(toegang->text(QAccessible::Description).toStdString(), g.tekst);
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            QAccessibleInterface* tekst = QAccessible::queryAccessibleInterface(label);
            ASSERT_NE(tekst, nullptr);
            EXPECT_EQ(tekst->text(QAccessible::Name).toStdString(), g.tekst);
            Toets(box, Qt::Key_Escape);
        });
        EXPECT_TRUE(gezien) << "no box";
    }
}
