"""Level 24: a bedroom in the evening, a girl frightened by a "ghost", and the ghost itself: the boy
under a white blanket, his sneakers showing under its hem."""
from svgkit import *
import animations, characters, poses, scenery

FOLDER = "level24"
WALL, WALL_DEEP = "#CFE6FF", "#B8D6F5"
NIGHT, NIGHT_DEEP = "#3F4F86", "#2F3B66"
SHEET, SHEET_DEEP = WHITE, "#E6E2EE"
SHEET_W, SHEET_H = 520, 720  # the blanket's picture, px; its centre is its object's place


def background():
    W, H = BG_W, BG_H
    L, R, T, B = -BLEED_X - 20, W + BLEED_X + 20, -BLEED_Y - 20, H + BLEED_Y + 20
    b = rect(L, T, R - L, 2160 - T, 0, WALL)
    for x in range(L + 30, R, 140):  # wallpaper of little stars
        for y in range(-640, 2120, 180):
            dx = 70 if (y // 180) % 2 else 0
            b += poly(star_points(x + dx, y, 16, 7), WALL_DEEP)
    # a window with the evening sky and the moon
    b += rect(880, 560, 480, 560, 18, WHITE, INK, OUT)
    b += rect(908, 588, 424, 504, 6, NIGHT)
    b += circle(1220, 700, 56, GOLD_LIGHT) + circle(1244, 684, 50, NIGHT)
    for sx, sy in ((960, 660), (1060, 760), (1000, 940), (1280, 900), (1160, 1010)):
        b += poly(star_points(sx, sy, 12, 5), GOLD_LIGHT)
    b += rect(1108, 588, 24, 504, 0, WHITE, INK, OUT_FINE) + rect(908, 828, 424, 24, 0, WHITE, INK, OUT_FINE)
    b += rect(860, 1110, 520, 40, 12, WHITE, INK, OUT)
    # a bed against the wall on the left, its quilt in violet
    b += rect(-260, 1500, 60, 700, 20, WOOD, INK, OUT)
    b += rect(-240, 1800, 780, 120, 26, WHITE, INK, OUT)
    b += rect(-240, 1880, 760, 200, 30, PURPLE, INK, OUT)
    for x in range(-180, 520, 140):
        b += path("M %s 1890 L %s 2070" % (f(x), f(x)), None, PURPLE_DEEP, OUT_FINE)
    b += rect(500, 1760, 50, 440, 20, WOOD, INK, OUT)
    b += rect(-180, 1730, 200, 90, 40, WHITE, INK, OUT)  # pillow
    # a lamp on a night table and a poster of a rocket
    b += rect(560, 1900, 220, 260, 16, WOOD, INK, OUT) + rect(590, 1960, 160, 16, 8, WOOD_DEEP)
    b += rect(650, 1780, 40, 120, 8, GREY_DEEP, INK, OUT_FINE)
    b += path("M 600 1790 L 740 1790 L 710 1680 L 630 1680 Z", GOLD_LIGHT, INK, OUT)
    b += rect(150, 660, 300, 400, 16, "#FFE9A8", INK, OUT)
    b += path("M 300 720 Q 350 800 340 900 L 260 900 Q 250 800 300 720 Z", RED, INK, OUT_FINE)
    b += circle(300, 820, 18, SKY, INK, 3) + poly([(262, 900), (300, 980), (338, 900)], ORANGE, INK, 3)
    # the floor and a round rug, a toy ball
    b += scenery.wooden_floor(L, R, B)
    b += ellipse(760, 2420, 560, 110, SKY, INK, OUT) + ellipse(760, 2420, 480, 80, None, WHITE, 8, 'stroke-dasharray="24 18"')
    b += circle(1360, 2540, 60, RED, INK, OUT) + path("M 1306 2520 Q 1360 2560 1414 2520", None, WHITE, 10)
    return background_svg(b)


def blanket():
    """The blanket thrown over the boy: a round head with two eye holes, its sides held up by his
    arms like a ghost's, the hem a little above the floor so that his sneakers show."""
    hw, hh = SHEET_W / 2, SHEET_H / 2
    d = ("M -235 -200 C -235 -330 -120 -356 0 -356 C 120 -356 235 -330 235 -200 L 250 300 Q 210 350 170 320 "
         "Q 130 356 85 322 Q 42 356 0 322 Q -42 356 -85 322 Q -130 356 -170 320 Q -210 350 -250 300 Z")
    b = path(d, SHEET, INK, OUT)
    for x, y0, y1 in ((-90, -160, hh - 50), (90, -160, hh - 50), (0, 20, hh - 40), (-180, -120, hh - 60), (180, -120, hh - 60)):
        b += path("M %s %s Q %s %s %s %s" % (f(x), f(y0), f(x + 14), f((y0 + y1) / 2), f(x - 6), f(y1)), None, SHEET_DEEP, OUT_FINE)
    eyes_y = -126
    for s in (-1, 1):  # eye holes, the boy's eyes just visible in them
        b += ellipse(s * 44, eyes_y, 24, 32, INK)
        b += circle(s * 44 + 6, eyes_y - 8, 6, WHITE, extra='opacity="0.8"')
    b += ellipse(0, eyes_y + 70, 22, 26, INK)  # a spooky "Boo!" mouth
    b += path("M -150 %s Q -110 %s -40 %s" % (f(-hh + 110), f(-hh + 50), f(-hh + 30)), None, WHITE, 10, 'opacity="0.35"')
    return svg(SHEET_W, SHEET_H, b, (-hw, -hh, SHEET_W, SHEET_H))


def boy_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "boy", d, loop, "level1")
    boo = C(1.6)  # "idle": playing the ghost, arms up and swaying, going "Boo!"
    for s, side in poses.SIDES:
        boo.rot("arm_upper_" + side, [(0, s * 150), (0.8, s * 140), (1.6, s * 150)])
        boo.rot("arm_lower_" + side, [(0, s * 10), (0.8, s * 25), (1.6, s * 10)])
    boo.rot("torso", [(0, -3), (0.8, 3), (1.6, -3)])
    boo.face("eyes", [(0, "eyes_happy")])
    boo.face("brows", [(0, "brows_raised")])
    boo.face("mouth", [(0, "mouth_open")])
    found = poses.wave(C(1.2))  # "idle2": found out, he waves and laughs
    return {"idle": boo.build(), "idle2": found.build()}


def girl_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "girl", d, loop, "level1")
    scared = poses.gasp(C(1.2))  # "idle": hands at her cheeks, trembling
    for s, side in poses.SIDES:  # held up, not raised anew each loop
        scared.rot("arm_upper_" + side, [(0, s * 30), (1.2, s * 30)])
        scared.rot("arm_lower_" + side, [(0, s * 150), (1.2, s * 150)])
    scared.move("pelvis", [(0, (0, 0))])
    scared.rot("torso", [(0, -2), (0.15, 2), (0.3, -2), (0.45, 2), (0.6, -2), (0.75, 2), (0.9, -2), (1.05, 2), (1.2, -2)])
    laugh = poses.cheer(C(2.4))  # "idle 2": it was only him
    return {"idle": scared.build(), "idle 2": laugh.build()}


def build(skeleton):
    write("art/level24/bg.svg", background())
    write("art/level24/blanket.svg", blanket())
    write("skeletons/boy_level24.json",
          animations.dump(skeleton(characters.boy(), boy_clips, "level1", write_parts=False)))
    write("skeletons/girl_level24.json",
          animations.dump(skeleton(characters.girl(), girl_clips, "level1", write_parts=False)))


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
