#!/usr/bin/python3
"""Runs the viewer's 2D DXF import (a `#DXF#` q run) over DXF files and holds each drawing it
writes against ezdxf's world geometry of the file it read.

usage: dxf_compare.py --viewer <tsrnkiv> [--jobs N] [--out DIR] [--quiet] <file or folder>...

Folders are searched for *.dxf (any case). Each file is imported by one q run into
<out>/<n>.dxf (a fresh temporary folder without --out); both files are then measured by ezdxf
in the same way, layer by layer: the length of the curves (LINE, ARC, CIRCLE, ELLIPSE, SPLINE,
polylines, the edges of SOLID, TRACE, 3DFACE and of polyline meshes), the box of the curves and
points (the extents), the texts (TEXT, MTEXT, ATTRIB shown by their block reference), the points,
and the state of each layer that holds something (off, frozen). The input's block references
(INSERT, MINSERT) and dimensions are expanded by ezdxf, an entity of layer "0" in a block taking
its reference's layer; only the model space counts. Kinds the import names as left out ("... is
imported as a drawing without what it cannot hold: 2 MTEXT, 1 HATCH") are not measured on the
input's side.

A file is
  right       written, and every measure within 0.1 % (lengths, extents) or equal (counts, states);
  left out    right apart from the kinds the run named as left out;
  refused     not written, the run saying why ("... cannot be imported: <reason>");
  no reason   not written, without a reason;
  changed     written, and a measure differs (the table says which);
  failed      the run crashed, took longer than --timeout or more memory than --memory.
Each row also gives the run's seconds and its peak memory (resident MB), and flags with "!" a run
whose memory beyond that of importing a drawing of one line (the program's own) exceeds 50 MB
plus 20 times the file's size.
Prints one row per file and the totals; exits 1 when a file is changed, refused without a
reason or failed (a file ezdxf itself cannot read is listed and counted apart), else 0.
"""
import argparse
import collections
import math
import multiprocessing
import os
import pathlib
import re
import resource
import signal
import subprocess
import sys
import tempfile
import time

import ezdxf
from ezdxf import path as ezpath
from ezdxf import recover

CURVES = {"LINE", "ARC", "CIRCLE", "ELLIPSE", "SPLINE", "LWPOLYLINE", "POLYLINE"}
FACES = {"SOLID", "TRACE", "3DFACE"}
TEXTS = {"TEXT", "MTEXT", "ATTRIB"}
SILENT = {"ATTDEF", "VIEWPORT", "SEQEND", "VERTEX"}  # draw nothing themselves
REL_TOL = 1e-3
MB = 1024 * 1024


class Layer:
    def __init__(self):
        self.length = 0.0
        self.texts = collections.Counter()
        self.points = 0

    def holds(self):
        return self.length > 0 or self.texts or self.points


class Measure:
    def __init__(self):
        self.layers = collections.defaultdict(Layer)
        self.lo = [math.inf] * 2
        self.hi = [-math.inf] * 2
        self.other = collections.Counter()  # kinds not measured
        self.states = {}

    def widen(self, points):
        for p in points:
            for i in range(2):
                self.lo[i] = min(self.lo[i], p[i])
                self.hi[i] = max(self.hi[i], p[i])

    def polyline(self, layer, points, closed=False):
        points = [tuple(p) for p in points]
        if closed and len(points) > 1:
            points.append(points[0])
        self.layers[layer].length += sum(math.dist(a, b) for a, b in zip(points, points[1:]))
        self.widen(points)

    def diagonal(self):
        return math.hypot(self.hi[0] - self.lo[0], self.hi[1] - self.lo[1]) if self.lo[0] <= self.hi[0] else 0.0


def flattened(entity):
    """The curve's points, within a hundred-thousandth of its size."""
    p = ezpath.make_path(entity)
    box = ezdxf.math.BoundingBox(p.control_vertices())
    size = box.size.magnitude if box.has_data else 0.0
    return list(p.flattening(max(size * 1e-5, 1e-9)))


