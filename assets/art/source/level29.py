"""Level 29: three girls at the fair, each with a balloon on a string but one, whose balloon has
burst: a loop drawn at the end of her string gives her a new one, bigger than her friend's."""
import json
from svgkit import *
import animations, cast, characters, poses, scenery
from characters import Part

FOLDER = "level29"
HAND = (63, -96)  # the girl's right hand in her own space, where the string is held
# The end of the string in her own space: with the template's Girl1 at (-4, -10) and scale 1.3,
# at (-2.44, -4.41) in the world, 0.8 below the template's Targetpoint.
STRING_END = (120, -430)


def background():
    W = BG_W
    L, R, B = -BLEED_X - 10, W + BLEED_X + 10, BG_H + BLEED_Y + 10
    defs, b = scenery.sky(W, 1500, sun=(220, 330))
    b += scenery.cloud(700, 300, 1.0) + scenery.cloud(1300, 560, 0.7) + scenery.cloud(-250, 640, 0.8)
    # the fair beyond: a big wheel and a striped tent
    cx, cy, r = 1120, 980, 380
    for k in range(8):
        import math
        a = math.radians(k * 45)
        b += path("M %s %s L %s %s" % (f(cx), f(cy), f(cx + r * math.cos(a)), f(cy + r * math.sin(a))), None, GREY_DEEP, 8)
    b += circle(cx, cy, r, None, INK, 22) + circle(cx, cy, r, None, WHITE, 12)
    b += path("M %s %s L %s 1520 M %s %s L %s 1520" % (f(cx), f(cy), f(cx - 200), f(cx), f(cy), f(cx + 200)), None, INK, 24)
    b += path("M %s %s L %s 1520 M %s %s L %s 1520" % (f(cx), f(cy), f(cx - 200), f(cx), f(cy), f(cx + 200)), None, GREY, 12)
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        b += rect(x - 40, y, 80, 60, 14, (RED, SKY, GOLD, GREEN)[k % 4], INK, OUT)
    b += circle(cx, cy, 40, GOLD, INK, OUT)
    tx = 60
    b += poly([(tx - 260, 1520), (tx, 1090), (tx + 260, 1520)], WHITE, INK, OUT)
    for k in range(-2, 3):
        if k % 2 == 0:
            b += poly([(tx, 1090), (tx + k * 104 - 52, 1520), (tx + k * 104 + 52, 1520)], RED)
    b += poly([(tx - 260, 1520), (tx, 1090), (tx + 260, 1520)], None, INK, OUT)
    b += path("M %s 1090 L %s 1020" % (f(tx), f(tx)), None, INK, OUT) + poly([(tx, 1020), (tx + 60, 1040), (tx, 1060)], GOLD, INK, 4)
    # the lawn with a path
    b += rect(L, 1500, R - L, B - 1500, 0, GRASS, INK, OUT)
    b += path("M 500 1500 Q 420 2000 160 %s L 1340 %s Q 1080 2000 1000 1500 Z" % (f(B), f(B)), PAVE, INK, OUT)
    for y in range(1620, B, 180):
        b += path("M %s %s L %s %s" % (f(560 - (y - 1500) * 0.35), f(y), f(940 + (y - 1500) * 0.35), f(y)), None, PAVE_DEEP, OUT_FINE)
    for k, x in enumerate(range(L + 30, R, 120)):
        if x < 300 or x > 1200:
            for y in range(1640, B, 280):
                b += path("M %s %s q 6 -24 12 0 q 6 -28 12 0" % (f(x), f(y + (k % 3) * 70)), None, GRASS_DEEP, 5)
    b += scenery.bush(-320, 1560, 700) + scenery.bush(1150, 1560, 700)
    for k, x in enumerate((120, 230, 1300, 1400)):
        b += scenery.flower(x, 1640 + (k % 2) * 50, (RED, GOLD, PURPLE, SKY)[k])
    # a balloon seller's cart at the side, its balloons all gone
    b += rect(1180, 2330, 300, 160, 20, RED, INK, OUT) + rect(1180, 2330, 300, 40, 14, WHITE, INK, OUT)
    for x in (1230, 1430):
        b += circle(x, 2500, 38, GREY, INK, OUT) + circle(x, 2500, 10, INK)
    return background_svg(b, defs)


