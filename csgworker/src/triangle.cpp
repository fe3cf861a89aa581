#include "meru/csgworker/triangle.h"

#include "meru/csgworker/raytarget.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace meru::csgworker {

namespace {

constexpr double kParallel = 1e-10;
constexpr double kNearVertex = 1e-10;
constexpr double kNearEnd = 0.9999999999;
constexpr double kMinEdge = 0.000001;

// Children of each cutting case: vertex slots 0..2 are V0..V2, 3..5 the meeting points M0..M2.
struct SplitRow {
    int codes;  // e0 * 16 + e1 * 4 + e2
    int count;
    int child[3][3];
};

constexpr int key(int e0, int e1, int e2) { return e0 * 16 + e1 * 4 + e2; }

constexpr SplitRow kSplitRows[] = {
    {key(0, 0, 0), 0, {}},
    {key(0, 0, 2), 1, {{5, 1, 2}}},
    {key(0, 2, 0), 1, {{0, 1, 4}}},
    {key(0, 2, 1), 2, {{0, 1, 4}, {0, 4, 2}}},
    {key(0, 2, 2), 2, {{0, 1, 4}, {4, 2, 5}}},
    {key(0, 2, 3), 2, {{0, 1, 4}, {0, 4, 2}}},
    {key(1, 0, 2), 2, {{0, 1, 5}, {5, 1, 2}}},
    {key(1, 1, 1), 0, {}},
    {key(1, 1, 2), 1, {{0, 1, 5}}},
    {key(1, 2, 1), 1, {{0, 4, 2}}},
    {key(1, 2, 2), 2, {{0, 1, 5}, {5, 4, 2}}},
    {key(1, 3, 2), 2, {{0, 1, 5}, {5, 1, 2}}},
    {key(2, 0, 0), 1, {{0, 3, 2}}},
    {key(2, 0, 2), 2, {{0, 3, 5}, {5, 1, 2}}},
    {key(2, 1, 0), 2, {{0, 3, 2}, {3, 1, 2}}},
    {key(2, 1, 1), 1, {{3, 1, 2}}},
    {key(2, 1, 2), 2, {{0, 3, 5}, {3, 1, 2}}},
    {key(2, 1, 3), 2, {{0, 3, 2}, {3, 1, 2}}},
    {key(2, 2, 0), 2, {{0, 3, 2}, {3, 1, 4}}},
    {key(2, 2, 1), 2, {{3, 1, 4}, {0, 4, 2}}},
    {key(2, 2, 2), 0, {}},
    {key(2, 2, 3), 3, {{0, 4, 2}, {0, 3, 4}, {3, 1, 4}}},
    {key(2, 3, 0), 2, {{0, 3, 2}, {3, 1, 2}}},
    {key(2, 3, 2), 3, {{0, 3, 5}, {3, 2, 5}, {3, 1, 2}}},
    {key(3, 0, 2), 2, {{0, 1, 5}, {1, 2, 5}}},
    {key(3, 2, 1), 2, {{0, 1, 4}, {0, 4, 2}}},
    {key(3, 2, 2), 3, {{0, 1, 4}, {0, 4, 5}, {5, 4, 2}}},
};

const SplitRow* findRow(int codes) {
    for (const SplitRow& row : kSplitRows)
        if (row.codes == codes) return &row;
    return nullptr;
}

double cross2(Point2 a, Point2 b) { return a.u * b.v - a.v * b.u; }
Point2 sub2(Point2 a, Point2 b) { return {a.u - b.u, a.v - b.v}; }

}  // namespace

namespace {

CCSGPoint normalOf(const CCSGPoint& p, const CCSGPoint& q, const CCSGPoint& r) {
    return (q - p).Cross(r - p).Normalized();
}

}  // namespace

// The normal from the given corners rather than from V just written: the reads then need not wait
// for the writes.
CCSGTriangle::CCSGTriangle(const CCSGPoint& p, const CCSGPoint& q, const CCSGPoint& r)
    : V{p, q, r}, n(normalOf(p, q, r)) {}

