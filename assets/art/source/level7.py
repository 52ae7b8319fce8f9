"""Level 7: a circus ring, and a juggler on her drum with one ball missing from her act."""
import math
from svgkit import *
import animations, cast, characters

FOLDER = "level7"
SAWDUST, SAWDUST_DEEP = "#F3D9A4", "#E2C084"
GIRL_AT, GIRL_SCALE = (0, -3.2), 1.7  # her feet on the drum, in world units
BALLS = (("ball_1", BLUE, BLUE_DEEP), ("ball_2", GOLD, GOLD_DEEP), ("ball_3", GREEN, GREEN_DEEP))
HIP = (0, -100)  # the balls are drawn about her hip, the skeleton's root


def background():
    W, H = BG_W, BG_H
    L, R, T, B = -BLEED_X - 10, W + BLEED_X + 10, -BLEED_Y - 10, H + BLEED_Y + 10
    defs = lin_grad("beam", [("0%", WHITE, 0.5), ("100%", WHITE, 0)], "0%", "0%", "0%", "100%")
    # the big top's canvas: red and cream stripes fanning down from the peak
    b = rect(L, T, R - L, 1800 - T, 0, CREAM)
    peak = (750, -900)
    for k in range(-14, 15):
        if k % 2:
            continue
        a0, a1 = math.radians(90 + k * 6 - 3), math.radians(90 + k * 6 + 3)
        far = 4000
        b += poly([peak, (peak[0] + far * math.cos(a0), peak[1] + far * math.sin(a0)),
                   (peak[0] + far * math.cos(a1), peak[1] + far * math.sin(a1))], RED)
    b += path("M %s 1500 Q 750 1420 %s 1500 L %s 1820 L %s 1820 Z" % (f(L), f(R), f(R), f(L)), PURPLE_DEEP, INK, OUT)
    for x in range(-280, R, 160):  # the seats' rail behind the ring
        b += rect(x, 1530, 16, 160, 6, GOLD_DEEP)
    b += rect(L, 1520, R - L, 22, 8, GOLD, INK, OUT_FINE)
    # bunting across the tent, two garlands
    for y0, sag, n in ((420, 140, 10), (760, 110, 12)):
        b += path("M %s %s Q 750 %s %s %s" % (f(L), f(y0), f(y0 + 2 * sag), f(R), f(y0)), None, INK, 6)
        for i in range(n + 1):
            t = i / n
            x = L + (R - L) * t
            y = y0 + 4 * sag * t * (1 - t)
            b += poly([(x - 34, y), (x + 34, y), (x, y + 70)], (BLUE, GOLD, GREEN, PURPLE)[i % 4], INK, 4)
    # spotlight beams onto the drum
    for x0 in (-60, 1560):
        b += path("M %s -700 L %s -700 L %s 1900 L %s 1900 Z" % (f(x0 - 70), f(x0 + 70), f(1000 if x0 > 750 else 760),
                                                               f(740 if x0 > 750 else 500)), "url(#beam)")
    # the ring: sawdust inside a red curb with gold stars
    b += rect(L, 1800, R - L, B - 1800, 0, PURPLE_DEEP)
    b += ellipse(750, 2080, 860, 300, RED, INK, OUT)
    b += ellipse(750, 2060, 780, 250, SAWDUST, INK, OUT)
    for k in range(14):
        a = math.radians(k * 360 / 14)
        x, y = 750 + 820 * math.cos(a), 2070 + 275 * math.sin(a)
        if y > 2000:
            b += path(rounded_star_path(x, y, 22, 10), GOLD, INK, 3)
    for x, y in ((380, 2150), (1110, 2190), (600, 2240), (980, 2000), (420, 1980)):
        b += path("M %s %s q 20 -10 40 0" % (f(x), f(y)), None, SAWDUST_DEEP, OUT_FINE)
    # the drum she stands on
    b += ellipse(750, 1960, 230, 60, RED_DEEP, INK, OUT)
    b += rect(520, 1700, 460, 260, 0, RED, INK, OUT)
    zig = " ".join("L %s %s" % (f(520 + 46 * i), f(1760 if i % 2 else 1900)) for i in range(11))
    b += path("M 520 1900 " + zig, None, GOLD, 12)
    b += rect(520, 1700, 460, 260, 0, None, INK, OUT)
    b += rect(510, 1690, 480, 36, 14, GOLD, INK, OUT) + rect(510, 1930, 480, 36, 14, GOLD, INK, OUT)
    b += ellipse(750, 1690, 240, 58, CREAM, INK, OUT)
    # the audience in the dark at the front
    b += rect(L, 2380, R - L, B - 2380, 0, "#3B3354")
    for row in range(3):
        bottom = 2700 + 320 * row
        for i, x in enumerate(range(-260 + 75 * (row % 2), R + 60, 150)):
            y = 2560 + 320 * row + (i % 2) * 40
            b += path("M %s %s Q %s %s %s %s Z" % (f(x - 70), f(bottom), f(x), f(y + 10), f(x + 70), f(bottom)), INK)
            b += circle(x, y - 10, 44, INK)
        b += rect(L, bottom, R - L, 330, 0, "#3B3354")
    return background_svg(b, defs)


