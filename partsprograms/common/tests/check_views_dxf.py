#!/usr/bin/python3
"""Reads the drawing of the shared 2D routines with ezdxf.

usage: check_views_dxf.py <file.dxf> <lines> <circles> <arcs>

The file must load and audit without errors, hold exactly the given numbers of LINE, CIRCLE and
ARC entities and nothing else, and every coordinate and radius must be finite (radii positive).
"""
import math
import sys

import ezdxf


def main():
    path, expected = sys.argv[1], [int(v) for v in sys.argv[2:5]]
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        print("audit errors:", [str(e) for e in auditor.errors])
        return 1
    msp = list(doc.modelspace())
    kinds = [e.dxftype() for e in msp]
    counts = [kinds.count("LINE"), kinds.count("CIRCLE"), kinds.count("ARC")]
    if counts != expected or sum(counts) != len(kinds):
        print("entities:", sorted(set(kinds)), counts, "expected", expected)
        return 1
    for e in msp:
        if e.dxftype() == "LINE":
            values = list(e.dxf.start) + list(e.dxf.end)
        else:
            values = list(e.dxf.center) + [e.dxf.radius]
            if e.dxf.radius <= 0:
                print("radius", e.dxf.radius)
                return 1
        if not all(math.isfinite(v) for v in values):
            print("not finite:", e.dxftype(), values)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
