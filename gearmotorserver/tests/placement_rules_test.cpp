// Placement rules of the 2D and 3D writers that the main goldens do not reach: the torque arm's
// offsets (side view, mirrored and plain in the views O and U), the foot plate's x, a view-H part
// in a front-view drawing, the hand release beside a flange cover (option FB), the TA order bumps
// of view U, the pre-stage's height offset, and in 3D the brake and hand-release angles, the hand
// release beside a flange cover, the intermediate cover of a double gear and the pre-stage. The rows below join the
// standard fixture; every expected value is worked out by hand beside its case.
#include <gtest/gtest.h>

#include "cadview_fixture.h"
#include "ivelt/cadview.h"

namespace {

using ivelt::CADView_2D;
using ivelt::CADView_3D;
using ivelt::testing::Golden;

// 2D: TI40 as foot-mounted (ABG1) and shaft-mounted (ABG5) unit with foot plate and torque arm;
// the flange cover and its hand release; a TA80 unit for view U.
const char* kRows2D = R"sql(
INSERT INTO GPart VALUES
  ('ABG1', 'TI40L', 230, 0, 45, 0, NULL, 'GEAR_TI40_1', '3101', 0),
  ('FPL', 'TI40', 0, 6, 0, 0, NULL, 'FOOT_TI40', '3102', 0),
  ('ABG5', 'TI40R', 240, 0, 45, 4, NULL, 'GEAR_TI40_5R', '3103', 0),
  ('ABG5', 'TI40H', 240, 0, 45, 4, NULL, 'GEAR_TI40_5H', '3105', 0),
  ('DMST', 'TI40', 0, 6, 0, 0, NULL, 'ARM_TI40', '3104', 0),
  ('FLHB', 'Q06', 30, 1, 0, 0, NULL, 'FLANGE_COVER_Q06', '1021', 0),
  ('HLA', 'Q06E050', 0, -12, 0, 0, NULL, 'RELEASE_Q06E050', '1022', 0),
  ('ABG2', 'TA80', 300, 0, 0, 0, 10, 'GEAR_TA80', '1101', 0),
  ('ZWH', 'TA80', 0, 25, 0, 0, NULL, 'SHAFT_H_TA80', '1102', 0),
  ('FLA', 'TA80/2', 0, 16, 0, 0, NULL, 'FLANGE_TA80_2', '1103', 0),
  ('ZWV', 'TA80', 0, -45, 0, 0, NULL, 'SHAFT_TA80', '1104', 0),
  ('VOR', 'TI50', 30, 3, 0, 6, NULL, 'PRESTAGE_TI50', '3106', 0);
INSERT INTO Reihenfolge VALUES ('ABG1', 50), ('ABG5', 50), ('FLHB', 88), ('VOR', 55);
INSERT INTO FPL VALUES ('V', 'TI40L', 'H', 35, 0, 1, 2);
INSERT INTO DMST VALUES
  ('V', 'TIR', 'H', 65, 0, 7, 3), ('O', 'TIR', 'O', 65, 0, 7, 3),
  ('O', 'TIH', 'O', 65, 0, 7, 3), ('U', 'TIH', 'U', 65, 0, 7, 3);
INSERT INTO KLK VALUES ('U', 'IV', 'V', 'V', 0, 85);
INSERT INTO HL VALUES ('V', 'II', '0', 'R', 97, 0);
INSERT INTO ZWH VALUES ('U', 'TA', 'U', 60, 0);
INSERT INTO ZWV VALUES ('U', 'TA', 'U', 40, 0);
INSERT INTO FLA VALUES ('U', 'TA', 'U', 30, 0);
)sql";

