"""Shell art on the 1080x1920 reference canvas: buttons, panels, stars, switches, badges, splash."""
import math, random
from svgkit import *

def rrect_path(x, y, w, h, r):
    return ("M %s %s H %s A %s %s 0 0 1 %s %s V %s A %s %s 0 0 1 %s %s H %s A %s %s 0 0 1 %s %s V %s A %s %s 0 0 1 %s %s Z" % (
        f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r), f(x + w - r), f(y + h),
        f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r), f(x + r), f(y)))

def top_rounded_path(x, y, w, h, r):
    return ("M %s %s H %s A %s %s 0 0 1 %s %s V %s H %s V %s A %s %s 0 0 1 %s %s Z" % (
        f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h), f(x), f(y + r), f(r), f(r), f(x + r), f(y)))

def button_body(x, y, w, h, face, deep, r, edge=12, highlight=True):
    """A bold button: darker bottom edge, face on top, one outline, a soft highlight strip."""
    b = rect(x, y, w, h, r, deep)
    b += rect(x, y, w, h - edge, r, face)
    if highlight:
        b += rect(x + r * 0.7, y + 10, w - r * 1.4, min(16, h * 0.14), min(8, h * 0.07), WHITE, extra='opacity="0.3"')
    b += rect(x, y, w, h, r, None, INK, OUT_UI)
    return b

def round_button(size, face, deep, edge=10):
    c = size / 2
    rad = c - 4
    b = circle(c, c, rad, deep)
    b += ellipse(c, c - edge / 2, rad, rad - edge / 2, face)
    b += ellipse(c, c - rad * 0.55, rad * 0.5, rad * 0.16, WHITE, extra='opacity="0.3"')
    b += circle(c, c, rad, None, INK, OUT_UI)
    return b

def glyph(d, sw=14, colour=WHITE, fill=None):
    """A white line icon with an ink rim: ink stroke under a white stroke."""
    return path(d, fill and INK, INK, sw + 10) + path(d, fill, colour, sw)

# ---------- icons (drawn around a centre cx, cy at a size s = icon half-size) ----------

def gear(cx, cy, R, face):
    teeth, rin, pts_ = 8, R * 0.74, []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        for da, r in ((-0.2, rin), (-0.13, R), (0.13, R), (0.2, rin)):
            a = a0 + da
            pts_.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    b = poly(pts_, WHITE, INK, 5)
    b += circle(cx, cy, rin * 0.96, WHITE)
    b += circle(cx, cy, R * 0.3, face, INK, 5)
    return b

def cross(cx, cy, s):
    return glyph("M %s %s L %s %s M %s %s L %s %s" % (f(cx - s), f(cy - s), f(cx + s), f(cy + s), f(cx + s), f(cy - s), f(cx - s), f(cy + s)), 16)

def tick(cx, cy, s):
    return glyph("M %s %s L %s %s L %s %s" % (f(cx - s), f(cy), f(cx - s * 0.35), f(cy + s * 0.65), f(cx + s), f(cy - s * 0.7)), 16)

def arrow_right(cx, cy, s):
    return glyph("M %s %s L %s %s M %s %s L %s %s L %s %s" % (f(cx - s), f(cy), f(cx + s * 0.9), f(cy), f(cx + s * 0.2), f(cy - s * 0.75),
                                                          f(cx + s), f(cy), f(cx + s * 0.2), f(cy + s * 0.75)), 16)

def bulb(cx, cy, s):
    b = ""
    for a in (-150, -120, -90, -60, -30):
        r = math.radians(a)
        b += path("M %s %s L %s %s" % (f(cx + s * 0.95 * math.cos(r)), f(cy - s * 0.2 + s * 0.95 * math.sin(r)),
                                      f(cx + s * 1.25 * math.cos(r)), f(cy - s * 0.2 + s * 1.25 * math.sin(r))), None, WHITE, 7)
    b += rect(cx - s * 0.32, cy + s * 0.35, s * 0.64, s * 0.5, 6, GREY, INK, 5)
    b += path("M %s %s L %s %s" % (f(cx - s * 0.32), f(cy + s * 0.6), f(cx + s * 0.32), f(cy + s * 0.6)), None, INK, 4)
    b += circle(cx, cy - s * 0.2, s * 0.62, GOLD_LIGHT, INK, 5)
    b += path("M %s %s A %s %s 0 0 1 %s %s" % (f(cx - s * 0.36), f(cy - s * 0.28), f(s * 0.38), f(s * 0.38), f(cx - s * 0.1), f(cy - s * 0.55)), None, WHITE, 6)
    return b

