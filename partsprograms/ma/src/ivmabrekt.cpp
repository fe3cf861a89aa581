// IVMABREKT: the root's dispatch and the 2D views.
#include "ivmabrekt.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "dm_motor_root.h"
#include "draw2d.h"
#include "ma_shared.h"
#include "tessaron/entrypoints.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/math.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;
using dm::MotorRequest;

namespace {

// The inner part must reach into the cylinder: its lowest point, on its middle plane, below the
// cylinder's top there. A part ending above it would float beside the cylinder.
void checkInnerPartReach(const char* routine, const Values& v) {
    RequireAngleBetween(routine, "flank angle V(18)", v(18), 0, 180);
    const double top = v(24) - v(13), drop = InnerPartDrop(v(17), v(18), v(25)), r = v(25) / 2;
    if (!(top - drop < r))
        Refuse(routine, "the inner part's flanks at V(18) = " + Num(v(18)) + " degrees end " + Num(drop) +
                            " below its top V(24) - V(13) = " + Num(top) + " (its width V(17) = " + Num(v(17)) +
                            "): the inner part must reach into the cylinder, radius V(25)/2 = " + Num(r));
}

// The axial extent of the part: beyond the far face when the attachment reaches past it.
double extent(double V11, double V23) { return V23 < 0 ? V11 - V23 : V11; }

// Views 2, 3 and 7 draw under hidden-line mode 2 and raise the view value once between their two
// silhouettes; both are taken back at the end.
class Bracket {
public:
    Bracket() {
        GETHID(&saved_);
        set(2);
    }
    ~Bracket() {
        set(saved_);
        raiseLevel(-1);
    }

private:
    static void set(int32_t mode) {
        int32_t none = 0;
        HIDENT(&none, nullptr, &mode);
    }
    int32_t saved_ = 0;
};

// The outer face seen from outside, x negated by sign -1: the rectangle from x = V11 - V23 - V15
// to V11 - V23 across V16, its corners filleted with V19.
int32_t outerFace(int32_t o, double sign, double V11, double V15, double V16, double V19, double V23) {
    const int32_t axis = line(o, at(o, sign, 0));
    const int32_t e11 = at(o, sign * (V11 - V23), V16 / 2), e12 = at(o, sign * (V11 - V23 - V15), V16 / 2);
    const int32_t e11m = mirror(e11, axis), e12m = mirror(e12, axis);
    const int32_t g = openGroup();
    filletCorners({line(e11m, e11), line(e11, e12), line(e12, e12m), line(e12m, e11m)}, {V19, V19, V19, V19});
    closeGroup(g);
    return g;
}

// The cylinder seen from the side, x negated by sign -1: its outline with the far corners filleted
// with V22, and the joint line at x = V12.
std::pair<int32_t, int32_t> cylinder(int32_t o, double sign, double V11, double V12, double V22, double V25) {
    const int32_t axis = line(o, at(o, sign * V11, 0));
    const int32_t e8 = at(o, sign * V11, V25 / 2), e9 = at(o, 0, V25 / 2), e10 = at(o, sign * V12, V25 / 2);
    const int32_t e8m = mirror(e8, axis), e9m = mirror(e9, axis), e10m = mirror(e10, axis);
    const int32_t g1 = openGroup();
    const int32_t top = line(e8, e9);
    line(e9, e9m);
    const int32_t bottom = line(e9m, e8m), far = line(e8m, e8);
    fillet(bottom, far, V22);
    fillet(far, top, V22);
    closeGroup(g1);
    const int32_t g2 = openGroup();
    line(e10, e10m);
    closeGroup(g2);
    return {g1, g2};
}

// The sizes the views and the model need: the inner part reaching into the cylinder (every code),
// the cylinder's length (views 2, 3, 7 and the model); in the model also the joint, the cylinder,
// the attachment's parts thicker than the kernel's tolerance and the outer face's corners within
// its sides.
void checkAttachedCylinder(const MotorRequest& r) {
    const Values& v = r.v;
    const bool model = r.view == 1;
    const char* routine = model         ? "IVMABREKT_SOLID1"
                          : r.view == 2 ? "IVMABREKT_VIEW2"
                          : r.view == 3 ? "IVMABREKT_VIEW3"
                          : r.view == 4 ? "IVMABREKT_VIEW4"
                                        : "IVMABREKT_VIEW7";
    checkInnerPartReach(routine, v);
    if (r.view == 4) return;
    RequireAbove(routine, "the cylinder length V(11)", v(11), model ? kKernelTolerance : 0);
    if (r.view == 2 || r.view == 7) {
        // The views from above draw the cylinder and the outer part's face with its corners V(19).
        RequireAbove(routine, "the cylinder diameter V(25)", v(25), 0);
        if (!(v(15) > 2 * v(19) + kKernelTolerance && v(16) > 2 * v(19) + kKernelTolerance))
            Refuse(routine,
                   "the outer part V(15) = " + Num(v(15)) + " by V(16) = " + Num(v(16)) +
                       " must be longer and wider than twice the outer face's corner radius V(19) = " + Num(v(19)));
    }
    if (!model) return;
    for (auto [k, what] : {std::pair{12, "the joint line"},
                           {25, "the cylinder diameter"},
                           {14, "the cross line's depth"},
                           {17, "the inner part's width"},
                           {20, "the inner part's length"}})
        RequireAbove(routine, std::string(what) + " V(" + std::to_string(k) + ")", v(k), kKernelTolerance);
    if (!(v(13) - v(14) > kKernelTolerance))
        Refuse(routine, "the outer part's depth V(13) = " + Num(v(13)) +
                            " must be above the cross line's V(14) = " + Num(v(14)));
    if (!(v(12) < v(11) - v(22)))
        Refuse(routine, "the joint line V(12) = " + Num(v(12)) +
                            " must lie before the far edge's radius (V(11) - V(22) = " + Num(v(11) - v(22)) + ")");
    if (!(v(15) > 2 * v(19) + kKernelTolerance && v(16) > 2 * v(19) + kKernelTolerance))
        Refuse(routine,
               "the outer part V(15) = " + Num(v(15)) + " by V(16) = " + Num(v(16)) +
                   " must be longer and wider than twice the outer face's corner radius V(19) = " + Num(v(19)));
}

bool attachedCylinderDispatch(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font;
    Values& v = r.v;
    checkAttachedCylinder(r);
    switch (r.view) {
    case 1: {
        int32_t p = dm::Origin3d();
        IVMABREKT_VIEW1(&p, v.at(11));
        return true;
    }
    case 2:
        IVMABREKT_VIEW2(&o, &w, &f, v.at(11), v.at(12), v.at(15), v.at(16), v.at(19), v.at(22), v.at(23), v.at(25));
        return true;
    case 3:
        IVMABREKT_VIEW3(&o, &w, &f, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(17), v.at(18), v.at(20),
                        v.at(21), v.at(22), v.at(23), v.at(24), v.at(25));
        return true;
    case 4:
        IVMABREKT_VIEW4(&o, &w, &f, v.at(13), v.at(14), v.at(16), v.at(17), v.at(18), v.at(24), v.at(25));
        return true;
    case 7:
        IVMABREKT_VIEW7(&o, &w, &f, v.at(11), v.at(12), v.at(15), v.at(16), v.at(19), v.at(22), v.at(23), v.at(25));
        return true;
    default: return false;
    }
}

}  // namespace

