// The frame of the motor and add-on roots, on the roots whose records lie off the common place
// (a test parts library runs each root's frame with a family that serves nothing; V(k) = k), and
// the word mark and stepped block on their own.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "parttest/family_table.h"

namespace {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

parttest::Series testParts(bool records, bool modeTwo = false) {
    parttest::Series s = parttest::thisSeries();
    s.library = TEST_PARTS_LIBRARY;
    s.records = records;
    s.modeTwo = modeTwo;
    return s;
}

// Information entity below the origin by (views 2, 4, 5, 7 / views 3 and 6): IVDMKGKKT
// -V12 - V15 / -V13/2; IVDMZWSKT -V14/2 / view 3 -V12, view 6 +V12; IVMABRHLKT V16 - V17 /
// -V12/2 - V14; IVMABRE2KT -V12/2 in every view, view 8 too.
const parttest::Table kKG("IVDMKGKKT",
                          {
                              {.values = "FRAME", .code = 21, .status = kNotServed, .at = parttest::Point{0, -27}},
                              {.values = "FRAME", .code = 31, .status = kNotServed, .at = parttest::Point{0, -6.5}},
                              {.values = "FRAME", .code = 22, .status = kNotServed},
                          },
                          testParts(true));
const parttest::Table kZWS("IVDMZWSKT",
                           {
                               {.values = "FRAME", .code = 31, .status = kNotServed, .at = parttest::Point{0, -12}},
                               {.values = "FRAME", .code = 61, .status = kNotServed, .at = parttest::Point{0, 12}},
                               {.values = "FRAME", .code = 41, .status = kNotServed, .at = parttest::Point{0, -7}},
                           },
                           testParts(true));
const parttest::Table kBRHL("IVMABRHLKT",
                            {
                                {.values = "FRAME", .code = 32, .status = kNotServed, .at = parttest::Point{0, -20}},
                                {.values = "FRAME", .code = 51, .status = kNotServed, .at = parttest::Point{0, -1}},
                                {.values = "FRAME", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
                            },
                            testParts(true, true));
const parttest::Table kBRE2("IVMABRE2KT",
                            {
                                {.values = "FRAME", .code = 81, .status = kNotServed, .at = parttest::Point{0, -6}},
                                {.values = "FRAME", .code = 31, .status = kNotServed, .at = parttest::Point{0, -6}},
                            },
                            testParts(true));
const parttest::Table kTG("IVMATGKT",
                          {
                              {.values = "FRAME", .code = 22, .status = kNotServed, .at = parttest::Point{0, -6}},
                              {.values = "FRAME", .code = 24, .status = kNotServed},
                          },
                          testParts(true, true));

PARTTEST_FAMILY_TABLE(FRAME_KG, kKG);
PARTTEST_FAMILY_TABLE(FRAME_ZWS, kZWS);
PARTTEST_FAMILY_TABLE(FRAME_BRHL, kBRHL);
PARTTEST_FAMILY_TABLE(FRAME_BRE2, kBRE2);
PARTTEST_FAMILY_TABLE(FRAME_TG, kTG);

// The 2D set takes the root's name with its length: IVMATGKT 8 characters, IVDMZWSKT 9,
// IVDMKGKKT 10 with its blank; the BOM texts start after the root's values.
TEST(FRAME, SetNamesAndTexts) {
    EXPECT_EQ(kTG.result("FRAME", 22).report["sets"], json::array({"IVMATGKT"}));
    EXPECT_EQ(kZWS.result("FRAME", 31).report["sets"], json::array({"IVDMZWSKT"}));
    EXPECT_EQ(kKG.result("FRAME", 21).report["sets"], json::array({"IVDMKGKKT "}));
    // IVDMZWSKT reads its BOM texts from T(21) on (two text values before them): T23 is the
    // second description; IVDMKGKKT from T(20) on.
    EXPECT_EQ(kZWS.result("FRAME", 31).written()["info"][0]["texts"][0], "TVLT23");
    EXPECT_EQ(kZWS.result("FRAME", 31).written()["info"][0]["entries"][0]["text"], "T22 [T21]|T24|T26 kg");
    EXPECT_EQ(kKG.result("FRAME", 21).written()["info"][0]["texts"][2], "A:T22");
}

// The roots leave the hidden-line class and the active system as they found them, also where a
// view turns the system or draws under a hidden-line bracket of its own (the test library's line
// from (0, 0) to (10, 10) after the request ends where it should).
const parttest::Table kAfterGH3("AFTGH3KT",
                                {
                                    {.values = "IVDMGH3KT", .code = 31, .at = parttest::Point{0, -110}},
                                    {.values = "IVDMGH3KT", .code = 72, .at = parttest::Point{0, -110}},
                                },
                                testParts(true, true));
const parttest::Table kAfterGH4("AFTGH4KT",
                                {
                                    {.values = "IVDMGH4KT", .code = 41, .at = parttest::Point{0, -100}},
                                    {.values = "IVDMGH4KT", .code = 71, .at = parttest::Point{0, -100}},
                                    {.values = "IVDMGH4KT", .code = 72, .at = parttest::Point{0, -100}},
                                },
                                testParts(true, true));
const parttest::Table kAfterKB("AFTKBKKT",
                               {
                                   {.values = "IVDMKBKKT", .code = 41, .at = parttest::Point{0, -70}},
                                   {.values = "IVDMKBKKT", .code = 72, .at = parttest::Point{0, -70}},
                               },
                               testParts(true, true));
PARTTEST_FAMILY_TABLE(FRAME_AFTER_GH3, kAfterGH3);
PARTTEST_FAMILY_TABLE(FRAME_AFTER_GH4, kAfterGH4);
PARTTEST_FAMILY_TABLE(FRAME_AFTER_KB, kAfterKB);

TEST(FRAME, ActiveSystemAfterTurnedViews) {
    for (const parttest::Table* t : {&kAfterGH3, &kAfterGH4, &kAfterKB})
        for (size_t i = 0; i < t->rows().size(); ++i)
            EXPECT_EQ(t->result(i).drawing.lineEndsAt(10, 10), 1) << t->rowName(i);
}

// The word mark: cap height H, the word W = H / 0.1951 long and centred, its first outline point
// W/2 left of the reference point on the baseline; turned with the system.
const double kW10 = 10 / 0.1951, kW20 = 20 / 0.1951;
const parttest::Table
    kMark("MARK",
          {
              {.values = "MARK", .code = 21, .extents = parttest::Extents{-kW10 / 2, 0, kW10 / 2, 10}},
              {.values = "MARK",
               .label = "H20",
               .changes = "V(11) = 20",
               .code = 21,
               .extents = parttest::Extents{-kW20 / 2, 0, kW20 / 2, 20}},
              {.values = "MARK",
               .label = "turned",
               .changes = "V(12) = 90",
               .code = 21,
               .extents = parttest::Extents{-10, -kW10 / 2, 0, kW10 / 2}},
          },
          testParts(false));
PARTTEST_FAMILY_TABLE(MARK, kMark);

TEST(MARK, FirstPointAndLean) {
    const double lean = 1 / std::tan(75 * 0.017453292384743690);
    const parttest::Drawing& plain = kMark.result("MARK", 21).drawing;
    EXPECT_NEAR(-kW10 / 2, -25.628, 5e-4);
    // The I's outline starts at (-W/2, 0) and its left edge leans 75 degrees up to the cap line.
    EXPECT_EQ(plain.lineEndsAt(-kW10 / 2, 0, 1e-6), 2);
    EXPECT_EQ(plain.lineEndsAt(-kW10 / 2 + 10 * lean, 10, 1e-6), 2);
    // Turned by 90 degrees: (x, y) becomes (-y, x).
    const parttest::Drawing& turned = kMark.result("MARK", 21, "turned").drawing;
    EXPECT_EQ(turned.lineEndsAt(0, -kW10 / 2, 1e-6), 2);
    EXPECT_EQ(turned.lineEndsAt(-10, -kW10 / 2 + 10 * lean, 1e-6), 2);
    // Five outlines, each of lines and fillet arcs; the serif fillets of radius 0.083 H.
    std::set<std::string> groups;
    for (const auto& [key, count] : kMark.result("MARK", 21).report["entities"].items())
        groups.insert(key.substr(key.rfind(' ') + 1));
    EXPECT_EQ(groups.size(), 5u);
    EXPECT_GE(plain.arcsOfRadius(0.83), 10);
    EXPECT_GE(kMark.result("MARK", 21, "H20").drawing.arcsOfRadius(1.66), 10);
}

// In 3D the letters are plates 1.0 thick whatever H; the stepped block gives three solids.
const parttest::Table kSolids("MARK3D",
                              {
                                  {.values = "MARK",
                                   .label = "H20",
                                   .changes = "V(11) = 20",
                                   .code = 11,
                                   .solids = 5,
                                   .whole = Box{-kW20 / 2, 0, 0, kW20 / 2, 20, 1}},
                                  {.values = "MARK",
                                   .label = "flat",
                                   .changes = "V(11) = 0",
                                   .code = 11,
                                   .status = kRefused,
                                   .fault = "MARK3D: IVDMKLKKT_SOLID11: the letter height H = 0 is not above 0"},
                              },
                              testParts(false));
PARTTEST_FAMILY_TABLE(MARK3D, kSolids);

const parttest::Table kBlock("BLOCK3D",
                             {
                                 {.values = "BLOCK3D",
                                  .code = 11,
                                  .solids = 3,
                                  .boxes = {{-50, -40, 0, 50, 40, 30}, {-40, -30, 30, 40, 30, 50}},
                                  .whole = Box{-50, -40, 0, 50, 40, 50}},
                                 // A top block as long as the base block needs no shoulder (it was
                                 // refused); a longer one overhangs the base block, its core 60 long
                                 // and 60 - 20 wide, the overhang reaching out to 80 x 60 at the top.
                                 {.values = "BLOCK3D",
                                  .label = "flat",
                                  .changes = "V(11) = 80  # a = d",
                                  .code = 11,
                                  .note = "left out the stepped block's shoulder (the top block's length d = 80 is "
                                          "the base block's length a = 80)",
                                  .solids = 2,
                                  .whole = Box{-40, -40, 0, 40, 40, 50}},
                                 {.values = "BLOCK3D",
                                  .label = "overhang",
                                  .changes = "V(11) = 60  # a < d",
                                  .code = 11,
                                  .solids = 3,
                                  .boxes = {{-30, -40, 0, 30, 40, 30}, {-30, -20, 30, 30, 20, 50}},
                                  .whole = Box{-40, -40, 0, 40, 40, 50}},
                             },
                             testParts(false));
PARTTEST_FAMILY_TABLE(BLOCK3D, kBlock);

}  // namespace
