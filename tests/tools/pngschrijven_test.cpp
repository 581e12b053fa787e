// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG writer of grensveld: surfaces of 1 to 257 colours, as wide as the drawing surfaces and
// narrow ones whose rows end inside a byte, stored with a palette of as few bits as hold them (RGB
// beyond 256 colours) and read back by Qt's decoder pixel by pixel.
#include "beschrijving.h"
#include "grensveld_map.h"
#include "pngschrijven.h"
#include "randbeeld.h"
#include "uitkomst.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

class PngSchrijver : public GrensveldMap {
protected:
    // Writes the surface to a file of the folder and returns its path.
    std::string Schrijf(const Canvas& c, const Beschrijving& beschrijving = {})
    {
        const std::string pad = Pad("beeld.png");
        std::FILE* bestand = std::fopen(pad.c_str(), "wb");
        EXPECT_NE(bestand, nullptr);
        std::string melding;
        EXPECT_TRUE(PngSchrijven(bestand, c, beschrijving, melding)) << melding;
        EXPECT_EQ(std::fclose(bestand), 0);
        return pad;
    }
};

std::vector<uint32_t> Pixels(const Canvas& c)
{
    return {c.Data(), c.Data() + static_cast<size_t>(c.Breedte()) * c.Hoogte()};
}

std::vector<uint32_t> Gelezen(const std::string& pad)
{
    return Beeldpunten(QImage(QString::fromStdString(pad), "PNG"));
}

// How the file stores its pixels: bit depth and colour type from the header, and the number of
// palette entries (0 without a palette).
struct Opslag {
    int diepte = 0;
    int kleurtype = 0;
    int paletgrootte = 0;
    bool operator==(const Opslag&) const = default;
};

std::ostream& operator<<(std::ostream& uit, const Opslag& o)
{
    return uit << "depth " << o.diepte << ", colour type " << o.kleurtype << ", palette " << o.paletgrootte;
}

Opslag LeesOpslag(const std::string& pad)
{
    std::ifstream f(pad, std::ios::binary);
    const std::string d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    Opslag o;
    if (d.size() < 33 || d.substr(12, 4) != "IHDR")
        return o;
    o.diepte = static_cast<uint8_t>(d[24]);
    o.kleurtype = static_cast<uint8_t>(d[25]);
    for (size_t i = 8; i + 12 <= d.size();) {
        const size_t n = (size_t(uint8_t(d[i])) << 24) | (size_t(uint8_t(d[i + 1])) << 16) |
                         (size_t(uint8_t(d[i + 2])) << 8) | size_t(uint8_t(d[i + 3]));
        if (d.substr(i + 4, 4) == "PLTE")
            o.paletgrootte = static_cast<int>(n / 3);
        i += 12 + n;
    }
    return o;
}

// A surface of `kleuren` distinct colours, white among them, each somewhere: rows alternate
// between runs of one colour, as in the pictures, and a colour chosen anew at every pixel.
void Vullen(Canvas& c, int kleuren, uint32_t zaad)
{
    std::vector<TColor> palet = {clWhite};
    for (int k = 1; k < kleuren; ++k)
        palet.push_back(static_cast<TColor>(((k & 0xFF) << 16) | ((k >> 8) << 8) | ((k * 37) & 0xFF)));
    std::mt19937 toeval(zaad);
    std::uniform_int_distribution<int> kies(0, kleuren - 1);
    std::uniform_int_distribution<int> lengte(1, 40);
    for (int y = 0; y < c.Hoogte(); ++y) {
        int x = 0;
        while (x < c.Breedte()) {
            const int n = y % 2 ? 1 : lengte(toeval);
            const TColor kleur = palet[kies(toeval)];
            for (int k = 0; k < n && x < c.Breedte(); ++k, ++x)
                c.SetPixel(x, y, kleur);
        }
    }
    // Every colour at least once, each on a pixel of its own (7919 is prime to the sizes used).
    const int aantal = c.Breedte() * c.Hoogte();
    for (int k = 0; k < kleuren; ++k) {
        const int i = static_cast<int>((int64_t{k} * 7919) % aantal);
        c.SetPixel(i % c.Breedte(), i / c.Breedte(), palet[k]);
    }
}

} // namespace

