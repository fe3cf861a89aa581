// The 3D drivers of the TO families: each places the reference points of its components, calls
// the family's main model and its components, fixes every group it receives at once and ends
// with the construction database cleared. The view-11 drivers build inside the 3D set named by
// the family code; the view-13 drivers fix into the set that is open.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "build3d.h"
#include "ivtoan1kt1_views.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"
#include "to_arguments.h"
#include "to_construction.h"
#include "to_drivers.h"
#include "to_flange_holes.h"
#include "to_models.h"

namespace tivrend::to {

namespace {

using namespace elements;
using build3d::Vec;

const std::string kBlue = build3d::styleField("solid_surface_DeepSkyBlue4", 40);
const std::string kAzure = build3d::styleField("solid_surface_Azure3", 40);
constexpr double kSingle2p6 = 2.600000038743019;    // 2.6
constexpr double kSingle0p65 = 0.6500000096857548;  // 0.65

void fixSolid(int32_t id) {
    int32_t one = 1;
    if (id != 0) FIX_ENT(&one, &id);
}

// A standard solid of the driver, turned from +x to -y about its point and fixed; one the kernel
// did not build is named in *missing.
void turnedAndFixed(const char* name, int32_t solid, int32_t point, std::string* missing) {
    if (solid == 0) {
        *missing += std::string(missing->empty() ? "" : "; ") + "the " + name + " was not built";
        return;
    }
    build3d::rotate(solid, point, -90, 0, 0);
    fixSolid(solid);
}

// The driver's steps, inside the family's set when one is named; whatever they do, the set is
// closed and the construction database cleared. A solid that a model could not build then ends
// the part through the failure path.
void drive(const char* set, const std::function<void(std::string* missing)>& steps) {
    if (set) OPEN_SET(set, static_cast<int32_t>(std::strlen(set)));
    std::string missing;
    try {
        steps(&missing);
    } catch (...) {
        if (set) CLOSE_SET();
        CLEAR_TDB();
        throw;
    }
    if (set) CLOSE_SET();
    CLEAR_TDB();
    if (!missing.empty()) throw PartFault(missing);
}

// The values a driver hands on by address.
class Handed {
public:
    explicit Handed(const Values& v) : v_(v) {}
    double operator()(int32_t k) const { return v_(k); }
    const Values& values() const { return v_; }
    template <size_t N>
    void args(const int32_t (&elements)[N], double** a) {
        argsOf([this](int32_t k) { return v_.at(k); }, elements, a);
    }

private:
    Values v_;
};

// The component of every IVTOAN1 model, in azure, at P2. Where it reaches into nothing of the part
// (apart: why) it would stand in the air: its shape is checked as the views check it, and the
// model goes without it, naming it.
void an1Component(Handed& v, int32_t P2, std::string* missing, const std::string& apart) {
    if (!apart.empty()) {
        RequireAn1ComponentShape("IVTOAN1KT1_SOLID1_PART1", v.values());
        build3d::optionalPiece("the component", apart, [] { return 0; });
        return;
    }
    double* a[13];
    v.args(kAN1Part1, a);
    int32_t p = P2;
    fixSolid(IVTOAN1KT1_SOLID1_PART1(&p, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11],
                                     a[12], kAzure.data(), 40, missing));
}

// The grey standard solid of the IVTOAN1KT3 drivers at P1, turned from +x to -y.
void kt3Standard(int32_t P1, bool socketHead, std::string* missing) {
    build3d::surfaceStyle("solid_surface_Gray");
    double D = 13, s = 5, r = kSingle0p65;
    int32_t p = P1;
    if (socketHead)
        turnedAndFixed("socket head", SLD_SOCKET_HEAD(&p, &D, &D, &s, &s, &r), P1, missing);
    else
        turnedAndFixed("cylinder", CYL_DIAMETER_GEN(&p, &D, &D), P1, missing);
    build3d::surfaceStyle("solid_surface");
}

// The holed foot insert of the IVTOAN1 models (every variant code but those beginning with 7): a
// face V(74) + 2 wide and V(19) high about the housing's mid-plane, with the two sleeve holes of
// diameter V(74) V(67)/2 either side of the mid-plane and the small hole of the fixed diameter 12
// V(68)/2 below it. Holes that leave the face, sleeve holes that meet and a small hole touching a
// sleeve hole make no sound solid: such values are refused before anything is built. A small hole
// meeting a sleeve hole makes one slot with it.
void requireFootHoles(const char* routine, const Handed& v, const char* code, int32_t codeLength) {
    if (VariantCode(code, codeLength).first() == '7') return;
    const double width = v(74) + 2, height = v(19), hole = v(74) / 2, small = 6;
    const double sleeve = v(67) / 2, low = v(68) / 2;
    // A small hole meeting a sleeve hole makes one slot with it; one touching it, from outside or
    // from within, leaves a face of no width.
    const auto apartOrMeeting = [&](double distance) {
        const double d = std::fabs(distance);
        return std::fabs(d - (hole + small)) > kKernelTolerance &&
               std::fabs(d - std::fabs(hole - small)) > kKernelTolerance;
    };
    const struct {
        bool holds;
        const char* why;
    } rules[] = {
        {small < width / 2, "its small hole of diameter 12 is not narrower than the insert, V(74) + 2"},
        {std::fabs(low) + small < height / 2, "its small hole of diameter 12 at V(68)/2 does not lie within V(19)"},
        {sleeve + hole < height / 2, "its sleeve holes of diameter V(74) at V(67)/2 do not lie within V(19)"},
        {hole < sleeve, "its sleeve holes of diameter V(74), V(67) apart, meet"},
        {apartOrMeeting(sleeve + low) && apartOrMeeting(sleeve - low),
         "its small hole of diameter 12 at V(68)/2 touches a sleeve hole of diameter V(74) at V(67)/2"},
    };
    for (const auto& rule : rules)
        if (!rule.holds)
            Refuse(routine, std::string("the foot insert cannot hold its holes: ") + rule.why +
                                " (V(19) = " + Num(v(19)) + ", V(67) = " + Num(v(67)) + ", V(68) = " + Num(v(68)) +
                                ", V(74) = " + Num(v(74)) + ")");
}

// Where the foot holes of the IVTOAN1KT1 and IVTOAN1KT3 simplified models lie: each cuts into the
// top or bottom edge of its boss, V(35) wide about x = +-V(25); a hole that runs past the boss opens into the
// step beside it, still a hole of the foot, as the detailed model's notch there ends at the step.
const ValueRule kFootHolesMeetBosses[] = {
    {24, "the feet's distance, their holes V(74) across cutting into the bosses V(35) wide at V(25),", '>',
     "2 V(25) - V(35) - V(74)"},
    {24, "the feet's distance, their holes V(74) across cutting into the bosses V(35) wide at V(25),", '<',
     "2 V(25) + V(35) + V(74)"},
};

// The foot holes of IVTOAN1KT2's simplified model, V(74) across at x = -+V(24)/2, cut into its
// bosses, V(48) wide about x = -+V(72)/2, or beside them into the housing block, which runs the full
// width: between the bosses and beyond the right one its top lies at V(61) (and rises to the bosses'
// top V(37) at their flanks), beyond the left one it falls by V(94) to the left end -V(40), and its
// bottom lies at V(39) beside the bosses (the right boss's bottom ends V(49) short of its right
// flank and rises from there). A hole that misses its boss must reach into the block there: from the
// top edge V(37) (or the bottom edge V(38)) V(73) deep, below the lowest of those edges, within the
// block's ends; else it would cut nothing.
// The highest point of the edge through the points (in x order) over [from, to].
double highestOver(const std::vector<UV>& edge, double from, double to) {
    double top = -HUGE_VAL;
    for (size_t i = 0; i + 1 < edge.size(); ++i) {
        const UV a = edge[i], b = edge[i + 1];
        const double lo = std::max(from, a.u), hi = std::min(to, b.u);
        if (lo > hi || a.u == b.u) continue;
        const auto at = [&](double x) { return a.v + (b.v - a.v) * (x - a.u) / (b.u - a.u); };
        top = std::max({top, at(lo), at(hi)});
    }
    return top;
}

void requireKt2FootHolesReachBlock(const char* routine, const Handed& v, bool top, bool bottom) {
    const double x = v(24) / 2, r = v(74) / 2, r0 = v(72) / 2 - v(48) / 2, r1 = v(72) / 2 + v(48) / 2;
    if (std::fabs(x - v(72) / 2) < v(48) / 2 + r) return;
    const auto values = [&] {
        return " (V(24) = " + Num(v(24)) + ", V(72) = " + Num(v(72)) + ", V(48) = " + Num(v(48)) +
               ", V(74) = " + Num(v(74)) + ")";
    };
    const double ends = std::min(v(40), v(41));
    if (!(x - r < ends - kKernelTolerance))
        Refuse(routine,
               "the foot holes V(74) at -+V(24)/2 miss the bosses V(48) wide at -+V(72)/2 and lie beyond the "
               "housing block's end -V(40) or V(41) = " +
                   Num(ends) + values());
    // The block's top from the left end to the right one (flank steps between the bosses that
    // would meet are taken to end at V(61) on the axis, below their meeting: a hole there cuts more).
    const double b = std::max(r0 - v(49), 0.0);
    const std::vector<UV> upper = {
        {-v(40), v(37) - v(94)}, {-r1, v(37)},  {-r0, v(37)}, {-b, v(61)}, {b, v(61)}, {r0, v(37)}, {r1, v(37)},
        {r1 + v(49), v(61)},     {v(41), v(61)}};
    // The lowest height at which either hole still meets the block, over its own span.
    const double reach = std::min(highestOver(upper, -x - r, -x + r), highestOver(upper, x - r, x + r));
    if (top && !(v(37) - v(73) < reach - kKernelTolerance))
        Refuse(routine, "the foot holes V(74) at -+V(24)/2 miss the bosses V(48) wide at -+V(72)/2: V(73) = " +
                            Num(v(73)) + " deep from the top edge V(37) = " + Num(v(37)) +
                            " they must reach below the block's top over them, V(61) or V(37) - V(94) at the left "
                            "end, at most " +
                            Num(reach) + values());
    if (bottom && !(v(38) - v(73) < std::min(v(39), v(38)) - kKernelTolerance))
        Refuse(routine,
               "the foot holes V(74) at -+V(24)/2 miss the bosses V(48) wide at -+V(72)/2: V(73) = " + Num(v(73)) +
                   " deep from the bottom edge V(38) = " + Num(v(38)) +
                   " they must reach above the block's bottom beside the bosses, V(39) = " + Num(v(39)) + values());
}

// The foot holes of the IVTOAN1 simplified models, where the variant code asks for them: holes of
// diameter V(74) at x = +-V(24)/2, V(67) apart along z about the housing's mid-plane (and, in
// IVTOAN1KT2's, a third at V(68)/2 from it), V(73) deep from the top edge V(37) and from the bottom
// edge V(38), in the bosses the rules `inBosses` place. The sleeve holes whose axes lie closer
// than their diameter but apart (at 0 they are one hole) leave slivers between them, top and
// bottom holes that reach each other leave the housing block open, and a hole at the kernel's
// tolerance is not made: such values are refused before anything is built. A middle hole meeting
// the sleeve holes makes one slot with them; one touching them is refused.
void requireSimplifiedFootHoles(const char* routine, const Handed& v, const char* code, int32_t codeLength,
                                bool midHoles, std::span<const ValueRule> inBosses) {
    const VariantCode c(code, codeLength);
    const bool top = c.isAnyOf({"8", "6UO", "6O"}), bottom = c.isAnyOf({"8", "6UO", "6U"});
    if (!top && !bottom) return;
    const double d = v(74), apart = v(67), mid = v(68);
    const auto apartOrOne = [d](double distance) { return distance == 0 || std::fabs(distance) > d; };
    // A middle hole touching a sleeve hole leaves a face of no width between them (the block came
    // out open): it meets them, making one slot, or lies apart.
    const auto notTouching = [d](double distance) { return std::fabs(std::fabs(distance) - d) > kKernelTolerance; };
    const auto values = [&] {
        return " (V(24) = " + Num(v(24)) + ", V(67) = " + Num(apart) + (midHoles ? ", V(68) = " + Num(mid) : "") +
               ", V(73) = " + Num(v(73)) + ", V(74) = " + Num(d) + ")";
    };
    const struct {
        bool holds;
        const char* why;
    } rules[] = {
        {d > 0.001, "the foot holes V(74) must be above 0.001"},
        {apartOrOne(apart), "the foot holes of diameter V(74), V(67) apart along z, meet"},
        {apartOrOne(v(24)), "the foot holes of diameter V(74), V(24) apart along x, meet"},
        {!midHoles || (notTouching((apart - mid) / 2) && notTouching((apart + mid) / 2)),
         "the middle foot holes at V(68)/2 touch those of diameter V(74) at V(67)/2"},
        {!(top && bottom) || v(73) < (v(37) + v(38)) / 2,
         "the foot holes V(73) deep from the top edge V(37) and the bottom edge V(38) reach each other"},
    };
    for (const auto& rule : rules)
        if (!rule.holds)
            Refuse(routine, std::string("the housing block cannot hold its foot holes: ") + rule.why + values());
    CheckValueRules(routine, v.values(), 1, inBosses);
}

// The point P2 of the AN1 drivers: (-V40, dy, -V17/2 + V93) from the reference point.
int32_t an1P2(int32_t ref, const Handed& v, double dy) { return build3d::at(ref, {-v(40), dy, -0.5 * v(17) + v(93)}); }

// S of the AN2 drivers: the depth of the housing's top face below the collar's top.
double an2Top(const Handed& v) { return -v(53) - v(52) - v(54) - v(82); }

// The side component's cylinder B runs from the second cylinder's end back to the housing's -x
// wall at P1: V(70)/2 + 5.2 in radius in the simplified model, V(70)/2 in the detailed one. It
// hangs on the second cylinder's end step V(24), on the main cylinder's steps, on the detailed
// model's cylinder A or on the housing's wall (the upper block's face, V(94) before P1, or the
// lower block's face at P1; the detailed housing's faces are flat to within their corners rounded
// by V(94) + V(50) + 0.5 and V(50) + 0.5). Where its circle meets none of them it would stand
// apart: the model goes without it, and says why (empty where it holds).
std::string an2CylinderBApart(const Handed& v, bool detailed) {
    const double rB = v(70) / 2 + (detailed ? 0 : 5.2), y = v(23) + v(71) / 2, z = -31.0 + 7;  // from P1
    const auto meets = [&](double gap) { return gap < rB - kKernelTolerance; };
    if (meets(std::hypot(v(71) / 2, 7) - v(24) / 2)) return {};
    // The main cylinder's steps that the cylinder's length V(31) + V(114) runs along.
    const double length = v(31) + v(114), fromAxis = std::hypot(y, z);
    const double third = v(21) + v(20), fourth = third + v(18) + v(19);
    const struct {
        double from, radius;
    } steps[] = {{0, v(124) / 2}, {v(21), v(123) / 2}, {third, v(124) / 2}, {fourth, v(122) / 2}};
    for (const auto& step : steps)
        if (step.from < length - kKernelTolerance && meets(fromAxis - step.radius)) return {};
    if (detailed && v(114) > kKernelTolerance && meets(std::hypot(y - v(72), z + v(68)) - v(69))) return {};
    // The housing's faces, in the plane across x, from P1.
    const double yc = v(95) - v(72) + y, zc = an2Top(v) - v(81) + z;
    const double yP = v(33) + v(47) + v(48) + v(46), yN = -(v(45) + v(44) + v(33));
    const double top = detailed ? v(82) + an2Top(v) : v(79) - (v(52) + v(53) + v(54)), bottom = an2Top(v) - v(67);
    const double lowest = an2Top(v) - v(105) - v(106) - (detailed ? 0 : 1.5);
    const double lipCorner = detailed ? v(94) + v(50) + 0.5 : 0, wallCorner = detailed ? v(50) + 0.5 : 0;
    const auto fromBox = [&](double y0, double y1, double z0, double z1) {
        return std::hypot(std::max({y0 - yc, 0.0, yc - y1}), std::max({z0 - zc, 0.0, zc - z1}));
    };
    if (v(94) > kKernelTolerance && meets(fromBox(yN + lipCorner, yP - lipCorner, bottom, top))) return {};
    if (meets(fromBox(yN + v(94) + wallCorner, yP - v(94) - wallCorner, lowest, bottom))) return {};
    return "its circle V(70)/2" + std::string(detailed ? "" : " + 5.2") + " = " + Num(rB) +
           " about V(23) + V(71)/2 = " + Num(y) +
           " beside the main axis meets neither the second cylinder's end V(24) = " + Num(v(24)) +
           ", the main cylinder" + (detailed ? ", cylinder A" : "") + " nor the housing's wall";
}

// The AN2 side component, in grey, at P.
void an2Side(Handed& v, int32_t P, bool detailed, std::string* missing) {
    build3d::surfaceStyle("solid_surface_Gray");
    double* a[33];
    v.args(kAN2Side, a);
    double depth = 31;
    int32_t p = P;
    fixSolid(detailed ? IVTOAN2KT1_SOLID11_PART2(&p, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10],
                                                 a[11], a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20],
                                                 a[21], a[22], a[23], a[24], a[25], a[26], a[27], a[28], a[29], a[30],
                                                 a[31], a[32], &depth, missing, an2CylinderBApart(v, true))
                      : IVTOAN2KT1_SOLID13_PART1(&p, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10],
                                                 a[11], a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20],
                                                 a[21], a[22], a[23], a[24], a[25], a[26], a[27], a[28], a[29], a[30],
                                                 a[31], a[32], &depth, missing, an2CylinderBApart(v, false)));
}