def face_points(e):
    kind = e.dxftype()
    points = [e.dxf.get(f"vtx{i}") for i in range(4)]
    points = [p for p in points if p is not None]
    if kind in ("SOLID", "TRACE") and len(points) == 4:
        points = [points[0], points[1], points[3], points[2]]
    if kind != "3DFACE":
        points = [e.ocs().to_wcs(p) for p in points]
    # A triangle repeats its third corner.
    out = []
    for p in points:
        if not out or not p.isclose(out[-1]):
            out.append(p)
    if len(out) > 2 and out[-1].isclose(out[0]):
        out.pop()
    return out


def layer_of(e, inherited):
    layer = (e.dxf.get("layer", "0") or "0").upper()
    return inherited if layer == "0" and inherited else layer


def walk(entities, m, skip, inherited=None, depth=0):
    for e in entities:
        kind = e.dxftype()
        if kind in skip or kind in SILENT:
            continue
        if e.dxf.get("invisible", 0):
            continue
        layer = layer_of(e, inherited)
        try:
            measure_entity(e, kind, layer, m, skip, depth)
        except Exception as exc:  # ezdxf cannot place it: count it as a kind not measured
            m.other[f"{kind} ({type(exc).__name__})"] += 1


def measure_entity(e, kind, layer, m, skip, depth):
    if kind == "INSERT":
        if depth > 100:
            return
        cells = e.multi_insert() if e.mcount > 1 else [e]
        for cell in cells:
            walk(cell.virtual_entities(), m, skip, layer, depth + 1)
            for a in cell.attribs:
                if not a.is_invisible and "ATTRIB" not in skip:
                    m.layers[layer_of(a, layer)].texts[a.plain_text()] += 1
    elif kind == "DIMENSION":
        walk(e.virtual_entities(), m, skip, layer, depth + 1)
    elif kind == "POLYLINE" and (e.is_polygon_mesh or e.is_poly_face_mesh):
        for face in e.virtual_entities():
            m.polyline(layer, face_points(face), closed=True)
    elif kind in CURVES:
        m.polyline(layer, flattened(e))
    elif kind in FACES:
        m.polyline(layer, face_points(e), closed=True)
    elif kind == "POINT":
        m.layers[layer].points += 1
        m.widen([e.dxf.location])
    elif kind in TEXTS:
        text = e.plain_text()
        m.layers[layer].texts[text] += 1
    else:
        m.other[kind] += 1


def measure(doc, skip=frozenset()):
    m = Measure()
    walk(doc.modelspace(), m, skip)
    for layer in doc.layers:
        m.states[layer.dxf.name.upper()] = ("off" if layer.is_off() else "on") + (" frozen" if layer.is_frozen() else "")
    return m


def left_out_kinds(stderr):
    """The kinds a run named as left out: "... without what it cannot hold: 2 MTEXT, 1 HATCH."."""
    found = re.search(r"without what it cannot hold: (.*?)\.?$", stderr, re.M)
    if not found:
        return set(), ""
    kinds = set()
    for item in found.group(1).split(", "):
        words = item.split()
        if len(words) > 1:
            kinds.add(words[1].upper())
    return kinds, found.group(1)


def close(a, b, scale):
    return abs(a - b) <= REL_TOL * max(abs(a), abs(b), scale) + 1e-9


def differences(theirs, ours):
    """What differs between ezdxf's measure of the input and that of our drawing."""
    found = []
    scale = theirs.diagonal()
    for i, axis in enumerate("xy"):
        for name, a, b in (("min", theirs.lo[i], ours.lo[i]), ("max", theirs.hi[i], ours.hi[i])):
            if math.isinf(a) and math.isinf(b):
                continue
            if not close(a, b, scale):
                found.append(f"extents {axis}{name} {b:.6g} (ezdxf {a:.6g})")
    for name in sorted(set(theirs.layers) | set(ours.layers)):
        t, o = theirs.layers.get(name, Layer()), ours.layers.get(name, Layer())
        if not close(t.length, o.length, 0):
            found.append(f"layer {name}: length {o.length:.6g} (ezdxf {t.length:.6g})")
        if t.texts != o.texts:
            found.append(f"layer {name}: {sum(o.texts.values())} texts (ezdxf {sum(t.texts.values())})")
        if t.points != o.points:
            found.append(f"layer {name}: {o.points} points (ezdxf {t.points})")
        if t.holds() and theirs.states.get(name, "on") != ours.states.get(name, "on"):
            found.append(f"layer {name}: {ours.states.get(name, 'on')} (ezdxf {theirs.states.get(name, 'on')})")
    return found


