// IVTAGH1KT1: the twin end views 4 and 5 (the body with its ribs, the foot and its chamfer, the
// inner edges) with the grooves, the pocket and the plug of view 4 and the octagonal boss of
// view 5.
#include <algorithm>
#include <cmath>
#include <vector>

#include "draw2d.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

using namespace draw2d;

namespace {

// The body of both end views: the points P1 .. P39 (p[27] only in view 5), the half outline O and
// the entities that both detail lists share.
struct EndBody {
    int32_t p[67]{};
    int32_t axis = 0;
    std::vector<int32_t> outline;  // O: thirteen lines and four fillets
    int32_t edge5to25 = 0, edge25to26 = 0;
    bool chamferFits = true;
    bool flankCornerPastFoot = false;  // P13 at or past the first rib's foot P12 along the axis
    bool footOnSide = false;           // the foot line ends on the rib's side, without a chamfer
};

// The shared points after P1; a[k] is Ak. The foot chamfer fits when (A10 - A17)/2 <= A14 - A12 - A18.
EndBody endPoints(int32_t ref, const double* a) {
    const double f = (a[8] - a[17]) / 2, e = (a[10] - a[17]) / 2, D = a[14] - a[12] - a[18], yb = -a[14] + a[18];
    EndBody b;
    b.chamferFits = e <= D;
    const double top = a[5] + a[6];
    const double xy[40][2] = {{0, 0},
                              {0, 0},
                              {0, top},
                              {a[7] / 2, top},
                              {a[8] / 2, top - (a[8] - a[7]) / 2},
                              {a[8] / 2, a[9] + (a[10] - a[8]) / 2},
                              {a[10] / 2, a[9]},
                              {a[10] / 2, a[9] - a[11]},
                              {a[8] / 2, a[9] - a[11] - (a[10] - a[8]) / 2},
                              {a[8] / 2, -a[12] + a[11] + (a[10] - a[8]) / 2},
                              {a[10] / 2, -a[12] + a[11]},
                              {a[10] / 2, -a[12]},
                              {a[8] / 2, -a[12] - (a[10] - a[8]) / 2},
                              {a[13] / 2, -a[14] + a[15]},
                              {a[16] / 2, -a[14]},
                              {0, -a[14]},
                              {a[13] / 2 - f, -a[14] + a[15]},
                              {a[16] / 2 - f, -a[14]},
                              {0, -a[14] + a[15]},
                              {0, yb},
                              {a[13] / 2, yb},
                              {b.chamferFits ? a[17] / 2 : a[10] / 2 - D, b.chamferFits ? yb : -a[12] - D},
                              {b.chamferFits ? a[10] / 2 - e : a[10] / 2 - D, b.chamferFits ? -a[12] - e : -a[12] - D},
                              {a[10] / 2 - e, -a[12] + a[11] + e},
                              {a[10] / 2 - e, a[9] - a[11] - e},
                              {a[10] / 2 - e, a[9] + e},
                              {a[17] / 2, -a[14] + a[20]},
                              {0, 0},
                              {a[17] / 2, -a[21] - a[22]},
                              {a[8] / 2, -a[21] - a[22] - f},
                              {a[17] / 2, -a[21]},
                              {a[8] / 2, -a[21] + f},
                              {a[17] / 2, a[23]},
                              {a[8] / 2, a[23] - f},
                              {a[17] / 2, a[23] + a[22]},
                              {a[8] / 2, a[23] + a[22] + f},
                              {a[17] / 2, a[24]},
                              {a[8] / 2, a[24] - f},
                              {a[17] / 2, a[24] + a[22]},
                              {a[8] / 2, a[24] + a[22] + f}};
    // The rib's 45-degree flank from its foot P11 down to the sides: a corner P12 below the end
    // face -A14 would stand out of the body as a spur; the flank then ends on the end face's
    // level, and the outline runs along it to the end face's corner P14.
    double corner[2] = {xy[12][0], xy[12][1]};
    if (a[10] > a[8] && corner[1] < -a[14] - kKernelTolerance && -a[14] < -a[12]) {
        corner[0] = a[10] / 2 - (a[14] - a[12]);
        corner[1] = -a[14];
    }
    // A foot line at or above the rib's foot (the chamfer's room D below 0) ends on the rib's side.
    // It has no chamfer then.
    b.footOnSide = !b.chamferFits && D < 0 && yb < -a[12] + a[11];
    const double foot[2] = {a[10] / 2, yb};
    for (int i = 2; i <= 39; ++i) {
        if (i == 27) continue;
        const double* c = i == 12 ? corner : b.footOnSide && (i == 21 || i == 22) ? foot : xy[i];
        b.p[i] = at(ref, c[0], c[1]);
    }
    b.flankCornerPastFoot = !(xy[13][1] < corner[1] - kKernelTolerance);
    return b;
}

// The axis and O.
void endOutline(EndBody& b, double r19) {
    b.axis = line(b.p[1], b.p[2]);
    std::vector<int32_t> l;
    // A side of no length (two stations of a size between the family's sets alike) is left out and
    // its corners take no fillet.
    // The end face's flanks start at P13; one that starts at or past the first rib's foot P12 would
    // run back across the rib's flank (where the end face meets the foot, along it): the outline
    // then runs from the foot straight to the end face's corner P14.
    for (int i = 2; i < 15; ++i) {
        const bool skipped = b.flankCornerPastFoot && (i == 12 || i == 13);
        l.push_back(skipped ? 0 : lineOrNone(b.p[i], b.p[i + 1]));
    }
    if (b.flankCornerPastFoot) l[10] = lineOrNone(b.p[12], b.p[14]);
    b.outline = l;
    b.outline.push_back(filletOrNone(l[3], l[4], r19));
    b.outline.push_back(filletOrNone(l[4], l[5], r19));
    b.outline.push_back(filletOrNone(l[7], l[8], r19));
    b.outline.push_back(filletOrNone(l[8], l[9], r19));
}

// The thirteen inner edges, appended to the detail list.
void innerEdges(EndBody& b, double r19, std::vector<int32_t>& d) {
    auto L = [&](int i, int j) {
        d.push_back(lineOrNone(b.p[i], b.p[j]));
        return d.back();
    };
    b.edge5to25 = L(5, 25);
    int32_t e9 = L(9, 23);
    L(13, 18);
    L(16, 17);
    L(19, 20);
    int32_t foot = L(21, 22), chamfer = b.footOnSide ? 0 : L(22, 12), e23 = L(23, 24), e24 = L(24, 8);
    d.push_back(b.chamferFits ? filletOrNone(foot, chamfer, r19) : foot);
    d.push_back(filletOrNone(e9, e23, r19));
    d.push_back(filletOrNone(e23, e24, r19));
    b.edge25to26 = L(25, 26);
}

void edges45(const EndBody& b, std::vector<int32_t>& d) {
    for (int i = 28; i <= 38; i += 2) d.push_back(line(b.p[i], b.p[i + 1]));
}

// Group 1: O and its mirror image; its contour made a drawn silhouette.
int32_t outlineGroup(const EndBody& b) {
    int32_t g1 = openGroup();
    mirror(gather(b.outline), b.axis);
    closeGroup(g1);
    contourSilhouette(g1);
    return g1;
}

// A groove of view 4: the lines a-b, b-c and c-d, and the fillets of the radius at b and c. A
// groove whose side b-c ends on the inner edge (`closed`: c and d one point) has no side c-d, nor
// a fillet at c.
struct Groove {
    int32_t ab, bc, cd;
};
Groove grooveLines(int32_t a, int32_t b, int32_t c, int32_t d, bool closed = false) {
    return {line(a, b), line(b, c), closed ? 0 : line(c, d)};
}
void grooveFillets(const Groove& g, double r) {
    fillet(g.ab, g.bc, r);
    if (g.cd != 0) fillet(g.bc, g.cd, r);
}

thread_local bool headLeftOut = false;

}  // namespace

