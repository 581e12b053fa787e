// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the renderer's texts (usage, messages, --version, the descriptions in its PNG
// files): Dutch, its own, or English from the program's translation (resources/translations),
// compiled into the renderer and read with Qt Core alone, without an application.
#pragma once

#include "taal.h"

// The texts of the core and the renderer (Tekst) in this language from now on: for English the
// translation is set with VertalerZetten, for Dutch none. False when the translation cannot be read
// (the texts then stay Dutch).
bool GrensveldTaalZetten(Taal taal);
