// A uniform grid over a set of boxes, to find the boxes that may overlap a query box without
// looking at every one.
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

    // Indices of every box that shares a grid cell with the query box, ascending, each once.
    // Every box that overlaps the query box (touching counts) is among them.
    void Query(const CCSGPoint& min, const CCSGPoint& max, std::vector<int>& out);
    // The edge of the grid's cubic cells (0 for an empty grid).
    double CellSize() const { return cellSize_; }

private:
    int CellRange(const CCSGPoint& min, const CCSGPoint& max, int lo[3], int hi[3]) const;

    CCSGPoint origin_, inverse_;  // inverse_: cells per unit length on each axis
    int dims_[3] = {1, 1, 1};
    double cellSize_ = 0;
    std::vector<int> start_;  // per cell, first entry in entries_ (one more at the end)
    std::vector<int> entries_;
    std::vector<unsigned> seen_;  // per box, the query stamp
    unsigned stamp_ = 0;
};

}  // namespace meru::csgworker
