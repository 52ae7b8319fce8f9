"""Level 12: a park at sunset, a girl with a heart-shaped hole in her chest, and what lies around
her: her heart, a bag of coins and a present."""
from svgkit import *
import animations, cast, characters, scenery
from level1 import heart_path

FOLDER = "level12"
CHEST = (0, -172)  # the middle of the heart on her chest, in character pixels


def background():
    W, H = BG_W, BG_H
    L, R, B = -BLEED_X - 10, W + BLEED_X + 10, H + BLEED_Y
    defs = lin_grad("sky", [("0", "#FFD3D8"), ("1", "#FFE9A8")], "0%", "0%", "0%", "100%")
    b = rect(L, -BLEED_Y - 10, R - L, 1900 + BLEED_Y, 0, "url(#sky)")
    b += circle(1180, 1240, 150, GOLD_LIGHT, extra='opacity="0.8"') + circle(1180, 1240, 110, GOLD)
    b += scenery.cloud(150, 380, 1.0) + scenery.cloud(880, 600, 0.8) + scenery.cloud(-250, 140, 0.9)
    b += scenery.cloud(1480, -200, 1.0) + scenery.cloud(520, -420, 1.0)
    # far hills and trees
    b += path("M %s 1600 Q 300 1400 720 1540 Q 1100 1380 %s 1560 L %s 1800 L %s 1800 Z" % (f(L), f(R), f(R), f(L)),
              GRASS_DEEP, INK, OUT)
    b += scenery.tree(-150, 1700, 360, 170) + scenery.tree(160, 1690, 300, 140)
    b += scenery.tree(1330, 1700, 380, 180) + scenery.tree(1660, 1690, 320, 150)
    # the lawn, a path and the bench she sat on
    b += rect(L, 1680, R - L, B - 1670, 0, GRASS, INK, OUT)
    b += path("M 520 1690 L 980 1690 Q 1300 2300 1500 %s L 0 %s Q 200 2300 520 1690 Z" % (f(B), f(B)), PAVE, INK, OUT)
    for y in (1820, 2000, 2220, 2480, 2780, 3100):
        w = 240 + (y - 1690) * 0.45
        b += path("M %s %s Q 750 %s %s %s" % (f(750 - w), f(y), f(y + 18), f(750 + w), f(y)), None, PAVE_DEEP, OUT_FINE)
    b += rect(90, 1760, 360, 40, 14, WOOD, INK, OUT) + rect(90, 1816, 360, 36, 14, WOOD, INK, OUT)
    for x in (120, 400):
        b += rect(x, 1852, 24, 90, 6, INK)
    # a lamp post on the right, bushes and flowers along the lawn
    b += rect(1230, 1180, 26, 760, 10, PURPLE_DEEP, INK, OUT) + rect(1190, 1120, 106, 84, 26, GOLD_LIGHT, INK, OUT)
    b += scenery.bush(-320, 1760, 320) + scenery.bush(1500, 1760, 320)
    for i, (x, y) in enumerate(((60, 2080), (180, 2120), (1300, 2080), (1420, 2120), (-180, 2200), (1660, 2200),
                                (-90, 2800), (1580, 2850))):
        b += scenery.flower(x, y, (RED, WHITE, PURPLE)[i % 3])
    for x, y in ((40, 2420), (1380, 2440), (-220, 2600), (1640, 2620), (-60, 3100), (1540, 3150)):
        b += path("M %s %s q 6 -26 12 0 q 6 -30 12 0 q 6 -22 12 0" % (f(x), f(y)), None, GRASS_DEEP, 5)
    return background_svg(b, defs)


def rain_cloud():
    """The little grey rain cloud over her head, gone with her sadness."""
    b = ""
    for dx, dy, r in ((-90, 10, 60), (0, -30, 80), (95, 10, 62), (0, 30, 70)):
        b += circle(dx, dy, r, GREY, INK, OUT)
    for dx, dy, r in ((-90, 10, 54), (0, -30, 74), (95, 10, 56), (0, 30, 64)):
        b += circle(dx, dy, r, GREY)
    for x in (-70, 10, 90):
        b += path("M %s 100 l -10 36" % f(x), None, SKY_DEEP, 8)
    return svg(340, 260, b, (-170, -120, 340, 260))


def heart():
    """Her heart, the real one, to be dragged: 1.3 units across, glinting."""
    b = path(heart_path(0, 0, 50), RED, INK, OUT)
    b += path("M -40 -24 Q -36 -44 -16 -44", None, WHITE, 10, 'opacity="0.5"')
    return svg(150, 130, b, (-75, -62, 150, 130))


def coins():
    """A fat bag of gold coins with a few spilled beside it."""
    b = path("M -50 50 Q -74 -6 -26 -40 L 26 -40 Q 74 -6 50 50 Z", WOOD, INK, OUT)
    b += path("M -30 -40 L -40 -62 L 40 -62 L 30 -40 Z", WOOD, INK, OUT) + rect(-34, -48, 68, 14, 6, WOOD_DEEP, INK, 4)
    b += circle(0, 10, 22, GOLD, INK, 4) + path("M -6 2 Q 0 -4 6 2 Q 0 10 -6 16 Q 0 22 6 16", None, GOLD_DEEP, 4)
    for x, y in ((-70, 52), (66, 48), (84, 58)):
        b += ellipse(x, y, 20, 9, GOLD, INK, 4)
    return svg(200, 150, b, (-100, -75, 200, 150))


