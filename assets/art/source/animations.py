"""Idle and reaction clips for the level 1 characters. Every clip keys every part, so switching
clips never leaves a part in another clip's pose or face."""
import json

def dump(sk):
    # one part / one track per line: readable diffs, compact file
    lines = ['{"parts": [']
    lines.append(",\n".join("  " + json.dumps(p) for p in sk["parts"]) + "],")
    lines.append(' "animations": {')
    clips = []
    for name, clip in sk["animations"].items():
        c = ['  %s: {"duration": %s, "loop": %s, "tracks": {' % (json.dumps(name), json.dumps(clip["duration"]), json.dumps(clip["loop"]))]
        tr = []
        for part, tracks in clip["tracks"].items():
            tr.append("   %s: %s" % (json.dumps(part), json.dumps(tracks)))
        c.append(",\n".join(tr) + "}}")
        clips.append("\n".join(c))
    lines.append(",\n".join(clips) + "}}")
    return "\n".join(lines) + "\n"

def r3(v):
    return round(v, 3)

class Clip:
    def __init__(self, parts, prefix, duration, loop=True, folder="level1"):
        self.base = {p["name"]: p for p in parts}
        self.prefix, self.duration, self.loop, self.folder = prefix, duration, loop, folder
        self.tracks = {p["name"]: {} for p in parts}

    def rot(self, part, keys):
        self.tracks[part]["rotation"] = [[r3(t), r3(v)] for t, v in keys]

    def move(self, part, keys):  # offsets from the rest position
        bx, by = self.base[part]["position"]
        self.tracks[part]["position"] = [[r3(t), [r3(bx + dx), r3(by + dy)]] for t, (dx, dy) in keys]

    def scale(self, part, keys):
        self.tracks[part]["scale"] = [[r3(t), [r3(sx), r3(sy)]] for t, (sx, sy) in keys]

    def face(self, part, keys):
        self.tracks[part]["sprite"] = [[r3(t), "art/%s/%s_%s.svg" % (self.folder, self.prefix, s)] for t, s in keys]

    def build(self):
        for name, tr in self.tracks.items():
            for kind, keys in tr.items():
                times = [k[0] for k in keys]
                assert all(a < b for a, b in zip(times, times[1:])), (name, kind, times)
                assert times[-1] <= self.duration, (name, kind)
        for name, tr in self.tracks.items():
            tr.setdefault("rotation", [[0, 0]])
            tr.setdefault("position", [[0, self.base[name]["position"]]])
            tr.setdefault("scale", [[0, [1, 1]]])
        for name in ("eyes", "brows", "mouth"):
            assert "sprite" in self.tracks[name]
        order = ["rotation", "position", "scale", "sprite"]
        tracks = {n: {k: t[k] for k in order if k in t} for n, t in self.tracks.items()}
        return {"duration": self.duration, "loop": self.loop, "tracks": tracks}


def rest_clip(base, duration, keys):
    """A looping clip of a prop's skeleton (base: its parts): every part holds its rest pose,
    except the tracks given in keys, by part name."""
    tracks = {}
    for part in base:
        t = {"rotation": [[0, 0]], "position": [[0, part["position"]]], "scale": [[0, [1, 1]]]}
        t.update(keys.get(part["name"], {}))
        tracks[part["name"]] = t
    return {"duration": duration, "loop": True, "tracks": tracks}

def mirror(keys):
    return [(t, -v) for t, v in keys]

def breathing(c, period, t0=0.0):
    c.scale("torso", [(t0, (1, 1)), (t0 + period / 2, (1.01, 1.03)), (t0 + period, (1, 1))])

