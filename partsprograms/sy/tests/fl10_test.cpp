// IVSYFL10KT through the real part call, in every view of its three variants: "00" (plate 450 with
// pockets on the circle 310, the main set), "25" (plate 450 with round-ended lugs on the circle
// 400) and "40" standing for every other code (plate 500 with 20-degree lugs on the circle 450); a
// designation shorter than 9 characters takes the other variant's routines. View 1 writes the BOM
// point half S19 below the origin and answers 3. Through the watched parts library: the view levels,
// a tenth apart, and the view value the root takes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "parttest/family_table.h"
#include "parttest/watch.h"

namespace fl10_test {

using nlohmann::json;
using parttest::Extents;
using parttest::kNotServed;
using parttest::Point;
using parttest::Row;

// The frame of the side views: the axis along -x from the front face at R to the spigot's end (the
// axis line reaches 5 beyond R and 5 beyond the end: -124 for "00", -155 for "25", -155.5 for the
// others), across it the plate's rim. The left view turns it by 180 degrees about y (x to -x), the
// bottom view by 90 about z and then 180 about y (x to -y, y to -x), the top view of "00" by 90
// about z (x to y, y to -x), those of the others by -90 about z and 180 about y (x to y, y to x).
struct Variant {
    const char* values;
    double rim;     // S19/2
    double axis;    // the axis line's far end
    double near;    // its near end (5, or 4.5 for the others)
    double topMax;  // the top view's largest y: the axis line, or the opening's cross (-60 + 82 in "25")
};
const Variant kVariants[] = {
    {"IVSYFL10KT", 225, -124, 5, 5},
    {"IVSYFL10KT-25", 225, -155, 5, 22},
    {"IVSYFL10KT-40", 250, -155.5, 4.5, 4.5},
};

// The lugs of the rear view of "00" past the main sizes: the circle S25 over the bulge (capped) or
// past the pad (round); a flank that rises past the bottom lug's flat twice; the bore beyond the
// bulge or inside S25; a holes' circle whose bottom lug's flat runs from the base arc (the flank and
// the transition lying wholly beyond it); the circle S25 below the bulge, which stands apart.
const std::pair<const char*, const char*> kRearLugs[] = {
    {"capped", "V(25) = 368"},   {"round", "V(25) = 417.5"},      {"twiceCut", "V(25) = 349"},
    {"boreOver", "V(27) = 352"}, {"boreInside", "V(27) = 194.5"}, {"flatOnBase", "V(13) = 286.5"},
};

// The top views of "25" and the others and every bottom view turn the reference position about z
// and about y, turns that do not commute: the root takes them back one angle at a time, so that no
// reference position is left in force (warning 65, which these rows would report).

std::vector<Row> rows() {
    std::vector<Row> r;
    for (const Variant& v : kVariants) {
        const Point below{0, -v.rim}, atR{0, 0};
        const double e = v.rim + 5;  // the main cross reaches 5 beyond the rim
        // Mode 3 draws what mode 1 draws: its codes for the main set only.
        for (int mode : {1, 3}) {
            if (mode == 3 && std::string(v.values) != "IVSYFL10KT") continue;
            r.push_back({.values = v.values, .code = 20 + mode, .at = below, .extents = Extents{-e, -e, e, e}});
            r.push_back({.values = v.values, .code = 70 + mode, .at = below, .extents = Extents{-e, -e, e, e}});
            r.push_back({.values = v.values,
                         .code = 40 + mode,
                         .at = below,
                         .extents = Extents{-v.near, -v.rim, -v.axis, v.rim}});
            r.push_back({.values = v.values,
                         .code = 60 + mode,
                         .at = atR,
                         .extents = Extents{-v.rim, -v.near, v.rim, -v.axis}});
            r.push_back({.values = v.values,
                         .code = 50 + mode,
                         .at = below,
                         .extents = Extents{v.axis, -v.rim, v.near, v.rim}});
            r.push_back({.values = v.values,
                         .code = 30 + mode,
                         .at = atR,
                         .extents = Extents{-v.rim, v.axis, v.rim, v.topMax}});
        }
    }
    const Point below{0, -225}, atR{0, 0};
    for (int mode : {1, 3})
        r.push_back({.values = "IVSYFL10KT",
                     .code = 10 + mode,
                     .status = kNotServed,
                     .at = Point{0, -225, 0},
                     .bomPointFirst = true});
    r.push_back({.values = "IVSYFL10KT", .code = 81, .status = kNotServed, .at = atR});
    r.push_back({.values = "IVSYFL10KT", .code = 22, .status = kNotServed});
    r.push_back({.values = "IVSYFL10KT", .code = 32, .status = kNotServed});
    // The large holes on the axes; the right view of the pitch circle 300; the rear view of "25" with
    // threaded holes 50 degrees apart; a designation of seven characters (blank-padded), which the
    // other variant's routines draw.
    r.push_back({.values = "IVSYFL10KT", .label = "onAxes", .changes = "V(36) = 0", .code = 21, .at = below});
    r.push_back({.values = "IVSYFL10KT", .label = "pitch300", .changes = "V(13) = 300", .code = 51, .at = below});
    for (int code : {31, 41, 51})
        r.push_back({.values = "IVSYFL10KT",
                     .label = "bossesout",
                     .changes = "V(19) = 374",
                     .code = code,
                     .at = code == 31 ? Point{0, 0} : Point{0, -187}});
    r.push_back({.values = "IVSYFL10KT-25", .label = "pitch50", .changes = "V(33) = 50", .code = 71, .at = below});
    r.push_back({.values = "IVSYFL10KT-40",
                 .label = "short",
                 .changes = "T(41) = \"FL10-40\"",
                 .code = 21,
                 .at = Point{0, -250}});
    // "00" builds its pockets, bosses and lugs from fixed circles about the holes and the axis: it
    // does not scale, and a hole circle where they miss each other is refused before anything is
    // drawn, as is a neck of no length in the side views and a lug circle far off the holes'.
    const std::vector<int> notLengths{11, 12, 15, 17, 20, 21, 29, 31, 33, 34, 35, 36, 37, 38};
    auto refused = [](int code, std::string fault) {
        return Row{.values = "IVSYFL10KT", .code = code, .status = parttest::kRefused, .fault = "IVSYFL10KT: " + fault};
    };
    r.push_back(parttest::scaledCopy(
        refused(21,
                "IVSYFL10KT_VIEW2: the holes' circle S13 = 3.1 must be above 213, where the pocket's circle 28 "
                "about each hole crosses the arc 134.5 about the axis it stands on"),
        parttest::kHundredth, notLengths));
    // Past 400 the pockets lie wholly beyond the collar's circle 170 (they were refused): drawn whole,
    // the side views without their edges at the collar, as long as they reach into the plate
    // (below S19 + 60; at it they would stand apart).
    for (auto [label, changes] : {std::pair{"holeCircle400", "V(13) = 400"},
                                  {"holeCircle474", "V(13) = 474"},
                                  {"holeCircle509", "V(13) = 509.5"}})
        for (int code : {21, 31, 41, 51, 61, 71})
            r.push_back({.values = "IVSYFL10KT",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .at = code == 31 || code == 61 ? Point{0, 0} : Point{0, -225}});
    for (int code : {21, 41, 71}) {
        Row apart = refused(code, std::string("IVSYFL10KT_") +
                                      (code == 21   ? "VIEW2"
                                       : code == 41 ? "VIEW46"
                                                    : "VIEW7") +
                                      ": the holes' circle S13 = 510 must be below S19 + 60 = 510, where the bosses "
                                      "of radius 30 about its holes reach into the plate S19 = 450");
        apart.label = "holeCircle510";
        apart.changes = "V(13) = 510";
        r.push_back(apart);
    }
    r.push_back(parttest::scaledCopy(
        refused(71,
                "IVSYFL10KT_VIEW7: the holes' circle S13 = 31 must be at least 213, where the lug's circles 28 "
                "and 30 about each hole reach its fixed circles 134.5 and 135.5 about the axis"),
        {"tenth", 0.1}, notLengths));
    // A lugs' circle or a bore of no size: the rear view failed on its circle (error 117 in the 2D
    // routine, naming no value); refused naming it, the front view as well.
    for (auto [label, changes, fault] :
         {std::tuple{"noLugCircle", "V(25) = 0",
                     "the lugs' circle S25 = 0 must be above 0, where the rear view cuts the lugs"},
          {"noBore", "V(27) = 0", "the bore S27 = 0 must be above 0, where the rear view draws it"}})
        for (int code : {41, 71}) {
            Row none = refused(code, std::string("IVSYFL10KT_") + (code == 41 ? "VIEW46: " : "VIEW7: ") + fault);
            if (code == 41) none.fault = std::string("IVSYFL10KT: IVSYFL10KT_VIEW7: ") + fault;
            none.label = label;
            none.changes = changes;
            r.push_back(none);
        }
    Row neck = refused(51,
                       "IVSYFL10KT_VIEW5: the neck from the plate's back face S22 = 40 to the collar S24 = 40 must "
                       "have a length: S24 must exceed S22");
    neck.label = "noNeck";
    neck.changes = "V(24) = 40\nV(23) = 40";
    r.push_back(neck);
    // A plate 256.5 inside the pockets about the holes on 310: the front view's grooves from its
    // rim missed the pockets (error 86 in the 2D routine, naming no value); refused naming S19 in
    // every view, as is the plate 350 (on the pockets' circle 373.5 or 310): the side views'
    // rectangle from the spigot 165 to 10 inside its rim has no room.
    for (auto [label, changes, plateS19, holesS13, inside] :
         {std::tuple{"smallPlate", "V(19) = 256.5", "256.5", "310", "370"},
          {"plate350", "V(19) = 350", "350", "310", "370"},
          {"plate350far", "V(13) = 373.5\nV(19) = 350", "350", "373.5", "433.5"}})
        for (int code : {21, 31, 41, 51, 71}) {
            const std::string view = code == 21   ? "VIEW2"
                                     : code == 31 ? "VIEW3"
                                     : code == 41 ? "VIEW46"
                                     : code == 51 ? "VIEW5"
                                                  : "VIEW7";
            Row plate = refused(
                code, "IVSYFL10KT_" + view + ": the plate S19 = " + plateS19 + " must be above S13 + 60 = " + inside +
                          ", where the pockets of radius 30 about the holes on the circle S13 = " + holesS13 +
                          " stay inside its rim, or above 350, where the bosses stand out of it and "
                          "its back face keeps room from the spigot 165 to 10 inside its rim");
            plate.label = label;
            plate.changes = changes;
            r.push_back(plate);
        }
    // Pockets that reach the rim (370 on the circle 310) or past it (393 on 373.5, 350.5 on 310)
    // stand out of the plate as bosses (they were refused): every view draws them, the side views'
    // outline stepping out from the back face's rim to their edge (no step at 370), the lower
    // rectangle left out where they reach 10 inside the rim.
    for (auto [label, changes, rim] : {std::tuple{"plate370", "V(19) = 370\nV(26) = 350", 185.0},
                                       {"bossesPastRim", "V(13) = 373.5\nV(19) = 393", 196.5},
                                       {"plate350.5", "V(19) = 350.5", 175.25}})
        for (int code : {21, 31, 41, 51, 61, 71})
            r.push_back({.values = "IVSYFL10KT",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .at = code == 31 || code == 61 ? Point{0, 0} : Point{0, -rim}});
    // A rim within 5 + 2 of the pockets leaves the front view's grooves no length (379.5) or too
    // little for their fillets 2 (383): the pockets go without them, and every view draws the
    // plate (the large holes on 350 notching its rim).
    for (auto [label, changes] :
         {std::pair{"noGroove", "V(19) = 379.5\nV(26) = 350"}, {"grooveShort", "V(19) = 383\nV(26) = 350"}})
        for (int code : {21, 31, 41, 51, 61, 71}) {
            const double rim = label == std::string("noGroove") ? 189.75 : 191.5;
            r.push_back({.values = "IVSYFL10KT",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .at = code == 31 || code == 61 ? Point{0, 0} : Point{0, -rim}});
        }
    // The large holes 36 on S26 that reach past the rim cut notches in it (holes whose notches
    // meet, 5 degrees apart, run into each other); so do the cores 0.84 S28 of the threaded holes
    // tapped into them from behind (395: the cores reach past the rim; 406: the threads' end views
    // do, the cores lie inside), in every view.
    for (auto [label, changes] :
         {std::pair{"plate420", "V(19) = 420"}, {"notchesMeet", "V(19) = 420\nV(36) = 15\nV(33) = 5"}})
        for (int code : {21, 41, 71})
            r.push_back(
                {.values = "IVSYFL10KT", .label = label, .changes = changes, .code = code, .at = Point{0, -210}});
    for (auto [label, changes, rim] : {std::tuple{"plate406", "V(19) = 406", 203.0},
                                       {"coresNotch", "V(19) = 395", 197.5},
                                       {"coresNotchMeet", "V(19) = 395\nV(36) = 15\nV(33) = 3", 197.5}})
        for (int code : {21, 41, 71})
            r.push_back(
                {.values = "IVSYFL10KT", .label = label, .changes = changes, .code = code, .at = Point{0, -rim}});
    // Holes wholly beyond the rim are no holes in the plate, left out: the threaded holes' cores
    // touching it from outside (376.56), with the large holes notching it; the large holes beyond
    // it too (487.5). The lower rectangle behind the plate with no height (the rim 10 in at the
    // bosses' edge, 390) and the three of no width (S23 at the back face) are left out.
    for (auto [label, changes, rim] : {std::tuple{"coresOff", "V(19) = 376.56", 188.28},
                                       {"holesOff", "V(26) = 487.5", 225.0},
                                       {"lowerFlat", "V(19) = 390", 195.0},
                                       {"rectanglesFlat", "V(23) = 40", 225.0}})
        for (int code : {21, 31, 41, 51, 61, 71})
            r.push_back({.values = "IVSYFL10KT",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .at = code == 31 || code == 61 ? Point{0, 0} : Point{0, -rim}});
    r.push_back(
        {.values = "IVSYFL10KT", .label = "plate427", .changes = "V(19) = 427", .code = 21, .at = Point{0, -213.5}});
    // The circle S25 must cross the lug's pad 30 about the hole (below the bulge the bulge stands
    // apart, row apart330) beyond the arc 135.5 the flanks rise from, or lie at or below the pad's
    // floor (the arc 134.5, or the pad's lowest point where it stands off that arc): the bulge alone
    // stands in front, the pad lies behind it, shown by the bore that reaches past its floor (not
    // within the small arcs 134.5 to 135.5 that join its flanks to the arc). Every code builds them.
    for (auto [label, changes, rim] :
         {std::tuple{"lugCircle260", "V(25) = 260", 225.0},
          {"lugCircle173", "V(25) = 173", 225.0},
          {"lugCircle295", "V(13) = 360\nV(25) = 295\nV(19) = 540\nV(26) = 490", 270.0},
          {"padRound", "V(13) = 360\nV(25) = 295\nV(27) = 420\nV(19) = 540\nV(26) = 490", 270.0}})
        for (int code : {21, 41, 71})
            r.push_back(
                {.values = "IVSYFL10KT", .label = label, .changes = changes, .code = code, .at = Point{0, -rim}});
    Row inside = refused(71,
                         "IVSYFL10KT_VIEW7: the lug's circle S25 = 270 must be above 271, where the lug's flanks rise "
                         "from the arc 135.5 about the axis to it, or at most 269, where the lug's pad lies wholly "
                         "behind it");
    inside.label = "lugCircle270";
    inside.changes = "V(25) = 270";
    r.push_back(inside);
    Row low = refused(71,
                      "IVSYFL10KT_VIEW7: the lug's circle S25 = 271 must be above 271, where the lug's flanks rise "
                      "from the arc 135.5 about the axis to it");
    low.label = "lugCircle271";
    low.changes = "V(25) = 271";
    r.push_back(low);
    for (int code : {21, 71}) {
        Row bore = refused(code,
                           "IVSYFL10KT_VIEW7: the bore S27 = 270 must be at most 269 or above 271, where it would cut "
                           "the small arcs joining the lug's flanks 30 to the arc 134.5 about the axis");
        bore.label = "boreOnArcs";
        bore.changes = "V(25) = 260\nV(27) = 270";
        r.push_back(bore);
    }
    for (auto [label, changes] : kRearLugs)
        r.push_back({.values = "IVSYFL10KT", .label = label, .changes = changes, .code = 71, .at = Point{0, -225}});
    r.push_back({.values = "IVSYFL10KT",
                 .label = "apart330",
                 .changes = "V(13) = 330\nV(25) = 280\nV(27) = 330\nV(19) = 540\nV(26) = 490",
                 .code = 71,
                 .at = Point{0, -270}});
    // Holes' circles from 325: the pockets and lugs meet the arc 134.5 below with their circle 30
    // only (cut off sharply: 325, where the circle 28 touches the arc at one point, and 327) or not
    // at all (360, 390; past 375 the pocket lies beyond the circle 157.5), on a plate 540 with the
    // large holes on 490; every view draws them.
    for (auto [label, changes] : {std::pair{"touch325", "V(13) = 325\nV(19) = 540\nV(26) = 490"},
                                  {"sharp327", "V(13) = 327\nV(19) = 540\nV(26) = 490"},
                                  {"free360", "V(13) = 360\nV(25) = 340\nV(19) = 540\nV(26) = 490"},
                                  {"free390", "V(13) = 390\nV(25) = 430\nV(27) = 420\nV(19) = 540\nV(26) = 490"}})
        for (int code : {21, 31, 41, 51, 61, 71}) {
            const bool atR = code == 31 || code == 61;
            r.push_back({.values = "IVSYFL10KT",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .at = atR ? Point{0, 0} : Point{0, -270}});
        }
    // Holes' circles below 280: the pockets and bosses stay inside the collar's circle 170 (265,
    // and 250 with the lugs' circle 250 that leaves the bottom lug's flat off the flanks) and inside
    // 157.5 too (220); the bottom lug's flat 25 from its axis runs from the base arc on 265 too.
    for (auto [label, changes] : {std::pair{"holeCircle265", "V(13) = 265"},
                                  {"holeCircle250", "V(13) = 250\nV(25) = 250"},
                                  {"holeCircle220", "V(13) = 220\nV(25) = 220"}})
        for (int code : {21, 31, 41, 51, 61, 71})
            r.push_back({.values = "IVSYFL10KT",
                         .label = label,
                         .changes = changes,
                         .code = code,
                         .at = code == 31 || code == 61 ? Point{0, 0} : Point{0, -225}});
    // With the main lugs' circle the bottom lug's flank rises from above the hole: beyond the flat
    // (its foot 29.1 from the lug's axis on 250) the flat runs down to the base; within it (23.7 on
    // 230) it would cut the flank nowhere below the hole, and on 213 the pocket's circle 28 only
    // touches the arc 134.5 it stands on: refused in every code.
    for (int code : {21, 71})
        r.push_back({.values = "IVSYFL10KT",
                     .label = "holeCircle250flat",
                     .changes = "V(13) = 250",
                     .code = code,
                     .at = Point{0, -225}});
    for (int code : {21, 71}) {
        Row flank = refused(code,
                            "IVSYFL10KT_VIEW7: the holes' circle S13 = 230 puts the lug's flank of radius 30 from "
                            "133.414 above the axis, above the holes at 115, and 23.6837 from the lug's axis: the "
                            "bottom lug's flat 25 from its axis must cut it below the hole or beyond its foot");
        flank.label = "holeCircle230flat";
        flank.changes = "V(13) = 230";
        r.push_back(flank);
    }
    Row touch = refused(21,
                        "IVSYFL10KT_VIEW2: the holes' circle S13 = 213 must be above 213, where the pocket's circle "
                        "28 about each hole crosses the arc 134.5 about the axis it stands on");
    touch.label = "holeCircle213";
    touch.changes = "V(13) = 213\nV(25) = 213";
    r.push_back(touch);
    r.push_back(
        {.values = "IVSYFL10KT", .label = "holeCircle300", .changes = "V(13) = 300", .code = 71, .at = Point{0, -225}});
    // Values a view or the model cannot take, refused naming the rule (they failed in a 2D routine
    // or left a piece out without naming a value).
    r.push_back({.values = "IVSYFL10KT",
                 .label = "noplate",
                 .changes = "V(19) = 0",
                 .code = 21,
                 .status = parttest::kRefused,
                 .fault = "IVSYFL10KT: the plate V(19) = 0 must be above 0.001"});
    return r;
}

const parttest::Table kTable("IVSYFL10KT", rows());
PARTTEST_FAMILY_TABLE(IVSYFL10KT, kTable);

using Segment = std::tuple<double, double, double, double>;

double rounded(double v) { return std::round(v * 1e6) / 1e6 + 0.0; }

// The lines of the drawing taken back into the routine's frame by the map of a drawn point,
// each with its ends in order, to 1e-6.
template <class Map>
std::multiset<Segment> linesInFrame(const parttest::Result& r, Map back) {
    std::multiset<Segment> out;
    for (const json& l : r.drawing.of("LINE")) {
        auto [x0, y0] = back(l["start"][0].get<double>(), l["start"][1].get<double>());
        auto [x1, y1] = back(l["end"][0].get<double>(), l["end"][1].get<double>());
        if (std::tie(x1, y1) < std::tie(x0, y0)) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        out.insert({rounded(x0), rounded(y0), rounded(x1), rounded(y1)});
    }
    return out;
}

// Codes 31 and 33 draw the same top view; 23 the same front view as 21.
TEST(IVSYFL10KT, ModesOneAndThreeDrawTheSameViews) {
    for (int view : {2, 3}) {
        const parttest::Result &one = kTable.result("IVSYFL10KT", 10 * view + 1),
                               &three = kTable.result("IVSYFL10KT", 10 * view + 3);
        const auto same = [](double x, double y) { return std::pair{x, y}; };
        EXPECT_EQ(linesInFrame(one, same), linesInFrame(three, same)) << view;
        EXPECT_EQ(one.drawing.circleRadii(), three.drawing.circleRadii()) << view;
    }
}

// The left and bottom views of each variant are one routine under two reference positions: taken
// back into the routine's frame (left: x' = -x; bottom: x' = -y, y' = -x) they hold the same lines.
TEST(IVSYFL10KT, LeftAndBottomViewsDrawTheSameInTheRoutinesFrame) {
    for (const Variant& v : kVariants) {
        const auto left = linesInFrame(kTable.result(v.values, 41), [](double x, double y) {
            return std::pair{-x, y};
        });
        const auto bottom = linesInFrame(kTable.result(v.values, 61), [](double x, double y) {
            return std::pair{-y, -x};
        });
        EXPECT_FALSE(left.empty()) << v.values;
        EXPECT_EQ(left, bottom) << v.values;
    }
}

// The centres of the circles (and arcs: circles partly hidden) of the radius, as (x, y) to 1e-6.
std::set<std::pair<double, double>> circleCentres(const parttest::Result& r, double radius) {
    std::set<std::pair<double, double>> out;
    for (const char* kind : {"CIRCLE", "ARC"})
        for (const json& c : r.drawing.of(kind))
            if (std::fabs(c["radius"].get<double>() - radius) < 1e-6)
                out.insert({rounded(c["center"][0].get<double>()), rounded(c["center"][1].get<double>())});
    return out;
}

// "00": the four large holes (radius 18) on the circle S26 = 390 from S36 by S33 = 90: with S36 = 0
// on the axes at 195 from R (partly behind the pockets, which reach 155 + 30); with S36 = 22.5 at (-195 sin 22.5, 195
// cos 22.5) = (-74.623, 180.157) and its quarter turns.
TEST(IVSYFL10KT, LargeHolesOfTheFrontView) {
    const std::set<std::pair<double, double>> onAxes{{0, 195}, {-195, 0}, {0, -195}, {195, 0}};
    EXPECT_EQ(circleCentres(kTable.result("IVSYFL10KT", 21, "onAxes"), 18), onAxes);
    const double s = rounded(195 * std::sin(22.5 * std::numbers::pi / 180)),
                 c = rounded(195 * std::cos(22.5 * std::numbers::pi / 180));
    const std::set<std::pair<double, double>> turned{{-s, c}, {-c, -s}, {s, -c}, {c, s}};
    EXPECT_EQ(circleCentres(kTable.result("IVSYFL10KT", 21), 18), turned);
}

// "00" on a plate 420: the large holes 18 about the points 195 from R reach past the rim 210 and
// cut notches in it. The rim is drawn as arcs of 210 about R between them (four, or one where the
// pitch 5 runs the four notches into each other), no circle; each hole as an arc about its centre,
// ending where it meets the rim or the next hole, and each of the outline's arcs ends where the
// next one begins.
TEST(IVSYFL10KT, LargeHolesPastTheRimNotchIt) {
    for (auto [label, first, pitch, rims] : {std::tuple{"plate420", 22.5, 90.0, 4u}, {"notchesMeet", 15.0, 5.0, 1u}}) {
        const parttest::Result& r = kTable.result("IVSYFL10KT", 21, label);
        std::set<std::pair<double, double>> holes;
        for (int k = 0; k < 4; ++k) {
            const double t = (first + k * pitch) * std::numbers::pi / 180;
            holes.insert({rounded(-195 * std::sin(t)), rounded(195 * std::cos(t))});
        }
        EXPECT_EQ(circleCentres(r, 18), holes) << label;
        std::vector<std::pair<double, double>> starts, ends;
        unsigned rimArcs = 0;
        for (const json& c : r.drawing.of("CIRCLE"))
            EXPECT_FALSE(std::fabs(c["radius"].get<double>() - 210) < 1e-6 ||
                         std::fabs(c["radius"].get<double>() - 18) < 1e-6)
                << label;
        for (const json& a : r.drawing.of("ARC")) {
            const double radius = a["radius"], cx = a["center"][0], cy = a["center"][1];
            const bool rim = std::fabs(radius - 210) < 1e-6 && std::hypot(cx, cy) < 1e-6;
            if (!rim && !(std::fabs(radius - 18) < 1e-6 && holes.count({rounded(cx), rounded(cy)}))) continue;
            rimArcs += rim;
            const double t0 = a["start_angle"].get<double>() * std::numbers::pi / 180,
                         t1 = a["end_angle"].get<double>() * std::numbers::pi / 180;
            starts.push_back({rounded(cx + radius * std::cos(t0)), rounded(cy + radius * std::sin(t0))});
            ends.push_back({rounded(cx + radius * std::cos(t1)), rounded(cy + radius * std::sin(t1))});
        }
        EXPECT_EQ(rimArcs, rims) << label;
        EXPECT_EQ(starts.size(), rims + 4) << label;
        // Closed: every end of an arc is an end of another one.
        std::vector<std::pair<double, double>> all = starts;
        all.insert(all.end(), ends.begin(), ends.end());
        for (auto p : all) {
            const auto near = [&](std::pair<double, double> q) {
                return std::hypot(q.first - p.first, q.second - p.second) < 1e-4;
            };
            EXPECT_EQ(std::count_if(all.begin(), all.end(), near), 2) << label << " " << p.first << " " << p.second;
        }
    }
}

// Rear view of "00" with S25 = 260 below the pad's floor 134.5: the eight bulges 20 stand alone in
// front, no arc of the circle S25 is drawn, and the bottom lug's flat (turned to x = 25) runs across
// the pad behind, from the flank's crossing 155 - sqrt(275) from R up to the bore 150. With the
// holes on 360 (the pad standing off the arc 134.5) and the bore 420 the flat runs from the flank's
// crossing below the hole to the one above it.
TEST(IVSYFL10KT, RearLugsWithThePadBehind) {
    for (auto [label, a, top] : {std::tuple{"lugCircle260", 155.0, std::sqrt(150.0 * 150 - 625)},
                                 {"padRound", 180.0, 180 + std::sqrt(275.0)}}) {
        const parttest::Result& r = kTable.result("IVSYFL10KT", 71, label);
        EXPECT_EQ(circleCentres(r, 20).size(), 8u) << label;
        EXPECT_TRUE(circleCentres(r, std::string(label) == "padRound" ? 147.5 : 130).empty()) << label;
        int flats = 0;
        for (const json& l : r.drawing.of("LINE", true)) {
            const double x0 = l["start"][0], y0 = l["start"][1], x1 = l["end"][0], y1 = l["end"][1];
            if (std::fabs(x0 - 25) > 1e-6 || std::fabs(x1 - 25) > 1e-6) continue;
            EXPECT_NEAR(std::max(y0, y1), -(a - std::sqrt(275.0)), 1e-6) << label;
            EXPECT_NEAR(std::min(y0, y1), -top, 1e-6) << label;
            ++flats;
        }
        EXPECT_EQ(flats, 1) << label;
    }
}

// The other variants: each of the eight lugs stands on a straight base 36 long, 182 + 82 tan 20
// = 211.846 from R along the lug's axis (tan 20 of the single-precision angle, 0.36397).
TEST(IVSYFL10KT, LugBasesOfTheOtherVariants) {
    const double base = 182 + 82 * std::tan(static_cast<double>(0.34906585f));
    EXPECT_NEAR(base, 211.846, 1e-3);
    int found = 0;
    for (const json& l : kTable.result("IVSYFL10KT-40", 21).drawing.of("LINE", true)) {
        const double x0 = l["start"][0], y0 = l["start"][1], x1 = l["end"][0], y1 = l["end"][1];
        if (std::fabs(std::hypot(x1 - x0, y1 - y0) - 36) > 1e-6) continue;
        EXPECT_NEAR(std::hypot((x0 + x1) / 2, (y0 + y1) / 2), base, 1e-6);
        ++found;
    }
    EXPECT_EQ(found, 8);
}

// Right view of "00" with S13 = 300: a boss of radius 30 about (0, 150) meets the collar 170 at
// b = (170^2 - 30^2 + 150^2) / 300 = 168.333 and a = sqrt(170^2 - b^2) = 23.746; the lines across
// the neck (from -S24 = -100 to -S22 = -40) lie at +-b and +-a. The rectangles of the level in
// front, from -S23 = -70 to -40, hide them at -b (the lower rectangle, -165 to -215) and at a (the
// side rectangle, a - 8 to a + 26); the upper rectangle (180 to 215) lies behind.
TEST(IVSYFL10KT, RightViewOfTheBossesAtTheCollar) {
    const double b = 50500.0 / 300, a = std::sqrt(170.0 * 170 - b * b);
    EXPECT_NEAR(b, 168.333, 1e-3);
    EXPECT_NEAR(a, 23.746, 1e-3);
    const parttest::Result& r = kTable.result("IVSYFL10KT", 51, "pitch300");
    for (auto [y, to] : {std::pair{b, -40.0}, {-b, -70.0}, {a, -70.0}, {-a, -40.0}}) {
        const auto [from, till] = r.drawing.horizontalAt(y);
        EXPECT_NEAR(from, -100, 1e-6) << y;
        EXPECT_NEAR(till, to, 1e-6) << y;
    }
}

// Side views of "00" with the plate 374: the bosses' edge at 310/2 + 30 = 185 lies past the back
// face's rim end at 374/2 - 5 = 182, so the outline runs down the back face (-S22 = -40) to 185 and
// along the edge to the collar; the neck's taper from 182 is hidden (it was drawn, the edge's line
// running outside the outline). The right view, in the routine's frame.
TEST(IVSYFL10KT, SideViewsOfBossesPastTheTaper) {
    const parttest::Result& r = kTable.result("IVSYFL10KT", 51, "bossesout");
    for (double y : {185.0, -185.0}) {
        EXPECT_EQ(r.drawing.lineEndsAt(-40, y), 3) << y;
        EXPECT_EQ(r.drawing.lineEndsAt(-40, y > 0 ? 182 : -182), 0) << y;
    }
}

// The centres (x, y) of the arcs or circles of the radius, as angles in degrees from +y towards -x,
// to 1e-6.
std::set<double> centreAngles(const parttest::Result& r, const char* kind, double radius) {
    std::set<double> out;
    for (const json& c : r.drawing.of(kind))
        if (std::fabs(c["radius"].get<double>() - radius) < 1e-6) {
            const double a =
                std::atan2(-c["center"][0].get<double>(), c["center"][1].get<double>()) * 180 / std::numbers::pi;
            out.insert(rounded(a < -1e-6 ? a + 360 : a));
        }
    return out;
}

// Rear views of "25" and the others: the threaded holes' cores (circles 0.42 x 16 = 6.72) turn from
// -S36 = -22.5 by -S33, their thread end views (three-quarter arcs of 16 / 2 about a core circle of
// 0.84 x 16 / 2, the same 6.72) by +S33. With S33 = 45 both stand at 337.5, 292.5, ... 22.5; with
// S33 = 50 they share only 337.5: the cores at 337.5 - 50 k, the thread end views at 337.5 + 50 k.
TEST(IVSYFL10KT, ThreadedHolesOfTheRearViewsTurnBothWays) {
    std::set<double> both, cores, threads;
    for (int k = 0; k < 8; ++k) {
        both.insert(std::fmod(337.5 + 45 * k, 360));
        cores.insert(std::fmod(337.5 + 720 - 50 * k, 360));
        threads.insert(std::fmod(337.5 + 50 * k, 360));
    }
    std::set<double> circles = cores;
    circles.insert(threads.begin(), threads.end());
    EXPECT_EQ(circles.size(), 15u);
    const parttest::Result &regular = kTable.result("IVSYFL10KT-25", 71),
                           &pitch50 = kTable.result("IVSYFL10KT-25", 71, "pitch50");
    EXPECT_EQ(centreAngles(regular, "CIRCLE", 0.42 * 16), both);
    EXPECT_EQ(centreAngles(regular, "ARC", 8), both);
    EXPECT_EQ(centreAngles(pitch50, "CIRCLE", 0.42 * 16), circles);
    EXPECT_EQ(centreAngles(pitch50, "ARC", 8), threads);
}

// The spigot's end in the right views: x = -119 ("00"), -150 ("25"), -151 (the others), the far
// end of every drawn line but the axis line.
TEST(IVSYFL10KT, SpigotEndsOfTheRightViews) {
    const std::tuple<const char*, double> cases[] = {
        {"IVSYFL10KT", -119}, {"IVSYFL10KT-25", -150}, {"IVSYFL10KT-40", -151}};
    for (const auto& [values, end] : cases) {
        double least = 0;
        for (const json& l : kTable.result(values, 51).drawing.of("LINE", true))
            least = std::min({least, l["start"][0].get<double>(), l["end"][0].get<double>()});
        EXPECT_NEAR(least, end, 1e-6) << values;
    }
}

// A designation shorter than 9 characters takes the routines of the other variants.
TEST(IVSYFL10KT, ShortDesignationTakesTheOtherVariant) {
    const auto same = [](double x, double y) { return std::pair{x, y}; };
    EXPECT_EQ(linesInFrame(kTable.result("IVSYFL10KT-40", 21, "short"), same),
              linesInFrame(kTable.result("IVSYFL10KT-40", 21), same));
}

// Rear view of "00": the bottom lug's flat, turned to x = 25, runs from where it leaves the flank
// below the hole (y = -(a - sqrt(275))) or the base arc (-sqrt(134.5^2 - 625)) to where it meets the
// arc S25 (-sqrt((S25/2)^2 - 625)) or the flank above the hole (-(a + sqrt(275))); where the bore lies
// beyond S25 it runs on across the pad to the bore (-sqrt(150^2 - 625)). The circle S25 over the
// bulge takes the place of the bulge's arcs 20 (one arc S25 across each lug); one past the pad
// leaves no arc S25.
TEST(IVSYFL10KT, RearLugsPastTheMainSizes) {
    const double s = std::sqrt(275.0), base = std::sqrt(134.5 * 134.5 - 625), shoulder = std::sqrt(145.0 * 145 - 625),
                 bore = std::sqrt(150.0 * 150 - 625);
    struct Case {
        const char* label;
        std::multiset<std::pair<double, double>> flats;  // the lines at x = 25, as (-upper y, -lower y)
        double S25;
        int arcs25, arcs20;  // arcs of the circle S25 about R; bulge arcs of radius 20
    };
    const Case cases[] = {
        {"", {{155 - s, shoulder}, {shoulder, bore}}, 290, 16, 8},
        {"capped", {{155 - s, 155 + s}}, 368, 8, 0},
        {"round", {{155 - s, 155 + s}}, 417.5, 0, 0},
        {"flatOnBase", {{base, shoulder}, {shoulder, bore}}, 290, 16, 8},
        // The lug circle 280 below the bulge about holes on 330, which stands apart as a whole
        // circle; the flat misses the pad and runs only across the pad behind, up to the bore 330.
        {"apart330", {{165 - s, std::sqrt(165.0 * 165 - 625)}}, 280, 8, 0},
    };
    for (const Case& c : cases) {
        const parttest::Result& r = kTable.result("IVSYFL10KT", 71, c.label);
        std::multiset<std::pair<double, double>> flats;
        for (const json& l : r.drawing.of("LINE")) {
            const double x0 = l["start"][0], y0 = l["start"][1], x1 = l["end"][0], y1 = l["end"][1];
            if (std::fabs(x0 - 25) < 1e-6 && std::fabs(x1 - 25) < 1e-6)
                flats.insert({rounded(-std::max(y0, y1)), rounded(-std::min(y0, y1))});
        }
        std::multiset<std::pair<double, double>> expected;
        for (auto [from, to] : c.flats) expected.insert({rounded(from), rounded(to)});
        EXPECT_EQ(flats, expected) << c.label;
        int arcs25 = 0, arcs20 = 0;
        for (const json& e : r.drawing.of("ARC")) {
            const double rad = e["radius"], d = std::hypot(e["center"][0].get<double>(), e["center"][1].get<double>());
            if (std::fabs(rad - c.S25 / 2) < 1e-6 && d < 1e-6) ++arcs25;
            if (std::fabs(rad - 20) < 1e-6) ++arcs20;
        }
        EXPECT_EQ(arcs25, c.arcs25) << c.label;
        EXPECT_EQ(arcs20, c.arcs20) << c.label;
    }
}

const parttest::Table kWatch("IVSYFL10KT",
                             {
                                 {.values = "IVSYFL10KT", .code = 21, .at = Point{0, -225}},
                                 {.values = "IVSYFL10KT", .code = 31, .at = Point{0, 0}},
                                 {.values = "IVSYFL10KT", .code = 41, .at = Point{0, -225}},
                                 {.values = "IVSYFL10KT", .code = 51, .at = Point{0, -225}},
                                 {.values = "IVSYFL10KT", .code = 71, .at = Point{0, -225}},
                                 {.values = "IVSYFL10KT-25", .code = 21, .at = Point{0, -225}},
                                 {.values = "IVSYFL10KT-25", .code = 31, .at = Point{0, 0}},
                                 {.values = "IVSYFL10KT-25", .code = 51, .at = Point{0, -225}},
                                 {.values = "IVSYFL10KT-25", .code = 71, .at = Point{0, -225}},
                                 {.values = "IVSYFL10KT-40", .code = 21, .at = Point{0, -250}},
                                 {.values = "IVSYFL10KT-40", .code = 31, .at = Point{0, 0}},
                                 {.values = "IVSYFL10KT-40", .code = 51, .at = Point{0, -250}},
                                 {.values = "IVSYFL10KT-40", .code = 71, .at = Point{0, -250}},
                             },
                             parttest::watch::watched("sy-watch", SY_WATCH_PARTS));
PARTTEST_FAMILY_TABLE(IVSYFL10KT_Watched, kWatch);

std::string silhouettes(const char* values, int code) {
    const std::string& err = kWatch.result(values, code).err;
    const std::string head = "silhouettes at view values";
    const size_t at = err.find(head);
    if (at == std::string::npos) return "(none reported)";
    return err.substr(at + head.size(), err.find('\n', at) - at - head.size());
}

std::string repeated(const char* level, int times) {
    std::string s;
    while (times-- > 0) s += level;
    return s;
}

// Every routine steps a tenth a level after the root's 1 and adds its steps to the root's total,
// which the root takes back: front "00" the ring and four large holes, the collar, the eight
// pockets' outlines (0.3); top, left and right "00" one rectangle, the outline, two rectangles (and
// the box; 0.3), the top view the opening (0.4); rear "00" the ring, then eight lugs (0.2). "25":
// front the ring, the corner (0.2); top the side view's three levels and the box (0.4); right the
// rectangle, the outline, the cut quadrilateral and a rectangle (0.3); rear the ring, seven slots
// (0.2). The others: front the ring, eight lugs and eight slots, the tab (0.3); top four levels and
// the box (0.5); right quadrilateral D, the outline, B, C and the box, E (0.4); rear as "25".
TEST(IVSYFL10KT_Watched, ViewLevelsATenthApartAndTheViewValueBack) {
    EXPECT_EQ(silhouettes("IVSYFL10KT", 21), repeated(" +1.1", 5) + " +1.2" + repeated(" +1.3", 8));
    EXPECT_EQ(silhouettes("IVSYFL10KT", 31), " +1.1 +1.2 +1.3 +1.3 +1.3 +1.4");
    EXPECT_EQ(silhouettes("IVSYFL10KT", 41), " +1.1 +1.2 +1.3 +1.3");
    EXPECT_EQ(silhouettes("IVSYFL10KT", 51), " +1.1 +1.2 +1.3 +1.3 +1.3");
    EXPECT_EQ(silhouettes("IVSYFL10KT", 71), " +1.1" + repeated(" +1.2", 8));
    EXPECT_EQ(silhouettes("IVSYFL10KT-25", 21), " +1.1 +1.2");
    EXPECT_EQ(silhouettes("IVSYFL10KT-25", 31), " +1.1 +1.2 +1.3 +1.3 +1.4");
    EXPECT_EQ(silhouettes("IVSYFL10KT-25", 51), " +1.1 +1.2 +1.3 +1.3");
    EXPECT_EQ(silhouettes("IVSYFL10KT-25", 71), " +1.1" + repeated(" +1.2", 7));
    EXPECT_EQ(silhouettes("IVSYFL10KT-40", 21), " +1.1" + repeated(" +1.2", 16) + " +1.3");
    EXPECT_EQ(silhouettes("IVSYFL10KT-40", 31), " +1.1 +1.2 +1.3 +1.3 +1.4 +1.5");
    EXPECT_EQ(silhouettes("IVSYFL10KT-40", 51), " +1.1 +1.2 +1.3 +1.3 +1.3 +1.4");
    EXPECT_EQ(silhouettes("IVSYFL10KT-40", 71), " +1.1" + repeated(" +1.2", 7));
    for (const Row& row : kWatch.rows())
        EXPECT_NE(kWatch.result(row.values, row.code).err.find(parttest::watch::kBack), std::string::npos)
            << row.values << " " << row.code;
}

}  // namespace fl10_test
