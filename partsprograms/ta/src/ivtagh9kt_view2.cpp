// IVTAGH9KT view 21: the side view along the housing, the first axis at the reference point and
// the shaft axis A8 above it. The outline (steps, housing with its block, shaft) is one closed
// chain with fillets, made a silhouette; the detail lines and the circle form a second group.
// The plain routine draws the shaft with its conical step and the bore at its end (mirrored about
// the shaft axis); the twin a plain shaft.
#include <cmath>

#include "draw2d.h"
#include "ivtagh9kt_views.h"
#include "tivrend/constants.h"

namespace tivrend::ta {

using namespace draw2d;
using gh9::chain;
using gh9::ln;
using gh9::Points;

// The work goes in a fixed order: the point table, the bore's lines on one side of the shaft axis,
// the outline group, the details group that takes in the mirrored bore, then the centre lines. The
// order matters because the bore's ids and the mirror axis must exist before the details group
// uses them.
void IVTAGH9KT_VIEW2(const Gh9View& v) {
    const auto& a = v.a;
    gh9::checkConeAngle("IVTAGH9KT_VIEW2", v);
    gh9::defaults(v);
    // Positions along u run from the reference point. x0 is the station of the circle's centre,
    // from which the shaft end xR and the block's centre xB are measured. With a[5] = 50, a[20] =
    // 60, a[12] = 200, a[13] = 40 and a[14] = 30, x0 = 110, xR = 310 and xB = 150, so the block
    // runs from 135 to 165.
    const double yT = a[8] + 0.5 * a[9], x0 = a[5] + a[20], xR = x0 + a[12];
    const double xB = x0 + a[13], xH = a[5] + a[10], xE = xH + a[11];
    // Gives the corners and fillet radii of the stepped shaft, upper and lower side. They fill P11
    // to P13 and P16 to P18, and the radii go to the corners of the same numbers below.
    const gh9::ShaftSide shaft = gh9::shaftSide("IVTAGH9KT_VIEW2", v);
    Points p(v.ref, 59);
    // P1 to P26 are the outline in drawing order, and the later points serve the details and
    // centre lines. The index pairs below refer to places in this list, so a point inserted midway
    // shifts the pairs after it; a new point belongs at the end, with the count of 59 raised.
    p.set(1, {{0, 0.5 * a[4]},
              {a[5] - a[6], 0.5 * a[4]},
              {a[5] - a[6], 0.5 * a[7]},
              {a[5], 0.5 * a[7]},
              {a[5], yT},
              {xB - 0.5 * a[14], yT},
              {xB - 0.5 * a[14], yT + a[18]},
              {xB + 0.5 * a[14], yT + a[18]},
              {xB + 0.5 * a[14], yT},
              {xH + a[17], yT},
              shaft.up[0],
              shaft.up[1],
              shaft.up[2],
              {xR, a[8] + 0.5 * a[15]},
              {xR, a[8] - 0.5 * a[15]},
              shaft.low[0],
              shaft.low[1],
              shaft.low[2],
              {xE, -a[24]},
              {xH, -a[24]},
              {xH, -a[16]},
              {a[5], -a[16]},
              {a[5], -0.5 * a[7]},
              {a[5] - a[6], -0.5 * a[7]},
              {a[5] - a[6], -0.5 * a[4]},
              {0, -0.5 * a[4]},
              {a[5], a[8] - a[28]},
              {x0 + a[29], a[8] - a[28]},
              {x0 + a[29], yT},
              {x0, a[8] - a[28]},
              {xH + a[17], a[8] - a[28]},
              {xH + a[17], yT + 2},
              {xH, a[8] - a[28] - 1},
              {xH + a[17], a[8] - a[28] - 1},
              {xH, -a[30] + 0.5 * a[14]},
              {xH + a[18], -a[30] + 0.5 * a[14]},
              {xH + a[18], -a[30] - 0.5 * a[14]},
              {xH, -a[30] - 0.5 * a[14]},
              {xE, a[8] - 0.5 * a[23]},
              {xE + a[17], a[8] - 0.5 * a[23]},
              {shaft.lowFoot + 2, a[8] - a[23] - 3},
              {xR - a[21], a[8] - a[19]},
              {xH, a[8]},
              {xR, a[8]},
              {xR, a[8] + 0.5 * a[31]},
              {xR - a[32], a[8] + 0.5 * a[31]},
              {xR - a[33], a[8] + 0.5 * a[31] - 10},
              {xR - a[32], yT},
              {xR - a[33], a[8]},
              {xR - a[21], a[8]},
              {xR, a[8] + 0.5 * a[31] + 5},
              {xR - a[32], a[8] + 0.5 * a[31] + 5},
              {xR - a[33], a[8] + 0.5 * a[31] - 5},
              {x0, a[8] + a[34]},
              {0.5 * a[5] + 0.5 * a[10], 0},
              {xH + 0.5 * a[18], -a[30]},
              {xB, yT + 0.5 * a[18]},
              {xR, yT},
              {xR - a[33], a[8] + 0.5 * a[15] - 2}});

    const int32_t normal = normalAt(p[54]);
    const int32_t axis = ln(p, 43, 44);
    // Half of the bore, kept as ids until it is mirrored about the axis P43 to P44. With a[8] =
    // 100 and a[31] = 40, P45 lies at 120 and its image at 80. Lines that end on the axis, such as
    // P47 to P49, meet their own images there.
    std::vector<int32_t> bore;
    // Each call leaves its width in force, so the last one ends at 2 and the outline has to set
    // v.width again.
    auto add = [&](int32_t width, std::initializer_list<std::array<int, 2>> pairs) {
        setDefaultWidth(width);
        for (const auto& [i, j] : pairs) bore.push_back(ln(p, i, j));
    };
    add(2, {{42, 50}});
    add(v.width, {{45, 46}, {46, 47}, {46, 48}});
    add(2, {{47, 48}, {47, 49}, {48, 58}});
    add(v.width, {{51, 52}, {52, 53}});
    add(2, {{53, 59}});

    const int32_t outline = openGroup();
    setDefaultWidth(v.width);
    std::vector<int32_t> s = chain(p, 1, 26);  // s[k - 1] runs from Pk to Pk+1
    // Rounds the corner at Pk between the segment arriving there and the one leaving it: k = 5
    // takes s[3] (P4 to P5) and s[4] (P5 to P6). k must be at least 2, since k = 1 would index
    // before the start of s.
    auto corner = [&](int k, double r) { fillet(s[static_cast<size_t>(k - 2)], s[static_cast<size_t>(k - 1)], r); };
    corner(5, a[17]);
    corner(10, 1);
    // P11, P12 and P13 are neighbours, so the segments between them are rounded at both ends and
    // must be long enough for both radii.
    corner(11, shaft.upR[0]);
    corner(12, shaft.upR[1]);
    corner(13, shaft.upR[2]);
    corner(16, shaft.lowR[0]);
    corner(17, shaft.lowR[1]);
    corner(18, shaft.lowR[2]);
    corner(21, a[25]);
    corner(22, a[25]);
    closeGroup(outline);
    // The silhouette is made from the finished group, so the fillets have to be in place before
    // this call.
    contourSilhouette(outline);

    const int32_t details = openGroup();
    mirror(gather(bore), axis);
    // The fillets pick these lines by position: d[2], d[5], d[6] and d[7] form the path P4, P27,
    // P28, P29, P9, rounded at its three inner points. Reordering the pairs would round the wrong
    // lines.
    const auto d = gh9::lines(p, {{2, 25}, {4, 23}, {4, 27}, {19, 39}, {20, 33}, {27, 28}, {28, 29}, {29, 9}});
    fillet(d[2], d[5], a[17]);
    fillet(d[5], d[6], a[17]);
    fillet(d[6], d[7], a[17]);
    const int32_t l3031 = ln(p, 30, 31), l3132 = ln(p, 31, 32);
    fillet(l3031, l3132, a[17]);
    const int32_t l3334 = ln(p, 33, 34);
    // Both lines of the corner at P33 exist already, so the width of 2 spans the fillet call
    // alone.
    setDefaultWidth(2);
    fillet(d[4], l3334, a[17]);
    setDefaultWidth(v.width);
    gh9::lines(p, {{35, 36}, {36, 37}, {37, 38}});
    fillet(d[3], ln(p, 39, 40), a[17]);
    ln(p, 41, 42);
    circle(0.5 * a[35], normal);
    closeGroup(details);
    fixAll({outline, details});

    // The centre lines are drawn after both groups are closed and fixed, and so stay outside them.
    // The two lengths are reaches from the point along u and v: the circle's cross goes 2 past its
    // radius, 27 for a[35] = 50, and the line from P49 ends 3 beyond the shaft end.
    centreLine(p[55], 0.5 * (a[5] + a[10] + a[11]) + 3, 0, 1);
    centreLine(p[54], 0.5 * a[35] + 2, 0.5 * a[35] + 2, 2);
    centreLine(p[56], 0.5 * a[18] + 3, 0, 1);
    centreLine(p[49], a[33] + 3, 0, 1);
    centreLine(p[57], 0, 0.5 * a[18] + 3, 3);
    // Sets the defaults again, because the width was switched several times since the first call.
    gh9::defaults(v);
}

// The plain-shaft twin keeps the same sequence but has no bore to mirror and no cone angle to
// check. Its dimensions are numbered differently: the block's width is a[15] here and a[14] in the
// other routine, so expressions can't be copied across by index.
void IVTAGH9KT_VIEW2_63(const Gh9View& v) {
    const auto& a = v.a;
    gh9::defaults(v);
    // Here the stations run on from the housing to the shaft end, and x0 is measured back from
    // that end. With a[5] = 50, a[10] = 100, a[11] = 10, a[12] = 90 and a[13] = 120, xR = 250 and
    // x0 = 130.
    const double yT = a[8] + 0.5 * a[9], xH = a[5] + a[10], xE = xH + a[11], xR = xE + a[12], x0 = xR - a[13];
    // The block's left edge, not its centre as in the other routine.
    const double xB = x0 + a[14] - 0.5 * a[15];
    Points p(v.ref, 52);
    p.set(1, {{0, 0.5 * a[4]},
              {a[5] - a[6], 0.5 * a[4]},
              {a[5] - a[6], 0.5 * a[7]},
              {a[5], 0.5 * a[7]},
              {a[5], yT},
              {xB, yT},
              {xB, yT + a[28]},
              {x0 + a[14] + 0.5 * a[15], yT + a[28]},
              {x0 + a[14] + 0.5 * a[15], yT},
              {xR - a[16], yT},
              {xR - a[16], a[8] + 0.5 * a[17]},
              {xR, a[8] + 0.5 * a[17]},
              {xR, a[8] - 0.5 * a[17]},
              {xE, a[8] - 0.5 * a[17]},
              {xE, -a[18]},
              {xH, -a[18]},
              {xH, -a[19]},
              {a[5], -a[19]},
              {a[5], -0.5 * a[7]},
              {a[5] - a[6], -0.5 * a[7]},
              {a[5] - a[6], -0.5 * a[4]},
              {0, -0.5 * a[4]},
              {a[5], a[8] - a[22]},
              {x0 + a[23], a[8] - a[22]},
              {x0 + a[23], yT},
              {xR - a[16], a[8] + 0.5 * a[24]},
              {xR, a[8] + 0.5 * a[24]},
              {x0, a[8] + a[25]},
              {xR - a[16], a[8] - a[22]},
              {xR - a[16], a[8] + 0.5 * a[27]},
              {xR, a[8] + 0.5 * a[27]},
              {xH + a[20] + kSingle0p1, a[8] - a[22]},
              {xH, a[8] - a[22]},
              {xR, a[8] - 0.5 * a[9]},
              {xH, a[8] - 0.5 * a[9]},
              {xR, a[8] - 0.5 * a[24]},
              {xE, a[8] - 0.5 * a[24]},
              {xH, -a[29] + 0.5 * a[26]},
              {xH + a[28], -a[29] + 0.5 * a[26]},
              {xH + a[28], -a[29] - 0.5 * a[26]},
              {xH, -a[29] - 0.5 * a[26]},
              {xH, -a[29] - 0.5 * a[26] - 1},
              {a[5], -a[29] - 0.5 * a[26] - 1},
              {xE, a[8] - 0.5 * a[27]},
              {0.5 * a[10] + 0.5 * a[11], 0},
              {xR, a[8]},
              {xB + 0.5 * a[26], yT + 0.5 * a[28]},
              {xH + 0.5 * a[28], -a[29]},
              {x0, a[8] - a[22]},
              {xH, a[8] - 0.5 * a[27]},
              {xR, yT},
              {xR - a[16], yT}});

    const int32_t normal = normalAt(p[28]);
    const int32_t outline = openGroup();
    setDefaultWidth(v.width);
    std::vector<int32_t> s = chain(p, 1, 22);
    auto corner = [&](int k, double r) { fillet(s[static_cast<size_t>(k - 2)], s[static_cast<size_t>(k - 1)], r); };
    // The radii go by place: a[20] at the two top corners, P5 and P10, and a[21] at the two lower
    // housing corners, P17 and P18.
    corner(5, a[20]);
    corner(10, a[20]);
    corner(17, a[21]);
    corner(18, a[21]);
    closeGroup(outline);
    contourSilhouette(outline);

    const int32_t details = openGroup();
    const auto d =
        gh9::lines(p, {{2, 21}, {4, 23}, {4, 19}, {6, 9}, {10, 30}, {14, 44}, {23, 24}, {24, 25}, {25, 6}, {26, 27}});
    circle(0.5 * a[26], normal);
    fillet(d[1], d[6], a[21]);
    fillet(d[6], d[7], a[20]);
    fillet(d[7], d[8], a[20]);
    const int32_t l2910 = ln(p, 29, 10);
    setDefaultWidth(2);
    ln(p, 30, 31);
    setDefaultWidth(v.width);
    // P32 lies a[20] + kSingle0p1 from P33. The fillet of radius a[20] at this right angle uses up
    // a[20] of the line, so the small extra keeps the line from shrinking to nothing.
    const int32_t l3233 = ln(p, 32, 33), l3316 = ln(p, 33, 16);
    setDefaultWidth(2);
    gh9::lines(p, {{34, 35}, {36, 37}});
    setDefaultWidth(v.width);
    gh9::lines(p, {{38, 39}, {39, 40}, {40, 41}});
    setDefaultWidth(2);
    gh9::lines(p, {{42, 43}, {44, 50}});
    setDefaultWidth(v.width);
    fillet(l3233, l3316, a[20]);
    // The line from x0 meets the upright P29 to P10, made earlier, and the two are rounded at P29.
    const int32_t l4929 = ln(p, 49, 29);
    fillet(l4929, l2910, a[20]);
    setDefaultWidth(2);
    ln(p, 51, 52);
    closeGroup(details);
    fixAll({outline, details});

    centreLine(p[45], 0.5 * (a[5] + a[10] + a[11]) + 3, 0, 1);
    centreLine(p[28], 0.5 * a[26] + 2, 0.5 * a[26] + 2, 2);
    centreLine(p[47], 0, a[28], 3);
    centreLine(p[48], a[28], 0, 1);
    centreLine(p[46], 5, 0, 1);
    gh9::defaults(v);
}

}  // namespace tivrend::ta
