// IVTIGH3KT_VIEW6: the unit seen from below, the housing's length along x (from -V46 to
// V102 - V46) and its depth along y with the mid-plane at y = -V27/2: the outline half between
// the mid-plane and the front face and its inner edges, both mirrored about the mid-plane, the
// plug end-on, the centre lines and, for "5, 6, 8", the four foot holes end-on. The view leaves
// the hidden-line mode and the view value alone.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "ivtigh3kt_draw.h"
#include "ivtigh3kt_views.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ti {

using namespace draw2d;

void IVTIGH3KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* v46, double* v102, double* v27, double* v11,
                     double* v25, double* v31, double* v24, double* v28, double* v48, double* v14, double* v22,
                     double* v58, double* v45, double* v39, double* v120, double* v23, double* v33, double* v26,
                     double* v32, double* v68, double* v21, double* v29, double* v84, double* v19, double* v41,
                     double* v121, double* v18, const char* variant, bool plusBoss, bool minusBoss) {
    const Values V{{46, v46},   {102, v102}, {27, v27}, {11, v11}, {25, v25},   {31, v31}, {24, v24},
                   {28, v28},   {48, v48},   {14, v14}, {22, v22}, {58, v58},   {45, v45}, {39, v39},
                   {120, v120}, {23, v23},   {33, v33}, {26, v26}, {32, v32},   {68, v68}, {21, v21},
                   {29, v29},   {84, v84},   {19, v19}, {41, v41}, {121, v121}, {18, v18}};
    setDefaults(*font, *width);
    const double XA = V(102) - V(46), XB = XA - V(25), YM = -V(27) / 2, YH = YM + V(28) / 2;
    const double YI = YM - V(28) / 2 + V(14), XG = V(21) - V(22);
    const double X42 = V(23) - (V(29) / 2 - V(68) / 2 - (V(28) - V(14)) / 2), Y68 = YM + V(68) / 2;
    Points<61> p;
    p.make(*point, {{2, XA, YM},
                    {3, XA, YM + V(11) / 2},
                    {4, XB, YM + V(11) / 2},
                    {5, XB, YM + V(31) / 2},
                    {6, XB - V(24), YM + V(31) / 2},
                    {7, XB - V(24), 0},
                    {8, XA - V(58) + (V(27) - V(28)) / 2, 0},
                    {9, XA - V(58), YH},
                    {10, V(48) / 2, YH},
                    {11, V(48) / 2, 0},
                    {12, -V(48) / 2, 0},
                    {13, -V(48) / 2, YH},
                    {14, -V(46), YH},
                    {15, -V(46), YI},
                    {16, -V(22), YI},
                    {17, -V(22), YM},
                    {18, XB, YH},
                    {19, -V(45) / 2, 0},
                    {20, -V(45) / 2, YH},
                    {21, V(45) / 2, 0},
                    {22, V(45) / 2, YH},
                    {23, V(39) - V(46), YH},
                    {24, V(39) - V(46), YI},
                    {25, V(120) - V(39) / 2, YH},
                    {26, V(120) - V(39) / 2, YI},
                    {27, V(120) + V(39) / 2, YH},
                    {28, V(120) + V(39) / 2, YI},
                    {29, XB - V(24), YH},
                    {30, V(23), YI},
                    {31, V(23), YM},
                    {32, XA, YM + V(33) / 2},
                    {33, XA - V(26), YM + V(33) / 2},
                    {34, XA - V(26) - (V(33) - V(32)) / 2, YM + V(32) / 2},
                    {35, XB, YM + V(32) / 2},
                    {36, XG, Y68},
                    {37, XG, YM},
                    {38, -V(22) + 1, YI},
                    {39, XG + 3, YM},
                    {40, XG + 3, Y68},
                    {41, XG + 1, YI},
                    {42, X42, Y68},
                    {43, X42, YM},
                    {44, -V(84), YM},
                    {45, -V(84), Y68},
                    {46, -V(84) - 1, YI},
                    {47, -V(19), YI},
                    {48, -V(19), YH},
                    {49, V(19), YI},
                    {50, V(19), YH},
                    {51, XA - V(58), YI},
                    {52, -1, YM},
                    {53, -1, YI},
                    {54, -V(19), YM},
                    {55, 0, YM},
                    {56, V(102) / 2 - V(46), YM},
                    {57, -V(18) / 2, YM + V(29) / 2},
                    {58, -V(18) / 2, YM - V(29) / 2},
                    {59, V(18) / 2, YM + V(29) / 2},
                    {60, V(18) / 2, YM - V(29) / 2}});

    const int32_t w = *width;
    const int32_t axis = line(p[2], p[17]);
    // The outline's half, past the bosses' corner cut from P8 to P9 or, on a side whose boss is left
    // out, down the step at XB - V24 to the foot plate's face.
    auto outlineHalf = [&](bool boss) {
        std::vector<int32_t> outline = lines({{p[2], p[3]}, {p[3], p[4]}, {p[4], p[5]}, {p[5], p[6]}});
        const double x8 = XA - V(58), xd = V(48) / 2, e = -YH;
        if (!boss && !(xd < XB - V(24))) {
            append(outline, lines({{p[6], p[7]}, {p[7], p[12]}}));
        } else if (!boss) {
            append(outline, V(31) == V(28) ? lines({{p[6], p[10]}}) : lines({{p[6], p[29]}, {p[29], p[10]}}));
            append(outline, lines({{p[10], p[11]}, {p[11], p[12]}}));
        } else if (xd > std::min(x8, x8 + e)) {
            // The drum's edge past the corner cut's nearer end: the drum takes in what lies over its
            // width (the run is worked out with y from the face towards the mid-plane, -y here).
            const auto run = FrontFaceRun(XB - V(24), 0, x8, e, xd);
            int32_t from = p[6];
            for (size_t k = 0; k < run.size(); ++k) {
                const auto [x, y] = run[k];
                const int32_t to = k == 0 ? p[7] : k + 1 == run.size() ? p[11] : at(*point, x, -y);
                outline.push_back(line(from, to));
                from = to;
            }
            outline.push_back(line(from, p[12]));
        } else {
            append(outline,
                   lines({{p[6], p[7]}, {p[7], p[8]}, {p[8], p[9]}, {p[9], p[10]}, {p[10], p[11]}, {p[11], p[12]}}));
        }
        append(outline, lines({{p[12], p[13]}, {p[13], p[14]}, {p[14], p[15]}, {p[15], p[16]}, {p[16], p[17]}}));
        return outline;
    };
    // The inner edges of a half; a side without its boss has no edges at its corner cut, P7-P29
    // (the outline there) and P9-P51.
    auto edgesHalf = [&](bool boss) {
        std::vector<int32_t> edges = boss ? lines({{p[5], p[18]}, {p[7], p[29]}}) : lines({{p[5], p[18]}});
        if (boss) append(edges, thinLines(w, {{p[9], p[51]}}));
        append(edges, lines({{p[13], p[18]},
                             {p[16], p[30]},
                             {p[19], p[20]},
                             {p[21], p[22]},
                             {p[23], p[24]},
                             {p[25], p[26]},
                             {p[27], p[28]},
                             {p[30], p[31]}}));
        append(edges, thinLines(w, {{p[30], p[42]}}));
        append(edges, lines({{p[32], p[33]}, {p[33], p[34]}, {p[34], p[35]}, {p[36], p[37]}, {p[36], p[38]}}));
        append(edges, thinLines(w, {{p[36], p[42]}}));
        append(edges, lines({{p[39], p[40]}, {p[40], p[41]}}));
        setDefaultWidth(2);
        append(edges,
               lines({{p[42], p[43]}, {p[44], p[45]}, {p[45], p[46]}, {p[47], p[48]}, {p[49], p[50]}, {p[52], p[53]}}));
        return edges;
    };
    const std::vector<int32_t> outline = outlineHalf(plusBoss), edges = edgesHalf(plusBoss);

    // The half above the mid-plane lies on the +z side, its mirror image on the -z side: where one
    // boss is left out that side's half is made of its own and only its image drawn.
    int32_t otherOutline = 0, otherEdges = 0;
    if (plusBoss != minusBoss) {
        setDefaultWidth(w);
        otherOutline = gather(outlineHalf(minusBoss));
        otherEdges = gather(edgesHalf(minusBoss));
    }
    const int32_t ga = openGroup();
    if (otherOutline) {
        gather(outline);
        mirror(otherOutline, axis);
    } else {
        mirror(gather(outline), axis);
    }
    closeGroup(ga);
    contourSilhouette(ga);
    const int32_t gb = openGroup();
    if (otherEdges) {
        gather(edges);
        mirror(otherEdges, axis);
    } else {
        mirror(gather(edges), axis);
    }
    closeGroup(gb);
    fixAll({ga, gb});

    double d1 = 13.0, d0 = 12.5;
    int32_t noCentreLines = 0, two = 2;
    HEX_END_VIEW(&d1, &d0, v41, &p.p[54], &noCentreLines, font, width, &two);
    centreLine(p[54], 0, 13.0 / 2 + 3, 3);
    centreLine(p[55], 0, V(27) / 2 + 3, 3);
    centreLine(p[56], V(102) / 2 + 3, 0, 1);

    if (withFootHoles(variant)) {
        double core = kSingle0p8 * V(121);
        std::vector<int32_t> holes;
        for (int k : {57, 58, 59, 60}) {
            int32_t group = 0;
            THREAD_END_VIEW(&p.p[static_cast<size_t>(k)], v121, &core, &two, font, width, &two, &group);
            holes.push_back(group);
        }
        fixAll(holes);
    }
    setDefaults(*font, *width);
}

}  // namespace tivrend::ti