def total_length(m):
    return sum(layer.length for layer in m.layers.values())


def total_texts(m):
    return sum(sum(layer.texts.values()) for layer in m.layers.values())


def total_points(m):
    return sum(layer.points for layer in m.layers.values())


def run_import(viewer, dxf, out, timeout, memory):
    """One q run: (exit code or None when killed, stderr, seconds, peak resident MB)."""
    folder = out.parent
    cmd = folder / (out.stem + ".txt")
    cmd.write_bytes(b"#DXF#\r\n" + os.fsencode(dxf) + b"\r\n")
    err_file = folder / (out.stem + ".err")

    def limits():
        if memory > 0:  # none under the sanitizers, which reserve more address space than that
            resource.setrlimit(resource.RLIMIT_AS, (memory, memory))

    start = time.monotonic()
    with open(err_file, "wb") as err:
        child = subprocess.Popen([viewer, "-q", "-x", str(cmd), f"-f{out}"], stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=err, preexec_fn=limits, cwd=folder)
        deadline = start + timeout
        status = None
        while True:
            pid, status, usage = os.wait4(child.pid, os.WNOHANG)
            if pid:
                break
            if time.monotonic() > deadline:
                child.kill()
                pid, status, usage = os.wait4(child.pid, 0)
                status = None
                break
            time.sleep(0.005)
    seconds = time.monotonic() - start
    child.returncode = 0  # reaped here, not by Popen
    code = None if status is None or os.WIFSIGNALED(status) else os.WEXITSTATUS(status)
    stderr = err_file.read_text(errors="replace")
    return code, stderr, seconds, usage.ru_maxrss / 1024


ONE_LINE = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n  0\nENDSEC\n  0\nEOF\n"


def baseline(viewer, folder, timeout, memory):
    """The peak memory (MB) of importing a drawing of one line: the program's own."""
    dxf = folder / "one_line.dxf"
    dxf.write_text(ONE_LINE)
    return run_import(viewer, dxf, folder / "one_line_out.dxf", timeout, memory)[3]


class TookTooLong(BaseException):  # not caught where ezdxf fails on an entity
    pass


def alarm(signum, frame):
    raise TookTooLong()


def judge(task):
    """One file's row; ezdxf's measuring of it stops after the run's timeout (a curve of 1e300
    takes it without end)."""
    viewer, dxf, out, timeout, memory, own = task
    row = {"file": str(dxf), "size": os.path.getsize(dxf)}
    code, stderr, seconds, peak = run_import(viewer, dxf, out, timeout, memory)
    row.update(exit=code, seconds=seconds, mb=peak, notes=[])
    row["over_memory"] = (peak - own) * MB > 50 * MB + 20 * row["size"]
    signal.signal(signal.SIGALRM, alarm)
    signal.alarm(int(timeout) + 1)
    try:
        return judge_file(row, dxf, out, code, stderr)
    except TookTooLong:
        row.update(result="ezdxf cannot", notes=row["notes"] + ["ezdxf takes longer than the timeout"])
        return row
    finally:
        signal.alarm(0)


