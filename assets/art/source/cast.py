"""The characters of levels 2 to 4, made from the level 1 boy and girl: the same joints and face
slots (so the same clips fit), with their own colours, hair and details.

A variant recolours every part of its model and renames its files; `extra` adds drawing to a
part's variants and `replace` swaps a part's pictures."""
import re
from svgkit import *
import characters


def recolour(body, mapping):
    def sub(m):
        c = m.group(2).upper()
        return m.group(1) + '"%s"' % mapping.get(c, c)
    return re.sub(r'((?:fill|stroke|stop-color)=)"(#[0-9A-Fa-f]{6})"', sub, body)


def variant(model, old_prefix, new_prefix, mapping, replace=None, extra=None):
    parts = []
    for p in model:
        if replace and p.name in replace:
            variants = [(new_prefix + "_" + stem, body) for stem, body in replace[p.name]]
        else:
            variants = [(stem.replace(old_prefix, new_prefix, 1), recolour(body, mapping)) for stem, body in p.variants]
        if extra and p.name in extra:
            variants = [(stem, body + extra[p.name]) for stem, body in variants]
        parts.append(characters.Part(p.name, p.joint, p.half, p.parent, p.order, variants))
    return parts


STONE, STONE_DEEP, STONE_LIGHT = GREY, GREY_DEEP, "#E6E2EE"


def statue():
    """The boy as a stone statue: every colour turned to stone, no glints, and no mouth at all
    until the player draws one (the mouth slot's first picture is empty)."""
    m = {c: STONE for c in (SKIN_TAN, BLUE, HAIR_DARK, "#7A5140")}
    m.update({c: STONE_DEEP for c in (SKIN_TAN_SH, BLUE_DEEP, DENIM, GOLD, RED, BLUSH)})
    m.update({DENIM_DEEP: "#8E88A3", WHITE: STONE_LIGHT})
    blank = ("mouth_none", circle(0, -262, 2, STONE, extra='opacity="0"'))  # nothing to see
    parts = variant(characters.boy(), "boy", "statue", m)
    for p in parts:
        if p.name == "mouth":
            p.variants.insert(0, ("statue_" + blank[0], blank[1]))
        if p.name == "head":  # chiselled cracks and a moss spot: stone, not a boy in grey
            p.variants = [(s, b + path("M 38 -336 l -8 16 l 6 10", None, STONE_DEEP, OUT_FINE)
                           + path("M -52 -262 q 8 -4 14 2", None, STONE_DEEP, OUT_FINE)) for s, b in p.variants]
        if p.name == "torso":
            p.variants = [(s, b + path("M -30 -150 l 10 14 l -4 12", None, STONE_DEEP, OUT_FINE)
                           + ellipse(34, -124, 10, 6, LEAF, extra='opacity="0.8"')) for s, b in p.variants]
    return parts


