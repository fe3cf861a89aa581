// The construction step the two IVTIGH3KT models repeat for every solid: a placement (the frame),
// the profile's points in it, its lines and counter-clockwise arcs in the order handed to the
// contour, the planar surface, the style, then an extrusion along or against the frame's z axis
// or a revolution about an axis through two frame points.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "ti_solids.h"
#include "tivrend/values.h"

namespace tivrend::ti {

// A profile's points in the frame, numbered from 1 in the order made.
using ProfilePoints = std::vector<std::pair<double, double>>;
// A curve of a profile: the line from point a to point b, or, with a centre c, the arc about c
// from a to b counter-clockwise about the frame's z axis (its radius the distance from c to a).
struct Curve {
    int a, b, c = 0;
};

// The planar surface inside the profile's contour, with the hole contours.
int32_t ProfileFace(build3d::SolidFrame& f, const ProfilePoints& points, const std::vector<Curve>& curves,
                    std::vector<int32_t> holes = {});
// The lines of a closed polygon through the profile's n points in order.
std::vector<Curve> PolygonCurves(int n);

// A boss's face where it stands out of the tapered plate, its outline (in contour order) cut off at
// the plate's inner face x = xi: a boss whose straight part ends at or inside the plate (V57 not
// above V26) stands out along its slanted sides alone, a face of four corners.
std::vector<build3d::Planar> BossFace(const std::vector<build3d::Planar>& corners, double xi);
// That face as a profile where it has four corners, the outline cut at the plate; none where the
// boss stands out along its straight part too (the outline as it is).
std::optional<ProfilePoints> CutBossProfile(const std::vector<build3d::Planar>& corners, double xi);
// A boss's outline (in contour order) narrows along its slanted sides from the straight part's
// corners end - 1 and end + 2 to the end's corners end and end + 1. Sides that narrow by more than
// half the straight part's height meet before the end: the boss ends in the point where they
// meet, a corner in place of the end's two (its outline would cross itself). Else the outline as
// it is.
std::vector<build3d::Planar> MeetSlantedSides(const std::vector<build3d::Planar>& corners, size_t end);
// The face of a boss whose slanted sides meet before its end (its outline from MeetSlantedSides,
// of five corners), cut off at the plate's inner face xi; none where the sides do not meet, or
// where the face keeps no area out of the plate (its straight part folding back past the plate,
// which the models build as it stands).
std::vector<build3d::Planar> MeetingFace(const std::vector<build3d::Planar>& corners, double xi);
// The planar surface inside a boss's face, the lines between its corners in turn, with the holes.
int32_t BossSurface(build3d::SolidFrame& f, const std::vector<build3d::Planar>& face, std::vector<int32_t> holes = {});

// The top of the far arch's rounding, the quarter circle of radius r about (cx, yb) from the arch
// top (cx, yb + r) down to the foot: where cx lies past the housing part's end x = xEnd, the point
// where the rounding meets that end (the outline runs on up the end from there).
std::pair<double, double> FarArchTop(double cx, double yb, double r, double xEnd);

// Where a housing part's end x = xEnd meets the far foot, which stands from V120 - (V28 - V29)/2
// to V120 + (V28 - V29)/2 with the leg 0.1 beyond it: past the leg (the far arch's rounding follows,
// cut at the end where it runs past it), on the leg, or over the foot's slot (the part ends over
// the foot, standing on it beside the slot's near side). The root keeps the foot's start before
// every such end.
enum class FarFootEnd { pastLeg, onLeg, overSlot };
FarFootEnd FarFootEndAt(const Values& V, double xEnd);

// The sweeps and differences of one model, each after the model's surface style.
class ModelSteps {
public:
    explicit ModelSteps(const char* style) : style_(build3d::styleField(style, 35)) {}
    // Along the frame's z axis (sign 1) or against it (-1).
    int32_t extrude(const build3d::SolidFrame& f, int32_t surface, double sign, double depth) const;
    // About the axis through the frame points (ax, 0) and (bx, 0), by the angle in degrees.
    int32_t revolve(build3d::SolidFrame& f, int32_t surface, double ax, double bx, double angle) const;
    // The difference, after the style (withStyle) or not.
    int32_t difference(int32_t minuend, int32_t subtrahend, bool withStyle = true) const;

private:
    std::string style_;
};

// The solids both models build alike, in the model frame (ZM = -V27/2, XF = V102 - V46): the
// square plate V45 square with corners of V47/2 from z = 0 back by V27; the drum revolved about
// the output axis (core V48, collars of radius V46 - 1 over ZM +- V70/2 narrowing over V77 - V76
// to the waist V22); the two ribs and the two lugs along +x from x = XF - V55 into the tapered
// plate; the two gussets hanging from y = V96 down to V113 - V95 (+1: the +z one, -1: the -z
// one); the corner gusset on top against the tapered plate.
int32_t SquarePlate(const ModelSteps& step, const Values& V);
int32_t Drum(const ModelSteps& step, const Values& V);
int32_t RibPlus(const ModelSteps& step, const Values& V);
int32_t RibMinus(const ModelSteps& step, const Values& V);
int32_t LugPlus(const ModelSteps& step, const Values& V);
int32_t LugMinus(const ModelSteps& step, const Values& V);
// The gussets and the corner gusset run V96 + V101 - V117 along x from the tapered plate's inner
// face, the coloured model's fixed gussets as long: of no length they have no size, and the models
// go without them, with a note.
bool GussetsHaveLength(const Values& V);
int32_t Gusset(const ModelSteps& step, const Values& V, int side);
int32_t CornerGusset(const ModelSteps& step, const Values& V);
// Refuses, before anything is built, values that leave no room for the corners the lugs, the
// shaft sectors and the tapered block round by the fixed radius 3 (their profiles would cross
// themselves): a tenth of the main set is too small already; shaft sectors starting at the far end
// or beyond it; and square plate corners rounded by less than the kernel keeps (0 makes them sharp).
void CheckRoundedCorners(const char* routine, const Values& V);
// The shaft sectors start V52 from the far end: at the tapered plate's inner face V26 or inside the
// plate they stand nowhere out of it, and the models (and the views) go without them, with a note.
bool SectorsStandOut(const Values& V);
// A shaft sector about the input axis (y = -V101, z = ZM) from x = xe - V52 to xe - V26 + 0.1,
// V31 across, its outer edge at the start rounded by 3 (cut at its end when it is no longer than
// that), revolved by the angle from +y.
int32_t ShaftSector(const ModelSteps& step, const Values& V, double xe, double angle);
// The tapered block V15 wide at its lower face y = -V12 widening by flanks at V16 to V11 and up
// to its top y = V13, its four corners rounded by 3, extruded along -x from x = XF by the depth.
int32_t TaperedBlockSolid(const ModelSteps& step, const Values& V, double depth);

}  // namespace tivrend::ti
