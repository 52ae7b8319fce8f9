#!/usr/bin/env python3
"""Synthesises Qimbrel's music loop and sound effects into this folder (mono, 22050 Hz, 16-bit WAV).

Standard library only. Run: python3 make_sounds.py  (about half a minute). Output is the same on
every run: the noise comes from seeded generators.
"""
import math
import os
import random
import struct
import wave

SR = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
TWO_PI = 2.0 * math.pi


def hz(name):
    """'C5', 'F#4', 'Bb3' -> frequency (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semis, rest = semis + 1, rest[1:]
    elif rest[0] == "b":
        semis, rest = semis - 1, rest[1:]
    return 440.0 * 2.0 ** ((semis + 12 * (int(rest) - 4)) / 12.0)


def envelope(n, attack, tau, release=0.01):
    """Fast linear attack, exponential decay with time constant tau, short fade at the very end."""
    a = max(1, int(attack * SR))
    r = max(1, int(release * SR))
    out = [0.0] * n
    k = math.exp(-1.0 / (tau * SR))
    level = 1.0
    for i in range(n):
        if i < a:
            g = i / a
        else:
            level *= k
            g = level
        if i >= n - r:
            g *= (n - i) / r
        out[i] = g
    return out


def mallet(freq, dur, tau=0.32, bright=0.3):
    """A marimba-like note: fundamental plus a quickly dying fourth partial for the knock."""
    n = int(dur * SR)
    env = envelope(n, 0.002, tau)
    knock = envelope(n, 0.001, 0.04)
    w1, w4, w10 = (TWO_PI * freq * r / SR if freq * r < 0.45 * SR else 0.0 for r in (1.0, 3.93, 9.2))
    return [env[i] * math.sin(w1 * i) + knock[i] * (bright * math.sin(w4 * i) + 0.08 * bright * math.sin(w10 * i))
            for i in range(n)]


def bell(freq, dur, tau=0.5):
    """A glassy bell: a few inharmonic partials, the high ones fading first."""
    n = int(dur * SR)
    partials = ((1.0, 1.0, tau), (2.76, 0.45, tau * 0.5), (5.4, 0.25, tau * 0.25), (8.93, 0.12, tau * 0.12))
    out = [0.0] * n
    for ratio, amp, t in partials:
        if freq * ratio > 0.45 * SR:  # above the top of the band it would fold back as noise
            continue
        env = envelope(n, 0.001, t)
        w = TWO_PI * freq * ratio / SR
        for i in range(n):
            out[i] += amp * env[i] * math.sin(w * i)
    return out


def pluck(freq, dur, rnd, damping=0.994, brightness=0.5):
    """Karplus-Strong string: a soft, ukulele-like strum note."""
    n = int(dur * SR)
    period = max(2, int(round(SR / freq)))
    buf = [rnd.uniform(-1, 1) for _ in range(period)]
    for _ in range(2):  # pre-filter the burst: a rounder attack
        buf = [(buf[i] + buf[i - 1]) * 0.5 for i in range(period)]
    out = [0.0] * n
    idx = 0
    mix = 0.5 * brightness + 0.25
    for i in range(n):
        cur = buf[idx]
        nxt = buf[(idx + 1) % period]
        buf[idx] = damping * (mix * cur + (1 - mix) * nxt)
        out[i] = cur
        idx = (idx + 1) % period
    fade = envelope(n, 0.002, 10.0, 0.03)
    return [out[i] * fade[i] for i in range(n)]


def bass(freq, dur):
    """A round bass: sine with a touch of second harmonic, gentle decay."""
    n = int(dur * SR)
    env = envelope(n, 0.006, 0.35, 0.03)
    w = TWO_PI * freq / SR
    return [env[i] * (math.sin(w * i) + 0.25 * math.sin(2 * w * i)) for i in range(n)]


def brass(freq, dur, vibrato=5.0):
    """A soft synth brass for the fanfare: harmonic series, brightening as it swells in."""
    n = int(dur * SR)
    a = int(0.04 * SR)
    r = int(0.12 * SR)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / SR
        g = min(1.0, i / a) * (0.85 + 0.15 * math.exp(-t * 6))
        if i > n - r:
            g *= (n - i) / r
        f = freq * (1 + 0.004 * math.sin(TWO_PI * vibrato * t) * min(1.0, t * 3))
        phase += TWO_PI * f / SR
        bright = min(1.0, i / a)
        s = 0.0
        for k in range(1, 8):
            s += math.sin(k * phase) * (bright ** (k - 1)) / (k ** 1.25)
        out[i] = g * s
    return out


def kick(dur=0.28):
    n = int(dur * SR)
    env = envelope(n, 0.001, 0.09)
    out, phase = [0.0] * n, 0.0
    for i in range(n):
        t = i / SR
        phase += TWO_PI * (48 + 110 * math.exp(-t * 35)) / SR
        out[i] = env[i] * math.sin(phase)
    return out


def noise_hit(dur, tau, rnd, highpass=0.0, lowpass=1.0):
    """Shaped noise: one-pole low-pass, then a high-pass by subtracting a slow copy."""
    n = int(dur * SR)
    env = envelope(n, 0.001, tau)
    out = [0.0] * n
    lp = slow = 0.0
    for i in range(n):
        x = rnd.uniform(-1, 1)
        lp += lowpass * (x - lp)
        slow += (1 - highpass) * 0.5 * (lp - slow) if highpass else 0.0
        out[i] = env[i] * (lp - slow if highpass else lp)
    return out


def hat(rnd):
    """A soft closed hi-hat: differentiated noise is mostly treble."""
    n = int(0.05 * SR)
    env = envelope(n, 0.0005, 0.012)
    out, prev = [0.0] * n, 0.0
    for i in range(n):
        x = rnd.uniform(-1, 1)
        out[i] = env[i] * (x - prev) * 0.5
        prev = x
    return out


def clap(rnd):
    body = noise_hit(0.2, 0.06, rnd, highpass=0.6, lowpass=0.55)
    tone = envelope(len(body), 0.001, 0.03)
    return [body[i] + 0.3 * tone[i] * math.sin(TWO_PI * 190 * i / SR) for i in range(len(body))]


def mix_into(track, sound, start_s, gain, wrap=False):
    """Adds a sound at start_s seconds; with wrap the tail runs on from the track's start (seamless loops)."""
    start = int(round(start_s * SR))
    n = len(track)
    for i, v in enumerate(sound):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        track[j] += gain * v


