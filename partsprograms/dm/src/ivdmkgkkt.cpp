// IVDMKGKKT: the root's dispatch and the 2D views.
#include "ivdmkgkkt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "dm_motor_root.h"
#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::dm {

using namespace tivrend::draw2d;

namespace {

// The side and end views: stem and plate outline, the stem's end and the edge line at T2.
void stemAndPlate(int32_t width, int32_t font, int32_t o, double d1, double e, double right, double left, double t,
                  double t2) {
    setDefaults(font, width);
    const auto p = pointsAt(o, {{d1 / 2, 0},
                                {d1 / 2, -e},
                                {right, -e},
                                {right, -e - t},
                                {left, -e - t},
                                {left, (-e - t) + t},
                                {-d1 / 2, -e},
                                {-d1 / 2, 0},
                                {right, -e - t + t2},
                                {left, -e - t + t2}});
    const int32_t outline = openGroup();
    closedLines({p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t plain = openGroup();
    line(p[1], p[6]);
    line(p[8], p[9]);
    closeGroup(plain);
    fixAll({outline, plain});
    setDefaults(font, width);
}

// The outline of a union of rectangles {x0, y0, x1, y1} that join into one piece without holes,
// counter-clockwise from its lowest left corner: the corners where it turns. Empty where the
// rectangles leave more than one loop (apart or touching at a corner).
std::vector<OffsetXY> unionOutline(const std::vector<std::array<double, 4>>& rects) {
    std::vector<double> xs, ys;
    for (const auto& q : rects) {
        xs.insert(xs.end(), {q[0], q[2]});
        ys.insert(ys.end(), {q[1], q[3]});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // Sizes that differ by less than the kernel's tolerance are one.
    auto same = [](double a, double b) { return b - a <= kKernelTolerance; };
    xs.erase(std::unique(xs.begin(), xs.end(), same), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end(), same), ys.end());
    const int nx = static_cast<int>(xs.size()) - 1, ny = static_cast<int>(ys.size()) - 1;
    auto filled = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= nx || j >= ny) return false;
        const double cx = (xs[i] + xs[i + 1]) / 2, cy = (ys[j] + ys[j + 1]) / 2;
        return std::any_of(rects.begin(), rects.end(),
                           [&](const auto& q) { return cx > q[0] && cx < q[2] && cy > q[1] && cy < q[3]; });
    };
    // The boundary's unit steps between grid nodes, the filled cell on their left.
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> next;
    size_t steps = 0;
    auto step = [&](int i0, int j0, int i1, int j1) {
        next[{i0, j0}].push_back({i1, j1});
        ++steps;
    };
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            if (!filled(i, j)) continue;
            if (!filled(i, j - 1)) step(i, j, i + 1, j);
            if (!filled(i + 1, j)) step(i + 1, j, i + 1, j + 1);
            if (!filled(i, j + 1)) step(i + 1, j + 1, i, j + 1);
            if (!filled(i - 1, j)) step(i, j + 1, i, j);
        }
    if (steps == 0 || std::any_of(next.begin(), next.end(), [](const auto& n) { return n.second.size() != 1; }))
        return {};
    std::vector<std::pair<int, int>> loop{next.begin()->first};
    while (loop.size() <= steps) {
        const auto to = next[loop.back()][0];
        if (to == loop.front()) break;
        loop.push_back(to);
    }
    if (loop.size() != steps) return {};
    // Keep the corners where the boundary turns.
    std::vector<OffsetXY> corners;
    const size_t n = loop.size();
    for (size_t k = 0; k < n; ++k) {
        const auto a = loop[(k + n - 1) % n], b = loop[k], c = loop[(k + 1) % n];
        const bool straight =
            (b.first - a.first) * (c.second - b.second) == (b.second - a.second) * (c.first - b.first);
        if (!straight) corners.push_back({xs[b.first], ys[b.second]});
    }
    return corners;
}

