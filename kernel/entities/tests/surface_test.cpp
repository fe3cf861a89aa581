#include <gtest/gtest.h>

#include <memory>

#include "Contur.h"
#include "Line.h"
#include "Point.h"
#include "Surface.h"

namespace surface_test {

std::unique_ptr<Contur> square(double size, int id) {
    auto c = std::make_unique<Contur>(0, id, 0);
    const double p[4][2] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
    for (int i = 0; i < 4; ++i) {
        Line l(p[i][0], p[i][1], 0, p[(i + 1) % 4][0], p[(i + 1) % 4][1], 0, 0, 0, 0);
        c->AddSegment(&l);
    }
    return c;
}

TEST(Surface, KeepsItsOwnCopiesOfTheContoursAndSkipsOtherEntities) {
    auto outer = square(10, 1);
    auto hole = square(2, 2);
    Point notAContour(1, 1, 0, 0, 3, 0);
    Surface s(outer.get(), {hole.get(), &notAContour}, 0, 7, 0);
    EXPECT_EQ(s.Type(), TYPE_SURFACE);
    ASSERT_NE(s.OuterContour(), nullptr);
    EXPECT_NE(s.OuterContour(), outer.get());
    ASSERT_EQ(s.InnerContourCount(), 1);
    EXPECT_EQ(s.InnerContour(0)->Id(), 2);
    outer.reset();  // the given entities stay with their owner
    hole.reset();
    EXPECT_EQ(s.OuterContour()->SegmentCount(), 4);

    std::unique_ptr<BasisPrimitiv> copy(s.clone());
    auto* c = dynamic_cast<Surface*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->OuterContour(), s.OuterContour());
    EXPECT_EQ(c->InnerContourCount(), 1);
    EXPECT_NE(c->InnerContour(0), s.InnerContour(0));
}

TEST(Surface, WithoutAContourOutlineHasNoOuterContourAndCopiesSafely) {
    Point p(0, 0, 0, 0, 1, 0);
    Surface s(&p, {}, 0, 5, 0);
    EXPECT_EQ(s.OuterContour(), nullptr);
    std::unique_ptr<BasisPrimitiv> copy(s.clone());
    EXPECT_EQ(static_cast<Surface*>(copy.get())->OuterContour(), nullptr);
}

TEST(Surface, MovingChangesThePlacementNotTheContours) {
    auto outer = square(4, 1);
    Surface s(outer.get(), {}, 0, 9, 0);
    const double before = s.OuterContour()->SegmentAt(0)->BeginX();
    s.Move_ENT(5, 0, 0);
    EXPECT_DOUBLE_EQ(s.OuterContour()->SegmentAt(0)->BeginX(), before);
    EXPECT_FLOAT_EQ(s.PlacementArray()[12], 5.0f);
}

}  // namespace surface_test
