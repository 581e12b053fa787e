// SPDX-License-Identifier: GPL-3.0-or-later
#include "grensveld_taal.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Matches the whole code exactly, so "EN" does not find "en"; null when no table has it.
const VertaalTabel* Tabel(const char* taal)
{
    for (const VertaalTabel* t = VertaalTabellen; t->taal; ++t)
        if (std::strcmp(t->taal, taal) == 0)
            return t;
    return nullptr;
}

// Null stands for Dutch: texts are then returned as they are marked.
const VertaalTabel* gekozen = nullptr;

// A marked text in the chosen language, or the text itself where the translation has none.
std::string Vertaal(const char* context, const char* tekst)
{
    const VertaalTabel* t = gekozen;
    if (!t)
        return tekst;
    // Must order as the tables are sorted, context first and then text, or the binary search
    // misses entries.
    const auto voor = [](const VertaalRegel& r, std::pair<const char*, const char*> sleutel) {
        const int c = std::strcmp(r.context, sleutel.first);
        return c < 0 || (c == 0 && std::strcmp(r.bron, sleutel.second) < 0);
    };
    const VertaalRegel* einde = t->regels + t->aantal;
    const VertaalRegel* r = std::lower_bound(t->regels, einde, std::pair{context, tekst}, voor);
    // The search gives the first entry not below the key, which may be the end or a different
    // text.
    if (r != einde && std::strcmp(r->context, context) == 0 && std::strcmp(r->bron, tekst) == 0)
        return r->vertaling;
    return tekst;
}

} // namespace

std::vector<Taal> GrensveldTalen()
{
    std::vector<Taal> talen{EigenTaal};
    for (const VertaalTabel* t = VertaalTabellen; t->taal; ++t)
        talen.emplace_back(t->taal);
    return talen;
}

bool GrensveldTaalZetten(const Taal& taal)
{
    // An unknown code also gives null, dropping any earlier choice.
    gekozen = taal == EigenTaal ? nullptr : Tabel(taal.c_str());
    VertalerZetten(gekozen ? Vertaal : nullptr);
    return gekozen != nullptr || taal == EigenTaal;
}
