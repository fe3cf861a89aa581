// The 3D models of IVTAGH9KT through their wrappers (view 11 detailed, view 13 simplified, each
// with its "63" twin): the hole code, compared as seven raw characters, and the values refused.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace ivtagh9kt_models_test {

using parttest::kRefused;

parttest::Series modelParts() {
    parttest::Series s = parttest::thisSeries();
    s.records = false;
    return s;
}

// A served row: the solids in the blue of the models, the light grey of the screws (four solids
// each) or cylinders, and the red of the rings when the hole code asks for them.
parttest::Row row(const char* values, const char* label, const std::string& changes, int blue, int grey, int red,
                  bool meshBooleans = false, std::vector<parttest::Box> boxes = {}) {
    std::map<std::string, int> styles{{"solid_surface_deepskyblue4", blue}, {"solid_surface_lightgray", grey}};
    if (red > 0) styles["solid_surface_red"] = red;
    return {.values = values,
            .label = label,
            .changes = changes,
            .code = 11,
            .solids = blue + grey + red,
            .styles = styles,
            .boxes = std::move(boxes),
            .meshBooleans = meshBooleans};
}
// The models' own set (IVTAGH9KT-3d): the second flange's corner ribs, their wedge 22 times half
// the corner cut's width across, would stand out of the flange; the model goes without them.
parttest::Row ribsOut(parttest::Row r) {
    r.note =
        "left out the second flange's corner ribs (their wedge, sized by V(13) and V(17), would stand 81.7662 out "
        "of the flange, V(13) square, V(17) across its cut corners, its face at V(30) + V(34) + V(37))";
    return r;
}
// The models' own sets hold the bracket 70 high, beyond the pad's 40, and heads 6 across in
// notches of 8: the four in the corner notches, clear of the bracket's walls and of the pad, are
// left out (they stood apart from every solid).
parttest::Row cornerScrewsOut(parttest::Row r) {
    r.note += std::string(r.note.empty() ? "" : "; ") +
              "left out the sub-component's corner screws 1 to 4 (their heads, V(72) = 6 across, are narrower "
              "than their notches 2 V(69) = 8 and stand 12.1948 clear of the pad (V(74) = 60 by V(56) = 40, "
              "corners V(22) = 8) about the notches' centres (+-25, +-35) = (+-V(71)/2, +-V(73)): nothing holds "
              "them)";
    return r;
}
parttest::Row refused(const char* values, const char* label, const std::string& changes, const std::string& fault) {
    return {.values = values, .label = label, .changes = changes, .code = 11, .status = kRefused, .fault = fault};
}

// The solids of the detailed model as the values place them: the first flange x 60 to 76 (120
// square); the second x 350 to 370 about the second axis (100 square); the core x 100 to 299.99,
// from the arc of radius 72 to y = 122, z from -56 (H2) to 58.6066 (H1); the side plate x 100 to
// 268, y 122 to 210 (the twin's to 162), z +-4; the end plate x 300 to 320, y -60 to 113.934 (d), z
// +-60; the tube x 0 to 101; the square block x 116 to 300; the far wall y 122 to 130, z -44 to
// 55.3812; a rim side run x 260 to 351 (L = -90), y 98 to 150, z -70 to -48; the shaft (and the
// twin's cylinder) x 310 (350) to 370, radius 50 about the second axis.
const parttest::Box kFirst{60, -60, -60, 76, 60, 60}, kSecond{350, 100, -50, 370, 200, 50};
const parttest::Box kCore{100, -72, -56, 299.99, 122, 58.6066};
const std::vector<parttest::Box> kDetailedBoxes{kFirst,
                                                kSecond,
                                                kCore,
                                                {100, 122, -4, 268, 210, 4},
                                                {300, -60, -60, 320, 113.934, 60},
                                                {0, -30, -30, 101, 30, 30},
                                                {116, -60, -60, 300, 60, 60},
                                                {100, 122, -44, 300, 130, 55.3812},
                                                {260, 98, -70, 351, 150, -48},
                                                {310, 100, -50, 370, 200, 50}};
