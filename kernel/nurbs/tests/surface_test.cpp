// Swept surfaces, flipping, assignment and point inversion (closed forms against Newton iteration).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "CBRepNURBSSurface.h"

namespace surface_test {

// The centre lies off the world origin, so a projection that forgets to subtract or add it gives
// wrong parameters or feet.
const CBRepPoint kOrigin(1, 2, 3), kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

std::vector<float> uKnots(const CBRepNURBSSurface& s) { return {s.UKnots(), s.UKnots() + s.UKnotCount()}; }

// A span covers at most 90 degrees and adds two controls to the first one; degree 2 then needs
// three knots more than controls. For 270 degrees: 3 spans, 2 * 3 + 1 = 7 controls, 10 knots.
struct RevolutionCase {
    double angle;
    int spans;
    int knots;
    bool closed;
};

// The surface ends at the exact angle (where a revolved solid's end face lies); a full turn either
// way ends on the very controls it starts from, at any distance from the axis.
TEST(Revolution, SpansKnotsAndClosure) {
    // The sign of the angle matters for closure: a turn of 360 is marked closed in u, one of -360
    // is not, although its end controls coincide as well.
    const RevolutionCase cases[] = {{90, 1, 6, false},  {180, 2, 8, false},   {270, 3, 10, false},
                                    {360, 4, 12, true}, {-270, 3, 10, false}, {-360, 4, 12, false}};
    for (const double radius : {2.0, 300.0})
        for (const RevolutionCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.angle << " degrees at radius " << radius);
            CBRepNURBSCurve profile(CBRepPoint(radius, 0, 0), CBRepPoint(radius + 1, 0, 1), -1);
            const CBRepNURBSSurface s(&profile, CBRepPoint(0, 0, 0), kZ, c.angle);
            EXPECT_EQ(s.UControlCount(), 2 * c.spans + 1);
            EXPECT_EQ(s.UKnotCount(), c.knots);
            EXPECT_EQ(s.IsClosedU(), c.closed);
            for (int i = 0; i < s.UControlCount(); ++i) EXPECT_GT(s.Weight(i, 0), 0) << i;
            CBRepPoint end;
            s.PointAt(end, 1.0f, 0.0f);
            const double a = c.angle * M_PI / 180;
            // The profile's first point, at v = 0, is followed to the end of the turn. The allowed
            // error grows with the radius: 4e-7 at radius 2, 6e-5 at 300.
            EXPECT_NEAR((end - CBRepPoint(radius * std::cos(a), radius * std::sin(a), 0)).Length(), 0, 2e-7 * radius);
            if (std::fabs(c.angle) == 360) {
                for (int j = 0; j < s.VControlCount(); ++j)
                    EXPECT_EQ((s.ControlPoint(s.UControlCount() - 1, j) - s.ControlPoint(0, j)).Length(), 0) << j;
            }
        }
}

TEST(Revolution, PlanarAndCylindricalSegments) {
    CBRepNURBSCurve radial(CBRepPoint(1, 0, 2), CBRepPoint(4, 0, 2), -1);
    // A segment at right angles to the axis sweeps a flat ring, so the surface reports a plane and
    // no radius. The axis is given with length 5, yet the normal must come out with length 1.
    CBRepNURBSSurface disc(&radial, CBRepPoint(0, 0, 0), CBRepPoint(0, 0, 5), 360);
    CBRepPoint point, normal;
    ASSERT_TRUE(disc.GetPlane(point, normal));
    EXPECT_NEAR((normal - kZ).Length(), 0, 1e-12);
    double radius = 0;
    EXPECT_FALSE(disc.GetRadius(radius));

    CBRepNURBSCurve parallel(CBRepPoint(1.5, 0, 0), CBRepPoint(1.5, 0, 3), -1);
    // A segment parallel to the axis sweeps part of a cylinder; its distance from the axis, 1.5,
    // is the radius, and half a turn is enough for it to be known.
    const CBRepNURBSSurface tube(&parallel, CBRepPoint(0, 0, 0), kZ, 180);
    ASSERT_TRUE(tube.GetRadius(radius));
    EXPECT_DOUBLE_EQ(radius, 1.5);
}

