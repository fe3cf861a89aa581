"""Checks hidden-line pieces (mode 2) against shapely: each line minus the outline with holes."""
import json
import sys

from shapely.geometry import LineString, Polygon
from shapely.ops import unary_union

TOL = 1e-6


def norm(seg):
    (a, b), (c, d) = seg
    return tuple(round(v, 9) for v in ((a, b, c, d) if (a, b) <= (c, d) else (c, d, a, b)))


def expected(region, line):
    rest = LineString([line[:2], line[2:]]).difference(region)
    parts = [] if rest.is_empty else list(getattr(rest, "geoms", [rest]))
    return sorted(norm((g.coords[0], g.coords[-1])) for g in parts if g.length > TOL)


def main():
    cases = json.load(open(sys.argv[1]))
    bad = total = 0
    for n, case in enumerate(cases):
        outer = Polygon(case["outer"])
        holes = [Polygon(h) for h in case["holes"]]
        region = outer.difference(unary_union(holes)) if holes else outer
        for m, item in enumerate(case["lines"]):
            want = expected(region, item["line"])
            have = sorted(norm(((p[0], p[1]), (p[2], p[3]))) for p in item["pieces"])
            total += len(have)
            ok = len(want) == len(have) and all(abs(w - h) < TOL for a, b in zip(want, have) for w, h in zip(a, b))
            if not ok:
                bad += 1
                print(f"case {n} line {m}: want {want}\n  got {have}")
    print(f"{sum(len(c['lines']) for c in cases) - bad} lines agree ({total} pieces), {bad} differ")
    return 1 if bad or total == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
