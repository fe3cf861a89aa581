// The simplified models of the gear units IVTUGH6KT and IVTUGH7KT, in absolute coordinates. The
// housing: the body as one outline with its feet swept through the width, the foot holes bored by
// the arrangement code, and the octagonal block at the +x end. The end flange: a collar, a plate
// cut by a flat at the top with six holes in its full variant, two slabs and a wedge.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "build3d.h"
#include "tivrend/constants.h"
#include "tu_models.h"
#include "tu_simplified3d.h"

namespace tivrend::tu {

namespace {

using build3d::Built;
using build3d::Vec;
using simplified::oneOf;
using simplified::RequireOutline;

using build3d::kX;
using build3d::kY;
using build3d::kZ;

// The four holes of one pair of feet, each bored from the foot's inner face through the plate and
// 0.1 beyond, taken out of the body.
int32_t bore(int32_t body, Vec x, Vec z, const std::vector<Vec>& origins, double d, double depth) {
    for (Vec o : origins) body = simplified::cut(body, simplified::hole(build3d::SolidFrame(x, z, o), d, depth, -1));
    return body;
}

using Corners = std::vector<std::pair<double, double>>;

// The body's outline in the plane of the housing's front face, feet included.
Corners bodyOutline(const Values& e) {
    const double xs = e(6) - e(7), x0 = e(6) - e(19);
    return {{e(1) + e(17) - e(20) + e(29) / 2, -e(20)},
            {x0 - e(27) / 2 + e(33) / 2, -e(20)},
            {x0, -e(20) + e(27) / 2 - e(33) / 2},
            {x0, e(23)},
            {x0 - e(22) + e(23), e(22)},
            {e(4) - e(1) + xs - e(22), e(22)},
            {xs, e(4) - e(1)},
            {xs, e(3) - e(1)},
            {xs - e(9) / 2 + e(8) / 2, e(2) - e(1)},
            {xs - e(9) / 2 - e(8) / 2, e(2) - e(1)},
            {xs - e(9), e(3) - e(1)},
            {xs - e(9), e(4) - e(1)},
            {-e(5), e(4) - e(1)},
            {-e(5), e(30) - e(32) / 2},
            {-e(5), e(30) - e(32) / 2 + e(27) - e(5)},
            {-e(5), e(5) - e(27) - e(31) + e(32) / 2},
            {-e(5), -e(31) + e(32) / 2},
            {-e(5), -e(31) - e(32) / 2},
            {-e(26), -e(5) + e(27) - e(31) - e(32) / 2},
            {-e(26), -e(20) + e(27) / 2 - e(33) / 2},
            {-e(26) + e(27) / 2 - e(33) / 2, -e(20)},
            {-e(1) - e(16) + e(20) - e(29) / 2, -e(20)},
            {-e(16) - e(29) / 2, -e(1)},
            {-e(16) + e(29) / 2, -e(1)},
            {e(1) - e(16) - e(21) + e(29) / 2, -e(21)},
            {-e(1) + e(17) + e(21) - e(29) / 2, -e(21)},
            {e(17) - e(29) / 2, -e(1)},
            {e(17) + e(29) / 2, -e(1)}};
}

// The octagonal block's outline in the plane of the +x end.
Corners octagonOutline(const Values& e) {
    const double yo = -(e(13) + e(34));
    const double u1 = yo + e(14) / 2 + e(15) / 2, u2 = yo + e(14) / 2 - e(15) / 2;
    return {{u1, e(10) / 2},  {yo + e(14), e(11) / 2}, {yo + e(14), -e(11) / 2}, {u1, -e(10) / 2},
            {u2, -e(10) / 2}, {yo, -e(11) / 2},        {yo, e(11) / 2},          {u2, e(10) / 2}};
}

// The thicknesses of the housing's pieces, and its foot holes (of no size: none): big
// enough for the kernel and apart from each other (holes at the same place are one).
void checkGh6Solid13Domain(const Values& e, std::string_view code) {
    const char* routine = "IVTUGH6KT_SOLID13";
    // The side face steps V13 - V56 down from the upper side foot and up from the lower one: steps
    // that pass each other make the outline run back over itself along the side face, a slot of no
    // width the kernel does not build.
    const double step = e(5) - e(27), gap = e(30) + e(31) - e(32);
    if (!(2 * step <= gap))
        Refuse(routine, "the steps V(13) - V(56) = " + Num(step) + " on the side face (V(13) = " + Num(e(5)) +
                            ", V(56) = " + Num(e(27)) +
                            ") pass each other: twice the step must not exceed the gap "
                            "V(31) + V(32) - V(33) = " +
                            Num(gap) + " between the side feet");
    for (auto [name, value] : {std::pair{"the housing's width V(21)", e(10)},
                               {"the octagonal block's depth V(57)", e(19)},
                               {"the octagonal block's height V(22)", e(14)},
                               {"the top bump's width V(45)", e(9)}})
        RequireThickness(routine, name, value, "length V(13) + V(14)", e(5) + e(6));
    const bool side = oneOf(code, {" 8 ", "1L ", "6L "}), foot = oneOf(code, {" 8 ", "1U ", "6U "});
    if (e(25) == 0 || !(side || foot)) return;
    RequireFeatureSize(routine, "the foot holes", 90, e(25), 0.5, "their radius");
    for (auto [name, apart, bored] :
         {std::tuple{"2 V(89)", 2 * e(24), side}, {"V(92)", e(18), true}, {"V(16)", e(35), foot}})
        if (bored && apart != 0 && !(apart > e(25)))
            Refuse(routine, std::string("the foot holes V(90) = ") + Num(e(25)) + " " + name + " = " + Num(apart) +
                                " apart run into each other");
}

}  // namespace

// The chamfers (V56 - V52)/2 at the body's lower corners and the steps V13 - V56 on its side face
// keep the outline's corners in order only with V52 < V56 <= V13; views 2 and 7 draw the housing's
// lower edge at the depth V56 between the same lines.
void RefuseChamferSize(const char* routine, double v56, double v52, double v13) {
    if (!(v56 > v52 && v56 <= v13))
        Refuse(routine, "the chamfer size V(56) = " + Num(v56) + " must lie above the inner wall V(52) = " + Num(v52) +
                            " and not beyond the side face V(13) = " + Num(v13));
}

void RefuseGh6Solid13Size(const Values& e, std::string_view code) {
    RefuseChamferSize("IVTUGH6KT_SOLID13", e(27), e(33), e(5));
    checkGh6Solid13Domain(e, code);
}

namespace {

// The body's and the octagonal block's outlines, which must not cross themselves.
void checkGh6Solid13Outlines(const Values& e) {
    const char* routine = "IVTUGH6KT_SOLID13";
    const auto& E = kGh6Solid13Elements;
    RequireOutline(routine, simplified::PieceOf(e, E, "the body", {11, 12, 42, 41, 13, 14, 46, 43, 45, 34, 35, 54,
                                                                   55, 47, 50, 53, 56, 36, 31, 32, 33, 52, 57}),
                   bodyOutline(e));
    RequireOutline(routine, simplified::PieceOf(e, E, "the octagonal block", {21, 23, 25, 22, 24, 84}),
                   octagonOutline(e));
}

}  // namespace

int32_t IVTUGH6KT_SOLID13(const Values& e, std::string_view code) {
    RefuseGh6Solid13Size(e, code);
    checkGh6Solid13Outlines(e);
    const double zm = -e(12) / 2;
    build3d::SolidFrame front(kX, kZ, {0, 0, e(10) / 2 - e(12) / 2});
    const int32_t outline = simplified::outline(front, bodyOutline(e));
    int32_t body = simplified::extrude(front, outline, -1, e(10));
    build3d::SolidFrame end(kY, kX, {e(6), 0, zm});
    const int32_t octagon = simplified::outline(end, octagonOutline(e));
    const int32_t block = simplified::extrude(end, octagon, -1, e(19));
    // Holes of no size are left out (IVTUGH6KT passes their sizes as 0).
    if (e(25) > 0) {
        if (oneOf(code, {" 8 ", "1L ", "6L "}))
            body = bore(body, kY, kX,
                        {{-e(5) + e(28), e(24), zm - e(18) / 2},
                         {-e(5) + e(28), e(24), zm + e(18) / 2},
                         {-e(5) + e(28), -e(24), zm - e(18) / 2},
                         {-e(5) + e(28), -e(24), zm + e(18) / 2}},
                        e(25), e(28));
        if (oneOf(code, {" 8 ", "1U ", "6U "}))
            body = bore(body, kZ, kY,
                        {{e(35) / 2, -e(1) + e(28), zm - e(18) / 2},
                         {e(35) / 2, -e(1) + e(28), zm + e(18) / 2},
                         {-e(35) / 2, -e(1) + e(28), zm - e(18) / 2},
                         {-e(35) / 2, -e(1) + e(28), zm + e(18) / 2}},
                        e(25), e(28));
    }
    return simplified::gatherAll("IVTUGH6KT_SOLID13", {{"octagonal block", block}, {"body", body}});
}

int32_t IVTUGH6KT_SOLID13_PART1(const Values& f, std::string_view code, int32_t copy) {
    const char* routine = "IVTUGH6KT_SOLID13_PART1";
    if (f(14) == 0) Refuse(routine, "the number of holes V(19) is 0: their pitch 360/V(19) does not exist");
    if (!(std::fabs(f(7)) < f(3) / 2))
        Refuse(routine,
               "the flat at V(28) = " + Num(f(7)) + " does not cut the plate of diameter V(29) = " + Num(f(3)));
    if (!(f(5) < f(3)))
        Refuse(routine, "the slabs V(26) = " + Num(f(5)) + " are not narrower than the plate V(29) = " + Num(f(3)));
    const bool full = copy == 1 ? oneOf(code, {"7VH", " 8 ", "7V "}) : oneOf(code, {"7VH", " 8 ", "7H "});
    const double T0 = (f(8) - f(9)) / 2, T = full ? T0 - f(10) : T0, zp = full ? -f(10) : 0;
    const double alpha = 360 / f(14) * 0.5 * kDegToRad, hs = std::sin(alpha) * f(2) / 2,
                 hc = std::cos(alpha) * f(2) / 2;
    const double w7 = std::sqrt(f(3) * f(3) / 4 - f(7) * f(7)), g = std::sqrt(f(3) * f(3) / 4 - f(5) * f(5) / 4);
    const auto& E = kGh6Solid13Part1Elements;
    const std::vector<std::pair<double, double>> sixCorners{{-f(13), -g}, {-T0 + kSingle0p2, -g}, {-T0 + kSingle0p2, g},
                                                            {-f(13), g},  {-T0, f(4) / 2},        {-T0, -f(4) / 2}},
        threeCorners{{-f(13), g}, {-T0, f(4) / 2}, {-T0, g}},
        wedgeCorners{{f(7), -T0}, {f(7), -f(13)}, {f(11) - f(12), -T0}};
    RequireOutline(routine, simplified::PieceOf(f, E, "the six-corner slab", {62, 29, 26, 20, 21, 27}), sixCorners);
    RequireOutline(routine, simplified::PieceOf(f, E, "the three-corner slab", {62, 29, 26, 20, 21, 27}), threeCorners);
    RequireOutline(routine, simplified::PieceOf(f, E, "the wedge", {28, 20, 21, 62, 41, 11}), wedgeCorners);
    for (auto [name, value] : {std::pair{"the collar's diameter V(16)", f(1)},
                               {"the slabs' width V(26)", f(5)},
                               {"the plate's thickness (V(20) - V(21))/2 less a full flange's collar V(17)", T},
                               {"the wedge's width 2 sqrt(V(29)^2/4 - V(28)^2)", 2 * w7}})
        RequireThickness(routine, name, value, "plate's diameter V(29)", f(3));
    // The holes of a full flange: big enough for the kernel (of no size: none) and inside the plate,
    // below its flat.
    const bool holed = full && f(6) != 0;
    if (holed) RequireFeatureSize(routine, "the holes", 18, f(6), 0.5, "their radius");
    const double reach = std::hypot(hs, hc) + f(6) / 2, top = std::max(hc, 0.0) + f(6) / 2;
    if (holed && !(reach < f(3) / 2 && top < f(7)))
        Refuse(routine, "the holes V(18) = " + Num(f(6)) + " on the circle V(15) = " + Num(f(2)) +
                            " do not lie inside the plate of diameter V(29) = " + Num(f(3)) +
                            " below its flat V(28) = " + Num(f(7)));
    build3d::SolidFrame base(kX, kZ, {0, 0, 0});
    const int32_t collar = simplified::extrude(base, build3d::surface(simplified::circleContour(base, f(1))), -1,
                                               f(10) + simplified::kBeyond);
    build3d::SolidFrame face(kX, kZ, {0, 0, zp});
    std::vector<int32_t> holes;
    const std::vector<build3d::Planar> centres{{-hs, hc},       {hs, hc},   {-f(2) / 2, 0.0},
                                               {f(2) / 2, 0.0}, {-hs, -hc}, {hs, -hc}};
    // The six holes lie at the pitch's half angle either side of the y axis and on the x axis: at
    // one or two holes to the circle, or a pitch too fine for the holes, they run into each other.
    if (holed && !build3d::holesApart(centres, f(6)))
        Refuse(routine, "the holes V(18) = " + Num(f(6)) + " at the pitch 360/V(19) = " + Num(360 / f(14)) +
                            " degrees on the circle V(15) = " + Num(f(2)) + " run into each other");
    if (holed)
        for (const build3d::Planar& c : centres) holes.push_back(simplified::circleContour(face, f(6), c.u, c.v));
    const int32_t J1 = face.point(w7, f(7)), J2 = face.point(-w7, f(7));
    const int32_t rim = build3d::contour({face.arc(0, 0, J2, J1), build3d::line(J2, J1)});
    const int32_t plate = simplified::extrude(face, build3d::surface(rim, holes), -1, T);

    build3d::SolidFrame level(kZ, kY, {0, -f(5) / 2, 0});
    const int32_t six = simplified::extrude(level, simplified::outline(level, sixCorners), 1, f(5));
    build3d::SolidFrame below(kZ, kX, {-f(5) / 2, 0, 0});
    const int32_t three = simplified::extrude(below, simplified::outline(below, threeCorners), 1, f(5));
    build3d::SolidFrame flat(kY, kX, {-w7, 0, 0});
    const int32_t wedge = simplified::extrude(flat, simplified::outline(flat, wedgeCorners), 1, 2 * w7);
    return simplified::gatherAll(routine, {{"collar", collar},
                                           {"plate", plate},
                                           {"six-corner slab", six},
                                           {"three-corner slab", three},
                                           {"wedge", wedge}});
}

}  // namespace tivrend::tu
