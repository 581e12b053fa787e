// SPDX-License-Identifier: GPL-3.0-or-later
// Sessions through the windows: a state made by hand in each drawing window, at several depths,
// saved as a session, as a picture and as a short line, comes back in a fresh program pixel for
// pixel, with every control as it was; a session refused names its file and changes nothing; the
// sample of version 1 opens to the state the same presses make by hand.
#include "baanform.h"
#include "grensveld_opdracht.h"
#include "kaartform.h"
#include "openingform.h"
#include "randform.h"
#include "sessies.h"
#include "tekening.h"
#include "tekstform.h"
#include "voorbeeld.h"

#include "programma.h"
#include "testpaden.h"
#include "venster_hulp.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace venster_hulp;

namespace {

// What a user sees of a window: the surfaces of its paint boxes, every control's text, check,
// enabled and visible state, and its place on the screen.
std::vector<std::string> Beeld(TForm* v)
{
    std::vector<std::string> t;
    t.push_back(QString("%1 %2,%3 %4")
                    .arg(v->objectName())
                    .arg(v->Left())
                    .arg(v->Top())
                    .arg(v->isVisible() ? "shown" : "hidden")
                    .toStdString());
    if (!v->isVisible())
        return t;
    for (QWidget* w : v->findChildren<QWidget*>()) {
        // Where the focus is shown is not part of a session.
        if (w->objectName() == "focusRing")
            continue;
        QString regel = w->objectName() + (w->isEnabled() ? " on" : " off") + (w->isVisible() ? " shown" : " hidden");
        if (auto* e = qobject_cast<QLineEdit*>(w))
            regel += " '" + e->text() + "'";
        else if (auto* l = qobject_cast<QLabel*>(w))
            regel += " '" + l->text() + "'";
        else if (auto* k = qobject_cast<QComboBox*>(w))
            regel += " " + QString::number(k->currentIndex()) + " '" + k->currentText() + "'";
        else if (auto* vak = qobject_cast<QCheckBox*>(w))
            regel += vak->isChecked() ? " checked" : " unchecked";
        else if (auto* box = qobject_cast<TPaintBox*>(w); box && box->objectName() != "VoorbeeldBox") {
            const Canvas& c = box->Canvas();
            uint64_t som = 0;
            for (int i = 0; i < c.Breedte() * c.Hoogte(); ++i)
                som = som * 1000003u + c.Data()[i];
            regel += QString(" %1x%2 %3").arg(c.Breedte()).arg(c.Hoogte()).arg(som);
        }
        t.push_back(regel.toStdString());
    }
    return t;
}

std::vector<std::string> Scherm()
{
    // The map's small picture shows the c under the mouse while the mouse is on the map, which is
    // not part of a session; otherwise the chosen c. It is drawn on a thread of its own: compared
    // with the picture of the chosen c once that has come.
    if (KaartForm->isVisible()) {
        QCursor::setPos(-10000, -10000);
        QEvent weg(QEvent::Leave);
        QApplication::sendEvent(KaartForm->PaintBox, &weg);
        const KaartToestand& kaart = KaartForm->Model().Toestand();
        Canvas verwacht(VoorbeeldBreedte, VoorbeeldHoogte);
        if (kaart.Gekozen())
            VoorbeeldTekenen(verwacht, kaart.A(), kaart.B());
        else
            verwacht.Clear(KaartForm->VoorbeeldBox->Color());
        EXPECT_TRUE(WachtTot([&] {
            const Canvas& c = KaartForm->VoorbeeldBox->Canvas();
            return std::equal(c.Data(), c.Data() + VoorbeeldBreedte * VoorbeeldHoogte, verwacht.Data());
        })) << "the small picture is not that of the chosen c"
            << " (its caption: " << KaartForm->VoorbeeldLabel->text().toStdString() << ")";
    }
    std::vector<std::string> t;
    for (TForm* v : std::initializer_list<TForm*>{OpeningForm, BaanForm, RandForm, KaartForm}) {
        const auto b = Beeld(v);
        t.insert(t.end(), b.begin(), b.end());
    }
    return t;
}

// The lines of two views that differ, "-" before and "+" after; empty when they are the same.
std::vector<std::string> Verschil(const std::vector<std::string>& voor, const std::vector<std::string>& na)
{
    std::vector<std::string> v;
    for (size_t i = 0; i < std::max(voor.size(), na.size()); ++i) {
        const std::string a = i < voor.size() ? voor[i] : "", b = i < na.size() ? na[i] : "";
        if (a != b) {
            v.push_back("- " + a);
            v.push_back("+ " + b);
        }
    }
    return v;
}

class SessieTest : public ProgrammaTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        ProgrammaTest::SetUp();
        Toon(OpeningForm);
        SetSessieBestandHook([this](bool opslaan, const QString& voorstel) {
            voorstellen.push_back({opslaan, voorstel});
            return keuze;
        });
    }
    void TearDown() override
    {
        SetSessieBestandHook(nullptr);
        ProgrammaTest::TearDown();
    }

    // The program closed and started again.
    void Opnieuw()
    {
        RuimVenstersOp();
        Verwerk();
        MaakVensters();
        Toon(OpeningForm);
    }

    QString Pad(const QString& naam) const { return map.filePath(naam); }

    QTemporaryDir map;
    QString keuze;
    std::vector<std::pair<bool, QString>> voorstellen;
};

