// The IVTEAN1KT models built by the geometry kernel through the flat entry points: the solids
// they gather, their boxes against the values, their styles and the flange's ring of holes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CMRISO13584.h"
#include "Circle_Arc.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "SolidObject.h"
#include "TDB.h"
#include "ivtean1kt.h"
#include "mriso13584w/entrypoints.h"
#include "parttest/drawing.h"
#include "parttest/family_table.h"

namespace {

using tivrend::te::IVTEAN1KT_SOLID11;
using tivrend::te::IVTEAN1KT_SOLID13;

struct Box {
    double x0, y0, z0, x1, y1, z1;
    double tolerance = 1e-6;  // curved extremes: the kernel bounds its faceted faces
};

class An1Models : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<CMRISO13584>();
        EVALUATE_SENSE_COUNTERCLOCKWISE();
        double zero = 0;
        int32_t cad = 0;
        origin_ = PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
    }
    void load(const std::string& name) {
        v_ = parttest::readValues(SERIES_DATA, name).values;  // v_[k - 1] is V(k)
    }
    double* V(int k) { return &v_[static_cast<size_t>(k - 1)]; }
    int32_t detailed() {
        return IVTEAN1KT_SOLID11(&origin_, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(23),
                                 V(24), V(26), V(27), V(28), V(29), V(30), V(32), V(33), V(34), V(35), V(36), V(37),
                                 V(38), V(39), V(40), V(41), V(42), housing_.data(), 40, screw_.data(), 40, &missing_);
    }
    int32_t simplified() {
        return IVTEAN1KT_SOLID13(&origin_, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(23),
                                 V(24), V(26), V(27), V(28), V(29), V(30), V(32), V(33), V(34), V(35), V(36), V(37),
                                 V(38), V(39), V(40), V(42), housing_.data(), 40, &missing_);
    }
    ObjectGroup* group(int32_t id) { return engine_->CurrentPart()->m_tdb->findGroup(id); }
    // The boxes of the group's solids (not of its sub-groups), sorted by their corners.
    std::vector<Box> solidBoxes(int32_t id) {
        std::vector<Box> boxes;
        ObjectGroup* g = group(id);
        for (int i = 0; g && i < g->entityCount(); ++i) {
            if (auto* s = dynamic_cast<SolidObject*>(g->entityAt(i))) {
                Bound b = s->TransformedBound();
                boxes.push_back({b.MinX(), b.MinY(), b.MinZ(), b.MaxX(), b.MaxY(), b.MaxZ()});
            }
        }
        std::sort(boxes.begin(), boxes.end(),
                  [](const Box& a, const Box& b) { return std::tie(a.x0, a.x1, a.y0) < std::tie(b.x0, b.x1, b.y0); });
        return boxes;
    }
    // The angles (degrees, about the x axis from +y towards +z) of the circles of the radius
    // whose centres lie in the plane x.
    std::vector<double> circleAngles(double radius, double x) {
        std::vector<double> angles;
        TDB& tdb = *engine_->CurrentPart()->m_tdb;
        for (int id = 1; id < 100000; ++id) {
            auto* c = dynamic_cast<Circle_Arc*>(tdb.findEntity(id));
            if (!c || std::fabs(c->Radius() - radius) > 1e-9 || !c->IsFullCircle()) continue;
            if (std::fabs(c->CenterX(false) - x) > 1e-9) continue;
            angles.push_back(std::atan2(c->CenterZ(false), c->CenterY(false)) * 180.0 / M_PI);
        }
        return angles;
    }

    std::unique_ptr<CMRISO13584> engine_;
    int32_t origin_ = 0;
    std::vector<double> v_;
    std::string housing_ = std::string("solid_surface_DeepSkyBlue4") + std::string(14, ' ');
    std::string screw_ = std::string("solid_surface_Azure3") + std::string(20, ' ');
    std::string missing_;
};

void expectBoxes(const std::vector<Box>& actual, const std::vector<Box>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Box &a = actual[i], &e = expected[i];
        for (auto [got, want] :
             {std::pair{a.x0, e.x0}, {a.y0, e.y0}, {a.z0, e.z0}, {a.x1, e.x1}, {a.y1, e.y1}, {a.z1, e.z1}})
            EXPECT_NEAR(got, want, e.tolerance) << "solid " << i;
    }
}

