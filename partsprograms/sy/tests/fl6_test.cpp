// IVSYFL6KT1, IVSYFL6KT2 and IVSYFL6KT3 through the real part call: every code they answer on their
// main sets (first step from 0 to 20, collar to the flange's inner face at 38, flange to 50; the
// round flange 160 with slots 12 wide ending on the circle 100, or the square flange 150 across the
// flats with its corners on 180 and four screws 13/8 on 140; output shaft 40 with the collar 44, 80
// long, its key 3 high), the codes they do not, and facts of the views and models checked by hand.
// The models put the spigot ring and the shaft's shoulder S26 (20) beyond the flange's outer face.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "parttest/family_table.h"
#include "parttest/watch.h"

namespace fl6_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::Point;
using parttest::Row;

const std::string kBody = "solid_surface_deepskyblue4", kRed = "solid_surface_red", kShaft = "solid_surface_azure3";
// The round flange's rim next to a slot 12 wide: the part's extent across the axis.
const double kRim = std::sqrt(80.0 * 80 - 6 * 6);
// The side views: from the axis 3 behind the first step to the shaft's centre line, which runs
// 1.1 x 118 / 2 about the middle of shaft and collar (71 from R; view 7 mirrored).
const double kShaftLine = 71 + 1.1 * 118 / 2;

struct Family {
    const char* name;
    double info;              // the information entity's y
    double bomY;              // the BOM point's y
    double across;            // the flange's extent across the axis in the side views
    double end4;              // the left view's centre cross
    int blue11, blue13;       // body solids by mode
    int shaft11;              // solids in the shaft's style in mode 1 (IVSYFL6KT2 adds its screws)
    double whole11, whole13;  // the models' extent across the axis
};

std::vector<Row> rows(const Family& f) {
    const Point info{0, f.info}, bom{0, f.bomY, 0};
    const std::string v = f.name;
    // The models from the first step's face x = 0 to the shaft's end 50 + 80 = 130: the shaft's
    // shoulder on the flange's outer face, where the views draw it (it stood 20 further on, apart).
    std::vector<Row> r{
        {.values = v,
         .code = 11,
         .at = bom,
         .solids = f.blue11 + f.shaft11 + 4,
         .styles = {{kBody, f.blue11}, {kRed, 4}, {kShaft, f.shaft11}},
         .whole = Box{0, -f.whole11, -f.whole11, 130, f.whole11, f.whole11}},
        {.values = v,
         .code = 13,
         .at = bom,
         .solids = f.blue13 + 3,
         .styles = {{kBody, f.blue13}, {kShaft, 3}},
         .whole = Box{0, -f.whole13, -f.whole13, 130, f.whole13, f.whole13}},
        {.values = v, .code = 21, .at = info, .extents = parttest::Extents{-3, -f.across, kShaftLine, f.across}},
        {.values = v, .code = 23, .at = info, .extents = parttest::Extents{-3, -f.across, kShaftLine, f.across}},
        {.values = v, .code = 31, .at = info, .extents = parttest::Extents{-3, -f.across, kShaftLine, f.across}},
        {.values = v, .code = 41, .at = info, .extents = parttest::Extents{-f.end4, -f.end4, f.end4, f.end4}},
        {.values = v, .code = 51, .at = info},
        {.values = v, .code = 71, .at = info, .extents = parttest::Extents{-kShaftLine, -f.across, 3, f.across}},
        {.values = v, .code = 61, .status = kNotServed, .at = info},
        {.values = v, .code = 81, .status = kNotServed, .at = Point{0, 0}},
        {.values = v, .code = 20, .status = kNotServed},
    };
    // A collar of no length (the flange's inner face V(25) on the first step's end V(26)): the side
    // views failed in a 2D routine and the model left the collar out, naming no value; every code
    // refuses it by name.
    for (int code : {11, 21, 41})
        r.push_back({.values = v,
                     .label = "nocollar",
                     .changes = "V(25) = 20",
                     .code = code,
                     .status = parttest::kRefused,
                     .fault = v + ": the flange's inner face V(25) = 20 must be above V(26) = 20"});
    // A spigot of no length (V(12) = 0) or a ring of no wall (its bore V(28) on the spigot V(16) = 98)
    // is none: the views draw the body without it and the models go without it, saying so (the
    // models refused V(12) = 0 while the views drew it; a ring of no wall was refused in every code).
    const bool lugs = v == "IVSYFL6KT3";
    for (const auto& [label, changes, why] :
         {std::tuple{"nospigot", "V(12) = 0", "the spigot's length V(12) = 0"},
          std::tuple{"spigotnowall", "V(28) = 98", "the spigot V(16) = 98 equal to its bore V(28) = 98: no wall"}})
        for (int code : {11, 13, 21, 51, 71})
            r.push_back({.values = v,
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .note = code > 20 ? ""
                                           : std::string("left out ") + (lugs ? "the four lugs" : "the spigot ring") +
                                                 " (" + why + ")",
                         .at = code > 20 ? info : bom,
                         .solids = code == 11   ? f.blue11 + f.shaft11 + 4 - (lugs ? 4 : 1)
                                   : code == 13 ? f.blue13 + 3 - (lugs ? 4 : 1)
                                                : -1});
    // Mode 3 draws the same views.
    std::vector<Row> modeThree;
    for (const Row& row : r)
        if (row.code == 31 || row.code == 41 || row.code == 51 || row.code == 71) {
            modeThree.push_back(row);
            modeThree.back().code += 2;
        }
    r.insert(r.end(), modeThree.begin(), modeThree.end());
    return r;
}

