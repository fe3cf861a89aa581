#!/usr/bin/python3
"""Compares the world geometry of DXF files, as ezdxf (an independent reader) places it, with
what a test found.

usage: check_world_geometry.py <folder> [tolerance]
       check_world_geometry.py --same <a.dxf> <b.dxf> [tolerance]

For every <name>.dxf of the folder, <name>.json holds what the test's side made of the file:
{"lines": [[x1, y1, z1, x2, y2, z2], ...],
 "arcs": [{"centre": [x, y, z], "radius": r, "normal": [x, y, z], "start": [...], "end": [...],
           "full": bool}, ...]}
ezdxf's side: LINE, ARC and CIRCLE as they are, in the world (their extrusion direction's plane
placed by the arbitrary axis algorithm); LWPOLYLINE and POLYLINE as their segments (lines, and
arcs for bulges); INSERT (MINSERT too) as its block's entities placed, nested references in
turn. Arcs are compared as curves: an arc about -n from e to s is the arc about n from s to e. With
--same, the geometry of b.dxf must be that of a.dxf (a drawing written from one read).
Coordinates match within the tolerance (default 1e-6).
Exits 0 when every file matches, else prints what differs and exits 1.
"""
import json
import math
import pathlib
import sys

import ezdxf
from ezdxf.math import Vec3


def flat(entity, out):
    kind = entity.dxftype()
    if kind == "LINE":
        out["lines"].append(list(entity.dxf.start) + list(entity.dxf.end))
    elif kind in ("ARC", "CIRCLE"):
        ocs = entity.ocs()
        arc = {
            "centre": list(ocs.to_wcs(entity.dxf.center)),
            "radius": entity.dxf.radius,
            "normal": list(Vec3(entity.dxf.extrusion).normalize()),
            "full": kind == "CIRCLE",
        }
        if kind == "ARC":
            arc["start"], arc["end"] = list(entity.start_point), list(entity.end_point)
            arc["full"] = math.isclose((entity.dxf.end_angle - entity.dxf.start_angle) % 360, 0, abs_tol=1e-9)
        out["arcs"].append(arc)
    elif kind in ("LWPOLYLINE", "POLYLINE"):
        for part in entity.virtual_entities():
            flat(part, out)
    elif kind == "INSERT":
        cells = entity.multi_insert() if entity.mcount > 1 else [entity]
        for cell in cells:
            for part in cell.virtual_entities():
                flat(part, out)
    elif kind == "ELLIPSE":
        out["ellipses"] = out.get("ellipses", 0) + 1


def close(a, b, tol):
    return len(a) == len(b) and all(math.isclose(x, y, abs_tol=tol) for x, y in zip(a, b))


def same_line(a, b, tol):
    return close(a, b, tol) or close(a, b[3:] + b[:3], tol)


def same_arc(a, b, tol):
    if a["full"] != b["full"] or not close(a["centre"], b["centre"], tol):
        return False
    if not math.isclose(a["radius"], b["radius"], abs_tol=tol):
        return False
    if close(a["normal"], b["normal"], 1e-9):
        ends = (b.get("start"), b.get("end"))
    elif close(a["normal"], [-x for x in b["normal"]], 1e-9):
        ends = (b.get("end"), b.get("start"))
    else:
        return False
    return a["full"] or (close(a["start"], ends[0], tol) and close(a["end"], ends[1], tol))


def unmatched(ours, theirs, same, tol):
    left = list(theirs)
    missing = []
    for item in ours:
        for i, other in enumerate(left):
            if same(item, other, tol):
                del left[i]
                break
        else:
            missing.append(item)
    return missing, left


def world(dxf):
    out = {"lines": [], "arcs": []}
    for entity in ezdxf.readfile(dxf).modelspace():
        flat(entity, out)
    return out


def differences(name, ours, theirs, tol):
    found = []
    for key, same in (("lines", same_line), ("arcs", same_arc)):
        missing, extra = unmatched(ours.get(key, []), theirs[key], same, tol)
        if missing or extra:
            found.append(f"{name} {key}: ours only {missing}, ezdxf only {extra}")
    if theirs.get("ellipses"):
        found.append(f"{name}: ezdxf made {theirs['ellipses']} ellipses")
    return found


def main():
    args = sys.argv[1:]
    if args[0] == "--same":
        tol = float(args[3]) if len(args) > 3 else 1e-6
        first = world(args[1])
        if not first["lines"] and not first["arcs"]:
            print(f"{args[1]}: no geometry")
            sys.exit(1)
        found = differences(args[2], first, world(args[2]), tol)
        if found:
            print("\n".join(found))
        sys.exit(1 if found else 0)
    folder = pathlib.Path(args[0])
    tol = float(args[1]) if len(args) > 1 else 1e-6
    failed = False
    for dxf in sorted(folder.glob("*.dxf")):
        ours = json.loads(dxf.with_suffix(".json").read_text())
        try:
            theirs = world(dxf)
        except Exception as e:  # a file ezdxf cannot read fails the check with the rest
            failed = True
            print(f"{dxf.name}: ezdxf cannot read it: {e!r}")
            continue
        found = differences(dxf.name, ours, theirs, tol)
        if found:
            failed = True
            print("\n".join(found))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
