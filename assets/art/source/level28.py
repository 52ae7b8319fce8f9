"""Level 28: a mountain lookout with a coin telescope, two hikers who climbed all the way up, and
thick fog hiding the valley they came to see: a lake, a castle and a rainbow."""
from svgkit import *
import animations, characters, poses, scenery

FOLDER = "level28"
FOG_BOX = (-200, 560, 1900, 1160)  # left, top, width, height of the fog's picture, background pixels
ROCK, ROCK_DEEP = "#B8AECB", "#8C87A3"
LAKE, LAKE_DEEP = SKY, SKY_DEEP


def background():
    W, H = BG_W, BG_H
    L, R, T, B = -BLEED_X - 20, W + BLEED_X + 20, -BLEED_Y - 20, H + BLEED_Y + 20
    defs, b = scenery.sky(W, 1500, sun=(1220, 380))
    b += scenery.cloud(120, 260, 0.9) + scenery.cloud(700, 160, 0.6)
    # the far mountains with snowy tops
    for x, w, h, colour in ((-400, 900, 760, "#A9A3D6"), (300, 1000, 900, "#9C95CC"), (1000, 900, 700, "#A9A3D6")):
        top = 1500 - h
        b += poly([(x, 1500), (x + w / 2, top), (x + w, 1500)], colour, INK, OUT)
        b += poly([(x + w / 2 - 80, top + 80 * h / (w / 2) * 0.6), (x + w / 2, top), (x + w / 2 + 80, top + 80 * h / (w / 2) * 0.6),
                   (x + w / 2 + 30, top + 120), (x + w / 2 - 10, top + 90), (x + w / 2 - 40, top + 130)], WHITE, INK, OUT_FINE)
    # the rainbow over the valley
    for k, colour in enumerate((RED, ORANGE, GOLD, GREEN, SKY, PURPLE)):
        r = 640 - k * 34
        b += path("M %s 1400 A %s %s 0 0 1 %s 1400" % (f(750 - r), f(r), f(r), f(750 + r)), None, colour, 36, 'opacity="0.85"')
    # green hills, the lake and a little castle
    b += path("M %s 1400 Q 300 1240 700 1380 Q 1100 1240 %s 1380 L %s 1800 L %s 1800 Z" % (f(L), f(R), f(R), f(L)), GRASS, INK, OUT)
    b += ellipse(560, 1560, 420, 110, LAKE, INK, OUT) + path("M 380 1540 q 40 -14 80 0 M 620 1590 q 40 -14 80 0", None, WHITE, 6)
    b += castle(1130, 1470)
    for x in (150, 280, 1400):
        b += scenery.tree(x, 1520, 60, 50)
    # the rock the lookout is built on, and its boards
    b += path("M %s 1760 Q 200 1660 600 1720 Q 1000 1640 %s 1740 L %s %s L %s %s Z" % (f(L), f(R), f(R), f(B), f(L), f(B)),
              ROCK, INK, OUT)
    for x, y in ((40, 1820), (1300, 1800), (700, 1790)):
        b += path("M %s %s q 60 -40 120 0" % (f(x), f(y)), None, ROCK_DEEP, OUT_FINE)
    b += rect(L, 2100, R - L, B - 2100, 0, WOOD, INK, OUT)
    for i, y in enumerate(range(2190, B, 90)):
        b += path("M %s %s L %s %s" % (f(L), f(y), f(R), f(y)), None, WOOD_DEEP, OUT_FINE)
    # the railing along the edge
    b += rect(L, 1900, R - L, 30, 12, WOOD, INK, OUT) + rect(L, 2000, R - L, 26, 12, WOOD, INK, OUT)
    for x in range(-260, R, 240):
        b += rect(x, 1880, 36, 240, 10, WOOD_DEEP, INK, OUT)
    # the coin telescope pointing at the view
    b += rect(730, 1880, 40, 330, 10, GREY_DEEP, INK, OUT) + ellipse(750, 2210, 90, 24, GREY_DEEP, INK, OUT)
    b += rect(680, 1820, 140, 90, 24, SKY, INK, OUT)
    b += path("M 700 1830 L 640 1760 L 720 1720 L 800 1800 Z", SKY_DEEP, INK, OUT)
    b += ellipse(650, 1745, 30, 36, "#E4F5FF", INK, OUT)
    b += rect(740, 1850, 22, 36, 6, GOLD, INK, 3)
    # a trail sign
    b += rect(1280, 2000, 26, 220, 8, WOOD_DEEP, INK, OUT) + path("M 1200 1960 L 1420 1960 L 1460 2000 L 1420 2040 L 1200 2040 Z",
                                                                   WOOD, INK, OUT)
    b += path("M 1250 2020 l 40 -40 l 30 30 l 30 -20 l 40 30", None, INK, 6)  # a little mountain on it
    return background_svg(b, defs)


def castle(x, base):
    b = rect(x - 110, base - 160, 220, 160, 6, PLASTER, INK, OUT)
    for dx in (-130, 90):
        b += rect(x + dx, base - 240, 40, 240, 4, PLASTER_DEEP, INK, OUT)
        b += poly([(x + dx - 14, base - 240), (x + dx + 20, base - 310), (x + dx + 54, base - 240)], ROOF, INK, OUT)
        b += path("M %s %s l 0 -40 l 30 12 l -30 12" % (f(x + dx + 20), f(base - 310)), RED, INK, 3)
    b += path("M %s %s l 0 -50 q 30 -30 60 0 l 0 50 z" % (f(x - 30), f(base)), WOOD_DEEP, INK, OUT_FINE)
    for dx in (-70, 50):
        b += rect(x + dx, base - 120, 26, 36, 12, SKY, INK, OUT_FINE)
    return b


def fog():
    """The fog over the valley: puffs of thick mist, soft at the edges."""
    x0, y0, w, h = FOG_BOX
    defs = rad_grad("mist", [("0", "#F4F2FA", 1), ("0.8", "#E7E3F2", 1), ("1", "#E7E3F2", 0)])
    b = rect(x0 + 40, y0 + 260, w - 80, h - 420, 120, "#F1EEF8")
    import random
    rnd = random.Random(28)
    for row in range(5):
        for col in range(9):
            cx = x0 + 60 + col * (w - 120) / 8 + rnd.uniform(-30, 30) + (60 if row % 2 else 0)
            cy = y0 + 230 + row * (h - 420) / 4 + rnd.uniform(-25, 25)
            r = rnd.uniform(150, 200)
            b += circle(cx, cy, r, "url(#mist)")
    for k in range(6):  # swirls in the mist
        cx, cy = x0 + 200 + k * 230, y0 + 300 + (k % 3) * 220
        b += path("M %s %s q 60 -40 120 0 t 120 0" % (f(cx), f(cy)), None, "#D6D0E6", 10)
    return svg(w, h, b, FOG_BOX, defs)


def clips(prefix):
    def make(parts):
        C = lambda d, loop=True: animations.Clip(parts, prefix, d, loop, "level1")
        return {"idle": poses.sulk(C(3.0)).build(), "idle2": poses.cheer(C(2.2)).build()}
    return make


def build(skeleton):
    write("art/level28/bg.svg", background())
    write("art/level28/fog.svg", fog())
    write("skeletons/girl_level28.json",
          animations.dump(skeleton(characters.girl(), clips("girl"), "level1", write_parts=False)))
    write("skeletons/boy_level28.json",
          animations.dump(skeleton(characters.boy(), clips("boy"), "level1", write_parts=False)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
