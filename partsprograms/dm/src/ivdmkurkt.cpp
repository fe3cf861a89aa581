// IVDMKURKT: the root's derived values, points and dispatch, and the outline views and fittings.
#include "ivdmkurkt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/math.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::dm {

using namespace tivrend::draw2d;

namespace {

// An outline group: the closed ring of lines through the points, its corners filleted with r
// in ring order, made a drawn silhouette of its contour.
int32_t roundedOutline(const std::vector<int32_t>& corners, double r) {
    const int32_t g = openGroup();
    filletCorners(closedLines(corners), {r, r, r, r});
    closeGroup(g);
    contourSilhouette(g);
    return g;
}

void rect(int32_t point, double b, double h) {
    int32_t one = 1;
    SIL_RECT_CENTERED(&one, &one, &point, &b, &h);
}

KurktRequest crownedBodyRequest;

void crownedBodyPrepare(MotorRequest& r) { crownedBodyRequest = PrepareKurkt("IVDMKURKT", r); }

bool crownedBodyDispatch(MotorRequest& r) {
    if (r.view != 1) return DrawKurktView(r, crownedBodyRequest);
    Values& v = r.v;
    int32_t o = Origin3d();
    KurktRequest& k = crownedBodyRequest;
    if (r.mode == 1)
        IVDMKURKT_VIEW11(&o, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17), v.at(19), v.at(21),
                         v.at(23), v.at(26), v.at(27), v.at(28), v.at(29), v.at(30), v.at(31), v.at(32), v.at(33),
                         v.at(34), v.at(35), v.at(36), v.at(37), v.at(38), v.at(39), v.at(40), v.at(41), v.at(42),
                         v.at(46), v.at(47), v.at(48), v.at(49), v.at(50), &k.alpha, &k.hc, &k.hb);
    else
        IVDMKURKT_VIEW13(&o, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17), v.at(19), v.at(21),
                         v.at(23), v.at(26), v.at(27), v.at(28), v.at(29), v.at(30), v.at(37), v.at(38), v.at(39),
                         v.at(40), v.at(41), v.at(42), v.at(46), v.at(47), v.at(48), v.at(49), v.at(50), &k.alpha,
                         &k.hc, &k.hb);
    return true;
}

// The end profile's inner arc, the circle V18 whose top lies V22 below the crown's top V16, ends
// where it crosses the side line from the side step's edge (V12/2, V16 - V48) to its mirror image
// through the crown's edge (V13/2, V16 - hc), or where it leaves the crown arc V17 before that.
void checkInnerArc(const char* routine, const Values& v, const KurktRequest& k) {
    const InnerArcEnd end = FindInnerArcEnd(v(16), v(48), v(12), k.hc, v(13), v(22), v(18), v(17));
    if (end.onSideLine || end.onCrown) return;
    const double x1 = v(12) / 2, y1 = v(16) - v(48), x2 = v(13) - x1, y2 = 2 * (v(16) - k.hc) - y1;
    Refuse(routine, "the inner arc V18 = " + Num(v(18)) + ", its top V22 = " + Num(v(22)) +
                        " below the crown's top, does not cross the side line from (V12/2, V16 - V48) = (" + Num(x1) +
                        ", " + Num(y1) + ") to (" + Num(x2) + ", " + Num(y2) +
                        ") nor the crown arc V17 = " + Num(v(17)) + " within its chord V13 = " + Num(v(13)));
}

// The sizes every code draws or builds: the upper body, rails, lug and fittings of no size have
// none, and a fitting's collar no wider than its bore would be left out of the model.
void checkSizes(const char* root, const Values& v) {
    for (auto [k, what] : {std::pair{11, "the upper body's length"},
                           {12, "the upper body's width"},
                           {15, "the rails' width"},
                           {42, "the rails' length"},
                           {40, "the lug's width"},
                           {33, "the flat length of fittings 1 and 2"},
                           {34, "the width across the flats of fittings 1 and 2"},
                           {35, "the flat length of fitting 3"},
                           {36, "the width across the flats of fitting 3"}})
        RequireAbove(root, std::string(what) + " V" + std::to_string(k), v(k), kKernelTolerance);
    for (auto [collar, bore, which] : {std::tuple{29, 31, "fitting 3"}, {30, 32, "fittings 1 and 2"}}) {
        RequireAbove(root, std::string("the collar's diameter of ") + which + " V" + std::to_string(collar), v(collar),
                     2 * kKernelTolerance);
        if (!(v(collar) > v(bore)))
            Refuse(root, std::string("the collar's diameter of ") + which + " V" + std::to_string(collar) + " = " +
                             Num(v(collar)) + " must be above its bore V" + std::to_string(bore) + " = " +
                             Num(v(bore)));
    }
    // The lug reaches V38 from the block's -x face, its straight sides from the block's +x face V37 on
    // to its round end of half its width V40: a shorter reach ending beyond the block's side leaves
    // only part of that end outside it, and one ending within the block leaves none (left out in
    // every code). A lug wider than the block would stand out of its sides there. A reach of 0 is
    // left as it was drawn and built before.
    if (v(38) != 0 && !(v(38) > v(37) + v(40) / 2) && !LugWithinBlock(v(38), v(37), v(40)) &&
        !LugEndOnly(v(38), v(37), v(40)))
        Refuse(root, "the lug's reach V38 = " + Num(v(38)) +
                         " must be above the block's side and half the lug's width, "
                         "V37 + V40/2 = " +
                         Num(v(37) + v(40) / 2) + ": the lug V40 = " + Num(v(40)) +
                         ", wider than the block V37 = " + Num(v(37)) + ", would stand out of its sides there");
}