// The states made by hand, each in a fresh program with the opening window shown.
struct Geval {
    const char* naam;
    std::function<void()> maak;
    TForm* venster; // the window whose menu saves
};

std::vector<Geval> Gevallen()
{
    auto rand = [](const char* a, const char* b, std::vector<QPoint> drukken, bool baan) {
        return [=] {
            Klik(OpeningForm->findChild<QPushButton*>("RandButton"));
            Verwerk();
            TypEnEnter(RandForm->aEdit, a);
            TypEnEnter(RandForm->bEdit, b);
            Klik(RandForm->TekenButton);
            for (const QPoint& p : drukken)
                MuisKlik(RandForm->PaintBox, p.x(), p.y());
            if (baan)
                Klik(RandForm->BaanCheckBox);
            Verwerk();
        };
    };
    auto baan = [](const char* a, const char* b, std::function<void()> begin, int drukken) {
        return [=] {
            Klik(OpeningForm->findChild<QPushButton*>("BaanButton"));
            Verwerk();
            TypEnEnter(BaanForm->aEdit, a);
            TypEnEnter(BaanForm->bEdit, b);
            begin();
            for (int k = 0; k < drukken; ++k)
                Klik(BaanForm->TekenButton);
            Verwerk();
        };
    };
    auto punt = [](const char* x, const char* y) {
        return [=] {
            TypEnEnter(BaanForm->xEdit, x);
            TypEnEnter(BaanForm->yEdit, y);
        };
    };
    return {
        {"Grensveld not drawn",
         [] {
             Klik(OpeningForm->findChild<QPushButton*>("RandButton"));
             Verwerk();
             TypEnEnter(RandForm->aEdit, "0.285");
             TypEnEnter(RandForm->bEdit, "0.01");
         },
         nullptr},
        {"Grensveld first picture", rand("-0.122561", "0.744862", {}, false), nullptr},
        {"Grensveld zoomed once", rand("-0.7269", "0.1889", {{450, 100}}, false), nullptr},
        {"Grensveld zoomed three times, click shows the orbit",
         rand("-0.122561", "0.744862", {{450, 100}, {300, 225}, {1, 449}}, true), nullptr},
        {"Zwierlijn not started, typed start point", baan("-1", "0.1", punt("0.3", "-0.5"), 0), nullptr},
        {"Zwierlijn started, no step", baan("-1", "0.1", punt("0.3", "-0.5"), 1), nullptr},
        {"Zwierlijn preset angle, 13 steps",
         baan(
             "-1", "0", [] { KiesUitLijst(BaanForm->coordComboBox, 5); }, 14),
         nullptr},
        {"Zwierlijn typed angle, 40 steps",
         baan(
             "-0.122561", "0.744862", [] { TypEnEnter(BaanForm->betaEdit, "1000"); }, 41),
         nullptr},
        {"Zwierlijn escaping, the plot widened to its largest", baan("0.3", "0.5", punt("0.5", "0.5"), 20), nullptr},
        {"Kaart chosen c",
         [] {
             Klik(OpeningForm->findChild<QPushButton*>("KaartButton"));
             Verwerk();
             MuisKlik(KaartForm->PaintBox, 200, 150);
         },
         nullptr},
        {"Kaart zoomed in and out around other c's, boxes changed",
         [] {
             Klik(OpeningForm->findChild<QPushButton*>("KaartButton"));
             Verwerk();
             MuisKlik(KaartForm->PaintBox, 200, 150);
             Klik(KaartForm->InzoomenButton);
             MuisKlik(KaartForm->PaintBox, 420, 300);
             Klik(KaartForm->InzoomenButton);
             Klik(KaartForm->InzoomenButton);
             MuisKlik(KaartForm->PaintBox, 100, 60);
             Klik(KaartForm->UitzoomenButton);
             Klik(KaartForm->AanbevolenCheckBox);
             Klik(KaartForm->BaanVanNulCheckBox);
             Verwerk();
         },
         nullptr},
        {"Zwierlijn with the orbits with fewer digits, checked after both parted",
         [=] {
             baan("-2", "0", punt("0.3", "0"), 49)();
             Klik(BaanForm->minderCijfersCheckBox);
             Verwerk();
         },
         nullptr},
    };
}

