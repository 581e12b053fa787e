// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the README's screenshots from the real windows: the opening window, the orbit window with
// a stepped orbit, the boundary window after a zoom, the orbit of one of its pixels, and the map of
// c with a chosen c, its orbit of 0 and its small boundary picture.
//
//   zwierlijn-schermafdrukken FOLDER
#include "baanform.h"
#include "kaartform.h"
#include "openingform.h"
#include "randform.h"
#include "toolkit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <cstdio>

namespace {

void Verwerk()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

bool Bewaar(QWidget* venster, const QString& map, const QString& naam)
{
    Verwerk();
    const QString pad = QDir(map).filePath(naam);
    if (!venster->grab().save(pad)) {
        std::fprintf(stderr, "zwierlijn-schermafdrukken: cannot write %s\n", qPrintable(pad));
        return false;
    }
    std::printf("%s\n", qPrintable(pad));
    return true;
}

// Types the text into the field and presses Enter in it.
void Enter(QLineEdit* veld, const char* tekst)
{
    veld->setText(QString::fromUtf8(tekst));
    QKeyEvent neer(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(veld, &neer);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zwierlijn-schermafdrukken FOLDER\n");
        return 2;
    }
    const QString map = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(map);
    ToolkitStarten();
    ZetDecimaalTeken('.');
    MaakVensters();

    OpeningForm->Show();
    bool goed = Bewaar(OpeningForm, map, "opening.png");

    // An orbit of c = -0.5 + 0.55i from (0.2, -0.4), winding towards its attracting point.
    BaanForm->Show();
    BaanForm->aEdit->setText("-0.5");
    BaanForm->bEdit->setText("0.55");
    Enter(BaanForm->xEdit, "0.2");
    Enter(BaanForm->yEdit, "-0.4");
    for (int i = 0; i < 14; ++i)
        BaanForm->TekenButtonClick();
    BaanForm->PaintBoxMouseMove(470, 180);
    goed = Bewaar(BaanForm, map, "zwierlijn.png") && goed;
    BaanForm->Close();

    // The preset a = -0.122561, b = 0.744862, drawn and zoomed in once.
    RandForm->Show();
    RandForm->abKeuzeComboBox->setCurrentIndex(8);
    RandForm->abKeuzeComboBoxSelect();
    RandForm->TekenButtonClick();
    RandForm->PaintBoxMouseDown(352, 170);
    goed = Bewaar(RandForm, map, "grensveld.png") && goed;

    // "Why this colour?": a yellow pixel of that picture pressed with "Klik toont de baan van het
    // punt" on; Zwierlijn steps the orbit that gave it its colour.
    RandForm->BaanCheckBox->setChecked(true);
    RandForm->PaintBoxMouseDown(100, 400);
    for (int i = 0; i < 12; ++i)
        BaanForm->TekenButtonClick();
    goed = Bewaar(BaanForm, map, "waarom.png") && goed;
    BaanForm->Close();
    RandForm->Close();

    // The map of c with the recommended values marked, a c chosen in the rabbit's bulb, its orbit of
    // 0 drawn over the map and told in words, and the small boundary picture of that c.
    KaartForm->Show();
    KaartForm->PaintBoxMouseDown(371, 85);
    KaartForm->BaanVanNulCheckBox->setChecked(true);
    QElapsedTimer klok;
    klok.start();
    while (!KaartForm->VoorbeeldKlaar() && klok.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
    goed = Bewaar(KaartForm, map, "kaart.png") && goed;

    RuimVenstersOp();
    return goed ? 0 : 1;
}
