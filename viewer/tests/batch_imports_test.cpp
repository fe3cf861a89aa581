// Every import a q run offers against every file it writes. Each row is one q run of one small
// valid input: a STEP file (OpenCASCADE's cylinder), an ezdxf drawing imported as a drawing and
// as a model, a mould-parts element file, a CADBAS command file and the exchange text, each to
// STEP, SAT, VRML, the exchange text and DXF. What a row writes is read by a reader that is not
// ours where there is one (OpenCASCADE for STEP, ezdxf for SAT and DXF, tovrmlx3d for VRML; the
// kernel's reader for the exchange text) and holds the input's volume, or the input's drawing. A
// row that must fail names its reason and writes nothing. No run talks like a window: stderr
// holds no status-bar text.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "BasisPrimitiv.h"
#include "CCSGPolyhedron.h"
#include "CMRISO13584.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "SolidObject.h"
#include "TDB.h"
#include "batch_run.h"
#include "meru/offscreen_gl.h"
#include "meru/viewer/part_document.h"

namespace meru::viewer {
namespace batch_imports_test {

namespace fsys = std::filesystem;
using testing::BatchRun;
using testing::factsByFile;
using testing::readWithOcct;

constexpr double kPi = 3.14159265358979323846;

enum class Input { Step, Dxf, Dxf3D, Kvx, Cadbas, ExchangeText };

// What a q run must do with one input: write the file, or fail saying why.
struct Row {
    Input input;
    const char* outName;
    const char* fails = nullptr;  // the reason stderr gives; null: the file is written
};

void PrintTo(const Row& r, std::ostream* os) { *os << static_cast<int>(r.input) << " to " << r.outName; }

// The reasons, as the viewer gives them.
constexpr const char* kNoFeatures = "is written only as STEP, SAT or VRML: its output file";
constexpr const char* kModelNotDrawing = "The part is a 3D model: its output file";
constexpr const char* kDrawingNotModel = "The part is a 2D drawing: its output file";
// The drawing's curves in a model are no solid.
constexpr const char* kNoSolid = "The model holds no solid: nothing was written to";

const Row kRows[] = {
    // A STEP file's solids are its own faces, kept as read: the STEP output is a copy of the file
    // (which every q run refused before), SAT and VRML the meshes of its solids (refused before);
    // the exchange text, which describes features, cannot take them.
    {Input::Step, "o.stp"},
    {Input::Step, "o.step"},
    {Input::Step, "o.sat"},
    {Input::Step, "o.wrl"},
    {Input::Step, "o.vrml"},
    {Input::Step, "o.vef", kNoFeatures},
    {Input::Step, "o.dxf", kModelNotDrawing},
    {Input::Dxf, "o.dxf"},
    {Input::Dxf, "o.stp", kDrawingNotModel},
    {Input::Dxf, "o.sat", kDrawingNotModel},
    {Input::Dxf, "o.vrml", kDrawingNotModel},
    {Input::Dxf, "o.vef", kDrawingNotModel},
    {Input::Dxf3D, "o.step", kNoSolid},
    {Input::Dxf3D, "o.sat", kNoSolid},
    {Input::Dxf3D, "o.wrl", kNoSolid},
    {Input::Dxf3D, "o.vef", kNoSolid},
    {Input::Dxf3D, "o.dxf", kModelNotDrawing},
    {Input::Kvx, "o.stp"},
    {Input::Kvx, "o.sat"},
    {Input::Kvx, "o.wrl"},
    {Input::Kvx, "o.vef"},
    {Input::Kvx, "o.dxf", kModelNotDrawing},
    {Input::Cadbas, "o.step"},
    {Input::Cadbas, "o.sat"},
    {Input::Cadbas, "o.vrml"},
    {Input::Cadbas, "o.vef"},
    {Input::Cadbas, "o.dxf", kModelNotDrawing},
    // The exchange text through -c (a q run took only command files before).
    {Input::ExchangeText, "o.stp"},
    {Input::ExchangeText, "o.sat"},
    {Input::ExchangeText, "o.wrl"},
    {Input::ExchangeText, "o.vef"},
    {Input::ExchangeText, "o.dxf", kModelNotDrawing},
};

// A cylinder of diameter 10 and height 4.
constexpr const char* kElementFile = "888;1\n832;1;0;0;0;0;0;0;10;4\n999\n";
// A 20 x 10 rectangle extruded by 5.
constexpr const char* kCadbasFile =
    "PART(1)\r\nBODY(2)\r\nLINE(4,0,0,20,0)\r\nLINE(5,20,0,20,10)\r\nLINE(6,20,10,0,10)\r\nLINE(7,0,10,0,0)\r\n"
    "LINEAR(8,2,5)\r\nEND_BODY(2)\r\nCLOSE(9)\r\n";

// The volume of the solids of a CAD database's group and its groups, by their meshes.
double groupVolume(const ObjectGroup& g) {
    double v = 0;
    for (int i = 0; i < g.entityCount(); ++i) {
        const auto* solid = dynamic_cast<const SolidObject*>(g.entityAt(i));
        if (!solid) continue;
        std::unique_ptr<CCSGPolyhedron> mesh(solid->CSGPolyhedron());
        for (const CCSGTriangle& t : mesh->Triangles())
            v += CVec3(t.Vertex(0)) * (CVec3(t.Vertex(1)) ^ CVec3(t.Vertex(2))) / 6;
    }
    for (int i = 0; i < g.groupCount(); ++i) v += groupVolume(*g.groupAt(i));
    return v;
}

// The volume of the solids the kernel's reader makes of an exchange text; NaN when it refuses it.
double exchangeTextVolume(const fsys::path& file) {
    auto gl = meru::gl::OffscreenGL::create(64, 64);
    CMRISO13584 kernel;
    if (!kernel.ImportCAD(file.c_str())) return NAN;
    double v = 0;
    for (const auto& part : kernel.m_parts) v += groupVolume(*part->m_cad->rootGroup());
    return v;
}

double volumeOf(const std::string& facts) {
    std::istringstream in(facts);
    for (std::string key; in >> key;)
        if (key == "volume") {
            double v = NAN;
            in >> v;
            return v;
        }
    return NAN;
}

class BatchImports : public BatchRun {
protected:
    // The input file of a kind and the arguments of its q run into out.
    std::vector<std::string> qRun(Input input, const fsys::path& out) {
        const auto quietImport = [&](const char* tag, const fsys::path& imported) {
            return quiet(file("cmd.txt", std::string(tag) + "\r\n" + imported.string() + "\r\n"), out);
        };
        switch (input) {
        case Input::Step: return quietImport("#STEP#", stepFile);
        case Input::Dxf: return quietImport("#DXF#", drawing);
        case Input::Dxf3D: return quietImport("#DXF_3D#", drawing);
        case Input::Kvx: return quietImport("#KVX#", elementFile);
        case Input::Cadbas: return quietImport("#CADBAS_MF#", cadbasFile);
        case Input::ExchangeText: return {"-q", "-c" + exchangeText.string(), "-f" + out.string()};
        }
        return {};
    }

