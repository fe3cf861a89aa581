// Solids read from STEP written as meshes (VRML, SAT): one closed, consistently turned mesh per
// boundary (the outside, each void), whose volume is OpenCASCADE's volume of the file, and one
// SAT body per solid with a shell per boundary, read by ezdxf and a structural check.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CBRepSimpleSolid.h"
#include "CMRISO13584.h"
#include "FaceShells.h"
#include "Part.h"
#include "exchange_fixture.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "step_test_support.h"

namespace face_shells_test {

const std::filesystem::path kData = meru::testing::sourceDir() / "kernel/exchange/tests/data";

struct Case {
    const char* file;
    int solids;  // imported
    int voids;   // over all solids
    int euler;   // V - E + F of all the SAT's shells: 2 for each less 2 for each handle
};

// A library file with a void beside plain solids (the LED: a lens with a bubble and its leads),
// one of three solids from the ST-Developer writer with cones to their apex, and FreeCAD's sphere
// (faces meeting at its poles) and torus (seams both ways round).
const Case kCases[] = {
    {"kicad/LED_D20.0mm.step", 2, 1, 6},
    {"kicad_faces/AMASS_XT60-F_1x02_P7.2mm_Vertical.step", 3, 0, 2},
    {"freecad/sphere.step", 1, 0, 2},
    {"freecad/torus.step", 1, 0, 0},
};

// Per side (its two corners in order) how often the triangles run it.
using SideRuns = std::map<std::pair<std::string, std::string>, int>;

std::string key(const CVec3& p) {
    std::ostringstream s;
    s.precision(17);
    s << p.x << ' ' << p.y << ' ' << p.z;
    return s.str();
}

// Sides run by one triangle only, or not run back by another.
int unmatchedSides(const std::vector<mriso::step::Triangle>& triangles) {
    SideRuns runs;
    for (const auto& t : triangles)
        for (int k = 0; k < 3; ++k) ++runs[{key(t.p[k]), key(t.p[(k + 1) % 3])}];
    int unmatched = 0;
    for (const auto& [side, n] : runs) {
        auto back = runs.find({side.second, side.first});
        if (n != 1 || back == runs.end() || back->second != 1) ++unmatched;
    }
    return unmatched;
}

// The signed volume of the VRML file's meshes, each triangle taken once (the file writes every
// triangle twice, the second time the other way round).
double vrmlVolume(const std::string& text, int& shapes) {
    double volume = 0;
    shapes = 0;
    for (std::size_t at = text.find("point ["); at != std::string::npos; at = text.find("point [", at + 1)) {
        ++shapes;
        std::istringstream in(text.substr(at + 7, text.find(']', at) - at - 7));
        std::vector<CVec3> points;
        double x, y, z;
        char comma;
        while (in >> x >> y >> z) {
            points.push_back({x, y, z});
            in >> comma;
        }
        // Points come six a triangle: a, b, c, then c, b, a.
        for (std::size_t k = 0; k + 6 <= points.size(); k += 6)
            volume += (points[k] * (points[k + 1] ^ points[k + 2])) / 6;
    }
    return volume;
}

int count(const std::string& text, const std::string& word) {
    int n = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

class FaceShells : public ::testing::TestWithParam<Case> {};

TEST_P(FaceShells, ClosedShellsOfTheFilesVolumeInVrmlAndSat) {
    if (!std::filesystem::exists(meru::testing::binDir() / "meru_occtcheck")) GTEST_SKIP() << "OpenCASCADE not built";
    const Case& c = GetParam();
    const auto file = kData / c.file;
    const OcctReport theirs = ReadWithOcct(file.string());
    double expected = 0;
    for (const OcctSolid& s : theirs.solids) expected += s.volume;
    ASSERT_GT(expected, 0) << theirs.output;

    CMRISO13584 engine;
    ASSERT_TRUE(engine.ImportSTEP(file.c_str())) << engine.LastSTEPRefusal();
    CMat4 identity;
    identity.identity();
    int solids = 0, voids = 0;
    double meshed = 0;
    for (const auto& part : engine.m_parts) {
        auto* solid = dynamic_cast<CBRepSimpleSolid*>(part->m_importedSolid.get());
        if (!solid) continue;
        ++solids;
        voids += int(solid->Voids().size());
        ASSERT_TRUE(mriso::mesh::MeshedFromFaces(*solid));
        const auto shells = mriso::mesh::FaceShells(*solid, identity);
        ASSERT_EQ(shells.size(), solid->Voids().size() + 1);
        for (std::size_t s = 0; s < shells.size(); ++s) {
            const double v = mriso::step::SignedVolume(shells[s].triangles);
            EXPECT_EQ(shells[s].openEdges, 0) << "shell " << s;
            EXPECT_EQ(shells[s].manifoldFaults, 0) << "shell " << s;
            EXPECT_EQ(unmatchedSides(shells[s].triangles), 0) << "shell " << s;
            // The outside faces out of the solid, a void into the void.
            EXPECT_EQ(v > 0, s == 0) << "shell " << s << " volume " << v;
            meshed += v;
        }
    }
    EXPECT_EQ(solids, c.solids);
    EXPECT_EQ(voids, c.voids);
    EXPECT_NEAR(meshed, expected, 5e-3 * expected);

    auto folder = meru::fs::RunFolder::create("face shells");
    ASSERT_TRUE(folder);
    const auto wrl = folder->path() / "model.wrl";
    engine.ExportVRML(wrl.c_str(), false);
    ASSERT_TRUE(engine.LastExportWritten()) << engine.LastExportRefusal();
    const auto text = meru::fs::readFile(wrl);
    ASSERT_TRUE(text);
    int shapes = 0;
    EXPECT_NEAR(vrmlVolume(*text, shapes), expected, 5e-3 * expected);
    EXPECT_EQ(shapes, c.solids);

    const auto sat = folder->path() / "model.sat";
    engine.ExportSAT(sat.c_str(), true, false);
    ASSERT_TRUE(engine.LastExportWritten()) << engine.LastExportRefusal();
    const auto satText = meru::fs::readFile(sat);
    ASSERT_TRUE(satText);
    EXPECT_EQ(count(*satText, " body "), c.solids);
    EXPECT_EQ(count(*satText, " lump "), c.solids);
    EXPECT_EQ(count(*satText, " shell "), c.solids + c.voids);
    const auto script = meru::testing::sourceDir() / "kernel/exchange/tests/sat_check.py";
    MERU_EXPECT_PYTHON_OK({script.string(), "--shells", std::to_string(c.solids + c.voids), "--euler",
                           std::to_string(c.euler), sat.string()});
}

INSTANTIATE_TEST_SUITE_P(Library, FaceShells, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = std::filesystem::path(info.param.file).stem().string();
    std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
    return name;
});

}  // namespace face_shells_test
