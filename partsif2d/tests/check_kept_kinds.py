#!/usr/bin/python3
"""Holds what a drawing written by this system keeps of the DXF file it was read from, as ezdxf
(an independent reader) reads both: points, solids and traces, 3D faces, polygon and polyface
meshes, lines (polylines' straight segments among them), the layers' states, and that nothing of paper space came into the model.

usage: check_kept_kinds.py <original.dxf> <ours.dxf> [<original.dxf> <ours.dxf>]...
ezdxf's side of the original: the model space, block references (INSERT, DIMENSION) as their
blocks' entities placed. A 3DFACE whose corners are not at one height is held as its visible
edges (lines), one at one height as a face; SOLID and TRACE are alike (four corners). Each kind
is compared as a sorted list of its rounded coordinates; a layer's state is whether it is frozen
and whether it is off. Exits 0 when all holds, else prints what differs and exits 1.
"""
import sys

import ezdxf

DIGITS = 6


def rounded(p):
    return tuple(round(float(c), DIGITS) + 0.0 for c in (p[0], p[1], p[2] if len(p) > 2 else 0))


def segment(a, b):
    return tuple(sorted((rounded(a), rounded(b))))


def flattened(entities):
    for e in entities:
        kind = e.dxftype()
        if kind in ("INSERT", "DIMENSION"):
            cells = e.multi_insert() if kind == "INSERT" and e.mcount > 1 else [e]
            for cell in cells:
                yield from flattened(cell.virtual_entities())
        else:
            yield e


def mesh_of(e):
    if e.is_poly_face_mesh:
        vertices = [v for v in e.vertices if v.is_poly_face_mesh_vertex]
        faces = [v for v in e.vertices if v.is_face_record]
        indices = [tuple(v.dxf.get(f"vtx{k}", 0) for k in range(4)) for v in faces]
        return ("polyface", e.dxf.m_count, e.dxf.n_count, tuple(rounded(v.dxf.location) for v in vertices),
                tuple(indices))
    return ("polygon mesh", e.dxf.m_count, e.dxf.n_count, e.dxf.flags & 0x21,
            tuple(rounded(v.dxf.location) for v in e.vertices))


def face_edges(e, out):
    corners = [rounded(p) for p in e.wcs_vertices(close=False)]
    while len(corners) < 4:
        corners.append(corners[-1])
    flags = e.dxf.get("invisible", 0)
    for k in range(4):
        a, b = corners[k], corners[(k + 1) % 4]
        if not flags & (1 << k) and a != b:
            out.append(tuple(sorted((a, b))))


def signature(file):
    doc = ezdxf.readfile(file)
    s = {"POINT": [], "SOLID or TRACE": [], "3DFACE": [], "LINE": [], "mesh": []}
    layers_used = set()
    for e in flattened(doc.modelspace()):
        kind = e.dxftype()
        layers_used.add(e.dxf.layer.upper())
        if kind == "POINT":
            s["POINT"].append(rounded(e.dxf.location))
        elif kind in ("SOLID", "TRACE"):
            s["SOLID or TRACE"].append(tuple(sorted(rounded(p) for p in e.wcs_vertices(close=False))))
        elif kind == "3DFACE":
            corners = e.wcs_vertices(close=False)
            if max(p.z for p in corners) - min(p.z for p in corners) > 1e-9:
                face_edges(e, s["LINE"])
            else:
                s["3DFACE"].append((tuple(rounded(p) for p in corners), e.dxf.get("invisible", 0)))
        elif kind == "LINE":
            s["LINE"].append(segment(e.dxf.start, e.dxf.end))
        elif kind == "POLYLINE" and (e.is_polygon_mesh or e.is_poly_face_mesh):
            s["mesh"].append(mesh_of(e))
        elif kind in ("LWPOLYLINE", "POLYLINE"):
            s["LINE"] += [segment(v.dxf.start, v.dxf.end) for v in e.virtual_entities() if v.dxftype() == "LINE"]
    for values in s.values():
        values.sort()
    s["layer states"] = sorted((l.dxf.name.upper(), l.is_frozen(), l.is_off()) for l in doc.layers
                               if l.dxf.name.upper() in layers_used)
    paper = [e.dxftype() for layout in doc.layouts if layout.name != "Model" for e in layout
             if e.dxftype() != "VIEWPORT"]
    return s, paper


def problems_of(original, ours):
    want, _ = signature(original)
    got, paper = signature(ours)
    problems = [f"{ours}: {kind} differs from the original's: {got[kind]} against {want[kind]}"
                for kind in want if got[kind] != want[kind]]
    if paper:
        problems.append(f"{ours}: paper space holds {paper}")
    return problems


def main():
    files = sys.argv[1:]
    problems = []
    for original, ours in zip(files[0::2], files[1::2]):
        problems += problems_of(original, ours)
    print("\n".join(problems))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
