// Small helpers of the shared 3D routines over the flat entry points. Every entity is made with
// CAD flag 0 (the construction database); offsets are relative to a point in the current
// reference system.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tivrend::build3d {

struct Vec {
    double x, y, z;
};

// The unit directions of the axes.
constexpr Vec kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

// A point at the offset from the point p.
int32_t at(int32_t p, Vec offset);
int32_t direction(Vec d);
// An axis through p along the direction (components).
int32_t axis(int32_t p, Vec d);
// A placement at p + offset with its axis along `normal` and its reference direction along `ref`.
int32_t placement(int32_t p, Vec offset, Vec normal, Vec ref);
int32_t line(int32_t a, int32_t b);
int32_t circle(double radius, int32_t placement, int32_t sense);
int32_t arc(double radius, int32_t from, int32_t to, int32_t placement, int32_t sense);
int32_t contour(std::vector<int32_t> curves);
// The fillet arc of the radius between two lines, both trimmed to it.
int32_t fillet(int32_t first, int32_t second, double radius);
// The lines of a closed outline through the points: p0-p1, p1-p2, ..., the last back to p0.
std::vector<int32_t> closedLines(const std::vector<int32_t>& points);
// Fillets between consecutive lines of a closed outline, in outline order: radii[i] at the
// corner of lines[i] and lines[i + 1] (the last with the first); none where it is 0.
void filletCorners(const std::vector<int32_t>& lines, const std::vector<double>& radii);
// The planar surface inside the closed outline through the points, its corners filleted as
// filletCorners says (in a group, with its contour).
int32_t filletedSurface(const std::vector<int32_t>& points, const std::vector<double>& radii);
int32_t surface(int32_t outer, std::vector<int32_t> holes = {});
int32_t extrude(int32_t surface, Vec d, double depth);
int32_t revolve(int32_t surface, int32_t axis, double angle = 360.0);
int32_t gather(std::vector<int32_t> ids);
int32_t openGroup();
void closeGroup();
// A closed polygon through the points drawn inside a group: the group.
int32_t polygonGroup(const std::vector<int32_t>& points);
// The surface of a closed polygon through the points (in a group, with its contour).
int32_t polygonSurface(const std::vector<int32_t>& points);
// A solid of a model by name; id 0 when the kernel did not build it.
struct Built {
    std::string name;
    int32_t id;
};
// The group of the solids that were built (0 when none was). A solid not built is left out, as
// the kernel takes no identifier 0, and named in *missing (when given): "<model>: the <name> was
// not built", joined by "; ".
int32_t gatherBuilt(const char* model, const std::vector<Built>& solids, std::string* missing);
// A piece the model may go without where the family's rules let it: built by `build` (its id
// back). An id of 0 back (nothing built), a solid of it the kernel does not build or that comes out
// flat or empty, or a message box the kernel raises while it is built, leave the piece out, and the
// host delivers the model with a message that names the piece and why ("the housing's shell",
// "V(51) = 0"). Every other solid the model lacks fails the part.
int32_t optionalPiece(std::string_view piece, std::string_view because, const std::function<int32_t()>& build);
// The model of a family whose view 1 writes its parts-list point alone: no solid is its model.
void partsListPointOnly();
// The frame of a 3D driver: the model built inside the 3D set of the name, its group fixed, the
// construction entities cleared; then a solid the model could not build ends the part through
// the failure path (PartFault), naming it (a piece it may go without is an optionalPiece).
void buildInSet(const char* setName, const std::function<int32_t(std::string* missing)>& model);
// The frame of one solid of a simplified model: its x and z axes and origin in the part's
// coordinates (a placement matrix completed with y = z x x); points are given in the frame and
// made at their absolute position.
class SolidFrame {
public:
    SolidFrame(Vec x, Vec z, Vec origin);
    int32_t point(double x, double y, double z = 0);
    // The frame's z axis normalised, or its opposite (sign -1).
    Vec normal(double sign) const;
    // The circle of the diameter about the frame point (cx, cy): its placement's axis along the
    // frame's z axis, its reference towards the frame's x axis.
    int32_t circle(double diameter, double cx, double cy, int32_t sense = 1);
    // The arc about the frame point (cx, cy) from one point to another, in the plane of the
    // frame's x and y axes, its radius the distance of `from` from the centre.
    int32_t arc(double cx, double cy, int32_t from, int32_t to, int32_t sense = 1);

private:
    // A placement at the frame point (cx, cy): its axis along the frame's z axis, its
    // reference towards the frame's x axis; the centre point in *centre.
    int32_t placementAt(double cx, double cy, int32_t* centre);