// IVSYFL6KT1: collar 140 (records 70 below the axis); 4 body solids and 4 threads, the shaft of 3.
const Family kSlotted{"IVSYFL6KT1", -70, -70, 80, 73, 4, 4, 3, kRim, kRim};
// A key, shaft or collar thinner than the kernel tells apart (0.001) left a contour open or flat
// and the model was delivered with the kernel's message: refused by name (a shaft narrower than
// its key or a collar narrower than its shaft by the family's rule, in every code); 0.01 still
// builds.
Row thin(const char* family, const char* changes, int code, const char* fault) {
    return {.values = family,
            .label = "thin",
            .changes = changes,
            .code = code,
            .status = parttest::kRefused,
            .fault = fault};
}

Row refusedAs(const char* family, const char* label, const char* changes, int code, const std::string& fault) {
    return {.values = family,
            .label = label,
            .changes = changes,
            .code = code,
            .status = parttest::kRefused,
            .fault = std::string(family) + ": " + fault};
}

// A rim passing inside the slots' round ends' corners (hypot(V(27), V(31)) = hypot(100, 12) =
// 100.717) cut the ends themselves: the end view failed in a 2D routine and the models were built
// from an outline crossing itself (at 100.7 not at all). Every code refuses it by name; 100.718
// still draws.
void addSlotsThroughRim(std::vector<Row>& r, const char* family) {
    for (int code : {11, 13, 21, 51})
        r.push_back(refusedAs(family, "rimonslotends", "V(17) = 100.7", code,
                              "the flange's rim V(17) = 100.7 must pass beyond the slots' end corners, hypot(V(27), "
                              "V(31)) = 100.717 across (the slot ends' circle V(27) = 100, the slots V(31) = 12): the "
                              "slots run out through the rim between their walls"));
    r.push_back(
        {.values = family, .label = "rimpastslotends", .changes = "V(17) = 100.718", .code = 51, .at = Point{0, -70}});
}

// Washer seats 72 on the circle 100 meet their neighbours (70.71 apart) inside the first step's and
// the collar's rims: the models' faces were not built, naming no value; every code refuses them by
// name, and 70.7 still builds.
void addSeatsMeeting(std::vector<Row>& r, const char* family) {
    for (int code : {11, 13, 51})
        r.push_back(refusedAs(family, "seatsmeet", "V(30) = 72", code,
                              "the washer seats V(30) = 72 on the circle V(27) = 100 must be below 0.7071 V(27) = "
                              "70.7107: neighbouring seats meet inside the first step's or the collar's rim"));
    const double bomY = std::string(family) == "IVSYFL6KT3" ? 70 : -70;
    for (int code : {11, 13})
        r.push_back(
            {.values = family, .label = "seats70.7", .changes = "V(30) = 70.7", .code = code, .at = Point{0, bomY, 0}});
}

// A flange thinner than the model's file holds (refused in every code of the three families).
Row thinFlange(const char* family, int code) {
    return refusedAs(family, "flange0.002", "V(25) = 49.998", code,
                     "the flange V(11) - V(25) = 0.002 must be thicker than 0.004, the least the model's file holds "
                     "at the part's size");
}

