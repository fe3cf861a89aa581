// The construction step of the IVTIGH3KT models.
#include "ivtigh3kt_model_step.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "build3d.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ti {

std::vector<build3d::Planar> BossFace(const std::vector<build3d::Planar>& corners, double xi) {
    std::vector<build3d::Planar> face;
    for (size_t i = 0; i < corners.size(); ++i) {
        const build3d::Planar a = corners[i], b = corners[(i + 1) % corners.size()];
        // A corner on the plate's face comes in as the crossing of the side that leaves it.
        if (a.u < xi) face.push_back(a);
        if ((a.u < xi) != (b.u < xi)) face.push_back({xi, a.v + (b.v - a.v) * (xi - a.u) / (b.u - a.u)});
    }
    return face;
}

std::pair<double, double> FarArchTop(double cx, double yb, double r, double xEnd) {
    if (cx <= xEnd) return {cx, yb + r};
    return {xEnd, yb + std::sqrt(std::max(0.0, r * r - (cx - xEnd) * (cx - xEnd)))};
}

FarFootEnd FarFootEndAt(const Values& V, double xEnd) {
    const double far = V(120) + (V(28) - V(29)) / 2;
    if (far + kSingle0p1 + kKernelTolerance < xEnd) return FarFootEnd::pastLeg;
    return far + kKernelTolerance < xEnd ? FarFootEnd::onLeg : FarFootEnd::overSlot;
}

std::optional<ProfilePoints> CutBossProfile(const std::vector<build3d::Planar>& corners, double xi) {
    const std::vector<build3d::Planar> face = BossFace(corners, xi);
    if (face.size() != 4) return std::nullopt;
    ProfilePoints points;
    for (const build3d::Planar& p : face) points.emplace_back(p.u, p.v);
    return points;
}

std::vector<build3d::Planar> MeetSlantedSides(const std::vector<build3d::Planar>& corners, size_t end) {
    const size_t n = corners.size();
    const build3d::Planar a = corners[(end + n - 1) % n], b = corners[end % n];
    const build3d::Planar c = corners[(end + 1) % n], d = corners[(end + 2) % n];
    // The end's corners lie the same way round as the straight part's: the end stands.
    if ((b.v - c.v) * (a.v - d.v) > 0) return corners;
    const double ux = b.u - a.u, uv = b.v - a.v, wx = c.u - d.u, wv = c.v - d.v, det = ux * wv - uv * wx;
    if (det == 0) return corners;
    const double t = ((d.u - a.u) * wv - (d.v - a.v) * wx) / det;
    const build3d::Planar meet{a.u + t * ux, a.v + t * uv};
    std::vector<build3d::Planar> out;
    for (size_t i = 0; i < n; ++i) {
        if (i == end % n)
            out.push_back(meet);
        else if (i != (end + 1) % n)
            out.push_back(corners[i]);
    }
    return out;
}

std::vector<build3d::Planar> MeetingFace(const std::vector<build3d::Planar>& corners, double xi) {
    if (corners.size() == 6) return {};
    std::vector<build3d::Planar> face = BossFace(corners, xi);
    if (face.size() < 3) return {};
    return face;
}

int32_t BossSurface(build3d::SolidFrame& f, const std::vector<build3d::Planar>& face, std::vector<int32_t> holes) {
    std::vector<int32_t> ids, segments;
    for (const build3d::Planar& p : face) ids.push_back(f.point(p.u, p.v));
    for (size_t i = 0; i < ids.size(); ++i) segments.push_back(build3d::line(ids[i], ids[(i + 1) % ids.size()]));
    return build3d::surface(build3d::contour(segments), std::move(holes));
}

