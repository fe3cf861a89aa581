// The calls of IVTAGH2KT's routines with the family's values, which the families on its housing
// (IVTAGH3KT to IVTAGH5KT) make with the same value numbers: the two shaft ends, the bodies of
// views 3 and 6, and both models with what differs per family as a parameter.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "build3d.h"

#include "root_frame.h"

namespace tivrend::ta::gh2 {

// Which shaft ends carry the shaft (IVTAGH4KT_VIEW236, V(16) across and V(102) long): none
// (IVTAGH2KT, IVTAGH3KT), the first (IVTAGH4KT), both (IVTAGH5KT).
enum class Shafts { None, First, Both };
// The two shaft ends of views 2, 3 and 6: the first at the origin point, the second the same
// after a half turn of the reference position at x = V(14); then the view value raised once more.
void ShaftEnds(RootRequest& r, Shafts shafts);
// The shaft ends and the body of view 2, 3 or 6; the end view 5. View 2 of the bolted housing
// (IVTAGH3KT_VIEW2) takes its holes from the four values from V(holes): their y above and below
// the axis, their spacing and diameter (IVTAGH3KT: V(98), IVTAGH5KT: V(103)); 0 draws IVTAGH2KT's.
void View2(RootRequest& r, Shafts shafts, int32_t holes = 0);
// The side plate runs from V(12) before the boss's end to 0.5 past the bored section's start V(59):
// why it has no width (V(12) at or below V(59) - 0.5), naming the values, or empty where it has.
// Every code goes without a plate of no width.
std::string SidePlateWithoutWidth(const RootRequest& r);
// The side plate's outline from its edge (u = 0) across its width, from y = bottom to its top, its
// corner cut at 45 degrees from the height `corner` on the edge (across the plate to its far edge
// where the cut is as wide as the plate or wider; none at or above the top).
std::vector<build3d::Planar> SidePlateCorners(double width, double bottom, double top, double corner);
// The outer ribs' flanks slant by V(70) (0: square), in view 2 and the detailed model: refused
// naming it unless strictly between -90 and 90 degrees, on behalf of `routine`.
void RequireRibAngle(const char* routine, const RootRequest& r);
// The octagonal boss (the detailed model's octagonal flange), V(23) wide and V(57) long, its
// middle flats V(22) high: refused naming the size unless each is above the kernel's tolerance
// (of none the octagon pinches to a point or has no length, and the kernel builds nothing).
void RequireBoss(const char* routine, const RootRequest& r);
// Refuses, in the 2D views, a size the views share that they draw a side or a circle of and
// cannot draw at 0, naming it (for "<family>_VIEW<n>"); with flangeBolts also the flange's bolt
// circle and holes of the end views that draw them.
// With padHoles also the pads' bolt holes of the four values from V(padHoles), as the models
// check them (IVTAGH3KT: V(98), IVTAGH5KT: V(103)).
// With shafts also the shaft's end before the step, which views 2, 3 and 6 draw (IVTAGH4KT,
// IVTAGH5KT), in the end views.
void CheckDrawnSizes(const RootRequest& r, bool flangeBolts = false, int32_t padHoles = 0, bool shafts = false);
// The simplified model and view 6 stand the second plug, V(96) across, at x = V(14) - V(95) and
// z = V(94) on the flange end, V(63) long about the middle V(14)/2 and V(43) high about the axis:
// why a plug that reaches no part of that end stands apart from the housing, naming the values, or
// empty where it reaches it. Every code goes without a plug apart, saying so: the detailed model
// without its second socket head, view 6 without the plug's head.
std::string SecondPlugApart(const RootRequest& r);
// Both models and view 4 stand the first plug, V(96) across, about y = V(93), z = -V(92) on the
// housing's face towards the first end, beside the end component's disc (V(33) across about the
// axis): why a plug clear of that disc and of the face (from the flange end -V(17) up to the lugs'
// top V(61) + (V(15) - V(36))/2, V(15)/2 either side) stands apart from the housing, naming the
// values, or empty where it reaches either. Every code goes without a plug apart, saying so.
std::string FirstPlugApart(const RootRequest& r);
// The detailed housing without its first socket head and view 4 without the first plug's head
// while one stands (nested: the outer one holds).
class WithoutFirstPlug {
public:
    explicit WithoutFirstPlug(bool on);
    ~WithoutFirstPlug();
    WithoutFirstPlug(const WithoutFirstPlug&) = delete;
    WithoutFirstPlug& operator=(const WithoutFirstPlug&) = delete;

private:
    bool before_;
};
bool FirstPlugLeftOut();
// Views 4 and 5 without the end components' rib plates while one stands (nested: the outer one
// holds): plates starting on the housing's face, which both models go without, or past it, within
// the housing, show no cross before the face.
class WithoutRibPlates {
public:
    explicit WithoutRibPlates(bool on);
    ~WithoutRibPlates();
    WithoutRibPlates(const WithoutRibPlates&) = delete;
    WithoutRibPlates& operator=(const WithoutRibPlates&) = delete;

private:
    bool before_;
};
bool RibPlatesLeftOut();
// Whether the rib plates start on the housing's face (V(14) - V(79))/2 or past it.
bool RibPlatesFromFace(const RootRequest& r);
// The detailed housing without its second socket head and view 6 without the second plug's head
// while one stands (nested: the outer one holds).
class WithoutSecondPlug {
public:
    explicit WithoutSecondPlug(bool on);
    ~WithoutSecondPlug();
    WithoutSecondPlug(const WithoutSecondPlug&) = delete;
    WithoutSecondPlug& operator=(const WithoutSecondPlug&) = delete;

private:
    bool before_;
};
bool SecondPlugLeftOut();
// View 3 of a side plate whose top is V(18) + V(19) (values the view is not given) while one
// stands: a step V(66) at or above that top leaves the plate square to it, without the
// stiffeners above the step, as the detailed model goes without them; below it the slanted
// stiffeners' foot lies that top less the step on from the plate's edge, where the detailed model
// stands them. NaN while none stands.
class WithSidePlateTop {
public:
    explicit WithSidePlateTop(double top);
    ~WithSidePlateTop();
    WithSidePlateTop(const WithSidePlateTop&) = delete;
    WithSidePlateTop& operator=(const WithSidePlateTop&) = delete;

private:
    double before_;
};
double SidePlateTop();
// The housing's inner height V(37) reaching past its height V(36) merges with the housing's sides:
// every code takes it as that height, walls of no thickness (the detailed model goes without the
// pieces standing on them, naming the value as given; the views draw the inner lines on the
// outline). Called first by each family's dispatch.
void MergeInnerHeight(RootRequest& r);
// The flange's width V(15) no wider than the housing's height V(36) merges with the housing's
// sides: every code takes it as that height, the lugs starting at the housing's side without
// chamfers (a chamfer turned back would stand inside the housing) and the pads running out to
// that side. Called by each family's dispatch with MergeInnerHeight.
void MergeFlangeWidth(RootRequest& r);
// The flange plate, V(77) thick from -V(60), starting below the flange end -V(17), the housing's
// lowest edge, would hang below the housing: every code takes it as starting at that end (the
// plate V(77) thick from there up). Called by each family's dispatch with MergeFlangeWidth.
void MergeFlangePlateStart(RootRequest& r);
// How view 4's bore, a circle of radius `bore` about (cx, cy), leaves the top rib plate (V(30) =
// 2 w wide, its end at y = reach) after breaking the hub circle of radius `hub`: across the plate's
// end within `frame` of its right corner (the view's own construction), across its end further
// in, across its left side, or not at all (it bites the hub only); over all of the plate beyond
// the hub (`Swallowed`, the plate's outline gone with it); clear of the hub, biting into the plate
// (`Notched`: the plate's outline keeps its pieces outside the bore); or any other way across the
// plate (`Cut`: its pieces outside the bore and the bore's arcs within the disc and the plate).
// `None` is left for a plate that does not stand out of the hub.
struct BoreExit {
    enum Kind { Frame, EndLine, LeftSide, Clear, Swallowed, Notched, Cut, None } kind = None;
    double x = 0, y = 0;  // where it leaves the plate (Frame, EndLine, LeftSide)
    bool offHub = false;  // the bore clear of the hub circle or within it
    // Notched: the pieces of the plate's right side, end and left side outside the bore, from
    // (x1, y1) to (x2, y2), with the width of the line they lie on (the end 2, the sides 1).
    struct Piece {
        double x1, y1, x2, y2;
        int32_t width;
    };
    std::vector<Piece> pieces = {};
    // Cut: the bore's arcs bounding what it takes of the disc and the plate, each by its start,
    // a point halfway and its end (x, y each).
    std::vector<std::array<double, 6>> arcs = {};
};
BoreExit TopPlateBoreExit(double w, double reach, double hub, double bore, double cx, double cy, double frame);
void View3(RootRequest& r, Shafts shafts);
void View6(RootRequest& r, Shafts shafts);
void View5(RootRequest& r);

// What the detailed model differs in: the end components' variant and their five values after
// V(16), the housing's family code (1 gives the pads their tapped holes) and its eight values
// after V(96) (value numbers; 0 passes a zero).
struct Model11Form {
    int32_t variant = 0;
    int32_t familyCode = 0;
    int32_t tail[8] = {};
    int32_t part1[5] = {};
};
// The detailed housing's slanted gussets: triangles from the corner (y23, h25) to (y22, h24) and
// along x, extruded towards (y19, h27) (across the axis: y, and z from it). Where the three lie
// (almost) on one line, or so near it that they are no thicker than a model of the overall length
// holds, the gussets have no thickness: they came out flat, and the housing goes without them.
bool FlatSlantedGussets(double y19, double y22, double y23, double h24, double h25, double h27, double overall);
// The detailed housing's pad ribs on the second pad row end in a gusset below the pad: across x a
// triangle from the pad's edge, between the flange's side `flange` and the pads' inner face `pads`
// (z from the middle), down by `drop` along y to the long blocks' side `blocks`, `length` long
// along x. With no drop it has no area and the ribs are their upper triangles alone; so they are
// where the gusset is no thicker than a model reaching `reach` from the origin holds (a drop of 1.5
// below pads 0.5 thick came out flat, 2 whole).
bool ThinPadGussets(double flange, double pads, double blocks, double drop, double length, double reach);
// The detailed housing's largest coordinate, as far as the pieces that set it go: the overall
// length V(14), the first pad row's ribs' top 2 V(61) - V(62) - V(89)/2, the flange's side V(15)/2
// and the web plates' outer side 2 V(82) - V(37)/2.
double Housing11Reach(double v14, double v15, double v37, double v61, double v62, double v82, double v89);
// The detailed housing's end lugs run from the pads' inner faces (`pads` from the middle),
// notched to the inner walls (`inner` high about it), up to their top edge inner - height/2 from
// the middle (`height` the housing's): with that edge on the faces and walls thinner than the 2
// the section runs along the faces at its ends, it runs back over them and the section folds on
// itself (the kernel built none of them), and the housing goes without them.
bool EndLugsFold(double pads, double height, double inner);
// The detailed housing's first pad row (and the web plates on it) stands on the pieces on the
// walls, the end ribs and the pad ribs, or on the body's second cut plate, whose top, chamfered
// by (V(37) - V(27))/2, is the outer section's tip V(18) + V(19) (`tip`): on walls of no thickness
// (V(37) merged with V(36)), with end ribs of no width (V(15) there too) and no pad ribs (the
// flange body V(63) within the plan body V(79)), a row whose underside min(V(61), V(61) - V(62))
// lies above the tip, or above where the plate's chamfer reaches the row's inner face min(V(82),
// V(15)/2), stands apart, and the housing goes without it. The values as the model takes them.
bool FirstPadRowApart(double v15, double tip, double v27, double v36, double v37, double v57, double v59, double v61,
                      double v62, double v63, double v79, double v82);
// The detailed housing's slanted stiffeners 33 and 35: triangles from the side plate's edge on the
// step (z = h54) to the bored plate's start run along x further on it (z = h10 = h54 + thick) and
// to the slanted stiffeners' foot reach along x past the edge at the shoulder, rise above the step
// (a drop below it), extruded along z. Where the triangle's plane (almost) holds z they have no
// thickness: they came out flat, and the housing goes without them.
bool FlatSlantedStiffeners(double run, double reach, double rise, double thick);

// The detailed model (view code 11) in the family's 3D set: the end components at x = 0 and,
// mirrored, at V(14); the housing from the body's start (V(14) - V(79))/2.
void Model11(int32_t* origin, RootRequest& r, const Model11Form& form);

// The simplified model (view code 13): the end components at x = 0 and, turned by a half turn
// about y through (V(14), 0, 0), at V(14); the housing that `housing` builds (0 when it built
// nothing); the two plugs of diameter V(96), 0.7 V(96) long, the second turned by 90 degrees
// about its start. `shaftEnd` builds the end component (side 1 or 2) of the ends with the shaft.
using Housing13 = int32_t (*)(RootRequest& r, std::string* missing);
using End13 = int32_t (*)(RootRequest& r, int32_t side, std::string* missing);
void Model13(int32_t* origin, RootRequest& r, Housing13 housing, End13 shaftEnd = nullptr,
             Shafts shafts = Shafts::None);
// The end component with the shaft (IVTAGH4KT, IVTAGH5KT) on its side; the housing with the bolt
// holes of the four values from V(holes) (IVTAGH3KT: V(98), IVTAGH5KT: V(103)).
int32_t ShaftEnd13(RootRequest& r, int32_t side, std::string* missing);
int32_t BoltedHousing13(RootRequest& r, int32_t holes, std::string* missing);
// The simplified housing's bored section in the plane across the axis (u along y, v along z): its
// tip at u = tip, tipHalf either side, widening to halfHeight at `full`, on to its top; its slot,
// slotHalf either side, from the top down to `slot`. The corners in order.
std::vector<build3d::Planar> BoredSectionOutline(double tip, double tipHalf, double full, double halfHeight,
                                                 double slot, double slotHalf, double top);

// The plain housing's plan body has slots at its ends a quarter of the flange body's overhang
// V(63) - V(79) wide: refused on behalf of `routine` unless the slots stay apart (V(63) below
// 3 V(79)), in the simplified model's words. Every code of IVTAGH2KT and IVTAGH4KT checks it.
// The flange body V(63) long ends flush with the plan body V(79) long (within the kernel's
// tolerance): its lugs, the plan body's slots and the pad ribs have no length.
bool FlangeBodyFlush(double flange, double body);
// The flange body ends flush with the plan body or within its ends (its lugs inside the plan
// body's length): the plan body's slots and the pad ribs, which run in its overhang, are none.
bool FlangeBodyWithin(double flange, double body);
void RequirePlanBodySlots(const char* routine, double flange, double body);

// How far from the axis the far end component (disc V(33), rib plates V(29) and V(30) from V(71))
// reaches the housing's end face, where the octagonal boss stands.
double EndComponentsReach(const RootRequest& r);
// The simplified housing's boss, with the outer section of no length (V(18) + V(19) at V(61)), is
// held by the plan body, the lugs or that end component only: clear of all three every code
// refuses the size on behalf of `routine`, naming the values. The model's driver sets the reach
// around the housing.
void RequireBossHeld(const char* routine, const RootRequest& r);
class WithEndComponentsReach {
public:
    explicit WithEndComponentsReach(double reach);
    ~WithEndComponentsReach();
    WithEndComponentsReach(const WithEndComponentsReach&) = delete;
    WithEndComponentsReach& operator=(const WithEndComponentsReach&) = delete;

private:
    double before_;
};

// The housing without the bolt holes (IVTAGH2KT, IVTAGH4KT).
int32_t PlainHousing13(RootRequest& r, std::string* missing);

}  // namespace tivrend::ta::gh2
