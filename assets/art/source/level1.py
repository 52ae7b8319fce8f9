"""Level 1 props and scene: background, wall, hidden admirer, magnifier, hint marks, correct mark."""
import math, random
from svgkit import *
import characters

def heart_path(cx, cy, s):
    return ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % (
        f(cx), f(cy + 0.9 * s), f(cx - 1.3 * s), f(cy), f(cx - 0.9 * s), f(cy - 1.0 * s), f(cx), f(cy - 0.45 * s),
        f(cx + 0.9 * s), f(cy - 1.0 * s), f(cx + 1.3 * s), f(cy), f(cx), f(cy + 0.9 * s)))

def admirer():
    """The secret admirer behind the wall: shy smile, blush, a rose held up, peeking to his right (screen left)."""
    skin, shade = SKIN_BROWN, SKIN_BROWN_SH
    HOOD, HOOD_DEEP = GREEN, GREEN_DEEP
    b = '<g transform="rotate(-5 0 0)">\n'
    # legs and sneakers
    for s in (-1, 1):
        x = s * 22
        b += limb([(x, -108), (x + s * 3, -30)], 32, DENIM)
        tx = x + s * 3
        b += path("M %s -2 L %s -22 Q %s -34 %s -33 Q %s -28 %s -11 Q %s -2 %s -2 Z" % (
            f(tx - s * 15), f(tx - s * 15), f(tx - s * 12), f(tx + s * 6), f(tx + s * 24), f(tx + s * 31), f(tx + s * 33), f(tx + s * 23)),
            WHITE, INK, OUT)
        b += path("M %s -8 L %s -8" % (f(tx - s * 15), f(tx + s * 31)), None, GOLD, 4)
    b += path("M -46 -132 L 46 -132 L 45 -100 Q 43 -88 30 -88 L -30 -88 Q -43 -88 -45 -100 Z", DENIM, INK, OUT)
    # right arm hangs (screen right), behind the hoodie's edge
    b += limb([(46, -212), (58, -160)], 30, HOOD) + limb([(58, -160), (62, -118)], 27, HOOD)
    b += characters.hand(63, -104, skin, -1)
    # hoodie body with pocket and strings
    hood = ("M -16 -236 L -40 -230 Q -58 -226 -56 -204 L -52 -112 Q -52 -102 -40 -102 L 40 -102 "
            "Q 52 -102 52 -112 L 56 -204 Q 58 -226 40 -230 L 16 -236 Q 0 -224 -16 -236 Z")
    b += rect(-11, -252, 22, 26, 0, skin, INK, OUT)
    b += path(hood, HOOD, INK, OUT)
    b += path("M -30 -150 L 30 -150 L 36 -116 L -36 -116 Z", HOOD_DEEP, INK, OUT_FINE)
    b += path("M -10 -226 L -12 -196 M 10 -226 L 12 -196", None, WHITE, 4)
    b += path("M -30 -238 Q 0 -214 30 -238", None, HOOD_DEEP, 9)
    # left arm bent up, holding a rose beside his face
    b += limb([(-46, -212), (-66, -166)], 30, HOOD) + limb([(-66, -166), (-40, -196)], 27, HOOD)
    b += characters.hand(-40, -200, skin, 1)
    # head tilted towards the peek
    b += '<g transform="rotate(-9 0 -236)">\n'
    for s in (-1, 1):
        b += circle(s * 63, -296, 14, skin, INK, OUT)
    b += ellipse(0, -302, 64, 68, skin, INK, OUT)
    b += path("M -6 -279 Q 0 -273 6 -279", None, shade, OUT_FINE)
    for s in (-1, 1):
        b += ellipse(s * 40, -272, 13, 8, BLUSH, extra='opacity="0.75"')
        b += path("M %s -276 l 5 -6 M %s -274 l 5 -6" % (f(s * 40 - 6), f(s * 40 + 1)), None, RED_DEEP, 2.5)
    for s in (-1, 1):  # eyes glancing to the side
        x = s * 24
        b += ellipse(x, -298, 9.5, 12, WHITE, INK, 3.5)
        b += ellipse(x - 4, -296, 6, 8, INK)
        b += circle(x - 2, -299, 2.2, WHITE)
    b += path("M -14 -259 Q -2 -250 12 -262", None, INK, 4.5)
    b += path("M -34 -324 Q -24 -332 -12 -326 M 12 -326 Q 24 -332 34 -324", None, HAIR_BLACK, 5)
    hair = ("M -66 -300 Q -76 -344 -50 -370 Q -20 -394 18 -388 Q 58 -384 70 -346 Q 74 -322 66 -300 "
            "L 60 -304 Q 58 -326 46 -338 Q 20 -350 -6 -342 Q -30 -356 -50 -342 Q -60 -326 -60 -304 Z")
    b += path(hair, HAIR_BLACK, INK, OUT)
    b += path("M -20 -376 Q 2 -384 24 -376", None, "#5A5278", OUT_FINE)
    b += "</g>\n"
    b += path("M -36 -206 L -84 -268", None, LEAF_DEEP, 5)
    b += path("M -62 -240 Q -86 -240 -80 -220 Q -66 -224 -62 -240 Z", LEAF, INK, 3.5)
    rx, ry = -88, -276
    b += circle(rx, ry, 19, RED, INK, OUT)
    b += path("M %s %s Q %s %s %s %s Q %s %s %s %s" % (f(rx - 10), f(ry + 2), f(rx - 2), f(ry - 12), f(rx + 8), f(ry - 2),
                                                    f(rx + 2), f(ry + 10), f(rx - 4), f(ry)), None, RED_DEEP, 3.5)
    b += ellipse(-30, -204, 9, 11, skin, INK, OUT)
    b += "</g>\n"
    # floating hearts
    b += path(heart_path(74, -360, 16), RED, INK, 4)
    b += path(heart_path(98, -310, 10), BLUSH, INK, 3.5)
    return svg(280, 440, b, (-140, -430, 280, 440))

