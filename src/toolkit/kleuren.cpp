// SPDX-License-Identifier: GPL-3.0-or-later
#include "kleuren.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// Converts between TColor, which holds red in its lowest byte, and QColor, and builds the system
// colours, contrast figures and layout colours on that. System colours are read from the
// application palette at each call, so none is cached here. LeesKleur reaches those same functions
// through its table of names.
TColor Uit(QPalette::ColorGroup groep, QPalette::ColorRole rol)
{
    return VanQColor(QApplication::palette().color(groep, rol));
}

} // namespace

TColor clBtnFace()
{
    return Uit(QPalette::Active, QPalette::Button);
}
TColor clBtnShadow()
{
    return Uit(QPalette::Active, QPalette::Dark);
}
TColor clWindow()
{
    return Uit(QPalette::Active, QPalette::Base);
}
TColor clWindowText()
{
    return Uit(QPalette::Active, QPalette::WindowText);
}

TColor clGradientInactiveCaption()
{
    const QColor licht = QApplication::palette().color(QPalette::Inactive, QPalette::Highlight);
    const QColor basis = QApplication::palette().color(QPalette::Active, QPalette::Base);
    // Adding 2 before the division by 4 rounds to the nearest value: 255 mixed with 0 gives 257 /
    // 4 = 64, not 63.
    auto meng = [](int a, int b) { return (a + 3 * b + 2) / 4; };
    return VanQColor(
        QColor(meng(licht.red(), basis.red()), meng(licht.green(), basis.green()), meng(licht.blue(), basis.blue())));
}

QColor NaarQColor(TColor kleur)
{
    return QColor(int(kleur & 0xFF), int((kleur >> 8) & 0xFF), int((kleur >> 16) & 0xFF));
}

TColor VanQColor(const QColor& kleur)
{
    // The alpha of the QColor is dropped, as TColor has no place for it.
    return TColor(kleur.red()) | (TColor(kleur.green()) << 8) | (TColor(kleur.blue()) << 16);
}

double RelatieveLuminantie(TColor kleur)
{
    // The mask keeps only the low byte, so callers can pass the colour shifted without clearing
    // the higher channels.
    const auto lineair = [](TColor kanaal) {
        const double c = double(kanaal & 0xFF) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineair(kleur) + 0.7152 * lineair(kleur >> 8) + 0.0722 * lineair(kleur >> 16);
}

double KleurContrast(TColor a, TColor b)
{
    const double la = RelatieveLuminantie(a), lb = RelatieveLuminantie(b);
    // Taking the larger and the smaller makes the order of the arguments irrelevant. White and
    // black give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool LeesKleur(const std::string& tekst, TColor& kleur)
{
    if (tekst.size() == 7 && tekst[0] == '$') {
        TColor waarde = 0;
        for (size_t i = 1; i < 7; ++i) {
            const char c = tekst[i];
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return false;
            // The first digit ends up highest, so "$0000B0" gives 0xB0, a red of 176.
            waarde = waarde * 16 +
                     TColor(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10));
        }
        // Assigned only after all six digits have passed, so a bad digit leaves the caller's
        // colour as it was.
        kleur = waarde;
        return true;
    }
    struct Naam {
        const char* naam;
        // A function instead of a value, because the static table is filled once while the palette
        // can change later.
        TColor (*systeem)();
        TColor vast;
    };
    static const Naam namen[] = {
        {"clBlack", nullptr, clBlack},
        {"clRed", nullptr, clRed},
        {"clGreen", nullptr, clGreen},
        {"clYellow", nullptr, clYellow},
        {"clBlue", nullptr, clBlue},
        {"clNavy", nullptr, clNavy},
        {"clTeal", nullptr, clTeal},
        {"clSilver", nullptr, clSilver},
        {"clMedGray", nullptr, clMedGray},
        {"clWhite", nullptr, clWhite},
        {"clDonkerTeal", nullptr, clDonkerTeal},
        {"clDonkerRood", nullptr, clDonkerRood},
        {"clBtnFace", clBtnFace, 0},
        {"clBtnShadow", clBtnShadow, 0},
        {"clWindow", clWindow, 0},
        {"clWindowText", clWindowText, 0},
        {"clGradientInactiveCaption", clGradientInactiveCaption, 0},
    };
    // Names must match exactly, case included.
    for (const auto& n : namen)
        if (tekst == n.naam) {
            kleur = n.systeem ? n.systeem() : n.vast;
            return true;
        }
    return false;
}
