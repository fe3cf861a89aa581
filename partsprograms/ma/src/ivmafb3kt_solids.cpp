// IVMAFB3KT in 3D: the drivers of the modes 1, 2 and 3 and their models.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "dm_motor3d.h"
#include "dm_word_mark.h"
#include "ivmafb3kt.h"
#include "ma_shared.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/math.h"
#include "tivrend/values.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

namespace {

// V(k) of the values V11 .. V37.
struct Fb3 {
    double* const* v;
    double operator()(int32_t k) const { return *v[k - 11]; }
};

// How far along each of its sides a fillet of radius `radius` at the corner b (between a and c)
// reaches; none where a side has no length (an end face of no diameter: no corner to round).
double filletReach(const std::array<double, 2>& a, const std::array<double, 2>& b, const std::array<double, 2>& c,
                   double radius) {
    const double ux = b[0] - a[0], uy = b[1] - a[1], wx = c[0] - b[0], wy = c[1] - b[1];
    if (radius == 0 || std::hypot(ux, uy) <= kKernelTolerance || std::hypot(wx, wy) <= kKernelTolerance) return 0;
    return FilletTakes(ux, uy, wx, wy, radius);
}

// The hood's half-section, y the radius: its corners and the fillet radius after each side.
struct HoodSection {
    std::vector<std::array<double, 2>> xy;
    std::vector<double> radii;
};

// The hood's half-section (y the radius) with its four fillets of radius V13 at the chamfer's
// corners: the plain one (eight points) or the one with the front section and the cone (twelve).
// An end face no wider than the kernel's tolerance is a point on the axis: a face of its width
// leaves the fillets at its edge no side to round, and the kernel's one turned past the axis.
// An end face reaching within the wall V20/100 of the body's diameter leaves the inside no
// chamfer: its end is square, the wall's corner sharp. One of the body's diameter (within the
// tolerance) leaves the outside none either: the end is square to the body, its corner filleted
// V13 and the inside's concentric with it.
HoodSection HoodHalfSection(const std::function<double(int)>& V, double c, bool front) {
    const double l = V(11), r = V(20) / 2, wall = V(20) / 100, e17 = V(17) / 2 <= kKernelTolerance ? 0 : V(17) / 2;
    const double f = V(13);
    const bool flush = EndFaceFlush(V(17), V(20)), square = flush || e17 >= r - wall - kKernelTolerance;
    // The corners with the fillet radius at each, from the body's side before the chamfer round the
    // far end to the inside's side after it.
    std::vector<std::pair<std::array<double, 2>, double>> end{{{l - c, r}, f}};
    if (!flush) end.push_back({{l, e17}, f});
    end.insert(end.end(), {{{l, 0}, 0}, {{l - wall, 0}, 0}});
    if (square)
        end.push_back({{l - wall, r - wall}, flush && f - wall > kKernelTolerance ? f - wall : 0});
    else
        end.insert(end.end(), {{{l - wall, e17}, f}, {{l - c, r - wall}, f}});
    std::vector<std::pair<std::array<double, 2>, double>> all;
    // A front section of the body's diameter makes no step: the plain half-section.
    if (!front || FrontStepVanishes(V(16), V(20))) {
        all.push_back({{0, r}, 0});
        all.insert(all.end(), end.begin(), end.end());
        all.push_back({{0, r - wall}, 0});
    } else {
        const double s = V(21), e = (V(16) - V(20)) / 2 * std::tan(kSectionCone), r16 = V(16) / 2;
        // A cone running back (a front section narrower than the body) faces back: its inner side
        // lies the wall on along the axis, parallel to it (wall / cos 56.5 degrees further at each
        // height), or it crosses the shell's sides.
        const double d = e < 0 ? wall * std::tan(kSectionCone) + wall / std::cos(kSectionCone) : 0;
        all = {{{0, r16}, 0}, {{s, r16}, 0}, {{s + e, r}, 0}};
        all.insert(all.end(), end.begin(), end.end());
        all.insert(all.end(), {{{s + e + d, r - wall}, 0}, {{s + d, r16 - wall}, 0}, {{0, r16 - wall}, 0}});
    }
    // The radius after each side is the one at the corner it leads to.
    HoodSection h;
    const size_t n = all.size();
    for (size_t i = 0; i < n; ++i) {
        h.xy.push_back(all[i].first);
        h.radii.push_back(all[(i + 1) % n].second);
    }
    return h;
}

void checkFillets(const char* routine, const std::function<double(int)>& V, const HoodSection& h) {
    const auto& xy = h.xy;
    const double f = V(13);
    const size_t n = xy.size();
    auto radiusAt = [&](size_t i) { return h.radii[(i + n - 1) % n]; };
    auto reach = [&](size_t i) { return filletReach(xy[(i + n - 1) % n], xy[i], xy[(i + 1) % n], radiusAt(i)); };
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        if (radiusAt(i) == 0 || radiusAt(j) == 0) continue;
        const double need = reach(i) + reach(j), side = std::hypot(xy[j][0] - xy[i][0], xy[j][1] - xy[i][1]);
        if (!(need <= side + kKernelTolerance))
            Refuse(routine, "the chamfer's fillets V(13) = " + Num(f) + " need " + Num(need) + " of it, but it is " +
                                Num(side) + " long (from the shell V(20) = " + Num(V(20)) +
                                " to the end face V(17) = " + Num(V(17)) + " at V(37) = " + Num(V(37)) + " degrees)");
    }
    // Where the end face reaches within the wall of the body's diameter, the inside's end is square:
    // its sharp corner (l - wall, r - wall) must stay inside the chamfer's fillets, within the
    // radius V13 of their centres where it lies in the corner a fillet rounds off.
    const double l = V(11), r = V(20) / 2, wall = V(20) / 100;
    if (f == 0 || EndFaceFlush(V(17), V(20)) || V(17) / 2 < r - wall - kKernelTolerance) return;
    const double px = l - wall, py = r - wall;
    for (size_t i = 0; i < n; ++i) {
        if (radiusAt(i) == 0 || xy[i][1] < r - wall) continue;
        const auto& a = xy[(i + n - 1) % n];
        const auto& b = xy[i];
        const auto& c = xy[(i + 1) % n];
        const double la = std::hypot(a[0] - b[0], a[1] - b[1]), lc = std::hypot(c[0] - b[0], c[1] - b[1]);
        const double t = reach(i);
        if (t == 0) continue;
        const double ux = (a[0] - b[0]) / la, uy = (a[1] - b[1]) / la, wx = (c[0] - b[0]) / lc, wy = (c[1] - b[1]) / lc;
        const double t1x = b[0] + ux * t, t1y = b[1] + uy * t, t2x = b[0] + wx * t, t2y = b[1] + wy * t;
        const double bx = ux + wx, by = uy + wy, bl = std::hypot(bx, by), d = std::hypot(t, f);
        const double cx = b[0] + bx / bl * d, cy = b[1] + by / bl * d;
        auto side = [&](double x0, double y0, double x1, double y1) {
            return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
        };
        const double s1 = side(b[0], b[1], t1x, t1y), s2 = side(t1x, t1y, t2x, t2y), s3 = side(t2x, t2y, b[0], b[1]);
        const bool inCorner = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
        if (inCorner && std::hypot(px - cx, py - cy) > f)
            Refuse(routine, "the chamfer's fillets V(13) = " + Num(f) + " cut through the wall V(20)/100 = " +
                                Num(wall) + " where the end face V(17) = " + Num(V(17)) +
                                " reaches within it of the body's diameter V(20) = " + Num(V(20)));
    }
}

}  // namespace

