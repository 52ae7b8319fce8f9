"""Level 15: a park pitch, a goalkeeper in the goal and a girl at the ball, with the power meter
of level 9 between them: kicked while its red marker is in the green, the ball curls into the
top corner; kicked at any other moment it flies into the keeper's face."""
import json
from svgkit import *
import animations, cast, characters, poses, scenery
from characters import Part

FOLDER = "level15"
PITCH, PITCH_STRIPE = GRASS, "#84C862"
NET = "#F4F1FA"
GOAL_L, GOAL_R, GOAL_TOP, GOAL_FOOT = 330, 1170, 730, 1200  # the goal in the picture
# Where the template puts the ball, the keeper and the goal's top corner, in world units.
BALL_REST = (-0.35, -9.7)
KEEPER_FACE = (0.05, 4.5)
TOP_CORNER = (3.0, 5.4)


def background():
    W = BG_W
    L, R, B = -BLEED_X - 10, W + BLEED_X + 10, BG_H + BLEED_Y + 10
    defs, b = scenery.sky(W, 1060, sun=(1250, 300))
    b += scenery.cloud(120, 420, 0.9) + scenery.cloud(760, 250, 0.7) + scenery.cloud(-240, 180, 0.6)
    # a row of trees and bushes beyond the pitch
    for k, x in enumerate(range(-260, 1800, 230)):
        b += scenery.tree(x, 1020, 150 + (k % 3) * 40, 95 + (k % 2) * 20)
    b += scenery.bush(-320, 1040, 2200)
    # the pitch in mown stripes, with its lines
    b += rect(L, 1000, R - L, B - 1000, 0, PITCH, INK, OUT)
    for k, y in enumerate(range(1000, B, 210)):
        if k % 2:
            b += rect(L, y, R - L, 210, 0, PITCH_STRIPE)
    line = lambda d: path(d, None, WHITE, 12, 'opacity="0.9"')
    b += line("M %s %s L %s %s" % (f(L), f(GOAL_FOOT), f(R), f(GOAL_FOOT)))
    b += line("M 120 %s L 40 1560 L 1460 1560 L 1380 %s" % (f(GOAL_FOOT), f(GOAL_FOOT)))  # the box
    b += line("M 520 1560 Q 750 1700 980 1560")  # its arc
    # the goal: net behind, then posts and bar
    b += poly([(GOAL_L, GOAL_TOP), (GOAL_R, GOAL_TOP), (GOAL_R - 60, GOAL_TOP + 60), (GOAL_L + 60, GOAL_TOP + 60)],
              NET, INK, OUT_FINE)
    b += rect(GOAL_L + 60, GOAL_TOP + 60, GOAL_R - GOAL_L - 120, GOAL_FOOT - GOAL_TOP - 80, 0, NET)
    mesh = ""
    for x in range(GOAL_L + 60, GOAL_R - 50, 45):
        mesh += "M %s %s L %s %s " % (f(x), f(GOAL_TOP + 60), f(x), f(GOAL_FOOT - 20))
    for y in range(GOAL_TOP + 60, GOAL_FOOT - 10, 45):
        mesh += "M %s %s L %s %s " % (f(GOAL_L + 60), f(y), f(GOAL_R - 60), f(y))
    b += path(mesh, None, GREY_DEEP, 3)
    for x0, x1 in ((GOAL_L, GOAL_L + 60), (GOAL_R, GOAL_R - 60)):  # the side nets
        b += poly([(x0, GOAL_TOP), (x1, GOAL_TOP + 60), (x1, GOAL_FOOT - 20), (x0, GOAL_FOOT)], NET, INK, OUT_FINE)
        for y in range(GOAL_TOP + 40, GOAL_FOOT, 45):
            b += path("M %s %s L %s %s" % (f(x0), f(y), f(x1), f(y + 10)), None, GREY_DEEP, 3)
    frame = "M %s %s L %s %s L %s %s L %s %s" % (f(GOAL_L), f(GOAL_FOOT), f(GOAL_L), f(GOAL_TOP), f(GOAL_R),
                                                 f(GOAL_TOP), f(GOAL_R), f(GOAL_FOOT))
    b += path(frame, None, INK, 40) + path(frame, None, WHITE, 28)
    b += path("M %s %s L %s %s" % (f(GOAL_L - 10), f(GOAL_TOP + 8), f(GOAL_R - 10), f(GOAL_TOP + 8)), None, GREY, 6)
    # a kit bag and a water bottle by the touchline, a corner flag
    b += rect(90, 2480, 260, 130, 40, BLUE, INK, OUT) + rect(130, 2460, 180, 40, 18, None, INK, OUT)
    b += path("M 120 2540 L 320 2540", None, BLUE_DEEP, OUT_FINE)
    b += rect(1240, 2440, 50, 120, 16, SKY, INK, OUT_FINE) + rect(1250, 2420, 30, 24, 6, WHITE, INK, 4)
    b += path("M 1420 1320 L 1420 1120", None, INK, 16) + path("M 1420 1320 L 1420 1120", None, WHITE, 6)
    b += poly([(1424, 1120), (1520, 1150), (1424, 1185)], RED, INK, OUT_FINE)
    return background_svg(b, defs)


