// The 2D view pieces of the TU gear units that only this series draws. Every routine takes the
// default line width and line type, the point it draws at, then its values by reference.
#pragma once
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tivrend/values.h"

namespace tivrend::tu {

// A point of an outline in the view's plane.
struct XY {
    double x, y;
};
// The points' offsets from the point ref, in the view's plane.
std::vector<XY> OffsetsFrom(const std::vector<int32_t>& points, int32_t ref);
// A side of an outline too short for the fillets at its ends: its length and what the larger of
// them takes of it.
struct FilletMisfit {
    double length, taken;
};
// The first side of the outline through the points (closed: the last joins the first), rounded at
// both ends, that one of its fillets takes whole, each corner (the index of its point) rounded with
// its radius: a fillet of radius r where the outline turns by the angle a takes r tan(a/2) of both
// sides. A side rounded at one end only may run past its other end, as the 2D interface draws it.
std::optional<FilletMisfit> FilletsMisfit(const std::vector<XY>& points, bool closed,
                                          const std::vector<std::pair<int, double>>& corners);
// The corners' radii (in their order) with those of the fillets that do not fit shrunk as a
// drafter shrinks them: where the two fillets of a side take more than its length, both shrink
// in proportion until they share it; a radius shrunk below 0.01 is 0 (the corner is left sharp).
// Fillets that fit keep their radii.
std::vector<double> FittedRadii(const std::vector<XY>& points, bool closed,
                                const std::vector<std::pair<int, double>>& corners);
// Refuses for the routine when the fillets do not fit the outline, naming the value the radius
// comes from: "the 2D fillet V(48) = 20 does not fit the outline: a fillet takes 20 of a side 20
// long that ends in a second one".
void RequireFilletsFit(const char* routine, const std::string& name, double value, const std::vector<XY>& points,
                       bool closed, const std::vector<std::pair<int, double>>& corners);

// The closed outline through the points without its sides of no length: a point at the place of
// the one before it is left out and, where any is, so is each point that then lies straight on
// between its neighbours (side pads of no depth leave a straight face). The corners to round keep
// their radii, renumbered to the points kept; those of points left out go with them.
struct KeptOutline {
    std::vector<int32_t> points;
    std::vector<std::pair<int, double>> rounded;
};
KeptOutline WithoutEmptySides(const std::vector<int32_t>& points, int32_t ref,
                              const std::vector<std::pair<int, double>>& rounded);
// The same on the points' offsets: the offsets kept, their indices among those given and the
// corners to round, renumbered.
struct KeptXY {
    std::vector<XY> points;
    std::vector<size_t> kept;
    std::vector<std::pair<int, double>> rounded;
};
KeptXY WithoutEmptySides(const std::vector<XY>& points, const std::vector<std::pair<int, double>>& rounded);

// Why the closed outline through the points cannot bound a face, or nothing when it can: fewer than
// three corners apart (corners within the kernel's tolerance of each other are one, and a spike out
// and back along one line is left out), a corner where the outline turns back past the corner it
// came from, or two sides that are not neighbours coming within the tolerance of each other.
std::optional<std::string> OutlineFault(const std::vector<XY>& points);
// The outline of the area that the closed outline's pieces cover together, where they overlap (a
// foot or a corner standing out past another piece of the same face): its sides cut at their
// crossings, only the pieces of sides with the face on one side and nothing on the other kept, and
// those joined into one loop turning the way the given outline turns, with corners that lie
// straight on between their neighbours left out. Nothing where the outline needs no merging (it
// bounds a face as it is), where it turns over (an area it runs round the other way), where what
// it covers falls apart or holds a hole (more than one loop) or where the loop meets itself at a
// corner.
std::optional<std::vector<XY>> MergedOutline(const std::vector<XY>& points);
// The outline of the area the closed outline covers, run round either way, where its pieces cross
// (a foot's flank passing a chamfered corner or a boss, a corner reaching into a foot): the outer
// loop of the sides between that area and nothing, turning the way the given outline turns, with a
// hole the pieces close round filled (the small corner a chamfer leaves between them). Nothing
// where the outline needs no such filling, where the area falls apart or the outer loop meets itself.
std::optional<std::vector<XY>> FilledOutline(const std::vector<XY>& points);

// A line of a view that must meet a circle: what it is, where it runs (it meets the circle first
// where the 2D interface finds it, from its first point on), the values that place it, as the
// message names them, and the circle's value V(circle) and diameter.
struct CircleCrossing {
    const char* what;
    XY from, to;
    const char* placedBy;
    int circle;
    double diameter;
};
// Whether the segment from a to b meets the circle (centre c, radius r) first on the segment, as
// the 2D interface takes it: the nearer crossing when a lies outside the circle, the farther when
// it lies inside.
bool MeetsCircle(XY a, XY b, XY c, double r);
// Refuses for the routine on the first line that does not meet its circle about the centre, which
// `centreName` names: "the hub line from (-180, 120) to (-90, 120), placed by V(34) and V(24), does
// not meet the circle V(46) = 30 across about <centreName>".
void RequireCrossings(const char* routine, const std::vector<CircleCrossing>& crossings, XY centre,
                      const std::string& centreName);

// The values of the housing front view, in the order the roots hand them over: base depth below
// the input axis, input axis height, foot spacing, foot pad size, axis height over the bottom
// face, chamfer start, body face, lower side foot centre, side feet face, total height, input end,
// the semicircular end's distance and width, lower top level, input body step and diameter,
// base end, fillet radius, band end, band height, the two band pitch terms, hole diameter and
// depth.
struct HousingFront {
    double *baseDepth, *inputHeight, *footSpacing, *pad, *axisHeight, *chamferStart, *bodyFace, *sideFoot, *sideFace,
        *height, *inputEnd, *roundEnd, *roundWidth, *lowerTop, *step, *inputDiameter, *baseEnd, *fillet, *bandEnd,
        *bandHeight, *pitch1, *pitch2, *holeDiameter, *holeDepth;
};

// The housing's values of the roots of the group, by their elements V(33), V(15), ... V(18).
HousingFront HousingFrontOf(Values& v);
// Refuses (naming the values) a size whose housing outline of views 2 and 7 cannot take its
// fillets V(48): every code of the group checks it.
void RequireHousingFrontFits(const char* routine, const HousingFront& v);

// The housing in the front view; the mounting holes by the code, compared exactly: 61 tapped in
// the side feet, 62 tapped in the bottom feet, 8 both, 11 plain in the side feet, 12 plain in the
// bottom feet, any other value none.
void IVTUGH2KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, const HousingFront& a, double* code);
// The same housing with plain holes in both feet faces.
void IVTUGH5KT_VIEW27(int32_t* width, int32_t* font, int32_t* point, const HousingFront& a);
// A tapped blind hole seen from the side, from the point along +x: the nominal diameter d to the
// depth l, the core 0.84 d with its rounded end.
void TAPPED_HOLE_SIDE_VIEW(int32_t* width, int32_t* font, int32_t* point, double* d, double* l);

