#!/usr/bin/python3
"""Checks a DXF file written by the drawing document with ezdxf, an independent reader.

usage: check_written_dxf.py <file.dxf> <expected.json>

expected.json: {"binary": bool, "entities": [...], "comments": [...]} as the test wrote it from
the document's nodes. Exits 0 when ezdxf reads the file, its audit finds no error, and the
entities and "*MERU*" comment records are those expected.
"""
import json
import math
import sys

import ezdxf
from ezdxf import comments


def close(a, b, tol=1e-6):
    return all(math.isclose(x, y, abs_tol=tol) for x, y in zip(a, b)) and len(a) == len(b)


def describe(e):
    d = {"type": e.dxftype(), "layer": e.dxf.layer, "linetype": e.dxf.linetype, "color": e.dxf.color}
    t = e.dxftype()
    if t == "LINE":
        d["points"] = [list(e.dxf.start)[:2], list(e.dxf.end)[:2]]
    elif t == "CIRCLE":
        d["points"] = [list(e.dxf.center)[:2]]
        d["radius"] = e.dxf.radius
    elif t == "ARC":
        d["points"] = [list(e.dxf.center)[:2]]
        d["radius"] = e.dxf.radius
        d["angles"] = [e.dxf.start_angle, e.dxf.end_angle]
    elif t == "TEXT":
        d["points"] = [list(e.dxf.insert)[:2]]
        d["text"] = e.dxf.text
        d["height"] = e.dxf.height
    elif t == "POLYLINE":
        d["points"] = [list(v.dxf.location)[:2] for v in e.vertices]
        d["closed"] = e.is_closed
    return d


def same(got, want):
    for key, value in want.items():
        if key not in got:
            return f"{key} missing"
        g = got[key]
        if key == "points":
            if len(g) != len(value) or not all(close(a, b) for a, b in zip(g, value)):
                return f"points {g} != {value}"
        elif isinstance(value, float):
            if not math.isclose(g, value, abs_tol=1e-6):
                return f"{key} {g} != {value}"
        elif key == "angles":
            if not close(g, value):
                return f"angles {g} != {value}"
        elif g != value:
            return f"{key} {g!r} != {value!r}"
    return None


def main():
    path, expected_path = sys.argv[1], sys.argv[2]
    with open(expected_path, encoding="utf-8") as f:
        expected = json.load(f)
    failures = []
    with open(path, "rb") as f:
        start = f.read(22)
    if expected["binary"] and start != b"AutoCAD Binary DXF\r\n\x1a\x00":
        failures.append(f"binary start {start!r}")
    doc = ezdxf.readfile(path)
    if doc.dxfversion != "AC1009":
        failures.append(f"version {doc.dxfversion}")
    auditor = doc.audit()
    for error in auditor.errors:
        failures.append(f"audit: {error.message}")
    got = [describe(e) for e in doc.modelspace()]
    want = expected["entities"]
    if len(got) != len(want):
        failures.append(f"{len(got)} entities, expected {len(want)}: {[g['type'] for g in got]}")
    for i, (g, w) in enumerate(zip(got, want)):
        problem = same(g, w)
        if problem:
            failures.append(f"entity {i} {w['type']}: {problem}")
    if not expected["binary"]:
        texts = [value for code, value in comments.from_file(path, codes={999})]
        if texts != expected["comments"]:
            failures.append(f"comments {texts} != {expected['comments']}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
