// The simplified models of the gear units IVTUGH6KT and IVTUGH7KT, in absolute coordinates. The
// housing: the body as one outline with its feet swept through the width, the foot holes bored by
// the arrangement code, and the octagonal block at the +x end. The end flange: a collar, a plate
// cut by a flat at the top with six holes in its full variant, two slabs and a wedge.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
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

// The side face x = -V13 steps by V13 - V56 from the side feet towards each other: a lower edge V56
// beyond the side face makes no step, and steps that would pass each other meet halfway in the gap
// V31 + V32 - V33 between the feet.
double sideStep(const Values& e) {
    const double gap = e(30) + e(31) - e(32);
    return std::clamp(e(5) - e(27), 0.0, std::max(gap, 0.0) / 2);
}

// The body's outline in the plane of the housing's front face, feet included.
// The step at y = V47 rises at 45 degrees to the top edge at the top pad's side x = V14 - V46; a
// top edge below the step (deep feet V11) leaves the step running on to the pad's side, down which
// the outline goes past the top edge.
Corners bodyOutline(const Values& e) {
    const double xs = e(6) - e(7), x0 = e(6) - e(19), top = e(4) - e(1);
    const double step = sideStep(e);
    // The right part's side x = V14 - V57 rises to its corner at y = V50, from which the outline goes
    // up at 45 degrees to the step at y = V47; a corner at or above the step ends the side on the
    // step itself.
    const double rightCorner = std::min(e(23), e(22));
    // Between the bottom feet the outline rises at 45 degrees from their inner edges to the
    // underside y = -V55; feet so deep that the two rises meet below it end in their meeting point.
    const double left = e(1) - e(16) - e(21) + e(29) / 2, right = -e(1) + e(17) + e(21) - e(29) / 2;
    const double xm = (e(17) - e(16)) / 2, ym = -e(1) + (e(17) + e(16) - e(29)) / 2;
    const std::pair<double, double> between[2] = {left <= right ? std::pair{left, -e(21)} : std::pair{xm, ym},
                                                  left <= right ? std::pair{right, -e(21)} : std::pair{xm, ym}};
    // Below the lower side foot the outline slopes by the step from the side face x = -V13 to the
    // side corners at x = -V53 and runs down them to the lower chamfer. A slope that would pass
    // below the chamfer's start (a long step, a low foot) ends on the chamfer's level, from where
    // the outline runs along it to the corner line.
    // The lower corners' chamfers (V56 - V52)/2: a chamfer size V56 at or below the inner wall V52
    // leaves sharp corners.
    // The left part ends at the feet's underside -V11 where the underside beside the feet -V54 lies
    // below it (as the detailed body and views 2 and 7 do): only the right part reaches down past
    // the feet, under the right foot.
    const double low = std::min(e(20), e(1));
    const double chamfer = std::max(e(27) / 2 - e(33) / 2, 0.0);
    const double footBottom = -e(31) - e(32) / 2, chamferTop = -low + chamfer;
    std::pair<double, double> corner{-e(26), footBottom - step};
    if (corner.second < chamferTop && footBottom > chamferTop)
        corner = {-e(5) + (e(5) - e(26)) * (footBottom - chamferTop) / step, chamferTop};
    // A lower side foot reaching down to the chamfer's start or past it leaves no room for the slope
    // and the corner line: the outline runs from the foot's bottom corner level to the chamfer, which
    // starts there.
    const bool footOverChamfer = footBottom <= chamferTop && footBottom > -low + kKernelTolerance;
    if (footOverChamfer) corner = {-e(26) + (chamferTop - footBottom), footBottom};
    // One reaching down to the underside -V54 or below it, above the left bottom foot's underside,
    // leaves no room for the lower corner either: the outline runs in from the foot's bottom corner
    // to the left bottom foot's 45-degree flank, where the side face lies outside the flank.
    const double flankTop = -e(1) - e(16) + low - e(29) / 2, atFlank = flankTop + (-low - footBottom);
    const bool footOnFlank = !footOverChamfer && footBottom <= -low + kKernelTolerance &&
                             footBottom > -e(1) + kKernelTolerance && atFlank > -e(5) + kKernelTolerance;
    if (footOnFlank) corner = {atFlank, footBottom};
    Corners outline = {{e(1) + e(17) - e(20) + e(29) / 2, -e(20)},
                       {x0 - chamfer, -e(20)},
                       {x0, -e(20) + chamfer},
                       {x0, rightCorner},
                       {x0 - e(22) + rightCorner, e(22)},
                       {top >= e(22) ? top + xs - e(22) : xs, e(22)},
                       {xs, e(4) - e(1)},
                       {xs, e(3) - e(1)},
                       {xs - e(9) / 2 + e(8) / 2, e(2) - e(1)},
                       {xs - e(9) / 2 - e(8) / 2, e(2) - e(1)},
                       {xs - e(9), e(3) - e(1)},
                       {xs - e(9), e(4) - e(1)},
                       {-e(5), e(4) - e(1)},
                       {-e(5), e(30) - e(32) / 2},
                       {-e(5), e(30) - e(32) / 2 - step},
                       {-e(5), step - e(31) + e(32) / 2},
                       {-e(5), -e(31) + e(32) / 2},
                       {-e(5), -e(31) - e(32) / 2},
                       corner,
                       footOverChamfer || footOnFlank ? corner : std::pair{-e(26), chamferTop},
                       footOnFlank ? corner : std::pair{-e(26) + chamfer, -low},
                       footOnFlank ? corner : std::pair{flankTop, -low},
                       {-e(16) - e(29) / 2, -e(1)},
                       {-e(16) + e(29) / 2, -e(1)},
                       between[0],
                       between[1],
                       {e(17) - e(29) / 2, -e(1)},
                       {e(17) + e(29) / 2, -e(1)}};
    // A boss wider at its top V43 than the pad V45 it stands in leans out over the pad's sides: where
    // its sides pass outside the pad's corners on the top edge they meet the 45-degree rise on the
    // right and the top edge on the left, and the pad's sides are inside the boss.
    const double pad = e(3) - e(1), boss = e(2) - e(1), lean = (e(8) - e(9)) / 2;
    if (lean > 0 && top > pad && boss > top) {
        const double reach = lean * (top - pad) / (boss - pad);
        const auto [x6, y6] = outline[5];
        // The right side x = xs + lean (y - pad)/(boss - pad) against the rise from (x6, y6) to (xs, top).
        const double k = lean / (boss - pad), m = (x6 - xs) / (y6 - top);
        const double y = (x6 - m * y6 - xs + k * pad) / (k - m);
        if (y6 < top && y > y6 && y < top) {
            outline[6] = {xs + k * (y - pad), y};
            outline[7] = outline[6];
        }
        if (xs - e(9) - reach > -e(5)) {
            outline[10] = {xs - e(9) - reach, top};
            outline[11] = outline[10];
        }
    }
    // A top pad reaching left past the side face x = -V13, its floor not below the upper side foot's
    // top: the boss's left side, slanting from its top down to the pad's left corner, meets the face
    // first; the pad's part beyond it and the body's corner above are cut away, and the side face
    // rises straight to that side (as the detailed body's does).
    const double bossLeft = xs - e(9) / 2 - e(8) / 2, padLeft = xs - e(9);
    if (outline[10] == std::pair{padLeft, pad} && padLeft < -e(5) - kKernelTolerance &&
        bossLeft > -e(5) + kKernelTolerance && top > pad) {
        const double y = boss + (pad - boss) * (-e(5) - bossLeft) / (padLeft - bossLeft);
        std::fill(outline.begin() + 10, outline.begin() + 13, std::pair{-e(5), y});
    }
    // A top edge below both the step V47 and the pad leaves the pad's right side rising straight
    // from the pad to the step, past the top edge's corner (which would run it back over itself).
    if (top < std::min(e(22), pad)) outline[6] = outline[5];
    // A left bottom foot whose 45-degree flank reaches the underside -V54 only outside the side face
    // x = -V13 meets the side face first, below the lower side foot: where the lower corner (slope,
    // side corners, chamfer) lies wholly inside the face and above the flank, the flank ends on the
    // side face and the lower corner lies inside the body.
    const double footOuter = -e(16) - e(29) / 2, flankAtFace = -e(1) + footOuter + e(5);
    auto aboveFlank = [&](std::pair<double, double> p) {
        return p.first >= -e(5) - kKernelTolerance && p.first + p.second >= footOuter - e(1) - kKernelTolerance;
    };
    if (flankTop < -e(5) && flankAtFace < footBottom - kKernelTolerance && flankAtFace > -e(1) + kKernelTolerance &&
        std::all_of(outline.begin() + 18, outline.begin() + 21, aboveFlank))
        std::fill(outline.begin() + 18, outline.begin() + 22, std::pair{-e(5), flankAtFace});
    // A slope ended on the corner line itself (side corners in the side face) leaves one corner.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    // A corner the outline runs out to and straight back from along one line (a slope ended on the
    // underside's level inside sharp side corners beyond the side face) encloses nothing.
    simplified::DropSpikes(outline);
    // A piece standing out past another (a foot below the underside beside it, a boss leaning out
    // over the top pad's sides) overlaps it: the body is the area they cover together.
    simplified::MergeOverlaps(outline);
    return outline;
}