    double m_[16] = {};
    Vec z_{};
};

// The surface bounded by the lines between the numbered points (1-based pairs, in contour
// order), with hole contours.
int32_t profile(const std::vector<int32_t>& points, std::initializer_list<std::pair<int, int>> lines,
                std::vector<int32_t> holes = {});

// Copies of an entity or group: turned by 180 degrees about the line, moved by d, turned about
// the point by a (about z), b (about x), c (about y) degrees; rotate() turns the entity itself.
int32_t mirrored(int32_t entity, int32_t line);
int32_t shifted(int32_t entity, Vec d);
int32_t rotated(int32_t entity, int32_t point, double a, double b, double c);
void rotate(int32_t entity, int32_t point, double a, double b, double c);
// The crossing point of two curves.
int32_t crossing(int32_t a, int32_t b);
// A style name padded with blanks to the width of its field.
std::string styleField(std::string_view name, size_t width);

// A point in a plane's own two coordinates.
struct Planar {
    double u, v;
};
// Whether the circle of the radius about the centre lies inside the convex outline through the
// corners (in either turning sense), clear of every edge: a hole that does not would cross the
// outline or lie beside it, and its face would be no face.
bool circleInside(const std::vector<Planar>& corners, Planar centre, double radius);
// How far the point lies from the side ab, and how near the sides ab and cd come (0 where they
// cross).
double distanceToSide(Planar a, Planar b, Planar p);
double sidesApart(Planar a, Planar b, Planar c, Planar d);
// Whether the circle of the radius about the centre lies inside the closed outline through the
// corners, which need not be convex: its centre inside (by the count of sides a ray from it
// crosses) and every side at least the clearance beyond the circle. A side whose distance is not
// a number (a corner at infinity) is not clear.
bool circleInOutline(const std::vector<Planar>& corners, Planar centre, double radius, double clearance);
// Whether the polygon `inner` lies inside the closed outline through the corners, which need not be
// convex: each of its corners inside (one on a side may count as outside) and each of its sides at
// least the clearance, above 0, from every side of the outline (a side crossing one is at 0).
bool polygonInOutline(const std::vector<Planar>& corners, const std::vector<Planar>& inner, double clearance);
// Whether holes of the diameter about the centres lie clear of each other: holes that run into
// each other leave a face of no width between them, which is no face.
bool holesApart(const std::vector<Planar>& centres, double diameter);
// How a hole, a circle of the radius about the centre, meets a face's closed outline (not
// necessarily convex): inside it (a hole in the face), across its edge (cut out of it), clear
// beside it (it cuts nothing), or none of these (touching an edge leaves a sliver or a face of no
// width, and a hole over the whole face leaves nothing), each within the kernel's tolerance.
enum class HoleIn { Inside, Across, Clear, Touching };
HoleIn HoleMeetsOutline(const std::vector<Planar>& outline, Planar centre, double radius);
// Whether a hole that meets the outline as `meets` touches an edge from within (its centre inside
// the outline), leaving a wall of no width; touching it from outside the hole cuts nothing.
bool TouchesFromWithin(HoleIn meets, const std::vector<Planar>& outline, Planar centre);
// A bore cut across a corner of an outline: where the bore's circle (`centre`,
// `radius`, the centre inside the outline) reaches across both edges of a convex corner, the
// corner is either inside the bore or cut off by it, a chip standing free of the part. Either way
// it goes with the bore: for each such corner a four-sided cutter from beyond the corner to the
// middle of the bore's reach along each edge (just outside it) and to the bore's centre, which
// lies inside the bore and the chip and takes the corner clear of the bore's faceted wall. Empty
// where no corner is so taken.
std::vector<std::vector<Planar>> BoreCornerCutters(const std::vector<Planar>& outline, Planar centre, double radius);

// Sets the current surface style (first text a blank).
void surfaceStyle(std::string_view name);

}  // namespace tivrend::build3d
