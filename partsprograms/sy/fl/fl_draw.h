// Small drawing steps the FL7 to FL10 flange views share: quarter-turned copies about a point, the
// view levels they step through, centre crosses, silhouette circles, vectors and feet of normals.
#pragma once
#include <cstdint>
#include <vector>

namespace tivrend::sy::fldraw {

// Degrees to radians as the flange views compute them.
constexpr double kRad = 0.01745329238474369;

// A copy of the entity turned by the angle (degrees) about the point.
int32_t turned(int32_t entity, int32_t about, double angle);
// The entity itself turned by the angle (degrees) about the point.
void turnInPlace(int32_t entity, int32_t about, double angle);
// n copies of the entity, each turned by the angle from the one before.
std::vector<int32_t> copiesOf(int32_t entity, int32_t about, double angle, int n);
// The entity and three copies, each turned by the angle from the one before.
std::vector<int32_t> fourOf(int32_t entity, int32_t about, double angle = 90);
// The next view level: silhouettes made afterwards lie in front of what is drawn so far; the
// routine's running total grows with it. The FL10 views step by a tenth (as a float), the others
// by 1.
constexpr double kTenthLevel = 0.1f;
void nextLevel(double* total, double step = 1.0);
// A centre cross of half length h about the point.
void cross(int32_t P, double h);
void silCircle(int32_t W, int32_t F, int32_t P, double D);
int32_t vector(int32_t P, int32_t Q);
// The lines of an open path through the points: p0-p1, p1-p2, ..., in this order.
std::vector<int32_t> path(const std::vector<int32_t>& points);
// The coordinates of the point P relative to the point Q, in the active reference position.
struct Offset {
    double x = 0, y = 0;
};
Offset offsetOf(int32_t P, int32_t Q);
// The foot of the normal from the point onto the curve.
int32_t foot(int32_t P, int32_t curve);

}  // namespace tivrend::sy::fldraw
