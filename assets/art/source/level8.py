"""Level 8: three friends at a campfire under a half moon; drawn full, the moon turns one of them
into a werewolf."""
import math
from svgkit import *
import animations, cast, characters

FOLDER = "level8"
NIGHT_TOP, NIGHT_LOW = "#232048", "#5C4E9C"
HILL, HILL_DEEP = "#3F6E62", "#2F5750"
MOON, MOON_DEEP = "#FFF1B8", "#F2D878"
FUR, FUR_DEEP, FUR_DARK = "#9A8CB0", "#7A6C92", "#4E4468"


def background():
    W, H = BG_W, BG_H
    L, R, B, T = -BLEED_X - 10, W + BLEED_X + 10, H + BLEED_Y + 10, -BLEED_Y - 10
    defs = ('<linearGradient id="night" gradientUnits="userSpaceOnUse" x1="0" y1="%d" x2="0" y2="1900">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>\n' % (T, NIGHT_TOP, NIGHT_LOW))
    b = rect(L, T, R - L, 1950 - T, 0, "url(#night)")
    k = 0
    for y in range(T + 40, 1600, 130):  # stars on a jittered lattice, the same in the bleed
        for x in range(L + 30, R, 150):
            k += 1
            dx, dy = (k * 53) % 90, (k * 37) % 80
            if 540 < x + dx < 960 and 450 < y + dy < 850:
                continue  # the moon's sky stays clear
            r = 3 + (k % 3) * 2
            b += circle(x + dx, y + dy, r, WHITE if k % 4 else GOLD_LIGHT, extra='opacity="%s"' % ("0.9" if k % 2 else "0.6"))
    # far hills and pines
    b += path("M %s 1650 Q 100 1480 420 1600 Q 760 1450 1100 1580 Q 1350 1500 %s 1560 L %s 2000 L %s 2000 Z" % (
        f(L), f(R), f(R), f(L)), HILL_DEEP, INK, OUT)
    for x, h in ((-200, 300), (60, 380), (200, 280), (1250, 360), (1420, 300), (1640, 340)):
        b += pine(x, 1700, h)
    # the meadow where they sit
    b += path("M %s 1760 Q 400 1660 800 1740 Q 1150 1680 %s 1720 L %s %s L %s %s Z" % (
        f(L), f(R), f(R), f(B), f(L), f(B)), HILL, INK, OUT)
    for i, y in enumerate(range(1860, B, 160)):
        for x in range(L + 40 + (i % 2) * 80, R, 170):
            b += path("M %s %s q 6 -22 12 0 q 6 -26 12 0" % (f(x), f(y)), None, HILL_DEEP, 5)
    # logs to sit on and the campfire between the friends
    b += rect(120, 2260, 520, 80, 40, WOOD, INK, OUT) + circle(160, 2300, 28, WOOD_DEEP, INK, OUT_FINE)
    b += campfire(830, 2280)
    b += ellipse(830, 2270, 440, 150, GOLD_LIGHT, extra='opacity="0.12"')
    return background_svg(b, defs)


def pine(x, base, h):
    b = rect(x - 14, base - 60, 28, 70, 6, WOOD_DEEP, INK, OUT)
    for k in range(3):
        w, top = h * (0.5 - k * 0.12), base - 40 - h * (0.3 + k * 0.28)
        b += poly([(x - w, base - 40 - h * k * 0.28), (x, top), (x + w, base - 40 - h * k * 0.28)], HILL_DEEP, INK, OUT)
    return b


def campfire(x, y):
    b = ""
    for a in (-18, 18):
        b += rect(x - 110, y - 18, 220, 36, 18, WOOD_DEEP, INK, OUT, 'transform="rotate(%d %s %s)"' % (a, f(x), f(y)))
    b += path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        f(x - 70), f(y - 10), f(x - 80), f(y - 120), f(x - 10), f(y - 210), f(x + 10), f(y - 120), f(x + 40), f(y - 170),
        f(x + 90), f(y - 90), f(x + 70), f(y - 10)), ORANGE, INK, OUT)
    b += path("M %s %s Q %s %s %s %s Q %s %s %s %s Z" % (
        f(x - 34), f(y - 12), f(x - 40), f(y - 80), f(x), f(y - 120), f(x + 40), f(y - 70), f(x + 34), f(y - 12)), GOLD)
    return b


def craters(r):
    return (circle(r * 0.35, -r * 0.3, r * 0.16, MOON_DEEP) + circle(r * 0.55, r * 0.3, r * 0.11, MOON_DEEP)
            + circle(r * 0.15, r * 0.5, r * 0.08, MOON_DEEP))


def half_moon():
    """The lit right half, and the left half only as a faint dashed ghost: something is missing."""
    r = 130
    b = circle(0, 0, r, WHITE, extra='opacity="0.08"')
    b += path("M 0 %s A %s %s 0 0 0 0 %s" % (f(-r), f(r), f(r), f(r)), None, WHITE, 6, 'opacity="0.45" stroke-dasharray="18 16"')
    b += path("M 0 %s A %s %s 0 0 1 0 %s Z" % (f(-r), f(r), f(r), f(r)), MOON, INK, OUT)
    b += craters(r)
    b += path("M 40 -90 Q 80 -70 96 -30", None, WHITE, 10, 'opacity="0.35"')
    return svg(300, 300, b, (-150, -150, 300, 300))


