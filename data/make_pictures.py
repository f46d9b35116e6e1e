#!/usr/bin/env python3
"""Writes the pictures of the start-up frame and the main sheet, and the minimal help files.

Run once from anywhere; it writes below the folder it lives in:
  EXEC/mainbuts.bmp                 419 x 41  tool strip behind the frame buttons, drawn at
                                              (7, 3)-(425, 43); grey (192, 192, 192) is transparent
  EXEC/but_*.bmp                    40 x 32   the eight frame buttons' pictures (same transparent grey)
  EXEC/helpmask/hm_NN.bmp           1-bit     help-mask pictures, entries 1-4 and 8-37
  EXEC/bmp45/dpln_045_buts.bmp      419 x 41  the main sheet's tool strip: the faces of the four
                                              re-labelled buttons (soil, loads, parameters, print)
                                              on magenta (255, 0, 255), the snapped faces' key
  EXEC/bmp45/dpln_045_stb1.bmp ...  621 x 431 the wall for concrete (stb) / masonry (mwk),
                                              cantilever (1) / two-sided (2), drawn at view-area
                                              (50, 30)-(670, 460); (252, 250, 236) is transparent
  EXEC/bmp45/dpln_045_shad1/2.bmp   191 x 431 support overlays at (50, 30)-(240, 460)
  EXEC/bmp45/dpln_045_nadbut.bmp    96 x 18   the national-annex button's looks (disabled,
                                              normal, hover, pressed), 24 x 18 each; the flag is
                                              drawn over it
  EXEC/bmp45/dpl045_boden.bmp       491 x 341 the soil sheet's ground, drawn at view-area
                                              (5, 5)-(495, 345); (252, 250, 236) is
                                              transparent: a frame, the second layer's column
                                              and a small sketch of the layers behind the wall
  DATA/NAD/EuroFlags.bmp            26 x 380  flags of the national-annex sets, one 26 x 19 cell
                                              per set code k (rows 19 k .. 19 k + 18): 18 the
                                              German flag ("Deutschland"), 19 the European flag
                                              ("EC-Standardparameter"); the cells of other codes
                                              hold a neutral white flag. (255, 251, 240) is
                                              transparent (the cell's margin)
  DATA/NAD/Buttons.bmp              168 x 652 the small buttons of the national-annex sheets, four
                                              looks (disabled, normal, hover, pressed) side by
                                              side, as wide as the button: rows 577-584 the
                                              header's inactive strip (42 x 8), rows 587-593 the
                                              editor button (9 x 7), rows 598-638 the warning's
                                              "choose a set" button (40 x 41), rows 639-651 the
                                              editor button in the size the header shows it
                                              (14 x 13); (212, 208, 200) is transparent
  EXEC/tools/stbemop_*.bmp          the general page of the concrete options: r1x (section with
                                              top and bottom bars), r2x (four corners), wand and
                                              wand2 (wall strip, vertical bars; wand2 also the
                                              horizontal ones), treppe, winkl, 210 x 170 each;
                                              sym 238 x 156: the four layouts, 119 x 39 each, in
                                              rows, enabled left and greyed right. White is
                                              transparent
  PRIVAT/RODID.HLP, RAVAZ.hlp, DPL_045.hlp    minimal help files (CP850)
Uncompressed BMP, rows bottom-up. Plain Python 3, no packages."""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
GREY = (192, 192, 192)          # transparent colour of buttons and strips
FACE_KEY = (255, 0, 255)        # the button's ground in a face a button snaps from the screen
FIELD = (252, 250, 236)         # field background of the main sheet, transparent there
BLACK, WHITE = (0, 0, 0), (255, 255, 255)
DARK, SUNNY, MENU = (46, 36, 24), (229, 175, 113), (148, 116, 79)
BROWN, BLUE, REDBROWN = (128, 64, 0), (4, 2, 252), (160, 60, 50)
RED, GREEN = (200, 0, 0), (0, 139, 0)
CONCRETE, CONCRETE_DOT = (190, 190, 186), (120, 120, 116)
BRICK, MORTAR = (196, 96, 64), (236, 220, 200)
SOIL, SOIL_DOT = (226, 200, 150), (150, 112, 60)
PAPER = (250, 250, 244)


