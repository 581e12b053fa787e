// SPDX-License-Identifier: GPL-3.0-or-later
// The program in English and in Dutch: every translation complete, no text of the other language on
// any control of the seven windows, and "Taal / Language" switching while both drawing windows show
// a drawing, an orbit stepped and a zoomed picture, which stay as they were. And a third language
// that is only data, found at run time, in the menu and in the windows.
#include "aboutbox.h"
#include "baanform.h"
#include "berichten.h"
#include "kaartform.h"
#include "openingform.h"
#include "programma.h"
#include "randform.h"
#include "tekening.h"
#include "tekstform.h"
#include "testpaden.h"
#include "venster_hulp.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <set>

using namespace venster_hulp;

namespace {

// Every translation file: each entry translated (no unfinished or empty translation); the texts of
// a saved drawing (context "Beschrijving") plain ASCII in every language, as the file keeps them.
TEST(Vertalingen, EveryEntryFinished)
{
    const QDir map(QString::fromUtf8(testpaden::bronmap) + "/resources/translations");
    const QStringList bestanden = map.entryList({"*.ts"}, QDir::Files);
    ASSERT_FALSE(bestanden.isEmpty());
    for (const QString& naam : bestanden) {
        QFile bestand(map.filePath(naam));
        ASSERT_TRUE(bestand.open(QIODevice::ReadOnly)) << naam.toStdString();
        QXmlStreamReader xml(&bestand);
        QString context, bron;
        int berichten = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"source")
                bron = xml.readElementText();
            else if (xml.name() == u"translation") {
                ++berichten;
                const QString soort = xml.attributes().value("type").toString();
                const QString tekst = xml.readElementText();
                EXPECT_NE(soort, "unfinished") << naam.toStdString() << ": " << bron.toStdString();
                EXPECT_NE(soort, "vanished") << naam.toStdString() << ": " << bron.toStdString();
                EXPECT_FALSE(tekst.isEmpty()) << naam.toStdString() << ": " << bron.toStdString();
                if (context == u"Beschrijving") {
                    EXPECT_TRUE(std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c.unicode() < 0x7F; }))
                        << naam.toStdString() << ": " << tekst.toStdString();
                }
            }
        }
        EXPECT_FALSE(xml.hasError()) << naam.toStdString() << ": " << xml.errorString().toStdString();
        EXPECT_GT(berichten, 100) << naam.toStdString();
    }
}

class TaalTest : public ProgrammaTest {
protected:
    void SetUp() override
    {
        // The remembered choice goes into a folder of this test, never into the user's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, instellingen.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, instellingen.path());
        ProgrammaTest::SetUp();
    }
    void TearDown() override
    {
        TaalZetten(EigenTaal);
        Verwerk();
        ProgrammaTest::TearDown();
    }

    // Every text the controls of the seven windows show: titles, labels, buttons, check boxes,
    // menus and their items, list items, tooltips and the memos; and the names a screen reader
    // hears.
    static std::vector<std::pair<std::string, QString>> Teksten()
    {
        std::vector<std::pair<std::string, QString>> uit;
        const std::vector<TForm*> vensters = {OpeningForm, BaanForm, RandForm,       KaartForm,
                                              HelpForm,    AboutBox, ToelichtingForm};
        for (TForm* venster : vensters) {
            const std::string naam = venster->objectName().toStdString();
            uit.emplace_back(naam, venster->windowTitle());
            for (QWidget* w : venster->findChildren<QWidget*>()) {
                const std::string waar = naam + "." + w->objectName().toStdString();
                uit.emplace_back(waar, w->toolTip());
                // What a screen reader says the control is: also the parts of a drop-down list,
                // its text field and its list of items, which it meets as controls of their own.
                uit.emplace_back(waar, w->accessibleName());
                if (auto* label = qobject_cast<QLabel*>(w))
                    uit.emplace_back(waar, label->text());
                else if (auto* knop = qobject_cast<QAbstractButton*>(w))
                    uit.emplace_back(waar, knop->text());
                else if (auto* menu = qobject_cast<QMenu*>(w))
                    uit.emplace_back(waar, menu->title());
                else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
                    uit.emplace_back(waar, memo->toPlainText());
                else if (auto* lijst = qobject_cast<QComboBox*>(w)) {
                    // The items, and what the list shows (in an editable list, its edit field).
                    for (int i = 0; i < lijst->count(); ++i)
                        uit.emplace_back(waar, lijst->itemText(i));
                    uit.emplace_back(waar, lijst->currentText());
                }
            }
            for (QAction* actie : venster->findChildren<QAction*>())
                uit.emplace_back(naam + "." + actie->objectName().toStdString(), actie->text());
        }
        return uit;
    }