void CheckHoodFillets(const char* routine, const std::function<double(int)>& V, double c, bool front) {
    checkFillets(routine, V, HoodHalfSection(V, c, front));
}

namespace {

// The hood's half-section as a face. The end face must lie inside the shell's wall, and the two
// fillets of each side of the chamfer must fit on it together; otherwise the outline crosses
// itself or the kernel leaves a fillet out and turns the other inside out.
int32_t hoodSurface(int32_t q, const Fb3& V, double c, bool front, const char* routine) {
    CheckFarEndFace(routine, V(17), V(20));
    const HoodSection h = HoodHalfSection(V, c, front);
    checkFillets(routine, V, h);
    std::vector<int32_t> points;
    for (const auto& [x, y] : h.xy) points.push_back(b3::at(q, {x, y, 0}));
    return b3::filletedSurface(points, h.radii);
}

int32_t polyline(std::vector<int32_t> points) {
    int32_t n = static_cast<int32_t>(points.size()), cad = 0;
    return PLN_PNT_LIST(&n, points.data(), &cad);
}

int32_t pipe(int32_t path, int32_t section, double radius) {
    int32_t cad = 0;
    return SLD_PIPE(&path, &section, &radius, &cad);
}

int32_t model(int32_t* point, double* const* values, const char* style, bool front) {
    const Fb3 V{values};
    // A saddle wider than the body is refused before anything is built; the foot itself comes
    // from the kernel's crossings below.
    const char* routine = front ? "IVMAFB3KT_SOLID11_ALT" : "IVMAFB3KT_SOLID11";
    const double foot = SaddleFoot(routine, V(18), V(20));
    const double chamfer = ChamferLength(routine, V(17), V(20), V(37));
    const int32_t q = b3::at(*point, {0, 0, 0});
    auto P = [q](double x, double y, double z) { return b3::at(q, {x, y, z}); };
    const double x0 = V(11) - V(12), xb = x0 - V(15) / 2, zb = V(19) - V(27), zt = zb + V(35), zl = V(19) - V(28);
    const int32_t hood = hoodSurface(q, V, chamfer, front, routine);
    const int32_t q1 = b3::placement(q, {xb, 0, 0}, {1, 0, 0}, {0, 0, 1});
    const int32_t p14 = P(xb, V(18) / 2, zb), p15 = P(xb, -V(18) / 2, zb);
    const int32_t k = b3::circle(V(20) / 2, q1, 0);
    const int32_t i1 = b3::crossing(k, b3::line(P(xb, V(18) / 2, 0), p14));
    const int32_t i2 = b3::crossing(k, b3::line(p15, P(xb, -V(18) / 2, 0)));
    // An inner face longer than the box widens the rim down to it: the rim's inner side and the
    // block stay within the box.
    const double a = V(24) / 2, b = V(23) / 2, h29 = V(29) / 2, h36 = V(36) / 2 - 2, m29 = std::fmin(h29, a);
    const std::vector<int32_t> lower{P(x0 - a, 0, zt),  P(x0 - a, b, zt),  P(x0 + a, b, zt),
                                     P(x0 + a, -b, zt), P(x0 - a, -b, zt), P(x0 - a, 0.1, zt)};
    const int32_t p23 = P(x0 - m29 + 3, 0, zt), p24 = P(x0 - h29, 0, zb), p25 = P(x0 - m29 + 3, 0, zb);
    const std::vector<int32_t> upper{P(x0 - a, 0, zl),  P(x0 - a, b, zl),  P(x0 + a, b, zl),
                                     P(x0 + a, -b, zl), P(x0 - a, -b, zl), P(x0 - a, 0.2, zl)};
    const int32_t p32 = P(x0 - V(25) / 2, 0, zl), p33 = P(x0 - V(25) / 2, 0, V(19));
    const std::vector<int32_t> block{P(x0 - m29 + 2, h36, zb), P(x0 + m29, h36, zb), P(x0 + m29, -h36, zb),
                                     P(x0 - m29 + 2, -h36, zb)};
    const double c25 = V(25) / 2, c26 = V(26) / 2;
    const std::vector<int32_t> lid{P(x0 - c25, c26, zl), P(x0 + c25, c26, zl), P(x0 + c25, -c26, zl),
                                   P(x0 - c25, -c26, zl)};
    // The saddle from the body up to the box's base: its section between the body's arc and the
    // base where the base lies above the body's top; a base lower down meets the arc, and the
    // saddle is the block from where its sides meet the body up to the base (its middle inside the
    // body); a base below that leaves it inside the body.
    const double r = V(20) / 2;
    int32_t baseSurface = 0;
    if (zb > r) {
        const int32_t base = b3::openGroup();
        b3::line(i1, p14);
        b3::line(p14, p15);
        b3::line(p15, i2);
        b3::arc(r, i2, i1, q1, 0);
        b3::closeGroup();
        baseSurface = b3::surface(b3::contour({base}));
    } else if (zb > foot + kKernelTolerance) {
        baseSurface = b3::polygonSurface({P(xb, V(18) / 2, foot), p14, p15, P(xb, -V(18) / 2, foot)});
    }
    const int32_t blockSurface = b3::polygonSurface(block);
    const int32_t lowerRim = b3::polygonSurface({lower[0], p23, p25, p24});
    // The upper rim tapers from the box to the outer face: an outer face as long as the box leaves
    // it no section.
    const bool taper = std::fabs(V(25) / 2 - a) > kKernelTolerance;
    const int32_t upperRim = taper ? b3::polygonSurface({upper[0], p32, p33}) : 0;
    const double f = V(31);
    const int32_t boxSurface = b3::filletedSurface({lower[1], lower[2], lower[3], lower[4]}, {f, f, f, f});
    const int32_t lidSurface = b3::polygonSurface(lid);
    const int32_t t1 = polyline(lower), t2 = polyline(upper);
    b3::surfaceStyle(style);
    std::vector<int32_t> solids{b3::revolve(hood, b3::axis(q, {1, 0, 0}))};
    if (baseSurface != 0)
        solids.push_back(b3::extrude(baseSurface, {1, 0, 0}, V(15)));
    else
        b3::optionalPiece("the saddle",
                          "the box's base V(19) - V(27) = " + Num(zb) + " lies inside the body, below " + Num(foot) +
                              " where the saddle V(18) = " + Num(V(18)) + " meets the body V(20) = " + Num(V(20)),
                          [] { return 0; });
    solids.push_back(b3::extrude(blockSurface, {0, 0, 1}, V(35)));
    solids.push_back(b3::extrude(lidSurface, {0, 0, 1}, V(28)));
    solids.push_back(b3::extrude(boxSurface, {0, 0, 1}, V(27) - V(28) - V(35)));
    solids.push_back(pipe(t1, lowerRim, f));
    if (taper)
        solids.push_back(pipe(t2, upperRim, f));
    else
        b3::optionalPiece("the upper rim",
                          "the outer face's length V(25) = " + Num(V(25)) + " is the box length V(24) = " + Num(V(24)),
                          [] { return 0; });
    return b3::gather(solids);
}

}  // namespace

