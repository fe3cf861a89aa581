# Writes faces/bitten_block.step (python3 make_bitten_block.py > bitten_block.step): a block 2 x 2 x 1
# with a half cylinder of radius 1 bitten out of one side, as a KiCad display's pins have it. The
# half circles of its flat faces run inside the square they bite into; converted to NURBS their
# controls lie on its three other sides, so the controls' polygon encloses no area.
import math
lines, n = [], [0]
def add(text):
    n[0] += 1
    lines.append("#%d=%s;" % (n[0], text))
    return n[0]
def pt(p): return add("CARTESIAN_POINT('',(%s))" % ",".join("%.12g" % c for c in p))
def dr(d): return add("DIRECTION('',(%s))" % ",".join("%.12g" % c for c in d))
def ax(o, z, x): return add("AXIS2_PLACEMENT_3D('',#%d,#%d,#%d)" % (pt(o), dr(z), dr(x)))
corners = {"A": (1, 0), "B": (1, 2), "C": (-1, 2), "D": (-1, 0)}
V = {(k, z): add("VERTEX_POINT('',#%d)" % pt((x, y, z))) for k, (x, y) in corners.items() for z in (0, 1)}
def line(a, b, z0, z1):
    p, q = corners[a] + (z0,), corners[b] + (z1,)
    d = tuple(v - u for u, v in zip(p, q))
    length = math.sqrt(sum(c * c for c in d))
    curve = add("LINE('',#%d,#%d)" % (pt(p), add("VECTOR('',#%d,%.12g)" % (dr(tuple(c / length for c in d)), length))))
    return add("EDGE_CURVE('',#%d,#%d,#%d,.T.)" % (V[(a, z0)], V[(b, z1)], curve))
E = {}
for z in (0, 1):
    for a, b in (("A", "B"), ("B", "C"), ("C", "D")):
        E[a + b + str(z)] = line(a, b, z, z)
    circle = add("CIRCLE('',#%d,1.)" % ax((0, 0, z), (0, 0, 1), (1, 0, 0)))
    E["arc" + str(z)] = add("EDGE_CURVE('',#%d,#%d,#%d,.T.)" % (V[("A", z)], V[("D", z)], circle))
for k in corners:
    E["v" + k] = line(k, k, 0, 1)
def oe(e, s): return add("ORIENTED_EDGE('',*,*,#%d,%s)" % (E[e], ".T." if s else ".F."))
def face(surface, sense, edges):
    loop = add("EDGE_LOOP('',(%s))" % ",".join("#%d" % oe(e, s) for e, s in edges))
    return add("ADVANCED_FACE('',(#%d),#%d,%s)" % (add("FACE_OUTER_BOUND('',#%d,.T.)" % loop), surface, sense))
def plane(o, z, x): return add("PLANE('',#%d)" % ax(o, z, x))
T, F = True, False
faces = [
    face(plane((0, 0, 1), (0, 0, 1), (1, 0, 0)), ".T.", [("AB1", T), ("BC1", T), ("CD1", T), ("arc1", F)]),
    face(plane((0, 0, 0), (0, 0, 1), (1, 0, 0)), ".F.", [("arc0", T), ("CD0", F), ("BC0", F), ("AB0", F)]),
    face(plane((1, 0, 0), (1, 0, 0), (0, 1, 0)), ".T.", [("AB0", T), ("vB", T), ("AB1", F), ("vA", F)]),
    face(plane((1, 2, 0), (0, 1, 0), (-1, 0, 0)), ".T.", [("BC0", T), ("vC", T), ("BC1", F), ("vB", F)]),
    face(plane((-1, 2, 0), (-1, 0, 0), (0, -1, 0)), ".T.", [("CD0", T), ("vD", T), ("CD1", F), ("vC", F)]),
    face(add("CYLINDRICAL_SURFACE('',#%d,1.)" % ax((0, 0, 0), (0, 0, 1), (1, 0, 0))), ".F.",
         [("vA", T), ("arc1", T), ("vD", F), ("arc0", F)]),
]
shell = add("CLOSED_SHELL('',(%s))" % ",".join("#%d" % f for f in faces))
solid = add("MANIFOLD_SOLID_BREP('bitten block',#%d)" % shell)
origin = ax((0, 0, 0), (0, 0, 1), (1, 0, 0))
units = [add("(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))"), add("(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.))"),
         add("(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT())")]
unc = add("UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#%d,'distance_accuracy_value','confusion accuracy')" % units[0])
ctx = add("(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#%d))GLOBAL_UNIT_ASSIGNED_CONTEXT((#%d,#%d,#%d))REPRESENTATION_CONTEXT('',''))" % (unc, *units))
rep = add("ADVANCED_BREP_SHAPE_REPRESENTATION('',(#%d,#%d),#%d)" % (origin, solid, ctx))
app = add("APPLICATION_CONTEXT('core data for automotive mechanical design processes')")
add("APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000,#%d)" % app)
prod = add("PRODUCT('block','block','',(#%d))" % add("PRODUCT_CONTEXT('',#%d,'mechanical')" % app))
pdf = add("PRODUCT_DEFINITION_FORMATION('','',#%d)" % prod)
pd = add("PRODUCT_DEFINITION('design','',#%d,#%d)" % (pdf, add("PRODUCT_DEFINITION_CONTEXT('part definition',#%d,'design')" % app)))
pds = add("PRODUCT_DEFINITION_SHAPE('','',#%d)" % pd)
add("SHAPE_DEFINITION_REPRESENTATION(#%d,#%d)" % (pds, rep))
print("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('bitten block'),'2;1');\nFILE_NAME('bitten_block.step','2026-12-31T00:00:00',(''),(''),'','','');\nFILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;")
print("\n".join(lines))
print("ENDSEC;\nEND-ISO-10303-21;")