    // The texts holding one of the words, each as "window.control: text".
    static std::vector<std::string> MetWoorden(const std::set<QString>& woorden)
    {
        std::vector<std::string> gevonden;
        static const QRegularExpression scheiding("[^\\p{L}']+");
        for (const auto& [waar, tekst] : Teksten()) {
            // "Taal / Language" names both languages on purpose.
            if (tekst == "Taal / Language")
                continue;
            for (const QString& woord : tekst.split(scheiding, Qt::SkipEmptyParts))
                if (woorden.count(woord.toLower())) {
                    gevonden.push_back(waar + ": " + tekst.left(80).toStdString());
                    break;
                }
        }
        return gevonden;
    }

    // What crowds the windows: controls with text that overlap one another (neither inside the
    // other), and one-line labels whose text is wider than the label, each as "window: ...".
    static std::set<std::string> Gedrang()
    {
        std::set<std::string> uit;
        const std::vector<TForm*> vensters = {OpeningForm, BaanForm, RandForm,       KaartForm,
                                              HelpForm,    AboutBox, ToelichtingForm};
        for (TForm* venster : vensters) {
            const std::string naam = venster->objectName().toStdString();
            std::vector<std::pair<QWidget*, QRect>> vakken;
            for (QWidget* w : venster->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(venster) || w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
                    continue;
                auto* label = qobject_cast<QLabel*>(w);
                if (!label && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) &&
                    !qobject_cast<QComboBox*>(w))
                    continue;
                if (label && label->text().trimmed().isEmpty())
                    continue;
                if (label && !label->wordWrap() && label->pixmap().isNull() &&
                    label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
                    uit.insert(naam + ": " + w->objectName().toStdString() + " too narrow");
                vakken.emplace_back(w, QRect(w->mapTo(venster, QPoint(0, 0)), w->size()));
            }
            for (size_t i = 0; i < vakken.size(); ++i)
                for (size_t j = i + 1; j < vakken.size(); ++j) {
                    QWidget* a = vakken[i].first;
                    QWidget* b = vakken[j].first;
                    if (a->isAncestorOf(b) || b->isAncestorOf(a) || !vakken[i].second.intersects(vakken[j].second))
                        continue;
                    const auto [eerste, tweede] = std::minmax(a->objectName(), b->objectName());
                    uit.insert(naam + ": " + eerste.toStdString() + " over " + tweede.toStdString());
                }
        }
        return uit;
    }

    // Grensveld's picture for c = -0.75 + 0.1i, zoomed in once.
    static void GrensveldIngezoomd()
    {
        Toon(RandForm);
        TypEnEnter(RandForm->aEdit, "-0.75");
        TypEnEnter(RandForm->bEdit, "0.1");
        Klik(RandForm->TekenButton);
        Verwerk();
        MuisKlik(RandForm->PaintBox, 450, 100);
    }

    QTemporaryDir instellingen;
};

// Words only Dutch uses, and words only English uses, as the program's texts use them.
const std::set<QString> nederlandseWoorden = {
    "de",      "het",      "een",         "van",         "en",          "klik",  "kies",     "teken",
    "bestand", "openen",   "sluiten",     "afsluiten",   "toelichting", "kaart", "gegevens", "waarden",
    "aantal",  "breedte",  "hoogte",      "baan",        "tonen",       "punt",  "punten",   "vul",
    "keer",    "naar",     "voor",        "wat",         "welke",       "op",    "te",       "tekening",
    "getal",   "getallen", "coordinaten", "coördinaten", "gekozen",     "kleur", "beeld",    "zoals"};
const std::set<QString> engelseWoorden = {
    "the",   "click",  "draw",   "file",   "quit",    "orbit", "show",   "map",  "choose",
    "which", "values", "points", "number", "drawing", "about", "colour", "enter" /* lower case: "ENTER" is both */};

