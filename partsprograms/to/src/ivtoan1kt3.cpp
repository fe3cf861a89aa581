// IVTOAN1KT3: the root of the shaft-mounted gear unit with the D-shaped flanges and the boss
// beside the hub.
#include "ivtoan1_root.h"
#include "ivtoan1kt3_views.h"
#include "tivrend/family_roots.h"
#include "to_drivers.h"

namespace tivrend::to {

namespace {

bool dFlangeHandOver(const te::Request& r);

// Sizes the views draw a circle, arc or side of: at 0 (some at the kernel's tolerance) the 2D
// routines fail.
const ValueRule kDFlangeRules[] = {
    {37, "the top edge", '>', "0", InViews({2, 7})},
    {41, "the right end", '>', "0", InViews({2, 7})},
    {61, "the right end's upper edge", '>', "0.001", InViews({2, 7})},
    {61, "the right end's upper edge", '>', "0", InViews({4, 5})},
    {69, "the flange holes' bolt circle", '>', "0", InViews({2, 7})},
    {70, "the hub", '>', "0", InViews({2, 7})},
    {75, "the flange holes", '>', "0", InViews({2, 7})},
    {97, "the square about the central circle", '>', "0.001", InViews({2, 7})},
    {18, "the ribs' and block's thickness", '>', "0", InViews({3, 6})},
    {74, "the foot holes", '>', "0", InViews({3, 6})},
    {22, "the flange ribs' width", '>', "0", InViews({3, 4, 5, 6})},
    {13, "the flange", '>', "0", InViews({4, 5})},
};

// Sizes of the coloured model's solids: at the kernel's tolerance a solid is not built or comes out
// flat; flange holes of 0 are none.
const ValueRule kDFlangeModelRules[] = {
    {13, "the flange", '>', "0.001"},
    {17, "the hub's length", '>', "0.001"},
    {24, "the feet's distance", '>', "0.001"},
    {25, "the bosses' distance", '>', "0.001"},
    {34, "the mid plate's thickness", '>', "0.001"},
    {69, "the flange holes' bolt circle", '>', "0.001"},
    {70, "the hub", '>', "0.001"},
    {73, "the foot notches' depth", '>', "0.001"},
    {75, "the flange holes", '>', "0.001", 0, true},
    {96, "the flange flat's distance from the axis", '>', "0.001"},
};

const An1Family kDFlangeUnit{"IVTOAN1KT3",
                             4.0,
                             true,
                             true,
                             false,
                             false,
                             IVTOAN1KT3_VIEW27,
                             IVTOAN1KT3_VIEW3,
                             IVTOAN1KT3_VIEW4,
                             IVTOAN1KT3_VIEW5,
                             IVTOAN1KT3_VIEW6,
                             IVTOAN1KT3_VIEW11,
                             IVTOAN1KT3_VIEW13,
                             kDFlangeRules,
                             kDFlangeModelRules};

bool dFlangeHandOver(const te::Request& r) { return An1HandOver(kDFlangeUnit, r); }

const te::Family kDFlangeRoot = An1RootFamily("IVTOAN1KT3", dFlangeHandOver);

}  // namespace

}  // namespace tivrend::to

void IVTOAN1KT3(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::to::kDFlangeRoot, control, values, texts, status);
}