def play_badge(cx, cy, w, h):
    b = rect(cx - w / 2, cy - h / 2, w, h, 14, RED, INK, 5)
    for i in range(4):
        x = cx - w / 2 + w * (0.17 + i * 0.22)
        b += rect(x - 4, cy - h / 2 + 5, 8, 7, 2, WHITE, extra='opacity="0.8"')
        b += rect(x - 4, cy + h / 2 - 12, 8, 7, 2, WHITE, extra='opacity="0.8"')
    b += poly([(cx - w * 0.13, cy - h * 0.2), (cx + w * 0.2, cy), (cx - w * 0.13, cy + h * 0.2)], WHITE, INK, 3)
    return b

def speaker(cx, cy, s):
    body = [(cx - s, cy - s * 0.35), (cx - s * 0.5, cy - s * 0.35), (cx, cy - s * 0.8), (cx, cy + s * 0.8), (cx - s * 0.5, cy + s * 0.35), (cx - s, cy + s * 0.35)]
    b = poly(body, WHITE, INK, 6)
    for k, r in enumerate((0.45, 0.85)):
        b += glyph("M %s %s A %s %s 0 0 1 %s %s" % (f(cx + s * 0.2), f(cy - s * r), f(s * r), f(s * r), f(cx + s * 0.2), f(cy + s * r)), 8)
    return b

def note(cx, cy, s):
    b = glyph("M %s %s L %s %s L %s %s L %s %s" % (f(cx - s * 0.45), f(cy + s * 0.55), f(cx - s * 0.45), f(cy - s * 0.75),
                                                f(cx + s * 0.7), f(cy - s * 0.95), f(cx + s * 0.7), f(cy + s * 0.35)), 10)
    b += glyph("M %s %s L %s %s" % (f(cx - s * 0.45), f(cy - s * 0.45), f(cx + s * 0.7), f(cy - s * 0.65)), 10)
    for x, y in ((cx - s * 0.7, cy + s * 0.6), (cx + s * 0.45, cy + s * 0.4)):
        b += ellipse(x, y, s * 0.32, s * 0.24, WHITE, INK, 6, 'transform="rotate(-20 %s %s)"' % (f(x), f(y)))
    return b

def vibrate(cx, cy, s):
    b = rect(cx - s * 0.42, cy - s * 0.8, s * 0.84, s * 1.6, s * 0.18, WHITE, INK, 6)
    b += rect(cx - s * 0.26, cy - s * 0.6, s * 0.52, s * 1.05, 4, SKY_DEEP)
    b += circle(cx, cy + s * 0.62, s * 0.07, INK)
    for sgn in (-1, 1):
        x = cx + sgn * s * 0.66
        b += glyph("M %s %s L %s %s L %s %s L %s %s" % (f(x), f(cy - s * 0.45), f(x + sgn * s * 0.16), f(cy - s * 0.15),
                                                     f(x - sgn * s * 0.0), f(cy + s * 0.15), f(x + sgn * s * 0.16), f(cy + s * 0.45)), 7)
    return b

def globe(cx, cy, s, face):
    b = circle(cx, cy, s * 0.85, WHITE, INK, 6)
    b += ellipse(cx, cy, s * 0.38, s * 0.85, None, face, 6)
    b += path("M %s %s L %s %s M %s %s Q %s %s %s %s M %s %s Q %s %s %s %s" % (
        f(cx - s * 0.85), f(cy), f(cx + s * 0.85), f(cy), f(cx - s * 0.7), f(cy - s * 0.45), f(cx), f(cy - s * 0.3), f(cx + s * 0.7), f(cy - s * 0.45),
        f(cx - s * 0.7), f(cy + s * 0.45), f(cx), f(cy + s * 0.3), f(cx + s * 0.7), f(cy + s * 0.45)), None, face, 6)
    b += circle(cx, cy, s * 0.85, None, INK, 6)
    return b

