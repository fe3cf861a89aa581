#include "CBRepContur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Bound.h"
#include "CVec3.h"
#include "Circle_Arc.h"
#include "Contur.h"
#include "Diagnostics.h"
#include "PLine.h"

namespace {
constexpr double kAngleTolerance = 1e-6;
constexpr double kFanTolerance = 1e-10;
constexpr double kSameVec = 0.001;  // CVec3::equals
constexpr double kShortNormal = 0.001;
constexpr double kLineTolerance = 0.001;
constexpr double kPlaneTolerance = 0.016;
constexpr const char* kInvalidLoop =
    "CBRepContur::UpdateNormal: invalid source contur (doesn't uniquely define a plane)";

// The tolerances above hold for loops of a unit and more across; a smaller loop (a part scaled
// down, a fine detail) gets them times its size (the shortest normal times its square), so that
// it is no less planar than the same loop made larger.
double loopScale(const std::vector<CBRepPoint>& points) {
    if (points.empty()) return 1;
    CVec3 lo = CVec3(points.front()), hi = lo;
    for (const CBRepPoint& q : points) {
        const CVec3 v = CVec3(q);
        lo = CVec3(std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z));
        hi = CVec3(std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z));
    }
    return std::min(1.0, std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}));
}

// Whether an edge of the open point list (a point and the next) is run a second time, points
// compared as CVec3::equals does. On a grid of twice the comparison's tolerance, the points that
// equal a point lie in its cell or a neighbouring one (a tolerance clear of the farther cells,
// whatever the rounding). The edges are sorted by the cell of their start; walking the cells in
// that order, the cells beside each lie ahead in the order of the cells before, so nine marks
// that only move on find them all, each a run of the order.
bool repeatsAnEdge(const std::vector<CVec3>& p) {
    constexpr double kCell = 2 * kSameVec;
    // A cell: its x and y numbers in one word (in the order of x, then y), and its z number.
    struct Cell {
        uint64_t xy;
        long long z;
        bool operator<(const Cell& o) const { return xy != o.xy ? xy < o.xy : z < o.z; }
    };
    // Far and non-finite coordinates lie in the outermost cells.
    const auto number = [](double v, double limit) {
        const double c = std::floor(v / kCell);
        return static_cast<long long>(c > -limit ? (c < limit ? c : limit) : -limit);
    };
    constexpr double kXY = 2147483646.0;  // cells along x and y, with one more each way in 32 bits
    const auto xy = [](long long x, long long y) {
        return uint64_t(x + 2147483648LL) << 32 | uint64_t(y + 2147483648LL);
    };
    if (p.size() < 3) return false;
    const size_t edges = p.size() - 1;
    std::vector<std::pair<Cell, size_t>> starts(edges);
    for (size_t i = 0; i < edges; ++i)
        starts[i] = {{xy(number(p[i].x, kXY), number(p[i].y, kXY)), number(p[i].z, 1e15)}, i};
    // Merged, not partitioned: a loop's cells come in runs that rise and fall, which pick bad pivots.
    std::stable_sort(starts.begin(), starts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t mark[9] = {};
    for (size_t first = 0, end = 0; first < edges; first = end) {
        const Cell c = starts[first].first;
        while (end < edges && starts[end].first.xy == c.xy && starts[end].first.z == c.z) ++end;
        const long long x = (long long)(c.xy >> 32) - 2147483648LL, y = (long long)(c.xy & 0xFFFFFFFFu) - 2147483648LL;
        for (int k = 0; k < 9; ++k) {
            // The cells beside c with the same x and y offsets: a run of the order.
            const Cell from{xy(x + k / 3 - 1, y + k % 3 - 1), c.z - 1};
            size_t& at = mark[k];
            while (at < edges && starts[at].first < from) ++at;
            for (size_t q = at; q < edges && starts[q].first.xy == from.xy && starts[q].first.z <= c.z + 1; ++q)
                for (size_t r = first; r < end; ++r) {
                    const size_t i = starts[r].second, j = starts[q].second;
                    if (j != i && p[j].equals(p[i]) && p[j + 1].equals(p[i + 1])) return true;
                }
        }
    }
    return false;
}

// Where one segment's points lie in the loop's list, and whether they are the polygon of an arc
// that is not a full circle.
struct SegmentPoints {
    size_t first = 0, last = 0;
    bool openArc = false;
};

// An arc's polygon is stepped from angles turned into radians with 3.14159, so its ends miss the
// points where the neighbouring segments begin and end by up to a millionth of the radius; where
// the polygon ends a little beyond a tangent line that continues it, the loop folds back on itself
// and the faces swept from it cross. Each end of an open arc's polygon is therefore put on the point
// the neighbouring segment shares with it (within the contour's closure tolerance), so that the loop
// runs on without a gap and the neighbours' own points stay where they are.
void joinArcPolygons(std::vector<CBRepPoint>& points, const std::vector<SegmentPoints>& segments, double tolerance) {
    const size_t n = segments.size();
    if (n < 2) return;
    const auto snap = [&](size_t own, size_t neighbour) {
        const CVec3 shared(points[neighbour]);
        if (Distance(CVec3(points[own]), shared) <= tolerance) points[own] = CBRepPoint(shared);
    };
    for (size_t i = 0; i < n; ++i) {
        if (!segments[i].openArc) continue;
        snap(segments[i].first, segments[(i + n - 1) % n].last);
        snap(segments[i].last, segments[(i + 1) % n].first);
    }
}

// The straight edge between two points.
std::unique_ptr<CBRepNURBSCurve> straightEdge(const CBRepPoint& a, const CBRepPoint& b) {
    return std::make_unique<CBRepNURBSCurve>(a, b, -1);
}
}  // namespace

