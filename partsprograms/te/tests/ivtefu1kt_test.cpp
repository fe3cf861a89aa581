// IVTEFU1KT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: hub 0..120 (collar 140 from x = 60, ribs to 220 across at the face), housing
// 120..520 with the end section 440..520, axis 180 above the foot underside, housing top at 200,
// foot 400 wide and 25 thick from x = 80 to 440, foot holes at x = 160 and 410, 165 aside.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace ivtefu1kt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

// The information entity lies the axis height below R in views 2, 4, 5 and 7, half the foot
// width in views 3 and 6, at R in views the family does not number; the BOM point the axis height
// below the origin.
const parttest::Point kBelowAxis{0, -180};
const parttest::Point kBelowFoot{0, -200};
const parttest::Point kBom{0, -180, 0};

// Views 2, 3 and 6 span the axis's centre line (260 -/+ 273); view 2 reaches the housing top (200)
// and the foot holes' centre lines (-167.5 - 13.75); the plans the foot (+-200). The end views span
// the foot (+-200) and the vertical centre line through (0, 10) of half-length 1.05 x 190.
const parttest::Extents kSide{-13, -181.25, 533, 200};
const parttest::Extents kPlan{-13, -200, 533, 200};
const parttest::Extents kEnd{-200, -189.5, 200, 209.5};
// The plans of holes notching the sides 192 across: their centre lines reach 1.3 V(64)/2 past them.
const parttest::Extents kNotchedPlan{-13, -206.3, 533, 206.3};

const Box kHub{0, -70, -70, 120, 70, 70};
const Box kHousingBody{120, -180, -135, 440, 200, 135};
const Box kEndSection{440, -120, -100, 520, 120, 100};
const Box kFootStrip{120, -180, 135, 440, -155, 195};
const Box kWhole{0, -180, -200, 520, 200, 200};
// The simplified model: housing block, rib plates and the foot plate from the foot's start to the
// far end.
const Box kBlock{120, -155, -130, 520, 200, 130};
const Box kVerticalRibs{75, -110, -8, 120, 110, 8};
const Box kHorizontalRibs{75, -8, -110, 120, 8, 110};
const Box kFootPlate{80, -180, -200, 520, -155, 200};

const std::string kBody = "solid_surface_deepskyblue4";
const std::string kPlug = "solid_surface_azure3";

// The two-rib hub (V(67) = 20 exactly) and a value beside it, which keeps the four ribs.
const std::string kTwoRibs = "IVTEFU1KT-tworibs";
const std::string kNearTwenty = "V(67) = 20.000001  # not exactly 20: four ribs";

// The models of the main set, for their scaled copies, in which the slopes of the bands and the waist and the rib
// variant are no lengths.
const parttest::Row kDetailedModel{
    .values = "IVTEFU1KT", .code = 11, .at = kBom, .solids = 22, .styles = {{kBody, 19}, {kPlug, 3}}, .whole = kWhole};
const parttest::Row kSimplifiedModel{
    .values = "IVTEFU1KT", .code = 13, .at = kBom, .solids = 5, .styles = {{kBody, 5}}};
const std::vector<int> kNotLengths{27, 34, 46, 67};