void IVMABREKT_VIEW2(int32_t* origin, int32_t* width, int32_t* font, double* V11, double* V12, double* V15, double* V16,
                     double* V19, double* V22, double* V23, double* V25) {
    setDefaults(*font, *width);
    Bracket bracket;
    const int32_t o = *origin;
    const double L = extent(*V11, *V23);
    auto [g1, g2] = cylinder(o, 1, *V11, *V12, *V22, *V25);
    silhouette(g1);
    fixAll({g1, g2});
    raiseLevel(1);
    const int32_t g3 = outerFace(o, 1, *V11, *V15, *V16, *V19, *V23);
    centreLine(at(o, L / 2, 0), 1.05 * L / 2, 0, 1);
    silhouette(g3);
    fix(g3);
}

void IVMABREKT_VIEW7(int32_t* origin, int32_t* width, int32_t* font, double* V11, double* V12, double* V15, double* V16,
                     double* V19, double* V22, double* V23, double* V25) {
    setDefaults(*font, *width);
    Bracket bracket;
    const int32_t o = *origin;
    const double L = extent(*V11, *V23);
    const int32_t g1 = outerFace(o, -1, *V11, *V15, *V16, *V19, *V23);
    silhouette(g1);
    fix(g1);
    raiseLevel(1);
    auto [g2, g3] = cylinder(o, -1, *V11, *V12, *V22, *V25);
    centreLine(at(o, -L / 2, 0), 1.05 * L / 2, 0, 1);
    silhouette(g2);
    fixAll({g2, g3});
}

