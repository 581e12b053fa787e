/*
 * Converts between world points and the pixels of a square plot whose middle is pixel (300, 300),
 * and draws the marker, the unit circle and the background on a Canvas. The marker and the circle
 * go through the same two world-to-pixel conversions, so they agree on where a point lies. The
 * background has its frame, axes, ticks and label positions fixed in pixels; the scale changes
 * only the label texts and the circle, which is drawn last and leaves the pen yellow.
 */
#include "baanplot.h"

#include <cmath>

int64_t XNaarPixel(double x, int32_t schaal)
{
    return Afronden(Extended(x) * 300 / schaal + 300);
}

int64_t YNaarPixel(double y, int32_t schaal)
{
    return Afronden((Extended(schaal) - y) / schaal * 300);
}

double PixelNaarX(int32_t kolom, int32_t schaal)
{
    // Widened first, so that multiplying two 32-bit values cannot overflow.
    const int64_t product = (int64_t(kolom) - 300) * schaal;
    return NaarDouble(Extended(product) / 300);
}

double PixelNaarY(int32_t rij, int32_t schaal)
{
    const int64_t product = int64_t(rij) * schaal;
    return NaarDouble(Extended(schaal) - Extended(product) / 300);
}

void TekenPlus(Canvas& canvas, int32_t schaal, TColor kleur, double x, double y)
{
    const int64_t k = XNaarPixel(x, schaal);
    const int64_t r = YNaarPixel(y, schaal);
    // A marker whose centre lies two or more pixels outside the plot shows nothing; skipping it
    // also keeps k - 1 and r + 1 away from the ends of the 64-bit range.
    if (k < -1 || r < -1 || k > canvas.Breedte() || r > canvas.Hoogte())
        return;
    canvas.SetPixel(k, r, kleur);
    canvas.SetPixel(k - 1, r, kleur);
    canvas.SetPixel(k + 1, r, kleur);
    canvas.SetPixel(k, r - 1, kleur);
    canvas.SetPixel(k, r + 1, kleur);
    canvas.Gewijzigd();
}

namespace {

// One half of the unit circle, from (-1, 0) to (1, 0); teken = +1 over the top, -1 below.
void HalveCirkel(Canvas& canvas, int32_t schaal, int teken)
{
    canvas.MoveTo(XNaarPixel(-1, schaal), YNaarPixel(0, schaal));
    for (int i = -150; i <= 150; ++i) {
        const double cirkelX = NaarDouble(Extended(i) / 150);
        // The root is taken from the rounded cirkelX, which at i = -150 and 150 is exactly -1 and
        // 1, so both halves meet at y = 0. For i = 90 the point is (0.6, 0.8), with schaal 2 pixel
        // (390, 180).
        const Extended wortel = sqrtl(1 - Extended(cirkelX) * cirkelX);
        const double cirkelY = NaarDouble(teken > 0 ? wortel : -wortel);
        canvas.LineTo(XNaarPixel(cirkelX, schaal), YNaarPixel(cirkelY, schaal));
    }
}

} // namespace

void TekenCirkel(Canvas& canvas, int32_t schaal)
{
    canvas.SetPenColor(clYellow);
    HalveCirkel(canvas, schaal, +1);
    HalveCirkel(canvas, schaal, -1);
}

void TekenPlotAchtergrond(Canvas& canvas, int32_t schaal)
{
    canvas.SetPenColor(clBlack);
    canvas.MoveTo(0, 0);
    canvas.LineTo(0, 600);
    canvas.LineTo(600, 600);
    canvas.LineTo(600, 0);
    canvas.LineTo(0, 0);

    canvas.SetPenColor(clBlue);
    canvas.MoveTo(0, 300);
    canvas.LineTo(600, 300);
    canvas.MoveTo(300, 0);
    canvas.LineTo(300, 600);

    canvas.SetPenColor(clGreen);
    // Ticks stand 75 pixels apart, a quarter of the scale: with schaal 2 one for each 0.5.
    for (int i = 0; i <= 7; ++i) {
        canvas.MoveTo(75 * i, 303);
        canvas.LineTo(75 * i, 297);
    }
    for (int i = 0; i <= 7; ++i) {
        canvas.MoveTo(303, 75 * i);
        canvas.LineTo(297, 75 * i);
    }

    // The scale is even, so its halves are exact.
    const int32_t half = schaal / 2;
    canvas.TextOut(5, 305, GeheelTekst(-schaal));
    canvas.TextOut(140, 305, GeheelTekst(-half));
    canvas.TextOut(445, 305, GeheelTekst(half));
    canvas.TextOut(585, 305, GeheelTekst(schaal));
    canvas.TextOut(285, 10, GeheelTekst(schaal));
    canvas.TextOut(285, 145, GeheelTekst(half));
    canvas.TextOut(285, 445, GeheelTekst(-half));
    canvas.TextOut(285, 585, GeheelTekst(-schaal));

    TekenCirkel(canvas, schaal);
}
