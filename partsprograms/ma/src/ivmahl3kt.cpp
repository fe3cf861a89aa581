// IVMAHL3KT: the root (a row of the root frame of its own, without a 3D set) and the 2D views,
// each drawn in the reference position the root turns for it.
#include "ivmahl3kt.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ma_shared.h"
#include "root_frame.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;

namespace {

// Modes 1 and 3; the information entity moved by -V12/2 in views 2, 4, 5 and 7 only; the BOM
// point V12/2 below the origin.
const RootRow kForkedLeverRow{"IVMAHL3KT", "IVMAHL3KT ", 10,   "",   24,       25,    false,
                              None,        Half(12),     None, None, Half(12), false, false};

// Whether the fillet of the radius `fillet` fits between the slanted edge from (x, y) at the angle t
// (view 4's frame: the edge runs away from the feet) and the circle of the radius about the
// origin, rounding their corner on the origin's side: its tangent point on the edge past the
// edge's start.
bool filletFits(double x, double y, double t, double radius, double fillet) {
    const double along = x * std::sin(t) + y * std::cos(t), across = x * std::cos(t) - y * std::sin(t) - fillet;
    const double reach = (radius - fillet) * (radius - fillet) - across * across;
    return radius > fillet && reach >= 0 && std::sqrt(reach) >= along;
}

// The sizes every code checks first, so that every code gives a size the same answer. From 90
// degrees on, the slanted edges run along the prongs or back over them: the plate's outline closes
// on nothing. Below, each slanted edge of the band reaches its circle with room for the fillet
// view 4 rounds their corner with (V16 + V19 outside, V16 inside).
void checkLeverSizes(const Values& v) {
    if (!(v(18) < 90))
        Refuse("IVMAHL3KT", "the slanted edges' angle V(18) = " + Num(v(18)) + " must be below 90 degrees");
    // Cylinder, plate, feet and band thicker than the kernel's tolerance, the feet reaching beyond
    // the prongs.
    for (auto [k, what] : {std::pair{12, "the cylinder diameter"},
                           {22, "the cylinder length"},
                           {20, "the plate thickness"},
                           {14, "the foot length"},
                           {17, "the band's inner radius"},
                           {19, "the prong and band width"}})
        RequireAbove("IVMAHL3KT", std::string(what) + " V(" + std::to_string(k) + ")", v(k), kKernelTolerance);
    if (!(v(11) > v(12) + 2 * v(19) + kKernelTolerance))
        Refuse("IVMAHL3KT", "the width across the feet V(11) = " + Num(v(11)) +
                                " must be above the cylinder V(12) and the prongs 2 V(19) = " + Num(v(12) + 2 * v(19)));
    const double t = v(18) * kDegToRad, c = v(12) / 2, b = v(15) / 2, w = v(19), r = v(17), f = v(16);
    const auto check = [&](double x, double radius, double fillet, const char* radiusNames, const char* filletNames) {
        if (!filletFits(x, b, t, radius, fillet))
            Refuse("IVMAHL3KT", std::string("the lever's slanted edge leaves no room for the fillet ") + filletNames +
                                    " = " + Num(fillet) + " before the circle of radius " + radiusNames + " = " +
                                    Num(radius));
    };
    check(c + w, r + w, f + w, "V(17) + V(19)", "V(16) + V(19)");
    check(c, r, f, "V(17)", "V(16)");
}

bool forkedLeverDispatch(RootRequest& r) {
    int32_t o = r.origin, w = 1, f = 1, mode = r.mode;
    Values& v = r.v;
    if (r.view >= 1 && r.view <= 6 && r.view != 5) checkLeverSizes(v);
    double *V11 = v.at(11), *V12 = v.at(12), *V14 = v.at(14), *V15 = v.at(15), *V16 = v.at(16), *V17 = v.at(17),
           *V18 = v.at(18), *V19 = v.at(19), *V20 = v.at(20), *V21 = v.at(21), *V22 = v.at(22), *V23 = v.at(23),
           *V24 = v.at(24);
    switch (r.view) {
    case 1: IVMAHL3KT_VIEW1(V11, V12, V14, V15, V16, V17, V18, V19, V20, V21, V22, V23, V24, &mode); return true;
    case 2:
        Turned(0, 180, [&] { IVMAHL3KT_VIEW2(&w, &f, &o, V12, V22, V23, V21, V17, V19, V20, V15, V24, V14); });
        return true;
    case 3:
        Turned(-90, 0, [&] { IVMAHL3KT_VIEW3(&w, &f, &o, V17, V19, V18, V12, V15, V16, V22, V23, V21, V20, V11); });
        return true;
    case 4: Turned(180, 0, [&] { IVMAHL3KT_VIEW4(&w, &f, &o, V12, V17, V15, V11, V14, V19, V18, V16); }); return true;
    case 6:
        Turned(90, 0, [&] { IVMAHL3KT_VIEW6(&w, &f, &o, V17, V19, V18, V12, V15, V16, V22, V23, V21, V20); });
        return true;
    default: return false;
    }
}

// The x of a point relative to R.
double relativeX(int32_t p, int32_t r) {
    double x = 0, y = 0, z = 0, rx = 0, ry = 0, rz = 0;
    CARPNT(&p, &x, &y, &z);
    CARPNT(&r, &rx, &ry, &rz);
    return x - rx;
}

// Where the lever's slanted edge ends in the side views: the crossing of the circle V17 + V19
// with the edge from (V12/2 + V19, V15/2) at the angle V18, moved in by V16 sin(V18).
double slantedEdge(const char* routine, int32_t r, int32_t p1, double V17, double V19, double V18, double V12,
                   double V15, double V16) {
    const double t = V18 * kDegToRad;
    CheckEdgeReaches(routine, V12 / 2 + V19, V15 / 2, V17 * std::tan(t), V17, V17 + V19, "V17 + V19");
    const int32_t vz = normalAt(p1);
    const int32_t p2 = at(r, V12 / 2 + V19, V15 / 2), p3 = at(r, V12 / 2 + V19 + V17 * std::tan(t), V15 / 2 + V17);
    const int32_t q = crossing(circle(V17 + V19, vz), line(p2, p3));
    return relativeX(q, r) - V16 * std::sin(t);
}

}  // namespace

