"""Level 22: two girls stranded on a tiny island with one palm tree, a ship far out on the
horizon, and among the crab, the shells and the coconuts, a bottle with a message in it."""
import json
from svgkit import *
import animations, cast, characters, poses

FOLDER = "level22"
SAND, SAND_DEEP = "#FFE3A3", "#EBC77A"
SEA, SEA_DEEP = "#5CC6E8", "#3AA3CC"
BOTTLE_HOME = (3.3, -9.3)


def background():
    W, H = BG_W, BG_H
    L, R, T, B = -BLEED_X - 10, W + BLEED_X + 10, -BLEED_Y - 10, H + BLEED_Y + 10
    defs = lin_grad("sky", [("0", SKY_TOP), ("1", SKY_BOTTOM)]) + lin_grad("sea", [("0", SEA), ("1", SEA_DEEP)])
    b = rect(L, T, R - L, 1160 - T, 0, "url(#sky)")
    b += circle(260, 420, 110, GOLD_LIGHT, extra='opacity="0.9"') + circle(260, 420, 78, GOLD)
    for x, y, s in ((900, 300, 1.0), (-200, 760, 0.8), (1350, 850, 0.7)):
        for dx, dy, r in ((0, 0, 50), (55, -22, 62), (115, 0, 48), (58, 14, 50)):
            b += circle(x + dx * s, y + dy * s, r * s, WHITE)
    b += rect(L, 1150, R - L, B - 1150, 0, "url(#sea)")
    b += path("M %s 1150 L %s 1150" % (f(L), f(R)), None, INK, OUT)
    for k, y in enumerate(range(1260, B, 150)):  # wave lines
        for x in range(-280 + (k % 2) * 90, R, 260):
            b += path("M %s %s q 24 -18 48 0 q 24 -18 48 0" % (f(x), f(y)), None, WHITE, 6, 'opacity="0.55"')
    b += ship(1330, 1130)
    # the island, a palm, coconuts, a crab, shells and a starfish
    b += ellipse(650, 2330, 690, 250, SAND, INK, OUT)
    b += path("M 40 2400 Q 650 2560 1260 2400", None, SAND_DEEP, 10)
    b += palm(120, 2250)
    for x, y in ((120, 2250), (180, 2270), (60, 2280)):
        b += circle(x, y, 30, WOOD, INK, OUT) + circle(x - 8, y - 8, 5, WOOD_DEEP)
    b += crab(440, 2400)
    b += starfish(760, 2450) + shell(1180, 2380) + shell(330, 2470)
    return background_svg(b, defs)


def ship(x, y):
    b = path("M %s %s L %s %s L %s %s L %s %s Z" % (f(x - 70), f(y - 10), f(x + 70), f(y - 10), f(x + 50), f(y + 14),
                                                 f(x - 50), f(y + 14)), RED, INK, 4)
    b += rect(x - 30, y - 36, 50, 26, 4, WHITE, INK, 4) + rect(x + 4, y - 58, 14, 24, 3, INK)
    b += path("M %s %s q 6 -14 0 -26" % (f(x + 11), f(y - 62)), None, GREY, 6, 'opacity="0.8"')
    return b


def palm(x, base):
    """A palm leaning out over the sea's edge on the left, coconuts under its crown."""
    top = (x - 60, base - 950)
    trunk = "M %s %s Q %s %s %s %s" % (f(x), f(base), f(x + 60), f(base - 500), f(top[0]), f(top[1]))
    b = path(trunk, None, INK, 62) + path(trunk, None, WOOD, 50)
    for k in range(1, 10):
        t = k / 10.0
        px = (1 - t) ** 2 * x + 2 * (1 - t) * t * (x + 60) + t * t * top[0]
        py = (1 - t) ** 2 * base + 2 * (1 - t) * t * (base - 500) + t * t * top[1]
        b += path("M %s %s l 44 6" % (f(px - 22), f(py)), None, WOOD_DEEP, OUT_FINE)
    tx, ty = top
    for dx, dy, bend in ((-300, 80, -90), (-230, 200, -40), (300, 60, -90), (250, 200, -40), (30, -160, -70),
                         (-120, -130, -90)):
        d = "M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(tx), f(ty), f(tx + dx / 2), f(ty + bend), f(tx + dx), f(ty + dy),
                                                     f(tx + dx / 2), f(ty + bend + 50), f(tx), f(ty))
        b += path(d, LEAF, INK, OUT)
        b += path("M %s %s Q %s %s %s %s" % (f(tx), f(ty), f(tx + dx / 2), f(ty + bend + 22), f(tx + dx * 0.9),
                                          f(ty + dy * 0.9)), None, LEAF_DEEP, OUT_FINE)
    for dx in (-26, 0, 24):
        b += circle(tx + dx, ty + 30, 24, WOOD, INK, OUT)
    return b


