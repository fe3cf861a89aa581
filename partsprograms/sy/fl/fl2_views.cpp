// IVSYFL2KT 2D views: the side view of the bell-shaped part (front part V19, taper from V14 to
// V11, rear hub V12, hidden bore V13 with its end cone), and two end views built from circles with
// centre lines in a list of eight groups: six holes V22 on V27 with the six small ribs (view 4) or
// the four ribs (view 5), both with the V18 holes V17 on V14.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "fl.h"
#include "fl6.h"
#include "root_frame.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;

// The eight groups of an end view: an element 0 opens a new group, another one reopens it.
class GroupList {
public:
    int32_t& operator()(int32_t k) { return ga_(k); }
    void circle(int32_t R, double x, double y, double D, int32_t mode, int32_t font, int32_t width, int32_t k) {
        int32_t p = at(R, x, y);
        CIR_CENTER_LINES(&p, &D, &mode, &font, &width, &ga_(k));
    }
    void fixFirst(int32_t n) {
        std::vector<int32_t> ids;
        for (int32_t k = 1; k <= n; ++k) ids.push_back(ga_(k));
        fixAll(ids);
    }

private:
    Array<int32_t, 1, 8> ga_{"GA"};
};

// The holes on V14 go one into each of the eight groups.
void checkFl2HoleCount(const char* routine, double V18) {
    if (!(V18 >= 1 && V18 <= 8))
        Refuse(routine, "the hole count V18 = " + Num(V18) + " must lie between 1 and 8 (one group each)");
}

// The holes V17 on the pitch circle V14, the first half a pitch from the vertical; one in each
// of the first V18 groups. Holes that notch the rim V11 are drawn with it (`fl2Rim`).
void holesOnV14(int32_t R, GroupList& ga, double V11, double V14, double V17, double V18) {
    if (Fl6NotchOf(V11, V14, V17).cuts || Fl2HolesPastRim(V11, V14, V17)) return;
    const auto n = static_cast<int32_t>(V18);
    const double p = 360 / V18;
    for (int32_t k = 0; k < n; ++k) {
        const double a = k * p + p / 2;
        TurnSystem(a, 0, 0);
        ga.circle(R, 0, V14 / 2, V17, 0, 1, 1, k + 1);
        TurnSystem(-a, 0, 0);
    }
    ga.fixFirst(n);
}

// The rim V11 notched by the holes V17 on V14 that reach past it, as a group of its own in font 1
// and width 1: for each hole (turned as in holesOnV14) the hole's arc within the disc between its
// crossings with the rim, alpha degrees either side of it about the axis, then the rim's arc on to
// the next hole; with the rim's centre lines in `mode` (0: none).
int32_t fl2NotchedRim(int32_t R, double V11, double V14, double V17, double V18, int32_t mode) {
    const double p = 360 / V18;
    const NotchedRim rim = NotchedRimPoints(R, V11, V14, V17, static_cast<int32_t>(V18), p / 2, p);
    const CrossEnds ends = crossEnds(R, V11);  // made outside the group
    const int32_t g = draw2d::openGroup();
    const std::vector<int32_t> arcs = NotchedRimArcs(rim);
    setFont(arcs, 1);
    setWidth(arcs, 1);
    if (mode != 0) {
        const std::vector<int32_t> lines = crossLines(ends, mode);
        setFont(lines, kCentreFont);
        setWidth(lines, kCentreWidth);
    }
    closeGroup(g);
    return g;
}

// The circles of both end views: V11 and V13 as the silhouette, V11 again with both centre lines,
// the further circles in font 1 and the pitch circles in font 5 and width 2. Where the holes V17
// on V14 notch the rim, the rim V11 is drawn notched.
void endCircles(int32_t R, GroupList& ga, double V11, double V13, const std::vector<double>& solid,
                const std::vector<double>& pitch, double V14, double V17, double V18) {
    const bool notched = Fl6NotchOf(V11, V14, V17).cuts;
    if (notched)
        ga(1) = fl2NotchedRim(R, V11, V14, V17, V18, 0);
    else
        ga.circle(R, 0, 0, V11, 0, 1, 1, 1);
    ga.circle(R, 0, 0, V13, 0, 1, 1, 2);
    const int32_t K1 = contour(ga(1)), K2 = contour(ga(2));
    if (notched)
        ga(1) = fl2NotchedRim(R, V11, V14, V17, V18, 2);
    else
        ga.circle(R, 0, 0, V11, 2, 1, 1, 1);
    int32_t k = 3;
    for (double D : solid) ga.circle(R, 0, 0, D, 0, 1, 1, k++);
    for (double D : pitch) ga.circle(R, 0, 0, D, 0, kCentreFont, kCentreWidth, k++);
    silhouette({K1, K2});
    ga.fixFirst(k - 1);
}

}  // namespace

