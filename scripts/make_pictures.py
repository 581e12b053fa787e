#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's two pictures and writes them as uncompressed BMP files.

    resources/pictures/opening.bmp  297 x 300, 24 bits per pixel: a small orbit plot in the style
                                    of the orbit window (frame, axes, ticks, labels, unit circle and
                                    a short orbit of f(z) = z^2 + c).
    resources/pictures/about.bmp    32 x 32, 16 colours (4 bits per pixel): a torch with a red and
                                    yellow flame in front of grey buildings on a cyan background.

Only the Python standard library is used, and the output depends on nothing but this file, so
running it again gives the same bytes:

    python3 scripts/make_pictures.py [output folder]

The default output folder is resources/pictures next to this script's folder.
"""

import os
import struct
import sys


# ----------------------------------------------------------------------------------------------
# BMP writing. Rows are stored bottom-up, each padded to a multiple of 4 bytes; colours are
# stored blue, green, red.

def bmp_header(width, height, bits, palette_size, image_size):
    offset = 14 + 40 + 4 * palette_size
    file_header = struct.pack('<2sIHHI', b'BM', offset + image_size, 0, 0, offset)
    info_header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, image_size,
                              3780, 3780, palette_size, palette_size)
    return file_header + info_header


def write_bmp24(path, pixels):
    """pixels: list of rows (top row first), each a list of (r, g, b)."""
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) // 4 * 4
    data = bytearray()
    for row in reversed(pixels):
        for r, g, b in row:
            data += bytes((b, g, r))
        data += bytes(stride - width * 3)
    with open(path, 'wb') as f:
        f.write(bmp_header(width, height, 24, 0, len(data)) + data)


def write_bmp4(path, palette, indices):
    """palette: 16 (r, g, b) colours; indices: list of rows (top row first) of palette indices."""
    assert len(palette) == 16
    height, width = len(indices), len(indices[0])
    stride = ((width + 1) // 2 + 3) // 4 * 4
    data = bytearray()
    for row in reversed(indices):
        line = bytearray()
        for i in range(0, width, 2):
            hi = row[i]
            lo = row[i + 1] if i + 1 < width else 0
            line.append(hi << 4 | lo)
        data += line + bytes(stride - len(line))
    pal = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    with open(path, 'wb') as f:
        f.write(bmp_header(width, height, 4, 16, len(data)) + pal + data)


# ----------------------------------------------------------------------------------------------
# A small raster to draw on.

class Raster:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.px = [[colour] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = colour

    def fill(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        """Bresenham line, both end points included."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, colour)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy


# ----------------------------------------------------------------------------------------------
# The opening picture.

BLACK = (0, 0, 0)
SILVER = (192, 192, 192)
LIGHT_GREY = (226, 226, 226)
FRAME = (40, 40, 40)
BLUE = (0, 0, 255)
GREEN = (0, 128, 0)
NAVY = (0, 0, 128)
YELLOW = (255, 255, 0)
RED = (255, 0, 0)

# A 5 x 7 pixel font for the axis labels: only the characters they need.
FONT = {
    '-': ['.....',
          '.....',
          '.....',
          '####.',
          '.....',
          '.....',
          '.....'],
    '1': ['..#..',
          '.##..',
          '#.#..',
          '..#..',
          '..#..',
          '..#..',
          '#####'],
    '2': ['.###.',
          '#...#',
          '....#',
          '...#.',
          '..#..',
          '.#...',
          '#####'],
}
GLYPH_HEIGHT = 7


def text_width(text):
    return sum(len(FONT[ch][0]) + 1 for ch in text) - 1


def draw_text(raster, x, y, text, colour):
    for ch in text:
        glyph = FONT[ch]
        for gy, row in enumerate(glyph):
            for gx, cell in enumerate(row):
                if cell == '#':
                    raster.set(x + gx, y + gy, colour)
        x += len(glyph[0]) + 1


