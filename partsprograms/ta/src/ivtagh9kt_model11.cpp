// The detailed model of IVTAGH9KT (view 11) and its "63" twin: two flanges (the twin also a
// cylinder, the housing core and the side plate) in the returned group; the housing core, side
// plate, end piece, five rim solids, six wall strips, tube and square block, and (not in the twin)
// the output shaft, end block and four ribs, fixed by the model; the sub-component with its six
// screws turned and moved into place, two screws and, for the hole code "7", four red rings.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "build3d.h"
#include "ivtagh9kt_build.h"
#include "ivtagh9kt_views.h"
#include "mriso13584w/entrypoints.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace gh9 {
int32_t subComponent11(const double* a, int32_t* screws);
}  // namespace gh9

namespace {

using gh9::arcAbout;
using gh9::cornerLeg;
constexpr double kRingInner = 0.800000011920929;  // 0.8 in single precision
constexpr double kRingLength = 16;
constexpr double kTiltSin = 0.422618, kTiltCos = 0.906308;
constexpr const char* kShaftBlue = "solid_surface_DeepSkyBlue4";

int32_t absolutePoint(double x, double y, double z) { return PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad); }

class Model11 {
public:
    Model11(const double* a, bool twin, bool holes) : a_(a), twin_(twin), holes_(holes) {}

    int32_t build(const char* name, std::string* missing) {
        const double q = 0.5 * std::sqrt(0.5 * A(53) * A(53)), xr = A(20) - A(21);
        int32_t P0 = absolutePoint(0, 0, 0);
        int32_t Pa = absolutePoint(A(20) + A(24) + A(82), A(2) - A(57) + A(56), 0),
                Pb = absolutePoint(A(20) + A(32), -A(1), A(6));
        int32_t R[4] = {absolutePoint(xr, q, q), absolutePoint(xr, q, -q), absolutePoint(xr, -q, q),
                        absolutePoint(xr, -q, -q)};
        int32_t flange1 = firstFlange(q), flange2 = secondFlange();
        int32_t cylinder = twin_ ? twinCylinder() : 0;
        int32_t core = housingCore(q), plate = sidePlate(), end = endPiece();
        std::vector<int32_t> rimSolids = rim();
        int32_t strip1 = revolvedStrip(Frame(FrameKind::Plan, {0, 0, 0}), true);
        int32_t strip2 = revolvedStrip(tilted(1), false);
        int32_t tubeId = tube(), straight = straightStrip(), swept = sweptStrip(), block = squareBlock();
        int32_t wall = farWall(), edge = farWallEdge();
        std::vector<Built> group, fixed;
        if (twin_) {
            group = {{"first flange", flange1},
                     {"second flange", flange2},
                     {"cylinder", cylinder},
                     {"housing core", core},
                     {"side plate", plate}};
        } else {
            group = {{"first flange", flange1}, {"second flange", flange2}};
            fixed = {{"housing core", core}, {"side plate", plate}};
        }
        const char* rimNames[5] = {"rim side run", "rim corner", "rim side run", "rim corner", "rim top run"};
        fixed.push_back({"end piece", end});
        for (int k = 0; k < 5; ++k) fixed.push_back({rimNames[k], rimSolids[static_cast<size_t>(k)]});
        fixed.insert(fixed.end(), {{"revolved wall strip", strip1},
                                   {"revolved wall strip", strip2},
                                   {"tube", tubeId},
                                   {"straight wall strip", straight},
                                   {"swept wall strip", swept},
                                   {"square block", block},
                                   {"far wall strip", wall},
                                   {"far wall edge", edge}});
        if (!twin_) {
            int32_t shaft = outputShaft(), endBlock = this->endBlock();
            fixed.insert(fixed.end(), {{"output shaft", shaft}, {"end block", endBlock}});
            // The ribs fill the second flange's cut corners: where its width across them V(17)
            // reaches the diagonal sqrt 2 V(13) no corner is cut and the flange goes without them.
            if (cornerLeg(A(3), A(7)) == 0) {
                build3d::optionalPiece("the second flange's corner ribs",
                                       "V(17) = " + Num(A(7)) + " reaches sqrt 2 V(13) = " + Num(std::sqrt(2) * A(3)) +
                                           ": a square flange of no cut corners",
                                       [] { return 0; });
            } else if (const double tip = std::sqrt(2.0) * A(3) - A(7), length = A(20) + A(24) + A(27);
                       !(tip > kThinnestSolidShare * length)) {
                // The wedge is as thick at its tip as the corner cut is short of the diagonal.
                build3d::optionalPiece("the second flange's corner ribs",
                                       "their wedge, sqrt 2 V(13) - V(17) = " + Num(tip) +
                                           " thick at its tip, must be thicker than " +
                                           Num(kThinnestSolidShare * length) +
                                           ": a model whose length V(30) + "
                                           "V(34) + V(37) = " +
                                           Num(length) + " holds no solid thinner",
                                       [] { return 0; });
            } else if (const double out = ribsOutside(); out > 0) {
                // The ribs' wedge grows with the corner cut (22 times half the cut's width across):
                // standing out of the flange they would be no ribs of it.
                build3d::optionalPiece("the second flange's corner ribs",
                                       "their wedge, sized by V(13) and V(17), would stand " + Num(out) +
                                           " out of the flange, V(13) square, V(17) across its cut corners, its face "
                                           "at V(30) + V(34) + V(37)",
                                       [] { return 0; });
            } else if (!ribsMeetFlangeOrShaft()) {
                // The wedge's place runs with the side plate's length V(36) behind the second
                // flange's face: a rib meeting neither the flange nor the shaft stands apart.
                build3d::optionalPiece(
                    "the second flange's corner ribs",
                    "their wedge, placed by V(36) = " + Num(A(26)) + ", V(34) = " + Num(A(24)) +
                        " and V(19) = " + Num(A(9)) + ", would meet neither the second flange, V(38) = " + Num(A(28)) +
                        " thick behind its face at V(30) + V(34) + V(37), nor the output shaft, of "
                        "radius V(82) = " +
                        Num(A(72)) + " to its cone and V(19)/2 from V(81) = " + Num(A(71)) + " before its end",
                    [] { return 0; });
            } else {
                std::vector<int32_t> r = ribs();
                for (int k = 0; k < 4; ++k)
                    fixed.push_back({"rib " + std::to_string(k + 1), r[static_cast<size_t>(k)]});
            }
        }
        // The group first; then the parts are fixed, the sub-component, the screws and the rings
        // placed and fixed. A part not built is named in *missing after the group's own.
        const int32_t result = gatherBuilt(name, group, missing);
        std::vector<Built> others;
        for (const Built& b : fixed) {
            gh9::fix(b.id);
            others.push_back(b);
        }
        subComponent(P0, others);
        screws(Pa, Pb, others);
        // The red rings sit in the first flange's holes: with the holes beyond its corner cuts (or
        // its corners) they would stand apart from it, and the model goes without them, saying so.
        // Holes across its sides keep theirs, which line the holes' arcs inside the flange.
        if (holes_ && holesBeyondFlange())
            build3d::optionalPiece(
                "the red rings in the bolt holes",
                "the holes of diameter V(65) = " + Num(A(55)) + " on the circle V(63) = " + Num(A(53)) +
                    " lie wholly beyond the first flange's " + gh9::flangeFarthest(A(18), A(50)) + " from its middle",
                [] { return 0; });
        else if (holes_)
            rings(R, others);
        for (const Built& b : others)
            if (b.id == 0 && missing)
                *missing += std::string(missing->empty() ? "" : "; ") + name + ": the " + b.name + " was not built";
        return result;
    }

