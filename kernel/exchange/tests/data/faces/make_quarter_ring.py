# Writes faces/quarter_ring.step (python3 make_quarter_ring.py > quarter_ring.step): a quarter of a
# ring, a toroidal face from -45 to +45 degrees about the axis, across the torus's reference
# direction, closed by two planar discs; the toroidal face runs along the outer equator and back.
import math
R, r, half = 10.0, 2.0, math.radians(45)
lines, n = [], [0]
def add(text):
    n[0] += 1
    lines.append("#%d=%s;" % (n[0], text))
    return n[0]
def pt(p): return add("CARTESIAN_POINT('',(%s))" % ",".join("%.12g" % c for c in p))
def dr(d): return add("DIRECTION('',(%s))" % ",".join("%.12g" % c for c in d))
def ax(o, z, x): return add("AXIS2_PLACEMENT_3D('',#%d,#%d,#%d)" % (pt(o), dr(z), dr(x)))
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
origin = ax((0, 0, 0), (0, 0, 1), (1, 0, 0))
units = [add("(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))"), add("(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.))"),
         add("(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT())")]
unc = add("UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#%d,'distance_accuracy_value','confusion accuracy')" % units[0])
ctx = add("(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#%d))GLOBAL_UNIT_ASSIGNED_CONTEXT((#%d,#%d,#%d))REPRESENTATION_CONTEXT('',''))" % (unc, *units))
rep = add("ADVANCED_BREP_SHAPE_REPRESENTATION('',(#%d,#%d),#%d)" % (origin, solid, ctx))
app = add("APPLICATION_CONTEXT('core data for automotive mechanical design processes')")
add("APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000,#%d)" % app)
prod = add("PRODUCT('ring','ring','',(#%d))" % add("PRODUCT_CONTEXT('',#%d,'mechanical')" % app))
pdf = add("PRODUCT_DEFINITION_FORMATION('','',#%d)" % prod)
pd = add("PRODUCT_DEFINITION('design','',#%d,#%d)" % (pdf, add("PRODUCT_DEFINITION_CONTEXT('part definition',#%d,'design')" % app)))
pds = add("PRODUCT_DEFINITION_SHAPE('','',#%d)" % pd)
add("SHAPE_DEFINITION_REPRESENTATION(#%d,#%d)" % (pds, rep))
print("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('quarter ring'),'2;1');\nFILE_NAME('quarter_ring.step','2026-12-30T00:00:00',(''),(''),'','','');\nFILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;")
print("\n".join(lines))
print("ENDSEC;\nEND-ISO-10303-21;")
