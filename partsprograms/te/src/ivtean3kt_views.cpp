// IVTEAN3KT: the side view (2), the plans from above (3) and below (6) and the end views from the
// shaft side (4) and onto the flange (5), drawn on the housing views that IVTEAN2KT shares, and
// the boss piece of the end view. x runs along the shaft axis from the shaft end at REF to the
// flange face at x = V(37) (end views: across), y up.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "draw2d.h"
#include "ivtean2kt.h"
#include "ivtean3kt.h"
#include "ivtean_housing_models.h"
#include "ivtean_housing_views.h"
#include "ivtefu1kt_hub.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

using namespace tivrend::draw2d;

// Height of the top face's chamfer, and of the side faces' lower end above the base.
double topChamfer(const Values& V) { return 0.5 * V(67) - 0.5 * V(16); }
double sideFaceFoot(const Values& V) { return V(66) - V(19) - topChamfer(V); }

// The output side of the side view and the plans, by the design code: the two-rib hub, the
// four-rib hub, or the IVTEAN2KT shaft with its shoulder plates. The plate's edge height is
// worked out (and a plate wider than the shoulder refused) before anything is drawn.
std::function<void()> outputSide(const char* routine, int32_t* ref, int32_t* width, int32_t* font, const Values& V,
                                 bool side) {
    const double ribStart = V(45) - (V(37) - V(38));
    if (twoRibHub(V)) return [=, &V] { plainShaft(*ref, width, font, V, 0, 0, 0, side, {true, 8.0, ribStart}); };
    if (fourRibHub(V))
        return [=, &V] {
            int32_t r = *ref, flag = 0;
            double v17 = V(17), v18 = V(18), v68 = V(68), v20 = V(20), v36 = V(36), v37 = V(37), v38 = V(38),
                   v42 = V(42), v43 = V(43), v44 = V(44), start = ribStart;
            IVTEFU1KT_VIEW236_PART1(&r, width, font, &flag, &v17, &v18, &v68, &v68, &v20, &v36, &v37, &v38, &v42, &v43,
                                    &v44, &start);
        };
    // The side view meets the shoulder with the plate V(21), the plans with V(22).
    const double height1 = plateHeight(routine, V, 20, side ? 21 : 22);
    const double slope2 = side ? 6.0 : 5.0, height2 = side ? V(22) / 2 : V(21) / 2;
    return [=, &V] { plainShaft(*ref, width, font, V, slope2, height2, height1, side, {false, 0, ribStart}); };
}

void tappedHole(int32_t point, const Values& V, double turn, std::vector<int32_t>& groups) {
    int32_t w = 2, f = 4, at = point, group = 0;
    double e = V(60), s = 0.8 * V(60), k = V(61), l = V(62), alpha = 75.0, rotation = turn;
    HEX_SIDE_VIEW(&w, &f, &at, &e, &s, &k, &l, &alpha, &rotation, &group);
    groups.push_back(group);
}

// A tapped hole cut along its axis whose mouth lies on a chamfer: the axis from `mouth` (where it
// meets the chamfer) along `into`, the thread V(60) and its core 0.8 V(60) at `across` either
// side. Each of their lines starts on the chamfer at its own offset u, start(u) along the axis
// from the mouth, and runs to V(61) and V(62) from the mouth; the mouth runs along the chamfer.
// Lines of no length are left out (a thread shorter than the chamfer's run across it).
struct SlantedHole {
    double x, y;    // the mouth, from REF
    double ix, iy;  // the axis's direction into the housing
    double nx, ny;  // the offsets' direction, square to it
    std::function<double(double)> start;
    std::vector<double> bends{};  // offsets where the mouth turns (a hole across an edge)
};

