// Corners of planar loops that lie on the straight line between their neighbours. The polygon
// tessellator leaves such a corner out of its triangles, so a face's triangle edge runs over it
// where the neighbouring faces have an edge on each side: the solid's mesh would not close there.
#pragma once
#include <vector>

#include "PolygonTessellation.h"

namespace mriso {

// Splits each triangle edge that runs along a chain of the loops' corners at those corners (the
// triangle fanned from its third corner), so that every loop corner is a corner of the triangles.
// The triangles are left as they are when no loop has a corner on a straight run.
void RestoreStraightCorners(const std::vector<std::vector<CVec3>>& loops, std::vector<TessTriangle>& triangles);

// Where corners of different sides lie on one straight line (the two sides of a cross's arm in line
// with each other), the tessellator closes its triangulation with triangles of no area, a corner
// on the side between the other two, and a neighbour whose side runs over that corner: a mesh
// without the triangles of no area would not close there. Each such triangle goes, its neighbour
// across that side split at the corner (fanned from its third corner), so that every corner is a
// corner of the triangles on both sides and none has no area.
void SplitAcrossFlatTriangles(std::vector<TessTriangle>& triangles);

}  // namespace mriso
