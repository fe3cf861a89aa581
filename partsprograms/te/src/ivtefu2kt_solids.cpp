// IVTEFU2KT: the detailed and the simplified 3D model and their drivers. Both models build the
// same shaft, housing bodies, feet and ribs from the same points; the detailed one adds the five
// socket-head screws of the front face in their own style.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "ivtefu2kt.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

constexpr int32_t kCad = 0;    // every entity goes into the construction database
constexpr int32_t kSense = 0;  // the arc and circle flag of every curve

class ModelBuilder {
public:
    explicit ModelBuilder(int32_t base) {
        double zero = 0;
        int32_t cad = kCad;
        p1_ = PNT_CARTESIAN_RELATIVE(&base, &zero, &zero, &zero, &cad);
    }
    int32_t p1() const { return p1_; }
    int32_t point(double x, double y, double z) const {
        int32_t p = p1_, cad = kCad;
        return PNT_CARTESIAN_RELATIVE(&p, &x, &y, &z, &cad);
    }
    static int32_t line(int32_t a, int32_t b) {
        int32_t cad = kCad;
        return LIN_2_PNT(&a, &b, &cad);
    }
    static int32_t arc(double radius, int32_t from, int32_t to, int32_t placement) {
        int32_t sense = kSense, cad = kCad;
        return ARC_RAD_2_PNT_A2P(&radius, &from, &to, &placement, &sense, &cad);
    }
    static int32_t circle(double radius, int32_t placement) {
        int32_t sense = kSense, cad = kCad;
        return CIRCLE_RAD_A2P(&radius, &placement, &sense, &cad);
    }
    static int32_t crossing(int32_t a, int32_t b) {
        int32_t cad = kCad;
        return PNT_INTERSECTION_2_ENT(&a, &b, &cad);
    }
    static int32_t placement(int32_t centre, int32_t onAxis, int32_t towardsX) {
        int32_t cad = kCad;
        return A2P_3_PNT(&centre, &onAxis, &towardsX, &cad);
    }
    static int32_t shifted(int32_t entity, double dx, double dy, double dz) {
        int32_t cad = kCad;
        return DUP_SHIFT_DISPLACEMENT_ENT(&entity, &dx, &dy, &dz, &cad);
    }
    static int32_t direction(double a, double b, double c) {
        int32_t cad = kCad;
        return DIR_COMPONENT(&a, &b, &c, &cad);
    }
    // A closed group of the curves that the function makes.
    template <class Curves>
    static int32_t profile(Curves&& curves) {
        int32_t group = CREATE_GRP();
        curves();
        CLOSE_GRP();
        return group;
    }
    static int32_t contour(int32_t curves) {
        int32_t one = 1, cad = kCad;
        return CTR_GEN(&one, &curves, &cad);
    }
    static int32_t face(int32_t outer, std::vector<int32_t> holes = {}) {
        int32_t n = static_cast<int32_t>(holes.size()), cad = kCad;
        return APS_GEN(&outer, &n, holes.empty() ? nullptr : holes.data(), &cad);
    }
    static int32_t extrude(int32_t face, int32_t direction, double depth) {
        int32_t cad = kCad;
        return SLD_EXTRUSION(&face, &direction, &depth, &cad);
    }

private:
    int32_t p1_ = 0;
};

}  // namespace

// Each foot (x from the shoulder V(19) - V(42) - V(43) - V(44) to the front face V(20); z from its
// inner edge V(27)/2 to its outer one, V(39)/2 at the front face and V(20) sin V(16) less at the
// shoulder) holds two holes of diameter V(40) at z = V(38)/2, V(43) apart, the rear one V(42) ahead
// of the rear face. Behind the front face the housing stands on the feet's plane as wide as the
// feet up to the rear body, V(29) before the rear face: a hole may lie there, bored up into the
// housing, or across the front face, and one whose centre lies on the foot may notch its end at
// the shoulder. Between the shoulder and the front face a hole may also notch the foot's outer or
// inner edge. Holes into each other, through a foot's whole width, touching its edges or off it
// leave it no face or in two: refused before anything is built, with the values that place them.
bool footHoleOff(const Values& v, double x) {
    const double shoulder = v(19) - v(42) - v(43) - v(44), outer = v(39) / 2, inner = v(27) / 2;
    const double taper = std::sin(v(16) * kDegToRad) * v(20), to = std::max(v(20), v(19) - v(29));
    const std::vector<build3d::Planar> reach{
        {shoulder, outer - taper}, {v(20), outer}, {to, outer}, {to, inner}, {shoulder, inner}};
    const build3d::Planar c{x, v(38) / 2};
    const build3d::HoleIn meets = build3d::HoleMeetsOutline(reach, c, v(40) / 2);
    const bool clear = meets == build3d::HoleIn::Clear ||
                       (meets == build3d::HoleIn::Touching && !build3d::TouchesFromWithin(meets, reach, c));
    // Between the feet behind the front face the housing stands on their plane out from the
    // recess V(37): a hole there would bore up into it; within the recess, or wholly ahead of the
    // front face (under the middle body, which stands on the feet), it bores nothing.
    return clear && (c.v > inner || c.v + v(40) / 2 <= v(37) / 2 || x + v(40) / 2 <= v(20));
}