// Whether the floor y of a bottom hole x +- r lies on a horizontal stretch of the body's outline.
bool floorOnUnderside(const Corners& outline, double x, double r, double y) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [x1, y1] = outline[i];
        const auto [x2, y2] = outline[(i + 1) % outline.size()];
        if (std::fabs(y1 - y) <= kKernelTolerance && std::fabs(y2 - y) <= kKernelTolerance &&
            std::min(x1, x2) < x + r - kKernelTolerance && std::max(x1, x2) > x - r + kKernelTolerance)
            return true;
    }
    return false;
}

// The octagonal block's outline in the plane of the +x end.
Corners octagonOutline(const Values& e) {
    const double yo = -(e(13) + e(34));
    const double u1 = yo + e(14) / 2 + e(15) / 2, u2 = yo + e(14) / 2 - e(15) / 2;
    return {{u1, e(10) / 2},  {yo + e(14), e(11) / 2}, {yo + e(14), -e(11) / 2}, {u1, -e(10) / 2},
            {u2, -e(10) / 2}, {yo, -e(11) / 2},        {yo, e(11) / 2},          {u2, e(10) / 2}};
}

// The foot holes the arrangement code bores: not those whose places in the detailed model, V(89)
// from the middle, lie wholly beside their foot (the bottom one about V(35), the side one about
// -V(32)); the detailed model and views 2 and 7 go without those, and so does this model.
// Nor those V(92) apart so far that they lie wholly past the feet's ends.
bool holesPastEnds(const Values& e) { return e(25) > 0 && Gh7FootHolesPastEnds(e(18), e(25), e(10)); }
bool sideHolesBored(const Values& e, std::string_view code) {
    return oneOf(code, {" 8 ", "1L ", "6L "}) && !Gh7FootHolesBeside(e(24), e(25), e(31), e(32)) && !holesPastEnds(e);
}
bool bottomHolesBored(const Values& e, std::string_view code) {
    return oneOf(code, {" 8 ", "1U ", "6U "}) && !Gh7FootHolesBeside(e(24), e(25), e(17), e(29)) && !holesPastEnds(e);
}

