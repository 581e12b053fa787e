// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a session never crashes and never fails in any other way than by refusing: any text
// either reads as a session, which this program writes and reads back as the same session in the
// same text, and as the same session through its short line, or is refused with ESessieFout and a
// reason. An input that begins as a short line is read as one.
#include "sessie.h"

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
    const std::string_view invoer(reinterpret_cast<const char*>(data), size);
    Sessie sessie;
    try {
        sessie = IsSessieRegel(invoer) ? SessieUitRegel(invoer) : SessieUitTekst(invoer);
    } catch (const ESessieFout& fout) {
        if (std::string(fout.what()).empty())
            Fout("refused without a reason", std::string(invoer));
        return 0;
    } catch (const std::exception& fout) {
        Fout(fout.what(), std::string(invoer));
    }
    std::string tekst;
    try {
        tekst = SessieNaarTekst(sessie);
    } catch (const std::exception& fout) {
        Fout("a session read is not written", fout.what());
    }
    try {
        const Sessie terug = SessieUitTekst(tekst);
        if (!(terug == sessie) || SessieNaarTekst(terug) != tekst)
            Fout("a session written reads back as another", tekst);
        if (!(SessieUitRegel(SessieNaarRegel(sessie)) == sessie))
            Fout("a session's line reads back as another", tekst);
    } catch (const std::exception& fout) {
        Fout(fout.what(), tekst);
    }
    return 0;
}
