// IVTEAN2KT: the family's root and its hand-over to the view routines (the _B routine of each
// view for V(74) = 40) and 3D drivers, each with the values the family hands it.
#include <cstdint>
#include <string>

#include "ivtean2kt.h"
#include "ivtean_housing_models.h"
#include "ivtean_housing_views.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "te_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

using View = void (*)(int32_t*, int32_t*, int32_t*, const Values&);
using Ranges = std::initializer_list<std::pair<int32_t, int32_t>>;

// The plain and the _B routine of a view, with the values each is handed.
struct ViewPair {
    View plain;
    Values (*plainValues)(const Values&);
    View variant;
    Values (*variantValues)(const Values&);
};

const ViewPair kAn2Views[5] = {
    {IVTEAN2KT_VIEW2,
     [](const Values& v) {
         return v.only({{12, 12}, {14, 22}, {24, 25}, {27, 51}, {56, 60}, {65, 68}, {71, 72}, {74, 75}});
     },
     IVTEAN2KT_VIEW2_B,
     [](const Values& v) {
         return v.only(
             {{12, 12}, {14, 18}, {68, 68}, {20, 20}, {24, 25}, {27, 48}, {50, 51}, {65, 67}, {71, 72}, {56, 60}});
     }},
    {IVTEAN2KT_VIEW3,
     [](const Values& v) {
         return v.only({{11, 11},
                        {13, 13},
                        {16, 18},
                        {20, 22},
                        {32, 32},
                        {36, 38},
                        {42, 45},
                        {49, 50},
                        {58, 62},
                        {67, 68},
                        {71, 75}});
     },
     IVTEAN2KT_VIEW3_B,
     [](const Values& v) {
         return v.only({{11, 11},
                        {13, 13},
                        {16, 18},
                        {68, 68},
                        {20, 20},
                        {32, 32},
                        {36, 38},
                        {42, 45},
                        {50, 50},
                        {67, 67},
                        {71, 72},
                        {58, 62}});
     }},
    {IVTEAN2KT_VIEW4,
     [](const Values& v) {
         return v.only({{16, 31}, {33, 33}, {39, 41}, {46, 46}, {49, 57}, {60, 74}});
     },
     IVTEAN2KT_VIEW4_B,
     // Also handed the side faces' height V(19), which places the section's corners the plug
     // stands within.
     [](const Values& v) {
         return v.only({{16, 19},
                        {68, 68},
                        {20, 20},
                        {24, 31},
                        {33, 33},
                        {39, 41},
                        {50, 55},
                        {63, 67},
                        {69, 73},
                        {56, 57},
                        {60, 62}});
     }},
    {IVTEAN2KT_VIEW5,
     [](const Values& v) {
         return v.only({{11, 16},
                        {19, 19},
                        {24, 25},
                        {27, 31},
                        {33, 33},
                        {39, 41},
                        {46, 46},
                        {49, 49},
                        {51, 52},
                        {65, 67},
                        {71, 71},
                        {73, 73}});
     },
     IVTEAN2KT_VIEW5_B,
     [](const Values& v) {
         return v.only({{11, 17}, {24, 25}, {27, 31}, {33, 33}, {39, 41}, {50, 52}, {65, 67}});
     }},
    {IVTEAN2KT_VIEW6,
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
                        {58, 62},
                        {66, 68},
                        {71, 75}});
     },
     IVTEAN2KT_VIEW6_B,
     [](const Values& v) {
         return v.only({{11, 11},
                        {13, 13},
                        {16, 18},
                        {68, 68},
                        {20, 20},
                        {24, 25},
                        {32, 32},
                        {34, 34},
                        {36, 38},
                        {42, 46},
                        {50, 51},
                        {67, 67},
                        {71, 72},
                        {58, 62}});
     }},
};

Values an2Model11Values(const Values& v) {
    return v.only({{11, 33}, {35, 41}, {45, 45}, {49, 49}, {51, 51}, {53, 60}, {63, 70}, {74, 75}});
}
Values an2Model13Values(const Values& v) {
    return v.only({{11, 20}, {24, 25}, {32, 32}, {36, 38}, {45, 45}, {51, 51}, {53, 61}, {64, 69}, {74, 75}});
}

// The detail code picks the detailed model's housing and component, which every code checks so
// that a size gets one answer (the simplified model and the views drew what it refused: another
// code, a shoulder's inner rectangle too thin for the model's file).
void checkDetailedComponent(const char* routine, const Request& r) {
    if (!(r.V(75) == 6.0 || r.V(75) == 7.0 || r.V(75) == 9.0))
        Refuse(routine, "the detail code V(75) = " + Num(r.V(75)) + " is none of 6, 7 and 9");
    checkOutputComponent(routine, r.v, r.V(74), r.V(75));
}