void CCSGTriangle::ComputeNormal() { n = normalOf(V[0], V[1], V[2]); }

void CCSGTriangle::ComputeCentroid() { centroid = (V[0] + V[1] + V[2]) / 3.0; }

void CCSGTriangle::ComputeBox() {
    const auto lower = [](double a, double b, double c) { return std::min(std::min(a, b), c); };
    const auto higher = [](double a, double b, double c) { return std::max(std::max(a, b), c); };
    boxMin = {lower(V[0].x, V[1].x, V[2].x), lower(V[0].y, V[1].y, V[2].y), lower(V[0].z, V[1].z, V[2].z)};
    boxMax = {higher(V[0].x, V[1].x, V[2].x), higher(V[0].y, V[1].y, V[2].y), higher(V[0].z, V[1].z, V[2].z)};
}

void CCSGTriangle::Refresh() {
    ComputeNormal();
    ComputeCentroid();
    ComputeBox();
}

TriangleQuality CCSGTriangle::Quality() const {
    TriangleQuality q;
    q.a = (V[2] - V[1]).Length();
    q.b = (V[0] - V[2]).Length();
    q.c = (V[1] - V[0]).Length();
    q.s = (q.a + q.b + q.c) / 2;
    const double a = q.a, b = q.b, c = q.c;
    q.alpha[0] = std::acos((b * b + c * c - a * a) / (2 * b * c));
    q.alpha[1] = std::acos((a * a + c * c - b * b) / (2 * c * a));
    q.alpha[2] = std::acos((a * a + b * b - c * c) / (2 * a * b));
    // The area from the cross product of the two sides at the corner facing the longest one: Heron's
    // formula loses a needle's area (s less its longest side rounds to 0), and a needle of a closed
    // surface taken for a triangle of none leaves it open.
    const int apex = a >= b && a >= c ? 0 : (b >= c ? 1 : 2);
    const CCSGPoint& o = V[apex];
    const double area = (V[(apex + 1) % 3] - o).Cross(V[(apex + 2) % 3] - o).Length() / 2;
    q.R = area > 0 ? a * b * c / (4 * area) : HUGE_VAL;
    q.r = area / q.s;
    q.ratio = q.r / q.R;
    return q;
}