def string_to(end):
    ex, ey = end
    return path("M %s %s Q %s %s %s %s" % (f(HAND[0]), f(HAND[1]), f(ex + 30), f((HAND[1] + ey) / 2), f(ex), f(ey)),
                None, INK, 4)


def balloon_centre(ry, end=STRING_END):
    return (end[0] + 6, end[1] - ry + 6)


def balloon(colour, deep, rx, ry, end=STRING_END):
    """A balloon whose knot sits at the end of the string."""
    ex, ey = end
    cx, cy = balloon_centre(ry, end)
    b = poly([(ex - 14, ey + 10), (ex + 14, ey + 10), (ex, ey - 8)], deep, INK, 4)
    b += ellipse(cx, cy, rx, ry, colour, INK, OUT)
    b += path("M %s %s Q %s %s %s %s" % (f(cx - rx * 0.55), f(cy - ry * 0.35), f(cx - rx * 0.4), f(cy - ry * 0.75),
                                          f(cx - rx * 0.05), f(cy - ry * 0.8)), None, WHITE, 12, 'opacity="0.45"')
    return b


def burst():
    """All that is left at the end of the string: a shred of rubber."""
    ex, ey = STRING_END
    return path("M %s %s l -22 -16 l 10 -10 l -14 -22 l 22 8 l 8 -20 l 12 22 l 20 -6 l -8 22 l 16 14 Z" % (f(ex - 4), f(ey + 6)),
                RED, INK, 4)


def angry_brows(cx, cy):
    b = ""
    for s in (-1, 1):
        x = cx + s * characters.EX
        b += path("M %s %s Q %s %s %s %s" % (f(x + s * 12), f(cy - 12), f(x), f(cy - 8), f(x - s * 10), f(cy + 3)), None, INK, 6)
    return b


def friend(prefix, mapping, balloons, ry, end=STRING_END):
    """A girl of level 1 in her own colours, holding the string of her balloon (or of what is left
    of it). The string and the balloon are parts of their own, each drawn on a canvas no larger
    than it needs: a balloon's canvas is centred on the balloon, which hangs from the string."""
    parts = cast.variant(characters.girl(), "girl", prefix, mapping)
    for p in parts:
        if p.name == "brows":
            cx, cy = (0, -313)
            p.variants.append((prefix + "_brows_angry", angry_brows(cx, cy)))
    ex, ey = end
    mid = ((HAND[0] + ex) / 2, (HAND[1] + ey) / 2)
    parts.append(Part("string", mid, ((ex - HAND[0]) / 2 + 50, (HAND[1] - ey) / 2 + 20), "arm_lower_right", 7,
                      [(prefix + "_string", string_to(end))]))
    parts.append(Part("balloon", balloon_centre(ry, end), (110, ry + 36), "string", 7,
                      [(prefix + "_" + stem, body) for stem, body in balloons]))
    return parts


def girl1():
    return friend("girl29a", {PURPLE: SKY, PURPLE_DEEP: SKY_DEEP},
                  [("balloon_burst", burst()), ("balloon_new", balloon(RED, RED_DEEP, 92, 108))], 108)


def girl2():
    m = {SKIN_LIGHT: SKIN_BROWN, SKIN_LIGHT_SH: SKIN_BROWN_SH, HAIR_AUBURN: HAIR_BLACK, "#DB8050": "#5A5278",
         PURPLE: GREEN, PURPLE_DEEP: GREEN_DEEP, RED: GOLD}
    return friend("girl29b", m, [("balloon", balloon(PURPLE, PURPLE_DEEP, 66, 78))], 78)


def girl3():
    m = {SKIN_LIGHT: SKIN_TAN, SKIN_LIGHT_SH: SKIN_TAN_SH, HAIR_AUBURN: HAIR_DARK, "#DB8050": "#7A5140",
         PURPLE: ORANGE, PURPLE_DEEP: ORANGE_DEEP}
    return friend("girl29c", m, [("balloon", balloon(GOLD, GOLD_DEEP, 62, 74, (100, -420)))], 74, (100, -420))


