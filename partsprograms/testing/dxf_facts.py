"""The drawings of a parts-program table test as ezdxf reads them, all files in one process.

Usage: dxf_facts.py <file.dxf>...
Prints one JSON object: per file the audit's error and fix counts, the extents of its curves
(exact for arcs; null when there are none) and the model space's lines, arcs, circles and
polylines (2D coordinates, layer and line type). A file that cannot be read gets {"error": text}.
"""
import json
import sys

import ezdxf
from ezdxf import bbox

CURVES = ("LINE", "ARC", "CIRCLE", "LWPOLYLINE", "POLYLINE", "ELLIPSE", "SPLINE")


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
    msp = doc.modelspace()
    curves = [e for e in msp if e.dxftype() in CURVES]
    extents = None
    if curves:
        box = bbox.extents(curves, fastflag=False)
        extents = [round(v, 9) for v in (box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y)]
    return {
        "audit_errors": len(auditor.errors),
        "audit_fixes": len(auditor.fixes),
        "extents": extents,
        "entities": [entity(e) for e in msp],
    }


def main(paths):
    out = {}
    for path in paths:
        try:
            out[path] = facts(path)
        except (IOError, ezdxf.DXFError) as error:
            out[path] = {"error": str(error)}
    print(json.dumps(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