def juggler():
    """The girl of level 1 as a circus star: a red leotard and skirt, a gold tiara, and three
    juggling balls, the third of them missing until the player draws it."""
    m = {PURPLE: RED, PURPLE_DEEP: RED_DEEP, HAIR_AUBURN: HAIR_BLACK, "#DB8050": "#5A5278", RED: GOLD}
    tiara = poly([(-40, -380), (-26, -410), (-12, -386), (0, -418), (12, -386), (26, -410), (40, -380)], GOLD, INK, OUT_FINE)
    tiara += circle(0, -404, 6, SKY, INK, 2.5)
    parts = cast.variant(characters.girl(), "girl", "juggler", m, extra={"hair": tiara, "torso": path(
        rounded_star_path(0, -150, 20, 9), GOLD, INK, 3)})
    for p in parts:
        if p.name == "hair":
            p.half = (94, 80)
    for name, fill, deep in BALLS:
        ball = circle(HIP[0], HIP[1], 24, fill, INK, OUT)
        ball += path("M %s %s Q %s %s %s %s" % (f(HIP[0] - 22), f(HIP[1] + 4), f(HIP[0]), f(HIP[1] + 16), f(HIP[0] + 22), f(HIP[1] + 4)),
                     None, deep, OUT_FINE)
        ball += circle(HIP[0] - 8, HIP[1] - 9, 6, WHITE, extra='opacity="0.5"')
        variants = [("juggler_" + name, ball)]
        if name == "ball_3":  # not there until drawn: the slot's first picture is empty
            variants.insert(0, ("juggler_ball_3_none", circle(HIP[0], HIP[1], 2, fill, extra='opacity="0"')))
        parts.append(characters.Part(name, HIP, (34, 34), "pelvis", 14, variants))
    return parts


# Her arms' joints (girl of level 1, y up, feet at 0) for the hand's place in each pose.
SHOULDER, ELBOW, HAND = (42, 200), (55, 150), (63, 95)


def hand_at(side, upper, lower):
    """Where the hand of one side ends up, y up, with the arm's two rotations (degrees, ccw)."""
    def turn(v, deg):
        a = math.radians(deg)
        return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))
    s = 1 if side == "right" else -1
    sh, el, ha = [(s * x, y) for x, y in (SHOULDER, ELBOW, HAND)]
    e = turn((el[0] - sh[0], el[1] - sh[1]), upper)
    e = (sh[0] + e[0], sh[1] + e[1])
    h = turn((ha[0] - el[0], ha[1] - el[1]), upper + lower)
    return (e[0] + h[0], e[1] + h[1])


def ball_offset(p):
    """A ball at p (y up, from her feet) as an offset from its rest place at her hip, in units."""
    return (p[0] / 100.0, (p[1] + HIP[1]) / 100.0)


def on_palm(h):
    return (h[0], h[1] + 24)


def arc(a, b, height, t):
    """A throw from a to b peaking height above the higher end, t from 0 to 1."""
    x = a[0] + (b[0] - a[0]) * t
    y = a[1] + (b[1] - a[1]) * t + 4 * height * t * (1 - t)
    return (x, y)


def flight(keys_of, period, step=0.075):
    """Keys every step over one period of a looping path given as a function of time."""
    n = round(period / step)
    return [(k * step, ball_offset(keys_of(k * step % period))) for k in range(n + 1)]


# Poses: the juggling hand's upper and lower arm rotations; the idle right hand held out empty.
JUGGLE = {"left": (-25, -60), "right": (25, 60)}
EMPTY_HAND = (35, 75)


