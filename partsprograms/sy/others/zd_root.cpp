// IVSYZDKT: the root of the rounded-square bar and its hand-over to the view routines and 3D
// drivers. Views 2, 3 and 6 are drawn alike; views 7 and any other are not served.
#include <algorithm>
#include <cstdint>

#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "sy_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"
#include "zd.h"

namespace tivrend::sy {

namespace {

// PartValues: D2 11, B1 12, D1 13, D3 14, D4 15, L1 16, L2 17, L3 18.
// What the values keep for the views and model to close, each rule in the views whose drawing or
// building it concerns: the end section within the step's length, and the pieces of some size (a
// step or end section of 0 is none).
const ValueRule kZdRules[] = {
    // A core circle at or beyond the corner circle covers the corners: the bar is round, in every
    // view and both models.
    {14, "the step", '>', "0.001", InViews({1}), true},
    {15, "the end section", '>', "0.001", InViews({1}), true},
    {16, "the bar's length", '>', "0", InViews({2, 3, 6})},
    {16, "the bar's length", '>', "0.001", InViews({1})},
    {17, "the step's length", '>', "0.001", InViews({1})},
    {18, "the end section's length", '>', "0.001", InViews({1}), true},
};

bool zdHandOver(const Request& r) {
    CheckValueRules("IVSYZDKT", r.v, r.view, kZdRules);
    // The end section lies within the step's length (as long as it, the step has none); every code
    // refuses the same.
    if (r.V(14) != 0 && !(r.V(18) <= r.V(17)))
        Refuse("IVSYZDKT", "the end section's length V(18) = " + Num(r.V(18)) +
                               " must be at most the step's length V(17) = " + Num(r.V(17)));
    Request c = r;  // the routines take their values by address
    int32_t p = c.point2d, w = c.width, f = c.font;
    double *D2 = c.v.at(11), *B1 = c.v.at(12), *D1 = c.v.at(13), *D3 = c.v.at(14), *D4 = c.v.at(15);
    double *L1 = c.v.at(16), *L2 = c.v.at(17), *L3 = c.v.at(18);
    // Flats at or beyond the corner circle cut none of it: the bar is round, the corner circle D2
    // about the core D1, in every view and the detailed model (the simplified one takes no flats).
    double round = std::max(*D1, *D2);
    if (*B1 >= *D2 && !(c.view == 1 && c.mode != 1)) D1 = &round;
    switch (c.view) {
    case 1:
        if (c.mode == 1) {
            int32_t o3 = Origin3d();
            IVSYZDKT_VIEW11(&o3, D2, B1, D1, D3, D4, L1, L2, L3);
        } else {
            IVSYZDKT_VIEW13(D2, D1, D3, D4, L1, L2, L3);
        }
        return true;
    case 2:
    case 3:
    case 6: IVSYZDKT_VIEW236(&w, &f, &p, D1, D2, B1, D3, D4, L1, L2, L3); return true;
    case 4: IVSYZDKT_VIEW4(&w, &f, &p, D1, D2, B1); return true;
    case 5: IVSYZDKT_VIEW5(&w, &f, &p, D1, D2, B1, D3, D4); return true;
    default: return false;
    }
}

// The information records lie half the core diameter below the axis, in 2D and 3D.
double zdInfoOffset(const Request& r) { return -0.5 * r.V(13); }

const Family kZdFamily{"IVSYZDKT  ", 18, {}, below<zdInfoOffset>, below<zdInfoOffset>, bomAt<zdInfoOffset>, zdHandOver};

}  // namespace

}  // namespace tivrend::sy

void IVSYZDKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kZdFamily, control, values, texts, status);
}
