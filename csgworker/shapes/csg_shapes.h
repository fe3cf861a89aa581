// Closed, outward-oriented meshes of simple solids for tests and benchmarks.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "meru/csgworker/polyhedron.h"

namespace meru::csgworker::shapes {

using Mesh = CCSGPolyhedron;
using Soup = std::vector<std::array<double, 9>>;

Mesh Box(const CCSGPoint& min, const CCSGPoint& max);
// axis: 0 x, 1 y, 2 z; base centre, radius, length along the axis, segments around.
Mesh Cylinder(const CCSGPoint& base, double radius, double length, int segments, int axis = 2);
// A cone from the base circle (radius r0) to the circle of radius r1 a length along the axis: a
// frustum, or for r1 = 0 a cone that ends in its apex (r0 = 0: its apex at the base).
Mesh Cone(const CCSGPoint& base, double r0, double r1, double length, int segments, int axis = 2);
Mesh Sphere(const CCSGPoint& centre, double radius, int slices, int stacks);
// Appends b's triangles to a (a mesh of several shells).
void Append(Mesh& a, const Mesh& b);
Mesh Translated(const Mesh& m, const CCSGPoint& offset);
// Turned off the axes (0.3 rad about z, then 0.7 about x), as parts are often placed. The mesh's
// corners only: the triangles' normals, centroids and boxes are left as they were.
CCSGPoint Turned(const CCSGPoint& p);
Mesh Turned(Mesh m);

Soup ToSoup(const Mesh& m);
Mesh FromSoup(const Soup& soup);
// Sum of the signed tetrahedron volumes against the origin.
double Volume(const Mesh& m);

// ops.txt as the kernel writes it: the code, then both operands with an empty line after each.
std::string OpsText(int operation, const Mesh& a, const Mesh& b);

}  // namespace meru::csgworker::shapes
