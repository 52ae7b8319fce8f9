"""Level 4: a Miss World stage, the real winner and the false one, their masks and the crown."""
import math
from svgkit import *
import animations, cast

FOLDER = "level4"
CURTAIN, CURTAIN_DEEP = RED, RED_DEEP
BACKDROP, BACKDROP_DEEP = PURPLE_DEEP, "#4E3790"


def background():
    W, H = BG_W, BG_H
    L, R, T, B = -BLEED_X - 10, W + BLEED_X + 10, -BLEED_Y - 10, H + BLEED_Y  # the bleed's outer edges
    defs = lin_grad("beam", [("0%", WHITE, 0.45), ("100%", WHITE, 0)], "0%", "0%", "0%", "100%")
    b = rect(L, T, R - L, B - T, 0, BACKDROP)
    for x in range(-300, R, 120):  # backdrop pleats
        b += rect(x + 60, T, 18, 2000 - T, 9, BACKDROP_DEEP)
    # a garland of stars across the top of the stage
    b += path("M 0 330 Q 750 520 1500 330", None, GOLD_DEEP, 6)
    for i in range(9):
        t = (i + 0.5) / 9
        x, y = t * W, 330 + 4 * 190 * t * (1 - t) + 30
        b += path(rounded_star_path(x, y, 34, 15), GOLD, INK, 4)
    # spotlight beams onto the two contestants
    for x0, x1 in ((330, 450), (1170, 1050)):
        b += path("M %s 0 L %s 0 L %s 2150 L %s 2150 Z" % (f(x0 - 40), f(x0 + 40), f(x1 + 260), f(x1 - 260)), "url(#beam)")
    # curtains with tie-backs, gathered from the wings in the bleed
    for side in (-1, 1):
        x0 = 0 if side < 0 else W
        wing = L if side < 0 else R
        d = "M %s 0 L %s 0 Q %s 900 %s 1300 Q %s 1500 %s 2150 L %s 2150 Z" % (
            f(wing), f(x0 - side * 330), f(x0 - side * 300), f(x0 - side * 130), f(x0 - side * 200), f(x0 - side * 260), f(wing))
        b += path(d, CURTAIN, INK, OUT)
        for k in range(3):
            xx = x0 - side * (60 + 80 * k)
            b += path("M %s 20 Q %s 700 %s 1280" % (f(xx), f(xx - side * 20 * k), f(x0 - side * (40 + 30 * k))), None, CURTAIN_DEEP, 8)
        for k in range(3):  # the folds of the wings
            xx = x0 + side * (50 + 90 * k)
            b += path("M %s 20 Q %s 1100 %s 2140" % (f(xx), f(xx + side * 16), f(xx - side * 10)), None, CURTAIN_DEEP, 8)
        b += rect(min(wing, x0 - side * 170) - 10, 1270, abs(wing - (x0 - side * 170)) + 20, 46, 20, GOLD, INK, OUT)
    # the pelmet, hanging from above the stage, and its gold trim
    scallops = [-385, -10, 375, 750, 1125, 1510, 1885]
    d = "M %s %s L %s %s L %s 170" % (f(scallops[-1]), f(T), f(scallops[0]), f(T), f(scallops[0]))
    for x_from, x_to in zip(scallops, scallops[1:]):
        d += " Q %s 260 %s 170" % (f((x_from + x_to) / 2), f(x_to))
    b += path(d + " Z", CURTAIN, INK, OUT)
    for x in range(-260, R, 150):  # the pelmet's pleats
        b += path("M %s %s L %s 120" % (f(x), f(T + 10), f(x)), None, CURTAIN_DEEP, 8)
    trim = "M %s 150" % f(scallops[0])
    for x_from, x_to in zip(scallops, scallops[1:]):
        trim += " Q %s 240 %s 150" % (f((x_from + x_to) / 2), f(x_to))
    b += path(trim, None, GOLD, 10)
    # the stage floor and its front edge
    b += rect(L, 2100, R - L, 260, 0, WOOD, INK, OUT)
    for x in range(-300, R, 150):
        b += path("M %s 2100 L %s 2360" % (f(x), f(x - 40)), None, WOOD_DEEP, OUT_FINE)
    b += rect(L, 2350, R - L, 70, 0, WOOD_DEEP, INK, OUT)
    for x in range(90 - 440, R, 220):  # footlights
        b += ellipse(x, 2352, 36, 16, GOLD_LIGHT, INK, OUT_FINE)
    # the audience: rows of heads and shoulders in the dark
    b += rect(L, 2410, R - L, B - 2400, 0, "#3B3354")
    for row in range(3):
        bottom = H + 300 * row
        for i, x in enumerate(range(40 - 300 + 75 * (row % 2), R + 60, 150)):
            y = 2560 + 300 * row + (i % 2) * 40
            b += path("M %s %s Q %s %s %s %s Z" % (f(x - 70), f(bottom), f(x), f(y + 10), f(x + 70), f(bottom)), INK)
            b += circle(x, y - 10, 44, INK)
        if row < 2:
            b += rect(L, bottom, R - L, 300, 0, "#3B3354")
    return background_svg(b, defs)


