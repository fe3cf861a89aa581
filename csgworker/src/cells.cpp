#include "meru/csgworker/cells.h"

#include <algorithm>
#include <cmath>

namespace meru::csgworker {

void CCSGCell::UpdateState() { state = hasA && hasB ? 3 : hasA ? 1 : hasB ? 2 : 0; }

void CellGrid::BuildCells(const CCSGPoint& boxMin, const CCSGPoint& boxMax) {
    double size[3], widest = 0;
    for (int a = 0; a < 3; ++a) {
        size[a] = (boxMax[a] - boxMin[a]) / (N - 4);
        if (std::isfinite(size[a])) widest = std::max(widest, size[a]);
    }
    if (widest <= 0) widest = 1;
    for (double& s : size)
        if (!(s > widest * 1e-9)) s = widest;
    size_ = {size[0], size[1], size[2]};
    min_ = boxMin - size_ * 2.0;
    max_ = boxMax + size_ * 2.0;
    cells_.assign(static_cast<size_t>(N) * N * N, CCSGCell{});
    assigned_.clear();
    for (SurfaceLists& s : surface_) s = SurfaceLists{};
    owned_.clear();
    kept_.clear();
}

int CellGrid::CellOnAxis(int axis, double v) const {
    double f = std::floor((v - min_[axis]) / size_[axis]);
    return f >= N - 1 ? N - 1 : f > 0 ? static_cast<int>(f) : 0;
}

std::array<int, 3> CellGrid::CellOf(const CCSGPoint& p) const {
    return {CellOnAxis(0, p.x), CellOnAxis(1, p.y), CellOnAxis(2, p.z)};
}

int CellGrid::Neighbour(int cell, int direction) {
    int i = cell % N, j = (cell / N) % N, k = cell / (N * N);
    if (i < 1 || i > N - 2 || j < 1 || j > N - 2 || k < 1 || k > N - 2) return -1;
    static constexpr int kStep[6][3] = {{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}};
    const int* s = kStep[direction];
    return Index(i + s[0], j + s[1], k + s[2]);
}

void CellGrid::AssignToCells(CCSGTriangle& t) {
    t.ComputeBox();
    auto lo = CellOf(t.boxMin), hi = CellOf(t.boxMax);
    static_assert(N <= 127, "cell indices are kept in 8 bits");
    for (int a = 0; a < 3; ++a) {
        t.cellRange[static_cast<size_t>(a)] = static_cast<std::int8_t>(lo[static_cast<size_t>(a)]);
        t.cellRange[static_cast<size_t>(a) + 3] = static_cast<std::int8_t>(hi[static_cast<size_t>(a)]);
    }
    for (int k = lo[2]; k <= hi[2]; ++k)
        for (int j = lo[1]; j <= hi[1]; ++j)
            for (int i = lo[0]; i <= hi[0]; ++i) {
                CCSGCell& c = cells_[static_cast<size_t>(Index(i, j, k))];
                (t.operand == 1 ? c.hasA : c.hasB) = true;
            }
    assigned_.push_back(&t);
}

void CellGrid::AssignAll(const std::vector<CCSGTriangle*>& triangles, Poller& poller) {
    assigned_.reserve(assigned_.size() + triangles.size());
    for (CCSGTriangle* t : triangles) {
        poller.tick(512);
        AssignToCells(*t);
    }
}

void CellGrid::AssignSurface(int kind, const std::vector<CCSGTriangle*>& triangles) {
    SurfaceLists& s = surface_[kind == kASurface ? 0 : 1];
    s = SurfaceLists{};
    s.triangles = triangles;
    s.targets.reserve(triangles.size());
    s.ranges.reserve(triangles.size());
    for (CCSGTriangle* t : triangles) {
        t->ComputeBox();
        s.targets.push_back({{t->V[0], t->V[1], t->V[2]}, t->n, DropAxis(t->n)});
        auto lo = CellOf(t->boxMin), hi = CellOf(t->boxMax);
        s.ranges.push_back({lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]});
    }
    // Far above the rounding of a meeting point, far below any feature of a part.
    double scale = 0;
    for (int a = 0; a < 3; ++a) scale = std::max({scale, std::fabs(min_[a]), std::fabs(max_[a])});
    s.tree.Build(s.targets, std::isfinite(scale) && scale > 0 ? scale * 1e-9 : 1e-9);
}

void CellGrid::UpdateStates() {
    for (CCSGCell& c : cells_) c.UpdateState();
}