// The thicknesses of the housing's pieces, and its foot holes (of no size: none): big
// enough for the kernel and apart from each other (holes at the same place are one).
void checkGh6Solid13Domain(const Values& e, std::string_view code) {
    const char* routine = "IVTUGH6KT_SOLID13";
    for (auto [name, value] : {std::pair{"the housing's width V(21)", e(10)},
                               {"the octagonal block's depth V(57)", e(19)},
                               {"the octagonal block's height V(22)", e(14)},
                               {"the top bump's width V(45)", e(9)}})
        RequireThickness(routine, name, value, "length V(13) + V(14)", e(5) + e(6));
    const bool side = sideHolesBored(e, code), foot = bottomHolesBored(e, code);
    if (e(25) == 0 || !(side || foot)) return;
    RequireFeatureSize(routine, "the foot holes", 90, e(25), 0.5, "their radius");
    for (auto [name, apart, bored] :
         {std::tuple{"2 V(89)", 2 * e(24), side}, {"V(92)", e(18), side || foot}, {"V(16)", e(35), foot}})
        if (bored && apart != 0 && !(apart > e(25)))
            Refuse(routine, std::string("the foot holes V(90) = ") + Num(e(25)) + " " + name + " = " + Num(apart) +
                                " apart run into each other");
    // A bottom hole at x = +-V(16)/2 beside its foot may end inside the body (where the underside
    // between the feet lies below them): a cavity, which the model's file holds inside out.
    if (foot) {
        std::vector<build3d::Planar> body;
        for (auto [x, y] : bodyOutline(e)) body.push_back({x, y});
        const double r = e(25) / 2, top = -e(1) + e(28), bottom = -e(1) - 0.1;
        for (double x : {e(35) / 2, -e(35) / 2})
            if (build3d::polygonInOutline(body, {{x - r, bottom}, {x + r, bottom}, {x + r, top}, {x - r, top}},
                                          kKernelTolerance))
                Refuse(routine, "the bottom feet's hole V(90) = " + Num(e(25)) + " at x = " + Num(x) +
                                    " (V(16)/2 = " + Num(e(35) / 2) + "), bored V(91) = " + Num(e(28)) +
                                    " up from the feet's underside -V(11) = " + Num(-e(1)) +
                                    ", lies inside the body beside the feet (V(34) = " + Num(e(16)) +
                                    ", V(35) = " + Num(e(17)) + ", V(36) = " + Num(e(29)) +
                                    ", the underside between them -V(55) = " + Num(-e(21)) +
                                    "): it would be a closed cavity");
    }
}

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