// The AN2 view-11 driver; the shaft of the family at P1.
void an2Detailed(const char* set, int32_t* ref, const Values& values,
                 const std::function<int32_t(Handed&, int32_t, std::string*)>& shaft) {
    Handed v(values);
    drive(set, [&](std::string* missing) {
        const double S = an2Top(v);
        const int32_t P1 = build3d::at(*ref, {v(115), v(117), S - v(105)});
        const int32_t P2 = build3d::at(*ref, {-v(87) + v(94), v(95) - v(72), S - v(81)});
        build3d::surfaceStyle(kBlue);
        double* a[48];
        v.args(kAN2Solid11, a);
        double boss = 10, pin = 8;
        int32_t p = *ref;
        fixSolid(IVTOAN2KT1_SOLID11(&p, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                    a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                    a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35], a[36],
                                    a[37], a[38], a[39], a[40], a[41], a[42], a[43], a[44], a[45], a[46], a[47], &boss,
                                    &pin, missing));
        build3d::surfaceStyle(kBlue);
        fixSolid(shaft(v, P1, missing));
        an2Side(v, P2, true, missing);
        build3d::surfaceStyle("solid_surface");
    });
}

// The AN2 view-13 driver; the family's simplified model.
void an2Simplified(int32_t* ref, const Values& values, const std::function<int32_t(Handed&, std::string*)>& model) {
    Handed v(values);
    drive(nullptr, [&](std::string* missing) {
        const double S = an2Top(v);
        const int32_t P1 = build3d::at(*ref, {-v(87) + v(94), v(95) - v(72), S - v(81)});
        const int32_t P2 =
            build3d::at(*ref, {-v(57), v(46) + v(47) + v(48) + v(33) - v(94) + 1.0, S - v(105) - v(106) + v(58)});
        fixSolid(model(v, missing));
        an2Side(v, P1, false, missing);
        double D = v(60);
        int32_t p = P2;
        turnedAndFixed("cylinder", CYL_DIAMETER_GEN(&p, &D, &D), P2, missing);
        build3d::surfaceStyle("solid_surface");
    });
}

