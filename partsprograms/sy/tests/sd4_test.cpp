// IVSYSD4KT through the real part call: every code it answers and the ones it does not, the values
// it refuses, and the facts of its models checked by hand.
//
// The main set: plate 60 wide (upper half circle about the origin, top at 30), its lower half
// circle 80 below and the straight lower edge 100 below; hub 70 on the axis through the origin from
// x = 70 to 120, jaws 80 between slots 60, the neck from the plate's face x = 20; screws 12 across
// and 8 high 60 below the axis. In 2D the shaft end 70 with its square 60 cut by the circle 80.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../tests/sy_watch.h"
#include "../tests/sy_zero_sizes.h"
#include "parttest/family_table.h"

namespace sd4_test {

using nlohmann::json;
using parttest::Box;
using parttest::Extents;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;
using parttest::Row;

const std::string kBody = "solid_surface_deepskyblue4", kHeads = "solid_surface_azure3";
const Point kInfo{0, -100}, kHalfWidth{0, -30}, kBom{0, -100, 0};

// Side view: the axis line 1.05 x 60 about x = 60, the screw's line 1.3 x 28/2 about x = 20 - 6,
// from the base at -100 to the shaft at 35. Views from above and below: the shaft at +-35 (view 6
// with the screws' lines). End views: the shaft's cross 1.05 x 35 about the axis, the vertical line
// 1.05 x 65 about y = -35.
const Extents kSide{-4.2, -100, 123, 35}, kAbove{-3, -35, 123, 35}, kBelow{-4.2, -35, 123, 35},
    kEnd{-36.75, -103.25, 36.75, 36.75};

std::vector<Row> rows() {
    std::vector<Row> r;
    for (int mode : {1, 3}) {
        r.push_back({.values = "IVSYSD4KT", .code = 20 + mode, .at = kInfo, .extents = kSide});
        r.push_back({.values = "IVSYSD4KT", .code = 30 + mode, .at = kHalfWidth, .extents = kAbove});
        r.push_back(
            {.values = "IVSYSD4KT", .code = 40 + mode, .at = kInfo, .counts = {{"CIRCLE", 0}}, .extents = kEnd});
        r.push_back(
            {.values = "IVSYSD4KT", .code = 50 + mode, .at = kInfo, .counts = {{"CIRCLE", 2}}, .extents = kEnd});
        r.push_back({.values = "IVSYSD4KT", .code = 60 + mode, .at = kHalfWidth, .extents = kBelow});
    }
    const std::vector<Row> more{
        {.values = "IVSYSD4KT", .code = 71, .status = kNotServed, .at = kInfo},
        {.values = "IVSYSD4KT", .code = 81, .status = kNotServed, .at = Point{0, 0}},
        {.values = "IVSYSD4KT", .code = 12, .status = kNotServed},
        // Plate, hub, four jaws and neck; two screw heads of four solids each.
        {.values = "IVSYSD4KT",
         .code = 11,
         .at = kBom,
         .solids = 15,
         .styles = {{kBody, 7}, {kHeads, 8}},
         .boxes = {Box{0, -100, -30, 20, 30, 30}, Box{70, -35, -35, 120, 35, 35}},
         .whole = Box{0, -100, -35, 120, 35, 35}},
        // The plate 20 + 8 thick and the bar 70 square from its face to x = 120.
        {.values = "IVSYSD4KT",
         .code = 13,
         .at = kBom,
         .solids = 2,
         .styles = {{kBody, 2}},
         .boxes = {Box{0, -100, -30, 28, 30, 30}, Box{28, -35, -35, 120, 35, 35}},
         .whole = Box{0, -100, -35, 120, 35, 35}},
        // Values outside the family: the square beyond the circles, the plate wider than the hub,
        // the cut above the second half circle's centre, the corners' circle inside the bar; the base
        // below the lower arcs and the lower edge below the half circle, which cut nothing.
        // Slots wider than the hub (refused before): the hub is the square 60 with its corners cut
        // by the jaws' circle, on the neck 50, no jaws; the side views draw the square's sides at
        // +-30, flush with the plate's top.
        {.values = "IVSYSD4KT",
         .label = "thinshaft",
         .changes = "V(17) = 50",
         .code = 21,
         .at = kInfo,
         .extents = Extents{-4.2, -100, 123, 30}},
        {.values = "IVSYSD4KT", .label = "thinshaft", .changes = "V(17) = 50", .code = 31, .at = kHalfWidth},
        {.values = "IVSYSD4KT",
         .label = "thinshaft",
         .changes = "V(17) = 50",
         .code = 51,
         .at = kInfo,
         .counts = {{"CIRCLE", 2}}},
        {.values = "IVSYSD4KT",
         .label = "thinshaft",
         .changes = "V(17) = 50",
         .code = 11,
         .note =
             "left out the jaws (the slots V(16) = 60 stand out of the hub V(17) = 50: the hub is the square with its "
             "corners cut)",
         .at = kBom,
         .solids = 11,
         .boxes = {Box{70, -30, -30, 120, 30, 30}}},
        // A corners' circle reaching the square's corners (V16 sqrt 2 = 84.85) cuts none: the end
        // views keep them whole and the jaws fill them (its arcs ran nearly round the hub).
        {.values = "IVSYSD4KT",
         .label = "wholecorners",
         .changes = "V(18) = 100",
         .code = 41,
         .at = kInfo,
         .counts = {{"ARC", 12}, {"CIRCLE", 0}},
         .extents = kEnd},
        {.values = "IVSYSD4KT",
         .label = "wholecorners",
         .changes = "V(18) = 100",
         .code = 11,
         .at = kBom,
         .solids = 15,
         .whole = Box{0, -100, -35, 120, 35, 35}},
        // A hub round the square's corners holds the whole square (the grooved hub was not built,
        // naming no value, and then every code refused it): it is round, without jaws in the model
        // and without flats in the views; at the corners exactly (60 sqrt 2 = 84.85) as well.
        {.values = "IVSYSD4KT",
         .label = "roundhub",
         .changes = "V(17) = 134.5",
         .code = 11,
         .note = "left out the jaws (the hub V(17) = 134.5 reaches past the corners of the square V(16) = 60: the hub "
                 "is round)",
         .at = kBom,
         .solids = 11},
        {.values = "IVSYSD4KT", .label = "roundhub", .changes = "V(17) = 134.5", .code = 41, .at = kInfo},
        {.values = "IVSYSD4KT", .label = "roundhub", .changes = "V(17) = 134.5", .code = 21, .at = kInfo},
        {.values = "IVSYSD4KT", .label = "roundhub", .changes = "V(17) = 134.5", .code = 31, .at = kHalfWidth},
        {.values = "IVSYSD4KT", .label = "roundhub", .changes = "V(17) = 134.5", .code = 13, .at = kBom},
        {.values = "IVSYSD4KT",
         .label = "cornerhub",
         .changes = "V(17) = 84.8528",
         .code = 11,
         .note = "left out the jaws (the hub V(17) = 84.8528 reaches past the corners of the square V(16) = 60: the "
                 "hub is round)",
         .at = kBom},
        {.values = "IVSYSD4KT", .label = "cornerhub", .changes = "V(17) = 84.8528", .code = 51, .at = kInfo},
        // Corners standing out of the hub by a few thousandths (60 sqrt 2 = 70.004 for the hub 70) made
        // jaws whose solids came out flat in the model's file, naming no value: within a thousandth of
        // the hub (up to 49.5959) the hub is round in every code; past it the jaws are built.
        {.values = "IVSYSD4KT",
         .label = "nearcorners",
         .changes = "V(16) = 49.5\nV(26) = 41",
         .code = 11,
         .note = "left out the jaws (the hub V(17) = 70 reaches within V(17)/1000 = 0.07 of the corners of the square "
                 "V(16) = 49.5: the hub is round)",
         .at = kBom,
         .solids = 11},
        {.values = "IVSYSD4KT",
         .label = "nearcorners",
         .changes = "V(16) = 49.5",
         .code = 41,
         .at = kInfo,
         .counts = {{"ARC", 5}}},
        {.values = "IVSYSD4KT",
         .label = "nearcorners",
         .changes = "V(16) = 49.5",
         .code = 51,
         .at = kInfo,
         .counts = {{"CIRCLE", 3}}},
        {.values = "IVSYSD4KT", .label = "nearcorners", .changes = "V(16) = 49.5", .code = 21, .at = kInfo},
        {.values = "IVSYSD4KT", .label = "nearcorners", .changes = "V(16) = 49.5", .code = 31, .at = kHalfWidth},
        {.values = "IVSYSD4KT",
         .label = "tiecorners",
         .changes = "V(16) = 49.59",
         .code = 11,
         .note = "left out the jaws (the hub V(17) = 70 reaches within V(17)/1000 = 0.07 of the corners of the square "
                 "V(16) = 49.59: the hub is round)",
         .at = kBom,
         .solids = 11},
        // A plate a thousandth wide was not built in the models (naming no value) and failed the end
        // views at 0 (error 117 in ARCR2P): every code refuses it up to a thousandth of the lower
        // edge's depth V(14) = 100; just past it the plate is built.
        {.values = "IVSYSD4KT",
         .label = "thinplate",
         .changes = "V(11) = 0.1",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYSD4KT: the plate, flat in the model's file below a thousandth of the lower edge's depth, "
                  "V(11) = 0.1 must be above 0.001 V(14) = 0.1"},
        {.values = "IVSYSD4KT",
         .label = "thinplate",
         .changes = "V(11) = 0.001",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYSD4KT: the plate, flat in the model's file below a thousandth of the lower edge's depth, "
                  "V(11) = 0.001 must be above 0.001 V(14) = 0.1"},
        {.values = "IVSYSD4KT",
         .label = "noplate",
         .changes = "V(11) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVSYSD4KT: the plate, flat in the model's file below a thousandth of the lower edge's depth, "
                  "V(11) = 0 must be above 0.001 V(14) = 0.1"},
        {.values = "IVSYSD4KT",
         .label = "narrowplate",
         .changes = "V(11) = 0.11",
         .code = 11,
         .note = "left out a screw head (its place V(26) = 60 below the axis, V(25) = 15 across, does not reach onto "
                 "the plate's front face); left out a screw head (its place V(26) = 60 below the axis, V(24) = 15 "
                 "across, does not reach onto the plate's front face)",
         .at = kBom},
        {.values = "IVSYSD4KT", .label = "narrowplate", .changes = "V(11) = 0.11", .code = 13, .at = kBom},
        {.values = "IVSYSD4KT", .label = "narrowplate", .changes = "V(11) = 0.11", .code = 51, .at = kInfo},
        // The fixed-colour bar a thousandth wide was not built, naming no value: below a thousandth of
        // its end face V(19) = 120 the model goes without it; just past that it is built.
        {.values = "IVSYSD4KT",
         .label = "thinbar",
         .changes = "V(17) = 0.001",
         .code = 13,
         .note = "left out the bar (its width V(17) = 0.001 is below a thousandth of its end face V(19) = 120: flat at "
                 "the precision of the model's file)",
         .at = kBom,
         .solids = 1},
        {.values = "IVSYSD4KT", .label = "narrowbar", .changes = "V(17) = 0.13", .code = 13, .at = kBom, .solids = 2},
        {.values = "IVSYSD4KT",
         .label = "pastcorners",
         .changes = "V(16) = 49.6",
         .code = 11,
         .at = kBom,
         .solids = 15},
        {.values = "IVSYSD4KT",
         .label = "pastcorners",
         .changes = "V(16) = 49.6",
         .code = 41,
         .at = kInfo,
         .counts = {{"CIRCLE", 0}}},
        {.values = "IVSYSD4KT",
         .label = "smallcorners",
         .changes = "V(18) = 50",
         .code = 41,
         .status = kRefused,
         .fault = "IVSYSD4KT: the jaws' circle, cutting the square's sides that the side views draw at V(16)/2, "
                  "V(18) = 50 must be above V(16) = 60"},
        // The jaws' circle on the hub's: no jaws, the shaft end the circle V17 (the end views' fillets
        // failed, error 49 in ARCF2E); inside it, grooves along the hub's corners, the end views'
        // profile without fillets (they failed at its sharp edges) and the hub that profile extruded.
        {.values = "IVSYSD4KT",
         .label = "jawsonhub",
         .changes = "V(18) = 70",
         .code = 51,
         .at = kInfo,
         .counts = {{"CIRCLE", 3}},
         .extents = kEnd},
        {.values = "IVSYSD4KT",
         .label = "jawsonhub",
         .changes = "V(18) = 70",
         .code = 11,
         .note = "left out the jaws (the jaws' circle V(18) = 70 is the hub V(17) = 70)",
         .at = kBom,
         .solids = 11,
         .whole = Box{0, -100, -35, 120, 35, 35}},
        {.values = "IVSYSD4KT",
         .label = "grooves",
         .changes = "V(18) = 66",
         .code = 41,
         .at = kInfo,
         .counts = {{"CIRCLE", 0}, {"ARC", 8}},
         .extents = kEnd},
        {.values = "IVSYSD4KT",
         .label = "grooves",
         .changes = "V(18) = 66",
         .code = 11,
         .note =
             "left out the jaws (the jaws' circle V(18) = 66 lies inside the hub V(17) = 70: they are grooves in it)",
         .at = kBom,
         .solids = 11,
         .boxes = {Box{0, -100, -30, 20, 30, 30}, Box{70, -35, -35, 120, 35, 35}},
         .whole = Box{0, -100, -35, 120, 35, 35}},
        // The fixed-colour bar with its corners' circle inside it: the cylinder D.
        {.values = "IVSYSD4KT",
         .label = "grooves",
         .changes = "V(18) = 66",
         .code = 13,
         .at = kBom,
         .solids = 2,
         .boxes = {Box{0, -100, -30, 28, 30, 30}, Box{28, -35, -35, 120, 35, 35}}},
        // The fixed-colour bar whose rounding circle, smaller than the corners' circle, reaches the
        // square's corners (DJ = 80 from D = 35.78 down): the plain square, as the other codes draw
        // that size (it alone refused it).
        {.values = "IVSYSD4KT",
         .label = "squarebar",
         .changes = "V(17) = 35.5",
         .code = 13,
         .at = kBom,
         .solids = 2,
         .boxes = {Box{0, -100, -30, 28, 30, 30}, Box{28, -17.75, -17.75, 120, 17.75, 17.75}}},
        // A lower edge at or beyond the lower half circle's lowest point cuts nothing: the plate ends
        // in that half circle (every code refused it), down to 60 + 30 = 90 and 80 + 30 = 110.
        {.values = "IVSYSD4KT", .label = "deepbase", .changes = "V(13) = 60", .code = 51, .at = kInfo},
        {.values = "IVSYSD4KT", .label = "deepbase", .changes = "V(13) = 60", .code = 21, .at = kInfo},
        {.values = "IVSYSD4KT",
         .label = "lowedge",
         .changes = "V(14) = 115\nV(15) = 115",
         .code = 11,
         .at = Point{0, -115, 0},
         .solids = 15,
         .whole = Box{0, -110, -35, 120, 35, 35}},
        {.values = "IVSYSD4KT",
         .label = "lowedge",
         .changes = "V(14) = 115\nV(15) = 115",
         .code = 13,
         .at = Point{0, -115, 0},
         .solids = 2,
         .whole = Box{0, -110, -35, 120, 35, 35}},
        // A plate as wide as the hub runs its neck's sides into the hub's circle where it is widest
        // (every code refused it, the neck's step in having no length): the neck is the plate's half
        // circle, its sides down to the axis and the hub's lower half; with the axis above the half
        // circle's centre it steps in there. A wider plate steps in to the hub's lower arc, at the
        // axis below the half circle's centre or where the hub's circle crosses the centre's line
        // above it, unless the hub lies above that line (refused in every code: the views draw no
        // neck).
        {.values = "IVSYSD4KT", .label = "flushplate", .changes = "V(11) = 70", .code = 11, .at = kBom, .solids = 15},
        {.values = "IVSYSD4KT",
         .label = "flushplatelow",
         .changes = "V(11) = 70\nV(15) = 90",
         .code = 11,
         .at = kBom,
         .solids = 15},
        {.values = "IVSYSD4KT",
         .label = "flushplatehigh",
         .changes = "V(11) = 70\nV(15) = 120",
         .code = 11,
         .at = kBom,
         .solids = 15},
        {.values = "IVSYSD4KT", .label = "flushplate", .changes = "V(11) = 70", .code = 21, .at = kInfo},
        {.values = "IVSYSD4KT", .label = "wideplate", .changes = "V(11) = 80", .code = 11, .at = kBom, .solids = 15},
        {.values = "IVSYSD4KT",
         .label = "wideplatelow",
         .changes = "V(11) = 80\nV(15) = 90",
         .code = 11,
         .at = kBom,
         .solids = 15},
        {.values = "IVSYSD4KT",
         .label = "wideplatehigh",
         .changes = "V(11) = 80\nV(15) = 110",
         .code = 11,
         .at = kBom,
         .solids = 15},
        {.values = "IVSYSD4KT",
         .label = "wideplatehub",
         .changes = "V(11) = 80\nV(15) = 140",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYSD4KT: the hub V(17) = 70 about the axis V(15) - V(14) = 40 must reach below the plate's half "
                  "circle's centre, the plate V(11) = 80 being wider: the axis must lie below V(17)/2 = 35"},
        // The hub's axis raised until the neck's sides would meet the hub above the plate's half
        // circle's centre (at 18.03 below the axis in the main set): the neck is the lens between the
        // plate's circle and the hub's lower arc (refused in every code), while the
        // hub's lowest point lies below a quarter of the plate (a flatter lens was not built).
        {.values = "IVSYSD4KT", .label = "highaxis", .changes = "V(15) = 119", .code = 11, .at = kBom, .solids = 15},
        {.values = "IVSYSD4KT",
         .label = "higheraxis",
         .changes = "V(15) = 149.5",
         .code = 11,
         .at = kBom,
         .solids = 15},
        {.values = "IVSYSD4KT",
         .label = "hubabove",
         .changes = "V(15) = 150",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYSD4KT: the neck's sides V(11) = 60 apart meet the hub V(17) = 70 about the axis V(15) - V(14) = "
                  "50 at 31.9722, above the plate's half circle's centre: the hub's lowest point V(15) - V(14) - "
                  "V(17)/2 = 15 must then lie below V(11)/4 = 15, or the neck between the two circles is too thin a "
                  "lens to build"},
        {.values = "IVSYSD4KT",
         .label = "hubabove",
         .changes = "V(15) = 150",
         .code = 41,
         .status = kRefused,
         .fault = "IVSYSD4KT: the neck's sides V(11) = 60 apart meet the hub V(17) = 70 about the axis V(15) - V(14) = "
                  "50 at 31.9722, above the plate's half circle's centre: the hub's lowest point V(15) - V(14) - "
                  "V(17)/2 = 15 must then lie below V(11)/4 = 15, or the neck between the two circles is too thin a "
                  "lens to build"},
        {.values = "IVSYSD4KT", .label = "highestaxis", .changes = "V(15) = 118", .code = 11, .at = kBom, .solids = 15},
        // A hub standing on the plate's face (X - LJ = 70 - 50 = T) has a neck of no length: the
        // model goes without it, saying so (it was not built, naming no value).
        {.values = "IVSYSD4KT",
         .label = "noneck",
         .changes = "V(19) = 70",
         .code = 11,
         .note = "left out the neck (the hub stands on the plate's face X - LJ = 20 = T)",
         .at = kBom,
         .solids = 14},
        // A hub reaching back into the plate stands on it without a neck, as the views draw it (the
        // coloured model alone refused it); one that does not reach out in front of the plate is
        // refused in every code.
        {.values = "IVSYSD4KT",
         .label = "hubinplate",
         .changes = "V(19) = 64",
         .code = 11,
         .note = "left out the neck (the hub reaches back into the plate: V(19) - V(21) = 14 is below V(22) = 20)",
         .at = kBom,
         .solids = 14},
        {.values = "IVSYSD4KT", .label = "hubinplate", .changes = "V(19) = 64", .code = 13, .at = kBom, .solids = 2},
        {.values = "IVSYSD4KT",
         .label = "hubbehindface",
         .changes = "V(19) = 20",
         .code = 21,
         .status = kRefused,
         .fault = "IVSYSD4KT: the hub's end face V(19) = 20 must be above V(22) = 20"},
        // The lower edge above the lower half circle's centre (or on it) cuts the plate's straight
        // sides: no lower arcs, in every code.
        {.values = "IVSYSD4KT",
         .label = "highcut",
         .changes = "V(14) = 70\nV(15) = 70",
         .code = 13,
         .at = Point{0, -70, 0},
         .solids = 2,
         .boxes = {Box{0, -70, -30, 28, 30, 30}}},
        {.values = "IVSYSD4KT",
         .label = "highcut",
         .changes = "V(14) = 70\nV(15) = 70",
         .code = 11,
         .at = Point{0, -70, 0},
         .solids = 15,
         .boxes = {Box{0, -70, -30, 20, 30, 30}}},
        {.values = "IVSYSD4KT",
         .label = "highcut",
         .changes = "V(14) = 70\nV(15) = 70",
         .code = 51,
         .at = Point{0, -70},
         .counts = {{"CIRCLE", 2}, {"ARC", 16}}},
        {.values = "IVSYSD4KT",
         .label = "oncentre",
         .changes = "V(14) = 80\nV(15) = 80",
         .code = 11,
         .at = Point{0, -80, 0},
         .solids = 15},
        {.values = "IVSYSD4KT",
         .label = "abovecentre",
         .changes = "V(14) = 0\nV(15) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVSYSD4KT: the lower edge V(14) = 0 must be above 0"},
        {.values = "IVSYSD4KT",
         .label = "roundsquare",
         .changes = "V(16) = 85.5",
         .code = 21,
         .status = kRefused,
         .fault = "IVSYSD4KT: the jaws' circle, cutting the square's sides that the side views draw at V(16)/2, "
                  "V(18) = 80 must be above V(16) = 85.5"},
        {.values = "IVSYSD4KT",
         .label = "narrowcorners",
         .changes = "V(18) = 60",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYSD4KT: the jaws' circle, cutting the square's sides that the side views draw at V(16)/2, "
                  "V(18) = 60 must be above V(16) = 60"},
        // Values a view or the model cannot take, refused naming the rule (they failed in a 2D routine
        // or left a piece out without naming a value).
        {.values = "IVSYSD4KT",
         .label = "noslots",
         .changes = "V(16) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVSYSD4KT: the slots V(16) = 0 must be above 0"},
        // Heads 150 below the axis lie below the plate's lower edge 100 below it: the model goes
        // without them, and the views leave them out alike (the end view 5 draws neither circle).
        {.values = "IVSYSD4KT",
         .label = "headsbelow",
         .changes = "V(26) = 150",
         .code = 11,
         .note = "left out a screw head (its place V(26) = 150 below the axis, V(25) = 15 across, does not reach onto "
                 "the plate's front face); left out a screw head (its place V(26) = 150 below the axis, V(24) = 15 "
                 "across, does not reach onto the plate's front face)",
         .at = kBom,
         .solids = 7},
        {.values = "IVSYSD4KT",
         .label = "headsbelow",
         .changes = "V(26) = 150",
         .code = 51,
         .at = kInfo,
         .counts = {{"CIRCLE", 0}}},
        {.values = "IVSYSD4KT", .label = "headsbelow", .changes = "V(26) = 150", .code = 21, .at = kInfo},
        {.values = "IVSYSD4KT", .label = "headsbelow", .changes = "V(26) = 150", .code = 61, .at = kHalfWidth},
    };
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

const parttest::Table
    kTable("IVSYSD4KT", sytest::joined(rows(), sytest::zeroSizeRows("IVSYSD4KT", {{16, 31, "the slots"},
                                                                                  {21, 61, "the hub's length"},
                                                                                  {22, 21, "the plate's thickness"}})));
PARTTEST_FAMILY_TABLE(IVSYSD4KT, kTable);

// The lines of a drawing as unordered pairs of ends, rounded to 1e-6.
using Segment = std::tuple<long, long, long, long>;
std::multiset<Segment> segments(const parttest::Drawing& d) {
    std::multiset<Segment> out;
    auto r = [](double v) { return std::lround(v * 1e6); };
    for (const json& l : d.of("LINE")) {
        std::pair a{r(l["start"][0].get<double>()), r(l["start"][1].get<double>())};
        std::pair b{r(l["end"][0].get<double>()), r(l["end"][1].get<double>())};
        if (b < a) std::swap(a, b);
        out.insert({a.first, a.second, b.first, b.second});
    }
    return out;
}

// Views 3 and 6 draw the same outline and inner edges; view 3 adds the line N-N' across the
// shoulder at x = 70 (y = +-32.5), view 6 the line across the foot face at x = 20, the lines N'-H5'
// and H5-N (from +-32.5 to +-t = 18.03, shortened by the fillets) and the two screws (4 lines and
// a centre line each).
TEST(IVSYSD4KT, ViewsThreeAndSixShareTheOutline) {
    const auto three = segments(kTable.result("IVSYSD4KT", 31).drawing);
    const auto six = segments(kTable.result("IVSYSD4KT", 61).drawing);
    std::vector<Segment> onlyThree, onlySix;
    std::set_difference(three.begin(), three.end(), six.begin(), six.end(), std::back_inserter(onlyThree));
    std::set_difference(six.begin(), six.end(), three.begin(), three.end(), std::back_inserter(onlySix));
    const long e = 1000000;
    EXPECT_EQ(onlyThree, (std::vector<Segment>{{70 * e, -32500000, 70 * e, 32500000}}));
    EXPECT_EQ(onlySix.size(), 1u + 2u + 2u * 5u);
    EXPECT_EQ(std::count(onlySix.begin(), onlySix.end(), Segment{20 * e, -30 * e, 20 * e, 30 * e}), 1);
}

// End view 5: the line across the base runs from (-w, -100) to (w, -100) with w = sqrt(30² - 20²)
// = 22.3607, where the lower arcs about (0, -80) meet it.
TEST(IVSYSD4KT, BaseLineOfTheEndView) {
    const double w = std::sqrt(30.0 * 30 - 20 * 20);
    EXPECT_NEAR(w, 22.3607, 1e-4);
    const auto lines = segments(kTable.result("IVSYSD4KT", 51).drawing);
    const Segment base{std::lround(-w * 1e6), -100000000, std::lround(w * 1e6), -100000000};
    EXPECT_EQ(lines.count(base), 1u);
}

// Jaws standing out of the hub 70 by a tenth (the square 49.6, k = 24.8, the circle meeting its
// sides at t = 24.697): the fillets 2 do not fit on their sides (they ran the sides out to 25.51,
// past the square's corners); half the largest that fits keeps every side within the square.
TEST(IVSYSD4KT, ShortJawsKeepTheirSidesWithinTheSquare) {
    const auto lines = segments(kTable.result("IVSYSD4KT", 41, "pastcorners").drawing);
    const long k = 24800000, slack = 1;
    int shortSides = 0;
    for (const auto& [x1, y1, x2, y2] : lines) {
        if (std::abs(x1 - x2) + std::abs(y1 - y2) > 3000000) continue;
        ++shortSides;
        for (long c : {x1, y1, x2, y2}) EXPECT_LE(std::abs(c), k + slack);
    }
    EXPECT_EQ(shortSides, 4);
}

// The plate of the coloured model: B = 60, LC = 80, LF = 100 cut the lower half circle 20 below
// its centre, from z = 22.3607 to -22.3607; the outline is the upper half circle, the 60 x 80
// rectangle and the lower half circle without its segment beyond the chord, 20 thick.
TEST(IVSYSD4KT_Models, PlateOutline) {
    const parttest::Result& r = kTable.result("IVSYSD4KT", 11);
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double half = std::numbers::pi * 900 / 2, segment = 900 * std::acos(20.0 / 30) - 20 * std::sqrt(500.0);
    EXPECT_NEAR(r.model->volumeWithBox({0, -100, -30, 20, 30, 30}), (half + 60 * 80 + half - segment) * 20, 1);
}

}  // namespace sd4_test
