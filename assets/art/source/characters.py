"""Boy and girl of level 1: parts drawn in one character space (px, y down, feet at y=0),
each part's SVG viewBox centred on its joint, so sprite centre = pivot."""
import json, math
from svgkit import *

class Part:
    def __init__(self, name, joint, half, parent, order, variants):
        self.name, self.joint, self.half, self.parent, self.order = name, joint, half, parent, order
        self.variants = variants  # list of (file stem, svg body)

def part_svg(p, body):
    jx, jy = p.joint
    hw, hh = p.half
    return svg(int(2 * hw), int(2 * hh), body, (jx - hw, jy - hh, 2 * hw, 2 * hh))

# ---------- faces (shared by both characters; eyes at +-EX around the eye centre) ----------
EX = 24

def eyes_open(cx, cy, lash=False):
    b = ""
    for s in (-1, 1):
        x = cx + s * EX
        b += ellipse(x, cy, 8.5, 11.5, INK)
        b += circle(x + 2.8, cy - 4.5, 3.4, WHITE)
        if lash:
            b += path("M %s %s q %s -5 %s -9" % (f(x + s * 7), f(cy - 7), f(s * 4), f(s * 6)), None, INK, 3.5)
    return b

def eyes_closed(cx, cy, lash=False):
    b = ""
    for s in (-1, 1):
        x = cx + s * EX
        b += path("M %s %s Q %s %s %s %s" % (f(x - 10), f(cy + 1), f(x), f(cy + 8), f(x + 10), f(cy + 1)), None, INK, 5)
        if lash:
            b += path("M %s %s l %s 4" % (f(x + s * 10), f(cy + 1), f(s * 4)), None, INK, 3.5)
    return b

def eyes_surprised(cx, cy, lash=False):
    b = ""
    for s in (-1, 1):
        x = cx + s * EX
        b += circle(x, cy - 1, 13, WHITE, INK, 4)
        b += circle(x, cy, 5.5, INK)
        b += circle(x + 1.8, cy - 2, 1.8, WHITE)
        if lash:
            b += path("M %s %s q %s -5 %s -9" % (f(x + s * 10), f(cy - 9), f(s * 4), f(s * 6)), None, INK, 3.5)
    return b

def eyes_happy(cx, cy, lash=False):
    b = ""
    for s in (-1, 1):
        x = cx + s * EX
        b += path("M %s %s Q %s %s %s %s" % (f(x - 10), f(cy + 4), f(x), f(cy - 10), f(x + 10), f(cy + 4)), None, INK, 5)
        if lash:
            b += path("M %s %s l %s -3" % (f(x + s * 10), f(cy + 3), f(s * 4)), None, INK, 3.5)
    return b

def brows(cx, cy, raised=False, colour=INK):
    b = ""
    for s in (-1, 1):
        x = cx + s * EX
        if raised:
            b += path("M %s %s Q %s %s %s %s" % (f(x - s * 10), f(cy - 11), f(x + s * 1), f(cy - 20), f(x + s * 12), f(cy - 9)), None, colour, 5)
        else:
            b += path("M %s %s Q %s %s %s %s" % (f(x - s * 10), f(cy + 4), f(x + s * 1), f(cy - 3), f(x + s * 12), f(cy + 2)), None, colour, 5)
    return b

def mouth_neutral(cx, cy):
    return path("M %s %s Q %s %s %s %s" % (f(cx - 9), f(cy), f(cx), f(cy + 2.5), f(cx + 9), f(cy)), None, INK, 4.5)

def mouth_smile(cx, cy):
    return path("M %s %s Q %s %s %s %s" % (f(cx - 15), f(cy - 4), f(cx), f(cy + 12), f(cx + 15), f(cy - 4)), None, INK, 4.5)

def mouth_sad(cx, cy):
    return path("M %s %s Q %s %s %s %s" % (f(cx - 12), f(cy + 5), f(cx), f(cy - 7), f(cx + 12), f(cy + 5)), None, INK, 4.5)

def mouth_open(cx, cy):
    b = ellipse(cx, cy + 1, 9, 12, INK)
    b += path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(cx - 6.5), f(cy + 8), f(cx), f(cy + 1), f(cx + 6.5), f(cy + 8),
                                                     f(cx), f(cy + 15), f(cx - 6.5), f(cy + 8)), TONGUE)
    return b

