#include <gtest/gtest.h>

#include <cfloat>

#include "Bound.h"
#include "CVec3.h"

namespace {

void expectBound(const Bound& b, double x0, double y0, double z0, double x1, double y1, double z1) {
    EXPECT_NEAR(b.MinX(), x0, 1e-6);
    EXPECT_NEAR(b.MinY(), y0, 1e-6);
    EXPECT_NEAR(b.MinZ(), z0, 1e-6);
    EXPECT_NEAR(b.MaxX(), x1, 1e-6);
    EXPECT_NEAR(b.MaxY(), y1, 1e-6);
    EXPECT_NEAR(b.MaxZ(), z1, 1e-6);
}

TEST(Bound, EmptyAndEnclose) {
    Bound b;
    EXPECT_EQ(b.MinX(), DBL_MAX);
    EXPECT_EQ(b.MaxZ(), -DBL_MAX);
    EXPECT_TRUE(b.IsEmpty());
    b.Enclose(1, 2, 3);
    expectBound(b, 1, 2, 3, 1, 2, 3);
    EXPECT_TRUE(b.IsEmpty());  // a single point
    b.Enclose(CVec3(4, 5, 3));
    EXPECT_TRUE(b.IsEmpty());  // flat in z
    b.Enclose(Bound(0, 0, 0, 1, 1, 9));
    expectBound(b, 0, 0, 0, 4, 5, 9);
    EXPECT_FALSE(b.IsEmpty());
    EXPECT_EQ(b.CenterX(), 2);
    EXPECT_EQ(b.CenterZ(), 4.5);
    Bound c(CVec3(-1, -1, -1), CVec3(1, 1, 1));
    expectBound(c, -1, -1, -1, 1, 1, 1);
}

TEST(Bound, Intersect) {
    struct Case {
        Bound other;
        bool empty;
        double x0, x1;
    } cases[] = {
        {Bound(1, 0, 0, 3, 2, 2), true, 1, 1},               // touching in a face: the flat face
        {Bound(0.5, 0, 0, 3, 2, 2), false, 0.5, 1},          // overlap
        {Bound(2, 0, 0, 3, 2, 2), true, DBL_MAX, -DBL_MAX},  // apart: the empty box
    };
    for (const Case& c : cases) {
        Bound b(0, 0, 0, 1, 1, 1);
        b.Intersect(c.other);
        EXPECT_EQ(b.IsEmpty(), c.empty);
        EXPECT_EQ(b.MinX(), c.x0);
        EXPECT_EQ(b.MaxX(), c.x1);
    }
}

TEST(Bound, TransformKeepsTheBoxOrdered) {
    const double translate[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};
    Bound b(0, 0, 0, 1, 2, 3);
    b.Transform(translate);
    expectBound(b, 10, 20, 30, 11, 22, 33);

    // A half turn about z: every corner is mapped and the box re-sorted, so it stays a box
    // (mapping only the two stored corners would leave min x above max x).
    const double halfTurn[16] = {-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    Bound r(0, 0, 0, 1, 2, 3);
    r.Transform(halfTurn);
    expectBound(r, -1, -2, 0, 0, 0, 3);
    EXPECT_FALSE(r.IsEmpty());

    // A quarter turn about x needs the other corners too.
    const double quarter[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1};
    Bound q(0, 0, 0, 1, 2, 3);
    q.Transform(quarter);
    expectBound(q, 0, -3, 0, 1, 0, 2);

    Bound empty;
    empty.Transform(halfTurn);
    EXPECT_EQ(empty.MinX(), DBL_MAX);
}

}  // namespace
