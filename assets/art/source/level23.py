"""Level 23: a royal dressing room on the night of the ball, a princess still in her nightgown, and
four gowns on the rail: a doll's, a giant's, a torn one, and the one that fits her."""
from svgkit import *
import animations, cast, characters, level11, poses, scenery

FOLDER = "level23"
WALL, WALL_DEEP = "#FFD3D8", "#F5B8C2"
CURTAIN, CURTAIN_DEEP = PURPLE, PURPLE_DEEP
NIGHT, NIGHT_DEEP = "#3F4F86", "#2F3B66"
NIGHTGOWN, NIGHTGOWN_DEEP = "#FFF6E9", "#F1DFC6"
# The parts her gown replaces: the skirt, the bodice and the sleeves.
DRESSED = ("pelvis", "torso", "arm_upper_left", "arm_upper_right")
RAIL_Y = 880  # the clothes rail, in background pixels


def background():
    W, H = BG_W, BG_H
    L, R, T, B = -BLEED_X - 20, W + BLEED_X + 20, -BLEED_Y - 20, H + BLEED_Y + 20
    b = rect(L, T, R - L, 2160 - T, 0, WALL)
    for x in range(L + 50, R, 150):  # wallpaper of little gold crowns in stripes
        b += rect(x, T, 24, 2160 - T, 0, WALL_DEEP)
        for y in range(-600, 2100, 260):
            cx = x + 87
            b += poly([(cx - 18, y), (cx - 22, y - 22), (cx - 8, y - 10), (cx, y - 28), (cx + 8, y - 10),
                       (cx + 22, y - 22), (cx + 18, y)], GOLD_LIGHT, GOLD_DEEP, 3)
    # a tall window: the castle's ballroom lit up in the night, stars over it
    b += rect(900, 1240, 500, 640, 240, NIGHT, INK, OUT)
    for sx, sy in ((980, 1380), (1120, 1320), (1300, 1420), (1040, 1480), (1240, 1540)):
        b += poly(star_points(sx, sy, 14, 6), GOLD_LIGHT)
    b += rect(1010, 1640, 280, 240, 0, NIGHT_DEEP, INK, OUT_FINE)
    for tx in (990, 1260):
        b += rect(tx, 1560, 60, 320, 0, NIGHT_DEEP, INK, OUT_FINE)
        b += poly([(tx - 10, 1560), (tx + 30, 1490), (tx + 70, 1560)], RED, INK, OUT_FINE)
    for wx in (1050, 1110, 1170, 1230):
        b += rect(wx, 1690, 30, 50, 15, GOLD_LIGHT)
    b += path("M 1150 1240 L 1150 1880 M 900 1560 L 1400 1560", None, WHITE, 18)
    b += rect(900, 1240, 500, 640, 240, None, INK, OUT)
    for cx, s in ((880, -1), (1420, 1)):  # curtains tied back
        b += path("M %s 1180 Q %s 1500 %s 1900 L %s 1900 Q %s 1560 %s 1180 Z" % (
            f(cx), f(cx - s * 40), f(cx - s * 10), f(cx + s * 90), f(cx + s * 60), f(cx + s * 110)), CURTAIN, INK, OUT)
        b += circle(cx + s * 40, 1580, 18, GOLD, INK, OUT_FINE)
    b += rect(820, 1160, 660, 40, 14, GOLD, INK, OUT)
    # the clothes rail the gowns hang from
    b += rect(40, RAIL_Y - 14, 1420, 28, 14, GOLD, INK, OUT)
    for x in (40, 1432):
        b += rect(x - 4, RAIL_Y - 40, 32, 80, 12, GOLD_DEEP, INK, OUT)
    # a dressing table with a mirror and a jewel box on the left
    b += ellipse(300, 1560, 170, 220, GOLD, INK, OUT) + ellipse(300, 1560, 140, 190, "#E4F5FF", INK, OUT_FINE)
    b += path("M 230 1450 L 290 1390 M 240 1510 L 350 1400", None, WHITE, 14, 'opacity="0.6"')
    b += rect(60, 1800, 480, 50, 14, WOOD, INK, OUT)
    for x in (100, 480):
        b += rect(x - 14, 1850, 28, 310, 8, WOOD_DEEP, INK, OUT)
    b += rect(380, 1730, 110, 70, 12, RED, INK, OUT) + rect(380, 1710, 110, 30, 10, RED_DEEP, INK, OUT_FINE)
    b += circle(435, 1725, 10, GOLD, INK, 3)
    b += rect(130, 1740, 40, 60, 10, SKY, INK, OUT_FINE) + circle(150, 1730, 14, SKY_DEEP, INK, 3)
    # the floor: polished boards and a round rug under the princess
    b += scenery.wooden_floor(L, R, B)
    b += ellipse(1020, 2440, 420, 100, PURPLE, INK, OUT) + ellipse(1020, 2440, 350, 70, None, GOLD_LIGHT, 8, 'stroke-dasharray="24 18"')
    return background_svg(b)


