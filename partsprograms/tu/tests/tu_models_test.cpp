// The TU 3D drivers run through the part call (a parts library of the tests calls them as the
// family roots will): one row per mounting position of each driver, and one per value a model
// refuses. Each row: no kernel message box, no fault, the model's solids; the detailed models'
// STEP files read by OpenCASCADE as valid solids inside the box of the values. The simplified
// models cut their holes with CSG differences, so their rows check the kernel's solids; they
// have one row per hole path (positions that cut the same holes share it: " 7", "3H", "3V" and
// " 8"; "1L" and "6L"; "1U" and "6U"), the derivation of each position from its code being
// checked on its own (TU3D_Mounting).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "parttest/family_table.h"

namespace tu_models_test {

using parttest::Box;

// The drivers write no records of their own: the roots write the BOM point.
parttest::Series driverParts() {
    parttest::Series s = parttest::thisSeries();
    s.name = "tu3d";
    s.library = TU_MODEL_PARTS;
    s.records = false;
    return s;
}

// The IVTUGH2KT group's values: side face x = -150, input end x = 300, bottom face y = -160; the
// hub cone, 190 across at the boss about the input axis (y = 100, z = -90), reaches y = 100 + 95
// and z = -90 +- 95, 5 beyond the housing's end faces z = -180 and 0. Both models fill that box.
const Box kGroupBox{-150, -160, -185, 300, 195, 5};
// The upper strip of the detailed model, on the side face: y = 20..60, z = -160..-20, 150 deep.
const Box kStrip{-150, 20, -160, 0, 60, -20};
// One housing half of the detailed model: the square bulging to the circle of radius 120, half of
// the 180 long housing.
const Box kHousingHalf{-120, -120, -90, 120, 120, 0};

parttest::Row detailed(const char* values, const char* label, const char* changes, int solids) {
    return {.values = values,
            .label = label,
            .changes = changes,
            .code = 11,
            .solids = solids,
            .boxes = {kStrip, kHousingHalf},
            .whole = kGroupBox};
}
parttest::Row simplified(const char* values, const char* label, const char* changes) {
    return {.values = values, .label = label, .changes = changes, .code = 13, .solids = 9};
}
parttest::Row refused(const char* label, const char* changes, int code, const char* fault) {
    return {.values = "IVTUGH2KT",
            .label = label,
            .changes = changes,
            .code = code,
            .status = parttest::kRefused,
            .fault = fault};
}

// IVTUGH2KT: " 8" in mode 1 whatever V(50) holds; the values each model refuses.
const parttest::Table kGH2(
    "IVTUGH2KT",
    {
        detailed("IVTUGH2KT", "", "", 37),
        detailed("IVTUGH2KT", "code12", "V(50) = 12", 37),
        simplified("IVTUGH2KT", "", ""),
        {.values = "IVTUGH2KT", .code = 21, .status = parttest::kNotServed},
        // The housing's circle V(24) past the square's corners leaves the circle, inside the square
        // the square with its corners filleted.
        {.values = "IVTUGH2KT",
         .label = "flatcircle",
         .changes = "V(24) = 300",
         .code = 11,
         .solids = 37,
         .boxes = {kStrip, {-150, -150, -90, 150, 150, 0}}},
        {.values = "IVTUGH2KT",
         .label = "squarehousing",
         .changes = "V(24) = 180",
         .code = 11,
         .solids = 37,
         .boxes = {kStrip, {-100, -100, -90, 100, 100, 0}}},
        refused("squarefilletsmeet", "V(24) = 180\nV(25) = 100", 11,
                "IVTUGH2KT_SOLID11: the housing's corner fillets V(25) = 100 must be below V(23)/2 = 100"),
        refused("ribsmeet", "V(22) = 20", 11,
                "IVTUGH2KT_SOLID11: the rib copies' distance (V(22) - V(35) + V(41))/2 -5"),
        // The simplified model's sections are squares cut by a circle: a rounding diameter below the
        // side makes the input-side body its circle (a cylinder 100 across), one past the diagonal
        // its square; a housing corner radius past half its diagonal makes the housing its square.
        simplified("IVTUGH2KT", "narrowround", "V(31) = 100"),
        // Fillets longer than the straight piece between the bulge and the corner (184/2 -
        // sqrt(120^2 - 92^2) = 14.95 < 15) run from the circle to the circle; fillets of 60 on the
        // square 200 lie inside the circle 240 and round the corners away: the housing is the circle
        // in both models (the simplified one's of radius 200/sqrt 2 - 60 = 81.4, below half its side).
        detailed("IVTUGH2KT", "filletpastbulge", "V(23) = 184", 37),
        simplified("IVTUGH2KT", "filletpastbulge", "V(23) = 184"),
        detailed("IVTUGH2KT", "filletsround", "V(25) = 60", 37),
        simplified("IVTUGH2KT", "widefillet", "V(25) = 30"),
        // A boss circle as wide as its square (100) touches the square's sides: the section is the
        // chamfered square, without arcs (the kernel reported "Contour not closed").
        detailed("IVTUGH2KT", "bossflush", "V(30) = 100", 37),
        // A boss square wider than its circle holds it: the boss is the square chamfered by the flats,
        // which must cut its sides.
        detailed("IVTUGH2KT", "bossinsquare", "V(30) = 90", 37),
        // Flats that cut the square's sides inside the circle leave its corners inside it: the boss
        // is the circle.
        detailed("IVTUGH2KT", "flatsinsidehub", "V(31) = 100", 37),
        refused("bossflatsout", "V(30) = 90\nV(31) = 70", 11,
                "IVTUGH2KT_SOLID11: the boss's flats V(31) = 70 must cut its square V(29) = 100"),
        simplified("IVTUGH2KT", "widechord", "V(38) = 70"),
        // Outlines the simplified model checks before it builds them, and the sizes it holds thick.
        refused("footcross", "V(19) = 480", 13,
                "IVTUGH2KT_SOLID13: the foot plates (from V(35) = 40, V(20) = 80, V(13) = 160, V(19) = 480, V(14) = "
                "150) cannot be built: its outline has the side"),
        refused("webinverted", "V(15) = 0", 13, "IVTUGH2KT_SOLID13: the web (from V(14) = 150"),
        // A half-disc chord V(38) at the segment's radius V(46)/2 (at it the model was written
        // unreadable) or beyond it (widechord) leaves the whole half disc; a bar top outside the hub
        // circle leaves the bar out, as one on it does.
        simplified("IVTUGH2KT", "chordonhub", "V(38) = 60"),
        [] {
            parttest::Row row = detailed("IVTUGH2KT", "barpasthub", "V(38) = 62", 36);
            row.note = "left out a bar (its top V(38) = 62 outside the hub circle V(46)/2 = 60: it has no width)";
            return row;
        }(),
        simplified("IVTUGH2KT", "roundingnocorner", "V(31) = 480"),
        simplified("IVTUGH2KT", "housingnocorner", "V(23) = 800"),
        refused("noround", "V(31) = 0.001", 13,
                "IVTUGH2KT_SOLID13: the input-side body's rounding diameter V(31) = 0.001 must be above 0.009"),
        refused("thinweb", "V(37) = 0.001", 13, "IVTUGH2KT_SOLID13: the web's width V(37) = 0.001 must be above 0.009"),
        // A lug top V(11) below V(12) spans the lug up from V(12)'s level, as the detailed model builds
        // it; one level with it leaves the lug no thickness, and the model goes without it (it was
        // refused while the views drew the size); a lug thinner than the model's file holds is
        // refused.
        simplified("IVTUGH2KT", "lugupsidedown", "V(11) = 0"),
        simplified("IVTUGH2KT", "lugbelowtop", "V(12) = 345"),
        {.values = "IVTUGH2KT",
         .label = "lugnothickness",
         .changes = "V(12) = 330",
         .code = 13,
         .note = "left out the lug (its thickness V(11) - V(12) = 0)",
         .solids = 8},
        refused("lugthin", "V(12) = 329.995", 13, "the lug's thickness |V(11) - V(12)| = 0.005 must be above 0.009"),
        refused("holesmeet", "V(18) = 120", 13,
                "IVTUGH2KT_SOLID13: the foot plates' holes V(18) = 120 deep from the side feet's face V(14) = 150 and "
                "from the bottom face V(13) = 160 run into each other"),
        refused("tinyholes", "V(17) = 0.001", 13, "IVTUGH2KT_SOLID13: the foot plates' holes V(17) = 0.001 must be"),
        // Holes of no size are left out; a hub cone of no diameter at the boss ends in a point.
        simplified("IVTUGH2KT", "noholes", "V(17) = 0"),
        simplified("IVTUGH2KT", "pointedhub", "V(27) = 0"),
        simplified("IVTUGH2KT", "holesclear", "V(18) = 100"),
    },
    driverParts());
PARTTEST_FAMILY_TABLE(TU3D_IVTUGH2KT, kGH2);

// IVTUGH3KT: "1U" for V(50) = 12 exactly, else "1L"; the simplified model's holes along y (12)
// and along x (11).
const parttest::Table kGH3("IVTUGH3KT",
                           {
                               detailed("IVTUGH3KT", "", "", 29),
                               detailed("IVTUGH3KT", "code11", "V(50) = 11", 29),
                               detailed("IVTUGH3KT", "near12", "V(50) = 12.0000001", 29),
                               simplified("IVTUGH3KT", "", ""),
                               simplified("IVTUGH3KT", "code11", "V(50) = 11"),
                               // The second side pad is the first (20 inside the housing's near end)
                               // copied V(22) along the output axis: just short of the far end it
                               // still starts inside the housing (the side holes' markers beside the
                               // strip and the pads are left out); at or past it, it stood apart.
                               [] {
                                   parttest::Row row = detailed("IVTUGH3KT", "padinside", "V(22) = 159.9", 25);
                                   row.whole.reset();  // the bottom pads reach past the main set's box
                                   row.note =
                                       "left out the markers of a side hole (the hole V(17) = 16 at z = "
                                       "-V(34)/2 + V(22)/2 = -10.05 lies beside the upper strip from V(36) = 20 "
                                       "inside the housing's ends (V(34) = 180)); left out the markers of a side "
                                       "hole (the hole V(17) = 16 at z = -V(34)/2 - V(22)/2 = -169.95 lies beside "
                                       "the upper strip from V(36) = 20 inside the housing's ends (V(34) = 180)); "
                                       "left out the markers of a side hole (the hole V(17) = 16 at z = -V(34)/2 - "
                                       "V(22)/2 = -169.95 lies beside its side pad V(35) = 40 long from z = -160 "
                                       "(V(34) = 180)); left out the markers of a side hole (the hole V(17) = 16 at "
                                       "z = -V(34)/2 + V(22)/2 = -10.05 lies beside its side pad V(35) = 40 long "
                                       "from z = -0.1 (V(34) = 180))";
                                   return row;
                               }(),
                               simplified("IVTUGH3KT", "padinside", "V(22) = 159.9"),
                               {.values = "IVTUGH3KT",
                                .label = "padapart",
                                .changes = "V(22) = 160",
                                .code = 11,
                                .status = parttest::kRefused,
                                .fault = "IVTUGH2KT_SOLID11: the second side pad, V(22) = 160 along the output axis "
                                         "from the first at V(36) = 20 inside the housing's end, must start inside "
                                         "the housing V(34) = 180: V(22) must be below V(34) - V(36) = 160"},
                           },
                           driverParts());
PARTTEST_FAMILY_TABLE(TU3D_IVTUGH3KT, kGH3);

// IVTUGH4KT: "6U" for 62, else "6L": four red plugs either way.
const parttest::Table
    kGH4("IVTUGH4KT",
         {
             detailed("IVTUGH4KT", "", "", 33),
             detailed("IVTUGH4KT", "code61", "V(50) = 61", 33),
             // A housing 123.5 long puts the side holes (100 apart about its middle) beside
             // the upper strip and the side pads: their markers stood in the air and are left
             // out, each with a note.
             [] {
                 parttest::Row row = detailed("IVTUGH4KT", "holesbesidepads", "V(34) = 123.5", 29);
                 row.boxes.clear();  // the main set's boxes: this housing is shorter
                 row.whole.reset();
                 row.note =
                     "left out the markers of a side hole (the hole V(17) = 16 at z = -V(34)/2 + "
                     "V(22)/2 = -11.75 lies beside the upper strip from V(36) = 20 inside the "
                     "housing's ends (V(34) = 123.5)); left out the markers of a side hole (the hole "
                     "V(17) = 16 at z = -V(34)/2 - V(22)/2 = -111.75 lies beside the upper strip from "
                     "V(36) = 20 inside the housing's ends (V(34) = 123.5)); left out the markers of a "
                     "side hole (the hole V(17) = 16 at z = -V(34)/2 - V(22)/2 = -111.75 lies beside "
                     "its side pad V(35) = 40 long from z = -103.5 (V(34) = 123.5)); left out the "
                     "markers of a side hole (the hole V(17) = 16 at z = -V(34)/2 + V(22)/2 = -11.75 "
                     "lies beside its side pad V(35) = 40 long from z = -3.5 (V(34) = 123.5))";
                 return row;
             }(),
             // The inner block from x = -(V(20) + V(35))/2 = -60 to V(16) - V(32) = -60 has no width:
             // left out with a note (the kernel found its profile not planar, the other codes drew
             // the size).
             [] {
                 parttest::Row row = detailed("IVTUGH4KT", "flatinnerblock", "V(32) = 360", 32);
                 row.boxes.clear();
                 row.whole.reset();
                 row.note = "left out the inner block (its width V(16) - V(32) + (V(20) + V(35))/2 = 0)";
                 return row;
             }(),
             // Its end V(16) - V(32) before its start: refused naming them (a block turned the other way
             // was built while the other codes drew the size).
             {.values = "IVTUGH4KT",
              .label = "innerblockturned",
              .changes = "V(32) = 370",
              .code = 11,
              .status = parttest::kRefused,
              .fault = "IVTUGH2KT_SOLID11: the inner block's width V(16) - V(32) + (V(20) + V(35))/2 = -10 must not "
                       "be below 0"},
         },
         driverParts());
PARTTEST_FAMILY_TABLE(TU3D_IVTUGH4KT, kGH4);

// IVTUGH5KT: "3H" for 32, "3V" for 31, " 7" else (also for 8).
const parttest::Table kGH5("IVTUGH5KT",
                           {
                               detailed("IVTUGH5KT", "", "", 29),
                               detailed("IVTUGH5KT", "code31", "V(50) = 31", 29),
                               detailed("IVTUGH5KT", "code8", "V(50) = 8", 29),
                           },
                           driverParts());
PARTTEST_FAMILY_TABLE(TU3D_IVTUGH5KT, kGH5);

// IVTUGH4KT1 and IVTUGH5KT1 build into the sets of IVTUGH4KT and IVTUGH5KT.
// A bar whose top lies on the hub circle has no width there: the model goes without it (it failed
// naming the bar while the other codes drew the size).
const parttest::Table kGH4KT1("IVTUGH4KT1",
                              {detailed("IVTUGH4KT1", "", "", 33),
                               [] {
                                   parttest::Row row = detailed("IVTUGH4KT1", "bartoponhub", "V(38) = 60", 32);
                                   row.note =
                                       "left out a bar (its top V(38) on the hub circle V(46)/2 = 60: it has "
                                       "no width)";
                                   return row;
                               }()},
                              driverParts());
PARTTEST_FAMILY_TABLE(TU3D_IVTUGH4KT1, kGH4KT1);
const parttest::Table kGH5KT1("IVTUGH5KT1", {detailed("IVTUGH5KT1", "", "", 29)}, driverParts());
PARTTEST_FAMILY_TABLE(TU3D_IVTUGH5KT1, kGH5KT1);

// IVTUGH1KT's simplified model: moved down by 2 V(21) + V(37) = 400; the mounting position
// picks the housing plates' holes (CSG differences) and the centre-section halves' holes.
const Box kGH1Box{-250, -180, -400, 250, 180, 0};
parttest::Row gh1(const char* label, const char* changes) {
    return {.values = "IVTUGH1KT",
            .label = label,
            .changes = changes,
            .code = 13,
            .solids = 11,
            .styles = {{"solid_surface_azure3", 1}},
            .whole = kGH1Box};
}
parttest::Row gh1Refused(const char* label, const char* changes, const char* fault) {
    return {.values = "IVTUGH1KT",
            .label = label,
            .changes = changes,
            .code = 13,
            .status = parttest::kRefused,
            .fault = fault};
}
// The detailed model: 71 solids, the bore disc in the second colour, and the red taper parts of
// the arrangement code (plate holes, then lugs); the lugs and ribs are groups of their own.
parttest::Row gh1Detailed(const char* label, const char* changes, int solids, int red) {
    return {.values = "IVTUGH1KT",
            .label = label,
            .changes = changes,
            .code = 11,
            .solids = solids,
            .styles = {{"solid_surface_azure3", 1}, {"solid_surface_red", red}},
            .whole = kGH1Box};
}
const parttest::Table kGH1Simplified("IVTUGH1KT",
                                     {
                                         gh1("", ""),
                                         gh1("1L", "T(80) = \"1L \""),
                                         gh1("6U", "T(80) = \"6U \""),
                                         gh1("7VH", "T(80) = \"7VH\""),
                                         gh1("7H", "T(80) = \"7H \""),
                                         gh1("7V", "T(80) = \"7V \""),
                                         gh1("7", "T(80) = \" 7 \""),
                                         {.values = "IVTUGH1KT",
                                          .label = "nooctagon",
                                          .changes = "V(25) = 0",
                                          .code = 13,
                                          .status = parttest::kRefused,
                                          .fault = "IVTUGH1KT_SOLID13: the centre section's octagon has no sides"},
                                         // Outlines, thicknesses and holes the model checks before it builds.
                                         {.values = "IVTUGH1KT",
                                          .label = "platecrossing",
                                          .changes = "V(57) = 440",
                                          .code = 13,
                                          .status = parttest::kRefused,
                                          .fault = "IVTUGH1KT_SOLID13: the lower housing plate (from V(11) = 250, "
                                                   "V(12) = 250, V(51) = 30, V(27) = 160, V(59) = 200, V(58) = 150, "
                                                   "V(57) = 440"},
                                         {.values = "IVTUGH1KT",
                                          .label = "nomarker",
                                          .changes = "V(41) = 0",
                                          .code = 13,
                                          .status = parttest::kRefused,
                                          .fault = "IVTUGH1KT_SOLID13: the marker disc's diameter V(41) = 0 must be "
                                                   "above 0.01"},
                                         {.values = "IVTUGH1KT",
                                          .label = "centreholesoutside",
                                          .changes = "V(18) = 600",
                                          .code = 13,
                                          .status = parttest::kRefused,
                                          .fault = "IVTUGH1KT_SOLID13: the centre sections' holes V(20) = 14 on the "
                                                   "bolt circle V(18) = 600 must lie apart inside the octagon"},
                                         {.values = "IVTUGH1KT",
                                          .label = "thinflange",
                                          .changes = "V(44) = 0.001",
                                          .code = 13,
                                          .status = parttest::kRefused,
                                          .fault = "IVTUGH1KT_SOLID13: the end flange's width V(44) = 0.001 must be "
                                                   "above"},
                                         // Holes of no size are left out.
                                         gh1("noplateholes", "V(24) = 0"),
                                         gh1("nocentreholes", "V(20) = 0"),
                                         // The housing plates' holes: " 8 " bores the end face and the top
                                         // face, whose holes at x = -130 the end face's (at y = 90, 18 across)
                                         // reach 112 deep; the end face's alone reach as deep inside the plate.
                                         gh1Refused("plateholesmeet", "V(81) = 112",
                                                    "IVTUGH1KT_SOLID13: the housing plates' holes V(24) = 18, V(81) = "
                                                    "112 deep: the end face's hole at y = V(17)/2 = 90 runs into the "
                                                    "top face's hole at x = -V(22) = -130"),
                                         gh1("plateholesapart", "V(81) = 110"),
                                         gh1("endholesdeep", "V(81) = 120\nT(80) = \"1L \""),
                                         // A hole far beside the lugs bores nothing, as in the detailed
                                         // model; holes of no depth are none, at the kernel's tolerance
                                         // they are refused.
                                         gh1("plateholebesidelug", "V(22) = 520"),
                                         // Off the lugs (110..150): across the lug's edge a hole notches
                                         // it, in the recess beside it it bores nothing.
                                         gh1("holeacrosslug", "V(23) = 112  # the holes 103..121"),
                                         gh1("holeinrecess", "V(23) = 97  # the holes 88..106"),
                                         gh1("noholedepth", "V(81) = 0"),
                                         // The end face's holes at y = 90, 18 across, past the flange ring's
                                         // edge at 88.5 notch the plates (the detailed model draws the size).
                                         gh1("endholenotch", "V(73) = 88.5"),
                                         // Across its plate a hole 18 across lies on the axis V(17)/2 = 90
                                         // from the mid plane, the plate 80 to 100 from it: the foot face's
                                         // holes alone ("1U ") on the outer face at 200 break out of it, as
                                         // holes in plates 15 thick or holes 27 across do, as grooves; at
                                         // 127 they lie beside the plates and bore nothing; a side on a face
                                         // (plates 19 thick) would leave the plate unclosed.
                                         gh1("plateholebreaksout", "V(17) = 200\nT(80) = \"1U \""),
                                         gh1("plateholeinside", "V(17) = 181.9\nT(80) = \"1U \""),
                                         gh1("plateholesbeside", "V(17) = 127"),
                                         gh1("thinplates", "V(36) = 15"),
                                         gh1("wideplateholes", "V(24) = 27"),
                                         gh1Refused("plateholeonface", "V(36) = 19",
                                                    "IVTUGH1KT_SOLID13: the housing plates' holes V(24) = 18, V(81) = "
                                                    "30 deep: their sides V(17)/2 -+ V(24)/2 = 81 and 99 from the mid "
                                                    "plane must lie off the plates' faces V(38)/2 + V(32) - V(36) = 81 "
                                                    "and V(38)/2 + V(32) = 100"),
                                         gh1("thinplatesnoholes", "V(36) = 15\nT(80) = \"7VH\""),
                                         gh1Refused("shallowplateholes", "V(81) = 0.001",
                                                    "IVTUGH1KT_SOLID13: the housing plates' holes' depth V(81) = 0.001 "
                                                    "must be more than 0.002"),
                                     },
                                     driverParts());
PARTTEST_FAMILY_TABLE(TU3D_IVTUGH1KT13, kGH1Simplified);

const parttest::Table
    kGH1("IVTUGH1KT",
         {
             gh1Detailed("", "", 91, 8 + 12),
             gh1Detailed("7VH", "T(80) = \"7VH\"", 79, 8),
             gh1Detailed("7V", "T(80) = \"7V \"", 75, 4),
             gh1Detailed("7H", "T(80) = \"7H \"", 75, 4),
             gh1Detailed("1L", "T(80) = \"1L \"", 75, 4),
             gh1Detailed("1U", "T(80) = \"1U \"", 75, 4),
             gh1Detailed("7", "T(80) = \" 7 \"", 71, 0),
             gh1Detailed("variant04", "T(79) = \"04\"", 91, 8 + 12),
             gh1Detailed("nowedges", "V(63) = 80", 87, 8 + 12),
             // Block B5 from x = V(60) to the end flange's inner face V(12) - V(51)
             // has no width where the two meet: left out with a note (it was not
             // built, while the other codes drew the size).
             [] {
                 parttest::Row row = gh1Detailed("flatblock", "V(60) = 220", 90, 8 + 12);
                 row.note = "left out block B5 (its width V(12) - V(51) - V(60) = 0)";
                 return row;
             }(),
             // Block B2 from the housing face V(59) to x = -V(62) has no width where the two
             // meet: left out with a note (it was not built, while code 13 drew the size).
             [] {
                 parttest::Row row = gh1Detailed("flatblockb2", "V(62) = 200", 90, 8 + 12);
                 row.note = "left out block B2 (its width V(62) - V(59) = 0)";
                 return row;
             }(),
             // Lugs 1 deep (V(14) - V(13) - V(73)) leave the taper parts' 45-degree
             // ends no length: the lugs keep their holes, the twelve taper parts
             // are left out with a note (the taper part was not built).
             {.values = "IVTUGH1KT",
              .label = "shallowlugs",
              .changes = "V(13) = 259",
              .code = 11,
              .note = "left out the lugs' taper parts (the lugs' depth V(14) - V(13) - V(73) = 1 is "
                      "not above their ends (1 - 0.84) V(20) = 2.24)",
              .solids = 79,
              .styles = {{"solid_surface_azure3", 1}, {"solid_surface_red", 8}}},
             // Lug holes 110 from the mid plane lie off the lugs (80 to 100 from it):
             // they bore nothing, and the lugs go without them and their taper parts
             // (which stood in the air beside the lugs) with a note.
             {.values = "IVTUGH1KT",
              .label = "lugholesoff",
              .changes = "V(17) = 220",
              .code = 11,
              .note = "left out the twelve lugs' holes and taper parts (the holes V(20) = 14 at "
                      "V(17)/2 = 110 from the mid plane and x = V(23) = 130 or -V(22) = -130 lie off "
                      "those lugs (groups A and C span V(38)/2 + V(36) - V(32) = 80 to V(38)/2 + "
                      "V(36) = 100 from it and V(57) = 110 to V(58) = 150 from the axis, group B "
                      "from V(38)/2 = 80 or V(63) = 30))",
              .solids = 79,
              .styles = {{"solid_surface_azure3", 1}, {"solid_surface_red", 8}}},
             // Horizontal ribs 60 apart: their outer copies, 120 from the mid plane, stand
             // beyond everything they could stand on (at most 90 out) and are left out
             // with a note (they stood in the air).
             [] {
                 parttest::Row row = gh1Detailed("ribcopiesbeyond", "V(31) = 60", 87, 8 + 12);
                 row.note =
                     "left out the outer copies of the +y horizontal ribs (they stand 2 V(31) = 120 "
                     "from the mid plane, beyond the middle block V(35)/2 = 70 and blocks B3 and B6 "
                     "V(17)/2 = 90, and the end flange V(44)/2 = 90); left out the outer copies of "
                     "the -y horizontal ribs (they stand 2 V(31) = 120 from the mid plane, V(30) = 20 wide, "
                     "and meet neither the middle block V(35)/2 = 70 nor the copies nearer the mid plane, "
                     "block B3, the wedges, the foot plates or block B5)";
                 return row;
             }(),
             // The -y horizontal ribs from y = -173 to -150 pass below block B3 (from -140), and with
             // the middle block 90 thick their outer copies (50 to 70 from the mid plane) meet
             // nothing: left out with a note (they stood apart); 74 out (V(31) = 37) the copies reach
             // the foot plates (80 to 100 from it), and with the ribs under B3 it holds them.
             [] {
                 parttest::Row row =
                     gh1Detailed("ribcopiesbelowb3", "V(35) = 90\nV(40) = 173\nV(72) = 150", 89, 8 + 12);
                 row.note =
                     "left out the outer copies of the -y horizontal ribs (they stand 2 V(31) = 60 from the "
                     "mid plane, V(30) = 20 wide, and meet neither the middle block V(35)/2 = 45 nor the "
                     "copies nearer the mid plane, block B3, the wedges, the foot plates or block B5)";
                 return row;
             }(),
             gh1Detailed("ribcopiesonfeet", "V(35) = 90\nV(40) = 173\nV(72) = 150\nV(31) = 37", 91, 8 + 12),
             gh1Detailed("ribcopiesonb3", "V(35) = 90", 91, 8 + 12),
             // The first pair of blocks B4 from y = 200, above the end flange (to 160) and the middle
             // block (to 110): left out with a note (it stood in the air).
             [] {
                 parttest::Row row = gh1Detailed("blockb4beyond", "V(55) = 300", 89, 8 + 12);
                 row.note =
                     "left out the first pair of blocks B4 (from y = V(55) - V(49) = 200 to 230, they lie "
                     "beyond the end flange and the middle block (y = -150 to 160))";
                 return row;
             }(),
             // Lugs standing the other way (V(14) - V(13) - V(73) = -10): each taper
             // part fills its lug's 10 deep hole, here the bottom one from y = -280 to
             // -270 (it flared 1.12 past both faces of the lug).
             {.values = "IVTUGH1KT",
              .label = "reversedlugs",
              .changes = "V(13) = 270",
              .code = 11,
              .solids = 91,
              .styles = {{"solid_surface_azure3", 1}, {"solid_surface_red", 8 + 12}},
              .boxes = {Box{123, -280, -297, 137, -270, -283}}},
             // Plates 26 thick bring the lower lugs' edge over their holes: the holes
             // notch the lugs (their faces could not hold them, the lugs were not built).
             {.values = "IVTUGH1KT",
              .label = "lugnotch",
              .changes = "V(36) = 26",
              .code = 11,
              .solids = 91,
              .styles = {{"solid_surface_azure3", 1}, {"solid_surface_red", 8 + 12}}},
             {.values = "IVTUGH1KT",
              .label = "footatface",
              .changes = "V(11) = 200",
              .code = 11,
              .status = parttest::kRefused,
              .fault = "IVTUGH1KT_SOLID11: the foot edge V(11) = 200 equals the housing face"},
             {.values = "IVTUGH1KT",
              .label = "ribsatone",
              .changes = "V(28) = 0",
              .code = 11,
              .status = parttest::kRefused,
              .fault = "IVTUGH1KT_SOLID11: the rib spacing V(28) 0 is below 0.001"},
             // The plates' corner cuts touch the circle V(25) between 160/sqrt 2 and 160 sqrt 2,
             // and the holes (14 on the circle 150) reach 82 out along the diagonal: the cuts
             // clear them from V(25) = 164 on.
             gh1Detailed("cutsnearholes", "V(25) = 170", 91, 8 + 12),
             {.values = "IVTUGH1KT",
              .label = "nocuts",
              .changes = "V(25) = 0",
              .code = 11,
              .status = parttest::kRefused,
              .fault = "IVTUGH1KT_SOLID11: the plates' corner cuts |V(27) - V(25)/sqrt 2| = 160 from the corners "
                       "must be shorter than half the square V(27)/2 = 80 and above 0: V(25) = 0 between "
                       "V(27)/sqrt 2 = 113.137 and 3 V(27)/sqrt 2 = 339.411"},
             // A circle beyond the square's corners mirrors the cuts about them (2.6 and 23.8 from
             // the corners), as the views and the simplified model draw them; from 3 V(27)/sqrt 2
             // on they would reach the middle of the sides.
             gh1Detailed("cutsbeyondcorners", "V(25) = 230", 91, 8 + 12),
             gh1Detailed("cutsmirrored", "V(25) = 260", 91, 8 + 12),
             {.values = "IVTUGH1KT",
              .label = "cutspastsides",
              .changes = "V(25) = 340",
              .code = 11,
              .status = parttest::kRefused,
              .fault = "IVTUGH1KT_SOLID11: the plates' corner cuts |V(27) - V(25)/sqrt 2| = 80.4163 from the "
                       "corners must be shorter than half the square V(27)/2 = 80"},
             // Cuts 0.3 short of the corners of the square 164 (V(25) = 231.5): G2's step stands
             // half way up the cut's side, and G2 with its lug stays one piece with the corner it
             // fills (its step 1 above stood over the side's end, the plate beyond it and its lug
             // apart). Cuts 0.05 beyond the corners mirror to 0.05 inside them.
             {.values = "IVTUGH1KT",
              .label = "cutsnearcorners",
              .changes = "V(13) = 206\nV(14) = 310\nV(25) = 231.5\nV(27) = 164",
              .code = 11,
              .solids = 91,
              .boxes = {Box{81.695, 81.695, -120, 150, 104, -100}}},
             {.values = "IVTUGH1KT",
              .label = "cutsatcorners",
              .changes = "V(13) = 206\nV(14) = 310\nV(25) = 232\nV(27) = 164",
              .code = 11,
              .solids = 91},
             // Holes across the corner cuts notch the plates and run on through the foot plates
             // that fill the square's corners beyond the cuts (the cuts through the holes'
             // centres, or the holes 99 out on the circle 198); holes about centres beyond the
             // square (from V(18) = 226.3 on) are refused.
             gh1Detailed("cutsthroughholes", "V(25) = 150", 91, 8 + 12),
             gh1Detailed("holesacrosscuts", "V(18) = 198", 91, 8 + 12),
             // Holes wholly beyond the corner cuts, inside the square: they bore the foot plates filling
             // the corners alone.
             gh1Detailed("holesincorners", "V(18) = 198\nV(25) = 180", 91, 8 + 12),
             // So do holes over the square's sides beside mirrored cuts, their centres inside it.
             gh1Detailed("holesovercorners", "V(18) = 213\nV(25) = 300", 91, 8 + 12),
             // Holes across the cuts and the square's sides beside them notch the plates there too;
             // running on through the upper foot plates' corners beyond the cuts they part each
             // corner's tip at the square's side from the rest (a piece of its own in the file).
             {.values = "IVTUGH1KT",
              .label = "holesacrosssides",
              .changes = "V(18) = 207",
              .code = 11,
              .solids = 91,
              .styles = {{"solid_surface_azure3", 1}, {"solid_surface_red", 8 + 12}},
              .whole = kGH1Box,
              .stepSolids = 95},
             {.values = "IVTUGH1KT",
              .label = "holesnearlybeyond",
              .changes = "V(18) = 213",
              .code = 11,
              .solids = 91,
              .styles = {{"solid_surface_azure3", 1}, {"solid_surface_red", 8 + 12}},
              .whole = kGH1Box,
              .stepSolids = 95},
             {.values = "IVTUGH1KT",
              .label = "holesbeyondsquare",
              .changes = "V(18) = 230",
              .code = 11,
              .status = parttest::kRefused,
              .fault = "IVTUGH1KT_SOLID11: the plates' holes V(20) = 14 on the bolt circle V(18) = "
                       "230 do not lie inside the plates"},
             // The foot plates' fillets of radius 1: G3's and G4's side V(66) - 80 holds
             // two of them from 2 on, a shorter one two smaller ones; G2's side down to
             // its step 1 above the corner cut (61.4) holds one from V(73) = 64.4 on, a
             // shorter one a smaller one. A side running back is refused.
             gh1Detailed("footsidefits", "V(66) = 82", 91, 8 + 12),
             gh1Detailed("footsideshort", "V(66) = 81", 91, 8 + 12),
             // The slanted edge of G3 and G4 ending at x = V(57) + V(75) - V(74) = 45, inside their
             // inner edge V(67)/2 = 50: the leg's top stands past that edge; at 50 the two meet.
             gh1Detailed("legpastinner", "V(57) = 55", 91, 8 + 12),
             gh1Detailed("legatinner", "V(57) = 60", 91, 8 + 12),
             // G3's and G4's lower edge -V(66) inside the square's side -80: the strip under the
             // square has no height and goes; the legs reach into the square, and G4's corner beyond
             // the cut stays a piece of its own above -V(66) = -68.
             gh1Detailed("lowedgeinsquare", "V(66) = 60", 91, 8 + 12),
             gh1Detailed("cornerpieceleft", "V(66) = 68", 93, 8 + 12),
             // Block B3's level -V(66) at or below its bottom -V(43) = -140: its slanted parts run
             // back below the bottom, and the block is the part from its bottom to the square,
             // V(67)/2 either side (the detailed model failed the block, the other codes drew it).
             {.values = "IVTUGH1KT",
              .label = "b3levelbelow",
              .changes = "V(66) = 240",
              .code = 11,
              .solids = 91,
              .styles = {{"solid_surface_azure3", 1}, {"solid_surface_red", 8 + 12}}},
             gh1Detailed("b3levelatbottom", "V(66) = 140", 91, 8 + 12),
             {.values = "IVTUGH1KT",
              .label = "footstepabove",
              .changes = "V(73) = 63",
              .code = 11,
              .solids = 97,
              .whole = kGH1Box,
              .stepSolids = 101},
             {.values = "IVTUGH1KT",
              .label = "footsteppast",
              .changes = "V(73) = 61",
              .code = 11,
              .status = parttest::kRefused,
              .fault = "IVTUGH1KT_SOLID11: the foot plates' outline runs back over itself: V(73) - "
                       "(V(25) sin 45 - V(27)/2 + 1), G2's side down to its step = -1.42136 must "
                       "be above 0.001"},
             // A top face V(14) - V(13) below the lugs' foot V(73) turns the lugs the other way; below
             // G2's step 1 above the corner cut (62.4214) as well, the lugs' notch in G2 runs across
             // the step: the outline crosses itself, named by the values that place the two sides
             // (holes of no size keep the housing plates' hole rules out of the way).
             {.values = "IVTUGH1KT",
              .label = "topfaceabovestep",
              .changes = "V(14) = 243\nV(24) = 0",
              .code = 11,
              .solids = 91},
             {.values = "IVTUGH1KT",
              .label = "topfacebelowstep",
              .changes = "V(14) = 242\nV(24) = 0",
              .code = 11,
              .status = parttest::kRefused,
              .fault = "IVTUGH1KT_SOLID11: the foot plate G2's side from (110, 62) to (110, 100), placed by V(13), "
                       "V(14), V(57) and V(73), meets its side from (150, 62.4214) to (80, 62.4214), placed by V(25), "
                       "V(27) and V(58): the outline crosses itself"},
             // Shallow lugs C1 and C4 (25 deep) below G4's lower edge -V(66): the plate's strip above
             // them joins the plate beside the slanted edge's upper end V(57) + V(75) - V(74) = 138,
             // inside the lugs' outer edge V(58); at or past it, the lugs and the strip stand apart.
             {.values = "IVTUGH1KT",
              .label = "shallowlugsheld",
              .changes = "V(14) = 328\nV(57) = 125.5\nV(58) = 138.5\nV(73) = 123\nV(74) = 48.5\nV(75) = 61",
              .code = 11,
              .solids = 91,
              .styles = {{"solid_surface_azure3", 1}, {"solid_surface_red", 8 + 12}}},
             {.values = "IVTUGH1KT",
              .label = "shallowlugsapart",
              .changes = "V(14) = 328\nV(57) = 125.5\nV(58) = 134\nV(73) = 123\nV(74) = 48.5\nV(75) = 61",
              .code = 11,
              .status = parttest::kRefused,
              .fault = "IVTUGH1KT_SOLID11: the foot plate G4's slanted edge ends at x = V(57) + V(75) - V(74) = "
                       "138, not inside the lugs' outer edges V(58) = 134"},
             {.values = "IVTUGH1KT",
              .label = "variant04narrow",
              .changes = "T(79) = \"04\"\nV(25) = 150",
              .code = 11,
              .status = parttest::kRefused,
              .fault = "IVTUGH1KT_SOLID11: in the variant 04 the plates' corner radius 3 (V(25) - "
                       "V(27))/8 = -3.75 is negative"},
         },
         driverParts());
PARTTEST_FAMILY_TABLE(TU3D_IVTUGH1KT, kGH1);

// The set a row's model went into.
std::string setOf(const parttest::Result& r) {
    const auto& sets = r.report["model"]["sets"];
    return sets.size() == 1 ? sets[0].get<std::string>() : sets.dump();
}

int solidsInStyle(const parttest::Result& r, const std::string& style) {
    int n = 0;
    for (const auto& solid : r.report["model"]["solids"]) n += solid["style"] == style;
    return n;
}

// Each test below reads the rows of its own family's table only: CTest runs each family on its own.
TEST(TU3D_IVTUGH2KT, ModeOneIntoTheFamilysSetModeThreeIntoNoneEightRedPlugs) {
    EXPECT_EQ(setOf(kGH2.result("IVTUGH2KT", 11)), "IVTUGH2KT");
    EXPECT_TRUE(kGH2.result("IVTUGH2KT", 13).report["model"]["sets"].empty());
    EXPECT_EQ(solidsInStyle(kGH2.result("IVTUGH2KT", 11), "solid_surface_red"), 8);
}

// Four red plugs for "6U" and for "6L".
TEST(TU3D_IVTUGH4KT, FourRedPlugs) {
    EXPECT_EQ(setOf(kGH4.result("IVTUGH4KT", 11)), "IVTUGH4KT");
    EXPECT_EQ(solidsInStyle(kGH4.result("IVTUGH4KT", 11), "solid_surface_red"), 4);
    EXPECT_EQ(solidsInStyle(kGH4.result("IVTUGH4KT", 11, "code61"), "solid_surface_red"), 4);
}

TEST(TU3D_IVTUGH4KT1, BuildsIntoTheSetOfIVTUGH4KT) { EXPECT_EQ(setOf(kGH4KT1.result("IVTUGH4KT1", 11)), "IVTUGH4KT"); }
TEST(TU3D_IVTUGH5KT1, BuildsIntoTheSetOfIVTUGH5KT) { EXPECT_EQ(setOf(kGH5KT1.result("IVTUGH5KT1", 11)), "IVTUGH5KT"); }

// The upper strip carries the holes X1 and X2 when the side face has holes ("1L"), none for
// "1U"; 12.0000001 is not 12.
TEST(TU3D_IVTUGH3KT, SideFaceHolesFollowTheExactCode) {
    EXPECT_EQ(setOf(kGH3.result("IVTUGH3KT", 11)), "IVTUGH3KT");
    EXPECT_EQ(solidsInStyle(kGH3.result("IVTUGH3KT", 11), "solid_surface_red"), 0);
    const double full = 150.0 * 40 * 140, holes = 2 * M_PI * 8 * 8 * 150;
    const auto strip = [](const parttest::Result& r) { return r.model ? r.model->volumeWithBox(kStrip) : NAN; };
    if (!kGH3.result("IVTUGH3KT", 11).model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    EXPECT_NEAR(strip(kGH3.result("IVTUGH3KT", 11)), full, full * 1e-3);
    EXPECT_NEAR(strip(kGH3.result("IVTUGH3KT", 11, "code11")), full - holes, full * 1e-3);
    EXPECT_NEAR(strip(kGH3.result("IVTUGH3KT", 11, "near12")), full - holes, full * 1e-3);
}

}  // namespace tu_models_test

namespace tu_models_test {

// The marker disc of the simplified IVTUGH1KT model spans x from -V(59) - 0.1 to -V(59) + 0.9.
TEST(TU3D_IVTUGH1KT13, MarkerDiscSpansFromTheFlangeRing) {
    const auto& r = kGH1Simplified.result("IVTUGH1KT", 13);
    int discs = 0;
    for (const auto& s : r.report["model"]["solids"]) {
        if (s["style"] != "solid_surface_azure3") continue;
        ++discs;
        EXPECT_NEAR(s["box"][0].get<double>(), -200.1, 1e-4);  // the kernel keeps boxes in single precision
        EXPECT_NEAR(s["box"][3].get<double>(), -199.1, 1e-4);
    }
    EXPECT_EQ(discs, 1);
}

}  // namespace tu_models_test

namespace tu_models_test {

// The variant "04" notches the front plate (10 corners): less volume than the plain plate's.
TEST(TU3D_IVTUGH1KT, VariantFourNotchesTheFrontPlate) {
    const parttest::Box front{220, -100, -290, 250, 160, -110};  // top at V(45) - V(49) = 260 - 100
    const auto &plain = kGH1.result("IVTUGH1KT", 11), &notched = kGH1.result("IVTUGH1KT", 11, "variant04");
    if (!plain.model || !notched.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double notch = 30 * (80 + 60) / 2.0 * 20;
    EXPECT_NEAR(plain.model->volumeWithBox(front) - notched.model->volumeWithBox(front), notch, notch * 0.05);
}

}  // namespace tu_models_test
