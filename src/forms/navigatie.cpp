// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigatie.h"

#include "sessies.h"
#include "toolkit.h"

#include <QAction>
#include <QPushButton>
#include <QVariant>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

// Turns the command names that the layouts give to menu items and buttons into actions. A window
// calls VerbindNavigatie once its controls exist; Commando looks up the name of each control, and
// a click then runs Navigeer with that window and command. Commands about closing or sessions are
// carried out directly, the others open a window, and quitting asks for confirmation first.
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
    case Naar::SessieOpslaan: SessieOpslaan(venster); return;
    case Naar::SessieOpenen: SessieOpenen(venster); return;
    case Naar::SessieKopieren: SessieKopieren(); return;
    case Naar::SessiePlakken: SessiePlakken(); return;
    // Shown on its own with Show(), not through the calling window's OpenVenster.
    case Naar::About:
        if (TForm* box = Venster(doel))
            box->Show();
        return;
    // Every remaining command names a window; if Venster gives none, nothing happens.
    default:
        if (TForm* doelVenster = Venster(doel))
            venster->OpenVenster(doelVenster);
        return;
    }
}

namespace {

// The commands by the names the layouts give them.
constexpr std::pair<const char*, Naar> commandos[] = {
    {"Opening", Naar::Opening},
    {"Zwierlijn", Naar::Zwierlijn},
    {"Grensveld", Naar::Grensveld},
    {"Toelichting", Naar::Toelichting},
    {"Help", Naar::Help},
    {"Kaart", Naar::Kaart},
    {"Lessen", Naar::Lessen},
    {"About", Naar::About},
    {"Sluiten", Naar::Sluiten},
    {"Afsluiten", Naar::Afsluiten},
    {"SessieOpslaan", Naar::SessieOpslaan},
    {"SessieOpenen", Naar::SessieOpenen},
    {"SessieKopieren", Naar::SessieKopieren},
    {"SessiePlakken", Naar::SessiePlakken},
};

// The command of a menu item or button, when its layout gives it one.
std::optional<Naar> Commando(const QObject* object)
{
    const QVariant naam = object->property("naar");
    // Most controls need no command, so a missing property is not an error.
    if (!naam.isValid())
        return std::nullopt;
    for (const auto& [tekst, doel] : commandos)
        if (naam.toString() == QLatin1String(tekst))
            return doel;
    // A misspelt name in a layout thus shows up when the window is built, not at the first click.
    throw std::invalid_argument("unknown command \"" + naam.toString().toStdString() + "\" of " +
                                object->objectName().toStdString());
}

} // namespace

void VerbindNavigatie(TForm* venster)
{
    // The search goes through all levels of children. The command is copied into the lambda,
    // because doel itself is gone after this pass.
    for (QAction* actie : venster->findChildren<QAction*>())
        if (const auto doel = Commando(actie))
            Verbind(actie, &QAction::triggered, [venster, doel = *doel] { Navigeer(venster, doel); });
    for (QPushButton* knop : venster->findChildren<QPushButton*>())
        if (const auto doel = Commando(knop))
            Verbind(knop, &QPushButton::clicked, [venster, doel = *doel] { Navigeer(venster, doel); });
}