std::string footHoleOffNote(const Values& v) {
    const std::string at = "V(40) = " + Num(v(40)) + " wide at z = V(38)/2 = " + Num(v(38) / 2);
    if (v(38) / 2 > v(27) / 2)
        return "they lie wholly off the feet, " + at + ", beside them out from V(39)/2 = " + Num(v(39) / 2);
    if (v(38) / 2 + v(40) / 2 <= v(37) / 2)
        return "they lie wholly off the feet, " + at +
               ", in the recess between them inside V(37)/2 = " + Num(v(37) / 2);
    return "they lie wholly off the feet, " + at + ", between them inside V(27)/2 = " + Num(v(27) / 2) +
           " ahead of the front face V(20) = " + Num(v(20));
}

// The ribs run from their start V(19) - V(25) to the front face V(20): one at the face or behind
// it leaves them no length before it (their profile had none: "the rib 1 was not built").
bool fu2RibsBehindFace(const Values& v) { return !(v(20) - (v(19) - v(25)) > kKernelTolerance); }

bool fu2RibsBuried(const Values& v) { return fu2RibsBuried(v(13), v(14), v(21)) || fu2RibsBehindFace(v); }

std::string fu2NoShaftNote(const Values& v) {
    return "the shoulder V(19) - V(42) - V(43) - V(44) = " + Num(v(19) - v(42) - v(43) - v(44)) +
           " lies at or ahead of its end: it has no length";
}

std::string fu2RibsBuriedNote(const Values& v) {
    if (!fu2RibsBuried(v(13), v(14), v(21)))
        return "their start V(19) - V(25) = " + Num(v(19) - v(25)) + " lies at the front face V(20) = " + Num(v(20)) +
               " or behind it, within the housing";
    return "their ends V(13) - V(21) = " + Num(v(13) - v(21)) + " lie inside the middle body V(14) = " + Num(v(14));
}

void checkFootHoles(const char* routine, const Values& v) {
    const double shoulder = v(19) - v(42) - v(43) - v(44), outer = v(39) / 2, inner = v(27) / 2;
    const double taper = std::sin(v(16) * kDegToRad) * v(20), radius = v(40) / 2;
    const build3d::Planar front{v(19) - v(42) - v(43), v(38) / 2}, rear{v(19) - v(42), v(38) / 2};
    const bool frontOff = footHoleOff(v, front.u), rearOff = footHoleOff(v, rear.u);
    if (!frontOff && !rearOff && !build3d::holesApart({front, rear}, v(40)))
        Refuse(routine, "the foot holes of diameter V(40) = " + Num(v(40)) + " must lie apart: V(43) = " + Num(v(43)) +
                            " is not more than their diameter");
    // The foot with its end at the shoulder moved out by the holes' radius, its outer edge running
    // on, and the housing behind it up to the rear body.
    const double slope = v(20) > shoulder ? taper / (v(20) - shoulder) : 0;
    const double from = shoulder - radius, to = std::max(v(20), v(19) - v(29));
    const std::vector<build3d::Planar> reach{
        {from, outer - taper - slope * radius}, {v(20), outer}, {to, outer}, {to, inner}, {from, inner}};
    const auto onFoot = [&](const build3d::Planar& c) {
        return shoulder < c.u && build3d::circleInside(reach, c, radius);
    };
    // A hole across the foot's outer or inner edge, clear of its ends, is cut out of it: it must
    // cross the edge (not touch it) and leave the foot whole, narrower than the foot at every x
    // it covers.
    const std::vector<build3d::Planar> foot{
        {shoulder, outer - taper}, {v(20), outer}, {v(20), inner}, {shoulder, inner}};
    // The plan views taper the outer edge over the whole length, from V(39)/2 at the rear face to
    // V(19) sin V(16) less at the shoulder, inside the foot's edge: a hole that reaches ahead of
    // the front face must reach inside that edge too, or they would draw it beside the foot.
    const double drop = std::sin(v(16) * kDegToRad) * v(19), run = v(19) - shoulder;
    const auto insidePlanEdge = [&](const build3d::Planar& c) {
        return !(c.u - radius < v(20)) ||
               (-(c.u - v(19)) * drop + (c.v - outer) * run) / std::hypot(drop, run) < radius - kKernelTolerance;
    };
    const auto acrossEdge = [&](const build3d::Planar& c) {
        if (!(c.u - radius > shoulder + kKernelTolerance && c.u + radius < v(20) - kKernelTolerance)) return false;
        if (build3d::HoleMeetsOutline(foot, c, radius) != build3d::HoleIn::Across) return false;
        for (int i = 0; i <= 64; ++i) {
            const double x = c.u - radius + 2 * radius * i / 64,
                         half = std::sqrt(std::max(0.0, radius * radius - (x - c.u) * (x - c.u)));
            const double edge = outer - taper + slope * (x - shoulder);
            if (c.v - half < inner + kKernelTolerance && c.v + half > edge - kKernelTolerance) return false;
        }
        return true;
    };
    // Behind the front face the housing stands on the feet's plane from the recess V(37) out to
    // V(39)/2: a hole there, clear of the face and the rear body, bores up into it, across the
    // feet's inner edges' line or not.
    // Across the housing's side V(39)/2 there it notches the side's foot; the plans' outer edge,
    // tapered inside V(39)/2, must cross the hole too (or they would draw it beside the housing).
    const auto underHousing = [&](const build3d::Planar& c) {
        if (!(c.u - radius > v(20) + kKernelTolerance && c.u + radius < to - kKernelTolerance &&
              c.v - radius > v(37) / 2 + kKernelTolerance))
            return false;
        if (c.v + radius < outer - kKernelTolerance) return true;
        const double planEdge = outer - drop * (v(19) - c.u) / run;
        return c.v + radius > outer + kKernelTolerance && c.v - radius < planEdge - kKernelTolerance;
    };
    // A hole across the front face and the foot's inner edge bores through the foot's end, which
    // it notches (leaving the foot whole ahead of the face), and up into the housing behind the
    // face, clear of the recess V(37) and of the housing's side there.
    const auto acrossFrontAndInner = [&](const build3d::Planar& c) {
        if (!(c.u - radius > shoulder + kKernelTolerance && c.u - radius < v(20) - kKernelTolerance &&
              c.u + radius > v(20) + kKernelTolerance && c.u + radius < to - kKernelTolerance))
            return false;
        if (!(c.v - radius < inner - kKernelTolerance && c.v + radius > inner + kKernelTolerance)) return false;
        if (!(c.v - radius > v(37) / 2 + kKernelTolerance && c.v + radius < outer - kKernelTolerance)) return false;
        for (int i = 0; i <= 64; ++i) {
            const double x = c.u - radius + (v(20) - c.u + radius) * i / 64,
                         half = std::sqrt(std::max(0.0, radius * radius - (x - c.u) * (x - c.u)));
            const double edge = outer - taper + slope * (x - shoulder);
            if (c.v + half > edge - kKernelTolerance) return false;
        }
        return true;
    };
    const auto placed = [&](const build3d::Planar& c) {
        return insidePlanEdge(c) && (onFoot(c) || acrossEdge(c) || underHousing(c) || acrossFrontAndInner(c));
    };
    if (!(frontOff || placed(front)) || !(rearOff || placed(rear)))
        Refuse(routine,
               "the foot holes of diameter V(40) = " + Num(v(40)) + " at z = V(38)/2 = " + Num(v(38) / 2) +
                   ", x = V(19) - V(42) - V(43) = " + Num(front.u) + " and V(19) - V(42) = " + Num(rear.u) +
                   " must lie on the feet (x from V(19) - V(42) - V(43) - V(44) = " + Num(shoulder) +
                   ", which they may notch, to the rear body V(19) - V(29) = " + Num(to) + ", z from V(27)/2 = " +
                   Num(inner) + " to V(39)/2 = " + Num(outer) + " less V(20) sin V(16) = " + Num(taper) +
                   " at the shoulder), or cross the feet's edges ahead of the front face V(20) = " + Num(v(20)) +
                   " leaving each foot whole, inside the plans' outer edge, V(19) sin V(16) = " + Num(drop) +
                   " inside V(39)/2 at the shoulder, or lie under the housing behind the front face, out from the "
                   "recess V(37)/2 = " +
                   Num(v(37) / 2));
}

