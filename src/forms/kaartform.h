// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Kaart van c": the map of the parameter plane. Every pixel is a value of c, coloured
// by what the orbit of 0 does (red: it runs off, blue: it comes to rest on a point, yellow:
// neither), with the recommended values of the boundary window marked. A click chooses c, which
// the buttons carry to the boundary window or the orbit window, or zoom around. The map and its
// rules live in the core (kaart.h); this window holds the controls of its layout, passes their
// events on and carries out what the model asks (vensteradapter.h).
#pragma once

#include "kaart.h"
#include "tform.h"
#include "ui_KaartForm.h"
#include "vensteradapter.h"

#include <memory>
#include <optional>
#include <utility>

class VoorbeeldTekenaar;

class TKaartForm : public TForm, public Ui::KaartForm, private VlakAdapter<Kaart, KaartVenster, KaartDeel> {
    Q_OBJECT
public:
    explicit TKaartForm(QWidget* ouder = nullptr);
    ~TKaartForm() override;

    // The handlers: each passes its event on to the model.
    void PaintBoxMouseDown(int x, int y);
    void PaintBoxPaint();
    void GrensveldButtonClick();
    void BaanButtonClick();
    void InzoomenButtonClick();
    void UitzoomenButtonClick();
    void ResetButtonClick();
    void AanbevolenCheckBoxClick();
    void BaanVanNulCheckBoxClick();
    void PaintBoxPijl(int dx, int dy);

    // The map and its rules.
    using VensterAdapter::Model;
    // Whether the small boundary picture shows the picture of the value asked for last.
    bool VoorbeeldKlaar() const;

protected:
    void FormShow() override;
    void Hertalen() override;
    // The mouse leaving the map: the small boundary picture shows the chosen c again.
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    // What the model asks beyond every picture of the plane.
    void TekenInGrensveld(double a, double b) override;
    void BaanVanNulInZwierlijn(double a, double b) override;
    void ToonVoorbeeld(bool tonen, double a, double b) override;
    // The small picture's caption and description, for the c it shows (voorbeeldC_).
    void VoorbeeldBijschrift();

    std::unique_ptr<VoorbeeldTekenaar> voorbeeld_;
    std::optional<std::pair<double, double>> voorbeeldC_; // the c of the small picture, if any
};

extern TKaartForm* KaartForm;