// The values of the input-side body in the front view, in the order the roots hand them over:
// diameter and length of the input-end section, diameter at the step, the end of the taper, the
// middle section's upper edge above the input axis and its end, the inner diameter of the
// input-end section, the x of the input end and of the side face from the output axis.
struct InputSide {
    double *endDiameter, *endLength, *stepDiameter, *taperEnd, *middleTop, *middleEnd, *innerDiameter, *inputEnd,
        *sideFace;
};
// The group's elements V(30), V(26), V(27), V(28), V(38), V(45), V(29), V(16), V(14).
InputSide InputSideOf(Values& v);
void IVTUGH2KT_VIEW2_C(int32_t* width, int32_t* font, int32_t* point, const InputSide& a);

// The input-side body from above: diameters and lengths as in the front view, the middle
// section's diameter, its end, the width of the semicircular end and the distance of its centre
// from the input end, the fillet radius, the inner diameter, the x of the input end and of the side
// face from the output axis.
struct InputSideTop {
    double *endDiameter, *endLength, *stepDiameter, *taperEnd, *middleDiameter, *middleEnd, *lugWidth, *lugCentre,
        *fillet, *innerDiameter, *inputEnd, *sideFace;
};
// The group's elements V(30), V(26), V(27), V(28), V(46), V(45), V(44), V(47), V(48), V(29), V(16),
// V(14).
InputSideTop InputSideTopOf(Values& v);
void IVTUGH2KT_VIEW3_B(int32_t* width, int32_t* font, int32_t* point, const InputSideTop& a);

