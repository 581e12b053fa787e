// SPDX-License-Identifier: GPL-3.0-or-later
#include "vensteradapter.h"

#include "toolkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>
#include <utility>

namespace besturing {

// Carries out single requests on plain QWidget pointers, so that callers need not know the
// concrete control type. Where the type matters, a qobject_cast finds it; selecting an item or
// setting a check mark does nothing on a control of another type.
std::string Tekst(const QWidget* besturing)
{
    return BesturingTekst(besturing);
}

void ZetTekst(QWidget* besturing, const std::string& tekst)
{
    if (auto* veld = qobject_cast<QLineEdit*>(besturing); veld && tekst.empty())
        veld->clear();
    else
        ZetBesturingTekst(besturing, tekst);
}

void ZetIngeschakeld(QWidget* besturing, bool aan)
{
    besturing->setEnabled(aan);
}

void ZetZichtbaar(QWidget* besturing, bool zichtbaar)
{
    besturing->setVisible(zichtbaar);
}

bool HeeftFocus(const QWidget* besturing)
{
    return besturing->hasFocus();
}

void ZetFocus(QWidget* besturing)
{
    VraagFocus(besturing);
}

void KiesItem(QWidget* lijst, int index)
{
    // setCurrentIndex does emit currentIndexChanged, but not activated, which Qt reserves for a
    // choice by the user. Index -1 leaves nothing selected.
    if (auto* keuzes = qobject_cast<QComboBox*>(lijst))
        keuzes->setCurrentIndex(index);
}

void ZetAangevinkt(QWidget* vakje, bool aan)
{
    if (auto* vak = qobject_cast<QCheckBox*>(vakje)) {
        // Holds back every signal of the check box until the end of this block, then restores the
        // earlier blocking state.
        const QSignalBlocker stil(vak);
        vak->setChecked(aan);
    }
}

void Bericht(const std::string& tekst)
{
    ShowMessage(tekst);
}

void ZetPaneel(QWidget* paneel, const ZoomPaneel& teksten)
{
    // The table holds pointers into teksten, not copies, so it is valid only during this call.
    const std::pair<const char*, const std::string*> labels[] = {{"AantalLabel", &teksten.aantal},
                                                                 {"VergrotingLabel", &teksten.vergroting},
                                                                 {"CoordLabel", &teksten.coord},
                                                                 {"BreedteLabel", &teksten.breedte},
                                                                 {"HoogteLabel", &teksten.hoogte}};
    for (const auto& [naam, tekst] : labels)
        if (auto* label = paneel->findChild<QLabel*>(naam))
            ZetBesturingTekst(label, *tekst);
}

} // namespace besturing
