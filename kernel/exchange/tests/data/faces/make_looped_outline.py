# Writes faces/looped_outline.step (python3 make_looped_outline.py > looped_outline.step): a prism
# 1 high over the loop of a B-spline of degree 6 that runs down a straight span 10 long and then,
# in its last span (the controls of a KiCad toroid choke's winding outline, moved to end at the
# origin), 0.1 mm out and back across its own path. The loop's ends are the two points where the
# span crosses itself, 0.0004 mm apart, joined by a line; each lies 0.0002 mm from the span's other
# pass. Its area is 3.0853e-6 (the loop's polygon of 20,000 sides).
from step_records import add, real_pt, dr, ax, write_file
degree = 6
controls = [(0, 10), (0, 8.34), (0, 6.67), (0, 5.0), (0, 3.34), (0, 1.67), (-3.7e-8, 0.001444654),
            (-0.268622157, -0.165175269), (0.029713374, 0.019360384), (-0.001878781, -0.000440168),
            (0.000078036, 0.000529798), (-0.000002163, 0.000239444), (0, 0)]
knots, multiplicities = (0, 0.9, 1), (7, 6, 7)
# The parameters of the crossing on the loop's way out and on its way back.
out, back = 0.9082512, 0.9261069
def point_at(t):
    flat = [k for k, m in zip(knots, multiplicities) for _ in range(m)]
    span = max(i for i in range(degree, len(controls)) if flat[i] <= t)
    d = [list(controls[j + span - degree]) for j in range(degree + 1)]
    for r in range(1, degree + 1):
        for j in range(degree, r - 1, -1):
            i = j + span - degree
            a = (t - flat[i]) / (flat[i + degree - r + 1] - flat[i])
            d[j] = [(1 - a) * d[j - 1][c] + a * d[j][c] for c in range(2)]
    return tuple(d[degree])
corners = {"O": point_at(out), "B": point_at(back)}
V = {(k, z): add("VERTEX_POINT('',#%d)" % real_pt((x, y, z))) for k, (x, y) in corners.items() for z in (0, 1)}
def line(p, q):
    d = tuple(v - u for u, v in zip(p, q))
    length = sum(c * c for c in d) ** 0.5
    vector = add("VECTOR('',#%d,%.12g)" % (dr(tuple(c / length for c in d)), length))
    return add("LINE('',#%d,#%d)" % (real_pt(p), vector))
def spline(z):
    points = ",".join("#%d" % real_pt((x, y, z)) for x, y in controls)
    return add("B_SPLINE_CURVE_WITH_KNOTS('',%d,(%s),.UNSPECIFIED.,.F.,.F.,(%s),(%s),.UNSPECIFIED.)" % (
        degree, points, ",".join(str(m) for m in multiplicities), ",".join("%r" % float(k) for k in knots)))
E, C = {}, {}
for z in (0, 1):
    C[z] = spline(z)
    E["loop%d" % z] = add("EDGE_CURVE('',#%d,#%d,#%d,.T.)" % (V[("O", z)], V[("B", z)], C[z]))
    E["gap%d" % z] = add("EDGE_CURVE('',#%d,#%d,#%d,.T.)" % (
        V[("B", z)], V[("O", z)], line(corners["B"] + (z,), corners["O"] + (z,))))
for k in corners:
    E["up" + k] = add("EDGE_CURVE('',#%d,#%d,#%d,.T.)" % (
        V[(k, 0)], V[(k, 1)], line(corners[k] + (0,), corners[k] + (1,))))
def oe(e, s): return add("ORIENTED_EDGE('',*,*,#%d,%s)" % (E[e], ".T." if s else ".F."))
def face(surface, sense, edges):
    loop = add("EDGE_LOOP('',(%s))" % ",".join("#%d" % oe(e, s) for e, s in edges))
    return add("ADVANCED_FACE('',(#%d),#%d,%s)" % (add("FACE_OUTER_BOUND('',#%d,.T.)" % loop), surface, sense))
def plane(o, z, x): return add("PLANE('',#%d)" % ax(o, z, x))
# The loop runs counter-clockwise seen from above; a side's face runs down its end, back along its
# bottom edge and up its start.
def side(a, b, edge, surface):
    return face(surface, ".T.", [(edge + "0", False), ("up" + a, True), (edge + "1", True), ("up" + b, False)])
(ox, oy), (bx, by) = corners["O"], corners["B"]
gap = ((ox - bx) ** 2 + (oy - by) ** 2) ** 0.5
T, F = True, False
faces = [
    face(plane((0, 0, 1), (0, 0, 1), (1, 0, 0)), ".T.", [("loop1", T), ("gap1", T)]),
    face(plane((0, 0, 0), (0, 0, 1), (1, 0, 0)), ".F.", [("gap0", F), ("loop0", F)]),
    side("B", "O", "gap", plane(corners["B"] + (0,), ((oy - by) / gap, (bx - ox) / gap, 0), ((ox - bx) / gap, (oy - by) / gap, 0))),
    side("O", "B", "loop", add("SURFACE_OF_LINEAR_EXTRUSION('',#%d,#%d)" % (C[0], add("VECTOR('',#%d,1.)" % dr((0, 0, 1)))))),
]
shell = add("CLOSED_SHELL('',(%s))" % ",".join("#%d" % f for f in faces))
solid = add("MANIFOLD_SOLID_BREP('looped outline',#%d)" % shell)
write_file(solid, "looped outline", "looped_outline.step", "loop", "2026-12-31T00:00:00")