// The model's body: the lower face (its top V21 below the crown's top, its ends hb lower) must lie
// below the crown's edges and its ends below the side steps; the wall's top V49 above its rounded
// edge (V39), below the block's top face (a ledge) or above it (a wall standing up); the wall 2 V39 thick within the
// block's side V37; the rails and the lug below the block's top face; the rails and the fittings meeting the upper
// body; and the fittings' flats V34, V36 shorter than the fittings' length 1.2 V23 - 0.6 V13.
UpperSection Section(const Values& v, const KurktRequest& k) {
    return {v(16), v(21), k.hb, v(48), k.hc, v(46), v(12), v(17), k.alpha};
}

// Whether the disc of radius rho about (xc, zc) meets the body's band of heights zlo .. zhi between
// its ends x0 and xe, less the far end's inclined cut.
bool fittingMeetsBand(const UpperSection& section, double zlo, double zhi, double x0, double xe, double thick,
                      double Db, double xc, double zc, double rho) {
    const double step = section.H - section.s;
    // Half-planes a x + b z <= c.
    struct HalfPlane {
        double a, b, c;
    };
    const double tilt = 20 * kDegToRad, px = xe + 2, pz = step + 2;
    const double ux = -std::cos(tilt), uz = -std::sin(tilt), nx = std::sin(tilt), nz = -std::cos(tilt);
    const double su = ux * px + uz * pz, sn = nx * px + nz * pz;
    const HalfPlane outside[4] = {{ux, uz, su}, {-ux, -uz, -su - 1.6 * Db}, {nx, nz, sn}, {-nx, -nz, -sn - thick}};
    for (const HalfPlane& out : outside) {
        const HalfPlane planes[5] = {{0, -1, -zlo}, {0, 1, zhi}, {1, 0, xe}, {-1, 0, -x0}, out};
        const double far = 1e6;
        std::vector<std::pair<double, double>> poly{{-far, -far}, {far, -far}, {far, far}, {-far, far}};
        for (const HalfPlane& h : planes) {
            std::vector<std::pair<double, double>> kept;
            for (size_t i = 0; i < poly.size(); ++i) {
                const auto [ax, az] = poly[i];
                const auto [bx, bz] = poly[(i + 1) % poly.size()];
                const double da = h.a * ax + h.b * az - h.c, db = h.a * bx + h.b * bz - h.c;
                if (da <= 0) kept.push_back({ax, az});
                if ((da < 0) != (db < 0) && da != db) {
                    const double f = da / (da - db);
                    kept.push_back({ax + f * (bx - ax), az + f * (bz - az)});
                }
            }
            poly = std::move(kept);
            if (poly.empty()) break;
        }
        if (poly.size() < 3) continue;
        // The nearest point of the convex polygon to the disc's centre.
        bool inside = true;
        double nearest = far;
        for (size_t i = 0; i < poly.size(); ++i) {
            const auto [ax, az] = poly[i];
            const auto [bx, bz] = poly[(i + 1) % poly.size()];
            const double ex = bx - ax, ez = bz - az, len2 = ex * ex + ez * ez;
            if (ex * (zc - az) - ez * (xc - ax) < 0) inside = false;
            const double f = len2 > 0 ? std::clamp(((xc - ax) * ex + (zc - az) * ez) / len2, 0.0, 1.0) : 0;
            nearest = std::min(nearest, std::hypot(xc - ax - f * ex, zc - az - f * ez));
        }
        if (inside || nearest < rho) return true;
    }
    return false;
}

// Whether a fitting's inner end, a disc of radius rho about (xc, zc) in the plane `inner` from the
// axis, meets the upper body there: the bands of heights where the section reaches past `inner`,
// between the body's ends x0 and xe, less the far end's inclined cut (the bar Db/2 thick, or
// `thick` where it is made thicker, 1.6 Db long from (xe + 2, H - s + 2), leaning 20 degrees down).
bool FittingMeetsBody(const UpperSection& section, double inner, double x0, double xe, double thick, double Db,
                      double xc, double zc, double rho) {
    for (const auto& [zlo, zhi] : section.bandsPast(inner))
        if (fittingMeetsBand(section, zlo, zhi, x0, xe, thick, Db, xc, zc, rho)) return true;
    return false;
}

