#include "occt_step.h"
#include <cstdlib>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepCheck.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Result.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepExtrema_ShapeProximity.hxx>
#include <BRepGProp.hxx>
#include <BRepIntCurveSurface_Inter.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Curve.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Precision.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <ShapeFix_Solid.hxx>
#include <Standard_Failure.hxx>
#include <StepBasic_UncertaintyMeasureWithUnit.hxx>
#include <StepData_StepModel.hxx>
#include <TColStd_MapIteratorOfPackedMapOfInteger.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_TShape.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

namespace meru::occt {

namespace {

void quiet() {
    static bool done = false;
    if (done) return;
    done = true;
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
}

int countFails(Interface_CheckIterator checks) {
    int fails = 0;
    for (checks.Start(); checks.More(); checks.Next()) fails += checks.Value()->NbFails();
    return fails;
}

bool faceColour(const TopoDS_Shape& face, const Handle(XCAFDoc_ColorTool) & colours, Quantity_Color& c) {
    return colours->GetColor(face, XCAFDoc_ColorSurf, c) || colours->GetColor(face, XCAFDoc_ColorGen, c);
}

// The colour shared by every face, if every face has one and all are alike.
template <typename ColourOf>
void faceColours(const TopoDS_Shape& body, ColourOf colourOf, SolidReport& r) {
    bool first = true;
    bool same = true;
    Quantity_Color shared;
    for (TopExp_Explorer f(body, TopAbs_FACE); f.More() && same; f.Next()) {
        Quantity_Color c;
        if (!colourOf(f.Current(), c)) {
            same = false;
        } else if (first) {
            shared = c;
            first = false;
        } else if (!c.IsEqual(shared)) {
            same = false;
        }
    }
    if (same && !first) {
        r.hasColour = true;
        // OpenCASCADE holds colours linear; the file holds them as sRGB.
        shared.Values(r.red, r.green, r.blue, Quantity_TOC_sRGB);
    }
}

// Relative accuracy asked of the volume. Without it OpenCASCADE integrates each face with a fixed
// number of Gauss points, which is exact for polynomial faces only: rational faces (circles,
// revolutions) then come out several tenths of a percent too large, its own among them.
constexpr double volumeAccuracy = 1e-7;

const char* kindName(TopAbs_ShapeEnum kind) {
    switch (kind) {
    case TopAbs_SOLID: return "solid";
    case TopAbs_SHELL: return "shell";
    case TopAbs_FACE: return "face";
    case TopAbs_WIRE: return "wire";
    case TopAbs_EDGE: return "edge";
    case TopAbs_VERTEX: return "vertex";
    default: return "shape";
    }
}

// The number (#id in the file) of the STEP entity each shape the transfer made was read from.
using EntityNumbers = std::unordered_map<const TopoDS_TShape*, int>;

EntityNumbers entityNumbers(const Handle(XSControl_WorkSession) & session) {
    EntityNumbers numbers;
    const Handle(Transfer_TransientProcess) process = session->TransferReader()->TransientProcess();
    const Handle(StepData_StepModel) model = Handle(StepData_StepModel)::DownCast(session->Model());
    if (process.IsNull() || model.IsNull()) return numbers;
    for (int i = 1; i <= process->NbMapped(); ++i) {
        const TopoDS_Shape shape = TransferBRep::ShapeResult(process->MapItem(i));
        if (!shape.IsNull()) numbers.emplace(shape.TShape().get(), model->IdentLabel(process->Mapped(i)));
    }
    return numbers;
}

// "face #398": the sub-shape's kind and the number of the STEP entity it was read from (or "#?").
std::string shapeName(const TopoDS_Shape& s, const EntityNumbers& numbers) {
    const auto found = numbers.find(s.TShape().get());
    return std::string(kindName(s.ShapeType())) +
           (found != numbers.end() && found->second > 0 ? " #" + std::to_string(found->second) : " #?");
}

std::string statusNames(const BRepCheck_ListOfStatus& list) {
    std::ostringstream out;
    for (const BRepCheck_Status status : list) {
        if (status == BRepCheck_NoError) continue;
        out << ' ';
        BRepCheck::Print(status, out);
    }
    std::string names = out.str();
    names.erase(std::remove(names.begin(), names.end(), '\n'), names.end());
    return names;
}

// Whether the face runs more than once round a periodic surface: OpenCASCADE reads some faces of
// revolution (a fillet turned about its axis, closed along a seam) over two turns or more and
// takes them for valid, though their area is a multiple of the face's.
bool wrapsItsSurface(const TopoDS_Face& face) {
    const BRepAdaptor_Surface surface(face, false);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    // A face ending a little past its seam (a hundredth of a turn) is read as it should be.
    const auto beyond = [](double span, double period) { return span > period * 1.01; };
    return (surface.IsUPeriodic() && beyond(u1 - u0, surface.UPeriod())) ||
           (surface.IsVPeriodic() && beyond(v1 - v0, surface.VPeriod()));
}

bool wrapsASurface(const TopoDS_Shape& solid) {
    for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next())
        if (wrapsItsSurface(TopoDS::Face(f.Current()))) return true;
    return false;
}

// The face over the part of a turn it covers (its span less its whole extra turns), from where
// it starts.
TopoDS_Face onceRound(const TopoDS_Face& face) {
    const BRepAdaptor_Surface surface(face, false);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    const double period = surface.UPeriod(), turns = (u1 - u0) / period;
    const double span = (turns - std::floor(turns - 0.01)) * period;
    TopoDS_Face once = BRepBuilderAPI_MakeFace(BRep_Tool::Surface(face), u0, u0 + span, v0, v1, Precision::Confusion());
    if (face.Orientation() == TopAbs_REVERSED) once.Reverse();
    return once;
}

int shellCount(const TopoDS_Shape& shape) {
    int shells = 0;
    for (TopExp_Explorer s(shape, TopAbs_SHELL); s.More(); s.Next()) ++shells;
    return shells;
}

// The volume of the solid with each face that runs more than once round its surface taken once
// round and the faces sewn again into as many shells as the solid has (the faces so taken counted
// in rewrapped); none when they do not close into a valid solid.
std::optional<double> rewrappedVolume(const TopoDS_Shape& solid, int& rewrapped) {
    BRepBuilderAPI_Sewing sewing(1e-4);
    int taken = 0;
    for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next()) {
        const TopoDS_Face& face = TopoDS::Face(f.Current());
        const bool wraps = wrapsItsSurface(face) && BRepAdaptor_Surface(face, false).IsUPeriodic();
        sewing.Add(wraps ? onceRound(face) : face);
        taken += wraps ? 1 : 0;
    }
    if (taken == 0) return std::nullopt;
    sewing.Perform();
    if (sewing.NbFreeEdges() > 0 || shellCount(sewing.SewedShape()) != shellCount(solid)) return std::nullopt;
    BRepBuilderAPI_MakeSolid made;
    for (TopExp_Explorer s(sewing.SewedShape(), TopAbs_SHELL); s.More(); s.Next()) made.Add(TopoDS::Shell(s.Current()));
    if (!made.IsDone()) return std::nullopt;
    ShapeFix_Solid fix(made.Solid());
    fix.Perform();
    if (!BRepCheck_Analyzer(fix.Solid()).IsValid()) return std::nullopt;
    GProp_GProps props;
    BRepGProp::VolumeProperties(fix.Solid(), props, volumeAccuracy);
    rewrapped = taken;
    return std::fabs(props.Mass());
}

