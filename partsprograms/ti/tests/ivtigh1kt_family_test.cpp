// IVTIGH1KT through the real part call: the dispatch of every view code, the records it writes,
// the front views by position code, and the values it refuses. The main set is a housing 200 high
// (underside y = -100, top y = 100) between the left side x = -100 and the stepped right side
// x = 130, its left boss out to x = -110, the tips of the shaft ends 440 apart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace ivtigh1kt_family_test {

using json = nlohmann::json;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;

// The information entity V(18) = 100 below the origin in the views 2, 4, 5 and 7, V(14)/2 = 220
// below it in the views 3 and 6; the BOM point at (0, -V(18), -V(14)/2).
const Point kFrontInfo{0, -100}, kSideInfo{0, -220}, kBom{0, -100, -220}, kOrigin{0, 0};
// The plug beyond the middle plate's edge, above where the chamfers leave the end plate.
const char* const kPlugOffEndPlate = "V(25) = 250\nV(27) = 150\nV(62) = 60\nV(63) = -130";
const char* const kPlugOffEndPlateNote =
    "left out the plug (the plug at x = -V(63) = 130, V(57) = 14 across, V(62) = 60 above the axis, beyond the middle "
    "plate's edge V(16) - V(69)/4 = 122.5, misses the end plate, which reaches from -41.3 to 51.3 where the plug's "
    "shank ends V(57)/2 in (its ends cut back by the chamfers (V(26) - V(28))/2 = 45): it stands in the air)";
const Point kHundredthBom{0, -1, -2.2};  // the BOM point of the set at a hundredth of its size

// The models: the end discs' faces at z = 0 and -V(14) = -440 (the plates' at a plain end of the
// coloured model), the housing from its bossed end x = -V(66) = -110 (the coloured housing's end
// ledge block) to the right side x = 130 (its end plate's face V(16)), from the underside y = -100 to
// the top y = 100 (the coloured housing's lower and upper faces -V(18) and V(19) - V(18)).
const parttest::Box kModelBox{-110, -100, -440, 130, 100, 0};

// View 2: the left boss at x = -110, the horizontal axis to V(16) + 3 = 133, the vertical axis and
// the hole centre lines 3 beyond the underside and the top (H = 1.3 * 18 / 2 = 11.7: the lines of
// the underside holes from -100 + 11.7 - 14.7 = -103). View 7 is view 2 mirrored.
const parttest::Extents kFront{-110, -103, 133, 103};
const parttest::Extents kRear{-133, -103, 110, 103};

parttest::Row coloured(const char* values, int blue, int red) {
    return {.values = values,
            .code = 11,
            .at = kBom,
            .solids = blue + red + 4,
            .styles = {{"solid_surface_deepskyblue4", blue}, {"solid_surface_red", red}, {"solid_surface_azure3", 4}},
            .whole = kModelBox};
}

parttest::Row front(const char* values, int code) {
    return {.values = values, .code = code, .at = kFrontInfo, .extents = code / 10 == 7 ? kRear : kFront};
}

// Views 3 to 6: the shaft-end tips at the origin and 440 from it, the base point midway. The
// centre line along the shaft reaches 3 beyond both tips, the other one 3 beyond the housing:
// V(18) + 3 = 103 in the side views 4 and 5, from x = -V(15) - 3 to V(16) + 3 in the views 3
// and 6.
parttest::Row side(const char* values, int code) {
    static const parttest::Extents kExtents[] = {
        {-103, -3, 133, 443}, {-443, -103, 3, 103}, {-3, -103, 443, 103}, {-103, -443, 133, 3}};
    const int view = code / 10;
    return {.values = values,
            .code = code,
            .at = view == 3 || view == 6 ? kSideInfo : kFrontInfo,
            .extents = kExtents[view - 3]};
}

// A row of the main set with changed values.
parttest::Row withChanges(parttest::Row row, const char* label, const char* changes) {
    row.label = label;
    row.changes = changes;
    return row;
}

// A front view of the main set changed, with its lines and arcs of width 2.
parttest::Row widthTwo(int code, const char* label, const char* changes, int lines, int arcs) {
    parttest::Row row = withChanges(front("IVTIGH1KT", code), label, changes);
    row.counts = {{"LINE w2 f1", lines}, {"ARC w2 f1", arcs}};
    return row;
}

// A model refused for one changed value, with the message that names it.
parttest::Row refusedModel(int code, const char* label, const char* changes, const char* fault) {
    return {.values = "IVTIGH1KT",
            .label = label,
            .changes = changes,
            .code = code,
            .status = kRefused,
            .fault = std::string("IVTIGH1KT: ") + fault,
            .at = kBom};
}

// The simplified model's note where both ends' ribs have no length: the disc's inner face at
// `top`, their edge at `edge`.
std::string ribsLeftOut(const char* top, const char* edge) {
    const std::string one = std::string("left out the ribs under the end disc (the disc's inner face V14/2 - V47 = ") +
                            top + " does not lie beyond their edge the fixed 1 above the housing, V17/2 + 1 = " + edge +
                            ")";
    return one + "; " + one;
}

// A view refused for one changed value, with the message that names it.
parttest::Row refusedView(int code, const char* label, const char* changes, const char* fault) {
    parttest::Row row = refusedModel(code, label, changes, fault);
    row.at = code / 10 == 3 || code / 10 == 6 ? kSideInfo : kFrontInfo;
    return row;
}

// The values that are not lengths (left as they are when a row scales the lengths).
const std::vector<int> kNotLengths{29, 33, 38, 43, 51, 54, 58};
constexpr parttest::Scale kTenth{"tenth", 0.1};

