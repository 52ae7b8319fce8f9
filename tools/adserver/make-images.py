#!/usr/bin/env python3
"""make-images.py: draws the development server's PNG images (web icon, house-ad logos and
banners) into data/images. Plain Python (zlib), no imaging library."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "data", "images")


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b) in 0..255, sampled at the pixel centre."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # filter: none
        for x in range(width):
            rows.extend(pixel(x + 0.5, y + 0.5))
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    png = (b"\x89PNG\r\n\x1a\n" +
           chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def coverage(distance):
    """Edge coverage of a shape from its signed distance in pixels (negative inside)."""
    return max(0.0, min(1.0, 0.5 - distance))


def star_distance(x, y, cx, cy, outer, inner, points=5):
    """Signed distance to a star polygon with straight edges, tip up."""
    corners = []
    for i in range(points * 2):
        angle = -math.pi / 2 + i * math.pi / points
        radius = outer if i % 2 == 0 else inner
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    nearest, inside = 1e9, False
    for i, (ax, ay) in enumerate(corners):
        bx, by = corners[(i + 1) % len(corners)]
        ex, ey = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
        nearest = min(nearest, math.hypot(x - ax - t * ex, y - ay - t * ey))
        if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
            inside = not inside
    return -nearest if inside else nearest


def globe(x, y):
    """Web icon: a blue globe with white meridians on a pale ground."""
    cx = cy = 64
    r = math.hypot(x - cx, y - cy)
    color = (232, 240, 250)
    inside = coverage(r - 54)
    ball = mix((40, 110, 200), (20, 70, 150), (y - 10) / 108)
    lines = 0.0
    for k in (-0.6, 0.0, 0.6):  # meridians: ellipses of shrinking width
        w = 54 * math.cos(k * math.pi / 2) if k else 0.5
        if abs(y - cy) < 54:
            half = w * math.sqrt(max(0.0, 1 - ((y - cy) / 54) ** 2))
            lines = max(lines, coverage(abs(abs(x - cx) - half) - 2.5))
    for yy in (cy - 27, cy, cy + 27):  # parallels
        lines = max(lines, coverage(abs(y - yy) - 2.5))
    ball = mix(ball, (255, 255, 255), lines * inside)
    return mix(color, ball, inside)


def logo(ground_top, ground_bottom, shape_color, shape):
    def pixel(x, y):
        ground = mix(ground_top, ground_bottom, y / 128)
        return mix(ground, shape_color, coverage(shape(x, y)))
    return pixel


def star_shape(x, y):
    return star_distance(x, y, 64, 68, 50, 21)


def moon_shape(x, y):
    outer = math.hypot(x - 62, y - 64) - 44
    bite = 38 - math.hypot(x - 82, y - 52)
    return max(outer, bite)


def leaf_shape(x, y):
    """A leaf: the lens where two circles overlap, with its midrib cut out."""
    lens = max(math.hypot(x - 34, y - 64) - 50, math.hypot(x - 94, y - 64) - 50)
    rib = 2.5 - abs(x - 64) if 22 < y < 106 else -1e9
    return max(lens, rib)


def banner(ground_left, ground_right, accent, shape_at):
    """A wide banner: a horizontal gradient with a row of accent shapes."""
    def pixel(x, y):
        ground = mix(ground_left, ground_right, x / 640)
        return mix(ground, accent, coverage(shape_at(x, y)))
    return pixel


def star_row(x, y):
    return min(star_distance(x, y, cx, 50, 30 - i * 4, 13 - i * 2)
               for i, cx in enumerate((70, 190, 300, 400, 490, 570)))


def moon_row(x, y):
    best = 1e9
    for i, cx in enumerate((80, 200, 320, 440, 560)):
        r = 32 - i * 3
        best = min(best, max(math.hypot(x - cx, y - 50) - r, 0.85 * r - math.hypot(x - cx - r * 0.45, y - 40)))
    return best


def leaf_row(x, y):
    best = 1e9
    for i, cx in enumerate((75, 195, 315, 435, 555)):
        k = 0.62 - i * 0.06  # each leaf a little smaller, drifting down
        best = min(best, leaf_shape((x - cx) / k + 64, (y - 46 - i * 3) / k + 64) * k)
    return best


def promo(top, bottom, accent, shape, scale):
    """A portrait picture for the interstitial: gradient, one large shape, a floor band."""
    def pixel(x, y):
        ground = mix(top, bottom, y / 960)
        if y > 760:
            ground = mix(ground, (255, 255, 255), 0.18)
        sx, sy = (x - 270) / scale + 64, (y - 400) / scale + 64
        return mix(ground, accent, coverage(shape(sx, sy) * scale))
    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    images = [
        ("webicon.png", 128, 128, globe),
        ("logo-starsorter.png", 128, 128, logo((255, 150, 60), (230, 90, 40), (255, 230, 90), star_shape)),
        ("logo-moonmaze.png", 128, 128, logo((40, 40, 110), (20, 20, 60), (245, 240, 200), moon_shape)),
        ("banner-starsorter.png", 640, 100, banner((250, 120, 50), (250, 180, 70), (255, 240, 120), star_row)),
        ("banner-moonmaze.png", 640, 100, banner((25, 25, 80), (70, 50, 140), (245, 240, 200), moon_row)),
        ("promo-starsorter.png", 540, 960, promo((255, 170, 80), (200, 70, 40), (255, 235, 100), star_shape, 3.2)),
        ("promo-moonmaze.png", 540, 960, promo((60, 50, 140), (15, 15, 50), (245, 240, 200), moon_shape, 3.2)),
        ("logo-leafdrift.png", 128, 128, logo((120, 200, 110), (60, 150, 80), (255, 246, 233), leaf_shape)),
        ("banner-leafdrift.png", 640, 100, banner((70, 160, 90), (140, 210, 110), (255, 246, 233), leaf_row)),
        ("promo-leafdrift.png", 540, 960, promo((150, 215, 255), (70, 160, 90), (255, 246, 233), leaf_shape, 3.2)),
    ]
    for name, w, h, pixel in images:
        write_png(os.path.join(OUT, name), w, h, pixel)
        print(os.path.join("data", "images", name))


if __name__ == "__main__":
    main()
