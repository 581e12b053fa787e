// SPDX-License-Identifier: GPL-3.0-or-later
// Text on the paint surface at wild coordinates, mixed with lines: text paints only inside its own
// cell (the brush-coloured cell and the ink of its glyphs), in the font colour or the brush colour,
// so text far outside the surface changes nothing and no coordinate ever wraps round onto it.
#include "tpaintbox.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Breedte = 61;
constexpr int Hoogte = 41;
constexpr TColor Achtergrond = clWhite;
constexpr TColor Inkt = clNavy;
constexpr TColor Kwast = clSilver;
constexpr TColor Pen = clRed;

class Lezer {
public:
    Lezer(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Over(size_t n) const { return i_ + n <= size_; }
    uint8_t Byte() { return data_[i_++]; }

    // A coordinate from 9 bytes: near the surface, far from it, at the edges of the 32-bit range
    // or anything at all.
    bool Coordinaat(int64_t& v)
    {
        if (!Over(9))
            return false;
        const uint8_t soort = Byte();
        std::memcpy(&v, data_ + i_, 8);
        i_ += 8;
        const uint64_t u = uint64_t(v);
        const int64_t klein = int64_t(u % 128);
        switch (soort % 6) {
        case 0: v = klein - 32; break;
        case 1: v = v % 100000; break;
        case 2: v = int64_t(INT32_MAX) + klein - 64; break;
        case 3: v = int64_t(INT32_MIN) + klein + 64; break;
        case 4: v = (klein & 1 ? -1 : 1) * ((int64_t(1) << (20 + (klein >> 1) % 24)) + klein % 16 - 8); break;
        default: break;
        }
        return true;
    }

    // A text of at most 40 bytes, as UTF-8 (invalid sequences are shown as replacement marks).
    std::string Tekst()
    {
        const size_t lengte = Over(1) ? Byte() % 41 : 0;
        const size_t n = std::min(lengte, size_ - i_);
        std::string t(reinterpret_cast<const char*>(data_ + i_), n);
        i_ += n;
        return t;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t i_ = 0;
};

[[noreturn]] void Fout(const char* wat, int64_t x, int64_t y, int px, int py, TColor kleur)
{
    std::fprintf(stderr, "%s: text at (%lld, %lld), pixel (%d, %d) became %06X\n", wat, (long long)x, (long long)y, px,
                 py, unsigned(kleur));
    std::abort();
}

} // namespace

// The font database of the system libraries lives until the program ends and is never freed.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libQt6Gui.so\nleak:libQt6Core.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    Lezer lezer(data, size);
    TPaintSurface s(nullptr, Breedte, Hoogte, Achtergrond);
    const uint8_t fontKeuze = lezer.Byte();
    s.Font = QFont(fontKeuze & 1 ? "Serif" : "Sans Serif");
    s.Font.setPixelSize(6 + (fontKeuze >> 3) % 40);
    s.Font.setItalic(fontKeuze & 2);
    s.Font.setBold(fontKeuze & 4);
    s.FontColor = Inkt;
    s.SetBrushColor(Kwast);
    s.SetPenColor(Pen);

    QFont inktFont = s.Font;
    inktFont.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics maat(inktFont);

    std::vector<uint32_t> voor(s.Data(), s.Data() + Breedte * Hoogte);
    while (lezer.Over(1)) {
        const uint8_t actie = lezer.Byte();
        int64_t x, y;
        if (!lezer.Coordinaat(x) || !lezer.Coordinaat(y))
            break;
        if (actie % 4 == 0) {
            s.LineTo(x, y); // a line between texts may run anywhere
            voor.assign(s.Data(), s.Data() + Breedte * Hoogte);
            continue;
        }
        const std::string tekst = lezer.Tekst();
        s.TextOut(x, y, tekst);

        // Where the text may paint: its cell, and the ink of its glyphs around the baseline, with
        // a pixel to spare for the rounding of the glyph outlines.
        const QString t = QString::fromStdString(tekst);
        const int64_t celB = maat.horizontalAdvance(t);
        const int64_t celH = maat.height();
        const QRect inkt = maat.boundingRect(t);
        using Breed = __int128; // no overflow near the ends of the 64-bit range
        const Breed links = Breed(x) + std::min<int64_t>(0, inkt.left()) - 1;
        const Breed rechts = Breed(x) + std::max<int64_t>(celB, inkt.right() + 1) + 1;
        const Breed boven = Breed(y) + std::min<int64_t>(0, maat.ascent() + inkt.top()) - 1;
        const Breed onder = Breed(y) + std::max<int64_t>(celH, maat.ascent() + inkt.bottom() + 1) + 1;
        for (int py = 0; py < Hoogte; ++py)
            for (int px = 0; px < Breedte; ++px) {
                const size_t k = size_t(py) * Breedte + px;
                if (s.Data()[k] == voor[k])
                    continue;
                const TColor kleur = KleurVanPixel(s.Data()[k]);
                if (kleur != Inkt && kleur != Kwast)
                    Fout("a colour that is neither ink nor brush", x, y, px, py, kleur);
                if (tekst.empty() || px < links || px >= rechts || py < boven || py >= onder)
                    Fout("a pixel outside the text's cell", x, y, px, py, kleur);
            }
        voor.assign(s.Data(), s.Data() + Breedte * Hoogte);
    }
    return 0;
}