// The ribs along the body's faces (IVTOAN1KT2: its bosses) stand out of them by a share of V(18) -
// V(19): with the two alike they have no height and come out flat.
void requireRibsStandOut(const char* model, const Handed& v, const char* ribs) {
    RequireStep(model, ribs, {"the housing body's thickness V(19)", v(19)}, {"the width over them V(18)", v(18)}, {});
}

// A housing whose left end V(36) - V(40) + V(94) lies right of the left boss's outer top corner
// leans back over the boss from the left end's half-height V(43) up to the top edge V(37). Where the
// upper foot notch (V(74) + 2 wide about -V(24)/2, V(73) deep) lies under that slant with the slant
// at or above the notch's floor at the notch's left side, the notch parts the corner beyond it from
// the housing: the corner is left out, the slant running up to the notch (the lower corner is its
// mirror image). Only a notch that runs past the boss into the step beside it, where the slant meets
// it, leaves no sound outline.
void requireKt1CornerClearsNotch(const Handed& v) {
    const double xL = v(36) - v(40) + v(94), corner = -v(25) - v(35) / 2;
    const An1FootNotches notch{v(24) / 2, v(74), v(73), v(37), v(37)};
    const double side = notch.left(), floor = v(37) - v(73);
    const std::vector<UV> edge = Kt1EdgeOverBosses(v(53) - v(40), xL, v(43), v(37), v(25), v(35), v(47));
    if (!NotchedUpperEdge(edge, {{side, notch.right(), floor}}).empty()) return;
    Refuse("IVTOAN1KT1_SOLID11",
           "the housing's upper corner, leaning back from the left end V(36) - V(40) + V(94) = " + Num(xL) +
               " at V(43) = " + Num(v(43)) + " to the left boss's top corner -V(25) - V(35)/2 = " + Num(corner) +
               " at V(37) = " + Num(v(37)) + ", is parted by the foot notch from -V(24)/2 - V(74)/2 - 1 = " +
               Num(side) + " down to V(37) - V(73) = " + Num(floor) +
               " where the notch runs past the boss into the step beside it: the slant must pass below the "
               "notch's floor at its left side, or meet it within the boss's top edge");
}

}  // namespace

