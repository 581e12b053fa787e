// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngschrijven.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace {

// The RGB value of a pixel (0xFFRRGGBB).
constexpr uint32_t RgbDeel = 0xFFFFFFu;

// Whether the N pixels from `p` all have the RGB value `rgb`: one test for a stretch of pixels,
// which are mostly in areas of one colour.
template <int N>
bool AllemaalGelijk(const uint32_t* p, uint32_t rgb)
{
    uint32_t verschil = 0;
    for (int k = 0; k < N; ++k)
        verschil |= p[k] ^ rgb;
    return (verschil & RgbDeel) == 0;
}

// The colours of a surface in the order they first occur, and the pixels of a row as indexes
// among them.
class Palet {
public:
    // The colours of the surface; none when it has more than 256.
    static std::optional<Palet> Van(const Canvas& c)
    {
        Palet palet;
        const uint32_t* p = c.Data();
        const size_t aantal = static_cast<size_t>(c.Breedte()) * static_cast<size_t>(c.Hoogte());
        if (aantal == 0)
            return std::nullopt;
        uint32_t vorige = p[0] & RgbDeel;
        palet.Toevoegen(vorige);
        for (size_t i = 1; i < aantal;) {
            if (i + 8 <= aantal && AllemaalGelijk<8>(p + i, vorige)) {
                i += 8;
                continue;
            }
            const uint32_t rgb = p[i] & RgbDeel;
            if (rgb != vorige && !palet.Toevoegen(rgb))
                return std::nullopt;
            vorige = rgb;
            ++i;
        }
        return palet;
    }

    const std::vector<png_color>& Kleuren() const { return kleuren_; }
    // Bits a pixel in the file: 1, 2, 4 or 8.
    int Diepte() const
    {
        const size_t n = kleuren_.size();
        return n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
    }

    // A row of the surface (each colour in the palette) as the file holds it: an index of
    // Diepte() bits a pixel, the leftmost pixel in the high bits of a byte, the last byte filled
    // up with zeros.
    void Rij(const uint32_t* pixels, int breedte, png_byte* uit) const
    {
        switch (Diepte()) {
        case 1: Inpakken<1>(pixels, breedte, uit); break;
        case 2: Inpakken<2>(pixels, breedte, uit); break;
        case 4: Inpakken<4>(pixels, breedte, uit); break;
        default: Inpakken<8>(pixels, breedte, uit); break;
        }
    }

private:
    // An open hash table from RGB value to index, never more than a quarter full.
    static constexpr size_t plaatsen = 1024;
    static constexpr uint32_t leeg = 0xFFFFFFFFu; // no RGB value: their top byte is 0

    static size_t Plaats(uint32_t rgb) { return (rgb * 0x9E3779B1u) >> 22; }

    size_t Zoek(uint32_t rgb) const
    {
        size_t plaats = Plaats(rgb);
        while (sleutels_[plaats] != rgb && sleutels_[plaats] != leeg)
            plaats = (plaats + 1) % plaatsen;
        return plaats;
    }

    // Adds the colour when it is new; false when it would be the 257th.
    bool Toevoegen(uint32_t rgb)
    {
        const size_t plaats = Zoek(rgb);
        if (sleutels_[plaats] == rgb)
            return true;
        if (kleuren_.size() == 256)
            return false;
        sleutels_[plaats] = rgb;
        indexen_[plaats] = static_cast<png_byte>(kleuren_.size());
        kleuren_.push_back(
            {static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8), static_cast<png_byte>(rgb)});
        return true;
    }

    unsigned Index(uint32_t rgb) const { return indexen_[Zoek(rgb)]; }

    template <int Diepte>
    void Inpakken(const uint32_t* p, int breedte, png_byte* uit) const
    {
        constexpr int per = 8 / Diepte;                             // pixels a byte
        constexpr unsigned herhaald = 0xFFu / ((1u << Diepte) - 1); // a byte of one index: index * herhaald
        uint32_t vorige = p[0] & RgbDeel;
        unsigned index = Index(vorige);
        const auto byte = [&](int x, int n) {
            unsigned b = 0;
            for (int k = 0; k < n; ++k) {
                const uint32_t rgb = p[x + k] & RgbDeel;
                if (rgb != vorige) {
                    vorige = rgb;
                    index = Index(rgb);
                }
                b = (b << Diepte) | index;
            }
            return static_cast<png_byte>(b << (Diepte * (per - n)));
        };
        int x = 0;
        for (; x + per <= breedte; x += per)
            *uit++ = AllemaalGelijk<per>(p + x, vorige) ? static_cast<png_byte>(index * herhaald) : byte(x, per);
        if (x < breedte)
            *uit = byte(x, breedte - x);
    }

    std::array<uint32_t, plaatsen> sleutels_ = Leeg();
    std::array<png_byte, plaatsen> indexen_{};
    std::vector<png_color> kleuren_;

    static std::array<uint32_t, plaatsen> Leeg()
    {
        std::array<uint32_t, plaatsen> a;
        a.fill(leeg);
        return a;
    }
};