    fsys::path stepFile = run->path() / "cylinder.step";
    fsys::path drawing = meru::testing::sourceDir() / "viewer/tests/data/kernel_import.dxf";
    fsys::path elementFile = file("IOUT.KVX", kElementFile);
    fsys::path cadbasFile = file("block.mn", kCadbasFile);
    fsys::path exchangeText = run->path() / "plate.vef";
};

TEST_F(BatchImports, EachImportToEachOutput) {
    fsys::copy_file(STEP_SAMPLE, stepFile);
    ASSERT_TRUE(viewer(quiet(file("plate.txt", testing::kSolidCommand), exchangeText)).status.exitedWith(0));

    std::vector<std::pair<const Row*, fsys::path>> written;
    for (const Row& row : kRows) {
        SCOPED_TRACE(::testing::PrintToString(row));
        const auto folder = run->path() / ("row" + std::to_string(&row - kRows));
        fsys::create_directories(folder);
        const auto out = folder / row.outName;
        auto r = viewer(qRun(row.input, out));
        for (const char* statusText : {"status:", "Importing data", "Press F1"})
            EXPECT_EQ(r.err.find(statusText), std::string::npos) << r.err;
        if (row.fails) {
            EXPECT_TRUE(r.status.exitedWith(1)) << r.err;
            EXPECT_NE(r.err.find(std::string(row.fails) + " '" + out.string() + "'"), std::string::npos) << r.err;
            EXPECT_FALSE(fsys::exists(out));
        } else {
            EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
            EXPECT_TRUE(fsys::exists(out));
            written.emplace_back(&row, out);
        }
    }

    // The readers, each once for all its files.
    std::vector<fsys::path> stepFiles{stepFile};
    std::vector<std::string> otherFiles{drawing.string()};
    for (const auto& [row, out] : written) {
        const auto format = OutputFormatOf(out.string());
        if (format == OutputFormat::Step) stepFiles.push_back(out);
        if (format == OutputFormat::Sat || format == OutputFormat::Vrml || format == OutputFormat::Dxf)
            otherFiles.push_back(out.string());
    }
    const auto occt = readWithOcct(stepFiles);
    otherFiles.insert(otherFiles.begin(), (meru::testing::sourceDir() / "viewer/tests/check_model_files.py").string());
    const auto python = meru::testing::runPython(otherFiles);
    EXPECT_TRUE(python.status.exitedWith(0)) << python.out << python.err;
    const auto facts = factsByFile(python.out);

    // The volume each model input holds; a mesh of a round solid a little less.
    const std::map<Input, std::pair<double, double>> volumes = {
        {Input::Step, {volumeOf(occt.at(stepFile.string())), 1e-6}},
        {Input::Kvx, {kPi * 5 * 5 * 4, 0.02}},
        {Input::Cadbas, {20 * 10 * 5, 1e-6}},
        {Input::ExchangeText, {40 * 20 * 10, 1e-6}},
    };
    for (const auto& [row, out] : written) {
        SCOPED_TRACE(::testing::PrintToString(*row));
        const auto format = OutputFormatOf(out.string());
        if (format == OutputFormat::Dxf) {
            // The drawing as ezdxf reads it from the input: the same entities over the same extents.
            EXPECT_EQ(facts.at(out.string()), facts.at(drawing.string()));
            continue;
        }
        double volume = NAN;
        if (format == OutputFormat::Step) {
            ASSERT_TRUE(occt.contains(out.string()));
            EXPECT_NE(occt.at(out.string()).find("valid 1"), std::string::npos) << occt.at(out.string());
            volume = volumeOf(occt.at(out.string()));
        } else if (format == OutputFormat::ExchangeText) {
            volume = exchangeTextVolume(out);
        } else {
            ASSERT_TRUE(facts.contains(out.string())) << python.out;
            volume = volumeOf(facts.at(out.string()));
        }
        auto [expected, tolerance] = volumes.at(row->input);
        // The meshes of a STEP file's round faces lie within their chord of the faces.
        if (row->input == Input::Step && format != OutputFormat::Step) tolerance = 5e-3;
        EXPECT_NEAR(volume, expected, tolerance * expected);
    }
}

}  // namespace batch_imports_test
}  // namespace meru::viewer