void RequireIVTOAN1KT1DetailedSizes(const Values& values, const char* code, int32_t codeLength) {
    const Handed v(values);
    requireFootHoles("IVTOAN1KT1_SOLID11", v, code, codeLength);
    RequireIVTOAN1KT1Band(values);
    requireKt1CornerClearsNotch(v);
    // The bracket is made of bevel pieces around its core: without a bevel they have no volume.
    if (!(v(94) > 0))
        Refuse("IVTOAN1KT1_SOLID11_PART1", "the bracket's bevel V(94) = " + Num(v(94)) + " must be greater than 0");
    // Its core, V(43) - V(94) each side of the middle across and V(18)/2 - V(94) along its height,
    // holds the bore V(89) whose axis lies V(85) and V(90) off the middle.
    const double across = v(43) - v(94) - std::fabs(v(85)), high = v(18) / 2 - v(94) - std::fabs(v(90));
    if (!(v(89) / 2 < std::min(across, high)))
        Refuse("IVTOAN1KT1_SOLID11_PART1",
               "the bracket's bore V(89) = " + Num(v(89)) + " must be below " + Num(2 * std::min(across, high)) +
                   ": its core reaches V(43) - V(94) - |V(85)| = " + Num(across) +
                   " and V(18)/2 - V(94) - |V(90)| = " + Num(high) + " from the bore's axis");
}

void IVTOAN1KT1_VIEW11(int32_t* ref, const Values& values, const char* code, int32_t codeLength) {
    RequireIVTOAN1KT1DetailedSizes(values, code, codeLength);
    Handed v(values);
    drive("IVTOAN1KT1", [&](std::string* missing) {
        const int32_t P1 = build3d::at(*ref, {-v(40) + v(53), 0, -0.5 * v(17)});
        const int32_t P2 = an1P2(*ref, v, 0);
        double* a[36];
        v.args(kKT1Solid11, a);
        fixSolid(IVTOAN1KT1_SOLID11(ref, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11],
                                    a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23],
                                    a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35],
                                    kBlue.data(), 40, code, codeLength, missing));
        double* b[9];
        v.args(kKT1Part1, b);
        int32_t p = P1;
        fixSolid(IVTOAN1KT1_SOLID11_PART1(&p, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], kBlue.data(), 40,
                                          missing));
        an1Component(v, P2, missing, IVTOAN1KT1ComponentApart(values));
    });
}

void RequireIVTOAN1KT1SimplifiedSizes(const Values& values, const char* code, int32_t codeLength) {
    const Handed v(values);
    requireSimplifiedFootHoles("IVTOAN1KT1_SOLID13", v, code, codeLength, false, kFootHolesMeetBosses);
}

void IVTOAN1KT1_VIEW13(int32_t* ref, const Values& values, const char* code, int32_t codeLength) {
    RequireIVTOAN1KT1SimplifiedSizes(values, code, codeLength);
    Handed v(values);
    drive(nullptr, [&](std::string* missing) {
        const int32_t P2 = an1P2(*ref, v, v(92));
        double* a[30];
        v.args(kKT1Solid13, a);
        fixSolid(IVTOAN1KT1_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                    a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                    a[25], a[26], a[27], a[28], a[29], code, codeLength, missing));
        an1Component(v, P2, missing, IVTOAN1KT1ComponentApart(values));
    });
}

namespace {

// The flanges' six bolt holes V(75) across on the circle V(69), the lower two 30 degrees either side
// of the downward axis (in the detailed model always, in the simplified one for the variant codes
// that hole the flanges): a hole that reaches past the flat V(96) cuts a notch through it, and one
// wholly below the flat misses the flange and is left out, with its sleeve. One whose top touches
// the flat would leave the flange an edge of no width there.
void requireFlangeHolesAboveFlat(const char* routine, const Handed& v) {
    // Holes wholly beyond the flange's circle are left out, flat or no flat.
    if (v(69) / 2 - v(75) / 2 > v(13) / 2 + kKernelTolerance) return;
    const double top = v(69) / 2 * std::cos(kRad30) - v(75) / 2;
    if (std::fabs(top - v(96)) <= kKernelTolerance)
        Refuse(routine, "the flange's bolt holes V(75) = " + Num(v(75)) + " across on the circle V(69) = " +
                            Num(v(69)) + " reach up to V(69)/2 cos 30 - V(75)/2 = " + Num(top) +
                            " below the axis: the flange's flat V(96) = " + Num(v(96)) +
                            " must lie below that, for them to cut into the flange, or above it, for them to lie "
                            "wholly below the flat");
}

}  // namespace

namespace {

// The holes at 0 and 180 degrees on the bolt circle V(69) reach V(69)/2 + V(75)/2 from the axis:
// at the flange's radius V(13)/2 they touch its circle, which leaves the flange a face of no width
// there (the models' notch does not close). A hole across the edge cuts a notch through it: in the
// models the kernel makes the flange's circle of 20 straight sides, and a hole whose inner edge
// lies beyond their middles, cos 9 degrees of the radius out, would cut at most the corners between
// them, slivers the kernel does not build. Holes wholly beyond the circle cut nothing and are left
// out in every code.
void requireFlangeHolesOffEdge(const char* family, const Values& values,
                               const char* between = "they would cut only the corners of its sides") {
    const Handed v(values);
    const double reach = v(69) / 2 + v(75) / 2;
    if (std::fabs(reach - v(13) / 2) < kKernelTolerance)
        Refuse(family, "the flange's bolt holes V(75) = " + Num(v(75)) + " across on the circle V(69) = " + Num(v(69)) +
                           " reach V(69)/2 + V(75)/2 = " + Num(reach) +
                           ", the flange's radius V(13)/2: they must lie inside it or cut across its edge");
    const double sides = kSidedShare * v(13) + v(75), beyond = v(13) + v(75);
    if (!(v(69) < sides) && !(v(69) > beyond + 2 * kKernelTolerance))
        Refuse(family, "the flange holes' bolt circle, its holes cutting into the flange's 20 sides, V(69) = " +
                           Num(v(69)) + " must be below 0.98769 V(13) + V(75) = " + Num(sides) +
                           ", or above V(13) + V(75) = " + Num(beyond) + " for the holes V(75) = " + Num(v(75)) +
                           " to lie wholly beyond the flange V(13) = " + Num(v(13)) + ": between, " + between);
}

}  // namespace

namespace {

// The four flange holes V(75) of IVTOAN1KT3 on the diagonals of the bolt circle V(69): each cuts into
// the flange or lies wholly beyond its circle V(13), where it is left out in every code.
void requireKt3FlangeHoles(const Handed& v) {
    if (v(75) == 0) return;
    // On the diagonals, the middles of the model's sides, a hole whose inner edge lies beyond them
    // misses the model's flange while it cuts the drawn circle.
    requireFlangeHolesOffEdge("IVTOAN1KT3", v.values(), "they would cut the drawn circle and miss the model's sides");
    if (v(69) / 2 - v(75) / 2 > v(13) / 2 + kKernelTolerance) return;
    // The lower two, 45 degrees down, cut into the flange above its flat or lie wholly below it
    // (left out, with their sleeves); with their tops on the flat they would leave the flange an edge
    // of no width there.
    const double top = v(69) / 2 * std::sqrt(0.5) - v(75) / 2;
    if (std::fabs(top - v(96)) <= kKernelTolerance)
        Refuse("IVTOAN1KT3", "the flange holes' bolt circle, its lower holes' tops V(69)/2 sin 45 - V(75)/2 = " +
                                 Num(top) + " below the axis on the flange's flat V(96) = " + Num(v(96)) +
                                 ": they must cut into the flange above its flat or lie wholly below it");
}

}  // namespace

void RequireIVTOAN1KT1FlangeHolesOffEdge(const Values& values) { requireFlangeHolesOffEdge("IVTOAN1KT1", values); }

