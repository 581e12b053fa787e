// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen with a device pixel ratio of 2 every pixel of a paint surface is shown as a crisp
// 2 x 2 square (nearest neighbour), never blurred into its neighbours.
#include "tpaintbox.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {
// Before the application object exists: the whole program at scale 2.
const bool schaalGezet = [] {
    qputenv("QT_SCALE_FACTOR", "2");
    return true;
}();
} // namespace

TEST(HogeResolutie, PaintSurfacePixelsStayCrispSquares)
{
    ASSERT_TRUE(schaalGezet);
    TPaintBox box;
    box.resize(21, 13);
    box.show();
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(box.devicePixelRatioF(), 2.0);

    TPaintSurface& c = box.Canvas();
    ASSERT_EQ(c.Breedte(), 21);
    ASSERT_EQ(c.Hoogte(), 13);
    // A checkerboard of red and blue, and a yellow diagonal line: every neighbour differs.
    for (int y = 0; y < c.Hoogte(); ++y)
        for (int x = 0; x < c.Breedte(); ++x)
            c.SetPixel(x, y, (x + y) % 2 ? clRed : clBlue);
    c.SetPenColor(clYellow);
    c.MoveTo(0, 0);
    c.LineTo(13, 13);
    box.Invalidate();
    QApplication::processEvents();

    const QImage beeld = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(beeld.width(), 42);
    ASSERT_EQ(beeld.height(), 26);
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const TColor verwacht = c.Pixel(x / 2, y / 2);
            ASSERT_EQ(KleurVanPixel(beeld.pixel(x, y)), verwacht) << "device pixel " << x << "," << y;
        }
}