CBRepContur::CBRepContur(const std::vector<CBRepPoint>& points) : m_points(points) { UpdateNormal(); }

CBRepContur::CBRepContur(Contur* source, Edges edges) : m_source(source) {
    if (source) {
        std::optional<CBRepPoint> previous;
        std::vector<SegmentPoints> segments;
        for (int i = 0; i < source->SegmentCount(); ++i) {
            BasisPrimitiv& segment = *source->SegmentAt(i);
            const size_t first = m_points.size();
            appendSegment(segment, previous, edges);
            if (m_points.size() == first) continue;
            const bool arc = segment.Type() == TYPE_CIRCLE_ARC && !static_cast<Circle_Arc&>(segment).IsFullCircle();
            segments.push_back({first, m_points.size() - 1, arc});
        }
        joinArcPolygons(m_points, segments, source->closureTolerance());
    }
    UpdateNormal();
}

CBRepContur::~CBRepContur() = default;

std::unique_ptr<CBRepContur> CBRepContur::Polygon(const std::vector<CBRepPoint>& corners) {
    auto loop = std::make_unique<CBRepContur>();
    for (size_t i = 0; i < corners.size(); ++i) {
        loop->m_points.push_back(corners[i]);
        loop->m_edges.push_back(straightEdge(corners[i], corners[(i + 1) % corners.size()]));
    }
    loop->UpdateNormal();
    return loop;
}