void RefuseGh6Solid13Size(const Values& e, std::string_view code) {
    checkGh6Solid13Domain(e, code);
    checkGh6Solid13Outlines(e);
}

bool Gh6Solid13BodyMeets(const Values& e, double x1, double x2, double y1, double y2) {
    // The body's outline clipped by the box, side by side of the box; what is left has an area
    // where the two overlap.
    std::vector<std::pair<double, double>> clipped = bodyOutline(e);
    auto clip = [&](auto inside, auto cross) {
        std::vector<std::pair<double, double>> kept;
        for (size_t i = 0; i < clipped.size(); ++i) {
            const auto p = clipped[i], q = clipped[(i + 1) % clipped.size()];
            if (inside(p)) kept.push_back(p);
            if (inside(p) != inside(q)) kept.push_back(cross(p, q));
        }
        clipped = kept;
    };
    auto atX = [](double x) {
        return [x](std::pair<double, double> p, std::pair<double, double> q) {
            return std::pair{x, p.second + (q.second - p.second) * (x - p.first) / (q.first - p.first)};
        };
    };
    auto atY = [](double y) {
        return [y](std::pair<double, double> p, std::pair<double, double> q) {
            return std::pair{p.first + (q.first - p.first) * (y - p.second) / (q.second - p.second), y};
        };
    };
    clip([x1](std::pair<double, double> p) { return p.first > x1; }, atX(x1));
    clip([x2](std::pair<double, double> p) { return p.first < x2; }, atX(x2));
    clip([y1](std::pair<double, double> p) { return p.second > y1; }, atY(y1));
    clip([y2](std::pair<double, double> p) { return p.second < y2; }, atY(y2));
    double area = 0;
    for (size_t i = 0; i < clipped.size(); ++i) {
        const auto p = clipped[i], q = clipped[(i + 1) % clipped.size()];
        area += p.first * q.second - q.first * p.second;
    }
    return std::fabs(area) / 2 > kKernelTolerance * std::max(x2 - x1, y2 - y1);
}

int32_t IVTUGH6KT_SOLID13(const Values& e, std::string_view code) {
    RefuseGh6Solid13Size(e, code);
    const double zm = -e(12) / 2;
    build3d::SolidFrame front(kX, kZ, {0, 0, e(10) / 2 - e(12) / 2});
    const int32_t outline = simplified::outline(front, bodyOutline(e));
    int32_t body = simplified::extrude(front, outline, -1, e(10));
    build3d::SolidFrame end(kY, kX, {e(6), 0, zm});
    const int32_t octagon = simplified::outline(end, octagonOutline(e));
    const int32_t block = simplified::extrude(end, octagon, -1, e(19));
    // Holes of no size are left out (IVTUGH6KT passes their sizes as 0).
    if (e(25) > 0) {
        const std::string holeSize = "the foot holes V(90) = " + Num(e(25)) + " at V(89) = " + Num(e(24));
        if (oneOf(code, {" 8 ", "1U ", "6U ", "1L ", "6L "}) && holesPastEnds(e))
            build3d::optionalPiece("the feet's holes",
                                   "the foot holes V(90) = " + Num(e(25)) + " V(92) = " + Num(e(18)) +
                                       " apart lie past the feet's ends across the housing's width V(21) = " +
                                       Num(e(10)) + ": V(92)/2 - V(90)/2 is not below V(21)/2",
                                   [] { return int32_t{0}; });
        else if (oneOf(code, {" 8 ", "1U ", "6U "}) && !bottomHolesBored(e, code))
            build3d::optionalPiece("the bottom feet's holes",
                                   holeSize + " lie beside the bottom foot about V(35) = " + Num(e(17)) + ", V(36) = " +
                                       Num(e(29)) + " wide: |V(89) - V(35)| is not below V(36)/2 + V(90)/2",
                                   [] { return int32_t{0}; });
        if (oneOf(code, {" 8 ", "1L ", "6L "}) && !holesPastEnds(e) && !sideHolesBored(e, code))
            build3d::optionalPiece("the side feet's holes",
                                   holeSize + " lie beside the side foot about V(32) = " + Num(e(31)) + ", V(33) = " +
                                       Num(e(32)) + " wide: |V(89) - V(32)| is not below V(33)/2 + V(90)/2",
                                   [] { return int32_t{0}; });
        if (sideHolesBored(e, code))
            body = bore(body, kY, kX,
                        {{-e(5) + e(28), e(24), zm - e(18) / 2},
                         {-e(5) + e(28), e(24), zm + e(18) / 2},
                         {-e(5) + e(28), -e(24), zm - e(18) / 2},
                         {-e(5) + e(28), -e(24), zm + e(18) / 2}},
                        e(25), e(28));
        if (bottomHolesBored(e, code)) {
            // A hole whose floor lies on a stretch of the body's underside (beside a foot, below a
            // chamfer that reaches in over it) runs through the foot: it starts 0.1 above that face,
            // as it ends 0.1 below the feet, so that the cut leaves no face lying in the body's.
            const Corners outline = bodyOutline(e);
            const double top = -e(1) + e(28);
            for (double x : {e(35) / 2, -e(35) / 2}) {
                const double lift = floorOnUnderside(outline, x, e(25) / 2, top) ? simplified::kBeyond : 0;
                body = bore(body, kZ, kY, {{x, top + lift, zm - e(18) / 2}, {x, top + lift, zm + e(18) / 2}}, e(25),
                            e(28) + lift);
            }
        }
    }
    return simplified::gatherAll("IVTUGH6KT_SOLID13", {{"octagonal block", block}, {"body", body}});
}

