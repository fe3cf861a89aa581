// IVMAIGKT: the root on the table frame with a row of its own, the dispatch and the 2D views.
#include "ivmaigkt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivmafb1kt.h"
#include "ma_shared.h"
#include "root_frame.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;

namespace {

// The root's frame: set "IVMAIGKT  ", values 11 to 39, the BOM texts from 40, modes 1 and 3, the
// BOM point D2/2 below the axis, the information entity DA/2 below it in the views 2 to 7, and the
// hidden-line bracket.
const RootRow kBossBodyRow{"IVMAIGKT", "IVMAIGKT  ", 10,       "",       39,       40,   false,
                           None,       Half(24),     Half(29), Half(29), Half(29), true, false};

// The step points P1 to P8 of the side views: the start face, the steps' corners.
std::vector<int32_t> steps(int32_t r, double D1, double L1, double D2, double L2, double D3, double L3, double D4) {
    return {at(r, 0, 0),
            at(r, 0, D1 / 2),
            at(r, L1, D1 / 2),
            at(r, L1, D2 / 2),
            at(r, L1 + L2, D2 / 2),
            at(r, L1 + L2, D3 / 2),
            at(r, L1 + L2 + L3, D3 / 2),
            at(r, L1 + L2 + L3, D4 / 2)};
}

// The lines between consecutive points.
std::vector<int32_t> chain(const std::vector<int32_t>& p) {
    std::vector<int32_t> lines;
    for (size_t i = 1; i < p.size(); ++i) lines.push_back(line(p[i - 1], p[i]));
    return lines;
}

// The step lines across the body seen from the side: at L1 over D1, at L1 + L2 and L1 + L2 + L3
// over D3. Their far ends are made first (stepEnds), outside the group that draws the lines, so
// that they stay construction points.
using StepEnds = std::array<int32_t, 3>;
StepEnds stepEnds(int32_t r, double D1, double L1, double L2, double D3, double L3) {
    return {at(r, L1, -D1 / 2), at(r, L1 + L2, -D3 / 2), at(r, L1 + L2 + L3, -D3 / 2)};
}
void stepLines(const std::vector<int32_t>& p, const StepEnds& ends) {
    line(p[2], ends[0]);
    line(p[5], ends[1]);
    line(p[6], ends[2]);
}

// Views 3 and 6: the body's outline from above, the step lines, and (view 3) the boss circles.
void topView(int32_t r, double D1, double L1, double D2, double L2, double D3, double L3, double D4, double L4,
             double XB, const double* bossRadii, int bossCircles = 3) {
    const double S = L1 + L2 + L3 + L4;
    auto p = steps(r, D1, L1, D2, L2, D3, L3, D4);
    p.push_back(at(r, S, D4 / 2));
    const int32_t p10 = at(r, S, 0), p28 = at(r, S / 2, 0), axis = line(p[0], p10);
    const int32_t p11 = bossRadii ? at(r, XB, 0) : 0, v = bossRadii ? normalAt(p11) : 0;
    auto lines = chain(p);
    lines.push_back(line(p[8], p10));
    const int32_t g1 = openGroup();
    mirror(gather(lines), axis);
    closeGroup(g1);
    silhouette(contour(g1));
    const StepEnds ends = stepEnds(r, D1, L1, L2, D3, L3);
    const int32_t g2 = openGroup();
    stepLines(p, ends);
    if (bossRadii)
        for (int i = 0; i < bossCircles; ++i) circle(bossRadii[i], v);
    closeGroup(g2);
    fixAll({g1, g2});
    centreLine(p28, S / 2 + 3, 0, 1);
    if (bossRadii) centreLine(p11, 0, bossRadii[0] + 2, 3);
}

void endView(int32_t* W, int32_t* F, int32_t* R, double* D2, double* D4, double* DT, double* DB, double* ALPHA,
             double* HT, double* HB, double* H) {
    setDefaults(*F, *W);
    const int32_t r = *R, v = normalAt(r);
    const BossTop b = BossTopSection(*HT, *HB, *H);
    const double c = ChamferWidth("IVMAIGKT_VIEW4", b.chamfer, *ALPHA), m = *D4 < *D2 ? *D2 : *D4;
    const int32_t q5 = at(r, *DB / 2, 0), q6 = at(r, *DB / 2, *D4 / 2);
    const int32_t q7 = crossing(circle(*D4 / 2, v), line(q5, q6));
    double x7 = 0, y7 = 0, z7 = 0, xr = 0, yr = 0, zr = 0;
    int32_t q7id = q7, rid = r;
    CARPNT(&q7id, &x7, &y7, &z7);
    CARPNT(&rid, &xr, &yr, &zr);
    const double top = b.top;
    const int32_t q8 = at(r, 0, top), q9 = at(r, *DT / 2 - c, top), q10 = at(r, *DT / 2, top - b.chamfer),
                  q12 = at(r, 0, -*D2 / 2), q13 = at(r, *DT / 2, *HB), q14 = at(r, *DB / 2, *HB),
                  q15 = at(r, *DB / 2, y7 - yr), q17 = at(r, -*DT / 2, top - b.chamfer), q18 = at(r, -*DB / 2, *HB),
                  q19 = at(r, 0, top / 2 - m / 4), q20 = at(r, 0, -*D4 / 2);
    const int32_t mirrorLine = line(q8, q12);
    const int32_t g1 = openGroup();
    // A top as wide as the base leaves no shoulder: its side runs on down the base's.
    const bool shoulder = b.section && BossShoulder(*DT, *DB) != 0;
    if (!b.section)
        chain({q8, q14, q15});
    else if (!b.side)
        chain(shoulder ? std::vector<int32_t>{q8, q9, q13, q14, q15} : std::vector<int32_t>{q8, q9, q15});
    else
        chain(shoulder ? std::vector<int32_t>{q8, q9, q10, q13, q14, q15} : std::vector<int32_t>{q8, q9, q10, q15});
    arc(*D4 / 2, q20, q15, v);
    closeGroup(g1);
    const int32_t m1 = mirror(g1, mirrorLine);
    silhouette(contour({g1, m1}));
    const int32_t g2 = openGroup();
    circle(*D4 / 2, v);
    // The chamfer's lower edge and the shoulder, where the top section has them apart.
    if (b.side) line(q10, q17);
    if (shoulder) line(q14, q18);
    closeGroup(g2);
    fixAll({g1, m1, g2});
    setDefaults(*F, *W);
    centreLine(r, m / 2 + 2, 0, 1);
    centreLine(q19, 0, (top + m / 2) / 2 + 2, 3);
}

void silCircle(int32_t o, double D) {
    int32_t w = 1, f = 1;
    SIL_CIRCLE(&w, &f, &o, &D);
}

}  // namespace

