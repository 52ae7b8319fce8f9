"""Level 18: a clinic room, a nurse, a boy whose leg has healed under its bandage, and the tools
on her table: medicine, a stethoscope and the scissors that can snip the bandage off."""
import json
from svgkit import *
import animations, cast, characters, poses, scenery

FOLDER = "level18"
WALL, WALL_DEEP = "#E4F5FF", "#CFE6FF"
TILE, TILE_DEEP = "#F5E3C8", "#E5CBA8"
STEEL, STEEL_DEEP = "#E6E2EE", GREY_DEEP
BANDAGE_AT = (-24, -72)  # on the boy's left knee, in his own space


def background():
    W, H = BG_W, BG_H
    L, R, T, B = -BLEED_X - 20, W + BLEED_X + 20, -BLEED_Y - 20, H + BLEED_Y + 20
    b = rect(L, T, R - L, 1900 - T, 0, WALL)
    for x in range(L + 40, R, 160):  # soft wallpaper stripes
        b += rect(x, T, 60, 1900 - T, 0, WALL_DEEP)
    b += rect(L, 1560, R - L, 40, 0, WHITE, INK, OUT)  # dado rail
    # a window with the sky and a tree outside
    b += rect(860, 640, 520, 560, 20, SKY_TOP, INK, OUT)
    b += scenery.cloud(920, 760, 0.6) + scenery.tree(1250, 1180, 120, 110)
    b += path("M 1120 640 L 1120 1200 M 860 920 L 1380 920", None, WHITE, 22)
    b += rect(860, 640, 520, 560, 20, None, INK, OUT)
    # a poster with a red cross and a heart
    b += rect(160, 720, 380, 480, 24, WHITE, INK, OUT)
    b += rect(300, 790, 100, 280, 12, RED, INK, OUT_FINE) + rect(210, 880, 280, 100, 12, RED, INK, OUT_FINE)
    b += path("M 350 1160 C 300 1120 310 1090 335 1092 Q 350 1094 350 1108 Q 350 1094 365 1092 C 390 1090 400 1120 350 1160 Z",
              RED, INK, OUT_FINE)
    # floor tiles
    b += rect(L, 1900, R - L, B - 1900, 0, TILE, INK, OUT)
    for y in range(2040, B, 160):
        b += path("M %s %s L %s %s" % (f(L), f(y), f(R), f(y)), None, TILE_DEEP, OUT_FINE)
    for k, x in enumerate(range(L, R, 220)):
        for y in range(1900, B, 160):
            b += path("M %s %s L %s %s" % (f(x + (110 if (y // 160) % 2 else 0)), f(y), f(x + (110 if (y // 160) % 2 else 0)),
                                            f(y + 160)), None, TILE_DEEP, OUT_FINE)
    # the exam bed behind the boy and the nurse's table
    b += rect(960, 1760, 560, 120, 30, SKY, INK, OUT) + rect(940, 1860, 600, 50, 14, STEEL, INK, OUT)
    for x in (980, 1480):
        b += rect(x - 14, 1900, 28, 300, 8, STEEL_DEEP, INK, OUT)
    b += rect(1000, 1700, 160, 80, 30, WHITE, INK, OUT)  # pillow
    b += rect(60, 1980, 520, 50, 14, WOOD, INK, OUT)  # table top the tools lie on
    for x in (100, 540):
        b += rect(x - 14, 2030, 28, 380, 8, WOOD_DEEP, INK, OUT)
    b += rect(90, 2200, 460, 30, 8, WOOD_DEEP, INK, OUT)
    # a potted plant
    b += path("M 1300 2460 L 1440 2460 L 1420 2600 L 1320 2600 Z", ROOF, INK, OUT)
    for dx, a in ((-40, -30), (0, 0), (40, 30)):
        b += path("M 1370 2460 q %s -120 %s -200" % (f(dx), f(dx * 2)), None, LEAF_DEEP, 8)
        b += ellipse(1370 + dx * 2, 2250, 30, 60, LEAF, INK, OUT_FINE, 'transform="rotate(%s %s 2250)"' % (f(a), f(1370 + dx * 2)))
    return background_svg(b)


def medicine():
    b = rect(-34, -40, 68, 110, 16, WOOD, INK, OUT)
    b += rect(-24, -70, 48, 34, 8, WHITE, INK, OUT)
    b += rect(-28, -10, 56, 50, 6, WHITE, INK, OUT_FINE)
    b += rect(-6, -4, 12, 38, 3, RED) + rect(-19, 9, 38, 12, 3, RED)
    b += rect(-24, -30, 10, 80, 5, WHITE, extra='opacity="0.3"')
    return svg(100, 160, b, viewbox=(-50, -80, 100, 160))


def stethoscope():
    b = path("M -40 -60 Q -60 30 0 50 Q 60 30 40 -60", None, INK, 18)
    b += path("M -40 -60 Q -60 30 0 50 Q 60 30 40 -60", None, GREY_DEEP, 8)
    b += path("M 0 50 Q 10 80 50 70", None, INK, 18) + path("M 0 50 Q 10 80 50 70", None, GREY_DEEP, 8)
    for s in (-1, 1):
        b += circle(s * 40, -64, 10, STEEL, INK, OUT_FINE)
    b += circle(62, 66, 24, STEEL, INK, OUT) + circle(62, 66, 12, GREY, INK, OUT_FINE)
    return svg(200, 180, b, viewbox=(-90, -90, 200, 180))


def blade(sign):
    """One half of a pair of scissors, its screw at the centre: the blade points right, the ring
    handle sits below (sign 1) or above (sign -1)."""
    b = path("M -50 %s Q -10 %s 0 0" % (f(sign * 26), f(sign * 20)), None, INK, 18)
    b += path("M -50 %s Q -10 %s 0 0" % (f(sign * 26), f(sign * 20)), None, RED, 8)
    b += ellipse(-62, sign * 34, 24, 18, None, INK, 16) + ellipse(-62, sign * 34, 24, 18, None, RED, 8)
    b += path("M -6 %s L 120 %s L 0 %s Z" % (f(-sign * 4), f(-sign * 2), f(sign * 8)), STEEL, INK, OUT_FINE)
    return b


def scissors():
    b = blade(1) + blade(-1) + circle(0, 0, 7, GREY_DEEP, INK, 3)
    return svg(240, 140, b, viewbox=(-100, -70, 240, 140))


def snip_blade(sign):
    return svg(240, 140, blade(sign) + (circle(0, 0, 7, GREY_DEEP, INK, 3) if sign < 0 else ""),
               viewbox=(-100, -70, 240, 140))


def bandage():
    """The white bandage round his knee, in his own space."""
    x, y = BANDAGE_AT
    b = rect(x - 32, y - 40, 64, 80, 14, WHITE, INK, OUT)
    for k in range(3):
        b += path("M %s %s L %s %s" % (f(x - 30), f(y - 22 + k * 20), f(x + 30), f(y - 28 + k * 20)), None, GREY, OUT_FINE)
    b += rect(x + 6, y - 6, 14, 14, 3, "#FFD3D8", INK, 3)  # a plaster pin
    return svg(80, 90, b, viewbox=(x - 40, y - 45, 80, 90))


def nurse():
    """The level 1 girl as a nurse: a white dress with sky-blue trim and a cap with a red cross."""
    m = {PURPLE: WHITE, PURPLE_DEEP: SKY, RED: SKY}
    cap = rect(-36, -392, 72, 36, 10, WHITE, INK, OUT) + rect(-6, -388, 12, 28, 3, RED) + rect(-14, -380, 28, 12, 3, RED)
    return cast.variant(characters.girl(), "girl", "nurse", m, extra={"hair": cap})


def patient():
    """The level 1 boy in a pale patient's gown."""
    m = {BLUE: "#CFE6FF", BLUE_DEEP: SKY, GOLD: WHITE}
    return cast.variant(characters.boy(), "boy", "patient", m)


def nurse_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "nurse", d, loop, FOLDER)
    return {"idle": poses.calm(C(3.2)).build(), "idle 1.1": poses.gasp(C(1.0, False)).build(),
            "idle 1.3": poses.wave(C(1.0), side="left").build(), "idle 2": poses.cheer(C(2.4)).build()}


def patient_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "patient", d, loop, FOLDER)
    return {"idle": poses.sulk(C(3.0)).build(), "idle 2": poses.cheer(C(2.4)).build()}


def snip_clip():
    """The scissors appear by the knee, snip twice and go; the bandage drops and fades. In the
    boy's space (units of 100 px)."""
    x, y = BANDAGE_AT[0] / 100.0, -BANDAGE_AT[1] / 100.0
    at = lambda dx, dy: [round(x + dx, 3), round(y + dy, 3)]
    tracks = {
        "Scissors": {"position": [[0, at(-1.4, 0.05)], [0.2, at(-1.0, 0.05)], [0.9, at(-0.95, 0.05)], [1.1, at(-1.4, 0.05)]],
                     "alpha": [[0, 0], [0.15, 1], [0.9, 1], [1.1, 0]]},
        "Scissors/Blade": {"rotation": [[0, 0], [0.25, -28], [0.4, 0], [0.55, -28], [0.7, 0], [1.1, 0]],
                           "alpha": [[0, 0], [0.15, 1], [0.9, 1], [1.1, 0]]},
        "Bandage": {"position": [[0, at(0, 0)], [0.7, at(0, 0)], [1.1, at(0.1, -0.55)]],
                    "rotation": [[0, 0], [0.7, 0], [1.1, 35]], "alpha": [[0, 1], [0.8, 1], [1.1, 0]]},
    }
    return json.dumps({"duration": 1.1, "loop": False, "tracks": tracks}) + "\n"


def build(skeleton):
    write("art/level18/bg.svg", background())
    write("art/level18/medicine.svg", medicine())
    write("art/level18/stethoscope.svg", stethoscope())
    write("art/level18/scissors.svg", scissors())
    write("art/level18/snip_blade_fixed.svg", snip_blade(-1))
    write("art/level18/snip_blade.svg", snip_blade(1))
    write("art/level18/bandage.svg", bandage())
    write("clips/level18_snip.json", snip_clip())
    write("skeletons/nurse.json", animations.dump(skeleton(nurse(), nurse_clips, FOLDER)))
    write("skeletons/patient.json", animations.dump(skeleton(patient(), patient_clips, FOLDER)))
