"""Pieces of scenery shared by the level backgrounds: sky, sun, clouds, trees, flowers, a wooden floor."""
from svgkit import *


def sky(W, H, sun=(1240, 330)):
    """The sky from the top of the bleed down to H, across the bleed on both sides."""
    defs = lin_grad("sky", [("0", SKY_TOP), ("1", SKY_BOTTOM)], "0%", "0%", "0%", "100%")
    b = rect(-BLEED_X, -BLEED_Y, W + 2 * BLEED_X, H + BLEED_Y, 0, "url(#sky)")
    if sun:
        b += circle(sun[0], sun[1], 110, GOLD_LIGHT, extra='opacity="0.9"')
        b += circle(sun[0], sun[1], 78, GOLD)
    return defs, b


def cloud(x, y, s):
    c = ""
    for dx, dy, r in ((0, 0, 50), (55, -22, 62), (115, 0, 48), (58, 14, 50)):
        c += circle(x + dx * s, y + dy * s, r * s, WHITE)
    return c


def tree(x, base, h, r):
    """A round-crowned tree standing at (x, base)."""
    b = rect(x - 22, base - h, 44, h, 10, WOOD, INK, OUT)
    b += path("M %s %s L %s %s" % (f(x - 4), f(base - h * 0.7), f(x - 4), f(base - 20)), None, WOOD_DEEP, OUT_FINE)
    cy = base - h - r * 0.6
    for dx, dy, k in ((-0.55, 0.25, 0.7), (0.55, 0.25, 0.7), (0, -0.2, 1.0)):
        b += circle(x + dx * r, cy + dy * r, r * k, LEAF, INK, OUT)
    b += circle(x - r * 0.25, cy - r * 0.45, r * 0.22, WHITE, extra='opacity="0.25"')
    return b


def flower(x, y, colour):
    b = path("M %s %s L %s %s" % (f(x), f(y), f(x), f(y + 34)), None, LEAF_DEEP, 5)
    for i in range(5):
        import math
        a = math.radians(i * 72 - 90)
        b += circle(x + 11 * math.cos(a), y + 11 * math.sin(a), 9, colour, INK, 3)
    b += circle(x, y, 7, GOLD, INK, 3)
    return b


def bush(x, y, w):
    b = ""
    n = max(2, int(w // 70))
    for i in range(n):
        b += circle(x + (i + 0.5) * w / n, y - (18 if i % 2 else 0), w / n * 0.75, LEAF, INK, OUT)
    return b


def wooden_floor(L, R, B, top=2180):
    """A white skirting board over a floor of staggered wooden boards from top down to B."""
    b = rect(L, top - 40, R - L, 40, 10, WHITE, INK, OUT)
    b += rect(L, top, R - L, B - top, 0, WOOD, INK, OUT)
    for i, y in enumerate(range(top + 100, B, 110)):
        b += path("M %s %s L %s %s" % (f(L), f(y), f(R), f(y)), None, WOOD_DEEP, OUT_FINE)
        for x in range(-300 + (i % 3) * 150, R, 450):
            b += path("M %s %s L %s %s" % (f(x), f(y - 110), f(x), f(y)), None, WOOD_DEEP, OUT_FINE)
    return b
