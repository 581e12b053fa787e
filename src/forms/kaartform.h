// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Kaart van c": the map of the parameter plane. Every pixel is a value of c, coloured
// by what the orbit of 0 does (red: it runs off, blue: it comes to rest on a point, yellow:
// neither), with the recommended values of the boundary window marked. A click chooses c, which
// the buttons carry to the boundary window or the orbit window, or zoom around. The map itself
// lives in the core (kaart.h); this window holds the controls.
#pragma once

#include "kaart.h"
#include "tform.h"
#include "tpaintbox.h"

#include <memory>

namespace Ui {
class KaartForm;
}

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TKaartForm : public TForm {
    Q_OBJECT
public:
    explicit TKaartForm(QWidget* ouder = nullptr);
    ~TKaartForm() override;

    // A press on the map chooses the c of the pressed pixel.
    void PaintBoxMouseDown(TMouseButton knop, TShiftState shift, int x, int y);
    // Before the map is computed: frame, axes, tick marks and labels.
    void PaintBoxPaint();
    // "Teken in Grensveld" and "Baan van 0 in Zwierlijn": the chosen c to a drawing window.
    void GrensveldButtonClick();
    void BaanButtonClick();
    // Four times in or out around the chosen c; "Reset": the initial view.
    void InzoomenButtonClick();
    void UitzoomenButtonClick();
    void ResetButtonClick();
    // The marks of the recommended values on or off.
    void AanbevolenCheckBoxClick();
    // An arrow key on the map moves the chosen c one pixel (ten with Shift); with nothing chosen
    // yet the first one chooses the centre pixel.
    void PaintBoxPijl(int dx, int dy);

    // The map, for looking at its state.
    const Kaart& Model() const { return kaart_; }

    // The controls.
    TPaintBox* PaintBox;
    QFrame* keuzePanel;
    QLabel* cLabel;
    QPushButton* GrensveldButton;
    QPushButton* BaanButton;
    QPlainTextEdit* UitlegMemo;
    QCheckBox* AanbevolenCheckBox;
    QPushButton* InzoomenButton;
    QPushButton* UitzoomenButton;
    QPushButton* ResetButton;
    QFrame* Panel1;
    QLabel* AantalLabel;
    QLabel* VergrotingLabel;
    QLabel* CoordLabel;
    QLabel* BreedteLabel;
    QLabel* HoogteLabel;

protected:
    // The first time: the map of the initial view. Later showings keep the view, the chosen c
    // and the picture.
    void FormShow() override;
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    // Computes the picture of the current view (busy cursor, rows shown as they come in), then
    // shows it with the marks and the cross. The initial view is drawn over the paint handler's
    // decorations, a zoomed view on a cleared surface with its frame (as the boundary window
    // draws its first and its zoomed pictures).
    void Tekenen();
    void Tonen();
    void KeuzeTonen();
    void PaneelTonen();
    void KnoppenBijwerken();

    std::unique_ptr<Ui::KaartForm> ui;
    Kaart kaart_;
};

extern TKaartForm* KaartForm;
