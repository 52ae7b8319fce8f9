"""Level 14: a beach, a girl in a T-shirt over her swimsuit, beach things on a towel and a crab
whose claws can snip; the sea rolls in when she is ready to swim."""
import math
from svgkit import *
import animations, cast, characters, poses, scenery

FOLDER = "level14"
SEA, SEA_DEEP, SEA_LIGHT = SKY, SKY_DEEP, "#9FE0FF"
SAND, SAND_DEEP = "#F7DFA6", "#E8C47E"
HORIZON, SHORE = 1080, 1540  # background rows where the sea begins and the sand takes over
SEA_TOP, SEA_H = 1060, 520   # the sea sprite's rows in the background


def background():
    W, H = BG_W, BG_H
    L, R, B = -BLEED_X - 20, W + BLEED_X + 20, H + BLEED_Y + 20
    defs, b = scenery.sky(W, HORIZON + 20)
    b += scenery.cloud(140, 330, 1.0) + scenery.cloud(640, 560, 0.8) + scenery.cloud(-160, 760, 0.7)
    b += scenery.cloud(1380, 820, 0.6)
    for x, y in ((420, 700), (470, 730), (1000, 600)):  # gulls
        b += path("M %s %s q 14 -14 28 0 q 14 -14 28 0" % (f(x), f(y)), None, INK, 5)
    b += rect(L, HORIZON, R - L, SHORE - HORIZON + 60, 0, SEA, INK, OUT)  # under the sea sprite
    shore = "M %s %s " % (f(L), f(SHORE)) + " ".join(
        "Q %s %s %s %s" % (f(x + 90), f(SHORE + (30 if k % 2 else -30)), f(x + 180), f(SHORE))
        for k, x in enumerate(range(L, R, 180)))
    b += path(shore + " L %s %s L %s %s Z" % (f(R + 200), f(B), f(L), f(B)), SAND, INK, OUT)
    for k, x in enumerate(range(L + 40, R, 110)):  # ripples and dots in the sand
        for y in range(1700, B, 260):
            yy = y + (k % 3) * 70
            if k % 2:
                b += path("M %s %s q 14 -10 28 0" % (f(x), f(yy)), None, SAND_DEEP, OUT_FINE)
            else:
                b += circle(x, yy, 5, SAND_DEEP)
    # the striped towel the beach things lie on
    b += path("M 60 2040 L 860 2000 L 900 2440 L 90 2480 Z", WHITE, INK, OUT)
    for k in range(4):
        y0 = 2060 + k * 110
        b += path("M %s %s L %s %s L %s %s L %s %s Z" % (f(65 + k * 7), f(y0 - 4 * k + 10), f(865 + k * 9), f(y0 - 40 - 4 * k + 10),
                                                      f(868 + k * 9), f(y0 - 4 * k + 60), f(68 + k * 7), f(y0 + 100 - 4 * k - 40 + 10)),
                  PURPLE if k % 2 == 0 else GOLD)
    b += path("M 60 2040 L 860 2000 L 900 2440 L 90 2480 Z", None, INK, OUT)
    b += umbrella(1300, 2230)
    # a sand castle and shells
    b += sandcastle(1140, 2560)
    for x, y in ((1130, 2480), (680, 2620), (1420, 1860)):
        b += shell(x, y)
    b += starfish(200, 2620)
    return background_svg(b, defs)


def umbrella(x, foot):
    """A red and white beach umbrella standing in the sand."""
    top = foot - 640
    b = path("M %s %s L %s %s" % (f(x + 20), f(top + 20), f(x), f(foot)), None, INK, 22)
    b += path("M %s %s L %s %s" % (f(x + 20), f(top + 20), f(x), f(foot)), None, WHITE, 10)
    canopy = "M %s %s Q %s %s %s %s Z" % (f(x - 290), f(top + 250), f(x + 20), f(top - 90), f(x + 330), f(top + 250))
    b += path(canopy, RED, INK, OUT)
    for k in range(1, 5):
        xx = x - 290 + k * 124
        b += path("M %s %s Q %s %s %s %s" % (f(x + 20), f(top), f((x + 20 + xx) / 2), f(top + 110), f(xx), f(top + 250)),
                  None, WHITE if k % 2 else RED_DEEP, 14 if k % 2 else OUT_FINE)
    return b + path(canopy, None, INK, OUT) + circle(x + 20, top - 5, 16, GOLD, INK, OUT_FINE)


def sandcastle(x, base):
    b = rect(x - 120, base - 150, 240, 150, 10, SAND, INK, OUT)
    b += rect(x - 60, base - 260, 120, 120, 8, SAND, INK, OUT)
    for cx, top, w in ((x - 120, base - 150, 240), (x - 60, base - 260, 120)):
        for k in range(0, w, 40):
            b += rect(cx + k + 4, top - 22, 28, 26, 4, SAND, INK, OUT_FINE)
    b += path("M %s %s L %s %s L %s %s Z" % (f(x), f(base - 370), f(x), f(base - 300), f(x + 50), f(base - 335)), RED, INK, OUT_FINE)
    b += path("M %s %s L %s %s" % (f(x), f(base - 370), f(x), f(base - 282)), None, INK, OUT_FINE)
    b += path("M %s %s q 20 -40 40 0 Z" % (f(x - 20), f(base)), WOOD_DEEP, INK, OUT_FINE)
    return b


