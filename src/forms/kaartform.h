// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Kaart van c": the map of the parameter plane. Every pixel is a value of c, coloured
// by what the orbit of 0 does (red: it runs off, blue: it comes to rest on a point, yellow:
// neither), with the recommended values of the boundary window marked. A click chooses c, which
// the buttons carry to the boundary window or the orbit window, or zoom around. The map and its
// rules live in the core (kaart.h); this window passes its events on and carries out what the
// model asks of it.
#pragma once

#include "kaart.h"
#include "tform.h"
#include "tpaintbox.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Ui {
class KaartForm;
}

class QCheckBox;
class VoorbeeldTekenaar;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TKaartForm : public TForm, private KaartVenster {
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
    void PaintBoxPijl(int dx, int dy);

    // The map, for looking at its state.
    const KaartToestand& Model() const { return kaart_->Toestand(); }

    // The controls.
    TPaintBox* PaintBox;
    QFrame* keuzePanel;
    QLabel* cLabel;
    QPushButton* GrensveldButton;
    QPushButton* BaanButton;
    QPlainTextEdit* UitlegMemo;
    QCheckBox* AanbevolenCheckBox;
    QCheckBox* BaanVanNulCheckBox;
    QLabel* LegendaLabel;
    QLabel* GedragLabel;
    TPaintBox* VoorbeeldBox;
    QLabel* VoorbeeldLabel;
    // Whether the small boundary picture shows the picture of the value asked for last.
    bool VoorbeeldKlaar() const;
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
    void FormShow() override;
    void Hertalen() override;
    // The mouse leaving the map: the small boundary picture shows the chosen c again.
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override;

private:
    // KaartVenster: what the model asks of the window.
    QWidget* Besturing(KaartDeel deel) const;
    Canvas& Tekenvlak() override;
    void ZetTekst(KaartDeel deel, const std::string& tekst) override;
    void ZetIngeschakeld(KaartDeel deel, bool aan) override;
    bool HeeftFocus(KaartDeel deel) override;
    void ZetFocus(KaartDeel deel) override;
    void Bericht(const std::string& tekst) override;
    void ZetPaneel(const ZoomPaneel& paneel) override;
    void HertekenVlak() override;
    void WisVlak() override;
    void ToonVlak() override;
    void Rekenen(const std::function<void(const Voortgang&)>& tekenen) override;
    void TekenInGrensveld(double a, double b) override;
    void BaanVanNulInZwierlijn(double a, double b) override;
    void ToonVoorbeeld(bool tonen, double a, double b) override;
    // The small picture's caption and description, for the c it shows (voorbeeldC_).
    void VoorbeeldBijschrift();

    std::unique_ptr<Ui::KaartForm> ui;
    std::array<QWidget*, static_cast<size_t>(KaartDeel::Aantal)> besturingen_{};
    std::unique_ptr<Kaart> kaart_;
    std::unique_ptr<VoorbeeldTekenaar> voorbeeld_;
    std::optional<std::pair<double, double>> voorbeeldC_; // the c of the small picture, if any
};

extern TKaartForm* KaartForm;
