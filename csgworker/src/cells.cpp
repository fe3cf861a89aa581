#include "meru/csgworker/cells.h"

#include <algorithm>
#include <cmath>

namespace meru::csgworker {

void CCSGCell::UpdateState() {
    bool a = !aResult.empty(), b = !bResult.empty();
    state = a && b ? 3 : a ? 1 : b ? 2 : 0;
}

void CCSGCell::CollectTriangles(int kind, unsigned stamp, std::vector<CCSGTriangle*>& out) const {
    for (CCSGTriangle* t : kind == kASurface ? aSurface : bSurface) {
        if (t->rayStamp == stamp) continue;
        t->rayStamp = stamp;
        out.push_back(t);
    }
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

void CellGrid::AssignToCells(CCSGTriangle& t, int kind) {
    t.ComputeBox();
    auto lo = CellOf(t.boxMin), hi = CellOf(t.boxMax);
    for (int i = lo[0]; i <= hi[0]; ++i)
        for (int j = lo[1]; j <= hi[1]; ++j)
            for (int k = lo[2]; k <= hi[2]; ++k) {
                int index = Index(i, j, k);
                CCSGCell& c = cells_[static_cast<size_t>(index)];
                if (kind == kResultTriangle)
                    (t.operand == 1 ? c.aResult : c.bResult).push_back(&t);
                else
                    (kind == kASurface ? c.aSurface : c.bSurface).push_back(&t);
                t.cells.push_back(index);
            }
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
            bool inside = std::all_of(t->cells.begin(), t->cells.end(), [&](int k) {
                return cells_[static_cast<size_t>(k)].component == component.id;
            });
            if (inside) component.triangles.push_back(t);
        }
    }
    std::sort(component.triangles.begin(), component.triangles.end(),
              [](const CCSGTriangle* a, const CCSGTriangle* b) { return a->serial < b->serial; });
}

void CellGrid::CollectAlongRay(int kind, const CCSGPoint& origin, const CCSGPoint& dir, unsigned stamp,
                               std::vector<CCSGTriangle*>& out) const {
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
        cells_[static_cast<size_t>(index)].CollectTriangles(kind, stamp, out);
    }
}

}  // namespace meru::csgworker