def judge_file(row, dxf, out, code, stderr):
    reason = re.search(r"cannot be imported: (.*)", stderr)
    if code is None or (code not in (0, 1)):
        row["result"] = "failed"
        row["notes"].append("killed (time or memory)" if code is None else f"exit {code}")
        row["notes"].append(stderr.strip()[-300:])
        return row
    if code != 0 or not out.exists():  # ezdxf's measure is not needed
        row["result"] = "refused" if reason else "no reason"
        row["notes"].append((reason.group(1) if reason else stderr.strip())[:300])
        return row
    try:
        with open(dxf, "rb") as f:
            binary = f.read(22) == b"AutoCAD Binary DXF\r\n\x1a\x00"
        source = ezdxf.readfile(dxf) if binary else recover.readfile(dxf)[0]
    except Exception as exc:
        row.update(result="ezdxf cannot", notes=[f"ezdxf: {exc}"])
        return row
    kinds, named = left_out_kinds(stderr)
    theirs = measure(source, kinds)
    row.update(length=total_length(theirs), texts=total_texts(theirs), points=total_points(theirs))
    try:
        ours = measure(ezdxf.readfile(out))
    except Exception as exc:
        row.update(result="changed", notes=[f"ezdxf cannot read our drawing: {exc}"])
        return row
    row.update(our_length=total_length(ours), our_texts=total_texts(ours), our_points=total_points(ours))
    found = differences(theirs, ours)
    if theirs.other:
        found.append("not measured: " + ", ".join(f"{n} {k}" for k, n in sorted(theirs.other.items())))
    row["result"] = "changed" if found else "left out" if named else "right"
    row["notes"] = found[:6] + ([f"named as left out: {named}"] if named else [])
    return row


COLUMNS = ("right", "left out", "refused", "no reason", "changed", "failed", "ezdxf cannot")


def print_row(row):
    mem = f"{row['mb']:.0f}{'!' if row['over_memory'] else ''}"
    length = row.get("length")
    print(f"{row['result']:<11} {str(row['exit']):>4} {row['seconds']:6.2f}s {mem:>6}MB "
          f"{'' if length is None else f'{length:.6g}':>11} {row['file']}")
    for note in row["notes"]:
        print(f"{'':12}{note}")


def files_of(args):
    for name in args:
        p = pathlib.Path(name)
        if p.is_dir():
            yield from sorted(f for f in p.rglob("*") if f.suffix.lower() == ".dxf" and f.is_file())
        else:
            yield p


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--viewer", required=True, help="the viewer program (tsrnkiv)")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--out", help="folder for the drawings written (default: a temporary one)")
    parser.add_argument("--timeout", type=float, default=120, help="seconds a run may take")
    parser.add_argument("--memory", type=float, default=4096, help="address space of a run, MB (0: no limit)")
    parser.add_argument("--quiet", action="store_true", help="rows only for files not right")
    parser.add_argument("inputs", nargs="+")
    a = parser.parse_args()
    files = list(files_of(a.inputs))
    with tempfile.TemporaryDirectory(prefix="dxf_compare.") as temporary:
        out = pathlib.Path(a.out or temporary)
        out.mkdir(parents=True, exist_ok=True)
        viewer = os.path.abspath(a.viewer)
        memory = int(a.memory * MB)
        own = baseline(viewer, out, a.timeout, memory)
        tasks = [(viewer, f.resolve(), out / f"{i:05d}.dxf", a.timeout, memory, own) for i, f in enumerate(files)]
        totals = collections.Counter()
        over_memory = 0
        slowest = (0.0, "")
        with multiprocessing.Pool(max(1, a.jobs)) as pool:
            for row in pool.imap(judge, tasks):
                totals[row["result"]] += 1
                over_memory += row["over_memory"]
                slowest = max(slowest, (row["seconds"], row["file"]))
                if not a.quiet or row["result"] not in ("right", "left out"):
                    print_row(row)
                sys.stdout.flush()
    print()
    print(" | ".join(f"{c} {totals[c]}" for c in COLUMNS) + f" | files {len(files)}")
    print(f"over the memory bound (50 MB + 20 x size beyond the program's own {own:.0f} MB): {over_memory}; "
          f"slowest run {slowest[0]:.2f} s {slowest[1]}")
    bad = totals["changed"] + totals["no reason"] + totals["failed"]
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