    // The core's bolt holes inside its outline or clear of it: the corners H1, H6, H4, H2, H3, H5
    // in outline order (the arc from H6 to H4 bulges beyond their chord).
    // The outline must not cross itself, with or without holes.
    // The red rings (`rings`) are the model's own: the other codes check the outline and holes.
    void checkHoles(const char* name, bool rings = true) {
        checkUpperFlank(name);
        const std::vector<UV> h = coreOutline(false), outline{h[1], h[6], h[4], h[2], h[3], h[5]};
        // The outline's values by their numbers V(k) in the family's set (element a of the model).
        const Values placed{{12, a_ + 2},  {15, a_ + 5},  {22, a_ + 12}, {23, a_ + 13}, {50, a_ + 40},
                            {55, a_ + 45}, {56, a_ + 46}, {59, a_ + 49}, {61, a_ + 51}, {67, a_ + 57}};
        const std::string from = SizedBy(placed, "the housing outline", {12, 15, 22, 23, 50, 55, 56, 59, 61, 67});
        gh9::checkHousingOutline(name, outline, 1, from);
        if (!holes_) return;
        if (rings) checkRings(name);
        coreHoles_ = gh9::boltHolesOn(name, outline, 1, A(53), A(55), from);
        gh9::requireHolesHeldBeyondCuts(name, coreHoles_, "the housing core", A(18), A(50), A(53), A(55), from);
    }

    // The core's upper flank runs on from the top of its arc, (V(23) - V(22)) sin V(61) above the
    // axis, to its upper corner, where the top side V(22) inside the housing's meets it: a corner
    // at or below the arc's top leaves the flank no length, and the top side, the swept wall strip
    // along it and the core's outline fold back over the arc.
    void checkUpperFlank(const char* name) const {
        const std::vector<UV> h = coreOutline(true);
        if (h[1].v > h[6].v) return;
        Refuse(name, "the housing core's upper corner V(15) - V(22) sin(g + V(55)) / sin g = " + Num(h[1].v) +
                         " (g = (90 + V(61) - V(55))/2; V(15) = " + Num(A(5)) + ", V(22) = " + Num(A(12)) +
                         ", V(55) = " + Num(A(45)) + ", V(61) = " + Num(A(51)) +
                         ") must lie above the top of its arc (V(23) - V(22)) sin V(61) = " + Num(h[6].v) +
                         " (V(23) = " + Num(A(13)) + "), or its upper flank has no length");
    }

    // The red rings are 16 long whatever the set, and each end's 45-degree chamfer takes as much
    // of that length as the ring is thick, a tenth of the hole's diameter: both chamfers must end
    // before they meet (the diameter below 80), or the ring's section crosses itself.
    void checkRings(const char* name) const {
        const double largest = kRingLength / 0.2;
        if (!(A(55) < largest))
            Refuse(name, "the red rings in the bolt holes are " + Num(kRingLength) +
                             " long, and their 45-degree chamfers at both ends, each a tenth of the holes' diameter "
                             "V(65) = " +
                             Num(A(55)) + ", must together be shorter: V(65) must be below " + Num(largest));
    }

private:
    const double* a_;
    bool twin_, holes_;
    std::vector<gh9::BoltHole> coreHoles_;  // how the bolt holes meet the core's outline

    double A(int n) const { return a_[n]; }
    bool holesBeyondFlange() const { return gh9::holesBeyondCuts(A(18), A(50), A(53), A(55)); }
    Frame axial(double x, double y, double z) const { return Frame(FrameKind::Axial, {x, y, z}); }
    static Frame tilted(int up) { return Frame({1, 0, 0}, {0, up * kTiltSin, kTiltCos}, {0, 0, 0}); }

    int32_t firstFlange(double q) const {
        Frame f = axial(A(20) - A(21), 0, 0);
        const double r = 0.5 * A(55);
        // Holes across the flat sides take the corners, holes across the corner cuts notch them;
        // neither are loops of their own.
        if (holes_ && gh9::holesAcrossSides("IVTAGH9KT_SOLID11", A(18), A(50), A(53), A(55)))
            return extrudeStyled(f, gh9::cornersTaken(f, A(18), q, r), {}, 1, 16);
        if (holes_ && gh9::holesAcrossCuts("IVTAGH9KT_SOLID11", A(18), A(50), A(53), A(55)))
            return extrudeStyled(f, gh9::notchedSquare(f, A(18), A(50), q, r), {}, 1, 16);
        std::vector<int32_t> outline = gh9::chamferedSquare(f, A(18), A(50));
        // Holes wholly beyond the corner cuts are clear of the flange.
        int32_t c1 = f.circle(r, q, -q), c2 = f.circle(r, -q, -q), c3 = f.circle(r, q, q), c4 = f.circle(r, -q, q);
        std::vector<int32_t> holes =
            holes_ && !holesBeyondFlange() ? std::vector<int32_t>{c4, c3, c2, c1} : std::vector<int32_t>{};
        return extrudeStyled(f, outline, holes, 1, 16);
    }

    int32_t secondFlange() const {
        Frame f = axial(A(20) + A(24) + A(27), A(2), 0);
        return extrudeStyled(f, gh9::chamferedSquare(f, A(3), A(7)), {}, -1, A(28));
    }

    int32_t twinCylinder() const {
        Frame f = axial(A(20) + A(24) + A(27), A(2), 0);
        return extrudeStyled(f, {f.circle(0.5 * A(9), 0, 0)}, {}, -1, A(28));
    }

