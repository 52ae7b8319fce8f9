#!/usr/bin/env python3
"""Contact sheet: every level drawn headless at 9:16, 9:20 and 3:4, side by side in one PNG.

Run from the repository root after a build: python3 tools/contact_sheet.py [OUT.png]
(default build/contact-sheet.png). One row per level, one column per screen shape. Stored levels
1 to 30 play templates 1 to 30, so level N is drawn when templates/levelNN.json exists.
Standard library only: the game writes each screenshot, this script decodes and joins them.
"""
import json, os, struct, subprocess, sys, tempfile, zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, "build", "qimbrel")
SHAPES = [("9:16", 360, 640), ("9:20", 360, 800), ("3:4", 480, 640)]
GAP, BACK = 12, (128, 128, 128)


def read_png(path):
    """Rows of (r, g, b) bytes of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    pos, chunks, idat = 8, {}, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IDAT":
            idat += body
        else:
            chunks[kind] = body
        pos += 12 + n
    w, h, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    if depth != 8 or colour not in (2, 6):
        raise SystemExit("%s: only 8-bit RGB or RGBA pictures are read" % path)
    bpp = 3 if colour == 2 else 4
    raw, stride, rows, prev = zlib.decompress(idat), w * bpp, [], bytearray(w * bpp)
    for y in range(h):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line) if bpp == 3 else bytes(v for k, v in enumerate(line) if k % 4 != 3))
        prev = line
    return w, h, rows


def write_png(path, w, h, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + r for r in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def shoot(level, w, h, folder):
    shot = os.path.join(folder, "level%d-%dx%d.png" % (level, w, h))
    script = os.path.join(folder, "script.json")
    with open(script, "w") as f:  # the splash ends after 5 s; the level is drawn a moment later
        json.dump({"until": 6.6, "events": [{"t": 6.5, "type": "screenshot", "path": shot}]}, f)
    prefs = os.path.join(folder, "prefs-%d-%d.sqlite" % (level, h))
    subprocess.run([GAME, "--headless", "--screen", "%dx%d" % (w, h), "--prefs", prefs,
                    "--level", str(level), "--script", script], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return read_png(shot)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "contact-sheet.png")
    levels = [n for n in range(1, 31) if os.path.exists(os.path.join(ROOT, "assets", "templates", "level%02d.json" % n))]
    if not os.path.exists(GAME):
        raise SystemExit("build the game first: %s is missing" % GAME)
    width = GAP + sum(w + GAP for _, w, _ in SHAPES)
    row_h = max(h for _, _, h in SHAPES)
    height = GAP + len(levels) * (row_h + GAP)
    back = bytes(BACK)
    canvas = [bytearray(back * width) for _ in range(height)]
    with tempfile.TemporaryDirectory() as folder:
        for r, level in enumerate(levels):
            x = GAP
            for _, w, h in SHAPES:
                sw, sh, rows = shoot(level, w, h, folder)
                top = GAP + r * (row_h + GAP)
                for y in range(sh):
                    canvas[top + y][x * 3:(x + sw) * 3] = rows[y]
                x += w + GAP
    write_png(out, width, height, [bytes(r) for r in canvas])
    print("%s: levels %s at %s" % (out, ", ".join(map(str, levels)), ", ".join(s for s, _, _ in SHAPES)))


if __name__ == "__main__":
    main()
