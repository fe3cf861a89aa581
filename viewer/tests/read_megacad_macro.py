#!/usr/bin/env python3
"""Reads a MegaCAD macro file with struct, checks its fixed layout and prints its BOM lines and
one line per entity record.

usage: read_megacad_macro.py MACRO_FILE
Exit 1 with a message when the layout is wrong."""
import struct
import sys


def fail(msg):
    print("BAD: " + msg)
    sys.exit(1)


def num(v):
    return "%.6g" % v


def main():
    data = open(sys.argv[1], "rb").read()
    if data[:10] != b"MegaCad12\0":
        fail("signature")
    at = 10
    size, = struct.unpack_from("<H", data, at)
    at += 2
    if size != 432:
        fail("settings size %d" % size)
    settings = data[at:at + 432]
    if struct.unpack_from("<d", settings, 266)[0] != 1.0:
        fail("settings scale")
    if struct.unpack_from("<32H", settings, 368) != (255,) * 32:
        fail("settings tables")
    rest = bytearray(settings)
    rest[266:274] = b"\0" * 8
    rest[368:432] = b"\0" * 64
    if any(rest):
        fail("settings not zero elsewhere")
    at += 432
    if struct.unpack_from("<3H", data, at) != (0, 0, 160):
        fail("window words")
    at += 6
    for i in range(5):
        if struct.unpack_from("<4d", data, at + 32 * i) != (0.0, 0.0, 292.0, 175.2):
            fail("window record %d" % i)
    at += 160
    if struct.unpack_from("<2H", data, at) != (0, 0):
        fail("words after the windows")
    at += 4
    if struct.unpack_from("<4H", data, at) != (0, 0x1401, 0, 0):
        fail("default entity header")
    at += 8
    text_header = data[at:at + 130]
    bom_size, = struct.unpack_from("<H", text_header, 128)
    if any(text_header[:128]):
        fail("text header not zero")
    at += 130
    bom = data[at:at + bom_size]
    if len(bom) != bom_size or not bom.endswith(b"\0"):
        fail("BOM text")
    for line in bom[:-1].split(b"\0")[:-1] if bom_size > 1 else []:
        print("bom '%s'" % line.decode("latin-1"))
    if bom_size > 1 and not bom[:-1].endswith(b"\0"):
        fail("last BOM line not ended")
    at += bom_size
    while at < len(data):
        etype, attrs, layer, group, zero = struct.unpack_from("<HHBBH", data, at)
        at += 8
        if zero != 0 or etype & 0xFFE0:
            fail("entity header at %d" % (at - 8))
        head = "lt=%d pen=%d col=%d w=%d layer=%d group=%d" % (
            attrs & 15, (attrs >> 4 & 15) + 1, attrs >> 8 & 15, attrs >> 12, layer, group)
        if etype == 3:
            v = struct.unpack_from("<4d", data, at)
            at += 32
            print("line %s (%s,%s)-(%s,%s)" % ((head,) + tuple(num(x) for x in v)))
        elif etype == 4:
            v = struct.unpack_from("<3d", data, at)
            at += 24
            print("circle %s (%s,%s) r=%s" % ((head,) + tuple(num(x) for x in v)))
        elif etype == 5:
            v = struct.unpack_from("<5d", data, at)
            at += 40
            print("arc %s (%s,%s) r=%s %s..%s" % ((head,) + tuple(num(x) for x in v)))
        elif etype == 2:
            v = struct.unpack_from("<2d", data, at)
            at += 16
            print("point %s (%s,%s)" % ((head,) + tuple(num(x) for x in v)))
        elif etype == 1:
            block = data[at:at + 138]
            at += 138
            d = struct.unpack_from("<12d", block, 0)
            if d[0] != 1.5707963267946 or d[5] != 0 or any(d[8:12]):
                fail("text block constants")
            if abs(d[2] - 0.6 * d[3]) > 1e-12 or abs(d[4] - 0.1 * d[3]) > 1e-12:
                fail("text proportions")
            if block[96:102] != b"Arial\0" or any(block[128:132]):
                fail("text font")
            n, one, n1 = struct.unpack_from("<3H", block, 132)
            if one != 1 or n1 != n + 1:
                fail("text lengths")
            text = data[at:at + n + 1]
            at += n + 1
            if len(text) != n + 1 or text[-1] != 0:
                fail("text not ended")
            print("text %s (%s,%s) h=%s rot=%s '%s'" % (head, num(d[6]), num(d[7]), num(d[3]), num(d[1]),
                                                       text[:-1].decode("latin-1")))
        else:
            fail("entity type %d" % etype)
    if at != len(data):
        fail("trailing bytes")
    print("end")


if __name__ == "__main__":
    main()
