// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed number never crashes: it gives a value or the conversion error with its exact
// message; a text of at most 15 significant digits that reads without error shows again with the
// same digits, normalised.
#include "getal.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The significant digits of a plain decimal text (sign, digits, separator, exponent), leading
// and trailing zeros removed; empty when the text has another form.
std::string Cijfers(const std::string& tekst, int& exponent)
{
    std::string cijfers;
    size_t i = 0;
    while (i < tekst.size() && tekst[i] == ' ')
        ++i;
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-'))
        ++i;
    int voorTeken = 0;
    bool naTeken = false;
    for (; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c >= '0' && c <= '9') {
            if (cijfers.empty() && c == '0') {
                if (naTeken)
                    --voorTeken;
                continue;
            }
            cijfers += c;
            if (!naTeken)
                ++voorTeken;
        } else if (static_cast<unsigned char>(c) == DecimaalTeken() && !naTeken) {
            naTeken = true;
        } else {
            break;
        }
    }
    exponent = voorTeken;
    if (i < tekst.size() && (tekst[i] == 'e' || tekst[i] == 'E')) {
        ++i;
        int teken = 1;
        if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-'))
            teken = tekst[i++] == '-' ? -1 : 1;
        int e = 0;
        while (i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9' && e < 100000)
            e = e * 10 + (tekst[i++] - '0');
        exponent += teken * e;
    }
    while (!cijfers.empty() && cijfers.back() == '0')
        cijfers.pop_back();
    return cijfers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    ZetDecimaalTeken(data[0] & 1 ? ',' : '.');
    const std::string tekst(reinterpret_cast<const char*>(data + 1), size - 1);
    Extended waarde;
    try {
        waarde = TekstNaarGetal(tekst);
    } catch (const EConvertError& fout) {
        // The message is a C string: a NUL byte (which no edit field can hold) ends it.
        const std::string verwacht = "'" + tekst + "' is not a valid floating point value";
        if (std::string(fout.what()) != verwacht.substr(0, verwacht.find('\0')))
            std::abort();
        return 0;
    }
    double opgeslagen;
    try {
        opgeslagen = NaarDouble(waarde);
    } catch (const EOverflow&) {
        return 0;
    }
    int exponent = 0;
    const std::string cijfers = Cijfers(tekst, exponent);
    if (cijfers.empty() || cijfers.size() > 15 || opgeslagen == 0)
        return 0;
    if (std::abs(opgeslagen) < 1e-290 || std::abs(opgeslagen) > 1e290)
        return 0; // denormals and the edges of the range keep fewer digits
    int exponentTerug = 0;
    const std::string terug = Cijfers(GetalTekst(opgeslagen), exponentTerug);
    if (terug != cijfers || exponentTerug != exponent)
        std::abort();
    return 0;
}
