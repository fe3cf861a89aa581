// STEP constructs beyond plain solids, read right or refused naming the class: files of our own
// written by OpenCASCADE (data/constructs: solids with voids, a nested assembly, offset surfaces,
// open conics, a surface model) and a sample of the KiCad library (data/kicad). Every accepted
// file keeps the invariants of its solids: as many as OpenCASCADE reads from the file, the box of
// OpenCASCADE's, and a write-back (the solids as the kernel writes them) that OpenCASCADE reads as
// closed, valid solids of the file's volume within 0.1 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>

#include "CBRepSimpleSolid.h"
#include "CMRISO13584.h"
#include "ExportReport.h"
#include "STEPReader.h"
#include "STEPWriteFrame.h"
#include "STEPWriteSolids.h"
#include "exchange_fixture.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "step_test_support.h"

namespace step_constructs_test {

const std::filesystem::path kData = meru::testing::sourceDir() / "kernel/exchange/tests/data";
constexpr double kPi = 3.14159265358979323846;

struct Case {
    const char* file;
    int solids;           // 0: refused
    const char* refusal;  // the refusal, for a file refused
    double volume = 0;    // 0: OpenCASCADE's volume of the file
    // False where a face's trimmed surface reaches past its edges (the boxes of some library
    // files, a fault of the faces, not of the constructs here).
    bool box = true;
};

const Case kCases[] = {
    {"constructs/voids.step", 2, nullptr},
    {"constructs/assembly_nested.step", 7, nullptr},
    {"constructs/offset_faces.step", 3, nullptr},
    {"constructs/offset_cone.step", 1, nullptr},
    {"constructs/offset_sphere.step", 1, nullptr, 4.0 / 3.0 * kPi * 343},
    {"constructs/conics.step", 2, nullptr},
    {"constructs/offset_bspline.step", 1, nullptr, kPi * 25 * 9},  // OpenCASCADE reads no solid of it
    {"constructs/surface_model.step", 0,
     "#15 SHELL_BASED_SURFACE_MODEL: the file holds a surface model and no solid; the reader takes solids only"},
    {"kicad/C_Radial_D5.0mm_H5.0mm_P2.00mm.step", 1, nullptr},
    {"kicad/LED_D20.0mm.step", 2, nullptr, 0, false},
    {"kicad/Transformer_NF_ETAL_P1165.step", 5, nullptr},
    {"kicad/Relay_DPDT_FRT5.step", 1, nullptr, 0, false},
};

double totalVolume(const OcctReport& r) {
    double v = 0;
    for (const OcctSolid& s : r.solids) v += std::fabs(s.volume);
    return v;
}

Bound occtBox(const OcctReport& r) {
    Bound box;
    for (const OcctSolid& s : r.solids) {
        box.Enclose(s.box[0], s.box[1], s.box[2]);
        box.Enclose(s.box[3], s.box[4], s.box[5]);
    }
    return box;
}

TEST(STEPConstructs, ReadWholeOrRefusedByName) {
    const bool occt = std::filesystem::exists(meru::testing::binDir() / "meru_occtcheck");
    auto folder = meru::fs::RunFolder::create("step constructs");
    ASSERT_TRUE(folder);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const auto file = kData / c.file;
        CMRISO13584 engine;
        const bool accepted = engine.ImportSTEP(file.c_str());
        if (!c.refusal) {
            ASSERT_TRUE(accepted) << engine.LastSTEPRefusal();
        } else {
            EXPECT_FALSE(accepted);
            EXPECT_EQ(engine.LastSTEPRefusal(), c.refusal);
            continue;
        }
        int solids = 0;
        const Bound box = ImportedBox(engine, solids);
        EXPECT_EQ(solids, c.solids);
        if (!occt) continue;
        double volume = c.volume;
        if (volume == 0) {
            const OcctReport theirs = ReadWithOcct(file.string());
            ASSERT_EQ(int(theirs.solids.size()), c.solids) << theirs.output;
            volume = totalVolume(theirs);
            const Bound expected = occtBox(theirs);
            const double size = std::max({expected.MaxX() - expected.MinX(), expected.MaxY() - expected.MinY(),
                                          expected.MaxZ() - expected.MinZ()});
            const double got[6] = {box.MinX(), box.MinY(), box.MinZ(), box.MaxX(), box.MaxY(), box.MaxZ()};
            const double want[6] = {expected.MinX(), expected.MinY(), expected.MinZ(),
                                    expected.MaxX(), expected.MaxY(), expected.MaxZ()};
            for (int k = 0; k < 6 && c.box; ++k) EXPECT_NEAR(got[k], want[k], 1e-3 * size) << "coordinate " << k;
        }
        const auto back = folder->path() / "back.stp";
        ASSERT_TRUE(WriteImportedSolids(engine, back, /*ownPrecision=*/true));
        const OcctReport ours = ReadWithOcct(back.string());
        ASSERT_EQ(int(ours.solids.size()), c.solids) << ours.output;
        EXPECT_EQ(ours.unclosedShells, 0) << ours.output;
        for (const OcctSolid& s : ours.solids) EXPECT_TRUE(s.valid) << ours.output;
        EXPECT_NEAR(totalVolume(ours), volume, 1e-3 * volume) << ours.output;
    }
}

