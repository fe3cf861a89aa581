// IVDMGH1KT: the root's dispatch and the 2D views with their rib lines.
#include "ivdmgh1kt.h"

#include <cmath>
#include <string>
#include <vector>

#include "dm_motor_root.h"
#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::dm {

using namespace tivrend::draw2d;

namespace {

// The ribbed housing's outline in views 2, 3 and 7 (sign -1: x negated): points 1 to 6 of the
// upper half, the axis line and the mirror images of the points.
struct Housing {
    int32_t p[7], m[7], axis;
};

Housing housing(int32_t o, double sign, double L, double a, double b, double d, double D, double alpha, double beta) {
    Housing h{};
    if (!RibsStandOut(d, D)) {
        // The plain core: points 1 and 6 alone.
        h.p[1] = at(o, sign * L, d / 2);
        h.p[6] = at(o, 0, d / 2);
        h.axis = line(o, at(o, sign * L, 0));
        for (int i : {1, 6}) h.m[i] = mirror(h.p[i], h.axis);
        return h;
    }
    const double t = (D - d) / 2, da = t / std::tan(alpha * kDegToRad), db = t / std::tan(beta * kDegToRad);
    h.p[1] = at(o, sign * L, d / 2);
    h.p[2] = at(o, sign * (L - b), d / 2);
    h.p[3] = at(o, sign * (L - b - da), D / 2);
    h.p[4] = at(o, sign * (a + db), D / 2);
    h.p[5] = at(o, sign * a, d / 2);
    h.p[6] = at(o, 0, d / 2);
    h.axis = line(o, at(o, sign * L, 0));
    for (int i = 1; i <= 6; ++i) h.m[i] = mirror(h.p[i], h.axis);
    return h;
}

// Group G1, the closed 13-point outline, and group G2, the core lines between the rib zone's ends
// (the plain core: its rectangle, and no core lines).
std::pair<int32_t, int32_t> housingGroups(const Housing& h) {
    if (h.p[2] == 0) {
        int32_t g1 = openGroup();
        polygon({h.p[1], h.p[6], h.m[6], h.m[1], h.p[1]});
        closeGroup(g1);
        return {g1, openGroup()};
    }
    int32_t g1 = openGroup();
    polygon({h.p[1], h.p[2], h.p[3], h.p[4], h.p[5], h.p[6], h.m[6], h.m[5], h.m[4], h.m[3], h.m[2], h.m[1], h.p[1]});
    closeGroup(g1);
    int32_t g2 = openGroup();
    line(h.p[2], h.p[5]);
    line(h.m[5], h.m[2]);
    return {g1, g2};
}

// The number of rib-line pairs (none on the plain core) and their spacing.
int32_t ribPairs(double N, double d, double D) { return RibsStandOut(d, D) ? static_cast<int32_t>(N / 2) : 0; }
double ribSpacing(double d, double N) { return d / (N + 1); }

bool ribbedHousingDispatch(MotorRequest& r) {
    int32_t w = r.width, f = r.font, a = r.origin;
    Values& v = r.v;
    if (r.view == 1 || r.view == 4)
        CheckHousingBox(r.view == 1 ? "IVDMGH1KT_VIEW11" : "IVDMGH1KT_VIEW4", v, 19, r.view == 1, 14, true);
    if (r.view == 1) RequireAbove("IVDMGH1KT_VIEW11", "the core's diameter d = V14", v(14), kKernelTolerance);
    CheckRibbedHousingInView(("IVDMGH1KT_VIEW" + std::to_string(r.view)).c_str(), v, r.view, true);
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t o = Origin3d();
            IVDMGH1KT_VIEW11(&o, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17), v.at(18),
                             v.at(19), v.at(21), v.at(22));
        } else {
            Origin3d();
            IVDMGH1KT_SOLID13(v.at(11), v.at(15), v.at(16), v.at(19), v.at(22), v.at(12), v.at(13), v.at(17), v.at(18),
                              v.at(14));
        }
        return true;
    case 2:
        IVDMGH1KT_VIEW2(&a, &w, &f, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(17), v.at(18), v.at(19),
                        v.at(21), v.at(22));
        return true;
    case 3:
        IVDMGH1KT_VIEW3(&a, &w, &f, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17), v.at(18),
                        v.at(19), v.at(21), v.at(22));
        return true;
    case 4: {
        // The end view's circle is the housing's outer one; the box top stays V16 - V15/2.
        double outer = HousingOuter(v(14), v(15));
        IVDMGH1KT_VIEW4(&a, &w, &f, &outer, v.at(16), v.at(19), v.at(15));
        return true;
    }
    case 7:
        IVDMGH1KT_VIEW7(&a, &w, &f, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(17), v.at(18), v.at(21));
        return true;
    default: return false;
    }
}

}  // namespace

