/*
 * Represents a flat face as one outer loop and any number of inner loops that cut holes in it. The
 * loops are built from a surface's contours or cloned from loops handed in, and most operations
 * visit them through forEachLoop. The face keeps a normal of its own, copied from the outer loop
 * by UpdateNormal; the constructors and the loop setters don't set it. Call UpdateNormal after
 * building or changing a face, because Draw shows nothing without a normal.
 */
#include "CBRepHolePolygon.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Bound.h"
#include "CMat4.h"
#include "Diagnostics.h"
#include "PickHandles.h"
#include "PolygonTessellation.h"
#include "Surface.h"

// Incremented before use, so the first face gets serial 1; a clone is constructed anew and gets
// its own number.
int CBRepHolePolygon::m_counter = 0;

namespace {
constexpr double kOffPlane = 0.001;
// Far above the rounding of one hole computed twice, far below a part's features.
constexpr double kSameLoop = 1e-9;

// Whether two loops run through the same points in the same order, within kSameLoop of their size.
bool sameLoop(const CBRepContur& a, const CBRepContur& b) {
    if (a.PointCount() != b.PointCount() || a.PointCount() == 0) return false;
    // Starting at 1 keeps the tolerance from dropping below 1e-9 for loops near the origin; with
    // coordinates up to 500 it is 5e-7. Points are compared index by index, so the same hole begun
    // at another corner or run the other way counts as different.
    double size = 1, apart = 0;
    for (int i = 0; i < a.PointCount(); ++i) {
        const CBRepPoint &p = *a.PointAt(i), &q = *b.PointAt(i);
        size = std::max({size, std::fabs(p.X()), std::fabs(p.Y()), std::fabs(p.Z())});
        apart = std::max({apart, std::fabs(p.X() - q.X()), std::fabs(p.Y() - q.Y()), std::fabs(p.Z() - q.Z())});
    }
    return apart <= kSameLoop * size;
}
}  // namespace

// Visits the outer loop first, if there is one, then the holes in the order they were added.
template <class F>
void CBRepHolePolygon::forEachLoop(F f) const {
    if (m_outer) f(*m_outer);
    for (const auto& loop : m_inner) f(*loop);
}

template <class F>
void CBRepHolePolygon::forEachLoop(F f) {
    if (m_outer) f(*m_outer);
    for (auto& loop : m_inner) f(*loop);
}

CBRepHolePolygon::CBRepHolePolygon() : m_serial(++m_counter) {}

CBRepHolePolygon::CBRepHolePolygon(const Surface* surface) : CBRepHolePolygon() {
    if (!surface) return;
    if (surface->OuterContour()) m_outer = std::make_unique<CBRepContur>(surface->OuterContour());
    for (int i = 0; i < surface->InnerContourCount(); ++i) {
        auto loop = std::make_unique<CBRepContur>(surface->InnerContour(i));
        // A hole given twice is one hole: its second loop would put a second wall on the first
        // and, by the odd winding rule, fill the hole in the end faces.
        const auto same = [&](const std::unique_ptr<CBRepContur>& kept) { return sameLoop(*kept, *loop); };
        if (std::any_of(m_inner.begin(), m_inner.end(), same)) {
            LogInfo("CBRepHolePolygon: inner contur %i lies on an inner contur before it and is left out",
                    loop->SourceId());
            continue;
        }
        m_inner.push_back(std::move(loop));
    }
    CheckInnerContours();
}

CBRepHolePolygon::~CBRepHolePolygon() = default;

// Stores a clone, so the caller keeps its own loop; null removes the outer loop.
void CBRepHolePolygon::SetOuterContour(CBRepContur* loop) { m_outer.reset(loop ? loop->Clone() : nullptr); }

// Also stores a clone. The tests for repeated holes and for the plane belong to the surface
// constructor and are not run here.
void CBRepHolePolygon::AddInnerContour(CBRepContur* loop) {
    if (loop) m_inner.emplace_back(loop->Clone());
}

CBRepPoint CBRepHolePolygon::PlaneNormal() {
    if (!Normal()) UpdateNormal();
    return Normal() ? *Normal() : CBRepPoint();
}

void CBRepHolePolygon::CheckInnerContours() {
    if (!m_outer) return;
    m_outer->UpdateNormal();
    if (!m_outer->Normal() || m_outer->PointCount() == 0) return;
    // A copy is normalized, so the outer loop's normal keeps its length. With a unit vector the
    // product below is a length that can be compared with kOffPlane. A loop that fails is logged
    // once and stays in the face.
    CBRepPoint u = *m_outer->Normal();
    u.Normalize();
    const CBRepPoint& p = *m_outer->PointAt(0);
    for (const auto& loop : m_inner)
        for (int i = 0; i < loop->PointCount(); ++i)
            if ((*loop->PointAt(i) - p) * u > kOffPlane) {
                LogError("CBRepHolePolygon: inner contur %i doesn't lie on the surface plane", loop->SourceId());
                break;
            }
}