bool footHoleInside(const Values& v, double x) {
    const double shoulder = v(19) - v(42) - v(43) - v(44), outer = v(39) / 2, inner = v(27) / 2;
    const double taper = std::sin(v(16) * kDegToRad) * v(20);
    const std::vector<build3d::Planar> foot{
        {shoulder, outer - taper}, {v(20), outer}, {v(20), inner}, {shoulder, inner}};
    return build3d::circleInside(foot, {x, v(38) / 2}, v(40) / 2);
}

namespace {

void applySurfaceStyle(char* style, int32_t length) { SET_SURFACE_STYLE(" ", 1, style, length); }

struct Styles {
    char* housing;
    int32_t housingLength;
    char* screw;  // null for the simplified model: no screws
    int32_t screwLength;
};

int32_t fu2BuildModel(const char* routine, int32_t base, const Values& v, const Styles& styles, std::string* missing) {
    using M = ModelBuilder;
    const bool detailed = styles.screw != nullptr;
    const double xS = v(19) - v(42) - v(43) - v(44);
    const double tF = std::tan((90 - v(26)) * kDegToRad);
    const double foot = v(41) - v(45), rear = v(19) - v(29), r18 = v(18) / 2;
    const double h14 = v(14) / 2, h27 = v(27) / 2, h37 = v(37) / 2, h39 = v(39) / 2;
    M m(base);
    const int32_t p1 = m.p1();

    int32_t p2 = m.point(xS, 0, 0), p3 = m.point(xS, r18, 0), p4 = m.point(0, r18, 0);
    int32_t p5 = m.point(xS + 1, 0, 0), p6 = m.point(xS, 1, 0);
    int32_t n1 = M::placement(p2, p5, p6);
    int32_t n2 = M::shifted(n1, 0, -v(30), 0);
    int32_t p7 = m.point(xS, 0, h14), p8 = m.point(xS, 0, -h14);
    int32_t p9 = m.point(xS, -v(30), -h14), p10 = m.point(xS, -v(30), h14);
    // The arcs lie on circles about their placements' origins, so P7 to P10 give them only their
    // directions: the top arc ends V(14) aside on the axis, the lower arcs V(15) aside at -V(30).
    // The side lines run between those ends, so that the outline closes whatever lies near P9
    // and P10 (a recess, feet or arcs close by were joined in the wrong order across the gaps).
    int32_t top1 = m.point(xS, 0, v(14)), top2 = m.point(xS, 0, -v(14));
    int32_t low1 = m.point(xS, -v(30), -v(15)), low2 = m.point(xS, -v(30), v(15));
    int32_t p11 = m.point(xS, foot, h27), p12 = m.point(xS, foot + v(45), h27 - tF * v(45));
    int32_t p13 = m.point(xS, foot, -h27), p14 = m.point(xS, foot + v(45), -h27 + tF * v(45));
    int32_t l1 = M::line(p11, p12), l2 = M::line(p13, p14);
    double sideZ = 0, sideY = 0;
    const bool onSides = fu2FlanksOnSides(v(14), v(15), v(26), v(27), v(30), v(41), v(45), &sideZ, &sideY);
    int32_t k1 = onSides ? 0 : M::arc(v(15), p9, p10, n2);
    int32_t p15 = onSides ? m.point(xS, sideY, sideZ) : M::crossing(l1, k1);
    int32_t p16 = onSides ? m.point(xS, sideY, -sideZ) : M::crossing(l2, k1);
    int32_t p17 = m.point(xS, -v(12), h37), p18 = m.point(xS, -v(45), h37);
    int32_t p19 = m.point(xS, -v(45), h27), p20 = m.point(xS, -v(45), -h27);
    int32_t p21 = m.point(xS, -v(45), -h37), p22 = m.point(xS, -v(12), -h37);
    int32_t n3 = M::shifted(n1, v(20) - xS, 0, 0);
    const double x20 = v(20);
    int32_t p23 = m.point(x20, 0, 0), p24 = m.point(x20, 0, v(13)), p25 = m.point(x20, 0, -v(13));
    int32_t p26 = m.point(x20, -v(12), h37), p27 = m.point(x20, -v(45), h37);
    int32_t p28 = m.point(x20, foot, h39), p29 = m.point(x20, foot, -h39);
    int32_t p30 = m.point(x20, -v(45), -h39), p31 = m.point(x20, -v(45), -h37);
    int32_t p32 = m.point(x20, -v(12), -h37), p33 = m.point(x20, -v(45), h39);
    int32_t n4 = M::shifted(n3, v(19) - v(20) - v(29), 0, 0);
    int32_t n5 = M::shifted(n4, 0, -v(30), 0);
    m.point(rear, 0, 0);  // the rear body's centre: made, not used
    int32_t p35 = m.point(rear, -v(30), v(11)), p36 = m.point(rear, 0, v(13));
    int32_t p37 = m.point(rear, 0, -v(13)), p38 = m.point(rear, -v(30), -v(11));
    int32_t p39 = m.point(rear, -v(12), 0), p40 = m.point(rear, -v(12), v(11));
    int32_t p41 = m.point(rear, -v(12), -v(11));
    int32_t l3 = M::line(p39, p40), l4 = M::line(p39, p41);
    int32_t k2 = M::arc(v(11), p38, p35, n5);
    int32_t p42 = M::crossing(l3, k2), p43 = M::crossing(l4, k2);
    int32_t screws[5] = {m.point(x20, -v(35), v(32)), m.point(x20, v(34), v(31)), m.point(x20, v(33), 0),
                         m.point(x20, v(34), -v(31)), m.point(x20, -v(35), -v(32))};
    int32_t p49 = m.point(0, foot, 0), p50 = m.point(v(19), foot, 0);
    int32_t l5 = M::line(p49, p50);
    int32_t p51 = m.point(xS, foot, h39 - std::sin(v(16) * kDegToRad) * v(20));
    int32_t p52 = m.point(x20, foot, h39), p53 = m.point(x20, foot, h27), p54 = m.point(xS, foot, h27);
    const double xHole = xS + v(44), h38 = v(38) / 2;
    int32_t p55 = m.point(xHole, foot, h38), p56 = m.point(xHole, foot - 1, h38);
    int32_t p57 = m.point(xHole + 1, foot, h38);
    const double ribY = v(14) - v(14) / 50, ribZ = v(23) / 2;
    int32_t p58 = m.point(v(19) - v(25), ribY, ribZ), p59 = m.point(x20, ribY, ribZ);
    int32_t p60 = m.point(x20, v(13) - v(21), ribZ);

    // A shaft of no length (the shoulder at or ahead of its end) is left out, with its profile.
    const bool shaft = fu2ShaftHasLength(v);
    int32_t f1 = shaft ? M::profile([&] {
        M::line(p1, p2);
        M::line(p2, p3);
        M::line(p3, p4);
        M::line(p4, p1);
    })
                       : 0;
    int32_t f2 = M::profile([&] {
        M::line(p22, p17);
        M::line(p17, p18);
        M::line(p18, p19);
        M::line(p19, p11);
        M::line(p11, p15);
        if (onSides) {  // the flanks end on the sides: no lower arc
            M::line(p15, top1);
            M::arc(v(14), p7, p8, n1);
            M::line(top2, p16);
        } else {
            M::arc(v(15), p15, p10, n2);
            M::line(low2, top1);
            M::arc(v(14), p7, p8, n1);
            M::line(top2, low1);
            M::arc(v(15), p9, p16, n2);
        }
        M::line(p16, p13);
        M::line(p13, p20);
        M::line(p20, p21);
        M::line(p21, p22);
    });
    int32_t f3 = M::profile([&] {
        M::line(p32, p26);
        M::line(p26, p27);
        M::line(p27, p33);
        M::line(p33, p28);
        M::line(p28, p24);
        M::arc(v(13), p24, p25, n3);
        M::line(p25, p29);
        M::line(p29, p30);
        M::line(p30, p31);
        M::line(p31, p32);
    });
    int32_t f4 = M::profile([&] {
        M::line(p35, p36);
        M::arc(v(13), p36, p37, n4);
        M::line(p37, p38);
        M::arc(v(11), p38, p43, n5);
        M::line(p43, p42);
        M::arc(v(11), p42, p35, n5);
    });
    int32_t f5 = M::profile([&] {
        M::line(p51, p52);
        M::line(p52, p53);
        M::line(p53, p54);
        M::line(p54, p51);
    });
    int32_t cad = kCad;
    int32_t f5m = DUP_MIRROR_ENT(&f5, &l5, &cad);
    // Buried ribs have no profile of their own.
    const bool buried = fu2RibsBuried(v);
    int32_t f6 = buried ? 0 : M::profile([&] {
        M::line(p58, p59);
        M::line(p59, p60);
        M::line(p60, p58);
    });
    int32_t n6 = M::placement(p55, p56, p57);
    int32_t n7 = M::shifted(n6, v(43), 0, 0), n8 = M::shifted(n6, 0, 0, -v(38));
    int32_t n9 = M::shifted(n6, v(43), 0, -v(38));
    const double holeRadius = v(40) / 2;
    int32_t c6 = M::circle(holeRadius, n6), c7 = M::circle(holeRadius, n7);
    int32_t c8 = M::circle(holeRadius, n8), c9 = M::circle(holeRadius, n9);

    int32_t t1 = shaft ? M::contour(f1) : 0, t2 = M::contour(f2), t3 = M::contour(f3), t4 = M::contour(f4);
    int32_t t5 = M::contour(f5), t5m = M::contour(f5m), t6 = buried ? 0 : M::contour(f6);
    int32_t t6h = M::contour(c6), t7h = M::contour(c7), t8h = M::contour(c8), t9h = M::contour(c9);
    int32_t a1 = shaft ? M::face(t1) : 0, a2 = M::face(t2), a3 = M::face(t3), a4 = M::face(t4);
    // A hole wholly on its foot is a hole of the foot's face; one that notches an end is bored
    // through the foot after it is built.
    const bool frontInside = footHoleInside(v, xHole), rearInside = footHoleInside(v, xHole + v(43));
    std::vector<int32_t> holes1, holes2;
    if (frontInside) holes1.push_back(t6h), holes2.push_back(t8h);
    if (rearInside) holes1.push_back(t7h), holes2.push_back(t9h);
    int32_t a5 = M::face(t5, holes1), a5m = M::face(t5m, holes2), a6 = buried ? 0 : M::face(t6);
    int32_t dx = M::direction(1, 0, 0), dyDown = M::direction(0, -1, 0), dzBack = M::direction(0, 0, -1);
    int32_t ax = 0;
    {
        int32_t p = p1;
        ax = A1P_GEN(&p, &dx, &cad);
    }

    auto housing = [&] { applySurfaceStyle(styles.housing, styles.housingLength); };
    housing();
    double full = 360.0;
    int32_t s1 = shaft ? SLD_REVOLUTION(&a1, &full, &ax, &cad) : 0;
    housing();
    int32_t s2 = M::extrude(a2, dx, v(20) - xS);
    // A front face at the rear body (V(20) = V(19) - V(29)) leaves the detailed model's front body
    // of no length: it goes without it (the simplified one carries it on by the screws' V(46)).
    const double frontLength = v(19) - v(20) - v(29) + (detailed ? 0.0 : v(46));
    int32_t s3 = 0;
    if (std::fabs(frontLength) > kKernelTolerance) {
        housing();
        s3 = M::extrude(a3, dx, frontLength);
    } else {
        build3d::optionalPiece("the front body",
                               "the front face V(20) = " + Num(v(20)) +
                                   " lies at the rear body V(19) - V(29) = " + Num(v(19) - v(29)),
                               [] { return 0; });
    }
    housing();
    int32_t s4 = M::extrude(a4, dx, v(29));
    int32_t screwSolids[5] = {};
    bool screwOnFace[5] = {};
    if (detailed) {
        double d = v(47), h = v(46), s = v(47) / 2, t = v(46) / 2, r = 0.05 * v(47);
        // The screws beside the front face stand in the air: the model goes without them.
        const bool top = fu2TopScrewOnFace(v), upper = fu2UpperScrewsOnFace(v), lower = fu2LowerScrewsOnFace(v);
        if (!lower) build3d::optionalPiece("the lower screws", fu2LowerScrewsOffNote(v), [] { return 0; });
        if (!upper) build3d::optionalPiece("the upper side screws", fu2UpperScrewsOffNote(v), [] { return 0; });
        if (!top) build3d::optionalPiece("the top screw", fu2TopScrewOffNote(v), [] { return 0; });
        const bool onFace[5] = {lower, upper, top, upper, lower};
        for (int i = 0; i < 5; ++i) {
            screwOnFace[i] = onFace[i];
            if (!onFace[i]) continue;
            applySurfaceStyle(styles.screw, styles.screwLength);
            screwSolids[i] = SLD_SOCKET_HEAD(&screws[i], &d, &h, &s, &t, &r);
        }
    }
    housing();
    int32_t s10 = M::extrude(a5, dyDown, v(41));
    housing();
    int32_t s11 = M::extrude(a5m, dyDown, v(41));
    const double holeX[2] = {xHole, xHole + v(43)};
    const bool off[2] = {footHoleOff(v, holeX[0]), footHoleOff(v, holeX[1])};
    if (off[0] || off[1])
        build3d::optionalPiece(off[0] && off[1] ? "the foot holes"
                               : off[0]         ? "the front foot holes"
                                                : "the rear foot holes",
                               footHoleOffNote(v), [] { return 0; });
    for (int i = 0; i < 2; ++i) {
        if ((i == 0 ? frontInside : rearInside) || off[i]) continue;
        // Through the foot, the bore from 1 above its top to 1 below its underside; past the front
        // face, into the housing standing on the feet's plane there, the feet's thickness up from 1
        // below the underside; each with its mirror image.
        const int32_t centre = i == 0 ? n6 : n7;
        const bool inFoot = holeX[i] - holeRadius<v(20), inHousing = holeX[i] + holeRadius> v(20);
        auto boreFrom = [&](double dy, double depth) {
            const int32_t face = M::face(M::contour(M::circle(holeRadius, M::shifted(centre, 0, dy, 0))));
            housing();
            return M::extrude(face, dyDown, depth);
        };
        int32_t b1 = inFoot ? boreFrom(1, v(41) + 2) : 0, b2 = inFoot ? M::shifted(b1, 0, 0, -v(38)) : 0;
        if (inHousing && s3 != 0) {
            int32_t c1 = boreFrom(0, v(41) + 1), c2 = M::shifted(c1, 0, 0, -v(38));
            s3 = DIFFERENCE_SLD(&s3, &c1, &cad);
            s3 = DIFFERENCE_SLD(&s3, &c2, &cad);
        }
        if (inFoot) {
            s10 = DIFFERENCE_SLD(&s10, &b1, &cad);
            s11 = DIFFERENCE_SLD(&s11, &b2, &cad);
        }
    }
    int32_t s12 = 0, s13 = 0;
    if (buried) {
        build3d::optionalPiece("the ribs", fu2RibsBuriedNote(v), [] { return 0; });
    } else {
        housing();
        s12 = M::extrude(a6, dzBack, v(23));
        double zero = 0, turn = v(22), back = -2 * v(22);
        ROTATE_ENT(&s12, &p23, &zero, &turn, &zero);
        s13 = DUP_ROTATE_ENT(&s12, &p23, &zero, &back, &zero, &cad);
    }

    std::vector<build3d::Built> solids{{"shaft", s1}, {"middle body", s2}, {"housing", s3}, {"rear body", s4}};
    if (s3 == 0) solids.erase(solids.begin() + 2);
    if (!shaft) {
        solids.erase(solids.begin());
        build3d::optionalPiece("the shaft", fu2NoShaftNote(v), [] { return 0; });
    }
    if (detailed)
        for (int i = 0; i < 5; ++i)
            if (screwOnFace[i]) solids.push_back({"screw head " + std::to_string(1 + i), screwSolids[i]});
    solids.insert(solids.end(), {{"foot 1", s10}, {"foot 2", s11}});
    if (!buried) solids.insert(solids.end(), {{"rib 1", s12}, {"rib 2", s13}});
    return build3d::gatherBuilt(routine, solids, missing);
}

// How far above the lower arcs' centre V(30) a flank first meets their circle (a flank that
// meets the circle is given).
double flankEndAboveCentre(const Values& v, double tF, double foot, double start) {
    // The flank from the inner edge (V(27)/2, foot) runs along (-tF, 1); about the arcs' centre.
    const double sx = v(27) / 2, sy = foot + v(30), dd = 1 + tF * tF, sd = -tF * sx + sy;
    const double disc = sd * sd - dd * (start * start - v(15) * v(15));
    return sy + (-sd - std::sqrt(disc)) / dd;
}

// The lower arcs run below their centre V(30) (from one side of the middle body round to the
// other): a flank whose first crossing with their circle lies above the centre, as where the arcs'
// radius V(15) is small against the feet's inner edges, meets no arc, and the middle body's outline
// stays open.
void requireLowerArcMeetsFlanks(const char* routine, const Values& v, double tF, double foot, double start) {
    // Feet whose top reaches the centre are refused by the bodies' own rule.
    if (!(v(45) - v(41) > v(30))) return;
    const double y = flankEndAboveCentre(v, tF, foot, start);
    if (y < 0) return;
    Refuse(routine,
           "the flanks at V(26) = " + Num(v(26)) + " degrees from the feet's inner edges (V(27)/2 = " + Num(v(27) / 2) +
               ", V(41) - V(45) = " + Num(foot) +
               " from the axis) meet the circle of the middle body's lower arcs, of radius V(15) = " + Num(v(15)) +
               ", " + Num(y) + " above its centre V(30) = " + Num(v(30)) + " below the axis: the arcs run below it");
}

// Feet whose top lies below the recess's top V(12) (tall feet, a high recess) have the flanks
// rise beside the recess: a flank that passes into it before it reaches the lower arcs, or that
// meets them inside it, cuts the middle body's section apart, the ribs' body left apart from
// the feet.
void requireFlanksBesideRecess(const char* routine, const Values& v, double tF, double foot, double endDepth) {
    if (v(37) == 0 || !(foot < -v(12))) return;
    const double top = std::max(v(12), endDepth);
    const double across = v(27) / 2 - tF * (-top - foot);
    if (across > v(37) / 2) return;
    Refuse(routine, "the flanks at V(26) = " + Num(v(26)) + " degrees from the feet's inner edges (V(27)/2 = " +
                        Num(v(27) / 2) + ", V(41) - V(45) = " + Num(foot) +
                        " from the axis) pass into the recess between the feet, V(37)/2 = " + Num(v(37) / 2) +
                        " aside up to V(12) = " + Num(v(12)) + " below the axis: " + Num(across) + " aside at " +
                        Num(top) + " below the axis, they must rise beside it");
}

}  // namespace