def gift():
    """A present with a bow."""
    b = rect(-52, -24, 104, 78, 10, PURPLE, INK, OUT) + rect(-60, -44, 120, 28, 10, PURPLE_DEEP, INK, OUT)
    b += rect(-11, -44, 22, 98, 0, GOLD, INK, 4)
    for s in (-1, 1):
        b += path("M 0 -44 Q %s -82 %s -56 Q %s -40 0 -44 Z" % (f(s * 30), f(s * 50), f(s * 30)), GOLD, INK, 4)
    return svg(140, 150, b, (-70, -90, 140, 150))


def chest_hole():
    """The hole her heart left: the shape of a heart, dark and dashed round."""
    b = path(heart_path(CHEST[0], CHEST[1], 24), INK, extra='opacity="0.35"')
    b += path(heart_path(CHEST[0], CHEST[1], 24), None, WHITE, 4, 'stroke-dasharray="8 7"')
    return b


def chest_heart():
    b = path(heart_path(CHEST[0], CHEST[1], 24), RED, INK, 4)
    return b + path("M -18 -184 Q -16 -194 -6 -194", None, WHITE, 5, 'opacity="0.5"')


def girl():
    """The girl of level 1 in a green dress with black hair; two torsos: with the hole and with
    her heart back."""
    m = {PURPLE: GREEN, PURPLE_DEEP: GREEN_DEEP, HAIR_AUBURN: HAIR_BLACK, "#DB8050": "#5A5278",
         SKIN_LIGHT: SKIN_TAN, SKIN_LIGHT_SH: SKIN_TAN_SH}
    parts = cast.variant(characters.girl(), "girl", "sweet", m)
    for p in parts:
        if p.name == "torso":
            stem, body = p.variants[0]
            p.variants = [(stem, body + chest_hole()), (stem + "_heart", body + chest_heart())]
    return parts


def clips(torso, sad):
    def make(parts):
        C = lambda d, loop=True: animations.Clip(parts, "sweet", d, loop, FOLDER)
        idle = C(3.0)
        idle.face("torso", [(0, torso)])
        if sad:  # head hung, arms limp, a sigh now and then
            idle.rot("head", [(0, 12), (1.5, 16), (3.0, 12)])
            idle.rot("torso", [(0, 3), (1.5, 5), (3.0, 3)])
            idle.rot("arm_upper_left", [(0, 4), (3.0, 4)])
            idle.rot("arm_upper_right", [(0, -4), (3.0, -4)])
            idle.scale("torso", [(0, (1, 1)), (1.5, (1.01, 0.98)), (3.0, (1, 1))])
            idle.face("eyes", [(0, "eyes_closed"), (1.4, "eyes_open"), (2.2, "eyes_closed")])
            idle.face("brows", [(0, "brows_raised")])
            idle.face("mouth", [(0, "mouth_sad")])
            return {"idle": idle.build()}
        animations.breathing(idle, 3.0)
        idle.face("eyes", [(0, "eyes_open")])
        idle.face("brows", [(0, "brows_normal")])
        idle.face("mouth", [(0, "mouth_smile")])
        joy = C(1.6)  # "idle3": hands to her heart, then arms up and hopping with joy
        joy.face("torso", [(0, torso)])
        joy.face("eyes", [(0, "eyes_happy")])
        joy.face("brows", [(0, "brows_normal")])
        joy.face("mouth", [(0, "mouth_laugh")])
        for s, side in ((-1, "left"), (1, "right")):
            joy.rot("arm_upper_" + side, [(0, -s * 15), (0.4, -s * 15), (0.7, s * 140), (1.1, s * 125), (1.6, s * 140)])
            joy.rot("arm_lower_" + side, [(0, -s * 110), (0.4, -s * 110), (0.7, s * 10), (1.6, s * 10)])
        joy.rot("head", [(0, -6), (0.4, -6), (0.8, 6), (1.2, -4), (1.6, -6)])
        joy.move("pelvis", [(0, (0, 0)), (0.7, (0, 0)), (0.9, (0, 0.25)), (1.1, (0, 0)), (1.3, (0, 0.2)), (1.6, (0, 0))])
        return {"idle": idle.build(), "idle3": joy.build()}
    return make


def build(skeleton):
    write("art/level12/bg.svg", background())
    write("art/level12/raincloud.svg", rain_cloud())
    write("art/level12/heart.svg", heart())
    write("art/level12/coins.svg", coins())
    write("art/level12/gift.svg", gift())
    parts = girl()
    write("skeletons/girl_noheart.json", animations.dump(skeleton(parts, clips("torso", True), FOLDER)))
    write("skeletons/girl_heart.json",
          animations.dump(skeleton(parts, clips("torso_heart", False), FOLDER, write_parts=False)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
