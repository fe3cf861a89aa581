// IVTIGH3KT_VIEW7: the housing seen along the output axis from the side opposite to view 2. The
// outline, the plate merged with the drum, the inner edges of the notch and the shaft sector and
// the side rib are built as view 2 builds them and drawn as their mirror images about the
// vertical through the output axis; the boss with its plug, the screw heads, the centre lines and,
// for "5, 6, 8", the two tapped foot holes are placed directly where they are drawn.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "ivtigh3kt_draw.h"
#include "ivtigh3kt_front.h"
#include "ivtigh3kt_views.h"
#include "ti_constants.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"

namespace tivrend::ti {

using namespace draw2d;

namespace {

// A boss whose corner cuts C = V58 - V57 at its right-hand end meet before its right-hand edge:
// on the outline where half its height H is no more than C, on the face where H - C - T22 x D is not
// above 0. Each ends in the point where its cuts meet on the centre line, a corner in place of the
// edge's two (its lines would cross), and the edges between the outline's and the face's corners
// there run to that point.
void MeetingBoss(int32_t o, const Points<78>& p, double y0, bool outerMeet, bool innerMeet, double H, double h,
                 double C, double TD, double R) {
    const int32_t a = outerMeet ? at(o, R - C + H, y0) : 0, b = innerMeet ? at(o, R - C - TD + h, y0) : 0;
    const int32_t top = outerMeet ? a : p[66], bottom = outerMeet ? a : p[68];
    const int32_t innerTop = innerMeet ? b : p[74], innerBottom = innerMeet ? b : p[73];
    std::vector<int32_t> outer = {p[64], p[65], top};
    if (bottom != top) outer.push_back(bottom);
    outer.insert(outer.end(), {p[67], p[69], p[71], p[63]});
    std::vector<int32_t> inner = {p[70], p[72], innerBottom};
    if (innerTop != innerBottom) inner.push_back(innerTop);
    inner.insert(inner.end(), {p[75], p[76]});
    const int32_t gf = openGroup();
    closedLines(outer);
    closeGroup(gf);
    contourSilhouette(gf);
    const int32_t gg = openGroup();
    closedLines(outer);
    closedLines(inner);
    lines({{p[64], p[76]}, {p[65], p[75]}, {top, innerTop}});
    if (bottom != top || innerBottom != innerTop) line(bottom, innerBottom);
    lines({{p[67], p[72]}, {p[69], p[70]}, {p[71], p[70]}, {p[63], p[76]}});
    closeGroup(gg);
    fix(gg);
}

// The boss seen face-on about its centre (x0, y0): its eight-sided outline as a silhouette, then
// the outline, the six-sided face and the edges between them drawn.
void Boss(int32_t o, const Values& V, double x0, double y0) {
    // The outline is the wider of the heights V63 and V64, the face the narrower (as in view 2).
    const double B = std::max(V(63), V(64)), F = std::min(V(63), V(64));
    const double D = (B - F) / 2, C = V(58) - V(57), TD = std::tan(kRad22p5) * D;
    const double L = x0 - V(79), R = x0 + V(80), H = B / 2, h = F / 2;
    Points<78> p;
    p.make(o, {{63, L, y0 + h + TD},
               {64, L + D - TD, y0 + H},
               {65, R - C, y0 + H},
               {66, R, y0 + H - C},
               {67, R - C, y0 - H},
               {68, R, y0 - H + C},
               {69, L + D - TD, y0 - H},
               {70, L + D, y0 - h},
               {71, L, y0 - h - TD},
               {72, R - C - TD, y0 - h},
               {73, R - D, y0 - H + C + TD},
               {74, R - D, y0 + H - C - TD},
               {75, R - C - TD, y0 + h},
               {76, L + D, y0 + h}});
    if (const bool outerMeet = !(H > C), innerMeet = !(H - C - TD > 0); outerMeet || innerMeet) {
        MeetingBoss(o, p, y0, outerMeet, innerMeet, H, h, C, TD, R);
        return;
    }
    auto outer = [&p] {
        lines({{p[64], p[65]},
               {p[65], p[66]},
               {p[66], p[68]},
               {p[68], p[67]},
               {p[67], p[69]},
               {p[69], p[71]},
               {p[71], p[63]},
               {p[63], p[64]}});
    };
    const int32_t gf = openGroup();
    outer();
    closeGroup(gf);
    contourSilhouette(gf);
    const int32_t gg = openGroup();
    outer();
    lines({{p[70], p[72]},
           {p[72], p[73]},
           {p[73], p[74]},
           {p[74], p[75]},
           {p[75], p[76]},
           {p[76], p[70]},
           {p[64], p[76]},
           {p[65], p[75]},
           {p[66], p[74]},
           {p[68], p[73]},
           {p[67], p[72]},
           {p[69], p[70]},
           {p[71], p[70]},
           {p[63], p[76]}});
    closeGroup(gg);
    fix(gg);
}

}  // namespace

void IVTIGH3KT_VIEW7(int32_t* width, int32_t* font, int32_t* point, double* v46, double* v95, double* v97, double* v45,
                     double* v47, double* v49, double* v48, double* v31, double* v96, double* v102, double* v55,
                     double* v101, double* v60, double* v61, double* v26, double* v50, double* v13, double* v12,
                     double* v18, double* v39, double* v62, double* v107, double* v74, double* v66, double* v67,
                     double* v65, double* v51, double* v27, double* v52, double* v106, double* v54, double* v63,
                     double* v57, double* v58, double* v64, double* v108, double* v104, double* v103, double* v41,
                     double* v72, double* v78, double* v79, double* v119, double* v80, double* v42, const char* variant,
                     double* v121, double* v122, double* v123, bool plug, bool withBoss) {
    const Values V{{46, v46},   {95, v95},   {97, v97},   {45, v45},   {47, v47},   {49, v49},  {48, v48},
                   {31, v31},   {96, v96},   {102, v102}, {55, v55},   {101, v101}, {60, v60},  {61, v61},
                   {26, v26},   {50, v50},   {13, v13},   {12, v12},   {18, v18},   {39, v39},  {62, v62},
                   {107, v107}, {74, v74},   {66, v66},   {67, v67},   {65, v65},   {51, v51},  {27, v27},
                   {52, v52},   {106, v106}, {54, v54},   {63, v63},   {57, v57},   {58, v58},  {64, v64},
                   {108, v108}, {104, v104}, {103, v103}, {41, v41},   {72, v72},   {78, v78},  {79, v79},
                   {119, v119}, {80, v80},   {42, v42},   {121, v121}, {122, v122}, {123, v123}};
    const char* routine = "IVTIGH3KT_VIEW7";
    setDefaults(*font, *width);
    HiddenLines hidden;
    raiseLevel(1.0);
    const int32_t o = *point;
    const HousingFront f = MakeHousingFront(routine, o, V);

    const double XR = V(102) - V(46), XC = XR - V(55), XB = XR - V(26);
    const double YC = V(107) - V(95), YE = YC - V(74) / 2 - V(72);
    // The notch ends' run: half the notch where they meet, the notch a V.
    const NotchEnds ends = NotchEndsOf(V(65), V(66), V(67), V(74));
    const double T65 = std::tan((90 - V(65)) * kDegToRad), TN = ends.run;
    const double X57 = XB - 0.66 * (V(51) - V(26));
    const double Y57 = YC - V(74) / 2 + (ends.meet ? 0.66 * TN : 0.33 * (V(66) - V(67)) * T65);
    Points<83> p;
    p.make(o, {{34, XB, YE + V(61)},
               {35, XB, YE + (V(61) + V(62)) / 2},
               {36, XC, YE + (V(61) + V(62)) / 2},
               {37, XC, YE + (V(61) - V(62)) / 2},
               {38, XB, YE + (V(61) - V(62)) / 2},
               {39, XB, YE},
               {40, XC, YE},
               {41, XC, YE + V(61)},
               {42, XB, YC + V(74) / 2},
               {43, XB, YC + V(74) / 2 - TN},
               {44, XR - V(51), YC + V(74) / 2 - TN},
               {45, V(27) / 2, -V(101)},
               {46, V(27) / 2, -V(101) + V(31) / 2},
               {47, V(31) / 2, -V(101)},
               {48, 0, -V(101) + V(31) / 2},
               {49, 0, -V(101)}});
    // The sector's edges on its chords V27/2 from the input axis, or its own outline where it is
    // no wider than the plate (as in view 2).
    const double HX =
        V(31) > V(27) ? offsetOf(crossing(line(p[45], p[46]), arc(V(31) / 2, p[47], p[48], normalAt(p[49]))), o).second
                      : -V(101) + V(31) / 2;
    // Sectors starting at the plate's inner face or inside the plate stand nowhere out of it: the
    // models go without them, and the view leaves out their end, their ellipses and their axis,
    // the edges along them ending at the plate's face (as in view 2).
    const bool sectors = V(52) > V(26);
    p.make(o, {{51, XC, HX}, {52, sectors ? XR - V(52) : XB, HX}});
    const int32_t m1 = mirror(p[52], line(p[49], p[47]));
    const double HM = offsetOf(m1, o).second;
    p.make(o, {{53, XR - V(51), YC - 1},
               {54, XB, YC - 1},
               {55, XB, YC - V(74) / 2},
               {56, XB, Y57},
               {57, X57, Y57},
               {58, XC, HM},
               {59, XC, V(106) - V(12)},
               {60, XR - V(54), V(106) - V(12)},
               {61, XC, -V(12)},
               {62, XB, -V(12)},
               {80, XR - V(52), -V(101)},
               {81, XR - V(52) + 10, -V(101)},
               {82, XR - V(54), -V(12)}});
    const int32_t* q = f.p;  // the outline's points in view 2's numbering
    const int32_t l8 = f.ay;

    const int32_t ma = mirror(FootProfile(f, V), l8);
    contourSilhouette(ma);
    fix(ma);
    raiseLevel(1.0);

    const int32_t gb = PlateFace(f, V);
    const int32_t s1 = SectorSystem(p[80], m1, p[81]);
    const int32_t mb = mirror(gb, l8);
    contourSilhouette(mb);
    fix(mb);

    const int32_t w = *width;
    const double a = HX + V(101);
    const int32_t gc = openGroup();
    lines({{q[9], p[51]}, {q[11], q[9]}, {p[42], p[44]}});
    thinLines(w, {{p[43], p[44]}});
    lines({{p[44], p[53]}, {p[51], p[52]}});
    if (sectors) line(p[52], m1);
    setDefaultWidth(2);
    lines({{p[53], p[54]}, {p[56], p[57]}, {p[60], p[82]}});
    if (sectors) {
        SectorArc(a, X57 - XC + 3.5, m1, p[57], s1);
        SectorArc(a, X57 - XC + 3.0, p[53], p[52], s1);
    }
    setDefaultWidth(w);
    lines({{p[57], p[55]}, {m1, p[58]}, {p[58], p[61]}, {p[60], p[59]}});
    closeGroup(gc);
    fix(mirror(gc, l8));
    raiseLevel(1.0);

    const int32_t gd = openGroup();
    lines({{p[34], p[41]}, {p[41], p[40]}, {p[40], p[39]}, {p[39], p[34]}});
    closeGroup(gd);
    contourSilhouette(mirror(gd, l8));
    const int32_t ge = openGroup();
    lines({{q[12], p[35]},
           {p[35], p[36]},
           {p[37], p[38]},
           {p[38], p[62]},
           {p[39], p[40]},
           {p[34], p[41]},
           {p[40], p[41]}});
    closeGroup(ge);
    fix(mirror(ge, l8));
    raiseLevel(1.0);

    const double x0 = V(78) - XR, y0 = V(119) - V(95);
    if (withBoss) Boss(o, V, x0, y0);
    int32_t p77 = at(o, x0, y0);
    int32_t p78 = at(o, V(26) - XR + V(104) / 2, YC - V(103) / 2);
    int32_t p79 = at(o, V(26) - XR + V(104) / 2, V(108) - V(95) - V(103) / 2);
    const bool upper = upperScrewsOnPlate(V(108), V(95), V(12), V(13));
    if (upper) SIL_RECT_CENTERED(width, font, &p79, v104, v103);
    raiseLevel(1.0);
    SIL_RECT_CENTERED(width, font, &p78, v104, v103);
    double none = 0;
    int32_t noCorner = 0;
    if (plug) HEX_END_VIEW_4CIR(width, font, &p77, v42, &none, v41, &none, &noCorner);

    centreLine(q[7], V(48) / 2 + 3.0, V(48) / 2 + 3.0, 2);
    if (sectors) centreLine(at(o, V(52) - XR, -V(101)), V(52) + 3.0, 0, 1);
    centreLine(at(o, V(26) / 2 - XR, YC), V(26) / 2 + 3.0, 0, 1);
    if (upper) centreLine(at(o, V(26) / 2 - XR, V(108) - V(95)), V(26) / 2 + 3.0, 0, 1);
    if (plug) centreLine(p77, V(42) / 2 + 3.0, V(42) / 2 + 3.0, 2);
    if (withFootHoles(variant)) FootHoles(o, V, {V(46) - V(39) / 2, V(46) - V(39) / 2 - V(18)});

    hidden.restore();
    raiseLevel(-5.0);
    setDefaults(*font, *width);
}

}  // namespace tivrend::ti
