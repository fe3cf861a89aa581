// IVTIGH2KT through the real part call: the dispatch of every view code, the routines each position
// code adds, and the values it refuses. The main set is a housing from the left end x = -150 to the
// shaft end's face x = 200 and from the foot underside y = -120 to the top y = 100, its middle band
// 320 across (views 3 to 6), position code " 8 ".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "parttest/family_table.h"

namespace ivtigh2kt_family_test {

using json = nlohmann::json;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;

// The information entity V(18) = 120 below the origin in the views 2, 4, 5 and 7, V(14)/2 = 160
// below it in the views 3 and 6; the BOM point at (0, -V(18), -V(14)/2).
const Point kFrontInfo{0, -120}, kSideInfo{0, -160}, kBom{0, -120, -160}, kOrigin{0, 0};

// View 2: from the hexagon bodies' centre lines at -V(15) - 3 = -153 (the left end -V(15) = -150
// without them) to the shaft end's face x = V(16) = 200, from the centre lines 3 below the underside (-123) to the left
// boss's top V(36)/2 + T1 + V(65) = 40 + 25 + 40 = 105 (T1 = tan 45 * (V(18) - V(76)) = 25). View 7 is its mirror
// image.
const parttest::Extents kFront{-153, -123, 200, 105}, kRear{-200, -123, 153, 105};
const parttest::Extents kPlainFront{-150, -123, 200, 105}, kPlainRear{-200, -123, 150, 105};

// Views 3 to 6: the centre lines 3 beyond the band (V(14)/2 = 160 each side of the view point) and
// 3 beyond the ends x = -V(15) and V(16) (views 3, 6) or the top y = 100 and the underside (4, 5).
parttest::Row side(const char* values, int code, const char* label = "", const char* changes = "") {
    static const parttest::Extents kExtents[] = {
        {-153, -3, 203, 323}, {-323, -123, 3, 103}, {-3, -123, 323, 103}, {-153, -323, 203, 3}};
    const int view = code / 10;
    return {.values = values,
            .label = label,
            .changes = changes,
            .code = code,
            .at = view == 3 || view == 6 ? kSideInfo : kFrontInfo,
            .extents = kExtents[view - 3]};
}
parttest::Row front(const char* values, int code, bool hexagons = true, const char* label = "",
                    const char* changes = "") {
    const bool rear = code / 10 == 7;
    return {.values = values,
            .label = label,
            .changes = changes,
            .code = code,
            .at = kFrontInfo,
            .extents = hexagons ? (rear ? kRear : kFront) : (rear ? kPlainRear : kPlainFront)};
}
// A side view of the main set changed, with the entities it counts.
parttest::Row sideCounts(int code, const char* label, const char* changes, std::map<std::string, int> counts) {
    parttest::Row row = side("IVTIGH2KT", code, label, changes);
    row.counts = std::move(counts);
    return row;
}
// A front view of the main set changed, with the entities it counts.
parttest::Row frontCounts(int code, const char* label, const char* changes, std::map<std::string, int> counts) {
    parttest::Row row = front("IVTIGH2KT", code, true, label, changes);
    row.counts = std::move(counts);
    return row;
}
// View 4 of the main set changed so that the upper holes open on the top: their cores are arcs, the
// lower ones' circles; the centre lines reach up to `top`.
parttest::Row sideOpenHoles(double top, const char* label, const char* changes) {
    parttest::Row row = side("IVTIGH2KT", 41, label, changes);
    (*row.extents)[3] = top;
    row.counts = {{"CIRCLE", 2}};
    return row;
}
// A front view of the main set changed so that the left boss's top lies at y = `top`.
parttest::Row frontUpTo(int code, double top, const char* label, const char* changes,
                        std::map<std::string, int> counts = {}) {
    parttest::Row row = front("IVTIGH2KT", code, true, label, changes);
    (*row.extents)[3] = top;
    row.counts = std::move(counts);
    return row;
}
// The simplified model's solids: all in "solid_surface_deepskyblue4" but the cylinder in the
// housing's bore ("solid_surface_lightgrey") and the hexagon body's ("solid_surface_lightgray").
// The notch cuts each side plate (and a plain end's large end disc) off below its flat at
// y = V42 - V41 = -40, its sides running out to the chord V45 = 120 of the circle V37 = 160, which
// passes 52.9 below the axis, inside the plate's rim at 60: the segment beyond the chord goes with
// the notch (it was left in the STEP file as a piece apart from its plate), each solid one piece.
parttest::Row model(const char* values, int solids, const char* label = "", const char* changes = "") {
    return {.values = values,
            .label = label,
            .changes = changes,
            .code = 13,
            .at = kBom,
            .solids = solids,
            .styles = {{"solid_surface_deepskyblue4", solids - 2},
                       {"solid_surface_lightgrey", 1},
                       {"solid_surface_lightgray", 1}}};
}
// The detailed model: every solid has a volume, so the STEP file holds them all.
parttest::Row coloured(const char* values, int blue, int red, const char* label = "", const char* changes = "") {
    parttest::Row row{.values = values,
                      .label = label,
                      .changes = changes,
                      .code = 11,
                      .at = kBom,
                      .solids = blue + red + 6,
                      .styles = {{"solid_surface_deepskyblue4", blue}, {"solid_surface_azure3", 6}},
                      .stepSolids = blue + red + 6};
    if (red > 0) row.styles["solid_surface_red"] = red;
    return row;
}
// The detailed model with its upper end-face pad cut at the top V(19) - V(18) = 81 and its edge
// -V(73) at `v73`; the vertical edges' upper ends V(56) = 85 lie above that top, so the second
// ledge block and rib groups 3 and 4 are left out, said.
parttest::Row padCoversTop(const char* label, const char* v73) {
    parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 2 + 12, 2 * 4 + 4, label);
    row.changes = std::string("V(15) = 122\nV(18) = 139\nV(27) = 60\nV(65) = 42.5\nV(73) = ") + v73;
    row.at = Point{0, -139, -160};
    row.note =
        "left out the second ledge block (the vertical edges' upper ends V(56) at or above the top V(19) - V(18) = "
        "81: it has no width); left out rib groups 3 and 4 (the vertical edges' upper ends V(56) at or above the "
        "top V(19) - V(18) = 81: they have no height)";
    return row;
}
// The simplified model of the main set changed at its shaft end, whose housing stands inside the end
// face V(16) = 200: the box of all its solids.
parttest::Row shoulderModel(const char* label, const char* changes) {
    parttest::Row row = model("IVTIGH2KT", 12, label, changes);
    row.whole = parttest::Box{-150, -120, -320, 200, 100, 0};
    return row;
}
// The detailed model whose flange holes V(20) on the circle V(11) cross the side plate's edge
// where their sleeves, cut back to the plate, would come apart or keep slivers: their bays are
// cut, and each side goes without those sleeves (the holes numbered from 45 degrees on), named.
parttest::Row sleevesLeftOut(const char* label, const std::string& v11, const std::string& v20,
                             const std::vector<int>& holes) {
    parttest::Row row =
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4 - 2 * static_cast<int>(holes.size()), label);
    row.changes = "V(11) = " + v11 + "\nV(20) = " + v20;
    for (const char* side : {"1", "2"})
        for (const int hole : holes)
            row.note.append(row.note.empty() ? "" : "; ")
                .append("left out the sleeve of flange hole " + std::to_string(hole) + " of side " + side +
                        " (V(20) = " + v20 + " on the circle V(11) = " + v11 + " at " +
                        std::to_string(45 + 90 * (hole - 1)) +
                        " degrees across the edge of the side plate V(38) = 120: cut back to the plate, its wall round "
                        "the bore 0.84 V(20) would come apart or keep slivers thinner than 0.00075 V(38) = 0.09)");
    return row;
}
parttest::Row refused(const char* label, const char* changes, int code, const std::string& fault) {
    return {.values = "IVTIGH2KT",
            .label = label,
            .changes = changes,
            .code = code,
            .status = kRefused,
            .fault = "IVTIGH2KT: " + fault,
            .at = code == 13 || code == 11           ? kBom
                  : code / 10 == 3 || code / 10 == 6 ? kSideInfo
                                                     : kFrontInfo};
}

// The detailed model with a first foot V48 as long as its bay or longer: it goes without the six
// ribs beside it, said.
parttest::Row firstFootRow(const char* label, const char* changes, const std::string& foot, const std::string& bay) {
    parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 28 + 3 + 18, 2 * 4 + 4, label, changes);
    row.note = "left out the six ribs beside the first foot (the first foot V(48) = " + foot +
               " not shorter than its bay V(49) - V(45)/2 = " + bay + ": they have no room)";
    return row;
}

// The values that are not lengths: the angles and the count of the flange holes.
// The screw standing apart from the housing, left out by the models.
const char* const kScrewApart =
    "left out the screw (V(86) = 24 across at x = -V(87) = 132.5, y = -V(88) = -80, its top at V(31)/2 + "
    "V(86)/2 - V(50) - V(51)/2 = -178 below the housing's bottom face -V(31) = -140, misses the ribs, pads and "
    "block beside the feet: it stands apart)";

// The screw head below the middle plate, in the lower cover's depth, over the cover's bay beside the
// second foot: it touches nothing there.
const char* const kScrewInBay =
    "left out the screw (V(86) = 19.5 across at x = -V(87) = 82, y = -V(88) = -80, its top at V(31)/2 + "
    "V(86)/2 - V(50) - V(51)/2 = -158.75 clear of the middle plate (-(V(31) - V(51))/2 = -31.5 down to "
    "-(V(31) + V(51))/2 = -151.5), misses the covers' outline, the ribs, pads and block beside the feet: it "
    "stands apart)";

// The screw head within the middle plate's depth, below the plate's lower side: it touches nothing.
const char* const kScrewUnderPlate =
    "left out the screw (V(86) = 24 across at x = -V(87) = 140, y = -V(88) = -120, its top at V(31)/2 + "
    "V(86)/2 - V(50) - V(51)/2 = -143 within the depth of the middle plate (-(V(31) - V(51))/2 = -45 down to "
    "-(V(31) + V(51))/2 = -165), misses its outline, the ribs, pads and block beside the feet: it stands apart)";

const std::vector<int> kNotLengths{29, 30, 44, 53, 60, 85};
constexpr parttest::Scale kTenth{"tenth", 0.1};