const parttest::Table kTable(
    "IVTIGH1KT",
    {
        front("IVTIGH1KT", 21),
        front("IVTIGH1KT", 23),
        front("IVTIGH1KT", 71),
        front("IVTIGH1KT", 73),
        // The coloured model: the end assemblies (six red sleeves, the plate, four ribs and the end
        // disc at a flanged end; the plate and the ribs at a plain one) and the housing's 24 entries
        // besides its sleeves: 15 plates, pads, ledges and blocks and 8 rib groups of 3 prisms in
        // "solid_surface_DeepSkyBlue4", the screw's 4 solids in "solid_surface_Azure3"; two red
        // sleeves in each drilled pad (" 8 " all six, "1U " the lower face's two, "7VH" none).
        coloured("IVTIGH1KT", 2 * 6 + 15 + 24, 2 * 6 + 12),
        coloured("IVTIGH1KT-1U", 2 * 5 + 15 + 24, 4),
        coloured("IVTIGH1KT-7VH", 2 * 6 + 15 + 24, 2 * 6),
        // Lower pads deeper than the underside's distance from the step (V(22) beyond V(18) - V(64)):
        // the middle plate's outline runs along the step line to the pads' inner wall. (V(19) = 192 keeps
        // the top at 100.)
        [] {
            parttest::Row row = coloured("IVTIGH1KT", 2 * 6 + 15 + 24, 2 * 6 + 12);
            row.label = "shallowunderside";
            row.changes = "V(18) = 92\nV(19) = 192\nV(25) = 262";
            row.at = Point{0, -92, -220};
            row.whole = parttest::Box{-110, -92, -440, 130, 100, 0};
            return row;
        }(),
        // An upper boss edge whose corner V16 - V68 lies past the middle plate's side V16 - V69/4 ends
        // where it meets that side (the outline crossed itself, and the views drew the size).
        [] {
            parttest::Row row = coloured("IVTIGH1KT", 2 * 6 + 15 + 24, 2 * 6 + 12);
            row.label = "bosscornerpastside";
            row.changes = "V(68) = 5";
            row.whole = kModelBox;
            return row;
        }(),
        // Slots at 30 degrees cut the covers' outline on other sides than at 45.
        [] {
            parttest::Row row = coloured("IVTIGH1KT", 2 * 6 + 15 + 24, 2 * 6 + 12);
            row.label = "flatterslots";
            row.changes = "V(33) = 30";
            return row;
        }(),
        // Without the end disc's diameter V(12) the flanged ends hold 11 solids, no kernel message.
        [] {
            parttest::Row row = coloured("IVTIGH1KT-7VH", 2 * 5 + 15 + 24, 2 * 6);
            row.label = "nodisc";
            row.changes = "V(12) = 0";
            row.whole = parttest::Box{-110, -100, -425, 130, 100, -15};
            return row;
        }(),
        // The simplified model: two end assemblies of four solids, the housing and the plug.
        // The housing's bores are mesh-Boolean differences (two of them pass the end face by
        // 0.1 only); "7VH" drills none.
        {.values = "IVTIGH1KT",
         .code = 13,
         .at = kBom,
         .solids = 10,
         .styles = {{"solid_surface_deepskyblue4", 9}, {"solid_surface_lightgray", 1}}},
        {.values = "IVTIGH1KT-7VH", .code = 13, .at = kBom, .solids = 10, .whole = kModelBox},
        {.values = "IVTIGH1KT-1U", .code = 13, .at = kBom, .solids = 10},
        {.values = "IVTIGH1KT-1L", .code = 13, .at = kBom, .solids = 10},
        {.values = "IVTIGH1KT-7V", .code = 13, .at = kBom, .solids = 10, .whole = kModelBox},
        // The first row V(23) past V(15) - V(55)/2 = 80: its top boss, foot and the lower left boss
        // end at the left side and the underside (the housing's outline crossed itself, the other
        // codes drew it); the model keeps its box.
        {.values = "IVTIGH1KT",
         .label = "firstrowpastside",
         .changes = "V(23) = 81",
         .code = 13,
         .at = kBom,
         .solids = 10,
         .whole = kModelBox},
        {.values = "IVTIGH1KT",
         .label = "firstrowfarpastside",
         .changes = "V(23) = 90",
         .code = 13,
         .at = kBom,
         .solids = 10,
         .whole = kModelBox},
        // End bores V(22) deep in a first row V(23) near the side run through the lower bores of that
        // row, their axes crossing: the housing stays a valid solid (its mesh had slivers crossing
        // themselves where the cylinders' facet edges met).
        {.values = "IVTIGH1KT",
         .label = "boresacross",
         .changes = "V(22) = 26\nV(23) = 84",
         .code = 13,
         .at = kBom,
         .solids = 10,
         .whole = kModelBox},
        side("IVTIGH1KT", 31),
        side("IVTIGH1KT", 41),
        side("IVTIGH1KT", 51),
        side("IVTIGH1KT", 61),
        // Modes other than 1 and 3 leave the set empty; a view beyond 7 after the information entity.
        {.values = "IVTIGH1KT", .code = 15, .status = kNotServed},
        {.values = "IVTIGH1KT", .code = 22, .status = kNotServed},
        {.values = "IVTIGH1KT", .code = 81, .status = kNotServed, .at = kOrigin},
        {.values = "IVTIGH1KT",
         .label = "blanktexts",
         .changes = "T(75) = \"\"\nT(80) = \"\"",
         .code = 81,
         .status = kNotServed,
         .at = kOrigin},
        // The position codes and the switches of the front views.
        front("IVTIGH1KT-7V", 21),
        front("IVTIGH1KT-7V", 71),
        front("IVTIGH1KT-7H", 21),
        front("IVTIGH1KT-7H", 71),
        front("IVTIGH1KT-7VH", 21),
        front("IVTIGH1KT-1U", 21),
        front("IVTIGH1KT-1L", 71),
        front("IVTIGH1KT-1O", 21),
        {.values = "IVTIGH1KT", .label = "unknown", .changes = R"(T(74) = "7VX")", .code = 21, .at = kFrontInfo},
        front("IVTIGH1KT-plug8", 71),
        front("IVTIGH1KT-ta", 21),
        front("IVTIGH1KT-halfcut", 21),
        side("IVTIGH1KT-7V", 41),
        side("IVTIGH1KT-7H", 41),
        side("IVTIGH1KT-7VH", 31),
        side("IVTIGH1KT-1U", 61),
        side("IVTIGH1KT-1L", 31),
        side("IVTIGH1KT-1L", 41),
        side("IVTIGH1KT-1O", 51),
        side("IVTIGH1KT-ta", 41),
        side("IVTIGH1KT-ta", 61),
        side("IVTIGH1KT-halfcut", 51),
        // The coloured housing's slots never meet its lower side when they run along it.
        {.values = "IVTIGH1KT",
         .label = "flatslots",
         .changes = "V(33) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTIGH1KT: IVTIGH1KT_SOLID11: the slot angle V33 = 0 is a multiple of 180 degrees: the slots run "
                  "along the lower side",
         .at = kBom},
        // The housings refuse, before anything is built, values under which their outlines would
        // cross themselves: the coloured one pads without width or overlapping, a top not above the
        // upper step, a step edge starting left of the lower pads' middle, slots that do not cut
        // the covers cleanly (upright, the lower two meet); the simplified one top bosses without
        // height.
        // Sizes the views draw a circle, arc or side of: refused naming the value (the 2D interface
        // failed, naming none).
        refusedView(21, "noholecircle", "V(11) = 0", "the flange's hole circle V(11) = 0 must be above 0"),
        refusedView(71, "noflange", "V(12) = 0", "the flange plate V(12) = 0 must be above 0"),
        refusedView(21, "noflangeholes", "V(20) = 0", "the flange holes V(20) = 0 must be above 0"),
        refusedView(71, "noribends", "V(34) = 0", "the rib ends' distance from the axis V(34) = 0 must be above 0"),
        refusedView(21, "noribs", "V(36) = 0", "the ribs' width V(36) = 0 must be above 0"),
        refusedView(71, "noinner", "V(37) = 0", "the inner outlines' width V(37) = 0 must be above 0"),
        // The ribs' width-2 inner outlines end where they leave the body: longer than the ribs reach
        // past a low top (in cut mode the upper ribs cut away whole), past the chamfers and the step,
        // they are left out; with the top across their ends, cut where their end line crosses it.
        // Counted: the view's other lines and arcs of width 2 (8 and 6; 10 and 8 for the plain end
        // face under the low top) and 3 lines and 2 fillets of each inner outline drawn whole, 2 and 1
        // of each one cut.
        widthTwo(21, "innerpastlowtop", "V(19) = 130.5\nV(34) = 30\nV(62) = 20", 8 + 2 * 3, 6 + 2 * 2),
        widthTwo(71, "innerpastlowtopround", "V(19) = 130.5\nV(34) = 30\nV(62) = 20\nV(70) = 0", 10 + 2 * 3, 8 + 2 * 2),
        widthTwo(71, "innerpastedges", "V(35) = 160", 8, 6),
        widthTwo(21, "inneracrosstop", "V(19) = 135\nV(34) = 30\nV(62) = 20", 8 + 2 * 3 + 2 * 2, 6 + 2 * 2 + 2),
        refusedView(21, "nostep", "V(69) = 0", "the step's width V(69) = 0 must be above 0"),
        refusedView(31, "noleftside", "V(15) = 0", "the left side's distance from the axis V(15) = 0 must be above 0"),
        refusedView(41, "nolength", "V(17) = 0", "the housing's length along the shaft V(17) = 0 must be above 0"),
        refusedView(61, "notapped", "V(21) = 0", "the tapped holes V(21) = 0 must be above 0"),
        refusedView(51, "nowidth", "V(25) = 0", "the housing's width along the shaft V(25) = 0 must be above 0"),
        refusedView(31, "nokey", "V(46) = 0", "the key circle's radius V(46) = 0 must be above 0"),
        // The shaft end's corners take tangents to the key circle: inside it they have none (the 2D
        // interface failed); a key just clear of them draws.
        refusedView(61, "widekey", "V(46) = 40",
                    "IVTIGH1KT_VIEW3456: the key circle of radius 0.7 V46 = 28 about ((V14 - V25)/2 - V46, V45) = "
                    "(80, 20) must leave the shaft end's corners"),
        {.values = "IVTIGH1KT", .label = "widekey", .changes = "V(46) = 25", .code = 41, .at = kFrontInfo},
        // The coloured model's solids at sizes the kernel builds nothing of, or a flat solid; a
        // flange plate of 0 is none and still builds.
        refusedModel(11, "flathub", "V(31) = 0.001", "the hub V(31) = 0.001 must be above 0.001"),
        refusedModel(11, "flatchamfers", "V(56) = 0.001", "the side chamfers V(56) = 0.001 must be above 0.001"),
        {.values = "IVTIGH1KT", .label = "noflangeplate", .changes = "V(12) = 0", .code = 11, .at = kBom},
        // A top below the step V(64) = 80 with the body's upper edge V(65) = 70 below it is a flat top
        // as well: the upper step and the upper ledge block are left out (every code refused it).
        [] {
            parttest::Row row =
                withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24 - 1, 2 * 6 + 12), "notop", "V(19) = 175\nV(65) = 70");
            row.note =
                "left out the upper ledge block (V(64) = 80 at or above the top V(19) - V(18) = 75: it has no "
                "height)";
            row.whole = parttest::Box{-110, -100, -440, 130, 75, 0};
            return row;
        }(),
        withChanges(front("IVTIGH1KT", 71), "notop", "V(19) = 180\nV(65) = 75"),
        // A top at or below the body's upper edge V65 is that edge in every code: the top pads have no
        // height, the top runs from the left chamfer to the right side, the upper ribs end on it and
        // the coloured model's upper ledges, rib groups and end plate reach it (every code refused
        // it). At or below the step V64 too the upper step, its bosses and the coloured model's upper
        // and second ledge blocks stand beyond it and are left out, the upper-right rib ending on the
        // top (every code refused it); that rib's end must lie below the top. A top at or below the
        // upper side chamfer's end cuts the upper side pad there, the left side meeting the top in a
        // square corner (every code refused it). At or below the pad's lower end the top cuts the
        // whole pad away, the slant up from the left boss meeting the top and the upper-left rib
        // ending on it (every code refused it): the top must lie above the boss, the rib's end below
        // the top.
        refusedModel(13, "notop", "V(19) = 0",
                     "the top V(19) - V(18) = -100, at or below the upper side pad's lower end (V(24) - V(56))/2 = "
                     "40, cuts the pad away and must lie above the left boss V(40) + V(41) = 30"),
        refusedView(31, "padgoneonboss", "V(19) = 130\nV(34) = 30",
                    "the top V(19) - V(18) = 30, at or below the upper side pad's lower end (V(24) - V(56))/2 = 40, "
                    "cuts the pad away and must lie above the left boss V(40) + V(41) = 30"),
        {.values = "IVTIGH1KT",
         .label = "padgoneoverboss",
         .changes = "V(19) = 130.5\nV(34) = 30\nV(62) = 20",
         .code = 21,
         .at = kFrontInfo},
        refusedView(21, "padgoneribside", "V(19) = 139.5\nV(34) = 30\nV(15) = 45",
                    "the upper-left rib's outer side, at 45 degrees from its end, meets the top V(19) - V(18) = 39.5 "
                    "at x = -50.8137: it must meet it inside the slant to the left boss, which the top cuts at x = "
                    "-48.15"),
        refusedView(71, "padgonerib", "V(19) = 135",
                    "the upper-left rib's end, (V(34) + V(36)/2) sin V(33) = 48.0833 from the axis, must lie below "
                    "the top V(19) - V(18) = 35, which cuts the upper side pad away"),
        [] {
            parttest::Row row = withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24 - 3, 2 * 6 + 12 - 2), "padgone",
                                            "V(19) = 135\nV(34) = 30\nV(62) = 20");
            row.whole = parttest::Box{-110, -100, -440, 130, 70, 0};  // the flange 140 across
            row.note =
                "left out the upper side pad's tapped holes (V(24)/2 + V(21)/2 = 66 at or above the top V(19) - "
                "V(18) = 35, which cuts the upper side pad); left out the second ledge block (V(64) = 80 at or "
                "above the top V(19) - V(18) = 35: it has no height); left out the upper ledge block (V(64) = 80 "
                "at or above the top V(19) - V(18) = 35: it has no height)";
            return row;
        }(),
        {.values = "IVTIGH1KT",
         .label = "padgone",
         .changes = "V(19) = 135\nV(34) = 30\nV(62) = 20",
         .code = 13,
         .note = "left out the upper side pad's tapped holes (V(24)/2 + V(21)/2 = 66 at or above the top V(19) - "
                 "V(18) = 35, which cuts the upper side pad)",
         .at = kBom},
        {.values = "IVTIGH1KT",
         .label = "padgone",
         .changes = "V(19) = 135\nV(34) = 30\nV(62) = 20",
         .code = 41,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "padgone",
         .changes = "V(19) = 135\nV(34) = 30\nV(62) = 20",
         .code = 61,
         .at = kSideInfo},
        // Its tapped holes reaching the top are left out in every code, the models naming them (the
        // lower side pad keeps its own); holes below the top stay.
        [] {
            parttest::Row row = withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24 - 2, 2 * 6 + 12 - 2),
                                            "padholesabovetop", "V(19) = 165");
            row.whole = parttest::Box{-110, -100, -440, 130, 70, 0};  // the flange 140 across
            row.note =
                "left out the upper side pad's tapped holes (V(24)/2 + V(21)/2 = 66 at or above the top V(19) - "
                "V(18) = 65, which cuts the upper side pad); left out the second ledge block (V(64) = 80 at or "
                "above the top V(19) - V(18) = 65: it has no height); left out the upper ledge block (V(64) = 80 "
                "at or above the top V(19) - V(18) = 65: it has no height)";
            return row;
        }(),
        {.values = "IVTIGH1KT",
         .label = "padholesabovetop",
         .changes = "V(19) = 165",
         .code = 13,
         .note = "left out the upper side pad's tapped holes (V(24)/2 + V(21)/2 = 66 at or above the top V(19) - "
                 "V(18) = 65, which cuts the upper side pad)",
         .at = kBom},
        {.values = "IVTIGH1KT", .label = "padholesabovetop", .changes = "V(19) = 165", .code = 21, .at = kFrontInfo},
        {.values = "IVTIGH1KT", .label = "padholesabovetop", .changes = "V(19) = 165", .code = 41, .at = kFrontInfo},
        // A left top pad reaching over the cut side pad's wall and deeper than that pad starts: the
        // coloured model's middle plate turns where the top pad's wall crosses the side pad's recess;
        // the simplified model's upper left boss, above the top (V(23) = 40), is cut away with it.
        {.values = "IVTIGH1KT",
         .label = "toppadoverside",
         .changes = "V(19) = 155\nV(55) = 50\nV(23) = 40",
         .code = 11,
         .note = "left out the upper side pad's tapped holes (V(24)/2 + V(21)/2 = 66 at or above the top V(19) - "
                 "V(18) = 55, which cuts the upper side pad); left out the second ledge block (V(64) = 80 at or "
                 "above the top V(19) - V(18) = 55: it has no height); left out the upper ledge block (V(64) = 80 "
                 "at or above the top V(19) - V(18) = 55: it has no height)",
         .at = kBom},
        {.values = "IVTIGH1KT",
         .label = "toppadoverside",
         .changes = "V(19) = 155\nV(55) = 50\nV(23) = 40",
         .code = 13,
         .note = "left out the upper side pad's tapped holes (V(24)/2 + V(21)/2 = 66 at or above the top V(19) - "
                 "V(18) = 55, which cuts the upper side pad)",
         .at = kBom,
         .solids = 10},
        {.values = "IVTIGH1KT",
         .label = "padholesbelowtop",
         .changes = "V(19) = 165\nV(21) = 8",
         .code = 41,
         .at = kFrontInfo},
        [] {
            parttest::Row row =
                withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24 - 2, 2 * 6 + 12), "squarecorner", "V(19) = 175");
            row.whole = parttest::Box{-110, -100, -440, 130, 75, 0};
            row.note =
                "left out the second ledge block (V(64) = 80 at or above the top V(19) - V(18) = 75: it has no "
                "height); left out the upper ledge block (V(64) = 80 at or above the top V(19) - V(18) = 75: "
                "it has no height)";
            return row;
        }(),
        [] {
            parttest::Row row = withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24, 2 * 6 + 12), "squarecornerflat",
                                            "V(19) = 190\nV(56) = 70");
            row.whole = parttest::Box{-110, -100, -440, 130, 90, 0};
            return row;
        }(),
        {.values = "IVTIGH1KT", .label = "squarecorner", .changes = "V(19) = 175", .code = 13, .at = kBom},
        {.values = "IVTIGH1KT", .label = "squarecorner", .changes = "V(19) = 175", .code = 21, .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "squarecornerflat",
         .changes = "V(19) = 190\nV(56) = 70",
         .code = 71,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT", .label = "squarecorner", .changes = "V(19) = 175", .code = 41, .at = kFrontInfo},
        {.values = "IVTIGH1KT", .label = "squarecorner", .changes = "V(19) = 175", .code = 61, .at = kSideInfo},
        // A top 5 above the upper side chamfer's start (V(18) = 115, V(19) = 200) leaves the chamfer too
        // short for the rib traces: view 4 goes without the upper two (they stood at the lower ones'
        // mirror, up to 10.66 above the top, in the air).
        {.values = "IVTIGH1KT",
         .label = "shortupperchamfer",
         .changes = "V(18) = 115",
         .code = 41,
         .at = parttest::Point{0, -115},
         .counts = {{"LINE", 167}}},
        // An underside at or above the lower side chamfer's end cuts the lower side pad there, the left
        // side meeting the underside in a square corner, the left foot's face running on to it (every
        // code refused it; at V(56) = 80 that chamfer has no height, which the front views refused).
        // The pad must start above the underside, the left foot's inner corner lie inside the left
        // side, and the pad's tapped holes stay above the underside.
        [] {
            parttest::Row row =
                withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24, 2 * 6 + 12), "squarelow", "V(56) = 90\nV(19) = 220");
            row.whole = parttest::Box{-110, -100, -440, 130, 120, 0};
            return row;
        }(),
        {.values = "IVTIGH1KT", .label = "squarelow", .changes = "V(56) = 90\nV(19) = 220", .code = 13, .at = kBom},
        {.values = "IVTIGH1KT",
         .label = "squarelow",
         .changes = "V(56) = 90\nV(19) = 220",
         .code = 21,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "squarelow",
         .changes = "V(56) = 90\nV(19) = 220",
         .code = 41,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "squarelow",
         .changes = "V(56) = 90\nV(19) = 220",
         .code = 71,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "squarelowedge",
         .changes = "V(56) = 80\nV(19) = 210",
         .code = 21,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT", .label = "squarelowedge", .changes = "V(56) = 80\nV(19) = 210", .code = 11, .at = kBom},
        {.values = "IVTIGH1KT",
         .label = "squareboth",
         .changes = "V(56) = 90\nV(19) = 200",
         .code = 21,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "squareboth",
         .changes = "V(56) = 90\nV(19) = 200",
         .code = 41,
         .at = kFrontInfo},
        refusedView(21, "lowpadbelowunder", "V(24) = 230\nV(56) = 20",
                    "the lower side pad, from -(V(24) - V(56))/2 = -105 on the left side, must start above the "
                    "underside -V(18) = -100, which cuts it"),
        refusedModel(11, "lowfootpastside", "V(24) = 250\nV(56) = 60",
                     "the underside must leave the left foot a face from the left side -V(15) = -100 to its inner "
                     "corner -(V(24) - V(39))/2 = -105"),
        // Its lower side pad's tapped holes reach the underside too: the other codes name the foot's
        // rule as the coloured model does (they named the holes').
        refusedView(21, "lowfootpastside", "V(24) = 250\nV(56) = 60",
                    "the underside must leave the left foot a face from the left side -V(15) = -100 to its inner "
                    "corner -(V(24) - V(39))/2 = -105"),
        {.values = "IVTIGH1KT-1L",
         .label = "lowpadholesunder",
         .changes = "V(24) = 190\nV(56) = 30",
         .code = 41,
         .status = kRefused,
         .fault = "IVTIGH1KT: the tapped holes V21 = 12 in the lower side pad, cut at the underside V18 = 100, must "
                  "stay above it: V24/2 + V21/2 = 101",
         .at = kFrontInfo},
        {.values = "IVTIGH1KT-1L",
         .label = "lowpadholes",
         .changes = "V(24) = 180\nV(56) = 30",
         .code = 11,
         .note = "left out the lower side ledge (its start (V(24) + V(55))/2 = 110 does not lie before the step's foot "
                 "V(16) - V(69) = 100)",
         .at = kBom},
        {.values = "IVTIGH1KT-1L",
         .label = "lowpadholes",
         .changes = "V(24) = 180\nV(56) = 30",
         .code = 41,
         .at = kFrontInfo},
        [] {
            parttest::Row row = withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24 - 2, 2 * 6 + 12), "topbelowstep",
                                            "V(19) = 175\nV(56) = 20");
            row.whole = parttest::Box{-110, -100, -440, 130, 75, 0};
            row.note =
                "left out the second ledge block (V(64) = 80 at or above the top V(19) - V(18) = 75: it has no "
                "height); left out the upper ledge block (V(64) = 80 at or above the top V(19) - V(18) = 75: "
                "it has no height)";
            return row;
        }(),
        {.values = "IVTIGH1KT", .label = "topbelowstep", .changes = "V(19) = 175\nV(56) = 20", .code = 13, .at = kBom},
        {.values = "IVTIGH1KT",
         .label = "topbelowstep",
         .changes = "V(19) = 175\nV(56) = 20\nV(34) = 95",
         .code = 21,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "topbelowstep",
         .changes = "V(19) = 175\nV(56) = 20",
         .code = 51,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "topbelowstep",
         .changes = "V(19) = 175\nV(56) = 20",
         .code = 31,
         .at = kSideInfo},
        refusedModel(11, "ribabovetop", "V(19) = 175\nV(56) = 20\nV(34) = 100",
                     "the upper-right rib's end, (V(34) + V(36)/2) sin V(33) = 76.3675 from the axis, must lie below "
                     "the top V(19) - V(18) = 75, which lies at or below the step V(64) = 80"),
        {.values = "IVTIGH1KT", .label = "lowtop", .changes = "V(19) = 190", .code = 21, .at = kFrontInfo},
        {.values = "IVTIGH1KT", .label = "lowtop", .changes = "V(19) = 185", .code = 71, .at = kFrontInfo},
        {.values = "IVTIGH1KT", .label = "lowtop", .changes = "V(19) = 185", .code = 51, .at = kFrontInfo},
        {.values = "IVTIGH1KT", .label = "lowtop", .changes = "V(19) = 185", .code = 13, .at = kBom},
        [] {
            parttest::Row row = coloured("IVTIGH1KT", 2 * 6 + 15 + 24, 2 * 6 + 12);
            row.label = "lowtop";
            row.changes = "V(19) = 185";
            row.whole = parttest::Box{-110, -100, -440, 130, 85, 0};
            return row;
        }(),
        // Feet of no height: the underside runs along the body's lower edge V65 (view 5 without that
        // edge's line).
        {.values = "IVTIGH1KT",
         .label = "flatfeet",
         .changes = "V(65) = 100\nV(19) = 219",
         .code = 51,
         .at = kFrontInfo},
        [] {
            parttest::Row row =
                withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24, 2 * 6 + 12), "flatfeet", "V(65) = 100\nV(19) = 219");
            row.whole = parttest::Box{-110, -100, -440, 130, 119, 0};
            return row;
        }(),
        // The upper boss edge's corner V16 - V68 on the foot's outer side (V24 + V39)/2 leaves the
        // upper ledge block no length: it is left out with the lower side ledge (the coloured model
        // refused the size naming no value, the other codes drew it). The plug moves in to x = 80 on the
        // narrower housing's face.
        [] {
            parttest::Row row = withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24 - 2, 2 * 6 + 12), "noupperledge",
                                            "V(16) = 90\nV(63) = -80");
            row.whole = parttest::Box{-110, -100, -440, 90, 100, 0};
            row.note =
                "left out the upper ledge block (V(16) - V(68) = 80 does not lie beyond (V(24) + V(39))/2 = 80: it "
                "has no length); left out the lower side ledge (its start (V(24) + V(55))/2 = 80 does not lie "
                "before the step's foot V(16) - V(69) = 60)";
            return row;
        }(),
        // A body's lower edge below the underside lies on it in every code: the feet have no height, the
        // step's inclined face, the lower ledges and rib groups end on the underside (every code
        // refused the size).
        {.values = "IVTIGH1KT",
         .label = "lowunderside",
         .changes = "V(65) = 103\nV(19) = 219",
         .code = 21,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "lowunderside",
         .changes = "V(65) = 103\nV(19) = 219",
         .code = 71,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "lowunderside",
         .changes = "V(65) = 103\nV(19) = 219",
         .code = 51,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "lowunderside",
         .changes = "V(65) = 103\nV(19) = 219",
         .code = 61,
         .at = kSideInfo},
        {.values = "IVTIGH1KT", .label = "lowunderside", .changes = "V(65) = 103\nV(19) = 219", .code = 13, .at = kBom},
        [] {
            parttest::Row row = coloured("IVTIGH1KT", 2 * 6 + 15 + 24, 2 * 6 + 12);
            row.label = "lowunderside";
            row.changes = "V(65) = 103\nV(19) = 219";
            row.whole = parttest::Box{-110, -100, -440, 130, 119, 0};
            return row;
        }(),
        // The top chamfers and pads end on the top V19 - V18 where the lower ones end on the underside,
        // in every code: a top far above the mirrored underside draws and builds (the views shifted
        // them with the top's height, and past 20 their edges crossed). A left chamfer reaching the
        // top outside the left side is refused in every code. The lower side chamfer's end on the left
        // side must lie above the underside (with V56 = 90 it met the left side 105 down, below the
        // underside at 100).
        {.values = "IVTIGH1KT", .label = "hightop", .changes = "V(19) = 215", .code = 21, .at = kFrontInfo},
        // Feet of no height (the underside V(18) = 81 inside the body's lower edge V(65) = 90) just
        // below the step V(64) = 80 under a top of its own height: the top pads' sides and the upper
        // step chamfer meet the upper edge on their lines to the bosses and the step edge, as the
        // coloured model runs them (the views took the lower chamfer's line mirrored, nearly level,
        // and drew the top pads out to x = -130 and 170, far past the housing).
        {.values = "IVTIGH1KT",
         .label = "nearstepunderside",
         .changes = "V(18) = 81\nV(19) = 200",
         .code = 21,
         .at = parttest::Point{0, -81},
         .extents = parttest::Extents{-110, -100, 133, 122}},
        {.values = "IVTIGH1KT",
         .label = "nearstepunderside",
         .changes = "V(18) = 81\nV(19) = 200",
         .code = 71,
         .at = parttest::Point{0, -81},
         .extents = parttest::Extents{-133, -100, 110, 122}},
        // The top holes' centre lines cross the top V(19) - V(18) by 3, as the underside's cross it
        // (they stood about the axis's mirror of the underside, 44.5 below this top).
        {.values = "IVTIGH1KT",
         .label = "crossedtop",
         .changes = "V(19) = 247.5",
         .code = 21,
         .at = kFrontInfo,
         .extents = parttest::Extents{-110, -103, 133, 150.5}},
        {.values = "IVTIGH1KT",
         .label = "crossedtop",
         .changes = "V(19) = 247.5",
         .code = 71,
         .at = kFrontInfo,
         .extents = parttest::Extents{-133, -103, 110, 150.5}},
        {.values = "IVTIGH1KT", .label = "crossedtop", .changes = "V(19) = 247.5", .code = 13, .at = kBom},
        [] {
            parttest::Row row = coloured("IVTIGH1KT", 2 * 6 + 15 + 24, 2 * 6 + 12);
            row.label = "crossedtop";
            row.changes = "V(19) = 247.5";
            row.whole = parttest::Box{-110, -100, -440, 130, 147.5, 0};
            return row;
        }(),
        refusedView(21, "chamferpastside", "V(15) = 78",
                    "the top chamfers must leave the left one inside the left side -V(15) = -78: it reaches the top "
                    "at -(V(24) + V(39))/2 = -80"),
        refusedModel(11, "chamferpastside", "V(15) = 78", "the top chamfers must leave the left one inside"),
        // The coloured model's middle plate turns where a step edge runs into the lower-right pad's
        // inner wall, where a left boss without a notch leaves the upper boss edge no rise (its
        // corner before its start), where the top pads reach past the left side, their chamfers
        // crossing their recesses, and where the pads' outer edges lie on the side, the chamfers
        // running along their walls: these sizes were refused in every code, the outline crossing
        // itself.
        {.values = "IVTIGH1KT", .label = "stepintowall", .changes = "V(53) = 55", .code = 11, .at = kBom},
        {.values = "IVTIGH1KT", .label = "stepintowall", .changes = "V(53) = 55", .code = 21, .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "flatbossedge",
         .changes = "V(67) = 115\nV(49) = 121",
         .code = 11,
         .note = "left out the end ledge block (V(66) - V(67) = -5: the left boss has no notch); left out the rib "
                 "groups (V(66) - V(67) = -5: they have no height)",
         .at = kBom},
        {.values = "IVTIGH1KT", .label = "flatbossedge", .changes = "V(67) = 115\nV(49) = 121", .code = 13, .at = kBom},
        // Feet out past the left side whose recesses cross their chamfer are still refused.
        refusedModel(11, "footoutside", "V(15) = 78\nV(19) = 180",
                     "IVTIGH1KT_SOLID11: the middle plate's outline crosses itself with V15 = 78"),
        refusedView(21, "footoutside", "V(15) = 78\nV(19) = 180",
                    "IVTIGH1KT_VIEW2: the middle plate's outline crosses itself with V15 = 78"),
        {.values = "IVTIGH1KT", .label = "toppadpastside", .changes = "V(55) = 50\nV(15) = 82", .code = 11, .at = kBom},
        {.values = "IVTIGH1KT",
         .label = "toppadpastside",
         .changes = "V(55) = 50\nV(15) = 82",
         .code = 71,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT", .label = "padsonside", .changes = "V(15) = 80", .code = 11, .at = kBom},
        {.values = "IVTIGH1KT", .label = "padsonside", .changes = "V(15) = 80", .code = 61, .at = kSideInfo},
        // Side chamfers ending past both the underside and the top leave both left corners square (the
        // size was refused).
        {.values = "IVTIGH1KT",
         .label = "sidechamferabovetop",
         .changes = "V(56) = 90\nV(19) = 192",
         .code = 11,
         .at = kBom},
        refusedModel(11, "nospacing", "V(24) = 0",
                     "IVTIGH1KT_SOLID11: the lower pads, V39 = 40 wide about -+V24/2, overlap: V39 must be less than "
                     "V24 = 0"),
        // The simplified model refuses the coloured housing's pads too (one answer for a size); its own
        // bosses so close that their slopes meet end in a wedge there (it refused them).
        refusedModel(13, "nospacing", "V(24) = 0",
                     "IVTIGH1KT_SOLID13: the lower pads, V39 = 40 wide about -+V24/2, overlap: V39 must be less than "
                     "V24 = 0"),
        // (The left boss's edge on its end -V(66) = -85 inside the side: with the edge at -108 the
        // front views' flank from the side pad's end (-100, -7.5) would meet the end at y = 34.7,
        // past the axis, and every code refuses the size.)
        {.values = "IVTIGH1KT",
         .label = "closebosses",
         .changes = "V(24) = 55\nV(66) = 85\nV(67) = 85",
         .code = 13,
         .at = kBom,
         .solids = 10},
        refusedModel(13, "closebossesflank", "V(24) = 55\nV(66) = 85",
                     "the left boss's flank from the side pad's end (-V(15), -(V(24) - V(56))/2) = (-100, -7.5)"),
        // The second foot and top boss reaching past the right side end on it; the step below the lower
        // edge, inside the foot, goes (its lower edge crossed the side and the model refused the size
        // every other code drew).
        {.values = "IVTIGH1KT",
         .label = "footpastside",
         .changes = "V(24) = 150\nV(16) = 115\nV(64) = 92\nV(63) = -105",
         .code = 13,
         .at = kBom,
         .solids = 10},
        // A step so wide that the lower side ledge would start at or past its foot: the coloured model
        // goes without the ledge and says so (it refused the size every other code drew).
        [] {
            parttest::Row row =
                withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24 - 1, 2 * 6 + 12), "widestep", "V(69) = 50");
            row.note =
                "left out the lower side ledge (its start (V(24) + V(55))/2 = 80 does not lie before the step's "
                "foot V(16) - V(69) = 80)";
            return row;
        }(),
        // The step and bosses' level V64 on the body's lower edge V65 (with wider feet V39, whose
        // chamfer keeps the lower-right rib clear and inside the housing: with 55 the rib's side met
        // it past the foot's corner): the four ledges between them have no height and are left out,
        // said (the model failed naming no value).
        [] {
            parttest::Row row = withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24 - 4, 2 * 6 + 12), "flatledges",
                                            "V(39) = 58\nV(64) = 90");
            row.note =
                "left out the first and second ledge blocks (V(64) = 90 on the body's lower edge V(65) = 90: "
                "they have no height); left out the upper ledge block (V(64) = 90 on the body's lower edge "
                "V(65) = 90: it has no height); left out the lower side ledge (V(64) = 90 on the body's lower "
                "edge V(65) = 90: it has no height)";
            return row;
        }(),
        // The bosses' inner line V(42) as wide as the housing V(25): the rib groups between them have
        // no depth and are left out, said (the model failed naming no value).
        {.values = "IVTIGH1KT",
         .label = "flatribs",
         .changes = "V(42) = 200",
         .code = 11,
         .note = "left out the rib groups (the bosses' inner line V(42) = 200 against the housing's width V(25) = 200: "
                 "(V(25) - V(42))/2 = 0 deep, they are thinner than the model's file holds)",
         .at = kBom,
         .solids = 55},
        // The step on the body's lower edge with the bosses' inner line V(42) past the views' housing
        // length V(17): the bosses' inclined faces have no height and no run (views 2 and 7 failed in
        // a fillet between the step's line folded back on itself).
        {.values = "IVTIGH1KT",
         .label = "flatfaces",
         .changes = "V(42) = 210\nV(64) = 90",
         .code = 21,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "flatfaces",
         .changes = "V(42) = 210\nV(64) = 90",
         .code = 71,
         .at = kFrontInfo},
        refusedModel(11, "upright", "V(33) = 90",
                     "IVTIGH1KT_SOLID11: the slots at V33 = 90 degrees, V34 = 60 out and V36 = 16 wide do not cut the "
                     "cover's outline cleanly (an inner end outside it, an edge that meets no side or two slots "
                     "meeting)"),
        // Rib ends V(34) = 108 out put the lower slots' inner ends outside the covers' outline: the
        // coloured model refused the size, the other codes drew it; every code refuses it now. At 104
        // the ends lie inside and the size builds.
        refusedModel(13, "ribendsout", "V(34) = 108",
                     "IVTIGH1KT_SOLID13: the slots at V33 = 45 degrees, V34 = 108 out and V36 = 16 wide do not cut "
                     "the cover's outline cleanly"),
        refusedView(21, "ribendsout", "V(34) = 108", "IVTIGH1KT_VIEW2: the slots at V33 = 45 degrees, V34 = 108 out"),
        refusedView(41, "ribendsout", "V(34) = 108", "IVTIGH1KT_VIEW4: the slots at V33 = 45 degrees, V34 = 108 out"),
        {.values = "IVTIGH1KT", .label = "ribendsin", .changes = "V(34) = 104", .code = 13, .at = kBom, .solids = 10},
        // A shaft end's corner (V47, V30/2) = (106, 22) inside the key circle of 7 about (110, 20): the
        // side views refused it (no tangent from there), the other codes drew it; every code refuses
        // it now.
        refusedModel(13, "cornerinkey", "V(47) = 106\nV(30) = 44",
                     "the key circle of radius 0.7 V(46) = 7 about ((V(14) - V(25))/2 - V(46), V(45)) = (110, 20) must "
                     "leave the shaft ends' corners (V(47), V(31)/2) and (V(47), V(30)/2) outside it (V(47) = 106, "
                     "V(31) = 100, V(30) = 44): their tangents to it start there"),
        refusedModel(11, "nostep", "V(52) = 0",
                     "IVTIGH1KT_SOLID11: the step edge's start V52 - V53 = -20 does not lie between V40 + V41 = 30 "
                     "and V16 - V69/4 = 122.5: the lower outline crosses itself"),
        refusedModel(11, "nosidepads", "V(56) = 0",
                     "IVTIGH1KT_SOLID11: the side pads are V56 = 0 wide: they need a width above 0"),
        // Holes that do not fit the plate or pad they go through: the kernel built no plate or pad and
        // the part named none of the values. Only the holes the position code drills are checked.
        refusedModel(11, "wideflangeholes", "V(20) = 40",
                     "IVTIGH1KT_SOLID11_PART1: the flange holes V20 = 40 must be narrower than their distance V11/2 = "
                     "35 on their circle V11: neighbouring holes meet"),
        refusedModel(11, "wideholecircle", "V(11) = 280",
                     "IVTIGH1KT_SOLID11_PART1: the flange holes V20 = 10 on their circle V11 = 280 must reach into "
                     "the hub V31 = 100: V11 - V20 = 270 must be below V31"),
        refusedView(41, "wideholecircle", "V(11) = 280",
                    "IVTIGH1KT_VIEW4: the flange holes V20 = 10 on their circle V11 = 280 must reach into the hub "
                    "V31 = 100: V11 - V20 = 270 must be below V31"),
        // Holes across the hub's rim notch it in every code, up to holes whose inner edges lie on the
        // rim (V11 - V20 = V31), which cut nothing of it.
        refusedModel(13, "holesbeyondhub", "V(11) = 110",
                     "IVTIGH1KT_SOLID13_PART1: the flange holes V20 = 10 on their circle V11 = 110 must reach into "
                     "the hub V31 = 100: V11 - V20 = 100 must be below V31"),
        {.values = "IVTIGH1KT", .label = "notchedhub", .changes = "V(11) = 95", .code = 11, .at = kBom, .solids = 79},
        {.values = "IVTIGH1KT", .label = "notchedhub", .changes = "V(11) = 95", .code = 13, .at = kBom, .solids = 10},
        {.values = "IVTIGH1KT", .label = "notchedhub", .changes = "V(11) = 95", .code = 21, .at = kFrontInfo},
        // At a hundredth of the size the mesh Boolean left a triangle without area at a notch's
        // corner, and the hub did not close once it was left out.
        {.values = "IVTIGH1KT-hundredth", .label = "tinynotchedhub", .code = 11, .at = kHundredthBom, .solids = 79},
        {.values = "IVTIGH1KT", .label = "shallownotches", .changes = "V(11) = 109.5", .code = 11, .at = kBom},
        {.values = "IVTIGH1KT", .label = "shallownotches", .changes = "V(11) = 109.5", .code = 13, .at = kBom},
        {.values = "IVTIGH1KT", .label = "shallownotches", .changes = "V(11) = 109.5", .code = 71, .at = kFrontInfo},
        refusedModel(11, "flangeholesmeet", "V(11) = 40\nV(20) = 25",
                     "IVTIGH1KT_SOLID11_PART1: the flange holes V20 = 25 must be narrower than their distance V11/2 = "
                     "20 on their circle V11: neighbouring holes meet"),
        {.values = "IVTIGH1KT", .label = "largerflangeholes", .changes = "V(20) = 20", .code = 11, .at = kBom},
        // Holes within 1.5 % of its radius from the hub's rim: the kernel built no plate and the part
        // named no value (the views drew the thin wall). Every code refuses them; a wall of 0.75 builds.
        refusedModel(11, "thinflangewall", "V(20) = 29.5",
                     "IVTIGH1KT_SOLID11_PART1: the flange holes V20 = 29.5 on their circle V11 = 70 must leave the "
                     "hub V31 = 100 a wall of at least 0.0075 V31 = 0.75 at its rim: (V31 - V11 - V20)/2 = 0.25"),
        refusedModel(13, "thinflangewall", "V(20) = 29.5",
                     "IVTIGH1KT_SOLID13_PART1: the flange holes V20 = 29.5 on their circle V11 = 70 must leave the "
                     "hub V31 = 100 a wall of at least 0.0075 V31 = 0.75"),
        refusedView(21, "thinflangewall", "V(20) = 29.5",
                    "IVTIGH1KT_VIEW2: the flange holes V20 = 29.5 on their circle V11 = 70 must leave the hub V31 = "
                    "100 a wall of at least 0.0075 V31 = 0.75"),
        {.values = "IVTIGH1KT", .label = "thinnestflangewall", .changes = "V(20) = 28.5", .code = 11, .at = kBom},
        // Holes touching the rim (no wall) are bored out of the disc as holes across it are.
        {.values = "IVTIGH1KT", .label = "holestouchrim", .changes = "V(20) = 30", .code = 11, .at = kBom},
        {.values = "IVTIGH1KT", .label = "holestouchrim", .changes = "V(20) = 30", .code = 13, .at = kBom},
        {.values = "IVTIGH1KT-1U", .label = "plainends", .changes = "V(11) = 280", .code = 11, .at = kBom},
        refusedModel(11, "widetapped", "V(21) = 48",
                     "IVTIGH1KT_SOLID11: the tapped holes V21 = 48 must be narrower than the lower pads V39 = 40 they "
                     "are drilled in"),
        // The views draw the tapped holes on the faces the model drills: the same answer.
        refusedView(41, "widetapped", "V(21) = 48",
                    "the tapped holes V21 = 48 must be narrower than the lower pads V39 = 40 they are drilled in"),
        refusedModel(11, "tappedfarapart", "V(72) = 400",
                     "IVTIGH1KT_SOLID11: the tapped holes V72 + V21 = 400 + 12 must stay inside the pads' height V48 "
                     "= 170"),
        refusedModel(11, "tappedmeet", "V(72) = 10",
                     "IVTIGH1KT_SOLID11: the tapped holes V21 = 12 must be narrower than their distance V72 = 10: the "
                     "two holes of a pad meet"),
        {.values = "IVTIGH1KT-1U",
         .label = "widelowerpads",
         .changes = "V(21) = 48\nV(39) = 50",
         .code = 11,
         .at = kBom},
        {.values = "IVTIGH1KT-7VH", .label = "notappedholes", .changes = "V(72) = 400", .code = 11, .at = kBom},
        // The end plate's middle between its notches is V25 wide: at 0.001 OpenCASCADE read it
        // invalid. At 0.01 it is sound, the middle plate V48 = 170 filling the housing's width
        // without covers; its pads are then 0.01 high, too low for the tapped holes V72 apart.
        refusedModel(11, "thinhousing", "V(25) = 0.001",
                     "IVTIGH1KT_SOLID11: the housing's width along the shaft V25 = 0.001 must be above 0.0088: a "
                     "model whose distance of the shaft ends' tips V14 = 440 holds no solid thinner"),
        refusedModel(11, "thinnerhousing", "V(25) = 0.01",
                     "IVTIGH1KT_SOLID11: the tapped holes V72 + V21 = 100 + 12 must stay inside the pads' height V25 "
                     "= 0.01, the housing's width that the middle plate V48 fills"),
        [] {
            parttest::Row row =
                withChanges(coloured("IVTIGH1KT-7VH", 2 * 6 + 15 + 24 - 2, 2 * 6), "thinnerhousing", "V(25) = 0.01");
            row.note =
                "left out the covers ((V(25) - V(48))/2 = -84.995: the middle plate V(48) = 170 fills the "
                "housing's width V(25) = 0.01)";
            row.whole = std::nullopt;
            return row;
        }(),
        // Every code refuses the housing thinner than the file holds, as the coloured model does.
        {.values = "IVTIGH1KT-7VH",
         .label = "thinhousing",
         .changes = "V(25) = 0.001",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "the housing's width along the shaft V25 = 0.001 must be above 0.0088",
         .at = kBom},
        // The covers are (V25 - V48)/2 thick on either side of the middle plate: no thicker than the
        // file holds (the plate as wide as the housing or wider) the middle plate fills the housing's
        // width and the model goes without them, said (every code refused the size: with V48 = V25
        // the kernel built neither and the part named no value, past it they ran into the plate).
        [] {
            parttest::Row row =
                withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24 - 2, 2 * 6 + 12), "nocovers", "V(48) = 200");
            row.note =
                "left out the covers ((V(25) - V(48))/2 = 0: the middle plate V(48) = 200 fills the housing's "
                "width V(25) = 200)";
            return row;
        }(),
        [] {
            parttest::Row row =
                withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24 - 2, 2 * 6 + 12), "platepastcovers", "V(48) = 210");
            row.note =
                "left out the covers ((V(25) - V(48))/2 = -5: the middle plate V(48) = 210 fills the housing's "
                "width V(25) = 200)";
            return row;
        }(),
        {.values = "IVTIGH1KT", .label = "thincovers", .changes = "V(48) = 199", .code = 11, .at = kBom},
        // The other codes draw the plate as wide as the housing too.
        {.values = "IVTIGH1KT", .label = "nocovers", .changes = "V(48) = 200", .code = 13, .at = kBom},
        withChanges(side("IVTIGH1KT", 31), "platepastcovers", "V(48) = 210"),
        // The second ledge block is the first shifted 2 V65 + V67 - V66 across: none was built for a
        // left boss reaching that far.
        // The left boss's edge -V(67) at or past its end -V(66) = -110 leaves the boss no notch: its
        // end runs straight across in views 2 and 7, and the coloured model goes without the end
        // ledge block and the rib groups, as high as the notch is deep (view 2 drew the notch turned
        // out into teeth past the end, the coloured model's middle plate crossed itself at 200).
        withChanges(front("IVTIGH1KT", 21), "nonotch", "V(67) = 115"),
        withChanges(front("IVTIGH1KT", 71), "nonotch", "V(67) = 200"),
        [] {
            parttest::Row row =
                withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24 - 1 - 8 * 3, 2 * 6 + 12), "nonotch", "V(67) = 200");
            row.note =
                "left out the end ledge block (V(66) - V(67) = -90: the left boss has no notch); left out the "
                "rib groups (V(66) - V(67) = -90: they have no height)";
            return row;
        }(),
        [] {
            parttest::Row row = withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24 - 1 - 8 * 3, 2 * 6 + 12),
                                            "flushnotch", "V(67) = 110");
            row.note =
                "left out the end ledge block (V(66) - V(67) = 0: the left boss has no notch); left out the "
                "rib groups (V(66) - V(67) = 0: they have no height)";
            return row;
        }(),
        // A boss edge near the side (V(67) = 101): the flank from the side pad's end (-100, -40)
        // through the edge's corner (-101, -30) would meet the boss's end x = -110 at y = 60, past
        // the axis, its mirror image crossing it. The front views draw the housing's outline there
        // as the models build it: the flank stops at the edge, which runs down to the end ledge
        // block's lower side y = -40 and along it out to the end (the outline 4 lines longer, the
        // flank's run past the edge left out of the bosses). At V(67) = 102.5 the flank meets the
        // end on the axis and the block stands; at 102.6 it meets it just below and runs on to it.
        [] {
            parttest::Row row = withChanges(front("IVTIGH1KT", 21), "steepflank", "V(67) = 101");
            row.counts = {{"LINE w1 f1", 85}};
            return row;
        }(),
        [] {
            parttest::Row row = withChanges(front("IVTIGH1KT", 71), "steepflank", "V(67) = 101");
            row.counts = {{"LINE w1 f1", 91}};
            return row;
        }(),
        withChanges(front("IVTIGH1KT", 71), "flankonaxis", "V(67) = 102.5"),
        [] {
            parttest::Row row = withChanges(front("IVTIGH1KT", 21), "flankbelowaxis", "V(67) = 102.6");
            row.counts = {{"LINE w1 f1", 83}};
            return row;
        }(),
        {.values = "IVTIGH1KT", .label = "steepflank", .changes = "V(67) = 101", .code = 11, .at = kBom},
        {.values = "IVTIGH1KT", .label = "steepflank", .changes = "V(67) = 101", .code = 13, .at = kBom},
        withChanges(side("IVTIGH1KT", 41), "steepflank", "V(67) = 101"),
        // With the top at y = 38, below the side pad's lower end, the block ends at the top too and the
        // slant from the edge's corner (-101, 30) meets the top at x = -100.2.
        [] {
            parttest::Row row = withChanges(front("IVTIGH1KT", 21), "steepflanklowtop",
                                            "V(67) = 101\nV(19) = 138\nV(34) = 44\nV(35) = 35\nV(62) = 20");
            row.extents.reset();
            return row;
        }(),
        {.values = "IVTIGH1KT",
         .label = "steepflanklowtop",
         .changes = "V(67) = 101\nV(19) = 138\nV(34) = 44\nV(35) = 35\nV(62) = 20",
         .code = 11,
         .note = "left out the upper side pad's tapped holes (V(24)/2 + V(21)/2 = 66 at or above the top V(19) - V(18) "
                 "= 38, which cuts the upper side pad); left out the second ledge block (V(64) = 80 at or above the "
                 "top V(19) - V(18) = 38: it has no height); left out the upper ledge block (V(64) = 80 at or above "
                 "the top V(19) - V(18) = 38: it has no height)",
         .at = kBom},
        // The boss's end inside the side and the edge between them (V(66) = 95, V(67) = 99, no notch):
        // the flank would meet the end at y = 10; the side's recess runs in to the end's corners
        // (-95, -+30), as the models cut it, the axis line from -V(15) - 3.
        [] {
            parttest::Row row = withChanges(front("IVTIGH1KT", 21), "recessedflank", "V(66) = 95\nV(67) = 99");
            row.extents = parttest::Extents{-103, -103, 133, 103};
            return row;
        }(),
        [] {
            parttest::Row row = withChanges(front("IVTIGH1KT", 71), "recessedflank", "V(66) = 95\nV(67) = 99");
            row.extents = parttest::Extents{-133, -103, 103, 103};
            return row;
        }(),
        {.values = "IVTIGH1KT",
         .label = "recessedflank",
         .changes = "V(66) = 95\nV(67) = 99",
         .code = 11,
         .note = "left out the end ledge block (V(66) - V(67) = -4: the left boss has no notch); left out the rib "
                 "groups (V(66) - V(67) = -4: they have no height)",
         .at = kBom},
        // The edge inside the side, the boss's end out past it (V(67) = 99) and the boss V(40) + V(41)
        // = 45 above the pad's end 40: the flank would meet the end at y = 10, and no outline of the
        // housing takes its place in the front views. Every code refuses the size.
        {.values = "IVTIGH1KT",
         .label = "crossedflank",
         .changes = "V(67) = 99\nV(40) = 25\nV(41) = 20",
         .code = 21,
         .status = kRefused,
         .fault = "the left boss's flank from the side pad's end (-V(15), -(V(24) - V(56))/2) = (-100, -40) through "
                  "the boss edge's corner (-V(67), -(V(40) + V(41))) = (-99, -45) meets the boss's end x = -V(66) = "
                  "-110 at y = 10: it must meet it below the axis",
         .at = kFrontInfo},
        refusedModel(13, "crossedflank", "V(67) = 99\nV(40) = 25\nV(41) = 20",
                     "the left boss's flank from the side pad's end (-V(15), -(V(24) - V(56))/2) = (-100, -40)"),
        refusedModel(11, "farboss", "V(66) = 440",
                     "the left boss's reach V(66) = 440 must be below 2 V(65) + V(67) = 288"),
        // The lower-right rib's sides end on the chamfer from the step edge to the foot's corner:
        // with the feet 60 wide that chamfer runs at 45 degrees, parallel to them (the front views
        // failed in the 2D routines naming no value). Every code refuses that size; feet 50 wide
        // still draw.
        {.values = "IVTIGH1KT",
         .label = "ribparallelchamfer",
         .changes = "V(39) = 60",
         .code = 71,
         .status = kRefused,
         .fault = "the lower-right rib's sides must end on the chamfer from the step edge V(52) - V(53) = 70 down to "
                  "the foot's corner (V(24) + V(39))/2 = 90: that chamfer runs at 45 degrees, parallel to the ribs",
         .at = kFrontInfo},
        refusedModel(11, "ribparallelchamfer", "V(39) = 60",
                     "the lower-right rib's sides must end on the chamfer from the step edge V(52) - V(53) = 70"),
        {.values = "IVTIGH1KT", .label = "widefeet", .changes = "V(39) = 50", .code = 71, .at = kFrontInfo},
        // A step edge so far in that the rib's lower side crosses the step line at or past it ends
        // that side on the step line, as the upper one: the rib meets no chamfer (its side met the
        // chamfer's line past the foot's corner, and every code refused the size). A lower side
        // that passes the step edge inside and meets the chamfer's line below the foot's corner
        // would run the rib out through the underside: every code refuses it.
        withChanges(front("IVTIGH1KT", 21), "ribonstep", "V(52) = 75"),
        {.values = "IVTIGH1KT", .label = "ribonstep", .changes = "V(52) = 75", .code = 11, .at = kBom},
        {.values = "IVTIGH1KT", .label = "ribonstep", .changes = "V(52) = 75", .code = 13, .at = kBom},
        // The simplified model stands its shaft ends and plug on the housing's faces, V(25) apart as
        // the housing it builds: placed from the views' V(17) they stood in the air beside a
        // narrower housing (10 solids in 4 groups).
        {.values = "IVTIGH1KT",
         .label = "narrowhousing",
         .changes = "V(25) = 181.5",
         .code = 13,
         .at = kBom,
         .solids = 10},
        // A lower side meeting the chamfer's line below the foot's corner ends on the underside where
        // it crosses it, the foot's corner a corner of the rib's end (every code refused the size, the
        // rib running out through the underside). Feet so narrow that the crossing lies before the
        // foot's inner corner would run the rib out between the feet: every code refuses that.
        withChanges(front("IVTIGH1KT", 21), "ribpastfoot", "V(39) = 59"),
        // A chamfer just flatter than 45 degrees runs away from the lower side below the step edge
        // (their lines meet behind the rib's end): the side ends on the underside too (every code
        // refused the size), the inner outline's lower line on the step line it crosses past the edge.
        withChanges(front("IVTIGH1KT", 21), "ribbehindchamfer", "V(39) = 61"),
        {.values = "IVTIGH1KT", .label = "ribbehindchamfer", .changes = "V(39) = 61", .code = 11, .at = kBom},
        {.values = "IVTIGH1KT", .label = "ribpastfoot", .changes = "V(39) = 59", .code = 11, .at = kBom},
        {.values = "IVTIGH1KT", .label = "ribpastfoot", .changes = "V(39) = 59", .code = 13, .at = kBom},
        {.values = "IVTIGH1KT",
         .label = "ribpastinnerfoot",
         .changes = "V(24) = 178.5\nV(39) = 0.5\nV(21) = 0.4",
         .code = 21,
         .status = kRefused,
         .fault = "the lower-right rib's lower side, at 45 degrees from its end (36.7696, -48.0833), meets the chamfer "
                  "from the step edge (V(52) - V(53), -V(64)) = (70, -80) to the foot's corner ((V(24) + V(39))/2, "
                  "-V(18)) = (89.5, -100) at (121.235, -132.548), past the foot's corner or behind its end, and "
                  "enters the foot below the body's lower edge -V(65) = -90 at x = 78.6863, which must lie past the "
                  "foot's inner corner (V(24) - V(39))/2 = 89",
         .at = kFrontInfo},
        refusedModel(11, "ribpastinnerfoot", "V(24) = 178.5\nV(39) = 0.5\nV(21) = 0.4",
                     "the lower-right rib's lower side, at 45 degrees from its end (36.7696, -48.0833), meets the "
                     "chamfer"),
        withChanges(front("IVTIGH1KT", 21), "ribonchamferline", "V(52) = 85"),
        {.values = "IVTIGH1KT", .label = "ribonchamferline", .changes = "V(52) = 85", .code = 11, .at = kBom},
        // An edge so far out (or a step line so near the axis) that the rib's upper side meets the
        // step line before it: the side ends there all the same, the rib's end filling the corner at
        // the step edge (every code refused the size). From an end below the step line the side
        // would meet it behind the end, and with the body's edge V(65) inside the step line the
        // corner lies outside the housing: every code refuses those.
        withChanges(front("IVTIGH1KT", 71), "ribpaststep", "V(52) = 118"),
        {.values = "IVTIGH1KT", .label = "ribpaststep", .changes = "V(52) = 118", .code = 11, .at = kBom},
        withChanges(front("IVTIGH1KT", 21), "ribcornerhighstep", "V(64) = 40"),
        {.values = "IVTIGH1KT", .label = "ribcornerhighstep", .changes = "V(64) = 40", .code = 13, .at = kBom},
        refusedView(71, "ribendbelowstep", "V(64) = 30",
                    "the lower-right rib's upper side, at 45 degrees from its end (48.0833, -36.7696), meets the step "
                    "line -V(64) = -30 at x = 41.3137, before the step edge V(52) - V(53) = 70: ending there"),
        refusedModel(11, "ribcornerpastedge", "V(64) = 40\nV(65) = 38",
                     "the lower-right rib's upper side, at 45 degrees from its end (48.0833, -36.7696), meets the "
                     "step line -V(64) = -40 at x = 51.3137, before the step edge V(52) - V(53) = 70: ending there, "
                     "the rib fills the corner at the step edge, which needs its end above the step line and the "
                     "body's edge V(65) = 38 beyond it"),
        // A step within the feet flattens the feet's inner sides: just short of the bosses' inclined
        // faces' end on the lower edge they still meet it there; nearer the underside they would cross
        // the faces, and the views drew them far past the housing while the models built it.
        withChanges(front("IVTIGH1KT", 21), "feetsidesatfaces", "V(64) = 95.9"),
        // Nearer the underside, past the body's lower edge V(65) (a step within the feet), the coloured
        // housing's plate runs along the step, the feet's inner sides ending on it at the bosses'
        // corners: the views draw those lines, the feet's fillets shrunk to fit the thin feet.
        withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24, 2 * 6 + 12), "feetsidespastfaces", "V(64) = 97.5"),
        withChanges(front("IVTIGH1KT", 21), "feetsidespastfaces", "V(64) = 97.5"),
        withChanges(front("IVTIGH1KT", 71), "feetsidespastfaces", "V(64) = 97.5"),
        withChanges(front("IVTIGH1KT", 21), "stepinfeet", "V(64) = 92"),
        withChanges(front("IVTIGH1KT", 71), "stepinfeet", "V(64) = 92"),
        withChanges(front("IVTIGH1KT", 21), "thinfeet", "V(64) = 98"),
        // A step within the notch's depth V(66) - V(67) = 2 of the top: the coloured housing's upper boss
        // edge rises to the top, not past it.
        withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24, 2 * 6 + 12), "bossedgeattop", "V(64) = 99\nV(65) = 99.5"),
        // The views draw the outlines the coloured model builds: refused on the same values, before
        // anything is drawn.
        {.values = "IVTIGH1KT",
         .label = "nosidepads",
         .changes = "V(56) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTIGH1KT: IVTIGH1KT_VIEW2: the side pads are V56 = 0 wide: they need a width above 0",
         .at = kFrontInfo},
        withChanges(side("IVTIGH1KT", 41), "noheight", "V(19) = 175\nV(65) = 70"),
        // An underside at or above the step V(64) = 80 (a flat underside, the feet of no height): the
        // lower step, its bosses and the lower ledges stand beyond it and every code leaves them out,
        // the underside running on to the right side (every code refused it as crossing itself).
        [] {
            parttest::Row row = withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24 - 2, 2 * 6 + 12), "flatunderside",
                                            "V(18) = 75\nV(24) = 100");
            row.at = Point{0, -75, -220};
            row.whole = parttest::Box{-110, -75, -440, 130, 125, 0};
            row.note =
                "left out the first ledge block (V(64) = 80 at or below the underside V(18) = 75: it has no "
                "height); left out the lower side ledge (V(64) = 80 at or below the underside V(18) = 75: it "
                "has no height)";
            return row;
        }(),
        {.values = "IVTIGH1KT",
         .label = "flatunderside",
         .changes = "V(18) = 75\nV(24) = 100",
         .code = 13,
         .at = Point{0, -75, -220},
         .whole = parttest::Box{-110, -75, -440, 130, 125, 0}},
        {.values = "IVTIGH1KT",
         .label = "flatunderside",
         .changes = "V(18) = 75\nV(24) = 100",
         .code = 21,
         .at = Point{0, -75},
         .extents = parttest::Extents{-110, -100, 133, 128}},
        // A body's edge below the axis on the step's level (V(65) = 90 lies above the step V(64) = 98)
        // over a flat underside leaves the lower inclined faces no run (the front views placed their
        // corners at an infinite distance and failed, naming no value).
        {.values = "IVTIGH1KT",
         .label = "flatunderedgeonstep",
         .changes = "V(18) = 91.5\nV(64) = 98",
         .code = 21,
         .at = Point{0, -91.5}},
        {.values = "IVTIGH1KT",
         .label = "flatunderedgeonstep",
         .changes = "V(18) = 91.5\nV(64) = 98",
         .code = 71,
         .at = Point{0, -91.5}},
        // There the upper step chamfer has no run either: the upper-right rib, past the step edge
        // V(52) - V(53) = 88.5, ends on the step (the front views crossed a line of no length and failed).
        {.values = "IVTIGH1KT",
         .label = "flatunderribonstep",
         .changes = "V(18) = 91.5\nV(64) = 98\nV(52) = 111\nV(53) = 22.5",
         .code = 21,
         .at = Point{0, -91.5}},
        {.values = "IVTIGH1KT",
         .label = "flatundersidenocut",
         .changes = "V(18) = 75\nV(24) = 100\nV(70) = 0",
         .code = 71,
         .at = Point{0, -75},
         .extents = parttest::Extents{-133, -100, 110, 128}},
        {.values = "IVTIGH1KT",
         .label = "flatunderside",
         .changes = "V(18) = 75\nV(24) = 100",
         .code = 51,
         .at = Point{0, -75}},
        {.values = "IVTIGH1KT",
         .label = "stepunderside",
         .changes = "V(18) = 80\nV(24) = 100\nV(19) = 160",
         .code = 13,
         .at = Point{0, -80, -220}},
        {.values = "IVTIGH1KT",
         .label = "stepunderside",
         .changes = "V(18) = 80\nV(24) = 100\nV(19) = 160",
         .code = 21,
         .at = Point{0, -80}},
        // The lower-right rib's end then must lie above the underside: V(34) = 95 puts its nearest corner
        // 72.8 from the axis, 100 puts it below the underside.
        {.values = "IVTIGH1KT",
         .label = "ribaboveunderside",
         .changes = "V(18) = 75\nV(24) = 100\nV(34) = 95",
         .code = 21,
         .at = Point{0, -75}},
        refusedModel(11, "ribbelowunderside", "V(18) = 75\nV(24) = 100\nV(34) = 100",
                     "the lower-right rib's end, (V(34) + V(36)/2) sin V(33) = 76.3675 from the axis, must lie above "
                     "the underside V(18) = 75, which lies at or above the step V(64) = 80"),
        // Pad recesses deeper than the step (V(22) beyond V(18) - V(64)) cross in the corners where
        // the lower and the side pads meet: the middle plate's outline turns there (it crossed itself
        // and the coloured model was refused while every other code drew the size).
        withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24, 2 * 6 + 12), "deeprecess", "V(22) = 30"),
        // A recess between a row's pads wider than the room between them runs into their notches:
        // the outline turns where they meet, the pads filling the corners beyond (it was refused as
        // crossing itself). V(40) = 30 puts the recess's edge on the notch's wall, 29.5 inside it.
        {.values = "IVTIGH1KT", .label = "widerecess", .changes = "V(40) = 35", .code = 11, .at = kBom},
        {.values = "IVTIGH1KT", .label = "recessatwall", .changes = "V(40) = 30", .code = 11, .at = kBom},
        {.values = "IVTIGH1KT",
         .label = "recessbelowpads",
         .changes = "V(22) = 14\nV(40) = 35\nV(64) = 84",
         .code = 11,
         .at = kBom},
        {.values = "IVTIGH1KT", .label = "narrowrecess", .changes = "V(40) = 29.5", .code = 11, .at = kBom},
        // So is a step wider than the simplified housing (its lower right corner passes the feet),
        // refused first by the coloured housing's outline, which every code checks.
        // A step V(69) so wide that its slope ends on the body's lower edge before the second foot's
        // inner top corner leaves that foot apart, in the step: the simplified model goes without it
        // (its outline crossed itself, the other codes drew the size).
        {.values = "IVTIGH1KT",
         .label = "footinstep",
         .changes = "V(69) = 95",
         .code = 13,
         .note = "left out the second foot (its inner top corner V(24) - V(23) - V(39)/2 - (V(18) - V(65)) = 30 "
                 "lies at or past the step's slope's end V(16) - V(69) - tan 30 (V(65) - V(64)) = 29.2265)",
         .at = kBom,
         .solids = 10},
        refusedModel(13, "widestep", "V(69) = 300",
                     "IVTIGH1KT_SOLID13: the step edge's start V52 - V53 = 70 does not lie between V40 + V41 = 30 and "
                     "V16 - V69/4 = 55: the lower outline crosses itself"),
        // A body's lower edge V65 close to the step V64 (or above it, on its level) lets the right foot's outer
        // slope run into the step: the simplified housing's outline turns where they cross (it was
        // refused as crossing itself, the other codes drew the size).
        {.values = "IVTIGH1KT", .label = "footintostep", .changes = "V(65) = 74", .code = 13, .at = kBom, .solids = 10},
        // A body's edge V(65) between the axis and the step V(64) lies inside the coloured housing's
        // plate and is drawn on the step's level: the simplified housing is the one at V(65) = V(64)
        // (it built feet and top bosses 55 high at V(65) = 45, the other codes 20).
        {.values = "IVTIGH1KT",
         .label = "edgeabovestep",
         .changes = "V(65) = 45",
         .code = 13,
         .at = kBom,
         .solids = 10},
        {.values = "IVTIGH1KT", .label = "edgeonstep", .changes = "V(65) = 80", .code = 13, .at = kBom, .solids = 10},
        // Feet of no height (the body's lower edge on the underside) wider than the step's slope's reach:
        // the slope meets the underside inside the right foot, whose corners lie on it and bound
        // nothing; the underside runs straight on (it was refused as crossing itself, the other codes
        // drew the size). A foot just short of the slope's end, 88.45, built before.
        {.values = "IVTIGH1KT",
         .label = "flatfootunderstep",
         .changes = "V(65) = 100\nV(39) = 59",
         .code = 13,
         .at = kBom,
         .solids = 10},
        {.values = "IVTIGH1KT",
         .label = "flatfootbesidestep",
         .changes = "V(65) = 100\nV(39) = 56",
         .code = 13,
         .at = kBom,
         .solids = 10},
        // The simplified ribs' outline runs from their outer corners V14/2 - V47 to the end face's
        // edge V17/2 and back along an edge the fixed 1 above the plate. At a hundredth of the set
        // (corners at 1.4, the edge at 2) and with V47 = 119 that edge passed the corners (the model
        // had 1.18 times the volume of the set scaled): such ribs have no length and are left out,
        // the end disc reaching the housing (V47 = 124 was refused by this model alone). An end face
        // no wider than the ribs crossed their outline (ribs of 16 faces). Ribs just inside either
        // limit, and a tenth of the set, build.
        parttest::scaledCopy(
            {.values = "IVTIGH1KT", .code = 13, .note = ribsLeftOut("1.4", "2"), .at = kBom, .solids = 6},
            parttest::kHundredth, kNotLengths),
        parttest::scaledCopy({.values = "IVTIGH1KT", .code = 13, .at = kBom, .solids = 10}, kTenth, kNotLengths),
        {.values = "IVTIGH1KT",
         .label = "ribcorners",
         .changes = "V(47) = 119",
         .code = 13,
         .note = ribsLeftOut("101", "101"),
         .at = kBom,
         .solids = 6},
        {.values = "IVTIGH1KT",
         .label = "discinhousing",
         .changes = "V(47) = 124",
         .code = 13,
         .note = ribsLeftOut("96", "101"),
         .at = kBom,
         .solids = 6},
        {.values = "IVTIGH1KT", .label = "shallowribs", .changes = "V(47) = 118", .code = 13, .at = kBom, .solids = 10},
        // Tapped holes as deep as the feet and the top bosses are high, V(22) = V(18) - V(65), end on
        // the body's edges; where the step's slope meets the lower one inside a hole the kernel left
        // the housing open (a failed part naming no value).
        {.values = "IVTIGH1KT",
         .label = "holesoffeetheight",
         .changes = "V(22) = 10\nV(23) = 26",
         .code = 13,
         .at = kBom,
         .solids = 10},
        // The coloured model's ribs under the end disc have no length where the shaft end V(47) is as
        // long as its run from the housing (V(14) - V(25))/2, or longer: left out, named (the model
        // failed naming no value while every other code drew the size).
        [] {
            parttest::Row row =
                withChanges(coloured("IVTIGH1KT", 2 * 6 + 15 + 24 - 8, 2 * 6 + 12), "ribsnolength", "V(47) = 120");
            const std::string one =
                "left out the ribs under the end disc (the shaft end V47 = 120 is not shorter than "
                "its run from the housing, (V14 - V25)/2 = 120: they have no length)";
            row.note = one + "; " + one;
            return row;
        }(),
        // An end face no wider than the ribs' top leaves them no width: they are left out too (the
        // model refused it while every other code drew the size).
        {.values = "IVTIGH1KT",
         .label = "narrowendface",
         .changes = "V(32) = 97",
         .code = 13,
         .note = "left out the ribs under the end disc (the end face V32 = 97 is not wider than their top, 0.97 V31 = "
                 "97); left out the ribs under the end disc (the end face V32 = 97 is not wider than their top, 0.97 "
                 "V31 = 97)",
         .at = kBom,
         .solids = 6},
        {.values = "IVTIGH1KT",
         .label = "endfacepastribs",
         .changes = "V(32) = 97.1",
         .code = 13,
         .at = kBom,
         .solids = 10},
        // The simplified model keeps the rules of the detailed one for the values both read: the
        // flange holes reaching into the hub (those just across its rim notch it), the plug's size; a
        // flanged end without a flange plate (V12 = 0) is built without its end disc; its ribs (V30)
        // are solids of their own.
        {.values = "IVTIGH1KT", .label = "ringpasthub", .changes = "V(11) = 91", .code = 13, .at = kBom, .solids = 10},
        {.values = "IVTIGH1KT", .label = "ringinhub", .changes = "V(11) = 85", .code = 13, .at = kBom, .solids = 10},
        refusedModel(13, "noplug", "V(57) = 0", "the plug size V(57) = 0 must be above 0.001"),
        // The plug's upper edge V(62) + V(57)/2 = 47 above a lower top (short ribs under it) would
        // stand in the air: every code refuses it; flush with the top it is built.
        refusedModel(11, "plugpasttop", "V(19) = 146.9\nV(34) = 40\nV(35) = 30",
                     "the plug at V(62) = 40, V(57) = 14 across, reaches V(62) + V(57)/2 = 47: it must stay within "
                     "the top V(19) - V(18) = 46.9"),
        refusedView(71, "plugpasttop", "V(19) = 146.9\nV(34) = 40\nV(35) = 30",
                    "the plug at V(62) = 40, V(57) = 14 across, reaches V(62) + V(57)/2 = 47: it must stay within "
                    "the top V(19) - V(18) = 46.9"),
        {.values = "IVTIGH1KT",
         .label = "plugflushtop",
         .changes = "V(19) = 147\nV(34) = 40\nV(35) = 30",
         .code = 11,
         .note =
             "left out the upper side pad's tapped holes (V(24)/2 + V(21)/2 = 66 at or above the top V(19) - V(18) = "
             "47, which cuts the upper side pad); left out the second ledge block (V(64) = 80 at or above the top "
             "V(19) - V(18) = 47: it has no height); left out the upper ledge block (V(64) = 80 at or above the top "
             "V(19) - V(18) = 47: it has no height)",
         .at = kBom},
        {.values = "IVTIGH1KT",
         .label = "plugflushtop",
         .changes = "V(19) = 147\nV(34) = 40\nV(35) = 30",
         .code = 71,
         .at = kFrontInfo},
        // Long flat side chamfers: the left ribs leave the body through the side (LeftRibsEndOnTheSide).
        {.values = "IVTIGH1KT",
         .label = "ribsthroughside",
         .changes = "V(56) = 70\nV(19) = 220",
         .code = 21,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "ribsthroughside",
         .changes = "V(56) = 70\nV(19) = 220",
         .code = 71,
         .at = kFrontInfo},
        // A foot out past the left side with the lower chamfer at the ribs' 45 degrees: the ribs run
        // beside it and end on the side (views 2 and 7 failed in TsKrnlIntr2lin, naming no value).
        {.values = "IVTIGH1KT",
         .label = "chamferalongribs",
         .changes = "V(15) = 80.5\nV(18) = 113.5\nV(24) = 148\nV(39) = 44\nV(56) = 48",
         .code = 21,
         .at = parttest::Point{0, -113.5}},
        {.values = "IVTIGH1KT",
         .label = "chamferalongribs",
         .changes = "V(15) = 80.5\nV(18) = 113.5\nV(24) = 148\nV(39) = 44\nV(56) = 48",
         .code = 71,
         .at = parttest::Point{0, -113.5}},
        // A top below the mirrored underside (V19 - V18 = 91, not V18 = 100): the upper ribs end on the
        // top chamfers and the top (below), as a higher top ("hightop": 115) has them reach the longer
        // chamfers.
        {.values = "IVTIGH1KT", .label = "belowmirror", .changes = "V(19) = 191", .code = 21, .at = kFrontInfo},
        {.values = "IVTIGH1KT", .label = "belowmirror", .changes = "V(19) = 191", .code = 71, .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "belowmirrorcut",
         .changes = "V(19) = 191\nV(70) = 60\nV(71) = 60",
         .code = 21,
         .at = kFrontInfo},
        // A top 50 above the axis, below the upper side chamfer's end (V(24) + V(56))/2 = 80: a square
        // corner, the upper-left rib meeting the top at x = -50.
        {.values = "IVTIGH1KT", .label = "squaretop", .changes = "V(19) = 150", .code = 31, .at = kSideInfo},
        {.values = "IVTIGH1KT", .label = "squaretop", .changes = "V(19) = 150", .code = 61, .at = kSideInfo},
        // A top 42 above the axis, just above the central region's edge V(71)/2 = 40 that cuts the
        // short upper ribs (V(34) = 40): only a sliver of them stays below the top (the plug moved
        // down under it).
        {.values = "IVTIGH1KT",
         .label = "lowtopcut",
         .changes = "V(19) = 142\nV(34) = 40\nV(35) = 30\nV(62) = 20",
         .code = 21,
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "lowtopcut",
         .changes = "V(19) = 142\nV(34) = 40\nV(35) = 30\nV(62) = 20",
         .code = 71,
         .at = kFrontInfo},
        // A right side V(16) = 99.5 inside the plug's near edge at -V(63) - V(57)/2 = 108 leaves the
        // plug beside the housing, in the air: both models go without it, naming it, and view 7 draws
        // none (its circle 21 across would reach x = -125.5, past the axis's end -V(16) - 3). A plug
        // reaching to the side, -V(63) + V(57)/2 = 130, or past it with its near edge on the face
        // (-V(63) = 128: 121 .. 135), builds; view 7 with its circle 21 inside the extents.
        {.values = "IVTIGH1KT",
         .label = "plugpastside",
         .changes = "V(16) = 99.5",
         .code = 11,
         .note = "left out the plug (the plug at x = -V(63) = 115, V(57) = 14 across, stands beside the housing's "
                 "face: its near edge -V(63) - V(57)/2 = 108 lies at or past the right side V(16) = 99.5); left out "
                 "the lower side ledge (its start (V(24) + V(55))/2 = 80 does not lie before the step's foot V(16) - "
                 "V(69) = 69.5)",
         .at = kBom},
        {.values = "IVTIGH1KT",
         .label = "plugpastside",
         .changes = "V(16) = 99.5",
         .code = 13,
         .note = "left out the plug (the plug at x = -V(63) = 115, V(57) = 14 across, stands beside the housing's "
                 "face: its near edge -V(63) - V(57)/2 = 108 lies at or past the right side V(16) = 99.5)",
         .at = kBom,
         .solids = 9},
        {.values = "IVTIGH1KT",
         .label = "plugpastside",
         .changes = "V(16) = 99.5",
         .code = 71,
         .at = kFrontInfo,
         .extents = parttest::Extents{-102.5, -103, 110, 103}},
        // The lower flank running out past the left side V(15) = 108 to the end V(66) = 110 turns back
        // down from the side sharply over 2.1: the side's fillet is only as wide as that leaves room
        // for (its arc ran out to x = -113.2, a spike past the end; the upper one was fitted).
        {.values = "IVTIGH1KT",
         .label = "flankpastside",
         .changes = "V(15) = 108\nV(67) = 98.5",
         .code = 21,
         .at = kFrontInfo,
         .extents = parttest::Extents{-111, -108, 133, 108}},
        {.values = "IVTIGH1KT",
         .label = "flankpastside",
         .changes = "V(15) = 108\nV(67) = 98.5",
         .code = 71,
         .at = kFrontInfo,
         .extents = parttest::Extents{-133, -108, 111, 108}},
        // Beyond the middle plate's edge V(16) - V(69)/4 = 122.5 the plug screws into the end plate
        // alone, whose upper end the chamfers cut back towards the face: with the housing V(25) = 250
        // wide about V(27) = 150 they leave it 51.3 high where the shank ends, below the plug at
        // V(62) = 60 (its shank from 53 up), which stood apart from the housing (code 11 in two
        // pieces). Both models go without it, saying so; at V(62) = 57 it holds.
        {.values = "IVTIGH1KT",
         .label = "plugoffendplate",
         .changes = kPlugOffEndPlate,
         .code = 11,
         .note = kPlugOffEndPlateNote,
         .at = kBom,
         .solids = 75},
        {.values = "IVTIGH1KT",
         .label = "plugoffendplate",
         .changes = kPlugOffEndPlate,
         .code = 13,
         .note = kPlugOffEndPlateNote,
         .at = kBom,
         .solids = 9},
        {.values = "IVTIGH1KT",
         .label = "plugonendplate",
         .changes = "V(25) = 250\nV(27) = 150\nV(62) = 57\nV(63) = -130",
         .code = 11,
         .at = kBom,
         .solids = 79},
        {.values = "IVTIGH1KT", .label = "plugtoside", .changes = "V(63) = -123", .code = 13, .at = kBom, .solids = 10},
        withChanges(front("IVTIGH1KT", 71), "plugnearside", "V(63) = -119"),
        {.values = "IVTIGH1KT",
         .label = "plugoverside",
         .changes = "V(63) = -128",
         .code = 13,
         .at = kBom,
         .solids = 10},
        {.values = "IVTIGH1KT", .label = "plugoverside", .changes = "V(63) = -128", .code = 11, .at = kBom},
        // View 7 draws the plug's circle, 1.5 V(57) = 21 across, and its centre line out past the side.
        {.values = "IVTIGH1KT",
         .label = "plugoverside",
         .changes = "V(63) = -128",
         .code = 71,
         .at = kFrontInfo,
         .extents = parttest::Extents{-141.5, -103, 110, 103}},
        {.values = "IVTIGH1KT", .label = "noflangeplate", .changes = "V(12) = 0", .code = 13, .at = kBom, .solids = 8},
        refusedModel(13, "flatribs13", "V(30) = 0.001",
                     "IVTIGH1KT_SOLID13_PART1: the ribs' thickness V30 = 0.001 must be above 0.0088: a model whose "
                     "distance of the shaft ends' tips V14 = 440 holds no solid thinner"),
        // The corner ribs refuse a mirror axis without length and rib points collapsed by a rib
        // angle whose sine is 0.
        {.values = "IVTIGH1KT",
         .label = "noaxis",
         .changes = "V(66) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTIGH1KT: IVTIGH1KT_VIEW27_C: V66 = 0 leaves the mirror axis of the ribs without length",
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "flatribs",
         .changes = "V(33) = 0",
         .code = 71,
         .status = kRefused,
         .fault = "IVTIGH1KT: IVTIGH1KT_VIEW27_C: the rib angle V33 = 0 has a sine of 0: the ribs collapse",
         .at = kFrontInfo},
        // The end face's flats end on the hub circle: flats wider than the hub, or whose edges meet
        // it outside their reach (beyond the edges' ends), are refused naming the three values (the
        // view failed with an error of the 2D interface). Flats a little wider still draw, and a hub
        // V(31) = 120 whose circle takes in the corners (49, 30) leaves out the edges in to it, at a
        // flanged end and at a plain one (the corners refused before).
        {.values = "IVTIGH1KT",
         .label = "wideflats",
         .changes = "V(30) = 240\nV(44) = 120",
         .code = 21,
         .status = kRefused,
         .fault = "IVTIGH1KT: IVTIGH1KT_VIEW27: the end face's flats, V(32) = 98 across and V(30) = 240 wide, must end "
                  "on the hub circle V(31) = 100: V(30) must be less than V(31)",
         .at = kFrontInfo},
        withChanges(front("IVTIGH1KT", 71), "hubpastcorners", "V(31) = 120"),
        withChanges(front("IVTIGH1KT-1L", 21), "hubpastcorners", "V(31) = 120"),
        {.values = "IVTIGH1KT",
         .label = "farflats",
         .changes = "V(32) = 392",
         .code = 21,
         .status = kRefused,
         .fault = "IVTIGH1KT: IVTIGH1KT_VIEW27: the end face's flats, V(32) = 392 across and V(30) = 60 wide, must "
                  "end on the hub circle V(31) = 100: their edges, from V(32)/2 = 196 in by V(31)/2, meet it 40 from "
                  "the middle",
         .at = kFrontInfo},
        {.values = "IVTIGH1KT", .label = "widerflats", .changes = "V(30) = 70", .code = 21, .at = kFrontInfo},
        // A hub of 129.5 the front views now draw without the corners' edges: every code builds it
        // (the side views and the coloured model drew it before, and the other codes refused it).
        withChanges(side("IVTIGH1KT", 41), "widehubside", "V(31) = 129.5"),
        {.values = "IVTIGH1KT", .label = "widehubmodel", .changes = "V(31) = 129.5", .code = 11, .at = kBom},
        withChanges(front("IVTIGH1KT", 21), "widehubfront", "V(31) = 129.5"),
        // The upper boss edge V(49) draws up to and past the right side V(16) = 130, and nothing of the
        // boss lies outside the housing (the extents end at the centre line's V(16) + 3): past the
        // notch's inner line V(16) - V(69)/4 = 122.5 the coloured model's middle plate runs along the
        // boss's top to that line, a top end past the side ends on it in the front views, and at or
        // past the side the front views run the boss's top on to it and the views 3 and 6 end the
        // right-hand boss there (its taper reached past the side from V(49) = 127.4 on, the edge at or
        // past it was refused in every code). At V(49) = 200 the boss lies wholly beyond the side.
        {.values = "IVTIGH1KT", .label = "bossedgeinnotch", .changes = "V(49) = 125.5", .code = 11, .at = kBom},
        {.values = "IVTIGH1KT", .label = "bossedgetoside", .changes = "V(49) = 129.5", .code = 11, .at = kBom},
        withChanges(front("IVTIGH1KT", 21), "bossedgetoside", "V(49) = 129.5"),
        withChanges(front("IVTIGH1KT", 71), "bossedgetoside", "V(49) = 129.5"),
        withChanges(side("IVTIGH1KT", 31), "bossedgetoside", "V(49) = 129.5"),
        withChanges(side("IVTIGH1KT", 61), "bossedgetoside", "V(49) = 129.5"),
        {.values = "IVTIGH1KT",
         .label = "bossedgeonside",
         .changes = "V(49) = 130",
         .code = 11,
         .at = kBom,
         .whole = kModelBox},
        withChanges(front("IVTIGH1KT", 21), "bossedgeonside", "V(49) = 130"),
        withChanges(side("IVTIGH1KT", 61), "bossedgeonside", "V(49) = 130"),
        // The trapezoids' inner line V48 on the bosses' V42: the boss's slanted edge has no height and
        // is left out (its corner's fillet folded back over the boss line, error 123 in ARCF2E).
        withChanges(side("IVTIGH1KT", 31), "bossnoslant", "V(48) = 150"),
        withChanges(side("IVTIGH1KT", 61), "bossnoslant", "V(48) = 150"),
        {.values = "IVTIGH1KT",
         .label = "bossedgepastside",
         .changes = "V(49) = 147",
         .code = 11,
         .at = kBom,
         .whole = kModelBox},
        {.values = "IVTIGH1KT", .label = "bossedgepastside", .changes = "V(49) = 147", .code = 13, .at = kBom},
        withChanges(front("IVTIGH1KT", 21), "bossedgepastside", "V(49) = 147"),
        withChanges(front("IVTIGH1KT", 71), "bossedgepastside", "V(49) = 147"),
        withChanges(side("IVTIGH1KT", 31), "bossedgepastside", "V(49) = 147"),
        withChanges(side("IVTIGH1KT", 61), "bossedgepastside", "V(49) = 147"),
        withChanges(side("IVTIGH1KT", 31), "bossbeyondside", "V(49) = 200"),
        // A groove 1 deep whose sides lean out over its bottom: the top pads' inner edges at
        // -+(V(24) - V(55))/2 = -+30, its bottom corners at -+39.5. The pads' edges turn nearly back
        // and hold only a small fillet; the top's fillets V(59) = 5 ran their lines out to x = -+125.
        // Rib ends out beyond the central region's edges keep both corners (the cut's crossings lay
        // past the corners and the outlines crossed themselves into triangles); edges beyond both
        // corners cut the sides too.
        withChanges(front("IVTIGH1KT", 21), "ribendsoutside", "V(34) = 104"),
        withChanges(front("IVTIGH1KT", 71), "ribendsoutside", "V(34) = 104"),
        withChanges(front("IVTIGH1KT", 21), "deepribcut", "V(70) = 40\nV(71) = 120"),
        withChanges(front("IVTIGH1KT", 21), "leaninggroove", "V(55) = 60\nV(65) = 99"),
        withChanges(front("IVTIGH1KT", 71), "leaninggroove", "V(55) = 60\nV(65) = 99"),
        // Flats of no distance across end where their edges meet the circle on the far side.
        {.values = "IVTIGH1KT", .label = "noflats", .changes = "V(32) = 0", .code = 71, .at = kFrontInfo},
        // A lower-left chamfer without height (the front views refused it, its slope dividing by 0)
        // leaves a square corner, as does the upper-left one there.
        {.values = "IVTIGH1KT", .label = "flatchamfer", .changes = "V(56) = 80", .code = 21, .at = kFrontInfo},
        // The housing of the views 3 and 6 refuses a rib angle whose sine is 0 (its right rib
        // trace divides by it).
        {.values = "IVTIGH1KT",
         .label = "flattraces",
         .changes = "V(38) = 0",
         .code = 31,
         .status = kRefused,
         .fault =
             "IVTIGH1KT: IVTIGH1KT_VIEW3: the rib angle V38 = 0 has a sine of 0: the right rib trace divides by it",
         .at = kSideInfo},
        // A boss taper of 90 degrees has a tangent without value: refused by every view that tapers
        // a boss by it, naming it; a steep taper short of it and none at all still draw.
        {.values = "IVTIGH1KT",
         .label = "flatboss",
         .changes = "V(43) = 90",
         .code = 31,
         .status = kRefused,
         .fault = "IVTIGH1KT: IVTIGH1KT_VIEW3: the boss taper V(43) = 90 must lie strictly between -90 and 90 degrees",
         .at = kSideInfo},
        {.values = "IVTIGH1KT",
         .label = "flatboss",
         .changes = "V(43) = 90",
         .code = 21,
         .status = kRefused,
         .fault = "IVTIGH1KT: IVTIGH1KT_VIEW27: the boss taper V(43) = 90 must lie strictly between -90 and 90 degrees",
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "flatboss",
         .changes = "V(43) = 90",
         .code = 41,
         .status = kRefused,
         .fault = "IVTIGH1KT: IVTIGH1KT_VIEW4: the boss taper V(43) = 90 must lie strictly between -90 and 90 degrees",
         .at = kFrontInfo},
        {.values = "IVTIGH1KT",
         .label = "flatrightboss",
         .changes = "V(51) = 90",
         .code = 31,
         .status = kRefused,
         .fault = "IVTIGH1KT: IVTIGH1KT_VIEW3: the boss taper V(51) = 90 must lie strictly between -90 and 90 degrees",
         .at = kSideInfo},
        {.values = "IVTIGH1KT",
         .label = "flatrightboss",
         .changes = "V(54) = 90",
         .code = 61,
         .status = kRefused,
         .fault = "IVTIGH1KT: IVTIGH1KT_VIEW6: the boss taper V(54) = 90 must lie strictly between -90 and 90 degrees",
         .at = kSideInfo},
        [] {
            parttest::Row row = side("IVTIGH1KT", 61);
            row.label = "steeptaper";
            row.changes = "V(43) = 60";
            return row;
        }(),
        [] {
            parttest::Row row = front("IVTIGH1KT", 21);
            row.label = "untapered";
            row.changes = "V(43) = 0\nV(51) = 0";
            return row;
        }(),
        // This family's own shaft ends round an arc radius short of V(30)/2 into the flats' corners,
        // straight between (none: a straight end); the TA series' are refused, in every code.
        withChanges(side("IVTIGH1KT", 41), "shortarc", "V(44) = 29.5"),
        withChanges(side("IVTIGH1KT-1L", 51), "shortarc", "V(44) = 29.5"),
        withChanges(side("IVTIGH1KT", 31), "shortarc", "V(44) = 12"),
        withChanges(side("IVTIGH1KT", 61), "noarc", "V(44) = 0"),
        withChanges(front("IVTIGH1KT", 21), "shortarc", "V(44) = 29.5"),
        {.values = "IVTIGH1KT-ta",
         .label = "shortarc",
         .changes = "V(44) = 29.5",
         .code = 21,
         .status = kRefused,
         .fault = "IVTIGH1KT: the TA shaft ends' arc radius V(44) = 29.5 is less than V(30)/2 = 30: the arc must "
                  "reach the ends of the flats (V(70) = 0)",
         .at = kFrontInfo},
    });
