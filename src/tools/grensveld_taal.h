// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the renderer's texts (usage, messages, --version, the descriptions in its PNG
// files): Dutch, its own, or another from the program's translations (resources/translations). The
// build turns every translation file into a sorted table (vertaaltabel), so the renderer needs no
// Qt; a language is found by the code in its file's name.
#pragma once

#include "taal.h"

#include <cstddef>
#include <vector>

// One finished translation: the text marked in `context` and its translation.
struct VertaalRegel {
    const char* context;
    const char* bron;
    const char* vertaling;
};
// The translations of one language ("en", from zwierlijn_en.ts), sorted by context and text (compared as bytes).
struct VertaalTabel {
    const char* taal;
    const VertaalRegel* regels;
    size_t aantal;
};
// Every language's table, ended by one whose `taal` is null; made by the build.
extern const VertaalTabel VertaalTabellen[];

// The languages the renderer speaks: Dutch, then every language that has a table.
std::vector<Taal> GrensveldTalen();
// The texts of the core and the renderer (Tekst) in this language from now on: its table is set
// with VertalerZetten, for Dutch none. False for a language without a table (the texts then stay
// Dutch).
bool GrensveldTaalZetten(const Taal& taal);