const parttest::Table kTable(
    "IVTIGH2KT",
    {
        front("IVTIGH2KT", 21),
        front("IVTIGH2KT", 23),
        front("IVTIGH2KT", 71),
        front("IVTIGH2KT", 73),
        side("IVTIGH2KT", 31),
        side("IVTIGH2KT", 41),
        side("IVTIGH2KT", 51),
        side("IVTIGH2KT", 61),
        // The simplified model: two side components (four solids at a flanged end, five at a plain
        // one), the housing's group of three (foot plate, housing, the light-grey cylinder in its
        // bore) and the hexagon body's cylinder. The notches and bores are mesh-Boolean
        // differences.
        // The coloured model: the two side components (at a flanged end V30 = 4 red sleeves, the end
        // disc, the plate, three ribs and the cut collar; five solids at a plain end) and the
        // housing's 50 entries for " 8 " (46 for "1L ", without the 4 red sleeves): 34 plates, pads
        // and ribs, 3 ledge blocks and 6 rib groups of 3 prisms in "solid_surface_DeepSkyBlue4",
        // the screw's 4 solids and the 2 cylinders in "solid_surface_Azure3". The collars are
        // mesh-Boolean differences.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4),
        coloured("IVTIGH2KT-1L", 2 * 5 + 34 + 3 + 18, 0),
        // With the +y side V55 = 20 below the +x end's top V32 - V35 - V26 = 30 the housing's outline
        // is stepped there instead of cut by the slanted edge.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "stepped", "V(55) = 20"),
        // With V65 = 60 the third ledge block's edges V65/2 - V27 lie in line with the band end
        // -V67/2: the four ribs at the -x end between them have no width (they came out flat),
        // left out and named.
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 30 + 3 + 18, 2 * 4 + 4, "endribsinline", "V(65) = 60");
            row.note =
                "left out the four ribs at the -x end (V(65)/2 - V(27) = -20 in line with the band end -V(67)/2 = "
                "-20: they have no width)";
            return row;
        }(),
        model("IVTIGH2KT", 12),
        model("IVTIGH2KT-6L", 14),
        model("IVTIGH2KT-1L", 14),
        model("IVTIGH2KT-7V", 13),
        model("IVTIGH2KT-7H", 13),
        // The simplified model: its outlines crossing themselves, its plate's holes just past the
        // plate's rim and a plate reaching past the band are refused naming the values; the rules of the
        // detailed model hold for the values both read; no small end disc where V12 = 0.
        // (An underside on the axis, V18 = 0, whose outline crossed itself, lies above the housing's
        // lower side V76 and its lower outline edge V74, refused in every code.)
        // A +x end's top V32 - V35 - V26 = 73 just under the top level V55 = 75: the cover's slanted
        // edge meets the nearly level line to the end's top only far past its end (x = 247, past the
        // end face at 190), and the cover's edge runs straight to the line's end (the covers were not
        // built while the other codes drew the size).
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "levelend", "V(32) = 143"),
        // The +y side's slanted line ending at x = V(16) - V(81) = 40, behind the cover edge's start
        // V(52) = 90: the slanted cover edge meets the level beyond it (the covers were not built while
        // the other codes drew the size).
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "edgeonlevel", "V(81) = 160"),
        // The first foot's outer end on the lower end-face pad's inner face -V(15) + V(99) = -120.5, its
        // top V(22) - V(18) = -81.5 above the pad's lower face -84: the middle plate's outline ran back
        // along itself there (the coloured model built no plate while the other codes drew the size);
        // the plate is split there, its piece under the pad beside the foot a solid of its own.
        [] {
            parttest::Row row =
                coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18 + 1, 2 * 4 + 4, "footonpadface",
                         "V(15) = 141\nV(18) = 106.5\nV(45) = 111\nV(48) = 44.5\nV(49) = 145.5\nV(52) = 96\n"
                         "V(65) = 48\nV(99) = 20.5");
            row.at = Point{0, -106.5, -160};
            return row;
        }(),
        // The upper part's side -V(63)/2 = -106.5 on the upper end-face pad's inner face, the pad's top
        // V(27) + V(65)/2 = 77.5 above the top level V(55) = 75: the edge from the pad's top back to the
        // side ends on that face, and the plate runs straight up it (the coloured model built no plate
        // while the other codes drew the size).
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "sideonpadface",
                 "V(15) = 130.5\nV(27) = 57.5\nV(63) = 213"),
        // The same with the pad's edge -V(73) = -94.5 inside the side -V(63)/2 = -102 and the top level
        // V(55) = 60.5 below the pad's top 70: the pad's top runs in past the side and the edge back
        // from it ends on the pad's face below the top, the plate running on up the face past it.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "sideonpadfaceedgeinside",
                 "V(15) = 127\nV(55) = 60.5\nV(63) = 204\nV(73) = 94.5\nV(99) = 25"),
        // The plate's 45-degree slant from the lower pad's top at the left end -V(15) reaching the
        // upper pad's lower face at the inner left edge: the outline crosses itself (the coloured
        // model built no plate while the other codes drew the size). Just below it every code builds.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "slantbelowpad", "V(15) = 209.99"),
        refused("slantatpad", "V(15) = 210", 11,
                "the plate's slant at 45 degrees from the lower pad's top at the left end -V(15) = -210 reaches the "
                "inner left edge -V(49) = -140 at V(15) - V(49) + V(65)/2 - V(28) = 30: it must end below the upper "
                "pad's lower face V(27) - V(65)/2 = 30"),
        refused("slantatpad", "V(15) = 210", 21,
                "the plate's slant at 45 degrees from the lower pad's top at the left end -V(15) = -210 reaches the "
                "inner left edge -V(49) = -140 at V(15) - V(49) + V(65)/2 - V(28) = 30: it must end below the upper "
                "pad's lower face V(27) - V(65)/2 = 30"),
        // The narrow end -V(75) = -130 outside the inner left edge -V(49) = -116.5: the slant from the
        // lower pad's top (-180, -33.25) rises to 30.25 on that edge, under the upper pad's lower face
        // 31.75, across the narrow end's edge (at 16.75) and its corner up to -V(73). The plate is what
        // either covers (the coloured model built no plate while the other codes drew the size).
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "slantacrossnarrowend",
                 "V(15) = 180\nV(28) = 51.5\nV(49) = 116.5\nV(65) = 36.5"),
        // The pads' inner face -V(15) + V(99) = -141.5 outside the inner left edge -140: the narrow
        // end's lower corner from (-140, -40.5) to -V(75) = -148 cuts across the lower pad's top -32,
        // and the slant from that top crosses the narrow end's edge at -14.5 (likewise refused in the
        // coloured model alone).
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "narrowendacrosspad",
                 "V(15) = 165.5\nV(27) = 60.5\nV(28) = 52\nV(75) = 148"),
        // An inner left edge V(49) at or past the end face leaves no slant: the pads may meet on the end
        // face (V(65) = V(27) + V(28) = 110, refused at V(49) = V(15) before) but not run into each
        // other (the simplified model's outline crossed itself while the other codes drew the size).
        model("IVTIGH2KT", 12, "padsmeet", "V(49) = 160\nV(65) = 110"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padsmeet", "V(49) = 150\nV(65) = 110"),
        refused("padsoverlap", "V(49) = 160\nV(65) = 110.01", 13,
                "the end-face pads, V(65) = 110.01 high about V(27) = 50 and -V(28) = -60, must not run into each "
                "other on the end face"),
        refused("padsoverlap", "V(49) = 160\nV(65) = 110.01", 31, "the end-face pads, V(65) = 110.01 high"),
        // The lower pad's lower face -V(28) - V(65)/2 on the first foot's top -95 (V(28) = 75), over the
        // foot's outer end -130 (the pad from -150 to -126): the coloured model's plate beneath the pad
        // hung on the foot's corner alone and was not built, while the other codes drew the size. Every
        // code refuses it; half a unit above or below it builds.
        refused("padonfoottop", "V(28) = 75\nV(49) = 150", 11,
                "the lower pad's lower face -V(28) - V(65)/2 = -95 must not lie on the first foot's top V(22) - "
                "V(18) = -95 over the foot's outer end x = -130 (the pad from -V(15) = -150 to -V(15) + V(99) = "
                "-126): the housing's plate beneath the pad would hang on the foot's corner alone"),
        refused("padonfoottop", "V(28) = 75\nV(49) = 150", 21, "the lower pad's lower face -V(28) - V(65)/2 = -95"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padabovefoottop", "V(28) = 74.5\nV(49) = 150"),
        // The pads' inner face -V(15) + V(99) on the inner left edge -140 (V(99) = 10), which runs down
        // past the lower pad's upper face V(65)/2 - V(28) = -25 to V(65)/2 - V(27) = -30 (V(28) = 45):
        // the coloured model's plate ran back along itself there and was not built, while the other
        // codes drew the size. Every code refuses it; half a unit either side, or the edge ending above
        // the pad (V(28) = 60), builds.
        refused("padfaceonedge", "V(99) = 10\nV(28) = 45", 11,
                "the end-face pads' inner face -V(15) + V(99) = -140 must not lie on the inner left edge -V(49) = "
                "-140, which runs down past the lower pad's upper face V(65)/2 - V(28) = -25 to V(65)/2 - V(27) = "
                "-30: the housing's plate would run back along itself there"),
        refused("padfaceonedge", "V(99) = 10\nV(28) = 45", 13, "the end-face pads' inner face -V(15) + V(99) = -140"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padfacebesideedge", "V(99) = 10.5\nV(28) = 45"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padfacepastedge", "V(99) = 9.5\nV(28) = 45"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padfaceonedgeabove", "V(99) = 10"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padbelowfoottop", "V(28) = 75.5\nV(49) = 150"),
        // The upper part's side from (100, 40) to (110, 75) across the shoulder V(32) - 70 = 60 high,
        // stepped in to x = 240 - V(81): at 100 (V(81) = 140) it closes a pocket under the side (the
        // simplified model's outline crossed itself while the other codes drew the size); at 110 clear.
        model("IVTIGH2KT", 12, "shoulderclear", "V(32) = 130\nV(81) = 130"),
        refused("shoulderunderside", "V(32) = 130\nV(81) = 140", 13,
                "the upper part's side from the shaft end's level V(80) = 40 at x = V(16) - V(82) = 100 up to "
                "its top corner (110, 75) must pass clear of the shoulder at y = V(32) - V(26) - V(35) = 60"),
        refused("shoulderunderside", "V(32) = 130\nV(81) = 140", 21, "the upper part's side from the shaft end's"),
        // Top corners below V(55) (V(62) = 160): the side ends on the chamfer, at (108.889, 71.1111).
        refused("shoulderunderchamfer", "V(62) = 160\nV(32) = 130\nV(81) = 140", 13,
                "the upper part's side from the shaft end's level V(80) = 40 at x = V(16) - V(82) = 100 up to "
                "its top corner (108.889, 71.1111) must pass clear of the shoulder"),
        model("IVTIGH2KT", 12, "shoulderclearchamfer", "V(62) = 160\nV(32) = 130\nV(81) = 130"),
        // The side rising straight up from the shaft end's corner V(16) - V(82) = 110 = V(63)/2 under
        // the chamfer's lower corner (110, 70), below the top level V(55) = 75: the side ends on that
        // corner (it ran up past it to V(55) and back, the outline crossed, while the other codes drew
        // the size).
        // The top level V(55) on the top, the chamfer from (100, 100) down to (110, 90) passing through
        // the shaft end's corner (V(16) - V(82), V(80)) = (105, 95): it ends on that corner (the side
        // ran on up to the top and back down the chamfer, the outline crossed, while the other codes drew
        // the size).
        model("IVTIGH2KT", 12, "chamferthroughcorner", "V(55) = 100\nV(82) = 95\nV(80) = 95"),
        model("IVTIGH2KT", 12, "sideupunderchamfer", "V(62) = 160\nV(82) = 90"),
        front("IVTIGH2KT", 21, true, "sideupunderchamfer", "V(62) = 160\nV(82) = 90"),
        // The simplified model's shoulder steps in from the end face V(16) = 200 to
        // V(16) - V(81) + V(82) - V(83), then on to the step's corner (V(16) - V(83), V(80)) = (140, 40):
        // at or past the end face (V(81) = 40, 35) the shoulder has no length and the step meets the
        // end face first, which ends there (the shoulder stood out to x = 205 past the end face; with
        // the step falling to V(80) = 25 its outline crossed itself while the other codes drew it).
        shoulderModel("shoulderatend", "V(81) = 40"),
        shoulderModel("shoulderpastend", "V(81) = 35"),
        shoulderModel("steppastend", "V(81) = 35\nV(80) = 25"),
        front("IVTIGH2KT", 21, true, "steppastend", "V(81) = 35\nV(80) = 25"),
        // A shoulder on the shaft end's level V(80) = 30 ending at V(16) - V(81) + V(82) - V(83) = 130,
        // short of the step's corner at 140: the outline runs back along that level to the corner, which
        // is dropped (its outline crossed itself while the other codes drew the size).
        shoulderModel("shoulderonstep", "V(80) = 30\nV(81) = 110"),
        // The bores V(98) = 15 deep from the left end -V(15) = -135.5 end on the upper part's side
        // -V(63)/2 = -120.5, which runs across the upper bore beside the upper lug: the bore is cut a
        // hair past that side (the housing did not close, naming no value, while the other codes drew it).
        [] {
            parttest::Row row = model("IVTIGH2KT", 12, "boreonside",
                                      "V(15) = 135.5\nV(18) = 140.5\nV(19) = 202\nV(27) = 42\nV(37) = 164.5\n"
                                      "V(63) = 241\nV(76) = 107\nV(98) = 15");
            row.at = Point{0, -140.5, -160};
            return row;
        }(),
        // Top corners 61.25 below V(55) = 75: on the left the end face -V(15) runs down across the
        // corner's chamfer where the upper part's side V(63)/2 stands on it or past it (the simplified
        // model's outline crossed itself while the other codes drew the size); just inside it builds.
        // With no lugs (V(49) on the end face) the chamfer ends on it at 61.25, the ribs' line at 73
        // above it ending on the chamfer: every code draws it (the cover edge -V(75) = -130 standing out
        // past the end face as just inside).
        model("IVTIGH2KT", 12, "sideinsideleftend",
              "V(15) = 123\nV(46) = 70\nV(49) = 123\nV(62) = 168.5\nV(63) = 245.99"),
        model("IVTIGH2KT", 12, "sideonleftend", "V(15) = 123\nV(46) = 70\nV(49) = 123\nV(62) = 168.5\nV(63) = 246"),
        [] {
            parttest::Row row = front("IVTIGH2KT", 21, true, "sideonleftend",
                                      "V(15) = 123\nV(46) = 70\nV(49) = 123\nV(62) = 168.5\nV(63) = 246");
            row.extents = parttest::Extents{-130, -127, 200, 103};
            return row;
        }(),
        // A chamfer meeting the end face above that foot (at 94, the top level V(55) = 92 below it) ends
        // there: the end face rises to it, the side and the chamfer's foot past the end are left out,
        // the top level's edge runs out to the end face (every code refused the size); a chamfer
        // meeting the end face only at 64 is refused.
        [] {
            parttest::Row row =
                front("IVTIGH2KT", 21, true, "chamferonleftface", "V(15) = 106\nV(49) = 96\nV(75) = 90\nV(55) = 92");
            row.extents = parttest::Extents{-109, -123, 200, 103};
            return row;
        }(),
        model("IVTIGH2KT", 12, "chamferonleftface", "V(15) = 106\nV(49) = 96\nV(75) = 90\nV(55) = 92"),
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 12, 2 * 4 + 4, "chamferonleftface",
                                         "V(15) = 106\nV(49) = 96\nV(75) = 90\nV(55) = 92");
            row.note =
                "left out the six ribs beside the first foot (the first foot V(48) = 50 not shorter than its bay "
                "V(49) - V(45)/2 = 36: they have no room)";
            return row;
        }(),
        // With no lugs (V(49) past the end face) the end face runs straight on down to the lower lug:
        // a chamfer ending on it at 61 builds, the cover's slanted edge out to the face ending on the
        // chamfer; at 59 it passes through the upper hexagon holes (40 to 60), refused. Holes wholly
        // above it (V(27) = 72) have no end face left: every code goes without them, the coloured
        // model saying so.
        [] {
            parttest::Row row = front("IVTIGH2KT", 21, true, "chamferdownleftface",
                                      "V(15) = 106\nV(49) = 110\nV(75) = 90\nV(55) = 92\nV(62) = 134");
            row.extents = parttest::Extents{-109, -123, 200, 103};
            return row;
        }(),
        model("IVTIGH2KT", 12, "chamferdownleftface", "V(15) = 106\nV(49) = 110\nV(75) = 90\nV(55) = 92\nV(62) = 134"),
        refused("chamferpastholes", "V(15) = 106\nV(49) = 110\nV(75) = 90\nV(55) = 92\nV(62) = 130", 71,
                "the upper part's sides V(63)/2 = 110, with the top corners V(19) - V(18) - (V(63) - V(62))/2 = 55 "
                "below the top level V(55) = 92, at or outside the left end V(15) = 106: the upper hexagon bodies' "
                "holes V(95) = 20 about V(27) = 50 must lie on the end face below where the corner's chamfer ends on "
                "it, 59, or wholly above it"),
        [] {
            parttest::Row row = front("IVTIGH2KT", 21, true, "holesabovechamfer",
                                      "V(15) = 106\nV(49) = 110\nV(75) = 90\nV(55) = 92\nV(62) = 134\nV(27) = 72");
            row.extents = parttest::Extents{-109, -123, 200, 103};
            return row;
        }(),
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 12, 2 * 4 + 2, "holesabovechamfer",
                                         "V(15) = 106\nV(49) = 110\nV(75) = 90\nV(55) = 92\nV(62) = 134\nV(27) = 72");
            row.note =
                "left out the six ribs beside the first foot (the first foot V(48) = 50 not shorter than its bay "
                "V(49) - V(45)/2 = 46: they have no room); left out the two upper sleeves (their holes V(95) = 20 "
                "about V(27) = 72 lie wholly above where the left top corner's chamfer ends on the end face, 61: "
                "V(27) - V(95)/2 = 62)";
            return row;
        }(),
        refused("chamferbelowleftface", "V(15) = 106\nV(49) = 96\nV(75) = 90\nV(55) = 92\nV(62) = 140", 31,
                "the upper part's sides V(63)/2 = 110, with the top corners V(19) - V(18) - (V(63) - V(62))/2 = 60 "
                "below the top level V(55) = 92, at or outside the left end V(15) = 106"),
        // The slant from the feet's top at the upper part's side V(63)/2 rises to the right foot's edge
        // line V(45)/2 + V(46) = 120: on it or past it the slant has no length, the edge line comes down
        // to the feet's top and the inner edges run along it (past it every code refused the size, the
        // front views had drawn those edges down across the feet).
        front("IVTIGH2KT", 21, true, "sideonfootedge", "V(63) = 240\nV(62) = 220"),
        model("IVTIGH2KT", 12, "sideonfootedge", "V(63) = 240\nV(62) = 220"),
        front("IVTIGH2KT", 21, true, "sidepastfootedge", "V(63) = 260\nV(62) = 220\nV(22) = 30"),
        front("IVTIGH2KT-60", 71, true, "sidepastfootedge", "V(63) = 260\nV(62) = 220\nV(22) = 30"),
        model("IVTIGH2KT", 12, "sidepastfootedge", "V(63) = 260\nV(62) = 220\nV(22) = 30"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "sidepastfootedge",
                 "V(63) = 260\nV(62) = 220\nV(22) = 30"),
        // The lower rib falls at 45 degrees from the edges' end (90, -40) to the upper part's side,
        // which comes down from there to the feet's top. Reaching it at that top or below it (every
        // code refused the size; the front views ran the side back up and the rib across the feet),
        // the rib leaves the lower pads no height: the front views leave them out and end the rib on
        // the feet's top (on the side's foot at V(22) = 60, inside it at 70: 7 lines in width 2 where the
        // main set has 12).
        front("IVTIGH2KT", 21, true, "ribabovefeettop", "V(22) = 59.99"),
        front("IVTIGH2KT", 71, true, "ribonfeettop", "V(22) = 60"),
        model("IVTIGH2KT", 12, "ribonfeettop", "V(22) = 60"),
        frontCounts(21, "ribbelowfeettop", "V(22) = 70", {{"LINE w2 f1", 7}}),
        front("IVTIGH2KT", 21, true, "sidepastribabovefeettop", "V(63) = 250\nV(62) = 220\nV(22) = 44.99"),
        front("IVTIGH2KT", 21, true, "sidepastribonfeettop", "V(63) = 250\nV(62) = 220\nV(22) = 45"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "sidepastribonfeettop",
                 "V(63) = 250\nV(62) = 220\nV(22) = 45"),
        // The coloured model's sleeves V(98) long must outlast their two chamfers, 0.16 V(95) = 3.2 (at
        // 3.2 and below it failed while the other codes drew the size).
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "shortsleeves", "V(98) = 3.21"),
        refused("sleevesaschamfers", "V(98) = 3.2", 11,
                "the sleeves V(98) = 3.2 long in the holes V(95) = 20 must be longer than their two 45-degree "
                "chamfers"),
        refused("sleevesaschamfers", "V(98) = 3.2", 41, "the sleeves V(98) = 3.2 long"),
        // The hexagon bodies' pads V65 high about V27 and -V28. The upper one reaching past the top
        // y = 100 is cut there in the side views and both models (every code refused it). Its holes
        // V95 = 20 reaching past the top open there (95: view 4 cuts their circles, view 3 draws the
        // notches, the models notch the pad); just touching it (90) every code
        // refuses them, and their two notches must stay apart (17.3 wide at 95). A pad starting on the top has nothing
        // left (7VH, no holes: 119 builds, 120 is refused). The lower one ends at the underside at most: past it every
        // code refuses the size (the coloured housing's plate outline ran back over itself, the front views drew the
        // body in the air).
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padattop", "V(27) = 80"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padcut", "V(27) = 87"),
        model("IVTIGH2KT", 12, "padcut", "V(27) = 87"),
        side("IVTIGH2KT", 41, "padcut", "V(27) = 87"),
        side("IVTIGH2KT", 51, "padcut", "V(27) = 87"),
        side("IVTIGH2KT", 41, "padcutplain", "V(27) = 119\nT(97) = \"7VH\""),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "holesopen", "V(27) = 95"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "holesopen109", "V(27) = 109"),
        // The upper pad cut at the top with its edge -V(73) = -95 inside the upper part's side
        // -V(63)/2 = -110 covers that side's corner: the coloured model's middle plate runs the pad's
        // top on along the top (its outline crossed itself, the plate was not built).
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padovercorner", "V(27) = 95\nV(73) = 95"),
        model("IVTIGH2KT", 12, "holesopen", "V(27) = 95"),
        sideOpenHoles(106, "holesopen", "V(27) = 95"),
        [] {
            // Seen from above, each notch's three edges: 6 lines more than at V(27) = 87 (174).
            parttest::Row row = side("IVTIGH2KT", 31, "holesopen", "V(27) = 95");
            row.counts = {{"LINE", 180}};
            return row;
        }(),
        // The holes as near as they go (V94 just over V95): their notches stay 2.7 apart. At V94 = 18
        // the holes ran into each other below the top (view 4 drew them, the models failed or
        // refused): every code refuses that.
        sideOpenHoles(106, "holesopennear", "V(27) = 95\nV(94) = 20.01"),
        refused("holesopenmeet", "V(27) = 95\nV(94) = 18", 41,
                "the hexagon bodies' holes V(95) = 20, V(94) = 18 apart"),
        refused("holesattop", "V(27) = 90", 41,
                "the upper hexagon bodies' holes V(95) = 20 about V(27) = 90, against the top V(19) - V(18) = 100 "
                "that cuts their pad, must not just touch it: V(27) + V(95)/2 = 100"),
        // Holes wholly at or above the top (110: from 100 up) are not there: the pad ends below them.
        // The coloured model goes without the two upper sleeves (named), the simplified one without
        // their bores; view 4 draws the lower holes alone, the front views the lower hexagon body
        // alone (its 18 hidden lines: 22 of 40).
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 3 + 4, "holesovertop", "V(27) = 110");
            row.note =
                "left out the two upper sleeves (their holes V(95) = 20 about V(27) = 110 lie wholly at or "
                "above the top V(19) - V(18) = 100 that ends their pad: V(27) - V(95)/2 = 100)";
            return row;
        }(),
        model("IVTIGH2KT", 12, "holesovertop", "V(27) = 110"),
        [] {
            parttest::Row row = side("IVTIGH2KT", 41, "holesovertop", "V(27) = 110");
            row.counts = {{"CIRCLE", 2}};
            return row;
        }(),
        frontCounts(21, "holesovertop", "V(27) = 110", {{"LINE f4", 22}}),
        frontCounts(71, "holesovertop", "V(27) = 110", {{"LINE f4", 22}}),
        refused("notchesmeet", "V(27) = 95\nV(94) = 17", 13,
                "the upper hexagon bodies' holes V(95) = 20 about V(27) = 95, against the top V(19) - V(18) = 100 "
                "that cuts their pad, open it 17.3205 wide: that must be narrower than V(94) = 17, or the two "
                "notches meet"),
        refused("padontop", "V(27) = 120\nT(97) = \"7VH\"", 13,
                "the upper hexagon bodies' pad, V(65) = 40 high about V(27) = 120, must start below the top "
                "V(19) - V(18) = 100: V(27) - V(65)/2 = 100"),
        refused("padpasttop", "V(27) = 200", 11,
                "the upper hexagon bodies' pad, V(65) = 40 high about V(27) = 200, must start below the top "
                "V(19) - V(18) = 100: V(27) - V(65)/2 = 180"),
        refused("padpastunderside", "V(28) = 115", 21,
                "the lower hexagon bodies' pad, V(65) = 40 high about -V(28) = -115, must end above the underside "
                "-V(18) = -120: V(28) + V(65)/2 = 135"),
        refused("flatfeet13", "V(18) = 0", 13,
                "the screw at V88 = 80 must not lie lower than the underside V18 = 0 plus its head's radius"),
        // Holes 31 across on the circle 90 reach 45 + 15.5 = 60.5 from the axis, 0.5 past the plate's rim
        // at 60: less than the least wall 0.0075 V38 = 0.9 their bays would leave beside them.
        refused("holespastplate", "V(20) = 31", 13,
                "the flange hole V20 = 31 on the circle V11 = 90 at 45 degrees (V29 = 45, V30 = 4) across the rim "
                "of the side plate V38 = 120 must reach out of the plate by at least 0.0075 V38 = 0.9: it reaches "
                "0.5"),
        // The hole at 180 degrees (V29 = 0) on the circle 72.2 reaches 0.1 past the flat at -40, a
        // straight edge: its bay is cut and its sleeve kept (refused under the rim's least wall 0.9
        // before). On the circle 72.1, 0.05 past it, less than 0.0005 V38 = 0.06: refused in every code.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "bayatflat", "V(11) = 72.2\nV(29) = 0"),
        front("IVTIGH2KT", 21, true, "bayatflat", "V(11) = 72.2\nV(29) = 0"),
        refused("bayjustatflat", "V(11) = 72.1\nV(29) = 0", 11,
                "IVTIGH2KT_SOLID11_PART1: the flange hole V20 = 8 on the circle V11 = 72.1 at 180 degrees (V29 = 0, "
                "V30 = 4) across the flat "
                "of the side plate V38 = 120 at y = V42 - V41 = -40 (V43 = 40 wide, its sides slanting by V44 = 10 "
                "degrees) must reach out of the plate by at least 0.0005 V38 = 0.06: it reaches 0.05"),
        refused("bayjustatflat", "V(11) = 72.1\nV(29) = 0", 21,
                "the flange hole V20 = 8 on the circle V11 = 72.1 at 180 degrees (V29 = 0, V30 = 4) across the flat"),
        // Holes 12 across on the circle 110 cross the plate's rim by 1, 0.04 past their sleeves' bores
        // 0.84 V(20) (the sleeves cut back to the plate came apart into slivers, the STEP file held 93
        // solids for 85); on the circle 110.6 the holes at 135 and 225 degrees hold the corner where
        // the flat's side meets the rim 0.02 inside their bores (it held 89). The bays are cut and
        // those sleeves left out. Holes 16 across on the circle 107.5 and 8 across on the circle 115
        // keep that corner well inside their bores, the rim well past them: their sleeves are cut
        // and kept.
        sleevesLeftOut("sleevesapart", "110", "12", {1, 2, 3, 4}),
        sleevesLeftOut("sleevetips", "110.6", "12", {2, 3}),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "sleevescut16", "V(11) = 107.5\nV(20) = 16"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "sleevescut8", "V(11) = 115\nV(20) = 8"),
        refused("platepastband", "V(13) = 80", 13,
                "the side plate's thickness (V(14) - V(31))/2 - V(13) = -20 must be above 0: the pockets V(13) = 80 "
                "must end inside the side components"),
        refused("nocylinder13", "V(40) = 0", 13, "the lower circle V(40) = 0 must be above 0.001"),
        {.values = "IVTIGH2KT",
         .label = "nosmalldisc",
         .changes = "V(12) = 0",
         .code = 13,
         .at = kBom,
         .solids = 10,
         .styles = {{"solid_surface_deepskyblue4", 8}, {"solid_surface_lightgrey", 1}, {"solid_surface_lightgray", 1}}},
        // The side components' rib bar begins at the fixed 0.5 out and reaches (V14 - V31)/2 - V72
        // deep: at a hundredth of the set (0.4 deep) its profile turned back on itself and the
        // model had 1.1 times the volume of the set scaled; refused naming the values. At a tenth
        // (4 deep) the model is built.
        parttest::scaledCopy(refused("", "", 13,
                                     "IVTIGH2KT_SOLID13_PART1: the rib bar's depth (V14 - V31)/2 - V72 = 0.4 (V14 = "
                                     "3.2, V31 = 2, V72 = 0.2) must be more than the fixed 0.5 at which its profile "
                                     "starts"),
                             parttest::kHundredth, kNotLengths),
        parttest::scaledCopy(model("IVTIGH2KT", 12), kTenth, kNotLengths),
        // Pockets V13 through the side plate and a lug end V72 no further out than the rib bar's start
        // 0.5 from the housing's face put the side components inside the housing: the simplified
        // model refused them, the views and the coloured model drew them. Every code refuses them;
        // short of the limits both build, the coloured model's plate without its sleeves where it is
        // no thicker than their chamfers 0.16 V20.
        refused("pocketsthroughplate", "V(13) = 60", 21,
                "the side plate's thickness (V(14) - V(31))/2 - V(13) = 0 must be above 0: the pockets V(13) = 60 "
                "must end inside the side components"),
        // The lower end-face pad's inner face -V(15) + V(99) = -140 on the inner left edge -V(49), the
        // pad reaching down to -V(28) - V(65)/2 = -100 below the lower side's end -V(76) = -95: the
        // middle plate runs up the end face past the pad (the coloured model built no middle plate,
        // naming its values, while the other codes drew the size).
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "lowerpadonedge", "V(99) = 10\nV(28) = 80"),
        // Pockets whose sides lie on the walls -+V(50)/2 = -+100, the foot's chamfers ending above the
        // band's lower edge -60 at -50: the band's edge runs back up along the wall, with no fillet
        // at that corner (views 4 and 5 failed in the 2D routine naming no value, the others drew it).
        side("IVTIGH2KT", 41, "pocketsonwalls", "V(13) = 60\nV(31) = 180\nV(22) = 40"),
        side("IVTIGH2KT", 51, "pocketsonwalls", "V(13) = 60\nV(31) = 180\nV(22) = 40"),
        // A shaft-end edge at 45 degrees never meets the 45-degree line from the edges' end (the
        // front views failed in the 2D routine naming no value, the other codes drew it).
        refused("shaftedgeat45", "V(81) = 110", 21,
                "the shaft end's edge from x = V(16) - V(82) = 100, y = V(80) = 40 to x = V(16) - V(81) = 90, y = "
                "-V(26) - V(35) + V(32) = 30 must not run at 45 degrees"),
        refused("shaftedgeat45", "V(81) = 110", 11, "the shaft end's edge from x = V(16) - V(82) = 100"),
        refused("lugendinhousing", "V(72) = 59.5", 31,
                "the rib bar's depth (V(14) - V(31))/2 - V(72) = 0.5 (V(14) = 320, V(31) = 200, V(72) = 59.5) must "
                "be more than the fixed 0.5 out from the housing's face at which it starts"),
        refused("lugendinhousing11", "V(72) = 59.5", 11,
                "the rib bar's depth (V(14) - V(31))/2 - V(72) = 0.5 (V(14) = 320, V(31) = 200, V(72) = 59.5) must "
                "be more than the fixed 0.5 out from the housing's face at which it starts"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "lugendoutside", "V(72) = 59"),
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 4, "nosleeves", "V(13) = 59.5");
            for (const char* side : {"1", "2"})
                row.note.append(row.note.empty() ? "" : "; ")
                    .append("left out the flange holes' sleeves of side ")
                    .append(side)
                    .append(
                        " (the plate's thickness (V(14) - V(31))/2 - V(13) = 0.5 is no longer than their two "
                        "chamfers 0.16 V(20) = 1.28)");
            return row;
        }(),
        model("IVTIGH2KT", 12, "thinplate", "V(13) = 59.5"),
        // Modes other than 1 and 3 leave the set empty; a view beyond 7 after the information entity.
        {.values = "IVTIGH2KT", .code = 15, .status = kNotServed},
        {.values = "IVTIGH2KT", .code = 22, .status = kNotServed},
        {.values = "IVTIGH2KT", .code = 81, .status = kNotServed, .at = kOrigin},
        // The outline fillets V(89) of radius 0: sharp corners in the side and plan views.
        side("IVTIGH2KT", 31, "nofillets", "V(89) = 0"),
        // The lower edge of views 3 and 6 runs out from the spigot edge V(57)/2 = 80 to the foot step
        // V(62)/2 and the top V(63)/2: a run of no length failed in the fillet at its end (error 123
        // in ARCF2E), naming no value; then those views refused it while the other codes drew it.
        // The step (or the top's edge) now rises from the spigot edge's corner, the run left out.
        // (The top level V(55) = 65 keeps the top corners, 30 below the top at 100, above it.)
        side("IVTIGH2KT", 61, "spigotonstep", "V(62) = 160\nV(55) = 65"),
        side("IVTIGH2KT", 31, "spigotonstep", "V(62) = 160\nV(55) = 65"),
        // A foot step 0.00025 off the spigot edge, within the kernel's tolerance: views 3 and 6
        // refused it while the other codes drew it; now they take it for none, as on the edge.
        side("IVTIGH2KT", 31, "steponspigotedge", "V(62) = 160.0005\nV(55) = 65"),
        side("IVTIGH2KT", 61, "steponspigotedge", "V(62) = 160.0005\nV(55) = 65"),
        // A top V(63) = 160 under the top face V(62) = 200 has no chamfers, its edge the top's: on the
        // spigot edge V(57)/2 = 80 the lower edge has no length there either.
        side("IVTIGH2KT", 31, "spigotontop", "V(63) = 160"),
        side("IVTIGH2KT", 61, "spigotontop", "V(63) = 160"),
        {.values = "IVTIGH2KT",
         .label = "shortstep",
         .changes = "V(62) = 160.5\nV(55) = 65",
         .code = 31,
         .at = kSideInfo},
        side("IVTIGH2KT", 41, "nofillets", "V(89) = 0"),
        // The foot plate at the feet V(25) no wider than the top face V(51) = 120: refused by the
        // views that draw it as by the simplified model.
        refused("nofoot", "V(25) = 0", 31,
                "IVTIGH2KT_VIEW36_B: the foot plate's width at the feet V25 = 0 must be greater than V51 = 120"),
        refused("nofoot", "V(25) = 120", 51,
                "IVTIGH2KT_VIEW45: the foot plate's width at the feet V25 = 120 must be greater than V51 = 120"),
        // The body's end face as wide as the body V(31) = 200 or wider: a plain end without the
        // chamfers (V31 - V33)/2, in every code (they were refused); the second shaft end's form
        // "60" leaves out both recesses of the front view.
        side("IVTIGH2KT", 51, "wideface", "V(33) = 210"),
        front("IVTIGH2KT", 21, true, "wideface", "V(33) = 210"),
        front("IVTIGH2KT-60", 21, true, "wideface", "V(33) = 200"),
        side("IVTIGH2KT-60", 51, "wideface", "V(33) = 260"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "wideface", "V(33) = 210"),
        // A housing narrower than the top face V(51) = 120 leaves the covers beside it no thickness:
        // refused in every code; the end face V(33) = 180 wider than a housing V(31) = 130 draws.
        refused("coverless", "V(31) = 100", 51, "the top face's width V(51) = 120 must be below V(31) = 100"),
        side("IVTIGH2KT", 51, "narrowhousing", "V(31) = 130"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "narrowhousing", "V(31) = 130"),
        // The inner edges' start on the end face leaves the coloured model's ledge no height (its
        // blocks and rib groups were not built, naming no value): every code refuses it.
        refused("flatledge", "V(76) = 70", 11,
                "the inner edges' start V76 = 70 must not lie on the end face V35 + V26 = 70: the model's ledge "
                "between them has no height"),
        // Inner vertical edges ending inside the circle C1 stand inside it, its arcs ending on their
        // lines (the front views refused them while every other code drew the size); edges starting
        // inside it below the axis are refused in every code.
        front("IVTIGH2KT", 71, true, "edgesinsidec1", "V(56) = 58.5"),
        // Inner vertical edges ending inside the circle C2 (below 44.721 at V(58)/2 = 40 from the axis)
        // leave nothing of them above it: the front views leave them out (they refused the size while
        // the models built it); just above C2 they still run down to it.
        front("IVTIGH2KT", 21, true, "edgesinsidec2", "V(56) = 42.5"),
        front("IVTIGH2KT", 71, true, "edgesinsidec2", "V(56) = 42.5"),
        model("IVTIGH2KT", 12, "edgesinsidec2", "V(56) = 42.5"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "edgesinsidec2", "V(56) = 42.5"),
        front("IVTIGH2KT", 21, true, "edgesabovec2", "V(56) = 44.8"),
        // The side components' middle rib (the coloured model) and lug (the simplified one) run from
        // the plate's circle, 44.721 out at V(36)/2 = 40, to V(56): a hundredth above it they came out
        // flat (the part failed naming no value), and on it they have no outline. Within a thousandth
        // of the circle's radius a piece that comes out flat is left out, said; just past that it
        // builds.
        [] {
            // Built, the two ribs come out flat: the STEP file goes without them.
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "ribonplate", "V(56) = 44.725");
            row.stepSolids -= 2;
            row.note =
                "left out rib 2 of side 1 (V(56) = 44.725 on the plate's circle V(38) at 44.7214 across the "
                "rib's width V(36): it has no height); left out rib 2 of side 2 (V(56) = 44.725 on the "
                "plate's circle V(38) at 44.7214 across the rib's width V(36): it has no height)";
            return row;
        }(),
        [] {
            parttest::Row row = model("IVTIGH2KT", 10, "lugoncircle", "V(56) = 44.72136");
            row.note =
                "left out the lug of side 1 (V(56) = 44.7214 on the plate's circle V(38) at 44.7214 across "
                "the bar's width V(36): it has no height); left out the lug of side 2 (V(56) = 44.7214 on "
                "the plate's circle V(38) at 44.7214 across the bar's width V(36): it has no height)";
            return row;
        }(),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "ribpastplate", "V(56) = 44.8"),
        model("IVTIGH2KT", 12, "lugpastcircle", "V(56) = 44.8"),
        // The inner edges' start V76 inside the circle C1 (which they meet at 69.282) leaves them no
        // length below it: the front views end C1 on their slanted lower parts instead, and every
        // code draws it, just inside and well inside. The coloured model's covers end on that side
        // below their bore V40 about -V41, down to 65: at 65 every code refuses it.
        model("IVTIGH2KT", 12, "startinsidec1", "V(76) = 69.282"),
        // (The left boss's top V36/2 + T1 + V65 rises with T1 = V18 - V76, to 130.718 and 134.9.)
        frontUpTo(21, 130.718, "startinsidec1", "V(76) = 69.282"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "startwellinsidec1", "V(76) = 65.1"),
        frontUpTo(21, 134.9, "startwellinsidec1", "V(76) = 65.1"),
        frontUpTo(71, 134.9, "startwellinsidec1", "V(76) = 65.1"),
        refused("boreonlowerside", "V(76) = 65", 13,
                "the covers' bore V(40) = 30 about y = -V(41) = -50 must end above their lower side -V(76) = -65: "
                "V(41) + V(40)/2 = 65 reaches it"),
        refused("boreonlowerside", "V(76) = 65", 21, "the covers' bore V(40) = 30"),
        // A foot hole whose edge falls on its pad's end (the coloured model failed naming no value,
        // then every code refused it): the pad's face ends a hair beyond the edge of a hole inside it
        // (the left pad, -122 .. -78, and the hole -92 .. -78; the right pad 75 .. 105 and the hole
        // 75 .. 89) and a hair short of one beside it (the left pad -108 .. -92), and every code draws
        // it. A hole reaching across the whole pad, its edge on the farther end, would cut it apart:
        // every code refuses it.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "holeonpadend", "V(48) = 44"),
        side("IVTIGH2KT", 61, "holeonpadend", "V(48) = 44"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "holeonrightpadend", "V(23) = 93"),
        side("IVTIGH2KT", 41, "holeonrightpadend", "V(23) = 93"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "holebesidepadend", "V(48) = 16"),
        refused("holeacrosspad", "V(21) = 30", 11,
                "the foot hole V(21) = 30 at x = 90 must not reach across the whole of its lower-face pad, the right "
                "one, V(47) = 30 long about x = 90, from x = 75 to 105: it would cut the pad apart"),
        refused("holeacrosspad", "V(21) = 30", 61,
                "the foot hole V(21) = 30 at x = 90 must not reach across the whole"),
        // The top face V(62) as wide as the upper part V(63) or wider has no chamfers: the top runs
        // across the upper part's whole width in every code (a wider one was refused, its chamfers
        // turning outwards); the foot step V(62)/2 below stays where it is.
        front("IVTIGH2KT", 21, true, "widetop", "V(62) = 230"),
        side("IVTIGH2KT", 31, "widetop", "V(62) = 230"),
        side("IVTIGH2KT", 41, "widetop", "V(62) = 230"),
        side("IVTIGH2KT", 61, "widetop", "V(62) = 230"),
        model("IVTIGH2KT", 12, "widetop", "V(62) = 230"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "widetop", "V(62) = 230"),
        // A narrower upper part V(63) = 176 under the top face V(62) = 200: the same top, 176 wide.
        front("IVTIGH2KT", 71, true, "narrowupper", "V(63) = 176"),
        model("IVTIGH2KT", 12, "narrowupper", "V(63) = 176"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "narrowupper", "V(63) = 176"),
        // The screw head V(86) = 24 below the underside V(18) = 120: at its radius under it the head
        // still touches the housing; lower it stood apart in the simplified model, refused in every code.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "screwontouch", "V(88) = 132"),
        refused("screwapart", "V(88) = 132.5", 11,
                "the screw at V88 = 132.5 must not lie lower than the underside V18 = 120 plus its head's radius "
                "V86/2 = 12: below it the head no longer reaches the housing"),
        refused("screwapart", "V(88) = 132.5", 71, "the screw at V88 = 132.5 must not lie lower than the underside"),
        front("IVTIGH2KT", 21, true, "flushtop", "V(62) = 220"),
        side("IVTIGH2KT", 31, "flushtop", "V(62) = 220"),
        model("IVTIGH2KT", 12, "flushtop", "V(62) = 220"),
        // The inner left edge -V(49) between the lugs at the end face -V(15): at or past the end face
        // the lugs stand out by nothing and the side runs straight along it (refused once, the
        // front views having drawn the flanks crossed); the feet's bay ends at the end face.
        front("IVTIGH2KT", 71, true, "flushlugs", "V(49) = 150"),
        model("IVTIGH2KT", 12, "flushlugs", "V(49) = 150"),
        front("IVTIGH2KT", 21, true, "lugspast", "V(49) = 165"),
        model("IVTIGH2KT", 12, "lugspast", "V(49) = 165"),
        // The lower lug on the end face (V(49) at V(15)) wholly below the underside's slant from the
        // first foot's outer end (-85, -120) at 45 degrees, which meets the end face at -55: the lug
        // (-100 .. -60) hangs from the housing, the underside running level in from its lower corner
        // to the slant at x = -65 (the side ran back up the end face over the lug, the outline crossed,
        // while the other codes drew the size). With flanks (V(49) = 140) its inner side rises along
        // the inner left edge to the slant, as before.
        model("IVTIGH2KT", 12, "luglowflush", "V(28) = 80\nV(23) = 60\nV(49) = 150"),
        // (The lug -90 .. -50 with its upper corner on the slant from (-80, -120), which meets the end
        // face at -50.)
        model("IVTIGH2KT", 12, "lugtoponslant", "V(28) = 70\nV(23) = 55\nV(49) = 150"),
        front("IVTIGH2KT", 21, true, "luglowflush", "V(28) = 80\nV(23) = 60\nV(49) = 150"),
        model("IVTIGH2KT", 12, "luglow", "V(28) = 80\nV(23) = 60"),
        // Flanks of 0.5 (V(49) = 149.5) with the lower lug's inner corner between the lugs below the
        // slant too: rising along the inner left edge the side ran back over that corner (the outline
        // crossed, while the other codes drew the size); the underside runs level in to the slant.
        model("IVTIGH2KT", 12, "luglowflanks", "V(28) = 80\nV(23) = 60\nV(49) = 149.5"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "lugspast", "V(49) = 165"),
        side("IVTIGH2KT", 31, "lugspastfoot", "V(49) = 165\nV(48) = 95"),
        front("IVTIGH2KT", 71, true, "shallowrecess", "V(49) = 149"),
        model("IVTIGH2KT", 12, "shallowrecess", "V(49) = 149"),
        // A shoulder step V80 - (V32 - V26 - V35) = 3 shorter than its two fillets V89 = 3: they
        // share it (error 123 in ARCF2E once); the spigot edge's drop V51 - V61 of no length is
        // drawn without its line and fillet.
        side("IVTIGH2KT", 51, "shortshoulder", "V(80) = 33"),
        side("IVTIGH2KT", 31, "flushspigot", "V(61) = 120"),
        side("IVTIGH2KT", 61, "flushspigot", "V(61) = 120"),
        // The position codes, the second code and the hexagon end view's size.
        front("IVTIGH2KT-6L", 21),
        side("IVTIGH2KT-6L", 41),
        front("IVTIGH2KT-1L", 71, false),
        side("IVTIGH2KT-1L", 31),
        side("IVTIGH2KT-1L", 41),
        front("IVTIGH2KT-7V", 21, false),
        front("IVTIGH2KT-7V", 71, false),
        side("IVTIGH2KT-7V", 31),
        side("IVTIGH2KT-7V", 41),
        side("IVTIGH2KT-7V", 61),
        front("IVTIGH2KT-7H", 21, false),
        front("IVTIGH2KT-7H", 71, false),
        side("IVTIGH2KT-7H", 31),
        side("IVTIGH2KT-7H", 51),
        side("IVTIGH2KT-7H", 61),
        front("IVTIGH2KT-7VH", 71, false),
        side("IVTIGH2KT-7VH", 31),
        side("IVTIGH2KT-7VH", 41),
        front("IVTIGH2KT-60", 21),
        side("IVTIGH2KT-60", 31),
        side("IVTIGH2KT-60", 51),
        side("IVTIGH2KT-60", 61),
        front("IVTIGH2KT-hex30", 71),
        // A code without its leading blank matches nothing.
        front("IVTIGH2KT", 21, false, "unblanked", R"(T(97) = "8")"),
        // Six holes (V30 = 6.9, truncated) 60 degrees apart, with the side plate's flat lowered to y = -50
        // clear of them all. At -40 the hole at 165 degrees, its top 45 cos 15 - 4 = 39.47 below the
        // axis, reaches 0.53 above the flat into the plate, a straight edge: its bay is cut there and
        // drawn (refused under the rim's least wall 0.9 before), its sleeve cut back to the plate.
        front("IVTIGH2KT", 21, true, "sixholes", "V(30) = 6.9\nV(41) = 60"),
        front("IVTIGH2KT", 21, true, "sixholesonflat", "V(30) = 6.9"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 6 + 4, "sixholesonflat", "V(30) = 6.9"),
        // The flange face's table holds 1 to 8 holes, in every code at a flanged end (the models built
        // nine, the side views drew them); the foot outline's slant has no run at 0 or 180 degrees.
        refused("noholes", "V(30) = 0.9", 21, "IVTIGH2KT_VIEW27_B: the hole count V30 = 0.9 is not between 1 and 8"),
        refused("nineholes", "V(30) = 9\nV(41) = 60", 71,
                "IVTIGH2KT_VIEW27_B: the hole count V30 = 9 is not between 1 and 8"),
        refused("nineholes", "V(30) = 9\nV(41) = 60", 13, "the hole count V30 = 9 is not between 1 and 8"),
        refused("nineholes", "V(30) = 9\nV(41) = 60", 31, "the hole count V30 = 9 is not between 1 and 8"),
        refused("flatslant", "V(85) = 0", 31,
                "IVTIGH2KT_VIEW36_B: the slant angle V85 = 0 is a multiple of 180 degrees: the slant's run has no "
                "value"),
        refused("backslant", "V(85) = 180", 61,
                "IVTIGH2KT_VIEW36_B: the slant angle V85 = 180 is a multiple of 180 degrees: the slant's run has no "
                "value"),
        // The front views' edges that end where they first meet the circles about the axis, C1
        // (V(37) across) and C2 (V(38)): an edge that misses its circle, ends before it or meets
        // it only behind its start is refused naming the circle's value and the edge's ends (the
        // view failed with an error of the 2D interface). A circle a little smaller still draws.
        // A circle C1 narrower than the plate V(38) is the collar flaring in behind the plate: what
        // ends on C1 ends on the plate's rim, the outer circle, and every code draws it (all refused it).
        front("IVTIGH2KT", 21, true, "tinycircle", "V(37) = 0.001"),
        // A circle wider than the inner edges reach holds their feet inside it too, in every code.
        refused("widecircle", "V(37) = 640", 71,
                "the inner edges' start V(76) = 95 lies inside the circle V(37) = 640 (it meets the inner edges "
                "V(58)/2 = 40 from the axis at 317.49): their feet at x = -+65, y = -V(18) = -120 must lie outside it"),
        refused("widecircle", "V(37) = 640", 11, "the inner edges' start V(76) = 95 lies inside the circle"),
        // (A flat below the plate is refused by the side plate's rule, which every view checks.)
        refused("lowcentre", "V(41) = 200", 21,
                "the side plate's flat at y = V42 - V41 = -190, V43 = 40 wide, its sides slanting by V44 = 10 "
                "degrees out to x = +-V45/2 = 60, must cut the plate's circle V38/2 = 60 by more than 0.01: it lies "
                "190 below the axis"),
        front("IVTIGH2KT", 21, true, "smallercircle", "V(37) = 150"),
        // The outer edges' slant V(60) runs by its tangent in every view: at 90 degrees it has no
        // value and is refused naming it; at 0 the edges are straight (the side views draw the bore
        // area's lower edges without their slanted part). The inner edges' slant V(85) runs by its
        // tangent in the front views alone: the others draw 90 degrees.
        side("IVTIGH2KT", 41, "straightedges", "V(60) = 0"),
        side("IVTIGH2KT", 51, "straightedges", "V(60) = 0"),
        refused("steepedges", "V(60) = 90", 21,
                "IVTIGH2KT_VIEW27: the outer edges' slant V(60) = 90 must lie strictly between -90 and 90 degrees"),
        refused("steepedges", "V(60) = 90", 31,
                "IVTIGH2KT_VIEW36_B: the outer edges' slant V(60) = 90 must lie strictly between -90 and 90 "
                "degrees"),
        refused("steepedges", "V(60) = 90", 41,
                "IVTIGH2KT_VIEW45: the outer edges' slant V(60) = 90 must lie strictly between -90 and 90 degrees"),
        refused("steepedges", "V(60) = 90", 61,
                "IVTIGH2KT_VIEW36: the outer edges' slant V(60) = 90 must lie strictly between -90 and 90 degrees"),
        refused("steepinner", "V(85) = 90", 71,
                "IVTIGH2KT_VIEW27: the inner edges' slant V(85) = 90 must lie strictly between -90 and 90 degrees"),
        side("IVTIGH2KT", 31, "steepinner", "V(85) = 90"),
        // The simplified model refuses the same flank angle before it builds anything. A notch chord
        // longer than its circle (its angle's sine beyond 1) stays on the axis level, where a chord as
        // wide as the circle lies, its ends V(45) apart: every code builds it (all refused it). (V(46) =
        // 40 keeps the right foot's edge line where the lower rib meets it above the slant from the
        // feet's top.)
        refused("flatslant", "V(85) = 0", 13,
                "IVTIGH2KT_SOLID13: the flank angle V85 = 0 has a tangent of 0: the flanks divide by it"),
        model("IVTIGH2KT", 12, "widenotch", "V(45) = 170\nV(46) = 40"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "widenotch", "V(45) = 170\nV(46) = 40"),
        side("IVTIGH2KT", 41, "widenotch", "V(45) = 170\nV(46) = 40"),
        front("IVTIGH2KT", 21, true, "widenotch", "V(45) = 170\nV(46) = 40"),
        model("IVTIGH2KT", 12, "chordasdiameter", "V(45) = 160"),
        // The notch cuts the side plate off only with its flat's corners inside the plate and its
        // sides reaching the plate's rim: a flat below the plate (the notch cut the plate straight
        // at the chord instead) and a plate wider than the circle V37 of the sides' ends (the front
        // views end the edges beside the circles on the plate's rim before V37) are refused naming
        // the values; a flat of no width builds.
        // The side plate's flat, its sides slanting by V44 through x = +-V45/2: a side ending there
        // inside the plate's circle runs on to it in the coloured model's plate and cutting profile
        // (every code refused the size). A plate wider than the circle V37 of the simplified
        // model's notch holds the chord inside the plate: the notch goes on straight down from the
        // chord's ends past the rim, and every code builds it (all refused it).
        refused("flatpastplate", "V(41) = 200", 13,
                "the side plate's flat at y = V42 - V41 = -190, V43 = 40 wide, its sides slanting by V44 = 10 degrees "
                "out to x = +-V45/2 = 60, must cut the plate's circle V38/2 = 60 by more than 0.01: it lies 190 "
                "below the axis"),
        model("IVTIGH2KT", 12, "notchinplate", "V(38) = 180"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "notchinplate", "V(38) = 180"),
        front("IVTIGH2KT", 71, true, "notchinplate", "V(38) = 180"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "sidestocircle", "V(37) = 180\nV(38) = 160"),
        model("IVTIGH2KT", 12, "sidestocircle", "V(37) = 180\nV(38) = 160"),
        front("IVTIGH2KT", 21, true, "sidestocircle", "V(37) = 180\nV(38) = 160"),
        // The collar flares from the plate's rim V38/2 to V37/2: on one circle it has no width, and
        // each side component goes without it, said (the model failed naming no value).
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18 - 2, 2 * 4 + 4, "collaronrim", "V(38) = 160");
            row.note =
                "left out the collar of side 1 (V(37)/2 = 80 on the plate's rim V(38)/2 = 80: it has no width); left "
                "out the collar of side 2 (V(37)/2 = 80 on the plate's rim V(38)/2 = 80: it has no width)";
            return row;
        }(),
        model("IVTIGH2KT", 12, "collaronrim", "V(38) = 160"),
        model("IVTIGH2KT", 12, "pointedflat", "V(43) = 0"),
        // The shaft end's level V80 at or above the upper part's top level V55: the simplified
        // model's outline steps along V80 to the upper part's side (it ran back across the side and
        // was refused as crossing itself while every other code drew the size).
        model("IVTIGH2KT", 12, "shaftendattop", "V(80) = 75"),
        model("IVTIGH2KT", 12, "stepped", "V(55) = 20"),
        // The upper part's side V63/2 = 110 on the end face V15 with the upper lug's top V27 + V65/2
        // = 70 above the top level V55 = 60: the simplified model's side runs straight down the end
        // face (it ran back up it and was refused as crossing itself while every other code drew it).
        model("IVTIGH2KT", 12, "sideonendface", "V(15) = 110\nV(75) = 100\nV(55) = 60\nV(48) = 40"),
        // The inner edges' start on the underside (or below it, taken there): their slanted lower
        // parts have no length, the lower outline edge -V74 = -90 meets their lines along V85 through
        // the feet, and the right foot's edge runs along the underside to the shaft end's face (the
        // front views failed in the 2D routine naming no value, then every code refused it). The view
        // reaches from the centre lines 3 below the underside to 3 above the top -95 + 220 = 125.
        [] {
            parttest::Row row = front("IVTIGH2KT", 21, true, "edgesonunderside", "V(18) = 95");
            row.at = Point{0, -95};
            row.extents = parttest::Extents{-153, -98, 200, 128};
            return row;
        }(),
        [] {
            parttest::Row row = front("IVTIGH2KT", 71, true, "edgesbelowunderside", "V(18) = 95\nV(76) = 100");
            row.at = Point{0, -95};
            row.extents = parttest::Extents{-200, -101, 153, 128};
            return row;
        }(),
        // With the lower outline edge V(74) below such an underside too, it runs along the underside,
        // the body beside the shaft end down to it (every code refused the size; the front views had
        // failed in the 2D routine naming no value).
        // (So too with the feet's top above the lower rib, which then ends on it: every code refused
        // that.)
        [] {
            parttest::Row row = front("IVTIGH2KT", 21, true, "edgesoverunderside", "V(18) = 80.5");
            row.at = Point{0, -80.5};
            row.extents = parttest::Extents{-153, -90, 200, 142.5};
            return row;
        }(),
        {.values = "IVTIGH2KT",
         .label = "edgebelowunderside",
         .changes = "V(74) = 130\nV(76) = 125",
         .code = 21,
         .at = kFrontInfo},
        {.values = "IVTIGH2KT",
         .label = "edgeonunderside",
         .changes = "V(74) = 120\nV(76) = 120",
         .code = 71,
         .at = kFrontInfo},
        {.values = "IVTIGH2KT-60",
         .label = "edgebelowunderside",
         .changes = "V(74) = 130\nV(76) = 125",
         .code = 51,
         .at = kFrontInfo},
        model("IVTIGH2KT", 12, "edgebelowunderside", "V(74) = 130\nV(76) = 125"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "edgebelowunderside", "V(74) = 130\nV(76) = 125"),
        [] {
            parttest::Row row = front("IVTIGH2KT", 21, true, "edgesjustoverunderside", "V(18) = 90.5");
            row.at = Point{0, -90.5};
            row.extents = parttest::Extents{-153, -93.5, 200, 132.5};
            return row;
        }(),
        [] {
            parttest::Row row = model("IVTIGH2KT", 12, "edgesoverunderside", "V(18) = 80.5");
            row.at = Point{0, -80.5, -160};
            return row;
        }(),
        [] {
            parttest::Row row = model("IVTIGH2KT", 12, "edgesonunderside", "V(18) = 95");
            row.at = Point{0, -95, -160};
            return row;
        }(),
        [] {
            parttest::Row row =
                coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "edgesbelowunderside", "V(18) = 95\nV(76) = 100");
            row.at = Point{0, -95, -160};
            return row;
        }(),
        [] {
            parttest::Row row = model("IVTIGH2KT", 12, "edgesaboveunderside", "V(18) = 96");
            row.at = Point{0, -96, -160};
            return row;
        }(),
        // (The right foot's edge line V45/2 + V46 kept at the edges beside the circles V52 = 90.)
        refused("pointednotch", "V(45) = 0\nV(46) = 90", 13,
                "the side plate's flat at y = V42 - V41 = -40, V43 = 40 wide, its sides slanting by V44 = 10 degrees "
                "out to x = +-V45/2 = 0, must have its sides run away from the axis to meet the plate's circle V38/2 "
                "= 60"),
        // The simplified model's notch running on straight down from its sides' ends: the chord V45 =
        // 158 of the circle V37 = 160 puts them at (+-79, -12.6), past the plate's rim V38/2 = 75 that
        // the other codes' sides reach.
        model("IVTIGH2KT", 12, "notchpastrim", "V(38) = 150\nV(45) = 158"),
        // The underside's flanks between the feet and the lugs' sloped sides at the -x end meet before
        // they reach the underside and V(49): the housing's outline ends them in a wedge there.
        model("IVTIGH2KT", 12, "feetwedge", "V(24) = 139.5"),
        // The second foot inside the foot plate's waist (V24 - V23 = 9.5 +- V47/2, the waist out to
        // V58/2 = 40): it steps out of the waist's sides, and the waist carries the plate's end past it
        // (the simplified model alone refused it, the plate's outline crossing itself).
        model("IVTIGH2KT", 12, "footinwaist", "V(24) = 94.5"),
        model("IVTIGH2KT", 12, "lugwedge", "V(15) = 190"),
        // The first foot at -V23 = -158 reaching past the inner left edge -V49 = -140: the housing's
        // side runs straight down that edge onto the foot (the simplified model alone refused it).
        model("IVTIGH2KT", 12, "footpastleftend", "V(23) = 158"),
        // The first foot wholly beyond that edge (V23 - V48/2 = 140 = V49) joins the housing nowhere:
        // every code refuses it (the simplified model alone did, the views drew the hole outside the
        // body); a foot reaching inside it builds.
        refused("footbeyondleftend", "V(23) = 165", 21,
                "the first foot, V48 = 50 long about its hole x = -V23 = -165, must reach inside the inner left "
                "edge x = -V49 = -140: V23 - V48/2 = 140 must be below 140"),
        refused("footbeyondleftend", "V(23) = 165", 11,
                "the first foot, V48 = 50 long about its hole x = -V23 = -165, must reach inside"),
        model("IVTIGH2KT", 12, "footatleftend", "V(23) = 164.5"),
        // The inner left edge on the end face (no lugs) and the underside's slant from the first foot
        // reaching that face above the lower lug's corner: the side ends on the slant there (the
        // simplified model alone refused it, its outline running back up the end face).
        model("IVTIGH2KT", 12, "slantonendface", "V(49) = 150\nV(28) = 70"),
        // A recessed line -V(49) inside the first foot's outer end: the first foot, longer than its
        // bay, stands out under the lower side (every code refused it).
        model("IVTIGH2KT", 12, "recessinfoot", "V(49) = 82.5"),
        firstFootRow("recessinfoot", "V(49) = 82.5", "50", "22.5"),
        // The coloured housing's cover edges slant at V53: along y they have no tangent.
        refused("alongy", "V(53) = 90", 11,
                "IVTIGH2KT_SOLID11: the cover edges' slant V53 = 90 degrees has no tangent: it runs along y"),
        // The coloured housing's end plate without thickness and its lower-face pads without height
        // have no volume: refused before anything is built.
        refused("noendplate", "V(54) = 0", 11,
                "IVTIGH2KT_SOLID11: the end plate's thickness V(54) = 0 must be greater than 0"),
        refused("flatpads", "V(25) = 0", 11,
                "IVTIGH2KT_SOLID11: the lower-face pads' height V(25) = 0 must be greater than 0"),
        // The feet stand in their bays of the middle plate's lower side (the second's V46 = 60, the
        // first's V49 - V45/2 = 80): a longer one ran the plate's outline over itself (OpenCASCADE
        // read the plate inside out), and every code refuses it (the views and the simplified model
        // drew some); one a little shorter builds. The second as long as its bay leaves its eight
        // ribs no width: the coloured model goes without them, said (they were not built), and every
        // code draws it (the size was refused); the first as long is still refused.
        refused("longfoot", "V(47) = 120", 11, "the second foot V47 = 120 must not be longer than its bay V46 = 60"),
        refused("longfoot", "V(47) = 120", 13, "the second foot V47 = 120 must not be longer than its bay V46 = 60"),
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18 - 8, 2 * 4 + 4, "bayfoot", "V(47) = 60");
            row.note =
                "left out the eight ribs beside the second foot (the second foot V(47) = 60 as long as its "
                "bay V(46) = 60: they have no width)";
            return row;
        }(),
        model("IVTIGH2KT", 12, "bayfoot", "V(47) = 60"),
        front("IVTIGH2KT", 21, true, "bayfoot", "V(47) = 60"),
        side("IVTIGH2KT", 61, "bayfoot", "V(47) = 60"),
        // A first foot as long as its bay V49 - V45/2 = 80 or longer stands out under the lower side
        // past the bay's ends, the bay's sides straight down to its top (every code refused it, the
        // coloured model's plate outline crossed itself): the coloured model goes without the six
        // ribs beside it, said. The simplified model's foot plate, whose first foot about -V23 = -85
        // must end before the waist's far side V58/2 = 40, refuses a foot reaching past it in every
        // code; one ending just inside builds.
        firstFootRow("longfirstfoot", "V(48) = 200", "200", "80"),
        firstFootRow("bayfirstfoot", "V(48) = 80", "80", "80"),
        firstFootRow("footpastbay", "V(49) = 103.5", "50", "43.5"),
        model("IVTIGH2KT", 12, "longfirstfoot", "V(48) = 250"),
        side("IVTIGH2KT", 31, "longfirstfoot", "V(48) = 250"),
        {.values = "IVTIGH2KT", .label = "footpastbay", .changes = "V(49) = 103.5", .code = 21, .at = kFrontInfo},
        refused("footpastwaist", "V(48) = 251", 21,
                "the simplified model's foot plate's outline crosses itself with V23 = 85, V24 = 175, V25 = 260, "
                "V47 = 30, V48 = 251"),
        refused("footpastwaist", "V(48) = 251", 13, "IVTIGH2KT_SOLID13: the foot plate's outline crosses itself"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "shortfoot", "V(47) = 59"),
        // The last two rib groups stand from the recess top -V(73) to the left cover edge -V(75): in
        // line they have no height and are left out, said (the model failed naming no value).
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18 - 6, 2 * 4 + 4, "ribsinline", "V(73) = 130");
            row.note = "left out rib groups 5 and 6 (V(73) - V(75) = 0: the recess top on the left cover edge)";
            return row;
        }(),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "shortfirstfoot", "V(48) = 79"),
        // The boss ribs from the spigot edges V(57) to the inner edges V(58), and the six rib groups
        // (V(50) - V(61))/2 deep: in line they have no thickness or depth and are left out, said (the
        // model came out with flat solids or failed naming no value); past each other they build.
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 30 + 3 + 18, 2 * 4 + 4, "bossribsinline", "V(57) = 80");
            row.note =
                "left out the four boss ribs (the spigot edges V(57) = 80 in line with the inner edges V(58) = "
                "80: they have no thickness)";
            return row;
        }(),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "bossribsturned", "V(57) = 70"),
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3, 2 * 4 + 4, "ribgroupsflat", "V(61) = 200");
            row.note =
                "left out the six rib groups (the housing's walls V(50) = 200 as wide as the bore area V(61) = "
                "200: they have no depth)";
            return row;
        }(),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "ribgroupsturned", "V(61) = 210"),
        // The lower side rib stands at the housing's walls V(50), half-turned from the upper one: with
        // the walls past V(31) + (V(31) - V(51))/2 and clear of the last -x end rib and the first
        // block it stood apart below the housing; it is left out, said. On the end rib it builds.
        [] {
            parttest::Row row =
                coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18 - 1, 2 * 4 + 4, "siderib", "V(31) = 170\nV(46) = 50.5");
            row.note =
                "left out the lower side rib (V(50) = 200 beyond V(31) + (V(31) - V(51))/2 = 195: it would "
                "stand apart below the housing)";
            return row;
        }(),
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18 - 1, 2 * 4 + 4, "sideribwalls",
                                         "V(16) = 182\nV(50) = 240.5\nV(81) = 94.5");
            row.note =
                "left out the lower side rib (V(50) = 240.5 beyond V(31) + (V(31) - V(51))/2 = 240: it would "
                "stand apart below the housing)";
            return row;
        }(),
        // A top face wider than the upper part (V62 = 240) holds nothing there: the rib stood apart
        // (two pieces); rib groups 3 and 4 as wide as the upper part (V64 = 230) reach it and hold it.
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18 - 1, 2 * 4 + 4, "sideribwidetop",
                                         "V(31) = 170\nV(46) = 50.5\nV(62) = 240");
            row.note =
                "left out the lower side rib (V(50) = 200 beyond V(31) + (V(31) - V(51))/2 = 195: it would "
                "stand apart below the housing)";
            return row;
        }(),
        // The cover's corner on the upper part's side (V16 - V81 = 110 = V63/2) leaves the side ribs
        // no width: they came out flat; the model goes without both, said. Just off it they build.
        [] {
            parttest::Row row =
                coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18 - 2, 2 * 4 + 4, "sideribsnowidth", "V(81) = 90");
            row.note =
                "left out the side ribs (their corner x = 110 on the upper part's side V(63)/2 = 110 (V(16) - V(81) "
                "= 110): they have no width)";
            return row;
        }(),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "sideribsnarrow", "V(81) = 90.5"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "sideribontopribs",
                 "V(31) = 170\nV(46) = 50.5\nV(64) = 230"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "sideribonrib", "V(31) = 170\nV(46) = 59"),
        front("IVTIGH2KT", 21, true, "bossribsinline", "V(57) = 80"),
        // A block whose faces meet has no size and is left out, said (the model failed naming no
        // value): the third ledge block from -V(49) on the left cover edge -V(75), the first block
        // at the end face's level V32 - V35 - V26 on V80. A little apart, either way, both build.
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 2 + 18, 2 * 4 + 4, "ledgeinline", "V(49) = 130");
            row.note =
                "left out the third ledge block (-V(49) = -130 on the left cover edge -V(75) = -130: it has no "
                "length)";
            return row;
        }(),
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 33 + 3 + 18, 2 * 4 + 4, "blockflat", "V(26) = 40");
            row.note = "left out the first block (V(32) - V(35) - V(26) = 40 on V(80) = 40: it has no height)";
            return row;
        }(),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "ledgereversed", "V(49) = 125\nV(26) = 35"),
        // The screw head follows the walls V50: on a housing V31 thinner than them it lies below the
        // bottom face -V31, where only the ribs, pads and second block beside the feet still hold it.
        // Touching the rib beside the second foot (V87 = -132) or the block (V31 = 163) it builds;
        // just clear of them it stood apart (OpenCASCADE found two groups of solids), and every code
        // goes without it, the models naming it.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "screwonrib", "V(31) = 140\nV(87) = -132"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "screwonblock", "V(31) = 163\nV(87) = -144"),
        [] {
            parttest::Row row =
                coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "screwbelow", "V(31) = 140\nV(87) = -132.5");
            row.solids -= 4;
            row.stepSolids -= 4;
            row.styles["solid_surface_azure3"] = 2;
            row.note = kScrewApart;
            return row;
        }(),
        [] {
            parttest::Row row = model("IVTIGH2KT", 12, "screwbelow", "V(31) = 140\nV(87) = -132.5");
            row.solids -= 1;
            row.styles.erase("solid_surface_lightgray");
            row.note = kScrewApart;
            return row;
        }(),
        // Below the middle plate (V31 = 183 thinner than the walls) the head lies in the lower cover's
        // depth: touching the cover's tab beside the bay (V87 = -69.75) it builds; over the bay it
        // touched nothing and was left in the model as a piece apart (two groups of solids).
        // The covers' bay beside the second foot slants up to V52: with V52 = 73 inside the tab's edge
        // V45/2 = 73.5 the slant meets that edge on its way (the coloured model's covers crossed
        // themselves and were not built while the other codes drew the size).
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "bayslantontab", "V(45) = 147\nV(52) = 73"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "screwontab",
                 "V(31) = 183\nV(46) = 50\nV(86) = 19.5\nV(87) = -69.75"),
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "screwinbay",
                                         "V(31) = 183\nV(46) = 50\nV(86) = 19.5\nV(87) = -82");
            row.solids -= 4;
            row.stepSolids -= 4;
            row.styles["solid_surface_azure3"] = 2;
            row.note = kScrewInBay;
            return row;
        }(),
        [] {
            parttest::Row row =
                model("IVTIGH2KT", 12, "screwinbay", "V(31) = 183\nV(46) = 50\nV(86) = 19.5\nV(87) = -82");
            row.solids -= 1;
            row.styles.erase("solid_surface_lightgray");
            row.note = kScrewInBay;
            return row;
        }(),
        // A housing V31 = 210 thicker than the walls puts the head within the middle plate's depth
        // alone: touching the plate's lower side -V76 (V88 = 107) it builds; below it the head touched
        // nothing and was left in the model as a piece apart (two groups of solids).
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "screwonplate", "V(31) = 210\nV(87) = -140\nV(88) = 107"),
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "screwunderplate",
                                         "V(31) = 210\nV(87) = -140\nV(88) = 120");
            row.solids -= 4;
            row.stepSolids -= 4;
            row.styles["solid_surface_azure3"] = 2;
            row.note = kScrewUnderPlate;
            return row;
        }(),
        [] {
            parttest::Row row = model("IVTIGH2KT", 12, "screwunderplate", "V(31) = 210\nV(87) = -140\nV(88) = 120");
            row.solids -= 1;
            row.styles.erase("solid_surface_lightgray");
            row.note = kScrewUnderPlate;
            return row;
        }(),
        // Right of the second foot the simplified housing's underside rises by its flank, where the
        // coloured model's ribs and block still hold the screw head: on the flank (V87 = -130) it builds;
        // clear of it (V87 = -150) it stood apart in the simplified model alone (two groups of solids),
        // which now goes without it, naming it.
        model("IVTIGH2KT", 12, "screwonflank", "V(87) = -130\nV(88) = 100"),
        [] {
            parttest::Row row = model("IVTIGH2KT", 12, "screwpastflank", "V(87) = -150\nV(88) = 100");
            row.solids -= 1;
            row.styles.erase("solid_surface_lightgray");
            row.note =
                "left out the screw (V(86) = 24 across at x = -V(87) = 150, y = -V(88) = -100 misses the simplified "
                "housing's section and the foot plate from -V(23) - V(48)/2 = -110 to V(24) - V(23) + V(47)/2 = 105, "
                "V(22) = 25 above the underside -V(18) = -120: it stands apart)";
            return row;
        }(),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "screwpastflank", "V(87) = -150\nV(88) = 100"),
        front("IVTIGH2KT", 71, true, "screwbelow", "V(31) = 140\nV(87) = -132.5"),
        // The upper end-face pad's top V27 + V65/2 = 82 on the top level V55 = 82, its face -V15 + V48 = -94
        // right of the recess top -V73 = -121: the middle plate's outline ran out to -V73 and back along
        // that level (the model failed, naming the plate; the other codes drew the size). The spike of
        // no width is left out.
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padtoponlevel",
                                         "V(15) = 137\nV(18) = 98\nV(27) = 60\nV(55) = 82\nV(65) = 44\nV(73) = 121");
            row.at = parttest::Point{0, -98, -160};
            return row;
        }(),
        // End-face pads V65 high about y = V27 and -V28 past the band end -+V67/2 and the lower side
        // -V76 crossed the middle plate's outline (the model failed, the views drew them): the edges
        // they cross end on the pads' faces. 76.5: the upper pad below the band end, the lower one
        // below the lower side; 90: the lower pad above the band end too.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padspastband", "V(65) = 76.5"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padsacrossband", "V(65) = 90"),
        // The third ledge block's lower edge V65/2 - V27 below the lower pad's 45-degree corner turned
        // the middle plate's outline over itself (the coloured model alone refused it, naming no
        // rule): the crossing sides end where they cross. 70.5: the edge below the pad's upper face;
        // 56.5 with the left cover edge -V75 outside the side -V49: the slant crosses the corner.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "ledgebelowpad", "V(27) = 70.5"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "slantacrosscorner", "V(27) = 56.5\nV(75) = 140.5"),
        // The covers' slanted edge from (V52, V67/2) at V53 meeting the line down to (V16 - V81, V32 -
        // V35 - V26) only past that line's end folded the covers' outline (the coloured model alone
        // refused it, naming no rule): the edge runs straight to the line's end.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "slantpastlevel", "V(81) = 119.5"),
        // The hexagon bodies' holes V95 = 20 as high as their end-face pads cut them apart (the
        // coloured model failed, the views drew them): every code refuses it; a little higher builds.
        refused(
            "padsashole", "V(65) = 20", 21,
            "the hexagon bodies' holes V95 = 20 must be narrower than the end-face pads V65 = 20 that hold them: the "
            "holes would cut the pads apart"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padsoverhole", "V(65) = 20.5"),
        // Across the pads V51 the holes V95 stand V94 apart: at V51 = V94 + V95 they reach the pads'
        // sides (the coloured model built no pads, the views drew them); every code refuses it, a little
        // wider builds.
        refused("padsholesacross", "V(51) = 70", 31,
                "the hexagon bodies' holes V95 = 20, V94 = 50 apart, must lie inside the end-face pads V51 = 70 wide "
                "that hold them: V94 + V95 = 70 must be below V51"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padsholesinside", "V(51) = 70.5"),
        // A pad's two holes V95 = 30 stand V94 apart: overlapping (29) or a wall of the kernel's
        // tolerance between them (30.001), the simplified model refused them, the coloured model
        // failed and the views drew them; every code refuses them, a little wider builds.
        refused("hexholesmeet", "V(95) = 30\nV(94) = 29", 41,
                "the hexagon bodies' holes V(95) = 30, V(94) = 29 apart, must leave a wall between them: V(94) - "
                "V(95) = -1 must be wider than 0.001, or the bores of neighbouring holes run into each other"),
        refused("hexholesmeet", "V(95) = 30\nV(94) = 29", 11, "the hexagon bodies' holes V(95) = 30, V(94) = 29"),
        refused("hexholeswall", "V(95) = 30\nV(94) = 30.001", 11,
                "the hexagon bodies' holes V(95) = 30, V(94) = 30.001"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "hexholesapart", "V(95) = 30\nV(94) = 30.01"),
        // The inner edges' feet at V58/2 + tan(V85) (V18 - V76) = 85.5 outside the circle C1 (80) that
        // the front views end the ribs about it on: views 2 and 7 refused it naming the edge, the other
        // codes drew it, then every code refused it. The lines rising from the feet now end on the
        // ribs' lines along y = -+60 instead, which they meet inside the left end, the inner left edge
        // and the upper part's sides (110): every code draws it, and V85 = 70 (108.7) too; past
        // those sides (V85 = 72, 116.9) every code refuses it. On the circle (V76 = 80) it draws.
        model("IVTIGH2KT", 12, "edgesoutsidec1", "V(76) = 74.5"),
        // (The left boss's top V36/2 + T1 + V65 rises with T1, to 125.5 and 148.687.)
        frontUpTo(21, 125.5, "edgesoutsidec1", "V(76) = 74.5"),
        frontUpTo(71, 125.5, "edgesoutsidec1", "V(76) = 74.5"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "edgesnearsides", "V(85) = 70"),
        frontUpTo(21, 148.686933, "edgesnearsides", "V(85) = 70"),
        side("IVTIGH2KT", 41, "edgesnearsides", "V(85) = 70"),
        refused("edgespastsides", "V(85) = 72", 21,
                "the inner edges' feet, V(58)/2 = 40 from the axis and slanting out by tan(V(85)) (V(18) - V(76)) = "
                "76.9421, at 116.942, must meet the ribs along y = -+(V(36)/2 + V(63)/2 - V(52)) = -+60 (the circle "
                "V(37) = 160 between them) inside the ribs' ends V(15), V(49) and V(63)/2: 116.942 must be below "
                "110"),
        refused("edgespastsides", "V(85) = 72", 11, "the inner edges' feet, V(58)/2 = 40 from the axis"),
        model("IVTIGH2KT", 12, "edgesonc1", "V(76) = 80"),
        // The inner vertical edges x = -+V58/2 end on the circle C2 (V38 = 120) in the front views,
        // which refused edges clear of it naming the edge while the other codes drew them: every
        // code refuses them; on the circle they draw.
        refused("edgesoutsidec2", "V(58) = 121\nV(85) = 30", 31,
                "the inner vertical edges V(58)/2 = 60.5 from the axis must meet the circle V(38) = 120 that ends "
                "them"),
        refused("edgesoutsidec2", "V(58) = 121\nV(85) = 30", 21, "IVTIGH2KT_VIEW27: the edge from (-60.5, 85)"),
        side("IVTIGH2KT", 31, "edgesonc2", "V(58) = 120\nV(85) = 30"),
        // The edges beside the circles (to V52) past the right foot's edge line V45/2 + V46 = 120
        // ran back over the side (the views drew the lines crossing, the coloured model's covers
        // were not built; then every code refused them): the covers' bay beside the foot ends on
        // the line, which rises to the lower edge, the lower rib of no length, and every code
        // builds them. Where the end face's level V32 - V35 - V26 lies above the top level V55, the
        // covers' upper side rises on that line too: there every code refuses them.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "edgespastfoot", "V(52) = 130"),
        model("IVTIGH2KT", 12, "edgespastfoot", "V(52) = 130"),
        front("IVTIGH2KT", 21, true, "edgespastfoot", "V(52) = 130"),
        front("IVTIGH2KT", 71, true, "edgespastfoot", "V(52) = 130"),
        refused("edgespastfootraised", "V(52) = 121\nV(32) = 150", 11,
                "the edges beside the circles, to x = V(52) = 121, must not end past the right foot's edge line "
                "V(45)/2 + V(46) = 120 where the end face's level V(32) - V(35) - V(26) = 80 lies above the top "
                "level V(55) = 75"),
        // The lower side's end V16 - V79 inside that line leaves the side no length (the coloured
        // model's outline folded back): the slant from it to V16 - V78 crosses the line instead,
        // rising there to the lower outline edge V74 and the end face V35 + V26 (V79 = 120), or
        // falling to them and meeting the foot's edge (V74 = 110, V35 + V26 = 90 below the side
        // V76 = 95). Every code builds both, and a slant wholly inside the line (V78 = 80): the foot's
        // edge then meets the end face's level, rising or falling (V35 = 70: 120 on the underside
        // V18 it meets the foot's edge no more, and every code refuses it). A slant ending on the
        // second foot's end (V45 + V46 + V47)/2 = 105 leaves the coloured model's second block no
        // width: it goes without it.
        // The lower side's end V(16) - V(79) = 122 just outside the right foot's edge line 120 and the
        // slant from it running back inside that line to V(16) - V(78) = 115: the slant crosses the
        // foot's edge and ends on it there, in the covers as in the middle plate (the covers' outline
        // crossed itself and they were not built, while the other codes drew the size).
        // The covers' upper side from the upper part's side (110, 75) back in to (V(16) - V(81), V(32) -
        // V(35) - V(26)) = (100, 74), nearly level: the slanted edge from (90, 20) meets it only far
        // beyond the end face, before its start. The edge then runs straight to the side's end, as where
        // they meet past it (the covers' corner stood at x = 784 and they were not built, while the other
        // codes drew the size).
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "coversidebackinside", "V(32) = 144\nV(81) = 100"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "slantbackinside", "V(79) = 78\nV(78) = 85"),
        model("IVTIGH2KT", 12, "slantbackinside", "V(79) = 78\nV(78) = 85"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "sideinsidefoot", "V(79) = 120"),
        model("IVTIGH2KT", 12, "sideinsidefoot", "V(79) = 120"),
        front("IVTIGH2KT", 21, true, "sideinsidefoot", "V(79) = 120"),
        [] {
            parttest::Row row = side("IVTIGH2KT", 61, "sideinsidefoot", "V(79) = 120");
            row.counts = {{"LINE", 141}};
            return row;
        }(),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "slantfallsinsidefoot",
                 "V(79) = 120\nV(35) = 40\nV(74) = 110"),
        model("IVTIGH2KT", 12, "slantfallsinsidefoot", "V(79) = 120\nV(35) = 40\nV(74) = 110"),
        front("IVTIGH2KT", 21, true, "slantfallsinsidefoot", "V(79) = 120\nV(35) = 40\nV(74) = 110"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "modelslantfalls", "V(79) = 120\nV(35) = 60"),
        front("IVTIGH2KT", 21, true, "modelslantfalls", "V(79) = 120\nV(35) = 60"),
        side("IVTIGH2KT", 61, "slantfallsinsidefoot", "V(79) = 120\nV(35) = 40\nV(74) = 110"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "slantinsidefoot", "V(79) = 90\nV(78) = 80"),
        front("IVTIGH2KT", 21, true, "slantinsidefoot", "V(79) = 90\nV(78) = 80"),
        // In view 6 the lower side's end edge at V16 - V79 and the slant's at V16 - V78 go with them
        // (the main set draws 143 lines): 141 with the side of no length, 139 with the slant wholly
        // inside the line (V78 = 90: x = 110), whose end edge along -V93/2 starts on the foot's edge
        // line.
        [] {
            parttest::Row row = side("IVTIGH2KT", 61, "slantwhollyinsidefoot", "V(79) = 100\nV(78) = 90");
            row.counts = {{"LINE", 139}};
            return row;
        }(),
        // With the end face V35 + V26 = 110 below the side V76 = 95 the outline falls to the foot's
        // edge and meets it inside the line, where view 6 draws the edge: the slant (V79 = 120) at
        // x = 115.95 with its end edge at V16 - V78 = 160, or the end face's level (V79 = 100,
        // V78 = 90) at x = 111, the end edge along -V93/2 starting there.
        [] {
            parttest::Row row = side("IVTIGH2KT", 61, "slantfallstofoot", "V(79) = 120\nV(35) = 60");
            row.counts = {{"LINE", 141}};
            return row;
        }(),
        [] {
            parttest::Row row = side("IVTIGH2KT", 61, "levelfallstofoot", "V(79) = 100\nV(78) = 90\nV(35) = 60");
            row.counts = {{"LINE", 139}};
            return row;
        }(),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "levelfallstofoot",
                 "V(79) = 100\nV(78) = 90\nV(35) = 60"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "slantfallsinsidefoot2",
                 "V(79) = 90\nV(78) = 80\nV(35) = 40\nV(74) = 110"),
        front("IVTIGH2KT", 21, true, "slantfallsinsidefoot2", "V(79) = 90\nV(78) = 80\nV(35) = 40\nV(74) = 110"),
        refused("slantonunderside", "V(79) = 100\nV(78) = 95\nV(35) = 70", 11,
                "the lower side's end x = V(16) - V(79) = 100 inside the right foot's edge line V(45)/2 + V(46) = "
                "120: the slant from it down to x = V(16) - V(78) = 105 and the end face V(35) + V(26) = 120 must "
                "meet the foot's edge above the underside V(18) = 120"),
        refused("slantonunderside", "V(79) = 100\nV(78) = 95\nV(35) = 70", 21,
                "the lower side's end x = V(16) - V(79) = 100"),
        // The shaft end moved in (V16 = 132) takes the lower side and the slant inside the line
        // with it, the end face's level running from its face V16 - V54 = 122 to the line; a face
        // inside the line (V16 = 114: 104) is refused in every code.
        refused("endinsidefoot", "V(16) = 114", 11,
                "the lower side's end x = V(16) - V(79) = 64 and the slant's end x = V(16) - V(78) = 74 inside the "
                "right foot's edge line V(45)/2 + V(46) = 120: the shaft end's face x = V(16) - V(54) = 104 must lie "
                "beyond that line"),
        refused("endinsidefoot", "V(16) = 114", 61, "the lower side's end x = V(16) - V(79) = 64"),
        [] {
            parttest::Row row =
                coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18 - 1, 2 * 4 + 4, "endbesidefoot", "V(16) = 132");
            row.note =
                "left out the second block (V(16) - V(78) = 92 not beyond the second foot's end (V(45) + "
                "V(46) + V(47))/2 = 105: it has no width)";
            return row;
        }(),
        front("IVTIGH2KT", 21, true, "slantonfootend", "V(79) = 100\nV(78) = 95\nV(35) = 60"),
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18 - 1, 2 * 4 + 4, "slantonfootend",
                                         "V(79) = 100\nV(78) = 95\nV(35) = 60");
            row.note =
                "left out the second block (V(16) - V(78) = 105 not beyond the second foot's end (V(45) + "
                "V(46) + V(47))/2 = 105: it has no width)";
            return row;
        }(),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "edgesonfoot", "V(52) = 120\nV(79) = 80"),
        // The edges beside the circles starting inside the circle C1 (-V39 at y = -40) start on it,
        // the ribs' ends hidden in the collar (the front views refused it naming the edge, then every
        // code refused it): every code draws it. Starting on the plate's rim (at -44.72) or inside it,
        // they would turn the simplified model's rib bar back across itself: every code refuses
        // them; just outside, they build.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "edgesfromc1", "V(39) = 62.5"),
        front("IVTIGH2KT", 21, true, "edgesfromc1", "V(39) = 62.5"),
        front("IVTIGH2KT", 71, true, "edgesfromc1", "V(39) = 62.5"),
        refused("edgesonrim", "V(39) = 44.72", 21,
                "the edges beside the circles, at y = -+V(36)/2 = 40, must start outside the plate's rim V(38)/2 = "
                "60: x = -V(39) = -44.72 lies inside it or on it"),
        refused("edgesonrim", "V(39) = 44.72", 13,
                "the edges beside the circles, at y = -+V(36)/2 = 40, must start outside the plate's rim"),
        model("IVTIGH2KT", 12, "edgesbesiderim", "V(39) = 44.8"),
        model("IVTIGH2KT", 12, "edgesclearc1", "V(39) = 69.3\nV(52) = 70.1"),
        // Their ends V(52) = 80 inside C1 (V(37) = 180): C1's corners on the right end on the ribs'
        // 45-degree lines from there (the front views refused the edge, the other codes the size);
        // every code draws it.
        front("IVTIGH2KT", 21, true, "edgesendinc1", "V(37) = 180\nV(52) = 80"),
        front("IVTIGH2KT", 71, true, "edgesendinc1", "V(37) = 180\nV(52) = 80"),
        model("IVTIGH2KT", 12, "edgesendinc1", "V(37) = 180\nV(52) = 80"),
        // The lower rib falling at 45 degrees from (V(52), -40) meets the right foot's edge line
        // x = 120 at y = -86, below the slant back from the feet's top (at -85 there): it crosses the
        // slant first, which ends on it, and the edge line rises to the rib (the front views' outline
        // folded back there, a fillet fewer now).
        frontCounts(21, "ribonslant", "V(52) = 74", {{"ARC w1", 7}}),
        front("IVTIGH2KT", 71, true, "ribonslant", "V(52) = 74"),
        front("IVTIGH2KT", 21, true, "ribonslantabove", "V(37) = 150\nV(52) = 66"),
        // From V(52) = 60 it meets that line only at y = -100, below the lower side -V(76) = -95: it
        // ends on the slant, which runs on whole to the edge line (two fillets fewer than the main
        // set's eight; every code refused the size, the edges' ends lying inside C1).
        frontCounts(21, "ribendsonslant", "V(52) = 60", {{"ARC w1", 6}}),
        front("IVTIGH2KT", 71, true, "ribendsonslant", "V(52) = 60"),
        model("IVTIGH2KT", 12, "ribendsonslant", "V(52) = 60"),
        // The ribs from the edges' ends V52 along y = -+(V36/2 + V63/2 - V52) touching C1 (80 from
        // the axis) or clear of it (70, C1 66 across its radius) run on to the lines from the inner
        // edges' feet, which end on them, the pads' corners filleted there, no arc of C1 between
        // (14 arcs and 12 lines in width 2, where the main set's ribs across C1 give 22 and 12; the
        // lines had run on through C1). The front views failed on touching ribs (error 91 in
        // ARCF2E) and refused clear ones naming the rib's edge; every code builds both. Clear ribs at
        // the feet's top or below it leave the lower pads out (every code refused them).
        frontCounts(21, "ribstouchc1", "V(52) = 70", {{"ARC w2", 14}, {"LINE w2 f1", 12}}),
        model("IVTIGH2KT", 12, "ribstouchc1", "V(52) = 70"),
        frontCounts(21, "ribsclear", "V(37) = 132\nV(52) = 80", {{"ARC w2", 14}, {"LINE w2 f1", 12}}),
        front("IVTIGH2KT", 71, true, "ribsclear", "V(37) = 132\nV(52) = 80"),
        side("IVTIGH2KT", 31, "ribsclear", "V(37) = 132\nV(52) = 80"),
        model("IVTIGH2KT", 12, "ribsclear", "V(37) = 132\nV(52) = 80"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "ribsclear", "V(37) = 132\nV(52) = 80"),
        front("IVTIGH2KT", 21, true, "ribsabovefeet", "V(37) = 132\nV(52) = 80\nV(22) = 49"),
        model("IVTIGH2KT", 12, "ribsonfeet", "V(37) = 132\nV(52) = 80\nV(22) = 50"),
        front("IVTIGH2KT", 21, true, "ribsonfeet", "V(37) = 132\nV(52) = 80\nV(22) = 50"),
        // Ribs at the top or above it leave the upper pads out (every code refused them): on it at
        // V(19) = 200 (the top 80), past it at 190.
        front("IVTIGH2KT", 21, true, "ribsontop", "V(52) = 70\nV(19) = 200"),
        front("IVTIGH2KT", 71, true, "ribsovertop", "V(52) = 70\nV(19) = 190"),
        // The upper rib's 45-degree line from (70, 40) ends on the top's corner (100, 70) where the
        // shaft end's edge (V(81) = 108, steeper than 45 degrees) would end it only at (220, 190).
        front("IVTIGH2KT", 21, true, "ribcutbytop", "V(52) = 70\nV(19) = 190\nV(81) = 108"),
        model("IVTIGH2KT", 12, "ribsovertop", "V(52) = 70\nV(19) = 190"),
        // (The coloured model's vertical edges' ends V(56) = 85 past that top leave out the second
        // ledge block and rib groups 3 and 4, said.)
        [] {
            parttest::Row row =
                coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 11, 2 * 4 + 4, "ribsovertop", "V(52) = 70\nV(19) = 190");
            row.note =
                "left out the second ledge block (the vertical edges' upper ends V(56) at or above the top "
                "V(19) - V(18) = 70: it has no width); left out rib groups 3 and 4 (the vertical edges' upper "
                "ends V(56) at or above the top V(19) - V(18) = 70: they have no height)";
            return row;
        }(),
        // Spigot edges V57 wider than the top face V62 (or V63 with no chamfers) start the coloured
        // model's recess sides on the top corners' chamfers (or the upper part's sides): each side
        // ends where it crosses them, the views' spigot edges there too (every code refused the size).
        // Sides crossing the upper part's sides only below the top level V55 are refused; just above it
        // they build.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "spigotpaststep", "V(57) = 269"),
        side("IVTIGH2KT", 31, "spigotpaststep", "V(57) = 269"),
        side("IVTIGH2KT", 61, "spigotpaststep", "V(57) = 269"),
        model("IVTIGH2KT", 12, "spigotpaststep", "V(57) = 269"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "spigotpasttop", "V(62) = 230\nV(57) = 300\nV(55) = 94"),
        side("IVTIGH2KT", 31, "spigotpasttop", "V(62) = 230\nV(57) = 300\nV(55) = 94"),
        refused("spigotbelowlevel", "V(62) = 230\nV(57) = 300\nV(55) = 99", 11,
                "the spigot edges V(57) = 300 wider than the top face V(63) = 220: the recess sides from the inner "
                "edges V(58) = 80 at V(56) = 85 must cross the upper part's sides V(63) = 220 above V(55) = 99"),
        refused("spigotbelowlevel", "V(62) = 230\nV(57) = 300\nV(55) = 99", 31,
                "the spigot edges V(57) = 300 wider than the top face V(63) = 220"),
        // Vertical edges V56 above the top leave the recess no depth: its sides lie on the top and end
        // where they would cross the chamfers (or the upper part's sides, whatever the level V55) just
        // below it (every code refused the size).
        [] {
            parttest::Row row =
                coloured("IVTIGH2KT", 2 * 6 + 34 + 2 + 12, 2 * 4 + 4, "spigotflatrecess", "V(57) = 269\nV(56) = 112");
            row.note =
                "left out the second ledge block (the vertical edges' upper ends V(56) at or above the top V(19) - "
                "V(18) = 100: it has no width); left out rib groups 3 and 4 (the vertical edges' upper ends V(56) at "
                "or above the top V(19) - V(18) = 100: they have no height)";
            return row;
        }(),
        side("IVTIGH2KT", 31, "spigotflatrecess", "V(57) = 269\nV(56) = 112"),
        front("IVTIGH2KT", 21, true, "spigotflatrecess", "V(57) = 269\nV(56) = 112"),
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 2 + 12, 2 * 4 + 4, "spigotflatbelowlevel",
                                         "V(62) = 230\nV(57) = 300\nV(55) = 99\nV(56) = 112");
            row.note =
                "left out the second ledge block (the vertical edges' upper ends V(56) at or above the top V(19) - "
                "V(18) = 100: it has no width); left out rib groups 3 and 4 (the vertical edges' upper ends V(56) at "
                "or above the top V(19) - V(18) = 100: they have no height)";
            return row;
        }(),
        // Top corners' chamfers falling below the shaft end's corner (V16 - V82, V80) = (100, 40) ran
        // on across the shaft end's edges (the front views drew the outline crossed, the simplified
        // model refused it): every code refuses them, through the corner too; just above it they build.
        refused("nostep", "V(62) = 0", 11,
                "the top corners' chamfers from the top face V62 = 0 at the top V(19) - V(18) = 100 down to -10"),
        // With the top level on the top (V(55) = 100) the chamfer from V(62) = 70 down to 25 passes
        // below the shaft end's corner (100, 40): the side rising from there back to the top crosses
        // the shaft end's level V(80) = 40 running in from 140 (the simplified model refused it, the
        // views drew it crossed): every code refuses it; from V(62) = 80 it builds.
        refused(
            "sidedropacrosslevel", "V(55) = 100\nV(62) = 70", 21,
            "the upper part's side V(63)/2 = 110, from the top level V(55) = 100 down to its corner V(19) - V(18) "
            "- (V(63) - V(62))/2 = 25, must not cross the shaft end's level V(80) = 40 from x = V(16) - V(83) = 140 "
            "in to V(16) - V(82) = 100"),
        refused("sidedropacrosslevel", "V(55) = 100\nV(62) = 70", 13,
                "the upper part's side V(63)/2 = 110, from the top level V(55) = 100"),
        // So too the slant from the shaft end's level at V(16) - V(83) = 105, inside the side, down to
        // (190, 30) outside it (the simplified model refused it, the views drew it crossed).
        refused("sidedropacrossslant", "V(55) = 100\nV(62) = 70\nV(83) = 95", 21,
                "the upper part's side V(63)/2 = 110, from the top level V(55) = 100 down to its corner V(19) - V(18) "
                "- (V(63) - V(62))/2 = 25, must not cross the shaft end's edges: the slant from x = 105, y = 40 to x = "
                "190, y = 30 crosses it"),
        refused("sidedropacrossslant", "V(55) = 100\nV(62) = 70\nV(83) = 95", 13,
                "the upper part's side V(63)/2 = 110, from the top level V(55) = 100 down to its corner V(19) - V(18) "
                "- (V(63) - V(62))/2 = 25, must not cross the shaft end's edges: the slant from x = 105, y = 40 to x = "
                "190, y = 30 crosses it"),
        model("IVTIGH2KT", 12, "sidedropabovelevel", "V(55) = 100\nV(62) = 80"),
        // There the chamfer runs through the shaft end's corner (100, 40) itself and ends on it, the
        // side left out, as in the simplified model (the outline ran down the chamfer, up the side and
        // back across it along V(80) = 40: 2 lines fewer).
        frontCounts(21, "sidedropthroughcorner", "V(55) = 100\nV(62) = 80", {{"LINE w1 f1", 66}}),
        refused("chamferoncorner", "V(62) = 80", 13,
                "the top corners' chamfers from the top face V62 = 80 at the top V(19) - V(18) = 100 down to 30 at "
                "the upper part's sides V(63) = 220, below the top level V(55) = 75, must meet the side's edge from "
                "there to the shaft end's corner x = V(16) - V(82) = 100, y = 40 above that corner"),
        refused("chamferoncorner", "V(62) = 80", 21, "the top corners' chamfers from the top face V62 = 80"),
        model("IVTIGH2KT", 12, "chamferabovecorner", "V(62) = 80.5"),
        // An upper part's side V(63)/2 = 135 just inside the end face V(15) = 150, its chamfer from
        // (-84, 62) down to the corner (-135, 11) crossing the upper lug's slant from (-150, 30) to the
        // inner left edge (-120, 0) at (-133, 13): the simplified model's housing turns there, as the
        // front views' outline does, the corner and the lug's end beyond it left out (it refused the
        // outline as crossing itself while the views drew it).
        model("IVTIGH2KT", 12, "chamferacrosslug", "V(19) = 182\nV(49) = 120\nV(62) = 168\nV(63) = 270"),
        // (The view reaching up to 40 sqrt(3) = 69.28, where the circle's arcs cross the top.)
        frontUpTo(21, 40 * std::sqrt(3.0), "chamferacrosslug", "V(19) = 182\nV(49) = 120\nV(62) = 168\nV(63) = 270"),
        front("IVTIGH2KT", 21, true, "chamferabovecorner", "V(62) = 80.5"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "chamferabovecorner", "V(62) = 80.5"),
        // Chamfers running on below the top level V(55) = 75 to the side's edge: see
        // ChamferBelowTheTopLevelCutsTheSideLine.
        front("IVTIGH2KT", 71, true, "chamferabovecorner", "V(62) = 80.5"),
        front("IVTIGH2KT", 21, true, "ribonchamfer", "V(62) = 100"),
        front("IVTIGH2KT", 71, true, "ribonchamfer", "V(62) = 100"),
        front("IVTIGH2KT", 21, true, "sideunderchamfer", "V(62) = 165"),
        front("IVTIGH2KT", 71, true, "sideunderchamfer", "V(62) = 165"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "flatstep", "V(62) = 160\nV(55) = 65"),
        // The lower-face pads' foot holes across a pad's edge left the kernel no pad face, and the
        // part named no value; a hole just inside both pads builds. A hole across one side cuts a
        // bite out of it (its centre on the side, or the pad moved by its bay V46 until its side
        // crosses the holes: refused by this model alone), one beside its pad drills nothing, one
        // across both sides would cut the pad apart.
        // Foot holes wholly past the pads' height V25 = 260 (V17/2 - V21/2 = 393 out) are left out,
        // said; holes across it open on the pads' long sides as notches (V17/2 + V21/2 = 132, or
        // touching the side at 130); holes on one another about the middle, V17 = 0, as wide as the
        // foot would cut it apart, refused by every code (the pads' rule, where it also holds,
        // first).
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padholesapart", "V(17) = 800");
            row.note =
                "left out the foot holes (V(17)/2 - V(21)/2 = 393 at or past the foot plate's edge V(25)/2 = 130: "
                "they lie wholly beside it)";
            return row;
        }(),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padholesnotched", "V(17) = 250"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padholestouching", "V(17) = 246"),
        // Holes across both the second pad's end x = 70 and its long side 120.25 (V(17)/2 = 114.75,
        // V(21)/2 = 6.75 about x = 74) pass its corner 0.05 outside: the corner goes with the hole,
        // taken first from beyond it to the hole's centre (a chip cut off by the hole, the pad holding a
        // sliver: the model failed, naming no value).
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padholecorner",
                 "V(17) = 229.5\nV(21) = 13.5\nV(23) = 79\nV(24) = 153\nV(25) = 240.5\nV(45) = 112.5\nV(46) = 59\n"
                 "V(47) = 31.5"),
        refused("footholesacross", "V(17) = 0\nV(21) = 259.995\nV(23) = 0\nV(24) = 0\nV(47) = 300\nV(48) = 300", 21,
                "the foot holes V21 = 259.995 at V17/2 = 0 from the foot's middle must be narrower than the foot "
                "V25 = 260: reaching across both its edges they would cut the foot apart"),
        // A foot plate as wide at the feet as V51, where its first edge is divided, is refused in this
        // model as in every other code (it lost two ribs here, while the others refused it).
        refused("footplateatdivision", "V(25) = 120\nV(17) = 90", 11,
                "the foot plate's width at the feet V25 = 120 must be greater than V51 = 120, where its first edge is "
                "divided"),
        // (Refused by the coloured model alone, the views drawing it, until every code checked it.)
        refused("widepadholes", "V(21) = 56", 11,
                "the foot hole V(21) = 56 at x = 90 must not reach across the whole of its lower-face pad"),
        refused("widepadholes", "V(21) = 56", 41,
                "the foot hole V(21) = 56 at x = 90 must not reach across the whole of its lower-face pad"),
        // (A first hole beside its pad, far out at -V23 = -340, puts the simplified model's first foot
        // wholly beyond the inner left edge: every code refuses that size now.)
        refused("farpadholes", "V(23) = 340", 11,
                "the first foot, V48 = 50 long about its hole x = -V23 = -340, must reach inside the inner left"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "farsecondhole", "V(24) = 700"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padholesonside", "V(23) = 100"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padpastholes", "V(46) = 88.5"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "padholesinside", "V(21) = 18"),
        // Covers (V31 - V51)/2 thick need V51 below V31: the cylinders in their bores came out inside
        // out.
        refused("thickmiddle", "V(51) = 480", 11, "the top face's width V(51) = 480 must be below V(31) = 200"),
        // A housing of no width is refused first by the top face between its covers, which every
        // code checks.
        refused("thinhousing", "V(31) = 0.001", 11, "the top face's width V(51) = 120 must be below V(31) = 0.001"),
        // A long left end, whose plate the kernel did not build (named with its values), is refused
        // by the plate's slant into the upper pad.
        refused("longleftend", "V(15) = 600", 11,
                "the plate's slant at 45 degrees from the lower pad's top at the left end -V(15) = -600 reaches the "
                "inner left edge"),
        refused("wideribs", "V(36) = 320", 11, "the left cover's height V(36) = 320 must be below V(38) = 120"),
        refused("wideribs", "V(36) = 320", 21, "the left cover's height V(36) = 320 must be below V(38) = 120"),
        refused("wideribs", "V(36) = 320", 41, "the left cover's height V(36) = 320 must be below V(38) = 120"),
        // The flange holes in the side plate, its flat at y = -40: four holes 8 across on the circle 90
        // lie clear of it from the first hole's angle 34.9 to 55.1 (one at 35). At 0 the hole at 180
        // degrees, from 41 to 49 below the axis, lies wholly below the flat: each side goes without it
        // and its sleeve, named. On the circle 80 it lies across the flat (36 to 44 below the axis) and
        // opens there as a bay, its sleeve cut back to the plate.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "holesnearflat", "V(29) = 35"),
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 3 + 4, "holeonflat", "V(29) = 0");
            for (const char* sep : {"", "; "})
                row.note.append(sep).append(
                    std::string("left out the flange hole 3 of side ") + (*sep ? "2" : "1") +
                    " and its sleeve (V(20) = 8 on the circle V(11) = 90 at 180 degrees lies wholly outside the side "
                    "plate V(38) = 120, past its rim or below its flat)");
            return row;
        }(),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "holeacrossflat", "V(11) = 80\nV(29) = 0"),
        // Holes across the plate's rim: on the circle 118 they reach 63 from the axis, 3 past the rim at
        // 60, and open there as notches (the coloured model's bays, their sleeves cut back; the
        // simplified model's six holes the same). One hole at 90 degrees on the circle 112.5 reaches
        // 0.25 past it, on the circle 127.5 0.25 into it: less than the least wall 0.9 either way is
        // refused in every code; 1 (on 114 and 126) builds.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "holesacrossrim", "V(11) = 118"),
        model("IVTIGH2KT", 12, "holesacrossrim", "V(11) = 118"),
        // The front views draw the holes as the plate holds them: of the main set's seven circles (the
        // flange V12, the bolt circle, the lower circle V40, C1 and the four holes' cores) a bay's core
        // is an arc inside the plate, its thread's arc cut back too, and the rim is broken across
        // the core (on 118 four bays: the rim's one arc five, 30 arcs 38; view 7, with the screw's head
        // end-on, one circle more and 29 arcs, 37).
        frontCounts(21, "holesacrossrim", "V(11) = 118", {{"CIRCLE", 3}, {"ARC", 30}}),
        frontCounts(71, "holesacrossrim", "V(11) = 118", {{"CIRCLE", 4}, {"ARC", 29}}),
        // The hole below the flat is left out (one core, one thread arc fewer); across the flat on
        // the circle 80 it is a bay, its core and thread arcs inside the plate, the flat broken in two.
        frontCounts(21, "holeonflat", "V(29) = 0", {{"CIRCLE", 6}, {"ARC", 21}}),
        frontCounts(21, "holeacrossflat", "V(11) = 80\nV(29) = 0", {{"CIRCLE", 6}, {"ARC", 23}}),
        // The front views' flat sides run from the corners towards the inner edges' ends on C1, more
        // steeply than the coloured model's (V44): one hole at (-34, -40) beside the drawn side is
        // whole (its core a circle), though across the model's side; one at (-25, -47.3) on the drawn
        // side is a bay that breaks it (one line more), though below the model's.
        // The right foot's edge from the underside at x = V(63)/2 = 110 through (120, -V(76) = -118)
        // reaches the lower outline edge -V(74) = -90 only at x = 260, past the shaft end's face
        // V(16) = 200: it meets the face at y = -102, and the outline runs down the face to there (the
        // views drew the outline edge out to x = 260 and back). The top's centre line ends the view
        // at 103 (the boss's top 40 + 2 + 40).
        [] {
            parttest::Row row = front("IVTIGH2KT", 21, true, "footedgepastface", "V(76) = 118");
            row.extents = parttest::Extents{-153, -123, 200, 103};
            return row;
        }(),
        [] {
            parttest::Row row = front("IVTIGH2KT", 71, true, "footedgepastface", "V(76) = 118");
            row.extents = parttest::Extents{-200, -123, 153, 103};
            return row;
        }(),
        // The lower outline edge -V(74) = -110.5 below the underside -V(18) = -106.5, with the upper
        // part's side V(63)/2 = 134.5 past the foot's edge line (115.5, -V(76) = -105.5): the foot's
        // edge falls from the underside away from that line and meets the shaft end's face at
        // y = -109.95, above the outline edge. The outline runs down the face only to there and back
        // along the foot's edge (the views ran the face on down to the outline edge, the outline
        // left open there, and failed in the 2D routine naming no value; the other codes drew it).
        [] {
            parttest::Row row = front("IVTIGH2KT", 21, true, "footedgeabovebody",
                                      "V(18) = 106.5\nV(45) = 111\nV(63) = 269\nV(74) = 110.5\nV(76) = 105.5");
            row.at = Point{0, -106.5};
            row.extents = parttest::Extents{-153, -110.5, 200, 116.5};
            return row;
        }(),
        [] {
            parttest::Row row = front("IVTIGH2KT", 71, true, "footedgeabovebody",
                                      "V(18) = 106.5\nV(45) = 111\nV(63) = 269\nV(74) = 110.5\nV(76) = 105.5");
            row.at = Point{0, -106.5};
            row.extents = parttest::Extents{-200, -110.5, 153, 116.5};
            return row;
        }(),
        // With the upper part's side V(63)/2 = 110 inside the foot's edge line (135, -105.5) instead:
        // the foot's edge, carried down from the underside, reaches the outline edge only at x = 10,
        // inside the inner edge's line carried down to it at x = 45, and crosses that line first.
        // The notch between them under the foot closes: the outline edge runs on under the foot
        // from the face to the left foot, the notch's rest a triangle inside it (the outline ran out
        // along the foot's edge and back across itself, 3 lines more).
        [] {
            parttest::Row row = frontCounts(
                21, "notchclosed", "V(18) = 106.5\nV(45) = 150\nV(74) = 110.5\nV(76) = 105.5", {{"LINE w1 f1", 69}});
            row.at = Point{0, -106.5};
            row.extents = parttest::Extents{-153, -110.5, 200, 116.5};
            return row;
        }(),
        // A foot step -V(62)/2 = -60 inside the inner edge's foot at -V(58)/2 - T1 = -65 leaves the
        // left foot no width on the underside: the slant down from the lower outline edge and the
        // foot's outer edge up to the lug meet above it, the feet's top lines likewise, and both
        // turn there (the outline ran out past the slant's foot and back across the slant, with the
        // foot's sides and top between them: 4 lines more).
        frontCounts(21, "footpinched", "V(62) = 120", {{"LINE w1 f1", 68}}),
        // That foot step with a cover edge -V(75) = -235 far beyond the end face: the foot's outer edge
        // falls from (-60, -120) to the corner (-140, -205) below the underside, steeper than the slant,
        // and meets the slant's line only above the lower outline edge. The slant ends on the underside
        // and the outline runs on along it to the edge (it ran from the slant's start up to where the
        // two lines meet, at (20, -35), and back down across the lower outline edge).
        [] {
            parttest::Row row =
                frontCounts(21, "footedgebesideslant", "V(62) = 120\nV(75) = 235", {{"LINE w1 f1", 72}});
            row.extents = parttest::Extents{-235, -205, 200, 105};
            return row;
        }(),
        // Inner edges V(58) = 8 across slanting out from -V(76) = -95 reach the lower outline edge
        // -V(74) = -90 at x = +-1, each past the other's: the two slants cross below that edge, at
        // x = 0, and the notch between the feet is a wedge ending there, its top along -V(74) left
        // out (the outline ran back across both slants along it: a line more).
        frontCounts(21, "slantscross", "V(58) = 8", {{"LINE w1 f1", 72}}),
        // A foot step -V(62)/2 = -145 outside the inner left edge -V(49) = -140 and the lower lug
        // V(28) = 75 below the axis: the foot's outer edge rises to (-140, -100) and the lug's lower
        // corner on that edge stands at y = -105, below it, its flank out to the end face crossing
        // the foot's edge. The outline turns where the two cross, the corners between left out (it
        // ran up the foot's edge, down the lug's inner edge and back across: a line more).
        frontCounts(21, "lugpastfootedge", "V(28) = 75\nV(62) = 290", {{"LINE w1 f1", 70}}),
        // An upper part V(63) = 290 wide, its side -145 outside the inner left edge -V(49) = -140, its
        // corner 100 - (290 - 200)/2 = 55 below the top level V(55) = 75: the side drops across the
        // cover's edge from (-140, 52.5) out to the end face (-150, 65), and the chamfer rises back
        // across it at (-143.33, 56.67). The upper lug's block beyond stands apart; the outline turns
        // there, the end face, the lug's top and the side left out (the outline ran down the side and
        // back up the chamfer across that edge: 3 lines fewer), and the ribs' line at 95 ends on the
        // chamfer at -105, not out in the air at the end face.
        // (The upper lug's top at 105 left out, the view reaches up to the centre line's end at 103.)
        frontUpTo(21, 103, "cornerpastcoveredge", "V(63) = 290", {{"LINE w1 f1", 68}}),
        // The side V(63)/2 = 155 beyond the end face -V(15) = -150, its corner 100 - (310 - 290)/2 = 90
        // above the top level V(55) = 75: the chamfer crosses the end face at 95, below the upper lug's
        // top at 105. The side's piece beyond the end face stands apart; the end face runs up to the
        // chamfer, the lug's top and the side left out (the outline ran up past the chamfer, back down
        // to the side's foot and up the side across the chamfer: 2 lines fewer), and the top level's
        // edge starts on the end face.
        frontUpTo(21, 103, "sidebeyondface", "V(63) = 310\nV(62) = 290", {{"LINE w1 f1", 70}}),
        frontUpTo(71, 103, "sidebeyondface", "V(63) = 310\nV(62) = 290", {{"LINE w1 f1", 77}}),
        // The upper part's side V(63)/2 = 130 outside the right foot's edge line 120 and the lower side
        // -V(76) = -117.5 just above the underside: the foot's edge, carried up from (130, -120)
        // through (120, -117.5), meets the lower outline edge -90 at x = 10, inside the inner edge's
        // slant there (12.5), which it crosses below that edge: the right foot would stand apart, and
        // every code refuses the size (the front views' outline ran back across the slant, the other
        // codes built it). At -V(76) = -117.4 the edge meets it at 14.6, outside: the foot draws.
        refused(
            "rightfootapart", "V(63) = 260\nV(76) = 117.5", 21,
            "the right foot's edge from the upper part's side V(63)/2 = 130 on the underside -V(18) = -120 up through "
            "the right foot's edge line V(45)/2 + V(46) = 120 at -V(76) = -117.5 meets the lower outline edge "
            "-V(74) = -90 at x = 10: that must lie outside the inner edge's slant there, V(58)/2 - tan(V(85)) "
            "(V(76) - V(74)) = 12.5, or the right foot stands apart below that edge"),
        refused(
            "rightfootapart", "V(63) = 260\nV(76) = 117.5", 13,
            "the right foot's edge from the upper part's side V(63)/2 = 130 on the underside -V(18) = -120 up through "
            "the right foot's edge line V(45)/2 + V(46) = 120 at -V(76) = -117.5 meets the lower outline edge "
            "-V(74) = -90 at x = 10: that must lie outside the inner edge's slant there, V(58)/2 - tan(V(85)) "
            "(V(76) - V(74)) = 12.5, or the right foot stands apart below that edge"),
        // The upper part's side V(63)/2 = 70 inside the inner edge's foot 40 + tan(55) 25 = 75.7: the
        // right foot between them has no width on the underside, its edges crossing above it, and the
        // pad above it none either (the front views' outline ran back across the slant, the other codes
        // built it): every code refuses it. At V(85) = 50 the foot keeps 0.2 there and draws.
        refused(
            "rightfootnowidth", "V(63) = 140\nV(85) = 55", 21,
            "the upper part's side V(63)/2 = 70, which the right foot's edge rises from on the underside, must lie "
            "outside the inner edge's foot V(58)/2 + tan(V(85)) (V(18) - V(76)) = 75.7037: the right foot has no width "
            "there"),
        refused(
            "rightfootnowidth", "V(63) = 140\nV(85) = 55", 11,
            "the upper part's side V(63)/2 = 70, which the right foot's edge rises from on the underside, must lie "
            "outside the inner edge's foot V(58)/2 + tan(V(85)) (V(18) - V(76)) = 75.7037: the right foot has no width "
            "there"),
        // (The end face's top on the left, V(36)/2 + tan(V(85)) 25 + V(65) = 109.79, tops the view.)
        frontUpTo(21, 109.793839, "rightfootnarrow", "V(63) = 140\nV(85) = 50", {{"LINE w1 f1", 70}}),
        // (The upper lug's top 40 + 2.6 + 40 = 82.6, below the centre line's end 103.)
        frontUpTo(21, 103, "rightfootjustheld", "V(63) = 260\nV(76) = 117.4"),
        frontCounts(21, "holebesidedrawnside", "V(30) = 1\nV(11) = 105\nV(29) = 220.36",
                    {{"CIRCLE", 4}, {"ARC", 19}, {"LINE w1 f1", 73}}),
        frontCounts(21, "holeacrossdrawnside", "V(30) = 1\nV(11) = 107\nV(29) = 207.86",
                    {{"CIRCLE", 3}, {"ARC", 20}, {"LINE w1 f1", 74}}),
        refused("holegrazesrim", "V(11) = 112.5\nV(30) = 1\nV(29) = 90", 11,
                "IVTIGH2KT_SOLID11_PART1: the flange hole V20 = 8 on the circle V11 = 112.5 at 90 degrees (V29 = 90, "
                "V30 = 1) across the rim of the side plate V38 = 120 must reach out of the plate by at least 0.0075 "
                "V38 = 0.9: it reaches 0.25"),
        refused("holegrazesrim", "V(11) = 112.5\nV(30) = 1\nV(29) = 90", 21,
                "the plate's holes V20 = 8 on their circle V11 = 112.5 across the rim of the plate V38 = 120 must "
                "reach out of it, (V11 + V20 - V38)/2 = 0.25, by at least 0.0075 V38 = 0.9"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 1 + 4, "holecutsrim", "V(11) = 114\nV(30) = 1\nV(29) = 90"),
        model("IVTIGH2KT", 12, "holecutsrim", "V(11) = 114\nV(30) = 1\nV(29) = 90"),
        refused("holeoutsiderim", "V(11) = 127.5\nV(30) = 1\nV(29) = 90", 13,
                "the flange hole V20 = 8 on the circle V11 = 127.5 at 90 degrees (V29 = 90, V30 = 1) across the rim "
                "of the side plate V38 = 120 must reach into the plate by at least 0.0075 V38 = 0.9: it reaches "
                "0.25"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 1 + 4, "holeinrim", "V(11) = 126\nV(30) = 1\nV(29) = 90"),
        // The flange holes' wall at the plate's rim: 0.5 of the plate's radius 49.5 (about 1 %) left
        // the coloured model without its plate, naming no rule (the other codes drew it); every code
        // refuses a wall under 0.0075 V38, and 0.75 builds.
        refused("thinflangewall", "V(38) = 99", 11,
                "IVTIGH2KT_SOLID11_PART1: the flange holes V20 = 8 on their circle V11 = 90 must leave the side "
                "plate V38 = 99 a wall of at least 0.0075 V38 = 0.7425 at its rim: (V38 - V11 - V20)/2 = 0.5"),
        refused("thinflangewall", "V(38) = 99", 13, "the flange holes V20 = 8 on their circle V11 = 90 must leave"),
        refused("thinflangewall", "V(38) = 99", 21, "the flange holes V20 = 8 on their circle V11 = 90 must leave"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "flangewall", "V(38) = 99.5"),
        // The side plate's flat (at y = -40, 40 wide, its sides slanting 10 degrees out to x = +-60)
        // cuts the plate's circle: its corners inside, its sides running away from the axis on to the
        // circle. A plate 480 across reaches past the edges beside the circles' start -V39 and is
        // refused in every code; above the axis at 80 degrees the sides met the circle behind their
        // corners and the plate was delivered without its right part. Plates just inside each rule
        // build. A flat 120 wide has its corners outside the plate: it ends on the rim (at +-44.72),
        // the sides slanting on outside the plate (every code refused the size).
        refused("wideplate", "V(38) = 480", 11,
                "the edges beside the circles, at y = -+V(36)/2 = 40, must start outside the plate's rim V(38)/2 = "
                "240: x = -V(39) = -100 lies inside it or on it (the rim at x = -236.643)"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "plateatflatends", "V(38) = 152"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "wideflat", "V(43) = 120"),
        model("IVTIGH2KT", 12, "wideflat", "V(43) = 120"),
        front("IVTIGH2KT", 21, true, "wideflat", "V(43) = 120"),
        front("IVTIGH2KT", 71, true, "wideflat", "V(43) = 120"),
        // A flat 0.5 above the plate's rim ends on it, 15.46 wide, in every code (the views refused
        // the size with the coloured model); within a hair (0.01) of the rim it would cut off a
        // sliver, and every code refuses it.
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "flatcornersout", "V(41) = 69.5\nV(71) = 128"),
        model("IVTIGH2KT", 12, "flatcornersout", "V(41) = 69.5\nV(71) = 128"),
        front("IVTIGH2KT", 21, true, "flatcornersout", "V(41) = 69.5\nV(71) = 128"),
        side("IVTIGH2KT", 31, "flatcornersout", "V(41) = 69.5\nV(71) = 128"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "flatnearrim", "V(41) = 69.98\nV(71) = 128"),
        refused("flatonrim", "V(41) = 69.995\nV(71) = 128", 31,
                "the side plate's flat at y = V42 - V41 = -59.995, V43 = 40 wide, its sides slanting by V44 = 10 "
                "degrees out to x = +-V45/2 = 60, must cut the plate's circle V38/2 = 60 by more than 0.01: it lies "
                "59.995 below the axis"),
        refused("flatonrim", "V(41) = 69.995\nV(71) = 128", 11,
                "IVTIGH2KT_SOLID11_PART1: the side plate's flat at y = V42 - V41 = -59.995"),
        refused("steepflat", "V(41) = 0\nV(44) = 80\nV(30) = 1\nV(29) = 0", 11,
                "IVTIGH2KT_SOLID11_PART1: the side plate's flat at y = V42 - V41 = 10, V43 = 40 wide, its sides "
                "slanting by V44 = 80 degrees out to x = +-V45/2 = 60, must have its sides run away from the axis "
                "to meet the plate's circle V38/2 = 60"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 1 + 4, "flatabovetheaxis",
                 "V(41) = 0\nV(44) = 60\nV(30) = 1\nV(29) = 0"),
        // Sizes the views draw a circle, arc, mirror line or side of: refused naming the value (the
        // 2D interface failed, naming none); a value just inside the rule still draws.
        refused("noboltcircle", "V(11) = 0", 21, "the flange's bolt circle V(11) = 0 must be above 0"),
        refused("noflange", "V(12) = 0", 71, "the flange circle V(12) = 0 must be above 0"),
        refused("noflangeholes", "V(20) = 0", 21, "the flange holes V(20) = 0 must be above 0"),
        refused("nolowercircle", "V(40) = 0", 71, "the lower circle V(40) = 0 must be above 0"),
        refused("noband", "V(14) = 0", 31, "the middle band V(14) = 0 must be above 0"),
        refused("noc2", "V(38) = 0", 61, "the circle C2 V(38) = 0 must be above 0"),
        refused("notopface", "V(51) = 0", 41, "the top face's width V(51) = 0 must be above 0"),
        refused("nofootholes", "V(21) = 0", 61, "the foot holes V(21) = 0 must be above 0"),
        refused("noheight", "V(19) = 0", 51, "the overall height V(19) = 0 must be above 0"),
        refused("nofoot", "V(22) = 0", 41, "the foot's thickness V(22) = 0 must be above 0"),
        refused("nowalls", "V(50) = 0", 51, "the housing walls' width V(50) = 0 must be above 0"),
        refused("noborearea", "V(61) = 0", 41, "the bore area's width V(61) = 0 must be above 0"),
        refused("noboss", "V(65) = 0", 51, "the left boss's height V(65) = 0 must be above 0"),
        refused("nobandend", "V(67) = 0", 31, "the band end between the lobes V(67) = 0 must be above 0"),
        refused("bandendarc", "V(68) = 19", 41, "the arc across the band end V(68) = 19 must be above V(67)/2 = 20"),
        refused("nolobes", "V(70) = 0", 51, "the lobes V(70) = 0 must be above 0"),
        refused("nohexagons", "V(95) = 0", 41, "the hexagon bodies V(95) = 0 must be above 0"),
        side("IVTIGH2KT", 31, "bandendarc", "V(68) = 21"),
        // The lobes take tangents from the lug's corner and the band end: taking the band end in,
        // they have none (the 2D interface failed); lobes just clear of both draw. Lobes that hold
        // the lug's corner take the lug's edge where it meets them (they were refused in every code).
        refused("widelobes", "V(70) = 60", 41,
                "IVTIGH2KT_VIEW345: the lobes V70 = 60 about V69 = 50 below the axis must leave the band end at V67/2 "
                "= 20 outside them"),
        side("IVTIGH2KT", 51, "widelobes", "V(70) = 21"),
        side("IVTIGH2KT", 41, "lobesholdcorner", "V(69) = 58\nV(70) = 17"),
        // Lobes about (-98, -58) of 21 hold the lug's edge from (-100, -60) to its corner (-105, -70):
        // the inner edge from (-60, -64) takes them (they were refused in every code); holding that
        // edge's end too, they leave the lug's outline none to enter them by.
        side("IVTIGH2KT", 41, "lobesholdedge", "V(72) = 55\nV(69) = 58\nV(70) = 21"),
        side("IVTIGH2KT", 31, "lobesholdedge", "V(72) = 55\nV(69) = 58\nV(70) = 21"),
        model("IVTIGH2KT", 12, "lobesholdedge", "V(72) = 55\nV(69) = 58\nV(70) = 21"),
        refused(
            "lobesholdinner", "V(72) = 55\nV(69) = 65\nV(70) = 40", 41,
            "IVTIGH2KT_VIEW345: the lobes V70 = 40 about V69 = 65 below the axis hold the lug's corner at V71/2 = 70 "
            "and, with the tangent to them from the band end, its edge from (-V50/2, -V38/2) = (-100, -60): they "
            "must leave the inner edge's end (-V51/2, "
            "-(V69 + V71/2)/2) = (-60, -67.5) outside them"),
        // Lobes about (-111.7, -68) of 10 holding the lug's corner (-115, -70): its edge from (-100,
        // -60) meets the band end's tangent to them before them, and the lug ends on the tangent
        // without their arc (drawn before as four arcs running the long way round, nearly whole circles).
        sideCounts(41, "lobespasttangent", "V(72) = 45\nV(69) = 68\nV(70) = 10", {{"ARC", 32}}),
        // One size, one answer: the lobes that views 3 to 5 cannot draw are refused in every code (the other
        // views drew them); a top corners' step inside the spigot edges is drawn in every code.
        refused("widelobes13", "V(70) = 60", 13,
                "IVTIGH2KT_VIEW345: the lobes V70 = 60 about V69 = 50 below the axis must leave the band end at V67/2 "
                "= 20 outside them"),
        // Holes on the circle 155, from 73.5 from the axis out, lie wholly past the plate's rim at 60: the
        // plates have none of them (the coloured model names each hole and sleeve it goes without), nor
        // does the front view: the flange face's circles alone (three, 26 arcs of 30).
        frontCounts(21, "holespastplate21", "V(11) = 155", {{"CIRCLE", 3}, {"ARC", 18}}),
        model("IVTIGH2KT", 12, "holesoffplate", "V(11) = 155"),
        // Foot holes wholly past the foot's edges are none: view 6 draws neither them nor their axes,
        // view 4 not their hidden lines; across the edges (V17 = 250) the foot's outline runs round
        // their notches in the views 3 and 6 (four arcs each) and view 4 keeps their inner lines.
        // (Of the main set's 20 arcs and 46 in view 3, 12 centre lines in view 6, 6 hidden lines in
        // view 4 with the two edges under the walls.) The front views see the holes' sides open on
        // the foot's faces across them (4 of the 40 hidden lines drawn in width 1), or none and no
        // axes (7 centre lines, 9 in view 7).
        frontCounts(21, "footholespast21", "V(17) = 372.5", {{"LINE f4", 36}, {"LINE f5", 5}}),
        frontCounts(71, "footholesnotched71", "V(17) = 250", {{"LINE f4", 36}, {"LINE f1", 96}, {"LINE f5", 9}}),
        sideCounts(61, "footholespast61", "V(17) = 372.5", {{"CIRCLE", 0}, {"LINE f5", 4}}),
        sideCounts(41, "footholespast41", "V(17) = 372.5", {{"LINE f4", 2}}),
        [] {
            parttest::Row row = model("IVTIGH2KT", 12, "footholespast13", "V(17) = 372.5");
            row.note =
                "left out the foot holes (V(17)/2 - V(21)/2 = 179.25 at or past the foot plate's edge V(25)/2 = 130: "
                "they lie wholly beside it)";
            return row;
        }(),
        sideCounts(61, "footholesnotched61", "V(17) = 250", {{"CIRCLE", 0}, {"ARC", 24}, {"LINE f5", 12}}),
        sideCounts(31, "footholesnotched31", "V(17) = 250", {{"CIRCLE", 0}, {"ARC", 50}}),
        sideCounts(41, "footholesnotched41", "V(17) = 250", {{"LINE f4", 4}}),
        model("IVTIGH2KT", 12, "footholesnotched13", "V(17) = 250"),
        // Holes reaching just to the edge (V17/2 + V21/2 = 130) are drawn whole, the models opening
        // them by a hundredth.
        sideCounts(61, "footholestouching61", "V(17) = 246", {{"CIRCLE", 4}, {"ARC", 20}}),
        model("IVTIGH2KT", 12, "footholestouching13", "V(17) = 246"),
        side("IVTIGH2KT", 61, "stepinside61", "V(62) = 154"),
        // Top corners on the top level V55 = 75 (a top 85 high less the corners' 10) leave the coloured
        // model's end prisms no height (they were not built): every code refuses it, and corners just
        // above it build. A top level on the top or above it leaves the upper part no height: what
        // rises to it ends on the top, and its line along the top is none (every code refused it).
        front("IVTIGH2KT", 21, true, "toplowered", "V(19) = 190"),
        model("IVTIGH2KT", 12, "toplowered", "V(19) = 190"),
        front("IVTIGH2KT", 21, true, "toplevelontop", "V(55) = 100"),
        front("IVTIGH2KT-60", 71, true, "toplevelontop", "V(55) = 100"),
        side("IVTIGH2KT", 41, "toplevelontop", "V(55) = 100"),
        side("IVTIGH2KT", 51, "toplevelontop", "V(55) = 100"),
        model("IVTIGH2KT", 12, "toplevelabovetop", "V(55) = 130"),
        model("IVTIGH2KT", 12, "toplevelneartop", "V(55) = 99.9995"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "toplevelabovetop", "V(55) = 130"),
        // A top without chamfers (V62 = 230 past V63 = 220) lies on a top level on the top too.
        front("IVTIGH2KT", 21, true, "flattopontoplevel", "V(55) = 130\nV(62) = 230"),
        side("IVTIGH2KT", 41, "flattopontoplevel", "V(55) = 130\nV(62) = 230"),
        model("IVTIGH2KT", 12, "flattopontoplevel", "V(55) = 130\nV(62) = 230"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "flattopontoplevel", "V(55) = 130\nV(62) = 230"),
        refused("toplevel11", "V(19) = 205", 11,
                "IVTIGH2KT_SOLID11: the top corners, (V63 - V62)/2 = 10 below the top V19 - V18 = 85, at 75 must not "
                "lie on the top level V55 = 75"),
        refused("toplevel13", "V(19) = 205", 13, "the top corners, (V63 - V62)/2 = 10 below the top"),
        {.values = "IVTIGH2KT", .label = "abovetoplevel", .changes = "V(19) = 205.5", .code = 11, .at = kBom},
        // An end face's level V32 - V35 - V26 = 30 above the top level V55 = 20 raises the upper side
        // from it at V16 - V79: an end inside the right foot's edge line x = 120 turned that step back
        // on itself (the coloured model's covers were not built, the other codes drew the size).
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "upperstepon", "V(55) = 20\nV(79) = 80"),
        refused("upperstepinside", "V(55) = 20\nV(79) = 80.01", 11,
                "the upper side's end x = V(16) - V(79) = 119.99, where it rises from the top level V(55) = 20 to "
                "the end face's level V(32) - V(35) - V(26) = 30, must not lie inside the right foot's edge line "
                "V(45)/2 + V(46) = 120"),
        refused("upperstepinside", "V(55) = 20\nV(79) = 80.01", 21, "the upper side's end x = V(16) - V(79) = 119.99"),

        // Top corners below the top level V55 leave the upper part no side: on the right its chamfer
        // ends on the edge from the shaft end, on the left the side drops to the corner, and the line
        // along the top level ends on the chamfers (the views drew the top crossing itself, the
        // simplified model refused it; every code refused the size).
        front("IVTIGH2KT", 21, true, "belowtoplevel", "V(55) = 99"),
        front("IVTIGH2KT-60", 71, true, "belowtoplevel", "V(55) = 99"),
        side("IVTIGH2KT", 41, "belowtoplevel", "V(55) = 99"),
        model("IVTIGH2KT", 12, "belowtoplevel", "V(55) = 99"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "belowtoplevel", "V(55) = 99"),
        model("IVTIGH2KT", 12, "lowtop", "V(19) = 200\nV(56) = 75"),
        front("IVTIGH2KT", 71, true, "lowtop", "V(19) = 200\nV(56) = 75"),
        coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 4 + 4, "lowtop", "V(19) = 200\nV(56) = 75"),
        // The vertical edges' upper ends V56 on the top: they end on the top line, and the coloured
        // model's second ledge block and top rib groups between the two have no size and are left out,
        // said (the model failed naming no value). Above the top (the views drew them standing out of
        // the outline, then every code refused it) they run up to the top and end there as on it, a
        // little above or with the top brought below them.
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 2 + 12, 2 * 4 + 4, "edgestotop", "V(56) = 100");
            row.note =
                "left out the second ledge block (the vertical edges' upper ends V(56) at or above the top V(19) - "
                "V(18) = 100: it has no width); left out rib groups 3 and 4 (the vertical edges' upper ends V(56) at "
                "or above the top V(19) - V(18) = 100: they have no height)";
            return row;
        }(),
        front("IVTIGH2KT", 21, true, "edgestotop", "V(56) = 100"),
        model("IVTIGH2KT", 12, "edgestotop", "V(56) = 100"),
        front("IVTIGH2KT", 21, true, "edgesabovetop", "V(56) = 100.5"),
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 2 + 12, 2 * 4 + 4, "edgesabovetop", "V(56) = 112");
            row.note =
                "left out the second ledge block (the vertical edges' upper ends V(56) at or above the top V(19) - "
                "V(18) = 100: it has no width); left out rib groups 3 and 4 (the vertical edges' upper ends V(56) at "
                "or above the top V(19) - V(18) = 100: they have no height)";
            return row;
        }(),
        model("IVTIGH2KT", 12, "topbelowedges", "V(19) = 204"),
        [] {
            // The top 16 lower, at y = 84.
            parttest::Row row = side("IVTIGH2KT", 41, "topbelowedges", "V(19) = 204");
            row.extents = parttest::Extents{-323, -123, 3, 87};
            return row;
        }(),
        // The left cover edge V75 on the end face (the lug's inner edge meets the cover's slant nowhere:
        // the view found no crossing) and just inside it (the crossing fell far below the lug, the
        // edges running off the sheet): the inner edge rises to the cover's level, as the models build.
        front("IVTIGH2KT", 21, true, "coveronend", "V(75) = 150"),
        front("IVTIGH2KT", 71, true, "coveronend", "V(75) = 150"),
        front("IVTIGH2KT", 21, true, "coverbyend", "V(75) = 149.9"),
        // The first foot reaching out past the end face, its top above the lower lug's underside: the
        // simplified housing's side ends on the foot's top (its outline folded back, refused).
        [] {
            parttest::Row row =
                model("IVTIGH2KT", 12, "lugonfoot", "V(15) = 127.5\nV(18) = 99\nV(23) = 99\nV(48) = 61.5");
            row.at = Point{0, -99, -160};
            return row;
        }(),
        // The first foot's outer end -V(23) - V(48)/2 on the inner left edge (the end face -V(15) = -122,
        // with lugs at -V(49) = -121): the underside's slant has no length, and the simplified
        // housing's side runs down the edge onto the foot's top (its outline ran back up the edge,
        // refused while the views drew it). Just inside, the slant is kept.
        model("IVTIGH2KT", 12, "footonedge", "V(15) = 122\nV(23) = 99\nV(48) = 46"),
        model("IVTIGH2KT", 12, "footbyedge", "V(15) = 122\nV(23) = 99\nV(48) = 45.99"),
        model("IVTIGH2KT", 12, "footonlugedge", "V(15) = 122\nV(23) = 99\nV(48) = 44\nV(49) = 121"),
        // The upper end-face pad (V(27) + V(65)/2 = 81.25) cut at the top V(19) - V(18) = 81, its inner
        // face -V(15) + V(99) = -98 inside the upper part's side -V(63)/2 = -110 and its edge -V(73) on
        // that side or outside it: the pad covers the corner and the top runs on past the side (the
        // middle plate's outline folded back there, not built, while the views drew it). Just inside
        // the side, as before.
        padCoversTop("padcoverstop", "110"),
        padCoversTop("padcoverstoppast", "115"),
        padCoversTop("padcoverstopinside", "109.99"),
        // The coloured model's solids at sizes the kernel builds nothing of, or a flat solid.
        refused("flatface", "V(16) = 0.001", 11, "the shaft end's face V(16) = 0.001 must be above 0.001"),
        refused("nocover", "V(36) = 0", 11, "the left cover's height V(36) = 0 must be above 0.001"),
        refused("thinpads", "V(25) = 0.001", 11,
                "IVTIGH2KT_SOLID11: the lower-face pads' height V(25) = 0.001 must be greater than 0 and than 0.001"),
        // More holes than the flange face's table holds are refused as the views refuse them.
        refused("twelveholes", "V(30) = 12", 11, "the hole count V30 = 12 is not between 1 and 8"),
        // Eight holes 45 degrees apart from 45: the fourth, at 180 degrees, lies wholly below the flat
        // (the others clear of it, the ones at 135 and 225 degrees 31.8 below the axis above its slanted
        // sides): each side goes without it, named.
        [] {
            parttest::Row row = coloured("IVTIGH2KT", 2 * 6 + 34 + 3 + 18, 2 * 7 + 4, "eightholes", "V(30) = 8");
            for (const char* sep : {"", "; "})
                row.note.append(sep).append(
                    std::string("left out the flange hole 4 of side ") + (*sep ? "2" : "1") +
                    " and its sleeve (V(20) = 8 on the circle V(11) = 90 at 180 degrees lies wholly outside the side "
                    "plate V(38) = 120, past its rim or below its flat)");
            return row;
        }(),
        // The simplified foot plate is divided at +-V51/2 and holds its holes V17 apart at the feet.
        refused("nofoot", "V(25) = 0", 13,
                "IVTIGH2KT_SOLID13: the foot plate's width at the feet V25 = 0 must be greater than V51 = 120, "
                "where its first edge is divided"),
    });
