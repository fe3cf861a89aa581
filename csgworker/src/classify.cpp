// Deciding by random rays whether a triangle lies inside or outside the other operand.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "meru/csgworker/algorithm.h"

namespace meru::csgworker {

namespace {

constexpr double kUnit = 1.0 / 32767;  // scales a random draw to 0 .. 1
constexpr int kRays = 10;
constexpr int kAgree = 4;       // fewer than 7 of 10 rays agreeing leaves a triangle undecided
constexpr int kRetryRays = 40;  // rays for a triangle that the first ten did not decide
constexpr int kComponentSamples = 5;
constexpr size_t kMinComponent = 6;

}  // namespace

CCSGPoint CCSGAlgorithm::RandomDirection() {
    double r1 = random_.Next(), r2 = random_.Next(), r3 = random_.Next();
    CCSGPoint d{r1 * kUnit, r2 * kUnit, r3 * kUnit};
    if (random_.Next() & 1) d.x = -d.x;
    if (random_.Next() & 1) d.y = -d.y;
    if (random_.Next() & 1) d.z = -d.z;
    return d;
}

int CCSGAlgorithm::Classify(CCSGTriangle& t, int rays, int agree) { return CastRays(t, rays, agree).cls; }

CCSGAlgorithm::Vote CCSGAlgorithm::CastRays(CCSGTriangle& t, int rays, int agree) {
    t.ComputeCentroid();
    t.ComputeNormal();
    int surface = t.operand == 1 ? kBSurface : kASurface;
    int inside = 0, outside = 0;
    for (int r = 0; r < rays; ++r) {
        CCSGPoint dir = RandomDirection();
        int hits = grid_.CountRayHits(surface, t.centroid, dir);
        (hits % 2 ? inside : outside)++;
    }
    if (std::abs(inside - outside) < agree) return {kUndecided, false};
    const bool in = inside > outside, unanimous = inside == rays || outside == rays;
    if (t.operand == 1) return {in ? kAInside : kAOutside, unanimous};
    return {in ? kBInside : kBOutside, unanimous};
}

void CCSGAlgorithm::ClassifyComponents() {
    for (CCSGComponent* comp : grid_.components()) {
        size_t n = comp->triangles.size();
        if (n < kMinComponent) continue;
        int votes[5] = {0, 0, 0, 0, 0};
        for (int s = 0; s < kComponentSamples; ++s) {
            poller_.tick(2);
            double r = random_.Next();
            auto pos = static_cast<size_t>(r * static_cast<double>(n) * kUnit);
            if (pos >= n) pos = n - 1;
            int cls = Classify(*comp->triangles[pos], kRays, kAgree);
            if (cls != kUndecided) ++votes[cls];
        }
        int winner = kUndecided;
        for (int c = 1; c <= 4; ++c)
            if (votes[c] > 0 && votes[c] >= votes[winner]) winner = c;
        // No decided sample: the triangles are decided one by one in the next step.
        if (winner == kUndecided) continue;
        for (CCSGTriangle* t : comp->triangles) {
            poller_.tick(2);
            t->cls = winner;
            t->classified = true;
        }
    }
}

// The surface copies that the ray tests and the spread look at are marked as the cut's copies are:
// the ones moved off a shared face for the cut.
void CCSGAlgorithm::MarkMovedSurface() {
    for (auto [cut, surface] : {std::pair{&CpyOpA, &ClassifyCpyOpA}, std::pair{&CpyOpB, &ClassifyCpyOpB}})
        for (size_t i = 0; i < cut->size() && i < surface->size(); ++i) (*surface)[i]->coplanar = (*cut)[i]->coplanar;
}

template <class Joins, class CornerClear, class EdgeClear>
void CCSGAlgorithm::SpreadOver(size_t seed, const Neighbours& links, std::vector<char>& cornerSeen, Joins joins,
                               CornerClear cornerClear, EdgeClear edgeClear) {
    const CCSGTriangle& from = *m_ResultSet[seed];
    std::vector<size_t>& stack = spreadStack_;
    stack.assign(1, seed);
    auto take = [&](size_t i) {
        CCSGTriangle& next = *m_ResultSet[i];
        if (next.classified || !joins(next)) return;
        next.cls = from.cls;
        next.classified = true;
        ++stats_.byNeighbours;
        stack.push_back(i);
    };
    while (!stack.empty()) {
        const size_t i = stack.back();
        stack.pop_back();
        CCSGTriangle& t = *m_ResultSet[i];
        // Corners first: a corner off the surface passes the class to every fragment around it,
        // whose edges then need no look.
        for (int k = 0; k < 3; ++k) {
            poller_.tick(512);
            // A corner is looked at once: its fragments all lie on one side, or it is left.
            const int corner = links.CornerOf(i, k);
            if (corner < 0 || cornerSeen[static_cast<size_t>(corner)]) continue;
            cornerSeen[static_cast<size_t>(corner)] = 1;
            if (links.At(corner).size() < 2 || !cornerClear(t, k)) continue;
            for (int m : links.At(corner)) take(static_cast<size_t>(m));
        }
        for (int k = 0; k < 3; ++k) {
            const int across = links.Across(i, k);
            if (across >= 0 && !m_ResultSet[static_cast<size_t>(across)]->classified && edgeClear(t, k))
                take(static_cast<size_t>(across));
        }
    }
}

// A fragment and its neighbour across an edge that the other operand's surface does not meet lie on
// the same side of it: the class of a fragment that every ray agreed on goes over such edges to the
// fragments not yet classified. Fragments moved off a shared face keep to their own rays.
void CCSGAlgorithm::Spread(size_t seed) {
    const int surface = m_ResultSet[seed]->operand == 1 ? kBSurface : kASurface;
    SpreadOver(
        seed, neighbours_, cornerSeen_, [](const CCSGTriangle&) { return true; },
        [&](const CCSGTriangle& t, int k) { return !grid_.SurfaceNear(surface, t.V[k], spreadBand_); },
        [&](const CCSGTriangle& t, int k) {
            return !grid_.SurfaceMayMeet(surface, t.V[k], t.V[(k + 1) % 3], spreadBand_);
        });
}

// Fragments moved off a face they share with the other operand lie side by side in the moved plane,
// which the other operand's faces cross where they leave the shared face. The class goes as in
// Spread, to the fragments moved the same way, with the move's band for every face (the cut was
// made the move away from the place where the rays look) and without the faces parallel to the
// fragment: those are the shared face itself, which the move keeps off it.
void CCSGAlgorithm::SpreadOffFace(size_t seed) {
    CCSGTriangle& from = *m_ResultSet[seed];
    from.ComputeNormal();
    const int surface = from.operand == 1 ? kBSurface : kASurface;
    const double band = spreadBand_.moved;
    SpreadOver(
        seed, movedNeighbours_, movedCornerSeen_,
        [&](CCSGTriangle& next) {
            if (next.shift != from.shift || next.coplanar != from.coplanar) return false;
            next.ComputeNormal();
            return true;
        },
        [&](const CCSGTriangle& t, int k) { return !grid_.SurfaceNearOffFace(surface, t.V[k], t.n, band); },
        [&](const CCSGTriangle& t, int k) {
            return !grid_.SurfaceMayMeetOffFace(surface, t.V[k], t.V[(k + 1) % 3], t.n, band);
        });
}

void CCSGAlgorithm::ClassifyTriangles() {
    const long long total = static_cast<long long>(m_ResultSet.size());
    // Far above the rounding of the points a cut makes, far below the tolerance of the spread.
    neighbours_.Build(m_ResultSet, std::max(1e-300, 1e-11 * scale_),
                      [](const CCSGTriangle& t) { return t.coplanar == 0; });
    movedNeighbours_.Build(m_ResultSet, std::max(1e-300, 1e-11 * scale_),
                           [](const CCSGTriangle& t) { return t.coplanar != 0 && t.shift != 0; });
    cornerSeen_.assign(neighbours_.Corners(), 0);
    movedCornerSeen_.assign(movedNeighbours_.Corners(), 0);
    MarkMovedSurface();
    // The points of a cut lie on the face that made them to within the cut's joining distance (a
    // meeting point that close to a corner is the corner), and the corners of one point are read on
    // a grid of that step: within ten times the distance a point is on the surface, beyond it off.
    // The thin pieces along a finely cut curve lie farther than that off the curve's next face.
    spreadBand_.inPlace = std::max(1e-300, 10 * kJoinRelative * scale_);
    // A face moved off a shared face made its cuts the move away from its place: twice the move.
    spreadBand_.moved = std::max(2 * kCoplanarShift, 1e-9 * scale_);
    long long k = 0;
    for (size_t i = 0; i < m_ResultSet.size(); ++i) {
        CCSGTriangle* t = m_ResultSet[i];
        poller_.tick(32);
        if (k % 50 == 0) poller_.PostProgress(30 + static_cast<int>(50 * k / total));
        ++k;
        if (t->classified) continue;
        const Vote vote = CastRays(*t, kRays, kAgree);
        ++stats_.byRays;
        int cls = vote.cls;
        if (cls != kUndecided && vote.unanimous) {
            t->cls = cls;
            t->classified = true;
            if (t->coplanar == 0)
                Spread(i);
            else if (t->shift != 0)
                SpreadOffFace(i);
            continue;
        }
        if (cls == kUndecided) {
            // Dropping it would open a hole: ask more rays and go by the simple majority.
            ++stats_.retried;
            cls = Classify(*t, kRetryRays, 1);
            if (cls == kUndecided) {
                ++stats_.dropped;
                continue;
            }
        }
        t->cls = cls;
        t->classified = true;
    }
}

}  // namespace meru::csgworker