def full_moon():
    r = 130
    defs = rad_grad("halo", [("0%", MOON, 0.7), ("55%", MOON, 0.35), ("100%", MOON, 0)])
    b = circle(0, 0, 250, "url(#halo)")
    b += circle(0, 0, r, MOON, INK, OUT) + craters(r)
    b += circle(-r * 0.45, r * 0.05, r * 0.14, MOON_DEEP) + circle(-r * 0.2, -r * 0.55, r * 0.1, MOON_DEEP)
    b += path("M -60 -96 Q -20 -118 30 -112", None, WHITE, 10, 'opacity="0.35"')
    return svg(500, 500, b, (-250, -250, 500, 500), defs)


def friend(prefix, shirt, shirt_deep, stripe, hair):
    m = {BLUE: shirt, BLUE_DEEP: shirt_deep, GOLD: stripe, HAIR_DARK: hair}
    return cast.variant(characters.boy(), "boy", prefix, m)


def werewolf():
    """The third friend changed: violet-grey fur, wolf ears, a snout with fangs, his hoodie torn."""
    m = {SKIN_TAN: FUR, SKIN_TAN_SH: FUR_DEEP, BLUSH: FUR_DEEP, HAIR_DARK: FUR_DARK, "#7A5140": FUR_DEEP,
         BLUE: PURPLE, BLUE_DEEP: PURPLE_DEEP, GOLD: PURPLE_DEEP}
    ears = ""
    for s in (-1, 1):
        ears += poly([(s * 28, -380), (s * 70, -440), (s * 72, -352)], FUR, INK, OUT)
        ears += poly([(s * 40, -384), (s * 64, -420), (s * 64, -366)], TONGUE)
    snout = ellipse(0, -266, 40, 28, FUR, INK, OUT) + ellipse(0, -284, 13, 9, INK)
    fangs = poly([(-16, -252), (-10, -236), (-4, -252)], WHITE, INK, 3) + poly([(4, -252), (10, -236), (16, -252)], WHITE, INK, 3)
    claws = ""
    parts = cast.variant(characters.boy(), "boy", "wolf", m, extra={"hair": ears, "head": snout})
    for p in parts:
        if p.name == "mouth":
            p.half = (34, 34)
            p.variants = [(s, body + fangs) for s, body in p.variants]
        if p.name == "eyes":  # glowing yellow eyes under the ink pupils
            p.variants = [(s, ellipse(-24, -298, 16, 14, GOLD) + ellipse(24, -298, 16, 14, GOLD) + body)
                          for s, body in p.variants]
        if p.name == "torso":  # torn hem
            p.variants = [(s, body + path("M -40 -110 l 14 -18 l 10 18 l 14 -20 l 12 20", None, INK, OUT_FINE))
                          for s, body in p.variants]
    return parts


def friend_clips(prefix, extra):
    def clips(parts):
        out = {"idle": animations.idle(parts, prefix, FOLDER, "mouth_smile").build()}
        for name in extra:
            out[name] = getattr(animations, name)(parts, prefix, FOLDER).build()
        return out
    return clips


def wolf_clips(parts):
    howl = animations.Clip(parts, "wolf", 1.6, True, FOLDER)  # "howl": head back, arms wide, howling
    howl.rot("head", [(0, -10), (0.8, -22), (1.6, -10)])
    for s, side in ((-1, "left"), (1, "right")):
        howl.rot("arm_upper_" + side, [(0, s * 60), (0.8, s * 75), (1.6, s * 60)])
        howl.rot("arm_lower_" + side, [(0, s * 40), (0.8, s * 55), (1.6, s * 40)])
    howl.rot("torso", [(0, -3), (0.8, -6), (1.6, -3)])
    howl.scale("torso", [(0, (1.05, 1.05)), (0.8, (1.08, 1.1)), (1.6, (1.05, 1.05))])
    howl.face("eyes", [(0, "eyes_surprised")])
    howl.face("brows", [(0, "brows_normal")])
    howl.face("mouth", [(0, "mouth_open")])
    return {"howl": howl.build()}


def hint_arc():
    """A dashed arc round the moon's missing half, an arrowhead at its lower end."""
    r = 150
    d = "M 0 %s A %s %s 0 0 0 0 %s" % (f(-r), f(r), f(r), f(r))
    b = path(d, None, INK, 22, 'stroke-dasharray="30 20"') + path(d, None, ORANGE, 12, 'stroke-dasharray="30 20"')
    b += poly([(0, r + 10), (-40, r - 24), (-34, r + 36)], ORANGE, INK, OUT)
    return svg(400, 400, b, (-200, -200, 400, 400))


def build(skeleton):
    write("art/level8/bg.svg", background())
    write("art/level8/half_moon.svg", half_moon())
    write("art/level8/full_moon.svg", full_moon())
    write("art/level8/hint_arc.svg", hint_arc())
    for name, prefix, colours, extra in (
            ("friend1", "friend1", (GREEN, GREEN_DEEP, WHITE, HAIR_AUBURN), ["walk"]),
            ("friend2", "friend2", (ORANGE, ORANGE_DEEP, GOLD_LIGHT, HAIR_BLACK), ["cry"]),
            ("friend3", "friend3", (PURPLE, PURPLE_DEEP, PURPLE_DEEP, HAIR_DARK), [])):
        write("skeletons/level8_%s.json" % name,
              animations.dump(skeleton(friend(prefix, *colours), friend_clips(prefix, extra), FOLDER)))
    write("skeletons/level8_werewolf.json", animations.dump(skeleton(werewolf(), wolf_clips, FOLDER)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