def normalise(track, peak):
    m = max(abs(v) for v in track) or 1.0
    return [v * peak / m for v in track]


def fade_edges(track, fade_in=0.004, fade_out=0.02):
    a, r, n = int(fade_in * SR), int(fade_out * SR), len(track)
    for i in range(a):
        track[i] *= i / a
    for i in range(r):
        track[n - 1 - i] *= i / r
    return track


def save(name, track):
    path = os.path.join(HERE, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in track))
    print("%-14s %6.2f s %8d bytes" % (name, len(track) / SR, os.path.getsize(path)))


# ---------------- music: 16 bars at 144 BPM in C major, a seamless loop ----------------

BPM = 144
BEAT = 60.0 / BPM
BAR = 4 * BEAT

CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "G", "Am", "F", "C", "G", "F", "C", "Dm", "G"]
TRIADS = {"C": ("C4", "E4", "G4"), "G": ("B3", "D4", "G4"), "Am": ("C4", "E4", "A4"), "F": ("C4", "F4", "A4"),
          "Dm": ("D4", "F4", "A4"), "Em": ("B3", "E4", "G4")}
ROOTS = {"C": ("C3", "G2"), "G": ("G2", "D3"), "Am": ("A2", "E3"), "F": ("F2", "C3"), "Dm": ("D3", "A2")}

# melody, eight eighth notes per bar: a note name, "-" holds the previous note, "." is a rest
MELODY = [
    "E5 G5 A5 G5 E5 - C5 -", "D5 - G5 - B5 A5 G5 -", "C5 E5 A5 - G5 E5 C5 -", "A5 G5 F5 E5 D5 - - -",
    "E5 G5 A5 G5 E5 - C5 -", "D5 - G5 - B5 A5 G5 -", "A5 C6 A5 F5 G5 E5 D5 C5", "D5 - - - . . G5 A5",
    "C6 - B5 A5 E5 - A5 -", "C6 - A5 F5 C5 - F5 -", "E5 G5 C6 G5 E5 - G5 -", "D5 G5 B5 D6 B5 - G5 -",
    "A5 - C6 A5 G5 - F5 -", "E5 - G5 E5 C5 - E5 -", "F5 A5 D6 A5 F5 D5 E5 F5", "G5 - - - B5 - D6 -",
]