const Golden kGoldens2D[] = {
    // Foot plate: sorted FPL 35 before ABG1 50; xGetriebe = x of ABG1 TI40L (key TI40 + the letter
    // L) = 230. The foot plate first goes along the chain as any part (x = 6 + 0, chain 6), then
    // takes FPL row TI40L: x = xo 1 + xGetriebe 230 = 231, y = yoFPL 2 (and again 2 in the fourth
    // pass). The main part comes next at the chain position 6. The foot plate's own view H in a
    // view-V drawing keeps its angle (a foot plate is not turned). Reversed on output.
    {"TI40-10L V",
     "#GPART#|GEAR_TI40_1|3101|M,2,1,1,2, 6, 0, 0||"
     "#GPART#|FOOT_TI40|3102|P,7,1,1,2, 231, 2, 0||"},
    // Torque arm, side view V: ABG5 TI40 with letter R (key TI40R), side R: dmstLage TIR, DMST row
    // (V, TIR): view H, xo 7, yo 3. The arm is placed by its own offset: x = 0 (key prefix TI) +
    // xoDMST 7; y = 0 + yoDMST 3, and it takes none of the fourth pass's offsets (yoAbtrieb 4).
    // View H in a view-V drawing: the arm keeps its angle.
    {"TI40-50R V",
     "#GPART#|ARM_TI40|3104|P,7,1,1,2, 7, 3, 0||"
     "#GPART#|GEAR_TI40_5R|3103|M,2,1,1,2, 0, 0, 0||"},
    // View O, side R: the arm is not mirrored: y = GPart xo 6 + yoDMST 3 = 9.
    {"TI40-50R O",
     "#GPART#|ARM_TI40|3104|P,3,1,1,2, 7, 9, 0||"
     "#GPART#|GEAR_TI40_5R|3103|M,3,1,1,2, 0, 0, 0||"},
    // View O, side H (dmstLage TIH): mirrored about the output shaft, yA = 45:
    // y = 2 yA - xo + yoDMST = 90 - 6 + 3 = 87. The main part: posABG0 50 is not below its 50: y 0.
    {"TI40-50H O",
     "#GPART#|ARM_TI40|3104|P,3,1,1,2, 7, 87, 0||"
     "#GPART#|GEAR_TI40_5H|3105|M,3,1,1,2, 0, 0, 0||"},
    // View U, the mirror image: y = xo - 2 yA + yoDMST = 6 - 90 + 3 = -81.
    {"TI40-50H U",
     "#GPART#|ARM_TI40|3104|P,6,1,1,2, 7,-81, 0||"
     "#GPART#|GEAR_TI40_5H|3105|M,6,1,1,2, 0, 0, 0||"},
    // Flange cover with hand release (option FB), box V/II, d = 0 + 10 + 100/2 = 60. Parts: FLA 30,
    // ZWV 40, ABG2 50, MOT 80, KLK 85, FLHB 88, HLA (key Q06E050, HL (V, II, "0"): view R) 97.
    // x: FLA 15, ZWV -40, ABG2 0 (chain 200), MOT 5 + 200 (xMotor 200, chain 505), KLK 120 + 200,
    // y = d; FLHB 1 + 505 = 506 (chain 536, brake end 536); HLA: -12 + 536, but beside the flange
    // cover x = xo + xMotor = -12 + 200 = 188. Third pass: HL view R with option FB: 97 - 20 = 77,
    // so the release sorts before the motor. Reversed on output.
    {"TA30-21/Q06LA4-FB/E050B2HA KK2 II V",
     "#GPART#|FLANGE_COVER_Q06|1021|P,2,1,1,2, 506, 0, 0||"
     "#GPART#|BOX_KK2Q06|1006|P,2,1,1,2, 320, 60, 0||"
     "#GPART#|MOTOR_Q06|1005|P,2,1,1,2, 205, 0, 0||"
     "#GPART#|RELEASE_Q06E050|1022|P,5,1,1,2, 188, 0, 0||"
     "#GPART#|GEAR_TA30|1001|M,2,1,1,2, 0, 0, 0||"
     "#GPART#|SHAFT_TA30|1002|P,2,1,1,2,-40, 0, 0||"
     "#GPART#|FLANGE_TA30_2|1003|P,2,1,1,2, 15, 0, 0||"},
    // TA in view U: the flange (30 + 13 = 43) now follows the shaft ZWV 40, and the rear shaft ZWH
    // (60 + 500) follows everything; the main part TA80 goes to 63. Reversed, ZWH is written first.
    // x: ZWV xo -45, FLA 16, ABG2 0 (chain 300), ZWH xo + xGetriebe = 25 + 300 (no chain step),
    // MOT 5 + 300 (chain 605), KLK 120 + 300, STH 2 + 605. Box U/IV: y = -yA = 0 (TA has no yA).
    {"TA80-23/Q06LA4 KK2 IV U",
     "#GPART#|SHAFT_H_TA80|1102|P,6,1,1,2, 325, 0, 0||"
     "#GPART#|STH_Q06|1007|P,6,1,1,2, 607, 0, 90||"
     "#GPART#|BOX_KK2Q06|1006|P,2,1,1,2, 420, 0, 0||"
     "#GPART#|MOTOR_Q06|1005|P,2,1,1,2, 305, 0, 0||"
     "#GPART#|GEAR_TA80|1101|M,6,1,1,2, 0, 0, 0||"
     "#GPART#|FLANGE_TA80_2|1103|P,6,1,1,2, 16, 0, 0||"
     "#GPART#|SHAFT_TA80|1104|P,6,1,1,2,-45, 0, 0||"},
    // Pre-stage "Z" on TI50 in the end view R: the part VOR (key TI50, the drawing's view R, order
    // 55) after ABG2 50; the cover key SD50Z of the Vorstufe row has no SYSD row, so no cover.
    // End view: VOR, MOT and STH stand at x = yA = 50, the box at yA + d = 110; y = 0 before the
    // fourth pass. Fourth pass: yoAbtrieb 4 on VOR, MOT, KLK, STH; the pre-stage's yo 6 on MOT,
    // KLK, STH but not on VOR itself: 4 + 6 = 10. Reversed on output.
    {"TI50Z-21/Q06LA4 KK2 III R",
     "#GPART#|STH_Q06|1007|P,5,1,1,2, 50, 10, 90||"
     "#GPART#|BOX_KK2Q06|1006|P,5,1,1,2, 110, 10, 180||"
     "#GPART#|MOTOR_Q06|1005|P,5,1,1,2, 50, 10, 180||"
     "#GPART#|PRESTAGE_TI50|3106|P,5,1,1,2, 50, 4, 0||"
     "#GPART#|GEAR_TI50|3001|M,5,1,1,2, 0, 0, 0||"
     "#GPART#|SHAFT_TI50|3002|P,5,1,1,2,-35, 0, 0||"
     "#GPART#|FLANGE_TI50_2|3003|P,5,1,1,2, 12, 0, 0||"},
};

