#include "occt_constructs.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Writer.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

TopoDS_Shell firstShell(const TopoDS_Shape& s) { return TopoDS::Shell(TopExp_Explorer(s, TopAbs_SHELL).Current()); }

TopoDS_Compound compound(const std::vector<TopoDS_Shape>& shapes) {
    BRep_Builder b;
    TopoDS_Compound c;
    b.MakeCompound(c);
    for (const TopoDS_Shape& s : shapes) b.Add(c, s);
    return c;
}

gp_Trsf placement(const gp_Dir& axis, double angle, const gp_Vec& move) {
    gp_Trsf turn, shift;
    turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), axis), angle);
    shift.SetTranslation(move);
    return shift * turn;
}

// A box with two voids (a sphere and a smaller box), and a cylinder beside it.
TopoDS_Shape voids() {
    BRepBuilderAPI_MakeSolid solid(firstShell(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 40, 30, 20).Shape()));
    solid.Add(TopoDS::Shell(firstShell(BRepPrimAPI_MakeSphere(gp_Pnt(12, 15, 10), 6).Shape()).Reversed()));
    solid.Add(TopoDS::Shell(firstShell(BRepPrimAPI_MakeBox(gp_Pnt(26, 8, 5), 8, 10, 6).Shape()).Reversed()));
    const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(60, 15, 0), gp_Dir(0, 0, 1)), 5, 12).Shape();
    return compound({solid.Solid(), cylinder});
}

// Each face's surface replaced by an offset surface of the same points and parameters: the
// basis is the face's surface moved back by the distance (a cone's along its axis as well).
Handle(Geom_Surface) offsetTwin(const Handle(Geom_Surface) & s, double d) {
    if (auto p = Handle(Geom_Plane)::DownCast(s)) {
        gp_Pln plane = p->Pln();
        plane.Translate(gp_Vec(plane.Axis().Direction()) * -d);
        return new Geom_OffsetSurface(new Geom_Plane(plane), d);
    }
    if (auto c = Handle(Geom_CylindricalSurface)::DownCast(s))
        return new Geom_OffsetSurface(new Geom_CylindricalSurface(c->Position(), c->Radius() - d), d);
    if (auto c = Handle(Geom_ConicalSurface)::DownCast(s)) {
        const double a = c->SemiAngle();
        gp_Ax3 at = c->Position();
        at.Translate(gp_Vec(at.Direction()) * (d * std::sin(a)));
        return new Geom_OffsetSurface(new Geom_ConicalSurface(at, a, c->RefRadius() - d * std::cos(a)), d);
    }
    if (auto sp = Handle(Geom_SphericalSurface)::DownCast(s))
        return new Geom_OffsetSurface(new Geom_SphericalSurface(sp->Position(), sp->Radius() - d), d);
    if (auto t = Handle(Geom_ToroidalSurface)::DownCast(s))
        return new Geom_OffsetSurface(new Geom_ToroidalSurface(t->Position(), t->MajorRadius(), t->MinorRadius() - d),
                                      d);
    return s;
}

// The face on another surface of the same points and parameters: its edges keep their curves in
// the face's parameters, moved onto the new surface (a seam has one for each side).
void replaceSurface(const TopoDS_Face& face, const Handle(Geom_Surface) & twin) {
    BRep_Builder b;
    TopLoc_Location at;
    BRep_Tool::Surface(face, at);
    struct Curves {
        TopoDS_Edge edge;
        Handle(Geom2d_Curve) forward, reversed;
        double first, last;
    };
    std::vector<Curves> curves;
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
        Curves c;
        c.edge = TopoDS::Edge(e.Current());
        const TopoDS_Edge forward = TopoDS::Edge(c.edge.Oriented(TopAbs_FORWARD));
        c.forward = BRep_Tool::CurveOnSurface(forward, face, c.first, c.last);
        if (BRep_Tool::IsClosed(c.edge, face))
            c.reversed = BRep_Tool::CurveOnSurface(TopoDS::Edge(forward.Reversed()), face, c.first, c.last);
        curves.push_back(c);
    }
    b.UpdateFace(face, twin, at, BRep_Tool::Tolerance(face));
    for (const Curves& c : curves) {
        const double tolerance = BRep_Tool::Tolerance(c.edge);
        if (c.reversed.IsNull())
            b.UpdateEdge(c.edge, c.forward, twin, at, tolerance);
        else
            b.UpdateEdge(c.edge, c.forward, c.reversed, twin, at, tolerance);
        b.Range(c.edge, twin, at, c.first, c.last);
    }
}