    // The core's outline points H0 to H6 (without the 0.1 offsets of H1 and H5 when `exact`).
    std::vector<UV> coreOutline(bool exact) const {
        const double a = kDegToRad * A(51), b = kDegToRad * A(45), g = 0.5 * (90 + A(51) - A(45));
        const double f = A(12) / std::sin(kDegToRad * g), o = exact ? 0 : 0.1;
        const double gu = std::cos(kDegToRad * (g + A(45))) * f, gv = std::sin(kDegToRad * (g + A(45))) * f;
        const double u46 = A(13) * std::tan(a) * std::sin(a) - A(13) / std::cos(a) + A(12) * std::cos(a);
        const double v46 = A(13) * std::tan(a) * std::cos(a) - A(12) * std::sin(a);
        const double v5 = A(40) - A(12) * std::sin(b) / std::tan(b) + (A(12) - A(12) * std::sin(b)) * std::tan(b);
        return {{0, 0},
                {-A(13) / std::cos(a) + A(5) * std::tan(a) + gu + o, A(5) - gv - o},
                {A(49) * std::tan(a) - A(13) / std::cos(a) + std::cos(b) * A(12), -A(49) + A(12) * std::sin(b)},
                {A(2) - A(57) - A(12), -A(49) - A(12) * std::sin(b) + A(46) * std::sin(b)},
                {u46, -v46},
                {A(2) - A(57) - A(12) - o, v5 - o},
                {u46, v46}};
    }

    int32_t housingCore(double q) const {
        Frame f = axial(A(20), 0, 0);
        std::vector<UV> h = coreOutline(false);
        std::vector<int32_t> p = points(f, h);
        auto P = [&p](int k) { return p[static_cast<size_t>(k)]; };
        std::vector<int32_t> l{build3d::line(P(2), P(3)), build3d::line(P(4), P(2)),
                               build3d::line(P(3), P(5)), arcAbout(f, P(0), h[0], P(6), P(4)),
                               build3d::line(P(1), P(6)), build3d::line(P(1), P(5))};
        const double r = 0.5 * A(55);
        int32_t c1 = f.circle(r, q, -q), c2 = f.circle(r, q, q), c3 = f.circle(r, -q, q), c4 = f.circle(r, -q, -q);
        std::vector<int32_t> holes = holes_ ? gh9::holesInside({c2, c1, c3, c4}, coreHoles_) : std::vector<int32_t>{};
        // Holes across the outline's sides notch them.
        if (holes_ && gh9::notchesOutline(coreHoles_))
            l = gh9::notchedOutline(f, {h[1], h[6], h[4], h[2], h[3], h[5]}, 1, coreHoles_, r);
        return extrudeStyled(f, l, holes, 1, A(32) - 0.01);
    }

    int32_t sidePlate() const {
        Frame f(FrameKind::Plan, {0, 0, -0.5 * A(41)});
        const double top = A(2) - A(57) + A(56), low = A(2) - A(57) - A(12), far = A(20) + A(24) + A(26) + A(12);
        const UV S2{A(20) + A(23), top - A(23)};
        std::vector<int32_t> p = points(f, {{A(20) + A(23), top},
                                            S2,
                                            {A(20) + A(24), A(2) + A(25)},
                                            {far, low},
                                            {A(20), top - A(23)},
                                            {far, top},
                                            {A(20), low}});
        auto P = [&p](int k) { return p[static_cast<size_t>(k - 1)]; };
        std::vector<int32_t> l{build3d::line(P(6), P(4)), build3d::line(P(7), P(5)), build3d::line(P(1), P(6)),
                               arcAbout(f, P(2), S2, P(1), P(5)), build3d::line(P(4), P(7))};
        return gh9::sidePlateWithHole(f, l, A(20), far, low, top, A(23), A(20) + A(24), A(2) + A(25), A(22), A(41));
    }

    int32_t endPiece() const {
        Frame f = axial(A(20) + A(32) + A(34), 0, 0);
        const double d = A(2) - 0.5 * A(3) + cornerLeg(A(18), A(50)), h = 0.5 * A(4);
        std::vector<int32_t> p = points(f, {{0, 0}, {d, h}, {0, -h}, {d, -h}, {0, h}});
        auto P = [&p](int k) { return p[static_cast<size_t>(k)]; };
        std::vector<int32_t> l{arcAbout(f, P(0), {0, 0}, P(4), P(2)), build3d::line(P(1), P(3)),
                               build3d::line(P(4), P(1)), build3d::line(P(3), P(2))};
        return extrudeStyled(f, l, {}, -1, A(34));
    }

    // The rim's profile in the frame; `lowered` puts R5 and R6 at v = -A57 (the top run); `order`
    // 0 is the runs' segment order, 1 that of the second corner and the top run.
    std::vector<int32_t> rimProfile(const Frame& f, bool lowered, int order) const {
        // The corner arcs V(33), no larger than the wall V(52) leaves off the axis (the run's corners
        // on the axis, about which the corners are revolved); the same in all five pieces.
        const double L = A(28) - A(27) + A(26), r = std::min(A(23), 0.999 * A(42)), t = A(42),
                     low = lowered ? -A(57) : 0;
        const UV R3{L + r, t - r}, R4{-r, t + r};
        std::vector<int32_t> p =
            points(f, {{L + r, t}, {0, t + r}, R3, R4, {L, low}, {1, low}, {L, t - r}, {-r, t}, {1, t + r}});
        auto P = [&p](int k) { return p[static_cast<size_t>(k - 1)]; };
        auto L2 = [&P](int i, int j) { return build3d::line(P(i), P(j)); };
        if (order == 0)
            return {L2(7, 5), L2(9, 2),
                    L2(6, 9), arcAbout(f, P(4), R4, P(8), P(2)),
                    L2(5, 6), arcAbout(f, P(3), R3, P(1), P(7)),
                    L2(8, 1)};
        return {L2(7, 5), arcAbout(f, P(4), R4, P(8), P(2)), L2(9, 2), L2(6, 9),
                L2(5, 6), arcAbout(f, P(3), R3, P(1), P(7)), L2(8, 1)};
    }

    std::vector<int32_t> rim() const {
        const double x = A(20) + A(24) + A(27) - A(28), zo = twin_ ? A(41) + 1 : 0.5 * A(4) - A(42);
        const double run = twin_ ? 0.5 * A(3) - cornerLeg(A(18), A(50)) : A(73);
        const double across = twin_ ? 2 * A(41) + 2 : A(4) - 2 * A(42);
        const Vec o1{x, A(2), -zo}, o2{x, A(2), zo};
        std::vector<int32_t> s(5);
        Frame side(FrameKind::Side, o1);
        s[0] = extrudeStyled(side, rimProfile(side, false, 0), {}, -1, run);
        s[1] = gh9::revolveStyled(side, rimProfile(side, false, 0), 21.977695, 27.100372, 90, kBlue);
        Frame reversed({1, 0, 0}, {0, -1, 0}, o2);
        s[2] = extrudeStyled(reversed, rimProfile(reversed, false, 0), {}, 1, run);
        Frame plan2(FrameKind::Plan, o2);
        s[3] = gh9::revolveStyled(plan2, rimProfile(plan2, false, 1), 21.977695, 27.100372, 90, kBlue);
        Frame plan1(FrameKind::Plan, o1);
        s[4] = extrudeStyled(plan1, rimProfile(plan1, true, 1), {}, 1, across);
        return s;
    }