def chain(cx, cy, s):
    b = ""
    for d in (-1, 1):
        x, y = cx + d * s * 0.33, cy - d * s * 0.33
        r = 'transform="rotate(-45 %s %s)"' % (f(x), f(y))
        b += rect(x - s * 0.62, y - s * 0.3, s * 1.24, s * 0.6, s * 0.3, None, INK, 24, r)
    for d in (-1, 1):
        x, y = cx + d * s * 0.33, cy - d * s * 0.33
        r = 'transform="rotate(-45 %s %s)"' % (f(x), f(y))
        b += rect(x - s * 0.62, y - s * 0.3, s * 1.24, s * 0.6, s * 0.3, None, WHITE, 13, r)
    return b

def heart(cx, cy, s):
    return ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        f(cx), f(cy + 0.9 * s), f(cx - 1.3 * s), f(cy), f(cx - 0.9 * s), f(cy - 1.0 * s), f(cx), f(cy - 0.45 * s),
        f(cx + 0.9 * s), f(cy - 1.0 * s), f(cx + 1.3 * s), f(cy), f(cx), f(cy + 0.9 * s)))

# ---------- stars ----------

def star_full(size, gid="gold"):
    c = size / 2
    R = c - 8
    d = rounded_star_path(c, c + R * 0.06, R, R * 0.5, round_frac=0.16)
    defs = rad_grad(gid, [("0", GOLD_LIGHT), ("0.55", GOLD), ("1", GOLD_DEEP)], "45%", "35%", "65%")
    b = path(d, "url(#%s)" % gid, INK, OUT_UI + 1)
    b += path(rounded_star_path(c - R * 0.1, c - R * 0.05, R * 0.42, R * 0.2, round_frac=0.3), WHITE, extra='opacity="0.35"')
    b += circle(c - R * 0.32, c - R * 0.28, R * 0.07, WHITE, extra='opacity="0.9"')
    return svg(size, size, b, defs=defs)

def star_slot(size):
    c = size / 2
    R = c - 8
    d = rounded_star_path(c, c + R * 0.06, R, R * 0.5, round_frac=0.16)
    b = path(d, GREY_DEEP, INK, OUT_UI + 1)
    b += path(rounded_star_path(c, c + R * 0.12, R * 0.82, R * 0.41, round_frac=0.16), GREY)
    return svg(size, size, b)

# ---------- panels ----------

def panel_card(w, h, header_colour, header_h, r=48, edge=16):
    x, y, W, H = 3, 3, w - 6, h - 6
    b = rect(x, y, W, H, r, CREAM_DEEP)
    b += rect(x, y, W, H - edge, r, CREAM)
    b += path(top_rounded_path(x, y, W, header_h, r), header_colour)
    b += rect(x + r, y + 12, W - 2 * r, 14, 7, WHITE, extra='opacity="0.25"')
    b += path("M %s %s H %s" % (f(x), f(y + header_h), f(x + W)), None, INK, 5)
    b += rect(x, y, W, H, r, None, INK, OUT_UI)
    return b

def win_card():
    w, h = 1000, 1280
    cx = w / 2
    defs = rad_grad("glow", [("0", GOLD_LIGHT, 0.9), ("1", GOLD_LIGHT, 0)], "50%", "50%", "50%")
    b = rect(33, 93, 934, 1180, 56, CREAM_DEEP)
    b += rect(33, 93, 934, 1162, 56, CREAM)
    b += ellipse(cx, 430, 420, 260, "url(#glow)")
    for i in range(14):  # soft rays behind the star row
        a0, a1 = math.radians(i * 360 / 14), math.radians(i * 360 / 14 + 9)
        b += poly([(cx, 430), (cx + 440 * math.cos(a0), 430 + 250 * math.sin(a0)), (cx + 440 * math.cos(a1), 430 + 250 * math.sin(a1))],
                  GOLD_LIGHT, extra='opacity="0.25"')
    b += rect(33, 93, 934, 1180, 56, None, INK, OUT_UI)
    # ribbon across the top for the title: tails tucked behind its ends
    for s in (-1, 1):
        x0 = cx + s * 350
        b += poly([(x0, 70), (x0 + s * 130, 70), (x0 + s * 96, 140), (x0 + s * 130, 210), (x0, 210)], RED_DEEP, INK, OUT_UI)
        b += poly([(x0, 170), (x0 + s * 20, 210), (x0, 210)], INK)
    b += path("M 130 40 Q 500 10 870 40 L 870 180 Q 500 150 130 180 Z", RED, INK, OUT_UI)
    b += path("M 160 60 Q 500 32 840 60", None, WHITE, 8, 'opacity="0.3"')
    return svg(w, h, b, defs=defs)