void IVMABREKT_VIEW3(int32_t* origin, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                     double* V15, double* V17, double* V18, double* V20, double* V21, double* V22, double* V23,
                     double* V24, double* V25) {
    if (*V17 > *V25)
        Refuse("IVMABREKT_VIEW3", "the inner part's width V(17) = " + Num(*V17) +
                                      " is wider than the cylinder V(25) = " + Num(*V25) +
                                      ": its chord has no segment height");
    setDefaults(*font, *width);
    Bracket bracket;
    const int32_t o = *origin;
    const double L = extent(*V11, *V23), r = *V25 / 2;
    const double s = r - std::sqrt(r * r - *V17 / 2 * (*V17 / 2)), yF = -r + s * std::sin(*V18 * kDegToRad);
    const int32_t axis = line(o, at(o, *V11, 0));
    const int32_t f10 = at(o, 0, r), f11 = at(o, *V12, r), f12 = at(o, *V11, r);
    const int32_t f10m = mirror(f10, axis), f11m = mirror(f11, axis), f12m = mirror(f12, axis);
    const double xi = *V11 - *V21, xo = *V11 - *V23, yi = *V13 - *V24;
    const int32_t f16 = at(o, xi - *V20, yF), f17 = at(o, xi, yF), f19 = at(o, xi, yi), f20 = at(o, xo, yi),
                  f21 = at(o, xi - *V20, yi), f22 = at(o, xo - *V15, yi), f23 = at(o, xo - *V15, *V14 - *V24),
                  f24 = at(o, xo - *V15, -*V24), f25 = at(o, xo, -*V24), f26 = at(o, xo, *V14 - *V24);
    const int32_t g1 = openGroup();
    line(f10, f10m);
    const int32_t c2 = line(f10m, f12m), c3 = line(f12m, f12), c4 = line(f12, f10);
    fillet(c2, c3, *V22);
    fillet(c3, c4, *V22);
    closeGroup(g1);
    const int32_t g2 = openGroup();
    line(f11, f11m);
    closeGroup(g2);
    centreLine(at(o, L / 2, 0), 1.05 * L / 2, 0, 1);
    silhouette(g1);
    fixAll({g1, g2});
    raiseLevel(1);
    const int32_t g3 = openGroup();
    polygon({f21, f22, f24, f25, f20, f19});
    line(f19, f17);
    line(f17, f16);
    line(f16, f21);
    closeGroup(g3);
    const int32_t g4 = openGroup();
    line(f23, f26);
    line(f19, f21);
    closeGroup(g4);
    silhouette(g3);
    fixAll({g3, g4});
}

double InnerPartDrop(double V17, double V18, double V25) {
    const double slope = std::tan((90 - V18) * kDegToRad), r = V25 / 2;
    return slope * r >= V17 / 2 ? V17 / 2 / slope : r;
}

namespace {

// Where the path from a to b first enters the circle of radius r about the origin: the share t of
// the way, or none (a negative) where it stays outside.
double entersCircle(double ax, double ay, double bx, double by, double r) {
    const double dx = bx - ax, dy = by - ay, a = dx * dx + dy * dy, b = 2 * (ax * dx + ay * dy),
                 c = ax * ax + ay * ay - r * r, disc = b * b - 4 * a * c;
    if (!(a > 0 && disc >= 0)) return -1;
    const double t = (-b - std::sqrt(disc)) / (2 * a);
    return t >= 0 && t <= 1 ? t : -1;
}

}  // namespace

