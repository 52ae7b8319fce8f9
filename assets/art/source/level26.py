"""Level 26: a hot living room, a girl melting in the heat, a glaring sun in the window, and an
electric fan whose cord lies unplugged on the floor; among the lemonade and the paper fan on the
table, only the plug put into the wall socket cools her down."""
import json
from svgkit import *
import animations, characters, poses, scenery

FOLDER = "level26"
WALL, WALL_DEEP = "#FFE9A8", "#F7D98A"
FLOOR, FLOOR_DEEP = "#F5C9A0", "#E3AE80"
SKIRT = 1990  # background row of the skirting, where the floor begins
SOCKET = (1340, 1890)  # the wall socket, in background pixels
FAN_AT = (3.4, -10.3)  # the fan's feet, in world units
FAN_SCALE = 1.3
PLUG_HOME = (0.6, -10.9)  # where the loose plug lies, in world units
CORD = "#3B3354"


def to_px(x, y):
    """A world point as background pixels."""
    return 750 + x * 100, 1350 - y * 100


def box_centre(box):
    """The world position of a sprite drawn over background pixels box = (x0, y0, w, h)."""
    x0, y0, w, h = box
    return [round((x0 + w / 2 - 750) / 100, 3), round((1350 - (y0 + h / 2)) / 100, 3), 0]


def background():
    W, H = BG_W, BG_H
    L, R, T, B = -BLEED_X - 20, W + BLEED_X + 20, -BLEED_Y - 20, H + BLEED_Y + 20
    b = rect(L, T, R - L, SKIRT - T, 0, WALL)
    for x in range(L + 30, R, 150):  # wallpaper stripes with little dots
        b += rect(x, T, 50, SKIRT - T, 0, WALL_DEEP)
        for y in range(T + 60, SKIRT, 140):
            b += circle(x + 100, y, 7, "#FFF3C4")
    # the window with the blazing sky (the sun is a sprite of its own, in the left pane)
    defs = lin_grad("hot", [("0", "#FFB86B"), ("1", "#FFE58A")])
    b += rect(170, 410, 1000, 860, 24, WOOD, INK, OUT)
    b += rect(200, 440, 940, 800, 8, "url(#hot)", INK, OUT_FINE)
    b += scenery.cloud(760, 560, 0.5) + scenery.cloud(940, 700, 0.35)
    for k in range(4):  # heat shimmer over the roofs outside
        y = 980 + k * 36
        b += path("M 700 %s q 40 -16 80 0 t 80 0 t 80 0 t 80 0 t 80 0" % f(y), None, "#FFFFFF", 5, 'opacity="0.45"')
    b += rect(200, 1110, 940, 130, 0, "#F7A96B")  # roofs
    for x in range(200, 1140, 160):
        b += poly([(x, 1110), (x + 80, 1060), (x + 160, 1110)], ROOF, INK, OUT_FINE)
    b += rect(655, 440, 30, 800, 0, WOOD, INK, OUT_FINE) + rect(200, 825, 940, 30, 0, WOOD, INK, OUT_FINE)
    b += rect(140, 1250, 1060, 44, 14, WOOD_DEEP, INK, OUT)  # sill
    # a wilting plant on the sill
    b += path("M 1010 1250 L 1120 1250 L 1104 1150 L 1026 1150 Z", ROOF, INK, OUT)
    for dx, end in ((-40, (-90, 1120)), (0, (10, 1060)), (40, (90, 1130))):
        x0 = 1065 + dx * 0.3
        b += path("M %s 1150 Q %s 1060 %s %s" % (f(x0), f(1065 + dx), f(1065 + end[0]), f(end[1])), None, LEAF_DEEP, 8)
        b += ellipse(1065 + end[0], end[1] + 16, 18, 30, LEAF, INK, OUT_FINE,
                     'transform="rotate(%s %s %s)"' % (f(dx * 1.5), f(1065 + end[0]), f(end[1] + 16)))
    # a thermometer at its top, red hot
    b += rect(1290, 560, 90, 560, 45, WHITE, INK, OUT)
    b += rect(1320, 600, 30, 440, 15, "#FFD3D8") + rect(1320, 620, 30, 420, 15, RED)
    b += circle(1335, 1070, 42, RED, INK, OUT)
    for y in range(640, 1020, 60):
        b += path("M 1290 %s l 18 0" % f(y), None, INK, OUT_FINE)
    b += path("M 1400 560 l 40 -30 M 1410 600 l 50 -6", None, RED, 7)  # it is about to burst
    # skirting, floor boards and a rug
    b += rect(L, SKIRT - 30, R - L, 40, 10, WHITE, INK, OUT)
    b += rect(L, SKIRT + 10, R - L, B - SKIRT, 0, FLOOR, INK, OUT)
    for i, y in enumerate(range(SKIRT + 110, B, 110)):
        b += path("M %s %s L %s %s" % (f(L), f(y), f(R), f(y)), None, FLOOR_DEEP, OUT_FINE)
        for x in range(-300 + (i % 3) * 170, R, 510):
            b += path("M %s %s L %s %s" % (f(x), f(y - 110), f(x), f(y)), None, FLOOR_DEEP, OUT_FINE)
    b += ellipse(560, 2560, 560, 120, SKY, INK, OUT) + ellipse(560, 2560, 480, 86, None, WHITE, 8, 'stroke-dasharray="26 18"')
    # the socket on the wall
    sx, sy = SOCKET
    b += rect(sx - 62, sy - 62, 124, 124, 22, WHITE, INK, OUT)
    b += rect(sx - 44, sy - 44, 88, 88, 16, CREAM, INK, OUT_FINE)
    for s in (-1, 1):
        b += ellipse(sx + s * 18, sy, 8, 12, INK)
    # a low round table for the lemonade and the paper fan
    b += ellipse(600, 2120, 240, 40, WOOD, INK, OUT)
    b += rect(580, 2150, 40, 220, 10, WOOD_DEEP, INK, OUT) + ellipse(600, 2376, 120, 22, WOOD_DEEP, INK, OUT)
    return background_svg(b, defs)


