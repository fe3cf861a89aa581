// IVDMKURKT and IVDMKUGKT through the real part call: the tables of their codes with the extents
// of their views, worked out from the values, the solids and styles of their models (the upper
// body's inclined cut is a CSG difference), and the facts checked by hand.
//
// The value set (IVDMKURKT.values): base block 100 square from z = 0 to 70, upper body 140 wide
// from x = -45 to 155 up to 100, rails and lug beyond the block hanging to 55 and 57, fittings at
// x = 85, 110, 135 with their 2D tips at y = -80 (crowns at -52) and 3D base points at y = -95.
// IVDMKUGKT adds the plate with stem at fitting 1's tip: stem to -86, plate to -94.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "parttest/family_table.h"

namespace ivdmkurkt_test {

using nlohmann::json;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kBelow{0, -70};
const parttest::Point kBom{0, -70, 0};

// View 2: the axis line 105.5 either side of x = 52.5, the fittings' centre lines down to -85,
// the body's side at 70. View 7: the same mirrored left to right. Views 4 and 5: the profiles
// from the base (0) to the crown (100), the fitting rectangles at 80 across down to -80 with
// their centre lines to -85; view 4 turned about y. Views 3 and 6: the side outline from x = -50
// to 155, up to 100; view 6 adds the fittings from above at 80 with their crosses to 91; view 3
// turned about x. (The end profile's greatest width lies on fillets of the flanks; views 4 and 5
// are checked by their fittings' rectangles.)
const parttest::Extents kView2{-53, -85, 158, 70};
const parttest::Extents kView7{-158, -85, 53, 70};
const parttest::Extents kView3{-50, -100, 155, 0};
const parttest::Extents kView6{-50, 0, 155, 100};

const std::string kBlue = "solid_surface_deepskyblue4";
const std::string kGray = "solid_surface_darkslategray";

const std::string kFlat = "V(13) = 200  # crown chord above twice the crown radius";
const std::string kFlatFault = "the crown chord V13 = 200 does not lie within twice the crown radius V17 = 80";
const std::string kNoBlock = "V(37) = 0  # base block of no side";
const std::string kNoBlockFault = "the base block's side V(37) = 0 must be greater than 0";

// The body's five solids; each fitting gathers cylinder, two flat segments and collar (its bore
// within the flats' radius: no bore ring); mode 3 has three plain cylinders.
const parttest::Table kTable(
    "IVDMKURKT",
    {
        {.values = "IVDMKURKT", .code = 11, .at = kBom, .solids = 17, .styles = {{kBlue, 8}, {kGray, 9}}},
        {.values = "IVDMKURKT", .code = 13, .at = kBom, .solids = 8, .styles = {{kBlue, 8}}},
        {.values = "IVDMKURKT", .code = 21, .at = kBelow, .extents = kView2},
        {.values = "IVDMKURKT", .code = 31, .at = kBelow, .extents = kView3},
        {.values = "IVDMKURKT", .code = 41, .at = kBelow},
        {.values = "IVDMKURKT", .code = 51, .at = kBelow},
        {.values = "IVDMKURKT", .code = 61, .at = kBelow, .extents = kView6},
        {.values = "IVDMKURKT", .code = 71, .at = kBelow, .extents = kView7},
        {.values = "IVDMKURKT", .code = 73, .at = kBelow, .extents = kView7},
        // The lower-face edge ending on the side step (V(43) = V(44)): view 7's outline runs up the
        // step and back down it, with no corner to round (error 123 in ARCF2E, naming no value).
        {.values = "IVDMKURKT", .label = "edgeonstep", .changes = "V(43) = 195", .code = 71, .at = kBelow},
        // The mode test of the frame comes first: 12 and 14 give 3 before any record.
        {.values = "IVDMKURKT", .code = 12, .status = kNotServed},
        {.values = "IVDMKURKT", .code = 14, .status = kNotServed},
        {.values = "IVDMKURKT", .code = 1, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVDMKURKT", .code = 83, .status = kNotServed, .at = parttest::Point{0, 0}},
        // The fittings of views 2 and 7 from k = 40 and b3 = 20, below a body 120 wide that they reach into.
        {.values = "IVDMKURKT",
         .label = "k40",
         .changes = "V(23) = 40\nV(13) = 20\nV(12) = 120",
         .code = 21,
         .at = parttest::Point{0, -60}},
        // Fitting 3's bore: 0 builds its collar solid, one narrower than the kernel's tolerance
        // would leave a wall of no thickness about the axis (an invalid solid) and is refused.
        {.values = "IVDMKURKT",
         .label = "nobore",
         .changes = "V(31) = 0",
         .code = 11,
         .at = kBom,
         .solids = 17,
         .styles = {{kBlue, 8}, {kGray, 9}}},
        {.values = "IVDMKURKT",
         .label = "thinbore",
         .changes = "V(31) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: IVDMKURKT_SOLID11: the bore of fitting 3 V(31) = 0.001 must be 0 (no bore) or "
                  "above 0.002"},
        // A lug whose reach ends within the block and half its width beyond it (115) was not built in the
        // model, naming no value: only its round end stands out of the block, and every code builds that
        // end's disc (view 5 draws it as wide as its chord on the block's face, view 7 its arc); a lug
        // wider than the block would stand out of its sides, and every code refuses it.
        {.values = "IVDMKURKT", .label = "shortlug", .changes = "V(38) = 115", .code = 31, .at = kBelow},
        {.values = "IVDMKURKT", .label = "shortlug", .changes = "V(38) = 115", .code = 11, .at = kBom, .solids = 17},
        {.values = "IVDMKURKT", .label = "shortlug", .changes = "V(38) = 115", .code = 51, .at = kBelow},
        {.values = "IVDMKURKT", .label = "shortlug", .changes = "V(38) = 115", .code = 71, .at = kBelow},
        {.values = "IVDMKURKT",
         .label = "widelug",
         .changes = "V(38) = 150\nV(40) = 120",
         .code = 71,
         .status = kRefused,
         .fault = "IVDMKURKT: the lug's reach V38 = 150 must be above the block's side and half the lug's width, V37 + "
                  "V40/2 = 160: the lug V40 = 120, wider than the block V37 = 100, would stand out of its sides there"},
        {.values = "IVDMKURKT",
         .label = "widelug",
         .changes = "V(38) = 150\nV(40) = 120",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: the lug's reach V38 = 150 must be above the block's side and half the lug's width, V37 + "
                  "V40/2 = 160: the lug V40 = 120, wider than the block V37 = 100, would stand out of its sides there"},
        {.values = "IVDMKURKT", .label = "lug116", .changes = "V(38) = 116", .code = 11, .at = kBom, .solids = 17},
        // Its tip at x = 66 lies short of the rails' end at 95: views 3 and 6 run the outline down the
        // rails' end (the lug behind them), not down the lug's tip across the rails' lower face.
        {.values = "IVDMKURKT", .label = "lug116", .changes = "V(38) = 116", .code = 31, .at = kBelow},
        {.values = "IVDMKURKT", .label = "lug116", .changes = "V(38) = 116", .code = 61, .at = kBelow},
        // A lug whose tip ends at the block's far side or before it lies within the block: every code
        // goes without it (the models name it, the views draw none of it); one ending just past that side
        // builds its round end's disc (shortlug above).
        {.values = "IVDMKURKT",
         .label = "lugwithin",
         .changes = "V(38) = 100",
         .code = 11,
         .note = "left out the lug (the lug's reach V38 = 100 ends within the base block's side V37 = 100, the lug "
                 "V40 = 30 wide lying within the block)",
         .at = kBom,
         .solids = 16},
        {.values = "IVDMKURKT", .label = "lugwithin", .changes = "V(38) = 100", .code = 31, .at = kBelow},
        {.values = "IVDMKURKT", .label = "lugwithin", .changes = "V(38) = 100", .code = 51, .at = kBelow},
        {.values = "IVDMKURKT", .label = "lugwithin", .changes = "V(38) = 100", .code = 71, .at = kBelow},
        {.values = "IVDMKURKT", .label = "lugpast", .changes = "V(38) = 101", .code = 11, .at = kBom, .solids = 17},
        {.values = "IVDMKURKT", .label = "lugpast", .changes = "V(38) = 101", .code = 51, .at = kBelow},
        {.values = "IVDMKURKT", .label = "lugpast", .changes = "V(38) = 101", .code = 71, .at = kBelow},
        // The fittings at z = 80 (collars 16 and 20 across) against a body raised to 168.5: it runs
        // from 122.42 up to 168.5 and the fittings would stand below it; fittings raised past the
        // crown's top would stand over it. Every code goes without them (the models name them, the
        // views draw none of them); fittings lowered to 50 still reach the flanks (61.6 out at
        // z = 58, beyond their inner ends at 47).
        {.values = "IVDMKURKT",
         .label = "fittingsbelow",
         .changes = "V(16) = 168.5",
         .code = 11,
         .note = "left out the fittings (at z = V50 = 80, collars 16 across, reach in to 47 from the axis (from V12, "
                 "V13, V23): the upper body within their height (from V16 - V21 - hb = 122.423 up to V16 = 168.5) "
                 "is not there)",
         .at = kBom,
         .solids = 5,
         .styles = {{kBlue, 5}}},
        {.values = "IVDMKURKT", .label = "fittingsbelow", .changes = "V(16) = 168.5", .code = 21, .at = kBelow},
        {.values = "IVDMKURKT", .label = "fittingsbelow", .changes = "V(16) = 168.5", .code = 61, .at = kBelow},
        {.values = "IVDMKURKT",
         .label = "fittingsabove",
         .changes = "V(50) = 111",
         .code = 13,
         .note = "left out the cylinder set (at z = V50 = 111, collars 16 across, reach in to 47 from the axis (from "
                 "V12, V13, V23): the upper body within their height (from V16 - V21 - hb = 53.923 up to V16 = 100) "
                 "is not there)",
         .at = kBom,
         .solids = 5},
        {.values = "IVDMKURKT", .label = "fittingsabove", .changes = "V(50) = 111", .code = 71, .at = kBelow},
        {.values = "IVDMKURKT", .label = "fittingsabove", .changes = "V(50) = 111", .code = 41, .at = kBelow},
        // Rails spread past the upper body's flanks within their heights (up to the block's top face at
        // z = 70, 66.17 from the axis on the flanks from 60 to 70 across) hang beside it (at 69.5 they
        // stood apart in the model although within the body's widest 70); a little less builds.
        {.values = "IVDMKURKT",
         .label = "railsapart",
         .changes = "V(47) = 154",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: the rails' inner edges V47/2 - V15 = 67 must lie within the upper body's half-width "
                  "within the rails' heights V16 - V14 = 55 to V16 - V21 = 70, 66.1652 (its flanks from V46/2 = 60 "
                  "to V12/2 = 70): the rails hang from it"},
        {.values = "IVDMKURKT", .label = "railswide", .changes = "V(47) = 152", .code = 41, .at = kBelow},
        {.values = "IVDMKURKT", .label = "railswide", .changes = "V(47) = 152", .code = 11, .at = kBom, .solids = 17},
        // A body narrowed to 70 at the side steps, its flanks leaning in from the lower face's ends
        // (60 across): within the rails' heights (from 55) it is widest at their lower faces,
        // 58.97 out, so rails from 58 meet it there (they were refused at the block's top face,
        // 46.96 out) and rails from 59 stand apart, in every code. Its fittings, 57.5 in from the
        // axis, miss it and are left out.
        {.values = "IVDMKURKT",
         .label = "flanksin",
         .changes = "V(12) = 70\nV(47) = 136",
         .code = 11,
         .note = "left out the fittings (at z = V50 = 80, collars 16 across, reach in to 57.5 from the axis (from "
                 "V12, V13, V23): the upper body within their height reaches out to 42.6696 only)",
         .at = parttest::Point{0, -35, 0},
         .solids = 5},
        {.values = "IVDMKURKT",
         .label = "flanksin",
         .changes = "V(12) = 70\nV(47) = 136",
         .code = 41,
         .at = parttest::Point{0, -35}},
        {.values = "IVDMKURKT",
         .label = "flanksinapart",
         .changes = "V(12) = 70\nV(47) = 138",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMKURKT: the rails' inner edges V47/2 - V15 = 59 must lie within the upper body's half-width "
                  "within the rails' heights V16 - V14 = 55 to V16 - V21 = 70, 58.9675 (its flanks from V46/2 = 60 "
                  "to V12/2 = 35): the rails hang from it"},
        // A body 80 wide at the side steps, its flanks leaning in from the lower face's ends (60 out
        // at 53.92): fittings at 48, reaching in to 56 from the axis, meet it below the height where
        // it narrows to 56 (59.14), though the side steps lie within that (they were refused as
        // missing the body). The model builds them and they stand on it.
        {.values = "IVDMKURKT",
         .label = "fittingsunderflanks",
         .changes = "V(12) = 80\nV(50) = 48",
         .code = 11,
         .at = parttest::Point{0, -40, 0},
         .solids = 17},
        {.values = "IVDMKURKT",
         .label = "fittingsunderflanks",
         .changes = "V(12) = 80\nV(50) = 48",
         .code = 41,
         .at = parttest::Point{0, -40}},
        // The same rails over a base block 136 square (68 either side of the axis, the rails from
        // x = -23 on) run into it and it holds them, in every code; a block 134 square only meets
        // their inner faces (67 out) with its sides.
        {.values = "IVDMKURKT",
         .label = "railsonblock",
         .changes = "V(47) = 154\nV(37) = 136",
         .code = 11,
         .at = kBom,
         .solids = 17},
        {.values = "IVDMKURKT",
         .label = "railsonblock",
         .changes = "V(47) = 154\nV(37) = 136",
         .code = 13,
         .at = kBom,
         .solids = 8},
        {.values = "IVDMKURKT",
         .label = "railsonblock",
         .changes = "V(47) = 154\nV(37) = 136",
         .code = 41,
         .at = kBelow},
        {.values = "IVDMKURKT",
         .label = "railsonblock",
         .changes = "V(47) = 154\nV(37) = 136",
         .code = 71,
         .at = kBelow},
        {.values = "IVDMKURKT",
         .label = "railsbesideblock",
         .changes = "V(47) = 154\nV(37) = 134",
         .code = 61,
         .status = kRefused,
         .fault = "the rails hang from it (or, within V37/2 = 67 across and along, from the base block)"},
        // Fittings whose base points lie far out (V(23) = 110: 143 from the axis): the simplified
        // model's cylinders, 70.5 long, would end 72.5 out, short of the body's side at 70, and run
        // as far in as the detailed fittings (84, to 59); at V(23) = 140 those end short too (71 out),
        // refused in every code. (The body is widest, 70, at the side steps, z = 80.)
        {.values = "IVDMKURKT",
         .label = "fittingsfar",
         .changes = "V(23) = 110",
         .code = 13,
         .at = kBom,
         .solids = 8,
         .boxes = {{127, -143, 72, 143, -59, 88}, {100, -143, 70, 120, -59, 90}, {75, -143, 70, 95, -59, 90}}},
        {.values = "IVDMKURKT",
         .label = "fittingsshort",
         .changes = "V(23) = 140",
         .code = 11,
         .note = "left out the fittings (at z = V50 = 80, collars 16 across, reach in to 71 from the axis (from V12, "
                 "V13, V23): the upper body within their height reaches out to 70 only)",
         .at = kBom,
         .solids = 5},
        {.values = "IVDMKURKT", .label = "fittingsshort", .changes = "V(23) = 140", .code = 31, .at = kBelow},
        // The far end's inclined cut (a bar 8 thick from z = 82, leaning 20 degrees down to 65.73)
        // against a body whose lowest edge is raised to 68.92 (V(21) = 15): the corners under the
        // bar at the end would stand apart, so the bar is made thicker and takes them off, the
        // models naming them; the views, which do not show the cut, draw the size. At V(21) = 25
        // (58.92) they hold.
        {.values = "IVDMKURKT",
         .label = "cutcorners",
         .changes = "V(21) = 15",
         .code = 13,
         .note = "left out the far end's lower corners (the inclined cut, a bar V29 = 16 across, runs out below the "
                 "upper body's lowest edge V16 - V21 - hb = 68.923 before it ends)",
         .at = kBom,
         .solids = 8},
        {.values = "IVDMKURKT",
         .label = "cutcorners",
         .changes = "V(21) = 15",
         .code = 11,
         .note = "left out the far end's lower corners (the inclined cut, a bar V29 = 16 across, runs out below the "
                 "upper body's lowest edge V16 - V21 - hb = 68.923 before it ends)",
         .at = kBom,
         .solids = 17},
        {.values = "IVDMKURKT", .label = "cutcorners", .changes = "V(21) = 15", .code = 31, .at = kBelow},
        {.values = "IVDMKURKT", .label = "cutabove", .changes = "V(21) = 25", .code = 11, .at = kBom, .solids = 17},
        {.values = "IVDMKURKT", .label = "fittingslow", .changes = "V(50) = 50", .code = 11, .at = kBom, .solids = 17},
        // Values without an arc sine: a crown chord above twice its radius, a lower face of radius 0.
        {.values = "IVDMKURKT",
         .label = "flat",
         .changes = kFlat,
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: " + kFlatFault},
        {.values = "IVDMKURKT",
         .label = "noradius",
         .changes = "V(19) = 0  # lower face of no radius",
         .code = 21,
         .status = kRefused,
         .fault = "IVDMKURKT: the lower face's chord V46 = 120 does not lie within twice its radius V19 = 0"},
        // A base block of no side has no volume: refused by name before anything is drawn or built
        // (the model reported the base block not built, the views failed in the 2D interface).
        {.values = "IVDMKURKT",
         .label = "noblock",
         .changes = kNoBlock,
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: " + kNoBlockFault},
        {.values = "IVDMKURKT",
         .label = "noblock",
         .changes = kNoBlock,
         .code = 21,
         .status = kRefused,
         .fault = "IVDMKURKT: " + kNoBlockFault},
        // Fittings without a bore (0, as the model takes it): view 6 draws them without the bore's
        // circle (the view failed with an error of the 2D interface).
        {.values = "IVDMKURKT", .label = "nobore", .changes = "V(31) = 0", .code = 61, .at = kBelow},
        {.values = "IVDMKURKT", .label = "nobores", .changes = "V(32) = 0", .code = 61, .at = kBelow},
        // A crown of no height puts the side step V48 above it: the views and models that draw them refuse
        // by name (the views failed in the 2D interface, the model reported the base block not
        // built); view 2, which draws neither, refuses it too, for one answer; a side step of 0 draws.
        {.values = "IVDMKURKT",
         .label = "nocrown",
         .changes = "V(16) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVDMKURKT: the side step V48 = 20 below the crown's top must be less than its height V16 = 0"},
        {.values = "IVDMKURKT",
         .label = "nocrown",
         .changes = "V(16) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: the side step V48 = 20 below the crown's top must be less than its height V16 = 0"},
        // A wall's top level with the crown's top leaves the side outline's slope level with the
        // side step's and lower face's lines that run to it (views 3 and 6 failed in the 2D
        // interface, naming no value): every code refuses it; 2 above builds.
        {.values = "IVDMKURKT",
         .label = "walllevel",
         .changes = "V(16) = 50",
         .code = 21,
         .status = kRefused,
         .fault = "IVDMKURKT: the wall's top V49 = 50 must not lie level with the crown's top V16 = 50"},
        {.values = "IVDMKURKT", .label = "wallbelow", .changes = "V(16) = 52", .code = 31, .at = kBelow},
        {.values = "IVDMKURKT", .label = "nostep", .changes = "V(48) = 0", .code = 31, .at = kBelow},
        {.values = "IVDMKURKT",
         .label = "nocrown",
         .changes = "V(16) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVDMKURKT: the side step V48 = 20 below the crown's top must be less than its height V16 = 0"},
        // The end profile's inner arc must cross the side line between its ends or leave the crown
        // arc before it: a radius of 0, its top at the crown's top (V22 = 0) or too far below it (8)
        // does neither; 1.5 and 4 cross the side line near one end and the other, 1 the crown.
        {.values = "IVDMKURKT",
         .label = "noinnerarc",
         .changes = "V(18) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVDMKURKT: IVDMKURKT_VIEW36: the inner arc V18 = 0, its top V22 = 2 below the crown's top, "
                  "does not cross the side line from (V12/2, V16 - V48) = (70, 80) to (10, 98.5641) nor the crown arc "
                  "V17 = 80 within its chord V13 = 80"},
        {.values = "IVDMKURKT",
         .label = "innerarctop",
         .changes = "V(22) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVDMKURKT: IVDMKURKT_VIEW45_B: the inner arc V18 = 160, its top V22 = 0 below the crown's "
                  "top, does not cross the side line from (V12/2, V16 - V48) = (70, 80) to (10, 98.5641) nor the crown "
                  "arc V17 = 80 within its chord V13 = 80"},
        {.values = "IVDMKURKT", .label = "innerarchigh", .changes = "V(22) = 1", .code = 41, .at = kBelow},
        {.values = "IVDMKURKT",
         .label = "innerarclow",
         .changes = "V(22) = 8",
         .code = 61,
         .status = kRefused,
         .fault = "IVDMKURKT: IVDMKURKT_VIEW36: the inner arc V18 = 160, its top V22 = 8 below the crown's top, "
                  "does not cross the side line from (V12/2, V16 - V48) = (70, 80) to (10, 98.5641) nor the crown arc "
                  "V17 = 80 within its chord V13 = 80"},
        {.values = "IVDMKURKT", .label = "innerarc15", .changes = "V(22) = 1.5", .code = 41, .at = kBelow},
        {.values = "IVDMKURKT", .label = "innerarc4", .changes = "V(22) = 4", .code = 31, .at = kBelow},
        // Sizes no code can draw or build, refused by name in every code: the model reported the
        // upper body not built or left the collars out without a word, the views failed in the 2D
        // interface.
        {.values = "IVDMKURKT",
         .label = "nobody",
         .changes = "V(11) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: the upper body's length V11 = 0 must be above 0.001"},
        {.values = "IVDMKURKT",
         .label = "thincollars",
         .changes = "V(30) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: the collar's diameter of fittings 1 and 2 V30 = 0.001 must be above 0.002"},
        {.values = "IVDMKURKT",
         .label = "collarinbore",
         .changes = "V(29) = 6",
         .code = 61,
         .status = kRefused,
         .fault = "IVDMKURKT: the collar's diameter of fitting 3 V29 = 6 must be above its bore V31 = 6"},
        // The model's body: a lower face reaching the crown or above the side steps, a wall's top
        // below its rounded edge or a wall thicker than the block, flats as long as the fittings
        // (the model reported the upper body, the base block or the segments not built).
        {.values = "IVDMKURKT",
         .label = "nolowerface",
         .changes = "V(21) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: the lower face's top V21 = 0 below the crown's top must be more than the crown's "
                  "height 10.718 and its ends (16.077 lower) below the side step V48 = 20"},
        {.values = "IVDMKURKT",
         .label = "deepstep",
         .changes = "V(48) = 80",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: the lower face's top V21 = 30 below the crown's top must be more than the crown's "
                  "height 10.718 and its ends (16.077 lower) below the side step V48 = 80"},
        {.values = "IVDMKURKT",
         .label = "nowall",
         .changes = "V(49) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: the wall's top V49 = 0 must lie above its rounded edge V39 = 5"},
        // A wall standing above the block's top face, and one level with it (which views 3 to 6
        // drew while the model refused them).
        {.values = "IVDMKURKT", .label = "tallwall", .changes = "V(49) = 75", .code = 11, .at = kBom, .solids = 17},
        {.values = "IVDMKURKT", .label = "levelwall", .changes = "V(49) = 70", .code = 13, .at = kBom, .solids = 8},
        {.values = "IVDMKURKT",
         .label = "thinblock",
         .changes = "V(37) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: the wall's thickness 2 V39 = 10 must be less than the base block's side V37 = 0.001"},
        {.values = "IVDMKURKT",
         .label = "longflats",
         .changes = "V(34) = 56",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: the fittings' flats V34 = 56 must be shorter than the fittings' length 1.2 V23 - "
                  "0.6 V13 = 48"},
        // The rails from their lower faces V14 up to the block's top face V21, the lug from 2 above:
        // rails of no length are refused (they were not built, naming no value); rails within 2 of
        // the face leave the lug no height, and the model goes without it, saying so (it was
        // refused); 2.5 long they build it.
        {.values = "IVDMKURKT",
         .label = "norails",
         .changes = "V(14) = 30",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: the rails' lower faces V14 = 30 below the crown's top must lie below the block's top "
                  "face V21 = 30: the rails run up to it from there"},
        {.values = "IVDMKURKT",
         .label = "nolug",
         .changes = "V(14) = 32",
         .code = 13,
         .note = "left out the lug (the rails' lower faces V14 = 32 lie within 2 of the block's top face V21 = 30)",
         .at = kBom,
         .solids = 7},
        {.values = "IVDMKURKT", .label = "shortrails", .changes = "V(14) = 32.5", .code = 13, .at = kBom, .solids = 8},
        // Near those edges the model builds: a lower face 20 below the crown, the wall's top 1 above
        // its rounded edge, the collars just wider than their bores.
        {.values = "IVDMKURKT",
         .label = "nearedges",
         .changes = "V(21) = 20\nV(49) = 6\nV(30) = 8.5",
         .code = 11,
         .at = kBom,
         .solids = 17,
         .styles = {{kBlue, 8}, {kGray, 9}}},
        // Views 4 and 5: flanks shorter than half their chord, an edge arc narrower than the side
        // steps' span (the views failed in the 2D interface); at half the chord and span they draw.
        // The other codes, which draw no flank, refuse them too (they drew the size).
        {.values = "IVDMKURKT",
         .label = "wideside",
         .changes = "V(12) = 560",
         .code = 41,
         .status = kRefused,
         .fault = "IVDMKURKT: the flank radius V20 = 30 must be at least half the flank's chord 110.77 (from V12, "
                  "V46, V21, V48)"},
        {.values = "IVDMKURKT",
         .label = "wideside",
         .changes = "V(12) = 560",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKURKT: the flank radius V20 = 30 must be at least half the flank's chord 110.77 (from V12, "
                  "V46, V21, V48)"},
        {.values = "IVDMKURKT",
         .label = "noedgearc",
         .changes = "V(45) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVDMKURKT: the edge arc's radius V45 = 0 must be at least half the side steps' span V12/2 - "
                  "V24/150 = 69.3333"},
        {.values = "IVDMKURKT", .label = "halfchords", .changes = "V(20) = 14\nV(45) = 69.4", .code = 41, .at = kBelow},
        // Views 2 and 7 draw fittings 1 and 2 as wide as their bore: a bore of 0 is refused there.
        {.values = "IVDMKURKT",
         .label = "nobores",
         .changes = "V(32) = 0",
         .code = 71,
         .status = kRefused,
         .fault = "IVDMKURKT: the width of fittings 1 and 2 in views 2 and 7, their bore V32 = 0, must be above 0.001"},
        // Every code refuses a wall's top below its rounded edge, which the model needs (the views drew
        // it once: two answers).
        {.values = "IVDMKURKT",
         .label = "nowall",
         .changes = "V(49) = 0",
         .code = 31,
         .status = parttest::kRefused,
         .fault = "IVDMKURKT: the wall's top V49 = 0 must lie above its rounded edge V39 = 5"},
        {.values = "IVDMKURKT",
         .label = "lowwall",
         .changes = "V(49) = 4",
         .code = 41,
         .status = parttest::kRefused,
         .fault = "IVDMKURKT: the wall's top V49 = 4 must lie above its rounded edge V39 = 5"},
        // Views 3 and 6: a lug reaching only to the block's face V38 = 0 and a side step ending at
        // its far side V44 = 0 draw (the level lines through them failed in the 2D interface).
        {.values = "IVDMKURKT", .label = "lugatface", .changes = "V(38) = 0", .code = 31, .at = kBelow},
        {.values = "IVDMKURKT", .label = "stepatside", .changes = "V(44) = 0", .code = 61, .at = kBelow},
        // View 7: the lug reaching just to the side step V38 = V44 = 195 draws (its mirror axis
        // from the step's end to the lug's tip was one point: error 96 in MIRGEN), and so does one
        // reaching a little short of it.
        {.values = "IVDMKURKT", .label = "lugatstep", .changes = "V(38) = 195", .code = 71, .at = kBelow},
        {.values = "IVDMKURKT", .label = "lugnearstep", .changes = "V(38) = 194.5", .code = 71, .at = kBelow},
    },
    parttest::thisSeries());

PARTTEST_FAMILY_TABLE(IVDMKURKT, kTable);

// The plate and stem in the one set: mode 1 with the fittings, mode 3 with the cylinders.
const parttest::Extents kPlateView2{-53, -96, 158, 70};
const parttest::Extents kPlateView7{-158, -96, 53, 70};
const parttest::Extents kPlateView6{-50, 0, 155, 100};

const std::string kCutUnderFitting =
    "V(12) = 121.5\nV(13) = 82.5\nV(15) = 11\nV(16) = 116.5\nV(21) = 25.5\nV(23) = 96\nV(46) = 106\nV(48) = 23";
// The BOM point at the narrower body's side, V12/2 = 60.75 from the axis.
const parttest::Point kNarrowBom{0, -60.75, 0};
const std::string kCutUnderFittingFault =
    "IVDMKUGKT: fitting 3 at V26 = 17 from the far end, its collar V29 = 16 across at z = V50 = 80, reaching in to "
    "57.3 from the axis, misses what the far end's inclined cut leaves of the upper body (from V11, V12, V16, V21, "
    "V46, V48, V29): it would stand apart";

// The plate as thick as its distance from fitting 1's tip (6.5), the fittings drawn in, bore 9.
const std::string kStemApart = "V(23) = 74.5\nV(32) = 9\nV(52) = 6.5\nV(55) = 6.5";
const std::string kStemApartFault =
    "IVDMKUGKT: the stem's end 2 E = 2 V(55) = 13 lies on the plate's far face T + E = V(52) + V(55) = 13, leaving "
    "the bore's cylinder no length: the stem, V(54) = 8.5 across within the plate's bore V(58) = 12, holds to "
    "fitting 1 alone and must be as wide as the fitting's opening where it meets it, 0.6 V(23) - 0.15 (V(12) + "
    "V(13)) = 11.7 in from its outer end, within its flats V(34) = 14 long: its collar's bore V(32) = 9 and its "
    "flats V(34) = 14 apart";

const std::string kPlateApartFault =
    "IVDMKUGKT: the plate's near face E = V(55) = 15.5 out from fitting 1's tip lies past the fittings' outer ends, "
    "0.6 V(23) - 0.15 (V(12) + V(13)) = 15 out, and the plate as thick as E, V(52) = 15.5, holds the stem V(54) = 10 "
    "within its bore V(58) = 12 by nothing: no part of the body reaches V(23) + V(55) = 95.5 out within the plate's "
    "outline";

const std::string kPlateOnFlats = "V(23) = 90\nV(51) = 24\nV(55) = 8\nV(56) = 12";
std::string platePastFlatsFault(const std::string& past) {
    return "IVDMKUGKT: the plate's near face E = V(55) = 8 out from fitting 1's tip reaches the fittings, 0.6 V(23) - "
           "0.15 (V(12) + V(13)) = 21 out, where fitting 1's flats' circle, 18.4391 across (V(34), V(33)), lies "
           "within the bore and fittings 2 and 3 (V(27), V(26) from the far end, their flats from V(34), V(33) and "
           "V(36), V(35)) miss the plate's outline (V(51) = 24 long to V(56) = " +
           past +
           " past the stem, V(53) = 40 wide), and the plate as thick as E, V(52) = 8, holds the stem V(54) = 10 "
           "within its bore V(58) = 20 by nothing: no part of the body reaches V(23) + V(55) = 98 out within the "
           "plate's outline";
}
const std::string kPlatePastFlatsFault = platePastFlatsFault("12"),
                  kPlatePastFlatsFault15_8 = platePastFlatsFault("15.8");

const parttest::Table kPlated(
    "IVDMKUGKT",
    {
        {.values = "IVDMKUGKT", .code = 11, .at = kBom, .solids = 20, .styles = {{kBlue, 10}, {kGray, 10}}},
        {.values = "IVDMKUGKT", .code = 13, .at = kBom, .solids = 11, .styles = {{kBlue, 10}, {kGray, 1}}},
        // A narrower lower face (85 across) draws the flanks in: at the block's top face the body
        // reaches 54.53 from the axis, short of the rails' inner edges at 55.
        {.values = "IVDMKUGKT",
         .label = "narrowface",
         .changes = "V(46) = 85",
         .code = 13,
         .status = kRefused,
         .fault = "IVDMKUGKT: the rails' inner edges V47/2 - V15 = 55 must lie within the upper body's half-width "
                  "within the rails' heights V16 - V14 = 55 to V16 - V21 = 70, 54.5315 (its flanks from V46/2 = 42.5 "
                  "to V12/2 = 70): the rails hang from it"},
        // Flanks leaning in from the lower face's ends (60 out) to side steps 40 out: fittings at 65
        // reach in to 56 from the axis and meet the body where it is widest, at its lower corners;
        // they and the plate on fitting 1 are built (they were left out, the body's width within
        // their height taken at its narrowest), and at 48 too (there they were refused).
        {.values = "IVDMKUGKT",
         .label = "fittingsunderflanks",
         .changes = "V(12) = 80\nV(50) = 65",
         .code = 11,
         .at = parttest::Point{0, -40, 0},
         .solids = 20},
        {.values = "IVDMKUGKT",
         .label = "fittingsunderflanks",
         .changes = "V(12) = 80\nV(50) = 65",
         .code = 61,
         .at = parttest::Point{0, -40}},
        {.values = "IVDMKUGKT",
         .label = "fittingslowunderflanks",
         .changes = "V(12) = 80\nV(50) = 48",
         .code = 13,
         .at = parttest::Point{0, -40, 0},
         .solids = 11},
        // Fittings lowered to 40, under the body (from 53.92 up), are left out, and with them the
        // plate that hangs from fitting 1's tip: the models name both, no view draws them (every
        // code refused the size).
        {.values = "IVDMKUGKT",
         .label = "fittingsunder",
         .changes = "V(50) = 40",
         .code = 11,
         .note = "left out the fittings (at z = V50 = 40, collars 16 across, reach in to 47 from the axis (from V12, "
                 "V13, V23): the upper body within their height (from V16 - V21 - hb = 53.923 up to V16 = 100) is not "
                 "there); left out the plate with stem (it hangs from fitting 1, which is left out)",
         .at = kBom,
         .solids = 5,
         .styles = {{kBlue, 5}}},
        {.values = "IVDMKUGKT", .label = "fittingsunder", .changes = "V(50) = 40", .code = 21, .at = kBelow},
        {.values = "IVDMKUGKT", .label = "fittingsunder", .changes = "V(50) = 40", .code = 31, .at = kBelow},
        {.values = "IVDMKUGKT", .label = "fittingsunder", .changes = "V(50) = 40", .code = 71, .at = kBelow},
        // A block grown round the lug (174 square, the lug reaching 170): every code goes without it.
        {.values = "IVDMKUGKT",
         .label = "lugwithin",
         .changes = "V(37) = 174",
         .code = 11,
         .note = "left out the lug (the lug's reach V38 = 170 ends within the base block's side V37 = 174, the lug "
                 "V40 = 30 wide lying within the block)",
         .at = kBom,
         .solids = 19,
         .styles = {{kBlue, 9}, {kGray, 10}}},
        {.values = "IVDMKUGKT",
         .label = "lugwithin",
         .changes = "V(37) = 174",
         .code = 13,
         .note = "left out the lug (the lug's reach V38 = 170 ends within the base block's side V37 = 174, the lug "
                 "V40 = 30 wide lying within the block)",
         .at = kBom,
         .solids = 10,
         .styles = {{kBlue, 9}, {kGray, 1}}},
        {.values = "IVDMKUGKT", .label = "lugwithin", .changes = "V(37) = 174", .code = 51, .at = kBelow},
        {.values = "IVDMKUGKT", .label = "lugwithin", .changes = "V(37) = 174", .code = 71, .at = kBelow},
        // A raised, narrower body whose far end the inclined cut takes away under fitting 3: 17 from
        // the end it misses what is left, 17.2 from it it still stands on it.
        {.values = "IVDMKUGKT",
         .label = "cutunderfitting",
         .changes = kCutUnderFitting + "\nV(26) = 17",
         .code = 11,
         .status = kRefused,
         .fault = kCutUnderFittingFault},
        {.values = "IVDMKUGKT",
         .label = "cutunderfitting",
         .changes = kCutUnderFitting + "\nV(26) = 17",
         .code = 61,
         .status = kRefused,
         .fault = kCutUnderFittingFault},
        {.values = "IVDMKUGKT",
         .label = "cutunderfittingholds",
         .changes = kCutUnderFitting + "\nV(26) = 17.2",
         .code = 11,
         .at = kNarrowBom,
         .solids = 20},
        {.values = "IVDMKUGKT",
         .label = "cutunderfittingholds",
         .changes = kCutUnderFitting + "\nV(26) = 17.2",
         .code = 13,
         .at = kNarrowBom,
         .solids = 11},
        {.values = "IVDMKUGKT", .code = 21, .at = kBelow, .extents = kPlateView2},
        {.values = "IVDMKUGKT", .code = 31, .at = kBelow, .extents = kView3},
        {.values = "IVDMKUGKT", .code = 41, .at = kBelow},
        {.values = "IVDMKUGKT", .code = 51, .at = kBelow},
        {.values = "IVDMKUGKT", .code = 61, .at = kBelow, .extents = kPlateView6},
        {.values = "IVDMKUGKT", .code = 71, .at = kBelow, .extents = kPlateView7},
        {.values = "IVDMKUGKT", .code = 14, .status = kNotServed},
        {.values = "IVDMKUGKT", .code = 91, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVDMKUGKT",
         .label = "flat",
         .changes = kFlat,
         .code = 13,
         .status = kRefused,
         .fault = "IVDMKUGKT: " + kFlatFault},
        {.values = "IVDMKUGKT",
         .label = "noblock",
         .changes = kNoBlock,
         .code = 13,
         .status = kRefused,
         .fault = "IVDMKUGKT: " + kNoBlockFault},
        // The plate's bore across its end notches it, in the models and the views alike.
        {.values = "IVDMKUGKT",
         .label = "platenotched",
         .changes = "V(51) = 30  # the plate from 0 to 30, its bore 12 on the -x end",
         .code = 11,
         .at = kBom,
         .solids = 20},
        {.values = "IVDMKUGKT",
         .label = "platenotched",
         .changes = "V(51) = 30  # the plate from 0 to 30, its bore 12 on the -x end",
         .code = 61,
         .at = kBelow},
        // Notched past the stem: the side views draw the stem, the bore's cylinder and the plate as
        // one outline, the model its three pieces (once refused: the stem had to reach the plate's
        // end).
        {.values = "IVDMKUGKT",
         .label = "platestemoff",
         .changes = "V(51) = 24.5  # the plate from 5.5 to 30, past the stem's 5, within the bore's 6",
         .code = 71,
         .at = kBelow},
        {.values = "IVDMKUGKT",
         .label = "platestemoff",
         .changes = "V(51) = 24.5  # the plate from 5.5 to 30, past the stem's 5, within the bore's 6",
         .code = 11,
         .at = kBom,
         .solids = 20},
        {.values = "IVDMKUGKT",
         .label = "widebore",
         .changes = "V(58) = 50  # past the plate's width",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVDMKUGKT: IVDMKUGKT_VIEW11: the bore of diameter D2 = V58 = 50 about the stem's axis must lie inside "
             "the plate: the axis lies 20 inside the plate's outline (L = V51 = 60, W = V53 = 40, X1 = V56 = 30, R = "
             "V59 = 5), "
             "which must be more than D2/2 = 25"},
        // The end view, which does not show the bore, refuses it as the models do (it drew it).
        {.values = "IVDMKUGKT",
         .label = "widebore",
         .changes = "V(58) = 50  # past the plate's width",
         .code = 41,
         .status = kRefused,
         .fault =
             "IVDMKUGKT: IVDMKGKKT_VIEW45: the bore of diameter D2 = V58 = 50 about the stem's axis must lie inside "
             "the plate"},
        // The plate's thickness thinner than the kernel's tolerance (it came out flat).
        {.values = "IVDMKUGKT",
         .label = "thinplate",
         .changes = "V(52) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKUGKT: IVDMKUGKT_VIEW11: the plate's thickness T = V52 = 0.001 must be above 0.001"},
        // The stem runs 2 E = 12 from the fitting's tip into the plate 8 thick from E = 6, the bore's
        // cylinder on from its end to the far face T + E: a distance as large as the thickness
        // leaves that cylinder no length, and the model goes without it, saying so (it was not
        // built, naming no value); one a little smaller or larger (the stem through the plate)
        // builds it.
        {.values = "IVDMKUGKT",
         .label = "stemthrough",
         .changes = "V(55) = 8",
         .code = 13,
         .note = "left out the bore cylinder (the stem's end 2 E = 16 lies on the plate's far face T + E = 16)",
         .at = kBom,
         .solids = 10,
         .styles = {{kBlue, 9}, {kGray, 1}}},
        {.values = "IVDMKUGKT",
         .label = "stemnearface",
         .changes = "V(55) = 7.5",
         .code = 13,
         .at = kBom,
         .solids = 11,
         .styles = {{kBlue, 10}, {kGray, 1}}},
        {.values = "IVDMKUGKT",
         .label = "stempastface",
         .changes = "V(55) = 9",
         .code = 13,
         .at = kBom,
         .solids = 11,
         .styles = {{kBlue, 10}, {kGray, 1}}},
        // The same with the fittings drawn in to 74.5 and a stem 8.5 across: fitting 1 meets the
        // stem's top 0.6 V23 - 0.15 (V12 + V13) = 11.7 from its outer end, short of its solid
        // cylinder behind the flats (14 long), where it is open 9 across (its collar's bore, the
        // flats 14 apart): the stem, standing in the plate's bore 12, would touch nothing. Every code
        // refuses it; a stem as wide as that bore stands on the collar's face, and the fittings
        // drawn out to 80 (15 from the end) hold even a bore of 10.5 on their cylinder.
        {.values = "IVDMKUGKT",
         .label = "stemapart",
         .changes = kStemApart + "\nV(54) = 8.5",
         .code = 11,
         .status = kRefused,
         .fault = kStemApartFault},
        {.values = "IVDMKUGKT",
         .label = "stemapart",
         .changes = kStemApart + "\nV(54) = 8.5",
         .code = 21,
         .status = kRefused,
         .fault = kStemApartFault},
        {.values = "IVDMKUGKT",
         .label = "stemoncollar",
         .changes = kStemApart + "\nV(54) = 9",
         .code = 11,
         .note = "left out the bore cylinder (the stem's end 2 E = 13 lies on the plate's far face T + E = 13)",
         .at = kBom,
         .solids = 19,
         .styles = {{kBlue, 9}, {kGray, 10}}},
        {.values = "IVDMKUGKT",
         .label = "stemoncollar",
         .changes = kStemApart + "\nV(54) = 9",
         .code = 21,
         .at = kBelow},
        // Fitting 2 moved up to 14 from fitting 1 reaches the stem with its collar (20 across: its
        // inner edge 4 from the stem's axis, within the stem's radius 4.25); 14.5 from it, it does not.
        {.values = "IVDMKUGKT",
         .label = "stemonfitting2",
         .changes = kStemApart + "\nV(54) = 8.5\nV(27) = 56",
         .code = 11,
         .note = "left out the bore cylinder (the stem's end 2 E = 13 lies on the plate's far face T + E = 13)",
         .at = kBom,
         .solids = 19,
         .styles = {{kBlue, 9}, {kGray, 10}}},
        {.values = "IVDMKUGKT",
         .label = "stemnearfitting2",
         .changes = kStemApart + "\nV(54) = 8.5\nV(27) = 55.5",
         .code = 61,
         .status = kRefused,
         .fault = kStemApartFault},
        // A plate as thick as its distance E holds a stem within its bore by what reaches its near
        // face: the fittings' ends 15 out, or the upper body's side steps V12/2 out. 0.5 past the
        // ends, or with the side steps 0.25 short of the plate's face 96, every code refuses it.
        {.values = "IVDMKUGKT",
         .label = "plateonfittings",
         .changes = "V(52) = 15\nV(55) = 15",
         .code = 11,
         .note = "left out the bore cylinder (the stem's end 2 E = 30 lies on the plate's far face T + E = 30)",
         .at = kBom,
         .solids = 19,
         .styles = {{kBlue, 9}, {kGray, 10}}},
        {.values = "IVDMKUGKT",
         .label = "platepastfittings",
         .changes = "V(52) = 15.5\nV(55) = 15.5",
         .code = 13,
         .status = kRefused,
         .fault = kPlateApartFault},
        {.values = "IVDMKUGKT",
         .label = "plateonbody",
         .changes = "V(12) = 192\nV(52) = 16\nV(55) = 16",
         .code = 11,
         .note = "left out the bore cylinder (the stem's end 2 E = 32 lies on the plate's far face T + E = 32)",
         .at = parttest::Point{0, -96, 0},
         .solids = 19,
         .styles = {{kBlue, 9}, {kGray, 10}}},
        {.values = "IVDMKUGKT",
         .label = "platepastbody",
         .changes = "V(12) = 191.5\nV(52) = 16\nV(55) = 16",
         .code = 61,
         .status = kRefused,
         .fault = "IVDMKUGKT: the plate's near face E = V(55) = 16 out from fitting 1's tip lies past the fittings' "
                  "outer ends, 0.6 V(23) - 0.15 (V(12) + V(13)) = 7.275 out, and the plate as thick as E, V(52) = 16, "
                  "holds the stem V(54) = 10 within its bore V(58) = 12 by nothing: no part of the body reaches V(23) "
                  "+ V(55) = 96 out within the plate's outline"},
        // A plate 24 long, 12 past the stem, E = 8 into the fittings drawn out to 90 (their ends 21
        // out): within it fitting 1 is its flats' circle 18.44 across. A bore of 18.4 stands on it; a
        // bore of 20 clears it, and fitting 2's flats, 25 off, reach 15.81 past the stem: the plate
        // touches nothing and every code refuses it, unless its edge reaches them.
        {.values = "IVDMKUGKT",
         .label = "plateonflats",
         .changes = kPlateOnFlats + "\nV(58) = 18.4",
         .code = 11,
         .note = "left out the bore cylinder (the stem's end 2 E = 16 lies on the plate's far face T + E = 16)",
         .at = kBom,
         .solids = 19,
         .styles = {{kBlue, 9}, {kGray, 10}}},
        {.values = "IVDMKUGKT",
         .label = "platepastflats",
         .changes = kPlateOnFlats + "\nV(58) = 20",
         .code = 11,
         .status = kRefused,
         .fault = kPlatePastFlatsFault},
        {.values = "IVDMKUGKT",
         .label = "platepastflats",
         .changes = kPlateOnFlats + "\nV(58) = 20",
         .code = 13,
         .status = kRefused,
         .fault = kPlatePastFlatsFault},
        {.values = "IVDMKUGKT",
         .label = "plateonfitting2",
         .changes = kPlateOnFlats + "\nV(58) = 20\nV(56) = 15.82",
         .code = 11,
         .note = "left out the bore cylinder (the stem's end 2 E = 16 lies on the plate's far face T + E = 16)",
         .at = kBom,
         .solids = 19,
         .styles = {{kBlue, 9}, {kGray, 10}}},
        {.values = "IVDMKUGKT",
         .label = "platenearfitting2",
         .changes = kPlateOnFlats + "\nV(58) = 20\nV(56) = 15.8",
         .code = 61,
         .status = kRefused,
         .fault = kPlatePastFlatsFault15_8},
        // The bore 10.5 past the flats' radius 9.22 gives fittings 1 and 2 their bore rings.
        {.values = "IVDMKUGKT",
         .label = "stemoncylinder",
         .changes = "V(55) = 8\nV(32) = 10.5",
         .code = 11,
         .note = "left out the bore cylinder (the stem's end 2 E = 16 lies on the plate's far face T + E = 16)",
         .at = kBom,
         .solids = 21,
         .styles = {{kBlue, 9}, {kGray, 12}}},
        {.values = "IVDMKUGKT",
         .label = "innerarctop",
         .changes = "V(22) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVDMKUGKT: IVDMKURKT_VIEW36: the inner arc V18 = 160, its top V22 = 0 below the crown's top, does "
                  "not cross the side line from (V12/2, V16 - V48) = (70, 80) to (10, 98.5641) nor the crown arc V17 = "
                  "80 within its chord V13 = 80"},
    },
    parttest::thisSeries());

PARTTEST_FAMILY_TABLE(IVDMKUGKT, kPlated);

// Both models in the set of their root.
TEST(IVDMKURKT_Models, Sets) {
    for (int code : {11, 13})
        EXPECT_EQ(kTable.result("IVDMKURKT", code).report["model"]["sets"], json::array({"IVDMKURKT"})) << code;
}

TEST(IVDMKUGKT_Models, Sets) {
    for (int code : {11, 13})
        EXPECT_EQ(kPlated.result("IVDMKUGKT", code).report["model"]["sets"], json::array({"IVDMKUGKT"})) << code;
}

// The square of views 2 and 7 (B = 100, rB = 5), whole in view 7 where it is drawn last: its sides
// end 5 short of the corners. The fittings from k = 40, b3 = 20: h = 30, the top corners
// 0.6 h = 18.000000715255737 above the tip (single-precision 0.6), where the notch line and the
// line across it end. View 4 draws the rectangles of fitting 3's flats (10) and of fittings 1
// and 2 (12) at 80 across, from the tips at -80 up to 0.
TEST(IVDMKURKT, HandChecked) {
    const parttest::Drawing& v7 = kTable.result("IVDMKURKT", 71).drawing;
    for (auto [x, y] : {std::pair{-45.0, 50.0}, {50.0, 45.0}, {50.0, -45.0}, {-45.0, -50.0}, {-50.0, -45.0}})
        EXPECT_EQ(v7.lineEndsAt(x, y), 1) << x << ", " << y;
    EXPECT_EQ(v7.lineEndsAt(50, 50), 0);
    const parttest::Drawing& k40 = kTable.result("IVDMKURKT", 21, "k40").drawing;
    const double top = -40 + 18.000000715255737;
    for (double x : {85 - 4.0, 85 + 4.0, 110 - 4.0, 110 + 4.0, 135 - 5.0, 135 + 5.0})
        EXPECT_EQ(k40.lineEndsAt(x, top, 1e-6), 2) << x;  // the DXF keeps six decimals
    // The lower face's end, the rails' end and the lower face's line on under the rails meet there.
    const parttest::Drawing& lug = kTable.result("IVDMKURKT", 31, "lug116").drawing;
    EXPECT_EQ(lug.lineEndsAt(66, -53.923, 1e-3), 0);
    EXPECT_EQ(lug.lineEndsAt(66, -57, 1e-3), 0);
    EXPECT_EQ(lug.lineEndsAt(95, -53.923, 1e-3), 3);
    // View 7 draws the lug's sides from the block's side at -50 to its round end; not one within it.
    EXPECT_EQ(v7.lineEndsAt(-105, 15), 1);
    const parttest::Drawing& within = kTable.result("IVDMKURKT", 71, "lugwithin").drawing;
    for (auto [x, y] : {std::pair{-50.0, 15.0}, {-35.0, 15.0}, {-35.0, -15.0}}) EXPECT_EQ(within.lineEndsAt(x, y), 0);
    // Reaching 115, the lug's round end (its centre at x = -50, on the block's side) stands out as
    // its half disc: no straight sides, the arc from (-50, 15) to (-50, -15).
    const parttest::Drawing& cap = kTable.result("IVDMKURKT", 71, "shortlug").drawing;
    EXPECT_EQ(cap.lineEndsAt(-50, 15), 0);
    EXPECT_EQ(cap.lineEndsAt(-50, -15), 0);
    const parttest::Drawing& v4 = kTable.result("IVDMKURKT", 41).drawing;
    for (double x : {75.0, 85.0, 74.0, 86.0}) EXPECT_GE(v4.lineEndsAt(x, -80), 1) << x;
}

// The end profile's arcs through two points have their centres on the side of the third point,
// which lies 0.1 off the chord's middle: the flanks from the side step R1 (-80, 70) to the lower
// face's edge R6 (-53.92, 60), radius 30, have their centres outside the body (concave flanks:
// the chord's middle (-66.96, 65) plus 26.56 along its outer normal (0.358, 0.934)); the edge arc
// of radius 200 over the side steps' chord at x = -80.67 (+-69.33) has its centre towards the base,
// at x = -80.67 + sqrt(200^2 - 69.33^2) = 106.93, and so rises 12.4 towards the crown.
TEST(IVDMKURKT, EndProfileArcsTakeTheSideOfTheirThirdPoint) {
    auto centreOf = [](const parttest::Drawing& d, double radius) {
        std::vector<json> at;
        for (const json& a : d.of("ARC"))
            if (std::abs(a["radius"].get<double>() - radius) < 1e-6) at.push_back(a["center"]);
        return at;
    };
    const parttest::Drawing& v5 = kTable.result("IVDMKURKT", 51).drawing;
    const std::vector<json> flanks = centreOf(v5, 30), edge = centreOf(v5, 200);
    ASSERT_EQ(flanks.size(), 2u);
    ASSERT_EQ(edge.size(), 1u);
    EXPECT_TRUE(parttest::samePoint(edge[0], json::array({106.93, 0.0}), 0.01)) << edge[0];
    for (const json& c : flanks)
        EXPECT_TRUE(parttest::samePoint(c, json::array({-57.45, 89.79}), 0.01) ||
                    parttest::samePoint(c, json::array({-57.45, -89.79}), 0.01))
            << c;
}

// 21 draws the plate with stem hanging from fitting 1's tip (85, -80) along -y: the stem's sides
// from the tip down to -86, the plate from -86 to -94 between x = 55 and 115.
TEST(IVDMKUGKT, PlateOnFittingOne) {
    const parttest::Drawing& v2 = kPlated.result("IVDMKUGKT", 21).drawing;
    for (auto [x, y] : {std::pair{80.0, -80.0}, {90.0, -80.0}, {55.0, -94.0}, {115.0, -94.0}})
        EXPECT_GE(v2.lineEndsAt(x, y), 1) << x << ", " << y;
}

}  // namespace ivdmkurkt_test
