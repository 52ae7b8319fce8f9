"""Level 27: a snowy rooftop on Christmas night, Santa lost in the dark with his sack, the chimney
he is looking for, and an empty place in the sky where the moon should be."""
from svgkit import *
import animations, cast, characters, poses

FOLDER = "level27"
NIGHT_TOP, NIGHT_BOTTOM = "#3F4F86", "#8E9BD0"
SNOW, SNOW_DEEP = "#FFFFFF", "#D6E4F5"
SANTA_RED, SANTA_RED_DEEP = RED, RED_DEEP
MOON = (1070, 730)  # the moon's place, in background pixels (world 3.2, 6.2)


def background():
    W, H = BG_W, BG_H
    L, R, T, B = -BLEED_X - 20, W + BLEED_X + 20, -BLEED_Y - 20, H + BLEED_Y + 20
    defs = lin_grad("night", [("0", NIGHT_TOP), ("1", NIGHT_BOTTOM)])
    b = rect(L, T, R - L, 2000 - T, 0, "url(#night)")
    for k, (x, y) in enumerate(((120, 420), (380, 640), (640, 360), (1380, 520), (220, 980), (860, 1080), (1420, 1080),
                                (-180, 700), (1640, 300), (520, 1240), (1260, 1320))):
        b += poly(star_points(x, y, 18 if k % 3 else 24, 8), GOLD_LIGHT, INK, 3)
    # roofs of the town below, snow on each
    for x, w, top in ((-340, 520, 1500), (150, 420, 1620), (980, 460, 1540), (1400, 480, 1460)):
        b += rect(x, top, w, 2200 - top, 0, "#6E6A86", INK, OUT)
        b += path("M %s %s L %s %s L %s %s Z" % (f(x - 30), f(top), f(x + w / 2), f(top - 180), f(x + w + 30), f(top)), ROOF, INK, OUT)
        b += path("M %s %s L %s %s L %s %s" % (f(x - 10), f(top - 14), f(x + w / 2), f(top - 180), f(x + w + 10), f(top - 14)),
                  None, SNOW, 24)
        for wx in range(int(x + 60), int(x + w - 60), 150):
            b += rect(wx, top + 80, 70, 90, 10, GOLD_LIGHT, INK, OUT_FINE)
    # the near roof Santa stands on, its ridge running across, snow on top
    b += path("M %s 2000 L %s 1880 L %s 1880 L %s 2000 Z" % (f(L), f(L + 200), f(R - 200), f(R)), SNOW_DEEP, INK, OUT)
    b += rect(L, 1990, R - L, B - 1990, 0, ROOF, INK, OUT)
    for i, y in enumerate(range(2060, B, 90)):  # roof tiles in rows
        for x in range(L + (i % 2) * 60, R, 120):
            b += path("M %s %s q 60 50 120 0" % (f(x), f(y)), None, ROOF_DEEP, OUT_FINE)
    b += path("M %s 1990 Q 300 2030 600 1990 Q 900 2040 1200 1990 Q 1500 2030 %s 1990" % (f(L), f(R)), None, SNOW, 30)
    # the chimney, with a wreath, and a candle-lit window under the eaves
    b += rect(1040, 1560, 300, 470, 10, BRICK, INK, OUT)
    for y in range(1600, 2020, 60):
        b += path("M 1040 %s L 1340 %s" % (f(y), f(y)), None, MORTAR, OUT_FINE)
        off = 0 if (y // 60) % 2 else 50
        for x in range(1040 + off, 1340, 100):
            b += path("M %s %s L %s %s" % (f(x), f(y), f(x), f(y + 60)), None, MORTAR, OUT_FINE)
    b += rect(1010, 1520, 360, 70, 16, BRICK_DEEP, INK, OUT)
    b += path("M 1010 1530 Q 1190 1490 1370 1530", None, SNOW, 26)
    b += circle(1190, 1760, 70, None, LEAF_DEEP, 30) + circle(1190, 1760, 70, None, LEAF, 18)
    for a in (0, 120, 240):
        import math
        b += circle(1190 + 70 * math.cos(math.radians(a + 30)), 1760 + 70 * math.sin(math.radians(a + 30)), 12, RED, INK, 3)
    # the reindeer's sleigh waiting on the left ridge
    b += path("M 80 1890 L 80 1780 Q 80 1720 140 1720 L 440 1720 L 470 1800 L 420 1890 Z", GOLD, INK, OUT)
    b += path("M 40 1930 L 480 1930 Q 540 1930 540 1870", None, INK, 16) + path("M 40 1930 L 480 1930 Q 540 1930 540 1870", None, GREY, 8)
    b += rect(110, 1750, 300, 30, 12, GOLD_DEEP)
    return background_svg(b, defs)


def moon():
    """The full moon with a sleepy smile and its glow, drawn square so the circle fade opens all
    of it."""
    defs = rad_grad("glow", [("0", "#FFF6C9", 0.9), ("0.55", "#FFF6C9", 0.45), ("1", "#FFF6C9", 0)])
    b = rect(-230, -230, 460, 460, 0, "url(#glow)")
    b += circle(0, 0, 130, GOLD_LIGHT, INK, OUT)
    for x, y, r in ((-50, -60, 20), (60, 40, 26), (-30, 70, 14)):
        b += circle(x, y, r, "#F7D98A")
    b += path("M -62 -6 q 16 14 32 0 M 30 -6 q 16 14 32 0", None, INK, 6)
    b += path("M -28 40 Q 0 62 28 40", None, INK, 6)
    b += ellipse(-70, 26, 14, 9, BLUSH, extra='opacity="0.6"') + ellipse(70, 26, 14, 9, BLUSH, extra='opacity="0.6"')
    return svg(460, 460, b, (-230, -230, 460, 460), defs)


def moon_place():
    """The empty place in the sky: a faint dotted ring where a moon would fit."""
    return svg(300, 300, circle(0, 0, 118, None, WHITE, 8, 'stroke-dasharray="22 20" opacity="0.55"'), (-150, -150, 300, 300))


def dark():
    """The night: one colour, stretched over the screen by the template."""
    return svg(100, 100, rect(0, 0, 100, 100, 0, "#14122A"))


def santa():
    """The level 1 boy as Santa: a red suit with a belt, a white beard, a hat with a bobble."""
    m = {BLUE: SANTA_RED, BLUE_DEEP: SANTA_RED_DEEP, GOLD: WHITE, DENIM: SANTA_RED_DEEP, DENIM_DEEP: "#A02F36",
         RED: INK, SKIN_TAN: SKIN_LIGHT, SKIN_TAN_SH: SKIN_LIGHT_SH}
    hat = path("M -70 -356 Q -60 -446 10 -456 Q 80 -452 112 -396 L 92 -386 Q 70 -418 40 -422 Q 70 -386 66 -356 Z",
               SANTA_RED, INK, OUT)
    hat += rect(-76, -380, 152, 38, 19, WHITE, INK, OUT) + circle(110, -392, 22, WHITE, INK, OUT)
    sleeves = {}
    for s, side in ((-1, "left"), (1, "right")):  # red sleeves down to white cuffs, mittens left as they are
        sh, el = (s * 46, -214), (s * 60, -162)
        wr = (s * 67, -117)
        sleeves["arm_upper_" + side] = limb([sh, el], 27, SANTA_RED)
        sleeves["arm_lower_" + side] = limb([el, (wr[0], wr[1] - 22)], 26, SANTA_RED) + limb(
            [(wr[0] - s * 1, wr[1] - 24), (wr[0], wr[1] - 18)], 30, WHITE)
    beard = path("M -62 -290 Q -70 -214 -30 -190 Q 0 -178 30 -190 Q 70 -214 62 -290 Q 44 -254 20 -258 Q 0 -248 -20 -258 "
                 "Q -44 -254 -62 -290 Z", WHITE, INK, OUT)
    moustache = path("M -30 -270 Q -14 -284 0 -272 Q 14 -284 30 -270 Q 14 -260 0 -266 Q -14 -260 -30 -270 Z", WHITE, INK, 4)
    belt = rect(-52, -134, 104, 20, 4, INK) + rect(-14, -138, 28, 28, 5, GOLD, INK, 3)
    parts = cast.variant(characters.boy(), "boy", "santa", m, replace={"hair": [("hair", hat)]},
                         extra=dict(sleeves, head=beard, torso=belt + path("M 0 -226 L 0 -136", None, WHITE, 10)))
    for p in parts:
        if p.name == "mouth":
            p.half = (34, 22)
            p.variants = [(s, b + moustache) for s, b in p.variants]
        if p.name == "hair":
            p.half = (124, 126)
    return parts


def santa_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "santa", d, loop, FOLDER)
    lost = C(2.4)  # "animation": peering into the dark, a hand over his brows
    lost.face("eyes", [(0, "eyes_open"), (1.9, "eyes_closed"), (2.0, "eyes_open")])
    lost.face("brows", [(0, "brows_raised")])
    lost.face("mouth", [(0, "mouth_sad")])
    lost.rot("head", [(0, 0), (0.6, 9), (1.2, 0), (1.8, -9), (2.4, 0)])
    lost.rot("arm_upper_right", [(0, 150), (2.4, 150)])
    lost.rot("arm_lower_right", [(0, 60), (1.2, 70), (2.4, 60)])
    lost.rot("arm_upper_left", [(0, -8), (2.4, -8)])
    animations.breathing(lost, 2.4)
    return {"animation": lost.build(), "animation2": poses.cheer(C(2.4)).build()}


def sack():
    b = path("M -90 60 Q -110 -40 -40 -80 L 40 -80 Q 110 -40 90 60 Q 0 90 -90 60 Z", WOOD, INK, OUT)
    b += path("M -40 -80 Q 0 -100 40 -80", None, GOLD, 10)
    b += rect(-20, -130, 50, 50, 8, GREEN, INK, OUT_FINE) + rect(-2, -130, 12, 50, 0, RED)
    b += path("M -50 0 Q -30 20 -10 0", None, WOOD_DEEP, OUT_FINE)
    return svg(240, 260, b, (-120, -150, 240, 260))


def build(skeleton):
    write("art/level27/bg.svg", background())
    write("art/level27/moon.svg", moon())
    write("art/level27/moon_place.svg", moon_place())
    write("art/level27/dark.svg", dark())
    write("art/level27/sack.svg", sack())
    write("skeletons/santa.json", animations.dump(skeleton(santa(), santa_clips, FOLDER)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