    // The outer strip profile: the strip v = -A13 to -A13 + A12 over u = A20 to A20 + A32 with
    // its corners on the side -A13 rounded; `order` 0 as the revolved strips, 1 as the straight.
    std::vector<int32_t> stripProfile(const Frame& f, int order) const {
        const double v0 = -A(13) + A(12), u1 = A(20) + A(32) - A(12), u0 = A(20) + A(12);
        const UV W2{u1, v0}, W4{u0, v0};
        std::vector<int32_t> p = points(f, {{A(20), v0}, W2, {u0, -A(13)}, W4, {A(20) + A(32), v0}, {u1, -A(13)}});
        auto P = [&p](int k) { return p[static_cast<size_t>(k - 1)]; };  // W1 W2 W3 W4 W7 W8
        int32_t a1 = 0, l38 = 0, a2 = 0, l17 = 0;
        if (order == 0) {
            a1 = arcAbout(f, P(4), W4, P(1), P(3)), l38 = build3d::line(P(3), P(6));
            a2 = arcAbout(f, P(2), W2, P(6), P(5)), l17 = build3d::line(P(1), P(5));
            return {a1, l38, a2, l17};
        }
        l38 = build3d::line(P(3), P(6)), a2 = arcAbout(f, P(2), W2, P(6), P(5)), l17 = build3d::line(P(1), P(5));
        a1 = arcAbout(f, P(4), W4, P(1), P(3));
        return {l38, a2, l17, a1};
    }

    int32_t revolvedStrip(const Frame& f, bool styled) const {
        return gh9::revolveStyled(f, stripProfile(f, 0), 25, 52, A(51), styled ? kBlue : nullptr);
    }

    int32_t straightStrip() const {
        Frame f = tilted(-1);
        const double a = kDegToRad * A(51), b = kDegToRad * A(45);
        const double X = A(49) - A(13) * std::tan(a) * std::cos(a) + A(12) * std::sin(a);
        const double Y = A(49) * std::tan(a) - std::cos(b) * A(12);
        return extrudeStyled(f, stripProfile(f, 1), {}, -1, std::sqrt(X * X + Y * Y) - 4);
    }

    int32_t sweptStrip() const {
        Frame f = tilted(1);
        int32_t face = build3d::surface(build3d::contour(stripProfile(f, 0)));
        Frame core = axial(A(20), 0, 0);
        std::vector<UV> exact = coreOutline(true);
        int32_t path[3] = {core.point(exact[6].u, exact[6].v), core.point(exact[1].u, exact[1].v),
                           core.point(exact[5].u, exact[5].v)};
        int32_t three = 3;
        int32_t polyline = PLN_PNT_LIST(&three, path, &cad);
        double radius = 0.1;
        return SLD_PIPE(&polyline, &face, &radius, &cad);
    }

    // The tube round its bore (a bore of 0: a rod).
    int32_t tube() const {
        Frame f = axial(0, 0, 0);
        if (A(54) == 0) return extrudeStyled(f, {f.circle(0.5 * A(19), 0, 0)}, {}, 1, A(20) + 1);
        int32_t bore = f.circle(0.5 * A(54), 0, 0), outer = f.circle(0.5 * A(19), 0, 0);
        return extrudeStyled(f, {outer}, {bore}, 1, A(20) + 1);
    }