// Views 2 and 7 where the bore notches an end of the plate: the stem (D1 across, from the
// reference point down to 2 E), the bore's cylinder (D2 across, from 2 E to the plate's far face T
// + E) and the plate (from X1 - L to X1, from E to T + E below the reference point) as one outline,
// the stem's foot across the plate and the edge line at T2 within the plate.
void notchedSide(int32_t width, int32_t font, int32_t o, double d1, double d2, double e, double x1, double t, double l,
                 double t2) {
    const double left = x1 - l, right = x1, r1 = d1 / 2, r2 = d2 / 2;
    std::vector<std::array<double, 4>> rects{{-r1, -2 * e, r1, 0}, {left, -e - t, right, -e}};
    if (std::fabs(t - e) > kKernelTolerance)
        rects.push_back({-r2, std::min(-2 * e, -t - e), r2, std::max(-2 * e, -t - e)});
    const std::vector<OffsetXY> corners = unionOutline(rects);
    if (corners.size() < 4)
        Refuse("IVDMKGKKT_VIEW27", "the stem D1 = " + Num(d1) + ", the bore's cylinder D2 = " + Num(d2) +
                                       " and the plate from X1 - L = " + Num(left) + " to X1 = " + Num(right) +
                                       " do not make one outline");
    setDefaults(font, width);
    // The points first: the groups hold the lines alone.
    const std::vector<int32_t> points = pointsAt(o, corners);
    const double footFrom = std::max(-r1, left), footTo = std::min(r1, right);
    const bool foot = footTo - footFrom > kKernelTolerance;
    const int32_t f1 = foot ? at(o, footTo, -e) : 0, f2 = foot ? at(o, footFrom, -e) : 0,
                  e1 = at(o, right, -e - t + t2), e2 = at(o, left, -e - t + t2);
    const int32_t outline = openGroup();
    closedLines(points);
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t plain = openGroup();
    if (foot) line(f1, f2);
    line(e1, e2);
    closeGroup(plain);
    fixAll({outline, plain});
    setDefaults(font, width);
}

// Views 3 and 6: the plate from x0 to x0 + L with its corners radiused, the circles about the
// stem's axis in the plain group. Where the bore notches an end (at x = `notch.edge` in the view,
// bulging towards `notch.bulge`), that end runs to the bore's arc and on from it.
template <class Circles>
void plateFace(int32_t width, int32_t font, int32_t o, double x0, double l, double w, double r, const BoreNotch& notch,
               Circles circles) {
    setDefaults(font, width);
    const auto corners = pointsAt(o, {{x0, w / 2}, {x0 + l, w / 2}, {x0 + l, -w / 2}, {x0, w / 2 - w}});
    // The notch's ends on the edge in the outline's order (the right end runs down, the left up)
    // and the bore's point on the axis between them.
    const bool right = notch.bulge < 0;
    const double first = right ? notch.half : -notch.half;
    const int32_t n1 = notch.notched ? at(o, notch.edge, first) : 0, n2 = notch.notched ? at(o, notch.edge, -first) : 0,
                  mid = notch.notched ? at(o, notch.bulge, 0) : 0;
    const int32_t outline = openGroup();
    if (!notch.notched) {
        filletCorners(closedLines(corners), {r, r, r, r});
    } else {
        // The outline's ring with the notch in the edge from corner k to the next.
        const size_t k = right ? 1 : 3;
        std::vector<int32_t> ring;
        std::vector<double> radii;
        for (size_t i = 0; i < 4; ++i) {
            const int32_t from = corners[i], to = corners[(i + 1) % 4];
            if (i != k) {
                ring.push_back(line(from, to));
                radii.push_back(r);
                continue;
            }
            ring.insert(ring.end(), {line(from, n1), arcThrough(n1, mid, n2), line(n2, to)});
            radii.insert(radii.end(), {0, 0, r});
        }
        filletCorners(ring, radii);
    }
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t normal = normalAt(at(o, 0, 0));
    const int32_t plain = openGroup();
    circles(normal);
    closeGroup(plain);
    fixAll({outline, plain});
    setDefaults(font, width);
}

// The notch as a view sees it: view 3 looks from the stem's side, its x turned.
BoreNotch seenFrom(BoreNotch n, double sign) {
    n.edge *= sign;
    n.bulge *= sign;
    return n;
}

void plateStemPrepare(MotorRequest& r) {
    const double mid = r.V(16) - r.V(11) / 2, down = -(r.V(15) + r.V(12)) / 2;
    r.points[0] = at(r.origin, mid, 0);   // C6
    r.points[1] = at(r.origin, 0, down);  // C45
    r.points[2] = at(r.origin, 0, down);  // C27
    r.points[3] = at(r.origin, mid, 0);   // C3
}

