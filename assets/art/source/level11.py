"""Level 11: a glade below a cliff, a princess caught in a monster's web, the prince without a sword
and the monster guarding her."""
import math
from svgkit import *
import animations, cast, characters, scenery

FOLDER = "level11"
WEB, WEB_DEEP = "#F4F1FA", GREY
OGRE, OGRE_DEEP = LEAF, LEAF_DEEP
ROCK, ROCK_DEEP = "#B8AECB", "#8C87A3"
HAIR_GOLD = "#E0A63A"
# The sword in the prince's right fist, pointing forward (along +x) from the fist when the arm
# hangs; the idle pose lifts it 46 degrees.
FIST = (68, -105)
SWORD_DIR = (1, 0)


def background():
    W, H = BG_W, BG_H
    L, R, B = -BLEED_X - 10, W + BLEED_X + 10, H + BLEED_Y
    defs, b = scenery.sky(W, 2300, sun=None)
    b += circle(1230, 330, 96, GOLD_LIGHT, extra='opacity="0.9"') + circle(1230, 330, 70, WHITE, extra='opacity="0.6"')
    b += scenery.cloud(120, 420, 1.0) + scenery.cloud(820, 250, 0.8) + scenery.cloud(-260, 80, 0.9)
    b += scenery.cloud(1420, -160, 1.0) + scenery.cloud(460, -420, 1.1)
    # a castle far away between the hills: where the two will go home
    b += path("M %s 1650 Q 300 1380 700 1560 Q 1100 1360 %s 1580 L %s 2300 L %s 2300 Z" % (f(L), f(R), f(R), f(L)),
              GRASS_DEEP, INK, OUT)
    cx = 1000
    for x, w, h in ((cx - 120, 70, 230), (cx + 60, 70, 260), (cx - 50, 110, 170)):
        b += rect(x, 1470 - h, w, h, 6, "#E6E2EE", INK, OUT_FINE)
        b += poly([(x - 10, 1470 - h), (x + w / 2, 1470 - h - 70), (x + w + 10, 1470 - h)], ROOF, INK, OUT_FINE)
    b += rect(cx - 14, 1420, 28, 50, 10, INK)
    # the two old trees whose branches hold the web
    for side in (-1, 1):
        x = 750 + side * 760
        b += path("M %s 2300 L %s -700 L %s -700 L %s 2300 Z" % (f(x - 70), f(x - 50), f(x + 50), f(x + 70)),
                  WOOD, INK, OUT)
        b += path("M %s 1900 L %s 600" % (f(x - side * 20), f(x - side * 10)), None, WOOD_DEEP, OUT_FINE)
        bx = x - side * 40
        b += path("M %s 760 Q %s 640 %s 560 L %s 600 Q %s 690 %s 820 Z" % (
            f(bx), f(bx - side * 260), f(bx - side * 420), f(bx - side * 430), f(bx - side * 250), f(bx)),
            WOOD, INK, OUT)
        b += path("M %s 590 Q %s 520 %s 470 L %s 500 Q %s 560 %s 640 Z" % (
            f(bx), f(bx - side * 160), f(bx - side * 210), f(bx - side * 220), f(bx - side * 150), f(bx)), WOOD, INK, OUT)
        for dx, dy, r in ((0, -40, 220), (-side * 200, 60, 170), (side * 160, 120, 170), (-side * 420, 480, 120)):
            b += circle(x + dx, 180 + dy, r, LEAF, INK, OUT)
        b += circle(x - side * 60, 60, 60, WHITE, extra='opacity="0.25"')
    # the cliff on the left with its grassy ledge, a vine hanging down its face
    cliff = "M %s 1735 L 820 1735 Q 860 1760 850 1820 L 880 2300 L %s 2300 Z" % (f(L), f(L))
    b += path(cliff, ROCK, INK, OUT)
    for x, y, w in ((40, 1880, 160), (380, 1960, 220), (620, 2120, 150), (-200, 2080, 200), (180, 2200, 180)):
        b += path("M %s %s q %s -16 %s 0" % (f(x), f(y), f(w / 2), f(w)), None, ROCK_DEEP, OUT_FINE)
    b += path("M %s 1735 L 830 1735 Q 840 1700 800 1700 L %s 1700 Z" % (f(L), f(L)), GRASS, INK, OUT)
    vx = 350
    b += path("M %s 1735 Q %s 1900 %s 2000 Q %s 2120 %s 2260" % (f(vx), f(vx - 30), f(vx + 10), f(vx + 40), f(vx)),
              None, LEAF_DEEP, 14)
    for k in range(7):
        y = 1770 + k * 72
        s = 1 if k % 2 else -1
        b += path("M %s %s q %s -14 %s 6 q %s 16 %s -6 Z" % (f(vx + s * 4), f(y), f(s * 24), f(s * 44), f(-s * 22), f(-s * 44)),
                  LEAF, INK, 3)
    # the glade: grass down to the bottom, flowers and stones
    b += rect(L, 2250, R - L, B - 2240, 0, GRASS, INK, OUT)
    for x, y in ((40, 2420), (260, 2580), (1200, 2400), (1380, 2560), (-200, 2500), (1620, 2460), (700, 2700),
                 (-120, 2900), (1560, 2950), (420, 3100), (1050, 3150)):
        b += path("M %s %s q 6 -26 12 0 q 6 -30 12 0 q 6 -22 12 0" % (f(x), f(y)), None, GRASS_DEEP, 5)
    for i, (x, y) in enumerate(((120, 2330), (560, 2350), (1010, 2320), (1420, 2350), (-160, 2340), (1640, 2330))):
        b += scenery.flower(x, y, (RED, GOLD, PURPLE)[i % 3])
    b += ellipse(1320, 2290, 70, 30, ROCK, INK, OUT) + ellipse(-80, 2300, 60, 26, ROCK, INK, OUT)
    return background_svg(b, defs)