void CheckHousingBox(const char* routine, const Values& v, int32_t width, bool model, int32_t core, bool sinks) {
    const std::string w = "V" + std::to_string(width);
    const bool plain = core != 0 && !RibsStandOut(v(core), v(15));
    const std::string housing = plain ? "V" + std::to_string(core) : std::string("V15");
    const double D = v(15), outer = plain ? v(core) : D, b = v(width);
    // A box as wide as the housing stands on it with its sides touching it at the axis; a wider one's
    // sides miss it.
    if (!(b > (model ? kKernelTolerance : 0) && b <= outer))
        Refuse(routine, "the box width " + w + " = " + Num(b) + " must lie above " +
                            (model ? Num(kKernelTolerance) : std::string("0")) +
                            " and not above the housing's diameter " + housing + " = " + Num(outer));
    if (sinks && core != 0) {
        // The box rises from the axis: sunk among the ribs or buried whole in the core, it merges
        // with the housing, and only a top at the axis or below it leaves it no height.
        if (!(v(16) - D / 2 > kKernelTolerance))
            Refuse(routine, "the box top V16 - V15/2 = " + Num(v(16) - D / 2) +
                                " must lie above the axis by more than " + Num(kKernelTolerance) +
                                ": the box rises from the axis in the core V" + std::to_string(core));
        return;
    }
    const double meet = std::sqrt(outer * outer - b * b) / 2;
    if (!(v(16) - D / 2 > meet))
        Refuse(routine, "the box top V16 - V15/2 = " + Num(v(16) - D / 2) + " must lie above the points " + Num(meet) +
                            " where its sides " + w + " meet the housing " + housing);
}

void CheckRibbedHousingInView(const char* routine, const Values& v, int32_t view, bool sinks) {
    if (view == 2 || view == 3 || view == 7) CheckHousingBox(routine, v, 19, false, 14, sinks);
    if (view == 4) RefuseRibZone(routine, v(11), v(12), v(13), v(14), v(15), v(17), v(18));
}

// Both ribbed families hand their housing over in the same values: L = V11, a = V12, b = V13, d = V14, D = V15,
// alpha = V17, beta = V18; the messages name them.
void RefuseRibZone(const char* routine, double L, double a, double b, double d, double D, double alpha, double beta) {
    if (!RibsStandOut(d, D)) return;
    const double t = (D - d) / 2, from = a + t / std::tan(beta * kDegToRad),
                 to = L - b - t / std::tan(alpha * kDegToRad);
    if (!(from < to))
        Refuse(routine, "the ribs have no top: their tapers end at a + t/tan(beta) = " + Num(from) +
                            " and L - b - t/tan(alpha) = " + Num(to) + " (L = V11 = " + Num(L) +
                            ", a = V12 = " + Num(a) + ", b = V13 = " + Num(b) + ", t = (V15 - V14)/2 = " + Num(t) +
                            ", alpha = V17 = " + Num(alpha) + ", beta = V18 = " + Num(beta) + ")");
    // At 180 degrees and beyond the tapers turn back over the core: every rib plate comes out flat.
    RequireAngleBetween(routine, "rib taper alpha V17", alpha, 0, 180);
    RequireAngleBetween(routine, "rib taper beta V18", beta, 0, 180);
}