const std::vector<parttest::Box> kTwinBoxes{kFirst, kSecond, kCore, {100, 122, -4, 268, 162, 4}};
// The simplified twin: the square flange, the front plate (the outline from the arc at y = -80 to
// the far side at 130, z -60 to 70), the end cover to y = 130, the tube x 0 to 101, the square bar
// and the twin block (y 130 to 162, z +-21) up to x = 350.1.
const std::vector<parttest::Box> kSimplifiedTwinBoxes{
    kFirst,  {100, -80, -60, 116, 130, 70},  {300, -60, -60, 320, 130, 60}, {0, -30, -30, 101, 30, 30},
    kSecond, {260, 130, -21, 350.1, 162, 21}};

const parttest::Table
    kDetailed("GH9M11",
              {
                  // 20 solids of its own (the set's corner ribs would stand out of the
                  // second flange, V(17) = 120 across its corners: left out), the
                  // sub-component's three plates; eight socket heads; four rings.
                  cornerScrewsOut(ribsOut(row("IVTAGH9KT-3d", "holes", "", 20 + 3, 4 * 4, 4, false, kDetailedBoxes))),
                  cornerScrewsOut(ribsOut(row("IVTAGH9KT-3d", "code07", "T(95) = \"07\"", 20 + 3, 4 * 4, 0))),
                  cornerScrewsOut(ribsOut(row("IVTAGH9KT-3d", "code7x", "T(95) = \"7x\"", 20 + 3, 4 * 4, 0))),
                  // Heads as wide as their notches fill them; narrower ones reaching under the
                  // pad (its corner arc 10.98 from the corner notch's centre, the head's 3 less) are
                  // held by it: the model keeps all six.
                  ribsOut(row("IVTAGH9KT-3d", "fillednotch", "V(72) = 8", 20 + 3, 8 * 4, 4)),
                  ribsOut(row("IVTAGH9KT-3d", "underpad", "V(73) = 22.5", 20 + 3, 8 * 4, 4)),
                  // Fillets of 0 at the shaft cone's foot or top leave its corner
                  // sharp (an arc of no radius left the shaft's outline open).
                  cornerScrewsOut(ribsOut(row("IVTAGH9KT-3d", "sharpfoot", "V(75) = 0", 20 + 3, 4 * 4, 4))),
                  cornerScrewsOut(ribsOut(row("IVTAGH9KT-3d", "sharpcone", "V(77) = 0", 20 + 3, 4 * 4, 4))),
                  // A half-angle of 90 has no tangent, one of 0 turns the wall
                  // strips by nothing; an outline angle of 0 or 90 has no corner.
                  refused("IVTAGH9KT-3d", "halfangle90", "V(61) = 90",
                          "IVTAGH9KT: IVTAGH9KT_SOLID11: the housing's cylindrical part's "
                          "half-angle V(61) = 90 must lie strictly between 0 and 90 degrees"),
                  refused("IVTAGH9KT-3d", "halfangle0", "V(61) = 0",
                          "IVTAGH9KT: IVTAGH9KT_SOLID11: the housing's cylindrical part's "
                          "half-angle V(61) = 0 must lie strictly between 0 and 90 degrees"),
                  refused("IVTAGH9KT-3d", "angle0", "V(55) = 0",
                          "IVTAGH9KT: IVTAGH9KT_SOLID11: the housing's outline angle V(55) = 0 "
                          "must lie strictly between 0 and 90 degrees"),
                  refused("IVTAGH9KT-3d", "angle90", "V(55) = 90",
                          "IVTAGH9KT: IVTAGH9KT_SOLID11: the housing's outline angle V(55) = 90 "
                          "must lie strictly between 0 and 90 degrees"),
                  // The output shaft: a cone of 0 degrees and a main radius no
                  // greater than its corner arc's have no volume.
                  refused("IVTAGH9KT-3d", "cone0", "V(76) = 0",
                          "IVTAGH9KT: IVTAGH9KT_SOLID11: the shaft's cone angle V(76) = 0 must "
                          "lie strictly between 0 and 180 degrees"),
                  refused("IVTAGH9KT-3d", "shaft0", "V(82) = 0",
                          "IVTAGH9KT: IVTAGH9KT_SOLID11: the shaft's main radius V(82) = 0 must "
                          "be greater than the radius of its corner arc V(22) = 8"),
                  // The cone's top on the shaft's end: the profile folds over itself. So near it
                  // that the fillet there (3 at 45 degrees takes 7.24264) would reach the end
                  // face, the fillets are smaller (it was refused).
                  refused("IVTAGH9KT-3d", "conetop0", "V(81) = 0",
                          "IVTAGH9KT: IVTAGH9KT_SOLID11: the shaft's cone top V(81) = 0 must lie "
                          "before the shaft's end (above 0)"),
                  cornerScrewsOut(ribsOut(row("IVTAGH9KT-3d", "conetop5", "V(81) = 5", 20 + 3, 4 * 4, 4))),
                  // The cushion drawn 2 inside a pad of a tenth of its width; the
                  // core's top so low that the bolt holes lie outside it.
                  refused("IVTAGH9KT-3d", "smallpad", "V(56) = 4",
                          "IVTAGH9KT: IVTAGH9KT_SOLID11: the sub-component's cushion is drawn 2 "
                          "inside its pad: half the pad's width V(56)/2 = 2 and half its length V(74)/2 = 30 "
                          "must be at least its corner radius V(22) = 8 and 2"),
                  // Bolt holes outside the core's outline or clear of it: with the outline's
                  // top V(50) = 0 the upper holes lie inside it, which a check that took the
                  // outline for convex refused; with the wall at V(23) = 44.5 the lower holes
                  // lie clear of it and are holes of the flange alone (both were refused).
                  cornerScrewsOut(ribsOut(row("IVTAGH9KT-3d", "lowtop", "V(50) = 0", 20 + 3, 4 * 4, 4))),
                  cornerScrewsOut(ribsOut(row("IVTAGH9KT-3d", "thinwall", "V(23) = 44.5", 20 + 3, 4 * 4, 4))),
                  // A hole across one of the core's straight sides notches it (with the outline's
                  // upper corner at V(15) = 51.5 a side crosses holes; it was refused).
                  row("IVTAGH9KT", "lowcorner", "V(15) = 51.5", 24 + 3, 8 * 4, 4),
                  // The ribs' wedge stands V(36) - V(34) before the second flange's face, turned
                  // about a point V(19)/2 off the second axis: with the shaft's end narrow, its cone
                  // 28.5 before the end, they met neither the flange nor the shaft and stood apart.
                  // The model goes without them; a shorter side plate sinks them into the shaft.
                  [] {
                      parttest::Row r = row("IVTAGH9KT", "ribsapart",
                                            "V(13) = 100.5\nV(17) = 142\nV(19) = 116.5\nV(33) = 11\nV(34) = "
                                            "81.5\nV(81) = 28.5",
                                            20 + 3, 8 * 4, 4);
                      r.note =
                          "left out the second flange's corner ribs (their wedge, placed by V(36) = 60, V(34) = "
                          "81.5 and V(19) = 116.5, would meet neither the second flange, V(38) = 20 thick behind "
                          "its face at V(30) + V(34) + V(37), nor the output shaft, of radius V(82) = 30 to its "
                          "cone and V(19)/2 from V(81) = 28.5 before its end)";
                      return r;
                  }(),
                  row("IVTAGH9KT", "ribsinshaft", "V(36) = 50", 24 + 3, 8 * 4, 4),
                  // A hole over the core's upper corner (156 across the bolt circle, holes of 12:
                  // the corner (-52, 58.6) 4.76 from the hole's centre), crossing both sides
                  // within their ends, cuts the corner off (it was refused in this code alone).
                  row("IVTAGH9KT", "overcorner", "V(63) = 156\nV(65) = 12\nV(28) = 130", 24 + 3, 8 * 4, 4),
                  // Bolt holes across the first flange's corner cuts (128 across
                  // them, the holes reaching 130) notch the cuts; holes past the
                  // cuts altogether (100 across them) bore nothing of it: the core
                  // behind holds them, and the model goes without the red rings.
                  cornerScrewsOut(ribsOut(row("IVTAGH9KT-3d", "notched", "V(60) = 128", 20 + 3, 4 * 4, 4))),
                  [] {
                      parttest::Row r =
                          cornerScrewsOut(ribsOut(row("IVTAGH9KT-3d", "holesbeyond", "V(60) = 100", 20 + 3, 4 * 4, 0)));
                      r.note +=
                          "; left out the red rings in the bolt holes (the holes of diameter V(65) = 10 on "
                          "the circle V(63) = 120 lie wholly beyond the first flange's corner cuts V(60)/2 = "
                          "50 from its middle)";
                      return r;
                  }(),
                  // The red rings stay 16 long: bolt holes of 80 give them chamfers
                  // of 8 at both ends, which meet (the set's tenfold size, 100, runs
                  // them past each other).
                  refused("IVTAGH9KT-3d", "widerings", "V(65) = 80",
                          "IVTAGH9KT: IVTAGH9KT_SOLID11: the red rings in the bolt holes are 16 "
                          "long, and their 45-degree chamfers at both ends, each a tenth of the "
                          "holes' diameter V(65) = 80, must together be shorter: V(65) must be "
                          "below 80"),
              },
              modelParts());
