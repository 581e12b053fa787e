// SPDX-License-Identifier: GPL-3.0-or-later
// The map of c: every pixel of a 600 x 450 view of the parameter plane is a value of c, coloured by
// what the orbit of 0 under z^2 + c does (red: it runs off, blue: it comes to rest on a point,
// yellow: neither), with the step limit and escape bound of the boundary window's first picture.
//
// KaartToestand is the map itself: the view, its zoom in and out around a chosen c, the chosen c,
// the marks of the recommended values and the composed surface. Kaart is the window "Kaart van c"
// as rules: what a press, an arrow key and each button do, the panel texts and which buttons are
// enabled. The window itself (src/forms/kaartform) only passes its events on and carries out what
// the model asks of it through KaartVenster, in the order asked. No Qt here.
#pragma once

#include "aanbevolen.h"
#include "baangedrag.h"
#include "canvas.h"
#include "randverloop.h"
#include "vlak.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The initial view: centre (-0.5, 0), 3.2 wide and 2.4 high, so that the whole set fits with a
// margin and one pixel is as wide as it is high (1/187.5 of a unit).
constexpr double KaartBeginMidX = -0.5;
constexpr double KaartBeginMidY = 0;
constexpr double KaartBeginHalfBreedte = 1.6;
constexpr double KaartBeginHalfHoogte = 1.2;

Vlakzicht KaartBeginBeeld();

// The pixel (column, row) that shows the value c = a + bi in a view: the nearest pixel of the
// picture's grid, whose c is (centrumX + (column - 300) * stapX, centrumY - (row - 225) * stapY).
// False when that pixel lies outside the picture (on the frame or beyond it).
bool KaartPixel(const Vlakzicht& beeld, double a, double b, int32_t& kolom, int32_t& rij);

// The picture of the view: every pixel inside the frame, row by row from the top, c taken from the
// view's grid (Vlakzicht::Rooster), and the orbit of 0 coloured by the outcome of
// PuntUitkomst(0, 0, EersteStapGrens, EersteOntsnapGrens, a, b). Computed on all cores; the rows reach the surface in order. An
// overflow (not possible for values of c near the set) ends the picture at the first point where
// it happens, with EOverflow.
void KaartTekenen(Canvas& canvas, const Vlakzicht& beeld, const Voortgang& voortgang = {});

// A mark of a recommended value: a white square of 3 x 3 pixels in a black border, 5 x 5 in all,
// which stands out on red, blue and yellow alike. Clipped to the inside of the frame.
void TekenMarkering(Canvas& canvas, int32_t kolom, int32_t rij);
// The chosen c: a black plus with arms of 5 pixels, edged in white. Clipped to the inside of
// the frame.
void TekenKruis(Canvas& canvas, int32_t kolom, int32_t rij);

// The orbit of 0 over the map: its points joined by straight lines in the view's coordinates, the
// colour of a line stepping with its step number (BaanKleuren), cut where it leaves the inside of
// the frame. The later steps are drawn first, so that where the orbit comes back over its own
// path (a cycle) the first passage shows.
struct BaanKleurBand {
    int totStap; // the last step drawn in this colour
    TColor kleur;
};
inline constexpr BaanKleurBand BaanKleuren[] = {{4, clBlack}, {16, clWhite}, {64, clGreen}, {256, clPurple}};
// The steps drawn: to the end of the last band.
constexpr int BaanOverKaartStappen = BaanKleuren[std::size(BaanKleuren) - 1].totStap;
// The colour of the line of step `stap` (1 for the line from 0 to c).
TColor BaanKleur(int stap);
void TekenBaanOverKaart(Canvas& canvas, const Vlakzicht& beeld, double a, double b);

// The text of a chosen c: "c = " a " + " b "i", or "c = " a " - " |b| "i" for a negative b, each
// number as the shortest text that reads back as exactly that number.
std::string KeuzeTekst(double a, double b);

// A c chosen on the map, or the centre of its view.
struct KaartKeuze {
    double a = 0;
    double b = 0;
    bool operator==(const KaartKeuze&) const = default;
};

// The map: the view, the chosen c, the last picture and what is drawn over it.
class KaartToestand {
public:
    KaartToestand();