def music():
    rnd = random.Random(11)
    length = len(CHORDS) * BAR
    track = [0.0] * int(round(length * SR))
    eighth = BEAT / 2
    for bar, chord in enumerate(CHORDS):
        t0 = bar * BAR
        # drums: kick on 1 and 3, clap on 2 and 4, soft hats on the off-beats
        for beat in range(4):
            if beat % 2 == 0:
                mix_into(track, kick(), t0 + beat * BEAT, 0.5, True)
            else:
                mix_into(track, clap(rnd), t0 + beat * BEAT, 0.22, True)
            mix_into(track, hat(rnd), t0 + beat * BEAT + eighth, 0.12, True)
        # bass: root on 1, fifth on 3, a pickup root before the next bar
        root, fifth = ROOTS[chord]
        mix_into(track, bass(hz(root), BEAT * 1.6), t0, 0.4, True)
        mix_into(track, bass(hz(fifth), BEAT * 1.2), t0 + 2 * BEAT, 0.34, True)
        mix_into(track, bass(hz(root), BEAT * 0.8), t0 + 3 * BEAT + eighth, 0.28, True)
        # off-beat strums, the notes of the chord a few milliseconds apart
        for k in range(4):
            ts = t0 + k * BEAT + eighth
            for j, name in enumerate(TRIADS[chord]):
                mix_into(track, pluck(hz(name), 0.42, rnd, 0.993, 0.4), ts + j * 0.008, 0.16, True)
        # melody on the mallet
        cells = MELODY[bar].split()
        k = 0
        while k < 8:
            cell = cells[k]
            if cell in ("-", "."):
                k += 1
                continue
            held = 1
            while k + held < 8 and cells[k + held] == "-":
                held += 1
            dur = min(1.2, 0.35 + held * eighth)
            mix_into(track, mallet(hz(cell), dur, 0.22 + 0.08 * held), t0 + k * eighth, 0.42, True)
            mix_into(track, mallet(hz(cell) * 2, dur * 0.6, 0.12, 0.1), t0 + k * eighth, 0.06, True)
            k += held
    return normalise(track, 0.6)


# ---------------- effects ----------------

def click():
    """A soft, round 'pop' for buttons."""
    n = int(0.07 * SR)
    env = envelope(n, 0.0008, 0.018, 0.004)
    out, phase = [0.0] * n, 0.0
    for i in range(n):
        t = i / SR
        phase += TWO_PI * (620 + 900 * math.exp(-t * 90)) / SR
        out[i] = env[i] * (math.sin(phase) + 0.2 * math.sin(2 * phase))
    return fade_edges(normalise(out, 0.55), 0.0005, 0.005)


def win_jingle():
    """Level solved: a quick rising arpeggio on mallet and bell, ending in a sparkle."""
    length = 1.5
    track = [0.0] * int(length * SR)
    notes = ["C5", "E5", "G5", "C6", "E6"]
    for k, name in enumerate(notes):
        t = k * 0.085
        last = k == len(notes) - 1
        mix_into(track, mallet(hz(name), 1.0 if last else 0.45, 0.35 if last else 0.18), t, 0.55)
        mix_into(track, bell(hz(name) * 2, 0.9 if last else 0.4, 0.35), t, 0.12)
    for k, name in enumerate(["G6", "C7", "E7", "G7"]):
        mix_into(track, bell(hz(name), 0.5, 0.18), 0.42 + k * 0.05, 0.1)
    for name in ("C4", "E4", "G4"):
        mix_into(track, pluck(hz(name), 1.0, random.Random(5), 0.996, 0.6), 0.34, 0.25)
    return fade_edges(normalise(track, 0.7))


def fanfare():
    """Win panel: a short brass fanfare over a drum roll, landing on a held C major chord."""
    rnd = random.Random(7)
    length = 2.6
    track = [0.0] * int(length * SR)
    line = [("G4", 0.0, 0.16), ("C5", 0.18, 0.16), ("E5", 0.36, 0.16), ("G5", 0.54, 0.32), ("E5", 0.9, 0.14), ("G5", 1.06, 1.3)]
    for name, t, d in line:
        mix_into(track, brass(hz(name), d + 0.08), t, 0.38)
    for name in ("C4", "E4", "G4", "C5"):
        mix_into(track, brass(hz(name), 1.35, 4.5), 1.06, 0.14)
    mix_into(track, bass(hz("C3"), 1.4), 1.06, 0.5)
    for k in range(14):  # snare roll growing into the landing
        mix_into(track, noise_hit(0.08, 0.025, rnd, highpass=0.6, lowpass=0.6), k * 0.07, 0.05 + 0.012 * k)
    mix_into(track, kick(), 1.06, 0.7)
    mix_into(track, noise_hit(1.4, 0.45, rnd, highpass=0.92, lowpass=0.95), 1.06, 0.1)
    for k, name in enumerate(["C6", "E6", "G6", "C7"]):
        mix_into(track, bell(hz(name), 0.8, 0.3), 1.1 + k * 0.06, 0.08)
    return fade_edges(normalise(track, 0.72), 0.004, 0.15)


def star_ding():
    """One star landing: a bright bell with a little upward shimmer."""
    track = [0.0] * int(0.9 * SR)
    mix_into(track, bell(hz("E6"), 0.9, 0.32), 0.0, 0.6)
    mix_into(track, bell(hz("B6"), 0.6, 0.2), 0.03, 0.22)
    mix_into(track, mallet(hz("E5"), 0.5, 0.15, 0.2), 0.0, 0.3)
    return fade_edges(normalise(track, 0.62))


if __name__ == "__main__":
    save("click.wav", click())
    save("star.wav", star_ding())
    save("win.wav", win_jingle())
    save("complete.wav", fanfare())
    save("music.wav", music())