void slantedTappedHole(int32_t R, const Values& V, const SlantedHole& h, std::vector<int32_t>& groups) {
    const double e = V(60) / 2, c = 0.4 * V(60), k = V(61), l = V(62);
    auto pt = [&](double u, double d) { return at(R, h.x + u * h.nx + d * h.ix, h.y + u * h.ny + d * h.iy); };
    // Every point is made before a group opens (a point made inside one would be drawn).
    struct Run {
        int32_t from, to;
        bool drawn;
    };
    auto run = [&](double u, double to) {
        const double from = h.start(u);
        return Run{pt(u, from), pt(u, to), to - from > kKernelTolerance};
    };
    const Run core[2] = {run(c, l), run(-c, l)}, thread[2] = {run(-e, k), run(e, k)};
    std::vector<int32_t> mouth{pt(-e, h.start(-e))};
    for (double u : h.bends)
        if (-e < u && u < e) mouth.push_back(pt(u, h.start(u)));
    mouth.push_back(pt(e, h.start(e)));
    const int32_t tip = pt(0, l + c / std::tan(kRad60));
    const int32_t k1 = pt(-e, k), k2 = pt(e, k);
    auto draw = [](const Run& r) {
        if (r.drawn) line(r.from, r.to);
    };
    auto bore = [&] {
        draw(core[0]);
        line(core[0].to, tip);
        line(tip, core[1].to);
        draw(core[1]);
    };
    setDefaults(4, 2);
    const int32_t group = openGroup();
    for (size_t i = 1; i < mouth.size(); ++i) line(mouth[i - 1], mouth[i]);
    bore();
    closeGroup(group);
    groups.push_back(group);
    const int32_t section = openGroup();
    bore();
    line(core[1].to, core[0].to);
    line(k1, k2);
    draw(thread[0]);
    draw(thread[1]);
    closeGroup(section);
    fix(section);
}

void threadEnd(int32_t point, int32_t* width, int32_t* font, const Values& V, int32_t mode,
               std::vector<int32_t>& groups) {
    double core = 0.8 * V(60), nominal = V(60);
    int32_t at = point, lineWidth = 2, group = 0;
    THREAD_END_VIEW(&at, &core, &nominal, &mode, font, width, &lineWidth, &group);
    groups.push_back(group);
}

// The section of the end views: 45-degree corners at the top, the side faces down to V(19)
// below the top chamfer, then straight to the base.
SectionShape shape(const Values& V) {
    const HousingModel k = an3Section(V);
    if (k.ridge)
        return {k.ridgeZ, sideFaceFoot(V) - V(65), V(66) - V(65) - topChamfer(V), true, k.ridgeY, k.ridgeOnTop};
    return {0.5 * V(67) - sideFaceFoot(V), sideFaceFoot(V) - V(65), V(66) - V(65) - topChamfer(V)};
}

// Group 1 of the end views: the section's outline, the chamfer corners of the side faces
// rounded only for V(52) > 0.
int32_t an3Outline(const Section& s, const Values& V) {
    const int32_t g = openGroup();
    const auto [a1, a2, a3, a4, a5, a6, a7, b1, b2, b3, b4, b5, b6, b7] = sectionLines(s);
    (void)a3;
    (void)b3;
    // A recess top cutting the chamfers meets them at the ridges, with no corner of its own.
    if (a2 != 0) fillet(a1, a2, recessTopFillet(V));
    fillet(a6, a7, V(49));
    fillet(b1, b5, V(49));
    if (b7 != 0) fillet(b6, b7, recessTopFillet(V));
    if (V(52) > 0) {
        fillet(a4, a5, V(52));
        fillet(a5, a6, V(52));
        fillet(b2, b1, V(52));
        fillet(b4, b2, V(52));
    }
    closeGroup(g);
    return g;
}

// The waist lines from the band piece's inner edge (Q5-Q6 above, Q8-Q7 below, both sides),
// rounded to the vertical between them (drawn or a construction line). A line left out
// (withUpper, withLower false) leaves the vertical's end there sharp.
void waist(const Section& s, const Values& V, int32_t inner, int32_t innerLeft, bool withUpper = true,
           bool withLower = true) {
    const int32_t upper = withUpper ? line(s.P18, s.P19) : 0, upperLeft = withUpper ? line(s.M22, s.M21) : 0;
    const int32_t lower = withLower ? line(s.P21, s.P20) : 0, lowerLeft = withLower ? line(s.M23, s.M24) : 0;
    const WaistRadii r = fittedWaistRadii(s, V(49));
    if (withLower && r.lower > 0) fillet(lower, inner, r.lower);
    if (withUpper && r.upper > 0) fillet(inner, upper, r.upper);
    if (withLower && r.lower > 0) fillet(lowerLeft, innerLeft, r.lower);
    if (withUpper && r.upper > 0) fillet(innerLeft, upperLeft, r.upper);
}