# The four strands of the web, world units: from a branch to where they hold the princess (her
# waist and her raised hands; she hangs with her feet at (-1.2, -1.9), drawn 1.25 times).
def _on_princess(x, y):
    return (-1.2 + x * 0.0125, -1.9 + y * 0.0125)


THREAD_ENDS = (((-5.0, 8.6), _on_princess(-40, 110)), ((-2.9, 7.6), _on_princess(-100, 289)),
               ((2.9, 7.6), _on_princess(100, 289)), ((5.0, 8.6), _on_princess(40, 110)))


def thread(a, b):
    """One strand of the web drawn already at its slant (a turned sprite would cost the renderer a
    temporary surface every frame), its middle at the centre."""
    dx, dy = (b[0] - a[0]) * 100, -(b[1] - a[1]) * 100
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * 8, dx / length * 8  # the strand sags a little to one side
    d = "M %s %s Q %s %s %s %s" % (f(-dx / 2), f(-dy / 2), f(nx), f(ny), f(dx / 2), f(dy / 2))
    b_ = path(d, None, INK, 16) + path(d, None, WEB, 8)
    for t in (0.2, 0.4, 0.65, 0.85):  # sticky drops along it
        x = (1 - t) ** 2 * -dx / 2 + 2 * t * (1 - t) * nx + t * t * dx / 2
        y = (1 - t) ** 2 * -dy / 2 + 2 * t * (1 - t) * ny + t * t * dy / 2
        b_ += circle(x, y, 6, WEB, INK, 3)
    w, h = int(abs(dx) + 60), int(abs(dy) + 60)
    return svg(w, h, b_, (-w / 2, -h / 2, w, h))


def fluff():
    """A wisp of the snapped web."""
    b = path("M -18 4 Q -20 -14 -4 -12 Q 4 -24 16 -10 Q 26 0 14 10 Q 4 20 -8 12 Q -20 14 -18 4 Z", WEB, INK, 3)
    return svg(60, 50, b, (-30, -25, 60, 50))


def sword_hint():
    """The sword the hint asks for: a dashed blade drawn up from the fist, its middle at the
    centre."""
    d = "M 0 100 L 0 -100 M -36 64 L 36 64"
    b = path(d, None, INK, 22, 'stroke-dasharray="26 18"') + path(d, None, ORANGE, 12, 'stroke-dasharray="26 18"')
    b += path("M -24 -84 L 0 -128 L 24 -84", None, INK, 22) + path("M -24 -84 L 0 -128 L 24 -84", None, ORANGE, 12)
    return svg(120, 280, b, (-60, -140, 120, 280))


