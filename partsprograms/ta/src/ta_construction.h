// How the TA models build a solid: points in a local frame of a placement matrix (or relative to
// a reference point), a profile of lines, arcs and circles, its contour and face, the surface
// style set just before the solid, an extrusion or a revolution, and the final group. Every
// entity is made with CAD flag 0 (the construction database).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"

namespace tivrend::ta {

using build3d::Built;
using build3d::Vec;

// The CAD flag of every entity the models make (0: the construction database), passed by address.
inline int32_t cad = 0;
// 0.1 and 0.2 as the housing components' models take them.
constexpr double kSingle01 = 0.100000001490116;
constexpr double kSingle02 = 0.200000002980232;

// The local frames of the absolute models: the local point (u, v, w) lands at origin + u X +
// v Y + w Z, Y = Z × X.
enum class FrameKind {
    Axial,          // X = (0, 1, 0), Z = (1, 0, 0): (u, v, w) -> o + (w, u, v)
    MirroredAxial,  // X = (0, 1, 0), Z = (-1, 0, 0): (u, v, w) -> o + (-w, u, -v)
    Plan,           // X = (1, 0, 0), Z = (0, 0, 1): (u, v, w) -> o + (u, v, w)
    Side,           // X = (1, 0, 0), Z = (0, 1, 0): (u, v, w) -> o + (u, w, -v)
};

// A placement matrix completed from its x axis, z axis and origin; the model's points are mapped
// through it and made as absolute points.
class Frame {
public:
    Frame(FrameKind kind, Vec origin);
    Frame(Vec xAxis, Vec zAxis, Vec origin);
    // The absolute point of the local point.
    int32_t point(double u, double v, double w = 0) const;
    // The frame's z axis as a direction (sign -1: reversed), read back from the matrix.
    int32_t direction(int sign) const;
    // A placement at the local point c with its axis along the frame's z and its reference
    // direction along the frame's x: from c, c + (0, 0, 1) and c + (1, 0, 0).
    int32_t placement(double u, double v, double w = 0) const;
    // The full circle of the radius about the local point (sense 1), on its own placement.
    int32_t circle(double radius, double u, double v, double w = 0) const;

private:
    double m_[16] = {};
};

// The local points of a profile, in the order of its table (point k of the table is pts[k - 1]).
struct UV {
    double u, v;
};
std::vector<int32_t> points(const Frame& frame, std::initializer_list<UV> table);
std::vector<int32_t> points(const Frame& frame, const std::vector<UV>& table);

// Whether the closed outline through the corners is a simple polygon: sides that are not
// neighbours keep at least the kernel's tolerance apart, and neighbours do not fold back along
// each other.
bool OutlineIsSimple(const std::vector<UV>& corners);

// The corners of an octagonal boss in a frame's (u, v): from u0 over the width along u, its end
// faces endHeight high, its middle flats midHeight high and flatLength long; in the order
// (u0, +e), (u0, -e), the lower middle flat from its start to its end, (u0 + width, -e),
// (u0 + width, +e), the upper middle flat from its end to its start.
std::vector<UV> octagonCorners(double u0, double width, double midHeight, double endHeight, double flatLength);

// How a hole meets a face's outline (build3d's classification).
using build3d::HoleIn;
using build3d::HoleMeetsOutline;
// Whether a hole across the edge of a rectangular plate (x from x0 to x1, y from y0 to y1) reaches
// across its whole width or length and so cuts it in pieces.
bool HoleCutsPlateApart(double x0, double x1, double y0, double y1, build3d::Planar centre, double radius);
// Whether a hole about a centre inside the plate's corner quadrant crosses both edges at a corner
// while the corner lies outside it (or on its rim): it cuts the corner off, a piece apart.
bool HoleCutsCornerOff(double x0, double x1, double y0, double y1, build3d::Planar centre, double radius);
// The kernel makes a circle of the radius `rim` a polygon of 20 sides, a corner at the top and
// one every 18 degrees, each side rim cos 9 degrees from the centre at its middle. Whether a hole
// of the radius about a centre `turn` degrees from the top and `distance` from the centre reaches
// one of those sides (it may do so within the circle itself).
bool HoleMeetsRimSides(double rim, double turn, double distance, double radius);

// A line from point a to point b of a table (1-based), for each pair in the order given.
using Chain = std::initializer_list<std::pair<int, int>>;
std::vector<int32_t> lines(const std::vector<int32_t>& pts, Chain order);

// A surface style in a blank-padded field of the model's own width, set as the current style.
void setStyle(const char* name, int32_t width);
// A style text received from a caller, with its length.
void setStyle(const char* text, int32_t length, bool received);

// The contour of the curves (in the order given), its face with the holes (each a contour of one
// circle or of its own curves), extruded along the direction by the depth.
int32_t extrudeCurves(const std::vector<int32_t>& outer, const std::vector<int32_t>& holes, int32_t direction,
                      double depth);
// The fixed styles of the simplified models, set in a field of 35 characters.
constexpr const char* kBlue = "solid_surface_deepskyblue4";
constexpr const char* kGrey = "solid_surface_lightgrey";
constexpr int32_t kFixedStyleWidth = 35;
// The face of the curves and holes extruded along the frame's z axis (sign -1: against it) by
// the depth, in the fixed style set just before.
int32_t extrudeStyled(const Frame& f, const std::vector<int32_t>& outer, const std::vector<int32_t>& holes, int sign,
                      double depth, const char* style = kBlue);
// The solid less the cutter, with the blue fixed style set just before.
int32_t differenceStyled(int32_t solid, int32_t cutter);

// The contour of one closed curve (a circle) alone.
int32_t contourOf(int32_t curve);

// The group of the solids that were built; a solid not built is left out and named in *missing.
using build3d::gatherBuilt;

// tan of an angle in degrees, taken with the series' single-precision degree.
double tanDeg(double degrees);

// What a model calls its entry k in a report of one not built: the name of the first run of
// places whose last place is k or later, with k; the fallback word with k past the last run.
struct NamedPlaces {
    int last;
    const char* name;
};
std::string placeName(std::span<const NamedPlaces> runs, int k, const char* fallback);

}  // namespace tivrend::ta
