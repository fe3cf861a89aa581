#!/usr/bin/python3
"""Audits one IVTEFU2KT view written as DXF and checks its extents.

usage: ivtefu2kt_dxf_check.py <view.dxf> <xmin> <ymin> <xmax> <ymax> [<x> <y> ...]

The extents are those of the drawn lines, arcs and circles (the information entity carries no
geometry); they must match the given box within 0.01. Each further x y pair must be the end of a
drawn line. Prints the audit and the extents found.
"""
import sys

import ezdxf
from ezdxf import bbox


def main():
    path = sys.argv[1]
    want = [float(v) for v in sys.argv[2:6]]
    ends = [float(v) for v in sys.argv[6:]]
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        auditor.print_error_report()
        print(f"{path}: audit found {len(auditor.errors)} errors")
        return 1
    msp = doc.modelspace()
    curves = [e for e in msp if e.dxftype() in ("LINE", "ARC", "CIRCLE", "LWPOLYLINE", "POLYLINE")]
    if not curves:
        print(f"{path}: no curves")
        return 1
    box = bbox.extents(curves, fastflag=False)
    got = [box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y]
    print(f"{path}: {len(curves)} curves, extents {got}")
    if any(abs(g - w) > 0.01 for g, w in zip(got, want)):
        print(f"expected extents {want}")
        return 1
    line_ends = [(p.x, p.y) for e in msp.query("LINE") for p in (e.dxf.start, e.dxf.end)]
    for x, y in zip(ends[0::2], ends[1::2]):
        if not any(abs(x - lx) < 0.01 and abs(y - ly) < 0.01 for lx, ly in line_ends):
            print(f"no line ends at ({x}, {y})")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
