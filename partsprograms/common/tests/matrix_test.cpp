// Placement matrices, vectors and point tables.
#include <gtest/gtest.h>

#include <cmath>

#include "tivrend/checked.h"
#include "tivrend/shared3d.h"

namespace {

TEST(Matrix, FromAxesThenTransform) {
    // Rows are the x axis, y axis, z axis and origin. The lengths 2 and 3 are normalised away, the
    // given y axis is overwritten, and the fourth column is reset to 0, 0, 0, 1.
    double m[16] = {2, 0, 0, 9, /* y axis: computed */ 5, 5, 5, 9, 0, 0, 3, 9, 1, 2, 3, 7};
    MATRIX_FROM_AXES(m);
    const double expected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(m[i], expected[i]) << "element " << i;
    double x = 1, y = 1, z = 1;
    PNT_TRANSFORM_MATRIX(&x, &y, &z, m);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 3);
    EXPECT_DOUBLE_EQ(z, 4);
}

TEST(Matrix, TurnedAxes) {
    // x along (0, 3, 0), z along (0, 0, -1): y = z × x = (1, 0, 0).
    double m[16] = {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 10, 0, 0, 0};
    MATRIX_FROM_AXES(m);
    // Each coordinate moves along its own row: 1 along (0, 1, 0), 2 along (1, 0, 0) and 3 along
    // (0, 0, -1), from the origin (10, 0, 0).
    double x = 1, y = 2, z = 3;
    PNT_TRANSFORM_MATRIX(&x, &y, &z, m);
    EXPECT_DOUBLE_EQ(x, 10 + 2);
    EXPECT_DOUBLE_EQ(y, 1);
    EXPECT_DOUBLE_EQ(z, -3);
}

TEST(Matrix, TransformDividesByTheFourthCoordinate) {
    double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2};
    double x = 2, y = 4, z = 6;
    PNT_TRANSFORM_MATRIX(&x, &y, &z, m);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 2);
    EXPECT_DOUBLE_EQ(z, 3);
}

TEST(Matrix, DegenerateInputsStayFinite) {
    double v[3] = {0, 0, 0};
    VEC_NORMALIZE(&v[0], &v[1], &v[2]);
    EXPECT_EQ(v[0], 0);
    double m[16] = {};
    // Only the z axis is given, so the x axis has no length and z × x is zero as well.
    m[10] = 1;
    MATRIX_FROM_AXES(m);
    for (double e : m) EXPECT_TRUE(std::isfinite(e));
    double x = 1, y = 1, z = 1;
    // Makes the fourth coordinate 0, the divisor of the transform.
    double zero[16] = {};
    PNT_TRANSFORM_MATRIX(&x, &y, &z, zero);
    EXPECT_TRUE(std::isfinite(x));
}

TEST(Matrix, Normalize) {
    double x = 3, y = 0, z = -4;
    VEC_NORMALIZE(&x, &y, &z);
    EXPECT_DOUBLE_EQ(x, 0.6);
    EXPECT_DOUBLE_EQ(z, -0.8);
}

TEST(PointTable, ReadsTheThreeColumns) {
    double table[300];
    // The table holds 100 x values, then 100 y, then 100 z, so the one-based index 42 reads 42,
    // 142 and 242.
    for (int i = 0; i < 300; ++i) table[i] = i + 1;  // position i + 1 holds i + 1
    struct Case {
        int32_t index;
        double x, y, z;
    } cases[] = {{1, 1, 101, 201}, {100, 100, 200, 300}, {42, 42, 142, 242}};
    for (auto c : cases) {
        double x = 0, y = 0, z = 0;
        PNT_TABLE_GET(&x, &y, &z, &c.index, table);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(z, c.z);
    }
    for (int32_t bad : {0, 101, -1}) {
        double x = -1, y = -1, z = -1;
        EXPECT_THROW(PNT_TABLE_GET(&x, &y, &z, &bad, table), tivrend::PartFault) << bad;
        // The index has to be checked before the first output is written.
        EXPECT_EQ(x, -1);
    }
}

}  // namespace