def sun_body():
    """The sun's disc, glaring orange."""
    defs = rad_grad("sun", [("0", GOLD_LIGHT), ("0.7", GOLD), ("1", ORANGE)])
    return svg(260, 260, circle(0, 0, 118, "url(#sun)", INK, OUT), (-130, -130, 260, 260), defs)


def sun_rays():
    b = ""
    import math
    for k in range(12):
        a = math.radians(k * 30)
        r0, r1, w = 130, 175 if k % 2 else 160, 0.16
        pts_ = [(r0 * math.cos(a - w), r0 * math.sin(a - w)), (r1 * math.cos(a), r1 * math.sin(a)),
                (r0 * math.cos(a + w), r0 * math.sin(a + w))]
        b += poly(pts_, ORANGE if k % 2 else GOLD, INK, OUT_FINE)
    return svg(400, 400, b, (-200, -200, 400, 400))


def sun_face(hot):
    """Hot: squeezed eyes, tongue out, a drop of sweat. Cool: happy eyes and a smile."""
    if hot:
        b = "".join(path("M %s -30 l %s 12 l %s 12" % (f(s * 54), f(-s * 22), f(s * 22)), None, INK, 7) for s in (-1, 1))
        b += ellipse(0, 34, 26, 22, INK) + ellipse(0, 46, 15, 12, TONGUE)
        b += path("M 70 -64 Q 92 -30 80 -14 Q 66 -4 60 -20 Q 58 -36 70 -64 Z", "#9FE0FF", INK, OUT_FINE)
    else:
        b = "".join(path("M %s -20 q 18 -22 36 0" % f(s * 36 - 18), None, INK, 7) for s in (-1, 1))
        b += path("M -34 24 Q 0 60 34 24", None, INK, 7)
    for s in (-1, 1):
        b += ellipse(s * 64, 18, 18, 11, RED if hot else BLUSH, extra='opacity="0.6"')
    return svg(240, 200, b, (-120, -100, 240, 200))


