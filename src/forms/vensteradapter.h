// SPDX-License-Identifier: GPL-3.0-or-later
// The window adapter of the three drawing windows: it holds the window's model and carries out
// on the window's controls what the model asks (the surface, the message box, texts, enabled and
// visible states, focus, list items; for a picture of the plane also clearing, computing with the
// rows shown as they come, the zoom panel and the keyboard's cross), once for every window.
//
// A window derives from VensterAdapter (or VlakAdapter for a picture of the plane) with its model,
// the model's window interface and the enumeration of its parts, gives it its paint box and one
// control for each part (Koppelen), and implements only what its own model asks beyond that.
#pragma once

#include "tpaintbox.h"
#include "vlak.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>

class QWidget;

// The requests carried out on one control (vensteradapter.cpp).
namespace besturing {
// The text of an edit field, a label or a drop-down list's text field.
std::string Tekst(const QWidget* besturing);
// Sets that text; an edit field is emptied with clear(), so that the user can still undo it.
void ZetTekst(QWidget* besturing, const std::string& tekst);
void ZetIngeschakeld(QWidget* besturing, bool aan);
void ZetZichtbaar(QWidget* besturing, bool zichtbaar);
bool HeeftFocus(const QWidget* besturing);
void ZetFocus(QWidget* besturing);
// Selects an item of a drop-down list without running its handler.
void KiesItem(QWidget* lijst, int index);
// Checks or unchecks a check box without running its handler.
void ZetAangevinkt(QWidget* vakje, bool aan);
// The message box with one OK button.
void Bericht(const std::string& tekst);
// The five texts of a zoom panel (a panel with the labels AantalLabel, VergrotingLabel,
// CoordLabel, BreedteLabel and HoogteLabel).
void ZetPaneel(QWidget* paneel, const ZoomPaneel& teksten);
} // namespace besturing

template <class ModelKlasse, class Interface, class Deel>
class VensterAdapter : public Interface {
public:
    // The window's rules and state.
    ModelKlasse& Model() { return model_; }
    const ModelKlasse& Model() const { return model_; }

protected:
    using Besturingen = std::array<QWidget*, static_cast<size_t>(Deel::Aantal)>;

    // The paint box the model draws on, and the control of each part, in the order of Deel.
    void Koppelen(TPaintBox* vlak, const Besturingen& besturingen)
    {
        vlak_ = vlak;
        besturingen_ = besturingen;
    }
    TPaintBox* Vlak() const { return vlak_; }
    QWidget* Besturing(Deel deel) const { return besturingen_.at(static_cast<size_t>(deel)); }

    Canvas& Tekenvlak() override { return vlak_->Canvas(); }
    void HertekenVlak() override { vlak_->LeegEnHerteken(); }
    void Bericht(const std::string& tekst) override { besturing::Bericht(tekst); }
    std::string Tekst(Deel deel) override { return besturing::Tekst(Besturing(deel)); }
    void ZetTekst(Deel deel, const std::string& tekst) override { besturing::ZetTekst(Besturing(deel), tekst); }
    void ZetIngeschakeld(Deel deel, bool aan) override { besturing::ZetIngeschakeld(Besturing(deel), aan); }
    void ZetZichtbaar(Deel deel, bool zichtbaar) override { besturing::ZetZichtbaar(Besturing(deel), zichtbaar); }
    bool HeeftFocus(Deel deel) override { return besturing::HeeftFocus(Besturing(deel)); }
    void ZetFocus(Deel deel) override { besturing::ZetFocus(Besturing(deel)); }
    void KiesItem(Deel lijst, int index) override { besturing::KiesItem(Besturing(lijst), index); }
    void ZetAangevinkt(Deel vakje, bool aan) override { besturing::ZetAangevinkt(Besturing(vakje), aan); }

private:
    TPaintBox* vlak_ = nullptr;
    Besturingen besturingen_{};
    // The model only keeps the window, whose controls it reaches once they are coupled.
    ModelKlasse model_{*this};
};

template <class ModelKlasse, class Interface, class Deel>
class VlakAdapter : public VensterAdapter<ModelKlasse, Interface, Deel> {
protected:
    using Basis = VensterAdapter<ModelKlasse, Interface, Deel>;

    // The paint box, the parts' controls and the zoom panel.
    void Koppelen(TPaintBox* vlak, const typename Basis::Besturingen& besturingen, QWidget* paneel)
    {
        Basis::Koppelen(vlak, besturingen);
        paneel_ = paneel;
    }

    void WisVlak() override { this->Vlak()->Canvas().Clear(this->Vlak()->Color()); }
    // Busy cursor, the rows shown while they come in.
    void Rekenen(const std::function<void(const Voortgang&)>& tekenen) override
    {
        TekenMetVoortgang(this->Vlak(), tekenen);
    }
    void ZetPaneel(const ZoomPaneel& teksten) override { besturing::ZetPaneel(paneel_, teksten); }
    void ToonVlak() override { this->Vlak()->Invalidate(); }
    void ZetKruis(int32_t kolom, int32_t rij) override { this->Vlak()->ZetKruis(QPoint(kolom, rij)); }

private:
    QWidget* paneel_ = nullptr;
};