TEST(Extrusion, ArcCarriesRadiusAndAxis) {
    CBRepNURBSCurve arc(kOrigin, kX, kY, 2.5, 0, 120, -1);
    // The vector gives just the direction and 7 the distance: the top lies 7 above the arc, not 4
    // * 7 = 28.
    const CBRepNURBSSurface s(&arc, CBRepPoint(0, 0, 4), 7.0);
    double radius = 0;
    ASSERT_TRUE(s.GetRadius(radius));
    EXPECT_DOUBLE_EQ(radius, 2.5);
    CBRepPoint point, direction;
    ASSERT_TRUE(s.GetAxis(point, direction));
    EXPECT_NEAR((point - kOrigin).Length(), 0, 1e-12);
    EXPECT_NEAR((direction - kZ).Length(), 0, 1e-12);
    CBRepPoint top;
    // u runs along the extrusion and v along the arc, so (1, 0) is the arc's first point moved up.
    s.PointAt(top, 1.0f, 0.0f);
    EXPECT_NEAR((top - (arc.FirstControlPoint() + CBRepPoint(0, 0, 7))).Length(), 0, 1e-6);
}

// Degree 2 in u means three knots more than controls, so the knot list sets the size: 8 knots give
// 5 rows, 6 give 3. The height 0.1 * i * j twists the sheet, so that it is not flat.
CBRepNURBSSurface explicitSurface(std::vector<double> u) {
    const int nu = int(u.size()) - 3;
    std::vector<CBRepPoint> points;
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < 2; ++j) points.emplace_back(i, j, 0.1 * i * j);
    return CBRepNURBSSurface(2, 1, points, u, {0, 0, 1, 1}, std::vector<double>(points.size(), 1.0), false, false);
}

TEST(Flip, MirrorsTheUKnots) {
    CBRepNURBSSurface s = explicitSurface({0, 0, 0, 0.25, 0.25, 1, 1, 1});
    ASSERT_TRUE(s.IsValid());
    CBRepPoint before;
    s.PointAt(before, 0.2f, 0.6f);
    s.Flip();
    // Each knot k becomes 1 - k in reverse order, so the double knot at 0.25 moves to 0.75 and the
    // point at u = 0.2 is found at 0.8. The values are exact in binary, which allows comparing
    // floats for equality.
    EXPECT_EQ(uKnots(s), (std::vector<float>{0, 0, 0, 0.75f, 0.75f, 1, 1, 1}));
    CBRepPoint after;
    s.PointAt(after, 0.8f, 0.6f);
    EXPECT_NEAR((after - before).Length(), 0, 1e-6);
}

TEST(Flip, KeepsCylinderDropsOtherKinds) {
    CBRepNURBSSurface cylinder = explicitSurface({0, 0, 0, 1, 1, 1});
    // Setting a kind does not check the controls: this sheet is no cylinder, but it takes the kind
    // and its frame all the same.
    cylinder.SetKindCylinder(kOrigin, kX, kY, kZ, kOrigin, kOrigin + kZ, 1);
    cylinder.Flip();
    EXPECT_EQ(cylinder.AnalyticKind(), CBRepNURBSSurface::KindCylinder);
    // Kind points 2 and 3 are the y and z axes passed above. Both are negated, which keeps the
    // frame right-handed while it follows the reversed u.
    EXPECT_DOUBLE_EQ(cylinder.KindPoint(2).Y(), -1);
    EXPECT_DOUBLE_EQ(cylinder.KindPoint(3).Z(), -1);
    CBRepNURBSSurface sphere = explicitSurface({0, 0, 0, 1, 1, 1});
    sphere.SetKindSphere(kOrigin, kX, kY, kZ, 1);
    sphere.Flip();
    EXPECT_EQ(sphere.AnalyticKind(), CBRepNURBSSurface::KindFree);
}

TEST(Assignment, LeavesKindAndAxisOfTheTarget) {
    CBRepNURBSCurve profile(CBRepPoint(2, 0, 0), CBRepPoint(2, 0, 1), -1);
    CBRepNURBSSurface source(&profile, CBRepPoint(0, 0, 0), kZ, 360);
    source.SetKindCylinder(CBRepPoint(0, 0, 0), kX, kY, kZ, profile.FirstControlPoint(), profile.LastControlPoint(), 2);
    CBRepNURBSSurface target;
    // Declaring first and assigning on its own line matters: "CBRepNURBSSurface target = source"
    // would call the copy constructor, which does take over the kind, as checked below.
    target = source;
    CBRepPoint point, direction;
    EXPECT_EQ(target.AnalyticKind(), CBRepNURBSSurface::KindFree);
    EXPECT_FALSE(target.GetAxis(point, direction));
    EXPECT_EQ(target.UKnotCount(), source.UKnotCount());
    const CBRepNURBSSurface copy(source);
    EXPECT_EQ(copy.AnalyticKind(), CBRepNURBSSurface::KindCylinder);
    // A copy has the same geometry but counts as another surface, with its own serial number.
    EXPECT_NE(copy.SerialNumber(), source.SerialNumber());
}