void CBRepContur::appendSegment(BasisPrimitiv& segment, std::optional<CBRepPoint>& previous, Edges edges) {
    const bool made = edges == Edges::made;
    switch (segment.Type()) {
    case TYPE_POINT: {
        const CBRepPoint p(segment.BeginX(), segment.BeginY(), segment.BeginZ());
        m_points.push_back(p);
        if (previous && made) m_edges.push_back(straightEdge(*previous, p));
        previous.emplace(p);
        break;
    }
    case TYPE_LINE: {
        const CBRepPoint b(segment.BeginX(), segment.BeginY(), segment.BeginZ());
        const CBRepPoint e(segment.EndX(), segment.EndY(), segment.EndZ());
        m_points.push_back(b);
        m_points.push_back(e);
        if (made) m_edges.push_back(straightEdge(b, e));
        previous.emplace(e);
        break;
    }
    case TYPE_CIRCLE_ARC: {
        auto& arc = static_cast<Circle_Arc&>(segment);
        if (made) {
            const CVec3 c(arc.CenterX(false), arc.CenterY(false), arc.CenterZ(false));
            CVec3 x = CVec3(arc.BeginPointX(false), arc.BeginPointY(false), arc.BeginPointZ(false)) - c;
            if (x.Length() > 0) x.Normalize();
            CVec3 y = (-arc.Normal()) ^ x;
            if (y.Length() > 0) y.Normalize();
            const bool full =
                std::fabs(arc.BeginAngle()) <= kAngleTolerance && std::fabs(arc.EndAngle() - 360) <= kAngleTolerance;
            const double sweep = full ? 360 : arc.BeginAngle() - arc.EndAngle();
            m_edges.push_back(std::make_unique<CBRepNURBSCurve>(CBRepPoint(c), CBRepPoint(x), CBRepPoint(y),
                                                                arc.Radius(), 0, sweep, -1));
        }
        previous.emplace(arc.EndPointX(false), arc.EndPointY(false), arc.EndPointZ(false));
        std::vector<CBRepPoint> polygon;
        arc.AppendPoints(polygon);
        m_points.insert(m_points.end(), polygon.begin(), polygon.end());
        break;
    }
    case TYPE_PLINE: {
        const auto& pline = static_cast<const PLine&>(segment);
        const int first = PointCount();
        for (int i = 0; i < pline.PointCount(); ++i)
            m_points.emplace_back(pline.PointX(i), pline.PointY(i), pline.PointZ(i));
        for (int i = first; made && i + 1 < PointCount(); ++i)
            m_edges.push_back(straightEdge(m_points[i], m_points[i + 1]));
        if (pline.PointCount() > 0) previous.emplace(m_points.back());
        break;
    }
    default: break;
    }
}

std::vector<CBRepPoint> CBRepContur::Points() const { return m_points; }

std::vector<CBRepNURBSCurve> CBRepContur::Curves() const {
    std::vector<CBRepNURBSCurve> list;
    list.reserve(m_edges.size());
    for (const auto& e : m_edges) list.push_back(*e);
    return list;
}

int CBRepContur::SourceId() const { return m_source ? m_source->Id() : -1; }

void CBRepContur::AddPoint(double x, double y, double z) {
    m_points.emplace_back(x, y, z);
    pointsMoved();
}

void CBRepContur::EncloseInto(Bound& bound) const {
    for (const CBRepPoint& p : m_points) p.EncloseInto(bound);
}

void CBRepContur::Translate(double dx, double dy, double dz) {
    for (CBRepPoint& p : m_points) p.Translate(dx, dy, dz);
    for (auto& e : m_edges) e->Translate(dx, dy, dz);
    pointsMoved();
}

void CBRepContur::Transform(double* m) {
    for (CBRepPoint& p : m_points) p.Transform(m);
    for (auto& e : m_edges) e->Transform(m);
    pointsMoved();
}

void CBRepContur::TransformSource(double* m) {
    if (m_source) m_source->ApplyMatrix(m);
}

void CBRepContur::Flip() {
    std::reverse(m_points.begin(), m_points.end());
    std::reverse(m_edges.begin(), m_edges.end());
    for (auto& e : m_edges) e->Reverse();
    m_normalCurrent = false;
}

void CBRepContur::UpdateNormal() {
    const size_t n = m_points.size();
    if (n <= 2) {
        LogWarning("%s", kInvalidLoop);
        return;
    }
    if (!m_normalCurrent) computeNormal();
    if (*m_repeats) LogWarning("CBRepContur::UpdateNormal: contur intersects itself");
    if (m_shortNormal) LogWarning("%s", kInvalidLoop);
}