PARTTEST_FAMILY_TABLE(GH9M11, kDetailed);

const parttest::Table
    kDetailedTwin("GH9M11T",
                  {
                      // No shaft, end block or ribs; the cylinder.
                      cornerScrewsOut(row("IVTAGH9KT-63-3d", "holes", "", 19 + 3, 4 * 4, 4, false, kTwinBoxes)),
                      cornerScrewsOut(row("IVTAGH9KT-63-3d", "code07", "T(95) = \"07\"", 19 + 3, 4 * 4, 0)),
                      // Bolt holes across the first flange's square sides next to its corners take
                      // the corners (the twin built no first flange, naming no value).
                      cornerScrewsOut(row("IVTAGH9KT-63-3d", "cornerstaken", "V(60) = 600\nV(63) = 160", 19 + 3, 4 * 4,
                                          4, false, {{60, -60, -60, 76, 60, 60}})),
                  },
                  modelParts());
PARTTEST_FAMILY_TABLE(GH9M11T, kDetailedTwin);

const parttest::Table kSimplified("GH9M13",
                                  {
                                      // The group's eight and the block; two cylinders. The shaft cut
                                      // square is a mesh difference.
                                      row("IVTAGH9KT-3d", "holes", "", 8 + 1, 2, 0),
                                      row("IVTAGH9KT-3d", "code07", "T(95) = \"07\"", 8 + 1, 2, 0),
                                      row("IVTAGH9KT-3d", "code7x", "T(95) = \"7x\"", 8 + 1, 2, 0),
                                      // A fillet of 0 at the cone's top leaves the shaft's corner sharp
                                      // (its arc of no radius made the shaft inside out).
                                      row("IVTAGH9KT-3d", "sharpcone", "V(77) = 0", 8 + 1, 2, 0),
                                      refused("IVTAGH9KT-3d", "incline90", "V(61) = 90",
                                              "IVTAGH9KT: IVTAGH9KT_SOLID13: the housing outline's lines' "
                                              "inclination V(61) = 90 must lie strictly between -90 and 90 degrees"),
                                      refused("IVTAGH9KT-3d", "cone0", "V(76) = 0",
                                              "IVTAGH9KT: IVTAGH9KT_SOLID13: the shaft's cone angle V(76) = 0 must "
                                              "lie strictly between 0 and 180 degrees"),
                                      refused("IVTAGH9KT-3d", "shaft0", "V(82) = 0",
                                              "IVTAGH9KT: IVTAGH9KT_SOLID13: the shaft's main radius V(82) = 0 "
                                              "must be greater than the radius of its corner arc V(22) = 8"),
                                      refused("IVTAGH9KT-3d", "conetop0", "V(81) = 0",
                                              "IVTAGH9KT: IVTAGH9KT_SOLID13: the shaft's cone top V(81) = 0 must "
                                              "lie before the shaft's end (above 0)"),
                                      row("IVTAGH9KT-3d", "conetop5", "V(81) = 5", 8 + 1, 2, 0),
                                      // Bolt holes across the square flange's corner cuts notch them.
                                      row("IVTAGH9KT-3d", "notched", "V(60) = 128", 8 + 1, 2, 0),
                                      // Without a fillet the cone's top may come right up to the end.
                                      row("IVTAGH9KT-3d", "sharpconetop1", "V(77) = 0\nV(81) = 1", 8 + 1, 2, 0),
                                      // An outline that crosses itself builds no front plate (it was
                                      // refused naming no value where no holes were asked for):
                                      // refused naming the values that place it. Holes clear of it
                                      // are holes of the flange alone; one across a side notches it (the
                                      // outline's corner at V(15) = 112 takes the lower side across the hole
                                      // at (42.4, -42.4)).
                                      refused("IVTAGH9KT-3d", "lowtop", "V(50) = 0",
                                              "IVTAGH9KT: IVTAGH9KT_SOLID13: the housing outline (from V(12) = 150, "
                                              "V(15) = 70, V(22) = 8, V(23) = 80, V(50) = 0, V(59) = 60, V(61) = 25, "
                                              "V(67) = 20) crosses itself"),
                                      refused("IVTAGH9KT-3d", "lowcorner", "V(15) = 0",
                                              "IVTAGH9KT: IVTAGH9KT_SOLID13: the housing outline (from V(12) = 150, "
                                              "V(15) = 0, V(22) = 8, V(23) = 80, V(50) = 60, V(59) = 60, V(61) = 25, "
                                              "V(67) = 20) crosses itself"),
                                      row("IVTAGH9KT-3d", "thinwall", "V(23) = 44.5", 8 + 1, 2, 0),
                                      row("IVTAGH9KT", "highcorner", "V(15) = 112", 8 + 1, 2, 0),
                                  },
                                  modelParts());