def sword_body():
    ux, uy = SWORD_DIR
    nx, ny = -uy, ux
    at = lambda t, s: (FIST[0] + ux * t + nx * s, FIST[1] + uy * t + ny * s)
    b = poly([at(-34, -8), at(-8, -8), at(-8, 8), at(-34, 8)], WOOD_DEEP, INK, 4)  # the grip below the fist
    b += poly([at(22, -12), at(160, -10), at(190, 0), at(160, 10), at(22, 12)], "#E6E2EE", INK, OUT)
    b += path("M %s %s L %s %s" % (f(at(30, 0)[0]), f(at(30, 0)[1]), f(at(160, 0)[0]), f(at(160, 0)[1])), None, GREY, 4)
    b += poly([at(12, -32), at(22, -32), at(22, 32), at(12, 32)], GOLD, INK, 4)  # the guard
    b += circle(*at(-38, 0), 8, GOLD, INK, 3)
    return b


def crowned(model, old_prefix, new_prefix, mapping, band_y, size, hair_half):
    """A recoloured character with a gold crown on its hair, the crown's band at band_y."""
    points = ((-40, 0), (-46, -46), (-22, -24), (0, -56), (22, -24), (46, -46), (40, 0))
    crown = poly([(x * size, band_y + y * size) for x, y in points], GOLD, INK, OUT)
    crown += circle(0, band_y - 20 * size, 7 * size, RED, INK, 3)
    parts = cast.variant(model, old_prefix, new_prefix, mapping, extra={"hair": crown})
    for p in parts:
        if p.name == "hair":
            p.half = hair_half
    return parts


def prince():
    """The boy as a prince: a blue tunic with a gold band, white hose, brown boots, a gold crown,
    and a sword slot on his right fist that is empty until the player draws one."""
    m = {DENIM: WHITE, DENIM_DEEP: GREY, RED: WOOD_DEEP, HAIR_DARK: HAIR_AUBURN, "#7A5140": "#DB8050"}
    parts = crowned(characters.boy(), "boy", "prince", m, -372, 1, (82, 90))
    none = circle(FIST[0], FIST[1], 2, WHITE, extra='opacity="0"')
    parts.append(characters.Part("sword", FIST, (230, 230), "arm_lower_right", 5,
                                 [("prince_sword_none", none), ("prince_sword", sword_body())]))
    return parts


def monster():
    """A big green ogre: horns, fangs, heavy brows, a ragged fur vest."""
    m = {SKIN_TAN: OGRE, SKIN_TAN_SH: OGRE_DEEP, BLUE: WOOD, BLUE_DEEP: WOOD_DEEP, GOLD: WOOD_DEEP,
         DENIM: PURPLE_DEEP, DENIM_DEEP: "#4E3790", RED: OGRE_DEEP, BLUSH: OGRE_DEEP}
    horns = ""
    for s in (-1, 1):
        horns += path("M %s -350 Q %s -400 %s -430 Q %s -392 %s -342 Z" % (
            f(s * 34), f(s * 60), f(s * 84), f(s * 62), f(s * 56)), CREAM, INK, OUT)
    horns += path("M -30 -366 Q -10 -384 0 -372 Q 12 -388 30 -366 Q 10 -358 -30 -366 Z", HAIR_BLACK, INK, OUT_FINE)
    fangs = "".join(poly([(s * 16 - 6, -268), (s * 16 + 6, -268), (s * 16, -250)], WHITE, INK, 3) for s in (-1, 1))
    brows = lambda raised: "".join(
        path("M %s %s L %s %s" % (f(s * 8), f(-338 if raised else -322), f(s * 44), f(-330 if not raised else -344)),
             None, INK, 10) for s in (-1, 1))
    parts = cast.variant(characters.boy(), "boy", "monster", m,
                         replace={"hair": [("hair", horns)],
                                  "brows": [("brows_normal", brows(False)), ("brows_raised", brows(True))]})
    for p in parts:
        if p.name == "mouth":
            p.half = (30, 26)
            p.variants = [(s, b + fangs) for s, b in p.variants]
        if p.name == "hair":
            p.half = (100, 96)
        if p.name == "torso":  # ragged hem on the vest
            p.variants = [(s, b + path("M -48 -112 l 12 14 l 12 -14 l 12 14 l 12 -14 l 12 14 l 12 -14 l 12 14 l 12 -14",
                                       None, WOOD_DEEP, OUT_FINE)) for s, b in p.variants]
    return parts


def princess():
    """The girl as a princess: golden hair, a sky-blue gown, a gold crown."""
    m = {HAIR_AUBURN: HAIR_GOLD, "#DB8050": GOLD_LIGHT, PURPLE: SKY, PURPLE_DEEP: SKY_DEEP, RED: GOLD}
    return crowned(characters.girl(), "girl", "princess", m, -330, 0.85, (94, 90))