// The analytic surfaces as the STEP reader builds them.
CBRepNURBSSurface cylinder() {
    const double r = 2;
    CBRepNURBSCurve line(kOrigin + kX * r, kOrigin + kX * r + kZ * 5, -1);
    CBRepNURBSSurface s;
    s = CBRepNURBSSurface(&line, kOrigin, kZ, 360);
    s.SetKindCylinder(kOrigin, kX, kY, kZ, line.FirstControlPoint(), line.LastControlPoint(), r);
    // Flip comes after the kind is set, because it turns the stored frame together with the
    // controls. The other way round the frame would still describe the unflipped u.
    s.Flip();
    return s;
}

CBRepNURBSSurface cone() {
    // The radius grows from 1 to 3 over a height of 4, so the apex would lie 2 below the base
    // centre, outside the patch.
    CBRepNURBSCurve line(kOrigin + kX, kOrigin + kX * 3 + kZ * 4, -1);
    CBRepNURBSSurface s;
    s = CBRepNURBSSurface(&line, kOrigin, kZ, 360);
    s.SetKindCone(kOrigin, kX, kY, kZ, line.FirstControlPoint(), line.LastControlPoint());
    return s;
}

CBRepNURBSSurface sphere() {
    const double r = 1.5;
    CBRepNURBSCurve meridian(kOrigin, -kZ, kX, r, 0, 180, -1);
    CBRepNURBSSurface s(&meridian, kOrigin, kZ, 360);
    s.SetKindSphere(kOrigin, kX, kY, kZ, r);
    // The meridian runs from the south pole to the north pole, so v = 0 and v = 1 are the poles,
    // where u has no meaning.
    s.SetPoleParameters(0, 1);
    return s;
}

CBRepNURBSSurface torus() {
    const double d = 3, t = 0.75;
    // The tube circle lies in the x-z plane, 3 from the axis, and starts at its outermost point: v
    // = 0 is 3.75 from the axis.
    CBRepNURBSCurve tube(kOrigin + kX * d, kX, kZ, t, 0, 360, -1);
    CBRepNURBSSurface s;
    s = CBRepNURBSSurface(&tube, kOrigin, kZ, 360);
    s.SetKindTorus(kOrigin, kX, kY, kZ, d, t);
    return s;
}

