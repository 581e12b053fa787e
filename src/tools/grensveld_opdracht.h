// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer grensveld: draws the first boundary picture for c = A + Bi, zooms in at the given
// pixels as presses on the picture would, and writes the surface to a PNG or PPM file. With
// --kaart it draws the map of c instead, choosing and zooming in at the given pixels.
#pragma once

#include "randverloop.h"

#include <ctime>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Exit codes.
constexpr int GrensveldGelukt = 0;
constexpr int GrensveldFouteInvoer = 2; // bad argument or value, or the file cannot be written
constexpr int GrensveldOverloop = 3;    // "Floating point overflow."
constexpr int GrensveldGeweigerd = 4;   // a zoom beyond the precision of the numbers

// How the renderer goes about its work, where that leaves its files and texts the same; for its
// tests and benchmarks.
struct GrensveldWerkwijze {
    // Whether the first picture is drawn when --zoom follows: by default only where it could end
    // in an arithmetic error, since the zoomed picture covers it.
    RandEersteBeeld eersteBeeld = RandEersteBeeld::AlleenAlsNodig;
    // The creation time a PNG file gets; by default the moment of writing.
    std::optional<std::time_t> maakTijd;
};

// Runs the renderer with the arguments after the program name; normal output (usage, --info) goes
// to `uit`, one-line error messages to `fout`. Returns the exit code.
int GrensveldUitvoeren(const std::vector<std::string>& argumenten, std::ostream& uit, std::ostream& fout,
                       const GrensveldWerkwijze& werkwijze = {});