def gown(scale, colour, deep, torn=False):
    """A ball gown on its hanger, the hook at the top and the grab point at the sprite's centre.
    At scale 1 it is about her size; its width and height in px follow the scale."""
    s = scale
    hook = path("M 0 %s Q 0 %s 22 %s Q 40 %s 26 %s" % (f(-150 * s), f(-176 * s), f(-176 * s), f(-170 * s), f(-150 * s)),
                None, GREY_DEEP, max(6, 10 * s))
    hanger = path("M %s %s L 0 %s L %s %s Z" % (f(-70 * s), f(-100 * s), f(-150 * s), f(70 * s), f(-100 * s)),
                  None, WOOD_DEEP, max(5, 10 * s))
    bodice = "M %s %s Q 0 %s %s %s L %s %s Q 0 %s %s %s Z" % (
        f(-52 * s), f(-104 * s), f(-84 * s), f(52 * s), f(-104 * s), f(32 * s), f(-10 * s), f(-2 * s), f(-32 * s), f(-10 * s))
    skirt = "M %s %s Q %s %s %s %s Q %s %s 0 %s Q %s %s %s %s Q %s %s %s %s Z" % (
        f(-34 * s), f(-14 * s), f(-80 * s), f(60 * s), f(-110 * s), f(140 * s), f(-56 * s), f(160 * s), f(150 * s),
        f(56 * s), f(160 * s), f(110 * s), f(140 * s), f(80 * s), f(60 * s), f(34 * s), f(-14 * s))
    ow, fw = max(3, OUT * min(s, 1.4)), max(2, OUT_FINE * min(s, 1.4))
    b = hook + hanger + path(skirt, colour, INK, ow)
    for k in (-1, 0, 1):  # folds
        b += path("M %s %s Q %s %s %s %s" % (f(k * 16 * s), f(0), f(k * 40 * s), f(70 * s), f(k * 56 * s), f(140 * s)),
                  None, deep, fw)
    b += path("M %s %s Q 0 %s %s %s" % (f(-104 * s), f(132 * s), f(170 * s), f(104 * s), f(132 * s)), None, GOLD_LIGHT, max(3, 8 * s))
    b += path(bodice, colour, INK, ow)
    b += path("M %s %s Q 0 %s %s %s" % (f(-30 * s), f(-14 * s), f(-4 * s), f(30 * s), f(-14 * s)), None, GOLD, max(3, 8 * s))
    b += circle(0, -60 * s, 9 * s, GOLD_LIGHT, INK, fw)
    b += path("M %s %s Q %s %s %s %s" % (f(-38 * s), f(-90 * s), f(-30 * s), f(-50 * s), f(-16 * s), f(-30 * s)), None, WHITE,
              max(3, 8 * s), 'opacity="0.35"')
    if torn:  # a ripped hem, two holes and a stain: the decoy that has seen a puddle
        b += path("M %s %s L %s %s L %s %s L %s %s L %s %s Z" % (f(20 * s), f(154 * s), f(40 * s), f(110 * s), f(58 * s),
                  f(150 * s), f(76 * s), f(112 * s), f(100 * s), f(146 * s)), WALL, INK, fw)
        b += ellipse(-50 * s, 60 * s, 16 * s, 22 * s, WALL, INK, fw) + ellipse(30 * s, 20 * s, 12 * s, 10 * s, WALL, INK, fw)
        b += path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(-90 * s), f(120 * s), f(-60 * s), f(90 * s), f(-20 * s),
                  f(120 * s), f(-50 * s), f(150 * s), f(-90 * s), f(120 * s)), WOOD_DEEP, extra='opacity="0.6"')
        b += path("M %s %s l %s %s m %s %s l %s %s" % (f(-30 * s), f(-60 * s), f(14 * s), f(10 * s), f(-14 * s), f(0),
                  f(14 * s), f(-10 * s)), None, INK, fw)  # a stitch come loose
    w, h = 240 * s, 360 * s
    return svg(int(w), int(h), b, viewbox=(-w / 2, -h / 2, w, h))