bool plateStemDispatch(MotorRequest& r) {
    int32_t w = r.width, f = r.font, o = r.origin;
    Values& v = r.v;
    const double stemReach = (r.V(15) + r.V(12)) / 2 + 2;
    // Every code checks the plate and its bore as the model takes them, naming the values, so that
    // one size has one answer.
    CheckPlateOfCode(kPlateOfIVDMKGKKT, r.view, "IVDMKGKKT_VIEW1", v);
    // The stem holds to the plate through the bore's cylinder, from the stem's end 2 E to the
    // plate's far face T + E. With its end on that face the cylinder has no length, and a stem
    // thinner than the bore stands in it apart from the plate.
    if (std::fabs(r.V(12) - r.V(15)) <= kKernelTolerance && r.V(14) < r.V(18))
        Refuse("IVDMKGKKT", "the stem's end 2 E = 2 V(15) = " + Num(2 * r.V(15)) +
                                " lies on the plate's far face T + E = V(12) + V(15) = " + Num(r.V(12) + r.V(15)) +
                                ", leaving the bore's cylinder no length: the stem, V(14) = " + Num(r.V(14)) +
                                " across within the bore V(18) = " + Num(r.V(18)) +
                                ", would stand apart from the plate");
    switch (r.view) {
    case 1: {
        int32_t origin = Origin3d();
        IVDMKGKKT_VIEW1(&origin, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(18), v.at(19));
        return true;
    }
    case 2:
    case 7:
        PlateSideView(&w, &f, &o, kPlateOfIVDMKGKKT, v);
        centreLine(r.points[2], 0, stemReach, 3);
        return true;
    case 4:
    case 5:
        IVDMKGKKT_VIEW45(&w, &f, &o, v.at(14), v.at(15), v.at(13), v.at(12), v.at(17));
        centreLine(r.points[1], 0, stemReach, 3);
        return true;
    case 3:
        TurnSystem(0, 0, 180);
        IVDMKGKKT_VIEW3(&w, &f, &o, v.at(18), v.at(14), v.at(16), v.at(13), v.at(11), v.at(19));
        TurnSystem(0, 0, -180);
        centreLine(o, 0, r.V(18) / 2 + 2, 3);
        centreLine(r.points[3], r.V(11) / 2 + 2, 0, 1);
        return true;
    case 6:
        IVDMKGKKT_VIEW6(&w, &f, &o, v.at(18), v.at(16), v.at(11), v.at(13), v.at(19));
        centreLine(o, 0, r.V(18) / 2 + 2, 3);
        centreLine(r.points[0], r.V(11) / 2 + 2, 0, 1);
        return true;
    default: return false;
    }
}

}  // namespace

std::string PlateSymbol(const char* name, const PlateSlots* slots, int32_t PlateSlots::*slot) {
    return slots ? std::string(name) + " = V" + std::to_string(slots->*slot) : std::string(name);
}

void CheckPlate(const char* routine, double l, double w, double x1, double d2, double r, const PlateSlots* slots) {
    const std::string L = PlateSymbol("L", slots, &PlateSlots::l), W = PlateSymbol("W", slots, &PlateSlots::w),
                      X1 = PlateSymbol("X1", slots, &PlateSlots::x1), D2 = PlateSymbol("D2", slots, &PlateSlots::d2),
                      R = PlateSymbol("R", slots, &PlateSlots::r);
    if (!(r > 0)) Refuse(routine, "the plate's corner radius " + R + " = " + Num(r) + " is not above 0");
    if (!(r <= l / 2))
        Refuse(routine, "the corner radius " + R + " = " + Num(r) + " is above half the length " + L + " = " + Num(l));
    if (!(r <= w / 2))
        Refuse(routine, "the corner radius " + R + " = " + Num(r) + " is above half the width " + W + " = " + Num(w));
    if (!(d2 > 0)) Refuse(routine, "the bore diameter " + D2 + " = " + Num(d2) + " is not above 0");
    // The bore's distance from the radiused outline (x from X1 - L to X1, z within W/2).
    const double qx = std::abs(x1 - l / 2) - (l / 2 - r), qz = -(w / 2 - r);
    const double inside = r - std::hypot(std::max(qx, 0.0), std::max(qz, 0.0)) - std::min(std::max(qx, qz), 0.0);
    if (!(d2 / 2 < inside) && !FindBoreNotch(l, w, x1, d2, r).notched)
        Refuse(routine, "the bore of diameter " + D2 + " = " + Num(d2) +
                            " about the stem's axis must lie inside the plate: the axis lies " + Num(inside) +
                            " inside the plate's outline (" + L + " = " + Num(l) + ", " + W + " = " + Num(w) + ", " +
                            X1 + " = " + Num(x1) + ", " + R + " = " + Num(r) +
                            "), which must be more than D2/2 = " + Num(d2 / 2) +
                            ", or, where the bore notches an end of the plate, more than -D2/2 = " + Num(-d2 / 2) +
                            " with D2/2 below W/2 - R = " + Num(w / 2 - r) + " and the bore clear of the other end");
}