const parttest::Table kTable(
    "IVTEFU1KT",
    {
        // Hub: body and four ribs; housing: 14 solids and the screw plug's three (its socket is as
        // deep as its edge radius, V(68) x 0.1 both, which leaves the second layer no depth).
        {.values = "IVTEFU1KT",
         .code = 11,
         .at = kBom,
         .solids = 22,
         .styles = {{kBody, 19}, {kPlug, 3}},
         .boxes = {kHub, kHousingBody, kEndSection, kFootStrip},
         .whole = kWhole},
        // A waist as wide as the housing (V(29) = V(66) = 260) leaves the side ribs and their two
        // blocks no room across it: the detailed model goes without those six, with a note (they
        // came out as "not built", naming no value, after six kernel message boxes).
        // A foot hole reaching out of its strip ahead of the face and into the edge band (V(64)/2 =
        // 13.25 about 7.5 from the face and 191.5 across, the strip to 202.5) cuts the strip's
        // corner off as a chip of 0.49 ("holds a sliver" before): the corner goes with the hole.
        {.values = "IVTEFU1KT",
         .label = "holeacrossstripcorner",
         .changes = "V(11) = 415\nV(37) = 383\nV(40) = 425\nV(43) = 120.5\nV(64) = 26.5\nV(65) = 297",
         .code = 11,
         .at = kBom,
         .solids = 22},
        {.values = "IVTEFU1KT",
         .label = "nowaist",
         .changes = "V(29) = 260",
         .code = 11,
         .note =
             "left out the side ribs and their blocks (the waist V(29) = 260 is as wide as the housing V(66) = 260)",
         .at = kBom,
         .solids = 16,
         .styles = {{kBody, 13}, {kPlug, 3}}},
        {.values = "IVTEFU1KT", .label = "nowaist", .changes = "V(29) = 260", .code = 21, .at = kBelowAxis},
        // The waist's edges meeting at the face (V(38) = V(40) = 220) run from the end section to the
        // face alone: the side view failed with error 121 in PNTI2E, naming no value.
        {.values = "IVTEFU1KT", .label = "waistmeetsatface", .changes = "V(40) = 220", .code = 21, .at = kBelowAxis},
        {.values = "IVTEFU1KT",
         .code = 13,
         .at = kBom,
         .solids = 5,
         .styles = {{kBody, 5}},
         .boxes = {kBlock, kHub, kVerticalRibs, kHorizontalRibs, kFootPlate}},
        {.values = "IVTEFU1KT", .code = 21, .at = kBelowAxis, .extents = kSide},
        {.values = "IVTEFU1KT", .code = 23, .at = kBelowAxis, .extents = kSide},
        {.values = "IVTEFU1KT", .code = 31, .at = kBelowFoot, .extents = kPlan},
        {.values = "IVTEFU1KT", .code = 33, .at = kBelowFoot, .extents = kPlan},
        {.values = "IVTEFU1KT", .code = 41, .at = kBelowAxis, .extents = kEnd},
        {.values = "IVTEFU1KT", .code = 43, .at = kBelowAxis, .extents = kEnd},
        {.values = "IVTEFU1KT", .code = 51, .at = kBelowAxis, .extents = kEnd},
        {.values = "IVTEFU1KT", .code = 53, .at = kBelowAxis, .extents = kEnd},
        {.values = "IVTEFU1KT", .code = 61, .at = kBelowFoot, .extents = kPlan},
        {.values = "IVTEFU1KT", .code = 63, .at = kBelowFoot, .extents = kPlan},
        // View 7 and view 8 are not served, after their records; other modes are refused before.
        {.values = "IVTEFU1KT", .code = 71, .status = kNotServed, .at = kBelowAxis},
        {.values = "IVTEFU1KT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVTEFU1KT", .code = 22, .status = kNotServed},
        {.values = "IVTEFU1KT", .code = 10, .status = kNotServed},
        // The two-rib hub: three hub solids in the detailed model, no horizontal rib plate in the
        // simplified one; the views place the two-rib pieces.
        {.values = kTwoRibs,
         .code = 11,
         .at = kBom,
         .solids = 20,
         .styles = {{kBody, 17}, {kPlug, 3}},
         .boxes = {kHub, kHousingBody, kEndSection, kFootStrip},
         .whole = kWhole},
        {.values = kTwoRibs,
         .code = 13,
         .at = kBom,
         .solids = 4,
         .styles = {{kBody, 4}},
         .boxes = {kBlock, kHub, kVerticalRibs, kFootPlate}},
        {.values = kTwoRibs, .code = 21, .at = kBelowAxis, .extents = kSide},
        {.values = kTwoRibs, .code = 31, .at = kBelowFoot, .extents = kPlan},
        {.values = kTwoRibs, .code = 41, .at = kBelowAxis, .extents = kEnd},
        {.values = kTwoRibs, .code = 61, .at = kBelowFoot, .extents = kPlan},
        // The band's top 70 level with the far bosses' middle V(33) + V(32)/2: the side view's line
        // across the bosses never met the band (error 121 in PNTI2E, naming no value; then refused
        // in that view alone): the band's line at the section now runs up from its top, and the
        // view draws as it does half a unit higher.
        {.values = "IVTEFU1KT",
         .label = "bossesAtBandTop",
         .changes = "V(33) = 60",
         .code = 21,
         .at = kBelowAxis,
         .extents = kSide},
        {.values = "IVTEFU1KT", .label = "bossesAboveBandTop", .changes = "V(33) = 60.5", .code = 21, .at = kBelowAxis},
        // Hub-end bosses starting at the face (V(39) = V(40) = 300) have no run: the side view
        // rounded their edges on the face into each other (error 123 in ARCF2E, naming no value)
        // and now leaves them out; every code draws the size.
        {.values = "IVTEFU1KT",
         .label = "bossesAtFace",
         .changes = "V(40) = 300",
         .code = 21,
         .at = kBelowAxis,
         .extents = kSide},
        {.values = "IVTEFU1KT",
         .label = "bossesAtFace",
         .changes = "V(40) = 300",
         .code = 11,
         .at = kBom,
         .solids = 22},
        {.values = "IVTEFU1KT", .label = "bossesAtFace", .changes = "V(40) = 300", .code = 13, .at = kBom, .solids = 5},
        {.values = "IVTEFU1KT", .label = "near20", .changes = kNearTwenty, .code = 13, .at = kBom, .solids = 5},
        {.values = "IVTEFU1KT",
         .label = "near20",
         .changes = kNearTwenty,
         .code = 21,
         .at = kBelowAxis,
         .extents = kSide},
        {.values = "IVTEFU1KT",
         .label = "near20",
         .changes = kNearTwenty,
         .code = 41,
         .at = kBelowAxis,
         .extents = kEnd},
        // A top V(17) as wide as the housing V(66) below the bevels' start V(18) = 330: the sides run
        // straight up to the top's corners (the end views' outline ran back down the side, error 123 in
        // ARCF2E naming no value, while the models built it).
        {.values = "IVTEFU1KT",
         .label = "sidetotop",
         .changes = "V(17) = 260\nV(62) = 324.5",
         .code = 41,
         .at = kBelowAxis,
         .extents = parttest::Extents{-200, -188.1125, 200, 152.6125}},
        {.values = "IVTEFU1KT",
         .label = "sidetotop",
         .changes = "V(17) = 260\nV(62) = 324.5",
         .code = 11,
         .at = kBom,
         .solids = 22},
        // A top at or below the bevels' start and wider than the housing: the bevels have no height
        // (V(18) = V(62), the outline ran out along the top's level and back: error 123 in ARCF2E)
        // or would slant down round a lip above the side (the outline crossed itself, silently);
        // the housing is a block V(66) wide up to its top in every code.
        {.values = "IVTEFU1KT",
         .label = "flatbevels",
         .changes = "V(17) = 237\nV(18) = 373\nV(62) = 373\nV(66) = 231.5",
         .code = 41,
         .at = kBelowAxis,
         .extents = parttest::Extents{-200, -189.325, 200, 202.325}},
        // Without bevels the side view's face above the waist opens through the top (its line at the
        // bevels' start lay on the top, rounded into the end section's corner below it).
        {.values = "IVTEFU1KT",
         .label = "flatbevels",
         .changes = "V(17) = 237\nV(18) = 373\nV(62) = 373\nV(66) = 231.5",
         .code = 21,
         .at = kBelowAxis,
         .extents = parttest::Extents{-13, -181.25, 533, 193}},
        // A top narrower than the housing below the bevels' start (V(62) = 320 against V(18) = 330)
        // lies in a trough between the sides, which stand up to V(18) in the models: the side view
        // ends there too (it drew the top at V(62), the face's line above it).
        {.values = "IVTEFU1KT",
         .label = "ledge",
         .changes = "V(62) = 320",
         .code = 21,
         .at = kBelowAxis,
         .extents = parttest::Extents{-13, -181.25, 533, 150}},
        {.values = "IVTEFU1KT",
         .label = "ledge",
         .changes = "V(62) = 320",
         .code = 11,
         .at = kBom,
         .solids = 22,
         .boxes = {{120, -180, -135, 440, 150, 135}}},
        {.values = "IVTEFU1KT",
         .label = "ledge",
         .changes = "V(62) = 320",
         .code = 13,
         .at = kBom,
         .solids = 5,
         .boxes = {{120, -155, -130, 520, 150, 130}}},
        {.values = "IVTEFU1KT", .label = "ledge", .changes = "V(62) = 320", .code = 51, .at = kBelowAxis},
        // The end section stands in front of the housing in the view from the far end: where it
        // reaches out of the housing's outline, the outline behind it is left out and its own edges
        // outside close the outline seen (the top line, bevels and fillets were drawn through it).
        // Reaching 80 above the top (y = 280): the two top lines end on its sides, its four upper
        // edges outside the housing join the outline (35 lines before, 37 now).
        {.values = "IVTEFU1KT",
         .label = "sectionabovetop",
         .changes = "V(13) = 400",
         .code = 51,
         .at = kBelowAxis,
         .counts = {{"LINE w1", 37}, {"ARC", 8}},
         .extents = parttest::Extents{-200, -189.5, 200, 280}},
        // A top 150 wide at y = 70, inside the section's band (100 to each side) up to its corners:
        // the top's two fillets lie behind it (8 arcs before, 6 now); the bevels rising to the
        // housing's sides at y = 150 end on its upper edges.
        {.values = "IVTEFU1KT",
         .label = "narrowlowtop",
         .changes = "V(17) = 150\nV(62) = 250",
         .code = 51,
         .at = kBelowAxis,
         .counts = {{"LINE w1", 35}, {"ARC", 6}},
         .extents = parttest::Extents{-200, -186.25, 200, 138.9019684}},
        // A section 280 wide, 10 out of the housing's sides to each: the sides end on its corners,
        // its edges outside close the outline, and the side features behind it are left out (35
        // lines before, 31 now).
        {.values = "IVTEFU1KT",
         .label = "sectionwider",
         .changes = "V(12) = 280",
         .code = 51,
         .at = kBelowAxis,
         .counts = {{"LINE w1", 31}, {"ARC", 8}},
         .extents = kEnd},
        // A top as wide as the section's band, lying in the trough between the sides: the top is
        // wholly behind it, the fillets where the bevels come back down to it end on its upper edges.
        {.values = "IVTEFU1KT",
         .label = "toptrough",
         .changes = "V(62) = 250",
         .code = 51,
         .at = kBelowAxis,
         .counts = {{"LINE w1", 35}, {"ARC", 8}},
         .extents = parttest::Extents{-200, -186.25, 200, 127.4271412}},
        {.values = "IVTEFU1KT",
         .label = "bevellip",
         .changes = "V(17) = 260\nV(62) = 300\nV(66) = 231.5",
         .code = 51,
         .at = kBelowAxis,
         .extents = parttest::Extents{-200, -187.5, 200, 127.5}},
        {.values = "IVTEFU1KT",
         .label = "bevellip",
         .changes = "V(17) = 260\nV(62) = 300\nV(66) = 231.5",
         .code = 13,
         .at = kBom,
         .solids = 5,
         .boxes = {{120, -155, -115.75, 520, 120, 115.75}}},
        // The simplified model: ribs that narrow past the collar's axis (2 V(50) against the
        // collar's radius 70) are refused by name, just inside they build. Foot holes whose centres
        // lie out of the foot (201 against 200) notch its side as those inside do, in every code;
        // holes beside it, their edge on its side (V(37) = 422), bore nothing and are left out.
        {.values = "IVTEFU1KT",
         .label = "ribspastaxis",
         .changes = "V(50) = 36",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID13: the ribs' start V(50) = 36 after the collar's start must "
                  "be less than V(23)/4 = 35: the ribs narrow by 2 V(50) from the collar's edge"},
        {.values = "IVTEFU1KT", .label = "ribsnearaxis", .changes = "V(50) = 34", .code = 13, .at = kBom, .solids = 5},
        {.values = "IVTEFU1KT", .label = "footholesout", .changes = "V(37) = 402", .code = 13, .at = kBom, .solids = 5},
        // Notches in the sides nearer a corner than its rounding V(51) = 10 (the foot starting
        // V(63) = 15 before the first hole, 4 behind it; 3 and 4 left to the corners) were refused:
        // the plans round those corners by nine tenths of the room left, in every code. A hole
        // reaching the foot's end (x = 322 against 320) is refused by name.
        {.values = "IVTEFU1KT",
         .label = "footholesatcorner",
         .changes = "V(37) = 402\nV(63) = 15",
         .code = 41,
         .at = kBelowAxis,
         .extents = parttest::Extents{-201, -189.5, 201, 209.5}},
        {.values = "IVTEFU1KT",
         .label = "holesnearcorners",
         .changes = "V(37) = 384\nV(43) = 95\nV(63) = 14",
         .code = 31,
         .at = kBelowFoot,
         .extents = kNotchedPlan},
        {.values = "IVTEFU1KT",
         .label = "holesnearcorners",
         .changes = "V(37) = 384\nV(43) = 95\nV(63) = 14",
         .code = 61,
         .at = kBelowFoot,
         .extents = kNotchedPlan},
        {.values = "IVTEFU1KT",
         .label = "holesnearcorners",
         .changes = "V(37) = 384\nV(43) = 95\nV(63) = 14",
         .code = 11,
         .at = kBom,
         .solids = 22,
         .stepSolids = 26},
        {.values = "IVTEFU1KT",
         .label = "holesatend",
         .changes = "V(37) = 384\nV(43) = 89",
         .code = 31,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_VIEW3: the foot holes of diameter V(64) = 22 at V(37)/2 = 192 across, "
                  "V(40) - V(43) = 311 and V(65) = 250 before it from the face, notch the foot's side V(11)/2 = 200 "
                  "and must lie between its start at -19 and its end at V(40) - V(35) = 320"},
        // Their notches cut the edge bands (V(54) = 5 wide along the side) through: each band is
        // written in three pieces; the holes' centre crosses reach 1.3 V(64)/2 past their centres.
        {.values = "IVTEFU1KT",
         .label = "footholesout",
         .changes = "V(37) = 410",
         .code = 11,
         .at = kBom,
         .solids = 22,
         .stepSolids = 26},
        {.values = "IVTEFU1KT",
         .label = "footholesout",
         .changes = "V(37) = 410",
         .code = 31,
         .at = kBelowFoot,
         .extents = parttest::Extents{-13, -219.3, 533, 219.3}},
        // Holes wholly beside the foot (from 200 out at V(37) = 422) bore nothing: every code
        // refused them; they are left out, the models with a note, the views drawing nothing of them.
        {.values = "IVTEFU1KT",
         .label = "footholesbeside",
         .changes = "V(37) = 422",
         .code = 13,
         .note = "left out the foot holes (they lie wholly beside the foot, V(64) = 22 wide at V(37)/2 = 211 across, "
                 "out from its side V(11)/2 = 200)",
         .at = kBom,
         .solids = 5},
        {.values = "IVTEFU1KT",
         .label = "footholesbeside",
         .changes = "V(37) = 422",
         .code = 11,
         .note = "left out the foot holes (they lie wholly beside the foot, V(64) = 22 wide at V(37)/2 = 211 across, "
                 "out from its side V(11)/2 = 200)",
         .at = kBom,
         .solids = 22},
        {.values = "IVTEFU1KT", .label = "footholesbeside", .changes = "V(37) = 422", .code = 31, .at = kBelowFoot},
        {.values = "IVTEFU1KT", .label = "footholesbeside", .changes = "V(37) = 422", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU1KT", .label = "footholesbeside", .changes = "V(37) = 422", .code = 21, .at = kBelowAxis},
        // A foot that starts at the housing face (V(63) + V(65) + V(43) = V(40)) has no ends ahead of
        // it: the model goes without them, naming them (it failed with "the foot end 1 was not built").
        {.values = "IVTEFU1KT",
         .label = "footatface",
         .changes = "V(63) = 40",
         .code = 11,
         .note = "left out the foot ends (V(63) + V(65) + V(43) = 400 is the housing's length V(40) = 400: the foot "
                 "starts at the housing face)",
         .at = kBom,
         .solids = 20},
        // Second holes whose centres lie past the foot's far end (x = 445 against 440) notch it.
        {.values = "IVTEFU1KT",
         .label = "holespastend",
         .changes = "V(43) = 75",
         .code = 61,
         .at = kBelowFoot,
         .extents = kPlan},
        {.values = "IVTEFU1KT", .label = "holespastend", .changes = "V(43) = 75", .code = 11, .at = kBom, .solids = 22},
        // Holes 1.5 off the housing's wall (130) cut into its edge rounded by V(54) = 5 and are bored
        // through the housing body's foot as well; 1 under the wall they would have no mouth on the
        // foot: every code refused them; they are left out, the models with a note, the views
        // drawing nothing of them.
        {.values = "IVTEFU1KT", .label = "holesatwall", .changes = "V(37) = 283", .code = 11, .at = kBom, .solids = 22},
        {.values = "IVTEFU1KT", .label = "holesatwall", .changes = "V(37) = 283", .code = 31, .at = kBelowFoot},
        {.values = "IVTEFU1KT", .label = "holesunderwall", .changes = "V(37) = 279", .code = 21, .at = kBelowAxis},
        {.values = "IVTEFU1KT", .label = "holesunderwall", .changes = "V(37) = 279", .code = 31, .at = kBelowFoot},
        {.values = "IVTEFU1KT", .label = "holesunderwall", .changes = "V(37) = 279", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU1KT",
         .label = "holesunderwall",
         .changes = "V(37) = 279",
         .code = 11,
         .note = "left out the foot holes (they reach in under the housing's wall V(66)/2 = 130, V(64) = 22 wide at "
                 "V(37)/2 = 139.5 across from 128.5: under the wall a hole has no mouth on the foot)",
         .at = kBom,
         .solids = 22},
        {.values = "IVTEFU1KT",
         .label = "holesunderwall",
         .changes = "V(37) = 279",
         .code = 13,
         .note = "left out the foot holes (they reach in under the housing's wall V(66)/2 = 130, V(64) = 22 wide at "
                 "V(37)/2 = 139.5 across from 128.5: under the wall a hole has no mouth on the foot)",
         .at = kBom,
         .solids = 5},
        // Holes ahead of the housing face (in the foot ends) or reaching into the foot's edge bands
        // are bored through the pieces they cross.
        {.values = "IVTEFU1KT",
         .label = "holesahead",
         .changes = "V(65) = 330  # first holes 40 ahead of the face",
         .code = 11,
         .at = kBom,
         .solids = 22},
        {.values = "IVTEFU1KT", .label = "holesahead", .changes = "V(65) = 330", .code = 13, .at = kBom, .solids = 5},
        {.values = "IVTEFU1KT",
         .label = "holesinbands",
         .changes = "V(37) = 376  # holes to 199 across, past the edge bands' start (195)",
         .code = 11,
         .at = kBom,
         .solids = 22},
        // Holes reaching past the foot's side notch it: bored through the plate and the strips
        // (the edge bands cut in two at each), their arcs and the side's pieces in the plans, the
        // notches' ends in the side view, their inner edges alone in the end views.
        {.values = "IVTEFU1KT",
         .label = "holesnotch",
         .changes = "V(37) = 384  # holes to 203 across, past the foot's side (200)",
         .code = 11,
         .at = kBom,
         .solids = 22,
         .stepSolids = 26},
        {.values = "IVTEFU1KT", .label = "holesnotch", .changes = "V(37) = 384", .code = 13, .at = kBom, .solids = 5},
        {.values = "IVTEFU1KT", .label = "holesnotch", .changes = "V(37) = 384", .code = 21, .at = kBelowAxis},
        {.values = "IVTEFU1KT", .label = "holesnotch", .changes = "V(37) = 384", .code = 31, .at = kBelowFoot},
        {.values = "IVTEFU1KT", .label = "holesnotch", .changes = "V(37) = 384", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU1KT", .label = "holesnotch", .changes = "V(37) = 384", .code = 61, .at = kBelowFoot},
        // Second holes reaching past the foot's far end (at the end section) notch it likewise; the
        // view from the far end shows the notches' ends.
        {.values = "IVTEFU1KT",
         .label = "holesnotchend",
         .changes = "V(43) = 85  # second holes at x = 435, past the foot's end (440) by 6",
         .code = 11,
         .at = kBom,
         .solids = 22},
        {.values = "IVTEFU1KT", .label = "holesnotchend", .changes = "V(43) = 85", .code = 21, .at = kBelowAxis},
        {.values = "IVTEFU1KT", .label = "holesnotchend", .changes = "V(43) = 85", .code = 31, .at = kBelowFoot},
        {.values = "IVTEFU1KT", .label = "holesnotchend", .changes = "V(43) = 85", .code = 51, .at = kBelowAxis},
        {.values = "IVTEFU1KT", .label = "holesnotchend", .changes = "V(43) = 85", .code = 61, .at = kBelowFoot},
        // Such notches 4 from the foot's side (V(37)/2 + V(64)/2 = 196 against 200), within its
        // corners' rounding V(51) = 10: refused before, the plans round the corners by less.
        {.values = "IVTEFU1KT",
         .label = "endnotchnearcorner",
         .changes = "V(37) = 370\nV(43) = 85",
         .code = 31,
         .at = kBelowFoot},
        {.values = "IVTEFU1KT",
         .label = "endnotchnearcorner",
         .changes = "V(37) = 370\nV(43) = 85",
         .code = 51,
         .at = kBelowAxis},
        {.values = "IVTEFU1KT",
         .label = "endnotchnearcorner",
         .changes = "V(37) = 370\nV(43) = 85",
         .code = 11,
         .at = kBom,
         .solids = 22,
         .stepSolids = 24},  // the holes cut the strips' far corners off: a piece of their own each
        {.values = "IVTEFU1KT", .label = "footholesin", .changes = "V(37) = 366", .code = 13, .at = kBom, .solids = 5},
        // The hub's collar starting inside the housing (V(42) = 100 against V(40) = 400) is buried in
        // it, and so are the ribs V(50) after it: every code refused the size; the hub is its cone
        // up to the face now, the models naming the ribs left out, the views drawing none.
        {.values = "IVTEFU1KT",
         .label = "collarinside",
         .changes = "V(42) = 100",
         .code = 11,
         .note = "left out the hub's ribs (they start V(50) = 15 after the collar's start V(42) = 100 from the far "
                 "end, at or behind the housing face V(40) = 400 from it)",
         .at = kBom,
         .solids = 18},
        {.values = "IVTEFU1KT",
         .label = "collarinside",
         .changes = "V(42) = 100",
         .code = 13,
         .note = "left out the hub's ribs (they start V(50) = 15 after the collar's start V(42) = 100 from the far "
                 "end, at or behind the housing face V(40) = 400 from it)",
         .at = kBom,
         .solids = 3},
        {.values = "IVTEFU1KT", .label = "collarinside", .changes = "V(42) = 100", .code = 21, .at = kBelowAxis},
        {.values = "IVTEFU1KT", .label = "collarinside", .changes = "V(42) = 100", .code = 41, .at = kBelowAxis},
        // Ribs starting V(50) = 15 after a collar that leaves the face only 10 before it would start
        // inside the housing: the hub keeps its collar and goes without them, in both rib variants.
        {.values = "IVTEFU1KT",
         .label = "ribsbehindface",
         .changes = "V(42) = 410",
         .code = 11,
         .note = "left out the hub's ribs (they start V(50) = 15 after the collar's start V(42) = 410 from the far "
                 "end, at or behind the housing face V(40) = 400 from it)",
         .at = kBom,
         .solids = 18},
        {.values = "IVTEFU1KT", .label = "ribsbehindface", .changes = "V(42) = 410", .code = 21, .at = kBelowAxis},
        {.values = "IVTEFU1KT-tworibs",
         .label = "ribsbehindface",
         .changes = "V(42) = 410",
         .code = 31,
         .at = kBelowFoot},
        {.values = "IVTEFU1KT-tworibs",
         .label = "ribsbehindface",
         .changes = "V(42) = 410",
         .code = 41,
         .at = kBelowAxis},
        {.values = "IVTEFU1KT-tworibs",
         .label = "ribsbehindface",
         .changes = "V(42) = 410",
         .code = 13,
         .note = "left out the hub's ribs (they start V(50) = 15 after the collar's start V(42) = 410 from the far "
                 "end, at or behind the housing face V(40) = 400 from it)",
         .at = kBom,
         .solids = 3},
        // A housing top below the waist's upper flank (33 against 62.2): the detailed model refused
        // it, the views and the simplified model drew the waist through the top; every code refuses it.
        {.values = "IVTEFU1KT",
         .label = "toplowerthanwaist",
         .changes = "V(62) = 213",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_VIEW4: the housing's top V(62) - V(61) = 33 must lie above the waist's upper "
                  "flank, which ends at V(45) + V(36) tan V(46) = 62.2484"},
        {.values = "IVTEFU1KT",
         .label = "toplowerthanwaist",
         .changes = "V(62) = 213",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID13: the housing's top V(62) - V(61) = 33 must lie above the waist's "
                  "upper flank"},
        // A screw plug wholly above the housing's top (V(58) = 216, 30 across, the top at 200) hung
        // in the air: the detailed model goes without it, naming it, and view 4 draws none; one
        // whose circle reaches onto the face (V(58) = 214) is built.
        {.values = "IVTEFU1KT",
         .label = "plugofftop",
         .changes = "V(58) = 216",
         .code = 11,
         .note = "left out the screw plug (it stands wholly off the housing's face, V(68) = 30 across at V(59) = 60 to "
                 "the side and V(58) = 216 up, clear of the face V(66) = 260 wide, its bevels from V(18) - V(61) = 150 "
                 "to the top V(17) = 200 wide at V(62) - V(61) = 200)",
         .at = kBom,
         .solids = 19},
        {.values = "IVTEFU1KT", .label = "plugofftop", .changes = "V(58) = 216", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU1KT", .label = "plugontop", .changes = "V(58) = 214", .code = 11, .at = kBom, .solids = 22},
        // A collar starting at the hub's end or before it (V(42) = 520, 540 against V(41) = 520) is
        // cut where the hub begins: every code refused it; it now starts at the hub's end, the hub's
        // cone of no length. A housing as long as the part leaves no hub: refused in every code.
        {.values = "IVTEFU1KT", .label = "collaratend", .changes = "V(42) = 520", .code = 21, .at = kBelowAxis},
        {.values = "IVTEFU1KT",
         .label = "collarbeforeend",
         .changes = "V(42) = 540",
         .code = 21,
         .at = kBelowAxis,
         .extents = kSide},
        {.values = "IVTEFU1KT", .label = "collarbeforeend", .changes = "V(42) = 540", .code = 31, .at = kBelowFoot},
        {.values = "IVTEFU1KT", .label = "collarbeforeend", .changes = "V(42) = 540", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU1KT",
         .label = "collarbeforeend",
         .changes = "V(42) = 540",
         .code = 11,
         .at = kBom,
         .solids = 22},
        // The collar's end is then the hub's: a free end wider than the cone's other end (V(21) =
        // 120 against V(22) = 100) no longer folds the hub's outline back on itself.
        {.values = "IVTEFU1KT",
         .label = "collarbeforewideend",
         .changes = "V(42) = 540\nV(21) = 120",
         .code = 11,
         .at = kBom,
         .solids = 22},
        {.values = "IVTEFU1KT",
         .label = "collarbeforeend",
         .changes = "V(42) = 540",
         .code = 13,
         .at = kBom,
         .solids = 5},
        // The simplified hub is then the collar alone: with a collar narrower than the cylinder
        // V(22) before it (120 against 130) the end face's two lines ran back over each other, and
        // the hub's faces reached past the box the kernel gave it.
        {.values = "IVTEFU1KT",
         .label = "collarbeforewidecylinder",
         .changes = "V(42) = 540\nV(22) = 130\nV(23) = 120",
         .code = 13,
         .at = kBom,
         .solids = 5},
        {.values = "IVTEFU1KT",
         .label = "collarbeforewidecylinder",
         .changes = "V(42) = 540\nV(22) = 130\nV(23) = 120",
         .code = 11,
         .at = kBom,
         .solids = 22},
        {.values = "IVTEFU1KT",
         .label = "housingaslong",
         .changes = "V(40) = 520",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID13: the housing's length V(40) = 520 must be less than the overall "
                  "length V(41) = 520: the hub runs from its free end to the housing face"},
        // A rib thicker than the collar has no section where it meets the collar.
        // Ribs a hundredth thick were built, came out flat in the file and were left out of
        // it, said only in the report: refused naming the value.
        {.values = "IVTEFU1KT",
         .label = "thinrib",
         .changes = "V(20) = 0.01",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID11_PART1: the ribs' thickness V(20) = 0.01 must be at least a "
                  "thousandth of the overall length V(41) = 520: thinner ribs are flat at the precision of "
                  "the model's file"},
        // A hub without its ribs (a collar buried in the housing) has no thin ribs to refuse.
        {.values = "IVTEFU1KT",
         .label = "thinribburied",
         .changes = "V(20) = 0.01\nV(42) = 100",
         .code = 11,
         .note = "left out the hub's ribs (they start V(50) = 15 after the collar's start V(42) = 100 from the far "
                 "end, at or behind the housing face V(40) = 400 from it)",
         .at = kBom,
         .solids = 18},
        {.values = "IVTEFU1KT",
         .label = "thickrib",
         .changes = "V(20) = 150  # thicker than the collar (140)",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID11: the rib thickness V(20) = 150 must be less than the "
                  "collar's diameter V(23) = 140"},
        // Slanted bands parallel to the foot's top meet it nowhere, and foot edge bands of no
        // width have no volume: refused before anything is built.
        {.values = "IVTEFU1KT",
         .label = "flatbands",
         .changes = "V(27) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID11: the slanted bands' angle V(27) = 0 must lie strictly "
                  "between 0 and 180 degrees"},
        {.values = "IVTEFU1KT",
         .label = "noedgebands",
         .changes = "V(54) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID11: the foot edge bands' width V(54) = 0 must be greater "
                  "than 0"},
        // A waist flank falling to the foot's top or below, or rising to the bevels or above
        // (upright: without end), crosses them.
        {.values = "IVTEFU1KT",
         .label = "lowerupright",
         .changes = "V(34) = 90",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID11: the waist's lower flank at V(34) = 90 degrees does not end "
                  "above the foot's top V(60) - V(61) = -155: it falls from the waist's lower edge V(33) - "
                  "V(31) - V(30) = -60 over V(36) = 140"},
        {.values = "IVTEFU1KT",
         .label = "lowersteep",
         .changes = "V(34) = 40  # 140 tan 40 = 117.5 below -60: under the foot's top (-155)",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID11: the waist's lower flank at V(34) = 40 degrees does not end "
                  "above the foot's top V(60) - V(61) = -155: it falls from the waist's lower edge V(33) - "
                  "V(31) - V(30) = -60 over V(36) = 140"},
        {.values = "IVTEFU1KT",
         .label = "upperupright",
         .changes = "V(46) = 90",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID11: the waist's upper flank at V(46) = 90 degrees does not end "
                  "below the bevels V(18) - V(61) = 150: it rises from the waist's upper edge V(45) = 50 over "
                  "V(36) = 140"},
        // Copies with every length a hundredfold and a hundredth stay valid, closed and outward.
        // The views draw the bands and the waist the model builds: refused on the same values.
        {.values = "IVTEFU1KT",
         .label = "lowerupright",
         .changes = "V(34) = 90",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_VIEW2: the waist's lower flank at V(34) = 90 degrees does not end "
                  "above the foot's top"},
        {.values = "IVTEFU1KT",
         .label = "upperupright",
         .changes = "V(46) = 90",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_VIEW4: the waist's upper flank at V(46) = 90 degrees does not end "
                  "below the bevels"},
        {.values = "IVTEFU1KT",
         .label = "upperupright",
         .changes = "V(46) = 90",
         .code = 51,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_VIEW5: the waist's upper flank at V(46) = 90"},
        {.values = "IVTEFU1KT",
         .label = "flatbands",
         .changes = "V(27) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_VIEW4: the slanted bands' angle V(27) = 0 must lie strictly between "
                  "0 and 180 degrees"},
        {.values = "IVTEFU1KT",
         .label = "upperflat",
         .changes = "V(46) = 0  # upper flank level with the waist edge",
         .code = 21,
         .at = kBelowAxis},
        // Values the detailed model has no solid for, refused by name before anything is built (it
        // named only the solids not built, or delivered one open, flat or in two pieces): a recess
        // of no width, a foot too thin, a band outside the foot, a collar beyond the hub's end, a
        // hub pinched to a point. A band of no width is none and builds; holes far off the strips,
        // beside the foot, bore nothing and are left out.
        {.values = "IVTEFU1KT",
         .label = "norecesswidth",
         .changes = "V(57) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID11: the recess in the foot underside, V(57) = 0 wide and V(56) = "
                  "5 high under 45 degrees, must be wider than 2 V(56)"},
        {.values = "IVTEFU1KT",
         .label = "thinfoot",
         .changes = "V(60) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID11: the foot's thickness V(60) = 0.001 must be above 0.0104: a "
                  "model whose overall length V(41) = 520 holds no solid thinner"},
        {.values = "IVTEFU1KT",
         .label = "holesoff",
         .changes = "V(37) = 1320",
         .code = 11,
         .note = "left out the foot holes (they lie wholly beside the foot, V(64) = 22 wide at V(37)/2 = 660 across, "
                 "out from its side V(11)/2 = 200)",
         .at = kBom,
         .solids = 22},
        {.values = "IVTEFU1KT",
         .label = "bandoutside",
         .changes = "V(24) = 640",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID11: the slanted band, V(26) = 20 wide along V(25) = 60 at V(27) "
                  "= 60 degrees from V(24)/2 = 320, meets the underside at 308.453 across, outside the foot "
                  "V(11)/2 = 200"},
        {.values = "IVTEFU1KT",
         .label = "collarbeyond",
         .changes = "V(42) = 0",
         .code = 11,
         .note = "left out the hub's ribs (they start V(50) = 15 after the collar's start V(42) = 0 from the far "
                 "end, at or behind the housing face V(40) = 400 from it)",
         .at = kBom,
         .solids = 18},
        {.values = "IVTEFU1KT",
         .label = "pinchedhub",
         .changes = "V(22) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID11: the hub's diameter at the collar's start V(22) = 0 must be "
                  "above 0.0104: a model whose overall length V(41) = 520 holds no solid thinner"},
        {.values = "IVTEFU1KT", .label = "noband", .changes = "V(26) = 0", .code = 11, .at = kBom},
        // Views: a collar circle beyond the ribs' reach, an arc at the ribs' start narrower than
        // them (the 2D interface's routines failed, naming no value); the collar refused alike by
        // the model, which built it where the hub-end view refused it. Ribs wholly within the collar,
        // their corners at the square root of 220^2 + 16^2 = 220.58 across, are buried in it: every
        // code goes without them (each refused the collar); a collar between their reach and their
        // corners leaves slivers of them standing out, refused.
        {.values = "IVTEFU1KT", .label = "widecollar", .changes = "V(23) = 560", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU1KT", .label = "widecollar", .changes = "V(23) = 560", .code = 21, .at = kBelowAxis},
        {.values = "IVTEFU1KT",
         .label = "widecollarmodel",
         .changes = "V(23) = 259.5",
         .code = 11,
         .note = "left out the hub's ribs (V(20) = 16 thick, their reach V(19) = 220 lies within the collar V(23) = "
                 "259.5, their corners at 220.581 across)",
         .at = kBom,
         .solids = 18},
        {.values = "IVTEFU1KT-tworibs",
         .label = "shortribs",
         .changes = "V(19) = 119",
         .code = 13,
         .note = "left out the hub's ribs (V(20) = 16 thick, their reach V(19) = 119 lies within the collar V(23) = "
                 "140, their corners at 120.071 across)",
         .at = kBom,
         .solids = 3},
        {.values = "IVTEFU1KT-tworibs", .label = "shortribs", .changes = "V(19) = 119", .code = 31, .at = kBelowFoot},
        {.values = "IVTEFU1KT",
         .label = "ribslivers",
         .changes = "V(23) = 220.3",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_VIEW4: the rib thickness V(20) = 16 must be less than the collar's "
                  "diameter V(23) = 220.3, and it less than the ribs' reach V(19) = 220: the ribs rise from the "
                  "collar's edge to their reach (within the collar, their corners at the square root of V(19)^2 + "
                  "V(20)^2 = 220.581 across would stand out of it)"},
        {.values = "IVTEFU1KT",
         .label = "ribslivers",
         .changes = "V(23) = 220.3",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID11: the rib thickness V(20) = 16 must be less than the collar's "
                  "diameter V(23) = 220.3"},
        {.values = "IVTEFU1KT",
         .label = "smallribarc",
         .changes = "V(47) = 0.001",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_VIEW2: the arc at the ribs' start V(47) = 0.001 must be at least half "
                  "the rib thickness V(20)/2 = 8"},
        // Outlines a value of 0 (or fillets too large for their side) leave a side of no length
        // that the 2D interface could not round (error 123, naming no value): refused by name.
        {.values = "IVTEFU1KT",
         .label = "nofootwidth",
         .changes = "V(11) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_VIEW3: the foot's width V(11) = 0 must be above 0"},
        {.values = "IVTEFU1KT",
         .label = "notopwidth",
         .changes = "V(17) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_VIEW5: the housing top's width V(17) = 0 must be above 0"},
        {.values = "IVTEFU1KT",
         .label = "flatfootview",
         .changes = "V(60) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_VIEW2: the foot's thickness V(60) = 0 must be above 0"},
        {.values = "IVTEFU1KT",
         .label = "nohousingwidth",
         .changes = "V(66) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_VIEW3: the housing's width V(66) = 0 must be above 0"},
        {.values = "IVTEFU1KT",
         .label = "bandfillets",
         .changes = "V(28) = 20  # the bands are 20 wide",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_VIEW4: the bands' fillets V(28) = 20 must be below V(26)/2 = 10"},
        // Fillets of half the bands' width are refused by every code (the models built them).
        {.values = "IVTEFU1KT",
         .label = "halfbandfillets",
         .changes = "V(26) = 10  # the fillets 5",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID11: the bands' fillets V(28) = 5 must be below V(26)/2 = 5"},
        {.values = "IVTEFU1KT",
         .label = "halfbandfillets",
         .changes = "V(26) = 10",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU1KT: IVTEFU1KT_SOLID13: the bands' fillets V(28) = 5 must be below V(26)/2 = 5"},
        // Slanted bands of no width are none in the end view too; fillets just under half the
        // bands' width still fit.
        {.values = "IVTEFU1KT",
         .label = "noband",
         .changes = "V(26) = 0",
         .code = 41,
         .at = kBelowAxis,
         .extents = kEnd},
        {.values = "IVTEFU1KT",
         .label = "bandfilletsfit",
         .changes = "V(28) = 9.9",
         .code = 41,
         .at = kBelowAxis,
         .extents = kEnd},
        parttest::scaledCopy(kDetailedModel, parttest::kHundredfold, kNotLengths),
        parttest::scaledCopy(kDetailedModel, parttest::kHundredth, kNotLengths),
        parttest::scaledCopy(kSimplifiedModel, parttest::kHundredfold, kNotLengths),
        parttest::scaledCopy(kSimplifiedModel, parttest::kHundredth, kNotLengths),
    });

PARTTEST_FAMILY_TABLE(IVTEFU1KT, kTable);

// Entities of the group that holds an entity of the key's words, by kind: {lines, arcs, circles}.
std::array<int, 3> groupHolding(const json& entities, const std::string& words) {
    std::string group;
    for (const auto& [key, n] : entities.items())
        if (key.rfind(words, 0) == 0) group = key.substr(key.rfind(' '));
    std::array<int, 3> kinds{};
    for (const auto& [key, n] : entities.items()) {
        if (group.empty() || key.size() < group.size() ||
            key.compare(key.size() - group.size(), group.size(), group) != 0)
            continue;
        const int count = n.get<int>();
        if (key.rfind("LINE", 0) == 0) kinds[0] += count;
        if (key.rfind("ARC", 0) == 0) kinds[1] += count;
        if (key.rfind("CIRCLE", 0) == 0) kinds[2] += count;
    }
    return kinds;
}

// V(67) = 20 exactly places the two-rib pieces: the side view loses the five lines that the
// four-rib piece draws beyond the two-rib one (20 against 15); 20.000001 keeps the four ribs.
TEST(IVTEFU1KT, TwoRibPiecesOnlyForTwentyExactly) {
    const int four = kTable.result("IVTEFU1KT", 21).count("LINE");
    EXPECT_EQ(kTable.result("IVTEFU1KT", 21, "near20").count("LINE"), four);
    EXPECT_EQ(four - kTable.result(kTwoRibs, 21).count("LINE"), 5);
}

// View 4 draws the four-rib hub into its second group (the group of the foot holes' section
// lines): 16 lines, 8 fillets and the three hub circles beside the housing's 24 lines and 6
// arcs. With two ribs the group keeps the housing alone and the hub comes from its piece.
TEST(IVTEFU1KT, EndViewFourDrawsNoInlineHubForTwoRibs) {
    const auto inlineHub = groupHolding(kTable.result("IVTEFU1KT", 41).report["entities"], "LINE w3 f4");
    EXPECT_EQ(inlineHub, (std::array<int, 3>{40, 14, 3}));
    EXPECT_EQ(groupHolding(kTable.result("IVTEFU1KT", 41, "near20").report["entities"], "LINE w3 f4"), inlineHub);
    EXPECT_EQ(groupHolding(kTable.result(kTwoRibs, 41).report["entities"], "LINE w3 f4"),
              (std::array<int, 3>{24, 6, 0}));
}

// The foot's inner edge ahead of the housing in view 6 lies at V(57)/2 - (V(25)/2) cos(V(27))
// across (to the 1e-6 of the drawing file): it ends at the housing face (x = 120) on both sides.
TEST(IVTEFU1KT, ViewSixFootEdgeAtTheRecessLessHalfTheBand) {
    const double y = 160.0 / 2 - (60.0 / 2) * std::cos(60 * 0.01745329238474369);
    const parttest::Drawing& d = kTable.result("IVTEFU1KT", 61).drawing;
    EXPECT_EQ(d.lineEndsAt(120, y, 1e-6), 2);
    EXPECT_EQ(d.lineEndsAt(120, -y, 1e-6), 2);
}

// Foot holes left out beside the foot draw nothing: no circle or notch of radius 11 in the plan,
// no hidden edges nor centre lines in the side and end views (the main set's four edges and two
// centre lines in each).
TEST(IVTEFU1KT, FootHolesBesideDrawNothing) {
    const parttest::Drawing& plan = kTable.result("IVTEFU1KT", 31, "footholesbeside").drawing;
    EXPECT_EQ(plan.arcsOfRadius(11), 0);
    EXPECT_EQ(plan.circleRadii().count(11), 0u);
    for (int code : {21, 41}) {
        const parttest::Drawing& main = kTable.result("IVTEFU1KT", code).drawing;
        const parttest::Drawing& beside = kTable.result("IVTEFU1KT", code, "footholesbeside").drawing;
        EXPECT_EQ(main.of("LINE", false).size() - beside.of("LINE", false).size(), 6u) << code;
    }
}

// A collar starting before the hub's end is drawn from the hub's end, as one starting there is:
// the side view draws the same lines, as many as the main set's, within its extents.
TEST(IVTEFU1KT, CollarBeforeTheHubsEndStartsThere) {
    const parttest::Drawing& at = kTable.result("IVTEFU1KT", 21, "collaratend").drawing;
    const parttest::Drawing& before = kTable.result("IVTEFU1KT", 21, "collarbeforeend").drawing;
    EXPECT_EQ(at.of("LINE", false).size(), before.of("LINE", false).size());
    EXPECT_EQ(before.of("LINE", false).size(), kTable.result("IVTEFU1KT", 21).drawing.of("LINE", false).size());
}

// View 4 leaves out the screw plug off the housing's face: its head's circle, 30 across.
TEST(IVTEFU1KT, EndViewLeavesOutThePlugOffTheFace) {
    const size_t all = kTable.result("IVTEFU1KT", 41).drawing.circleRadii().count(15);
    EXPECT_GE(all, 1u);
    EXPECT_EQ(kTable.result("IVTEFU1KT", 41, "plugofftop").drawing.circleRadii().count(15), all - 1);
}

// Foot holes left out under the housing's wall draw nothing either: the plan none of their
// circles, the side and end views none of their edges and centre lines.
TEST(IVTEFU1KT, FootHolesUnderTheWallDrawNothing) {
    const parttest::Drawing& plan = kTable.result("IVTEFU1KT", 31, "holesunderwall").drawing;
    EXPECT_EQ(plan.arcsOfRadius(11), 0);
    EXPECT_EQ(plan.circleRadii().count(11), 0u);
    for (int code : {21, 41}) {
        const parttest::Drawing& main = kTable.result("IVTEFU1KT", code).drawing;
        const parttest::Drawing& under = kTable.result("IVTEFU1KT", code, "holesunderwall").drawing;
        EXPECT_EQ(main.of("LINE", false).size() - under.of("LINE", false).size(), 6u) << code;
    }
}

// Without bevels the side view's top is the outline's line alone, from the face's rounding V(54)
// to the end section's V(52): the face above the waist has no line of its own there (it ran on to
// 435, rounded by V(54) into the corner), and a top in a trough below the sides draws none.
TEST(IVTEFU1KT, SideViewWithoutBevelsEndsAtTheSidesTop) {
    const auto flat = kTable.result("IVTEFU1KT", 21, "flatbevels").drawing.horizontalAt(193);
    EXPECT_NEAR(flat.first, 125, 1e-6);
    EXPECT_NEAR(flat.second, 430, 1e-6);
    const parttest::Drawing& ledge = kTable.result("IVTEFU1KT", 21, "ledge").drawing;
    EXPECT_NEAR(ledge.horizontalAt(150).first, 125, 1e-6);
    EXPECT_NEAR(ledge.horizontalAt(150).second, 430, 1e-6);
    EXPECT_GT(ledge.horizontalAt(140).first, ledge.horizontalAt(140).second);
}

}  // namespace ivtefu1kt_test
