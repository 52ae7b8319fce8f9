"""Level 6: a girl asleep in her bedroom under a night sky; the moon rubbed away shows the sun, the
bats fly off and the morning spreads through the room."""
import json, math, re
from svgkit import *
import animations, cast, characters

FOLDER = "level6"
NIGHT_SKY, NIGHT_SKY_DEEP = "#2B2766", "#221F55"
MOON, MOON_DEEP = "#FFF3C4", "#EADBA0"
WALLPAPER, WALLPAPER_DEEP = "#FFD3D8", "#F7BEC6"
PAJAMA, PAJAMA_DEEP = SKY, SKY_DEEP
SUN = (620, 590)  # in the window's upper left pane, where the moon hangs at night
WINDOW = (330, 380, 1170, 1180)  # outer frame: left, top, right, bottom
PANES = (360, 410, 1140, 1150)
HIP = (830, 1815)  # where the sleeping girl's hip lies on the mattress
GIRL_SCALE = 1.5


def night(body, amount=0.5):
    """The picture as the room looks at night: every colour mixed towards the night's blue."""
    tone = (0x1E, 0x1A, 0x4A)
    def sub(m):
        c = m.group(2)
        rgb = [int(c[i:i + 2], 16) for i in (1, 3, 5)]
        mixed = "#%02X%02X%02X" % tuple(round(v + (t - v) * amount) for v, t in zip(rgb, tone))
        return m.group(1) + '"%s"' % mixed
    return re.sub(r'((?:fill|stroke|stop-color)=)"(#[0-9A-Fa-f]{6})"', sub, body)