// The main set: shaft 0..80 (d 40), flange 80..100 (d 200), hub 100..160 (d 80), lower body
// 120..160 down to -120 (r 90), web 100..120 30 thick, housing from the front face to 360
// (r 130, underside -150), plain foot block from x = 140, 160 wide, down to -150.
TEST_F(An1Models, SimplifiedModelGathersSevenSolidsWhereTheValuesPutThem) {
    load("IVTEAN1KT");
    int32_t g = simplified();
    EXPECT_EQ(missing_, "");
    ASSERT_NE(group(g), nullptr);
    EXPECT_EQ(group(g)->entityCount(), 7);
    EXPECT_EQ(group(g)->groupCount(), 0);
    // Housing and foot block moved back by the screw-head height 10.
    expectBoxes(solidBoxes(g), {{0, -20, -20, 80, 20, 20},
                                {80, -100, -100, 100, 100, 100},
                                {100, -120, -15, 120, 0, 15},
                                {100, -40, -40, 160, 40, 40},
                                {120, -120, -90, 160, 0, 90, 1.5},
                                {130, -150, -80, 150, -30, 80},
                                {150, -150, -130, 360, 130, 130}});
    for (int i = 0; i < 7; ++i)
        EXPECT_STRCASEEQ(engine_->SurfaceStyle(group(g)->entityAt(i)->Id()), "solid_surface_DeepSkyBlue4");
}

TEST_F(An1Models, DetailedModelGathersTwelveWithFiveScrews) {
    load("IVTEAN1KT");
    int32_t g = detailed();
    EXPECT_EQ(missing_, "");
    ASSERT_NE(group(g), nullptr);
    EXPECT_EQ(group(g)->entityCount() + group(g)->groupCount(), 12);
    EXPECT_EQ(group(g)->groupCount(), 5);  // each socket head is a group of its solids
    expectBoxes(solidBoxes(g), {{0, -20, -20, 80, 20, 20},
                                {80, -100, -100, 100, 100, 100},
                                {100, -120, -15, 120, 0, 15},
                                {100, -40, -40, 160, 40, 40},
                                {120, -120, -90, 160, 0, 90, 1.5},
                                {140, -150, -80, 160, -30, 80},
                                {160, -150, -130, 360, 130, 130}});
    for (int i = 0; i < group(g)->groupCount(); ++i) {
        ObjectGroup* head = group(g)->groupAt(i);
        ASSERT_GT(head->entityCount(), 0);
        EXPECT_STRCASEEQ(engine_->SurfaceStyle(head->entityAt(0)->Id()), "solid_surface_Azure3");
    }
}

// Variant 4: the foot block's lower corners follow the housing arc, its underside is the flat
// between the arc's crossings with the underside.
TEST_F(An1Models, FootBlockOnTheArcKeepsItsBox) {
    load("IVTEAN1KT-foot4");
    int32_t g = simplified();
    EXPECT_EQ(missing_, "");
    auto boxes = solidBoxes(g);
    ASSERT_EQ(boxes.size(), 7u);
    expectBoxes({boxes[5]}, {{130, -150, -80, 150, -30, 80}});
}

// Holes: the first on the vertical above the axis, the others one pitch on; 6.5 makes six at a
// pitch of 360/6.5; the half-pitch switch turns the ring back by half a pitch.
TEST_F(An1Models, FlangeHolesOnThePitchCircle) {
    struct Case {
        const char* values;
        double first, pitch;
        int count;
    } cases[] = {{"IVTEAN1KT", 0, 60, 6}, {"IVTEAN1KT-pitch65", 0, 360 / 6.5, 6}, {"IVTEAN1KT-halfpitch", -30, 60, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        engine_.reset();  // one kernel object at a time
        engine_ = std::make_unique<CMRISO13584>();
        double zero = 0;
        int32_t cad = 0;
        origin_ = PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
        load(c.values);
        simplified();
        auto angles = circleAngles(9, 80);
        ASSERT_EQ(angles.size(), static_cast<size_t>(c.count));
        // The kernel's turning sense decides on which side the copies go: either ring is accepted.
        EXPECT_TRUE(parttest::isRing(angles, c.first, c.pitch, c.count, 1e-3)) << ::testing::PrintToString(angles);
    }
}

// A foot block on the arc that is wider than the arc: the corner points are missing, the kernel
// builds no foot block, and the model gathers the other six and names the missing one.
TEST_F(An1Models, SolidTheKernelCouldNotBuildIsLeftOutAndNamed) {
    load("IVTEAN1KT-widefoot4");
    int32_t g = simplified();
    ASSERT_NE(group(g), nullptr);
    EXPECT_EQ(group(g)->entityCount(), 6);
    EXPECT_EQ(missing_, "IVTEAN1KT_SOLID13: the foot block was not built");
}

}  // namespace