PARTTEST_FAMILY_TABLE(IVTIGH1KT, kTable);

// The centres of the drawing's circles of the radius.
std::vector<std::pair<double, double>> circlesOf(const parttest::Drawing& d, double radius) {
    std::vector<std::pair<double, double>> centres;
    for (const json& c : d.of("CIRCLE"))
        if (std::abs(c["radius"].get<double>() - radius) < 1e-6)
            centres.emplace_back(c["center"][0].get<double>(), c["center"][1].get<double>());
    return centres;
}

// The position code picks the faces with tapped holes (each hole 11 lines in font 4, its centre
// line 3 beyond the face) and the end face: flanged with six tapped holes M10 on the circle of
// diameter 70 (thread circles 0.86 * 10 across), or plain.
TEST(IVTIGH1KT, PositionCodesPickHolesAndEndFaces) {
    struct Case {
        const char* values;
        int code;
        bool underside, top, side, flange;
    } cases[] = {
        {"IVTIGH1KT", 21, true, true, true, true},        {"IVTIGH1KT", 71, true, true, true, true},
        {"IVTIGH1KT-7V", 21, false, false, false, true},  {"IVTIGH1KT-7V", 71, false, false, false, false},
        {"IVTIGH1KT-7H", 21, false, false, false, false}, {"IVTIGH1KT-7H", 71, false, false, false, true},
        {"IVTIGH1KT-7VH", 21, false, false, false, true}, {"IVTIGH1KT-1U", 21, true, false, false, false},
        {"IVTIGH1KT-1L", 71, false, false, true, false},  {"IVTIGH1KT-1O", 21, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.values) + " " + std::to_string(c.code));
        const parttest::Result& r = kTable.result(c.values, c.code);
        const parttest::Drawing& d = r.drawing;
        EXPECT_EQ(r.count("LINE f4"), 22 * (c.underside + c.top + c.side));
        EXPECT_EQ(d.lineEndsAt(-60, -103) + d.lineEndsAt(60, -103), c.underside ? 2 : 0);
        EXPECT_EQ(d.lineEndsAt(-60, 103) + d.lineEndsAt(60, 103), c.top ? 2 : 0);
        // The side holes lie in the left side x = -100, drawn in view 7 at x = 100.
        const double x = c.code / 10 == 7 ? 103 : -103;
        EXPECT_EQ(d.lineEndsAt(x, -60) + d.lineEndsAt(x, 60), c.side ? 2 : 0);
        const std::vector<double> threads = d.circleAngles(4.3);
        EXPECT_EQ(threads.size(), c.flange ? 6u : 0u);
        if (c.flange) {
            EXPECT_TRUE(parttest::isRing(threads, threads[0], 60, 6, 1e-6));
        }
        EXPECT_EQ(circlesOf(d, 50).size(), 1u);  // the hub
    }
}

