// A uniform grid over a set of boxes, to find the boxes that may overlap a query box without
// looking at every one. Boxes around triangles may be listed by the triangles themselves: a long
// slanted triangle then sits in the cells along it, not in every cell of its box.
#pragma once
#include <vector>

#include "meru/csgworker/point.h"

namespace meru::csgworker {

class BoxGrid {
public:
    struct Box {
        CCSGPoint min, max;
    };
    explicit BoxGrid(const std::vector<Box>& boxes);
    // Box i around the triangle corners[i], listed in the cells its triangle comes within margin of.
    BoxGrid(const std::vector<Box>& boxes, const std::vector<const CCSGPoint*>& corners, double margin);

    // Indices of every box that shares a grid cell with the query box, ascending, each once.
    // Every box that overlaps the query box (touching counts) is among them.
    void Query(const CCSGPoint& min, const CCSGPoint& max, std::vector<int>& out);
    // The same for the triangle v in the box min..max, through the cells it comes within margin
    // of: every listed triangle within margin of it is among them, each once, in no set order.
    void QueryTriangle(const CCSGPoint v[3], const CCSGPoint& min, const CCSGPoint& max, std::vector<int>& out);
    // The edge of the grid's cubic cells (0 for an empty grid).
    double CellSize() const { return cellSize_; }

private:
    void Shape(const std::vector<Box>& boxes);
    void Fill(size_t count, auto&& forCells);
    int CellRange(const CCSGPoint& min, const CCSGPoint& max, int lo[3], int hi[3]) const;
    // Calls f with each cell of the range that the triangle v may come within margin of.
    void ForNearCells(const CCSGPoint v[3], const int lo[3], const int hi[3], auto&& f) const;
    void Collect(size_t cell, std::vector<int>& out);

    CCSGPoint origin_, inverse_;  // inverse_: cells per unit length on each axis
    double step_[3] = {};         // a cell's size on each axis
    int dims_[3] = {1, 1, 1};
    double cellSize_ = 0, margin_ = 0;
    std::vector<int> start_;  // per cell, first entry in entries_ (one more at the end)
    std::vector<int> entries_;
    std::vector<unsigned> seen_;  // per box, the query stamp
    unsigned stamp_ = 0;
};

}  // namespace meru::csgworker