TEST_F(PngSchrijver, ThePicturesColoursAreAPaletteOfTwoOrFourBitsThatDecodesToTheSurface)
{
    // Every outcome colour, the frame, the background and a decoration colour left over.
    Canvas c(RandBreedte, RandHoogte, clSilver);
    TekenKader(c);
    const RandUitkomst uitkomsten[] = {RandUitkomst::Rood, RandUitkomst::Blauw, RandUitkomst::Geel};
    for (int y = 1; y < RandHoogte - 1; ++y)
        for (int x = 1; x < RandBreedte - 1; ++x)
            if ((x / 37 + y / 23) % 4 != 3)
                c.SetPixel(x, y, KleurVan(uitkomsten[(x * 3 / RandBreedte + y / 150) % 3]));
    c.SetPixel(300, 225, clGreen);
    EXPECT_EQ(Gelezen(Schrijf(c)), Pixels(c));
    EXPECT_EQ(LeesOpslag(Pad("beeld.png")), (Opslag{4, 3, 6}));

    // The first picture's colours (no silver left): four, two bits a pixel.
    c.Clear(clYellow);
    TekenKader(c);
    for (int x = 10; x < 590; ++x)
        c.SetPixel(x, 100 + x % 200, x % 3 ? clRed : clBlue);
    EXPECT_EQ(Gelezen(Schrijf(c)), Pixels(c));
    EXPECT_EQ(LeesOpslag(Pad("beeld.png")), (Opslag{2, 3, 4}));
}

TEST_F(PngSchrijver, EveryNumberOfColoursAndWidthDecodesToTheSurface)
{
    struct Geval {
        int kleuren;
        Opslag opslag; // colour type 3: palette; 2: RGB
    };
    const Geval gevallen[] = {
        {1, {1, 3, 1}},   {2, {1, 3, 2}},   {3, {2, 3, 3}},     {4, {2, 3, 4}},     {5, {4, 3, 5}},
        {16, {4, 3, 16}}, {17, {8, 3, 17}}, {255, {8, 3, 255}}, {256, {8, 3, 256}}, {257, {8, 2, 0}},
    };
    // Rows of 601 pixels end inside a byte at 1, 2 and 4 bits a pixel; 7 and 1 pixel more so.
    const std::pair<int, int> maten[] = {{RandBreedte, RandHoogte}, {7, 5}, {1, 1}, {40, 9}};
    for (const Geval& g : gevallen)
        for (const auto& [breedte, hoogte] : maten) {
            if (g.kleuren > breedte * hoogte)
                continue;
            SCOPED_TRACE(std::to_string(g.kleuren) + " colours, " + std::to_string(breedte) + " x " +
                         std::to_string(hoogte));
            Canvas c(breedte, hoogte, clSilver);
            Vullen(c, g.kleuren, static_cast<uint32_t>(g.kleuren * 1000 + breedte));
            const QImage gelezen(QString::fromStdString(Schrijf(c)), "PNG");
            ASSERT_EQ(gelezen.width(), breedte);
            ASSERT_EQ(gelezen.height(), hoogte);
            EXPECT_TRUE(Beeldpunten(gelezen) == Pixels(c));
            EXPECT_EQ(LeesOpslag(Pad("beeld.png")), g.opslag);
        }
}

TEST_F(PngSchrijver, TheTextFieldsGoWithAPaletteAndWithRgb)
{
    Beschrijving b;
    b.velden = {{"Title", "Een titel"},
                {"Description", std::string(60, 'x') + "\nen een tweede regel"},
                {"Zoompad", "450,100 300,225"}};
    for (const int kleuren : {3, 300}) {
        Canvas c(RandBreedte, RandHoogte, clSilver);
        Vullen(c, kleuren, 7);
        const QImage gelezen(QString::fromStdString(Schrijf(c, b)), "PNG");
        std::map<std::string, std::string> velden;
        for (const QString& sleutel : gelezen.textKeys())
            velden[sleutel.toStdString()] = gelezen.text(sleutel).toStdString();
        std::map<std::string, std::string> verwacht;
        for (const TekstVeld& v : b.velden)
            verwacht[v.sleutel] = v.waarde;
        EXPECT_EQ(velden, verwacht) << kleuren;
        EXPECT_TRUE(Beeldpunten(gelezen) == Pixels(c)) << kleuren;
    }
}