def old_man():
    """A grumpy old man: pale skin, a bald crown with white tufts, a white beard, bushy white
    brows, a green cardigan and brown shoes."""
    m = {SKIN_TAN: SKIN_LIGHT, SKIN_TAN_SH: SKIN_LIGHT_SH, BLUE: GREEN, BLUE_DEEP: GREEN_DEEP,
         GOLD: GREEN_DEEP, RED: WOOD_DEEP, DENIM: "#6E6A86", DENIM_DEEP: "#57536E"}
    hair = ""
    for s in (-1, 1):  # tufts over the ears, the crown bare
        hair += path("M %s -330 Q %s -352 %s -338 Q %s -324 %s -300 Q %s -314 %s -330 Z" % (
            f(s * 50), f(s * 70), f(s * 76), f(s * 80), f(s * 68), f(s * 60), f(s * 50)), WHITE, INK, OUT)
    hair += path("M -26 -366 Q 0 -376 24 -366", None, SKIN_LIGHT_SH, OUT_FINE)  # shine line on the crown
    brows = lambda raised: "".join(
        path("M %s %s Q %s %s %s %s" % (f(s * 12), f(-330 if raised else -324), f(s * 26), f(-344 if raised else -334),
                                        f(s * 40), f(-328 if raised else -322)), None, INK, 13) +
        path("M %s %s Q %s %s %s %s" % (f(s * 12), f(-330 if raised else -324), f(s * 26), f(-344 if raised else -334),
                                        f(s * 40), f(-328 if raised else -322)), None, WHITE, 8) for s in (-1, 1))
    beard = path("M -50 -268 Q -56 -222 -26 -206 Q 0 -196 26 -206 Q 56 -222 50 -268 Q 38 -244 18 -246 "
                 "Q 0 -238 -18 -246 Q -38 -244 -50 -268 Z", WHITE, INK, OUT)
    beard += path("M -20 -222 q 6 6 12 0 M 8 -226 q 6 6 12 0", None, GREY, OUT_FINE)
    moustache = path("M -26 -270 Q -14 -282 0 -272 Q 14 -282 26 -270 Q 14 -262 0 -268 Q -14 -262 -26 -270 Z",
                     WHITE, INK, 4)
    parts = variant(characters.boy(), "boy", "oldman", m,
                    replace={"hair": [("hair", hair)], "brows": [("brows_normal", brows(False)), ("brows_raised", brows(True))]},
                    extra={"head": beard + path("M -60 -300 Q -66 -290 -60 -282", None, SKIN_LIGHT_SH, OUT_FINE)})
    for p in parts:  # the moustache over every mouth
        if p.name == "mouth":
            p.half = (34, 22)
            p.variants = [(s, b + moustache) for s, b in p.variants]
    return parts


def sash(dy):
    """A gold sash from the left shoulder to the right hip, over the dress."""
    return (path("M -40 %s L -24 %s L 40 %s L 38 %s Z" % (f(-206 + dy), f(-214 + dy), f(-136 + dy), f(-118 + dy)), GOLD, INK, OUT_FINE)
            + path("M -30 %s L 34 %s" % (f(-204 + dy), f(-130 + dy)), None, GOLD_LIGHT, 3))


def miss_real():
    """The real Miss World: brown skin, black hair, a red dress and a gold sash."""
    m = {SKIN_LIGHT: SKIN_BROWN, SKIN_LIGHT_SH: SKIN_BROWN_SH, HAIR_AUBURN: HAIR_BLACK, "#DB8050": "#5A5278",
         PURPLE: RED, PURPLE_DEEP: RED_DEEP, RED: GOLD, HAIR_DARK: HAIR_BLACK}
    return variant(characters.girl(), "girl", "missreal", m, extra={"torso": sash(14)})


def miss_fake():
    """The false Miss World: a blonde wig, a violet dress and the same sash; under her mask, a
    moustache and stubble."""
    m = {SKIN_LIGHT: SKIN_TAN, SKIN_LIGHT_SH: SKIN_TAN_SH, HAIR_AUBURN: GOLD_LIGHT, "#DB8050": "#FFF3C4",
         PURPLE: SKY, PURPLE_DEEP: SKY_DEEP, RED: PURPLE, HAIR_DARK: HAIR_DARK}
    stubble = "".join(circle(x, y, 2.2, SKIN_TAN_SH) for x, y in
                      ((-30, -250), (-22, -240), (-12, -234), (0, -232), (12, -234), (22, -240), (30, -250),
                       (-26, -232 + 8), (26, -232 + 8), (-6, -226), (8, -226)))
    moustache = path("M -28 -252 Q -14 -266 0 -256 Q 14 -266 28 -252 Q 14 -246 0 -250 Q -14 -246 -28 -252 Z",
                     HAIR_DARK, INK, 4)
    parts = variant(characters.girl(), "girl", "missfake", m, extra={"torso": sash(14), "head": stubble})
    for p in parts:
        if p.name == "mouth":
            p.half = (34, 22)
            p.variants = [(s, b + moustache) for s, b in p.variants]
    return parts