def ball_body(r=50):
    """A black-and-white football."""
    b = circle(0, 0, r, WHITE, INK, OUT)
    b += poly(star_points(0, 0, r * 0.36, r * 0.3, 5), INK, INK, 3)
    for k in range(5):
        import math
        a = math.radians(-90 + k * 72)
        x0, y0 = r * 0.33 * math.cos(a), r * 0.33 * math.sin(a)
        x1, y1 = r * 0.78 * math.cos(a), r * 0.78 * math.sin(a)
        b += path("M %s %s L %s %s" % (f(x0), f(y0), f(x1), f(y1)), None, INK, 4)
        b += circle(r * 0.95 * math.cos(a + 0.63), r * 0.95 * math.sin(a + 0.63), r * 0.2, INK)
    b += circle(0, 0, r, None, INK, OUT)
    return b + circle(-r * 0.35, -r * 0.4, r * 0.16, WHITE, extra='opacity="0.35"')


def ball():
    return svg(120, 120, ball_body(), (-60, -60, 120, 120))


def keeper():
    """The level 1 boy as a goalkeeper: a green jersey, gold gloves, and stars that circle his head
    when the ball has hit him (empty until then)."""
    gloves = {"arm_lower_" + side: circle(s * 68, -103, 22, GOLD, INK, OUT) + path(
        "M %s -112 l %s 14" % (f(s * 60), f(s * 10)), None, GOLD_DEEP, OUT_FINE) for s, side in ((-1, "left"), (1, "right"))}
    parts = cast.variant(characters.boy(), "boy", "keeper", {BLUE: GREEN, BLUE_DEEP: GREEN_DEEP, GOLD: WHITE},
                         extra=gloves)
    ring = ""
    for k, (x, y) in enumerate(((-80, -6), (0, 22), (80, -6), (0, -26))):
        if k != 3:
            ring += path(rounded_star_path(x, -420 + y, 24, 11, round_frac=0.3), GOLD, INK, 4)
    ring += ellipse(0, -420, 86, 22, None, GOLD_DEEP, 3, 'stroke-dasharray="10 12" opacity="0.7"')
    none = circle(0, -420, 2, GOLD, extra='opacity="0"')
    parts.append(Part("stars", (0, -420), (120, 50), "head", 14,
                      [("keeper_stars_none", none), ("keeper_stars_on", ring)]))
    return parts


def keeper_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "keeper", d, loop, FOLDER)
    # "1": ready on his line, arms out wide, bobbing from foot to foot
    ready = C(1.2)
    ready.move("pelvis", [(0, (0, 0)), (0.3, (-0.12, -0.05)), (0.6, (0, 0)), (0.9, (0.12, -0.05)), (1.2, (0, 0))])
    ready.rot("torso", [(0, 0), (0.3, 3), (0.6, 0), (0.9, -3), (1.2, 0)])
    for s, side in poses.SIDES:
        ready.rot("arm_upper_" + side, poses.sided([(0, -62), (0.6, -70), (1.2, -62)], s))
        ready.rot("arm_lower_" + side, poses.sided([(0, -40), (0.6, -48), (1.2, -40)], s))
        ready.rot("leg_" + side, poses.sided([(0, -6), (1.2, -6)], s))
    ready.rot("head", [(0, 0), (0.6, 2), (1.2, 0)])
    ready.face("eyes", [(0, "eyes_open"), (0.9, "eyes_closed"), (1.0, "eyes_open")])
    ready.face("brows", [(0, "brows_normal")])
    ready.face("mouth", [(0, "mouth_smile")])
    ready.face("stars", [(0, "stars_none")])
    # "2": knocked silly: reeling, arms limp, the stars circling his head
    dazed = C(1.6)
    dazed.rot("torso", [(0, 6), (0.8, -6), (1.6, 6)])
    dazed.rot("head", [(0, 12), (0.4, -4), (0.8, -12), (1.2, 4), (1.6, 12)])
    dazed.move("pelvis", [(0, (0, 0)), (0.8, (0, -0.08)), (1.6, (0, 0))])
    for s, side in poses.SIDES:
        dazed.rot("arm_upper_" + side, poses.sided([(0, -12), (0.8, -20), (1.6, -12)], s))
        dazed.rot("arm_lower_" + side, poses.sided([(0, 10), (1.6, 10)], s))
    # the ring of stars turns about the upright: its width swings through a flip and back
    dazed.scale("stars", [(0, (1, 1)), (0.4, (0.1, 1)), (0.8, (-1, 1)), (1.2, (-0.1, 1)), (1.6, (1, 1))])
    dazed.face("eyes", [(0, "eyes_closed")])
    dazed.face("brows", [(0, "brows_raised")])
    dazed.face("mouth", [(0, "mouth_open"), (0.8, "mouth_sad")])
    dazed.face("stars", [(0, "stars_on")])
    return {"1": ready.build(), "2": dazed.build()}


