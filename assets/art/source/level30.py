"""Level 30: a cartoon bomb in a back yard, its fuse burning, a frightened girl behind her hands;
a pencil lies by the bomb, a bucket and a watering can stand in the grass. A line drawn across
the fuse cuts it: the spark goes out, the bomb fizzles away and she cheers."""
import json, math
from svgkit import *
import animations, cast, characters, poses, scenery

FOLDER = "level30"
BOMB = HAIR_BLACK
WATER = "#9FE0FF"


def background():
    W = BG_W
    L, R, B = -BLEED_X - 10, W + BLEED_X + 10, BG_H + BLEED_Y + 10
    defs, b = scenery.sky(W, 1300, sun=(1240, 320))
    b += scenery.cloud(180, 360, 1.0) + scenery.cloud(780, 520, 0.7) + scenery.cloud(-220, 700, 0.6)
    # the house's back wall with a window, a hedge before the lawn
    b += rect(-320, 700, 1200, 640, 0, PLASTER, INK, OUT)
    for y in range(780, 1340, 90):
        b += path("M -320 %s L 880 %s" % (f(y), f(y)), None, PLASTER_DEEP, OUT_FINE)
    b += poly([(-360, 720), (260, 420), (920, 720)], ROOF, INK, OUT)
    b += rect(120, 860, 300, 260, 14, SKY, INK, OUT) + path("M 270 860 L 270 1120 M 120 990 L 420 990", None, INK, OUT)
    b += rect(130, 870, 130, 110, 8, WHITE, extra='opacity="0.3"')
    b += rect(560, 960, 200, 380, 14, WOOD, INK, OUT) + circle(730, 1160, 12, GOLD, INK, 4)
    b += scenery.tree(1250, 1320, 280, 170)
    b += rect(L, 1300, R - L, B - 1300, 0, GRASS, INK, OUT)
    b += scenery.bush(-330, 1340, 2200)
    for k, x in enumerate(range(L + 20, R, 100)):
        for y in range(1500, B, 280):
            b += path("M %s %s q 6 -24 12 0 q 6 -28 12 0" % (f(x), f(y + (k % 3) * 80)), None, GRASS_DEEP, 5)
    for k, x in enumerate((140, 250, 1180, 1320)):
        b += scenery.flower(x, 1520 + (k % 2) * 60, (RED, GOLD, PURPLE, SKY)[k])
    # a flagstone path
    for k, (x, y) in enumerate(((660, 1480), (760, 1700), (640, 1930), (760, 2170), (650, 2420))):
        b += ellipse(x, y, 120, 60, PAVE, INK, OUT)
    return background_svg(b, defs)


def bomb():
    """The bomb with its cap and the stub the fuse leaves when cut."""
    b = circle(0, 0, 150, BOMB, INK, OUT)
    b += path("M -90 -60 Q -70 -110 -20 -125", None, WHITE, 22, 'opacity="0.3"')
    b += circle(-100, -20, 12, WHITE, extra='opacity="0.3"')
    b = rect(48, -180, 70, 60, 12, GREY_DEEP, INK, OUT, 'transform="rotate(35 83 -150)"') + b
    b += path("M 100 -175 q 14 -20 26 -24", None, WOOD_DEEP, 14) + path("M 100 -175 q 14 -20 26 -24", None, INK, 4, 'opacity="0.5"')
    return svg(380, 420, b, (-190, -230, 380, 420))


def fuse():
    """The fuse from the bomb's cap up to the spark, centred on its own middle, which the template
    sets 1.1 right of and 3.1 above the bomb's centre; the spark sits at its top end, 0.5 right of
    and 1.1 above that middle."""
    d = "M 5 115 C 80 20 -40 -40 50 -110"
    b = path(d, None, INK, 32) + path(d, None, WOOD, 20) + path(d, None, WOOD_DEEP, 5, 'stroke-dasharray="8 14"')
    return svg(200, 300, b, (-100, -150, 200, 300))


def spark():
    b = ""
    for k in range(10):
        a = math.radians(k * 36)
        r = 70 if k % 2 == 0 else 44
        b += path("M 0 0 L %s %s" % (f(r * math.cos(a)), f(r * math.sin(a))), None, GOLD_DEEP if k % 2 else ORANGE, 10)
    b += path(rounded_star_path(0, 0, 46, 20, 6, 0.3), GOLD, INK, 4) + circle(0, 0, 12, WHITE)
    return svg(160, 160, b, (-80, -80, 160, 160))


def puff():
    """The little grey puff the bomb leaves as it fizzles."""
    b = ""
    for dx, dy, r in ((-60, 10, 60), (0, -30, 75), (60, 10, 60), (0, 30, 60)):
        b += circle(dx, dy, r, "#ECE9F2", INK, OUT)
    b += circle(-20, -50, 16, WHITE, extra='opacity="0.5"')
    return svg(300, 260, b, (-150, -130, 300, 260))


def bucket():
    b = path("M -80 -70 L 80 -70 L 62 80 L -62 80 Z", SKY, INK, OUT)
    b += path("M -76 -40 L 76 -40", None, SKY_DEEP, OUT_FINE) + path("M -66 50 L 66 50", None, SKY_DEEP, OUT_FINE)
    b += ellipse(0, -70, 80, 20, WATER, INK, OUT)
    b += path("M -80 -70 Q 0 -190 80 -70", None, INK, 8)
    return svg(200, 290, b, (-100, -180, 200, 290))


