// Closing a Boolean's result. The cuts leave vertices of one triangle on the edges of its
// neighbours (T-junctions), and a point made twice by two cuts may differ in its last bits. The
// final pass joins vertices that coincide within a tolerance and splits every edge at the vertices
// that lie on it, so that each edge of the result is shared by exactly two triangles wherever the
// operands were closed. The triangles cover the same surface as before.
#pragma once
#include <array>
#include <vector>

#include "meru/csgworker/poller.h"
#include "meru/csgworker/triangle.h"

namespace meru::csgworker {

struct JunctionStats {
    int joined = 0;            // vertices moved onto an equal one nearby
    int splitEdges = 0;        // edges cut at vertices lying on them
    int dropped = 0;           // triangles that joining left without area
    int backToBack = 0;        // pairs of pieces over the same corners facing both ways, taken out
    bool secondRound = false;  // edges were left open, and a second round over the result closed more
    // Every edge of the result is known to run once each way as often as the other (short edges
    // used twice each way aside): no point's edges out and in need counting.
    bool balanced = false;
};

// The distance under which two of the result's points are taken as one: kJoinRelative times the
// result's extent, the thickness under which the cuts leave a piece out, far above the rounding of
// points made at the triangles' coordinates and below the thin pieces the cuts keep.
double JunctionTolerance(const std::vector<CCSGTriangle>& triangles);
double JunctionTolerance(const std::vector<const CCSGPoint*>& triangles);

// The closed result as faces over points: one face for each triangle that stays, in their order
// (a cut triangle's first piece in its place), then the further pieces.
struct ClosedFaces {
    std::vector<CCSGPoint> points;
    std::vector<std::array<int, 3>> faces;
    std::vector<int> kept;  // per face, the triangle it is unchanged from; -1 for a face made anew
};

// Closes the triangles given by their three corners each (V of a triangle); poller may be null.
JunctionStats CloseTJunctions(const std::vector<const CCSGPoint*>& triangles, double tolerance, ClosedFaces& out,
                              Poller* poller);
// The same with JunctionTolerance of the triangles, worked out from their distinct points.
JunctionStats CloseTJunctions(const std::vector<const CCSGPoint*>& triangles, ClosedFaces& out, Poller* poller);

// A result triangle at the corners: its normal, centroid and box made.
CCSGTriangle MakeResultTriangle(const std::array<int, 3>& corners, const std::vector<CCSGPoint>& points);

// Replaces triangles by the closed set; poller may be null.
JunctionStats CloseTJunctions(std::vector<CCSGTriangle>& triangles, double tolerance, Poller* poller);

}  // namespace meru::csgworker