BossTop BossTopSection(double HT, double HB, double H) {
    const double rise = HT - HB;
    if (!(rise > kKernelTolerance)) return {HB, 0, false, false};
    const bool side = rise - H > kKernelTolerance;
    return {HT, side ? H : rise, true, side};
}

namespace {

// The boss's top edge is chamfered the fixed height H at the angle ALPHA, shrunk to the top
// section's height where that is lower (BossTopSection): the chamfer must leave the top face a
// radius (its width over tan ALPHA below DT/2). A set scaled small enough leaves none; the model and
// the views draw the boss so, and its values are refused before any code (the view from below too,
// which does not show it).
void checkBossChamfer(double fixedH, double ALPHA, double DT, double HT, double HB) {
    const BossTop b = BossTopSection(HT, HB, fixedH);
    if (!b.section) return;
    const double H = b.chamfer, c = H / std::tan(ALPHA * kDegToRad);
    if (!std::isfinite(c)) return;  // the routines refuse an angle that gives no chamfer width
    // At 180 degrees the tangent is finite but the chamfer lies flat: every solid of the boss is.
    if (!(ALPHA > 0 && ALPHA < 180))
        Refuse("IVMAIGKT", "the chamfer angle V(19) = " + Num(ALPHA) + " must lie strictly between 0 and 180 degrees");
    if (!(c < DT / 2))
        Refuse("IVMAIGKT",
               "the boss top's radius V(17)/2 = " + Num(DT / 2) + " must exceed its chamfer's width " + Num(c) + ", " +
                   (std::fabs(H - fixedH) <= kKernelTolerance ? "the fixed height "
                                                              : "the top section's height V(20) - V(21) = ") +
                   Num(H) + " over tan V(19) = tan " + Num(ALPHA));
}

// The body's steps and boss as every code draws or builds them: the steps' diameters V(11), V(24),
// V(15) and V(23) above 0 (the model also their lengths V(12), V(13), V(14) and V(16)), the boss's
// base V(22) of some size and narrower than the step V(23) it stands on, its shoulder V(21) above
// the axis (and above the step where a wider top overhangs the base), and the hood variants'
// cylinder piece V(28) across where it is V(26) long.
void checkBody(const char* routine, const Values& v, bool model) {
    for (auto [k, what] : {std::pair{11, "step 1's diameter"},
                           {24, "step 2's diameter"},
                           {15, "step 3's diameter"},
                           {23, "step 4's diameter"}})
        RequireAbove(routine, std::string("the body's ") + what + " V(" + std::to_string(k) + ")", v(k),
                     2 * kKernelTolerance);
    if (model)
        for (auto [k, what] : {std::pair{12, "step 1's length"},
                               {13, "step 2's length"},
                               {14, "step 3's length"},
                               {16, "step 4's length"}})
            RequireAbove(routine, std::string("the body's ") + what + " V(" + std::to_string(k) + ")", v(k),
                         kKernelTolerance);
    RequireAbove(routine, "the boss's base V(22)", v(22), 2 * kKernelTolerance);
    if (!(v(23) - v(22) > 2 * kKernelTolerance))
        Refuse(routine, "the boss's base V(22) = " + Num(v(22)) +
                            " must be narrower than the step V(23) = " + Num(v(23)) + " it stands on");
    RequireAbove(routine, "the boss's shoulder V(21)", v(21), kKernelTolerance);
    // A top section wider than the base overhangs it from the shoulder, which must then lie above
    // the step's top: lower, the top runs into the step beside the base.
    if (BossTopSection(v(20), v(21), 2.0).section && BossShoulder(v(17), v(22)) < 0 && !(v(21) > v(23) / 2))
        Refuse(routine, "the boss's top V(17) = " + Num(v(17)) + " wider than its base V(22) = " + Num(v(22)) +
                            " overhangs it from the shoulder V(21) = " + Num(v(21)) +
                            ", which must then lie above the step's top V(23)/2 = " + Num(v(23) / 2));
    if (v(26) > 0 && (v(38) == 3.0 || v(38) == 4.0)) {
        RequireAbove(routine, "the cylinder piece's diameter V(28)", v(28), 2 * kKernelTolerance,
                     " where the piece is V(26) = " + Num(v(26)) + " long");
        if (model) RequireAbove(routine, "the cylinder piece's length V(26)", v(26), kKernelTolerance, " (0: none)");
    }
}

// The add-on hood's values, IVMAFB1KT's hood with this family's numbers.
Hood addOnHood(const Values& v) {
    return {v(29), v(35), v(31), v(32),
            v(33), v(30), v(34), {"V(29)", "V(35)", "V(31)", "V(32)", "V(33)", "V(30)", "V(34)"}};
}

// The model's variant V(38): 1 and 2 the body alone, 3 and 4 with the hood; any other builds nothing.
void checkVariant(double variant) {
    if (variant != 1.0 && variant != 2.0 && variant != 3.0 && variant != 4.0)
        Refuse("IVMAIGKT_VIEW1",
               "the variant V(38) = " + Num(variant) + " must be 1 or 2 (the body alone) or 3 or 4 (with the hood)");
}

bool bossBodyDispatch(RootRequest& r) {
    // The chamfer height of the boss: a constant of the root.
    double h = 2.0;
    double* H = &h;
    // Every code takes the boss, the body and the hood by the same rules (the view from below, which
    // shows no boss, and the end views, which show the hood's ends alone, included): one size, one
    // answer.
    if (r.view < 1 || r.view > 6) return false;
    checkBossChamfer(h, r.v(19), r.v(17), r.v(20), r.v(21));
    const bool withHood = r.v(38) == 3.0 || r.v(38) == 4.0;
    checkBody(r.view == 1 ? "IVMAIGKT_SOLID1" : "IVMAIGKT", r.v, r.view == 1);
    if (withHood) {
        const char* routine = r.view == 1                  ? "IVMAFB1KT_SOLID11"
                              : r.view == 4 || r.view == 5 ? "IVMAFB1KT_VIEW45"
                                                           : "IVMAFB1KT_VIEW2";
        if (r.view == 1) CheckHoodModel(routine, addOnHood(r.v));
        CheckHoodShape(routine, addOnHood(r.v));
        if (r.view == 5) CheckChordPitch(routine, "V(34)", r.v(34), "V(36)", r.v(36));
    }
    if (r.view == 1) {
        checkVariant(r.v(38));
        IVMAIGKT_VIEW1(r.v.at(11), r.v.at(12), r.v.at(13), r.v.at(14), r.v.at(15), r.v.at(16), r.v.at(17), r.v.at(18),
                       r.v.at(19), r.v.at(20), r.v.at(21), r.v.at(22), r.v.at(23), r.v.at(24), r.v.at(26), r.v.at(28),
                       r.v.at(29), r.v.at(30), r.v.at(31), r.v.at(32), r.v.at(33), r.v.at(34), r.v.at(35), H,
                       r.v.at(38));
        return true;
    }
    Values& v = r.v;
    int32_t W = 1, F = 1, O = r.origin, A = r.points[0], B = r.points[1];
    double *D1 = v.at(11), *L1 = v.at(12), *L2 = v.at(13), *L3 = v.at(14), *D3 = v.at(15), *L4 = v.at(16),
           *DT = v.at(17), *E = v.at(18), *ALPHA = v.at(19), *HT = v.at(20), *HB = v.at(21), *DB = v.at(22),
           *D4 = v.at(23), *D2 = v.at(24), *G = v.at(26), *DS = v.at(28), *DA = v.at(29), *DC = v.at(30),
           *XA = v.at(31), *RA = v.at(32), *TA = v.at(33), *DM = v.at(34), *LA = v.at(35), *PG = v.at(36);
    const bool addOn = v(38) == 3.0 || v(38) == 4.0;
    int32_t at0 = addOn ? A : O;
    auto piece = [&] {
        if (*G > 0) IVMAIGKT_VIEW236(&W, &F, &O, DS, G);
        r.nextViewValue();
        IVMAFB1KT_VIEW2(&A, &W, &F, DA, LA, XA, RA, TA, DC, DM);
    };
    auto hoodEnd = [&](int32_t view) {
        if (!addOn) return;
        r.nextViewValue();
        IVMAFB1KT_VIEW45(&O, &W, &F, &view, DA, DM, PG);
    };
    switch (r.view) {
    case 2:
        IVMAIGKT_VIEW2(&W, &F, &at0, ALPHA, D1, L1, D2, L2, D3, L3, D4, L4, E, DB, HB, DT, HT, H);
        if (addOn) piece();
        return true;
    case 3: {
        const BossTop b = BossTopSection(*HT, *HB, *H);
        double chamfer = b.chamfer;
        IVMAIGKT_VIEW3(&W, &F, &at0, ALPHA, D1, L1, D2, L2, D3, L3, D4, L4, E, DB, DT, &chamfer, b.section);
        if (addOn) {
            piece();
            IVMAIGKT_VIEW3_B(&W, &F, &B, &chamfer, ALPHA, DT, DB, b.section);
        }
        return true;
    }
    case 6:
        IVMAIGKT_VIEW6(&W, &F, &at0, D1, L1, D2, L2, D3, L3, D4, L4);
        if (addOn) piece();
        return true;
    case 4:
        IVMAIGKT_VIEW4(&W, &F, &O, D2, D4, DT, DB, ALPHA, HT, HB, H);
        r.nextViewValue();
        silCircle(O, *D2);
        silCircle(O, *D1);
        hoodEnd(4);
        return true;
    default:
        silCircle(O, *D2);
        r.nextViewValue();
        IVMAIGKT_VIEW5(&W, &F, &O, D2, D4, DT, DB, ALPHA, HT, HB, H);
        hoodEnd(5);
        return true;
    }
}

// The construction points A (the body's start in the add-on variants) and B (the boss axis there).
void bossBodyPrepare(RootRequest& r) {
    const double XB = r.v(13) + r.v(12) + r.v(14) + r.v(16) - r.v(18), G = r.v(26);
    r.points[0] = at(r.origin, G, 0);
    r.points[1] = at(r.origin, XB + G, 0);
}

}  // namespace

