// How the TO models build their bodies. A relative model makes every point as an offset from
// its reference point; an absolute model lays each body out in a local frame of its placement
// matrix (build3d::SolidFrame) and makes the points at their absolute place. Profiles are closed
// loops of lines in a group bracket, their contour and planar area; circles lie on a placement
// at their centre. Every entity is made with CAD flag 0 (the construction database).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "build3d.h"
#include "tivrend/values.h"

namespace tivrend::to {

// The CAD flag of every entity the models make (0: the construction database), passed by address.
inline int32_t cad = 0;

using build3d::Built;
using build3d::Vec;

// The directions of the axes.
constexpr Vec kAlongX{1, 0, 0}, kAlongY{0, 1, 0}, kAlongZ{0, 0, 1};

// The least share of a model's largest coordinate that a thin strip joining two parts of a solid
// keeps: four times the thinnest solid the model's file holds, so that the strip keeps its volume
// in the file whatever the model's size.
constexpr double kStripShare = 4 * kThinnestSolidShare;

// The variant code of the IVTOAN1 models: the first three characters of the text, compared
// blank-padded and exactly (letter case counts).
class VariantCode {
public:
    VariantCode(const char* text, int32_t length);
    bool is(const char* code) const;
    bool isAnyOf(std::initializer_list<const char*> codes) const;
    char first() const { return text_[0]; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The points, profiles and circles of a model built relative to its reference point P.
class RelativeModel {
public:
    explicit RelativeModel(int32_t p) : p_(p) {}
    int32_t point(double x, double y, double z) const { return build3d::at(p_, {x, y, z}); }
    std::vector<int32_t> points(std::initializer_list<Vec> offsets) const;
    // The planar area inside the closed loop of lines through the points (in a group bracket).
    static int32_t loopArea(const std::vector<int32_t>& points, const std::vector<int32_t>& holes = {});
    int32_t loopArea(std::initializer_list<Vec> offsets) const { return loopArea(points(offsets)); }
    // A full circle of the radius about the centre, on the placement whose axis is n and whose
    // reference direction is r.
    int32_t circle(Vec centre, Vec n, Vec r, double radius, int32_t sense = 0) const;

private:
    int32_t p_;
};

// The contours of closed curves.
std::vector<int32_t> contoursOf(const std::vector<int32_t>& curves);
// The area of the outer closed curve with the inner closed curves as holes.
int32_t circleArea(int32_t outer, const std::vector<int32_t>& holes = {});
// An extrusion along a direction entity made before.
int32_t extrudeAlong(int32_t area, int32_t direction, double length);

// A surface style text received from a caller with its length, made current.
void setStyle(const char* text, int32_t length);
// A point of a profile in the local (x, y) of an absolute frame.
struct UV {
    double u, v;
};
// The area inside the closed loop of lines through the frame points, with closed curves as holes.
int32_t frameLoopArea(build3d::SolidFrame& frame, const std::vector<UV>& loop, const std::vector<int32_t>& holes = {});
// Makes the fixed style of the simplified models current.
void setSimplifiedStyle();
// Within an absolute frame: the area extruded along the frame's z axis (sign -1: against it),
// the simplified style set just before.
int32_t extrudeSimplified(const build3d::SolidFrame& frame, int32_t area, double sign, double length);
// The solid less the cutter, the simplified style set just before.
int32_t differenceSimplified(int32_t solid, int32_t cutter);

// The body less each cutter in turn (the style that is current): a bolt hole that reaches past a
// flange's edge cuts a notch through it. 0 where the kernel did not build one difference.
int32_t cutNotches(int32_t body, const std::vector<int32_t>& cutters);

// A hole of a foot insert's face: its circle on the face, its centre's x and z, its radius.
struct InsertHole {
    int32_t circle;
    double x, z, r;
};
// Whether two of the holes meet (their circles overlap).
bool InsertHolesMeet(const std::vector<InsertHole>& holes);
// The holed foot insert of the IVTOAN1 detailed models: the face through the points at y = top
// less the holes, extruded along the direction `down` (-y) by depth. A hole apart from the others
// is a hole of the face; holes that meet, directly or through a third, make one slot, cut from the
// extruded face as one cutter (an area's holes may not cross, and the kernel does not cut a
// cylinder into another one's wall).
int32_t HoledInsert(const RelativeModel& m, const std::vector<int32_t>& face, const std::vector<InsertHole>& holes,
                    double top, int32_t down, double depth);

// Moves the entity or group by d.
void shift(int32_t entity, Vec d);

// The rib swept along the polyline through the points, its corners rounded by 0.5.
int32_t sweptRib(std::vector<int32_t> path, int32_t area);

// A red sleeve of SLD_TAPER_RED at the point: diameter D, inner diameter 0.8 D, length L,
// angle 45; it leaves the style "solid_surface" current.
int32_t redSleeve(int32_t point, double D, double L);

// The two red sleeves of a foot's large holes, the first at c1, the second at c2 (on the line
// through c1 parallel to z), each turned from +x to -y about c1: diameter D, length L.
std::vector<int32_t> footSleevePair(const RelativeModel& m, Vec c1, Vec c2, double D, double L);
// The red flange sleeves of a ring of `count` holes: the first at the front flange's hole at base,
// turned from +x to -z, length L; the next ones each turned on by 360/count degrees about z
// through F; then copies of these turned 180 degrees about x through C, in the back flange's holes.
std::vector<int32_t> flangeSleeves(const RelativeModel& m, Vec base, int32_t F, int32_t C, double D, int count,
                                   double L);
// Refuses a flank angle V(111) of the shaft's lugs outside 0 to below 90 degrees: the flanks widen
// by its tangent towards the root, in the model and in the views 4 and 5 alike.
void RequireLugFlankAngle(const char* routine, double degrees);

// Where a lug's flank, the line from its outer corner (y0, w) towards (y1, w + t), first meets the
// shaft's circle of radius R ahead of that corner: its angle from the lug's middle in degrees (below
// 0 past the middle), or kLugFlankMisses where it misses. A slot's corner lies inside the circle,
// and its flank leaves it only forwards.
constexpr double kLugFlankMisses = -1000;
double LugFlankCrossing(double y0, double w, double y1, double t, double R);
// Why a flank crossing at that angle is not within the lug's quarter, for a refusal's message.
std::string LugFlankFault(double degrees);

// The lugs of IVTOAN2KT2's shaft as the views 4 and 5 draw them: the lugs' circle V(107) = lugs
// cut by two lines V(110) = width apart, each flank from such a corner V(107) - V(108) towards the
// axis and (V(107) - V(108)) tan V(111) wider, ending on the shaft's circle V(108) = shaft. Refuses
// a size whose lugs' circle misses the lines within the shaft's length from the axis, or whose
// flanks miss the shaft's circle or meet it 45 degrees or more from the lug's middle (the four
// quarters of the outline would cross). Every code checks it, so that a size gets one answer.
void RequireKt2LugFlanks(const char* routine, double lugs, double shaft, double width, double degrees);
// The radius the views round the lugs' corners with: the fixed 2 where the flank and the lugs' and
// shaft's arcs hold the two roundings at each end, else half the largest radius they hold (0 where
// that is below 0.01: sharp corners), so that low lugs keep a straight flank between their roundings.
double Kt2LugFilletRadius(double lugs, double shaft, double width, double degrees);

// Refuses red sleeves of diameter D (named as the message shows it, "the flange sleeves' diameter
// V(75)") that a length L cannot take: their 45-degree ends are each a tenth of D deep and must
// leave the bore a length of its own, so 0.2 D must stay below L (`length` names it).
void RequireSleeveEnds(const char* model, const std::string& diameter, double D, const std::string& length, double L);
// Fixes the flange sleeves the code asks for: the front half for "7V", the back half for "7H",
// all for "7VH" and "8".
void fixFlangeSleeves(const VariantCode& code, const std::vector<int32_t>& sleeves);

// The plate of the IVTOAN2 models: a square of side V(36) about the bore V(42), its corners rounded
// to `corner` (0: sharp), with four holes V(43) across on the bolt circle of the fixed diameter 95
// at 45 degrees. Refuses the values whose holes leave the plate or meet the bore: its profile would
// make no solid.
void RequirePlateHoles(const char* model, double side, double corner, double bore, double hole);
// The plate's corners, rounded to sqrt 2 V(36) - V(40) in the model and in view 2: 0, or a cut V(40)
// past the corners that puts the radius below 0, leaves them sharp. A radius of half the side or
// more leaves the sides no length: the plate is then the disc of diameter V(36) (PlateIsDisc).
double PlateCornerRadius(double side, double cut);
bool PlateIsDisc(double side, double cut);

// A foot notch cut down into the upper edge of a housing outline: over [from, to] along x the edge
// runs no higher than the floor.
struct EdgeNotch {
    double from, to, floor;
};
// The upper edge of an outline, its points running in x order (y its height over x), with the
// notches cut into it. Where the edge lies above a notch's floor the notch's sides drop to it; where
// it lies below (a step beside the boss that the notch runs into) the edge stays as it is, so the
// notch ends at the step; a notch that runs past an end of the edge lowers that end to its floor.
// Points that come to lie on a floor are left out. A notch that parts the edge's end, leaning back
// over the notch's near side, from the rest takes that corner away (the end's side then runs up to
// the notch); where it parts it otherwise the edge is empty.
std::vector<UV> NotchedUpperEdge(const std::vector<UV>& edge, const std::vector<EdgeNotch>& notches);
// The same for a lower edge, its points in x order: the notches cut up into it to their floors.
std::vector<UV> NotchedLowerEdge(const std::vector<UV>& edge, const std::vector<EdgeNotch>& notches);

// The foot notches of an AN1 housing outline, each family's own values: two in the upper edge and
// two in the lower one, `width` + 2 wide about x = -+`centre`, `depth` deep from the top edge at
// y = `top` and from the bottom edge at y = -`bottom`.
struct An1FootNotches {
    double centre, width, depth, top, bottom;
    double left() const { return -centre - width / 2 - 1; }  // the left notches' sides
    double right() const { return -centre + width / 2 + 1; }
};
// The points at z of the AN1 housing outline: its upper edge (in x order, `upperTail` added after
// the notches are cut) and then its lower edge (in x order, taken back from the right end), the
// foot notches cut into both.
std::vector<int32_t> An1HousingOutline(const RelativeModel& m, const std::vector<UV>& upper,
                                       const std::vector<UV>& lower, const An1FootNotches& notches, double z,
                                       const std::vector<UV>& upperTail = {});

// The upper edge of the IVTOAN1KT1 housing, in x order, from its left end at `xL` (`end` high, the
// left part starting at `xB` where that lies left of it) over the bosses `width` wide at -+`boss`
// on the top edge `top`, with the 45-degree steps between them down to `step` (steps that would
// meet before they reach it meet at the axis), to the right boss's step; the right end follows.
std::vector<UV> Kt1EdgeOverBosses(double xB, double xL, double end, double top, double boss, double width, double step);

// The depth to cut a foot hole `depth` deep, radius `r` about x = `x`, from an edge lying `face` above
// the face of the housing's left part, which spans x from `from` to `to`: a hole whose floor lies
// level with that face, where the face reaches over the hole, goes on past the face by the kernel's
// tolerance (the floor and the face in one plane leave the hole's solid unclosed); any other hole
// keeps its depth.
double FootHoleDepthPastLeftFace(double depth, double face, double x, double r, double from, double to);

// The upper edge of the IVTOAN1KT1/KT2 housings' right end, V(41) = `end`, in x order: from the
// set-back V(42) = `setBack` on the steps' level V(47) = `step`, 45 degrees up to the upper edge
// V(61) = `upper` and along it to the right face. A set-back no longer than the rise leaves the
// rise cut at the right face, V(47) + V(42) high: the flat on top is left out. An upper edge at or
// below the steps leaves no rise: the edge runs on at V(47) to the right face.
std::vector<UV> RightEndRise(double end, double setBack, double step, double upper);

// The upper right corner of the IVTOAN1KT3 housing: a 45-degree chamfer from 16 inside the right
// end down to the corner's step V(42) from it. A step of 16 or less turns the chamfer back over the
// top edge, so that the housing's outline crosses itself: refused by name.
void RequireCornerStep(const char* model, double step);

}  // namespace tivrend::to
