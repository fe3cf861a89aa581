/*
 * Holds a contour as its own clones of points, lines, arcs and polylines, and puts them into a
 * chain where each end meets the next begin. m_chained records whether that order is valid:
 * AddSegment and ChangeOrientation clear it, SortSegments sets it. IsClosed and SnapSegmentEnds
 * sort first when needed, so they may reorder and turn segments. BeginPoint and EndPoint read the
 * first and last segment as they stand, so they describe the chain only after sorting.
 */
#include "Contur.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "CBRepContur.h"
#include "CMat4.h"
#include "ChainCandidates.h"
#include "Circle_Arc.h"
#include "Diagnostics.h"
#include "EngineContext.h"
#include "Line.h"
#include "PLine.h"

namespace {

// The gap under which one segment's end meets the next one's begin: a thousandth, or for a contour
// far out a fixed fraction of its largest coordinate, within which the ends of arcs computed from
// their centres and angles agree.
constexpr double kClosureTolerance = 0.001;
// Takes over once a coordinate exceeds 100: at 1000 the allowed gap is 0.01.
constexpr double kRelativeClosure = 1e-5;
constexpr double kMinLineLength = 0.001;

bool isSegmentType(int type) {
    return type == TYPE_POINT || type == TYPE_LINE || type == TYPE_CIRCLE_ARC || type == TYPE_PLINE;
}

}  // namespace

Contur::Contur() : Contur(0, 0, 0) {}

Contur::Contur(int cadFlag, int id, int styleNumber) : BasisPrimitiv(0, 0, 0, cadFlag, id, styleNumber) {
    setType(TYPE_CONTUR);
    // An empty box, with minima above maxima, so the first point sets both.
    std::fill(m_bounds, m_bounds + 3, std::numeric_limits<double>::max());
    std::fill(m_bounds + 3, m_bounds + 6, -std::numeric_limits<double>::max());
}

Contur::Contur(const Contur& other) : BasisPrimitiv(other), m_chained(other.m_chained) {
    std::copy(other.m_bounds, other.m_bounds + 6, m_bounds);
    for (const auto& s : other.m_segments) m_segments.emplace_back(s->clone());
}

Contur::~Contur() = default;

// Stores a clone, so the caller keeps its entity. New segments go to the front, which makes the
// last one added the start of the chain unless StartWith chooses another.
void Contur::AddSegment(BasisPrimitiv* entity) {
    m_segments.emplace_front(entity->clone());
    m_chained = false;
}

// An id is looked up as an entity first and as a group only if none is found; groups are followed
// recursively. Entities of other types are left out without a message.
void Contur::InsertSegment(int id, const mriso::SegmentSource& source) {
    if (BasisPrimitiv* e = source.findEntity(id)) {
        const int type = e->Type();
        // The ends of such a line lie closer together than the closure gap, so neighbours could
        // not tell them apart.
        if (type == TYPE_LINE && static_cast<Line*>(e)->Length() < kMinLineLength) {
            LogWarning("Contur %i: entity %i <Line>: segment too short -> skipping it", Id(), id);
            return;
        }
        if (!isSegmentType(type)) return;
        LogInfo("Contur %i: inserting segment entity %i <%s>", Id(), id, e->TypeName());
        AddSegment(e);
        return;
    }
    if (std::vector<int> members; source.groupMembers(id, members)) {
        LogInfo("Contur %i: inserting all entities of group %i", Id(), id);
        for (int member : members) InsertSegment(member, source);
        return;
    }
    LogWarning("Contur %i: segment-entity %i not found in TDB", Id(), id);
}

// Rotating keeps the cyclic order. Called before sorting, it selects the segment from which the
// chain is built; an unknown id changes nothing.
void Contur::StartWith(int segmentId) {
    auto it = std::find_if(m_segments.begin(), m_segments.end(), [&](const auto& s) { return s->Id() == segmentId; });
    if (it != m_segments.end()) std::rotate(m_segments.begin(), it, m_segments.end());
}

