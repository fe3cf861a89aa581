// Closing a Boolean's result. The cuts leave vertices of one triangle on the edges of its
// neighbours (T-junctions), and a point made twice by two cuts may differ in its last bits. The
// final pass joins vertices that coincide within a tolerance and splits every edge at the vertices
// that lie on it, so that each edge of the result is shared by exactly two triangles wherever the
// operands were closed. The triangles cover the same surface as before.
#pragma once
#include <vector>

#include "meru/csgworker/poller.h"
#include "meru/csgworker/triangle.h"

namespace meru::csgworker {

struct JunctionStats {
    int joined = 0;      // vertices moved onto an equal one nearby
    int splitEdges = 0;  // edges cut at vertices lying on them
    int dropped = 0;     // triangles that joining left without area
};

// The distance under which two of the result's points are taken as one: far below the smallest
// edge the cuts keep, far above the rounding of points made at the triangles' coordinates.
double JunctionTolerance(const std::vector<CCSGTriangle>& triangles);

// Replaces triangles by the closed set; poller may be null.
JunctionStats CloseTJunctions(std::vector<CCSGTriangle>& triangles, double tolerance, Poller* poller);

}  // namespace meru::csgworker