// Where the waist's vertical at x = V(26)/2 of the shaft-end view crosses a chamfer short of the
// waist's corner there: the height of the crossing (the section ends the vertical and no waist
// line is left past it), NaN where the corner lies inside the section.
struct WaistCut {
    double upper = std::nan(""), lower = std::nan("");
};
WaistCut waistCut(const Values& V, const SectionShape& shape) {
    WaistCut c;
    const double x = V(26) / 2, side = V(67) / 2, top = V(66) - V(65);
    if (V(16) / 2 < x && x < side) {
        const double y = shape.upper + (top - shape.upper) * (side - x) / (side - V(16) / 2);
        if (V(40) > y) c.upper = y;
    }
    const double bottom = shape.ridge ? shape.ridgeY : -V(65);
    if (shape.cornerX < x && x < side) {
        const double y = shape.lower - (shape.lower - bottom) * (side - x) / (side - shape.cornerX);
        if (-V(39) < y) c.lower = y;
    }
    return c;
}

}  // namespace

void IVTEAN3KT_VIEW2(int32_t* ref, int32_t* width, int32_t* font, const Values& V) {
    HousingSide o;
    o.routine = "IVTEAN3KT_VIEW2";
    o.outputSide = outputSide("IVTEAN3KT_VIEW2", ref, width, font, V, true);
    o.upper = V(66) - V(65) - topChamfer(V);
    o.lower = topChamfer(V) - V(65);
    o.step = sideFaceFoot(V) - V(65);
    o.cornerRadius = V(49);
    const HousingModel k = an3Section(V);
    if (k.ridge) o.lift = k.ridgeY + V(65);
    o.lowerCorners = false;
    o.holes = true;
    housingSideView(ref, width, font, V, o);
}

void IVTEAN3KT_VIEW3(int32_t* ref, int32_t* width, int32_t* font, const Values& V) {
    HousingPlan o;
    o.outputSide = outputSide("IVTEAN3KT_VIEW3", ref, width, font, V, false);
    o.innerHalf = V(16) / 2;
    o.sideHoles = o.sideCentreLines = true;
    // Seen from above, the upper row: cut at its axis, it starts where the row meets the section.
    o.sideInset = V(67) / 2 - sideHoleStart(V, an3Housing(V), V(56));
    housingPlanView(ref, width, font, V, o);
}

void IVTEAN3KT_VIEW6(int32_t* ref, int32_t* width, int32_t* font, const Values& V) {
    HousingPlan o;
    o.outputSide = outputSide("IVTEAN3KT_VIEW6", ref, width, font, V, false);
    o.below = true;
    o.innerHalf = V(67) / 2 - sideFaceFoot(V);
    const HousingModel k = an3Section(V);
    if (k.ridge) {
        o.ridge = true;
        o.innerHalf = k.ridgeZ;
    }
    o.recessRadius = V(46);
    o.sideCentreLines = true;
    o.centreInset = 0.58;
    o.centreHalf = 1.4;
    o.sideInset = V(67) / 2 - sideHoleStart(V, an3Housing(V), -V(57));
    // The four tapped holes of the base end-on, without centre lines of their own: one line
    // along x through each pair.
    o.baseHoles = [&](int32_t R, int32_t axis, std::vector<int32_t>& groups) {
        const double x = V(37) - V(59), y = V(71) / 2;
        const int32_t P18 = at(R, x, y), P19 = at(R, x - V(58) / 2, y), P20 = at(R, x - V(58), y);
        const int32_t M16 = mirror(P18, axis), M17 = mirror(P19, axis), M18 = mirror(P20, axis);
        for (int32_t hole : {P18, P20, M16, M18}) threadEnd(hole, width, font, V, 0, groups);
        for (int32_t middle : {P19, M17}) centreLine(middle, 1.05 * (V(58) + V(60)) / 2, 0, 1);
    };
    housingPlanView(ref, width, font, V, o);
}