PARTTEST_FAMILY_TABLE(IVTIGH2KT, kTable);

// The centres of the drawing's circles of the radius.
std::vector<std::pair<double, double>> circlesOf(const parttest::Drawing& d, double radius) {
    std::vector<std::pair<double, double>> centres;
    for (const json& c : d.of("CIRCLE"))
        if (std::abs(c["radius"].get<double>() - radius) < 1e-6)
            centres.emplace_back(c["center"][0].get<double>(), c["center"][1].get<double>());
    return centres;
}

// The core circles of the flange face's holes: 0.86 * V(20) = 6.88 across (0.86 in single
// precision).
constexpr double kFlangeCore = 0.8600000143051147 * 8 / 2;

// The position code adds the flange face (its holes' core circles), the hexagon bodies seen from
// the side (each 18 lines in font 4: the outline group the root fixes and the section, beside the
// 4 hidden lines of the foot holes) and, in view 4,
// the four tapped holes M20 (core 0.8 * 20 across) beside the foot's 6 hidden lines.
TEST(IVTIGH2KT, PositionCodesPickFlangeFacesAndHexagonBodies) {
    struct Case {
        const char* values;
        int code;
        const char* label;
        bool flange, hexagons;
    } cases[] = {
        {"IVTIGH2KT", 21, "", true, true},       {"IVTIGH2KT", 71, "", true, true},
        {"IVTIGH2KT-6L", 21, "", false, true},   {"IVTIGH2KT-1L", 71, "", false, false},
        {"IVTIGH2KT-7V", 21, "", true, false},   {"IVTIGH2KT-7V", 71, "", false, false},
        {"IVTIGH2KT-7H", 21, "", false, false},  {"IVTIGH2KT-7H", 71, "", true, false},
        {"IVTIGH2KT-7VH", 71, "", true, false},  {"IVTIGH2KT", 21, "unblanked", false, false},
        {"IVTIGH2KT", 41, "", false, true},      {"IVTIGH2KT-6L", 41, "", false, true},
        {"IVTIGH2KT-7VH", 41, "", false, false}, {"IVTIGH2KT-1L", 41, "", false, false},
        {"IVTIGH2KT", 31, "", false, true},      {"IVTIGH2KT", 61, "", false, true},
        {"IVTIGH2KT-7V", 61, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.values) + " " + std::to_string(c.code) + " " + c.label);
        const parttest::Result& r = kTable.result(c.values, c.code, c.label);
        const int view = c.code / 10;
        EXPECT_EQ(circlesOf(r.drawing, kFlangeCore).size(), c.flange ? 4u : 0u);
        if (view == 4) {
            EXPECT_EQ(r.count("LINE f4"), 6);
            EXPECT_EQ(circlesOf(r.drawing, 8).size(), c.hexagons ? 4u : 0u);
        } else {
            EXPECT_EQ(r.count("LINE f4"), (view == 2 || view == 7 ? 4 : 0) + (c.hexagons ? 36 : 0));
        }
    }
}

