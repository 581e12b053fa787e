// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson window with lessons of the test's own in the user's folder: the list and a faulty
// file, the way through the steps and the progress kept, "Laat zien" against the same state made
// by hand, every kind of question right, wrong and unanswered, and the worksheet as PDF.
#include "baanform.h"
#include "kaartform.h"
#include "lesform.h"
#include "programma.h"
#include "randform.h"
#include "tekening.h"
#include "vertaling.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace venster_hulp;

namespace {

const char* const ProefLes = R"({
  "zwierlijn-les": 1,
  "id": "proef",
  "titel": {"nl": "Proefles", "en": "Trial lesson"},
  "doel": {"nl": "Het doel.", "en": "The goal."},
  "minuten": 15,
  "stappen": [
    {"titel": {"nl": "Rekenen", "en": "Computing"},
     "tekst": {"nl": "Tekst een.\n\nTweede alinea.", "en": "Text one."},
     "opzet": {"zwierlijn": {"a": -1.0, "b": 0.0, "beginpunt": [0.5, 0.0], "getekend": true, "stappen": 3}},
     "vraag": {"soort": "getal", "tekst": {"nl": "Welke x na twee stappen?", "en": "Which x after two steps?"},
               "antwoord": -0.4375, "hint": {"nl": "Reken het uit.", "en": "Work it out."},
               "uitleg": {"nl": "Zo is het.", "en": "So it is."}},
     "notitie": {"nl": "Notitie een.", "en": "Note one."}},
    {"titel": "Kiezen", "tekst": "Tekst twee.",
     "vraag": {"soort": "keuze", "tekst": "Wat doet de baan?", "keuzes": ["rust", "vlucht", "cyclus"], "goed": 2,
               "hint": "Kijk nog eens."}},
    {"titel": "Kaart", "tekst": "Tekst drie.",
     "opzet": {"kaart": {"aanbevolen": true, "baanVanNul": false}},
     "vraag": {"soort": "kaartpunt", "tekst": "Periode 2?", "periode": 2, "voorbeeld": [-1.0, 0.0]}},
    {"titel": "Grensveld", "tekst": "Tekst vier.",
     "opzet": {"grensveld": {"a": -1.0, "b": 0.0, "getekend": true, "zoompad": [], "klikToontBaan": true}},
     "vraag": {"soort": "grensveldpunt", "tekst": "Na 3 stappen weg?", "stappen": 3}}
  ]
})";

const char* const KleineLes = R"({"zwierlijn-les": 1, "id": "klein", "titel": "Klein",
  "stappen": [{"titel": "Enige", "tekst": "Alleen tekst."}]})";

// Line 3 has the fault.
const char* const KapotteLes = "{\"zwierlijn-les\": 1, \"id\": \"kapot\", \"titel\": \"Kapot\",\n"
                               "\"stappen\": [\n"
                               "  {\"titel\": \"Een\", \"tekst\": \"x\", \"vraag\": {\"soort\": \"getal\", "
                               "\"tekst\": \"?\", \"antwoord\": \"veel\"}}]}";

class LesFormTest : public ProgrammaTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        QSettings("zwierlijn", "zwierlijn").remove("lessen");
        ASSERT_TRUE(QDir().mkpath(EigenLessenMap()));
        Schrijf("10-proef.json", ProefLes);
        Schrijf("20-klein.json", KleineLes);
        ProgrammaTest::SetUp();
        Toon(OpeningForm);
    }
    void TearDown() override
    {
        ProgrammaTest::TearDown();
        qunsetenv("XDG_DATA_HOME");
    }

    void Schrijf(const QString& naam, const char* tekst)
    {
        QFile f(QDir(EigenLessenMap()).filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tekst);
    }

    // The lesson window opened from the opening window, at the first step of the trial lesson.
    void Open(int stap = 0)
    {
        Klik(OpeningForm->findChild<QPushButton*>("LessenButton"));
        Verwerk();
        ASSERT_TRUE(LesForm->isVisible());
        const auto& lessen = LesForm->Lessen();
        for (int l = 0; l < int(lessen.size()); ++l)
            if (lessen[l].id == "proef")
                LesForm->GaNaar({l, stap});
        ASSERT_EQ(LesForm->Lessen()[LesForm->Plek().les].id, "proef");
    }

    std::string Uitslag() const { return LesForm->UitslagLabel->text().toStdString(); }

    QTemporaryDir data;
};

std::vector<TColor> Pixels(TPaintBox* box)
{
    const Canvas& c = box->Canvas();
    return {c.Data(), c.Data() + c.Breedte() * c.Hoogte()};
}

