"""Level 17: a hot afternoon in the park, two kids too warm to play, and a watering can half
hidden behind a bush."""
import math
from svgkit import *
import animations, characters, poses, scenery

FOLDER = "level17"
WATER, WATER_DEEP = SKY, SKY_DEEP
TAP = (1170, 2060)  # the garden tap behind the bush, in the background


def background():
    W, H = BG_W, BG_H
    L, R, B = -BLEED_X - 20, W + BLEED_X + 20, H + BLEED_Y + 20
    defs, b = scenery.sky(W, 1500, sun=None)
    # a big hot sun with rays
    for k in range(12):
        b += path("M 240 560 L %s %s" % (f(240 + 230 * math.cos(k * 0.5236)),
                                         f(560 + 230 * math.sin(k * 0.5236))), None, GOLD, 18)
    b += circle(240, 560, 150, GOLD_LIGHT, INK, OUT) + circle(240, 560, 112, GOLD)
    b += scenery.cloud(1100, 760, 0.9) + scenery.cloud(1500, 560, 0.6)
    b += path("M %s 1500 Q 200 1260 700 1420 Q 1100 1280 %s 1440 L %s 1700 L %s 1700 Z" % (f(L), f(R), f(R), f(L)),
              GRASS_DEEP, INK, OUT)
    b += scenery.tree(1240, 1560, 300, 180) + scenery.tree(1700, 1520, 260, 150)
    b += rect(L, 1560, R - L, B - 1560, 0, GRASS, INK, OUT)
    for k, x in enumerate(range(L + 20, R, 90)):
        for y in range(1700, B, 320):
            yy = y + (k % 3) * 80
            b += path("M %s %s q 6 -24 12 0 q 6 -28 12 0" % (f(x), f(yy)), None, GRASS_DEEP, 5)
    # a park bench and a dry, drooping flower bed
    b += rect(-140, 1780, 360, 30, 10, WOOD, INK, OUT) + rect(-140, 1840, 360, 30, 10, WOOD, INK, OUT)
    for x in (-110, 170):
        b += rect(x, 1870, 24, 110, 8, WOOD_DEEP, INK, OUT)
    for k, x in enumerate(range(560, 900, 80)):
        b += path("M %s 1720 Q %s 1680 %s 1690" % (f(x), f(x + 10), f(x + 30)), None, LEAF_DEEP, 5)
        b += circle(x + 32, 1694, 14, (GOLD, RED, PURPLE)[k % 3], INK, 3)
    b += tap(*TAP)
    return background_svg(b, defs)


def tap(x, y):
    """A garden tap on a post, seen once the bush has gone."""
    b = rect(x - 24, y - 40, 48, 300, 10, GREY, INK, OUT)
    b += rect(x - 90, y - 20, 110, 34, 14, GREY_DEEP, INK, OUT)
    b += path("M %s %s L %s %s" % (f(x - 86), f(y - 4), f(x - 86), f(y + 40)), None, INK, 24)
    b += path("M %s %s L %s %s" % (f(x - 86), f(y - 4), f(x - 86), f(y + 40)), None, GREY_DEEP, 12)
    b += rect(x - 40, y - 60, 60, 18, 8, RED, INK, OUT_FINE) + rect(x - 16, y - 50, 12, 30, 4, RED, INK, OUT_FINE)
    return b


def bush():
    """The bush in front of the tap; it fades away when solved."""
    b = ""
    for dx, dy, r in ((-150, 40, 120), (150, 40, 120), (-60, -60, 140), (80, -50, 140), (0, 60, 150)):
        b += circle(dx, dy, r, LEAF, INK, OUT)
    for dx, dy, r in ((-150, 40, 120), (150, 40, 120), (-60, -60, 140), (80, -50, 140), (0, 60, 150)):
        b += circle(dx, dy, r - OUT / 2, LEAF)
    for dx, dy in ((-120, -40), (60, -110), (140, 60), (-30, 90), (-200, 90)):
        b += path("M %s %s q 20 -16 40 0" % (f(dx), f(dy)), None, LEAF_DEEP, OUT_FINE)
    for dx, dy in ((-90, 10), (110, 0), (20, -120)):
        b += circle(dx, dy, 14, RED, INK, 3)
    return svg(600, 440, b, viewbox=(-300, -220, 600, 440))


def watering_can():
    b = path("M -60 -50 L 60 -50 L 54 70 Q 0 84 -54 70 Z", GREEN, INK, OUT)
    b += path("M -60 -30 L 60 -30", None, GREEN_DEEP, OUT_FINE)
    b += path("M -50 -10 L -140 -90", None, INK, 30) + path("M -50 -10 L -140 -90", None, GREEN, 18)
    b += path("M -154 -112 L -122 -70 L -168 -62 Z", GREEN_DEEP, INK, OUT)
    b += path("M 60 -30 Q 120 -40 110 30 Q 104 56 58 50", None, INK, 26) + path("M 60 -30 Q 120 -40 110 30 Q 104 56 58 50", None, GREEN, 14)
    b += path("M -40 -50 Q 0 -110 40 -50", None, INK, 24) + path("M -40 -50 Q 0 -110 40 -50", None, GREEN, 12)
    b += ellipse(-30, 4, 10, 28, WHITE, extra='opacity="0.3"')
    return svg(320, 220, b, viewbox=(-180, -120, 320, 220))


def droplet():
    b = path("M 0 -16 Q 12 2 10 8 Q 6 16 0 16 Q -6 16 -10 8 Q -12 2 0 -16 Z", WATER, INK, 3)
    b += ellipse(-3, 4, 3, 5, WHITE, extra='opacity="0.5"')
    return svg(28, 40, b, viewbox=(-14, -20, 28, 40))


def boy_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "boy", d, loop, "level1")
    return {"idle": poses.sulk(C(3.0)).build(), "idle 2": poses.cheer(C(2.4)).build()}


def girl_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "girl", d, loop, "level1")
    return {"idle": poses.sulk(C(3.4)).build(), "idle 3": poses.gasp(C(1.0, False)).build(),
            "idle 2": poses.cheer(C(2.4)).build()}


def build(skeleton):
    write("art/level17/bg.svg", background())
    write("art/level17/bush.svg", bush())
    write("art/level17/watering_can.svg", watering_can())
    write("art/level17/droplet.svg", droplet())
    write("skeletons/boy_level17.json", animations.dump(skeleton(characters.boy(), boy_clips, write_parts=False)))
    write("skeletons/girl_level17.json", animations.dump(skeleton(characters.girl(), girl_clips, write_parts=False)))
