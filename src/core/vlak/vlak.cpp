// SPDX-License-Identifier: GPL-3.0-or-later
#include "vlak.h"

#include <cfloat>
#include <cmath>

Vlakzicht Vlakzicht::Begin(double midX, double midY, double halfBreedte, double halfHoogte)
{
    Vlakzicht z;
    z.halfBreedte = halfBreedte;
    z.halfHoogte = halfHoogte;
    // Rounded to double once, here; the zoom count and magnification keep their defaults, 0 and 1.
    // A half width of 3 gives a column step of 3 / 300 = 0.01.
    z.stapX = NaarDouble(Extended(halfBreedte) / RandMidKolom);
    z.stapY = NaarDouble(Extended(halfHoogte) / RandMidRij);
    z.centrumX = midX;
    z.centrumY = midY;
    return z;
}

double Vlakzicht::KolomNaarX(int32_t kolom) const
{
    // Computed in extended precision and rounded only at the end. With centre 0 and half width 3,
    // column 400 gives -3 + 400 * 3 / 300 = 1.
    return NaarDouble((Extended(centrumX) - halfBreedte) + Extended(kolom) * halfBreedte / RandMidKolom);
}

double Vlakzicht::RijNaarY(int32_t rij) const
{
    return NaarDouble((Extended(centrumY) + halfHoogte) - Extended(rij) * halfHoogte / RandMidRij);
}

void Vlakzicht::Rooster(std::vector<double>& xs, std::vector<double>& ys) const
{
    xs.clear();
    ys.clear();
    for (int kolom = EersteBinnenKolom; kolom <= LaatsteBinnenKolom; ++kolom)
        xs.push_back(RoosterX(kolom));
    for (int rij = EersteBinnenRij; rij <= LaatsteBinnenRij; ++rij)
        ys.push_back(RoosterY(rij));
}

double Vlakzicht::RoosterX(int32_t kolom) const
{
    // Counting from the centre column puts column 300 exactly on centrumX. The step is the already
    // rounded stapX, so the result can differ in its last bits from KolomNaarX.
    return NaarDouble(Extended(centrumX) + Extended(kolom - RandMidKolom) * stapX);
}

double Vlakzicht::RoosterY(int32_t rij) const
{
    return NaarDouble(Extended(centrumY) - Extended(rij - RandMidRij) * stapY);
}

namespace {

// How many steps of the grid the world point lies right of (below) the centre, unrounded.
Extended StappenRechts(const Vlakzicht& zicht, double x)
{
    return (Extended(x) - zicht.centrumX) / zicht.stapX;
}

Extended StappenOmlaag(const Vlakzicht& zicht, double y)
{
    return (Extended(zicht.centrumY) - y) / zicht.stapY;
}

// The pixel `stappen` steps from the centre pixel `midden`, rounded; nothing a million steps or
// more away.
std::optional<int64_t> NaastePixel(int midden, Extended stappen)
{
    // The negated test also turns away a NaN, for which the comparison is false, and it bounds the
    // value before Afronden rounds it.
    if (!(Abs(stappen) < 1e6))
        return std::nullopt;
    return midden + Afronden(stappen);
}

} // namespace

Extended Vlakzicht::RoosterKolom(double x) const
{
    return RandMidKolom + StappenRechts(*this, x);
}

Extended Vlakzicht::RoosterRij(double y) const
{
    return RandMidRij + StappenOmlaag(*this, y);
}

std::optional<int64_t> Vlakzicht::NaasteKolom(double x) const
{
    return NaastePixel(RandMidKolom, StappenRechts(*this, x));
}

std::optional<int64_t> Vlakzicht::NaasteRij(double y) const
{
    return NaastePixel(RandMidRij, StappenOmlaag(*this, y));
}

bool Vlakzicht::InZoomenRond(double x, double y)
{
    // The work is done on a copy that replaces the view only after the checks, so an early return
    // leaves the view as it was.
    Vlakzicht nieuw = *this;
    nieuw.centrumX = x;
    nieuw.centrumY = y;
    nieuw.halfBreedte = NaarDouble(Extended(halfBreedte) / zoomFactor);
    nieuw.halfHoogte = NaarDouble(Extended(halfHoogte) / zoomFactor);
    nieuw.stapX = NaarDouble(Extended(nieuw.halfBreedte) / RandMidKolom);
    nieuw.stapY = NaarDouble(Extended(nieuw.halfHoogte) / RandMidRij);
    nieuw.aantalZoom = aantalZoom + 1;
    const Extended nieuweVergroting = Macht(zoomFactor, nieuw.aantalZoom);
    // Tested before narrowing to double: 4^511 = 2^1022 still fits, 4^512 = 2^1024 does not.
    if (!(nieuweVergroting <= DBL_MAX))
        return false;
    nieuw.vergroting = NaarDouble(nieuweVergroting);

    // Every column and every row of the new picture must lie on a point of its own.
    std::vector<double> xs, ys;
    // Rooster rounds each point to double, so neighbours coincide once the step falls below the
    // spacing of doubles near the centre. Around x = 1, with an unzoomed half width of 2, the 23rd
    // zoom gives a step of about 9.5e-17, less than that spacing, and is refused.
    nieuw.Rooster(xs, ys);
    for (size_t k = 1; k < xs.size(); ++k)
        if (!(xs[k - 1] < xs[k]))
            return false;
    // Rows run from the top down, so y must strictly fall where x had to rise.
    for (size_t r = 1; r < ys.size(); ++r)
        if (!(ys[r - 1] > ys[r]))
            return false;
    *this = nieuw;
    return true;
}

bool Vlakzicht::UitzoomenRond(double x, double y, const Vlakzicht& begin)
{
    if (aantalZoom <= 0)
        return false;
    // The last zoom back copies the whole of begin and ignores x and y, so no rounding or shifted
    // centre remains.
    if (aantalZoom == 1) {
        *this = begin;
        return true;
    }
    Vlakzicht nieuw = *this;
    nieuw.centrumX = x;
    nieuw.centrumY = y;
    nieuw.halfBreedte = NaarDouble(Extended(halfBreedte) * zoomFactor);
    nieuw.halfHoogte = NaarDouble(Extended(halfHoogte) * zoomFactor);
    nieuw.stapX = NaarDouble(Extended(nieuw.halfBreedte) / RandMidKolom);
    nieuw.stapY = NaarDouble(Extended(nieuw.halfHoogte) / RandMidRij);
    nieuw.aantalZoom = aantalZoom - 1;
    // A lower count gives a smaller power, so the overflow test of InZoomenRond is not repeated.
    nieuw.vergroting = NaarDouble(Macht(zoomFactor, nieuw.aantalZoom));
    *this = nieuw;
    return true;
}

ZoomPaneel PaneelTeksten(const Vlakzicht& zicht, GetalSchrijver getal)
{
    ZoomPaneel p;
    p.aantal = GeheelTekst(zicht.aantalZoom);
    p.vergroting = getal(zicht.vergroting);
    p.coord = PuntTekst(zicht.centrumX, zicht.centrumY, getal);
    p.breedte = getal(2 * Extended(zicht.halfBreedte));
    p.hoogte = getal(2 * Extended(zicht.halfHoogte));
    return p;
}
