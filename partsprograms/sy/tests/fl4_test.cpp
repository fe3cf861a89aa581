// IVSYFL4KT through the real part call: every code it answers on its main set (flange 160 with
// four U-slots 16 wide on the diagonals, plate 12 thick from 50 to 38 behind the hub's end face,
// square hub 70, claws 80/56 to 70 deep), the codes it does not, the values it refuses, and the
// facts of its models checked by hand. The information point lies half the flange (80) below the
// axis in every view; the 2D set is named as IVSYFL1KT's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../tests/sy_zero_sizes.h"
#include "parttest/family_table.h"

namespace fl4_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;
using parttest::Row;

const std::string kBody = "solid_surface_deepskyblue4", kHeads = "solid_surface_azure3";
const Point kInfo{0, -80}, kBom{0, -80, 0};
// The side view from the claws' ends (-70) to the hub's end face and across the flange; the end
// views across the centre lines 3 beyond the flange.
const parttest::Extents kSide{-70, -80, 0, 80}, kEnd{-83, -83, 83, 83};
// The fixed-colour model's claw ring (the claws 80) would stand apart inside the plate's hole
// V(21) - V(28), which the screw holes keep wider than the claws: the model goes without it.
std::string noRing(const std::string& hole) {
    return "left out the claw ring (the plate's hole V(21) - V(28) = " + hole +
           " is wider than the claws V(12) = 80: it would stand apart in it)";
}