def opening_picture():
    width, height = 297, 300
    pic = Raster(width, height, SILVER)

    # The plot: a square of 289 x 289 pixels showing [-2, 2] x [-2, 2], so one unit is 72 pixels
    # and the origin is the plot's pixel (144, 144).
    size, half, unit = 289, 144, 72
    left, top = 4, 5

    def px(x, y):
        """Picture pixel of the world point (x, y)."""
        return left + round(half + x * unit), top + round(half - y * unit)

    pic.fill(left, top, left + size - 1, top + size - 1, LIGHT_GREY)

    # Frame, axes and tick marks (eight per axis, every half unit, none at the far edge).
    right, bottom = left + size - 1, top + size - 1
    for x0, y0, x1, y1 in ((left, top, left, bottom), (left, bottom, right, bottom),
                           (right, bottom, right, top), (right, top, left, top)):
        pic.line(x0, y0, x1, y1, FRAME)
    ox, oy = px(0, 0)
    pic.line(left, oy, right, oy, BLUE)
    pic.line(ox, top, ox, bottom, BLUE)
    for i in range(8):
        pic.line(left + 36 * i, oy - 3, left + 36 * i, oy + 3, GREEN)
        pic.line(ox - 3, top + 36 * i, ox + 3, top + 36 * i, GREEN)

    # Labels: below the horizontal axis, right of their tick marks, and right of the vertical axis,
    # those at 1 and -1 above and below the unit circle; so the orbit below leaves them clear.
    label_y = oy + 6
    draw_text(pic, left + 4, label_y, '-2', NAVY)
    draw_text(pic, px(-1, 0)[0] + 5, label_y, '-1', NAVY)
    draw_text(pic, px(1, 0)[0] + 5, label_y, '1', NAVY)
    draw_text(pic, right - 4 - text_width('2'), label_y, '2', NAVY)
    for value, row in ((2, top + 4), (1, px(0, 1)[1] - 4 - GLYPH_HEIGHT),
                       (-1, px(0, -1)[1] + 5), (-2, bottom - 4 - GLYPH_HEIGHT + 1)):
        text = str(value)
        draw_text(pic, ox + 6, row, text, NAVY)

    # The unit circle, about two pixels wide so that it shows up on the light grey: the pixels
    # whose distance d from the origin lies in [71.5, 73.5), in whole numbers only.
    for dy in range(-unit - 2, unit + 3):
        for dx in range(-unit - 2, unit + 3):
            d4 = 4 * (dx * dx + dy * dy)
            if (2 * unit - 1) ** 2 <= d4 < (2 * unit + 3) ** 2:
                pic.set(ox + dx, oy + dy, YELLOW)

    # A short orbit of f(z) = z^2 + c from a start point near the origin: the points hop from
    # one side of the imaginary axis to the other and back, then off towards infinity: a zig-zag.
    a, b = -1.5, 0.3
    x, y = 0.1, 0.05
    orbit = [(x, y)]
    for _ in range(4):
        x, y = x * x - y * y + a, 2 * x * y + b
        orbit.append((x, y))
    points = [px(x, y) for x, y in orbit]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        pic.line(x0, y0, x1, y1, BLACK)
    for i, (x, y) in enumerate(points):
        if i == 0:
            # The start point: a clearly visible red dot.
            for dy in range(-2, 3):
                for dx in range(-2, 3):
                    if abs(dx) + abs(dy) <= 3:
                        pic.set(x + dx, y + dy, RED)
        else:
            for dx, dy in ((0, 0), (-1, 0), (1, 0), (0, -1), (0, 1)):
                pic.set(x + dx, y + dy, RED)
    return pic.px


# ----------------------------------------------------------------------------------------------
# The About picture, drawn pixel by pixel in a 16-colour palette.

PALETTE = [
    (0, 0, 0),        # 0 k black
    (128, 0, 0),      # 1 m maroon
    (0, 128, 0),      # 2 G green
    (128, 128, 0),    # 3 o olive
    (0, 0, 128),      # 4 n navy
    (128, 0, 128),    # 5 p purple
    (0, 128, 128),    # 6 t teal
    (192, 192, 192),  # 7 s silver
    (128, 128, 128),  # 8 g grey
    (255, 0, 0),      # 9 r red
    (0, 255, 0),      # 10 l lime
    (255, 255, 0),    # 11 y yellow
    (0, 0, 255),      # 12 b blue
    (255, 0, 255),    # 13 f fuchsia
    (0, 255, 255),    # 14 . cyan
    (255, 255, 255),  # 15 w white
]
CODE = {'k': 0, 'm': 1, 'G': 2, 'o': 3, 'n': 4, 'p': 5, 't': 6, 's': 7, 'g': 8, 'r': 9,
        'l': 10, 'y': 11, 'b': 12, 'f': 13, '.': 14, 'w': 15}

# Buildings behind the torch: (first column, last column, top row, wall colour, window colour).
BUILDINGS = [
    (0, 5, 15, 'g', 'k'),
    (6, 11, 8, 's', 'g'),
    (12, 19, 18, 'g', 'k'),
    (20, 25, 6, 's', 'g'),
    (26, 31, 12, 'g', 'k'),
]

# The torch in front, on top of the buildings; ' ' leaves what is behind.
TORCH = [
    '                                ',
    '                                ',
    '                r               ',
    '               rr               ',
    '               rr  r            ',
    '              rry  r            ',
    '             rryyr r            ',
    '           r rryyrrr            ',
    '           rrryyyyrr            ',
    '            rryywyyr            ',
    '           rryywwyyr            ',
    '           rryywwyyrr           ',
    '           rryywwyyrr           ',
    '           rrryyyyrrr           ',
    '          kooooooooook          ',
    '           kooyooooomk          ',
    '            kooooommk           ',
    '             kmmmmmk            ',
    '              kmomk             ',
    '              kmomk             ',
    '              kmomk             ',
    '              kmomk             ',
    '              kmomk             ',
    '              kmomk             ',
    '              kmomk             ',
    '              kmomk             ',
    '              kmomk             ',
    '              kmomk             ',
    '              kmomk             ',
    '              kmomk             ',
    '              kmomk             ',
    '              kmomk             ',
]


def about_picture():
    art = [['.'] * 32 for _ in range(32)]
    for x0, x1, top, wall, window in BUILDINGS:
        for y in range(top, 32):
            for x in range(x0, x1 + 1):
                art[y][x] = wall
        # Outline at the sides and on the roof, windows in pairs of rows.
        for x in range(x0, x1 + 1):
            art[top][x] = 'k'
        for y in range(top, 32):
            art[y][x0] = 'k'
        for y in range(top + 2, 31, 3):
            for x in range(x0 + 2, x1, 2):
                art[y][x] = window
                if y + 1 < 32:
                    art[y + 1][x] = window
    for y, row in enumerate(TORCH):
        assert len(row) == 32
        for x, cell in enumerate(row):
            if cell != ' ':
                art[y][x] = cell
    return [[CODE[cell] for cell in row] for row in art]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'resources', 'pictures')
    os.makedirs(out, exist_ok=True)
    write_bmp24(os.path.join(out, 'opening.bmp'), opening_picture())
    write_bmp4(os.path.join(out, 'about.bmp'), PALETTE, about_picture())


if __name__ == '__main__':
    main()