// Each sub-shape of the solid with a status, on its own and in each shape it was checked in.
void listFaults(const TopoDS_Shape& solid, const BRepCheck_Analyzer& analyzer, const EntityNumbers& numbers,
                SolidReport& r) {
    TopTools_IndexedMapOfShape shapes;
    for (const TopAbs_ShapeEnum kind :
         {TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE, TopAbs_WIRE, TopAbs_EDGE, TopAbs_VERTEX})
        for (TopExp_Explorer e(solid, kind); e.More(); e.Next()) shapes.Add(e.Current());
    for (int i = 1; i <= shapes.Extent(); ++i) {
        const TopoDS_Shape& s = shapes(i);
        if (s.ShapeType() == TopAbs_FACE && wrapsItsSurface(TopoDS::Face(s)))
            r.faults.push_back(shapeName(s, numbers) + " runs more than once round its surface");
        const Handle(BRepCheck_Result) result = analyzer.Result(s);
        if (result.IsNull()) continue;
        const std::string own = statusNames(result->Status());
        if (!own.empty()) r.faults.push_back(shapeName(s, numbers) + own);
        for (result->InitContextIterator(); result->MoreShapeInContext(); result->NextShapeInContext()) {
            if (result->ContextualShape().IsSame(s)) continue;
            const std::string there = statusNames(result->StatusOnShape());
            if (!there.empty())
                r.faults.push_back(shapeName(s, numbers) + " in " + shapeName(result->ContextualShape(), numbers) +
                                   there);
        }
    }
}

