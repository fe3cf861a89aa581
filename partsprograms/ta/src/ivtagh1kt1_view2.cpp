// IVTAGH1KT1: the body of view 2, the housing seen from the side with its ribs, pockets and foot.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "draw2d.h"
#include "ivtagh1kt1_calls.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"

namespace tivrend::ta {

using namespace draw2d;

std::vector<int32_t> ribPair(const int32_t* p, int a, int b, int c, int d, int e, int f, double r, double height) {
    if (height == 0) {
        setDefaultWidth(2);
        int32_t ca = line(p[c], p[a]), de = line(p[d], p[e]);
        setDefaultWidth(1);
        return {ca, de};
    }
    int32_t ab = line(p[a], p[b]), bc = line(p[b], p[c]);
    setDefaultWidth(2);
    int32_t ca = line(p[c], p[a]), de = line(p[d], p[e]);
    setDefaultWidth(1);
    int32_t ef = line(p[e], p[f]), fd = line(p[f], p[d]);
    return {ab, bc, ca, de, ef, fd, fillet(ab, bc, r), fillet(ef, fd, r)};
}

void filletedRectangle(const int32_t* p, int a, int b, int c, int d, double r) {
    filletCorners(closedLines({p[a], p[b], p[c], p[d]}), {r, r, r, r});
}

namespace {

// The housing's own form of the view: IVTAGH1KT1's values a[4] .. a[50] (a[49] and a[50] the
// foot lines' distances back from the right end of the bottom edge).
MainViewForm firstForm(const double* a) {
    MainViewForm f;
    f.db = f.df = a[4] + a[16] - a[17];
    const double foot = a[5] - (a[14] - a[15]) / 2;
    f.footLeft = foot - a[49];
    f.footRight = foot - a[50];
    f.footHeight = a[13] + a[44] - a[12];
    return f;
}

}  // namespace

void IVTAGH1KT1_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                      double* a50) {
    const double a[51] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11, *a12,
                          *a13, *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23, *a24, *a25,
                          *a26, *a27, *a28, *a29, *a30, *a31, *a32, *a33, *a34, *a35, *a36, *a37, *a38,
                          *a39, *a40, *a41, *a42, *a43, *a44, *a45, *a46, *a47, *a48, *a49, *a50};
    MainViewForm form = firstForm(a);
    DrawMainView(width, font, *point, a, form);
}

void IVTAGH6KT1_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* c4, double* c5, double* c6, double* c7,
                      double* c8, double* c9, double* c10, double* c11, double* c12, double* c13, double* c14,
                      double* c15, double* c16, double* c17, double* c18, double* c19, double* c20, double* c21,
                      double* c22, double* c23, double* c24, double* c25, double* c26, double* c27, double* c28,
                      double* c29, double* c30, double* c31, double* c32, double* c33, double* c34, double* c35,
                      double* c36, double* c37, double* c38, double* c39, double* c40, double* c41, double* c42,
                      double* c43, double* c44, double* c45, double* c46, double* c47, double* c48) {
    const double c[49] = {0,    0,    0,    0,    *c4,  *c5,  *c6,  *c7,  *c8,  *c9,  *c10, *c11, *c12,
                          *c13, *c14, *c15, *c16, *c17, *c18, *c19, *c20, *c21, *c22, *c23, *c24, *c25,
                          *c26, *c27, *c28, *c29, *c30, *c31, *c32, *c33, *c34, *c35, *c36, *c37, *c38,
                          *c39, *c40, *c41, *c42, *c43, *c44, *c45, *c46, *c47, *c48};
    // Ck stands where Ak stands up to 16, C(k - 1) from 18 on. A17 = A4 puts the step at x = A5 -
    // A14 at +-C16/2; A49 and A50 put the foot's short lines under the pocket walls xe - C20 and
    // xe - C22.
    double a[51] = {};
    for (int k = 4; k <= 16; ++k) a[k] = c[k];
    for (int k = 18; k <= 48; ++k) a[k] = c[k - 1];
    a[17] = a[4];
    const double xe = a[5] + a[9], foot = a[5] - (a[14] - a[15]) / 2;
    a[49] = foot - (xe - a[21]);
    a[50] = foot - (xe - a[23]);
    MainViewForm form = firstForm(a);
    form.x0 = c[48];
    form.pocketFromTop = true;
    DrawMainView(width, font, *point, a, form);
}