def mouth_laugh(cx, cy):
    d = "M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(cx - 18), f(cy - 6), f(cx), f(cy - 3), f(cx + 18), f(cy - 6),
                                                 f(cx + 14), f(cy + 22), f(cx - 18), f(cy - 6))
    d = "M %s %s L %s %s C %s %s %s %s %s %s Z" % (f(cx - 18), f(cy - 7), f(cx + 18), f(cy - 7),
                                                  f(cx + 18), f(cy + 16), f(cx - 18), f(cy + 16), f(cx - 18), f(cy - 7))
    b = path(d, INK, INK, 3)
    b += path("M %s %s L %s %s L %s %s Q %s %s %s %s Z" % (f(cx - 14), f(cy - 5), f(cx + 14), f(cy - 5), f(cx + 12), f(cy),
                                                        f(cx), f(cy + 2), f(cx - 12), f(cy)), WHITE)
    b += path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (f(cx - 10), f(cy + 10), f(cx), f(cy + 3), f(cx + 10), f(cy + 10),
                                                     f(cx), f(cy + 14), f(cx - 10), f(cy + 10)), TONGUE)
    return b

def hand(x, y, skin, thumb_side):
    """A mitten hand centred at (x, y); thumb towards thumb_side (-1 left, +1 right)."""
    b = ellipse(x + thumb_side * 12, y - 4, 7, 9, skin, INK, OUT)
    b += circle(x, y, 15, skin, INK, OUT)
    b += ellipse(x + thumb_side * 10, y - 4, 4.5, 6.5, skin)
    return b

# ---------- the two characters ----------