// A code outside the table draws no holes and flanges both ends.
TEST(IVTIGH1KT, UnknownPositionCodeFlangesBothEnds) {
    const parttest::Result& r = kTable.result("IVTIGH1KT", 21, "unknown");
    EXPECT_EQ(r.count("LINE f4"), 0);
    EXPECT_EQ(r.drawing.circleAngles(4.3).size(), 6u);
}

// View 7 shows the plug at (V(63), V(62)) = (-115, 40): circle 21 and hexagon 12 across flats for
// V(57) = 14 exactly, circle 16 and hexagon 8 otherwise.
TEST(IVTIGH1KT, PlugOfViewSevenBySize) {
    struct Case {
        const char* values;
        double radius, flats;
    } cases[] = {{"IVTIGH1KT", 10.5, 12}, {"IVTIGH1KT-plug8", 8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        const parttest::Drawing& d = kTable.result(c.values, 71).drawing;
        const auto plug = circlesOf(d, c.radius);
        ASSERT_EQ(plug.size(), 1u);
        EXPECT_NEAR(plug[0].first, -115, 1e-6);
        EXPECT_NEAR(plug[0].second, 40, 1e-6);
        // The hexagon's flats: vertical sides at x = -115 -+ S/2.
        EXPECT_GE(d.lineEndsAt(-115 - c.flats / 2, 40 + c.flats / 2 / 1.7319999933242798, 1e-6), 1);
        EXPECT_GE(d.lineEndsAt(-115 + c.flats / 2, 40 - c.flats / 2 / 1.7319999933242798, 1e-6), 1);
    }
}

// The upper ribs stay inside the housing's top: no drawn line of a front view ends above the top
// V19 - V18 (the centre lines, dash-dotted, run past it), whatever the top's height (at or below the
// body's upper edge V65 too, which it then is) and the ribs' ends (rounded, or cut by the central
// region V70 by V71). A top below the end face's flats V32/2 = 49 leaves that face in front of it,
// above the top along its top flat from -V30/2 to V30/2 = 30.
TEST(IVTIGH1KT, UpperRibsEndBelowTheTop) {
    struct Case {
        const char* label;
        int code;
        double top, face = 0;
    } cases[] = {{"belowmirror", 21, 91},    {"belowmirror", 71, 91},  {"hightop", 21, 115},
                 {"belowmirrorcut", 21, 91}, {"lowtop", 21, 90},       {"lowtop", 71, 85},
                 {"lowtopcut", 21, 42, 30},  {"lowtopcut", 71, 42, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.code));
        const parttest::Drawing& d = kTable.result("IVTIGH1KT", c.code, c.label).drawing;
        const auto lines = d.of("LINE", true);
        ASSERT_FALSE(lines.empty());
        for (const auto& l : lines) {
            for (const char* end : {"start", "end"}) {
                if (std::fabs(l[end][0].get<double>()) <= c.face + 1e-6) continue;
                EXPECT_LE(l[end][1].get<double>(), c.top + 1e-6) << l.dump();
            }
        }
    }
}