// Whether OpenCASCADE's optimal box of the face takes a costly search: a face on a plane, cylinder,
// cone or extrusion (or a B-spline or Bezier surface straight in one direction) has the box of its
// edges; on any other surface the box comes from a search over the surface, and one on a torus,
// sphere, B-spline or Bezier surface also has a cheap box that surely holds it (from the surface's
// exact form or its poles).
enum class FaceBoxCost { edges, search, searchWithHull };

FaceBoxCost faceBoxCost(const TopoDS_Face& face) {
    const BRepAdaptor_Surface surface(face, false);
    switch (surface.GetType()) {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
    case GeomAbs_SurfaceOfExtrusion: return FaceBoxCost::edges;
    case GeomAbs_Torus:
    case GeomAbs_Sphere: return FaceBoxCost::searchWithHull;
    case GeomAbs_BSplineSurface: {
        const Handle(Geom_BSplineSurface) s = surface.BSpline();
        const bool straight = (s->UDegree() == 1 && s->NbUKnots() == 2) || (s->VDegree() == 1 && s->NbVKnots() == 2);
        return straight ? FaceBoxCost::edges : FaceBoxCost::searchWithHull;
    }
    case GeomAbs_BezierSurface: {
        const Handle(Geom_BezierSurface) s = surface.Bezier();
        return s->UDegree() == 1 || s->VDegree() == 1 ? FaceBoxCost::edges : FaceBoxCost::searchWithHull;
    }
    default: return FaceBoxCost::search;
    }
}

bool within(const Bnd_Box& inner, const Bnd_Box& outer) {
    double a[6], b[6];
    inner.Get(a[0], a[1], a[2], a[3], a[4], a[5]);
    outer.Get(b[0], b[1], b[2], b[3], b[4], b[5]);
    return a[0] >= b[0] && a[1] >= b[1] && a[2] >= b[2] && a[3] <= b[3] && a[4] <= b[4] && a[5] <= b[5];
}

// OpenCASCADE's optimal box of the solid without tolerances (BRepBndLib::AddOptimal), which is the
// union of its faces' optimal boxes: the faces whose boxes come from their edges first, then the
// others, leaving out a face whose cheap box (enlarged by its tolerance, so surely holding its
// optimal box) lies inside the box so far, as it cannot widen it. The result is the same; the
// searches over tori, spheres and B-splines inside the solid's outline are saved.
Bnd_Box tightBox(const TopoDS_Shape& solid) {
    Bnd_Box box;
    std::vector<TopoDS_Face> searched, hulled;
    for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next()) {
        const TopoDS_Face& face = TopoDS::Face(f.Current());
        switch (faceBoxCost(face)) {
        case FaceBoxCost::edges: BRepBndLib::AddOptimal(face, box, false, false); break;
        case FaceBoxCost::search: searched.push_back(face); break;
        case FaceBoxCost::searchWithHull: hulled.push_back(face); break;
        }
    }
    for (const TopoDS_Face& face : searched) BRepBndLib::AddOptimal(face, box, false, false);
    for (const TopoDS_Face& face : hulled) {
        Bnd_Box hull;
        BRepBndLib::Add(face, hull, false);
        if (box.IsVoid() || hull.IsVoid() || !within(hull, box)) BRepBndLib::AddOptimal(face, box, false, false);
    }
    return box;
}

void measure(const TopoDS_Shape& solid, bool withBox, SolidReport& r) {
    const bool wraps = wrapsASurface(solid);
    r.valid = BRepCheck_Analyzer(solid).IsValid() && !wraps;
    GProp_GProps props;
    BRepGProp::VolumeProperties(solid, props, volumeAccuracy);
    r.volume = props.Mass();
    if (const auto once = wraps ? rewrappedVolume(solid, r.rewrapped) : std::nullopt)
        r.readVolume = std::exchange(r.volume, std::copysign(*once, r.volume));
    r.faces = 0;
    for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next()) ++r.faces;
    if (!withBox) return;
    const Bnd_Box box = tightBox(solid);
    if (!box.IsVoid()) box.Get(r.box[0], r.box[1], r.box[2], r.box[3], r.box[4], r.box[5]);
}

