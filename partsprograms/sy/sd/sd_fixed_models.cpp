// The fixed-colour models of the SD1 and SD2 families (view code 13): the body's octagon
// extruded over the body's length and the screws' height, the hub's end piece (the square V18
// with its corners cut by the jaws' circle V19), the gusset and the web with the boss as flat
// profiles extruded across the part, and for SD2 the neck; every point placed through a placement
// matrix. The ring bolt of IVSYSD1KT and IVSYSD2KT stands on the boss, fixed by itself.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "build3d.h"
#include "mriso13584w/entrypoints.h"
#include "sd.h"
#include "tivrend/shared3d.h"

namespace tivrend::sy::sd {

namespace {

using namespace tivrend::build3d;

int32_t fixedPrism(const std::vector<int32_t>& curves, Vec direction, double length) {
    static const std::string style = styleField("solid_surface_deepskyblue4", 35);
    const int32_t face = surface(build3d::contour(curves));
    surfaceStyle(style);
    return extrude(face, direction, length);
}

std::vector<int32_t> lines(const std::vector<int32_t>& p, std::initializer_list<std::pair<int, int>> pairs) {
    std::vector<int32_t> curves;
    for (auto [a, b] : pairs) curves.push_back(build3d::line(p[static_cast<size_t>(a)], p[static_cast<size_t>(b)]));
    return curves;
}

}  // namespace

// The body: the octagon of width V13 at the base and the top and V11 across the flats of height
// V14, in the plane x = 0, extruded along +x by the length.
int32_t body(const Values& V, double length) {
    SolidFrame f({0, 1, 0}, {1, 0, 0}, {0, 0, 0});
    const double low = V(12) / 2 - V(14) / 2 - V(15), high = V(12) / 2 + V(14) / 2 - V(15);
    const std::vector<int32_t> p{0,
                                 f.point(-V(15), -V(13) / 2),
                                 f.point(low, -V(11) / 2),
                                 f.point(high, V(11) / 2),
                                 f.point(low, V(11) / 2),
                                 f.point(V(12) - V(15), V(13) / 2),
                                 f.point(-V(15), V(13) / 2),
                                 f.point(V(12) - V(15), -V(13) / 2),
                                 f.point(high, -V(11) / 2)};
    return fixedPrism(lines(p, {{2, 1}, {5, 7}, {6, 4}, {8, 2}, {3, 5}, {4, 3}, {1, 6}, {7, 8}}), f.normal(1), length);
}

// The hub's end piece at x = V23 on the axis y = a: the square V18 with its corners cut by the
// circle V19, extruded back along -x by the length. A circle that reaches the corners (V19 at
// least the square's diagonal V18 sqrt 2) cuts nothing: the end piece is the whole square.
int32_t endPiece(const Values& V, double a, double length) {
    SolidFrame f({0, 1, 0}, {1, 0, 0}, {V(23), a, 0});
    const double h = V(18) / 2;
    // A circle inside the square cuts it down to itself.
    if (V(19) <= V(18)) return fixedPrism({f.circle(V(19), 0, 0)}, f.normal(-1), length);
    const double c = std::sqrt(V(19) * V(19) / 4 - V(18) * V(18) / 4);
    if (c >= h) {
        const std::vector<int32_t> q{0, f.point(-h, -h), f.point(h, -h), f.point(h, h), f.point(-h, h)};
        return fixedPrism(lines(q, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}), f.normal(-1), length);
    }
    const std::vector<int32_t> p{0,
                                 f.point(-h, c),
                                 f.point(-c, h),
                                 f.point(h, c),
                                 f.point(-c, -h),
                                 f.point(c, -h),
                                 f.point(-h, -c),
                                 f.point(c, h),
                                 f.point(h, -c)};
    std::vector<int32_t> curves{build3d::line(p[4], p[5]), build3d::line(p[1], p[6]), build3d::line(p[2], p[7])};
    curves.push_back(f.arc(0, 0, p[5], p[8]));
    curves.push_back(f.arc(0, 0, p[3], p[7]));
    curves.push_back(build3d::line(p[3], p[8]));
    curves.push_back(f.arc(0, 0, p[2], p[1]));
    curves.push_back(f.arc(0, 0, p[6], p[4]));
    return fixedPrism(curves, f.normal(-1), length);
}

// A profile in the plane z = width/2, extruded across the part by the width.
int32_t acrossProfile(double width, const std::vector<std::pair<double, double>>& corners,
                      std::initializer_list<std::pair<int, int>> pairs) {
    SolidFrame f({1, 0, 0}, {0, 0, 1}, {0, 0, width / 2});
    std::vector<int32_t> p{0};
    for (auto [x, y] : corners) p.push_back(f.point(x, y));
    return fixedPrism(lines(p, pairs), f.normal(-1), width);
}