// The input-side body from below, a half mirrored about the input axis: the diameters and lengths
// of the top view without the end section, the middle section reaching the output axis.
struct InputSideBottom {
    double *endDiameter, *endLength, *stepDiameter, *taperEnd, *middleDiameter, *inputEnd, *fillet, *innerDiameter;
};
// The group's elements V(30), V(26), V(27), V(28), V(46), V(16), V(48), V(29).
InputSideBottom InputSideBottomOf(Values& v);
void IVTUGH2KT_VIEW6_B(int32_t* width, int32_t* font, int32_t* point, const InputSideBottom& a);

// The housing from above: the side face's x, the length over the output hubs, each hub's
// projection and diameter, the outer diameter about the input axis, the input end's x, the
// distance back from it to the outline's end, the fillet radius, the end outline's square and the
// inner diameter about the input axis.
struct HousingTop {
    double *sideFace, *length, *hubProjection, *hubDiameter, *outerDiameter, *inputEnd, *outlineEnd, *fillet, *square,
        *innerDiameter;
};
// The group's elements V(14), V(34), V(36), V(24), V(46), V(16), V(28), V(48), V(23), V(37).
HousingTop HousingTopOf(Values& v);
void IVTUGH2KT_VIEW3(int32_t* width, int32_t* font, int32_t* point, const HousingTop& a);

// The housing from below: the side face's x, the length over the output hubs, each hub's
// projection and diameter, the input end's x, the distance back from it to the base's end, the
// width of the input-side part, the end outline's square, the pad size, the web thickness, the
// fillet at the input-side corner, the spacing of the feet along the input axis, the other
// fillets, the x of the webs' end and of the chamfer line, the spacing of the feet along the
// output axis and the hole diameter.
struct HousingBottom {
    double *sideFace, *length, *hubProjection, *hubDiameter, *inputEnd, *baseEnd, *inputWidth, *square, *pad, *web,
        *inputFillet, *footSpacing, *fillet, *webEnd, *chamfer, *footDistance, *holeDiameter;
};
// The group's elements V(14), V(34), V(36), V(24), V(16), V(32), V(37), V(23), V(35), V(41), V(49),
// V(20), V(48), V(43), V(42), V(22), V(17).
HousingBottom HousingBottomOf(Values& v);
// The bottom-face holes by the mounting position code, compared exactly: tapped for 62 and 8,
// plain for 12, none for any other value.
void IVTUGH2KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, const HousingBottom& a, double* code);
// The same housing with plain holes.
void IVTUGH5KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, const HousingBottom& a);

// The housing seen onto the side face with the side feet: the length over the output hubs, the
// base's depth below the input axis, the input axis height, the spacing of the feet along the
// output axis, the pad size, the output axis height over the bottom face, each hub's projection
// and diameter, the diameters of the input-side body's end circle and of the inner and outer
// circles about the input axis, the fillet radius, the rib thickness, the spacing of the feet
// along the input axis, the end outline's square, the lug width, the lower top level, the two rib
// pitch terms, the total height and the hole diameter.
struct HousingSide {
    double *length, *baseDepth, *inputHeight, *footDistance, *pad, *axisHeight, *hubProjection, *hubDiameter,
        *endCircle, *innerCircle, *outerCircle, *fillet, *rib, *footSpacing, *square, *lugWidth, *lowerTop, *pitch1,
        *pitch2, *height, *holeDiameter;
};
// The group's elements V(34), V(33), V(15), V(22), V(35), V(13), V(36), V(24), V(27), V(37), V(46),
// V(48), V(41), V(20), V(23), V(44), V(11), V(38), V(39), V(12), V(17).
HousingSide HousingSideOf(Values& v);
// Refuses (naming the values) a size whose view-4 lines miss the circles about the input axis they
// end on: every code of the group checks it.
void RequireHousingSideCrossings(const HousingSide& v);
// The side-face holes by the mounting position code, compared exactly: tapped for 61 and 8, plain
// for 11, none for any other value. Values for which a crossing of the outline with the circles
// about the input axis does not exist are refused before anything is drawn.
void IVTUGH2KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, const HousingSide& a, double* code);
// The same housing with plain holes.
void IVTUGH5KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, const HousingSide& a);

// The housing from the input side, below the output axis: the values of the side view up to the
// hub diameter, then the fillet radius, the web offset and the end outline's square.
struct HousingInput {
    double *length, *baseDepth, *inputHeight, *footDistance, *pad, *axisHeight, *hubProjection, *hubDiameter, *fillet,
        *web, *square;
};
// The group's elements V(34), V(33), V(15), V(22), V(35), V(13), V(36), V(24), V(48), V(41), V(23).
HousingInput HousingInputOf(Values& v);
void IVTUGH2KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, const HousingInput& a);