bool fu2FlanksOnSides(double v14, double v15, double v26, double v27, double v30, double v41, double v45, double* z,
                      double* y) {
    const double tF = std::tan((90 - v26) * kDegToRad), foot = v41 - v45;
    auto flankAt = [&](double h) { return v27 / 2 - tF * (h - foot); };
    // Below the arcs' centre (feet reaching it are refused by the bodies' own rule), outside the
    // arcs' ends there and inside the sides' top on the axis.
    if (!(foot < -v30) || !(v30 > kKernelTolerance) || !(flankAt(-v30) > v15 + kKernelTolerance) ||
        !(flankAt(0) < v14 - kKernelTolerance))
        return false;
    // A flank outside the arcs' ends at their centre's height meets their circle, if at all, above
    // the centre or below it twice: the arcs it crosses below the centre end it as before.
    const double nearest = std::abs(v27 / 2 + tF * (v30 + foot)) / std::sqrt(1 + tF * tF);
    const double start = std::hypot(foot + v30, v27 / 2);
    if (nearest < v15 && start > v15) {
        const double sx = v27 / 2, sy = foot + v30, dd = 1 + tF * tF, sd = -tF * sx + sy;
        const double disc = sd * sd - dd * (start * start - v15 * v15);
        if (sy + (-sd - std::sqrt(disc)) / dd < 0) return false;
    }
    // The side from (v15, -v30) to (v14, 0): z = v15 + (v14 - v15) t, y = -v30 + v30 t.
    const double a = v15 - v27 / 2 + tF * (-v30 - foot), b = (v14 - v15) + tF * v30;
    const double t = -a / b;
    *y = -v30 + v30 * t;
    *z = v15 + (v14 - v15) * t;
    return true;
}

