// Table of curve cases: span search, arcs, ellipse, reversal, projection and the number format.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "Bound.h"
#include "CBRepNURBSCurve.h"
#include "CNURBS.h"
#include "FormatReal.h"

namespace curve_table_test {

using Check = std::function<::testing::AssertionResult()>;
struct Case {
    std::string name;
    Check check;
};

::testing::AssertionResult expectEqual(double actual, double expected, double tolerance = 0) {
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << actual << ", expected " << expected;
}

::testing::AssertionResult all(const std::vector<::testing::AssertionResult>& results) {
    for (const auto& r : results)
        if (!r) return r;
    return ::testing::AssertionSuccess();
}

const float kKnots[] = {0, 0, 0, 0.5f, 1, 1, 1};  // n = 3, p = 2

Check span(float u, int expected) {
    return [=] { return expectEqual(CNURBS::FindSpan(3, 2, u, kKnots), expected); };
}

CBRepNURBSCurve arc(double a0, double a1) {
    return CBRepNURBSCurve(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 2.0, a0, a1, -1);
}

Check arcShape(double a0, double a1, int controls, bool closed) {
    return [=] {
        const CBRepNURBSCurve c = arc(a0, a1);
        return all({expectEqual(c.ControlPointCount(), controls), expectEqual(c.KnotCount(), controls + 3),
                    expectEqual(c.IsClosed(), closed), expectEqual(c.Degree(), 2)});
    };
}

// Every point of the curve at distance r from the origin.
::testing::AssertionResult onCircle(const CBRepNURBSCurve& c, double r) {
    for (int i = 0; i <= 200; ++i) {
        const CBRepPoint p = c.PointAt(float(i) / 200);
        if (std::fabs(p.Length() - r) > 2e-6 * r) return ::testing::AssertionFailure() << "radius " << p.Length();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult sameCurve(const CBRepNURBSCurve& a, const CBRepNURBSCurve& b) {
    if (a.KnotCount() != b.KnotCount() || a.ControlPointCount() != b.ControlPointCount())
        return ::testing::AssertionFailure() << "sizes differ";
    for (int i = 0; i < a.KnotCount(); ++i)
        if (a.Knot(i) != b.Knot(i)) return ::testing::AssertionFailure() << "knot " << i;
    for (int i = 0; i < 4 * a.ControlPointCount(); ++i)
        if (a.Controls()[i] != b.Controls()[i]) return ::testing::AssertionFailure() << "control value " << i;
    if (a.IsStartTrimmed() != b.IsStartTrimmed() || a.IsEndTrimmed() != b.IsEndTrimmed() ||
        a.StartParameter() != b.StartParameter() || a.EndParameter() != b.EndParameter())
        return ::testing::AssertionFailure() << "trims differ";
    return ::testing::AssertionSuccess();
}

Check project(CBRepNURBSCurve curve, CBRepPoint p, bool expected, CBRepPoint expectedFoot, double expectedU) {
    return [=] {
        float u = -1;
        CBRepPoint foot;
        const bool found = curve.ProjectPoint(p, u, foot);
        return all({expectEqual(found, expected), expectEqual((foot - expectedFoot).Length(), 0, 1e-4),
                    expectEqual((curve.PointAt(u) - foot).Length(), 0, 1e-9),
                    expectedU < 0 ? ::testing::AssertionSuccess() : expectEqual(u, expectedU, 1e-4)});
    };
}

Check format(double value, const char* expected) {
    return [=] {
        if (FormatReal(value) == expected) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "got " << FormatReal(value);
    };
}

// The curve's box: never inside the curve, at most 0.05 % of the radius 2 beyond it.
::testing::AssertionResult boundIs(const CBRepNURBSCurve& c, double x0, double y0, double x1, double y1) {
    Bound b;
    c.EncloseInto(b);
    const double slack = 2 * 5e-4;
    const double got[] = {-b.MinX(), -b.MinY(), b.MaxX(), b.MaxY()}, want[] = {-x0, -y0, x1, y1};
    for (int i = 0; i < 4; ++i)
        if (!(got[i] >= want[i] - 1e-5 && got[i] <= want[i] + slack))
            return ::testing::AssertionFailure() << "side " << i << ": " << got[i] << " for " << want[i];
    return ::testing::AssertionSuccess();
}

// The box of a curve not in Bézier form: its sampled extent, at most 0.1 % of its size beyond it
// (its controls stand far off it).
::testing::AssertionResult boundIsSampledExtent(const CBRepNURBSCurve& c) {
    if (!c.IsValid()) return ::testing::AssertionFailure() << "no curve";
    Bound b, sampled;
    c.EncloseInto(b);
    constexpr int kSamples = 4000;
    const float first = c.Knot(c.Degree()), last = c.Knot(c.KnotCount() - c.Degree() - 1);
    for (int i = 0; i <= kSamples; ++i) {
        const CBRepPoint p = c.PointAt(first + (last - first) * float(i) / kSamples);
        sampled.Enclose(p.X(), p.Y(), p.Z());
    }
    const double slack = 1e-3 * std::max(sampled.MaxX() - sampled.MinX(), sampled.MaxY() - sampled.MinY());
    const double got[] = {-b.MinX(), -b.MinY(), b.MaxX(), b.MaxY()};
    const double want[] = {-sampled.MinX(), -sampled.MinY(), sampled.MaxX(), sampled.MaxY()};
    for (int i = 0; i < 4; ++i)
        if (!(got[i] >= want[i] - 1e-5 && got[i] <= want[i] + slack))
            return ::testing::AssertionFailure() << "side " << i << ": " << got[i] << " for " << want[i];
    return ::testing::AssertionSuccess();
}

// A zigzag of five controls, degree 2, with the knots given (unit weights).
CBRepNURBSCurve zigzag(const std::vector<double>& knots) {
    const std::vector<CBRepPoint> controls = {CBRepPoint(0, 0, 0), CBRepPoint(1, 4, 0), CBRepPoint(2, 0, 0),
                                              CBRepPoint(3, 4, 0), CBRepPoint(4, 0, 0)};
    return CBRepNURBSCurve(2, controls, knots, std::vector<double>(controls.size(), 1.0), -1);
}

// The box of the curve placed by a turn of 30 degrees about z and a move: that of a copy of it
// moved there, to the last bit.
::testing::AssertionResult placedBoundIsTheMovedCopys(const CBRepNURBSCurve& c) {
    const double a = M_PI / 6;
    double m[16] = {std::cos(a), std::sin(a), 0, 0, -std::sin(a), std::cos(a), 0, 0, 0, 0, 1, 0, 400.25, -3, 7, 1};
    Bound placed, moved;
    c.EnclosePlacedInto(m, placed);
    CBRepNURBSCurve copy = c;
    copy.Transform(m);
    copy.EncloseInto(moved);
    const double got[] = {placed.MinX(), placed.MinY(), placed.MinZ(), placed.MaxX(), placed.MaxY(), placed.MaxZ()};
    const double want[] = {moved.MinX(), moved.MinY(), moved.MinZ(), moved.MaxX(), moved.MaxY(), moved.MaxZ()};
    for (int i = 0; i < 6; ++i)
        if (got[i] != want[i])
            return ::testing::AssertionFailure() << "side " << i << ": " << got[i] << " for " << want[i];
    return ::testing::AssertionSuccess();
}

std::vector<Case> cases() {
    const double halfSweep = std::numbers::pi / 4;  // a quarter turn is turned exactly
    CBRepNURBSCurve trimmed = arc(0, 180);
    trimmed.SetStartPoint(CBRepPoint(0, 2, 0));
    trimmed.SetEndPoint(CBRepPoint(-2, 0, 0));
    const CBRepNURBSCurve fullCircle = arc(0, 360);
    const double at355 = 355.0 / 180 * M_PI;
    return {
        {"FindSpanLastKnot", span(1.0f, 3)},
        {"FindSpanFirstKnot", span(0.0f, 2)},
        {"FindSpanInside", span(0.25f, 2)},
        {"FindSpanOnInnerKnot", span(0.5f, 3)},
        {"FindSpanBelowRange", span(-0.1f, 2)},
        {"FindSpanAboveRange", span(1.1f, 2)},
        {"Arc0To90OneSegment", arcShape(0, 90, 3, false)},
        {"Arc0To90MiddleWeight", [=] { return expectEqual(arc(0, 90).Weight(1), std::cos(halfSweep), 1e-7); }},
        {"Arc0To90Knots",
         [] {
             const CBRepNURBSCurve c = arc(0, 90);
             return all({expectEqual(c.Knot(0), 0), expectEqual(c.Knot(2), 0), expectEqual(c.Knot(3), 1),
                         expectEqual(c.Knot(5), 1)});
         }},
        {"Arc0To90point001TwoSegments", arcShape(0, 90.001, 5, false)},
        {"QuarterAndHalfTurnsEndOnTheAxes",
         [] {
             // Whole quarter turns are turned exactly (the end lies on the axis, not 2.6e-6 beside it);
             // other angles keep the kernel's 3.14159.
             const double legacy = 45.0 / 180 * 3.14159;
             return all({expectEqual((arc(0, 90).LastControlPoint() - CBRepPoint(0, 2, 0)).Length(), 0, 1e-12),
                         expectEqual((arc(0, 180).LastControlPoint() - CBRepPoint(-2, 0, 0)).Length(), 0, 1e-12),
                         expectEqual((arc(90, -90).LastControlPoint() - CBRepPoint(0, -2, 0)).Length(), 0, 1e-12),
                         expectEqual(arc(0, 180).ControlPointCount(), 5),
                         expectEqual(arc(0, 45).LastControlPoint().X(), float(2 * std::cos(legacy)))});
         }},
        {"Arc0To360FourSegmentsClosed", arcShape(0, 360, 9, true)},
        {"Arc360To0FourSegmentsOpen", arcShape(360, 0, 9, false)},
        {"Arc360To0RunsClockwise", [] { return expectEqual(arc(360, 0).PointAt(0.25f).Y(), -2, 1e-4); }},
        {"FullCircleEndsOnItsStartEitherWay",
         [] {
             const CBRepNURBSCurve ccw = arc(0, 360), cw = arc(360, 0);
             return all({expectEqual((ccw.LastControlPoint() - ccw.FirstControlPoint()).Length(), 0),
                         expectEqual((cw.LastControlPoint() - cw.FirstControlPoint()).Length(), 0)});
         }},
        {"Arc270InnerKnots", [] { return expectEqual(arc(0, 270).Knot(3), 0.33333334f); }},
        {"ArcOnCircle", [] { return onCircle(arc(0, 360), 2.0); }},
        {"ArcBoundIsItsExtent", [] { return boundIs(arc(30, 150), -std::sqrt(3.0), 1, std::sqrt(3.0), 2); }},
        {"CircleBoundIsItsExtent", [] { return boundIs(arc(0, 360), -2, -2, 2, 2); }},
        // Knots over the arc length (an imported edge) and knots that leave the ends unclamped.
        {"SplineBoundIsItsExtent",
         [] {
             return all({boundIsSampledExtent(zigzag({0, 0, 0, 4.3, 8.6, 12.9, 12.9, 12.9})),
                         boundIsSampledExtent(zigzag({0, 1, 2, 3, 4, 5, 6, 7}))});
         }},
        {"PlacedBoundIsTheMovedCopys",
         [=] {
             return all({placedBoundIsTheMovedCopys(arc(30, 150)), placedBoundIsTheMovedCopys(trimmed),
                         placedBoundIsTheMovedCopys(CBRepNURBSCurve(CBRepPoint(1, 2, 3), CBRepPoint(-4, 5, 6), -1))});
         }},
        {"EllipseEqualAxesIsCircle",
         [] {
             return onCircle(
                 CBRepNURBSCurve(CBRepPoint(0, 0, 0), CBRepPoint(3, 0, 0), CBRepPoint(0, 0.5, 0), 1.5, 1.5, -1), 1.5);
         }},
        {"ReverseTwiceRestores",
         [=] {
             CBRepNURBSCurve c = trimmed;
             c.Reverse();
             c.Reverse();
             return sameCurve(c, trimmed);
         }},
        {"ReverseSwapsTrims",
         [=] {
             CBRepNURBSCurve c = trimmed;
             c.Reverse();
             return all({expectEqual(c.StartParameter(), 1 - trimmed.EndParameter(), 1e-7),
                         expectEqual((c.StartPoint() - trimmed.EndPoint()).Length(), 0)});
         }},
        {"ProjectOnOpenCurve", project(arc(0, 90), CBRepPoint(2 * std::cos(M_PI / 6), 2 * std::sin(M_PI / 6), 0), true,
                                       CBRepPoint(2 * std::cos(M_PI / 6), 2 * std::sin(M_PI / 6), 0), -1)},
        {"ProjectBeyondOpenEndStops", project(arc(0, 90), CBRepPoint(-1, 3, 0), true, CBRepPoint(0, 2, 0), 1.0)},
        // Knots over the arc length, as files write them: the point is found on the far side.
        {"ProjectOnArcLengthKnots", project(CBRepNURBSCurve(1, {{0, 0, 0}, {1, 0, 0}, {1, 10, 0}, {0, 10, 0}},
                                                            {0, 0, 1, 11, 12, 12}, {1, 1, 1, 1}, -1),
                                            CBRepPoint(0.2, 10.5, 0), true, CBRepPoint(0.2, 10, 0), 11.8)},
        // A trim point near the end of a curve that slows down to its end (its last controls close
        // together, as a file's B-spline had them): Newton's step from the end sample ran past the
        // end, stopped there and was taken for the foot, and the edge was trimmed to a sliver.
        {"TrimNearEndOfCurveSlowingDown",
         [=] {
             CBRepNURBSCurve c(2, {{0, 0, 0}, {9.99, 0, 0}, {10, 0, 0}}, {0, 0, 0, 1, 1, 1}, {1, 1, 1}, -1);
             const CBRepPoint p = c.PointAt(0.95f);
             c.SetStartPoint(p);
             return all(
                 {expectEqual((c.StartPoint() - p).Length(), 0, 1e-4), expectEqual(c.StartParameter(), 0.95, 1e-4)});
         }},
        // A trim point on a curve that turns back close beside itself (a hairpin 0.1 wide): the
        // nearest sample lies on the other leg, Newton's steps settle on that leg level with the
        // point, and the edge ended 0.1 off its vertex.
        {"TrimOnCurveTurningBackBesideIt",
         [=] {
             CBRepNURBSCurve c(1, {{0, 0, 0}, {10, 0, 0}, {10, 0.1, 0}, {-2, 0.1, 0}}, {0, 0, 1, 2, 3, 3}, {1, 1, 1, 1},
                               -1);
             const CBRepPoint p(5.2, 0, 0);
             c.SetStartPoint(p);
             return all(
                 {expectEqual((c.StartPoint() - p).Length(), 0, 1e-4), expectEqual(c.StartParameter(), 0.52, 1e-4)});
         }},
        // Trim points on a span that loops back across its own path (a toroid winding's outline: a
        // straight span down to the loop, then a degree-6 piece 0.3 mm out and back, as the file
        // has it, ending at the origin). The span's middle led Newton's steps to the curve's end,
        // and the edge between the two points, 0.0004 mm apart where the loop crosses itself, was
        // trimmed to the end at both ends.
        {"TrimOnSpanLoopingBackAcrossItself",
         [] {
             CBRepNURBSCurve c(6,
                               {{0, 10, 0},
                                {0, 8.34, 0},
                                {0, 6.67, 0},
                                {0, 5.0, 0},
                                {0, 3.34, 0},
                                {0, 1.67, 0},
                                {-3.7e-8, 0.001444654, 0},
                                {-0.268622157, -0.165175269, 0},
                                {0.029713374, 0.019360384, 0},
                                {-0.001878781, -0.000440168, 0},
                                {0.000078036, 0.000529798, 0},
                                {-0.000002163, 0.000239444, 0},
                                {0, 0, 0}},
                               {0, 0, 0, 0, 0, 0, 0, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 1, 1, 1, 1, 1, 1, 1},
                               std::vector<double>(13, 1.0), -1);
             const float from = 0.9082512f, to = 0.9261069f;
             const CBRepPoint p = c.PointAt(from), q = c.PointAt(to);
             c.SetStartPoint(p);
             c.SetEndPoint(q);
             return all({expectEqual((c.StartPoint() - p).Length(), 0, 1e-5),
                         expectEqual((c.EndPoint() - q).Length(), 0, 1e-5), expectEqual(c.StartParameter(), from, 1e-5),
                         expectEqual(c.EndParameter(), to, 1e-5)});
         }},
        {"ProjectOnClosedCurveWraps",
         [=] {
             float u = -1;
             CBRepPoint foot;
             const CBRepPoint p(2 * std::cos(at355), 2 * std::sin(at355), 0);
             const bool found = fullCircle.ProjectPoint(p, u, foot);
             return all(
                 {expectEqual(found, true), expectEqual((foot - p).Length(), 0, 1e-4), expectEqual(u, 0.985, 0.01)});
         }},
        {"FormatReal100", format(100, "100.")},
        {"FormatRealRounds", format(0.123456, "0.12346")},
        {"FormatRealNegativeZero", format(-0.000001, "-0.")},
        {"FormatRealZero", format(0, "0.")},
        {"FormatRealHalf", format(2.5, "2.5")},
        // Under KeepStoredDigits a value keeps the digits its single precision holds, a value five
        // decimals hold is written as ever: a slit of 0.0000012 between two faces stays open.
        {"FormatRealKeepsStoredDigits",
         [] {
             KeepStoredDigits keep;
             return all({format(2.50404117166, "2.504041")(), format(double(2.50404f), "2.50404")(),
                         format(double(0.70710678f), "0.7071068")(), format(1.2e-6, "0.0000012")(),
                         format(1.2e-16, "0.")(), format(-1e-12, "-0.")(), format(12345.678912, "12345.67891")(),
                         format(100, "100.")()});
         }},
        {"FormatRealOutsideTheScope", format(2.50404117166, "2.50404")},
    };
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CurveTable : public ::testing::TestWithParam<Case> {};

TEST_P(CurveTable, Holds) { EXPECT_TRUE(GetParam().check()); }

INSTANTIATE_TEST_SUITE_P(Cases, CurveTable, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace curve_table_test
