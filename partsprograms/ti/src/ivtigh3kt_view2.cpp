// IVTIGH3KT_VIEW2: the housing seen along the output axis: the foot profile, the square plate
// merged with the drum, the inner lines of the ribs, the notch, the lug, the boss and the shaft
// sector with the two elliptic arcs where the sector meets the housing, two screw heads, the plug
// end-on, the centre lines and, for "5, 6, 8", the two tapped foot holes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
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

namespace {}  // namespace

void IVTIGH3KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* v46, double* v95, double* v97, double* v45,
                     double* v47, double* v49, double* v48, double* v31, double* v96, double* v102, double* v55,
                     double* v101, double* v60, double* v61, double* v26, double* v50, double* v13, double* v12,
                     double* v18, double* v39, double* v62, double* v107, double* v74, double* v66, double* v67,
                     double* v65, double* v51, double* v27, double* v52, double* v106, double* v54, double* v59,
                     double* v63, double* v57, double* v58, double* v64, double* v56, double* v108, double* v104,
                     double* v103, double* v41, double* v42, const char* variant, double* v121, double* v122,
                     double* v123, bool plug, bool withBoss) {
    const Values V{{46, v46}, {95, v95},   {97, v97},   {45, v45},   {47, v47},  {49, v49},   {48, v48},   {31, v31},
                   {96, v96}, {102, v102}, {55, v55},   {101, v101}, {60, v60},  {61, v61},   {26, v26},   {50, v50},
                   {13, v13}, {12, v12},   {18, v18},   {39, v39},   {62, v62},  {107, v107}, {74, v74},   {66, v66},
                   {67, v67}, {65, v65},   {51, v51},   {27, v27},   {52, v52},  {106, v106}, {54, v54},   {59, v59},
                   {63, v63}, {57, v57},   {58, v58},   {64, v64},   {56, v56},  {108, v108}, {104, v104}, {103, v103},
                   {41, v41}, {42, v42},   {121, v121}, {122, v122}, {123, v123}};
    const char* routine = "IVTIGH3KT_VIEW2";
    setDefaults(*font, *width);
    HiddenLines hidden;
    raiseLevel(1.0);
    const int32_t o = *point;
    const HousingFront f = MakeHousingFront(routine, o, V);

    const double XR = V(102) - V(46), XS = XR - V(26), XL = XR - V(55), YR = V(60) - V(101);
    // The notch ends' run: half the notch where they meet, the notch a V.
    const double YN = V(107) - V(95), T = NotchEndsOf(V(65), V(66), V(67), V(74)).run;
    // The boss's outline is the wider of its two heights V63 and V64, its face the narrower, set in
    // by half their difference all round: a face V64 above V63 stands out past the outline V63 and
    // is itself what bounds the boss seen face-on, the outline V63 showing inside it.
    const double B = std::max(V(63), V(64)), F = std::min(V(63), V(64));
    const double YB = B / 2 - V(101) - V(59), DB = V(58) - V(57), DT = (B - F) / 2;
    const double K = std::tan(kRad22p5);
    Points<75> p;
    for (int k = 1; k < 30; ++k) p.p[static_cast<size_t>(k)] = f.p[k];
    p.make(o, {{30, XS, YR + V(61) / 2},
               {31, XS, YR + V(62) / 2},
               {32, XL, YR + V(62) / 2},
               {33, XL, YR - V(62) / 2},
               {34, XS, YR - V(62) / 2},
               {35, XS, YR - V(61) / 2},
               {36, XL, YR - V(61) / 2},
               {37, XS, YN + V(74) / 2},
               {38, XS, YN + V(74) / 2 - T},
               {39, XR - V(51), YN + V(74) / 2 - T},
               {40, V(27) / 2, -V(101)},
               {41, V(27) / 2, V(31) / 2 - V(101)},
               {42, V(31) / 2, -V(101)},
               {43, 0, V(31) / 2 - V(101)},
               {44, 0, -V(101)}});
    // The sector's edges lie where the square plate's faces cut it, on its chords V27/2 from the
    // input axis; a sector no wider than the plate stands clear of those faces and shows its own
    // outline, V31/2 from that axis.
    const double y4 =
        V(31) > V(27) ? offsetOf(crossing(line(p[40], p[41]), arc(V(31) / 2, p[42], p[43], normalAt(p[44]))), o).second
                      : V(31) / 2 - V(101);
    const double x51 = XS - 0.66 * (V(51) - V(26));
    // Sectors starting at the plate's inner face or inside the plate stand nowhere out of it: the
    // models go without them, and the view leaves out their end, their ellipses and their axis,
    // the edges along them ending at the plate's face.
    const bool sectors = V(52) > V(26);
    p.make(o, {{45, XL, y4},
               {46, sectors ? XR - V(52) : XS, y4},
               {47, XR - V(51), YN - 1.0},
               {48, XS, YN - 1.0},
               {49, XS, YN - V(74) / 2},
               {50, XS, YN - V(74) / 2 + 0.66 * T},
               {51, x51, YN - V(74) / 2 + 0.66 * T}});
    const int32_t m = mirror(p[46], line(p[44], p[42]));
    const double yM = offsetOf(m, o).second;
    p.make(o, {{52, XL, yM},
               {53, XL, V(106) - V(12)},
               {54, XR - V(54), V(106) - V(12)},
               {55, XL, -V(12)},
               {56, XS, -V(12)},
               {57, XR - V(52), YB},
               {58, XR - V(57), YB},
               {59, XR - V(57) - DB, YB - DB},
               {60, XR - V(57), YB - B},
               {61, XR - V(57) - DB, YB - B + DB},
               {62, XL, YB - B},
               {63, XL, YB - B + DT},
               {64, XR - V(57) + K * DT, YB - B + DT},
               {65, XR - V(57) - DB + DT, YB - B + DB + K * DT},
               {66, XR - V(57) - DB + DT, YB - DB - K * DT},
               {67, XR - V(57) + K * DT, YB - B + DT + F},
               {68, XR - V(52), YB - B + DT + F},
               {69, XR - V(56), -V(101) - V(59)},
               {70, XS - V(104) / 2, YN - V(103) / 2},
               {71, XS - V(104) / 2, V(108) - V(95) - V(103) / 2},
               {72, XR - V(52), -V(101)},
               {73, XR - V(52) + 10.0, -V(101)},
               {74, XR - V(54), -V(12)}});

    const int32_t g1 = FootProfile(f, V);
    contourSilhouette(g1);
    raiseLevel(1.0);
    const int32_t g2 = PlateFace(f, V);
    contourSilhouette(g2);
    const int32_t system = SectorSystem(p[72], m, p[73]);

    // The boss's lines, each from its first point to its second.
    std::vector<std::pair<int32_t, int32_t>> boss = {
        {p[57], p[58]}, {p[58], p[59]}, {p[58], p[67]}, {p[59], p[61]}, {p[59], p[66]}, {p[60], p[62]}, {p[60], p[64]},
        {p[61], p[60]}, {p[61], p[65]}, {p[63], p[64]}, {p[64], p[65]}, {p[65], p[66]}, {p[66], p[67]}, {p[67], p[68]}};
    // The corner cuts DB at the boss's end meet before its end edge, on the outline where B/2 is no
    // more than DB, on the face where B/2 - DB - K DT is not above 0: each ends in the point
    // where its cuts meet on the boss's centre line, a corner in place of the edge's two (its lines
    // would cross), and the edges between the outline's and the face's corners there run to it.
    if (const double H = B / 2; !(H > DB) || !(H - DB - K * DT > 0)) {
        const bool outerMeet = !(H > DB), innerMeet = !(H - DB - K * DT > 0);
        const int32_t a = outerMeet ? at(o, XR - V(57) - H, YB - H) : 0;
        const int32_t b = innerMeet ? at(o, XR - V(57) + (1 + K) * DT - H, YB - H) : 0;
        const int32_t top = outerMeet ? a : p[59], bottom = outerMeet ? a : p[61];
        const int32_t innerTop = innerMeet ? b : p[66], innerBottom = innerMeet ? b : p[65];
        boss = {{p[57], p[58]}, {p[58], top}, {p[58], p[67]}};
        if (!outerMeet) boss.emplace_back(p[59], p[61]);
        boss.insert(boss.end(), {{top, innerTop}, {p[60], p[62]}, {p[60], p[64]}, {bottom, p[60]}});
        if (bottom != top || innerBottom != innerTop) boss.emplace_back(bottom, innerBottom);
        boss.insert(boss.end(), {{p[63], p[64]}, {p[64], innerBottom}});
        if (!innerMeet) boss.emplace_back(p[65], p[66]);
        boss.insert(boss.end(), {{innerTop, p[67]}, {p[67], p[68]}});
    }
    if (XR - V(57) > XS || !sectors) {
        // The boss's corners V57 from the far end (or its top edges' start V52) lie inside the
        // tapered plate (below V26): the boss stands out from the plate's face x = XS, its lines
        // ending there.
        std::vector<std::pair<int32_t, int32_t>> cut;
        for (const auto& [a, b] : boss) {
            const auto [ax, ay] = offsetOf(a, o);
            const auto [bx, by] = offsetOf(b, o);
            if (ax >= XS && bx >= XS) continue;
            const auto onFace = [&](double x, double y, double x2, double y2) {
                return at(o, XS, y + (y2 - y) * (XS - x) / (x2 - x));
            };
            cut.emplace_back(ax > XS ? onFace(ax, ay, bx, by) : a, bx > XS ? onFace(bx, by, ax, ay) : b);
        }
        boss = std::move(cut);
    }
    const int32_t w = *width;
    const double a = y4 + V(101);
    const int32_t g3 = openGroup();
    lines({{p[9], p[45]},
           {f.floor ? p[11] : p[10], p[30]},
           {p[12], p[31]},
           {p[31], p[32]},
           {p[33], p[34]},
           {p[34], p[56]},
           {p[35], p[36]},
           {p[37], p[39]}});
    thinLines(w, {{p[38], p[39]}});
    lines({{p[39], p[47]}, {p[45], p[46]}});
    if (sectors) line(p[46], m);
    setDefaultWidth(2);
    lines({{p[47], p[48]}, {p[50], p[51]}, {p[54], p[74]}});
    if (sectors) {
        SectorArc(a, x51 - XL + 3.5, m, p[51], system);
        SectorArc(a, x51 - XL + 3.0, p[47], p[46], system);
    }
    setDefaultWidth(w);
    lines({{p[51], p[49]}, {m, p[52]}, {p[52], p[55]}, {p[54], p[53]}});
    if (withBoss)
        for (const auto& [a, b] : boss) line(a, b);
    closeGroup(g3);
    fixAll({g1, g2, g3});

    const bool upper = upperScrewsOnPlate(V(108), V(95), V(12), V(13));
    if (upper) SIL_RECT_CENTERED(width, font, &p.p[71], v104, v103);
    raiseLevel(1.0);
    SIL_RECT_CENTERED(width, font, &p.p[70], v104, v103);
    double none = 0;
    int32_t noCorner = 0;
    if (plug) HEX_END_VIEW_4CIR(width, font, &p.p[69], v42, &none, v41, &none, &noCorner);

    centreLine(p[7], V(48) / 2 + 3.0, V(48) / 2 + 3.0, 2);
    if (sectors) centreLine(at(o, XR - V(52), -V(101)), V(52) + 3.0, 0, 1);
    centreLine(at(o, XR - V(26) / 2, YN), V(26) / 2 + 3.0, 0, 1);
    if (upper) centreLine(at(o, XR - V(26) / 2, V(108) - V(95)), V(26) / 2 + 3.0, 0, 1);
    if (plug) centreLine(p[69], V(42) / 2 + 3.0, V(42) / 2 + 3.0, 2);
    if (withFootHoles(variant)) FootHoles(o, V, {V(39) / 2 - V(46), V(39) / 2 - V(46) + V(18)});

    hidden.restore();
    raiseLevel(-3.0);
    setDefaults(*font, *width);
}

}  // namespace tivrend::ti