int32_t ProfileFace(build3d::SolidFrame& f, const ProfilePoints& points, const std::vector<Curve>& curves,
                    std::vector<int32_t> holes) {
    std::vector<int32_t> ids;
    for (auto [x, y] : points) ids.push_back(f.point(x, y));
    auto id = [&ids](int k) { return ids.at(static_cast<size_t>(k - 1)); };
    std::vector<int32_t> segments;
    // A curve that starts where it ends (an arc of no radius, a line of no length: the roundings of
    // feet of no height) bounds nothing: the contour runs on without it.
    const auto same = [&points](int a, int b) {
        const auto [ax, ay] = points.at(static_cast<size_t>(a - 1));
        const auto [bx, by] = points.at(static_cast<size_t>(b - 1));
        return ax == bx && ay == by;
    };
    for (const Curve& c : curves) {
        if (same(c.a, c.b) && (c.c == 0 || same(c.a, c.c))) continue;
        if (c.c == 0) {
            segments.push_back(build3d::line(id(c.a), id(c.b)));
        } else {
            const auto [cx, cy] = points.at(static_cast<size_t>(c.c - 1));
            segments.push_back(f.arc(cx, cy, id(c.a), id(c.b)));
        }
    }
    return build3d::surface(build3d::contour(segments), std::move(holes));
}

std::vector<Curve> PolygonCurves(int n) {
    std::vector<Curve> curves;
    for (int k = 1; k <= n; ++k) curves.push_back({k, k % n + 1});
    return curves;
}

int32_t ModelSteps::extrude(const build3d::SolidFrame& f, int32_t surface, double sign, double depth) const {
    build3d::surfaceStyle(style_);
    return build3d::extrude(surface, f.normal(sign), depth);
}

int32_t ModelSteps::revolve(build3d::SolidFrame& f, int32_t surface, double ax, double bx, double angle) const {
    int32_t a = f.point(ax, 0), b = f.point(bx, 0), cad = 0;
    const int32_t axis = A1P_2_PNT(&a, &b, &cad);
    build3d::surfaceStyle(style_);
    return build3d::revolve(surface, axis, angle);
}

int32_t ModelSteps::difference(int32_t minuend, int32_t subtrahend, bool withStyle) const {
    // An operand the kernel did not build (id 0) ends the process in the kernel: no difference.
    if (minuend == 0 || subtrahend == 0) return 0;
    if (withStyle) build3d::surfaceStyle(style_);
    int32_t cad = 0;
    return DIFFERENCE_SLD(&minuend, &subtrahend, &cad);
}

namespace {

using build3d::SolidFrame;

}  // namespace

void CheckRoundedCorners(const char* routine, const Values& V) {
    const struct {
        const char* what;  // the room and how the values give it
        double size, least;
        int32_t values[2];  // the values it is made of when it is not one of them (0: none)
    } rooms[] = {
        {"the lugs' length V106", V(106), 6, {}},
        {"the lugs' width (V32 - V71)/2", (V(32) - V(71)) / 2, 3, {32, 71}},
        {"the shaft sectors' radius V31/2", V(31) / 2, 3, {31}},
        {"the tapered block's top V11", V(11), 6, {}},
        {"the tapered block's lower face V15", V(15), 6, {}},
        {"the tapered block's height V12 + V13", V(12) + V(13), 6, {12, 13}},
    };
    for (const auto& room : rooms) {
        if (room.size > room.least) continue;
        std::string made;
        for (int32_t k : room.values)
            if (k != 0) made += (made.empty() ? " (V" : ", V") + std::to_string(k) + " = " + Num(V(k));
        Refuse(routine, std::string(room.what) + " = " + Num(room.size) + (made.empty() ? "" : made + ")") +
                            " must be greater than " + Num(room.least) +
                            ", the room their corners of the fixed radius 3 take");
    }
    // The shaft sectors and their ellipses start V52 from the far end: at the far end or beyond it
    // they lie outside the housing. (Starting inside the tapered plate, the models go without them.)
    if (!(V(52) > 0))
        Refuse(routine, "the shaft sectors' start V52 = " + Num(V(52)) +
                            " from the far end must be greater than 0: at the far end or beyond it the sectors and "
                            "their ellipses lie outside the housing");
    // The tapered block's flanks widen it from V15 at its lower face to V11 at V16 degrees, and its
    // lower corners are rounded by 3 into them: a flank shorter than the rounding takes along it
    // (or one turning inwards) leaves the rounding running past the flank's end.
    {
        const double T = (180 - V(16)) * kDegToRad, K = 3 / std::tan((135 - V(16) / 2) * kDegToRad);
        const double flank = (V(11) - V(15)) / 2 / std::sin(T);
        if (std::sin(T) > 0 && !(flank > K))
            Refuse(routine, "the tapered block's flanks, from V15 = " + Num(V(15)) + " out to V11 = " + Num(V(11)) +
                                " at V16 = " + Num(V(16)) + " degrees, " + Num(flank) +
                                " long, must be longer than the " + Num(K) +
                                " their lower corners' rounding of the fixed radius 3 takes along them");
    }
    // The square plate's corners: sharp at 0, otherwise arcs the kernel keeps.
    if (V(47) != 0 && !(V(47) / 2 > kKernelTolerance))
        Refuse(routine, "the square plate's corner radius V47/2 = " + Num(V(47) / 2) +
                            " must be 0 (sharp corners) or more than the kernel's tolerance " + Num(kKernelTolerance));
}