// A square top corner (V(19) - V(18) = 50 below (V(24) + V(56))/2 = 80): the views 3 and 6 draw the
// upper-left rib's trace where the rib meets the top on the diagonal, x = -50, V(36) sin V(38) = 11.3
// wide at the housing's faces (it ran outside the left side).
TEST(IVTIGH1KT, SquareTopRibTraceOnTheTop) {
    for (const auto& [code, y] : {std::pair{31, 120.0}, {61, -120.0}}) {
        SCOPED_TRACE(code);
        const parttest::Drawing& d = kTable.result("IVTIGH1KT", code, "squaretop").drawing;
        EXPECT_GE(d.lineEndsAt(-55.657, y, 1e-3), 1);
        EXPECT_GE(d.lineEndsAt(-44.343, y, 1e-3), 1);
    }
}

// A long flat side chamfer (V(56) = 70: from (-V(15), -+(V(24) + V(56))/2) = (-100, -+95) to the feet's
// corners (-80, -100) and, at the top 120 above the axis, (-80, 120)): the left ribs leave the body
// through the left side below and above the chamfers and end there (they ran on to the chamfers'
// lines, outside the body).
TEST(IVTIGH1KT, LeftRibsEndOnTheSide) {
    for (const auto& [code, x] : {std::pair{21, -100.0}, {71, 100.0}}) {  // view 7 from the other end
        SCOPED_TRACE(code);
        const parttest::Drawing& d = kTable.result("IVTIGH1KT", code, "ribsthroughside").drawing;
        for (const auto& l : d.of("LINE", true)) {
            for (const char* end : {"start", "end"}) {
                // On the ribs' side of the axis, away from the side pads nearer the axis.
                const double y = std::fabs(l[end][1].get<double>()), out = l[end][0].get<double>() * x / 100;
                if (y > 40 && y < 100 && out > 0) {
                    EXPECT_LE(out, 100 + 1e-6) << l.dump();
                }
            }
        }
        EXPECT_GE(d.lineEndsAt(x, 88.686, 1e-3), 1);
        EXPECT_GE(d.lineEndsAt(x, -94.343, 1e-3), 1);
    }
}

