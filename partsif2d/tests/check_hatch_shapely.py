"""Checks hatch lines against shapely: the scan lines y = k * spacing of the hatch frame, from the
outline's smallest to its largest x, intersected with the outline minus its holes."""
import json
import math
import sys

from shapely import affinity
from shapely.geometry import LineString, Polygon
from shapely.ops import unary_union

TOL = 1e-6


def to_frame(geom, angle, ref):
    moved = affinity.translate(geom, -ref[0], -ref[1])
    return affinity.rotate(moved, -angle, origin=(0, 0), use_radians=False)


def segments(geom):
    if geom.is_empty:
        return []
    parts = getattr(geom, "geoms", [geom])
    out = []
    for g in parts:
        if isinstance(g, LineString) and g.length > TOL:
            (x1, y1), (x2, y2) = g.coords[0], g.coords[-1]
            out.append((round(y1, 5), min(x1, x2), max(x1, x2)))
    return out


def expected(case):
    outer = to_frame(Polygon(case["outer"]), case["angle"], case["ref"])
    holes = [to_frame(Polygon(h), case["angle"], case["ref"]) for h in case["holes"]]
    region = outer.difference(unary_union(holes)) if holes else outer
    x0, y0, x1, y1 = outer.bounds
    sp = case["spacing"]
    ys = []
    k = 0
    while k * sp < y1:
        if k * sp >= y0:
            ys.append(k * sp)
        k += 1
    k = -1
    while k * sp > y0:
        if k * sp <= y1:
            ys.append(k * sp)
        k -= 1
    out = []
    for y in ys:
        out += segments(LineString([(x0, y), (x1, y)]).intersection(region))
    return sorted(out)


def got(case):
    out = []
    for x1, y1, x2, y2 in case["lines"]:
        seg = to_frame(LineString([(x1, y1), (x2, y2)]), case["angle"], case["ref"])
        (a, b), (c, d) = seg.coords[0], seg.coords[-1]
        if abs(b - d) > TOL:
            return None
        out.append((round(b, 5), min(a, c), max(a, c)))
    return sorted(out)


def main():
    cases = json.load(open(sys.argv[1]))
    bad = 0
    for n, case in enumerate(cases):
        want, have = expected(case), got(case)
        same = have is not None and len(want) == len(have) and all(
            abs(w[0] - h[0]) < 1e-4 and abs(w[1] - h[1]) < TOL and abs(w[2] - h[2]) < TOL for w, h in zip(want, have))
        if not same:
            bad += 1
            print(f"case {n}: want {len(want)} lines, got {None if have is None else len(have)}")
            for w, h in zip(want, have or []):
                if not (abs(w[1] - h[1]) < TOL and abs(w[2] - h[2]) < TOL):
                    print("  first difference:", w, h)
                    break
    total = sum(len(c["lines"]) for c in cases)
    print(f"{len(cases) - bad} of {len(cases)} cases agree ({total} lines)")
    return 1 if bad or total == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