// Each state saved as a session file and opened in a fresh program: every window as it was.
TEST_F(SessieTest, EachStateComesBackFromItsFile)
{
    for (const Geval& g : Gevallen()) {
        SCOPED_TRACE(g.naam);
        Opnieuw();
        g.maak();
        const auto voor = Scherm();
        keuze = Pad(QString(g.naam) + ".zwierlijn");
        TForm* venster = BaanForm->isVisible()   ? static_cast<TForm*>(BaanForm)
                         : RandForm->isVisible() ? static_cast<TForm*>(RandForm)
                                                 : static_cast<TForm*>(KaartForm);
        ASSERT_TRUE(KiesMenu(venster, "SessieOpslaan1"));
        ASSERT_TRUE(QFile::exists(keuze));
        // Saving changes nothing.
        EXPECT_EQ(Verschil(voor, Scherm()), std::vector<std::string>{});

        Opnieuw();
        ASSERT_TRUE(SessieOpenenUit(keuze));
        Verwerk();
        EXPECT_EQ(Verschil(voor, Scherm()), std::vector<std::string>{});
        EXPECT_TRUE(Info().empty());
    }
    EXPECT_TRUE(Fouten().empty());
}

// A drawing window's picture carries the session: opened, the picture comes back as it was.
TEST_F(SessieTest, ASavedPictureOpensToItsState)
{
    for (const Geval& g : Gevallen()) {
        Opnieuw();
        g.maak();
        if (KaartForm->isVisible())
            continue; // the map saves no picture
        SCOPED_TRACE(g.naam);
        const auto voor = Scherm();
        const QString png = Pad(QString(g.naam) + ".png");
        SetBestandKeuzeHook([&](const QString&) { return png; });
        ASSERT_TRUE(KiesMenu(BaanForm->isVisible() ? static_cast<TForm*>(BaanForm) : RandForm, "Opslaan1"));
        ASSERT_TRUE(QFile::exists(png));
        Opnieuw();
        ASSERT_TRUE(SessieOpenenUit(png));
        Verwerk();
        EXPECT_EQ(Verschil(voor, Scherm()), std::vector<std::string>{});
    }
    EXPECT_TRUE(Info().empty());
}

// The short line on the clipboard, pasted in a fresh program from the opening window's menu.
TEST_F(SessieTest, TheLineOnTheClipboardOpensTheSameState)
{
    const Geval g = Gevallen()[3];
    g.maak();
    const auto voor = Scherm();
    ASSERT_TRUE(KiesMenu(RandForm, "SessieKopieren1"));
    const QString regel = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(regel.startsWith("zwierlijn:")) << regel.toStdString();
    EXPECT_FALSE(regel.contains('\n'));
    Opnieuw();
    ASSERT_TRUE(KiesMenu(OpeningForm, "SessiePlakken1"));
    Verwerk();
    EXPECT_EQ(Verschil(voor, Scherm()), std::vector<std::string>{});

    // Something else on the clipboard: said, and nothing changes.
    QGuiApplication::clipboard()->setText("Kijk eens naar dit plaatje!");
    ASSERT_TRUE(KiesMenu(OpeningForm, "SessiePlakken1"));
    Verwerk();
    EXPECT_EQ(Verschil(voor, Scherm()), std::vector<std::string>{});
    ASSERT_EQ(Info().size(), 1u);
    EXPECT_EQ(Info()[0], "De sessie uit het klembord is niet geopend. Er staat geen sessie op het klembord. Kopieer "
                         "eerst een sessieregel (die begint met \"zwierlijn:\").");
}