def prince_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "prince", d, loop, FOLDER)
    idle = C(3.0)  # worried, his empty fist held out: something is missing in it
    animations.breathing(idle, 3.0)
    idle.rot("arm_upper_right", [(0, 28), (1.5, 32), (3.0, 28)])
    idle.rot("arm_lower_right", [(0, 18), (1.5, 22), (3.0, 18)])
    idle.rot("arm_upper_left", [(0, -6), (1.5, -9), (3.0, -6)])
    idle.rot("head", [(0, 4), (1.5, 7), (3.0, 4)])
    idle.face("eyes", [(0, "eyes_open"), (2.2, "eyes_closed"), (2.32, "eyes_open")])
    idle.face("brows", [(0, "brows_raised")])
    idle.face("mouth", [(0, "mouth_sad")])
    idle.face("sword", [(0, "sword_none")])

    attack = C(1.0, False)  # sword in hand: raised high, then a lunge and a slash towards the monster
    attack.face("sword", [(0, "sword")])
    attack.face("eyes", [(0, "eyes_open")])
    attack.face("brows", [(0, "brows_normal")])
    attack.face("mouth", [(0, "mouth_open"), (0.5, "mouth_laugh")])
    attack.rot("arm_upper_right", [(0, 28), (0.3, 150), (0.55, 60), (1.0, 70)])
    attack.rot("arm_lower_right", [(0, 18), (0.3, 20), (0.55, -10), (1.0, 0)])
    attack.rot("arm_upper_left", [(0, -6), (0.3, -40), (0.55, -20), (1.0, -20)])
    attack.rot("torso", [(0, 0), (0.3, 6), (0.55, -10), (1.0, -8)])
    attack.move("pelvis", [(0, (0, 0)), (0.3, (-0.05, 0)), (0.55, (0.2, -0.05)), (1.0, (0.15, -0.04))])
    attack.rot("leg_right", [(0, 0), (0.55, 18), (1.0, 14)])
    attack.rot("leg_left", [(0, 0), (0.55, -10), (1.0, -8)])

    walk = C(0.6)  # climbing the vine hand over hand, the sword kept in his fist
    walk.face("sword", [(0, "sword")])
    walk.face("eyes", [(0, "eyes_open")])
    walk.face("brows", [(0, "brows_normal")])
    walk.face("mouth", [(0, "mouth_neutral")])
    walk.rot("arm_upper_left", [(0, -150), (0.3, -120), (0.6, -150)])
    walk.rot("arm_lower_left", [(0, -10), (0.3, -40), (0.6, -10)])
    walk.rot("arm_upper_right", [(0, 120), (0.3, 150), (0.6, 120)])
    walk.rot("arm_lower_right", [(0, 40), (0.3, 10), (0.6, 40)])
    walk.rot("leg_left", [(0, 20), (0.3, -10), (0.6, 20)])
    walk.rot("leg_right", [(0, 10), (0.3, -20), (0.6, 10)])
    walk.rot("head", [(0, -6), (0.3, -2), (0.6, -6)])

    broken = C(1.2, False)  # the web cut: a great swing up at the threads, then a proud smile
    broken.face("sword", [(0, "sword")])
    broken.face("eyes", [(0, "eyes_open"), (0.5, "eyes_happy")])
    broken.face("brows", [(0, "brows_normal")])
    broken.face("mouth", [(0, "mouth_open"), (0.5, "mouth_laugh")])
    broken.rot("arm_upper_right", [(0, 60), (0.25, 175), (0.5, 80), (1.2, 100)])
    broken.rot("arm_lower_right", [(0, 0), (0.25, 10), (0.5, -20), (1.2, -10)])
    broken.rot("arm_upper_left", [(0, -20), (0.5, -30), (1.2, -10)])
    broken.rot("head", [(0, -4), (0.25, -10), (1.2, 4)])
    broken.move("pelvis", [(0, (0, 0)), (0.25, (0, 0.12)), (0.5, (0, 0)), (1.2, (0, 0))])
    return {"idle": idle.build(), "attack": attack.build(), "walk": walk.build(), "broken": broken.build()}