TEST_F(TaalTest, EveryWindowInOneLanguage)
{
    // Dutch, the program's own language: no English word (the names "Help", "About", "Reset", "OK"
    // and "ENTER" are the program's Dutch texts).
    auto engels = engelseWoorden;
    engels.erase("about");
    engels.erase("enter");
    for (const std::string& tekst : MetWoorden(engels))
        ADD_FAILURE() << "English in the Dutch program: " << tekst;
    const std::set<std::string> gedrangInHetNederlands = Gedrang();

    TaalZetten("en");
    Verwerk();
    EXPECT_EQ(HuidigeTaal(), "en");
    EXPECT_EQ(BaanForm->TekenButton->text().toStdString(), "Draw");
    for (const std::string& tekst : MetWoorden(nederlandseWoorden))
        ADD_FAILURE() << "Dutch in the English program: " << tekst;
    // The longer English texts fit where the Dutch ones do.
    for (const std::string& gedrang : Gedrang())
        if (!gedrangInHetNederlands.count(gedrang))
            ADD_FAILURE() << "crowded in English: " << gedrang;

    // And back: the Dutch texts exactly as before.
    TaalZetten(EigenTaal);
    Verwerk();
    EXPECT_EQ(BaanForm->TekenButton->text().toStdString(), "Teken");
    EXPECT_EQ(OpeningForm->windowTitle(), "Het itereren van de functie f(z)=z^2+c");
    for (const std::string& tekst : MetWoorden(engels))
        ADD_FAILURE() << "English left in the Dutch program: " << tekst;
}

TEST_F(TaalTest, SwitchingKeepsBothDrawingWindows)
{
    // An orbit stepped in Zwierlijn.
    Toon(BaanForm);
    TypEnEnter(BaanForm->aEdit, "-0.5");
    TypEnEnter(BaanForm->bEdit, "0.55");
    TypEnEnter(BaanForm->xEdit, "0.1");
    TypEnEnter(BaanForm->yEdit, "0.2");
    for (int i = 0; i < 5; ++i)
        Klik(BaanForm->TekenButton);
    Verwerk();
    const Canvas& baanVlak = BaanForm->PaintBox->Canvas();
    const std::vector<uint32_t> baan(baanVlak.Data(), baanVlak.Data() + baanVlak.Breedte() * baanVlak.Hoogte());
    // (x and y show the cursor's coordinates whenever it moves over the plot, so they are left out.)
    const std::vector<std::string> baanTeksten = {Tekst(BaanForm->aEdit), Tekst(BaanForm->bEdit),
                                                  Tekst(BaanForm->aantalIterLabel), Tekst(BaanForm->actCoordLabel),
                                                  Tekst(BaanForm->coordLabel)};
    EXPECT_NE(Tekst(BaanForm->aantalIterLabel), "0 ");

    // A zoomed picture in Grensveld, and a value typed into the map's window.
    GrensveldIngezoomd();
    Verwerk();
    const Canvas& randVlak = RandForm->PaintBox->Canvas();
    const std::vector<uint32_t> rand(randVlak.Data(), randVlak.Data() + randVlak.Breedte() * randVlak.Hoogte());
    const std::vector<std::string> paneel = {Tekst(RandForm->AantalLabel), Tekst(RandForm->VergrotingLabel),
                                             Tekst(RandForm->CoordLabel),  Tekst(RandForm->BreedteLabel),
                                             Tekst(RandForm->HoogteLabel), Tekst(RandForm->aEdit),
                                             Tekst(RandForm->bEdit)};
    EXPECT_EQ(paneel[0], "1");
    const bool paneelZichtbaar = RandForm->Panel1->isVisible();

    // A c chosen on the map (-1, in the bulb of period 2): the words under it and the small picture's
    // caption, made by the program, follow the language too.
    Toon(KaartForm);
    MuisKlik(KaartForm->PaintBox, 206, 225);
    Verwerk();
    EXPECT_EQ(Tekst(KaartForm->GedragLabel), "De baan van 0 komt in een cyclus van periode 2.");

    for (const Taal taal : {"en", "nl"}) {
        ASSERT_TRUE(KiesMenu(RandForm, ("Taal_" + taal).c_str()));
        Verwerk();
        EXPECT_EQ(HuidigeTaal(), taal);
        EXPECT_EQ(QSettings("zwierlijn", "zwierlijn").value("taal").toString().toStdString(), taal);
        EXPECT_EQ(StartTaal(), taal);
        EXPECT_EQ(RandForm->TekenButton->text().toStdString(), taal == "en" ? "Draw" : "Teken");

        const std::vector<uint32_t> baanNa(baanVlak.Data(), baanVlak.Data() + baanVlak.Breedte() * baanVlak.Hoogte());
        EXPECT_TRUE(baanNa == baan) << "the orbit's drawing changed";
        EXPECT_EQ(
            (std::vector<std::string>{Tekst(BaanForm->aEdit), Tekst(BaanForm->bEdit), Tekst(BaanForm->aantalIterLabel),
                                      Tekst(BaanForm->actCoordLabel), Tekst(BaanForm->coordLabel)}),
            baanTeksten);
        const std::vector<uint32_t> randNa(randVlak.Data(), randVlak.Data() + randVlak.Breedte() * randVlak.Hoogte());
        EXPECT_TRUE(randNa == rand) << "the zoomed picture changed";
        EXPECT_EQ(
            (std::vector<std::string>{Tekst(RandForm->AantalLabel), Tekst(RandForm->VergrotingLabel),
                                      Tekst(RandForm->CoordLabel), Tekst(RandForm->BreedteLabel),
                                      Tekst(RandForm->HoogteLabel), Tekst(RandForm->aEdit), Tekst(RandForm->bEdit)}),
            paneel);
        EXPECT_EQ(RandForm->Panel1->isVisible(), paneelZichtbaar);
        const bool engels = taal == "en";
        EXPECT_EQ(Tekst(KaartForm->GedragLabel), engels ? "The orbit of 0 settles into a cycle of period 2."
                                                        : "De baan van 0 komt in een cyclus van periode 2.");
        EXPECT_EQ(Tekst(KaartForm->VoorbeeldLabel), engels ? "Grensveld for c = -1 + 0i" : "Grensveld van c = -1 + 0i");
    }

    // The orbit goes on from where it was.
    Klik(BaanForm->TekenButton);
    Verwerk();
    EXPECT_NE(Tekst(BaanForm->aantalIterLabel), baanTeksten[2]);
}