def shell(x, y):
    b = path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(x - 26), f(y), f(x), f(y - 50), f(x + 26), f(y), f(x), f(y + 12), f(x - 26), f(y)),
             "#FFD3D8", INK, OUT_FINE)
    for dx in (-12, 0, 12):
        b += path("M %s %s L %s %s" % (f(x), f(y + 4), f(x + dx), f(y - 32)), None, RED_DEEP, 3)
    return b


def starfish(x, y):
    return path(rounded_star_path(x, y, 44, 20, round_frac=0.35), ORANGE, INK, OUT_FINE) + circle(x, y, 6, ORANGE_DEEP)


def sea():
    """The sea from the horizon to the shore, past the bleed on both sides, with a few swells."""
    w = BG_W + 2 * BLEED_X + 40
    b = rect(-w / 2, -SEA_H / 2, w, SEA_H, 0, SEA)
    b += rect(-w / 2, -SEA_H / 2, w, 120, 0, SEA_DEEP)
    for k, y in enumerate(range(-170, SEA_H // 2 - 60, 90)):
        for x in range(-w // 2 + (k % 2) * 110, w // 2, 220):
            b += path("M %s %s q 30 -18 60 0 q 30 -18 60 0" % (f(x), f(y)), None, SEA_LIGHT, OUT_FINE + 2)
    return svg(int(w), SEA_H, b, viewbox=(-w / 2, -SEA_H / 2, w, SEA_H))


def foam():
    """The white foam line along the shore; the sea's clip rolls it in and out."""
    w = BG_W + 2 * BLEED_X + 40
    d = "M %s 0 " % f(-w / 2) + " ".join("q 40 -36 80 0" for _ in range(int(w // 80) + 1))
    b = path(d + " L %s 30 L %s 30 Z" % (f(w / 2 + 80), f(-w / 2)), WHITE, INK, OUT_FINE)
    return svg(int(w) + 80, 90, b, viewbox=(-w / 2 - 40, -50, w + 80, 90))


def swell():
    """A big curling wave crest that rises on the sea while it plays."""
    b = path("M -260 70 Q -200 -50 -30 -70 Q 120 -80 190 0 Q 200 40 160 40 Q 150 -10 90 -10 Q 40 0 50 70 Z",
             SEA_LIGHT, INK, OUT)
    b += path("M -230 40 Q -160 -40 -30 -52 Q 100 -60 170 0", None, WHITE, OUT + 4)
    b += path("M -180 60 Q -120 20 -60 30", None, SEA, OUT_FINE)
    return svg(540, 200, b, viewbox=(-270, -100, 540, 200))


def tshirt():
    """An orange T-shirt with a heart, drawn in the girl's own space (centred on her chest)."""
    d = ("M -16 -208 L -46 -200 L -74 -168 L -56 -150 L -48 -158 L -50 -88 L 50 -88 L 48 -158 L 56 -150 "
         "L 74 -168 L 46 -200 L 16 -208 Q 0 -194 -16 -208 Z")
    b = path(d, ORANGE, INK, OUT)
    b += path("M -16 -208 Q 0 -194 16 -208", None, ORANGE_DEEP, OUT)
    b += path("M -48 -100 L 48 -100", None, ORANGE_DEEP, OUT_FINE)
    b += path("M 0 -118 C -30 -136 -24 -160 -8 -158 Q 0 -156 0 -148 Q 0 -156 8 -158 C 24 -160 30 -136 0 -118 Z", RED, INK, OUT_FINE)
    return svg(200, 180, b, viewbox=(-100, -240, 200, 180))


def crab():
    """A red crab with its claws up, grab point at its middle."""
    b = ""
    for s in (-1, 1):
        for k in range(3):
            b += path("M %s 10 q %s 14 %s 40" % (f(s * (20 + k * 14)), f(s * 24), f(s * 30)), None, INK, 14)
            b += path("M %s 10 q %s 14 %s 40" % (f(s * (20 + k * 14)), f(s * 24), f(s * 30)), None, RED, 6)
        b += limb([(s * 40, -6), (s * 70, -40)], 12, RED)
        # an open claw: two pincers
        b += path("M %s -40 Q %s -96 %s -80 Q %s -66 %s -48 Z" % (f(s * 70), f(s * 58), f(s * 84), f(s * 88), f(s * 76)), RED, INK, OUT)
        b += path("M %s -42 Q %s -84 %s -76 Q %s -62 %s -38 Z" % (f(s * 72), f(s * 104), f(s * 106), f(s * 100), f(s * 82)), RED, INK, OUT)
        b += path("M %s -30 L %s -58" % (f(s * 14), f(s * 18)), None, INK, 5)
        b += circle(s * 18, -62, 11, WHITE, INK, OUT_FINE) + circle(s * 18 + 2, -61, 5, INK)
    b += ellipse(0, 4, 62, 40, RED, INK, OUT)
    b += path("M -36 -10 Q 0 -26 36 -10", None, RED_DEEP, OUT_FINE)
    b += path("M -12 20 Q 0 30 12 20", None, INK, OUT_FINE)
    b += ellipse(-22, -8, 14, 6, WHITE, extra='opacity="0.3"')
    return svg(240, 200, b, viewbox=(-120, -100, 240, 200))


def beach_ball():
    b = circle(0, 0, 64, WHITE, INK, OUT)
    for k, colour in enumerate((RED, SKY, GOLD)):
        a = math.radians(k * 120 - 90)
        x, y = 64 * math.cos(a), 64 * math.sin(a)
        b += path("M 0 0 Q %s %s %s %s A 64 64 0 0 1 %s %s Z" % (
            f(40 * math.cos(a - 0.8)), f(40 * math.sin(a - 0.8)), f(x), f(y),
            f(64 * math.cos(a + 0.9)), f(64 * math.sin(a + 0.9))), colour)
    b += circle(0, 0, 64, None, INK, OUT) + circle(0, 0, 12, WHITE, INK, OUT_FINE)
    b += ellipse(-24, -30, 16, 9, WHITE, extra='opacity="0.35" transform="rotate(-35 -24 -30)"')
    return svg(150, 150, b, viewbox=(-75, -75, 150, 150))


def ice_cream():
    b = path("M -40 -6 L 40 -6 L 0 86 Z", GOLD, INK, OUT)
    for k in range(-2, 3):
        b += path("M %s -6 L %s 60" % (f(k * 18), f(k * 6 + 16)), None, GOLD_DEEP, 3)
    b += circle(-20, -30, 30, "#FFD3D8", INK, OUT) + circle(20, -30, 30, GREEN, INK, OUT)
    b += circle(0, -62, 30, WHITE, INK, OUT) + circle(4, -96, 10, RED, INK, OUT_FINE)
    b += ellipse(-10, -72, 9, 5, WHITE, extra='opacity="0.35"')
    return svg(120, 220, b, viewbox=(-60, -120, 120, 220))


def sunglasses():
    b = path("M -20 -10 Q 0 -22 20 -10", None, INK, 8)
    for s in (-1, 1):
        b += path("M %s -18 L %s -18 Q %s 30 %s 24 Q %s 30 %s -18 Z" % (
            f(s * 16), f(s * 84), f(s * 84), f(s * 50), f(s * 14), f(s * 16)), INK, INK, OUT)
        b += path("M %s -8 L %s 6" % (f(s * 36), f(s * 52)), None, WHITE, 5, 'opacity="0.35"')
        b += path("M %s -16 L %s -24" % (f(s * 84), f(s * 100)), None, INK, 7)
    return svg(220, 80, b, viewbox=(-110, -40, 220, 80))


def swimmer():
    """The level 1 girl in a sky-blue swimsuit under her T-shirt."""
    return cast.variant(characters.girl(), "girl", "swimmer", {PURPLE: SEA, PURPLE_DEEP: SEA_DEEP, RED: GOLD})


def swimmer_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "swimmer", d, loop, FOLDER)
    return {"idle": poses.calm(C(3.2), mouth="mouth_neutral").build(),
            "idle4": poses.cheer(C(2.4)).build(),
            "idle3": poses.wave(C(1.6)).build()}


def sea_clip():
    """The sea's four seconds: the foam rolls up the sand and back twice, two swells rise."""
    foam = [[0, [0, -2.2]], [1, [0, -1.7]], [2, [0, -2.2]], [3, [0, -1.7]], [4, [0, -2.2]]]
    tracks = {"Foam": {"position": foam},
              "SwellLeft": {"position": [[0, [-4, -0.5]], [2, [-2.5, -0.8]], [4, [-4, -0.5]]],
                            "scale": [[0, [0.2, 0.2]], [0.6, [1, 1]], [2, [1.2, 1.2]], [3.4, [1, 1]], [4, [0.2, 0.2]]]},
              "SwellRight": {"position": [[0, [3.5, 0.6]], [2, [2.2, 0.2]], [4, [3.5, 0.6]]],
                             "scale": [[0, [0.2, 0.2]], [1, [0.9, 0.9]], [2.6, [1.1, 1.1]], [4, [0.2, 0.2]]]}}
    import json
    return json.dumps({"duration": 4.0, "loop": True, "tracks": tracks}) + "\n"


def build(skeleton):
    write("art/level14/bg.svg", background())
    write("art/level14/sea.svg", sea())
    write("art/level14/foam.svg", foam())
    write("art/level14/swell.svg", swell())
    write("art/level14/tshirt.svg", tshirt())
    write("art/level14/crab.svg", crab())
    write("art/level14/beach_ball.svg", beach_ball())
    write("art/level14/ice_cream.svg", ice_cream())
    write("art/level14/sunglasses.svg", sunglasses())
    write("clips/level14_sea.json", sea_clip())
    write("skeletons/swimmer.json", animations.dump(skeleton(swimmer(), swimmer_clips, FOLDER)))
