// SPDX-License-Identifier: GPL-3.0-or-later
// A persistent paint surface with exact pixel semantics: the drawing operations of the program's
// two plots on a 32-bit pixel image. Text is left to the window layer (it needs fonts); here it
// draws nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Colours as 24-bit values in blue-green-red order ($00BBGGRR), as the windows name them.
using TColor = uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clWhite = 0xFFFFFF;

// The pixel value stored in the image for a colour: 0xFFRRGGBB (the layout of a 32-bit RGB image).
constexpr uint32_t PixelWaarde(TColor kleur)
{
    return 0xFF000000u | ((kleur & 0xFFu) << 16) | (kleur & 0xFF00u) | ((kleur >> 16) & 0xFFu);
}
constexpr TColor KleurVanPixel(uint32_t pixel)
{
    return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

class Canvas {
public:
    Canvas(int breedte, int hoogte, TColor achtergrond = clWhite);
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Breedte() const { return breedte_; }
    int Hoogte() const { return hoogte_; }

    // Pen colour for line-to; brush colour for fills and the cell behind text.
    void SetPenColor(TColor kleur) { pen_ = kleur; }
    TColor PenColor() const { return pen_; }
    void SetBrushColor(TColor kleur) { brush_ = kleur; }
    TColor BrushColor() const { return brush_; }

    // Coordinates are 64-bit so that points far outside the surface are clipped, never wrapped.
    void MoveTo(int64_t x, int64_t y);
    // A solid one-pixel line in the pen colour from the current position up to, not including,
    // (x, y); (x, y) becomes the current position. See canvas.cpp for the exact pixels.
    void LineTo(int64_t x, int64_t y);
    int64_t PenX() const { return penX_; }
    int64_t PenY() const { return penY_; }

    void SetPixel(int64_t x, int64_t y, TColor kleur)
    {
        if (x >= 0 && y >= 0 && x < breedte_ && y < hoogte_)
            pixels_[static_cast<size_t>(y) * breedte_ + static_cast<size_t>(x)] = PixelWaarde(kleur);
    }
    TColor Pixel(int x, int y) const;

    // Fills the whole surface with the brush colour.
    void Fill();
    // Fills the whole surface with the given colour.
    void Clear(TColor kleur);
    // Text with its top-left corner at (x, y) on an opaque cell of the brush colour.
    virtual void TextOut(int64_t x, int64_t y, const std::string& tekst);

    // One row of the image, for whole rows written at once (0xFFRRGGBB values).
    uint32_t* Rij(int y) { return pixels_.data() + static_cast<size_t>(y) * breedte_; }
    const uint32_t* Data() const { return pixels_.data(); }
    uint32_t* Data() { return pixels_.data(); }

    // Called after anything was drawn, so that a window can show the change.
    virtual void Gewijzigd() {}

private:
    int breedte_;
    int hoogte_;
    std::vector<uint32_t> pixels_;
    TColor pen_ = clBlack;
    TColor brush_ = clWhite;
    int64_t penX_ = 0;
    int64_t penY_ = 0;
};
