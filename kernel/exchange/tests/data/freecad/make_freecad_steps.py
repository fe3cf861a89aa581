# Writes the FreeCAD STEP files of the reader's tests and, beside them, FreeCAD's own figures of
# each model (figures.txt: name solids faces volume and box in millimetres). Run from this folder
# with FreeCAD 0.20's headless interpreter, once per length unit (the unit is read when the Part
# module loads):
#   freecadcmd make_freecad_steps.py            (millimetres)
#   MERU_FC_UNIT=inch freecadcmd make_freecad_steps.py
import os

import FreeCAD

INCH = os.environ.get("MERU_FC_UNIT") == "inch"
FreeCAD.ParamGet("User parameter:BaseApp/Preferences/Mod/Part/STEP").SetInt("Unit", 2 if INCH else 0)

import Part  # noqa: E402  (after the unit is set)
from FreeCAD import Vector  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__)) if "__file__" in dir() else os.getcwd()


def revolved_profile():
    # A B-spline side between two discs: SURFACE_OF_REVOLUTION and two planes.
    spline = Part.BSplineCurve()
    spline.interpolate([Vector(15, 0, 0), Vector(20, 0, 10), Vector(12, 0, 20), Vector(10, 0, 30)])
    edges = [Part.LineSegment(Vector(0, 0, 0), Vector(15, 0, 0)).toShape(), spline.toShape(),
             Part.LineSegment(Vector(10, 0, 30), Vector(0, 0, 30)).toShape(),
             Part.LineSegment(Vector(0, 0, 30), Vector(0, 0, 0)).toShape()]
    face = Part.Face(Part.Wire(edges))
    return face.revolve(Vector(0, 0, 0), Vector(0, 0, 1), 360)


def extruded_profile():
    # A B-spline side and three flat sides, extruded: SURFACE_OF_LINEAR_EXTRUSION and five planes.
    spline = Part.BSplineCurve()
    spline.interpolate([Vector(0, 0, 0), Vector(20, 10, 0), Vector(40, -5, 0), Vector(60, 0, 0)])
    edges = [spline.toShape(), Part.LineSegment(Vector(60, 0, 0), Vector(60, 30, 0)).toShape(),
             Part.LineSegment(Vector(60, 30, 0), Vector(0, 30, 0)).toShape(),
             Part.LineSegment(Vector(0, 30, 0), Vector(0, 0, 0)).toShape()]
    return Part.Face(Part.Wire(edges)).extrude(Vector(0, 0, 15))


def models():
    if INCH:
        return {"block_inch": Part.makeBox(60, 40, 20)}
    return {
        "block": Part.makeBox(60, 40, 20),
        "cylinder": Part.makeCylinder(10, 30),
        "sphere": Part.makeSphere(12),
        "cone": Part.makeCone(10, 4, 20),
        "torus": Part.makeTorus(20, 5),
        "revolved_bspline": revolved_profile(),
        "extruded_bspline": extruded_profile(),
    }


lines = []
for name, shape in models().items():
    shape.exportStep(os.path.join(HERE, name + ".step"))
    b = shape.optimalBoundingBox()  # the shape's own extent, not its controls' hull
    lines.append("%s %d %d %.9g %.9g %.9g %.9g %.9g %.9g %.9g" % (
        name, len(shape.Solids), len(shape.Faces), shape.Volume, b.XMin, b.YMin, b.ZMin, b.XMax, b.YMax, b.ZMax))

figures = os.path.join(HERE, "figures.txt")
kept = []
if os.path.exists(figures):
    names = {l.split()[0] for l in lines}
    kept = [l.rstrip("\n") for l in open(figures) if l.split() and l.split()[0] not in names and not l.startswith("#")]
with open(figures, "w") as out:
    out.write("# name solids faces volume xmin ymin zmin xmax ymax zmax (FreeCAD %s, millimetres)\n"
              % ".".join(FreeCAD.Version()[0:2]))
    for l in sorted(kept + lines):
        out.write(l + "\n")