std::vector<Row> rows1() {
    std::vector<Row> r = rows(kSlotted);
    addSlotsThroughRim(r, "IVSYFL6KT1");
    addSeatsMeeting(r, "IVSYFL6KT1");
    r.push_back({.values = "IVSYFL6KT1-80plus", .code = 51, .at = Point{0, -70}});
    r.push_back(thin("IVSYFL6KT1", "V(21) = 0.001", 11,
                     "IVSYFL6KT1: IVSYFL6KT1_SOLID11: the key V(21) = 0.001 must be at least 0.01"));
    r.push_back(
        thin("IVSYFL6KT1", "V(22) = 0.001", 13, "IVSYFL6KT1: the key's width V(21) = 12 must be below V(22) = 0.001"));
    r.push_back(
        {.values = "IVSYFL6KT1", .label = "thinkey", .changes = "V(21) = 0.01", .code = 11, .at = Point{0, -70, 0}});
    // A key shorter than its width has no outline between its round ends (no solid was built); 0
    // is no key, as long as its width still builds.
    r.push_back(thinFlange("IVSYFL6KT1", 13));  // it came out flat (the views drew it)
    r.push_back(refusedAs("IVSYFL6KT1", "stubkey", "V(14) = 0.001", 13,
                          "IVSYFL6KT1_SOLID13: the key's length V(14) = 0.001 must be at least its width V(21) = 12"));
    r.push_back({.values = "IVSYFL6KT1", .label = "nokey", .changes = "V(14) = 0", .code = 11, .at = Point{0, -70, 0}});
    r.push_back(
        {.values = "IVSYFL6KT1", .label = "roundkey", .changes = "V(14) = 12", .code = 11, .at = Point{0, -70, 0}});
    // The end view's slot ends within the flange, the tapped holes' core 0 for none (0.001 left the
    // threads open).
    r.push_back(refusedAs("IVSYFL6KT1", "wideslots", "V(27) = 400", 51,
                          "the slot ends' circle V(27) = 400 must be below V(17) = 160"));
    // Slots 12 wide ending on the circle 100 outside a collar 70 end in the flange alone, their
    // washer seats passing outside the collar's rim: every code draws and builds them (they were
    // refused); the records stand 35 below the axis.
    for (int code : {11, 13, 21, 51})
        r.push_back({.values = "IVSYFL6KT1",
                     .label = "slotspastcollar",
                     .changes = "V(24) = 70",
                     .code = code,
                     .at = code < 20 ? Point{0, -35, 0} : Point{0, -35}});
    // A shaft 50 wider than its collar 44 steps in at the shoulder: the collar lies hidden behind it
    // in the end views, with either shaft end (it was refused in every code).
    for (const char* values : {"IVSYFL6KT1", "IVSYFL6KT1-80plus"})
        r.push_back({.values = values,
                     .label = "wideshaft",
                     .changes = "V(22) = 50\nV(20) = 53",
                     .code = 51,
                     .at = Point{0, -70}});
    r.push_back({.values = "IVSYFL6KT1",
                 .label = "wideshaft",
                 .changes = "V(22) = 50\nV(20) = 53",
                 .code = 11,
                 .at = Point{0, -70, 0}});
    // A collar as wide as the shaft is no shoulder: the shaft runs on plain (it was refused in every
    // code).
    r.push_back(
        {.values = "IVSYFL6KT1", .label = "noshoulder", .changes = "V(29) = 40", .code = 21, .at = Point{0, -70}});
    r.push_back(
        {.values = "IVSYFL6KT1", .label = "noshoulder", .changes = "V(29) = 40", .code = 11, .at = Point{0, -70, 0}});
    // The key stands out of the shaft, whose circle its edges cross 19.1 from the axis: a top below
    // that lies within the shaft, which every code draws and builds plain, the model saying so (it
    // was refused in every code; the end views failed in a 2D routine). A top inside the collar's
    // circle (crossed 21.2 from the axis) leaves the collar whole in the end view, with either shaft
    // end (it was refused in view 5 alone); one beyond it breaks the collar.
    for (const char* values : {"IVSYFL6KT1", "IVSYFL6KT1-80plus"})
        for (int code : {11, 13, 21, 31, 51, 71})
            r.push_back({.values = values,
                         .label = "lowkey",
                         .changes = "V(20) = 35",
                         .code = code,
                         .note = code < 20 ? "left out the key (V(20) = 35: its top within the shaft V(22) = 40 "
                                             "at its edges)"
                                           : "",
                         .at = code < 20 ? Point{0, -70, 0} : Point{0, -70},
                         .solids = code == 11   ? 10
                                   : code == 13 ? 6
                                                : -1});
    for (const char* values : {"IVSYFL6KT1", "IVSYFL6KT1-80plus"})
        r.push_back({.values = values, .label = "key39.5", .changes = "V(20) = 39.5", .code = 51, .at = Point{0, -70}});
    r.push_back(
        {.values = "IVSYFL6KT1", .label = "key41.5", .changes = "V(20) = 41.5", .code = 51, .at = Point{0, -70}});
    // Washer seats crossing the first step's rim notch it (they were refused in the models alone);
    // past it they leave the step whole.
    for (auto [label, step] : {std::pair{"step110", "V(23) = 110"}, std::pair{"step91.5", "V(23) = 91.5"},
                               std::pair{"step80", "V(23) = 80"}})
        r.push_back({.values = "IVSYFL6KT1", .label = label, .changes = step, .code = 11, .at = Point{0, -70, 0}});
    r.push_back(refusedAs("IVSYFL6KT1", "seatsonrim", "V(23) = 118", 51,
                          "the washer seats V(30) = 18 on the circle V(27) = 100 must not touch the first step's rim "
                          "V(23) = 118: they lie inside it, cross it or pass outside it"));
    r.push_back(refusedAs("IVSYFL6KT1", "thincore", "V(34) = 0.001", 11,
                          "the tapped holes' core V(34) = 0.001 must be above 0.001"));
    // A thread's three-quarter circle V(34) = 9.5 wider than its hole M8: the views draw it about
    // the hole, the detailed model goes without the threads, which have no ring, and says so (it was
    // refused in every code). One reaching past the flange's rim (70 + 11 of 80) is cut back to
    // the flange about the whole hole (it was refused in every code).
    for (const auto& [label, core] : {std::pair{"widecore", "9.5"}, std::pair{"corepastrim", "22"}})
        for (int code : {11, 13, 51})
            r.push_back({.values = "IVSYFL6KT1",
                         .label = label,
                         .changes = std::string("V(34) = ") + core,
                         .code = code,
                         .note = code == 11 ? std::string("left out the four threads (their core V(34) = ") + core +
                                                  " not within the holes V(19) = 8)"
                                            : "",
                         .at = code == 51 ? Point{0, -70} : Point{0, -70, 0},
                         .solids = code == 51 ? -1 : 7});
    // Tapped holes M8 on the circle 154 reach past the flange 158: they notch its rim, the threads
    // turned over the holes' part within it (refused in every code before). Their centres past the
    // rim (165 of 160) notch it too, the threads over the cores' part within it (refused before);
    // cores wholly outside it (167) leave the model without threads. A hole touching the rim, one
    // wholly outside it or a notch reaching the slots is refused in every code.
    for (const auto& [label, changes] :
         {std::pair{"holesnotchrim", "V(17) = 158\nV(18) = 154"}, std::pair{"centrespastrim", "V(18) = 165"}})
        for (int code : {11, 13, 51})
            r.push_back({.values = "IVSYFL6KT1",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .at = code == 51 ? Point{0, -70} : Point{0, -70, 0}});
    for (int code : {11, 51})
        r.push_back({.values = "IVSYFL6KT1",
                     .label = "corespastrim",
                     .changes = "V(18) = 167",
                     .code = code,
                     .note = code == 11 ? "left out the four threads (their core V(34) = 6.8 on the circle V(18) = 167 "
                                          "outside the flange's rim V(17) = 160)"
                                        : "",
                     .at = code == 51 ? Point{0, -70} : Point{0, -70, 0},
                     .solids = code == 51 ? -1 : 7});
    // Holes wholly beyond the rim (touching it from outside) are no holes in the flange: left out, the
    // models saying so (every code refused them).
    for (int code : {11, 13, 51})
        r.push_back({.values = "IVSYFL6KT1",
                     .label = "holespastrim",
                     .changes = "V(18) = 168",
                     .code = code,
                     .note = code == 51
                                 ? ""
                                 : std::string("left out the four tapped holes (the holes V(19) = 8 on the circle "
                                               "V(18) = 168 wholly outside the flange's rim V(17) = 160)") +
                                       (code == 11 ? "; left out the four threads (their core V(34) = 6.8 on "
                                                     "the circle V(18) = 168 outside the flange's rim V(17) = 160)"
                                                   : ""),
                     .at = code == 51 ? Point{0, -70} : Point{0, -70, 0},
                     .solids = code == 51 ? -1 : 7});
    r.push_back(refusedAs("IVSYFL6KT1", "holesonrim", "V(18) = 152", 51,
                          "the tapped holes V(19) = 8 on the circle V(18) = 152 must not touch the flange's rim "
                          "V(17) = 160: they lie inside it or notch it"));
    // Holes inside the rim but past the chords the models take it by (151 + 8 of 160, the chords'
    // middles at 158.03; the models' flange was not built, naming no value, then refused in every
    // code) build with the rim's arc in two meeting on their diagonals; a hole crossing the chords
    // beside the diagonal (151.9: 0.05 inside the rim, short of 0.0639) is refused by name in
    // every code.
    for (int code : {11, 13})
        r.push_back({.values = "IVSYFL6KT1",
                     .label = "holesinchords",
                     .changes = "V(18) = 151",
                     .code = code,
                     .at = Point{0, -70, 0}});
    for (int code : {11, 51})
        r.push_back(refusedAs("IVSYFL6KT1", "holesacrosschords", "V(18) = 151.9", code,
                              "the tapped holes V(19) = 8 on the circle V(18) = 151.9 must stay 0.0639102 inside the "
                              "flange's rim V(17) = 160"));
    r.push_back(refusedAs("IVSYFL6KT1", "notchintoslots", "V(19) = 110\nV(34) = 105", 11,
                          "the tapped holes V(19) = 110 on the circle V(18) = 140 notch the flange's rim V(17) = 160: "
                          "the notch must end on the rim between the slots V(31) = 12"));
    return r;
}
const parttest::Table kTable1("IVSYFL6KT1", rows1());
PARTTEST_FAMILY_TABLE(IVSYFL6KT1, kTable1);