// Holds a function and not a surface, so that the surface is built while its test runs, not when
// the tests are registered.
struct KindCase {
    const char* name;
    CBRepNURBSSurface (*make)();
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindCase; without it a failing case is shown as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class ClosedForm : public ::testing::TestWithParam<KindCase> {};

TEST_P(ClosedForm, AgreesWithNewtonIteration) {
    const CBRepNURBSSurface analytic = GetParam().make();
    CBRepNURBSSurface free;
    free = analytic;  // the same geometry without the analytic kind
    ASSERT_EQ(free.AnalyticKind(), CBRepNURBSSurface::KindFree);
    // The parameters stay clear of the seams, where 0 and 1 name the same point, and of the poles,
    // where the derivative in u vanishes and the cross product gives no normal.
    for (float u : {0.12f, 0.3f, 0.47f, 0.66f, 0.85f}) {
        for (float v : {0.2f, 0.4f, 0.6f, 0.8f}) {
            CBRepPoint on, su, sv;
            analytic.PointAt(on, u, v);
            analytic.DerivativeAt(su, u, v, 1, 0);
            analytic.DerivativeAt(sv, u, v, 0, 1);
            CBRepPoint normal = CrossProduct(su, sv);
            normal.Normalize();
            // The offsets are small against the smallest radius of curvature, the torus tube's
            // 0.75, so the nearest surface point is still the one started from. That is why both
            // ways must return u and v themselves.
            for (double offset : {0.0, 0.05, -0.04}) {
                const CBRepPoint p = on + normal * offset;
                CBRepPoint uvA, footA, uvN, footN;
                ASSERT_TRUE(analytic.ProjectPoint(p, uvA, footA)) << u << " " << v;
                ASSERT_TRUE(free.ProjectPoint(p, uvN, footN)) << u << " " << v;
                EXPECT_NEAR(uvA.X(), uvN.X(), 1e-4) << u << " " << v << " " << offset;
                EXPECT_NEAR(uvA.Y(), uvN.Y(), 1e-4) << u << " " << v << " " << offset;
                EXPECT_NEAR((footA - footN).Length(), 0, 1e-4) << u << " " << v << " " << offset;
                EXPECT_NEAR(uvA.X(), u, 1e-4);
                EXPECT_NEAR(uvA.Y(), v, 1e-4);
            }
        }
    }
}

// The last argument names each case by its kind, so a failure reads .../Torus and not .../3. Such
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Kinds, ClosedForm,
                         ::testing::Values(KindCase{"Cylinder", &cylinder}, KindCase{"Cone", &cone},
                                           KindCase{"Sphere", &sphere}, KindCase{"Torus", &torus}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(ClosedFormDegenerate, PointsOnAxesAndPoles) {
    // Starting values that no projection here would give show whether a failed call wrote its
    // outputs.
    CBRepPoint uv(7, 7, 7), foot(8, 8, 8);
    // A point on the cylinder's axis is equally far from the wall in all directions, so there is
    // no nearest angle.
    EXPECT_FALSE(cylinder().ProjectPoint(kOrigin + kZ, uv, foot));
    EXPECT_DOUBLE_EQ(uv.X(), 7);  // nothing written
    EXPECT_DOUBLE_EQ(foot.X(), 8);

    // Above the north pole the foot is known but the angle is not: the call fails, yet sets u to
    // 0, v to the pole's parameter and the foot to the pole.
    EXPECT_FALSE(sphere().ProjectPoint(kOrigin + kZ * 4, uv, foot));
    EXPECT_DOUBLE_EQ(uv.X(), 0);
    EXPECT_NEAR(uv.Y(), 1, 1e-4);
    EXPECT_NEAR((foot - (kOrigin + kZ * 1.5)).Length(), 0, 1e-12);

    // The point is on the tube's centre circle, a quarter turn round: u is known, v is not and
    // becomes 0. The foot is then the torus centre, which is not on the surface, so the return
    // value has to be checked before using it.
    EXPECT_FALSE(torus().ProjectPoint(kOrigin + kY * 3, uv, foot));
    EXPECT_NEAR(uv.X(), 0.25, 1e-3);
    EXPECT_DOUBLE_EQ(uv.Y(), 0);
    EXPECT_NEAR((foot - kOrigin).Length(), 0, 1e-12);

    EXPECT_FALSE(cone().ProjectPoint(kOrigin + kZ * 2, uv, foot));
    EXPECT_DOUBLE_EQ(uv.X(), 0);
}

TEST(PlaneKind, InsideAndBeyondTheSquare) {
    // The 2 is half the side: the square runs from -2 to 2 in both directions.
    CBRepNURBSSurface patch(CBRepPoint(0, 0, 0), kX, kY, 2);
    patch.SetKindPlane();
    CBRepPoint uv, foot;
    EXPECT_TRUE(patch.ProjectPoint(CBRepPoint(0.5, -1, 0), uv, foot));
    EXPECT_NEAR((foot - CBRepPoint(0.5, -1, 0)).Length(), 0, 1e-12);
    EXPECT_FALSE(patch.ProjectPoint(CBRepPoint(2.01, 0, 1), uv, foot));
    // u falls as x grows: (2 - 2.01) / 4 = -0.0025. A failed projection onto a plane still gives
    // parameters, not clamped to 0 to 1.
    EXPECT_NEAR(uv.X(), -0.0025, 1e-9);  // extrapolated
}

TEST(Newton, ClosedSurfaceWrapsOpenSurfaceStops) {
    CBRepNURBSCurve line(CBRepPoint(2, 0, 0), CBRepPoint(2, 0, 2), -1);
    // No kind is set on either surface here, so the projection has to iterate.
    const CBRepNURBSSurface full(&line, CBRepPoint(0, 0, 0), kZ, 360);
    CBRepPoint uv, foot;
    const double a = -0.02 * 2 * M_PI;  // just before the seam
    EXPECT_TRUE(full.ProjectPoint(CBRepPoint(2 * std::cos(a), 2 * std::sin(a), 1), uv, foot));
    // The point is 7.2 degrees before the start of the turn, which on a full turn is near u =
    // 0.98. An iteration that could not step from 0 round to 1 would stay stuck at the seam.
    EXPECT_GT(uv.X(), 0.9);
    const CBRepNURBSSurface part(&line, CBRepPoint(0, 0, 0), kZ, 90);
    // On the quarter turn the same point lies off the surface, and u is held at the border it
    // would cross.
    part.ProjectPoint(CBRepPoint(2 * std::cos(a), 2 * std::sin(a), 1), uv, foot);
    EXPECT_FLOAT_EQ(float(uv.X()), 0.0f);
}

TEST(Validation, RefusesSurfaceDataThatDoNotFit) {
    const std::vector<CBRepPoint> points(6, CBRepPoint(0, 0, 0));
    const std::vector<double> weights(6, 1.0);
    // Six controls as 3 x 2 with degrees 2 and 1 need 3 + 2 + 1 = 6 knots in u and 2 + 1 + 1 = 4
    // in v; here u has 4.
    const CBRepNURBSSurface tooFewKnots(2, 1, points, {0, 0, 1, 1}, {0, 0, 1, 1}, weights, false, false);
    EXPECT_FALSE(tooFewKnots.IsValid());
    // A single weight of zero is enough to refuse the surface.
    const CBRepNURBSSurface badWeights(2, 1, points, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1}, {1, 1, 0, 1, 1, 1}, false,
                                       false);
    EXPECT_FALSE(badWeights.IsValid());
    const CBRepNURBSSurface decreasing(2, 1, points, {0, 0, 0.5, 0.2, 1, 1}, {0, 0, 1, 1}, weights, false, false);
    EXPECT_FALSE(decreasing.IsValid());
    // p starts away from the origin, so a length of 0 afterwards shows that PointAt did write it.
    CBRepPoint p(5, 5, 5), uv, foot;
    tooFewKnots.PointAt(p, 0.5f, 0.5f);  // evaluates to the origin, reads nothing
    EXPECT_DOUBLE_EQ(p.Length(), 0);
    EXPECT_FALSE(tooFewKnots.ProjectPoint(CBRepPoint(1, 1, 1), uv, foot));
    EXPECT_TRUE(tooFewKnots.IsDegenerate());
}

// The start of the point inversion: the nearest of 11 x 11 surface samples, which are kept for the
// surface sampled last; a changed or another surface is sampled anew.
TEST(NearestSampleParameters, FollowsTheSurfaceSampled) {
    const auto brute = [](const CBRepNURBSSurface& s, const CBRepPoint& p) {
        double best = 1e300;
        CBRepPoint uv;
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                const double u = s.UMin() + i * (s.UMax() - s.UMin()) / 10,
                             v = s.VMin() + j * (s.VMax() - s.VMin()) / 10;
                CBRepPoint q;
                s.PointAt(q, float(u), float(v));
                // The comma keeps both assignments under the if; as two statements, uv would
                // change at each sample. The strict comparison keeps the first of equally near
                // samples, in order of u, then v.
                if ((q - p).Length() < best) best = (q - p).Length(), uv = CBRepPoint(u, v, 0);
            }
        return uv;
    };
    const CBRepPoint p(2.5, 1.0, 0.3);
    CBRepNURBSSurface s = torus();
    const CBRepNURBSSurface other = sphere();
    // The two surfaces take turns, so each call finds samples kept for the other one, and the
    // second round meets the first surface with its u reversed. Using old samples would return
    // parameters that differ from the full search.
    for (int round = 0; round < 2; ++round) {
        CBRepPoint uv;
        s.NearestSampleParameters(uv, p);
        EXPECT_NEAR((uv - brute(s, p)).Length(), 0, 1e-12) << round;
        other.NearestSampleParameters(uv, p);
        EXPECT_NEAR((uv - brute(other, p)).Length(), 0, 1e-12) << round;
        s.Flip();  // the same surface, its u reversed
    }
}

}  // namespace surface_test
