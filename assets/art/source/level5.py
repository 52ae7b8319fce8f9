"""Level 5: a rose garden, a shy beauty in a rose-red dress, and the flowers that burst around her."""
import math
from svgkit import *
import animations, cast, characters, scenery

FOLDER = "level5"
ROSE, ROSE_DEEP, ROSE_LIGHT = RED, RED_DEEP, "#FF8F8F"
HAIR_GOLD = "#E0A63A"


def garden(m, my):
    """The garden drawn over the background and past it by m at the sides and my at the top and
    bottom (the background's bleed), so a screen wider (up to 3:4) or taller (up to 9:21) than the
    background still sees garden, not a bar."""
    W, H = 1500, 2700
    e = max(m, my) + 20  # outlined shapes run past the picture's edge, so no outline lies along it
    # Repeated details keep one lattice whatever the margin, so the surround meets the picture.
    start = lambda x0, step: x0 - step * math.ceil(m / step)
    # in picture units, so the surround's taller sky shades exactly as the picture's
    defs = ('<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1500">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>\n' % (SKY_TOP, SKY_BOTTOM))
    b = rect(-m, -my, W + 2 * m, 1500 + my, 0, "url(#sky)")
    b += circle(1220, 340, 110, GOLD_LIGHT, extra='opacity="0.9"') + circle(1220, 340, 78, GOLD)
    b += scenery.cloud(180, 300, 1.0) + scenery.cloud(700, 520, 0.8) + scenery.cloud(-120, 640, 0.7)
    b += scenery.cloud(1480, 700, 0.7)
    b += path("M %s 1180 L -20 1180 Q 300 960 700 1120 Q 1050 980 1520 1100 L %s 1100 L %s 1600 L %s 1600 Z" % (
              f(-e), f(W + e), f(W + e), f(-e)),
              GRASS, INK, OUT)
    # a clipped hedge wall with roses, across the whole garden
    b += rect(-e - 40, 1250, W + 2 * e + 80, 420, 40, LEAF, INK, OUT)
    for x in range(start(40, 120), W + m, 120):
        b += path("M %s 1300 q 30 -24 60 0" % f(x), None, LEAF_DEEP, OUT_FINE)
        b += path("M %s 1470 q 30 -24 60 0" % f(x + 60), None, LEAF_DEEP, OUT_FINE)
    for x in range(start(70, 170), W + m, 170):
        y = 1340 + ((x - 70) // 170 % 3) * 90
        b += rose(x, y, 22)
    # the white garden arch behind her, roses climbing it
    for s in (-1, 1):
        b += rect(750 + s * 330 - 28, 1000, 56, 900, 14, WHITE, INK, OUT)
    b += path("M 392 1030 Q 750 640 1108 1030 L 1052 1030 Q 750 720 448 1030 Z", WHITE, INK, OUT)
    for k in range(9):
        a = math.radians(180 - k * 22.5)
        b += rose(750 + 330 * math.cos(a), 1030 - 300 * math.sin(a), 26 if k % 2 else 20)
        b += leaf(750 + 300 * math.cos(a), 1050 - 270 * math.sin(a), k * 40)
    # lawn and the stone path to the arch
    b += rect(-e, 1640, W + 2 * e, H - 1640 + e, 0, GRASS, INK, OUT)
    bottom = H + e
    spread = 0.26 * (bottom - 1700)  # the path widens by 0.26 px a px towards the viewer
    b += path("M 600 1700 L 900 1700 L %s %s L %s %s Z" % (f(900 + spread), f(bottom), f(600 - spread), f(bottom)),
              PAVE, INK, OUT)
    for i, y in enumerate(range(1780, H + my, 150)):
        w = 150 + (y - 1700) * 0.3
        b += path("M %s %s L %s %s" % (f(750 - w), f(y), f(750 + w), f(y)), None, PAVE_DEEP, OUT_FINE)
        for k in (-1, 1):
            b += path("M %s %s L %s %s" % (f(750 + k * w * 0.35 + (i % 2) * 30), f(y), f(750 + k * w * 0.35 + (i % 2) * 30),
                                            f(y + 150)), None, PAVE_DEEP, OUT_FINE)
    for x in range(start(20, 90), W + m, 90):  # grass tufts
        for y in range(1760, H + my, 420):
            if not (380 < x < 1120):
                b += path("M %s %s q 6 -24 12 0 q 6 -28 12 0" % (f(x), f(y)), None, GRASS_DEEP, 5)
    # flower beds on both sides of the path
    for side in (-1, 1):
        cx = 750 + side * 620
        b += ellipse(cx, 2300, 330, 120, WOOD_DEEP, INK, OUT)
        for k in range(7):
            fx = cx - 240 + k * 80
            b += scenery.flower(fx, 2230 + (k % 2) * 40, (ROSE_LIGHT, GOLD, WHITE, PURPLE)[k % 4])
        b += scenery.bush(cx - 300, 1700, 240)
    b += butterfly(300, 1000) + butterfly(1260, 1160)
    return svg(W + 2 * m, H + 2 * my, stage_under(m, my) + b, viewbox=(-m, -my, W + 2 * m, H + 2 * my), defs=defs)


def rose(x, y, r):
    b = circle(x, y, r, ROSE, INK, OUT_FINE)
    b += path("M %s %s Q %s %s %s %s Q %s %s %s %s" % (f(x - r * 0.5), f(y), f(x), f(y - r * 0.7), f(x + r * 0.5), f(y),
                                                      f(x), f(y + r * 0.5), f(x - r * 0.2), f(y - r * 0.1)),
              None, ROSE_DEEP, OUT_FINE)
    return b + circle(x - r * 0.35, y - r * 0.4, r * 0.2, WHITE, extra='opacity="0.3"')


def leaf(x, y, turn):
    return path("M %s %s q 14 -18 30 0 q -16 16 -30 0 Z" % (f(x), f(y)), LEAF, INK, 3,
                'transform="rotate(%s %s %s)"' % (f(turn), f(x), f(y)))


def butterfly(x, y):
    b = ""
    for s in (-1, 1):
        b += ellipse(x + s * 22, y - 10, 22, 16, GOLD, INK, OUT_FINE)
        b += ellipse(x + s * 16, y + 14, 14, 11, ORANGE, INK, OUT_FINE)
    return b + rect(x - 5, y - 22, 10, 46, 5, INK)


def petal():
    """One flower of the burst, 0.5 units across."""
    b = ""
    for i in range(5):
        a = math.radians(i * 72 - 90)
        b += ellipse(13 * math.cos(a), 13 * math.sin(a), 11, 11, ROSE_LIGHT, INK, 3)
    b += circle(0, 0, 8, GOLD, INK, 3)
    return svg(50, 50, b, viewbox=(-25, -25, 50, 50))


def swipe_hint():
    """A dashed stroke with an arrowhead, straight across: swipe this way."""
    b = path("M -190 0 L 150 0", None, INK, 22, 'stroke-dasharray="30 20"')
    b += path("M -190 0 L 150 0", None, ORANGE, 12, 'stroke-dasharray="30 20"')
    b += path("M 200 0 L 140 -36 L 140 36 Z", ORANGE, INK, OUT)
    return svg(420, 100, b, viewbox=(-210, -50, 420, 100))


def beauty():
    """The girl of level 1 dressed up: golden hair falling to her shoulders, a rose in it, and a
    rose-red dress."""
    m = {HAIR_AUBURN: HAIR_GOLD, "#DB8050": GOLD_LIGHT, PURPLE: ROSE, PURPLE_DEEP: ROSE_DEEP, RED: GOLD}
    parts = cast.variant(characters.girl(), "girl", "beauty", m, extra={"hair": rose(50, -360, 22)})
    for p in parts:
        if p.name == "hair_back":  # long hair down her back, below the shoulders
            p.half = (104, 120)
            long_hair = ("M -70 -300 Q -96 -240 -90 -180 Q -84 -150 -50 -158 L 50 -158 Q 84 -150 90 -180 "
                         "Q 96 -240 70 -300 Z")
            p.variants = [("beauty_hair_back", path(long_hair, HAIR_GOLD, INK, OUT)
                           + path("M -60 -230 Q -66 -200 -56 -176 M 60 -230 Q 66 -200 56 -176", None, GOLD_LIGHT, OUT_FINE))]
    return parts


def beauty_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "beauty", d, loop, FOLDER)
    idle = C(3.0)  # shy: hands folded in front, head bowed a little, glancing down
    animations.breathing(idle, 3.0)
    for s, side in ((1, "left"), (-1, "right")):
        idle.rot("arm_upper_" + side, [(0, s * 12), (1.5, s * 14), (3.0, s * 12)])
        idle.rot("arm_lower_" + side, [(0, s * 70), (3.0, s * 70)])
    idle.rot("head", [(0, 8), (1.5, 11), (3.0, 8)])
    idle.rot("torso", [(0, 0), (1.5, 1.5), (3.0, 0)])
    idle.face("eyes", [(0, "eyes_closed"), (1.2, "eyes_open"), (1.6, "eyes_closed")])
    idle.face("brows", [(0, "brows_normal")])
    idle.face("mouth", [(0, "mouth_neutral")])

    twirl = C(1.6, False)  # "animation2": arms thrown up, a hop and a laugh, holding the pose
    twirl.face("eyes", [(0, "eyes_surprised"), (0.3, "eyes_happy")])
    twirl.face("brows", [(0, "brows_raised"), (0.3, "brows_normal")])
    twirl.face("mouth", [(0, "mouth_open"), (0.3, "mouth_laugh")])
    for s, side in ((-1, "left"), (1, "right")):
        twirl.rot("arm_upper_" + side, [(0, s * 20), (0.3, s * 140), (0.8, s * 125), (1.6, s * 135)])
        twirl.rot("arm_lower_" + side, [(0, s * 10), (0.3, -s * 20), (1.6, -s * 10)])
    twirl.rot("torso", [(0, 0), (0.3, -4), (0.6, 4), (0.9, -2), (1.6, 0)])
    twirl.rot("head", [(0, 6), (0.3, -8), (0.8, 6), (1.6, -4)])
    twirl.move("pelvis", [(0, (0, 0)), (0.3, (0, 0.25)), (0.6, (0, 0)), (0.9, (0, 0.12)), (1.2, (0, 0)), (1.6, (0, 0))])
    twirl.scale("torso", [(0, (1, 1)), (0.6, (1.02, 0.97)), (0.9, (1, 1)), (1.6, (1, 1))])
    return {"idle": idle.build(), "animation2": twirl.build()}


def build(skeleton):
    write("art/level5/bg.svg", garden(BLEED_X, BLEED_Y))
    write("art/level5/flower.svg", petal())
    write("art/level5/swipe_hint.svg", swipe_hint())
    write("skeletons/beauty.json", animations.dump(skeleton(beauty(), beauty_clips, FOLDER)))
