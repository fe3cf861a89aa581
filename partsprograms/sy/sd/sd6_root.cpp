// IVSYSD6KT: the root on the SD root (values 11 to 30, information offset V14, set name of 9
// characters) in the modes 1, 3 and 4 (2D defaults width 3 and font 5), with the hidden-line mode
// 2 set before the reference point and the view value its view routines add taken back at the
// close. It makes the second reference point R2 on the pin's axis, the head fillet M, the half
// width S of the head's bottom flat and, for views 2 and 6, the corner table of the turned cross
// bore, then hands over.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "root_frame.h"
#include "sd6.h"
#include "sd_link.h"
#include "sd_root.h"
#include "sd_small_routines.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::sy::sd {

namespace {

// What the values keep for the views and model to close, each rule in the views whose drawing or
// building it concerns: the pin narrower than the head, and the pieces of some size.
const ValueRule kSd6Rules[] = {
    // The base V(14) lies below the head's upper half circle's centre. Below the centre of its lower
    // half circle (radius V(11)/2 about V(13)) it cuts that circle and leaves a flat, at or beyond
    // its lowest point it cuts nothing and the head ends in the half circle, at or above its centre
    // it cuts the straight sides (the models and the end views alike).
    {14, "the base", '>', "0"},
    {16, "the pin", '>', "0", InViews({5})},
    {16, "the pin", '>', "0.001", InViews({1})},
    {17, "the end part", '>', "0", InViews({5})},
    {17, "the end part", '>', "0.001", InViews({1})},
    {18, "the end part's length", '>', "0.001", InViews({1})},
    {19, "the overall length", '>', "0", InViews({3, 6})},
    {24, "the cross bore", '>', "0.001", InViews({1})},
    {25, "the head's thickness", '>', "0.001", InViews({1})},
    {25, "the head's thickness", '>', "0", InViews({2, 3, 6})},
    {29, "the recess", '>', "0.001", InViews({1})},
    {30, "the recess's height", '>', "0", InViews({5})},
    {30, "the recess's height", '>', "0.001", InViews({1})},
};

// A point (y, z) on the head's front face.
struct FacePoint {
    double y, z;
};

double segmentDistance(FacePoint p, FacePoint a, FacePoint b) {
    const double dy = b.y - a.y, dz = b.z - a.z, len = dy * dy + dz * dz;
    const double t = len > 0 ? std::clamp(((p.y - a.y) * dy + (p.z - a.z) * dz) / len, 0.0, 1.0) : 0;
    return std::hypot(p.y - a.y - t * dy, p.z - a.z - t * dz);
}

double cross(FacePoint o, FacePoint a, FacePoint b) { return (a.y - o.y) * (b.z - o.z) - (a.z - o.z) * (b.y - o.y); }

// Whether the convex polygon `q` comes nearer than `reach` to the segment a-b.
bool polygonNear(const std::vector<FacePoint>& q, FacePoint a, FacePoint b, double reach) {
    if (q.size() < 3) return false;
    auto inside = [&q](FacePoint p) {
        bool pos = false, neg = false;
        for (size_t i = 0; i < q.size(); ++i) {
            const double c = cross(q[i], q[(i + 1) % q.size()], p);
            pos = pos || c > 0;
            neg = neg || c < 0;
        }
        return !(pos && neg);
    };
    if (inside(a) || inside(b)) return true;
    for (size_t i = 0; i < q.size(); ++i) {
        const FacePoint c = q[i], d = q[(i + 1) % q.size()];
        const double c1 = cross(a, b, c), c2 = cross(a, b, d), c3 = cross(c, d, a), c4 = cross(c, d, b);
        if (((c1 > 0) != (c2 > 0)) && ((c3 > 0) != (c4 > 0))) return true;
        const double gap = std::min(
            {segmentDistance(c, a, b), segmentDistance(d, a, b), segmentDistance(a, c, d), segmentDistance(b, c, d)});
        if (gap < reach) return true;
    }
    return false;
}

// The pin, the end part and the ribs hang from the head only through the pin (the end part where
// the pin has no length) and the ribs standing on its front face: the face's outline must reach
// into the pin's circle or a rib's section there, or the head stands apart from them. The outline
// is the points within V(11)/2 of its centres' line from the origin to V(13) below it, cut at V(14)
// below the origin; the axis lies V(15) - V(14) above the origin. A rib's section on the face runs
// from 0.49 V(17) to V(23) below the axis, V(24) thick, turned by V(22); the two ribs mirror each
// other as the head does, so one rib answers for both.
void checkPinOnHead(const Request& r) {
    const double B = r.V(11), LC = r.V(13), LF = r.V(14), YH = r.V(15) - r.V(14), DN = r.V(16), D = r.V(17),
                 LJ = r.V(18), X = r.V(19), JR = r.V(21), WR = r.V(22), VR = r.V(23), TR = r.V(24), T = r.V(25);
    const bool pin = std::fabs(X - LJ - T) > 1e-9 * std::max(1.0, std::fabs(X));
    const double across = (pin ? DN : D) / 2, low = LF <= LC ? LF : std::min(LF, LC + B / 2);
    if (YH - across < B / 2 && YH + across > -low) return;
    if (ribsStand(X, JR, T, VR, D)) {
        const double a = WR * std::numbers::pi / 180, dy = -std::cos(a), dz = std::sin(a), ny = std::sin(a),
                     nz = std::cos(a);
        std::vector<FacePoint> rib;
        for (auto [t, u] : {std::pair{0.49 * D, -TR / 2}, {VR, -TR / 2}, {VR, TR / 2}, {0.49 * D, TR / 2}})
            rib.push_back({YH + t * dy + u * ny, t * dz + u * nz});
        // The part of the section above the cut, then its nearness to the centres' line.
        std::vector<FacePoint> kept;
        for (size_t i = 0; i < rib.size(); ++i) {
            const FacePoint p = rib[i], q = rib[(i + 1) % rib.size()];
            if (p.y >= -LF) kept.push_back(p);
            if ((p.y > -LF) != (q.y > -LF) && p.y != q.y) {
                const double s = (-LF - p.y) / (q.y - p.y);
                kept.push_back({-LF, p.z + s * (q.z - p.z)});
            }
        }
        if (polygonNear(kept, {0, 0}, {-LC, 0}, B / 2)) return;
    }
    Refuse("IVSYSD6KT", std::string(pin ? "the pin V(16) = " + Num(DN) : "the end part V(17) = " + Num(D)) +
                            " about the axis V(15) - V(14) = " + Num(YH) +
                            (ribsStand(X, JR, T, VR, D)
                                 ? " and its ribs V(23) = " + Num(VR) + " below it, turned by V(22) = " + Num(WR) +
                                       " and V(24) = " + Num(TR) + " thick,"
                                 : std::string()) +
                            " must reach onto the head's front face (V(11) = " + Num(B) + " wide, V(13) = " + Num(LC) +
                            ", cut at V(14) = " + Num(LF) + "), or they stand apart from the head");
}

bool sd6HandOver(const Request& r) {
    if (r.view == 1 && r.mode == 4) return false;
    CheckValueRules("IVSYSD6KT", r.v, r.view, kSd6Rules);
    checkPinOnHead(r);
    Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    int32_t w = k.W, f = k.F, R = k.R, cw = 2, cf = 5, view = r.view, none = 0;
    double y2 = r.V(15) - r.V(14), zero = 0, inc = 1.0;
    int32_t R2 = PNTCAB(&zero, &y2, &zero, &none);
    double* T = r.viewValueAdded;
    double h = r.V(11) / 2, h12 = r.V(12) / 2, r16 = r.V(16) / 2, r17 = r.V(17) / 2;
    // A pin as wide as the head or wider leaves the head's fillet onto it no size: none.
    double M = std::max(0.0, h - r16 < r.V(20) ? h - r16 : r.V(20));
    // The base's half width where it cuts the lower half circle; none: no cut. At or above the
    // circle's centre the base runs across the straight sides.
    const double drop = r.V(14) - r.V(13);
    double S = drop <= 0 ? h : drop < h ? std::sqrt(h * h - drop * drop) : 0;
    // ya1, ya2, yb1, yb2, yc1, yc2, then xa1, xa2, xb1, xb2, xc1, xc2.
    double c[12] = {};
    if (r.view == 2 || r.view == 6) {
        double theta = r.V(22) + 90, width = r.V(24), depth = r.V(23);
        CHORD_ENDS_ROT_XY(&r17, &width, &theta, &c[6], &c[7], &c[0], &c[1]);
        CORNER_PAIR_ROT_XY(&depth, &width, &theta, &c[8], &c[9], &c[2], &c[3]);
        CHORD_ENDS_ROT_XY(&r16, &width, &theta, &c[10], &c[11], &c[4], &c[5]);
    }
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t P = Origin3d();
            IVSYSD6KT_VIEW11(&P, V(11), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21), V(22), V(23),
                             V(24), V(25), V(26), V(27), V(28), V(29), V(30));
        } else {
            IVSYSD6KT_VIEW13(V(17), V(15), V(14), V(11), V(13), V(19), V(25), V(29), V(16), V(23), V(24), V(22), V(18),
                             V(21));
        }
        return true;
    case 2:
        IVSYSD6KT_VIEW2(&w, &cw, &f, &cf, &R2, &inc, T, V(12), V(15), V(18), V(19), V(20), V(21), V(25), V(28), V(30),
                        V(29), &M, &r16, &r17, c, V(11), V(13), V(14), V(26), V(27), V(23));
        return true;
    case 3: IVSYSD6KT_VIEW3(&w, &cw, &f, &cf, &R, V(18), V(19), V(20), V(25), &h, &r16, &r17, &M); return true;
    case 4:
    case 5:
        IVSYSD6KT_VIEW45(&w, &cw, &f, &cf, &R2, &view, &inc, T, V(13), V(14), V(15), V(16), V(17), V(22), V(23), V(24),
                         V(26), V(27), V(28), V(30), &h, &h12, &S, V(19), V(21), V(25));
        return true;
    case 6:
        IVSYSD6KT_VIEW6(&w, &cw, &f, &cf, &R, &inc, T, V(18), V(19), V(20), V(21), V(25), V(26), V(27), V(30), V(29),
                        &h, &M, &r16, &r17, &S, c + 6, V(13), V(14), V(15), V(28), V(23));
        return true;
    default: return false;
    }
}