// The flange face's holes on the bolt circle V(11) = 90 from 90 - V(29) = 45 degrees: four at 45,
// 135, 225 and 315 degrees; V(30) = 6.9 is taken as 6 holes, 60 degrees apart.
TEST(IVTIGH2KT, FlangeHolesOnTheBoltCircle) {
    struct Case {
        const char* label;
        int holes;
    } cases[] = {{"", 4}, {"sixholes", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto centres = circlesOf(kTable.result("IVTIGH2KT", 21, c.label).drawing, kFlangeCore);
        ASSERT_EQ(centres.size(), static_cast<size_t>(c.holes));
        std::vector<double> angles;
        for (const auto& [x, y] : centres) {
            EXPECT_NEAR(std::hypot(x, y), 45, 1e-4);
            angles.push_back(std::atan2(y, x) * 180 / M_PI);
        }
        for (int k = 0; k < c.holes; ++k) {
            const double expected = 45 + k * 360.0 / c.holes;
            int found = 0;
            for (double a : angles) found += std::abs(std::remainder(a - expected, 360.0)) < 1e-3;
            EXPECT_EQ(found, 1) << expected;
        }
    }
}

// View 7's hexagon end view at (V(87), -V(88)) = (-100, -80), a point the root made before the
// view's mirror, so that it keeps its place: circle 36 and 19 across flats for V(86) = 24 exactly,
// circle 30 and 17 for 24.0001 (the lower circle C3 is 30 across too, about (0, -75)).
TEST(IVTIGH2KT, HexagonEndViewBySize) {
    struct Case {
        const char* values;
        double radius, flats;
    } cases[] = {{"IVTIGH2KT", 18, 19}, {"IVTIGH2KT-hex30", 15, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        const parttest::Drawing& d = kTable.result(c.values, 71).drawing;
        int atPlug = 0;
        for (const auto& [x, y] : circlesOf(d, c.radius)) atPlug += std::hypot(x + 100, y + 80) < 1e-6;
        EXPECT_EQ(atPlug, 1);
        // The flats are vertical, at x = -100 -+ S/2, their corners (S/2)/0.866/2 off the centre.
        const double corner = c.flats / 2 / 0.8659999966621399 / 2;
        EXPECT_GE(d.lineEndsAt(-100 - c.flats / 2, -80 + corner, 1e-5), 1);
        EXPECT_GE(d.lineEndsAt(-100 + c.flats / 2, -80 - corner, 1e-5), 1);
    }
}

// The side components of the simplified model: the upper one between its end face z = 0 and the
// notch's far end 0.3 below the plate (z = -(320 - 200)/2 - 0.3), the lower one turned about the
// housing's middle z = -160 into z = -320 .. -259.7. A flanged end gathers rib bar, lug, small
// end disc and plate; a plain end the large end disc besides.
TEST(IVTIGH2KT_Models, SimplifiedSideComponentsByPositionCode) {
    struct Case {
        const char* values;
        int upper, lower;
    } cases[] = {{"IVTIGH2KT", 4, 4}, {"IVTIGH2KT-6L", 5, 5}, {"IVTIGH2KT-7V", 4, 5}, {"IVTIGH2KT-7H", 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        int upper = 0, lower = 0;
        for (const json& s : kTable.result(c.values, 13).report["model"]["solids"]) {
            const double z0 = s["box"][2].get<double>(), z1 = s["box"][5].get<double>();
            upper += z0 > -61 && z1 < 1;
            lower += z0 > -321 && z1 < -259;
        }
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(lower, c.lower);
    }
}

// The coloured model's side plates (V38 = 120 across: x and the top y = +-60) lie on the band faces
// z = 0 and z = -V14 = -320, each (V14 - V31)/2 = 60 thick. At a flanged end the side component
// moves inwards by V13 = 20 and its plate is V13 thinner: " 8 " flanges both ends, "1L " neither.
// The kernel's boxes about the plates' arcs reach up to 0.03 beyond them.
TEST(IVTIGH2KT, ColouredModelMovesFlangedEndsInwards) {
    struct Case {
        const char* values;
        std::vector<std::pair<double, double>> plates;  // z from, to
    } cases[] = {{"IVTIGH2KT", {{-300, -260}, {-60, -20}}}, {"IVTIGH2KT-1L", {{-320, -260}, {-60, 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        const parttest::Result& r = kTable.result(c.values, 11);
        std::vector<std::pair<double, double>> plates;
        for (const json& s : r.report["model"]["solids"]) {
            if (!s.contains("box")) continue;
            const json& b = s["box"];
            if (std::abs(b[0].get<double>() + 60) < 0.1 && std::abs(b[3].get<double>() - 60) < 0.1 &&
                std::abs(b[4].get<double>() - 60) < 0.1)
                plates.emplace_back(b[2].get<double>(), b[5].get<double>());
        }
        std::sort(plates.begin(), plates.end());
        ASSERT_EQ(plates.size(), 2u);
        for (size_t k = 0; k < 2; ++k) {
            EXPECT_NEAR(plates[k].first, c.plates[k].first, 0.01);
            EXPECT_NEAR(plates[k].second, c.plates[k].second, 0.01);
        }
    }
}

// The inner edges' start V76 = 65.1 inside C1 (which x = -+40 meets at y = -69.282): they end where
// their slanted lower parts, from the feet (-+94.9, -120) at 45 degrees, meet C1, at
// (-+42.609, -67.709), the lower edges starting there; nothing ends on the vertical lines at C1.
TEST(IVTIGH2KT, InnerEdgesStartingInsideTheCircleEndOnTheirSlants) {
    const parttest::Drawing& d = kTable.result("IVTIGH2KT", 21, "startwellinsidec1").drawing;
    for (double x : {-42.608839, 42.608839}) {
        EXPECT_GE(d.lineEndsAt(x, -67.708839, 1e-4), 1);
        EXPECT_EQ(d.lineEndsAt(x < 0 ? -40 : 40, -69.282032, 1e-3), 0);
    }
}

// The ribs y = -+60 (V36/2 + V63/2 - V52) and the lines from the inner edges' feet x = -+65 (V58/2
// + T1) cross outside C1 (radius V37/2 = 80) before they reach it: each corner is their crossing,
// rounded by the fillet V91 = 3, with no arc of C1 there (C1 was drawn the long way round, a whole
// circle behind the ribs). The lines end on the fillets 3 from the crossings; the circle's only arcs
// are the four corners of C1 between the edges (width 2), each under 180 degrees.
TEST(IVTIGH2KT, RibsAndFootLinesCrossingOutsideTheCircleMeetInARoundedCorner) {
    for (int code : {21, 71}) {
        SCOPED_TRACE(code);
        const parttest::Drawing& d = kTable.result("IVTIGH2KT", code).drawing;
        int arcs = 0;
        for (const json& a : d.of("ARC")) {
            if (std::abs(a["radius"].get<double>() - 80) > 1e-6) continue;
            EXPECT_LT(std::fmod(a["end_angle"].get<double>() - a["start_angle"].get<double>() + 720, 360.0), 180);
            ++arcs;
        }
        EXPECT_EQ(arcs, 4);
        for (double x : {-1, 1})
            for (double y : {-1, 1}) {
                EXPECT_EQ(d.lineEndsAt(x * 65, y * 63, 1e-3), 1);
                EXPECT_EQ(d.lineEndsAt(x * 68, y * 60, 1e-3), 1);
            }
    }
}

// Top corners below the top level V55 whose chamfer runs on below it to the side's edge towards the
// shaft end (100, 40) cut away the side's line from (V63/2, V55) = (110, V55) down to the corner
// (110, 100 - (V63 - V62)/2). A corner above the upper rib y = 60 (V36/2 + V63/2 - V52) leaves
// that line from the corner down to the rib; at or below it the line is left out and the rib starts
// on the chamfer, at x = V62/2 + 100 - 60 (both ran from the top level outside the outline). View 7
// is the mirror image.
TEST(IVTIGH2KT, ChamferBelowTheTopLevelCutsTheSideLine) {
    struct Case {
        const char* label;
        int code;
        double level, corner, ribStart;  // ribStart 0: the side's line runs down to the rib
    } cases[] = {{"chamferabovecorner", 21, 75, 30.25, 80.25},
                 {"chamferabovecorner", 71, 75, 30.25, 80.25},
                 {"ribonchamfer", 21, 75, 40, 90},
                 {"ribonchamfer", 71, 75, 40, 90},
                 {"sideunderchamfer", 21, 75, 72.5, 0},
                 {"sideunderchamfer", 71, 75, 72.5, 0},
                 {"belowtoplevel", 21, 99, 90, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.code));
        const parttest::Drawing& d = kTable.result("IVTIGH2KT", c.code, c.label).drawing;
        const double m = c.code == 71 ? -1 : 1;
        EXPECT_EQ(d.lineEndsAt(m * 110, c.level, 1e-6), 0);
        EXPECT_EQ(d.lineEndsAt(m * 110, c.corner, 1e-6), c.ribStart > 0 ? 0 : 1);
        if (c.ribStart > 0) {
            EXPECT_EQ(d.lineEndsAt(m * c.ribStart, 60, 1e-6), 1);
            EXPECT_EQ(d.lineEndsAt(m * 110, 63, 1e-3), 0);
        }
    }
}

// The upper part's sides V63/2 = 130 past the right foot's edge line x = 120 (V45/2 + V46): the
// slant from the feet's top has no length, the edge line comes down to the feet's top y = -90 (V22 -
// V18) at x = 120 and the inner edges run along it to x = -+40 (V58/2), where the slant met the line
// below the feet's top, at y = -100.
TEST(IVTIGH2KT, SidePastTheFootsEdgeLineLeavesTheSlantNoLength) {
    const parttest::Drawing& d = kTable.result("IVTIGH2KT", 21, "sidepastfootedge").drawing;
    for (double x : {-40, 40, 120}) EXPECT_EQ(d.lineEndsAt(x, -90, 1e-6), 1);
    for (double x : {-40, 40, 120}) EXPECT_EQ(d.lineEndsAt(x, -100, 1e-3), 0);
}

// The top level V55 on the top y = 100 leaves the upper part no height: in views 2 and 4 its line
// along the top is none, the top's edge the one line there.
TEST(IVTIGH2KT, TopLevelOnTheTopDrawsNoLineOverIt) {
    for (int code : {21, 41}) {
        SCOPED_TRACE(code);
        int along = 0;
        for (const json& l : kTable.result("IVTIGH2KT", code, "toplevelontop").drawing.of("LINE"))
            along +=
                std::abs(l["start"][1].get<double>() - 100) < 1e-6 && std::abs(l["end"][1].get<double>() - 100) < 1e-6;
        EXPECT_EQ(along, code == 21 ? 1 : 2);
    }
}

// The lower side's end V16 - V79 = 80 inside the right foot's edge line x = 120 (V45/2 + V46): in
// view 2 the slant to (V16 - V78, -V74) = (160, -V74) starts where the coloured model's lower
// outline, the slant from (80, -95) to (160, -(V35 + V26)), meets the foot's edge. Rising to -70 it
// starts on that line at (120, -82.5), to -90 (V35 = 40, with V74 = 110 the view's own end falling)
// at (120, -92.5), the line rising to it from (120, -95); falling to -110 (V35 = 60) it meets the
// model's foot edge from (120, -95) to ((V45 + V46 + V47)/2, -V18) = (105, -120) at (115.955,
// -101.742). Neither draws a line to the side's end.
TEST(IVTIGH2KT, LowerSideWithNoLengthStartsOnTheFootLine) {
    struct Case {
        const char* label;
        double x, y;
    } cases[] = {{"sideinsidefoot", 120, -82.5},
                 {"slantfallsinsidefoot", 120, -92.5},
                 {"modelslantfalls", 120 - 15 * 120.0 / 445, -95 - 25 * 120.0 / 445}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const parttest::Drawing& d = kTable.result("IVTIGH2KT", 21, c.label).drawing;
        EXPECT_EQ(d.lineEndsAt(c.x, c.y, 1e-4), 2);
        EXPECT_EQ(d.lineEndsAt(80, -95, 1e-4), 0);
    }
}

// The first block of the coloured housing, V61 = 100 high from zk = -(V61 + V50)/2 = -150 below the
// housing's point z = -(V14 - V31)/2 = -60. With the slanted cover edge its corners are
// (V16 - V82, V80) = (100, 40), (V16 - V83, 40) = (140, 40), the end plate's (V16 - V54, V32 - V35 -
// V26) = (190, 30) and the fourth the parallelogram's, (150, 30); on the stepped outline (V16 - V78,
// 30) = (160, 30), (V16 - V79, V55) = (150, 20), ((V45 + V63)/4 + V46/2, 20) = (115, 20) and
// (115 - V78 + V79, 30) = (125, 30).
TEST(IVTIGH2KT, ColouredHousingBlockFollowsItsOutline) {
    struct Case {
        const char* label;
        std::vector<double> box;
    } cases[] = {{"", {100, 30, -210, 190, 40, -110}}, {"stepped", {115, 20, -210, 160, 30, -110}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const parttest::Result& r = kTable.result("IVTIGH2KT", 11, c.label);
        int found = 0;
        for (const json& s : r.report["model"]["solids"]) {
            if (!s.contains("box")) continue;
            bool same = true;
            for (size_t k = 0; k < 6; ++k) same = same && std::abs(s["box"][k].get<double>() - c.box[k]) < 0.01;
            found += same;
        }
        EXPECT_EQ(found, 1);
    }
}

// The covers' +y corner is where their slanted edge from (V52, V67/2) = (90, 20) at V53 = 10 degrees
// meets the line from (V63/2, V55) = (110, 75) to (V16 - V81, V32 - V35 - V26) = (120, 30): at
// (121.007, 25.467), so that the upper side rib spans x 110 .. 121.007 and y 25.467 .. 75 and no
// solid reaches above the housing's top, y = V19 - V18 = 100.
TEST(IVTIGH2KT, ColouredCoverCornerOnItsSlantedEdge) {
    const parttest::Result& r = kTable.result("IVTIGH2KT", 11);
    int ribs = 0;
    for (const json& s : r.report["model"]["solids"]) {
        if (!s.contains("box")) continue;
        const json& b = s["box"];
        EXPECT_LE(b[4].get<double>(), 100.01);
        ribs += std::abs(b[0].get<double>() - 110) < 0.01 && std::abs(b[3].get<double>() - 121.00724) < 0.01 &&
                std::abs(b[1].get<double>() - 25.46741) < 0.01 && std::abs(b[4].get<double>() - 75) < 0.01;
    }
    EXPECT_EQ(ribs, 2);
}

}  // namespace ivtigh2kt_family_test
