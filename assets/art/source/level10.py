"""Level 10: a museum hall; two thieves pose as statues inside a glass case while a puzzled police
officer looks around. The hammer smashes the case, and the police catch them."""
import json, math
from svgkit import *
import animations, cast, characters

FOLDER = "level10"
MARBLE, MARBLE_DEEP = "#E6E2EE", "#C9C4D6"
GLASS = "#CFEFFF"
NAVY, NAVY_DEEP = "#34407A", "#252E5C"
CASE_W, CASE_H = 720, 760  # the case's glass, centred at (750, 1540) in the picture


def background():
    W, H = BG_W, BG_H
    L, R, B, T = -BLEED_X - 10, W + BLEED_X + 10, H + BLEED_Y + 10, -BLEED_Y - 10
    b = rect(L, T, R - L, 1960 - T, 0, PLASTER)
    for x in range(-300, 1900, 250):  # wall panels
        b += rect(x + 20, 420, 210, 1240, 14, None, PLASTER_DEEP, OUT_FINE)
    b += rect(L, 1660, R - L, 300, 0, WOOD, INK, OUT)  # wainscot
    for x in range(-300, 1900, 250):
        b += rect(x + 30, 1700, 190, 220, 10, None, WOOD_DEEP, OUT_FINE)
    # paintings on the wall, one each side of the case
    b += painting(80, 620, 300, 380, "sun") + painting(1120, 620, 300, 380, "hills")
    b += painting(-280, 700, 220, 280, "hills") + painting(1560, 700, 220, 280, "sun")
    # the marble floor
    b += rect(L, 1960, R - L, B - 1960, 0, MARBLE, INK, OUT)
    for i, y in enumerate(range(2060, B, 140)):
        b += path("M %s %s L %s %s" % (f(L), f(y), f(R), f(y)), None, MARBLE_DEEP, OUT_FINE)
        for x in range(L + (i % 2) * 120, R, 240):
            b += path("M %s %s L %s %s" % (f(x), f(y - 140), f(x), f(y)), None, MARBLE_DEEP, OUT_FINE)
    # red rope barriers
    for x in (230, 1270):
        b += rect(x - 10, 1990, 20, 200, 8, GOLD, INK, OUT) + ellipse(x, 2200, 50, 16, GOLD_DEEP, INK, OUT)
    # the case: plinth, glass tint and frame (the thieves stand inside, the cracks come over it)
    cx, cy = 750, 1540
    x0, y0 = cx - CASE_W / 2, cy - CASE_H / 2
    b += rect(x0 - 40, y0 + CASE_H, CASE_W + 80, 200, 16, WHITE, INK, OUT)
    b += rect(x0 - 20, y0 + CASE_H + 150, CASE_W + 40, 40, 10, MARBLE_DEEP)
    b += rect(x0 + 240, y0 + CASE_H + 60, CASE_W - 480, 60, 10, GOLD, INK, OUT_FINE)  # the name plate
    b += rect(x0 - 30, y0 - 60, CASE_W + 60, 60, 14, WOOD_DEEP, INK, OUT)
    return background_svg(b)


def painting(x, y, w, h, kind):
    b = rect(x, y, w, h, 10, GOLD, INK, OUT)
    b += rect(x + 24, y + 24, w - 48, h - 48, 4, SKY_BOTTOM if kind == "sun" else "#CFE6FF", INK, OUT_FINE)
    if kind == "sun":
        b += circle(x + w / 2, y + h * 0.42, w * 0.16, GOLD, INK, OUT_FINE)
    b += path("M %s %s Q %s %s %s %s L %s %s Z" % (f(x + 26), f(y + h - 80), f(x + w * 0.45), f(y + h * 0.5),
                                                   f(x + w - 26), f(y + h - 110), f(x + w - 26), f(y + h - 26)) +
              " M %s %s L %s %s" % (f(x + 26), f(y + h - 26), f(x + 26), f(y + h - 80)), GRASS, INK, OUT_FINE)
    return b


