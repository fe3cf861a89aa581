// Writes faces/loft_rect_ellipse_circle.step: a solid loft through a rectangle, an ellipse and a
// circle, with OpenCASCADE (make_loft out.step).
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <GC_MakeEllipse.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Writer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
int main(int, char** argv) {
    Interface_Static::SetCVal("write.step.unit", "MM");
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    // The last argument closes the polygon, so four points give four edges.
    BRepBuilderAPI_MakePolygon rect(gp_Pnt(-30, -15, 0), gp_Pnt(30, -15, 0), gp_Pnt(30, 15, 0), gp_Pnt(-30, 15, 0),
                                    Standard_True);
    // 25 is the major radius, along x, and 12 the minor one, along y.
    gp_Elips el(gp_Ax2(gp_Pnt(0, 0, 20), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 25, 12);
    TopoDS_Wire ellipse = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(el));
    gp_Circ ci(gp_Ax2(gp_Pnt(0, 0, 40), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 10);
    TopoDS_Wire circle = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(ci));
    // The first flag asks for a solid with closed ends instead of an open shell, the second for
    // smooth surfaces instead of ruled ones.
    BRepOffsetAPI_ThruSections loft(Standard_True, Standard_False);
    // The loft runs through the wires in the order they are added, here rising from z = 0 through
    // 20 to 40.
    loft.AddWire(rect.Wire());
    loft.AddWire(ellipse);
    loft.AddWire(circle);
    loft.Build();
    STEPControl_Writer w;
    // A failed transfer or write gives exit code 1.
    if (w.Transfer(loft.Shape(), STEPControl_AsIs) != IFSelect_RetDone) return 1;
    return w.Write(argv[1]) == IFSelect_RetDone ? 0 : 1;
}
