// IVTEW1KT through the real part call: the table of its codes, and the facts of the worked
// example checked by hand (shaft 40 x 80, collar 60 x 70, key 50 long, 12 wide, 10 from the shaft
// end, top 23 above the axis): the drawings as ezdxf reads them, the models as OpenCASCADE reads
// them and the records the root writes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace ivtew1kt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::Row;

constexpr double kPi = std::numbers::pi;
// The information entity lies half the collar diameter below P in every view, the BOM point as
// far below the origin.
const parttest::Point kInfo{0, -30};
const parttest::Point kBom{0, -30, 0};
// Side views span the centre line (1.1 times half the length on each side of the middle) and the
// collar; end views the collar's centre lines (1.1 times its radius).
const parttest::Extents kSide{-87.5, -30, 77.5, 30};
const parttest::Extents kEnd{-33, -33, 33, 33};
const Box kShaft{-80, -20, -20, 0, 20, 20};
const Box kCollar{0, -30, -30, 70, 30, 30};
const Box kWhole{-80, -30, -30, 70, 30, 30};
const Box kWideShaft{-80, -35, -35, 0, 35, 35};
// A shaft wider than its collar and one as wide, each with its key standing out by 3.
const char* const kWideShaftValues = "V(11) = 70\nV(16) = 73";
const char* const kFlushShaftValues = "V(11) = 60\nV(16) = 63";
const Box kKeyBlock{-70, -6, 3, -20, 6, 23};
const Box kRoundKey{-70, -6, 0, -20, 6, 23};
const std::string kStyle = "solid_surface_azure3";

// The models of the main set, for their scaled copies, in which every value is a length.
const parttest::Row kDetailedModel{
    .values = "IVTEW1KT", .code = 11, .at = kBom, .solids = 3, .styles = {{kStyle, 3}}, .whole = kWhole};
const parttest::Row kSimplifiedModel{
    .values = "IVTEW1KT", .code = 13, .at = kBom, .solids = 3, .styles = {{kStyle, 3}}, .whole = kWhole};
const std::vector<int> kNotLengths{};

// A value the shape cannot take, refused naming it: in the detailed model each of these was
// delivered with the kernel's message "Contour is not planar" and a piece short (a key shorter
// than its width: the key left out without a word); in the end views the drawing failed.
Row refused(const char* label, const char* changes, int code, const std::string& why) {
    return {.values = "IVTEW1KT",
            .label = label,
            .changes = changes,
            .code = code,
            .status = parttest::kRefused,
            .fault = "IVTEW1KT: " + why};
}