void ringBolt(int32_t origin, double x, double y, double DT, double RD, double RI, double RH, double RR, double RC) {
    surfaceStyle(styleField("solid_surface_lightgrey", 35));
    int32_t E = at(origin, {x, y, 0});
    double thick = 2 * RR;
    int32_t T = SLD_RING_TORUS(&E, &DT, &RD, &RI, &RH, &thick, &RC), one = 1;
    FIX_ENT(&one, &T);
}

namespace {

void checkEndPiece(const char* routine, double V18, double V19) {
    if (!(V18 > 0.001))
        Refuse(routine, "the hub's end piece V(18) = " + Num(V18) + " must be above 0.001 (the square's side)");
    if (!(V19 > 0)) Refuse(routine, "the jaws' circle V(19) = " + Num(V19) + " must be above 0");
}

}  // namespace

int32_t sd1Fixed(const char* routine, int32_t origin, const Values& V, bool ring) {
    checkEndPiece(routine, V(18), V(19));
    requireGusset(routine, V(20));
    // A boss of no height (its top V(30) no higher than the body's top) leaves the web rising to
    // the body's top.
    const double rise = std::max(V(30), V(12) - V(16));
    const double a = V(16) - V(15), e = a + rise, q = (V(16) + rise - V(12)) / kTan30;
    const double xL = std::max(0.0, V(29) - V(26) / 2 - q), xR = V(29) + V(26) / 2 + q + V(24);
    const int32_t s1 = body(V, V(32) + V(58));
    const int32_t s2 = endPiece(V, a, V(23) - V(32));
    const int32_t s3 = acrossProfile(V(20), {{V(32), a - V(22)}, {V(28), a - V(18) / 2}, {V(32), a - V(18) / 2}},
                                     {{3, 2}, {1, 3}, {2, 1}});
    // The web stands on the end piece's top: the square V(18)'s side, or the circle V(19) that cuts
    // its corners where that circle lies within the square (the end piece is then the circle).
    const double seat = a + std::min(V(18), V(19)) / 2;
    const int32_t s4 =
        acrossProfile(V(26), {{V(25), seat}, {xL, seat}, {xL, e}, {xR, e}}, {{4, 1}, {3, 4}, {2, 3}, {1, 2}});
    if (ring) ringBolt(origin, V(29), e, V(51), V(53), V(52), V(56), V(57), V(54));
    std::string missing;
    const int32_t group =
        gatherBuilt(routine, {{"body", s1}, {"end piece", s2}, {"gusset", s3}, {"web", s4}}, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

int32_t sd2Fixed(const char* routine, int32_t origin, const Values& V, bool ring) {
    checkEndPiece(routine, V(18), V(19));
    requireGusset(routine, V(20));
    // A boss of no height leaves the web rising to the body's top, as in the SD1 model.
    const double rise = std::max(V(30), V(12) - V(16));
    const double a = V(16) - V(15), d = (V(16) + rise - V(12)) / kTan30;
    const double xL = std::max(0.0, V(29) - V(26) / 2 - d), xR = V(29) + V(26) / 2 + d + V(24);
    const double xB = V(25) < xR ? xR : V(25);
    // The gusset and the web meet the hub V(33) where its circle is as wide as the gusset V(20); a
    // gusset as wide as the hub or wider meets it along its lowest line.
    const double s = V(20) < V(33) ? V(33) / 2 - std::sqrt(V(33) * V(33) / 4 - V(20) * V(20) / 4) : V(33) / 2;
    const int32_t s1 = body(V, V(34) + V(60));
    const int32_t s2 =
        acrossProfile(V(26), {{xB, a + s}, {xL, a + s}, {xB, a + V(18) / 2}, {xR, a + rise}, {xL, a + rise}},
                      {{1, 3}, {2, 5}, {2, 1}, {4, 3}, {5, 4}});
    const int32_t s3 =
        acrossProfile(V(20), {{V(28), a - s}, {V(34), a - s}, {V(34), a - V(22)}, {V(28), a - V(18) / 2}},
                      {{2, 1}, {1, 4}, {3, 2}, {4, 3}});
    const int32_t s4 = endPiece(V, a, V(23) - V(34));
    SolidFrame hub({0, 1, 0}, {1, 0, 0}, {V(23) - V(32), a, 0});
    const int32_t s5 = fixedPrism({hub.circle(V(33), 0, 0)}, hub.normal(-1), V(23) - V(32) - V(34));
    if (ring) ringBolt(origin, V(29), a + rise, V(53), V(55), V(54), V(58), V(59), V(56));
    std::string missing;
    const int32_t group = gatherBuilt(
        routine, {{"body", s1}, {"upper web", s2}, {"lower web", s3}, {"end piece", s4}, {"hub", s5}}, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

}  // namespace tivrend::sy::sd