namespace {

// The end flange of the simplified model as one copy builds it, after the checks that it can: the
// full variant (collar and holes) by the code and the copy, the plate's flat, the holes and the
// outlines of the slabs and the wedge.
struct Flange13 {
    bool cut, full, plate, holed, beyond, slabs, wedge;
    // Why the plate, the slabs or the wedge are left out, for the model's message (empty while they
    // are built).
    std::string plateOut, slabsOut, wedgeOut;
    double T0, T, zp, w7;
    std::vector<std::pair<double, double>> sixCorners, threeCorners, wedgeCorners;
    std::vector<build3d::Planar> centres;
    // Which of the six holes are holes of the plate's face, and which notch it across its rim or flat.
    std::vector<bool> faceHoles, cutHoles;
};

Flange13 flange13Of(const Values& f, std::string_view code, int32_t copy) {
    const char* routine = "IVTUGH6KT_SOLID13_PART1";
    if (f(14) == 0) Refuse(routine, "the number of holes V(19) is 0: their pitch 360/V(19) does not exist");
    // A flat at or above the plate's top cuts nothing: the plate stays round and has no wedge on it.
    // Below the plate's bottom it would cut the whole plate away.
    if (!(f(7) > -f(3) / 2))
        Refuse(routine, "the flat at V(28) = " + Num(f(7)) + " cuts away the whole plate of diameter V(29) = " +
                            Num(f(3)) + ": it must lie above -V(29)/2");
    if (!(f(5) < f(3)))
        Refuse(routine, "the slabs V(26) = " + Num(f(5)) + " are not narrower than the plate V(29) = " + Num(f(3)));
    Flange13 x{};
    x.cut = f(7) < f(3) / 2;
    x.full = copy == 1 ? oneOf(code, {"7VH", " 8 ", "7V "}) : oneOf(code, {"7VH", " 8 ", "7H "});
    x.T0 = (f(8) - f(9)) / 2;
    x.T = x.full ? x.T0 - f(10) : x.T0;
    x.zp = x.full ? -f(10) : 0;
    x.plateOut = x.full ? Gh67FullPlateOut(f(10), x.T0, f(3)) : std::string();
    x.plate = x.plateOut.empty();
    const double T0 = x.T0;
    const double alpha = 360 / f(14) * 0.5 * kDegToRad, hs = std::sin(alpha) * f(2) / 2,
                 hc = std::cos(alpha) * f(2) / 2;
    x.w7 = x.cut ? std::sqrt(f(3) * f(3) / 4 - f(7) * f(7)) : 0.0;
    const double g = std::sqrt(f(3) * f(3) / 4 - f(5) * f(5) / 4);
    const auto& E = kGh6Solid13Part1Elements;
    x.sixCorners = {{-f(13), -g}, {-T0 + kSingle0p2, -g}, {-T0 + kSingle0p2, g},
                    {-f(13), g},  {-T0, f(4) / 2},        {-T0, -f(4) / 2}};
    x.threeCorners = {{-f(13), g}, {-T0, f(4) / 2}, {-T0, g}};
    x.wedgeCorners = {{f(7), -T0}, {f(7), -f(13)}, {f(11) - f(12), -T0}};
    // The slabs reach from the plate's edge, g off the axis, out to V(27)/2 at the housing's face: a
    // plate that reaches as far holds them whole, and they are left out. Each slab rises from its
    // outer corner on the plate's rim, V(62) behind the plate's front, to the housing's width at the
    // housing face T0 behind it; the wedge rises from there, on the flat, to the housing's top. With
    // that corner at or past the face nothing of them lies before the face, where the housing is:
    // they are left out.
    const bool beforeFace = f(13) < T0;
    auto pastFace = [&](const char* corners, const char* lie, const char* them) {
        return std::string(corners) + " V(62) = " + Num(f(13)) + " behind the flange's front " + lie +
               " at or past the housing face (V(20) - V(21))/2 = " + Num(T0) + ": nothing of " + them +
               " lies before it";
    };
    x.slabs = g < f(4) / 2 && beforeFace;
    if (!(g < f(4) / 2))
        x.slabsOut = "the plate V(29) = " + Num(f(3)) +
                     " holds them: sqrt(V(29)^2 - V(26)^2)/2 reaches V(27)/2 = " + Num(f(4) / 2);
    else if (!beforeFace)
        x.slabsOut = pastFace("their outer corners", "lie", "them");
    if (x.slabs) {
        RequireOutline(routine, simplified::PieceOf(f, E, "the six-corner slab", {62, 29, 26, 20, 21, 27}),
                       x.sixCorners);
        RequireOutline(routine, simplified::PieceOf(f, E, "the three-corner slab", {62, 29, 26, 20, 21, 27}),
                       x.threeCorners);
    }
    // The slabs and the wedge stand on the housing face also where the plate is left out. The wedge
    // rises from the flat to the housing's top: a top at the flat leaves it no height.
    const double top = f(11) - f(12);
    const bool flatTop = std::fabs(top - f(7)) <= kKernelTolerance;
    x.wedge = x.cut && beforeFace && !flatTop;
    if (!x.cut)
        x.wedgeOut = "its flat V(28) = " + Num(f(7)) + " at or above the plate's top V(29)/2 = " + Num(f(3) / 2);
    else if (!beforeFace)
        x.wedgeOut = pastFace("its outer corner", "lies", "it");
    else if (flatTop)
        x.wedgeOut = "the housing's top V(41) - V(11) = " + Num(top) + " at its flat V(28) = " + Num(f(7)) +
                     " leaves it no height";
    if (x.wedge)
        RequireOutline(routine, simplified::PieceOf(f, E, "the wedge", {28, 20, 21, 62, 41, 11}), x.wedgeCorners);
    // A full flange's plate is checked as it is built or left out (Gh67FullPlateOut); its collar then
    // runs the flange's whole depth to the housing face.
    for (auto [name, value] : {std::pair{"the collar's diameter V(16)", f(1)},
                               {"the slabs' width V(26)", f(5)},
                               {x.full ? "the full flange's depth to the housing face (V(20) - V(21))/2"
                                       : "the plate's thickness (V(20) - V(21))/2",
                                x.T0},
                               {"the wedge's width 2 sqrt(V(29)^2/4 - V(28)^2)", x.cut ? 2 * x.w7 : f(3)}})
        RequireThickness(routine, name, value, "plate's diameter V(29)", f(3));
    // The holes of a full flange: big enough for the kernel (of no size: none).
    // Holes on a circle so wide that they lie wholly outside the plate bore nothing: the flange goes
    // without them (as the detailed flange goes without them and their bolts).
    x.beyond = x.full && x.plate && f(6) > 0 && Gh67FlangeHolesBeyondRim(f(2), f(6), f(3));
    x.holed = x.full && x.plate && f(6) != 0 && !x.beyond;
    if (x.holed) RequireFeatureSize(routine, "the holes", 18, f(6), 0.5, "their radius");
    x.centres = {{-hs, hc}, {hs, hc}, {-f(2) / 2, 0.0}, {f(2) / 2, 0.0}, {-hs, -hc}, {hs, -hc}};
    // Each hole lies wholly inside the plate (a hole of its face), across its rim or its flat (it
    // notches the plate and is cut out of it) or wholly off it (it bores nothing). The detailed
    // flange has its six holes at 60-degree steps from +x, this one by the pitch: a hole of either
    // touching the rim or the flat (Gh67FlangeHoleOnPlate) is refused in every code.
    const double r = f(6) / 2;
    x.cutHoles.assign(x.centres.size(), false);
    x.faceHoles.assign(x.centres.size(), false);
    // All lie on one circle: they touch the rim all at once.
    if (x.holed) RefuseGh67FlangeHolesOnRim(routine, f(2), f(6), f(3));
    for (size_t i = 0; x.holed && i < x.centres.size(); ++i) {
        const build3d::Planar c = x.centres[i];
        const FlangeHole on = Gh67FlangeHoleOnPlate(c.u, c.v, f(6), f(3));
        if (on == FlangeHole::outside || (x.cut && c.v - r >= f(7))) continue;
        if (x.cut && std::fabs(c.v + r - f(7)) <= kKernelTolerance)
            Refuse(routine, "the holes V(18) = " + Num(f(6)) + " on the circle V(15) = " + Num(f(2)) +
                                " touch the plate's flat V(28) = " + Num(f(7)) +
                                " from below: they would leave it a wall of no thickness there");
        (on == FlangeHole::inside && (!x.cut || c.v + r < f(7)) ? x.faceHoles : x.cutHoles)[i] = true;
    }
    // The kernel gives the rim of a plate cut at its flat, the arc below the flat, as many equal sides
    // as the arc's whole share of a circle's 20 allows: a hole of its face reaching past those sides'
    // inner circle may cross one (the plate was not built). Such a hole is cut out of the plate as a
    // notching one is, the plate then round with its facets, the block above the flat cut away.
    if (x.cut && x.holed) {
        const double span = 180 + 2 * std::atan2(f(7), x.w7) / kDegToRad;
        const int sides = std::max(1, static_cast<int>(20 * span / 360));
        const double inner = f(3) / 2 * std::cos(span / (2 * sides) * kDegToRad);
        for (size_t i = 0; i < x.centres.size(); ++i)
            if (x.faceHoles[i] && std::hypot(x.centres[i].u, x.centres[i].v) + r > inner - kKernelTolerance) {
                x.faceHoles[i] = false;
                x.cutHoles[i] = true;
            }
    }
    // With some holes notching the plate all are cut out of it: the kernel's plate with the others as
    // holes of its face (its rim's arc a polygon of its own) may not close beside the notches.
    if (std::find(x.cutHoles.begin(), x.cutHoles.end(), true) != x.cutHoles.end()) {
        for (size_t i = 0; i < x.centres.size(); ++i) x.cutHoles[i] = x.cutHoles[i] || x.faceHoles[i];
        x.faceHoles.assign(x.centres.size(), false);
    }
    // The six holes lie at the pitch's half angle either side of the y axis and on the x axis: at
    // one or two holes to the circle, or a pitch too fine for the holes, they run into each other.
    if (x.holed && !build3d::holesApart(x.centres, f(6)))
        Refuse(routine, "the holes V(18) = " + Num(f(6)) + " at the pitch 360/V(19) = " + Num(360 / f(14)) +
                            " degrees on the circle V(15) = " + Num(f(2)) + " run into each other");
    return x;
}

}  // namespace