bool WordMarkOnOuterFace(double v34, double v32, double v25, double v26, double v31) {
    return dm::WordMarkOnFace(0, v34, v32, v25, v26, v31);
}

int32_t IVMAFB3KT_SOLID11(int32_t* point, double* const* V, const char* style) { return model(point, V, style, false); }
int32_t IVMAFB3KT_SOLID11_ALT(int32_t* point, double* const* V, const char* style) {
    return model(point, V, style, true);
}

void IVMAFB3KT_VIEW11(int32_t* P, int32_t* mode, double* const* values) {
    const Fb3 V{values};
    dm::OpenSet("IVMAFB3KT");
    const double side = *mode == 2 ? -V(34) : V(34);
    int32_t w = b3::at(*P, {V(11) - V(12), side, V(19)});
    const std::string style = DetailStyle("solid_surface_DeepSkyBlue4"),
                      mark = DetailStyle("solid_surface_DeepSkyBlue3");
    dm::FixOne(!HasFrontSection(V(16), V(21)) ? IVMAFB3KT_SOLID11(P, values, style.c_str())
                                              : IVMAFB3KT_SOLID11_ALT(P, values, style.c_str()));
    if (!WordMarkOnOuterFace(V(34), V(32), V(25), V(26), V(31))) {
        b3::optionalPiece("the word mark",
                          "its letters V(32) = " + Num(V(32)) + " high at V(34) = " + Num(V(34)) +
                              " reach past the box's outer face V(25) = " + Num(V(25)) + " x V(26) = " + Num(V(26)) +
                              " with corners V(31) = " + Num(V(31)),
                          [] { return 0; });
        dm::FixAndClose({});
        return;
    }
    const int32_t g = dm::IVDMKLKKT_SOLID11(&w, values[32 - 11], mark.c_str());
    if (*mode == 2) b3::rotate(g, w, 180, 0, 0);
    dm::FixAndClose({g});
}

