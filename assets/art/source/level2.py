"""Level 2 (a park with a stone statue missing its smile) and the older Level2 template's heart."""
import math
from svgkit import *
import animations, cast, scenery
from level1 import heart_path

FOLDER = "level2"


def background():
    W, H = BG_W, BG_H
    L, R, B = -BLEED_X - 10, W + BLEED_X + 10, H + BLEED_Y  # the bleed's outer edges
    defs, b = scenery.sky(W, 1800)
    b += scenery.cloud(140, 430, 1.2) + scenery.cloud(900, 560, 0.9) + scenery.cloud(520, 820, 0.7)
    b += scenery.cloud(-250, 120, 0.9) + scenery.cloud(640, -360, 1.1) + scenery.cloud(1480, -120, 1.0)
    # far hedge line and trees behind the lawn, two more in the bleed
    b += rect(L, 1560, R - L, 260, 0, LEAF_DEEP, INK, OUT)
    b += scenery.tree(-190, 1610, 380, 170) + scenery.tree(1690, 1600, 400, 180)
    b += scenery.tree(130, 1640, 420, 190) + scenery.tree(1380, 1620, 460, 210)
    b += scenery.tree(430, 1600, 300, 130) + scenery.tree(1090, 1590, 280, 120)
    b += scenery.bush(-340, 1700, 300) + scenery.bush(1540, 1700, 300)
    b += scenery.bush(-40, 1700, 420) + scenery.bush(1120, 1700, 420)
    # lawn with a sandy path curving to the statue and on towards the viewer
    b += rect(L, 1700, R - L, B - 1690, 0, GRASS, INK, OUT)
    b += path("M 560 1780 Q 600 1960 380 2200 Q 230 2380 260 2710 Q 280 3000 180 3410 L 1320 3410 "
              "Q 1220 3000 1240 2710 Q 1270 2380 1120 2200 Q 900 1960 940 1780 Z", PAVE, INK, OUT)
    for y in (1900, 2050, 2220, 2410, 2600, 2800, 3000, 3200):
        b += path("M %s %s Q 750 %s %s %s" % (f(520 - (y - 1800) * 0.2), f(y), f(y + 20), f(980 + (y - 1800) * 0.2), f(y)),
                  None, PAVE_DEEP, OUT_FINE)
    # grass tufts and flower beds
    for x, y in ((120, 1900), (260, 2080), (1320, 1930), (1200, 2120), (90, 2440), (1410, 2480),
                 (-200, 1980), (1650, 2050), (-120, 2760), (1560, 2820), (20, 3150), (1480, 3230)):
        b += path("M %s %s q 6 -26 12 0 q 6 -30 12 0 q 6 -22 12 0" % (f(x), f(y)), None, GRASS_DEEP, 5)
    beds = ((110, 2260), (190, 2300), (280, 2250), (1220, 2290), (1310, 2250), (1400, 2300),
            (-230, 2330), (-150, 2290), (1620, 2330), (1700, 2290), (-60, 2980), (1550, 3020))
    for i, (x, y) in enumerate(beds):
        b += scenery.flower(x, y, (RED, "#FFD3D8", PURPLE)[i % 3])
    # a bench on the left, a lamp on the right
    b += rect(70, 1830, 300, 34, 12, WOOD, INK, OUT) + rect(70, 1880, 300, 30, 12, WOOD, INK, OUT)
    for x in (100, 320):
        b += rect(x, 1910, 24, 70, 6, INK)
    b += rect(1290, 1380, 26, 560, 10, PURPLE_DEEP, INK, OUT)
    b += rect(1250, 1320, 106, 80, 26, GOLD_LIGHT, INK, OUT)
    b += path("M 1262 1330 L 1344 1330", None, WHITE, 6, 'opacity="0.5"')
    return background_svg(b, defs)


def pedestal():
    """The statue's stone plinth; its top edge is the sprite's upper quarter line."""
    b = rect(-170, -130, 340, 60, 14, cast.STONE_LIGHT, INK, OUT)
    b += rect(-140, -74, 280, 190, 8, cast.STONE, INK, OUT)
    b += rect(-180, 110, 360, 50, 14, cast.STONE_DEEP, INK, OUT)
    b += rect(-90, -20, 180, 80, 10, GOLD, INK, OUT)  # the plaque
    b += path("M -70 0 L 70 0 M -70 20 L 40 20 M -70 40 L 60 40", None, GOLD_DEEP, 6)
    b += path("M -120 80 l 16 -22 l 10 14", None, cast.STONE_DEEP, OUT_FINE)
    return svg(380, 320, b, (-190, -160, 380, 320))