void Contur::SortSegments() {
    if (m_segments.empty()) return;
    // From the first segment's end, the segment left whose begin or end lies nearest follows,
    // turned round when it was its end.
    std::vector<CVec3> begins, ends;
    // Positions here match those in m_segments, so that deque must keep its size during the loop.
    // Segments moved out leave null pointers behind until the chain replaces it.
    for (const auto& s : m_segments) begins.push_back(s->BeginPoint()), ends.push_back(s->EndPoint());
    ChainCandidates left(std::move(begins), std::move(ends));
    std::deque<std::unique_ptr<BasisPrimitiv>> chain;
    chain.push_back(std::move(m_segments.front()));
    while (!left.empty()) {
        // Reads the end after any turning in the previous round, so the search always goes on from
        // the open end of the chain.
        const ChainCandidates::Next next = left.after(chain.back()->EndPoint());
        left.take(next.index);
        chain.push_back(std::move(m_segments[next.index]));
        if (next.reverse) {
            BasisPrimitiv* s = chain.back().get();
            // The segment's end was nearest; after the turn it is the begin, and the chain
            // continues from the other side.
            s->ChangeOrientation();
            LogWarning("Contur %i: changing orientation of segment-entity %i <%s>", Id(), s->Id(), s->TypeName());
        }
    }
    m_segments = std::move(chain);
    ComputeBounds();
    m_chained = true;
    LogInfo("Contur %i: BEGIN SEGMENT DUMP", Id());
    for (const auto& s : m_segments)
        LogInfo("entity %i <%s>: start <%g , %g , %g>, end <%g , %g , %g>", s->Id(), s->TypeName(), s->BeginX(),
                s->BeginY(), s->BeginZ(), s->EndX(), s->EndY(), s->EndZ());
    LogInfo("Contur %i: END SEGMENT DUMP", Id());
}

void Contur::ComputeBounds() {
    // Seeded with the empty box, so that contours far from the origin get their true box.
    std::fill(m_bounds, m_bounds + 3, std::numeric_limits<double>::max());
    std::fill(m_bounds + 3, m_bounds + 6, -std::numeric_limits<double>::max());
    for (const auto& s : m_segments) {
        // Only segment ends count. A half circle from (1, 0) to (-1, 0) gives a box of no height,
        // although the curve reaches y = 1 or -1.
        for (const CVec3& p : {s->BeginPoint(), s->EndPoint()}) {
            for (int a = 0; a < 3; ++a) {
                if (p[a] < m_bounds[a]) m_bounds[a] = p[a];
                if (p[a] > m_bounds[3 + a]) m_bounds[3 + a] = p[a];
            }
        }
    }
}