// Whether a vertex of the inner solid lies inside the outer one: a solid wholly within another
// touches none of its faces.
bool holds(const TopoDS_Shape& outer, const TopoDS_Shape& inner, double gap) {
    TopExp_Explorer v(inner, TopAbs_VERTEX);
    if (!v.More()) return false;
    BRepClass3d_SolidClassifier classify(outer, BRep_Tool::Pnt(TopoDS::Vertex(v.Current())), gap);
    return classify.State() == TopAbs_IN;
}

// Whether an edge of one solid crosses a face of the other. A curved edge that dips into a face by
// less than the meshes' deflection crosses none of its triangles, and the exact distance takes the
// edge's point nearest the face's plane, on the far side of it, for the nearest point: a plug's end
// circle reaching 0.25 over a slanted face measured 0.18 apart from it.
bool edgeCrosses(const TopoDS_Shape& edges, const TopoDS_Shape& faces, double gap) {
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(edges, TopAbs_EDGE, map);
    for (int i = 1; i <= map.Extent(); ++i) {
        const TopoDS_Edge& edge = TopoDS::Edge(map(i));
        if (BRep_Tool::Degenerated(edge)) continue;
        double first = 0, last = 0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
        if (curve.IsNull()) continue;
        BRepIntCurveSurface_Inter crossing;
        crossing.Init(faces, GeomAdaptor_Curve(curve, first, last), gap);
        if (crossing.More()) return true;
    }
    return false;
}

// Whether the mesher gave every face of the solid its triangles (a face it could not mesh leaves
// the meshes' test blind there).
bool meshed(const TopoDS_Shape& solid) {
    for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next()) {
        TopLoc_Location where;
        if (BRep_Tool::Triangulation(TopoDS::Face(f.Current()), where).IsNull()) return false;
    }
    return true;
}

// Whether a pair of faces the meshes' test found overlapping comes within the gap on the exact
// faces: the test reports pairs of faces that stand well apart (on faces of B-spline surfaces, faces
// 25 apart), which joined a plate to a pin standing clear in its bore. Measuring the faces it names,
// not the whole solids, keeps the test quick.
bool facesMeet(const BRepExtrema_ShapeProximity& near, double gap) {
    for (BRepExtrema_MapOfIntegerPackedMapOfInteger::Iterator f(near.OverlapSubShapes1()); f.More(); f.Next())
        for (TColStd_MapIteratorOfPackedMapOfInteger g(f.Value()); g.More(); g.Next()) {
            BRepExtrema_DistShapeShape distance(near.GetSubShape1(f.Key()), near.GetSubShape2(g.Key()));
            if (!distance.IsDone() || distance.Value() <= gap) return true;
        }
    return false;
}

// The groups the solids fall into, joining two whose faces come within the touching gap of each
// other or one of which lies within the other. Only pairs whose boxes meet within the gap and that
// are not in one group yet are tried: first all on their meshes (at a fine deflection), whose
// triangles cross where the solids overlap or meet, which is quick; then the pairs still apart on
// their exact faces (faces that meet on curved surfaces, a face the mesher could not mesh), and
// on whether an edge of one crosses a face of the other (an edge dipping into a face by less
// than the meshes' deflection, which the exact distance can miss). The
// meshes' test is asked for crossing triangles only: with a tolerance it joined solids several
// times further apart.
int touchingGroups(const std::vector<TopoDS_Shape>& solids) {
    const size_t n = solids.size();
    if (n < 2) return static_cast<int>(n);
    std::vector<Bnd_Box> boxes(n);
    Bnd_Box all;
    for (size_t i = 0; i < n; ++i) {
        BRepBndLib::Add(solids[i], boxes[i], false);
        all.Add(boxes[i]);
    }
    double x0, y0, z0, x1, y1, z1;
    all.Get(x0, y0, z0, x1, y1, z1);
    const double size = std::max({x1 - x0, y1 - y0, z1 - z0});
    const double deflection = 1e-3 * size, gap = std::max(1e-3, kTouching * size);
    std::vector<bool> whole(n);
    for (size_t i = 0; i < n; ++i) {
        try {
            BRepMesh_IncrementalMesh(solids[i], deflection, false, 0.5, false);
            whole[i] = meshed(solids[i]);
        } catch (const Standard_Failure&) {
            whole[i] = false;  // the exact pass measures it
        }
    }
    for (Bnd_Box& b : boxes) b.Enlarge(gap / 2 + deflection);
    std::vector<size_t> group(n);
    for (size_t i = 0; i < n; ++i) group[i] = i;
    auto root = [&](size_t i) {
        while (group[i] != i) i = group[i] = group[group[i]];
        return i;
    };
    // A pair OpenCASCADE fails on in the quick test is left to the exact one; one it fails on in
    // the exact test as well counts as touching (their boxes meet): the check names a piece apart
    // only where it measured one, and one pair's failure does not cost the file its other facts.
    auto quick = [&](size_t i, size_t j) {
        try {
            if (whole[i] && whole[j]) {
                BRepExtrema_ShapeProximity near(solids[i], solids[j], 0);
                near.Perform();
                if (near.IsDone() && facesMeet(near, gap)) return true;
            }
            return holds(solids[i], solids[j], gap) || holds(solids[j], solids[i], gap);
        } catch (const Standard_Failure&) {
            return false;
        }
    };
    auto exact = [&](size_t i, size_t j) {
        try {
            BRepExtrema_DistShapeShape distance(solids[i], solids[j]);
            return !distance.IsDone() || distance.InnerSolution() || distance.Value() <= gap ||
                   edgeCrosses(solids[i], solids[j], gap) || edgeCrosses(solids[j], solids[i], gap);
        } catch (const Standard_Failure&) {
            return true;
        }
    };
    // The quick test joins first; the exact one is asked only of pairs still apart after it.
    for (const auto& touch : {std::function<bool(size_t, size_t)>(quick), std::function<bool(size_t, size_t)>(exact)})
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                if (root(i) != root(j) && !boxes[i].IsOut(boxes[j]) && touch(i, j)) group[root(i)] = root(j);
    int groups = 0;
    for (size_t i = 0; i < n; ++i) groups += root(i) == i;
    return groups;
}

}  // namespace