namespace {

// A convex outline in the plane across the hub's axis, (y, z) about the axis, its corners in turn.
using Outline = std::vector<std::array<double, 2>>;

// The convex hull of the points, its corners counter-clockwise.
Outline convexHull(Outline points) {
    std::sort(points.begin(), points.end());
    if (points.size() < 3) return points;
    auto turn = [](const auto& o, const auto& a, const auto& b) {
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
    };
    Outline hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    return hull;
}

// Whether two convex outlines lie apart by more than the kernel's tolerance: some side of one
// has the other wholly beyond it.
bool outlinesApart(const Outline& a, const Outline& b) {
    auto separates = [](const Outline& p, const Outline& q) {
        for (size_t i = 0; i < p.size(); ++i) {
            const auto& s = p[i];
            const auto& e = p[(i + 1) % p.size()];
            const double ny = e[1] - s[1], nz = s[0] - e[0], n = std::hypot(ny, nz);
            if (!(n > 0)) continue;
            double lowP = 1e300, highP = -1e300, lowQ = 1e300, highQ = -1e300;
            for (const auto& c : p) {
                const double d = (c[0] * ny + c[1] * nz) / n;
                lowP = std::min(lowP, d);
                highP = std::max(highP, d);
            }
            for (const auto& c : q) {
                const double d = (c[0] * ny + c[1] * nz) / n;
                lowQ = std::min(lowQ, d);
                highQ = std::max(highQ, d);
            }
            if (lowQ > highP + kKernelTolerance || lowP > highQ + kKernelTolerance) return true;
        }
        return false;
    };
    return separates(a, b) || separates(b, a);
}

using Band = std::array<double, 4>;  // y from [0] to [1], z from [2] to [3] about the hub's axis

// The component hangs on the part's left end: its hub V(78) across at V(93) above the part's
// mid-plane (and V(92) aside in the simplified model), its arm (the boss about the hub joined to
// the straight part V(91) wide from V(86) to V(87) below the axis) and the pin below the arm's end
// to V(88), swivelled by V(82) about the hub's axis. Whether any of them reaches into one of the
// sections (bands across y and z about the hub's axis). The pin is taken `pinHalf` either side of
// its line (none below 0), the arm only where `withArm`.
bool componentMeets(const Values& v, const std::vector<Band>& sections, double pinHalf, bool withArm) {
    const double turn = -v(82) * kDegToRad, c = std::cos(turn), s = std::sin(turn);
    auto turned = [&](double y, double z) { return std::array<double, 2>{y * c - z * s, y * s + z * c}; };
    Outline arm;
    constexpr int kSides = 96;
    for (int i = 0; i < kSides; ++i) {
        const double a = 2 * std::acos(-1.0) * i / kSides;
        arm.push_back({v(78) / 2 * std::cos(a), v(78) / 2 * std::sin(a)});
    }
    // The boss with its tangents to the straight part's start, and the straight part on to the end
    // face: two convex pieces (their union is not, where the tangents meet the straight part at an
    // angle).
    for (double y : {-v(91) / 2, v(91) / 2}) arm.push_back(turned(y, -v(86)));
    arm = convexHull(arm);
    const Outline straight{turned(-v(91) / 2, -v(86)), turned(v(91) / 2, -v(86)), turned(v(91) / 2, -v(87)),
                           turned(-v(91) / 2, -v(87))};
    const bool pin = v(88) > v(87) && pinHalf >= 0;
    const Outline pinOutline{turned(-pinHalf, -v(87)), turned(pinHalf, -v(87)), turned(pinHalf, -v(88)),
                             turned(-pinHalf, -v(88))};
    bool meets = false;
    for (const Band& b : sections) {
        const Outline section{{b[0], b[2]}, {b[1], b[2]}, {b[1], b[3]}, {b[0], b[3]}};
        meets = meets || (withArm && (!outlinesApart(arm, section) || !outlinesApart(convexHull(straight), section))) ||
                (pin && !outlinesApart(convexHull(pinOutline), section));
    }
    return meets;
}

// The whole component: its arm, and its pin V(62) or V(81) across.
bool componentMeets(const Values& v, const std::vector<Band>& sections) {
    return componentMeets(v, sections, std::max(v(62), v(81)) / 2, true);
}

// Whether the component's hub, V(78) across about its axis, reaches into one of the sections.
bool hubMeets(const Values& v, const std::vector<Band>& sections) {
    Outline hub;
    constexpr int kSides = 96;
    for (int i = 0; i < kSides; ++i) {
        const double a = 2 * std::acos(-1.0) * i / kSides;
        hub.push_back({v(78) / 2 * std::cos(a), v(78) / 2 * std::sin(a)});
    }
    for (const Band& b : sections)
        if (!outlinesApart(hub, {{b[0], b[2]}, {b[1], b[2]}, {b[1], b[3]}, {b[0], b[3]}})) return true;
    return false;
}

// A piece of the part from x0 to x1 along the hub's axis, with its sections across.
struct AlongX {
    double x0, x1;
    std::vector<Band> sections;
};

// The component along x: its hub from the part's left end -V(40) to the arm's outer face, its arm
// V(62) thick inside that face with the pin, V(62) or V(81) across, about the arm's mid-plane.
struct ComponentAlong {
    double hub0, hub1, arm0, arm1;
    explicit ComponentAlong(const Values& v) {
        const double outer = v(58) - v(59) + v(62), mid = outer - v(62) / 2;
        const double half = std::max({v(62), v(81), 0.0}) / 2;
        hub0 = std::min(-v(40), outer);
        hub1 = std::max(-v(40), outer);
        arm0 = mid - half;
        arm1 = mid + half;
    }
};

bool meetAlong(double a0, double a1, double b0, double b1) {
    return std::max(a0, b0) <= std::min(a1, b1) + kKernelTolerance;
}

// Whether the component reaches into one of the pieces where their lengths along x meet: the
// arm and pin where the piece runs beside them, the hub where it runs beside the hub.
bool componentMeetsAlong(const Values& v, const std::vector<AlongX>& pieces) {
    const ComponentAlong c(v);
    for (const AlongX& p : pieces) {
        if (meetAlong(c.arm0, c.arm1, p.x0, p.x1) && componentMeets(v, p.sections)) return true;
        if (meetAlong(c.hub0, c.hub1, p.x0, p.x1) && hubMeets(v, p.sections)) return true;
    }
    return false;
}

// The largest distance of an edge from the axis over x from x0 to x1: the edge runs straight between
// its corners (x, distance), by rising x, and level beyond its ends.
double edgeOver(std::vector<std::array<double, 2>> edge, double x0, double x1) {
    std::sort(edge.begin(), edge.end());
    auto at = [&](double x) {
        if (x <= edge.front()[0]) return edge.front()[1];
        for (size_t i = 1; i < edge.size(); ++i)
            if (x <= edge[i][0]) {
                const double span = edge[i][0] - edge[i - 1][0];
                return span > 0 ? edge[i - 1][1] + (edge[i][1] - edge[i - 1][1]) * (x - edge[i - 1][0]) / span
                                : std::max(edge[i - 1][1], edge[i][1]);
            }
        return edge.back()[1];
    };
    double most = std::max(at(x0), at(x1));
    for (const auto& c : edge)
        if (c[0] > x0 && c[0] < x1) most = std::max(most, c[1]);
    return most;
}

// The component's sizes, for the note of a model that goes without it.
std::string componentNamed(const Values& v, double aside) {
    return "its hub V(78) = " + Num(v(78)) + " across at V(93) = " + Num(v(93)) + " above the part's mid-plane" +
           (aside != 0 ? " and V(92) = " + Num(v(92)) + " aside" : "") + ", its arm V(91) = " + Num(v(91)) +
           " wide from V(86) = " + Num(v(86)) + " to V(87) = " + Num(v(87)) + " and its pin to V(88) = " + Num(v(88)) +
           " swivelled by V(82) = " + Num(v(82));
}

}  // namespace