// IVSYFL6KT2: collar 120; the screw heads 13 on the circle 140 reach 76.5 in the side views and
// the model (mode 1), the flats 75.
const Family kSquare{"IVSYFL6KT2", -60, -60, 76.5, 63, 4, 4, 3 + 16, 76.5, 75};
std::vector<Row> rows2() {
    std::vector<Row> r = rows(kSquare);
    r.push_back({.values = "IVSYFL6KT2",
                 .label = "flats160",
                 .changes = "V(17) = 200\nV(31) = 160",
                 .code = 51,
                 .at = Point{0, -60}});
    // Flats 190 apart beyond the corner circle 180 never meet it: the flange is the circle 180; a
    // corner circle 720 past the flats' corners leaves the square 150. Both build and draw (they were
    // refused); the flange's box is the circle's or the square's.
    for (const auto& [label, changes, half] :
         {std::tuple{"wideflats", "V(31) = 190", 90.0}, std::tuple{"widecorners", "V(17) = 720", 75.0}}) {
        r.push_back({.values = "IVSYFL6KT2",
                     .label = label,
                     .changes = changes,
                     .code = 13,
                     .at = Point{0, -60, 0},
                     .solids = 7,
                     .boxes = {{38, -half, -half, 50, half, half}}});
        r.push_back({.values = "IVSYFL6KT2", .label = label, .changes = changes, .code = 51, .at = Point{0, -60}});
    }
    // The screws on the circle 140 past flats 130 apart still stand on the flange, their heads 13
    // reaching in over its edge (they were refused); flats 127 apart leave the heads beside the
    // flange, as a corner circle 127 inside flats 190 does (the tapped holes on 100 inside it): the views draw the part
    // without the screws (their rectangles, bolt circle and screw circles) and the detailed model goes without them,
    // saying so (they were refused in every code).
    for (int code : {11, 13, 21, 51})
        r.push_back({.values = "IVSYFL6KT2",
                     .label = "screwspastflats",
                     .changes = "V(31) = 130",
                     .code = code,
                     .at = code < 20 ? Point{0, -60, 0} : Point{0, -60}});
    for (const auto& [label, changes, half, note] :
         {std::tuple{"headsbesideflats", "V(31) = 127", 63.5,
                     "left out the four screws (their circle V(27) = 140 with their heads V(33) = 13 lies beyond the "
                     "flange between its flats V(31) = 127: V(27) must be below V(31) + V(33) for them to stand on "
                     "it)"},
          std::tuple{"headsbesidecorners", "V(31) = 190\nV(17) = 127\nV(18) = 100", 63.5,
                     "left out the four screws (their circle V(27) = 140 with their heads V(33) = 13 lies beyond the "
                     "flange inside its corner circle V(17) = 127: V(27) must be below V(17) + V(33) for them to "
                     "stand on it)"}})
        for (int code : {11, 13, 21, 51, 71})
            r.push_back({.values = "IVSYFL6KT2",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .note = code == 11 ? note : "",
                         .at = code < 20 ? Point{0, -60, 0} : Point{0, -60},
                         .extents = code == 21   ? parttest::Extents{-3, -half, kShaftLine, half}
                                    : code == 71 ? parttest::Extents{-kShaftLine, -half, 3, half}
                                                 : std::optional<parttest::Extents>{},
                         .solids = code == 11 ? 4 + 4 + 3 : -1});
    // The screw heads' edge rounding V(33)/10 stays shallower than their socket V(32)/2 (at 52 the
    // heads lost their socket layer without a word); the model without heads (13) still builds.
    r.push_back(refusedAs("IVSYFL6KT2", "wideheads", "V(33) = 52", 11,
                          "IVSYFL6KT2_SOLID11: the screws V(33) = 52 must be below 5 V(32) = 40"));
    r.push_back(
        {.values = "IVSYFL6KT2", .label = "headsfit", .changes = "V(33) = 30", .code = 11, .at = Point{0, -60, 0}});
    r.push_back(
        {.values = "IVSYFL6KT2", .label = "wideheads", .changes = "V(33) = 52", .code = 13, .at = Point{0, -60, 0}});
    // The tapped holes' threads: a ring from the hole V(19) in to its core V(34), chamfered by half
    // the difference at both faces of the flange. A core as wide as the hole, or a flange thinner
    // than the two chamfers, leaves no ring: the detailed model goes without the four threads and
    // says so, the views and the model without threads (13) take both (they were refused in every
    // code). A flange whose inner face V(25) lies beyond its outer face V(11) was drawn folded back
    // over the collar.
    for (const auto& [label, changes, note] :
         {std::tuple{"flatthreads", "V(19) = 8.5\nV(34) = 8.5",
                     "left out the four threads (their core V(34) = 8.5 not within the holes V(19) = 8.5)"},
          std::tuple{"thinflange", "V(25) = 49.5",
                     "left out the four threads (the flange V(11) - V(25) = 0.5 no thicker than their chamfers "
                     "V(19) - V(34) = 1.2)"}})
        for (int code : {11, 13, 21, 51})
            r.push_back({.values = "IVSYFL6KT2",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .note = code == 11 ? note : "",
                         .at = code < 20 ? Point{0, -60, 0} : Point{0, -60},
                         .solids = code == 11 ? 4 + 3 + 16 : -1});
    // A thread's three-quarter circle wider than its hole stays inside the flats: one crossing them
    // is refused in every code.
    for (int code : {11, 51})
        r.push_back(refusedAs("IVSYFL6KT2", "corepastflats", "V(34) = 45", code,
                              "the tapped holes' thread V(34) = 45 on the circle V(18) = 150 must stay clear of the "
                              "flats V(31) = 150 where they run inside the corner circle V(17) = 180: they come "
                              "within 22.2111 of them, below their radius 22.5, or lie inside them, 0.7071 V(18) + "
                              "V(34) = 151.065 below V(31)"));
    // Holes 8 on the corner circle 180 reach past the lines of flats 134 apart but stay clear of
    // the flats where they run, 60.09 from their middles: they notch the corner arcs in every code
    // (they were refused); past flats 130 apart they cross the flats, refused in every code.
    for (int code : {11, 13, 21, 51})
        r.push_back({.values = "IVSYFL6KT2",
                     .label = "holesoncorners",
                     .changes = "V(18) = 180\nV(31) = 134",
                     .code = code,
                     .at = code < 20 ? Point{0, -60, 0} : Point{0, -60},
                     .solids = code == 11 ? 4 + 4 + 3 + 16 : -1});
    for (int code : {11, 51})
        r.push_back(refusedAs("IVSYFL6KT2", "holesacrossflats", "V(18) = 180\nV(31) = 130", code,
                              "the tapped holes V(19) = 8 on the circle V(18) = 180 must stay clear of the flats "
                              "V(31) = 130 where they run inside the corner circle V(17) = 180: they come within "
                              "1.94501 of them, below their radius 4, or lie inside them, 0.7071 V(18) + V(19) = "
                              "135.278 below V(31)"));
    // A flange that is the square (flats inside the corner circle 180 / sqrt 2): holes 8 on the
    // circle 150 past flats 106 apart notch its corners, the arc within the flange and the threads
    // over it (they were refused); so do they down to flats 100.45, their centres past the corners,
    // where the threads' core 6.8 lies outside the flats and the detailed model goes without them,
    // and up to 111.7. Between 111.73 and 114.07 they cut the corners off: the piece beyond each
    // hole's arc goes with it, the corner notched as by a hole reaching over it (they were refused);
    // past 114.07 they lie inside the flats. Holes wholly beyond the corners, as past flats
    // 100, are none: the models say so.
    for (const auto& [label, flats, codes] : {std::tuple{"squarenotched", "106", std::vector{11, 13, 21, 51}},
                                              std::tuple{"squarenotchedwide", "111.7", std::vector{11, 51}},
                                              std::tuple{"squareholesinside", "114.1", std::vector{51}},
                                              std::tuple{"squarenotchednarrow", "100.45", std::vector{11, 13, 51}}})
        for (int code : codes)
            r.push_back({.values = "IVSYFL6KT2",
                         .label = label,
                         .changes = std::string("V(27) = 100\nV(31) = ") + flats,
                         .code = code,
                         .note = code == 11 && std::string(flats) == "100.45"
                                     ? "left out the four threads (their core V(34) = 6.8 on the circle V(18) = 150 "
                                       "outside the flats V(31) = 100.45)"
                                     : "",
                         .at = code < 20 ? Point{0, -60, 0} : Point{0, -60},
                         .solids = code == 11 ? 4 + (std::string(flats) == "100.45" ? 0 : 4) + 3 + 16 : -1,
                         .boxes = code == 13 && std::string(flats) == "106"
                                      ? std::vector<Box>{{38, -53, -53, 50, 53, 53}}
                                      : std::vector<Box>{}});
    for (int code : {11, 13, 21, 51})
        r.push_back({.values = "IVSYFL6KT2",
                     .label = "squarecornersoff",
                     .changes = "V(27) = 100\nV(31) = 113",
                     .code = code,
                     .at = code < 20 ? Point{0, -60, 0} : Point{0, -60},
                     .solids = code == 11 ? 4 + 4 + 3 + 16 : -1,
                     .boxes = code == 13 ? std::vector<Box>{{38, -56.5, -56.5, 50, 56.5, 56.5}} : std::vector<Box>{}});
    // On the circle 148.507 the holes cross the flats 0.005 deep, a sliver of flange between each
    // flat and the hole's arc.
    for (int code : {11, 51})
        r.push_back({.values = "IVSYFL6KT2",
                     .label = "squarecornersliver",
                     .changes = "V(27) = 100\nV(31) = 113\nV(18) = 148.507",
                     .code = code,
                     .at = code < 20 ? Point{0, -60, 0} : Point{0, -60},
                     .solids = code == 11 ? 4 + 4 + 3 + 16 : -1});
    for (int code : {13, 51})
        r.push_back({.values = "IVSYFL6KT2",
                     .label = "squareholesoutside",
                     .changes = "V(27) = 100\nV(31) = 100",
                     .code = code,
                     .note = code == 13 ? "left out the four tapped holes (the holes V(19) = 8 on the circle V(18) = "
                                          "150 wholly beyond the corners of the flats V(31) = 100)"
                                        : "",
                     .at = code < 20 ? Point{0, -60, 0} : Point{0, -60}});
    // Beyond the corner circle there are no holes to keep inside the flats.
    r.push_back({.values = "IVSYFL6KT2",
                 .label = "holespastcorners",
                 .changes = "V(18) = 205",
                 .code = 51,
                 .at = Point{0, -60}});
    r.push_back(
        {.values = "IVSYFL6KT2", .label = "flange1.5", .changes = "V(25) = 48.5", .code = 11, .at = Point{0, -60, 0}});
    r.push_back(
        refusedAs("IVSYFL6KT2", "flangeturned", "V(25) = 60", 21,
                  "the flange's inner face, the flange of some thickness, V(25) = 60 must be below V(11) = 50"));
    // A flange thinner than the model's file holds came out flat in the models while the views drew
    // it: every code refuses it, down to 0.004 at this size (130 long), which builds.
    for (int code : {11, 21}) r.push_back(thinFlange("IVSYFL6KT2", code));
    r.push_back({.values = "IVSYFL6KT2",
                 .label = "flange0.005",
                 .changes = "V(25) = 49.995",
                 .code = 13,
                 .at = Point{0, -60, 0}});
    // Tapped holes M8 on the diagonals' circle 176 notch the corner arcs on the circle 180 (refused
    // in every code before), as do those whose centres lie past the arcs (185).
    for (const auto& [label, changes] :
         {std::pair{"holesnotchcorners", "V(18) = 176"}, std::pair{"centrespastcorners", "V(18) = 185"}})
        for (int code : {11, 13, 51})
            r.push_back({.values = "IVSYFL6KT2",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .at = code == 51 ? Point{0, -60} : Point{0, -60, 0}});
    return r;
}
const parttest::Table kTable2("IVSYFL6KT2", rows2());
PARTTEST_FAMILY_TABLE(IVSYFL6KT2, kTable2);