double Contur::closureTolerance() const {
    double largest = 0;
    for (const auto& s : m_segments)
        for (const CVec3& p : {s->BeginPoint(), s->EndPoint()})
            largest = std::max({largest, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    return std::max(kClosureTolerance, kRelativeClosure * largest);
}

// The last segment is compared with the first. A single segment is compared with itself, so a full
// circle is closed and a line is not. An empty contour counts as open.
bool Contur::IsClosed() {
    if (m_segments.empty()) return false;
    if (!m_chained) SortSegments();
    const double tolerance = closureTolerance();
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const auto& next = m_segments[(i + 1) % m_segments.size()];
        // Written as a negated <= so that a NaN distance counts as open.
        if (!(Distance(m_segments[i]->EndPoint(), next->BeginPoint()) <= tolerance)) return false;
    }
    return true;
}

// Closes the small gaps at the joints by moving line ends only, as an arc's ends follow from its
// angles. A line's end goes to the next begin, and a line after an arc begins at the arc's end. No
// tolerance is applied, so in an open contour a final line is drawn to the first begin.
void Contur::SnapSegmentEnds() {
    if (m_segments.empty()) return;
    if (!m_chained) SortSegments();
    for (size_t i = 0; i < m_segments.size(); ++i) {
        BasisPrimitiv* p = m_segments[i].get();
        BasisPrimitiv* n = m_segments[(i + 1) % m_segments.size()].get();
        const CVec3 end = p->EndPoint();
        const CVec3 begin = n->BeginPoint();
        if (!(Distance(end, begin) > 0)) continue;
        if (p->Type() == TYPE_LINE)
            static_cast<Line*>(p)->SetEnd(begin.x, begin.y, begin.z);
        else if (p->Type() == TYPE_CIRCLE_ARC && n->Type() == TYPE_LINE)
            static_cast<Line*>(n)->SetBegin(end.x, end.y, end.z);
    }
}

bool Contur::IsPlanar() {
    if (m_segments.empty()) return false;
    return CBRepContur(this, CBRepContur::Edges::left).IsPlanar();
}

void Contur::ApplyMatrix(const double* m) {
    const CMat4 t(m);
    for (auto& s : m_segments) {
        if (s->Type() == TYPE_LINE) {
            auto* line = static_cast<Line*>(s.get());
            line->SetPoints(t * line->BeginPoint(), t * line->EndPoint());
        } else if (s->Type() == TYPE_CIRCLE_ARC) {
            s->Transform(t);
        }
    }
}

void Contur::DrawDaten() {
    PushPickNames();
    BasisPrimitiv::DrawDaten();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Segments are drawn inside the contour's own placement, which the pop below removes again.
    glMultMatrixd(PlacementArray());
    for (const auto& s : m_segments) {
        ApplyCurveStyle();
        s->DrawDaten();
    }
    glPopMatrix();
    PopPickNames();
}

void Contur::Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) {
    for (auto& s : m_segments) s->Mirror_ENT(x1, y1, z1, x2, y2, z2);
}

void Contur::Move_ENT(double dx, double dy, double dz) {
    for (auto& s : m_segments) s->Move_ENT(dx, dy, dz);
}

void Contur::Transform(const CMat4& m) {
    for (auto& s : m_segments) s->Transform(m);
}

void Contur::ChangeOrientation() {
    for (auto& s : m_segments)
        if (s->Type() != TYPE_POINT) s->ChangeOrientation();
    // Each segment is turned but keeps its position: A-B, B-C becomes B-A, C-B, where neighbours
    // no longer meet. Clearing the flag makes the next check sort again.
    m_chained = false;
}

CVec3 Contur::BeginPoint() const {
    if (m_segments.empty()) return CVec3();
    const auto& s = m_segments.front();
    return CVec3(s->BeginX(), s->BeginY(), s->BeginZ());
}

CVec3 Contur::EndPoint() const { return m_segments.empty() ? CVec3() : m_segments.back()->EndPoint(); }

// Reports whether an id, or every member of a group, can be part of a contour. An unsupported type
// also clears the active engine's LastConturOk; an unknown id only gives a warning and false.
bool CheckConturSegment(int id, const mriso::SegmentSource* tdb) {
    if (BasisPrimitiv* e = tdb->findEntity(id)) {
        // A range test, so it depends on the order of the type constants.
        if (e->Type() >= TYPE_POINT && e->Type() <= TYPE_PLINE) return true;
        LogWarning("Contur: entity %i <%s> not supported as part of the contur", id, e->TypeName());
        if (mriso::EngineContext* engine = mriso::ActiveEngineContext()) engine->LastConturOk(false);
        return false;
    }
    if (std::vector<int> members; tdb->groupMembers(id, members)) {
        bool ok = true;
        // The call stands before && ok so that later members are still checked and logged after
        // one has failed.
        for (int member : members) ok = CheckConturSegment(member, tdb) && ok;
        return ok;
    }
    LogWarning("Contur: entity %i: identifier not found in TDB", id);
    return false;
}
