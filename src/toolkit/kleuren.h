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

QColor NaarQColor(TColor kleur);
TColor VanQColor(const QColor& kleur);

// Reads a colour as the layouts write it: "$C0C0C0" (hexadecimal BBGGRR), a named constant of
// canvas.h ("clRed", "clNavy", ...) or a system colour ("clBtnFace", "clBtnShadow", "clWindow",
// "clWindowText", "clGradientInactiveCaption"). Returns false for an unknown text.
bool LeesKleur(const std::string& tekst, TColor& kleur);