void checkModel(const char* root, const Values& v, KurktRequest& k) {
    if (!(v(21) > k.hc) || !(v(21) + k.hb > v(48)))
        Refuse(root, "the lower face's top V21 = " + Num(v(21)) +
                         " below the crown's top must be more than the crown's height " + Num(k.hc) +
                         " and its ends (" + Num(k.hb) + " lower) below the side step V48 = " + Num(v(48)));
    if (!(v(49) > v(39)))
        Refuse(root, "the wall's top V49 = " + Num(v(49)) + " must lie above its rounded edge V39 = " + Num(v(39)));
    if (!(2 * v(39) < v(37)))
        Refuse(root, "the wall's thickness 2 V39 = " + Num(2 * v(39)) +
                         " must be less than the base block's side V37 = " + Num(v(37)));
    // The rails hang from the block's top face (V21 below the crown's top) down to their lower faces
    // V14, the lug from 2 above those up to the same face (left out where that leaves it no height).
    if (!(v(14) - v(21) > kKernelTolerance))
        Refuse(root, "the rails' lower faces V14 = " + Num(v(14)) +
                         " below the crown's top must lie below the block's top face V21 = " + Num(v(21)) +
                         ": the rails run up to it from there");
    // The rails run up to the block's top face and meet the upper body within their heights:
    // rails whose inner edges (V15 in from the span V47 across both) lie past the body's section
    // there (its flanks from the lower face's ends V46/2 across out to the side steps V12/2 across,
    // narrowing above them, and below the lower face's top only outside its arc, so where that arc
    // lies within the rails' outer edges V47/2) hang beside it, unless they run over the base block
    // (V37 square about the axis, from x = -V37/2 to V37/2 and up to that same face), which then
    // holds them. Flanks leaning in (V46 above V12) are widest at the lower face's ends.
    const UpperSection section = Section(v, k);
    const double railsTop = v(16) - v(21), railsBottom = v(16) - v(14),
                 bodyAtRails = section.widestBesideLowerFace(railsBottom, railsTop, v(47) / 2);
    const double railsStart = v(39) - v(37) / 2 + v(41), railsEnd = railsStart + v(42), railsInner = v(47) / 2 - v(15),
                 railsOuter = v(47) / 2, half = v(37) / 2;
    const bool onBlock = railsTop > kKernelTolerance && std::min(railsStart, railsEnd) < half - kKernelTolerance &&
                         std::max(railsStart, railsEnd) > kKernelTolerance - half &&
                         std::min(railsInner, railsOuter) < half - kKernelTolerance &&
                         std::max(railsInner, railsOuter) > kKernelTolerance - half;
    if (!onBlock && !(railsInner < bodyAtRails - kKernelTolerance))
        Refuse(root, "the rails' inner edges V47/2 - V15 = " + Num(railsInner) +
                         " must lie within the upper body's half-width within the rails' heights V16 - V14 = " +
                         Num(railsBottom) + " to V16 - V21 = " + Num(railsTop) + ", " + Num(bodyAtRails) +
                         " (its flanks from V46/2 = " + Num(v(46) / 2) + " to V12/2 = " + Num(v(12) / 2) +
                         "): the rails hang from it (or, within V37/2 = " + Num(half) +
                         " across and along, from the base block)");
    // The detailed fittings, their collars V29 and V30 across, reach 1.2 V23 - 0.6 V13 in from
    // their base points at the height V50 (the simplified model's cylinders at least as far where
    // their own length would end short): the section must be wider than that somewhere within
    // their height.
    // Fittings that miss it would stand apart: every code goes without them (and IVDMKUGKT without
    // the plate that hangs from fitting 1).
    const double length = DetailedFittingsLength(v(23), v(13));
    const double inner = FittingsInnerEnd(v(23), v(12), v(13), length);
    if (!FittingsApart(section, v(23), v(12), v(13), v(30), v(29), v(50)).empty()) {
        k.fittingsApart = true;
        return;
    }
    // Near the far end the inclined cut takes the body away under the fittings' height: each
    // fitting's end must still meet what is left.
    const double x0 = v(39) - v(37) / 2, xe = x0 + v(11);
    const CutUnderEnd under = FarEndCut(v(16), v(48), v(21), k.hb, v(29));
    const double thick =
        under.partsCorners ? v(29) / 2 + (under.underEnd - under.lowest) * std::cos(20 * kDegToRad) + 1 : v(29) / 2;
    for (auto [at, collar, which] : {std::tuple{28, 30, "fitting 1"}, {27, 30, "fitting 2"}, {26, 29, "fitting 3"}})
        if (!FittingMeetsBody(section, inner, x0, xe, thick, v(29), xe - v(at), v(50),
                              v(collar) / 2 + kKernelTolerance))
            Refuse(root, std::string(which) + " at V" + std::to_string(at) + " = " + Num(v(at)) +
                             " from the far end, its collar V" + std::to_string(collar) + " = " + Num(v(collar)) +
                             " across at z = V50 = " + Num(v(50)) + ", reaching in to " + Num(inner) +
                             " from the axis, misses what the far end's inclined cut leaves of the upper body (from "
                             "V11, V12, V16, V21, V46, V48, V29): it would stand apart");
    for (int n : {34, 36})
        if (!(v(n) < length))
            Refuse(root, "the fittings' flats V" + std::to_string(n) + " = " + Num(v(n)) +
                             " must be shorter than the fittings' length 1.2 V23 - 0.6 V13 = " + Num(length));
}

