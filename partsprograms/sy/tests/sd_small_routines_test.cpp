// The SD views' small routines, called directly by the series' watched parts library with their
// arguments from V(11) on: the rectangle behind a point with its axis line, the four-sided outline,
// and the two routines that turn two points about the origin (their results written out).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "../tests/sy_watch.h"
#include "parttest/family_table.h"

namespace {

using parttest::Extents;
using parttest::kRefused;

parttest::Series direct() {
    parttest::Series s = sywatch::watched();
    s.records = false;
    return s;
}

// The rectangle 40 long behind the point, 20 high, its axis line 1.3 x 20 each way from x = -20
// (0.15 x 40 beyond both ends); L2 = 10 moves the line's middle to -15 and lengthens it to 1.3 x 25.
const parttest::Table
    kRect("SIL_RECT_REAR_AXIS",
          {{.values = "SD-SMALL", .code = 21, .counts = {{"LINE w2 f5", 1}}, .extents = Extents{-46, -10, 6, 10}},
           {.values = "SD-SMALL",
            .label = "ahead",
            .changes = "V(13) = 10",
            .code = 21,
            .extents = Extents{-47.5, -10, 17.5, 10}}},
          direct());
PARTTEST_FAMILY_TABLE(IVSYSD_SilRect, kRect);

// The outline through (0, 0), (30, 0), (40, 20), (10, 20); the points out of
// order give the crossed outline the lines follow.
const parttest::Table kQuad("SIL_QUAD_4PNT",
                            {{.values = "SD-SMALL",
                              .changes = "V(11) = 0\nV(12) = 0\nV(13) = 30\nV(14) = 0\nV(15) = 40\nV(16) = 20\n"
                                         "V(17) = 10\nV(18) = 20",
                              .code = 21,
                              .counts = {{"LINE", 4}},
                              .extents = Extents{0, 0, 40, 20}}},
                            direct());
PARTTEST_FAMILY_TABLE(IVSYSD_SilQuad, kQuad);

// The turned points by (A or R, B, THETA). THETA = 0: X1 = X2 = |A|, Y1 = Y2 = |B|/2, and -A gives
// the same; THETA = 90: the axes swap (up to the single-precision degree factor); a negative B
// swaps the two points. The chord of 30 on the radius 25 at 30 degrees: beta = asin(0.6), its ends
// at 25 (cos, sin)(30 deg +- beta).
struct Turn {
    const char* routine;
    const char* label;
    double a, b, theta, x1, x2, y1, y2;
};
const double kT30 = 30 * 0.01745329238474369, kBeta = std::asin(0.6);
const Turn kTurns[] = {
    {"CORNER_PAIR_ROT_XY", "zero", 40, 20, 0, 40, 40, 10, 10},
    {"CORNER_PAIR_ROT_XY", "minusA", -40, 20, 0, 40, 40, 10, 10},
    {"CORNER_PAIR_ROT_XY", "quarter", 40, 20, 90, 10, 10, 40, 40},
    {"CORNER_PAIR_ROT_XY", "minusB", 40, -20, 30, 40 * std::cos(kT30) + 10 * std::sin(kT30),
     40 * std::cos(kT30) - 10 * std::sin(kT30), std::fabs(40 * std::sin(kT30) - 10 * std::cos(kT30)),
     40 * std::sin(kT30) + 10 * std::cos(kT30)},
    {"CHORD_ENDS_ROT_XY", "chord", 25, 30, 30, 25 * std::cos(kT30 + kBeta), 25 * std::cos(kT30 - kBeta),
     25 * std::sin(kT30 + kBeta), 25 * std::fabs(std::sin(kT30 - kBeta))},
    {"CHORD_ENDS_ROT_XY", "zero", 25, 30, 0, 20, 20, 15, 15},
};

std::string changes(const Turn& t) {
    char text[160];
    std::snprintf(text, sizeof text, "V(11) = %.17g\nV(12) = %.17g\nV(13) = %.17g", t.a, t.b, t.theta);
    return text;
}

parttest::Table turnTable(const char* routine, std::vector<parttest::Row> refused) {
    std::vector<parttest::Row> rows;
    for (const Turn& t : kTurns)
        if (std::string(t.routine) == routine)
            rows.push_back({.values = "SD-SMALL", .label = t.label, .changes = changes(t), .code = 21});
    for (auto& r : refused) rows.push_back(r);
    return {routine, rows, direct()};
}

// Outside the routines' domain: no direction at A = B = 0, a chord longer than the diameter.
const parttest::Table kCorners = turnTable(
    "CORNER_PAIR_ROT_XY",
    {{.values = "SD-SMALL",
      .label = "origin",
      .changes = "V(11) = 0\nV(12) = 0",
      .code = 21,
      .status = kRefused,
      .fault =
          "CORNER_PAIR_ROT_XY: CORNER_PAIR_ROT_XY: the corners (A, +-B/2) with A = 0 and B = 0 have no direction"}});
const parttest::Table kChords =
    turnTable("CHORD_ENDS_ROT_XY", {{.values = "SD-SMALL",
                                     .label = "long",
                                     .changes = "V(11) = 10\nV(12) = 21",
                                     .code = 21,
                                     .status = kRefused,
                                     .fault = "CHORD_ENDS_ROT_XY: CHORD_ENDS_ROT_XY: the chord B = 21 does not fit the "
                                              "circle of radius R = 10"}});

// Refused: the message of the failure path and no results written.
TEST(IVSYSD_Turned, AbsoluteCoordinatesOfTheTurnedPoints) {
    for (const Turn& t : kTurns) {
        const parttest::Table& table = std::string(t.routine) == "CHORD_ENDS_ROT_XY" ? kChords : kCorners;
        const parttest::Result& r = table.result("SD-SMALL", 21, t.label);
        EXPECT_TRUE(r.completed) << r.failure;
        EXPECT_EQ(r.faults(), "") << t.routine << " " << t.label;
        const std::string& err = r.err;
        double got[4] = {-1, -1, -1, -1};
        const size_t at = err.find("turned points ");
        ASSERT_NE(at, std::string::npos) << t.routine << " " << t.label;
        ASSERT_EQ(std::sscanf(err.c_str() + at, "turned points %lf %lf %lf %lf", got, got + 1, got + 2, got + 3), 4);
        const double want[4] = {t.x1, t.x2, t.y1, t.y2};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << t.routine << " " << t.label << " " << i;
    }
    for (const parttest::Table* table : {&kCorners, &kChords})
        for (const parttest::Row& row : table->rows())
            if (row.status == kRefused) {
                const parttest::Result& r = table->result(row.values, row.code, row.label);
                EXPECT_NE(r.err.find(row.fault), std::string::npos) << r.err;
                EXPECT_EQ(r.err.find("turned points"), std::string::npos) << r.err;
            }
}

}  // namespace