void IVSYFL2KT_VIEW2(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V24, double* V12, double* V23,
                     double* V25, double* V29, double* V28, double* V31, double* V15, double* V16, double* V19,
                     double* V13, double* V14, double* V30, double* V32) {
    setDefaults(*F, *W);
    const double yT = (*V11 - 2 * *V28 * std::tan(*V32 * kDegToRad)) / 2;
    const double shoulder = -*V24, step = -*V24 + *V16, end = -*V24 - *V15, ribEnd = end + *V31;
    const int32_t O = *R;
    auto P = [O](double x, double y) { return at(O, x, y); };
    const int32_t P1 = P(0, *V19 / 2), P2 = P(-*V29, *V19 / 2), P3 = P(-*V29, std::min(*V14, *V11) / 2),
                  P4 = P(step - *V28, *V11 / 2), P5 = P(shoulder, *V11 / 2), P6 = P(shoulder, *V12 / 2),
                  P7 = P(end, *V12 / 2), P8 = P(end, 0);
    const int32_t L1 = draw2d::line(O, P8);
    const int32_t P9 = P(-*V29, 0), P10 = P(step, 0), P11 = P(step - *V28, 0), P12 = P(shoulder, 0), P13 = P(step, yT),
                  P14 = P(step, *V12 / 2), P15 = P(0, *V13 / 2), P16 = P(-*V25, *V13 / 2), P17 = P(-*V25, *V30 / 2),
                  P18 = P(ribEnd, *V23 / 2), P19 = P(ribEnd, 0), P20 = P(-*V25, 0), P21 = P(end / 2, 0);

    // A front cylinder reaching the disc's face stands on it: the outline runs from it up the face to
    // the coned stage (its taper starting at yT), without the ribs' edges and the slope.
    const bool ribs = Fl2WithRibs(*V29, *V24, *V16);
    std::vector<int32_t> outline{O, P1};
    if (ribs) {
        outline.insert(outline.end(), {P2, P3});
    } else {
        outline.push_back(P(step, *V19 / 2));
        if (*V28 != 0) outline.push_back(P13);
    }
    // A coned stage through the disc's whole thickness reaches the rim V11 at the back face itself.
    const bool stageAll = *V28 == *V16;
    outline.push_back(P4);
    if (!stageAll) outline.push_back(P5);
    outline.insert(outline.end(), {P6, P7, P8});
    const int32_t G1 = draw2d::openGroup();
    const int32_t half = polygon(outline);
    mirror(half, L1);
    closeGroup(G1);
    const int32_t K1 = contour(G1);
    const int32_t G2 = draw2d::openGroup();
    if (ribs) draw2d::line(P3, P9);
    draw2d::line(P13, P10);
    draw2d::line(P4, P11);
    if (!stageAll) draw2d::line(P5, P12);
    if (ribs) draw2d::line(P2, P14);
    closeGroup(G2);
    const int32_t G3 = mirror(G2, L1);
    const int32_t G4 = draw2d::openGroup();
    const std::vector<int32_t> bore{draw2d::line(P15, P16), draw2d::line(P16, P17), draw2d::line(P17, P18),
                                    draw2d::line(P18, P19), draw2d::line(P17, P20)};
    restyle(bore, 2, 4);
    closeGroup(G4);
    const int32_t G5 = mirror(G4, L1);
    centreLine(P21, (*V24 + *V15) / 2 + 3, 0, 1);
    silhouette(K1);
    fixAll({G1, G2, G3, G4, G5});
}