bool SidePlateCornerCutsEdge(const double* a) {
    const double c = (a[19] - a[20]) + (a[6] - a[18]);
    return !(a[7] + a[8] - c > a[4] / 2);
}
double SidePlateCornerOnHub(const double* a) {
    const double c = (a[19] - a[20]) + (a[6] - a[18]);
    return a[5] + a[9] - a[6] + c - (a[7] + a[8] - a[4] / 2);
}

namespace {

// The fillet of radius r from a line of direction (ux, uy) into one of (vx, vy), both of length 1,
// reaches r tan(turn/2) back along the first and on along the second from where they meet.
double filletReach(double r, double ux, double uy, double vx, double vy) {
    const double c = std::clamp(ux * vx + uy * vy, -1.0, 1.0);
    return c <= -1.0 ? HUGE_VAL : r * std::sqrt((1 - c) / (1 + c));
}

}  // namespace

SeatEdgeValues SeatEdgeOf(const double* a, double db) {
    const double xe = a[5] + a[9];
    return {xe - a[6], a[4] / 2, a[5] - a[14], db / 2, xe - a[18], a[20], a[19], a[28], a[7] + a[8]};
}

// The edge runs from the hub's corner through the rib plates' corner: where it runs towards the
// seat's edge and meets it beyond the fillet's reach below the step, the fillet joins the two (the
// construction as it stands, also where the edge meets the seat's edge behind its ends). Nearer
// the step, or nearer the hub's corner, the two meet at a corner. Past the step the seat's edge
// lies under the edge, which meets the shoulder (an edge rising less steeply than it) or passes
// over the seat: then the two edges stand as they are, from the hub's corner to the rib plates'
// corner and from the hub's height up to the step, with no corner to round. So they stand, too,
// where the edge runs along the seat's edge or away from it (the hub's corner between the
// housing's base and the seat, or on the base): its line meets the seat's only behind the hub's
// corner, or nowhere.
SeatEdge SeatEdgeMeeting(const SeatEdgeValues& s) {
    const double dx = s.baseX - s.cornerX, dy = s.plateY - s.hubY, length = std::hypot(dx, dy);
    if (!(length > 0)) return {SeatEdge::OnStep, 0, 0};
    const double ahead = (s.seatX - s.cornerX) * dx;
    if (ahead < 0 || dx == 0) return {SeatEdge::Missed, 0, 0};
    const double ux = dx / length, uy = dy / length, toSeat = (s.seatX - s.cornerX) / ux;
    // The hub's corner on the seat's line: the two start together there.
    if (!(toSeat > kKernelTolerance)) return {SeatEdge::OnStep, 0, 0};
    const double meetY = s.hubY + dy * (s.seatX - s.cornerX) / dx, room = std::min(s.stepY, s.top) - meetY;
    const double stepReach = filletReach(s.radius, ux, uy, 0, 1);
    if (room > stepReach + kKernelTolerance && toSeat > stepReach + kKernelTolerance) return {SeatEdge::OnStep, 0, 0};
    if (room >= -kKernelTolerance) return {SeatEdge::StepCorner, s.seatX, meetY};
    // The shoulder from the step (seatX, stepY) at 45 degrees to shoulderY, as far as the top; a
    // step above the top has no shoulder from the seat's edge.
    if (s.stepY > s.top + kKernelTolerance) return {SeatEdge::Missed, 0, 0};
    const double ex = s.shoulderY - s.stepY, ey = ex, shoulder = std::hypot(ex, ey);
    const double end = s.shoulderY > s.top ? (s.top - s.stepY) / ey : 1.0;
    const double det = ex * uy - ux * ey;
    if (!(shoulder > kKernelTolerance) || std::fabs(det) < 1e-12) return {SeatEdge::Missed, 0, 0};
    const double wx = s.seatX - s.cornerX, wy = s.stepY - s.hubY;
    const double along = (ex * wy - ey * wx) / det, on = (ux * wy - uy * wx) / det;
    if (!(along > 0) || on < -kKernelTolerance || on > end + kKernelTolerance) return {SeatEdge::Missed, 0, 0};
    const double x = s.cornerX + along * ux, y = s.hubY + along * uy;
    const double reach = filletReach(s.radius, ux, uy, ex / shoulder, ey / shoulder);
    const bool room2 = (end - on) * shoulder > reach + kKernelTolerance && along > reach + kKernelTolerance;
    return {room2 ? SeatEdge::OnShoulder : SeatEdge::ShoulderCorner, x, y};
}

