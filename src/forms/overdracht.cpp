// SPDX-License-Identifier: GPL-3.0-or-later
#include "overdracht.h"

#include "baanform.h"
#include "randform.h"
#include "toolkit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString Getal(double waarde)
{
    return QString::fromStdString(GetalTekst(waarde));
}

} // namespace

void TekenInGrensveld(TForm* van, double a, double b)
{
    TRandForm* rand = RandForm;
    if (!rand)
        return;
    van->OpenVenster(rand);
    // Shown again while it was zoomed in: back to the state its Reset gives, so that "Teken"
    // draws the first picture.
    if (!rand->TekenButton->isEnabled())
        rand->ResetButtonClick();
    // The preset list shows "Kies", as after a value typed with Enter; setting it from here runs
    // no handler of the list.
    rand->abKeuzeComboBox->setCurrentIndex(0);
    rand->aEdit->setText(Getal(a));
    rand->bEdit->setText(Getal(b));
    rand->TekenButtonClick();
}

void BaanVanNulInZwierlijn(TForm* van, double a, double b)
{
    TBaanForm* baan = BaanForm;
    if (!baan)
        return;
    const bool alZichtbaar = baan->Visible();
    van->OpenVenster(baan);
    if (alZichtbaar)
        baan->ResetButtonClick();
    baan->aEdit->setText(Getal(a));
    baan->bEdit->setText(Getal(b));
    baan->xEdit->setText(Getal(0));
    char enter = 13;
    baan->xEditKeyPress(enter);
    baan->yEdit->setText(Getal(0));
    enter = 13;
    baan->yEditKeyPress(enter);
}
