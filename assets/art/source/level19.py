"""Level 19: a living room, a girl looking for her kitten, and the long cloth over the table that
the kitten hides under, its tail peeking out."""
import math
from svgkit import *
import animations, characters, scenery

FOLDER = "level19"
WALL, WALL_DEEP = "#CFE6FF", "#B8D6F5"
CLOTH, CLOTH_DEEP = RED, RED_DEEP
FUR, FUR_DEEP = ORANGE, ORANGE_DEEP
CLOTH_BOX = (520, 1520, 780, 680)  # left, top, width, height of the cloth's picture


def background():
    W, H = BG_W, BG_H
    L, R, T, B = -BLEED_X - 10, W + BLEED_X + 10, -BLEED_Y - 10, H + BLEED_Y + 10
    b = rect(L, T, R - L, 2100 - T, 0, WALL)
    for x in range(-280, R, 120):  # wallpaper of little diamonds
        for y in range(-640, 2060, 150):
            dx = 60 if (y // 150) % 2 else 0
            b += poly([(x + dx, y - 14), (x + dx + 10, y), (x + dx, y + 14), (x + dx - 10, y)], WALL_DEEP)
    b += rect(L, 2040, R - L, 40, 10, WHITE, INK, OUT)  # skirting
    b += rect(L, 2080, R - L, B - 2080, 0, WOOD, INK, OUT)
    for i, y in enumerate(range(2170, B, 100)):
        b += path("M %s %s L %s %s" % (f(L), f(y), f(R), f(y)), None, WOOD_DEEP, OUT_FINE)
        for x in range(-300 + (i % 3) * 140, R, 420):
            b += path("M %s %s L %s %s" % (f(x), f(y - 100), f(x), f(y)), None, WOOD_DEEP, OUT_FINE)
    # a window with the garden outside, a shelf, and a framed photo of the kitten
    b += rect(820, 520, 520, 600, 18, WHITE, INK, OUT)
    b += rect(848, 548, 464, 544, 6, SKY_TOP)
    b += rect(848, 900, 464, 192, 0, GRASS)
    b += scenery.cloud(900, 660, 0.7) + scenery.tree(1200, 960, 120, 70)
    b += rect(1068, 548, 24, 544, 0, WHITE, INK, OUT_FINE) + rect(848, 808, 464, 24, 0, WHITE, INK, OUT_FINE)
    b += rect(800, 1110, 560, 40, 12, WHITE, INK, OUT)
    b += rect(150, 620, 300, 260, 16, WOOD, INK, OUT) + rect(176, 646, 248, 208, 6, "#FFE9A8")
    b += kitten_face(300, 770, 0.9)
    b += rect(90, 1060, 440, 28, 8, WOOD, INK, OUT)
    b += rect(120, 960, 50, 100, 8, BLUE, INK, OUT_FINE) + rect(176, 980, 44, 80, 8, GOLD, INK, OUT_FINE)
    b += ellipse(420, 1020, 60, 40, GREEN, INK, OUT_FINE) + path("M 420 980 Q 430 940 460 930", None, LEAF_DEEP, 8)
    # the bare table (seen when the cloth is gone) with the kitten's hiding place under it
    x0, y0, w, h = CLOTH_BOX
    b += rect(x0 + 40, 1600, w - 80, 46, 14, WOOD, INK, OUT)
    for lx in (x0 + 80, x0 + w - 110):
        b += rect(lx, 1640, 30, 2140 - 1640, 10, WOOD_DEEP, INK, OUT)
    b += ellipse(x0 + w / 2, 2150, w / 2 - 20, 30, "#000000", extra='opacity="0.08"')
    # the kitten's empty basket and bowl by the girl
    b += ellipse(120, 2290, 170, 64, WOOD, INK, OUT) + ellipse(120, 2268, 134, 42, PURPLE, INK, OUT_FINE)
    b += path("M -30 2284 Q 120 2356 270 2284", None, WOOD_DEEP, OUT_FINE)
    b += ellipse(1430, 2300, 90, 34, BLUE, INK, OUT) + ellipse(1430, 2286, 66, 16, WHITE)
    b += path("M 1400 2284 q 20 -14 40 0 l 14 -8 l 0 16 l -14 -8", None, ORANGE_DEEP, 5)
    # a rug and a lamp
    b += ellipse(760, 2560, 600, 140, GREEN, INK, OUT) + ellipse(760, 2560, 520, 100, None, WHITE, 8, 'stroke-dasharray="24 18"')
    b += rect(-230, 1500, 24, 560, 8, INK) + path("M -300 1500 L -136 1500 L -170 1380 L -270 1380 Z", GOLD_LIGHT, INK, OUT)
    return background_svg(b)


def kitten_face(x, y, s):
    b = ""
    for side in (-1, 1):
        b += poly([(x + side * 56 * s, y - 30 * s), (x + side * 44 * s, y - 90 * s), (x + side * 12 * s, y - 56 * s)], FUR, INK, OUT_FINE)
    b += ellipse(x, y, 64 * s, 54 * s, FUR, INK, OUT_FINE)
    for side in (-1, 1):
        b += ellipse(x + side * 22 * s, y - 8 * s, 7 * s, 10 * s, INK)
        b += circle(x + side * 22 * s + 2 * s, y - 12 * s, 2.6 * s, WHITE)
        for k in (-1, 1):
            b += path("M %s %s L %s %s" % (f(x + side * 30 * s), f(y + 12 * s), f(x + side * 66 * s), f(y + (12 + k * 8) * s)), None, INK, 3)
    b += poly([(x - 7 * s, y + 8 * s), (x + 7 * s, y + 8 * s), (x, y + 16 * s)], TONGUE)
    b += path("M %s %s q %s %s %s 0 q %s %s %s 0" % (f(x - 12 * s), f(y + 22 * s), f(6 * s), f(8 * s), f(12 * s),
                                                   f(6 * s), f(8 * s), f(12 * s)), None, INK, 3)
    return b


def kitten():
    """The kitten sitting under the table, its tail reaching out past the cloth's right edge."""
    b = path("M 70 20 Q 200 40 250 -10 Q 276 -40 250 -64 Q 236 -44 226 -30 Q 196 4 76 -2 Z", FUR, INK, OUT)
    b += path("M 236 -52 Q 244 -44 236 -32", None, FUR_DEEP, OUT_FINE)
    b += ellipse(0, 0, 92, 74, FUR, INK, OUT)
    for k in (-1, 0, 1):
        b += path("M %s -60 Q %s -40 %s -24" % (f(k * 30), f(k * 30 + 8), f(k * 30)), None, FUR_DEEP, OUT_FINE)
    for side in (-1, 1):
        b += ellipse(side * 40, 64, 24, 14, FUR, INK, OUT_FINE)
    b += kitten_face(0, -110, 1.0)
    return svg(560, 360, b, (-280, -220, 560, 360))


def cloth():
    """The long cloth over the table, down to the floor."""
    x0, y0, w, h = CLOTH_BOX
    top = y0 + 70
    d = ("M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        f(x0 + 20), f(top), f(x0 + w / 2), f(top - 20), f(x0 + w - 20), f(top),
        f(x0 + w - 10), f(y0 + h - 40), f(x0 + w * 0.75), f(y0 + h - 10), f(x0 + w / 2), f(y0 + h - 40),
        f(x0 + w * 0.25), f(y0 + h - 10), f(x0 + 10), f(y0 + h - 40), f(x0 + 10), f(y0 + h - 40), f(x0 + 20), f(top)))
    b = path(d, CLOTH, INK, OUT)
    for k in range(1, 6):  # folds
        x = x0 + k * w / 6
        b += path("M %s %s Q %s %s %s %s" % (f(x), f(top + 60), f(x + 14), f(y0 + h * 0.6), f(x - 6), f(y0 + h - 50)), None, CLOTH_DEEP, OUT_FINE + 2)
    for i in range(10):  # white dots
        b += circle(x0 + 70 + (i % 5) * 150 + (40 if i >= 5 else 0), y0 + 200 + (i // 5) * 180, 16, WHITE, extra='opacity="0.8"')
    # the table top under the cloth, seen from a little above
    b += path("M %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % (
        f(x0 + 20), f(top), f(x0 + w / 2), f(top - 20), f(x0 + w - 20), f(top), f(x0 + w - 40), f(top - 40),
        f(x0 + w / 2), f(top - 56), f(x0 + 40), f(top - 40)), "#FF7A80", INK, OUT)
    return svg(w, h, b, (x0, y0, w, h))


def girl_clips(parts):
    clips = animations.girl(parts)
    look = animations.Clip(parts, "girl", 2.4)  # "idle": worried, looking left and right
    look.face("eyes", [(0, "eyes_open"), (1.9, "eyes_closed"), (2.0, "eyes_open")])
    look.face("brows", [(0, "brows_raised")])
    look.face("mouth", [(0, "mouth_sad")])
    look.rot("head", [(0, 0), (0.6, 10), (1.2, 0), (1.8, -10), (2.4, 0)])
    look.rot("arm_upper_left", [(0, -10), (2.4, -10)])
    look.rot("arm_lower_left", [(0, 140), (1.2, 130), (2.4, 140)])  # a hand at her mouth
    look.rot("arm_upper_right", [(0, 6), (2.4, 6)])
    animations.breathing(look, 2.4)

    happy = animations.Clip(parts, "girl", 1.0)  # "3-happy": hops with both arms up, laughing
    happy.face("eyes", [(0, "eyes_happy")])
    happy.face("brows", [(0, "brows_normal")])
    happy.face("mouth", [(0, "mouth_laugh")])
    for side, s in (("left", -1), ("right", 1)):
        happy.rot("arm_upper_" + side, [(0, s * 145), (0.25, s * 160), (0.5, s * 145), (0.75, s * 160), (1.0, s * 145)])
        happy.rot("arm_lower_" + side, [(0, -s * 25), (0.5, -s * 40), (1.0, -s * 25)])
    happy.move("pelvis", [(0, (0, 0)), (0.15, (0, -0.04)), (0.35, (0, 0.26)), (0.55, (0, 0)), (1.0, (0, 0))])
    happy.scale("torso", [(0, (1, 1)), (0.15, (1.03, 0.96)), (0.35, (0.98, 1.04)), (0.55, (1, 1)), (1.0, (1, 1))])
    happy.rot("head", [(0, 0), (0.35, 8), (0.7, -6), (1.0, 0)])
    return {"idle": look.build(), "3-happy": happy.build(), "animation": clips["animation"]}


def build(skeleton):
    write("art/level19/bg.svg", background())
    write("art/level19/cloth.svg", cloth())
    write("art/level19/kitten.svg", kitten())
    write("skeletons/girl_level19.json",
          animations.dump(skeleton(characters.girl(), girl_clips, "level1", write_parts=False)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
