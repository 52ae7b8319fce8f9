"""Level 25: a hot summer afternoon, a boy and a girl melting on the rug, and the fan that would cool
them if only its plug were in the socket: it lies on the floor beside it."""
import json, math
from svgkit import *
import animations, cast, characters, poses, scenery

FOLDER = "level25"
WALL, WALL_DEEP = "#FFE9A8", "#F6D98A"
STEEL, STEEL_DEEP = "#E6E2EE", GREY_DEEP
CORD = GREY_DEEP
# Background pixels: the fan's base, the end of its cord on the floor, the socket.
FAN_X, FAN_BASE_Y = 1100, 2380
CORD_END = (1300, 2330)
SOCKET = (1390, 2080)


def background():
    W, H = BG_W, BG_H
    L, R, T, B = -BLEED_X - 20, W + BLEED_X + 20, -BLEED_Y - 20, H + BLEED_Y + 20
    b = rect(L, T, R - L, 2160 - T, 0, WALL)
    for x in range(L + 40, R, 160):
        b += rect(x, T, 60, 2160 - T, 0, WALL_DEEP)
    # a window full of a blazing sun
    b += rect(120, 560, 560, 600, 18, WHITE, INK, OUT)
    b += rect(148, 588, 504, 544, 6, SKY_TOP)
    for k in range(12):  # the sun's rays
        b += path("M 400 800 L %s %s" % (f(400 + 230 * math.cos(k * 0.5236)),
                                        f(800 + 230 * math.sin(k * 0.5236))), None, GOLD, 18)
    b += circle(400, 800, 120, GOLD, INK, OUT) + circle(400, 800, 84, GOLD_LIGHT)
    b += rect(388, 588, 24, 544, 0, WHITE, INK, OUT_FINE) + rect(148, 900, 504, 24, 0, WHITE, INK, OUT_FINE)
    b += rect(100, 1150, 600, 40, 12, WHITE, INK, OUT)
    # a thermometer gone red to the top
    b += rect(1120, 620, 90, 420, 45, WHITE, INK, OUT)
    b += rect(1148, 660, 34, 330, 17, RED) + circle(1165, 1010, 40, RED, INK, OUT)
    for y in range(680, 980, 50):
        b += path("M 1190 %s L 1206 %s" % (f(y), f(y)), None, INK, 4)
    # the floor, and the socket just above the skirting
    b += scenery.wooden_floor(L, R, B)
    x, y = SOCKET
    b += rect(x - 50, y - 60, 100, 120, 18, WHITE, INK, OUT)
    for s in (-1, 1):
        b += rect(x + s * 18 - 6, y - 22, 12, 34, 6, INK)
    b += ellipse(420, 2440, 520, 110, GREEN, INK, OUT) + ellipse(420, 2440, 440, 80, None, WHITE, 8, 'stroke-dasharray="24 18"')
    # a glass of melting ice on the floor by the rug
    b += rect(860, 2300, 80, 110, 12, "#E4F5FF", INK, OUT) + rect(872, 2340, 56, 60, 8, SKY_TOP)
    # the fan's stand and the cord from its base to where the plug lies
    b += path("M %s %s Q %s %s %s %s" % (f(FAN_X + 80), f(FAN_BASE_Y), f(FAN_X + 200), f(FAN_BASE_Y + 60), f(CORD_END[0]),
                                        f(CORD_END[1])), None, INK, 20)
    b += path("M %s %s Q %s %s %s %s" % (f(FAN_X + 80), f(FAN_BASE_Y), f(FAN_X + 200), f(FAN_BASE_Y + 60), f(CORD_END[0]),
                                        f(CORD_END[1])), None, CORD, 8)
    b += rect(FAN_X - 18, 1820, 36, FAN_BASE_Y - 1820, 12, STEEL, INK, OUT)
    b += ellipse(FAN_X, FAN_BASE_Y, 150, 44, STEEL, INK, OUT) + ellipse(FAN_X, FAN_BASE_Y - 10, 110, 24, STEEL_DEEP)
    b += rect(FAN_X - 60, FAN_BASE_Y - 40, 50, 26, 10, RED, INK, 4)  # the switch, already on
    return background_svg(b)


def blades(turn=0, blur=False):
    """The fan's three blades round the hub, turned by `turn` degrees; the running fan's pictures
    add a pale disc of motion."""
    b = circle(0, 0, 118, WHITE, extra='opacity="0.45"') if blur else ""
    for k in range(3):
        b += ellipse(0, -60, 36, 62, SKY, INK, OUT, 'transform="rotate(%s)"' % f(turn + k * 120))
    b += circle(0, 0, 24, SKY_DEEP, INK, OUT)
    return svg(260, 260, b, (-130, -130, 260, 260))


def cage():
    """The fan's guard over the blades: a ring with thin spokes, see-through."""
    b = circle(0, 0, 124, None, INK, OUT + 4) + circle(0, 0, 124, None, STEEL, 6)
    for k in range(8):
        b += path("M 0 0 L 0 -120", None, STEEL_DEEP, 3, 'transform="rotate(%s)"' % (k * 45))
    b += circle(0, 0, 14, STEEL, INK, 4)
    return svg(270, 270, b, (-135, -135, 270, 270))


