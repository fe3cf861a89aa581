// STEP files written by FreeCAD 0.20 (data/freecad, made by its make_freecad_steps.py: primitives,
// a revolved and an extruded B-spline profile, the block in inches): each imports with FreeCAD's
// own solids, faces, volume (within 0.1 %) and box (figures.txt). The volume of our import is
// measured by OpenCASCADE on its faces written back as STEP; OpenCASCADE reads FreeCAD's file
// with the same volume, so the figures are the file's.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CBRepSimpleSolid.h"
#include "CMRISO13584.h"
#include "exchange_fixture.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "step_test_support.h"

namespace step_freecad_test {

const std::filesystem::path kFolder = meru::testing::sourceDir() / "kernel/exchange/tests/data/freecad";

struct Figures {
    std::string name;
    int solids = 0, faces = 0;
    double volume = 0;
    double box[6] = {};
};

std::vector<Figures> freecadFigures() {
    std::vector<Figures> rows;
    std::ifstream in(kFolder / "figures.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream l(line);
        Figures f;
        l >> f.name >> f.solids >> f.faces >> f.volume;
        for (double& v : f.box) l >> v;
        if (l) rows.push_back(f);
    }
    return rows;
}

TEST(STEPFreeCAD, FilesImportWithFreeCADsFigures) {
    const std::vector<Figures> rows = freecadFigures();
    ASSERT_EQ(rows.size(), 8u);
    const bool occt = std::filesystem::exists(meru::testing::binDir() / "meru_occtcheck");
    auto folder = meru::fs::RunFolder::create("step freecad");
    ASSERT_TRUE(folder);
    for (const Figures& f : rows) {
        SCOPED_TRACE(f.name);
        const auto file = kFolder / (f.name + ".step");
        CMRISO13584 engine;
        const int model = CurrentSurfaceModel();
        if (theISOEngine) theISOEngine->SurfaceModel(1);
        ASSERT_TRUE(engine.ImportSTEP(file.c_str())) << engine.LastSTEPRefusal();
        int solids = 0, faces = 0;
        const Bound box = ImportedBox(engine, solids, &faces);
        EXPECT_EQ(solids, f.solids);
        EXPECT_EQ(faces, f.faces);
        const double got[6] = {box.MinX(), box.MinY(), box.MinZ(), box.MaxX(), box.MaxY(), box.MaxZ()};
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], f.box[k], 0.02) << "coordinate " << k;
        if (occt) {
            const OcctReport theirs = ReadWithOcct(file.string());
            ASSERT_EQ(theirs.solids.size(), 1u) << theirs.output;
            EXPECT_NEAR(theirs.solids[0].volume, f.volume, 1e-3 * f.volume) << theirs.output;
            const auto back = folder->path() / (f.name + ".stp");
            ASSERT_TRUE(WriteImportedSolids(engine, back));
            const OcctReport ours = ReadWithOcct(back.string());
            ASSERT_EQ(ours.solids.size(), 1u) << ours.output;
            EXPECT_NEAR(ours.solids[0].volume, f.volume, 1e-3 * f.volume) << ours.output;
            EXPECT_EQ(ours.solids[0].faces, f.faces) << ours.output;
        }
        if (theISOEngine) theISOEngine->SurfaceModel(model);
    }
}

}  // namespace step_freecad_test