// The end profile of views 4 and 5: the flanks of radius V20 join the side step's edge (V12/2 across, V48 below the
// crown's top) to the lower face's end (V46/2 across, V21 + hb below it), and the edge arc V45
// spans the side steps, V12 less two thirds of the raised face's fillet V24/50 across.
void checkEndProfile(const char* root, const Values& v, const KurktRequest& k) {
    const double halfChord = std::hypot(v(21) + k.hb - v(48), (v(12) - v(46)) / 2) / 2;
    if (!(v(20) >= halfChord))
        Refuse(root, "the flank radius V20 = " + Num(v(20)) + " must be at least half the flank's chord " +
                         Num(halfChord) + " (from V12, V46, V21, V48)");
    const double halfSpan = v(12) / 2 - k.rC / 3;
    if (!(v(45) >= halfSpan))
        Refuse(root, "the edge arc's radius V45 = " + Num(v(45)) +
                         " must be at least half the side steps' span V12/2 - V24/150 = " + Num(halfSpan));
}

}  // namespace

InnerArcEnd FindInnerArcEnd(double H, double s, double b2, double hc, double b3, double ei, double Ri, double Rc) {
    InnerArcEnd end;
    const double ci = H - ei - Ri, cc = H - Rc, x1 = b2 / 2, y1 = H - s, x2 = b3 - x1, y2 = 2 * (H - hc) - y1;
    end.onSideLine = SegmentMeetsCircle(x1, y1, x2, y2, 0, ci, Ri);
    if (end.onSideLine || !(ei > 0) || !(Ri > 0) || !(Rc > 0) || cc == ci) return end;
    // Two circles about the same vertical axis cross at one height.
    end.y = (ci + cc) / 2 + (Ri * Ri - Rc * Rc) / (2 * (cc - ci));
    const double xx = Rc * Rc - (end.y - cc) * (end.y - cc);
    end.x = xx > 0 ? std::sqrt(xx) : 0;
    end.onCrown = end.x > 0 && end.x < b3 / 2 && end.y > cc;
    return end;
}

double UpperSection::halfWidth(double z) const {
    const double low = H - e - hb, step = H - s, edge = H - hc, tc = std::tan(alpha * kDegToRad) * (Rc - hc);
    auto along = [z](double z0, double w0, double z1, double w1) {
        return z1 > z0 ? w0 + (w1 - w0) * (z - z0) / (z1 - z0) : std::max(w0, w1);
    };
    if (!(z >= low && z <= H)) return -1;
    if (z <= step) return along(low, b1 / 2, step, b2 / 2);
    if (z <= edge) return along(step, b2 / 2, edge, tc);
    return std::sqrt(std::max(0.0, Rc * Rc - (z - (H - Rc)) * (z - (H - Rc))));
}

double UpperSection::widestWithin(double zc, double rho) const {
    // The flanks and shoulders are straight and the crown narrows upwards: the section is widest at
    // an end of the band or at a corner within it (the side steps, or the lower face's ends where the
    // flanks lean in).
    const double lo = std::max(zc - rho, H - e - hb), hi = std::min(zc + rho, H);
    if (!(lo <= hi)) return -1;
    double widest = std::max(halfWidth(lo), halfWidth(hi));
    for (double z : {H - s, H - hc})
        if (z > lo && z < hi) widest = std::max(widest, halfWidth(z));
    return widest;
}

std::vector<std::pair<double, double>> UpperSection::bandsPast(double reach) const {
    // The half-width runs straight from the lower face's ends to the side steps and on to the crown's
    // edges, then falls along the crown: on each piece it passes `reach` once at most.
    const double low = H - e - hb, step = H - s, edge = H - hc;
    std::vector<std::pair<double, double>> bands;
    auto add = [&](double a, double b) {
        if (!bands.empty() && std::fabs(bands.back().second - a) <= 1e-9)
            bands.back().second = b;
        else
            bands.push_back({a, b});
    };
    const double cuts[4] = {low, std::clamp(step, low, H), std::clamp(edge, std::clamp(step, low, H), H), H};
    for (int i = 0; i < 3; ++i) {
        const double a = cuts[i], b = cuts[i + 1];
        if (!(b > a)) continue;
        const bool inA = halfWidth(a) > reach, inB = halfWidth(b) > reach;
        if (inA && inB) {
            add(a, b);
            continue;
        }
        if (inA == inB) continue;
        double in = inA ? a : b, out = inA ? b : a;
        for (int n = 0; n < 200; ++n) {
            const double mid = (in + out) / 2;
            (halfWidth(mid) > reach ? in : out) = mid;
        }
        if (inA)
            add(a, in);
        else
            add(in, b);
    }
    return bands;
}