def pane():
    """The case's glass, drawn over the thieves: a pale tint, glints and a thin frame."""
    w, h = CASE_W, CASE_H
    b = rect(-w / 2, -h / 2, w, h, 8, GLASS, extra='opacity="0.28"')
    b += path("M %s %s L %s %s" % (f(-w / 2 + 60), f(-h / 2 + 40), f(-w / 2 + 200), f(-h / 2 + 260)), None, WHITE, 26, 'opacity="0.45"')
    b += path("M %s %s L %s %s" % (f(-w / 2 + 150), f(-h / 2 + 40), f(-w / 2 + 230), f(-h / 2 + 170)), None, WHITE, 12, 'opacity="0.45"')
    b += path("M %s %s L %s %s" % (f(w / 2 - 90), f(h / 2 - 220), f(w / 2 - 30), f(h / 2 - 120)), None, WHITE, 16, 'opacity="0.4"')
    b += rect(-w / 2, -h / 2, w, h, 8, None, INK, OUT)
    return svg(w + 20, h + 20, b, (-(w + 20) / 2, -(h + 20) / 2, w + 20, h + 20))


def case_mask():
    """The inside of the case: whoever is set to show outside it is hidden while in there."""
    return svg(CASE_W, CASE_H, rect(0, 0, CASE_W, CASE_H, 0, WHITE))


def cracks():
    """Cracks running out from the hammer's blow, in the middle of the pane."""
    b = ""
    for i in range(9):
        a = math.radians(i * 40 + 10)
        r1, r2 = 120 + (i % 3) * 60, 240 + (i % 2) * 80
        mid = (r1 * math.cos(a) + 20 * math.sin(a), r1 * math.sin(a) - 20 * math.cos(a))
        end = (r2 * math.cos(a + 0.15), r2 * math.sin(a + 0.15))
        d = "M 0 0 L %s %s L %s %s" % (f(mid[0]), f(mid[1]), f(end[0]), f(end[1]))
        b += path(d, None, INK, 9) + path(d, None, WHITE, 4)
    for r in (70, 150):
        pts_ = [(r * math.cos(math.radians(k * 40 + 10)), r * math.sin(math.radians(k * 40 + 10))) for k in range(10)]
        b += polyline(pts_, INK, 7) + polyline(pts_, WHITE, 3)
    return svg(700, 700, b, (-350, -350, 700, 700))


def shard(k):
    pts_ = [(-40, -50), (50, -30), (20, 60)] if k % 2 else [(-50, -20), (40, -50), (30, 40), (-20, 50)]
    b = poly(pts_, GLASS, INK, 5, 'fill-opacity="0.8"')
    b += path("M %s %s L %s %s" % (f(pts_[0][0] + 14), f(pts_[0][1] + 14), f(pts_[1][0] - 14), f(pts_[1][1] + 10)), None, WHITE, 6, 'opacity="0.6"')
    return svg(120, 120, b, (-60, -60, 120, 120))


def edges():
    """What stays in the frame once the pane has gone: jagged teeth all round."""
    w, h = CASE_W, CASE_H
    b = ""
    for side in range(4):
        n = 6
        for k in range(n):
            t0, t1 = k / n, (k + 1) / n
            depth = 30 + (k * 37 % 4) * 14
            if side in (0, 2):
                y = -h / 2 if side == 0 else h / 2
                s = 1 if side == 0 else -1
                pts_ = [(-w / 2 + t0 * w, y), (-w / 2 + (t0 + t1) / 2 * w, y + s * depth), (-w / 2 + t1 * w, y)]
            else:
                x = -w / 2 if side == 3 else w / 2
                s = 1 if side == 3 else -1
                pts_ = [(x, -h / 2 + t0 * h), (x + s * depth, -h / 2 + (t0 + t1) / 2 * h), (x, -h / 2 + t1 * h)]
            b += poly(pts_, GLASS, INK, 4, 'fill-opacity="0.7"')
    b += rect(-w / 2, -h / 2, w, h, 8, None, INK, OUT)
    return svg(w + 20, h + 20, b, (-(w + 20) / 2, -(h + 20) / 2, w + 20, h + 20))


