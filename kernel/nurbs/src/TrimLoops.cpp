/*
 * Decides which way loops run, on which side of an axis they lie, and whether the ends of
 * neighbouring curves meet. The direction comes from the sign of the area over the points the
 * curves collect; a loop in space is first expressed in a frame built from its normal. Gap tests
 * compare ends in the parameter square, where ends apart in u can still belong together on an apex
 * or pole line.
 */
#include "TrimLoops.h"

#include <cmath>

#include "CBRepNURBSSurface.h"

namespace {
constexpr double kTrimLineTolerance = 0.0001;
constexpr double kJoinTolerance = 0.00001;
constexpr double kSideTolerance = 1e-6;

}  // namespace

// Sums over consecutive points only, so the side from the last point back to the first counts only
// if the first is repeated. The unit square from (0, 0) round to (0, 0) gives (0 + 1 + 1 + 0) / 2
// = 1, and -1 the other way round.
double SignedArea(const std::vector<CBRepPoint>& points) {
    double area = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        area += points[i].X() * points[i + 1].Y() - points[i].Y() * points[i + 1].X();
    return area / 2;
}

bool IsTrimLoopCounterClockwise(const TrimLoop& loop) {
    std::vector<CBRepPoint> points;
    for (const CBRepNURBSTrimCurve& c : loop) c.CollectLoopPoints(points);
    // A loop without area, an empty one included, is not counterclockwise.
    return SignedArea(points) > 0;
}

bool IsLoopCounterClockwise(const SpaceLoop& loop, const CBRepPoint& normal) {
    std::vector<CBRepPoint> points;
    for (const CBRepNURBSCurve& c : loop) c.CollectLoopPoints(points);
    if (points.size() < 2) return false;
    CBRepPoint centroid;
    for (const CBRepPoint& p : points) centroid += p;
    centroid /= double(points.size());
    // Starting below zero makes the first point count even at distance 0. The farthest point gives
    // the longest, and so the steadiest, direction for X.
    double farthest = -1;
    CBRepPoint X;
    for (CBRepPoint& p : points) {
        p -= centroid;
        if (p.Length() > farthest) {
            farthest = p.Length();
            X = p;
        }
    }
    X.Normalize();
    const CBRepPoint Z = NormalisedOf(normal);
    // Z, X and Y in this order form a right-handed frame, so a positive area means
    // counterclockwise as seen from the tip of the normal.
    const CBRepPoint Y = NormalisedOf(CrossProduct(Z, X));
    for (CBRepPoint& p : points) p = CBRepPoint(p * X, p * Y, p * Z);
    return SignedArea(points) > 0;
}

bool IsLoopOnPositiveSide(const SpaceLoop& loop, const CBRepPoint& normal, const CBRepPoint& axisPoint,
                          const CBRepPoint& axisDirection) {
    // B is square to both the normal and the axis, so the product with it below is a signed
    // distance to one side of the axis.
    const CBRepPoint B = NormalisedOf(CrossProduct(normal, axisDirection));
    std::vector<CBRepPoint> points;
    for (const CBRepNURBSCurve& c : loop) c.CollectLoopPoints(points);
    int positive = 0, negative = 0;
    for (const CBRepPoint& p : points) {
        CBRepPoint onAxis;
        ProjectPointOnLine(axisPoint, axisDirection, p, onAxis);
        const double d = (p - onAxis) * B;
        // Points within the tolerance of the axis have no vote; a tie, or no votes at all, gives
        // false.
        if (d > kSideTolerance) ++positive;
        if (d < -kSideTolerance) ++negative;
    }
    return negative < positive;
}

bool PointsCoincide(const CBRepPoint& p, const CBRepPoint& q, const CBRepNURBSSurface&, double tolerance) {
    return (p - q).Length() < tolerance;
}

// Only v is compared, so the two points may lie at quite different u.
bool OnApexLine(const CBRepPoint& p, const CBRepPoint& q, const CBRepNURBSSurface& s) {
    return s.HasApex() && std::fabs(p.Y() - s.ApexParameter()) < kTrimLineTolerance &&
           std::fabs(q.Y() - s.ApexParameter()) < kTrimLineTolerance;
}

bool OnPoleLine(const CBRepPoint& p, const CBRepPoint& q, const CBRepNURBSSurface& s) {
    if (!s.HasPoles()) return false;
    auto near = [](double a, double b) { return std::fabs(a - b) < kTrimLineTolerance; };
    // Both points must be on the same pole line; one on each does not count.
    return (near(p.Y(), s.FirstPoleParameter()) && near(q.Y(), s.FirstPoleParameter())) ||
           (near(p.Y(), s.SecondPoleParameter()) && near(q.Y(), s.SecondPoleParameter()));
}

int ClassifyTrimGap(const CBRepPoint& p, const CBRepPoint& q, const CBRepNURBSSurface& s) {
    // Tested first, so coinciding points on the apex line give 1 and not 2.
    if (PointsCoincide(p, q, s, kTrimLineTolerance)) return 1;
    if (OnApexLine(p, q, s)) return 2;
    return 0;
}

// The order matters: the end of a is compared with the start of b, not the reverse.
bool CurvesJoin(const CBRepNURBSCurve& a, const CBRepNURBSCurve& b) {
    return a.Degree() == 1 && b.Degree() == 1 &&
           (a.LastControlPoint() - b.FirstControlPoint()).Length() < kJoinTolerance;
}

bool TrimCurvesJoin(const CBRepNURBSTrimCurve& a, const CBRepNURBSTrimCurve& b) {
    return a.Degree() == 1 && b.Degree() == 1 &&
           (a.LastControlPoint() - b.FirstControlPoint()).Length() < kJoinTolerance;
}

int MaxTrimCurveDegree(const TrimLoop& loop) {
    int degree = 0;
    for (const CBRepNURBSTrimCurve& c : loop) degree = std::max(degree, c.Degree());
    return degree;
}

int DebugPrintTrimLoop(const TrimLoop& loop) {
    for (const CBRepNURBSTrimCurve& c : loop) c.DebugPrint();
    return int(loop.size());
}
