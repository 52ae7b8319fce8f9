"""Level 21: a surprise party in the living room. The birthday girl thinks everyone forgot; one
friend crouches behind the armchair, another hides behind the curtain, and the cake waits on the
shelf."""
from svgkit import *
import animations, cast, characters, poses

FOLDER = "level21"
PINK = "#FFD3D8"
CURTAIN, CURTAIN_DEEP = SKY, SKY_DEEP
# The curtain's lower part is drawn again in front of the characters, over the same pixels.
CURTAIN_FRONT = (1150, 1500, 2300)  # its left edge, top and bottom in the background


def world(x, y):
    return (x + 7.5) * 100, (13.5 - y) * 100


def curtain(x0, top, bottom, right):
    """The right-hand curtain, hanging in folds to the floor."""
    d = "M %s %s L %s %s L %s %s Q %s %s %s %s Z" % (f(x0 + 40), f(top), f(right), f(top), f(right), f(bottom),
                                                   f(x0 + 120), f(bottom + 10), f(x0), f(bottom))
    b = path(d, CURTAIN, INK, OUT)
    for k in range(1, 6):
        x = x0 + 40 + k * 110
        b += path("M %s %s Q %s %s %s %s" % (f(x), f(top + 20), f(x - 16), f((top + bottom) / 2), f(x - 6), f(bottom - 10)),
                  None, CURTAIN_DEEP, 10)
    return b


