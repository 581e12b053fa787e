// SPDX-License-Identifier: GPL-3.0-or-later
// A view of the complex plane on the 601 x 451 drawing surface, as both pictures of the plane use
// it (the boundary window's picture of start points and the map of c): its centre and size, the
// point of every pixel, the grid of points of a picture and the pixel of a point, the zoom in and
// out four times around a point with its refusal at the precision of the numbers, and the texts of
// the zoom panel. No Qt.
#pragma once

#include "taal.h"

#include "canvas.h"
#include "getal.h"
#include "venster.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The drawing surface: 601 x 451 pixels, the frame along columns 0 and 600 and rows 0 and 450,
// the centre pixel at (300, 225).
constexpr int RandBreedte = 601;
constexpr int RandHoogte = 451;
constexpr int RandMidKolom = 300;
constexpr int RandMidRij = 225;

// The inside of the frame: columns 1-599, rows 1-449.
constexpr int EersteBinnenKolom = 1;
constexpr int LaatsteBinnenKolom = 2 * RandMidKolom - 1;
constexpr int EersteBinnenRij = 1;
constexpr int LaatsteBinnenRij = 2 * RandMidRij - 1;
constexpr bool BinnenKader(int64_t kolom, int64_t rij)
{
    return kolom >= EersteBinnenKolom && kolom <= LaatsteBinnenKolom && rij >= EersteBinnenRij &&
           rij <= LaatsteBinnenRij;
}

// Called on the drawing thread after each finished row of a picture: rows done, rows in all.
using Voortgang = std::function<void(int klaar, int totaal)>;

struct Vlakzicht {
    static constexpr int32_t zoomFactor = 4;

    double halfBreedte = 0;
    double halfHoogte = 0;
    double centrumX = 0;
    double centrumY = 0;
    double stapX = 0; // halfBreedte / 300, the world width of one column
    double stapY = 0; // halfHoogte / 225, the world height of one row
    int32_t aantalZoom = 0;
    double vergroting = 1;

    // The unzoomed view of the given centre and half sizes.
    static Vlakzicht Begin(double midX, double midY, double halfBreedte, double halfHoogte);

    // Pixel to world, in this view: the left and top edges plus the column's or row's share.
    double KolomNaarX(int32_t kolom) const;
    double RijNaarY(int32_t rij) const;

    // The points of a picture's columns (j = -299 .. 299, from the left) and rows (i = -224 ..
    // 224, from the top): centrumX + j * stapX and centrumY - i * stapY.
    void Rooster(std::vector<double>& xs, std::vector<double>& ys) const;
    // The point of one grid column or row: the same numbers Rooster gives, for the pixel's column
    // (1-599) or row (1-449).
    double RoosterX(int32_t kolom) const;
    double RoosterY(int32_t rij) const;

    // World to pixel, back through the grid: the column (row) where the world point lies,
    // unrounded and in extended precision: RandMidKolom + (x - centrumX) / stapX and
    // RandMidRij + (centrumY - y) / stapY.
    Extended RoosterKolom(double x) const;
    Extended RoosterRij(double y) const;
    // The nearest pixel of the grid: the centre pixel's column (row) plus the number of steps from
    // it, rounded (ties to even); nothing when that is a million steps or more.
    std::optional<int64_t> NaasteKolom(double x) const;
    std::optional<int64_t> NaasteRij(double y) const;

    // Zooms in by zoomFactor around the world point (x, y), which becomes the centre. Refused
    // (false, the view unchanged) when the new view would put two neighbouring columns or rows of
    // the picture on the same point, or when its magnification no longer fits in a double: the
    // precision of the numbers is used up.
    bool InZoomenRond(double x, double y);
    // Zooms out by zoomFactor around (x, y); one zoom back from the first gives `begin` again.
    // False (nothing changes) when the view is not zoomed.
    bool UitzoomenRond(double x, double y, const Vlakzicht& begin);

    bool operator==(const Vlakzicht&) const = default;
};

// The message when a zoom is refused.
inline const std::string BerichtZoomGeweigerd =
    ZW_TEKST("Kern", "Verder inzoomen kan niet: de rekennauwkeurigheid is bereikt.");

// The texts of a zoom panel for a view, the numbers as `getal` writes them (the panel's own:
// general number text with the current decimal separator).
struct ZoomPaneel {
    std::string aantal;     // zooms since the reset
    std::string vergroting; // magnification
    std::string coord;      // "(centrumX, centrumY)"
    std::string breedte;    // width of the view
    std::string hoogte;     // height of the view
};
ZoomPaneel PaneelTeksten(const Vlakzicht& zicht, GetalSchrijver getal = GetalTekst);

// The surface a picture of the plane is drawn on: a window's drawing surface, or a plain canvas.
class VlakTekenvlak : public Tekenoppervlak {
public:
    // Clears the surface to its background colour, nothing drawn on it.
    virtual void WisVlak() = 0;
    // Runs a whole picture: `tekenen` draws it on Tekenvlak() and reports each finished row to the
    // progress it is given, so the window can show the rows while they come in.
    virtual void Rekenen(const std::function<void(const Voortgang&)>& tekenen) = 0;
};

// What a model of a picture of the plane (the boundary window's, the map's) asks of its window,
// besides what every drawing window is asked (venster.h).
template <class Deel>
class VlakVenster : public TekenVenster<Deel, VlakTekenvlak> {
public:
    // The five texts of the zoom panel.
    virtual void ZetPaneel(const ZoomPaneel& paneel) = 0;
    // Shows what was drawn on the surface.
    virtual void ToonVlak() = 0;
    // Puts the keyboard's cross on pixel (column, row).
    virtual void ZetKruis(int32_t kolom, int32_t rij) = 0;
};