void IVMAFB3KT_VIEW13(double* V11, double* V12, double* V20, double* V19, double* V16, double* V21, double* V23,
                      double* V24, double* V22, double* angle) {
    int32_t g = IVMAFB3KT_SOLID13(V11, V12, V20, V19, V16, V21, V23, V24, V22, angle);
    double none = 0;
    SHIFT_DISPLACEMENT_ENT(&g, V22, &none, &none);
    dm::FixOne(g);
    CLEAR_TDB();
}

int32_t IVMAFB3KT_SOLID13(double* V11, double* V12, double* V20, double* V19, double* V16, double* V21, double* V23,
                          double* V24, double* V22, double* angle) {
    const double x0 = -*V22, x1 = *V11 - *V22, r = *V20 / 2;
    b3::SolidFrame m({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    std::vector<int32_t> section{m.point(x0, 0), m.point(x0, r)};
    if (HasFrontSection(*V16, *V21) && !FrontStepVanishes(*V16, *V20)) {
        const double t3 = (*V16 - *V20) / 2 / std::tan(*angle * kDegToRad);
        section = {m.point(x0, 0), m.point(x0, *V16 / 2), m.point(*V21 - *V22, *V16 / 2), m.point(*V21 - *V22 + t3, r)};
    }
    section.push_back(m.point(x1, r));
    section.push_back(m.point(x1, 0));
    const int32_t body = b3::polygonSurface(section);
    double ax0 = -10, ax1 = -5, zero = 0;
    int32_t cad = 0;
    int32_t a0 = PNT_CARTESIAN_ABSOLUTE(&ax0, &zero, &zero, &cad),
            a1 = PNT_CARTESIAN_ABSOLUTE(&ax1, &zero, &zero, &cad);
    const int32_t axis = A1P_2_PNT(&a0, &a1, &cad);
    b3::surfaceStyle(SimpleStyle("solid_surface_deepskyblue4"));
    const int32_t turned = b3::revolve(body, axis);
    b3::SolidFrame top({1, 0, 0}, {0, 0, 1}, {0, 0, *V19});
    const double xc = x1 - *V12, hx = *V23 / 2, hy = *V24 / 2;
    const int32_t block = b3::polygonSurface(
        {top.point(xc - hx, -hy), top.point(xc + hx, -hy), top.point(xc + hx, hy), top.point(xc - hx, hy)});
    b3::surfaceStyle(SimpleStyle("solid_surface_deepskyblue4"));
    return b3::gather({turned, b3::extrude(block, top.normal(-1), *V19)});
}

}  // namespace tivrend::ma