    int32_t squareBlock() const {
        const double x = A(20) + A(32), h = 0.5 * A(18);
        std::vector<int32_t> q{absolutePoint(x, h, -h), absolutePoint(x, h, h), absolutePoint(x, -h, h),
                               absolutePoint(x, -h, -h)};
        std::vector<int32_t> l = lines(q, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
        int32_t dir = build3d::direction({-1, 0, 0});
        return extrudeCurves(l, {}, dir, A(32) - 16);
    }

    // The far wall profile: the strip v = 0 to A12 with its corners on the side A12 rounded.
    std::vector<int32_t> farProfile(const Frame& f) const {
        const double u1 = A(20) + A(32) - A(12), u0 = A(20) + A(12);
        const UV F2{u1, 0}, F4{u0, 0};
        std::vector<int32_t> p = points(f, {{A(20), 0}, F2, {u0, A(12)}, F4, {A(20) + A(32), 0}, {u1, A(12)}});
        auto P = [&p](int k) { return p[static_cast<size_t>(k - 1)]; };  // F1 F2 F3 F4 F7 F8
        int32_t a1 = arcAbout(f, P(4), F4, P(3), P(1)), l38 = build3d::line(P(3), P(6));
        int32_t a2 = arcAbout(f, P(2), F2, P(5), P(6));
        return {a1, l38, a2, build3d::line(P(1), P(5))};
    }
    double wallBottom() const {
        const double b = kDegToRad * A(45);
        return -A(49) - A(12) * std::sin(b) + A(46) * std::sin(b);
    }
    double wallTop() const {
        const double b = kDegToRad * A(45);
        return A(40) - A(12) * std::sin(b) / std::tan(b) + (A(12) - A(12) * std::sin(b)) * std::tan(b);
    }

    int32_t farWall() const {
        Frame f(FrameKind::Plan, {0, A(2) - A(57) - A(12), wallBottom()});
        return extrudeStyled(f, farProfile(f), {}, -1, -(wallTop() - wallBottom()));
    }

    int32_t farWallEdge() const {
        Frame f(FrameKind::Plan, {0, A(2) - A(57) - A(12), wallTop()});
        return gh9::revolveStyled(f, farProfile(f), -20, 10, 90, kBlue);
    }

    int32_t outputShaft() const {
        Frame f(FrameKind::Plan, {A(20) + A(32) + A(23), A(2), 0});
        const double D = A(27) + A(24) - A(32) - A(23), half = 0.5 * kDegToRad * A(66);
        // The cone's fillets V(75), V(77), smaller where the cone leaves them too little room.
        const gh9::ConeFillets cf = gh9::coneFillets(A(70), A(71), A(72), 0.5 * A(9), A(65), A(67), A(66));
        const double t65 = cf.foot / std::tan(half), t67 = cf.top / std::tan(half);
        const double k = 180 * kDegToRad - kDegToRad * A(66), ck = std::cos(k), sk = std::sin(k);
        const UV K1{D - A(70) - t65, A(72) + cf.foot}, K9{D - A(71) + t67, 0.5 * A(9) - cf.top},
            K12{A(12), A(72) - A(12)};
        std::vector<int32_t> p = points(f, {K1,
                                            {0, A(72) - A(12)},
                                            {D - A(71) - t67 * ck, 0.5 * A(9) - t67 * sk},
                                            {D - A(70) - t65, A(72)},
                                            {D, 0.5 * A(9)},
                                            {0, 0},
                                            {A(12), A(72)},
                                            K9,
                                            {D, 0},
                                            {D - A(70) + t65 * ck, t65 * sk + A(72)},
                                            K12,
                                            {D - A(71) + t67, 0.5 * A(9)}});
        // K1 K2 K3 K5 K6 K7 K8 K9 K10 K11 K12 K14
        auto P = [&p](int k) { return p[static_cast<size_t>(k - 1)]; };
        enum { k1 = 1, k2, k3, k5, k6, k7, k8, k9, k10, k11, k12, k14 };
        // A fillet of radius 0 is a sharp corner: its two ends are one point and no arc is drawn.
        const bool foot = cf.foot > 0, top = cf.top > 0;
        const int32_t footEnd = foot ? P(k11) : P(k5), topEnd = top ? P(k3) : P(k14);
        const UV footAt = foot ? UV{D - A(70) + t65 * ck, t65 * sk + A(72)} : UV{D - A(70) - t65, A(72)};
        const UV topAt = top ? UV{D - A(71) - t67 * ck, 0.5 * A(9) - t67 * sk} : UV{D - A(71) + t67, 0.5 * A(9)};
        const gh9::ShaftStart start = gh9::shaftStart(A(12), A(72), D - A(70) - t65, footAt, topAt, 0.5 * A(9));
        using From = gh9::ShaftStart::From;
        if (start.from == From::Edge) {
            std::vector<int32_t> l{build3d::line(P(k8), P(k5)),    build3d::line(P(k10), P(k7)),
                                   build3d::line(footEnd, topEnd), arcAbout(f, P(k12), K12, P(k8), P(k2)),
                                   build3d::line(P(k7), P(k2)),    build3d::line(P(k6), P(k10)),
                                   build3d::line(P(k14), P(k6))};
            if (foot) l.push_back(arcAbout(f, P(k1), K1, P(k5), P(k11)));
            if (top) l.push_back(arcAbout(f, P(k9), K9, P(k14), P(k3)));
            return gh9::revolveStyled(f, l, 78.5, 98.5, 360, kShaftBlue);
        }
        // The housing reaches past the start's edge: the start face runs up to where the shaft then
        // is, its edge sharp against the housing.
        const int32_t s = f.point(start.at.u, start.at.v);
        std::vector<int32_t> l{build3d::line(P(k10), P(k7)), build3d::line(P(k7), s), build3d::line(P(k6), P(k10))};
        if (start.from == From::Main) {
            l.push_back(build3d::line(s, P(k5)));
            l.push_back(build3d::line(footEnd, topEnd));
            if (foot) l.push_back(arcAbout(f, P(k1), K1, P(k5), P(k11)));
        }
        if (start.from == From::Cone) l.push_back(build3d::line(s, topEnd));
        if (start.from == From::End) {
            l.push_back(build3d::line(s, P(k6)));
        } else {
            l.push_back(build3d::line(P(k14), P(k6)));
            if (top) l.push_back(arcAbout(f, P(k9), K9, P(k14), P(k3)));
        }
        return gh9::revolveStyled(f, l, 78.5, 98.5, 360, kShaftBlue);
    }

    int32_t endBlock() const {
        Frame f(FrameKind::Plan, {A(20) + A(24) + A(27), A(2), -0.5 * A(4)});
        // Its corner arc V(33) at the end plate, no larger than the block leaves (its lower side at
        // least half of 1 long; on a block shorter than 1.1, half of what lies before its far end).
        const double X0 = -A(27) - A(24) + A(32) + A(34),
                     r = std::min(A(23), 0.999 * std::max(-X0 - 0.6, 0.5 * (-X0 - 0.1))), h = A(73);
        const UV B5{X0 + r, -h - r};
        std::vector<int32_t> p = points(f, {{X0 - kSingle0p1, -h - r},
                                            {X0 + r, -h},
                                            {-kSingle0p1, -h},
                                            B5,
                                            {X0, -h - r},
                                            {X0 - kSingle0p1, 0},
                                            {-kSingle0p1, 0},
                                            {-51, -h},
                                            {-30, -h},
                                            {-29, 4 - h},
                                            {0, -h}});
        // B1 B3 B4 B5 B6 B9 B10 N1 N2 N3 N4: the notch N1 to N4 on the block's lower side, 4 high,
        // at whatever depth V(83) puts that side (the block's outline is chained through it).
        auto P = [&p](int k) { return p[static_cast<size_t>(k - 1)]; };
        auto L2 = [&P](int i, int j) { return build3d::line(P(i), P(j)); };
        if (X0 < -30) {
            std::vector<int32_t> l{arcAbout(f, P(4), B5, P(2), P(5)),
                                   L2(7, 3),
                                   L2(1, 5),
                                   L2(6, 7),
                                   L2(1, 6),
                                   L2(9, 10),
                                   L2(10, 11),
                                   L2(8, 9)};
            return extrudeStyled(f, l, {}, 1, A(4), kShaftBlue);
        }
        // A block shorter than the notch (30 to its rise): its lower side is what of the notch lies past the corner
        // arc's end B3, from B3 up to the notch's line there (N1 and N2 lie before the block).
        const double u3 = X0 + r, rise = u3 < -29 ? 4 * (u3 + 30) : 4 * (-u3) / 29;
        const int32_t q = f.point(u3, rise - h);
        std::vector<int32_t> l{arcAbout(f, P(4), B5, P(2), P(5)), L2(7, 3), L2(1, 5), L2(6, 7), L2(1, 6)};
        l.push_back(build3d::line(P(2), q));
        if (u3 < -29) {
            l.push_back(build3d::line(q, P(10)));
            l.push_back(L2(10, 11));
        } else {
            l.push_back(build3d::line(q, P(11)));
        }
        return extrudeStyled(f, l, {}, 1, A(4), kShaftBlue);
    }

    // How far the first rib's wedge, placed as `ribs` places it (in the corner +y, +z of the
    // second axis), reaches out of the second flange (its square A3 about the second axis, A7
    // across the cut corners, its face at A20 + A24 + A27) where the corner cutter does not take it
    // off; 0 or less where it lies within them. The wedge is a prism, so its corners tell.
    double ribsOutside() const {
        const double t = 0.5 * (std::sqrt(2 * A(3) * A(3)) - A(7)), x0 = A(20) + A(26) + A(27), y0 = A(2) + 0.5 * A(7);
        const double xc = A(20) + A(24) + A(27), yc = A(2) + 0.5 * A(9), face = xc;
        const double s = 0.5 * A(3), e3 = cornerLeg(A(3), A(7)), far = 4 * e3 + s, near = 0.125 * A(3);
        const double c60 = std::cos(kDegToRad * 60), s60 = std::sin(kDegToRad * 60), c45 = std::sqrt(0.5);
        double worst = -1e300;
        for (const auto& [u, v] : {std::pair{-5 * t, 11 * t}, {-5 * t, -11 * t}, {0.0, -t}, {0.0, t}})
            for (double x : {x0 - A(28), x0}) {
                const double dx = x - xc, dy = y0 + u + 13 - yc;
                const double xr = xc + c60 * dx - s60 * dy, yr = yc + s60 * dx + c60 * dy - A(2);
                const double across = c45 * yr - c45 * v, up = c45 * yr + c45 * v;
                const double out = std::max({xr - face, std::fabs(across) - s, std::fabs(up) - s,
                                             std::fabs(across) + std::fabs(up) - A(7) / std::sqrt(2.0)});
                const bool cut =
                    across >= near && across <= far && up >= near && up <= far && xr <= xc + 1 && xr >= xc - A(71) - 7;
                if (!cut) worst = std::max(worst, out);
            }
        return worst;
    }

    // Whether the first rib, its wedge placed as `ribs` places it less the corner cutter, meets
    // the second flange (its square A3 about the second axis, A7 across the cut corners, A28
    // thick behind its face) or the output shaft (its main radius A72 to the cone's foot A70
    // before the face, the cone to the end radius 0.5 A9 at A71 before it; the fillets aside,
    // the round taken as the polygon of 24 sides inside it). The other three are its copies
    // turned about the second axis, which the flange and the shaft are alike in. The wedge, the
    // flange's slab and each part of the shaft are convex, the placing linear: two meet where the
    // planes bounding both leave a corner, a point where three of them meet within all.
    bool ribsMeetFlangeOrShaft() const {
        const double t = 0.5 * (std::sqrt(2 * A(3) * A(3)) - A(7)), x0 = A(20) + A(26) + A(27), y0 = A(2) + 0.5 * A(7);
        const double xc = A(20) + A(24) + A(27), yc = A(2) + 0.5 * A(9), s = 0.5 * A(3), cut = A(7) / std::sqrt(2.0);
        const double c60 = std::cos(kDegToRad * 60), s60 = std::sin(kDegToRad * 60), c45 = std::sqrt(0.5);
        // A point of the wedge is (x0 + X, y0 + u + 13, v) before it is turned; placed, it lies at
        // x = xc + c60 (x - xc) - s60 (y - yc), (y - A2, z) = c45 (yr - v, yr + v) with
        // yr = yc - A2 + s60 (x - xc) + c60 (y - yc). Each is a linear form (X, u, v; 1).
        struct Form {
            double k[3], c;
        };
        const double dx0 = x0 - xc, dy0 = y0 + 13 - yc, yr0 = yc - A(2) + s60 * dx0 + c60 * dy0;
        const Form fx{{c60, -s60, 0}, xc + c60 * dx0 - s60 * dy0};
        const Form fy{{c45 * s60, c45 * c60, -c45}, c45 * yr0}, fz{{c45 * s60, c45 * c60, c45}, c45 * yr0};
        auto combine = [](double a, const Form& f, double b, const Form& g) {
            return Form{{a * f.k[0] + b * g.k[0], a * f.k[1] + b * g.k[1], a * f.k[2] + b * g.k[2]}, a * f.c + b * g.c};
        };
        struct Plane {
            double a[3], b;  // a . (X, u, v) <= b
        };
        auto atMost = [](const Form& f, double limit) { return Plane{{f.k[0], f.k[1], f.k[2]}, limit - f.c}; };
        const Form none{{0, 0, 0}, 0};
        const std::vector<Plane> wedge{{{1, 0, 0}, 0},      {{-1, 0, 0}, A(28)}, {{0, 1, 0}, 0},
                                       {{0, -1, 0}, 5 * t}, {{0, 2, 1}, t},      {{0, 2, -1}, t}};
        auto meets = [&](const std::vector<Plane>& other) {
            std::vector<Plane> planes = wedge;
            for (Plane p : other) {
                p.b += kKernelTolerance;  // touching joins
                planes.push_back(p);
            }
            const size_t n = planes.size();
            for (size_t i = 0; i < n; ++i)
                for (size_t j = i + 1; j < n; ++j)
                    for (size_t k = j + 1; k < n; ++k) {
                        const double(&p)[3] = planes[i].a, (&q)[3] = planes[j].a, (&r)[3] = planes[k].a;
                        const double m0 = q[1] * r[2] - q[2] * r[1], m1 = q[0] * r[2] - q[2] * r[0],
                                     m2 = q[0] * r[1] - q[1] * r[0];
                        const double det = p[0] * m0 - p[1] * m1 + p[2] * m2;
                        if (std::fabs(det) < 1e-12) continue;
                        const double b0 = planes[i].b, b1 = planes[j].b, b2 = planes[k].b;
                        const double X =
                            (b0 * m0 - p[1] * (b1 * r[2] - q[2] * b2) + p[2] * (b1 * r[1] - q[1] * b2)) / det;
                        const double u =
                            (p[0] * (b1 * r[2] - q[2] * b2) - b0 * m1 + p[2] * (q[0] * b2 - b1 * r[0])) / det;
                        const double v =
                            (p[0] * (q[1] * b2 - b1 * r[1]) - p[1] * (q[0] * b2 - b1 * r[0]) + b0 * m2) / det;
                        bool within = true;
                        for (const Plane& h : planes)
                            within = within && h.a[0] * X + h.a[1] * u + h.a[2] * v <= h.b + 1e-9;
                        if (within) return true;
                    }
            return false;
        };
        // The cutter takes off what lies in the quadrant's square from 0.125 A3 to 4 e3 + 0.5 A3
        // outside the flange's corner, over x from A71 + 7 before the face to 1 past it: the rib
        // is what lies beyond one of its sides or within the corner.
        const double near = 0.125 * A(3), far = 4 * cornerLeg(A(3), A(7)) + s;
        const std::vector<std::vector<Plane>> kept{{atMost(fy, s), atMost(fz, s), atMost(combine(1, fy, 1, fz), cut)},
                                                   {atMost(fy, near)},
                                                   {atMost(combine(-1, fy, 0, none), -far)},
                                                   {atMost(fz, near)},
                                                   {atMost(combine(-1, fz, 0, none), -far)},
                                                   {atMost(fx, xc - A(71) - 7)},
                                                   {atMost(combine(-1, fx, 0, none), -(xc + 1))}};
        std::vector<std::vector<Plane>> solids;
        // The flange: its slab and its square with the corners cut (first: the rib's own).
        std::vector<Plane> flange{atMost(fx, xc), atMost(combine(-1, fx, 0, none), -(xc - A(28)))};
        for (double sy : {1.0, -1.0})
            for (double sz : {1.0, -1.0}) {
                flange.push_back(atMost(combine(sy, fy, 0, none), s));
                flange.push_back(atMost(combine(sy, fy, sz, fz), cut));
            }
        for (double sz : {1.0, -1.0}) flange.push_back(atMost(combine(0, fy, sz, fz), s));
        if (meets(flange)) return true;  // the cutter takes nothing of the flange's outline
        // The shaft from A23 past the housing's end: the main part, the cone and the end.
        const double x1 = A(20) + A(32) + A(23), foot = xc - A(70), top = xc - A(71);
        constexpr int kSides = 24;
        const double inside = std::cos(std::numbers::pi / kSides);
        auto round = [&](double from, double to, double r0, double r1) {
            std::vector<Plane> p{atMost(combine(-1, fx, 0, none), -from), atMost(fx, to)};
            // Radius r0 at from, r1 at to: c y + s z - (r1 - r0)/(to - from) x inside <= (r0 - ...).
            const double slope = to > from ? (r1 - r0) / (to - from) : 0;
            for (int i = 0; i < kSides; ++i) {
                const double a = 2 * std::numbers::pi * i / kSides;
                const Form f = combine(std::cos(a), fy, std::sin(a), fz);
                const Form g = combine(1, f, -slope * inside, fx);
                p.push_back(atMost(g, (r0 - slope * from) * inside));
            }
            return p;
        };
        if (foot > x1) solids.push_back(round(x1, std::min(foot, xc), A(72), A(72)));
        if (top > foot) solids.push_back(round(std::max(foot, x1), top, A(72), 0.5 * A(9)));
        if (xc > top) solids.push_back(round(std::max(top, x1), xc, 0.5 * A(9), 0.5 * A(9)));
        for (const auto& solid : solids) {
            if (!meets(solid)) continue;  // the whole wedge misses it
            for (const auto& part : kept) {
                std::vector<Plane> both = solid;
                both.insert(both.end(), part.begin(), part.end());
                if (meets(both)) return true;
            }
        }
        return false;
    }

    std::vector<int32_t> ribs() const {
        const double xf = A(20) + A(24) + A(27), t = 0.5 * (std::sqrt(2 * A(3) * A(3)) - A(7));
        Frame fw = axial(A(20) + A(26) + A(27) - A(28), A(2) + 0.5 * A(7), 0);
        std::vector<int32_t> w = points(fw, {{-5 * t, 11 * t}, {-5 * t, -11 * t}, {0, -t}, {0, t}});
        int32_t wedge = extrudeStyled(fw, lines(w, {{2, 1}, {3, 2}, {4, 3}, {1, 4}}), {}, -1, A(28), kShaftBlue);
        Frame fc = axial(xf + 1, A(2), 0);
        const double s = 0.5 * A(3), e3 = cornerLeg(A(3), A(7)), far = 4 * e3 + s, near = 0.125 * A(3);
        std::vector<int32_t> u =
            points(fc, {{s - e3, s}, {near, s}, {far, near}, {far, far}, {s, near}, {near, far}, {s, s - e3}});
        int32_t cutter = extrudeStyled(fc, lines(u, {{3, 4}, {2, 1}, {5, 3}, {2, 6}, {7, 5}, {1, 7}, {6, 4}}), {}, -1,
                                       A(71) + 8, kShaftBlue);
        std::vector<int32_t> r(4, 0);
        if (wedge == 0 || cutter == 0) return r;
        double dx = A(28), dy = 13, dz = 0;
        SHIFT_DISPLACEMENT_ENT(&wedge, &dx, &dy, &dz);
        int32_t Pc = absolutePoint(xf, A(2) + 0.5 * A(9), 0), Pd = absolutePoint(0, A(2), 0);
        build3d::rotate(wedge, Pc, 60, 0, 0);
        build3d::rotate(wedge, Pd, 0, 45, 0);
        r[0] = DIFFERENCE_SLD(&wedge, &cutter, &cad);
        for (size_t k = 1; k < 4 && r[k - 1] != 0; ++k) r[k] = build3d::rotated(r[k - 1], Pd, 0, 90, 0);
        return r;
    }

    // The sub-component and its six screws: each turned by A45 about the world x axis, moved by
    // (A20 + 0.5 A32, 20, -51.95) and fixed.
    void subComponent(int32_t P0, std::vector<Built>& report) const {
        int32_t K[6] = {};
        int32_t sub = gh9::subComponent11(a_, K);
        const double dx = 0.5 * A(32) + A(20);
        gh9::place(sub, P0, A(45), dx, 20, -51.95);
        gh9::fix(sub);
        report.push_back({"sub-component", sub});
        for (int32_t k : K)
            if (k != 0) build3d::rotate(k, P0, 0, A(45), 0);
        for (int32_t k : K)
            if (k != 0) {
                double x = dx, y = 20, z = -51.95;
                SHIFT_DISPLACEMENT_ENT(&k, &x, &y, &z);
            }
        for (int i = 0; i < 6; ++i) {
            if (!gh9::subComponentScrewLeftOut(a_, i).empty()) continue;  // named as it was left out
            gh9::fix(K[i]);
            report.push_back({"sub-component screw " + std::to_string(i + 1), K[i]});
        }
    }

    void screws(int32_t Pa, int32_t Pb, std::vector<Built>& report) const {
        setStyle(gh9::kGrey, gh9::kGreyWidth);
        const int32_t base[2] = {Pa, Pb};
        const double turn[2] = {-90, 180};
        for (int i = 0; i < 2; ++i) {
            int32_t b = base[i];
            double d = A(80), h = A(81), flats = 0.5 * A(80), depth = 0.5 * A(81), edge = 0.5;
            int32_t screw = SLD_SOCKET_HEAD(&b, &d, &h, &flats, &depth, &edge);
            if (screw != 0) build3d::rotate(screw, b, turn[i], 0, 0);
            gh9::fix(screw);
            report.push_back({i == 0 ? "first screw" : "second screw", screw});
        }
    }

    void rings(const int32_t* R, std::vector<Built>& report) const {
        std::vector<int32_t> built;
        for (int i = 0; i < 4; ++i) {
            int32_t absolutePoint = R[i];
            double d = A(55), inner = kRingInner * A(55), length = kRingLength, chamfer = 45;
            int32_t ring = SLD_TAPER_RED(&absolutePoint, &d, &inner, &length, &chamfer);
            if (ring != 0) built.push_back(ring);
            report.push_back({"red ring " + std::to_string(i + 1), ring});
        }
        int32_t n = static_cast<int32_t>(built.size());
        if (n > 0) FIX_ENT(&n, built.data());
    }
};

// The values that leave the model's solids without a finite shape or without volume, refused
// before anything is built, named as the root hands them over (An is V(n + 10)): the housing's
// cylindrical part's half-angle V(61) (the wall strips turn by it, too little for a solid of the
// file's precision at the kernel's tolerance), its outline angle V(55), the
// sub-component's pad (its cushion is drawn 2 inside it) and, for the plain model, the output
// shaft's cone angle V(76), main radius V(82), whose corner arc of radius V(22) is centred
// V(82) - V(22) above the shaft axis, its cone's top V(81) before the shaft's end with room for
// its fillet V(77), and the cone's foot V(80) before its top and its top radius V(19)/2 above
// the main radius with room for both fillets.
void checkModel11Values(const char* model, const double* a, bool twin) {
    auto V = [a](int k) { return a[k - 10]; };
    RequireAngleBetween(model, "housing's cylindrical part's half-angle V(61)", V(61), 0, 90);
    // The revolved wall strips, V(23) - V(22) from their axis at their inner side, are as thick as
    // that radius turned by V(61).
    RequireThickness(model, "the revolved wall strips' thickness (V(23) - V(22)) x V(61) in radians",
                     (V(23) - V(22)) * V(61) * kDegToRad, "length V(30) + V(34) + V(37)", V(30) + V(34) + V(37));
    // The wall's rounded edge leaves a strip V(22) across along the housing, which comes out flat in
    // the file where V(22) is below about 2.4 times the thinnest solid (a wall of 0.017 in the
    // length 370 did, one of 0.018 did not).
    RequireThickness(model, "the wall's edge strip V(22)/2.4", V(22) / 2.4, "length V(30) + V(34) + V(37)",
                     V(30) + V(34) + V(37));
    RequireAngleBetween(model, "housing's outline angle V(55)", V(55), 0, 90);
    gh9::checkCushion(model, V(22), V(56), V(74));
    if (twin) return;
    RequireAngleBetween(model, "shaft's cone angle V(76)", V(76), 0, 180);
    gh9::checkShaftRadius(model, V(82), V(22));
    gh9::checkConeTop(model, V(81), V(77), V(76));
    gh9::checkConeFoot(model, V(80), V(81), V(82), 0.5 * V(19), 0.5 * V(17), V(37) + V(34) - V(42) - V(33), V(22));
    gh9::checkConeRise(model, V(82), 0.5 * V(19), "radius V(19)/2", V(75), V(77), V(76));
}

void checkDetailedHoles(const char* name, const double* a, bool twin, bool holes) {
    Model11(a, twin, holes).checkHoles(name, false);
}

int32_t model11(const char* name, double** args, bool twin, const char* code, int32_t length, std::string* missing) {
    double a[84] = {};
    for (int n = 1; n <= 83; ++n) a[n] = *args[n - 1];
    checkModel11Values(name, a, twin);
    Model11 m(a, twin, gh9::holesWanted(code, length));
    m.checkHoles(name);
    return m.build(name, missing);
}

}  // namespace

