// The verdict on a model (ModelVerdict.h) judges every solid kind by what the STEP export wrote:
// the sound solids of each kind pass, a mesh solid whose faces face inwards is refused by name,
// a pipe with sharp corners is sound, and a mesh solid in pieces is sound unless one piece is a
// sliver of its volume.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CMRISO13584.h"
#include "ModelVerdict.h"
#include "exchange_fixture.h"
#include "solid_models.h"

namespace model_verdict_test {

using ModelVerdictTest = ExchangeTest;

// The mesh turned inside out: every triangle's corners the other way round.
Mesh inverted(Mesh m) {
    for (auto& t : m) std::swap(t.p[1], t.p[2]);
    return m;
}

Mesh joined(Mesh a, const Mesh& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

int point(CMRISO13584& e, double x, double y, double z) { return e.PNT_CARTESIAN_ABSOLUTE(x, y, z, 0); }
int zAxis(CMRISO13584& e) { return e.A1P_GEN(point(e, 0, 0, 0), e.DIR_COMPONENT(0, 0, 1, 0), 0); }
int frame(CMRISO13584& e) { return e.A2P_3_PNT(point(e, 0, 0, 0), point(e, 0, 0, 1), point(e, 1, 0, 0), 0); }

struct Row {
    const char* name;
    std::function<void(CMRISO13584&)> build;
    const char* failure;  // a text of the verdict's failure, "" for a sound model
    double volume;        // the volume OpenCASCADE reads from the file (turned right where it can)
};

// What a check that writes no text found against what the export wrote: the same counts, faults
// and precision.
void expectSameReport(const mriso::exchange::ExportReport& checked, const mriso::exchange::ExportReport& written) {
    EXPECT_EQ(checked.stepSolids, written.stepSolids);
    EXPECT_EQ(checked.solidsLeftOut, written.solidsLeftOut);
    EXPECT_EQ(checked.emptySolids, written.emptySolids);
    EXPECT_EQ(checked.flatSolids, written.flatSolids);
    EXPECT_EQ(checked.insideOutSolids, written.insideOutSolids);
    EXPECT_EQ(checked.slivers, written.slivers);
    EXPECT_EQ(checked.stepPrecision, written.stepPrecision);
    ASSERT_EQ(checked.faults.size(), written.faults.size());
    for (std::size_t i = 0; i < checked.faults.size(); ++i) {
        EXPECT_EQ(checked.faults[i].entity, written.faults[i].entity);
        EXPECT_EQ(checked.faults[i].kind, written.faults[i].kind);
        EXPECT_EQ(checked.faults[i].volume, written.faults[i].volume);
    }
}

// The table runs every row in an engine of its own, writes its STEP file with exact faces, takes
// the verdict, and reads every file in OpenCASCADE. The check of the model before it is shown,
// which writes no file, comes to the same verdict.
TEST_F(ModelVerdictTest, EverySolidKindIsJudgedByWhatWasWritten) {
    const Row rows[] = {
        {"block", [](CMRISO13584& e) { e.BLK_GEN(10, 8, 4, frame(e), 1); }, "", 320},
        {"cylinder", [](CMRISO13584& e) { e.CYL_GEN(2, 6, zAxis(e), 1); }, "", 24 * M_PI},
        {"extrusion of a square with a hole",
         [](CMRISO13584& e) {
             int hole = Polygon(e, {{2, 2, 0}, {2, 5, 0}, {6, 5, 0}, {6, 2, 0}});
             const int s = e.APS_GEN(Polygon(e, {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}}), 1, &hole, 0);
             e.SLD_EXTRUSION(s, e.DIR_COMPONENT(0, 0, 1, 0), 3, 1);
         },
         "", 68 * 3},
        {"revolution of a ring",
         [](CMRISO13584& e) {
             const int s = e.APS_GEN(Polygon(e, {{1, 0, 0}, {2, 0, 0}, {2, 0, 1}, {1, 0, 1}}), 0, nullptr, 0);
             e.SLD_REVOLUTION(s, 360, zAxis(e), 1);
         },
         "", 3 * M_PI},
        // A square swept round a square path with sharp corners (fillet radius 0): each corner
        // turns the profile about the corner point, a quarter of a 2 x 2 ring of inner radius 0.
        {"pipe with sharp corners",
         [](CMRISO13584& e) {
             int path[5] = {point(e, 0, 0, 0), point(e, 10, 0, 0), point(e, 10, 10, 0), point(e, 0, 10, 0),
                            point(e, 0, 0, 0)};
             const int line = e.PLN_PNT_LIST(5, path, 0);
             const int s = e.APS_GEN(Polygon(e, {{0, 0, 0}, {0, -2, 0}, {0, -2, 2}, {0, 0, 2}}), 0, nullptr, 0);
             e.SLD_PIPE(line, s, 0, 1);
         },
         "", 4 * 2 * 2 * 10 + M_PI * 2 * 2 * 2},
        {"mesh solid", [this](CMRISO13584&) { addMesh(Box(CVec3(0, 0, 0), CVec3(3, 8, 4))); }, "", 96},
        {"mesh solid inside out", [this](CMRISO13584&) { addMesh(inverted(Box(CVec3(0, 0, 0), CVec3(3, 8, 4)))); },
         "is inside out (volume -96)", 96},
        // A block cut through by a slot: two pieces of one solid, each a solid of the file.
        {"mesh solid in two pieces",
         [this](CMRISO13584&) {
             addMesh(joined(Box(CVec3(0, 0, 0), CVec3(3, 8, 4)), Box(CVec3(5, 0, 0), CVec3(10, 8, 4))));
         },
         "", 160},
        // A corner a Boolean left behind: a cube of side 0.5 beside a block of side 100.
        {"mesh solid with a sliver",
         [this](CMRISO13584&) {
             addMesh(joined(Box(CVec3(0, 0, 0), CVec3(100, 100, 100)), Box(CVec3(110, 0, 0), CVec3(110.5, 0.5, 0.5))));
         },
         "holds a sliver: a piece of volume 0.125, a vanishing share of its 1e+06", 1e6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine_.reset();
        engine_ = std::make_unique<CMRISO13584>();
        r.build(*engine_);
        engine_->SurfaceModel(1);
        exportSTEP(1);
        const mriso::ModelVerdict verdict = mriso::JudgeModel(*engine_, engine_->LastExportReport());
        expectSameReport(engine_->CheckSTEP(true), engine_->LastExportReport());
        EXPECT_EQ(mriso::JudgeCurrentPart(*engine_).failure, verdict.failure);
        if (*r.failure == 0)
            EXPECT_EQ(verdict.failure, "");
        else
            EXPECT_NE(verdict.failure.find(std::string("solid ")), std::string::npos) << verdict.failure;
        EXPECT_NE(verdict.failure.find(r.failure), std::string::npos) << verdict.failure;
        const OcctReport read = ReadWithOcct(path("out.stp"));
        ASSERT_FALSE(read.solids.empty()) << read.output;
        double largest = 0;
        for (const OcctSolid& s : read.solids) {
            EXPECT_TRUE(s.valid) << read.output;
            largest = std::max(largest, s.volume);
        }
        EXPECT_NEAR(largest, r.volume, 1e-3 * r.volume) << read.output;
    }
}

}  // namespace model_verdict_test
