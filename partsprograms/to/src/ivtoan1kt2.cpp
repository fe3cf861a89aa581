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
    // Views 2 and 7 cut the face circle V(13) with the diagonal band's inner lines, V(48)/2 from
    // the axis, and with a chord: the flange's flat V(96) below the axis in view 2, the bottom rib's
    // height V(61) - V(47) - V(39) in view 7 (below the circle it leaves the circle whole; above it
    // it would cut the whole circle away).
    {48, "the diagonal band, its inner lines across the face circle,", '<', "V(13)", InViews({2, 7})},
    {39, "the mid plate's lower edge, the bottom rib's height V(61) - V(47) - V(39) across the face circle,", '>',
     "V(61) - V(47) - V(13)/2", InViews({7})},
};

// Sizes of the coloured model's solids: at the kernel's tolerance a solid is not built or comes out
// flat.
const ValueRule kSideStubModelRules[] = {
    {24, "the feet's distance", '>', "0.001"},
    {25, "the bosses' distance", '>', "0.001"},
    {34, "the mid plate's thickness", '>', "0.001"},
    {35, "the bosses' width", '>', "0.001"},
    {39, "the mid plate's lower edge", '>', "0.001"},
    // The flange's flat V(96) recesses the housing's bottom between the bottom steps up to its level.
    {96, "the flange flat's distance from the axis, the housing's recess up from the bottom steps,", '<', "V(39)"},
    {96, "the flange flat's distance from the axis, the housing's recess up from the bosses' bottom,", '<', "V(38)"},
    {41, "the right end", '>', "0.001"},
    {47, "the steps between the bosses", '>', "0.001"},
    {73, "the foot notches' depth", '>', "0.001"},
    // The housing outline runs round without crossing itself: the top edge V(37) steps down by 45
    // degrees to V(47) between the bosses, whose inner edges lie V(25) - V(35)/2 from the axis
    // (steps that meet before they reach V(47) meet at the axis), and beyond the right boss as far
    // as the right end's set-back V(42), which rises by 45 degrees to its upper edge V(61) (a
    // set-back no longer than the rise leaves it cut at the right face, with no flat on top); the
    // bottom edge V(38) steps up to V(39) between the bosses; the foot notches V(73) deep at the top
    // and bottom keep apart. The corner blocks and webs fill the right end's rise (below V(47) they
    // are turned inside out), and the swept ribs' section, V(18)/2 - V(19)/2 narrower at its top,
    // fits the bosses' width.
    {47, "the steps between the bosses", '<', "V(37)"},
    {39, "the bottom steps between the bosses, 45 degrees up from their inner edges,", '>', "V(38) - V(25) + V(35)/2"},
    {73, "the foot notches' depth", '<', "V(37)/2 + V(38)/2"},
    {42, "the right end's set-back, beyond the right boss's step,", '<', "V(41) - V(25) - V(35)/2 - V(37) + V(47)"},
    {61, "the right end's upper edge", '>', "V(47)"},
    {42, "the right end's set-back", '>', "0.001"},
    // Views 2 and 7 run the diagonal band's lines V(61) long from beside the axis out to the face
    // circle V(13), which their inner lines V(48)/2 from the axis cross: a circle beyond their reach
    // leaves them short of it (the 2D interface failed, naming no value). Every code checks it.
    {48, "the diagonal band, its inner lines across the face circle,", '<', "V(13)"},
    {61, "the diagonal band's lines' length, reaching the face circle V(13) from V(48)/2 beside the axis,", '>',
     "leg(V(13)/2, V(48)/2)"},
    {18, "the width over the bosses and bars, the swept ribs' section within the bosses' width,", '<',
     "V(19) + 2 V(35)"},
    // Each foot notch, V(74) + 2 wide about x = V(24)/2, cuts into its boss's edge, V(35) wide about
    // x = V(25) (where it runs past the boss it ends at the step beside it, or runs past the
    // housing's left end), and the two keep apart.
    {24, "the feet's distance, their notches V(74) + 2 wide cutting into the bosses V(35) wide at V(25),", '<',
     "2 V(25) + V(35) + V(74) + 2"},
    {24, "the feet's distance, their notches V(74) + 2 wide cutting into the bosses V(35) wide at V(25),", '>',
     "2 V(25) - V(35) - V(74) - 2"},
    {24, "the feet's distance, their notches V(74) + 2 wide keeping apart,", '>', "V(74) + 2"},
};

// Sizes and places of the solids both models build from the same values: at the kernel's tolerance
// a solid is not built or comes out flat. The flange's flat V(96) cuts its circle V(13) (at its
// radius or beyond it the flange is a full disc); the six
// flange holes V(75) on the bolt circle V(69), 60 degrees (V(69)/2) apart, keep apart; a hole
// reaching past the flange's outline cuts a notch through its edge (see
// RequireIVTOAN1KT2FlangeHolesOffEdge).
const ValueRule kSideStubSolidRules[] = {
    {13, "the flange", '>', "0.001"},
    {17, "the shaft's length", '>', "0.001"},
    {18, "the width over the bosses and bars", '>', "0.001"},
    {69, "the flange holes' bolt circle", '>', "0.001"},
    {70, "the shaft", '>', "0.001"},
    {75, "the flange holes", '>', "0.001"},
    {96, "the flange flat's distance from the axis", '>', "0.001"},
    {75, "the flange holes", '<', "V(69)/2"},
};

// The simplified model's ribs, V(22) thick, and its housing block, whose outline runs round
// without crossing itself: the bosses V(48) wide at +-V(72)/2 step down by their flank steps V(49)
// at each side (inner ones that would meet beyond the axis meet at it, and bosses that reach the
// axis merge); the bottom edge V(38) steps up to V(39)
// between the bosses and, by as much, beyond the left boss; the left end -V(40) lies beyond the
// left boss and the right end V(41) beyond the right boss's step and its set-back V(55).
const ValueRule kSideStubSimplifiedRules[] = {
    {22, "the ribs' thickness", '>', "0.001"},
    {48, "the bosses' width, holding their flank steps V(49),", '>', "V(49)"},
    {40, "the left end, beyond the left boss,", '>', "V(72)/2 + V(48)/2"},
    {41, "the right end, beyond the right boss's step and the set-back V(55),", '>',
     "V(72)/2 + V(48)/2 + V(49) + V(55)"},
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
                              kSideStubModelRules,
                              kSideStubSolidRules,
                              kSideStubSimplifiedRules,
                              RequireIVTOAN1KT2DetailedSizes,
                              RequireIVTOAN1KT2SimplifiedSizes,
                              RequireIVTOAN1KT2ComponentOnPart,
                              IVTOAN1KT2ComponentApart};

bool sideStubHandOver(const te::Request& r) { return An1HandOver(kSideStubUnit, r); }

const te::Family kSideStubRoot = An1RootFamily("IVTOAN1KT2", sideStubHandOver);

}  // namespace

}  // namespace tivrend::to

void IVTOAN1KT2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::to::kSideStubRoot, control, values, texts, status);
}
