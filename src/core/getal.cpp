#include "getal.h"

#include <cfenv>
#include <cmath>
#include <math.h>

namespace {
char decimaalTeken = '.';
}

char DecimaalTeken()
{
    return decimaalTeken;
}

void ZetDecimaalTeken(char teken)
{
    decimaalTeken = teken;
}

void RekenModusHerstellen()
{
    // x87 control word: all exceptions masked (faults are detected and raised as C++ errors by
    // the operations themselves), precision control 64-bit significand, round to nearest.
    uint16_t cw = 0x037F;
    asm volatile("fclex\n\tfldcw %0" : : "m"(cw));
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
}

void GooiOverflow()
{
    throw EOverflow();
}

int64_t Afronden(Extended waarde)
{
    // 2^63: every value from here on (or NaN) does not fit in a 64-bit integer.
    constexpr Extended grens = 9223372036854775808.0L;
    if (!(waarde < grens && waarde >= -grens))
        throw EInvalidOp();
    return static_cast<int64_t>(nearbyintl(waarde)); // ties to even in the default mode
}

Extended Macht(Extended grondtal, Extended exponent)
{
    if (exponent == 0)
        return 1;
    if (grondtal == 0 && exponent > 0)
        return 0;
    if (exponent == truncl(exponent) && fabsl(exponent) <= 2147483647.0L) {
        uint32_t e = static_cast<uint32_t>(fabsl(exponent));
        Extended resultaat = 1;
        Extended kwadraat = grondtal;
        while (e != 0) {
            if (e & 1u)
                resultaat = resultaat * kwadraat;
            e >>= 1;
            if (e != 0)
                kwadraat = kwadraat * kwadraat;
        }
        if (exponent < 0) {
            if (resultaat == 0)
                throw EZeroDivide();
            resultaat = 1 / resultaat;
        }
        if (std::isinf(resultaat))
            throw EOverflow();
        return resultaat;
    }
    if (grondtal < 0)
        throw EInvalidOp();
    if (grondtal == 0)
        throw EZeroDivide(); // 0 to a negative non-integral power
    const Extended resultaat = expl(exponent * logl(grondtal));
    if (std::isinf(resultaat))
        throw EOverflow();
    return resultaat;
}

// 3.14159265358979323851..., the extended value whose significand is C90FDAA22168C235.
const Extended Pi = 0xC.90FDAA22168C235p-2L;

namespace {
constexpr Extended tweeTot63 = 9223372036854775808.0L;
}

Extended Sinus(Extended hoek)
{
    if (!(fabsl(hoek) < tweeTot63))
        return 0;
    return sinl(hoek);
}

Extended Cosinus(Extended hoek)
{
    if (!(fabsl(hoek) < tweeTot63))
        return 0;
    return cosl(hoek);
}
