"""Clips that fit any character built on the level 1 boy's or girl's joints: a calm idle, a sulk,
a cheer with jumps, a wave, open arms and a start of surprise. Each fills the Clip it is given,
timed to the clip's duration, so a level names its own clips and characters."""
import animations

SIDES = ((-1, "left"), (1, "right"))  # for the left arm a negative turn raises it


def sided(keys, s):
    """Keys written for the left side, mirrored for the right (s = 1)."""
    return keys if s < 0 else animations.mirror(keys)


def calm(c, mouth="mouth_smile", eyes="eyes_open"):
    """Standing easy: breathing, arms hanging, a slow nod and a blink."""
    period = c.duration
    animations.breathing(c, period)
    c.rot("head", [(0, 2), (period / 2, 5), (period, 2)])
    for s, side in SIDES:
        c.rot("arm_upper_" + side, [(0, 0), (period / 2, s * 3), (period, 0)])
        c.rot("arm_lower_" + side, [(0, 0), (period / 2, s * 3), (period, 0)])
    c.face("eyes", [(0, eyes), (period * 0.7, "eyes_closed"), (period * 0.7 + 0.12, eyes)])
    c.face("brows", [(0, "brows_normal")])
    c.face("mouth", [(0, mouth)])
    return c


def sulk(c):
    """Sad: head down, arms hanging, brows raised, a slow sigh."""
    period = c.duration
    animations.breathing(c, period)
    c.rot("head", [(0, 10), (period / 2, 13), (period, 10)])
    c.rot("torso", [(0, 2), (period / 2, 3), (period, 2)])
    for s, side in SIDES:
        c.rot("arm_upper_" + side, [(0, s * 4), (period, s * 4)])
        c.rot("arm_lower_" + side, [(0, s * 6), (period, s * 6)])
    c.face("eyes", [(0, "eyes_open"), (period * 0.5, "eyes_closed"), (period * 0.5 + 0.3, "eyes_open")])
    c.face("brows", [(0, "brows_raised")])
    c.face("mouth", [(0, "mouth_sad")])
    return c


def cheer(c, jumps=3):
    """A start of joy, then jumps with both arms up and a laugh; ends where it began, to loop."""
    end = c.duration
    beat = (end - 0.6) / jumps
    c.face("eyes", [(0, "eyes_surprised"), (0.3, "eyes_happy")])
    c.face("brows", [(0, "brows_raised"), (0.3, "brows_normal")])
    c.face("mouth", [(0, "mouth_open"), (0.3, "mouth_laugh")])
    hop, up, low, legs = [(0, (0, 0))], [(0, 0)], [(0, 0)], [(0, 0)]
    for k in range(jumps):
        t = 0.3 + k * beat
        hop += [(t, (0, -0.04)), (t + beat * 0.35, (0, 0.32)), (t + beat * 0.7, (0, 0))]
        up += [(t, -120), (t + beat * 0.35, -140), (t + beat * 0.7, -120)]
        low += [(t, -10), (t + beat * 0.35, -4), (t + beat * 0.7, -20)]
        legs += [(t + beat * 0.35, -8), (t + beat * 0.7, 0)]
    hop += [(end, (0, 0))]
    up += [(end, 0)]
    low += [(end, 0)]
    legs += [(end, 0)]
    c.move("pelvis", hop)
    for s, side in SIDES:
        c.rot("arm_upper_" + side, sided(up, s))
        c.rot("arm_lower_" + side, sided(low, s))
        c.rot("leg_" + side, sided(legs, s))
    c.rot("head", [(0, 0), (end / 3, -5), (2 * end / 3, 5), (end, 0)])
    return c


def wave(c, side="right"):
    """One hand up and waving, a big smile."""
    period = c.duration
    s = 1 if side == "right" else -1
    other = "left" if side == "right" else "right"
    animations.breathing(c, period)
    c.rot("arm_upper_" + side, [(0, s * 130), (period, s * 130)])
    c.rot("arm_lower_" + side, [(0, s * 10), (period / 4, s * 40), (period / 2, s * 10), (period * 3 / 4, s * 40),
                                (period, s * 10)])
    c.rot("arm_upper_" + other, [(0, 0), (period, 0)])
    c.rot("arm_lower_" + other, [(0, 0), (period, 0)])
    c.rot("head", [(0, -s * 4), (period / 2, -s * 7), (period, -s * 4)])
    c.face("eyes", [(0, "eyes_happy")])
    c.face("brows", [(0, "brows_normal")])
    c.face("mouth", [(0, "mouth_laugh")])
    return c


def open_arms(c):
    """Arms spread wide for a hug, bouncing on her toes, laughing."""
    period = c.duration
    c.move("pelvis", [(0, (0, 0)), (period / 2, (0, 0.1)), (period, (0, 0))])
    for s, side in SIDES:
        c.rot("arm_upper_" + side, sided([(0, -70), (period / 2, -85), (period, -70)], s))
        c.rot("arm_lower_" + side, [(0, s * 20), (period, s * 20)])
    c.rot("head", [(0, 0), (period / 2, 4), (period, 0)])
    c.face("eyes", [(0, "eyes_happy")])
    c.face("brows", [(0, "brows_normal")])
    c.face("mouth", [(0, "mouth_laugh")])
    return c


def gasp(c):
    """A start: hands up by the cheeks, eyes wide; held at the end."""
    duration = c.duration
    for s, side in SIDES:
        c.rot("arm_upper_" + side, [(0, 0), (0.25, s * 30), (duration, s * 30)])
        c.rot("arm_lower_" + side, [(0, 0), (0.25, s * 150), (duration, s * 150)])
    c.move("pelvis", [(0, (0, 0)), (0.15, (0, 0.12)), (0.3, (0, 0)), (duration, (0, 0))])
    c.rot("head", [(0, 0), (0.25, -4), (duration, -4)])
    c.face("eyes", [(0, "eyes_surprised")])
    c.face("brows", [(0, "brows_raised")])
    c.face("mouth", [(0, "mouth_open")])
    return c


def unskewed(c):
    """The clip's breathing moved from a torso stretch to a pelvis bob: a torso scaled unevenly
    skews every turned part under it, which the renderer can only draw as triangles, while a
    turned copy at an even scale is a plain rotated blit."""
    period = c.duration
    c.scale("torso", [(0, (1, 1)), (period, (1, 1))])
    if "position" not in c.tracks["pelvis"]:
        c.move("pelvis", [(0, (0, 0)), (period / 2, (0, 0.02)), (period, (0, 0))])
    return c