def kicker():
    """The level 1 girl in an orange football shirt."""
    return cast.variant(characters.girl(), "girl", "kicker", {PURPLE: ORANGE, PURPLE_DEEP: ORANGE_DEEP, RED: WHITE})


def kicker_clips(parts):
    C = lambda d, loop=True: animations.Clip(parts, "kicker", d, loop, FOLDER)
    idle = poses.calm(C(2.6))
    # "idle2", once: her right leg swings back, then through the ball at 0.7 s, when it flies
    kick = C(1.4, False)
    kick.rot("leg_right", [(0, 0), (0.5, -28), (0.7, 62), (0.85, 70), (1.3, 0), (1.4, 0)])
    kick.rot("leg_left", [(0, 0), (1.4, 0)])
    kick.rot("torso", [(0, 0), (0.5, 6), (0.7, -8), (1.1, 0), (1.4, 0)])
    kick.move("pelvis", [(0, (0, 0)), (0.5, (0, -0.05)), (0.7, (0, 0.1)), (1.0, (0, 0)), (1.4, (0, 0))])
    for s, side in poses.SIDES:
        kick.rot("arm_upper_" + side, poses.sided([(0, 0), (0.5, -50), (0.7, -75), (1.1, -40), (1.4, 0)], s))
        kick.rot("arm_lower_" + side, poses.sided([(0, 0), (0.5, -20), (1.4, 0)], s))
    kick.rot("head", [(0, 4), (0.5, 8), (0.8, -6), (1.4, 0)])
    kick.face("eyes", [(0, "eyes_open")])
    kick.face("brows", [(0, "brows_normal")])
    kick.face("mouth", [(0, "mouth_smile"), (0.6, "mouth_open"), (1.0, "mouth_smile")])
    return {"idle": idle.build(), "idle2": kick.build(), "idle3": poses.cheer(C(2.2)).build()}


def ball_clip(keys):
    """The ball's flight: (time, (x, y), scale, turn) keys, its size shrinking with the distance."""
    return json.dumps({"duration": keys[-1][0], "loop": False, "tracks": {"": {
        "position": [[t, [x, y]] for t, (x, y), _, _ in keys],
        "scale": [[t, [s, s]] for t, _, s, _ in keys],
        "rotation": [[t, r] for t, _, _, r in keys]}}}) + "\n"


def shot_clip():
    """"Level 15 Ball 1": straight into the keeper's face at 0.7 s, bouncing back to her feet."""
    bx, by = BALL_REST
    fx, fy = KEEPER_FACE
    return ball_clip([(0, (bx, by), 1, 0), (0.35, ((bx + fx) / 2, (by + fy) / 2 + 0.6), 0.8, -300),
                      (0.7, (fx, fy), 0.6, -600), (0.9, (0.9, 6.2), 0.62, -700), (1.1, (0.4, -1.5), 0.85, -820),
                      (1.22, (bx + 0.1, by + 1.2), 0.97, -880), (1.3, (bx, by), 1, -900)])


def goal_clip():
    """"Level 15 Ball 2": curling past the keeper into the top corner, dropping into the net."""
    bx, by = BALL_REST
    cx, cy = TOP_CORNER
    return ball_clip([(0, (bx, by), 1, 0), (0.35, (2.6, -1.6), 0.8, -360), (0.7, (cx, cy), 0.58, -720),
                      (0.85, (cx + 0.05, cy - 0.6), 0.56, -760), (1.15, (cx - 0.1, 2.6), 0.56, -820),
                      (1.3, (cx - 0.15, 3.0), 0.56, -840), (1.45, (cx - 0.2, 2.6), 0.56, -850)])


def sweep_clip():
    """The marker's sweep, quicker than level 9's: middle, one red end, the other, the middle."""
    return json.dumps({"duration": 1.4, "loop": True, "tracks": {"": {"position": [
        [0, [0, 0]], [0.35, [3.7, 0]], [1.05, [-3.7, 0]], [1.4, [0, 0]]]}}}) + "\n"


def build(skeleton):
    write("art/level15/bg.svg", background())
    write("art/level15/ball.svg", ball())
    write("skeletons/level15_keeper.json", animations.dump(skeleton(keeper(), keeper_clips, FOLDER)))
    write("skeletons/level15_kicker.json", animations.dump(skeleton(kicker(), kicker_clips, FOLDER)))
    write("clips/level15_sweep.json", sweep_clip())
    write("clips/level15_ball1.json", shot_clip())
    write("clips/level15_ball2.json", goal_clip())


if __name__ == "__main__":
    import make_art
    build(make_art.skeleton)