// The save dialog: a suggested name after the window's drawing, in the folder of the last session;
// a file that cannot be written is reported and none is left.
TEST_F(SessieTest, TheSaveDialogSuggestsANameAndTheLastFolder)
{
    Gevallen()[2].maak();
    keuze = Pad("eerste.zwierlijn");
    ASSERT_TRUE(KiesMenu(RandForm, "SessieOpslaan1"));
    ASSERT_EQ(voorstellen.size(), 1u);
    EXPECT_TRUE(voorstellen[0].first);
    EXPECT_TRUE(QFileInfo(voorstellen[0].second).fileName().endsWith(" zoom 1.zwierlijn"))
        << voorstellen[0].second.toStdString();
    ASSERT_TRUE(KiesMenu(OpeningForm, "SessieOpslaan1"));
    ASSERT_EQ(voorstellen.size(), 2u);
    EXPECT_EQ(voorstellen[1].second, Pad("sessie.zwierlijn"));
    // Cancel writes nothing.
    keuze.clear();
    ASSERT_TRUE(KiesMenu(OpeningForm, "SessieOpslaan1"));
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{"eerste.zwierlijn"});
    // A folder that does not exist.
    keuze = Pad("weg/tweede.zwierlijn");
    ASSERT_TRUE(KiesMenu(OpeningForm, "SessieOpslaan1"));
    ASSERT_EQ(Fouten().size(), 1u);
    EXPECT_NE(Fouten()[0].find("De sessie is niet opgeslagen: \"" + keuze.toStdString() + "\""), std::string::npos)
        << Fouten()[0];
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{"eerste.zwierlijn"});
}

// What is refused names the file and why, and nothing on the screen changes.
TEST_F(SessieTest, ARefusedFileChangesNothing)
{
    Gevallen()[7].maak();
    const auto voor = Scherm();
    auto schrijf = [&](const QString& naam, const QByteArray& inhoud) {
        QFile f(Pad(naam));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return Pad(naam);
    };
    QImage vreemd(4, 4, QImage::Format_RGB32);
    vreemd.fill(Qt::red);
    vreemd.save(Pad("vreemd.png"));
    struct Fout {
        QString pad;
        std::string reden;
    };
    const Fout gevallen[] = {
        {schrijf("tekst.zwierlijn", "Dit is geen sessie."),
         "Geen JSON of beschadigd: onverwacht teken op regel 1, kolom 1."},
        {schrijf("nieuwer.zwierlijn", "{\"zwierlijn-sessie\": 7, \"vensters\": []}"),
         "Deze sessie heeft versie 7 en komt van een nieuwer programma; dit programma leest tot en met versie 1."},
        {schrijf("diep.zwierlijn", "{\"zwierlijn-sessie\": 1, \"vensters\": [], \"kaart\": {\"zoom\": 80, "
                                   "\"centrum\": [1, 1], \"aanbevolen\": true, \"baanVanNul\": false}}"),
         "kaart.zoom zoomt verder in dan de getallen van het programma kunnen laten zien."},
        {schrijf("groot.zwierlijn", QByteArray(int(SessieMaxBytes) + 10, ' ')),
         "Het bestand is groter dan 1048576 bytes; zo groot is geen sessie."},
        {Pad("vreemd.png"), "Dit plaatje draagt geen sessie: het is niet door Zwierlijn opgeslagen."},
        {Pad("bestaat-niet.zwierlijn"), "Het bestand kan niet worden gelezen (het bestand of de map bestaat niet)."},
    };
    for (const Fout& g : gevallen) {
        SCOPED_TRACE(g.pad.toStdString());
        const size_t eerder = Info().size();
        EXPECT_FALSE(SessieOpenenUit(g.pad));
        Verwerk();
        ASSERT_EQ(Info().size(), eerder + 1);
        EXPECT_EQ(Info().back(), "De sessie uit \"" + g.pad.toStdString() + "\" is niet geopend. " + g.reden);
        EXPECT_EQ(Verschil(voor, Scherm()), std::vector<std::string>{});
    }
}