// Assemblies that place a component in itself, or more components or faces than memory holds,
// are refused naming a representation or the solid. Representations of no geometry but the last,
// which holds a tetrahedron where asked: rep #10 + k for k below the count, each use "child parent".
TEST(STEPConstructs, AssembliesWithoutEndAreRefused) {
    struct Uses {
        int representations;
        std::vector<std::pair<int, int>> uses;
        bool solid;
        const char* refusal;
    };
    std::vector<std::pair<int, int>> doubling;
    for (int k = 0; k < 24; ++k) doubling.insert(doubling.end(), 2, {k + 1, k});
    const Uses cases[] = {
        {2, {{0, 1}, {1, 0}}, false, "#10 SHAPE_REPRESENTATION: placed only in assemblies placed in it"},
        {3,
         {{1, 0}, {2, 1}, {1, 2}},
         false,
         "#11 SHAPE_REPRESENTATION: assemblies nest deeper than 64 levels (a component placed in itself?)"},
        {25, doubling, false, "#33 SHAPE_REPRESENTATION: the file places more than 200000 components"},
        {25, doubling, true, "#SOLID MANIFOLD_SOLID_BREP: the file places more than 200000 faces"},
    };
    for (const Uses& c : cases) {
        SCOPED_TRACE(c.refusal);
        int solid = 0, shell = 0;
        std::string records = c.solid ? TetraRecords(200, 10, solid, shell) : std::string();
        records +=
            "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=DIRECTION('',(0.,0.,1.));#3=DIRECTION('',(1.,0.,0.));\n"
            "#4=AXIS2_PLACEMENT_3D('',#1,#2,#3);#5=ITEM_DEFINED_TRANSFORMATION('','',#4,#4);\n";
        for (int k = 0; k < c.representations; ++k) {
            const bool last = k + 1 == c.representations;
            records += "#" + std::to_string(10 + k) + "=SHAPE_REPRESENTATION('',(#4" +
                       (c.solid && last ? ",#" + std::to_string(solid) : std::string()) + "),#9);\n";
        }
        int n = 100;
        for (const auto& [child, parent] : c.uses)
            records += "#" + std::to_string(n++) + "=( REPRESENTATION_RELATIONSHIP('','',#" +
                       std::to_string(10 + child) + ",#" + std::to_string(10 + parent) +
                       ") REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(#5) SHAPE_REPRESENTATION_RELATIONSHIP() );\n";
        std::string refusal = c.refusal;
        if (const auto at = refusal.find("SOLID"); at != std::string::npos)
            refusal.replace(at, 5, std::to_string(solid));
        std::istringstream in(StepFile(records));
        CSTEPData data(in);
        EXPECT_FALSE(data.Succeeded());
        EXPECT_EQ(data.ErrorText(), refusal);
    }
}

}  // namespace step_constructs_test
