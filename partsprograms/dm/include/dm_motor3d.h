// Pieces the motor models share: the placement through which the simplified models make their
// absolute points, the plain prisms they build from them, and the frame of a 3D driver.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "build3d.h"

namespace tivrend::dm {

using build3d::Vec;

// A placement matrix from its x axis, z axis and origin (completed by MATRIX_FROM_AXES).
class Placement {
public:
    Placement(Vec x, Vec z, Vec origin);
    // The absolute point of the local point (PNT_TRANSFORM_MATRIX, PNT_CARTESIAN_ABSOLUTE).
    int32_t point(Vec local);

private:
    double m_[16]{};
};

// The planar surface of the simplified models inside the lines between the placement's points
// (pairs of indices, in the contour's order).
int32_t PlanSurface(Placement& placement, const std::vector<Vec>& points,
                    const std::vector<std::pair<int, int>>& lines);
// A prism of the simplified models: the points of the placement, the lines between them in the
// contour's order, its surface extruded along the direction by the depth.
int32_t Prism(Placement& placement, const std::vector<Vec>& points, const std::vector<std::pair<int, int>>& lines,
              Vec direction, double depth);

// The planar surface of the rectangle centred on (cx, 0) at the height z above the point, half
// sides hx and hy, its corners filleted with r; corners from (cx - hx, hy) on clockwise.
int32_t RoundedRectangle(int32_t base, double cx, double hx, double hy, double z, double r);
// The sloping shoulder around the foot of a block: the triangle (cx - hx, 0, z0), (cx - hx, 0, z1),
// (cx - hx - width, 0, z0) swept along the rectangle centred on (cx, 0) at z0 with half sides hx
// and hy, from the middle of its -x side round, its corners filleted with r. An overhang has its
// third corner at (cx - hx - width, 0, z1): the slope rises outwards, from the block's foot to
// `width` beyond its upper edge.
int32_t SweptShoulder(int32_t base, double cx, double hx, double hy, double z0, double z1, double width, double r,
                      bool overhang = false);

// The 3D set of a driver (9 characters).
void OpenSet(const char* name);
// Fixes the groups (or solids), closes the set and empties the temporary table.
void FixAndClose(const std::vector<int32_t>& groups);
void FixOne(int32_t id);

// Turns an entity about the point: a about z, then b about x, then c about y (degrees).
void Rotate(int32_t entity, int32_t point, double a, double b, double c);

}  // namespace tivrend::dm