// Where the component reaches into the part at the left end. In the coloured model that is the
// bracket, V(53) long from the left end -V(40): beyond its end face's bevels V(94) its core and
// edge bars V(43) each side of the axis between its top and bottom plates V(94) thick, the top one
// from -V(39) to V(43), the bottom one from -V(43) to V(39); within the bevels, V(94) - t from the
// end face, its core V(43) - V(94) + t each side and the bevel prisms over it, from V(94) - V(39)
// to V(43) - V(94) at the top (mirrored at the bottom), reaching V(94) - t short of the plates. Or
// the housing from its left end V(36) - V(40) + V(94) on: its body V(19) thick, its outline V(43)
// each side of the axis there rising straight to V(37) at the left boss's outer side -V(25) -
// V(35)/2 (leaning back over the end where that side lies left of it), and its end rib V(18)
// high, max(V(30)/2 + 2, V(22)/2) each side of the axis, V(40) + V(41) - V(53) long; past the
// boss's side the body V(37) each side, and over the boss its swept ribs. In the simplified model
// (V(92) aside) it reaches into the housing block, V(18) high, from -V(40) V(43) above and V(39)
// below the axis (less the chamfer V(94) at the end), rising from -V(40) + V(53) to V(37) above
// and V(38) below at the left boss's outer side (leaning back over the left part where that side
// lies left of its end). Where it reaches into nothing of either model's part, it would stand in
// the air there.
std::string IVTOAN1KT1ComponentApart(const Values& v) {
    const ComponentAlong along(v);
    const double x0 = std::min(along.hub0, along.arm0), x1 = std::max(along.hub1, along.arm1);
    const double mid = -v(93), body = v(19) / 2, high = v(18) / 2;
    const double xL = v(36) - v(40) + v(94), boss = -v(25) - v(35) / 2, far = std::max(v(41), xL);
    const double c = std::clamp(v(94), 0.0, high), end = -v(40), bevelEnd = end + std::min(c, v(53));
    // The coloured model.
    const double edge = edgeOver({{xL, v(43)}, {std::max(boss, xL), v(37)}}, std::max(x0, xL), x1);
    const double bar = std::max(v(30) / 2 + 2, v(22) / 2);
    const double t = std::clamp(along.arm1 - end, 0.0, bevelEnd - end), core = v(43) - c + t, prism = high - c + t;
    std::vector<AlongX> detailed = {{end,
                                     bevelEnd,
                                     {{-core, core, mid - high + c, mid + high - c},
                                      {c - v(39), v(43) - c, mid + high - c, mid + prism},
                                      {c - v(43), v(39) - c, mid - prism, mid - high + c}}},
                                    {bevelEnd,
                                     end + v(53),
                                     {{-v(43), v(43), mid - high + c, mid + high - c},
                                      {-v(39), v(43), mid + high - c, mid + high},
                                      {-v(43), v(39), mid - high, mid - high + c}}},
                                    {xL, far, {{-edge, edge, mid - body, mid + body}}},
                                    {xL, xL + v(40) + v(41) - v(53), {{-bar, bar, mid - high, mid + high}}},
                                    {std::max(boss, xL), far, {{-v(37), v(37), mid - body, mid + body}}}};
    // Leaning back over the left end, the body between its edge's rise and the top V(37) (and the
    // bottom); over the left boss the swept ribs, q = (V(18) - V(19))/4 on the faces, from the top
    // and bottom V(61)/3 down.
    if (boss < xL) {
        const double xa = std::max(boss, along.arm0), xb = std::min(xL, along.arm1);
        if (xa <= xb) {
            const double y = v(43) + (v(37) - v(43)) * (xL - xb) / (xL - boss);
            detailed.push_back({xa, xb, {{y, v(37), mid - body, mid + body}, {-v(37), -y, mid - body, mid + body}}});
        }
    }
    const double swept = body + std::max(0.0, (v(18) - v(19)) / 4);
    detailed.push_back({boss,
                        boss + v(35),
                        {{v(37) - v(61) / 3, v(37), mid - swept, mid + swept},
                         {-v(37), v(61) / 3 - v(37), mid - swept, mid + swept}}});
    if (!componentMeetsAlong(v, detailed))
        return componentNamed(v, 0) + ", reaches nowhere into the bracket, V(53) = " + Num(v(53)) +
               " long from -V(40), V(18) = " + Num(v(18)) + " high about the mid-plane and V(43) = " + Num(v(43)) +
               " each side of the axis, its plates from -V(39) = " + Num(-v(39)) +
               ", its end face bevelled by V(94) = " + Num(v(94)) +
               ", or the housing from its left end V(36) - V(40) + V(94) = " + Num(xL) +
               ", its body V(19) = " + Num(v(19)) + " thick and " + Num(edge) +
               " each side of the axis beside it (V(43) = " + Num(v(43)) + " rising to V(37) = " + Num(v(37)) +
               " at the left boss's outer side -V(25) - V(35)/2 = " + Num(boss) +
               "), its end rib V(18) = " + Num(v(18)) + " high and " + Num(2 * bar) +
               " across, over the left boss its swept ribs (V(18) - V(19))/4 = " + Num(swept - body) +
               " high on its faces, V(61)/3 = " + Num(v(61) / 3) +
               " from its top and bottom: it would stand in the air";
    // The simplified model, V(92) aside.
    const double aside = v(92), lx = std::max(x0, -v(40)), rise = std::max(boss, -v(40) + v(53));
    const double up =
        edgeOver({{-v(40), v(43) - v(94)}, {-v(40) + v(94), v(43)}, {-v(40) + v(53), v(43)}, {rise, v(37)}}, lx, x1);
    const double down =
        edgeOver({{-v(40), v(39) - v(94)}, {-v(40) + v(94), v(39)}, {-v(40) + v(53), v(39)}, {rise, v(38)}}, lx, x1);
    std::vector<AlongX> simplified = {{-v(40), far, {{-down - aside, up - aside, mid - high, mid + high}}}};
    const double leftEnd = -v(40) + v(53);
    if (boss < leftEnd) {
        // Leaning back over the left part: over the arm's length within it, the bands from the
        // lines' lowest heights there up to the top V(37) and down to the bottom V(38).
        const double xa = std::max(boss, along.arm0), xb = std::min(leftEnd, along.arm1);
        if (xa <= xb) {
            const double share = (leftEnd - xb) / (leftEnd - boss);
            const double yUp = v(43) + (v(37) - v(43)) * share, yDown = v(39) + (v(38) - v(39)) * share;
            simplified.push_back({xa,
                                  xb,
                                  {{yUp - aside, v(37) - aside, mid - high, mid + high},
                                   {-v(38) - aside, -yDown - aside, mid - high, mid + high}}});
        }
    }
    if (!componentMeetsAlong(v, simplified))
        return componentNamed(v, aside) + ", reaches nowhere into the simplified housing block, V(18) = " + Num(v(18)) +
               " high about the mid-plane, " + Num(up) + " above and " + Num(down) +
               " below the axis beside it (V(43) = " + Num(v(43)) + " and V(39) = " + Num(v(39)) +
               " from -V(40), less the chamfer V(94) = " + Num(v(94)) +
               ", rising from -V(40) + V(53) = " + Num(-v(40) + v(53)) + " to V(37) = " + Num(v(37)) +
               " and V(38) = " + Num(v(38)) + " at the left boss's outer side -V(25) - V(35)/2 = " + Num(boss) +
               "): it would stand in the air";
    return {};
}

