// The TU roots through the real part call: the dispatch of every view code, the records they
// write, the set each family opens, the views they draw and the models its drivers build. The
// square-circle end outline and the housing front view are also drawn on their own through the
// parts library of the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "parttest/family_table.h"

namespace tu_roots_test {

using json = nlohmann::json;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;

// The group's foot face lies V(13) = 160 below the output axis: the BOM point there, the
// information entity of views 2, 4, 5 and 7 too; views 3 and 6 keep it at the base point.
const Point kGroupBom{0, -160, 0};
const Point kGroupInfo{0, -160};
const Point kBase{0, 0};
// The models: side face x = -150 to input end x = 300, bottom face y = -160; the hub cone 190
// across at the boss about the input axis (y = 100, z = -90) reaches y = 195 and z = -185..5.
const parttest::Box kGroupBox{-150, -160, -185, 300, 195, 5};

// View 2: the input axis from 3 beyond the side face (x = -150) to the input end (x = 300): the
// hidden-line removal takes the axis inside the opaque input body and, in view 2 only, its 3
// beyond the end (in view 7 those 3 stay); from the bottom face to the input body's step, 190 across
// about the input axis 100 above C (y = 195); the centre lines of the bottom holes 15 above the
// bottom face, reaching 15 + 3 below it.
const parttest::Extents kFront{-153, -163, 300, 195};
// Without the hole crosses the bottom face is the lowest; view 7 is view 2 turned about y, with
// the axis 3 beyond the input end.
const parttest::Extents kFrontNoCrosses{-153, -160, 300, 195};
const parttest::Extents kRear{-303, -160, 153, 195};

parttest::Row detailed(const char* family, int solids) {
    return {.values = family, .code = 11, .at = kGroupBom, .solids = solids, .whole = kGroupBox};
}
parttest::Row simplified(const char* family) { return {.values = family, .code = 13, .at = kGroupBom, .solids = 9}; }
// A view of the group's 2D values: the information entity at the foot face in views 2, 4, 5 and
// 7, at the base point in views 3 and 6.
// A view refused before anything is drawn: a size of 0 it draws a line, circle, arc or fillet of (the
// 2D interface failed, naming no value).
parttest::Row refusedView(const char* values, const char* label, const char* changes, int code, const char* fault) {
    const int v = code / 10;
    return {.values = values,
            .label = label,
            .changes = changes,
            .code = code,
            .status = kRefused,
            .fault = fault,
            .at = (v == 3 || v == 6) ? kBase : kGroupInfo};
}

parttest::Row view(const char* values, int code, const char* label = "", const char* changes = "") {
    const int v = code / 10;
    return {.values = values,
            .label = label,
            .changes = changes,
            .code = code,
            .at = (v == 3 || v == 6) ? kBase : kGroupInfo};
}
// The side view's end circle must reach the hub end faces (180 apart) below the input axis, the
// outer circle about the input axis the lug's side and the ribs' tops: refused otherwise, naming the
// values that place the line and the circle's.
const char* kNoEndCircle =
    "IVTUGH2KT: IVTUGH2KT_VIEW4: the hub's top from (-180, 120) to (-90, 120), placed by V(34), V(24) and V(15), "
    "does not meet the circle V(27) = 30 across about the input axis (-90, 100) at V(34)/2 along and V(15) up";
const char* kHolesBesidePads =
    "IVTUGH2KT_SOLID11: the side holes V(17) = 16 V(22) = 40 apart about the housing's middle V(34)/2 = 90 must lie "
    "inside the side pads V(35) = 40 long from V(36) = 20 inside its ends or cut across one end by more than 0.001";
const char* kLugBesideCircle =
    "IVTUGH2KT: IVTUGH2KT_VIEW4: the lug's side from (-155, 170) to (-155, 100), placed by V(34), V(44), V(11), "
    "V(13) and V(15), does not meet the circle V(46) = 120 across about the input axis (-90, 100) at V(34)/2 along and "
    "V(15) up";
const char* kRibBelowCircle =
    "IVTUGH2KT: IVTUGH2KT_VIEW4: the second rib's top from (-90, -5) to (-210, -5), placed by V(34), V(15), V(37), "
    "V(38) and V(39), does not meet the circle V(46) = 120 across about the input axis (-90, 100) at V(34)/2 along "
    "and V(15) up";
const char* kNoJawFlats = "IVTUGH2KT: IVTUGH2KT_VIEW45: the jaws' flats V(31) = 0 must be above 0";

const char* kLongB3 =
    R"(T(53) = "IVTUGH2KT square housing 200, output 240"  # 40 characters, cut to 30 for the order code)";

const parttest::Table kGH2(
    "IVTUGH2KT",
    {
        detailed("IVTUGH2KT", 37),
        simplified("IVTUGH2KT"),
        {.values = "IVTUGH2KT", .code = 21, .at = kGroupInfo, .extents = kFront},
        {.values = "IVTUGH2KT", .code = 23, .at = kGroupInfo, .extents = kFront},
        view("IVTUGH2KT", 33),
        view("IVTUGH2KT", 41),
        view("IVTUGH2KT-11", 41),
        view("IVTUGH2KT-62", 41),
        // View 5: the housing below the output axis from hub end to hub end (x = 0 to 180, down
        // to the bottom face y = -160), the coupling's circle 110 about the input axis (90, 100)
        // with its centre lines 3 beyond it (y = 158).
        {.values = "IVTUGH2KT", .code = 51, .at = kGroupInfo, .extents = {{0, -160, 180, 158}}},
        view("IVTUGH2KT", 61),
        view("IVTUGH2KT-12", 61),
        view("IVTUGH2KT-61", 61),
        // An end circle narrower than the hubs' 180 leaves the hub end face at the hub's top 120 (the
        // line across to the circle joins the outline); one that the hub's top misses is refused.
        view("IVTUGH2KT", 41, "endcircleshort", "V(27) = 170"),
        refusedView("IVTUGH2KT", "endcircle", "V(27) = 30  # 85 to 115 high, below the hub's top", 41, kNoEndCircle),
        // Hubs 340 across pass above the whole outer circle (40 to 160): none of its arc shows above
        // them. An outer circle 85 across lies within the inner one 90 across: the ribs between them
        // have no room, and neither they nor the outer arc show. Both draw in every code; a circle 30
        // across is the models' hub, too small for the bars 40 above the input axis, in every code.
        view("IVTUGH2KT", 41, "hubaboveouter", "V(24) = 340"),
        {.values = "IVTUGH2KT",
         .label = "hubaboveouter",
         .changes = "V(24) = 340",
         .code = 11,
         .at = kGroupBom,
         .solids = 37},
        // The input axis 190 up puts the outer circle (130 to 250) wholly above the hub line 120: its
        // arc runs from its bottom up to the lug's side, in every code.
        view("IVTUGH2KT", 41, "hubbelowouter", "V(15) = 190"),
        {.values = "IVTUGH2KT",
         .label = "hubbelowouter",
         .changes = "V(15) = 190",
         .code = 11,
         .at = kGroupBom,
         .solids = 37},
        view("IVTUGH2KT", 41, "outerwithininner", "V(46) = 85"),
        {.values = "IVTUGH2KT",
         .label = "outerwithininner",
         .changes = "V(46) = 85",
         .code = 13,
         .at = kGroupBom,
         .solids = 9},
        // Bars whose tops lie outside the hub circle have no width: the model goes without them, and
        // every code draws the size.
        view("IVTUGH2KT", 41, "outercircle", "V(46) = 30"),
        // The lug 1000 above the circle: the outer circle's arc ends where it crosses the lug's side
        // line above the input axis; a lug wider than the circle leaves it no crossing.
        view("IVTUGH2KT", 41, "lugabove", "V(11) = 1320"),
        // The models give the views' answer: the end circle that the hub's top misses refuses model
        // 11 too.
        {.values = "IVTUGH2KT",
         .label = "endcircle",
         .changes = "V(27) = 30",
         .code = 11,
         .status = kRefused,
         .fault = kNoEndCircle},
        // Hubs 300 across: their top edge at 150 passes above the inner circle (55 to 145) and runs on to
        // the middle.
        view("IVTUGH2KT", 41, "hubaboveinner", "V(24) = 300"),
        // An inner circle 72 across and ribs 38 apart: the third rib (50 to 60 high) passes below the
        // circle (64 to 136) and runs across the middle between its ends on the outer circle.
        view("IVTUGH2KT", 41, "ribbelowinner", "V(37) = 72\nV(38) = 48"),
        // An inner circle 48.5 across: the ribs' tops reach out past V(37) from the middle to the outer
        // circle they end on (their lines stopped V(37) out, short of it; the size was refused), in
        // every code.
        view("IVTUGH2KT", 41, "smallinner", "V(37) = 48.5"),
        {.values = "IVTUGH2KT",
         .label = "smallinner",
         .changes = "V(37) = 48.5",
         .code = 13,
         .at = kGroupBom,
         .solids = 9},
        // Pads 25.5 long leave the side holes (100 apart about the middle 90) 7.25 off their middle: the
        // holes 16 across cut 2.5 into the pads' upper ends, which they notch, in every code. 130 apart,
        // 15 off the middle of the pads 40 long, they notch the pads' lower ends and the upper strip's
        // ends 20 inside the housing's; 40 apart they lie beside the pads, 76 apart they touch their ends.
        // Webs 90 wide on a boss circle 85 across: the lower web fills the circle's lower half (its
        // sides met no circle; the size was refused), and the views draw the size.
        {.values = "IVTUGH2KT",
         .label = "webpastboss",
         .changes = "V(30) = 85",
         .code = 11,
         .at = kGroupBom,
         .solids = 37},
        view("IVTUGH2KT", 41, "webpastboss", "V(30) = 85"),
        view("IVTUGH2KT", 21, "holesoverpads", "V(35) = 25.5"),
        {.values = "IVTUGH2KT",
         .label = "holesoverpads",
         .changes = "V(35) = 25.5",
         .code = 11,
         .at = kGroupBom,
         .solids = 37,
         .whole = kGroupBox},
        {.values = "IVTUGH2KT",
         .label = "holesacrossends",
         .changes = "V(22) = 130",
         .code = 11,
         .at = kGroupBom,
         .solids = 37},
        refusedView("IVTUGH2KT", "holesbesidepads", "V(22) = 40", 21, kHolesBesidePads),
        {.values = "IVTUGH2KT",
         .label = "holesbesidepads",
         .changes = "V(22) = 40",
         .code = 11,
         .status = kRefused,
         .fault = kHolesBesidePads},
        {.values = "IVTUGH2KT",
         .label = "holestouchends",
         .changes = "V(22) = 76",
         .code = 11,
         .status = kRefused,
         .fault = "the side holes V(17) = 16 V(22) = 76 apart about the housing's middle V(34)/2 = 90 must lie "
                  "inside the side pads"},
        // The simplified model's corner between the pads, from V(19) - V(13) - V(35)/2 = -15 down to the
        // lower side pad's edge (V(35) - V(20))/2 = -20, turns over: that loop is left out and the pads
        // meet (the outline crossed itself and the size was refused in every code), V(19) = 170 too.
        view("IVTUGH2KT", 21, "lowfootcrossed", "V(19) = 165"),
        {.values = "IVTUGH2KT",
         .label = "lowfootcrossed",
         .changes = "V(19) = 165",
         .code = 13,
         .at = kGroupBom,
         .solids = 9},
        {.values = "IVTUGH2KT",
         .label = "lowfootpast",
         .changes = "V(19) = 170",
         .code = 13,
         .at = kGroupBom,
         .solids = 9},
        // Flats V(31)/2 = 77.5 from the boss's centre lie beyond the corners of its square 100 (70.7 out):
        // the corners stay sharp. A square 84.5 in the circle 117 meets it 1.8 short of its corners (the
        // kernel took the side's crossing on the far side of the centre: the boss was not built).
        {.values = "IVTUGH2KT",
         .label = "flatspastcorners",
         .changes = "V(31) = 155",
         .code = 11,
         .at = kGroupBom,
         .solids = 37,
         .whole = kGroupBox},
        {.values = "IVTUGH2KT",
         .label = "bosscornersout",
         .changes = "V(29) = 84.5\nV(30) = 117\nV(31) = 123.5",
         .code = 11,
         .at = kGroupBom,
         .solids = 37,
         .whole = kGroupBox},
        refusedView("IVTUGH2KT", "lugwide", "V(44) = 130  # the lug's side 65 beside the input axis", 41,
                    kLugBesideCircle),
        refusedView("IVTUGH2KT", "ribbelow", "V(38) = 160  # the second rib 105 below the axis", 41, kRibBelowCircle),
        // The lug 10 higher still meets the outer circle (at 156.6, its side 40 long).
        view("IVTUGH2KT", 41, "lughigher", "V(11) = 340"),
        // A lug whose lower face V(12) - V(13) = 220 stands above the hub (its cone's top 195): both
        // models and view 4 run it down to the hub circle V(46), where its sides meet it at 156.6,
        // as view 4 draws those sides (the models built it in the air).
        {.values = "IVTUGH2KT",
         .label = "lugoffhub",
         .changes = "V(11) = 400\nV(12) = 380",
         .code = 11,
         .at = kGroupBom,
         .solids = 37},
        {.values = "IVTUGH2KT",
         .label = "lugoffhub",
         .changes = "V(11) = 400\nV(12) = 380",
         .code = 13,
         .at = kGroupBom,
         .solids = 9},
        view("IVTUGH2KT", 41, "lugoffhub", "V(11) = 400\nV(12) = 380"),
        // The input axis below the upper strip's top 60, from which the upper web rises to it: the
        // models could not build the web, and every code refuses it (the views drew it); just above
        // the strip the web builds.
        {.values = "IVTUGH2KT",
         .label = "axisbelowstrip",
         .changes = "V(15) = 57.5",
         .code = 21,
         .status = kRefused,
         .fault = "IVTUGH2KT: IVTUGH2KT_SOLID11: the input axis V(15) = 57.5 must lie above the upper strip's top "
                  "(V(20) + V(35))/2 = 60, from which the upper web rises to it",
         .at = kGroupInfo},
        {.values = "IVTUGH2KT",
         .label = "axisbelowstrip",
         .changes = "V(15) = 57.5",
         .code = 13,
         .status = kRefused,
         .fault = "IVTUGH2KT: IVTUGH2KT_SOLID11: the input axis V(15) = 57.5 must lie above the upper strip's top "
                  "(V(20) + V(35))/2 = 60, from which the upper web rises to it",
         .at = kGroupBom},
        {.values = "IVTUGH2KT",
         .label = "axisabovestrip",
         .changes = "V(15) = 62",
         .code = 11,
         .at = kGroupBom,
         .solids = 37},
        // The end views' jaws: their flats V(31) across cut the slots' edges (100 apart) beyond the
        // hub circle 110 from 72.9 sqrt 2 = 103.1 on, short of their corner below 100 sqrt 2 = 141.4;
        // closer in they leave the jaws inside the hub, which shows alone.
        {.values = "IVTUGH2KT",
         .label = "noflats",
         .changes = "V(31) = 0",
         .code = 41,
         .status = kRefused,
         .fault = kNoJawFlats,
         .at = kGroupInfo},
        {.values = "IVTUGH2KT",
         .label = "noflats",
         .changes = "V(31) = 0",
         .code = 51,
         .status = kRefused,
         .fault = kNoJawFlats,
         .at = kGroupInfo},
        view("IVTUGH2KT", 41, "flatsinsidehub", "V(31) = 103"),
        view("IVTUGH2KT", 41, "flatsnearhub", "V(31) = 104"),
        // Flats 142/sqrt 2 = 100.4 from the centre, just past the slots' corner at 100 (outside the
        // hub 110), 150/sqrt 2 = 106.1 and exactly at the corner: each jaw ends in its corner (its
        // outline ran back over itself; refused before).
        view("IVTUGH2KT", 51, "flatsbeyondcorner", "V(31) = 142"),
        view("IVTUGH2KT", 41, "flatsbeyondcorner", "V(31) = 150"),
        view("IVTUGH2KT", 51, "flatsatcorner", "V(31) = 141.4213562373095"),
        // The side face V(14) = 120 on the hubs' side V(24)/2 = 120: the plan views' step between
        // them has no length and the face runs straight on into the hub (the fillet on the step
        // failed in the 2D interface, naming no value).
        view("IVTUGH2KT", 21, "padsflush", "V(43) = 150"),
        // The base V(15) - V(33) on the bottom face -V(13): the feet's sides in views 4 and 5 have no
        // length (the 2D interface failed, naming no value) and the outline runs straight along it, as
        // every other code draws the size.
        {.values = "IVTUGH2KT",
         .label = "flatfeet",
         .changes = "V(13) = 153\nV(15) = 92.5\nV(33) = 245.5",
         .code = 51,
         .at = Point{0, -153}},
        {.values = "IVTUGH2KT",
         .label = "flatfeet",
         .changes = "V(13) = 153\nV(15) = 92.5\nV(33) = 245.5",
         .code = 41,
         .at = Point{0, -153}},
        view("IVTUGH2KT", 31, "sideflushhub", "V(14) = 120"),
        view("IVTUGH2KT", 61, "sideflushhub", "V(14) = 120"),
        view("IVTUGH2KT", 31, "sidenearhub", "V(14) = 121"),
        // A hub 150 across beyond the slots' corner (100 sqrt 2 = 141.4 from the centre): a flat
        // beyond the hub, from 105.9 sqrt 2 = 149.8 on, is beyond the corner too, and closes a jaw in
        // the quarter between the slots (refused before by the corner's rule, which such a hub cannot
        // meet); a flat inside the hub leaves the hub alone.
        view("IVTUGH2KT", 41, "bighubjaws", "V(30) = 150\nV(31) = 160"),
        view("IVTUGH2KT", 51, "bighubjaws", "V(30) = 150\nV(31) = 160"),
        // Slots wider than the hub hold it in their square, which the flats chamfer: they must cut
        // its sides, in every code.
        view("IVTUGH2KT", 41, "hubinslots", "V(30) = 90"),
        refusedView("IVTUGH2KT", "hubinslotsflatsout", "V(30) = 90\nV(31) = 70", 31,
                    "IVTUGH2KT_VIEW45: the jaws' flats V(31) = 70 must cut the square of the slots V(29) = 100, "
                    "which holds the hub V(30) = 90: V(31)/sqrt 2 must be above V(29)/2"),
        // Flats that cut the slots' edges inside the hub leave the jaws inside it: the boss is the
        // hub alone, in every code.
        view("IVTUGH2KT", 41, "bighubflatsinside", "V(30) = 150\nV(31) = 140"),
        view("IVTUGH2KT", 51, "flatsfarinsidehub", "V(31) = 100"),
        // The square-circle end outline of views 2 and 7: the circle V(24) bulges out of the square
        // V(23) up to its diagonal 282.8; past it the outline is the circle, inside the square the
        // square with its corners filleted V(25), which must leave its sides some length (every code).
        view("IVTUGH2KT", 21, "endcirclebeyondcorners", "V(24) = 283"),
        view("IVTUGH2KT", 21, "endcircleinsquare", "V(24) = 200"),
        view("IVTUGH2KT", 21, "endcircleinsidesquare", "V(24) = 150"),
        view("IVTUGH2KT", 21, "endcirclenearcorners", "V(24) = 282"),
        refusedView("IVTUGH2KT", "squarefilletsmeet", "V(24) = 150\nV(25) = 100", 31,
                    "IVTUGH2KT: the housing's corner fillets V(25) = 100 must be below V(23)/2 = 100, where its "
                    "circle V(24) = 150 lies inside the square"),
        {.values = "IVTUGH2KT",
         .label = "feetfillet",
         .changes = "V(48) = 0.5  # the feet's inner corners would be rounded -0.5",
         .code = 21,
         .status = kRefused,
         .fault = "IVTUGH2KT_VIEW2: the 2D fillet V(48) = 0.5 must be at least 1",
         .at = kGroupInfo},
        // The outline's fillets V(48) at both ends of the lug's side, V(11) - V(12) = 20 high: a step
        // lower than two fillets becomes two arcs of radius V(48) meeting tangent halfway up it, up or
        // down (a fillet that took the side whole left the other no line, and the 2D interface failed).
        view("IVTUGH2KT", 21, "filletacrosslug", "V(48) = 20"),
        view("IVTUGH2KT", 21, "filletshalflug", "V(48) = 10"),
        view("IVTUGH2KT", 21, "luglow", "V(11) = 315  # the lug's top 5 above the housing's, the fillets 5"),
        view("IVTUGH2KT", 21, "lugsunk", "V(11) = 306  # the lug's top 4 below the housing's"),
        // Feet 5 high under their fillets 4 at the base and 5 at the bottom: two arcs each (see
        // FeetLowerThanTheirFilletsAreReverseCurves).
        view("IVTUGH2KT", 21, "feetlow", "V(33) = 255  # the base at y = -155, the feet's bottom at -160"),
        // Fillets 40 take the pads 40 long whole: the 2D interface would find no line between them.
        refusedView("IVTUGH2KT", "filletacrosspads", "V(48) = 40", 21,
                    "IVTUGH2KT_VIEW2: the 2D fillet V(48) = 40 does not fit the outline: a fillet takes 40 of a "
                    "side 40 long that ends in a second one"),
        // Holes wider than the strips and pads that hold them, which the kernel cannot build: refused up
        // front.
        {.values = "IVTUGH2KT",
         .label = "wideholes",
         .changes = "V(17) = 64  # holes wider than their strips and pads",
         .code = 11,
         .status = kRefused,
         .fault = "IVTUGH2KT_SOLID11: the feet holes V(17) = 64 must be narrower than the pads V(35) = 40"},
        // The hub's profile from the boss face back to its taper's start and its end: a boss thicker
        // than the taper's start, or a hub of no length, crosses it; the taper starting at the boss
        // face is sound.
        {.values = "IVTUGH2KT",
         .label = "thickboss",
         .changes = "V(26) = 160",
         .code = 11,
         .status = kRefused,
         .fault = "IVTUGH2KT_SOLID11: the hub's taper start V(28) = 80 and its length V(45) = 200 from the input end "
                  "must lie beyond the boss's thickness V(26) = 160 (V(26) <= V(28), V(26) < V(45))"},
        {.values = "IVTUGH2KT",
         .label = "nohub",
         .changes = "V(45) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "its length V(45) = 0 from the input end"},
        {.values = "IVTUGH2KT",
         .label = "taperatboss",
         .changes = "V(28) = 40",
         .code = 11,
         .at = kGroupBom,
         .solids = 37},
        // A taper starting beyond the hub's end makes a sound if odd outline.
        {.values = "IVTUGH2KT",
         .label = "taperbeyondend",
         .changes = "V(28) = 320",
         .code = 11,
         .at = kGroupBom,
         .solids = 37},
        // A lug a thousandth wide came out flat in the model's file: refused up front.
        {.values = "IVTUGH2KT",
         .label = "flatlug",
         .changes = "V(44) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVTUGH2KT_SOLID11: the lug's width V(44) = 0.001 must be above 0.006: a model whose input end "
                  "V(16) = 300 holds no solid thinner"},
        {.values = "IVTUGH2KT", .code = 22, .status = kNotServed},
        {.values = "IVTUGH2KT", .code = 71, .status = kNotServed, .at = kGroupInfo},
        {.values = "IVTUGH2KT", .code = 81, .status = kNotServed, .at = kBase},
        // The texts of the records.
        {.values = "IVTUGH2KT",
         .label = "blankorder",
         .changes = std::string(R"(T(51) = ""  # blank order code)") + "\n" + kLongB3,
         .code = 13,
         .at = kGroupBom,
         .solids = 9},
        {.values = "IVTUGH2KT",
         .label = "blankorder",
         .changes = std::string(R"(T(51) = ""  # blank order code)") + "\n" + kLongB3,
         .code = 81,
         .status = kNotServed,
         .at = kBase},
        {.values = "IVTUGH2KT",
         .label = "nodesc3",
         .changes = "T(54) = \"\"  # blank description 3\nT(56) = \"12.5\"  # weight",
         .code = 81,
         .status = kNotServed,
         .at = kBase},
        refusedView("IVTUGH2KT", "noholes", "V(17) = 0", 21,
                    "IVTUGH2KT: IVTUGH2KT_VIEW2: the holes' diameter V(17) = 0 must be above 0"),
    });
PARTTEST_FAMILY_TABLE(IVTUGH2KT, kGH2);

// IVTUGH3KT draws into the 2D set of IVTUGH2KT and builds its detailed model with its own driver.
const parttest::Table
    kGH3("IVTUGH3KT",
         {
             detailed("IVTUGH3KT", 29),
             simplified("IVTUGH3KT"),
             {.values = "IVTUGH3KT", .code = 24, .status = kNotServed},
             view("IVTUGH3KT", 21),
             view("IVTUGH3KT", 31),
             refusedView("IVTUGH3KT", "nopads", "V(35) = 0", 41,
                         "IVTUGH3KT: IVTUGH3KT_VIEW4: the pads' size V(35) = 0 must "
                         "be above 0"),
             // The second side pad starting at the housing's far end
             // (V(34) - V(36) = 160): refused as the models refuse it.
             view("IVTUGH3KT", 21, "padinside", "V(22) = 159.9"),
             refusedView("IVTUGH3KT", "padapart", "V(22) = 160", 21, "V(22) must be below V(34) - V(36) = 160"),
             refusedView("IVTUGH3KT", "padapart", "V(22) = 197", 11, "V(22) must be below V(34) - V(36) = 160"),
             refusedView("IVTUGH3KT", "padapart", "V(22) = 197", 13, "V(22) must be below V(34) - V(36) = 160"),
             refusedView("IVTUGH3KT", "padapart", "V(22) = 197", 41, "V(22) must be below V(34) - V(36) = 160"),
         });
PARTTEST_FAMILY_TABLE(IVTUGH3KT, kGH3);

const parttest::Table
    kGH4("IVTUGH4KT",
         {
             detailed("IVTUGH4KT", 33),
             simplified("IVTUGH4KT"),
             // The hub's taper starting at the input-side body's face (V(28) = V(26) = 40): the
             // simplified cover's cone has no length and the cover is its cylinder, as the other
             // codes draw it.
             {.values = "IVTUGH4KT",
              .label = "conenolength",
              .changes = "V(28) = 40",
              .code = 13,
              .at = kGroupBom,
              .solids = 9},
             view("IVTUGH4KT", 21, "conenolength", "V(28) = 40"),
             view("IVTUGH4KT", 21),
             view("IVTUGH4KT", 23),
             view("IVTUGH4KT", 21, "square", "V(51) = 70  # the square flange, its corners cut by the circle 70"),
             // The flange's fillets of radius 0: sharp corners, the arms' and
             // flanks' ends on the flange's circle.
             view("IVTUGH4KT", 21, "nofillets", "V(67) = 0"),
             view("IVTUGH4KT", 21, "squarenofillets", "V(51) = 70\nV(67) = 0"),
             // The lugs' flanks start 49.5 + V(58) = 61.5 out on the axes and
             // touch the lugs 49.5 along: a body circle V(57)/2 inside them
             // leaves the flanks meeting on the axes (the side view's flange
             // 123 high, not V(57)); one beyond them ends the flanks where the
             // fillet V(67) = 5 at the body still ends on the flank, 77.9 out.
             // A body past that (156) meets the lugs' arcs, its fillets between
             // them; from 164 on (or with the lugs on the axis) the lugs lie
             // within it and the body's circle is the outline.
             view("IVTUGH4KT", 21, "bodyinsideflanks", "V(57) = 0.001"),
             view("IVTUGH4KT", 31, "bodyinsideflanks", "V(57) = 100"),
             view("IVTUGH4KT", 21, "filletpastlugs", "V(57) = 156"),
             view("IVTUGH4KT", 21, "filletbeforelugs", "V(57) = 155.5"),
             view("IVTUGH4KT", 21, "bodybeyondlugs", "V(57) = 520"),
             view("IVTUGH4KT", 21, "lugsbeyondbody", "V(58) = 48"),
             view("IVTUGH4KT", 21, "lugsonaxis", "V(59) = 0.001"),
             view("IVTUGH4KT", 21, "lugsfarout", "V(59) = 560"),
             view("IVTUGH4KT", 21, "widebody", "V(57) = 150"),
             // The square flange's flanks run from (-40, -10) in to 20 off the
             // axis: a corner circle V(51)/2 below where the fillets V(67) = 5
             // of two flanks meet on the diagonal (47.76) leaves the flanks
             // meeting each other in their fillet 5 clear of it (they crossed
             // in a star); above, it must meet them where the flank's piece
             // still holds its fillet 1 at the side and V(67) at the circle
             // (above 76.50 they lay over each other in a spike).
             view("IVTUGH4KT", 21, "squarecornernone", "V(51) = 0.001"),
             refusedView("IVTUGH4KT", "squarecornerout", "V(51) = 200", 21,
                         "IVTUGH4KT_VIEW2_B: the square flange's corner circle V(51) = "
                         "200 must be below 76.4959, where each flank still holds its "
                         "fillets 1 and V(67) (the square flange's flanks from its sides "
                         "V(61) = 80, straight over V(62) = 20 and inclined by V(63) = "
                         "105)"),
             view("IVTUGH4KT", 21, "squareflankscross", "V(51) = 47.5"),
             view("IVTUGH4KT", 21, "squaresmallcorner", "V(51) = 48"),
             refusedView("IVTUGH4KT", "squarefilletsover", "V(51) = 76.6", 21,
                         "IVTUGH4KT_VIEW2_B: the square flange's corner circle V(51) = "
                         "76.6 must be below"),
             view("IVTUGH4KT", 21, "squarelargecorner", "V(51) = 76.4"),
             // The straight piece of a side holds a fillet 1 at each end, each
             // 0.767 long by the flank angle 105; a flank turned outwards
             // (V(63) = 170) never meets the circle.
             refusedView("IVTUGH4KT", "shortside", "V(51) = 70\nV(62) = 1.5", 21,
                         "IVTUGH4KT_VIEW2_B: the square flange's straight sides V(62) = "
                         "1.5 must be above 1.53465, the fillets 1 at their ends by the "
                         "flank angle V(63) = 105, and below the side V(61) = 80"),
             view("IVTUGH4KT", 21, "sidefits", "V(51) = 70\nV(62) = 1.6"),
             refusedView("IVTUGH4KT", "flanksout", "V(51) = 70\nV(63) = 170", 21,
                         "IVTUGH4KT_VIEW2_B: the square flange's flanks from its sides "
                         "V(61) = 80, straight over V(62) = 20 and inclined by V(63) = "
                         "170, meet no corner circle V(51) = 70"),
             // The arms 20 wide leave the circle V(51) = 50 with fillets 5 centred
             // 26 along them: the flange V(61) must end beyond them (at 52 the
             // fillets stood out as spikes), and the fillets of two arms must stay
             // apart on the circle. The threads 2 on the circle 53 stay inside the
             // short arms.
             refusedView("IVTUGH4KT", "shortarms", "V(61) = 55", 21,
                         "IVTUGH4KT_VIEW2_C: the flange V(61) = 55 must be above 2 sqrt("
                         "V(62)^2/4 + (V(51)/2 + V(67))^2 - (V(62)/2 + V(67))^2) = "
                         "55.6776, where the arms V(62) = 20 still hold their fillets "
                         "V(67) = 5 at the circle V(51) = 50"),
             view("IVTUGH4KT", 21, "armsfit", "V(61) = 56\nV(52) = 53\nV(54) = 2"),
             refusedView("IVTUGH4KT", "widearms", "V(62) = 33", 21,
                         "IVTUGH4KT_VIEW2_C: the flange's arms V(62) = 33 must be "
                         "narrower than sqrt 2 (V(51)/2 + V(67)) - 2 V(67) = 32.4264"),
             view("IVTUGH4KT", 21, "armsapart", "V(62) = 32"),
             view("IVTUGH4KT", 21, "code8", "V(50) = 8"),
             view("IVTUGH4KT", 21, "code61", "V(50) = 61"),
             view("IVTUGH4KT", 31),
             view("IVTUGH4KT", 41),
             view("IVTUGH4KT", 51),
             view("IVTUGH4KT", 61),
             {.values = "IVTUGH4KT", .code = 73, .status = kNotServed, .at = kGroupInfo},
         });
PARTTEST_FAMILY_TABLE(IVTUGH4KT, kGH4);

// The tapped holes V(54) = 8 on the circle V(52) = 60, drawn in mode 1 only but the part's in every
// code, lie in the arms 20 wide with their centres inside the arms' ends on V(61): at 64 they notch
// the ends (their threads not drawn), at 56 their centres lay 2 past the ends; they cross the circle
// 50 drawn across the arms' roots where they reach inside it; in the square flange short of the
// side 80, clear of the flanks and each other, crossing the corner circle drawn across its noses
// where they reach it.
const parttest::Table kGH4Holes(
    "IVTUGH4KT",
    {
        refusedView("IVTUGH4KT", "holespastarms", "V(61) = 56", 21,
                    "IVTUGH4KT_VIEW2_C: the tapped holes V(54) = 8 on the circle "
                    "V(52) = 60 must have their centres inside the arms' ends on the flange V(61) "
                    "= 56: V(52) = 60 must be below it"),
        view("IVTUGH4KT", 21, "holesinarms", "V(61) = 68.5"),
        view("IVTUGH4KT", 21, "holesnotcharms", "V(61) = 64"),
        view("IVTUGH4KT", 23, "holesnotcharms", "V(61) = 64"),
        view("IVTUGH4KT", 21, "centresinarms", "V(61) = 60.2"),
        refusedView("IVTUGH4KT", "holesundrawn", "V(61) = 56", 23,
                    "IVTUGH4KT_VIEW2_C: the tapped holes V(54) = 8 on the circle "
                    "V(52) = 60 must have their centres inside the arms' ends"),
        {.values = "IVTUGH4KT",
         .label = "holespastarms",
         .changes = "V(61) = 56",
         .code = 11,
         .status = kRefused,
         .fault = "IVTUGH4KT_VIEW2_C: the tapped holes V(54) = 8 on the circle V(52) = 60 must have their centres",
         .at = kGroupBom},
        view("IVTUGH4KT", 21, "holesonroots", "V(52) = 57.9"),
        view("IVTUGH4KT", 21, "holesclearroots", "V(52) = 58.1"),
        refusedView("IVTUGH4KT", "holesasarms", "V(61) = 100\nV(52) = 75\nV(54) = 20", 21,
                    "IVTUGH4KT_VIEW2_C: the tapped holes V(54) = 20 on the circle "
                    "V(52) = 75 must be narrower than the arms V(62) = 20 they lie "
                    "in"),
        view("IVTUGH4KT", 21, "holesnarrower", "V(61) = 100\nV(52) = 75\nV(54) = 19.9"),
        view("IVTUGH4KT", 21, "squareholesoncircle", "V(51) = 50.0001\nV(52) = 56"),
        view("IVTUGH4KT", 21, "squareholesbeyondcircle", "V(51) = 50.0001\nV(52) = 58.1"),
        // Holes across the square's sides notch them (their threads not drawn), their centres inside
        // the sides and the notches on the sides' straight pieces 20, short of their fillets 1.
        view("IVTUGH4KT", 21, "squareholesnotchside", "V(51) = 50.0001\nV(52) = 72.1"),
        view("IVTUGH4KT", 23, "squareholesnotchside", "V(51) = 50.0001\nV(52) = 76"),
        // Holes whose centres lie past the sides notch them with less than their half (they were
        // refused); holes wholly beyond the sides, touching them at most, leave the flange whole.
        view("IVTUGH4KT", 21, "squareholespastside", "V(51) = 50.0001\nV(52) = 80.2"),
        view("IVTUGH4KT", 23, "squareholespastside", "V(51) = 50.0001\nV(52) = 87.9"),
        view("IVTUGH4KT", 21, "squareholesbeyondside", "V(51) = 50.0001\nV(52) = 88"),
        view("IVTUGH4KT", 61, "squareholesbeyondside", "V(51) = 50.0001\nV(52) = 120"),
        {.values = "IVTUGH4KT",
         .label = "squareholespastside",
         .changes = "V(51) = 50.0001\nV(52) = 84",
         .code = 13,
         .at = kGroupBom},
        view("IVTUGH4KT", 21, "squareholesnotchinside", "V(51) = 50.0001\nV(52) = 78\nV(54) = 18.5"),
        refusedView("IVTUGH4KT", "squareholesnotchpast", "V(51) = 50.0001\nV(52) = 78\nV(54) = 18.6", 21,
                    "IVTUGH4KT_VIEW2_B: the tapped holes V(54) = 18.6 on the circle V(52) = 78 notch the square "
                    "flange's sides V(61) = 80 18.4922 wide: the notch must end on their straight pieces V(62) = "
                    "20 short of the fillets 1 at their ends, 18.4653 wide"),
        {.values = "IVTUGH4KT",
         .label = "squareholesnotchpast",
         .changes = "V(51) = 50.0001\nV(52) = 78\nV(54) = 18.6",
         .code = 13,
         .status = kRefused,
         .fault = "IVTUGH4KT_VIEW2_B: the tapped holes V(54) = 18.6 on the circle V(52) = 78 notch the square",
         .at = kGroupBom},
        view("IVTUGH4KT", 21, "squareholesinside", "V(51) = 50.0001\nV(52) = 71.9"),
        // Holes touching the sides from within are drawn whole (they were refused).
        view("IVTUGH4KT", 21, "squareholestouchside", "V(51) = 50.0001\nV(52) = 72"),
        refusedView("IVTUGH4KT", "squareholesonflanks", "V(51) = 50.0001\nV(62) = 6\nV(52) = 66\nV(54) = 10", 21,
                    "IVTUGH4KT_VIEW2_B: the tapped holes V(54) = 10 on the circle "
                    "V(52) = 66 must keep clear of the square flange's flanks: "
                    "leaving the straight sides V(62) = 6 by the flank angle V(63) "
                    "= 105 to meet the corner circle V(51) = 50.0001, they come "
                    "within 4.70951 of the holes' centres, less than their "
                    "radius 5"),
        view("IVTUGH4KT", 21, "squareholesbetweenflanks", "V(51) = 50.0001\nV(62) = 6\nV(52) = 66\nV(54) = 9.3"),
        // Inside the corner circle 70 the holes stand apart: 11.2 laid them over each other.
        refusedView("IVTUGH4KT", "squareholesover", "V(51) = 70\nV(52) = 11.2", 21,
                    "IVTUGH4KT_VIEW2_B: the tapped holes V(54) = 8 on the circle V(52) = 11.2 must stand apart on "
                    "their circle: V(52)/sqrt 2 = 7.9196 must be above V(54)"),
        view("IVTUGH4KT", 21, "squareholesapart", "V(51) = 70\nV(52) = 11.4"),
    });
PARTTEST_FAMILY_TABLE(IVTUGH4KT_Holes, kGH4Holes);

// IVTUGH5KT and IVTUGH5KT1 serve view 7 too.
const parttest::Table kGH5("IVTUGH5KT",
                           {
                               detailed("IVTUGH5KT", 29),
                               simplified("IVTUGH5KT"),
                               view("IVTUGH5KT", 21),
                               view("IVTUGH5KT", 23),
                               view("IVTUGH5KT", 31),
                               view("IVTUGH5KT", 41),
                               view("IVTUGH5KT", 51),
                               view("IVTUGH5KT", 61),
                               view("IVTUGH5KT", 71),
                               view("IVTUGH5KT", 21, "code7", "V(50) = 7"),
                               view("IVTUGH5KT", 71, "code7", "V(50) = 7"),
                               // The body face V(43) on the side feet's face V(14): the
                               // side pads have no depth and the face runs straight past
                               // them (the 2D interface failed, naming no value).
                               view("IVTUGH5KT", 71, "padsflush", "V(43) = 150"),
                               // The flange behind (view 7) is drawn as the one in front: a
                               // body holding the lugs is its circle.
                               view("IVTUGH5KT", 71, "bodybeyondlugs", "V(50) = 7\nV(57) = 520"),
                               view("IVTUGH5KT", 21, "filletacrosslug", "V(48) = 20"),
                               view("IVTUGH5KT", 21, "nofillets", "V(67) = 0"),
                               // The base on the feet's face, V(15) - V(33) = -V(13):
                               // feet of no height (the 2D interface failed, error 123
                               // in ARCF2E, naming no value).
                               {.values = "IVTUGH5KT",
                                .label = "baseonfeet",
                                .changes = "V(13) = 164.5\nV(15) = 89.5\nV(20) = 98.5\nV(33) = 254\nV(42) = 66.5",
                                .code = 21,
                                .at = parttest::Point{0, -164.5}},
                               view("IVTUGH5KT-31", 31),
                               {.values = "IVTUGH5KT", .code = 81, .status = kNotServed, .at = kBase},
                           });
PARTTEST_FAMILY_TABLE(IVTUGH5KT, kGH5);

const char* const kPadsMeet =
    "IVTUGH4KT1: IVTUGH2KT_VIEW2: the feet's and holes' distance apart V(20) = 40 must be above the pads' size "
    "V(35) = 40: the pads, V(35) square about the middle, meet there";

const parttest::Table kGH41("IVTUGH4KT1",
                            {
                                detailed("IVTUGH4KT1", 33),
                                simplified("IVTUGH4KT1"),
                                {.values = "IVTUGH4KT1", .code = 71, .status = kNotServed, .at = kGroupInfo},
                                // The front view without the hole crosses.
                                {.values = "IVTUGH4KT1", .code = 21, .at = kGroupInfo, .extents = kFrontNoCrosses},
                                view("IVTUGH4KT1", 31),
                                view("IVTUGH4KT1", 41),
                                view("IVTUGH4KT1", 51),
                                // Pads as wide as they stand apart meet in the middle (view 2 failed
                                // with error 97 in SORT_EL): every code refuses them.
                                refusedView("IVTUGH4KT1", "padsmeet", "V(20) = 40", 21, kPadsMeet),
                                {.values = "IVTUGH4KT1",
                                 .label = "padsmeet",
                                 .changes = "V(20) = 40",
                                 .code = 11,
                                 .status = kRefused,
                                 .fault = kPadsMeet,
                                 .at = kGroupBom},
                                {.values = "IVTUGH4KT1",
                                 .label = "noflats",
                                 .changes = "V(31) = 0",
                                 .code = 51,
                                 .status = kRefused,
                                 .fault = "IVTUGH4KT1: IVTUGH2KT_VIEW45: the jaws' flats V(31) = 0",
                                 .at = kGroupInfo},
                                view("IVTUGH4KT1", 61),
                            });
PARTTEST_FAMILY_TABLE(IVTUGH4KT1, kGH41);

const parttest::Table kGH51("IVTUGH5KT1",
                            {
                                detailed("IVTUGH5KT1", 29),
                                simplified("IVTUGH5KT1"),
                                {.values = "IVTUGH5KT1", .code = 21, .at = kGroupInfo, .extents = kFrontNoCrosses},
                                {.values = "IVTUGH5KT1", .code = 71, .at = kGroupInfo, .extents = kRear},
                                {.values = "IVTUGH5KT1",
                                 .label = "feetfillet",
                                 .changes = "V(48) = 0.5  # the feet's inner corners would be rounded -0.5",
                                 .code = 71,
                                 .status = kRefused,
                                 .fault = "IVTUGH5KT_VIEW27: the 2D fillet V(48) = 0.5 must be at least 1",
                                 .at = kGroupInfo},
                                // The lug's faces V(11) and V(12) at one level give it no
                                // thickness (both models failed it, the views drew the size):
                                // the models go without it.
                                {.values = "IVTUGH5KT1",
                                 .label = "nolug",
                                 .changes = "V(12) = 330",
                                 .code = 11,
                                 .note = "left out the lug (its thickness V(11) - V(12) = 0)",
                                 .at = kGroupBom,
                                 .solids = 28},
                                {.values = "IVTUGH5KT1",
                                 .label = "nolug",
                                 .changes = "V(12) = 330",
                                 .code = 13,
                                 .note = "left out the lug (its thickness V(11) - V(12) = 0)",
                                 .at = kGroupBom,
                                 .solids = 8},
                                view("IVTUGH5KT1", 71, "filletacrosslug", "V(48) = 20"),
                                view("IVTUGH5KT1", 71, "filletshalflug", "V(48) = 10"),
                                view("IVTUGH5KT1", 43),
                                view("IVTUGH5KT1", 63),
                            });
PARTTEST_FAMILY_TABLE(IVTUGH5KT1, kGH51);

// IVTUGH1KT: the foot face 180 below the output axis; the detailed model of " 8 " has 91 solids,
// the simplified one 11, one of them in the second colour.
const Point kGH1Bom{0, -180, 0};
// Views 2 and 7 of the 2D values by the mounting position T(80).
parttest::Row gh1(const char* values, int code, const char* label = "", const char* changes = "") {
    return {.values = values, .label = label, .changes = changes, .code = code, .at = Point{0, -180}};
}
const parttest::Table kGH1(
    "IVTUGH1KT",
    {
        {.values = "IVTUGH1KT",
         .code = 11,
         .at = kGH1Bom,
         .solids = 91,
         .styles = {{"solid_surface_azure3", 1}, {"solid_surface_red", 20}}},
        {.values = "IVTUGH1KT", .code = 13, .at = kGH1Bom, .solids = 11, .styles = {{"solid_surface_azure3", 1}}},
        // The foot face's hole at x = -V(22) = -194 touches the simplified model's lower housing
        // plate's edges, which it cannot bore: the detailed model and the views refuse the size as
        // well (they drew it: two answers); at -185 every code builds.
        {.values = "IVTUGH1KT",
         .label = "footholeatplateedge",
         .changes = "V(22) = 194",
         .code = 11,
         .status = kRefused,
         .fault = "IVTUGH1KT_SOLID13: the housing plates' holes V(24) = 18, V(81) = 30 deep: the foot face's hole "
                  "at x = -V(22) = -194 touches the edges of the lower housing plate"},
        {.values = "IVTUGH1KT-views",
         .label = "footholeatplateedge",
         .changes = "V(22) = 194",
         .code = 21,
         .status = kRefused,
         .fault = "IVTUGH1KT_SOLID13: the housing plates' holes V(24) = 18, V(81) = 30 deep: the foot face's hole "
                  "at x = -V(22) = -194 touches the edges of the lower housing plate",
         .at = Point{0, -180}},
        // The lugs' outer edges -V(58) = -150 beyond the flange ring's inner face -V(59) = -140: the
        // plates' corner on the ring's face lies between the foot face -180 and the ring's edge -105
        // (V(65) = 106 just inside it) and every code builds; a corner below the foot face or above the
        // ring's edge runs the outline back over itself, and every code refuses the size by name.
        {.values = "IVTUGH1KT",
         .label = "ringinsidelugs",
         .changes = "V(59) = 140\nV(65) = 106",
         .code = 13,
         .at = kGH1Bom,
         .solids = 11},
        {.values = "IVTUGH1KT",
         .label = "ringinsidelugscornerbelow",
         .changes = "V(59) = 140\nV(65) = 185",
         .code = 13,
         .status = kRefused,
         .fault =
             "IVTUGH1KT_SOLID13: the lugs' outer edges x = -V(58) = -150 stand beyond the flange ring's inner face "
             "x = -V(59) = -140: the upper housing plate's corner there at y = -V(65) = -185 must lie between the "
             "foot face -V(13) = -180 and the ring's edge -1.05 V(73) = -105, or the plate's outline runs back "
             "over itself"},
        refusedView("IVTUGH1KT-views", "ringinsidelugscornerabove", "V(59) = 140\nV(65) = 100", 31,
                    "IVTUGH1KT_SOLID13: the lugs' outer edges x = -V(58) = -150 stand beyond the flange ring's inner "
                    "face x = -V(59) = -140: the upper housing plate's corner there at y = -V(65) = -100 must lie"),
        // The top face's hole at x = V(23) = 119, 18 across, has its side on the lugs' inner edge
        // V(57) = 110: the simplified model cuts it a hair (0.01) narrower, inside the lug, and every
        // code builds the size (refused before: the side touched the plate's edge).
        {.values = "IVTUGH1KT",
         .label = "holeonlugedge",
         .changes = "V(23) = 119",
         .code = 13,
         .at = kGH1Bom,
         .solids = 11},
        {.values = "IVTUGH1KT",
         .label = "holeonlugedge",
         .changes = "V(23) = 119",
         .code = 11,
         .at = kGH1Bom,
         .solids = 91},
        {.values = "IVTUGH1KT-views", .label = "holeonlugedge", .changes = "V(23) = 119", .code = 31, .at = kBase},
        // The lower plate's corner V(40) = 182.6 below the foot face V(13) = 180: its slanted edge runs
        // below the face at the foot face's hole x = -V(22) = -157.8, which is cut from beyond the
        // plate's edge and opens there (it was a closed void, found inside out).
        {.values = "IVTUGH1KT",
         .label = "footholeopened",
         .changes = "V(17) = 178.2\nV(22) = 157.8\nV(32) = 23.2\nV(38) = 152.4\nV(40) = 182.6\nV(58) = 121.2",
         .code = 13,
         .at = kGH1Bom,
         .solids = 11},
        // Foot plates 100 to 120 from the mid plane (V(38) = 200) meet the housing's faces at 100 and
        // build as one piece; from V(38) = 296.5 they stand beyond them, 148.25 to 168.25 from it, on
        // the blocks B3 and B6 run on up from V(17)/2 = 90 to them (and B2 with the lugs of group B),
        // one piece in every code (refused before: the plates stood in the air). The lugs' holes at
        // V(17)/2 lie off the lugs and are left out. Without blocks B6 (V(33) at the centre
        // section's side) plate G2 stands apart, and every code refuses the size by name.
        {.values = "IVTUGH1KT", .label = "footplatesatface", .changes = "V(38) = 200", .code = 13, .at = kGH1Bom},
        {.values = "IVTUGH1KT",
         .label = "footplatesbeyond",
         .changes = "V(38) = 296.5",
         .code = 11,
         .note = "left out the holes and taper parts of the lugs A1, A2, A3, A4, B1, B3, C1, C2, C3, C4 (the holes "
                 "V(20) = 14 at V(17)/2 = 90 from the mid plane and x = V(23) = 130 or -V(22) = -130 lie off those "
                 "lugs (groups A and C span V(38)/2 + V(36) - V(32) = 148.25 to V(38)/2 + V(36) = 168.25 from it and "
                 "V(57) = 110 to V(58) = 150 from the axis, group B from V(38)/2 = 148.25 or V(63) = 30))",
         .at = kGH1Bom,
         .solids = 81},
        {.values = "IVTUGH1KT", .label = "footplatesbeyond", .changes = "V(38) = 296.5", .code = 13, .at = kGH1Bom},
        {.values = "IVTUGH1KT-views", .label = "footplatesbeyond", .changes = "V(38) = 296.5", .code = 31, .at = kBase},
        gh1("IVTUGH1KT-views", 41, "footplatesbeyond", "V(38) = 296.5"),
        {.values = "IVTUGH1KT",
         .label = "footplatesbeyondnob6",
         .changes = "V(33) = 80\nV(38) = 296.5",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVTUGH1KT: the foot plates G2 from V(38)/2 + V(36) - V(32) = 148.25 to V(38)/2 + V(36) = 168.25 from "
             "the mid plane stand beyond the housing's faces V(37)/2 = 100 and blocks B6 have no height V(33) - "
             "V(27)/2 = 0: they must meet the housing or a block under them"},
        refusedView("IVTUGH1KT-views", "footplatesbeyondnob6", "V(33) = 80\nV(38) = 296.5", 31,
                    "IVTUGH1KT: the foot plates G2 from V(38)/2 + V(36) - V(32) = 148.25 to V(38)/2 + V(36) = 168.25 "
                    "from the mid plane stand beyond the housing's faces V(37)/2 = 100 and blocks B6 have no height"),
        // The lower foot plates lie V(38)/2 to V(38)/2 + V(32) below the mid plane: with V(38) = 192.5
        // they stand 2.5 beyond the housing's face 93.75, on the lower blocks B3 and B6 run on from
        // V(17)/2 = 90 to them (refused before: the model fell into pieces); flush with the face at
        // V(38) = 187.5 they build as they are.
        {.values = "IVTUGH1KT",
         .label = "lowerfootplatesatface",
         .changes = "V(32) = 23.5\nV(37) = 187.5\nV(38) = 187.5",
         .code = 11,
         .at = kGH1Bom,
         .solids = 91},
        {.values = "IVTUGH1KT",
         .label = "lowerfootplatesbeyond",
         .changes = "V(32) = 23.5\nV(37) = 187.5\nV(38) = 192.5",
         .code = 11,
         .at = kGH1Bom,
         .solids = 91},
        {.values = "IVTUGH1KT-views",
         .label = "lowerfootplatesbeyond",
         .changes = "V(32) = 23.5\nV(37) = 187.5\nV(38) = 192.5",
         .code = 31,
         .at = kBase},
        // Foot plates 100 to 120 from the mid plane, beyond the housing's faces at 95, stand on blocks B2,
        // B3 and B6 reaching them (V(17)/2 = 110, and at the limit 100): the model is one piece in every
        // code; with the blocks' top V(17)/2 at 99 the blocks run on up to the plates (they stood apart
        // with their lugs, the model in 5 pieces, and every code refused the size).
        {.values = "IVTUGH1KT",
         .label = "footplatesonblocks",
         .changes = "V(17) = 220\nV(37) = 190\nV(38) = 200",
         .code = 11,
         .at = kGH1Bom,
         .solids = 91},
        {.values = "IVTUGH1KT",
         .label = "footplatesonblocks",
         .changes = "V(17) = 220\nV(37) = 190\nV(38) = 200",
         .code = 13,
         .at = kGH1Bom},
        gh1("IVTUGH1KT-views", 21, "footplatesonblocks", "V(17) = 220\nV(37) = 190\nV(38) = 200"),
        gh1("IVTUGH1KT-views", 41, "footplatesonblocks", "V(17) = 220\nV(37) = 190\nV(38) = 200"),
        {.values = "IVTUGH1KT",
         .label = "footplatesblockslimit",
         .changes = "V(17) = 200\nV(37) = 190\nV(38) = 200",
         .code = 11,
         .at = kGH1Bom,
         .solids = 91},
        {.values = "IVTUGH1KT",
         .label = "footplatesblocksshort",
         .changes = "V(17) = 198\nV(37) = 190\nV(38) = 200",
         .code = 11,
         .at = kGH1Bom,
         .solids = 91},
        {.values = "IVTUGH1KT",
         .label = "footplatesblocksshort",
         .changes = "V(17) = 198\nV(37) = 190\nV(38) = 200",
         .code = 13,
         .at = kGH1Bom},
        {.values = "IVTUGH1KT-views",
         .label = "footplatesblocksshort",
         .changes = "V(17) = 198\nV(37) = 190\nV(38) = 200",
         .code = 31,
         .at = kBase},
        // A core block as thick as the housing leaves the plates beside it no depth: the detailed model
        // goes without them (it failed on them) as the simplified one and the views build it; a core
        // thicker than the housing would leave them a negative depth, and every code refuses it.
        {.values = "IVTUGH1KT",
         .label = "corefillshousing",
         .changes = "V(35) = 199.999",
         .code = 11,
         .note = "left out the top and bottom plates (their depth (V(37) - V(35))/2 = 0.0005)",
         .at = kGH1Bom,
         .solids = 89},
        {.values = "IVTUGH1KT", .label = "corefillshousing", .changes = "V(35) = 200", .code = 13, .at = kGH1Bom},
        gh1("IVTUGH1KT-views", 21, "corefillshousing", "V(35) = 200"),
        refusedView("IVTUGH1KT-views", "corepasthousing", "V(35) = 201", 41,
                    "IVTUGH1KT: the core block V(35) = 201 must not be thicker than the housing V(37) = 200: the "
                    "housing plates between them, (V(37) - V(35))/2 = -0.5 deep, need a depth of 0 or more"),
        // Housing plate holes of no size (V(24) = 0) are none: the views leave them out with their centre
        // lines, as the simplified model does (they refused the size the models built: two answers).
        {.values = "IVTUGH1KT", .label = "noplateholes", .changes = "V(24) = 0", .code = 11, .at = kGH1Bom},
        {.values = "IVTUGH1KT", .label = "noplateholes", .changes = "V(24) = 0", .code = 13, .at = kGH1Bom},
        gh1("IVTUGH1KT-views", 21, "noplateholes", "V(24) = 0"),
        gh1("IVTUGH1KT-views", 41, "noplateholes", "V(24) = 0"),
        {.values = "IVTUGH1KT-views", .label = "noplateholes", .changes = "V(24) = 0", .code = 61, .at = kBase},
        gh1("IVTUGH1KT-views", 71, "noplateholes", "V(24) = 0"),
        // Block B5 from y = -V(43) = -70 up to V(52) - V(49) = -70 has no height: the detailed model goes
        // without it (it failed on it) as the simplified one builds the size.
        {.values = "IVTUGH1KT",
         .label = "blockb5low",
         .changes = "V(43) = 70",
         .code = 11,
         .note = "left out block B5 (its height V(52) - V(49) + V(43) = 0)",
         .at = kGH1Bom,
         .solids = 90},
        // Foot holes at x = -185, beside the lugs' band (-150 to -110): they bore nothing, and lugs A2,
        // A3, C2 and C3 go without them and their taper parts (which stood in the foot plate with
        // no hole), with a note.
        {.values = "IVTUGH1KT",
         .label = "footholeinplate",
         .changes = "V(22) = 185",
         .code = 11,
         .note = "left out the holes and taper parts of the lugs A2, A3, C2, C3 (the holes V(20) = 14 at V(17)/2 = 90 "
                 "from the mid plane and x = V(23) = 130 or -V(22) = -185 lie off those lugs (groups A and C span "
                 "V(38)/2 + V(36) - V(32) = 80 to V(38)/2 + V(36) = 100 from it and V(57) = 110 to V(58) = 150 from "
                 "the axis, group B from V(38)/2 = 80 or V(63) = 30))",
         .at = kGH1Bom,
         .solids = 87},
        // The core block's edge x = -V(58) = -150 left of the flange ring's face x = -V(59) = -141.5: the
        // simplified model leaves out the triangle its outline runs back through below the bottom face
        // (it refused the size that the detailed model and the views draw).
        {.values = "IVTUGH1KT",
         .label = "coreedgepastflange",
         .changes = "V(59) = 141.5",
         .code = 13,
         .at = kGH1Bom,
         .solids = 11,
         .boxes = {parttest::Box{-230, -130, -270, 220, 130, -130}}},
        {.values = "IVTUGH1KT", .label = "coreedgepastflange", .changes = "V(59) = 141.5", .code = 11, .at = kGH1Bom},
        gh1("IVTUGH1KT-views", 21, "coreedgepastflange", "V(59) = 141.5"),
        // The flange ring's inner face 20 beyond the left end face, the ring 160 high there: the end face's
        // holes (81 to 99 from the axis) lie past the face in the plate running on beyond it, and the
        // simplified model bores them from beyond the plate (they were voids inside it, the plates inside
        // out).
        {.values = "IVTUGH1KT",
         .label = "ringbeyondend",
         .changes = "V(59) = 270\nV(73) = 80",
         .code = 13,
         .at = kGH1Bom,
         .solids = 11},
        // A circle V(25) beyond the square's corners (226.3) mirrors the corner cuts about them, 23.8
        // from the corners: every code draws and builds the chamfered plates; from 3 V(27)/sqrt 2 =
        // 339.4 on the cuts would pass the middle of the sides.
        {.values = "IVTUGH1KT", .label = "cutsmirrored", .changes = "V(25) = 260", .code = 13, .at = kGH1Bom},
        gh1("IVTUGH1KT-views", 21, "cutsmirrored", "V(25) = 260"),
        gh1("IVTUGH1KT-views", 41, "cutsmirrored", "V(25) = 260"),
        // Holes across the corner cuts (99 out on the bolt circle 198) notch the centre sections, and
        // so do holes across the cuts and the square's sides beside them (207, 213); holes about
        // centres beyond the square (230) are refused by every code.
        {.values = "IVTUGH1KT", .label = "holesacrosscuts", .changes = "V(18) = 198", .code = 13, .at = kGH1Bom},
        {.values = "IVTUGH1KT", .label = "holesacrosssides", .changes = "V(18) = 207", .code = 13, .at = kGH1Bom},
        {.values = "IVTUGH1KT", .label = "holesnearlybeyond", .changes = "V(18) = 213", .code = 13, .at = kGH1Bom},
        gh1("IVTUGH1KT-views", 21, "holesacrosssides", "V(18) = 207"),
        gh1("IVTUGH1KT-views", 41, "holesnearlybeyond", "V(18) = 213"),
        // Holes wholly beyond mirrored cuts (V(25) = 300), their centres inside the square and their
        // edges over its sides, lie in the foot plates' corners: every code draws and builds them.
        {.values = "IVTUGH1KT",
         .label = "holesovercorners",
         .changes = "V(18) = 213\nV(25) = 300",
         .code = 13,
         .at = kGH1Bom},
        gh1("IVTUGH1KT-views", 21, "holesovercorners", "V(18) = 213\nV(25) = 300"),
        refusedView("IVTUGH1KT-views", "holesbeyondsquare", "V(18) = 230", 21,
                    "IVTUGH1KT_SOLID11: the plates' holes V(20) = 14 on the bolt circle V(18) = 230 do not lie inside "
                    "the plates"),
        refusedView("IVTUGH1KT-views", "cutspastsides", "V(25) = 340", 31,
                    "IVTUGH1KT_SOLID11: the plates' corner cuts |V(27) - V(25)/sqrt 2| = 80.4163 from the corners "
                    "must be shorter than half the square V(27)/2 = 80"),
        // A piece the kernel does not build is named with the values it is built from; ribs of no width
        // (the kernel called their outline not planar) are refused up front.
        {.values = "IVTUGH1KT",
         .label = "nofootedge",
         .changes = "V(11) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTUGH1KT_SOLID11: the foot plate G1's side from (0, 100) to (-200, 160), placed by V(11), V(45), "
                  "V(49), V(59) and V(73), meets its side from (-150, 180) to (-150, 100)"},
        {.values = "IVTUGH1KT",
         .label = "norib",
         .changes = "V(30) = 0.008  # flat in the model's file",
         .code = 11,
         .status = kRefused,
         .fault = "IVTUGH1KT_SOLID11: the ribs' width V(30) = 0.008 must be above 0.008: a model whose depth with its "
                  "spigots V(37) + 2 V(21) = 400 holds no solid thinner"},
        // Ribs a little wider still are sound.
        {.values = "IVTUGH1KT",
         .label = "thinribs",
         .changes = "V(30) = 0.012",
         .code = 11,
         .at = kGH1Bom,
         .solids = 91},
        {.values = "IVTUGH1KT",
         .label = "flatblockb1",
         .changes = "V(70) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVTUGH1KT_SOLID11: block B1's depth V(70) = 0.001 must be above 0.008: a model whose depth with its "
                  "spigots V(37) + 2 V(21) = 400 holds no solid thinner"},
        // Tall bosses bring the foot plates and the lugs on them up to 140..160 from the mid plane,
        // beyond the housing's faces at 100, on the blocks run on up to them; the lower lugs of groups
        // A and C mirror the upper ones, 140..160 below it, beyond the lower plates (80..100) in the air
        // (the model fell into 5 pieces), and every code refuses the size. Bosses V(36) = 40, twice
        // the plates' thickness, set the lower lugs on the plates' face: one piece in every code.
        {.values = "IVTUGH1KT",
         .label = "tallbosses",
         .changes = "V(36) = 80",
         .code = 11,
         .status = kRefused,
         .fault = "IVTUGH1KT: the lower lugs of groups A and C from V(38)/2 + V(36) - V(32) = 140 to V(38)/2 + V(36) = "
                  "160 below the mid plane stand beyond the lower foot plates, V(38)/2 = 80 to V(38)/2 + V(32) = 100: "
                  "V(36) = 80 must not be more than 2 V(32) = 40 for the lugs to meet them"},
        refusedView("IVTUGH1KT-views", "tallbossespast", "V(36) = 40.5", 31,
                    "IVTUGH1KT: the lower lugs of groups A and C from V(38)/2 + V(36) - V(32) = 100.5 to V(38)/2 + "
                    "V(36) = 120.5 below the mid plane stand beyond the lower foot plates"),
        {.values = "IVTUGH1KT",
         .label = "tallbosseslimit",
         .changes = "V(36) = 40",
         .code = 11,
         .note = "left out the holes and taper parts of the lugs A1, A2, A3, A4, C1, C2, C3, C4 (the holes V(20) = 14 "
                 "at V(17)/2 = 90 from the mid plane and x = V(23) = 130 or -V(22) = -130 lie off those lugs (groups "
                 "A and C span V(38)/2 + V(36) - V(32) = 100 to V(38)/2 + V(36) = 120 from it and V(57) = 110 to "
                 "V(58) = 150 from the axis, group B from V(38)/2 = 80 or V(63) = 30))",
         .at = kGH1Bom,
         .solids = 83},
        {.values = "IVTUGH1KT-views", .label = "tallbosseslimit", .changes = "V(36) = 40", .code = 31, .at = kBase},
        // A cone's end V(75) above the lug's edge V(74) leans the rib beside the foot plate's slot back
        // over the slot: the rib, thinner than nothing, is left out and the plate ends on the slanted
        // edge (the kernel did not build the outline that ran back over itself), in every code.
        {.values = "IVTUGH1KT",
         .label = "footrunsback",
         .changes = "V(75) = 69",
         .code = 11,
         .at = kGH1Bom,
         .solids = 91},
        {.values = "IVTUGH1KT",
         .label = "footrunsback",
         .changes = "V(75) = 69",
         .code = 13,
         .at = kGH1Bom,
         .solids = 11,
         .styles = {{"solid_surface_azure3", 1}}},
        gh1("IVTUGH1KT-views", 21, "footrunsback", "V(75) = 69"),
        // G3's and G4's side V(66) - V(27)/2 = 1 holds two smaller fillets than 1: the simplified model
        // builds the size as the detailed model does.
        {.values = "IVTUGH1KT",
         .label = "footsideshort",
         .changes = "V(65) = 94\nV(66) = 81",
         .code = 13,
         .at = kGH1Bom,
         .solids = 11},
        // A cone's end above the plates' top V(27)/2 crosses it: the plates G1 and G2 fall into their
        // bodies and the chips against the corner cuts, apart across the gap between them, each built
        // as a plate in every code (refused before, naming the plate's values).
        {.values = "IVTUGH1KT",
         .label = "footpasttop",
         .changes = "V(75) = 85",
         .code = 11,
         .at = kGH1Bom,
         .solids = 93},
        gh1("IVTUGH1KT-views", 21, "footpasttop", "V(75) = 85"),
        // A foot face V(13) raised so that group C's notch cuts through the lower plates' slanted top
        // edge and passes group B's edge: the plates G3 fall into pieces, with slivers of gap between
        // them, each built as a plate (refused before, naming the plate's values).
        {.values = "IVTUGH1KT",
         .label = "notchpastedge",
         .changes = "V(13) = 146.5\nV(18) = 135",
         .code = 11,
         .at = Point{0, -146.5, 0},
         .solids = 101},
        {.values = "IVTUGH1KT-views",
         .label = "notchpastedge",
         .changes = "V(13) = 146.5\nV(18) = 135",
         .code = 21,
         .at = Point{0, -146.5}},
        // Lugs whose inner edges V(57) lie past their outer ones V(58): every code refuses them by name
        // (the foot plates' outline crossed itself where their notches turned over).
        {.values = "IVTUGH1KT",
         .label = "lugsturned",
         .changes = "V(57) = 173.5",
         .code = 13,
         .status = kRefused,
         .fault = "IVTUGH1KT_SOLID11: the lugs' inner edges x = +-V(57) = +-173.5 must lie inside their outer edges "
                  "x = +-V(58) = +-150"},
        refusedView("IVTUGH1KT-views", "lugsturned", "V(57) = 173.5", 41,
                    "IVTUGH1KT: IVTUGH1KT_SOLID11: the lugs' inner edges x = +-V(57) = +-173.5"),
        // The plates' holes on a bolt circle beyond the plates' corner cuts: the models bore them on
        // through the foot plates beyond the cuts, and view 2 draws them across the square face's
        // chamfers; every code draws and builds the size.
        gh1("IVTUGH1KT-views", 21, "holesoverplates", "V(18) = 189"),
        // The flange ring's edge V(73) at the top face leaves the wedge below the cone a needle (it
        // came out flat in the model's file, failing the part): the model goes without it. The
        // lugs, 0.2 deep, leave their taper parts' 45-degree ends no length (they stood 2.4 long
        // and flared out of the lugs): the lugs keep their holes without them.
        {.values = "IVTUGH1KT",
         .label = "needlewedge",
         .changes = "V(73) = 180.2",
         .code = 11,
         .note = "left out the lugs' taper parts (the lugs' depth V(14) - V(13) - V(73) = -0.2 is not above their "
                 "ends (1 - 0.84) V(20) = 2.24); left out the wedges below the cone's edge V(74) (their triangle, "
                 "V(14) - V(13) - V(73) = -0.2 long and V(74) - V(75) = 10 high, is 0.0117307 across at its thinnest)",
         .at = kGH1Bom,
         .solids = 77,
         .stepSolids = 77},
        // The +y ribs from the middle block V(39) up to their reach V(33) at one level have no
        // height (the rib was not built, while the other codes drew the size): the model goes
        // without that row.
        {.values = "IVTUGH1KT",
         .label = "flatribs",
         .changes = "V(39) = 130",
         .code = 11,
         .note = "left out a row of ribs and their copies (their height V(33) - V(39) = 0)",
         .at = kGH1Bom,
         .solids = 86,
         .stepSolids = 86},
        // The flange ring's edge V(73) at the top face leaves the lugs no depth (the lug was not
        // built, while the other codes drew the size): the model goes without them and the wedges.
        {.values = "IVTUGH1KT",
         .label = "nolugs",
         .changes = "V(73) = 180",
         .code = 11,
         .note = "left out the twelve lugs (the flange ring's edge V(73) = 180 lies at the top face V(14) - V(13) = "
                 "180); left out the wedges below the flange ring's edge V(73) (their triangle, V(14) - V(13) - V(73) "
                 "= 0 long and V(49) - V(45) + V(73) = 20 high, is 0 across at its thinnest); left out the wedges "
                 "below the cone's edge V(74) (their triangle, V(14) - V(13) - V(73) = 0 long and V(74) - V(75) = 10 "
                 "high, is 0 across at its thinnest)",
         .at = kGH1Bom,
         .solids = 63,
         .stepSolids = 63},
        // The top face between the lugs V(33) at the centre section's side V(27)/2 leaves the ribs
        // on it no length and block B6 no height (the rib was not built, while code 13 built the
        // size): the model goes without them.
        {.values = "IVTUGH1KT",
         .label = "topfaceatsquare",
         .changes = "V(33) = 80",
         .code = 11,
         .note = "left out a row of ribs and their copies (their length V(33) - V(27)/2 = 0); left out a row of "
                 "ribs and their copies (their length V(33) - V(27)/2 = 0); left out block B6 (its height V(33) - "
                 "V(27)/2 = 0)",
         .at = kGH1Bom,
         .solids = 83,
         .stepSolids = 83},
        // The holes V(20) = 16.5 at x = -V(22) = -139 notch the lugs' inner edges V(57) = 131.5, their
        // circle passing 0.076 inside the lugs' corners: the faceted bore cuts a needle 0.01 across off
        // along each corner edge, which the file leaves out (four lugs were refused as flat).
        {.values = "IVTUGH1KT",
         .label = "borebycorner",
         .changes = "V(17) = 168.5\nV(20) = 16.5\nV(22) = 139\nV(36) = 20.5\nV(38) = 134\nV(57) = 131.5",
         .code = 11,
         .at = kGH1Bom,
         .solids = 91,
         .stepSolids = 91},
        // The foot's flank V(15) in line with the housing's face V(37), its top at the shaft's edge:
        // the side views' outline runs up the flank and on along the face (it ran back along itself,
        // error 97 in SORT_EL).
        gh1("IVTUGH1KT-views", 41, "flankatface", "V(15) = 200"),
        gh1("IVTUGH1KT-views", 51, "flankatface", "V(15) = 200"),
        gh1("IVTUGH1KT-views", 41, "flankatfacelow", "V(15) = 200\nV(47) = 70"),
        gh1("IVTUGH1KT-views", 21),
        gh1("IVTUGH1KT-views", 71),
        // Seen from behind the holes at x = -120 show at x = 120.
        gh1("IVTUGH1KT-views", 71, "hole120", "V(22) = 120  # the left top and foot holes"),
        gh1("IVTUGH1KT-7V", 21),
        gh1("IVTUGH1KT-7V", 71),
        gh1("IVTUGH1KT-7H", 21),
        gh1("IVTUGH1KT-7H", 71),
        gh1("IVTUGH1KT-1L", 21),
        gh1("IVTUGH1KT-1U", 21),
        gh1("IVTUGH1KT-views", 21, "1Lx", R"(T(80) = "1Lx"  # not "1L ": no face holes)"),
        {.values = "IVTUGH1KT-views", .code = 31, .at = kBase},
        {.values = "IVTUGH1KT-views", .code = 61, .at = kBase},
        gh1("IVTUGH1KT-views", 41),
        gh1("IVTUGH1KT-views", 51),
        gh1("IVTUGH1KT-06", 51),
        gh1("IVTUGH1KT-views", 51, "60", R"(T(79) = "60"  # not "06": the recessed end flange)"),
        {.values = "IVTUGH1KT-1U", .code = 31, .at = kBase},
        {.values = "IVTUGH1KT-1U", .code = 61, .at = kBase},
        {.values = "IVTUGH1KT-7V", .code = 61, .at = kBase},
        {.values = "IVTUGH1KT", .code = 12, .status = kNotServed},
        {.values = "IVTUGH1KT", .code = 81, .status = kNotServed, .at = kBase},
        refusedView("IVTUGH1KT", "noshaft", "V(19) = 0", 21,
                    "IVTUGH1KT: IVTUGH1KT_VIEW2: the output shaft's diameter V(19) = 0 must be above 0"),
        refusedView("IVTUGH1KT", "nocentresection", "V(27) = 0", 61,
                    "IVTUGH1KT: IVTUGH1KT_VIEW6: the centre section's size V(27) = 0 must be above 0"),
        // The 2D fillets V(48) round both ends of sides 20 to 40 long in every view: fillets too large
        // for a side shrink to share it, as a drafter draws them (the 2D interface failed, naming no
        // value, and then the size was refused naming V(48)); 0 draws sharp corners, the set's 10
        // and 5 fit.
        gh1("IVTUGH1KT-views", 21, "filletsbeyondsides", "V(48) = 40"),
        {.values = "IVTUGH1KT-views", .label = "filletsbeyondsides", .changes = "V(48) = 40", .code = 31, .at = kBase},
        gh1("IVTUGH1KT-views", 41, "filletsbeyondsides", "V(48) = 40"),
        gh1("IVTUGH1KT-views", 51, "filletsbeyondsides", "V(48) = 40"),
        gh1("IVTUGH1KT-06", 51, "filletsbeyondsides", "V(48) = 40"),
        {.values = "IVTUGH1KT-views", .label = "filletsacrosssides", .changes = "V(48) = 20", .code = 61, .at = kBase},
        gh1("IVTUGH1KT-06", 51, "filletsnearsides", "V(48) = 25"),
        // The models keep their own fillets: a size the views shrink their fillets for builds.
        {.values = "IVTUGH1KT",
         .label = "filletsbeyondsides",
         .changes = "V(48) = 40",
         .code = 13,
         .at = kGH1Bom,
         .solids = 11,
         .styles = {{"solid_surface_azure3", 1}}},
        // A pocket of views 3 and 6 lower than its fillets, and the housing's short side step of
        // views 4 and 5: their fillets shrink too, in every code. Plates V(32) = 9.5 thin under bosses
        // V(36) = 20 left the lower lugs of groups A and C 1 apart from the lower plates (held only by
        // the taper parts of " 8 ", in 5 pieces for "1L "): every code refuses that size, and the
        // pockets are tested under bosses of 19.
        {.values = "IVTUGH1KT-views",
         .label = "lowpockets",
         .changes = "V(32) = 9.5\nV(36) = 19",
         .code = 31,
         .at = kBase},
        {.values = "IVTUGH1KT",
         .label = "lowpockets",
         .changes = "V(32) = 9.5\nV(36) = 19",
         .code = 11,
         .at = kGH1Bom,
         .solids = 91},
        {.values = "IVTUGH1KT",
         .label = "lowpocketsthinplates",
         .changes = "V(32) = 9.5",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVTUGH1KT: the lower lugs of groups A and C from V(38)/2 + V(36) - V(32) = 90.5 to V(38)/2 + V(36) = "
             "100 below the mid plane stand beyond the lower foot plates, V(38)/2 = 80 to V(38)/2 + V(32) = 89.5: "
             "V(36) = 20 must not be more than 2 V(32) = 19 for the lugs to meet them"},
        gh1("IVTUGH1KT-views", 41, "shortsidestep", "V(71) = 64.5"),
        {.values = "IVTUGH1KT",
         .label = "shortsidestep",
         .changes = "V(71) = 64.5",
         .code = 13,
         .at = kGH1Bom,
         .solids = 11},
        // A centre section wider than the plates: the models' rules, in every code (the views check
        // the foot plates' outline first).
        refusedView("IVTUGH1KT-views", "widecentre", "V(27) = 640", 31,
                    "IVTUGH1KT: IVTUGH1KT_SOLID11: the foot plates' outline runs back over itself: V(58) - V(27)/2, "
                    "G2's step = -170 must be above 0.001"),
        // Shallow lugs C1 and C4 whose plate strip the slanted edge cuts off: refused in the views
        // as in the models.
        refusedView("IVTUGH1KT-views", "shallowlugsapart",
                    "V(14) = 328\nV(57) = 125.5\nV(58) = 134\nV(73) = 123\nV(74) = 48.5\nV(75) = 61", 41,
                    "IVTUGH1KT: IVTUGH1KT_SOLID11: the foot plate G4's slanted edge ends at x = V(57) + V(75) - "
                    "V(74) = 138, not inside the lugs' outer edges V(58) = 134"),
        // Foot plate G2's slanted edge from V(57) + V(75) - V(74) = 150.5 past the lugs' outer edge
        // V(58) = 150 cuts the strip under the upper lugs off the plate (the detailed model lost it,
        // and without ribs to hold them its lugs stood apart): every code refuses; from 149.5 the
        // plate holds them.
        {.values = "IVTUGH1KT",
         .label = "upperlugsonplate",
         .changes = "V(74) = 10.5",
         .code = 11,
         .at = kGH1Bom,
         .solids = 91},
        refusedView("IVTUGH1KT-views", "upperlugsapart", "V(74) = 9.5", 41,
                    "IVTUGH1KT: IVTUGH1KT_SOLID11: the foot plate G2's slanted edge starts at x = V(57) + V(75) - "
                    "V(74) = 150.5, not inside the lugs' outer edges V(58) = 150, with the lugs' foot V(73) = 100 "
                    "above the plate's top edge V(27)/2 = 80: the upper lugs and the plate's strip below them would "
                    "stand apart from the plate"),
        {.values = "IVTUGH1KT",
         .label = "upperlugsapart",
         .changes = "V(74) = 9.5",
         .code = 13,
         .status = kRefused,
         .fault = "IVTUGH1KT: IVTUGH1KT_SOLID11: the foot plate G2's slanted edge starts at x = V(57) + V(75) - "
                  "V(74) = 150.5, not inside the lugs' outer edges V(58) = 150, with the lugs' foot V(73) = 100 "
                  "above the plate's top edge V(27)/2 = 80: the upper lugs and the plate's strip below them would "
                  "stand apart from the plate"},
        gh1("IVTUGH1KT-views", 41, "legpastinner", "V(57) = 55"),
        gh1("IVTUGH1KT-views", 41, "holesincorners", "V(18) = 198\nV(25) = 180"),
        gh1("IVTUGH1KT-views", 41, "smallfillets", "V(48) = 5"),
        // The stepped edge's corner V(35)/2 - V(70) on the axis: the chain ends at that corner (its
        // last side, of no length, left out with its fillet; the 2D interface failed, naming no value).
        gh1("IVTUGH1KT-views", 41, "stepataxis", "V(35) = 114\nV(70) = 57"),
        // Plates closer to the mid plane than the top edge's ribs at 2 V(31) = 60 (V(38)/2 = 40):
        // the ribs hide in the plates (the 2D interface failed, naming no value); at V(38)/2 = 64
        // and 70 they merge with the plates' faces, across and flush.
        gh1("IVTUGH1KT-views", 41, "ribsinplates", "V(38) = 80"),
        gh1("IVTUGH1KT-views", 51, "ribsinplates", "V(38) = 80"),
        gh1("IVTUGH1KT-views", 41, "ribsacrossplates", "V(38) = 128\nV(32) = 10"),
        gh1("IVTUGH1KT-views", 51, "ribsflushplates", "V(38) = 140"),
        // Lugs' top V(14) - V(13) = 120 above the block's top 110 and below the ribs' round tops:
        // the outer rib stands through the lugs' top edge (drawn across it before); view 5 with a
        // lower end flange, which hid the ribs.
        gh1("IVTUGH1KT-views", 41, "ribthroughlugtop", "V(38) = 128.5\nV(33) = 149.5\nV(14) = 300"),
        gh1("IVTUGH1KT-views", 51, "ribthroughlugtop", "V(38) = 128.5\nV(33) = 149.5\nV(14) = 300\nV(45) = 200"),
        // Closer still, the ribs stand out of the lugs' slanted outer edges: every code refuses.
        gh1("IVTUGH1KT-views", 41, "ribsinsidelugs", "V(38) = 68.5"),
        refusedView("IVTUGH1KT-views", "ribsoutoflugs", "V(38) = 68", 41,
                    "IVTUGH1KT: IVTUGH1KT_VIEW45: the top edge's ribs V(30) = 20 wide at V(31) = 30 and 2 V(31) = 60 "
                    "from the mid plane, up to V(33) - V(30)/2 = 120, stand out of the lugs' slanted outer edges, from "
                    "-(V(37) + V(38))/4 - V(36)/2 = -77 at V(27)/2 = 80 to -V(38)/2 - V(36) = -54 at V(14) - V(13) = "
                    "180, where they meet the plates"),
        {.values = "IVTUGH1KT",
         .label = "ribsoutoflugs",
         .changes = "V(38) = 68",
         .code = 13,
         .status = kRefused,
         .fault = "IVTUGH1KT: IVTUGH1KT_VIEW45: the top edge's ribs V(30) = 20 wide at V(31) = 30 and 2 V(31) = 60 "
                  "from the mid plane, up to V(33) - V(30)/2 = 120, stand out of the lugs' slanted outer edges, from "
                  "-(V(37) + V(38))/4 - V(36)/2 = -77 at V(27)/2 = 80 to -V(38)/2 - V(36) = -54 at V(14) - V(13) = "
                  "180, where they meet the plates"},
        // Ribs reaching above the lugs' top 110 (the block's top at 90): the outer one stands through
        // the lugs' top edge while its left side lies right of the lug's outer corner -100; at -102
        // it was drawn on its own across the plate, with the plate's edge leaning back over the block
        // (p1 at -70 right of the face -80) as well: every code refuses.
        gh1("IVTUGH1KT-views", 41, "ribinsidelugcorner", "V(14) = 290\nV(39) = 90\nV(31) = 44.5"),
        refusedView("IVTUGH1KT-views", "ribpastlugcorner", "V(14) = 290\nV(39) = 90\nV(31) = 46", 51,
                    "IVTUGH1KT: IVTUGH1KT_VIEW45: the top edge's ribs V(30) = 20 wide at V(31) = 46 and 2 V(31) = 92 "
                    "from the mid plane, up to V(33) - V(30)/2 = 120, reach above the lugs' top V(14) - V(13) = 110, "
                    "where a rib's left side at -102 must lie right of the lugs' outer faces -V(38)/2 - V(36) = -100"),
        {.values = "IVTUGH1KT",
         .label = "ribpastlugcorner",
         .changes = "V(14) = 290\nV(39) = 90\nV(31) = 46",
         .code = 11,
         .status = kRefused,
         .fault = "IVTUGH1KT: IVTUGH1KT_VIEW45: the top edge's ribs V(30) = 20 wide at V(31) = 46 and 2 V(31) = 92 "
                  "from the mid plane, up to V(33) - V(30)/2 = 120, reach above the lugs' top V(14) - V(13) = 110, "
                  "where a rib's left side at -102 must lie right of the lugs' outer faces -V(38)/2 - V(36) = -100"},
        gh1("IVTUGH1KT-views", 51, "ribclearofleaningplate", "V(32) = 30\nV(14) = 290\nV(39) = 90\nV(31) = 29.5"),
        refusedView("IVTUGH1KT-views", "ribonleaningplate", "V(32) = 30\nV(14) = 290\nV(39) = 90", 41,
                    "IVTUGH1KT: IVTUGH1KT_VIEW45: the top edge's ribs V(30) = 20 wide at V(31) = 30 and 2 V(31) = 60 "
                    "from the mid plane, up to V(33) - V(30)/2 = 120, reach above the lugs' top V(14) - V(13) = 110 "
                    "where the plates' edge runs from V(32) - V(38)/2 - V(36) = -70 at that top back to their faces "
                    "-V(38)/2 = -80 at the block's top V(39) = 90: a rib's left side at -70 must stand right of -70"),
        // A rib above the lugs' top 115 right of p1 = (-80, 115), the plate's face 1 inside its foot:
        // the face runs into its round top and the rib merges with the plate (view 5 with a lower end
        // flange, which hid the ribs).
        gh1("IVTUGH1KT-views", 41, "ribintoplateface", "V(14) = 295\nV(39) = 90\nV(31) = 35.5"),
        gh1("IVTUGH1KT-views", 51, "ribintoplateface", "V(14) = 295\nV(39) = 90\nV(31) = 35.5\nV(45) = 200"),
        // Lugs reaching from the foot face V(13) to a top face V(14) - V(13) = 265.5: group B's
        // notch in the foot plates runs into the band of groups A and C, and each plate falls into
        // pieces there, each built as a plate (refused before, naming the plate's values); the lower
        // plates' pieces beside group B's notch are built too (their loop was once taken for one
        // turned over, and left out).
        {.values = "IVTUGH1KT",
         .label = "lugsmeet",
         .changes = "V(14) = 445.5",
         .code = 11,
         .at = kGH1Bom,
         .solids = 103},
        // Lugs of group C reaching from the foot face V(13) = 125.5 to y = 9, through the lower
        // plates G4 past their inner edge: each plate falls into its pieces either side of the
        // notch, both built (the larger one was left out, leaving the lug and the other piece apart).
        {.values = "IVTUGH1KT",
         .label = "lugthroughplate",
         .changes = "V(13) = 125.5",
         .code = 11,
         .at = Point{0, -125.5, 0},
         .solids = 101},
        {.values = "IVTUGH1KT-views", .label = "lugsmeet", .changes = "V(14) = 445.5", .code = 31, .at = kBase},
        // The lower plates' step V(52) - V(49) = -122.5 below their inner edge -V(66) = -120: the
        // plates G4 fall into a piece above the gap and pieces below it, each built as a plate (refused
        // before, naming the plate's values).
        {.values = "IVTUGH1KT",
         .label = "steppassed",
         .changes = "V(49) = 152.5",
         .code = 11,
         .at = kGH1Bom,
         .solids = 95},
        {.values = "IVTUGH1KT-views", .label = "steppassed", .changes = "V(49) = 152.5", .code = 31, .at = kBase},
        // Hole slots as wide as their pitch V(31) = 30 leave no wall between them (the 2D interface
        // failed in SORT_EL, naming no value); every code refuses them alike (the models built them
        // where views 4 and 5 refused).
        refusedView("IVTUGH1KT-views", "slotstouch", "V(30) = 30", 51,
                    "IVTUGH1KT: the hole slots' width V(30) = 30 must be below their pitch V(31) = 30: wider slots "
                    "leave no wall between them in the top edge"),
        {.values = "IVTUGH1KT",
         .label = "slotstouch",
         .changes = "V(31) = 16.5",
         .code = 11,
         .status = kRefused,
         .fault = "IVTUGH1KT: the hole slots' width V(30) = 20 must be below their pitch V(31) = 16.5"},
        // Bottom slots from the lower plate's corner V(40) to their depth V(72) at one level: none is
        // drawn (the 2D interface failed, naming no value).
        gh1("IVTUGH1KT-views", 51, "slotsnodepth", "V(40) = 126\nV(72) = 126"),
        // The lower plate's corner V(40) at the foot face V(13): the slant between them has no length,
        // and the line on from its corner keeps its direction (views 4 and 5 failed, naming no value).
        gh1("IVTUGH1KT-views", 41, "slantflat", "V(40) = 180"),
        gh1("IVTUGH1KT-views", 51, "slantflat", "V(40) = 180"),
        // A cone of no length is refused in every code, naming V(11) and V(59) (the views failed,
        // naming no value, where the detailed model refused it).
        refusedView("IVTUGH1KT-views", "conenolength", "V(11) = 245\nV(59) = 245", 31,
                    "IVTUGH1KT: the cone's length from the left end face V(11) = 245 to the flange ring's inner face "
                    "V(59) = 245 has no length"),
        // Foot plates of no height are refused in every code, naming V(13) and V(66) (view 2 failed,
        // naming no value, where the model refused the plate).
        refusedView("IVTUGH1KT-views", "footplatesflat", "V(13) = 144.5\nV(66) = 144.5", 21,
                    "IVTUGH1KT: the foot plates' height from the foot face V(13) = 144.5 to their top V(66) = 144.5 "
                    "has no length"),
        {.values = "IVTUGH1KT",
         .label = "footplatesflat",
         .changes = "V(13) = 144.5\nV(66) = 144.5",
         .code = 13,
         .status = kRefused,
         .fault = "IVTUGH1KT: the foot plates' height from the foot face V(13) = 144.5"},
        {.values = "IVTUGH1KT-views", .label = "nofillets", .changes = "V(48) = 0", .code = 31, .at = kBase},
        // Views 3 and 6 draw the inner edges from the plates' band V(38)/2 to the blocks V(64).
        refusedView("IVTUGH1KT-views", "blocksatband", "V(64) = 80", 31,
                    "IVTUGH1KT: IVTUGH1KT_VIEW3: the blocks' distance from the mid plane V(64) = 80 must be below "
                    "V(38)/2 = 80"),
        {.values = "IVTUGH1KT-views", .label = "blocksnearband", .changes = "V(64) = 60", .code = 61, .at = kBase},
    });
PARTTEST_FAMILY_TABLE(IVTUGH1KT, kGH1);

std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The 2D set of the family, ten characters: IVTUGH3KT opens the one of IVTUGH2KT, the
// ten-character codes carry no trailing blank.
json setOf(const parttest::Table& table, const char* family, int code) {
    return table.result(family, code).report["sets"];
}
// The lug's side 5 high under fillets 5 at x = 180: two arcs of radius 5 about (175.67, 155) and
// (184.33, 150), w = sqrt(5 (20 - 5)) = 8.66 apart, meet at (180, 152.5); the top lines end at the
// arcs' ends (the lower one with the first band's line along it), none at the step's corners.
TEST(IVTUGH2KT, LowLugStepIsAReverseCurve) {
    const parttest::Drawing& d = kGH2.result("IVTUGH2KT", 21, "luglow").drawing;
    const double half = std::sqrt(5.0 * 15.0) / 2;
    EXPECT_EQ(d.lineEndsAt(180 - half, 150), 2);
    EXPECT_EQ(d.lineEndsAt(180 + half, 155), 1);
    EXPECT_EQ(d.lineEndsAt(180, 150) + d.lineEndsAt(180, 155), 0);
    std::vector<json> centres;
    for (const json& a : d.of("ARC"))
        if (std::abs(a["radius"].get<double>() - 5) < 1e-6) centres.push_back(a["center"]);
    for (const json& c : {json::array({180 - half, 155.0}), json::array({180 + half, 150.0})})
        EXPECT_EQ(
            std::count_if(centres.begin(), centres.end(), [&](const json& a) { return parttest::samePoint(a, c); }), 1)
            << c;
}

// The third rib below the inner circle: its top and foot halves meet at the middle x = -90, and it
// ends on the outer circle (radius 60 about (-90, 100)) at x = -90 -+ sqrt(60^2 - 40^2).
TEST(IVTUGH2KT, RibBelowTheInnerCircleRunsAcross) {
    const parttest::Drawing& d = kGH2.result("IVTUGH2KT", 41, "ribbelowinner").drawing;
    const double end = std::sqrt(60.0 * 60 - 40 * 40);
    for (double y : {60.0, 50.0}) {
        EXPECT_EQ(d.lineEndsAt(-90, y), 2) << y;
        EXPECT_EQ(d.lineEndsAt(-90 - end, y), 2) << y;
        EXPECT_EQ(d.lineEndsAt(-90 + end, y), 2) << y;
    }
}

// A corner circle 0.001 across: the flanks meet each other on the diagonals, each pair in one
// fillet 5 where the circle 48 takes two (flank to arc, arc to flank) and an arc 24.001 of its own;
// the fillets 1 at the sides' ends stay.
TEST(IVTUGH4KT, FlanksMeetBeforeASmallCornerCircle) {
    const parttest::Drawing &d = kGH4.result("IVTUGH4KT", 21, "squarecornernone").drawing,
                            &arcs = kGH4.result("IVTUGH4KT", 21, "squaresmallcorner").drawing;
    EXPECT_EQ(arcs.arcsOfRadius(5) - d.arcsOfRadius(5), 4);
    EXPECT_EQ(arcs.arcsOfRadius(24.001), 4);
    EXPECT_EQ(d.arcsOfRadius(1), arcs.arcsOfRadius(1));
}

// Feet 5 high at x = -+20: arcs of radius 4 about (-+16.42, -159) and 5 about (-+24.48, -155),
// sqrt(5 (18 - 5)) = 8.06 apart; the base line between the feet ends at the first arcs' ends.
TEST(IVTUGH2KT, FeetLowerThanTheirFilletsAreReverseCurves) {
    const parttest::Drawing& d = kGH2.result("IVTUGH2KT", 21, "feetlow").drawing;
    const double w = std::sqrt(5.0 * 13.0), w1 = w * 4 / 9, w2 = w * 5 / 9;
    std::vector<json> centres;
    for (const json& a : d.of("ARC")) centres.push_back(json::array({a["center"], a["radius"]}));
    for (double side : {-1.0, 1.0}) {
        EXPECT_EQ(d.lineEndsAt(side * (20 - w1), -155), 1) << side;
        EXPECT_EQ(d.lineEndsAt(side * 20, -155) + d.lineEndsAt(side * 20, -160), 0) << side;
        for (auto [x, y, r] : {std::tuple{side * (20 - w1), -159.0, 4.0}, {side * (20 + w2), -155.0, 5.0}})
            EXPECT_EQ(std::count_if(centres.begin(), centres.end(),
                                    [&](const json& c) {
                                        return parttest::samePoint(c[0], json::array({x, y})) &&
                                               std::abs(c[1].get<double>() - r) < 1e-6;
                                    }),
                      1)
                << x << " " << y;
    }
}

TEST(IVTUGH2KT, OpensItsTwoDimensionalSet) { EXPECT_EQ(setOf(kGH2, "IVTUGH2KT", 22), json::array({"IVTUGH2KT "})); }
TEST(IVTUGH3KT, OpensTheTwoDimensionalSetOfIVTUGH2KT) {
    EXPECT_EQ(setOf(kGH3, "IVTUGH3KT", 24), json::array({"IVTUGH2KT "}));
}
TEST(IVTUGH4KT1, OpensItsTwoDimensionalSet) { EXPECT_EQ(setOf(kGH41, "IVTUGH4KT1", 71), json::array({"IVTUGH4KT1"})); }

TEST(IVTUGH2KT, RecordsOfTheModelAndTheView) {
    const json& bom = kGH2.result("IVTUGH2KT", 13).report["model"]["bom_points"][0];
    std::vector<std::string> fields;
    for (const json& f : bom["fields"]) fields.push_back(trimmed(f.get<std::string>()));
    EXPECT_EQ(fields,
              (std::vector<std::string>{"TVL", "Tivrend Ivelt GmbH", "TVL-GH2KT-240", "GH2KT 240x300",
                                        "Gear unit GH2KT", "Square housing 200", "96.5 kg", "", "1", "GH2KT", "", ""}));
    EXPECT_EQ(bom["params"], json::parse(R"([{"name": "stl_weight", "value": "96.5"}])"));
    const json& info = kGH2.result("IVTUGH2KT", 81).written()["info"][0];
    EXPECT_EQ(info["texts"], json::array({"TVLGH2KT 240x300", "H:Tivrend Ivelt GmbH", "A:GH2KT 240x300"}));
    EXPECT_EQ(info["entries"][0]["text"], "Gear unit GH2KT [TVL-GH2KT-240]|Square housing 200|96.5 kg");
}

// A blank order code takes the first 30 characters of the second description, in the BOM record
// and in the information text; a blank third description leaves two "|" in a row.
TEST(IVTUGH2KT, BlankTextsOfTheRecords) {
    const json& bom = kGH2.result("IVTUGH2KT", 13, "blankorder").report["model"]["bom_points"][0];
    EXPECT_EQ(trimmed(bom["fields"][2]), "IVTUGH2KT square housing 200,");
    const json& info = kGH2.result("IVTUGH2KT", 81, "blankorder").written()["info"][0];
    EXPECT_EQ(info["entries"][0]["text"], "Gear unit GH2KT [IVTUGH2KT square housing 200,]|Square housing 200|96.5 kg");
    const json& weight = kGH2.result("IVTUGH2KT", 81, "nodesc3").written()["info"][0];
    EXPECT_EQ(weight["entries"][0]["text"], "Gear unit GH2KT [TVL-GH2KT-240]||12.5 kg");
    EXPECT_EQ(weight["params"][0]["value"], "12.5");
}

int circlesOfRadius(const parttest::Drawing& d, double r) {
    int n = 0;
    for (double x : d.circleRadii()) n += std::fabs(x - r) < 1e-4;
    return n;
}

// The feet holes seen end-on: a tapped one is its core circle 0.84 d = 13.44 with three quarters of
// the thread circle d = 16, a plain one the circle d. View 4 shows the side-face holes (61, 8
// tapped, 11 plain), view 6 the bottom-face ones (62, 8 tapped, 12 plain).
TEST(IVTUGH2KT, EndOnHolesByTheMountingPositionCode) {
    struct Case {
        int code;
        const char* values;
        int tapped, plain;
    };
    const Case cases[] = {{41, "IVTUGH2KT", 4, 0}, {41, "IVTUGH2KT-11", 0, 4}, {41, "IVTUGH2KT-62", 0, 0},
                          {61, "IVTUGH2KT", 4, 0}, {61, "IVTUGH2KT-12", 0, 4}, {61, "IVTUGH2KT-61", 0, 0}};
    const double core = 0.84f * 16 / 2;
    for (const Case& c : cases) {
        const parttest::Drawing& d = kGH2.result(c.values, c.code).drawing;
        EXPECT_EQ(circlesOfRadius(d, core), c.tapped) << c.code << c.values;
        EXPECT_EQ(d.arcsOfRadius(8), c.tapped) << c.code << c.values;
        EXPECT_EQ(circlesOfRadius(d, 8), c.plain) << c.code << c.values;
    }
}

// The detailed model of IVTUGH3KT goes into its own 3D set, the simplified model of the group
// into the part's.
TEST(IVTUGH3KT, ModelSetsOfTheDrivers) {
    EXPECT_EQ(kGH3.result("IVTUGH3KT", 11).report["model"]["sets"], json::array({"IVTUGH3KT"}));
}

}  // namespace tu_roots_test

namespace tu_roots_test {

parttest::Series endOutlineParts() {
    parttest::Series s = parttest::thisSeries();
    s.name = "tu2d";
    s.library = TU_MODEL_PARTS;
    s.records = false;
    return s;
}

// The circle bulges out of the square's sides for B < D < B sqrt 2; inside the square the outline
// is the square with its corners filleted, past its corners the circle.
const parttest::Table kEndOutline(
    "TU2D_OUTLINE",
    {
        {.values = "TU2D_OUTLINE", .code = 21, .extents = {{-63, -63, 63, 63}}},
        {.values = "TU2D_OUTLINE",
         .label = "circleinside",
         .changes = "V(24) = 100  # D = B",
         .code = 21,
         .extents = {{-53, -53, 53, 53}}},
        {.values = "TU2D_OUTLINE",
         .label = "circleoutside",
         .changes = "V(24) = 142  # D > B sqrt 2 = 141.42",
         .code = 21,
         .extents = {{-74, -74, 74, 74}}},
        {.values = "TU2D_OUTLINE",
         .label = "filletsmeet",
         .changes = "V(24) = 90\nV(25) = 50  # the square's sides all fillet",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVTUGH2KT_VIEW2_B: the corner fillets R = 50 of the square B = 100 (the circle D = 90 inside "
                  "it) must be below B/2"},
    },
    endOutlineParts());
PARTTEST_FAMILY_TABLE(TU2D_OUTLINE, kEndOutline);

// B = 100, D = 120, R = 5: each quadrant runs along the circle from the axis to (50, 33.17), up
// the square's side to (50, 45), round the corner to (45, 50) and along the top to (33.17, 50)
// and the circle again: 8 arcs of radius 60, 4 fillets, 8 straight pieces, 20 in all; the two
// centre lines reach 3 beyond the circle.
TEST(TU2D_OUTLINE, QuadrantsOfTheWorkedExample) {
    const parttest::Drawing& d = kEndOutline.result("TU2D_OUTLINE", 21).drawing;
    const double h = std::sqrt(120.0 * 120.0 - 100.0 * 100.0) / 2;
    EXPECT_EQ(d.arcsOfRadius(60), 8);
    EXPECT_EQ(d.arcsOfRadius(5), 4);
    EXPECT_EQ(d.of("LINE", true).size(), 8u);
    EXPECT_EQ(d.of("LINE", false).size(), 2u);
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            EXPECT_EQ(d.lineEndsAt(sx * 50, sy * h), 1) << sx << " " << sy;
            EXPECT_EQ(d.lineEndsAt(sx * 50, sy * 45), 1) << sx << " " << sy;
            EXPECT_EQ(d.lineEndsAt(sx * 45, sy * 50), 1) << sx << " " << sy;
            EXPECT_EQ(d.lineEndsAt(sx * h, sy * 50), 1) << sx << " " << sy;
        }
    EXPECT_EQ(d.lineEndsAt(-63, 0), 1);
    EXPECT_EQ(d.lineEndsAt(0, 63), 1);
}

}  // namespace tu_roots_test

namespace tu_roots_test {

// The housing front view alone: the outline from the side feet's face to the input body's step,
// from the bottom face to the top; the holes by the mounting position code.
const parttest::Extents kHousing{-150, -160, 260, 180};
parttest::Row housingFront(const char* label, const char* changes) {
    return {.values = "TU2D_FRONT", .label = label, .changes = changes, .code = 21, .extents = kHousing};
}
const parttest::Table kHousingFront("TU2D_FRONT",
                                    {
                                        housingFront("", ""),
                                        housingFront("code61", "V(50) = 61"),
                                        housingFront("code62", "V(50) = 62"),
                                        housingFront("code11", "V(50) = 11"),
                                        housingFront("code12", "V(50) = 12"),
                                        housingFront("code31", "V(50) = 31"),
                                        housingFront("near61", "V(50) = 61.0000001  # not 61: no holes"),
                                    },
                                    endOutlineParts());
PARTTEST_FAMILY_TABLE(TU2D_FRONT, kHousingFront);

const parttest::Table kHousingPlain("TU2D_PLAINFRONT",
                                    {
                                        {.values = "TU2D_FRONT", .code = 21, .extents = kHousing},
                                    },
                                    endOutlineParts());
PARTTEST_FAMILY_TABLE(TU2D_PLAINFRONT, kHousingPlain);

// Every hole is five lines in line type 4: a tapped one ends its core in an arc of radius 0.42 d,
// a plain one in its drill point.
const double kCore = 0.42f * 16;
struct HoleCase {
    const char* label;
    int tapped, plain;
    // The ends of lines at the bottom corner of the upper side hole (-150 + 30, 40 + 8) and of the
    // left bottom hole (-40 - 8, -160 + 30): two of a tapped hole, three of a plain one (with the
    // line across).
    int sideEnds, bottomEnds;
};

TEST(TU2D_FRONT, HolesByTheMountingPositionCode) {
    const HoleCase cases[] = {
        {"", 4, 0, 2, 2},       {"code61", 2, 0, 2, 0}, {"code62", 2, 0, 0, 2}, {"code11", 0, 2, 3, 0},
        {"code12", 0, 2, 0, 3}, {"code31", 0, 0, 0, 0}, {"near61", 0, 0, 0, 0},
    };
    for (const HoleCase& c : cases) {
        const parttest::Drawing& d = kHousingFront.result("TU2D_FRONT", 21, c.label).drawing;
        EXPECT_EQ(d.arcsOfRadius(kCore), c.tapped) << c.label;
        EXPECT_EQ(d.of("LINE", false).size(), static_cast<size_t>(5 * (c.tapped + c.plain))) << c.label;
        EXPECT_EQ(d.lineEndsAt(-120, 48), c.sideEnds) << c.label;
        EXPECT_EQ(d.lineEndsAt(-48, -130), c.bottomEnds) << c.label;
    }
}

// The twin draws plain holes in both faces, whatever the code.
TEST(TU2D_PLAINFRONT, PlainHolesInBothFaces) {
    const parttest::Drawing& d = kHousingPlain.result("TU2D_FRONT", 21).drawing;
    EXPECT_EQ(d.arcsOfRadius(kCore), 0);
    EXPECT_EQ(d.of("LINE", false).size(), 20u);
    EXPECT_EQ(d.lineEndsAt(-120, 48), 3);
    EXPECT_EQ(d.lineEndsAt(-48, -130), 3);
}

// The three bands from the top, 10 high and 30 apart, from x = 5 - 150 to the band end x = 100
// (y = 120 also holds the lower top level);
// the feet's inner corners at the base rounded 4, the other corners 5.
TEST(TU2D_FRONT, BandsAndFillets) {
    const parttest::Drawing& d = kHousingFront.result("TU2D_FRONT", 21, "code31").drawing;
    for (double y : {170.0, 150.0, 140.0, 110.0}) EXPECT_EQ(d.horizontalAt(y), std::make_pair(-145.0, 100.0)) << y;
    EXPECT_EQ(d.arcsOfRadius(4), 2);
}

}  // namespace tu_roots_test

namespace tu_roots_test {

// IVTUGH4KT's flange adapter end-on: the lug centres' pitch circle 140, and for the square flange
// (V(51) other than 50) the thread circle 60 too. The hole crosses by the code: 62 the bottom pair
// (vertical, x = +-40, from 18 above to 18 below the axes 15 inside the bottom face), 61 the side
// pair (horizontal, y = -40 and 40, from 3 beyond the side face x = -150), 8 none.
TEST(IVTUGH4KT, FlangeAndHoleCrossesOfTheFrontView) {
    const parttest::Drawing& arms = kGH4.result("IVTUGH4KT", 21).drawing;
    const parttest::Drawing& square = kGH4.result("IVTUGH4KT", 21, "square").drawing;
    EXPECT_EQ(circlesOfRadius(arms, 70), 1);
    EXPECT_EQ(circlesOfRadius(arms, 30), 0);
    EXPECT_EQ(circlesOfRadius(square, 70), 1);
    EXPECT_EQ(circlesOfRadius(square, 30), 1);
    struct Case {
        const char* label;
        int bottom, side;
    };
    for (const Case& c : {Case{"", 1, 0}, Case{"code8", 0, 0}, Case{"code61", 0, 1}}) {
        const parttest::Drawing& d = kGH4.result("IVTUGH4KT", 21, c.label).drawing;
        EXPECT_EQ(d.lineEndsAt(-40, -163), c.bottom) << c.label;
        EXPECT_EQ(d.lineEndsAt(40, -163), c.bottom) << c.label;
        EXPECT_EQ(d.lineEndsAt(-153, -40), c.side) << c.label;
        EXPECT_EQ(d.lineEndsAt(-153, 40), c.side) << c.label;
    }
}

// The mode reaches only the flange pieces: mode 1 draws the four tapped holes 8 of the arms (three
// quarters of their thread circle, radius 4), mode 3 leaves them out; the housing's two inner
// corners at the base are rounded 5 - 1 = 4 in both.
TEST(IVTUGH4KT, ThreadsOfTheFlangeInModeOne) {
    EXPECT_EQ(kGH4.result("IVTUGH4KT", 21).drawing.arcsOfRadius(4), 2 + 4);
    EXPECT_EQ(kGH4.result("IVTUGH4KT", 23).drawing.arcsOfRadius(4), 2);
}

// IVTUGH5KT: code 7 draws the flange in the front view and in the view from behind, 32 only in the
// front view.
TEST(IVTUGH5KT, FlangeByTheMountingPosition) {
    EXPECT_EQ(circlesOfRadius(kGH5.result("IVTUGH5KT", 21, "code7").drawing, 70), 1);
    EXPECT_EQ(circlesOfRadius(kGH5.result("IVTUGH5KT", 71, "code7").drawing, 70), 1);
    EXPECT_EQ(circlesOfRadius(kGH5.result("IVTUGH5KT", 21).drawing, 70), 1);
    EXPECT_EQ(circlesOfRadius(kGH5.result("IVTUGH5KT", 71).drawing, 70), 0);
}

}  // namespace tu_roots_test

namespace tu_roots_test {

// IVTUGH1KT's holes in views 2 and 7: a tapped face hole ends its core in an arc of radius
// 0.42 x 18, a plain one 0.84 x 18 wide in an arc of radius 0.42 x 0.84 x 18; the output flange's
// tapped holes show three quarters of the thread circle 14 (radius 7), its plain holes none.
// " 8 " taps all six face holes and the flange; "7V " taps the flange seen from the front only,
// and drills the foot and end faces; "1L " taps the end face and drills the foot face, "1U " the
// other way round; "1Lx" is no mounting position: no face holes, the plain flange.
TEST(IVTUGH1KT, HolesByTheMountingPosition) {
    struct Case {
        const char *values, *label;
        int code, tappedFaces, plainFaces, flangeThreads;
    };
    const Case cases[] = {{"IVTUGH1KT-views", "", 21, 6, 0, 4},   {"IVTUGH1KT-views", "", 71, 6, 0, 4},
                          {"IVTUGH1KT-7V", "", 21, 0, 4, 4},      {"IVTUGH1KT-7V", "", 71, 0, 4, 0},
                          {"IVTUGH1KT-7H", "", 21, 0, 4, 0},      {"IVTUGH1KT-7H", "", 71, 0, 4, 4},
                          {"IVTUGH1KT-1L", "", 21, 2, 2, 0},      {"IVTUGH1KT-1U", "", 21, 2, 2, 0},
                          {"IVTUGH1KT-views", "1Lx", 21, 0, 0, 0}};
    const double tapped = 0.42f * 18, plain = 0.42f * (0.84f * 18);
    for (const Case& c : cases) {
        const parttest::Drawing& d = kGH1.result(c.values, c.code, c.label).drawing;
        EXPECT_EQ(d.arcsOfRadius(tapped), c.tappedFaces) << c.values << c.label << " " << c.code;
        EXPECT_EQ(d.arcsOfRadius(plain), c.plainFaces) << c.values << c.label << " " << c.code;
        EXPECT_EQ(d.arcsOfRadius(7), c.flangeThreads) << c.values << c.label << " " << c.code;
        EXPECT_EQ(circlesOfRadius(d, 0.8f * 14 / 2), 4) << c.values << c.label << " " << c.code;
    }
}

}  // namespace tu_roots_test

namespace tu_roots_test {

// The end flange of view 5 by the variant T(79): "06" the foot (its corners rounded 10, as the
// housing's), any other text the profile with the central recess, three corners of each half
// rounded 10 / 2 = 5.
TEST(IVTUGH1KT, EndFlangeByTheVariant) {
    EXPECT_EQ(kGH1.result("IVTUGH1KT-06", 51).drawing.arcsOfRadius(5), 0);
    EXPECT_EQ(kGH1.result("IVTUGH1KT-views", 51, "60").drawing.arcsOfRadius(5), 6);
    EXPECT_EQ(kGH1.result("IVTUGH1KT-views", 51).drawing.arcsOfRadius(5), 6);
}

// A rib standing through the lugs' top edge (at 120, the plates' faces at -64.25 and 64.25 off the
// mid plane): the edge ends at the rib's outer side 70 off the mid plane and goes no farther, in
// both halves of views 4 (mid plane at x = -200) and 5 (at 200).
TEST(IVTUGH1KT, RibThroughTheLugsTopEdge) {
    for (auto [code, mid] : {std::pair{41, -200.0}, std::pair{51, 200.0}}) {
        const parttest::Drawing& d = kGH1.result("IVTUGH1KT-views", code, "ribthroughlugtop").drawing;
        for (double side : {-1.0, 1.0}) {
            EXPECT_EQ(d.lineEndsAt(mid + side * 70, 120), 2) << code;
            EXPECT_EQ(d.lineEndsAt(mid + side * 64.25, 120), 0) << code;
        }
    }
}

// A rib from 71 - 10 to 71 + 10 off the mid plane reaching above the lugs' top 115, the plates'
// faces at 80: the face leaves the lugs' top at 80 and ends on the rib's round top (radius 10 about
// (71, 110)); the rib's outer side does not reach the block's top 90.
TEST(IVTUGH1KT, RibRightOfTheLugsTopMergesWithThePlate) {
    for (auto [code, mid] : {std::pair{41, -200.0}, std::pair{51, 200.0}}) {
        const parttest::Drawing& d = kGH1.result("IVTUGH1KT-views", code, "ribintoplateface").drawing;
        for (double side : {-1.0, 1.0}) {
            EXPECT_EQ(d.lineEndsAt(mid + side * 81, 90), 0) << code;
            EXPECT_EQ(d.lineEndsAt(mid + side * 80, 110 + std::sqrt(19.0)), 1) << code;
        }
    }
}

// The top and foot faces' holes end-on, 18 across: tapped ones show three quarters of the thread
// circle (radius 9), plain ones the circle 0.8 x 18. View 3 has them only for " 8 ", view 6
// always: tapped for " 8 " and "1U ", plain for "7V ".
TEST(IVTUGH1KT, TopAndFootHolesByTheMountingPosition) {
    struct Case {
        int code;
        const char* values;
        int threads, circles;
    };
    const double plain = 0.8f * 18 / 2;
    for (const Case& c :
         {Case{31, "IVTUGH1KT-views", 4, 4}, Case{31, "IVTUGH1KT-1U", 0, 0}, Case{61, "IVTUGH1KT-views", 4, 4},
          Case{61, "IVTUGH1KT-1U", 4, 4}, Case{61, "IVTUGH1KT-7V", 0, 4}}) {
        const parttest::Drawing& d = kGH1.result(c.values, c.code).drawing;
        EXPECT_EQ(d.arcsOfRadius(9), c.threads) << c.code << c.values;
        EXPECT_EQ(circlesOfRadius(d, plain), c.circles) << c.code << c.values;
    }
}

}  // namespace tu_roots_test

namespace tu_roots_test {

// View 7 draws the housing turned about y: the top and foot holes at x = -120 of the front view
// show at x = 120, and their centre lines with them (vertical, from 18 above to 18 below the axis
// 15 inside the face: top face y = 180, foot face y = -180), not at the front view's place.
TEST(IVTUGH1KT, CentreLinesOfTheHolesSeenFromBehind) {
    const parttest::Drawing& d = kGH1.result("IVTUGH1KT-views", 71, "hole120").drawing;
    EXPECT_EQ(d.lineEndsAt(120, 183), 1);
    EXPECT_EQ(d.lineEndsAt(120, -183), 1);
    EXPECT_EQ(d.lineEndsAt(-120, 183), 0);
    EXPECT_EQ(d.lineEndsAt(-120, -183), 0);
}

}  // namespace tu_roots_test
