#!/usr/bin/python3
"""Checks drawn IVTEAN1KT views with ezdxf: each DXF passes the audit, has a PNG next to it, spans
the expected extents and, for end view 4, holds the flange holes on their pitch circle.

usage: check_ivtean1kt_dxf.py CASE...
  CASE = file.dxf=x0,y0,x1,y1[,r:first:pitch:count][,png]
  r: hole radius; first: angle of the first hole from +y (degrees); pitch: degrees; count: holes.
  png: a non-empty PNG rendering lies next to the DXF.
  The ring may run either way round.
"""
import math
import os
import sys

import ezdxf
from ezdxf import bbox

TOL = 1e-6


def ring_matches(centres, first, pitch, count, sense):
    for i in range(count):
        want = sense * (first + i * pitch)
        if not any(abs(math.remainder(a - want, 360.0)) < 1e-4 for a in centres):
            return False
    return True


def check(case):
    path, checks = case.split("=", 1)
    fields = checks.split(",")
    x0, y0, x1, y1 = map(float, fields[:4])
    errors = []
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        errors.append(f"audit: {[e.message for e in auditor.errors]}")
    png = os.path.splitext(path)[0] + ".png"
    if "png" in fields[4:] and (not os.path.isfile(png) or os.path.getsize(png) == 0):
        errors.append("no PNG rendering")
    msp = doc.modelspace()
    ext = bbox.extents(msp)
    got = (ext.extmin.x, ext.extmin.y, ext.extmax.x, ext.extmax.y)
    if any(abs(g - w) > TOL for g, w in zip(got, (x0, y0, x1, y1))):
        errors.append(f"extents {got}, expected {(x0, y0, x1, y1)}")
    for ring in (f for f in fields[4:] if ":" in f):
        r, first, pitch, count = ring.split(":")
        r, first, pitch, count = float(r), float(first), float(pitch), int(count)
        centres = [
            math.degrees(math.atan2(-c.dxf.center.x, c.dxf.center.y))
            for c in msp.query("CIRCLE")
            if abs(c.dxf.radius - r) < TOL
        ]
        if len(centres) != count:
            errors.append(f"{len(centres)} holes of radius {r}, expected {count}")
        elif not (ring_matches(centres, first, pitch, count, 1) or ring_matches(centres, first, pitch, count, -1)):
            errors.append(f"holes at {sorted(centres)}, expected {count} from {first} every {pitch}")
    return [f"{os.path.basename(path)}: {e}" for e in errors]


def main():
    errors = [e for case in sys.argv[1:] for e in check(case)]
    for e in errors:
        print(e)
    print(f"checked {len(sys.argv) - 1} drawings")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
