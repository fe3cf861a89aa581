// IVTAGH1KT1: what view 4 adds to the end view: the hub seen end-on and the side plate above the
// body; and the flange seen end-on with its threaded holes of IVTAGH6KT1, built on the same
// cross.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw2d.h"
#include "ivtagh1kt1_calls.h"
#include "root_frame.h"
#include "ta_bolt_circle.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

using namespace draw2d;

namespace {

// The hub's or flange's circle, broken where the flange's bolt holes open it.
void drawRim(int32_t system, double r, int32_t n, const BoltCircle* bolts) {
    if (bolts != nullptr)
        DrawRim(system, n, *bolts);
    else
        circle(r, n);
}

// The hub or flange seen end-on, centred on the reference point: the circle of radius r whole, and
// the cross of flats (hx from the centre along x, hy across) whose straight edges stop on the
// circle, the top ones running down from yTop by r; the corners bevelled. A flat that starts
// outside the circle and ends short of it by r is taken on to the circle's centre line, where it
// has met the circle. A corner on or inside the circle has no straight edge to it, nor has one
// beyond the circle's far side (top flats that start below the hub, the plates falling past it
// towards their far end; side flats of plates of negative width): it is left out. Drawn; the
// circle's normal is returned.
int32_t crossInCircle(int32_t ref, double r, double hx, double hy, double yTop, const BoltCircle* bolts = nullptr) {
    int32_t q1 = at(ref, 0, 0);
    int32_t n = normalAt(q1);
    const int32_t system =
        bolts != nullptr && RimGapHalfAngle(bolts->rim, bolts->pitch, bolts->nominal) > 0 ? SystemAt(ref) : 0;
    // A hub without its rib plates (gh1::RibPlatesOmitted) shows its circle alone.
    if (gh1::RibPlatesOmitted()) {
        gh1::DrawHubCircleAlone(r, n, system, bolts);
        return n;
    }
    const double sideEnd = std::max(-hx + r, 0.0), topEnd = std::min(yTop - r, 0.0);
    const bool sideEdges = hx > 0 && CornerOutsideCircle(hx, hy, r);
    const bool topEdges = yTop > 0 && CornerOutsideCircle(hy, yTop, r);
    // Where the search line from a corner (from) to (to) meets the circle; none (0) from a corner
    // on or inside it.
    int32_t c = 0;
    const auto reach = [&c](bool outside, int32_t from, int32_t to) {
        return outside ? crossing(c, line(from, to)) : 0;
    };
    int32_t q2 = at(ref, -hx, -hy), q3 = at(ref, sideEnd, -hy);
    c = circle(r, n);
    int32_t q4 = reach(sideEdges, q2, q3);
    int32_t q5 = at(ref, -hx, hy), q6 = at(ref, sideEnd, hy);
    int32_t q7 = reach(sideEdges, q5, q6);
    int32_t q8 = at(ref, -hy, yTop), q9 = at(ref, -hy, topEnd);
    int32_t q10 = reach(topEdges, q8, q9);
    int32_t q11 = at(ref, hy, yTop), q12 = at(ref, hy, topEnd);
    int32_t q13 = reach(topEdges, q11, q12);
    int32_t axisX = line(at(ref, -r, 0), at(ref, r, 0));
    int32_t axisY = line(at(ref, 0, r), at(ref, 0, -r));

    std::vector<int32_t> side, top;
    if (sideEdges) side.push_back(line(q2, q4));
    setDefaultWidth(2);
    side.push_back(line(q2, q5));
    setDefaultWidth(1);
    if (sideEdges) side.push_back(line(q5, q7));
    if (topEdges) top.push_back(line(q8, q10));
    setDefaultWidth(2);
    top.push_back(line(q8, q11));
    setDefaultWidth(1);
    if (topEdges) top.push_back(line(q11, q13));

    int32_t g1 = openGroup();
    closeGroup(g1);
    int32_t g2 = openGroup();
    int32_t sides = gather(side), tops = gather(top);
    mirror(sides, axisY);
    mirror(tops, axisX);
    drawRim(system, r, n, bolts);
    setDefaultWidth(2);
    int32_t corner = line(q5, q8);
    setDefaultWidth(1);
    int32_t below = mirror(corner, axisX);
    mirror(corner, axisY);
    mirror(below, axisY);
    closeGroup(g2);
    fixAll({g1, g2});
    return n;
}

}  // namespace

