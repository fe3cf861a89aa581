#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Writer.hxx>
#include <gp_Ax2.hxx>
// Writes a box 40 x 40 x 5 with a wire of radius 0.0025 and length 3 standing on its top, fused into
// one solid, as AP214 STEP: make_thin_wire out.step
int main(int, char** argv) {
    TopoDS_Shape box = BRepPrimAPI_MakeBox(40, 40, 5).Shape();
    TopoDS_Shape wire = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(20, 20, 5), gp_Dir(0, 0, 1)), 0.0025, 3).Shape();
    BRepAlgoAPI_Fuse fuse(box, wire);
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    STEPControl_Writer w;
    w.Transfer(fuse.Shape(), STEPControl_AsIs);
    return w.Write(argv[1]) == IFSelect_RetDone ? 0 : 1;
}
