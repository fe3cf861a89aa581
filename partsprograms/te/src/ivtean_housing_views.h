// The 2D views of the octagonal flange-mounted housing that IVTEAN2KT and IVTEAN3KT share: the
// side view, the plans and the pieces of the end views. Each family says, by the options, where
// its outlines differ and what stands on its output side; the values keep their roles in both
// families (x along the shaft axis from the shaft end at REF, the flange face at x = V(37)).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "tivrend/values.h"

namespace tivrend::te {

// The half-height of the plate of thickness V(plate) where it meets the shoulder circle
// V(shoulder); refuses a plate wider than the shoulder, naming the routine.
double plateHeight(const char* routine, const Values& V, int shoulder, int plate);

// The shaft of the plain side view and plans: the two-rib hub pieces (with their fillet switch)
// or IVTEAN2KT_VIEW236_PART2 with the view's slope and edge heights; the ribs start at ribStart.
struct PlainShaft {
    bool hubPieces = false;
    double filletSwitch = 0;
    double ribStart = 0;
};
void plainShaft(int32_t ref, int32_t* width, int32_t* font, const Values& V, double slope2, double height2,
                double height1, bool side, const PlainShaft& o);

// The side view: the waist band's upper and lower lines at heights upper and lower, the line
// across the housing's lower corner at the flange at height step; the housing's upper corner at
// its face rounded by cornerRadius, the two lower corners too when lowerCorners; the four tapped
// holes of the side face end-on when holes.
struct HousingSide {
    const char* routine = "";  // the view, for a refusal
    double upper = 0, lower = 0, step = 0;
    double cornerRadius = 0;
    // The housing's lowest edges above the base -V(65): its ridges where the base recess cuts into
    // the lower chamfers.
    double lift = 0;
    bool lowerCorners = true;
    bool holes = false;
    std::function<void()> outputSide;
};
void housingSideView(int32_t* ref, int32_t* width, int32_t* font, const Values& V, const HousingSide& o);

// The plan from above or below: the housing's top (bottom) face +-innerHalf wide; outline corners
// rounded by outlineRadius, the lines across the top face by topRadius (0: none); below, the base
// recess rounded by recessRadius. The tapped side holes cut when sideHoles, their centre lines
// centreInset x V(62) inside the face, centreHalf x V(62)/2 long, when sideCentreLines; both
// sideInset inside the side plane, where their row meets a chamfer; baseHoles draws further holes
// (REF, the axis line, the groups to fix).
// With ridge, the base recess cuts into the lower chamfers: seen from below, its sides run out to
// the ridges at +-innerHalf, where it meets them, and no bottom face is left.
struct HousingPlan {
    bool below = false, ridge = false;
    double innerHalf = 0;
    double outlineRadius = 0, topRadius = 0, recessRadius = 0;
    bool sideHoles = false, sideCentreLines = false;
    double centreInset = 0.52, centreHalf = 1.3, sideInset = 0;
    std::function<void()> outputSide;
    std::function<void(int32_t ref, int32_t axis, std::vector<int32_t>& groups)> baseHoles;
};
void housingPlanView(int32_t* ref, int32_t* width, int32_t* font, const Values& V, const HousingPlan& o);

// The end views' housing section: the corner of the base at x = +-cornerX, the side faces from
// height lower to upper (octagonal corners between them and the base and top faces).
// With ridge the base recess cuts into the lower chamfers: they end at (cornerX, ridgeY), where its
// sloping sides meet them, and the section has no bottom face.
// With ridgeOnTop the recess's top itself cuts them there: it runs out to the ridges, its sides gone.
struct SectionShape {
    double cornerX, lower, upper;
    bool ridge = false;
    double ridgeY = 0;
    bool ridgeOnTop = false;
};

// The section's points with the band ends and waist lines seen end-on, which start at
// x = +-inner/2: P.. on the right, M.. their mirrors in the vertical axis line (the names of the
// IVTEAN2KT end views); middle is the centre of the vertical centre line.
struct Section {
    int32_t top, axisLine, middle;
    int32_t P7, P8, P9, P10, P11, P12, P13, M3, M4, M5, M6, M7, M8;
    int32_t P14, P15, P16, P17, M9, M10, M11, M12, M13, M14, M15, M16, M17, M18, M19, M20;
    int32_t P18, P19, P20, P21, M21, M22, M23, M24;
    // Where the waist lines run on the right: from (waistX, waistTop) to upperEnd and from
    // (waistX, waistBottom) to lowerEnd.
    double waistX, waistTop, waistBottom, upperEndX, upperEndY, lowerEndX, lowerEndY;
    // The band edges (the lower band's lower and upper edge, the upper band's) whose inner end lies
    // outside the section, past a chamfer: wholly outside it, they are not drawn.
    bool bandOutside[4] = {};
};
Section section(int32_t R, const Values& V, const SectionShape& shape, double inner, double middleY);

// The fourteen lines of the section's outline: P13-P7, P7-P8, P8-P9, P9-P10, P10-P11, P11-P12,
// P12-top, M4-M3, M5-M4, M7-M6, M6-M5, M3-top, P13-M8, M8-M7 (the bottom face's P8-P9 and M7-M6 0
// where the section has none, P8 and P9 one point).
using SectionLines = std::array<int32_t, 14>;
SectionLines sectionLines(const Section& s);
// The fillet of the base recess's top corners (the first two lines and the last two): V(46), none
// for a recess of no width at its top (V(25) = 0), a vee whose corners meet in its point.
double recessTopFillet(const Values& V);

// The flange's octagon seen end-on: from the axis at the bottom edge (P14) round the right side to
// the axis at the top edge (P19), and round the left side (M12 to M9).
struct FlangePoints {
    int32_t P14, P15, P16, P17, P18, P19, M9, M10, M11, M12;
};
FlangePoints flangePoints(int32_t R, const Values& V, int32_t axis);
void flangeLines(const FlangePoints& f);

// The octagonal boss about the shaft seen end-on: across flats and flat width, bore and pocket
// circle diameters, fillet radius; the pocket corners mirrored about the vertical axis line and
// about the horizontal line through (axisHalf, 0).
struct BossSize {
    double across, flat, bore, pocket, fillet, axisHalf;
};
struct Boss {
    int32_t V1, X1, X2, Q1, Q3, N[13];
};
Boss bossConstruction(int32_t R, int32_t verticalAxis, const BossSize& b);
// The bore, the pocket circle, its four arcs between the fillets, the flats and the corner
// chamfers (width 2, font 1).
void boss(const Boss& o, const BossSize& b);

// The band edges seen end-on; returns the first (P15-P14) and the fifth (M13-M14).
std::pair<int32_t, int32_t> bandEdges(const Section& s);

// The fillets of the waist between its lower line, the vertical at the waist's inner edge and
// its upper line, both sides; atSides also where the waist lines meet the side faces (the
// construction lines from the section corners: right bottom, right top, left bottom, left top).
struct Waist {
    int32_t lower, inner, upper, lowerLeft, innerLeft, upperLeft;
};
// Where a waist standing out of the side faces (its lines start at inner/2, at or past V(67)/2)
// has its apexes past the side faces' ends (lower below the foot, upper above the upper end).
struct WaistPast {
    bool lower = false, upper = false;
};
WaistPast waistPast(const Values& V, const SectionShape& shape, double inner);
// Its outer face on the side plane there, from the apex back to the side face's end, both sides.
void waistPastLines(const Section& s, const WaistPast& past);
// The radii of the waist's inner corners, at the top (upper) and the bottom (lower) of the line
// between them, and with sides also of its corners on the side faces (from the waist lines' ends
// along the side plane to the side faces' ends at heights lowerSide and upperSide), for fillets of
// radius r: r where its fillets fit on the lines, smaller where they do not (a waist shallower
// than the fillet), leaving a tenth of each line straight; 0 (sharp) where that is under 0.01.
struct WaistRadii {
    double lower, upper, lowerSide = 0, upperSide = 0;
};
WaistRadii fittedWaistRadii(const Section& s, double r, bool sides = false, double lowerSide = 0, double upperSide = 0);
// past: the corners where the waist lines meet the side plane past the faces' ends are not rounded.
void waistFillets(const Waist& w, const int32_t (&sides)[4], const WaistRadii& r, bool atSides, WaistPast past = {});

// The horizontal centre line across, the vertical one over the housing height.
void centreLines(int32_t R, const Section& s, const Values& V, double across);

// What the shaft-end view draws on the housing's face besides its section: the side holes' rows
// and the base holes.
struct FaceHoles {
    bool side = false, base = false;
};

// The shaft piece of the shaft-end view cuts the shoulder circle V(20) by the boss flats V(18).
// Its inner rectangle, V(21) by V(22) (where `rectangle`), lies inside the shoulder; a shoulder
// with it reaching past the boss's flats or corner chamfers stands in front of the boss, its arms
// on the housing's face clear of the face's lines (`holes` the ones the view draws). The hub
// pieces set the shoulder inside the boss V(17), touching its flats and corner chamfers at most.
// Refused, naming the values, before anything is drawn.
void checkShaftPieceEnd(const char* routine, const Values& V, bool rectangle, FaceHoles holes = {});
// The shaft piece's end arc V(42) runs through the rib's corners, V(18) apart: every code checks
// it, so that a size gets one answer (only the side view and the plans draw it).
void checkShaftEndArc(const char* routine, const Values& V);
// Refuses for IVTEAN2KT's and IVTEAN3KT's view the sizes it draws a line, circle or mirror line of
// at 0 or less, naming them.
void checkAnDrawnSizes(const char* routine, int32_t view, const Values& V);

// The threaded holes on a pitch circle about R, one at a time under a turn of the reference
// position by 360/count (PITCH_THREAD_VIEW when plainPiece, else its _B form); as many as the
// count's whole part, at least one. The count must be above 0.
struct PitchHoles {
    double count, pitchDiameter, threadDiameter, selector;
};
void pitchHoles(int32_t R, int32_t* width, int32_t* font, const PitchHoles& h, bool plainPiece);

}  // namespace tivrend::te
