// IVTOAN2KT1 and IVTOAN2KT2: the roots of the gear units with the square plate and the output
// shaft. They follow the TE root procedure as the IVTOAN1 roots do, with the BOM texts at
// T(130) to T(135), no variant code and the information record V45 + V44 + V33 below the origin.
// Each 2D view is composed of several routines at anchor points made from many values, some
// under a half turn of the reference position that the view undoes, with raises of the view
// value between them; IVTOAN2KT2 draws its own shaft routines in place of three of IVTOAN2KT1's.
#include <cmath>
#include <iterator>
#include <span>
#include <string>

#include "draw2d.h"
#include "ivtoan2_views.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "te_root.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"
#include "to_construction.h"
#include "to_drivers.h"
#include "to_models.h"

namespace tivrend::to {

An2Args::An2Args(int32_t anchor, const Values& v, std::span<const An2Arg> list, std::initializer_list<An2Arg> more)
    : Q(anchor) {
    for (An2Arg x : list) a_.push_back(x.element != 0 ? v(x.element) : x.constant);
    for (An2Arg x : more) a_.push_back(x.element != 0 ? v(x.element) : x.constant);
}

double An2Args::operator()(int32_t k) const {
    return a_[static_cast<size_t>(CheckedOffset("a", k, 4, 3 + static_cast<int32_t>(a_.size())))];
}

std::vector<int32_t> LinesThrough(const std::vector<int32_t>& points) {
    std::vector<int32_t> lines;
    for (size_t i = 0; i + 1 < points.size(); ++i) lines.push_back(draw2d::line(points[i], points[i + 1]));
    return lines;
}

namespace {

using draw2d::at;

// The argument lists of the view routines, the same in both roots.
constexpr An2Arg kView2[] = {V(87), V(46), V(47),  V(48), V(86), V(45), V(44), V(33), V(36), V(40), V(41),
                             V(42), V(35), C(8.0), V(34), V(39), V(38), V(37), V(11), V(13), V(12), V(43)};
constexpr An2Arg kView2B[] = {V(87), V(95), V(32), V(114), V(72), V(23), V(71), V(70),  V(31),
                              V(24), V(28), V(30), V(29),  V(26), V(25), V(27), V(124), V(21),
                              V(20), V(16), V(19), V(123), V(15), V(18), V(122)};
constexpr An2Arg kView27[] = {V(117), V(108), V(115), V(33), V(86)};
constexpr An2Arg kView3[] = {V(124), V(21), V(123), V(20), V(18), V(19), V(122), V(16), V(49), C(31),
                             V(71),  V(30), V(29),  V(26), V(25), V(77), V(15),  V(62), V(80), V(76),
                             V(75),  V(24), V(28),  V(70), V(81), V(64), V(32),  V(31), V(94), V(114)};
constexpr An2Arg kView36B[] = {V(117), V(108), V(115), V(33), V(86), V(50), V(94)};
constexpr An2Arg kView36[] = {V(41), V(51), V(52), V(36),  V(54),  V(37), C(8.0), V(79),   V(87), V(82), V(81),
                              V(78), V(83), V(94), V(105), V(106), V(53), V(93),  C(10.0), V(86), V(67), V(39),
                              V(89), V(60), V(63), V(88),  V(50),  V(64), V(69),  V(34),   V(57), V(58), V(59)};
constexpr An2Arg kView4[] = {V(41), V(53),   V(52),  V(36), V(54), V(46), V(44),  V(11),  V(12),  V(13), C(8.0), V(79),
                             V(47), V(48),   V(33),  V(82), V(67), V(94), V(105), V(106), V(121), V(60), V(63),  V(95),
                             V(93), C(10.0), V(104), V(45), V(50), V(81), V(78),  V(83),  V(84),  V(64), V(69)};
constexpr An2Arg kView5[] = {V(41),  V(53), V(52), V(36), V(54), V(46),   V(44),  V(11), V(12),  V(13),
                             C(8.0), V(79), V(47), V(48), V(33), V(82),   V(67),  V(94), V(105), V(106),
                             V(121), V(60), V(63), V(95), V(93), C(10.0), V(104), V(45), V(50),  V(117)};
constexpr An2Arg kView45[] = {V(124), V(123), V(122), C(31), V(23), V(71), V(77),
                              V(76),  V(75),  V(32),  V(62), V(80), V(74)};
constexpr An2Arg kView5B[] = {V(108), C(130.0)};
constexpr An2Arg kView7[] = {V(46), V(47), V(48),  V(33), V(87), V(45),  V(44), V(94), V(50), V(88), V(121),
                             V(60), V(89), V(104), V(95), V(93), V(101), V(96), V(86), V(98), V(97), V(59)};
constexpr An2Arg kKT2View27[] = {V(108), V(115), V(86), V(116), V(91), V(90), V(118), V(107)};
constexpr An2Arg kKT2View36[] = {V(108), V(118), V(112), V(115), V(86), V(113), V(50), V(107), V(116)};
constexpr An2Arg kKT2View45[] = {V(107), V(108), V(110), V(111)};

static_assert(std::size(kView2) == 22 && std::size(kView7) == 22 && std::size(kView2B) == 25);
static_assert(std::size(kView3) == 30 && std::size(kView36) == 33 && std::size(kView4) == 35);
static_assert(std::size(kView5) == 30 && std::size(kView45) == 13 && std::size(kView36B) == 7);
static_assert(std::size(kView27) == 5 && std::size(kView5B) == 2 && std::size(kKT2View27) == 8);
static_assert(std::size(kKT2View36) == 9 && std::size(kKT2View45) == 4);

// The anchor points of both roots; P2, P3 and P9 to P11 are IVTOAN2KT2's shaft anchors.
struct SquarePlateAnchors {
    int32_t P[12]{};
};

SquarePlateAnchors squarePlateAnchors(const te::Request& r, bool kt2) {
    auto V = [&](int32_t k) { return r.V(k); };
    const double H = V(52) + V(53) + V(54) + V(82);
    const int32_t O = r.point2d;
    SquarePlateAnchors a;
    a.P[0] = O;
    a.P[1] = at(O, -V(37) - V(33), V(81) + H);
    a.P[2] = kt2 ? at(O, V(115), V(56)) : at(O, 0, V(105) + H - V(117));
    a.P[3] = kt2 ? at(O, V(115), -V(56)) : at(O, 0, -H - V(105) + V(117));
    a.P[4] = at(O, -V(37) - V(33), -H - V(81));
    a.P[5] = at(O, V(105) + H, V(117));
    a.P[6] = at(O, -H - V(81), V(95) - V(72));
    a.P[7] = at(O, -H - V(81) - 31.0 + 7.0, V(71) * 0.5 + V(23) + V(95) - V(72));
    a.P[8] = at(O, V(81) + H, V(95) - V(72));
    if (kt2) {
        a.P[9] = at(O, -H - V(105), V(117));
        a.P[10] = at(O, V(115), V(117));
        a.P[11] = at(O, -V(115), V(117));
    }
    return a;
}

// The half turn of the reference position about its x axis (angle 2) or its y axis (angle 3),
// and the turn back.
void turn(int32_t angle, double degrees) {
    int32_t none = 0;
    double reals[6] = {0, 0, 0, 0, 0, 0};
    reals[angle + 2] = degrees;
    REFPOS(&none, &none, &none, reals);
}

// The circle of the arm's bolt in view 4 with its centre cross; the cross alone at the shaft's
// end in view 5.
void boltCircle(const te::Request& r, int32_t P) {
    int32_t w = 1, f = 1, p = P;
    double d = r.V(70);
    SIL_CIRCLE(&w, &f, &p, &d);
    draw2d::centreLine(P, d * 0.5 + 2.0, d * 0.5 + 2.0, 2);
}
void shaftCross(const te::Request& r, int32_t P) {
    const double h = r.V(108) * 0.5 + 2.0;
    draw2d::centreLine(P, h, h, 2);
}

// Sizes the views of both families draw a circle, arc or side of: at 0 (some at the kernel's
// tolerance) the 2D routines fail.
const ValueRule kAn2Rules[] = {
    {15, "the domed foot's axis", '>', "0", InViews({2, 7})},
    {36, "the plate", '>', "0.001", InViews({2})},
    {41, "the collar", '>', "0", InViews({2})},
    {42, "the bore", '>', "0", InViews({2})},
    {43, "the plate holes", '>', "0", InViews({2})},
    {59, "the socket heads' sockets", '>', "0", InViews({3, 7})},
    {60, "the socket heads", '>', "0", InViews({3, 7})},
    {96, "the second socket head", '>', "0.001", InViews({7})},
    {97, "the second socket head's socket", '>', "0", InViews({7})},
    {93, "the boss", '>', "0", InViews({3, 4, 5, 6, 7})},
    {20, "the second step's length", '>', "0", InViews({3, 6})},
    {28, "the end plate's place", '>', "0", InViews({3, 6})},
    {108, "the shaft", '>', "0", InViews({3, 6})},
    {32, "the foot plate's round end", '>', "0", InViews({4, 5})},
    {33, "the housing's margin across y", '>', "0", InViews({4, 5})},
    {69, "the cylinder A", '>', "0", InViews({4})},
    {70, "the cylinder B", '>', "0", InViews({4})},
    {71, "the second cylinder's wide steps", '>', "0", InViews({4, 5})},
    {77, "the foot plate's top below the axis", '>', "0.001", InViews({4, 5})},
    {122, "the main cylinder's fourth step", '>', "0", InViews({4, 5})},
    {123, "the main cylinder's second step", '>', "0", InViews({4, 5})},
    {124, "the main cylinder's first and third steps", '>', "0.001", InViews({4, 5})},
};
// And those of IVTOAN2KT2's lugs and shaft end.
const ValueRule kAn2Kt2Rules[] = {
    {107, "the lugs", '>', "0.001", InViews({4, 5})},
    {108, "the shaft", '>', "0.001", InViews({4, 5})},
    {116, "the lug section's length", '>', "0", InViews({2, 3, 6, 7})},
    {118, "the lug section's end", '>', "0", InViews({2, 3, 6, 7})},
};

// Sizes of the coloured models' solids: at the kernel's tolerance a solid is not built or comes
// out flat.
const ValueRule kAn2ModelRules[] = {
    {23, "the second cylinder's axis", '>', "0.001", 0, true},
    {31, "the cylinder B's length", '>', "0.001"},
    {40, "the plate's corner radius", '>', "0.001"},
    {59, "the socket heads' sockets", '>', "0.001"},
    {67, "the housing lip's height", '>', "0.001", 0, true},
    {69, "the cylinder A", '>', "0.001"},
    {70, "the cylinder B", '>', "0.001"},
    {74, "the web's width", '>', "0.001"},
    {76, "the foot plate's thickness", '>', "0.001"},
    {79, "the pins' length", '>', "0.001"},
    {80, "the dome's bottom below the axis", '>', "0.001"},
    {82, "the lip top's depth below the top face", '>', "0.001"},
    {94, "the lip's width", '>', "0.001"},
    {96, "the second socket head", '>', "0.001"},
    {97, "the second socket head's socket", '>', "0.001"},
    {114, "the cylinder A's length", '>', "0.001"},
    // The housing's walls are swept along its inner outline, V(94) + V(50) inside its sides, and
    // their profiles rounded: the lip's rounding 0.99 V(94) on the lip's height and on the lug's
    // fixed side of 17, the upper wall's V(50) on the lip top's depth less 0.5, the boss's V(50) on
    // its fixed length of 10.
    {86, "the housing's length along +x", '>', "V(94) + V(50)"},
    {87, "the housing's length along -x", '>', "V(94) + V(50)"},
    {67, "the housing lip's height", '>', "0.99 V(94)", 0, true},
    {94, "the lip's width, rounding the lug's side of 17 by 0.99 of it,", '<', "17.17"},
    {50, "the housing wall, rounding the boss of length 10 by as much,", '<', "10"},
    {82, "the lip top's depth below the top face", '>', "V(50) + 0.5"},
};
const ValueRule kAn2Kt1ModelRules[] = {
    {107, "the shaft's bumps", '>', "0.001"},
    {108, "the shaft", '>', "0.001"},
};
// The solids of both models: the sizes of the plate, the boss, the side component and the socket
// head's cylinder, which at the kernel's tolerance make no solid or a flat one; the collar's chamfer
// V(53) ends outside the bore V(42).
const ValueRule kAn2SolidRules[] = {
    {15, "the domed foot's axis", '>', "0.001"},
    {24, "the second cylinder's narrow steps", '>', "0.001"},
    {27, "the end plate's thickness", '>', "0.001"},
    {32, "the foot plate's round end", '>', "0.001"},
    {42, "the bore", '>', "0.001"},
    {43, "the plate holes", '>', "0.001"},
    {54, "the plate's thickness", '>', "0.001"},
    {60, "the socket heads", '>', "0.001"},
    {62, "the dome's lower part", '>', "0.001", 0, true},
    {71, "the second cylinder's wide steps", '>', "0.001"},
    {93, "the boss", '>', "0.001", 0, true},
    {122, "the main cylinder's fourth step", '>', "0.001", 0, true},
    {123, "the main cylinder's second step", '>', "0.001"},
    {124, "the main cylinder's first and third steps", '>', "0.001"},
    {41, "the collar", '>', "V(42) + 2 V(53)"},
};
const ValueRule kAn2Kt2ModelRules[] = {
    {110, "the lugs' width", '>', "0"},
    {118, "the lug section's end", '>', "0.001"},
};
// And those of both IVTOAN2KT2 models: the shaft's flattened end.
const ValueRule kAn2Kt2SolidRules[] = {
    {112, "the flats' distance from the axis", '>', "0.001"},
};
// The simplified IVTOAN2KT2 model's shaft stub stands for the lug section: of no length it is none.
const ValueRule kAn2Kt2SimplifiedRules[] = {
    {116, "the lug section's length", '>', "0.001", 0, true},
};
// The coloured model's shaft runs back from the shaft's end V(115): the lugs V(118) long, the
// cylinder on to V(116), the flattened end on to the housing's end V(86); each a solid of some
// length, in that order (a lug section V(116) of 0 is none). Pieces out of order ran back over
// the one before them (the simplified model's flattened end was not built, naming no value). A
// shaft that reaches the housing before its flats start has no flattened end: the cylinder runs to
// the housing, and the lugs end at its face V(86) or before it.
void checkKt2ShaftPieces(const Values& v) {
    if (v(116) != 0 && !(v(116) - v(118) > kKernelTolerance))
        Refuse("IVTOAN2KT2", "the cylinder's end V(116) = " + Num(v(116)) +
                                 " must lie beyond the lugs' end V(118) = " + Num(v(118)) + " by more than " +
                                 Num(kKernelTolerance) + ": the cylinder runs on from the lugs");
    if (v(116) != 0 && !(v(115) - v(118) >= v(86)))
        Refuse("IVTOAN2KT2", "the shaft's end V(115) = " + Num(v(115)) + " must not lie before V(86) + V(118) = " +
                                 Num(v(86) + v(118)) + ": the lugs end at the housing or before it");
    if (v(116) == 0 && !(v(115) - v(86) - v(116) > kKernelTolerance))
        Refuse("IVTOAN2KT2", "the shaft's end V(115) = " + Num(v(115)) +
                                 " must lie beyond V(86) + V(116) = " + Num(v(86) + v(116)) + " by more than " +
                                 Num(kKernelTolerance) + ": the flattened end runs from the cylinder to the housing");
}

// Views 4 and 5 join the main cylinder's step V(124) and the second cylinder's wide step V(71),
// whose axes lie sqrt(31^2 + V(23)^2) apart, by the end plate's tangents: one circle may not hold
// the other. They draw the dome's lower part V(62) across, ended by a half circle of radius V(62)/2:
// at 0 its outline runs back along itself.
void checkEndPlate(const te::Request& r) {
    const double apart = std::hypot(31.0, r.V(23));
    if (!(std::fabs(r.V(124) - r.V(71)) / 2 < apart))
        Refuse("IVTOAN2KT1_VIEW45", "the main cylinder's first and third steps V(124) = " + Num(r.V(124)) +
                                        " and the second cylinder's wide steps V(71) = " + Num(r.V(71)) +
                                        " must differ by less than twice their axes' distance sqrt(31^2 + "
                                        "V(23)^2) = " +
                                        Num(apart) + ": the end plate's tangents join the two circles");
    if (!(r.V(62) > 0))
        Refuse("IVTOAN2KT1_VIEW45",
               "the dome's lower part's diameter V(62) = " + Num(r.V(62)) + " must be greater than 0");
}

// The checks of one view of both families.
void checkAn2View(const te::Request& r, bool kt2, int32_t view) {
    const char* family = kt2 ? "IVTOAN2KT2" : "IVTOAN2KT1";
    CheckValueRules(family, r.v, view, kAn2Rules);
    if (kt2) CheckValueRules(family, r.v, view, kAn2Kt2Rules);
    // Views 3 and 6: the body's top edge from the pin rows' slots to the housing's ends, and its
    // bottom face's sides between the lip, the pads and the boss, draw at any length, also none or
    // their fillet's V(50); the side component's outline at any main cylinder's second step V(21) +
    // V(20) and cylinders' end V(31) + V(114), also at one place.
    if (view == 4 || view == 5) {
        checkEndPlate(r);
        CheckAn2BodyAcross(An2Args(r.point2d, r.v, kView4), view == 4);
    }
    if (view == 5 && !kt2) CheckKt1Notches(r.V(108), 130.0);
    if ((view == 4 || view == 5) && kt2)
        RequireKt2LugFlanks("IVTOAN2KT2_VIEW45", r.V(107), r.V(108), r.V(110), r.V(111));
}

// The checks of both models: the coloured model's, the solids' of both, the simplified model's.
void checkAn2Models(const te::Request& r, bool kt2) {
    const char* family = kt2 ? "IVTOAN2KT2" : "IVTOAN2KT1";
    CheckValueRules(family, r.v, 1, kAn2ModelRules);
    CheckValueRules(family, r.v, 1, kt2 ? std::span<const ValueRule>(kAn2Kt2ModelRules) : kAn2Kt1ModelRules);
    // (The coloured model's shaft bumps: every code refuses what it cannot build, the views drew
    // bumps it refused.)
    if (!kt2) RefuseAn2Kt1ShaftBumps(r.V(107), r.V(108));
    CheckValueRules(family, r.v, 1, kAn2SolidRules);
    if (kt2) {
        CheckValueRules(family, r.v, 1, kAn2Kt2SolidRules);
        CheckValueRules(family, r.v, 1, kAn2Kt2SimplifiedRules);
        checkKt2ShaftPieces(r.v);
    }
    const bool simplifiedFirst = r.view == 1 && r.mode != 1;
    if (simplifiedFirst) RefuseAn2Solid13Size(r.v, kt2);
    RequirePlateHoles("IVTOAN2KT1_SOLID11", r.V(36), PlateCornerRadius(r.V(36), r.V(40)), r.V(42), r.V(43));
    RefuseAn2SocketHeads(r.v);
    if (!simplifiedFirst) RefuseAn2Solid13Size(r.v, kt2);
    RequireAn2SideShape(r.v, simplifiedFirst);
}

// A size gets one answer in every code: each code makes its own checks first, then those of both
// models and of every view, before it draws or builds. A boss V(93) or a lug section V(116) of 0
// is none in the models, which build without it; the views refuse it.
void checkAn2Size(const te::Request& r, bool kt2) {
    if (r.view != 1) checkAn2View(r, kt2, r.view);
    checkAn2Models(r, kt2);
    te::Request asView = r;
    if (r.view == 1)
        for (int32_t none : {93, 116})
            if (r.V(none) == 0) asView.v.set(none, 1.0);
    for (int32_t view = 2; view <= 7; ++view) checkAn2View(asView, kt2, view);
}

bool handOver(const te::Request& r, bool kt2) {
    if (r.view < 1 || r.view > 7) return false;
    checkAn2Size(r, kt2);
    if (r.view == 1) {
        int32_t ref = Origin3d();
        if (r.mode == 1)
            (kt2 ? IVTOAN2KT2_VIEW11 : IVTOAN2KT1_VIEW11)(&ref, r.v);
        else
            (kt2 ? IVTOAN2KT2_VIEW13 : IVTOAN2KT1_VIEW13)(&ref, r.v);
        return true;
    }
    const SquarePlateAnchors A = squarePlateAnchors(r, kt2);
    const int32_t* P = A.P;
    auto args = [&](int32_t anchor, std::span<const An2Arg> list, std::initializer_list<An2Arg> more = {}) {
        return An2Args(anchor, r.v, list, more);
    };
    auto raise = [&] { te::RaiseViewValue(r); };
    // The pins the model builds, which the side views draw: the column at -V37 (pins 0 to 4) and
    // the one at V39 (7 and 8) in views 3 and 6, the lowest row (4 to 7) in views 4 and 5; 1 for
    // a column with a pin, 0 for one without.
    const std::vector<bool> on = An2PinsOnTopFace(r.v);
    auto any = [&](size_t from, size_t to) {
        bool some = false;
        for (size_t i = from; i <= to; ++i) some = some || on[i];
        return C(some ? 1.0 : 0.0);
    };
    const std::initializer_list<An2Arg> pinColumns = {any(0, 4), any(7, 8)};
    const An2Arg lowerRow = any(4, 7);
    switch (r.view) {
    case 2:
        if (kt2) {
            IVTOAN2KT2_VIEW27(args(P[10], kKT2View27));
            raise();
        }
        IVTOAN2KT1_VIEW2(args(P[0], kView2, {V(94), V(50)}));
        IVTOAN2KT1_VIEW2_B(args(P[0], kView2B));
        if (!kt2) IVTOAN2KT1_VIEW27(args(P[0], kView27));
        break;
    case 3:
        IVTOAN2KT1_VIEW3(args(P[1], kView3));
        if (kt2)
            IVTOAN2KT2_VIEW36(args(P[2], kKT2View36));
        else
            IVTOAN2KT1_VIEW36_B(args(P[2], kView36B));
        raise();
        IVTOAN2KT1_VIEW36(args(P[0], kView36, pinColumns), 3);
        break;
    case 4:
        if (kt2) {
            IVTOAN2KT2_VIEW45(args(P[9], kKT2View45));
            raise();
        }
        turn(3, 180);
        IVTOAN2KT1_VIEW4(args(P[0], kView4, {lowerRow}));
        turn(3, -180);
        raise();
        boltCircle(r, P[7]);
        raise();
        IVTOAN2KT1_VIEW45(args(P[6], kView45));
        break;
    case 5:
        turn(3, 180);
        IVTOAN2KT1_VIEW45(args(P[8], kView45));
        turn(3, -180);
        raise();
        IVTOAN2KT1_VIEW5(args(P[0], kView5, {lowerRow}));
        raise();
        if (kt2)
            IVTOAN2KT2_VIEW45(args(P[5], kKT2View45));
        else
            IVTOAN2KT1_VIEW5_B(args(P[5], kView5B));
        shaftCross(r, P[5]);
        break;
    case 6:
        turn(2, 180);
        IVTOAN2KT1_VIEW6(args(P[4], kView3));
        if (kt2)
            IVTOAN2KT2_VIEW36(args(P[3], kKT2View36));
        else
            IVTOAN2KT1_VIEW36_B(args(P[3], kView36B));
        raise();
        IVTOAN2KT1_VIEW36(args(P[0], kView36, pinColumns), 6);
        turn(2, -180);
        break;
    case 7:
        if (kt2) {
            turn(3, 180);
            IVTOAN2KT2_VIEW27(args(P[11], kKT2View27));
            turn(3, -180);
            raise();
        }
        IVTOAN2KT1_VIEW7(args(P[0], kView7, {V(92)}));
        raise();
        turn(3, 180);
        IVTOAN2KT1_VIEW7_B(args(P[0], kView2B, {V(94)}));
        if (!kt2) IVTOAN2KT1_VIEW27(args(P[0], kView27));
        turn(3, -180);
        break;
    }
    return true;
}

// The root procedure's row of an AN2 family: values V(11) to V(129), BOM texts T(130) to T(135),
// the information entity and the BOM point V45 + V44 + V33 below the origin.
te::Family an2Family(const char* setName, bool (*hand)(const te::Request&)) {
    return te::Family{setName,
                      129,
                      {},
                      [](const te::Request& r) { return r.V(45) + r.V(44) + r.V(33); },
                      [](const te::Request&) { return 0.0; },
                      [](const te::Request& r) {
                          return te::Offset3d{0, -r.V(45) - r.V(44) - r.V(33), 0};
                      },
                      hand,
                      te::HiddenLineSetUp::afterReferencePoint};
}

const te::Family kKT1 = an2Family("IVTOAN2KT1", [](const te::Request& r) { return handOver(r, false); });
const te::Family kKT2 = an2Family("IVTOAN2KT2", [](const te::Request& r) { return handOver(r, true); });

}  // namespace

}  // namespace tivrend::to

void IVTOAN2KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::to::kKT1, control, values, texts, status);
}

void IVTOAN2KT2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::to::kKT2, control, values, texts, status);
}