// The text of a PDF file, as pdftotext reads it.
QString PdfTekst(const QString& pad)
{
    QProcess tekst;
    tekst.start("pdftotext", {"-layout", pad, "-"});
    EXPECT_TRUE(tekst.waitForFinished(60000));
    return QString::fromUtf8(tekst.readAllStandardOutput());
}

} // namespace

// The program's lessons and the user's appear; a file with a fault is named with its place and
// line in one message, and the others work.
TEST_F(LesFormTest, TheUsersLessonsAppearAndAFaultyFileIsNamed)
{
    Schrijf("30-kapot.json", KapotteLes);
    Schrijf("40-dubbel.json", KleineLes);
    Open();
    const auto info = Info();
    ASSERT_EQ(info.size(), 1u);
    const std::string kapot = QDir::toNativeSeparators(QDir(EigenLessenMap()).filePath("30-kapot.json")).toStdString();
    const std::string dubbel =
        QDir::toNativeSeparators(QDir(EigenLessenMap()).filePath("40-dubbel.json")).toStdString();
    EXPECT_EQ(info[0], "De les in \"" + kapot +
                           "\" is niet geladen. stappen[0].vraag.antwoord, regel 3: Hier hoort een getal.\n\n"
                           "De les in \"" +
                           dubbel + "\" is niet geladen. id: Een andere les heeft al de id \"klein\".");
    std::vector<std::string> ids;
    for (const Les& les : LesForm->Lessen())
        ids.push_back(les.id);
    EXPECT_NE(std::find(ids.begin(), ids.end(), "proef"), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), "klein"), ids.end());
    EXPECT_EQ(std::find(ids.begin(), ids.end(), "kapot"), ids.end());
    EXPECT_EQ(Tekst(LesForm->StapTitel), "Rekenen");
    EXPECT_NE(LesForm->StapTekst->toPlainText().indexOf("Tweede alinea."), -1);
    EXPECT_TRUE(Fouten().empty());
}

// Vorige and Volgende, the list and the progress: a new start of the program comes back to the
// step and the questions answered right.
TEST_F(LesFormTest, TheWayThroughTheStepsIsKept)
{
    Open();
    EXPECT_FALSE(LesForm->VorigeButton->isEnabled() && LesForm->Plek().les == 0);
    Klik(LesForm->VolgendeButton);
    EXPECT_EQ(Tekst(LesForm->StapTitel), "Kiezen");
    EXPECT_TRUE(LesForm->VorigeButton->isEnabled());
    EXPECT_TRUE(LesForm->KeuzeGroep->isVisible());
    EXPECT_FALSE(LesForm->AntwoordEdit->isVisible());
    EXPECT_FALSE(LesForm->LaatZienButton->isVisible());
    // By keyboard: Tab from the list reaches the choices before "Controleer".
    std::vector<std::string> volgorde;
    for (QWidget* w = LesForm->LessenLijst; volgorde.size() < 8; w = w->nextInFocusChain())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            volgorde.push_back(w->objectName().toStdString());
    EXPECT_EQ(std::vector<std::string>(volgorde.begin(), volgorde.begin() + 6),
              (std::vector<std::string>{"LessenLijst", "StapTekst", "Keuze1", "Keuze2", "Keuze3", "ControleerButton"}));
    LesForm->findChild<QRadioButton*>("Keuze3")->click();
    Klik(LesForm->ControleerButton);
    Klik(LesForm->VolgendeButton);
    EXPECT_EQ(Tekst(LesForm->StapTitel), "Kaart");
    EXPECT_EQ(Tekst(LesForm->VoortgangLabel), "Stap 3 van 4, 1 van 4 vragen goed");
    // Away to another window and back: the answer given so far is still there.
    Klik(LesForm->VorigeButton);
    LesForm->findChild<QRadioButton*>("Keuze2")->click();
    ASSERT_TRUE(KiesMenu(LesForm, "Kaart1"));
    EXPECT_FALSE(LesForm->isVisible());
    ASSERT_TRUE(KiesMenu(KaartForm, "Lessen1"));
    Verwerk();
    EXPECT_TRUE(LesForm->findChild<QRadioButton*>("Keuze2")->isChecked());
    Klik(LesForm->VolgendeButton);
    // The list follows, and a step chosen in the list is shown.
    QTreeWidgetItem* item = LesForm->LessenLijst->currentItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), "3. Kaart");
    EXPECT_EQ(item->parent()->child(1)->text(0), "2. Kiezen \u2713");
    LesForm->LessenLijst->setCurrentItem(item->parent()->child(0));
    EXPECT_EQ(Tekst(LesForm->StapTitel), "Rekenen");
    Klik(LesForm->VolgendeButton);

    RuimVenstersOp();
    Verwerk();
    MaakVensters();
    Toon(OpeningForm);
    Klik(OpeningForm->findChild<QPushButton*>("LessenButton"));
    Verwerk();
    EXPECT_EQ(Tekst(LesForm->StapTitel), "Kiezen");
    EXPECT_EQ(Uitslag(), "Deze vraag heb je al goed beantwoord.");
    // At the very end Volgende is off.
    LesForm->GaNaar({int(LesForm->Lessen().size()) - 1, int(LesForm->Lessen().back().stappen.size()) - 1});
    EXPECT_FALSE(LesForm->VolgendeButton->isEnabled());
}

