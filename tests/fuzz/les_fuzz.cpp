// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a lesson file never crashes and never fails in any other way than by refusing with a
// place and a reason; a lesson read can be shown in both languages, every question judged with any
// answer, and its worksheet made.
#include "les.h"
#include "werkblad.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fout(const char* wat, const std::string& tekst)
{
    std::fprintf(stderr, "%s\n%s\n", wat, tekst.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string invoer(reinterpret_cast<const char*>(data), size);
    Les les;
    try {
        les = LesUitTekst(invoer);
    } catch (const ELesFout& fout) {
        if (std::string(fout.Reden().tekst).empty())
            Fout("refused without a reason", invoer);
        return 0;
    } catch (const std::exception& fout) {
        Fout(fout.what(), invoer);
    }
    try {
        for (const char* taal : {"nl", "en"})
            for (const bool antwoorden : {false, true})
                if (WerkbladHtml(les, taal, antwoorden, [](int) { return std::vector<std::string>{}; }).empty())
                    Fout("an empty worksheet", invoer);
        LesAntwoord antwoord;
        antwoord.getypt = invoer.substr(0, 40);
        antwoord.gekozen = size > 0 ? data[0] % 12 - 1 : -1;
        antwoord.kaartC = std::pair{-1.0, 0.0};
        for (const LesStap& stap : les.stappen)
            if (stap.vraag) {
                Beoordeel(*stap.vraag, antwoord);
                AntwoordVoorDocent(*stap.vraag, "en");
            }
    } catch (const std::exception& fout) {
        Fout(fout.what(), invoer);
    }
    return 0;
}
