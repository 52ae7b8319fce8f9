"""Level 9: a boy on a street court, a power meter whose red marker sweeps to and fro; stopped in
the green, his shot drops through the hoop."""
import json
from svgkit import *
import animations, cast, characters, scenery

FOLDER = "level9"
COURT, COURT_DEEP = "#E98B5A", "#C96E42"
BALL, BALL_DEEP = "#F08A2C", "#C9651A"
BOY_AT, BOY_SCALE = (-3.2, -8.6), 1.4  # where the template stands the boy
HOOP_X, HOOP_Y = 1080, 880  # the rim's centre in the picture: 3.3, 4.7 in the world


def background():
    W, H = BG_W, BG_H
    L, R, B = -BLEED_X - 10, W + BLEED_X + 10, H + BLEED_Y + 10
    defs, b = scenery.sky(W, 1500, sun=(260, 380))
    b += scenery.cloud(600, 300, 0.9) + scenery.cloud(-200, 620, 0.8) + scenery.cloud(1350, 240, 0.7)
    # houses beyond the fence
    for i, x in enumerate(range(-300, 1800, 340)):
        h = 380 + (i % 3) * 90
        b += rect(x, 1500 - h, 300, h + 20, 10, ("#FFE9A8", "#CFE6FF", "#FFD3D8")[i % 3], INK, OUT)
        b += poly([(x - 20, 1500 - h), (x + 150, 1500 - h - 120), (x + 320, 1500 - h)], ROOF, INK, OUT)
        for wx in (x + 50, x + 180):
            b += rect(wx, 1500 - h + 80, 70, 80, 10, SKY, INK, OUT_FINE)
    # chain-link fence
    b += rect(L, 1380, R - L, 200, 0, GREY, extra='opacity="0.35"')
    for x in range(L - 200, R + 200, 60):
        b += path("M %s 1380 l 200 200 M %s 1580 l 200 -200" % (f(x), f(x)), None, GREY_DEEP, 3)
    b += path("M %s 1380 L %s 1380" % (f(L), f(R)), None, INK, 10)
    for x in range(-300, 1900, 300):
        b += rect(x - 8, 1360, 16, 230, 8, GREY_DEEP, INK, 4)
    # the court
    b += rect(L, 1570, R - L, B - 1570, 0, COURT, INK, OUT)
    b += path("M -100 2330 C 300 1820 1200 1820 1600 2330", None, WHITE, 10, 'opacity="0.85"')
    b += path("M %s 1700 L %s 1700" % (f(L), f(R)), None, WHITE, 10, 'opacity="0.85"')
    for y in range(1800, B, 260):
        b += path("M %s %s L %s %s" % (f(L), f(y), f(R), f(y)), None, COURT_DEEP, OUT_FINE)
    # a bench with a towel and a bottle at the side, a rack of spare balls at the other
    b += rect(60, 2420, 420, 44, 16, WOOD, INK, OUT)
    for x in (100, 420):
        b += rect(x - 14, 2460, 28, 110, 8, WOOD_DEEP, INK, OUT)
    b += rect(140, 2388, 130, 36, 12, SKY, INK, OUT_FINE) + rect(320, 2330, 44, 92, 14, GREEN, INK, OUT_FINE)
    b += rect(330, 2316, 24, 20, 6, WHITE, INK, 4)
    b += rect(1080, 2440, 320, 24, 10, GREY_DEEP, INK, OUT)
    for x in (1120, 1360):
        b += rect(x - 10, 2460, 20, 120, 6, GREY_DEEP, INK, OUT)
    for k, x in enumerate((1150, 1240, 1330)):
        b += '<g transform="translate(%s %s)">%s</g>' % (f(x), f(2396), ball_body())
    # the hoop: post, backboard with its square, the net (the rim is drawn over the ball)
    b += rect(HOOP_X + 130, HOOP_Y - 120, 40, 1600 - HOOP_Y + 120, 12, GREY_DEEP, INK, OUT)
    b += rect(HOOP_X - 160, HOOP_Y - 300, 300, 220, 16, WHITE, INK, OUT)
    b += rect(HOOP_X - 60, HOOP_Y - 200, 110, 90, 6, None, RED, 8)
    net = ""
    for k in range(6):
        x0 = HOOP_X - 75 + k * 30
        net += path("M %s %s L %s %s" % (f(x0), f(HOOP_Y), f(HOOP_X - 45 + k * 18), f(HOOP_Y + 130)), None, WHITE, 5)
    for y in (HOOP_Y + 45, HOOP_Y + 90):
        net += path("M %s %s L %s %s" % (f(HOOP_X - 64 + (y - HOOP_Y) * 0.2), f(y), f(HOOP_X + 64 - (y - HOOP_Y) * 0.2), f(y)), None, WHITE, 5)
    b += net
    return background_svg(b, defs)


