// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoompaneel.h"

#include "toolkit.h"

#include <QLabel>
#include <QWidget>

// Pairs each label's object name with a pointer to its string in teksten, then looks the labels up
// among all descendants of paneel. A name without a matching QLabel is skipped silently, so a
// label renamed in the layout keeps its old text.
void ZoomPaneelTonen(QWidget* paneel, const ZoomPaneel& teksten)
{
    const std::pair<const char*, const std::string*> labels[] = {{"AantalLabel", &teksten.aantal},
                                                                 {"VergrotingLabel", &teksten.vergroting},
                                                                 {"CoordLabel", &teksten.coord},
                                                                 {"BreedteLabel", &teksten.breedte},
                                                                 {"HoogteLabel", &teksten.hoogte}};
    for (const auto& [naam, tekst] : labels)
        if (auto* label = paneel->findChild<QLabel*>(naam))
            ZetBesturingTekst(label, *tekst);
}