void RequireIVTOAN1KT1ComponentOnPart(const Values& v) { RequireIVTOAN1KT1FlangeHolesOffEdge(v); }

// IVTOAN1KT2's component stands on the housing's left end in the same way. Where the arm lies
// wholly left of the flange circle V(13) (and so of the shaft, hub and flange ribs within it), the
// housing there is its body and mid plate, max(V(19), V(34)) high about the mid-plane, from its
// lower to its upper edge as far as they reach over the arm's width (both rise from the left
// end's chamfer V(94) to the bottom and top edges V(38), V(37) at the left boss's outer side
// V(25) + V(35)/2 from the axis), and the side bars V(18) high, max(V(30)/2 + 2, V(22)/2) each side
// of the axis; where the arm reaches over the left boss or a foot notch, the bosses, ribs and
// inserts V(18) high from -V(38) to V(37).
std::string IVTOAN1KT2ComponentApart(const Values& v) {
    const double armTo = v(58) - v(59) + v(62), boss = -v(25) - v(35) / 2;
    if (!(armTo < -v(13) / 2)) return {};
    // The coloured body's edges at the left end lie V(94) in at -V(40), running out to V(37) and
    // V(38) at the boss's flank.
    auto coloured = [&](double x, double edge) {
        const double at = std::clamp(x, -v(40), boss), t = boss > -v(40) ? (at + v(40)) / (boss + v(40)) : 1;
        return edge - v(94) * (1 - t);
    };
    const double upper = coloured(armTo, v(37)), lower = coloured(armTo, v(38));
    const double body = std::max(v(19), v(34)) / 2, bars = v(18) / 2;
    const double bar = std::max(v(30) / 2 + 2, v(22) / 2);
    const bool overBoss = armTo > boss - v(74) / 2 - 1 || armTo > -v(24) / 2 - v(74) / 2 - 1;
    // The simplified model's housing block, V(18) high throughout, runs at the left end from V(37) -
    // V(94) above the axis up to V(37) at the left boss's outer flank V(72)/2 + V(48)/2, and below it
    // at the mid plate's lower edge V(39), stepping by 45 degrees to the boss's bottom V(38) at that
    // flank: its edges' largest distances over the arm's length (the hub's, for an arm behind the end).
    const ComponentAlong along(v);
    const double flank = -(v(72) / 2 + v(48) / 2), x0 = armTo < -v(40) ? along.hub0 : along.arm0,
                 x1 = armTo < -v(40) ? along.hub1 : along.arm1;
    const std::vector<std::array<double, 2>> upperEdge{{-v(40), v(37) - v(94)}, {flank, v(37)}},
        lowerEdge{{-v(40), v(39)}, {flank - std::fabs(v(38) - v(39)), v(39)}, {flank, v(38)}};
    const double blockUpper = edgeOver(upperEdge, x0, x1), blockLower = edgeOver(lowerEdge, x0, x1);
    // The pin is a round bar about the arm's mid-plane, V(62) or V(81) across: along x its section
    // narrows from its middle, where the left end's edges, which widen towards the arm's outer
    // face, stand in less. It is taken at slices across its width, each as wide as it is there,
    // against the edges there.
    constexpr int kSlices = 16;
    const double pinHalf = (along.arm1 - along.arm0) / 2, pinMid = (along.arm0 + along.arm1) / 2;
    // The coloured model, then the simplified one V(92) aside.
    for (const bool simplified : {false, true}) {
        const double mid = -v(93), aside = simplified ? v(92) : 0.0, half = simplified ? bars : body;
        auto bands = [&](double up, double down) {
            std::vector<Band> sections = {{-down - aside, up - aside, mid - half, mid + half},
                                          {-bar - aside, bar - aside, mid - bars, mid + bars}};
            if (overBoss) sections.push_back({-v(38) - aside, v(37) - aside, mid - bars, mid + bars});
            return sections;
        };
        const double up = simplified ? blockUpper : upper, down = simplified ? blockLower : lower;
        const std::vector<Band> sections = bands(up, down);
        bool meets = false;
        if (armTo < -v(40)) {
            // An arm behind the left end leaves the hub alone on its face.
            meets = hubMeets(v, sections);
        } else {
            meets = componentMeets(v, sections, -1, true);
            for (int k = 0; k <= kSlices && !meets; ++k) {
                const double x = pinMid + pinHalf * (2.0 * k / kSlices - 1);
                const double upAt = simplified ? edgeOver(upperEdge, x, x) : coloured(x, v(37));
                const double downAt = simplified ? edgeOver(lowerEdge, x, x) : coloured(x, v(38));
                const double across = std::sqrt(std::max(0.0, pinHalf * pinHalf - (x - pinMid) * (x - pinMid)));
                meets = componentMeets(v, bands(upAt, downAt), across, false);
            }
        }
        if (!meets)
            return componentNamed(v, aside) + ", reaches nowhere into the housing's left end, its " +
                   (simplified ? "simplified block V(18)" : "body max(V(19), V(34))") + " = " + Num(2 * half) +
                   " high about the mid-plane from " + Num(-down) + " to " + Num(up) + " across (its edges " +
                   (simplified ? "V(39)" : "V(38)") + ", V(37) less the chamfer V(94) = " + Num(v(94)) +
                   " at the left end) and its side bars V(18) = " + Num(v(18)) + " high, " + Num(2 * bar) +
                   " across: it would stand in the air";
    }
    return {};
}

void RequireIVTOAN1KT2ComponentOnPart(const Values& v) { RequireIVTOAN1KT2FlangeHolesOffEdge(v); }

// IVTOAN1KT3's component stands on the housing's left end -V(40): the coloured model's body there,
// V(19) thick about the mid-plane, runs from 48 below to 60 above the axis, the simplified block,
// V(18) thick, from -V(39) to V(37) - V(94). Where its hub (V(92) aside) meets neither section, and
// its arm and pin, over the housing where the arm's outer face lies ahead of the end, do not
// either, it stands in the air.
std::string IVTOAN1KT3ComponentApart(const Values& v) {
    const double mid = -v(93), aside = v(92), half = std::min(v(18), v(19)) / 2;
    const double low = std::max(-48.0, -v(39)), high = std::min(60.0, v(37) - v(94));
    const std::vector<Band> end = {{low - aside, high - aside, mid - half, mid + half}};
    const bool armOver = v(58) - v(59) + v(62) > -v(40);
    if (hubMeets(v, end) || (armOver && componentMeets(v, end))) return {};
    return componentNamed(v, aside) + ", reaches nowhere into the housing's left end, " + Num(2 * half) +
           " high about the mid-plane (the body V(19) = " + Num(v(19)) +
           ", the simplified block V(18) = " + Num(v(18)) + ") from " + Num(low) + " to " + Num(high) +
           " across (-48 or -V(39), 60 or V(37) - V(94)): it would stand in the air";
}

void RequireIVTOAN1KT2FlangeHolesOffEdge(const Values& values) { requireFlangeHolesOffEdge("IVTOAN1KT2", values); }

void RequireIVTOAN1KT2DetailedSizes(const Values& values, const char* code, int32_t codeLength) {
    const Handed v(values);
    requireFootHoles("IVTOAN1KT2_SOLID11", v, code, codeLength);
    requireFlangeHolesAboveFlat("IVTOAN1KT2_SOLID11", v);
    requireRibsStandOut("IVTOAN1KT2_SOLID11", v, "the bosses' rise");
}