def crab(x, y):
    b = ""
    for s in (-1, 1):
        for k in range(3):
            b += path("M %s %s l %s %s" % (f(x + s * 30), f(y + 10 + k * 10), f(s * 40), f(14 + k * 4)), None, INK, 10)
            b += path("M %s %s l %s %s" % (f(x + s * 30), f(y + 10 + k * 10), f(s * 40), f(14 + k * 4)), None, RED_DEEP, 5)
        b += limb([(x + s * 40, y - 10), (x + s * 70, y - 44)], 10, RED)
        b += path("M %s %s q %s -30 %s -6 q %s 4 %s 14 Z" % (f(x + s * 70), f(y - 44), f(s * 10), f(s * 34), f(-s * 12),
                                                          f(-s * 34)), RED, INK, 4)
    b += ellipse(x, y, 56, 36, RED, INK, OUT)
    for s in (-1, 1):
        b += path("M %s %s l 0 -30" % (f(x + s * 16), f(y - 30)), None, INK, 5)
        b += circle(x + s * 16, y - 62, 11, WHITE, INK, 4) + circle(x + s * 16, y - 61, 5, INK)
    b += path("M %s %s q 12 10 24 0" % (f(x - 12), f(y + 4)), None, INK, 4)
    return b


def starfish(x, y):
    return path(rounded_star_path(x, y, 44, 20), ORANGE, INK, 5) + circle(x, y, 5, ORANGE_DEEP)


def shell(x, y):
    b = path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(x - 34), f(y + 10), f(x), f(y - 56), f(x + 34), f(y + 10),
                                                     f(x), f(y + 22), f(x - 34), f(y + 10)), PINK_SHELL, INK, 4)
    for dx in (-16, 0, 16):
        b += path("M %s %s L %s %s" % (f(x), f(y + 14), f(x + dx), f(y - 34)), None, "#E9A9B4", 3)
    return b


PINK_SHELL = "#FFD3D8"


def bottle():
    """The message in a bottle, lying on the sand: its grab point at the middle."""
    d = "M -90 -34 Q -96 0 -90 34 L 30 34 Q 46 34 56 16 L 86 12 L 86 -12 L 56 -16 Q 46 -34 30 -34 Z"
    b = path(d, GREEN, INK, OUT)
    b += path("M -70 -8 Q -20 -22 30 -10 L 30 12 Q -20 22 -70 10 Z", WHITE, INK, OUT_FINE)  # the rolled message
    b += path("M -50 -2 L 10 -4 M -50 6 L 0 4", None, GREY, 3)
    b += rect(86, -15, 28, 30, 8, WOOD, INK, OUT_FINE)  # the cork
    b += path("M -74 -22 Q -20 -30 30 -24", None, WHITE, 7, 'opacity="0.45"')
    return svg(230, 100, b, (-110, -50, 230, 100))


def bottle_clip():
    """Thrown out to sea, splashing down, then bobbing off towards the ship."""
    x0, y0 = BOTTLE_HOME
    pos = [[0, [x0, y0]], [0.45, [x0 + 1.2, y0 + 3.4]], [1.0, [x0 + 2.4, y0 + 0.6]], [1.6, [x0 + 2.5, y0 + 2.4]],
           [2.3, [x0 + 2.4, y0 + 4.6]], [3.0, [x0 + 2.5, y0 + 7.0]]]
    rot = [[0, 15], [0.45, -120], [1.0, -250], [1.3, -350], [1.7, -370], [2.1, -350], [2.5, -370], [3.0, -355]]
    scale = [[0, [1, 1]], [1.0, [1, 1]], [3.0, [0.45, 0.45]]]
    return {"duration": 3.0, "loop": False, "tracks": {"": {"position": [[t, [round(x, 3), round(y, 3)]] for t, (x, y) in pos],
                                                           "rotation": rot, "scale": scale}}}


def castaway():
    """The second girl: tan skin, black hair in her bob, a red dress."""
    m = {SKIN_LIGHT: SKIN_TAN, SKIN_LIGHT_SH: SKIN_TAN_SH, HAIR_AUBURN: HAIR_BLACK, "#DB8050": "#5A5278",
         PURPLE: RED, PURPLE_DEEP: RED_DEEP, RED: SKY}
    return cast.variant(characters.girl(), "girl", "castaway", m)


def clips(prefix, folder, cheer):
    def make(parts):
        C = lambda d, loop=True: animations.Clip(parts, prefix, d, loop, folder)
        three = poses.unskewed(poses.wave(C(1.2), "right")) if cheer == "wave" else poses.cheer(C(2.2))
        return {"idle": poses.unskewed(poses.sulk(C(3.2))).build(), "3": three.build()}
    return make


def build(skeleton):
    write("art/level22/bg.svg", background())
    write("art/level22/bottle.svg", bottle())
    write("clips/level22_bottle.json", json.dumps(bottle_clip()) + "\n")
    write("skeletons/level22_girl1.json",
          animations.dump(skeleton(characters.girl(), clips("girl", "level1", "wave"), write_parts=False)))
    write("skeletons/level22_girl2.json", animations.dump(skeleton(castaway(), clips("castaway", FOLDER, "cheer"), FOLDER)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