def rate_card():
    w, h = 880, 840
    cx = w / 2
    x, y, W, H, r = 3, 83, w - 6, h - 86, 48
    b = rect(x, y, W, H, r, CREAM_DEEP) + rect(x, y, W, H - 16, r, CREAM)
    b += path(top_rounded_path(x, y, W, 170, r), SKY)
    b += path("M %s %s H %s" % (f(x), f(y + 170), f(x + W)), None, INK, 5)
    b += rect(x, y, W, H, r, None, INK, OUT_UI)
    b += circle(cx, 88, 80, GOLD, INK, OUT_UI)
    b += circle(cx, 88, 62, GOLD_LIGHT)
    b += path(heart(cx, 90, 34), RED, INK, 5)
    return svg(w, h, b)

# ---------- splash ----------

LETTERS = {
    # centre lines of the title letters, baseline y = 0, x-height 100
    "Q": (["M -72 -78 A 72 78 0 0 1 72 -78 A 72 78 0 0 1 -72 -78", "M 30 -42 L 84 16"], (-72, 84)),
    "i": (["M 0 -100 L 0 0", "M 0 -158 L 0.1 -158"], (0, 0)),
    "m": (["M 0 0 L 0 -100", "M 0 -58 Q 0 -102 36 -102 Q 72 -102 72 -58 L 72 0", "M 72 -58 Q 72 -102 108 -102 Q 144 -102 144 -58 L 144 0"], (0, 144)),
    "b": (["M 0 -170 L 0 0", "M 0 -50 A 49 50 0 0 1 98 -50 A 49 50 0 0 1 0 -50"], (0, 98)),
    "r": (["M 0 -100 L 0 0", "M 0 -52 Q 0 -102 56 -100"], (0, 56)),
    "e": (["M -48 -52 L 48 -52 A 48 50 0 1 0 36 -14"], (-48, 48)),
    "l": (["M 0 -170 L 0 -28 Q 0 0 26 0"], (0, 26)),
}

def title_word(x0, y0, scale, stroke=40):
    """'Qimbrel' as bubble letters: shadow, ink rim, gold face, white shine."""
    x, placed = 0.0, []
    for k, ch in enumerate("Qimbrel"):
        paths_, (lo, hi) = LETTERS[ch]
        if placed:
            x += -lo + stroke + 16
        else:
            x = -lo
        placed.append((ch, x, (-1 if k % 2 else 1) * 4, (6 if k % 2 else -6)))
        x += hi
    width = x + stroke
    layers = []
    for colour, sw, dy in ((PURPLE_DEEP, stroke + 30, 16), (INK, stroke + 26, 0), (GOLD, stroke, 0)):
        g = ""
        for ch, lx, rot, bob in placed:
            for d in LETTERS[ch][0]:
                g += '<path d="%s" transform="translate(%s %s) rotate(%s)" %s/>\n' % (d, f(lx), f(bob + dy), f(rot), attrs(None, colour, sw))
        layers.append(g)
    body = "".join(layers)
    return '<g transform="translate(%s %s) scale(%s) translate(%s 0)">\n%s</g>\n' % (f(x0), f(y0), f(scale), f(-(width - stroke) / 2), body), width * scale

