// Requests of CADView_2D on the fixture database (tests/data/db2d_*.sql). Every expected string is
// worked out by hand from the composition rules; the derivation stands beside each case.
#include <gtest/gtest.h>
#include <stdexcept>

#include "cadview_fixture.h"
#include "ivelt/cadview.h"
#include "meru/automation.h"
#include "meru/fs.h"
#include "meru/process.h"
#include "meru/testing/support.h"
#include "view_database.h"

namespace cadview2d_test {

using ivelt::CADView_2D;

using ivelt::testing::Golden;

// The answer to a golden's designation.
std::string expected(const Golden& g) { return ivelt::testing::answer("#GROUP#", g); }

// Shorthands used below: pos = Reihenfolge.Position, xL = running chain position, d = terminal-box
// distance = adapter y + motor yo + motor y / 2, yA = y of the first main part.
const Golden kGoldens[] = {
    // TA, view V. Parts: ZWV TA30 (lookup V), ABG2 TA30, FLA TA30/2 (no letters), KLK KK2Q06, MOT Q06,
    // STH Q06. Sorted by pos: FLA 30, ZWV 40, ABG2 50, MOT 80, KLK 85, STH 90.
    // FLA x = xo 15; ZWV x = xo -40; ABG2 first main x = 0, xL = 200; MOT x = 5 + 200 = 205,
    // xL = 5 + 300 + 200 = 505, xMotor 200; KLK x = xo 120, V/IV: y = -d = -(0 + 10 + 100/2) = -60;
    // STH x = 2 + 505 = 507, angle from GPart 90. Box x += xMotor: 320. Reversed on output.
    {"TA30-21/Q06LA4 KK2 IV V",
     "#GPART#|STH_Q06|1007|P,2,1,1,2, 507, 0, 90||"
     "#GPART#|BOX_KK2Q06|1006|P,2,1,1,2, 320,-60, 0||"
     "#GPART#|MOTOR_Q06|1005|P,2,1,1,2, 205, 0, 0||"
     "#GPART#|GEAR_TA30|1001|M,2,1,1,2, 0, 0, 0||"
     "#GPART#|SHAFT_TA30|1002|P,2,1,1,2,-40, 0, 0||"
     "#GPART#|FLANGE_TA30_2|1003|P,2,1,1,2, 15, 0, 0||"},
    // TA, view V with backstop RR: BLH Q06 and RSP Q06 both pos 90 keep their order (BLH, RSP) in
    // the sort and are reversed on output. BLH x = 0 + 505, xL = 545; RSP x = 3 + 545 = 548.
    {"TA30-21/Q06LA4/RR KK2 IV V",
     "#GPART#|BACKSTOP_Q06|1013|P,2,1,1,2, 548, 0, 0||"
     "#GPART#|COVER_Q06|1012|P,2,1,1,2, 505, 0, 0||"
     "#GPART#|BOX_KK2Q06|1006|P,2,1,1,2, 320,-60, 0||"
     "#GPART#|MOTOR_Q06|1005|P,2,1,1,2, 205, 0, 0||"
     "#GPART#|GEAR_TA30|1001|M,2,1,1,2, 0, 0, 0||"
     "#GPART#|SHAFT_TA30|1002|P,2,1,1,2,-40, 0, 0||"
     "#GPART#|FLANGE_TA30_2|1003|P,2,1,1,2, 15, 0, 0||"},
    // TA, view V, adapter motor QXE07 (size 7: adapter part QXE Q07, key Q07). Sorted: ..., MOT 80,
    // QXE 83, KLK 85, STH 90. MOT x = 205, xL = 5 + 310 + 200 = 515. QXE x = xo 100,
    // y = -(0 + 10 + 110/2) = -65, then adapter y = 8; KLK x = 125, y = -(8 + 10 + 55) = -73.
    // Correction: adapter x = 125 + 200 = 325, box x = 100 + 125 + 200 = 425. STH x = 2 + 515.
    {"TA30-21/QXE07LA4 KK2 IV V",
     "#GPART#|STH_Q07|1017|P,2,1,1,2, 517, 0, 90||"
     "#GPART#|BOX_KK2Q07|1016|P,2,1,1,2, 425,-73, 0||"
     "#GPART#|ADAPTER_Q07|1015|P,2,1,1,2, 325,-65, 0||"
     "#GPART#|MOTOR_Q07|1014|P,2,1,1,2, 205, 0, 0||"
     "#GPART#|GEAR_TA30|1001|M,2,1,1,2, 0, 0, 0||"
     "#GPART#|SHAFT_TA30|1002|P,2,1,1,2,-40, 0, 0||"
     "#GPART#|FLANGE_TA30_2|1003|P,2,1,1,2, 15, 0, 0||"},
    // TA, view H, brake E050B2HA on Q08. Brake BRE, code E050; motor key Q08E050, add-on key
    // Q08E050HL; HLA E050 (HL for "050-150": view V, pos 97); BLH Q08 but no brake part (Q08 is a
    // small motor). SYSD row TA30/Q08: cover SD30, yoGetriebe 5. KLK (H, III): box view V, but KK in
    // H/III gives view H; motor view V, turned 180 (box view not H in a view-H drawing).
    // Sorted: FLA, ZWV, ABG2, SYSD 70, MOT 80, KLK 85, BLH 90, HLA 97.
    // x: FLA 15, ZWV -40, ABG2 0 (xL 200), SYSD 0 + 200 (xL 210), MOT 5 + 210 = 215 (xMotor 210,
    // xL 535), KLK 130 (-> 130 + 210 = 340), BLH 0 + 535 (xL 575, brake end 575),
    // HLA -30 + 575 = 545. KLK: H/III y = 0; H view with position III and no box option: mode 2.
    // Third pass: HLA with HL "0" view V on Q08 without BLHA: 97 - 35 = 62; add-on key ends in HL,
    // HL "050-150" view V: + 10 = 72 -> sorted before MOT. Fourth pass: + yoGetriebe 5 for HLA,
    // MOT, KLK, BLH. View H: reversed and x negated.
    {"TA30-21/Q08LA4/E050B2HA KK2 III H",
     "#GPART#|COVER_Q08|1011|P,7,1,1,2,-535, 5, 0||"
     "#GPART#|BOX_KK2Q08|1009|P,7,2,1,2,-340, 5, 0||"
     "#GPART#|MOTOR_Q08|1008|P,2,1,1,2,-215, 5, 180||"
     "#GPART#|RELEASE_E050|1010|P,2,1,1,2,-545, 5, 0||"
     "#GPART#|COVER_SD30|1004|P,7,1,1,2,-200, 0, 0||"
     "#GPART#|GEAR_TA30|1001|M,7,1,1,2, 0, 0, 0||"
     "#GPART#|SHAFT_TA30|1002|P,7,1,1,2, 40, 0, 0||"
     "#GPART#|FLANGE_TA30_2|1003|P,7,1,1,2,-15, 0, 0||"},
    // TE, view L (end view, not reversed). FUG1 TE20 (first digit 1, series TE), ZWV TE20 (lookup L:
    // angle 90). Motor Q08 L/III: angle 180. TE parts off the main part stay at x = 0;
    // KLK L/III: x = -d - yA = -(0 + 10 + 60) - 0 = -70, angle 180.
    {"TE20-11/Q08LA4 KK2 III L",
     "#GPART#|SHAFT_TE20|2002|P,4,1,1,2, 0, 0, 90||"
     "#GPART#|GEAR_TE20|2001|M,4,1,1,2, 0, 0, 0||"
     "#GPART#|MOTOR_Q08|1008|P,4,1,1,2, 0, 0, 180||"
     "#GPART#|BOX_KK2Q08|1009|P,4,1,1,2,-70, 0, 180||"
     "#GPART#|STH_Q08|1020|P,4,1,1,2, 0, 0, 90||"},
    // TE, view V, ABG3 TE06 (no flange for TE06), ZWV and ZWH (second digit 3). ZWH TE06 (key not TI/TU/TO):
    // x = xo + xGetriebe = 18 + 150 = 168, chain unchanged. ABG3 TE06 without double gear: ZWV
    // nudged by 0.5: -20 + 0.5 = -19.5. MOT x = 5 + 150 = 155 (xL 455), box 120 + 150 = 270.
    {"TE06-33/Q06LA4 KK2 IV V",
     "#GPART#|STH_Q06|1007|P,2,1,1,2, 457, 0, 90||"
     "#GPART#|BOX_KK2Q06|1006|P,2,1,1,2, 270,-60, 0||"
     "#GPART#|MOTOR_Q06|1005|P,2,1,1,2, 155, 0, 0||"
     "#GPART#|SHAFT_H_TE06|2005|P,2,1,1,2, 168, 0, 0||"
     "#GPART#|GEAR_TE06|2003|M,2,1,1,2, 0, 0, 0||"
     "#GPART#|SHAFT_TE06|2004|P,2,1,1,2,-19.5, 0, 0||"},
    // TI, view R (end view). yA = 50 (ABG2 TI50 y), yoAbtrieb 4. FLA x = xo 12, ZWV x = xo -35,
    // ABG2 x = 0; MOT, KLK, STH x = yA = 50. KLK R/III: d = 0 + 10 + 50 = 60, x = yA + d = 110,
    // angle 180 (no correction: xMotor stays 0). Motor R/III angle 180. Fourth pass: + 4 on MOT,
    // KLK, STH.
    {"TI50-21/Q06LA4 KK2 III R",
     "#GPART#|STH_Q06|1007|P,5,1,1,2, 50, 4, 90||"
     "#GPART#|BOX_KK2Q06|1006|P,5,1,1,2, 110, 4, 180||"
     "#GPART#|MOTOR_Q06|1005|P,5,1,1,2, 50, 4, 180||"
     "#GPART#|GEAR_TI50|3001|M,5,1,1,2, 0, 0, 0||"
     "#GPART#|SHAFT_TI50|3002|P,5,1,1,2,-35, 0, 0||"
     "#GPART#|FLANGE_TI50_2|3003|P,5,1,1,2, 12, 0, 0||"},
    // TU, view O (side view, cross placement by xo). yA = 60, pos ABG0 = 50. FLA and ZWV (key TU)
    // x = 0, y = xo (14, -30); ABG2 x = 0, y = 0 (50 not < 50); MOT x = 5 + 260 = 265 (xL 565),
    // y = yA; KLK O/II: y = yA = 60, x = 120 + 260 = 380; STH x = 2 + 565 = 567, y = yA.
    // Motor and box take the box view V (2). No offsets in view O.
    {"TU30-21/Q06LA4 KK2 II O",
     "#GPART#|STH_Q06|1007|P,3,1,1,2, 567, 60, 90||"
     "#GPART#|BOX_KK2Q06|1006|P,2,1,1,2, 380, 60, 0||"
     "#GPART#|MOTOR_Q06|1005|P,2,1,1,2, 265, 60, 0||"
     "#GPART#|GEAR_TU30|4001|M,3,1,1,2, 0, 0, 0||"
     "#GPART#|SHAFT_TU30|4002|P,3,1,1,2, 0,-30, 0||"
     "#GPART#|FLANGE_TU30_2|4003|P,3,1,1,2, 0, 14, 0||"},
    // TU03 with letter V in view R: the FSH/FSV pair (FLA TU03 mode 2, FLA TU03/3), both turned by
    // 180 for R; both take the FLA position 30 and keep their order. Main key Q06/TU03V (motor size,
    // "/", key, first letter): yA = 55. The first flange is mirrored (FSH, key TU03):
    // x = xo - 2 yA = 10 - 110 = -100, and empties the flange marker, so the second is not:
    // x = xo = 12. ZWV x = -30; MOT, STH x = yA = 55; KLK R/III: x = 55 + 60 = 115, angle 180.
    {"TU03-31V/Q06LA4 KK2 III R",
     "#GPART#|STH_Q06|1007|P,5,1,1,2, 55, 0, 90||"
     "#GPART#|BOX_KK2Q06|1006|P,5,1,1,2, 115, 0, 180||"
     "#GPART#|MOTOR_Q06|1005|P,5,1,1,2, 55, 0, 180||"
     "#GPART#|GEAR_TU03|4004|M,5,1,1,2, 0, 0, 0||"
     "#GPART#|SHAFT_TU03|4005|P,5,1,1,2,-30, 0, 0||"
     "#GPART#|FLANGE_TU03_3|4007|P,5,1,1,2, 12, 0, 180||"
     "#GPART#|FLANGE_TU03|4006|P,5,2,1,2,-100, 0, 180||"},
    // TU, view X (end view for TU; not reversed). xGetriebe 0, yA 60. FLA x = -xo = -14 (view 4),
    // ZWV x = 30 (view 7 for ZWV in X), ABG2 x = 0; MOT, KLK, STH x = -yA = -60. Motor X/II:
    // box view L, angle 90. KLK as in L/II: y = d = 60, angle 90.
    {"TU30-21/Q06LA4 KK2 II X",
     "#GPART#|FLANGE_TU30_2|4003|P,4,1,1,2,-14, 0, 0||"
     "#GPART#|SHAFT_TU30|4002|P,7,1,1,2, 30, 0, 0||"
     "#GPART#|GEAR_TU30|4001|M,4,1,1,2, 0, 0, 0||"
     "#GPART#|MOTOR_Q06|1005|P,4,1,1,2,-60, 0, 90||"
     "#GPART#|BOX_KK2Q06|1006|P,4,1,1,2,-60, 60, 90||"
     "#GPART#|STH_Q06|1007|P,4,1,1,2,-60, 0, 90||"},
    // TO, view U (mirror of O). ABG3 TO40 with ZWV and ZWH (second digit 3); FLA TO40/3. yA = 40. FLA y = -xo = -11,
    // ZWV y = 25; ZWH is mirrored: y = -xo - 2 yA = -22 - 80 = -102; ABG3 y = 0; MOT y = -yA = -40,
    // x = 5 + 270 = 275 (xL 575); KLK U/I: y = d - yA = 60 - 40 = 20, x = 120 + 270 = 390;
    // STH x = 577, y = -40.
    {"TO40-33/Q06LA4 KK2 I U",
     "#GPART#|STH_Q06|1007|P,6,1,1,2, 577,-40, 90||"
     "#GPART#|BOX_KK2Q06|1006|P,2,1,1,2, 390, 20, 0||"
     "#GPART#|MOTOR_Q06|1005|P,2,1,1,2, 275,-40, 0||"
     "#GPART#|SHAFT_H_TO40|5003|P,6,1,1,2, 0,-102, 0||"
     "#GPART#|GEAR_TO40|5001|M,6,1,1,2, 0, 0, 0||"
     "#GPART#|SHAFT_TO40|5002|P,6,1,1,2, 0, 25, 0||"
     "#GPART#|FLANGE_TO40_3|5004|P,6,1,1,2, 0,-11, 0||"},
    // TE double gear TE40G06 (Doppelgetriebe: cover SDD40, intermediate ZD40, pre-gear ABG3 TE04,
    // yoGetriebe 7); cover of the pre-gear SD04 (SYSD TE04/Q06, yoSystemdeckel 2). Order: the second
    // ABG3 50 + 16 = 66, the second SYSD 70 + 7 = 77: FLA 30, ZWV 40, ABG3 TE40 50, ABG3 TE04 66,
    // SYSD SDD40 70, ZD 75, SYSD SD04 77, MOT 80, KLK 85, STH 90 (ZD's + 2 of the third pass does
    // not re-sort). x: FLA 13, ZWV -20, ABG3 TE40 0 (xL 250), ABG3 TE04 0 + 250 (xL 400),
    // SDD40 400 (xL 410), ZD 1 + 410 = 411 (xL 416), SD04 416 (xL 424), MOT 5 + 424 = 429
    // (xL 729), KLK 120 + 424 = 544, STH 2 + 729 = 731. y: yoGetriebe 7 on the pre-gear (after
    // the master), ZD, SD04 (after a cover), MOT, KLK, STH; yoSystemdeckel 2 (after a cover) on
    // MOT, KLK, STH: KLK -60 + 9 = -51. No ZWV nudge with a double gear.
    {"TE40G06-31/Q06LA4 KK2 IV V",
     "#GPART#|STH_Q06|1007|P,2,1,1,2, 731, 9, 90||"
     "#GPART#|BOX_KK2Q06|1006|P,2,1,1,2, 544,-51, 0||"
     "#GPART#|MOTOR_Q06|1005|P,2,1,1,2, 429, 9, 0||"
     "#GPART#|COVER_SD04|2011|P,2,1,1,2, 416, 7, 0||"
     "#GPART#|INTERMEDIATE_ZD40|2010|P,2,1,1,2, 411, 7, 0||"
     "#GPART#|COVER_SDD40|2009|P,2,1,1,2, 400, 0, 0||"
     "#GPART#|GEAR_TE04|2012|P,2,1,1,2, 250, 7, 0||"
     "#GPART#|GEAR_TE40|2006|M,2,1,1,2, 0, 0, 0||"
     "#GPART#|SHAFT_TE40|2007|P,2,1,1,2,-20, 0, 0||"
     "#GPART#|FLANGE_TE40_3|2008|P,2,1,1,2, 13, 0, 0||"},
    // Motor only (no series code): MOT Q06 and STH; box V/IV.
    {"Q06LA4 KK2 IV V",
     "#GPART#|STH_Q06|1007|P,2,1,1,2, 307, 0, 90||"
     "#GPART#|BOX_KK2Q06|1006|P,2,1,1,2, 120,-60, 0||"
     "#GPART#|MOTOR_Q06|1005|P,2,1,1,2, 5, 0, 0||"},
};

using CADView2DTest = ivelt::testing::CADViewTest<CADView_2D>;

TEST_F(CADView2DTest, GoldenActionStrings) {
    for (const Golden& g : kGoldens) {
        SCOPED_TRACE(g.designation);
        EXPECT_EQ(result(g.designation), expected(g));
    }
}

TEST_F(CADView2DTest, RepeatedAndFreshRequestsAgree) {
    CADView_2D view;
    view.Path(fixture.path());
    view.Parameter("TA30-21/Q08LA4/E050B2HA KK2 III H");
    const std::string first = view.Result();
    EXPECT_EQ(view.Result(), first);
    view.Parameter("TE20-11/Q08LA4 KK2 III L");
    view.Result();
    view.Parameter("TA30-21/Q08LA4/E050B2HA KK2 III H");
    EXPECT_EQ(view.Result(), first);
}

TEST_F(CADView2DTest, PartWithoutDrawingGivesError) {
    // No GPart row for STH Q05.
    EXPECT_EQ(result("TA30-21/Q05LA4 KK2 IV V"), "#ERROR#");
    // A class name that is empty counts the same.
    auto other =
        ivelt::testing::makeFixtureFolder("UPDATE GPart SET Klassenname = '' WHERE Id = 'STH' AND SubId = 'Q06';");
    EXPECT_EQ(ivelt::testing::request<CADView_2D>(other.path(), "TA30-21/Q06LA4 KK2 IV V"), "#ERROR#");
}

TEST_F(CADView2DTest, FailedRequestsThrowAndReleaseTheDatabase) {
    // No KLK row for V/I; a quote finds nothing (fails like a missing row); no view letter.
    for (const char* d : {"TA30-21/Q06LA4 KK2 I V", "TA30-21/Q06LA4 KK2 IV '", "TA30-21/Q06LA4 KK2"}) {
        SCOPED_TRACE(d);
        EXPECT_THROW(result(d), std::runtime_error);
    }
    // The database was closed on the failed paths: a later request runs.
    EXPECT_EQ(result("Q06LA4 KK2 IV V").substr(0, 7), "#GROUP#");
}

TEST_F(CADView2DTest, RefusesSeparatorsAndMissingFolders) {
    for (const char* d : {"TA30-21/Q06LA4 KK2 IV V|#GPART#", "TA30-21/Q06LA4\nKK2 IV V"}) {
        EXPECT_THROW(result(d), std::runtime_error);
    }
    CADView_2D view;
    view.Path(fixture.folder.path().string());  // no trailing separator
    view.Parameter("Q06LA4 KK2 IV V");
    EXPECT_THROW(view.Result(), std::runtime_error);
}

TEST_F(CADView2DTest, SecondConcurrentRequestOnTheFileFails) {
    ivelt::ViewDatabase held(fixture.folder.path() / "DB_2D.MDB");
    try {
        result("Q06LA4 KK2 IV V");
        FAIL() << "second request ran";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("in use"), std::string::npos) << e.what();
    }
}