PARTTEST_FAMILY_TABLE(GH9M13, kSimplified);

const parttest::Table
    kSimplifiedTwin("GH9M13T",
                    {
                        row("IVTAGH9KT-63-3d", "holes", "", 8 + 1, 2, 0, false, kSimplifiedTwinBoxes),
                        row("IVTAGH9KT-63-3d", "code07", "T(95) = \"07\"", 8 + 1, 2, 0),
                        // The square flange's corners taken by the bolt holes across its sides (the
                        // twin built no square flange, naming no value).
                        row("IVTAGH9KT-63-3d", "cornerstaken", "V(60) = 600\nV(63) = 160", 8 + 1, 2, 0, false,
                            {{60, -60, -60, 76, 60, 60}}),
                        refused("IVTAGH9KT-63-3d", "narrowbar", "V(17) = 90",
                                "IVTAGH9KT: IVTAGH9KT_SOLID13_63: the bar's turned diameter V(17) = 90 "
                                "must be at least its width V(19) = 100"),
                    },
                    modelParts());
PARTTEST_FAMILY_TABLE(GH9M13T, kSimplifiedTwin);

// What the hole code takes out: the holes' volume, from the model read with the holes and with
// the code "07". The first flange (x 60 to 76, 120 square) and the core lose four holes of
// diameter 10; the simplified square flange also its centre hole of diameter 60 (the twin's
// not), its front plate (x 100 to 116, the outline from y = -80 to 130, z -60 to 70) four holes.
double holesTaken(const parttest::Table& table, const char* values, const parttest::Box& solid) {
    const parttest::Result& holes = table.result(values, 11, "holes");
    const parttest::Result& none = table.result(values, 11, "code07");
    if (!holes.model || !none.model) return NAN;
    return none.model->volumeWithBox(solid) - holes.model->volumeWithBox(solid);
}

