// IVMAFB2KT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: the body 100 across from x = 0 to 120 (96 across in view 3), the box 40 wide
// centred at x = 80 reaching 70 from the axis, the grille circle 70 across, chords 10 apart.
#include <gtest/gtest.h>

#include <cmath>

#include "parttest/family_table.h"

namespace ivmafb2kt_test {

using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kInfo{0, -50};
const parttest::Point kBom{0, -50, 0};

// Views 2 and 7: the centre line 1.05 * 60 either side of x = 60 (mirrored in view 7), the body
// within y = +-50. View 3: the body 96 across, the box below it down to y = -70. Views 4 and 5:
// the vertical centre line 1.05 * 50, the horizontal one 1.05 * 60 either side of x = +-10, the
// box out to 70 on the +x side (4) or the -x side (5).
const parttest::Extents kView2{-3, -50, 123, 50};
const parttest::Extents kView7{-123, -50, 3, 50};
const parttest::Extents kView3{-3, -70, 123, 48};
const parttest::Extents kView4{-53, -52.5, 73, 52.5};
const parttest::Extents kView5{-73, -52.5, 53, 52.5};

const double kH = std::sqrt(48.0 * 48.0 - 20.0 * 20.0);  // where the box's sides meet the circle 96 across
const std::string kBlue = "solid_surface_deepskyblue4";
const std::string kGray = "solid_surface_darkslategray";
const Box kSleeve{0, -50, -50, 20, 50, 50};
const Box kCup{20, -50, -50, 120, 50, 50};
const Box kDisc{117, -35, -35, 118, 35, 35};
const Box kBox{60, -20, kH, 100, 20, 70};
const Box kBody{0, -50, -50, 120, 50, 50};
const Box kBlock{60, -20, 0, 100, 20, 70};
// The grille's disc clipped where the far corner runs into it: within the rounded end at its face
// (the corner 32, or 8 with the grille 118 across) or at the shell's inside, 49 out.
const double kClippedAt32 = 50 - (32 - std::sqrt(32.0 * 32 - 30.0 * 30)), kClippedAt8 = 42 + std::sqrt(28.0);
const Box kClippedDisc{117, -kClippedAt32, -kClippedAt32, 118, kClippedAt32, kClippedAt32};
const Box kGrilleAtCorner{117, -kClippedAt8, -kClippedAt8, 118, kClippedAt8, kClippedAt8};
const Box kGrilleAtShell{117, -49, -49, 118, 49, 49};
// The cup clipped with its grille ends at the disc's outer face.
const Box kCupToDisc{20, -50, -50, 118, 50, 50};

const parttest::Table kTable(
    "IVMAFB2KT",
    {
        {.values = "IVMAFB2KT",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .styles = {{kBlue, 3}, {kGray, 1}},
         .boxes = {kSleeve, kCup, kDisc, kBox}},
        {.values = "IVMAFB2KT", .code = 13, .at = kBom, .solids = 2, .styles = {{kBlue, 2}}, .boxes = {kBody, kBlock}},
        {.values = "IVMAFB2KT", .code = 21, .at = kInfo, .extents = kView2},
        {.values = "IVMAFB2KT", .code = 31, .at = kInfo, .extents = kView3},
        {.values = "IVMAFB2KT", .code = 41, .at = kInfo, .extents = kView4},
        {.values = "IVMAFB2KT", .code = 51, .at = kInfo, .extents = kView5},
        {.values = "IVMAFB2KT", .code = 71, .at = kInfo, .extents = kView7},
        // Another offset V21 changes nothing.
        {.values = "IVMAFB2KT", .label = "offset", .changes = "V(21) = 0", .code = 21, .at = kInfo, .extents = kView2},
        {.values = "IVMAFB2KT",
         .label = "offset",
         .changes = "V(21) = 0",
         .code = 13,
         .at = kBom,
         .solids = 2,
         .boxes = {kBody, kBlock}},
        // Modes 2 and 4 before any record; views 6 and 8 after theirs.
        {.values = "IVMAFB2KT", .code = 12, .status = kNotServed},
        {.values = "IVMAFB2KT", .code = 14, .status = kNotServed},
        {.values = "IVMAFB2KT", .code = 22, .status = kNotServed},
        {.values = "IVMAFB2KT", .code = 61, .status = kNotServed, .at = kInfo},
        {.values = "IVMAFB2KT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        // No pitch, a box wider than the body: the rings and the box's side crossings do not exist.
        {.values = "IVMAFB2KT",
         .label = "nopitch",
         .changes = "V(18) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_VIEW45: the grille pitch V(18) = 0 gives no number of rings"},
        // A pitch of a thousandth asked for 35,000 rings of chords (the run did not end).
        {.values = "IVMAFB2KT",
         .label = "finepitch",
         .changes = "V(18) = 0.001",
         .code = 51,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_VIEW45: the chord pitch V(18) = 0.001 gives 35000 rings of chords in the "
                  "circle V(17) = 70: at most 1000 rings are drawn, the pitch must be at least V(17)/2000 = 0.035"},
        // A box whose outer face lies within the body's arc between its sides: the detailed model's
        // box outline crossed itself (no solid in SLD_EXTRUSION, naming no value) while the other
        // codes drew it; every code refuses it.
        {.values = "IVMAFB2KT",
         .label = "lowbox",
         .changes = "V(19) = 47.5",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_SOLID11: the box's outer face V(19) = 47.5 must lie beyond the body's radius "
                  "V(16)/2 = 48 that its sides V(15) stand on"},
        {.values = "IVMAFB2KT",
         .label = "lowbox",
         .changes = "V(19) = 47.5",
         .code = 21,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_VIEW2: the box's outer face V(19) = 47.5 must lie beyond the body's radius "
                  "V(16)/2 = 48 that its sides V(15) stand on"},
        // A box whose outer face lies below where its sides meet both body circles (43.63 on the
        // circle 96 across, 45.83 on the one 100 across) is buried in the body: every code goes
        // without it, the models with a note (it was refused); above the lower of the two it stands
        // out of one circle only and is refused.
        {.values = "IVMAFB2KT",
         .label = "buriedbox",
         .changes = "V(19) = 35",
         .code = 11,
         .note = "left out the box (its outer face V(19) = 35 lies within the body where its sides V(15) = 40 meet it: "
                 "it is buried in the body)",
         .at = kBom,
         .solids = 3,
         .boxes = {kSleeve, kCup, kDisc}},
        {.values = "IVMAFB2KT",
         .label = "buriedbox",
         .changes = "V(19) = 35",
         .code = 13,
         .note = "left out the box (its outer face V(19) = 35 lies within the body where its sides V(15) = 40 meet it: "
                 "it is buried in the body)",
         .at = kBom,
         .solids = 1,
         .boxes = {kBody}},
        {.values = "IVMAFB2KT",
         .label = "buriedbox",
         .changes = "V(19) = 35",
         .code = 31,
         .at = kInfo,
         .extents = parttest::Extents{-3, -48, 123, 48}},
        {.values = "IVMAFB2KT",
         .label = "buriedbox",
         .changes = "V(19) = 35",
         .code = 51,
         .at = kInfo,
         .extents = parttest::Extents{-52.5, -52.5, 52.5, 52.5}},
        {.values = "IVMAFB2KT",
         .label = "buriedbox",
         .changes = "V(19) = 35",
         .code = 21,
         .at = kInfo,
         .extents = kView2},
        {.values = "IVMAFB2KT",
         .label = "buriedbox",
         .changes = "V(19) = 35",
         .code = 41,
         .at = kInfo,
         .extents = parttest::Extents{-52.5, -52.5, 52.5, 52.5}},
        // Between the two (43.63 and 45.83) the box stands out of view 3's body only and is buried
        // in the body V20 that the other views and the models show: every code goes without it (it
        // was refused).
        {.values = "IVMAFB2KT",
         .label = "halfburiedbox",
         .changes = "V(19) = 43.7",
         .code = 41,
         .at = kInfo,
         .extents = parttest::Extents{-52.5, -52.5, 52.5, 52.5}},
        {.values = "IVMAFB2KT",
         .label = "halfburiedbox",
         .changes = "V(19) = 43.7",
         .code = 31,
         .at = kInfo,
         .extents = parttest::Extents{-3, -48, 123, 48}},
        {.values = "IVMAFB2KT",
         .label = "halfburiedbox",
         .changes = "V(19) = 45.8",
         .code = 11,
         .note = "left out the box (its outer face V(19) = 45.8 lies within the body where its sides V(15) = 40 meet "
                 "it: it is buried in the body)",
         .at = kBom,
         .solids = 3,
         .boxes = {kSleeve, kCup, kDisc}},
        // Just above 45.83 it stands out of the body V20 but not beyond the body V16/2 = 48 that its
        // sides stand on, and is refused in every code.
        {.values = "IVMAFB2KT",
         .label = "sunkenbox",
         .changes = "V(19) = 45.9",
         .code = 41,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_VIEW45: the box's outer face V(19) = 45.9 must lie beyond the body's radius "
                  "V(16)/2 = 48 that its sides V(15) stand on"},
        // A sleeve starting wider than the body runs in to it, its inside following its outside, and
        // the box stands on the body: it was refused (its start section crossed itself).
        {.values = "IVMAFB2KT", .label = "widesleeve", .changes = "V(16) = 104", .code = 41, .at = kInfo},
        {.values = "IVMAFB2KT",
         .label = "widebox",
         .changes = "V(15) = 98",
         .code = 31,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_VIEW3: the box side V(15) = 98 is wider than the body V(16) = 96: its side "
                  "faces miss the body"},
        {.values = "IVMAFB2KT",
         .label = "widebox",
         .changes = "V(15) = 98",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_SOLID11: the box side V(15) = 98 is wider than the body V(16) = 96"},
        {.values = "IVMAFB2KT",
         .label = "widerbox",
         .changes = "V(15) = 101",
         .code = 41,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_VIEW45: the box side V(15) = 101 is wider than the body V(20) = 100"},
        // Sizes the views and the model cannot draw or build, refused naming the value (the views
        // failed in the 2D interface, the model with the kernel's messages or no solid).
        {.values = "IVMAFB2KT",
         .label = "nolength",
         .changes = "V(11) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_VIEW2: the body length V(11) = 0 must be above 0"},
        {.values = "IVMAFB2KT",
         .label = "lowbox",
         .changes = "V(19) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_VIEW45: the box's outer face V(19) = 0 must lie above the points 45.8258 where "
                  "its sides V(15) meet the body V(20)"},
        // A box off the body's start (its centre 40 before it, 20 wide either side) stood apart
        // from the body in the models; every code refuses it, and draws it overlapping the body by 0.1.
        {.values = "IVMAFB2KT",
         .label = "boxoff",
         .changes = "V(12) = 160",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_SOLID11: the box's centre V(11) - V(12) = -40 must lie within V(15)/2 = 20 of "
                  "the body from 0 to V(11) = 120: the box stands on the body"},
        {.values = "IVMAFB2KT",
         .label = "boxoff",
         .changes = "V(12) = 160",
         .code = 21,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_VIEW2: the box's centre V(11) - V(12) = -40 must lie within V(15)/2 = 20"},
        {.values = "IVMAFB2KT",
         .label = "boxoff",
         .changes = "V(12) = 160",
         .code = 13,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_SOLID13: the box's centre V(11) - V(12) = -40 must lie within V(15)/2 = 20"},
        {.values = "IVMAFB2KT",
         .label = "boxon",
         .changes = "V(12) = 139.9",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {kSleeve, kCup, kDisc, Box{-39.9, -20, kH, 0.1, 20, 70}}},
        {.values = "IVMAFB2KT", .label = "boxon", .changes = "V(12) = 139.9", .code = 13, .at = kBom, .solids = 2},
        // A body doubled round the box (V20 = 173.5, its sides meeting it 84.4 out) buries the box
        // (it was refused): every code goes without it.
        {.values = "IVMAFB2KT",
         .label = "sunkbox",
         .changes = "V(20) = 173.5",
         .code = 31,
         .at = parttest::Point{0, -86.75},
         .extents = parttest::Extents{-3, -48, 123, 48}},
        {.values = "IVMAFB2KT",
         .label = "sunkbox",
         .changes = "V(20) = 173.5",
         .code = 11,
         .note = "left out the box (its outer face V(19) = 70 lies within the body where its sides V(15) = 40 meet "
                 "it: it is buried in the body)",
         .at = parttest::Point{0, -86.75, 0},
         .solids = 3},
        // A box wider than view 3's body V16 but not than the body V20 stands on nothing in view 3
        // and the detailed model: every code refuses it (views 2, 4, 5 and 7 drew it).
        {.values = "IVMAFB2KT",
         .label = "widebox",
         .changes = "V(15) = 98",
         .code = 41,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_VIEW45: the box side V(15) = 98 is wider than the body V(16) = 96"},
        {.values = "IVMAFB2KT",
         .label = "nogrille",
         .changes = "V(17) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_VIEW45: the grille circle V(17) = 0 must be above 0"},
        // A far corner of radius 0 (or one below the file's precision) is sharp; one no larger than
        // the shell's thickness 1 has a sharp corner inside. The cup's outline ran back over itself
        // and the kernel built no cup.
        {.values = "IVMAFB2KT",
         .label = "sharpcorner",
         .changes = "V(13) = 0",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {kSleeve, kCup, kDisc, kBox}},
        {.values = "IVMAFB2KT",
         .label = "finecorner",
         .changes = "V(13) = 0.001",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {kSleeve, kCup, kDisc, kBox}},
        {.values = "IVMAFB2KT",
         .label = "smallcorner",
         .changes = "V(13) = 1",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {kSleeve, kCup, kDisc, kBox}},
        // A corner running into the grille's ring so far that the rim would lie outside the rounded
        // end at the grille's face clips the grille there: 50 - (32 - sqrt(32^2 - 30^2)) = 29.14
        // from the axis, the cup ending at the disc's outer face x = 118 (it was refused in every code).
        {.values = "IVMAFB2KT",
         .label = "widecorner",
         .changes = "V(13) = 32",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {kSleeve, kCupToDisc, kClippedDisc, kBox}},
        // A grille circle wider than the body (a size halved or doubled) is clipped where it meets
        // the rounded end at its face, 50 - (8 - sqrt(28)) from the axis (the cup ending there), or, for a corner that
        // leaves it room, at the shell's inside 49 out, the shell then running on to the corner or
        // the end face with no end wall (every code refused it).
        {.values = "IVMAFB2KT",
         .label = "widegrille",
         .changes = "V(17) = 118",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {kSleeve, kCupToDisc, kGrilleAtCorner, kBox}},
        {.values = "IVMAFB2KT", .label = "widegrille", .changes = "V(17) = 118", .code = 51, .at = kInfo},
        {.values = "IVMAFB2KT", .label = "widegrille", .changes = "V(17) = 118", .code = 21, .at = kInfo},
        {.values = "IVMAFB2KT", .label = "widegrille", .changes = "V(17) = 118", .code = 13, .at = kBom, .solids = 2},
        {.values = "IVMAFB2KT",
         .label = "opengrille",
         .changes = "V(13) = 3\nV(17) = 118",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {kSleeve, Box{20, -50, -50, 117 + std::sqrt(5.0), 50, 50}, kGrilleAtShell, kBox}},
        {.values = "IVMAFB2KT", .label = "opengrille", .changes = "V(13) = 3\nV(17) = 118", .code = 51, .at = kInfo},
        {.values = "IVMAFB2KT",
         .label = "opensharp",
         .changes = "V(13) = 0\nV(17) = 118",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {kSleeve, kCup, kGrilleAtShell, kBox}},
        {.values = "IVMAFB2KT",
         .label = "opensmall",
         .changes = "V(13) = 0.5\nV(17) = 118",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {kSleeve, kCup, kGrilleAtShell, kBox}},
        {.values = "IVMAFB2KT",
         .label = "openwall",
         .changes = "V(13) = 1\nV(17) = 118",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {kSleeve, kCup, kGrilleAtShell, kBox}},
        // The far corners meet on the axis at the body's radius, V16/2 = 48 in view 3: every code
        // refuses 48 and draws 47.9 (the grille then clipped to 15.8 from the axis).
        {.values = "IVMAFB2KT",
         .label = "fullcorner",
         .changes = "V(13) = 48",
         .code = 31,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_VIEW3: the far corner's radius V(13) = 48 must be below the body's radius "
                  "V(16)/2 = 48 (the two far corners meet on the axis) and start after the start section V(14) = 20 "
                  "(V(11) - V(13) = 72)"},
        {.values = "IVMAFB2KT",
         .label = "fullcorner",
         .changes = "V(13) = 48",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_SOLID11: the far corner's radius V(13) = 48 must be below the body's radius"},
        {.values = "IVMAFB2KT", .label = "nearfullcorner", .changes = "V(13) = 47.9", .code = 31, .at = kInfo},
        {.values = "IVMAFB2KT",
         .label = "nearfullcorner",
         .changes = "V(13) = 47.9",
         .code = 11,
         .at = kBom,
         .solids = 4},
        {.values = "IVMAFB2KT", .label = "nearfullcorner", .changes = "V(13) = 47.9", .code = 51, .at = kInfo},
        {.values = "IVMAFB2KT",
         .label = "nearfullcorner",
         .changes = "V(13) = 47.9",
         .code = 13,
         .at = kBom,
         .solids = 2},
        // A corner wider than the end wall's ring is cut off at the grille hole's rim, which stays
        // inside the rounded end (the size was refused).
        // The cup then ends at x = 102 + sqrt(18^2 - 3^2), where the corner meets the rim 35 out.
        {.values = "IVMAFB2KT",
         .label = "cutcorner",
         .changes = "V(13) = 18",
         .code = 11,
         .at = kBom,
         .solids = 4,
         .boxes = {kSleeve, Box{20, -50, -50, 102 + std::sqrt(315.0), 50, 50}, kDisc, kBox}},
        {.values = "IVMAFB2KT",
         .label = "cutcorner",
         .changes = "V(13) = 18",
         .code = 21,
         .at = kInfo,
         .extents = kView2},
        {.values = "IVMAFB2KT", .label = "widecorner", .changes = "V(13) = 32", .code = 21, .at = kInfo},
        {.values = "IVMAFB2KT", .label = "widecorner", .changes = "V(13) = 32", .code = 51, .at = kInfo},
        {.values = "IVMAFB2KT", .label = "widecorner", .changes = "V(13) = 32", .code = 13, .at = kBom, .solids = 2},
        {.values = "IVMAFB2KT", .label = "widesleeve", .changes = "V(16) = 384", .code = 11, .at = kBom, .solids = 4},
        {.values = "IVMAFB2KT", .label = "flaredsleeve", .changes = "V(16) = 104", .code = 11, .at = kBom, .solids = 4},
        {.values = "IVMAFB2KT",
         .label = "nostart",
         .changes = "V(14) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_SOLID11: the start section V(14) = 0 must be above 0.001"},
        {.values = "IVMAFB2KT",
         .label = "nodiameter",
         .changes = "V(20) = 0",
         .code = 71,
         .status = parttest::kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_VIEW7: the body diameter V(20) = 0 must be above 0"},
        // Mode 3: a body of no diameter was delivered as the far corner's sliver below the axis;
        // a box of no side or height failed in the kernel. A sharp far corner still builds.
        {.values = "IVMAFB2KT",
         .label = "nodiameter",
         .changes = "V(20) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_SOLID13: the far corner's radius V(13) = 8 must be below the body's radius "
                  "V(20)/2 = 0 and its length V(11) = 120"},
        {.values = "IVMAFB2KT",
         .label = "nobox",
         .changes = "V(15) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_SOLID13: the box side V(15) = 0 must be above 0.001"},
        {.values = "IVMAFB2KT",
         .label = "lowbox",
         .changes = "V(19) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVMAFB2KT: IVMAFB2KT_SOLID13: the box's outer face V(19) = 0 must be above 0.001"},
        {.values = "IVMAFB2KT",
         .label = "sharpcorner",
         .changes = "V(13) = 0",
         .code = 13,
         .at = kBom,
         .solids = 2,
         .boxes = {kBody, kBlock}},
    });

PARTTEST_FAMILY_TABLE(IVMAFB2KT, kTable);

// View 5: the grille circle with its cross and three rings of chords at 10, 20 and 30 from the
// centre ((70/2)/10 = 3.5 truncated), each ending on the circle 70 across; view 4 no grille.
TEST(IVMAFB2KT, Grille) {
    const auto& v4 = kTable.result("IVMAFB2KT", 41).drawing;
    const auto& v5 = kTable.result("IVMAFB2KT", 51).drawing;
    EXPECT_EQ(v4.circleRadii().size(), 0u);
    EXPECT_EQ(v5.circleRadii(), (std::multiset<double>{35}));
    for (double d : {10.0, 20.0, 30.0}) {
        const double c = std::sqrt(35 * 35 - d * d);
        for (auto [x, y] : {std::pair{d, c}, {-d, -c}, {c, d}, {-c, -d}})
            EXPECT_GE(v5.lineEndsAt(x, y, 1e-6), 1) << x << " " << y;
    }
    EXPECT_EQ(v5.lineEndsAt(0, 35), 1);
    EXPECT_EQ(v5.lineEndsAt(-35, 0), 1);
}

// The cup (the checker prints volumes to 8 digits): a shell 1 thick from x = 20 to 120 with an end
// wall 3 thick, less the grille's hole 70 across. Sharp, its volume is exact; a corner of radius 1
// takes (1 - pi/4) off the outside, turned about the axis at 50 - 0.2234 (the centroid's place).
TEST(IVMAFB2KT, CupOfASharpOrSmallCorner) {
    const double sharp = M_PI * (50.0 * 50 * 100 - 49.0 * 49 * 97 - 35.0 * 35 * 3);
    EXPECT_NEAR(kTable.result("IVMAFB2KT", 11, "sharpcorner").model->volumeWithBox(kCup), sharp, 0.1);
    EXPECT_NEAR(kTable.result("IVMAFB2KT", 11, "finecorner").model->volumeWithBox(kCup), sharp, 0.1);
    const double rounded = kTable.result("IVMAFB2KT", 11, "smallcorner").model->volumeWithBox(kCup);
    EXPECT_NEAR(rounded, sharp - 2 * M_PI * (50 - 0.2234) * (1 - M_PI / 4), 0.1);
}

// View 5 draws the grille as the model builds it: clipped where the far corner runs into it, with
// its rings of chords ending on the clipped circle (the outermost of four at 40 from the centre).
TEST(IVMAFB2KT, ClippedGrille) {
    const double clipped[] = {kClippedAt8, 49, kClippedAt32};
    const char* labels[] = {"widegrille", "opengrille", "widecorner"};
    for (int i = 0; i < 3; ++i) {
        const auto& v5 = kTable.result("IVMAFB2KT", 51, labels[i]).drawing;
        const auto radii = v5.circleRadii();
        ASSERT_EQ(radii.size(), 1u) << labels[i];
        EXPECT_NEAR(*radii.begin(), clipped[i], 1e-6) << labels[i];
        const double d = 10 * std::floor(clipped[i] / 10), c = std::sqrt(clipped[i] * clipped[i] - d * d);
        EXPECT_GE(v5.lineEndsAt(d, c, 1e-6), 1) << labels[i];
    }
}

// View 7 is view 2 mirrored about x = 0 without the box's square and its centre line.
TEST(IVMAFB2KT, MirroredSideView) {
    const auto& v2 = kTable.result("IVMAFB2KT", 21).drawing;
    const auto& v7 = kTable.result("IVMAFB2KT", 71).drawing;
    EXPECT_EQ(v2.of("LINE").size(), v7.of("LINE").size() + 4 + 1);
    EXPECT_EQ(v2.arcsOfRadius(8), 2);
    EXPECT_EQ(v7.arcsOfRadius(8), 2);
    EXPECT_EQ(v2.lineEndsAt(100, 20), 2);
    EXPECT_EQ(v7.lineEndsAt(-100, 20), 0);
    EXPECT_EQ(v2.horizontalAt(50), (std::pair<double, double>{0, 112}));
    EXPECT_EQ(v7.horizontalAt(50), (std::pair<double, double>{-112, 0}));
}

// A buried box: the end views show the body's circle whole, view 2 the body as view 7 does
// (mirrored), without the box's square and its centre line.
TEST(IVMAFB2KT, BuriedBox) {
    for (int code : {41, 51}) {
        const auto& v = kTable.result("IVMAFB2KT", code, "buriedbox").drawing;
        EXPECT_EQ(v.circleRadii().count(50), 1u) << code;
        EXPECT_EQ(v.arcsOfRadius(50), 0) << code;
    }
    const auto& v2 = kTable.result("IVMAFB2KT", 21, "buriedbox").drawing;
    EXPECT_EQ(v2.of("LINE").size(), kTable.result("IVMAFB2KT", 71).drawing.of("LINE").size());
    EXPECT_EQ(v2.lineEndsAt(100, 20), 0);
}

}  // namespace ivmafb2kt_test