// "Laat zien" puts the orbit window in the state of the step: the same plot and labels as typing
// it and pressing "Teken" four times; the lesson window stays.
TEST_F(LesFormTest, ShowingAStepEqualsMakingItByHand)
{
    Klik(OpeningForm->findChild<QPushButton*>("BaanButton"));
    Verwerk();
    TypEnEnter(BaanForm->aEdit, "-1");
    TypEnEnter(BaanForm->bEdit, "0");
    TypEnEnter(BaanForm->xEdit, "0.5");
    TypEnEnter(BaanForm->yEdit, "0");
    for (int k = 0; k < 4; ++k)
        Klik(BaanForm->TekenButton);
    Verwerk();
    const auto metDeHand = Pixels(BaanForm->PaintBox);
    const std::string stappen = Tekst(BaanForm->aantalIterLabel);

    RuimVenstersOp();
    Verwerk();
    MaakVensters();
    Toon(OpeningForm);
    Open();
    Klik(LesForm->LaatZienButton);
    Verwerk();
    EXPECT_TRUE(BaanForm->isVisible());
    EXPECT_TRUE(LesForm->isVisible());
    EXPECT_EQ(Pixels(BaanForm->PaintBox), metDeHand);
    EXPECT_EQ(Tekst(BaanForm->aantalIterLabel), stappen);
    EXPECT_TRUE(Fouten().empty());
}

// Every step of the program's own lessons: "Laat zien" puts each window it names in exactly the
// state the lesson describes, through the windows' own models, without a message; the lesson window
// stays.
TEST_F(LesFormTest, EveryShippedStepShowsTheStateItDescribes)
{
    Open();
    int stappen = 0;
    for (int l = 0; l < int(LesForm->Lessen().size()); ++l) {
        const Les& les = LesForm->Lessen()[l];
        if (les.id == "proef" || les.id == "klein")
            continue;
        for (int s = 0; s < int(les.stappen.size()); ++s) {
            const auto& opzet = les.stappen[s].opzet;
            if (!opzet)
                continue;
            SCOPED_TRACE(les.id + " step " + std::to_string(s + 1));
            LesForm->GaNaar({l, s});
            ASSERT_TRUE(LesForm->LaatZienButton->isVisible());
            Klik(LesForm->LaatZienButton);
            Verwerk();
            ++stappen;
            if (opzet->zwierlijn) {
                EXPECT_TRUE(BaanForm->isVisible());
                EXPECT_EQ(BaanForm->Model().Stand(), *opzet->zwierlijn);
            }
            if (opzet->grensveld) {
                EXPECT_TRUE(RandForm->isVisible());
                EXPECT_EQ(RandForm->Model().Stand(), *opzet->grensveld);
            }
            if (opzet->kaart) {
                EXPECT_TRUE(KaartForm->isVisible());
                EXPECT_EQ(KaartForm->Model().Stand(), *opzet->kaart);
            }
            EXPECT_TRUE(LesForm->isVisible());
        }
    }
    EXPECT_GT(stappen, 20);
    EXPECT_TRUE(Info().empty());
    EXPECT_TRUE(Fouten().empty());
}

