#!/usr/bin/python3
"""Holds the curves of a drawing as this system took it against ezdxf's reading of the file it
came from (written by another CAD program): every curve of the original, ELLIPSE and SPLINE
among them, lies within the tolerance of ours, and ours within it of the original's; and the
extents our drawing gives are ezdxf's box of the original.

usage: check_cad_curves.py <original.dxf> <ours> <tolerance> [<original.dxf> <ours> <tolerance>]...
Each <ours> is a DXF file this system wrote from the original, or a .json of what a test took from
it, as check_world_geometry.py reads it ({"lines": [...], "arcs": [...]}). For a DXF file its
header extents are held against the original's as ezdxf reads them: its header's, or when those
are missing or empty ((0,0)-(0,0)), ezdxf's box of its curves.
ezdxf's side: the model space's LINE, ARC, CIRCLE, ELLIPSE, SPLINE, LWPOLYLINE and POLYLINE, and
block references (INSERT, DIMENSION) as their blocks' entities placed, flattened within a tenth
of the tolerance. Exits 0 when all holds, else prints what does not and exits 1.
"""
import json
import math
import sys

import ezdxf
import numpy as np
from ezdxf import bbox, path

CURVES = ("LINE", "ARC", "CIRCLE", "ELLIPSE", "SPLINE", "LWPOLYLINE", "POLYLINE")


def curves(entities, out):
    for e in entities:
        kind = e.dxftype()
        if kind in CURVES:
            out.append(e)
        elif kind in ("INSERT", "DIMENSION"):
            cells = e.multi_insert() if kind == "INSERT" and e.mcount > 1 else [e]
            for cell in cells:
                curves(cell.virtual_entities(), out)
    return out


def polylines_of_dxf(file, step):
    found = []
    for e in curves(ezdxf.readfile(file).modelspace(), []):
        points = [tuple(v) for v in path.make_path(e).flattening(step)]
        if len(points) >= 2:
            found.append(np.array(points))
    return found


def polylines_of_json(file, step):
    taken = json.loads(open(file).read())
    found = [np.array([l[:3], l[3:]]) for l in taken.get("lines", [])]
    for a in taken.get("arcs", []):
        c, n, r = np.array(a["centre"]), np.array(a["normal"]), a["radius"]
        n = n / np.linalg.norm(n)
        x = np.array(a["start"]) - c if not a["full"] else np.cross(n, [0, 0, 1] if abs(n[2]) < 0.9 else [1, 0, 0])
        x = x / np.linalg.norm(x)
        y = np.cross(n, x)
        sweep = 2 * math.pi
        if not a["full"]:
            e = np.array(a["end"]) - c
            sweep = math.atan2(np.dot(e, y), np.dot(e, x)) % (2 * math.pi) or 2 * math.pi
        count = max(2, int(math.ceil(sweep * r / step)) + 1)
        t = np.linspace(0, sweep, count)
        found.append(c + r * (np.outer(np.cos(t), x) + np.outer(np.sin(t), y)))
    return found


def samples(polylines, step):
    """Points along the polylines, `step` apart (or closer; at most some 20,000 in all)."""
    total = sum(float(np.linalg.norm(p[1:] - p[:-1], axis=1).sum()) for p in polylines)
    step = max(step, total / 20000)
    points = []
    for p in polylines:
        for a, b in zip(p[:-1], p[1:]):
            count = max(1, int(math.ceil(np.linalg.norm(b - a) / step)))
            points.append(a + np.outer(np.linspace(0, 1, count, endpoint=False), b - a))
        points.append(p[-1:])
    return np.concatenate(points) if points else np.zeros((0, 3))


def farthest(points, polylines, tol):
    """The largest distance of a point to the nearest segment of the polylines, and that point.
    Points come in runs along curves: each run of 256 is held only against the segments near
    its box."""
    if not polylines:
        return math.inf, None
    a = np.concatenate([p[:-1] for p in polylines])
    b = np.concatenate([p[1:] for p in polylines])
    d = b - a
    dd = np.maximum((d * d).sum(axis=1), 1e-300)
    lo, hi = np.minimum(a, b), np.maximum(a, b)
    worst, at = 0.0, None
    for chunk in range(0, len(points), 256):
        q = points[chunk:chunk + 256]
        qlo, qhi = q.min(axis=0) - 2 * tol, q.max(axis=0) + 2 * tol
        near_box = np.all((hi >= qlo) & (lo <= qhi), axis=1)
        if not near_box.any():
            return math.inf, q[0]
        sa, sd, sdd = a[near_box], d[near_box], dd[near_box]
        t = np.clip(((q[:, None, :] - sa[None]) * sd[None]).sum(axis=2) / sdd[None], 0, 1)
        near = sa[None] + t[..., None] * sd[None]
        dist = np.sqrt(((q[:, None, :] - near) ** 2).sum(axis=2)).min(axis=1)
        i = int(dist.argmax())
        if dist[i] > worst:
            worst, at = float(dist[i]), q[i]
    return worst, at


def extents(file):
    """A file's header extents (x0, y0, x1, y1); None when missing or empty."""
    header = ezdxf.readfile(file).header
    lo, hi = header.get("$EXTMIN"), header.get("$EXTMAX")
    if not lo or not hi or not (lo[0] <= hi[0] and lo[1] <= hi[1]) or (lo[0] == hi[0] and lo[1] == hi[1]):
        return None
    return (lo[0], lo[1], hi[0], hi[1])


def problems_of(original, ours, tol):
    step = tol / 10  # the flattening of curves into polylines
    theirs = polylines_of_dxf(original, step)
    taken = polylines_of_json(ours, step) if ours.endswith(".json") else polylines_of_dxf(ours, step)
    problems = []
    if not theirs:
        problems.append(f"{original}: ezdxf finds no curve")
    for name, points, other in (("the original's", samples(theirs, tol), taken),
                                ("our", samples(taken, tol), theirs)):
        worst, at = farthest(points, other, tol)
        if worst > tol:
            problems.append(f"{ours}: {name} curves stray {worst:.6g} (at {at}) from the other side's")
    if not ours.endswith(".json") and theirs:
        got, want = extents(ours), extents(original)
        if want is None:
            box = bbox.extents(curves(ezdxf.readfile(original).modelspace(), []), flatten=step)
            want = (box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y)
        if got is None or any(abs(g - w) > tol for g, w in zip(got, want)):
            problems.append(f"{ours}: extents {got}, ezdxf's box of the original {want}")
    return problems


def main():
    files = sys.argv[1:]
    problems = []
    for original, ours, tol in zip(files[0::3], files[1::3], files[2::3]):
        problems += problems_of(original, ours, float(tol))
    print("\n".join(problems))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