int32_t SquarePlate(const ModelSteps& step, const Values& V) {
    auto extrude = [&step](const SolidFrame& f, int32_t surface, double sign, double depth) {
        return step.extrude(f, surface, sign, depth);
    };
    auto face = [](SolidFrame& f, const ProfilePoints& points, std::initializer_list<Curve> curves) {
        return ProfileFace(f, points, curves);
    };
    // Square plate: V45 square, corners rounded by V47/2 (sharp at 0), from z = 0 back by V27.
    const double h = V(45) / 2, r = V(47) / 2;
    SolidFrame f1({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    if (r == 0)
        return extrude(f1, face(f1, {{h, h}, {h, -h}, {-h, -h}, {-h, h}}, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}), -1, V(27));
    const int32_t plate =
        extrude(f1,
                face(f1,
                     {{h, h - r},
                      {h, -h + r},
                      {h - r, -h + r},
                      {-h + r, -h},
                      {-h, -h + r},
                      {-h + r, -h + r},
                      {-h, h - r},
                      {-h + r, h - r},
                      {h - r, h},
                      {h - r, h - r},
                      {h - r, -h},
                      {-h + r, h}},
                     {{1, 2}, {12, 9}, {5, 7}, {11, 2, 3}, {5, 4, 6}, {1, 9, 10}, {11, 4}, {12, 7, 8}}),
                -1, V(27));

    return plate;
}

int32_t RibPlus(const ModelSteps& step, const Values& V) {
    auto extrude = [&step](const SolidFrame& f, int32_t surface, double sign, double depth) {
        return step.extrude(f, surface, sign, depth);
    };
    auto face = [](SolidFrame& f, const ProfilePoints& points, std::initializer_list<Curve> curves) {
        return ProfileFace(f, points, curves);
    };
    const double XF = V(102) - V(46), ZM = -V(27) / 2, lengthX = V(55) - V(26) + kSingle0p1;
    SolidFrame f2({0, 1, 0}, {1, 0, 0}, {XF - V(55), -V(101), ZM});
    const double s62 = V(11) / 2 - V(61) / 2 + V(62) / 2;
    const int32_t ribPlus = extrude(f2,
                                    face(f2,
                                         {{V(60) + V(62) / 2, V(11) / 2},
                                          {V(60) - V(62) / 2, V(11) / 2},
                                          {V(60) + V(61) / 2, 0},
                                          {V(60) - V(61) / 2, s62},
                                          {V(60) + V(61) / 2, s62},
                                          {V(60) - V(61) / 2, 0}},
                                         {{2, 1}, {4, 2}, {1, 5}, {6, 4}, {3, 6}, {5, 3}}),
                                    1, lengthX);
    return ribPlus;
}

int32_t RibMinus(const ModelSteps& step, const Values& V) {
    auto extrude = [&step](const SolidFrame& f, int32_t surface, double sign, double depth) {
        return step.extrude(f, surface, sign, depth);
    };
    auto face = [](SolidFrame& f, const ProfilePoints& points, std::initializer_list<Curve> curves) {
        return ProfileFace(f, points, curves);
    };
    const double XF = V(102) - V(46), ZM = -V(27) / 2, lengthX = V(55) - V(26) + kSingle0p1;
    const double s62 = V(11) / 2 - V(61) / 2 + V(62) / 2;
    SolidFrame f3({0, 1, 0}, {1, 0, 0}, {XF - V(55), -V(101), ZM});
    const int32_t ribMinus = extrude(f3,
                                     face(f3,
                                          {{-V(61) / 2 + V(62) / 2, -V(11) / 2},
                                           {0, -s62},
                                           {-V(61), -s62},
                                           {0, 0},
                                           {-V(61) / 2 - V(62) / 2, -V(11) / 2},
                                           {-V(61), 0}},
                                          {{2, 1}, {5, 3}, {4, 2}, {6, 4}, {1, 5}, {3, 6}}),
                                     1, lengthX);
    return ribMinus;
}

int32_t LugPlus(const ModelSteps& step, const Values& V) {
    auto extrude = [&step](const SolidFrame& f, int32_t surface, double sign, double depth) {
        return step.extrude(f, surface, sign, depth);
    };
    auto face = [](SolidFrame& f, const ProfilePoints& points, std::initializer_list<Curve> curves) {
        return ProfileFace(f, points, curves);
    };
    const double XF = V(102) - V(46), ZM = -V(27) / 2, lengthX = V(55) - V(26) + kSingle0p1;
    const double x0 = -V(12), x1 = -V(12) + V(106), y32 = V(32) / 2, y71 = V(71) / 2;
    SolidFrame f4({0, 1, 0}, {1, 0, 0}, {XF - V(55), 0, ZM});
    const int32_t lugPlus = extrude(f4,
                                    face(f4,
                                         {{x0 + 3, y32},
                                          {x1, y71},
                                          {x1 - 3, y32},
                                          {x0, y71},
                                          {x0 + 3, y32 - 3},
                                          {x1 - 3, y32 - 3},
                                          {x0, y32 - 3},
                                          {x1, y32 - 3}},
                                         {{1, 3}, {8, 2}, {1, 7, 5}, {4, 2}, {4, 7}, {8, 3, 6}}),
                                    1, lengthX);
    return lugPlus;
}

int32_t LugMinus(const ModelSteps& step, const Values& V) {
    auto extrude = [&step](const SolidFrame& f, int32_t surface, double sign, double depth) {
        return step.extrude(f, surface, sign, depth);
    };
    auto face = [](SolidFrame& f, const ProfilePoints& points, std::initializer_list<Curve> curves) {
        return ProfileFace(f, points, curves);
    };
    const double XF = V(102) - V(46), ZM = -V(27) / 2, lengthX = V(55) - V(26) + kSingle0p1;
    const double x0 = -V(12), x1 = -V(12) + V(106), y32 = V(32) / 2, y71 = V(71) / 2;
    SolidFrame f5({0, 1, 0}, {1, 0, 0}, {XF - V(55), 0, ZM});
    const int32_t lugMinus = extrude(f5,
                                     face(f5,
                                          {{x1, -y32 + 3},
                                           {x0, -y32 + 3},
                                           {x1 - 3, -y32 + 3},
                                           {x0, -y71},
                                           {x0 + 3, -y32},
                                           {x1, -y71},
                                           {x1 - 3, -y32},
                                           {x0 + 3, -y32 + 3}},
                                          {{6, 1}, {4, 6}, {2, 5, 8}, {5, 7}, {2, 4}, {7, 1, 3}}),
                                     1, lengthX);

    return lugMinus;
}

int32_t Drum(const ModelSteps& step, const Values& V) {
    auto face = [](SolidFrame& f, const ProfilePoints& points, std::initializer_list<Curve> curves) {
        return ProfileFace(f, points, curves);
    };
    const double ZM = -V(27) / 2;
    // Drum: the half-section in the plane y = 0 (frame x along z, frame y the radius), revolved
    // about the output axis.
    const double c = V(77) - V(76), z0 = ZM - V(70) / 2, z1 = ZM + V(70) / 2, rc = V(46) - 1, rd = V(48) / 2;
    SolidFrame f6({0, 0, 1}, {0, 1, 0}, {0, 0, 0});
    // The collars rise from the drum to V46 - 1 and slant back by V77 - V76 to the waist: a rim not
    // above the waist leaves them no thickness (their walls would run down over the drum's own side
    // and the solid comes out inside out), and the drum goes without them, stepping straight to its
    // waist between z0 and z1.
    // Collars spanning the square plate's length V27 or more stand past its faces: the drum's
    // ends at rd beside them are gone and the drum runs from collar to collar.
    const bool collarsPastEnds = !(V(70) < V(27));
    if (!(c > kKernelTolerance)) {
        build3d::optionalPiece("the drum's collars",
                               "their rim V(77) not above their waist V(76) = " + Num(V(76)) +
                                   ": they have no thickness",
                               [] { return 0; });
        const int32_t plainFace =
            collarsPastEnds
                ? face(f6, {{0, 0}, {-V(27), 0}, {-V(27), V(22)}, {0, V(22)}}, {{1, 2}, {2, 3}, {3, 4}, {4, 1}})
            : std::abs(V(22) - rd) > kKernelTolerance
                ? face(f6, {{0, 0}, {-V(27), 0}, {-V(27), rd}, {z0, rd}, {z0, V(22)}, {z1, V(22)}, {z1, rd}, {0, rd}},
                       {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 1}})
                : face(f6, {{0, 0}, {-V(27), 0}, {-V(27), rd}, {0, rd}}, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
        return step.revolve(f6, plainFace, 0, 5, 360.0);
    }
    // Walls V77 - V76 long that take the collars' whole span V70 or more meet before the waist: they
    // meet in the middle ZM, (V70/2)/(V77 - V76) of the way down from the rim to the waist, the
    // groove between the collars a V.
    if (!(2 * c < V(70))) {
        const double rm = rc - (rc - V(22)) * (V(70) / 2) / c;
        const int32_t vFace =
            collarsPastEnds
                ? face(f6, {{z1, 0}, {z0, 0}, {z0, rc}, {ZM, rm}, {z1, rc}}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}})
                : face(f6,
                       {{0, 0}, {-V(27), 0}, {-V(27), rd}, {z0, rd}, {z0, rc}, {ZM, rm}, {z1, rc}, {z1, rd}, {0, rd}},
                       {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 1}});
        return step.revolve(f6, vFace, 0, 5, 360.0);
    }
    if (collarsPastEnds) {
        const int32_t collarFace = face(f6, {{z1, 0}, {z0, 0}, {z0, rc}, {z0 + c, V(22)}, {z1 - c, V(22)}, {z1, rc}},
                                        {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}});
        return step.revolve(f6, collarFace, 0, 5, 360.0);
    }
    const int32_t drumFace = face(f6,
                                  {{z0, rc},
                                   {0, rd},
                                   {z0 + c, V(22)},
                                   {z1, rd},
                                   {-V(27), 0},
                                   {z0, rd},
                                   {0, 0},
                                   {z1 - c, V(22)},
                                   {-V(27), rd},
                                   {z1, rc}},
                                  {{6, 1}, {1, 3}, {7, 5}, {2, 7}, {3, 8}, {9, 6}, {5, 9}, {10, 4}, {4, 2}, {8, 10}});
    const int32_t drum = step.revolve(f6, drumFace, 0, 5, 360.0);

    return drum;
}

