/*
 * Builds the shapes behind the STEP fixtures and the benchmark model in memory; nothing is written
 * here. Small helpers make the recurring solids, convert a solid to spline form and compose
 * placements. BuildFixtureModels gathers their results under file names, and BuildLargeModel
 * repeats one of the solids in a single compound.
 */
#include "occt_models.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include <cmath>
#include <utility>

namespace {

// The two directions are perpendicular (1*3 + 2*0 + 3*-1 = 0), so the X direction is used exactly
// as given.
gp_Ax2 tilted(double x, double y, double z) { return gp_Ax2(gp_Pnt(x, y, z), gp_Dir(1, 2, 3), gp_Dir(3, 0, -1)); }

TopoDS_Shape boxWithHoles() {
    TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(-20, -15, 0), 40, 30, 20).Shape();
    // The hole runs from z = -1 to 21 through the box's 0 to 20; the pocket starts at 10 and stays
    // blind. Both overshoot by 1, because cutter ends lying in a box face are a delicate case for
    // boolean cuts.
    TopoDS_Shape hole = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5, 0, -1), gp_Dir(0, 0, 1)), 6, 22).Shape();
    TopoDS_Shape pocket = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(-10, 5, 10), gp_Dir(0, 0, 1)), 3, 11).Shape();
    return BRepAlgoAPI_Cut(BRepAlgoAPI_Cut(box, hole).Shape(), pocket).Shape();
}

// The L profile (r, z) (5, 0)-(15, 0)-(15, 4)-(8, 4)-(8, 20)-(5, 20) in the plane y = 0 turned about
// z by the angle: a full turn writes the ring faces' inner circle as their first bound.
TopoDS_Shape revolvedL(double degrees) {
    BRepBuilderAPI_MakePolygon profile;
    for (const auto& [r, z] : {std::pair{5., 0.}, {15., 0.}, {15., 4.}, {8., 4.}, {8., 20.}, {5., 20.}})
        profile.Add(gp_Pnt(r, 0, z));
    profile.Close();
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(profile.Wire(), Standard_True).Face();
    const gp_Ax1 axis(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
    // The overload without an angle makes the closed ring; 135 degrees becomes 2.356 radians and
    // leaves two flat end faces.
    if (degrees >= 360) return BRepPrimAPI_MakeRevol(face, axis).Shape();
    return BRepPrimAPI_MakeRevol(face, axis, degrees * M_PI / 180).Shape();
}

// True asks for a copy, so the analytic original stays as it was and can serve as the exact shape.
TopoDS_Shape nurbs(const TopoDS_Shape& s) { return BRepBuilderAPI_NurbsConvert(s, Standard_True).Shape(); }

// The angle is in radians. The right factor applies first: the part turns about the origin, then
// moves, so the origin lands on (tx, ty, tz).
gp_Trsf placement(double ax, double ay, double az, double angle, double tx, double ty, double tz) {
    gp_Trsf t;
    t.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(ax, ay, az)), angle);
    gp_Trsf m;
    m.SetTranslation(gp_Vec(tx, ty, tz));
    return m * t;
}

}  // namespace

std::vector<FixtureModel> BuildFixtureModels() {
    std::vector<FixtureModel> models;
    // The returned reference points into the vector, which a later add may reallocate: finish with
    // it before adding the next model.
    const auto add = [&](const char* name, const TopoDS_Shape& shape) -> FixtureModel& {
        FixtureModel& m = models.emplace_back();
        m.name = name;
        m.shape = shape;
        return m;
    };
    FixtureModel& box = add("box_holes", boxWithHoles());
    box.coloured = true;
    box.rgb[0] = 0.8, box.rgb[1] = 0.2, box.rgb[2] = 0.1;
    add("cone", BRepPrimAPI_MakeCone(tilted(3, -4, 5), 10, 4, 15).Shape());
    add("cone_apex", BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 8, 0, 12).Shape());
    add("cylinder", BRepPrimAPI_MakeCylinder(tilted(-2, 1, 0), 7, 18).Shape());
    add("sphere", BRepPrimAPI_MakeSphere(gp_Pnt(5, 6, 7), 12).Shape());
    add("torus", BRepPrimAPI_MakeTorus(tilted(1, 1, 1), 20, 5).Shape());
    add("bspline_box", nurbs(BRepPrimAPI_MakeBox(gp_Pnt(1, 2, 3), 10, 20, 30).Shape()));
    add("rational_cylinder", nurbs(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), 9, 14).Shape()));
    add("rational_box_holes", nurbs(boxWithHoles()));
    // Free-form faces closed on themselves: around and over the poles, around in both directions.
    const TopoDS_Shape sphere = BRepPrimAPI_MakeSphere(gp_Pnt(-3, 2, 1), 6).Shape();
    add("rational_sphere", nurbs(sphere)).exact = sphere;
    const TopoDS_Shape torus = BRepPrimAPI_MakeTorus(tilted(1, 1, 1), 12, 4).Shape();
    add("rational_torus", nurbs(torus)).exact = torus;
    add("revolved_l", revolvedL(360));
    add("revolved_l_135", revolvedL(135));
    FixtureModel& assembly = add("assembly", boxWithHoles());
    assembly.coloured = true;
    assembly.rgb[0] = 0.1, assembly.rgb[1] = 0.6, assembly.rgb[2] = 0.3;
    assembly.occurrences.push_back(placement(0, 0, 1, 0.5, 100, 0, 0));
    assembly.occurrences.push_back(placement(1, 1, 0, 2.0, -50, 30, 200));
    return models;
}

TopoDS_Shape BuildLargeModel(int count) {
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    const TopoDS_Shape part = nurbs(boxWithHoles());
    for (int i = 0; i < count; ++i) {
        // The part is 40 wide in x, so steps of 60 leave gaps of 20: -20 to 20, then 40 to 80.
        // Each instance is a geometric copy, not a shared one. A count of zero gives an empty
        // compound.
        gp_Trsf t;
        t.SetTranslation(gp_Vec(60.0 * i, 0, 0));
        builder.Add(compound, BRepBuilderAPI_Transform(part, t, Standard_True).Shape());
    }
    return compound;
}