def monster_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "monster", d, loop, FOLDER)
    idle = C(2.0)  # claws up, growling and swaying over his catch
    animations.breathing(idle, 2.0)
    for s, side in ((-1, "left"), (1, "right")):
        idle.rot("arm_upper_" + side, [(0, -s * 70), (1.0, -s * 80), (2.0, -s * 70)])
        idle.rot("arm_lower_" + side, [(0, -s * 50), (1.0, -s * 65), (2.0, -s * 50)])
    idle.rot("torso", [(0, -3), (1.0, 3), (2.0, -3)])
    idle.rot("head", [(0, 4), (1.0, -4), (2.0, 4)])
    idle.face("eyes", [(0, "eyes_open")])
    idle.face("brows", [(0, "brows_normal")])
    idle.face("mouth", [(0, "mouth_open"), (1.0, "mouth_laugh")])

    fear = C(0.4)  # "fear": leaning away, arms over his head, shaking
    fear.face("eyes", [(0, "eyes_surprised")])
    fear.face("brows", [(0, "brows_raised")])
    fear.face("mouth", [(0, "mouth_open")])
    for s, side in ((-1, "left"), (1, "right")):
        fear.rot("arm_upper_" + side, [(0, s * 150), (0.2, s * 145), (0.4, s * 150)])
        fear.rot("arm_lower_" + side, [(0, s * 70), (0.2, s * 80), (0.4, s * 70)])
    fear.rot("torso", [(0, -12), (0.1, -9), (0.2, -12), (0.3, -9), (0.4, -12)])
    fear.rot("head", [(0, -8), (0.1, -4), (0.2, -8), (0.3, -4), (0.4, -8)])
    fear.move("pelvis", [(0, (0.3, 0)), (0.1, (0.33, 0)), (0.2, (0.3, 0)), (0.3, (0.33, 0)), (0.4, (0.3, 0))])
    fear.rot("leg_left", [(0, -8), (0.4, -8)])
    fear.rot("leg_right", [(0, 8), (0.4, 8)])
    return {"idle": idle.build(), "fear": fear.build()}


def princess_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "princess", d, loop, FOLDER)
    idle = C(2.4)  # caught by the wrists, kicking her feet, calling for help
    for s, side in ((-1, "left"), (1, "right")):
        idle.rot("arm_upper_" + side, [(0, s * 125), (1.2, s * 121), (2.4, s * 125)])
        idle.rot("arm_lower_" + side, [(0, s * 20), (1.2, s * 26), (2.4, s * 20)])
    idle.rot("leg_left", [(0, -6), (0.6, 8), (1.2, -6), (1.8, 8), (2.4, -6)])
    idle.rot("leg_right", [(0, 8), (0.6, -6), (1.2, 8), (1.8, -6), (2.4, 8)])
    idle.rot("torso", [(0, -2), (1.2, 2), (2.4, -2)])
    idle.rot("head", [(0, 3), (1.2, -3), (2.4, 3)])
    idle.face("eyes", [(0, "eyes_open"), (1.6, "eyes_closed"), (1.72, "eyes_open")])
    idle.face("brows", [(0, "brows_raised")])
    idle.face("mouth", [(0, "mouth_open"), (1.2, "mouth_sad")])

    free = C(1.2)  # "idle2": free, arms wide, laughing as she floats down
    free.face("eyes", [(0, "eyes_happy")])
    free.face("brows", [(0, "brows_normal")])
    free.face("mouth", [(0, "mouth_laugh")])
    for s, side in ((-1, "left"), (1, "right")):
        free.rot("arm_upper_" + side, [(0, s * 100), (0.6, s * 115), (1.2, s * 100)])
        free.rot("arm_lower_" + side, [(0, s * 20), (0.6, s * 35), (1.2, s * 20)])
    free.rot("head", [(0, 4), (0.6, -4), (1.2, 4)])
    free.move("pelvis", [(0, (0, 0)), (0.6, (0, 0.08)), (1.2, (0, 0))])
    return {"idle": idle.build(), "idle2": free.build()}


def build(skeleton):
    write("art/level11/bg.svg", background())
    for k, (a, b) in enumerate(THREAD_ENDS):
        write("art/level11/thread%d.svg" % k, thread(a, b))
    write("art/level11/fluff.svg", fluff())
    write("art/level11/sword_hint.svg", sword_hint())
    write("skeletons/prince.json", animations.dump(skeleton(prince(), prince_clips, FOLDER)))
    write("skeletons/monster.json", animations.dump(skeleton(monster(), monster_clips, FOLDER)))
    write("skeletons/princess.json", animations.dump(skeleton(princess(), princess_clips, FOLDER)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
