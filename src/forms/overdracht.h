// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-over of a value of c from the map to the two drawing windows. Like the navigation
// (navigatie.h) this is the one place that knows the windows involved, so that the map's window
// needs no other window; only the drawing windows' models are used.
#pragma once

class TForm;

// Hides `van` and shows the boundary window (its show behaviour runs when it was hidden; when it
// was visible after a zoom it is reset first), puts a and b into its fields as number texts and
// presses its "Teken", so that the picture for c = a + bi appears at once.
void NaarGrensveld(TForm* van, double a, double b);

// Hides `van` and shows the orbit window (its Reset runs, also when it was visible already), puts
// a and b into its fields and chooses the start point (0, 0), as typing 0 and Enter in its x and
// y fields does; the next press of its "Teken" starts the orbit of 0 for c = a + bi.
void NaarZwierlijnVanNul(TForm* van, double a, double b);

// Shows the orbit window over `van`, which stays open as it is (its view and picture are kept),
// with c = a + bi in its fields and the start point (x, y) entered, as NaarZwierlijnVanNul does
// for 0: the next press of its "Teken" starts the orbit of that point.
void NaarZwierlijnVanPunt(double a, double b, double x, double y);