def watering_can():
    b = path("M -70 -50 L 60 -50 L 60 70 L -70 70 Z", GREEN, INK, OUT)
    b += path("M 60 40 L 150 -60 L 168 -44 L 70 60 Z", GREEN, INK, OUT) + ellipse(166, -60, 16, 24, GREEN_DEEP, INK, OUT, 'transform="rotate(-40 166 -60)"')
    b += path("M -70 -30 Q -140 10 -70 50", None, INK, 22) + path("M -70 -30 Q -140 10 -70 50", None, GREEN, 10)
    b += path("M -60 -50 L 50 -50", None, GREEN_DEEP, OUT_FINE) + rect(-50, -20, 30, 60, 10, WHITE, extra='opacity="0.3"')
    return svg(380, 220, b, (-160, -110, 380, 220))


def scared():
    return cast.variant(characters.girl(), "girl", "girl30", {PURPLE: RED, PURPLE_DEEP: RED_DEEP, RED: PURPLE})


def girl_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "girl30", d, loop, FOLDER)

    def cover(c, tremble, eyes, mouth, hands=150):
        """Hands over her face, shaking by tremble degrees."""
        n = int(round(c.duration / 0.1))
        for s, side in poses.SIDES:
            c.rot("arm_upper_" + side, [(0, s * 34), (c.duration, s * 34)])
            c.rot("arm_lower_" + side, [(0, s * hands), (c.duration, s * hands)])
        c.rot("torso", [(k * 0.1, tremble if k % 2 else -tremble) for k in range(n)] + [(c.duration, -tremble)])
        c.rot("head", [(0, 6), (c.duration, 6)])
        c.move("pelvis", [(0, (0, 0)), (c.duration / 2, (0, -0.04)), (c.duration, (0, 0))])
        c.face("eyes", [(0, eyes)])
        c.face("brows", [(0, "brows_raised")])
        c.face("mouth", [(0, mouth)])
        return c

    afraid = cover(C(1.0), 2.5, "eyes_closed", "mouth_sad")
    peek = cover(C(1.0), 1.0, "eyes_surprised", "mouth_open", hands=120)  # she peeks between her fingers
    # "3-idle second-2": the hands come down, she stares where the bomb was
    look = C(1.0, False)
    for s, side in poses.SIDES:
        look.rot("arm_upper_" + side, [(0, s * 34), (0.4, s * 10), (1.0, s * 8)])
        look.rot("arm_lower_" + side, [(0, s * 120), (0.4, s * 30), (1.0, s * 20)])
    look.rot("head", [(0, 6), (0.4, -6), (0.7, 4), (1.0, 0)])
    look.face("eyes", [(0, "eyes_surprised")])
    look.face("brows", [(0, "brows_raised")])
    look.face("mouth", [(0, "mouth_open"), (0.6, "mouth_smile")])
    return {"1-idle scared": afraid.build(), "2-idle second bomb cracke": peek.build(), "3-idle second-2": look.build(),
            "4-idle second-1 happy": poses.cheer(C(2.0)).build()}


def fade_clip():
    """The bomb's fade: it shudders, swells a little, then shrinks to nothing in a puff."""
    return json.dumps({"duration": 1.4, "loop": False, "tracks": {
        "": {"rotation": [[0, 0], [0.1, -6], [0.2, 6], [0.3, -6], [0.4, 6], [0.5, 0], [1.4, 0]],
             "scale": [[0, [1, 1]], [0.5, [1.08, 1.08]], [1.0, [0.3, 0.3]], [1.4, [0.1, 0.1]]],
             "alpha": [[0, 1], [0.7, 1], [1.1, 0], [1.4, 0]]},
        "Puff": {"scale": [[0, [0.2, 0.2]], [0.7, [0.2, 0.2]], [1.1, [1.3, 1.3]], [1.4, [1.6, 1.6]]],
                 "alpha": [[0, 0], [0.7, 0], [0.9, 1], [1.4, 0]]}}}) + "\n"


def flicker_clip():
    return json.dumps({"duration": 0.3, "loop": True, "tracks": {"": {
        "scale": [[0, [1, 1]], [0.1, [1.25, 1.25]], [0.2, [0.9, 0.9]], [0.3, [1, 1]]],
        "rotation": [[0, 0], [0.3, 60]]}}}) + "\n"


def hint_line():
    """A dashed stroke across the fuse, showing where to cut it."""
    b = path("M -120 -60 L 120 60", None, INK, 22, 'stroke-dasharray="30 20"') + path("M -120 -60 L 120 60", None, ORANGE, 12, 'stroke-dasharray="30 20"')
    return svg(280, 170, b, (-140, -85, 280, 170))


def build(skeleton):
    write("art/level30/bg.svg", background())
    write("art/level30/bomb.svg", bomb())
    write("art/level30/fuse.svg", fuse())
    write("art/level30/spark.svg", spark())
    write("art/level30/puff.svg", puff())
    write("art/level30/bucket.svg", bucket())
    write("art/level30/watering_can.svg", watering_can())
    write("art/level30/hint_line.svg", hint_line())
    write("skeletons/level30_girl.json", animations.dump(skeleton(scared(), girl_clips, FOLDER)))
    write("clips/level30_bombfade.json", fade_clip())
    write("clips/level30_spark.json", flicker_clip())


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
