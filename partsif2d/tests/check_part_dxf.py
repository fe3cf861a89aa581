#!/usr/bin/python3
"""Checks the fixture part as written to DXF, with ezdxf as the independent reader.

usage: check_part_dxf.py <file.dxf>

The file must load and audit cleanly; it holds the polygon's three edges, the text, the circle,
the contour's four lines, and the ellipse quarter (a = 100, b = 50, centre (100, 0)) as a chain of
arcs and lines from (200, 0) to (100, 50) whose points all lie within b^2/(500 a) = 0.05 of the
ellipse.
"""
import math
import sys

import ezdxf

TOL = 50.0 * 50.0 / (500.0 * 100.0)


def off_ellipse(x, y):
    # Distance to the ellipse: the nearest of dense samples, refined by a golden-section search.
    def d(t):
        return math.hypot(x - 100.0 - 100.0 * math.cos(t), y - 50.0 * math.sin(t))
    n = 720
    k = min(range(n), key=lambda i: d(2 * math.pi * i / n))
    lo, hi = 2 * math.pi * (k - 1) / n, 2 * math.pi * (k + 1) / n
    g = (math.sqrt(5) - 1) / 2
    for _ in range(60):
        a, b = hi - g * (hi - lo), lo + g * (hi - lo)
        if d(a) < d(b):
            hi = b
        else:
            lo = a
    return d((lo + hi) / 2)


def samples(e):
    if e.dxftype() == "LINE":
        s, t = e.dxf.start, e.dxf.end
        return [(s.x + (t.x - s.x) * k / 20, s.y + (t.y - s.y) * k / 20) for k in range(21)]
    c, r = e.dxf.center, e.dxf.radius
    a0, a1 = e.dxf.start_angle, e.dxf.end_angle
    if a1 < a0:
        a1 += 360
    return [(c.x + r * math.cos(math.radians(a0 + (a1 - a0) * k / 20)),
             c.y + r * math.sin(math.radians(a0 + (a1 - a0) * k / 20))) for k in range(21)]


def main():
    doc = ezdxf.readfile(sys.argv[1])
    auditor = doc.audit()
    if auditor.has_errors:
        print("audit errors:", [str(e) for e in auditor.errors])
        return 1
    msp = list(doc.modelspace())
    kinds = [e.dxftype() for e in msp]
    if kinds.count("TEXT") != 1 or kinds.count("CIRCLE") != 1:
        print("kinds:", kinds)
        return 1
    text = next(e for e in msp if e.dxftype() == "TEXT")
    if text.dxf.text != "M12 DIN 933":
        print("text:", text.dxf.text)
        return 1
    # Pieces of the ellipse: everything right of x = 100 and above y = 0.
    pieces = [e for e in msp if e.dxftype() in ("LINE", "ARC") and all(
        p[0] >= 100 - 1e-4 and p[1] >= -1e-4 for p in samples(e)[::20])]
    if len(pieces) < 2:
        print("no ellipse pieces:", kinds)
        return 1
    worst = max(off_ellipse(*p) for e in pieces for p in samples(e))
    if worst > TOL + 1e-9:
        print("piece off the ellipse by", worst)
        return 1
    ends = sorted((round(p[0], 3) + 0.0, round(p[1], 3) + 0.0) for e in pieces for p in samples(e)[::20])
    if (200.0, 0.0) not in ends or (100.0, 50.0) not in ends:
        print("chain ends:", ends[:3], ends[-3:])
        return 1
    lines = kinds.count("LINE") - sum(1 for e in pieces if e.dxftype() == "LINE")
    if lines != 7:
        print("lines outside the ellipse:", lines)
        return 1
    print("ok", len(pieces), "pieces, worst", worst)
    return 0


if __name__ == "__main__":
    sys.exit(main())