// The flanks rise from the feet's inner edges at V(26) and end where they meet the middle body's
// lower arc (radius V(15) about the point V(30) below the axis). A flank that passes the arc by
// (steep flanks, feet far apart) leaves the middle body's outline open: refused before anything
// is built, with the values that place the flank and the arc.
void checkFlanks(const char* routine, const Values& v) {
    const double tF = std::tan((90 - v(26)) * kDegToRad), foot = v(41) - v(45);
    const double nearest = std::abs(v(27) / 2 + tF * (v(30) + foot)) / std::sqrt(1 + tF * tF);
    // The flanks start outside the arc, at the feet's inner edges on the feet's top.
    const double start = std::hypot(foot + v(30), v(27) / 2);
    if (!(start > v(15)))
        Refuse(routine, "the middle body's lower arcs, of radius V(15) = " + Num(v(15)) + " about the point V(30) = " +
                            Num(v(30)) + " below the axis, reach the feet's inner edges (V(27)/2 = " + Num(v(27) / 2) +
                            " across on the feet's top V(41) - V(45) = " + Num(foot) + "), " + Num(start) +
                            " from it, where the flanks start");
    double sideZ = 0, sideY = 0;
    if (fu2FlanksOnSides(v(14), v(15), v(26), v(27), v(30), v(41), v(45), &sideZ, &sideY)) {
        requireFlanksBesideRecess(routine, v, tF, foot, -sideY);
        return;
    }
    if (nearest < v(15)) {
        requireLowerArcMeetsFlanks(routine, v, tF, foot, start);
        requireFlanksBesideRecess(routine, v, tF, foot, v(30) - flankEndAboveCentre(v, tF, foot, start));
        return;
    }
    Refuse(routine,
           "the flanks at V(26) = " + Num(v(26)) + " degrees from the feet's inner edges (V(27)/2 = " + Num(v(27) / 2) +
               ", V(41) - V(45) = " + Num(foot) +
               " from the axis) do not meet the middle body's lower arc: they pass its centre V(30) = " + Num(v(30)) +
               " below the axis at " + Num(nearest) + ", not within its radius V(15) = " + Num(v(15)));
}

