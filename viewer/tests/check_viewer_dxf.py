"""Audits a drawing written by the viewer with ezdxf and counts its lines.

usage: check_viewer_dxf.py <drawing.dxf> <least number of LINE entities>
"""
import sys

import ezdxf


def main():
    path, least = sys.argv[1], int(sys.argv[2])
    doc = ezdxf.readfile(path)
    audit = doc.audit()
    if audit.has_errors:
        print("audit errors:", [str(e) for e in audit.errors])
        return 1
    lines = [e for e in doc.modelspace() if e.dxftype() == "LINE"]
    print(f"{len(lines)} lines")
    if len(lines) < least:
        print(f"want at least {least} lines")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