TEST(PlacementRules2D, Goldens) {
    auto fixture = ivelt::testing::makeFixtureFolder(kRows2D);
    for (const Golden& g : kGoldens2D) {
        SCOPED_TRACE(g.designation);
        EXPECT_EQ(ivelt::testing::request<CADView_2D>(fixture.path(), g.designation),
                  ivelt::testing::answer("#GROUP#", g));
    }
}

// 3D: motor D09 with brake, flange cover and hand release; the TE40G06 double gear.
const char* kRows3D = R"sql(
INSERT INTO GPart VALUES
  ('MOT', 'D09', 330, 5, 130, 10, 0, NULL, 'MOTOR3_D09', '6021'),
  ('KLK', 'KK2D09', 0, 135, 0, 0, 0, NULL, 'BOX3_KK2D09', '6022'),
  ('BLH', 'D09', 40, 0, 0, 0, 0, NULL, 'COVER3_D09', '6023'),
  ('BRE', 'E050', 25, 2, 0, 0, 0, NULL, 'BRAKE3_E050', '6024'),
  ('HLA', 'E050', 0, -30, 0, 0, 0, NULL, 'RELEASE3_E050', '6025'),
  ('FLHB', 'D09', 30, 1, 0, 0, 0, NULL, 'FLANGE_COVER3_D09', '6026'),
  ('HLA', 'D09E050', 0, -12, 0, 0, 0, NULL, 'RELEASE3_D09E050', '6027'),
  ('ABG3', 'TE40', 250, 0, 0, 0, 0, NULL, 'GEAR3_TE40', '6031'),
  ('ZWV', 'TE40', 0, -20, 0, 0, 0, NULL, 'SHAFT3_TE40', '6032'),
  ('FLA', 'TE40/3', 0, 13, 0, 0, 0, NULL, 'FLANGE3_TE40_3', '6033'),
  ('SYSD', 'SDD40', 10, 0, 0, 0, 0, NULL, 'COVER3_SDD40', '6034'),
  ('ZD', 'ZD40', 5, 1, 0, 0, 0, NULL, 'INTERMEDIATE3_ZD40', '6035'),
  ('ABG3', 'TE04', 150, 0, 0, 0, 0, NULL, 'GEAR3_TE04', '6036'),
  ('SYSD', 'SD04', 8, 0, 0, 0, 0, NULL, 'COVER3_SD04', '6037'),
  ('VOR', 'TE20', 60, 4, 0, 6, 0, NULL, 'PRESTAGE3_TE20', '6038');
