// IVSYFL3KT through the real part call, modes 1 to 4: every code it answers on its main set
// (flange body 130 high 32 on four lugs filling the square 120, arms 80 on the axes, the bore 50:
// the circular flange with four arms) and with V11 = 50.0001 (the square flange), the codes it
// does not, the values it refuses, and the facts of its models checked by hand. The information
// point lies half the arms' diameter (40) below the axis in every view. The square flange's wider
// bore (55) moves its thread circle out to 66: on the circular flange's circle 60 the tapped holes
// would break into the bore, and the arms' outer layers, whose holes would cross their outlines,
// are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "parttest/family_table.h"

namespace fl3_test {

using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;
using parttest::Row;

const std::string kBody = "solid_surface_deepskyblue4", kHeads = "solid_surface_azure3", kRed = "solid_surface_red",
                  kCap = "solid_surface_darkslategray";
const Point kInfo{0, -40}, kBom{0, -40, 0};
// The body of revolution: radius 65, from z = 0 to the bore step at 60.
const Box kBodyBox{-65, -65, 0, 65, 65, 60};

std::vector<Row> rows() {
    // The model's solids by mode: 13 of body, arms and lugs with four red thread marks (mode 1),
    // without them (mode 2), 9 without lugs (modes 3 and 4); the cap in variant A; four socket
    // heads of four solids each with the driver.
    std::vector<Row> r{
        {.values = "IVSYFL3KT",
         .code = 11,
         .at = kBom,
         .solids = 34,
         .styles = {{kBody, 13}, {kRed, 4}, {kCap, 1}, {kHeads, 16}},
         .boxes = {kBodyBox},
         .whole = kBodyBox},
        {.values = "IVSYFL3KT",
         .code = 12,
         .at = kBom,
         .solids = 30,
         .styles = {{kBody, 13}, {kRed, 0}, {kCap, 1}, {kHeads, 16}},
         .whole = kBodyBox},
        {.values = "IVSYFL3KT",
         .code = 13,
         .at = kBom,
         .solids = 10,
         .styles = {{kBody, 9}, {kCap, 1}},
         .boxes = {kBodyBox},
         .whole = kBodyBox},
        {.values = "IVSYFL3KT", .code = 14, .at = kBom, .solids = 10, .styles = {{kBody, 9}, {kCap, 1}}},
        {.values = "IVSYFL3KT-square",
         .code = 11,
         .at = kBom,
         .solids = 33,
         .styles = {{kBody, 13}, {kRed, 4}, {kCap, 0}, {kHeads, 16}}},
        {.values = "IVSYFL3KT-square", .code = 12, .at = kBom, .solids = 29, .styles = {{kBody, 13}, {kHeads, 16}}},
        {.values = "IVSYFL3KT-square", .code = 13, .at = kBom, .solids = 9, .styles = {{kBody, 9}}},
        {.values = "IVSYFL3KT-square", .code = 14, .at = kBom, .solids = 9, .styles = {{kBody, 9}}},
    };
    for (int mode = 1; mode <= 4; ++mode) {
        r.push_back({.values = "IVSYFL3KT", .code = 20 + mode, .at = kInfo});
        r.push_back({.values = "IVSYFL3KT", .code = 40 + mode, .at = kInfo});
        r.push_back({.values = "IVSYFL3KT", .code = 70 + mode, .at = kInfo});
    }
    const std::vector<Row> more{
        {.values = "IVSYFL3KT-square", .code = 21, .at = kInfo},
        {.values = "IVSYFL3KT-square", .code = 73, .at = kInfo},
        {.values = "IVSYFL3KT", .code = 31, .status = kNotServed, .at = kInfo},
        {.values = "IVSYFL3KT", .code = 51, .status = kNotServed, .at = kInfo},
        {.values = "IVSYFL3KT", .code = 15, .status = kNotServed},
        {.values = "IVSYFL3KT",
         .label = "widearms",
         .changes = "V(22) = 90",
         .code = 21,
         .status = kRefused,
         .fault = "IVSYFL3KT: IVTUGH4KT_VIEW2_C: the arm width B = 90 is wider than the flange D1 = 80"},
        {.values = "IVSYFL3KT-square",
         .label = "flat",
         .changes = "V(23) = 180",
         .code = 23,
         .status = kRefused,
         .fault = "IVSYFL3KT: the square flange's flank angle V(23) = 180 leaves no flank (tan(V(23) - 90) is "
                  "infinite)"},
        // A lug radius of 0 leaves the end views no lug circle: refused by name in both.
        {.values = "IVSYFL3KT",
         .label = "nolugs",
         .changes = "V(18) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVSYFL3KT: IVTUGH4KT_VIEW2: the lug radius RL = 0 must be above 0"},
        {.values = "IVSYFL3KT",
         .label = "nolugs",
         .changes = "V(18) = 0",
         .code = 73,
         .status = kRefused,
         .fault = "IVSYFL3KT: IVSYFL3KT_VIEW7: the lug radius RL = 0 must be above 0"},
        {.values = "IVSYFL3KT",
         .label = "widechord",
         .changes = "V(22) = 101",
         .code = 41,
         .status = kRefused,
         .fault = "IVSYFL3KT: IVTUGH4KT_VIEW3456: the chord D3 = 101 is more than twice the end diameter D = 50"},
        {.values = "IVSYFL3KT",
         .label = "noflank",
         .changes = "V(23) = 0",
         .code = 44,
         .status = kRefused,
         .fault = "IVSYFL3KT: IVTUGH4KT_VIEW3456: the flank angle W = 0 degrees leaves no flank"},
        // A lugs' square as wide as the body or wider: each lug fills its quarter outside the body.
        {.values = "IVSYFL3KT", .label = "widelugs", .changes = "V(16) = 130", .code = 11, .at = kBom, .solids = 34},
        {.values = "IVSYFL3KT", .label = "widerlugs", .changes = "V(16) = 200", .code = 13, .at = kBom, .solids = 10},
        // A square within the body has no lugs to build: the coloured model goes without them and
        // says so, its screws on the body's face (it was refused in every code; the views draw
        // their lugs about the bolt circle, the fixed-colour model has none). Screws on a bolt
        // circle wholly past the body would stand in the air: refused in every code.
        {.values = "IVSYFL3KT",
         .label = "narrowlugs",
         .changes = "V(16) = 91\nV(19) = 120",
         .code = 11,
         .note = "left out the lugs (the corners of the square V(16) = 91 lie within the body V(17) = 130)",
         .at = kBom,
         .solids = 30},
        {.values = "IVSYFL3KT",
         .label = "narrowlugs",
         .changes = "V(16) = 91\nV(19) = 120",
         .code = 13,
         .at = kBom,
         .solids = 10},
        {.values = "IVSYFL3KT", .label = "narrowlugs", .changes = "V(16) = 91\nV(19) = 120", .code = 41, .at = kInfo},
        // The screws 14 on the circle 140 past the body 130 still stand on its rim, their heads
        // reaching in over it (they were refused); on the circle 144 they stand beside it.
        {.values = "IVSYFL3KT",
         .label = "narrowlugsheads",
         .changes = "V(16) = 91",
         .code = 11,
         .note = "left out the lugs (the corners of the square V(16) = 91 lie within the body V(17) = 130)",
         .at = kBom,
         .solids = 30},
        {.values = "IVSYFL3KT", .label = "narrowlugsheads", .changes = "V(16) = 91", .code = 21, .at = kInfo},
        {.values = "IVSYFL3KT",
         .label = "narrowlugsscrews",
         .changes = "V(16) = 91\nV(19) = 144",
         .code = 21,
         .at = kInfo},
        {.values = "IVSYFL3KT",
         .label = "widearms",
         .changes = "V(22) = 80",
         .code = 13,
         .status = kRefused,
         .fault =
             "IVSYFL3KT: IVSYFL3KT_SOLID13: the arms' width V(22) = 80 must be below their outer diameter V(21) = 80"},
        // Tapped holes that break into the bore: refused by name where they are made (they left the
        // arms' outer layers not built), and alike in mode 4, which makes none (it built the size),
        // as mode 2 refuses holes past the arms' ends.
        {.values = "IVSYFL3KT-square",
         .label = "boreholes",
         .changes = "V(12) = 60",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYFL3KT: IVSYFL3KT_SOLID13: the tapped holes V(14) = 8 on the circle V(12) = 60 must lie inside "
                  "the arms: their centres beyond the bore 55, their edges beyond the bore 55 beside them"},
        {.values = "IVSYFL3KT-square",
         .label = "boreholes",
         .changes = "V(12) = 60",
         .code = 14,
         .status = kRefused,
         .fault = "IVSYFL3KT: IVSYFL3KT_SOLID13: the tapped holes V(14) = 8 on the circle V(12) = 60 must lie inside "
                  "the arms: their centres beyond the bore 55, their edges beyond the bore 55 beside them"},
        // Holes clear of the bore 47 the arms stand on but across the circle 50 drawn between the
        // arms: drawn crossing it in the end views, as the models build them (the views refused
        // them). Holes reaching into that bore notch the arms' inner edges, beside the body's wall
        // round its upper bore 40: built in every mode (refused in every code), the hole cut from
        // the layer; holes breaking into the bore 40 are refused in every code.
        {.values = "IVSYFL3KT", .label = "holesacrossarmcircle", .changes = "V(12) = 56", .code = 21, .at = kInfo},
        {.values = "IVSYFL3KT",
         .label = "holesnotcharms",
         .changes = "V(12) = 50\nV(14) = 9.5",
         .code = 11,
         .at = kBom,
         .solids = 34},
        {.values = "IVSYFL3KT",
         .label = "holesnotcharms",
         .changes = "V(12) = 50\nV(14) = 9.5",
         .code = 13,
         .at = kBom,
         .solids = 10},
        {.values = "IVSYFL3KT",
         .label = "holesnotcharms",
         .changes = "V(12) = 50\nV(14) = 9.5",
         .code = 41,
         .at = kInfo},
        {.values = "IVSYFL3KT",
         .label = "holesintobore",
         .changes = "V(12) = 48",
         .code = 41,
         .status = kRefused,
         .fault = "IVSYFL3KT: the tapped holes V(14) = 8 on the circle V(12) = 48 must have their centres beyond the "
                  "bore 47 the arms stand on and their edges beyond the bore 40 beside them: V(12) - V(14) = 40 must "
                  "be above it"},
        // A hole within a hundredth of the arm's round end crosses the chords of its arc: cut from
        // the layer (the models refused it, the views drew it).
        {.values = "IVSYFL3KT",
         .label = "holesatarmends",
         .changes = "V(12) = 71",
         .code = 11,
         .at = kBom,
         .solids = 34},
        {.values = "IVSYFL3KT",
         .label = "holespastarms",
         .changes = "V(12) = 80",
         .code = 12,
         .status = kRefused,
         .fault = "IVSYFL3KT: IVSYFL3KT_SOLID11: the tapped holes V(14) = 8 on the circle V(12) = 80 must lie inside "
                  "the arms"},
        // Holes wholly off the arms, past their ends V(21) (from V(12) = 88 on) or inside the bore 47
        // they stand on: the part goes without them, the models naming them (without the red
        // marks), the views drawing no threads (every code refused them).
        {.values = "IVSYFL3KT",
         .label = "holesoffarms",
         .changes = "V(12) = 88",
         .code = 11,
         .note = "left out the tapped holes (V(14) = 8 on the circle V(12) = 88 lie wholly past the arms' ends V(21) "
                 "= 80)",
         .at = kBom,
         .solids = 30,
         .styles = {{kBody, 13}, {kRed, 0}, {kCap, 1}, {kHeads, 16}}},
        {.values = "IVSYFL3KT",
         .label = "holesoffarms",
         .changes = "V(12) = 30",
         .code = 13,
         .note = "left out the tapped holes (V(14) = 8 on the circle V(12) = 30 lie wholly inside the bore 47 the arms "
                 "stand on)",
         .at = kBom,
         .solids = 10},
        {.values = "IVSYFL3KT",
         .label = "holesoffarms",
         .changes = "V(12) = 120",
         .code = 21,
         .at = kInfo,
         .counts = {{"ARC w2", 0}}},
        {.values = "IVSYFL3KT", .label = "holesoffarms", .changes = "V(12) = 30", .code = 41, .at = kInfo},
        {.values = "IVSYFL3KT", .label = "holesoffarms", .changes = "V(12) = 120", .code = 71, .at = kInfo},
        // The bore (47 for the circular flange) is the flange's own: arms that end inside it, as
        // the set scaled to a tenth has them (short of the fillets the end views draw, the rule
        // every code checks), and layers of no height are refused by name (they were reported not
        // built).
        {.values = "IVSYFL3KT",
         .label = "shortarms",
         .changes = "V(21) = 40  # inside the bore 47",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL3KT: the flange V(21) = 40 must be above 2 sqrt(V(22)^2/4 + (V(11)/2 + V(27))^2 - (V(22)/2 + "
                  "V(27))^2) = 55.6776"},
        // Layers of no height: refused in every code (the views drew them folded).
        {.values = "IVSYFL3KT",
         .label = "noinnerlayer",
         .changes = "V(15) = 25  # 60 - 5 - 30 - 25 = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYFL3KT: the arms' inner layer V(25) - V(13) - V(26) - V(15) = 0 must be greater than 0"},
        {.values = "IVSYFL3KT",
         .label = "noinnerlayer",
         .changes = "V(15) = 25  # 60 - 5 - 30 - 25 = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVSYFL3KT: the arms' inner layer V(25) - V(13) - V(26) - V(15) = 0 must be greater than 0"},
        {.values = "IVSYFL3KT-square",
         .label = "noouterlayer",
         .changes = "V(24) = 55  # 60 - 5 - 55 = 0",
         .code = 12,
         .status = kRefused,
         .fault = "IVSYFL3KT: the arms' outer layer V(25) - V(13) - V(24) = 0 must be greater than 0"},
        // The modes without tapped holes (2 and 4) reach the body, arms and cap with values the
        // holes' rule refused first in modes 1 and 3: a bore of 0 or no wider than the bore below its
        // step (the body's section crossed itself), arms of no width (each was reported not built,
        // naming no value); a cap whose top V(26) + V(22) - 1.75 sinks to its lower end at V(25)/2
        // is left out with a note.
        {.values = "IVSYFL3KT",
         .label = "nobore",
         .changes = "V(11) = 0",
         .code = 12,
         .status = kRefused,
         .fault = "IVSYFL3KT: the bore V(11) = 0 must be above 0.001"},
        {.values = "IVSYFL3KT-square",
         .label = "narrowbore",
         .changes = "V(11) = 42",
         .code = 14,
         .status = kRefused,
         .fault = "IVSYFL3KT: the bore V(11) = 42 must lie between the bore 42 below its step "
                  "and the flange body V(17) = 130"},
        {.values = "IVSYFL3KT-square",
         .label = "narrowbore",
         .changes = "V(11) = 42\nV(22) = 10  # flanks the corner circle 42 still crosses",
         .code = 21,
         .status = kRefused,
         .fault = "IVSYFL3KT: the bore V(11) = 42 must lie between the bore 42 below its step"},
        {.values = "IVSYFL3KT-square",
         .label = "borejustwider",
         .changes = "V(11) = 42.1\nV(22) = 10  # flanks the corner circle 42.1 still crosses",
         .code = 14,
         .at = kBom,
         .solids = 9},
        // The end views' square flange needs its corner circle to reach the flanks: the models
        // refuse what they cannot draw.
        {.values = "IVSYFL3KT-square",
         .label = "cornerinside",
         .changes = "V(11) = 42.1",
         .code = 14,
         .status = kRefused,
         .fault = "IVSYFL3KT: the square flange's corner circle V(11) = 42.1 must be above 47.7628"},
        {.values = "IVSYFL3KT",
         .label = "thinarms",
         .changes = "V(22) = 0.001",
         .code = 12,
         .status = kRefused,
         .fault = "IVSYFL3KT: IVSYFL3KT_SOLID11: the arms' width V(22) = 0.001 must be above 0.0026"},
        {.values = "IVSYFL3KT",
         .label = "lowcap",
         .changes = "V(22) = 2.5  # 30 + 2.5 - 2.75 below 30\nV(14) = 2  # the holes narrower than the arms",
         .code = 14,
         .note = "left out the cap (its top V(26) + V(22) - 1.75 = 30.75 is not more than its thickness 1 above "
                 "the lower bore step V(25)/2 = 30)",
         .at = kBom,
         .solids = 9},
        {.values = "IVSYFL3KT",
         .label = "capjustabove",
         .changes = "V(22) = 3\nV(14) = 2",
         .code = 12,
         .at = kBom,
         .solids = 30,
         .styles = {{kBody, 13}, {kCap, 1}, {kHeads, 16}}},
        // Flange fillets V(27) of 0 leave the flange's corners sharp, the sides ending on the arcs
        // (both flange variants).
        {.values = "IVSYFL3KT", .label = "nofillets", .changes = "V(27) = 0", .code = 21, .at = kInfo},
        {.values = "IVSYFL3KT-square", .label = "nofillets", .changes = "V(27) = 0", .code = 71, .at = kInfo},
        // A bore step above the cap's top leaves the cap, which no view draws, out of the model with a
        // note (the models refused it while the views drew it; the cap was not built); a bolt circle of
        // 0 (the end view failed in a 2D routine) is refused naming the rule. A body lower than half the
        // bore step's level leaves the bore's tube standing above its upper face, a sound model (it
        // was refused).
        {.values = "IVSYFL3KT",
         .label = "highstep",
         .changes = "V(25) = 240",
         .code = 11,
         .note = "left out the cap (its top V(26) + V(22) - 1.75 = 48.25 is not more than its thickness 1 above "
                 "the lower bore step V(25)/2 = 120)",
         .at = kBom,
         .solids = 33},
        {.values = "IVSYFL3KT", .label = "highstep", .changes = "V(25) = 240", .code = 41, .at = kInfo},
        {.values = "IVSYFL3KT", .label = "lowbody", .changes = "V(24) = 24", .code = 11, .at = kBom, .solids = 34},
        {.values = "IVSYFL3KT", .label = "lowbody", .changes = "V(24) = 24", .code = 13, .at = kBom, .solids = 10},
        {.values = "IVSYFL3KT",
         .label = "nobolts",
         .changes = "V(19) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVSYFL3KT: the bolt circle V(19) = 0 must be above 0.001"},
        // The end views' flanks cross their circles: the lug flange's flank holds the fillet
        // V(27) = 5 on the body circle before it touches the lug (the body below 77.9); a body inside
        // the lugs' outer sides, 49.5 + V(18) from the axes, leaves the flanks meeting on the axes,
        // the outline the square round the lugs (it was refused, while the models built it); the
        // square flange's circle V(11) meets its flanks where they hold their fillets 1 and V(27)
        // (below 76.5: at 80 the fillets lay over each other in a spike). Each failed in a 2D
        // intersection or drew a wrong outline before; the values beside them still draw.
        {.values = "IVSYFL3KT", .label = "lugsout", .changes = "V(18) = 16", .code = 21, .at = kInfo},
        {.values = "IVSYFL3KT", .label = "lugsfit", .changes = "V(18) = 15", .code = 21, .at = kInfo},
        // The model's screws stand on the bolt circle on the lugs of the square 120, whose corners
        // rounded by 12 reach 79.88 from the axis on the diagonals: their heads 14 reach in over the
        // lugs' edge up to the bolt circle 173.77; past it they reach onto no part and the coloured
        // model goes without them, naming them (the end views draw their lugs round the circle):
        // every code refused them. The circles 159 and 173 still build the heads.
        {.values = "IVSYFL3KT",
         .label = "widebolts",
         .changes = "V(19) = 173.77",
         .code = 11,
         .note = "left out the screw heads (V(20) = 14 on the bolt circle V(19) = 173.77 reach onto no part: the "
                 "outline reaches 79.8823 from the axis on the diagonals)",
         .at = kBom,
         .solids = 18},
        {.values = "IVSYFL3KT", .label = "widebolts", .changes = "V(19) = 560", .code = 71, .at = kInfo},
        {.values = "IVSYFL3KT", .label = "widebolts", .changes = "V(19) = 560", .code = 13, .at = kBom, .solids = 10},
        {.values = "IVSYFL3KT", .label = "boltsfit", .changes = "V(19) = 159", .code = 11, .at = kBom, .solids = 34},
        {.values = "IVSYFL3KT", .label = "boltsfit", .changes = "V(19) = 159", .code = 71, .at = kInfo},
        {.values = "IVSYFL3KT", .label = "headsonedge", .changes = "V(19) = 173", .code = 11, .at = kBom, .solids = 34},
        {.values = "IVSYFL3KT", .label = "headsonedge", .changes = "V(19) = 173", .code = 71, .at = kInfo},
        {.values = "IVSYFL3KT",
         .label = "borebolts",
         .changes = "V(18) = 60\nV(19) = 50",
         .code = 21,
         .status = kRefused,
         .fault = "IVSYFL3KT: the bolt circle V(19) = 50 must be above the bore V(11) = 50, where the screws stand on "
                  "the body's face beside it"},
        // A body past the room of the flanks' fillets (155.79 with the bolt circle 140, 126.2 with
        // 110) meets the lugs' circles itself, a fillet V(27) between them, and one past the lugs
        // (2 (49.5 sqrt 2 + 12) = 164) is the end views' outline alone: both draw in every code (they
        // were refused), the coloured model's lugs on their square V(16) as before.
        {.values = "IVSYFL3KT", .label = "widebody", .changes = "V(17) = 520", .code = 21, .at = kInfo},
        {.values = "IVSYFL3KT",
         .label = "widebody",
         .changes = "V(17) = 520",
         .code = 11,
         .note = "left out the lugs (the corners of the square V(16) = 120 lie within the body V(17) = 520)",
         .at = kBom,
         .solids = 30},
        {.values = "IVSYFL3KT", .label = "lugsinbody", .changes = "V(19) = 110", .code = 21, .at = kInfo},
        {.values = "IVSYFL3KT", .label = "lugsinbody", .changes = "V(19) = 110", .code = 71, .at = kInfo},
        {.values = "IVSYFL3KT", .label = "lugsinbody", .changes = "V(19) = 110", .code = 11, .at = kBom, .solids = 34},
        {.values = "IVSYFL3KT",
         .label = "lugsinbodyfree",
         .changes = "V(19) = 110\nV(27) = 0",
         .code = 71,
         .at = kInfo},
        {.values = "IVSYFL3KT", .label = "bodyfits", .changes = "V(17) = 150", .code = 71, .at = kInfo},
        {.values = "IVSYFL3KT",
         .label = "wideflange",
         .changes = "V(11) = 80  # the square flange",
         .code = 71,
         .status = kRefused,
         .fault = "IVSYFL3KT: the square flange's corner circle V(11) = 80 must be above 47.7628, where the fillets "
                  "V(27) = 5 of two flanks meet on the diagonal, and below 76.4959, where each flank still holds its "
                  "fillets 1 and V(27) (the square flange's flanks from its sides V(21) = 80, straight over V(22) = 20 "
                  "and inclined by V(23) = 105)"},
        {.values = "IVSYFL3KT",
         .label = "flangefits",
         .changes = "V(11) = 76  # the square flange",
         .code = 21,
         .at = kInfo},
        // The arms 20 wide leave the circle 50 with fillets 5 centred 26 along them: the flange V(21)
        // must end beyond them (at the lengths times 0.1 the arms crossed a disc 50 across). The
        // information point lies V(21)/2 below the axis.
        {.values = "IVSYFL3KT",
         .label = "shortarms",
         .changes = "V(21) = 55",
         .code = 71,
         .status = kRefused,
         .fault = "IVSYFL3KT: the flange V(21) = 55 must be above 2 sqrt(V(22)^2/4 + (V(11)/2 + V(27))^2 - (V(22)/2 + "
                  "V(27))^2) = 55.6776"},
        {.values = "IVSYFL3KT",
         .label = "armsfit",
         .changes = "V(21) = 56\nV(12) = 53\nV(14) = 2  # the threads inside the short arms",
         .code = 21,
         .at = Point{0, -28}},
        // Arms of V(22) = 35 leave no room on the circle 50 for the fillets 5 of two neighbours (they
        // would meet at 32.4264): the end views cannot draw them, so the model and the side view,
        // which drew them, refuse the size alike; arms 32 wide still build.
        {.values = "IVSYFL3KT",
         .label = "armfillets",
         .changes = "V(22) = 35",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL3KT: the flange's arms V(22) = 35 must be narrower than sqrt 2 (V(11)/2 + V(27)) - 2 V(27) = "
                  "32.4264, where the fillets V(27) = 5 of two arms meet on the circle V(11) = 50 between them"},
        {.values = "IVSYFL3KT",
         .label = "armfillets",
         .changes = "V(22) = 35",
         .code = 41,
         .status = kRefused,
         .fault = "IVSYFL3KT: the flange's arms V(22) = 35 must be narrower than sqrt 2"},
        {.values = "IVSYFL3KT",
         .label = "armfilletsfit",
         .changes = "V(22) = 32",
         .code = 11,
         .at = kBom,
         .solids = 34},
        // The tapped holes V(14) = 8 on the circle V(12) = 60 have their centres in the arms, short of
        // their ends on V(21) (at 56 they lay 2 past the ends 28 out), where mode 1 draws them, refused
        // alike in the side view of that mode and the models; a hole across the end notches it in
        // every code (its thread left undrawn, its mark kept to the arm). The square flange's holes
        // keep clear of its flanks.
        {.values = "IVSYFL3KT",
         .label = "holespastarms",
         .changes = "V(21) = 56",
         .code = 71,
         .status = kRefused,
         .fault = "IVSYFL3KT: the tapped holes V(14) = 8 on the circle V(12) = 60 must have their centres inside the "
                  "arms' ends on the flange V(21) = 56: V(12) = 60 must be below it"},
        {.values = "IVSYFL3KT",
         .label = "holespastarms",
         .changes = "V(21) = 56",
         .code = 41,
         .status = kRefused,
         .fault = "IVSYFL3KT: the tapped holes V(14) = 8 on the circle V(12) = 60 must have their centres inside"},
        {.values = "IVSYFL3KT",
         .label = "holesnotchends",
         .changes = "V(21) = 60.1",
         .code = 71,
         .at = Point{0, -30.05}},
        {.values = "IVSYFL3KT",
         .label = "holesnotchends",
         .changes = "V(21) = 60.1",
         .code = 41,
         .at = Point{0, -30.05}},
        {.values = "IVSYFL3KT",
         .label = "holesnotchends",
         .changes = "V(21) = 64",
         .code = 11,
         .at = Point{0, -32},
         .solids = 34},
        {.values = "IVSYFL3KT",
         .label = "holesnotchends",
         .changes = "V(21) = 60.1",
         .code = 13,
         .at = Point{0, -30.05},
         .solids = 10},
        {.values = "IVSYFL3KT", .label = "holesundrawn", .changes = "V(21) = 56", .code = 73, .at = Point{0, -28}},
        {.values = "IVSYFL3KT-square",
         .label = "holesonflanks",
         .changes = "V(22) = 6\nV(14) = 10",
         .code = 21,
         .status = kRefused,
         .fault = "IVSYFL3KT: the tapped holes V(14) = 10 on the circle V(12) = 66 must keep clear of the square "
                  "flange's flanks"},
        {.values = "IVSYFL3KT-square",
         .label = "holesbetweenflanks",
         .changes = "V(22) = 6\nV(14) = 9.3",
         .code = 21,
         .at = kInfo},
        // A corner radius past the lugs' sides (35 from the body circle to the corner) rounds each
        // lug to the sector of its circle about (-60 + V(18), 60 - V(18)) across the chord (it was
        // refused in every code); one that rounds the corner into the body (from 47.93) leaves the
        // lugs out with a note, the screws on the body's face, and the fixed-colour model and the
        // views, which have none, draw. The sector reaches 67.46 from the axis on the diagonals: the
        // bolt circle 130 keeps the screws on it.
        {.values = "IVSYFL3KT",
         .label = "sectorlugs",
         .changes = "V(18) = 42\nV(19) = 130",
         .code = 11,
         .at = kBom,
         .solids = 34,
         .boxes = {{-59.285, 18, 0, -18, 59.285, 32}, {18, -59.285, 0, 59.285, -18, 32}}},
        {.values = "IVSYFL3KT",
         .label = "roundlugs",
         .changes = "V(18) = 48\nV(19) = 120",
         .code = 11,
         .note = "left out the lugs (V(18) = 48 rounds the corners of the square V(16) = 120 into the body V(17) = "
                 "130)",
         .at = kBom,
         .solids = 30},
        {.values = "IVSYFL3KT",
         .label = "roundlugs",
         .changes = "V(18) = 48\nV(19) = 120",
         .code = 13,
         .at = kBom,
         .solids = 10},
        {.values = "IVSYFL3KT", .label = "roundlugs", .changes = "V(18) = 48\nV(19) = 120", .code = 71, .at = kInfo},
        {.values = "IVSYFL3KT",
         .label = "roundlugsheads",
         .changes = "V(18) = 48",
         .code = 11,
         .note = "left out the lugs (V(18) = 48 rounds the corners of the square V(16) = 120 into the body V(17) = "
                 "130)",
         .at = kBom,
         .solids = 30},
        {.values = "IVSYFL3KT",
         .label = "roundlugsscrews",
         .changes = "V(18) = 48\nV(19) = 144",
         .code = 11,
         .note = "left out the screw heads (V(20) = 14 on the bolt circle V(19) = 144 reach onto no part: the outline "
                 "reaches 65 from the axis on the diagonals); left out the lugs (V(18) = 48 rounds the corners of the "
                 "square V(16) = 120 into the body V(17) = 130)",
         .at = kBom,
         .solids = 14},
        // A square as wide as the body keeps the rule: the lugs' sides run from the edges' middles.
        {.values = "IVSYFL3KT",
         .label = "squarelugs",
         .changes = "V(16) = 130\nV(18) = 66",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL3KT: the lugs' corner radius V(18) = 66 must be below their sides V(16)/2 = 65"},
        {.values = "IVSYFL3KT", .label = "lugsround", .changes = "V(18) = 30", .code = 11, .at = kBom, .solids = 34},
        // The heads' edge rounding V(20)/10 must stay shallower than their socket V(28)/2 (at 56 the
        // heads lost their socket layer: 30 solids without a word).
        {.values = "IVSYFL3KT",
         .label = "wideheads",
         .changes = "V(20) = 56",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL3KT: IVSYFL3KT_SOLID11: the screws V(20) = 56 must be below 5 V(28) = 50"},
        {.values = "IVSYFL3KT", .label = "headsfit", .changes = "V(20) = 40", .code = 11, .at = kBom, .solids = 34},
        // Heads whose rounding V(20)/10 laps less than the kernel's tolerance into them (it came out
        // flat); a little larger builds every piece.
        {.values = "IVSYFL3KT",
         .label = "tinyheads",
         .changes = "V(20) = 0.04",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVSYFL3KT: IVSYFL3KT_SOLID11: the screws V(20) = 0.04 must be above 0.05: their heads' rounding "
             "V(20)/10 laps a fifth of itself into the head, which must be more than the kernel's tolerance 0.001"},
        {.values = "IVSYFL3KT", .label = "smallheads", .changes = "V(20) = 0.06", .code = 11, .at = kBom, .solids = 34},
        {.values = "IVSYFL3KT", .label = "wideheads", .changes = "V(20) = 56", .code = 13, .at = kBom, .solids = 10},
    };
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

const parttest::Table kTable("IVSYFL3KT", rows(), parttest::withModesToFour(parttest::thisSeries()));
PARTTEST_FAMILY_TABLE(IVSYFL3KT, kTable);

// End view 2 draws the bolt circle 140 (width 2, font 5) with either flange: the circular one
// has no further circle of that kind, the square one the thread circle 66. The threads are drawn
// in mode 1 only (their three-quarter arcs of radius 4).
TEST(IVSYFL3KT, EndViewFlangeByBore) {
    const auto& circular = kTable.result("IVSYFL3KT", 21);
    const auto& square = kTable.result("IVSYFL3KT-square", 21);
    EXPECT_EQ(circular.count("CIRCLE w2 f5"), 1);
    EXPECT_EQ(square.count("CIRCLE w2 f5"), 2);
    EXPECT_EQ(circular.drawing.arcsOfRadius(4), 4);
    EXPECT_EQ(square.drawing.arcsOfRadius(4), 4);
    EXPECT_EQ(kTable.result("IVSYFL3KT", 22).drawing.arcsOfRadius(4), 0);
}

// View 2 draws the lug flange with its four holes 14 on the diagonals, view 7 without them (and
// over the flange of the other side, which its silhouette hides).
TEST(IVSYFL3KT, EndViewsTwoAndSeven) {
    EXPECT_TRUE(parttest::isRing(kTable.result("IVSYFL3KT", 21).drawing.circleAngles(7), 45, 90, 4, 1e-6));
    EXPECT_TRUE(kTable.result("IVSYFL3KT", 71).drawing.circleAngles(7).empty());
}

// The socket heads stand on the lugs' face z = 32 on the bolt circle 140 at 45, 135, 225 and 315
// degrees, 10 high.
TEST(IVSYFL3KT_Models, ScrewsOnTheLugs) {
    const auto& r = kTable.result("IVSYFL3KT", 11);
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double s = 70 / std::sqrt(2.0);
    for (double x : {-s, s})
        for (double y : {-s, s}) {
            const Box head{x - 7, y - 7, 32, x + 7, y + 7, 42};
            EXPECT_TRUE(parttest::near(parttest::unite(parttest::within(r.model->boxes(), head)), head, 0.01))
                << parttest::text(head);
        }
}

}  // namespace fl3_test