void CBRepHolePolygon::Draw() {
    if (!Normal()) return;  // a face without a usable outer loop has nothing to show
    PushAttributes();
    glPushName(1);
    glPushName(3);
    glPushName(5);
    glPushName(mriso::PickHandles::handleOf(this));
    // Holds pointers into the loops' own points, so the loops must not change until the drawing is
    // done.
    std::vector<std::vector<const CBRepPoint*>> loops;
    forEachLoop([&](const CBRepContur& loop) {
        auto& points = loops.emplace_back();
        for (int i = 0; i < loop.PointCount(); ++i) points.push_back(loop.PointAt(i));
    });
    mriso::DrawTessellatedLoops(loops, *Normal());
    for (int i = 0; i < 4; ++i) glPopName();
    PopAttributes();
}

void CBRepHolePolygon::EncloseInto(Bound& bound) const {
    forEachLoop([&](const CBRepContur& loop) { loop.EncloseInto(bound); });
}

// Places each point before enclosing it and leaves the face as it is. The box can be tighter than
// one got by turning the finished box with Bound::Transform.
void CBRepHolePolygon::EnclosePlaced(const CMat4& m, Bound& bound) const {
    forEachLoop([&](const CBRepContur& loop) {
        for (int i = 0; i < loop.PointCount(); ++i) (m * *loop.PointAt(i)).EncloseInto(bound);
    });
}

CBRepSurface* CBRepHolePolygon::Clone() const {
    auto* copy = new CBRepHolePolygon();
    copy->SetOuterContour(m_outer.get());
    for (const auto& loop : m_inner) copy->AddInnerContour(loop.get());
    // The two setters above leave the copy without a normal, so it is computed here.
    copy->UpdateNormal();
    return copy;
}

void CBRepHolePolygon::Triangles(std::vector<CCSGTriangle>& list) {
    std::vector<std::vector<CVec3>> loops;
    forEachLoop([&](const CBRepContur& loop) {
        auto& points = loops.emplace_back();
        for (int i = 0; i < loop.PointCount(); ++i) points.push_back(CVec3(*loop.PointAt(i)));
    });
    mriso::AppendMeshTriangles(mriso::TessellateLoops(loops), list);
}

// A polygon of n corners with h holes makes n + 2h - 2 triangles.
std::size_t CBRepHolePolygon::ExpectedTriangles() const {
    std::size_t corners = 0, loops = 0;
    forEachLoop([&](const CBRepContur& loop) {
        corners += mriso::DistinctCorners(std::size_t(loop.PointCount()),
                                          [&](std::size_t i) -> const CBRepPoint& { return *loop.PointAt(int(i)); });
        ++loops;
    });
    // With h holes there are h + 1 loops, so corners + 2 * loops - 4 equals the formula above. A
    // square with a square hole has 8 corners and 2 loops: 8 + 4 - 4 = 8 triangles.
    const std::size_t n = corners + 2 * loops;
    // The test keeps the unsigned subtraction from wrapping for an empty face or a loop of two
    // corners.
    return n > 4 ? n - 4 : 0;
}

// Null tells PlaneParams that the face has no plane.
const CBRepPoint* CBRepHolePolygon::planePoint() const {
    return m_outer && m_outer->PointCount() > 0 ? m_outer->PointAt(0) : nullptr;
}

void CBRepHolePolygon::VertexPoints(std::vector<CBRepPoint>& points) const {
    forEachLoop([&](const CBRepContur& loop) { loop.VertexPoints(points); });
}

void CBRepHolePolygon::Translate(double dx, double dy, double dz) {
    forEachLoop([&](CBRepContur& loop) { loop.Translate(dx, dy, dz); });
}

void CBRepHolePolygon::Transform(double* m) {
    forEachLoop([&](CBRepContur& loop) { loop.Transform(m); });
}

// Turns the holes along with the outer loop, so their directions relative to each other stay the
// same. The face's own normal follows at the next UpdateNormal.
void CBRepHolePolygon::Flip() {
    forEachLoop([](CBRepContur& loop) { loop.Flip(); });
}

void CBRepHolePolygon::UpdateNormal() {
    if (!m_outer) return;
    m_outer->UpdateNormal();
    if (const CBRepPoint* n = m_outer->Normal())
        setNormal(CBRepPoint(n->X(), n->Y(), n->Z()));
    else
        clearNormal();
}

// Changes the contours the loops were made from, not the loops' points. A cloned loop shares its
// source with the original, so applying this to both moves that source twice.
void CBRepHolePolygon::TransformSource(double* m) {
    forEachLoop([&](CBRepContur& loop) { loop.TransformSource(m); });
}

void CBRepHolePolygon::DebugPrint() const {
    const std::string rule(23, '-');
    DebugOutput("%s\n", rule.c_str());
    DebugOutput("CBRepHolePolygon:\n");
    DebugOutput("  Outer Contour:");
    if (m_outer)
        m_outer->DebugPrint();
    else
        DebugOutput("\n");
    for (size_t i = 0; i < m_inner.size(); ++i) {
        DebugOutput("  Inner Contour %d:", static_cast<int>(i));
        m_inner[i]->DebugPrint();
    }
    DebugOutput("%s\n", rule.c_str());
}