INSERT INTO Reihenfolge VALUES ('BLH', 90), ('BRE', 92), ('HLA', 97), ('FLHB', 88), ('ZD', 75), ('VOR', 55);
INSERT INTO Vorstufe VALUES ('TE20', 'SD20');
INSERT INTO Doppelgetriebe VALUES ('TE40G06', 7, 'SDD40', 'ZD40', 'TE04');
INSERT INTO SYSD VALUES ('TE04', 'D08', 2, 'SYSD', 'SD04');
)sql";

const Golden kGoldens3D[] = {
    // Brake E050 with hand release on D09, box III (d = 0 + 10 + 130/2 = 75). Parts: MOT 80, KLK 85,
    // BLH 90, BRE 92, HLA 97. MOT x = 5 (chain 335), angle2 180; KLK x = 135, z = -75, angle2 180,
    // mode2 2; BLH x = 335 (chain 375, brake end 375); BRE x = 2 + 375 (chain 402), angle2 by the
    // brake rule for III: 270; HLA x = -30 + 402 = 372 (no flange cover), angle2 for III: -90.
    {"D09LA4/E050B2HA KK2 III",
     "#GPART#|MOTOR3_D09|6021|P,1,1,1,2,5,0,0,0,180,0||"
     "#GPART#|BOX3_KK2D09|6022|P,1,2,1,2,135,0,-75,0,180,0||"
     "#GPART#|COVER3_D09|6023|P,1,1,1,2,335,0,0,0,0,0||"
     "#GPART#|BRAKE3_E050|6024|P,1,1,1,2,377,0,0,0,270,0||"
     "#GPART#|RELEASE3_E050|6025|P,1,1,1,2,372,0,0,0,-90,0||"},
    // The same brake behind a flange cover (FB) on a TE20 unit: FLHB (position set A: 180, mode2 2
    // in III) and HLA with the key motor + brake code D09E050. FLA 12, ZWV -20, ABG2 0 (chain 180),
    // MOT 5 + 180 (motor start 180, chain 515), KLK 135 + 180 = 315, FLHB 1 + 515 (chain 546),
    // HLA beside the flange cover: xo + motor start = -12 + 180 = 168, angle2 -90.
    {"TE20-21/D09LA4-FB/E050B2HA KK2 III",
     "#GPART#|FLANGE3_TE20_2|6003|P,1,1,1,2,12,0,0,0,0,0||"
     "#GPART#|SHAFT3_TE20|6002|P,1,1,1,2,-20,0,0,0,0,0||"
     "#GPART#|GEAR3_TE20|6001|M,1,1,1,2,0,0,0,0,0,0||"
     "#GPART#|MOTOR3_D09|6021|P,1,1,1,2,185,0,0,0,180,0||"
     "#GPART#|BOX3_KK2D09|6022|P,1,2,1,2,315,0,-75,0,180,0||"
     "#GPART#|FLANGE_COVER3_D09|6026|P,1,2,1,2,516,0,0,0,180,0||"
     "#GPART#|RELEASE3_D09E050|6027|P,1,1,1,2,168,0,0,0,-90,0||"},
    // Double gear TE40G06: Doppelgetriebe gives cover SDD40, intermediate cover ZD40 (its own key),
    // pre-gear ABG3 TE04 and yo 7; SYSD TE04/D08 the pre-gear's cover SD04 with yo 2. Order: FLA 30,
    // ZWV 40, ABG3 TE40 50, ABG3 TE04 50 + 16, SDD40 70, ZD 75, SD04 70 + 7, MOT 80, KLK 85, STH 90.
    // x: FLA 13, ZWV -20, TE40 0 (chain 250), TE04 250 (chain 400), SDD40 400 (410), ZD 1 + 410
    // (416), SD04 416 (424), MOT 5 + 424 (749), KLK 130 + 424, I: z = d = 70; STH 2 + 749.
    // y: 7 on the parts after the master and the first cover, 7 + 2 after the second cover.
    {"TE40G06-31/D08LA4 KK2 I",
     "#GPART#|FLANGE3_TE40_3|6033|P,1,1,1,2,13,0,0,0,0,0||"
     "#GPART#|SHAFT3_TE40|6032|P,1,1,1,2,-20,0,0,0,0,0||"
     "#GPART#|GEAR3_TE40|6031|M,1,1,1,2,0,0,0,0,0,0||"
     "#GPART#|GEAR3_TE04|6036|P,1,1,1,2,250,7,0,0,0,0||"
     "#GPART#|COVER3_SDD40|6034|P,1,1,1,2,400,0,0,0,0,0||"
     "#GPART#|INTERMEDIATE3_ZD40|6035|P,1,1,1,2,411,7,0,0,0,0||"
     "#GPART#|COVER3_SD04|6037|P,1,1,1,2,416,7,0,0,0,0||"
     "#GPART#|MOTOR3_D08|6005|P,1,1,1,2,429,9,0,0,0,0||"
     "#GPART#|BOX3_KK2D08|6006|P,1,1,1,2,554,9,70,0,0,0||"
     "#GPART#|STH3_D08|6007|P,1,1,1,2,751,9,0,0,0,0||"},
    // Pre-stage "Z" on TE20: VOR (order 55) after ABG2 50 is a chain part; the cover key SD20Z has
    // no SYSD row, so no cover and no cover offset. x: FLA 12, ZWV -20, ABG2 0 (chain 180),
    // VOR 4 + 180 = 184 (chain 180 + 60 + 4 = 244), MOT 5 + 244 = 249 (motor start 244, chain
    // 569), KLK 130 + 244 = 374 with III: z = -(10 + 120/2) = -70, STH 2 + 569. Pass 3: the
    // pre-stage's yo 6 on MOT, KLK, STH; VOR belongs to group A and keeps y 0.
    {"TE20Z-21/D08LA4 KK2 III",
     "#GPART#|FLANGE3_TE20_2|6003|P,1,1,1,2,12,0,0,0,0,0||"
     "#GPART#|SHAFT3_TE20|6002|P,1,1,1,2,-20,0,0,0,0,0||"
     "#GPART#|GEAR3_TE20|6001|M,1,1,1,2,0,0,0,0,0,0||"
     "#GPART#|PRESTAGE3_TE20|6038|P,1,1,1,2,184,0,0,0,0,0||"
     "#GPART#|MOTOR3_D08|6005|P,1,1,1,2,249,6,0,0,180,0||"
     "#GPART#|BOX3_KK2D08|6006|P,1,2,1,2,374,6,-70,0,180,0||"
     "#GPART#|STH3_D08|6007|P,1,1,1,2,571,6,0,0,0,0||"},
};

TEST(PlacementRules3D, Goldens) {
    auto fixture = ivelt::testing::makeFixtureFolder({}, kRows3D);
    for (const Golden& g : kGoldens3D) {
        SCOPED_TRACE(g.designation);
        EXPECT_EQ(ivelt::testing::request<CADView_3D>(fixture.path(), g.designation),
                  ivelt::testing::answer("#GROUP_3D#", g));
    }
}

}  // namespace
