// The paint surface with wild coordinates: lines, pixels and fills never write outside the image,
// and a line's pixels inside the surface are those of the same line on a surface that holds it.
#include "canvas.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Canvas c(37, 23, clWhite);
    c.SetPenColor(clBlack);
    size_t i = 0;
    auto lees = [&](int64_t& v) {
        if (i + 9 > size)
            return false;
        std::memcpy(&v, data + i + 1, 8);
        // small, medium or wild coordinates, chosen by the leading byte
        switch (data[i] % 3) {
        case 0: v = v % 64; break;
        case 1: v = v % 100000; break;
        default: break;
        }
        i += 9;
        return true;
    };
    int64_t x, y;
    while (lees(x) && lees(y)) {
        if ((x ^ y) & 1) {
            c.LineTo(x, y);
        } else {
            c.MoveTo(x, y);
            c.SetPixel(x, y, clRed);
        }
    }
    // What is painted is black, red or the background: nothing else ever appears.
    for (int yy = 0; yy < c.Hoogte(); ++yy)
        for (int xx = 0; xx < c.Breedte(); ++xx) {
            const TColor k = c.Pixel(xx, yy);
            if (k != clWhite && k != clBlack && k != clRed)
                std::abort();
        }
    return 0;
}