TopoDS_Shape withOffsetFaces(const TopoDS_Shape& shape, double d) {
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
        const TopoDS_Face face = TopoDS::Face(f.Current());
        TopLoc_Location at;
        replaceSurface(face, offsetTwin(BRep_Tool::Surface(face, at), d));
    }
    return shape;
}

// OpenCASCADE 7.6 writes no face on an offset cone and reads its own offset sphere without volume:
// the sphere stands in a file of its own, the cone in none (its fixture is written by hand).
TopoDS_Shape offsetFaces() {
    return compound({
        withOffsetFaces(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 6, 10).Shape(), 2),
        withOffsetFaces(BRepPrimAPI_MakeTorus(gp_Ax2(gp_Pnt(40, 40, 0), gp_Dir(0, 1, 1)), 10, 3).Shape(), 1),
        withOffsetFaces(BRepPrimAPI_MakeBox(gp_Pnt(-30, -5, 0), 10, 8, 6).Shape(), -2),
    });
}

TopoDS_Shape offsetSphere() { return withOffsetFaces(BRepPrimAPI_MakeSphere(gp_Pnt(0, 30, 5), 7).Shape(), 3); }

// A cylinder of radius 5 whose faces are B-spline surfaces on offset surfaces: its side the offset
// by 2 of the side of a B-spline cylinder of radius 3 (of the same parameters), its ends their own
// offset by 0.
TopoDS_Shape offsetBSpline() {
    const auto cylinder = [](double r) {
        return BRepBuilderAPI_NurbsConvert(
                   BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), r, 9).Shape(), true)
            .Shape();
    };
    const TopoDS_Shape outer = cylinder(5), inner = cylinder(3);
    TopExp_Explorer in(inner, TopAbs_FACE);
    const TopoDS_Face side = TopoDS::Face(in.Current());
    TopLoc_Location at;
    const Handle(Geom_Surface) basis = BRep_Tool::Surface(side, at);
    int k = 0;
    for (TopExp_Explorer f(outer, TopAbs_FACE); f.More(); f.Next(), ++k) {
        const TopoDS_Face face = TopoDS::Face(f.Current());
        replaceSurface(face, k == 0 ? Handle(Geom_Surface)(new Geom_OffsetSurface(basis, 2))
                                    : Handle(Geom_Surface)(new Geom_OffsetSurface(BRep_Tool::Surface(face), 0)));
    }
    return outer;
}

// A cone cut by a plane along its axis (a hyperbola) and one cut parallel to a generatrix (a parabola).
TopoDS_Shape conics() {
    const double r1 = 10, r2 = 4, h = 15;
    const auto cone = [&](double x) {
        return BRepPrimAPI_MakeCone(gp_Ax2(gp_Pnt(x, 0, 0), gp_Dir(0, 0, 1)), r1, r2, h).Shape();
    };
    const auto cut = [](const TopoDS_Shape& s, const gp_Pln& plane, const gp_Pnt& away) {
        const TopoDS_Face face = BRepBuilderAPI_MakeFace(plane).Face();
        return BRepAlgoAPI_Cut(s, BRepPrimAPI_MakeHalfSpace(face, away).Solid()).Shape();
    };
    const TopoDS_Shape hyperbolic = cut(cone(0), gp_Pln(gp_Pnt(3, 0, 0), gp_Dir(1, 0, 0)), gp_Pnt(20, 0, 0));
    const double a = std::atan((r1 - r2) / h);
    const gp_Dir n(std::cos(a), 0, std::sin(a));
    const TopoDS_Shape parabolic = cut(cone(40), gp_Pln(gp_Pnt(40 + 5, 0, 0), n), gp_Pnt(40 + 30, 0, 30));
    TopoDS_Compound c = compound({});
    BRep_Builder b;
    for (const TopoDS_Shape& s : {hyperbolic, parabolic})
        for (TopExp_Explorer e(s, TopAbs_SOLID); e.More(); e.Next()) b.Add(c, e.Current());
    return c;
}