class Canvas:
    def __init__(self, w, h, background):
        self.w, self.h = w, h
        self.px = [[background] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def rect(self, x1, y1, x2, y2, c):
        """Filled rectangle, both corners inclusive."""
        for y in range(max(0, min(y1, y2)), min(self.h, max(y1, y2) + 1)):
            for x in range(max(0, min(x1, x2)), min(self.w, max(x1, x2) + 1)):
                self.px[y][x] = c

    def frame(self, x1, y1, x2, y2, c):
        self.line(x1, y1, x2, y1, c)
        self.line(x1, y2, x2, y2, c)
        self.line(x1, y1, x1, y2, c)
        self.line(x2, y1, x2, y2, c)

    def edge(self, x1, y1, x2, y2, top, bottom):
        """Raised (top light) or sunken (top dark) edge lines."""
        self.line(x1, y1, x2, y1, top)
        self.line(x1, y1, x1, y2, top)
        self.line(x1, y2, x2, y2, bottom)
        self.line(x2, y1, x2, y2, bottom)

    def line(self, x1, y1, x2, y2, c, dash=0):
        dx, dy = abs(x2 - x1), -abs(y2 - y1)
        sx, sy = (1 if x2 >= x1 else -1), (1 if y2 >= y1 else -1)
        err, n = dx + dy, 0
        while True:
            if not dash or (n // dash) % 2 == 0:
                self.put(x1, y1, c)
            n += 1
            if x1 == x2 and y1 == y2:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x1 += sx
            if e2 <= dx:
                err += dx
                y1 += sy

    def thick(self, x1, y1, x2, y2, c, width=2):
        for i in range(width):
            if abs(x2 - x1) >= abs(y2 - y1):
                self.line(x1, y1 + i, x2, y2 + i, c)
            else:
                self.line(x1 + i, y1, x2 + i, y2, c)

    def polygon(self, pts, c):
        """Filled polygon (even-odd scan lines through pixel centres)."""
        ys = [p[1] for p in pts]
        for y in range(min(ys), max(ys) + 1):
            yc = y + 0.5
            xs = []
            for i in range(len(pts)):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % len(pts)]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for k in range(0, len(xs) - 1, 2):
                for x in range(int(round(xs[k])), int(round(xs[k + 1]))):
                    self.put(x, y, c)

    def disc(self, cx, cy, r, c):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def ring(self, cx, cy, r, width, c):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                d2 = (x - cx) ** 2 + (y - cy) ** 2
                if (r - width) ** 2 <= d2 <= r * r:
                    self.put(x, y, c)

    def arrow_down(self, x, y1, y2, c, head=4):
        """Vertical arrow from y1 down to its tip at y2."""
        self.line(x, y1, x, y2 - head, c)
        self.line(x + 1, y1, x + 1, y2 - head, c)
        self.polygon([(x - head + 1, y2 - head), (x + head + 1, y2 - head), (x + 1, y2 + 1)], c)

    def dim_arrow(self, x1, y1, x2, y2, c):
        """Dimension line with small arrow heads at both ends (horizontal or vertical)."""
        self.line(x1, y1, x2, y2, c)
        if y1 == y2:
            for (x, s) in ((min(x1, x2), 1), (max(x1, x2), -1)):
                self.polygon([(x, y1), (x + 6 * s, y1 - 3), (x + 6 * s, y1 + 4)], c)
        else:
            for (y, s) in ((min(y1, y2), 1), (max(y1, y2), -1)):
                self.polygon([(x1, y), (x1 - 3, y + 6 * s), (x1 + 4, y + 6 * s)], c)

    def dots(self, x1, y1, x2, y2, c, step=5):
        for y in range(y1, y2 + 1, step):
            off = (y // step) % 2 * (step // 2)
            for x in range(x1 + off, x2 + 1, step):
                self.put(x, y, c)

    def bricks(self, x1, y1, x2, y2, face=BRICK, mortar=MORTAR, bh=8, bw=18):
        self.rect(x1, y1, x2, y2, face)
        for y in range(y1, y2 + 1, bh):
            self.line(x1, y, x2, y, mortar)
            off = 0 if (y - y1) // bh % 2 == 0 else bw // 2
            for x in range(x1 + off, x2 + 1, bw):
                self.line(x, y, x, min(y + bh, y2), mortar)

    def concrete(self, x1, y1, x2, y2):
        self.rect(x1, y1, x2, y2, CONCRETE)
        self.dots(x1 + 2, y1 + 2, x2 - 2, y2 - 2, CONCRETE_DOT, 6)

    def glyph(self, x, y, rows, c, scale=1):
        """Rows of '#' and '.' drawn at (x, y)."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch == '#':
                    self.rect(x + i * scale, y + j * scale, x + (i + 1) * scale - 1, y + (j + 1) * scale - 1, c)


def write_bmp24(path, cv):
    row_bytes = (cv.w * 3 + 3) // 4 * 4
    pixels = bytearray()
    for y in range(cv.h - 1, -1, -1):
        row = bytearray()
        for (r, g, b) in cv.px[y]:
            row += bytes((b, g, r))
        pixels += row + bytes(row_bytes - len(row))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, cv.w, cv.h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(header + info + pixels)


def write_bmp1(path, w, h, bits):
    """bits[y][x] true = drawn (palette entry 0, black); rows bottom-up in the file."""
    row_bytes = (w + 31) // 32 * 4
    pixels = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(row_bytes)
        for x in range(w):
            if not bits[y][x]:
                row[x // 8] |= 0x80 >> (x % 8)   # index 1 (white) = not drawn
        pixels += row
    offset = 14 + 40 + 8
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 1, 0, len(pixels), 2835, 2835, 2, 2)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(header + info + palette + pixels)


# ---- the frame's buttons (40 x 32, grey transparent) ----

QUESTION = ["..####..", ".##..##.", ".....##.", "....##..", "...##...", "...##...", "........", "...##..."]


def button(draw):
    cv = Canvas(40, 32, GREY)
    draw(cv)
    return cv


def but_material(cv):
    cv.concrete(4, 4, 19, 27)
    cv.frame(4, 4, 19, 27, DARK)
    cv.bricks(20, 4, 35, 27, bh=6, bw=10)
    cv.frame(20, 4, 35, 27, DARK)


def but_geometrie(cv):
    cv.rect(22, 10, 39, 28, SOIL)
    cv.dots(23, 12, 38, 27, SOIL_DOT, 4)
    cv.concrete(14, 4, 21, 28)
    cv.frame(14, 4, 21, 28, DARK)
    cv.dim_arrow(8, 4, 8, 28, BLACK)
    cv.line(5, 4, 13, 4, BLACK)
    cv.line(5, 28, 13, 28, BLACK)
    cv.dim_arrow(14, 31, 21, 31, BLUE)


def but_belastung(cv):
    cv.rect(3, 24, 36, 28, SOIL)
    cv.line(3, 23, 36, 23, DARK)
    cv.rect(5, 3, 34, 5, RED)
    for x in (7, 15, 23, 31):
        cv.arrow_down(x, 6, 22, RED, 3)


def but_optionen(cv):
    cv.rect(8, 2, 31, 29, PAPER)
    cv.frame(8, 2, 31, 29, DARK)
    for k, y in enumerate((7, 14, 21)):
        cv.frame(11, y - 2, 15, y + 2, BLACK)
        if k != 1:
            cv.line(12, y, 13, y + 2, GREEN)
            cv.line(13, y + 2, 16, y - 3, GREEN)
        cv.line(18, y, 28, y, DARK)


def but_bemessung(cv):
    cv.rect(6, 2, 27, 29, PAPER)
    cv.frame(6, 2, 27, 29, DARK)
    for y in (7, 11, 15, 19):
        cv.line(9, y, 24, y, (90, 90, 90))
    cv.ring(27, 21, 7, 2.2, BLUE)
    cv.disc(27, 21, 4.8, (200, 225, 250))
    cv.thick(31, 26, 36, 31, DARK, 3)


def but_drucken(cv):
    cv.rect(11, 2, 28, 12, PAPER)
    cv.frame(11, 2, 28, 12, DARK)
    cv.rect(4, 12, 35, 24, (90, 90, 96))
    cv.edge(4, 12, 35, 24, (170, 170, 176), DARK)
    cv.rect(29, 15, 32, 17, GREEN)
    cv.rect(10, 22, 29, 30, PAPER)
    cv.frame(10, 22, 29, 30, DARK)
    for y in (25, 28):
        cv.line(13, y, 26, y, (90, 90, 90))


def but_hilfe(cv):
    cv.disc(19.5, 15.5, 13, BLUE)
    cv.glyph(12, 4, QUESTION, WHITE, 2)


def but_ende(cv):
    cv.rect(6, 3, 21, 29, (120, 80, 40))
    cv.frame(6, 3, 21, 29, DARK)
    cv.polygon([(8, 5), (17, 8), (17, 30), (8, 27)], (170, 120, 70))
    cv.disc(15, 17, 1.2, DARK)
    cv.thick(23, 15, 33, 15, RED, 3)
    cv.polygon([(30, 10), (37, 16), (30, 22)], RED)


BUTTONS = [
    ('but_material.bmp', but_material), ('but_geometrie.bmp', but_geometrie),
    ('but_belastung.bmp', but_belastung), ('but_optionen.bmp', but_optionen),
    ('but_bemessung.bmp', but_bemessung), ('but_drucken.bmp', but_drucken),
    ('but_hilfe.bmp', but_hilfe), ('but_ende.bmp', but_ende),
]


# ---- the tool strips (419 x 41 at screen (7, 3)) ----

def strip():
    """Engraved grooves around the button groups: buttons at screen x 8-186 and 220-263."""
    cv = Canvas(419, 41, GREY)
    for (x1, x2) in ((0, 181), (211, 259)):
        cv.edge(x1, 0, x2, 38, DARK, SUNNY)
        cv.edge(x1 + 1, 1, x2 - 1, 37, SUNNY, DARK)
    cv.line(196, 3, 196, 35, DARK)
    cv.line(197, 3, 197, 35, SUNNY)
    return cv


def face_boden(cv, x, y):
    for k, c in enumerate(((236, 214, 160), (200, 160, 100), (160, 120, 70))):
        cv.rect(x + 2, y + 4 + 9 * k, x + 37, y + 12 + 9 * k, c)
        cv.dots(x + 3, y + 5 + 9 * k, x + 36, y + 11 + 9 * k, SOIL_DOT, 4)
    cv.frame(x + 2, y + 4, x + 37, y + 30, DARK)


def face_last(cv, x, y):
    cv.rect(x + 3, y + 24, x + 36, y + 28, SOIL)
    cv.rect(x + 5, y + 3, x + 34, y + 5, RED)
    for dx in (7, 15, 23, 31):
        cv.arrow_down(x + dx, y + 6, y + 22, RED, 3)


def face_parameter(cv, x, y):
    cv.rect(x + 6, y + 2, x + 33, y + 29, PAPER)
    cv.frame(x + 6, y + 2, x + 33, y + 29, DARK)
    cv.glyph(x + 9, y + 6, ["#...#", "##.##", "#.#.#", "#...#", "#...#"], BLUE, 2)
    for dy in (19, 23):
        cv.line(x + 9, y + dy, x + 30, y + dy, DARK)


def face_druck(cv, x, y):
    but = Canvas(40, 32, GREY)
    but_drucken(but)
    for j in range(32):
        for i in range(40):
            c = but.get(i, j)
            if c != GREY:
                cv.put(x + i, y + j, c)
    cv.rect(x + 30, y + 1, x + 38, y + 9, GREEN)
    cv.glyph(x + 31, y + 2, ["...#", "..#.", "#.#.", ".#.."], WHITE, 2)


def main_strip():
    """The faces lie on magenta, the key colour of a snapped button face: the button's ground
    shows there once the button has taken the strip's pixels as its new face."""
    cv = strip()
    for k, face in enumerate((face_boden, face_last, face_parameter, face_druck)):
        x, y = 3 + 45 * k, 3      # the picture of button k: screen x 10 + 45 k, y 6, 40 x 32
        cv.rect(x, y, x + 39, y + 31, FACE_KEY)
        face(cv, x, y)
    return cv


# ---- help masks (1-bit) ----

DIGITS = {
    '0': ["###", "#.#", "#.#", "#.#", "###"], '1': [".#.", "##.", ".#.", ".#.", "###"],
    '2': ["###", "..#", "###", "#..", "###"], '3': ["###", "..#", "###", "..#", "###"],
    '4': ["#.#", "#.#", "###", "..#", "..#"], '5': ["###", "#..", "###", "..#", "###"],
    '6': ["###", "#..", "###", "#.#", "###"], '7': ["###", "..#", ".#.", ".#.", ".#."],
    '8': ["###", "#.#", "###", "#.#", "###"], '9': ["###", "#.#", "###", "..#", "###"],
}
MASK_SYMBOLS = {
    1: ["..........#.....", "..........##....", "###############.", "################",
        "###############.", "..........##....", "..........#....."],
    2: ["......#.......", ".....###......", "....#####.....", "...#######....", "......#.......",
        "......#.......", "......#......."],
    3: ["............##", "...........##.", "##.......##...", ".##.....##....", "..##..##......",
        "...####.......", "....##........"],
    4: ["##........##", ".##......##.", "..##....##..", "...##..##...", "....####....",
        "...##..##...", "..##....##..", ".##......##.", "##........##"],
}


def help_mask(entry):
    w, h = 24, 16
    bits = [[False] * w for _ in range(h)]
    for x in range(w):
        bits[0][x] = bits[h - 1][x] = True
    for y in range(h):
        bits[y][0] = bits[y][w - 1] = True
    if entry in MASK_SYMBOLS:
        rows = MASK_SYMBOLS[entry]
        x0, y0 = (w - len(rows[0])) // 2, (h - len(rows)) // 2
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                bits[y0 + j][x0 + i] = ch == '#'
    else:
        text = str(entry)
        x0 = (w - (len(text) * 8 - 2)) // 2
        for n, d in enumerate(text):
            for j, row in enumerate(DIGITS[d]):
                for i, ch in enumerate(row):
                    if ch == '#':
                        for a in range(2):
                            for b in range(2):
                                bits[3 + 2 * j + a][x0 + n * 8 + 2 * i + b] = True
    return w, h, bits


# ---- the main sheet's wall pictures (view-area coordinates, picture at (50, 30)) ----

OX, OY = 50, 30
WALL_X1, WALL_X2, WALL_TOP, WALL_FOOT = 375, 430, 150, 420
GROUND = 180


class ViewCanvas(Canvas):
    """A canvas addressed in view-area coordinates."""

    def __init__(self, w, h, background):
        super().__init__(w, h, background)

    def put(self, x, y, c):
        super().put(x - OX, y - OY, c)

    def get(self, x, y):
        return super().get(x - OX, y - OY)

    def rect(self, x1, y1, x2, y2, c):
        super().rect(x1 - OX, y1 - OY, x2 - OX, y2 - OY, c)


def wall_picture(masonry, two_sided):
    cv = ViewCanvas(621, 431, FIELD)
    # soil behind the wall (right), ground level below the wall head
    cv.rect(WALL_X2 + 1, GROUND, 668, 450, SOIL)
    cv.dots(WALL_X2 + 3, GROUND + 3, 666, 448, SOIL_DOT, 7)
    cv.thick(WALL_X2 + 1, GROUND, 668, GROUND, (110, 80, 40), 2)
    for y in (GROUND + 90, GROUND + 180):
        cv.line(WALL_X2 + 1, y, 668, y, (190, 160, 110), dash=6)
    # foundation and basement floor (left)
    cv.concrete(350, WALL_FOOT, 470, 448)
    cv.frame(350, WALL_FOOT, 470, 448, DARK)
    cv.concrete(250, WALL_FOOT - 14, WALL_X1 - 1, WALL_FOOT - 1)
    cv.frame(250, WALL_FOOT - 14, WALL_X1 - 1, WALL_FOOT - 1, DARK)
    # the wall
    if masonry:
        cv.bricks(WALL_X1, WALL_TOP, WALL_X2, WALL_FOOT - 1)
        # facing of the lower wall and a ring beam in the upper wall
        cv.bricks(WALL_X1 - 12, 265, WALL_X1 - 1, WALL_FOOT - 1, face=(230, 170, 120))
        cv.frame(WALL_X1 - 12, 265, WALL_X1 - 1, WALL_FOOT - 1, DARK)
        cv.concrete(WALL_X1, 292, WALL_X2, 308)
        cv.frame(WALL_X1, 292, WALL_X2, 308, DARK)
        for k in range(4):  # spring of the ring beam
            cv.line(WALL_X1 - 2 - 6 * k, 300 + (3 if k % 2 else -3), WALL_X1 - 8 - 6 * k, 300 + (-3 if k % 2 else 3), BROWN)
    else:
        cv.concrete(WALL_X1, WALL_TOP, WALL_X2, WALL_FOOT - 1)
    cv.frame(WALL_X1, WALL_TOP, WALL_X2, WALL_FOOT - 1, DARK)
    # wall-head load (click area 372..433 x 86..148) and surcharge (486..514 x 146..177)
    cv.rect(378, 92, 427, 95, RED)
    for x in (382, 395, 408, 421):
        cv.arrow_down(x, 96, WALL_TOP - 3, RED, 4)
    cv.rect(488, 150, 512, 152, RED)
    for x in (491, 503):
        cv.arrow_down(x, 153, GROUND - 3, RED, 3)
    # ceiling at the wall head of a two-sided wall
    if two_sided:
        cv.concrete(250, WALL_TOP, WALL_X1 - 1, WALL_TOP + 14)
        cv.frame(250, WALL_TOP, WALL_X1 - 1, WALL_TOP + 14, DARK)
    # dimensions: height (x 345) and backfill (x 360), thickness across the wall at y 345
    cv.dim_arrow(345, WALL_TOP, 345, WALL_FOOT, BLUE)
    cv.line(340, WALL_TOP, WALL_X1 - 2, WALL_TOP, BLUE)
    cv.dim_arrow(360, GROUND, 360, WALL_FOOT, BLUE)
    cv.line(355, GROUND, WALL_X2 + 6, GROUND, BLUE, dash=3)
    cv.line(262, 195, 344, 195, BLUE, dash=2)
    cv.line(302, 235, 359, 235, BLUE, dash=2)
    if masonry:
        cv.dim_arrow(WALL_X1, 345, WALL_X2, 345, BLUE)
        cv.line(WALL_X2, 345, 442, 345, BLUE)
        cv.dim_arrow(WALL_X1 - 12, 170, WALL_X1, 170, BLUE)
        cv.line(WALL_X1 - 12, 171, WALL_X1 - 12, 264, BLUE, dash=3)
    else:
        cv.dim_arrow(WALL_X1, 345, WALL_X2, 345, BLUE)
        cv.line(364, 345, WALL_X1, 345, BLUE)
    return cv


def support_overlay(two_sided):
    cv = ViewCanvas(191, 431, FIELD)
    panels = [(52, 300, 168, 396)]
    if two_sided:
        panels.append((52, 100, 168, 192))
    for (x1, y1, x2, y2) in panels:
        cv.rect(x1, y1, x2, y2, (240, 234, 210))
        cv.frame(x1, y1, x2, y2, BROWN)
        cv.frame(x1 + 1, y1 + 1, x2 - 1, y2 - 1, (220, 200, 160))
    # leaders toward the wall's foot and (two-sided) its head
    cv.line(169, 406, 238, 406, BROWN, dash=4)
    cv.line(169, 348, 200, 348, BROWN)
    cv.line(200, 348, 200, 406, BROWN)
    if two_sided:
        cv.line(169, 146, 200, 146, BROWN)
        cv.line(200, 146, 200, 157, BROWN)
        cv.line(200, 157, 238, 157, BROWN, dash=4)
    # the support-mode radios' corner at 100..238, 386..446
    cv.rect(100, 386, 238, 446, (240, 234, 210))
    cv.frame(100, 386, 238, 446, BROWN)
    return cv


# ---- the soil sheet's ground (view-area coordinates, picture at (5, 5)) ----

def soil_picture():
    cv = Canvas(491, 341, FIELD)
    def at(x, y):
        return x - 5, y - 5
    # frame of the whole field grid
    cv.frame(0, 0, 490, 340, (220, 200, 160))
    # the second layer's column (fields from x 330 on)
    x1, y1 = at(322, 6)
    cv.rect(x1, y1, 485, 335, (246, 240, 222))
    cv.frame(x1, y1, 485, 335, (220, 200, 160))
    # sketch at the column's foot: wall, two layers, the water level
    sx1, sy1 = at(380, 302)
    sx2, sy2 = at(480, 334)
    cv.concrete(sx1, sy1, sx1 + 8, sy2)
    cv.frame(sx1, sy1, sx1 + 8, sy2, DARK)
    mid = (sy1 + sy2) // 2 + 2
    cv.rect(sx1 + 9, sy1 + 4, sx2, mid, SOIL)
    cv.dots(sx1 + 11, sy1 + 6, sx2 - 1, mid - 1, SOIL_DOT, 5)
    cv.rect(sx1 + 9, mid + 1, sx2, sy2, (200, 170, 120))
    cv.dots(sx1 + 11, mid + 3, sx2 - 1, sy2 - 1, (120, 86, 40), 4)
    cv.thick(sx1 + 9, sy1 + 4, sx2, sy1 + 4, (110, 80, 40), 1)
    cv.line(sx1 + 9, mid, sx2, mid, (150, 112, 60), dash=4)
    water = sy1 + 12
    cv.line(sx1 + 9, water, sx2, water, BLUE)
    cx = sx2 - 12
    cv.polygon([(cx - 4, water - 6), (cx + 5, water - 6), (cx, water - 1)], BLUE)
    return cv


# ---- national-annex button and flags ----

def nad_button():
    cv = Canvas(96, 18, FIELD)
    for look in range(4):
        x = 24 * look
        top, bottom = ((DARK, SUNNY), (WHITE, DARK), (WHITE, DARK), (DARK, WHITE))[look]
        cv.rect(x, 0, x + 23, 17, (236, 234, 204))
        cv.edge(x, 0, x + 23, 17, top, bottom)
    return cv


FLAG_MARGIN = (255, 251, 240)   # transparent
EU_BLUE, EU_YELLOW = (0, 51, 153), (255, 204, 0)
FLAG_CELLS = 20


def euro_flags():
    cv = Canvas(26, 19 * FLAG_CELLS, FLAG_MARGIN)
    for k in range(FLAG_CELLS):
        y = 19 * k
        x1, y1, x2, y2 = 1, y + 2, 24, y + 16       # the flag itself: 24 x 15 inside the cell
        if k == 18:                                  # Germany: black, red, gold
            for i, c in enumerate(((0, 0, 0), (221, 0, 0), (255, 206, 0))):
                cv.rect(x1, y1 + 5 * i, x2, y1 + 5 * i + 4, c)
        elif k == 19:                                # Europe: twelve gold stars on blue
            cv.rect(x1, y1, x2, y2, EU_BLUE)
            for i in range(12):
                a = 2 * math.pi * i / 12
                sx, sy = 12.5 + 5.0 * math.cos(a), y + 9 + 5.0 * math.sin(a)
                cv.put(int(round(sx)), int(round(sy)), EU_YELLOW)
                cv.put(int(round(sx)) + 1, int(round(sy)), EU_YELLOW)
        else:                                        # a set without a flag of its own
            cv.rect(x1, y1, x2, y2, WHITE)
            cv.frame(x1, y1, x2, y2, (150, 150, 150))
    return cv


NAD_GROUND = (212, 208, 200)    # transparent ground of the national-annex buttons
NAD_FACE, NAD_FACE_HOVER, NAD_FACE_OFF = (236, 234, 204), (250, 248, 226), (200, 198, 190)


def nad_button_look(cv, x, y, w, h, look):
    """One look of a button: 0 disabled, 1 normal, 2 hover, 3 pressed."""
    face = (NAD_FACE_OFF, NAD_FACE, NAD_FACE_HOVER, NAD_FACE)[look]
    top, bottom = ((WHITE, (150, 150, 150)), (WHITE, DARK), (WHITE, DARK), (DARK, WHITE))[look]
    cv.rect(x, y, x + w - 1, y + h - 1, face)
    cv.line(x, y, x + w - 1, y, top)
    cv.line(x, y, x, y + h - 1, top)
    cv.line(x, y + h - 1, x + w - 1, y + h - 1, bottom)
    cv.line(x + w - 1, y, x + w - 1, y + h - 1, bottom)


def nad_buttons():
    cv = Canvas(168, 652, NAD_GROUND)
    ink_off = (150, 150, 150)
    for look in range(4):
        ink = ink_off if look == 0 else BLACK
        # the header's strip: a sunken bar with three small flag marks
        x = 42 * look
        cv.rect(x + 1, 578, x + 40, 583, NAD_FACE_OFF if look == 0 else NAD_FACE)
        cv.line(x + 1, 578, x + 40, 578, (150, 150, 150))
        cv.line(x + 1, 583, x + 40, 583, WHITE)
        for i, c in enumerate(((0, 51, 153), (221, 0, 0), (255, 206, 0))):
            cv.rect(x + 4 + 12 * i, 580, x + 11 + 12 * i, 581, ink_off if look == 0 else c)
        # the editor button: a small arrow to the right
        x = 9 * look
        nad_button_look(cv, x, 587, 9, 7, look)
        d = 1 if look == 3 else 0
        for j in range(3):
            cv.line(x + 3 + d, 588 + j + d, x + 3 + d + j, 588 + j + d, ink)
            cv.line(x + 3 + d, 592 - j + d, x + 3 + d + j, 592 - j + d, ink)
        # the warning's button: a list of sets with their flags
        x = 40 * look
        nad_button_look(cv, x, 598, 40, 41, look)
        for i, flag in enumerate(((0, 51, 153), (0, 0, 0), (200, 200, 200))):
            y = 605 + 10 * i + d
            cv.rect(x + 6 + d, y, x + 13 + d, y + 5, ink_off if look == 0 else flag)
            if i == 1 and look != 0:
                cv.rect(x + 6 + d, y + 2, x + 13 + d, y + 3, (221, 0, 0))
                cv.rect(x + 6 + d, y + 4, x + 13 + d, y + 5, (255, 206, 0))
            cv.line(x + 17 + d, y + 3, x + 32 + d, y + 3, ink)
        # the editor button as the header shows it: the arrow to the right, 14 x 13, so that a
        # person can hit it
        x = 14 * look
        nad_button_look(cv, x, 639, 14, 13, look)
        for j in range(4):
            cv.line(x + 5 + d, 641 + j + d, x + 5 + d + j, 641 + j + d, ink)
            cv.line(x + 5 + d, 649 - j + d, x + 5 + d + j, 649 - j + d, ink)
    return cv


# ---- help files ----

HELP_FILES = {
    'RODID.HLP': [
        '#HELPFILE RODID',
        '#TOPIC FINISH_DPL_000',
        'Bearbeitung beenden',
        '"speichern und beenden" schreibt die Eingabe und die Ergebnisse;',
        '"beenden ohne zu speichern" verwirft die Änderungen dieser Sitzung.',
        '#END',
    ],
    'RAVAZ.hlp': [
        '#HELPFILE RAVAZ',
        '#TOPIC RAVAZ_FRAME',
        'Rahmen des Programms',
        'Die Knöpfe oben führen zu den Eingabeblättern, zur Bemessung,',
        'zum Ausdruck, zur Hilfe und zum Ende der Bearbeitung.',
        '#END',
    ],
    'DPL_045.hlp': [
        '#HELPFILE DPL_045',
        '#TOPIC GLOBAL_DPL_045',
        'Kelleraußenwand',
        'Bemessung einer erddruckbelasteten Kelleraußenwand aus Stahlbeton',
        '(DIN 1045-1, Eurocode 2) oder Mauerwerk (DIN 1053-100, Eurocode 6).',
        '#TOPIC dpl045_lasten',
        'Belastung der Wand: Wandkopflasten, Auflasten auf dem Gelände.',
        '#TOPIC dpl045_boden',
        'Bodenschichten und Grundwasser hinter der Wand.',
        '#TOPIC dpl045_druck',
        'Umfang des Ausdrucks der Ergebnisse.',
        '#TOPIC NAD_SELECTION_SHEET',
        'Nationale Anwendungsdokumente: Auswahl des Parametersatzes der nationalen Anhänge;',
        'der Knopf rechts oben startet den Editor der Sätze (NAD-Edit).',
        '#END',
    ],
}


LOAD_FIELD = (252, 250, 236)    # the load sheet's area background
TOGGLE_GROUND = (233, 231, 227)


def load_sheet_surcharges():
    """The sketch of the surcharge tab: wall, ground, a strip load at distance a of length l at
    depth t below the ground; the table's rows start at y 211 of the picture."""
    cv = Canvas(500, 380, LOAD_FIELD)
    cv.rect(81, 71, 480, 185, SOIL)
    cv.dots(83, 73, 478, 183, SOIL_DOT, 7)
    cv.thick(81, 70, 480, 70, (110, 80, 40), 2)
    cv.concrete(55, 30, 80, 185)
    cv.frame(55, 30, 80, 185, DARK)
    # the strip load at depth t below the ground
    cv.rect(180, 98, 330, 100, RED)
    for x in range(186, 330, 24):
        cv.arrow_down(x, 82, 97, RED, 3)
    cv.line(80, 100, 180, 100, BLUE, dash=3)
    cv.dim_arrow(80, 40, 180, 40, BLUE)
    cv.dim_arrow(180, 40, 330, 40, BLUE)
    cv.line(180, 36, 180, 97, BLUE, dash=2)
    cv.line(330, 36, 330, 97, BLUE, dash=2)
    cv.dim_arrow(360, 70, 360, 100, BLUE)
    cv.line(330, 100, 366, 100, BLUE, dash=2)
    return cv


def load_sheet_wall_loads():
    """The sketch of the wall-head tab: H, V and M at the wall head; the rows start at y 159."""
    cv = Canvas(500, 380, LOAD_FIELD)
    cv.rect(146, 60, 280, 140, SOIL)
    cv.dots(148, 62, 278, 138, SOIL_DOT, 7)
    cv.thick(146, 60, 280, 60, (110, 80, 40), 2)
    cv.concrete(120, 40, 145, 140)
    cv.frame(120, 40, 145, 140, DARK)
    cv.arrow_down(131, 5, 38, RED, 4)          # V
    cv.line(70, 45, 114, 45, RED)              # H, towards the wall
    cv.line(70, 46, 114, 46, RED)
    cv.polygon([(114, 41), (114, 50), (119, 46)], RED)
    for k in range(0, 181, 6):                 # M, an arc around the wall head
        a = math.radians(200 + k)
        cv.put(int(133 + 24 * math.cos(a)), int(40 + 24 * math.sin(a)), RED)
        cv.put(int(133 + 25 * math.cos(a)), int(40 + 25 * math.sin(a)), RED)
    cv.polygon([(150, 22), (160, 24), (153, 31)], RED)
    return cv


def length_toggle(finite):
    """13 x 15 button face of the surcharge length: a pencil (finite, editable) or the infinity
    sign (unbounded)."""
    cv = Canvas(13, 15, TOGGLE_GROUND)
    cv.edge(0, 0, 12, 14, WHITE, (128, 128, 128))
    if finite:
        for i in range(7):
            cv.rect(3 + i, 10 - i, 4 + i, 11 - i, BLUE)
        cv.put(2, 12, BLACK)
    else:
        cv.glyph(2, 5, ['.##..##.',
                        '#..##..#',
                        '#..##..#',
                        '.##..##.'], BLACK)
    return cv


# ---- the general page of the concrete options (tools/stbemop_*.bmp) ----

BAR = (30, 30, 140)


def section_bars(cv, x1, y1, x2, y2, top, bottom, left_right=False, r=5):
    """A concrete section with bar rows: top / bottom (and, for the corners, left and right)."""
    cv.concrete(x1, y1, x2, y2)
    cv.frame(x1, y1, x2, y2, DARK)
    n = 4
    for k in range(n):
        x = x1 + 18 + k * (x2 - x1 - 36) // (n - 1)
        if top:
            cv.disc(x, y1 + 14, r, BAR)
        if bottom:
            cv.disc(x, y2 - 14, r, BAR)
    if left_right:
        for y in (y1 + 14, y2 - 14):
            cv.disc(x1 + 14, y, r, RED)
            cv.disc(x2 - 14, y, r, RED)


def dim_right(cv, x, y1, y2):
    cv.dim_arrow(x, y1, x, y2, BLACK)


def picture_r1x():
    cv = Canvas(210, 170, WHITE)
    section_bars(cv, 40, 20, 170, 150, True, True)
    dim_right(cv, 185, 20, 34)
    dim_right(cv, 185, 136, 150)
    return cv


def picture_r2x():
    cv = Canvas(210, 170, WHITE)
    section_bars(cv, 40, 20, 170, 150, False, False, left_right=True)
    dim_right(cv, 185, 20, 34)
    dim_right(cv, 185, 136, 150)
    cv.dim_arrow(40, 160, 54, 160, BLACK)
    cv.dim_arrow(156, 160, 170, 160, BLACK)
    return cv


def picture_wall(horizontal):
    cv = Canvas(210, 170, WHITE)
    cv.dots(130, 10, 205, 165, SOIL_DOT, 7)                    # earth on the outer face
    cv.concrete(80, 5, 128, 165)
    cv.frame(80, 5, 128, 165, DARK)
    for y in range(15, 165, 14):
        if horizontal:
            cv.disc(92, y, 3, RED)
            cv.disc(116, y, 3, RED)
    cv.thick(86, 5, 86, 165, BAR, 2)                          # inner vertical layer
    cv.thick(121, 5, 121, 165, BAR, 2)                        # outer vertical layer
    cv.dim_arrow(80, 168 - 3, 87, 168 - 3, BLACK)
    cv.dim_arrow(121, 168 - 3, 128, 168 - 3, BLACK)
    return cv


def picture_stair():
    cv = Canvas(210, 170, WHITE)
    pts = [(10, 150), (10, 130), (50, 130), (50, 105), (90, 105), (90, 80), (130, 80), (130, 55),
           (170, 55), (170, 30), (200, 30), (200, 60), (20, 160)]
    cv.polygon(pts, CONCRETE)
    cv.thick(20, 150, 195, 50, BAR, 2)
    return cv


def picture_angle():
    cv = Canvas(210, 170, WHITE)
    cv.concrete(20, 20, 60, 150)
    cv.concrete(20, 120, 190, 150)
    cv.frame(20, 20, 60, 150, DARK)
    cv.frame(20, 120, 190, 150, DARK)
    cv.thick(52, 25, 52, 142, BAR, 2)
    cv.thick(28, 142, 185, 142, BAR, 2)
    return cv


def picture_layouts():
    """Four layouts of the corner bars, one row of 119 x 39 each; right column greyed."""
    cv = Canvas(238, 156, WHITE)
    colours = {0: [RED] * 4, 1: [RED, RED, BAR, BAR], 2: [RED, BAR, RED, BAR], 3: [RED, BAR, GREEN, BROWN]}
    for col, grey in ((0, False), (1, True)):
        for k in range(4):
            x0, y0 = col * 119 + 30, k * 39 + 4
            cv.rect(x0, y0, x0 + 58, y0 + 30, (200, 200, 200) if grey else CONCRETE)
            cv.frame(x0, y0, x0 + 58, y0 + 30, (150, 150, 150) if grey else DARK)
            # corners: top left, top right, bottom left, bottom right
            for (dx, dy), c in zip(((8, 8), (50, 8), (8, 22), (50, 22)), colours[k]):
                cv.disc(x0 + dx, y0 + dy, 4, (150, 150, 150) if grey else c)
    return cv


def main():
    exec_dir = os.path.join(HERE, 'EXEC')
    write_bmp24(os.path.join(exec_dir, 'mainbuts.bmp'), strip())
    for name, draw in BUTTONS:
        write_bmp24(os.path.join(exec_dir, name), button(draw))
    for entry in [1, 2, 3, 4] + list(range(8, 38)):
        w, h, bits = help_mask(entry)
        write_bmp1(os.path.join(exec_dir, 'helpmask', 'hm_%02d.bmp' % entry), w, h, bits)
    bmp45 = os.path.join(exec_dir, 'bmp45')
    write_bmp24(os.path.join(bmp45, 'dpln_045_buts.bmp'), main_strip())
    for masonry, tag in ((False, 'stb'), (True, 'mwk')):
        for two_sided in (False, True):
            write_bmp24(os.path.join(bmp45, 'dpln_045_%s%d.bmp' % (tag, 2 if two_sided else 1)),
                        wall_picture(masonry, two_sided))
    for two_sided in (False, True):
        write_bmp24(os.path.join(bmp45, 'dpln_045_shad%d.bmp' % (2 if two_sided else 1)),
                    support_overlay(two_sided))
    write_bmp24(os.path.join(bmp45, 'dpln_045_nadbut.bmp'), nad_button())
    write_bmp24(os.path.join(bmp45, 'dpl045_boden.bmp'), soil_picture())
    write_bmp24(os.path.join(bmp45, 'dpl045_auflasten.bmp'), load_sheet_surcharges())
    write_bmp24(os.path.join(bmp45, 'dpl045_wandlasten.bmp'), load_sheet_wall_loads())
    write_bmp24(os.path.join(bmp45, 'mbutedit.bmp'), length_toggle(True))
    write_bmp24(os.path.join(bmp45, 'mbutinfi.bmp'), length_toggle(False))
    tools = os.path.join(exec_dir, 'tools')
    write_bmp24(os.path.join(tools, 'stbemop_r1x.bmp'), picture_r1x())
    write_bmp24(os.path.join(tools, 'stbemop_r2x.bmp'), picture_r2x())
    write_bmp24(os.path.join(tools, 'stbemop_wand.bmp'), picture_wall(False))
    write_bmp24(os.path.join(tools, 'stbemop_wand2.bmp'), picture_wall(True))
    write_bmp24(os.path.join(tools, 'stbemop_treppe.bmp'), picture_stair())
    write_bmp24(os.path.join(tools, 'stbemop_winkl.bmp'), picture_angle())
    write_bmp24(os.path.join(tools, 'stbemop_sym.bmp'), picture_layouts())
    write_bmp24(os.path.join(HERE, 'DATA', 'NAD', 'EuroFlags.bmp'), euro_flags())
    write_bmp24(os.path.join(HERE, 'DATA', 'NAD', 'Buttons.bmp'), nad_buttons())
    privat = os.path.join(HERE, 'PRIVAT')
    os.makedirs(privat, exist_ok=True)
    for name, lines in HELP_FILES.items():
        with open(os.path.join(privat, name), 'wb') as f:
            f.write(('\n'.join(lines) + '\n').encode('cp850'))


if __name__ == '__main__':
    main()
