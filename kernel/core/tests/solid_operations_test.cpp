#include <gtest/gtest.h>

#include "kernel_fixture.h"

namespace {

using SolidOps = KernelTest;

TEST_F(SolidOps, DistanceOfTwoPoints) {
    const int a = point(0, 0, 0);
    const int b = point(3, 4, 0);
    const int c = point(1, 1, 1, 1);  // in the CAD database: not a source
    const int d = engine_->DIR_COMPONENT(1, 0, 0, 0);
    const int next = nextId();
    EXPECT_DOUBLE_EQ(engine_->DISTANCE_2_PNT(a, b), 5.0);
    EXPECT_TRUE(traced("DISTANCE_2_PNT: distance between " + std::to_string(a) + " <Point> and " +
                       std::to_string(b) + " <Point> is 5"));
    struct Case {
        int first, second, offending;
    } cases[] = {{a, c, c}, {d, b, d}, {999, a, 999}, {a, a, 0}};
    for (const auto& k : cases) {
        traces_.clear();
        const double r = engine_->DISTANCE_2_PNT(k.first, k.second);
        EXPECT_EQ(r, 0.0);
        if (k.offending) {
            EXPECT_TRUE(traced("DISTANCE_2_PNT: entity " + std::to_string(k.offending) +
                               " not found in TDB or is no point"))
                << allTraces();
        }
    }
    EXPECT_EQ(nextId(), next);  // creates nothing
}

}  // namespace
