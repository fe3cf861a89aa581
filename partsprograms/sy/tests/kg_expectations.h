// What the KG families' tests expect of the views and models their value sets share.
#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "parttest/family_table.h"

namespace kgtest {

// The information records lie on the bottom face in views 2, 4, 5 and 7 and the model, on the
// flange's edge in views 3 and 6.
inline const parttest::Point kA{0, -80};
inline const parttest::Point kB{0, -70};
inline const parttest::Point kBom{0, -80, 0};
inline const std::string kBody = "solid_surface_deepskyblue4", kFittings = "solid_surface_azure3";

// Front view: the axis line from -3 to 223, the bottom face at -80, the ring's vertical centre
// line 0.525 x 40 above its middle (y = 140 + 21). Side views: the flange +-70, the vertical centre
// line from 3 below the bottom face to 3 above the pad ((AxisHeight + PadTop) / 2 + 3 = 103 about
// y = 20). Top view: flange +-70, x 0..220 (no centre line, screw heads to 128). Bottom view: the
// axis line from -3 to 223.
inline const parttest::Extents kFront{-3, -80, 223, 161};
inline const parttest::Extents kFrontNoRing{-3, -80, 223, 120};
inline const parttest::Extents kSide{-70, -83, 70, 161};
inline const parttest::Extents kSideNoRing{-70, -83, 70, 123};
inline const parttest::Extents kTop{0, -70, 220, 70};
inline const parttest::Extents kBottom{-3, -70, 223, 70};

inline const parttest::Box kHousing{0, -80, -70, 120, 80, 70};
// The simplified model's housing, lengthened by the screw heads.
inline const parttest::Box kHousingLong{0, -80, -70, 128, 80, 70};
inline const parttest::Box kWhole{0, -80, -70, 220, 160, 70};

// The first name's front view, run by a table of its own (its outputs in a folder of their own),
// for the second name to be compared with.
inline parttest::Series firstNameSeries() {
    parttest::Series s = parttest::thisSeries();
    s.name += "-firstname";
    return s;
}

// The front view's ring hole wider than the ring, or a collar below the ring (the 2D interface failed,
// naming no value): refused naming the rule; a hole, a ring's top and a collar just inside still draw. A ring
// so low that its hole passes below the offset's line draws, the neck's flanks meeting on the axis at
// the offset; a collar too low to reach the ring at its side carries it on the neck's flanks.
inline std::vector<parttest::Row> ringHoleRows(const char* family) {
    auto refused = [family](const char* label, const char* changes, const std::string& fault) {
        return parttest::Row{.values = family,
                             .label = label,
                             .changes = changes,
                             .code = 21,
                             .status = parttest::kRefused,
                             .fault = std::string(family) + ": " + fault};
    };
    return {
        refused("widehole", "V(56) = 48", "the ring's hole V(56) = 48 must be below V(57) = 32"),
        // A ring so high that the neck's flanks, ending at the offset V(59), end below its foot (refused
        // in every code, once): the flanks reach up to the foot, in the side views too.
        {.values = family,
         .label = "highring",
         .changes = "V(60) = 160",
         .code = 21,
         .at = kA,
         .extents = parttest::Extents{-3, -80, 223, 284}},
        {.values = family,
         .label = "highring",
         .changes = "V(60) = 160",
         .code = 41,
         .at = kA,
         .extents = parttest::Extents{-70, -83, 70, 284}},
        {.values = family, .label = "lowring", .changes = "V(60) = 29", .code = 21, .at = kA},
        // A collar too low to reach the ring at its side (error 86 in the 2D interface, once
        // refused) draws the ring on the neck's flanks, in the model too; one just reaching it draws.
        {.values = family, .label = "lowcollar", .changes = "V(58) = 12.5", .code = 21, .at = kA},
        {.values = family, .label = "lowcollar", .changes = "V(58) = 12.5", .code = 11, .at = kBom},
        {.values = family, .label = "collar13.5", .changes = "V(58) = 13.5", .code = 21, .at = kA},
        // A ring 39 wide whose top stands 33.5 high meets the collar's side below the collar's foot
        // (error 86 in the 2D interface): refused naming the rule; its top at 36.5 draws.
        refused("ringbelowfoot",
                "V(55) = 20\nV(56) = 14\nV(57) = 39\nV(58) = 20.5\nV(59) = 18\nV(60) = 33.5\nV(61) = 4.5",
                "the ring's top V(60) = 33.5 must be above V(57)/2 + leg0(V(57)/2, V(55)/2) = 36.2407"),
        {.values = family,
         .label = "ringabovefoot",
         .changes = "V(55) = 20\nV(56) = 14\nV(57) = 39\nV(58) = 20.5\nV(59) = 18\nV(60) = 36.5\nV(61) = 4.5",
         .code = 21,
         .at = kA},
        // Seen from above, a ring whose wire's flats end before the collar's circle (error 86, once
        // refused) draws the collar's circle meeting the ring's rounded ends; a wire wider than the
        // collar is refused naming the rule.
        {.values = family,
         .label = "narrowring",
         .changes = "V(55) = 29.5\nV(57) = 33\nV(61) = 3.5",
         .code = 31,
         .at = kB},
        refused("thincollar", "V(55) = 6\nV(61) = 3.5", "the ring's half wire V(61) = 3.5 must be below V(55)/2 = 3"),
        {.values = family, .label = "ring36", .changes = "V(55) = 29.5\nV(57) = 36\nV(61) = 3.5", .code = 31, .at = kB},
        {.values = family, .label = "hole30", .changes = "V(56) = 30", .code = 21, .at = kA},
        {.values = family, .label = "ring41", .changes = "V(60) = 41", .code = 21, .at = kA},
        // One answer for one size: the models and the bottom view refuse the ring bolts the front, side
        // and top views cannot draw; a hole wider than the collar (within the ring and below the ring's
        // top less its wire) builds as it draws.
        {.values = family, .label = "hole30", .changes = "V(56) = 30", .code = 11, .at = kBom},
        // Side plates whose top lies one fillet below the housing's top build as the views draw them.
        {.values = family, .label = "highplates", .changes = "V(33) = 55", .code = 11, .at = kBom},
        {.values = family, .label = "highring", .changes = "V(60) = 160", .code = 13, .at = kBom},
        // A collar as wide as the ring or wider (refused in every code, once) is the ring's foot: the
        // front view runs the neck's flanks in from its top corners, the side view draws its whole
        // width, the top view the whole ring over its circle. Rising past the neck's end, 20 high, it
        // sinks the neck: the ring rises out of its top face; above the ring's top, 40, it hides it.
        {.values = family, .label = "widecollar", .changes = "V(55) = 36", .code = 21, .at = kA, .extents = kFront},
        {.values = family, .label = "widecollar", .changes = "V(55) = 36", .code = 31, .at = kB, .extents = kTop},
        {.values = family, .label = "widecollar", .changes = "V(55) = 36", .code = 41, .at = kA, .extents = kSide},
        {.values = family, .label = "widecollar", .changes = "V(55) = 36", .code = 13, .at = kBom, .whole = kWhole},
        {.values = family, .label = "evencollar", .changes = "V(55) = 32", .code = 31, .at = kB, .extents = kTop},
        {.values = family,
         .label = "sunkneck",
         .changes = "V(55) = 36\nV(58) = 30",
         .code = 21,
         .at = kA,
         .extents = kFront},
        {.values = family,
         .label = "sunkneck",
         .changes = "V(55) = 36\nV(58) = 30",
         .code = 51,
         .at = kA,
         .extents = kSide},
        {.values = family,
         .label = "sunkneck",
         .changes = "V(55) = 36\nV(58) = 30",
         .code = 11,
         .at = kBom,
         .whole = kWhole},
        {.values = family,
         .label = "capcollar",
         .changes = "V(55) = 36\nV(58) = 38",
         .code = 41,
         .at = kA,
         .extents = kSide},
        {.values = family,
         .label = "hiddenring",
         .changes = "V(55) = 36\nV(58) = 45",
         .code = 21,
         .at = kA,
         .extents = parttest::Extents{-3, -80, 223, 165}},
        {.values = family,
         .label = "hiddenring",
         .changes = "V(55) = 36\nV(58) = 45",
         .code = 41,
         .at = kA,
         .extents = parttest::Extents{-70, -83, 70, 165}},
        // The top view fillets the pads' stretch beyond the housing's front (80 + 60 - 130 = 10) at
        // both ends: fillets of exactly its length left the second no line (error 123 in the 2D
        // routine); a little less draws.
        {.values = family,
         .label = "padfillets",
         .changes = "V(32) = 130\nV(64) = 10",
         .code = 31,
         .status = parttest::kRefused,
         .fault = std::string(family) + ": the fillets V(64) = 10 must differ from V(23) + V(20) - V(32) = 10"},
        // (The side plates 100 wide at their end leave the step to the shaft room for its fillets.)
        {.values = family,
         .label = "padfilletsless",
         .changes = "V(32) = 130\nV(64) = 9.99\nV(30) = 100",
         .code = 31,
         .at = kB},
        // It rounds both ends of the pads' ends, 30 wide: fillets of 16 to 20 crossed there, half
        // the width failed in the 2D routine. And both ends of the upper pad's sides, V(20) long:
        // fillets of 5 crossed on sides of 9 (and of 0.001), failed on sides of 5.
        {.values = family,
         .label = "padfillets16",
         .changes = "V(64) = 16",
         .code = 31,
         .status = parttest::kRefused,
         .fault = std::string(family) + ": the fillets V(64) = 16 must be below V(19)/2 = 15"},
        {.values = family,
         .label = "padfillets15",
         .changes = "V(64) = 15",
         .code = 31,
         .status = parttest::kRefused,
         .fault = std::string(family) + ": the fillets V(64) = 15 must be below V(19)/2 = 15"},
        {.values = family, .label = "padfillets14", .changes = "V(64) = 14\nV(30) = 100", .code = 31, .at = kB},
        {.values = family,
         .label = "shortpad",
         .changes = "V(20) = 9",
         .code = 31,
         .status = parttest::kRefused,
         .fault = std::string(family) +
                  ": the fillets V(64) = 5 must be at most V(20)/2 = 4.5: they round both ends of the upper pad's "
                  "sides and would cross"},
        {.values = family,
         .label = "shortpad5",
         .changes = "V(20) = 5",
         .code = 31,
         .status = parttest::kRefused,
         .fault = std::string(family) +
                  ": the fillets V(64) = 5 must be at most V(20)/2 = 2.5: they round both ends of the upper pad's "
                  "sides and would cross"},
        // The ring on the short pad (one past its end would stand in the air, refused).
        {.values = family, .label = "shortpad10", .changes = "V(20) = 10\nV(26) = 85", .code = 31, .at = kB},
        // The model refuses what the top view cannot round: one answer for the size.
        {.values = family,
         .label = "shortpad",
         .changes = "V(20) = 9",
         .code = 11,
         .status = parttest::kRefused,
         .fault = std::string(family) + ": the fillets V(64) = 5 must be at most V(20)/2 = 4.5"}};
}

// An upper pad whose top V(18) is not above the pads' joint V(37) = 80 (refused once): left out
// of both models with a note, the ring standing on the lower pad (its top 20 lower), the views
// drawing the lower pad's top; one top below the joint and one on it.
inline std::vector<parttest::Row> noUpperPadRows(const char* family, int solids11, int solids13) {
    const std::string note = "left out the upper pad (its top V(18) is not above the pads' joint V(37) = 80)";
    const parttest::Box whole{0, -80, -70, 220, 140, 70};
    std::vector<parttest::Row> rows;
    for (const char* top : {"V(18) = 70", "V(18) = 80"}) {
        const std::string label = std::string("nopad") + (top[8] == '7' ? "below" : "on");
        rows.push_back({.values = family,
                        .label = label,
                        .changes = top,
                        .code = 11,
                        .note = note,
                        .at = kBom,
                        .solids = solids11 - 1,
                        .whole = whole});
        rows.push_back({.values = family,
                        .label = label,
                        .changes = top,
                        .code = 13,
                        .note = note,
                        .at = kBom,
                        .solids = solids13 - 1,
                        .whole = whole});
        rows.push_back({.values = family,
                        .label = label,
                        .changes = top,
                        .code = 21,
                        .at = kA,
                        .extents = parttest::Extents{-3, -80, 223, 141}});
        rows.push_back({.values = family, .label = label, .changes = top, .code = 31, .at = kB, .extents = kTop});
        rows.push_back({.values = family,
                        .label = label,
                        .changes = top,
                        .code = 41,
                        .at = kA,
                        .extents = parttest::Extents{-70, -83, 70, 141}});
        rows.push_back({.values = family, .label = label, .changes = top, .code = 51, .at = kA});
    }
    return rows;
}

// A ring attachment placed off the upper pad (80 to 140) beyond its collar's reach 12, past its end
// and before its rear: every code goes without it, both models with a note (two solids fewer),
// the views drawing no ring.
inline std::vector<parttest::Row> ringOffPadRows(const char* family, int solids11, int solids13) {
    std::vector<parttest::Row> rows;
    for (const char* place : {"V(26) = 152", "V(26) = 60"}) {
        const std::string label = std::string("ringoffpad") + (place[8] == '1' ? "end" : "rear");
        const std::string note = std::string("left out the ring attachment (its place ") + place +
                                 " lies off the upper pad, from V(23) = 80 to V(23) + V(20) = 140, beyond its "
                                 "collar V(55)/2 = 12)";
        for (const auto& [code, solids] : {std::pair{11, solids11}, std::pair{13, solids13}})
            rows.push_back({.values = family,
                            .label = label,
                            .changes = place,
                            .code = code,
                            .note = note,
                            .at = kBom,
                            .solids = solids - 2});
        for (int code : {21, 31, 41, 51})
            rows.push_back(
                {.values = family, .label = label, .changes = place, .code = code, .at = code == 31 ? kB : kA});
    }
    return rows;
}

// A rib ending at the housing's front face V(32) = 120 is none: both models go without it, saying so
// (one solid fewer), the front view runs its outline down the front face from the
// shaft's bottom, the side view from the front draws no rib sides, the bottom view the shaft end's
// start across. A rib 0.5 long, just short of none, is built.
inline std::vector<parttest::Row> noRibRows(const char* family, int solids11, int solids13) {
    std::vector<parttest::Row> rows;
    for (const auto& [code, solids] : {std::pair{11, solids11 - 1}, std::pair{13, solids13 - 1}})
        rows.push_back({.values = family,
                        .label = "norib",
                        .changes = "V(25) = 120",
                        .code = code,
                        .note = "left out the rib (its end V(25) = 120 is the housing's end V(32): it has no length)",
                        .at = kBom,
                        .solids = solids});
    for (const auto& [code, at, extents] : {std::tuple{21, kA, kFront}, std::tuple{61, kB, kBottom}})
        rows.push_back(
            {.values = family, .label = "norib", .changes = "V(25) = 120", .code = code, .at = at, .extents = extents});
    rows.push_back({.values = family, .label = "norib", .changes = "V(25) = 120", .code = 51, .at = kA});
    rows.push_back({.values = family,
                    .label = "shortrib",
                    .changes = "V(25) = 120.5",
                    .code = 11,
                    .at = kBom,
                    .solids = solids11});
    rows.push_back({.values = family, .label = "shortrib", .changes = "V(25) = 120.5", .code = 61, .at = kB});
    return rows;
}

// A housing 205 high, its top at 125 above the pads' top at 120 (drawn with the pads' rear cutting
// down into the housing's top and the ring standing in it): refused in every code, as IVSYKGKT2
// refuses it; 199.5, its top 0.5 below the pads', draws and builds.
inline std::vector<parttest::Row> padsBelowTopRows(const char* family) {
    const std::string fault = std::string(family) +
                              ": the housing's height V(12) = 205 must be below V(16) + V(18) = 200: the pads' top "
                              "must stand out of the housing's top (the ring attachment stands on it)";
    std::vector<parttest::Row> rows;
    for (int code : {11, 21, 41})
        rows.push_back({.values = family,
                        .label = "padsbelowtop",
                        .changes = "V(12) = 205",
                        .code = code,
                        .status = parttest::kRefused,
                        .fault = fault});
    for (int code : {11, 21, 41})
        rows.push_back({.values = family,
                        .label = "padsjustabovetop",
                        .changes = "V(12) = 199.5",
                        .code = code,
                        .at = code == 11 ? kBom : kA});
    return rows;
}

}  // namespace kgtest