def sun_clip():
    """Plays once when the fan blows: the sun squints, cools down and shrinks back into the sky,
    its rays dimming as they turn."""
    tracks = {
        "": {"scale": [[0, [1, 1]], [0.3, [1.08, 1.08]], [1.4, [0.8, 0.8]]],
             "position": [[0, [-3.25, 7.15]], [1.4, [-3.45, 7.35]]]},
        "Rays": {"rotation": [[0, 0], [1.4, -60]], "alpha": [[0, 1], [1.4, 0.35]]},
        "Face": {"sprite": [[0, "art/level26/sun_face_hot.svg"], [0.5, "art/level26/sun_face_cool.svg"]]},
    }
    return json.dumps({"duration": 1.4, "loop": False, "tracks": tracks}) + "\n"


def fan_parts():
    """A standing fan seen from the front: foot and pole, the motor and the guard's rim, the
    blades turning about the hub, and the guard's front wires over them."""
    P = []
    foot = ellipse(0, -16, 92, 24, SKY, INK, OUT) + ellipse(0, -22, 60, 12, SKY_DEEP)
    foot += rect(-14, -262, 28, 246, 10, GREY, INK, OUT)
    foot += circle(54, -20, 8, GREEN, INK, 3)  # the switch
    P.append(characters.Part("stand", (0, -130), (100, 145), None, 1, [("fan_stand", foot)]))
    head = circle(0, -340, 126, "#E4F5FF", INK, OUT) + circle(0, -340, 108, "#CFE6FF")
    head += rect(-30, -290, 60, 40, 12, SKY, INK, OUT)  # the motor neck
    P.append(characters.Part("head", (0, -262), (140, 220), "stand", 2, [("fan_head", head)]))
    blades = ""
    for k in range(3):
        blades += ellipse(0, -392, 34, 52, SKY, INK, OUT, 'transform="rotate(%d 0 -340)"' % (k * 120))
        blades += ellipse(-8, -402, 10, 22, WHITE, extra='opacity="0.35" transform="rotate(%d 0 -340)"' % (k * 120))
    P.append(characters.Part("blades", (0, -340), (116, 116), "head", 3, [("fan_blades", blades)]))
    grill = "".join(path("M %s -340 L %s -340" % (f(-120), f(120)), None, GREY_DEEP, 4,
                         'transform="rotate(%d 0 -340)"' % (k * 30)) for k in range(6))
    grill += circle(0, -340, 70, None, GREY_DEEP, 4) + circle(0, -340, 124, None, INK, OUT)
    grill += circle(0, -340, 22, SKY, INK, OUT) + circle(-6, -346, 6, WHITE, extra='opacity="0.5"')
    P.append(characters.Part("grill", (0, -340), (130, 130), "head", 4, [("fan_grill", grill)]))
    return P


def fan_clips(base):
    def clip(duration, keys):
        return animations.rest_clip(base, duration, keys)

    still = clip(1.0, {})
    # "on": the blades whirl, a turn every 0.2 s, and the head sways as it blows
    turns = [[round(k * 0.2, 3), -360 * k] for k in range(11)]
    on = clip(2.0, {"blades": {"rotation": turns},
                    "head": {"rotation": [[0, 0], [0.5, 6], [1.5, -6], [2.0, 0]]}})
    return {"idle": still, "on": on}


def loose_cord():
    """Wire1: the cord from the fan's foot, lying loose along the floor to the plug."""
    fx, fy = to_px(FAN_AT[0] - 0.5, FAN_AT[1] + 0.15)
    px, py = to_px(PLUG_HOME[0] + 0.45, PLUG_HOME[1])
    box = (px - 20, fy - 40, fx - px + 40, py - fy + 100)
    d = "M %s %s C %s %s %s %s %s %s" % (f(fx), f(fy), f(fx - 60), f(fy + 90), f(px + 160), f(py + 50), f(px), f(py))
    b = path(d, None, INK, 22) + path(d, None, CORD, 12)
    return box, svg(int(box[2]), int(box[3]), b, box)


