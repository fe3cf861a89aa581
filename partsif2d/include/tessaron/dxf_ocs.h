// Object coordinate systems of DXF entities: the arbitrary axis algorithm that gives an extrusion
// direction its axes, points and arcs of such a plane placed in the world, and the arc of a
// polyline segment's bulge. The reader places the entities it reads with them, and a host that
// takes a drawing's nodes into 3D finds their planes with them.
#pragma once
#include <algorithm>
#include <cmath>

#include "tessaron/drawing_document.h"

namespace tsdoc::ocs {

inline DxfPoint add(DxfPoint a, DxfPoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline DxfPoint sub(DxfPoint a, DxfPoint b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline DxfPoint times(DxfPoint a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double dot(DxfPoint a, DxfPoint b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline DxfPoint cross(DxfPoint a, DxfPoint b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(DxfPoint a) { return std::sqrt(dot(a, a)); }
// A coordinate that a file did not give counts as 0.
inline DxfPoint given(DxfPoint p) {
    return {p.x == kDxfUnset ? 0.0 : p.x, p.y == kDxfUnset ? 0.0 : p.y, p.z == kDxfUnset ? 0.0 : p.z};
}

// The axes of an extrusion direction's plane; z is the direction made unit length.
struct Axes {
    DxfPoint x, y, z;
};
// The arbitrary axis algorithm; a direction of no length (or one not given) is the world's Z.
inline Axes axesOf(DxfPoint extrusion) {
    DxfPoint n = given(extrusion);
    const double len = length(n);
    if (!(len > 0) || !std::isfinite(len)) return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    n = times(n, 1 / len);
    // Near the world's Z the plane's x axis is the world's Y crossed with the normal, else the
    // world's Z crossed with it.
    constexpr double kNear = 1.0 / 64;
    DxfPoint ax = std::fabs(n.x) < kNear && std::fabs(n.y) < kNear ? cross({0, 1, 0}, n) : cross({0, 0, 1}, n);
    ax = times(ax, 1 / length(ax));
    DxfPoint ay = cross(n, ax);
    ay = times(ay, 1 / length(ay));
    return {ax, ay, n};
}
// A point of the plane's coordinates in the world, and back.
inline DxfPoint toWorld(const Axes& a, DxfPoint p) {
    return add(add(times(a.x, p.x), times(a.y, p.y)), times(a.z, p.z));
}
inline DxfPoint toPlane(const Axes& a, DxfPoint p) { return {dot(a.x, p), dot(a.y, p), dot(a.z, p)}; }

// The point at an angle (radians, from the plane's x axis) of a circle of a plane about a world
// centre.
inline DxfPoint onCircle(const Axes& a, DxfPoint centre, double r, double angle) {
    return add(centre, add(times(a.x, r * std::cos(angle)), times(a.y, r * std::sin(angle))));
}
// Half the width and height of the box of a circle of radius r of the plane of unit normal n, seen
// in the drawing.
inline DxfPoint halfBox(DxfPoint n, double r) {
    return {r * std::sqrt(std::max(0.0, 1 - n.x * n.x)), r * std::sqrt(std::max(0.0, 1 - n.y * n.y)), 0};
}
// Sets a node's box of such a circle about its centre.
inline void circleBox(DxfPoint n, DxfPoint centre, double r, DxfPoint& boxMin, DxfPoint& boxMax) {
    const DxfPoint half = halfBox(n, r);
    boxMin = {centre.x - half.x, centre.y - half.y, centre.z};
    boxMax = {centre.x + half.x, centre.y + half.y, centre.z};
}

// How an entity of an extrusion direction is placed in the drawing document: with the world's Z
// nothing changes; with -Z exactly the entity is mirrored into the Z form (x and z change sign,
// arcs run the other way round); any other direction keeps its plane: points are placed in the
// world and the node keeps the direction as its normal.
// A direction within 1e-10 (relative) of the world's Z or -Z is that axis: writers round their
// normals, and a tilt of 1e-12 is no other plane.
enum class Plane { WorldZ, MirroredZ, Tilted };
constexpr double kAlongZ = 1e-10;
inline bool alongZ(DxfPoint n) {
    return std::fabs(n.x) <= kAlongZ * std::fabs(n.z) && std::fabs(n.y) <= kAlongZ * std::fabs(n.z);
}
inline Plane planeOf(DxfPoint extrusion) {
    const DxfPoint n = given(extrusion);
    if ((n.x == 0 && n.y == 0) || alongZ(n)) return n.z < 0 ? Plane::MirroredZ : Plane::WorldZ;
    const double len = length(n);
    return len > 0 && std::isfinite(len) ? Plane::Tilted : Plane::WorldZ;
}

// A node's normal of its plane: the world's Z when it holds none (all zero).
inline DxfPoint normalOf(DxfPoint stored) {
    return stored.x == 0 && stored.y == 0 && stored.z == 0 ? DxfPoint{0, 0, 1} : stored;
}

// The arc of a polyline segment from p to q of bulge b (not 0) in their plane: centre,
// radius and the angles it runs counter-clockwise from and to.
struct Arc2d {
    double cx, cy, radius, start, end;
};
inline Arc2d bulgeArc(double px, double py, double qx, double qy, double bulge) {
    const double dx = qx - px, dy = qy - py, chord = std::hypot(dx, dy);
    // The centre lies off the chord's middle, to its left for a counter-clockwise arc.
    const double k = (1 - bulge * bulge) / (4 * bulge);
    Arc2d a;
    a.cx = (px + qx) / 2 - k * dy;
    a.cy = (py + qy) / 2 + k * dx;
    a.radius = chord * (1 + bulge * bulge) / (4 * std::fabs(bulge));
    const double from = std::atan2(py - a.cy, px - a.cx), to = std::atan2(qy - a.cy, qx - a.cx);
    a.start = bulge > 0 ? from : to;
    a.end = bulge > 0 ? to : from;
    return a;
}

}  // namespace tsdoc::ocs
