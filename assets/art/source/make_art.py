#!/usr/bin/env python3
"""Writes the shell art, level 1's art and the two skeletons under assets/ (standard library only).

Run: python3 assets/art/source/make_art.py. Character parts are drawn in one shared space with each
part's viewBox centred on its joint, so the skeleton positions come out of the same numbers.
"""
import animations
import characters
import level1
import shell
from svgkit import write


def skeleton(parts, clips):
    byname = {p.name: p for p in parts}
    out = []
    for p in parts:
        for stem, body in p.variants:
            write("art/level1/%s.svg" % stem, characters.part_svg(p, body))
        if p.parent is None:  # the root sits on the character's own object, whose origin is at the feet
            pos = [0, round(-p.joint[1] / 100.0, 3)]
        else:
            q = byname[p.parent]
            pos = [round((p.joint[0] - q.joint[0]) / 100.0, 3), round(-(p.joint[1] - q.joint[1]) / 100.0, 3)]
        out.append({"name": p.name, "sprite": "art/level1/%s.svg" % p.variants[0][0], "parent": p.parent,
                    "position": pos, "rotation": 0, "order": p.order})
    return {"parts": out, "animations": clips(out)}


if __name__ == "__main__":
    write("skeletons/boy.json", animations.dump(skeleton(characters.boy(), animations.boy)))
    write("skeletons/girl.json", animations.dump(skeleton(characters.girl(), animations.girl)))
    level1.build()
    shell.build()
