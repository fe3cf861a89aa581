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
//   - CP_Axial_L10.0mm...: a solid with a void (BREP_WITH_VOIDS), written back with its void; and
//     B-spline edges whose knots run over their arc length (0 to 12.9), whose end vertex was
//     projected onto the first tenth of the curve: the edge ended short, the faces did not close
//     and the solid was left out of the write-back. The controls of those edges stand 0.7 mm off
//     them, and the part's box took them in.
//   - Crystal_DS10: a face of a horn torus between two bounds of orientation false, kept as listed
//     with its side turned; run the other way, its loops trimmed the wrong part (+1.0 %).
//   - NXP_MPL115A1 and Potentiometer_Bourns_3299W (KiCad StepUp): fillets turned about an axis
//     (SURFACE_OF_REVOLUTION of a B-spline quarter circle), over a quarter turn and over a full
//     turn closed along a seam. OpenCASCADE runs them over 1.25 and two turns, with five and two
//     times their area (meru_occtcheck measures its reading with them taken once round): against
//     its volume as read the kernel's seemed 1.16 % and 0.30 % short.
//   - RV_Disc_D12mm_W3.9mm (KiCad StepUp): the disc's rim, two tori from the outer equator up and
//     down to the disc's faces, each with a wire's hole, their bounds of orientation false. Written
//     with the bounds as listed, the face lay on their right, and OpenCASCADE, mending the sense,
//     took the hole for a second outer loop (-44 % of volume); the tube's circle began on the
//     equator, a trimming loop along it, and the kernel drew the rim without its holes.
//   - Sharp_IS485: a half sphere on a plane, bounded by one great circle through its poles, its
//     bound of orientation false: written with its bound as listed, OpenCASCADE turned the dome
//     into the body (-7.8 %).
//   - Fuseholder_TR5_Littelfuse: a flat ring whose holes meet its outer loop at vertices, tangent
//     to it. Written as a B-spline patch, OpenCASCADE approximated the face's curves on it, the
//     loops crossed at those vertices and it took the face for invalid (volume -10.6 %, or right
//     by chance, with each change of the digits written); it is written as a plane.
//   - Diode_Bridge_GeneSiC_KBPC_T: planar faces whose loops list an arc the other way round (it
//     begins where the next edge begins and ends where the one before it ends); taken as listed,
//     the loop jumped back along it, the faces did not close and the solid was left out of the
//     write-back.
//   - faces/thin_wire (OpenCASCADE's fuse, see its README): a wire 0.005 mm thick on a part 40 mm
//     wide (a library valve's filament), its ends circles of one closed edge each: written at the
//     precision sized for the part, the circles' sides fell together and the solid was left out;
//     the file is written finely enough to keep the wire.
//   - faces/bitten_block (our own, see its README; RC1602A's pins): flat faces bounded by a half
//     circle whose controls lie on the three other sides of the square it bites into. The
//     controls' polygon encloses no area, the plane came in as a patch folded onto a line, its
//     faces were left out of the write-back and the solid with them.
//   - Valve_Mini_Pentode_Linear (KiCad StepUp): the dome on the valve's top, a circle turned about
//     the axis (SURFACE_OF_REVOLUTION) over 46 degrees of the circle across its start; its
//     trimming loop ran over the start, enclosed the rest of the circle and the part's box came
//     out 4.5 mm too wide.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CBRepNURBSTrimmedSurface.h"
#include "CBRepSimpleSolid.h"
#include "CMRISO13584.h"
#include "Part.h"
#include "exchange_fixture.h"
#include "meru/atomic_file.h"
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

// How often the record's keyword stands in the file.
int recordCount(const std::filesystem::path& file, const std::string& keyword) {
    const std::optional<std::string> text = meru::fs::readFile(file);
    if (!text) return -1;
    int count = 0;
    for (auto at = text->find(keyword); at != std::string::npos; at = text->find(keyword, at + 1)) ++count;
    return count;
}

double volumeOf(const OcctReport& r) {
    double v = 0;
    for (const OcctSolid& s : r.solids) v += s.volume;
    return v;
}