std::unique_ptr<CCSGComponent> CellGrid::FloodFill(int id, int start, Poller& poller) {
    auto comp = std::make_unique<CCSGComponent>();
    comp->id = id;
    comp->startCell = start;
    std::vector<int> stack{start};
    while (!stack.empty()) {
        poller.tick(512);
        int top = stack.back();
        CCSGCell& c = cells_[static_cast<size_t>(top)];
        if (c.component != id) {
            c.component = id;
            comp->cells.push_back(top);
            ++comp->cellCount;
        }
        int next = -1;
        for (int d = 0; d < 6 && next < 0; ++d) {
            int nb = Neighbour(top, d);
            if (nb < 0) continue;
            const CCSGCell& o = cells_[static_cast<size_t>(nb)];
            if (o.state == c.state && o.component == -1) next = nb;
        }
        if (next >= 0)
            stack.push_back(next);
        else
            stack.pop_back();
    }
    std::sort(comp->cells.begin(), comp->cells.end());
    return comp;
}

void CellGrid::BuildComponents(Poller& poller) {
    owned_.clear();
    kept_.clear();
    int nextId = 0;
    for (int index = 0; index < N * N * N; ++index) {
        poller.tick(512);
        const CCSGCell& c = cells_[static_cast<size_t>(index)];
        if (c.component != -1 || (c.state != 1 && c.state != 2)) continue;
        auto comp = FloodFill(nextId++, index, poller);
        if (comp->cellCount > 1) {
            kept_.push_back(comp.get());
            owned_.push_back(std::move(comp));
        }
    }
}

// A triangle is listed in every cell of its range, and a component's cells hold one operand's
// triangles only: the triangle belongs to the component that holds all its cells, and no other.
void CellGrid::CollectComponentTriangles(Poller& poller) {
    std::vector<CCSGComponent*> byId;
    for (CCSGComponent* c : kept_) {
        if (byId.size() <= static_cast<size_t>(c->id)) byId.resize(static_cast<size_t>(c->id) + 1, nullptr);
        byId[static_cast<size_t>(c->id)] = c;
    }
    auto kept = [&](int id) {
        return id >= 0 && static_cast<size_t>(id) < byId.size() && byId[static_cast<size_t>(id)];
    };
    for (CCSGTriangle* t : assigned_) {
        poller.tick(512);
        const auto& r = t->cellRange;
        const int first = cells_[static_cast<size_t>(Index(r[0], r[1], r[2]))].component;
        // Once a kept component is reached and a second id met, the triangle is decided.
        bool reached = false, inside = true;
        for (int k = r[2]; k <= r[5] && (inside || !reached); ++k)
            for (int j = r[1]; j <= r[4] && (inside || !reached); ++j)
                for (int i = r[0]; i <= r[3] && (inside || !reached); ++i) {
                    const int id = cells_[static_cast<size_t>(Index(i, j, k))].component;
                    reached = reached || kept(id);
                    inside = inside && id == first;
                }
        if (!reached) continue;
        t->inComponent = true;
        if (inside) byId[static_cast<size_t>(first)]->triangles.push_back(t);
    }
    auto bySerial = [](const CCSGTriangle* a, const CCSGTriangle* b) { return a->serial < b->serial; };
    for (CCSGComponent* c : kept_)
        if (!std::is_sorted(c->triangles.begin(), c->triangles.end(), bySerial))
            std::sort(c->triangles.begin(), c->triangles.end(), bySerial);
}

// A ray is sampled, not traced: its sample points are O + d (h m) for m = 0, 1, ... while they lie
// in the grid box, with d the unit direction and h 0.9 times the smallest cell size, and it passes
// the cells its samples fall in. On each axis a sample's coordinate, and so its cell index, is
// monotonic in m, and the samples in the box are the first ones: whether a sample falls in a
// range of cells follows from a few bisections instead of a walk over every sample.
class CellGrid::SampledRay {
public:
    SampledRay(const CellGrid& grid, const CCSGPoint& origin, const CCSGPoint& dir)
        : grid_(grid), origin_(origin), d_(dir.Normalized()),
          h_(0.9 * std::min({grid.size_.x, grid.size_.y, grid.size_.z})) {
        if (!Inside(0)) return;
        // Past the box's diagonal every sample is outside.
        const CCSGPoint extent = grid.max_ - grid.min_;
        long past = static_cast<long>(std::ceil(extent.Length() / h_)) + 2;
        long first = 0;  // inside
        while (past - first > 1) {
            long mid = first + (past - first) / 2;
            (Inside(mid) ? first : past) = mid;
        }
        count_ = past;
    }