def splash():
    W, H = 1080, 1920
    defs = rad_grad("sky", [("0", "#A98DF2"), ("0.6", PURPLE), ("1", PURPLE_DEEP)], "50%", "36%", "75%")
    b = rect(0, 0, W, H, 0, "url(#sky)")
    cx, cy = 540, 800
    for i in range(18):
        a0, a1 = math.radians(i * 20), math.radians(i * 20 + 10)
        b += poly([(cx, cy), (cx + 2000 * math.cos(a0), cy + 2000 * math.sin(a0)), (cx + 2000 * math.cos(a1), cy + 2000 * math.sin(a1))], WHITE, extra='opacity="0.07"')
    rnd = random.Random(3)
    for i in range(26):  # confetti
        x, y = rnd.uniform(40, 1040), rnd.uniform(80, 1450)
        if abs(y - 820) < 320 and abs(x - 540) < 420 or y > 1350:
            continue
        c = rnd.choice([GOLD, SKY, GREEN, ORANGE, RED, WHITE])
        if i % 3 == 0:
            b += path(rounded_star_path(x, y, 22, 11, round_frac=0.2), c, INK, 4)
        elif i % 3 == 1:
            b += circle(x, y, 11, c, INK, 4)
        else:
            b += rect(x - 16, y - 7, 32, 14, 7, c, INK, 4, 'transform="rotate(%d %s %s)"' % (rnd.randint(-60, 60), f(x), f(y)))
    # emblem: a magnifier finding a question mark
    ex, ey = 540, 560
    b += circle(ex, ey + 14, 170, PURPLE_DEEP)
    b += circle(ex, ey, 170, CREAM, INK, OUT_UI + 2)
    b += circle(ex, ey, 140, GOLD_LIGHT, extra='opacity="0.55"')
    q = "M -48 -40 Q -48 -96 4 -96 Q 58 -96 58 -50 Q 58 -16 22 4 Q 4 16 4 40"
    b += '<g transform="translate(%s %s)">\n' % (f(ex - 20), f(ey - 10))
    b += path(q, None, INK, 62) + path(q, None, ORANGE, 38) + path("M -40 -48 Q -38 -84 0 -86", None, WHITE, 10, 'opacity="0.5"')
    b += path("M 4 96 L 4.1 96", None, INK, 66) + path("M 4 96 L 4.1 96", None, ORANGE, 42)
    b += "</g>\n"
    hx, hy = ex + 120, ey + 120
    b += path("M %s %s L %s %s" % (f(hx), f(hy), f(hx + 110), f(hy + 110)), None, INK, 62)
    b += path("M %s %s L %s %s" % (f(hx), f(hy), f(hx + 110), f(hy + 110)), None, WOOD, 42)
    b += path("M %s %s L %s %s" % (f(hx + 8), f(hy - 2), f(hx + 100), f(hy + 90)), None, "#D39A6C", 8)
    b += circle(ex, ey, 170, None, INK, 46)
    b += circle(ex, ey, 170, None, ORANGE, 30)
    b += path("M %s %s A 150 150 0 0 1 %s %s" % (f(ex - 128), f(ey - 60), f(ex - 70), f(ey - 124)), None, WHITE, 12, 'opacity="0.8"')
    word, width = title_word(540, 1040, 0.9)
    b += word
    # the two heroes peek over the hill, between the far and the near slope
    b += path("M 0 1640 Q 270 1560 540 1620 Q 810 1680 1080 1590 L 1080 1920 L 0 1920 Z", PURPLE_DEEP, extra='opacity="0.55"')
    import characters
    for name, x, y, rot in (("boy", 330, 1722, -8), ("girl", 750, 1750, 8)):
        parts = {p.name: p for p in (characters.boy() if name == "boy" else characters.girl())}
        pick = {"hair_back": 0, "head": 0, "eyes": 3 if name == "boy" else 0, "brows": 0, "mouth": 1, "hair": 0}
        inner = "".join(parts[pn].variants[pick[pn]][1] for pn in ("hair_back", "head", "eyes", "mouth", "hair", "brows") if pn in parts)
        b += '<g transform="translate(%d %d) rotate(%d) scale(1.45) translate(0 236)">\n%s</g>\n' % (x, y, rot, inner)
    b += path("M -10 1745 Q 300 1680 600 1730 Q 860 1770 1090 1718 L 1090 1930 L -10 1930 Z", PURPLE_DEEP, INK, OUT_UI)
    return svg(W, H, b, defs=defs)

def loading_frame():
    w, h = 780, 92
    b = rect(3, 3, w - 6, h - 6, (h - 6) / 2, WHITE, INK, OUT_UI)
    b += rect(16, 16, w - 32, h - 32, (h - 32) / 2, PURPLE_DEEP)
    b += rect(16, 16, w - 32, 14, 7, INK, extra='opacity="0.25"')
    return svg(w, h, b)

def loading_fill():
    w, h = 748, 60
    b = rect(0, 0, w, h, h / 2, GOLD_DEEP)
    b += rect(0, 0, w, h - 10, h / 2 - 4, GOLD)
    b += rect(18, 9, w - 36, 11, 5.5, WHITE, extra='opacity="0.5"')
    for x in range(40, w - 20, 70):  # candy stripes
        b += poly([(x, 4), (x + 26, 4), (x + 6, h - 12), (x - 20, h - 12)], GOLD_LIGHT, extra='opacity="0.45"')
    return svg(w, h, b)

# ---------- the rest ----------

