"""Writes the FreeCAD fixtures of this folder; run with FreeCAD 0.20's headless interpreter:
    freecadcmd make_freecad_fixtures.py
fc_curves.dxf: a circle, an ellipse, an arc of an ellipse, an interpolated B-spline and a line
exported by FreeCAD's DXF exporter (ELLIPSE and SPLINE entities).
fc_page.dxf: a drawing page (TechDraw) of a tee of two cylinders seen from an oblique
direction with one dimension: its curved edges are ELLIPSE and SPLINE entities, and its
DIMENSION names a block the file does not hold."""
import os

import FreeCAD
import Part
import TechDraw
import importDXF

here = os.path.dirname(os.path.abspath(__file__))
V = FreeCAD.Vector

doc = FreeCAD.newDocument("curves")
shapes = {
    "circle": Part.Circle(V(0, 0, 0), V(0, 0, 1), 10).toShape(),
    "ellipse": Part.Ellipse(V(40, 0, 0), 20, 8).toShape(),
    "ellarc": Part.ArcOfEllipse(Part.Ellipse(V(40, 40, 0), 15, 5), 0.3, 2.5).toShape(),
    "line": Part.LineSegment(V(-10, -20, 0), V(60, -20, 0)).toShape(),
}
spline = Part.BSplineCurve()
spline.interpolate([V(0, 30, 0), V(10, 45, 0), V(20, 35, 0), V(30, 50, 0)])
shapes["spline"] = spline.toShape()
objects = []
for name, shape in shapes.items():
    objects.append(doc.addObject("Part::Feature", name))
    objects[-1].Shape = shape
doc.recompute()
importDXF.export(objects, os.path.join(here, "fc_curves.dxf"))

page_doc = FreeCAD.newDocument("page")
tee = page_doc.addObject("Part::Feature", "tee")
tee.Shape = (Part.makeCylinder(10, 60, V(0, 0, -30), V(0, 0, 1))
             .fuse(Part.makeCylinder(6, 40, V(0, 0, 0), V(1, 0, 0))).removeSplitter())
page_doc.recompute()
page = page_doc.addObject("TechDraw::DrawPage", "page")
template = page_doc.addObject("TechDraw::DrawSVGTemplate", "template")
template.Template = "/usr/share/freecad/Mod/TechDraw/Templates/A4_LandscapeTD.svg"
page.Template = template
view = page_doc.addObject("TechDraw::DrawViewPart", "view")
page.addView(view)
view.Source = [tee]
view.Direction = V(0, -1, 0.3)
view.X, view.Y = 100, 120
page_doc.recompute()
dimension = page_doc.addObject("TechDraw::DrawViewDimension", "dimension")
dimension.Type = "DistanceX"
dimension.References2D = [(view, "Vertex0"), (view, "Vertex1")]
page.addView(dimension)
page_doc.recompute()
TechDraw.writeDXFPage(page, os.path.join(here, "fc_page.dxf"))