// IVSYFL6KT3: its BOM point half the collar above the origin; four lugs in place of the ring; the
// left view's cross 3 beyond the flange.
const Family kFilleted{"IVSYFL6KT3", -70, 70, 80, 83, 7, 7, 3, kRim, kRim};
std::vector<Row> rows3() {
    std::vector<Row> r = rows(kFilleted);
    addSlotsThroughRim(r, "IVSYFL6KT3");
    addSeatsMeeting(r, "IVSYFL6KT3");
    // A ring reaching past the flange's rim (bore 360) is cut into lugs by the slots' bands beyond it
    // too (the models' lug outline was left open: the kernel's message).
    for (int code : {11, 13})
        r.push_back({.values = "IVSYFL6KT3",
                     .label = "ringpastrim",
                     .changes = "V(28) = 360",
                     .code = code,
                     .at = Point{0, 70, 0},
                     .solids = code == 11 ? 14 : 10});
    r.push_back(thin("IVSYFL6KT3", "V(29) = 0.001", 11,
                     "IVSYFL6KT3: IVSYFL6KT3_SOLID11: the collar V(29) = 0.001 must be at least 0.01"));
    r.push_back(thin("IVSYFL6KT3", "V(28) = 0.001", 13,
                     "IVSYFL6KT3: IVSYFL6KT3_SOLID13: the spigot's bore V(28) = 0.001 must be at least 0.01"));
    // A flange within the collar (155 past 150) is a step in from the collar, as IVSYFL6KT1 builds
    // it: its lobes are hidden in the left view, its slots lie inside the collar in the right view
    // (it was refused).
    for (int code : {11, 41, 51})
        r.push_back({.values = "IVSYFL6KT3",
                     .label = "flangeincollar",
                     .changes = "V(17) = 150\nV(24) = 155\nV(18) = 130",
                     .code = code,
                     .at = code == 11 ? Point{0, 77.5, 0} : Point{0, -77.5},
                     .solids = code == 11 ? 14 : -1});
    r.push_back(
        {.values = "IVSYFL6KT3", .label = "collar159", .changes = "V(24) = 159", .code = 41, .at = Point{0, -79.5}});
    // The lugs are the spigot's ring 98/90 between the slots, whose half circle ends reach from
    // (V(27) - 12)/2 out to their corners: on a slot ends' circle of 87.5 the ring passes beyond the
    // ends and meets the slots' walls (it was refused in the models alone; the lug 1 was not built
    // before, naming no value); on one of 99 it crosses the ends. A bore within the slot ends
    // (105 - 12 = 93) leaves one ring notched by them, one whose outer circle lies within them too
    // (115) the plain ring, and a ring given bore first (90/98) is the same ring: each built in four
    // quarters that meet on the slots' axes, as many solids as the lugs (they were refused). A ring
    // whose outer circle runs through the slots' ends (110 - 12 = 98) is the plain ring, one whose
    // bore does (102 - 12 = 90) is notched, its quarters meeting at the ends alone.
    r.push_back({.values = "IVSYFL6KT3",
                 .label = "lugspastslots",
                 .changes = "V(27) = 87.5",
                 .code = 11,
                 .at = Point{0, 70, 0},
                 .solids = 14});
    for (const auto& [label, changes] : {std::pair{"notchedring", "V(27) = 105"}, std::pair{"plainring", "V(27) = 115"},
                                         std::pair{"ringborefirst", "V(16) = 90\nV(28) = 98"}})
        for (int code : {11, 13, 51})
            r.push_back({.values = "IVSYFL6KT3",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .at = code == 51 ? Point{0, -70} : Point{0, 70, 0},
                         .solids = code == 51   ? -1
                                   : code == 11 ? 14
                                                : 10});
    for (const auto& [label, changes, code, solids] :
         {std::tuple{"ringonslotends", "V(27) = 110", 13, 10}, std::tuple{"boreonslotends", "V(27) = 102", 11, 14}})
        r.push_back({.values = "IVSYFL6KT3",
                     .label = label,
                     .changes = changes,
                     .code = code,
                     .at = Point{0, 70, 0},
                     .solids = solids});
    // The end view's slots inside the collar, from the collar's crossings with their walls, which
    // end at the slot ends' centres; 139 draws (with lugs 138/130 that cut into the slot ends, 63.5
    // from the axis). A collar that does not reach past the walls' ends (139.5, leg(140, 12) =
    // 139.485) cuts the round ends alone: the slots inside it are the lenses between the ends and
    // the collar (they failed in the 2D routine with error 86, then were refused in every code),
    // here with lugs 138/130 whose circles the slot ends hide; a collar that the slot ends all but
    // touch (151.9 - 12 = 139.9) cuts a sliver.
    // Slots ending outside a collar 78, or on a collar 88, have none inside it: every code draws and
    // builds them (they were refused).
    r.push_back(thinFlange("IVSYFL6KT3", 13));  // it came out flat (the views drew it)
    for (const auto& [label, changes] : {std::pair{"slotendsatcollar", "V(27) = 139.5\nV(16) = 138\nV(28) = 130"},
                                         std::pair{"slotendsgrazecollar", "V(27) = 151.9"}})
        for (int code : {11, 13, 51})
            r.push_back({.values = "IVSYFL6KT3",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .at = code == 51 ? Point{0, -70} : Point{0, 70, 0},
                         .solids = code == 51   ? -1
                                   : code == 11 ? 14
                                                : 10});
    for (const auto& [label, changes, half] :
         {std::tuple{"slotspastcollar", "V(24) = 78", 39.0}, std::tuple{"slotsoncollar", "V(24) = 88", 44.0}})
        for (int code : {11, 13, 41, 51})
            r.push_back({.values = "IVSYFL6KT3",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .at = code < 20 ? Point{0, half, 0} : Point{0, -half}});
    // A thread wider than its hole reaching past the rim, cut back to the flange as IVSYFL6KT1's.
    for (int code : {11, 51})
        r.push_back({.values = "IVSYFL6KT3",
                     .label = "corepastrim",
                     .changes = "V(34) = 22",
                     .code = code,
                     .note = code == 11
                                 ? "left out the four threads (their core V(34) = 22 not within the holes V(19) = 8)"
                                 : "",
                     .at = code == 51 ? Point{0, -70} : Point{0, 70, 0},
                     .solids = code == 51 ? -1 : 10});
    r.push_back({.values = "IVSYFL6KT3",
                 .label = "slotends139",
                 .changes = "V(27) = 139\nV(16) = 138\nV(28) = 130",
                 .code = 51,
                 .at = Point{0, -70}});
    // The washer holes 18 on the circle 100 cut the collar's face as well as the first step's: a
    // collar they reach past notches (the collar was not built before, naming no value, then
    // refused in the models alone); one that holds them builds; one they touch is refused.
    r.push_back({.values = "IVSYFL6KT3",
                 .label = "washersoutsidecollar",
                 .changes = "V(24) = 116",
                 .code = 13,
                 .at = Point{0, 58, 0}});
    r.push_back(
        refusedAs("IVSYFL6KT3", "washersoncollar", "V(24) = 118", 41,
                  "the washer seats V(30) = 18 on the circle V(27) = 100 must not touch the collar's rim V(24) = "
                  "118: they lie inside it, cross it or pass outside it"));
    r.push_back({.values = "IVSYFL6KT3",
                 .label = "washersincollar",
                 .changes = "V(24) = 119",
                 .code = 13,
                 .at = Point{0, 59.5, 0}});
    // Tapped holes notching the rim, their centres inside it or past it: in the lobes of the left
    // view as in the right view and the models.
    for (const auto& [label, changes] :
         {std::pair{"holesnotchrim", "V(17) = 158\nV(18) = 154"}, std::pair{"centrespastrim", "V(18) = 165"}})
        for (int code : {11, 41, 51})
            r.push_back({.values = "IVSYFL6KT3",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .at = code == 11 ? Point{0, 70, 0} : Point{0, -70}});
    // A notched ring 0.5 wide: the chords of its outer arc (4 of 21.1 degrees) pass inside its
    // inner arc's corners, refused in every code (the models' quarters were not built, naming no
    // value); 0.75 wide builds.
    for (int code : {11, 41})
        r.push_back(refusedAs("IVSYFL6KT3", "thinnotchedring", "V(16) = 89\nV(28) = 88", code,
                              "the spigot ring V(16) = 89 about its bore V(28) = 88 must be wider: its wall 0.5 must "
                              "be above 0.732803"));
    r.push_back({.values = "IVSYFL6KT3",
                 .label = "notchedring075",
                 .changes = "V(16) = 89\nV(28) = 87.5",
                 .code = 13,
                 .at = Point{0, 70, 0},
                 .solids = 10});
    r.push_back({.values = "IVSYFL6KT3",
                 .label = "slotends99",
                 .changes = "V(27) = 99",
                 .code = 11,
                 .at = Point{0, 70, 0},
                 .solids = 14});
    return r;
}
const parttest::Table kTable3("IVSYFL6KT3", rows3());
PARTTEST_FAMILY_TABLE(IVSYFL6KT3, kTable3);