def hint_button(with_ad):
    """Both looks share one canvas: the button face sits low, leaving the ad badge room on top.
    The bulb is an icon of its own (icon_bulb.svg), placed by the scene beside the caption."""
    w, h = 320, 150
    b = button_body(3, 22, w - 6, h - 25, ORANGE, ORANGE_DEEP, 40, 13)
    if with_ad:
        b += play_badge(w - 50, 30, 84, 56)
    return svg(w, h, b)

def lang_button(selected):
    w, h = 780, 132
    if selected:
        b = button_body(3, 3, w - 6, h - 6, SKY, SKY_DEEP, 40, 12)
        b += circle(w - 70, h / 2 - 6, 34, WHITE, INK, 5)
        b += path("M %s %s L %s %s L %s %s" % (f(w - 88), f(h / 2 - 6), f(w - 74), f(h / 2 + 8), f(w - 52), f(h / 2 - 18)), None, GREEN, 9)
    else:
        b = button_body(3, 3, w - 6, h - 6, WHITE, GREY, 40, 12)
    return svg(w, h, b)

BADGES = [  # language number -> colour and symbol
    (RED, "star"), (SKY, "ring"), (PURPLE, "heart"), (ORANGE, "sun"),
    (GREEN, "leaf"), (DENIM, "diamond"), (BLUSH, "blossom"), (GOLD, "peak")]

def mix(a, b, t):
    """Colour a moved by t (0..1) towards colour b."""
    ca, cb = [int(a[i:i + 2], 16) for i in (1, 3, 5)], [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))

def badge(n, dim=False):
    """A language's badge: a coloured disc with a symbol, never a national flag. The dim look,
    greyed halfway, marks the languages not chosen."""
    s = 100
    c = s / 2
    colour, sym = BADGES[n]
    if dim:
        colour = mix(colour, GREY, 0.55)
    b = circle(c, c + 3, 44, INK)
    b += circle(c, c, 44, colour, INK, 5)
    b += ellipse(c, c - 26, 22, 7, WHITE, extra='opacity="0.3"')
    if sym == "star":
        b += path(rounded_star_path(c, c + 2, 26, 12, round_frac=0.15), WHITE, INK, 4)
    elif sym == "ring":
        b += circle(c, c, 20, None, INK, 16) + circle(c, c, 20, None, WHITE, 8)
    elif sym == "heart":
        b += path(heart(c, c - 2, 20), WHITE, INK, 4)
    elif sym == "sun":
        for i in range(8):
            a = math.radians(i * 45)
            b += path("M %s %s L %s %s" % (f(c + 17 * math.cos(a)), f(c + 17 * math.sin(a)), f(c + 29 * math.cos(a)), f(c + 29 * math.sin(a))), None, INK, 10)
            b += path("M %s %s L %s %s" % (f(c + 17 * math.cos(a)), f(c + 17 * math.sin(a)), f(c + 29 * math.cos(a)), f(c + 29 * math.sin(a))), None, WHITE, 4)
        b += circle(c, c, 13, WHITE, INK, 4)
    elif sym == "leaf":
        b += path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(c - 22), f(c + 22), f(c - 24), f(c - 22), f(c + 24), f(c - 24),
                                                         f(c + 22), f(c + 22), f(c - 22), f(c + 22)), WHITE, INK, 4)
        b += path("M %s %s L %s %s" % (f(c - 16), f(c + 16), f(c + 10), f(c - 10)), None, colour, 4)
    elif sym == "diamond":
        b += poly([(c, c - 28), (c + 22, c), (c, c + 28), (c - 22, c)], WHITE, INK, 4)
    elif sym == "blossom":
        for i in range(5):
            a = math.radians(-90 + i * 72)
            b += circle(c + 14 * math.cos(a), c + 14 * math.sin(a), 11, WHITE, INK, 4)
        b += circle(c, c, 8, GOLD, INK, 3)
    elif sym == "peak":
        b += poly([(c - 28, c + 18), (c - 6, c - 20), (c + 4, c - 4), (c + 12, c - 14), (c + 28, c + 18)], WHITE, INK, 4)
    return svg(s, s, b)

