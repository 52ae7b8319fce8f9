"""Level 20: a birthday costume party; three guests in animal masks, and one of them is a ninja
in a blonde wig and a skirt, his sword hilt peeking over his shoulder."""
import math
from svgkit import *
import animations, cast, characters, poses

FOLDER = "level20"
SUIT, SUIT_DEEP = "#4A4566", "#3B3354"
PINK = "#FFD3D8"
FACE_BOY, FACE_GIRL = (0, -302), (0, -288)  # face centres in character pixels


def background():
    W, H = BG_W, BG_H
    L, R, T, B = -BLEED_X - 10, W + BLEED_X + 10, -BLEED_Y - 10, H + BLEED_Y + 10
    b = rect(L, T, R - L, 2000 - T, 0, "#CFE6FF")
    for x in range(-300, R, 110):  # wallpaper stripes
        b += rect(x, T, 44, 2000 - T, 0, "#DDEEFF")
    b += rect(L, 1840, R - L, 160, 0, PLASTER, INK, OUT)  # skirting board
    b += path("M %s 1880 L %s 1880" % (f(L), f(R)), None, PLASTER_DEEP, OUT_FINE)
    # the window with the evening sky
    b += rect(420, 780, 660, 620, 14, WOOD, INK, OUT)
    b += rect(450, 810, 600, 560, 8, "#FFE9A8", INK, OUT_FINE)
    b += circle(900, 1180, 70, GOLD_LIGHT) + circle(900, 1180, 50, GOLD)
    b += path("M 750 810 L 750 1370 M 450 1090 L 1050 1090", None, WOOD, 22)
    b += path("M 750 810 L 750 1370 M 450 1090 L 1050 1090", None, INK, 4, 'opacity="0.4"')
    b += rect(390, 1380, 720, 40, 12, WOOD_DEEP, INK, OUT)
    # bunting across the wall
    for row, (y0, sag) in enumerate(((560, 140), (-140, 120))):
        b += path("M %s %s Q 750 %s %s %s" % (f(L), f(y0), f(y0 + 2 * sag), f(R), f(y0)), None, INK, 5)
        n = 14
        for i in range(n):
            t = (i + 0.5) / n
            x = L + (R - L) * t
            y = y0 + 4 * sag * t * (1 - t)
            c = (RED, GOLD, GREEN, SKY, PURPLE)[(i + row) % 5]
            b += poly([(x - 46, y - 6), (x + 46, y - 6), (x, y + 92)], c, INK, OUT_FINE)
    # balloons in both corners, on strings
    for x, y, c in ((120, 1120, RED), (260, 1000, SKY), (40, 920, GOLD), (1380, 1080, PURPLE), (1250, 960, GREEN),
                    (1460, 900, RED)):
        b += path("M %s %s Q %s %s %s 1840" % (f(x), f(y + 95), f(x + 30), f(y + 400), f(x - 20)), None, INK, 3)
        b += ellipse(x, y, 78, 95, c, INK, OUT)
        b += path("M %s %s l -14 22 l 28 0 Z" % (f(x), f(y + 92)), c, INK, 4)
        b += ellipse(x - 26, y - 36, 14, 26, WHITE, extra='opacity="0.35"')
    # the floor and a rug
    b += rect(L, 2000, R - L, B - 2000, 0, WOOD, INK, OUT)
    for y in range(2100, B, 130):
        b += path("M %s %s L %s %s" % (f(L), f(y), f(R), f(y)), None, WOOD_DEEP, OUT_FINE)
    b += ellipse(750, 2380, 860, 170, PURPLE, INK, OUT) + ellipse(750, 2380, 760, 120, None, PURPLE_DEEP, 10)
    # presents on the floor, a little cake on a stool
    for x, w, h, c, rib in ((-180, 200, 170, GREEN, GOLD), (1420, 220, 190, RED, WHITE), (1600, 150, 130, SKY, GOLD)):
        b += rect(x, 2620 - h, w, h, 10, c, INK, OUT)
        b += rect(x + w / 2 - 14, 2620 - h, 28, h, 0, rib, INK, OUT_FINE)
        b += path("M %s %s q -40 -50 -8 -50 q 8 0 8 50 q 0 -50 8 -50 q 32 0 -8 50" % (f(x + w / 2), f(2620 - h)),
                  rib, INK, OUT_FINE)
    for y in range(2740, B, 260):
        for x in range(-260, R, 260):
            b += circle(x + (y // 260 % 2) * 130, y, 10, (GOLD, RED, SKY)[(x // 260) % 3], extra='opacity="0.7"')
    return background_svg(b)


# ---------- the masks: animal faces on an elastic band, drawn at character scale ----------

def mask_svg(body):
    return svg(240, 230, body, (-120, -130, 240, 230))


def eye_holes(y, w=20, h=14):
    return "".join(ellipse(s * 30, y, w, h, INK) for s in (-1, 1))


def band():
    return path("M -74 -8 L -112 -2 M 74 -8 L 112 -2", None, INK, 7)


def cat_mask():
    b = band()
    for s in (-1, 1):
        b += poly([(s * 30, -58), (s * 78, -112), (s * 74, -34)], GREY, INK, OUT)
        b += poly([(s * 44, -58), (s * 72, -92), (s * 68, -48)], PINK)
    b += ellipse(0, -4, 80, 70, WHITE, INK, OUT)
    b += ellipse(0, 30, 44, 28, GREY)
    b += eye_holes(-14)
    b += path("M -10 14 L 10 14 L 0 26 Z", TONGUE, INK, 3)
    for s in (-1, 1):
        for k in (-1, 0, 1):
            b += path("M %s 30 L %s %s" % (f(s * 30), f(s * 96), f(26 + k * 14)), None, INK, 3)
        b += ellipse(s * 52, 18, 12, 7, BLUSH, extra='opacity="0.6"')
    return mask_svg(b)


def bunny_mask():
    b = band()
    for s in (-1, 1):
        b += ellipse(s * 34, -100, 22, 62, WHITE, INK, OUT, 'transform="rotate(%s %s -100)"' % (f(s * 12), f(s * 34)))
        b += ellipse(s * 34, -96, 10, 44, PINK, extra='transform="rotate(%s %s -100)"' % (f(s * 12), f(s * 34)))
    b += ellipse(0, 0, 78, 68, WHITE, INK, OUT)
    b += eye_holes(-12)
    b += ellipse(0, 18, 10, 7, TONGUE, INK, 3)
    b += path("M 0 25 L 0 36 M -14 40 Q 0 50 14 40", None, INK, 3.5)
    b += rect(-10, 40, 20, 16, 3, WHITE, INK, 3)
    for s in (-1, 1):
        b += ellipse(s * 52, 20, 13, 8, BLUSH, extra='opacity="0.7"')
    return mask_svg(b)


def fox_mask():
    b = band()
    for s in (-1, 1):
        b += poly([(s * 26, -52), (s * 76, -118), (s * 80, -30)], ORANGE, INK, OUT)
        b += poly([(s * 40, -54), (s * 70, -96), (s * 72, -46)], INK)
    b += path("M -82 -20 Q -70 -74 0 -72 Q 70 -74 82 -20 Q 70 40 0 66 Q -70 40 -82 -20 Z", ORANGE, INK, OUT)
    b += path("M -70 4 Q -40 10 0 66 Q 40 10 70 4 Q 50 44 0 66 Q -50 44 -70 4 Z", WHITE)
    b += path("M -82 -20 Q -70 -74 0 -72 Q 70 -74 82 -20 Q 70 40 0 66 Q -70 40 -82 -20 Z", None, INK, OUT)
    b += eye_holes(-16, 20, 12)
    b += ellipse(0, 52, 11, 8, INK)
    b += path("M -40 -52 Q -20 -62 0 -60", None, WHITE, 6, 'opacity="0.4"')
    return mask_svg(b)


# ---------- the ninja's disguise, drawn in his character space ----------

def skirt():
    """A red skirt with white dots over his ninja trousers; its centre is at (0, -106)."""
    d = "M -52 -150 L 52 -150 Q 74 -110 92 -66 Q 0 -46 -92 -66 Q -74 -110 -52 -150 Z"
    b = path(d, RED)
    for x, y in ((-40, -120), (10, -132), (40, -100), (-60, -82), (-10, -90), (60, -76), (26, -70)):
        b += circle(x, y, 7, WHITE)
    b += path("M -86 -72 Q 0 -54 86 -72", None, RED_DEEP, 8)
    b += path(d, None, INK, OUT)
    b += rect(-56, -160, 112, 22, 10, PINK, INK, OUT_FINE)
    return svg(200, 120, b, (-100, -166, 200, 120))


def wig():
    """A blonde bob with a bow over his hood; its centre is at (0, -306)."""
    d = ("M -86 -250 Q -100 -340 -60 -384 Q 0 -420 60 -384 Q 100 -340 86 -250 Q 70 -240 60 -256 "
         "Q 62 -320 30 -352 Q 0 -330 -34 -350 Q -62 -320 -60 -256 Q -70 -240 -86 -250 Z")
    b = path(d, GOLD_LIGHT, INK, OUT)
    b += path("M -40 -386 Q -10 -400 24 -394", None, GOLD, OUT_FINE)
    b += path("M -74 -300 Q -70 -270 -72 -256 M 74 -300 Q 70 -270 72 -256", None, GOLD, OUT_FINE)
    bx, by = -52, -372
    b += path("M %s %s l -26 -20 l 2 32 Z" % (f(bx), f(by)), PINK, INK, OUT_FINE)
    b += path("M %s %s l 26 -20 l -2 32 Z" % (f(bx), f(by)), PINK, INK, OUT_FINE)
    b += circle(bx, by, 8, PINK, INK, OUT_FINE)
    return svg(220, 200, b, (-110, -406, 220, 200))


def ninja():
    """The boy's build in a ninja suit: a hood with an eye slit, a red belt, a sword on his back."""
    m = {BLUE: SUIT, BLUE_DEEP: SUIT_DEEP, GOLD: RED, DENIM: SUIT, DENIM_DEEP: SUIT_DEEP, RED: SUIT_DEEP,
         HAIR_DARK: SUIT_DEEP, "#7A5140": SUIT}
    hood = path("M -58 -304 Q -70 -386 0 -392 Q 70 -386 58 -304 Q 78 -346 100 -340 Q 86 -326 108 -312 "
                "Q 80 -312 66 -296 Z", SUIT_DEEP, INK, OUT)  # the knot's tails behind
    outer = "M -80 -306 A 80 86 0 1 1 80 -306 A 80 86 0 1 1 -80 -306 Z"
    slit = "M -58 -340 Q 0 -352 58 -340 L 60 -284 Q 0 -274 -60 -284 Z"
    hood += path(outer + " " + slit, SUIT, INK, OUT, 'fill-rule="evenodd"')
    hood += path("M -40 -250 Q 0 -236 40 -250", None, SUIT_DEEP, OUT_FINE)
    sword = limb([(-56, -238), (-118, -366)], 16, RED_DEEP)
    for k in range(3):
        t = 0.35 + 0.2 * k
        x, y = -56 + (-62) * t, -238 + (-128) * t
        sword += path("M %s %s l 14 8" % (f(x - 7), f(y - 4)), None, GOLD, 4)
    sword += ellipse(-52, -230, 22, 9, GOLD, INK, OUT_FINE, 'transform="rotate(-26 -52 -230)"')
    parts = cast.variant(characters.boy(), "boy", "ninja", m, replace={"hair": [("hair", hood)]})
    for p in parts:
        if p.name == "torso":  # the sword on his back, its hilt over the left shoulder
            p.half = (140, 260)
            p.variants = [(s, sword + b) for s, b in p.variants]
        if p.name == "hair":
            p.joint, p.half = (0, -330), (120, 90)
    return parts


def birthday_boy():
    """The boy of level 1 in a green tee and a party hat."""
    hat = poly([(-40, -380), (40, -384), (6, -500)], GOLD, INK, OUT)
    hat += path("M -24 -420 L 24 -424 M -12 -456 L 16 -458", None, RED, 8)
    hat += circle(6, -502, 14, RED, INK, OUT_FINE)
    parts = cast.variant(characters.boy(), "boy", "bdayboy", {BLUE: GREEN, BLUE_DEEP: GREEN_DEEP},
                         extra={"hair": hat})
    for p in parts:
        if p.name == "hair":
            p.joint, p.half = (0, -400), (84, 120)
    return parts


def guest_girl():
    """A second guest: brown skin, black hair, a gold bow and a sky-blue dress."""
    m = {SKIN_LIGHT: SKIN_BROWN, SKIN_LIGHT_SH: SKIN_BROWN_SH, HAIR_AUBURN: HAIR_BLACK, "#DB8050": "#5A5278",
         PURPLE: SKY, PURPLE_DEEP: SKY_DEEP, RED: GOLD}
    return cast.variant(characters.girl(), "girl", "guest", m)


# ---------- clips ----------

def posing(c):
    """Standing for the party in a mask: only the hands sway, the head held still under it."""
    for s, side in ((-1, "left"), (1, "right")):
        c.rot("arm_upper_" + side, [(0, s * 4), (c.duration / 2, s * 8), (c.duration, s * 4)])
        c.rot("arm_lower_" + side, [(0, s * 6), (c.duration / 2, s * 12), (c.duration, s * 6)])
    c.face("eyes", [(0, "eyes_open")])
    c.face("brows", [(0, "brows_normal")])
    c.face("mouth", [(0, "mouth_smile")])
    return c


def guest_clips(prefix, folder):
    def clips(parts):
        return {"idle": posing(animations.Clip(parts, prefix, 3.2, True, folder)).build()}
    return clips


def ninja_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "ninja", d, loop, FOLDER)
    idle = posing(C(2.4))  # posing as a guest, the wig in place

    caught = C(1.2, False)  # "idle 3": a jump of fright, then both hands up: caught
    caught.move("pelvis", [(0, (0, 0)), (0.18, (0, 0.45)), (0.4, (0, 0)), (0.5, (0, 0.05)), (0.6, (0, 0)), (1.2, (0, 0))])
    for s, side in ((-1, "left"), (1, "right")):
        caught.rot("arm_upper_" + side, [(0, 0), (0.18, s * 170), (0.45, s * 155), (0.8, s * 162), (1.2, s * 158)])
        caught.rot("arm_lower_" + side, [(0, 0), (0.18, s * 20), (0.45, s * 8), (0.8, s * 14), (1.2, s * 10)])
        caught.rot("leg_" + side, [(0, 0), (0.18, s * 14), (0.4, 0), (1.2, 0)])
    caught.rot("torso", [(0, 0), (0.6, 0), (0.7, 2), (0.8, -2), (0.9, 2), (1.0, -2), (1.2, 0)])
    caught.face("eyes", [(0, "eyes_surprised")])
    caught.face("brows", [(0, "brows_raised")])
    caught.face("mouth", [(0, "mouth_open")])
    return {"idle": idle.build(), "idle 3": caught.build()}


def boy_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "bdayboy", d, loop, FOLDER)
    idle = poses.unskewed(poses.calm(C(3.0)))
    laugh = C(0.8)  # "idle3": pointing at the ninja, laughing, a hand on his tummy
    laugh.rot("arm_upper_left", [(0, -92), (0.4, -98), (0.8, -92)])
    laugh.rot("arm_lower_left", [(0, -4), (0.8, -4)])
    laugh.rot("arm_upper_right", [(0, -12), (0.8, -12)])
    laugh.rot("arm_lower_right", [(0, -75), (0.8, -75)])
    laugh.rot("torso", [(0, 0), (0.2, 3), (0.4, -2), (0.6, 3), (0.8, 0)])
    laugh.move("pelvis", [(0, (0, 0)), (0.2, (0, 0.05)), (0.4, (0, 0)), (0.6, (0, 0.05)), (0.8, (0, 0))])
    laugh.rot("head", [(0, 6), (0.4, 10), (0.8, 6)])
    laugh.face("eyes", [(0, "eyes_happy")])
    laugh.face("brows", [(0, "brows_normal")])
    laugh.face("mouth", [(0, "mouth_laugh")])
    return {"idle": idle.build(), "idle3": laugh.build()}


def build(skeleton):
    write("art/level20/bg.svg", background())
    write("art/level20/mask_cat.svg", cat_mask())
    write("art/level20/mask_bunny.svg", bunny_mask())
    write("art/level20/mask_fox.svg", fox_mask())
    write("art/level20/skirt.svg", skirt())
    write("art/level20/wig.svg", wig())
    write("skeletons/level20_ninja.json", animations.dump(skeleton(ninja(), ninja_clips, FOLDER)))
    write("skeletons/level20_boy.json", animations.dump(skeleton(birthday_boy(), boy_clips, FOLDER)))
    write("skeletons/level20_guest1.json",
          animations.dump(skeleton(characters.girl(), guest_clips("girl", "level1"), write_parts=False)))
    write("skeletons/level20_guest2.json",
          animations.dump(skeleton(guest_girl(), guest_clips("guest", FOLDER), FOLDER)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