void IVSYFL2KT_VIEW4(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V23, double* V13,
                     double* V14, double* V27, double* V22, double* V30, double* V26, double* V17, double* V18,
                     bool smallRibs) {
    checkFl2HoleCount("IVSYFL2KT_VIEW4", *V18);
    setDefaults(*F, *W);
    GroupList ga;
    // Holes wholly past the rim are none, and so is their pitch circle.
    const bool holes = !Fl2HolesPastRim(*V11, *V14, *V17);
    endCircles(*R, ga, *V11, *V13, {*V12, *V23}, holes ? std::vector<double>{*V14, *V27} : std::vector<double>{*V27},
               *V14, *V17, *V18);
    for (int32_t k = 0; k < 6; ++k) {
        TurnSystem(60.0 * k, 0, 0);
        ga.circle(*R, *V27 / 2, 0, *V22, 0, 1, 1, k + 1);
        TurnSystem(-60.0 * k, 0, 0);
    }
    ga.fixFirst(6);
    // Small ribs out to their foot have no height, ribs within the disc's bore are taken by it (the
    // root tells): none drawn.
    const bool ribs = smallRibs && *V30 != *V23;
    for (int32_t k = 0; k < 6 && ribs; ++k) {
        TurnSystem(60.0 * k, 0, 0);
        const int32_t U1 = at(*R, *V26 / 2, *V30 / 2), U2 = at(*R, *V26 / 2, *V23 / 2),
                      U3 = at(*R, -*V26 / 2, *V30 / 2), U4 = at(*R, -*V26 / 2, *V23 / 2);
        ga(k + 1) = 0;
        GRPBGN(&ga(k + 1));
        draw2d::line(U1, U2);
        draw2d::line(U4, U3);
        draw2d::line(U3, U1);
        closeGroup(ga(k + 1));
        TurnSystem(-60.0 * k, 0, 0);
    }
    if (ribs) ga.fixFirst(6);
    holesOnV14(*R, ga, *V11, *V14, *V17, *V18);
}

void IVSYFL2KT_VIEW5(int32_t* R, int32_t* W, int32_t* F, double* V11, double* V12, double* V19, double* V13,
                     double* V14, double* V20, double* V25, double* V28, double* V29, double* V17, double* V18,
                     double* V32, bool ribs) {
    checkFl2HoleCount("IVSYFL2KT_VIEW5", *V18);
    setDefaults(*F, *W);
    const double taper = std::tan(*V32 * kDegToRad);
    const double Da = *V11 - 2 * *V28 * taper, Db = *V11 - 2 * (*V25 + *V28 - *V29) * taper;
    GroupList ga;
    const bool holes = !Fl2HolesPastRim(*V11, *V14, *V17);
    endCircles(*R, ga, *V11, *V13, {*V19}, holes ? std::vector<double>{*V14} : std::vector<double>{}, *V14, *V17, *V18);
    // Without ribs (a front cylinder reaching the disc's face) the face shows out to the coned
    // stage's edge Da.
    if (!ribs) {
        ga(1) = 0;
        ga.circle(*R, 0, 0, Da, 0, 1, 1, 1);
        ga.fixFirst(1);
        holesOnV14(*R, ga, *V11, *V14, *V17, *V18);
        return;
    }
    const int32_t N1 = normalAt(*R);
    const double w = *V20 / 2;
    for (int32_t k = 0; k < 4; ++k) {
        TurnSystem(90.0 * k, 0, 0);
        auto P = [R](double x, double y) { return at(*R, x, y); };
        const int32_t Q1 = P(w, *V19 / 2), Q2 = P(w, Db / 2), Q3 = P(w, Da / 2), Q4 = P(-w, *V19 / 2),
                      Q5 = P(-w, Db / 2), Q6 = P(-w, Da / 2), Q7 = P(-Da / 2, w), Q8 = P(-w, *V12 / 2),
                      Q9 = P(-*V12 / 2, w);
        ga(k + 1) = 0;
        GRPBGN(&ga(k + 1));
        draw2d::line(Q1, Q3);
        draw2d::line(Q4, Q6);
        const int32_t thin = draw2d::line(Q5, Q2);
        arc(Da / 2, Q6, Q7, N1);
        arc(*V12 / 2, Q8, Q9, N1);
        setWidth({thin}, 2);
        closeGroup(ga(k + 1));
        TurnSystem(-90.0 * k, 0, 0);
    }
    ga.fixFirst(4);
    holesOnV14(*R, ga, *V11, *V14, *V17, *V18);
}

}  // namespace tivrend::sy
