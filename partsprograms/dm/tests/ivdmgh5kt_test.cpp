// IVDMGH5KT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: housing 200 long, its section the circle 130 and the square 100 cut by the
// circle 136; pedestal to 70, plate 80 x 70 to 72; stem 30 to 125; top body 40 about y = 110 from
// x = 100 to 205; front end to 245 (spigot 60), flange 210 to 222.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "parttest/family_table.h"

namespace ivdmgh5kt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kBelow{0, -65};
const parttest::Point kBom{0, -65, 0};
// The round housing's (V51 = 145) information points.
const parttest::Point kRoundBelow{0, -72.5};
const parttest::Point kRound{0, -72.5, 0};
// The information point of a housing circle V51 = 100.
const parttest::Point kBelow50{0, -50};

// Views 2, 7: the axis line from -2 to 247, the housing down to -65, the top body up to 130; view 7
// turned about y. Views 3, 6: the outline 65 either side of the axis. Views 4, 5: the centre
// cross 68 about the axis, the top body's cross up to 132.
const parttest::Extents kView2{-2, -65, 247, 130};
const parttest::Extents kView7{-247, -65, 2, 130};
const parttest::Extents kView36{-2, -65, 247, 65};
const parttest::Extents kView45{-68, -68, 68, 132};

const std::string kA = "solid_surface_deepskyblue4";
const std::string kB = "solid_surface_gray";
const std::vector<Box> kBoxes{{0, -65, -65, 200, 70, 65}, {200, -65, -65, 245, 65, 65}, {210, -50, -50, 222, 50, 50},
                              {60, 70, -35, 140, 72, 35}, {85, 72, -15, 115, 125, 15},  {100, 90, -20, 205, 130, 20}};

// A corner circle V50 = 90 within the square: the flange its disc.
const std::vector<Box> kDiscBoxes{{0, -65, -65, 200, 70, 65},   {200, -65, -65, 245, 65, 65},
                                  {210, -45, -45, 222, 45, 45}, {60, 70, -35, 140, 72, 35},
                                  {85, 72, -15, 115, 125, 15},  {100, 90, -20, 205, 130, 20}};

const std::string kThirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";