def hops(c, height=0.22, beat=0.6):
    keys, t = [(0, (0, 0))], 0.0
    while t + beat <= c.duration + 1e-9:
        keys += [(t + beat * 0.4, (0, height)), (t + beat * 0.8, (0, 0))]
        t += beat
    if keys[-1][0] < c.duration:
        keys.append((c.duration, (0, 0)))
    c.move("pelvis", keys)


def girl1_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "girl29a", d, loop, FOLDER)
    sad = poses.sulk(C(3.0))
    sad.face("balloon", [(0, "balloon_burst")])
    happy = poses.wave(C(1.2), side="left")
    hops(happy)
    happy.face("balloon", [(0, "balloon_new")])
    happy.rot("string", [(0, -3), (0.6, 3), (1.2, -3)])
    return {"1-idle sad": sad.build(), "2- idle happy": happy.build()}


def girl2_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "girl29b", d, loop, FOLDER)
    proud = poses.calm(C(3.2))
    proud.rot("head", [(0, -6), (1.6, -9), (3.2, -6)])  # chin up
    proud.face("balloon", [(0, "balloon")])
    # "2-angry": hers is the small one now: a fist on her hip, a stamp of her foot, a scowl
    angry = C(0.8)
    angry.rot("arm_upper_left", [(0, -40), (0.8, -40)])
    angry.rot("arm_lower_left", [(0, 110), (0.8, 110)])
    angry.rot("arm_upper_right", [(0, 0), (0.8, 0)])
    angry.rot("leg_left", [(0, 0), (0.2, -18), (0.4, 0), (0.8, 0)])
    angry.move("pelvis", [(0, (0, 0)), (0.2, (0, 0.08)), (0.4, (0, -0.03)), (0.5, (0, 0)), (0.8, (0, 0))])
    angry.rot("head", [(0, 8), (0.2, 2), (0.4, 8), (0.8, 8)])
    angry.rot("torso", [(0, -3), (0.4, 3), (0.8, -3)])
    angry.face("eyes", [(0, "eyes_open")])
    angry.face("brows", [(0, "brows_angry")])
    angry.face("mouth", [(0, "mouth_sad")])
    angry.face("balloon", [(0, "balloon")])
    return {"1-idle": proud.build(), "2-angry": angry.build()}


def girl3_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "girl29c", d, loop, FOLDER)
    calm = poses.calm(C(3.6))
    calm.face("balloon", [(0, "balloon")])
    # "2-idle": glad for her friend: bouncing, her free arm up
    glad = C(1.0)
    glad.rot("arm_upper_left", [(0, -130), (0.5, -145), (1.0, -130)])
    glad.rot("arm_lower_left", [(0, -10), (0.5, -30), (1.0, -10)])
    hops(glad, 0.14, 0.5)
    glad.rot("head", [(0, 4), (0.5, -4), (1.0, 4)])
    glad.face("eyes", [(0, "eyes_happy")])
    glad.face("brows", [(0, "brows_normal")])
    glad.face("mouth", [(0, "mouth_laugh")])
    glad.face("balloon", [(0, "balloon")])
    return {"1-idle": calm.build(), "2-idle": glad.build()}


def hint_circle():
    """A dashed ring round the end of her string."""
    b = circle(0, 0, 120, None, INK, 22, 'stroke-dasharray="34 22"') + circle(0, 0, 120, None, ORANGE, 12, 'stroke-dasharray="34 22"')
    return svg(280, 280, b, (-140, -140, 280, 280))


def build(skeleton):
    write("art/level29/bg.svg", background())
    write("art/level29/hint_circle.svg", hint_circle())
    write("skeletons/level29_girl1.json", animations.dump(skeleton(girl1(), girl1_clips, FOLDER)))
    write("skeletons/level29_girl2.json", animations.dump(skeleton(girl2(), girl2_clips, FOLDER)))
    write("skeletons/level29_girl3.json", animations.dump(skeleton(girl3(), girl3_clips, FOLDER)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