// Each kind of question: nothing given says what to do, a wrong answer gives the hint, the right one
// "Goed!" with the explanation; a point is judged by the orbit rules, a near miss is wrong.
TEST_F(LesFormTest, EveryKindOfQuestionIsChecked)
{
    Open(0);
    Klik(LesForm->ControleerButton);
    EXPECT_EQ(Uitslag(), "Typ eerst je antwoord in het vak.");
    TypEnEnter(LesForm->AntwoordEdit, "-0.4374");
    EXPECT_EQ(Uitslag(), "Nog niet goed. Hint: Reken het uit.");
    LesForm->AntwoordEdit->clear();
    TypEnEnter(LesForm->AntwoordEdit, "-0.4375");
    EXPECT_EQ(Uitslag(), "Goed! Zo is het.");

    Open(1);
    Klik(LesForm->ControleerButton);
    EXPECT_EQ(Uitslag(), "Kies eerst een van de antwoorden.");
    LesForm->findChild<QRadioButton*>("Keuze2")->click();
    Klik(LesForm->ControleerButton);
    EXPECT_EQ(Uitslag(), "Nog niet goed. Hint: Kijk nog eens.");

    // The map: c = -1 lies in the bulb of period 2, c = -0.7 in the main body (period 1).
    Open(2);
    Klik(LesForm->ControleerButton);
    EXPECT_EQ(Uitslag(), "Klik eerst op de kaart van c om een c te kiezen.");
    Klik(LesForm->LaatZienButton);
    Verwerk();
    ASSERT_TRUE(KaartForm->isVisible());
    const Vlakzicht kaart = KaartBeginBeeld();
    const auto pixelVan = [&](double a, double b) {
        int kolom = 1, rij = 1;
        for (int k = 1; k < 600; ++k)
            if (std::abs(kaart.RoosterX(k) - a) < std::abs(kaart.RoosterX(kolom) - a))
                kolom = k;
        for (int r = 1; r < 450; ++r)
            if (std::abs(kaart.RoosterY(r) - b) < std::abs(kaart.RoosterY(rij) - b))
                rij = r;
        return QPoint(kolom, rij);
    };
    QPoint p = pixelVan(-0.7, 0.05);
    MuisKlik(KaartForm->PaintBox, p.x(), p.y());
    Klik(LesForm->ControleerButton);
    EXPECT_EQ(Uitslag().rfind("Nog niet goed.", 0), 0u) << Uitslag();
    p = pixelVan(-1.0, 0.05);
    MuisKlik(KaartForm->PaintBox, p.x(), p.y());
    Klik(LesForm->ControleerButton);
    EXPECT_EQ(Uitslag(), "Goed!");

    // Grensveld: a pixel whose orbit runs off after exactly 3 steps, and its neighbour with another
    // count.
    Open(3);
    Klik(LesForm->LaatZienButton);
    Verwerk();
    ASSERT_TRUE(RandForm->isVisible());
    ASSERT_TRUE(RandForm->BaanCheckBox->isChecked());
    Klik(LesForm->ControleerButton);
    EXPECT_EQ(Uitslag(), "Klik eerst op een punt van Grensveld, met \"Klik toont de baan van het punt\" aangevinkt.");
    const RandBeeld& beeld = RandForm->Model().Beeld();
    QPoint goed, fout;
    for (int r = 1; r < 450 && goed.isNull(); ++r)
        for (int k = 1; k < 599 && goed.isNull(); ++k)
            if (GrensveldPuntGoed({3}, beeld, k, r) && !GrensveldPuntGoed({3}, beeld, k + 1, r)) {
                goed = {k, r};
                fout = {k + 1, r};
            }
    ASSERT_FALSE(goed.isNull());
    MuisKlik(RandForm->PaintBox, fout.x(), fout.y());
    Verwerk();
    Klik(LesForm->ControleerButton);
    EXPECT_EQ(Uitslag().rfind("Nog niet goed.", 0), 0u) << Uitslag();
    RandForm->Show();
    MuisKlik(RandForm->PaintBox, goed.x(), goed.y());
    Verwerk();
    Klik(LesForm->ControleerButton);
    EXPECT_EQ(Uitslag(), "Goed!");
    EXPECT_TRUE(Fouten().empty());
}

// The teacher's view shows the answer, the goal and the notes; in English the texts of the lesson
// are English.
TEST_F(LesFormTest, TheTeachersViewAndEnglish)
{
    Open(0);
    EXPECT_EQ(LesForm->StapTekst->toPlainText().indexOf("Notitie een."), -1);
    Klik(LesForm->DocentCheckBox);
    ASSERT_TRUE(LesForm->DocentCheckBox->isChecked()) << LesForm->DocentCheckBox->geometry().width();
    const QString docent = LesForm->StapTekst->toPlainText();
    EXPECT_NE(docent.indexOf("Voor de docent"), -1);
    EXPECT_NE(docent.indexOf("Doel: Het doel."), -1);
    EXPECT_NE(docent.indexOf("Antwoord: -0.4375 (precies)"), -1);
    EXPECT_NE(docent.indexOf("Notitie een."), -1);
    Klik(LesForm->DocentCheckBox);

    TaalKiezen("en");
    Verwerk();
    EXPECT_EQ(Tekst(LesForm->StapTitel), "Computing");
    EXPECT_EQ(Tekst(LesForm->VraagLabel), "Which x after two steps?");
    EXPECT_EQ(LesForm->LaatZienButton->text().toStdString(), "Show");
    TypEnEnter(LesForm->AntwoordEdit, "1");
    EXPECT_EQ(Uitslag(), "Not right yet. Hint: Work it out.");
    TaalKiezen("nl");
    Verwerk();
    EXPECT_EQ(Tekst(LesForm->StapTitel), "Rekenen");
}