void IVDMGH1KT_VIEW2(int32_t* origin, int32_t* width, int32_t* font, double* L, double* a, double* b, double* d,
                     double* D, double* alpha, double* beta, double* w, double* N, double* xb) {
    RefuseRibZone("IVDMGH1KT_VIEW2", *L, *a, *b, *d, *D, *alpha, *beta);
    setDefaults(*font, *width);
    int32_t o = *origin;
    const Housing h = housing(o, 1, *L, *a, *b, *d, *D, *alpha, *beta);
    int32_t b1 = at(o, *xb + *w, *w / 2), b2 = at(o, *xb, *w / 2);
    int32_t b1m = mirror(b1, h.axis), b2m = mirror(b2, h.axis);
    int32_t middle = at(o, *L / 2, 0);
    auto [g1, g2] = housingGroups(h);
    polygon({b1, b2, b2m, b1m, b1});
    closeGroup(g2);
    centreLine(middle, 1.1 * *L / 2, 0.0, 1);
    double s = ribSpacing(*d, *N);
    for (int32_t i = 1; i <= ribPairs(*N, *d, *D); ++i) IVDMGH1KT_VIEW2_PART1(&o, width, font, &i, &s, L, xb, w);
    silhouette(g1);
    fixAll({g1, g2});
}

void IVDMGH1KT_VIEW2_PART1(int32_t* origin, int32_t* width, int32_t* font, int32_t* i, double* s, double* L, double* xb,
                           double* w) {
    (void)width, (void)font;
    int32_t o = *origin;
    double y = -*s / 2;
    for (int32_t k = 1; k <= *i; ++k) y += *s;
    int32_t end = at(o, *L, y), start = at(o, 0, y), boxEnd = at(o, *xb + *w, y), boxStart = at(o, *xb, y);
    int32_t axis = line(at(o, *L, 0), o);
    int32_t endM = mirror(end, axis), startM = mirror(start, axis);
    int32_t boxEndM = mirror(boxEnd, axis), boxStartM = mirror(boxStart, axis);
    int32_t g = openGroup();
    line(end, boxEnd);
    line(endM, boxEndM);
    line(boxStart, start);
    line(boxStartM, startM);
    if (*w / 2 < y) {
        line(boxEnd, boxStart);
        line(boxEndM, boxStartM);
    }
    closeGroup(g);
    fix(g);
}

void IVDMGH1KT_VIEW3(int32_t* origin, int32_t* width, int32_t* font, double* L, double* a, double* b, double* d,
                     double* D, double* H, double* alpha, double* beta, double* w, double* N, double* xb) {
    RefuseRibZone("IVDMGH1KT_VIEW3", *L, *a, *b, *d, *D, *alpha, *beta);
    const double outer = HousingOuter(*d, *D);
    if (*w > outer)
        Refuse("IVDMGH1KT_VIEW3",
               "the box side w = " + Num(*w) + " is wider than the housing's diameter " + Num(outer));
    setDefaults(*font, *width);
    int32_t saved = 0, none = 0, hidden = 2;
    GETHID(&saved);
    HIDENT(&none, nullptr, &hidden);
    int32_t o = *origin;
    const double r0 = std::sqrt(outer / 2 * (outer / 2) - *w / 2 * (*w / 2)), top = *H - *D / 2;
    const Housing h = housing(o, 1, *L, *a, *b, *d, *D, *alpha, *beta);
    int32_t b1 = at(o, *xb, -r0), b2 = at(o, *xb, -top), b3 = at(o, *xb + *w, -top), b4 = at(o, *xb + *w, -r0);
    int32_t middle = at(o, *L / 2, 0);
    auto [g1, g2] = housingGroups(h);
    closeGroup(g2);
    centreLine(middle, 1.1 * *L / 2, 0.0, 1);
    double s = ribSpacing(*d, *N);
    for (int32_t i = 1; i <= ribPairs(*N, *d, *D); ++i) IVDMGH1KT_VIEW3_PART1(&o, width, font, &i, &s, L);
    silhouette(g1);
    fixAll({g1, g2});
    double up = 1.0, down = -1.0;
    DEFRVL(&up);
    // A box sunk among the ribs, its top at or below where its sides meet their circle, stands
    // nowhere out of the housing's outline: none is drawn.
    if (top > r0) {
        int32_t g3 = openGroup();
        closedLines({b1, b2, b3, b4});
        closeGroup(g3);
        silhouette(g3);
        fix(g3);
    }
    HIDENT(&none, nullptr, &saved);
    DEFRVL(&down);
}

