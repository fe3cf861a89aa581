// IVTOAN1KT1: the root of the shaft-mounted gear unit with its torque arm.
#include "ivtoan1_root.h"
#include "ivtoan1kt1_views.h"
#include "tivrend/family_roots.h"
#include "to_drivers.h"

namespace tivrend::to {

namespace {

bool torqueArmHandOver(const te::Request& r);

// Sizes the views draw a circle, arc or side of: at 0 the 2D routines fail.
const ValueRule kTorqueArmRules[] = {
    {11, "the diagonal centre lines", '>', "0", InViews({2, 7})},
    {69, "the flange holes' bolt circle", '>', "0", InViews({2, 7})},
    {70, "the hub", '>', "0", InViews({2, 7})},
    {75, "the flange holes", '>', "0", InViews({2, 7})},
    {13, "the flange and collar", '>', "0", InViews({3, 4, 5, 6})},
    {19, "the housing body's thickness", '>', "0", InViews({3, 4, 5, 6})},
    {22, "the face ribs' top", '>', "0", InViews({3, 4, 5, 6})},
    {17, "the hub's length", '>', "0", InViews({3, 6})},
    {74, "the foot sleeve holes", '>', "0", InViews({3, 6})},
    {18, "the width over the face ribs", '>', "0", InViews({4})},
    {37, "the top and bottom edges' distance from the axis", '>', "0", InViews({4, 5})},
    {97, "the simplified rib blocks' upper end", '>', "0", InViews({4, 5})},
};

// Sizes of the coloured model's solids: at the kernel's tolerance a solid is not built or comes out
// flat.
const ValueRule kTorqueArmModelRules[] = {
    {24, "the feet's distance", '>', "0.001"},
    {25, "the bosses' distance", '>', "0.001"},
    {34, "the mid plate's thickness", '>', "0.001"},
    {37, "the top and bottom edges' distance from the axis", '>', "0"},
    {41, "the right end", '>', "0.001"},
    {43, "the left end's half-height", '>', "0.001"},
    {47, "the steps between the bosses", '>', "0"},
    {53, "the left part's length", '>', "0.001"},
    {73, "the foot notches' depth", '>', "0.001"},
    {83, "the bracket's cylinder in the bore", '>', "0.001"},
    {89, "the bracket's bore", '>', "0.001"},
    {94, "the left end's chamfer", '>', "0.001", 0, true},
    // The housing outline runs round without crossing itself: the top edge V(37) steps down by 45
    // degrees to V(47) between the bosses, whose inner edges lie V(25) - V(35)/2 from the axis
    // (steps that meet before they reach V(47) meet at the axis), and beyond the right boss as far
    // as the right end's set-back V(42), which rises by 45 degrees to its upper edge V(61) (a
    // set-back no longer than the rise leaves it cut at the right face, with no flat on top); the
    // foot notches V(73) deep at the top and bottom keep apart. Each foot notch, V(74) + 2 wide
    // about x = V(24)/2, cuts into its boss's top edge, V(35) wide about x = V(25) (where it runs
    // past the boss it ends at the step beside it, or runs past the housing's end) and the two keep
    // apart. The cross web, end lugs and webs fill the right end's rise (an upper edge V(61) at or
    // below V(47) leaves them no height: the model goes without them, the edge running on at V(47)),
    // and the swept ribs' section, V(18)/2 - V(19)/2 narrower at its top, fits the bosses' width.
    {47, "the steps between the bosses", '<', "V(37)"},
    {61, "the right end's upper edge", '>', "0.001"},
    {25, "the bosses' distance, their inner edges V(35)/2 inside it apart at the axis,", '>', "V(35)/2"},
    {73, "the foot notches' depth", '<', "V(37)"},
    {24, "the feet's distance, their notches V(74) + 2 wide cutting into the bosses V(35) wide at V(25),", '<',
     "2 V(25) + V(35) + V(74) + 2"},
    {24, "the feet's distance, their notches V(74) + 2 wide cutting into the bosses V(35) wide at V(25),", '>',
     "2 V(25) - V(35) - V(74) - 2"},
    {24, "the feet's distance, their notches V(74) + 2 wide keeping apart,", '>', "V(74) + 2"},
    {42, "the right end's set-back, beyond the right boss's step,", '<', "V(41) - V(25) - V(35)/2 - V(37) + V(47)"},
    {42, "the right end's set-back", '>', "0.001"},
    {18, "the width over the face ribs, the swept ribs' section within the bosses' width,", '<', "V(19) + 2 V(35)"},
};

// Sizes and places of the solids both models build from the same values: at the kernel's tolerance
// a solid is not built or comes out flat. The six flange holes V(75) on the bolt circle V(69), 60
// degrees (V(69)/2) apart, keep apart; a hole reaching past the flange's outline V(13) cuts a notch
// through its edge (see RequireIVTOAN1KT1FlangeHolesOffEdge).
const ValueRule kTorqueArmSolidRules[] = {
    {13, "the flange and collar", '>', "0.001"},
    {17, "the hub's length", '>', "0.001"},
    {18, "the width over the face ribs", '>', "0.001"},
    {69, "the flange holes' bolt circle", '>', "0.001"},
    {70, "the hub", '>', "0.001"},
    {75, "the flange holes", '>', "0.001"},
    {75, "the flange holes", '<', "V(69)/2"},
};

// The simplified model's rib blocks, V(22) thick, and its housing block, whose outline runs round
// without crossing itself: the left part V(53) long from the left end -V(40) rises to the left
// boss's outer top corner, V(25) + V(35)/2 left of the axis (leaning back over the boss where it
// ends past that corner), and ends before the boss's inner side, which steps down by
// (V(37) - V(43))/2 from its inner top corner V(25) - V(35)/2 left of the axis; the left end's half-height V(43)
// lies below the top edge V(37), which steps down to it by (V(37) - V(43))/2 beside each boss (inner
// steps that would meet beyond the axis meet at it); the right end V(41) and the lower right corner's set-back
// V(27) from it lie beyond the right boss's step.
const ValueRule kTorqueArmSimplifiedRules[] = {
    {22, "the rib blocks' thickness", '>', "0.001"},
    {53, "the left part's length, ending before the left boss's inner side,", '<',
     "V(40) - V(25) + V(35)/2 + V(37)/2 - V(43)/2"},
    {43, "the left end's half-height", '<', "V(37)"},
    // Views 2 and 7 draw the lower half to its own edges: the lower edge V(39) steps down to the
    // lower bosses' bottom V(38) as the upper edge V(43) rises to the top V(37).
    {39, "the lower edge, above the lower bosses' bottom,", '<', "V(38)"},
    {41, "the right end, beyond the right boss's step,", '>', "V(25) + V(35)/2 + V(37)/2 - V(43)/2"},
    {27, "the lower right corner's set-back, beyond the right boss's step,", '<',
     "V(41) - V(25) - V(35)/2 - V(37)/2 + V(43)/2"},
};

const An1Family kTorqueArmUnit{"IVTOAN1KT1",
                               0,
                               false,
                               false,
                               false,
                               false,
                               IVTOAN1KT1_VIEW27,
                               IVTOAN1KT1_VIEW3,
                               IVTOAN1KT1_VIEW4,
                               IVTOAN1KT1_VIEW5,
                               IVTOAN1KT1_VIEW6,
                               IVTOAN1KT1_VIEW11,
                               IVTOAN1KT1_VIEW13,
                               kTorqueArmRules,
                               kTorqueArmModelRules,
                               kTorqueArmSolidRules,
                               kTorqueArmSimplifiedRules,
                               RequireIVTOAN1KT1DetailedSizes,
                               RequireIVTOAN1KT1SimplifiedSizes,
                               RequireIVTOAN1KT1ComponentOnPart,
                               IVTOAN1KT1ComponentApart};

bool torqueArmHandOver(const te::Request& r) { return An1HandOver(kTorqueArmUnit, r); }

const te::Family kTorqueArmRoot = An1RootFamily("IVTOAN1KT1", torqueArmHandOver);

}  // namespace

}  // namespace tivrend::to

void IVTOAN1KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::to::kTorqueArmRoot, control, values, texts, status);
}