def glow():
    """A warm ring of light behind the statue once it smiles."""
    defs = rad_grad("glow", [("0%", GOLD_LIGHT, 0.9), ("55%", GOLD_LIGHT, 0.55), ("100%", GOLD_LIGHT, 0)])
    b = circle(0, 0, 300, "url(#glow)")
    for i in range(12):
        a = math.radians(i * 30)
        b += path("M %s %s L %s %s" % (f(190 * math.cos(a)), f(190 * math.sin(a)), f(280 * math.cos(a)), f(280 * math.sin(a))),
                  None, WHITE, 10, 'opacity="0.6"')
    return svg(600, 600, b, (-300, -300, 600, 600), defs)


def pencil():
    """A pencil whose tip is the sprite centre, leaning up and to the right."""
    a = math.radians(-50)
    ux, uy = math.cos(a), math.sin(a)  # along the pencil, from the tip
    nx, ny = -uy, ux
    def at(t, s):
        return (ux * t + nx * s, uy * t + ny * s)
    w = 22
    b = poly([at(0, 0), at(48, -w), at(48, w)], PLASTER, INK, OUT)
    b += poly([at(0, 0), at(16, -w / 3), at(16, w / 3)], INK)
    b += poly([at(48, -w), at(210, -w), at(210, w), at(48, w)], GOLD, INK, OUT)
    b += path("M %s %s L %s %s" % (f(at(52, 0)[0]), f(at(52, 0)[1]), f(at(206, 0)[0]), f(at(206, 0)[1])), None, GOLD_DEEP, OUT_FINE)
    b += poly([at(210, -w), at(232, -w), at(232, w), at(210, w)], GREY, INK, OUT)
    b += poly([at(232, -w), at(262, -w), at(262, w), at(232, w)], "#FFB3B8", INK, OUT)
    return svg(340, 340, b, (-170, -170, 340, 340))


def alert():
    return svg(100, 100, rect(0, 0, 100, 100, 0, RED, extra='opacity="0.5"'))


def heart():
    b = path(heart_path(0, 0, 80), RED, INK, OUT)
    b += path("M -50 -40 Q -40 -62 -16 -58", None, WHITE, 10, 'opacity="0.35"')
    return svg(240, 200, b, (-120, -100, 240, 200))


def clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "statue", d, loop, FOLDER)
    idle = C(2.0)  # stone stands still
    idle.face("eyes", [(0, "eyes_closed")])
    idle.face("brows", [(0, "brows_normal")])
    idle.face("mouth", [(0, "mouth_none")])

    wake = C(1.0, False)  # "3": the smile appears, the statue starts and shakes off the stone
    wake.face("eyes", [(0, "eyes_closed"), (0.15, "eyes_surprised"), (0.7, "eyes_happy")])
    wake.face("brows", [(0, "brows_normal"), (0.15, "brows_raised"), (0.7, "brows_normal")])
    wake.face("mouth", [(0, "mouth_smile"), (0.7, "mouth_laugh")])
    shake = [(0, 0)] + [(0.2 + 0.08 * k, 3 if k % 2 == 0 else -3) for k in range(7)] + [(0.85, 0), (1.0, 0)]
    wake.rot("torso", shake)
    wake.move("pelvis", [(0, (0, 0)), (0.12, (0, -0.05)), (0.3, (0, 0.18)), (0.48, (0, 0)), (1.0, (0, 0))])
    wake.rot("head", [(0, 0), (0.3, 6), (0.6, -6), (1.0, 0)])

    wave = C(1.6)  # "4": a happy wave, over and over
    wave.face("eyes", [(0, "eyes_happy")])
    wave.face("brows", [(0, "brows_normal")])
    wave.face("mouth", [(0, "mouth_laugh"), (0.8, "mouth_smile")])
    wave.rot("arm_upper_right", [(0, 125), (0.4, 135), (0.8, 125), (1.2, 135), (1.6, 125)])
    wave.rot("arm_lower_right", [(0, 20), (0.2, 45), (0.4, 20), (0.6, 45), (0.8, 20), (1.0, 45), (1.2, 20), (1.4, 45), (1.6, 20)])
    wave.rot("arm_upper_left", [(0, -10), (1.6, -10)])
    wave.rot("head", [(0, 4), (0.8, -4), (1.6, 4)])
    wave.move("pelvis", [(0, (0, 0)), (0.4, (0, 0.06)), (0.8, (0, 0)), (1.2, (0, 0.06)), (1.6, (0, 0))])
    return {"idle": idle.build(), "3": wake.build(), "4": wave.build()}


def build(skeleton):
    write("art/level2/bg.svg", background())
    write("art/level2/pedestal.svg", pedestal())
    write("art/level2/glow.svg", glow())
    write("art/level2/pencil.svg", pencil())
    write("art/level2/alert.svg", alert())
    write("art/level2/heart.svg", heart())
    write("skeletons/statue.json", animations.dump(skeleton(cast.statue(), clips, FOLDER)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
