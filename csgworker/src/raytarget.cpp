/*
 * Tests rays, segments and points against single triangles. Each test first measures against the
 * triangle's plane, then decides within it, either in two coordinates with one axis dropped or by
 * distances from the sides. The tolerances are true distances only if the target's normal has unit
 * length.
 */
#include "meru/csgworker/raytarget.h"

#include <cmath>

namespace meru::csgworker {

// The normal's largest component names the axis to drop, which keeps the projected triangle
// widest: (0, 3, 4) gives 2.
int DropAxis(const CCSGPoint& n) {
    CCSGPoint nn = n.Normalized();
    double ax = std::fabs(nn.x), ay = std::fabs(nn.y), az = std::fabs(nn.z);
    return ax >= ay && ax >= az ? 0 : ay >= az ? 1 : 2;
}

bool RayCrosses(const RayTarget& t, const CCSGPoint& origin, const CCSGPoint& dir) {
    double dn = dir.Dot(t.n);
    if (std::fabs(dn) < 1e-10) return false;
    double along = -((origin - t.V[0]).Dot(t.n)) / dn;
    if (along < 0) return false;
    CCSGPoint x = origin + dir * along;
    int i0 = t.drop == 0 ? 1 : 0;
    int i1 = t.drop == 2 ? 1 : 2;
    double e1u = t.V[1][i0] - t.V[0][i0], e1v = t.V[1][i1] - t.V[0][i1];
    double e2u = t.V[2][i0] - t.V[0][i0], e2v = t.V[2][i1] - t.V[0][i1];
    double wu = x[i0] - t.V[0][i0], wv = x[i1] - t.V[0][i1];
    double det = e1u * e2v - e1v * e2u;
    if (std::fabs(det) < 1e-10) return false;
    // s and r are the weights of V[1] and V[2]. For corners (0,0), (4,0), (0,4) and a hit at
    // (1,1), det is 16 and both are 4 / 16 = 0.25. Hits on the border fail.
    double s = (wu * e2v - wv * e2u) / det;
    double r = (e1u * wv - e1v * wu) / det;
    return s >= 1e-10 && r >= 1e-10 && s + r <= 0.9999999999;
}

namespace {

// x lies within tol of the triangle, x being a point of its plane.
bool nearInPlane(const RayTarget& t, const CCSGPoint& x, double tol) {
    for (int i = 0; i < 3; ++i) {
        // Points into the triangle when its corners turn counter-clockwise about n. Scaling tol by
        // its length saves a division.
        const CCSGPoint inward = t.n.Cross(t.V[(i + 1) % 3] - t.V[i]);
        if (!((x - t.V[i]).Dot(inward) >= -tol * inward.Length())) return false;
    }
    return true;
}

// The distance of two segments.
double segmentDistance(const CCSGPoint& p1, const CCSGPoint& q1, const CCSGPoint& p2, const CCSGPoint& q2) {
    const CCSGPoint d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const double a = d1.Dot(d1), e = d2.Dot(d2), f = d2.Dot(r), c = d1.Dot(r), b = d1.Dot(d2);
    auto clamp01 = [](double v) { return v < 0 ? 0.0 : v > 1 ? 1.0 : v; };
    double s = 0, t = 0;
    if (a <= 0 && e <= 0) return r.Length();
    if (a <= 0) {
        t = clamp01(f / e);
    } else if (e <= 0) {
        s = clamp01(-c / a);
    } else {
        const double denom = a * e - b * b;
        // Parallel segments have no single nearest pair, so s starts at 0. Wherever t is then
        // clamped, s is worked out anew for that end.
        s = denom > 0 ? clamp01((b * f - c * e) / denom) : 0;
        t = (b * s + f) / e;
        if (t < 0) {
            t = 0;
            s = clamp01(-c / a);
        } else if (t > 1) {
            t = 1;
            s = clamp01((b - c) / a);
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).Length();
}

}  // namespace

bool SegmentMeets(const RayTarget& t, const CCSGPoint& p, const CCSGPoint& q, double tol) {
    const double dp = (p - t.V[0]).Dot(t.n), dq = (q - t.V[0]).Dot(t.n);
    const bool pOn = !(std::fabs(dp) > tol), qOn = !(std::fabs(dq) > tol);
    if (pOn && qOn) {
        const double length = (q - p).Length();
        if (!(length > 4 * tol)) return true;
        // Cutting 2 * tol off both ends keeps a mere touch at an end from counting.
        const CCSGPoint a = p + (q - p) * (2 * tol / length), b = q + (p - q) * (2 * tol / length);
        if (nearInPlane(t, a, tol) || nearInPlane(t, b, tol)) return true;
        for (int i = 0; i < 3; ++i)
            if (!(segmentDistance(a, b, t.V[i], t.V[(i + 1) % 3]) > tol)) return true;
        return false;
    }
    // One end on the plane, or both on one side, is no crossing.
    if (pOn || qOn || (dp > 0) == (dq > 0)) return false;
    // With dp = 3 and dq = -1 the crossing lies 3 / 4 of the way to q.
    return nearInPlane(t, p + (q - p) * (dp / (dp - dq)), tol);
}

bool PointNear(const RayTarget& t, const CCSGPoint& p, double tol) {
    const double d = (p - t.V[0]).Dot(t.n);
    if (std::fabs(d) > tol) return false;
    // A NaN distance passes the test above and counts as near here.
    return !(std::fabs(d) <= tol) || nearInPlane(t, p - t.n * d, tol);
}

}  // namespace meru::csgworker
