"""Level 3: a rope bridge over a river gorge, a grumpy old man blocking it and the girl of level 1."""
import math
from svgkit import *
import animations, cast, characters, scenery

FOLDER = "level3"
RIVER, RIVER_DEEP = "#5FB8F0", "#3A8FD0"


def background():
    W, H = BG_W, BG_H
    L, R, B = -BLEED_X - 10, W + BLEED_X + 10, H + BLEED_Y  # the bleed's outer edges
    defs, b = scenery.sky(W, 1900, sun=(300, 380))
    b += scenery.cloud(760, 330, 1.1) + scenery.cloud(1150, 640, 0.8) + scenery.cloud(120, 760, 0.7)
    b += scenery.cloud(-240, 200, 0.9) + scenery.cloud(420, -340, 1.1) + scenery.cloud(1450, -220, 1.0)
    # far hills, then the gorge's back wall
    b += path("M %s 1300 Q -160 1190 -10 1260 Q 300 1020 620 1200 Q 900 1040 1200 1180 Q 1380 1100 1510 1160 "
              "Q 1660 1230 %s 1140 L %s 1900 L %s 1900 Z" % (f(L), f(R), f(R), f(L)), GRASS, INK, OUT)
    b += path("M %s 1350 Q 150 1320 420 1300 Q 600 1300 760 1360 Q 1100 1270 1510 1350 Q 1660 1380 %s 1330 "
              "L %s 1900 L %s 1900 Z" % (f(L), f(R), f(R), f(L)), GRASS_DEEP, INK, OUT)
    b += rect(300, 1480, 900, 800, 0, PLASTER_DEEP, INK, OUT)
    for y in range(1560, 2240, 110):
        b += path("M 330 %s Q 600 %s 880 %s Q 1040 %s 1170 %s" % (f(y), f(y - 24), f(y + 8), f(y - 14), f(y + 4)),
                  None, "#D3B68F", OUT_FINE)
    # the river far below, with its waves
    b += rect(L, 2140, R - L, B - 2130, 0, RIVER, INK, OUT)
    b += rect(L, 2400, R - L, B - 2390, 0, RIVER_DEEP)
    for i, y in enumerate((2210, 2300, 2480, 2590, 2760, 2930, 3100, 3270)):
        for x in range(60 + (i % 2) * 110 - 460, R, 230):
            b += path("M %s %s q 25 -18 50 0 q 25 18 50 0" % (f(x), f(y)), None, WHITE, 6, 'opacity="0.7"')
    # the two cliffs, grass on top: the bridge runs between their edges at y 1480
    for side in (-1, 1):
        x0 = L if side < 0 else R
        edge = 330 if side < 0 else W - 330
        d = "M %s 1470 L %s 1470 Q %s 1700 %s 1900 Q %s 2080 %s 2200 L %s 2200 Z" % (
            f(x0), f(edge), f(edge + side * 20), f(edge - side * 30), f(edge + side * 10), f(edge - side * 20), f(x0))
        b += path(d, BRICK_DEEP, INK, OUT)
        for k in range(7):
            yy = 1600 + (k % 4) * 140
            xx = edge - side * (60 + 40 * (k % 2) + 260 * (k // 4))
            b += path("M %s %s l %s 10 l %s -6" % (f(xx), f(yy), f(-side * 60), f(-side * 50)),
                      None, BRICK, OUT_FINE + 2)
        b += rect(min(x0, edge) - 10, 1430, abs(edge - x0) + 20, 60, 24, GRASS, INK, OUT)
        for k in range(int(abs(edge - x0) // 60)):
            gx = min(x0, edge) + 40 + k * 60
            b += path("M %s 1432 q 6 -24 12 0 q 6 -28 12 0" % f(gx), None, GRASS_DEEP, 5)
    b += scenery.tree(-170, 1440, 300, 140) + scenery.tree(1680, 1440, 280, 130)
    b += scenery.tree(120, 1440, 260, 120)
    b += scenery.bush(1230, 1440, 260)
    # rocks in the river below the cliffs
    for x, y, r in ((-120, 2820, 60), (1620, 2700, 70), (300, 3150, 50), (1250, 3080, 56)):
        b += ellipse(x, y, r * 1.4, r * 0.8, GREY, INK, OUT) + ellipse(x - r * 0.4, y - r * 0.3, r * 0.4, r * 0.18, WHITE, extra='opacity="0.3"')
    return background_svg(b, defs)


def bridge():
    """The rope bridge, 11 x 2.6 units: deck planks, posts and rope rails with gaps between, so
    only wood and rope count as bridge when it is rubbed away."""
    W, H = 1100, 260
    b = ""
    deck_y = 190
    sag = lambda x, depth: depth * (1 - ((x - W / 2) / (W / 2)) ** 2)
    rail = [(x, 40 + sag(x, 40)) for x in range(20, W - 19, 20)]
    low = [(x, deck_y - 6 + sag(x, 30)) for x in range(20, W - 19, 20)]
    for x in range(60, W - 40, 70):  # hangers between rail and deck
        b += path("M %s %s L %s %s" % (f(x), f(40 + sag(x, 40)), f(x), f(deck_y + sag(x, 30))), None, INK, 11)
        b += path("M %s %s L %s %s" % (f(x), f(40 + sag(x, 40)), f(x), f(deck_y + sag(x, 30))), None, "#D9B27C", 5)
    for x in range(30, W - 40, 44):  # planks
        y = deck_y + sag(x + 20, 30)
        b += rect(x, y - 8, 40, 44, 6, WOOD if (x // 44) % 3 else "#C98A5A", INK, OUT)
        b += path("M %s %s L %s %s" % (f(x + 8), f(y + 6), f(x + 30), f(y + 6)), None, WOOD_DEEP, OUT_FINE)
    for pts_ in (rail, low):
        b += polyline(pts_, INK, 16) + polyline(pts_, "#D9B27C", 8)
    for x in (26, W - 26):  # posts at both ends
        b += rect(x - 18, 20, 36, H - 24, 10, WOOD, INK, OUT)
        b += circle(x, 30, 12, WOOD_DEEP, INK, OUT_FINE)
    return svg(W, H, b)


def old_man_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "oldman", d, loop, FOLDER)
    idle = C(2.4)  # hands on hips, shaking his head: nobody crosses
    for s, side in ((-1, "left"), (1, "right")):
        idle.rot("arm_upper_" + side, [(0, s * 32), (1.2, s * 35), (2.4, s * 32)])
        idle.rot("arm_lower_" + side, [(0, -s * 105), (2.4, -s * 105)])
    idle.rot("head", [(0, 0), (0.3, 5), (0.6, -5), (0.9, 5), (1.2, 0), (2.4, 0)])
    animations.breathing(idle, 2.4)
    idle.face("eyes", [(0, "eyes_open"), (1.7, "eyes_closed"), (1.82, "eyes_open")])
    idle.face("brows", [(0, "brows_normal")])
    idle.face("mouth", [(0, "mouth_sad")])

    fall = C(0.6)  # "animation2": arms and legs flailing as the bridge goes
    fall.face("eyes", [(0, "eyes_surprised")])
    fall.face("brows", [(0, "brows_raised")])
    fall.face("mouth", [(0, "mouth_open")])
    fall.rot("arm_upper_left", [(0, -140), (0.15, -110), (0.3, -150), (0.45, -110), (0.6, -140)])
    fall.rot("arm_upper_right", [(0, 140), (0.15, 110), (0.3, 150), (0.45, 110), (0.6, 140)])
    fall.rot("arm_lower_left", [(0, -20), (0.3, 20), (0.6, -20)])
    fall.rot("arm_lower_right", [(0, 20), (0.3, -20), (0.6, 20)])
    fall.rot("leg_left", [(0, -25), (0.3, 10), (0.6, -25)])
    fall.rot("leg_right", [(0, 10), (0.3, -25), (0.6, 10)])
    fall.rot("head", [(0, -6), (0.3, 6), (0.6, -6)])
    return {"idle": idle.build(), "animation2": fall.build()}


def girl_clips(parts):
    clips = animations.girl(parts)  # her idle from level 1
    laugh = animations.Clip(parts, "girl", 1.2)  # "animation3": points at the splash and laughs
    laugh.face("eyes", [(0, "eyes_happy")])
    laugh.face("brows", [(0, "brows_normal")])
    laugh.face("mouth", [(0, "mouth_laugh")])
    laugh.rot("arm_upper_right", [(0, 80), (1.2, 80)])
    laugh.rot("arm_lower_right", [(0, 15), (0.6, 25), (1.2, 15)])
    laugh.rot("arm_upper_left", [(0, -20), (1.2, -20)])
    laugh.rot("arm_lower_left", [(0, 70), (1.2, 70)])
    laugh.rot("torso", [(0, 0), (0.15, 4), (0.3, -2), (0.45, 4), (0.6, 0), (0.75, 4), (0.9, -2), (1.05, 4), (1.2, 0)])
    laugh.rot("head", [(0, 6), (0.3, 12), (0.6, 6), (0.9, 12), (1.2, 6)])
    laugh.move("pelvis", [(0, (0, 0)), (0.3, (0, 0.12)), (0.6, (0, 0)), (0.9, (0, 0.12)), (1.2, (0, 0))])
    return {"idle": clips["idle"], "animation3": laugh.build()}


def build(skeleton):
    write("art/level3/bg.svg", background())
    write("art/level3/bridge.svg", bridge())
    write("skeletons/oldman.json", animations.dump(skeleton(cast.old_man(), old_man_clips, FOLDER)))
    write("skeletons/girl_level3.json",
          animations.dump(skeleton(characters.girl(), girl_clips, "level1", write_parts=False)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