// The slanted edge from (x, y) over (dx, dy) must cross the circle of the radius about the origin
// (the edge starts inside it): otherwise the band has no corner there.
void CheckEdgeReaches(const char* routine, double x, double y, double dx, double dy, double radius, const char* names) {
    const double a = dx * dx + dy * dy, b = 2 * (x * dx + y * dy), c = x * x + y * y - radius * radius;
    const double disc = b * b - 4 * a * c;
    const double s = disc >= 0 && a > 0 ? (-b + std::sqrt(disc)) / (2 * a) : -1;
    if (!(s >= 0 && s <= 1))
        Refuse(routine, std::string("the lever's slanted edge does not cross the circle of radius ") + names + " = " +
                            Num(radius));
}

void IVMAHL3KT_VIEW2(int32_t* width, int32_t* font, int32_t* R, double* V12, double* V22, double* V23, double* V21,
                     double* V17, double* V19, double* V20, double* V15, double* V24, double* V14) {
    setDefaults(*font, *width);
    const int32_t r = *R;
    const double h = *V22 - *V23 - *V21, b = *V15 / 2;
    const std::vector<int32_t> outline{at(r, 0, *V12 / 2),           at(r, h, *V12 / 2),  at(r, h, *V17 + *V19),
                                       at(r, h + *V20, *V17 + *V19), at(r, h + *V20, -b), at(r, *V22, -b),
                                       at(r, *V22, -*V12 / 2),       at(r, 0, -*V12 / 2)};
    const int32_t p9 = at(r, h, -b), p10 = at(r, h, -b + *V14), p11 = at(r, h + *V20, -b + *V14),
                  p12 = at(r, *V22 - *V23, 0);
    const int32_t g1 = openGroup();
    closedLines(outline);
    closeGroup(g1);
    silhouette(contour(g1));
    const int32_t g2 = openGroup();
    fillet(line(outline[1], p9), line(p9, outline[5]), *V24);
    line(p10, p11);
    closeGroup(g2);
    fixAll({g1, g2});
    setDefaults(*font, *width);
    centreLine(p12, *V22, *V22, 2);
}

void IVMAHL3KT_VIEW6(int32_t* width, int32_t* font, int32_t* R, double* V17, double* V19, double* V18, double* V12,
                     double* V15, double* V16, double* V22, double* V23, double* V21, double* V20) {
    setDefaults(*font, *width);
    const int32_t r = *R, p1 = at(r, 0, 0);
    const double x5 = slantedEdge("IVMAHL3KT_VIEW6", r, p1, *V17, *V19, *V18, *V12, *V15, *V16);
    const double h = *V22 - *V23 - *V21;
    const int32_t p6 = at(r, *V12 / 2, 0), p7 = at(r, *V12 / 2, -h), p8 = at(r, x5, -h), p9 = at(r, x5, -h - *V20),
                  p10 = at(r, 0, -h - *V20), p11 = at(r, -*V12 / 2, -h), p12 = at(r, 0, -(h + *V20) / 2);
    const int32_t axis = line(p1, p10);
    const std::vector<int32_t> half{line(p1, p6), line(p6, p7), line(p7, p8), line(p8, p9), line(p9, p10)};
    const int32_t g1 = openGroup();
    mirror(gather(half), axis);
    closeGroup(g1);
    silhouette(contour(g1));
    const int32_t g2 = openGroup();
    line(p7, p11);
    closeGroup(g2);
    fixAll({g1, g2});
    setDefaults(*font, *width);
    centreLine(p12, 0, (h + *V20) / 2 + 1, 3);
}