def rim():
    """The rim's front, drawn over the ball as it drops through."""
    b = ellipse(0, 0, 90, 18, None, INK, 20) + ellipse(0, 0, 90, 18, None, RED, 10)
    return svg(220, 80, b, (-110, -40, 220, 80))


def meter():
    """The power meter: 8 units wide, red at the ends, gold, and the green window of 2.56 units
    in the middle."""
    w, h = 800, 80
    b = rect(-w / 2 - 20, -h / 2 - 20, w + 40, h + 40, 34, CREAM, INK, OUT)
    b += rect(-w / 2, -h / 2, w, h, 18, RED)
    b += rect(-w / 2 + 110, -h / 2, w - 220, h, 0, GOLD)
    b += rect(-128, -h / 2, 256, h, 0, GREEN)
    b += path("M -128 %s L -128 %s M 128 %s L 128 %s" % (f(-h / 2), f(h / 2), f(-h / 2), f(h / 2)), None, GREEN_DEEP, 6)
    b += rect(-w / 2, -h / 2, w, 16, 8, WHITE, extra='opacity="0.3"')
    b += rect(-w / 2, -h / 2, w, h, 18, None, INK, OUT)
    return svg(w + 60, h + 60, b, (-(w + 60) / 2, -(h + 60) / 2, w + 60, h + 60))


def marker():
    b = rect(-14, -70, 28, 140, 10, RED, INK, OUT)
    b += poly([(-30, -96), (30, -96), (0, -66)], RED, INK, OUT)
    b += rect(-6, -60, 6, 110, 3, WHITE, extra='opacity="0.35"')
    return svg(80, 200, b, (-40, -100, 80, 200))


def ball_body():
    r = 42
    b = circle(0, 0, r, BALL, INK, OUT)
    b += path("M %s 0 L %s 0 M 0 %s L 0 %s" % (f(-r), f(r), f(-r), f(r)), None, INK, 4)
    b += path("M -30 -29 Q -12 0 -30 29 M 30 -29 Q 12 0 30 29", None, INK, 4)
    return b + circle(-14, -16, 9, WHITE, extra='opacity="0.3"')


def player():
    """The boy of level 1 in a red jersey, with a basketball as a part of his own."""
    parts = cast.variant(characters.boy(), "boy", "hooper", {BLUE: RED, BLUE_DEEP: RED_DEEP, GOLD: WHITE, RED: BLUE})
    parts.append(characters.Part("ball", (0, -60), (50, 50), None, 20, [("hooper_ball", '<g transform="translate(0 -60)">%s</g>' % ball_body())]))
    return parts


