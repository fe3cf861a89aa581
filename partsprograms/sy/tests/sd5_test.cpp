// IVSYSD5KT through the real part call: every code it answers and the ones it does not, the values
// it refuses, and the facts of its views checked by hand.
//
// The main set: plate 80 wide and 20 thick (top at 40, lower arcs about y = -60, base at -90), the
// boss 90 on the axis through the origin from x = 40 to 100, two pins 12 across, 8 long, 65 below
// the axis at +-20.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../tests/sy_watch.h"
#include "../tests/sy_zero_sizes.h"
#include "parttest/family_table.h"

namespace sd5_test {

using nlohmann::json;
using parttest::Box;
using parttest::Extents;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;
using parttest::Row;

const std::string kBody = "solid_surface_deepskyblue4", kHeads = "solid_surface_azure3";
const Point kInfo{0, -90}, kHalfWidth{0, -40}, kBom{0, -90, 0};

// Side view: x from 0 to 100, the boss's top 45, the base -90. View 3: the boss +-45, the axis
// line 52 about x = 50. End views: the cross at the origin 47 across and (view 4) 49 up, the base
// -90. View 6: the pins' lines 18 about x = 14.
const Extents kSide{0, -90, 100, 45}, kAbove{-2, -45, 102, 45}, kBoss{-47, -90, 47, 49}, kPins{-47, -90, 47, 47},
    kBelow{-4, -45, 102, 45};

std::vector<Row> rows() {
    std::vector<Row> r;
    for (int mode : {1, 3}) {
        r.push_back({.values = "IVSYSD5KT", .code = 20 + mode, .at = kInfo, .extents = kSide});
        r.push_back({.values = "IVSYSD5KT", .code = 30 + mode, .at = kHalfWidth, .extents = kAbove});
        // View 4: the boss's circle lies behind the body, which hides part of it.
        r.push_back({.values = "IVSYSD5KT", .code = 40 + mode, .at = kInfo, .extents = kBoss});
        r.push_back(
            {.values = "IVSYSD5KT", .code = 50 + mode, .at = kInfo, .counts = {{"CIRCLE", 3}}, .extents = kPins});
        r.push_back({.values = "IVSYSD5KT", .code = 60 + mode, .at = kHalfWidth, .extents = kBelow});
    }
    const std::vector<Row> more{
        {.values = "IVSYSD5KT", .code = 71, .status = kNotServed, .at = kInfo},
        {.values = "IVSYSD5KT", .code = 22, .status = kNotServed},
        // Plate, the body's upper part from the plate's face to the hub (the plate's outline cut
        // across at the hub's lowest point, 45 below the origin) and hub; two screw heads of four
        // solids each (the hub stood apart, 20 in front of the plate).
        {.values = "IVSYSD5KT",
         .code = 11,
         .at = kBom,
         .solids = 11,
         .styles = {{kBody, 3}, {kHeads, 8}},
         .boxes = {Box{0, -90, -40, 20, 40, 40}, Box{20, -45, -40, 40, 40, 40}, Box{40, -45, -45, 100, 45, 45}},
         .whole = Box{0, -90, -45, 100, 45, 45}},
        // The plate 20 + 8 thick, the upper part on to the cylinder and the cylinder from x = 100
        // back 60.
        {.values = "IVSYSD5KT",
         .code = 13,
         .at = kBom,
         .solids = 3,
         .styles = {{kBody, 3}},
         .boxes = {Box{0, -90, -40, 28, 40, 40}, Box{28, -45, -40, 40, 40, 40}, Box{40, -45, -45, 100, 45, 45}},
         .whole = Box{0, -90, -45, 100, 45, 45}},
        // A boss whose lowest point lies 35 above the origin, within the body's upper half circle:
        // the upper part is that circle's segment above it (19.36 each way); the boss's back face,
        // its fillet 3 taken off, must reach below the body's top, in every code.
        {.values = "IVSYSD5KT",
         .label = "highboss",
         .changes = "V(15) = 155\nV(16) = 60",
         .code = 11,
         .at = kBom,
         .solids = 11,
         .boxes = {Box{20, 35, -19.365, 40, 40, 19.365}}},
        {.values = "IVSYSD5KT",
         .label = "highboss",
         .changes = "V(15) = 155\nV(16) = 60",
         .code = 13,
         .at = kBom,
         .solids = 3,
         .boxes = {Box{28, 35, -19.365, 40, 40, 19.365}}},
        // A boss whose lowest point lies at the plate's lowest point (-100) or below it: the upper part
        // is the plate's whole outline (the model failed "the upper part was not built" naming no
        // value: the cut's unused ends left its contour open).
        {.values = "IVSYSD5KT",
         .label = "lowboss",
         .changes = "V(14) = 128\nV(15) = 61.5",
         .code = 11,
         .at = Point{0, -128, 0},
         .solids = 11,
         .boxes = {Box{20, -100, -40, 40, 40, 40}}},
        {.values = "IVSYSD5KT",
         .label = "bossatplatebottom",
         .changes = "V(14) = 100\nV(15) = 40",
         .code = 11,
         .at = Point{0, -100, 0},
         .solids = 11,
         .boxes = {Box{20, -100, -40, 40, 40, 40}}},
        {.values = "IVSYSD5KT", .label = "nearboss", .changes = "V(15) = 156.9\nV(16) = 60", .code = 11, .at = kBom},
        {.values = "IVSYSD5KT", .label = "nearboss", .changes = "V(15) = 156.9\nV(16) = 60", .code = 21, .at = kInfo},
        // A boss without fillet whose lowest point lies a ten-thousandth below the body's top: the
        // upper part would be a segment the kernel takes for no profile (the model failed with "the
        // upper part was not built", naming no value): refused in every code; 0.02 below it builds.
        {.values = "IVSYSD5KT",
         .label = "thinupper",
         .changes = "V(18) = 0\nV(15) = 159.9999\nV(16) = 60",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYSD5KT: the body's upper part, from the plate's face to the boss, above the boss's lowest point "
                  "V(15) - V(14) - V(16)/2 = 39.9999, reaches V(11)/2 - that = 0.0001 high: it must be more than 0.019 "
                  "(a thousandth, and a ten-thousandth of the model's size 190, or the model's file holds it flat)"},
        {.values = "IVSYSD5KT",
         .label = "thinupper",
         .changes = "V(18) = 0\nV(15) = 159.9999\nV(16) = 60",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYSD5KT: the body's upper part, from the plate's face to the boss, above the boss's lowest point "
                  "V(15) - V(14) - V(16)/2 = 39.9999, reaches V(11)/2 - that = 0.0001 high: it must be more than 0.019 "
                  "(a thousandth, and a ten-thousandth of the model's size 190, or the model's file holds it flat)"},
        {.values = "IVSYSD5KT",
         .label = "thinupper",
         .changes = "V(18) = 0\nV(15) = 159.9999\nV(16) = 60",
         .code = 21,
         .status = kRefused,
         .fault = "IVSYSD5KT: the body's upper part, from the plate's face to the boss, above the boss's lowest point "
                  "V(15) - V(14) - V(16)/2 = 39.9999, reaches V(11)/2 - that = 0.0001 high: it must be more than 0.019 "
                  "(a thousandth, and a ten-thousandth of the model's size 190, or the model's file holds it flat)"},
        {.values = "IVSYSD5KT",
         .label = "thinupperbuilt",
         .changes = "V(18) = 0\nV(15) = 159.981\nV(16) = 60",
         .code = 11,
         .at = kBom},
        {.values = "IVSYSD5KT",
         .label = "thinupperbuilt",
         .changes = "V(18) = 0\nV(15) = 159.981\nV(16) = 60",
         .code = 13,
         .at = kBom},
        {.values = "IVSYSD5KT",
         .label = "thinupperbuilt",
         .changes = "V(18) = 0\nV(15) = 159.981\nV(16) = 60",
         .code = 21,
         .at = kInfo},
        {.values = "IVSYSD5KT",
         .label = "bossabove",
         .changes = "V(15) = 157\nV(16) = 60",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYSD5KT: the boss's back face within its fillet, V(15) - V(14) - (V(16)/2 - V(18)) = 40 at its "
                  "lowest, must lie below the body's top V(11)/2 = 40"},
        {.values = "IVSYSD5KT",
         .label = "bossabove",
         .changes = "V(15) = 157\nV(16) = 60",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYSD5KT: the boss's back face within its fillet, V(15) - V(14) - (V(16)/2 - V(18)) = 40 at its "
                  "lowest, must lie below the body's top V(11)/2 = 40"},
        {.values = "IVSYSD5KT",
         .label = "bossabove",
         .changes = "V(15) = 157\nV(16) = 60",
         .code = 21,
         .status = kRefused,
         .fault = "IVSYSD5KT: the boss's back face within its fillet, V(15) - V(14) - (V(16)/2 - V(18)) = 40 at its "
                  "lowest, must lie below the body's top V(11)/2 = 40"},
        // A body as wide as the boss (90): the top view runs the body's sides on into the boss's,
        // with no step between them (error 123 in the 2D routine, filleting the step of no length).
        {.values = "IVSYSD5KT",
         .label = "flushboss",
         .changes = "V(11) = 90",
         .code = 31,
         .at = Point{0, -45},
         .counts = {{"ARC", 2}, {"LINE", 6}}},
        // The boss's top below the body's V(12): the side view's step runs down, its fillets within
        // it (it was refused, where the model and the other views draw); level with it the top runs
        // on straight to the boss's end (it was refused). Values outside the family: the circles of
        // the side view (or of the view from below) apart, refused in every code alike (the model
        // built a size the side view refused).
        {.values = "IVSYSD5KT", .label = "lowboss", .changes = "V(16) = 70", .code = 21, .at = kInfo},
        {.values = "IVSYSD5KT",
         .label = "levelboss",
         .changes = "V(16) = 80",
         .code = 21,
         .at = kInfo,
         .counts = {{"ARC", 2}, {"LINE", 6 + 4 + 3 + 2}}},  // outline, pin, edges, centre lines
        // The side view's edge lies where the boss's circle crosses the body's lower arcs, as view
        // 6 draws it, whatever the body's height in the side view (they were refused where the
        // circle of radius V(12) - V(14) about V(13) missed the boss's); a top below that edge is
        // refused in every code.
        {.values = "IVSYSD5KT", .label = "tall", .changes = "V(12) = 200", .code = 21, .at = kInfo},
        {.values = "IVSYSD5KT", .label = "taller", .changes = "V(12) = 390", .code = 21, .at = kInfo},
        {.values = "IVSYSD5KT", .label = "lowtop", .changes = "V(12) = 57", .code = 21, .at = kInfo},
        {.values = "IVSYSD5KT",
         .label = "belowedge",
         .changes = "V(12) = 56",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYSD5KT: the body's top in the side view V(12) - V(14) = -34 must not lie below the edge at "
                  "-33.5417 where the boss's circle V(16)/2 = 45 about the origin crosses the body's lower part "
                  "(V(11), V(13), V(14))"},
        {.values = "IVSYSD5KT",
         .label = "fardrop",
         .changes = "V(13) = 120\nV(14) = 125",
         .code = 61,
         .status = kRefused,
         .fault = "IVSYSD5KT: the circle of radius V(16)/2 = 45 about the origin and the arc of "
                  "radius V(11)/2 = 40 about V(13) = 120 below it do not meet: V(11)/2 must lie between |V(13) - "
                  "V(16)/2| and V(13) + V(16)/2"},
        {.values = "IVSYSD5KT",
         .label = "fardrop",
         .changes = "V(13) = 120\nV(14) = 125",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYSD5KT: the circle of radius V(16)/2 = 45 about the origin and the arc of "
                  "radius V(11)/2 = 40 about V(13) = 120 below it do not meet: V(11)/2 must lie between |V(13) - "
                  "V(16)/2| and V(13) + V(16)/2"},
        // A base beyond the lower arcs' lowest point (30 + 40 = 70) cuts nothing: the body ends in
        // the lower half circle in every code (each refused it).
        {.values = "IVSYSD5KT", .label = "deepbase", .changes = "V(13) = 30", .code = 41, .at = kInfo},
        {.values = "IVSYSD5KT", .label = "deepbase", .changes = "V(13) = 30", .code = 61, .at = kHalfWidth},
        {.values = "IVSYSD5KT",
         .label = "deepbase",
         .changes = "V(13) = 30",
         .code = 11,
         .at = kBom,
         .solids = 11,
         .whole = Box{0, -71, -45, 100, 45, 45}},  // the pins 65 below the origin, 12 across
        // A base at or above the lower arcs' centre (45 or 90 below the origin, the centre 90 below)
        // cuts the straight sides: the end views draw them down to it (view 4 the top arc and the
        // boss's two arcs past it, view 5 the top arc in two about the boss's circle), the model the
        // plate down to it (each refused it). A base at the
        // origin is refused; 0.5 below it builds with a boss 10 across on the axis through it. A
        // boss's circle past the sides' corners (60.21 from the origin) meets nothing in view 6. The
        // pins 20 below the origin stand on the plate above the base.
        {.values = "IVSYSD5KT",
         .label = "highbase",
         .changes = "V(13) = 90\nV(14) = 45\nV(24) = 20",
         .code = 41,
         .at = Point{0, -45},
         .counts = {{"ARC", 3}, {"LINE", 3 + 2}}},
        {.values = "IVSYSD5KT",
         .label = "highbase",
         .changes = "V(13) = 90\nV(14) = 45\nV(24) = 20",
         .code = 51,
         .at = Point{0, -45},
         .counts = {{"ARC", 2}, {"CIRCLE", 3}, {"LINE", 3 + 6}}},
        {.values = "IVSYSD5KT",
         .label = "highbase",
         .changes = "V(13) = 90\nV(14) = 45\nV(24) = 20",
         .code = 61,
         .at = kHalfWidth},
        {.values = "IVSYSD5KT",
         .label = "highbase",
         .changes = "V(13) = 90\nV(14) = 45\nV(24) = 20",
         .code = 11,
         .at = Point{0, -45, 0},
         .solids = 11,
         .whole = Box{0, -45, -45, 100, 90, 45}},
        {.values = "IVSYSD5KT",
         .label = "highbase",
         .changes = "V(13) = 90\nV(14) = 45\nV(24) = 20",
         .code = 13,
         .at = Point{0, -45, 0},
         .solids = 3,
         .whole = Box{0, -45, -45, 100, 90, 45}},
        {.values = "IVSYSD5KT",
         .label = "flushbase",
         .changes = "V(12) = 170\nV(13) = 90",
         .code = 41,
         .at = kInfo,
         .counts = {{"ARC", 3}, {"LINE", 3 + 2}}},
        {.values = "IVSYSD5KT",
         .label = "originbase",
         .changes = "V(12) = 88\nV(13) = 90\nV(14) = 0\nV(15) = 0\nV(16) = 10",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYSD5KT: the base V(14) = 0 must be above 0"},
        {.values = "IVSYSD5KT",
         .label = "nearorigin",
         .changes = "V(12) = 88\nV(13) = 90\nV(14) = 0.5\nV(15) = 0.5\nV(16) = 10",
         .code = 61,
         .at = kHalfWidth},
        {.values = "IVSYSD5KT",
         .label = "nearorigin",
         .changes = "V(12) = 88\nV(13) = 90\nV(14) = 0.5\nV(15) = 0.5\nV(16) = 10",
         .code = 13,
         .at = Point{0, -0.5, 0}},
        {.values = "IVSYSD5KT",
         .label = "cornerboss",
         .changes = "V(13) = 90\nV(14) = 45\nV(16) = 120",
         .code = 61,
         .at = kHalfWidth},
        {.values = "IVSYSD5KT",
         .label = "pastcorner",
         .changes = "V(13) = 90\nV(14) = 45\nV(16) = 121",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVSYSD5KT: the circle of radius V(16)/2 = 60.5 about the origin must meet the body's sides V(11)/2 = "
             "40 or its base V(14) = 45 above the lower arcs' centre: V(16)/2 must lie between the smaller of "
             "them and their corner's distance 60.208"},
        // Fillets as large as the step between body and boss in the top view, or larger, blend into
        // each other on each side: two arcs each, no step line (error 123 in ARCF2E, then refused
        // where the other codes drew). Blending further than the body reaches is refused.
        {.values = "IVSYSD5KT",
         .label = "stepfillets",
         .changes = "V(18) = 5",
         .code = 31,
         .at = kHalfWidth,
         .counts = {{"ARC", 4}, {"LINE", 6 + 1 + 1}}},  // outline, the line across, the centre line
        {.values = "IVSYSD5KT",
         .label = "narrowboss",
         .changes = "V(11) = 100\nV(18) = 8",
         .code = 31,
         .at = Point{0, -50},
         .counts = {{"ARC", 4}, {"LINE", 6 + 1 + 1}}},
        {.values = "IVSYSD5KT",
         .label = "shortbody",
         .changes = "V(18) = 5\nV(17) = 64",
         .code = 31,
         .status = kRefused,
         .fault = "IVSYSD5KT: IVSYSD5KT_VIEW3: the fillets V(18) = 5 blend over 4.33013 each way from the step "
                  "between the body and the boss |V(11) - V(16)|/2 = 5: that must be shorter than the body's length "
                  "V(17) - V(19) = 4 and the boss's V(19) = 60"},
        // The side view draws no lower arcs: it draws the same size as the end views and the model.
        {.values = "IVSYSD5KT", .label = "deepbase", .changes = "V(13) = 30", .code = 21, .at = kInfo},
        // A boss longer than the body's front leaves reaches back into the plate: built as the views
        // draw it, in both models.
        // The body's upper part, from the plate's face to the boss, is then none: both models say so.
        {.values = "IVSYSD5KT",
         .label = "longboss",
         .changes = "V(19) = 90",
         .code = 11,
         .note = "left out the body's upper part (the boss reaches back to the plate: V(17) - V(19) = 10 is not in "
                 "front of its face V(20) = 20)",
         .at = kBom,
         .solids = 10},
        {.values = "IVSYSD5KT",
         .label = "longboss",
         .changes = "V(19) = 90",
         .code = 13,
         .note = "left out the body's upper part (the cylinder reaches back to the plate: V(17) - V(19) = 10 is not in "
                 "front of its face V(20) + V(25) = 28)",
         .at = kBom},
        // Values a view or the model cannot take, refused naming the rule (they failed in a 2D routine
        // or left a piece out without naming a value).
        {.values = "IVSYSD5KT",
         .label = "thinboss",
         .changes = "V(16) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYSD5KT: the boss V(16) = 0.001 must be above 0.001"},
        // Pins 130 below the origin lie below the base 90 below it: the model goes without their screw
        // heads, and the views leave the pins out alike (the end view 5 keeps the boss's circle
        // alone; the side view draws the lower part's front face on to the boss's edge).
        {.values = "IVSYSD5KT",
         .label = "pinsbelow",
         .changes = "V(24) = 130",
         .code = 11,
         .note = "left out a screw head (its place V(24) = 130 below the origin, V(23) = 20 across, does not reach "
                 "onto the plate's front face); left out a screw head (its place V(24) = 130 below the origin, V(22) = "
                 "20 "
                 "across, does not reach onto the plate's front face)",
         .at = kBom,
         .solids = 3},
        {.values = "IVSYSD5KT",
         .label = "pinsbelow",
         .changes = "V(24) = 130",
         .code = 51,
         .at = kInfo,
         .counts = {{"CIRCLE", 1}}},
        {.values = "IVSYSD5KT", .label = "pinsbelow", .changes = "V(24) = 130", .code = 21, .at = kInfo},
        {.values = "IVSYSD5KT", .label = "pinsbelow", .changes = "V(24) = 130", .code = 61, .at = kHalfWidth},
    };
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

// The pins stand V(24) below the origin whatever the boss's height: with the boss's axis 46.5 above
// the foot (43.5 below the origin) they stay 65 below it, on the plate, in the model as in views 2,
// 5 and 6 (the model put them 65 below the boss's axis, past the foot, and went without them, and
// the views left them out alike).
const std::vector<Row> kPinsBelowOrigin{{.values = "IVSYSD5KT",
                                         .label = "lowaxis",
                                         .changes = "V(15) = 46.5",
                                         .code = 11,
                                         .at = kBom,
                                         .solids = 11,
                                         .boxes = {Box{20, -71, 14, 24, -59, 26}},
                                         .whole = Box{0, -90, -45, 100, 40, 45}},
                                        {.values = "IVSYSD5KT",
                                         .label = "lowaxis",
                                         .changes = "V(15) = 46.5",
                                         .code = 21,
                                         .at = kInfo,
                                         .counts = {{"LINE", 8 + 4 + 3 + 2}}},  // outline, pin, edges, centre lines
                                        {.values = "IVSYSD5KT",
                                         .label = "lowaxis",
                                         .changes = "V(15) = 46.5",
                                         .code = 51,
                                         .at = kInfo,
                                         .counts = {{"CIRCLE", 3}}},
                                        // The boss's axis 110 above the base, 20 above the origin:
                                        // view 5 draws its circle there, as view 4 and the model
                                        // (view 5 drew it halfway, 10 above the origin).
                                        {.values = "IVSYSD5KT",
                                         .label = "highaxis",
                                         .changes = "V(15) = 110",
                                         .code = 51,
                                         .at = kInfo,
                                         .extents = Extents{-47, -90, 47, 67}},
                                        // View 4's centre lines cross on the boss's centre too,
                                        // 49 above it (they crossed at the origin).
                                        {.values = "IVSYSD5KT",
                                         .label = "highaxis",
                                         .changes = "V(15) = 110",
                                         .code = 41,
                                         .at = kInfo,
                                         .extents = Extents{-47, -90, 47, 69}},
                                        {.values = "IVSYSD5KT",
                                         .label = "highaxis",
                                         .changes = "V(15) = 110",
                                         .code = 11,
                                         .at = kBom,
                                         .boxes = {Box{40, -25, -45, 100, 65, 45}}}};

const parttest::Table
    kTable("IVSYSD5KT",
           sytest::joined(rows(), kPinsBelowOrigin,
                          sytest::zeroSizeRows("IVSYSD5KT", {{19, 31, "the boss's length"}, {20, 21, "the plate"}})));
PARTTEST_FAMILY_TABLE(IVSYSD5KT, kTable);

bool hasLine(const parttest::Drawing& d, double x0, double y0, double x1, double y1) {
    for (const json& l : d.of("LINE")) {
        const double a0 = l["start"][0], b0 = l["start"][1], a1 = l["end"][0], b1 = l["end"][1];
        auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
        if ((near(a0, x0) && near(b0, y0) && near(a1, x1) && near(b1, y1)) ||
            (near(a0, x1) && near(b0, y1) && near(a1, x0) && near(b1, y0)))
            return true;
    }
    return false;
}

// View 6 draws its lines across the width at +-x1 and +-x2: where the body's lower arcs (radius 40
// about y = -60) meet the boss's circle (radius 45 about the origin), y = (40² - 45² - 60²)/120 =
// -33.54 and x1 = sqrt(45² - y²) = 30.00, and the base line 90 below, x2 = sqrt(40² - 30²) = 26.4575.
// View 2's line T19-T20 from the boss's back x = 40 to the foot x = 20 lies at that y (the circle
// of radius V12 - V14 = 40 about y = -60).
TEST(IVSYSD5KT, CrossingsOfTheCirclesAndTheBase) {
    const double y = (40.0 * 40 - 45 * 45 - 60 * 60) / 120, x1 = std::sqrt(45 * 45 - y * y),
                 x2 = std::sqrt(40.0 * 40 - 30 * 30);
    EXPECT_NEAR(x2, 26.4575, 1e-4);
    const parttest::Drawing& six = kTable.result("IVSYSD5KT", 61).drawing;
    EXPECT_TRUE(hasLine(six, 20, x1, 20, -x1));
    EXPECT_TRUE(hasLine(six, 0, x2, 20, x2));
    EXPECT_TRUE(hasLine(six, 0, -x2, 20, -x2));
    EXPECT_TRUE(hasLine(kTable.result("IVSYSD5KT", 21).drawing, 40, y, 20, y));
    EXPECT_TRUE(hasLine(kTable.result("IVSYSD5KT", 21, "tall").drawing, 40, y, 20, y));
}

// With the base 45 below the origin, above the lower arcs' centre 90 below, the boss's circle
// (radius 45) crosses the straight sides 40 out: view 6's line at the plate's face runs across
// them, and the base's edges lie on the outline.
TEST(IVSYSD5KT, BaseAboveTheLowerArcsCentre) {
    const parttest::Drawing& six = kTable.result("IVSYSD5KT", 61, "highbase").drawing;
    EXPECT_TRUE(hasLine(six, 20, 40, 20, -40));
    EXPECT_FALSE(hasLine(six, 0, 40, 20, 40));
}

}  // namespace sd5_test