// libpng reports an error by a jump back to png_jmpbuf; the message goes with it.
struct PngFout {
    char melding[200] = "";
};

[[noreturn]] void PngFoutMelden(png_structp png, png_const_charp melding)
{
    auto* fout = static_cast<PngFout*>(png_get_error_ptr(png));
    std::snprintf(fout->melding, sizeof fout->melding, "%s", melding);
    png_longjmp(png, 1);
}

void PngWaarschuwing(png_structp, png_const_charp) {}

// What the file is made of, prepared before libpng starts: the jump back from an error must not
// pass any C++ object.
struct Opmaak {
    const Canvas* canvas;
    const Palet* palet; // none: RGB
    png_byte* rij;      // room for one row
    png_textp teksten;
    int aantalTeksten;
};

bool Schrijven(std::FILE* bestand, const Opmaak& o, PngFout& fout)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &fout, PngFoutMelden, PngWaarschuwing);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, bestand);
    const Canvas& c = *o.canvas;
    const auto breedte = static_cast<png_uint_32>(c.Breedte());
    const auto hoogte = static_cast<png_uint_32>(c.Hoogte());
    if (o.palet) {
        png_set_IHDR(png, info, breedte, hoogte, o.palet->Diepte(), PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, o.palet->Kleuren().data(), static_cast<int>(o.palet->Kleuren().size()));
        // Indexes are no quantities: a difference with a neighbour means nothing, so no filter.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    } else {
        png_set_IHDR(png, info, breedte, hoogte, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // The difference with the pixel to the left turns an area of one colour into zeros.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    }
    // The pictures are areas of one colour: runs of equal bytes pack them almost as tightly as the
    // general compression, in a fraction of the time. Runs need no hash table of earlier strings,
    // so a small one (memory level 4 of 9) saves the time of keeping it, for a file a few percent
    // larger.
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_mem_level(png, 4);
    // 96 pixels per inch, as the window's saved pictures say.
    png_set_pHYs(png, info, 3780, 3780, PNG_RESOLUTION_METER);
    png_set_text(png, info, o.teksten, o.aantalTeksten);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < hoogte; ++y) {
        const uint32_t* pixels = c.Data() + static_cast<size_t>(y) * breedte;
        if (o.palet)
            o.palet->Rij(pixels, c.Breedte(), o.rij);
        else
            RgbRij(pixels, c.Breedte(), o.rij);
        png_write_row(png, o.rij);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

void RgbRij(const uint32_t* pixels, int breedte, unsigned char* rgb)
{
    for (int x = 0; x < breedte; ++x) {
        rgb[3 * x] = static_cast<unsigned char>((pixels[x] >> 16) & 0xFF);
        rgb[3 * x + 1] = static_cast<unsigned char>((pixels[x] >> 8) & 0xFF);
        rgb[3 * x + 2] = static_cast<unsigned char>(pixels[x] & 0xFF);
    }
}

bool PngSchrijven(std::FILE* bestand, const Canvas& canvas, const Beschrijving& beschrijving, std::string& melding)
{
    const std::map<std::string, std::string> velden = [&] {
        std::map<std::string, std::string> m;
        for (const TekstVeld& v : beschrijving.velden)
            m[v.sleutel] = v.waarde;
        return m;
    }();
    std::vector<png_text> teksten;
    for (const auto& [sleutel, waarde] : velden) {
        png_text t{};
        t.compression = waarde.size() < 40 ? PNG_TEXT_COMPRESSION_NONE : PNG_TEXT_COMPRESSION_zTXt;
        t.key = const_cast<char*>(sleutel.c_str());
        t.text = const_cast<char*>(waarde.c_str());
        t.text_length = waarde.size();
        teksten.push_back(t);
    }
    const std::optional<Palet> palet = Palet::Van(canvas);
    std::vector<png_byte> rij(static_cast<size_t>(canvas.Breedte()) * 3);

    PngFout fout;
    const Opmaak opmaak{&canvas, palet ? &*palet : nullptr, rij.data(), teksten.data(),
                        static_cast<int>(teksten.size())};
    const bool gelukt = Schrijven(bestand, opmaak, fout);
    melding = fout.melding;
    return gelukt;
}