void gh9::checkCushion(const char* routine, double corner, double width, double length) {
    if (!(std::min(0.5 * width, 0.5 * length) < corner + 2)) return;
    Refuse(routine, "the sub-component's cushion is drawn 2 inside its pad: half the pad's width V(56)/2 = " +
                        Num(0.5 * width) + " and half its length V(74)/2 = " + Num(0.5 * length) +
                        " must be at least its corner radius V(22) = " + Num(corner) +
                        " and 2 (else the cushion's sides run backwards)");
}

void gh9::checkModel11Outline(const char* routine, const Values& v, bool twin, bool holes) {
    double a[84] = {};
    for (int n = 1; n <= 83; ++n) a[n] = v(n + 10);
    checkDetailedHoles(routine, a, twin, holes);
}

int32_t IVTAGH9KT_SOLID11(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                          double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                          double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                          double* a57, double* a58, double* a59, double* a60, double* a61, double* a62, double* a63,
                          double* a64, double* a65, double* a66, double* a67, double* a68, double* a69, double* a70,
                          double* a71, double* a72, double* a73, double* a74, double* a75, double* a76, double* a77,
                          double* a78, double* a79, double* a80, double* a81, double* a82, double* a83, const char* a84,
                          int32_t a84Length, std::string* missing) {
    double* args[] = {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17,
                      a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34,
                      a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51,
                      a52, a53, a54, a55, a56, a57, a58, a59, a60, a61, a62, a63, a64, a65, a66, a67, a68,
                      a69, a70, a71, a72, a73, a74, a75, a76, a77, a78, a79, a80, a81, a82, a83};
    return model11("IVTAGH9KT_SOLID11", args, false, a84, a84Length, missing);
}

