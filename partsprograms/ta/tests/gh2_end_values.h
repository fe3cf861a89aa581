// The values over a family's main set with which IVTAGH2KT's end views 4 and 5 draw the housing
// (IVTAGH2KT and IVTAGH4KT, whose 3D values of these numbers do not close it).
#pragma once

#include "parttest/family_table.h"

namespace {

// The end views need a housing whose top (V(18) + V(19)) lies above the lugs (V(61) + 30 = 280)
// and above V(28) - V(17), whose frame lines from the rib plates' ends (V(29)/2 = 200) reach the
// hub circle (radius V(33)/2 = 130) within V(40), and a boss (radius V(81) about (-V(85), V(84)))
// that meets both the hub circle and the rib plate's face y = 200: the main set's 3D values of
// these numbers give a housing that does not close that way.
constexpr const char* kEnds =
    "V(18) = 320  # the second centre line at y = 320, the octagon's middle\n"
    "V(19) = 60   # the outline's top at 380, above the lugs' 280\n"
    "V(23) = 80   # the octagon from 280 to 360, under the top\n"
    "V(26) = 40   # the octagon's foot 40 below the centre line\n"
    "V(27) = 160  # the top 160 wide, inside the 200 of the housing\n"
    "V(28) = 500  # the housing's faces up to y = 300, above the lugs\n"
    "V(40) = 80   # the frame lines 80 long: from x = 200 in to the hub circle at 129.6\n"
    "V(81) = 80   # the boss's radius: it crosses y = 200 and the hub circle\n"
    "V(84) = 150  # the boss at (-60, 150)";
// Views 4 and 5: the rib plates' cross x = +-200, the centre lines 3 beyond the outline's top
// (380) and bottom (-200).
const parttest::Extents kEnd{-200, -203, 200, 383};

}  // namespace