double UpperSection::widestBesideLowerFace(double lo, double hi, double reach) const {
    const double low = H - e - hb, top = H - e;
    lo = std::max(lo, low);
    hi = std::min(hi, H);
    if (!(reach > 0) || !(lo < hi)) return -1;
    // The lower face's arc, the chord b1 rising hb to its top, about the height top - Rb.
    if (hb > 0 && reach < b1 / 2) {
        const double Rb = (b1 * b1 / 4 + hb * hb) / (2 * hb);
        lo = std::max(lo, top - Rb + std::sqrt(std::max(0.0, Rb * Rb - reach * reach)));
        if (!(lo < hi)) return -1;
    }
    // The flanks, shoulders and crown are straight or convex: the section is widest at an end of the
    // band or at a corner within it.
    double widest = std::max(halfWidth(lo), halfWidth(hi));
    for (double z : {H - s, H - hc})
        if (z > lo && z < hi) widest = std::max(widest, halfWidth(z));
    return widest;
}

CutUnderEnd FarEndCut(double H, double s, double e, double hb, double Db) {
    const double tilt = 20 * kDegToRad, barTop = H - s + 2;
    CutUnderEnd c;
    c.lowest = H - e - hb;
    c.underEnd = barTop - Db / 2 / std::cos(tilt) - 2 * std::tan(tilt);
    const double deepest = barTop - Db * (std::cos(tilt) / 2 + 1.6 * std::sin(tilt));
    c.partsCorners = deepest < c.lowest && c.lowest < c.underEnd;
    return c;
}

bool LugWithinBlock(double a, double B, double bL) { return a != 0 && a <= B && bL <= B; }

std::string LugLeftOut(double a, double B, double bL) {
    if (!LugWithinBlock(a, B, bL)) return {};
    return "the lug's reach V38 = " + Num(a) + " ends within the base block's side V37 = " + Num(B) +
           ", the lug V40 = " + Num(bL) + " wide lying within the block";
}

bool LugEndOnly(double a, double B, double bL) { return a != 0 && a > B && a <= B + bL / 2 && bL <= B; }

double LugSeenWidth(double a, double B, double bL) {
    if (!LugEndOnly(a, B, bL)) return bL;
    const double r = bL / 2, out = a - B;  // the round end's centre lies r - out within the block
    return 2 * std::sqrt(std::max(0.0, r * r - (r - out) * (r - out)));
}

double FittingsInnerEnd(double k, double b2, double b3, double length) { return 1.6 * k - 0.15 * (b2 + b3) - length; }

double DetailedFittingsLength(double k, double b3) { return 1.2 * k - 0.6 * b3; }

double DetailedFittingsCollarStart(double k, double b2, double b3) { return 0.6 * k - 0.15 * b2 - 0.15 * b3; }

std::string FittingsApart(const UpperSection& section, double k, double b2, double b3, double Da, double Db,
                          double zc) {
    const double rho = std::min(Da, Db) / 2, inner = FittingsInnerEnd(k, b2, b3, DetailedFittingsLength(k, b3)),
                 widest = section.widestWithin(zc, rho);
    if (widest > inner) return "";
    return "at z = V50 = " + Num(zc) + ", collars " + Num(2 * rho) + " across, reach in to " + Num(inner) +
           " from the axis (from V12, V13, V23): the upper body within their height " +
           (widest < 0 ? "(from V16 - V21 - hb = " + Num(section.H - section.e - section.hb) +
                             " up to V16 = " + Num(section.H) + ") is not there"
                       : "reaches out to " + Num(widest) + " only");
}