// Five faces of a box: an open shell, which OpenCASCADE writes as a shell-based surface model.
TopoDS_Shape surfaceModel() {
    BRep_Builder b;
    TopoDS_Shell shell;
    b.MakeShell(shell);
    int k = 0;
    for (TopExp_Explorer f(BRepPrimAPI_MakeBox(10, 10, 10).Shape(), TopAbs_FACE); f.More(); f.Next())
        if (k++ < 5) b.Add(shell, f.Current());
    return shell;
}

// Solids in two groups: a box, a second sharing its +x face, a cylinder wholly inside the first and
// a sphere resting on the second's top at a point; a box standing apart.
TopoDS_Shape touching() {
    return compound({BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 10, 10).Shape(),
                     BRepPrimAPI_MakeBox(gp_Pnt(10, 0, 0), 10, 10, 10).Shape(),
                     BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5, 5, 2), gp_Dir(0, 0, 1)), 2, 6).Shape(),
                     BRepPrimAPI_MakeSphere(gp_Pnt(15, 5, 13), 3).Shape(),
                     BRepPrimAPI_MakeBox(gp_Pnt(30, 0, 0), 5, 5, 5).Shape()});
}

bool writeShape(const TopoDS_Shape& shape, const std::string& path) {
    STEPControl_Writer writer;
    if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone) return false;
    return writer.Write(path.c_str()) == IFSelect_RetDone;
}

// Top: the sub-assembly twice and the bracket once; the sub-assembly: the bracket and the pair
// (a part of two solids), each placed.
bool writeNestedAssembly(const std::string& path) {
    Handle(XCAFApp_Application) app = XCAFApp_Application::GetApplication();
    Handle(TDocStd_Document) doc;
    app->NewDocument("MDTV-XCAF", doc);
    Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Main());
    TopoDS_Shape bracket =
        BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 20, 10, 6).Shape(),
                        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10, 5, -1), gp_Dir(0, 0, 1)), 3, 8).Shape())
            .Shape();
    const TopoDS_Shape pair =
        compound({BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 2, 15).Shape(),
                  BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, 20), 4).Shape()});
    const TDF_Label bracketLabel = shapes->AddShape(bracket, Standard_False);
    const TDF_Label pairLabel = shapes->AddShape(pair, Standard_False);
    const TDF_Label sub = shapes->NewShape();
    shapes->AddComponent(sub, bracketLabel, TopLoc_Location(placement(gp_Dir(0, 0, 1), 0.3, gp_Vec(5, 0, 0))));
    shapes->AddComponent(sub, pairLabel, TopLoc_Location(placement(gp_Dir(1, 0, 0), 1.0, gp_Vec(0, 20, 3))));
    const TDF_Label top = shapes->NewShape();
    shapes->AddComponent(top, sub, TopLoc_Location(placement(gp_Dir(0, 1, 0), 0.7, gp_Vec(100, 0, 0))));
    shapes->AddComponent(top, sub, TopLoc_Location(placement(gp_Dir(1, 1, 1), 2.0, gp_Vec(-40, 60, 10))));
    shapes->AddComponent(top, bracketLabel, TopLoc_Location(placement(gp_Dir(0, 0, 1), -1.2, gp_Vec(0, -50, 0))));
    shapes->UpdateAssemblies();
    STEPCAFControl_Writer writer;
    const bool ok = writer.Transfer(doc, STEPControl_AsIs) && writer.Write(path.c_str()) == IFSelect_RetDone;
    app->Close(doc);
    return ok;
}

}  // namespace

bool WriteConstructFixtures(const std::string& folder) {
    const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>> files = {
        {"voids.step", [](const std::string& p) { return writeShape(voids(), p); }},
        {"assembly_nested.step", writeNestedAssembly},
        {"offset_faces.step", [](const std::string& p) { return writeShape(offsetFaces(), p); }},
        {"offset_sphere.step", [](const std::string& p) { return writeShape(offsetSphere(), p); }},
        {"offset_bspline.step", [](const std::string& p) { return writeShape(offsetBSpline(), p); }},
        {"conics.step", [](const std::string& p) { return writeShape(conics(), p); }},
        {"surface_model.step", [](const std::string& p) { return writeShape(surfaceModel(), p); }},
        {"touching.step", [](const std::string& p) { return writeShape(touching(), p); }},
    };
    for (const auto& [name, write] : files)
        if (!write(folder + "/" + name)) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return false;
        }
    return true;
}