const parttest::Table kTable(
    "IVDMGH5KT",
    {
        {.values = "IVDMGH5KT", .code = 11, .at = kBom, .solids = 6, .styles = {{kA, 3}, {kB, 3}}, .boxes = kBoxes},
        {.values = "IVDMGH5KT", .code = 13, .at = kBom, .solids = 6, .styles = {{kA, 3}, {kB, 3}}, .boxes = kBoxes},
        {.values = "IVDMGH5KT", .code = 21, .at = kBelow, .extents = kView2},
        {.values = "IVDMGH5KT", .code = 23, .at = kBelow, .extents = kView2},
        {.values = "IVDMGH5KT", .code = 31, .at = kBelow, .extents = kView36},
        {.values = "IVDMGH5KT", .code = 41, .at = kBelow, .extents = kView45},
        {.values = "IVDMGH5KT", .code = 51, .at = kBelow, .ownInfo = 1, .extents = kView45},
        {.values = "IVDMGH5KT", .code = 53, .at = kBelow, .ownInfo = 1, .extents = kView45},
        {.values = "IVDMGH5KT", .code = 61, .at = kBelow, .extents = kView36},
        {.values = "IVDMGH5KT", .code = 71, .at = kBelow, .extents = kView7},
        // Modes 0, 2 and 4 before any record; views 0, 8 after theirs.
        {.values = "IVDMGH5KT", .code = 10, .status = kNotServed},
        {.values = "IVDMGH5KT", .code = 12, .status = kNotServed},
        {.values = "IVDMGH5KT", .code = 22, .status = kNotServed},
        {.values = "IVDMGH5KT", .code = 1, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVDMGH5KT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        // The designation of view 5's records, blank and of 30 characters.
        {.values = "IVDMGH5KT",
         .label = "blank",
         .changes = "T(52) = \"\"  # no designation",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1},
        {.values = "IVDMGH5KT",
         .label = "long",
         .changes = "T(52) = \"" + kThirty + "\"  # 30 characters",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1},
        // A pedestal top V(49) = 56 below the square's top 61.5 cuts the housing flat out to its
        // corner circle V(50) = 155: in view 5 the flange, its corners cut by V(35) = 162, stands whole
        // above it, its top edge from the axis (its corner arc was sought on the pedestal's side of no
        // height, above the flat: error 86 in TsKrnlIntrLinarcN, naming no value).
        {.values = "IVDMGH5KT",
         .label = "flatunderflange",
         .changes = "V(28) = 123\nV(35) = 162\nV(49) = 56\nV(50) = 155",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1,
         .extents = parttest::Extents{-77.5, -77.5, 77.5, 132}},
        // A corner circle within the square (refused once) leaves the flange its disc, 90 across, in
        // front of the round housing 130: the holes 60 out on the diagonals miss it and are named left
        // out; on the pitch circle 60 they are bored through it, on 88 they notch its edge. The 2D
        // views draw the flange with V35 and the round section. A housing circle below such a corner
        // circle would leave the section that circle alone, which no code draws: refused in every code.
        {.values = "IVDMGH5KT",
         .label = "smallcorner",
         .changes = "V(50) = 90  # below the square",
         .code = 11,
         .note = "left out the flange's holes (the holes V32 = 8 on the pitch circle V42 = 120 lie outside the "
                 "flange, the disc of the corner circle V50 = 90)",
         .at = kBom,
         .solids = 6,
         .boxes = kDiscBoxes},
        {.values = "IVDMGH5KT",
         .label = "discholes",
         .changes = "V(50) = 90\nV(42) = 60",
         .code = 13,
         .at = kBom,
         .solids = 6,
         .boxes = kDiscBoxes},
        {.values = "IVDMGH5KT",
         .label = "discnotched",
         .changes = "V(50) = 90\nV(42) = 88",
         .code = 11,
         .at = kBom,
         .solids = 6,
         .boxes = kDiscBoxes},
        {.values = "IVDMGH5KT", .label = "smallcorner", .changes = "V(50) = 90", .code = 21, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "smallcorner", .changes = "V(50) = 90", .code = 41, .at = kBelow},
        {.values = "IVDMGH5KT",
         .label = "smallcorner",
         .changes = "V(50) = 90",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1},
        // The 2D views' corner circle V35 within the square (refused once) draws the flange as its
        // disc: seen from the side its top at 45 and its front face's edge across it, seen end on the
        // circle, the holes on the pitch circle 88 notching it.
        {.values = "IVDMGH5KT",
         .label = "discview",
         .changes = "V(35) = 90",
         .code = 21,
         .at = kBelow,
         .extents = kView2},
        {.values = "IVDMGH5KT",
         .label = "discview",
         .changes = "V(35) = 90",
         .code = 61,
         .at = kBelow,
         .extents = kView36},
        {.values = "IVDMGH5KT",
         .label = "discview",
         .changes = "V(35) = 90\nV(42) = 88",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1,
         .extents = kView45},
        // A round housing narrower than the square (circle 75, corner circle 70): the side and plan
        // views have no square edges, and no chord of the housing circle along the square's sides.
        {.values = "IVDMGH5KT",
         .label = "narrowround",
         .changes = "V(50) = 70\nV(51) = 75\nV(29) = 30",
         .code = 21,
         .at = parttest::Point{0, -37.5}},
        {.values = "IVDMGH5KT",
         .label = "narrowround",
         .changes = "V(50) = 70\nV(51) = 75\nV(29) = 30",
         .code = 31,
         .at = parttest::Point{0, -37.5}},
        {.values = "IVDMGH5KT",
         .label = "cornerpasthousing",
         .changes = "V(50) = 95\nV(51) = 90",
         .code = 41,
         .status = kRefused,
         .fault =
             "IVDMGH5KT: IVDMGH5KT_VIEW4: the housing circle V51 = 90 must not be below the corner circle V50 = 95 "
             "that lies within the square V28 = 100 (the section is then the housing circle alone)"},
        // Values whose crossings do not exist: a stem wider than the top body; a housing circle inside
        // the square would take a square root of a negative chord.
        // A stem as wide as the top body or wider (refused once) holds the body within its sides: they
        // run whole from the plate to the stem's top, over which the body's arc shows.
        {.values = "IVDMGH5KT",
         .label = "widestem",
         .changes = "V(14) = 50  # wider than the top body",
         .code = 13,
         .at = kBom,
         .solids = 6,
         .boxes = {{0, -65, -65, 200, 70, 65},
                   {200, -65, -65, 245, 65, 65},
                   {210, -50, -50, 222, 50, 50},
                   {60, 70, -35, 140, 72, 35},
                   {75, 72, -25, 125, 125, 25}}},
        {.values = "IVDMGH5KT", .label = "widestem", .changes = "V(14) = 50", .code = 41, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "widestem", .changes = "V(14) = 50", .code = 51, .at = kBelow, .ownInfo = 1},
        {.values = "IVDMGH5KT", .label = "stemasbody", .changes = "V(14) = 40", .code = 41, .at = kBelow},
        // A flange taper reaching past the spigot's end face folds back over the spigot: the front
        // end's outline crossed itself (not built, or a hook over the spigot at V22 = 0), and the side
        // and plan views drew the hook.
        {.values = "IVDMGH5KT",
         .label = "longtaper",
         .changes = "V(24) = 48",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the flange's taper V24 = 48 must end before the spigot's end face, V22 "
                  "+ V23 = 35 from the flange"},
        {.values = "IVDMGH5KT",
         .label = "longtaper",
         .changes = "V(24) = 48",
         .code = 31,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW3: the flange's taper V24 = 48 must end before the spigot's end face, V22 "
                  "+ V23 = 35 from the flange"},
        {.values = "IVDMGH5KT",
         .label = "nospigotroot",
         .changes = "V(22) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW27: the flange's taper V24 = 12 must end before the spigot's end face, V22 "
                  "+ V23 = 5 from the flange"},
        {.values = "IVDMGH5KT",
         .label = "nospigotroot",
         .changes = "V(22) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the flange's taper V24 = 12 must end before the spigot's end face, V22 "
                  "+ V23 = 5 from the flange"},
        // The end views take the model's section: a pedestal top below where the housing circle
        // meets the pedestal's sides (57.7) cuts the housing flat out to the circle (it was refused),
        // below the square's top V28/2 = 50 out to the corner circle, down to where that circle meets
        // the square's sides (46.09); a housing circle past the square's corners, a stem of no
        // diameter are refused by name (the views failed in the 2D interface, the model with
        // "Contour not closed" or an empty stem); a pedestal top at 60 draws.
        {.values = "IVDMGH5KT",
         .label = "lowpedestal",
         .changes = "V(49) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW4: the pedestal's top V49 = 0, within the housing circle V51 = 130 at the "
                  "pedestal's side V29 = 60 (at 57.6628), must lie above the square's top V28/2 = 50 (the housing cut "
                  "flat there, out to the circle) or above where the corner circle V50 = 136 meets the square's sides "
                  "(at 46.0869, the housing cut flat there out to that circle)"},
        {.values = "IVDMGH5KT",
         .label = "lowpedestal",
         .changes = "V(49) = 46",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the pedestal's top V49 = 46, within the housing circle V51 = 130 at the "
                  "pedestal's side V29 = 60 (at 57.6628), must lie above the square's top V28/2 = 50 (the housing cut "
                  "flat there, out to the circle) or above where the corner circle V50 = 136 meets the square's sides "
                  "(at 46.0869, the housing cut flat there out to that circle)"},
        {.values = "IVDMGH5KT",
         .label = "flatpedestal",
         .changes = "V(49) = 50.5",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1},
        {.values = "IVDMGH5KT", .label = "flatpedestal", .changes = "V(49) = 55", .code = 41, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "flatpedestal", .changes = "V(49) = 55", .code = 31, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "flatpedestal", .changes = "V(49) = 55", .code = 61, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "flatpedestal", .changes = "V(49) = 55", .code = 11, .at = kBom, .solids = 6},
        // A round housing is cut flat out to its circle at any height, below the square's top too.
        {.values = "IVDMGH5KT",
         .label = "flatround",
         .changes = "V(51) = 145\nV(49) = 45",
         .code = 41,
         .at = kRoundBelow},
        {.values = "IVDMGH5KT",
         .label = "flatround",
         .changes = "V(51) = 145\nV(49) = 45",
         .code = 11,
         .at = kRound,
         .solids = 6},
        {.values = "IVDMGH5KT",
         .label = "flatcorner",
         .changes = "V(49) = 46.5",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1},
        {.values = "IVDMGH5KT", .label = "flatcorner", .changes = "V(49) = 47", .code = 21, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "flatcorner", .changes = "V(49) = 47", .code = 31, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "flatcorner", .changes = "V(49) = 47", .code = 41, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "flatcorner", .changes = "V(49) = 47", .code = 13, .at = kBom, .solids = 6},
        {.values = "IVDMGH5KT", .label = "pedestal60", .changes = "V(49) = 60", .code = 41, .at = kBelow},
        // The flange holes lie on the diagonals, where the corner circle V50 cuts the square's
        // corners: reaching to 64 from the axis, they cross a corner circle of 120.5 and notch the
        // flange's corners (bored through the flange; view 5 draws their arcs inside the flange),
        // and lie inside one of 129.
        {.values = "IVDMGH5KT",
         .label = "holesoutside",
         .changes = "V(50) = 120.5",
         .code = 11,
         .at = kBom,
         .solids = 6},
        {.values = "IVDMGH5KT",
         .label = "holesoutside",
         .changes = "V(50) = 120.5\nV(35) = 120.5",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1},
        {.values = "IVDMGH5KT", .label = "corner129", .changes = "V(50) = 129", .code = 11, .at = kBom, .solids = 6},
        // A deep corner cut (square 120, corner circle 141.5): the kernel builds the flange's face within
        // its corner arcs' chords, 68.94 from the axis; holes reaching to 70 left the flange unbuilt,
        // naming no value: past the chords they are bored through the flange; to 68 they are holes of
        // its face (the pedestal on the square's top beside the circle's bulge of 50).
        {.values = "IVDMGH5KT",
         .label = "deepcorners",
         .changes = "V(28) = 120\nV(50) = 141.5\nV(42) = 132",
         .code = 11,
         .at = kBom,
         .solids = 6},
        {.values = "IVDMGH5KT",
         .label = "deepcornerholes",
         .changes = "V(28) = 120\nV(50) = 141.5\nV(42) = 128",
         .code = 11,
         .at = kBom,
         .solids = 6},
        // The pedestal stands on the housing circle 130 where it bulges above the square 100, 83.07
        // wide, or on the square's top beside it when wider (84: the housing was not built, naming no
        // value, and the end views drew the circle round under it), or across the corner arcs when
        // wider than the square's top between the corner circle's cuts (92.17; 93 was refused, its
        // sides meeting the corner circle at 49.6); one as wide as the square is refused in every code.
        {.values = "IVDMGH5KT", .label = "widepedestal", .changes = "V(29) = 84", .code = 13, .at = kBom, .solids = 6},
        {.values = "IVDMGH5KT", .label = "widepedestal", .changes = "V(29) = 84", .code = 41, .at = kBelow},
        {.values = "IVDMGH5KT",
         .label = "overhangingpedestal",
         .changes = "V(29) = 93",
         .code = 11,
         .at = kBom,
         .solids = 6,
         .boxes = {{0, -65, -65, 200, 70, 65}}},
        {.values = "IVDMGH5KT", .label = "overhangingpedestal", .changes = "V(29) = 93", .code = 21, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "overhangingpedestal", .changes = "V(29) = 93", .code = 31, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "overhangingpedestal", .changes = "V(29) = 93", .code = 41, .at = kBelow},
        {.values = "IVDMGH5KT",
         .label = "overhangingpedestal",
         .changes = "V(29) = 93",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1},
        {.values = "IVDMGH5KT",
         .label = "pedestalofsquare",
         .changes = "V(29) = 100",
         .code = 21,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW27: the pedestal V29 = 100 must be narrower than the square V28 = 100 "
                  "it stands on"},
        // Below where its sides meet the corner circle (49.6) the pedestal across the corner arcs cuts
        // the housing flat out to that circle (refused before), down to where it meets the square's
        // sides (46.09).
        {.values = "IVDMGH5KT",
         .label = "lowpedestalcorner",
         .changes = "V(29) = 93\nV(49) = 46",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the pedestal's top V49 = 46 must lie above the corner circle V50 = 136 "
                  "at the pedestal's side V29 = 93 (at 49.616) or above where the corner circle V50 = 136 meets the "
                  "square's sides (at 46.0869, the housing cut flat there out to that circle)"},
        {.values = "IVDMGH5KT",
         .label = "flatpedestalcorner",
         .changes = "V(29) = 93\nV(49) = 49",
         .code = 11,
         .at = kBom,
         .solids = 6},
        {.values = "IVDMGH5KT",
         .label = "flatpedestalcorner",
         .changes = "V(29) = 93\nV(49) = 49",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1},
        {.values = "IVDMGH5KT", .label = "pedestal82", .changes = "V(29) = 82", .code = 13, .at = kBom, .solids = 6},
        // The front end's edges hold the fillets at their ends (r tan(turn/2) each): a spigot of
        // 0.01 or 2 (the fillets V26 take 1.09 and 1 of it; at 0.01 the front end was not built,
        // naming no value; from 1.1 on the fillets folded over each other) is refused, one of 3
        // builds; a taper of 0.01 is refused as well.
        {.values = "IVDMGH5KT",
         .label = "shortspigot",
         .changes = "V(23) = 0.01",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the front end's edge the spigot V23 = 0.01 is 0.01 long: its fillets "
                  "(V25 = 2, V26 = 2, V26/2) take 2.09341 of it"},
        {.values = "IVDMGH5KT",
         .label = "shorttaper",
         .changes = "V(24) = 0.01",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVDMGH5KT: IVDMGH5KT_VIEW1: the front end's edge the taper (V24 = 0.01 at V27 = 30) is 0.011547 long: "
             "its fillets (V25 = 2, V26 = 2, V26/2) take 0.341929 of it"},
        {.values = "IVDMGH5KT", .label = "spigot3", .changes = "V(23) = 3", .code = 11, .at = kBom, .solids = 6},
        // A housing circle reaching the square's cut corners (the corner circle 136, the diagonal
        // 141.4) holds the whole square: the housing is round, the pedestal standing on the circle
        // (it was refused in every code, though the Part sets it no upper limit, and one between
        // the two circles drew an outline crossing itself); one of 520 puts the circle above the
        // pedestal's top, which cuts it flat (refused before).
        {.values = "IVDMGH5KT",
         .label = "widehousing",
         .changes = "V(51) = 520",
         .code = 51,
         .at = parttest::Point{0, -260},
         .ownInfo = 1},
        {.values = "IVDMGH5KT",
         .label = "widehousing",
         .changes = "V(51) = 520",
         .code = 11,
         .at = parttest::Point{0, -260, 0},
         .solids = 6},
        {.values = "IVDMGH5KT", .label = "round", .changes = "V(51) = 145", .code = 11, .at = kRound, .solids = 6},
        {.values = "IVDMGH5KT", .label = "round", .changes = "V(51) = 145", .code = 21, .at = kRoundBelow},
        {.values = "IVDMGH5KT", .label = "round", .changes = "V(51) = 145", .code = 31, .at = kRoundBelow},
        {.values = "IVDMGH5KT", .label = "round", .changes = "V(51) = 145", .code = 41, .at = kRoundBelow},
        {.values = "IVDMGH5KT",
         .label = "round",
         .changes = "V(51) = 145",
         .code = 51,
         .at = kRoundBelow,
         .ownInfo = 1},
        {.values = "IVDMGH5KT",
         .label = "roundinsidecorners",
         .changes = "V(51) = 138",
         .code = 13,
         .at = parttest::Point{0, -69, 0},
         .solids = 6},
        {.values = "IVDMGH5KT",
         .label = "roundinsidecorners",
         .changes = "V(51) = 138",
         .code = 41,
         .at = parttest::Point{0, -69}},
        // A corner circle at the square's diagonal or past it cuts nothing: the square keeps its
        // corners (it was refused in every code, though the Part sets it no upper limit).
        {.values = "IVDMGH5KT", .label = "uncut", .changes = "V(50) = 150", .code = 11, .at = kBom, .solids = 6},
        {.values = "IVDMGH5KT", .label = "uncut", .changes = "V(50) = 150", .code = 21, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "uncut", .changes = "V(50) = 150", .code = 51, .at = kBelow, .ownInfo = 1},
        {.values = "IVDMGH5KT", .label = "uncutedge", .changes = "V(50) = 141.42", .code = 41, .at = kBelow},
        // Every code runs the checks of the end views and the model first: holes that touch the
        // flange's corner arc (64 + 4 from the axis), which only the model refused, are refused by the
        // side view too; holes across the square's side notch it in every code. Holes that miss the
        // flange (their centres 70.7 out on the diagonals, 32.7 beyond its corner arc; refused once)
        // leave it whole: the model names them left out, view 5 draws none.
        {.values = "IVDMGH5KT", .label = "holesoffflange", .changes = "V(42) = 200", .code = 21, .at = kBelow},
        {.values = "IVDMGH5KT",
         .label = "holesoffflange",
         .changes = "V(42) = 200",
         .code = 11,
         .note = "left out the flange's holes (the holes V32 = 8 on the pitch circle V42 = 200 lie outside the "
                 "flange, the square V28 = 100 with the corners the circle V50 = 136 cuts)",
         .at = kBom,
         .solids = 6,
         .boxes = kBoxes},
        {.values = "IVDMGH5KT",
         .label = "holesoffflange",
         .changes = "V(42) = 200",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1,
         .counts = {{"CIRCLE w1", 3}}},
        {.values = "IVDMGH5KT",
         .label = "holestouching",
         .changes = "V(42) = 128",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the flange holes V32 = 8 on the pitch circle V42 = 128 touch the "
                  "edge of the flange, the square V28 = 100 with the corners the circle V50 = 136 cuts: they must "
                  "lie inside it or cross its edge"},
        // Holes across both sides of a square with uncut corners (47.02 out on the diagonals, 4 from
        // each side, the corner 4.24 from their centres) cut its corners off: OpenCASCADE read 10
        // solids of the model's 6, four loose corner pieces.
        {.values = "IVDMGH5KT",
         .label = "holescuttingcorners",
         .changes = "V(50) = 150\nV(42) = 133",
         .code = 41,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW4: the flange holes V32 = 8 on the pitch circle V42 = 133 cut the corners "
                  "off the flange, the square V28 = 100 with the corners the circle V50 = 150 cuts: they must cross "
                  "its edge once, or hold the corner whole"},
        // Holes holding the square's uncut corner by less than their 20-sided polygons' depth there
        // (the corner 3.993 from their centres, the polygons' sides 3.951 at 45 degrees): the model
        // kept a sliver of each corner (failed "holds a sliver", naming no value); refused in every
        // code. Held by more, they build.
        {.values = "IVDMGH5KT",
         .label = "holesholdcornerrim",
         .changes = "V(28) = 90.5",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVDMGH5KT: IVDMGH5KT_VIEW1: the flange holes V32 = 8 on the pitch circle V42 = 120 hold the flange's "
             "corner (45.25, 45.25), 3.99316 from their centres, only within their rim: the model's file holds "
             "each hole as a polygon of 20 sides, which reaches 3.95075 towards the corner"},
        {.values = "IVDMGH5KT",
         .label = "holesholdcornerrim",
         .changes = "V(28) = 90.5",
         .code = 51,
         .status = kRefused,
         .fault =
             "IVDMGH5KT: IVDMGH5KT_VIEW5: the flange holes V32 = 8 on the pitch circle V42 = 120 hold the flange's "
             "corner (45.25, 45.25)"},
        {.values = "IVDMGH5KT",
         .label = "holesholdcorner",
         .changes = "V(28) = 90.4",
         .code = 11,
         .at = kBom,
         .solids = 6},
        {.values = "IVDMGH5KT",
         .label = "holesoutsidesquare",
         .changes = "V(42) = 132",
         .code = 11,
         .at = kBom,
         .solids = 6},
        {.values = "IVDMGH5KT", .label = "holesoutsidesquare", .changes = "V(42) = 132", .code = 21, .at = kBelow},
        {.values = "IVDMGH5KT",
         .label = "holesoutsidesquare",
         .changes = "V(42) = 132",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1},
        {.values = "IVDMGH5KT",
         .label = "nostem",
         .changes = "V(14) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW5: the stem's diameter V14 = 0 must be above 0.001"},
        {.values = "IVDMGH5KT",
         .label = "nostem",
         .changes = "V(14) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the stem's diameter V14 = 0 must be above 0.001"},
        // A taper of 90 degrees would take an infinite tangent: every solid would come out flat.
        {.values = "IVDMGH5KT",
         .label = "righttaper",
         .changes = "V(27) = 90",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the taper angle V27 = 90 must lie strictly between -90 and 90 degrees"},
        // A housing circle within the square (below it, refused once; or as wide, when its arcs beyond
        // the sides had no length: error 91 in ARCF2E, and the model's contour did not close) bulges
        // nowhere: the section is the square with its cut corners, the side views 100 high.
        {.values = "IVDMGH5KT",
         .label = "smallhousing",
         .changes = "V(51) = 90  # below the square",
         .code = 21,
         .at = parttest::Point{0, -45},
         .extents = parttest::Extents{-2, -50, 247, 130}},
        {.values = "IVDMGH5KT",
         .label = "smallhousing",
         .changes = "V(51) = 90",
         .code = 31,
         .at = parttest::Point{0, -45},
         .extents = parttest::Extents{-2, -50, 247, 50}},
        {.values = "IVDMGH5KT",
         .label = "smallhousing",
         .changes = "V(51) = 90",
         .code = 11,
         .at = parttest::Point{0, -45, 0},
         .solids = 6,
         .boxes = {{0, -50, -50, 200, 70, 50}}},
        {.values = "IVDMGH5KT",
         .label = "smallhousing",
         .changes = "V(51) = 90",
         .code = 51,
         .at = parttest::Point{0, -45},
         .ownInfo = 1},
        {.values = "IVDMGH5KT", .label = "touchinghousing", .changes = "V(51) = 100", .code = 41, .at = kBelow50},
        {.values = "IVDMGH5KT",
         .label = "touchinghousing",
         .changes = "V(51) = 100",
         .code = 13,
         .at = parttest::Point{0, -50, 0},
         .solids = 6},
        // The end views' plate is the fixed 2 thick: where its top lies above where the stem enters
        // the top body (97 above 96.8), the body's circle cuts the plate's top beside the stem, and the
        // side views show the body reaching into the plate and the housing (refused before).
        {.values = "IVDMGH5KT", .label = "highplate", .changes = "V(49) = 95", .code = 41, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "highplate", .changes = "V(49) = 95", .code = 51, .at = kBelow, .ownInfo = 1},
        {.values = "IVDMGH5KT", .label = "highplate", .changes = "V(49) = 95", .code = 21, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "highplate", .changes = "V(49) = 95", .code = 13, .at = kBom, .solids = 6},
        // The body's circle through the plate must stay within the pedestal below it: 28.28 across
        // at the plate's underside.
        {.values = "IVDMGH5KT",
         .label = "sunkbody",
         .changes = "V(49) = 100\nV(30) = 60\nV(29) = 57",
         .code = 41,
         .at = kBelow},
        {.values = "IVDMGH5KT",
         .label = "sunkbody",
         .changes = "V(49) = 100\nV(30) = 60\nV(29) = 57",
         .code = 11,
         .at = kBom,
         .solids = 6},
        {.values = "IVDMGH5KT",
         .label = "sunkbodywide",
         .changes = "V(49) = 100\nV(30) = 60\nV(29) = 56",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the top body V30 = 60 about V11 = 110, 28.2843 across from the middle "
                  "below the plate's underside V49 = 100, must lie within the pedestal's half-width V29/2 = 28"},
        // A set a hundredth the size puts the 2 thick plate's top above the stem's top.
        parttest::scaledCopy({.values = "IVDMGH5KT",
                              .code = 51,
                              .status = kRefused,
                              .fault = "IVDMGH5KT: IVDMGH5KT_VIEW5: the stem's top V11 + V12 = 1.25 must lie above the "
                                       "plate's top V49 + 2 = 2.7 (the plate is the fixed 2 thick)"},
                             parttest::kHundredth, {27}),
        // The model stands the stem on the same plate: at a hundredth of the set its length
        // V11 + V12 - V49 - 2 fell below 0 and the stem came out inside out.
        parttest::scaledCopy({.values = "IVDMGH5KT",
                              .code = 11,
                              .status = kRefused,
                              .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the stem's top V11 + V12 = 1.25 must lie above the "
                                       "plate's top V49 + 2 = 2.7 (the plate is the fixed 2 thick)"},
                             parttest::kHundredth, {27}),
        parttest::scaledCopy({.values = "IVDMGH5KT",
                              .code = 13,
                              .status = kRefused,
                              .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the stem's top V11 + V12 = 1.25 must lie above the "
                                       "plate's top V49 + 2 = 2.7 (the plate is the fixed 2 thick)"},
                             parttest::kHundredth, {27}),
        // A top body low enough to reach below the plate's top beside the stem (its underside at 71
        // and 68, the plate's top at 72, the housing's at 70): the side view's outline runs round the
        // parts together (it crossed itself).
        {.values = "IVDMGH5KT", .label = "lowbody", .changes = "V(11) = 88", .code = 21, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "lowbody", .changes = "V(11) = 88", .code = 71, .at = kBelow},
        // Fillets of 0 in the end views are no fillets: the corners stay sharp (they were handed to
        // the outline's group as identifiers 0, and the view failed).
        {.values = "IVDMGH5KT",
         .label = "sharpcorners",
         .changes = "V(26) = 0",
         .code = 41,
         .at = kBelow,
         .extents = kView45},
        {.values = "IVDMGH5KT",
         .label = "sharpcorners",
         .changes = "V(26) = 0",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1,
         .extents = kView45},
        {.values = "IVDMGH5KT",
         .label = "sharppedestal",
         .changes = "V(33) = 0",
         .code = 41,
         .at = kBelow,
         .extents = kView45},
        {.values = "IVDMGH5KT",
         .label = "sharppedestal",
         .changes = "V(33) = 0",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1,
         .extents = kView45},
        // The end views: a stem whose top lies above the top body's circle, a flange corner circle past the square's
        // diagonal (the views failed in the 2D interface); holes, end face, spigot and pedestal of
        // 0 are none, and view 5 draws without them.
        // A stem whose top lies inside the top body (a thin one at V14 = 0.01 leaves the circle only at
        // its top; one of 30 ending 12 above the axis, below the 13.23 where its sides leave it)
        // enters the body and ends hidden: the body's circle runs whole over it (it was refused).
        {.values = "IVDMGH5KT", .label = "thinstem", .changes = "V(14) = 0.01", .code = 41, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "hiddenstemtop", .changes = "V(12) = 12", .code = 41, .at = kBelow},
        {.values = "IVDMGH5KT",
         .label = "hiddenstemtop",
         .changes = "V(12) = 12",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1},
        {.values = "IVDMGH5KT", .label = "hiddenstemtop", .changes = "V(12) = 12", .code = 11, .at = kBom, .solids = 6},
        // A stem whose top lies at the body's top V30/2 = 20 or above it stands out of the body: its
        // top runs across from side to side (it was refused).
        {.values = "IVDMGH5KT", .label = "highstem", .changes = "V(12) = 60", .code = 51, .at = kBelow, .ownInfo = 1},
        {.values = "IVDMGH5KT", .label = "highstem", .changes = "V(12) = 60", .code = 41, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "highstem", .changes = "V(12) = 60", .code = 11, .at = kBom, .solids = 6},
        {.values = "IVDMGH5KT", .label = "stemattop", .changes = "V(12) = 20", .code = 41, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "stemattop", .changes = "V(12) = 20", .code = 21, .at = kBelow},
        // A flange corner circle past the square's diagonal cuts nothing: the flange keeps its corners
        // in the views that draw it (it was refused in every code, though the Part sets it no upper
        // limit).
        {.values = "IVDMGH5KT",
         .label = "widecorners",
         .changes = "V(35) = 544",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1},
        {.values = "IVDMGH5KT", .label = "widecorners", .changes = "V(35) = 544", .code = 21, .at = kBelow},
        {.values = "IVDMGH5KT", .label = "widecorners", .changes = "V(35) = 544", .code = 31, .at = kBelow},
        {.values = "IVDMGH5KT",
         .label = "nones",
         .changes = "V(32) = 0\nV(31) = 0\nV(41) = 0\nV(29) = 0",
         .code = 51,
         .at = kBelow,
         .ownInfo = 1},
        {.values = "IVDMGH5KT", .label = "noholes", .changes = "V(32) = 0", .code = 11, .at = kBom, .solids = 6},
        {.values = "IVDMGH5KT",
         .label = "nostem",
         .changes = "V(14) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW3: the stem's diameter V14 = 0 must be above 0.001"},
        // The side views draw a spigot of no length without its corners' fillets; one of no
        // diameter leaves them no contour and is refused.
        {.values = "IVDMGH5KT", .label = "nospigotlength", .changes = "V(23) = 0", .code = 61, .at = kBelow},
        {.values = "IVDMGH5KT",
         .label = "nospigot",
         .changes = "V(41) = 0",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW27: the spigot diameter V41 = 0 must be above 0"},
        // The model's solids the kernel cannot build (it reported the housing, flange, front end,
        // plate or top body not built, or an open solid).
        {.values = "IVDMGH5KT",
         .label = "nohousing",
         .changes = "V(20) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the housing length V20 = 0 must be above 0.001"},
        // Holes of 32 on the pitch circle 120 notch the corners deeply; of 90 they run into each other.
        {.values = "IVDMGH5KT", .label = "wideholes", .changes = "V(32) = 32", .code = 11, .at = kBom, .solids = 6},
        {.values = "IVDMGH5KT",
         .label = "holesmeeting",
         .changes = "V(32) = 90",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the flange holes V32 = 90 on the pitch circle V42 = 120 must lie apart "
                  "from each other: V42/sqrt(2) = 84.8528 must be above V32"},
        {.values = "IVDMGH5KT",
         .label = "thinspigot",
         .changes = "V(41) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the spigot V41 = 0.001 must be 0 (none) or above its fillets V26 = 2"},
        {.values = "IVDMGH5KT",
         .label = "longchamfer",
         .changes = "V(47) = 12",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the top body's start chamfer V47 = 12 must be below a quarter of its "
                  "diameter V30 = 40"},
        {.values = "IVDMGH5KT",
         .label = "thinfront",
         .changes = "V(21) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMGH5KT: IVDMGH5KT_VIEW1: the front end's cylinder V21 = 0.001 must be above 0.002 (0: none)"},
    },
    parttest::thisSeries());

PARTTEST_FAMILY_TABLE(IVDMGH5KT, kTable);

// 11 and 13 build the same model in "IVDMGH5KT"; 71 is 21 mirrored left to right: the top body's
// upper corner (125, 130) and the spigot's front face at 245.
TEST(IVDMGH5KT, ModelAndMirror) {
    const auto& m11 = kTable.result("IVDMGH5KT", 11).report["model"];
    EXPECT_EQ(m11, kTable.result("IVDMGH5KT", 13).report["model"]);
    EXPECT_EQ(m11["sets"], json::array({"IVDMGH5KT"}));
    const auto& v2 = kTable.result("IVDMGH5KT", 21);
    const auto& v7 = kTable.result("IVDMGH5KT", 71);
    EXPECT_EQ(v2.report["entities"], v7.report["entities"]);
    for (auto [x, y] : {std::pair{125.0, 130.0}, {122.0, 122.0}, {140.0, 72.0}}) {
        EXPECT_GE(v2.drawing.lineEndsAt(x, y), 1) << x << ", " << y;
        EXPECT_EQ(v2.drawing.lineEndsAt(x, y), v7.drawing.lineEndsAt(-x, y)) << x << ", " << y;
    }
}

// A top body reaching into the plate and the housing: no corner of its underside at (115, 71) inside
// the plate is left in the side view, whose outline climbs the body's end taper from the housing's
// top at (199, 70); the body's edges end on the plate's top (72) and the housing's (70).
TEST(IVDMGH5KT, LowBodyOutline) {
    const auto& v2 = kTable.result("IVDMGH5KT", 21, "lowbody");
    const auto& v7 = kTable.result("IVDMGH5KT", 71, "lowbody");
    EXPECT_EQ(v2.drawing.lineEndsAt(115, 71), 0);
    EXPECT_GE(v2.drawing.lineEndsAt(199, 70), 1);
    EXPECT_EQ(v7.drawing.lineEndsAt(-199, 70), v2.drawing.lineEndsAt(199, 70));
    for (auto [x, y] : {std::pair{125.0, 72.0}, {122.0, 72.0}, {195.0, 70.0}})
        EXPECT_GE(v2.drawing.lineEndsAt(x, y), 1) << x;
}

// A pedestal's top at 47, within the square: the housing's flat top runs from the axis out to the
// corner circle at 49.1 in the end view, no pedestal's side left; the side view draws the square's
// bottom edge at -50 and none at its cut-away top.
TEST(IVDMGH5KT, FlatTopWithinTheSquare) {
    const auto& v4 = kTable.result("IVDMGH5KT", 41, "flatcorner");
    const double w = std::sqrt(68.0 * 68.0 - 47.0 * 47.0);
    EXPECT_GE(v4.drawing.lineEndsAt(w, 47), 1);
    EXPECT_EQ(v4.drawing.lineEndsAt(30, 47), 0);
    const auto& v2 = kTable.result("IVDMGH5KT", 21, "flatcorner");
    EXPECT_EQ(v2.drawing.lineEndsAt(0, 50), 0);
    EXPECT_GE(v2.drawing.lineEndsAt(0, -50), 1);
}

// View 5 writes its records besides the frame's: T1 "IV" and the designation, T2 the supplier,
// T3 "A:" and the designation's first 28 characters, T4 the description and the designation;
// a blank designation leaves "IV" and "A:".
TEST(IVDMGH5KT, ViewFiveRecords) {
    auto record = [](const std::string& label) {
        const json& info = kTable.result("IVDMGH5KT", 51, label).written()["info"];
        return info.size() == 2 ? info[1] : json();
    };
    auto texts = [&](const std::string& label) {
        const json r = record(label);
        return r.is_object() ? r["texts"] : json();
    };
    EXPECT_EQ(texts(""), json::array({"IVGH5-130", "H:Tivrend Ivelt GmbH", "A:GH5-130"}));
    EXPECT_EQ(texts("blank"), json::array({"IV", "H:Tivrend Ivelt GmbH", "A:"}));
    EXPECT_EQ(record("")["point"], json::array({25.0, 25.0}));  // V28/4 along both axes
    EXPECT_EQ(record("")["entries"][0]["text"], "Motor 130 top body GH5-130");
    EXPECT_EQ(texts("long"),
              json::array({"IV" + kThirty.substr(0, 28), "H:Tivrend Ivelt GmbH", "A:" + kThirty.substr(0, 28)}));
}

}  // namespace ivdmgh5kt_test