int32_t TaperedBlockSolid(const ModelSteps& step, const Values& V, double depth) {
    auto extrude = [&step](const SolidFrame& f, int32_t surface, double sign, double depth) {
        return step.extrude(f, surface, sign, depth);
    };
    auto face = [](SolidFrame& f, const ProfilePoints& points, std::initializer_list<Curve> curves) {
        return ProfileFace(f, points, curves);
    };
    const double XF = V(102) - V(46), ZM = -V(27) / 2;
    // Tapered block: V15 wide at its lower face y = -V12, widening along the flanks to V11 and
    // keeping it up to its top y = V13, its four corners rounded by 3; extruded along -x.
    const double T = (180 - V(16)) * kDegToRad, K = 3 / std::tan((135 - V(16) / 2) * kDegToRad);
    const double S = (V(11) / 2 - V(15) / 2) / std::tan(T), w11 = V(11) / 2, w15 = V(15) / 2;
    SolidFrame f20({0, 1, 0}, {1, 0, 0}, {XF, 0, ZM});
    const int32_t block = extrude(
        f20,
        face(f20,
             {{-V(12), w15 - K},
              {V(13), w11 - 3},
              {3 - V(12), K - w15},
              {V(13), -w11 + 3},
              {3 - V(12), w15 - K},
              {V(13) - 3, w11 - 3},
              {K * std::cos(T) - V(12), -K * std::sin(T) - w15},
              {V(13) - 3, -w11 + 3},
              {K * std::cos(T) - V(12), K * std::sin(T) + w15},
              {V(13) - 3, w11},
              {S - V(12), -w11},
              {V(13) - 3, -w11},
              {-V(12), K - w15},
              {S - V(12), w11}},
             {{2, 4}, {9, 1, 5}, {2, 10, 6}, {11, 12}, {14, 9}, {13, 7, 3}, {7, 11}, {12, 4, 8}, {14, 10}, {1, 13}}),
        -1, depth);

    return block;
}