def share_mark(cx, cy, s):
    """Three linked dots."""
    dots = [(cx + s * 0.5, cy - s * 0.62), (cx - s * 0.58, cy), (cx + s * 0.5, cy + s * 0.62)]
    b = glyph("M %s %s L %s %s L %s %s" % (f(dots[0][0]), f(dots[0][1]), f(dots[1][0]), f(dots[1][1]),
                                        f(dots[2][0]), f(dots[2][1])), 8)
    for x, y in dots:
        b += circle(x, y, s * 0.27, WHITE, INK, 6)
    return b

def shield(cx, cy, s, face):
    """A shield with a tick: the privacy policy."""
    d = "M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        f(cx), f(cy - s), f(cx + s * 0.45), f(cy - s * 0.68), f(cx + s * 0.82), f(cy - s * 0.72),
        f(cx + s * 0.9), f(cy + s * 0.42), f(cx), f(cy + s),
        f(cx - s * 0.9), f(cy + s * 0.42), f(cx - s * 0.82), f(cy - s * 0.72),
        f(cx - s * 0.45), f(cy - s * 0.68), f(cx), f(cy - s))
    b = path(d, WHITE, INK, 6)
    b += path("M %s %s L %s %s L %s %s" % (f(cx - s * 0.4), f(cy), f(cx - s * 0.08), f(cy + s * 0.32),
                                         f(cx + s * 0.42), f(cy - s * 0.3)), None, face, 9)
    return b

def star_mark(cx, cy, s):
    return path(rounded_star_path(cx, cy + s * 0.06, s, s * 0.48, round_frac=0.2), WHITE, INK, 6)

def switch(on):
    w, h = 190, 100
    face, deep = (GREEN, GREEN_DEEP) if on else (GREY, GREY_DEEP)
    b = rect(3, 3, w - 6, h - 6, (h - 6) / 2, deep)
    b += rect(3, 3, w - 6, h - 14, (h - 14) / 2, face)
    b += rect(3, 3, w - 6, h - 6, (h - 6) / 2, None, INK, OUT_UI)
    kx = w - 50 if on else 50
    b += circle(kx, h / 2 - 1, 35, INK, extra='opacity="0.25"')
    b += circle(kx, h / 2 - 4, 35, WHITE, INK, OUT_UI)
    b += ellipse(kx - 8, h / 2 - 18, 14, 7, face, extra='opacity="0.35"')
    if on:
        b += path("M 50 38 L 50 58", None, WHITE, 9)
    else:
        b += circle(w - 52, h / 2 - 4, 13, None, WHITE, 6)
    return svg(w, h, b)

def icon_tile(face, deep, inner):
    s = 120
    b = round_button(s, face, deep, 8)
    return svg(s, s, b + inner)

def title_plate(w, h):
    """A soft cream plate under the level caption and question, legible on any scenery."""
    b = rect(3, 3, w - 6, h - 6, 48, CREAM, extra='opacity="0.88"')
    b += rect(3, 3, w - 6, h - 6, 48, None, INK, OUT_UI, 'opacity="0.3"')
    return svg(w, h, b)

def hand_pointer():
    """A hand pointing up with its index finger; the fingertip is the top of the finger."""
    w, h = 200, 260
    skin = SKIN_LIGHT
    b = limb([(70, 180), (40, 140)], 30, skin)                               # thumb, behind the palm
    b += limb([(88, 126), (88, 36)], 42, skin)                               # index finger
    b += rect(56, 114, 114, 110, 36, skin, INK, OUT_UI)                     # back of the hand
    for x, y, r in ((162, 134, 15), (140, 127, 16), (117, 124, 16)):          # curled fingers
        b += circle(x, y, r, skin, INK, OUT_UI)
    b += path("M 78 40 Q 88 32 98 40", None, SKIN_LIGHT_SH, 5)               # nail
    b += path("M 96 170 Q 116 178 136 170", None, SKIN_LIGHT_SH, 5)
    b += rect(64, 210, 100, 44, 14, SKY, INK, OUT_UI)                        # cuff
    b += rect(76, 218, 76, 10, 5, WHITE, extra='opacity="0.35"')
    return svg(w, h, b)

