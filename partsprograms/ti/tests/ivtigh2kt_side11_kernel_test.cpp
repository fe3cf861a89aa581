// The coloured side component of IVTIGH2KT on the geometry kernel, called directly (the coloured
// model's driver is not built yet): the solids its group gathers at a flanged and at a plain end,
// where the flanged end's holes lie, and the hole count it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Bound.h"
#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "TDB.h"
#include "ivtigh2kt_models.h"
#include "meru/ui.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"

namespace {

// The main set's values as the coloured driver hands them over: hole circle 90, flange 20 deep,
// band 320 over the housing 80, end disc 110, first hole 45 degrees from +y, plate 120 across
// with its flat at y = 10 - 50 = -40 between x = +-20, slanted by 10 degrees out to +-60.
struct Side {
    double b[27] = {0,  0,  90, 20,  320, 110, 45, 4,  80, 80, 160, 120, 100, 50,
                    10, 40, 10, 120, 90,  10,  85, 10, 20, 95, 8,   -20, 130};
};

class IVTIGH2KT_Side11 : public ::testing::Test {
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
    int32_t build(Side v, std::string_view code, int32_t side = 1) {
        double* b = v.b;
        return tivrend::ti::IVTIGH2KT_SOLID11_PART1(
            &origin_, &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8], &b[9], &b[10], &b[11], &b[12], &b[13], &b[14],
            &b[15], &b[16], &b[17], &b[18], &b[19], &b[20], &b[21], &b[22], &b[23], &b[24], &b[25], &b[26],
            "solid_surface_DeepSkyBlue4              ", code, &side, &missing_);
    }
    const ObjectGroup* group(int32_t id) { return engine_->CurrentPart()->m_tdb->findGroup(id); }

    meru::ui::RecordingSink boxes_;
    meru::ui::Sink* previous_ = nullptr;
    std::unique_ptr<CMRISO13584> engine_;
    int32_t origin_ = 0;
    std::string missing_;
};

// A flanged end with N = 4 gathers the four sleeves, the end disc, the plate, three ribs and the
// collar; a plain end the last five. "7V " flanges end 1 only, "7H " end 2 only.
TEST_F(IVTIGH2KT_Side11, SolidsByFlange) {
    struct Case {
        const char* code;
        int32_t side;
        int solids;
    } cases[] = {{" 8 ", 1, 10}, {"7VH", 2, 10}, {"7V ", 1, 10}, {"7V ", 2, 5}, {"7H ", 2, 10}, {"1L ", 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.side));
        missing_.clear();
        const ObjectGroup* g = group(build(Side{}, c.code, c.side));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->entityCount() + g->groupCount(), c.solids);
        EXPECT_EQ(missing_, "");
    }
    EXPECT_TRUE(boxes_.messages.empty());
}

// The sleeves of a flanged end run from the plate's face down into it, centred on the hole circle
// (radius 45) at 45, 135, 225 and 315 degrees from +y about z; each is 8 across (the kernel keeps
// its boxes in single precision).
TEST_F(IVTIGH2KT_Side11, SleevesOnTheHoleCircle) {
    const ObjectGroup* g = group(build(Side{}, " 8 "));
    ASSERT_NE(g, nullptr);
    int onCircle[4] = {}, sleeves = 0;
    for (int i = 0; i < g->entityCount(); ++i) {
        const Bound b = EntityBound(*g->entityAt(i));
        if (std::abs(b.MaxX() - b.MinX() - 8) > 1e-4 || std::abs(b.MaxY() - b.MinY() - 8) > 1e-4) continue;
        ++sleeves;
        const double x = (b.MinX() + b.MaxX()) / 2, y = (b.MinY() + b.MaxY()) / 2;
        EXPECT_NEAR(std::hypot(x, y), 45, 1e-4);
        // The angle from +y towards -x.
        const double a = std::atan2(-x, y) * 180 / M_PI;
        for (int k = 0; k < 4; ++k) onCircle[k] += std::abs(std::remainder(a - (45 + 90 * k), 360.0)) < 1e-4;
    }
    EXPECT_EQ(sleeves, 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(onCircle[k], 1) << k;
}

// Fewer than one hole leaves the ring undefined: refused before anything is built.
TEST_F(IVTIGH2KT_Side11, RefusesFewerThanOneHole) {
    Side v;
    v.b[7] = 0.9;
    try {
        build(v, " 8 ");
        FAIL() << "not refused";
    } catch (const tivrend::PartFault& e) {
        EXPECT_STREQ(e.what(), "IVTIGH2KT_SOLID11_PART1: the hole count V30 = 0.9 is less than 1");
    }
}

}  // namespace
