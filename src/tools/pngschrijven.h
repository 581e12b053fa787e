// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing surface as a PNG file, with libpng. The pictures hold a handful of colours (the three
// outcomes, the frame, what is left of the decorations), so they are stored as indexes into a
// palette of the colours that occur, in as few bits as hold them (1, 2, 4 or 8 a pixel): at two
// bits a twelfth of the bytes of RGB to compress. A surface of more than 256 colours is stored as
// 8-bit RGB. Both decode to exactly the pixels of the surface.
#pragma once

#include "beschrijving.h"
#include "canvas.h"

#include <cstdint>
#include <cstdio>
#include <string>

// Writes the surface to the open file `bestand` as a non-interlaced PNG file of 96 pixels per inch
// with the text fields of `beschrijving`, as the boundary window saves them: in the order of their
// keys, a text of fewer than 40 characters plain (tEXt), a longer one compressed (zTXt). Returns
// false when libpng gave up, with its reason in `melding` (empty when it gave none); an error of
// the file itself is left to the caller (ferror).
bool PngSchrijven(std::FILE* bestand, const Canvas& canvas, const Beschrijving& beschrijving, std::string& melding);

// The pixels of a row (0xFFRRGGBB) as 8-bit RGB, three bytes a pixel.
void RgbRij(const uint32_t* pixels, int breedte, unsigned char* rgb);