TEST_F(CADView2DTest, RequestWithoutPartsGivesHeaderOnly) {
    // "XX" is no series code and the group is no motor: nothing to draw.
    EXPECT_EQ(result(" V"), "#GROUP#| V|");
}

TEST_F(CADView2DTest, CreatedThroughTheAutomationFactory) {
    meru::automation::Factory factory;
    ivelt::registerAutomationClasses(factory);
    auto view = factory.create("CADView_2D");
    ASSERT_TRUE(view);
    std::string value, error;
    ASSERT_TRUE(view->put("Path", fixture.path()));
    ASSERT_TRUE(view->put("Parameter", "Q06LA4 KK2 I V"));
    EXPECT_FALSE(view->get("Result", value, &error));  // no KLK row for V/I
    EXPECT_NE(error.find("no current record"), std::string::npos) << error;
    ASSERT_TRUE(view->put("Parameter", kGoldens[0].designation));
    ASSERT_TRUE(view->get("Result", value, &error)) << error;
    EXPECT_EQ(value, expected(kGoldens[0]));
}

TEST_F(CADView2DTest, CommandLinePrintsTheGoldens) {
    const auto program = meru::testing::binDir() / "gearmotorview";
    for (const Golden& g : kGoldens) {
        SCOPED_TRACE(g.designation);
        auto r = meru::process::run(program, {"--path", fixture.folder.path().string(), g.designation});
        EXPECT_TRUE(r.status.exitedWith(0)) << r.err;
        EXPECT_EQ(r.out, expected(g) + "\n");
    }
    auto bad = meru::process::run(program, {"--path", fixture.folder.path().string(), "TA30-21/Q06LA4 KK2 I V"});
    EXPECT_TRUE(bad.status.exitedWith(1));
    EXPECT_TRUE(bad.out.empty());
    EXPECT_NE(bad.err.find("no current record"), std::string::npos) << bad.err;
}

