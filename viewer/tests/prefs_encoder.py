#!/usr/bin/env python3
"""An independent encoder and decoder of the preferences file "tsrnkiv.cfg".

  prefs_encoder.py write DIR    writes v0.cfg .. v9.cfg (the custom values that each version holds),
                                v10.cfg (a newer version with trailing data) and layers4.cfg
  prefs_encoder.py check FILE   decodes FILE, compares it with the custom values of version 9 and
                                with this encoder's own bytes for them
"""
import struct
import sys

def text(s):
    b = s.encode('latin-1')
    if len(b) < 255:
        return struct.pack('<B', len(b)) + b
    if len(b) < 0xFFFE:
        return b'\xff' + struct.pack('<H', len(b)) + b
    return b'\xff' + struct.pack('<HI', 0xFFFF, len(b)) + b

def count(n):
    return struct.pack('<H', n) if n < 0xFFFF else struct.pack('<HI', 0xFFFF, n)

def ints(v):
    return count(len(v)) + b''.join(struct.pack('<i', x) for x in v)

def reals(v):
    return count(len(v)) + b''.join(struct.pack('<d', x) for x in v)

def texts(v):
    return count(len(v)) + b''.join(text(x) for x in v)

# Values that differ from every default, so that a default can never pass for a read value.
CUSTOM = {
    'centerlineMode': 2, 'reservedA': 0x1234, 'flags': 0x8045, 'reservedB': 7,
    'centerlineCoverage': 0.75, 'bomFile': '/data/bom-' + 'x' * 300 + '.txt', 'cad2D': 4,
    'dxfLinetypes': ['A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'],
    'dxfLayers': ['L0', 'L1', 'L2', 'L3', 'L4', '\xff\x21'],
    'dxfColors': [1, 2, 3, 4, 5, 6, 7, 8, 8, 8], 'iconColors': [3, 4, 5, 6, 7],
    'columnOrder': [4, 3, 2, 1, 0], 'columnWidths': [1, 2, 3, 4, 5],
    'windowPlacement': [10, 20, 810, 620, 1, 0],
    'caddyLinetypes': [1, 1, 1, 1, 1, 1, 1, 10], 'caddyColors': [16] * 10,
    'caddyWidths': [0.25, 0.5, 0.7, 1.0, 2.0], 'caddyLayers': ['K', 'H', 'T'],
    'ustnScale': 250.0, 'symbolScale': 2.5, 'ustnLinetypes': [1] * 8, 'ustnColors': [3] * 10,
    'ustnWeights': [2] * 5, 'ustnLevels': [4, 5, 6],
    'ppcLinetypes': ['p%d' % i for i in range(8)], 'ppcColors': [2] * 10, 'ppcWidths': [0.1] * 5,
    'me10Linetypes': [8] * 8, 'me10Colors': [7] * 10, 'me10Widths': [-1.0] * 5,
    'defaultOutputFile': 'out.dxf', 'megaLinetypes': [2] * 8, 'megaColors': [3] * 10, 'megaWidths': [4] * 5,
    'megaPens': [5] * 5, 'megaWidthColors': [6] * 5, 'megaLayers': [7, 8, 9], 'megaGroups': [10, 11, 12],
    'reservedC': 99, 'segments': [30, 31, 12], 'stepProtocol': 2, 'stepSurfaces': 0, 'cad3D': 7,
    'caddyPrecisions': [5, 11, 0], 'initialRepresentation': 0, 'representationChosen': 1,
}

def encode(v, c=CUSTOM):
    out = struct.pack('<H', (c['centerlineMode'] & 0xFF) | (v << 8))
    out += struct.pack('<HHH', c['reservedA'], c['flags'], c['reservedB'])
    out += struct.pack('<d', c['centerlineCoverage']) + text(c['bomFile']) + struct.pack('<i', c['cad2D'])
    out += texts(c['dxfLinetypes']) + texts(c['dxfLayers'])
    for k in ('dxfColors', 'iconColors', 'columnOrder', 'columnWidths', 'windowPlacement', 'caddyLinetypes', 'caddyColors'):
        out += ints(c[k])
    out += reals(c['caddyWidths']) + texts(c['caddyLayers'])
    if v >= 1:
        out += struct.pack('<dd', c['ustnScale'], c['symbolScale'])
        for k in ('ustnLinetypes', 'ustnColors', 'ustnWeights', 'ustnLevels'):
            out += ints(c[k])
    if v >= 2:
        out += texts(c['ppcLinetypes']) + ints(c['ppcColors']) + reals(c['ppcWidths'])
        out += ints(c['me10Linetypes']) + ints(c['me10Colors']) + reals(c['me10Widths'])
    if v >= 3:
        out += text(c['defaultOutputFile'])
        for k in ('megaLinetypes', 'megaColors', 'megaWidths', 'megaPens', 'megaWidthColors', 'megaLayers', 'megaGroups'):
            out += ints(c[k])
    if v >= 4:
        out += struct.pack('<i', c['reservedC'])
    if v >= 5:
        out += struct.pack('<III', *c['segments'])
    if v >= 6:
        out += struct.pack('<iii', c['stepProtocol'], c['stepSurfaces'], c['cad3D'])
    if v >= 7:
        out += struct.pack('<iii', *c['caddyPrecisions'])
    if v >= 8:
        out += struct.pack('<i', c['initialRepresentation'])
    if v >= 9:
        out += struct.pack('<i', c['representationChosen'])
    return out