void IVTAGH1KT1_VIEW4_B(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7) {
    const double r = *a4 / 2;
    setDefaults(*font, *width);
    crossInCircle(*point, r, *a5 / 2, *a6 / 2, r + (*a5 - *a7) / 2);
}

void IVTAGH6KT1_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11) {
    CheckHoleCount("IVTAGH6KT1_VIEW4", "V(95)", *a10, kMaxFlangeHoles, "flange");
    setDefaults(*font, *width);
    const int32_t ref = *point;
    // The holes: the first at the angle A11 on the pitch circle, the others turned by 360/A10 each;
    // those across the flange's rim open it.
    const BoltCircle bolts{*a7, *a8, *a9, *a10, *a11, *a4};
    int32_t n = crossInCircle(ref, *a4 / 2, *a5 / 2, *a6 / 2, *a5 / 2, &bolts);
    DrawBoltCircle(ref, n, font, width, bolts);
}

void IVTAGH1KT1_VIEW4_SIL(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
    const double yt = *a5 + *a6, c = (*a4 - *a7) / 2, w = *a4 / 2, v = *a7 / 2;
    const double inner = yt - ((*a13 - *a10) + (*a11 - *a12));
    setDefaults(*font, *width);
    const int32_t ref = *point;
    const double xy[16][2] = {
        {0, 0},       {0, 0},        {-w, yt - c},        {-v, yt},   {v, yt},     {w, yt - c}, {w, *a8 / 2 + *a9},
        {v, *a8 / 2}, {-v, *a8 / 2}, {-w, *a8 / 2 + *a9}, {-w, *a10}, {-v, inner}, {v, inner},  {w, *a10},
        {0, yt + 3},  {0, *a8 / 2}};
    int32_t s[16]{};
    for (int i = 1; i <= 15; ++i) s[i] = at(ref, xy[i][0], xy[i][1]);
    // The seat's lines S10 .. S13 (its step A10 and its top's end) stand within the cap, under its
    // top and its 45-degree corners: a step or a top above them is cut off there.
    const double k = std::sqrt(0.5);
    const Side underTop{0, -1, yt}, left{k, -k, k * (w + yt - c)}, right{-k, -k, k * (w + yt - c)};
    const HeldLine seat[3] = {holdWithin(ref, {underTop, left, right}, s[10], xy[10], s[11], xy[11]),
                              holdWithin(ref, {underTop, left, right}, s[11], xy[11], s[12], xy[12]),
                              holdWithin(ref, {underTop, left, right}, s[12], xy[12], s[13], xy[13])};
    int32_t g1 = openGroup();
    closedLines({s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9]});
    closeGroup(g1);
    contourSilhouette(g1);
    int32_t g2 = openGroup();
    line(s[3], s[8]);
    line(s[4], s[7]);
    for (const HeldLine& l : seat) drawHeld(l);
    setDefaults(kCentreFont, kCentreWidth);
    line(s[14], s[15]);
    closeGroup(g2);
    fixAll({g1, g2});
}

namespace gh1 {

void DrawHubCircleAlone(double r, int32_t normal, int32_t system, const BoltCircle* bolts) {
    int32_t plates = openGroup();
    closeGroup(plates);
    int32_t hub = openGroup();
    drawRim(system, r, normal, bolts);
    closeGroup(hub);
    fixAll({plates, hub});
}

}  // namespace gh1

}  // namespace tivrend::ta