bool GussetsHaveLength(const Values& V) {
    const bool length = std::abs(V(96) + V(101) - V(117)) > kKernelTolerance;
    if (!length)
        build3d::optionalPiece("the gussets and the corner and fixed gussets",
                               "V(96) + V(101) - V(117) = " + Num(V(96) + V(101) - V(117)) + ": they have no length",
                               [] { return 0; });
    return length;
}

int32_t Gusset(const ModelSteps& step, const Values& V, int side) {
    const double XF = V(102) - V(46), ZM = -V(27) / 2, xi = XF - V(26), L = V(96) + V(101) - V(117);
    const double a = side * V(71) / 2, b = side * V(66) / 2;
    SolidFrame f({0, 0, 1}, {0, 1, 0}, {0, V(96), ZM});
    const int32_t surface = side > 0 ? ProfileFace(f, {{a, xi}, {b, xi}, {a, xi + L}}, {{1, 3}, {2, 1}, {3, 2}})
                                     : ProfileFace(f, {{a, xi + L}, {b, xi}, {a, xi}}, {{1, 2}, {3, 1}, {2, 3}});
    return step.extrude(f, surface, -1, V(95) + V(96) - V(113));
}

int32_t CornerGusset(const ModelSteps& step, const Values& V) {
    const double XF = V(102) - V(46), ZM = -V(27) / 2, xi = XF - V(26), L = V(96) + V(101) - V(117);
    SolidFrame f({1, 0, 0}, {0, 0, 1}, {0, 0, ZM + V(28) / 2});
    return step.extrude(
        f, ProfileFace(f, {{xi, V(96)}, {xi + L, V(96)}, {xi, V(117) - V(101)}}, {{1, 3}, {2, 1}, {3, 2}}), -1, V(71));
}

