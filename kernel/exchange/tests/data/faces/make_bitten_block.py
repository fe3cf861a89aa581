# Writes faces/bitten_block.step (python3 make_bitten_block.py > bitten_block.step): a block 2 x 2 x 1
# with a half cylinder of radius 1 bitten out of one side, as a KiCad display's pins have it. The
# half circles of its flat faces run inside the square they bite into; converted to NURBS their
# controls lie on its three other sides, so the controls' polygon encloses no area.
import math
from step_records import add, pt, dr, ax, write_file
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
write_file(solid, "bitten block", "bitten_block.step", "block", "2026-12-31T00:00:00")