// The end view: the cylinder's circle and, where it stands out of it, the attachment: the outer
// part from its face V(24) down to V(24) - V(13), V(16) wide, the inner part V(17) wide down its
// flanks. The outline runs down the attachment's side to where it enters the circle and round the
// circle; an attachment inside the circle leaves the circle alone.
void IVMABREKT_VIEW4(int32_t* origin, int32_t* width, int32_t* font, double* V13, double* V14, double* V16, double* V17,
                     double* V18, double* V24, double* V25) {
    setDefaults(*font, *width);
    const int32_t o = *origin, n = normalAt(o);
    const double r = *V25 / 2, depth = *V24 - *V13, slope = std::tan((90 - *V18) * kDegToRad);
    const int32_t h5 = at(o, -r, 0), h6 = at(o, *V24, 0), la = line(h5, h6), h8 = at(o, (*V24 - r) / 2, 0),
                  h9 = at(o, *V24, *V16 / 2), h10 = at(o, *V24 - *V14, *V16 / 2), h11 = at(o, depth, *V16 / 2),
                  h12 = at(o, depth, *V17 / 2);
    const int32_t h14 = at(h12, -depth, -slope * depth);
    const int32_t c = circle(r, n);
    // The attachment's side from the outer face's corner down the flank and along the inner
    // part's end (where its flanks do not meet) to its middle.
    const double drop = InnerPartDrop(*V17, *V18, *V25), end = *V17 / 2 - slope * drop;
    const std::array<std::array<double, 2>, 5> side{
        {{*V24, *V16 / 2}, {depth, *V16 / 2}, {depth, *V17 / 2}, {depth - drop, end}, {depth - drop, 0}}};
    std::vector<int32_t> down;  // the outline's points from the face's corner to the circle
    int32_t entry = 0;
    const bool outside = std::hypot(side[0][0], side[0][1]) > r;
    for (size_t i = 0; outside && i + 1 < side.size() && entry == 0; ++i) {
        down.push_back(i == 0 ? h9 : i == 1 ? h11 : i == 2 ? h12 : at(o, depth - drop, end));
        const double t = entersCircle(side[i][0], side[i][1], side[i + 1][0], side[i + 1][1], r);
        if (t < 0) continue;
        // The flank's crossing as the circle's with its line; the others at their own point.
        entry = i == 2 ? crossing(c, line(h12, h14))
                       : at(o, side[i][0] + t * (side[i + 1][0] - side[i][0]),
                            side[i][1] + t * (side[i + 1][1] - side[i][1]));
    }
    if (outside && entry == 0)
        Refuse("IVMABREKT_VIEW4", "the inner part's flanks at V(18) = " + Num(*V18) +
                                      " degrees do not reach into the cylinder V(25) = " + Num(*V25));
    // The mirrored points before the groups, in the order of the points down the side.
    std::vector<int32_t> outline;
    int32_t h10m = 0;
    if (entry != 0) {
        outline.push_back(mirror(entry, la));
        for (auto p = down.rbegin(); p != down.rend(); ++p) {
            outline.push_back(mirror(*p, la));
            if (*p == h11) h10m = mirror(h10, la);
        }
        if (h10m == 0) h10m = mirror(h10, la);
        outline.insert(outline.end(), down.begin(), down.end());
        outline.push_back(entry);
    }
    const int32_t g1 = openGroup();
    if (entry == 0) {
        circle(r, n);
    } else {
        polygon(outline);
        arc(r, entry, outline.front(), n);
    }
    closeGroup(g1);
    const int32_t g2 = openGroup();
    // The cross line V(14) below the face and the step to the inner part, across the attachment at
    // x from -y to y, where they lie outside the circle, and the circle under the attachment.
    auto across = [&](int32_t from, int32_t to, double x, double y) {
        const double gap = std::fabs(x) < r ? std::sqrt(r * r - x * x) : 0;
        if (gap == 0) line(from, to);
        if (gap > 0 && gap < y)
            for (int32_t end : {from, to}) line(end, at(o, x, offsetFrom(end, o).second > 0 ? gap : -gap));
    };
    if (entry != 0) across(h10m, h10, *V24 - *V14, *V16 / 2);
    if (down.size() >= 3) across(h12, outline[down.size() - 2], depth, *V17 / 2);
    if (entry != 0) arc(r, outline.front(), entry, n);
    closeGroup(g2);
    centreLine(h8, 1.05 * (*V24 + r) / 2, 0, 1);
    centreLine(o, 0, 1.05 * r, 3);
    silhouette(g1);
    fixAll({g1, g2});
}

}  // namespace tivrend::ma

void IVMABREKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMABREKT", control, values, texts, status, nullptr,
                              tivrend::ma::attachedCylinderDispatch);
}
