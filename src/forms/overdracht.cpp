// SPDX-License-Identifier: GPL-3.0-or-later
#include "overdracht.h"

#include "baanform.h"
#include "randform.h"
#include "toolkit.h"

// Opening comes before the hand-over because showing the window lets its model start afresh, which
// would undo values given earlier.
void NaarGrensveld(TForm* van, double a, double b)
{
    TRandForm* rand = RandForm;
    if (!rand)
        return;
    van->OpenVenster(rand);
    rand->Model().TekenVoor(a, b);
}

void NaarZwierlijnVanNul(TForm* van, double a, double b)
{
    TBaanForm* baan = BaanForm;
    if (!baan)
        return;
    van->OpenVenster(baan);
    baan->Model().BaanVanNul(a, b);
}

void NaarZwierlijnVanPunt(double a, double b, double x, double y)
{
    TBaanForm* baan = BaanForm;
    if (!baan)
        return;
    // Show, not OpenVenster, so the window asked from is not hidden.
    baan->Show();
    baan->Model().BaanVanPunt(a, b, x, y);
}
