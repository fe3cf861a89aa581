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
    // Views 2 and 7 draw the housing's steps between the bosses as the model has them (below).
    {25, "the bosses' distance, their inner edges V(35)/2 inside it apart at the axis,", '>', "V(35)/2",
     InViews({2, 7})},
};

// Sizes of the coloured model's solids: at the kernel's tolerance a solid is not built or comes out
// flat; flange holes of 0 are none.
const ValueRule kDFlangeModelRules[] = {
    {24, "the feet's distance", '>', "0.001"},
    {25, "the bosses' distance", '>', "0.001"},
    {34, "the mid plate's thickness", '>', "0.001"},
    {73, "the foot notches' depth", '>', "0.001"},
    // The housing outline runs round without crossing itself (its top edge as both models' rules
    // below have it): the bottom edge V(38) steps up to V(46) between the bosses (steps that meet
    // before they reach it meet at the axis); the foot notches V(73) deep at the top and bottom
    // keep apart. Each foot notch, V(74) + 2 wide about x = V(24)/2, cuts into its boss's edge,
    // V(35) wide about x = V(25) (where it runs past the boss it ends at the step beside it, or
    // runs past the housing's left end), the two keep apart and the right one lies before the
    // right end's step V(41) - V(42). The swept ribs' section, V(18)/2 - V(19)/2 narrower at its
    // top, fits the bosses' width.
    {46, "the lower steps between the bosses", '<', "V(38)"},
    {73, "the foot notches' depth", '<', "V(37)/2 + V(38)/2"},
    {18, "the ribs' and block's thickness, the swept ribs' section within the bosses' width,", '<', "V(19) + 2 V(35)"},
    {24, "the feet's distance, their notches V(74) + 2 wide cutting into the bosses V(35) wide at V(25),", '<',
     "2 V(25) + V(35) + V(74) + 2"},
    {24, "the feet's distance, their notches V(74) + 2 wide cutting into the bosses V(35) wide at V(25),", '>',
     "2 V(25) - V(35) - V(74) - 2"},
    {24, "the feet's distance, their notches V(74) + 2 wide keeping apart,", '>', "V(74) + 2"},
    {24, "the feet's distance, the right notch V(74) + 2 wide before the right end's step V(41) - V(42),", '<',
     "2 V(41) - 2 V(42) - V(74) - 2"},
};

// Sizes and places of the solids both models build from the same values: at the kernel's tolerance
// a solid is not built or comes out flat. The flange's flat V(96) cuts its circle V(13) (at its
// radius or beyond it the flange is a full disc); the four
// flange holes V(75) on the bolt circle V(69), 90 degrees apart on its diagonals, keep apart and
// cut into the flange, within its circle (20 straight sides) and above its flat or notching them (holes
// wholly below the flat are left out, with their sleeves). The housing's top
// edge V(37) steps down by 45 degrees to V(47) between the bosses, whose inner edges lie V(25) - V(35)/2 from the axis
// (steps that meet before they reach V(47) meet at the axis), and beyond the right boss as far as the right end's
// set-back V(42).
const ValueRule kDFlangeSolidRules[] = {
    {13, "the flange", '>', "0.001"},
    {17, "the hub's length", '>', "0.001"},
    {69, "the flange holes' bolt circle", '>', "0.001"},
    {70, "the hub", '>', "0.001"},
    {75, "the flange holes", '>', "0.001", 0, true},
    {96, "the flange flat's distance from the axis", '>', "0.001"},
    {75, "the flange holes", '<', "0.70711 V(69)", 0, false, 75},
    // Holes past the flange's edge or its flat cut notches through them (RequireIVTOAN1KT3DetailedSizes).
    {47, "the upper steps between the bosses", '<', "V(37)"},
    // Steps that would cross before the axis meet at it; the bosses' inner edges keep apart there.
    {25, "the bosses' distance, their inner edges V(35)/2 inside it apart at the axis,", '>', "V(35)/2"},
    {42, "the right end's set-back, beyond the right boss's step,", '<', "V(41) - V(25) - V(35)/2 - V(37) + V(47)"},
    // The right end's upper corner is chamfered by 45 degrees from 16 inside the right end down to
    // its step V(42): a step of 16 or less turns the chamfer back over the top edge. Both models and
    // views 2 and 7 build that corner; every code refuses it, so that a size gets one answer (views
    // 3 to 6 drew it).
    {42, "the right end's corner step, beyond where its 45-degree chamfer starts,", '>', "16"},
    // The flanges run from the hub's faces V(14) in from its ends to the body's faces: the body
    // V(19) thick leaves them (V(17) - V(19))/2 - V(14) thick (before, "the front flange was not
    // built", naming no value).
    {19, "the housing body's thickness, leaving the flanges (V(17) - V(19))/2 - V(14) thick,", '<',
     "V(17) - 2 V(14) - 0.002"},
};

// The simplified model's block and rib blocks, V(18) and V(22) thick, and its housing outline's
// lower half: the bottom edge V(38) steps up by 45 degrees to V(39) between the bosses (steps that
// meet before they reach it meet at the axis) and, by as much, beyond the left boss before the
// left end -V(40); the lower right corner's set-back V(50) from the right end V(41) lies beyond
// the right boss.
const ValueRule kDFlangeSimplifiedRules[] = {
    {18, "the housing block's thickness", '>', "0.001"},
    {22, "the rib blocks' thickness", '>', "0.001"},
    {39, "the lower steps between the bosses", '<', "V(38)"},
    {40, "the left end, beyond the left boss's lower step,", '>', "V(25) + V(35)/2 + V(38) - V(39)"},
    {50, "the lower right corner's set-back, beyond the right boss,", '<', "V(41) - V(25) - V(35)/2"},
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
                             kDFlangeModelRules,
                             kDFlangeSolidRules,
                             kDFlangeSimplifiedRules,
                             RequireIVTOAN1KT3DetailedSizes,
                             RequireIVTOAN1KT3SimplifiedSizes,
                             [](const Values& v) {
                                 RequireIVTOAN1KT3NotchStep("IVTOAN1KT3_VIEW36", v);
                                 RequireIVTOAN1KT3BossCrossings(v);
                             },
                             IVTOAN1KT3ComponentApart};

bool dFlangeHandOver(const te::Request& r) { return An1HandOver(kDFlangeUnit, r); }

const te::Family kDFlangeRoot = An1RootFamily("IVTOAN1KT3", dFlangeHandOver);

}  // namespace

}  // namespace tivrend::to

void IVTOAN1KT3(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::to::kDFlangeRoot, control, values, texts, status);
}