def background():
    W, H = BG_W, BG_H
    L, R, T, B = -BLEED_X - 10, W + BLEED_X + 10, -BLEED_Y - 10, H + BLEED_Y + 10
    b = rect(L, T, R - L, 2320 - T, 0, PINK)
    for y in range(-650, 2320, 160):  # wallpaper dots
        for x in range(-260 + (y // 160 % 2) * 80, R, 160):
            b += circle(x, y, 12, WHITE, extra='opacity="0.55"')
    b += rect(L, 2160, R - L, 160, 0, PLASTER, INK, OUT)
    # the window with the curtain rod
    b += rect(900, 700, 560, 760, 14, WOOD, INK, OUT) + rect(930, 730, 500, 700, 8, SKY_BOTTOM, INK, OUT_FINE)
    b += path("M 1180 730 L 1180 1430 M 930 1080 L 1430 1080", None, WOOD, 20)
    b += rect(820, 620, R - 820, 34, 16, WOOD_DEEP, INK, OUT)
    b += curtain(CURTAIN_FRONT[0], 640, CURTAIN_FRONT[2], R)
    # the shelf on the left where the cake waits
    b += rect(-80, 1330, 480, 36, 10, WOOD, INK, OUT)
    for x in (20, 300):
        b += path("M %s 1366 L %s 1430 L %s 1366" % (f(x), f(x + 30), f(x + 60)), WOOD_DEEP, INK, OUT_FINE)
    b += rect(-30, 1210, 60, 120, 8, GREEN, INK, OUT_FINE) + rect(40, 1240, 50, 90, 8, GOLD, INK, OUT_FINE)
    # picture frames and bunting still in its box
    for x, y, c in ((540, 820, GOLD), (560, 1180, GREEN)):
        b += rect(x - 110, y - 90, 220, 180, 10, WOOD, INK, OUT) + rect(x - 86, y - 66, 172, 132, 6, c, INK, OUT_FINE)
    b += path("M 480 860 L 540 800 L 600 860 Z", WHITE, INK, OUT_FINE)
    b += circle(560, 1180, 30, WHITE, INK, OUT_FINE)
    # the floor
    b += rect(L, 2320, R - L, B - 2320, 0, WOOD, INK, OUT)
    for y in range(2420, B, 130):
        b += path("M %s %s L %s %s" % (f(L), f(y), f(R), f(y)), None, WOOD_DEEP, OUT_FINE)
    b += ellipse(700, 2520, 760, 150, GOLD, INK, OUT) + ellipse(700, 2520, 660, 100, None, GOLD_DEEP, 10)
    b += table()
    # a box of party things on the floor, a balloon escaping it
    b += rect(-120, 2640, 260, 170, 12, WOOD, INK, OUT) + path("M -120 2700 L 140 2700", None, WOOD_DEEP, OUT_FINE)
    b += path("M 10 2640 Q 40 2500 20 2420", None, INK, 3) + ellipse(20, 2360, 56, 68, RED, INK, OUT)
    return background_svg(b)


def table():
    x, top = world(1.3, -7.3)
    b = rect(x - 170, top, 340, 40, 12, WOOD, INK, OUT)
    for dx in (-140, 110):
        b += rect(x + dx, top + 40, 30, 2320 - top - 20, 8, WOOD_DEEP, INK, OUT)
    b += rect(x - 150, top - 12, 300, 16, 8, WHITE, INK, OUT_FINE)
    return b


def curtain_front():
    """The curtain's lower part, in front of the friend hiding behind it."""
    x0, top, bottom = CURTAIN_FRONT
    right = BG_W + BLEED_X + 10
    body = curtain(x0, 640, bottom, right)
    return svg(right - x0 + 10, bottom + 20 - top, body, (x0 - 5, top, right - x0 + 10, bottom + 20 - top))


def armchair():
    """A big armchair, the first friend crouched behind it."""
    b = rect(-170, -150, 340, 260, 60, PURPLE, INK, OUT)  # back
    b += rect(-200, 20, 400, 110, 40, PURPLE_DEEP, INK, OUT)  # seat
    for s in (-1, 1):
        b += rect(s * 190 - 50, -30, 100, 180, 44, PURPLE, INK, OUT)  # arms
    for s in (-1, 1):
        b += rect(s * 150 - 16, 150, 32, 50, 8, WOOD_DEEP, INK, OUT_FINE)
    b += path("M -110 -110 Q 0 -130 110 -110", None, WHITE, 10, 'opacity="0.3"')
    return svg(520, 380, b, (-260, -170, 520, 380))


def cake():
    """The birthday cake, two pink tiers and three candles."""
    b = ellipse(0, 64, 110, 20, WHITE, INK, OUT)  # the plate
    b += rect(-90, 0, 180, 64, 16, PINK, INK, OUT)
    b += rect(-60, -50, 120, 54, 14, PINK, INK, OUT)
    b += path("M -90 16 Q -75 34 -60 16 Q -45 34 -30 16 Q -15 34 0 16 Q 15 34 30 16 Q 45 34 60 16 Q 75 34 90 16",
              None, WHITE, 10)
    b += path("M -60 -36 Q -45 -20 -30 -36 Q -15 -20 0 -36 Q 15 -20 30 -36 Q 45 -20 60 -36", None, WHITE, 9)
    for x, y in ((-50, 44), (20, 48), (60, 36), (-20, -10), (30, -16)):
        b += circle(x, y, 6, RED)
    for x in (-36, 0, 36):
        b += rect(x - 7, -96, 14, 46, 4, (SKY, GOLD, GREEN)[(x // 36) + 1], INK, 3)
        b += path("M %s -104 Q %s -124 %s -136 Q %s -120 %s -104 Z" % (f(x - 8), f(x - 8), f(x), f(x + 10), f(x - 8)),
                  GOLD, INK, 3)
    return svg(240, 220, b, (-120, -142, 240, 220))


def party_hat(cy, colour, stripe):
    b = poly([(-40, cy - 68), (36, cy - 72), (-2, cy - 176)], colour, INK, OUT)
    b += path("M -28 %s L 26 %s M -16 %s L 14 %s" % (f(cy - 104), f(cy - 106), f(cy - 140), f(cy - 141)), None, stripe, 8)
    b += circle(-2, cy - 178, 13, stripe, INK, OUT_FINE)
    return b


def friend(prefix, mapping, hat):
    parts = cast.variant(characters.girl(), "girl", prefix, mapping, extra={"hair": hat})
    for p in parts:
        if p.name == "hair":
            p.joint, p.half = (0, -340), (94, 140)
    return parts


CY = -288  # the girls' face centre


def hiding_friend():
    return friend("hider", {SKIN_LIGHT: SKIN_BROWN, SKIN_LIGHT_SH: SKIN_BROWN_SH, HAIR_AUBURN: HAIR_BLACK,
                            "#DB8050": "#5A5278", PURPLE: GREEN, PURPLE_DEEP: GREEN_DEEP, RED: GOLD},
                  party_hat(CY, RED, GOLD))


def curtain_friend():
    return friend("peeker", {HAIR_AUBURN: GOLD_LIGHT, "#DB8050": GOLD, PURPLE: ORANGE, PURPLE_DEEP: ORANGE_DEEP},
                  party_hat(CY, GREEN, WHITE))


def peeking_head(parts):
    """The curtain friend's head as one picture, peeking out from behind the curtain's edge."""
    by = {p.name: p for p in parts}
    b = by["hair_back"].variants[0][1] + by["head"].variants[0][1] + by["eyes"].variants[0][1]
    b += by["mouth"].variants[1][1] + by["hair"].variants[0][1] + by["brows"].variants[1][1]
    b += characters.hand(58, -226, SKIN_LIGHT, -1)  # her fingers on the curtain
    return svg(220, 320, '<g transform="rotate(-12 0 -288)">\n' + b + "</g>\n", (-110, -480, 220, 320))


def clips(prefix, folder, names):
    def make(parts):
        C = lambda d, loop=True: animations.Clip(parts, prefix, d, loop, folder)
        return {name: build(C).build() for name, build in names.items()}
    return make


def build(skeleton):
    write("art/level21/bg.svg", background())
    write("art/level21/curtain_front.svg", curtain_front())
    write("art/level21/armchair.svg", armchair())
    write("art/level21/cake.svg", cake())
    write("art/level21/glad_mask.svg", svg(40, 40, circle(0, 0, 18, WHITE), (-20, -20, 40, 40)))
    peeker = curtain_friend()
    write("art/level21/peeking_head.svg", peeking_head(peeker))
    write("skeletons/level21_birthday_girl.json", animations.dump(skeleton(characters.girl(), clips("girl", "level1", {
        "idle": lambda C: poses.unskewed(poses.sulk(C(3.4))), "idle3": lambda C: poses.cheer(C(2.4))}), write_parts=False)))
    write("skeletons/level21_hider.json", animations.dump(skeleton(hiding_friend(), clips("hider", FOLDER, {
        "idle": lambda C: poses.unskewed(poses.calm(C(3.0), "mouth_smile", "eyes_open")), "idle 2": lambda C: poses.cheer(C(2.0))}),
        FOLDER)))
    write("skeletons/level21_peeker.json", animations.dump(skeleton(peeker, clips("peeker", FOLDER, {
        "idle": lambda C: poses.unskewed(poses.calm(C(3.2))), "idle 2": lambda C: poses.cheer(C(2.2))}), FOLDER)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