void checkRecessBetweenFeet(const char* routine, const Values& v) {
    if (!(v(37) < v(27)))
        Refuse(routine, "the recess between the feet V(37) = " + Num(v(37)) +
                            " must be narrower than the feet's inner edges V(27) = " + Num(v(27)));
}

// The bodies' sections before anything is built: the underside of the rear body and the recess
// below the lower arcs' centre, the feet's top below it too, the recess between the feet inside
// their inner edges, and each solid thick enough for the model's file (a recess or a lower arcs'
// centre of 0 is none).
void checkBodies(const char* routine, const Values& v, bool screws) {
    if (!(v(12) > v(30)))
        Refuse(routine, "the underside of the rear body and of the recess, V(12) = " + Num(v(12)) +
                            " below the axis, must lie below the lower arcs' centre V(30) = " + Num(v(30)));
    if (!(v(45) - v(41) > v(30)))
        Refuse(routine, "the feet's top V(41) - V(45) = " + Num(v(41) - v(45)) +
                            " must lie below the lower arcs' centre -V(30) = " + Num(-v(30)));
    checkRecessBetweenFeet(routine, v);
    RequireAbove(routine, "the overall length V(19)", v(19), 0);
    RequireAbove(routine, "the middle body's height V(14)", v(14), 0);
    std::vector<std::pair<const char*, double>> thicknesses{{"the shaft's diameter V(18)", v(18)},
                                                            {"the rear body's length V(29)", v(29)},
                                                            {"the rear body's lower arcs' radius V(11)", v(11)},
                                                            {"the feet's thickness V(41)", v(41)}};
    if (!fu2RibsBuried(v)) thicknesses.push_back({"the rib thickness V(23)", v(23)});
    if (v(30) != 0) thicknesses.push_back({"the lower arcs' centre's depth V(30)", v(30)});
    if (v(37) != 0) thicknesses.push_back({"the recess's width V(37)", v(37)});
    if (screws) thicknesses.push_back({"the screw heads' height V(46)", v(46)});
    // The model's largest size, which its file's precision follows: its length V(19), or across it
    // the housing's top and rear arcs, the feet's width or the axis height where one is larger.
    std::pair<std::string, double> largest{"overall length V(19)", v(19)};
    const std::pair<const char*, double> across[] = {{"housing top's radius V(13)", v(13)},
                                                     {"rear body's lower arcs' radius V(11)", v(11)},
                                                     {"width across the feet V(39)", v(39)},
                                                     {"axis height V(45)", v(45)}};
    for (const auto& [name, value] : across)
        if (value > largest.second) largest = {name, value};
    for (const auto& [name, value] : thicknesses) RequireThickness(routine, name, value, largest.first, largest.second);
    RequireFeatureSize(routine, "the foot holes' diameter", 40, v(40), 0.5, "their radius");
}