// The side faces stand in the middle of the housing's height, the chamfers above and below them
// (V(66) - V(19))/2 high each: side faces as high as the housing or higher run its whole height,
// the chamfers of no height, in every code.
Request sideFacesInHeight(const Request& r) {
    Request q = r;
    if (r.V(19) > r.V(66)) q.v.set(19, r.V(66));
    return q;
}

bool an2HandOver(const Request& request) {
    const Request r = sideFacesInHeight(shoulderOnShaft(request));
    int32_t p = r.point2d, w = r.width, f = r.font;
    if (r.view == 1) {
        int32_t p3 = Origin3d();
        if (r.mode == 1) {
            checkWaistInHeight("IVTEAN2KT_SOLID11", r.v, an2Housing(r.v, r.v(75) == 6.0));
            if (!variantB(r.v)) checkShaftPieceEnd("IVTEAN2KT_SOLID11", r.v, r.V(74) != 20.0, {sideHoles(r.v), false});
            checkShoulderOnShaft("IVTEAN2KT_SOLID11", r.v);
            checkShaftEndArc("IVTEAN2KT_SOLID11", r.v);
            IVTEAN2KT_VIEW11(&p3, an2Model11Values(r.v));
        } else {
            // The section as the views check it, so that a size gets one answer.
            checkHousingSection("IVTEAN2KT_SOLID13", r.v, an2Housing(r.v, r.v(75) == 6.0));
            checkHousingSolids("IVTEAN2KT_SOLID13", r.v, an2Housing(r.v, r.v(75) == 6.0));
            if (variantB(r.v)) checkVariantRidge("IVTEAN2KT_SOLID13", r.v);
            checkWaistInHeight("IVTEAN2KT_SOLID13", r.v, an2Housing(r.v, r.v(75) == 6.0));
            if (!variantB(r.v)) checkShaftPieceEnd("IVTEAN2KT_SOLID13", r.v, r.V(74) != 20.0, {sideHoles(r.v), false});
            checkShoulderCornerFillet("IVTEAN2KT_SOLID13", r.v, r.V(74), r.V(75));
            checkShoulderOnShaft("IVTEAN2KT_SOLID13", r.v);
            checkShaftEndArc("IVTEAN2KT_SOLID13", r.v);
            checkDetailedComponent("IVTEAN2KT_SOLID13", r);
            IVTEAN2KT_VIEW13(&p3, an2Model13Values(r.v));
        }
        return true;
    }
    if (r.view < 2 || r.view > 6) return false;
    // The section as the detailed model builds it: with the side lugs for the detail code V(75) = 6.
    const std::string routine = "IVTEAN2KT_VIEW" + std::to_string(r.view);
    checkHousingSection(routine.c_str(), r.v, an2Housing(r.v, r.v(75) == 6.0));
    // The detailed model's housing solids, so that a size its model's file cannot hold gets one
    // answer (the views drew a flange far wider than the housing is long).
    checkHousingSolids(routine.c_str(), r.v, an2Housing(r.v, r.v(75) == 6.0));
    if (variantB(r.v)) checkVariantRidge(routine.c_str(), r.v);
    checkWaistInHeight(routine.c_str(), r.v, an2Housing(r.v, r.v(75) == 6.0));
    checkBandEnds(routine.c_str(), r.v, r.view);
    checkAnDrawnSizes(routine.c_str(), r.view, r.v);
    checkShoulderCornerFillet(routine.c_str(), r.v, r.V(74), r.V(75));
    checkShoulderOnShaft(routine.c_str(), r.v);
    // The end view's shaft piece, which every code checks, so that a size gets one answer.
    if (!variantB(r.v)) checkShaftPieceEnd(routine.c_str(), r.v, r.V(74) != 20.0, {sideHoles(r.v), false});
    checkShaftEndArc(routine.c_str(), r.v);
    checkDetailedComponent(routine.c_str(), r);
    RequireFeatureSize(routine.c_str(), "the plug's thread", 55, r.V(55), 0.1, "its head's rounded edge");
    const ViewPair& view = kAn2Views[r.view - 2];
    if (variantB(r.v))
        view.variant(&p, &w, &f, view.variantValues(r.v));
    else
        view.plain(&p, &w, &f, view.plainValues(r.v));
    return true;
}

const Family kAn2Family{"IVTEAN2KT ", 75, {}, anAxisHeight, anHalfWidth, anBomPoint, an2HandOver};

}  // namespace

double anAxisHeight(const Request& r) { return r.V(65); }
double anHalfWidth(const Request& r) { return 0.5 * r.V(67); }
Offset3d anBomPoint(const Request& r) { return {r.V(37) - r.V(36), -r.V(65), 0}; }

}  // namespace tivrend::te

void IVTEAN2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::te::kAn2Family, control, values, texts, status);
}
