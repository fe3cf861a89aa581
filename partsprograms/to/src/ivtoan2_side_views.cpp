// The side component of the IVTOAN2 gear units: from above and below in views 3 and 6 (a long
// stepped outline to the left of its point, with the arm whose end is a half circle, and a second
// closed contour beside it), and from the front and rear in views 2 and 7 (the stepped band that
// ends in a tongue round a circle of radius 8, symmetric about its axis).
#include <cmath>
#include <vector>

#include "draw2d.h"
#include "ivtoan2_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"
#include "to_models.h"

namespace tivrend::to {

using namespace draw2d;

namespace {

void sideOutline(const An2Args& a, bool top) {
    const int32_t w = a.w, f = a.f;
    setDefaults(f, w);
    const double XA = a(31) + a(33), XB = XA + a(26), XC = XB + a(15), XD = XC + a(16), XE = XD + a(17);
    const double XF = XE + a(18), XG = a(5) + a(7) + a(8) + a(9), YC = a(29) - a(28);
    const double y13 = a(13), band = a(14) / 2, wide = a(25) / 2, armBase = a(19) + a(23);
    int32_t P[65]{};
    auto pt = [&](int32_t k, double x, double y) { P[k] = at(a.Q, x, y); };
    P[1] = at(a.Q, 0, 0);
    pt(2, a(32), -a(4) / 2);
    pt(3, -a(5), -a(4) / 2);
    pt(4, -a(5), -a(6) / 2);
    pt(5, -a(5) - a(7), -a(6) / 2);
    pt(6, -a(5) - a(7), -a(4) / 2);
    pt(7, -XG, -a(4) / 2);
    pt(8, -XG, -a(10) / 2);
    pt(9, -XG - a(11), -a(10) / 2);
    pt(10, -XG - a(11), a(10) / 2);
    pt(11, -XG, a(10) / 2);
    pt(12, -XG, a(4) / 2);
    pt(13, -a(5) - a(7) - a(8) - a(12), y13 - band);
    pt(14, -XF, y13 - band);
    pt(15, -XF, a(19));
    pt(16, -a(20) - 8, a(19));
    pt(17, -a(20) - 8, armBase);
    pt(18, -a(20) - a(30) / 2, armBase);
    // The domed foot's lower part, a(21) across, ends in a dome of its radius; where it is no longer
    // than that radius, the dome's cap alone hangs below the upper part. A foot whose bottom a(22)
    // lies within the foot plate is none; one ending within the upper part's height a(24) is that
    // part alone, ended flat at its bottom.
    const bool foot = An2FootBelowPlate(a(22) - armBase);
    const double rho = a(21) / 2, lower = a(22) - armBase - a(24);
    const bool dome = An2FootLowerPart(lower), capOnly = dome && An2DomeCapOnly(rho, lower);
    const double cap = dome ? An2DomeCapRadius(rho, lower) : rho;
    pt(19, -a(20) - a(30) / 2, dome ? armBase + a(24) : a(22));
    pt(20, -a(20) - (capOnly ? cap : rho), armBase + a(24));
    pt(21, -a(20) - a(21) / 2, a(22));
    pt(22, -a(20) + a(21) / 2, a(22));
    pt(23, -a(20) + (capOnly ? cap : rho), armBase + a(24));
    pt(24, -a(20) + a(30) / 2, dome ? armBase + a(24) : a(22));
    pt(25, -a(20) + a(30) / 2, armBase);
    pt(26, -XF, armBase);
    pt(27, -XF, y13 + band);
    pt(28, -XE, y13 + band);
    pt(29, -XE, y13 + wide);
    pt(30, -XD, y13 + wide);
    pt(31, -XD, y13 + band);
    pt(32, -XC, y13 + band);
    pt(33, -XB, y13 + band);
    pt(34, -XB, y13 + wide);
    pt(35, -XA, y13 + wide);
    pt(36, -XA, y13 + a(27) / 2 - 5);
    pt(37, -a(33), y13 + a(27) / 2 - 5);
    pt(38, -a(33), YC + a(30) / 2);
    pt(39, 0, YC + a(30) / 2);
    if (top) {
        pt(40, -XE, y13 - band);
        pt(41, -XE, y13 - wide);
        pt(42, -XD, y13 - wide);
        pt(43, -XD, y13 - band);
        pt(44, -XC, y13 - band);
    } else {
        pt(40, -XE, armBase);
        pt(41, -XB, armBase);
        pt(42, -XB, a(19));
        pt(43, -XD, armBase);
        pt(44, -XC, armBase);
    }
    pt(45, -XC, a(4) / 2);
    pt(46, -XC, -a(4) / 2);
    pt(47, -XB, y13 - wide);
    pt(48, -XA, y13 - wide);
    pt(49, -XB, a(4) / 2);
    pt(50, -XB, -a(4) / 2);
    pt(51, -a(5) - a(7), a(4) / 2);
    pt(52, -a(5) - a(7), a(6) / 2);
    pt(53, -a(5), a(6) / 2);
    pt(54, -a(5), a(4) / 2);
    pt(55, -XA, a(4) / 2);
    pt(56, -XA, y13 - a(27) / 2 - 5);
    pt(57, -a(33), y13 - a(27) / 2 - 5);
    pt(58, -a(33), YC - a(30) / 2);
    pt(59, 0, YC - a(30) / 2);
    pt(60, -XB, 0);
    pt(61, -XD, y13);
    pt(62, -a(20), 3 * a(22) / 5);
    pt(63, a(32), YC - a(30) / 2);
    if (!top) pt(64, -a(5) - a(7) - a(8) - a(12) - 0.5, a(19));
    const int32_t domeBottom = capOnly ? at(a.Q, -a(20), a(22)) : 0;

    // The second contour, made before any group is open: P47, P48, P55, P54, P53, P52, P51, P49.
    // Where the cylinders' end XA meets the main cylinder's second step a(5) + a(7), P51 is P55
    // and the outline, passing there twice, is two contours: the cylinders' rectangle P47, P48,
    // P55, P49 and the second step's P55, P54, P53, P52.
    const bool stepAtEnd = std::fabs(XA - a(5) - a(7)) <= kKernelTolerance;
    if (stepAtEnd) P[51] = P[55];
    const std::vector<int32_t> second = {line(P[47], P[48]), line(P[47], P[49]), line(P[48], P[55]),
                                         line(P[49], P[51]), line(P[51], P[52]), line(P[52], P[53]),
                                         line(P[53], P[54]), line(P[54], P[55])};
    const int32_t G1 = openGroup();
    if (!dome) {
        // No lower part: the upper part P18-P19-P24-P25, or without a foot the plate's bottom
        // from P17 straight on to P26.
        std::vector<int32_t> points(P + 2, P + 18);
        if (foot)
            for (int32_t k : {18, 19, 24, 25}) points.push_back(P[k]);
        points.insert(points.end(), P + 26, P + 40);
        for (int32_t k : {59, 63, 2}) points.push_back(P[k]);
        LinesThrough(points);
    } else if (capOnly) {
        LinesThrough(std::vector<int32_t>(P + 2, P + 21));
        arcThrough(P[20], domeBottom, P[23]);
        std::vector<int32_t> points(P + 23, P + 40);
        for (int32_t k : {59, 63, 2}) points.push_back(P[k]);
        LinesThrough(points);
    } else {
        std::vector<int32_t> points(P + 2, P + 40);
        for (int32_t k : {59, 63, 2}) points.push_back(P[k]);
        const std::vector<int32_t> L = LinesThrough(points);  // L[0] is L9: P2-P3
        auto Lk = [&](int32_t k) { return L[static_cast<size_t>(k - 9)]; };
        fillet(Lk(27), Lk(28), a(21) / 2);
        fillet(Lk(28), Lk(29), a(21) / 2);
    }
    closeGroup(G1);
    int32_t G2 = 0, G2b = 0;
    if (stepAtEnd) {
        G2 = gather({second.begin(), second.begin() + 4});
        G2b = gather({second.begin() + 4, second.end()});
        silhouette(std::vector<int32_t>{contour(G1), contour(G2), contour(G2b)});
    } else {
        G2 = gather(second);
        silhouette(std::vector<int32_t>{contour(G1), contour(G2)});
    }

    const int32_t G3 = openGroup();
    using Pair = std::pair<int, int>;
    const std::vector<Pair> inner =
        top ? std::vector<Pair>{{8, 11},  {12, 45}, {13, 40}, {15, 26}, {18, 25}, {20, 23}, {29, 41}, {30, 42},
                                {32, 46}, {34, 47}, {35, 48}, {38, 58}, {40, 41}, {41, 42}, {42, 43}, {43, 44},
                                {49, 50}, {52, 5},  {53, 4},  {55, 56}, {56, 57}, {57, 58}, {58, 59}}
            : std::vector<Pair>{{8, 11},  {12, 45}, {26, 41}, {18, 25}, {20, 23}, {15, 42}, {29, 40},
                                {45, 49}, {34, 47}, {35, 48}, {38, 58}, {30, 43}, {13, 64}, {49, 50},
                                {52, 5},  {53, 4},  {55, 56}, {56, 57}, {57, 58}, {58, 59}};
    for (auto [p, q] : inner)
        if ((p != 20 || dome) && (p != 18 || foot)) line(P[p], P[q]);
    closeGroup(G3);
    if (G2b != 0)
        fixAll({G1, G2, G2b, G3});
    else
        fixAll({G1, G2, G3});

    centreLine(P[60], a(5) + a(7) + 3, 0, 1);
    centreLine(P[61], kSingle1p1 * a(20) / 2, 0, 1);
    centreLine(P[62], 0, kSingle0p8 * a(22) / 2, 3);
    setDefaults(f, w);
}

// The tongue's end P22 lies a21 + a22 + a23 + a24 - a26 beside the centre of the tongue's circle
// of radius `r` and `halfWidth` above it; the tangent from it to the circle exists only while it
// lies outside the circle.
void requireTongueOutsideCircle(bool rear, const An2Args& a, double r, double halfWidth) {
    const double beside = a(21) + a(22) + a(23) + a(24) - a(26);
    if (std::hypot(beside, halfWidth) > r) return;
    Refuse(rear ? "IVTOAN2KT1_VIEW7_B" : "IVTOAN2KT1_VIEW2_B",
           "the tongue's end, V(21) + V(20) + V(16) + V(19) - V(15) = " + Num(beside) + " beside and " +
               (rear ? "1.1 x " : "") + "V(123)/2 = " + Num(halfWidth) +
               " above the centre of the tongue's circle, must lie outside that circle of radius " + Num(r));
}

// The stepped band and its tongue; view 7 (`rear`) and its twin of view 2.
void tongueOutline(const An2Args& a, bool rear) {
    const int32_t w = a.w, f = a.f;
    const double r = 8.0;
    requireTongueOutsideCircle(rear, a, r, rear ? kSingle1p1 * a(25) / 2 : a(25) / 2);
    setDefaults(f, w);
    const double yc = a(5) - a(8), YB = yc + a(9) - a(10) / 2, YT = yc + a(9) + a(10) / 2;
    const double XA = a(4) + a(7), XB = XA + a(12), XC = XB + a(14), XD = XC + a(15) + a(16), XE = XD + a(17);
    const double XF = XE + a(18), XH = XC + a(19), XT = a(4) + a(21) + a(22) + a(23) + a(24);
    const double tongue = rear ? kSingle1p1 * a(25) / 2 : a(25) / 2;
    const double x21 = -a(4) - a(21), x22 = x21 - a(22);
    int32_t P[52]{};
    auto pt = [&](int32_t k, double x, double y) { P[k] = at(a.Q, x, y); };
    P[1] = at(a.Q, 0, 0);
    pt(2, -a(4), a(5) + a(6) / 2);
    pt(3, -XA, a(5) + a(6) / 2);
    pt(4, -XA, YB + a(11));
    pt(5, -XB, YB + a(11));
    pt(6, -XB, YB + 1.5 * a(13));
    pt(7, -XC, YB + 1.5 * a(13));
    pt(8, -XC, YT);
    pt(9, -XD, YT);
    pt(10, -XD, YB + 1.5 * a(13));
    pt(11, -XE, YB + 1.5 * a(13));
    pt(12, -XE, YT);
    pt(13, -XF, YT);
    pt(14, -XF, YB);
    pt(15, -XE, YB);
    pt(16, -XE, YB + a(13) / 2);
    pt(17, -XD, YB + a(13) / 2);
    pt(18, -XD, YB);
    pt(19, -XH, YB);
    pt(20, -XH, yc + a(20) / 2);
    pt(21, -XT, yc + a(20) / 2);
    pt(22, -XT, yc + tongue);
    pt(23, -a(4) - a(26), yc);

    // The tongue's frame: the circle of radius 8, the tangent from P22 and the axis.
    P[24] = at(P[23], 0, 0, 1);
    int32_t V1 = VECGEN(&P[23], &P[24]);
    const int32_t K1 = circle(r, V1);
    int32_t tangent = 0, constr = kConstruction, K = K1;
    tangent = LINPTC(&P[22], &K, &constr);
    P[25] = PNTEEN(&tangent, &constr);
    pt(26, -a(4), yc);
    const int32_t L2 = line(P[23], P[26]);
    const int32_t M1 = mirror(P[25], L2), M2 = mirror(P[21], L2);

    const double xRight = rear ? a(29) - a(4) : -a(4);
    pt(27, x22, yc - a(20) / 2);
    pt(28, x22, yc - a(25) / 2);
    pt(29, x21, yc - a(25) / 2);
    pt(30, x21, yc - a(20) / 2);
    pt(31, xRight, yc - a(20) / 2);
    pt(32, xRight, yc + a(20) / 2);
    pt(33, x21, yc + a(20) / 2);
    pt(34, x21, yc + a(25) / 2);
    pt(35, x22 - a(27), yc + a(25) / 2);
    pt(36, -XC, YB + a(13) / 2);
    pt(37, -XB, YB + a(13) / 2);
    pt(38, -XB, YB);
    pt(39, -XA, YB);
    pt(40, -XA, a(5) - a(6) / 2);
    pt(41, -a(4), a(5) - a(6) / 2);
    pt(42, -XH, YT);
    if (rear) {
        pt(43, x22, yc + a(25) / 2);
        pt(44, -XT, yc - tongue);
        pt(45, -XH, yc - a(20) / 2);
        pt(46, -XH, yc - a(20) / 2 - a(28));
        pt(47, -XT, yc - tongue - a(28));
        pt(48, -XH, yc);
        pt(49, -XC - a(16), yc + a(9));
        pt(50, -XA - a(12) / 3, a(5));
    } else {
        pt(43, x22 - a(27), yc - a(20) / 2);
        pt(44, x22, yc + a(25) / 2);
        pt(45, -XT, yc + a(28) / 2);
        pt(46, -XT - a(23), yc + a(28) / 2);
        pt(47, -XT - a(23), yc - a(28) / 2);
        pt(48, -XT, yc - a(28) / 2);
        pt(49, -XH, yc);
        pt(50, -XC - a(16), yc + a(9));
        pt(51, -XA - a(12) / 3, a(5));
    }

    const int32_t G1 = openGroup();
    std::vector<int32_t> points(P + 2, P + 23);
    const std::vector<int32_t> upper = LinesThrough(points);  // L3 to L22
    const int32_t L22 = upper.back(), L23 = line(P[22], P[25]);
    arc(r, P[25], M1, V1);
    mirror(L23, L2);
    mirror(L22, L2);
    line(M2, P[27]);
    std::vector<int32_t> lower(P + 27, P + 42);
    lower.push_back(P[2]);
    LinesThrough(lower);  // L25 to L39
    closeGroup(G1);

    const int32_t G2 = openGroup();
    for (auto [p, q] : {std::pair{3, 40}, {6, 37}, {7, 36}, {10, 17}, {11, 16}}) line(P[p], P[q]);
    if (rear)
        line(P[20], P[22]);
    else
        line(P[22], M2);
    line(P[19], P[42]);
    if (rear) {
        line(P[44], P[45]);
        line(P[27], P[43]);
    } else {
        line(P[35], P[43]);
        line(P[27], P[44]);
    }
    line(P[29], P[34]);
    if (!rear) LinesThrough({P[45], P[46], P[47], P[48]});
    circle(r * 0.5, V1);
    if (rear) circle(r, V1);
    closeGroup(G2);
    contourSilhouette(G1);
    fixAll({G1, G2});

    const int32_t first = rear ? 48 : 49;
    centreLine(P[23], 0, r, 3);
    centreLine(P[first], a(26) / 2 + 5, 0, 1);
    centreLine(P[first + 1], a(26) / 2 - 3, 0, 1);
    centreLine(P[first + 2], a(12), 0, 1);
    setDefaults(f, w);
}

}  // namespace

void IVTOAN2KT1_VIEW3(const An2Args& a) { sideOutline(a, true); }
void IVTOAN2KT1_VIEW6(const An2Args& a) { sideOutline(a, false); }
void IVTOAN2KT1_VIEW7_B(const An2Args& a) { tongueOutline(a, true); }
void IVTOAN2KT1_VIEW2_B(const An2Args& a) { tongueOutline(a, false); }

}  // namespace tivrend::to
