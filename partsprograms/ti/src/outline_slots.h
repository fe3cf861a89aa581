// Straight slots cut into a closed outline in the plane, and the check that an outline is a simple
// polygon. A slot is the strip between two parallel edges that start at its inner ends, inside the
// outline, and run outwards along one direction; it removes the piece of the outline between
// where its edges first meet the outline's sides.
#pragma once
#include <optional>
#include <vector>

namespace tivrend::ti::outline {

struct Point {
    double x, y;
};

// The outline with the slot cut in, its corners in the outline's order (from its first corner
// when that is kept), or nothing when the slot does not cut it cleanly: an inner end outside the
// outline, an edge that meets no side, or the line between the inner ends crossing a side.
std::optional<std::vector<Point>> cutSlot(const std::vector<Point>& corners, Point innerA, Point innerB,
                                          Point direction);

// Where the segments a0-a1 and b0-b1 cross, if they do (ends included).
std::optional<Point> segmentCrossing(Point a0, Point a1, Point b0, Point b1);

// Whether no two sides of the closed outline meet except neighbours at their common corner (a
// corner repeating the one before it left out).
bool isSimple(const std::vector<Point>& corners);

}  // namespace tivrend::ti::outline