def plug_on_floor():
    """The plug lying on its side at the cord's end; the picture's centre is the cord's end."""
    b = rect(0, -26, 70, 52, 14, WHITE, INK, OUT)
    for dy in (-12, 12):
        b += rect(70, dy - 5, 30, 10, 4, STEEL, INK, 3)
    b += path("M 10 -14 L 10 14", None, GREY, 4)
    return svg(220, 80, b, (-110, -40, 220, 80))


def plugged():
    """The cord run up to the socket and the plug in it, from the cord's end on the floor."""
    (cx, cy), (sx, sy) = CORD_END, SOCKET
    dx, dy = sx - cx, sy - cy
    cord = "M 0 0 Q %s %s %s %s" % (f(dx + 10), f(0), f(dx), f(dy + 50))
    b = path(cord, None, INK, 20) + path(cord, None, CORD, 8)
    b += rect(dx - 34, dy - 10, 68, 64, 14, WHITE, INK, OUT)
    b += path("M %s %s L %s %s" % (f(dx - 20), f(dy + 40), f(dx + 20), f(dy + 40)), None, GREY, 4)
    return svg(260, 360, b, (-130, dy - 80, 260, 360))


def breeze():
    """Three curls of cool air blowing to the left, out of the fan."""
    b = ""
    for k, y in enumerate((-90, 0, 90)):
        d = "M 0 %s Q -80 %s -160 %s T -320 %s" % (f(y), f(y - 40), f(y), f(y))
        b += path(d, None, SKY, 16) + path(d, None, WHITE, 6)
    return svg(360, 280, b, (-340, -140, 360, 280))


SPIN_STEPS = 3  # the running blades drawn upright at three turns, shown in turn: no turned draws


def spin_clip():
    step = 0.05
    frames = [[round(k * step, 3), "art/level25/blades_spin%d.svg" % k] for k in range(SPIN_STEPS)]
    return json.dumps({"duration": round(SPIN_STEPS * step, 3), "loop": True, "tracks": {
        "Blades": {"sprite": frames},
        "Breeze": {"position": [[0, [-3.0, 0]], [round(SPIN_STEPS * step, 3), [-3.2, 0]]]}}}) + "\n"


def cool_down(parts, prefix):
    """The character's clips: "idle" melting in the heat, sweating; "idle2" cool and happy."""
    C = lambda d: animations.Clip(parts, prefix, d, True, FOLDER)
    hot = poses.sulk(C(3.0))
    hot.face("head", [(0, "head_hot")])
    hot.rot("head", [(0, 14), (1.5, 18), (3.0, 14)])
    cool = poses.cheer(C(2.4))
    cool.face("head", [(0, "head")])
    return {"idle": hot.build(), "idle2": cool.build()}


def sweating(model, old, new, mapping, face_y):
    """A recoloured character whose head has a second, sweating picture."""
    parts = cast.variant(model, old, new, mapping)
    drops = ""
    for x, y, r in ((-64, face_y - 30, 10), (66, face_y - 10, 9), (54, face_y + 40, 8)):
        drops += path("M %s %s Q %s %s %s %s A %s %s 0 1 1 %s %s Q %s %s %s %s Z" % (
            f(x), f(y - 2.4 * r), f(x + r), f(y - r), f(x + r), f(y), f(r), f(r), f(x - r), f(y), f(x - r), f(y - r),
            f(x), f(y - 2.4 * r)), SKY_TOP, INK, 3)
    for p in parts:
        if p.name == "head":
            stem, body = p.variants[0]
            p.variants.append((stem + "_hot", body + drops))
    return parts


def build(skeleton):
    write("art/level25/bg.svg", background())
    write("art/level25/blades.svg", blades())
    for k in range(SPIN_STEPS):  # a third of a blade's spacing apart, so they seem to spin on
        write("art/level25/blades_spin%d.svg" % k, blades(k * 120 / SPIN_STEPS, blur=True))
    write("art/level25/cage.svg", cage())
    write("art/level25/plug.svg", plug_on_floor())
    write("art/level25/plugged.svg", plugged())
    write("art/level25/breeze.svg", breeze())
    write("clips/level25_fan.json", spin_clip())
    boy = sweating(characters.boy(), "boy", "boy25", {BLUE: ORANGE, BLUE_DEEP: ORANGE_DEEP}, -302)
    girl = sweating(characters.girl(), "girl", "girl25", {PURPLE: GREEN, PURPLE_DEEP: GREEN_DEEP}, -288)
    write("skeletons/boy_level25.json", animations.dump(skeleton(boy, lambda p: cool_down(p, "boy25"), FOLDER)))
    write("skeletons/girl_level25.json", animations.dump(skeleton(girl, lambda p: cool_down(p, "girl25"), FOLDER)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