int circlesOfRadius(const parttest::Result& r, double radius) {
    int n = 0;
    for (double x : r.drawing.circleRadii()) n += std::fabs(x - radius) < 1e-6;
    return n;
}

// The shaft 80 long draws its end with the collar 44 as a full circle; 80.0001 cuts the key
// through the collar circle, which becomes an arc.
TEST(IVSYFL6KT1, ShaftOf80DrawsTheFullCollarCircle) {
    const auto& full = kTable1.result("IVSYFL6KT1", 51);
    const auto& cut = kTable1.result("IVSYFL6KT1-80plus", 51);
    EXPECT_EQ(circlesOfRadius(full, 22), 1);
    EXPECT_EQ(circlesOfRadius(cut, 22), 0);
    EXPECT_EQ(cut.drawing.arcsOfRadius(22), 1);
}

// The square flange 160 across the flats with its corners on the circle 200: the left flat meets
// the circle at (-80, 60), the upper one at (-60, 80); each flat is 120 long, drawn as two halves.
TEST(IVSYFL6KT2, FlatsMeetTheCornerCircle) {
    const auto& r = kTable2.result("IVSYFL6KT2", 51, "flats160");
    EXPECT_GE(r.drawing.lineEndsAt(-80, 60), 1);
    EXPECT_GE(r.drawing.lineEndsAt(-60, 80), 1);
    int halves = 0;
    for (const json& l : r.drawing.of("LINE", true)) {
        const double dx = l["end"][0].get<double>() - l["start"][0].get<double>();
        const double dy = l["end"][1].get<double>() - l["start"][1].get<double>();
        halves += std::fabs(std::hypot(dx, dy) - 60) < 1e-6;
    }
    EXPECT_EQ(halves, 8);
}

