#!/usr/bin/python3
"""Writes the fixtures of the kinds a drawing keeps with ezdxf (an independent writer), each in
the releases that hold it: R12, R2000, R2010 and R2018.

Run with Debian's /usr/bin/python3 from this folder; the files are committed, so the tests do
not depend on the installed ezdxf version:  /usr/bin/python3 make_kind_fixtures.py [kind...]

- points_<release>.dxf: POINT, SOLID, TRACE, a 3DFACE in a plane of the drawing's (one edge
  invisible) and one that is not, two linear DIMENSIONs (ticks, and SOLID arrowheads, of their
  blocks).
- meshes_<release>.dxf: a polygon mesh (POLYLINE flag 16, M x N vertices) and a polyface mesh
  (flag 64: vertices and face records), beside a line; a block of a polyface referenced scaled.
- paper_<release>.dxf: the model's line and circle; a line and a text on the paper space of
  the first layout, a circle on a second layout.
- layers_<release>.dxf: entities on a frozen layer, on an off layer and on a plain one.
- texts_<release>.dxf: only TEXT; empty_<release>.dxf: no entity.
- uneven_<release>.dxf: a block of an ARC, a CIRCLE, a line and a POLYLINE of bulged and straight
  segments (closed) referenced scaled unevenly, turned, and mirrored.
"""
import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
RELEASES = {"r12": "R12", "r2000": "R2000", "r2010": "R2010", "r2018": "R2018"}


def points(doc):
    msp = doc.modelspace()
    msp.add_point((5, 5))
    msp.add_point((15, 5, 2), dxfattribs={"color": 3})
    msp.add_solid([(20, 0), (30, 0), (20, 10), (30, 10)], dxfattribs={"color": 6})
    msp.add_solid([(40, 0), (50, 0), (45, 8)])  # a triangle: three corners
    msp.add_trace([(0, 20), (10, 20), (0, 22), (10, 22)])
    msp.add_3dface([(60, 0, 3), (70, 0, 3), (70, 10, 3), (60, 10, 3)], dxfattribs={"invisible": 2})
    msp.add_3dface([(80, 0, 0), (90, 0, 0), (90, 10, 5)])  # tilted, a triangle
    msp.add_line((0, -5), (100, -5))
    dim = msp.add_linear_dim(base=(0, -15), p1=(0, -5), p2=(100, -5))
    dim.render()
    # The standard style's arrowheads are closed and filled: SOLIDs of the dimension's block.
    dim = msp.add_linear_dim(base=(-10, 0), p1=(0, 0), p2=(0, 20), angle=90, dimstyle="Standard")
    dim.render()


def meshes(doc):
    msp = doc.modelspace()
    msp.add_line((0, -5), (40, -5))
    mesh = msp.add_polymesh(size=(3, 4))
    for m in range(3):
        for n in range(4):
            mesh.set_mesh_vertex((m, n), (10 * m, 10 * n, m * n))
    face = msp.add_polyface()
    face.append_face([(50, 0, 0), (60, 0, 0), (60, 10, 0), (50, 10, 0)])
    face.append_face([(60, 0, 0), (70, 0, 5), (70, 10, 5), (60, 10, 0)])
    face.append_face([(50, 10, 0), (60, 10, 0), (55, 20, 2)])
    blk = doc.blocks.new("FACES")
    inner = blk.add_polyface()
    inner.append_face([(0, 0, 0), (10, 0, 0), (5, 8, 3)])
    msp.add_blockref("FACES", (100, 0), dxfattribs={"xscale": 2, "yscale": 2, "zscale": 2})


def paper(doc):
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    msp.add_circle((5, 5), 2)
    first = doc.layouts.get(doc.layout_names_in_taborder()[1])
    first.add_line((0, 0), (400, 300))
    first.add_text("SHEET", dxfattribs={"height": 5, "insert": (10, 10)})
    if doc.dxfversion > "AC1009":
        doc.layouts.new("Second").add_circle((200, 150), 100)


def layers(doc):
    doc.layers.add("FROZEN", color=2).freeze()
    doc.layers.add("OFF", color=3).off()
    doc.layers.add("SHOWN", color=4)
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "SHOWN"})
    msp.add_line((0, 0), (100, 100), dxfattribs={"layer": "FROZEN"})
    msp.add_circle((-50, -50), 5, dxfattribs={"layer": "OFF"})


def texts(doc):
    msp = doc.modelspace()
    msp.add_text("M6x20", dxfattribs={"height": 2.5, "insert": (10, 40)})
    msp.add_text("DIN 912", dxfattribs={"height": 2.5, "insert": (10, 40), "rotation": 90})


def empty(doc):
    pass


def uneven(doc):
    blk = doc.blocks.new("ROUND", base_point=(0, 0))
    blk.add_arc((0, 0), 5, 30, 200)
    blk.add_circle((20, 0), 3)
    blk.add_line((0, 0), (20, 0))
    # x, y, start width, end width, bulge
    blk.add_polyline2d([(30, 0, 0, 0, 0.6), (40, 0, 0, 0, -1), (40, 8, 0, 0, 0), (30, 8, 0, 0, 2.5)], format="xyseb",
                       close=True)
    msp = doc.modelspace()
    msp.add_blockref("ROUND", (0, 0), dxfattribs={"xscale": 2, "yscale": 1})
    msp.add_blockref("ROUND", (0, 50), dxfattribs={"xscale": 1, "yscale": 3, "rotation": 30})
    msp.add_blockref("ROUND", (60, 0), dxfattribs={"xscale": -1.5, "yscale": 0.5, "rotation": 100})


KINDS = {"points": points, "meshes": meshes, "paper": paper, "layers": layers, "texts": texts, "empty": empty,
         "uneven": uneven}


def main():
    chosen = sys.argv[1:] or KINDS  # the kinds named, or all
    for kind in chosen:
        make = KINDS[kind]
        for name, release in RELEASES.items():
            doc = ezdxf.new(release, setup=kind == "points")
            make(doc)
            doc.saveas(os.path.join(HERE, f"{kind}_{name}.dxf"))


if __name__ == "__main__":
    main()