StepReport CheckStep(const std::string& path, const CheckOptions& options) {
    quiet();
    StepReport report;
    try {
        STEPCAFControl_Reader reader;
        reader.SetColorMode(true);
        if (reader.ReadFile(path.c_str()) != IFSelect_RetDone) {
            report.error = "ReadFile failed";
            return report;
        }
        report.read = true;
        report.loadFails = countFails(reader.ChangeReader().WS()->ModelCheckList());
        Handle(TDocStd_Document) doc;
        XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", doc);
        if (!reader.Transfer(doc)) report.error = "Transfer failed";
        report.transferFails = countFails(reader.ChangeReader().WS()->TransferReader()->LastCheckList());
        Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Main());
        Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(doc->Main());
        TDF_LabelSequence labels;
        shapes->GetFreeShapes(labels);
        EntityNumbers numbers;
        std::vector<TopoDS_Shape> bodies;
        for (int i = 1; i <= labels.Length(); ++i) {
            const TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(labels.Value(i));
            for (TopExp_Explorer b(shape, TopAbs_SOLID); b.More(); b.Next()) {
                SolidReport r;
                faceColours(
                    b.Current(), [&](const TopoDS_Shape& f, Quantity_Color& c) { return faceColour(f, colours, c); },
                    r);
                measure(b.Current(), options.box, r);
                if (options.why && !r.valid) {
                    if (numbers.empty()) numbers = entityNumbers(reader.ChangeReader().WS());
                    listFaults(b.Current(), BRepCheck_Analyzer(b.Current()), numbers, r);
                }
                report.solids.push_back(r);
                if (options.groups) bodies.push_back(b.Current());
            }
            for (TopExp_Explorer b(shape, TopAbs_SHELL, TopAbs_SOLID); b.More(); b.Next()) ++report.unclosedShells;
        }
        if (options.groups) report.groups = touchingGroups(bodies);
        XCAFApp_Application::GetApplication()->Close(doc);
    } catch (const Standard_Failure& e) {
        report.error = e.GetMessageString() ? e.GetMessageString() : "OpenCASCADE failure";
    }
    return report;
}

bool RewriteStep(const std::string& in, const std::string& out, double* writeSeconds) {
    quiet();
    try {
        STEPControl_Reader reader;
        if (reader.ReadFile(in.c_str()) != IFSelect_RetDone) return false;
        reader.TransferRoots();
        const TopoDS_Shape shape = reader.OneShape();
        const auto start = std::chrono::steady_clock::now();
        STEPControl_Writer writer;
        if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone) return false;
        const bool ok = writer.Write(out.c_str()) == IFSelect_RetDone;
        if (writeSeconds)
            *writeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return ok;
    } catch (const Standard_Failure&) {
        return false;
    }
}

}  // namespace meru::occt
