// IVSYFL2KT through the real part call: every code it answers on its main set (disc 160 from 32 to
// 40 deep on a coned stage 150, front body 80 widening to 100, rear hub 100 to 65 deep), the
// codes it does not, the hole counts it refuses, and the holes of the end views checked by hand.
// The information point lies half the disc (80) below the axis in every view.
#include <gtest/gtest.h>

#include <string>

#include "../tests/sy_zero_sizes.h"
#include "parttest/family_table.h"

namespace fl2_test {

using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;
using parttest::Row;

const std::string kBody = "solid_surface_deepskyblue4", kHeads = "solid_surface_azure3";
const Point kInfo{0, -80}, kBom{0, -80, 0};
// The side view from the centre line 3 beyond both ends (x = -68 to 3) and across the disc; the
// end views across the disc's centre lines, 3 beyond it.
const parttest::Extents kSide{-68, -80, 3, 80}, kEnd{-83, -83, 83, 83};

const char* const kNoRibs24 =
    "left out the ribs (the front cylinder's length V(29) = 24 reaches the disc's front V(24) - V(16) = 24: no slope "
    "to stand on)";

std::vector<Row> rows() {
    std::vector<Row> r{
        // The coloured model: 15 solids and six socket heads of four solids each; the coned stage
        // of radius 80 - 20 x 8 / 32 = 75.
        {.values = "IVSYFL2KT",
         .code = 11,
         .at = kBom,
         .solids = 39,
         .styles = {{kBody, 15}, {kHeads, 24}},
         .boxes = {{-40, -80, -80, -32, 80, 80},
                   {-32, -75, -75, -24, 75, 75},
                   {-24, -50, -50, 0, 50, 50},
                   {-65, -50, -50, -40, 50, 50}},
         .whole = Box{-65, -80, -80, 0, 80, 80}},
        // The fixed-colour model: the disc 144 from -40 to -24, its chamfered rim, the hollow body.
        {.values = "IVSYFL2KT",
         .code = 13,
         .at = kBom,
         .solids = 13,
         .styles = {{kBody, 13}},
         .boxes = {{-40, -72, -72, -24, 72, 72}, {-40, -80, -80, -24, 80, 80}, {-65, -50, -50, 0, 50, 50}},
         .whole = Box{-65, -80, -80, 0, 80, 80}},
    };
    for (int mode : {1, 3}) {
        r.push_back({.values = "IVSYFL2KT", .code = 20 + mode, .at = kInfo, .extents = kSide});
        r.push_back({.values = "IVSYFL2KT", .code = 30 + mode, .status = kNotServed, .at = kInfo});
        r.push_back({.values = "IVSYFL2KT", .code = 40 + mode, .at = kInfo, .extents = kEnd});
        r.push_back({.values = "IVSYFL2KT", .code = 50 + mode, .at = kInfo, .extents = kEnd});
    }
    const std::vector<Row> more{
        {.values = "IVSYFL2KT", .code = 12, .status = kNotServed},
        {.values = "IVSYFL2KT", .label = "fourholes", .changes = "V(18) = 4", .code = 41, .at = kInfo, .extents = kEnd},
        // Small ribs with their outer diameter on their foot 62 have no height: none, the models
        // leave them out by name and view 4 draws none (every code refused it; before that the
        // models left them unbuilt naming no value while the views drew), and ribs a unit high build.
        {.values = "IVSYFL2KT",
         .label = "flatsmallribs",
         .changes = "V(23) = 62",
         .code = 11,
         .note = "left out the small ribs (their outer diameter V(30) = 62 is their foot V(23) = 62: no height)",
         .at = kBom,
         .solids = 33},
        {.values = "IVSYFL2KT",
         .label = "flatsmallribs",
         .changes = "V(23) = 62",
         .code = 13,
         .note = "left out the small ribs (their outer diameter V(30) = 62 is their foot V(23) = 62: no height)",
         .at = kBom,
         .solids = 7},
        {.values = "IVSYFL2KT",
         .label = "flatsmallribs",
         .changes = "V(23) = 62",
         .code = 41,
         .at = kInfo,
         .extents = kEnd},
        {.values = "IVSYFL2KT",
         .label = "flatsmallribs",
         .changes = "V(23) = 62",
         .code = 21,
         .at = kInfo,
         .extents = kSide},
        {.values = "IVSYFL2KT", .label = "smallribs61", .changes = "V(23) = 61", .code = 13, .at = kBom, .solids = 13},
        // Small ribs reaching in from their foot 50 to 48, past the bore 45 (refused in every code
        // before): both models build them, the views draw them.
        {.values = "IVSYFL2KT", .label = "ribspointin", .changes = "V(30) = 48", .code = 11, .at = kBom, .solids = 39},
        {.values = "IVSYFL2KT", .label = "ribspointin", .changes = "V(30) = 48", .code = 13, .at = kBom, .solids = 13},
        {.values = "IVSYFL2KT", .label = "ribspointin", .changes = "V(30) = 48", .code = 41, .at = kInfo},
        {.values = "IVSYFL2KT",
         .label = "nineholes",
         .changes = "V(18) = 9",
         .code = 41,
         .status = kRefused,
         .fault = "IVSYFL2KT: IVSYFL2KT_VIEW4: the hole count V18 = 9 must lie between 1 and 8"},
        {.values = "IVSYFL2KT",
         .label = "noholes",
         .changes = "V(18) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL2KT: IVSYFL2KT_SOLID11: the hole count N = 0 must lie between 1 and 8"},
        // Model 13's holes within a quarter of their disc's edge (71.75 of 72): the kernel, which
        // tells the loops apart in chords, took the wall for none. Holes reaching into the chords
        // are cut from the disc and its rim, built as two rings about the bore; half a unit less
        // keeps them in the disc's face.
        {.values = "IVSYFL2KT", .label = "holesatedge", .changes = "V(14) = 132", .code = 13, .at = kBom, .solids = 13},
        {.values = "IVSYFL2KT", .label = "holesnearedge", .changes = "V(14) = 131", .code = 13, .at = kBom},
        // A coned stage of no depth is none: model 11 builds the disc over the whole thickness
        // without stage and cone (13 body solids), model 13 the disc out to 160 without the rim
        // (12); a depth below 0 or up to the disc's thickness is refused by name (both pieces were
        // reported not built).
        {.values = "IVSYFL2KT",
         .label = "nostage",
         .changes = "V(28) = 0",
         .code = 11,
         .at = kBom,
         .solids = 37,
         .styles = {{kBody, 13}, {kHeads, 24}},
         .boxes = {{-40, -80, -80, -24, 80, 80}},
         .whole = Box{-65, -80, -80, 0, 80, 80}},
        {.values = "IVSYFL2KT",
         .label = "nostage",
         .changes = "V(28) = 0",
         .code = 13,
         .at = kBom,
         .solids = 12,
         .boxes = {{-40, -80, -80, -24, 80, 80}},
         .whole = Box{-65, -80, -80, 0, 80, 80}},
        {.values = "IVSYFL2KT",
         .label = "negativestage",
         .changes = "V(28) = -1",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL2KT: the coned stage V(28) = -1 must be above 0.001"},
        // A coned stage through the disc's whole thickness is the disc: the coloured model builds the
        // stage and its cone without a disc behind them (38 solids), the simplified one the disc
        // inside the rim's chamfer and the chamfer's triangle (12), the side view the taper down to
        // the disc's back face; deeper, it is refused in every code (every code refused it at the
        // thickness, the views drew it while the models refused it before).
        {.values = "IVSYFL2KT",
         .label = "deepstage",
         .changes = "V(28) = 16",
         .code = 11,
         .note = "left out the disc behind the coned stage (the coned stage V(28) = 16 takes the disc's whole "
                 "thickness V(16) = 16)",
         .at = kBom,
         .solids = 38,
         .whole = Box{-65, -80, -80, 0, 80, 80}},
        {.values = "IVSYFL2KT",
         .label = "deepstage",
         .changes = "V(28) = 16",
         .code = 13,
         .note = "left out the disc's ring behind the rim (the rim's chamfer V(28) = 16 takes the disc's whole "
                 "thickness V(16) = 16)",
         .at = kBom,
         .solids = 12,
         .whole = Box{-65, -80, -80, 0, 80, 80}},
        {.values = "IVSYFL2KT",
         .label = "deepstage",
         .changes = "V(28) = 16",
         .code = 21,
         .at = kInfo,
         .extents = kSide},
        {.values = "IVSYFL2KT",
         .label = "pastdisc",
         .changes = "V(28) = 16.5",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYFL2KT: the coned stage and rim chamfer V(28) = 16.5 must lie from 0 to the disc's thickness "
                  "V(16) = 16"},
        sytest::refusedRow("IVSYFL2KT", "pastdisc", "V(28) = 16.5", 21,
                           "the coned stage and rim chamfer V(28) = 16.5 must lie from 0 to the disc's thickness "
                           "V(16) = 16"),
        // A disc as thin as its stage, its holes notching the rim's chamfer: the simplified model
        // builds the disc as the chamfer's ring, which the holes notch (13 solids less the disc).
        {.values = "IVSYFL2KT", .label = "thindisc", .changes = "V(16) = 8", .code = 51, .at = kInfo, .extents = kEnd},
        {.values = "IVSYFL2KT",
         .label = "thindisc",
         .changes = "V(16) = 8\nV(14) = 148",
         .code = 13,
         .note = "left out the disc's ring behind the rim (the rim's chamfer V(28) = 8 takes the disc's whole "
                 "thickness V(16) = 8)",
         .at = kBom,
         .solids = 12,
         .whole = Box{-65, -80, -80, 0, 80, 80}},
        // A bore beyond the disc, holes across its edge: refused by name before anything is built
        // (the kernel refused the disc, reported as not built); the bore first as the holes' wall.
        {.values = "IVSYFL2KT",
         .label = "holeoutside",
         .changes = "V(21) = 180",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYFL2KT: the hole circle V(14) = 120 must be above V(21) + V(17) = 191"},
        // Holes across the rim's chamfer (model 13) and the coned stage and into the cone (model
        // 11) notch them: both models build them, as the views draw them, the stage and its rim or
        // cone as two rings about the bore (cut apart, the strips between the holes came loose).
        {.values = "IVSYFL2KT",
         .label = "holesacrossedge",
         .changes = "V(14) = 145",
         .code = 13,
         .at = kBom,
         .solids = 13,
         .whole = Box{-65, -80, -80, 0, 80, 80}},
        {.values = "IVSYFL2KT",
         .label = "holesacrossedge",
         .changes = "V(14) = 148",
         .code = 11,
         .at = kBom,
         .solids = 39,
         .styles = {{kBody, 15}, {kHeads, 24}},
         .whole = Box{-65, -80, -80, 0, 80, 80}},
        // Holes wholly past the disc's rim cut nothing: the models go without them, naming them, the
        // end views draw neither them nor their circle, and the taper to the rim is a cylinder (every
        // code refused them). Holes reaching past it notch the disc and its rim in the models and
        // the end views (every code refused them), their centres inside it or past it; notches
        // meeting along it are refused.
        {.values = "IVSYFL2KT",
         .label = "holespastrim",
         .changes = "V(14) = 205",
         .code = 11,
         .note =
             "left out the holes (V(17) = 11 on the circle V(14) = 205 lie wholly past the disc's rim V(11) = 160); "
             "left out the coned stage and its cone (the hole circle V(14) = 205 reaches the disc V(11) = 160 and "
             "lies past it: the cone is a cylinder, and the disc takes the stage's depth)",
         .at = kBom,
         .solids = 37},
        {.values = "IVSYFL2KT",
         .label = "holespastrim",
         .changes = "V(14) = 205",
         .code = 13,
         .note = "left out the holes (V(17) = 11 on the circle V(14) = 205 lie wholly past the disc's rim V(11) = 160)",
         .at = kBom,
         .solids = 13},
        {.values = "IVSYFL2KT", .label = "holespastrim", .changes = "V(14) = 205", .code = 21, .at = kInfo},
        {.values = "IVSYFL2KT", .label = "holespastrim", .changes = "V(14) = 205", .code = 41, .at = kInfo},
        {.values = "IVSYFL2KT", .label = "holespastrim", .changes = "V(14) = 205", .code = 51, .at = kInfo},
        // Holes centred on the rim (a hole circle as large as the disc): the taper is a cylinder, the
        // coloured model's disc takes the coned stage's depth (no stage, no cone), the holes notch it
        // half (every code refused it).
        {.values = "IVSYFL2KT",
         .label = "holecircleondisc",
         .changes = "V(14) = 160",
         .code = 11,
         .note = "left out the coned stage and its cone (the hole circle V(14) = 160 reaches the disc V(11) = 160: "
                 "the cone is a cylinder, and the disc takes the stage's depth)",
         .at = kBom,
         .solids = 37,
         .whole = Box{-65, -80, -80, 0, 80, 80}},
        {.values = "IVSYFL2KT",
         .label = "holecircleondisc",
         .changes = "V(14) = 160",
         .code = 13,
         .at = kBom,
         .solids = 13,
         .whole = Box{-65, -80, -80, 0, 80, 80}},
        {.values = "IVSYFL2KT",
         .label = "holecircleondisc",
         .changes = "V(14) = 160",
         .code = 21,
         .at = kInfo,
         .extents = kSide},
        {.values = "IVSYFL2KT",
         .label = "holecircleondisc",
         .changes = "V(14) = 160",
         .code = 51,
         .at = kInfo,
         .extents = kEnd},
        {.values = "IVSYFL2KT",
         .label = "holecirclepastdisc",
         .changes = "V(14) = 160.5",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVSYFL2KT",
         .label = "holecirclepastdisc",
         .changes = "V(14) = 160.5",
         .code = 11,
         .note = "left out the coned stage and its cone (the hole circle V(14) = 160.5 reaches the disc V(11) = 160 "
                 "and lies past it: the cone is a cylinder, and the disc takes the stage's depth)",
         .at = kBom,
         .solids = 37},
        {.values = "IVSYFL2KT", .label = "holecirclepastdisc", .changes = "V(14) = 160.5", .code = 41, .at = kInfo},
        {.values = "IVSYFL2KT",
         .label = "holesnotchrim",
         .changes = "V(14) = 155\nV(17) = 20",
         .code = 11,
         .at = kBom,
         .solids = 39},
        {.values = "IVSYFL2KT",
         .label = "holesnotchrim",
         .changes = "V(14) = 155\nV(17) = 20",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVSYFL2KT",
         .label = "holesnotchrim",
         .changes = "V(14) = 155\nV(17) = 20",
         .code = 41,
         .at = kInfo,
         .extents = kEnd},
        {.values = "IVSYFL2KT",
         .label = "holesnotchrim",
         .changes = "V(14) = 155\nV(17) = 20",
         .code = 53,
         .at = kInfo,
         .extents = kEnd},
        // Holes touching the rim: drawn touching it, built 0.01 inside it (every code refused them).
        {.values = "IVSYFL2KT", .label = "holesonrim", .changes = "V(14) = 149", .code = 41, .at = kInfo},
        {.values = "IVSYFL2KT", .label = "holesonrim", .changes = "V(14) = 149", .code = 11, .at = kBom, .solids = 39},
        {.values = "IVSYFL2KT", .label = "holesonrim", .changes = "V(14) = 149", .code = 13, .at = kBom, .solids = 13},
        sytest::refusedRow("IVSYFL2KT", "notchesmeet", "V(14) = 150\nV(17) = 62\nV(18) = 8", 13,
                           "the holes V(17) = 62 on the circle V(14) = 150 notch the disc's rim V(11) = 160 45.5595 "
                           "degrees wide: the notches must end on the rim between 8 holes, 45 degrees apart"),
        // A front cylinder reaching the disc's front face (at 24), or past it into the disc and the
        // rear hub (to 65), stands on the face: no slope and no ribs, left out of both models, the
        // views draw none (every code refused it; at 60 the coloured model's front body was not
        // built, naming no value, and the views drew the slope backwards). The body is the cylinder
        // 80 from the front face to the disc (the coloured model's front body box).
        {.values = "IVSYFL2KT",
         .label = "cylinderatdisc",
         .changes = "V(29) = 24",
         .code = 11,
         .note = kNoRibs24,
         .at = kBom,
         .solids = 35,
         .boxes = {{-40, -80, -80, -32, 80, 80}, {-32, -75, -75, -24, 75, 75}, {-24, -40, -40, 0, 40, 40}},
         .whole = Box{-65, -80, -80, 0, 80, 80}},
        {.values = "IVSYFL2KT",
         .label = "longcylinder",
         .changes = "V(29) = 60",
         .code = 13,
         .note =
             "left out the ribs (the front cylinder's length V(29) = 60 reaches the disc's front V(24) - V(16) = 24: "
             "no slope to stand on)",
         .at = kBom,
         .solids = 9},
        {.values = "IVSYFL2KT", .label = "longcylinder", .changes = "V(29) = 60", .code = 21, .at = kInfo},
        {.values = "IVSYFL2KT", .label = "longcylinder", .changes = "V(29) = 60", .code = 51, .at = kInfo},
        {.values = "IVSYFL2KT", .label = "cylinderatdisc", .changes = "V(29) = 24", .code = 23, .at = kInfo},
        // As wide as the rear hub, the cylinder runs on into the hub's line (no step at the face).
        {.values = "IVSYFL2KT",
         .label = "hubcylinder",
         .changes = "V(29) = 30\nV(19) = 100",
         .code = 13,
         .note =
             "left out the ribs (the front cylinder's length V(29) = 30 reaches the disc's front V(24) - V(16) = 24: "
             "no slope to stand on)",
         .at = kBom,
         .solids = 9},
        // Ribs shorter than 0.001 are refused, as are a cylinder on the face over the holes (V(14) -
        // V(17) = 109) and one past the rear hub's end 65, in every code.
        sytest::refusedRow("IVSYFL2KT", "ribs0005", "V(29) = 23.9995", 21,
                           "the front cylinder's length V(29) = 23.9995 must lie 0.001 or more before the disc's front "
                           "V(24) - V(16) = 24, or reach it: the ribs run between them"),
        sytest::refusedRow("IVSYFL2KT", "cylinderoverholes", "V(29) = 24\nV(19) = 109", 51,
                           "the front cylinder V(19) = 109, reaching the disc's front V(24) - V(16) = 24 (V(29) = 24), "
                           "must be below V(14) - V(17) = 109: the holes open on the disc's face beside it"),
        sytest::refusedRow(
            "IVSYFL2KT", "cylinderpasthub", "V(29) = 65.5", 11,
            "the front cylinder V(19) = 80, reaching past the disc's back face V(24) = 40 to V(29) = 65.5, "
            "must lie within the rear hub V(12) = 100 up to its end V(24) + V(15) = 65"),
        {.values = "IVSYFL2KT", .label = "cylinder65", .changes = "V(29) = 65", .code = 21, .at = kInfo},
        // Small ribs wholly inside the disc's bore 64 are taken by it: the models go without them,
        // naming them, and view 4 draws none (every code refused them, standing on no wall). From
        // a foot 58 in the wall round the bore 54 they reach into it (to 53) or to it (54): both
        // models build them (every code refused them).
        {.values = "IVSYFL2KT",
         .label = "ribsinbore",
         .changes = "V(21) = 64",
         .code = 11,
         .note = "left out the small ribs (their outer diameter V(30) = 62 and their foot V(23) = 50 lie within the "
                 "disc's bore V(21) = 64, which takes them)",
         .at = kBom,
         .solids = 33},
        {.values = "IVSYFL2KT",
         .label = "ribsinbore",
         .changes = "V(21) = 64",
         .code = 13,
         .note = "left out the small ribs (their outer diameter V(30) = 62 and their foot V(23) = 50 lie within the "
                 "disc's bore V(21) = 64, which takes them)",
         .at = kBom,
         .solids = 7},
        {.values = "IVSYFL2KT", .label = "ribsinbore", .changes = "V(21) = 64", .code = 41, .at = kInfo},
        {.values = "IVSYFL2KT",
         .label = "ribsintobore",
         .changes = "V(21) = 54\nV(30) = 53\nV(23) = 58",
         .code = 11,
         .at = kBom,
         .solids = 39},
        {.values = "IVSYFL2KT",
         .label = "ribsintobore",
         .changes = "V(21) = 54\nV(30) = 53\nV(23) = 58",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVSYFL2KT",
         .label = "ribstobore",
         .changes = "V(21) = 54\nV(30) = 54\nV(23) = 58",
         .code = 11,
         .at = kBom,
         .solids = 39},
        {.values = "IVSYFL2KT",
         .label = "ribstobore",
         .changes = "V(21) = 54\nV(30) = 54\nV(23) = 58",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVSYFL2KT",
         .label = "ribsintobore",
         .changes = "V(21) = 54\nV(30) = 53\nV(23) = 58",
         .code = 41,
         .at = kInfo},
        {.values = "IVSYFL2KT", .label = "cylinder23", .changes = "V(29) = 23", .code = 11, .at = kBom},
        // The simplified model's ribs fill the room between the body's slope and the rim's 45-degree
        // line: a front cylinder 140 above the line's start (48) crosses it, and the ribs are the
        // triangles outside the slope (the four ribs were not built, naming no value); a hub above
        // the rim as well leaves them no room: the body holds them, and the model goes without them
        // by name (every code refused the size; the coloured model and the views draw their ribs).
        {.values = "IVSYFL2KT",
         .label = "widecylinder",
         .changes = "V(19) = 140",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVSYFL2KT",
         .label = "noribroom",
         .changes = "V(19) = 140\nV(12) = 150",
         .code = 13,
         .note = "left out the ribs (the rim's line lies inside the body: the rim V(11)/2 - V(28) = 72 is not above "
                 "the rear hub V(12)/2 = 75, nor the rim less the disc's front V(24) - V(16) above the front "
                 "cylinder V(19)/2 = 70)",
         .at = kBom,
         .solids = 9},
        {.values = "IVSYFL2KT",
         .label = "noribroom",
         .changes = "V(19) = 140\nV(12) = 150",
         .code = 11,
         .at = kBom,
         .solids = 39},
        {.values = "IVSYFL2KT",
         .label = "noribroom",
         .changes = "V(19) = 140\nV(12) = 150",
         .code = 21,
         .at = kInfo,
         .extents = kSide},
        // A front bore wider than the front cylinder and a disc reaching the front face fold the
        // body's outline over itself in both models (the coloured one was built so, the simplified
        // body not built): refused by name.
        {.values = "IVSYFL2KT",
         .label = "widefrontbore",
         .changes = "V(13) = 160",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYFL2KT: the front bore V(13) = 160 must be below V(19) = 80"},
        {.values = "IVSYFL2KT",
         .label = "discatfront",
         .changes = "V(24) = 16",
         .code = 11,
         .status = kRefused,
         .fault = "IVSYFL2KT: the disc's back face V(24) = 16 must be above V(16) = 16"},
        // The simplified body's inner outline: the front bore's depth within the part (0: none) and the
        // chamber (V(27) - V(22))/2 between the axis and the body's outer outline (the body was not
        // built); a chamber just inside the rear hub's radius 50 builds. The screw heads stand in that
        // chamber: every code refuses it (the other codes drew what model 13 refused).
        // A bore past the disc's back face leaves no chamber and runs on into the rear hub (every code
        // refused it); the wider of the two bores runs to its depth. The small ribs behind it stay in
        // the part, the bore inside the hub, and their foot has some length.
        {.values = "IVSYFL2KT",
         .label = "deepfrontbore",
         .changes = "V(25) = 120",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYFL2KT: the front bore's depth V(25) = 120, at or past the disc's back face V(24) = 40, "
                  "must keep the small ribs' start 1.2 V(25) = 144 inside the rear hub's end V(24) + V(15) = 65"},
        {.values = "IVSYFL2KT",
         .label = "throughchamber",
         .changes = "V(25) = 53",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVSYFL2KT",
         .label = "widethroughbore",
         .changes = "V(13) = 48\nV(25) = 45",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVSYFL2KT",
         .label = "widethroughbore",
         .changes = "V(13) = 48\nV(25) = 45",
         .code = 21,
         .at = kInfo,
         .extents = kSide},
        sytest::refusedRow("IVSYFL2KT", "throughpasthub", "V(12) = 70\nV(13) = 75\nV(25) = 45", 51,
                           "the front bore V(13) = 75, reaching the disc's back face V(24) = 40 at the depth V(25) = "
                           "45, must be below the rear hub V(12) = 70"),
        sytest::refusedRow("IVSYFL2KT", "flatribfoot", "V(25) = 45.8334", 13,
                           "the small ribs' foot from 1.2 V(25) = 55.0001 must differ from their end V(24) + V(15) - "
                           "V(31) = 55 by 0.001 at least"),
        {.values = "IVSYFL2KT", .label = "nofrontbore", .changes = "V(25) = 0", .code = 13, .at = kBom, .solids = 13},
        {.values = "IVSYFL2KT",
         .label = "nochamber",
         .changes = "V(27) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVSYFL2KT: the chamber (V(27) - V(22))/2 = -7 left for the screw heads must be "
                  "above 0.001"},
        // A chamber within the disc's thickness (from the depth 30, behind the disc's front face 24)
        // reaching the rear hub's radius 50 (60.25) cuts the body through inside the disc: its front
        // part and the rear hub stand each on the disc (it was refused in every code); one from the
        // depth 20, in front of the disc, would leave the front part apart and stays refused in every
        // code. The screw heads 14 on the circle V(27) stand on the disc's front face inside its rim
        // 160/2 - 8 = 72: 158 and past it refused in every code.
        {.values = "IVSYFL2KT",
         .label = "chambercut",
         .changes = "V(27) = 134.5",
         .code = 13,
         .at = kBom,
         .solids = 14},
        {.values = "IVSYFL2KT", .label = "chambercut", .changes = "V(27) = 134.5", .code = 11, .at = kBom},
        {.values = "IVSYFL2KT",
         .label = "chambercutatface",
         .changes = "V(27) = 134.5\nV(25) = 24",
         .code = 13,
         .at = kBom,
         .solids = 14},
        sytest::refusedRow("IVSYFL2KT", "chambercutfront", "V(27) = 134.5\nV(25) = 20", 13,
                           "the chamber (V(27) - V(22))/2 = 60.25 must be below the body's outer radius 45.5556 from "
                           "the front bore's depth V(25) = 20 to the disc's back face V(24) = 40"),
        sytest::refusedRow("IVSYFL2KT", "chambercutfront", "V(27) = 134.5\nV(25) = 20", 41,
                           "the chamber (V(27) - V(22))/2 = 60.25 must be below the body's outer radius 45.5556 from "
                           "the front bore's depth V(25) = 20 to the disc's back face V(24) = 40"),
        sytest::refusedRow("IVSYFL2KT", "widechamber", "V(27) = 158", 13,
                           "the screw circle, the heads V(22) reaching onto the disc's front face inside its rim, "
                           "V(27) = 158 must be below V(11) - 2 V(28) + V(22) = 158"),
        sytest::refusedRow("IVSYFL2KT", "widechamber", "V(27) = 320", 41,
                           "the screw circle, the heads V(22) reaching onto the disc's front face inside its rim, "
                           "V(27) = 320 must be below V(11) - 2 V(28) + V(22) = 158"),
        {.values = "IVSYFL2KT", .label = "chamber49", .changes = "V(27) = 112", .code = 13, .at = kBom},
        // A taper of 90 degrees runs endlessly in the side and rear views: refused naming the angle
        // (the side view was drawn hundreds of millions long, the rear view failed in the 2D
        // interface); at 0 both draw.
        {.values = "IVSYFL2KT",
         .label = "uprighttaper",
         .changes = "V(32) = 90",
         .code = 21,
         .status = kRefused,
         .fault =
             "IVSYFL2KT: IVSYFL2KT_VIEW2: the taper angle V(32) = 90 must lie strictly between -90 and 90 degrees"},
        {.values = "IVSYFL2KT",
         .label = "uprighttaper",
         .changes = "V(32) = 90",
         .code = 51,
         .status = kRefused,
         .fault =
             "IVSYFL2KT: IVSYFL2KT_VIEW5: the taper angle V(32) = 90 must lie strictly between -90 and 90 degrees"},
        {.values = "IVSYFL2KT",
         .label = "flattaper",
         .changes = "V(32) = 0",
         .code = 21,
         .at = kInfo,
         .extents = kSide},
        {.values = "IVSYFL2KT", .label = "flattaper", .changes = "V(32) = 0", .code = 51, .at = kInfo, .extents = kEnd},
        // Values a view or the model cannot take, refused naming the rule (they failed in a 2D routine
        // or left a piece out without naming a value).
        {.values = "IVSYFL2KT",
         .label = "thindiscbore",
         .changes = "V(21) = 0.001",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVSYFL2KT: the disc's bore V(21) = 0.001 must be above 0.001"},
        {.values = "IVSYFL2KT",
         .label = "nofrontbore",
         .changes = "V(13) = 0",
         .code = 41,
         .status = parttest::kRefused,
         .fault = "IVSYFL2KT: the front bore V(13) = 0 must be above 0"},
    };
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

const parttest::Table kTable("IVSYFL2KT", rows());
PARTTEST_FAMILY_TABLE(IVSYFL2KT, kTable);

// The holes V17 = 11 on V14 start half a pitch from the vertical: six at 30, 90 ... 330, four at
// 45, 135, 225 and 315 degrees; the six holes V22 = 14 on V27 lie on the horizontal and every 60.
TEST(IVSYFL2KT, EndViewHoles) {
    const auto& six = kTable.result("IVSYFL2KT", 41).drawing;
    EXPECT_TRUE(parttest::isRing(six.circleAngles(5.5), 30, 60, 6, 1e-6));
    EXPECT_TRUE(parttest::isRing(six.circleAngles(7), 90, 60, 6, 1e-6));
    const auto& four = kTable.result("IVSYFL2KT", 41, "fourholes").drawing;
    EXPECT_TRUE(parttest::isRing(four.circleAngles(5.5), 45, 90, 4, 1e-6));
    EXPECT_TRUE(parttest::isRing(kTable.result("IVSYFL2KT", 51).drawing.circleAngles(5.5), 30, 60, 6, 1e-6));
}

}  // namespace fl2_test
