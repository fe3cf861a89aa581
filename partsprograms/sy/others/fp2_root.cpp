// IVSYFP2KT: the root of the two top plates on their base and its hand-over to the view routines
// and 3D models. It sets the hidden-line mode and raises the view value while the part is drawn
// (both put back on every path); the plans 3 and 6 are drawn about the base centre.
#include <cstdint>

#include "draw2d.h"
#include "fp2.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "sy_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy::fp2 {

namespace {

// PartValues 11 to 39 in the order of the family's values; 24 and 34 are not read.
Values valuesOf(const Request& r) {
    return {r.V(11), r.V(12), r.V(13), r.V(14), r.V(15), r.V(16), r.V(17), r.V(18), r.V(19),
            r.V(20), r.V(21), r.V(22), r.V(23), r.V(25), r.V(26), r.V(27), r.V(28), r.V(29),
            r.V(30), r.V(31), r.V(32), r.V(33), r.V(35), r.V(36), r.V(37), r.V(38), r.V(39)};
}

// What the values keep for the views and model to close, the part's shape in every code and the
// pieces of some size in the codes that draw or build them: the lugs' spans nested (outer span, inner span, notch; the
// outer span may spread beyond the base's width, the flanks slanting outwards), the bolt holes inside the lugs and the
// base, the lugs' ends before their start, the opening inside the base, clear of its ribs, lugs and holes, and the
// model's pieces of some size; in the views, the filleted outlines of the notch, the lugs' ends, the plates, their gap
// and the lugs' depth of some size.
const ValueRule kFp2Rules[] = {
    {11, "the base's width", '>', "0", InViews({3, 6})},
    {11, "the base's width", '>', "0.001", InViews({1})},
    {12, "the base's length", '>', "0.001", InViews({1})},
    {13, "the lugs' outer span", '>', "0.001", InViews({1})},
    {13, "the lugs' outer span", '>', "V(14)"},
    {14, "the lugs' inner span", '>', "0.001", InViews({1})},
    {14, "the lugs' inner span", '>', "V(15)"},
    {17, "the bolt holes", '>', "0", InViews({3, 6})},
    {17, "the bolt holes", '>', "0.001", InViews({1})},
    {18, "the holes' offset", '>', "0.001", InViews({1})},
    // The plans' notch line takes its direction from the offset: of none it has no direction.
    {18, "the holes' offset", '>', "0"},
    {15, "the notch", '>', "0", InViews({6})},
    {19, "the lugs' start", '>', "0.001", InViews({1})},
    {19, "the lugs' start", '<', "V(12)"},
    {20, "the lugs' end", '>', "0", InViews({6})},
    {20, "the lugs' end", '<', "V(19)"},
    {21, "the side ribs", '>', "0.001", InViews({1})},
    {22, "the base's depth", '>', "0.001", InViews({1})},
    {23, "the holes' pitch along", '>', "0.001", InViews({1})},
    // The model's holes lie in the lugs, beyond their inner ends V(20)/2 (a hole across an end
    // leaves the lug unbuilt).
    {23, "the holes' pitch along", '>', "V(20) + V(17)"},
    // The notch's walls in the plan from below run from the lugs' inner ends V(20)/2 to the middle
    // ribs' ends V(27)/2 - V(22), rounded by the lugs' fillet V(28) at one end and the notch's V(29)
    // at the other (both shrunk alike where the wall is shorter than the two): the ribs stop short of
    // the lugs by a wall the kernel keeps.
    {22, "the base's depth", '<', "V(27)/2 - V(20)/2 - 0.001"},
    {27, "the base's middle length", '>', "0", InViews({3, 6})},
    {27, "the base's middle length", '>', "0.001", InViews({1})},
    // A notch bottom past the base's end leaves no notch; the middle ribs there, cut at the end,
    // must still start before it (beyond, they stand off the base).
    {27, "the base's middle length, where the middle ribs V(22) long start inside the base's end,", '<',
     "V(12) + 2 V(22)"},
    {31, "the plates' width", '>', "0", InViews({2, 3})},
    {31, "the plates' width", '>', "0.001", InViews({1})},
    {32, "the plates' length", '>', "0", InViews({3, 4})},
    {32, "the plates' length", '>', "0.001", InViews({1})},
    {33, "the plates' gap", '>', "0", InViews({2})},
    {36, "the lugs' depth", '>', "0", InViews({2})},
    {36, "the lugs' depth", '>', "0.001", InViews({1})},
    {37, "the plates' thickness", '>', "0.001", InViews({1}), true},
};

bool handOver(const Request& r) {
    CheckValueRules("IVSYFP2KT", r.v, r.view, kFp2Rules);
    const Values v = valuesOf(r);
    checkShape(v);
    checkNotchCorner("IVSYFP2KT", v);
    checkOpeningFits("IVSYFP2KT", v);
    const int32_t W = r.width, F = r.font, O = r.point2d;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            model11(Origin3d(), v);
        } else {
            model13(v);
        }
        return true;
    case 2: view2(W, F, O, v); return true;
    case 3: view3(W, F, draw2d::at(O, v.xb(), 0), v); return true;
    case 4: view4(W, F, O, v); return true;
    case 6: view6(W, F, draw2d::at(O, v.xb(), 0), v); return true;
    default: return false;
    }
}

// Every record lies at the level of the lugs' bottom face.
double lugFace(const Request& r) { return -(r.V(36) + r.V(37)); }

const Family kFamily{"IVSYFP2KT ",   39,
                     {24, 34},       below<lugFace>,
                     below<lugFace>, bomAt<lugFace>,
                     handOver,       HiddenLineSetUp::afterReferencePoint};

}  // namespace

}  // namespace tivrend::sy::fp2

void IVSYFP2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::fp2::kFamily, control, values, texts, status);
}
