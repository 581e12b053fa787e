// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the renderer's texts (usage, messages, --version, the descriptions in its PNG
// files): Dutch, its own, or English from the program's translation (resources/translations). The
// build turns the translation files into sorted tables (vertaaltabel), so the renderer needs no Qt.
#pragma once

#include "taal.h"

#include <cstddef>

// One finished translation: the text marked in `context` and its translation.
struct VertaalRegel {
    const char* context;
    const char* bron;
    const char* vertaling;
};
// The translations of one language ("en"), sorted by context and text (compared as bytes).
struct VertaalTabel {
    const char* taal;
    const VertaalRegel* regels;
    size_t aantal;
};
// Every language's table, ended by one whose `taal` is null; made by the build.
extern const VertaalTabel VertaalTabellen[];

// The texts of the core and the renderer (Tekst) in this language from now on: for English the
// translation is set with VertalerZetten, for Dutch none. False when the translation cannot be read
// (the texts then stay Dutch).
bool GrensveldTaalZetten(Taal taal);