def brick_wall(w, h, seed=7):
    """A garden wall: brick courses, stone coping, a chalk heart and ivy at one end."""
    rnd = random.Random(seed)
    top, cap = 34, 34
    b = rect(-w / 2, -h + cap, w, h - cap, 0, MORTAR)
    rows = int((h - cap - 26) // 30)
    y = -h + cap + 4
    for r in range(rows):
        off = 0 if r % 2 == 0 else 32
        x = -w / 2 - off + 2
        while x < w / 2:
            x0, x1 = max(x, -w / 2 + 3), min(x + 60, w / 2 - 3)
            if x1 - x0 > 10:
                col = BRICK if rnd.random() > 0.22 else BRICK_DEEP
                b += rect(x0, y, x1 - x0, 25, 5, col)
            x += 64
        y += 30
    b += rect(-w / 2 + 3, -26, w - 6, 26, 0, BRICK_DEEP)
    b += path("M %s -26 L %s -26" % (f(-w / 2), f(w / 2)), None, INK, OUT_FINE)
    b += rect(-w / 2, -h + cap, w, h - cap, 0, None, INK, OUT)
    b += rect(-w / 2 - 12, -h + 2, w + 24, cap, 12, PLASTER, INK, OUT)
    b += path("M %s %s L %s %s" % (f(-w / 2 - 2), f(-h + cap - 9), f(w / 2 + 2), f(-h + cap - 9)), None, PLASTER_DEEP, OUT_FINE)
    # chalk heart: the clue
    b += path(heart_path(40, -h * 0.52, 42), None, WHITE, 7, 'opacity="0.75"')
    # ivy over the left end
    iv = [(-w / 2 + 14, -h + 30), (-w / 2 + 30, -h + 90), (-w / 2 + 12, -h + 150), (-w / 2 + 34, -h + 210), (-w / 2 + 18, -h + 262)]
    b += path("M " + " L ".join("%s %s" % (f(x), f(y)) for x, y in iv), None, LEAF_DEEP, 5)
    for i, (x, y) in enumerate(iv + [(-w / 2 + 44, -h + 40), (-w / 2 + 62, -h + 30)]):
        s = 1 if i % 2 else -1
        b += path("M %s %s q %s -22 %s -6 q -10 16 %s 6 z" % (f(x), f(y), f(s * 18), f(s * 30), f(-s * 30)), LEAF, INK, 3.5)
    return b

def wall():
    w, h = 460, 450
    return svg(500, 470, brick_wall(w, h), (-250, -h - 10, 500, 470))

def magnifier():
    """The draggable lens: the glass centre is the sprite centre (the mask sits there too)."""
    b = ""
    d = 88 + 14
    a = math.radians(45)
    x0, y0 = d * math.cos(a), d * math.sin(a)
    x1, y1 = (d + 100) * math.cos(a), (d + 100) * math.sin(a)
    b += path("M %s %s L %s %s" % (f(x0 - 8), f(y0 - 8), f(x0 + 14), f(y0 + 14)), None, INK, 34)
    b += path("M %s %s L %s %s" % (f(x0 - 8), f(y0 - 8), f(x0 + 14), f(y0 + 14)), None, GREY_DEEP, 22)
    b += limb([(x0 + 16, y0 + 16), (x1, y1)], 34, WOOD)
    b += path("M %s %s L %s %s" % (f(x0 + 24), f(y0 + 18), f(x1 - 4), f(y1 - 10)), None, "#D39A6C", 5)
    b += circle(0, 0, 88, SKY, extra='opacity="0.22"')
    b += path("M -58 -30 A 64 64 0 0 1 -26 -60", None, WHITE, 12, 'opacity="0.85"')
    b += circle(-60, -6, 6, WHITE, extra='opacity="0.85"')
    b += circle(0, 0, 95, None, INK, 26)
    b += circle(0, 0, 95, None, ORANGE, 14)
    return svg(440, 440, b, (-220, -220, 440, 440))

def lens_mask():
    return svg(176, 176, circle(0, 0, 88, WHITE), (-88, -88, 176, 176))

def hint_circle():
    b = circle(0, 0, 150, None, INK, 20, 'stroke-dasharray="34 22"')
    b += circle(0, 0, 150, None, ORANGE, 10, 'stroke-dasharray="34 22"')
    return svg(340, 340, b, (-170, -170, 340, 340))

def hint_arrow():
    """A dashed curved arrow pointing up and to the right (rotate it in the scene)."""
    d = "M -140 90 Q -60 -80 96 -52"
    b = path(d, None, INK, 22, 'stroke-dasharray="30 20"')
    b += path(d, None, ORANGE, 12, 'stroke-dasharray="30 20"')
    ex, ey, ux, uy = 96, -52, 0.983, 0.184
    head = "M %s %s L %s %s L %s %s Z" % (f(ex + 50 * ux), f(ey + 50 * uy), f(ex - 30 * uy), f(ey + 30 * ux), f(ex + 30 * uy), f(ey - 30 * ux))
    b += path(head, ORANGE, INK, OUT)
    return svg(320, 220, b, (-160, -110, 320, 220))

def correct_mark():
    """A bold green tick stamp; it reads from left to right, as the reveal uncovers it."""
    tick = "M -96 8 L -40 64 L 100 -76"
    b = path(tick, None, INK, 66)
    b += path(tick, None, GREEN_DEEP, 52)
    b += path("M -96 2 L -40 58 L 100 -82", None, GREEN, 40)
    b += path("M -84 0 L -62 22 M 48 -52 L 92 -92", None, WHITE, 8, 'opacity="0.6"')
    return svg(280, 220, b, (-140, -120, 280, 220))

def background():
    W, H = BG_W, BG_H
    L, R, B = -BLEED_X - 10, W + BLEED_X + 10, H + BLEED_Y  # the bleed's outer edges
    defs = lin_grad("sky", [("0", SKY_TOP), ("1", SKY_BOTTOM)], "0%", "0%", "0%", "100%")
    b = rect(L, -BLEED_Y, R - L, 1700 + BLEED_Y, 0, "url(#sky)")
    # sun and clouds
    b += circle(1240, 330, 110, GOLD_LIGHT, extra='opacity="0.9"')
    b += circle(1240, 330, 78, GOLD)
    def cloud(x, y, s):
        c = ""
        for dx, dy, r in ((0, 0, 50), (55, -22, 62), (115, 0, 48), (58, 14, 50)):
            c += circle(x + dx * s, y + dy * s, r * s, WHITE)
        return c
    b += cloud(160, 420, 1.3) + cloud(880, 250, 1.0) + cloud(560, 620, 0.8) + cloud(1080, 760, 0.9)
    b += cloud(-240, 40, 1.0) + cloud(420, -380, 1.2) + cloud(1260, -200, 1.0) + cloud(1580, 560, 0.8)
    # houses along the street, the outer two in the bleed
    base = 1680
    houses = [(-500, 490, 860, "#FFD3D8", PURPLE), (1510, 470, 760, "#FFE9A8", ROOF),
              (-20, 430, 820, "#FFE9A8", ROOF), (410, 520, 990, "#CFE6FF", PURPLE), (930, 590, 900, "#FFD3D8", WOOD)]
    for x, w, h, wall_c, roof_c in houses:
        top = base - h
        b += rect(x, top, w, h, 0, wall_c, INK, OUT)
        b += rect(x + w - 150, top - 200, 54, 110, 6, BRICK, INK, OUT)
        b += path("M %s %s L %s %s L %s %s L %s %s Z" % (f(x - 30), f(top + 6), f(x + 40), f(top - 130), f(x + w - 40), f(top - 130), f(x + w + 30), f(top + 6)),
                  roof_c, INK, OUT)
        b += path("M %s %s L %s %s" % (f(x + 10), f(top - 40), f(x + w - 10), f(top - 40)), None, INK, 3, 'opacity="0.25"')
        # windows: two rows
        cols = max(2, int(w // 190))
        gap = w / cols
        for row in range(2):
            wy = top + 110 + row * 300
            for c in range(cols):
                wx = x + gap * c + gap / 2 - 62
                if row == 1 and c == cols // 2 and x > 0:
                    continue
                b += rect(wx - 10, wy - 10, 144, 194, 14, WHITE, INK, OUT)
                b += rect(wx + 4, wy + 4, 116, 166, 8, "#9DD9FF", INK, OUT_FINE)
                b += path("M %s %s L %s %s M %s %s L %s %s" % (f(wx + 62), f(wy + 4), f(wx + 62), f(wy + 170), f(wx + 4), f(wy + 84), f(wx + 120), f(wy + 84)), None, WHITE, 8)
                b += path("M %s %s L %s %s" % (f(wx + 18), f(wy + 60), f(wx + 46), f(wy + 22)), None, WHITE, 6, 'opacity="0.6"')
                b += rect(wx - 16, wy + 184, 156, 20, 6, PLASTER_DEEP, INK, OUT_FINE)
        # a door on the middle house
        if 400 < x < 600:
            dx = x + w / 2 - 80
            b += rect(dx - 14, base - 360, 188, 374, 24, PLASTER, INK, OUT)
            b += rect(dx, base - 346, 160, 346, 70, PURPLE_DEEP, INK, OUT)
            b += circle(dx + 130, base - 170, 9, GOLD, INK, 3)
            b += rect(dx + 30, base - 300, 100, 60, 24, "#9DD9FF", INK, OUT_FINE)
    # hedge and the pavement
    for i in range(-3, 15):
        b += circle(-40 + i * 140, base - 10, 84, LEAF, INK, OUT)
    b += rect(L, base - 20, R - L, 60, 0, LEAF_DEEP)
    b += rect(L, base + 10, R - L, 560, 0, PAVE, INK, OUT)
    def paving(top, rows):
        p = ""
        for j, y in enumerate(range(top + 140, top + 140 * (rows + 1), 140)):
            p += path("M %s %s L %s %s" % (f(L), f(y), f(R), f(y)), None, PAVE_DEEP, OUT_FINE)
            for x in range((100 if j % 2 else 30) - 480, R, 240):
                p += path("M %s %s L %s %s" % (f(x), f(y - 140), f(x), f(y)), None, PAVE_DEEP, OUT_FINE)
        return p
    b += paving(base + 10, 3)
    # kerb and road, and the far pavement below it
    b += rect(L, base + 560, R - L, 46, 0, PAVE_DEEP, INK, OUT)
    b += rect(L, base + 606, R - L, 800, 0, ROAD, INK, OUT)
    for x in range(40 - 300, R, 300):
        b += rect(x, base + 800, 170, 26, 13, WHITE, extra='opacity="0.85"')
    b += rect(L, base + 1400, R - L, 46, 0, PAVE_DEEP, INK, OUT)
    b += rect(L, base + 1446, R - L, B - base - 1436, 0, PAVE, INK, OUT)
    b += paving(base + 1446, 2)
    return background_svg(b, defs)

def build():
    write("art/level1/bg.svg", background())
    write("art/level1/wall.svg", wall())
    write("art/level1/secret_lover.svg", admirer())
    write("art/level1/magnifier.svg", magnifier())
    write("art/level1/lens_mask.svg", lens_mask())
    write("art/level1/hint_circle.svg", hint_circle())
    write("art/level1/hint_arrow.svg", hint_arrow())
    write("art/level1/correct_mark.svg", correct_mark())