// The spigot ring 98 across stands on the flange's outer face, from x = 50 to 56 as the side views
// draw it, in both models of the two families that have a ring (it stood 20 further on, apart).
TEST(IVSYFL6KT, SpigotRingOnTheFlangesOuterFace) {
    const std::pair<const parttest::Table*, const char*> families[] = {{&kTable1, "IVSYFL6KT1"},
                                                                       {&kTable2, "IVSYFL6KT2"}};
    for (const auto& [table, name] : families)
        for (int code : {11, 13}) {
            int rings = 0;
            for (const json& solid : table->result(name, code).report["model"]["solids"]) {
                const json& b = solid["box"];
                rings += std::fabs(b[0].get<double>() - 50) < 1e-3 && std::fabs(b[3].get<double>() - 56) < 1e-3 &&
                         std::fabs(b[4].get<double>() - 49) < 1e-3;
            }
            EXPECT_GE(rings, 1) << name << " " << code;
        }
}

// Code 11 builds four screws (four solids each) at quarter turns on the circle 140; code 13 none.
TEST(IVSYFL6KT2, ScrewsInTheDetailedModelOnly) {
    const json& detailed = kTable2.result("IVSYFL6KT2", 11).report["model"];
    const json& simple = kTable2.result("IVSYFL6KT2", 13).report["model"];
    EXPECT_EQ(detailed["sets"], json::array({"IVSYFL6KT2"}));
    // The heads' solids stand from the flange's inner face x = 38 (S25, where the views draw them)
    // to 46 (their height 8), four about each of the points 70 out on the y and z axes.
    std::map<std::pair<long, long>, int> heads;
    for (const json& s : detailed["solids"]) {
        const json& b = s["box"];
        if (b[0].get<double>() < 38 - 1e-3 || b[3].get<double>() > 46 + 1e-3) continue;
        const long y = std::lround((b[1].get<double>() + b[4].get<double>()) / 2);
        const long z = std::lround((b[2].get<double>() + b[5].get<double>()) / 2);
        ++heads[{y, z}];
    }
    using Centres = std::map<std::pair<long, long>, int>;
    EXPECT_EQ(heads, (Centres{{{-70, 0}, 4}, {{0, -70}, 4}, {{0, 70}, 4}, {{70, 0}, 4}}));
    EXPECT_EQ(simple["solids"].size(), 7u);
}