// The values of a view routine by argument number: a(4) is the first double.
struct ViewArgs {
    std::vector<double*> a;
    double operator()(int n) const { return *a[n - 4]; }
};
// The request's elements in the order of the routine's arguments.
ViewArgs ArgsOf(Values& v, std::initializer_list<int> elements);

// IVTUGH1KT along the output shaft: the housing with its slots, pockets and inner edges, by the
// arguments 4 to 34 of the root's list.
void IVTUGH1KT_VIEW27(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a);
// Refuses (naming the values) a size whose housing of IVTUGH1KT_VIEW27 cannot take its fillets
// V(48): every code of the family checks it.
void RequireGh1HousingFits(const ViewArgs& a);
// The centre section's square face, its corners chamfered to touch the circle and filleted, and
// the shaft circle.
void IVTUGH1KT_VIEW27_B(int32_t* width, int32_t* font, int32_t* point, double* shaft, double* side, double* radius,
                        double* chamferCircle);
// The output flange's bolt circle with four holes at 45 degrees: tapped (_C) or plain (_D), both
// 0.8 d across.
void IVTUGH1KT_BOLT_CIRCLE(int32_t* width, int32_t* font, int32_t* point, double* pitch, double* d, bool tapped);
void IVTUGH1KT_VIEW27_C(int32_t* width, int32_t* font, int32_t* point, double* pitch, double* d);
void IVTUGH1KT_VIEW27_D(int32_t* width, int32_t* font, int32_t* point, double* pitch, double* d);
// A drilled hole from the side along +x from the point: 0.84 d wide (0.42 d each side), the depth
// long, its end a half circle.
void IVTUGH1KT_VIEW27_E(int32_t* width, int32_t* font, int32_t* point, double* d, double* depth);

// A corner's fillet radius and, where a value of the part gives it, the routine and the words
// that name the value ("the 2D fillets V(48)"), for the refusal of fillets that do not fit a side.
struct Rounding {
    Rounding(double radius) : r(radius) {}  // NOLINT(google-explicit-constructor): a plain radius
    Rounding(double radius, const char* routineName, const char* valueName)
        : r(radius), routine(routineName), name(valueName) {}
    double r;
    const char* routine = nullptr;
    const char* name = nullptr;
};
// The lines through the points in order and the fillets of the radius at the corners listed (the
// index of the corner's point in the chain); the lines and then the fillets, in the order made.
// Fillets that do not fit a side of the chain are refused before anything is drawn, naming the
// value of the first named radius (RequireFilletsFit). A last side of no length is left out with
// the fillet at its corner.
std::vector<int32_t> FilletedChain(std::vector<int32_t> points, std::vector<std::pair<int, Rounding>> corners);
// The same check on the chain's offsets alone, before anything is made.
void RequireChainFits(std::vector<XY> points, std::vector<std::pair<int, Rounding>> corners);
// A copy of the entity moved by the vector; the vector from the point by (dx, dy).
int32_t Moved(int32_t entity, int32_t vector);
int32_t Offset(int32_t from, double dx, double dy);
// Four holes end-on at (+-half, +-half) from the point, fixed: tapped (the core 0.8 d, the
// thread's three quarters d) or plain (the circle 0.8 d), each with both centre lines; none of no size.
void HolesAtCorners(int32_t point, double half, double d, bool tapped);

// IVTUGH1KT along its long axis (views 4 and 5): the housing by the arguments 4 to 42 of the
// root's list; the end flange's profile, a foot (_B) or with a central recess (_C); the four holes
// of the end face, tapped (VIEW4) or plain (VIEW4_B), with the centre line of the circle below.
void IVTUGH1KT_VIEW45(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a);
void IVTUGH1KT_VIEW45_B(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a);
void IVTUGH1KT_VIEW45_C(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a);
void IVTUGH1KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a);
void IVTUGH1KT_VIEW4_B(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a);

