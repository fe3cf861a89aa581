// Files of the KiCad 3D library (data/kicad_faces, with the library's notice in COPYRIGHT) and our
// own (data/faces), each
// showing a fault of the face conversion once seen: imported, they keep the solids OpenCASCADE
// reads from them, their solids written back as STEP close into valid solids of OpenCASCADE's
// volume (within 0.1 %), also through the facade's export of the model, and the parts' box is
// OpenCASCADE's box of the file.
//   - Fuse_BelFuse_0ZRE...: a seam line whose knots do not start at 0, turned by its oriented
//     edge; its trimmed ends were lost and the solid was left out of the write-back.
//   - AMASS_XT60-M (ST-Developer): cones placed far below their faces, whose generatrix reached
//     past the apex onto the other nappe; their faces came in without area (-2.4 % of volume).
//   - faces/loft_rect_ellipse_circle (OpenCASCADE's loft, see its README): B-spline edges with
//     knots from other than 0, reversed; left out as the fuse was.
//   - TestPoint_Bridge (KiCad StepUp): half a torus between two of its tube's circles, joined along
//     its inner equator; its trimming loop closed onto that line and the part's box missed the
//     arch (0.5 mm low).
//   - AMASS_XT60-F (ST-Developer): cones run up to their apex along a seam away from their
//     reference direction; the cone reached a rounding past the apex onto the other nappe and the
//     write-back lost those faces' area (-1.35 %).
//   - BatteryHolder_Keystone_104: a cylindrical face round all but a slot of 19 degrees, its
//     cylinder's reference direction inside the face; its trimming loop ran over the seam (+0.4 %).
//   - faces/quarter_ring (our own, see its README): a toroidal face across the torus's reference
//     direction: a trimming loop run over the seam would enclose the rest of the ring.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "CMRISO13584.h"
#include "Part.h"
#include "exchange_fixture.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "step_test_support.h"

namespace step_library_test {

const std::filesystem::path kFolder = meru::testing::sourceDir() / "kernel/exchange/tests/data";

// OpenCASCADE's box of the file's shapes; false when it cannot read it.
bool occtBox(const std::filesystem::path& file, double box[6]) {
    const auto run = meru::process::run(meru::testing::binDir() / "meru_occtfixture", {"--read", file.string()}, {},
                                        std::chrono::minutes(2));
    int solids = 0;
    std::istringstream line(run.out);
    return run.status.exitedWith(0) && line >> solids >> box[0] >> box[1] >> box[2] >> box[3] >> box[4] >> box[5];
}

double volumeOf(const OcctReport& r) {
    double v = 0;
    for (const OcctSolid& s : r.solids) v += s.volume;
    return v;
}

// The box of the parts as the facade gives it.
Bound partsBox(CMRISO13584& engine) {
    Bound box;
    for (const auto& part : engine.m_parts) {
        if (!part->m_importedSolid) continue;
        double b[6];
        engine.PartBoundingBox(part.get(), b[0], b[1], b[2], b[3], b[4], b[5]);
        box.Enclose(b[0], b[1], b[2]);
        box.Enclose(b[3], b[4], b[5]);
    }
    return box;
}

class StepLibrary : public ::testing::TestWithParam<const char*> {};

TEST_P(StepLibrary, WriteBackKeepsSolidsVolumeAndBox) {
    if (!std::filesystem::exists(meru::testing::binDir() / "meru_occtcheck") ||
        !std::filesystem::exists(meru::testing::binDir() / "meru_occtfixture"))
        GTEST_SKIP() << "OpenCASCADE tools not built";
    const auto file = kFolder / GetParam();
    const OcctReport theirs = ReadWithOcct(file.string());
    ASSERT_FALSE(theirs.solids.empty()) << theirs.output;
    double expected[6];
    ASSERT_TRUE(occtBox(file, expected));

    CMRISO13584 engine;
    const int model = CurrentSurfaceModel();
    if (theISOEngine) theISOEngine->SurfaceModel(1);
    ASSERT_TRUE(engine.ImportSTEP(file.c_str())) << engine.LastSTEPRefusal();
    int solids = 0;
    const Bound sampled = ImportedBox(engine, solids);
    EXPECT_EQ(solids, int(theirs.solids.size()));

    auto folder = meru::fs::RunFolder::create("step library");
    ASSERT_TRUE(folder);
    const auto back = folder->path() / "back.stp";
    ASSERT_TRUE(WriteImportedSolids(engine, back));
    const OcctReport ours = ReadWithOcct(back.string());
    EXPECT_EQ(ours.unclosedShells, 0) << ours.output;
    ASSERT_EQ(ours.solids.size(), theirs.solids.size()) << ours.output;
    for (const OcctSolid& s : ours.solids) EXPECT_TRUE(s.valid) << ours.output;
    EXPECT_NEAR(volumeOf(ours), volumeOf(theirs), 1e-3 * volumeOf(theirs));

    // The facade's export of the model writes the imported solids too (it wrote an empty file).
    const auto exported = folder->path() / "export.stp";
    engine.STEPAP(1);
    engine.ExportSTEP(exported.c_str(), true, false);
    EXPECT_TRUE(engine.LastExportWritten()) << engine.LastExportRefusal();
    EXPECT_EQ(engine.LastExportSolidsWritten(), int(theirs.solids.size()));
    const OcctReport written = ReadWithOcct(exported.string());
    ASSERT_EQ(written.solids.size(), theirs.solids.size()) << written.output;
    EXPECT_NEAR(volumeOf(written), volumeOf(theirs), 1e-3 * volumeOf(theirs));

    const Bound box = partsBox(engine);
    const double got[6] = {box.MinX(), box.MinY(), box.MinZ(), box.MaxX(), box.MaxY(), box.MaxZ()};
    double size = 0;
    for (int k = 0; k < 3; ++k) size = std::max(size, expected[k + 3] - expected[k]);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], expected[k], 1e-3 * size) << "coordinate " << k;
    // The faces sampled inside their trimming loops fill the same box: a wrong loop shows here.
    const double inside[6] = {sampled.MinX(), sampled.MinY(), sampled.MinZ(),
                              sampled.MaxX(), sampled.MaxY(), sampled.MaxZ()};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(inside[k], expected[k], 1e-3 * size) << "sampled coordinate " << k;
    if (theISOEngine) theISOEngine->SurfaceModel(model);
}

INSTANTIATE_TEST_SUITE_P(Files, StepLibrary,
                         ::testing::Values("kicad_faces/Fuse_BelFuse_0ZRE_0ZRE0150FF_L23.4mm_W5.3mm.step",
                                           "kicad_faces/AMASS_XT60-M_1x02_P7.2mm_Vertical.step",
                                           "faces/loft_rect_ellipse_circle.step",
                                           "kicad_faces/TestPoint_Bridge_Pitch2.0mm_Drill0.7mm.step",
                                           "kicad_faces/AMASS_XT60-F_1x02_P7.2mm_Vertical.step",
                                           "faces/quarter_ring.step",
                                           "kicad_faces/BatteryHolder_Keystone_104_1x23mm.step"),
                         [](const auto& info) {
                             std::string name = std::filesystem::path(info.param).stem().string();
                             name = name.substr(0, name.find('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace step_library_test