    // True when a sample falls in every axis's range of cells: lowest i, j, k, highest i, j, k.
    bool Meets(const std::array<int, 6>& range) const {
        long lo = 0, hi = count_ - 1;
        for (int a = 0; a < 3 && lo <= hi; ++a) {
            // Samples whose cell on this axis is at least range[a], and those at most range[a + 3].
            const bool rising = d_[a] >= 0;
            long from = First(a, lo, hi, [&](int cell) { return rising ? cell >= range[a] : cell <= range[a + 3]; });
            long to = First(a, lo, hi, [&](int cell) { return rising ? cell > range[a + 3] : cell < range[a]; }) - 1;
            lo = std::max(lo, from);
            hi = std::min(hi, to);
        }
        return lo <= hi;
    }

private:
    double Coord(int axis, long m) const { return origin_[axis] + d_[axis] * (h_ * static_cast<double>(m)); }
    bool Inside(long m) const {
        for (int a = 0; a < 3; ++a) {
            double x = Coord(a, m);
            if (!(x >= grid_.min_[a] && x <= grid_.max_[a])) return false;
        }
        return true;
    }
    // The first sample from lo to hi whose cell on the axis passes the test (which, once true,
    // stays true along the ray); hi + 1 when none does.
    template <class Test>
    long First(int axis, long lo, long hi, Test test) const {
        long end = hi + 1;
        while (lo < end) {
            long mid = lo + (end - lo) / 2;
            if (test(grid_.CellOnAxis(axis, Coord(axis, mid))))
                end = mid;
            else
                lo = mid + 1;
        }
        return end;
    }

    const CellGrid& grid_;
    CCSGPoint origin_, d_;
    double h_;
    long count_ = 0;  // samples inside the grid box
};

void CellGrid::CollectAlongRay(int kind, const CCSGPoint& origin, const CCSGPoint& dir,
                               std::vector<CCSGTriangle*>& out) {
    const SurfaceLists& s = surface_[kind == kASurface ? 0 : 1];
    const SampledRay ray(*this, origin, dir);
    for (size_t n = 0; n < s.triangles.size(); ++n)
        if (ray.Meets(s.ranges[n])) out.push_back(s.triangles[n]);
}

// Every triangle that the ray crosses counts, listed in a cell of the ray's samples or not: the
// samples are 0.9 cells apart, and a crossing between two of them (where the ray clips a cell, or
// a flat triangle on a cell plane is listed in the cells on its far side) would be lost. Near a
// face that a tool passes by little (0.1 on a part 30,000 long) that turned the votes of the face's
// pieces over the tool, and the result came out open. The tree finds the candidates, so the cost
// follows the triangles near the ray, not the number in its cells.
int CellGrid::CountRayHits(int kind, const CCSGPoint& origin, const CCSGPoint& dir) {
    SurfaceLists& s = surface_[kind == kASurface ? 0 : 1];
    if (s.triangles.empty()) return 0;
    int hits = 0;
    s.tree.ForEachNear(origin, dir, [&](size_t n) { hits += RayCrosses(s.targets[n], origin, dir) ? 1 : 0; });
    return hits;
}

// The spread asks along its way, over fragments side by side: the surface triangle that answered
// the last question is asked first, and the tree only when it does not meet.
bool CellGrid::SurfaceMayMeet(int kind, const CCSGPoint& p, const CCSGPoint& q, const NearBand& band) {
    SurfaceLists& s = surface_[kind == kASurface ? 0 : 1];
    auto meets = [&](size_t n) {
        return SegmentMeets(s.targets[n], p, q, s.triangles[n]->coplanar ? band.moved : band.inPlace);
    };
    if (s.lastMeets < s.targets.size() && meets(s.lastMeets)) return true;
    return s.tree.AnyNearSegment(p, q, band.Widest(), [&](size_t n) {
        if (!meets(n)) return false;
        s.lastMeets = n;
        return true;
    });
}

namespace {

// Normals this close are those of one plane for the search of shared faces.
bool parallel(const RayTarget& t, const CCSGPoint& normal) { return std::fabs(t.n.Dot(normal)) > 1 - 0.0001; }

}  // namespace

bool CellGrid::SurfaceMayMeetOffFace(int kind, const CCSGPoint& p, const CCSGPoint& q, const CCSGPoint& normal,
                                     double tol) {
    SurfaceLists& s = surface_[kind == kASurface ? 0 : 1];
    return s.tree.AnyNearSegmentOffPlane(p, q, tol, normal, [&](size_t n) {
        return !parallel(s.targets[n], normal) && SegmentMeets(s.targets[n], p, q, tol);
    });
}

bool CellGrid::SurfaceNearOffFace(int kind, const CCSGPoint& p, const CCSGPoint& normal, double tol) {
    SurfaceLists& s = surface_[kind == kASurface ? 0 : 1];
    return s.tree.AnyNearSegmentOffPlane(p, p, tol, normal, [&](size_t n) {
        return !parallel(s.targets[n], normal) && PointNear(s.targets[n], p, tol);
    });
}

bool CellGrid::SurfaceNear(int kind, const CCSGPoint& p, const NearBand& band) {
    SurfaceLists& s = surface_[kind == kASurface ? 0 : 1];
    auto near = [&](size_t n) {
        return PointNear(s.targets[n], p, s.triangles[n]->coplanar ? band.moved : band.inPlace);
    };
    if (s.lastNear < s.targets.size() && near(s.lastNear)) return true;
    return s.tree.AnyNearSegment(p, p, band.Widest(), [&](size_t n) {
        if (!near(n)) return false;
        s.lastNear = n;
        return true;
    });
}

}  // namespace meru::csgworker