// A picture from before pictures carried their session (as grensveld still writes them) opens to
// the state its presses make by hand.
TEST_F(SessieTest, APictureWithoutASessionOpensFromItsFields)
{
    Gevallen()[2].maak();
    std::vector<std::string> metDeHand = Beeld(RandForm);
    metDeHand.erase(metDeHand.begin());
    Opnieuw();
    const QString png = Pad("grensveld.png");
    std::ostringstream uit, fout;
    ASSERT_EQ(GrensveldUitvoeren({"--zoom", "450,100", "-0.7269", "0.1889", png.toStdString()}, uit, fout), 0)
        << fout.str();
    ASSERT_TRUE(SessieOpenenUit(png));
    Verwerk();
    std::vector<std::string> geopend = Beeld(RandForm);
    geopend.erase(geopend.begin());
    EXPECT_EQ(Verschil(metDeHand, geopend), std::vector<std::string>{});
    EXPECT_TRUE(Info().empty());
}

// The same for an orbit: the fields of a picture saved before pictures carried their session.
TEST_F(SessieTest, AnOlderPictureOfAnOrbitOpensFromItsFields)
{
    Gevallen()[8].maak();
    std::vector<std::string> metDeHand = Beeld(BaanForm);
    metDeHand.erase(metDeHand.begin());
    const QString png = Pad("zwierlijn.png");
    SetBestandKeuzeHook([&](const QString&) { return png; });
    ASSERT_TRUE(KiesMenu(BaanForm, "Opslaan1"));
    // The picture as the program saved it before: every field but the session.
    const QImage nieuw(png, "PNG");
    QImage kaal(nieuw.size(), QImage::Format_RGB32);
    kaal.fill(Qt::white);
    for (int y = 0; y < nieuw.height(); ++y)
        for (int x = 0; x < nieuw.width(); ++x)
            kaal.setPixel(x, y, nieuw.pixel(x, y));
    for (const QString& sleutel : nieuw.textKeys())
        if (sleutel != "Sessie")
            kaal.setText(sleutel, nieuw.text(sleutel));
    ASSERT_TRUE(kaal.save(png, "PNG"));
    ASSERT_TRUE(QImage(png, "PNG").text("Sessie").isEmpty());
    ASSERT_FALSE(QImage(png, "PNG").text("Aantal iteraties").isEmpty());

    Opnieuw();
    ASSERT_TRUE(SessieOpenenUit(png));
    Verwerk();
    std::vector<std::string> geopend = Beeld(BaanForm);
    geopend.erase(geopend.begin());
    EXPECT_EQ(Verschil(metDeHand, geopend), std::vector<std::string>{});
    EXPECT_TRUE(Info().empty());
}

// The sample of version 1 opens to the state its presses make by hand, and its window far off the
// screen is brought onto it.
TEST_F(SessieTest, TheSampleOfVersion1OpensAsMadeByHand)
{
    Gevallen()[3].maak();
    const auto grensveld = Beeld(RandForm);
    Opnieuw();
    ASSERT_TRUE(SessieOpenenUit(QString(testpaden::bronmap) + "/tests/core/sessies/voorbeeld-1.zwierlijn"));
    Verwerk();
    auto zonderPlek = [](std::vector<std::string> b) {
        b.erase(b.begin());
        return b;
    };
    EXPECT_EQ(Verschil(zonderPlek(grensveld), zonderPlek(Beeld(RandForm))), std::vector<std::string>{});
    for (TForm* v : std::initializer_list<TForm*>{OpeningForm, BaanForm, RandForm, KaartForm, ToelichtingForm})
        EXPECT_TRUE(v->isVisible()) << v->objectName().toStdString();
    EXPECT_FALSE(HelpForm->isVisible());
    // Toelichting was at (-1200, 0): on a screen now.
    const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(ToelichtingForm->Left(), scherm.left());
    EXPECT_EQ(BaanForm->aantalIterLabel->text(), "13 ");
    EXPECT_TRUE(KaartForm->BaanVanNulCheckBox->isChecked());
    EXPECT_FALSE(KaartForm->AanbevolenCheckBox->isChecked());
}

} // namespace
