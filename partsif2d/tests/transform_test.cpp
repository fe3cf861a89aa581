// Transformations and copies.
#include <cstring>

#include "session.h"

namespace {

using Transforms = Session;

TsPoint tg_sub(const TsPoint& a, const TsPoint& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Turns the identity by `angle` degrees about z, then makes it the active system. The origin is
// written after the rotation, so it stays exactly as passed and is not turned with the axes.
void setSystem(double angle, TsPoint origin) {
    TsPlacement p = TsKrnlIdentity();
    double z = 0;
    TsKrnlCsRot(&p, &angle, &z, &z, &p);
    p.org = origin;
    TsKrnlSetPlacement(0, &p);
}

// The lines run head to tail around a square of side 2, so CTRGEN gets them in contour order. The
// angle goes in as the first parameter, the value hatchAngle reads back.
int32_t hatchOfSquare(double angle) {
    int32_t ids[4] = {Session::lin(0, 0, 2, 0), Session::lin(2, 0, 2, 2), Session::lin(2, 2, 0, 2),
                      Session::lin(0, 2, 0, 0)},
            n = 4, mode = 0;
    int32_t c = CTRGEN(&n, ids, &mode), one = 1;
    int32_t s = lcsAt(0, 0);
    double params[2] = {angle, 0.5};
    return HATGEN(&one, &c, params, &s, &mode);
}

// Asks for the record's size first so that the buffer fits, then takes the first eight bytes as a
// double. The id must be a hatch that was really made, as the copy needs at least eight bytes; the
// caller asserts id > 0 beforehand.
double hatchAngle(int32_t id) {
    double a = 0;
    std::vector<unsigned char> d(static_cast<size_t>(TsKrnlReadRecordSize(id)));
    TsKrnlReadEnt(id, nullptr, static_cast<int32_t>(d.size()), d.data());
    std::memcpy(&a, d.data(), 8);
    return a;
}

TEST_F(Transforms, TransformationTable) {
    // The lambdas capture nothing, so the fixture helpers they call have to be static. A failing
    // ASSERT inside one leaves just that lambda.
    std::vector<CallCase> cases = {
        {"ROTENT about a point",
         [] {
             int32_t l = lin(1, 0, 2, 0), c = pnt(0, 0);
             double a = 90, z = 0;
             EXPECT_EQ(ROTENT(&l, &c, &a, &z, &z), 0);
             auto p = points(l, 2);
             expectNear(p[0], {0, 1, 0}, 1e-12);
             expectNear(p[1], {0, 2, 0}, 1e-12);
         },
         {}},
        {"MOVREL under a rotated system",
         [] {
             int32_t p = pnt(0, 0);
             // The point exists before the system is set. The offset (1, 0, 0) is turned by 90
             // degrees to (0, 1, 0), and the origin (5, 5, 0) must not be added to it.
             setSystem(90, {5, 5, 0});
             double dx = 1, z = 0;
             EXPECT_EQ(MOVREL(&p, &dx, &z, &z), 0);
             expectNear(point(p), {0, 1, 0}, 1e-12);
         },
         {}},
        {"CARPNT gives back what PNTCAB took",
         [] {
             setSystem(30, {5, -2, 1});
             double x = 1, y = 2, z = 3, ox, oy, oz;
             int32_t mode = 0;
             int32_t p = PNTCAB(&x, &y, &z, &mode);
             CARPNT(&p, &ox, &oy, &oz);
             EXPECT_NEAR(ox, 1, 1e-12);
             EXPECT_NEAR(oy, 2, 1e-12);
             EXPECT_NEAR(oz, 3, 1e-12);
         },
         {}},
        {"DUPMOV of a vector as drawn gives a construction vector",
         [] {
             int32_t a = pnt(0, 0), b = pnt(1, 0);
             // The vector serves as both the entity and the displacement: its end (1, 0, 0) moves
             // by (1, 0, 0) to (2, 0, 0). Mode 1 asks for a drawn copy, yet the copy must be found
             // among the construction entities.
             int32_t v = VECGEN(&a, &b), mode = 1;
             int32_t copy = DUPMOV(&v, &v, &mode);
             ASSERT_GT(copy, 0);
             EXPECT_EQ(TsKrnlGetEtyp(tf::Constr, copy), tk::VEC);
             expectNear(points(copy, 2)[1], {2, 0, 0});
         },
         {}},
        {"MIRENT of an arc in its own plane gives the same arc",
         [] {
             int32_t g = 0;
             // The mirror plane is given by a group of three points, here z = 0. Their ids are not
             // kept, since the group gathers what is made between GRPBGN and GRPEND.
             GRPBGN(&g);
             pnt(0, 0);
             pnt(1, 0);
             pnt(0, 1);
             GRPEND(&g);
             int32_t arc = put(tk::ARC, arcPk(3, 3, 2, 10, 100)), mode = 0;
             int32_t copy = MIRENT(&arc, &g, &mode);
             ASSERT_GT(copy, 0);
             auto a = points(arc, 4), c = points(copy, 4);
             for (int i = 0; i < 4; ++i) expectNear(a[i], c[i], 1e-12);
         },
         {}},
        {"MIRENT of an arc in a plane across its own reverses its normal",
         [] {
             int32_t g = 0;
             GRPBGN(&g);
             pnt(0, 0);
             pnt(1, 0);
             // With the third point on the z axis the plane is y = 0, so the centre (3, 3) goes to
             // (3, -3). The arc from 10 to 100 degrees becomes one from -10 to -100, which is
             // counter-clockwise only about -z; hence the reversed normal.
             pnt(0, 0, 1);
             GRPEND(&g);
             int32_t arc = put(tk::ARC, arcPk(3, 3, 2, 10, 100)), mode = 0;
             auto c = points(MIRENT(&arc, &g, &mode), 4);
             expectNear(c[0], {3, -3, 0}, 1e-12);
             expectNear(tg_sub(c[3], c[0]), {0, 0, -1}, 1e-12);
         },
         {}},
        {"MIRENT with a mirror record that cannot be made copies nothing",
         [] {
             int32_t g = 0;
             GRPBGN(&g);
             // The fourth point is the tip of the normal. It coincides with the centre, so the
             // circle has no normal and gives no mirror plane.
             put(tk::CIR, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}});
             GRPEND(&g);
             // Declarators are initialised from left to right, so `before` already counts the line
             // and its points.
             int32_t l = lin(0, 0, 1, 1), mode = 0, before = TsKrnlEntCount();
             EXPECT_EQ(MIRENT(&l, &g, &mode), 0);
             EXPECT_EQ(TsKrnlEntCount(), before);
         },
         {59, 5}},
        {"MIRGEN of a hatch at 30 gives 330",
         [] {
             // The stored angle is expected to be 360 - 30 = 330 although the line is not parallel
             // to x.
             int32_t h = hatchOfSquare(30), l = lin(5, 0, 7, 3), mode = 0;
             ASSERT_GT(h, 0);
             int32_t copy = MIRGEN(&h, &l, &mode);
             ASSERT_GT(copy, 0);
             EXPECT_NEAR(hatchAngle(copy), 330, 1e-12);
         },
         {}},
        {"MIRGEN of a circle about a line through its centre reverses it",
         [] {
             // Equal start and end angles make a full circle starting at (cos 30, 0.5). The start
             // point lands at (cos 30, -0.5) and shows that the circle was turned over, not merely
             // copied in place.
             int32_t c = put(tk::CIR, arcPk(0, 0, 1, 30, 30)), l = lin(-2, 0, 2, 0), mode = 0;
             auto m = points(MIRGEN(&c, &l, &mode), 4);
             expectNear(m[1], {std::cos(0.5235987755982988), -0.5, 0}, 1e-12);
             expectNear(m[3], {0, 0, -1}, 1e-12);
         },
         {}},
        {"MIRGEN about a degenerate line",
         [] {
             int32_t p = pnt(1, 1), c = pnt(2, 2), mode = 0;
             // Both ends are the same point entity, so the line has no direction to mirror about.
             int32_t l = lin(p, p);
             EXPECT_EQ(MIRGEN(&c, &l, &mode), 0);
         },
         {96}},
        {"DUPROT of nested groups is flattened",
         [] {
             int32_t g1 = 0, g2 = 0;
             GRPBGN(&g1);
             lin(1, 0, 2, 0);
             GRPBGN(&g2);
             pnt(3, 0);
             GRPEND(&g2);
             GRPEND(&g1);
             // The centre is made after both groups are closed; made earlier it would be a member
             // and raise the count below.
             int32_t c = pnt(0, 0), mode = 0;
             double a = 90, z = 0;
             int32_t copy = DUPROT(&g1, &c, &a, &z, &z, &mode);
             ASSERT_GT(copy, 0);
             int members = 0;
             TsEntry e;
             // The search resumes after the id passed in, so 0 starts it and a result of 0 or less
             // ends it. Members of a nested copy would carry the inner group's id and be missed by
             // the count.
             for (int32_t id = 0; (id = TsKrnlFindEnt(id, tf::Constr, &e)) > 0;)
                 if (e.attr.group == copy) {
                     ++members;
                     EXPECT_NE(e.kind, tk::GRP);
                 }
             EXPECT_EQ(members, 4);  // the line, its two points and the inner group's point
         },
         {}},
        {"GRPGEN stops at a drawn member",
         [] {
             int32_t a = lin(0, 0, 1, 0);
             pnt(5, 5, 0, 1);
             // Braced initialisers are evaluated in order, so the count is read before the last
             // line adds entities and still equals the id of the drawn point.
             int32_t ids[3] = {a, TsKrnlEntCount(), lin(0, 1, 1, 1)}, n = 3;
             EXPECT_EQ(GRPGEN(&n, ids), 0);
             TsEntry e;
             TsKrnlReadEnt(a, &e, 0, nullptr);
             EXPECT_GT(e.attr.group, 0);  // the members before it stay in the group
             TsKrnlReadEnt(ids[2], &e, 0, nullptr);
             EXPECT_EQ(e.attr.group, 0);
         },
         {39, 140}},
    };
    runCases(*this, cases);
}

}  // namespace