def juggler_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "juggler", d, loop, FOLDER)

    # idle: two balls up and down over her left hand, her right hand held out empty, worried
    idle = C(1.2)
    left = on_palm(hand_at("left", *JUGGLE["left"]))
    def column(t):
        t %= 1.2
        return arc(left, left, 260, t / 0.9) if t < 0.9 else left
    idle.move("ball_1", flight(column, 1.2))
    idle.move("ball_2", flight(lambda t: column(t + 0.6), 1.2))
    idle.move("ball_3", [(0, ball_offset(on_palm(hand_at("right", *EMPTY_HAND))))])
    idle.face("ball_3", [(0, "ball_3_none")])
    idle.rot("arm_upper_left", [(0, JUGGLE["left"][0]), (1.2, JUGGLE["left"][0])])
    idle.rot("arm_lower_left", [(0, -50), (0.15, -70), (0.6, -50), (0.75, -70), (1.2, -50)])
    idle.rot("arm_upper_right", [(0, EMPTY_HAND[0]), (0.6, EMPTY_HAND[0] + 3), (1.2, EMPTY_HAND[0])])
    idle.rot("arm_lower_right", [(0, EMPTY_HAND[1]), (1.2, EMPTY_HAND[1])])
    idle.rot("head", [(0, -6), (0.6, -9), (1.2, -6)])
    idle.face("eyes", [(0, "eyes_open"), (0.9, "eyes_closed"), (0.98, "eyes_open")])
    idle.face("brows", [(0, "brows_raised")])
    idle.face("mouth", [(0, "mouth_sad")])

    # "1-idle2": three balls in a cascade from hand to hand, smiling
    T = 1.8
    lh, rh = on_palm(hand_at("left", *JUGGLE["left"])), on_palm(hand_at("right", *JUGGLE["right"]))
    def cascade(t):
        t %= T
        if t < 0.6:
            return arc(lh, rh, 300, t / 0.6)
        if t < 0.9:
            return rh
        if t < 1.5:
            return arc(rh, lh, 300, (t - 0.9) / 0.6)
        return lh
    cascade_clip = C(T)
    for i, (name, _, _) in enumerate(BALLS):
        cascade_clip.move(name, flight(lambda t, i=i: cascade(t + i * 0.6), T))
    cascade_clip.face("ball_3", [(0, "ball_3")])
    for side, s in (("left", -1), ("right", 1)):
        up, low = JUGGLE[side]
        cascade_clip.rot("arm_upper_" + side, [(0, up), (T, up)])
        throw = 0.0 if side == "left" else 0.9  # each hand dips as it throws
        cascade_clip.rot("arm_lower_" + side, [(0, low), (throw + 0.1, low + s * 12), (throw + 0.4, low), (T, low)])
    cascade_clip.rot("head", [(0, 0), (0.9, 4), (T, 0)])
    cascade_clip.face("eyes", [(0, "eyes_open"), (0.9, "eyes_happy")])
    cascade_clip.face("brows", [(0, "brows_normal")])
    cascade_clip.face("mouth", [(0, "mouth_smile")])

    # "2-chear": arms thrown up, a hop and a laugh, the three balls wheeling above her head
    cheer = C(1.2)
    for i, (name, _, _) in enumerate(BALLS):
        def wheel(t, i=i):
            a = 2 * math.pi * (t / 1.2 + i / 3.0)
            return (80 * math.cos(a), 540 + 40 * math.sin(a))
        cheer.move(name, flight(wheel, 1.2))
    cheer.face("ball_3", [(0, "ball_3")])
    for side, s in (("left", -1), ("right", 1)):
        cheer.rot("arm_upper_" + side, [(0, s * 150), (0.3, s * 160), (0.6, s * 150), (0.9, s * 160), (1.2, s * 150)])
        cheer.rot("arm_lower_" + side, [(0, -s * 30), (0.6, -s * 40), (1.2, -s * 30)])
    cheer.move("pelvis", [(0, (0, 0)), (0.15, (0, -0.04)), (0.35, (0, 0.22)), (0.55, (0, 0)), (1.2, (0, 0))])
    cheer.scale("torso", [(0, (1, 1)), (0.15, (1.03, 0.96)), (0.35, (0.98, 1.04)), (0.55, (1, 1)), (1.2, (1, 1))])
    cheer.rot("head", [(0, 0), (0.35, 6), (0.8, -6), (1.2, 0)])
    cheer.face("eyes", [(0, "eyes_happy")])
    cheer.face("brows", [(0, "brows_normal")])
    cheer.face("mouth", [(0, "mouth_laugh")])
    return {"idle": idle.build(), "1-idle2": cascade_clip.build(), "2-chear": cheer.build()}


def target_point():
    """Her empty right hand in the idle pose, in world units: where the ball is to be drawn."""
    x, y = on_palm(hand_at("right", *EMPTY_HAND))
    return (round(GIRL_AT[0] + GIRL_SCALE * x / 100, 2), round(GIRL_AT[1] + GIRL_SCALE * y / 100, 2))


def build(skeleton):
    write("art/level7/bg.svg", background())
    write("skeletons/juggler.json", animations.dump(skeleton(juggler(), juggler_clips, FOLDER)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
    print("target", target_point())
