# The records of a hand-made STEP fixture (AP214, millimetres), numbered as they are added, and the
# file around them: the scripts make_*.py build their solid with add/pt/dr/ax and end with write_file.
lines, n = [], [0]


def add(text):
    n[0] += 1
    lines.append("#%d=%s;" % (n[0], text))
    return n[0]


# A STEP real: a decimal point in its mantissa and an upper-case exponent (1.E-06, not 1e-06).
def real(v):
    mantissa, _, exponent = ("%.12g" % v).upper().partition("E")
    return mantissa + ("" if "." in mantissa else ".") + ("E" + exponent if exponent else "")


def real_pt(p): return add("CARTESIAN_POINT('',(%s))" % ",".join(real(c) for c in p))
def pt(p): return add("CARTESIAN_POINT('',(%s))" % ",".join("%.12g" % c for c in p))
def dr(d): return add("DIRECTION('',(%s))" % ",".join("%.12g" % c for c in d))
def ax(o, z, x): return add("AXIS2_PLACEMENT_3D('',#%d,#%d,#%d)" % (pt(o), dr(z), dr(x)))


# Adds the representation, units and product records of the solid and prints the whole file.
def write_file(solid, title, file_name, product, date):
    origin = ax((0, 0, 0), (0, 0, 1), (1, 0, 0))
    units = [add("(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))"), add("(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.))"),
             add("(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT())")]
    unc = add("UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#%d,'distance_accuracy_value','confusion accuracy')" % units[0])
    ctx = add("(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#%d))GLOBAL_UNIT_ASSIGNED_CONTEXT((#%d,#%d,#%d))REPRESENTATION_CONTEXT('',''))" % (unc, *units))
    rep = add("ADVANCED_BREP_SHAPE_REPRESENTATION('',(#%d,#%d),#%d)" % (origin, solid, ctx))
    app = add("APPLICATION_CONTEXT('core data for automotive mechanical design processes')")
    add("APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000,#%d)" % app)
    prod = add("PRODUCT('%s','%s','',(#%d))" % (product, product, add("PRODUCT_CONTEXT('',#%d,'mechanical')" % app)))
    pdf = add("PRODUCT_DEFINITION_FORMATION('','',#%d)" % prod)
    pd = add("PRODUCT_DEFINITION('design','',#%d,#%d)" % (pdf, add("PRODUCT_DEFINITION_CONTEXT('part definition',#%d,'design')" % app)))
    pds = add("PRODUCT_DEFINITION_SHAPE('','',#%d)" % pd)
    add("SHAPE_DEFINITION_REPRESENTATION(#%d,#%d)" % (pds, rep))
    print("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('%s'),'2;1');\nFILE_NAME('%s','%s',(''),(''),'','','');\nFILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;" % (title, file_name, date))
    print("\n".join(lines))
    print("ENDSEC;\nEND-ISO-10303-21;")
