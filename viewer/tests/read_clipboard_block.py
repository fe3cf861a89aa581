#!/usr/bin/env python3
"""An independent reader of the "MeruTessaron" clipboard block, written from the add-ons' side
of the format: it walks the records as the AutoCAD and ME10 add-ons do, resolves layer and
linetype names as the AutoCAD add-on does, checks the lengths and prints one line per record.

usage: read_clipboard_block.py BLOCK_FILE
Exit 1 with a message when the block is not well formed."""
import struct
import sys


def fail(msg):
    print("BAD: " + msg)
    sys.exit(1)


def cstr(data, at, room):
    end = data.index(b"\0", at, at + room)
    return data[at:end].decode("latin-1").replace("\x01", "|")


def num(v):
    return "%.6g" % v


def main():
    data = open(sys.argv[1], "rb").read()
    if len(data) < 32:
        fail("short header")
    fmt, version, total, names, ltypes, first, flag, zero = struct.unpack_from("<8i", data, 0)
    if total != len(data):
        fail("total %d, block %d bytes" % (total, len(data)))
    if names != 32 or zero != 0:
        fail("header words")
    print("header %d 0x%x names=%d" % (fmt, version & 0xFFFF00, flag))

    # Name records between the header and the first geometry record.
    layers, linetypes = [], []
    at = 32
    while at < first:
        rtype, = struct.unpack_from("<h", data, at)
        length, = struct.unpack_from("<H", data, at + 16)
        if rtype == 14:
            layers.append(cstr(data, at + 20, length - 4))
        elif rtype == 15:
            if fmt == 512 and not linetypes and at != ltypes:
                fail("linetype records at %d, header says %d" % (at, ltypes))
            linetypes.append(cstr(data, at + 18, length - 2))
        else:
            fail("record %d among the names" % rtype)
        at += length + 16
    if at != first:
        fail("names end at %d, first record at %d" % (at, first))
    for i, name in enumerate(layers):
        print("layer %d %s" % (i + 1, name))
    for i, name in enumerate(linetypes):
        print("linetype %d '%s'" % (i, name))

    def attrs(at):
        layer, ltype, colour = struct.unpack_from("<3h", data, at + 2)
        width, = struct.unpack_from("<d", data, at + 8)
        if fmt == 512:  # names as the AutoCAD add-on finds them
            lname = "0" if layer == 0 or flag == 0 else layers[layer - 1]
            tname = "" if ltype == 0 or flag == 0 else linetypes[ltype]
            return "%s/%s/%d" % (lname, tname, colour)
        return "%d/%d/%d/%s" % (layer, ltype, colour, num(width))

    at = first
    while at < total:
        rtype, = struct.unpack_from("<h", data, at)
        if rtype == -1:
            break
        if rtype == 0:
            x1, y1, x2, y2 = struct.unpack_from("<4d", data, at + 16)
            if (x1 - x2) ** 2 + (y1 - y2) ** 2 < 1e-12:
                fail("a line shorter than 1e-6")
            print("line %s (%s,%s)-(%s,%s)" % (attrs(at), num(x1), num(y1), num(x2), num(y2)))
            at += 48
        elif rtype == 2:
            cx, cy, r, start, sweep = struct.unpack_from("<5d", data, at + 16)
            kind = "circle" if sweep == 360.0 and start == 0.0 else "arc"
            print("%s %s (%s,%s) r=%s start=%s sweep=%s" % (kind, attrs(at), num(cx), num(cy), num(r), num(start), num(sweep)))
            at += 56
        elif rtype == 5:
            x, y, h, rot = struct.unpack_from("<4d", data, at + 16)
            length, just = struct.unpack_from("<Hh", data, at + 48)
            if (length - 36) % 4 or length < 40:
                fail("text room %d" % length)
            text = cstr(data, at + 52, length - 36)
            print("text %s (%s,%s) h=%s rot=%s just=%d '%s'" % (attrs(at), num(x), num(y), num(h), num(rot), just, text))
            at += length + 16
        elif rtype == 10:
            length, = struct.unpack_from("<H", data, at + 16)
            print("part '%s'" % cstr(data, at + 18, length - 2))
            at += length + 16
        elif rtype == 12:
            x, y, angle, size = struct.unpack_from("<4d", data, at + 16)
            mode, = struct.unpack_from("<h", data, at + 48)
            if size <= 0:
                fail("marker size %g" % size)
            print("point %s (%s,%s) angle=%s size=%s mode=0x%x" % (attrs(at), num(x), num(y), num(angle), num(size), mode))
            at += 52
        else:
            fail("record type %d at %d" % (rtype, at))
    if at + 48 != total:
        fail("end record at %d, total %d" % (at, total))
    print("end")


if __name__ == "__main__":
    main()