def princess():
    """The princess in her cream nightgown; her gold gown is a second picture of the same parts."""
    m = {HAIR_AUBURN: level11.HAIR_GOLD, "#DB8050": GOLD_LIGHT, RED: SKY}
    night = dict(m, **{PURPLE: NIGHTGOWN, PURPLE_DEEP: NIGHTGOWN_DEEP})
    dressed = dict(m, **{PURPLE: GOLD, PURPLE_DEEP: GOLD_DEEP})
    parts = level11.crowned(characters.girl(), "girl", "princess23", night, -330, 0.85, (94, 90))
    gowned = {p.name: p for p in level11.crowned(characters.girl(), "girl", "princess23", dressed, -330, 0.85, (94, 90))}
    long_skirt = "M -34 -124 L 34 -124 Q 70 -60 96 -4 Q 0 14 -96 -4 Q -70 -60 -34 -124 Z"
    for p in parts:
        if p.name not in DRESSED:
            continue
        stem, body = gowned[p.name].variants[0]
        if p.name == "pelvis":  # the gown's skirt sweeps the floor
            p.half = (100, 120)
            body = path(long_skirt, GOLD, INK, OUT)
            body += path("M -90 -14 Q 0 2 90 -14", None, GOLD_LIGHT, 10)
            for k in (-1, 0, 1):
                body += path("M %s -110 Q %s -60 %s -10" % (f(k * 14), f(k * 34), f(k * 60)), None, GOLD_DEEP, OUT_FINE)
        p.variants.append((stem + "_gown", body))
    return parts


def princess_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "princess23", d, loop, FOLDER)

    def wearing(c, suffix):
        for name in DRESSED:
            c.face(name, [(0, name + suffix)])
        return c

    idle = wearing(poses.sulk(C(3.0)), "")  # nothing to wear to the ball
    twirl = wearing(C(2.4), "_gown")  # "animation4": dressed, she twirls and laughs
    poses.cheer(twirl, jumps=2)
    twirl.scale("pelvis", [(0, (1, 1)), (0.6, (-1, 1)), (1.2, (1, 1)), (1.8, (-1, 1)), (2.4, (1, 1))])
    return {"idle": idle.build(), "animation4": twirl.build()}


def build(skeleton):
    write("art/level23/bg.svg", background())
    write("art/level23/gown.svg", gown(1.0, GOLD, GOLD_DEEP))
    write("art/level23/gown_doll.svg", gown(0.38, RED, RED_DEEP))
    write("art/level23/gown_giant.svg", gown(1.75, SKY, SKY_DEEP))
    write("art/level23/gown_torn.svg", gown(1.0, PURPLE, PURPLE_DEEP, torn=True))
    write("skeletons/princess_level23.json", animations.dump(skeleton(princess(), princess_clips, FOLDER)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
