// The body of view 2, the housing seen along z between the two shaft ends: its outline round the
// flange and the lugs, the inner edges, the small filleted triangles, the rectangles, the centre
// line and the bore with its cross (IVTAGH2KT); IVTAGH3KT adds the four bolt holes of the lugs
// and the flange fork, seen end-on with their crosses.
#include <algorithm>
#include <cmath>
#include <vector>

#include "draw2d.h"
#include "ivtagh2kt_calls.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ta {

using namespace draw2d;

namespace {

// The bolt holes of IVTAGH3KT: a pair A46 apart about x = A4/2 at y = A47, a pair at y = -A49,
// all of diameter A48.
struct BoltHoles {
    double spacing, upper, diameter, below;
};

// a[k] is the argument Ak (k = 4 .. 45).
void body(int32_t* width, int32_t* font, int32_t* point, const double* a, const BoltHoles* holes) {
    const int32_t ref = *point;
    setDefaults(*font, *width);
    const double m = a[4] / 2, r = a[4] - a[12], t = std::tan(a[32] * kDegToRad) * (a[31] - a[21]);
    const double xl = m - a[5] / 2, xr = m + a[5] / 2, fl = m - a[8] / 2, fr = m + a[8] / 2;
    const double s = a[35] + a[36], pocket = a[7] + a[28] / 2 - a[29] / 2, small = fr + a[21] - a[31];
    // The side plate runs from its edge R - V(12) to 0.5 past the bored section's start R - V(59),
    // its corner cut at 45 degrees from the height V(66) on that edge up to its top V(18) + V(19),
    // as the models cut it: where the cut is as wide as the plate or wider it runs across the plate
    // and meets the section's start, which rises on to the top; a corner at or above the top is
    // none. P11 is where the cut ends in the outline.
    const double top = a[19] + a[20], slant = top - a[16], plateWidth = a[15] - a[13] + 0.5;
    const bool cornerCut = a[16] < top, cutAcross = cornerCut && !(slant < plateWidth);
    const double cornerX = !cornerCut ? r - a[15] : cutAcross ? r - a[13] : r - a[15] + slant;
    const double cornerY = !cornerCut ? top : cutAcross ? a[16] + a[15] - a[13] : top;
    // The web beside the cut: the detailed model's stiffeners stand between the plate's edge and
    // the bored plate's start R - V(69), `web` wide along x. The view draws their band square to
    // the 45-degree cut, from the cut's ends P8 and P11 in to P27 on that start and P28, and on
    // from P28 along x to the bored section's start R - V(59). A band reaching that start ends on
    // it: its lower edge at P28 there, closed along it up to P29, where the line from P11 square to
    // the cut meets it (none from a P11 on it). With the bored plate starting at or before the plate's edge the band
    // has no width, and the view goes without it; with a side plate of no width the stiffeners
    // stand within the bored section (or have no width), and the view goes without them as well.
    // With no corner cut the plate is square to its top and the stiffeners stand upright beside it
    // up to that top: the band is the bored plate's start alone, from the slanted line up to P27 on
    // the top.
    const double web = a[15] - a[18], start = r - a[13];
    const bool squareWeb = plateWidth > kKernelTolerance && cornerCut;
    const bool uprightWeb = plateWidth > kKernelTolerance && !cornerCut;
    const bool band = (squareWeb || uprightWeb) && web > kKernelTolerance;
    const bool webToStart = squareWeb && !(cornerX + web < start - kKernelTolerance);
    const double w27[2] = {r - a[18], squareWeb ? a[16] - web : uprightWeb ? top : a[27]};
    const double w28[2] = {!squareWeb   ? r - a[18] + a[17] - a[27]
                           : webToStart ? start
                                        : cornerX + web,
                           !squareWeb   ? a[17]
                           : webToStart ? a[16] - web + start - (r - a[18])
                                        : cornerY - web};
    const double w29[2] = {start, webToStart ? cornerY - (start - cornerX) : w28[1]};
    const bool fromCutToStart = webToStart && std::hypot(start - cornerX, w29[1] - cornerY) > kKernelTolerance;
    // The flange end, V(64) long, is chamfered in from the flange body's ends at its step: an end
    // as long as the body or longer has no chamfers (they would turn outward past the body's
    // ends), and the body's ends run straight down to it.
    const double endHalf = std::min(a[25], a[5]) / 2;
    // The points in the order they are made; P10, P19 and P31 are crossings (NaN here).
    const double nan = std::nan("");
    const double xy[80][2] = {{0, 0},
                              {0, 0},
                              {fl, s},
                              {xl, a[6] / 2},
                              {xl, a[7]},
                              {fl, a[9]},
                              {fl, a[10] - a[11]},
                              {r - a[13], a[14] - a[11]},
                              {r - a[15], a[16]},
                              {r - a[15], a[7]},
                              {nan, nan},
                              {cornerX, cornerY},
                              {r - a[21], a[19] + a[20]},
                              {r - a[21], a[19] - a[22] + a[23]},
                              {r, a[19] - a[22] + a[23]},
                              {r, a[19] - a[22]},
                              {a[4] - a[8] - a[12], a[19] - a[22]},
                              {fr, a[9]},
                              {xr, a[7]},
                              {nan, nan},
                              {xr, a[6] / 2},
                              {xr, -a[6] / 2},
                              {xr, a[24] - a[11]},
                              {m + endHalf, -a[11]},
                              {m - endHalf, -a[11]},
                              {xl, a[24] - a[11]},
                              {xl, -a[6] / 2},
                              {w27[0], w27[1]},
                              {w28[0], w28[1]},
                              {w29[0], w29[1]},
                              {r - a[18], 0},
                              {nan, nan},
                              {r - a[13], pocket},
                              {r - a[13], a[19] + a[20]},
                              {r - a[21], a[30]},
                              {r - a[31], a[30] - t},
                              {r - a[13], a[30] - t},
                              {r - a[31], pocket},
                              {fl, a[33] - a[11]},
                              {r - a[13], a[34] - a[11]},
                              {xl, a[7] - a[37]},
                              {xl, a[40] - a[38]},
                              {fl, -s},
                              {xr, a[7] - a[37]},
                              {fr, s},
                              {fr, -s},
                              {xr, a[40] - a[38]},
                              {r - a[21], a[36] + a[39]},
                              {r - a[31], a[36] + a[39] + t},
                              {r - a[31], a[36] + a[39]},
                              {r - a[21], a[39]},
                              {r - a[31], a[39]},
                              {r - a[31], a[39] - t},
                              {r - a[21], a[9] + a[36]},
                              {r - a[31], a[9] + a[36] + t},
                              {r - a[31], a[9] + a[36]},
                              {small, a[9]},
                              {small, a[9] - t},
                              {m, -a[11]},
                              {m, a[19]},
                              {a[4], 0},
                              {xl, a[40] - a[38]},
                              {xr, a[40] - a[38]},
                              {xr, -a[38]},
                              {xl, -a[38]},
                              {xr, a[41] - a[11]},
                              {xl, a[41] - a[11]},
                              {r - a[21], s},
                              {r - a[31], s + t},
                              {r - a[31], s},
                              {r - a[21], a[35]},
                              {r - a[31], a[35]},
                              {r - a[31], a[35] - t},
                              {r - a[13], a[42] / 2},
                              {r - a[13], -a[42] / 2},
                              {r - a[31], a[42] / 2},
                              {r - a[31], -a[42] / 2},
                              {-3, 0},
                              {a[4] + 3, 0},
                              {r - a[15] + a[43], a[44]}};
    int32_t p[80]{};
    auto make = [&](int from, int to) {
        for (int i = from; i <= to; ++i) p[i] = at(ref, xy[i][0], xy[i][1]);
    };
    make(1, 9);
    int32_t l67 = line(p[6], p[7]);
    // P10 lies on the upright through P8 and P9, taken along its direction: where the side
    // plate's corner P8 stands at the lugs' face P9 (V(66) = V(61)) the two coincide.
    p[10] = crossing(l67, line(p[8], at(p[8], 0, 1)));
    make(11, 18);
    // The flange body and its lugs ending within the plan body's faces (A5 below A8): the pad ribs
    // and the flange plate's ribs between the two have no length, and the housing's ends are the
    // faces, from the plan body's end A41 - A11 up to the top A7, the flange body below that end
    // (the detailed model goes without those ribs): the outline runs up the faces, the top and the
    // faces above the slanted lines at A9 are drawn as edges.
    const bool within = gh2::FlangeBodyWithin(a[5], a[8]) && !gh2::FlangeBodyFlush(a[5], a[8]);
    const int32_t topLeft = within ? at(ref, fl, a[7]) : 0, topRight = within ? at(ref, fr, a[7]) : 0;
    p[19] = crossing(line(p[15], p[16]), line(p[17], within ? topRight : p[18]));
    make(20, 30);
    p[31] = crossing(line(p[6], p[7]), line(p[27], p[30]));
    make(32, 79);
    const int32_t endLeft = within ? at(ref, fl, a[41] - a[11]) : 0, endRight = within ? at(ref, fr, a[41] - a[11]) : 0;
    int32_t bore = normalAt(p[79]);
    // The bolt holes' centres, each with its normal.
    int32_t hole[4]{}, holeNormal[4]{};
    if (holes != nullptr) {
        const double xs[4] = {m - holes->spacing / 2, m + holes->spacing / 2, m - holes->spacing / 2,
                              m + holes->spacing / 2};
        const double ys[4] = {holes->upper, holes->upper, -holes->below, -holes->below};
        for (int i = 0; i < 4; ++i) {
            hole[i] = at(ref, xs[i], ys[i]);
            holeNormal[i] = normalAt(hole[i]);
        }
    }
    auto l = [&p](int i, int j) { return line(p[i], p[j]); };

    // The mirror lines and the fillet partners, none of them drawn.
    int32_t axisX = l(1, 60), axisY = l(58, 59);
    int32_t l538 = l(5, 38), l631 = l(6, 31), l729 = l(7, 29), l3312 = l(33, 12), l3629 = l(36, 29), l397 = l(39, 7);
    std::vector<int32_t> firstPair = ribPair(p, 53, 54, 55, 17, 56, 57, a[26], t);
    std::vector<int32_t> secondPair = ribPair(p, 67, 68, 69, 70, 71, 72, a[26], t);

    // The side plate runs from its edge R - V(12) to 0.5 past the bored section's start R - V(59):
    // with its edge at or past that it has no width, and the view goes without it (its edge, its
    // corner, its lines to the web and its hole), as the models do: the outline runs from the
    // slanted line up the bored section's start P7 P33 to the outer section's tip.
    const bool sidePlate = plateWidth > kKernelTolerance;
    int32_t g1 = openGroup();
    if (within) {
        line(p[2], topLeft);
        line(topLeft, p[5]);
        l(5, 6);
    } else {
        for (auto [i, j] : PointPairs{{2, 40}, {3, 4}, {4, 5}, {5, 6}}) l(i, j);
    }
    int32_t l67outline = 0, l610 = 0, l108 = 0;
    if (sidePlate) {
        // The plate's edge from the slanted line up to its corner, the cut, the top (across the
        // plate the section's start from the cut up to the top first).
        l610 = l(6, 10);
        if (cornerCut) {
            l(8, 11);
            l108 = l(10, 8);
        } else {
            l108 = l(10, 11);
        }
        if (cutAcross) l(11, 33);
        l(cutAcross ? 33 : 11, 12);
    }
    for (auto [i, j] : PointPairs{{12, 13}, {13, 14}, {14, 15}, {15, 19}}) l(i, j);
    if (within)
        l(19, 44);
    else
        for (auto [i, j] : PointPairs{{19, 20}, {20, 43}}) l(i, j);
    for (auto [i, j] : PointPairs{{21, 22}, {22, 23}, {23, 24}, {24, 25}, {25, 26}}) l(i, j);
    if (within) {
        l(26, 66);
        line(p[66], endLeft);
        line(endLeft, p[42]);
    } else {
        l(26, 41);
    }
    if (sidePlate) {
        fillet(l610, l108, a[26]);
    } else {
        l67outline = l(6, 7);
        l(7, 33);
        l(33, 12);
    }
    if (within) {
        for (auto [i, j] : PointPairs{{42, 2}, {44, 45}}) l(i, j);
        line(p[45], endRight);
        line(endRight, p[65]);
        l(65, 21);
    } else {
        for (auto [i, j] : PointPairs{{40, 3}, {41, 42}, {42, 2}, {43, 44}, {44, 45}, {45, 46}, {46, 21}}) l(i, j);
    }
    closeGroup(g1);
    contourSilhouette(g1);

    int32_t g2 = openGroup();
    mirror(gather(firstPair), axisY);
    int32_t second = gather(secondPair);
    int32_t besideY = mirror(second, axisY);
    mirror(second, axisX);
    mirror(besideY, axisX);

    l(4, 18);
    int32_t l418 = l(4, 18);
    int32_t l67drawn = sidePlate ? l(6, 7) : l67outline;
    if (sidePlate && band && cornerCut) {
        // The lines to the web from the cut's ends.
        l(8, 27);
        if (!webToStart) l(11, 28);
        if (fromCutToStart) l(11, 29);
    }
    l(13, 17);
    l(17, 19);
    if (within) {
        line(topLeft, p[4]);
        line(p[18], topRight);
        line(p[17], topRight);
    }
    int32_t l1843 = l(18, 43);
    l(25, 22);
    if (band) {
        if (!uprightWeb) l(27, 28);
        if (!uprightWeb && std::hypot(w29[0] - w28[0], w29[1] - w28[1]) > kKernelTolerance) l(28, 29);
        int32_t l3127 = l(31, 27);
        fillet(l631, l3127, a[26]);
    }
    fillet(l67drawn, l729, a[26]);

    int32_t l3233 = l(32, 33);
    setDefaultWidth(2);
    l(32, 37);
    setDefaultWidth(1);
    fillet(l3233, l3312, a[26]);

    l(34, 35);
    int32_t l3536 = l(35, 36);
    l(35, 37);
    fillet(l3536, l3629, a[26]);

    int32_t l3839 = l(38, 39);
    fillet(l538, l3839, a[26]);
    fillet(l3839, l397, a[26]);

    int32_t l404 = l(40, 4), l4340 = l(43, 40);
    ribPair(p, 47, 48, 49, 50, 51, 52, a[26], t);
    fillet(l404, l418, a[26]);
    fillet(l418, l1843, a[26]);
    fillet(l1843, l4340, a[26]);
    fillet(l4340, l404, a[26]);
    filletedRectangle(p, 61, 62, 63, 64, a[26]);
    l(65, 66);

    l(73, 74);
    setDefaultWidth(2);
    l(73, 75);
    l(74, 76);
    setDefaultWidth(1);
    l(75, 76);

    setDefaults(kCentreFont, kCentreWidth);
    l(77, 78);
    setDefaults(*font, 1);
    // The side plate's hole (a[45] across; 0: none) with its centre lines; one clear of the plate,
    // or touching its edge from outside, bores nothing, and the models go without it.
    const build3d::HoleIn plateHoleMeets = build3d::HoleMeetsOutline(
        gh2::SidePlateCorners(plateWidth, a[34] - a[11], top, a[16]), {a[43], a[44]}, 0.5 * a[45]);
    const bool plateHole = sidePlate && a[45] > 0 &&
                           (plateHoleMeets == build3d::HoleIn::Inside || plateHoleMeets == build3d::HoleIn::Across);
    if (plateHole) circle(a[45] / 2, bore);
    if (holes != nullptr)
        for (int32_t n : holeNormal) circle(holes->diameter / 2, n);
    closeGroup(g2);
    fixAll({g1, g2});
    if (plateHole) centreLine(p[79], a[45] / 2 + 3, a[45] / 2 + 3, 2);
    if (holes != nullptr)
        for (int32_t c : hole) centreLine(c, holes->diameter / 2 + 3, holes->diameter / 2 + 3, 2);
}

}  // namespace

void IVTAGH2KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45) {
    const double a[46] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11,
                          *a12, *a13, *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23,
                          *a24, *a25, *a26, *a27, *a28, *a29, *a30, *a31, *a32, *a33, *a34, *a35,
                          *a36, *a37, *a38, *a39, *a40, *a41, *a42, *a43, *a44, *a45};
    body(width, font, point, a, nullptr);
}

void IVTAGH3KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                     double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                     double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                     double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                     double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49) {
    const double a[46] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11,
                          *a12, *a13, *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23,
                          *a24, *a25, *a26, *a27, *a28, *a29, *a30, *a31, *a32, *a33, *a34, *a35,
                          *a36, *a37, *a38, *a39, *a40, *a41, *a42, *a43, *a44, *a45};
    const BoltHoles holes{*a46, *a47, *a48, *a49};
    body(width, font, point, a, &holes);
}

}  // namespace tivrend::ta
