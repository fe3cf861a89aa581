"""Reads model and drawing files with readers that are not the system's own and prints one line
of facts per file, led by its path:
  .sat         "volume V": the solids as ezdxf's ACIS loader reads them, meshed by ezdxf
  .wrl, .vrml  "volume V": the face sets as tovrmlx3d reads and writes them again (it must
               read the file without a word); a face given a second time the other way round
               (a face seen from both sides) counts once, as first given
  .dxf         "extents X0 Y0 X1 Y1 segments n ARC n CIRCLE n TEXT n": ezdxf's reading, after an
               audit without errors; the straight segments of lines and polylines together
A file a reader refuses fails the run (exit 1) with the reason.

usage: check_model_files.py FILE..."""
import os
import re
import subprocess
import sys
import tempfile

import ezdxf
from ezdxf import bbox
from ezdxf.acis import api as acis


def mesh_volume(points, faces):
    volume = 0.0
    for face in faces:
        a = points[face[0]]
        for b, c in zip((points[i] for i in face[1:-1]), (points[i] for i in face[2:])):
            volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
                       + a[2] * (b[0] * c[1] - b[1] * c[0]))
    return volume / 6


def sat_facts(path):
    with open(path, newline="") as f:
        bodies = acis.load(f.read())
    volume = 0.0
    for body in bodies:
        for mesh in acis.mesh_from_body(body):
            diagnosis = mesh.diagnose()  # its volume a method in Debian's ezdxf, a property later
            volume += diagnosis.volume() if callable(diagnosis.volume) else diagnosis.volume
    return "volume %.9g" % volume


def numbers_in(block, name):
    m = re.search(name + r"\s*\[([^\]]*)\]", block)
    if not m:
        raise ValueError("no %s in a face set" % name)
    return [float(w) for w in m.group(1).replace(",", " ").split()]


def vrml_facts(path):
    # tovrmlx3d knows a VRML file only by the name .wrl.
    with tempfile.TemporaryDirectory() as folder:
        named = os.path.join(folder, "model.wrl")
        os.symlink(os.path.abspath(path), named)
        run = subprocess.run(["/usr/bin/tovrmlx3d", "--encoding", "classic", named], capture_output=True, text=True)
    if run.returncode != 0 or run.stderr:
        raise ValueError("tovrmlx3d: " + run.stderr.strip())
    volume = 0.0
    for block in run.stdout.split("IndexedFaceSet")[1:]:
        coords = numbers_in(block, "point")
        points = [coords[i:i + 3] for i in range(0, len(coords), 3)]
        faces, face, seen = [], [], set()
        for i in numbers_in(block, "coordIndex") + [-1]:
            if i >= 0:
                face.append(int(i))
                continue
            corners = tuple(sorted(tuple(points[k]) for k in face))
            if face and corners not in seen:
                seen.add(corners)
                faces.append(face)
            face = []
        volume += mesh_volume(points, faces)
    return "volume %.9g" % volume


def dxf_facts(path):
    doc = ezdxf.readfile(path)
    audit = doc.audit()
    if audit.has_errors:
        raise ValueError("audit: %s" % [str(e) for e in audit.errors])
    msp = doc.modelspace()
    box = bbox.extents(msp.query("LINE ARC CIRCLE LWPOLYLINE POLYLINE"))
    segments = len(msp.query("LINE"))
    for e in msp.query("LWPOLYLINE"):
        segments += len(e) - (0 if e.closed else 1)
    for e in msp.query("POLYLINE"):
        segments += len(e.vertices) - (0 if e.is_closed else 1)
    counts = " ".join("%s %d" % (kind, len(msp.query(kind))) for kind in ("ARC", "CIRCLE", "TEXT"))
    return "extents %.6f %.6f %.6f %.6f segments %d %s" % (box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y,
                                                           segments, counts)


READERS = {".sat": sat_facts, ".wrl": vrml_facts, ".vrml": vrml_facts, ".dxf": dxf_facts}


def main():
    failed = False
    for path in sys.argv[1:]:
        suffix = path[path.rfind("."):].lower()
        try:
            print(path, READERS[suffix](path))
        except Exception as e:  # every refusal is reported with its file
            print(path, "error", type(e).__name__, e)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