    const Vlakzicht& Beeld() const { return beeld_; }

    // Chooses a c in pixel (column, row): for each of a and b the number with the fewest
    // significant digits that lies within half a pixel of the pixel's point (KolomNaarX, RijNaarY)
    // and is shown by that same pixel, so that a pupil reads 0.092, not 0.092000000000000026.
    // False (nothing changes) for a pixel outside the picture.
    bool Kies(int32_t kolom, int32_t rij);
    bool Gekozen() const { return gekozen_; }
    double A() const { return a_; }
    double B() const { return b_; }
    // The pixel of the cross in the current view; false when the chosen c is not in view.
    bool KeuzePixel(int32_t& kolom, int32_t& rij) const;

    // Zooms in four times around the chosen c, which becomes the centre (Vlakzicht::InZoomenRond).
    // False (nothing changes) when nothing is chosen or the zoom is refused.
    bool InZoomen();
    // Zooms out four times around it; the first zoom out from the first zoom gives the initial
    // view. False (nothing changes) in the initial view or with nothing chosen.
    bool Uitzoomen();
    bool KanUitzoomen() const { return beeld_.aantalZoom > 0; }
    // Back to the initial view; the chosen c stays.
    void BeeldHerstellen();
    // The view zoomed in `aantal` times from the initial view, each time around (x, y): the view
    // that zooming in and out around chosen c's leaves, its last zoom around (x, y). False (the
    // initial view) when one of the zooms is refused.
    bool ZoomRond(int aantal, double x, double y);
    // The chosen c set as it is, or nothing chosen.
    void ZetKeuze(const std::optional<KaartKeuze>& c);

    // Computes the picture of the current view and keeps it (see KaartTekenen; the rows are also
    // drawn onto `canvas` as they come in).
    void Berekenen(Canvas& canvas, const Voortgang& voortgang = {});
    bool Berekend() const { return static_cast<bool>(plaatje_); }
    // The surface as the window shows it: the kept picture (with its frame), the marks of the
    // recommended values that lie in view when `markeringen` is true, the orbit of 0 of the chosen
    // c when `baanVanNul` is true, and the cross.
    void Samenstellen(Canvas& canvas, bool markeringen, bool baanVanNul = false) const;

private:
    Vlakzicht beeld_;
    bool gekozen_ = false;
    double a_ = 0;
    double b_ = 0;
    std::unique_ptr<Canvas> plaatje_; // the last computed picture
};

// The map's picture as one sequence, for the map's window model and the renderer alike: each press
// chooses the c of its pixel and zooms in four times around it (KaartToestand::Kies, InZoomen);
// then the view is drawn as the window draws it, the initial view over the decorations of the
// boundary window's initial view, a zoomed view on a cleared surface with its frame, and computed
// (KaartToestand::Berekenen). The window runs it without presses whenever its view changes (its
// presses come one at a time, from the map and the zoom buttons); the renderer runs it with all of
// its presses.
//
// The presses in order, then the picture of the view. A press outside the picture chooses nothing.
// Ignored (Genegeerd, nothing drawn) when a press comes with nothing chosen; a refused zoom ends
// the presses there (Geweigerd, nothing drawn), the view zoomed by the presses before it. An
// arithmetic error in the picture goes on to the caller.
RandAfloop KaartVerloop(VlakTekenvlak& vlak, KaartToestand& toestand, const std::vector<ZoomDruk>& drukken = {});

// The parts of the map's window that the model writes, enables, shows or focuses.
enum class KaartDeel {
    PaintBox,
    cLabel,
    GrensveldButton,
    BaanButton,
    InzoomenButton,
    UitzoomenButton,
    ResetButton,
    GedragLabel,
    LegendaLabel,
    AanbevolenCheckBox,
    BaanVanNulCheckBox,
    Aantal
};

// What the model needs of its window, besides what every picture of the plane needs (vlak.h).
class KaartVenster : public VlakVenster<KaartDeel> {
public:
    // The chosen c to the other windows: the boundary window's first picture, the orbit window's
    // orbit of 0.
    virtual void TekenInGrensveld(double a, double b) = 0;
    virtual void BaanVanNulInZwierlijn(double a, double b) = 0;
    // The small boundary picture beside the map: for c = a + bi when `tonen`, otherwise none.
    virtual void ToonVoorbeeld(bool tonen, double a, double b) = 0;
};