def burst():
    """The blow: a jagged white-gold star."""
    p = []
    for i in range(24):
        r = 200 if i % 2 == 0 else 90
        a = math.radians(i * 15)
        p.append((r * math.cos(a), r * math.sin(a)))
    b = poly(p, GOLD_LIGHT, INK, OUT) + circle(0, 0, 70, WHITE)
    return svg(440, 440, b, (-220, -220, 440, 440))


def alarm():
    """An alarm lamp on the wall, and its red glow."""
    defs = rad_grad("glow", [("0%", RED, 0.7), ("100%", RED, 0)])
    b = circle(0, 0, 240, "url(#glow)")
    b += path("M -60 40 L -60 -10 Q -60 -70 0 -70 Q 60 -70 60 -10 L 60 40 Z", RED, INK, OUT)
    b += rect(-80, 40, 160, 40, 10, GREY_DEEP, INK, OUT)
    b += path("M -30 -30 Q -20 -54 4 -56", None, WHITE, 10, 'opacity="0.4"')
    return svg(500, 500, b, (-250, -250, 500, 500), defs)


def hammer():
    """The real tool: a claw hammer, its grab point at the middle of the handle."""
    b = rect(-14, -110, 28, 230, 12, WOOD, INK, OUT)
    b += path("M -2 -90 L -2 100", None, WOOD_DEEP, OUT_FINE)
    b += path("M -80 -150 L 50 -150 Q 80 -150 100 -130 Q 84 -122 70 -124 L 60 -110 L -80 -110 Q -92 -130 -80 -150 Z",
              GREY, INK, OUT)
    b += rect(-70, -146, 110, 10, 5, WHITE, extra='opacity="0.4"')
    return svg(220, 300, b, (-110, -170, 220, 300))


def duster():
    """A decoy: a feather duster."""
    b = rect(-12, -10, 24, 140, 10, RED, INK, OUT)
    for i in range(7):
        a = -60 + i * 20
        b += ellipse(0, -70, 26, 80, (GOLD_LIGHT, WHITE, "#FFD3D8")[i % 3], INK, OUT_FINE, 'transform="rotate(%d 0 -10)"' % a)
    b += rect(-20, -20, 40, 24, 8, GOLD, INK, OUT)
    return svg(260, 300, b, (-130, -170, 260, 300))


def torch():
    """A decoy: a torch, as the night guard carries."""
    b = rect(-26, -40, 52, 150, 14, GREY_DEEP, INK, OUT)
    b += path("M -40 -110 L 40 -110 L 26 -40 L -26 -40 Z", GREY, INK, OUT)
    b += ellipse(0, -110, 40, 12, GOLD_LIGHT, INK, OUT_FINE)
    b += rect(-10, 0, 20, 34, 6, RED, INK, OUT_FINE)
    return svg(120, 260, b, (-60, -130, 120, 260))


def thief(prefix, hair, hair_light):
    """The girl of level 1 as a cat burglar: a striped top, a black eye mask, a beanie."""
    m = {PURPLE: "#4A4568", PURPLE_DEEP: "#36324F", HAIR_AUBURN: hair, "#DB8050": hair_light, RED: INK}
    mask = path("M -66 -296 Q -40 -312 0 -300 Q 40 -312 66 -296 L 62 -270 Q 30 -262 0 -276 Q -30 -262 -62 -270 Z", INK)
    beanie = path("M -84 -336 Q -80 -412 0 -414 Q 80 -412 84 -336 Z", INK, INK, OUT)
    beanie += rect(-88, -350, 176, 30, 14, "#3B3354", INK, OUT_FINE) + circle(0, -418, 16, WHITE, INK, OUT_FINE)
    stripes = "".join(rect(-48, -206 + k * 26 + 14, 96, 10, 3, WHITE) for k in range(3))
    parts = cast.variant(characters.girl(), "girl", prefix, m, extra={"head": mask, "hair": beanie, "torso": stripes})
    for p in parts:
        if p.name == "eyes":  # white eyes show through the mask
            p.variants = [(s, ellipse(-24, -284, 16, 13, WHITE) + ellipse(24, -284, 16, 13, WHITE) + body) for s, body in p.variants]
        if p.name == "hair":
            p.half = (100, 110)
    return parts


