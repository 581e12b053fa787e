// SPDX-License-Identifier: GPL-3.0-or-later
#include "randbeeld.h"

#include "assenstelsel.h"
#include "kwadraat.h"
#include "randrekenen.h"
#include "uitkomst.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Low 32 bits of a rounded pixel coordinate (two's complement).
int32_t Laag32(int64_t waarde)
{
    // Each unsigned conversion keeps the value modulo a power of two, so the high 32 bits drop out
    // without a range check: 4294967301 (2^32 + 5) becomes 5, and -1 stays -1.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(waarde)));
}

// teller / noemer in extended precision, with the arithmetic errors of a division.
Extended Deel(Extended teller, Extended noemer)
{
    // The divisor is tested first, so a zero never reaches the division: 0 / 0 raises EInvalidOp,
    // any other numerator over 0 raises EZeroDivide.
    if (noemer == 0) {
        if (teller == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return teller / noemer;
}

// A world-to-pixel mapping worked out in advance for one coordinate, or the error it raises.
struct Afgebeeld {
    int32_t pixel = 0;
    bool fout = false;
    bool nulDeling = false;
};

// Runs f and stores an arithmetic error instead of letting it through. A whole row or column table
// can so be filled in advance, while the error surfaces only when Pixel reads that entry, after
// the pixels that come before it are painted. Exceptions other than the two caught here still
// pass.
template <typename F>
Afgebeeld Afbeelden(F&& f)
{
    Afgebeeld a;
    try {
        a.pixel = f();
    } catch (const EZeroDivide&) {
        a.fout = true;
        a.nulDeling = true;
    } catch (const EMathError&) {
        a.fout = true;
    }
    return a;
}

// Only the division by zero keeps its own kind; every other stored error comes out as EInvalidOp.
[[noreturn]] void GooiFout(const Afgebeeld& a)
{
    if (a.nulDeling)
        throw EZeroDivide();
    throw EInvalidOp();
}

// (Small enough to be inlined into the painting of every pixel; the error is raised elsewhere.)
inline int32_t Pixel(const Afgebeeld& a)
{
    if (a.fout) [[unlikely]]
        GooiFout(a);
    return a.pixel;
}

} // namespace

int32_t RandBeeld::XNaarKolom(double x) const
{
    // With halfBreedte 2, x = -2 gives column 0, x = 1 gives 150 + 300 = 450 and x = 2 gives 600.
    return Laag32(Afronden(Deel(Extended(x) * 300, halfBreedte) + 300));
}

int32_t RandBeeld::YNaarRij(double y) const
{
    // Rows count downwards, hence the subtraction from the top edge: with halfHoogte 1.5, y = 1.5
    // gives row 0 and y = 0.5 gives 1 / 1.5 * 225 = 150.
    return Laag32(Afronden(Deel(Extended(halfHoogte) - y, halfHoogte) * 225));
}

void RandBeeld::BeeldHerstellen()
{
    // The assignment replaces only the Vlakzicht part; the fields RandBeeld adds are not touched
    // by it and are reset one by one below.
    static_cast<Vlakzicht&>(*this) = Vlakzicht::Begin(0, 0, beginHalfBreedte, beginHalfHoogte);
    zoomToegestaan = false;
    zoomPad.clear();
    beeldGetekend = false;
    beeldA = 0;
    beeldB = 0;
    beeldVolledig = false;
}

void RandBeeld::BeeldBegonnen(double a, double b)
{
    beeldGetekend = true;
    beeldA = a;
    beeldB = b;
    // Stays false until BeeldVoltooid, so an exception during the drawing leaves the picture
    // marked as begun but incomplete.
    beeldVolledig = false;
}

bool RandBeeld::InZoomen(int32_t kolom, int32_t rij)
{
    // The pixel is turned into a point with the view as it is before this zoom. A refused zoom
    // returns before the path grows, so replaying zoomPad from the initial view leads to the
    // current one.
    if (!InZoomenRond(KolomNaarX(kolom), RijNaarY(rij)))
        return false;
    zoomPad.push_back({kolom, rij});
    return true;
}

void TekenKader(Canvas& canvas)
{
    ::TekenKader(canvas, 2 * RandMidKolom, 2 * RandMidRij);
}

void TekenVersiering(Canvas& canvas, const RandBeeld& beeld)
{
    TekenAssen(canvas, 2 * RandMidKolom, 2 * RandMidRij);

    // The labels come from the initial half sizes, whatever view is passed in: -2, -1, 1 and 2
    // along the x axis, 1.5 and -1.5 along the y axis. The unit circle below does follow the view.
    const Extended hb = RandBeeld::beginHalfBreedte;
    const Extended hh = RandBeeld::beginHalfHoogte;
    canvas.TextOut(5, 230, GetalTekst(-hb));
    canvas.TextOut(140, 228, GetalTekst(-hb / 2));
    canvas.TextOut(445, 228, GetalTekst(hb / 2));
    canvas.TextOut(585, 228, GetalTekst(hb));
    canvas.TextOut(282, 10, GetalTekst(hh));
    canvas.TextOut(280, 435, GetalTekst(-hh));

    TekenEenheidscirkel(canvas, beeld);
}

void TekenEenheidscirkel(Canvas& canvas, const RandBeeld& beeld)
{
    ::TekenEenheidscirkel(
        canvas, [&beeld](double x) { return beeld.XNaarKolom(x); }, [&beeld](double y) { return beeld.YNaarRij(y); });
}

RandUitkomst PuntUitkomst(double x0, double y0, int32_t L, double G, double a, double b)
{
    WereldPunt z{x0, y0};
    int32_t aantal = 0;
    // At least one step is made, and at most L + 1, since the count is tested after the step: L =
    // 2 allows three. Only large positive coordinates end the loop early; a large negative x or y
    // does not. A NaN fails both comparisons, so then only the step count stops it.
    do {
        z = KwadraatStap(z.x, z.y, a, b);
        ++aantal;
    } while (!(aantal > L || z.x > G || z.y > G));
    // One step beyond the loop: d compares the last point with its successor, to tell whether the
    // orbit has come to rest, and m measures the last point from 0.
    const WereldPunt w = KwadraatStap(z.x, z.y, a, b);
    const double d = KwadraatAfstand(z.x, z.y, w.x, w.y);
    const double m = KwadraatAfstand(z.x, z.y, 0, 0);
    return EindpuntUitkomst(m, d);
}

void KleurPunt(Canvas& canvas, const RandBeeld& beeld, TColor kleur, double x, double y)
{
    canvas.SetPixel(beeld.XNaarKolom(x), beeld.YNaarRij(y), kleur);
}

void EersteBeeldTekenen(Canvas& canvas, const RandBeeld& beeld, double a, double b, const Voortgang& voortgang)
{
    // z and -z have the same square, so half the rows suffice for any c. For real c the orbits of
    // mirrored points in the axes match too, and the columns from 0 to 299 are enough; otherwise
    // they run from -299 to 299.
    const bool reeel = b == 0;
    const int i0 = reeel ? 0 : -(RandMidKolom - 1);
    RandRooster rooster;
    rooster.L = EersteStapGrens;
    rooster.G = EersteOntsnapGrens;
    rooster.a = a;
    rooster.b = b;
    for (int i = i0; i <= RandMidKolom - 1; ++i)
        rooster.xs.push_back(NaarDouble(Extended(i) * beeld.stapX));
    // From the top row (n = 224) to the middle one (n = 0). The centre of the view plays no part:
    // this grid lies around 0.
    for (int n = RandMidRij - 1; n >= 0; --n)
        rooster.ys.push_back(NaarDouble(Extended(n) * beeld.stapY));

    // The pixels of each start point and of its mirror images, mapped once for the whole picture.
    const size_t kolommen = rooster.xs.size();
    const size_t rijen = rooster.ys.size();
    std::vector<Afgebeeld> kolom(kolommen), kolomMin(kolommen), rij(rijen), rijMin(rijen);
    for (size_t k = 0; k < kolommen; ++k) {
        const double x = rooster.xs[k];
        kolom[k] = Afbeelden([&] { return beeld.XNaarKolom(x); });
        // The mirror pixel is mapped from -x itself, not derived from kolom[k], so its rounding
        // and its errors are those of XNaarKolom.
        kolomMin[k] = Afbeelden([&] { return beeld.XNaarKolom(-x); });
    }
    for (size_t r = 0; r < rijen; ++r) {
        const double y = rooster.ys[r];
        rij[r] = Afbeelden([&] { return beeld.YNaarRij(y); });
        rijMin[r] = Afbeelden([&] { return beeld.YNaarRij(-y); });
    }

    // When every pixel maps and lies on the surface, as in every view the window has, the pixels go
    // straight into their rows; otherwise each goes through its checks, in the same order.
    const auto opVlak = [](const std::vector<Afgebeeld>& pixels, int grens) {
        return std::all_of(pixels.begin(), pixels.end(),
                           [grens](const Afgebeeld& p) { return !p.fout && p.pixel >= 0 && p.pixel < grens; });
    };
    const bool recht = opVlak(kolom, canvas.Breedte()) && opVlak(kolomMin, canvas.Breedte()) &&
                       opVlak(rij, canvas.Hoogte()) && opVlak(rijMin, canvas.Hoogte());

    RoosterBerekenen(rooster, [&](int r, const RandUitkomst* uitkomsten) {
        // Row pointers are taken only when the check above held, as the writes through them have
        // no bounds test.
        uint32_t* const boven = recht ? canvas.Rij(rij[r].pixel) : nullptr;
        uint32_t* const onder = recht ? canvas.Rij(rijMin[r].pixel) : nullptr;
        for (size_t k = 0; k < kolommen; ++k) {
            // The surface is notified before the exception leaves, because the pixels before this
            // one are already painted.
            if (uitkomsten[k] == RandUitkomst::Overloop) {
                canvas.Gewijzigd();
                throw EOverflow();
            }
            const TColor kleur = KleurVan(uitkomsten[k]);
            if (recht) {
                const uint32_t waarde = PixelWaarde(kleur);
                // In the initial view i = 299, n = 224 lands on column 599, row 1, and its mirror
                // image on column 1, row 449. At n = 0 both pointers name the same row, so pixels
                // there are written more than once.
                boven[kolom[k].pixel] = waarde;
                onder[kolomMin[k].pixel] = waarde;
                if (reeel) {
                    boven[kolomMin[k].pixel] = waarde;
                    onder[kolom[k].pixel] = waarde;
                }
                continue;
            }
            // In the order of the one-point-at-a-time loop: the point, its mirror image through
            // the centre and, for real c, its mirror images in the axes.
            canvas.SetPixel(Pixel(kolom[k]), Pixel(rij[r]), kleur);
            canvas.SetPixel(Pixel(kolomMin[k]), Pixel(rijMin[r]), kleur);
            if (reeel) {
                canvas.SetPixel(Pixel(kolomMin[k]), Pixel(rij[r]), kleur);
                canvas.SetPixel(Pixel(kolom[k]), Pixel(rijMin[r]), kleur);
            }
        }
        canvas.Gewijzigd();
        // Calling an empty std::function throws, hence the test.
        if (voortgang)
            voortgang(r + 1, static_cast<int>(rijen));
    });
}

void ZoomBeeldTekenen(Canvas& canvas, const RandBeeld& beeld, double a, double b, const Voortgang& voortgang)
{
    RandRooster rooster;
    rooster.L = ZoomStapGrens;
    rooster.G = ZoomOntsnapGrens;
    rooster.a = a;
    rooster.b = b;
    // The grid covers the view around its own centre, which need not be 0, so no symmetry is used
    // and each pixel gets its own orbit.
    beeld.Rooster(rooster.xs, rooster.ys);
    RoosterBerekenen(rooster, RoosterRijTekenaar(canvas, voortgang));
}

void RoosterRijTekenen(Canvas& canvas, int r, const RandUitkomst* uitkomsten, int kolommen, const Voortgang& voortgang,
                       int rijen)
{
    for (int k = 0; k < kolommen; ++k) {
        if (uitkomsten[k] == RandUitkomst::Overloop) {
            canvas.Gewijzigd();
            throw EOverflow();
        }
        // The shift by one leaves row 0 and column 0 to the frame: outcome 0 of row 0 goes to
        // pixel (1, 1).
        canvas.SetPixel(k + 1, r + 1, KleurVan(uitkomsten[k]));
    }
    canvas.Gewijzigd();
    if (voortgang)
        voortgang(r + 1, rijen);
}

std::function<void(int r, const RandUitkomst* uitkomsten)> RoosterRijTekenaar(Canvas& canvas,
                                                                              const Voortgang& voortgang)
{
    // Both are captured by reference: the surface and the progress function must outlive the
    // returned function.
    return [&canvas, &voortgang](int r, const RandUitkomst* uitkomsten) {
        RoosterRijTekenen(canvas, r, uitkomsten, LaatsteBinnenKolom, voortgang, LaatsteBinnenRij);
    };
}