BoreNotch FindBoreNotch(double l, double w, double x1, double d2, double r) {
    BoreNotch n;
    const double rho = d2 / 2, centre = x1 - l / 2, near = l / 2 - std::abs(centre);
    // The bore crosses the nearer end edge, stays within the straight part of it (|z| below W/2 -
    // R) and clear of the far edge, L - near away.
    if (!(near < rho - kKernelTolerance) || !(near > -rho + kKernelTolerance) ||
        !(rho < w / 2 - r - kKernelTolerance) || !(l - near > rho + kKernelTolerance))
        return n;
    n.notched = true;
    n.edge = centre >= 0 ? x1 - l : x1;
    n.half = std::sqrt(rho * rho - n.edge * n.edge);
    n.bulge = centre >= 0 ? rho : -rho;
    return n;
}

void CheckPlateOfCode(const PlateSlots& slots, int32_t view, const char* model, const Values& v) {
    const PlateSlots& s = slots;
    if (view == 1) {
        CheckPlateAndStem(model, v(s.l), v(s.t), v(s.w), v(s.d1), v(s.e), v(s.x1), v(s.d2), v(s.r), &slots);
        return;
    }
    // View 3 draws the stem's section too.
    if (view == 3 && !(v(s.d1) > 0))
        Refuse("IVDMKGKKT_VIEW3", "the stem's diameter " + PlateSymbol("D1", &slots, &PlateSlots::d1) + " = " +
                                      Num(v(s.d1)) + " is not above 0");
    const char* routine = view == 2 || view == 7   ? "IVDMKGKKT_VIEW27"
                          : view == 4 || view == 5 ? "IVDMKGKKT_VIEW45"
                          : view == 3              ? "IVDMKGKKT_VIEW3"
                                                   : "IVDMKGKKT_VIEW6";
    CheckPlate(routine, v(s.l), v(s.w), v(s.x1), v(s.d2), v(s.r), &slots);
}

void IVDMKGKKT_VIEW27(int32_t* width, int32_t* font, int32_t* point, double* d1, double* e, double* x1, double* t,
                      double* l, double* t2) {
    stemAndPlate(*width, *font, *point, *d1, *e, *x1, *x1 - *l, *t, *t2);
}

void PlateSideView(int32_t* width, int32_t* font, int32_t* point, const PlateSlots& s, Values& v) {
    if (!FindBoreNotch(v(s.l), v(s.w), v(s.x1), v(s.d2), v(s.r)).notched) {
        IVDMKGKKT_VIEW27(width, font, point, v.at(s.d1), v.at(s.e), v.at(s.x1), v.at(s.t), v.at(s.l), v.at(s.t2));
        return;
    }
    notchedSide(*width, *font, *point, v(s.d1), v(s.d2), v(s.e), v(s.x1), v(s.t), v(s.l), v(s.t2));
}

void IVDMKGKKT_VIEW45(int32_t* width, int32_t* font, int32_t* point, double* d1, double* e, double* w, double* t,
                      double* t2) {
    stemAndPlate(*width, *font, *point, *d1, *e, *w / 2, -*w / 2, *t, *t2);
}

void IVDMKGKKT_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* d2, double* d1, double* x1, double* w,
                     double* l, double* r) {
    CheckPlate("IVDMKGKKT_VIEW3", *l, *w, *x1, *d2, *r);
    if (!(*d1 > 0)) Refuse("IVDMKGKKT_VIEW3", "the stem's diameter D1 = " + Num(*d1) + " is not above 0");
    plateFace(*width, *font, *point, -*x1, *l, *w, *r, seenFrom(FindBoreNotch(*l, *w, *x1, *d2, *r), -1),
              [&](int32_t normal) {
                  circle(*d2 / 2, normal);
                  circle(*d1 / 2, normal);
              });
}

void IVDMKGKKT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* d2, double* x1, double* l, double* w,
                     double* r) {
    CheckPlate("IVDMKGKKT_VIEW6", *l, *w, *x1, *d2, *r);
    plateFace(*width, *font, *point, *x1 - *l, *l, *w, *r, FindBoreNotch(*l, *w, *x1, *d2, *r), [&](int32_t normal) {
        int32_t none = 0, hidden = 4;
        FONENT(&none, nullptr, &hidden);
        circle(*d2 / 2, normal);
    });
}

}  // namespace tivrend::dm

void IVDMKGKKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVDMKGKKT", control, values, texts, status, tivrend::dm::plateStemPrepare,
                              tivrend::dm::plateStemDispatch);
}