def thief_clips(prefix):
    def clips(parts):
        C = lambda d, loop=True: animations.Clip(parts, prefix, d, loop, FOLDER)
        pose = C(3.0)  # "pose": still as a statue, one hand up, only the eyes peek now and then
        pose.rot("arm_upper_left", [(0, -115), (3.0, -115)])
        pose.rot("arm_lower_left", [(0, -35), (3.0, -35)])
        pose.rot("arm_upper_right", [(0, 30), (3.0, 30)])
        pose.rot("arm_lower_right", [(0, -90), (3.0, -90)])
        pose.rot("head", [(0, 6), (3.0, 6)])
        pose.rot("leg_left", [(0, -8), (3.0, -8)])
        pose.face("eyes", [(0, "eyes_closed"), (1.8, "eyes_open"), (2.4, "eyes_closed")])
        pose.face("brows", [(0, "brows_normal")])
        pose.face("mouth", [(0, "mouth_neutral")])
        caught = C(0.6)  # caught: hands up, mouth open, brows raised, trembling
        for s, side in ((-1, "left"), (1, "right")):
            caught.rot("arm_upper_" + side, [(0, s * 118), (0.3, s * 112), (0.6, s * 118)])
            caught.rot("arm_lower_" + side, [(0, s * 40), (0.6, s * 40)])
        caught.rot("torso", [(0, -2), (0.15, 2), (0.3, -2), (0.45, 2), (0.6, -2)])
        caught.face("eyes", [(0, "eyes_surprised")])
        caught.face("brows", [(0, "brows_raised")])
        caught.face("mouth", [(0, "mouth_open"), (0.3, "mouth_sad")])
        built = caught.build()
        return {"pose": pose.build(), "idle-open sad": built, "idle-1-sad open": built}
    return clips


def police():
    """The boy of level 1 as a police officer: navy uniform, a peaked cap with a gold badge."""
    m = {BLUE: NAVY, BLUE_DEEP: NAVY_DEEP, GOLD: NAVY_DEEP, RED: INK, DENIM: NAVY_DEEP, DENIM_DEEP: INK}
    cap = path("M -70 -340 Q -66 -406 0 -410 Q 66 -406 70 -340 Z", NAVY, INK, OUT)
    cap += path("M -84 -338 Q 0 -320 84 -338 Q 0 -300 -84 -338 Z", INK, INK, OUT_FINE)
    cap += path("M 0 -392 l 16 12 l -6 20 l -20 0 l -6 -20 Z", GOLD, INK, 3)
    badge = path("M 26 -196 l 12 8 l -4 16 l -16 0 l -4 -16 Z", GOLD, INK, 3)
    parts = cast.variant(characters.boy(), "boy", "police", m, replace={"hair": [("hair", cap)]}, extra={"torso": badge})
    for p in parts:
        if p.name == "hair":
            p.half = (100, 90)
    return parts