void IVMAIGKT_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* ALPHA, double* D1, double* L1, double* D2, double* L2,
                    double* D3, double* L3, double* D4, double* L4, double* E, double* DB, double* HB, double* DT,
                    double* HT, double* H) {
    setDefaults(*F, *W);
    const int32_t r = *R;
    const BossTop b = BossTopSection(*HT, *HB, *H);
    const double S = *L1 + *L2 + *L3 + *L4, XB = S - *E, c = ChamferWidth("IVMAIGKT_VIEW2", b.chamfer, *ALPHA),
                 L123 = *L1 + *L2 + *L3, top = b.top, edgeAt = top - b.chamfer;
    const auto p = steps(r, *D1, *L1, *D2, *L2, *D3, *L3, *D4);
    const int32_t p9 = at(r, XB - *DB / 2, *D4 / 2), p10 = at(r, XB - *DB / 2, *HB), p11 = at(r, XB - *DT / 2, *HB),
                  p12 = at(r, XB - *DT / 2, edgeAt), p13 = at(r, XB - *DT / 2 + c, top),
                  p14 = at(r, XB + *DT / 2 - c, top), p15 = at(r, XB + *DT / 2, edgeAt), p16 = at(r, XB + *DT / 2, *HB),
                  p17 = at(r, XB + *DB / 2, *HB), p18 = at(r, XB + *DB / 2, *D4 / 2), p19 = at(r, S, *D4 / 2),
                  p20 = at(r, S, 0), p21 = at(r, *DB / 2, *D4 / 2), p22 = at(r, *DB / 2, 0);
    const int32_t v = normalAt(r);
    const int32_t p23 = crossing(circle(*D4 / 2, v), line(p21, p22));
    double x = 0, y23 = 0, z = 0, xr = 0, yr = 0, zr = 0;
    int32_t id = p23, rid = r;
    CARPNT(&id, &x, &y23, &z);
    CARPNT(&rid, &xr, &yr, &zr);
    y23 -= yr;
    const int32_t p27 = at(r, XB, y23), p28 = at(r, S / 2, 0), p29 = at(r, S, -*D4 / 2), p30 = at(r, L123, -*D4 / 2),
                  p31 = at(r, XB, top / 2);
    const int32_t axis = line(p[0], p20);
    const auto seven = chain(p);
    // The shoulder and the chamfer's lower edge where the top section has them apart.
    // A top as wide as the base leaves no shoulder: its sides run on down the base's.
    const bool stepped = b.section && BossShoulder(*DT, *DB) != 0;
    const int32_t penetration = arcThrough(p9, p27, p18), shoulder = stepped ? line(p11, p16) : 0,
                  edge = b.side ? line(p12, p15) : 0;
    const int32_t g1 = openGroup();
    mirror(gather(seven), axis);
    if (!b.section)
        chain({p[7], p9, p10, p17, p18, p19, p29, p30});
    else if (!stepped && !b.side)
        chain({p[7], p9, p13, p14, p18, p19, p29, p30});
    else if (!stepped)
        chain({p[7], p9, p12, p13, p14, p15, p18, p19, p29, p30});
    else if (!b.side)
        chain({p[7], p9, p10, p11, p13, p14, p16, p17, p18, p19, p29, p30});
    else
        chain({p[7], p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p29, p30});
    closeGroup(g1);
    silhouette(contour(g1));
    const StepEnds ends = stepEnds(r, *D1, *L1, *L2, *D3, *L3);
    const int32_t g2 = openGroup();
    std::vector<int32_t> details{penetration};
    for (int32_t e : {shoulder, edge})
        if (e != 0) details.push_back(e);
    gather(details);
    stepLines(p, ends);
    closeGroup(g2);
    fixAll({g1, g2});
    setDefaults(*F, *W);
    centreLine(p28, S / 2 + 3, 0, 1);
    centreLine(p31, 0, top / 2 + 2, 3);
}

