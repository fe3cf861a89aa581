"""Reads model and drawing files with readers that are not the system's own and prints one line
of facts per file, led by its path:
  .sat         "volume V": the solids as ezdxf's ACIS loader reads them, meshed by ezdxf
  .wrl, .vrml  "volume V": the face sets as tovrmlx3d reads and writes them again (it must
               read the file without a word)
  .dxf         "extents X0 Y0 X1 Y1 LINE n ARC n CIRCLE n POLYLINE n TEXT n": ezdxf's reading,
               after an audit without errors (a light-weight polyline counts as a polyline)
A file a reader refuses fails the run (exit 1) with the reason.

usage: check_model_files.py FILE..."""
import re
import subprocess
import sys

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
    run = subprocess.run(["/usr/bin/tovrmlx3d", "--encoding", "classic", path], capture_output=True, text=True)
    if run.returncode != 0 or run.stderr:
        raise ValueError("tovrmlx3d: " + run.stderr.strip())
    volume = 0.0
    for block in run.stdout.split("IndexedFaceSet")[1:]:
        coords = numbers_in(block, "point")
        points = [coords[i:i + 3] for i in range(0, len(coords), 3)]
        faces, face = [], []
        for i in numbers_in(block, "coordIndex"):
            if i < 0:
                faces.append(face)
                face = []
            else:
                face.append(int(i))
        if face:
            faces.append(face)
        volume += mesh_volume(points, faces)
    return "volume %.9g" % volume


def dxf_facts(path):
    doc = ezdxf.readfile(path)
    audit = doc.audit()
    if audit.has_errors:
        raise ValueError("audit: %s" % [str(e) for e in audit.errors])
    msp = doc.modelspace()
    box = bbox.extents(msp.query("LINE ARC CIRCLE LWPOLYLINE POLYLINE"))
    counts = [(kind, len(msp.query(kind))) for kind in ("LINE", "ARC", "CIRCLE", "POLYLINE", "TEXT")]
    counts[3] = ("POLYLINE", counts[3][1] + len(msp.query("LWPOLYLINE")))
    return "extents %.6f %.6f %.6f %.6f %s" % (box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y,
                                               " ".join("%s %d" % c for c in counts))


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