def police_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "police", d, loop, FOLDER)
    idle = C(2.4)  # puzzled: hand on his chin, looking left and right
    idle.rot("arm_upper_right", [(0, 40), (2.4, 40)])
    idle.rot("arm_lower_right", [(0, 140), (2.4, 140)])
    idle.rot("head", [(0, 6), (0.6, 6), (1.2, -6), (1.8, -6), (2.4, 6)])
    idle.face("eyes", [(0, "eyes_open"), (1.5, "eyes_closed"), (1.6, "eyes_open")])
    idle.face("brows", [(0, "brows_raised")])
    idle.face("mouth", [(0, "mouth_neutral")])
    alert = C(0.8)  # "idle 2": startled by the crash, arms ready, bouncing on his toes
    for s, side in ((-1, "left"), (1, "right")):
        alert.rot("arm_upper_" + side, [(0, s * 50), (0.8, s * 50)])
        alert.rot("arm_lower_" + side, [(0, s * 80), (0.8, s * 80)])
    alert.move("pelvis", [(0, (0, 0)), (0.4, (0, 0.08)), (0.8, (0, 0))])
    alert.face("eyes", [(0, "eyes_surprised")])
    alert.face("brows", [(0, "brows_raised")])
    alert.face("mouth", [(0, "mouth_open")])
    attack = C(0.7)  # "attack": lunges at the thieves, both arms reaching out to grab them
    attack.rot("arm_upper_left", [(0, -95), (0.35, -110), (0.7, -95)])
    attack.rot("arm_lower_left", [(0, -10), (0.35, 10), (0.7, -10)])
    attack.rot("arm_upper_right", [(0, -60), (0.35, -80), (0.7, -60)])
    attack.rot("arm_lower_right", [(0, -20), (0.7, -20)])
    attack.rot("torso", [(0, 10), (0.35, 14), (0.7, 10)])
    attack.rot("leg_left", [(0, -25), (0.7, -25)])
    attack.rot("leg_right", [(0, 15), (0.7, 15)])
    attack.move("pelvis", [(0, (-0.3, 0)), (0.35, (-0.55, 0.06)), (0.7, (-0.3, 0))])
    attack.face("eyes", [(0, "eyes_open")])
    attack.face("brows", [(0, "brows_normal")])
    attack.face("mouth", [(0, "mouth_laugh")])
    return {"idle": idle.build(), "idle 2": alert.build(), "attack": attack.build()}


def shatter_clip():
    """"Level 10 Glass Animation 2": the pane falls out in shards; jagged edges stay in the frame."""
    tracks = {"Pane": {"alpha": [[0, 1], [0.1, 0]]},
              "Edges": {"alpha": [[0, 0], [0.1, 1]]}}
    for k, (x, y, turn) in enumerate(((-2.2, 1.6, 200), (1.9, 2.0, -160), (-1.0, -0.5, 120), (1.2, -1.0, -220))):
        tracks["Shard%d" % (k + 1)] = {
            "alpha": [[0, 1], [0.9, 1], [1.2, 0]],
            "position": [[0, [x, y]], [0.4, [x * 1.4, y - 1.5]], [0.9, [x * 1.7, -4.2]]],
            "rotation": [[0, 0], [0.9, turn]]}
    return {"duration": 1.2, "loop": False, "tracks": tracks}


def flash_clip():
    """The blow's burst pops over the cracked pane and the alarm lamp blinks, for as long as the
    flash shows."""
    return {"duration": 0.6, "loop": True, "tracks": {
        "Burst": {"scale": [[0, [0.6, 0.6]], [0.15, [1.2, 1.2]], [0.3, [0.9, 0.9]], [0.6, [0.6, 0.6]]],
                  "rotation": [[0, 0], [0.6, 30]]},
        "Alarm": {"alpha": [[0, 1], [0.3, 0.25], [0.6, 1]]}}}


def build(skeleton):
    write("art/level10/bg.svg", background())
    write("art/level10/pane.svg", pane())
    write("art/level10/case_mask.svg", case_mask())
    write("art/level10/cracks.svg", cracks())
    write("art/level10/edges.svg", edges())
    write("art/level10/shard1.svg", shard(0))
    write("art/level10/shard2.svg", shard(1))
    write("art/level10/burst.svg", burst())
    write("art/level10/alarm.svg", alarm())
    write("art/level10/hammer.svg", hammer())
    write("art/level10/duster.svg", duster())
    write("art/level10/torch.svg", torch())
    for name, hair, light in (("thief1", HAIR_BLACK, "#5A5278"), ("thief2", GOLD, GOLD_LIGHT)):
        write("skeletons/level10_%s.json" % name, animations.dump(skeleton(thief(name, hair, light), thief_clips(name), FOLDER)))
    write("skeletons/level10_police.json", animations.dump(skeleton(police(), police_clips, FOLDER)))
    write("clips/level10_glass_shatter.json", json.dumps(shatter_clip()) + "\n")
    write("clips/level10_flash.json", json.dumps(flash_clip()) + "\n")


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