// The worksheet as PDF: the file is where the dialog said, its pages render, the pictures of the
// set-ups are on them (Grensveld's red and blue) and the version with answers has them.
TEST_F(LesFormTest, TheWorksheetRendersWithItsPictures)
{
    Open(0);
    QTemporaryDir uit;
    const QString pad = uit.filePath("werkblad.pdf");
    QString voorstel;
    SetBestandKeuzeHook([&](const QString& v) {
        voorstel = v;
        return pad;
    });
    ASSERT_TRUE(KiesMenu(LesForm, "WerkbladPdf1"));
    EXPECT_TRUE(voorstel.endsWith("/proef.pdf")) << voorstel.toStdString();
    ASSERT_TRUE(QFile::exists(pad));
    EXPECT_FALSE(QFile::exists(pad + ".deel"));

    const QString inhoud = PdfTekst(pad);
    EXPECT_NE(inhoud.indexOf("Stap 1: Rekenen"), -1);
    EXPECT_NE(inhoud.indexOf("Stap 4: Grensveld"), -1);
    EXPECT_NE(inhoud.indexOf("Naam:"), -1);
    EXPECT_EQ(inhoud.indexOf("-0.4375"), -1);

    QProcess beeld;
    beeld.start("pdftoppm", {"-r", "50", "-png", pad, uit.filePath("blad")});
    ASSERT_TRUE(beeld.waitForFinished(60000));
    int rood = 0, blauw = 0;
    for (const QString& blad : QDir(uit.path()).entryList({"blad*.png"})) {
        const QImage i(uit.filePath(blad));
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x) {
                const QColor c = i.pixelColor(x, y);
                rood += c.red() > 200 && c.green() < 60 && c.blue() < 60;
                blauw += c.blue() > 200 && c.red() < 60 && c.green() < 60;
            }
    }
    EXPECT_GT(rood, 100);
    EXPECT_GT(blauw, 100);

    KiesMenu(LesForm, "AntwoordenCheck1");
    const QString pad2 = uit.filePath("antwoorden.pdf");
    SetBestandKeuzeHook([&](const QString& v) {
        voorstel = v;
        return pad2;
    });
    ASSERT_TRUE(KiesMenu(LesForm, "WerkbladPdf1"));
    EXPECT_TRUE(voorstel.endsWith("/proef-antwoorden.pdf")) << voorstel.toStdString();
    const QString inhoud2 = PdfTekst(pad2);
    EXPECT_NE(inhoud2.indexOf("-0.4375 (precies)"), -1);
    EXPECT_NE(inhoud2.indexOf("Notitie een."), -1);
    EXPECT_NE(inhoud2.indexOf("keuze 3: cyclus"), -1);
    EXPECT_TRUE(Fouten().empty());
}

// The worksheet of every lesson of the program's own, with its answers, renders as PDF.
TEST_F(LesFormTest, EveryShippedWorksheetRenders)
{
    Open();
    QTemporaryDir uit;
    for (int l = 0; l < int(LesForm->Lessen().size()); ++l) {
        const Les& les = LesForm->Lessen()[l];
        if (les.id == "proef" || les.id == "klein")
            continue;
        SCOPED_TRACE(les.id);
        LesForm->GaNaar({l, 0});
        const QString pad = uit.filePath(QString::fromStdString(les.id) + ".pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pad);
        ASSERT_TRUE(LesForm->WerkbladAfdrukkenOp(printer, true));
        QProcess beeld;
        beeld.start("pdftoppm", {"-r", "20", "-png", pad, uit.filePath(QString::fromStdString(les.id))});
        ASSERT_TRUE(beeld.waitForFinished(60000));
        EXPECT_EQ(beeld.exitCode(), 0);
        EXPECT_FALSE(QDir(uit.path()).entryList({QString::fromStdString(les.id) + "*.png"}).isEmpty());
    }
    EXPECT_TRUE(Fouten().empty());
}
