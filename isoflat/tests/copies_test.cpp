// Copies, moves, rotations and planar surfaces through the flat entry points on a real kernel.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BasisPrimitiv.h"
#include "Part.h"
#include "Surface.h"
#include "TDB.h"
#include "facade_fixture.h"
#include "mriso13584w/entrypoints.h"

namespace copies_test {

// Builds entities through the flat entry points but reads them back from the kernel's own entity
// table, so the tests check what a call did to the model and not only the id it returned.
class Copies : public FacadeTest {
protected:
    // The entry point takes addresses, so the by-value parameters serve as the variables it reads.
    int32_t point(double x, double y, double z) { return PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &tdb_); }
    CVec3 at(int32_t id) {
        const BasisPrimitiv* e = engine_->CurrentPart()->m_tdb->findEntity(id);
        // An unknown id gives NAN coordinates. These fail every EXPECT_NEAR, so a missing entity
        // shows up as a failed check and not as a null access.
        return e ? e->BeginPoint() : CVec3(NAN, NAN, NAN);
    }
    int32_t tdb_ = 0;
};

void expectNear(const CVec3& a, const CVec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-6);
    EXPECT_NEAR(a.y, b.y, 1e-6);
    EXPECT_NEAR(a.z, b.z, 1e-6);
}

TEST_F(Copies, EveryCopyAndTransformReachesTheKernel) {
    int32_t origin = point(0, 0, 0), xEnd = point(1, 0, 0);
    int32_t xAxis = LIN_2_PNT(&origin, &xEnd, &tdb_);
    double a = 0, b = 0, c = 2, length = 3, zero = 0, ninety = 90, one = 1;
    // The direction is deliberately not of unit length: with length 3 the shifted copy is expected
    // at z = 3, which shows that the 2 does not scale the shift.
    int32_t up = DIR_COMPONENT(&a, &b, &c, &tdb_);
    struct Case {
        const char* name;
        std::function<int32_t(int32_t)> run;  // the id of the result, given the source point
        CVec3 expected;
    };
    const Case cases[] = {
        {"DUP_ENT", [&](int32_t p) { return DUP_ENT(&p, &tdb_); }, {1, 1, 0}},
        {"MIRROR_ENT",
         [&](int32_t p) {
             // The in-place forms return no id, so the case hands back the source id. The check
             // after the run uses this to tell a move from a copy.
             MIRROR_ENT(&p, &xAxis);
             return p;
         },
         {1, -1, 0}},
        {"DUP_MIRROR_ENT", [&](int32_t p) { return DUP_MIRROR_ENT(&p, &xAxis, &tdb_); }, {1, -1, 0}},
        {"SHIFT_DISPLACEMENT_ENT",
         [&](int32_t p) {
             SHIFT_DISPLACEMENT_ENT(&p, &one, &zero, &length);
             return p;
         },
         {2, 1, 3}},
        {"DUP_SHIFT_DISPLACEMENT_ENT",
         [&](int32_t p) { return DUP_SHIFT_DISPLACEMENT_ENT(&p, &one, &zero, &length, &tdb_); },
         {2, 1, 3}},
        {"DUP_SHIFT_DIR_ENT", [&](int32_t p) { return DUP_SHIFT_DIR_ENT(&p, &up, &length, &tdb_); }, {1, 1, 3}},
        {"ROTATE_ENT",
         [&](int32_t p) {
             // A turn by 90 degrees about Z takes (x, y) to (-y, x), so (1, 1, 0) goes to (-1, 1,
             // 0).
             ROTATE_ENT(&p, &origin, &ninety, &zero, &zero);
             return p;
         },
         {-1, 1, 0}},
        {"DUP_ROTATE_ENT",
         [&](int32_t p) { return DUP_ROTATE_ENT(&p, &origin, &ninety, &zero, &zero, &tdb_); },
         {-1, 1, 0}},
        {"AXISROTATE_ENT",
         [&](int32_t p) {
             // The same turn as in ROTATE_ENT, here given by the axis (0, 0, 1), so the expected
             // point is the same.
             AXISROTATE_ENT(&p, &origin, &zero, &zero, &one, &ninety);
             return p;
         },
         {-1, 1, 0}},
    };
    for (const Case& k : cases) {
        traces_.clear();
        // Each case gets a new source point; with a shared one the in-place moves would add up
        // from case to case.
        const int32_t source = point(1, 1, 0);
        const int32_t result = k.run(source);
        SCOPED_TRACE(k.name);
        // An id of 0 means nothing was built. The assertion ends the whole test, so the cases
        // after a failed one do not run.
        ASSERT_NE(result, 0);
        expectNear(at(result), k.expected);
        // A copy must leave its source where it was; after an in-place change there is no separate
        // source to check.
        if (result != source) expectNear(at(source), {1, 1, 0});
    }
}

TEST_F(Copies, PlanarSurfaceWithAHole) {
    auto square = [&](double x0, double size) {
        int32_t p[4] = {point(x0, x0, 0), point(x0 + size, x0, 0), point(x0 + size, x0 + size, 0),
                        point(x0, x0 + size, 0)};
        int32_t lines[4];
        // The modulo closes the contour: the line for i = 3 runs from p[3] back to p[0].
        for (int i = 0; i < 4; ++i) lines[i] = LIN_2_PNT(&p[i], &p[(i + 1) % 4], &tdb_);
        int32_t four = 4;
        return CTR_GEN(&four, lines, &tdb_);
    };
    int32_t outer = square(0, 10);
    // Spans (4, 4) to (6, 6) and so lies wholly inside the outer square from (0, 0) to (10, 10).
    int32_t hole = square(4, 2);
    int32_t one = 1;
    const int32_t surface = APS_GEN(&outer, &one, &hole, &tdb_);
    // The cast gives null both for an id that is not found and for an entity that is no Surface,
    // so the one assertion below covers both.
    const auto* s = dynamic_cast<const Surface*>(engine_->CurrentPart()->m_tdb->findEntity(surface));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->InnerContourCount(), 1);
}

}  // namespace copies_test