def room():
    """Wall, floor, furniture and the bed, across the whole bleed."""
    W, H = BG_W, BG_H
    L, R, T, B = -BLEED_X - 10, W + BLEED_X + 10, -BLEED_Y - 10, H + BLEED_Y + 10
    b = rect(L, T, R - L, 2060 - T, 0, WALLPAPER)
    for x in range(-300, R, 100):  # wallpaper stripes with little hearts between
        b += rect(x, T, 34, 2060 - T, 0, WALLPAPER_DEEP)
    for x in range(-250, R, 200):
        for y in range(-600, 1500, 260):
            b += circle(x + 17 + (100 if (y // 260) % 2 else 0), y, 9, WHITE, extra='opacity="0.6"')
    # the wainscot and its rail
    b += rect(L, 1500, R - L, 560, 0, CREAM, INK, OUT)
    for x in range(-260, R, 220):
        b += rect(x, 1560, 170, 440, 16, None, CREAM_DEEP, OUT_FINE + 2)
    b += rect(L, 1480, R - L, 40, 10, WOOD, INK, OUT)
    # the floor
    b += rect(L, 2050, R - L, B - 2050, 0, WOOD, INK, OUT)
    for i, y in enumerate(range(2130, B, 90)):
        b += path("M %s %s L %s %s" % (f(L), f(y), f(R), f(y)), None, WOOD_DEEP, OUT_FINE)
        for x in range(-300 + (i % 3) * 130, R, 390):
            b += path("M %s %s L %s %s" % (f(x), f(y - 90), f(x), f(y)), None, WOOD_DEEP, OUT_FINE)
    b += ellipse(760, 2400, 560, 150, PURPLE, INK, OUT)  # the rug
    b += ellipse(760, 2400, 480, 110, None, WHITE, 8, 'stroke-dasharray="24 18"')
    # a picture she drew, a shelf with toys, a toy chest and a lamp in the bleed
    b += rect(40, 660, 190, 230, 14, WOOD, INK, OUT) + rect(62, 682, 146, 186, 6, WHITE)
    b += circle(135, 760, 34, GOLD, INK, OUT_FINE) + path("M 70 850 Q 135 800 200 850", None, GREEN, 10)
    b += rect(1270, 1290, 230, 26, 8, WOOD, INK, OUT)
    b += rect(1290, 1190, 40, 100, 6, RED, INK, OUT_FINE) + rect(1334, 1206, 34, 84, 6, BLUE, INK, OUT_FINE)
    b += rect(1372, 1196, 38, 94, 6, GOLD, INK, OUT_FINE)
    b += path("M 1450 1150 L 1475 1210 L 1475 1290 L 1425 1290 L 1425 1210 Z", WHITE, INK, OUT_FINE)  # a rocket
    b += circle(1450, 1230, 10, SKY, INK, 3) + path("M 1425 1270 L 1408 1290 M 1475 1270 L 1492 1290", None, RED, 8)
    b += rect(1560, 1830, 220, 220, 18, RED, INK, OUT) + rect(1550, 1810, 240, 50, 16, RED_DEEP, INK, OUT)
    b += rect(-250, 1660, 26, 390, 8, WOOD_DEEP, INK, OUT) + path("M -300 1660 L -150 1660 L -180 1560 L -270 1560 Z", GOLD_LIGHT, INK, OUT)
    # the bed: headboard, mattress seen from above and in front, the frame and a footboard
    b += rect(200, 1470, 140, 680, 50, WOOD, INK, OUT)
    b += rect(226, 1510, 88, 560, 30, None, WOOD_DEEP, OUT_FINE)
    b += circle(270, 1590, 22, GOLD, INK, OUT_FINE)
    b += rect(1250, 1640, 90, 510, 36, WOOD, INK, OUT)
    b += rect(320, 1680, 950, 265, 40, WHITE, INK, OUT)
    b += rect(320, 1925, 950, 90, 24, "#E4F5FF", INK, OUT)
    b += rect(310, 2000, 970, 80, 20, WOOD, INK, OUT)
    for x in (340, 1240):
        b += rect(x, 2075, 30, 80, 8, WOOD_DEEP, INK, OUT_FINE)
    b += ellipse(500, 1815, 150, 95, WHITE, INK, OUT)  # the pillow
    b += path("M 380 1760 Q 500 1740 610 1770", None, "#D8E9F7", OUT_FINE)
    # the nightstand with the alarm clock on it
    b += rect(1330, 1790, 170, 300, 18, WOOD, INK, OUT) + rect(1350, 1850, 130, 90, 10, None, WOOD_DEEP, OUT_FINE)
    b += circle(1415, 1895, 10, GOLD, INK, 3)
    b += circle(1415, 1720, 56, RED, INK, OUT) + circle(1415, 1720, 40, WHITE, INK, OUT_FINE)
    b += path("M 1415 1720 L 1415 1692 M 1415 1720 L 1436 1730", None, INK, 6)
    for s in (-1, 1):
        b += circle(1415 + s * 40, 1666, 16, GOLD, INK, OUT_FINE)
        b += path("M %s 1770 L %s 1790" % (f(1415 + s * 32), f(1415 + s * 40)), None, INK, 8)
    return b


def morning_panes():
    """The sky through the window by day: blue, clouds, hills, and the sun smiling."""
    x0, y0, x1, y1 = PANES
    defs = ('<linearGradient id="day" gradientUnits="userSpaceOnUse" x1="0" y1="%d" x2="0" y2="%d">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>\n' % (y0, y1, SKY_TOP, SKY_BOTTOM))
    b = rect(x0 - 10, y0 - 10, x1 - x0 + 20, y1 - y0 + 20, 0, "url(#day)")
    b += circle(SUN[0], SUN[1], 112, GOLD_LIGHT, extra='opacity="0.9"') + circle(SUN[0], SUN[1], 80, GOLD, INK, OUT)
    for s in (-1, 1):
        x = SUN[0] + s * 26
        b += path("M %s %s Q %s %s %s %s" % (f(x - 11), f(SUN[1] - 6), f(x), f(SUN[1] - 20), f(x + 11), f(SUN[1] - 6)), None, INK, 6)
        b += ellipse(SUN[0] + s * 46, SUN[1] + 20, 12, 7, ORANGE, extra='opacity="0.6"')
    b += path("M %s %s Q %s %s %s %s" % (f(SUN[0] - 24), f(SUN[1] + 18), f(SUN[0]), f(SUN[1] + 44), f(SUN[0] + 24), f(SUN[1] + 18)), None, INK, 6)
    for cx, cy, s in ((880, 520, 0.9), (470, 880, 0.7), (1040, 860, 0.6)):
        for dx, dy, r in ((0, 0, 50), (55, -22, 62), (115, 0, 48), (58, 14, 50)):
            b += circle(cx + dx * s, cy + dy * s, r * s, WHITE)
    b += path("M %s 1060 Q 520 960 760 1050 Q 980 980 %s 1040 L %s %s L %s %s Z" % (
        f(x0 - 10), f(x1 + 10), f(x1 + 10), f(y1 + 10), f(x0 - 10), f(y1 + 10)), GRASS, INK, OUT)
    for hx in (470, 1000):  # two houses on the hill
        b += rect(hx - 50, 1010, 100, 80, 6, "#FFE9A8", INK, OUT_FINE) + poly([(hx - 64, 1014), (hx, 960), (hx + 64, 1014)], ROOF, INK, OUT_FINE)
    return defs, b


def window_frame():
    """The frame, its cross, the sill with a plant, the rod and the tied-back curtains."""
    x0, y0, x1, y1 = WINDOW
    px0, py0, px1, py1 = PANES
    b = path("M %s %s H %s V %s H %s Z M %s %s V %s H %s V %s Z" % (
        f(x0), f(y0), f(x1), f(y1), f(x0), f(px0), f(py0), f(py1), f(px1), f(py0)), WHITE, INK, OUT, 'fill-rule="evenodd"')
    b += rect(738, py0 - 4, 24, py1 - py0 + 8, 0, WHITE, INK, OUT_FINE) + rect(px0 - 4, 768, px1 - px0 + 8, 24, 0, WHITE, INK, OUT_FINE)
    b += rect(290, 1170, 920, 50, 14, WHITE, INK, OUT) + rect(300, 1206, 900, 14, 0, CREAM_DEEP)
    b += path("M 430 1060 Q 400 1000 420 950 M 440 1060 Q 470 990 500 970 M 436 1060 Q 436 1000 450 930", None, LEAF_DEEP, 8)
    for lx, ly, turn in ((420, 960, -40), (500, 975, 30), (452, 935, 0), (405, 1010, -70), (478, 1020, 50)):
        b += path("M %s %s q 16 -20 34 0 q -18 18 -34 0 Z" % (f(lx), f(ly)), LEAF, INK, 3, 'transform="rotate(%s %s %s)"' % (f(turn), f(lx), f(ly)))
    b += path("M 395 1060 L 480 1060 L 468 1170 L 407 1170 Z", ORANGE, INK, OUT)
    b += rect(240, 335, 1020, 24, 12, WOOD_DEEP, INK, OUT)
    for x in (240, 1260):
        b += circle(x, 347, 22, GOLD, INK, OUT)
    for side in (-1, 1):  # curtains gathered to the sides by a tie-back
        edge = 250 if side < 0 else 1250
        inner = edge - side * 230
        d = ("M %s 350 L %s 350 Q %s 700 %s 1000 Q %s 1130 %s 1300 L %s 1300 Z" % (
            f(edge), f(inner), f(inner - side * 40), f(edge - side * 70), f(edge - side * 110), f(edge - side * 150), f(edge)))
        b += path(d, PAJAMA, INK, OUT)
        for k in (1, 2):
            xx = edge - side * 55 * k
            b += path("M %s 370 Q %s 700 %s 990" % (f(xx), f(xx - side * 10), f(edge - side * 30 * k)), None, PAJAMA_DEEP, OUT_FINE + 2)
        b += rect(min(edge, edge - side * 90) - 10, 975, 110, 40, 18, GOLD, INK, OUT_FINE)
    return b


def background():
    defs, panes = morning_panes()
    return background_svg(night(room()) + panes, defs)


def morning():
    """The whole room by day, seen through the circle fade when the night is gone."""
    defs, panes = morning_panes()
    return background_svg(room() + panes + window_frame(), defs)


def frame_sprite():
    """The window frame by night, over the two night skies."""
    return svg(1060, 1000, night(window_frame()), (220, 320, 1060, 1000))


def night_sky():
    """The night in the window panes: deep blue, stars and the dark hills."""
    x0, y0, x1, y1 = PANES
    w, h = x1 - x0, y1 - y0
    b = rect(x0, y0, w, h, 0, NIGHT_SKY)
    for i, (sx, sy, r) in enumerate(((420, 470, 14), (560, 640, 10), (690, 500, 16), (830, 930, 10), (470, 900, 12),
                                     (1090, 860, 14), (620, 840, 8), (1100, 460, 10), (400, 700, 9), (800, 450, 9),
                                     (1060, 700, 8), (720, 700, 11))):
        b += path(rounded_star_path(sx, sy, r * 1.6, r * 0.6, 4, 0.3), GOLD_LIGHT if i % 3 else WHITE)
    b += path("M %s 1060 Q 520 960 760 1050 Q 980 980 %s 1040 L %s %s L %s %s Z" % (
        f(x0), f(x1), f(x1), f(y1), f(x0), f(y1)), "#2F4A5A", INK, OUT)
    for hx in (470, 1000):  # the houses asleep, one lit window each
        b += rect(hx - 50, 1010, 100, 80, 6, "#4A4670", INK, OUT_FINE) + poly([(hx - 64, 1014), (hx, 960), (hx + 64, 1014)], "#5A3A58", INK, OUT_FINE)
        b += rect(hx - 16, 1034, 32, 30, 4, GOLD)
    return svg(w, h, b, (x0, y0, w, h))


def moon_patch():
    """The moon with the night around it, exactly over the sun."""
    r = 135
    b = circle(0, 0, r, NIGHT_SKY)
    b += circle(0, 0, 108, WHITE, extra='opacity="0.12"')
    b += circle(0, 0, 80, MOON, INK, OUT)
    for cx, cy, cr in ((-24, -20, 16), (26, 14, 12), (-6, 34, 9), (30, -30, 7)):
        b += circle(cx, cy, cr, MOON_DEEP)
    b += path("M -50 -40 Q -40 -60 -18 -64", None, WHITE, 8, 'opacity="0.5"')
    return svg(2 * r, 2 * r, b, (-r, -r, 2 * r, 2 * r))


def sun_rays():
    """The sun's rays once it shines, round the sun's centre."""
    b = ""
    for i in range(12):
        a = math.radians(i * 30 + 15)
        r0, r1 = 118, 172 if i % 2 else 150
        tip = (r1 * math.cos(a), r1 * math.sin(a))
        side = lambda d: (r0 * math.cos(a + d), r0 * math.sin(a + d))
        b += poly([side(-0.12), tip, side(0.12)], GOLD, INK, OUT_FINE)
    return svg(400, 400, b, (-200, -200, 400, 400))


def flash():
    return svg(100, 100, rect(0, 0, 100, 100, 0, WHITE))


def bat():
    """A small bat, wings spread, 1 unit across."""
    wing = "M 0 -6 Q -20 -40 -46 -30 Q -44 -14 -48 0 Q -36 -6 -30 6 Q -22 -2 -14 10 Q -8 2 0 8 Z"
    b = path(wing, PURPLE_DEEP, INK, 4) + path(wing, PURPLE_DEEP, INK, 4, 'transform="scale(-1 1)"')
    b += ellipse(0, 2, 13, 16, "#4E3790", INK, 4)
    for s in (-1, 1):
        b += poly([(s * 4, -10), (s * 12, -24), (s * 12, -8)], "#4E3790", INK, 3)
        b += circle(s * 5, -1, 3.6, WHITE)
    b += path("M -4 8 L -2 12 L 0 8 L 2 12 L 4 8", None, WHITE, 2)
    return svg(100, 60, b, (-50, -34, 100, 60))


def snore():
    """A "z" of her snoring, drawn as a stroke."""
    d = "M -14 -14 L 14 -14 L -14 14 L 14 14"
    return svg(40, 40, path(d, None, INK, 12) + path(d, None, WHITE, 6), (-20, -20, 40, 40))


BLANKET_BOX = (630, 1672, 660, 400)  # left, top, width, height: over her from the chest down


def blanket():
    """The quilt over the sleeping girl and its fold down the front of the mattress."""
    x, y, w, h = BLANKET_BOX
    top = "M 680 1690 Q 900 1672 1262 1700 L 1262 1930 L 680 1930 Z"
    b = path(top, PURPLE, INK, OUT)
    b += path("M 680 1930 L 1262 1930 L 1270 2040 Q 970 2066 672 2040 Z", PURPLE_DEEP, INK, OUT)
    for k, sx in enumerate(range(760, 1262, 110)):  # stars on the quilt
        b += path(rounded_star_path(sx, 1760 + (k % 2) * 90, 20, 9), GOLD, INK, 3)
        b += path(rounded_star_path(sx + 50, 1990 + (k % 2) * 12, 14, 6), GOLD_LIGHT)
    b += rect(650, 1686, 80, 248, 26, CREAM, INK, OUT)  # the folded cuff at her chest
    b += path("M 690 1710 L 690 1910", None, CREAM_DEEP, OUT_FINE)
    return svg(w, h, b, (x, y, w, h))


def blanket_clip():
    """The quilt kicked off: it slides to the foot of the bed and hangs over it."""
    return {"duration": 0.8, "loop": False, "tracks": {"": {
        "position": [[0, [2.1, -5.22]], [0.25, [2.4, -5.12]], [0.8, [3.0, -5.85]]],
        "rotation": [[0, 0], [0.25, 3], [0.8, -14]]}}}


def sleeper():
    """The girl of level 1 in sky-blue pyjamas, barefoot, her bow left on the nightstand."""
    m = {PURPLE: PAJAMA, PURPLE_DEEP: PAJAMA_DEEP}
    parts = cast.variant(characters.girl(), "girl", "sleeper", m)
    for p in parts:
        if p.name.startswith("leg_"):
            s = -1 if p.name.endswith("left") else 1
            jx = p.joint[0]
            b = limb([(jx, -104), (jx + s * 2, -26)], 26, PAJAMA)
            b += path("M %s -40 L %s -40" % (f(jx + s * 2 - 14), f(jx + s * 2 + 14)), None, PAJAMA_DEEP, OUT_FINE)
            b += ellipse(jx + s * 8, -10, 20, 12, SKIN_LIGHT, INK, OUT)
            p.variants = [(p.variants[0][0], b)]
        if p.name == "hair":  # the bow comes off for the night
            p.variants = [(s, re.sub(r'<(path|circle)[^>]*fill="%s"[^>]*/>\n' % RED, "", b)) for s, b in p.variants]
        if p.name == "torso":  # pyjama buttons instead of the dress's
            p.variants = [(s, b.replace(GOLD, WHITE)) for s, b in p.variants]
    return parts


def sleeper_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "sleeper", d, loop, FOLDER)
    idle = C(3.2)  # asleep on her back, head on the pillow, breathing slowly
    idle.rot("pelvis", [(0, 90), (3.2, 90)])
    idle.scale("torso", [(0, (1, 1)), (1.6, (1.04, 1.02)), (3.2, (1, 1))])
    idle.rot("head", [(0, 0), (1.6, 3), (3.2, 0)])
    for s, side in ((-1, "left"), (1, "right")):
        idle.rot("arm_upper_" + side, [(0, s * 4), (3.2, s * 4)])
    idle.face("eyes", [(0, "eyes_closed")])
    idle.face("brows", [(0, "brows_normal")])
    idle.face("mouth", [(0, "mouth_neutral"), (1.6, "mouth_open"), (2.6, "mouth_neutral")])

    wake = C(2.4, False)  # "animation2": she sits up, stretches with a yawn and beams at the sun
    wake.rot("pelvis", [(0, 90), (0.6, 0), (2.4, 0)])
    for leg in ("leg_left", "leg_right"):  # her legs stay along the mattress as she sits up
        wake.rot(leg, [(0, 0), (0.6, 90), (2.4, 90)])
    wake.face("eyes", [(0, "eyes_closed"), (0.3, "eyes_open"), (0.8, "eyes_closed"), (1.6, "eyes_happy")])
    wake.face("brows", [(0, "brows_normal"), (0.3, "brows_raised"), (0.8, "brows_normal")])
    wake.face("mouth", [(0, "mouth_neutral"), (0.8, "mouth_open"), (1.6, "mouth_laugh")])
    for s, side in ((-1, "left"), (1, "right")):
        wake.rot("arm_upper_" + side, [(0, s * 4), (0.6, s * 20), (1.1, s * 165), (1.5, s * 160), (1.9, s * 125), (2.4, s * 130)])
        wake.rot("arm_lower_" + side, [(0, 0), (0.6, -s * 30), (1.1, -s * 10), (1.5, -s * 20), (1.9, s * 5), (2.4, 0)])
    wake.rot("head", [(0, 0), (0.6, -6), (1.1, 8), (1.5, 4), (1.9, -6), (2.4, -4)])
    wake.scale("torso", [(0, (1, 1)), (1.1, (0.98, 1.06)), (1.6, (1, 1)), (2.4, (1, 1))])
    return {"idle": idle.build(), "animation2": wake.build()}


def build(skeleton):
    write("art/level6/bg.svg", background())
    write("art/level6/morning.svg", morning())
    write("art/level6/window.svg", frame_sprite())
    write("art/level6/night.svg", night_sky())
    write("art/level6/moon.svg", moon_patch())
    write("art/level6/sun_rays.svg", sun_rays())
    write("art/level6/flash.svg", flash())
    write("art/level6/bat.svg", bat())
    write("art/level6/snore.svg", snore())
    write("art/level6/blanket.svg", blanket())
    write("clips/blanket_kick.json", json.dumps(blanket_clip()) + "\n")
    write("skeletons/sleeper.json", animations.dump(skeleton(sleeper(), sleeper_clips, FOLDER)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
