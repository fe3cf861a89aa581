// The regular grid of cells over both operands, and the components of cells that hold surface of
// one operand only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "meru/csgworker/largepages.h"
#include "meru/csgworker/poller.h"
#include "meru/csgworker/raytarget.h"
#include "meru/csgworker/raytree.h"
#include "meru/csgworker/triangle.h"

namespace meru::csgworker {

enum CellKind : int { kResultTriangle = 0, kASurface = 1, kBSurface = 2 };

struct CCSGCell {
    int state = 0;  // 0 none, 1 A result triangles only, 2 B only, 3 both
    int component = -1;
    // Whether the box of a result triangle of A, of B, touches the cell (its list of them is the
    // triangles whose cell ranges hold it: CellGrid keeps each triangle once, with its range).
    bool hasA = false, hasB = false;

    void UpdateState();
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
    // The same on one axis (0 x, 1 y, 2 z).
    int CellOnAxis(int axis, double v) const;
    static constexpr int Index(int i, int j, int k) { return i + N * (j + N * k); }
    // Neighbour in direction 0..5 (-x, +x, +y, -y, -z, +z); -1 for cells of the outer layer.
    static int Neighbour(int cell, int direction);

    // Enters a result triangle in the cells its box touches.
    void AssignToCells(CCSGTriangle& t);
    // The same for every triangle of the list, in list order.
    void AssignAll(const std::vector<CCSGTriangle*>& triangles, Poller& poller);
    // Enters the untouched surface copies of one operand (kind 1 A, 2 B), in list order.
    void AssignSurface(int kind, const std::vector<CCSGTriangle*>& triangles);
    void UpdateStates();
    void BuildComponents(Poller& poller);
    // Gives each kept component the result triangles whose cells all belong to it, in ascending
    // serial; marks inComponent every triangle with a cell in a kept component.
    void CollectComponentTriangles(Poller& poller);
    // Adds the surface triangles of the kind listed in the cells that the sampled ray passes.
    void CollectAlongRay(int kind, const CCSGPoint& origin, const CCSGPoint& dir, std::vector<CCSGTriangle*>& out);
    // The number of the surface triangles of the kind that the ray crosses, each counted once, in
    // the cells that the samples pass or between them.
    int CountRayHits(int kind, const CCSGPoint& origin, const CCSGPoint& dir);
    // True when a surface triangle of the kind may meet the segment from p to q elsewhere than at
    // its ends (SegmentMeets), each triangle within the band's distance for it.
    bool SurfaceMayMeet(int kind, const CCSGPoint& p, const CCSGPoint& q, const NearBand& band);
    // The same for an edge of a fragment moved off a face it shares with the surface (its unit
    // normal given): every triangle within tol, but those parallel to the fragment, which the move
    // keeps apart from it, do not count.
    bool SurfaceMayMeetOffFace(int kind, const CCSGPoint& p, const CCSGPoint& q, const CCSGPoint& normal, double tol);
    // The same for a corner of such a fragment (PointNear).
    bool SurfaceNearOffFace(int kind, const CCSGPoint& p, const CCSGPoint& normal, double tol);
    // True when a surface triangle of the kind comes within the band's distance for it of the point
    // (PointNear).
    bool SurfaceNear(int kind, const CCSGPoint& p, const NearBand& band);

    const CCSGCell& cell(int index) const { return cells_[static_cast<size_t>(index)]; }
    CCSGCell& cell(int index) { return cells_[static_cast<size_t>(index)]; }
    const CCSGPoint& gridMin() const { return min_; }
    const CCSGPoint& gridMax() const { return max_; }
    const CCSGPoint& cellSize() const { return size_; }
    // Kept components (more than one cell), in creation order.
    const std::vector<CCSGComponent*>& components() const { return kept_; }

private:
    // The surface triangles of one operand with the data of the ray test kept together: the
    // range of cells each one is listed in (lowest and highest index on each axis) and a tree
    // that finds the few a ray can cross.
    struct SurfaceLists {
        std::vector<CCSGTriangle*> triangles;
        std::vector<RayTarget, LargeAllocator<RayTarget>> targets;
        std::vector<std::array<int, 6>, LargeAllocator<std::array<int, 6>>> ranges;
        RayTree tree;
        // The triangles that answered the last SurfaceMayMeet and SurfaceNear (none at first).
        size_t lastMeets = SIZE_MAX, lastNear = SIZE_MAX;
    };
    std::unique_ptr<CCSGComponent> FloodFill(int id, int start, Poller& poller);
    class SampledRay;

    SurfaceLists surface_[2];

    std::vector<CCSGCell> cells_;
    std::vector<CCSGTriangle*> assigned_;  // the result triangles entered, in their order
    CCSGPoint size_, min_, max_;
    std::vector<std::unique_ptr<CCSGComponent>> owned_;
    std::vector<CCSGComponent*> kept_;
};

}  // namespace meru::csgworker
