// The shared 2D routines drawn in a part session through libtessaron: the nodes each leaves in
// the drawing document, and the written DXF read back by ezdxf.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "draw2d.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "part_session.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/shared2d.h"

namespace {

using tivrend::testing::Fix;
using tivrend::testing::PartSession;
using tivrend::testing::Point;
using Nodes = std::vector<std::string>;

// A line drawn after the routine shows the defaults it left.
void drawnLine(double x1, double y1, double x2, double y2) {
    int32_t a = Point(x1, y1), b = Point(x2, y2), drawn = 1;
    LIN2PT(&a, &b, &drawn);
}

void cross(double x, double y, double hx, double hy, int32_t mode, int32_t font = 5, int32_t width = 2) {
    int32_t p = Point(x, y);
    LIN_CENTER_CROSS(&p, &hx, &hy, &mode, &font, &width);
}

void threadEnd(int32_t mode) {
    int32_t p = Point(0, 0), font = 2, width = 3, lineWidth = 4, group = 0;
    double dc = 8, dn = 20;
    THREAD_END_VIEW(&p, &dc, &dn, &mode, &font, &width, &lineWidth, &group);
    Fix(group);
    drawnLine(30, 0, 40, 0);
}

using CylinderView = void (*)(int32_t*, int32_t*, int32_t*, double*, double*);
void cylinder(CylinderView view) {
    int32_t p = Point(0, 0), w = 1, f = 1;
    double A = 10, D = 4;
    view(&p, &w, &f, &A, &D);
}

using PitchView = void (*)(int32_t*, int32_t*, int32_t*, double*, double*, double*, double*);
void pitch(PitchView view, double selector) {
    int32_t p = Point(0, 0), w = 1, f = 1;
    double Dp = 100, A = 90, d = 10;
    view(&p, &w, &f, &Dp, &A, &d, &selector);
}

// The end view with tab: hub D1 = 15, collar D2 = 20, tab 12 wide out to e = 7.5 - 21.5 = -14;
// its edges y = +/-6 cross the hub at x = -sqrt(7.5^2 - 36) = -4.5 and the collar at
// x = -sqrt(100 - 36) = -8.
void collarTab(double D1, double D2, double E, double B) {
    int32_t p = Point(0, 0), w = 1, f = 1;
    IVMAWEKT_VIEW5(&p, &w, &f, &D1, &D2, &E, &B);
}

struct Case {
    const char* name;
    std::function<void()> body;
    Nodes nodes;
};

const Nodes kCylinderBody = {
    "LINE f1 w1 (10, 2)-(0, 2)",
    "LINE f1 w1 (0, 2)-(0, -2)",
    "LINE f1 w1 (0, -2)-(10, -2)",
    "LINE f1 w1 (10, -2)-(10, 2)",
};

Nodes join(Nodes a, const Nodes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Case kCases[] = {
    {"centre cross mode 1", [] { cross(10, 20, 5, 3, 1); }, {"LINE f5 w2 (5, 20)-(15, 20)"}},
    {"centre cross mode 3", [] { cross(10, 20, 5, 3, 3, 3, 4); }, {"LINE f3 w4 (10, 23)-(10, 17)"}},
    {"centre cross mode 2",
     [] { cross(10, 20, 5, 3, 2); },
     {"LINE f5 w2 (5, 20)-(15, 20)", "LINE f5 w2 (10, 23)-(10, 17)"}},
    {"centre cross modes 0 and 4: empty groups, the part goes on",
     [] {
         cross(0, 0, 5, 3, 0);
         cross(0, 0, 5, 3, 4);
         cross(0, 0, 5, 3, 1);
     },
     {"LINE f5 w2 (-5, 0)-(5, 0)"}},
    {"thread end-on with both centre lines",
     [] { threadEnd(2); },
     {"ARC f2 w2 (0, 0) 10 (3.82683, 9.2388)-(9.2388, -3.82683)", "CIRCLE f2 w3 (0, 0) 4", "LINE f5 w4 (-7, 0)-(7, 0)",
      "LINE f5 w4 (0, 7)-(0, -7)", "LINE f2 w3 (30, 0)-(40, 0)"}},
    {"thread end-on without centre lines",
     [] { threadEnd(0); },
     {"ARC f2 w2 (0, 0) 10 (3.82683, 9.2388)-(9.2388, -3.82683)", "CIRCLE f2 w3 (0, 0) 4",
      "LINE f2 w3 (30, 0)-(40, 0)"}},
    {"circle with a horizontal centre line",
     [] {
         int32_t p = Point(0, 0), mode = 1, font = 1, width = 1, group = 0;
         double D = 10;
         CIR_CENTER_LINES(&p, &D, &mode, &font, &width, &group);
         Fix(group);
     },
     {"CIRCLE f1 w1 (0, 0) 5", "LINE f5 w2 (-8, 0)-(8, 0)"}},
    {"circle with its line group",
     [] {
         int32_t p = Point(0, 0), width = 3, font = 2, lineWidth = 2, lineFont = 4, mode = 2, flag = 1;
         int32_t circle = 0, contour = 0, group = 0;
         double D = 10;
         CIR_CENTER_LINES_GRP(&p, &width, &font, &lineWidth, &lineFont, &D, &mode, &flag, &circle, &contour, &group);
         Fix(circle);
         Fix(group);
     },
     {"CIRCLE f2 w3 (0, 0) 5", "LINE f4 w2 (-8, 0)-(8, 0)", "LINE f4 w2 (0, 8)-(0, -8)"}},
    {"silhouette circle",
     [] {
         int32_t p = Point(5, 5), w = 1, f = 1;
         double D = 6;
         SIL_CIRCLE(&w, &f, &p, &D);
     },
     {"CIRCLE f1 w1 (5, 5) 3"}},
    {"silhouette rectangle",
     [] {
         int32_t p = Point(0, 0), w = 1, f = 1;
         double B = 4, H = 6;
         SIL_RECT_CENTERED(&w, &f, &p, &B, &H);
     },
     {"LINE f1 w1 (-2, 0)-(-2, 6)", "LINE f1 w1 (-2, 6)-(2, 6)", "LINE f1 w1 (2, 6)-(2, 0)",
      "LINE f1 w1 (2, 0)-(-2, 0)"}},
    {"cylinder: the axis overhangs each end by 0.15 A", [] { cylinder(CYL_SIDE_VIEW); },
     join({"LINE f5 w2 (-1.5, 0)-(11.5, 0)"}, kCylinderBody)},
    {"cylinder along -x",
     [] { cylinder(CYL_SIDE_VIEW_NEG); },
     {"LINE f5 w2 (-11.5, 0)-(1.5, 0)", "LINE f1 w1 (-10, 2)-(0, 2)", "LINE f1 w1 (0, 2)-(0, -2)",
      "LINE f1 w1 (0, -2)-(-10, -2)", "LINE f1 w1 (-10, -2)-(-10, 2)"}},
    {"cylinder with its axis over an extra length",
     [] {
         int32_t p = Point(0, 0), w = 1, f = 1;
         double A = 10, D = 4, C = 4;
         CYL_SIDE_VIEW_EXT(&p, &w, &f, &A, &D, &C);
     },
     join({"LINE f5 w2 (-6.1, 0)-(12.1, 0)"}, kCylinderBody)},
    {"hexagon end-on with centre lines",
     [] {
         int32_t p = Point(0, 0), flag = 1, font = 1, width = 1, lineWidth = 3;
         double D1 = 12, D0 = 0, S = 10;
         HEX_END_VIEW(&D1, &D0, &S, &p, &flag, &font, &width, &lineWidth);
     },
     {"CIRCLE f1 w1 (0, 0) 6", "LINE f1 w1 (0, 5.77367)-(-5, 2.88684)", "LINE f1 w1 (-5, 2.88684)-(-5, -2.88684)",
      "LINE f1 w1 (-5, -2.88684)-(0, -5.77367)", "LINE f1 w1 (0, -5.77367)-(5, -2.88684)",
      "LINE f1 w1 (5, -2.88684)-(5, 2.88684)", "LINE f1 w1 (5, 2.88684)-(0, 5.77367)", "LINE f5 w3 (-9, 0)-(9, 0)",
      "LINE f5 w3 (0, -9)-(0, 9)"}},
    {"hexagon with four circles: no circle of no diameter",
     [] {
         int32_t p = Point(0, 0), w = 1, f = 1, corner = 1;
         double D1 = 0, D2 = 8, S = 10, D4 = 0;
         HEX_END_VIEW_4CIR(&w, &f, &p, &D1, &D2, &S, &D4, &corner);
     },
     {"LINE f1 w1 (0, 5.77367)-(5, 2.88684)", "LINE f1 w1 (5, 2.88684)-(5, -2.88684)",
      "LINE f1 w1 (5, -2.88684)-(0, -5.77367)", "LINE f1 w1 (0, -5.77367)-(-5, -2.88684)",
      "LINE f1 w1 (-5, -2.88684)-(-5, 2.88684)", "LINE f1 w1 (-5, 2.88684)-(0, 5.77367)", "CIRCLE f1 w1 (0, 0) 4",
      "CIRCLE f1 w1 (0, 0) 5.77367"}},
    {"hexagon with three circles and its centre lines grouped",
     [] {
         int32_t p = Point(0, 0), flag = 1, font = 1, width = 1, lineWidth = 3, group = 0;
         double D1 = 12, D2 = 16, S = 10;
         HEX_END_VIEW_3CIR(&D1, &D2, &S, &p, &flag, &font, &width, &lineWidth, &group);
         Fix(group);
         drawnLine(30, 0, 40, 0);
     },
     {"CIRCLE f1 w1 (0, 0) 8", "CIRCLE f1 w1 (0, 0) 5.77367", "CIRCLE f1 w1 (0, 0) 6",
      "LINE f1 w1 (0, 5.77367)-(-5, 2.88684)", "LINE f1 w1 (-5, 2.88684)-(-5, -2.88684)",
      "LINE f1 w1 (-5, -2.88684)-(0, -5.77367)", "LINE f1 w1 (0, -5.77367)-(5, -2.88684)",
      "LINE f1 w1 (5, -2.88684)-(5, 2.88684)", "LINE f1 w1 (5, 2.88684)-(0, 5.77367)", "LINE f5 w3 (-11, 0)-(11, 0)",
      "LINE f5 w3 (0, -11)-(0, 11)", "LINE f1 w1 (30, 0)-(40, 0)"}},
    {"hexagon with three circles without centre lines",
     [] {
         int32_t p = Point(0, 0), flag = 0, font = 1, width = 1, lineWidth = 3, group = 0;
         double D1 = 12, D2 = 16, S = 10;
         HEX_END_VIEW_3CIR(&D1, &D2, &S, &p, &flag, &font, &width, &lineWidth, &group);
         Fix(group);
     },
     {"CIRCLE f1 w1 (0, 0) 8", "CIRCLE f1 w1 (0, 0) 5.77367", "CIRCLE f1 w1 (0, 0) 6",
      "LINE f1 w1 (0, 5.77367)-(-5, 2.88684)", "LINE f1 w1 (-5, 2.88684)-(-5, -2.88684)",
      "LINE f1 w1 (-5, -2.88684)-(0, -5.77367)", "LINE f1 w1 (0, -5.77367)-(5, -2.88684)",
      "LINE f1 w1 (5, -2.88684)-(5, 2.88684)", "LINE f1 w1 (5, 2.88684)-(0, 5.77367)"}},
    {"tapped blind hole in section: the thread's outer lines in width 2",
     [] {
         int32_t p = Point(0, 0), w = 1, f = 1, group = 0;
         double E = 10, S = 8, K = 12, L = 15, alpha = 90, rotation = 0;
         HEX_SIDE_VIEW(&w, &f, &p, &E, &S, &K, &L, &alpha, &rotation, &group);
     },
     {"LINE f1 w1 (5, 0)-(4, -1)", "LINE f1 w1 (4, -1)-(4, -15)", "LINE f1 w1 (4, -15)-(0, -17.3094)",
      "LINE f1 w1 (0, -17.3094)-(-4, -15)", "LINE f1 w1 (-4, -15)-(-4, -1)", "LINE f1 w1 (-4, -1)-(-5, 0)",
      "LINE f1 w1 (-4, -1)-(4, -1)", "LINE f1 w1 (5, -12)-(-5, -12)", "LINE f1 w1 (-4, -15)-(4, -15)",
      "LINE f1 w2 (-5, 0)-(-5, -12)", "LINE f1 w2 (5, -12)-(5, 0)"}},
    {"drilled blind hole",
     [] {
         int32_t p = Point(0, 0), w = 1, f = 1, contour = 0;
         double L = 10, H = 20;
         PGN_CHAMFER_OUTLINE(&f, &w, &p, &L, &H, &contour);
     },
     {"LINE f1 w1 (5, 0)-(5, 20)", "LINE f1 w1 (5, 20)-(0, 22.8868)", "LINE f1 w1 (0, 22.8868)-(-5, 20)",
      "LINE f1 w1 (-5, 20)-(-5, 0)", "LINE f1 w1 (5, 20)-(-5, 20)"}},
    {"pitch hole in the middle of the angle",
     [] { pitch(PITCH_HOLE_VIEW, 1.0); },
     {"ARC f5 w2 (0, 0) 50 (0, 50)-(-50, 6.08398e-07)", "LINE f5 w2 (-28.2843, 28.2843)-(-42.4264, 42.4264)",
      "CIRCLE f1 w1 (-35.3553, 35.3553) 5"}},
    {"pitch hole on the +y axis for any other selector",
     [] { pitch(PITCH_HOLE_VIEW, 1.0000001); },
     {"ARC f5 w2 (0, 0) 50 (0, 50)-(-50, 6.08398e-07)", "LINE f5 w2 (0, 40)-(0, 60)", "CIRCLE f1 w1 (0, 50) 5"}},
    {"pitch thread in the middle of the angle",
     [] { pitch(PITCH_THREAD_VIEW, 1.0); },
     {"ARC f5 w2 (0, 0) 50 (0, 50)-(-50, 6.08398e-07)", "LINE f5 w2 (-28.2843, 28.2843)-(-42.4264, 42.4264)",
      "ARC f1 w2 (-35.3553, 35.3553) 5 (-33.4419, 39.9747)-(-30.7359, 33.4419)", "CIRCLE f1 w1 (-35.3553, 35.3553) 4"}},
    {"pitch thread on the +y axis",
     [] { pitch(PITCH_THREAD_VIEW, 0.0); },
     {"ARC f5 w2 (0, 0) 50 (0, 50)-(-50, 6.08398e-07)", "LINE f5 w2 (0, 40)-(0, 60)",
      "ARC f1 w2 (0, 50) 5 (1.91342, 54.6194)-(4.6194, 48.0866)", "CIRCLE f1 w1 (0, 50) 4"}},
    {"pitch thread from the centre",
     [] { pitch(PITCH_THREAD_VIEW_B, 0.0); },
     {"ARC f5 w2 (0, 0) 50 (0, 50)-(-50, 6.08398e-07)", "LINE f5 w2 (0, 0)-(0, 70)",
      "ARC f1 w2 (0, 50) 5 (1.91342, 54.6194)-(4.6194, 48.0866)", "CIRCLE f1 w1 (0, 50) 4"}},
    {"pitch hole with a short arc",
     [] {
         int32_t p = Point(0, 0), w = 1, f = 1;
         double Dp = 100, A = 90, d = 10, selector = 1.0, A2 = 20;
         PITCH_HOLE_VIEW_B(&p, &w, &f, &Dp, &A, &d, &selector, &A2);
     },
     {"ARC f5 w2 (0, 0) 50 (-28.6788, 40.9576)-(-40.9576, 28.6788)",
      "LINE f5 w2 (-28.2843, 28.2843)-(-42.4264, 42.4264)", "CIRCLE f1 w1 (-35.3553, 35.3553) 5"}},
    // The centre lines first (each fixed as it is drawn), then the outline group and the group
    // of inner lines with the circle B. I1 = (sqrt 45, 28) on circle B, I2 = (8, 24) on circle C.
    {"system part views 2 and 7",
     [] {
         int32_t p = Point(0, 0), w = 1, f = 1;
         double A = 16, B = 14, C = 20, E = 28, F = 28, G = 40;
         IVSYVS2KT_VIEW27(&p, &w, &f, &A, &B, &C, &E, &F, &G);
     },
     {"LINE f5 w2 (-10.5, 30)-(10.5, 30)", "LINE f5 w2 (0, 41)-(0, -1)", "ARC f1 w1 (0, 30) 10 (8, 24)-(-8, 24)",
      "LINE f1 w1 (-8, 24)-(-8, 0)", "LINE f1 w1 (-8, 0)-(8, 0)", "LINE f1 w1 (8, 0)-(8, 24)",
      "LINE f1 w1 (8, 24)-(8, 28)", "LINE f1 w1 (8, 28)-(6.7082, 28)", "LINE f1 w1 (8, 28)-(-8, 28)",
      "LINE f1 w1 (-6.7082, 28)-(-8, 28)", "LINE f1 w1 (-8, 28)-(-8, 24)", "CIRCLE f1 w1 (0, 30) 7"}},
    // The line of the offset F = 38 passes above the hole (23 to 37): the flanks meet on the axis there.
    {"system part views 2 and 7, the offset past the hole",
     [] {
         int32_t p = Point(0, 0), w = 1, f = 1;
         double A = 16, B = 14, C = 20, E = 28, F = 38, G = 40;
         IVSYVS2KT_VIEW27(&p, &w, &f, &A, &B, &C, &E, &F, &G);
     },
     {"LINE f5 w2 (-10.5, 30)-(10.5, 30)", "LINE f5 w2 (0, 41)-(0, -1)", "ARC f1 w1 (0, 30) 10 (8, 24)-(-8, 24)",
      "LINE f1 w1 (-8, 24)-(-8, 0)", "LINE f1 w1 (-8, 0)-(8, 0)", "LINE f1 w1 (8, 0)-(8, 24)",
      "LINE f1 w1 (8, 24)-(8, 28)", "LINE f1 w1 (8, 28)-(0, 38)", "LINE f1 w1 (8, 28)-(-8, 28)",
      "LINE f1 w1 (0, 38)-(-8, 28)", "LINE f1 w1 (-8, 28)-(-8, 24)", "CIRCLE f1 w1 (0, 30) 7"}},
    // A collar of height 20, below the ring's crossing with its side at 24: the outline runs up the
    // collar's side and along the flanks to the ring's circle, the flanks going on to the hole.
    {"system part views 2 and 7, a collar below the ring",
     [] {
         int32_t p = Point(0, 0), w = 1, f = 1;
         double A = 16, B = 14, C = 20, E = 20, F = 28, G = 40;
         IVSYVS2KT_VIEW27(&p, &w, &f, &A, &B, &C, &E, &F, &G);
     },
     {"LINE f5 w2 (-10.5, 30)-(10.5, 30)", "LINE f5 w2 (0, 41)-(0, -1)",
      "ARC f1 w1 (0, 30) 10 (7.4605, 23.3411)-(-7.4605, 23.3411)", "LINE f1 w1 (-7.4605, 23.3411)-(-8, 20)",
      "LINE f1 w1 (-8, 20)-(-8, 0)", "LINE f1 w1 (-8, 0)-(8, 0)", "LINE f1 w1 (8, 0)-(8, 20)",
      "LINE f1 w1 (8, 20)-(7.4605, 23.3411)", "LINE f1 w1 (7.4605, 23.3411)-(6.7082, 28)",
      "LINE f1 w1 (8, 20)-(-8, 20)", "LINE f1 w1 (-6.7082, 28)-(-7.4605, 23.3411)", "CIRCLE f1 w1 (0, 30) 7"}},
    // The dome rises h = 20 - sqrt(300) above Q6; the domed end is the arc through (6, 44), (0, 50)
    // and (-6, 44).
    {"system part views 4 and 5",
     [] {
         int32_t p = Point(0, 0), w = 1, f = 1;
         double D = 20, SR = 40, B = 14, C = 20, H = 50, W = 6;
         IVSYVS2KT_VIEW45(&p, &w, &f, &D, &SR, &B, &C, &H, &W);
     },
     {"LINE f5 w2 (0, 51.25)-(0, -1.25)", "LINE f1 w1 (-6, 44)-(-6, 20)", "LINE f1 w1 (-6, 20)-(-10, 14)",
      "LINE f1 w1 (-10, 14)-(-10, 0)", "LINE f1 w1 (-10, 0)-(10, 0)", "LINE f1 w1 (10, 0)-(10, 14)",
      "LINE f1 w1 (10, 14)-(6, 20)", "LINE f1 w1 (6, 20)-(6, 44)", "ARC f1 w1 (0, 44) 6 (6, 44)-(-6, 44)",
      "LINE f1 w1 (10, 14)-(6, 14)", "LINE f1 w1 (-10, 14)-(-6, 14)", "LINE f1 w1 (6, 12.6795)-(6, 20)",
      "LINE f1 w1 (-6, 20)-(-6, 12.6795)"}},
    {"system part view 3: two flats and rounded ends",
     [] {
         int32_t p = Point(0, 0), w = 1, f = 1;
         double D = 20, L = 30, E = 6;
         IVSYVS2KT_VIEW3(&p, &w, &f, &D, &L, &E);
     },
     {"LINE f5 w2 (-15.75, 0)-(15.75, 0)", "ARC f1 w1 (0, 0) 10 (8, 6)-(-8, 6)", "LINE f1 w1 (-8, 6)-(-9, 6)",
      "ARC f1 w1 (-9, 0) 6 (-9, 6)-(-9, -6)", "LINE f1 w1 (-9, -6)-(-8, -6)", "ARC f1 w1 (0, 0) 10 (-8, -6)-(8, -6)",
      "LINE f1 w1 (8, -6)-(9, -6)", "ARC f1 w1 (9, 0) 6 (9, -6)-(9, 6)", "LINE f1 w1 (9, 6)-(8, 6)",
      "LINE f1 w1 (8, 6)-(-8, 6)", "LINE f1 w1 (-8, -6)-(8, -6)"}},
    // A body of radius 10 reaching past the flats' ends at x = ±9: the outline meets the rounded
    // ends of radius 3 where the circles cross, (9.55556, 2.94811) and its mirrors; the flats and
    // the ends' arcs up to the body's circle lie over the body.
    {"system part view 3: a body past the flats",
     [] {
         int32_t p = Point(0, 0), w = 1, f = 1;
         double D = 20, L = 24, E = 3;
         IVSYVS2KT_VIEW3(&p, &w, &f, &D, &L, &E);
     },
     {"LINE f5 w2 (-12.6, 0)-(12.6, 0)", "ARC f1 w1 (0, 0) 10 (9.55556, 2.94811)-(-9.55556, 2.94811)",
      "ARC f1 w1 (-9, 0) 3 (-9.55556, 2.94811)-(-9.55556, -2.94811)",
      "ARC f1 w1 (0, 0) 10 (-9.55556, -2.94811)-(9.55556, -2.94811)",
      "ARC f1 w1 (9, 0) 3 (9.55556, -2.94811)-(9.55556, 2.94811)", "LINE f1 w1 (9, 3)-(-9, 3)",
      "LINE f1 w1 (-9, -3)-(9, -3)", "ARC f1 w1 (9, 0) 3 (9.55556, 2.94811)-(9, 3)",
      "ARC f1 w1 (9, 0) 3 (9, -3)-(9.55556, -2.94811)", "ARC f1 w1 (-9, 0) 3 (-9, 3)-(-9.55556, 2.94811)",
      "ARC f1 w1 (-9, 0) 3 (-9.55556, -2.94811)-(-9, -3)"}},
    {"end view with a tab on the -x side: the collar broken by the tab",
     [] { collarTab(15, 20, 21.5, 12); },
     {"LINE f5 w2 (-11, 0)-(11, 0)", "LINE f5 w2 (0, 11)-(0, -11)", "ARC f1 w1 (0, 0) 10 (-8, -6)-(-8, 6)",
      "LINE f1 w1 (-8, 6)-(-14, 6)", "LINE f1 w1 (-14, 6)-(-14, -6)", "LINE f1 w1 (-14, -6)-(-8, -6)",
      "CIRCLE f1 w1 (0, 0) 7.5", "LINE f1 w1 (-4.5, 6)-(-8, 6)", "LINE f1 w1 (-8, -6)-(-4.5, -6)"}},
    // A tab 16 wide misses the hub circle 15 across: its edges run from the collar's crossings
    // x = -6 to its foot on the axis, and the foot's edges beside the hub from y = +-8 to +-7.5 (it
    // was refused); one as wide as the hub touches it at its foot.
    {"end view with a tab wider than the hub",
     [] { collarTab(15, 20, 21.5, 16); },
     {"LINE f5 w2 (-11, 0)-(11, 0)", "LINE f5 w2 (0, 11)-(0, -11)", "ARC f1 w1 (0, 0) 10 (-6, -8)-(-6, 8)",
      "LINE f1 w1 (-6, 8)-(-14, 8)", "LINE f1 w1 (-14, 8)-(-14, -8)", "LINE f1 w1 (-14, -8)-(-6, -8)",
      "CIRCLE f1 w1 (0, 0) 7.5", "LINE f1 w1 (0, 8)-(-6, 8)", "LINE f1 w1 (-6, -8)-(0, -8)",
      "LINE f1 w1 (0, 8)-(0, 7.5)", "LINE f1 w1 (0, -7.5)-(0, -8)"}},
    {"end view with a tab as wide as the hub",
     [] { collarTab(15, 20, 21.5, 15); },
     {"LINE f5 w2 (-11, 0)-(11, 0)", "LINE f5 w2 (0, 11)-(0, -11)",
      "ARC f1 w1 (0, 0) 10 (-6.61438, -7.5)-(-6.61438, 7.5)", "LINE f1 w1 (-6.61438, 7.5)-(-14, 7.5)",
      "LINE f1 w1 (-14, 7.5)-(-14, -7.5)", "LINE f1 w1 (-14, -7.5)-(-6.61438, -7.5)", "CIRCLE f1 w1 (0, 0) 7.5",
      "LINE f1 w1 (0, 7.5)-(-6.61438, 7.5)", "LINE f1 w1 (-6.61438, -7.5)-(0, -7.5)"}},
    // The outer edge at 15.5 - 7.5 = 8 ends on the collar's crossing x = -8: the collar whole, the
    // tab's edges from the hub to its end (the collar's crossing was refused).
    {"end view with a tab that ends inside the collar",
     [] { collarTab(15, 20, 15.5, 12); },
     {"LINE f5 w2 (-11, 0)-(11, 0)", "LINE f5 w2 (0, 11)-(0, -11)", "CIRCLE f1 w1 (0, 0) 10", "CIRCLE f1 w1 (0, 0) 7.5",
      "LINE f1 w1 (-4.5, 6)-(-8, 6)", "LINE f1 w1 (-8, 6)-(-8, -6)", "LINE f1 w1 (-8, -6)-(-4.5, -6)"}},
    // A collar 15 behind a hub 20 is hidden: the hub's circle broken by the tab 15 wide is the
    // outline (it was refused, the tab being as wide as the collar).
    {"end view with a tab on a hub larger than its collar",
     [] { collarTab(20, 15, 21.5, 15); },
     {"LINE f5 w2 (-11, 0)-(11, 0)", "LINE f5 w2 (0, 11)-(0, -11)",
      "ARC f1 w1 (0, 0) 10 (-6.61438, -7.5)-(-6.61438, 7.5)", "LINE f1 w1 (-6.61438, 7.5)-(-11.5, 7.5)",
      "LINE f1 w1 (-11.5, 7.5)-(-11.5, -7.5)", "LINE f1 w1 (-11.5, -7.5)-(-6.61438, -7.5)"}},
};

class Views2D : public ::testing::TestWithParam<size_t> {};

TEST_P(Views2D, Nodes) {
    const Case& c = kCases[GetParam()];
    PartSession s;
    ASSERT_EQ(s.draw(c.body), 0) << c.name;
    EXPECT_EQ(s.nodes(), c.nodes) << c.name;
    EXPECT_EQ(s.messages(), "") << c.name;
}

INSTANTIATE_TEST_SUITE_P(Routines, Views2D, ::testing::Range<size_t>(0, std::size(kCases)));

TEST(Views2DGroups, CircleWithoutCentreLinesLeavesTheGroupUnwritten) {
    PartSession s;
    int32_t circle = 0, contour = 0, group = -7;
    ASSERT_EQ(s.draw([&] {
        int32_t p = Point(0, 0), width = 1, font = 1, lineWidth = 2, lineFont = 5, mode = 0, flag = 1;
        double D = -10;
        CIR_CENTER_LINES_GRP(&p, &width, &font, &lineWidth, &lineFont, &D, &mode, &flag, &circle, &contour, &group);
        Fix(circle);
    }),
              0);
    EXPECT_EQ(group, -7);
    EXPECT_GT(circle, 0);
    EXPECT_GT(contour, 0);
    EXPECT_EQ(s.nodes(), Nodes{"CIRCLE f1 w1 (0, 0) 5"});
}

// A tab the circles cannot close: refused before anything is made, with the values in the message.
TEST(Views2DRefused, EndViewWithATabItsCirclesCannotClose) {
    const struct {
        double D1, D2, E, B;
        const char* why;
    } cases[] = {
        {15, 20, 21.5, 20,
         "the tab width B = 20 must be above 0 and below the larger of the hub D1 = 15 and the collar D2 = 20: its "
         "edges must cross that circle"},
        {15, 20, 21.5, 0,
         "the tab width B = 0 must be above 0 and below the larger of the hub D1 = 15 and the collar D2 = 20: its "
         "edges must cross that circle"},
        {20, 15, 21.5, 20,
         "the tab width B = 20 must be above 0 and below the larger of the hub D1 = 20 and the collar D2 = 15: its "
         "edges must cross that circle"},
        // The outer edge at 11 - 7.5 = 3.5 ends inside the hub, which its edges cross at x = -4.5.
        {15, 20, 11, 12, "the tab's outer edge E - D1/2 = 3.5 does not reach beyond the hub D1 = 15 (E = 11)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PartSession s;
        std::string refused;
        ASSERT_EQ(s.draw([&] {
            try {
                collarTab(c.D1, c.D2, c.E, c.B);
            } catch (const tivrend::PartFault& fault) {
                refused = fault.what();
            }
        }),
                  0);
        EXPECT_EQ(refused, std::string("IVMAWEKT_VIEW5: ") + c.why);
        EXPECT_EQ(s.nodes(), Nodes{});
    }
}

// HEX_END_VIEW_4CIR at the origin, across flats 10, with the circle D1 only.
void hexagonFourCircles(double D1) {
    int32_t p = Point(0, 0), w = 1, f = 1, corner = 0;
    double D2 = 0, S = 10, D4 = 0;
    HEX_END_VIEW_4CIR(&w, &f, &p, &D1, &D2, &S, &D4, &corner);
}

// The outline a routine leaves as its silhouette hides a line that a second part draws across
// it (flag word 0x2 keeps the first part's silhouettes, 0x10 removes the hidden pieces): the pieces
// left show where the silhouette runs.
TEST(Views2DSilhouette, SecondPartIsHiddenByTheOutline) {
    const struct {
        const char* name;
        std::function<void()> body;
        const char* half;  // the hidden piece of the line y = 0 is -half..half
    } cases[] = {
        // S / 0.866 = 11.55 > D1 = 10: the hexagon; its flats lie at x = -5 and 5.
        {"hexagon with four circles, small D1", [] { hexagonFourCircles(10); }, "5"},
        // D1 = 14 at least S / 0.866: the circle D1.
        {"hexagon with four circles, large D1", [] { hexagonFourCircles(14); }, "7"},
        // Always the circle D1, here inside the hexagon.
        {"hexagon end-on",
         [] {
             int32_t p = Point(0, 0), flag = 0, font = 1, width = 1, lineWidth = 3;
             double D1 = 8, D0 = 0, S = 10;
             HEX_END_VIEW(&D1, &D0, &S, &p, &flag, &font, &width, &lineWidth);
         },
         "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PartSession s;
        ASSERT_EQ(s.draw(c.body, 0x2), 0);
        ASSERT_EQ(s.draw([] { drawnLine(-20, 0, 20, 0); }, 0x12), 0);
        EXPECT_EQ(s.messages(), "");
        const Nodes all = s.nodes();
        // Each part's marker stands before its nodes: the second part follows the last one.
        const auto marker = std::find(all.rbegin(), all.rend(), "KIND 101");
        ASSERT_NE(marker, all.rend());
        ASSERT_EQ(std::count(all.begin(), all.end(), "KIND 101"), 2);
        const Nodes second(marker.base(), all.end());
        const std::string half = c.half;
        EXPECT_EQ(second, (Nodes{"LINE f1 w1 (-20, 0)-(-" + half + ", 0)", "LINE f1 w1 (" + half + ", 0)-(20, 0)"}));
    }
}

// Every routine in one part, written as DXF: ezdxf reads it and its audit finds nothing.
TEST(Views2DDxf, EveryRoutineWritesAValidDrawing) {
    PartSession s;
    ASSERT_EQ(s.draw([] {
        int32_t w = 1, f = 1, lw = 2, group = 0, contour = 0, circle = 0, mode = 2, flag = 1;
        auto p = [](double x, double y) { return Point(x, y); };
        cross(0, 0, 5, 5, 2);
        int32_t a = p(0, 50);
        double dc = 8, dn = 10;
        THREAD_END_VIEW(&a, &dc, &dn, &mode, &f, &w, &lw, &group);
        Fix(group);
        int32_t b = p(50, 50);
        double D = 10;
        CIR_CENTER_LINES(&b, &D, &mode, &f, &w, &group);
        Fix(group);
        int32_t c = p(100, 50);
        CIR_CENTER_LINES_GRP(&c, &w, &f, &lw, &f, &D, &mode, &flag, &circle, &contour, &group);
        Fix(circle);
        Fix(group);
        int32_t d = p(150, 50);
        SIL_CIRCLE(&w, &f, &d, &D);
        double B = 8, H = 12;
        SIL_RECT_CENTERED(&w, &f, &d, &B, &H);
        int32_t e = p(0, 100);
        double A = 20, C = 5;
        CYL_SIDE_VIEW(&e, &w, &f, &A, &D);
        CYL_SIDE_VIEW_NEG(&e, &w, &f, &A, &D);
        CYL_SIDE_VIEW_EXT(&e, &w, &f, &A, &D, &C);
        int32_t g = p(100, 100);
        double D1 = 18, D0 = 8, S = 13, D4 = 6;
        HEX_END_VIEW(&D1, &D0, &S, &g, &flag, &f, &w, &lw);
        int32_t h = p(150, 100);
        HEX_END_VIEW_3CIR(&D1, &D0, &S, &h, &flag, &f, &w, &lw, &group);
        Fix(group);
        int32_t i = p(200, 100);
        HEX_END_VIEW_4CIR(&w, &f, &i, &D1, &D0, &S, &D4, &flag);
        int32_t j = p(0, 200);
        double E = 12, core = 9.6, K = 14, L = 20, alpha = 120, rotation = 30;
        HEX_SIDE_VIEW(&w, &f, &j, &E, &core, &K, &L, &alpha, &rotation, &group);
        Fix(group);
        int32_t k = p(50, 200);
        PGN_CHAMFER_OUTLINE(&f, &w, &k, &E, &L, &contour);
        int32_t m = p(150, 250);
        double Dp = 80, angle = 60, dh = 8, middle = 1.0, A2 = 15;
        PITCH_HOLE_VIEW(&m, &w, &f, &Dp, &angle, &dh, &middle);
        PITCH_THREAD_VIEW(&m, &w, &f, &Dp, &angle, &dh, &middle);
        PITCH_THREAD_VIEW_B(&m, &w, &f, &Dp, &angle, &dh, &middle);
        PITCH_HOLE_VIEW_B(&m, &w, &f, &Dp, &angle, &dh, &middle, &A2);
        int32_t n = p(0, 300);
        double va = 16, vb = 14, vc = 20, ve = 28, vf = 28, vg = 40;
        IVSYVS2KT_VIEW27(&n, &w, &f, &va, &vb, &vc, &ve, &vf, &vg);
        int32_t o = p(60, 300);
        double vd = 20, sr = 40, vh = 50, vw = 6;
        IVSYVS2KT_VIEW45(&o, &w, &f, &vd, &sr, &vb, &vc, &vh, &vw);
        int32_t q = p(120, 300);
        double vl = 30, vE = 6;
        IVSYVS2KT_VIEW3(&q, &w, &f, &vd, &vl, &vE);
        int32_t r = p(200, 300);
        double hub = 15, collar = 20, reach = 21.5, tab = 12;
        IVMAWEKT_VIEW5(&r, &w, &f, &hub, &collar, &reach, &tab);
    }),
              0);
    EXPECT_EQ(s.messages(), "");
    size_t lines = 0, circles = 0, arcs = 0;
    for (const auto& n : s.nodes()) {
        lines += n.rfind("LINE", 0) == 0;
        circles += n.rfind("CIRCLE", 0) == 0;
        arcs += n.rfind("ARC", 0) == 0;
    }
    EXPECT_EQ(lines + circles + arcs, s.nodes().size());
    auto run = meru::fs::RunFolder::create("views2d");
    ASSERT_TRUE(run);
    auto dxf = run->path() / "views.dxf";
    ASSERT_TRUE(s.write(dxf.string()));
    MERU_EXPECT_PYTHON_OK({(meru::testing::sourceDir() / "partsprograms/common/tests/check_views_dxf.py").string(),
                           dxf.string(), std::to_string(lines), std::to_string(circles), std::to_string(arcs)});
}

}  // namespace

// A fillet between two lines in line rounds nothing (a step of 0 leaves them so): the lines keep
// their ends and no arc is made. Lines that run back over each other are still an error of the
// fillet routine, and a real corner is still rounded. Nor does a fillet beside a line of no length
// (two corners of an outline at one point), which meets the other in no corner.
TEST(Views2DFillet, LinesInLineMeetInNoCorner) {
    namespace d2 = tivrend::draw2d;
    const std::string first = "LINE f1 w1 (0, 0)-(10, 0)";  // each case's first line
    const Nodes rounded{"LINE f1 w1 (0, 0)-(8, 0)", "LINE f1 w1 (10, 2)-(10, 10)", "ARC f1 w1 (8, 2) 2 (8, 0)-(10, 2)"};
    const struct {
        const char* name;
        double x2, y2, x3, y3;  // the second line
        bool fails;
        Nodes nodes;
        bool mirrored = false;  // the second line is the first mirrored in x = 10 instead
    } cases[] = {
        {"in line", 10, 0, 20, 0, false, {first, "LINE f1 w1 (10, 0)-(20, 0)"}},
        {"in line, drawn back", 20, 0, 10, 0, false, {first, "LINE f1 w1 (20, 0)-(10, 0)"}},
        {"in line, mirrored", 0, 0, 0, 0, false, {first, "LINE f1 w1 (20, 0)-(10, 0)"}, true},
        {"beside a line of no length", 10, 0, 10, 0, false, {first}},
        {"corner", 10, 0, 10, 10, false, rounded},
        {"running back", 10, 0, 5, 0, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PartSession s;
        int32_t arc = -1;
        ASSERT_EQ(s.draw([&] {
            const int32_t one = d2::line(Point(0, 0), Point(10, 0));
            const int32_t two = c.mirrored ? d2::mirror(one, d2::line(Point(10, -5), Point(10, 5)))
                                           : d2::line(Point(c.x2, c.y2), Point(c.x3, c.y3));
            arc = d2::fillet(one, two, 2);
            d2::fixAll({one, two, arc});
        }),
                  0);
        if (c.fails) {
            EXPECT_NE(s.messages().find("ARCF2E"), std::string::npos) << s.messages();
            continue;
        }
        EXPECT_EQ(arc == 0, c.nodes.size() != rounded.size());
        EXPECT_EQ(s.nodes(), c.nodes);
        EXPECT_EQ(s.messages(), "");
    }
}