// A step within the feet (V(65) = 90 < V(64) < V(18) = 100): the feet's inner sides end on the step at
// the bosses' corners (-+(V(40) + V(41)), -V(64)) = (-+30, -V(64)), as the coloured housing's plate
// ends them, and the feet's fillets stay on the feet, from (V(24) - V(39))/2 = 40 to (V(24) + V(39))/2 =
// 80 from the middle (a fillet larger than a thin foot's chamfer ran past it into a round nose).
TEST(IVTIGH1KT, FeetEndOnAStepWithinThem) {
    struct Case {
        const char* label;
        int code;
        double step;
    } cases[] = {
        {"stepinfeet", 21, 92}, {"stepinfeet", 71, 92}, {"thinfeet", 21, 98}, {"feetsidespastfaces", 71, 97.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.code));
        const parttest::Drawing& d = kTable.result("IVTIGH1KT", c.code, c.label).drawing;
        EXPECT_GE(d.lineEndsAt(30, -c.step, 1e-6), 1);
        EXPECT_GE(d.lineEndsAt(-30, -c.step, 1e-6), 1);
        for (const auto& a : d.of("ARC", true)) {
            const double x = std::fabs(a["center"][0].get<double>()), y = a["center"][1].get<double>();
            if (y < -90 && x < 100) {  // the notches' fillets lie beyond the step's foot, x = 100
                EXPECT_GE(x, 40 - 1e-6) << a.dump();
                EXPECT_LE(x, 80 + 1e-6) << a.dump();
            }
        }
    }
}

