// The 2D view routines of IVTIGH2KT. Every argument is passed by address: the line width, the line
// font and the view's base point (a construction point of the 2D interface) first, then the
// values named by their element of PartValues; the position code POS3 (three characters) and the
// second code POS2 (two characters) last, compared exactly, blanks included.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "ivtigh2kt_foot_holes.h"
#include "ivtigh2kt_models.h"

namespace tivrend::ti {

// Where the housing's lower side, of no length (its end V16 - V79 inside the right foot's edge line
// V45/2 + V46), meets that edge as the coloured model builds it: the slant from the side's end to
// V16 - V78 on the end face's level V35 + V26 starts on the line (rising) or runs on to where it
// meets the foot's edge down to ((V45 + V46 + V47)/2, V18) (falling). `drawn` says whether the slant
// shows there, (x, y) where it starts; a side of length, or a level on the side's, starts at its
// end (V16 - V79, V76).
struct Gh2SideCrossing {
    bool drawn = true;
    double x = 0, y = 0;
};

// The core over the thread diameter of the flange holes.
constexpr double kGh2FlangeCore = 0.8600000143051147;

// The flange holes a front view shows on the side plate, as the coloured model drills them, in the
// view's frame about the shaft axis: each hole's centre, its turn about the axis from the first
// hole's place, and how the plate the view draws holds it. That plate is the rim C2 (V38) from the
// right end of the flat's sides round to the left one, the left side from its end to the flat's
// corner (-V43/2, V42 - V41), the flat and the right side: the sides run from the corners towards
// the inner edges' ends on C1 (V37), and end where they cross C2 (the first crossing from the C1
// end on the left, from the corner on the right). A hole clear inside that plate is drawn whole;
// one across its rim, flat or sides opens there as a bay, drawn inside the plate, the plate's edges
// broken across its core; one wholly outside the plate is left out. No holes in a view without
// the flange.
struct Gh2FlangeHole {
    double x = 0, y = 0, turn = 0;
    HoleFit fit = HoleFit::kClear;
};
struct Gh2FlangeHoles {
    double radius = 0, yFlat = 0, half = 0;  // the plate: V38/2, V42 - V41, V43/2
    double leftX = 0, leftY = 0;             // the left side's end on the rim
    double rightX = 0, rightY = 0;           // the right side's end on the rim
    double thread = 0, core = 0;             // the holes' radii V20/2 and their cores'
    std::vector<Gh2FlangeHole> holes;
};

// The plate of the front views (the holes left empty) for the values V18, V37, V38, V41, V42, V43,
// V58, V76 and V85.
Gh2FlangeHoles Gh2DrawnPlate(const Values& v);
// The signed distance of (x, y) from the edge of that plate: positive inside it, negative outside.
double Gh2DrawnPlateDistance(const Gh2FlangeHoles& f, double x, double y);
// How that plate holds a hole of the radius about (x, y).
HoleFit Gh2DrawnHoleFit(const Gh2FlangeHoles& f, double x, double y, double radius);

// The housing seen from the front (views 2 and 7): the closed outline of housing and foot as a
// silhouette, and the details: the circles about the shaft axis broken where edges meet them, the
// vertical edges with their slanted lower parts, the filleted foot step, the hidden foot holes and
// the shaft end at the right (its second form for POS2 "60").
void IVTIGH2KT_VIEW27(int32_t* width, int32_t* font, int32_t* point, double* v24, double* v18, double* v15, double* v45,
                      double* v75, double* v49, double* v28, double* v65, double* v27, double* v36, double* v63,
                      double* v55, double* v76, double* v85, double* v74, double* v62, double* v19, double* v82,
                      double* v80, double* v83, double* v54, double* v26, double* v35, double* v32, double* v46,
                      double* v16, double* v56, double* v60, double* v50, double* v61, double* v59, double* v66,
                      double* v37, double* v58, double* v41, double* v40, double* v43, double* v42, double* v38,
                      double* v39, double* v52, double* v81, double* v22, double* v78, double* v79, double* v91,
                      double* v89, double* v31, double* v33, std::string_view pos2, double* v21, double* v23,
                      const Gh2SideCrossing& crossing, const Gh2FlangeHoles& flange,
                      FootHolePlace footHoles = FootHolePlace::Inside);

// The housing in the side views 4 and 5 (view 5 drawn by the root under a mirror): the outline with
// the middle band, set back by V13 with a pocket rectangle on the left for "7VH", " 8 ", "7H " and
// on the right for "7VH", " 8 ", "7V "; the inner edges, the bore area's edges in four quadrants
// and two filleted rectangles; the foot's hidden edges in view 4 only.
void IVTIGH2KT_VIEW45(int32_t* width, int32_t* font, int32_t* point, double* v18, double* v25, double* v22, double* v50,
                      double* v38, double* v14, double* v13, double* v12, double* v19, double* v63, double* v62,
                      double* v51, double* v36, double* v73, double* v75, double* v61, double* v60, double* v67,
                      double* v66, double* v28, double* v65, double* v27, double* v55, double* v89, double* v17,
                      double* v21, int32_t* view, std::string_view pos3);

// The lug at the left end of the middle band: two tangents to the lobe of radius V70, the lobe arc,
// the arc of radius V68 across the band end and the inner edges, mirrored about y = 0.
void IVTIGH2KT_VIEW345(int32_t* width, int32_t* font, int32_t* point, double* v50, double* v38, double* v14,
                       double* v72, double* v71, double* v70, double* v69, double* v67, double* v68, double* v51,
                       double* v89);

// The body along the vertical axis of view 5: with bore and shoulder (VIEW5), or short, up to V80
// (VIEW5_B, for POS2 "60").
void IVTIGH2KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* v26, double* v35, double* v33, double* v31,
                     double* v55, double* v32, double* v51, double* v61, double* v80, double* v89);
