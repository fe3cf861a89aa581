// IVSYFL1KT through the real part call: every code it answers on its main set (front ring 70 with
// four lobes cut to 56 between them, flange 150 with a neck 130 from 15 to 35 deep, six claws 80
// from 35 to 65), the hole switches of the end views, the values it refuses, and the facts of the
// end views and models checked by hand. The information point lies half the flange (75) below
// the axis in every view.
#include <gtest/gtest.h>

#include <string>

#include "../tests/sy_zero_sizes.h"
#include "parttest/family_table.h"

namespace fl1_test {

using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;
using parttest::Row;

const std::string kBody = "solid_surface_deepskyblue4", kHeads = "solid_surface_azure3";
const Point kInfo{0, -75}, kBom{0, -75, 0};
// The side views from the centre line's ends 1.05 x 32.5 about -32.5 and across the flange; the
// end views across the centre lines 1.05 x 75 about the axis.
const parttest::Extents kSide{-66.625, -75, 1.625, 75}, kEnd{-78.75, -78.75, 78.75, 78.75};

Row refused(const char* label, const char* changes, int code, const std::string& fault) {
    return {.values = "IVSYFL1KT",
            .label = label,
            .changes = changes,
            .code = code,
            .status = kRefused,
            .fault = "IVSYFL1KT: " + fault};
}

std::vector<Row> rows() {
    std::vector<Row> r{
        // The coloured model: 20 solids of the body and six socket heads of four solids each.
        {.values = "IVSYFL1KT",
         .code = 11,
         .at = kBom,
         .solids = 44,
         .styles = {{kBody, 20}, {kHeads, 24}},
         .boxes = {{-15, -35, -35, 0, 35, 35}, {-35, -75, -75, -25, 75, 75}, {-25, -65, -65, -15, 65, 65}},
         .whole = Box{-65, -75, -75, 0, 75, 75}},
        // The fixed-colour model: front ring and hub as one body of revolution (DC 80 above DP 70),
        // the disc 130 from -35 to -15 and its ring 150.
        {.values = "IVSYFL1KT",
         .code = 13,
         .at = kBom,
         .solids = 13,
         .styles = {{kBody, 13}},
         .boxes = {{-65, -40, -40, 0, 40, 40}, {-35, -65, -65, -15, 65, 65}, {-35, -75, -75, -15, 75, 75}},
         .whole = Box{-65, -75, -75, 0, 75, 75}},
    };
    for (int mode : {1, 3}) {
        r.push_back({.values = "IVSYFL1KT", .code = 20 + mode, .at = kInfo, .extents = kSide});
        r.push_back({.values = "IVSYFL1KT", .code = 30 + mode, .at = kInfo, .extents = kSide});
        r.push_back({.values = "IVSYFL1KT", .code = 40 + mode, .at = kInfo, .extents = kEnd});
        r.push_back({.values = "IVSYFL1KT", .code = 50 + mode, .at = kInfo, .extents = kEnd});
    }
    const std::vector<Row> more{
        {.values = "IVSYFL1KT", .code = 61, .status = kNotServed, .at = kInfo},
        {.values = "IVSYFL1KT", .code = 12, .status = kNotServed},
        {.values = "IVSYFL1KT", .code = 10, .status = kNotServed},
        {.values = "IVSYFL1KT-vertical", .code = 41, .at = kInfo, .extents = kEnd},
        {.values = "IVSYFL1KT",
         .label = "holes4p9",
         .changes = "V(34) = 4.9",
         .code = 51,
         .at = kInfo,
         .extents = kEnd},
        {.values = "IVSYFL1KT",
         .label = "noholes",
         .changes = "V(34) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVSYFL1KT: IVSYFL1KT_VIEW4: the hole count V34 = 0 must be above 0"},
        {.values = "IVSYFL1KT",
         .label = "wideslot",
         .changes = "V(13) = 60",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL1KT: the lobes' chord V(12) = 56 must be above V(13) = 60"},
        // A bore past the notches' chords parts the front ring into its four lobes, each cut by
        // the bore across its chords (54), its corners' fillets (55.5) or its sides (62, past the
        // chord circle 56): 23 solids of the body, every lobe standing on the flange's neck (every
        // code refused a bore past the chord; the ring's face was crossed by its hole).
        {.values = "IVSYFL1KT",
         .label = "notchinbore",
         .changes = "V(12) = 47.5\nV(13) = 17\nV(14) = 18\nV(29) = 45",
         .code = 11,
         .at = kBom,
         .solids = 47,
         .styles = {{kBody, 23}, {kHeads, 24}}},
        {.values = "IVSYFL1KT",
         .label = "notchinbore",
         .changes = "V(12) = 47.5\nV(13) = 17\nV(14) = 18\nV(29) = 45",
         .code = 51,
         .at = kInfo,
         .extents = kEnd},
        {.values = "IVSYFL1KT",
         .label = "lobesbychord",
         .changes = "V(29) = 54",
         .code = 11,
         .at = kBom,
         .solids = 47,
         .styles = {{kBody, 23}, {kHeads, 24}},
         .whole = Box{-65, -75, -75, 0, 75, 75}},
        {.values = "IVSYFL1KT",
         .label = "lobesbyfillet",
         .changes = "V(29) = 55.5",
         .code = 11,
         .at = kBom,
         .solids = 47,
         .styles = {{kBody, 23}, {kHeads, 24}}},
        {.values = "IVSYFL1KT",
         .label = "lobesbyside",
         .changes = "V(29) = 62\nV(20) = 70",
         .code = 11,
         .at = kBom,
         .solids = 47,
         .styles = {{kBody, 23}, {kHeads, 24}}},
        {.values = "IVSYFL1KT",
         .label = "lobesbyside",
         .changes = "V(29) = 62\nV(20) = 70",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVSYFL1KT",
         .label = "lobesbyside",
         .changes = "V(29) = 62\nV(20) = 70",
         .code = 51,
         .at = kInfo,
         .extents = kEnd},
        // Slots 40 wide meet inside the chord circle 44: the notch's sides run past each other and
        // the ring's outline crosses itself (the model's front ring was not built, naming no
        // value); every code refuses it, and slots 30 in it still build (the bore 50 past the chord circle:
        // the ring in lobes).
        // Slots past the chord circle: refused in every code (the side views, view 4 and the
        // fixed-colour model drew them).
        refused("slotpastchord", "V(13) = 60", 13, "the lobes' chord V(12) = 56 must be above V(13) = 60"),
        refused("slotpastchord", "V(14) = 56", 31, "the lobes' chord V(12) = 56 must be above V(14) = 56"),
        refused("slotsmeetinchord", "V(13) = 40\nV(14) = 40\nV(12) = 44", 11,
                "the slots V(13) = 40 and V(14) = 40 must meet outside the lobes' chord circle V(12) = 44: "
                "V(13)^2 + V(14)^2 = 3200 must be below V(12)^2 = 1936"),
        refused("slotsmeetinchord", "V(13) = 40\nV(14) = 40\nV(12) = 44", 21,
                "the slots V(13) = 40 and V(14) = 40 must meet outside the lobes' chord circle V(12) = 44"),
        {.values = "IVSYFL1KT",
         .label = "slotsapartinchord",
         .changes = "V(13) = 30\nV(14) = 30\nV(12) = 44",
         .code = 11,
         .at = kBom,
         .solids = 47},
        // The bore stays inside the front ring V(11) in every code.
        refused("boreasring", "V(29) = 70\nV(20) = 80", 11,
                "the front ring's bore V(29) = 70 must be below V(11) = 70"),
        {.values = "IVSYFL1KT", .label = "notch55", .changes = "V(12) = 55", .code = 11, .at = kBom},
        // Claws as wide as the front ring (70) continue its cylinder in the simplified model (with
        // the flange's front face behind the ring's back its body folded back over the step between
        // them and was not built, naming no value).
        {.values = "IVSYFL1KT",
         .label = "clawsasring",
         .changes = "V(28) = 70\nV(22) = 40",
         .code = 13,
         .at = kBom,
         .solids = 13,
         .boxes = {{-70, -35, -35, 0, 35, 35}}},
        // A chord circle 80 past the front ring 70 cuts no notch: the ring is round, built and drawn
        // (it was refused in every code).
        {.values = "IVSYFL1KT",
         .label = "roundfrontring",
         .changes = "V(12) = 80",
         .code = 11,
         .at = kBom,
         .solids = 44,
         .boxes = {{-15, -35, -35, 0, 35, 35}}},
        {.values = "IVSYFL1KT",
         .label = "roundfrontring",
         .changes = "V(12) = 80",
         .code = 51,
         .at = kInfo,
         .extents = kEnd},
        {.values = "IVSYFL1KT",
         .label = "widegap",
         .changes = "V(18) = 45",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL1KT: the gap V(18) = 45 must be below 0.5 V(17) = 20"},
        {.values = "IVSYFL1KT",
         .label = "widerib",
         .changes = "V(15) = 80",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYFL1KT: IVSYFL1KT_SOLID13: the rib TR = 80 must be thinner than the front ring DP = 70"},
        // A hub bore out to the gap bottom or the spokes is refused by name (the bore's sectors were
        // left open and the model delivered with the kernel's message); just inside both it builds.
        {.values = "IVSYFL1KT",
         .label = "widebore",
         .changes = "V(17) = 160",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL1KT: the hub bore V(17) = 160 must be below V(21) = 60"},
        {.values = "IVSYFL1KT",
         .label = "boreatspokes",
         .changes = "V(17) = 60\nV(20) = 70",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL1KT: the hub bore V(17) = 60 must be below V(21) = 60"},
        {.values = "IVSYFL1KT", .label = "boreinside", .changes = "V(17) = 59", .code = 11, .at = kBom},
        // The simplified model's body runs from the bore out to the claws and its flange disc has
        // the bore for its hole: a bore of no size or beyond the spokes or the claws is refused by
        // name (the disc or the body was not built); just inside both it builds.
        {.values = "IVSYFL1KT",
         .label = "nobore",
         .changes = "V(17) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYFL1KT: the hub bore V(17) = 0 must be above 0.001"},
        {.values = "IVSYFL1KT",
         .label = "widebore",
         .changes = "V(17) = 160",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYFL1KT: the hub bore V(17) = 160 must be below V(21) = 60"},
        {.values = "IVSYFL1KT",
         .label = "noclaws",
         .changes = "V(28) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYFL1KT: the claws V(28) = 0 must be above V(17) = 40"},
        {.values = "IVSYFL1KT", .label = "boreinside", .changes = "V(17) = 59", .code = 13, .at = kBom},
    };
    // Claws no wider than the hub bore have no face: refused in every code (the coloured model
    // built none of them, the side views drew them); just wider they build and draw.
    for (int code : {11, 13, 21, 31, 41, 51})
        r.push_back(refused("clawsatbore", "V(28) = 40", code, "the claws V(28) = 40 must be above V(17) = 40"));
    for (int code : {11, 13})
        r.push_back(
            {.values = "IVSYFL1KT", .label = "clawspastbore", .changes = "V(28) = 41", .code = code, .at = kBom});
    for (int code : {21, 31, 41, 51})
        r.push_back(
            {.values = "IVSYFL1KT", .label = "clawspastbore", .changes = "V(28) = 41", .code = code, .at = kInfo});
    const std::vector<Row> after{
        // A hub bore past the front ring's bore (DB 55 > DI 50): the spokes' outer edge, from DI/2 at
        // the front ring to DW/2 = 30 at the claw face -35, rises past the bore at -25, where each
        // spoke starts as a triangle (the quadrangle from the front ring crossed itself, and at this
        // size the spokes were not built, naming no value).
        // Seen from the claws (view 4) the spokes show no width: drawn without them (it was refused
        // in view 4 alone).
        {.values = "IVSYFL1KT", .label = "borepastfrontring", .changes = "V(17) = 55", .code = 41, .at = kInfo},
        {.values = "IVSYFL1KT",
         .label = "borepastfrontring",
         .changes = "V(17) = 55",
         .code = 11,
         .at = kBom,
         .solids = 44,
         .boxes = {{-35, 27.5, -4, -25, 30, 4}, {-35, -30, -4, -25, -27.5, 4}}},
        {.values = "IVSYFL1KT",
         .label = "borepastfrontring",
         .changes = "V(17) = 55",
         .code = 13,
         .at = kBom,
         .solids = 13,
         .boxes = {{-35, 27.5, -4, -25, 30, 4}, {-35, -30, -4, -25, -27.5, 4}}},
        // Values the views or the model cannot take are refused naming the rule (the views failed
        // in a 2D routine, the model left pieces out or raised the kernel's message); just inside
        // the sector's rules view 4 still draws.
        refused("gapoutofsector", "V(18) = 12", 41, "the gap V(18) = 12 must be below sin 10 degrees V(20) = 10.4189"),
        {.values = "IVSYFL1KT", .label = "gapinsector", .changes = "V(18) = 6.9", .code = 41, .at = kInfo},
        // Gaps wider than the sector's chord on the hub bore (and the models' gaps up to half the
        // bore) leave no bore beside them: view 4's gap sides meet on the sector's sides, and every
        // code draws and builds (they were refused in every code); a gap past half the bore is not.
        {.values = "IVSYFL1KT", .label = "gappastsector", .changes = "V(18) = 10", .code = 41, .at = kInfo},
        {.values = "IVSYFL1KT", .label = "gappastsector", .changes = "V(18) = 10", .code = 11, .at = kBom},
        {.values = "IVSYFL1KT",
         .label = "gapnearhalfbore",
         .changes = "V(17) = 20\nV(18) = 9.9",
         .code = 41,
         .at = kInfo},
        {.values = "IVSYFL1KT",
         .label = "gapnearhalfbore",
         .changes = "V(17) = 20\nV(18) = 9.9",
         .code = 13,
         .at = kBom},
        refused("gappasthalfbore", "V(17) = 20\nV(18) = 10.2", 21, "the gap V(18) = 10.2 must be below 0.5 V(17) = 10"),
        {.values = "IVSYFL1KT", .label = "spokeinsector", .changes = "V(24) = 13.6", .code = 41, .at = kInfo},
        // Spokes wider than the sector's chord on the hub bore enter the sector across its far side
        // (a hub bore halved), or show no side where they fill it out to the front ring's bore: view
        // 4 draws them and every code builds (they were refused in every code).
        {.values = "IVSYFL1KT", .label = "spokepastsector", .changes = "V(17) = 20.5", .code = 41, .at = kInfo},
        {.values = "IVSYFL1KT", .label = "spokepastsector", .changes = "V(17) = 20.5", .code = 11, .at = kBom},
        {.values = "IVSYFL1KT", .label = "spokepastsector", .changes = "V(17) = 20.5", .code = 51, .at = kInfo},
        {.values = "IVSYFL1KT", .label = "spokesfillsector", .changes = "V(24) = 32", .code = 41, .at = kInfo},
        // What view 4's sector cannot draw the model and the other views refuse alike.
        refused("sectorinmodel", "V(18) = 12", 13, "the gap V(18) = 12 must be below sin 10 degrees V(20) = 10.4189"),
        {.values = "IVSYFL1KT", .label = "spokeinsector", .changes = "V(24) = 13.6", .code = 11, .at = kBom},
        // A gap bottom within the hub bore, or none, leaves the flange's bore round: the models go
        // without its gaps and view 4 shows the claws' gaps alone (it was refused in every code);
        // the flange holes then clear the bore.
        {.values = "IVSYFL1KT", .label = "nogapbottom", .changes = "V(20) = 0", .code = 41, .at = kInfo},
        {.values = "IVSYFL1KT",
         .label = "hubborepastgapbottom",
         .changes = "V(17) = 45\nV(20) = 44",
         .code = 11,
         .at = kBom,
         .solids = 44},
        {.values = "IVSYFL1KT",
         .label = "hubborepastgapbottom",
         .changes = "V(17) = 45\nV(20) = 44",
         .code = 41,
         .at = kInfo},
        refused("holesatbore", "V(17) = 45\nV(20) = 44\nV(30) = 54", 51,
                "the flange holes' circle V(30) = 54 must be above V(17) + V(33) = 54"),
        {.values = "IVSYFL1KT",
         .label = "holespastbore",
         .changes = "V(17) = 45\nV(20) = 44\nV(30) = 54.5",
         .code = 11,
         .at = kBom},
        // A gap bottom whose 0.7 lies within the claws (0.7 x 54 = 37.8 < 40): the gap's sides run
        // in from 0.7 V(28) and still cross the claws' arc (it was refused).
        {.values = "IVSYFL1KT", .label = "gapbottominclaws", .changes = "V(20) = 54", .code = 41, .at = kInfo},
        refused("widefrontbore", "V(29) = 200", 41, "the front ring's bore V(29) = 200 must be below V(11) = 70"),
        refused("nohubbore", "V(17) = 0", 21, "the hub bore V(17) = 0 must be above 0"),
        // Lobes' fillets too large for their sides (57.5, 60) or for the notches' arcs between
        // lobes 40 and 38 wide are shrunk to fit, in every code (they were refused; the model
        // with the wide lobes failed naming no value).
        {.values = "IVSYFL1KT",
         .label = "lobefillets",
         .changes = "V(11) = 57.5",
         .code = 11,
         .at = kBom,
         .solids = 44},
        {.values = "IVSYFL1KT", .label = "lobefillets", .changes = "V(11) = 57.5", .code = 51, .at = kInfo},
        {.values = "IVSYFL1KT", .label = "lobefillets", .changes = "V(11) = 57.5", .code = 21, .at = kInfo},
        {.values = "IVSYFL1KT", .label = "lobefillets60", .changes = "V(12) = 60", .code = 13, .at = kBom},
        {.values = "IVSYFL1KT", .label = "lobefillets60", .changes = "V(12) = 60", .code = 53, .at = kInfo},
        {.values = "IVSYFL1KT",
         .label = "widelobes",
         .changes = "V(13) = 40\nV(14) = 38",
         .code = 11,
         .at = kBom,
         .solids = 44},
        {.values = "IVSYFL1KT", .label = "widelobes", .changes = "V(13) = 40\nV(14) = 38", .code = 51, .at = kInfo},
        // Flange holes across the flange's rim notch it: the models cut them from the flange and its
        // step, the end views draw the rim notched (every code refused them), down to a notch
        // 0.05 deep; notches meeting along the rim are refused in every code. Holes wholly past the
        // rim (V(30) from 159 on) cut nothing: the models go without them, naming them, and the end
        // views draw none (every code refused them).
        // Holes past the neck notch it and its step, within the flange's rim: both models build
        // them (they refused them), cut from rings about the bore (13) or from the flange and a ring
        // about the neck's core (11), as many solids as the main set's.
        {.values = "IVSYFL1KT",
         .label = "holesnotchrim",
         .changes = "V(30) = 158.9",
         .code = 11,
         .at = kBom,
         .solids = 44},
        {.values = "IVSYFL1KT",
         .label = "holesnotchrim",
         .changes = "V(30) = 158.9",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVSYFL1KT", .label = "holesnotchrim", .changes = "V(30) = 158.9", .code = 41, .at = kInfo},
        {.values = "IVSYFL1KT", .label = "holesonrim", .changes = "V(30) = 150", .code = 11, .at = kBom, .solids = 44},
        {.values = "IVSYFL1KT", .label = "holesonrim", .changes = "V(30) = 150", .code = 13, .at = kBom, .solids = 13},
        {.values = "IVSYFL1KT", .label = "holesonrim", .changes = "V(30) = 150", .code = 51, .at = kInfo},
        refused("notchesmeet", "V(30) = 150\nV(33) = 80", 41,
                "the flange holes V(33) = 80 on the circle V(30) = 150 notch the flange's rim V(27) = 150 61.864 "
                "degrees wide: the notches must end on the rim between 6 holes, 60 degrees apart"),
        // Holes touching the rim: drawn touching it, built 0.01 inside it (every code refused them).
        {.values = "IVSYFL1KT", .label = "touchrim", .changes = "V(30) = 141", .code = 11, .at = kBom, .solids = 44},
        {.values = "IVSYFL1KT", .label = "touchrim", .changes = "V(30) = 141", .code = 13, .at = kBom, .solids = 13},
        {.values = "IVSYFL1KT", .label = "touchrim", .changes = "V(30) = 141", .code = 51, .at = kInfo},
        {.values = "IVSYFL1KT",
         .label = "holespastrim",
         .changes = "V(30) = 159",
         .code = 11,
         .note =
             "left out the flange holes (V(33) = 9 on the circle V(30) = 159 lie wholly past the flange's rim V(27) "
             "= 150)",
         .at = kBom,
         .solids = 44},
        {.values = "IVSYFL1KT",
         .label = "holespastrim",
         .changes = "V(30) = 173.5",
         .code = 13,
         .note = "left out the flange holes (V(33) = 9 on the circle V(30) = 173.5 lie wholly past the flange's rim "
                 "V(27) = 150)",
         .at = kBom,
         .solids = 13},
        {.values = "IVSYFL1KT", .label = "holespastrim", .changes = "V(30) = 173.5", .code = 41, .at = kInfo},
        {.values = "IVSYFL1KT", .label = "holespastrim", .changes = "V(30) = 173.5", .code = 51, .at = kInfo},
        {.values = "IVSYFL1KT",
         .label = "holesnotchneck",
         .changes = "V(30) = 140.9",
         .code = 11,
         .at = kBom,
         .solids = 44},
        {.values = "IVSYFL1KT",
         .label = "holesnotchneck",
         .changes = "V(30) = 125",
         .code = 13,
         .at = kBom,
         .solids = 13},
        // A front ring's bore past the gap bottom opens the gaps whole into it: built and drawn in
        // every code, view 4's spokes running on out to the bore (it was refused).
        {.values = "IVSYFL1KT",
         .label = "borepastgapbottom",
         .changes = "V(29) = 50\nV(20) = 49",
         .code = 11,
         .at = kBom,
         .solids = 44},
        {.values = "IVSYFL1KT",
         .label = "borepastgapbottom",
         .changes = "V(29) = 50\nV(20) = 49",
         .code = 41,
         .at = kInfo},
        // A hub bore past the spokes: refused in the side view as in the models (it was drawn).
        refused("borepastgaps", "V(17) = 160", 21, "the hub bore V(17) = 160 must be below V(21) = 60"),
        // Claws behind the flange's back 35 on spokes that pass the hub bore 40 behind it (the front
        // ring's bore 25 within it): they stood apart from the rest in the model, refused in every
        // code; spokes from the bore 35 pass it at 30, in the flange, and the model holds together.
        refused("spokesbehindflange", "V(22) = 45\nV(21) = 45\nV(29) = 25", 11,
                "the spokes, rising from the front ring's bore V(29) = 25 to V(21) = 45 at the claw face V(22) = "
                "45, pass the hub bore V(17) = 40 at 37.5 from the front face"),
        refused("spokesbehindflange", "V(22) = 45\nV(21) = 45\nV(29) = 25", 41,
                "the spokes, rising from the front ring's bore V(29) = 25"),
        {.values = "IVSYFL1KT",
         .label = "spokesinflange",
         .changes = "V(22) = 45\nV(21) = 45\nV(29) = 35",
         .code = 11,
         .at = kBom,
         .solids = 44},
        {.values = "IVSYFL1KT",
         .label = "spokesinflange",
         .changes = "V(22) = 45\nV(21) = 45\nV(29) = 35",
         .code = 21,
         .at = kInfo},
        // Screw heads 12 on a circle past 150 + 12 stood beside the flange's rim, apart from the rest:
        // refused in every code; on 161 they still cut into the rim.
        refused("screwsoffflange", "V(25) = 162", 41,
                "the screw circle, the screw heads V(36) in the flange, V(25) = 162 must be below V(27) + V(36) = "
                "162"),
        {.values = "IVSYFL1KT", .label = "screwsonrim", .changes = "V(25) = 161", .code = 11, .at = kBom, .solids = 44},
        refused("noflange", "V(27) = 0", 31, "the flange V(27) = 0 must be above 0"),
        refused("widefront", "V(11) = 280", 51, "the front ring V(11) = 280 must be below V(27) = 150"),
        // A front ring reaching the flange's neck 150 - 20 (its rim 1 inside it, 132) leaves the ribs
        // no profile (the coloured model said "the rib was not built"): refused in every code; 131
        // builds.
        refused("ribsinring", "V(11) = 132", 11,
                "the front ring, the ribs from its rim out to the flange's neck, V(11) = 132 must be below V(27) - "
                "V(32) + 2 = 132"),
        refused("ribsinring", "V(11) = 132", 21,
                "the front ring, the ribs from its rim out to the flange's neck, V(11) = 132 must be below V(27) - "
                "V(32) + 2 = 132"),
        {.values = "IVSYFL1KT", .label = "ribsshort", .changes = "V(11) = 131", .code = 11, .at = kBom},
        refused("thinrib", "V(15) = 0.001", 11, "the rib V(15) = 0.001 must be above 0.001"),
        refused("noholecircle", "V(30) = 0", 11, "the flange holes' circle V(30) = 0 must be above V(20) + V(33) = 69"),
        // Gap-bottom fillets wider than half the gap are shrunk to it, a round gap bottom in every
        // code (every code refused them); a gap of no width takes none.
        {.values = "IVSYFL1KT", .label = "widefillets", .changes = "V(26) = 4", .code = 11, .at = kBom, .solids = 44},
        {.values = "IVSYFL1KT", .label = "widefillets", .changes = "V(26) = 4", .code = 41, .at = kInfo},
        refused("nogapwidth", "V(18) = 0", 41, "the gap-bottom fillets V(26) = 1 must be at most V(18)/2 = 0"),
        refused("holesingaps", "V(20) = 119.5", 51,
                "the flange holes' circle V(30) = 110 must be above V(20) + V(33) = 128.5"),
        // Fillets of half the gap meet in its middle: a round gap bottom (it was refused in the
        // models alone).
        {.values = "IVSYFL1KT", .label = "roundgapbottom", .changes = "V(26) = 1.5", .code = 11, .at = kBom},
        refused("noheads", "V(36) = 0.001", 11, "the screw heads V(36) = 0.001 must be above 0.001"),
        // Claws past the neck 130 up to the flange's rim 150 stand on its back face in every code
        // (the models refused them past the neck, the views drew them); at the rim every code refuses.
        {.values = "IVSYFL1KT", .label = "wideclaws", .changes = "V(28) = 140", .code = 11, .at = kBom, .solids = 44},
        {.values = "IVSYFL1KT", .label = "wideclaws", .changes = "V(28) = 140", .code = 13, .at = kBom, .solids = 13},
        {.values = "IVSYFL1KT", .label = "wideclaws", .changes = "V(28) = 140", .code = 21, .at = kInfo},
        refused("clawsonrim", "V(28) = 150", 11, "the claws V(28) = 150 must be below V(27) = 150"),
        refused("clawsonrim", "V(28) = 150", 21, "the claws V(28) = 150 must be below V(27) = 150"),
    };
    r.insert(r.end(), more.begin(), more.end());
    r.insert(r.end(), after.begin(), after.end());
    return r;
}

const parttest::Table kTable("IVSYFL1KT",
                             sytest::joined(rows(),
                                            sytest::zeroSizeRows("IVSYFL1KT", {{23, 31, "the front ring's depth"}})));
PARTTEST_FAMILY_TABLE(IVSYFL1KT, kTable);

// View 4 draws six sectors of 20 degrees, each with its screw circle V36 = 12 on the bisector,
// at 10, 30 ... 110 degrees, whatever the hole count; the holes V33 = 9 on V30 = 110 lie half a
// pitch from the vertical with V35 = 1 and on it otherwise.
TEST(IVSYFL1KT, EndViewFourSectorsAndHoles) {
    const auto& main = kTable.result("IVSYFL1KT", 41).drawing;
    EXPECT_TRUE(parttest::isRing(main.circleAngles(6), 10, 20, 6, 1e-6));
    EXPECT_TRUE(parttest::isRing(main.circleAngles(4.5), 30, 60, 6, 1e-6));
    const auto& vertical = kTable.result("IVSYFL1KT-vertical", 41).drawing;
    EXPECT_TRUE(parttest::isRing(vertical.circleAngles(6), 10, 20, 6, 1e-6));
    EXPECT_TRUE(parttest::isRing(vertical.circleAngles(4.5), 0, 60, 6, 1e-6));
}

// V34 = 4.9: the count is truncated to four, the pitch stays 360 / 4.9.
TEST(IVSYFL1KT, FractionalHoleCountKeepsItsPitch) {
    const auto& d = kTable.result("IVSYFL1KT", 51, "holes4p9").drawing;
    const double pitch = 360 / 4.9;
    EXPECT_TRUE(parttest::isRing(d.circleAngles(4.5), pitch / 2, pitch, 4, 1e-6));
}

// The lobes' sides of a ring 57.5 over a chord circle 56 take two fillets of
// (57.5^2 - 56^2) / (4 (57.5 + 56 - 40)) each, in place of 4; the notches between lobes 40 and 38
// wide take 1, the radius whose fillets' centres lie on the circle 28 + 1 and meet on the notch.
TEST(IVSYFL1KT, LobeFilletsShrinkToFit) {
    EXPECT_EQ(kTable.result("IVSYFL1KT", 51, "lobefillets").drawing.arcsOfRadius(170.25 / 294), 16);
    EXPECT_EQ(kTable.result("IVSYFL1KT", 51, "widelobes").drawing.arcsOfRadius(1), 16);
    EXPECT_EQ(kTable.result("IVSYFL1KT", 53, "lobefillets60").drawing.arcsOfRadius(1300.0 / 360), 16);
}

// The rib profile (-15, 65), (-15, 34), (0, 34), (0, 35) reaches from the front ring, 1 inside its
// surface, to the neck: a rib at +y spans y from 34 to 65 and z over its thickness 6.
TEST(IVSYFL1KT_Models, RibsStandOnTheFrontRing) {
    const auto& r = kTable.result("IVSYFL1KT", 11);
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    EXPECT_TRUE(parttest::holds(r.model->boxes(), Box{-15, 34, -3, 0, 65, 3}));
}

}  // namespace fl1_test