// The simplified housing with its body's edges between the axis and the step, V(65) = 45 < V(64) = 80:
// the same solid as with the edges on the step, V(65) = 80.
TEST(IVTIGH1KT_Models, SimplifiedEdgesAboveTheStepLieOnIt) {
    const parttest::Result &above = kTable.result("IVTIGH1KT", 13, "edgeabovestep"),
                           &on = kTable.result("IVTIGH1KT", 13, "edgeonstep");
    if (!above.model || !on.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const parttest::Box housing{-110, -100, -320, 130, 100, -120};
    const double volume = on.model->volumeWithBox(housing);
    ASSERT_FALSE(std::isnan(volume)) << on.model->output;
    EXPECT_NEAR(above.model->volumeWithBox(housing), volume, 1e-3 * volume) << above.model->output;
}

// The ribs' ends against the central region V70 by V71: each corner the region's edges do not
// reach stays a corner of the rib's outline, and an edge past both corners cuts across the sides
// (x - y = -+V36 s for the lower-left rib).
TEST(IVTIGH1KT, RibEndsCutOnlyWhereTheCentralRegionReaches) {
    const double s = std::sin(45 * 0.01745329238474369), w = 16 * s;
    struct Case {
        const char* label;
        int code;
        std::vector<std::pair<double, double>> ends;  // lower-left rib, view 2's side
    } cases[] = {
        {"ribendsoutside", 21, {{(8 - 104) * s, (-8 - 104) * s}, {(-8 - 104) * s, (8 - 104) * s}}},
        {"ribendsoutside", 71, {{(8 - 104) * s, (-8 - 104) * s}, {(-8 - 104) * s, (8 - 104) * s}}},
        {"deepribcut", 21, {{-60 + w, -60}, {-60 - w, -60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.code));
        const parttest::Drawing& d = kTable.result("IVTIGH1KT", c.code, c.label).drawing;
        const double flip = c.code / 10 == 7 ? -1 : 1;
        for (const auto& [x, y] : c.ends) {
            EXPECT_GE(d.lineEndsAt(flip * x, y, 1e-4), 2) << x << ", " << y;    // lower-left rib
            EXPECT_GE(d.lineEndsAt(flip * x, -y, 1e-4), 2) << x << ", " << -y;  // its mirror image
        }
    }
}
}  // namespace ivtigh1kt_family_test

namespace ivtigh1kt_family_test {

// Views 3 to 6: the shaft end at the origin and the far one (flanged: the plate 140 across and 15
// thick at the tip, its corners 70 off the axis), the end-on hole pattern of the face the view
// shows (core circles 0.8 * 12 across), the tapped holes seen from the side (11 lines in font 4
// each) and this family's own shaft ends or the TA series' (their key arc of radius V(46) = 10).
TEST(IVTIGH1KT, SideViewsPickShaftEndsAndHoles) {
    struct Case {
        const char* values;
        int code;
        bool nearFlange, farFlange;
        int patternHoles, sideHoles;
        bool taShaftEnds;
    } cases[] = {
        {"IVTIGH1KT", 41, true, true, 4, 4, false},      {"IVTIGH1KT", 31, true, true, 4, 2, false},
        {"IVTIGH1KT", 51, true, true, 0, 4, false},      {"IVTIGH1KT", 61, true, true, 4, 2, false},
        {"IVTIGH1KT-7V", 41, true, false, 0, 0, false},  {"IVTIGH1KT-7H", 41, false, true, 0, 0, false},
        {"IVTIGH1KT-7VH", 31, true, true, 0, 0, false},  {"IVTIGH1KT-1U", 61, false, false, 4, 0, false},
        {"IVTIGH1KT-1L", 31, false, false, 0, 2, false}, {"IVTIGH1KT-1L", 41, false, false, 4, 0, false},
        {"IVTIGH1KT-1O", 51, false, false, 0, 2, false}, {"IVTIGH1KT-ta", 41, true, true, 4, 4, true},
        {"IVTIGH1KT-ta", 61, true, true, 4, 2, true},    {"IVTIGH1KT-halfcut", 51, true, true, 0, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.values) + " " + std::to_string(c.code));
        const parttest::Result& r = kTable.result(c.values, c.code);
        const parttest::Drawing& d = r.drawing;
        const int view = c.code / 10;
        const bool along = view == 4 || view == 5;  // the shaft along x
        const double farEnd = view == 4 || view == 6 ? -440 : 440;
        auto plateCorner = [&](double tip) { return along ? d.lineEndsAt(tip, 70) > 0 : d.lineEndsAt(70, tip) > 0; };
        EXPECT_EQ(plateCorner(0), c.nearFlange);
        EXPECT_EQ(plateCorner(farEnd), c.farFlange);
        EXPECT_EQ(circlesOf(d, 4.8).size(), static_cast<size_t>(c.patternHoles));
        EXPECT_EQ(r.count("LINE f4"), 11 * c.sideHoles);
        EXPECT_EQ(d.arcsOfRadius(10) > 0, c.taShaftEnds);
    }
}

}  // namespace ivtigh1kt_family_test