bool SectorsStandOut(const Values& V) {
    const bool out = V(52) > V(26);
    if (!out)
        build3d::optionalPiece("the shaft sectors",
                               "their start V(52) = " + Num(V(52)) +
                                   " from the far end not beyond the tapered plate's inner face V(26) = " + Num(V(26)) +
                                   ": they lie inside the plate",
                               [] { return 0; });
    return out;
}

int32_t ShaftSector(const ModelSteps& step, const Values& V, double xe, double angle) {
    const double a0 = xe - V(52), a1 = xe - V(26) + kSingle0p1, r = V(31) / 2;
    SolidFrame f({1, 0, 0}, {0, 0, 1}, {0, -V(101), -V(27) / 2});
    // A sector no longer than its rounding of 3 ends inside it, the rounding cut at the sector's end.
    const double past = a0 + 3 - a1;
    const int32_t surface =
        past < 0
            ? ProfileFace(f, {{a0 + 3, r - 3}, {a0 + 3, r}, {a0, 0}, {a1, r}, {a0, r - 3}, {a1, 0}},
                          {{3, 5}, {2, 4}, {2, 5, 1}, {6, 3}, {4, 6}})
            : ProfileFace(f, {{a0 + 3, r - 3}, {a1, r - 3 + std::sqrt(9 - past * past)}, {a0, 0}, {a0, r - 3}, {a1, 0}},
                          {{3, 4}, {2, 4, 1}, {5, 3}, {2, 5}});
    return step.revolve(f, surface, -10, -4, angle);
}

}  // namespace tivrend::ti
