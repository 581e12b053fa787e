// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary window "Grensveld": for c = a + bi every pixel of a 600 x 450 view of the plane is the
// start of an orbit, coloured red (it runs off), blue (it comes to rest) or yellow (neither). A
// press on the picture zooms in four times around the pressed point. The rules of every input, the
// view and the pictures live in the core (rand.h, randbeeld.h); this window holds the controls of
// its layout, passes their events on and carries out what the model asks (vensteradapter.h).
#pragma once

#include "rand.h"
#include "tform.h"
#include "ui_RandForm.h"
#include "vensteradapter.h"

class TRandForm : public TForm, public Ui::RandForm, private VlakAdapter<Rand, RandVenster, RandDeel> {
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

    // The window's rules and state: c, the view, and the hand-over from another window.
    using VensterAdapter::Model;

protected:
    // Takes the opening window's position and starts from the initial view.
    void FormShow() override;
    void Hertalen() override;

private:
    // What the model asks beyond every picture of the plane.
    void NaarOpeningsPositie() override;
    void BaanTonen(double a, double b, double x, double y) override;
};

extern TRandForm* RandForm;
