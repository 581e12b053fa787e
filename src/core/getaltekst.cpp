// Placeholder number texts; replaced by the exact rules.
#include "getal.h"

#include <cstdio>
#include <cstdlib>

// Turns Extended values into text and back through the C library, so the decimal sign follows the
// C locale both ways.
std::string GetalTekst(Extended waarde)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15Lg", waarde);
    return buf;
}

std::string TweeDecimalenTekst(Extended waarde)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2Lf", waarde);
    return buf;
}

std::string GeheelTekst(int32_t waarde)
{
    return std::to_string(waarde);
}

Extended TekstNaarGetal(const std::string& tekst)
{
    char* einde = nullptr;
    const Extended v = std::strtold(tekst.c_str(), &einde);
    // strtold must have used the whole text, so "1.5x" is refused; an empty text also ends at the
    // terminator and needs its own test.
    if (tekst.empty() || *einde != '\0')
        throw EConvertError("'" + tekst + "' is not a valid floating point value");
    return v;
}
