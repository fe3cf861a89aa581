// IVTEAN3KT: the family's root and its hand-over to the view routines and 3D drivers, each with
// the values the family hands it; view 7 is not served.
#include <cmath>
#include <cstdint>
#include <string>

#include "ivtean3kt.h"
#include "ivtean_housing_models.h"
#include "ivtean_housing_views.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "te_addons.h"
#include "te_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

using View = void (*)(int32_t*, int32_t*, int32_t*, const Values&);

struct ViewRoutine {
    View draw;
    Values (*values)(const Values&);
};

// The side view and the plans also take the base recess (V(24), V(25), V(51)): one that cuts
// into the lower chamfers leaves the housing's lowest edges at its ridges.
const ViewRoutine kAn3Views[5] = {
    {IVTEAN3KT_VIEW2,
     [](const Values& v) {
         return v.only({{12, 12}, {14, 22}, {24, 25}, {27, 51}, {56, 60}, {65, 68}, {72, 72}});
     }},
    // The plans also take the section's heights and the side holes' row they see (V(19), V(49),
    // V(56) or V(57), V(65), V(66)): a row on a chamfer starts where it meets the section.
    {IVTEAN3KT_VIEW3,
     [](const Values& v) {
         return v.only({{11, 11},
                        {13, 13},
                        {16, 22},
                        {24, 25},
                        {32, 32},
                        {36, 38},
                        {42, 45},
                        {49, 51},
                        {56, 56},
                        {58, 62},
                        {65, 68},
                        {72, 72}});
     }},
    // The end view also takes where the waist plates run and the side holes lie along the axis
    // (V(35), V(36), V(58), V(59)): holes on the plates meet the chamfer, not the waist.
    {IVTEAN3KT_VIEW4,
     [](const Values& v) {
         return v.only({{16, 31}, {33, 33}, {35, 36}, {39, 41}, {46, 46}, {49, 72}});
     }},
    {IVTEAN3KT_VIEW5,
     [](const Values& v) {
         return v.only(
             {{11, 16}, {19, 19}, {24, 25}, {27, 31}, {33, 33}, {39, 41}, {46, 46}, {49, 49}, {51, 52}, {65, 67}});
     }},
    {IVTEAN3KT_VIEW6,
     [](const Values& v) {
         return v.only({{11, 11},
                        {13, 13},
                        {16, 22},
                        {24, 25},
                        {32, 32},
                        {34, 34},
                        {36, 38},
                        {42, 46},
                        {49, 51},
                        {57, 60},
                        {62, 62},
                        {65, 68},
                        {71, 72}});
     }},
};

// The side faces run V(19) down from the top chamfers, (V(67) - V(16))/2 high each; side faces
// that would reach past the base run to it, the lower chamfers of no height, the section standing
// on its whole width V(67). Every code is handed the side faces' height the section has; top
// chamfers reaching the base leave no side faces and are refused, and so are top and bottom faces
// wider than the housing, whose chamfers would lean out past the side faces (the views drew such a
// section, the detailed model was not built).
Request sectionRequest(const Request& r, const std::string& routine) {
    Request q = r;
    const double chamfer = (r.V(67) - r.V(16)) / 2, run = r.V(66) - chamfer;
    if (chamfer < -kKernelTolerance)
        Refuse(routine.c_str(), "the housing's top and bottom faces V(16) = " + Num(r.V(16)) +
                                    " must not be wider than the housing V(67) = " + Num(r.V(67)) +
                                    ": the top chamfers (V(67) - V(16))/2 would lean out past the side faces");
    if (!(r.V(19) > run)) return q;
    if (!(run > kKernelTolerance))
        Refuse(routine.c_str(), "the top chamfers, (V(67) - V(16))/2 = " + Num(chamfer) +
                                    " high, must end above the base: the housing's height V(66) = " + Num(r.V(66)) +
                                    " leaves the side faces V(19) = " + Num(r.V(19)) + " no height");
    q.v.set(19, run);
    return q;
}

bool an3HandOver(const Request& request) {
    const std::string name = request.view == 1 ? (request.mode == 1 ? "IVTEAN3KT_SOLID11" : "IVTEAN3KT_SOLID13")
                                               : "IVTEAN3KT_VIEW" + std::to_string(request.view);
    const Request r = request.view >= 1 && request.view <= 6 ? sectionRequest(shoulderOnShaft(request), name) : request;
    int32_t p = r.point2d, w = r.width, f = r.font;
    // Every code refuses the housing the detailed model cannot build, the shoulder holes the
    // models cannot cut and the shaft piece's end the end view cannot draw, the simplified model
    // and the views included (each drew what another refused).
    if (r.view >= 1 && r.view <= 6) {
        const std::string& routine = name;
        checkHousingSection(routine.c_str(), r.v, an3Housing(r.v));
        checkHousingSolids(routine.c_str(), r.v, an3Housing(r.v));
        checkChamferHoles(routine.c_str(), r.v, an3Housing(r.v));
        checkWaistInHeight(routine.c_str(), r.v, an3Housing(r.v));
        checkShoulderHoleCircle(routine.c_str(), r.v);
        checkShaftPieceEnd(routine.c_str(), r.v, !twoRibHub(r.v) && !fourRibHub(r.v), {true, true});
        checkOutputComponent(routine.c_str(), r.v, r.V(72), 7.0);
        checkShoulderOnShaft(routine.c_str(), r.v);
        checkShaftEndArc(routine.c_str(), r.v);
    }
    if (r.view == 1) {
        int32_t p3 = Origin3d();
        if (r.mode == 1)
            IVTEAN3KT_VIEW11(&p3, r.v.only({{11, 33}, {35, 41}, {45, 45}, {49, 49}, {51, 51}, {53, 60}, {63, 72}}));
        else
            IVTEAN3KT_VIEW13(
                &p3,
                r.v.only({{11, 20}, {24, 25}, {32, 32}, {36, 38}, {45, 45}, {51, 51}, {53, 61}, {64, 69}, {72, 72}}));
        return true;
    }
    if (r.view < 2 || r.view > 6) return false;
    const std::string routine = "IVTEAN3KT_VIEW" + std::to_string(r.view);
    checkHousingSection(routine.c_str(), r.v, an3Housing(r.v));
    checkBandEnds(routine.c_str(), r.v, r.view);
    checkAnDrawnSizes(routine.c_str(), r.view, r.v);
    // The plug's head the detailed model rounds by a tenth of its thread, so that a size gets one
    // answer (the views drew a plug it refused).
    RequireFeatureSize(routine.c_str(), "the plug's thread", 55, r.V(55), 0.1, "its head's rounded edge");
    const ViewRoutine& view = kAn3Views[r.view - 2];
    view.draw(&p, &w, &f, view.values(r.v));
    return true;
}

const Family kAn3Family{"IVTEAN3KT ", 72, {}, anAxisHeight, anHalfWidth, anBomPoint, an3HandOver};

}  // namespace

}  // namespace tivrend::te

void IVTEAN3KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::te::kAn3Family, control, values, texts, status);
}
