// SPDX-License-Identifier: GPL-3.0-or-later
// The orbit window "Zwierlijn": the plot of one orbit of f(z) = z^2 + c, stepped by "Teken".
// The orbit itself, its drawing and the rules of every input live in the core (baan.h); this
// window holds the controls of its layout, passes their events on and carries out what the orbit
// asks (vensteradapter.h).
#pragma once

#include "baan.h"
#include "tform.h"
#include "ui_BaanForm.h"
#include "vensteradapter.h"

class TBaanForm : public TForm, public Ui::BaanForm, private VensterAdapter<Baan, BaanVenster, BaanDeel> {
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
    // "Ook met minder cijfers" checked or unchecked (a click, or its shortcut Alt+M).
    void minderCijfersCheckBoxClick();

    // The orbit: its state, and its rules for another window that hands it a value.
    using VensterAdapter::Model;

protected:
    void FormShow() override;
    void Hertalen() override;

private:
    // What the orbit asks beyond every drawing window.
    void PlaatsMuisLabel(int links, int boven) override;
    void ZetZin(BaanDeel label, const Zin& zin) override;
};

extern TBaanForm* BaanForm;
