// IVSYFP2KT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, and, through the watched parts library, the groups of both models and
// what the root leaves of the hidden-line mode and the view value.
//
// The main set: plates 100 x 160 x 8 at x = 0 and 140, 40 apart; the base centre xb = 70; the base
// 200 x 240 over its lugs, the lugs' bottom face at y = -38 (LugDepth 30 below the plates).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "../tests/sy_watch.h"
#include "parttest/family_table.h"

namespace fp2_test {

using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kInfo{0, -38};  // every view: the lugs' bottom face
const parttest::Point kBom{0, -38, 0};

// Front view: the plates from -50 to 190; the hole and middle centre lines (x = 10, 70, 130) 3
// beyond the lugs' bottom face and the plates' top faces.
const parttest::Extents kFront{-50, -41, 190, 3};
// Side view: the lug ends at -/+120, the centre lines at -100, 0 and 100.
const parttest::Extents kSide{-120, -41, 120, 3};
// Plans about the base centre (70, 0): the hole crosses at y = -/+100 reach 2 x 14 beyond their
// centres; the base's cross 2 beyond the base (x 70 -/+ 102). From above the plates reach
// x = -50 and 190.
const parttest::Extents kAbove{-50, -128, 190, 128};
const parttest::Extents kBelow{-32, -128, 172, 128};

// Detailed model: the rounded edge fills the plate's box; its face lies t = 8 inside.
const Box kWhole{-50, -38, -120, 190, 0, 120};
const Box kEdge{-50, -8, -80, 50, 0, 80};
const Box kFace{-42, -8, -72, 42, 0, 72};
const Box kSecondEdge{90, -8, -80, 190, 0, 80};
// The first lug from the base's side (xb - 100) to the notch (xb - 20), z from -LugEnd/2 to
// -BaseLength/2; turned about its hole (x = 10, z = -100) and moved by HolePitchZ to z = 50 .. 120.
const Box kLug{-30, -38, -120, 50, -8, -50};
const Box kTurnedLug{-30, -38, 50, 50, -8, 120};
const Box kBase{-30, -28, -120, 170, -8, 120};
const Box kMiddleRib{30, -33, -100, 110, -8, -80};
const Box kSecondMiddleRib{30, -33, 80, 110, -8, 100};
const Box kSideRib{-30, -33, -55, -20, -8, 55};
const Box kSecondSideRib{160, -33, -55, 170, -8, 55};
// Simplified model: plain plates and the base slab LugDepth deep.
const Box kPlate{-50, -8, -80, 50, 0, 80};
const Box kSecondPlate{90, -8, -80, 190, 0, 80};
const Box kSlab{-30, -38, -120, 170, -8, 120};

// The refusal of an opening too small for its flats and corners (flats 24, corners 3).
#define OPENING_FAULT(size)                                     \
    "the opening's flats V(26) = 24 and its size V(25) = " size \
    " leave no room for its corners V(30) = 3: "                \
    "V(26) must be greater than 0.83 x V(30) and V(25) - V(26) greater than 1.17 x V(30)"

parttest::Row refused(const char* label, const char* changes, int code, const char* fault) {
    return {
        .values = "IVSYFP2KT", .label = label, .changes = changes, .code = code, .status = kRefused, .fault = fault};
}

parttest::Row view(int code, parttest::Extents extents) {
    return {.values = "IVSYFP2KT", .code = code, .at = kInfo, .extents = extents};
}

const parttest::Table kTable(
    "IVSYFP2KT",
    {
        {.values = "IVSYFP2KT",
         .code = 11,
         .at = kBom,
         .solids = 13,
         .styles = {{"solid_surface_deepskyblue4", 13}},
         .boxes = {kEdge, kFace, kSecondEdge, kLug, kTurnedLug, kBase, kMiddleRib, kSecondMiddleRib, kSideRib,
                   kSecondSideRib},
         .whole = kWhole},
        {.values = "IVSYFP2KT",
         .code = 13,
         .at = kBom,
         .solids = 3,
         .styles = {{"solid_surface_deepskyblue4", 3}},
         .boxes = {kSecondPlate, kSlab, kPlate},
         .whole = kWhole},
        view(21, kFront),
        view(23, kFront),
        view(31, kAbove),
        view(33, kAbove),
        view(41, kSide),
        view(43, kSide),
        view(61, kBelow),
        view(63, kBelow),
        {.values = "IVSYFP2KT", .code = 51, .status = kNotServed, .at = kInfo},
        {.values = "IVSYFP2KT", .code = 71, .status = kNotServed, .at = kInfo},
        {.values = "IVSYFP2KT", .code = 22, .status = kNotServed},
        // PartValues(24) and (34) are not read.
        {.values = "IVSYFP2KT",
         .label = "unread",
         .changes = "V(24) = 0\nV(34) = 0",
         .code = 31,
         .at = kInfo,
         .extents = kAbove},
        // Values that leave a slope undefined are refused before anything is drawn
        // or built.
        refused("nooffset", "V(18) = 0", 31, "IVSYFP2KT: the holes' offset V(18) = 0 must be above 0"),
        refused("nooffset6", "V(18) = 0", 61, "IVSYFP2KT: the holes' offset V(18) = 0 must be above 0"),
        refused("nooffset2", "V(18) = 0", 21, "IVSYFP2KT: the holes' offset V(18) = 0 must be above 0"),
        // Bolt holes wider than the lugs (the lugs were not built), a base's middle longer than
        // the base (the end view failed in a 2D routine): refused naming the rule.
        refused("wideholes", "V(17) = 56", 11,
                "IVSYFP2KT: the bolt holes V(17) = 56 at V(23)/2 = 100 across the base's end V(12)/2 = 120 at "
                "V(18) = 60 notch it"),
        // The lugs widen from their ends V(13)/2 - V(14)/2 to their start: a hole inside the lug,
        // clear of its sides, may be wider than the end (66 at 85 along) or lie beyond its outer
        // span (at 75 across, or at 60 past ends 50 - 40); they were refused. 6.26 from the outer
        // side (at 83) a hole 14 crosses it.
        {.values = "IVSYFP2KT", .label = "widelugholes", .changes = "V(17) = 66\nV(23) = 170", .code = 11, .at = kBom},
        {.values = "IVSYFP2KT", .label = "widelugholes", .changes = "V(17) = 66\nV(23) = 170", .code = 61, .at = kInfo},
        {.values = "IVSYFP2KT", .label = "holespastends", .changes = "V(18) = 75", .code = 11, .at = kBom},
        {.values = "IVSYFP2KT", .label = "holespastends", .changes = "V(18) = 75", .code = 31, .at = kInfo},
        {.values = "IVSYFP2KT", .label = "narrowlugends", .changes = "V(13) = 100", .code = 13, .at = kBom},
        {.values = "IVSYFP2KT", .label = "narrowlugends", .changes = "V(13) = 100", .code = 21, .at = kInfo},
        // Beyond the base's side V(11)/2 a hole is clear of the lug's sides but outside it (the lugs
        // and the base were not built, naming no value).
        refused("holesbesidelug", "V(18) = 120", 11,
                "IVSYFP2KT: the bolt hole V(17) = 14 at V(18) = 120, V(23)/2 = 100 lies outside the lug"),
        refused("holesacrossside", "V(18) = 83", 61,
                "IVSYFP2KT: the bolt hole V(17) = 14 at V(18) = 83, V(23)/2 = 100 lies 6.26099 from the lug's "
                "outer side from V(11)/2 to V(13)/2: it must lie inside the lug, clear of its sides"),
        // The simplified base: a notch of no width is none, the slab whole (it was not built); its
        // bolt holes at V(16)/2 across must lie clear of the notches and inside the slab.
        {.values = "IVSYFP2KT",
         .label = "nonotch",
         .changes = "V(15) = 0",
         .code = 13,
         .at = kBom,
         .solids = 3,
         .boxes = {kSlab}},
        refused("holesinnotch", "V(16) = 0", 13,
                "IVSYFP2KT: IVSYFP2KT_SOLID13: the base's holes V(17) = 14 at V(16)/2 = 0 across"),
        refused("holesoutside", "V(16) = 190", 13,
                "IVSYFP2KT: IVSYFP2KT_SOLID13: the base's holes V(17) = 14 at V(16)/2 = 95 across"),
        // The plans drew those holes across the base's side (one size, two answers): every code
        // refuses what a model needs.
        refused("holesoutside", "V(16) = 190", 31,
                "IVSYFP2KT: IVSYFP2KT_SOLID13: the base's holes V(17) = 14 at V(16)/2 = 95 across"),
        // Holes across the base's ends (at 118, the ends at 120): the model left the lugs unbuilt,
        // naming no value, while views 2 and 4 drew them. The holes notch the lugs' ends in both
        // models and the plans; holes beyond the ends are none. A notch into the end's fillets, or a
        // hole touching the end, is refused in every code.
        {.values = "IVSYFP2KT",
         .label = "holesacrossend",
         .changes = "V(23) = 236",
         .code = 11,
         .at = kBom,
         .solids = 13,
         .boxes = {kLug, kTurnedLug, kBase},
         .whole = kWhole},
        {.values = "IVSYFP2KT",
         .label = "holesacrossend",
         .changes = "V(23) = 236",
         .code = 13,
         .at = kBom,
         .solids = 3,
         .boxes = {kSlab},
         .whole = kWhole},
        {.values = "IVSYFP2KT", .label = "holesacrossend", .changes = "V(23) = 236", .code = 21, .at = kInfo},
        {.values = "IVSYFP2KT", .label = "holesacrossend", .changes = "V(23) = 236", .code = 31, .at = kInfo},
        {.values = "IVSYFP2KT", .label = "holesacrossend", .changes = "V(23) = 236", .code = 41, .at = kInfo},
        {.values = "IVSYFP2KT", .label = "holesacrossend", .changes = "V(23) = 236", .code = 61, .at = kInfo},
        {.values = "IVSYFP2KT",
         .label = "holesbeyondend",
         .changes = "V(23) = 260",
         .code = 11,
         .at = kBom,
         .solids = 13},
        {.values = "IVSYFP2KT",
         .label = "holesbeyondend",
         .changes = "V(23) = 260",
         .code = 13,
         .at = kBom,
         .solids = 3},
        {.values = "IVSYFP2KT", .label = "holesbeyondend", .changes = "V(23) = 260", .code = 31, .at = kInfo},
        {.values = "IVSYFP2KT", .label = "holesbeyondend", .changes = "V(23) = 260", .code = 41, .at = kInfo},
        {.values = "IVSYFP2KT", .label = "holesbeyondend", .changes = "V(23) = 260", .code = 61, .at = kInfo},
        refused("notchonfillet", "V(12) = 205\nV(16) = 92\nV(18) = 46", 13,
                "IVSYFP2KT: the bolt holes V(17) = 14 at V(23)/2 = 100 across the base's end V(12)/2 = 102.5 at "
                "V(18) = 46 notch it from 39.4617 to 52.5383: the notch must lie on the lug's end between its "
                "fillets V(28) = 5"),
        refused("notchonfillet", "V(12) = 205\nV(16) = 92\nV(18) = 46", 31,
                "IVSYFP2KT: the bolt holes V(17) = 14 at V(23)/2 = 100 across the base's end"),
        refused("holestouchend", "V(23) = 226", 11,
                "IVSYFP2KT: the bolt holes V(17) = 14 at V(23)/2 = 113 touch the base's end V(12)/2 = 120"),
        refused("holestouchend", "V(23) = 226", 41,
                "IVSYFP2KT: the bolt holes V(17) = 14 at V(23)/2 = 113 touch the base's end V(12)/2 = 120"),
        refused("longmiddle", "V(27) = 800", 61,
                "IVSYFP2KT: the base's middle length, where the middle ribs V(22) long start inside the base's "
                "end, V(27) = 800 must be below V(12) + 2 V(22) = 280"),
        refused("longmiddle", "V(27) = 280", 11,
                "IVSYFP2KT: the base's middle length, where the middle ribs V(22) long start inside the base's "
                "end, V(27) = 280 must be below V(12) + 2 V(22) = 280"),
        refused("thinplates", "V(37) = 0.001", 11,
                "IVSYFP2KT: the plates' thickness V(37) = 0.001 must be above 0.001"),
        refused("flatbase", "V(12) = 160\nV(23) = 140", 11,
                "IVSYFP2KT: the lugs' start V(19) = 160 must be below V(12) = 160"),
        // Plates of no thickness have no volume: refused by name in both models
        // (the plates and their rounded edges were reported not built).
        refused("flatplates", "V(37) = 0", 11,
                "IVSYFP2KT: IVSYFP2KT_SOLID11: the plates' thickness V(37) = 0 must be "
                "greater than 0"),
        refused("flatplates", "V(37) = 0", 13,
                "IVSYFP2KT: IVSYFP2KT_SOLID13: the plates' thickness V(37) = 0 must be "
                "greater than 0"),
        // An opening whose flats leave no room for its rounded corners crosses itself
        // (the base came out invalid, or was not built): refused by name in the
        // models and the plans; a small opening that leaves room still builds.
        refused("tinyopening", "V(25) = 0.001", 11, "IVSYFP2KT: IVSYFP2KT_SOLID11: " OPENING_FAULT("0.001")),
        refused("tinyopening", "V(25) = 0.001", 13, "IVSYFP2KT: IVSYFP2KT_SOLID13: " OPENING_FAULT("0.001")),
        refused("tinyopening", "V(25) = 0.001", 61, "IVSYFP2KT: IVSYFP2KT_VIEW6: " OPENING_FAULT("0.001")),
        refused("shortslants", "V(25) = 27", 31, "IVSYFP2KT: IVSYFP2KT_VIEW3: " OPENING_FAULT("27")),
        {.values = "IVSYFP2KT",
         .label = "smallopening",
         .changes = "V(25) = 30",
         .code = 11,
         .at = kBom,
         .solids = 13,
         .whole = kWhole},
        {.values = "IVSYFP2KT",
         .label = "smallopening",
         .changes = "V(25) = 30",
         .code = 31,
         .at = kInfo,
         .extents = kAbove},
        // An opening wider than the lugs' inner span (100 over 80) stands clear of the ribs, the lugs
        // and the holes: it was refused, though it builds and draws; one reaching past the lugs' inner
        // ends beside the notch is refused in every code.
        {.values = "IVSYFP2KT",
         .label = "wideopening",
         .changes = "V(25) = 100",
         .code = 11,
         .at = kBom,
         .solids = 13,
         .whole = kWhole},
        {.values = "IVSYFP2KT", .label = "wideopening", .changes = "V(25) = 100", .code = 13, .at = kBom, .solids = 3},
        {.values = "IVSYFP2KT",
         .label = "wideopening",
         .changes = "V(25) = 100",
         .code = 61,
         .at = kInfo,
         .extents = kBelow},
        refused("openingatlugs", "V(25) = 150", 31,
                "IVSYFP2KT: the opening V(25) = 150 (flats V(26) = 24) reaches 67 along at the notch V(15)/2 = 20: it "
                "must stay before the lugs' inner ends V(20)/2 = 50"),
        refused("openingatlugs", "V(25) = 150", 11, "IVSYFP2KT: the opening V(25) = 150 (flats V(26) = 24) reaches 67"),
        // Sizes of 0 whose filleted outline the views draw (the 2D interface failed on the
        // fillet, naming no value): refused by name in the views that draw them.
        refused("nonotch", "V(15) = 0", 61, "IVSYFP2KT: the notch V(15) = 0 must be above 0"),
        refused("nolugend", "V(20) = 0", 61, "IVSYFP2KT: the lugs' end V(20) = 0 must be above 0"),
        refused("noplatewidth", "V(31) = 0", 31, "IVSYFP2KT: the plates' width V(31) = 0 must be above 0"),
        refused("noplatelength", "V(32) = 0", 41, "IVSYFP2KT: the plates' length V(32) = 0 must be above 0"),
        refused("nogap", "V(33) = 0", 21, "IVSYFP2KT: the plates' gap V(33) = 0 must be above 0"),
        refused("nolugdepth", "V(36) = 0", 21, "IVSYFP2KT: the lugs' depth V(36) = 0 must be above 0"),
        // A base so wide that the slanted edge from the notch's bottom to the lugs' inner span
        // runs through the bolt holes, or meets the lug's end too sharply for its fillet (the
        // base was not built): refused by name; a base slanted short of the holes builds.
        refused("holebase", "V(11) = 295", 21,
                "IVSYFP2KT: IVSYFP2KT_SOLID11: the base's slanted edge from x = -53.75 (V(15)/2 and the "
                "lug flanks' slope (V(11) - V(13)) / (V(12) - V(19)) = 1.6875) to the lugs' inner span "
                "V(14)/2 runs through the bolt hole V(17) = 14 at V(18) = 60, V(23)/2 = 100"),
        refused("holebase", "V(11) = 295", 11,
                "IVSYFP2KT: IVSYFP2KT_SOLID11: the base's slanted edge from x = -53.75 (V(15)/2 and the "
                "lug flanks' slope (V(11) - V(13)) / (V(12) - V(19)) = 1.6875) to the lugs' inner span "
                "V(14)/2 runs through the bolt hole V(17) = 14 at V(18) = 60, V(23)/2 = 100"),
        refused("widebase", "V(11) = 800", 11,
                "IVSYFP2KT: IVSYFP2KT_SOLID11: the base's slanted edge from x = -180 (V(15)/2 and the lug "
                "flanks' slope (V(11) - V(13)) / (V(12) - V(19)) = 8) to the lugs' inner span V(14)/2 runs "
                "through the bolt hole V(17) = 14 at V(18) = 60, V(23)/2 = 100"),
        refused("sharpbase", "V(11) = 800\nV(23) = 180", 11,
                "IVSYFP2KT: IVSYFP2KT_SOLID11: the base's slanted edge from x = -180 (V(15)/2 and the lug "
                "flanks' slope (V(11) - V(13)) / (V(12) - V(19)) = 8) to the lugs' inner span V(14)/2 "
                "meets the lug's end V(13)/2 - V(14)/2 = 40 at 8.1301 degrees, too sharp for the fillet "
                "V(28) = 5"),
        // Lugs' ends of 8.3 (V(13) = 96.6) hold the fillets at both their corners, 8.38 together: the
        // base was not built, naming no value, while the views drew it (sweep at V(13) = 95). Every
        // code refuses it; at 8.4 (96.8) they fit and the base builds.
        refused("shortlugend", "V(13) = 96.6", 21,
                "IVSYFP2KT: IVSYFP2KT_SOLID11: the base's slanted edge from x = -45.85 (V(15)/2 and the lug "
                "flanks' slope (V(11) - V(13)) / (V(12) - V(19)) = 1.2925) to the lugs' inner span V(14)/2 meets "
                "the lug's end V(13)/2 - V(14)/2 = 8.3 at 73.6958 degrees: its fillet there and the one at the "
                "lug's outer corner, V(28) = 5, take 8.38042 of it"),
        {.values = "IVSYFP2KT",
         .label = "lugendholds",
         .changes = "V(13) = 96.8",
         .code = 11,
         .at = kBom,
         .solids = 13},
        {.values = "IVSYFP2KT", .label = "slantedbase", .changes = "V(11) = 290", .code = 11, .at = kBom, .solids = 13},
        // Lugs spreading beyond the base (outer span 240 over the base 200, the flanks slanting
        // outwards): the end view takes their ends as its outline and the base's sides as the edges
        // on it (it was refused, though it builds); so far that the slanted edge turns across, refused.
        {.values = "IVSYFP2KT", .label = "spreadlugs", .changes = "V(13) = 240", .code = 11, .at = kBom, .solids = 13},
        {.values = "IVSYFP2KT", .label = "spreadlugs", .changes = "V(13) = 240", .code = 21, .at = kInfo},
        {.values = "IVSYFP2KT", .label = "spreadlugs", .changes = "V(13) = 240", .code = 31, .at = kInfo},
        refused("spreadlugs290", "V(13) = 290", 21,
                "IVSYFP2KT: IVSYFP2KT_SOLID11: the base's slanted edge from x = 2.5 (V(15)/2 and the lug flanks' "
                "slope (V(11) - V(13)) / (V(12) - V(19)) = -1.125) to the lugs' inner span V(14)/2 starts past the "
                "axis"),
        // The lugs' sides from their start to their end (V(19) - V(20))/2 hold the fillets of their inner
        // ends: shorter (4.5), the lugs were not built, naming no value; as long as the radius (5), they build.
        refused("shortlugside", "V(19) = 109", 11,
                "IVSYFP2KT: IVSYFP2KT_SOLID11: the fillets V(28) = 5 must be at most (V(19) - V(20))/2 = 4.5: they "
                "round the lugs' inner ends at the sides from the lugs' start V(19)/2 to their end V(20)/2 and would "
                "run past them"),
        {.values = "IVSYFP2KT", .label = "lugside5", .changes = "V(19) = 110", .code = 11, .at = kBom, .solids = 13},
        // The plan from below rounds the notch's walls between the lugs' inner ends (50 from the base
        // centre) and the middle ribs' ends (100 - V(22)) by 5 at either end: ribs 42 long leave 8 of
        // wall (error 123 in the 2D interface, naming no value, when the fillets took 10 of it). A wall
        // shorter than the two fillets takes both shrunk alike (RibsWallFilletsShrink); ribs reaching
        // the lugs' ends (50) leave none, refused in every code.
        {.values = "IVSYFP2KT", .label = "ribsatlugs", .changes = "V(22) = 42", .code = 61, .at = kInfo},
        {.values = "IVSYFP2KT", .label = "ribsatlugs", .changes = "V(22) = 42", .code = 11, .at = kBom, .solids = 13},
        {.values = "IVSYFP2KT", .label = "ribs45", .changes = "V(22) = 45", .code = 61, .at = kInfo},
        refused("ribsreachlugs", "V(22) = 50", 61,
                "IVSYFP2KT: the base's depth V(22) = 50 must be below V(27)/2 - V(20)/2 - 0.001 = 49.999"),
        refused("ribsreachlugs", "V(22) = 50", 11,
                "IVSYFP2KT: the base's depth V(22) = 50 must be below V(27)/2 - V(20)/2 - 0.001 = 49.999"),
        {.values = "IVSYFP2KT", .label = "ribs39.5", .changes = "V(22) = 39.5", .code = 61, .at = kInfo},
        // A bolt hole 6.45 from the lug's outer side, radius 7, crossed it: every lug and the base
        // were not built, naming no value, while the views drew the size; refused in every code.
        refused("holeonlugside", "V(11) = 150\nV(13) = 140\nV(18) = 66", 11,
                "IVSYFP2KT: the bolt hole V(17) = 14 at V(18) = 66, V(23)/2 = 100 lies 6.44981 from the lug's outer "
                "side from V(11)/2 to V(13)/2: it must lie inside the lug, clear of its sides"),
        refused("holeonlugside", "V(11) = 150\nV(13) = 140\nV(18) = 66", 31, "IVSYFP2KT: the bolt hole V(17) = 14"),
        // A notch line 3.5 from the base's end leaves the lug's inner edge 3.81 long, too short for
        // the plans' fillets V(29) and V(28) (views 3 and 6 refused it while the models and views 2
        // and 4 drew it, then every code refused it): the plans take both fillets shrunk alike to
        // fit the edge, and every code draws and builds it.
        {.values = "IVSYFP2KT-shortnotch", .code = 11, .at = parttest::Point{0, -44, 0}, .solids = 13},
        {.values = "IVSYFP2KT-shortnotch", .code = 21, .at = parttest::Point{0, -44}},
        {.values = "IVSYFP2KT-shortnotch", .code = 31, .at = parttest::Point{0, -44}},
        {.values = "IVSYFP2KT-shortnotch", .code = 61, .at = parttest::Point{0, -44}},
        // The notch's bottom 2 short of the base's end (V(27) = 236): the slanted edge to the lugs'
        // inner span is sqrt(1 + 4) = 2.24 long, short of the take of the base's fillet V(28) = 5 at
        // its corner with the lug's end (every code refused it); the model's fillet shrinks to fit it
        // as the plans' do, and every code draws and builds it.
        {.values = "IVSYFP2KT",
         .label = "shallownotch",
         .changes = "V(27) = 236",
         .code = 11,
         .at = kBom,
         .solids = 13},
        {.values = "IVSYFP2KT", .label = "shallownotch", .changes = "V(27) = 236", .code = 61, .at = kInfo},
        // A notch's bottom at the base's end (V(27) = 240) or past it (264) leaves no notch: the base
        // runs whole along its end between the lugs, the middle ribs cut at the end; every code
        // draws and builds it.
        {.values = "IVSYFP2KT", .label = "notchatend", .changes = "V(27) = 240", .code = 11, .at = kBom, .solids = 13},
        {.values = "IVSYFP2KT", .label = "notchatend", .changes = "V(27) = 240", .code = 61, .at = kInfo},
        {.values = "IVSYFP2KT", .label = "pastend", .changes = "V(27) = 264", .code = 11, .at = kBom, .solids = 13},
        {.values = "IVSYFP2KT", .label = "pastend", .changes = "V(27) = 264", .code = 13, .at = kBom, .solids = 3},
        {.values = "IVSYFP2KT", .label = "pastend", .changes = "V(27) = 264", .code = 21, .at = kInfo},
        {.values = "IVSYFP2KT", .label = "pastend", .changes = "V(27) = 264", .code = 31, .at = kInfo},
        {.values = "IVSYFP2KT", .label = "pastend", .changes = "V(27) = 264", .code = 41, .at = kInfo},
        {.values = "IVSYFP2KT",
         .label = "pastend",
         .changes = "V(27) = 264",
         .code = 61,
         .at = kInfo,
         .extents = kBelow},
        // The plan from below drew its holes and their crosses on the notch line (at -/+110, and at
        // -/+132 beyond the base's ends where the notch is none) while the models put them at the
        // hole pitch V(23)/2 = 100: it draws them there for every notch, within the main set's
        // extents.
        {.values = "IVSYFP2KT",
         .label = "middle220",
         .changes = "V(27) = 220",
         .code = 61,
         .at = kInfo,
         .extents = kBelow},
    });
PARTTEST_FAMILY_TABLE(IVSYFP2KT, kTable);

// The plans hold the four holes; the plan from below draws its hole circles by mirroring the one at
// (-HoleOffsetX, -HolePitchZ/2), which meet the crosses at the hole pitches with this set.
// Ribs 45 deep leave the notch's walls 5 between the lugs' ends and the ribs' (50 and 55 from the
// base centre): the plan from below rounds each wall's two corners by 2.5 (the fillets 5 and 5
// halved alike), eight arcs in the four quarters, where the main set's take 5 each.
TEST(IVSYFP2KT, RibsWallFilletsShrink) {
    auto arcsNear = [](const parttest::Drawing& d, double radius) {
        int n = 0;
        for (const nlohmann::json& a : d.of("ARC"))
            if (std::abs(a["radius"].get<double>() - radius) < 1e-4) ++n;
        return n;
    };
    EXPECT_EQ(arcsNear(kTable.result("IVSYFP2KT", 61, "ribs45").drawing, 2.5), 8);
    EXPECT_EQ(arcsNear(kTable.result("IVSYFP2KT", 61).drawing, 2.5), 0);
}

TEST(IVSYFP2KT, PlansAboutTheBaseCentre) {
    for (int code : {31, 61}) {
        const parttest::Drawing& d = kTable.result("IVSYFP2KT", code).drawing;
        EXPECT_EQ(d.circleRadii(), (std::multiset<double>{7, 7, 7, 7})) << code;
    }
    // Holes across the base's ends are arcs of the plans' outlines, holes beyond them none.
    for (int code : {31, 61})
        for (const char* label : {"holesacrossend", "holesbeyondend"})
            EXPECT_TRUE(kTable.result("IVSYFP2KT", code, label).drawing.circleRadii().empty()) << code << label;
    // The plan from below puts its holes at the hole pitch (the base centre at x = 70) whatever the
    // notch's bottom V(27)/2.
    for (const char* label : {"", "middle220", "pastend"}) {
        std::multiset<std::pair<double, double>> centres;
        for (const nlohmann::json& c : kTable.result("IVSYFP2KT", 61, label).drawing.of("CIRCLE"))
            centres.insert({std::round(c["center"][0].get<double>() * 1e4) / 1e4,
                            std::round(c["center"][1].get<double>() * 1e4) / 1e4});
        EXPECT_EQ(centres, (std::multiset<std::pair<double, double>>{{10, -100}, {10, 100}, {130, -100}, {130, 100}}))
            << label;
    }
    EXPECT_EQ(kTable.result("IVSYFP2KT", 31, "unread").report["entities"],
              kTable.result("IVSYFP2KT", 31).report["entities"]);
}

const parttest::Table kWatch("IVSYFP2KT",
                             {
                                 {.values = "IVSYFP2KT", .code = 11, .at = kBom},
                                 {.values = "IVSYFP2KT", .code = 13, .at = kBom},
                                 view(21, kFront),
                                 {.values = "IVSYFP2KT", .code = 71, .status = kNotServed, .at = kInfo},
                                 {.values = "IVSYFP2KT", .code = 22, .status = kNotServed},
                             },
                             sywatch::watched());
PARTTEST_FAMILY_TABLE(IVSYFP2KT_Watched, kWatch);

// Thirteen solids in mode 1, three in mode 3, each model one group.
TEST(IVSYFP2KT_Watched, ModelGroups) {
    EXPECT_EQ(sywatch::modelGroup(kWatch, "IVSYFP2KT", 11), "s s s s s s s s s s s s s");
    EXPECT_EQ(sywatch::modelGroup(kWatch, "IVSYFP2KT", 13), "s s s");
}

// The front view's one silhouette one view value up; a drawn view, a view not served and a mode not taken
// all leave the hidden-line mode and the view value as they found them.
TEST(IVSYFP2KT_Watched, HiddenLinesAndViewValuePutBack) {
    EXPECT_EQ(sywatch::silhouettes(kWatch, 21), " +1");
    for (int code : {21, 71, 22})
        EXPECT_NE(kWatch.result("IVSYFP2KT", code).err.find(sywatch::kBack), std::string::npos) << code;
}

}  // namespace fp2_test