void IVMAHL3KT_VIEW3(int32_t* width, int32_t* font, int32_t* R, double* V17, double* V19, double* V18, double* V12,
                     double* V15, double* V16, double* V22, double* V23, double* V21, double* V20, double* V11) {
    setDefaults(*font, *width);
    const int32_t r = *R, p1 = at(r, 0, 0);
    const double x5 = slantedEdge("IVMAHL3KT_VIEW3", r, p1, *V17, *V19, *V18, *V12, *V15, *V16);
    const double h = *V22 - *V23 - *V21, c = *V12 / 2, top = h + *V20;
    const int32_t p6 = at(r, c, 0), p7 = at(r, c, h), p8 = at(r, x5, h), p9 = at(r, x5, top), p10 = at(r, 0, top),
                  p11 = at(r, c, *V22), p12 = at(r, 0, *V22), p13 = at(r, c + *V19, h), p14 = at(r, c + *V19, top),
                  p15 = at(r, c, top), p16 = at(r, 0, top / 2), p17 = at(r, *V11 / 2, h), p18 = at(r, *V11 / 2, top);
    const int32_t axis = line(p1, p10);
    const std::vector<int32_t> outline{line(p1, p6), line(p6, p7), line(p7, p8), line(p8, p9), line(p9, p10)};
    const std::vector<int32_t> details{line(p7, p11), line(p11, p12), line(p11, p15), line(p13, p14)};
    const int32_t g1 = openGroup();
    mirror(gather(outline), axis);
    closeGroup(g1);
    silhouette(contour(g1));
    const int32_t g2 = openGroup();
    mirror(gather(details), axis);
    mirror(line(p17, p18), axis);
    closeGroup(g2);
    fixAll({g1, g2});
    setDefaults(*font, *width);
    centreLine(p16, 0, top / 2 + 1, 3);
}

void IVMAHL3KT_VIEW4(int32_t* width, int32_t* font, int32_t* R, double* V12, double* V17, double* V15, double* V11,
                     double* V14, double* V19, double* V18, double* V16) {
    const double t = *V18 * kDegToRad, c = *V12 / 2, b = *V15 / 2, outer = *V17 + *V19;
    CheckEdgeReaches("IVMAHL3KT_VIEW4", c + *V19, b, *V17 * std::tan(t), *V17, outer, "V17 + V19");
    CheckEdgeReaches("IVMAHL3KT_VIEW4", c, b, *V17 * std::tan(t), *V17, *V17, "V17");
    setDefaults(*font, *width);
    const int32_t r = *R, p1 = at(r, 0, 0), vz = normalAt(p1);
    const int32_t p2 = at(r, 0, c), p3 = at(r, c, 0), p4 = at(r, c, -b), p5 = at(r, *V11 / 2, -b),
                  p6 = at(r, *V11 / 2, -b + *V14), p7 = at(r, c + *V19, -b + *V14), p8 = at(r, c + *V19, b),
                  p9 = at(r, c + *V19 + *V17 * std::tan(t), b + *V17);
    const int32_t k1 = circle(outer, vz), p10 = crossing(k1, line(p8, p9));
    const int32_t p11 = at(r, 0, outer), p12 = at(r, c, b), p13 = at(r, c + *V17 * std::tan(t), b + *V17);
    const int32_t k2 = circle(*V17, vz), p14 = crossing(k2, line(p12, p13));
    const int32_t p15 = at(r, 0, *V17), p16 = at(r, c + *V19, -b), p17 = at(r, 0, c),
                  p18 = at(r, 0, (*V17 + *V19 - c) / 2);
    const int32_t axis = line(p1, p2);
    std::vector<int32_t> outerChain{arc(c, p2, p3, vz), arc(outer, p10, p11, vz)};
    for (auto [a, e] : {std::pair{p3, p4}, {p4, p5}, {p5, p6}, {p6, p7}, {p7, p8}}) outerChain.push_back(line(a, e));
    const int32_t a8 = line(p8, p10);
    outerChain.push_back(a8);
    outerChain.push_back(fillet(a8, outerChain[1], *V16 + *V19));
    std::vector<int32_t> innerChain{arc(*V17, p14, p15, vz), arc(c, p3, p17, vz), line(p3, p12)};
    const int32_t b4 = line(p12, p14);
    innerChain.push_back(b4);
    innerChain.push_back(fillet(b4, innerChain[0], *V16));
    const int32_t g1 = openGroup();
    mirror(gather(outerChain), axis);
    closeGroup(g1);
    const int32_t g2 = openGroup();
    mirror(gather(innerChain), axis);
    closeGroup(g2);
    const int32_t edge = line(p7, p16);
    fixAll({edge, mirror(edge, axis)});
    silhouette({contour(g1), contour(g2)});
    fixAll({g1, g2});
    setDefaults(*font, *width);
    centreLine(p18, 0, (c + *V17 + *V19) / 2 + 3, 3);
    centreLine(r, *V11 / 2 + 3, 0, 1);
}

}  // namespace tivrend::ma

void IVMAHL3KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::RunRoot(tivrend::ma::kForkedLeverRow, control, values, texts, status, nullptr,
                     tivrend::ma::forkedLeverDispatch);
}
