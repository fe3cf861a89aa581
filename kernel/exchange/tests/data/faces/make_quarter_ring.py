# Writes faces/quarter_ring.step (python3 make_quarter_ring.py > quarter_ring.step): a quarter of a
# ring, a toroidal face from -45 to +45 degrees about the axis, across the torus's reference
# direction, closed by two planar discs; the toroidal face runs along the outer equator and back.
import math
from step_records import add, pt, dr, ax, write_file
R, r, half = 10.0, 2.0, math.radians(45)
def rad(phi): return (math.cos(phi), math.sin(phi), 0.0)
def tan(phi): return (-math.sin(phi), math.cos(phi), 0.0)
def scale(a, s): return tuple(c * s for c in a)
def plus(a, b): return tuple(x + y for x, y in zip(a, b))
tube, vert = {}, {}
for phi in (-half, half):
    c = scale(rad(phi), R)
    p = plus(c, scale(rad(phi), r))
    vert[phi] = add("VERTEX_POINT('',#%d)" % pt(p))
    circle = add("CIRCLE('',#%d,%.12g)" % (ax(c, tan(phi), rad(phi)), r))
    tube[phi] = add("EDGE_CURVE('',#%d,#%d,#%d,.T.)" % (vert[phi], vert[phi], circle))
equator = add("CIRCLE('',#%d,%.12g)" % (ax((0, 0, 0), (0, 0, 1), (1, 0, 0)), R + r))
seam = add("EDGE_CURVE('',#%d,#%d,#%d,.T.)" % (vert[-half], vert[half], equator))
def oe(e, s): return add("ORIENTED_EDGE('',*,*,#%d,%s)" % (e, ".T." if s else ".F."))
T = True
loop = add("EDGE_LOOP('',(#%d,#%d,#%d,#%d))" % (oe(seam, T), oe(tube[half], not T), oe(seam, not T), oe(tube[-half], T)))
torus = add("TOROIDAL_SURFACE('',#%d,%.12g,%.12g)" % (ax((0, 0, 0), (0, 0, 1), (1, 0, 0)), R, r))
faces = [add("ADVANCED_FACE('',(#%d),#%d,.T.)" % (add("FACE_OUTER_BOUND('',#%d,.T.)" % loop), torus))]
for phi, sense in ((half, True), (-half, False)):
    normal = scale(tan(phi), 1 if sense else -1)
    plane = add("PLANE('',#%d)" % ax(scale(rad(phi), R), normal, rad(phi)))
    cap = add("EDGE_LOOP('',(#%d))" % oe(tube[phi], sense))
    faces.append(add("ADVANCED_FACE('',(#%d),#%d,.T.)" % (add("FACE_OUTER_BOUND('',#%d,.T.)" % cap), plane)))
shell = add("CLOSED_SHELL('',(%s))" % ",".join("#%d" % f for f in faces))
solid = add("MANIFOLD_SOLID_BREP('quarter ring',#%d)" % shell)
write_file(solid, "quarter ring", "quarter_ring.step", "ring", "2026-12-30T00:00:00")
