"""House-ad art on the 1080x1920 reference canvas: the banner strip, the interstitial's card and
close ring, the native card, and the default pictures shown when a promotion's own fail to load."""
from svgkit import *
from shell import panel_card, rrect_path, top_rounded_path


def banner_frame(w=1080, h=190):
    """The strip the house banner sits on at the bottom of the screen."""
    b = path(top_rounded_path(3, 3, w - 6, h, 24), CREAM_DEEP)
    b += path(top_rounded_path(3, 3, w - 6, h - 12, 24), CREAM)
    b += rect(40, 12, w - 80, 10, 5, WHITE, extra='opacity="0.3"')
    b += path(top_rounded_path(3, 3, w - 6, h + 10, 24), None, INK, OUT_UI)
    return svg(w, h, b)


def ring(size, colour, width):
    c = size / 2
    r = c - width / 2 - 5
    b = circle(c, c, r, None, INK, width + 10)
    b += circle(c, c, r, None, colour, width)
    return svg(size, size, b)


def star(cx, cy, r_out, face=GOLD, shine=True):
    b = path(rounded_star_path(cx, cy, r_out, r_out * 0.5, round_frac=0.16), face, INK, OUT_UI)
    if shine:
        b += path(rounded_star_path(cx, cy + r_out * 0.08, r_out * 0.72, r_out * 0.36, round_frac=0.16),
                  GOLD_LIGHT, extra='opacity="0.5"')
    return b


def default_logo(s=256):
    """The game's own mark: a violet tile with a gold star."""
    b = rect(4, 4, s - 8, s - 8, 56, PURPLE_DEEP)
    b += rect(4, 4, s - 8, s - 22, 56, PURPLE)
    b += rect(50, 18, s - 100, 16, 8, WHITE, extra='opacity="0.3"')
    b += rect(4, 4, s - 8, s - 8, 56, None, INK, OUT_UI)
    b += star(s / 2, s / 2 + 2, s * 0.32)
    return svg(s, s, b)


def default_banner(w=640, h=100):
    """A violet strip with a row of stars, the banner of a promotion whose picture did not come."""
    b = rect(3, 3, w - 6, h - 6, 14, PURPLE_DEEP)
    b += rect(3, 3, w - 6, h - 16, 14, PURPLE)
    b += rect(24, 10, w - 48, 8, 4, WHITE, extra='opacity="0.3"')
    for i, x in enumerate(range(70, w, 125)):
        b += star(x, h / 2 - 3, 28 if i % 2 == 0 else 20, GOLD if i % 2 == 0 else SKY, shine=False)
    b += rect(3, 3, w - 6, h - 6, 14, None, INK, OUT_UI)
    return svg(w, h, b)


def default_promo(w=540, h=960):
    """A night sky over two hills with one big star: the interstitial's default picture."""
    defs = lin_grad("night", [("0%", PURPLE_DEEP), ("100%", SKY)])
    b = rect(0, 0, w, h, 0, "url(#night)")
    for x, y, r in ((80, 140, 10), (450, 110, 14), (380, 300, 8), (120, 380, 12), (260, 90, 7)):
        b += star(x, y, r * 1.6, GOLD_LIGHT, shine=False)
    b += star(w / 2, 420, 150)
    b += path("M 0 %s Q 150 640 330 720 T 540 700 V %s H 0 Z" % (f(h * 0.72), f(h)), GRASS_DEEP, INK, OUT_UI)
    b += path("M 0 %s Q 220 760 540 800 V %s H 0 Z" % (f(h * 0.8), f(h)), GRASS, INK, OUT_UI)
    return svg(w, h, b, defs=defs)


def build():
    write("art/ui/house_banner_frame.svg", banner_frame())
    write("art/ui/house_card.svg", svg(960, 560, panel_card(960, 560, PURPLE, 130)))
    write("art/ui/house_native_card.svg", svg(900, 420, panel_card(900, 420, SKY, 110)))
    # The countdown ring is drawn as a radial fill over its grey track.
    write("art/ui/house_close_track.svg", ring(170, GREY, 14))
    write("art/ui/house_close_ring.svg", ring(170, GOLD, 14))
    write("art/ui/house_logo_default.svg", default_logo())
    write("art/ui/house_banner_default.svg", default_banner())
    write("art/ui/house_promo_default.svg", default_promo())


if __name__ == "__main__":
    build()
