#!/usr/bin/python3
"""Writes, with ezdxf (an independent writer), the DXF reader fixtures of binary files of release
13 on and of the inputs that must be refused or bounded.

Run with Debian's /usr/bin/python3 from this folder; the files are committed, so the tests do
not depend on the installed ezdxf version:  /usr/bin/python3 make_dxf_bounds.py

binary/  one drawing of every kind the 2D import takes, in R2000, R2010 and R2018, each as
         binary and as ASCII (<release>.dxf, <release>_binary.dxf): the two must read the same.
bounds/  each file one case of dxf_bounds_test.cpp's table: what follows the end of the file,
         splines and ellipses whose data make no curve or one beyond what a drawing holds.
"""
import math
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def every_kind(release):
    doc = ezdxf.new(release, setup=True)
    doc.layers.add("CONTOUR", color=3)
    doc.layers.add("AXES", color=1, linetype="CENTER")
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "CONTOUR"})
    msp.add_line((0, 0, 1), (0, 50, 2), dxfattribs={"color": 2, "lineweight": 35})
    msp.add_circle((50, 25), 10, dxfattribs={"layer": "CONTOUR"})
    msp.add_arc((50, 25), 20, 350, 10, dxfattribs={"layer": "AXES"})
    msp.add_text("M20 H7", dxfattribs={"layer": "CONTOUR", "height": 2.5, "insert": (10, 40)})
    msp.add_lwpolyline([(0, 60, 0, 0, 0.5), (20, 60), (10, 70)], format="xyseb", close=True)
    msp.add_polyline2d([(30, 60), (40, 60), (40, 70)], dxfattribs={"color": 4})
    msp.add_ellipse((70, 60), major_axis=(10, 0), ratio=0.5, start_param=0.5, end_param=4)
    msp.add_open_spline([(0, 90), (10, 100), (20, 90), (30, 100)])
    msp.add_point((5, 5), dxfattribs={"layer": "CONTOUR"})
    msp.add_solid([(20, 80), (30, 80), (20, 85), (30, 85)])
    blk = doc.blocks.new("SCREW", base_point=(1, 1))
    blk.add_circle((1, 1), 2)
    blk.add_line((-1, 1), (3, 1), dxfattribs={"layer": "AXES"})
    blk.add_attdef("NAME", (1, -2), dxfattribs={"height": 1})
    ref = msp.add_blockref("SCREW", (70, 10), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 90})
    ref.add_attrib("NAME", "M6x20", (70, 6), dxfattribs={"height": 1})
    msp.add_linear_dim(base=(0, -10), p1=(0, 0), p2=(100, 0)).render()
    msp.add_mtext("left out", dxfattribs={"insert": (0, 120)})
    return doc


def binary_files():
    folder = os.path.join(HERE, "binary")
    os.makedirs(folder, exist_ok=True)
    for release in ("R2000", "R2010", "R2018"):
        doc = every_kind(release)
        doc.saveas(os.path.join(folder, f"{release.lower()}.dxf"))
        doc.saveas(os.path.join(folder, f"{release.lower()}_binary.dxf"), fmt="bin")


def a_line(msp):
    msp.add_line((0, 0), (10, 5))


def saved(name, make, release="R2000", after=b""):
    doc = ezdxf.new(release)
    make(doc.modelspace())
    path = os.path.join(HERE, "bounds", name)
    doc.saveas(path)
    if after:
        with open(path, "ab") as f:
            f.write(after)


def spline(msp, control, knots, degree=3):
    s = msp.add_open_spline(control, degree=degree, knots=knots)
    return s


def bounds_files():
    os.makedirs(os.path.join(HERE, "bounds"), exist_ok=True)
    # What follows "0 EOF": blank lines, a ^Z, NUL bytes of padding.
    saved("eof_blank_lines.dxf", a_line, after=b"\n\n  \n")
    saved("eof_ctrl_z.dxf", a_line, after=b"\x1a")
    saved("eof_nul_padding.dxf", a_line, after=b"\0" * 600)
    # FreeCAD's degenerate edges: a SPLINE of no length (its control points coincide), and one
    # whose knots are all 0.
    saved("spline_one_point.dxf", lambda m: spline(m, [(5, 5, 0)] * 4, [0, 0, 0, 0, 1, 1, 1, 1]))
    saved("spline_knots_zero.dxf", lambda m: spline(m, [(0, 0), (1, 1), (2, 0), (3, 1)], [0] * 8))
    # Control points at 1e300, an ELLIPSE of an axis of 1e100.
    saved("spline_far.dxf", lambda m: spline(m, [(0, 0), (1e300, 1), (2, -1e300), (3, 1)], [0, 0, 0, 0, 1, 1, 1, 1]))
    saved("ellipse_far.dxf", lambda m: m.add_ellipse((0, 0), major_axis=(1e100, 0), ratio=0.5))
    # A full ELLIPSE nearly a circle (written as an ARC of equal angles), one whose end parameter
    # is 1e6 rad (drawn whole), and a helix (not planar).
    saved("ellipse_near_circle.dxf", lambda m: m.add_ellipse((3, 4), major_axis=(10, 0), ratio=0.9999999,
                                                             start_param=0, end_param=2 * math.pi))
    saved("ellipse_end_1e6.dxf", lambda m: m.add_ellipse((0, 0), major_axis=(10, 0), ratio=0.5, start_param=0,
                                                         end_param=1e6))
    helix = [(10 * math.cos(t / 4), 10 * math.sin(t / 4), t) for t in range(13)]
    saved("spline_helix.dxf", lambda m: m.add_spline_control_frame(helix))
    # An ellipse so flat that its tolerance asks for millions of pieces, and a file of lines
    # whose line ends are CR alone (its only "line" is the whole file).
    saved("ellipse_needle.dxf", lambda m: m.add_ellipse((0, 0), major_axis=(1e9, 0), ratio=1e-9))
    doc = ezdxf.new("R12")
    for i in range(400):
        doc.modelspace().add_line((i, 0), (i, 10))
    path = os.path.join(HERE, "bounds", "cr_only.dxf")
    doc.saveas(path)
    with open(path, "rb") as f:
        text = f.read().replace(b"\r\n", b"\n").replace(b"\n", b"\r")
    with open(path, "wb") as f:
        f.write(text)


if __name__ == "__main__":
    binary_files()
    bounds_files()
