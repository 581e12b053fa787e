// SPDX-License-Identifier: GPL-3.0-or-later
// The preset lists of the drawing windows (Zwierlijn's angles, Grensveld's values of c): their items
// from the core's list, in the current language, and again after a language switch.
#pragma once

#include "venster.h"

#include <span>

class QComboBox;

// Fills the list with the items' texts, translated in the core's context. A list whose layout gives
// it the dynamic property "itemHoogte" shows its items at that height.
void KeuzeLijstVullen(QComboBox* lijst, std::span<const LijstKeuze> keuzes);
// Sets the items' texts again in the current language; the chosen item stays chosen.
void KeuzeLijstHertalen(QComboBox* lijst, std::span<const LijstKeuze> keuzes);