def boy(parts):
    idle = Clip(parts, "boy", 3.0)
    breathing(idle, 3.0)
    idle.rot("head", [(0, 0), (1.5, -2.5), (3.0, 0)])
    arm = [(0, 0), (1.5, -3), (3.0, 0)]
    idle.rot("arm_upper_left", arm)
    idle.rot("arm_upper_right", mirror(arm))
    idle.rot("arm_lower_left", [(0, 0), (1.6, -4), (3.0, 0)])
    idle.rot("arm_lower_right", [(0, 0), (1.6, 4), (3.0, 0)])
    idle.face("eyes", [(0, "eyes_open"), (2.3, "eyes_closed"), (2.42, "eyes_open")])
    idle.face("brows", [(0, "brows_normal")])
    idle.face("mouth", [(0, "mouth_neutral")])

    # "2": a start of surprise (hop, hands up), then cheering with jumps; settles back before the loop
    win = Clip(parts, "boy", 4.0)
    win.face("eyes", [(0, "eyes_open"), (0.12, "eyes_surprised"), (0.95, "eyes_happy"), (3.6, "eyes_open")])
    win.face("brows", [(0, "brows_normal"), (0.12, "brows_raised"), (0.95, "brows_normal")])
    win.face("mouth", [(0, "mouth_neutral"), (0.12, "mouth_open"), (0.95, "mouth_laugh"), (3.3, "mouth_smile"), (3.8, "mouth_neutral")])
    hop = [(0, (0, 0)), (0.12, (0, -0.04)), (0.3, (0, 0.2)), (0.48, (0, 0)), (1.0, (0, 0))]
    for k in range(4):
        t = 1.15 + 0.6 * k
        hop += [(t, (0, -0.04)), (t + 0.18, (0, 0.3)), (t + 0.36, (0, 0)), (t + 0.45, (0, 0))]
    hop += [(4.0, (0, 0))]
    win.move("pelvis", hop)
    win.scale("torso", [(0, (1, 1)), (0.12, (1.03, 0.95)), (0.3, (0.98, 1.05)), (0.48, (1, 1)), (4.0, (1, 1))])
    win.rot("head", [(0, 0), (0.3, 0), (0.6, 4), (0.9, 0), (1.3, -5), (1.9, 5), (2.5, -5), (3.1, 5), (3.6, 0), (4.0, 0)])
    up_l = [(0, 0), (0.3, -55), (0.9, -55), (1.15, -122)]
    lo_l = [(0, 0), (0.3, -105), (0.9, -105), (1.15, -18)]
    for k in range(4):
        t = 1.15 + 0.6 * k
        up_l += [(t + 0.18, -132), (t + 0.36, -116)]
        lo_l += [(t + 0.18, -8), (t + 0.36, -30)]
    up_l += [(3.75, 0), (4.0, 0)]
    lo_l += [(3.75, 0), (4.0, 0)]
    win.rot("arm_upper_left", up_l)
    win.rot("arm_lower_left", lo_l)
    win.rot("arm_upper_right", mirror(up_l))
    win.rot("arm_lower_right", mirror(lo_l))
    legs = [(0, 0), (0.3, -6), (0.48, 0)]
    for k in range(4):
        t = 1.15 + 0.6 * k
        legs += [(t + 0.18, -8), (t + 0.36, 0)]
    win.rot("leg_left", legs)
    win.rot("leg_right", mirror(legs))
    return {"idle": idle.build(), "2": win.build()}

def girl(parts):
    idle = Clip(parts, "girl", 3.4)
    breathing(idle, 3.4)
    idle.rot("torso", [(0, 0), (1.7, 1.5), (3.4, 0)])
    idle.rot("head", [(0, 4), (1.7, 6), (3.4, 4)])
    idle.rot("arm_upper_left", [(0, 0), (1.7, -3), (3.4, 0)])
    idle.rot("arm_upper_right", [(0, 0), (1.7, 2), (3.4, 0)])
    idle.rot("arm_lower_left", [(0, 0), (1.8, -3), (3.4, 0)])
    idle.rot("arm_lower_right", [(0, 0), (1.8, 3), (3.4, 0)])
    idle.face("eyes", [(0, "eyes_open"), (1.1, "eyes_closed"), (1.22, "eyes_open"), (2.9, "eyes_closed"), (3.02, "eyes_open")])
    idle.face("brows", [(0, "brows_normal")])
    idle.face("mouth", [(0, "mouth_smile")])

    # "animation": a gasp with her hands up by her chin, then laughing, hands on her tummy, shaking
    laugh = Clip(parts, "girl", 4.0)
    laugh.face("eyes", [(0, "eyes_open"), (0.12, "eyes_surprised"), (1.0, "eyes_happy"), (3.6, "eyes_open")])
    laugh.face("brows", [(0, "brows_normal"), (0.12, "brows_raised"), (1.0, "brows_normal")])
    laugh.face("mouth", [(0, "mouth_smile"), (0.12, "mouth_open"), (1.0, "mouth_laugh"), (3.6, "mouth_smile")])
    laugh.rot("arm_upper_left", [(0, 0), (0.3, -30), (0.95, -30), (1.25, 12), (3.5, 12), (3.85, 0), (4.0, 0)])
    laugh.rot("arm_lower_left", [(0, 0), (0.3, -150), (0.95, -150), (1.25, 75), (3.5, 75), (3.85, 0), (4.0, 0)])
    laugh.rot("arm_upper_right", [(0, 0), (0.3, 30), (0.95, 30), (1.25, -12), (3.5, -12), (3.85, 0), (4.0, 0)])
    laugh.rot("arm_lower_right", [(0, 0), (0.3, 150), (0.95, 150), (1.25, -75), (3.5, -75), (3.85, 0), (4.0, 0)])
    shake, head, bob, sq = [(0, 0), (1.0, 0)], [(0, 4), (0.3, -3), (0.95, -3)], [(0, (0, 0)), (0.3, (0, 0.06)), (0.6, (0, 0)), (1.0, (0, 0))], [(0, (1, 1)), (1.0, (1, 1))]
    t, k = 1.2, 0
    while t < 3.3:
        s = 1 if k % 2 == 0 else -1
        shake.append((t, 3.5 * s))
        head.append((t, 8 + 3 * s))
        bob.append((t, (0, 0.05 if s > 0 else 0)))
        sq.append((t, (1.0, 0.97 if s > 0 else 1.02)))
        t += 0.17
        k += 1
    shake += [(3.6, 0), (4.0, 0)]
    head += [(3.6, 4), (4.0, 4)]
    bob += [(3.6, (0, 0)), (4.0, (0, 0))]
    sq += [(3.6, (1, 1)), (4.0, (1, 1))]
    laugh.rot("torso", shake)
    laugh.rot("head", head)
    laugh.move("pelvis", bob)
    laugh.scale("torso", sq)
    return {"idle": idle.build(), "animation": laugh.build()}

