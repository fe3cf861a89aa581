// meru_occtfixture <folder>: writes the STEP fixtures of the reader's tests into the folder, one
// file per model, and "fixtures.txt" with one line per delivered solid:
//   <file> <xmin> <ymin> <zmin> <xmax> <ymax> <zmax> <coloured 0/1> <r> <g> <b>
// meru_occtfixture --large <count> <file>: writes a large model for the benchmark.
// meru_occtfixture --constructs <folder>: writes the fixtures of the constructs beyond plain
//   solids (voids, a nested assembly, offset surfaces, open conics, a surface model).
// meru_occtfixture --read <file>: reads a STEP file and prints "<solids> <xmin> ... <zmax>".
// meru_occtfixture --faces <file>: reads a STEP file and prints one line "<area> <cx> <cy> <cz>"
//   per face of its solids: the face's exact area and its centre of area.
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Interface_Static.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Writer.hxx>
#include <TDocStd_Document.hxx>
#include <TopLoc_Location.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "occt_constructs.h"
#include "occt_models.h"
#include "occt_read.h"

namespace {

bool writeModel(const FixtureModel& model, const std::string& path) {
    Handle(XCAFApp_Application) app = XCAFApp_Application::GetApplication();
    Handle(TDocStd_Document) doc;
    app->NewDocument("MDTV-XCAF", doc);
    Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Main());
    Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(doc->Main());
    const TDF_Label part = shapes->AddShape(model.shape, Standard_False);
    if (model.coloured)
        colours->SetColor(part, Quantity_Color(model.rgb[0], model.rgb[1], model.rgb[2], Quantity_TOC_sRGB),
                          XCAFDoc_ColorSurf);
    if (!model.occurrences.empty()) {
        const TDF_Label assembly = shapes->NewShape();
        for (const gp_Trsf& t : model.occurrences) shapes->AddComponent(assembly, part, TopLoc_Location(t));
        shapes->UpdateAssemblies();
    }
    STEPCAFControl_Writer writer;
    writer.SetColorMode(Standard_True);
    if (!writer.Transfer(doc, STEPControl_AsIs)) return false;
    const bool ok = writer.Write(path.c_str()) == IFSelect_RetDone;
    app->Close(doc);
    return ok;
}

void writeBound(std::ofstream& out, const std::string& file, const TopoDS_Shape& shape, const FixtureModel& m) {
    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    char line[512];
    std::snprintf(line, sizeof line, "%s %.9g %.9g %.9g %.9g %.9g %.9g %d %.9g %.9g %.9g\n", file.c_str(), x0, y0, z0,
                  x1, y1, z1, m.coloured ? 1 : 0, m.rgb[0], m.rgb[1], m.rgb[2]);
    out << line;
}

}  // namespace

int main(int argc, char** argv) {
    Interface_Static::SetCVal("write.step.unit", "MM");
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    if (argc == 4 && std::string(argv[1]) == "--large") {
        STEPControl_Writer writer;
        if (writer.Transfer(BuildLargeModel(std::atoi(argv[2])), STEPControl_AsIs) != IFSelect_RetDone) return 1;
        return writer.Write(argv[3]) == IFSelect_RetDone ? 0 : 1;
    }
    if (argc == 3 && std::string(argv[1]) == "--constructs") return WriteConstructFixtures(argv[2]) ? 0 : 1;
    if (argc == 3 && std::string(argv[1]) == "--read") {
        int solids = 0;
        double box[6] = {0, 0, 0, 0, 0, 0};
        if (!OcctReadStep(argv[2], solids, box)) return 1;
        std::printf("%d %.9g %.9g %.9g %.9g %.9g %.9g\n", solids, box[0], box[1], box[2], box[3], box[4], box[5]);
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--faces") {
        std::vector<OcctFaceArea> faces;
        if (!OcctFaceAreas(argv[2], faces)) return 1;
        for (const OcctFaceArea& f : faces)
            std::printf("%.9g %.9g %.9g %.9g\n", f.area, f.centre[0], f.centre[1], f.centre[2]);
        return 0;
    }
    if (argc != 2) {
        std::fprintf(
            stderr,
            "usage: meru_occtfixture <folder> | --large <count> <file> | --constructs <folder> | --read <file> | "
            "--faces <file>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::ofstream list(folder + "/fixtures.txt");
    for (const FixtureModel& model : BuildFixtureModels()) {
        const std::string file = model.name + ".step";
        if (!writeModel(model, folder + "/" + file)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        if (model.occurrences.empty()) writeBound(list, file, model.exact.IsNull() ? model.shape : model.exact, model);
        for (const gp_Trsf& t : model.occurrences) writeBound(list, file, model.shape.Moved(TopLoc_Location(t)), model);
    }
    return list ? 0 : 1;
}