EndView4WithoutHead::EndView4WithoutHead(bool on) : before_(headLeftOut) { headLeftOut = headLeftOut || on; }
EndView4WithoutHead::~EndView4WithoutHead() { headLeftOut = before_; }

void IVTAGH1KT1_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43) {
    const double a[44] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11, *a12, *a13, *a14,
                          *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23, *a24, *a25, *a26, *a27, *a28, *a29,
                          *a30, *a31, *a32, *a33, *a34, *a35, *a36, *a37, *a38, *a39, *a40, *a41, *a42, *a43};
    EndView4(width, font, point, a, false);
}

void EndView4(int32_t* width, int32_t* font, int32_t* point, const double* a, bool slotTwoFromFifty) {
    setDefaults(*font, *width);
    const int32_t ref = *point;
    int32_t p1 = at(ref, 0, 0);
    EndBody b = endPoints(ref, a);
    int32_t* p = b.p;
    p[1] = p1;
    const double code = a[4], yb = -a[14] + a[18], s2 = std::sqrt(2.0);
    auto P = [&](int i, double x, double y) { p[i] = at(ref, x, y); };
    P(40, a[8] / 2, -a[14] + a[25]);
    P(41, a[26] / 2, -a[14] + a[27]);
    P(42, a[28] / 2, -a[14] + a[27]);
    P(43, a[26] / 2, -a[14] + a[29]);
    P(44, a[28] / 2, -a[14] + a[29]);
    // The foot grooves from (x, yb): up-left by their depth, across by their width, back down to yb.
    auto footGroove = [&](int i, double x, double depth, double w) {
        P(i, x, yb);
        const double xd = x - depth / s2, yd = yb + depth / s2;
        P(i + 1, xd, yd);
        P(i + 2, xd + w / s2, yd + w / s2);
        P(i + 3, x + s2 * w, yb);
    };
    // The upper grooves from (A17/2, y): down-left by their depth, across by their width, back to
    // the inner edge; or, when the size code reaches `upTo`, on to the line P25-P6.
    auto upperGroove = [&](int i, double y, double depth, double w, double upTo) {
        P(i, a[17] / 2, y);
        const double xd = a[17] / 2 - depth / s2, yd = y - depth / s2;
        P(i + 1, xd, yd);
        P(i + 2, xd + w / s2, yd - w / s2);
        if (code <= upTo) {
            P(i + 3, a[17] / 2 + 10, y - s2 * w + 10);
            p[i + 3] = crossing(line(p[25], p[6]), line(p[i + 2], p[i + 3]));
        } else {
            P(i + 3, a[17] / 2, y - s2 * w);
        }
    };
    // A groove of no depth or no width is none (the first and the third; the second and the
    // fourth, the shell's tabs, are refused without size before the view draws).
    const bool firstDrawn = a[32] > 0 && a[33] > 0, thirdDrawn = a[38] > 0 && a[33] > 0;
    footGroove(45, a[31], a[32], a[33]);
    if (code == 70 && firstDrawn) p[48] = crossing(line(p[21], p[22]), line(p[47], p[48]));
    footGroove(49, a[34], a[35], a[36]);
    // Where the foot's chamfer does not fit, P21 and P22 are one point: the groove ends on the
    // chamfer line P22-P12 whatever the code.
    const bool onChamfer = b.chamferFits && (slotTwoFromFifty ? code >= 50 : code == 70 || code == 50);
    // Crossed with the unbounded lines: the foot chamfer P21-P22 is the vertical x = A17/2 and the
    // chamfer P22-P12 runs at 45 degrees through P12, both drawn through a second point of their own
    // (P21 and P22, or P22 and P12, are one point at the limits of the chamfer's fit). The chamfer's
    // second point lies outside the body, beyond its side A10/2: inside it, it fell on the outline's
    // corner P13 where (A10 - A8)/2 = 1, and the crossing failed.
    // Over grooves (A10 below A8) the body's side lies beyond A10/2: the second point lies 1 beyond
    // the wider of the two, off the groove's corner P13 (a groove 1 deep put it there).
    const double beyond = std::max(a[8], a[10]) / 2 - a[10] / 2 + 1;
    const int32_t chamferLine =
        onChamfer ? line(p[21], at(ref, a[17] / 2, yb + 1)) : line(p[12], at(ref, a[10] / 2 + beyond, -a[12] + beyond));
    p[53] = crossing(line(p[51], p[52]), chamferLine);
    const double half = (a[36] - a[33]) / 2;
    upperGroove(54, -a[14] + a[37] - std::sqrt(2 * half * half), a[38], a[33], 30);
    upperGroove(58, -a[14] + a[37], a[39], a[36], 40);
    P(62, -a[8] / 2 - 3, 0);
    P(63, a[8] / 2 + 3, 0);
    P(64, 0, a[40] / 2);
    P(65, 0, -a[14] - 3);
    P(66, -a[41], a[42]);

    endOutline(b, a[19]);
    std::vector<int32_t> d;
    innerEdges(b, a[19], d);
    int32_t e2640 = line(p[26], p[40]);
    d.push_back(e2640);
    d.push_back(line(p[26], p[43]));
    d.push_back(filletOrNone(b.edge5to25, b.edge25to26, a[19]));
    edges45(b, d);
    setDefaultWidth(2);
    d.push_back(line(p[40], p[41]));
    d.push_back(line(p[41], p[42]));
    setDefaultWidth(1);
    d.push_back(line(p[41], p[43]));
    int32_t e4344 = line(p[43], p[44]), e4442 = line(p[44], p[42]);
    d.push_back(e4344);
    d.push_back(e4442);
    d.push_back(fillet(e4344, e4442, a[30]));

    int32_t g1 = outlineGroup(b);
    int32_t details = gather(d);
    int32_t detailsMirrored = mirror(details, b.axis);

    int32_t g3 = openGroup();
    setDefaultWidth(2);
    if (firstDrawn) grooveFillets(grooveLines(p[45], p[46], p[47], p[48]), a[30]);
    setDefaultWidth(1);
    Groove second = grooveLines(p[49], p[50], p[51], p[53]);
    grooveFillets(second, a[30]);
    setDefaultWidth(2);
    Groove third{};
    // Past the code 30 the third groove's last side runs back to the inner edge, (A38 - A33)/sqrt 2
    // long: of a depth equal to its width the groove ends there.
    const bool thirdClosed = code > 30 && std::fabs(a[38] - a[33]) < kKernelTolerance;
    if (thirdDrawn) third = grooveLines(p[54], p[55], p[56], p[57], thirdClosed);
    setDefaultWidth(1);
    Groove fourth = grooveLines(p[58], p[59], p[60], p[61]);
    setDefaultWidth(2);
    if (thirdDrawn) grooveFillets(third, a[30]);
    setDefaultWidth(1);
    grooveFillets(fourth, a[30]);
    setDefaults(kCentreFont, kCentreWidth);
    closeGroup(g3);
    int32_t g3m = mirror(g3, b.axis);

    int32_t across = line(p[62], p[63]), down = line(p[64], p[65]);
    if (!headLeftOut) {
        double hexD = a[43], zero = 0, flats = 0.65 * a[43];
        int32_t lines = 1, centreWidth = kCentreWidth, f = *font, w = *width;
        HEX_END_VIEW(&hexD, &zero, &flats, &p[66], &lines, &f, &w, &centreWidth);
    }
    fixAll({details, detailsMirrored, g1, g3, g3m});
    fixAll({across, down});
}

