// The verdict on a model (ModelVerdict.h) judges every solid kind by what the STEP export wrote:
// the sound solids of each kind pass, a mesh solid whose faces face inwards is refused by name,
// a pipe with sharp corners is sound, and a mesh solid in pieces is sound unless one piece is a
// sliver of its volume.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Bound.h"
#include "CMRISO13584.h"
#include "ModelVerdict.h"
#include "STEPWriteSolids.h"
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

// A square of side 184 bulging to the circle of radius 120 about its centre, its corners filleted
// on the straight pieces between the bulge and the corner (92 - sqrt(120^2 - 92^2) = 14.95 long):
// a fillet of 15 ends past the bulge, and the boundary runs from the fillet's end back along it to
// the bulge. OpenCASCADE reads that face as invalid, and the verdict refuses it by name; a fillet
// of 14 fits and the solid is sound.
int bulgingSquare(CMRISO13584& e, double fillet) {
    const double h = 92, R = 120, c = std::sqrt(R * R - h * h);
    const int centre = frame(e);
    int T[9] = {}, K[5] = {};
    const double top[4][2] = {{c, h}, {-h, c}, {-c, -h}, {h, -c}}, side[4][2] = {{h, c}, {-c, h}, {-h, -c}, {c, -h}};
    const double corner[4][2] = {{h, h}, {-h, h}, {-h, -h}, {h, -h}};
    for (int i = 0; i < 4; ++i) {
        T[2 * i + 1] = point(e, top[i][0], top[i][1], 0);
        T[2 * i + 2] = point(e, side[i][0], side[i][1], 0);
        K[i + 1] = point(e, corner[i][0], corner[i][1], 0);
    }
    const int arcs[4][2] = {{T[4], T[1]}, {T[6], T[3]}, {T[8], T[5]}, {T[2], T[7]}};
    std::vector<int> curves;
    for (int i = 0; i < 4; ++i) {
        const int l1 = e.LIN_2_PNT(T[2 * i + 1], K[i + 1], 0), l2 = e.LIN_2_PNT(K[i + 1], T[2 * i + 2], 0);
        curves.insert(curves.end(), {l1, l2, e.ARC_FILLET_2_ENT(l1, l2, fillet, 0)});
        curves.push_back(e.ARC_RAD_2_PNT_A2P(R, arcs[i][0], arcs[i][1], centre, false, 0));
    }
    const int outline = e.CTR_GEN(int(curves.size()), curves.data(), 0, true);
    return e.SLD_EXTRUSION(e.APS_GEN(outline, 0, nullptr, 0), e.DIR_COMPONENT(0, 0, -1, 0), 90, 1);
}

TEST_F(ModelVerdictTest, AFaceWhoseBoundaryFoldsBackIsRefused) {
    // The arcs run as a part call runs them: counter-clockwise; the kernel's own sense after.
    struct CounterClockwise {
        CounterClockwise() { CMRISO13584::SET_SENSE_EVALUATION(false); }
        ~CounterClockwise() { CMRISO13584::SET_SENSE_EVALUATION(true); }
    } sense;
    for (const auto& [fillet, folds] : {std::pair{15.0, true}, std::pair{14.0, false}}) {
        SCOPED_TRACE(fillet);
        engine_.reset();
        engine_ = std::make_unique<CMRISO13584>();
        ASSERT_NE(bulgingSquare(*engine_, fillet), 0);
        engine_->SurfaceModel(1);
        exportSTEP(1);
        const mriso::ModelVerdict verdict = mriso::JudgeModel(*engine_, engine_->LastExportReport());
        EXPECT_EQ(engine_->LastExportReport().foldedSolids, folds ? 1 : 0);
        EXPECT_EQ(verdict.failure.find("is not a valid solid: a face's boundary turns straight back on itself") !=
                      std::string::npos,
                  folds)
            << verdict.failure;
        EXPECT_EQ(mriso::JudgeCurrentPart(*engine_).failure, verdict.failure);
        const OcctReport read = ReadWithOcct(path("out.stp"));
        ASSERT_EQ(read.solids.size(), 1u) << read.output;
        EXPECT_EQ(read.solids[0].valid, !folds) << read.output;
    }
}

// A solid whose written faces reach past the box reported for it (SolidExtent: what the part runner
// reports, and what a reader's box of the file's solid is held against) is not the solid reported.
// The points written are held against the box within the file's precision and the rounding of
// single-precision faces; the side passed furthest is named with both coordinates.
TEST_F(ModelVerdictTest, ASolidWhoseFacesPassItsBoxIsRefused) {
    const Bound box(-120, -120, -90, 120, 120, 0);
    struct Case {
        const char* name;
        Bound reach;
        int side;  // -1: within the box
        double reached, limit;
    };
    const Case cases[] = {
        {"its own faces, rounded", Bound(-120.0005, -120, -90, 120.0001, 120, 1e-6), -1, 0, 0},
        {"a face taken the long way round", Bound(-247.4, -247.4, -90, 247.4, 247.4, 0), 0, -247.4, -120},
        {"a face past the top", Bound(-120, -120, -90, 120, 120, 0.5), 5, 0.5, 0},
        {"the furthest side named", Bound(-121, -120, -90, 130, 120, 0), 3, 130, 120},
        {"nothing written", Bound(), -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto past = mriso::step::PastBox(box, c.reach, 1e-4);
        ASSERT_EQ(past.has_value(), c.side >= 0);
        if (!past) continue;
        EXPECT_EQ(past->side, c.side);
        EXPECT_EQ(past->reach, c.reached);
        EXPECT_EQ(past->limit, c.limit);
    }
    // The verdict names the solid, the side and both coordinates; a sound solid's export notes nothing.
    engine_.reset();
    engine_ = std::make_unique<CMRISO13584>();
    const int s = engine_->APS_GEN(Polygon(*engine_, {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}}), 0, nullptr, 0);
    const int id = engine_->SLD_EXTRUSION(s, engine_->DIR_COMPONENT(0, 0, 1, 0), 3, 1);
    engine_->SurfaceModel(1);
    exportSTEP(1);
    mriso::exchange::ExportReport written = engine_->LastExportReport();
    EXPECT_EQ(written.pastBox, 0);
    EXPECT_EQ(mriso::JudgeModel(*engine_, written).failure, "");
    written.faults.push_back({id, mriso::exchange::SolidFault::Kind::PastBox, -247.4, -120, 0});
    EXPECT_EQ(mriso::JudgeModel(*engine_, written).failure,
              "solid " + std::to_string(id) +
                  " (SimpleBoundaryRepSolid, style solid_surface) reaches past the box reported for it: its "
                  "faces reach x = -247.4 "
                  "where the box ends at x = -120");
}

}  // namespace model_verdict_test
