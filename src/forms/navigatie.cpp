// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigatie.h"

#include "toolkit.h"

#include <QAction>
#include <QPushButton>

void AfsluitenNaBevestiging()
{
    if (Bevestig(ZW_TEKST("Kern", "Weet U zeker dat U wilt afsluiten?")))
        Application::Terminate();
}

void Navigeer(TForm* venster, Naar doel)
{
    switch (doel) {
    case Naar::Sluiten: venster->Close(); return;
    case Naar::Afsluiten: AfsluitenNaBevestiging(); return;
    case Naar::About:
        if (TForm* box = Venster(doel))
            box->Show();
        return;
    default:
        if (TForm* doelVenster = Venster(doel))
            venster->OpenVenster(doelVenster);
        return;
    }
}

void VerbindNavigatie(TForm* venster, std::initializer_list<NavigatieRegel> regels)
{
    for (const NavigatieRegel& regel : regels) {
        const Naar doel = regel.doel;
        if (regel.actie)
            Verbind(regel.actie, &QAction::triggered, [venster, doel] { Navigeer(venster, doel); });
        else if (regel.knop)
            Verbind(regel.knop, &QPushButton::clicked, [venster, doel] { Navigeer(venster, doel); });
    }
}