KurktRequest PrepareKurkt(const char* root, MotorRequest& r) {
    const Values& v = r.v;
    if (!(v(17) > 0) || !(v(13) > 0) || !(v(13) <= 2 * v(17)))
        Refuse(root, "the crown chord V13 = " + Num(v(13)) +
                         " does not lie within twice the crown radius V17 = " + Num(v(17)));
    if (!(v(19) > 0) || !(v(46) > 0) || !(v(46) <= 2 * v(19)))
        Refuse(root, "the lower face's chord V46 = " + Num(v(46)) +
                         " does not lie within twice its radius V19 = " + Num(v(19)));
    if (!(v(37) > 0)) Refuse(root, "the base block's side V(37) = " + Num(v(37)) + " must be greater than 0");
    // Views 2 and 7 draw neither the crown nor the side step, but the others and the models do: a
    // size refused there is refused in every code.
    if (!(v(48) < v(16)))
        Refuse(root, "the side step V48 = " + Num(v(48)) +
                         " below the crown's top must be less than its height V16 = " + Num(v(16)));
    KurktRequest k;
    k.rA = v(11) / 50;
    k.rB = v(37) / 20;
    k.rC = v(24) / 50;
    k.rD = (v(16) - v(48)) / 50;
    k.alpha = std::asin(0.5 * v(13) / v(17)) / kDegToRad;
    k.hc = v(17) * (1 - std::cos(k.alpha * kDegToRad));
    k.hb = v(19) * (1 - std::cos((std::asin(0.5 * v(46) / v(19)) / kDegToRad) * kDegToRad));
    checkSizes(root, v);
    // The model's body and rails, and the end profile's flank, edge arc and inner arc, are built or
    // drawn in some codes only, but a size one of them refuses is refused in every code, for one
    // answer (views 3 to 6 check the inner arc as they draw it).
    checkModel(root, v, k);
    checkEndProfile(root, v, k);
    if (r.view < 3 || r.view > 6) checkInnerArc(root, v, k);
    // Views 3 and 6 draw the wall's side up to its top.
    if (r.view == 3 || r.view == 6) RequireAbove(root, "the wall's top V49", v(49), 0);
    // Their side outline rises from the wall's top to the raised top face at the crown's top, and
    // the side step's, the lower face's and the arcs' levels run to that slope: a wall's top level
    // with the crown's top leaves no slope for them to meet.
    if (std::fabs(v(49) - v(16)) <= kKernelTolerance)
        Refuse(root, "the wall's top V49 = " + Num(v(49)) +
                         " must not lie level with the crown's top V16 = " + Num(v(16)) +
                         ": the side outline's slope from the wall's top to the raised top face runs "
                         "level, and the side step's and lower face's levels never meet it");
    // Views 2 and 7 draw fitting 3 V35 wide and fittings 1 and 2 as wide as their bore V32.
    if ((r.view == 2 || r.view == 7) && !(v(32) > kKernelTolerance))
        Refuse(root, "the width of fittings 1 and 2 in views 2 and 7, their bore V32 = " + Num(v(32)) +
                         ", must be above " + Num(kKernelTolerance));
    const double x0 = v(39) - v(37) / 2, xe = x0 + v(11), back = v(37) / 2 - v(39) - v(11);
    const OffsetXY table[13] = {{xe - v(28), v(50)},
                                {xe - v(27), v(50)},
                                {xe - v(26), v(50)},
                                {-v(50), -v(23)},
                                {v(50), -v(23)},
                                {xe - v(26), -v(23)},
                                {xe - v(27), -v(23)},
                                {xe - v(28), -v(23)},
                                {(x0 + v(11) / 2) - v(39) / 2, 0},
                                {(v(37) / 2 - v(39)) - v(11) / 2 + v(39) / 2, 0},
                                {v(26) + back, -v(23)},
                                {v(27) + back, -v(23)},
                                {v(28) + back, -v(23)}};
    for (int i = 0; i < 13; ++i) k.p[i] = absoluteAt(table[i].dx, table[i].dy);
    return k;
}

