// Needles a mesh Boolean leaves in a flat face (a triangle whose smallest corner is a few
// hundredths of a degree, its two long sides running within a reader's precision of each other
// for millimetres) turned into well-shaped pairs before the mesh is written.
#pragma once
#include <optional>
#include <vector>

#include "MeshTopology.h"
#include "STEPWriteSolids.h"

namespace mriso::step {

// The triangles with one of the two longer sides of each needle turned in the quad it makes with the
// triangle beyond it, where that triangle lies in the needle's plane (to within flat) and the two
// new triangles are better shaped; nothing when no side was turned. Only needles the topology
// keeps whole are turned: each side one piece, shared with one piece of the triangle beyond
// (partner, by piece), so that corners joined onto sides and triangles left out stay as they are.
// A needle whose shortest side is under least (the file's precision, within which a reader takes
// its ends for one) has that side made one point instead, the two triangles on it left out.
std::optional<std::vector<Triangle>> TurnNeedles(const std::vector<Triangle>& triangles, const mesh::Topology& topology,
                                                 const std::vector<int>& partner, double flat, double least);

}  // namespace mriso::step