void RefuseGh6Solid13Part1Size(const Values& f, std::string_view code) {
    for (int32_t copy : {1, 2}) flange13Of(f, code, copy);
}

namespace {

// The plate of one copy: round or cut at its flat, with the holes of its face and those that notch
// it cut out of it.
int32_t plate13(const Values& f, const Flange13& x, int32_t copy) {
    build3d::SolidFrame face(kX, kZ, {0, 0, x.zp});
    std::vector<int32_t> holes;
    if (x.beyond)
        build3d::optionalPiece(copy == 1 ? "the first flange's bolt holes" : "the second flange's bolt holes",
                               "the holes V(18) = " + Num(f(6)) + " on the circle V(15) = " + Num(f(2)) +
                                   " lie outside the plate V(29) = " + Num(f(3)) + ": V(15) - V(18) reaches V(29)",
                               [] { return int32_t{0}; });
    for (size_t i = 0; i < x.faceHoles.size(); ++i)
        if (x.faceHoles[i]) holes.push_back(simplified::circleContour(face, f(6), x.centres[i].u, x.centres[i].v));
    // A notched plate is the round plate with its holes and, above the flat, a block cut out of it:
    // its rim keeps the round plate's facets, on which the slabs' ends meet it.
    const bool notched = std::find(x.cutHoles.begin(), x.cutHoles.end(), true) != x.cutHoles.end();
    int32_t rim = 0;
    if (x.cut && !notched) {
        const int32_t J1 = face.point(x.w7, f(7)), J2 = face.point(-x.w7, f(7));
        rim = build3d::contour({face.arc(0, 0, J2, J1), build3d::line(J2, J1)});
    } else {
        rim = simplified::circleContour(face, f(3));
    }
    int32_t plate = simplified::extrude(face, build3d::surface(rim, holes), -1, x.T);
    // The holes across the rim or the flat notch the plate: each is cut out of it, from just before
    // its face to just past its back.
    for (size_t i = 0; i < x.cutHoles.size(); ++i)
        if (x.cutHoles[i])
            plate = simplified::cut(
                plate, simplified::hole(
                           build3d::SolidFrame(kX, kZ, {x.centres[i].u, x.centres[i].v, x.zp + simplified::kBeyond}),
                           f(6), x.T + simplified::kBeyond, -1));
    if (x.cut && notched) {
        const double out = f(3) / 2 + 1;
        build3d::SolidFrame before(kX, kZ, {0, 0, x.zp + simplified::kBeyond});
        plate = simplified::cut(
            plate, simplified::extrude(
                       before, simplified::outline(before, {{-out, f(7)}, {out, f(7)}, {out, out}, {-out, out}}), -1,
                       x.T + 2 * simplified::kBeyond));
    }
    return plate;
}

}  // namespace