def boy():
    skin, shade = SKIN_TAN, SKIN_TAN_SH
    P = []
    hip = (0, -108)
    hipj = {-1: (-22, -108), 1: (22, -108)}
    waist = (0, -120)
    sh = {-1: (-46, -214), 1: (46, -214)}
    el = {-1: (-60, -162), 1: (60, -162)}
    wr = {-1: (-67, -117), 1: (67, -117)}
    neck = (0, -236)
    face_c = (0, -302)
    eyes_c, brows_c, mouth_c = (0, -298), (0, -327), (0, -262)

    # pelvis: top of the jeans
    body = path("M -47 -132 L 47 -132 L 46 -100 Q 44 -86 30 -86 L -30 -86 Q -44 -86 -46 -100 Z", DENIM, INK, OUT)
    body += path("M 0 -112 L 0 -92", None, DENIM_DEEP, OUT_FINE)
    P.append(Part("pelvis", hip, (56, 56), None, 3, [("boy_pelvis", body)]))
    # legs
    for s, nm in ((-1, "leg_left"), (1, "leg_right")):
        jx, jy = hipj[s]
        lx = jx + s * 2
        b = limb([(lx, -108), (lx + s * 2, -30)], 34, DENIM)
        b += path("M %s -42 L %s -42" % (f(lx + s * 2 - 15), f(lx + s * 2 + 15)), None, DENIM_DEEP, OUT_FINE)
        # sneaker: toe turned outwards
        tx = lx + s * 2
        shoe = "M %s -2 L %s -24 Q %s -38 %s -36 Q %s -30 %s -12 Q %s -2 %s -2 Z" % (
            f(tx - s * 16), f(tx - s * 16), f(tx - s * 14), f(tx + s * 6), f(tx + s * 26), f(tx + s * 34),
            f(tx + s * 36), f(tx + s * 26))
        b += path(shoe, RED, INK, OUT)
        b += path("M %s -9 L %s -9" % (f(tx - s * 16), f(tx + s * 34)), None, WHITE, 5)
        b += path("M %s -2 L %s -24 Q %s -38 %s -36 Q %s -30 %s -12 Q %s -2 %s -2 Z" % (
            f(tx - s * 16), f(tx - s * 16), f(tx - s * 14), f(tx + s * 6), f(tx + s * 26), f(tx + s * 34),
            f(tx + s * 36), f(tx + s * 26)), None, INK, OUT)
        b += path("M %s -26 l %s 6" % (f(tx - s * 4), f(s * 10)), None, WHITE, 3)
        P.append(Part(nm, hipj[s], (48, 118), "pelvis", 1 if s < 0 else 2, [("boy_" + nm, b)]))
    # torso: tee with a stripe, neck on top
    tee = ("M -14 -233 L -38 -228 Q -56 -224 -55 -204 L -49 -116 Q -49 -106 -38 -106 L 38 -106 "
           "Q 49 -106 49 -116 L 55 -204 Q 56 -224 38 -228 L 14 -233 Q 0 -220 -14 -233 Z")
    b = rect(-11, -252, 22, 26, 0, skin, INK, OUT)
    b += path(tee, BLUE)
    b += poly([(-53.4, -182), (53.4, -182), (52.7, -168), (-52.7, -168)], GOLD)
    b += path("M -14 -233 Q 0 -220 14 -233", None, BLUE_DEEP, 8)
    b += path(tee, None, INK, OUT)
    P.append(Part("torso", waist, (62, 136), "pelvis", 4, [("boy_torso", b)]))
    # arms: sleeve on the upper arm, hand on the lower arm
    for s, side in ((-1, "left"), (1, "right")):
        b = limb([sh[s], el[s]], 21, skin)
        b += limb([sh[s], (sh[s][0] + s * 6, sh[s][1] + 24)], 33, BLUE)
        P.append(Part("arm_upper_" + side, sh[s], (44, 76), "torso", 5, [("boy_arm_upper_" + side, b)]))
        hx, hy = wr[s][0] + s * 1, wr[s][1] + 12
        b = limb([el[s], wr[s]], 20, skin) + hand(hx, hy, skin, -s)
        P.append(Part("arm_lower_" + side, el[s], (40, 80), "arm_upper_" + side, 6, [("boy_arm_lower_" + side, b)]))
    # head: ears, face, nose, cheeks
    b = ""
    for s in (-1, 1):
        b += circle(s * 63, -296, 14, skin, INK, OUT)
        b += path("M %s -302 Q %s -296 %s -290" % (f(s * 60), f(s * 66), f(s * 60)), None, shade, OUT_FINE)
    b += ellipse(face_c[0], face_c[1], 64, 68, skin, INK, OUT)
    b += path("M -6 -279 Q 0 -273 6 -279", None, shade, OUT_FINE)
    for s in (-1, 1):
        b += ellipse(s * 40, -272, 11, 7, BLUSH, extra='opacity="0.55"')
    P.append(Part("head", neck, (84, 162), "torso", 8, [("boy_head", b)]))
    # hair: tousled cap with a fringe and a cowlick
    hair = ("M -66 -296 Q -74 -330 -62 -356 Q -44 -388 -6 -390 Q 4 -404 16 -410 Q 12 -398 18 -390 "
            "Q 56 -384 68 -350 Q 74 -324 66 -296 L 60 -300 Q 58 -322 52 -336 Q 44 -334 36 -346 "
            "Q 26 -338 12 -352 Q 0 -342 -12 -354 Q -24 -340 -36 -350 Q -46 -336 -54 -340 Q -60 -322 -60 -300 Z")
    b = path(hair, HAIR_DARK, INK, OUT)
    b += path("M -30 -372 Q -14 -380 4 -378", None, "#7A5140", OUT_FINE)
    P.append(Part("hair", (0, -350), (82, 66), "head", 12, [("boy_hair", b)]))
    # face parts
    P.append(Part("eyes", eyes_c, (52, 22), "head", 10, [
        ("boy_eyes_open", eyes_open(*eyes_c)), ("boy_eyes_closed", eyes_closed(*eyes_c)),
        ("boy_eyes_surprised", eyes_surprised(*eyes_c)), ("boy_eyes_happy", eyes_happy(*eyes_c))]))
    P.append(Part("brows", brows_c, (52, 22), "head", 13, [
        ("boy_brows_normal", brows(*brows_c, False, INK)), ("boy_brows_raised", brows(*brows_c, True, INK))]))
    P.append(Part("mouth", mouth_c, (26, 22), "head", 10, [
        ("boy_mouth_neutral", mouth_neutral(*mouth_c)), ("boy_mouth_smile", mouth_smile(*mouth_c)),
        ("boy_mouth_open", mouth_open(*mouth_c)), ("boy_mouth_sad", mouth_sad(*mouth_c)),
        ("boy_mouth_laugh", mouth_laugh(*mouth_c))]))
    return P

