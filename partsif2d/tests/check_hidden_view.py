"""Reads a part view with hidden lines and hatching with ezdxf and renders it to PNG.

usage: check_hidden_view.py <view.dxf> <hatch line count> <out.png> <render_dxf.py>
"""
import collections
import runpy
import sys

import ezdxf


def main():
    path, hatch_lines, png, render = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    doc = ezdxf.readfile(path)
    audit = doc.audit()
    if audit.has_errors:
        print("audit errors:", [str(e) for e in audit.errors])
        return 1
    msp = doc.modelspace()
    layers = collections.Counter(e.dxf.layer for e in msp if e.dxftype() == "LINE")
    hidden = [e for e in msp if e.dxftype() in ("LINE", "ARC")
              and (e.dxf.layer == "TESSARON_SOLID_HIDDEN" or e.dxf.linetype == "DASHED")]
    print("lines by layer:", dict(layers), "hidden pieces:", len(hidden))
    if layers.get("TESSARON_CUTTED", 0) != hatch_lines:
        print(f"want {hatch_lines} hatch lines")
        return 1
    if not hidden:
        print("no hidden (dashed) pieces")
        return 1
    sys.argv = [render, path, png]
    runpy.run_path(render, run_name="__main__")
    return 0


if __name__ == "__main__":
    sys.exit(main())
