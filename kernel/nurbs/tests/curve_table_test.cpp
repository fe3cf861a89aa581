#include <gtest/gtest.h>

#include "CNURBS.h"

TEST(FindSpan, Placeholder) {
    const float U[] = {0, 0, 0, 0.5f, 1, 1, 1};
    EXPECT_EQ(CNURBS::FindSpan(3, 2, 1.0f, U), 3);
}