// The solid a one-solid file's kernel import gives, written back as STEP and read by OpenCASCADE:
// it must come back as one valid solid of the volume given, within the tolerance.
void ExpectWrittenBack(const std::filesystem::path& folder, const std::filesystem::path& file, double volume,
                       double tolerance) {
    CMRISO13584 engine;
    ASSERT_TRUE(engine.ImportSTEP(file.c_str())) << engine.LastSTEPRefusal();
    const auto exported = folder / "export.stp";
    engine.STEPAP(1);
    engine.ExportSTEP(exported.c_str(), true, false);
    EXPECT_TRUE(engine.LastExportWritten()) << engine.LastExportRefusal();
    const OcctReport written = ReadWithOcct(exported.string());
    ASSERT_EQ(written.solids.size(), 1u) << written.output;
    EXPECT_TRUE(written.solids[0].valid) << written.output;
    EXPECT_NEAR(volumeOf(written), volume, tolerance);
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
    ASSERT_TRUE(WriteImportedSolids(engine, back, true));
    const OcctReport ours = ReadWithOcct(back.string());
    EXPECT_EQ(ours.unclosedShells, 0) << ours.output;
    ASSERT_EQ(ours.solids.size(), theirs.solids.size()) << ours.output;
    for (const OcctSolid& s : ours.solids) EXPECT_TRUE(s.valid) << ours.output;
    EXPECT_NEAR(volumeOf(ours), volumeOf(theirs), 1e-3 * volumeOf(theirs));
    // A solid with voids is written as one, its voids as oriented closed shells.
    EXPECT_EQ(recordCount(back, "BREP_WITH_VOIDS("), recordCount(file, "BREP_WITH_VOIDS("));
    EXPECT_EQ(recordCount(back, "ORIENTED_CLOSED_SHELL("), recordCount(file, "ORIENTED_CLOSED_SHELL("));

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

// Imported solids with steps finer than the precision a model of their size is given, each an
// extrusion 10 high of its profile, written through the facade's export: one valid solid of the
// solid's volume.
//   - a coat 0.005 mm thick on a part 35 mm long (the capacitors' sleeves stand so far off their
//     bodies): joined at the precision sized for the part its faces fell together and the solid
//     was left out of the write-back; it is written finely enough to keep the step;
//   - a step of 0.0003 mm on a part 3 mm long, finer than any precision keeps apart (a switch's
//     corners): the step's edges came out as edges closed on one vertex, which no face beside
//     them shared, and the solid was left out; they are no edges at that precision.
//   - a U whose bottom is 0.0000012 mm thick under its slot (a battery holder's clip): written
//     with five decimals, the slot's floor fell onto the bottom face and the write-back did not
//     close; its coordinates are written with the digits that keep them apart.
TEST(StepWriteBack, StepsFinerThanTheSizedPrecision) {
    if (!std::filesystem::exists(meru::testing::binDir() / "meru_occtcheck"))
        GTEST_SKIP() << "OpenCASCADE tools not built";
    struct Case {
        std::vector<std::pair<double, double>> profile;
        double volume;
    };
    const Case cases[] = {
        {{{0, 0}, {35, 0}, {35, 10}, {20, 10}, {20, 10.005}, {0, 10.005}}, 3501},
        {{{0, 0}, {3, 0}, {3, 2}, {1.5, 2}, {1.5, 2.0003}, {0, 2.0003}}, 60.0045},
        {{{0, 0}, {3, 0}, {3, 2}, {2.9, 2}, {2.9, 1.2e-6}, {0.1, 1.2e-6}, {0.1, 2}, {0, 2}}, 4.0000336},
    };
    auto folder = meru::fs::RunFolder::create("step steps");
    ASSERT_TRUE(folder);
    const int model = CurrentSurfaceModel();
    if (theISOEngine) theISOEngine->SurfaceModel(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        int solid = 0;
        const auto file = folder->path() / "steps.step";
        ASSERT_TRUE(meru::fs::writeFileAtomic(file, StepFile(PrismRecords(1, c.profile, 10, solid))));
        ExpectWrittenBack(folder->path(), file, c.volume, 1e-5 * c.volume);
    }
    if (theISOEngine) theISOEngine->SurfaceModel(model);
}

// Edges on a span that loops back across its own path (faces/looped_outline, see its README: a
// toroid choke's winding outline): their vertices, where the loop crosses itself, were projected
// onto the other pass or the curve's end, and the solid was left out of the write-back. Written
// back, it is one valid solid of the loop's area times its height (OpenCASCADE's reading of the
// file itself takes the loop's edge for next to nothing).
TEST(StepWriteBack, EdgesOnASpanLoopingBackAcrossItself) {
    if (!std::filesystem::exists(meru::testing::binDir() / "meru_occtcheck"))
        GTEST_SKIP() << "OpenCASCADE tools not built";
    auto folder = meru::fs::RunFolder::create("step looped outline");
    ASSERT_TRUE(folder);
    const int model = CurrentSurfaceModel();
    if (theISOEngine) theISOEngine->SurfaceModel(1);
    ExpectWrittenBack(folder->path(), kFolder / "faces/looped_outline.step", 3.0853e-6, 1e-3 * 3.0853e-6);
    if (theISOEngine) theISOEngine->SurfaceModel(model);
}

// The oriented edges of a record text that run along the edge curve, by their numbers.
std::vector<int> usesOfEdge(const std::string& records, int edge) {
    std::vector<int> uses;
    const std::string tail = "=ORIENTED_EDGE('',*,*,#" + std::to_string(edge) + ",";
    for (auto at = records.find(tail); at != std::string::npos; at = records.find(tail, at + 1))
        uses.push_back(std::stoi(records.substr(records.rfind('#', at) + 1)));
    return uses;
}

// Loops as some writers leave them, each in a cube 10 on a side: imported and written back through
// the facade's export, one valid solid of the cube's volume. Taken as listed, the loops jumped
// back along an edge or across a gap, the faces did not close, and the solid was left out.
//   - an edge of a loop listed the other way round (it begins where the next edge begins and ends
//     where the one before ends), as a library diode's arcs are;
//   - an edge left out of both loops beside it (a fuse holder's mitred corner): the loops are
//     closed by the line between its vertices.
TEST(StepWriteBack, LoopsAsWritersLeaveThem) {
    if (!std::filesystem::exists(meru::testing::binDir() / "meru_occtcheck"))
        GTEST_SKIP() << "OpenCASCADE tools not built";
    int solid = 0;
    const std::string cube = PrismRecords(1, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 10, solid);
    const int upright = 28;  // the edge curve of the cube's first upright edge
    ASSERT_EQ(usesOfEdge(cube, upright).size(), 2u);
    const auto turned = [&] {
        std::string text = cube;
        const std::string use = "#" + std::to_string(usesOfEdge(cube, upright)[0]) + "=ORIENTED_EDGE";
        const std::string edge = ",#" + std::to_string(upright) + ",.";
        char& sense = text[text.find(edge, text.find(use)) + edge.size()];
        sense = sense == 'T' ? 'F' : 'T';
        return text;
    };
    const auto leftOut = [&] {
        std::string text = cube;
        for (int use : usesOfEdge(cube, upright)) {
            const std::string id = "#" + std::to_string(use);
            const std::pair<std::string, std::string> listings[] = {
                {"," + id + ",", ","}, {"," + id + ")", ")"}, {"(" + id + ",", "("}};
            for (const auto& [listed, left] : listings)
                if (const auto at = text.find(listed); at != std::string::npos) text.replace(at, listed.size(), left);
        }
        return text;
    };
    const std::pair<const char*, std::string> cases[] = {{"turned", turned()}, {"left out", leftOut()}};
    auto folder = meru::fs::RunFolder::create("step loops");
    ASSERT_TRUE(folder);
    const int model = CurrentSurfaceModel();
    if (theISOEngine) theISOEngine->SurfaceModel(1);
    for (const auto& [name, records] : cases) {
        SCOPED_TRACE(name);
        ASSERT_NE(records, cube);
        const auto file = folder->path() / "loops.step";
        ASSERT_TRUE(meru::fs::writeFileAtomic(file, StepFile(records)));
        ExpectWrittenBack(folder->path(), file, 1000, 1e-3);
    }
    if (theISOEngine) theISOEngine->SurfaceModel(model);
}

// An imported solid whose faces do not close (a tetrahedron short of a face) has no mesh to fall
// back on: the export leaves it out and says so, and a model of it alone is not written (it went
// out as a file without solids, reported as written).
TEST(StepWriteBack, ImportThatDoesNotCloseIsLeftOutByName) {
    auto folder = meru::fs::RunFolder::create("step open import");
    ASSERT_TRUE(folder);
    int solid = 0, shell = 0;
    const auto file = folder->path() / "tetra.step";
    ASSERT_TRUE(meru::fs::writeFileAtomic(file, StepFile(TetraRecords(1, 10, solid, shell))));
    const int model = CurrentSurfaceModel();
    if (theISOEngine) theISOEngine->SurfaceModel(1);
    CMRISO13584 engine;
    ASSERT_TRUE(engine.ImportSTEP(file.c_str())) << engine.LastSTEPRefusal();
    auto& part = *engine.m_parts.front();
    const auto& whole = dynamic_cast<const CBRepSimpleSolid&>(*part.m_importedSolid);
    auto open = std::make_unique<CBRepSimpleSolid>();
    for (std::size_t i = 1; i < whole.NURBSFaces().size(); ++i) open->AddNURBSSurface(whole.NURBSFaces()[i]->Clone());
    open->UpdateBound();
    part.m_importedSolid = std::move(open);
    const auto exported = folder->path() / "export.stp";
    ASSERT_TRUE(meru::fs::writeFileAtomic(exported, "earlier file"));
    engine.STEPAP(1);
    engine.ExportSTEP(exported.c_str(), true, false);
    EXPECT_FALSE(engine.LastExportWritten());
    EXPECT_EQ(engine.LastExportSolidsLeftOut(), 1);
    EXPECT_EQ(engine.LastExportEmptySolids(), 0);
    EXPECT_EQ(engine.LastExportRefusal(), "none of the model's 1 solids is a closed solid in the STEP file");
    EXPECT_EQ(meru::fs::readFile(exported).value_or(""), "earlier file");
    if (theISOEngine) theISOEngine->SurfaceModel(model);
}

// A face whose loop is left without edges (each of its curves a point, as a toroidal winding's
// corner of a library file came in) bounds nothing and is left out: it went out as an EDGE_LOOP
// without edges, which OpenCASCADE's reader crashed on. The solid beside it is written whole.
TEST(StepWriteBack, FaceOfPointsIsLeftOut) {
    if (!std::filesystem::exists(meru::testing::binDir() / "meru_occtcheck"))
        GTEST_SKIP() << "OpenCASCADE tools not built";
    auto folder = meru::fs::RunFolder::create("step point face");
    ASSERT_TRUE(folder);
    int solid = 0;
    const auto file = folder->path() / "prism.step";
    ASSERT_TRUE(
        meru::fs::writeFileAtomic(file, StepFile(PrismRecords(1, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 10, solid))));
    const int model = CurrentSurfaceModel();
    if (theISOEngine) theISOEngine->SurfaceModel(1);
    CMRISO13584 engine;
    ASSERT_TRUE(engine.ImportSTEP(file.c_str())) << engine.LastSTEPRefusal();
    auto& part = *engine.m_parts.front();
    const auto& whole = dynamic_cast<const CBRepSimpleSolid&>(*part.m_importedSolid);
    auto withPoint = std::make_unique<CBRepSimpleSolid>();
    for (const auto& face : whole.NURBSFaces()) withPoint->AddNURBSSurface(face->Clone());
    const auto& first = dynamic_cast<const CBRepNURBSTrimmedSurface&>(*whole.NURBSFaces().front());
    const CBRepPoint corner = first.OuterEdges().front().StartPoint();
    const SpaceLoop points(3, CBRepNURBSCurve(corner, corner, 0));
    withPoint->AddNURBSSurface(new CBRepNURBSTrimmedSurface(first.Surface(), points, std::vector<SpaceLoop>{}, 0));
    withPoint->UpdateBound();
    part.m_importedSolid = std::move(withPoint);
    const auto exported = folder->path() / "export.stp";
    engine.STEPAP(1);
    engine.ExportSTEP(exported.c_str(), true, false);
    EXPECT_TRUE(engine.LastExportWritten()) << engine.LastExportRefusal();
    EXPECT_EQ(meru::fs::readFile(exported).value_or("").find("EDGE_LOOP('',())"), std::string::npos);
    const OcctReport written = ReadWithOcct(exported.string());
    ASSERT_EQ(written.solids.size(), 1u) << written.output;
    EXPECT_TRUE(written.solids[0].valid) << written.output;
    EXPECT_NEAR(volumeOf(written), 1000, 1e-3);
    if (theISOEngine) theISOEngine->SurfaceModel(model);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StepLibrary,
    ::testing::Values(
        "kicad_faces/Fuse_BelFuse_0ZRE_0ZRE0150FF_L23.4mm_W5.3mm.step",
        "kicad_faces/AMASS_XT60-M_1x02_P7.2mm_Vertical.step", "faces/loft_rect_ellipse_circle.step",
        "kicad_faces/TestPoint_Bridge_Pitch2.0mm_Drill0.7mm.step", "kicad_faces/AMASS_XT60-F_1x02_P7.2mm_Vertical.step",
        "faces/quarter_ring.step", "kicad_faces/BatteryHolder_Keystone_104_1x23mm.step",
        "kicad_faces/CP_Axial_L10.0mm_D4.5mm_P15.00mm_Horizontal.step",
        "kicad_faces/Crystal_DS10_D1.0mm_L4.3mm_Vertical.step", "kicad_faces/NXP_MPL115A1_LGA-8_3x5mm_P1.25mm.step",
        "kicad_faces/Potentiometer_Bourns_3299W_Vertical.step", "kicad_faces/RV_Disc_D12mm_W3.9mm_P7.5mm.step",
        "kicad_faces/Sharp_IS485.step", "kicad_faces/Fuseholder_TR5_Littelfuse_No560_No460.step",
        "kicad_faces/Diode_Bridge_GeneSiC_KBPC_T.step", "faces/thin_wire.step", "faces/bitten_block.step",
        "kicad_faces/Valve_Mini_Pentode_Linear.step"),
    [](const auto& info) {
        std::string name = std::filesystem::path(info.param).stem().string();
        name = name.substr(0, name.find('.'));
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace step_library_test