def player_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "hooper", d, loop, FOLDER)
    idle = C(0.8)  # dribbling with the right hand, eyes on the hoop
    idle.rot("arm_upper_right", [(0, -10), (0.4, -22), (0.8, -10)])
    idle.rot("arm_lower_right", [(0, -20), (0.4, -45), (0.8, -20)])
    idle.move("ball", [(0, (0.86, 0.1)), (0.4, (0.86, -0.3)), (0.8, (0.86, 0.1))])
    idle.scale("ball", [(0, (1, 1)), (0.38, (1, 1)), (0.4, (1.1, 0.9)), (0.42, (1, 1)), (0.8, (1, 1))])
    idle.move("pelvis", [(0, (0, 0)), (0.4, (0, -0.03)), (0.8, (0, 0))])
    idle.rot("head", [(0, -4), (0.8, -4)])
    idle.face("eyes", [(0, "eyes_open")])
    idle.face("brows", [(0, "brows_normal")])
    idle.face("mouth", [(0, "mouth_neutral")])
    # "idle2", once: both hands lift the ball, a jump shot, the ball arcs into the hoop, he cheers
    shot = C(2.2, False)
    for s, side in ((-1, "left"), (1, "right")):
        shot.rot("arm_upper_" + side, [(0, 0), (0.25, s * 150), (0.45, s * 170), (0.8, s * 160), (1.3, s * 150), (2.2, s * 140)])
        shot.rot("arm_lower_" + side, [(0, 0), (0.25, s * 30), (0.45, s * 0), (2.2, s * 10)])
    shot.move("pelvis", [(0, (0, 0)), (0.2, (0, -0.06)), (0.45, (0, 0.35)), (0.7, (0, 0)), (1.3, (0, 0)), (1.5, (0, 0.3)),
                         (1.7, (0, 0)), (1.9, (0, 0.3)), (2.1, (0, 0)), (2.2, (0, 0))])
    # the ball's offsets from its rest by his feet, in his own units: the template stands him at
    # BOY_AT with BOY_SCALE, and the rim is at 3.3, 4.7 in the world
    hx, hy = (3.3 - BOY_AT[0]) / BOY_SCALE, (4.7 - BOY_AT[1]) / BOY_SCALE - 0.6
    shot.move("ball", [(0, (0.86, 0)), (0.25, (0.3, 2.3)), (0.45, (0.2, 3.8)), (0.75, (hx * 0.5, hy - 0.3)),
                       (1.05, (hx, hy + 1.0)), (1.3, (hx, hy)), (1.6, (hx, hy - 1.3)), (1.95, (hx - 0.2, 0)), (2.2, (hx - 0.2, 0))])
    shot.scale("ball", [(0, (1, 1)), (2.2, (1, 1))])
    shot.rot("head", [(0, -4), (0.45, -10), (1.3, -8), (1.6, 4), (2.2, 0)])
    shot.face("eyes", [(0, "eyes_open"), (1.3, "eyes_happy")])
    shot.face("brows", [(0, "brows_normal"), (1.3, "brows_raised")])
    shot.face("mouth", [(0, "mouth_neutral"), (1.3, "mouth_laugh")])
    return {"idle": idle.build(), "idle2": shot.build()}


def sweep_clip():
    """The marker's sweep: from the middle out to one red end, across to the other and back,
    evenly; it starts in the middle, where the level shows it first."""
    return {"duration": 1.8, "loop": True, "tracks": {"": {"position": [
        [0, [0, 0]], [0.45, [3.7, 0]], [1.35, [-3.7, 0]], [1.8, [0, 0]]]}}}


def hint_arrow():
    """Dashed arrow pointing down at the green window."""
    b = path("M 0 -120 L 0 40", None, INK, 22, 'stroke-dasharray="30 20"') + path("M 0 -120 L 0 40", None, ORANGE, 12, 'stroke-dasharray="30 20"')
    b += poly([(0, 100), (-40, 36), (40, 36)], ORANGE, INK, OUT)
    return svg(120, 260, b, (-60, -130, 120, 260))


def build(skeleton):
    write("art/level9/bg.svg", background())
    write("art/level9/rim.svg", rim())
    write("art/level9/meter.svg", meter())
    write("art/level9/marker.svg", marker())
    write("art/level9/hint_arrow.svg", hint_arrow())
    write("skeletons/level9_player.json", animations.dump(skeleton(player(), player_clips, FOLDER)))
    write("clips/level9_sweep.json", json.dumps(sweep_clip()) + "\n")


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