namespace ivtigh1kt_family_test {

// The simplified model as the kernel holds it. The housing (the solid from x = -110 to 130) is
// drilled by the code: its box takes in the bore cylinders 0.5 beyond the underside (y = -100.5)
// or the top (100.5); the end face's bores end inside the bosses (x = -110). A flanged end has the
// end disc V(12) = 140 across, a plain one V(31) = 100: the upper end's from z = -80 to 0, the
// lower end's, turned and moved by -440, from -440 to -360.
TEST(IVTIGH1KT_Models, SimplifiedModelByPositionCode) {
    struct Case {
        const char* values;
        bool upperFlange, lowerFlange, drilled;
        double lowY, highY;
    } cases[] = {
        {"IVTIGH1KT", true, true, true, -100, 100},      {"IVTIGH1KT-1U", false, false, true, -100, 100},
        {"IVTIGH1KT-1L", false, false, true, -100, 100}, {"IVTIGH1KT-7VH", true, true, false, -100, 100},
        {"IVTIGH1KT-7V", true, false, false, -100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        const json& solids = kTable.result(c.values, 13).report["model"]["solids"];
        int housings = 0, upper = 0, lower = 0;
        for (const json& s : solids) {
            const std::vector<double> b = s["box"].get<std::vector<double>>();
            if (std::abs(b[0] + 110) < 1e-6 && std::abs(b[3] - 130) < 1e-6) {
                ++housings;
                EXPECT_EQ(s["kind"] == "CSGTree", c.drilled);
                EXPECT_NEAR(b[1], c.lowY, 1e-6);
                EXPECT_NEAR(b[4], c.highY, 1e-6);
            }
            if (std::abs(b[3] - b[0] - 140) < 1e-4) {
                upper += std::abs(b[5]) < 1e-4 && std::abs(b[2] + 80) < 1e-4;
                lower += std::abs(b[2] + 440) < 1e-4 && std::abs(b[5] + 360) < 1e-4;
            }
        }
        EXPECT_EQ(housings, 1);
        EXPECT_EQ(upper, c.upperFlange ? 1 : 0);
        EXPECT_EQ(lower, c.lowerFlange ? 1 : 0);
    }
}

}  // namespace ivtigh1kt_family_test

namespace ivtigh1kt_family_test {

// The records' texts: the order code as given, or description 2 in its place when it is blank;
// the weight with its unit and the stl_weight attribute, or neither when it is blank.
TEST(IVTIGH1KT, InformationTexts) {
    struct Case {
        const char* label;
        const char* text;
        size_t params;
    } cases[] = {{"", "Gear unit GH1KT [TVL-GH1KT-440]|Shaft ends 60|42.5 kg", 1},
                 {"blanktexts", "Gear unit GH1KT [GH1KT 440x200]|Shaft ends 60|", 0}};
    for (const Case& c : cases) {
        const json& info = kTable.result("IVTIGH1KT", 81, c.label).written()["info"][0];
        EXPECT_EQ(info["entries"][0]["text"], c.text);
        EXPECT_EQ(info["params"].size(), c.params);
        EXPECT_EQ(info["texts"][0], "TVLGH1KT 440x200");
    }
}

}  // namespace ivtigh1kt_family_test