void IVMAIGKT_VIEW3(int32_t* W, int32_t* F, int32_t* R, double* ALPHA, double* D1, double* L1, double* D2, double* L2,
                    double* D3, double* L3, double* D4, double* L4, double* E, double* DB, double* DT, double* H,
                    bool topSection) {
    setDefaults(*F, *W);
    const double XB = *L1 + *L2 + *L3 + *L4 - *E, c = ChamferWidth("IVMAIGKT_VIEW3", *H, *ALPHA);
    // A top as wide as the base or wider hides the base's circle from above.
    const bool baseSeen = !topSection || BossShoulder(*DT, *DB) > 0;
    const double radii[3] = {*DB / 2, *DT / 2, *DT / 2 - c};
    topView(*R, *D1, *L1, *D2, *L2, *D3, *L3, *D4, *L4, XB, baseSeen ? radii : radii + 1,
            !topSection ? 1
            : baseSeen  ? 3
                        : 2);
    setDefaults(*F, *W);
}

void IVMAIGKT_VIEW6(int32_t* W, int32_t* F, int32_t* R, double* D1, double* L1, double* D2, double* L2, double* D3,
                    double* L3, double* D4, double* L4) {
    setDefaults(*F, *W);
    topView(*R, *D1, *L1, *D2, *L2, *D3, *L3, *D4, *L4, 0, nullptr);
    setDefaults(*F, *W);
}