def plugged_cord():
    """Wire2: the cord from the fan's foot across the floor and up to the socket, plugged in."""
    fx, fy = to_px(FAN_AT[0] + 0.5, FAN_AT[1] + 0.15)
    sx, sy = SOCKET
    box = (fx - 20, sy - 70, sx + 140 - fx, fy - sy + 110)
    d = "M %s %s C %s %s %s %s %s %s L %s %s" % (f(fx), f(fy), f(fx + 80), f(fy + 60), f(sx + 70), f(fy - 20),
                                                f(sx + 70), f(sy + 220), f(sx + 70), f(sy + 60))
    b = path(d, None, INK, 22) + path(d, None, CORD, 12)
    b += path("M %s %s Q %s %s %s %s" % (f(sx + 70), f(sy + 60), f(sx + 70), f(sy + 30), f(sx + 40), f(sy + 24)), None, INK, 22)
    b += path("M %s %s Q %s %s %s %s" % (f(sx + 70), f(sy + 60), f(sx + 70), f(sy + 30), f(sx + 40), f(sy + 24)), None, CORD, 12)
    b += rect(sx - 40, sy - 34, 84, 68, 20, "#3B3354", INK, OUT) + rect(sx - 30, sy - 26, 20, 50, 8, "#5A5278")
    return box, svg(int(box[2]), int(box[3]), b, box)


def plug():
    """The loose plug, its prongs pointing up; the grab point is its middle."""
    b = rect(-12, -70, 8, 36, 3, GREY, INK, 3) + rect(4, -70, 8, 36, 3, GREY, INK, 3)
    b += rect(-36, -40, 72, 70, 20, CORD, INK, OUT) + rect(-26, -32, 16, 52, 7, "#5A5278")
    b += path("M 0 30 L 0 62", None, INK, 22) + path("M 0 30 L 0 64", None, CORD, 12)
    return svg(120, 160, b, (-60, -80, 120, 160))


def lemonade():
    b = path("M -42 -70 L 42 -70 L 32 66 Q 0 76 -32 66 Z", "#E4F5FF", INK, OUT)
    b += path("M -38 -30 L 38 -30 L 32 62 Q 0 70 -32 62 Z", GOLD_LIGHT)
    for x, y in ((-14, 0), (12, 24), (-4, 40)):
        b += rect(x - 10, y - 10, 20, 20, 5, WHITE, GREY_DEEP, 3, 'opacity="0.9"')
    b += circle(30, -68, 26, GOLD, INK, OUT) + circle(30, -68, 16, GOLD_LIGHT)
    b += path("M -6 -110 L 8 -20", None, INK, 14) + path("M -6 -110 L 8 -20", None, RED, 7)
    b += path("M -42 -70 L 42 -70 L 32 66 Q 0 76 -32 66 Z", None, INK, OUT)
    b += rect(-32, -60, 10, 110, 5, WHITE, extra='opacity="0.35"')
    return svg(120, 200, b, (-60, -120, 120, 200))


def paper_fan():
    """A folded paper hand fan, opened."""
    import math
    b = ""
    for k in range(7):
        a0, a1 = math.radians(-150 + k * 17.2), math.radians(-150 + (k + 1) * 17.2)
        b += poly([(0, 40), (110 * math.cos(a0), 40 + 110 * math.sin(a0)), (110 * math.cos(a1), 40 + 110 * math.sin(a1))],
                  RED if k % 2 else WHITE, INK, OUT_FINE)
    b += rect(-8, 30, 16, 50, 6, WOOD, INK, OUT_FINE)
    return svg(240, 180, b, (-120, -90, 240, 180))


