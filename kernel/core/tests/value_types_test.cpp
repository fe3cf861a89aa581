/*
 * Fixes the arithmetic of the small geometry types: vectors, matrices, numbered points and axis
 * systems. The tests build values directly, without a kernel, and compare exactly where the result
 * is exact in binary or where two ways must do the same arithmetic. Much of it concerns
 * conventions that are easy to get wrong, such as the operand order of matrix products, the layout
 * of arrays and the results for degenerate lines.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <sstream>

#include "CBRepPoint.h"
#include "CMat4.h"
#include "CMat4x3.h"
#include "CVec3.h"
#include "CVec4.h"
#include "Position.h"

namespace {

// Takes the sixteen numbers as they are written on paper, row after row: entry 7 goes to row 1,
// column 3. The list must not be longer, since the row index would then leave the matrix.
CMat4 fromRows(std::initializer_list<double> rows) {
    CMat4 m;
    int i = 0;
    for (double v : rows) {
        m.M(i / 4, i % 4) = v;
        ++i;
    }
    return m;
}

void expectVec(const CVec3& v, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

TEST(CVec3, DefaultsAndComponents) {
    CVec3 v;
    EXPECT_EQ(v, CVec3(0, 0, 0));
    CVec4 w;
    EXPECT_EQ(w[0] + w[1] + w[2] + w[3], 0.0);
    CVec3 a(1, 2, 3);
    a[1] = 5;
    EXPECT_EQ(a.M_C(1), 5);
    // Between two vectors ^ is the cross product and * the dot product, here 4 + 10 + 18 = 32.
    EXPECT_EQ((CVec3(1, 0, 0) ^ CVec3(0, 1, 0)), CVec3(0, 0, 1));
    EXPECT_EQ(CVec3(1, 2, 3) * CVec3(4, 5, 6), 32.0);
}

TEST(CVec3, EqualsToleranceIncludesBound) {
    struct Case {
        double d;
        bool equal;
    } cases[] = {{0.0, true}, {0.001, true}, {0.0011, false}, {-0.001, true}, {-0.0011, false}};
    for (const Case& c : cases) {
        // 0.001 itself is not exact in binary: build the difference from a base where it is.
        const CVec3 a(0, 0, 0), b(c.d, 0, 0);
        EXPECT_EQ(a.equals(b), c.equal) << c.d;
        EXPECT_EQ(CVec3(0, c.d, 0).equals(a), c.equal) << c.d;
    }
    // Unlike equals, the operators == and != have no tolerance, so a difference of 1e-7 counts.
    EXPECT_FALSE(CVec3(1, 2, 3) == CVec3(1, 2, 3.0000001));
    EXPECT_TRUE(CVec3(1, 2, 3) != CVec3(1, 2, 3.0000001));
}

TEST(CVec3, DegenerateLinesAndPlanes) {
    CVec3 p(5, 5, 5);
    // Two points only 0.0005 apart do not define a line. The distance is then 0 and the projection
    // the origin, wherever p lies, so a caller cannot take these results as a real hit.
    EXPECT_EQ(p.distToLine(CVec3(1, 1, 1), CVec3(1.0005, 1, 1)), 0.0);
    EXPECT_EQ(p.projectOnLine(CVec3(1, 1, 1), CVec3(1.0005, 1, 1)), CVec3(0, 0, 0));
    EXPECT_DOUBLE_EQ(CVec3(1, 5, 0).distToLine(CVec3(0, 0, 0), CVec3(2, 0, 0)), 5.0);
    expectVec(CVec3(1, 5, 0).projectOnLine(CVec3(0, 0, 0), CVec3(2, 0, 0)), 1, 0, 0);

    CVec3 out(9, 9, 9);
    // The line runs parallel to the plane, so there is no intersection and out keeps its marker
    // value.
    EXPECT_FALSE(CVec3(0, 0, 1).linePlaneIntersect(CVec3(1, 0, 0), CVec3(0, 0, 0), CVec3(0, 0, 1), &out));
    EXPECT_EQ(out, CVec3(9, 9, 9));
    EXPECT_TRUE(CVec3(0, 0, 5).linePlaneIntersect(CVec3(0, 0, -2), CVec3(0, 0, 1), CVec3(0, 0, 1), &out));
    expectVec(out, 0, 0, 1);

    EXPECT_NEAR(CVec3(1, 0, 0).calcAngleToVec3(CVec3(0, 2, 0)), M_PI / 2, 1e-15);
    EXPECT_EQ(CVec3(1, 0, 0).calcAngleToVec3(CVec3(1, 0, 0)), 0.0);
    // Vectors in line whose cosine rounds past -1: the angle is still half a turn.
    EXPECT_EQ(CVec3(1, 1, 1).calcAngleToVec3(CVec3(-1.3, -1.3, -1.3)), M_PI);
    // Positive on the side of (b - a) x (c - a).
    EXPECT_DOUBLE_EQ(CVec3(0, 0, 3).distToPlane(CVec3(0, 0, 0), CVec3(1, 0, 0), CVec3(0, 1, 0)), 3.0);
    // With a point and a normal the result is scaled by the normal's length: the point is 2 above
    // the plane, the normal has length 2, and the result is 4. Pass a unit normal to get a true
    // distance.
    EXPECT_DOUBLE_EQ(CVec3(0, 0, 3).distToPlane(CVec3(0, 0, 1), CVec3(0, 0, 2)), 4.0);
    EXPECT_TRUE(CVec3(0, 0, 2).sameDir(CVec3(0, 0, 7)));
    EXPECT_DOUBLE_EQ(Distance(CVec3(0, 0, 0), CVec3(3, 4, 0)), 5.0);
}

TEST(CVec3, StreamsThreeBlankSeparatedNumbers) {
    std::ostringstream out;
    out << CVec3(1.5, -2, 3);
    EXPECT_EQ(out.str(), "1.5 -2 3");
    std::istringstream in("4 5.25 -6");
    CVec3 v;
    in >> v;
    EXPECT_EQ(v, CVec3(4, 5.25, -6));
}

TEST(CMat4, ArrayRoundTripTransposes) {
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = i + 1;
    // The array is read column by column while the matrix stores rows: a[1] becomes row 1, column
    // 0, which is rows[4]. Copy turns it back, so the round trip gives the same array.
    CMat4 m(a);
    double back[16];
    m.Copy(back);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(back[i], a[i]);
    const double* rows = m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(rows[4 * r + c], a[4 * c + r]);
    float f[16];
    m.Copy(f);
    EXPECT_EQ(CMat4(f).M(2, 1), m.M(2, 1));
}

TEST(CMat4, PointAndDirectionTransforms) {
    CMat4 t;
    t.identity();
    t.M(0, 3) = 5;
    t.M(1, 3) = 6;
    t.M(2, 3) = 7;
    // The shift stands in the last column. The operator * applies it, as for a point, and ^ leaves
    // it out, as for a direction.
    EXPECT_EQ(t * CVec3(1, 2, 3), CVec3(6, 8, 10));
    EXPECT_EQ(t ^ CVec3(1, 2, 3), CVec3(1, 2, 3));
    CBRepPoint p(1, 2, 3);
    p.Normal(0, 0, 1);
    // The transformed point is a new one: it has its own serial number and does not carry the
    // normal over.
    const CBRepPoint q = t * p;
    EXPECT_EQ(q.X(), 6);
    EXPECT_FALSE(q.HasNormal());
    EXPECT_NE(q.SerialNumber(), p.SerialNumber());
}

TEST(CMat4, ProductAppliesLeftOperandFirstInDoublePrecision) {
    const CMat4 a = fromRows({0, -1, 0, 1.1, 1, 0, 0, 2.2, 0, 0, 1, 3.3, 0, 0, 0, 1});
    const CMat4 b = fromRows({1, 0, 0, 0.7, 0, 0, -1, 0.3, 0, 1, 0, 0.1, 0, 0, 0, 1});
    // a * b applies a first and then b, the reverse of the usual matrix notation, so it equals
    // Multiply(b, a). Swapping the operands would change the result.
    const CMat4 ab = a * b;
    const CVec3 p(0.25, -1.5, 2.0);
    const CVec3 viaProduct = ab * p;
    const CVec3 stepwise = b * (a * p);
    expectVec(viaProduct, stepwise.x, stepwise.y, stepwise.z, 1e-12);
    const CMat4 exact = Multiply(b, a);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(ab.M(r, c), exact.M(r, c));
    // The sum stays in double: 0.1 + 0.2 is not narrowed to float.
    const CMat4 x = fromRows({0.1, 0, 0, 0, 0.2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const CMat4 y = fromRows({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // In double the sum is 0.30000000000000004, and a detour through float would give another
    // value, hence the exact comparison.
    EXPECT_EQ((x * y).M(0, 0), 0.1 + 0.2);
    CMat4 z = a;
    z *= b;
    EXPECT_EQ(z.M(0, 3), ab.M(0, 3));
}

TEST(CMat4, InverseOfRigidMotionOnly) {
    const CMat4 rt = fromRows({0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1});
    // The matrix is a quarter turn about z with a shift, and a rigid motion times its inverse
    // gives the identity.
    const CMat4 product = Multiply(rt, rt.inverse());
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(product.M(r, c), r == c ? 1.0 : 0.0, 1e-15);
    const CMat4 scale = fromRows({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1});
    // A matrix that scales is no rigid motion; inverse returns it unchanged instead of one with
    // 0.5 on the diagonal.
    const CMat4 inv = scale.inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(inv.M(r, c), scale.M(r, c));
}

TEST(CMat4x3, ColumnsOfThree) {
    // Three columns of the rotation part are followed by the shift (4, 5, 6), so the point (1, 1,
    // 1) goes to (5, 6, 7) and the direction stays.
    const double a[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 4, 5, 6};
    CMat4x3 m(a);
    EXPECT_EQ(m * CVec3(1, 1, 1), CVec3(5, 6, 7));
    EXPECT_EQ(m ^ CVec3(1, 1, 1), CVec3(1, 1, 1));
    CMat4x3 id;
    id.identity();
    double back[12];
    id.Copy(back);
    EXPECT_EQ(back[0], 1);
    EXPECT_EQ(back[9], 0);
}

TEST(CBRepPoint, SerialNumbers) {
    CBRepPoint a(1, 0, 0);
    CBRepPoint b(0, 1, 0);
    EXPECT_EQ(b.SerialNumber(), a.SerialNumber() + 1);
    // Copying a point copies its serial number too, so equal numbers do not mean the same object.
    CBRepPoint copy(a);
    EXPECT_EQ(copy.SerialNumber(), a.SerialNumber());

    CBRepPoint target(5, 5, 5);
    target.Normal(0, 0, 1);
    // The temporary that a + b creates takes the next free number, and the assignment hands that
    // number to target along with the missing normal. Making another point in between would break
    // this count.
    const int sumSerial = target.SerialNumber() + 1;
    target = a + b;
    EXPECT_FALSE(target.HasNormal());
    EXPECT_EQ(target.SerialNumber(), sumSerial);
    target += a;  // in place: serial number stays
    EXPECT_EQ(target.SerialNumber(), sumSerial);
}

TEST(CBRepPoint, Geometry) {
    EXPECT_EQ(CBRepPoint(3, 4, 0).Length(), 5);
    CBRepPoint tiny(1e-31, 0, 0);
    // A vector this short has no usable direction and is left as it is instead of being divided by
    // its tiny length.
    tiny.Normalize();
    EXPECT_EQ(tiny.X(), 1e-31);
    CBRepPoint z(0, 0, 2);
    z.Normalize();
    EXPECT_EQ(z.Z(), 1);
    // An index outside 0 to 2 reads as 0.0.
    EXPECT_EQ(CBRepPoint(1, 2, 3)[3], 0.0);
    EXPECT_EQ(CBRepPoint(1, 2, 3)[-1], 0.0);

    // The shift stands in elements 12 to 14, the same column by column layout as in the matrix
    // arrays.
    double translate[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    CBRepPoint o;
    o.Transform(translate);
    EXPECT_EQ(CVec3(o), CVec3(1, 2, 3));

    // The parameter is 0 at the first point and 1 at the second. The foot of (1, 5, 0) lies at x =
    // 1 on a line of length 2, which gives 0.5.
    EXPECT_EQ(LineParameter(CBRepPoint(0, 0, 0), CBRepPoint(2, 0, 0), CBRepPoint(1, 5, 0)), 0.5);
    // Equal points define no line, and the largest double marks that there is no parameter.
    EXPECT_EQ(LineParameter(CBRepPoint(1, 1, 1), CBRepPoint(1, 1, 1), CBRepPoint(1, 5, 0)), 1.7976931348623157e308);
    CBRepPoint foot(7, 7, 7);
    ProjectPointOnLine(CBRepPoint(1, 1, 1), CBRepPoint(0, 0, 0), CBRepPoint(3, 3, 3), foot);
    EXPECT_EQ(CVec3(foot), CVec3(0, 0, 0));
    // The line is not limited to the stretch between its two points: the foot at x = 3 lies beyond
    // the second one.
    ProjectPointOnLine(CBRepPoint(0, 0, 0), CBRepPoint(2, 0, 0), CBRepPoint(3, 3, 3), foot);
    EXPECT_EQ(CVec3(foot), CVec3(3, 0, 0));
    // Here the point to project comes first, whereas the call above takes it third.
    ProjectPointOnLineUnchecked(CBRepPoint(3, 3, 3), CBRepPoint(0, 2, 0), CBRepPoint(0, 0, 0), foot);
    EXPECT_EQ(CVec3(foot), CVec3(0, 3, 0));
    const CBRepPoint c = CrossProduct(CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0));
    EXPECT_EQ(CVec3(c), CVec3(0, 0, 1));
    // The result is allocated on the heap and belongs to the caller, so the unique_ptr deletes it.
    // Swapping the two operands reverses the sign.
    std::unique_ptr<CBRepPoint> heap(NewCrossProduct(CBRepPoint(0, 1, 0), CBRepPoint(1, 0, 0)));
    EXPECT_EQ(CVec3(*heap), CVec3(0, 0, -1));
    EXPECT_EQ(DotProduct(CBRepPoint(1, 2, 3), CBRepPoint(1, 1, 1)), 6);
}

TEST(Position, AxesNormalisedNotOrthogonalised) {
    const Position square(CVec3(0, 0, 0), CVec3(2, 0, 0), CVec3(0, 3, 0));
    EXPECT_EQ(square.DX(), CVec3(1, 0, 0));
    EXPECT_EQ(square.DY(), CVec3(0, 1, 0));
    EXPECT_EQ(square.DZ(), CVec3(0, 0, 1));
    const Position skew(CVec3(1, 2, 3), CVec3(1, 0, 0), CVec3(1, 1, 0));
    const double h = std::sqrt(0.5);
    // The second axis is only brought to unit length, not turned to stand square to the first: (1,
    // 1, 0) becomes (h, h, 0) and still makes 45 degrees with x.
    expectVec(skew.DY(), h, h, 0, 1e-15);
    expectVec(skew.DZ(), 0, 0, h, 1e-15);  // not normalised: the sine of 45 degrees
    EXPECT_EQ(skew.O(), CVec3(1, 2, 3));
}

}  // namespace