// The state of the map's window that a session keeps: the view (zoomed in `zoom` times, the last
// time around `centrum`; or, as a session may also give it, the pixels pressed as the renderer
// presses them, each choosing its c and zooming in around it), the chosen c if any, and the check
// boxes "Aanbevolen waarden" and "Baan van 0 tonen".
struct KaartStand {
    std::vector<ZoomDruk> zoomPad;
    int zoom = 0;
    KaartKeuze centrum;
    std::optional<KaartKeuze> c;
    bool aanbevolen = true;
    bool baanVanNul = false;
    bool operator==(const KaartStand&) const = default;
};

// The map's view and chosen c of a state, without a picture. False when a zoom of it is refused
// (`toestand` is then as far as it got).
bool KaartStandToepassen(KaartToestand& toestand, const KaartStand& stand);

class Kaart {
public:
    // The marks of the recommended values are on, as the window's check box is at first.
    explicit Kaart(KaartVenster& venster) : venster_(venster) {}

    // The first showing computes the map of the initial view; later showings keep the view, the
    // chosen c and the picture. The focus goes to "Teken in Grensveld" when a c is chosen, else
    // to the map.
    void BijTonen();
    // Before the map is computed: the boundary window's decorations of its initial view.
    void TekenAchtergrond(Canvas& canvas) const;
    // A press on the map chooses a c in the pressed pixel.
    void BijDruk(int32_t kolom, int32_t rij);
    // The mouse over the map at (column, row), or gone from it: the small boundary picture follows
    // the c of the pixel under the mouse (the c its colour was computed for), and shows the chosen c
    // when the mouse is away.
    void BijMuisBeweging(int32_t kolom, int32_t rij);
    void BijMuisWeg();
    // An arrow key on the map moves the chosen c by (dx, dy) pixels, kept inside the frame; with
    // nothing chosen yet the first one chooses the centre pixel.
    void BijPijl(int dx, int dy);
    // The chosen c to the boundary window or the orbit window.
    void BijGrensveld();
    void BijBaan();
    // Four times in (refused with a message at the precision of the numbers) or out around the
    // chosen c; "Reset": the initial view.
    void BijInzoomen();
    void BijUitzoomen();
    void BijReset();
    // The marks of the recommended values on or off.
    void BijAanbevolen(bool aan);
    // The orbit of 0 of the chosen c drawn over the map with the legend of its colours, or not.
    void BijBaanVanNul(bool aan);
    // What the orbit of 0 of the chosen c does, in words under the map (again, in the language
    // now chosen).
    void GedragTonen();

    const KaartToestand& Toestand() const { return toestand_; }

    // The state as a session keeps it (the view as zoom and centre).
    KaartStand Stand() const;
    // That state again: the view and chosen c (KaartStandToepassen), the check boxes, the picture
    // computed and everything over it shown as the window's own rules show it.
    void Herstel(const KaartStand& stand);

private:
    // Computes the picture of the current view as KaartVerloop draws it, then shows it.
    void Tekenen();
    // The small boundary picture for the c under the mouse, or the chosen c.
    void VoorbeeldBijwerken();
    // The surface composed with the keyboard's cross on the chosen c (in the centre when none is in
    // view), the panel, the chosen c and the buttons.
    void Tonen();

    KaartVenster& venster_;
    KaartToestand toestand_;
    bool markeringen_ = true;
    bool baanVanNul_ = false;
    // What the orbit of 0 does, and the outcome the map's colour shows, for the c it was last worked
    // out for.
    BaanGedrag gedrag_;
    RandUitkomst gedragUitkomst_ = RandUitkomst::Geel;
    std::optional<std::pair<double, double>> gedragVoor_;
    // The pixel under the mouse, when it is over the inside of the map.
    bool muisOpKaart_ = false;
    int32_t muisKolom_ = 0;
    int32_t muisRij_ = 0;
};
