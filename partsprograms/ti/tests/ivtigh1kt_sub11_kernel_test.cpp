// The sub-solid of the coloured housings on the geometry kernel, called directly: the three prisms
// every orientation code gathers, and the flat prisms of a LEN, HGT or DEP of 0 (the kernel would
// build the end triangles of LEN = 0 as solids without volume and answer 0 for the others) left
// out and named, no group handed an id of 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Bound.h"
#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "TDB.h"
#include "ivtigh1kt_models.h"
#include "meru/ui.h"
#include "mriso13584w/entrypoints.h"

namespace {

class IVTIGH1KT_Sub11 : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = mriso::SetMessageSink(&boxes_);
        engine_ = std::make_unique<CMRISO13584>();
        EVALUATE_SENSE_COUNTERCLOCKWISE();
        double zero = 0;
        int32_t cad = 0;
        origin_ = PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
    }
    void TearDown() override {
        engine_.reset();
        mriso::SetMessageSink(previous_);
    }
    int32_t build(int32_t kind, double len, double hgt, double dep) {
        double x0 = 5, y0 = -20, z0 = -30;
        return tivrend::ti::IVTIGH1KT_SOLID11_SUB1(&origin_, &kind, &x0, &y0, &z0, &len, &hgt, &dep, &missing_);
    }
    int members(int32_t id) {
        ObjectGroup* g = engine_->CurrentPart()->m_tdb->findGroup(id);
        return g ? g->entityCount() + g->groupCount() : -1;
    }

    meru::ui::RecordingSink boxes_;
    meru::ui::Sink* previous_ = nullptr;
    std::unique_ptr<CMRISO13584> engine_;
    int32_t origin_ = 0;
    std::string missing_;
};

// The top edge at (5, -20, -30), 40/2 long, the foot edge 40 long 10 away along y, 20 deep
// along z: x from 5 - 20 to 5 + 20; the code turns y (extrusion and foot by 10 each) and z.
TEST_F(IVTIGH1KT_Sub11, EveryOrientationGathersThreePrisms) {
    struct Case {
        int32_t kind;
        double y0, y1, z0, z1;
    } cases[] = {{1, -20, 0, -30, -10}, {2, -40, -20, -30, -10}, {3, -20, 0, -50, -30}, {4, -40, -20, -50, -30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        missing_.clear();
        const int32_t group = build(c.kind, 40, 10, 20);
        ASSERT_EQ(members(group), 3);
        EXPECT_EQ(missing_, "");
        Bound all;
        const ObjectGroup* g = engine_->CurrentPart()->m_tdb->findGroup(group);
        for (int i = 0; i < g->entityCount(); ++i) all.Enclose(EntityBound(*g->entityAt(i)));
        const double expected[6] = {-15, c.y0, c.z0, 25, c.y1, c.z1};
        const double got[6] = {all.MinX(), all.MinY(), all.MinZ(), all.MaxX(), all.MaxY(), all.MaxZ()};
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], expected[k], 1e-6) << k;
    }
    // A negative height extrudes by its size.
    EXPECT_EQ(members(build(1, 40, -10, 20)), 3);
    EXPECT_TRUE(boxes_.messages.empty());
}

TEST_F(IVTIGH1KT_Sub11, FlatPrismsLeftOutAndNamed) {
    const std::string all =
        "IVTIGH1KT_SOLID11_SUB1: the first end prism was not built; IVTIGH1KT_SOLID11_SUB1: the second end prism "
        "was not built; IVTIGH1KT_SOLID11_SUB1: the middle prism was not built";
    struct Case {
        double len, hgt, dep;
    } cases[] = {
        {40, 10, 0},  // the end triangles collapse onto lines, the middle face holds the extrusion
        {40, 0, 20},  // nothing to extrude
        {0, 10, 20},  // every face holds the extrusion
    };
    for (const Case& c : cases) {
        missing_.clear();
        EXPECT_EQ(build(1, c.len, c.hgt, c.dep), 0) << c.len << " " << c.hgt << " " << c.dep;
        EXPECT_EQ(missing_, all);
    }
    EXPECT_TRUE(boxes_.messages.empty());
}

}  // namespace