# Clips any boy- or girl-shaped character can play, by its face prefix and art folder.

def idle(parts, prefix, folder, mouth="mouth_neutral", period=3.0):
    c = Clip(parts, prefix, period, True, folder)
    breathing(c, period)
    c.rot("head", [(0, 0), (period / 2, -2.5), (period, 0)])
    c.rot("arm_upper_left", [(0, 0), (period / 2, -3), (period, 0)])
    c.rot("arm_upper_right", [(0, 0), (period / 2, 3), (period, 0)])
    c.face("eyes", [(0, "eyes_open"), (period * 0.75, "eyes_closed"), (period * 0.79, "eyes_open")])
    c.face("brows", [(0, "brows_normal")])
    c.face("mouth", [(0, mouth)])
    return c


def walk(parts, prefix, folder, face=("eyes_surprised", "brows_raised", "mouth_open")):
    """A walk cycle of 0.8 s: legs and arms swing opposite, the body bobs twice."""
    c = Clip(parts, prefix, 0.8, True, folder)
    leg = [(0, 28), (0.4, -28), (0.8, 28)]
    c.rot("leg_left", leg)
    c.rot("leg_right", mirror(leg))
    c.rot("arm_upper_left", mirror(leg))
    c.rot("arm_upper_right", leg)
    c.rot("arm_lower_left", [(0, -20), (0.8, -20)])
    c.rot("arm_lower_right", [(0, 20), (0.8, 20)])
    c.move("pelvis", [(0, (0, 0)), (0.2, (0, 0.08)), (0.4, (0, 0)), (0.6, (0, 0.08)), (0.8, (0, 0))])
    c.rot("torso", [(0, 4), (0.8, 4)])
    c.face("eyes", [(0, face[0])])
    c.face("brows", [(0, face[1])])
    c.face("mouth", [(0, face[2])])
    return c


def cry(parts, prefix, folder):
    """Fists at the eyes, the shoulders shaking with each sob."""
    c = Clip(parts, prefix, 0.9, True, folder)
    for s, side in ((-1, "left"), (1, "right")):
        c.rot("arm_upper_" + side, [(0, s * 40), (0.45, s * 46), (0.9, s * 40)])
        c.rot("arm_lower_" + side, [(0, s * 150), (0.45, s * 144), (0.9, s * 150)])
    c.rot("head", [(0, 6), (0.22, 3), (0.45, 6), (0.67, 3), (0.9, 6)])
    c.move("pelvis", [(0, (0, 0)), (0.22, (0, 0.04)), (0.45, (0, 0)), (0.67, (0, 0.04)), (0.9, (0, 0))])
    c.face("eyes", [(0, "eyes_closed")])
    c.face("brows", [(0, "brows_raised")])
    c.face("mouth", [(0, "mouth_open"), (0.45, "mouth_sad")])
    return c


def cheer(parts, prefix, folder, loop=False):
    """Arms thrown up, two jumps and a laugh, holding the arms up at the end."""
    c = Clip(parts, prefix, 1.4, loop, folder)
    for s, side in ((-1, "left"), (1, "right")):
        c.rot("arm_upper_" + side, [(0, 0), (0.2, s * 150), (0.7, s * 135), (1.0, s * 150), (1.4, s * 140)])
        c.rot("arm_lower_" + side, [(0, 0), (0.2, s * 10), (1.4, s * 10)])
    c.move("pelvis", [(0, (0, 0)), (0.2, (0, 0.3)), (0.4, (0, 0)), (0.7, (0, 0.3)), (0.9, (0, 0)), (1.4, (0, 0))])
    c.rot("head", [(0, 0), (0.3, -5), (0.7, 5), (1.4, 0)])
    c.face("eyes", [(0, "eyes_happy")])
    c.face("brows", [(0, "brows_raised")])
    c.face("mouth", [(0, "mouth_laugh")])
    return c
