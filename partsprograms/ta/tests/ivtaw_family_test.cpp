// IVTAW4KT and IVTAW5KT through the real part call: the W roots take modes 1, 2 and 3, write the
// information entity for view 1 in mode 2, draw view 2 by mode (plain or hatched section) and
// build one model for codes 11 and 13; the facts of the views checked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace ivtaw_family_test {

using nlohmann::json;
using parttest::kNotServed;

// The line groups of a drawn view by their size: the lines of font 1 and width 1 per group.
std::multiset<int> lineGroups(const parttest::Result& r) {
    std::multiset<int> sizes;
    for (const auto& [key, n] : r.report["entities"].items())
        if (key.rfind("LINE w1 f1 g", 0) == 0 && key != "LINE w1 f1 g0") sizes.insert(n.get<int>());
    return sizes;
}

// The distinct offsets c of the 45-degree hatch lines y = x + c, in order.
std::vector<double> hatchOffsets(const parttest::Drawing& d) {
    std::vector<double> c;
    for (const json& l : d.of("LINE")) {
        if (l["layer"] != "TESSARON_CUTTED") continue;
        double v = l["start"][1].get<double>() - l["start"][0].get<double>();
        if (std::none_of(c.begin(), c.end(), [v](double w) { return std::fabs(v - w) < 1e-6; })) c.push_back(v);
    }
    std::sort(c.begin(), c.end());
    return c;
}

// Every gap between neighbouring hatch lines is the spacing (measured across the lines).
void expectSpacing(const parttest::Drawing& d, double spacing) {
    std::vector<double> c = hatchOffsets(d);
    ASSERT_GE(c.size(), 3u);
    for (size_t i = 1; i < c.size(); ++i) EXPECT_NEAR((c[i] - c[i - 1]) / std::sqrt(2.0), spacing, 1e-6) << i;
}

// IVTAW4KT: shaft of length 200 from the shifted point x = -V(28) = -100, outer radius 40, end
// faces' radius 37; the information entity V(25)/2 = 39 below the origin in views 2 to 7, the BOM
// point at (V(24), -39, 0).
const parttest::Point kW4Info{0, -39};
const parttest::Box kRing{-100, -40, -40, 100, 40, 40};
const parttest::Box kCore{-100, -37, -37, 100, 37, 37};
const parttest::Extents kW4Side{-103, -40, 103, 40};
const parttest::Extents kW4End{-43, -43, 43, 43};
// A reduced section on the end faces' radius 35.75 with the keyway's bottom 37.5 past it.
constexpr const char* kW4ReducedOnEndFaces = "V(17) = 58\nV(18) = 41\nV(20) = 77.5\nV(25) = 71.5";
const std::map<std::string, int> kW4EndCounts{{"CIRCLE", 2}, {"ARC", 2}, {"LINE f1", 3}, {"LINE f5", 2}};