void IVTIGH2KT_VIEW5_B(int32_t* width, int32_t* font, int32_t* point, double* v74, double* v31, double* v33,
                       double* v32, double* v34, double* v80);

// The views 3 and 6, the bore along x: the housing outline with the band set back by V13 below for
// "7VH", " 8 ", "7V " and above for "7VH", " 8 ", "7H " (VIEW36), and the foot outline, whose
// pockets the codes "7H " and "7V " place the other way round (VIEW36_B; the root hands one of the
// two routines the code with "7H " and "7V " exchanged). VIEW36_B refuses a slant angle V85 of 0
// or 180 degrees, whose run has no finite value. `crease` is the x where the models' lower outline
// meets the right foot's edge below the foot's edge line V45/2 + V46 (that line but where the lower
// side has no length and the outline falls to the foot's edge).
void IVTIGH2KT_VIEW36(int32_t* width, int32_t* font, int32_t* point, double* v16, double* v50, double* v38, double* v12,
                      double* v14, double* v13, double* v75, double* v15, double* v51, double* v89, double* v57,
                      double* v62, double* v63, double* v61, double* v58, double* v59, double* v82, double* v54,
                      double* v83, double* v60, double* v81, double* v93, double* v79, double* v78,
                      std::string_view pos3, std::string_view pos2);
void IVTIGH2KT_VIEW36_B(int32_t* width, int32_t* font, int32_t* point, double* v16, double* v50, double* v45,
                        double* v46, double* v18, double* v76, double* v85, double* v25, double* v38, double* v14,
                        double* v13, double* v12, double* v62, double* v63, double* v51, double* v89, double* v78,
                        double* v77, double* v79, double* v58, double* v61, double* v64, double* v60, double* v37,
                        double* v93, std::string_view pos3, double crease, const FootHolesAt& footHoles = {});

// Refuses lobes of the lug (radius V70 about V69 below the axis) that hold the band end V67/2, from
// which the band's tangent starts; a lobe that holds the lug's corner V71/2 takes the lug's outline
// where it enters the lobe's slot (on the edge from (-V50/2, -V38/2), or where the lobe holds that
// too on the inner edge from (-V51/2, -(V69 + V71/2)/2), meeting the lobe or the band end's tangent
// to it): refuses one that leaves the outline no edge to enter it by.
void CheckLugLobes(const char* routine, double v67, double v69, double v70, double v71, double v50, double v38,
                   double v14, double v72, double v51);

// The radius of the fillets at both ends of a step `step` long (of either sign): `radius` where the
// two fit, else 0.45 of the step's length, which leaves a tenth of it straight (two fillets of the
// full radius on a shorter step would run past each other and leave a line of no length between
// them, error 123 in ARCF2E); 0 on a step of no length, which is drawn without its line.
double FilletOnStep(double radius, double step);
// A step of no length: its line is not drawn and its corners take no fillet.
bool StepOfNoLength(double step);

// Refuses a slant V60 of the outer vertical edges of 90 degrees or more either way: every view
// draws the slant's run as its tangent, which has no value there.
void RequireEdgeSlant(const char* routine, double v60);

// The hole patterns seen end-on: the flange face with V30 tapped holes on the bolt circle V11 from
// the polar angle `angle` (VIEW27_B; it refuses fewer than 1 or more than 8 holes), four tapped
// holes V95 at (+-V94/2, -V28) and (+-V94/2, V27) (VIEW4; the upper ones cut off where they reach
// past the top, `top` above the base point), the four foot holes (VIEW6: none wholly past the foot
// V25; across its edges their centre lines alone, VIEW36_B's foot outline drawing their notches).
// VIEW27_B draws the flange holes as the side plate holds them (`flange`).
void IVTIGH2KT_VIEW27_B(int32_t* width, int32_t* font, int32_t* point, double* v12, double* v11, double* v20,
                        double* v30, double* angle, const Gh2FlangeHoles& flange);
void IVTIGH2KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* v94, double* v28, double* v27, double* v95,
                     double* top);
void IVTIGH2KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* v24, double* v17, double* v21, double* v23,
                     double* v25);

}  // namespace tivrend::ti