void IVTOAN1KT2_VIEW11(int32_t* ref, const Values& values, const char* code, int32_t codeLength) {
    RequireIVTOAN1KT2DetailedSizes(values, code, codeLength);
    Handed v(values);
    drive("IVTOAN1KT2", [&](std::string* missing) {
        const int32_t P2 = an1P2(*ref, v, 0);
        double* a[33];
        v.args(kKT2Solid11, a);
        fixSolid(IVTOAN1KT2_SOLID11(ref, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11],
                                    a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23],
                                    a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], kBlue.data(), 40,
                                    code, codeLength, missing));
        an1Component(v, P2, missing, IVTOAN1KT2ComponentApart(values));
    });
}

void RequireIVTOAN1KT2SimplifiedSizes(const Values& values, const char* code, int32_t codeLength) {
    const Handed v(values);
    requireSimplifiedFootHoles("IVTOAN1KT2_SOLID13", v, code, codeLength, true, {});
    const VariantCode c(code, codeLength);
    requireKt2FootHolesReachBlock("IVTOAN1KT2_SOLID13", v, c.isAnyOf({"8", "6UO", "6O"}),
                                  c.isAnyOf({"8", "6UO", "6U"}));
    if (VariantCode(code, codeLength).isAnyOf({"7VH", "8", "7V", "7H"}))
        requireFlangeHolesAboveFlat("IVTOAN1KT2_SOLID13", v);
}

void IVTOAN1KT2_VIEW13(int32_t* ref, const Values& values, const char* code, int32_t codeLength) {
    RequireIVTOAN1KT2SimplifiedSizes(values, code, codeLength);
    Handed v(values);
    drive(nullptr, [&](std::string* missing) {
        const int32_t P2 = an1P2(*ref, v, v(92));
        double* a[29];
        v.args(kKT2Solid13, a);
        fixSolid(IVTOAN1KT2_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                    a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                    a[25], a[26], a[27], a[28], code, codeLength, missing));
        an1Component(v, P2, missing, IVTOAN1KT2ComponentApart(values));
    });
}

void RequireIVTOAN1KT3DetailedSizes(const Values& values, const char* code, int32_t codeLength) {
    const Handed v(values);
    requireFootHoles("IVTOAN1KT3_SOLID11", v, code, codeLength);
    requireKt3FlangeHoles(v);
    // The flange sleeves of a holed code lie in the flanges, (V(17) - V(19))/2 - V(14) thick: their
    // 45-degree ends must fit that (the kernel built no solid of them, naming no value).
    if (VariantCode(code, codeLength).isAnyOf({"7VH", "8", "7V", "7H"}) && v(75) > 0)
        RequireSleeveEnds("IVTOAN1KT3_SOLID11", "the flange sleeves' diameter V(75)", v(75),
                          "the flanges' thickness (V(17) - V(19))/2 - V(14)", (v(17) - v(19)) / 2 - v(14));
    // The housing reaches along x from -V(40) to V(41), beyond the model's other sizes.
    RequireFixedThickness("IVTOAN1KT3_SOLID11", "the socket head's fixed edge rounding", 0.65,
                          "the housing's length V(40) + V(41)", v(40) + v(41));
}

void IVTOAN1KT3_VIEW11(int32_t* ref, const Values& values, const char* code, int32_t codeLength) {
    RequireIVTOAN1KT3DetailedSizes(values, code, codeLength);
    Handed v(values);
    drive("IVTOAN1KT3", [&](std::string* missing) {
        const int32_t P1 = build3d::at(*ref, {v(41) - 9.0, v(61) - 12.0, -0.5 * v(17) - 17.0});
        const int32_t P2 = an1P2(*ref, v, v(92));
        double* a[32];
        v.args(kKT3Solid11, a);
        fixSolid(IVTOAN1KT3_SOLID11(ref, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11],
                                    a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23],
                                    a[24], a[25], a[26], a[27], a[28], a[29], a[30], a[31], kBlue.data(), 40, code,
                                    codeLength, missing));
        kt3Standard(P1, true, missing);
        an1Component(v, P2, missing, IVTOAN1KT3ComponentApart(values));
    });
}

void RequireIVTOAN1KT3SimplifiedSizes(const Values& values, const char* code, int32_t codeLength) {
    const Handed v(values);
    requireSimplifiedFootHoles("IVTOAN1KT3_SOLID13", v, code, codeLength, false, kFootHolesMeetBosses);
}

void IVTOAN1KT3_VIEW13(int32_t* ref, const Values& values, const char* code, int32_t codeLength) {
    RequireIVTOAN1KT3SimplifiedSizes(values, code, codeLength);
    Handed v(values);
    drive(nullptr, [&](std::string* missing) {
        const int32_t P1 = build3d::at(*ref, {v(41) - 9.0, v(61) + kSingle2p6, -0.5 * v(17) - 17.0});
        const int32_t P2 = an1P2(*ref, v, v(92));
        double* a[29];
        v.args(kKT3Solid13, a);
        fixSolid(IVTOAN1KT3_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                    a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                    a[25], a[26], a[27], a[28], code, codeLength, missing));
        kt3Standard(P1, false, missing);
        an1Component(v, P2, missing, IVTOAN1KT3ComponentApart(values));
    });
}

// The output shaft stands on the housing's +x wall below its lip, V(94) inside the lip's face
// V(86), as the views draw it and the simplified model's stub runs: the shaft routines run back
// from the shaft's end to that face.
double an2ShaftWall(const Handed& v) { return v(86) - v(94); }

void IVTOAN2KT1_VIEW11(int32_t* ref, const Values& values) {
    an2Detailed("IVTOAN2KT1", ref, values, [](Handed& v, int32_t P1, std::string* missing) {
        double* a[4];
        v.args(kKT1Shaft, a);
        double wall = an2ShaftWall(v);
        int32_t p = P1;
        const int32_t G = IVTOAN2KT1_SOLID11_PART1(&p, &wall, a[1], a[2], a[3], missing);
        if (G != 0) build3d::rotate(G, P1, 0, 45, 0);
        return G;
    });
}

void IVTOAN2KT2_VIEW11(int32_t* ref, const Values& values) {
    an2Detailed("IVTOAN2KT2", ref, values, [](Handed& v, int32_t P1, std::string* missing) {
        double* a[9];
        v.args(kKT2Shaft, a);
        double wall = an2ShaftWall(v);
        int32_t p = P1;
        return IVTOAN2KT2_SOLID11_PART1(&p, &wall, a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], missing);
    });
}

void IVTOAN2KT1_VIEW13(int32_t* ref, const Values& values) {
    an2Simplified(ref, values, [](Handed& v, std::string* missing) {
        double* a[30];
        v.args(kAN2Solid13, a);
        return IVTOAN2KT1_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                  a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                  a[25], a[26], a[27], a[28], a[29], missing);
    });
}

void IVTOAN2KT2_VIEW13(int32_t* ref, const Values& values) {
    an2Simplified(ref, values, [](Handed& v, std::string* missing) {
        double* a[30];
        double* b[3];
        v.args(kAN2Solid13, a);
        v.args(kKT2Solid13Extra, b);
        return IVTOAN2KT2_SOLID13(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
                                  a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23], a[24],
                                  a[25], a[26], a[27], a[28], a[29], b[0], b[1], b[2], missing);
    });
}

}  // namespace tivrend::to