const parttest::Table
    kTable("IVTEW1KT",
           {
               {.values = "IVTEW1KT",
                .code = 11,
                .at = kBom,
                .solids = 3,
                .styles = {{kStyle, 3}},
                .boxes = {kShaft, kCollar, kRoundKey},
                .whole = kWhole},
               {.values = "IVTEW1KT",
                .code = 13,
                .at = kBom,
                .solids = 3,
                .styles = {{kStyle, 3}},
                .boxes = {kShaft, kCollar, kKeyBlock},
                .whole = kWhole},
               {.values = "IVTEW1KT",
                .label = "nokeywidth",
                .changes = "V(18) = 0  # no key width: no key",
                .code = 13,
                .at = kBom,
                .solids = 2,
                .boxes = {kShaft, kCollar},
                .whole = kWhole},
               // No key width is no key in the detailed model and the views as well (a key of no
               // width made the kernel's message box and the views failed).
               {.values = "IVTEW1KT",
                .label = "nokeywidth",
                .changes = "V(18) = 0  # no key width: no key",
                .code = 11,
                .at = kBom,
                .solids = 2,
                .boxes = {kShaft, kCollar}},
               {.values = "IVTEW1KT",
                .label = "nokeywidth",
                .changes = "V(18) = 0  # no key width: no key",
                .code = 21,
                .at = kInfo,
                .counts = {{"ARC", 0}},
                .extents = kSide},
               refused("thinshaft", "V(11) = 0.001", 11,
                       "the shaft's radius V(11)/2 = 0.0005 must be more than the kernel's tolerance 0.001"),
               refused("thincollar", "V(12) = 0.001", 11,
                       "the collar's radius V(12)/2 = 0.0005 must be more than the kernel's tolerance 0.001"),
               // A collar of no length is none: every code draws and builds the shaft alone, the
               // models with a note (it was refused).
               refused("shortcollar", "V(13) = 79.5", 31,
                       "the collar's length V(13) - V(15) = -0.5 must be 0 (no collar) or more than the kernel's "
                       "tolerance 0.001"),
               {.values = "IVTEW1KT",
                .label = "nocollar",
                .changes = "V(13) = 80",
                .code = 11,
                .note = "left out the collar (V(13) - V(15) = 0: no length)",
                .at = kBom,
                .solids = 2,
                .boxes = {kShaft, kRoundKey},
                .whole = Box{-80, -20, -20, 0, 20, 23}},
               {.values = "IVTEW1KT",
                .label = "nocollar",
                .changes = "V(13) = 80",
                .code = 13,
                .note = "left out the collar (V(13) - V(15) = 0: no length)",
                .at = kBom,
                .solids = 2,
                .boxes = {kShaft, kKeyBlock}},
               {.values = "IVTEW1KT-nokey",
                .label = "nocollar",
                .changes = "V(15) = 150",
                .code = 11,
                .note = "left out the collar (V(13) - V(15) = 0: no length)",
                .at = kBom,
                .solids = 1},
               {.values = "IVTEW1KT", .label = "nocollar", .changes = "V(13) = 80", .code = 31, .at = kInfo},
               {.values = "IVTEW1KT", .label = "nocollar", .changes = "V(13) = 80", .code = 41, .at = kInfo},
               {.values = "IVTEW1KT", .label = "nocollar", .changes = "V(13) = 80", .code = 71, .at = kInfo},
               {.values = "IVTEW1KT-nokey", .label = "nocollar", .changes = "V(13) = 80", .code = 21, .at = kInfo},
               {.values = "IVTEW1KT-nokey", .label = "nocollar", .changes = "V(13) = 80", .code = 51, .at = kInfo},
               refused("thinkey", "V(18) = 0.001", 11,
                       "the key's half width V(18)/2 = 0.0005 must be more than the kernel's tolerance 0.001"),
               // The simplified model's key is a block V(17) long: at the tolerance it came out flat.
               refused("shortkey13", "V(17) = 0.001", 13,
                       "the key's length V(17) = 0.001 must be more than the kernel's tolerance 0.001"),
               refused("shortkey", "V(17) = 5", 11,
                       "the key's length V(17) = 5 must be at least its width V(18) = 12: its ends are half "
                       "circles across it"),
               // A shaft as wide as its collar or wider is a stepped shaft the other way round: every
               // code draws and builds it, the end views with the shaft's circle as their outline
               // (it was refused; before that the end views failed in the 2D interface, "error 86
               // in TsKrnlIntrLinarcN").
               {.values = "IVTEW1KT",
                .label = "wideshaft",
                .changes = kWideShaftValues,
                .code = 11,
                .at = kBom,
                .solids = 3,
                .boxes = {kWideShaft, kCollar, Box{-70, -6, 0, -20, 6, 38}},
                .whole = Box{-80, -35, -35, 70, 35, 38}},
               {.values = "IVTEW1KT",
                .label = "wideshaft",
                .changes = kWideShaftValues,
                .code = 13,
                .at = kBom,
                .solids = 3,
                .boxes = {kWideShaft, kCollar, Box{-70, -6, 3, -20, 6, 38}}},
               {.values = "IVTEW1KT",
                .label = "wideshaft",
                .changes = kWideShaftValues,
                .code = 21,
                .at = kInfo,
                .counts = {{"ARC", 2}},
                .extents = parttest::Extents{-87.5, -35, 77.5, 35}},
               {.values = "IVTEW1KT", .label = "wideshaft", .changes = kWideShaftValues, .code = 41, .at = kInfo},
               {.values = "IVTEW1KT", .label = "wideshaft", .changes = kWideShaftValues, .code = 51, .at = kInfo},
               {.values = "IVTEW1KT-nokey", .label = "wideshaft", .changes = "V(11) = 70", .code = 41, .at = kInfo},
               {.values = "IVTEW1KT-nokey", .label = "wideshaft", .changes = "V(11) = 70", .code = 51, .at = kInfo},
               {.values = "IVTEW1KT", .label = "flushshaft", .changes = kFlushShaftValues, .code = 41, .at = kInfo},
               {.values = "IVTEW1KT", .label = "flushshaft", .changes = kFlushShaftValues, .code = 51, .at = kInfo},
               {.values = "IVTEW1KT",
                .label = "flushshaft",
                .changes = kFlushShaftValues,
                .code = 11,
                .at = kBom,
                .solids = 3,
                .whole = Box{-80, -30, -30, 70, 30, 33}},
               // A model file keeps its largest size to a hundred-thousandth: a shaft far wider than
               // its collar (or the other way round) left the narrower flat, or the kernel failed.
               refused("hugeshaft", "V(11) = 1e308", 13,
                       "the collar's diameter V(12) = 60 must be above 2e+303: a model whose shaft's diameter "
                       "V(11) = 1e+308 holds no solid thinner"),
               refused("hugecollar", "V(12) = 1e7", 11,
                       "the shaft's diameter V(11) = 40 must be above 200: a model whose collar's diameter V(12) = "
                       "1e+07 holds no solid thinner"),
               // The views refuse such a size alike (they drew it, the models refused it).
               refused("hugeshaft", "V(11) = 1e308", 21,
                       "the collar's diameter V(12) = 60 must be above 2e+303: a model whose shaft's diameter "
                       "V(11) = 1e+308 holds no solid thinner"),
               refused("hugecollar", "V(12) = 1e7", 41,
                       "the shaft's diameter V(11) = 40 must be above 200: a model whose collar's diameter V(12) = "
                       "1e+07 holds no solid thinner"),
               {.values = "IVTEW1KT",
                .label = "largecollar",
                .changes = "V(12) = 1.9e6",
                .code = 41,
                .at = parttest::Point{0, -0.95e6}},
               {.values = "IVTEW1KT",
                .label = "largecollar",
                .changes = "V(12) = 1.9e6",
                .code = 11,
                .at = parttest::Point{0, -0.95e6, 0}},
               // A key whose top V(16) (the shaft's diameter plus the key's height) lies inside the
               // shaft shows nothing: every code draws and builds the shaft without it, the models
               // with a note (it was refused; before that the end views failed in the 2D interface).
               {.values = "IVTEW1KT",
                .label = "sunkkey",
                .changes = "V(11) = 48.5",
                .code = 41,
                .at = kInfo,
                .counts = {{"CIRCLE", 2}, {"LINE", 2}},
                .extents = kEnd},
               {.values = "IVTEW1KT",
                .label = "sunkkey",
                .changes = "V(16) = 36",
                .code = 21,
                .at = kInfo,
                .counts = {{"ARC", 0}},
                .extents = kSide},
               {.values = "IVTEW1KT",
                .label = "sunkkey",
                .changes = "V(16) = 36",
                .code = 11,
                .note = "left out the key (V(16) - V(11) = -4: no height above the shaft)",
                .at = kBom,
                .solids = 2,
                .boxes = {kShaft, kCollar}},
               {.values = "IVTEW1KT",
                .label = "sunkkey",
                .changes = "V(11) = 48.5",
                .code = 13,
                .note = "left out the key (V(16) - V(11) = -5.5: no height above the shaft)",
                .at = kBom,
                .solids = 2},
               {.values = "IVTEW1KT", .label = "sunkkey", .changes = "V(11) = 48.5", .code = 71, .at = kInfo},
               // Beside the limits: a shaft just narrower than its collar, a key just standing out.
               {.values = "IVTEW1KT",
                .label = "shaftnearcollar",
                .changes = "V(11) = 59\nV(16) = 62",
                .code = 21,
                .at = kInfo,
                .counts = {{"ARC", 2}},
                .extents = kSide},
               {.values = "IVTEW1KT",
                .label = "lowkey",
                .changes = "V(16) = 40.5",
                .code = 41,
                .at = kInfo,
                .counts = {{"CIRCLE", 2}},
                .extents = kEnd},
               refused("widekey", "V(18) = 48", 51,
                       "IVTEW1KT_VIEW45: the key's width V(18) = 48 must be less than the shaft's diameter V(11) = 40"),
               // The side views and the models refuse it alike (they drew and built it).
               refused("widekey", "V(18) = 48", 21,
                       "the key's width V(18) = 48 must be less than the shaft's diameter V(11) = 40"),
               // The simplified model's key is a block: shorter than wide it is still built.
               {.values = "IVTEW1KT", .label = "shortkey", .changes = "V(17) = 5", .code = 13, .at = kBom, .solids = 3},
               {.values = "IVTEW1KT", .code = 21, .at = kInfo, .counts = {{"ARC", 2}}, .extents = kSide},
               {.values = "IVTEW1KT", .code = 23, .at = kInfo, .extents = kSide},
               {.values = "IVTEW1KT", .code = 31, .at = kInfo, .extents = kSide},
               {.values = "IVTEW1KT", .code = 33, .at = kInfo, .extents = kSide},
               {.values = "IVTEW1KT", .code = 41, .at = kInfo, .counts = {{"CIRCLE", 2}}, .extents = kEnd},
               {.values = "IVTEW1KT", .code = 43, .at = kInfo, .extents = kEnd},
               {.values = "IVTEW1KT", .code = 51, .at = kInfo, .counts = {{"CIRCLE", 1}}, .extents = kEnd},
               {.values = "IVTEW1KT", .code = 53, .at = kInfo, .extents = kEnd},
               {.values = "IVTEW1KT", .code = 61, .at = kInfo, .extents = kSide},
               {.values = "IVTEW1KT", .code = 63, .at = kInfo, .extents = kSide},
               {.values = "IVTEW1KT", .code = 71, .at = kInfo},
               {.values = "IVTEW1KT", .code = 73, .at = kInfo},
               // Without key: the plain side and end views (view numbers 4 and 5 swapped), the model without key.
               {.values = "IVTEW1KT-nokey", .code = 11, .at = kBom, .boxes = {kShaft, kCollar}, .whole = kWhole},
               {.values = "IVTEW1KT-nokey", .code = 13, .at = kBom, .boxes = {kShaft, kCollar}},
               {.values = "IVTEW1KT-nokey", .code = 21, .at = kInfo, .counts = {{"ARC", 0}}, .extents = kSide},
               {.values = "IVTEW1KT-nokey", .code = 31, .at = kInfo, .counts = {{"ARC", 0}}, .extents = kSide},
               {.values = "IVTEW1KT-nokey", .code = 41, .at = kInfo, .counts = {{"CIRCLE", 2}}, .extents = kEnd},
               {.values = "IVTEW1KT-nokey", .code = 51, .at = kInfo, .counts = {{"CIRCLE", 1}}, .extents = kEnd},
               {.values = "IVTEW1KT-nokey", .code = 61, .at = kInfo, .counts = {{"ARC", 0}}, .extents = kSide},
               {.values = "IVTEW1KT-nokey", .code = 71, .at = kInfo},
               // A mode other than 1 or 3 writes no record; view 8 is not served, after its record at P.
               {.values = "IVTEW1KT", .code = 22, .status = kNotServed},
               {.values = "IVTEW1KT", .code = 20, .status = kNotServed},
               {.values = "IVTEW1KT", .code = 14, .status = kNotServed},
               {.values = "IVTEW1KT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
               // The texts of the records.
               {.values = "IVTEW1KT",
                .label = "blankorder",
                .changes = R"(T(19) = ""  # blank order code)",
                .code = 11,
                .at = kBom},
               {.values = "IVTEW1KT",
                .label = "blankorder",
                .changes = R"(T(19) = ""  # blank order code)",
                .code = 21,
                .at = kInfo},
               {.values = "IVTEW1KT",
                .label = "blankweight",
                .changes = R"(T(24) = ""  # blank weight)",
                .code = 11,
                .at = kBom},
               {.values = "IVTEW1KT",
                .label = "blankweight",
                .changes = R"(T(24) = ""  # blank weight)",
                .code = 21,
                .at = kInfo},
               {.values = "IVTEW1KT",
                .label = "longtext",
                .changes = "T(20) = \"" + std::string(80, 'D') + "\"\nT(22) = \"" + std::string(40, 'c') +
                           std::string(40, 'C') + "\"",
                .code = 21,
                .at = kInfo},
               // Copies with every length a hundredfold and a hundredth stay valid, closed and outward.
               parttest::scaledCopy(kDetailedModel, parttest::kHundredfold, kNotLengths),
               parttest::scaledCopy(kDetailedModel, parttest::kHundredth, kNotLengths),
               parttest::scaledCopy(kSimplifiedModel, parttest::kHundredfold, kNotLengths),
               parttest::scaledCopy(kSimplifiedModel, parttest::kHundredth, kNotLengths),
               // A key standing out of the shaft by half its diameter or more (V(16) - V(11) = 20): the
               // simplified model's block runs down to the axis, as the detailed model's key does (it
               // stood in the air above the shaft).
               {.values = "IVTEW1KT",
                .label = "tallkey",
                .changes = "V(16) = 60",
                .code = 13,
                .at = kBom,
                .solids = 3,
                .boxes = {kShaft, kCollar, {-70, -6, 0, -20, 6, 40}}},
           });

PARTTEST_FAMILY_TABLE(IVTEW1KT, kTable);

std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

const parttest::Drawing& drawing(const char* values, int code) { return kTable.result(values, code).drawing; }

TEST(IVTEW1KT, SideViewWithKeyFromAbove) {
    const parttest::Drawing& d = drawing("IVTEW1KT", 21);
    EXPECT_EQ(d.horizontalAt(30), std::make_pair(0.0, 70.0));   // the collar, 60 across
    EXPECT_EQ(d.horizontalAt(20), std::make_pair(-80.0, 0.0));  // the shaft, 40 across
    EXPECT_EQ(d.horizontalAt(-20), std::make_pair(-80.0, 0.0));
    // The key slot from x = -70 to -20: two ends of radius 6 joined by lines 12 apart.
    std::set<double> centres;
    for (const json& a : d.of("ARC")) {
        EXPECT_DOUBLE_EQ(a["radius"].get<double>(), 6);
        centres.insert(a["center"][0].get<double>());
    }
    EXPECT_EQ(centres, (std::set<double>{-64, -26}));
    EXPECT_EQ(d.horizontalAt(6), std::make_pair(-64.0, -26.0));
    EXPECT_EQ(d.horizontalAt(-6), std::make_pair(-64.0, -26.0));
    auto centre = d.of("LINE", false);
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_EQ(centre[0]["start"], json::array({-87.5, 0.0}));
    EXPECT_EQ(centre[0]["end"], json::array({77.5, 0.0}));
}

TEST(IVTEW1KT, KeyBelowInViewThreeAboveInViewSix) {
    EXPECT_EQ(drawing("IVTEW1KT", 31).horizontalAt(-23), std::make_pair(-70.0, -20.0));
    EXPECT_EQ(drawing("IVTEW1KT", 61).horizontalAt(23), std::make_pair(-70.0, -20.0));
    EXPECT_EQ(drawing("IVTEW1KT", 31).horizontalAt(23).first, 1e9);
}

// The half turn brings the shaft to -x, as in the keyed views.
TEST(IVTEW1KT, PlainSideViewsWithoutKey) {
    for (int code : {21, 31, 61}) {
        SCOPED_TRACE(code);
        const parttest::Drawing& d = drawing("IVTEW1KT-nokey", code);
        EXPECT_EQ(d.horizontalAt(20), std::make_pair(-80.0, 0.0));
        EXPECT_EQ(d.horizontalAt(-20), std::make_pair(-80.0, 0.0));
        EXPECT_EQ(d.of("LINE", false).size(), 1u);
    }
}

// Without collar the side views show the shaft alone, closed by its end face at x = 0.
TEST(IVTEW1KT, SideViewsWithoutCollar) {
    for (const char* values : {"IVTEW1KT", "IVTEW1KT-nokey"}) {
        SCOPED_TRACE(values);
        const parttest::Drawing& d =
            kTable.result(values, std::string(values) == "IVTEW1KT" ? 31 : 21, "nocollar").drawing;
        EXPECT_EQ(d.horizontalAt(20), std::make_pair(-80.0, 0.0));
        EXPECT_EQ(d.horizontalAt(30).first, 1e9);
    }
}

// Without key the plain end view counts the views the other way: view 4 gets the shaft circle.
TEST(IVTEW1KT, EndViewCircles) {
    struct Case {
        const char* values;
        int code;
        std::multiset<double> radii;
        const char* label = "";
    };
    const Case cases[] = {
        {"IVTEW1KT", 41, {20, 30}},
        {"IVTEW1KT", 51, {30}},
        {"IVTEW1KT-nokey", 41, {20, 30}},
        {"IVTEW1KT-nokey", 51, {30}},
        // A shaft wider than its collar hides the collar from its own end.
        {"IVTEW1KT", 41, {35}, "wideshaft"},
        {"IVTEW1KT", 51, {30, 35}, "wideshaft"},
        {"IVTEW1KT-nokey", 41, {35}, "wideshaft"},
        {"IVTEW1KT-nokey", 51, {30, 35}, "wideshaft"},
        {"IVTEW1KT", 41, {30}, "flushshaft"},
        {"IVTEW1KT", 51, {30}, "flushshaft"},
        // Without collar the shaft's circle alone.
        {"IVTEW1KT", 41, {20}, "nocollar"},
        {"IVTEW1KT-nokey", 51, {20}, "nocollar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.values) + " " + std::to_string(c.code) + " " + c.label);
        const parttest::Drawing& d = kTable.result(c.values, c.code, c.label).drawing;
        EXPECT_EQ(d.circleRadii(), c.radii);
        auto centre = d.of("LINE", false);
        ASSERT_EQ(centre.size(), 2u);
        for (const json& l : centre)
            EXPECT_NEAR(std::hypot(l["end"][0].get<double>() - l["start"][0].get<double>(),
                                   l["end"][1].get<double>() - l["start"][1].get<double>()),
                        2.2 * *c.radii.rbegin(), 1e-9);
    }
    // The key section of the keyed view 4: its top edge at 23 from the axis, 12 wide.
    bool top = false;
    for (const json& l : drawing("IVTEW1KT", 41).of("LINE", true))
        top = top || (l["start"][0] == 23.0 && l["end"][0] == 23.0 &&
                      std::abs(l["start"][1].get<double>() - l["end"][1].get<double>()) == 12.0);
    EXPECT_TRUE(top);
}

// Shaft and collar with the volumes of their cylinders; the simplified key a block, the detailed
// one with round ends.
TEST(IVTEW1KT, ModelVolumes) {
    for (int code : {11, 13}) {
        const auto& r = kTable.result("IVTEW1KT", code);
        if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
        EXPECT_NEAR(r.model->volumeWithBox(kShaft), kPi * 20 * 20 * 80, kPi * 20 * 20 * 80 * 1e-4) << code;
        EXPECT_NEAR(r.model->volumeWithBox(kCollar), kPi * 30 * 30 * 70, kPi * 30 * 30 * 70 * 1e-4) << code;
    }
    EXPECT_NEAR(kTable.result("IVTEW1KT", 13).model->volumeWithBox(kKeyBlock), 50 * 12 * 20, 1e-6 * 50 * 12 * 20);
    const double roundKey = ((50 - 12) * 12 + kPi * 6 * 6) * 23;
    EXPECT_NEAR(kTable.result("IVTEW1KT", 11).model->volumeWithBox(kRoundKey), roundKey, roundKey * 1e-4);
}

// The detailed model lies in its set; the simplified one opens none. The BOM point is outside.
TEST(IVTEW1KT, ModelSets) {
    const json& detailed = kTable.result("IVTEW1KT", 11).report["model"];
    EXPECT_EQ(detailed["sets"], json::array({"IVTEW1KT "}));
    for (const json& s : detailed["solids"]) EXPECT_EQ(s["set"], "IVTEW1KT ");
    EXPECT_TRUE(kTable.result("IVTEW1KT", 13).report["model"]["sets"].empty());
}

// Every request opens the family's 2D set, 3D ones and refused ones included.
TEST(IVTEW1KT, EveryRequestOpensTheTwoDimensionalSet) {
    for (int code : {11, 21, 22, 81})
        EXPECT_EQ(kTable.result("IVTEW1KT", code).report["sets"], json::array({"IVTEW1KT  "})) << code;
}

TEST(IVTEW1KT, RecordsOfTheModelAndTheView) {
    const json& bom = kTable.result("IVTEW1KT", 11).report["model"]["bom_points"][0];
    std::vector<std::string> fields;
    for (const json& f : bom["fields"]) fields.push_back(trimmed(f.get<std::string>()));
    EXPECT_EQ(fields, (std::vector<std::string>{"TVL", "Tivrend Ivelt GmbH", "TVL-W1-40x150", "IVTEW1KT 40x150",
                                                "Keyed shaft", "Collar 60", "12.5 kg", "", "1", "W1KT", "", ""}));
    EXPECT_EQ(bom["number"], 1);
    EXPECT_EQ(bom["params"], json::parse(R"([{"name": "stl_weight", "value": "12.5"}])"));

    const json& info = kTable.result("IVTEW1KT", 21).report["info"][0];
    EXPECT_EQ(info["texts"], json::array({"TVLIVTEW1KT 40x150", "H:Tivrend Ivelt GmbH", "A:IVTEW1KT 40x150"}));
    ASSERT_EQ(info["entries"].size(), 1u);
    EXPECT_EQ(info["entries"][0]["text"], "Keyed shaft [TVL-W1-40x150]|Collar 60|12.5 kg");
    ASSERT_EQ(info["params"].size(), 1u);
    EXPECT_EQ(info["params"][0]["name"], "stl_weight");
    EXPECT_EQ(info["params"][0]["value"], "12.5");
}

TEST(IVTEW1KT, BlankOrderCodeIsTheSecondDescription) {
    const json& model = kTable.result("IVTEW1KT", 11, "blankorder").report;
    EXPECT_EQ(trimmed(model["model"]["bom_points"][0]["fields"][2]), "IVTEW1KT 40x150");
    const json& view = kTable.result("IVTEW1KT", 21, "blankorder").report;
    EXPECT_EQ(view["info"][0]["entries"][0]["text"], "Keyed shaft [IVTEW1KT 40x150]|Collar 60|12.5 kg");
}

TEST(IVTEW1KT, BlankWeightLeavesTheWeightOut) {
    const json& bom = kTable.result("IVTEW1KT", 11, "blankweight").report["model"]["bom_points"][0];
    EXPECT_EQ(trimmed(bom["fields"][6]), "");
    EXPECT_TRUE(bom["params"].empty());
    const json& info = kTable.result("IVTEW1KT", 21, "blankweight").report["info"][0];
    EXPECT_EQ(info["entries"][0]["text"], "Keyed shaft [TVL-W1-40x150]|Collar 60|");
    EXPECT_TRUE(info["params"].empty());
}

TEST(IVTEW1KT, MainTextIsCutAt110Characters) {
    const std::string full = std::string(80, 'D') + " [TVL-W1-40x150]|" + std::string(40, 'c') + std::string(40, 'C');
    EXPECT_EQ(kTable.result("IVTEW1KT", 21, "longtext").report["info"][0]["entries"][0]["text"], full.substr(0, 110));
}

}  // namespace ivtew1kt_test