te::Family family() {
    te::Family f = sdFamily("IVSYSD6KT", 30, 0, 14, sd6HandOver, false, 9);
    f.hiddenLines = te::HiddenLineSetUp::modeBeforeReferencePoint;
    f.modeFour = true;
    return f;
}
const te::Family kSd6Family = family();

}  // namespace

}  // namespace tivrend::sy::sd

using tivrend::sy::sd::Link;
using tivrend::sy::sd::LinkFixed;

void IVSYSD6KT_VIEW11(int32_t* P, double* V11, double* V13, double* V14, double* V15, double* V16, double* V17,
                      double* V18, double* V19, double* V20, double* V21, double* V22, double* V23, double* V24,
                      double* V25, double* V26, double* V27, double* V28, double* V29, double* V30) {
    const Link l{.kind = Link::kSD6,
                 .B = *V11,
                 .LC = *V13,
                 .LF = *V14,
                 .A = *V15,
                 .D = *V17,
                 .X = *V19,
                 .LJ = *V18,
                 .RF = *V20,
                 .DN = *V16,
                 .JR = *V21,
                 .WR = *V22,
                 .VR = *V23,
                 .TR = *V24,
                 .T = *V25,
                 .Z1 = *V27,
                 .Z2 = *V26,
                 .YS = *V28,
                 .KH = *V29,
                 .DH = *V30,
                 .keys = {.D = 17, .YS = 28, .Z1 = 27, .Z2 = 26, .VR = 23}};
    tivrend::sy::sd::linkDriver("IVSYSD6KT_SOLID11", "IVSYSD6KT", *P, l);
}

void IVSYSD6KT_VIEW13(double* V17, double* V15, double* V14, double* V11, double* V13, double* V19, double* V25,
                      double* V29, double* V16, double* V23, double* V24, double* V22, double* V18, double* V21) {
    const LinkFixed f{.kind = Link::kSD6,
                      .D1 = *V17,
                      .D2 = *V16,
                      .YA = *V15,
                      .F = *V14,
                      .W = *V11,
                      .A = *V13,
                      .X = *V19,
                      .T = *V25,
                      .KH = *V29,
                      .LC1 = *V18,
                      .HR = *V23,
                      .TR = *V24,
                      .WR = *V22,
                      .XR = *V21,
                      .keys = {.D = 17, .VR = 23}};
    tivrend::sy::sd::linkFixedWrapper("IVSYSD6KT_SOLID13", f);
}

void IVSYSD6KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::sd::kSd6Family, control, values, texts, status);
}