def face_mask():
    """The false winner's full-face mask: a too-perfect pretty face on a ribbon."""
    b = path("M -96 -10 Q -130 -30 -140 10 M 96 -10 Q 130 -30 140 10", None, PURPLE, 8)
    b += ellipse(0, 0, 96, 104, "#FFF0E4", INK, OUT)
    b += path("M -70 -60 Q 0 -110 70 -60", None, WHITE, 10, 'opacity="0.6"')
    for s in (-1, 1):
        x = s * 36
        b += ellipse(x, -14, 22, 14, WHITE, INK, 4)
        b += circle(x, -14, 9, SKY, INK, 3)
        b += circle(x + 3, -18, 3, WHITE)
        for k in range(3):
            b += path("M %s %s l %s -12" % (f(x + s * (8 + 8 * k)), f(-26 + k * 2), f(s * (3 + 3 * k))), None, INK, 3.5)
        b += path("M %s -44 Q %s -56 %s -46" % (f(x - 20), f(x), f(x + 20)), None, HAIR_DARK, 5)
        b += ellipse(s * 56, 26, 16, 10, BLUSH, extra='opacity="0.7"')
    b += path("M -6 12 Q 0 20 6 12", None, "#F2B994", OUT_FINE)
    b += path("M -26 46 Q -12 36 0 42 Q 12 36 26 46 Q 12 62 0 62 Q -12 62 -26 46 Z", RED, INK, 4)
    b += path("M -20 47 Q 0 52 20 47", None, RED_DEEP, 3)
    return svg(300, 230, b, (-150, -115, 300, 230))


def eye_mask():
    """The real winner's party mask: a gold masquerade mask with a violet feather."""
    d = "M -100 -6 Q -96 -40 -50 -38 Q -20 -36 0 -20 Q 20 -36 50 -38 Q 96 -40 100 -6 Q 96 30 54 30 Q 20 30 0 10 Q -20 30 -54 30 Q -96 30 -100 -6 Z"
    b = path("M 86 -30 Q 130 -110 104 -150 Q 80 -100 76 -36 Z", PURPLE, INK, 4)
    b += path("M 92 -40 Q 110 -96 102 -130", None, PURPLE_DEEP, 3)
    b += path(d, GOLD, INK, OUT)
    for s in (-1, 1):
        b += ellipse(s * 46, -4, 26, 14, INK)  # the eye holes
    b += path("M -84 -22 Q -60 -34 -30 -28", None, WHITE, 6, 'opacity="0.45"')
    for x in (-74, 0, 74):
        b += circle(x, 18 if x else -4, 6, RED, INK, 2.5)
    return svg(240, 200, b, (-120, -140, 240, 200))


def crown():
    b = path("M -70 40 L -80 -30 L -40 4 L 0 -52 L 40 4 L 80 -30 L 70 40 Z", GOLD, INK, OUT)
    b += rect(-74, 30, 148, 26, 8, GOLD_DEEP, INK, OUT)
    for x, y in ((-80, -30), (0, -52), (80, -30)):
        b += circle(x, y, 10, GOLD_LIGHT, INK, 4)
    b += circle(0, 8, 13, RED, INK, 4) + circle(-40, 24, 8, SKY, INK, 3) + circle(40, 24, 8, GREEN, INK, 3)
    b += path("M -56 -8 L -50 24", None, WHITE, 6, 'opacity="0.5"')
    return svg(200, 140, b, (-100, -75, 200, 140))


def sparkle():
    b = path("M 0 -40 Q 6 -6 40 0 Q 6 6 0 40 Q -6 6 -40 0 Q -6 -6 0 -40 Z", WHITE, GOLD_DEEP, 3)
    return svg(90, 90, b, (-45, -45, 90, 90))


