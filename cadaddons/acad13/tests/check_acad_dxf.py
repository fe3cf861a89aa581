#!/usr/bin/python3
"""Reads a drawing that the AutoCAD stand-in wrote for TSACAD13 with ezdxf, an independent reader.

usage: check_acad_dxf.py <file.dxf>

Exits 1 when ezdxf cannot read the file or its audit reports an error or a fix. Otherwise prints
the block definitions (but *-names) and the model space, one entity a line, for the test to compare.
"""
import sys

import ezdxf


def num(v):
    return f"{v:.6g}"


def pt(p):
    return f"({num(p[0])},{num(p[1])})"


def common(e):
    s = f"layer={e.dxf.layer}"
    if e.dxf.hasattr("linetype"):
        s += f" ltype={e.dxf.linetype}"
    if e.dxf.hasattr("color"):
        s += f" color={e.dxf.color}"
    return s


def describe(e):
    t = e.dxftype()
    if t == "LINE":
        return f"LINE {common(e)} {pt(e.dxf.start)}-{pt(e.dxf.end)}"
    if t == "CIRCLE":
        return f"CIRCLE {common(e)} c={pt(e.dxf.center)} r={num(e.dxf.radius)}"
    if t == "ARC":
        return (f"ARC {common(e)} c={pt(e.dxf.center)} r={num(e.dxf.radius)} "
                f"a={num(e.dxf.start_angle)}..{num(e.dxf.end_angle)}")
    if t == "TEXT":
        return (f"TEXT {common(e)} '{e.dxf.text}' at={pt(e.dxf.insert)} h={num(e.dxf.height)} "
                f"rot={num(e.dxf.rotation)} align={e.dxf.halign},{e.dxf.valign}")
    if t == "POINT":
        return f"POINT {common(e)} {pt(e.dxf.location)}"
    if t == "ATTDEF":
        return f"ATTDEF tag={e.dxf.tag} default='{e.dxf.text}' flags={e.dxf.flags} h={num(e.dxf.height)}"
    if t == "INSERT":
        lines = [f"INSERT {e.dxf.name} at={pt(e.dxf.insert)} rot={num(e.dxf.rotation)}"]
        for a in e.attribs:
            lines.append(f"  ATTRIB tag={a.dxf.tag} value='{a.dxf.text}'")
        return "\n".join(lines)
    return t


def main():
    doc = ezdxf.readfile(sys.argv[1])
    auditor = doc.audit()
    if auditor.has_errors or auditor.has_fixes:
        for entry in auditor.errors + auditor.fixes:
            print("audit:", entry.message, file=sys.stderr)
        return 1
    for block in doc.blocks:
        if block.name.startswith("*"):
            continue
        print(f"block {block.name}")
        for e in block:
            print("  " + describe(e))
    print("model")
    for e in doc.modelspace():
        print("  " + describe(e).replace("\n", "\n  "))
    return 0


if __name__ == "__main__":
    sys.exit(main())
