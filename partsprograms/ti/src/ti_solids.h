// Building blocks of the simplified TI models: every solid a straight extrusion of a planar face
// whose points a frame of its own places (build3d::SolidFrame), in a style set just before it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "build3d.h"

namespace tivrend::ti {

// "solid_surface_deepskyblue4" in its field of 35 characters, the style of the simplified models.
const std::string& SimplifiedStyle();

// The contour of the circle of the diameter about the frame point (cx, cy).
int32_t CircleContour(build3d::SolidFrame& f, double diameter, double cx = 0, double cy = 0);
// The face inside the closed polygon through the frame points.
int32_t PolygonFace(build3d::SolidFrame& f, const std::vector<std::pair<double, double>>& corners);
// The face extruded along the frame's z axis (sign 1) or against it (-1), in the style (the
// simplified models' style when none is given).
int32_t Extrude(const build3d::SolidFrame& f, int32_t face, double sign, double depth,
                const std::string& style = SimplifiedStyle());

// The shaft end of IVTIGH1KT and the end assembly of IVTIGH2KT carry the flange: "7V " at the
// upper end (side 1), "7H " at the lower end (side 2), "7VH" and " 8 " at both.
bool FlangedEnd(std::string_view code, int32_t side);

}  // namespace tivrend::ti
