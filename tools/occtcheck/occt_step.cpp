#include "occt_step.h"
#include <cstdlib>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <Bnd_Box.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Interface_Check.hxx>
#include <Interface_CheckIterator.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <Standard_Failure.hxx>
#include <StepBasic_UncertaintyMeasureWithUnit.hxx>
#include <Precision.hxx>
#include <Interface_InterfaceModel.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <BRep_Tool.hxx>
#include <BRep_Builder.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

#include <chrono>
#include <vector>
#include <cmath>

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

void measure(const TopoDS_Shape& solid, SolidReport& r) {
    r.valid = BRepCheck_Analyzer(solid).IsValid();
    GProp_GProps props;
    BRepGProp::VolumeProperties(solid, props, volumeAccuracy);
    r.volume = props.Mass();
    r.faces = 0;
    for (TopExp_Explorer f(solid, TopAbs_FACE); f.More(); f.Next()) ++r.faces;
    Bnd_Box box;
    BRepBndLib::AddOptimal(solid, box, false, false);
    if (!box.IsVoid()) box.Get(r.box[0], r.box[1], r.box[2], r.box[3], r.box[4], r.box[5]);
}

// The distance accuracy the file declares (the smallest, when it declares several); files that
// declare none are sewn at OpenCASCADE's own confusion distance.
double declaredTolerance(const Handle(Interface_InterfaceModel) & model) {
    double tolerance = 0;
    for (int i = 1; !model.IsNull() && i <= model->NbEntities(); ++i) {
        auto u = Handle(StepBasic_UncertaintyMeasureWithUnit)::DownCast(model->Value(i));
        if (u.IsNull()) continue;
        const double v = u->ValueComponent();
        if (v > 0 && (tolerance == 0 || v < tolerance)) tolerance = v;
    }
    return tolerance > 0 ? tolerance : Precision::Confusion();
}

// Sewing a single face gives back the face: a body of one closed face (a torus) is that face's
// shell.
TopoDS_Shape shellOfLoneFace(const TopoDS_Shape& sewn) {
    if (sewn.IsNull() || sewn.ShapeType() != TopAbs_FACE) return sewn;
    TopoDS_Shell shell;
    BRep_Builder builder;
    builder.MakeShell(shell);
    builder.Add(shell, sewn);
    shell.Closed(BRep_Tool::IsClosed(shell));
    return shell;
}

// The faces of one body sewn into closed shells, each made a solid as it is oriented (our writers
// give each face edges of its own, which OpenCASCADE reads as loose faces).
void sewBodyAndMeasure(const TopoDS_Shape& shape, const Handle(XCAFDoc_ColorTool) & colours, double tolerance,
                       StepReport& report) {
    BRepBuilderAPI_Sewing sewing(tolerance);
    std::vector<std::pair<TopoDS_Shape, Quantity_Color>> faceColour_;
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next()) {
        sewing.Add(f.Current());
        Quantity_Color c;
        if (faceColour(f.Current(), colours, c)) faceColour_.emplace_back(f.Current(), c);
    }
    sewing.Perform();
    TopTools_DataMapOfShapeInteger sewnColour;
    for (std::size_t i = 0; i < faceColour_.size(); ++i) sewnColour.Bind(sewing.Modified(faceColour_[i].first), int(i));
    const TopoDS_Shape sewn = shellOfLoneFace(sewing.SewedShape());
    for (TopExp_Explorer s(sewn, TopAbs_SHELL); s.More(); s.Next()) {
        const TopoDS_Shell& shell = TopoDS::Shell(s.Current());
        if (!BRep_Tool::IsClosed(shell)) ++report.unclosedShells;
        BRepBuilderAPI_MakeSolid make(shell);
        SolidReport r;
        faceColours(shell, [&](const TopoDS_Shape& f, Quantity_Color& c) {
            if (!sewnColour.IsBound(f)) return false;
            c = faceColour_[sewnColour.Find(f)].second;
            return true;
        }, r);
        if (make.IsDone()) measure(make.Solid(), r);
        report.solids.push_back(r);
    }
}

// Each solid of the file (a compound of loose shells per solid once read) is sewn on its own, so that
// solids touching each other stay apart.
bool holdsCompounds(const TopoDS_Shape& shape) {
    for (TopoDS_Iterator part(shape); part.More(); part.Next())
        if (part.Value().ShapeType() == TopAbs_COMPOUND) return true;
    return false;
}

void sewAndMeasure(const TopoDS_Shape& shape, const Handle(XCAFDoc_ColorTool) & colours, double tolerance,
                   StepReport& report) {
    if (shape.ShapeType() != TopAbs_COMPOUND || !holdsCompounds(shape))
        return sewBodyAndMeasure(shape, colours, tolerance, report);
    for (TopoDS_Iterator part(shape); part.More(); part.Next()) sewAndMeasure(part.Value(), colours, tolerance, report);
}

}  // namespace

StepReport CheckStep(const std::string& path, bool sew) {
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
        for (int i = 1; i <= labels.Length(); ++i) {
            const TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(labels.Value(i));
            if (sew) {
                sewAndMeasure(shape, colours, declaredTolerance(reader.ChangeReader().Model()), report);
                continue;
            }
            for (TopExp_Explorer b(shape, TopAbs_SOLID); b.More(); b.Next()) {
                SolidReport r;
                faceColours(b.Current(), [&](const TopoDS_Shape& f, Quantity_Color& c) { return faceColour(f, colours, c); }, r);
                measure(b.Current(), r);
                report.solids.push_back(r);
            }
            for (TopExp_Explorer b(shape, TopAbs_SHELL, TopAbs_SOLID); b.More(); b.Next()) ++report.unclosedShells;
        }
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
        if (writeSeconds) *writeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return ok;
    } catch (const Standard_Failure&) {
        return false;
    }
}

}  // namespace meru::occt