int32_t IVTUGH6KT_SOLID13_PART1(const Values& f, std::string_view code, int32_t copy) {
    const char* routine = "IVTUGH6KT_SOLID13_PART1";
    const Flange13 x = flange13Of(f, code, copy);
    build3d::SolidFrame base(kX, kZ, {0, 0, 0});
    // Without a plate the collar runs on to the housing face, into which it reaches as it does into
    // the plate.
    const int32_t collar = simplified::extrude(base, build3d::surface(simplified::circleContour(base, f(1))), -1,
                                               (x.plate ? f(10) : x.T0) + simplified::kBeyond);
    const int32_t plate = x.plate ? plate13(f, x, copy) : 0;
    if (!x.plate)
        build3d::optionalPiece(copy == 1 ? "the first flange's plate and its holes"
                                         : "the second flange's plate and its holes",
                               x.plateOut, [] { return int32_t{0}; });
    // Each piece named with the values it is built from, for the message of a piece the kernel did
    // not build.
    const auto& E = kGh6Solid13Part1Elements;
    auto sized = [&](const char* piece, std::initializer_list<int32_t> ks) {
        return simplified::PieceOf(f, E, piece, ks);
    };
    std::vector<Built> solids = {{sized("collar", {16, 20, 21, 17}), collar}};
    if (x.plate) solids.push_back({sized("plate", {29, 28, 20, 21, 17, 18, 15, 19}), plate});
    if (x.slabs) {
        build3d::SolidFrame level(kZ, kY, {0, -f(5) / 2, 0});
        const int32_t six = simplified::extrude(level, simplified::outline(level, x.sixCorners), 1, f(5));
        build3d::SolidFrame below(kZ, kX, {-f(5) / 2, 0, 0});
        const int32_t three = simplified::extrude(below, simplified::outline(below, x.threeCorners), 1, f(5));
        solids.push_back({sized("six-corner slab", {62, 29, 26, 20, 21, 27}), six});
        solids.push_back({sized("three-corner slab", {62, 29, 26, 20, 21, 27}), three});
    } else {
        build3d::optionalPiece(copy == 1 ? "the first flange's slabs" : "the second flange's slabs", x.slabsOut,
                               [] { return int32_t{0}; });
    }
    if (x.wedge) {
        build3d::SolidFrame flat(kY, kX, {-x.w7, 0, 0});
        solids.push_back({sized("wedge", {28, 20, 21, 62, 41, 11, 29}),
                          simplified::extrude(flat, simplified::outline(flat, x.wedgeCorners), 1, 2 * x.w7)});
    } else {
        build3d::optionalPiece(copy == 1 ? "the first flange's wedge" : "the second flange's wedge", x.wedgeOut,
                               [] { return int32_t{0}; });
    }
    return simplified::gatherAll(routine, solids);
}

}  // namespace tivrend::tu