// Slot ends that the collar 140 cuts alone (on the circle 139.5) hide the lugs' circles 138 and
// 130 where they cross them: each circle is drawn as four arcs between the slots.
TEST(IVSYFL6KT3, SlotEndsInTheCollarHideTheLugs) {
    const auto& r = kTable3.result("IVSYFL6KT3", 51, "slotendsatcollar");
    for (double radius : {69.0, 65.0}) {
        EXPECT_EQ(circlesOfRadius(r, radius), 0) << radius;
        EXPECT_EQ(r.drawing.arcsOfRadius(radius), 4) << radius;
    }
}

TEST(IVSYFL6KT3, BuildsIntoTheSetOfIVSYFL6KT1) {
    for (int code : {11, 13})
        EXPECT_EQ(kTable3.result("IVSYFL6KT3", code).report["model"]["sets"], json::array({"IVSYFL6KT1"})) << code;
}

// Through the watched parts library: IVSYFL6KT3_VIEW5 called directly adds 0.2 to the running view
// value: called with T = 1 it returns 1.2.
parttest::Series watched(bool records) {
    parttest::Series s = parttest::thisSeries();
    s.name = "sy-watch";
    s.library = SY_WATCH_PARTS;
    s.records = records;
    return s;
}
const parttest::Table kDirect("IVSYFL6KT3_VIEW5", {{.values = "FL6KT3-VIEW5", .code = 21}}, watched(false));
PARTTEST_FAMILY_TABLE(IVSYFL6KT3_Direct, kDirect);

TEST(IVSYFL6KT3_Direct, RaisesTheRunningViewValueByTwoTenths) {
    const std::string& err = kDirect.result("FL6KT3-VIEW5", 21).err;
    EXPECT_NE(err.find("running view value +0.2\n"), std::string::npos) << err;
}

}  // namespace fl6_test
