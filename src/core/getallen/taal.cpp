// SPDX-License-Identifier: GPL-3.0-or-later
#include "taal.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace {

// Picks a language from the user's settings and turns a marked sentence into the text to show. The
// sentence goes through the translator held here, or stays Dutch while that is null, and only then
// gets its values, so the translator sees the places and not what fills them. The pointer is
// shared by all threads, hence atomic.
std::atomic<Vertaler> vertaler{nullptr};

bool Gezet(const char* waarde)
{
    return waarde != nullptr && waarde[0] != '\0';
}

} // namespace

Taal TaalVanInstellingen(const char* language, const char* lcAll, const char* lcMessages, const char* lang,
                         const std::vector<Taal>& aanwezig)
{
    std::string naam;
    if (Gezet(language)) {
        naam = language;
        // "pt_BR:en" gives "pt_BR"; ":en" gives an empty name, which ends in Dutch without a look
        // at lcAll.
        naam = naam.substr(0, naam.find(':'));
    } else if (Gezet(lcAll))
        naam = lcAll;
    else if (Gezet(lcMessages))
        naam = lcMessages;
    else if (Gezet(lang))
        naam = lang;
    // Without its encoding and modifier ("en_GB"), then the language alone ("en").
    const std::string metGebied = naam.substr(0, naam.find_first_of(".@"));
    const std::string taal = naam.substr(0, naam.find_first_of("_-.@"));
    for (const std::string& kandidaat : {metGebied, taal})
        if (!kandidaat.empty() && std::find(aanwezig.begin(), aanwezig.end(), kandidaat) != aanwezig.end())
            return kandidaat;
    return EigenTaal;
}

std::string Invullen(const std::string& sjabloon, const std::vector<std::string>& waarden)
{
    std::string uit;
    uit.reserve(sjabloon.size());
    for (size_t i = 0; i < sjabloon.size(); ++i) {
        const char teken = sjabloon[i];
        if (teken == '%' && i + 1 < sjabloon.size()) {
            const char volgend = sjabloon[i + 1];
            // One digit makes a place: "%12" is the first value followed by a 2.
            if (volgend >= '1' && volgend <= '9' && size_t(volgend - '1') < waarden.size()) {
                uit += waarden[size_t(volgend - '1')];
                ++i;
                continue;
            }
            if (volgend == '%') {
                // Taking both signs at once keeps the second from opening a place: "%%1" stays
                // "%%1".
                uit += "%%";
                ++i;
                continue;
            }
        }
        uit += teken;
    }
    return uit;
}

std::string NederlandseTekst(const Zin& zin)
{
    return Invullen(zin.tekst, zin.waarden);
}

void VertalerZetten(Vertaler nieuw)
{
    vertaler.store(nieuw);
}

std::string Tekst(const Zin& zin)
{
    // Loaded once, so the pointer tested is the pointer called.
    const Vertaler v = vertaler.load();
    return v ? Invullen(v(zin.context, zin.tekst), zin.waarden) : NederlandseTekst(zin);
}

std::string Tekst(Zin zin, std::vector<std::string> waarden)
{
    zin.waarden = std::move(waarden);
    return Tekst(zin);
}