void IVTEAN3KT_VIEW4(int32_t* ref, int32_t* width, int32_t* font, const Values& V) {
    // The holes on the pitch circle are 360/V(63) apart: a count below 0 gives no pitch, one of 0
    // draws no holes.
    if (V(63) < 0) Refuse("IVTEAN3KT_VIEW4", "the hole count V(63) = " + Num(V(63)) + " is below 0");
    checkShaftPieceEnd("IVTEAN3KT_VIEW4", V, !twoRibHub(V) && !fourRibHub(V), {true, true});
    setDefaults(*font, *width);
    const int32_t R = *ref;
    const Section s = section(R, V, shape(V), V(26), V(66) / 2 - V(65));
    const int32_t Y = s.axisLine;
    const int32_t P22 = at(R, -V(54), V(53));
    // The side holes start where their rows meet the section: on the side faces, or on a chamfer.
    const HousingModel k = an3Housing(V);
    const double upperAt = sideHoleStartDrawn(V, k, V(56)), lowerAt = sideHoleStartDrawn(V, k, -V(57));
    const int32_t P23 = at(R, upperAt, V(56)), P24 = at(R, lowerAt, -V(57));
    const int32_t P25 = at(R, upperAt - 0.52 * V(62), V(56)), P26 = at(R, lowerAt - 0.52 * V(62), -V(57));
    const int32_t M25 = mirror(P23, Y), M27 = mirror(P25, Y), M28 = mirror(P26, Y);
    (void)P24;
    const double baseAt = baseHoleStart(V, k);
    const int32_t P27 = at(R, V(71) / 2, baseAt), P28 = at(R, V(71) / 2, 0.52 * V(62) + baseAt);
    const int32_t M29 = mirror(P27, Y), M30 = mirror(P28, Y);

    // A waist corner past a chamfer: its vertical ends on the chamfer.
    const WaistCut cut = waistCut(V, shape(V));
    const bool cutUpper = std::isfinite(cut.upper), cutLower = std::isfinite(cut.lower);
    const int32_t top = cutUpper ? at(R, V(26) / 2, cut.upper) : s.P18;
    const int32_t bottom = cutLower ? at(R, V(26) / 2, cut.lower) : s.P20;
    const int32_t topLeft = cutUpper ? mirror(top, Y) : s.M22, bottomLeft = cutLower ? mirror(bottom, Y) : s.M24;

    const int32_t G1 = an3Outline(s, V);
    const int32_t G2 = openGroup();
    bandEdges(s);
    waist(s, V, line(bottom, top), line(bottomLeft, topLeft), !cutUpper, !cutLower);
    waistPastLines(s, waistPast(V, shape(V), V(26)));
    closeGroup(G2);

    int32_t at0 = R;
    double v17 = V(17), v18 = V(18), v20 = V(20), v21 = V(21), v22 = V(22), v23 = V(23), v26 = V(26), v50 = V(50),
           v68 = V(68);
    if (twoRibHub(V))
        IVTEFU1KT_VIEW4_PART1(&at0, width, font, &v17, &v18, &v68, &v68, &v20, &v26, &v50);
    else if (fourRibHub(V))
        IVTEAN3KT_VIEW4_PART1(&at0, width, font, &v17, &v18, &v68, &v20, &v50);
    else
        IVTEAN2KT_VIEW4_PART1(&at0, width, font, &v17, &v18, &v20, &v21, &v22, &v23, &v50, &v68);

    std::vector<int32_t> groups{G1, G2};
    // A plug wholly off the face is none.
    if (!plugOffFace(V, k)) {
        int32_t plug = 0, plugAt = P22, noCentreLines = 0;
        double d1 = 1.15 * V(55), d2 = 0.0001, across = 0.65 * V(55);
        HEX_END_VIEW_3CIR(&d1, &d2, &across, &plugAt, &noCentreLines, font, width, width, &plug);
        groups.push_back(plug);
    }
    // The upper row of the side faces and the base holes cut; the lower row has centre lines only.
    // A row on a chamfer starts on it, each of its lines at its own offset.
    const bool sideFace = onSideFace(V, k, V(56)), baseChamfer = baseOnChamfer(V, k);
    const double rise = (k.sideFoot + V(65)) / (V(67) / 2 - k.baseCorner);
    const auto sideStart = [&](double u) { return upperAt - sideHoleStartDrawn(V, k, V(56) + u); };
    const auto baseStart = [&](double u) { return (V(71) / 2 + u - k.baseCorner) * rise - V(65) - baseAt; };
    // A row reaching onto the top's rounded corner: its mouth follows the fillet from where it
    // leaves the chamfer.
    std::vector<double> topBends;
    const double foot = topFilletFoot(V, k) - V(56), e = V(60) / 2;
    if (!sideFace && V(56) > k.sideFoot && foot < e)
        for (int i = 0; i < 4; ++i) topBends.push_back(std::max(foot, -e) + i * (e - std::max(foot, -e)) / 4);
    // A row across the corner where the waist ends the top chamfer: its mouth turns there, onto
    // the waist's line.
    const WaistEnds waistAt = waistEnds(V, k);
    if (!sideFace && waistAt.upperOnChamfer && !holesOnWaistPlates(V, k) && V(56) > k.sideFoot &&
        -e < waistAt.upper.y - V(56))
        topBends.insert(topBends.begin(), waistAt.upper.y - V(56));
    const auto side = [&](int32_t hole, double turn, double sign) {
        if (sideFace)
            tappedHole(hole, V, turn, groups);
        else
            slantedTappedHole(R, V, {sign * upperAt, V(56), -sign, 0, 0, 1, sideStart, topBends}, groups);
    };
    // A row across an edge of the bottom face is drilled from it; its lines past the edge start
    // on the recess's side or the chamfer, the mouth turning at the edge.
    const auto edgeStart = [&](double u) { return baseUnderside(V, k, V(71) / 2 + u) - baseAt; };
    const std::vector<double> bends = k.ridge ? std::vector<double>{k.ridgeZ - V(71) / 2}
                                              : std::vector<double>{V(24) / 2 - V(71) / 2, k.baseCorner - V(71) / 2};
    const auto base = [&](int32_t hole, double sign) {
        if (baseChamfer)
            slantedTappedHole(R, V, {sign * V(71) / 2, baseAt, 0, 1, sign, 0, baseStart}, groups);
        else if (baseAcrossEdge(V, k))
            slantedTappedHole(R, V, {sign * V(71) / 2, baseAt, 0, 1, sign, 0, edgeStart, bends}, groups);
        else
            tappedHole(hole, V, 180.0, groups);
    };
    side(M25, 90.0, -1);
    base(M29, -1);
    side(P23, 270.0, 1);
    base(P27, 1);
    if (V(63) != 0) pitchHoles(R, width, font, {V(63), V(69), V(64), V(70)}, false);
    centreLines(R, s, V, V(67));
    for (int32_t axis : {M27, M28, P25, P26}) centreLine(axis, 1.3 * V(62) / 2, 0, 1);
    for (int32_t axis : {P28, M30}) centreLine(axis, 0, 1.3 * V(62) / 2, 3);
    silhouette(G1);
    fixAll(groups);
}

void IVTEAN3KT_VIEW5(int32_t* ref, int32_t* width, int32_t* font, const Values& V) {
    setDefaults(*font, *width);
    const int32_t R = *ref;
    const Section s = section(R, V, shape(V), V(11), V(66) / 2 - V(65));
    const FlangePoints f = flangePoints(R, V, s.axisLine);
    const int32_t C1 = line(s.P20, s.P18), C2 = line(s.M24, s.M22);

    const int32_t G1 = an3Outline(s, V);
    const int32_t G2 = openGroup();
    flangeLines(f);
    bandEdges(s);
    waist(s, V, C1, C2);
    waistPastLines(s, waistPast(V, shape(V), V(11)));
    closeGroup(G2);
    centreLines(R, s, V, V(67));
    silhouette(G1);
    fixAll({G1, G2});
}

}  // namespace tivrend::te