namespace {

// No area to speak of: an edge below the cuts' smallest, or corners on one line.
bool withoutArea(const TriangleQuality& q) {
    return std::isnan(q.ratio) || q.ratio <= 0 || std::fabs(q.a) < kMinEdge || std::fabs(q.b) < kMinEdge ||
           std::fabs(q.c) < kMinEdge;
}

// The largest coordinate, in magnitude, of the points: the size the joining distance is taken of.
double largestCoordinate(std::initializer_list<CCSGPoint> points) {
    double size = 0;
    for (const CCSGPoint& p : points) size = std::max({size, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    return size;
}

}  // namespace

bool CCSGTriangle::TestDegenerate() {
    double longest = 0;
    for (int i = 0; i < 3; ++i) longest = std::max(longest, (V[(i + 1) % 3] - V[i]).Length());
    const double height = (V[1] - V[0]).Cross(V[2] - V[0]).Length() / longest;
    degenerate =
        !(height >= kJoinRelative * largestCoordinate({V[0], V[1], V[2]}));  // also for corners at one point (NaN)
    return degenerate;
}

// An operand's slivers stay: each is part of a closed surface, which leaving it out would open.
bool CCSGTriangle::TestWithoutArea() {
    degenerate = withoutArea(Quality());
    return degenerate;
}

bool CCSGTriangle::IntersectEdge(const CCSGPoint& p1, const CCSGPoint& p2, const CCSGTriangle& t, double& u) {
    double g = (p2 - p1).Dot(t.n);
    if (std::fabs(g) < kParallel) {
        u = kLargest;
        return false;
    }
    u = -((p1 - t.V[0]).Dot(t.n)) / g;
    return true;
}

namespace {

// A meeting point at u along the edge from a to b is taken as a corner when it lies within 1e-10 of
// the edge's length from it and within the closing pass's joining distance: a longer step would open
// the result.
int meetingCode(double u, const CCSGPoint& a, const CCSGPoint& b) {
    if (u >= kNearVertex && u <= kNearEnd) return kInsideEdge;
    const double step = (u < kNearVertex ? u : 1 - u) * (b - a).Length();
    if (!(step <= kJoinRelative * largestCoordinate({a, b}))) return kInsideEdge;
    return u < kNearVertex ? kAtStart : kAtEnd;
}

// A meeting a hair beyond a corner (within 1e-10 of the edge's length and the joining distance) is at
// the corner: a corner that lies in the plane but whose last bits put it just off it, on the side of
// the edge's far end, meets the plane as one exactly on it does. Else the side from it along the
// plane has no end there, and the cut along it stops short at the other corner.
bool atCornerBeyond(double& u, const CCSGPoint& a, const CCSGPoint& b) {
    if (!(u > -kNearVertex && u < 1 + kNearVertex) || (u >= 0 && u <= 1)) return false;
    const double step = (u < 0 ? -u : u - 1) * (b - a).Length();
    if (!(step <= kJoinRelative * largestCoordinate({a, b}))) return false;
    u = u < 0 ? 0 : 1;
    return true;
}

}  // namespace

void CCSGTriangle::EdgeIntersections(const CCSGTriangle& t) {
    for (int i = 0; i < 3; ++i) {
        double u;
        if (IntersectEdge(V[i], V[(i + 1) % 3], t, u) &&
            ((u >= 0 && u <= 1) || atCornerBeyond(u, V[i], V[(i + 1) % 3]))) {
            edgeCode[i] = meetingCode(u, V[i], V[(i + 1) % 3]);
            edgeParam[i] = u;
        } else {
            edgeCode[i] = kNoMeeting;
            edgeParam[i] = kLargest;
        }
    }
}

int CCSGTriangle::SideOfPlane(const CCSGTriangle& t) const {
    bool below = false, above = false;
    for (const CCSGPoint& v : V) {
        double d = (v - t.V[0]).Dot(t.n);
        below |= d < 0;
        above |= d > 0;
    }
    if (!below) return 0;
    if (!above) return 1;
    return 3;
}

void CCSGTriangle::ParamsT(const CCSGPoint& linePoint, const CCSGPoint& lineDir) {
    intervalMin = kLargest;
    intervalMax = -kLargest;
    for (int i = 0; i < 3; ++i) {
        const CCSGPoint& a = V[i];
        const CCSGPoint& b = V[(i + 1) % 3];
        CCSGPoint m;
        switch (edgeCode[i]) {
        case kAtStart: m = a; break;
        case kAtEnd: m = b; break;
        case kInsideEdge: m = a + (b - a) * edgeParam[i]; break;
        default: continue;
        }
        if (auto lambda = ProjectOnLine(m, linePoint, lineDir)) {
            intervalMin = std::min(intervalMin, *lambda);
            intervalMax = std::max(intervalMax, *lambda);
        }
    }
}

int CCSGTriangle::Split(SplitPieces& out) const {
    out.count = 0;
    const SplitRow* row = findRow(key(edgeCode[0], edgeCode[1], edgeCode[2]));
    if (!row) return 0;
    CCSGPoint slot[6] = {V[0], V[1], V[2]};
    for (int i = 0; i < 3; ++i)
        if (edgeCode[i] != kNoMeeting) slot[3 + i] = V[i] + (V[(i + 1) % 3] - V[i]) * edgeParam[i];
    for (int c = 0; c < row->count; ++c) {
        CCSGTriangle child(slot[row->child[c][0]], slot[row->child[c][1]], slot[row->child[c][2]]);
        child.operand = operand;
        child.coplanar = coplanar;
        child.shift = shift;
        child.ComputeBox();
        child.ComputeCentroid();
        child.ComputeNormal();
        if (child.TestDegenerate()) continue;
        out.child[out.count++] = std::move(child);
    }
    return row->count + 1;
}

bool CCSGTriangle::RayHits(const CCSGPoint& origin, const CCSGPoint& dir) const {
    RayTarget target{{V[0], V[1], V[2]}, n, DropAxis(n)};
    return RayCrosses(target, origin, dir);
}

void CCSGTriangle::Flip() {
    std::swap(V[1], V[2]);
    Refresh();
}

void CCSGTriangle::ShiftAlongNormal() {
    if (shift == 1) return;
    ComputeNormal();
    for (CCSGPoint& v : V) v = v + n * kCoplanarShift;
    shift = 1;
    Refresh();
}

void CCSGTriangle::ShiftAgainstNormal() {
    if (shift == 2) return;
    ComputeNormal();
    for (CCSGPoint& v : V) v = v - n * kCoplanarShift;
    shift = 2;
    Refresh();
}

void CCSGTriangle::UndoShift() {
    if (shift == 1)
        ShiftAgainstNormal();
    else if (shift == 2)
        ShiftAlongNormal();
    shift = 0;
}

void CCSGTriangle::ShiftCoplanar(int code) {
    enum Move { kStay, kAlong, kAgainst };
    // Rows: code 0..3; columns: flags 1 operand A, flags 1 operand B, flags 2.
    static constexpr Move kMoves[4][3] = {
        {kAgainst, kAgainst, kAlong},
        {kAlong, kAgainst, kAlong},
        {kAgainst, kAlong, kAgainst},
        {kAgainst, kAlong, kAgainst},
    };
    if (code < 0 || code > 3 || (coplanar != 1 && coplanar != 2)) return;
    int column = coplanar == 2 ? 2 : operand == 2 ? 1 : 0;
    switch (kMoves[code][column]) {
    case kAlong: ShiftAlongNormal(); break;
    case kAgainst: ShiftAgainstNormal(); break;
    case kStay: break;
    }
}

bool BoxesOverlap(const CCSGTriangle& t1, const CCSGTriangle& t2) {
    for (int a = 0; a < 3; ++a)
        if (!(t1.boxMax[a] > t2.boxMin[a] && t2.boxMax[a] > t1.boxMin[a])) return false;
    return true;
}

bool KnifeEdgeOn(const CCSGTriangle& q, const CCSGTriangle& p) {
    int inPlane = 0;
    for (const CCSGPoint& v : p.V) inPlane += (v - q.V[0]).Dot(q.n) == 0;
    return inPlane == 2 && q.SideOfPlane(p) == 3;
}

namespace {

// Boxes that overlap or only touch.
bool BoxesMeet(const CCSGTriangle& a, const CCSGTriangle& b) {
    for (int k = 0; k < 3; ++k)
        if (a.boxMax[k] < b.boxMin[k] || b.boxMax[k] < a.boxMin[k]) return false;
    return true;
}

// True when an axis shows the two triangles farther apart than margin: the crossings of an edge of
// one with an edge of the other (the axis of two long slanted triangles that pass each other), then
// their normals. On a crossing the two corners of each crossed edge fall in one place, so each
// triangle is taken at an edge's first corner and at its third corner; the margin covers the
// rounding. NaN never parts them.
bool Apart(const CCSGTriangle& a, const CCSGTriangle& b, double margin) {
    auto apart = [](double a0, double a1, double b0, double b1, double allowed) {
        const double g = std::max(std::min(b0, b1) - std::max(a0, a1), std::min(a0, a1) - std::max(b0, b1));
        return g > allowed;
    };
    const CCSGPoint eb[3] = {b.V[1] - b.V[0], b.V[2] - b.V[1], b.V[0] - b.V[2]};
    for (int i = 0; i < 3; ++i) {
        const CCSGPoint u = a.V[(i + 1) % 3] - a.V[i];
        for (int j = 0; j < 3; ++j) {
            const CCSGPoint d = u.Cross(eb[j]);
            const double a0 = a.V[i].Dot(d), a2 = a.V[(i + 2) % 3].Dot(d);
            const double b0 = b.V[j].Dot(d), b2 = b.V[(j + 2) % 3].Dot(d);
            if (apart(a0, a2, b0, b2, 0) && apart(a0, a2, b0, b2, margin * std::sqrt(d.Dot(d)))) return true;
        }
    }
    for (const CCSGPoint& n : {a.n, b.n}) {  // of unit length
        const double a0 = a.V[0].Dot(n), a1 = a.V[1].Dot(n), a2 = a.V[2].Dot(n);
        const double b0 = b.V[0].Dot(n), b1 = b.V[1].Dot(n), b2 = b.V[2].Dot(n);
        if (apart(std::min(a0, std::min(a1, a2)), std::max(a0, std::max(a1, a2)), std::min(b0, std::min(b1, b2)),
                  std::max(b0, std::max(b1, b2)), margin))
            return true;
    }
    return false;
}

}  // namespace

bool MayCutEachOther(const CCSGTriangle& a, const CCSGTriangle& b) {
    if (!BoxesOverlap(a, b) && !(BoxesMeet(a, b) && (KnifeEdgeOn(a, b) || KnifeEdgeOn(b, a)))) return false;
    const double size = largestCoordinate({a.V[0], a.V[1], a.V[2], b.V[0], b.V[1], b.V[2]});
    return !Apart(a, b, kApartRelative * size);
}

Line Intersection(const CCSGTriangle& q, const CCSGTriangle& p) {
    Line line;
    const CCSGPoint& nq = q.n;
    const CCSGPoint& np = p.n;
    CCSGPoint d = nq.Cross(np);
    if (d.Length() < kParallel) return line;
    double ax = std::fabs(d.x), ay = std::fabs(d.y), az = std::fabs(d.z);
    int axis = ax >= ay && ax >= az ? 0 : ay >= az ? 1 : 2;
    double det = d[axis];
    if (std::fabs(det) < kParallel) return line;
    double hq = nq.Dot(q.V[0]);
    double hp = np.Dot(p.V[1]);
    // Unknowns (i, j) follow the axis cyclically, so that the determinant is d's component.
    int i = (axis + 1) % 3, j = (axis + 2) % 3;
    double xi = (hq * np[j] - nq[j] * hp) / det;
    double xj = (nq[i] * hp - hq * np[i]) / det;
    double c[3] = {0, 0, 0};
    c[i] = xi;
    c[j] = xj;
    line.found = true;
    line.point = {c[0], c[1], c[2]};
    line.dir = d / d.Length();
    return line;
}

std::optional<double> ProjectOnLine(const CCSGPoint& x, const CCSGPoint& linePoint, const CCSGPoint& lineDir) {
    double dd = lineDir.Dot(lineDir);
    if (std::fabs(dd) < kParallel) return std::nullopt;
    return (x - linePoint).Dot(lineDir) / dd;
}

bool PointInTriangle2D(Point2 p, Point2 a, Point2 b, Point2 c) {
    Point2 ab = sub2(b, a), ac = sub2(c, a), ap = sub2(p, a);
    double det = cross2(ab, ac);
    if (std::fabs(det) < kParallel) return false;
    double s = cross2(ap, ac) / det;
    double t = cross2(ab, ap) / det;
    return s >= -1e-10 && t >= -1e-10 && s + t <= 1.0000000001;
}

bool SegmentsCross2D(Point2 p0, Point2 p1, Point2 q0, Point2 q1) {
    Point2 r = sub2(p1, p0), d = sub2(q1, q0), w = sub2(q0, p0);
    double det = cross2(r, d);
    if (std::fabs(det) < kParallel) return false;
    double s = cross2(w, d) / det;
    double t = cross2(w, r) / det;
    return s > 0 && s < 1 && t > 0 && t < 1;
}

bool CoplanarOverlap(const CCSGTriangle& a, const CCSGTriangle& b) {
    CCSGPoint f = (a.V[0] + a.V[1] + a.V[2] + b.V[0] + b.V[1] + b.V[2]) / 6.0;
    int k = 0;
    double far = -1;
    for (int i = 0; i < 3; ++i) {
        double d = (a.V[i] - f).Length();
        if (d > far) {
            far = d;
            k = i;
        }
    }
    CCSGPoint u = (a.V[k] - f).Normalized();
    CCSGPoint w = (a.V[1] - a.V[0]).Cross(a.V[2] - a.V[0]).Normalized();
    CCSGPoint v = w.Cross(u).Normalized();
    auto plane = [&](const CCSGPoint& x) { return Point2{(x - f).Dot(u), (x - f).Dot(v)}; };
    Point2 pa[3], pb[3];
    for (int i = 0; i < 3; ++i) {
        pa[i] = plane(a.V[i]);
        pb[i] = plane(b.V[i]);
    }
    for (int i = 0; i < 3; ++i)
        if (PointInTriangle2D(pa[i], pb[0], pb[1], pb[2])) return true;
    for (int i = 0; i < 3; ++i)
        if (PointInTriangle2D(pb[i], pa[0], pa[1], pa[2])) return true;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (SegmentsCross2D(pa[i], pa[(i + 1) % 3], pb[j], pb[(j + 1) % 3])) return true;
    return false;
}

bool SideAlongCutLine(const CCSGTriangle& q, const CCSGTriangle& p) {
    // A corner's distance from the cut line is its distance from p's plane over the sine of the angle
    // between the planes; most pairs have no two corners that near the plane at all.
    const double join = kJoinRelative * largestCoordinate({q.V[0], q.V[1], q.V[2]});
    double off[3];
    int near = 0;
    for (int k = 0; k < 3; ++k) {
        off[k] = std::fabs((q.V[k] - p.V[0]).Dot(p.n));
        near += off[k] <= join;
    }
    if (near < 2) return false;
    const double reach = join * q.n.Cross(p.n).Length();
    return (off[0] <= reach) + (off[1] <= reach) + (off[2] <= reach) >= 2;
}

namespace {

// A face moved off the face it shares with the other operand (q.shift) goes back by as much once
// the cuts are made. Cut by an unmoved partner's plane where that plane stands, its cut points
// would land beside the partner after the move back, off by the shift over the tangent of the
// angle between the faces: nothing for a partner square to q, an open crack across the foot of a
// slanted face resting on the shared face. It is cut by the partner's plane moved with it (the
// partner's first corner and normal, all that the cut reads), and its cuts land on the partner.
CCSGTriangle PlaneMovedWith(const CCSGTriangle& q, const CCSGTriangle& p) {
    CCSGTriangle moved;
    moved.V[0] = p.V[0] + q.n * (q.shift == 1 ? kCoplanarShift : -kCoplanarShift);
    moved.n = p.n;
    return moved;
}

}  // namespace

bool CutByPartner(CCSGTriangle& q, CCSGTriangle& p, SplitPieces& out) {
    out.count = 0;
    if (!BoxesOverlap(q, p)) {
        if (!BoxesMeet(q, p) || !KnifeEdgeOn(q, p)) return false;
    } else if (q.SideOfPlane(p) != 3 || (p.SideOfPlane(q) != 3 && !KnifeEdgeOn(q, p))) {
        return false;
    }
    if (SideAlongCutLine(q, p)) return false;
    Line line = Intersection(q, p);
    if (!line.found) return false;
    if (q.shift != 0 && p.shift == 0)
        q.EdgeIntersections(PlaneMovedWith(q, p));
    else
        q.EdgeIntersections(p);
    p.EdgeIntersections(q);
    q.ParamsT(line.point, line.dir);
    p.ParamsT(line.point, line.dir);
    if (!(q.intervalMax > p.intervalMin && q.intervalMin < p.intervalMax)) return false;
    return q.Split(out) != 0;
}

}  // namespace meru::csgworker