def girl():
    skin, shade = SKIN_LIGHT, SKIN_LIGHT_SH
    dy = 14  # she stands a little shorter than the boy
    P = []
    hip = (0, -100)
    hipj = {-1: (-17, -100), 1: (17, -100)}
    waist = (0, -126 + dy)
    sh = {-1: (-42, -214 + dy), 1: (42, -214 + dy)}
    el = {-1: (-55, -164 + dy), 1: (55, -164 + dy)}
    wr = {-1: (-62, -120 + dy), 1: (62, -120 + dy)}
    neck = (0, -236 + dy)
    face_c = (0, -302 + dy)
    eyes_c, brows_c, mouth_c = (0, -298 + dy), (0, -327 + dy), (0, -262 + dy)

    # skirt: flared, with a scalloped hem band
    skirt = "M -34 -124 L 34 -124 Q 52 -96 66 -66 Q 0 -52 -66 -66 Q -52 -96 -34 -124 Z"
    b = path(skirt, PURPLE)
    b += path("M -62 -74 Q 0 -60 62 -74", None, PURPLE_DEEP, 7)
    b += path("M -20 -114 Q -26 -92 -30 -68 M 20 -114 Q 26 -92 30 -68", None, PURPLE_DEEP, OUT_FINE)
    b += path(skirt, None, INK, OUT)
    P.append(Part("pelvis", hip, (74, 62), None, 3, [("girl_pelvis", b)]))
    for s, nm in ((-1, "leg_left"), (1, "leg_right")):
        jx, jy = hipj[s]
        b = limb([(jx, -104), (jx + s * 2, -28)], 22, skin)
        b += limb([(jx + s * 2, -40), (jx + s * 2, -22)], 23, WHITE)
        tx = jx + s * 2
        shoe = "M %s -2 L %s -18 Q %s -30 %s -28 Q %s -24 %s -10 Q %s -2 %s -2 Z" % (
            f(tx - s * 13), f(tx - s * 13), f(tx - s * 10), f(tx + s * 6), f(tx + s * 22), f(tx + s * 27),
            f(tx + s * 28), f(tx + s * 20))
        b += path(shoe, RED, INK, OUT)
        b += path("M %s -20 L %s -18" % (f(tx - s * 12), f(tx + s * 12)), None, INK, 3.5)
        P.append(Part(nm, hipj[s], (42, 106), "pelvis", 1 if s < 0 else 2, [("girl_" + nm, b)]))
    # bodice with a round white collar
    top = ("M -12 %s L -34 %s Q -50 %s -48 %s L -37 %s Q -37 %s -27 %s L 27 %s Q 37 %s 37 %s L 48 %s Q 50 %s 34 %s L 12 %s Q 0 %s -12 %s Z" % tuple(
        f(v) for v in (-233 + dy, -228 + dy, -224 + dy, -204 + dy, -124 + dy, -116 + dy, -116 + dy, -116 + dy, -116 + dy,
                       -124 + dy, -204 + dy, -224 + dy, -228 + dy, -233 + dy, -220 + dy, -233 + dy)))
    b = rect(-10, -252 + dy, 20, 26, 0, skin, INK, OUT)
    b += path(top, PURPLE)
    b += path(top, None, INK, OUT)
    for s in (-1, 1):
        b += path("M 0 %s Q %s %s %s %s Q %s %s %s %s Q %s %s 0 %s Z" % (
            f(-222 + dy), f(s * 8), f(-236 + dy), f(s * 14), f(-233 + dy), f(s * 32), f(-228 + dy), f(s * 26), f(-212 + dy),
            f(s * 14), f(-204 + dy), f(-214 + dy)), WHITE, INK, OUT_FINE + 1)
    b += circle(0, -196 + dy, 4, GOLD, INK, 2.5)
    b += circle(0, -172 + dy, 4, GOLD, INK, 2.5)
    P.append(Part("torso", waist, (58, 124), "pelvis", 4, [("girl_torso", b)]))
    for s, side in ((-1, "left"), (1, "right")):
        b = limb([sh[s], el[s]], 19, skin)
        b += limb([sh[s], (sh[s][0] + s * 5, sh[s][1] + 18)], 34, PURPLE)
        b += path("M %s %s Q %s %s %s %s" % (f(sh[s][0] + s * 16), f(sh[s][1] + 30), f(sh[s][0] + s * 3), f(sh[s][1] + 36),
                                         f(sh[s][0] - s * 10), f(sh[s][1] + 28)), None, PURPLE_DEEP, OUT_FINE)
        P.append(Part("arm_upper_" + side, sh[s], (42, 72), "torso", 5, [("girl_arm_upper_" + side, b)]))
        hx, hy = wr[s][0] + s * 1, wr[s][1] + 11
        b = limb([el[s], wr[s]], 18, skin) + hand(hx, hy, skin, -s).replace('r="15"', 'r="13.5"')
        P.append(Part("arm_lower_" + side, el[s], (40, 76), "arm_upper_" + side, 6, [("girl_arm_lower_" + side, b)]))
    # hair behind the head: a bob that curls in at the ends
    cy = face_c[1]
    back = ("M -70 %s Q -86 %s -80 %s Q -76 %s -58 %s Q -40 %s -30 %s L 30 %s Q 40 %s 58 %s Q 76 %s 80 %s Q 86 %s 70 %s Z" % tuple(
        f(cy + v) for v in (-30, 10, 56, 74, 76, 72, 52, 52, 72, 76, 74, 56, 10, -30)))
    b = ""
    for s in (-1, 1):
        b += circle(s * 62, -294 + dy, 13, skin, INK, OUT)
    b += ellipse(face_c[0], face_c[1], 63, 66, skin, INK, OUT)
    b += path("M -5 %s Q 0 %s 5 %s" % (f(-279 + dy), f(-274 + dy), f(-279 + dy)), None, shade, OUT_FINE)
    for s in (-1, 1):
        b += ellipse(s * 40, -272 + dy, 11, 7, BLUSH, extra='opacity="0.6"')
    P.append(Part("head", neck, (82, 156), "torso", 8, [("girl_head", b)]))
    P.append(Part("hair_back", (0, cy + 20), (90, 64), "head", 0, [("girl_hair_back", path(back, HAIR_AUBURN, INK, OUT))]))
    # hair on top: side-swept fringe, a bow on her right
    front = ("M -69 %s Q -80 %s -58 %s Q -30 %s 4 %s Q 48 %s 68 %s Q 78 %s 70 %s L 63 %s Q 60 %s 54 %s "
             "C 30 %s 0 %s -22 %s Q -40 %s -52 %s Q -58 %s -62 %s Z") % tuple(
        f(cy + v) for v in (10, -40, -74, -96, -96, -92, -58, -30, 10, 6, -20, -38, -34, -40, -62, -42, -36, -22, 8))
    b = path(front, HAIR_AUBURN, INK, OUT)
    b += path("M -34 %s Q -10 %s 16 %s" % (f(cy - 70), f(cy - 80), f(cy - 78)), None, "#DB8050", OUT_FINE)
    bx, by = 50, cy - 72
    b += path("M %s %s L %s %s L %s %s Z" % (f(bx), f(by), f(bx - 22), f(by - 18), f(bx - 20), f(by + 12)), RED, INK, OUT_FINE + 1)
    b += path("M %s %s L %s %s L %s %s Z" % (f(bx), f(by), f(bx + 22), f(by - 18), f(bx + 22), f(by + 12)), RED, INK, OUT_FINE + 1)
    b += circle(bx, by, 7, RED, INK, OUT_FINE + 1)
    P.append(Part("hair", (0, cy - 40), (94, 66), "head", 12, [("girl_hair", b)]))
    P.append(Part("eyes", eyes_c, (54, 24), "head", 10, [
        ("girl_eyes_open", eyes_open(*eyes_c, True)), ("girl_eyes_closed", eyes_closed(*eyes_c, True)),
        ("girl_eyes_surprised", eyes_surprised(*eyes_c, True)), ("girl_eyes_happy", eyes_happy(*eyes_c, True))]))
    P.append(Part("brows", brows_c, (52, 22), "head", 13, [
        ("girl_brows_normal", brows(*brows_c, False, HAIR_DARK)), ("girl_brows_raised", brows(*brows_c, True, HAIR_DARK))]))
    P.append(Part("mouth", mouth_c, (26, 22), "head", 10, [
        ("girl_mouth_neutral", mouth_neutral(*mouth_c)), ("girl_mouth_smile", mouth_smile(*mouth_c)),
        ("girl_mouth_open", mouth_open(*mouth_c)), ("girl_mouth_sad", mouth_sad(*mouth_c)),
        ("girl_mouth_laugh", mouth_laugh(*mouth_c))]))
    return P