// Bad command lines and failed requests: exit code, what stays on stdout (the server's answer as
// it stands) and the reason on stderr.
TEST_F(CADView2DTest, CommandLineFailuresExitNonZeroAndSayWhy) {
    const auto program = meru::testing::binDir() / "gearmotorview";
    const std::string dir = fixture.folder.path().string();
    const auto fifoFolder = meru::fs::RunFolder::create("gearmotorview");
    meru::testing::makeFifo(*fifoFolder / "DB_2D.MDB");
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* out;  // stdout begins with this
        std::string err;  // stderr holds this
    } cases[] = {
        {{"--help"}, 0, "usage: gearmotorview", ""},
        {{}, 2, "", "usage: gearmotorview"},
        {{"--path", dir}, 2, "", "usage:"},
        {{"--bogus", "--path", dir, "X"}, 2, "", "usage:"},
        {{"--path", dir, "TA30-21/Q05LA4 KK2 IV V"}, 1, "#ERROR#\n", "no drawing for 'TA30-21/Q05LA4 KK2 IV V'"},
        {{"--path", dir, "TA30-21/Q06LA4 KK2 I V"}, 1, "", "no current record"},
        {{"--path", dir + "/missing", "TA30-21/Q06LA4 KK2 IV V"}, 1, "", "gearmotorview: "},
        // A FIFO as the view database (or as the folder) is refused before it is opened: it
        // blocked the request for good.
        {{"--path", fifoFolder->path().string(), "TA30-21/Q06LA4 KK2 IV V"},
         1,
         "",
         "the view database '" + fifoFolder->path().string() + "/DB_2D.MDB' is a FIFO, not a regular file"},
        {{"--path", (*fifoFolder / "DB_2D.MDB").string(), "TA30-21/Q06LA4 KK2 IV V"}, 1, "", "gearmotorview: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        auto r = meru::process::run(program, c.args, {}, std::chrono::seconds(60));
        EXPECT_TRUE(r.status.exitedWith(c.exit)) << r.out << r.err;
        EXPECT_EQ(r.out.rfind(c.out, 0), 0u) << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

}  // namespace cadview2d_test
