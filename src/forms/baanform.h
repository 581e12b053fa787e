// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit window "Zwierlijn": the plot of one orbit of f(z) = z^2 + c, stepped by "Teken".
// The orbit itself, its drawing and the rules of every input live in the core (baan.h); this
// window holds the controls, passes their events on and carries out what the orbit asks.
#pragma once

#include "baan.h"
#include "tform.h"
#include "tpaintbox.h"

#include <array>
#include <memory>

namespace Ui {
class BaanForm;
}

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TBaanForm : public TForm, private BaanVenster {
    Q_OBJECT
public:
    explicit TBaanForm(QWidget* ouder = nullptr);
    ~TBaanForm() override;

    // Creation: a = b = 0, the initial plot scale and step count.
    void FormCreate();
    // "Reset"; also runs every time the window is shown.
    void ResetButtonClick();
    // "Reset a en b".
    void ResetABButtonClick();
    // "Teken": the next point of the orbit.
    void TekenButtonClick();
    // The plot's background.
    void PaintBoxPaint();
    // The mouse over the plot, at the pixel the event carries.
    void PaintBoxMouseMove(int x, int y);
    void PaintBoxMouseDown(int x, int y);
    // An item chosen in the preset list.
    void coordComboBoxSelect();

    // The orbit, for looking at its state.
    const Baan& Orbit() const { return baan_; }
    // The window's rules, for another window that hands it a value.
    Baan& Model() { return baan_; }

    // The controls.
    TPaintBox* PaintBox;
    QLineEdit* aEdit;
    QLineEdit* bEdit;
    QLineEdit* xEdit;
    QLineEdit* yEdit;
    QLineEdit* betaEdit;
    QPushButton* TekenButton;
    QPushButton* ResetButton;
    QPushButton* ResetABButton;
    QComboBox* coordComboBox;
    QFrame* invulPanel;
    QLabel* coordLabel;
    QLabel* actCoordLabel;
    QLabel* aantalIterLabel;
    QLabel* muisCoordLabel;

protected:
    void FormShow() override;

protected:
    void Hertalen() override;

private:
    // What the orbit asks of the window.
    Canvas& Plot() override;
    std::string Tekst(BaanDeel deel) override;
    void ZetTekst(BaanDeel deel, const std::string& tekst) override;
    void ZetIngeschakeld(BaanDeel deel, bool aan) override;
    void ZetFocus(BaanDeel deel) override;
    void PlaatsMuisLabel(int links, int boven) override;
    void KiesItem(int index) override;
    void Bericht(const std::string& tekst) override;
    void HertekenPlot() override;

    QWidget* Besturing(BaanDeel deel) const;
    std::array<QWidget*, static_cast<size_t>(BaanDeel::Aantal)> besturingen_{};

    std::unique_ptr<Ui::BaanForm> ui;
    Baan baan_{*this};
};

extern TBaanForm* BaanForm;
