// The sub-component of the detailed IVTAGH9KT models: a cushion, a pad and a bracket stacked
// about the world z axis, and six socket-head screws sunk into the bracket's notches. It is
// built about the origin; the models turn and move it into place and fix it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "build3d.h"
#include "ivtagh9kt_build.h"
#include "mriso13584w/entrypoints.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ta::gh9 {

namespace {

// A rectangle 2x by 2m about the origin of the frame, its corners rounded by r, in the pad's
// segment order (its points N1 to N12).
std::vector<int32_t> roundedRectangle(const Frame& f, double x, double m, double r) {
    const UV N2{x - r, -m + r}, N3{x - r, m - r}, N4{-x + r, -m + r}, N6{-x + r, m - r};
    std::vector<int32_t> n = points(f, {{-x, m - r},
                                        N2,
                                        N3,
                                        N4,
                                        {-x + r, m},
                                        N6,
                                        {x, -m + r},
                                        {-x, -m + r},
                                        {-x + r, -m},
                                        {x, m - r},
                                        {x - r, -m},
                                        {x - r, m}});
    auto P = [&n](int k) { return n[static_cast<size_t>(k - 1)]; };
    return {build3d::line(P(1), P(8)),          arcAbout(f, P(6), N6, P(5), P(1)), arcAbout(f, P(3), N3, P(10), P(12)),
            build3d::line(P(5), P(12)),         build3d::line(P(10), P(7)),        arcAbout(f, P(4), N4, P(8), P(9)),
            arcAbout(f, P(2), N2, P(11), P(7)), build3d::line(P(11), P(9))};
}

// Whether the pad's sides A64/2 lie at or within the bracket's notches, A59 about A61/2: the
// bracket's columns out to the pad's sides have no room, and the bracket ends with the pad, its
// web as wide as the pad, the notches clear beyond it.
bool bracketWithinNotches(const double* a) { return !(0.5 * a[64] > 0.5 * a[61] - a[59]); }

}  // namespace

// Why the screw i (0 to 5, in the order of the notches) is left out, or nothing: the four in
// the corner notches, or the two in the middle ones, alike. A head as wide as its notch or wider
// fills it and meets the bracket's walls; a narrower one stands in the notch clear of them and is
// held by the pad alone, whose lower face closes the notches: a head wholly off the pad (clear of
// its rounded outline) would stand in the air. With the bracket ending at the pad's sides short
// of its notches there are no walls, and the pad alone holds any head.
std::string subComponentScrewLeftOut(const double* a, int i) {
    auto A = [a](int n) { return a[n]; };
    const double R = 0.5 * A(62);
    const bool noWalls = bracketWithinNotches(a);
    if (!noWalls && !(A(62) < 2 * A(59))) return "";
    const double x = 0.5 * A(64), m = 0.5 * A(46), k = A(12);
    const bool corner = i < 4;
    const double cx = 0.5 * A(61), cy = corner ? A(63) : 0;
    // The distance of the head's axis from the pad: from the rectangle of its corner centres, less
    // the corner radius.
    const double dx = std::max(0.0, cx - (x - k)), dy = std::max(0.0, cy - (m - k));
    const double clear = std::hypot(dx, dy) - k - R;
    if (!(clear > 0)) return "";
    const std::string notches =
        noWalls ? " across, stand in the notches beyond the bracket, which ends with the pad's sides at V(74)/2 = " +
                      Num(0.5 * A(64)) +
                      ", at or within the notches' inner edges V(71)/2 - V(69) = " + Num(0.5 * A(61) - A(59)) +
                      ", and stand "
                : " across, are narrower than their notches 2 V(69) = " + Num(2 * A(59)) + " and stand ";
    return "their heads, V(72) = " + Num(A(62)) + notches + Num(clear) + " clear of the pad (V(74) = " + Num(A(64)) +
           " by V(56) = " + Num(A(46)) + ", corners V(22) = " + Num(k) + ") about the notches' centres (+-" + Num(cx) +
           (corner ? ", +-" + Num(cy) : std::string(", 0")) + ") = (+-V(71)/2" + (corner ? ", +-V(73)" : ", 0") +
           "): nothing holds them";
}