void IVTAGH1KT1_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30) {
    const double a[31] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10,
                          *a11, *a12, *a13, *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21,
                          *a22, *a23, *a24, *a25, *a26, *a27, *a28, *a29, *a30};
    setDefaults(*font, *width);
    const int32_t ref = *point;
    int32_t p1 = at(ref, 0, 0);
    int32_t n = normalAt(p1);
    EndBody b = endPoints(ref, a);
    int32_t* p = b.p;
    p[1] = p1;
    const double f = (a[8] - a[17]) / 2, base = a[5] - a[27], inset = (a[29] - a[30]) / 2;
    const double xy[58][2] = {{0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {0, 0},
                              {a[17] / 2, a[25]},
                              {a[8] / 2, a[25] - f},
                              {a[17] / 2, a[25] + a[22]},
                              {a[8] / 2, a[25] + a[22] + f},
                              {-a[26] / 2, base},
                              {-a[28] / 2, base + inset},
                              {-a[28] / 2, base + a[29] - inset},
                              {-a[26] / 2, base + a[29]},
                              {a[26] / 2, base + a[29]},
                              {a[28] / 2, base + a[29] - inset},
                              {a[28] / 2, base + inset},
                              {a[26] / 2, base},
                              {-a[10] / 2 - 3, 0},
                              {a[10] / 2 + 3, 0},
                              {-a[10] / 2 - 3, a[5]},
                              {a[10] / 2 + 3, a[5]},
                              {0, a[5] + a[6] + 3},
                              {0, -a[14] - 3}};
    p[27] = at(ref, a[17] / 2, a[5] + a[6] - (a[8] - a[7]) / 2 + f);
    for (int i = 40; i <= 57; ++i) p[i] = at(ref, xy[i][0], xy[i][1]);

    endOutline(b, a[19]);
    std::vector<int32_t> d;
    innerEdges(b, a[19], d);
    d.push_back(line(p[26], p[27]));
    d.push_back(filletOrNone(b.edge5to25, b.edge25to26, a[19]));
    edges45(b, d);
    d.push_back(line(p[40], p[41]));
    d.push_back(line(p[42], p[43]));

    int32_t g1 = outlineGroup(b);
    int32_t g2 = openGroup();
    mirror(gather(d), b.axis);
    circle(a[4] / 2, n);
    closedLines({p[44], p[45], p[46], p[47], p[48], p[49], p[50], p[51]});
    setDefaults(kCentreFont, kCentreWidth);
    line(p[52], p[53]);
    line(p[54], p[55]);
    line(p[56], p[57]);
    closeGroup(g2);
    fixAll({g1, g2});
}

}  // namespace tivrend::ta