void IVDMGH1KT_VIEW3_PART1(int32_t* origin, int32_t* width, int32_t* font, int32_t* i, double* s, double* length) {
    (void)width, (void)font;
    int32_t o = *origin;
    double y = -*s / 2;
    for (int32_t k = 1; k <= *i; ++k) y += *s;
    int32_t end = at(o, *length, y), start = at(o, 0, y);
    int32_t axis = line(o, at(o, *length, 0));
    int32_t endM = mirror(end, axis), startM = mirror(start, axis);
    int32_t g = openGroup();
    line(end, start);
    line(endM, startM);
    closeGroup(g);
    fix(g);
}

void IVDMGH1KT_VIEW4(int32_t* origin, int32_t* width, int32_t* font, double* D, double* H, double* w, double* Dtop) {
    setDefaults(*font, *width);
    int32_t o = *origin;
    // The box top and the centre line's middle are placed from the diameter over the ribs Dtop.
    const double dt = Dtop != nullptr ? *Dtop : *D;
    const double top = *H - dt / 2;
    int32_t normal = normalAt(o, 1.0);
    int32_t e1 = at(o, top, 0), e2 = at(o, -*D / 2, 0), m = at(o, *H / 2 - dt / 2, 0);
    if (!(top > std::sqrt(std::fmax(*D * *D - *w * *w, 0.0)) / 2)) {
        // A box sunk among the ribs, its top at or below where its sides meet the circle, stands
        // nowhere out of it: the circle alone.
        int32_t side = at(o, 0, *D / 2), sideM = mirror(side, line(e1, e2));
        int32_t g1 = openGroup();
        arc(*D / 2, side, sideM, normal);
        arc(*D / 2, sideM, side, normal);
        closeGroup(g1);
        centreLine(o, 0.0, 1.1 * *D / 2, 3);
        centreLine(m, 1.1 * *H / 2, 0.0, 1);
        contourSilhouette(g1);
        fix(g1);
        return;
    }
    int32_t b = at(o, top, *w / 2), c = at(o, 0, *w / 2);
    int32_t k = crossing(circle(*D / 2, normal), line(b, c));
    int32_t axis = line(e1, e2);
    int32_t km = mirror(k, axis), bm = mirror(b, axis);
    int32_t g1 = openGroup();
    arc(*D / 2, k, km, normal);
    polygon({km, bm, b, k});
    closeGroup(g1);
    int32_t g2 = openGroup();
    arc(*D / 2, km, k, normal);
    closeGroup(g2);
    centreLine(o, 0.0, 1.1 * *D / 2, 3);
    centreLine(m, 1.1 * *H / 2, 0.0, 1);
    contourSilhouette(g1);
    fixAll({g1, g2});
}

void IVDMGH1KT_VIEW7(int32_t* origin, int32_t* width, int32_t* font, double* L, double* a, double* b, double* d,
                     double* D, double* alpha, double* beta, double* N) {
    RefuseRibZone("IVDMGH1KT_VIEW7", *L, *a, *b, *d, *D, *alpha, *beta);
    setDefaults(*font, *width);
    int32_t o = *origin;
    const Housing h = housing(o, -1, *L, *a, *b, *d, *D, *alpha, *beta);
    int32_t middle = at(o, -*L / 2, 0), far = at(o, -*L, 0);
    auto [g1, g2] = housingGroups(h);
    closeGroup(g2);
    centreLine(middle, 1.1 * *L / 2, 0.0, 1);
    double s = ribSpacing(*d, *N);
    for (int32_t i = 1; i <= ribPairs(*N, *d, *D); ++i) IVDMGH1KT_VIEW3_PART1(&far, width, font, &i, &s, L);
    silhouette(g1);
    fixAll({g1, g2});
}

}  // namespace tivrend::dm

void IVDMGH1KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVDMGH1KT", control, values, texts, status, nullptr, tivrend::dm::ribbedHousingDispatch);
}
