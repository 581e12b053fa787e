// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen with a device pixel ratio of 2 a saved or copied drawing is still the surface at its
// own size, 601 x 451 pixels, pixel for pixel, not the screen's 1202 x 902 picture of it.
#include "openingform.h"
#include "randform.h"
#include "tekening.h"

#include "venster_hulp.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace venster_hulp;

namespace {
// Before the application object exists: the whole program at scale 2.
const bool schaalGezet = [] {
    qputenv("QT_SCALE_FACTOR", "2");
    return true;
}();
} // namespace

TEST(TekeningHogeResolutie, SavedAndCopiedAtTheSurfacesOwnSize)
{
    ASSERT_TRUE(schaalGezet);
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    BerichtenOpnemer berichten;
    MaakVensters();
    RandForm->Show();
    Verwerk();
    ASSERT_DOUBLE_EQ(RandForm->devicePixelRatioF(), 2.0);
    TypEnEnter(RandForm->aEdit, "-1");
    TypEnEnter(RandForm->bEdit, "0");
    Klik(RandForm->TekenButton);
    MuisKlik(RandForm->PaintBox, 200, 300);
    Verwerk();
    const Canvas& c = RandForm->PaintBox->Canvas();
    const std::vector<uint32_t> oppervlak(c.Data(), c.Data() + c.Breedte() * c.Hoogte());
    ASSERT_EQ(oppervlak.size(), 601u * 451u);

    const QString pad = map.filePath("beeld.png");
    // NOLINTNEXTLINE(performance-no-automatic-move): the hook may be asked again; it hands out copies
    SetBestandKeuzeHook([&](const QString&) { return pad; });
    ASSERT_TRUE(KiesMenu(RandForm, "Opslaan1"));
    SetBestandKeuzeHook(nullptr);
    const QImage gelezen(pad, "PNG");
    EXPECT_EQ(gelezen.size(), QSize(601, 451));
    EXPECT_TRUE(Beeldpunten(gelezen) == oppervlak);

    ASSERT_TRUE(KiesMenu(RandForm, "Kopieren1"));
    const QImage geplakt = QGuiApplication::clipboard()->image();
    EXPECT_EQ(geplakt.size(), QSize(601, 451));
    EXPECT_TRUE(Beeldpunten(geplakt) == oppervlak);
    EXPECT_TRUE(berichten.berichten.empty());

    // The screen does show it twice as large.
    EXPECT_EQ(RandForm->PaintBox->grab().toImage().size(), QSize(1202, 902));
    RuimVenstersOp();
}
