// The building steps the simplified TU models share: local frames laid out in model
// coordinates, outlines through frame points, extrusions in the models' colour, hole cylinders
// and the differences that cut them.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "build3d.h"
#include "tivrend/values.h"

namespace tivrend::tu::simplified {

using build3d::SolidFrame;
using build3d::Vec;

// "solid_surface_deepskyblue4" in its 35-character field.
extern const std::string kStyle;
// 0.1 as the single-precision value: hole cylinders pass their face by it.
constexpr double kBeyond = 0.10000000149011612;

// The model frame (x, y, z), the side frame (x = +y, y = +z, z = +x) and the lug frame
// (x = +z, y = +x, z = +y), each at an origin in model coordinates.
SolidFrame modelFrame(Vec origin);
SolidFrame sideFrame(Vec origin);
SolidFrame lugFrame(Vec origin);

// The area swept along the frame's z axis (sign 1) or against it (-1), in the style.
int32_t extrude(SolidFrame& f, int32_t area, double sign, double length, const std::string& style = kStyle);
// The area inside the closed outline through the frame points (x, y).
int32_t outline(SolidFrame& f, const std::vector<std::pair<double, double>>& corners, std::vector<int32_t> holes = {});
// A disc of diameter d about the frame point (cx, cy): its contour.
int32_t circleContour(SolidFrame& f, double d, double cx = 0, double cy = 0);
// A hole cylinder of diameter d about the frame origin, depth + 0.1 long along the frame's z
// axis (sign 1) or against it (-1).
int32_t hole(SolidFrame f, double d, double depth, double sign);
// solid - tool, made in the style.
int32_t cut(int32_t solid, int32_t tool);
// Whether the text is one of the codes (exact comparison, blanks and case count).
bool oneOf(std::string_view text, std::initializer_list<std::string_view> codes);
// The group of the model's solids; a solid the kernel did not build ends the part (PartFault).
int32_t gatherAll(const char* model, const std::vector<build3d::Built>& solids);

// The closed outline through the corners with the loops it runs back through taken out: where
// two of its sides cross (a strip between two edges thinner than nothing, a wedge turned over),
// the outline splits at the crossing into two loops, and the one that turns the other way round,
// or bounds next to nothing, is no part of the face and is left out with its corners' radii (r,
// one a corner; the crossing's corner gets 0). A loop that crosses itself again is left out only
// when it bounds next to nothing (its area nets out pieces turning both ways). An outline whose
// two loops both bound the face is kept as it is (RequireOutline refuses it). The face's sense
// (+1 counterclockwise, -1 clockwise) says which way round its loops turn; 0 takes it from the
// whole outline's area, which a loop the other way round larger than the face turns over.
void WithoutBackLoops(std::vector<std::pair<double, double>>& corners, std::vector<double>& r, double sense = 0);
// A plate's closed outline that touches or crosses itself where two of its notches meet, split
// into the plates it falls into: the outline with the corners that lie on other sides and the
// points where sides cross put into those sides, cut into loops at each point it passes twice.
// The loops that bound more than next to nothing are the plates, each keeping its corners' radii
// (r, one a corner; a point put in gets 0); the others are strips out and back along the notches'
// common edge. Nothing when the outline is sound as it is, or when it does not fall into plates
// so: a loop turning the other way round than the plate's sense (+1 counterclockwise, -1
// clockwise) outside every notch (inside one it is where the outline runs into the notch, no
// plate; elsewhere the outline turns over), a piece of a thousandth of its box or less (a sliver), a
// plate that is no sound outline itself or lies in another (RequireOutline refuses the outline
// then).
struct PlateLoop {
    std::vector<std::pair<double, double>> corners;
    std::vector<double> r;
};
struct Notch {
    double x0, x1, y0, y1;  // a rectangle the plate leaves free
};
std::vector<PlateLoop> SplitPlate(const std::vector<std::pair<double, double>>& corners, const std::vector<double>& r,
                                  double sense, const std::vector<Notch>& notches);
// Refuses for the routine a piece whose closed outline through the points cannot bound a face
// (OutlineFault), naming the piece as `piece` gives it (with the values it comes from, SizedBy).
// The outline without the corners it runs out to and straight back from along one line: such a
// spike encloses nothing.
void DropSpikes(std::vector<std::pair<double, double>>& outline);
// The outline that crosses itself where its pieces overlap, replaced by the outline of the area they
// cover together (MergedOutline); one that turns over or falls apart is left as it is (RequireOutline
// refuses it).
void MergeOverlaps(std::vector<std::pair<double, double>>& outline);

void RequireOutline(const char* routine, const std::string& piece,
                    const std::vector<std::pair<double, double>>& corners);
// The values of a model's arguments by the elements they came from, as SizedBy names them: the
// piece and V(k) = x for each listed element k.
std::string PieceOf(const Values& args, const std::vector<int32_t>& elements, const std::string& piece,
                    std::initializer_list<int32_t> ks);

// The square of side `side` about the frame origin cut by the circle of the diameter about it,
// where the cut leaves no corner to round: the circle, where it is not wider than the side (it
// cuts the whole square away), or the plain square, where it reaches the corners (it cuts nothing);
// flats or arcs shorter than the kernel's tolerance count as none. Nothing where the circle cuts
// the corners: the caller rounds them its own way.
std::optional<int32_t> CircleOrSquare(SolidFrame& f, double side, double diameter);

// The area extruded, and the entity copied, the distance along a direction entity.
int32_t extrudeAlong(int32_t area, int32_t direction, double depth);
int32_t copyAlong(int32_t entity, int32_t direction, double distance);

}  // namespace tivrend::tu::simplified
