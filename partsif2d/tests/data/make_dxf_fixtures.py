#!/usr/bin/python3
"""Writes the DXF reader fixtures of the partsif2d tests with ezdxf (an independent writer).

Run with Debian's /usr/bin/python3 from this folder; the files are committed, so the tests do
not depend on the installed ezdxf version:  /usr/bin/python3 make_dxf_fixtures.py
"""
import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def r12_drawing():
    doc = ezdxf.new("R12", setup=False)
    doc.linetypes.add("DASHED", pattern=[0.75, 0.5, -0.25], description="__ __ __")
    doc.linetypes.add("CENTER", pattern=[1.0, 0.5, -0.25, 0.0, -0.25], description="__ . __ .")
    doc.layers.add("CONTOUR", color=3, linetype="CONTINUOUS")
    doc.layers.add("AXES", color=1, linetype="CENTER")
    doc.layers.add("HIDDEN", color=5, linetype="DASHED")
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "CONTOUR"})
    msp.add_line((0, 0, 1), (0, 50, 2), dxfattribs={"layer": "HIDDEN", "color": 2})
    msp.add_line((-10, 25), (110, 25), dxfattribs={"layer": "AXES", "linetype": "DASHED"})
    msp.add_circle((50, 25), 10, dxfattribs={"layer": "CONTOUR"})
    msp.add_arc((50, 25), 20, 350, 10, dxfattribs={"layer": "CONTOUR"})
    msp.add_arc((0, 0), 5, 0, 3, dxfattribs={"layer": "AXES"})
    msp.add_text("%%c20 H7", dxfattribs={"layer": "CONTOUR", "height": 2.5, "insert": (10, 40)})
    t = msp.add_text("Mitte", dxfattribs={"height": 3.5, "rotation": 30, "width": 0.8})
    t.set_pos((60, 45), align="MIDDLE_CENTER")
    msp.add_polyline2d([(0, 60), (20, 60), (10, 70)], close=True, dxfattribs={"layer": "CONTOUR"})
    pl = msp.add_polyline2d([(30, 60), (40, 60), (40, 70)], dxfattribs={"color": 4})
    pl.vertices[0].dxf.bulge = 0.5
    msp.add_point((5, 5), dxfattribs={"layer": "CONTOUR"})
    msp.add_trace([(0, 80), (10, 80), (0, 82), (10, 82)])
    msp.add_solid([(20, 80), (30, 80), (20, 90), (30, 90)], dxfattribs={"color": 6})
    msp.add_3dface([(40, 80, 0), (50, 80, 0), (50, 90, 1), (40, 90, 1)])
    blk = doc.blocks.new("SCREW", base_point=(1, 1))
    blk.add_circle((1, 1), 2)
    blk.add_line((-1, 1), (3, 1), dxfattribs={"layer": "AXES"})
    blk.add_attdef("NAME", (1, -2), dxfattribs={"height": 1})
    ref = msp.add_blockref("SCREW", (70, 10), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 90})
    ref.add_attrib("NAME", "M6x20", (70, 6), dxfattribs={"height": 1})
    msp.add_blockref("UNDEFINED_BLOCK", (80, 10))
    dim = msp.add_linear_dim(base=(0, -10), p1=(0, 0), p2=(100, 0))
    dim.render()
    msp.dxf.extmin = (-10, -10, 0)
    msp.dxf.extmax = (110, 90, 0)
    return doc


def r2000_lwpolyline():
    doc = ezdxf.new("R2000", setup=False)
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (10, 0), (10, 10), (0, 10)], close=True, dxfattribs={"layer": "0"})
    msp.add_lwpolyline([(20, 0), (30, 0), (30, 10), (20, 10)], close=False, dxfattribs={"color": 3})
    msp.add_lwpolyline([(40, 0)])
    msp.add_line((0, 0), (5, 5))
    msp.dxf.extmin = (0, 0, 0)
    msp.dxf.extmax = (40, 10, 0)
    return doc


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    doc = r12_drawing()
    doc.saveas(os.path.join(out, "ezdxf_r12.dxf"))
    doc.saveas(os.path.join(out, "ezdxf_r12_binary.dxf"), fmt="bin")
    r2000_lwpolyline().saveas(os.path.join(out, "ezdxf_r2000.dxf"))


if __name__ == "__main__":
    main()
