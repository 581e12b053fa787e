// SPDX-License-Identifier: GPL-3.0-or-later
// Colours of the windows: the 24-bit $00BBGGRR values of canvas.h, the system colours taken from
// the application palette, and the text form "$BBGGRR" / "clBtnFace" used in the window layouts.
#pragma once

#include "canvas.h"

#include <QColor>
#include <string>

// The system colours follow the user's colour scheme: each call reads the application palette.
TColor clBtnFace();    // face of push buttons and dialogs (QPalette::Button)
TColor clBtnShadow();  // shadow side of buttons (QPalette::Dark)
TColor clWindow();     // background of text fields (QPalette::Base)
TColor clWindowText(); // text in windows (QPalette::WindowText)
// Light tint of the inactive caption: the inactive highlight colour mixed one part to three with
// the text-field background (the palette has no caption colours of its own).
TColor clGradientInactiveCaption();

// The program's own text colours beside those of canvas.h, dark enough to be read on the light
// backgrounds they stand on (at least 4.5 : 1): the map's panel (on silver) and the opening
// window's button to the map.
constexpr TColor clDonkerTeal = 0x404000;
constexpr TColor clDonkerRood = 0x0000B0;

// Relative luminance of a colour, 0 (black) to 1 (white): its sRGB channels made linear and
// weighted 0.2126 (red), 0.7152 (green) and 0.0722 (blue), as the WCAG contrast rules define it.
double RelatieveLuminantie(TColor kleur);
// The contrast of two colours, 1 (the same) to 21 (black on white): (lighter + 0.05) / (darker +
// 0.05) of their relative luminances. Text wants at least 4.5, a focus mark at least 3.
double KleurContrast(TColor a, TColor b);

QColor NaarQColor(TColor kleur);
TColor VanQColor(const QColor& kleur);

// Reads a colour as the layouts write it: "$C0C0C0" (hexadecimal BBGGRR), a named constant of
// canvas.h ("clRed", "clNavy", ...), one of the program's own above ("clDonkerTeal") or a system
// colour ("clBtnFace", "clBtnShadow", "clWindow", "clWindowText", "clGradientInactiveCaption").
// Returns false for an unknown text.
bool LeesKleur(const std::string& tekst, TColor& kleur);