// The orbits with fewer digits in both languages: their labels' sentences follow a switch while
// they show, the window stays uncrowded in English, and the box keeps its shortcut Alt+M.
TEST_F(TaalTest, TheOrbitsWithFewerDigitsFollowTheLanguage)
{
    Toon(BaanForm);
    TypEnEnter(BaanForm->aEdit, "-2");
    TypEnEnter(BaanForm->bEdit, "0");
    TypEnEnter(BaanForm->xEdit, "0.3");
    TypEnEnter(BaanForm->yEdit, "0");
    Klik(BaanForm->minderCijfersCheckBox);
    for (int i = 0; i < 25; ++i)
        Klik(BaanForm->TekenButton);
    Verwerk();
    const std::string dubbel = "Double (16 cijfers, paars): valt nog samen met de exacte baan.";
    const std::string enkel =
        "Single (7 cijfers, oranje): vanaf stap 19 wijkt de baan met minder cijfers zichtbaar af.";
    EXPECT_EQ(Tekst(BaanForm->doubleLabel), dubbel);
    EXPECT_EQ(Tekst(BaanForm->singleLabel), enkel);

    TaalZetten("en");
    Verwerk();
    EXPECT_EQ(Tekst(BaanForm->doubleLabel), "Double (16 digits, purple): still coincides with the exact orbit.");
    EXPECT_EQ(
        Tekst(BaanForm->singleLabel),
        "Single (7 digits, orange): from step 19 on, the orbit with fewer digits visibly parts from the exact one.");
    EXPECT_EQ(BaanForm->minderCijfersCheckBox->text().toStdString(), "Also with fewer digits");
    for (const std::string& gedrang : Gedrang())
        for (const char* naam : {"doubleLabel", "singleLabel", "minderCijfersCheckBox"})
            EXPECT_EQ(gedrang.find(naam), std::string::npos) << gedrang;
    // A step more in English, then the box unchecked by its shortcut.
    Klik(BaanForm->TekenButton);
    EXPECT_EQ(
        Tekst(BaanForm->singleLabel),
        "Single (7 digits, orange): from step 19 on, the orbit with fewer digits visibly parts from the exact one.");
    QTest::keyClick(BaanForm, Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(WachtTot([] { return !BaanForm->minderCijfersCheckBox->isChecked(); }));

    TaalZetten(EigenTaal);
    Verwerk();
    QTest::keyClick(BaanForm, Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(WachtTot([] { return BaanForm->minderCijfersCheckBox->isChecked(); }));
    EXPECT_EQ(Tekst(BaanForm->doubleLabel), dubbel);
    EXPECT_EQ(Tekst(BaanForm->singleLabel), enkel);
}

// The reasons of a failed save follow the language; a rare one stays as the system gives it.
TEST_F(TaalTest, ReasonsOfAFailedSaveInEnglish)
{
    TaalZetten("en");
    EXPECT_EQ(BestandsReden(qt_error_string(EACCES)).toStdString(), "permission denied");
    EXPECT_EQ(BestandsReden(qt_error_string(ENOSPC)).toStdString(), "the disk is full");
    EXPECT_EQ(BestandsReden(QCoreApplication::translate("QSaveFile", "Filename refers to a directory")).toStdString(),
              "this is a folder");
    EXPECT_EQ(BestandsReden(qt_error_string(EXDEV)), qt_error_string(EXDEV));
}

// The drawings say what they show in the language of the program: what a screen reader hears of
// the three surfaces (told again when the language changes), the saved file's title, description
// and values under the same keywords, the print caption and the error reports of saving and
// printing; and in Dutch again exactly as before.
TEST_F(TaalTest, DrawingsDescribeThemselvesInTheLanguage)
{
    // A picture zoomed in once, an orbit of four points and a chosen c.
    GrensveldIngezoomd();
    Toon(BaanForm);
    TypEnEnter(BaanForm->aEdit, "-0.5");
    TypEnEnter(BaanForm->bEdit, "0.55");
    for (int i = 0; i < 4; ++i)
        Klik(BaanForm->TekenButton);
    Toon(KaartForm);
    MuisKlik(KaartForm->PaintBox, 206, 225);
    Verwerk();

    const auto omschrijvingen = [] {
        return std::vector<std::string>{RandForm->PaintBox->accessibleDescription().toStdString(),
                                        BaanForm->PaintBox->accessibleDescription().toStdString(),
                                        KaartForm->PaintBox->accessibleDescription().toStdString()};
    };
    const auto sleutels = [](const Beschrijving& d) {
        std::vector<std::string> s;
        for (const TekstVeld& veld : d.velden)
            s.push_back(veld.sleutel);
        return s;
    };
    // The first word of a text that only Dutch uses ("" when there is none).
    const auto nederlandsWoord = [](const std::string& tekst) {
        static const QRegularExpression scheiding("[^\\p{L}']+");
        for (const QString& woord : QString::fromStdString(tekst).split(scheiding, Qt::SkipEmptyParts))
            if (nederlandseWoorden.count(woord.toLower()) ||
                QStringList{"kruis", "ingezoomd", "centrum", "schaal", "laatste", "vergrotingsfactor", "tekenvlak",
                            "stappen", "pijltjestoetsen", "onvolledig", "geen"}
                    .contains(woord.toLower()))
                return woord.toStdString();
        return std::string();
    };
    const std::vector<std::string> nederlands = omschrijvingen();
    const Beschrijving randNl = BeschrijfRand(RandForm->Model().Beeld(), "");
    const Beschrijving baanNl = BeschrijfBaan(BaanForm->Model(), "");
    ASSERT_EQ(nederlands[0].rfind("c = -0.75 + 0.1i, \u00E9\u00E9n keer ingezoomd, centrum (", 0), 0u) << nederlands[0];

    ASSERT_TRUE(KiesMenu(RandForm, "Taal_en"));
    Verwerk();
    ASSERT_EQ(HuidigeTaal(), "en");

    const std::vector<std::string> engels = omschrijvingen();
    EXPECT_EQ(engels[0].rfind("c = -0.75 + 0.1i, zoomed in once, centre (", 0), 0u) << engels[0];
    EXPECT_EQ(engels[1].rfind("orbit with 4 points, last point (", 0), 0u) << engels[1];
    EXPECT_EQ(engels[2].rfind("chosen c = -1 + 0i. The arrow keys move the chosen c", 0), 0u) << engels[2];
    for (const std::string& tekst : engels)
        EXPECT_EQ(nederlandsWoord(tekst), "") << tekst;

    const Beschrijving rand = BeschrijfRand(RandForm->Model().Beeld(), "");
    const Beschrijving baan = BeschrijfBaan(BaanForm->Model(), "");
    EXPECT_EQ(rand.titel, "Grensveld for c = -0.75 + 0.1i, zoomed in once");
    EXPECT_EQ(rand.onderschrift, rand.titel + "; magnification 4, centre " + rand.Veld("Coordinaten van het centrum") +
                                     ", width 1, height 0.75");
    EXPECT_EQ(rand.bestandsnaam, "grensveld c=-0.75+0.1i zoom 1.png");
    EXPECT_EQ(baan.titel, "Zwierlijn for c = -0.5 + 0.55i from (0, 0), 3 steps");
    EXPECT_EQ(baan.onderschrift, baan.titel + "; drawing area [-2, 2] x [-2, 2]");
    EXPECT_EQ(baan.bestandsnaam, "zwierlijn c=-0.5+0.55i 3 steps.png");
    EXPECT_EQ(sleutels(rand), sleutels(randNl));
    EXPECT_EQ(sleutels(baan), sleutels(baanNl));
    for (const Beschrijving* d : {&rand, &baan})
        for (const TekstVeld& veld : d->velden) {
            EXPECT_EQ(nederlandsWoord(veld.waarde), "") << veld.sleutel << ": " << veld.waarde;
            EXPECT_TRUE(std::all_of(veld.waarde.begin(), veld.waarde.end(), [](char c) { return c > 0 && c < 0x7F; }))
                << veld.waarde;
        }

    // The saved file: the same keywords, the values in English.
    QTemporaryDir map;
    QString keuze = map.filePath("grensveld.png");
    SetBestandKeuzeHook([&keuze](const QString&) { return keuze; });
    ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
    const QImage opgeslagen(keuze, "PNG");
    QStringList verwachteSleutels;
    for (const std::string& sleutel : sleutels(randNl))
        verwachteSleutels << QString::fromStdString(sleutel);
    // And the session the picture carries, whose words are the file format's in every language.
    verwachteSleutels << "Sessie";
    QStringList gelezenSleutels = opgeslagen.textKeys();
    verwachteSleutels.sort();
    gelezenSleutels.sort();
    EXPECT_EQ(gelezenSleutels, verwachteSleutels);
    EXPECT_EQ(opgeslagen.text("Title").toStdString(), rand.titel);
    EXPECT_EQ(opgeslagen.text("Description").toStdString(), rand.omschrijving);
    EXPECT_EQ(opgeslagen.text("Zoompad").toStdString(), "(450, 100)");

    // What went wrong and what to do, in English.
    berichten.berichten.clear();
    keuze = map.filePath("weg/x.png");
    ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
    const QString pdf = map.filePath("weg/x.pdf");
    SetAfdrukKeuzeHook([&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    ASSERT_TRUE(KiesMenu(BaanForm, "Afdrukken1"));
    EXPECT_EQ(Fouten(), (std::vector<std::string>{
                            "The drawing was not saved: \"" + keuze.toStdString() +
                                "\" cannot be written (the file or folder does not exist). Choose another folder or "
                                "another name.",
                            "The drawing was not printed: \"" + pdf.toStdString() +
                                "\" cannot be written. Choose another folder or another name."}));

    // And Dutch again, as it was.
    ASSERT_TRUE(KiesMenu(RandForm, "Taal_nl"));
    Verwerk();
    EXPECT_EQ(omschrijvingen(), nederlands);
    EXPECT_EQ(BeschrijfRand(RandForm->Model().Beeld(), "").velden, randNl.velden);
    EXPECT_EQ(BeschrijfBaan(BaanForm->Model(), "").onderschrift, baanNl.onderschrift);
}

// A translation file read as it is, from the folder ZWIERLIJN_TALEN names (here the program's own
// resources, as a translator tries a translation without building), shows every window as the
// translation compiled into the program does.
TEST_F(TaalTest, ATranslationFileReadAsItIsShowsWhatTheCompiledOneShows)
{
    TaalZetten("en");
    Verwerk();
    const auto gebouwd = Teksten();
    TaalZetten(EigenTaal);
    Verwerk();
    qputenv("ZWIERLIJN_TALEN", QByteArray(testpaden::bronmap) + "/resources");
    TaalZetten("en");
    Verwerk();
    const auto gelezen = Teksten();
    TaalZetten(EigenTaal);
    Verwerk();
    qunsetenv("ZWIERLIJN_TALEN");
    EXPECT_EQ(gelezen, gebouwd);
    EXPECT_EQ(BaanForm->TekenButton->text(), "Teken");
}

// A third language that is only data: its translation file and its help text in a folder of their
// own (tests/talen), named by ZWIERLIJN_TALEN before the windows are made. No code knows it.
class ProefTaalTest : public TaalTest {
protected:
    void SetUp() override
    {
        qputenv("ZWIERLIJN_TALEN", QByteArray(testpaden::bronmap) + "/tests/talen");
        TaalTest::SetUp();
    }
    void TearDown() override
    {
        TaalTest::TearDown();
        qunsetenv("ZWIERLIJN_TALEN");
    }

    // The windows with the menu "Taal / Language".
    static std::vector<TForm*> MetTaalMenu() { return {OpeningForm, BaanForm, RandForm, KaartForm, ToelichtingForm}; }

    // The items of a window's menu "Taal / Language", the checked one marked: "[x] Nederlands".
    static std::vector<std::string> Keuzes(TForm* venster)
    {
        std::vector<std::string> keuzes;
        const QAction* item = venster->findChild<QAction*>("Taal1");
        if (!item || !item->menu())
            return keuzes;
        for (const QAction* keuze : item->menu()->actions())
            keuzes.push_back((keuze->isChecked() ? "[x] " : "[ ] ") + keuze->text().toStdString());
        return keuzes;
    }

    // Chooses a menu item with the keys alone: F10, the arrows to the menu and along the items
    // (Right into a submenu), and Enter on the last; false where the way ends.
    static bool MetToetsen(TForm* venster, const std::vector<QString>& pad)
    {
        Toon(venster);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : venster, Qt::Key_F10);
        Verwerk();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (int i = 0; menu && menu->title() != pad[0] && i < 10; ++i) {
            QTest::keyClick(menu, Qt::Key_Right);
            Verwerk();
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        }
        for (size_t stap = 1; menu && stap < pad.size(); ++stap) {
            for (int i = 0; !(menu->activeAction() && menu->activeAction()->text() == pad[stap]) && i < 20; ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            if (!menu->activeAction() || menu->activeAction()->text() != pad[stap])
                return false;
            QTest::keyClick(menu, stap + 1 < pad.size() ? Qt::Key_Right : Qt::Key_Return);
            Verwerk();
            menu = stap + 1 < pad.size() ? qobject_cast<QMenu*>(QApplication::activePopupWidget()) : nullptr;
            if (stap + 1 == pad.size())
                return true;
        }
        return false;
    }
};

// The third language is in the menu of every window, by its own name beside Dutch and English; chosen
// with the keys it shows the windows in it (a layout's text, a sentence of the core, the help text),
// where it has no finished translation the Dutch stays, and it is remembered for the next start. Back
// in Dutch everything is as it was.
TEST_F(ProefTaalTest, ALanguageThatIsOnlyDataIsInTheMenuAndTranslatesTheWindows)
{
    for (TForm* venster : MetTaalMenu())
        EXPECT_EQ(Keuzes(venster), (std::vector<std::string>{"[x] Nederlands", "[ ] English", "[ ] PROEFTAAL"}))
            << venster->objectName().toStdString();
    Toon(KaartForm);
    MuisKlik(KaartForm->PaintBox, 206, 225);
    Verwerk();
    const auto memo = [](TForm* venster) { return venster->findChild<QPlainTextEdit*>("Memo1")->toPlainText(); };
    const QString hulp = memo(HelpForm), toelichting = memo(ToelichtingForm);

    ASSERT_TRUE(MetToetsen(BaanForm, {"Help", "Taal / Language", "PROEFTAAL"}));
    Verwerk();
    EXPECT_EQ(HuidigeTaal(), "xx");
    EXPECT_EQ(QSettings("zwierlijn", "zwierlijn").value("taal").toString(), "xx");
    EXPECT_EQ(StartTaal(), "xx");
    for (TForm* venster : MetTaalMenu())
        EXPECT_EQ(Keuzes(venster), (std::vector<std::string>{"[ ] Nederlands", "[ ] English", "[x] PROEFTAAL"}))
            << venster->objectName().toStdString();
    EXPECT_EQ(BaanForm->TekenButton->text(), "TEKEN");
    EXPECT_EQ(Tekst(KaartForm->GedragLabel), "DE BAAN VAN 0 KOMT IN EEN CYCLUS VAN PERIODE 2.");
    QFile hulpBestand(QString::fromUtf8(testpaden::bronmap) + "/tests/talen/texts/xx/help.txt");
    ASSERT_TRUE(hulpBestand.open(QIODevice::ReadOnly));
    EXPECT_EQ(memo(HelpForm) + '\n', QString::fromUtf8(hulpBestand.readAll()));
    // What the language does not have: an unfinished entry, a text without translation, the
    // explanation text.
    EXPECT_EQ(RandForm->TekenButton->text(), "Teken");
    EXPECT_EQ(OpeningForm->windowTitle(), "Het itereren van de functie f(z)=z^2+c");
    EXPECT_EQ(memo(ToelichtingForm), toelichting);

    ASSERT_TRUE(KiesMenu(RandForm, "Taal_nl"));
    Verwerk();
    EXPECT_EQ(HuidigeTaal(), "nl");
    EXPECT_EQ(Keuzes(OpeningForm), (std::vector<std::string>{"[x] Nederlands", "[ ] English", "[ ] PROEFTAAL"}));
    EXPECT_EQ(BaanForm->TekenButton->text(), "Teken");
    EXPECT_EQ(Tekst(KaartForm->GedragLabel), "De baan van 0 komt in een cyclus van periode 2.");
    EXPECT_EQ(memo(HelpForm), hulp);
}

// The language of the user's settings: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is
// set; of the languages present the one it names, by language and territory or by language alone,
// Dutch for everything else.
TEST(TaalKeuze, FromTheUsersSettings)
{
    struct Geval {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Taal taal;
    };
    // Dutch and English, as the program is built.
    const Geval gevallen[] = {
        {nullptr, nullptr, nullptr, nullptr, "nl"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "nl"},
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "nl_NL.UTF-8", "nl"},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "nl"},
        {nullptr, nullptr, "en_US.UTF-8", "nl_NL.UTF-8", "en"},
        {nullptr, "nl_BE.UTF-8", "en_US.UTF-8", "en_GB", "nl"},
        {"en", "nl_NL.UTF-8", nullptr, nullptr, "en"},
        {"nl:en", nullptr, nullptr, "en_GB.UTF-8", "nl"},
        {"en_AU:nl", nullptr, nullptr, "nl_NL.UTF-8", "en"},
        {"", "", "", "en", "en"},
        {"", "", "", "eng", "nl"},
        {nullptr, nullptr, nullptr, "en@shaw", "en"},
        {nullptr, nullptr, nullptr, "POSIX", "nl"},
    };
    // More languages present, one of them by language and territory; and Dutch alone.
    const Geval meer[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, nullptr, "de_AT@euro", "de"},
        {"de:en", nullptr, nullptr, "en_GB.UTF-8", "de"},
        {nullptr, "en_GB.UTF-8", nullptr, "de_DE.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt_BR"},
        {"pt_BR", nullptr, nullptr, nullptr, "pt_BR"},
        {nullptr, nullptr, nullptr, "pt_PT.UTF-8", "pt"},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", "nl"},
        {nullptr, nullptr, nullptr, "deu", "nl"},
    };
    const Geval alleenNederlands[] = {
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", "nl"},
        {"en", nullptr, nullptr, nullptr, "nl"},
    };
    const auto toets = [](const auto& tabel, const std::vector<Taal>& aanwezig) {
        for (const Geval& g : tabel)
            EXPECT_EQ(TaalVanInstellingen(g.language, g.lcAll, g.lcMessages, g.lang, aanwezig), g.taal)
                << (g.language ? g.language : "-") << " " << (g.lcAll ? g.lcAll : "-") << " "
                << (g.lcMessages ? g.lcMessages : "-") << " " << (g.lang ? g.lang : "-") << " with " << aanwezig.size()
                << " languages";
    };
    toets(gevallen, {"nl", "en"});
    toets(meer, {"nl", "de", "en", "pt", "pt_BR"});
    toets(alleenNederlands, {"nl"});
}

TEST(TaalKeuze, SentencesWithPlaces)
{
    EXPECT_EQ(Invullen("Loopt weg na %1 stappen", {"12"}), "Loopt weg na 12 stappen");
    EXPECT_EQ(Invullen("%2 na %1", {"a", "b"}), "b na a");
    EXPECT_EQ(Invullen("100%% en %3", {"a"}), "100%% en %3");
    EXPECT_EQ(Invullen("%", {}), "%");
    EXPECT_EQ(Tekst(Zin{"Kern", "periode %1", {"3"}}), "periode 3");
}

} // namespace