void DrawMainView(int32_t* width, int32_t* font, int32_t ref, const double* a, const MainViewForm& given) {
    // A hub without its rib plates (gh1::RibPlatesOmitted) meets the housing's base with its own
    // edge, V(33) across, and has no plate's edge along it from the stub's end.
    const bool plates = !gh1::RibPlatesOmitted();
    MainViewForm form = given;
    if (!plates) form.db = form.df = a[4];
    // A hub within the housing (its base behind the hub's start) is hidden behind the base: the
    // outline's left end stands on the base, its side there running up the base's line.
    if (gh1::HubWithinHousingDrawn()) form.x0 = a[5] - a[14];
    setDefaults(*font, *width);
    const double leftEnd = form.x0;
    const double xe = a[5] + a[9], t = std::tan(a[35] * kDegToRad) * (a[23] - a[9]);
    const double c = (a[19] - a[20]) + (a[6] - a[18]), s2 = std::sqrt(2.0);
    const double x86 = form.footLeft, x88 = form.footRight, h = form.footHeight;
    const double y53 = a[37] - a[12] - s2 * (a[39] - a[40]) / 2;
    const double xy[97][2] = {{0, 0},
                              {0, 0},
                              {leftEnd, a[4] / 2},
                              {xe - a[6], a[4] / 2},
                              {xe - a[6], a[7] + a[8] - c},
                              {xe - a[6] + c, a[7] + a[8]},
                              {a[5], a[7] + a[8]},
                              {a[5], a[7] + a[10] - a[11]},
                              {xe, a[7] + a[10] - a[11]},
                              {xe, a[7] - a[11]},
                              {a[5], a[7] - a[11]},
                              {a[5], -a[12] + a[13]},
                              {a[5] - (a[14] - a[15]) / 2, -a[12]},
                              {a[5] - (a[14] + a[15]) / 2, -a[12]},
                              {a[5] - a[14], -a[12] + a[13]},
                              {a[5] - a[14], -form.df / 2},
                              {xe - a[6], -a[4] / 2},
                              {leftEnd, -a[4] / 2},
                              {xe - a[21], a[7] + a[8]},
                              {xe - a[21], a[22]},
                              {xe - a[23], a[7] + a[8]},
                              {xe - a[23], a[22]},
                              {xe - a[21], a[24]},
                              {xe - a[23], a[24]},
                              {a[5], a[25]},
                              {xe - a[18], a[20]},
                              {xe - a[18] + a[19] - a[20], a[19]},
                              {xe - a[21], a[19]},
                              {xe - a[21], a[19] + a[26] / 2},
                              {a[5], a[7] + a[10] - a[11] - (a[10] - a[27]) / 2},
                              {xe, a[7] + a[10] - a[11] - (a[10] - a[27]) / 2},
                              {a[5], a[7] - a[11] + (a[10] - a[27]) / 2},
                              {xe, a[7] - a[11] + (a[10] - a[27]) / 2},
                              {a[5] - a[14], form.db / 2},
                              {a[5] - a[14], form.db / 2},
                              {xe - a[18], a[4] / 2},
                              {a[5] - a[14], a[29] - a[12]},
                              {xe - a[21], a[30] - a[12]},
                              {a[5] - a[14], a[31] - a[12]},
                              {xe - a[21], a[32] - a[12]},
                              {a[5], a[33] + a[34]},
                              {xe - a[23], a[33] + a[34] + t},
                              {xe - a[23], a[33] + a[34]},
                              {a[5], a[33]},
                              {xe - a[23], a[33]},
                              {xe - a[23], a[33] - t},
                              {a[5], a[36] + a[34]},
                              {xe - a[23], a[36] + a[34] + t},
                              {xe - a[23], a[36] + a[34]},
                              {a[5], a[36]},
                              {xe - a[23], a[36]},
                              {xe - a[23], a[36] - t},
                              {a[5] - a[14], a[37] - a[12]},
                              {a[38], y53},
                              {a[38], y53 - s2 * a[40]},
                              {a[5] - a[14], a[37] - a[12] - s2 * a[39]},
                              {a[38], a[36] + a[34]},
                              {xe - a[21], a[36] + a[34] + t},
                              {xe - a[21], a[36] + a[34]},
                              {a[38], a[36]},
                              {xe - a[21], a[36]},
                              {xe - a[21], a[36] - t},
                              {a[5] - a[14], a[22] - a[41]},
                              {a[5] - a[14], a[22]},
                              {a[5], a[22]},
                              {a[5], a[22] - a[41]},
                              {xe - a[21], a[22] - a[41]},
                              {xe - a[21], -a[42] + a[41]},
                              {xe - a[23], a[22] - a[41]},
                              {xe - a[23], -a[42] + a[41]},
                              {a[5] - a[14], -a[42]},
                              {a[5] - a[14], -a[42] + a[41]},
                              {a[5], -a[42] + a[41]},
                              {a[5], -a[42]},
                              {a[5] - a[14], a[43] + a[34]},
                              {xe - a[21], a[43] + a[34] + t},
                              {xe - a[21], a[43] + a[34]},
                              {a[5] - a[14], a[43]},
                              {xe - a[21], a[43]},
                              {xe - a[21], a[43] - t},
                              {-3, 0},
                              {a[5] + 3, 0},
                              {a[5] - a[14] / 2, a[22]},
                              {a[5] - a[14] / 2, -a[42]},
                              {a[5] - a[14], -a[12] + a[44]},
                              {a[5], -a[12] + a[44]},
                              {x86, -a[12] + a[13]},
                              {x86, -a[12]},
                              {x88, -a[12] + a[13]},
                              {x88, -a[12]},
                              {x86, h},
                              {x86, -a[12] + a[44]},
                              {x88, h},
                              {x88, -a[12] + a[44]},
                              {a[5], -form.db / 2},
                              {xe - a[6] + a[45], a[46]},
                              {a[48], a[4] / 2}};
    int32_t p[97]{};
    for (int i = 1; i <= 95; ++i) p[i] = at(ref, xy[i][0], xy[i][1]);
    int32_t bore = normalAt(p[95]);
    p[96] = at(ref, xy[96][0], xy[96][1]);
    const double* hole = form.holes;  // a49 .. a53 of the tapped holes
    int32_t holeAt[4]{};
    if (hole) {
        holeAt[0] = at(ref, a[5] - hole[4], hole[0]);
        holeAt[1] = at(ref, a[5] - hole[4], -hole[1]);
        holeAt[2] = at(holeAt[0], -hole[2], 0);
        holeAt[3] = at(holeAt[1], -hole[2], 0);
    }

    int32_t axisX = line(p[80], p[81]), axisY = line(p[82], p[83]);
    std::vector<int32_t> rib = ribPair(p, 74, 75, 76, 77, 78, 79, a[26], t);

    // Where the edge from the hub's corner meets the seat, and the lines held within the side plate:
    // the seat's past its face x = XF and below its top (the shoulder and the seat's top short of
    // the pocket wall x = xv as well), the pocket's under the plate's 45-degree corner where that
    // ends past the wall (at x = xy[5]), the wall's corner at the top cut away with its fillet.
    const SeatEdge seat = SeatEdgeMeeting(SeatEdgeOf(a, form.db));
    const bool atCorner = seat.kind == SeatEdge::StepCorner || seat.kind == SeatEdge::ShoulderCorner;
    const int32_t meeting = atCorner ? at(ref, seat.x, seat.y) : 0;
    const double meetXY[2] = {seat.x, seat.y};
    const double top = a[7] + a[8], cornerEnd = xy[5][0];
    const bool pocketCut = cornerEnd > xy[18][0] + kKernelTolerance;
    const Side corner =
        pocketCut ? Side{std::sqrt(0.5), -std::sqrt(0.5), std::sqrt(0.5) * (top - cornerEnd)} : Side{0, 0, 1};
    const Side face{1, 0, -(xe - a[6])}, underTop{0, -1, top}, wall{-1, 0, xe - a[21]};
    auto pocket = [&](int i, int j) {
        return pocketCut ? holdWithin(ref, {corner}, p[i], xy[i], p[j], xy[j]) : HeldLine{p[i], p[j], true};
    };
    const int32_t from21 = form.pocketFromTop ? 20 : 23;
    const HeldLine wall1819 = pocket(18, 19), wall21 = pocket(from21, 21), top2018 = pocket(20, 18);
    const HeldLine shoulder = seat.kind == SeatEdge::ShoulderCorner
                                  ? holdWithin(ref, {face, underTop, wall}, meeting, meetXY, p[26], xy[26])
                                  : holdWithin(ref, {face, underTop, wall}, p[25], xy[25], p[26], xy[26]);
    const HeldLine seatTop = holdWithin(ref, {face, underTop, wall, corner}, p[26], xy[26], p[27], xy[27]);
    const HeldLine wallRise = holdWithin(ref, {face, underTop, corner}, p[27], xy[27], p[28], xy[28]);
    const HeldLine seatEdge = seat.kind == SeatEdge::StepCorner
                                  ? holdWithin(ref, {face, underTop}, meeting, meetXY, p[25], xy[25])
                                  : holdWithin(ref, {face, underTop}, p[35], xy[35], p[25], xy[25]);

    // The side plate's edge runs up from the hub's top edge (P3) to its 45-degree corner (P4): a
    // corner starting at or below that edge cuts the plate's edge away, and the outline runs along
    // the hub's top edge on to where the corner's line meets it, then up the corner (the edge of no
    // length left out). P3 stays the hub's corner at the plate's face for the lines from it.
    int32_t outlineAt[18]{};
    for (int i = 2; i <= 17; ++i) outlineAt[i] = p[i];
    if (SidePlateCornerCutsEdge(a)) outlineAt[3] = outlineAt[4] = at(ref, SidePlateCornerOnHub(a), a[4] / 2);
    // A corner of no size, or one that would turn back over the plate's face (the step that far
    // above the shoulder), leaves the plate's corner square.
    if (!(c > 0)) outlineAt[4] = outlineAt[5] = at(ref, xe - a[6], a[7] + a[8]);
    int32_t g1 = openGroup();
    std::vector<int32_t> outline;
    // A side of no length (two points of a size between the family's sets alike) is left out, and
    // its corners take no fillet.
    for (int i = 2; i <= 16; ++i)
        if (!form.secondOutline || i < 15) outline.push_back(lineOrNone(outlineAt[i], outlineAt[i + 1]));
    if (form.secondOutline) outline.push_back(lineOrNone(p[15], p[17]));
    outline.push_back(lineOrNone(p[17], p[2]));
    filletOrNone(outline[0], outline[1], a[28]);
    // The base's edge and the rib plates' edge below run on along one line where the hub's corner
    // stands on the base: no corner to round there.
    if (!form.secondOutline)
        filletAtCorner(outlineAt[14], outlineAt[15], outlineAt[16], outline[12], outline[13], a[28]);
    closeGroup(g1);
    contourSilhouette(g1);

    int32_t g2 = openGroup();
    int32_t ribs = gather(rib);
    int32_t below = mirror(ribs, axisX);
    mirror(ribs, axisY);
    mirror(below, axisY);
    if (plates) line(p[2], p[96]);
    line(p[3], p[33]);
    int32_t toBody = line(p[3], atCorner ? meeting : p[34]);
    line(p[7], p[10]);
    line(p[14], p[52]);
    line(p[14], p[11]);
    setDefaultWidth(2);
    line(p[form.secondOutline ? 84 : 15], p[90]);
    setDefaultWidth(1);

    int32_t l1819 = drawHeld(wall1819);
    drawHeld(wall21);
    int32_t l2018 = drawHeld(top2018);
    line(p[22], p[23]);
    line(p[23], p[24]);
    // The shoulder from the step, or from where the edge from the hub's corner meets it.
    const int32_t l2526 = drawHeld(shoulder);
    // The seat's top from the shoulder's end to the pocket wall, and the wall's rise from it: a top
    // shorter than its fillet's reach (the shoulder ending by the wall), or a rise cut short by the
    // plate's top, takes no fillet.
    const double topLength = xy[27][0] - std::max(xy[26][0], xe - a[6]);
    const bool rounded = topLength > a[26] / 2 + kKernelTolerance && wallRise.whole && seatTop.whole;
    const int32_t l2627 = drawHeld(seatTop), l2728 = drawHeld(wallRise);
    if (rounded) fillet(l2627, l2728, a[26] / 2);
    if (!pocketCut) fillet(l2018, l1819, a[26] / 2);

    line(p[29], p[30]);
    line(p[31], p[32]);

    int32_t l3336 = line(p[33], p[36]), l3338 = line(p[33], p[38]);
    switch (seat.kind) {
    case SeatEdge::OnStep: fillet(toBody, drawHeld(seatEdge), a[28]); break;
    case SeatEdge::OnShoulder: fillet(toBody, l2526, a[28]); break;
    case SeatEdge::ShoulderCorner: break;
    default: drawHeld(seatEdge); break;
    }

    int32_t l3637 = line(p[36], p[37]), l3722 = line(p[37], p[22]), l3839 = line(p[38], p[39]);
    int32_t l3937 = line(p[39], p[37]);
    fillet(l3338, l3839, a[28]);
    fillet(l3336, l3637, a[28]);
    fillet(l3637, l3722, a[28]);
    fillet(l3839, l3937, a[28]);

    ribPair(p, 40, 41, 42, 43, 44, 45, a[26], t);
    ribPair(p, 46, 47, 48, 49, 50, 51, a[26], t);
    line(p[52], p[53]);
    line(p[53], p[54]);
    line(p[54], p[55]);
    // The lower rib from A38 to the pocket wall xe - A21: on one x it has no length and is left out
    // (its fillets would join lines along one another).
    if (std::fabs(a[38] - (xe - a[21])) >= kKernelTolerance) ribPair(p, 56, 57, 58, 59, 60, 61, a[26], t);

    filletedRectangle(p, 62, 63, 64, 65, a[26]);
    line(p[66], p[67]);
    line(p[68], p[69]);
    filletedRectangle(p, 70, 71, 72, 73, a[26]);

    setDefaults(kCentreFont, kCentreWidth);
    line(p[80], p[81]);
    setDefaults(*font, 1);

    line(p[84], p[85]);
    line(p[86], p[87]);
    line(p[88], p[89]);
    line(p[90], p[91]);
    setDefaultWidth(2);
    line(p[90], p[92]);
    setDefaultWidth(1);
    line(p[92], p[93]);
    setDefaultWidth(2);
    line(p[92], p[form.secondOutline ? 85 : 94]);
    setDefaultWidth(1);
    circle(a[47] / 2, bore);
    closeGroup(g2);
    fixAll({g1, g2});
    centreLine(p[95], a[47] / 2 + 3, a[47] / 2 + 3, 2);
    if (!hole) return;
    // The tapped holes end-on: the core circle 0.84 of the thread's diameter.
    double core = 0.8399999737739563 * hole[3], thread = hole[3];
    int32_t mode = 2, one = 1, two = 2, groups[4]{};
    for (int i = 0; i < 4; ++i) THREAD_END_VIEW(&holeAt[i], &core, &thread, &mode, &one, &one, &two, &groups[i]);
    int32_t four = 4;
    FIXENT(&four, groups);
}

}  // namespace tivrend::ta
