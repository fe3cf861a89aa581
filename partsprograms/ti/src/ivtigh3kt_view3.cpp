// IVTIGH3KT_VIEW3: the housing seen from the side of the tapered plate's edge, about the
// horizontal mid-plane y = V27/2 above the base point: the half outline and its inner lines
// below the mid-plane, mirrored to the other side; the shaft sector's slope, two screw heads and
// the centre lines drawn once.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "ivtigh3kt_draw.h"
#include "ivtigh3kt_views.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ti {

using namespace draw2d;

void IVTIGH3KT_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* v46, double* v102, double* v27, double* v11,
                     double* v55, double* v31, double* v52, double* v28, double* v58, double* v48, double* v14,
                     double* v22, double* v69, double* v87, double* v82, double* v83, double* v45, double* v77,
                     double* v75, double* v84, double* v85, double* v90, double* v26, double* v91, double* v93,
                     double* v92, double* v89, double* v88, double* v104, double* v103, double* v109, bool plusBoss,
                     bool minusBoss) {
    const Values V{{46, v46}, {102, v102}, {27, v27}, {11, v11}, {55, v55},   {31, v31},   {52, v52},  {28, v28},
                   {58, v58}, {48, v48},   {14, v14}, {22, v22}, {69, v69},   {87, v87},   {82, v82},  {83, v83},
                   {45, v45}, {77, v77},   {75, v75}, {84, v84}, {85, v85},   {90, v90},   {26, v26},  {91, v91},
                   {93, v93}, {92, v92},   {89, v89}, {88, v88}, {104, v104}, {103, v103}, {109, v109}};
    setDefaults(*font, *width);
    HiddenLines hidden;
    raiseLevel(1.0);

    const double HY = V(27) / 2, E = (V(27) - V(28)) / 2, XR = V(102) - V(46), XL = XR - V(55), XS = XR - V(26);
    const double DC = (V(87) - V(69)) / 2, XF = V(22) - V(85) - V(46), X34 = V(77) - V(75) + 1.0 - V(85);
    const double XW = XL + (V(55) - V(26)) / 3, YP = HY - V(87) / 2, YC = HY - V(69) / 2, YF = V(28) - V(14) + E;
    Points<58> p;
    p.make(*point, {{1, XR, HY},
                    {2, XR, HY - V(11) / 2},
                    {3, XL, HY - V(11) / 2},
                    {4, XL, HY - V(31) / 2},
                    {5, XR - V(52), HY - V(31) / 2},
                    {6, XR - V(52), 0},
                    {7, XR - V(58) + E, 0},
                    {8, XR - V(58), E},
                    {9, V(48) / 2, E},
                    {10, V(48) / 2, 0},
                    {11, -V(48) / 2, 0},
                    {12, -V(48) / 2, E},
                    {13, -V(46), E},
                    {14, -V(46), YF},
                    {15, -V(22), YF},
                    {16, -V(22), HY},
                    {17, -V(22), YC},
                    {18, -V(46), YP},
                    {19, XF, YP},
                    {20, -V(85), YC},
                    {21, -V(85), HY},
                    {22, -V(85), 0},
                    {23, -V(82), HY},
                    {24, -V(82), YC},
                    {25, DC - V(82), YP},
                    {26, V(83), YP},
                    {27, V(83), HY},
                    {28, V(83) - DC, YC},
                    {29, V(83) - DC, HY},
                    {30, XL, E},
                    {31, XR - V(52), E},
                    {32, V(45) / 2, 0},
                    {33, V(45) / 2, E},
                    {34, X34, E},
                    {35, X34, YP},
                    {36, -V(84), HY},
                    {37, -V(84), YC},
                    {38, -V(84) - 1.0, YP},
                    {39, XL, HY},
                    {40, XL, HY - V(90)},
                    {41, XS, HY - V(90)},
                    {42, XS, HY - V(11) / 2},
                    {43, XS, HY},
                    {44, XL, HY + V(91)},
                    {45, XS, HY + V(93)},
                    {46, XS, HY + V(92)},
                    {47, XW, HY - V(89)},
                    {48, XS, HY - V(88)},
                    {49, XL, HY + V(31) / 2},
                    {50, XS, HY + V(31) / 2}});
    // The sector's edge at the height HY + V31/2 runs from XL to where the slope 44-45 meets it; a
    // slope that stays below it within the sector (level, or crossing it past XS) leaves the edge
    // its whole width to XS, one that starts on or above it leaves it no length.
    const double edge = V(31) / 2, rise = V(93) - V(91);
    const bool crosses = rise != 0 && (edge - V(91)) / rise >= 0 && (edge - V(91)) / rise <= 1;
    const int32_t x = crosses
                          ? crossing(line(at(*point, XL, HY + V(91)), at(*point, XS, HY + V(93))), line(p[49], p[50]))
                      : V(91) < edge ? p[50]
                                     : p[49];
    p.make(*point, {{51, XW, HY},
                    {52, 0, HY},
                    {53, V(102) / 2 - V(46), HY},
                    {54, XS - V(104) / 2, HY + V(109) / 2 - V(103) / 2},
                    {55, XS - V(104) / 2, HY - V(109) / 2 - V(103) / 2},
                    {56, XS - V(104) / 2, HY + V(109) / 2},
                    {57, XS - V(104) / 2, HY - V(109) / 2}});
    const int32_t axis = line(p[1], p[16]);

    // The outline steps from the sector's side at the ellipses' centre XR - V52 to the plate's face
    // and runs back along it to the bosses' corner cut, from XR - V58 + E to XR - V58. A step at or
    // past the cut's start meets the cut itself, E - (x6 - XR + V58) from the face, and the outline
    // runs on down the cut (the rules keep it short of the cut's end).
    const double x6 = XR - V(52), x8 = XR - V(58);
    const bool onCut = !(x6 > x8 + E);
    const int32_t q = onCut ? at(*point, x6, E - (x6 - x8)) : p[6];
    // The outline's half, past the bosses' corner cut or, on a side whose boss is left out, down the
    // step at x6 to the foot plate's face.
    auto outlineHalf = [&](bool boss) {
        std::vector<int32_t> outline = lines({{p[1], p[2]}, {p[2], p[3]}, {p[3], p[4]}, {p[4], p[5]}});
        const double xd = V(48) / 2;
        if (!boss && !(xd < x6)) {
            append(outline, lines({{p[5], p[6]}, {p[6], p[11]}}));
        } else if (!boss) {
            append(outline, V(31) == V(28) ? lines({{p[5], p[9]}}) : lines({{p[5], p[31]}, {p[31], p[9]}}));
            append(outline, lines({{p[9], p[10]}, {p[10], p[11]}}));
        } else if (xd > std::min(x8, x8 + E)) {
            // The drum's edge past the corner cut's nearer end: the drum takes in what lies over its width.
            const auto run = FrontFaceRun(x6, onCut ? E - (x6 - x8) : 0, x8, E, xd);
            int32_t from = p[5];
            for (size_t k = 0; k < run.size(); ++k) {
                const auto [x, y] = run[k];
                const int32_t to = k == 0 ? (y == 0 ? p[6] : q) : k + 1 == run.size() ? p[10] : at(*point, x, y);
                outline.push_back(line(from, to));
                from = to;
            }
            outline.push_back(line(from, p[11]));
        } else {
            append(outline, onCut ? lines({{p[5], q}, {q, p[8]}}) : lines({{p[5], p[6]}, {p[6], p[7]}, {p[7], p[8]}}));
            append(outline, lines({{p[8], p[9]}, {p[9], p[10]}, {p[10], p[11]}}));
        }
        append(outline, lines({{p[11], p[12]}, {p[12], p[13]}, {p[13], p[14]}, {p[14], p[15]}, {p[15], p[16]}}));
        return outline;
    };
    const int32_t w = *width;
    // The inner lines of a half; a side without its boss has no step down to the foot plate's face
    // at x6 (the outline there).
    auto innerHalf = [&](bool boss) {
        std::vector<int32_t> inner = boss ? lines({{q, p[31]}, {p[13], p[30]}, {p[15], p[17]}, {p[17], p[18]}})
                                          : lines({{p[13], p[30]}, {p[15], p[17]}, {p[17], p[18]}});
        append(inner, thinLines(w, {{p[17], p[20]}}));
        append(inner, lines({{p[18], p[19]}, {p[19], p[20]}, {p[21], p[22]}, {p[23], p[24]}, {p[24], p[25]}}));
        append(inner, thinLines(w, {{p[24], p[28]}}));
        append(inner, lines({{p[25], p[26]}, {p[26], p[27]}}));
        append(inner, thinLines(w, {{p[26], p[28]}, {p[28], p[29]}}));
        append(inner, lines({{p[30], p[39]}, {p[32], p[33]}, {p[34], p[35]}}));
        append(inner, thinLines(w, {{p[36], p[37]}, {p[37], p[38]}}));
        append(inner, lines({{p[40], p[41]}, {p[42], p[43]}}));
        return inner;
    };
    const std::vector<int32_t> outline = outlineHalf(plusBoss), inner = innerHalf(plusBoss);
    // The half from y = 0 lies on the +z side, its mirror image on the -z side: where one boss is
    // left out that side's half is made of its own and only its image drawn.
    int32_t otherOutline = 0, otherInner = 0;
    if (plusBoss != minusBoss) {
        otherOutline = gather(outlineHalf(minusBoss));
        otherInner = gather(innerHalf(minusBoss));
    }

    const int32_t g1 = openGroup();
    if (otherOutline) {
        gather(outline);
        mirror(otherOutline, axis);
    } else {
        mirror(gather(outline), axis);
    }
    closeGroup(g1);
    contourSilhouette(g1);
    const int32_t g2 = openGroup();
    if (otherInner) {
        gather(inner);
        mirror(otherInner, axis);
    } else {
        mirror(gather(inner), axis);
    }
    lines({{p[30], p[4]}, {p[44], p[45]}, {p[44], p[46]}, {p[47], p[41]}, {p[47], p[48]}, {p[47], p[51]}});
    if (x != p[49]) line(p[49], x);
    line(p[51], p[39]);
    closeGroup(g2);
    fixAll({g1, g2});
    raiseLevel(1.0);

    SIL_RECT_CENTERED(width, font, &p.p[54], v104, v103);
    SIL_RECT_CENTERED(width, font, &p.p[55], v104, v103);
    centreLine(p[52], 0, HY + 3.0, 3);
    centreLine(p[53], V(102) / 2 + 3.0, 0, 1);
    centreLine(p[56], V(104), 0, 1);
    centreLine(p[57], V(104), 0, 1);

    hidden.restore();
    raiseLevel(-2.0);
    setDefaults(*font, *width);
}

}  // namespace tivrend::ti
