#!/usr/bin/python3
"""Writes kernel_import.dxf, the drawing of the kernel's DXF import test, with ezdxf, and prints
the entity counts and the extents ezdxf gives for it."""
import pathlib
import sys

import ezdxf
from ezdxf import bbox

out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).with_name("kernel_import.dxf"))
doc = ezdxf.new("R2000")
msp = doc.modelspace()
msp.add_line((0, 0, 0), (100, 0, 0))
msp.add_line((100, 0, 0), (100, 50, 0))
msp.add_arc((50, 50), 20, 0, 90)
msp.add_circle((-10, 20), 15)
msp.add_lwpolyline([(0, 60), (30, 60), (30, 80)], close=True)
msp.add_polyline2d([(120, -5), (130, 10)])
msp.add_text("M10", dxfattribs={"height": 5, "insert": (40, 20)})
doc.saveas(out)

read = ezdxf.readfile(out).modelspace()
for kind in ("LINE", "ARC", "CIRCLE", "LWPOLYLINE", "POLYLINE", "TEXT"):
    print(kind, len(read.query(kind)))
box = bbox.extents(read.query("LINE ARC CIRCLE LWPOLYLINE POLYLINE"))
print("extents", box.extmin, box.extmax)
