#!/usr/bin/env python3
"""Writes the shell art, the levels' art and the skeletons under assets/ (standard library only).

Run: python3 assets/art/source/make_art.py. Character parts are drawn in one shared space with each
part's viewBox centred on its joint, so the skeleton positions come out of the same numbers.
"""
import animations
import characters
import level1
import level2
import level3
import level4
import level5
import level6
import level7
import level8
import level9
import level10
import level11
import level12
import level13
import level14
import level15
import level16
import level17
import level18
import level19
import level20
import level21
import level22
import level23
import level24
import level25
import level26
import level27
import level28
import level29
import level30
import house_ads
import shell
from svgkit import write


def skeleton(parts, clips, folder="level1", write_parts=True):
    """The skeleton file's record; the parts' SVGs go to art/<folder>/ unless another skeleton
    already wrote them."""
    byname = {p.name: p for p in parts}
    out = []
    for p in parts:
        for stem, body in p.variants if write_parts else ():
            write("art/%s/%s.svg" % (folder, stem), characters.part_svg(p, body))
        if p.parent is None:  # the root sits on the character's own object, whose origin is at the feet
            pos = [0, round(-p.joint[1] / 100.0, 3)]
        else:
            q = byname[p.parent]
            pos = [round((p.joint[0] - q.joint[0]) / 100.0, 3), round(-(p.joint[1] - q.joint[1]) / 100.0, 3)]
        out.append({"name": p.name, "sprite": "art/%s/%s.svg" % (folder, p.variants[0][0]), "parent": p.parent,
                    "position": pos, "rotation": 0, "order": p.order})
    return {"parts": out, "animations": clips(out)}


if __name__ == "__main__":
    write("skeletons/boy.json", animations.dump(skeleton(characters.boy(), animations.boy)))
    write("skeletons/girl.json", animations.dump(skeleton(characters.girl(), animations.girl)))
    level1.build()
    level2.build(skeleton)
    level3.build(skeleton)
    level4.build(skeleton)
    level5.build(skeleton)
    level6.build(skeleton)
    level7.build(skeleton)
    level8.build(skeleton)
    level9.build(skeleton)
    level10.build(skeleton)
    level11.build(skeleton)
    level12.build(skeleton)
    level13.build(skeleton)
    level14.build(skeleton)
    level15.build(skeleton)
    level16.build(skeleton, dog_start=(-4.2, -8.7), dog_end=(0.4, -10.1))
    level17.build(skeleton)
    level18.build(skeleton)
    level19.build(skeleton)
    level20.build(skeleton)
    level21.build(skeleton)
    level22.build(skeleton)
    level23.build(skeleton)
    level24.build(skeleton)
    level25.build(skeleton)
    level26.build(skeleton)
    level27.build(skeleton)
    level28.build(skeleton)
    level29.build(skeleton)
    level30.build(skeleton)
    shell.build()
    house_ads.build()