bool DrawKurktView(MotorRequest& r, KurktRequest& k) {
    int32_t w = r.width, f = r.font, A = r.origin;
    Values& v = r.v;
    if (r.view >= 3 && r.view <= 6)
        checkInnerArc(r.view == 3 || r.view == 6 ? "IVDMKURKT_VIEW36" : "IVDMKURKT_VIEW45_B", v, k);
    auto fitting = [&](int n, double* width, double* collar) {
        int32_t p = k.P(n);
        IVDMKURKT_VIEW27(&w, &f, &p, width, collar, v.at(23), v.at(13));
    };
    auto mark = [&](int n) { centreLine(k.P(n), 0, 5, 3); };
    auto side = [&] {
        IVDMKURKT_VIEW36(&w, &f, &A, v.at(16), v.at(17), v.at(13), v.at(12), v.at(48), v.at(22), v.at(18), v.at(37),
                         v.at(49), v.at(39), v.at(11), v.at(25), v.at(24), v.at(44), v.at(43), v.at(38), v.at(14),
                         v.at(41), v.at(42), v.at(21), &k.rC, &k.rB, &k.rA, &k.rD, &k.hc, &k.hb);
    };
    auto profiles = [&](int32_t view) {
        double lugSeen = LugSeenWidth(r.V(38), r.V(37), r.V(40));
        IVDMKURKT_VIEW45(&w, &f, &A, v.at(37), v.at(16), v.at(21), v.at(47), v.at(15), v.at(14), v.at(22), &lugSeen,
                         v.at(49), &view);
        r.nextViewValue();
        IVDMKURKT_VIEW45_B(&w, &f, &A, v.at(16), v.at(48), v.at(12), &k.hc, v.at(13), v.at(22), v.at(18), v.at(17),
                           v.at(21), &k.hb, v.at(46), v.at(19), v.at(20), v.at(45), &k.rC, &k.rD);
    };
    auto square = [&] { IVDMKURKT_VIEW27_B(&w, &f, &A, v.at(37), &k.rB); };
    const double axisReach = (r.V(39) + r.V(11)) / 2 + 3;
    switch (r.view) {
    case 2:
        square();
        r.nextViewValue();
        IVDMKURKT_VIEW2(&w, &f, &A, v.at(37), v.at(39), v.at(12), v.at(11), &k.rA, v.at(25), v.at(24), v.at(13), &k.rC);
        r.nextViewValue();
        if (!k.fittingsApart) {
            fitting(17, v.at(35), v.at(29));
            fitting(18, v.at(32), v.at(30));
            fitting(19, v.at(32), v.at(30));
            for (int n : {17, 18, 19}) mark(n);
        }
        centreLine(k.P(20), axisReach, 0, 1);
        return true;
    case 3:
        TurnSystem(0, 180, 0);
        side();
        TurnSystem(0, -180, 0);
        return true;
    case 4:
        if (!k.fittingsApart) {
            rect(k.P(16), r.V(35), r.V(23));
            rect(k.P(16), r.V(33), r.V(23));
        }
        TurnSystem(0, 0, 180);
        profiles(4);
        TurnSystem(0, 0, -180);
        if (!k.fittingsApart) mark(16);
        return true;
    case 5:
        if (!k.fittingsApart) rect(k.P(15), r.V(35), r.V(23));
        // Without the lug the wall's line runs whole across the block, as view 4 draws it.
        profiles(LugWithinBlock(r.V(38), r.V(37), r.V(40)) ? 4 : 5);
        if (!k.fittingsApart) mark(15);
        return true;
    case 6: {
        side();
        r.nextViewValue();
        if (k.fittingsApart) return true;
        for (int n : {12, 13}) {
            int32_t p = k.P(n);
            IVDMKURKT_VIEW6(&w, &f, &p, v.at(30), v.at(32), v.at(33), v.at(34));
        }
        int32_t p14 = k.P(14);
        IVDMKURKT_VIEW6(&w, &f, &p14, v.at(29), v.at(31), v.at(35), v.at(36));
        centreLine(k.P(12), r.V(30) / 2 + 1, r.V(30) / 2 + 1, 2);
        centreLine(k.P(13), r.V(30) / 2 + 1, r.V(30) / 2 + 1, 2);
        centreLine(k.P(14), r.V(29) / 2 + 1, r.V(29) / 2 + 1, 2);
        return true;
    }
    case 7:
        if (!k.fittingsApart) {
            fitting(22, v.at(35), v.at(29));
            fitting(23, v.at(32), v.at(30));
            fitting(24, v.at(32), v.at(30));
            for (int n : {22, 23, 24}) mark(n);
        }
        r.nextViewValue();
        IVDMKURKT_VIEW7(&w, &f, &A, v.at(37), v.at(39), v.at(11), v.at(12), &k.rA, v.at(41), v.at(42), v.at(47),
                        v.at(15), v.at(46), v.at(43), v.at(44), &k.rC, v.at(40), v.at(38));
        r.nextViewValue();
        square();
        centreLine(A, 0, r.V(37) / 3, 3);
        centreLine(k.P(21), axisReach, 0, 1);
        return true;
    default: return false;
    }
}

void IVDMKURKT_VIEW27_B(int32_t* width, int32_t* font, int32_t* point, double* s, double* r) {
    setDefaults(*font, *width);
    const double h = *s / 2, right = -h + *s;
    const int32_t g = roundedOutline(pointsAt(*point, {{-h, h}, {right, h}, {right, -h}, {-h, -h}}), *r);
    fix(g);
    setDefaults(*font, *width);
}

void IVDMKURKT_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* B, double* t, double* b2, double* L,
                     double* ra, double* ct, double* lt, double* b3, double* rc) {
    setDefaults(*font, *width);
    const double x0 = -*B / 2 + *t, xe = x0 + *L, top0 = xe - *ct - *lt, top1 = xe - *ct;
    const int32_t outline =
        roundedOutline(pointsAt(*point, {{x0, *b2 / 2}, {xe, *b2 / 2}, {xe, -*b2 / 2}, {x0, -*b2 / 2}}), *ra);
    const auto face = pointsAt(*point, {{top0, *b3 / 2}, {top1, *b3 / 2}, {top1, -*b3 / 2}, {top0, -*b3 / 2}});
    const int32_t plain = openGroup();
    filletCorners(closedLines(face), {*rc, *rc, *rc, *rc});
    closeGroup(plain);
    fixAll({outline, plain});
    setDefaults(*font, *width);
}