const parttest::Table kW4Table(
    "IVTAW4KT",
    {
        {.values = "IVTAW4KT",
         .code = 11,
         .at = parttest::Point{40, -39, 0},
         .solids = 2,
         .styles = {{"solid_surface_azure3", 2}},
         .boxes = {kRing, kCore},
         .whole = kRing},
        {.values = "IVTAW4KT", .code = 12, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVTAW4KT", .code = 13, .at = parttest::Point{40, -39, 0}, .solids = 2, .boxes = {kRing, kCore}},
        {.values = "IVTAW4KT",
         .code = 21,
         .at = kW4Info,
         .counts = {{"LINE f1", 22}, {"LINE f5", 1}},
         .extents = kW4Side},
        {.values = "IVTAW4KT",
         .code = 22,
         .at = kW4Info,
         .counts = {{"LINE w1 f1", 66}, {"LINE f5", 1}},
         .extents = kW4Side},
        {.values = "IVTAW4KT", .code = 23, .status = kNotServed, .at = kW4Info},
        // The end chamfers' angle: at 0 the ring's outline runs back along itself, at 90 the
        // section view hatched a wall of unbounded height (the run did not end).
        {.values = "IVTAW4KT",
         .label = "flatchamfer",
         .changes = "V(26) = 0",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the end chamfer angle V(26) = 0 must lie strictly between 0 and 90 "
                  "degrees"},
        // A bore wider than the end faces: refused naming the bore and the values of the faces.
        {.values = "IVTAW4KT",
         .label = "widebore",
         .changes = "V(18) = 200",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the bore V(18) = 200 must be smaller than the end faces' diameter "
                  "V(20) - 2 tan V(26) x V(27) = 74"},
        // A bore as wide as the end faces (74, their 2 tan 45 x 3 chamfers a hair short of 6 in floating
        // point) left the core a ring of no width: the keyed core was not built, naming no value.
        {.values = "IVTAW4KT",
         .label = "boreonfaces",
         .changes = "V(18) = 74",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the bore V(18) = 74 must be smaller than the end faces' diameter "
                  "V(20) - 2 tan V(26) x V(27) = 74 by more than 0.001"},
        {.values = "IVTAW4KT",
         .label = "rightangle",
         .changes = "V(26) = 90",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW22: the end chamfer angle V(26) = 90 must lie strictly between 0 and 90 "
                  "degrees"},
        {.values = "IVTAW4KT",
         .label = "mouthangle",
         .changes = "V(23) = -90",
         .code = 41,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW4: the mouth chamfer angle V(23) = -90 must lie strictly between -90 and 90 "
                  "degrees"},
        // Sizes the views cannot draw, refused naming them (the 2D interface failed without a
        // word, or hatched a shaft 0.001 long into a drawing of 405 MB); a groove of length 0
        // still draws in the model (IVTAW4KT_Models).
        {.values = "IVTAW4KT",
         .label = "noshaft",
         .changes = "V(13) = 0.001",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW22: the shaft's length V(13) = 0.001 must be above V(24) + V(19) = 80"},
        {.values = "IVTAW4KT",
         .label = "groovenolength",
         .changes = "V(19) = 160",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW21: the shaft's length V(13) = 200 must be above V(24) + V(19) = 200"},
        {.values = "IVTAW4KT",
         .label = "widekey",
         .changes = "V(16) = 56",
         .code = 41,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW4: the keyway's width V(16) = 56 must be below V(18) = 50"},
        {.values = "IVTAW4KT",
         .label = "noend",
         .changes = "V(20) = 0",
         .code = 41,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW4: the end faces' radius V(20)/2 - tan V(26) x V(27) = -3 must be greater "
                  "than 0"},
        // A bore through the reduced section or a keyway past its outside parts the shaft there:
        // the views refuse both as the model does; a section just around them draws.
        {.values = "IVTAW4KT",
         .label = "groovethrough",
         .changes = "V(25) = 46",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW22: the bore V(18) = 50 must be smaller than the reduced section's "
                  "diameter V(25) = 46"},
        // A keyway past the relief groove's circle and inside the ends' slits the groove's wall
        // open, as the model builds it: the section draws the slit's edges across the keyway at
        // the groove's ends (and the strip's sides where its bottom lies inside the groove's
        // circle), the end view the keyway as without the groove (it was refused).
        {.values = "IVTAW4KT",
         .label = "keywayoutofreduced",
         .changes = "V(25) = 56",
         .code = 41,
         .at = parttest::Point{0, -28},
         .counts = kW4EndCounts,
         .extents = kW4End},
        {.values = "IVTAW4KT",
         .label = "keywayoutofreduced",
         .changes = "V(25) = 56",
         .code = 22,
         .at = parttest::Point{0, -28},
         .counts = {{"LINE w1 f1", 68}},
         .extents = kW4Side},
        {.values = "IVTAW4KT",
         .label = "grooveslit",
         .changes = "V(17) = 63.4",
         .code = 22,
         .at = kW4Info,
         .counts = {{"LINE w1 f1", 72}},
         .extents = kW4Side},
        // The keyway's corners past the side of the core's 20 and its bottom inside it: the model
        // takes the core down inside the bottom, every code draws it (all refused it).
        {.values = "IVTAW4KT",
         .label = "keywaypastside",
         .changes = "V(17) = 61.1",
         .code = 41,
         .at = kW4Info,
         .counts = kW4EndCounts,
         .extents = kW4End},
        {.values = "IVTAW4KT",
         .label = "corewallflat",
         .changes = "V(17) = 73.0159\nV(18) = 73\nV(23) = 0",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW22: the keyway's bottom V(17) - V(18)/2 = 36.5159 with its corners V(16)/2 "
                  "= 7 either side, 37.1808 from the axis, must lie inside the end faces' radius"},
        // The model's ring of 20 sides would lose the strip beyond a keyway whose corners pass its
        // side and whose bottom lies inside its circle: every code refuses it (all drew it, and
        // the model came out in three solids standing apart).
        {.values = "IVTAW4KT",
         .label = "stripcutoff",
         .changes = "V(17) = 64.2\nV(25) = 80",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW22: the keyway's bottom V(17) - V(18)/2 = 39.2 with its corners V(16)/2 = "
                  "7 either side, 39.8201 from the axis, must lie inside the shaft's outside V(20)/2 = 40, a circle "
                  "the model makes of 20 sides"},
        {.values = "IVTAW4KT",
         .label = "stripcutoff",
         .changes = "V(17) = 64.2\nV(25) = 80",
         .code = 41,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW4: the keyway's bottom V(17) - V(18)/2 = 39.2"},
        // A reduced section on the end faces' radius with the keyway past it: the end rings have
        // no end face about the core, and the model takes the core down midway between the bore
        // and that radius, one ring about it (the end rings' cut did not close). The keyway's
        // corners just past the outside's side at their angle are refused in every code.
        {.values = "IVTAW4KT",
         .label = "reducedonendfaces",
         .changes = kW4ReducedOnEndFaces,
         .code = 11,
         .at = parttest::Point{40, -35.75, 0},
         .solids = 2,
         .boxes = {parttest::Box{-100, -38.75, -38.75, 100, 38.75, 38.75},
                   parttest::Box{-100, -28.125, -27.01632, 100, 28.125, 28.125}}},
        {.values = "IVTAW4KT",
         .label = "reducedonendfaces",
         .changes = kW4ReducedOnEndFaces,
         .code = 13,
         .at = parttest::Point{40, -35.75, 0},
         .solids = 2},
        {.values = "IVTAW4KT",
         .label = "reducedonendfaces",
         .changes = kW4ReducedOnEndFaces,
         .code = 22,
         .at = parttest::Point{0, -35.75}},
        {.values = "IVTAW4KT",
         .label = "reducedonendfacesstrip",
         .changes = "V(17) = 58.2\nV(18) = 41\nV(20) = 77.5\nV(25) = 71.5",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the keyway's bottom V(17) - V(18)/2 = 37.7 with its corners V(16)/2 = "
                  "7 either side, 38.3444 from the axis, must lie inside the shaft's outside V(20)/2 = 38.75, a "
                  "circle the model makes of 20 sides, whose side there lies 38.2864 from the axis"},
        {.values = "IVTAW4KT",
         .label = "reducedonendfacesstrip",
         .changes = "V(17) = 58.2\nV(18) = 41\nV(20) = 77.5\nV(25) = 71.5",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW22: the keyway's bottom V(17) - V(18)/2 = 37.7"},
        // A relief groove whose floor lies 0.0005 above the end faces' radius: the model takes the
        // core down midway between the bore and that radius, the ring about it keeps a wall under
        // the groove (the ring was not built, naming no value, while the views drew it).
        {.values = "IVTAW4KT",
         .label = "groovefloorthin",
         .changes = "V(25) = 74.001",
         .code = 11,
         .at = parttest::Point{40, -37.0005, 0},
         .solids = 2,
         .boxes = {kRing, parttest::Box{-100, -31, -31, 100, 31, 31}}},
        {.values = "IVTAW4KT",
         .label = "keywayinreduced",
         .changes = "V(25) = 62",
         .code = 22,
         .at = parttest::Point{0, -31}},
        // A keyway whose bottom lies short of where its sides leave the bore lies inside it and
        // cuts nothing: every code draws the plain bore (the end view whole circles, as without a
        // keyway; the 2D interface failed with error 86 on its sides). One whose bottom lies on
        // the bore's edge would leave a sliver: refused naming the rule, alike in every code.
        {.values = "IVTAW4KT",
         .label = "shallowkeyway",
         .changes = "V(17) = 46.3",
         .code = 41,
         .at = kW4Info,
         .counts = {{"CIRCLE", 4}, {"ARC", 0}, {"LINE f1", 0}, {"LINE f5", 2}},
         .extents = kW4End},
        {.values = "IVTAW4KT", .label = "shallowkeyway", .changes = "V(17) = 46.3", .code = 21, .at = kW4Info},
        {.values = "IVTAW4KT", .label = "shallowkeyway", .changes = "V(17) = 46.3", .code = 22, .at = kW4Info},
        {.values = "IVTAW4KT",
         .label = "keywayonbore",
         .changes = "V(17) = 49",
         .code = 41,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW4: the keyway's bottom V(17) - V(18)/2 = 24 must lie beyond the bore's "
                  "edge at the keyway's sides sqrt(V(18)^2 - V(16)^2)/2 = 24 or short of it (a keyway inside the "
                  "bore cuts nothing), not on it"},
        {.values = "IVTAW4KT",
         .label = "keywayonbore",
         .changes = "V(17) = 49",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW21: the keyway's bottom V(17) - V(18)/2 = 24"},
        {.values = "IVTAW4KT",
         .label = "keyway49.5",
         .changes = "V(17) = 49.5",
         .code = 41,
         .at = kW4Info,
         .counts = kW4EndCounts,
         .extents = kW4End},
        // A step wider than the shaft stands out beyond its end: the end view draws its circle
        // as the model builds it (it was left out).
        {.values = "IVTAW4KT",
         .label = "raisedstep",
         .changes = "V(25) = 90",
         .code = 41,
         .at = parttest::Point{0, -45},
         .counts = {{"CIRCLE", 3}, {"ARC", 2}, {"LINE f1", 3}, {"LINE f5", 2}},
         .extents = parttest::Extents{-45, -45, 45, 45}},
        // The views' mouth chamfer past the end chamfer's circle crossed it; narrowed to no radius
        // it failed in the end view (error 117): the views refuse both by name, and the model and
        // the side view, which have no mouth chamfer, alike (they built and drew it).
        {.values = "IVTAW4KT",
         .label = "mouthpastface",
         .changes = "V(27) = 14.5",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW22: the bore's mouth V(18)/2 + tan V(23) x V(22) = 26.1547 must lie inside "
                  "the end faces' radius"},
        {.values = "IVTAW4KT",
         .label = "mouthpastface",
         .changes = "V(27) = 14.5",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_SOLID1: the bore's mouth"},
        {.values = "IVTAW4KT",
         .label = "mouthpastface",
         .changes = "V(27) = 14.5",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW21: the bore's mouth"},
        {.values = "IVTAW4KT",
         .label = "mouthclosed",
         .changes = "V(23) = -80\nV(22) = 10",
         .code = 41,
         .status = parttest::kRefused,
         .fault = "IVTAW4KT: IVTAW4KT_VIEW4: the bore's mouth V(18)/2 + tan V(23) x V(22) = -31.7128 must be above "
                  "0.001"},
        // A keyway of width 0 is none: the bore and its mouth chamfer whole circles (the end
        // view drew neither); grooves of width 0 are none in the section (it failed).
        {.values = "IVTAW4KT",
         .label = "nokeyway",
         .changes = "V(16) = 0",
         .code = 41,
         .at = kW4Info,
         .counts = {{"CIRCLE", 4}, {"ARC", 0}, {"LINE f1", 0}, {"LINE f5", 2}},
         .extents = kW4End},
        {.values = "IVTAW4KT",
         .label = "nogrooves",
         .changes = "V(14) = 0",
         .code = 22,
         .at = kW4Info,
         .counts = {{"LINE w1 f1", 50}, {"LINE f5", 1}},
         .extents = kW4Side},
        {.values = "IVTAW4KT", .code = 41, .at = kW4Info, .counts = kW4EndCounts, .extents = kW4End},
        {.values = "IVTAW4KT", .code = 42, .at = kW4Info, .counts = kW4EndCounts, .extents = kW4End},
        {.values = "IVTAW4KT", .code = 43, .at = kW4Info, .counts = kW4EndCounts, .extents = kW4End},
        {.values = "IVTAW4KT", .code = 71, .status = kNotServed, .at = kW4Info},
        {.values = "IVTAW4KT", .code = 44, .status = kNotServed},
    },
    parttest::withModeTwo(parttest::thisSeries()));
PARTTEST_FAMILY_TABLE(IVTAW4KT, kW4Table);

TEST(IVTAW4KT, ModelCodesBuildOneModelInTheSetWithItsBlank) {
    for (int code : {11, 13}) {
        const json& model = kW4Table.result("IVTAW4KT", code).report["model"];
        EXPECT_EQ(model["sets"], json::array({"IVTAW4KT "})) << code;
    }
    EXPECT_EQ(kW4Table.result("IVTAW4KT", 21).report["sets"], json::array({"IVTAW4KT"}));
}

TEST(IVTAW4KT, WeightWithItsUnitInBothRecords) {
    const json& bom = kW4Table.result("IVTAW4KT", 11).report["model"]["bom_points"][0];
    EXPECT_EQ(bom["fields"][6], "12.5 kg");
    EXPECT_EQ(bom["params"], json::parse(R"([{"name": "stl_weight", "value": "12.5"}])"));
    const json& info = kW4Table.result("IVTAW4KT", 41).report["info"][0];
    EXPECT_EQ(info["entries"][0]["text"], "Hollow shaft W4 [TVL-W4-80]|Bore 50, key 14|12.5 kg");
}

// The section's hatch lines lie one twenty-fifth of the body length (200 / 25) apart.
TEST(IVTAW4KT, HatchSpacingFollowsTheBodyLength) { expectSpacing(kW4Table.result("IVTAW4KT", 22).drawing, 8); }

// The bore in section: the grooves' bottoms at the radius 26.5 and the relief at 26 from x = 70 to
// 130 (from the shifted point: -30 to 30), the inner-edge lines at the key's half width 7.
TEST(IVTAW4KT, SectionShowsTheBoreProfile) {
    const parttest::Drawing& d = kW4Table.result("IVTAW4KT", 22).drawing;
    EXPECT_EQ(d.horizontalAt(26), (std::pair<double, double>{-30, 30}));
    EXPECT_EQ(d.horizontalAt(-7), (std::pair<double, double>{-100, 100}));
    EXPECT_EQ(d.lineEndsAt(-73, 26.5), 2);
    EXPECT_EQ(d.lineEndsAt(73, -26.5), 2);
}

// The keyway opens to the left: the bore arc ends where the notch sides (y = +-7) meet the bore
// circle at x = -24, and the mouth chamfer's arc is centred on the origin.
TEST(IVTAW4KT, EndViewNotchAndChamferArc) {
    const parttest::Drawing& d = kW4Table.result("IVTAW4KT", 41).drawing;
    EXPECT_EQ(d.lineEndsAt(-24, 7), 1);
    EXPECT_EQ(d.lineEndsAt(-24, -7), 1);
    EXPECT_EQ(d.lineEndsAt(-28.8, 7), 2);
    const double mouth = 25 + std::tan(30 * 0.01745329238474369) * 2;
    EXPECT_EQ(d.arcsOfRadius(mouth), 1);
    for (const json& a : d.of("ARC")) EXPECT_TRUE(parttest::samePoint(a["center"], json::array({0.0, 0.0})));
}

// IVTAW5KT: body from x = -125 to 125, outer radius 50, bore 30, right end section 45; the
// information entity V(24)/2 = 48 below the origin in views 2 to 7, the BOM point at (V(23), -48, 0).
const parttest::Point kW5Info{0, -48};
const parttest::Box kHollowShaft{-125, -50, -50, 125, 50, 50};
const parttest::Extents kW5Side{-128, -50, 128, 50};
const parttest::Extents kW5End{-53, -53, 53, 53};

const parttest::Table kW5Table(
    "IVTAW5KT",
    {
        {.values = "IVTAW5KT",
         .code = 11,
         .at = parttest::Point{40, -48, 0},
         .solids = 1,
         .styles = {{"solid_surface_azure3", 1}},
         .boxes = {kHollowShaft}},
        {.values = "IVTAW5KT", .code = 12, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVTAW5KT", .code = 13, .at = parttest::Point{40, -48, 0}, .solids = 1, .boxes = {kHollowShaft}},
        // A chamfer angle of 90 degrees would take an infinite tangent: the shaft would come out
        // flat, and the section view would hatch a wall of unbounded height (a 1.6 GB drawing).
        {.values = "IVTAW5KT",
         .label = "rightangle",
         .changes = "V(22) = 90",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the bore chamfer angle at the first end V(22) = 90 must lie strictly "
                  "between -90 and 90 degrees"},
        {.values = "IVTAW5KT",
         .label = "rightangle32",
         .changes = "V(32) = 90",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAW5KT: IVTAW5KT_SOLID1: the bore chamfer angle at the second end V(32) = 90 must lie strictly "
                  "between -90 and 90 degrees"},
        {.values = "IVTAW5KT",
         .label = "rightangle25",
         .changes = "V(25) = 90",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW5KT: IVTAW5KT_VIEW22: the outer chamfer angle of the first section V(25) = 90 must lie "
                  "strictly between -90 and 90 degrees"},
        {.values = "IVTAW5KT",
         .label = "rightangle31",
         .changes = "V(31) = -90",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVTAW5KT: IVTAW5KT_VIEW21: the outer chamfer angle at the second end V(31) = -90 must lie "
                  "strictly between -90 and 90 degrees"},
        // The views refuse the enlarged bore that crosses the chamfer before the shoulder as the
        // model does (they drew the size the model could not build).
        {.values = "IVTAW5KT",
         .label = "boreinshoulderchamfer",
         .changes = "V(18) = 87\nV(19) = 83.5",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW5KT: IVTAW5KT_VIEW22: the enlarged bore V(19) = 83.5 must lie below the chamfer before the "
                  "shoulder V(29) at V(25), from 87 to 83 across"},
        {.values = "IVTAW5KT",
         .code = 21,
         .at = kW5Info,
         .counts = {{"LINE f1", 30}, {"LINE f5", 1}},
         .extents = kW5Side},
        {.values = "IVTAW5KT",
         .code = 22,
         .at = kW5Info,
         .counts = {{"LINE w1 f1", 42}, {"LINE f5", 1}},
         .extents = kW5Side},
        {.values = "IVTAW5KT", .code = 23, .status = kNotServed, .at = kW5Info},
        {.values = "IVTAW5KT", .code = 41, .at = kW5Info, .counts = {{"CIRCLE", 2}, {"LINE f5", 2}}, .extents = kW5End},
        {.values = "IVTAW5KT", .code = 42, .at = kW5Info, .counts = {{"CIRCLE", 2}, {"LINE f5", 2}}, .extents = kW5End},
        {.values = "IVTAW5KT", .code = 43, .at = kW5Info, .counts = {{"CIRCLE", 2}, {"LINE f5", 2}}, .extents = kW5End},
        {.values = "IVTAW5KT", .code = 51, .at = kW5Info, .counts = {{"CIRCLE", 3}, {"LINE f5", 2}}, .extents = kW5End},
        {.values = "IVTAW5KT", .code = 52, .at = kW5Info, .counts = {{"CIRCLE", 3}}},
        {.values = "IVTAW5KT", .code = 53, .at = kW5Info, .counts = {{"CIRCLE", 3}}},
        {.values = "IVTAW5KT", .code = 61, .status = kNotServed, .at = kW5Info},
        // A bore of 0 is none: the end views draw the sections' circles alone (they failed on
        // a circle of radius 0).
        {.values = "IVTAW5KT",
         .label = "nobore",
         .changes = "V(14) = 0",
         .code = 41,
         .at = kW5Info,
         .counts = {{"CIRCLE", 1}, {"LINE f5", 2}},
         .extents = kW5End},
        {.values = "IVTAW5KT",
         .label = "nobore",
         .changes = "V(14) = 0",
         .code = 51,
         .at = kW5Info,
         .counts = {{"CIRCLE", 2}, {"LINE f5", 2}},
         .extents = kW5End},
        // Sizes the views cannot draw, refused naming them (the 2D interface failed without a word).
        {.values = "IVTAW5KT",
         .label = "nosection",
         .changes = "V(16) = 0",
         .code = 51,
         .status = parttest::kRefused,
         .fault = "IVTAW5KT: IVTAW5KT_VIEW5: the second section V(16) = 0 must be above 0"},
        {.values = "IVTAW5KT",
         .label = "nowall",
         .changes = "V(18) = 0.001",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW5KT: IVTAW5KT_VIEW22: the first end's bore edge V(14)/2 + V(21) tan V(22) = 31.1547 must "
                  "lie below its outer edge V(18)/2 - V(26) tan V(25) = -1.9995"},
        {.values = "IVTAW5KT",
         .label = "shoulderatend",
         .changes = "V(28) = 0",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVTAW5KT: IVTAW5KT_VIEW21: the shoulder's distance V(28) = 0 must be above 0"},
        {.values = "IVTAW5KT",
         .label = "noshaft",
         .changes = "V(13) = 0",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW5KT: IVTAW5KT_VIEW22: the overall length V(13) = 0 must be above 0"},
        {.values = "IVTAW5KT", .label = "shouldercloser", .changes = "V(28) = 120", .code = 21, .at = kW5Info},
        {.values = "IVTAW5KT", .code = 14, .status = kNotServed},
        {.values = "IVTAW5KT-plain",
         .code = 21,
         .at = kW5Info,
         .counts = {{"LINE f1", 22}, {"LINE f5", 1}},
         .extents = kW5Side},
        {.values = "IVTAW5KT-plain",
         .code = 22,
         .at = kW5Info,
         .counts = {{"LINE w1 f1", 36}, {"LINE f5", 1}},
         .extents = kW5Side},
        {.values = "IVTAW5KT-plain", .code = 51, .at = kW5Info, .counts = {{"CIRCLE", 2}}, .extents = kW5End},
        // A shaft the model cannot build (its recess ending before it starts) is refused by every
        // view too, naming the values (the views drew it): one size, one answer.
        {.values = "IVTAW5KT",
         .label = "recessbackwards",
         .changes = "V(17) = 120",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVTAW5KT: IVTAW5KT_VIEW21: the recess's end V(28) - V(17) = 30 lies before its start V(23) = 40"},
        {.values = "IVTAW5KT",
         .label = "recessbackwards",
         .changes = "V(17) = 120",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW5KT: IVTAW5KT_VIEW22: the recess's end V(28) - V(17) = 30"},
        {.values = "IVTAW5KT",
         .label = "recessbackwards",
         .changes = "V(17) = 120",
         .code = 41,
         .status = parttest::kRefused,
         .fault = "IVTAW5KT: IVTAW5KT_VIEW4: the recess's end V(28) - V(17) = 30"},
        {.values = "IVTAW5KT",
         .label = "recessbackwards",
         .changes = "V(17) = 120",
         .code = 51,
         .status = parttest::kRefused,
         .fault = "IVTAW5KT: IVTAW5KT_VIEW5: the recess's end V(28) - V(17) = 30"},
        // A recess of no length is none: the section runs on along the first section.
        {.values = "IVTAW5KT",
         .label = "norecess",
         .changes = "V(23) = 80",
         .code = 22,
         .at = kW5Info,
         .extents = kW5Side},
        // The views drew a recess ending on the enlarged bore's start over a bore wider than it,
        // which the model cannot build.
        {.values = "IVTAW5KT",
         .label = "recessendsatbore",
         .changes = "V(17) = 90\nV(24) = 61\nV(19) = 70",
         .code = 22,
         .status = parttest::kRefused,
         .fault = "IVTAW5KT: IVTAW5KT_VIEW22: the enlarged bore V(19) = 70 must lie below the recess's diameter "
                  "V(24) = 61"},
        {.values = "IVTAW5KT-plain",
         .code = 11,
         .at = parttest::Point{40, -48, 0},
         .solids = 1,
         .boxes = {kHollowShaft}},
    },
    parttest::withModeTwo(parttest::thisSeries()));
PARTTEST_FAMILY_TABLE(IVTAW5KT, kW5Table);

// The switch exactly 1: the outline of 12 lines and their mirror images, six edge lines (with the
// centre line in their group); 0.9999: 9 and 9, four edge lines.
TEST(IVTAW5KT, FormSwitchPicksTheOutline) {
    EXPECT_EQ(lineGroups(kW5Table.result("IVTAW5KT", 21)), (std::multiset<int>{6, 12, 12}));
    EXPECT_EQ(lineGroups(kW5Table.result("IVTAW5KT-plain", 21)), (std::multiset<int>{4, 9, 9}));
}

// The section's cut faces keep the stepped boundary whatever the switch, so its hatching is the
// same; the hatch lines lie (100 - 60) / 2 = 20 apart.
TEST(IVTAW5KT, SectionHatchIsTheSameForBothForms) {
    const parttest::Drawing& stepped = kW5Table.result("IVTAW5KT", 22).drawing;
    const parttest::Drawing& plain = kW5Table.result("IVTAW5KT-plain", 22).drawing;
    expectSpacing(stepped, 20);
    EXPECT_EQ(hatchOffsets(stepped), hatchOffsets(plain));
    EXPECT_EQ(kW5Table.result("IVTAW5KT", 22).count("LINE w4 f7"),
              kW5Table.result("IVTAW5KT-plain", 22).count("LINE w4 f7"));
}

// A blank weight: no stl_weight record, the main text ends with "|", the BOM field is empty.
TEST(IVTAW5KT, BlankWeightLeavesTheWeightOut) {
    const json& info = kW5Table.result("IVTAW5KT", 21).report["info"][0];
    EXPECT_EQ(info["entries"][0]["text"], "Hollow shaft W5 [TVL-W5-100]|Bore 60, shoulder 90|");
    EXPECT_TRUE(info["params"].empty());
    const json& bom = kW5Table.result("IVTAW5KT", 11).report["model"]["bom_points"][0];
    EXPECT_EQ(bom["fields"][6], " ");
    EXPECT_TRUE(bom["params"].empty());
}

// View 5 of the stepped form adds the right end section's circle (radius 45) to the ring.
TEST(IVTAW5KT, ViewFiveAddsTheEndSection) {
    EXPECT_EQ(kW5Table.result("IVTAW5KT", 51).drawing.circleRadii(), (std::multiset<double>{30, 45, 50}));
    EXPECT_EQ(kW5Table.result("IVTAW5KT", 41).drawing.circleRadii(), (std::multiset<double>{30, 50}));
}

}  // namespace ivtaw_family_test