void IVMAIGKT_VIEW3_B(int32_t* W, int32_t* F, int32_t* R, double* H, double* ALPHA, double* DT, double* DB,
                      bool topSection) {
    setDefaults(*F, *W);
    const double c = ChamferWidth("IVMAIGKT_VIEW3_B", *H, *ALPHA);
    const int32_t r = *R, v = normalAt(r);
    // A top as wide as the base or wider hides the base's circle: its own is the outline.
    const bool baseSeen = !topSection || BossShoulder(*DT, *DB) > 0;
    const double outer = baseSeen ? *DB / 2 : *DT / 2;
    const int32_t g1 = openGroup();
    circle(outer, v);
    closeGroup(g1);
    silhouette(contour(g1));
    const int32_t g2 = openGroup();
    if (topSection) circle(*DT / 2 - c, v);
    if (topSection && baseSeen) circle(*DT / 2, v);
    closeGroup(g2);
    fixAll({g1, g2});
    setDefaults(*F, *W);
    centreLine(r, 0, outer + 2, 3);
}

void IVMAIGKT_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* D2, double* D4, double* DT, double* DB, double* ALPHA,
                    double* HT, double* HB, double* H) {
    endView(W, F, R, D2, D4, DT, DB, ALPHA, HT, HB, H);
}

void IVMAIGKT_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* D2, double* D4, double* DT, double* DB, double* ALPHA,
                    double* HT, double* HB, double* H) {
    endView(W, F, R, D2, D4, DT, DB, ALPHA, HT, HB, H);
}

void IVMAIGKT_VIEW236(int32_t* W, int32_t* F, int32_t* R, double* D, double* L) {
    setDefaults(*F, *W);
    const int32_t r = *R;
    at(r, 0, 0);
    const auto corners =
        std::vector<int32_t>{at(r, 0, *D / 2), at(r, *L, *D / 2), at(r, *L, -*D / 2), at(r, 0, -*D / 2)};
    const int32_t g = openGroup();
    closedLines(corners);
    closeGroup(g);
    silhouette(contour(g));
    fix(g);
    setDefaults(*F, *W);
}

}  // namespace tivrend::ma

void IVMAIGKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::RunRoot(tivrend::ma::kBossBodyRow, control, values, texts, status, tivrend::ma::bossBodyPrepare,
                     tivrend::ma::bossBodyDispatch);
}