int32_t IVTEFU2KT_SOLID11(int32_t* base, const Values& v, char* housingStyle, int32_t housingLength, char* screwStyle,
                          int32_t screwLength, std::string* missing) {
    return fu2BuildModel("IVTEFU2KT_SOLID11", *base, v, {housingStyle, housingLength, screwStyle, screwLength},
                         missing);
}

int32_t IVTEFU2KT_SOLID13(int32_t* base, const Values& v, char* housingStyle, int32_t housingLength,
                          std::string* missing) {
    return fu2BuildModel("IVTEFU2KT_SOLID13", *base, v, {housingStyle, housingLength, nullptr, 0}, missing);
}

void IVTEFU2KT_VIEW11(int32_t* p3, const Values& v) {
    std::string housing = build3d::styleField("solid_surface_DeepSkyBlue4", 40),
                screw = build3d::styleField("solid_surface_Azure3", 40);
    checkFlanks("IVTEFU2KT_SOLID11", v);
    checkFootHoles("IVTEFU2KT_SOLID11", v);
    checkBodies("IVTEFU2KT_SOLID11", v, true);
    RequireFeatureSize("IVTEFU2KT_SOLID11", "the screw heads' diameter", 47, v(47), 0.05, "their rounded edge");
    build3d::buildInSet("IVTEFU2KT", [&](std::string* missing) {
        double zero = 0;
        int32_t cad = kCad;
        int32_t base = PNT_CARTESIAN_RELATIVE(p3, &zero, &zero, &zero, &cad);
        return IVTEFU2KT_SOLID11(&base, v, housing.data(), 40, screw.data(), 40, missing);
    });
}

void IVTEFU2KT_VIEW13(int32_t* p3, const Values& v) {
    std::string housing = build3d::styleField("solid_surface_DeepSkyBlue4", 40);
    checkFlanks("IVTEFU2KT_SOLID13", v);
    checkFootHoles("IVTEFU2KT_SOLID13", v);
    checkBodies("IVTEFU2KT_SOLID13", v, false);
    build3d::buildInSet("IVTEFU2KT",
                        [&](std::string* missing) { return IVTEFU2KT_SOLID13(p3, v, housing.data(), 40, missing); });
}

}  // namespace tivrend::te
