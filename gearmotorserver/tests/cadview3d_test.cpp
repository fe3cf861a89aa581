// Requests of CADView_3D on the fixture database (tests/data/db3d_*.sql). The expected strings are
// worked out by hand from the composition and writer rules; the derivation stands beside each.
#include <clocale>
#include <gtest/gtest.h>
#include <locale>
#include <stdexcept>

#include "cadview_fixture.h"
#include "comma_locale.h"
#include "ivelt/cadview.h"
#include "meru/process.h"
#include "meru/testing/support.h"

namespace cadview3d_test {

using ivelt::CADView_3D;

using ivelt::testing::Golden;

// The answer to a golden's designation.
std::string expected(const Golden& g) { return ivelt::testing::answer("#GROUP_3D#", g); }

// Placement: letter, four digits, x, y, z, angle1, angle2, angle3. chainX is the running position
// along the drive train; d = box base + motor yo + motor y / 2.
const Golden kGoldens[] = {
    // TE writer, box in position III. Parts sorted: FLA TE20/2 30, ZWV 40, ABG2 50, SYSD SD20 70
    // (SYSD row TE20/D08, coverYo 5), MOT 80, KLK 85, STH 90. Gear group FLA, ZWV: x = xo.
    // ABG2 x = 0, chainX 180; SYSD x = 180, chainX 190; MOT x = 5 + 190 = 195 (motorStartX 190),
    // angle2 180 (III), chainX 515; KLK x = 130 + 190 = 320, III: z = -(0 + 10 + 120/2) = -70,
    // angle2 180, mode2 2 (KK in III); STH x = 2 + 515 = 517. coverYo 5 on MOT, KLK, STH.
    {"TE20-21/D08LA4 KK2 III",
     "#GPART#|FLANGE3_TE20_2|6003|P,1,1,1,2,12,0,0,0,0,0||"
     "#GPART#|SHAFT3_TE20|6002|P,1,1,1,2,-20,0,0,0,0,0||"
     "#GPART#|GEAR3_TE20|6001|M,1,1,1,2,0,0,0,0,0,0||"
     "#GPART#|COVER3_SD20|6004|P,1,1,1,2,180,0,0,0,0,0||"
     "#GPART#|MOTOR3_D08|6005|P,1,1,1,2,195,5,0,0,180,0||"
     "#GPART#|BOX3_KK2D08|6006|P,1,2,1,2,320,5,-70,0,180,0||"
     "#GPART#|STH3_D08|6007|P,1,1,1,2,517,5,0,0,0,0||"},
    // The same with "$3D": every record's second digit is 3.
    {"TE20-21/D08LA4 KK2 III $3D",
     "#GPART#|FLANGE3_TE20_2|6003|P,1,3,1,2,12,0,0,0,0,0||"
     "#GPART#|SHAFT3_TE20|6002|P,1,3,1,2,-20,0,0,0,0,0||"
     "#GPART#|GEAR3_TE20|6001|M,1,3,1,2,0,0,0,0,0,0||"
     "#GPART#|COVER3_SD20|6004|P,1,3,1,2,180,0,0,0,0,0||"
     "#GPART#|MOTOR3_D08|6005|P,1,3,1,2,195,5,0,0,180,0||"
     "#GPART#|BOX3_KK2D08|6006|P,1,3,1,2,320,5,-70,0,180,0||"
     "#GPART#|STH3_D08|6007|P,1,3,1,2,517,5,0,0,0,0||"},
    // Adapter: DXE07 gives motor D07 with adapter part DXE D07. Sorted: ..., MOT 80, DXE 83, KLK 85.
    // MOT x = 5 + 180 = 185, angle2 -90 (II), chainX 495. DXE x = xo 100, II: y = 0 + 10 + 55 = 65,
    // angle2 -90, box base becomes 8. KLK x = 125, y = 8 + 10 + 55 = 73. Correction: adapter
    // x = 125 + 180 = 305, box x = 100 + 125 + 180 = 405. STH x = 2 + 495 = 497.
    {"TE20-21/DXE07LA4 KK2 II",
     "#GPART#|FLANGE3_TE20_2|6003|P,1,1,1,2,12,0,0,0,0,0||"
     "#GPART#|SHAFT3_TE20|6002|P,1,1,1,2,-20,0,0,0,0,0||"
     "#GPART#|GEAR3_TE20|6001|M,1,1,1,2,0,0,0,0,0,0||"
     "#GPART#|MOTOR3_D07|6008|P,1,1,1,2,185,0,0,0,-90,0||"
     "#GPART#|ADAPTER3_D07|6009|P,1,1,1,2,305,65,0,0,-90,0||"
     "#GPART#|BOX3_KK2D07|6010|P,1,1,1,2,405,73,0,0,-90,0||"
     "#GPART#|STH3_D07|6011|P,1,1,1,2,497,0,0,0,0,0||"},
    // TE06 with output digit 3 and shaft digit 1, no double gear: no flange, ZWV ends 0.5 further.
    {"TE06-31/D08LA4 KK2 III",
     "#GPART#|SHAFT3_TE06|6013|P,1,1,1,2,-19.5,0,0,0,0,0||"
     "#GPART#|GEAR3_TE06|6012|M,1,1,1,2,0,0,0,0,0,0||"
     "#GPART#|MOTOR3_D08|6005|P,1,1,1,2,155,0,0,0,180,0||"
     "#GPART#|BOX3_KK2D08|6006|P,1,2,1,2,280,0,-70,0,180,0||"
     "#GPART#|STH3_D08|6007|P,1,1,1,2,477,0,0,0,0,0||"},
    // TE writer, foot plate: ABG9 TE20 with side R adds FPL TE20 (pos 35, first in the chain). As a
    // chain part it sits at 4 and moves chainX to 4; then FPL row TE20R replaces its placement:
    // x = 7 + 170 = 177, y = -30, z = 2, angle2 90, angle3 180 (side R). ABG9 x = chainX = 4,
    // chainX 174; SYSD 174 (chainX 184); MOT 189 (motorStartX 184, chainX 509); KLK 130 + 184,
    // I: z = 70; STH 2 + 509. coverYo 5 on MOT, KLK, STH.
    {"TE20-91R/D08LA4 KK2 I",
     "#GPART#|FOOT3_TE20|6015|P,1,1,1,2,177,-30,2,0,90,180||"
     "#GPART#|SHAFT3_TE20|6002|P,1,1,1,2,-20,0,0,0,0,0||"
     "#GPART#|GEAR3_TE20_9|6014|M,1,1,1,2,4,0,0,0,0,0||"
     "#GPART#|COVER3_SD20|6004|P,1,1,1,2,174,0,0,0,0,0||"
     "#GPART#|MOTOR3_D08|6005|P,1,1,1,2,189,5,0,0,0,0||"
     "#GPART#|BOX3_KK2D08|6006|P,1,1,1,2,314,5,70,0,0,0||"
     "#GPART#|STH3_D08|6007|P,1,1,1,2,511,5,0,0,0,0||"},
    // TA writer: first output columns x, x1, yo (firstOutputX 200, outputYo 3). FLA in the gear
    // group: x = 15 + 200, angle2 and angle3 180. ABG2 x = 0, chainX 200, gearY 3. ZWH is a chain
    // part at 7 + 200 = 207 (y = gearY) but does not move chainX: MOT x = 5 + 200 = 205,
    // chainX 525. KLK box base (3, 0), I: y = 3, z = 70; x = 130 + 200. STH x = 2 + 525.
    {"TA30-22/D08LA4 KK2 I",
     "#GPART#|FLANGE3_TA30_2|7002|P,1,1,1,2,215,0,0,0,180,180||"
     "#GPART#|GEAR3_TA30|7001|M,1,1,1,2,0,0,0,0,0,0||"
     "#GPART#|SHAFT3_H_TA30|7003|P,1,1,1,2,207,3,0,0,0,0||"
     "#GPART#|MOTOR3_D08|6005|P,1,1,1,2,205,3,0,0,0,0||"
     "#GPART#|BOX3_KK2D08|6006|P,1,1,1,2,330,3,70,0,0,0||"
     "#GPART#|STH3_D08|6007|P,1,1,1,2,527,3,0,0,0,0||"},
    // TU writer, foot pair: ABG1 TU02 with letter L gives two FUS and the variant TU02HL; output
    // key TU02/D08L (x 220, y 40, yo 6). Rules G with 2y = 80: FUS 1 (variant of the TU02H family)
    // z = 9 - 80 = -71, angle3 180, L: angle1 90, variant becomes TU02; FUS 2: z = -9, angle3 0,
    // L: angle1 -90. ZWV z = 30, angle2 180, angle3 90. Chain parts y = 6, z = -40; box base
    // (6, -40), I: z = -40 + 70 = 30; x = 130 + 220.
    {"TU02-11L/D08LA4 KK2 I",
     "#GPART#|FOOT3_TU02|8002|P,1,1,1,2,0,0,-71,90,0,180||"
     "#GPART#|FOOT3_TU02|8002|P,1,1,1,2,0,0,-9,-90,0,0||"
     "#GPART#|SHAFT3_TU02|8003|P,1,1,1,2,0,0,30,0,180,90||"
     "#GPART#|GEAR3_TU02|8001|M,1,1,1,2,0,0,0,0,0,0||"
     "#GPART#|MOTOR3_D08|6005|P,1,1,1,2,225,6,-40,0,0,0||"
     "#GPART#|BOX3_KK2D08|6006|P,1,1,1,2,350,6,30,0,0,0||"
     "#GPART#|STH3_D08|6007|P,1,1,1,2,547,6,-40,0,0,0||"},
    // TI writer, flange pair: ABG3 TI06 with letter V: FLA TI06 (mode2 2) and FLA TI06/3, variant
    // TU02H. Output key TI06V (x 210, y 30, yo 4), 2y = 60. FLA 1: z = 8 - 60 = -52, angle3 180,
    // variant becomes TU02; FLA 2: z = -10, angle3 0. ZWV z = 25. Box base (4, -30): z = 40.
    {"TI06-31V/D08LA4 KK2 I",
     "#GPART#|FLANGE3_TI06|9002|P,1,2,1,2,0,0,-52,0,0,180||"
     "#GPART#|FLANGE3_TI06_3|9003|P,1,1,1,2,0,0,-10,0,0,0||"
     "#GPART#|SHAFT3_TI06|9004|P,1,1,1,2,0,0,25,0,180,90||"
     "#GPART#|GEAR3_TI06|9001|M,1,1,1,2,0,0,0,0,0,0||"
     "#GPART#|MOTOR3_D08|6005|P,1,1,1,2,215,4,-30,0,0,0||"
     "#GPART#|BOX3_KK2D08|6006|P,1,1,1,2,340,4,40,0,0,0||"
     "#GPART#|STH3_D08|6007|P,1,1,1,2,537,4,-30,0,0,0||"},
    // TU writer, torque arm: ABG5 TU04 with letters HO: side text "HO", seriesSide TUH, DMST offsets
    // of "TU04HO" (3, 4, 5); output key TU04 + L (O maps to L): x 240, y 45, yo 5, 2y = 90.
    // DMST (torque-arm key TU04): z = -6 + 5 - 90 = -91 (side not TUV), x 3, y 4, O: angle1 270.
    {"TU04-51HO/D08LA4 KK2 I",
     "#GPART#|SHAFT3_TU04|8102|P,1,1,1,2,0,0,28,0,180,90||"
     "#GPART#|GEAR3_TU04|8101|M,1,1,1,2,0,0,0,0,0,0||"
     "#GPART#|ARM3_TU04|8103|P,1,1,1,2,3,4,-91,270,0,0||"
     "#GPART#|MOTOR3_D08|6005|P,1,1,1,2,245,5,-45,0,0,0||"
     "#GPART#|BOX3_KK2D08|6006|P,1,1,1,2,370,5,25,0,0,0||"
     "#GPART#|STH3_D08|6007|P,1,1,1,2,567,5,-45,0,0,0||"},
    // TO writer, "FSH" pair: ABG2 TO40 with letters VH: FLA /2 for V, variant FSH and FLA /2 for H.
    // Output key TO40VH (x 230, y 35), 2y = 70. FLA 1 keeps z = -11, angle3 90 and clears the V
    // flag; FLA 2: z = 11 - 70 = -59, angle3 270. Master by the TO rule (always).
    {"TO40-21VH/D08LA4 KK2 I",
     "#GPART#|FLANGE3_TO40_2|9102|P,1,1,1,2,0,0,-11,0,0,90||"
     "#GPART#|FLANGE3_TO40_2|9102|P,1,1,1,2,0,0,-59,0,0,270||"
     "#GPART#|SHAFT3_TO40|9103|P,1,1,1,2,0,0,22,0,180,90||"
     "#GPART#|GEAR3_TO40|9101|M,1,1,1,2,0,0,0,0,0,0||"
     "#GPART#|MOTOR3_D08|6005|P,1,1,1,2,235,0,-35,0,0,0||"
     "#GPART#|BOX3_KK2D08|6006|P,1,1,1,2,360,0,35,0,0,0||"
     "#GPART#|STH3_D08|6007|P,1,1,1,2,557,0,-35,0,0,0||"},
};

using CADView3DTest = ivelt::testing::CADViewTest<CADView_3D>;

TEST_F(CADView3DTest, GoldenActionStrings) {
    for (const Golden& g : kGoldens) {
        SCOPED_TRACE(g.designation);
        EXPECT_EQ(result(g.designation), expected(g));
    }
}

TEST_F(CADView3DTest, MountingLetterAGivesError) { EXPECT_EQ(result("TE20-21A/D08LA4 KK2 III"), "#ERROR#"); }

TEST_F(CADView3DTest, PartWithoutDrawingGivesError) {
    auto other = ivelt::testing::makeFixtureFolder({}, "DELETE FROM GPart WHERE Id = 'STH' AND SubId = 'D08';");
    EXPECT_EQ(ivelt::testing::request<CADView_3D>(other.path(), kGoldens[0].designation), "#ERROR#");
}

TEST_F(CADView3DTest, FailuresThrow) {
    // A kind without Reihenfolge row; a separator in the designation.
    auto other = ivelt::testing::makeFixtureFolder({}, "DELETE FROM Reihenfolge WHERE Id = 'STH';");
    EXPECT_THROW(ivelt::testing::request<CADView_3D>(other.path(), kGoldens[0].designation), std::runtime_error);
    EXPECT_THROW(result("TE20-21/D08LA4 KK2 III|x"), std::runtime_error);
}

TEST_F(CADView3DTest, RequestWithoutPartsGivesHeaderOnly) { EXPECT_EQ(result(" I"), "#GROUP_3D#| I|"); }

// A decimal comma in the C++ and (when installed) the C locale leaves the "." in the output.
class CommaPunct : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
};