def build():
    write("art/ui/splash_bg.svg", splash())
    write("art/ui/loading_frame.svg", loading_frame())
    write("art/ui/loading_fill.svg", loading_fill())
    write("art/ui/btn_hint.svg", hint_button(False))
    write("art/ui/btn_hint_ad.svg", hint_button(True))
    write("art/ui/btn_settings.svg", svg(140, 140, round_button(140, PURPLE, PURPLE_DEEP) + gear(70, 64, 40, PURPLE)))
    write("art/ui/btn_close.svg", svg(120, 120, round_button(120, RED, RED_DEEP) + cross(60, 55, 20)))
    write("art/ui/btn_web.svg", svg(140, 140, round_button(140, SKY, SKY_DEEP) + chain(70, 64, 34)))
    # The rim drawn over the web button, whose face may be a downloaded square picture drawn round.
    write("art/ui/web_rim.svg", svg(140, 140, circle(70, 70, 60, None, SKY_DEEP, 12) + circle(70, 70, 66, None, INK, OUT_UI)))
    write("art/ui/panel_card.svg", svg(900, 1200, panel_card(900, 1200, PURPLE, 160)))
    write("art/ui/panel_small.svg", svg(860, 640, panel_card(860, 640, PURPLE, 140)))
    write("art/ui/win_card.svg", win_card())
    write("art/ui/star_full.svg", star_full(220))
    write("art/ui/star_slot.svg", star_slot(220))
    # Captioned buttons keep their icons apart: the scenes place icon and caption side by side.
    write("art/ui/btn_next.svg", svg(440, 150, button_body(3, 3, 434, 144, GREEN, GREEN_DEEP, 44, 14)))
    write("art/ui/btn_yes.svg", svg(360, 140, button_body(3, 3, 354, 134, GREEN, GREEN_DEEP, 42, 13)))
    write("art/ui/btn_no.svg", svg(360, 140, button_body(3, 3, 354, 134, RED, RED_DEEP, 42, 13)))
    write("art/ui/icon_next.svg", svg(100, 100, arrow_right(50, 50, 34)))
    write("art/ui/icon_yes.svg", svg(90, 90, tick(45, 45, 30)))
    write("art/ui/icon_no.svg", svg(90, 90, cross(45, 45, 22)))
    write("art/ui/icon_bulb.svg", svg(100, 100, bulb(50, 58, 32)))
    write("art/ui/switch_off.svg", switch(False))
    write("art/ui/switch_on.svg", switch(True))
    write("art/ui/icon_sound.svg", icon_tile(SKY, SKY_DEEP, speaker(64, 56, 34)))
    write("art/ui/icon_music.svg", icon_tile(PURPLE, PURPLE_DEEP, note(60, 58, 36)))
    write("art/ui/icon_haptic.svg", icon_tile(ORANGE, ORANGE_DEEP, vibrate(60, 56, 40)))
    write("art/ui/icon_language.svg", icon_tile(GREEN, GREEN_DEEP, globe(60, 56, 40, GREEN_DEEP)))
    write("art/ui/btn_language.svg", lang_button(False))
    write("art/ui/btn_language_selected.svg", lang_button(True))
    for n in range(8):
        write("art/ui/lang_badge_%d.svg" % n, badge(n))
        write("art/ui/lang_badge_%d_dim.svg" % n, badge(n, dim=True))
    write("art/ui/panel_language.svg", svg(900, 1560, panel_card(900, 1560, PURPLE, 160)))
    write("art/ui/btn_rate.svg", svg(120, 120, round_button(120, GOLD, GOLD_DEEP) + star_mark(60, 55, 34)))
    write("art/ui/btn_share.svg", svg(120, 120, round_button(120, SKY, SKY_DEEP) + share_mark(60, 55, 32)))
    write("art/ui/btn_privacy.svg", svg(120, 120, round_button(120, GREEN, GREEN_DEEP) + shield(60, 55, 32, GREEN_DEEP)))
    write("art/ui/btn_rate_now.svg", svg(400, 130, button_body(3, 3, 394, 124, GREEN, GREEN_DEEP, 40, 12)))
    write("art/ui/btn_later.svg", svg(400, 130, button_body(3, 3, 394, 124, WHITE, GREY, 40, 12)))
    write("art/ui/hand_pointer.svg", hand_pointer())
    write("art/ui/title_plate.svg", title_plate(720, 210))
    write("art/ui/rate_card.svg", rate_card())
    write("art/ui/rate_star_empty.svg", svg(130, 130, path(rounded_star_path(65, 69, 57, 28, round_frac=0.16), GREY, INK, OUT_UI)
                                               + path(rounded_star_path(65, 74, 44, 22, round_frac=0.16), WHITE, extra='opacity="0.35"')))
    write("art/ui/rate_star_full.svg", star_full(130, "rate"))
