"""Level 16: a back garden, a sad girl, her puppy hiding in its doghouse and a bone in the grass."""
import json
from svgkit import *
import animations, characters, poses, scenery

FOLDER = "level16"
FUR, FUR_DEEP, FUR_LIGHT = "#E0A66A", WOOD, "#FFF3DD"
DOOR = (380, 1985)  # the doghouse door's centre in the background


def background():
    W, H = BG_W, BG_H
    L, R, B = -BLEED_X - 20, W + BLEED_X + 20, H + BLEED_Y + 20
    defs, b = scenery.sky(W, 1400)
    b += scenery.cloud(160, 360, 1.0) + scenery.cloud(760, 560, 0.8) + scenery.cloud(-180, 700, 0.7)
    b += scenery.tree(1250, 1430, 330, 190) + scenery.tree(-120, 1400, 300, 170)
    # a wooden fence across the garden
    b += rect(L, 1180, R - L, 36, 8, WOOD, INK, OUT) + rect(L, 1330, R - L, 36, 8, WOOD, INK, OUT)
    for x in range(L + 10, R, 110):
        b += path("M %s 1440 L %s 1130 L %s 1100 L %s 1130 L %s 1440 Z" % (f(x), f(x), f(x + 40), f(x + 80), f(x + 80)),
                  WOOD, INK, OUT)
        b += path("M %s 1160 L %s 1420" % (f(x + 40), f(x + 40)), None, WOOD_DEEP, OUT_FINE)
    b += rect(L, 1400, R - L, B - 1400, 0, GRASS, INK, OUT)
    for k, x in enumerate(range(L + 20, R, 90)):  # grass tufts
        for y in range(1560, B, 300):
            yy = y + (k % 3) * 80
            b += path("M %s %s q 6 -24 12 0 q 6 -28 12 0" % (f(x), f(yy)), None, GRASS_DEEP, 5)
    for k, x in enumerate((880, 980, 1420)):
        b += scenery.flower(x, 1480 + k * 40, (RED, GOLD, PURPLE)[k])
    b += doghouse()
    # a food bowl and a ball of the puppy's by the doghouse
    b += path("M 640 2230 L 800 2230 L 780 2290 L 660 2290 Z", RED, INK, OUT) + ellipse(720, 2230, 80, 16, RED_DEEP, INK, OUT)
    b += path("M 700 2236 q 14 -10 28 0", None, WHITE, OUT_FINE)
    b += circle(120, 2420, 46, SKY, INK, OUT) + path("M 80 2400 Q 120 2440 160 2400", None, WHITE, OUT_FINE)
    b += scenery.bush(1080, 2560, 380)
    return background_svg(b, defs)


def doghouse():
    x, y = DOOR
    b = path("M %s 1700 L %s 2240 L %s 2240 L %s 1700 Z" % (f(x - 260), f(x - 260), f(x + 260), f(x + 260)), RED, INK, OUT)
    for k in range(1760, 2240, 70):
        b += path("M %s %s L %s %s" % (f(x - 250), f(k), f(x + 250), f(k)), None, RED_DEEP, OUT_FINE)
    b += path("M %s 1740 L %s 1500 L %s 1740 Z" % (f(x - 320), f(x), f(x + 320)), ROOF_DEEP, INK, OUT)
    b += path("M %s 1720 L %s 1510" % (f(x - 290), f(x)), None, ROOF, 14)
    b += door_path(x, y, INK)  # the dark doorway the puppy looks out of
    b += rect(x - 90, 1620, 180, 56, 14, WOOD, INK, OUT_FINE)  # a name plate with a paw
    for dx, dy, r in ((0, 8, 12), (-16, -8, 6), (-4, -14, 6), (8, -14, 6), (18, -8, 6)):
        b += circle(x + dx, 1648 + dy, r, INK)
    return b


def door_path(x, y, fill, stroke=INK):
    d = "M %s %s L %s %s Q %s %s %s %s L %s %s Z" % (f(x - 120), f(y + 250), f(x - 120), f(y - 40), f(x), f(y - 230),
                                                  f(x + 120), f(y - 40), f(x + 120), f(y + 250))
    return path(d, fill, stroke, OUT)


def door_mask():
    """The doorway, in white: what the puppy shows of itself while it hides."""
    return svg(260, 500, door_path(0, 0, WHITE, None), viewbox=(-130, -240, 260, 500))


def bone():
    b = ""
    for s in (-1, 1):
        for t in (-1, 1):
            b += circle(s * 62, t * 18, 24, WHITE, INK, OUT)
    b += rect(-64, -20, 128, 40, 16, WHITE, INK, OUT)
    for s in (-1, 1):
        for t in (-1, 1):
            b += circle(s * 62, t * 18, 18, WHITE)
    b += path("M -40 -8 L 40 -8", None, GREY, OUT_FINE)
    return svg(190, 110, b, viewbox=(-95, -55, 190, 110))


# ---------- the puppy: a skeleton of its own, facing right, feet at y = 0 ----------

class DogPart:
    def __init__(self, name, joint, half, parent, order, body):
        self.name, self.joint, self.half, self.parent, self.order = name, joint, half, parent, order
        self.variants = [("dog_" + name, body)]


