"""SVG helpers and the palette of assets/STYLE.md, shared by every art script."""
import os, math

INK = "#2D2A4A"
WHITE = "#FFFFFF"
CREAM = "#FFF6E9"
CREAM_DEEP = "#F1DFC6"
SKIN_LIGHT, SKIN_LIGHT_SH = "#FFDCC2", "#F2B994"
SKIN_TAN, SKIN_TAN_SH = "#E9A877", "#C9865A"
SKIN_BROWN, SKIN_BROWN_SH = "#A7694A", "#85503A"
BLUSH = "#FF8F8F"
HAIR_DARK = "#5B3A29"
HAIR_AUBURN = "#C0612F"
HAIR_BLACK = "#3B3354"
BLUE, BLUE_DEEP = "#4D8FE8", "#3669B8"
DENIM, DENIM_DEEP = "#3F4F86", "#2F3B66"
PURPLE, PURPLE_DEEP = "#8E6CE0", "#6A4DBA"
SKY, SKY_DEEP = "#43B7F0", "#2A8BC4"
ORANGE, ORANGE_DEEP = "#FF9A3C", "#E07418"
GREEN, GREEN_DEEP = "#3CC46A", "#279A4F"
RED, RED_DEEP = "#F2545B", "#C73A42"
GOLD, GOLD_LIGHT, GOLD_DEEP = "#FFC83D", "#FFE58A", "#F0A01C"
GREY, GREY_DEEP = "#C9C4D6", "#A29CB5"
TONGUE = "#F27B8C"
SKY_TOP, SKY_BOTTOM = "#8FD3FF", "#E4F5FF"
PLASTER, PLASTER_DEEP = "#F5E3C8", "#E5CBA8"
BRICK, BRICK_DEEP, MORTAR = "#D8704F", "#B9573B", "#EED8C0"
PAVE, PAVE_DEEP = "#D8CFE0", "#B8AECB"
ROAD = "#8C87A3"
GRASS, GRASS_DEEP = "#8FD16A", "#62AE4A"
LEAF, LEAF_DEEP = "#5DBB63", "#3F9A4C"
WOOD, WOOD_DEEP = "#B9784A", "#8E5633"
ROOF, ROOF_DEEP = "#E36F5E", "#B8504A"

OUT = 6      # outline width of characters and props at 100 px per unit
OUT_UI = 6   # outline of UI pieces on the 1080x1920 canvas
OUT_FINE = 4 # fine lines: faces, folds, seams

ASSETS = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

def f(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s

def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)

def svg(width, height, body, viewbox=None, defs=""):
    vb = viewbox or (0, 0, width, height)
    head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">\n'
            % (width, height, " ".join(f(v) for v in vb)))
    d = "<defs>\n%s</defs>\n" % defs if defs else ""
    return head + d + body + "</svg>\n"

# Level backgrounds are 1500 x 2700 and their art continues this far past each side (the
# templates' "bleed" of 3 and 7 units), enough for screens from 3:4 to 9:21.
BG_W, BG_H = 1500, 2700
BLEED_X, BLEED_Y = 300, 700

# The camera's clear colour, laid under every background past its edges: the picture is opaque to
# its last texel, so it is copied rather than blended, and where the scene leaves a gap (level 9's
# fence) it shows the colour the frame showed through it.
STAGE = "#2B2838"

def stage_under(mx, my):
    """The clear colour under a background drawn mx and my past the scene, and 10 beyond that."""
    return rect(-mx - 10, -my - 10, BG_W + 2 * mx + 20, BG_H + 2 * my + 20, 0, STAGE)

def background_svg(body, defs=""):
    """A level background: the 1500 x 2700 scene in its own coordinates, drawn with its bleed."""
    return svg(BG_W + 2 * BLEED_X, BG_H + 2 * BLEED_Y, stage_under(BLEED_X, BLEED_Y) + body,
               (-BLEED_X, -BLEED_Y, BG_W + 2 * BLEED_X, BG_H + 2 * BLEED_Y), defs)

def write(rel, text):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(text)
    return path

def attrs(fill=None, stroke=None, sw=None, extra=""):
    a = []
    a.append('fill="%s"' % (fill if fill else "none"))
    if stroke:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw if sw is not None else OUT)))
    if extra:
        a.append(extra)
    return " ".join(a)

def path(d, fill=None, stroke=None, sw=None, extra=""):
    return '<path d="%s" %s/>\n' % (d, attrs(fill, stroke, sw, extra))

def circle(cx, cy, r, fill=None, stroke=None, sw=None, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" %s/>\n' % (f(cx), f(cy), f(r), attrs(fill, stroke, sw, extra))

def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>\n' % (f(cx), f(cy), f(rx), f(ry), attrs(fill, stroke, sw, extra))

def rect(x, y, w, h, r=0, fill=None, stroke=None, sw=None, extra=""):
    rr = ' rx="%s" ry="%s"' % (f(r), f(r)) if r else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>\n' % (f(x), f(y), f(w), f(h), rr, attrs(fill, stroke, sw, extra))

def poly(points, fill=None, stroke=None, sw=None, extra=""):
    return '<polygon points="%s" %s/>\n' % (pts(points), attrs(fill, stroke, sw, extra))

def polyline(points, stroke, sw, extra=""):
    return '<polyline points="%s" %s/>\n' % (pts(points), attrs(None, stroke, sw, extra))

def limb(points, width, colour, outline=OUT):
    """A capsule along a polyline: ink stroke under a coloured stroke, round caps."""
    d = "M " + " L ".join("%s %s" % (f(x), f(y)) for x, y in points)
    return path(d, None, INK, width + 2 * outline) + path(d, None, colour, width)

def lin_grad(gid, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, (' stop-opacity="%s"' % f(a)) if a is not None else "")
                for o, c, a in [(st + (None,))[:3] for st in stops])
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>\n' % (gid, x1, y1, x2, y2, s)

def rad_grad(gid, stops, cx="50%", cy="50%", r="50%"):
    s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (o, c, (' stop-opacity="%s"' % f(a)) if a is not None else "")
                for o, c, a in [(st + (None,))[:3] for st in stops])
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>\n' % (gid, cx, cy, r, s)

def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    p = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p

def rounded_star_path(cx, cy, r_out, r_in, n=5, round_frac=0.18, rot=-90):
    """A star with softened tips: each corner replaced by a quadratic curve."""
    P = star_points(cx, cy, r_out, r_in, n, rot)
    m = len(P)
    d = []
    for i in range(m):
        a, b, c = P[i - 1], P[i], P[(i + 1) % m]
        t = round_frac
        p1 = (b[0] + (a[0] - b[0]) * t, b[1] + (a[1] - b[1]) * t)
        p2 = (b[0] + (c[0] - b[0]) * t, b[1] + (c[1] - b[1]) * t)
        d.append(("M" if i == 0 else "L") + " %s %s Q %s %s %s %s" % (f(p1[0]), f(p1[1]), f(b[0]), f(b[1]), f(p2[0]), f(p2[1])))
    return " ".join(d) + " Z"
