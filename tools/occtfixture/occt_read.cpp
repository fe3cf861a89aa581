/*
 * Reads a STEP file back through OpenCASCADE, each call with its own reader, and measures the
 * transferred shape as a whole or face by face.
 */
#include "occt_read.h"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>

bool OcctReadStep(const char* path, int& solids, double box[6]) {
    STEPControl_Reader reader;
    solids = 0;
    if (reader.ReadFile(path) != IFSelect_RetDone) return false;
    reader.TransferRoots();
    const TopoDS_Shape shape = reader.OneShape();
    // The explorer does not merge repeats, so a part placed twice counts as two solids.
    for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next()) ++solids;
    Bnd_Box bound;
    BRepBndLib::AddOptimal(shape, bound, Standard_False, Standard_False);
    // A void box has no corners to get; the caller's box then keeps its values, though the read
    // succeeded.
    if (bound.IsVoid()) return true;
    bound.Get(box[0], box[1], box[2], box[3], box[4], box[5]);
    return true;
}

bool OcctFaceAreas(const char* path, std::vector<OcctFaceArea>& faces) {
    STEPControl_Reader reader;
    faces.clear();
    if (reader.ReadFile(path) != IFSelect_RetDone) return false;
    reader.TransferRoots();
    for (TopExp_Explorer e(reader.OneShape(), TopAbs_FACE); e.More(); e.Next()) {
        GProp_GProps props;
        BRepGProp::SurfaceProperties(e.Current(), props);
        OcctFaceArea& f = faces.emplace_back();
        // Surface properties use unit density, so the mass is the area.
        f.area = props.Mass();
        const gp_Pnt c = props.CentreOfMass();
        f.centre[0] = c.X(), f.centre[1] = c.Y(), f.centre[2] = c.Z();
    }
    return true;
}