class Reader:
    def __init__(self, b):
        self.b, self.p = b, 0
    def take(self, fmt):
        r = struct.unpack_from(fmt, self.b, self.p)
        self.p += struct.calcsize(fmt)
        return r if len(r) > 1 else r[0]
    def text(self):
        n = self.take('<B')
        if n == 0xFF:
            n = self.take('<H')
            if n == 0xFFFF:
                n = self.take('<I')
        s = self.b[self.p:self.p + n].decode('latin-1')
        self.p += n
        return s
    def count(self):
        n = self.take('<H')
        return self.take('<I') if n == 0xFFFF else n
    def ints(self):
        return [self.take('<i') for _ in range(self.count())]
    def reals(self):
        return [self.take('<d') for _ in range(self.count())]
    def texts(self):
        return [self.text() for _ in range(self.count())]

def decode(b):
    r = Reader(b)
    first = r.take('<H')
    v = first >> 8
    c = {'centerlineMode': first & 0xFF}
    c['reservedA'], c['flags'], c['reservedB'] = r.take('<HHH')
    c['centerlineCoverage'] = r.take('<d')
    c['bomFile'] = r.text()
    c['cad2D'] = r.take('<i')
    c['dxfLinetypes'] = r.texts()
    c['dxfLayers'] = r.texts()
    for k in ('dxfColors', 'iconColors', 'columnOrder', 'columnWidths', 'windowPlacement', 'caddyLinetypes', 'caddyColors'):
        c[k] = r.ints()
    c['caddyWidths'] = r.reals()
    c['caddyLayers'] = r.texts()
    assert v == 9, 'expected version 9, got %d' % v
    c['ustnScale'], c['symbolScale'] = r.take('<dd')
    for k in ('ustnLinetypes', 'ustnColors', 'ustnWeights', 'ustnLevels'):
        c[k] = r.ints()
    c['ppcLinetypes'] = r.texts(); c['ppcColors'] = r.ints(); c['ppcWidths'] = r.reals()
    c['me10Linetypes'] = r.ints(); c['me10Colors'] = r.ints(); c['me10Widths'] = r.reals()
    c['defaultOutputFile'] = r.text()
    for k in ('megaLinetypes', 'megaColors', 'megaWidths', 'megaPens', 'megaWidthColors', 'megaLayers', 'megaGroups'):
        c[k] = r.ints()
    c['reservedC'] = r.take('<i')
    c['segments'] = list(r.take('<III'))
    c['stepProtocol'], c['stepSurfaces'], c['cad3D'] = r.take('<iii')
    c['caddyPrecisions'] = list(r.take('<iii'))
    c['initialRepresentation'] = r.take('<i')
    c['representationChosen'] = r.take('<i')
    assert r.p == len(b), 'trailing bytes: %d' % (len(b) - r.p)
    return v, c

def main():
    if sys.argv[1] == 'write':
        d = sys.argv[2]
        for v in range(10):
            open('%s/v%d.cfg' % (d, v), 'wb').write(encode(v))
        open('%s/v10.cfg' % d, 'wb').write(encode(9)[:0] + bytes([CUSTOM['centerlineMode'], 10]) + encode(9)[2:] + b'more data')
        four = dict(CUSTOM, dxfLayers=['A', 'B', 'C', 'D'])
        open('%s/layers4.cfg' % d, 'wb').write(encode(9, four))
        return 0
    data = open(sys.argv[2], 'rb').read()
    v, c = decode(data)
    for k, want in CUSTOM.items():
        if c[k] != want:
            print('field %s: file has %r, expected %r' % (k, c[k], want))
            return 1
    if data != encode(9):
        print('bytes differ from the independent encoding')
        return 1
    return 0

if __name__ == '__main__':
    sys.exit(main())
