"""Level 13: a race track at the start, the red race car, the girl with the chequered flag and the
three buttons: a snail, a rocket and an anchor."""
import json
from svgkit import *
import animations, cast, characters, scenery

FOLDER = "level13"
FIST = (63, -95)  # the girl's right fist, where the flag's pole is held


def background():
    W, H = BG_W, BG_H
    L, R, B = -BLEED_X - 10, W + BLEED_X + 10, H + BLEED_Y
    defs, b = scenery.sky(W, 1000)
    b += scenery.cloud(150, 380, 1.0) + scenery.cloud(900, 560, 0.8) + scenery.cloud(-250, 120, 0.9)
    b += scenery.cloud(1480, -160, 1.0) + scenery.cloud(520, -420, 1.0)
    # the grandstand and its crowd, pennants along the roof
    b += rect(L, 880, R - L, 70, 0, RED, INK, OUT)
    for x in range(-300, R, 90):
        b += poly([(x, 950), (x + 60, 950), (x + 30, 1010)], (GOLD, SKY, GREEN)[(x // 90) % 3], INK, 4)
    b += rect(L, 950, R - L, 520, 0, GREY, INK, OUT)
    colours = (RED, SKY, GOLD, GREEN, PURPLE, ORANGE)
    skins = (SKIN_LIGHT, SKIN_TAN, SKIN_BROWN)
    for row, y in enumerate((1080, 1200, 1320)):
        b += rect(L, y + 40, R - L, 24, 0, GREY_DEEP)
        for i, x in enumerate(range(-290 + row * 30, R, 75)):
            k = i + row * 2
            b += rect(x - 26, y, 52, 50, 16, colours[k % 6], INK, 4)
            b += circle(x, y - 14, 20, skins[k % 3], INK, 4)
            if k % 4 == 0:  # an arm waving
                b += path("M %s %s l 16 -40" % (f(x + 20), f(y + 6)), None, INK, 10) + \
                     path("M %s %s l 16 -40" % (f(x + 20), f(y + 6)), None, skins[k % 3], 5)
    b += rect(L, 1450, R - L, 40, 0, WHITE, INK, OUT)
    # the track: asphalt with a kerb on each side and the chequered start line
    b += rect(L, 1490, R - L, 560, 0, ROAD, INK, OUT)
    for x in range(-300, R, 120):
        b += rect(x, 1490, 60, 26, 0, RED) + rect(x + 60, 1490, 60, 26, 0, WHITE)
        b += rect(x, 2024, 60, 26, 0, RED) + rect(x + 60, 2024, 60, 26, 0, WHITE)
    for x in range(-260, R, 240):
        b += rect(x, 1760, 120, 16, 8, WHITE, extra='opacity="0.8"')
    for row in range(16):
        for col in range(2):
            y = 1516 + row * 32
            b += rect(440 + col * 32, y, 32, 32, 0, WHITE if (row + col) % 2 else INK)
    b += rect(L, 2050, R - L, B - 2040, 0, GRASS, INK, OUT)
    for x, y in ((80, 2140), (1380, 2160), (-200, 2220), (1640, 2240), (-100, 3000), (1560, 3060), (700, 3200)):
        b += path("M %s %s q 6 -26 12 0 q 6 -30 12 0 q 6 -22 12 0" % (f(x), f(y)), None, GRASS_DEEP, 5)
    # the start gantry with its lights over the line
    b += rect(420, 980, 24, 520, 8, GREY_DEEP, INK, OUT) + rect(420, 980, 560, 70, 20, INK)
    for i in range(4):
        b += circle(490 + i * 130, 1015, 24, RED if i < 3 else GREEN, INK, 4)
    # the control desk under the buttons
    b += rect(-40, 2130, 1580, 300, 48, CREAM, INK, OUT) + rect(-40, 2380, 1580, 50, 24, CREAM_DEEP, INK, OUT)
    return background_svg(b, defs)


def car_body():
    """The race car from the side, facing right, 5 units long; wheels are separate pictures."""
    b = path("M -240 40 L -250 -20 L -200 -30 L -120 -36 L -70 -96 L 40 -96 L 90 -40 L 220 -26 Q 262 -20 256 20 "
             "L 250 40 Z", RED, INK, OUT)
    b += path("M -56 -86 L 30 -86 L 70 -42 L -86 -42 Z", SKY, INK, OUT_FINE)  # the windows
    b += path("M -40 -80 L -20 -50", None, WHITE, 8, 'opacity="0.5"')
    b += poly([(-250, -30), (-270, -92), (-200, -92), (-196, -34)], RED_DEEP, INK, OUT)  # the spoiler
    b += circle(-20, 6, 30, WHITE, INK, 4)
    b += path("M -28 -8 L -16 -14 L -16 22 M -30 22 L -2 22", None, INK, 6)  # a 1 on the door
    b += path("M -200 30 L 220 30", None, RED_DEEP, 8)
    b += path("M 120 -18 L 220 -12", None, GOLD, 10)
    return svg(540, 220, b, (-270, -120, 540, 220))


def wheel():
    b = circle(0, 0, 50, INK) + circle(0, 0, 26, GREY, INK, 4)
    for a in (0, 60, 120):  # spokes, so a turning wheel shows it turns
        b += path("M 0 0 L 0 -24", None, INK, 6, 'transform="rotate(%d)"' % a)
        b += path("M 0 0 L 0 24", None, INK, 6, 'transform="rotate(%d)"' % a)
    return svg(110, 110, b, (-55, -55, 110, 110))


def button(icon):
    """A round sky-blue button with its picture: the three look alike until you read them."""
    b = circle(0, 10, 110, SKY_DEEP, INK, OUT_UI) + circle(0, 0, 110, SKY, INK, OUT_UI)
    b += path("M -70 -60 Q 0 -104 70 -60", None, WHITE, 14, 'opacity="0.3"')
    return svg(240, 250, b + icon, (-120, -120, 240, 250))


def snail():
    b = path("M -70 40 L 60 40 Q 80 40 80 20 L 72 0 Q 60 20 40 20 L -70 20 Z", GOLD_LIGHT, INK, OUT)
    b += circle(-10, -10, 46, ORANGE, INK, OUT)
    b += path("M -10 -10 m -30 0 a 30 30 0 1 1 30 30 a 20 20 0 1 1 -20 -20 a 10 10 0 1 1 10 10", None, ORANGE_DEEP, 6)
    for dx in (62, 80):
        b += path("M %s 6 L %s -30" % (f(dx), f(dx + 6)), None, INK, 5) + circle(dx + 6, -32, 6, INK)
    return b


def rocket():
    b = path("M 0 -78 Q 40 -40 34 30 L -34 30 Q -40 -40 0 -78 Z", WHITE, INK, OUT)
    b += circle(0, -20, 16, SKY, INK, 5)
    for s in (-1, 1):
        b += path("M %s 0 L %s 44 L %s 30 Z" % (f(s * 32), f(s * 58), f(s * 34)), RED, INK, 5)
    b += path("M -22 34 Q 0 92 22 34 Z", ORANGE, INK, 5) + path("M -10 36 Q 0 66 10 36 Z", GOLD_LIGHT)
    return b


def anchor():
    d = "M 0 -50 L 0 56 M -56 16 Q -50 64 0 60 Q 50 64 56 16 M -30 -24 L 30 -24"
    b = path(d, None, INK, 28) + path(d, None, GREY, 14)
    b += circle(0, -62, 16, GREY, INK, 6)
    for s in (-1, 1):
        b += path("M %s 16 l %s -18 l %s 22 Z" % (f(s * 56), f(-s * 14), f(s * 26)), GREY, INK, 5)
    return b


def flag_body():
    """The chequered flag on its pole, held upright in the fist."""
    x0, y0 = FIST
    b = path("M %s %s L %s %s" % (f(x0), f(y0 + 30), f(x0), f(y0 - 220)), None, INK, 14)
    b += path("M %s %s L %s %s" % (f(x0), f(y0 + 28), f(x0), f(y0 - 218)), None, WOOD, 7)
    fx, fy, cell = x0 + 4, y0 - 214, 30
    for r in range(3):
        for c in range(4):
            b += rect(fx + c * cell, fy + r * cell, cell, cell, 0, WHITE if (r + c) % 2 else INK)
    b += rect(fx, fy, 4 * cell, 3 * cell, 4, None, INK, OUT_FINE)
    return b


def racer():
    """The girl of level 1 as a race marshal: a red suit, a white cap, and the flag in her right
    hand."""
    m = {PURPLE: RED, PURPLE_DEEP: RED_DEEP, RED: WHITE, HAIR_AUBURN: HAIR_DARK, "#DB8050": "#7A5140"}
    cap = path("M -66 -330 Q -60 -392 0 -396 Q 60 -392 66 -330 Z", WHITE, INK, OUT)
    cap += path("M 10 -332 L 96 -330 Q 100 -316 86 -314 L 10 -318 Z", RED, INK, OUT_FINE)
    parts = cast.variant(characters.girl(), "girl", "racer", m, extra={"hair": cap})
    for p in parts:
        if p.name == "hair":
            p.half = (110, 90)
    parts.append(characters.Part("flag", FIST, (200, 330), "arm_lower_right", 7, [("racer_flag", flag_body())]))
    return parts


def racer_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "racer", d, loop, FOLDER)
    idle = C(3.0)  # waiting at the line, the flag ready at her side
    animations.breathing(idle, 3.0)
    idle.rot("arm_upper_right", [(0, 14), (1.5, 18), (3.0, 14)])
    idle.rot("arm_lower_right", [(0, -14), (1.5, -18), (3.0, -14)])
    idle.rot("head", [(0, 4), (1.5, -2), (3.0, 4)])
    idle.face("eyes", [(0, "eyes_open"), (2.0, "eyes_closed"), (2.12, "eyes_open")])
    idle.face("brows", [(0, "brows_normal")])
    idle.face("mouth", [(0, "mouth_smile")])

    up = C(0.8, False)  # "flag": the flag thrown up high for the start
    up.face("eyes", [(0, "eyes_open")])
    up.face("brows", [(0, "brows_raised")])
    up.face("mouth", [(0, "mouth_open")])
    up.rot("arm_upper_right", [(0, 14), (0.4, 150), (0.8, 160)])
    up.rot("arm_lower_right", [(0, -14), (0.4, 10), (0.8, 0)])
    up.rot("arm_upper_left", [(0, 0), (0.4, -30), (0.8, -30)])
    up.rot("head", [(0, 4), (0.8, -6)])

    wave = C(0.6)  # "flag2": waving it wildly, laughing, hopping
    wave.face("eyes", [(0, "eyes_happy")])
    wave.face("brows", [(0, "brows_normal")])
    wave.face("mouth", [(0, "mouth_laugh")])
    wave.rot("arm_upper_right", [(0, 160), (0.3, 120), (0.6, 160)])
    wave.rot("arm_lower_right", [(0, 10), (0.3, -20), (0.6, 10)])
    wave.rot("arm_upper_left", [(0, -40), (0.3, -60), (0.6, -40)])
    wave.rot("head", [(0, -6), (0.3, 6), (0.6, -6)])
    wave.move("pelvis", [(0, (0, 0)), (0.15, (0, 0.12)), (0.3, (0, 0)), (0.45, (0, 0.12)), (0.6, (0, 0))])
    return {"idle": idle.build(), "flag": up.build(), "flag2": wave.build()}


WHEELS = ("Body/WheelBack", "Body/WheelFront")


def car_idle():
    """"Level 13 car 1": the engine running at the line, the body trembling."""
    t = {"Body": {"position": [[0, [0, 0]], [0.1, [0, 0.04]], [0.2, [0, 0]]]}}
    t.update({w: {"rotation": [[0, 0], [0.2, 0]]} for w in WHEELS})
    return {"duration": 0.2, "loop": True, "tracks": t}


def car_go():
    """"Level 13 car 2": a wheelie off the line, then away out of the picture to the right."""
    t = {"Body": {"position": [[0, [0, 0]], [0.3, [0.6, 0.1]], [0.7, [3.5, 0]], [1.4, [18, 0]]],
                  "rotation": [[0, 0], [0.25, 6], [0.6, 0], [1.4, 0]]}}
    t.update({w: {"rotation": [[0, 0], [1.4, -1440]]} for w in WHEELS})
    return {"duration": 1.4, "loop": False, "tracks": t}


def build(skeleton):
    write("art/level13/bg.svg", background())
    write("art/level13/car.svg", car_body())
    write("art/level13/wheel.svg", wheel())
    write("art/level13/btn_snail.svg", button(snail()))
    write("art/level13/btn_rocket.svg", button(rocket()))
    write("art/level13/btn_anchor.svg", button(anchor()))
    write("skeletons/racer.json", animations.dump(skeleton(racer(), racer_clips, FOLDER)))
    write("clips/level13_car1.json", json.dumps(car_idle()) + "\n")
    write("clips/level13_car2.json", json.dumps(car_go()) + "\n")


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