const parttest::Box kFirstFlange = kFirst;
const double kBoltHoles = 16 * M_PI * 4 * 5 * 5;

TEST(GH9M13, HoleCodeTakesTheHolesOutOfFlangeAndPlate) {
    if (!kSimplified.result("IVTAGH9KT-3d", 11, "holes").model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    EXPECT_NEAR(holesTaken(kSimplified, "IVTAGH9KT-3d", kFirstFlange), kBoltHoles + 16 * M_PI * 30 * 30, 1.0);
    EXPECT_NEAR(holesTaken(kSimplified, "IVTAGH9KT-3d", {100, -80, -60, 116, 130, 70}), kBoltHoles, 1.0);
}
TEST(GH9M13T, HoleCodeTakesTheBoltHolesOutOfTheFlange) {
    if (!kSimplifiedTwin.result("IVTAGH9KT-63-3d", 11, "holes").model)
        GTEST_SKIP() << "the OpenCASCADE checker is not built";
    EXPECT_NEAR(holesTaken(kSimplifiedTwin, "IVTAGH9KT-63-3d", kFirstFlange), kBoltHoles, 1.0);
}

// The detailed model: the code "7" and six blanks bores the first flange and lines it with four
// red rings (x 60 to 76 about the bolt holes); any other code leaves both out.
void checkHoleCode(const parttest::Table& t, const char* values) {
    auto red = [&](const char* label) {
        int n = 0;
        for (const auto& solid : t.result(values, 11, label).report["model"]["solids"])
            n += solid["style"] == "solid_surface_red";
        return n;
    };
    EXPECT_EQ(red("holes"), 4);
    EXPECT_EQ(red("code07"), 0);
    const parttest::Result& holes = t.result(values, 11, "holes");
    if (!holes.model) return;
    EXPECT_NEAR(holesTaken(t, values, kFirstFlange), kBoltHoles, 1.0);
    const double q = 0.5 * std::sqrt(0.5 * 120 * 120);
    for (double y : {-q, q})
        for (double z : {-q, q})
            EXPECT_TRUE(parttest::holds(holes.model->boxes(), {60, y - 5, z - 5, 76, y + 5, z + 5}))
                << "no ring at " << y << ", " << z;
}
TEST(GH9M11, HoleCodeBoresTheFirstFlangeAndAddsTheRings) { checkHoleCode(kDetailed, "IVTAGH9KT-3d"); }
TEST(GH9M11T, HoleCodeBoresTheFirstFlangeAndAddsTheRings) { checkHoleCode(kDetailedTwin, "IVTAGH9KT-63-3d"); }

// The sub-component ends turned by A45 = 30 degrees about the world x axis and moved by
// (A20 + 0.5 A32, 20, -51.95) = (200, 20, -51.95): the bracket (x +-30, y +-35, z -30 to -22
// about the origin) then spans y 35 cos 30 + 30 sin 30 up and 35 cos 30 - 22 sin 30 down, z
// 35 sin 30 - 22 cos 30 up and 35 sin 30 + 30 cos 30 down, about that point.
TEST(GH9M11, SubComponentTurnedAndMovedIntoPlace) {
    const parttest::Result& r = kDetailed.result("IVTAGH9KT-3d", 11, "holes");
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double c = std::cos(M_PI / 6), s = 0.5;
    const parttest::Box bracket{170, 20 - 35 * c + 22 * s, -51.95 - 35 * s - 30 * c,
                                230, 20 + 35 * c + 30 * s, -51.95 + 35 * s - 22 * c};
    EXPECT_TRUE(parttest::holds(r.model->boxes(), bracket)) << "no bracket at " << parttest::text(bracket);
}

// The sub-component's screw heads, as wide as their notches (8) and A48 = 8 high, fill the
// bracket's thickness from its lower face z = -30 to its top face -22 (they ended 0.01 below it).
// The head in the notch about (25, -35), turned and moved as the bracket is: its axis from (-35 c +
// 22 s, -35 s - 22 c) to (-35 c + 30 s, -35 s - 30 c) about (20, -51.95), 4 c and 4 s about it
// across y and z.
TEST(GH9M11, SubComponentScrewHeadsFillTheBracket) {
    const parttest::Result& r = kDetailed.result("IVTAGH9KT-3d", 11, "fillednotch");
    const double c = std::cos(M_PI / 6), s = 0.5;
    const parttest::Box head{171, 20 - 35 * c + 22 * s - 4 * c, -51.95 - 35 * s - 30 * c - 4 * s,
                             179, 20 - 35 * c + 30 * s + 4 * c, -51.95 - 35 * s - 22 * c + 4 * s};
    std::vector<parttest::Box> grey;
    for (const auto& solid : r.report["model"]["solids"])
        if (solid["style"] == "solid_surface_lightgray") grey.push_back(solid["box"].get<parttest::Box>());
    const std::vector<parttest::Box> parts = parttest::within(grey, head);
    ASSERT_EQ(parts.size(), 4u) << "no screw head at " << parttest::text(head);
    // Its rounded edges keep the head 0.003 inside the cylinder's box.
    EXPECT_TRUE(parttest::near(parttest::unite(parts), head, 0.004))
        << parttest::text(parttest::unite(parts)) << " is not " << parttest::text(head);
}

}  // namespace ivtagh9kt_models_test
