#!/usr/bin/python3
"""Writes the slide fixtures of the partsif2d tests: one picture as a level-1 slide, a level-2
slide in each byte order and in the text vector format.

Run from this folder:  /usr/bin/python3 make_slide_fixtures.py
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ID = b"AutoCAD Slide\r\n\x1a\x00"


def records(order):
    w = lambda v: struct.pack(order + "H", v & 0xFFFF)
    b = lambda v: struct.pack("b", v)
    out = w(0xFF01)  # colour 1
    path = [(100, 100), (200, 100), (200, 200), (100, 200), (100, 150), (100, 100)]
    for (x0, y0), (x1, y1) in zip(path, path[1:]):  # five connected vectors
        out += w(x0) + w(y0) + w(x1) + w(y1)
    out += w(0xFB00 | 10) + b(10) + b(20) + b(10)  # offset vector from the last point (100, 150)
    out += w(0xFE00 | 5) + b(5)  # common-endpoint vector
    out += w(0xFF03)  # colour 3
    out += w(0xFD00) + w(0) + w(0)  # solid fill point
    out += w(300) + w(300) + w(400) + w(300)
    out += w(0xFC01)  # skipped
    out += w(0xFC00)
    return out


def level1():
    head = ID + b"V\x01" + struct.pack("<HHdH", 1000, 1000, 1.0, 0)
    return head + records("<")


def level2(order):
    head = ID + b"V\x02" + struct.pack("<HHiH", 1000, 1000, 10000000, 0) + struct.pack(order + "H", 0x1234)
    return head + records(order)


TEXT = """T,1,0.005,0.005,400,0,0,0,0,0,0,0,0.001
 before B
B,1,2.0,0
L,1,0.01,0.01,0.02,0.01
L,1,0.02,0.01,0.02,0.02
L,1,0.02,0.02,0.01,0.02
L,1,0.01,0.02,0.01,0.015
L,1,0.01,0.015,0.01,0.01
L,1,0.011,0.016,0.012,0.016
L,1,0.011,0.016,0.0115,0.0165
L,3,0.03,0.03,0.04,0.03
K,2,0.05,0.05,0.001,0,360
K,2,0.05,0.05,0.002,0,90
T,5,0.06,0.06,30,0,0,0,0,0,0,0,0.002
 M10
T,5,0.06,0.07,0,0,0,0,0,0,0,0,0.002
 @hidden
X,unknown record
"""


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    files = {"slide_level1.sld": level1(), "slide_level2.sld": level2("<"),
             "slide_level2_swapped.sld": level2(">"), "slide_vectors.txt": TEXT.replace("\n", "\r\n").encode()}
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
