// The frame of the flange families' 3D drivers: the named 3D set, the body that the coloured model
// gathers (fixed), then the socket-head screws in "solid_surface_Azure3", each fixed on its own,
// the set closed and the construction entities cleared. A solid the model or a screw could not
// build ends the part through the failure path, naming it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "build3d.h"

namespace tivrend::sy {

struct SocketHeads {
    std::vector<int32_t> points;  // where the bearing faces lie
    double D, K, S, T, R;         // head diameter and height, socket across flats and depth, edge radius
    bool standUp = false;         // turned a quarter about y through the point (socket towards +z)
};

// The flange families' heads of diameter d and height k have a socket k/2 deep and an edge rounding
// of d/10: a rounding as deep as the socket (d at 5 k or more) leaves the head no socket layer, its
// pieces lying in each other. Refuses such heads for the model, naming the values (`dName` "V(20)").
void RequireSocketBelowRounding(const char* model, const char* dName, double d, const char* kName, double k);

// `heads` makes the screws' points (before the body, as the drivers do), `body` builds the model.
void DriveFlange(const char* setName, const std::function<SocketHeads()>& heads,
                 const std::function<int32_t(std::string* missing)>& body);

// The wrapper of a fixed-colour model: its group fixed into the set that is open, the
// construction entities cleared.
void FixInOpenSet(int32_t group);

// The body style of the coloured models and the fixed-colour style, blank-padded to their fields.
std::string BodyStyle();
std::string FixedStyle();

// Moves the entity by (dx, dy, dz) in place.
void Shift(int32_t entity, build3d::Vec d);

// Points of a frame of a fixed-colour model, (u, v) in its xy plane.
using FramePoints = std::vector<std::pair<double, double>>;
using FrameLines = std::initializer_list<std::pair<int, int>>;
// A solid of a fixed-colour model, its style set first: the profile of the frame's points joined
// by the lines (1-based pairs, in contour order) with the hole contours, revolved 360 degrees about
// the part's x axis (the line from (5, 0, 0) to (10, 0, 0)) or extruded along the frame's z axis
// (its opposite for sign -1).
int32_t Revolved(build3d::SolidFrame f, const FramePoints& points, FrameLines lines);
int32_t Extruded(build3d::SolidFrame f, const FramePoints& points, FrameLines lines, double depth,
                 std::vector<int32_t> holes = {}, double sign = 1);

}  // namespace tivrend::sy