def dog():
    P = []
    body = ellipse(0, -74, 76, 40, FUR, INK, OUT) + ellipse(-6, -56, 46, 18, FUR_LIGHT)
    body += path("M -30 -104 Q 0 -114 30 -104", None, FUR_DEEP, OUT_FINE)
    P.append(DogPart("body", (0, -74), (90, 60), None, 3, body))
    for name, x, order in (("leg_back_far", 44, 1), ("leg_front_far", -34, 1), ("leg_back", 30, 4), ("leg_front", -48, 4)):
        leg = limb([(x, -60), (x, -10)], 22, FUR_DEEP if "far" in name else FUR)
        leg += ellipse(x + 6, -8, 18, 10, FUR_LIGHT, INK, OUT)
        P.append(DogPart(name, (x, -60), (36, 70), "body", order, leg))
    tail = limb([(66, -90), (96, -130)], 16, FUR)
    P.append(DogPart("tail", (66, -90), (50, 60), "body", 2, tail))
    hx, hy = 74, -126
    head = ellipse(hx, hy, 48, 44, FUR, INK, OUT)
    head += ellipse(hx + 40, hy + 14, 30, 22, FUR_LIGHT, INK, OUT)  # snout
    head += ellipse(hx + 62, hy + 4, 11, 9, INK)
    head += path("M %s %s q 12 12 24 0" % (f(hx + 30), f(hy + 26)), None, INK, OUT_FINE)
    head += ellipse(hx + 48, hy + 40, 9, 11, TONGUE, INK, OUT_FINE)
    head += ellipse(hx + 4, hy - 10, 8.5, 11.5, INK) + circle(hx + 7, hy - 15, 3.4, WHITE)
    head += ellipse(hx + 14, hy + 20, 9, 6, BLUSH, extra='opacity="0.6"')
    P.append(DogPart("head", (50, -100), (110, 100), "body", 6, head))
    ear = path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(hx - 26), f(hy - 30), f(hx - 66), f(hy - 6), f(hx - 44), f(hy + 36),
                                                       f(hx - 20), f(hy + 16), f(hx - 26), f(hy - 30)), FUR_DEEP, INK, OUT)
    P.append(DogPart("ear", (hx - 26, hy - 30), (60, 80), "head", 7, ear))
    return P


def dog_clips(base):
    rest = {p["name"]: p["position"] for p in base}

    def clip(duration, keys):
        return animations.rest_clip(base, duration, keys)

    def bob(dy, period, n):
        return [[round(period * k / n, 3), [rest["body"][0], round(rest["body"][1] + (dy if k % 2 else 0), 3)]]
                for k in range(n + 1)]

    idle = clip(1.6, {"head": {"rotation": [[0, 0], [0.8, 8], [1.6, 0]]},
                      "ear": {"rotation": [[0, 0], [0.8, -6], [1.6, 0]]},
                      "tail": {"rotation": [[0, -10], [0.4, 10], [0.8, -10], [1.2, 10], [1.6, -10]]}})
    legs = lambda a: [[0, a], [0.2, -a], [0.4, a]]
    run = clip(0.4, {"body": {"position": bob(0.1, 0.4, 4), "rotation": [[0, 0], [0.2, 4], [0.4, 0]]},
                     "leg_front": {"rotation": legs(35)}, "leg_back_far": {"rotation": legs(35)},
                     "leg_back": {"rotation": legs(-35)}, "leg_front_far": {"rotation": legs(-35)},
                     "tail": {"rotation": [[0, -25], [0.1, 25], [0.2, -25], [0.3, 25], [0.4, -25]]},
                     "ear": {"rotation": [[0, 10], [0.2, -20], [0.4, 10]]},
                     "head": {"rotation": [[0, 4], [0.2, -4], [0.4, 4]]}})
    return {"idle": idle, "run": run}


def dog_run_clip(start, end):
    """The clip on the puppy's object: out of the doghouse and across the lawn to the girl, with
    a happy leap at the end."""
    (x0, y0), (x1, y1) = start, end
    mid = [round(x0 + (x1 - x0) * 0.8, 3), round(y0 + (y1 - y0) * 0.8, 3)]
    pos = [[0, [x0, y0]], [1.2, mid], [1.45, [round((mid[0] + x1) / 2, 3), round(y1 + 0.8, 3)]], [1.7, [x1, y1]]]
    return json.dumps({"duration": 1.7, "loop": False, "tracks": {"": {"position": pos}}}) + "\n"


def girl_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "girl", d, loop, "level1")
    return {"idle": poses.sulk(C(3.2)).build(), "idle2": poses.open_arms(C(1.4)).build()}


def build(skeleton, dog_start, dog_end):
    write("art/level16/bg.svg", background())
    write("art/level16/door_mask.svg", door_mask())
    write("art/level16/bone.svg", bone())
    write("clips/level16_dog_run.json", dog_run_clip(dog_start, dog_end))
    write("skeletons/dog.json", animations.dump(skeleton(dog(), dog_clips, FOLDER)))
    write("skeletons/girl_level16.json", animations.dump(skeleton(characters.girl(), girl_clips, write_parts=False)))
