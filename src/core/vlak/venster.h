// SPDX-License-Identifier: GPL-3.0-or-later
// What the model of a drawing window (the orbit window, the boundary window, the map of c) asks of
// its window, in one shape for all three: the drawing surface, the message box, and the controls the
// model reads, writes, enables, shows or focuses, named by the window's own enumeration of its parts
// (BaanDeel, RandDeel, KaartDeel). A window, or a second front end, implements this once for each
// model; the Qt windows do it with one adapter (src/forms/vensteradapter.h). No Qt here.
#pragma once

#include "canvas.h"

#include <string>

// The surface a model draws on: a window's drawing surface, or a plain canvas.
class Tekenoppervlak {
public:
    virtual ~Tekenoppervlak() = default;
    // The drawing surface.
    virtual Canvas& Tekenvlak() = 0;
    // The forced full repaint: clear the surface and draw its background (the model's
    // TekenAchtergrond) before returning.
    virtual void HertekenVlak() = 0;
};

// What a model asks of its window besides the surface. Every call takes effect at once, so an error
// that ends a handler half-way leaves exactly what was done before it.
template <class Deel, class Oppervlak = Tekenoppervlak>
class TekenVenster : public Oppervlak {
public:
    // The information message with one OK button; returns when the user has closed it.
    virtual void Bericht(const std::string& tekst) = 0;
    // The text of an edit field, a label or a drop-down list's text field.
    virtual std::string Tekst(Deel deel) = 0;
    virtual void ZetTekst(Deel deel, const std::string& tekst) = 0;
    virtual void ZetIngeschakeld(Deel deel, bool aan) = 0;
    virtual void ZetZichtbaar(Deel deel, bool zichtbaar) = 0;
    virtual bool HeeftFocus(Deel deel) = 0;
    virtual void ZetFocus(Deel deel) = 0;
    // Selects item `index` of the drop-down list `lijst` without running its handler.
    virtual void KiesItem(Deel lijst, int index) = 0;
    // Checks or unchecks the check box `vakje` without running its handler.
    virtual void ZetAangevinkt(Deel vakje, bool aan) = 0;
};

// An item of a preset list and the point of the plane it chooses: c = x + yi in the boundary
// window's list, the start point (x, y) in the orbit window's. Item 0, "Kies", chooses nothing.
struct LijstKeuze {
    const char* tekst;
    double x;
    double y;
};