std::vector<Row> rows() {
    std::vector<Row> r{
        // The coloured model: plate, hub, four claws, four gussets (differences of a slab and a
        // ring cutter) and the thin ring; four socket heads of four solids each.
        {.values = "IVSYFL4KT", .code = 11, .at = kBom, .solids = 27, .styles = {{kBody, 11}, {kHeads, 16}}},
        // The fixed-colour model: the hub, the rib cross from -16 to the plate (its arms end in
        // arcs of the flange circle) and the plate; its claw ring 80 in front of the plate's hole
        // 110 would stand in the air, and the model goes without it.
        {.values = "IVSYFL4KT",
         .code = 13,
         .note = noRing("110"),
         .at = kBom,
         .solids = 3,
         .styles = {{kBody, 3}},
         .boxes = {{-38, -35, -35, 0, 35, 35}, {-38, -80, -80, -16, 80, 80}, {-50, -80, -80, -38, 80, 80}},
         .whole = Box{-50, -80, -80, 0, 80, 80}},
    };
    for (int mode : {1, 3}) {
        r.push_back({.values = "IVSYFL4KT", .code = 20 + mode, .at = kInfo, .extents = kSide});
        r.push_back({.values = "IVSYFL4KT", .code = 30 + mode, .status = kNotServed, .at = kInfo});
        r.push_back({.values = "IVSYFL4KT", .code = 40 + mode, .at = kInfo, .extents = kEnd});
        r.push_back({.values = "IVSYFL4KT", .code = 50 + mode, .at = kInfo, .extents = kEnd});
    }
    const std::vector<Row> more{
        {.values = "IVSYFL4KT", .code = 12, .status = kNotServed},
        {.values = "IVSYFL4KT",
         .label = "wideslots",
         .changes = "V(17) = 170",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL4KT: the U-slots V(17) = 170 must be below V(11) = 160"},
        // An overall length short of the side view's gussets and the rib cross from -16, the plate
        // and the claws (16 + 12 + 20) is refused in every code; one short of the coloured model's
        // gussets ending at -20 builds that model without them (it was refused in every code), and
        // just beyond it they stand 1 long.
        sytest::refusedRow("IVSYFL4KT", "shortbody", "V(26) = 47", 11,
                           "the overall length V(26) = 47 must be above V(27) + V(16) + V(15) = 48"),
        sytest::refusedRow("IVSYFL4KT", "shortbody", "V(26) = 47", 21,
                           "the overall length V(26) = 47 must be above V(27) + V(16) + V(15) = 48"),
        {.values = "IVSYFL4KT",
         .label = "nogussets",
         .changes = "V(26) = 50",
         .code = 11,
         .note = "left out the gussets (V(28) = 20 is not below V(26) - V(15) - V(16) = 18)",
         .at = kBom,
         .solids = 23,
         .styles = {{kBody, 7}, {kHeads, 16}}},
        {.values = "IVSYFL4KT",
         .label = "nogussets",
         .changes = "V(26) = 50",
         .code = 13,
         .note = noRing("110"),
         .at = kBom,
         .solids = 3},
        {.values = "IVSYFL4KT", .label = "nogussets", .changes = "V(26) = 50", .code = 21, .at = kInfo},
        // Gussets ending on the plate's face: the model goes without them as well (their profile of
        // no area made the kernel report "Contour is not planar").
        {.values = "IVSYFL4KT",
         .label = "gussetsonplate",
         .changes = "V(26) = 52",
         .code = 11,
         .note = "left out the gussets (V(28) = 20 is not below V(26) - V(15) - V(16) = 20)",
         .at = kBom,
         .solids = 23},
        {.values = "IVSYFL4KT", .label = "bodyfits", .changes = "V(26) = 53", .code = 21, .at = kInfo},
        {.values = "IVSYFL4KT", .label = "bodyfits", .changes = "V(26) = 53", .code = 11, .at = kBom, .solids = 27},
        // U-slot ends whose centres lie past the rim's crossing with their flanks (149 past
        // leg(150, 17.5) = 148.98, 170 and 175.9 on the flange 160) notch the rim with their round
        // ends, the screws on a bolt circle in them (they were refused in every code); ends clear of
        // the rim cut nothing, and notches reaching the lines at 45 degrees between them would meet:
        // refused in every code. The end views' centre circle through the notches' centres reaches
        // past the flange's centre lines. Screws short of the slots' inner ends, their heads in the
        // plate (the models built them so), or with their axes past the rim are refused in every
        // code.
        {.values = "IVSYFL4KT",
         .label = "slotendsatrim",
         .changes = "V(11) = 150\nV(14) = 149\nV(17) = 17.5\nV(21) = 140",
         .code = 13,
         .note = noRing("120"),
         .at = Point{0, -75, 0},
         .solids = 3},
        {.values = "IVSYFL4KT",
         .label = "slotendsatrim",
         .changes = "V(11) = 150\nV(14) = 149\nV(17) = 17.5\nV(21) = 140",
         .code = 41,
         .at = Point{0, -75}},
        {.values = "IVSYFL4KT",
         .label = "slotnotches",
         .changes = "V(14) = 170\nV(21) = 158",
         .code = 11,
         .at = kBom,
         .solids = 27},
        {.values = "IVSYFL4KT",
         .label = "slotnotches",
         .changes = "V(14) = 170\nV(21) = 158",
         .code = 13,
         .note = noRing("138"),
         .at = kBom,
         .solids = 3},
        {.values = "IVSYFL4KT",
         .label = "slotnotches",
         .changes = "V(14) = 170\nV(21) = 158",
         .code = 41,
         .at = kInfo,
         .extents = parttest::Extents{-85, -85, 85, 85}},
        {.values = "IVSYFL4KT",
         .label = "slotnotches",
         .changes = "V(14) = 170\nV(21) = 158",
         .code = 51,
         .at = kInfo,
         .extents = parttest::Extents{-85, -85, 85, 85}},
        {.values = "IVSYFL4KT",
         .label = "shallownotches",
         .changes = "V(14) = 175.9\nV(21) = 159.95",
         .code = 13,
         .note = noRing("139.95"),
         .at = kBom,
         .solids = 3},
        // Screws short of the slots' inner ends (130 on ends 170 - 16) sit sunk in the plate, their
        // holes drawn in it, and near the axis (30) in the plate's hole against the thin ring; past
        // the rim (175) the coloured model goes without heads that meet nothing. Screw holes wholly
        // past the rim (180 = 160 + 20), and with them the simplified model's plate hole, or a plate
        // hole of no size, are refused in every code.
        {.values = "IVSYFL4KT",
         .label = "screwsinplate",
         .changes = "V(14) = 170",
         .code = 11,
         .at = kBom,
         .solids = 27},
        {.values = "IVSYFL4KT", .label = "screwsinplate", .changes = "V(14) = 170", .code = 41, .at = kInfo},
        {.values = "IVSYFL4KT",
         .label = "screwsnearaxis",
         .changes = "V(21) = 30",
         .code = 11,
         .at = kBom,
         .solids = 27},
        {.values = "IVSYFL4KT",
         .label = "screwsnearaxis",
         .changes = "V(21) = 30",
         .code = 13,
         .at = kBom,
         .solids = 4},
        {.values = "IVSYFL4KT",
         .label = "screwsoutside",
         .changes = "V(21) = 175",
         .code = 11,
         .note = "left out the screw heads (V(27) = 16 in the U-slots V(17) = 16 on the bolt circle V(21) = 175 meet "
                 "nothing: they would stand apart in them)",
         .at = kBom,
         .solids = 11},
        {.values = "IVSYFL4KT", .label = "screwsoutside", .changes = "V(21) = 175", .code = 41, .at = kInfo},
        sytest::refusedRow("IVSYFL4KT", "screwholesoutside", "V(21) = 180", 13,
                           "the bolt circle, the screw holes reaching into the flange, V(21) = 180 must be below "
                           "V(11) + V(28) = 180"),
        sytest::refusedRow("IVSYFL4KT", "screwholesoutside", "V(21) = 180", 21,
                           "the bolt circle, the screw holes reaching into the flange, V(21) = 180 must be below "
                           "V(11) + V(28) = 180"),
        sytest::refusedRow("IVSYFL4KT", "noplatehole", "V(21) = 20", 51,
                           "the bolt circle, the simplified model's plate hole V(21) - V(28) of some size, V(21) = 20 "
                           "must be above V(28) + 0.001 = 20.001"),
        sytest::refusedRow(
            "IVSYFL4KT", "notchesmeet",
            "V(13) = 10\nV(24) = 12\nV(25) = 14\nV(12) = 13\nV(20) = 4\nV(17) = 158\nV(14) = 173", 13,
            "the U-slots V(17) = 158 with their round ends on the circle V(14) = 173 notch the flange's rim "
            "V(11) = 160"),
        {.values = "IVSYFL4KT",
         .label = "widenotches",
         .changes = "V(20) = 60",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL4KT: the notches V(20) = 60 must be below V(24)/1.4143 = 39.5956"},
        // U-slots whose round ends reach in past the notches' ends 90 (100 - 16 = 84) open into the
        // notches (they were refused in every code): the coloured model's plate falls into four
        // quarters (the simplified model's hole 110 already cut it so), the end views close the
        // slots with the thin ring's arc (1.05 x 90) at the plate, as they do for ends reaching
        // into the ring only (107 - 16 = 91). Slots no wider than the notches are refused; so, in
        // every code, are a square hub whose corner stands over the slots' ends seen from the hub
        // (80: its corner reaches 53.3, the ring's arc 47.25) and claws in front of them seen from
        // the claws (100 past 88.1, where the slots leave the claws' gaps). The notches cross the
        // hole's arc between the claws (view 4 failed in a 2D routine); just inside each rule the
        // part builds or draws.
        {.values = "IVSYFL4KT",
         .label = "shortslots",
         .changes = "V(14) = 100",
         .code = 11,
         .at = kBom,
         .solids = 30,
         .styles = {{kBody, 14}, {kHeads, 16}}},
        {.values = "IVSYFL4KT",
         .label = "shortslots",
         .changes = "V(14) = 100",
         .code = 13,
         .note = noRing("110"),
         .at = kBom,
         .solids = 6},
        {.values = "IVSYFL4KT",
         .label = "shortslots",
         .changes = "V(14) = 100",
         .code = 41,
         .at = kInfo,
         .extents = kEnd},
        {.values = "IVSYFL4KT",
         .label = "shortslots",
         .changes = "V(14) = 100",
         .code = 51,
         .at = kInfo,
         .extents = kEnd},
        sytest::refusedRow("IVSYFL4KT", "narrowslots", "V(14) = 98\nV(17) = 10", 11,
                           "the U-slots V(17) = 10 with their ends V(14) - V(17) = 88 inside the notches' ends V(25) = "
                           "90 open into the notches: they must be wider than the notches V(20) = 10"),
        // A square hub whose corner stands over plain U-slots' round ends (89.5, rounded by 8: its
        // corner reaches 60 on the diagonals, past the ends' tips 57) hides them seen from the hub: the
        // plate's outline runs round the hub's corner across each slot, on its rounding or, sharp
        // (100), on its sides across the flanks (both were refused in every code). Over slots
        // reaching into the thin ring it stays refused in every code.
        {.values = "IVSYFL4KT",
         .label = "hubcoversends",
         .changes = "V(18) = 89.5",
         .code = 51,
         .at = kInfo,
         .extents = kEnd},
        {.values = "IVSYFL4KT",
         .label = "hubcoversends",
         .changes = "V(18) = 89.5",
         .code = 11,
         .at = kBom,
         .solids = 27},
        {.values = "IVSYFL4KT",
         .label = "hubcoversflanks",
         .changes = "V(18) = 100\nV(22) = 0",
         .code = 53,
         .at = kInfo,
         .extents = kEnd},
        sytest::refusedRow(
            "IVSYFL4KT", "huboverslots", "V(14) = 100\nV(18) = 80", 51,
            "the square hub V(18) = 80 with its corners rounded by V(22) = 8, in front of the plate seen "
            "from the hub, must stay clear of the U-slots V(17) = 16 ending on V(14) = 100"),
        sytest::refusedRow("IVSYFL4KT", "clawsoverslots", "V(14) = 100\nV(12) = 100", 13,
                           "the claws' outer diameter V(12) = 100, in front of the plate seen from the claws, must be "
                           "at most 88.0795"),
        // Notches reaching near the rim (150, the ring 157.5 inside the flange 160) open the slots
        // almost from the rim; a ring past the rim is refused by name.
        {.values = "IVSYFL4KT",
         .label = "ringnearrim",
         .changes = "V(25) = 150",
         .code = 41,
         .at = kInfo,
         .extents = kEnd},
        sytest::refusedRow("IVSYFL4KT", "ringpastrim", "V(25) = 155", 51,
                           "the thin ring 1.05 V(25) = 162.75, closing the U-slots' ends V(14) - V(17) = 114 reaching "
                           "into it, must lie inside the flange V(11) = 160"),
        {.values = "IVSYFL4KT", .label = "slotsbeyond", .changes = "V(14) = 107", .code = 11, .at = kBom},
        {.values = "IVSYFL4KT",
         .label = "slotsbeyond",
         .changes = "V(14) = 107",
         .code = 51,
         .at = kInfo,
         .extents = kEnd},
        // The screw heads' edge rounding V(27)/10 stays shallower than their socket V(16)/2 (at 64
        // the heads lost their socket layer without a word); the part long enough for the side
        // view's gussets and the rib cross from -V(27).
        {.values = "IVSYFL4KT",
         .label = "wideheads",
         .changes = "V(27) = 64\nV(26) = 120",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL4KT: IVSYFL4KT_SOLID11: the screws V(27) = 64 must be below 5 V(16) = 60"},
        {.values = "IVSYFL4KT",
         .label = "headsfit",
         .changes = "V(27) = 50\nV(26) = 120",
         .code = 11,
         .at = kBom,
         .solids = 27},
        // Heads narrower than their U-slots, on the slots' round ends' centres, touch nothing and
        // stood in the air: the model goes without them, naming the values; off the ends' centres
        // (on the bolt circle 116, the ends' centres on 130) they reach into the plate and are built.
        {.values = "IVSYFL4KT",
         .label = "headsinwideslots",
         .changes = "V(17) = 20",
         .code = 11,
         .note = "left out the screw heads (V(27) = 16 in the U-slots V(17) = 20 on the bolt circle V(21) = 130 meet "
                 "nothing: they would stand apart in them)",
         .at = kBom,
         .solids = 11,
         .styles = {{kBody, 11}}},
        {.values = "IVSYFL4KT",
         .label = "headsonslotends",
         .changes = "V(17) = 20\nV(21) = 116",
         .code = 11,
         .at = kBom,
         .solids = 27,
         .styles = {{kBody, 11}, {kHeads, 16}}},
        // The simplified model: a hub corner radius of 0 is none, the hub a sharp square (the kernel
        // said "Contour not closed"); U-slots too narrow for their round ends are refused by name (the
        // plate was not built); a plate's hole V(21) - V(28) past the slots' inner ends (114) cuts the
        // plate into four quarters, crossing the slots' round ends (130) or their walls (140 on the
        // bolt circle 159, the screws inside the flange), or meeting at their tips (110 on ends 130 - 20): built (it
        // was refused or, on the tips, not built in this model alone).
        {.values = "IVSYFL4KT",
         .label = "sharphub",
         .changes = "V(22) = 0",
         .code = 13,
         .note = noRing("110"),
         .at = kBom,
         .solids = 3,
         .boxes = {{-38, -35, -35, 0, 35, 35}}},
        {.values = "IVSYFL4KT",
         .label = "thinslots",
         .changes = "V(17) = 0.001",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYFL4KT: IVSYFL4KT_SOLID13: the U-slots V(17) = 0.001 must be above 0.002"},
        {.values = "IVSYFL4KT",
         .label = "wideplatehole",
         .changes = "V(28) = 0",
         .code = 13,
         .note = noRing("130"),
         .at = kBom,
         .solids = 6},
        {.values = "IVSYFL4KT",
         .label = "platehole140",
         .changes = "V(21) = 159\nV(28) = 19",
         .code = 13,
         .note = noRing("140"),
         .at = kBom,
         .solids = 6},
        {.values = "IVSYFL4KT",
         .label = "plateholeonslotends",
         .changes = "V(17) = 20",
         .code = 13,
         .note = noRing("110"),
         .at = kBom,
         .solids = 6},
        {.values = "IVSYFL4KT",
         .label = "platehole113",
         .changes = "V(28) = 17",
         .code = 13,
         .note = noRing("113"),
         .at = kBom,
         .solids = 3},
        // A small square hub and thin ribs around the bore 40: the rib cross's corners between its
        // arms, (V(18) + V(19))/sqrt 8 from the axis, inside the bore left the cross unbuilt naming no
        // value (then refused by name in every code); the cross is now its four arms alone, each from
        // within the hub's wall out to the flange circle (hub, four arms, plate). Just outside the
        // bore the cross is whole. A hub no wider than its bore is refused.
        {.values = "IVSYFL4KT",
         .label = "crossinbore",
         .changes = "V(18) = 43",
         .code = 13,
         .note = noRing("110"),
         .at = kBom,
         .solids = 6},
        {.values = "IVSYFL4KT", .label = "crossinbore", .changes = "V(18) = 43", .code = 41, .at = kInfo},
        {.values = "IVSYFL4KT", .label = "crossinbore", .changes = "V(18) = 43", .code = 51, .at = kInfo},
        sytest::refusedRow("IVSYFL4KT", "hubonbore", "V(18) = 40", 13,
                           "the square hub V(18) = 40 must be above V(13) = 40"),
        {.values = "IVSYFL4KT",
         .label = "crossoutsidebore",
         .changes = "V(18) = 47",
         .code = 13,
         .note = noRing("110"),
         .at = kBom,
         .solids = 3},
        {.values = "IVSYFL4KT",
         .label = "widenotches",
         .changes = "V(20) = 60",
         .code = 41,
         .status = kRefused,
         .fault = "IVSYFL4KT: the notches V(20) = 60 must be below V(24)/1.4143 = 39.5956"},
        {.values = "IVSYFL4KT", .label = "notches39", .changes = "V(20) = 39", .code = 41, .at = kInfo},
        // Claws past the notches' ends 90 run their flanks on along the notches' sides (the model said
        // "Contour not closed", view 4 failed in a 2D routine, both refused by the notches' ends); they
        // reach over the screw holes 20 on the bolt circle 130 (115: they were refused there), inside
        // the U-slots' ends, in every code.
        {.values = "IVSYFL4KT",
         .label = "clawspastnotches",
         .changes = "V(12) = 100",
         .code = 11,
         .at = kBom,
         .solids = 27},
        {.values = "IVSYFL4KT",
         .label = "clawspastnotches",
         .changes = "V(12) = 100",
         .code = 41,
         .at = kInfo,
         .extents = kEnd},
        {.values = "IVSYFL4KT", .label = "clawsoverholes", .changes = "V(12) = 115", .code = 11, .at = kBom},
        {.values = "IVSYFL4KT", .label = "clawsoverholes", .changes = "V(12) = 115", .code = 13, .at = kBom},
        {.values = "IVSYFL4KT",
         .label = "clawsoverholes",
         .changes = "V(12) = 115",
         .code = 41,
         .at = kInfo,
         .extents = kEnd},
        {.values = "IVSYFL4KT",
         .label = "wideclaws",
         .changes = "V(12) = 320",
         .code = 41,
         .status = kRefused,
         .fault =
             "IVSYFL4KT: the claws' outer diameter V(12) = 320, in front of the plate seen from the claws, must be "
             "at most 117.9"},
        // Notches that do not reach out of the plate's hole 56 (50, or on it) are none: the hole is
        // plain, view 4 drawing its arc across the claws' gaps (they were refused in every code); a
        // thin ring 1.05 V(25) within the hub bore 40 has no width and the coloured model goes without
        // it. The U-slots' ends then stay outside the hole (54 within it refused in every code).
        {.values = "IVSYFL4KT",
         .label = "notchesinhole",
         .changes = "V(25) = 50",
         .code = 11,
         .at = kBom,
         .solids = 27},
        {.values = "IVSYFL4KT",
         .label = "notchesinhole",
         .changes = "V(25) = 50",
         .code = 41,
         .at = kInfo,
         .extents = kEnd},
        {.values = "IVSYFL4KT",
         .label = "notchesonhole",
         .changes = "V(25) = 56",
         .code = 11,
         .at = kBom,
         .solids = 27},
        {.values = "IVSYFL4KT",
         .label = "noring",
         .changes = "V(25) = 30",
         .code = 11,
         .note = "left out the thin ring (1.05 V(25) = 31.5 reaches no farther than the hub bore V(13) = 40)",
         .at = kBom,
         .solids = 26},
        {.values = "IVSYFL4KT", .label = "noring", .changes = "V(25) = 30", .code = 51, .at = kInfo, .extents = kEnd},
        sytest::refusedRow("IVSYFL4KT", "slotsinhole", "V(25) = 50\nV(14) = 70\nV(21) = 70", 11,
                           "the U-slots V(17) = 16 with their ends V(14) - V(17) = 54 must lie outside the plate's "
                           "hole V(24) = 56, the notches' ends V(25) = 50 not reaching out of it"),
        sytest::refusedRow("IVSYFL4KT", "slotsinhole", "V(25) = 50\nV(14) = 70\nV(21) = 70", 41,
                           "the U-slots V(17) = 16 with their ends V(14) - V(17) = 54 must lie outside the plate's "
                           "hole V(24) = 56, the notches' ends V(25) = 50 not reaching out of it"),
        {.values = "IVSYFL4KT",
         .label = "nobore",
         .changes = "V(13) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVSYFL4KT: the hub bore V(13) = 0 must be above 0"},
    };
    r.insert(r.end(), more.begin(), more.end());
    // At a hundredth the U-slot's flank touches its end circle of radius 0.08 to within the single
    // precision of 45 degrees; the end views draw as at full size (the centre lines keep their
    // overhang 3).
    for (int code : {41, 51})
        r.push_back(parttest::scaledCopy(
            {.values = "IVSYFL4KT", .code = code, .at = kInfo, .extents = parttest::Extents{-3.8, -3.8, 3.8, 3.8}},
            parttest::kHundredth, {}));
    // The gussets' trim ring clears their corners by a fixed 1 at every size: its mesh for the
    // Boolean encloses the true ring, so no corner stays behind (at tenfold 35 solids were written
    // for 27, at half again the corners came out as flat slivers). A hundredfold flange is too
    // large for the thin ring's fixed width 0.05.
    for (const parttest::Scale scale :
         {parttest::kHundredth, parttest::Scale{"tenth", 0.1}, parttest::Scale{"fortypercent", 1.4},
          parttest::Scale{"halfagain", 1.5}, parttest::Scale{"twofold", 2}, parttest::kTenfold})
        r.push_back(parttest::scaledCopy({.values = "IVSYFL4KT", .code = 11, .at = kBom, .solids = 27}, scale, {}));
    r.push_back(parttest::scaledCopy(
        {.values = "IVSYFL4KT",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL4KT: IVSYFL4KT_SOLID11: the flange V11 = 16000 is too large for the thin ring's fixed "
                  "width 0.05: a model of that size holds no solid thinner than 0.16"},
        parttest::kHundredfold, {}));
    // U-slots whose round ends start on or beyond the rim (V(14) - V(17) = 160, 164) cut nothing
    // (they were refused in every code): the models go without them, naming them, the plate the
    // flange's circle with the screw heads sunk in it, and the views draw the plain flange.
    for (const char* changes : {"V(14) = 176", "V(14) = 180"}) {
        const bool edge = std::string(changes) == "V(14) = 176";
        const std::string tip = edge ? "160" : "164", label = edge ? "slotsonrim" : "slotsoutside";
        const std::string slots = "left out the U-slots (their round ends from V(14) - V(17) = " + tip +
                                  " lie beyond the flange V(11) = 160)";
        r.push_back({.values = "IVSYFL4KT",
                     .label = label,
                     .changes = changes,
                     .code = 11,
                     .note = slots,
                     .at = kBom,
                     .solids = 27,
                     .whole = Box{-70, -80, -80, 0, 80, 80}});
        r.push_back({.values = "IVSYFL4KT",
                     .label = label,
                     .changes = changes,
                     .code = 13,
                     .note = slots + "; " + noRing("110"),
                     .at = kBom,
                     .solids = 3});
        for (int code : {21, 41, 51})
            r.push_back({.values = "IVSYFL4KT", .label = label, .changes = changes, .code = code, .at = kInfo});
    }
    // A hub bore wider than the plate's hole (40 over 28; it was refused in every code) ends on the
    // plate's face: the models build it so, seen from the claws its edge shows across the notches
    // alone, seen from the hub the plate's hole and notches show through it, cut by its edge (notches
    // 90) or whole inside it (bore 50 over notches 40).
    r.push_back({.values = "IVSYFL4KT",
                 .label = "borebehindplate",
                 .changes = "V(24) = 28",
                 .code = 11,
                 .at = kBom,
                 .solids = 27});
    r.push_back({.values = "IVSYFL4KT",
                 .label = "borebehindplate",
                 .changes = "V(24) = 28",
                 .code = 13,
                 .note = noRing("110"),
                 .at = kBom,
                 .solids = 3});
    for (const char* changes : {"V(24) = 28", "V(13) = 50\nV(24) = 37\nV(25) = 40"})
        for (int code : {21, 41, 51})
            r.push_back({.values = "IVSYFL4KT",
                         .label = std::string(changes).size() > 10 ? "notchesinbore" : "borebehindplate",
                         .changes = changes,
                         .code = code,
                         .at = kInfo,
                         .extents = code == 21 ? kSide : kEnd});
    // Claws reaching past where the plain U-slots' round ends leave their gaps (117.9; they were
    // refused in every code) stand over the ends, across them (121.6) or across the slots' flanks
    // (139.2, past the flanks' ends on 131): the claws' end view draws each slot's end beside the
    // claws and across their gap. Claws reaching the flange's rim (160) stay refused.
    for (const char* changes : {"V(12) = 121.6", "V(12) = 139.2"}) {
        const char* label = std::string(changes) == "V(12) = 121.6" ? "clawsoverslotends" : "clawsoverslotflanks";
        r.push_back({.values = "IVSYFL4KT", .label = label, .changes = changes, .code = 11, .at = kBom, .solids = 27});
        r.push_back({.values = "IVSYFL4KT", .label = label, .changes = changes, .code = 13, .at = kBom});
        for (int code : {21, 41, 51})
            r.push_back({.values = "IVSYFL4KT", .label = label, .changes = changes, .code = code, .at = kInfo});
    }
    for (int code : {11, 41})
        r.push_back(sytest::refusedRow("IVSYFL4KT", "clawsonrim", "V(12) = 160", code,
                                       "the claws' outer diameter V(12) = 160, in front of the plate seen from the "
                                       "claws, must be at most 117.935"));
    return r;
}

const parttest::Table kTable("IVSYFL4KT",
                             sytest::joined(rows(), sytest::zeroSizeRows("IVSYFL4KT", {{18, 51, "the square hub"},
                                                                                       {27, 21, "the hub's length"}})));
PARTTEST_FAMILY_TABLE(IVSYFL4KT, kTable);

TEST(IVSYFL4KT, OpensItsSetAsIVSYFL1KT) {
    for (int code : {21, 41, 31})
        EXPECT_EQ(kTable.result("IVSYFL4KT", code).report["sets"], json::array({"IVSYFL1KT "})) << code;
}

// The four socket heads lie in the plate (x from -50 to -38) on the bolt circle 130 at 45, 135,
// 225 and 315 degrees, each of diameter 16, in the set of the coloured model.
TEST(IVSYFL4KT_Models, ScrewsInTheSlots) {
    const json& solids = kTable.result("IVSYFL4KT", 11).report["model"]["solids"];
    const double c = 65 / std::sqrt(2.0);
    for (double y : {-c, c})
        for (double z : {-c, c}) {
            const Box head{-50, y - 8, z - 8, -38, y + 8, z + 8};
            std::vector<Box> boxes;
            for (const json& s : solids) {
                if (s["style"] != kHeads) continue;
                Box b;
                for (size_t i = 0; i < 6; ++i) b[i] = s["box"][i].get<double>();
                if ((b[1] + b[4]) * y > 0 && (b[2] + b[5]) * z > 0) boxes.push_back(b);
            }
            EXPECT_EQ(boxes.size(), 4u);
            EXPECT_TRUE(parttest::near(parttest::unite(boxes), head, 0.02)) << parttest::text(parttest::unite(boxes));
        }
}

}  // namespace fl4_test