int32_t IVTAGH9KT_SOLID11_63(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                             double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                             double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                             double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                             double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                             double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                             double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                             double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                             double* a57, double* a58, double* a59, double* a60, double* a61, double* a62, double* a63,
                             double* a64, double* a65, double* a66, double* a67, double* a68, double* a69, double* a70,
                             double* a71, double* a72, double* a73, double* a74, double* a75, double* a76, double* a77,
                             double* a78, double* a79, double* a80, double* a81, double* a82, double* a83,
                             const char* a84, int32_t a84Length, std::string* missing) {
    double* args[] = {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17,
                      a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34,
                      a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51,
                      a52, a53, a54, a55, a56, a57, a58, a59, a60, a61, a62, a63, a64, a65, a66, a67, a68,
                      a69, a70, a71, a72, a73, a74, a75, a76, a77, a78, a79, a80, a81, a82, a83};
    return model11("IVTAGH9KT_SOLID11_63", args, true, a84, a84Length, missing);
}

int32_t IVTAGH9KT_SOLID11_SUB1(
    double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8, double* a9,
    double* a10, double* a11, double* a12, double* a13, double* a14, double* a15, double* a16, double* a17, double* a18,
    double* a19, double* a20, double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27,
    double* a28, double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35, double* a36,
    double* a37, double* a38, double* a39, double* a40, double* a41, double* a42, double* a43, double* a44, double* a45,
    double* a46, double* a47, double* a48, double* a49, double* a50, double* a51, double* a52, double* a53, double* a54,
    double* a55, double* a56, double* a57, double* a58, double* a59, double* a60, double* a61, double* a62, double* a63,
    double* a64, double* a65, double* a66, double* a67, double* a68, double* a69, double* a70, double* a71, double* a72,
    double* a73, double* a74, double* a75, double* a76, double* a77, double* a78, double* a79, double* a80, double* a81,
    double* a82, double* a83, int32_t* a84, int32_t* a85, int32_t* a86, int32_t* a87, int32_t* a88, int32_t* a89) {
    double* args[] = {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14, a15, a16, a17,
                      a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34,
                      a35, a36, a37, a38, a39, a40, a41, a42, a43, a44, a45, a46, a47, a48, a49, a50, a51,
                      a52, a53, a54, a55, a56, a57, a58, a59, a60, a61, a62, a63, a64, a65, a66, a67, a68,
                      a69, a70, a71, a72, a73, a74, a75, a76, a77, a78, a79, a80, a81, a82, a83};
    double a[84] = {};
    for (int n = 1; n <= 83; ++n) a[n] = *args[n - 1];
    int32_t screws[6] = {};
    int32_t group = gh9::subComponent11(a, screws);
    int32_t* out[6] = {a84, a85, a86, a87, a88, a89};
    for (int i = 0; i < 6; ++i) *out[i] = screws[i];
    return group;
}

}  // namespace tivrend::ta