def real_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "missreal", d, loop, FOLDER)
    idle = C(3.0)
    animations.breathing(idle, 3.0)
    idle.rot("head", [(0, 3), (1.5, -2), (3.0, 3)])
    idle.rot("arm_upper_left", [(0, -6), (1.5, -9), (3.0, -6)])
    idle.rot("arm_upper_right", [(0, 6), (1.5, 9), (3.0, 6)])
    idle.face("eyes", [(0, "eyes_open"), (2.2, "eyes_closed"), (2.32, "eyes_open")])
    idle.face("brows", [(0, "brows_normal")])
    idle.face("mouth", [(0, "mouth_smile")])

    joy = C(1.2)  # "2": crowned at last: both arms up, little hops
    joy.face("eyes", [(0, "eyes_happy")])
    joy.face("brows", [(0, "brows_normal")])
    joy.face("mouth", [(0, "mouth_laugh")])
    joy.rot("arm_upper_left", [(0, -130), (0.3, -140), (0.6, -130), (0.9, -140), (1.2, -130)])
    joy.rot("arm_lower_left", [(0, -15), (0.6, -25), (1.2, -15)])
    joy.rot("arm_upper_right", [(0, 130), (0.3, 140), (0.6, 130), (0.9, 140), (1.2, 130)])
    joy.rot("arm_lower_right", [(0, 15), (0.6, 25), (1.2, 15)])
    joy.move("pelvis", [(0, (0, 0)), (0.3, (0, 0.16)), (0.6, (0, 0)), (0.9, (0, 0.16)), (1.2, (0, 0))])
    joy.rot("head", [(0, 4), (0.6, -4), (1.2, 4)])
    return {"idle": idle.build(), "2": joy.build()}


def fake_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "missfake", d, loop, FOLDER)
    idle = C(2.6)  # posing, hands on her hips, swaying for the audience
    animations.breathing(idle, 2.6)
    for s, side in ((-1, "left"), (1, "right")):
        idle.rot("arm_upper_" + side, [(0, s * 32), (1.3, s * 36), (2.6, s * 32)])
        idle.rot("arm_lower_" + side, [(0, -s * 100), (2.6, -s * 100)])
    idle.rot("torso", [(0, -2), (1.3, 2), (2.6, -2)])
    idle.rot("head", [(0, -4), (1.3, 4), (2.6, -4)])
    idle.face("eyes", [(0, "eyes_open")])
    idle.face("brows", [(0, "brows_normal")])
    idle.face("mouth", [(0, "mouth_smile")])

    caught = C(0.8)  # "animation2": unmasked, hands up to the face, shaking
    caught.face("eyes", [(0, "eyes_surprised")])
    caught.face("brows", [(0, "brows_raised")])
    caught.face("mouth", [(0, "mouth_open"), (0.4, "mouth_sad")])
    caught.rot("arm_upper_left", [(0, -30), (0.8, -30)])
    caught.rot("arm_lower_left", [(0, -150), (0.8, -150)])
    caught.rot("arm_upper_right", [(0, 30), (0.8, 30)])
    caught.rot("arm_lower_right", [(0, 150), (0.8, 150)])
    caught.rot("torso", [(0, 0), (0.1, 3), (0.2, -3), (0.3, 3), (0.4, -3), (0.5, 3), (0.6, -3), (0.7, 3), (0.8, 0)])
    caught.scale("torso", [(0, (1, 0.97)), (0.8, (1, 0.97))])
    return {"idle": idle.build(), "animation2": caught.build()}


def crown_clip():
    """The crown's own clip once it sits on the winner: a slow glint and sway."""
    return {"duration": 1.6, "loop": True, "tracks": {
        "": {"rotation": [[0, 0], [0.4, 4], [1.2, -4], [1.6, 0]], "scale": [[0, [1, 1]], [0.4, [1.08, 1.08]], [0.8, [1, 1]], [1.6, [1, 1]]]},
        "Sparkle": {"scale": [[0, [0, 0]], [0.3, [1, 1]], [0.6, [0, 0]], [1.6, [0, 0]]],
                    "rotation": [[0, 0], [0.6, 90], [1.6, 90]]}}}


def build(skeleton):
    import json
    write("art/level4/bg.svg", background())
    write("art/level4/mask_face.svg", face_mask())
    write("art/level4/mask_eyes.svg", eye_mask())
    write("art/level4/crown.svg", crown())
    write("art/level4/sparkle.svg", sparkle())
    write("skeletons/missworld_real.json", animations.dump(skeleton(cast.miss_real(), real_clips, FOLDER)))
    write("skeletons/missworld_fake.json", animations.dump(skeleton(cast.miss_fake(), fake_clips, FOLDER)))
    write("clips/crown_shine.json", json.dumps(crown_clip()) + "\n")


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