def wind_swoosh(length):
    d = "M 0 0 Q %s -30 %s 0 Q %s 24 %s 0" % (f(length * 0.3), f(length * 0.6), f(length * 0.8), f(length))
    b = path(d, None, SKY_DEEP, 22) + path(d, None, WHITE, 12)
    return svg(int(length + 40), 90, b, (-20, -45, length + 40, 90))


def wind_clip():
    """The breeze: three swooshes, one after another, drift from the fan to the girl, fading in
    and out."""
    tracks = {}
    x0, x1 = 1.6, -1.6
    for k, (y, d) in enumerate(((0.6, 0.0), (0.0, 0.2), (-0.6, 0.4))):
        pos = [[0, [x0, y]]] + ([[d, [x0, y]]] if d else []) + [[round(d + 0.8, 3), [x1, y]]]
        alpha = [[0, 0]] + ([[d, 0]] if d else []) + [[round(d + 0.2, 3), 1], [round(d + 0.6, 3), 1], [round(d + 0.8, 3), 0]]
        if d + 0.8 < 1.2:
            pos.append([1.2, [x1, y]])
            alpha.append([1.2, 0])
        tracks["Swoosh%d" % (k + 1)] = {"position": pos, "alpha": alpha}
    return json.dumps({"duration": 1.2, "loop": True, "tracks": tracks}) + "\n"


def girl_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "girl", d, loop, "level1")
    hot = C(1.2)  # "idle": too hot, fanning her face with one hand, shoulders drooping
    hot.face("eyes", [(0, "eyes_closed")])
    hot.face("brows", [(0, "brows_raised")])
    hot.face("mouth", [(0, "mouth_open")])
    hot.rot("head", [(0, 8), (0.6, 11), (1.2, 8)])
    hot.rot("torso", [(0, 3), (1.2, 3)])
    hot.rot("arm_upper_right", [(0, 40), (1.2, 40)])
    hot.rot("arm_lower_right", [(0, 130), (0.15, 110), (0.3, 130), (0.45, 110), (0.6, 130), (0.75, 110), (0.9, 130),
                                (1.05, 110), (1.2, 130)])
    hot.rot("arm_upper_left", [(0, -6), (1.2, -6)])
    hot.rot("arm_lower_left", [(0, -8), (1.2, -8)])
    hot.move("pelvis", [(0, (0, 0)), (0.6, (0, -0.03)), (1.2, (0, 0))])
    cool = C(2.0)  # "idle2": the breeze on her face, arms open, eyes shut with delight
    poses.open_arms(cool)
    cool.face("eyes", [(0, "eyes_happy")])
    return {"idle": hot.build(), "idle2": cool.build()}


def build(skeleton):
    write("art/level26/bg.svg", background())
    write("art/level26/sun_body.svg", sun_body())
    write("art/level26/sun_rays.svg", sun_rays())
    write("art/level26/sun_face_hot.svg", sun_face(True))
    write("art/level26/sun_face_cool.svg", sun_face(False))
    write("clips/level26_sun.json", sun_clip())
    write("art/level26/cord_loose.svg", loose_cord()[1])
    write("art/level26/cord_plugged.svg", plugged_cord()[1])
    write("art/level26/plug.svg", plug())
    write("art/level26/lemonade.svg", lemonade())
    write("art/level26/paper_fan.svg", paper_fan())
    for k, length in enumerate((300, 380, 260)):
        write("art/level26/swoosh%d.svg" % (k + 1), wind_swoosh(length))
    write("clips/level26_wind.json", wind_clip())
    write("skeletons/level26_fan.json", animations.dump(skeleton(fan_parts(), fan_clips, FOLDER)))
    write("skeletons/girl_level26.json",
          animations.dump(skeleton(characters.girl(), girl_clips, "level1", write_parts=False)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
    print("Wire1 at", box_centre(loose_cord()[0]), "Wire2 at", box_centre(plugged_cord()[0]))
