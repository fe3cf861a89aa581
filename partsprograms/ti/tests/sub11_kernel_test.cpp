// The sub-solid of the coloured housings on the geometry kernel, called directly: the three prisms
// every orientation code gathers, and the flat prisms of a LEN, HGT or DEP of 0 (the kernel would
// build the end triangles of LEN = 0 as solids without volume and answer 0 for the others) left
// out and named, no group handed an id of 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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

TEST_F(IVTIGH1KT_Sub11, EveryOrientationGathersThreePrisms) {
    for (int32_t kind : {1, 2, 3, 4}) {
        missing_.clear();
        const int32_t group = build(kind, 40, 10, 20);
        EXPECT_EQ(members(group), 3) << kind;
        EXPECT_EQ(missing_, "") << kind;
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
