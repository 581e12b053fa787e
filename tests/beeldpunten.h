// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of a picture as the program's paint surfaces hold them, for comparing the two.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// The pixels of a picture row by row, as a surface holds them (0xFFRRGGBB).
inline std::vector<uint32_t> Beeldpunten(QImage beeld)
{
    beeld = beeld.convertToFormat(QImage::Format_RGB32);
    std::vector<uint32_t> px;
    px.reserve(static_cast<size_t>(beeld.width()) * beeld.height());
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            px.push_back(beeld.pixel(x, y) | 0xFF000000u);
    return px;
}