TEST_F(CADView3DTest, OutputKeepsThePointUnderACommaLocale) {
    std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const bool comma = ivelt::testing::setCommaLocale(LC_ALL);
    const std::string text = result(kGoldens[3].designation);
    std::setlocale(LC_ALL, "C");
    std::locale::global(saved);
    ASSERT_TRUE(comma) << "the comma locale of the build folder";
    EXPECT_EQ(text, expected(kGoldens[3]));
}

TEST_F(CADView3DTest, CommandLinePrintsTheGoldens) {
    const auto program = meru::testing::binDir() / "gearmotorview";
    for (const Golden& g : kGoldens) {
        SCOPED_TRACE(g.designation);
        auto r = meru::process::run(program, {"--3d", "--path", fixture.folder.path().string(), g.designation});
        EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
        EXPECT_EQ(r.out, expected(g) + "\n");
    }
    // The comma locale in the environment of the command changes nothing either.
    meru::process::SpawnOptions options;
    options.env = {{"LC_ALL", ivelt::testing::kCommaLocale},
                   {"LANG", ivelt::testing::kCommaLocale},
                   {"LOCPATH", ivelt::testing::kCommaLocalePath}};
    auto r = meru::process::run(program, {"--3d", "--path", fixture.folder.path().string(), kGoldens[3].designation},
                                options);
    EXPECT_EQ(r.out, expected(kGoldens[3]) + "\n");
}

}  // namespace cadview3d_test