// IVTUGH1KT from above and from below, by the arguments of the root's lists (their values by
// IVTUGH1KT_VIEW3_ARGS and IVTUGH1KT_VIEW6_ARGS).
void IVTUGH1KT_VIEW3(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a);
void IVTUGH1KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a);
ViewArgs IVTUGH1KT_VIEW3_ARGS(Values& v);
// The top and bottom views' rounded chains, checked in every code: fillets that do not fit a side
// are refused naming their value.
void RequireGh1PlanFits(Values& v);
// The housing's and the end flange's rounded chains in views 4 and 5 (the flange as a foot in the
// variant "06"), checked in every code likewise.
void RequireGh1SideFits(Values& v, bool footVariant);
// The four holes of the top or foot face end-on at the corners of the square of the side given:
// tapped, or plain.
void IVTUGH1KT_VIEW36(int32_t* width, int32_t* font, int32_t* point, double* side, double* d);
void IVTUGH1KT_VIEW6_B(int32_t* width, int32_t* font, int32_t* point, double* side, double* d);
ViewArgs IVTUGH1KT_VIEW6_ARGS(Values& v);

// Four foot holes seen end-on, each with both centre lines, fixed: tapped (the core 0.84 d, the
// thread's three quarters d) or plain (the circle d).
void FootHolesEndOn(const std::vector<int32_t>& points, bool tapped, double d);

// IVTUFUKT along the shaft axis, by the arguments of the root's lists: view 2 whole, and the foot
// of view 7 below the flange outline the root lays over it.
void IVTUFUKT_VIEW2(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a);
// Refuses (naming the values) a size whose view 2 cannot be drawn: a line that misses the circle it
// ends on, or an inner flank too far from the body for its fillet. Every code checks it, by the
// arguments of view 2.
void RequireFuView2(const ViewArgs& a);
void IVTUFUKT_VIEW7(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a);
// View 7's flange outline where the circle D = V(18) holds the square and the lugs, arcs of radius
// r = V(19) about screws b/2 = V(20)/2 out on the diagonals, stand out of it; with the centre lines.
void FuFlangeWithLugs(int32_t* width, int32_t* font, int32_t* point, double D, double b, double r);
// View 7's flange outline where the square B = V(17) holds the circle and the lugs, arcs of radius
// r = V(19) about screws b/2 = V(20)/2 out on the diagonals, stand out of it: each from the square's
// sides on the axes out to its arc; with the centre lines.
void FuSquareWithLugs(int32_t* width, int32_t* font, int32_t* point, double B, double b, double r);
// An end outline of four quarters: the upper left quarter's pieces mirrored about the centre lines
// ly (vertical) and lx (horizontal) into the three others, inside the open outline group; then that
// group closed with its silhouette and the centre lines h1-h2 and v1-v2, both fixed.
void MirrorQuarter(const std::vector<int32_t>& pieces, int32_t lx, int32_t ly);
void CloseWithCentreLines(int32_t outline, int32_t h1, int32_t h2, int32_t v1, int32_t v2);
// IVTUFUKT in plan (views 3 and 6, the foot with the flange block), the hub with its ribs and screws
// (the second routine of view 3), one rib (views 3 and 4) and the side view. The routines that take
// the level total raise the view level by 0.1 once and add it to the total.
void IVTUFUKT_VIEW3(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total);
void IVTUFUKT_VIEW6(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total);
// Refuses (naming the values) foot holes of the plan views that touch the foot's outline (its slot
// with the fillets) or cut the foot apart; holes that reach over it notch the outline. Every code
// checks it, by the arguments of view 3.
void RequireFuPlanHoles(const ViewArgs& a);
void IVTUFUKT_VIEW3_B(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total);
void IVTUFUKT_VIEW34_PART1(int32_t* width, int32_t* font, int32_t* point, double* b4, double* b5, double* b6,
                           double* b7, double* b8);
void IVTUFUKT_VIEW4(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, double* total);

// Turn the reference position about z, then about y (degrees).
void turn(double aboutZ, double aboutY);
void turnZ(double angle);
void turnY(double angle);

// Appends the identifiers to the list.
inline void append(std::vector<int32_t>& to, const std::vector<int32_t>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The lines from each point to the next (an open chain).
std::vector<int32_t> chain(const std::vector<int32_t>& points);

// Views 4 and 5 draw the feet from the base down to the bottom face: at one level (within the
// kernel's tolerance) they have no height and the outline runs straight along the bottom face.
inline bool FeetOfNoHeight(double base, double bottom) { return std::fabs(base - bottom) <= kKernelTolerance; }

}  // namespace tivrend::tu
