// The regular grid of cells over both operands, and the components of cells that hold surface of
// one operand only.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "meru/csgworker/poller.h"
#include "meru/csgworker/triangle.h"

namespace meru::csgworker {

enum CellKind : int { kResultTriangle = 0, kASurface = 1, kBSurface = 2 };

struct CCSGCell {
    int state = 0;  // 0 none, 1 A result triangles only, 2 B only, 3 both
    int component = -1;
    std::vector<CCSGTriangle*> aResult, bResult, aSurface, bSurface;

    void UpdateState();
    // Adds the A surface triangles (kind 1) or B surface triangles (otherwise) whose stamp is not
    // yet `stamp`, and stamps them.
    void CollectTriangles(int kind, unsigned stamp, std::vector<CCSGTriangle*>& out) const;
};

struct CCSGComponent {
    int id = 0;
    int startCell = 0;
    int cellCount = 0;
    std::vector<int> cells;                // ascending cell index
    std::vector<CCSGTriangle*> triangles;  // ascending serial
};

class CellGrid {
public:
    static constexpr int N = 40;  // cells on each axis

    // Lays the grid over the box: 36 cells span it on each axis, two spare cells on each side.
    // An axis of zero extent gets the cell size of the widest axis (1 when the box is a point).
    void BuildCells(const CCSGPoint& boxMin, const CCSGPoint& boxMax);
    std::array<int, 3> CellOf(const CCSGPoint& p) const;
    static constexpr int Index(int i, int j, int k) { return i + N * (j + N * k); }
    // Neighbour in direction 0..5 (-x, +x, +y, -y, -z, +z); -1 for cells of the outer layer.
    static int Neighbour(int cell, int direction);

    void AssignToCells(CCSGTriangle& t, int kind);
    void UpdateStates();
    void BuildComponents(Poller& poller);
    void CollectComponentTriangles(CCSGComponent& component, Poller& poller);
    // Adds the surface triangles of the kind listed in the cells that the sampled ray passes.
    void CollectAlongRay(int kind, const CCSGPoint& origin, const CCSGPoint& dir, unsigned stamp,
                         std::vector<CCSGTriangle*>& out) const;

    const CCSGCell& cell(int index) const { return cells_[static_cast<size_t>(index)]; }
    CCSGCell& cell(int index) { return cells_[static_cast<size_t>(index)]; }
    const CCSGPoint& gridMin() const { return min_; }
    const CCSGPoint& gridMax() const { return max_; }
    const CCSGPoint& cellSize() const { return size_; }
    // Kept components (more than one cell), in creation order.
    const std::vector<CCSGComponent*>& components() const { return kept_; }

private:
    std::unique_ptr<CCSGComponent> FloodFill(int id, int start, Poller& poller);

    std::vector<CCSGCell> cells_;
    CCSGPoint size_, min_, max_;
    std::vector<std::unique_ptr<CCSGComponent>> owned_;
    std::vector<CCSGComponent*> kept_;
};

}  // namespace meru::csgworker
