"""The geometry of DXF drawings as ezdxf reads them, for the TE family tests.

Usage: dxf_facts.py <file.dxf>...
Prints one JSON object: per file the audit's error and fix counts and the model space's lines,
arcs and circles (2D coordinates, layer and line type). Exits 1 when a file cannot be read.
"""
import json
import sys

import ezdxf


def xy(point):
    return [round(point[0], 9), round(point[1], 9)]


def entity(e):
    kind = e.dxftype()
    d = {"type": kind, "layer": e.dxf.layer, "linetype": e.dxf.linetype}
    if kind == "LINE":
        d.update(start=xy(e.dxf.start), end=xy(e.dxf.end))
    elif kind in ("ARC", "CIRCLE"):
        d.update(center=xy(e.dxf.center), radius=e.dxf.radius)
        if kind == "ARC":
            d.update(start_angle=e.dxf.start_angle, end_angle=e.dxf.end_angle)
    elif kind in ("POLYLINE", "LWPOLYLINE"):
        points = e.points() if kind == "POLYLINE" else e.get_points("xy")
        d.update(points=[xy(p) for p in points], closed=bool(e.is_closed))
    return d


def facts(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    return {
        "audit_errors": len(auditor.errors),
        "audit_fixes": len(auditor.fixes),
        "entities": [entity(e) for e in doc.modelspace()],
    }


def main(paths):
    out = {}
    for path in paths:
        try:
            out[path] = facts(path)
        except (IOError, ezdxf.DXFError) as error:
            print(f"{path}: {error}", file=sys.stderr)
            return 1
    print(json.dumps(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
