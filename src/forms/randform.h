// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary window "Grensveld": for c = a + bi every pixel of a 600 x 450 view of the plane is the
// start of an orbit, coloured red (it runs off), blue (it comes to rest) or yellow (neither). A
// press on the picture zooms in four times around the pressed point. The rules of every input, the
// view and the pictures live in the core (rand.h, randbeeld.h); this window holds the controls,
// passes their events on and carries out what the model asks.
#pragma once

#include "rand.h"
#include "tform.h"
#include "tpaintbox.h"

#include <QString>
#include <array>
#include <memory>

namespace Ui {
class RandForm;
}

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TRandForm : public TForm, private RandVenster {
    Q_OBJECT
public:
    explicit TRandForm(QWidget* ouder = nullptr);
    ~TRandForm() override;

    // An item of the preset list, picked or reached by typing.
    void abKeuzeComboBoxSelect();
    // "Teken": the first picture for the a and b in the fields.
    void TekenButtonClick();
    // "Reset": back to the initial view with its axes and unit circle.
    void ResetButtonClick();
    // "Reset a en b": both fields back to 0, the list back to "Kies".
    void ResetABButtonClick();
    // A press on the picture: zoom in around the pressed pixel.
    void PaintBoxMouseDown(int x, int y);
    // Frame, axes, tick marks, labels and unit circle.
    void PaintBoxPaint();

    // The parameter and the view, for looking at the window's state.
    double A() const { return rand_.A(); }
    double B() const { return rand_.B(); }
    const RandBeeld& Beeld() const { return rand_.Beeld(); }
    // The window's rules, for another window that hands it a value.
    Rand& Model() { return rand_; }

    // The controls.
    TPaintBox* PaintBox;
    QFrame* invulPanel;
    QLineEdit* aEdit;
    QLineEdit* bEdit;
    QComboBox* abKeuzeComboBox;
    QPushButton* ResetABButton;
    QPlainTextEdit* UitlegMemo;
    QPushButton* TekenButton;
    QPushButton* ResetButton;
    QLabel* ZoomLabel;
    QFrame* Panel1;
    QLabel* AantalLabel;
    QLabel* VergrotingLabel;
    QLabel* CoordLabel;
    QLabel* BreedteLabel;
    QLabel* HoogteLabel;
    QCheckBox* BaanCheckBox;

protected:
    // Takes the opening window's position and starts from the initial view.
    void FormShow() override;

protected:
    void Hertalen() override;

private:
    // What the model asks of the window.
    Canvas& Tekenvlak() override;
    std::string Tekst(RandDeel deel) override;
    void ZetTekst(RandDeel deel, const std::string& tekst) override;
    void ZetIngeschakeld(RandDeel deel, bool aan) override;
    void ZetZichtbaar(RandDeel deel, bool zichtbaar) override;
    void ZetFocus(RandDeel deel) override;
    void KiesItem(int index) override;
    void Bericht(const std::string& tekst) override;
    void ZetPaneel(const ZoomPaneel& paneel) override;
    void NaarOpeningsPositie() override;
    void BaanTonen(double a, double b, double x, double y) override;
    void HertekenVlak() override;
    void WisVlak() override;
    // Busy cursor, the rows shown while they come in.
    void Rekenen(const std::function<void(const Voortgang&)>& tekenen) override;

    QWidget* Besturing(RandDeel deel) const;
    std::array<QWidget*, static_cast<size_t>(RandDeel::Aantal)> besturingen_{};
    void LijstAanvullen(const QString& getypt);

    std::unique_ptr<Ui::RandForm> ui;
    QString vorigGetypt_; // the preset list's text at the last keystroke
    Rand rand_{*this};
};

extern TRandForm* RandForm;
