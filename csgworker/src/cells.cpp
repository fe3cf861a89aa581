#include "meru/csgworker/cells.h"

#include <algorithm>
#include <cmath>

namespace meru::csgworker {

void CCSGCell::UpdateState() {
    bool a = !aResult.empty(), b = !bResult.empty();
    state = a && b ? 3 : a ? 1 : b ? 2 : 0;
}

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
    for (SurfaceLists& s : surface_) s = SurfaceLists{};
    owned_.clear();
    kept_.clear();
}

std::array<int, 3> CellGrid::CellOf(const CCSGPoint& p) const {
    std::array<int, 3> ijk{};
    for (int a = 0; a < 3; ++a) {
        double f = std::floor((p[a] - min_[a]) / size_[a]);
        ijk[static_cast<size_t>(a)] = f >= N - 1 ? N - 1 : f > 0 ? static_cast<int>(f) : 0;
    }
    return ijk;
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
    t.cellRange = {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]};
    for (int i = lo[0]; i <= hi[0]; ++i)
        for (int j = lo[1]; j <= hi[1]; ++j)
            for (int k = lo[2]; k <= hi[2]; ++k) {
                CCSGCell& c = cells_[static_cast<size_t>(Index(i, j, k))];
                (t.operand == 1 ? c.aResult : c.bResult).push_back(&t);
            }
}

void CellGrid::AssignAll(const std::vector<CCSGTriangle*>& triangles, Poller& poller) {
    std::vector<std::array<int, 2>> count(cells_.size(), {0, 0});
    for (CCSGTriangle* t : triangles) {
        t->ComputeBox();
        auto lo = CellOf(t->boxMin), hi = CellOf(t->boxMax);
        for (int i = lo[0]; i <= hi[0]; ++i)
            for (int j = lo[1]; j <= hi[1]; ++j)
                for (int k = lo[2]; k <= hi[2]; ++k) ++count[static_cast<size_t>(Index(i, j, k))][t->operand == 1 ? 0 : 1];
    }
    for (size_t c = 0; c < cells_.size(); ++c) {
        cells_[c].aResult.reserve(static_cast<size_t>(count[c][0]));
        cells_[c].bResult.reserve(static_cast<size_t>(count[c][1]));
    }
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

void CellGrid::CollectComponentTriangles(CCSGComponent& component, Poller& poller) {
    for (int index : component.cells) {
        const CCSGCell& c = cells_[static_cast<size_t>(index)];
        for (CCSGTriangle* t : c.state == 1 ? c.aResult : c.bResult) {
            poller.tick(512);
            if (t->inComponent) continue;
            t->inComponent = true;
            bool inside = true;
            const auto& r = t->cellRange;
            for (int i = r[0]; i <= r[3] && inside; ++i)
                for (int j = r[1]; j <= r[4] && inside; ++j)
                    for (int k = r[2]; k <= r[5] && inside; ++k)
                        inside = cells_[static_cast<size_t>(Index(i, j, k))].component == component.id;
            if (inside) component.triangles.push_back(t);
        }
    }
    std::sort(component.triangles.begin(), component.triangles.end(),
              [](const CCSGTriangle* a, const CCSGTriangle* b) { return a->serial < b->serial; });
}

template <class F>
void CellGrid::ForCellsAlongRay(const CCSGPoint& origin, const CCSGPoint& dir, F&& f) const {
    CCSGPoint d = dir.Normalized();
    double h = 0.9 * std::min({size_.x, size_.y, size_.z});
    int last = -1;
    for (long m = 0;; ++m) {
        CCSGPoint x = origin + d * (h * static_cast<double>(m));
        bool inside = true;
        for (int a = 0; a < 3; ++a) inside = inside && x[a] >= min_[a] && x[a] <= max_[a];
        if (!inside) break;  // also ends a walk whose direction is not a number
        auto ijk = CellOf(x);
        int index = Index(ijk[0], ijk[1], ijk[2]);
        // A straight walk never comes back to a cell it has left.
        if (index == last) continue;
        last = index;
        f(index);
    }
}

void CellGrid::Walk(const CCSGPoint& origin, const CCSGPoint& dir) {
    walk_.clear();
    ForCellsAlongRay(origin, dir, [&](int index) { walk_.push_back({index % N, (index / N) % N, index / (N * N)}); });
}

bool CellGrid::OnWalk(const std::array<int, 6>& r) const {
    for (const auto& c : walk_)
        if (c[0] >= r[0] && c[0] <= r[3] && c[1] >= r[1] && c[1] <= r[4] && c[2] >= r[2] && c[2] <= r[5]) return true;
    return false;
}

void CellGrid::CollectAlongRay(int kind, const CCSGPoint& origin, const CCSGPoint& dir,
                               std::vector<CCSGTriangle*>& out) {
    const SurfaceLists& s = surface_[kind == kASurface ? 0 : 1];
    if (s.triangles.empty()) return;
    Walk(origin, dir);
    for (size_t n = 0; n < s.triangles.size(); ++n)
        if (OnWalk(s.ranges[n])) out.push_back(s.triangles[n]);
}

// A triangle counts when the ray crosses it and it is listed in a cell of the sampled walk. The
// tree finds the crossing candidates, so the cost follows the triangles near the ray, not the
// number in its cells.
int CellGrid::CountRayHits(int kind, const CCSGPoint& origin, const CCSGPoint& dir) {
    SurfaceLists& s = surface_[kind == kASurface ? 0 : 1];
    if (s.triangles.empty()) return 0;
    bool walked = false;  // most rays cross little: the walk is made at the first crossing
    int hits = 0;
    s.tree.ForEachNear(origin, dir, [&](size_t n) {
        if (!RayCrosses(s.targets[n], origin, dir)) return;
        if (!walked) Walk(origin, dir);
        walked = true;
        if (OnWalk(s.ranges[n])) ++hits;
    });
    return hits;
}

}  // namespace meru::csgworker