int32_t subComponent11(const double* a, int32_t* screws) {
    auto A = [a](int n) { return a[n]; };
    const double p = 0.5 * A(61), x = 0.5 * A(64), h = A(63), r = A(59), m = 0.5 * A(46);
    // 1. The bracket.
    Frame fb(FrameKind::Plan, {0, 0, -A(47) - A(16)});
    const UV M9{p, h}, M14{-p, h}, M16{p, 0}, M21{p, -h}, M24{-p, -h}, M29{-p, 0};
    std::vector<int32_t> q = points(
        fb, {{-p + r, h},  {p, h - r},  {p, r},      {-p + r, -m}, {-p + r, -h}, {-p + r, m}, {p, -r},      {-p, r},
             M9,           {-p, h - r}, {p - r, h},  {p - r, -m},  {-x, -r},     M14,         {-p, -h + r}, M16,
             {-x, -h + r}, {x, h - r},  {-x, r},     {p - r, -h},  M21,          {-p, -r},    {-x, h - r},  M24,
             {x, r},       {p - r, m},  {p, -h + r}, {x, -r},      M29,          {x, -h + r}});
    auto M = [&q](int k) { return q[static_cast<size_t>(k - 1)]; };
    auto L = [&M](int i, int j) { return build3d::line(M(i), M(j)); };
    auto R = [&](int c, UV at, int i, int j) { return arcAbout(fb, M(c), at, M(i), M(j)); };
    std::vector<int32_t> bracket{
        L(12, 4),         R(9, M9, 11, 2), L(6, 1),           L(13, 17),         L(19, 8),          L(2, 18),
        L(5, 4),          L(23, 19),       R(24, M24, 5, 15), R(14, M14, 10, 1), L(26, 11),         L(28, 30),
        L(6, 26),         L(20, 12),       L(17, 15),         L(25, 3),          L(13, 22),         R(21, M21, 27, 20),
        R(16, M16, 3, 7), L(23, 10),       L(27, 30),         L(18, 25),         R(29, M29, 22, 8), L(7, 28)};
    if (bracketWithinNotches(a)) {
        // The pad's sides at or within the notches: the bracket is its web alone, ending with the
        // pad at u = +-x, the notches clear beyond it.
        std::vector<int32_t> c = points(fb, {{-x, -m}, {x, -m}, {x, m}, {-x, m}});
        bracket = {build3d::line(c[0], c[1]), build3d::line(c[1], c[2]), build3d::line(c[2], c[3]),
                   build3d::line(c[3], c[0])};
    } else if (x < p) {
        // Ears short of the notches' centres: each column ends at u = +-x, where the notches'
        // arcs meet it e off their centres' levels (the ears, of no length at u = +-p, are gone).
        const double e = std::sqrt(r * r - (p - x) * (p - x));
        std::vector<int32_t> c =
            points(fb, {{x, h - e}, {x, e}, {x, -e}, {x, -h + e}, {-x, h - e}, {-x, e}, {-x, -e}, {-x, -h + e}});
        auto E = [&c](int k) { return c[static_cast<size_t>(k - 1)]; };
        auto RE = [&](int centre, UV at, int32_t from, int32_t to) { return arcAbout(fb, M(centre), at, from, to); };
        bracket = {L(12, 4),
                   RE(9, M9, M(11), E(1)),
                   L(6, 1),
                   build3d::line(E(7), E(8)),
                   build3d::line(E(6), E(5)),
                   build3d::line(E(1), E(2)),
                   L(5, 4),
                   RE(24, M24, M(5), E(8)),
                   RE(14, M14, E(5), M(1)),
                   L(26, 11),
                   L(6, 26),
                   L(20, 12),
                   RE(21, M21, E(4), M(20)),
                   RE(16, M16, E(2), E(3)),
                   build3d::line(E(3), E(4)),
                   RE(29, M29, E(7), E(6))};
    }
    int32_t bracketSolid = extrudeStyled(fb, bracket, {}, 1, A(48));
    // 2. The pad on the bracket, 3. the cushion drawn 2 inside it.
    Frame fp(FrameKind::Plan, {0, 0, -A(16)});
    int32_t pad = extrudeStyled(fp, roundedRectangle(fp, x, m, A(12)), {}, -1, A(47) - A(48));
    Frame fc(FrameKind::Plan, {0, 0, 0});
    const double k = A(12);
    const UV C3{x - k, m - k}, C5{-x + k, m - k}, C8{x - k, -m + k}, C10{-x + k, -m + k};
    std::vector<int32_t> c = points(fc, {{-x + k + 2, -m + 2},
                                         {-x + k + 2, m - 2},
                                         C3,
                                         {x - k - 2, -m + 2},
                                         C5,
                                         {-x + 2, -m + k + 2},
                                         {x - 2, m - k - 2},
                                         C8,
                                         {-x + 2, m - k + 2},
                                         C10,
                                         {x - k - 2, m - 2},
                                         {x - 2, -m + k + 2}});
    // A pad as long (wide) as its corner radius and 2 leaves the cushion's upper and lower sides
    // (its right side) no length: its corner arcs meet there, the side left out.
    const bool noLength = !(x - k - 2 > kKernelTolerance), noHeight = !(m - k - 2 > kKernelTolerance);
    auto C = [&c, noLength, noHeight](int i) {
        if (noLength && i == 1) i = 4;
        if (noLength && i == 11) i = 2;
        if (noHeight && i == 14) i = 7;
        return c[static_cast<size_t>(i < 12 ? i - 1 : 11)];  // C14 is the twelfth
    };
    std::vector<int32_t> cushionSegments{arcAbout(fc, C(5), C5, C(2), C(9)), build3d::line(C(9), C(6)),
                                         arcAbout(fc, C(10), C10, C(6), C(1)), arcAbout(fc, C(3), C3, C(7), C(11)),
                                         arcAbout(fc, C(8), C8, C(4), C(14))};
    if (!noLength)
        cushionSegments.insert(cushionSegments.end(), {build3d::line(C(4), C(1)), build3d::line(C(2), C(11))});
    if (!noHeight) cushionSegments.push_back(build3d::line(C(7), C(14)));
    int32_t cushion = extrudeStyled(fc, cushionSegments, {}, -1, A(16));
    // 4. The screws in the notches, turned to reach from the bracket's top face, where the pad's
    // lower face closes the notches over them, down to its lower face. (Based 0.01 below the top
    // face, a head narrower than its notch touched nothing and stood apart.)
    const double zs = -A(47) - A(16) + A(48);
    const double centres[6][2] = {{p, h}, {-p, h}, {p, -h}, {-p, -h}, {p, 0}, {-p, 0}};
    int32_t at[6];
    for (int i = 0; i < 6; ++i) {
        double cx = centres[i][0], cy = centres[i][1], cz = zs;
        int32_t cad = 0;
        at[i] = PNT_CARTESIAN_ABSOLUTE(&cx, &cy, &cz, &cad);
    }
    setStyle(kGrey, kGreyWidth);
    for (int i = 0; i < 6; ++i) {
        screws[i] = 0;
        if (const std::string why = subComponentScrewLeftOut(a, i); !why.empty()) {
            if (i == 0 || i == 4)
                build3d::optionalPiece(i == 0 ? "the sub-component's corner screws 1 to 4"
                                              : "the sub-component's middle screws 5 and 6",
                                       why, [] { return 0; });
            continue;
        }
        double d = A(62), head = A(48), flats = 0.5 * A(62), depth = 0.5 * A(48), edge = 0.2;
        screws[i] = SLD_SOCKET_HEAD(&at[i], &d, &head, &flats, &depth, &edge);
        if (screws[i] != 0) build3d::rotate(screws[i], at[i], 0, 0, -90);
    }
    // 5. The group of the three plates (those built).
    std::vector<int32_t> plates;
    for (int32_t id : {bracketSolid, pad, cushion})
        if (id != 0) plates.push_back(id);
    return plates.size() == 3 ? build3d::gather(plates) : 0;
}

}  // namespace tivrend::ta::gh9