void IVDMKURKT_VIEW7(int32_t* width, int32_t* font, int32_t* point, double* B, double* t, double* L, double* b2,
                     double* ra, double* xr, double* lr, double* sr, double* r, double* b1, double* xb, double* xs,
                     double* rc, double* bL, double* a) {
    setDefaults(*font, *width);
    const double x0 = *B / 2 - *t, xe = x0 - *L, half = *B / 2;
    const auto u = pointsAt(*point, {{xe, *b2 / 2},
                                     {x0, *b2 / 2},
                                     {x0, -*b2 / 2},
                                     {xe, -*b2 / 2},
                                     {x0 - *xr - *lr, *sr / 2},
                                     {x0 - *xr, *sr / 2},
                                     {x0 - *xr, *sr / 2 - *r},
                                     {x0 - *xr - *lr, *sr / 2 - *r},
                                     {x0, *b1 / 2},
                                     {half - *xb, *b1 / 2},
                                     {half - *xs, *b2 / 2 - *rc / 3},
                                     {half - *xs, 0},
                                     {half - *xb, 0},
                                     {-half, *bL / 2},
                                     {half - *a + *bL / 2, *bL / 2},
                                     {half - *a, 0},
                                     {half - *a + *bL / 2, -*bL / 2},
                                     {-half, -*bL / 2},
                                     {half - *xs + *B, 0}});
    auto U = [&u](int n) { return u[static_cast<size_t>(n - 5)]; };
    // Where only the lug's round end stands out of the block, its arc runs from the block's side and
    // back, as wide as its chord there.
    const bool endOnly = LugEndOnly(*a, *B, *bL);
    const double seen = LugSeenWidth(*a, *B, *bL) / 2;
    const auto capEnds = endOnly ? pointsAt(*point, {{-half, seen}, {-half, -seen}}) : std::vector<int32_t>{};
    // The mirror axis runs along y = 0 from the side step's end U16 to the lug's tip U20; where the
    // lug reaches as far as the side step (a = xs) the two are one point and it runs a block side on.
    const int32_t axis = line(U(16), std::fabs(*a - *xs) > kKernelTolerance ? U(20) : U(23));
    const std::vector<int32_t> rail = closedLines({U(9), U(10), U(11), U(12)});
    setDefaultWidth(2);
    const int32_t l1314 = line(U(13), U(14)), l1415 = line(U(14), U(15)), l1417 = line(U(14), U(17)),
                  l1516 = line(U(15), U(16));
    // A lower-face edge ending on the side step (xb = xs) runs up that step's line and the outline
    // turns back down it: no corner to round there.
    const int32_t corner = std::fabs(*xb - *xs) > kKernelTolerance ? fillet(l1415, l1516, *rc) : 0;
    const int32_t outline = [&] {
        setDefaultWidth(*width);
        return roundedOutline({U(5), U(6), U(7), U(8)}, *ra);
    }();
    const int32_t plain = openGroup();
    mirror(gather(rail), axis);
    mirror(gather({l1314, l1415, l1417, l1516, corner}), axis);
    if (endOnly) {
        arcThrough(capEnds[0], U(20), capEnds[1]);
    } else if (!LugWithinBlock(*a, *B, *bL)) {
        line(U(18), U(19));
        arcThrough(U(19), U(20), U(21));
        line(U(21), U(22));
    }
    closeGroup(plain);
    fixAll({outline, plain});
    setDefaults(*font, *width);
}

void IVDMKURKT_VIEW27(int32_t* width, int32_t* font, int32_t* point, double* w, double* n, double* k, double* b3) {
    setDefaults(*font, *width);
    const double h = *k - *b3 / 2, k6 = 0.6000000238418579 * h;
    const auto p = pointsAt(*point, {{-*w / 2, 0},
                                     {-*w / 2, k6},
                                     {*w / 2, k6},
                                     {*w / 2, 0},
                                     {0, k6 + h / 10},
                                     {-*n / 2, k6 - h / 10},
                                     {-*w / 2, k6 - h / 5},
                                     {*n / 2, k6 - h / 10},
                                     {*w / 2, k6 - h / 5}});
    auto N = [&p](int i) { return p[static_cast<size_t>(i - 5)]; };
    const int32_t outline = openGroup();
    for (auto [a, b] : {std::pair{6, 10}, {10, 11}, {11, 5}, {5, 8}, {8, 13}, {13, 12}, {12, 7}}) line(N(a), N(b));
    arcThrough(N(6), N(9), N(7));
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t plain = openGroup();
    line(N(6), N(11));
    line(N(7), N(13));
    closeGroup(plain);
    fixAll({outline, plain});
    setDefaults(*font, *width);
}

void IVDMKURKT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* D1, double* D2, double* f, double* s) {
    setDefaults(*font, *width);
    const double p = std::sqrt((*f / 2) * (*f / 2) * 0.5), q = std::sqrt((*s / 2) * (*s / 2) * 0.5);
    const int32_t w0 = at(*point, 0, 0), nz = normalAt(w0);
    const int32_t outline = openGroup();
    circle(*D1 / 2, nz);
    closeGroup(outline);
    contourSilhouette(outline);
    const auto corners = pointsAt(*point, {{p - q, p + q}, {p + q, p - q}, {-(p - q), -(p + q)}, {-(p + q), -(p - q)}});
    const int32_t plain = openGroup();
    // A bore of 0 is none, as the model takes it.
    if (*D2 != 0) circle(*D2 / 2, nz);
    closedLines(corners);
    closeGroup(plain);
    fixAll({outline, plain});
    setDefaults(*font, *width);
}

}  // namespace tivrend::dm

void IVDMKURKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVDMKURKT", control, values, texts, status, tivrend::dm::crownedBodyPrepare,
                              tivrend::dm::crownedBodyDispatch);
}
