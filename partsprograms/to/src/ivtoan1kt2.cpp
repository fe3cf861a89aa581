// IVTOAN1KT2: the root of the shaft-mounted gear unit whose first stub in the end views stands
// beside the axis unless the variant code gives it the hub diameter.
#include "ivtoan1_root.h"
#include "ivtoan1kt2_views.h"
#include "tivrend/family_roots.h"
#include "to_drivers.h"

namespace tivrend::to {

namespace {

bool sideStubHandOver(const te::Request& r);

// Views 2 and 7 have a routine each.
void view27(const An1View& call) { (call.view == 2 ? IVTOAN1KT2_VIEW2 : IVTOAN1KT2_VIEW7)(call); }

// Sizes the views draw a circle, arc or side of: at 0 (some at the kernel's tolerance) the 2D
// routines fail.
const ValueRule kSideStubRules[] = {
    {13, "the flange", '>', "0.001", InViews({2, 7})},
    {13, "the flange", '>', "0", InViews({3, 6})},
    {37, "the top edge", '>', "0", InViews({2, 4, 5, 7})},
    {40, "the left end", '>', "0.001", InViews({2, 7})},
    {47, "the steps between the bosses", '>', "0.001", InViews({2, 7})},
    {49, "the bosses' flank steps", '>', "0", InViews({2, 7})},
    {61, "the right end's upper edge", '>', "0.001", InViews({2, 7})},
    {69, "the flange holes' bolt circle", '>', "0", InViews({2, 7})},
    {70, "the shaft", '>', "0", InViews({2, 7})},
    {75, "the flange holes", '>', "0", InViews({2, 7})},
    {97, "the radial centre lines", '>', "0", InViews({2, 7})},
    {19, "the housing body's thickness", '>', "0", InViews({3, 4, 5, 6})},
    {35, "the bosses' width", '>', "0", InViews({3, 6})},
    {74, "the foot sleeve holes", '>', "0", InViews({3, 6})},
    {22, "the front boss's top", '>', "0", InViews({4, 5})},
};

// Sizes of the coloured model's solids: at the kernel's tolerance a solid is not built or comes out
// flat.
const ValueRule kSideStubModelRules[] = {
    {13, "the flange", '>', "0.001"},
    {17, "the shaft's length", '>', "0.001"},
    {18, "the width over the bosses and bars", '>', "0.001"},
    {24, "the feet's distance", '>', "0.001"},
    {25, "the bosses' distance", '>', "0.001"},
    {34, "the mid plate's thickness", '>', "0.001"},
    {35, "the bosses' width", '>', "0.001"},
    {39, "the mid plate's lower edge", '>', "0.001"},
    {41, "the right end", '>', "0.001"},
    {47, "the steps between the bosses", '>', "0.001"},
    {69, "the flange holes' bolt circle", '>', "0.001"},
    {70, "the shaft", '>', "0.001"},
    {73, "the foot notches' depth", '>', "0.001"},
    {75, "the flange holes", '>', "0.001"},
    {96, "the flange flat's distance from the axis", '>', "0.001"},
    // The six flange holes V(75) on the bolt circle V(69), 60 degrees (V(69)/2) apart, keep apart
    // and within the flange's outline V(13), a circle the kernel makes of 20 straight sides.
    {75, "the flange holes", '<', "V(69)/2"},
    {69, "the flange holes' bolt circle, holes and all within the flange's 20 sides,", '<', "0.98769 V(13) - V(75)"},
};

const An1Family kSideStubUnit{"IVTOAN1KT2",
                              4.0,
                              true,
                              false,
                              true,
                              true,
                              view27,
                              IVTOAN1KT2_VIEW3,
                              IVTOAN1KT2_VIEW4,
                              IVTOAN1KT2_VIEW5,
                              IVTOAN1KT2_VIEW6,
                              IVTOAN1KT2_VIEW11,
                              IVTOAN1KT2_VIEW13,
                              kSideStubRules,
                              kSideStubModelRules};

bool sideStubHandOver(const te::Request& r) { return An1HandOver(kSideStubUnit, r); }

const te::Family kSideStubRoot = An1RootFamily("IVTOAN1KT2", sideStubHandOver);

}  // namespace

}  // namespace tivrend::to

void IVTOAN1KT2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::to::kSideStubRoot, control, values, texts, status);
}