void CBRepContur::computeNormal() {
    const size_t n = m_points.size();
    std::vector<CVec3> p;
    p.reserve(n);
    for (const CBRepPoint& q : m_points) p.push_back(CVec3(q));
    if (!m_repeats) m_repeats = repeatsAnEdge(p);

    // The Newell sum, taken as the fan of triangles about the first point: the same vector from
    // any point of the loop, since the edges' steps add up to nothing.
    const CVec3& g = p[0];
    CVec3 sum;
    CVec3 last = g;
    for (size_t k = 1; k + 1 < n; ++k) {
        const CVec3& d = p[k];
        const CVec3& c = p[k + 1];
        if (c.equals(last)) continue;
        last = c;
        if (g.distToLine(d, c) >= kFanTolerance) sum += (d - g) ^ (c - g);
    }
    m_normal = CBRepPoint(sum.x, sum.y, sum.z);
    const double scale = loopScale(m_points);
    m_shortNormal = sum.Length() < kShortNormal * scale * scale;
    m_normalCurrent = true;
}

bool CBRepContur::IsPlanar() const {
    const double scale = loopScale(m_points);
    if (!m_normal || m_normal->Length() < kShortNormal * scale * scale) return false;
    const size_t n = m_points.size();
    const CVec3 a = CVec3(m_points[0]);
    size_t ib = 1;
    while (ib < n && CVec3(m_points[ib]).equals(a)) ++ib;
    if (ib >= n) return false;
    const CVec3 b = CVec3(m_points[ib]);
    size_t ic = ib + 1;
    while (ic < n && !(CVec3(m_points[ic]).distToLine(a, b) > kLineTolerance * scale)) ++ic;
    if (ic >= n) return false;
    const CVec3 c = CVec3(m_points[ic]);
    for (size_t i = 1; i < n; ++i)
        if (!(std::fabs(CVec3(m_points[i]).distToPlane(a, b, c)) <= kPlaneTolerance * scale)) return false;
    return true;
}

void CBRepContur::VertexPoints(std::vector<CBRepPoint>& list) const {
    if (!m_edges.empty()) {
        for (const auto& e : m_edges) e->VertexPoints(list);
        return;
    }
    list.insert(list.end(), m_points.begin(), m_points.end());
}

CBRepContur* CBRepContur::Clone() const {
    auto copy = std::make_unique<CBRepContur>();
    copy->m_source = m_source;
    copy->m_points.reserve(m_points.size());
    for (const CBRepPoint& p : m_points) copy->m_points.emplace_back(p.X(), p.Y(), p.Z());
    for (const auto& e : m_edges) copy->m_edges.push_back(std::make_unique<CBRepNURBSCurve>(*e));
    // The same coordinates: what was found of them holds for the copy.
    copy->m_repeats = m_repeats;
    if (m_normalCurrent) {
        copy->m_normal = CBRepPoint(m_normal->X(), m_normal->Y(), m_normal->Z());
        copy->m_shortNormal = m_shortNormal;
        copy->m_normalCurrent = true;
    }
    copy->UpdateNormal();
    return copy.release();
}

void CBRepContur::DebugPrint() const {
    DebugOutput("( ");
    for (size_t i = 0; i < m_points.size(); ++i) {
        if (i > 0) DebugOutput(",");
        m_points[i].DebugPrint();
    }
    DebugOutput(" )\n");
}

void RemoveDuplicatePoints(std::vector<CBRepPoint>& points, double tolerance) {
    if (points.size() < 2) return;
    std::vector<CBRepPoint> kept{points.front()};
    for (size_t i = 1; i < points.size(); ++i)
        if (Distance(CVec3(points[i]), CVec3(kept.back())) > tolerance) kept.push_back(points[i]);
    if (kept.size() > 2 && Distance(CVec3(kept.back()), CVec3(kept.front())) < tolerance) kept.pop_back();
    points = std::move(kept);
}
