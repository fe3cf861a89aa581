// IVTAGH1KT1: the root of the shaft-mounted gear unit with the ribbed housing, its dispatch to the
// view routines and its 3D drivers; the calls that the families on the same housing share.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "build3d.h"
#include "ivtagh1kt1_calls.h"
#include "mriso13584w/entrypoints.h"
#include "ta_bolt_circle.h"
#include "ta_models.h"
#include "ta_root.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared3d.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::ta {

int32_t gh1::PlainHub13(RootRequest& r, std::string* missing) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    return IVTAGH1KT1_SOLID13_PART1(v(33), v(14), v(64), v(29), v(72), v(30), missing);
}

void IVTAGH1KT1_VIEW13(int32_t* origin, RootRequest& r) { gh1::Model13(origin, r, gh1::PlainHub13); }

namespace {

bool ribbedUnitDispatch(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    int32_t* w = &r.width;
    int32_t* f = &r.font;
    int32_t* o = &r.origin;
    gh1::RequireViewValues(r);
    // The views of a hub without its rib plates leave them out, as the models do.
    const gh1::ViewsWithoutRibPlates noPlates(r);
    switch (r.view) {
    case 1: {
        int32_t origin3d = Origin3d();
        if (r.mode == 1)
            IVTAGH1KT1_VIEW11(&origin3d, r);
        else
            IVTAGH1KT1_VIEW13(&origin3d, r);
        return true;
    }
    case 2:
        IVTAGH1KT1_VIEW2(w, f, o, v(33), v(14), v(12), v(18), v(19), v(58), v(23), v(26), v(17), v(47), v(64), v(65),
                         v(29), v(16), v(70), v(69), v(67), v(60), v(62), v(59), v(68), v(57), v(79), v(25), v(81),
                         v(31), v(32), v(35), v(34), v(56), v(54), v(71), v(55), v(38), v(80), v(41), v(43), v(63),
                         v(61), v(52), v(46), v(13), v(11), v(21), v(72), v(76), v(78));
        gh1::View236(r);
        return true;
    case 3:
        IVTAGH1KT1_VIEW3(w, f, o, v(33), v(72), v(14), v(64), v(29), v(16), v(15), v(22), v(58), v(81), v(83), v(24),
                         v(36), v(37), v(60), v(59), v(27), v(70), v(69), v(67), v(20), v(66));
        gh1::View236(r);
        r.nextViewValue();
        gh1::View3Sil(r);
        return true;
    case 4:
        gh1::View4(r);
        IVTAGH1KT1_VIEW4_B(w, f, o, v(33), v(29), v(30), v(16));
        r.nextViewValue();
        gh1::View4Sil(r);
        return true;
    case 5: gh1::View5(r); return true;
    case 6: {
        const gh1::SideView6WithoutPlug plug(!gh1::SecondPlugApart(r).empty());
        IVTAGH1KT1_VIEW6(w, f, o, v(33), v(72), v(14), v(64), v(29), v(16), v(15), v(22), v(58), v(81), v(83), v(24),
                         v(65), v(76), v(45), v(44), v(78), v(85), v(84), v(88));
        gh1::View236(r);
        return true;
    }
    default: return false;
    }
}

}  // namespace

namespace gh1 {

void View236(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    IVTAGH1KT1_VIEW236(&r.width, &r.font, &r.origin, v(14), v(64), v(75), v(74), v(72), v(33), v(30), v(73));
}

void View3Sil(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    IVTAGH1KT1_VIEW3_SIL(&r.width, &r.font, &r.origin, v(14), v(58), v(12), v(66), v(20), v(70), v(69), v(67));
}

void View4(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    const EndView4WithoutHead head(!FirstHeadAboveHousing(r).empty());
    IVTAGH1KT1_VIEW4(&r.width, &r.font, &r.origin, v(92), v(18), v(19), v(27), v(36), v(62), v(15), v(63), v(61), v(45),
                     v(17), v(47), v(44), v(37), v(46), v(83), v(35), v(53), v(54), v(52), v(55), v(34), v(39), v(32),
                     v(20), v(31), v(79), v(49), v(91), v(43), v(48), v(90), v(41), v(38), v(42), v(40), v(33), v(86),
                     v(87), v(88));
}

void View4Sil(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    IVTAGH1KT1_VIEW4_SIL(&r.width, &r.font, &r.origin, v(20), v(18), v(19), v(66), v(33), v(81), v(67), v(12), v(70),
                         v(69));
}

void View5(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    IVTAGH1KT1_VIEW5(&r.width, &r.font, &r.origin, v(89), v(18), v(19), v(27), v(36), v(62), v(15), v(63), v(61), v(45),
                     v(17), v(47), v(44), v(37), v(46), v(83), v(35), v(53), v(54), v(52), v(55), v(56), v(24), v(26),
                     v(22), v(23), v(25));
}

void RequireBore(const char* routine, const RootRequest& r) {
    if (!(r.V(89) > 0)) Refuse(routine, "the bore's diameter V(89) = " + Num(r.V(89)) + " must be greater than 0");
}

void RequireTaperAngle(const char* routine, const RootRequest& r) {
    RequireAngleBetween(routine, "tapered pieces' angle V(71)", r.V(71), -90, 90);
}

namespace {

// Sizes the views draw a line, circle, arc or fillet of, which they cannot draw at 0 (the 2D
// interface failed, naming no value); the plugs' cylinders of both models came out empty.
constexpr ValueRule kDrawnRules[] = {
    {21, "the side plate's hole diameter", '>', "0", InViews({2})},
    {36, "the height between the ribs", '>', "0", InViews({3})},
    {63, "the ribs' width at full height", '>', "0", InViews({2, 4, 5})},
    {64, "the rear section's length", '>', "0", InViews({2, 3, 6})},
    {75, "the lug's radius", '>', "0", InViews({2, 3, 6})},
    {88, "the plugs' diameter", '>', "0", InViews({1, 4, 6})},
    // The grooves of view 4 that stand for the shell's tabs (the second and the fourth), which the
    // detailed model refuses without size as well; the first and the third are left out at 0.
    {90, "the second groove's depth", '>', "0", InViews({4})},
    {40, "the fourth groove's depth", '>', "0", InViews({4})},
    {41, "the second and fourth grooves' width", '>', "0", InViews({4})},
};
// The plain hub's side views end the hub's slanted edge at the front plane.
constexpr ValueRule kPlainHubRules[] = {
    {14, "the front plane's distance", '>', "0", InViews({3, 6})},
};
// The flange's end view: the shaft piece's circle and the threaded holes on their bolt circle (a
// flange of no diameter is refused by its own rules). The holes may lie over the shaft piece, which
// ends on the flange's face; they stand within the flange's rim (RequireBoltsWithinRim) and clear of
// each other (gh1::RequireBoltHolesApart) in every code.
constexpr ValueRule kFlangeRules[] = {
    {16, "the shaft piece's diameter", '>', "0", InViews({4})},
    {93, "the bolt circle's diameter", '>', "0", InViews({4})},
    {94, "the bolt holes' diameter", '>', "0", InViews({4})},
};

// The bolt holes on their circle V(93) are centred within the flange's rim V(33) in every code. A
// hole that opens the rim is cut out of the flange as a notch by both models (as one that reaches a
// side of the kernel's polygon of the rim, HoleMeetsRimSides), and view 4 breaks the rim there; one
// centred on or past the rim would leave the most of it, and its sleeve, outside the flange. The
// side views draw the flange's top and bottom lines whole (at 90 and 270 degrees from where the
// holes' turns start, in view 4's arrangement and in either model's), and view 4 the rib plates'
// flats ending on the rim, V(30) apart: a notch across one of those is refused.
void RequireBoltsWithinRim(const char* routine, const RootRequest& r) {
    if (r.V(33) == 0) return;
    if (!(r.V(93) < r.V(33)))
        Refuse(routine, "the bolt holes' centres on the circle V(93) = " + Num(r.V(93)) +
                            " must lie inside the flange's rim V(33) = " + Num(r.V(33)) +
                            ": a hole across the rim is cut out of it as a notch, one centred on or past it would "
                            "leave the most of it and its sleeve outside the flange");
    // A hole touching the rim leaves the detailed model's hub a wall, or a notch, of no width (it
    // came out open).
    const double wall = (r.V(33) - r.V(93) - r.V(94)) / 2;
    if (std::fabs(wall) < kKernelTolerance)
        Refuse(routine, "the bolt holes of diameter V(94) = " + Num(r.V(94)) + " on the circle V(93) = " +
                            Num(r.V(93)) + " touch the flange's rim V(33) = " + Num(r.V(33)) +
                            ": the wall or notch (V(33) - V(93) - V(94))/2 = " + Num(wall) + " must be at least " +
                            Num(kKernelTolerance) + " either way");
    const double gap = RimGapHalfAngle(r.V(33), r.V(93), r.V(94));
    if (!(gap > 0)) return;
    const std::string notch =
        "the bolt holes of diameter V(94) = " + Num(r.V(94)) + " on the circle V(93) = " + Num(r.V(93)) +
        " open the flange's rim V(33) = " + Num(r.V(33)) + " over " + Num(2 * gap) + " degrees each";
    const auto across = [gap](double turn, double line) { return std::fabs(std::remainder(turn - line, 360)) <= gap; };
    // View 4's holes: V(95) of them, 360/V(95) apart from V(96); the detailed model's turned by V(96)
    // each; the simplified model's six on and V(96) either side of the axes' start and its opposite.
    std::vector<double> turns;
    const int count = static_cast<int>(std::clamp(std::trunc(r.V(95)), 0.0, 3600.0));
    for (int k = 0; k < count; ++k) turns.push_back(r.V(96) + k * (360 / r.V(95)));
    const std::vector<double> detailed = gh1::DetailedBoltTurns(r);
    turns.insert(turns.end(), detailed.begin(), detailed.end());
    for (const double t : {0.0, 180.0, r.V(96), -r.V(96), 180 + r.V(96), 180 - r.V(96)}) turns.push_back(t);
    for (const double t : turns)
        for (const double line : {90.0, 270.0})
            if (across(t, line))
                Refuse(routine, notch + ": the one at " + Num(std::fmod(std::fmod(t, 360) + 360, 360)) +
                                    " degrees (V(95) = " + Num(r.V(95)) + ", V(96) = " + Num(r.V(96)) +
                                    ") would open it across the flange's top or bottom line at " + Num(line) +
                                    " degrees, which the side views draw whole");
    // The flats of view 4 end on the rim V(30)/2 either side of its axes.
    const double flat = std::asin(std::clamp(r.V(30) / r.V(33), -1.0, 1.0)) / kDegToRad;
    for (int k = 0; k < count; ++k)
        for (const double axis : {0.0, 90.0, 180.0, 270.0})
            for (const double line : {axis - flat, axis + flat})
                if (across(turns[static_cast<size_t>(k)], line))
                    Refuse(routine, notch + ": view 4's hole at " +
                                        Num(std::fmod(std::fmod(turns[static_cast<size_t>(k)], 360) + 360, 360)) +
                                        " degrees (V(95) = " + Num(r.V(95)) + ", V(96) = " + Num(r.V(96)) +
                                        ") would open it where the rib plates' flats, V(30) = " + Num(r.V(30)) +
                                        " apart, end on it");
}
// The second hub's shaft end draws collar lines V(41) apart (views 2, 3 and 6).
constexpr ValueRule kSecondHubRules[] = {
    {41, "the collar lines' spacing", '>', "0", InViews({2, 3, 6})},
};

// Views 3 and 6 run the outline at the housing's base V(14) - V(64) from the rib plates' edge (the
// flange's half width V(29)/2, or the plain hub's slanted edge's end) to the ribs' edge V(15)/2,
// filleted at both ends, view 3 from there down to the inner step V(37)/2 as well, view 6 to the
// end face's edge and view 2 its base line through the same height: at one height such an edge has
// no length (error 123 in ARCF2E). Every code refuses those heights, so that all give the views'
// answer, but the edges the views leave out: the outline's to the ribs' edge (twinOutline) and
// view 3's to the inner step, whose fillet goes with it, the plates' edge meeting the step there.
void RequireBaseStep(const char* routine, const RootRequest& r, bool flange) {
    // Without the rib plates the outline reaches the base along the hub's edge.
    const StepEnd plates =
        !RibPlatesLeftOut(r).empty() ? StepEnd{"the hub's edge V(33)/2 (the hub without its rib plates)", r.V(33) / 2}
        : flange                     ? StepEnd{"the rib plates' edge V(29)/2", r.V(29) / 2}
                 : StepEnd{"the rib plates' edge V(33)/2 + (V(29) - V(16))/2", r.V(33) / 2 + (r.V(29) - r.V(16)) / 2};
    // With the plates the outline leaves that edge out where it has no length, the plates' edge
    // meeting the ribs' edge at a corner; without them the hub's edge would run on into the ribs'.
    if (!RibPlatesLeftOut(r).empty())
        RequireStep(routine, "the housing's base edge", plates, {"the ribs' edge V(15)/2", r.V(15) / 2});
    // View 6 draws the end face's edge V(44)/2 from there, view 2 the base line through that
    // edge's height and the shell's chamfer V(35) - V(17).
    RequireStep(routine, "the housing's base edge", plates, {"the end face's edge V(44)/2", r.V(44) / 2});
    RequireStep(routine, "the housing's base line", plates, {"the shell's chamfer V(35) - V(17)", r.V(35) - r.V(17)});
}

// A base behind the hub's start puts the hub within the housing, which must hold it beyond its
// front, x = 0 (a flange hub's shaft piece to V(97)): a front plane on or short of that leaves the
// hub's front bare on the housing's front face, or running out through it. Every code refuses it
// (before the side views' own rule on the front plane), so that all give one answer.
void RequireHubHeldByFront(const char* routine, const RootRequest& r) {
    const double base = r.V(14) - r.V(64);
    const std::string family = r.row->root;
    const bool flanged = family.find("GH6") != std::string::npos || family.find("GH8") != std::string::npos;
    const double start = flanged ? std::min(r.V(97), 0.0) : 0.0, front = flanged ? std::max(r.V(97), 0.0) : 0.0;
    if (base < start - kKernelTolerance && !(r.V(14) > front))
        Refuse(routine, "the front plane V(14) = " + Num(r.V(14)) + " must lie beyond the hub's front x = " +
                            (flanged ? "max(0, V(97)) = " + Num(front) : std::string("0")) +
                            " with the housing's base V(14) - V(64) = " + Num(base) +
                            " behind its start: the hub lies within the housing, which holds it up to the front plane");
}

// The hub's rib plates run from x = V(72) to the housing's base V(14) - V(64), and so do the shaft
// end and its tangents forward to the lug at the base: a start at or past the base turns them and
// the stub back across the lug and the housing's outline, and leaves the models' hub no length
// (the kernel built none). Every code runs it.
void RequireTangentStart(const char* routine, const RootRequest& r) {
    const double base = r.V(14) - r.V(64);
    if (!(r.V(72) < base) && gh1::RibPlatesLeftOut(r).empty()) {
        // The hub goes without the plates where it reaches the base from x = 0 alone.
        Refuse(routine, "the tangents' start at the rib plates V(72) = " + Num(r.V(72)) +
                            " must lie before the housing's base V(14) - V(64) = " + Num(base) +
                            ": the hub's rib plates run from one to the other, and the hub, from x = 0 to the "
                            "base, has no length to reach it without them");
    }
}

// The lug of radius V(75) about (V(14) - V(64) - V(75), V(74)) and the starts of its tangents.
void RequireTangentsOutsideLug(const char* routine, const RootRequest& r) {
    const double cx = r.V(14) - r.V(64) - r.V(75), cy = r.V(74), radius = r.V(75);
    for (const auto& [y, name] : {std::pair{r.V(33) / 2, "V(33)/2"}, std::pair{r.V(30) / 2, "V(30)/2"}})
        if (!(std::hypot(r.V(72) - cx, y - cy) > radius))
            Refuse(routine, "the lug's radius V(75) = " + Num(radius) + " about (V(14) - V(64) - V(75), V(74)) = (" +
                                Num(cx) + ", " + Num(cy) + ") must leave the point (V(72), " + name + ") = (" +
                                Num(r.V(72)) + ", " + Num(y) + ") outside the lug (its tangent starts there)");
}

// The front section runs from the pocket wall V(14) + V(58) - V(60) to the front plane, the rear
// section's ribs from the housing's base V(14) - V(64) to that wall: a wall at or behind the base
// reaches the front section back over the hub and its lug (view 2 drew the lug's tangents across
// it, the ribs backwards) and leaves the detailed model's bored plate, web and tapered pieces no
// length. Every code refuses it, so that all give one answer.
void RequirePocketWallBeyondBase(const char* routine, const RootRequest& r) {
    const double base = r.V(14) - r.V(64), wall = r.V(14) + r.V(58) - r.V(60);
    if (!(wall - base > kKernelTolerance))
        Refuse(routine, "the pocket wall V(14) + V(58) - V(60) = " + Num(wall) +
                            " must lie beyond the housing's base V(14) - V(64) = " + Num(base) + " by more than " +
                            Num(kKernelTolerance) +
                            ": the front section starts there, the rear section's ribs run from the base to it");
}

// The detailed model stands the main block, y = V(18) - V(26) to V(18) - V(26) + V(23), on the end
// face of chamfered plate 2 at its start x = V(14), which runs from the foot line V(46) - V(17) up
// to the side plate's top V(18) + V(19); the simplified model places it the same way. A block
// whose side lies at or past either end of that face stands apart from the housing, a piece in the
// air. Every code refuses it, so that all give one answer.
void RequireMainBlockOnPlate(const char* routine, const RootRequest& r) {
    const double side = r.V(18) - r.V(26), far = side + r.V(23);
    const double top = r.V(18) + r.V(19), foot = r.V(46) - r.V(17);
    const std::string block = "the main block from y = V(18) - V(26) = " + Num(side) +
                              " to V(18) - V(26) + V(23) = " + Num(far) + " (V(26) = " + Num(r.V(26)) +
                              ", V(23) = " + Num(r.V(23)) + ")";
    if (!(std::min(far, top) - std::max(side, foot) > kKernelTolerance))
        Refuse(routine, block + " must overlap the plate face it stands on, from the foot line V(46) - V(17) = " +
                            Num(foot) + " to the side plate's top V(18) + V(19) = " + Num(top) + ", by more than " +
                            Num(kKernelTolerance) + ": otherwise it stands apart from the housing");
}

}  // namespace

// The detailed model stands the second plug, V(88) across, at x = V(14) + V(58) - V(85) and
// z = V(84) on the end face at y = -V(17), which stands V(44)/2 either side of the axis and ends at
// the main block's start x = V(14) (the block stands clear of that face, on the other side), sunk
// V(88)/2 into the housing: a plug whose head reaches no part of that face, or stays below the
// housing's underside where that rises past the face's end, stands apart from the housing. Every
// code goes without it, saying so (view 6 leaves its head out).
std::string SecondPlugApart(const RootRequest& r) {
    const double radius = 0.5 * r.V(88), x = r.V(14) + r.V(58) - r.V(85), z = r.V(84), half = 0.5 * r.V(44);
    const std::string plug = "at x = V(14) + V(58) - V(85) = " + Num(x) + ", z = V(84) = " + Num(z) +
                             ", V(88) = " + Num(r.V(88)) + " across, it ";
    if (!(std::fabs(z) - radius < half - kKernelTolerance))
        return plug + "misses the end face, which stands V(44)/2 = " + Num(half) + " either side of the axis";
    if (!(x - radius < r.V(14) - kKernelTolerance))
        return plug + "misses the end face, which ends at the main block's start V(14) = " + Num(r.V(14));
    // The face itself ends halfway between the main block's start and V(14) - V(64) + V(65): from
    // there end piece 59 rises by V(47) along x to the block (and outwards the end pieces rise
    // further). The plug, sunk V(88)/2 into the housing, must reach its slanted underside at its
    // face's edge nearest the face's end.
    const double run = 0.5 * (r.V(64) - r.V(65)), end = r.V(14) - run, from = x - radius;
    if (run > kKernelTolerance && from > end) {
        const double rise = r.V(47) * std::min(1.0, (from - end) / run);
        if (rise > radius + kKernelTolerance)
            return plug +
                   "stays below the housing: past the end face's end at V(14) - (V(64) - V(65))/2 = " + Num(end) +
                   ", end piece 59 has risen by " + Num(rise) + " (V(47) = " + Num(r.V(47)) +
                   " up to V(14)) at the plug's edge x = " + Num(from) + ", beyond the V(88)/2 it is sunk into it";
    }
    // Under the plug the detailed model's underside at y = -V(17) is end piece 57, from the shell's
    // plane V(80) to the face's end, and past that end the pieces 59 to 61 up to V(14). The face
    // stands V(44)/2 - V(47) either side of the axis, its flanks rising at 45 degrees to the full
    // V(44)/2 at y = V(47) - V(17), where end piece 56 sets on; past the face's end the whole
    // underside rises by up to V(47) along x, its flanks with it. The plug, sunk V(88)/2 into the
    // housing, must reach above that underside somewhere under its head, where it stands wholly past
    // the shell's plane and short of the end block above V(46) - V(17) (flanks of no run or beyond
    // the face's middle are refused as such).
    const double flanks = r.V(47), lo = x - radius, hi = std::min(x + radius, r.V(14));
    if (lo >= r.V(80) - kKernelTolerance && radius < r.V(46) - kKernelTolerance && r.V(46) >= flanks && flanks > 0 &&
        flanks < half && lo < hi) {
        // How far above -V(17) the underside stands at x = at, on the plug's side nearest the axis.
        auto underside = [&](double at) {
            const double h = std::sqrt(std::max(0.0, radius * radius - (at - x) * (at - x)));
            const double nearest = std::max(0.0, std::fabs(z) - h);
            if (nearest > half + kKernelTolerance) return HUGE_VAL;
            const double along = run > kKernelTolerance ? std::clamp((at - end) / run, 0.0, 1.0) : 0.0;
            return std::min(flanks, along * flanks + std::max(0.0, nearest - (half - flanks)));
        };
        // Before the face's end the underside is least under the plug's axis; past it, where it
        // rises by k along x, least where the head's edge falls back at that slope, or where the
        // head's edge crosses the axis, the flanks' foot or the face's full height.
        const double k = run > kKernelTolerance ? flanks / run : 0.0;
        double lowest = std::min({underside(lo), underside(hi), underside(std::clamp(x, lo, hi)),
                                  underside(std::clamp(end, lo, hi)),
                                  underside(std::clamp(x - k * radius / std::sqrt(1 + k * k), lo, hi))});
        for (const double level : {0.0, half - flanks, half}) {
            const double off = std::fabs(z) - level;
            if (off < 0 || off > radius) continue;
            const double dx = std::sqrt(radius * radius - off * off);
            lowest = std::min({lowest, underside(std::clamp(x - dx, lo, hi)), underside(std::clamp(x + dx, lo, hi))});
        }
        if (!(lowest < radius - kKernelTolerance))
            return plug + "stays below the housing's underside at y = -V(17), sunk V(88)/2 = " + Num(radius) +
                   " into it: the end face stands V(44)/2 - V(47) = " + Num(half - flanks) +
                   " either side of the axis, its flanks rising at 45 degrees to V(44)/2 = " + Num(half) +
                   " over V(47) = " + Num(flanks) + ", and past its end at V(14) - (V(64) - V(65))/2 = " + Num(end) +
                   " the underside rises by up to V(47) to V(14): under the plug's head it stands " + Num(lowest) +
                   " or more above -V(17)";
    }
    return {};
}

// Both models build the hub's rib plates from x = V(72) to 0.5 before the housing's base
// V(14) - V(64), where the hub's end meets them: a start at or past that end turns the plates back
// over the hub, the model a wrong one. A hub of one family with one hub that reaches the base on
// its own goes without them there (RibPlatesLeftOut), and so does the second-hub families' (their
// shaft end drawn without the plates' tangents, stub and convex end); a hub of no length has none
// to go without. A flange hub reaches the base from x = 0 with its shaft piece: a flange starting
// V(97) at or past the base runs from there back to it, within the housing, as the models build it.

namespace {
thread_local bool ribPlatesOmitted = false;
thread_local bool hubWithinHousing = false;
}  // namespace

std::string RibPlatesLeftOut(const RootRequest& r) {
    const std::string family = r.row->root;
    const bool flanged = family.find("GH6") != std::string::npos || family.find("GH8") != std::string::npos;
    const double base = r.V(14) - r.V(64), end = base - 0.5;
    if (r.V(72) < end || !(std::fabs(base) > kKernelTolerance)) return {};
    // A base behind the hub's start leaves the hub within the housing (HubWithinHousing).
    const bool within = base < (flanged ? std::min(r.V(97), 0.0) : 0.0) - kKernelTolerance;
    return "their start V(72) = " + Num(r.V(72)) +
           " lies at or past their end 0.5 before the housing's base, V(14) - V(64) - 0.5 = " + Num(end) +
           ": the hub, from x = " +
           (!flanged         ? std::string(within ? "0 back to the base" : "0 to the base")
            : r.V(97) < base ? Num(r.V(97)) + " (V(97)) to the base"
                             : std::string(within ? "0 back" : "0") +
                                   " to the base (its flange from V(97) = " + Num(r.V(97)) + " back to it)") +
           (within ? ", lies within the housing without them" : ", reaches the housing without them");
}

// A base behind the hub's start, x = 0 (and the flange's start V(97)), puts the hub, without its
// plates, within the housing: the models build it there, the side views draw the housing's base
// across it, the hub and its shaft piece hidden behind.
bool HubWithinHousing(const RootRequest& r) {
    const std::string family = r.row->root;
    const bool flanged = family.find("GH6") != std::string::npos || family.find("GH8") != std::string::npos;
    const double start = flanged ? std::min(r.V(97), 0.0) : 0.0;
    return !RibPlatesLeftOut(r).empty() && r.V(14) - r.V(64) < start - kKernelTolerance;
}

ViewsWithoutRibPlates::ViewsWithoutRibPlates(const RootRequest& r)
    : before_(ribPlatesOmitted), withinBefore_(hubWithinHousing) {
    ribPlatesOmitted = ribPlatesOmitted || !RibPlatesLeftOut(r).empty();
    hubWithinHousing = hubWithinHousing || HubWithinHousing(r);
}
ViewsWithoutRibPlates::~ViewsWithoutRibPlates() {
    ribPlatesOmitted = before_;
    hubWithinHousing = withinBefore_;
}
bool RibPlatesOmitted() { return ribPlatesOmitted; }
bool HubWithinHousingDrawn() { return hubWithinHousing; }

void RequireRibPlatesStart(const char* routine, const RootRequest& r) {
    const double end = r.V(14) - r.V(64) - 0.5;
    if (!(r.V(72) < end) && RibPlatesLeftOut(r).empty())
        Refuse(routine,
               "the rib plates' start V(72) = " + Num(r.V(72)) +
                   " must lie before their end 0.5 before the housing's base, V(14) - V(64) - 0.5 = " + Num(end));
}

void RequireHubEndCross(const char* routine, const RootRequest& r) {
    const double radius = r.V(33) / 2, hy = r.V(30) / 2;
    if (!(hy < radius))
        Refuse(routine, "the rib plates' thickness V(30) = " + Num(r.V(30)) +
                            " must be below the hub's diameter V(33) = " + Num(r.V(33)));
}

void RequireViewValues(const RootRequest& r) {
    const std::string family = r.row->root;
    // The flange-hub families draw view 3 with IVTAGH6KT1's routine, those with blind holes view 5
    // with IVTAGH7KT1's; each family has a view-2 routine of its own.
    const bool flangeHub = family.find("GH6") != std::string::npos || family.find("GH8") != std::string::npos;
    const bool blindHoles = family.find("GH7") != std::string::npos || family.find("GH8") != std::string::npos;
    const bool secondHub = family.find("KT2") != std::string::npos;
    const std::string routine =
        family + (r.view == 1 ? (r.mode == 1 ? "_SOLID11" : "_SOLID13") : "_VIEW" + std::to_string(r.view));
    CheckValueRules(routine.c_str(), r.v, r.view, kDrawnRules);
    RequireHubHeldByFront(routine.c_str(), r);
    CheckValueRules(routine.c_str(), r.v, r.view,
                    flangeHub ? std::span<const ValueRule>(kFlangeRules) : kPlainHubRules);
    if (flangeHub) {
        RequireBoltsWithinRim(routine.c_str(), r);
        RequireBoltHolesApart(r);
        // Both models run the flange from the shaft piece's end V(97) to the housing's base, either
        // way: on the base it has no length and neither model has a hub to build. Every code
        // refuses it, so that all give the models' answer.
        const double base = r.V(14) - r.V(64);
        if (std::fabs(r.V(97) - base) <= kKernelTolerance)
            Refuse(routine.c_str(), "the flange from the shaft piece's end V(97) = " + Num(r.V(97)) +
                                        " to the housing's base V(14) - V(64) = " + Num(base) +
                                        " has no length: the two must differ by more than " + Num(kKernelTolerance));
    }
    if (secondHub) CheckValueRules(routine.c_str(), r.v, r.view, kSecondHubRules);
    // Views 2, 3 and 6 of the plain hub and of the second hub draw the lug's tangents from the hub's
    // top edge and the stub's at x = V(72): a start inside the lug has no tangent. Every code refuses
    // it, so that all give those views' answer.
    const bool withPlates = RibPlatesLeftOut(r).empty();
    if ((secondHub || !flangeHub) && withPlates) RequireTangentsOutsideLug(routine.c_str(), r);
    // The end views draw the blind holes from the ribs' faces V(15)/2 in: ribs lower than the
    // sides between them are grooves, and the holes are drilled from the grooves' floors, as the
    // simplified model drills them; a hole not wholly within a floor (beside it, or across its edge)
    // opens on the sides' face, and is drawn from there.
    // The end views run the ribs' flanks at 45 degrees, from V(63) wide at the ribs' faces to
    // V(63) + (V(15) - V(36)) at the sides: grooves (V(15) below V(36)) narrow towards their mouth
    // and, where it closes, the outline touches or crosses itself (error 97 in SORT_EL, naming no
    // value). Every code refuses a closed mouth, so that all give the end views' answer.
    const double mouth = r.V(63) - (r.V(36) - r.V(15));
    if (r.V(15) < r.V(36) && !(mouth > kKernelTolerance))
        Refuse(routine.c_str(),
               "with V(15) = " + Num(r.V(15)) + " below V(36) = " + Num(r.V(36)) +
                   " the ribs are grooves, whose mouth V(63) - (V(36) - V(15)) = " + Num(mouth) + " must be above " +
                   Num(kKernelTolerance) +
                   ": the end views run their flanks at 45 degrees from the floor V(63) = " + Num(r.V(63)) + " wide");
    // The end views' outline runs down the top's 45-degree corner to the side V(36)/2 out at
    // V(18) + V(19) - (V(36) - V(27))/2, then round the second rib, whose lower flank comes back to
    // that side at V(62) - V(63) - (V(15) - V(36))/2: on one height the outline touches itself
    // there (error 97 in SORT_EL, naming no value). Every code refuses it, so that all give the end
    // views' answer.
    const double cornerFoot = r.V(18) + r.V(19) - 0.5 * (r.V(36) - r.V(27));
    const double flankFoot = r.V(62) - r.V(63) - 0.5 * (r.V(15) - r.V(36));
    if (std::fabs(cornerFoot - flankFoot) <= kKernelTolerance)
        Refuse(routine.c_str(),
               "the second rib's lower flank foot V(62) - V(63) - (V(15) - V(36))/2 = " + Num(flankFoot) +
                   " must not lie on the top corner's foot V(18) + V(19) - (V(36) - V(27))/2 = " + Num(cornerFoot) +
                   ": the end views' outline would touch itself there");
    // The collar's chamfered end V(66) stands within its full height V(20) (views 3 and 4), as the
    // seat pieces' middle within the bored plate's thickness (the detailed model): at or past it
    // the chamfer flares out of the collar, and the seat pieces came out inside out. Every code
    // refuses it, so that all give the detailed model's answer.
    if (!(r.V(66) > 0 && r.V(66) < r.V(20)))
        Refuse(routine.c_str(), "the seat pieces' middle V(66) = " + Num(r.V(66)) +
                                    " must lie above 0 and below the bored plate's thickness V(20) = " + Num(r.V(20)) +
                                    ": the collar's chamfered end stands V(66) high within its full height V(20)");
    // The detailed model's bored plate cannot hold a bore touching its edge from within or covering
    // it: every code refuses those, so that all give that model's answer.
    if (r.view != 1 || r.mode != 1) RequireBoreInPlate(routine.c_str(), r);
    // The simplified model's sections, and the end views, run the end face's flanks across the ribs
    // where they end past the first rib's outer flank, and that model's side plate cannot hold a
    // hole touching its edge from within: every code refuses those (that model checks them with its
    // own, the detailed model after its own plates).
    if (r.view != 1) RequireSectionEnds(routine.c_str(), r);
    RequireTangentStart(routine.c_str(), r);
    // Both models end the rib plates 0.5 before the base: every code holds their start before that
    // end, so that all give the models' answer.
    RequireRibPlatesStart(routine.c_str(), r);
    // The detailed model's foot ribs run across the feet (V(15) - V(37))/2 thick: every code holds
    // them to a solid's thickness, so that all give that model's answer.
    RequireFootRibs(routine.c_str(), r);
    // The detailed model's shell slot must leave the tapered pieces it cuts a solid: every code
    // refuses the sizes where it does not (that model checks it after its shell's own rules).
    if (r.view != 1 || r.mode != 1) RequireSlotLeavesTaperedPieces(routine.c_str(), r);
    RequirePocketWallBeyondBase(routine.c_str(), r);
    // The housing's inner level V(37) stands off its outer level between the ribs V(36): the
    // detailed model's tapered pieces fill the corners between the two, and views 3, 4 and 5 step
    // from one to the other, filleted at both ends, in or out as the inner level lies inside or
    // beyond the outer one (the pieces then stand out from the level between the ribs to it). At
    // one height the step has no size: the views' step failed in ARCF2E or PNTI2E, the pieces came
    // out flat.
    if (!(std::fabs(r.V(36) - r.V(37)) > kKernelTolerance))
        Refuse(routine.c_str(), "the inner level V(37) = " + Num(r.V(37)) +
                                    " must differ from the height between the ribs V(36) = " + Num(r.V(36)) +
                                    " by more than " + Num(kKernelTolerance) +
                                    ": the tapered pieces and the ribs' inner step stand between the two");
    RequireBaseStep(routine.c_str(), r, flangeHub);
    // View 4 draws the hub's end with the rib plates' flats ending on its circle (those that meet
    // it nowhere left out): plates as thick as the hub have none. Every code refuses them.
    RequireHubEndCross(routine.c_str(), r);
    // View 2 draws the side plate's edge up from the hub's top edge to its 45-degree corner; a
    // corner starting at or below that edge cuts the plate's edge away, and the outline runs along
    // the hub's edge from the hub's start to where the corner meets it, on either side of that
    // start (a plate whose face lies before the hub's start reaches past it), the lines of the
    // stub and the lug's tangents crossing the plate there as they cross its face.
    // The plate's top must stand above the hub's edge. Every code refuses other sizes, so that all
    // give view 2's answer.
    const double top = r.V(18) + r.V(19), hub = r.V(33) / 2;
    if (!(top > hub))
        Refuse(routine.c_str(), "the side plate's top V(18) + V(19) = " + Num(top) +
                                    " must stand above the hub's top edge V(33)/2 = " + Num(hub) +
                                    ": view 2 draws the plate's edge and its 45-degree corner up from the one "
                                    "to the other");
    RequireMainBlockOnPlate(routine.c_str(), r);
    // The detailed model's hub must meet its housing: every code refuses a hub standing apart,
    // so that all give that model's answer.
    RequireHubJoined(routine.c_str(), r, flangeHub);
    switch (r.view) {
    case 2: {
        RequireTaperAngle((family + "_VIEW2").c_str(), r);
        return;
    }
    case 3:
        if (!(r.V(27) > 0))
            Refuse(flangeHub ? "IVTAGH6KT1_VIEW3" : "IVTAGH1KT1_VIEW3",
                   "the front tip's height V(27) = " + Num(r.V(27)) + " must be greater than 0");
        // On the front plane V(14) the view steps from the inner step V(37) to the boss's flats
        // V(22) and on to the front tip V(27): a step of no length is left out with its fillet, the
        // edges running on into each other (as every other code draws those sizes).
        return;
    case 5: RequireBore(blindHoles ? "IVTAGH7KT1_VIEW5" : "IVTAGH1KT1_VIEW5", r); return;
    default: return;
    }
}

void Model13(int32_t* origin, RootRequest& r, Hub13 hub, Hub13 housing) {
    RequireRibPlatesStart((std::string(r.row->root) + "_SOLID13").c_str(), r);
    // The housing sections' bore and the grey cylinder in it are V(89) across: without it the
    // sections' outlines hold a hole of no size. Refused before anything is built.
    RequireBore(housing ? "IVTAGH7KT1_SOLID13" : "IVTAGH1KT1_SOLID13", r);
    RequireThickness(housing ? "IVTAGH7KT1_SOLID13" : "IVTAGH1KT1_SOLID13", "the plugs' diameter V(88)", r.V(88),
                     "length V(14) + V(58)", r.V(14) + r.V(58));
    auto v = [&r](int32_t k) { return r.v.at(k); };
    build3d::buildInSet(r.row->set3d, [&](std::string* missing) {
        const double d = r.V(88);
        int32_t p = build3d::at(*origin, {r.V(14) - r.V(64) - kSingle0p2 * d, r.V(87), -r.V(86)});
        int32_t q = build3d::at(*origin, {r.V(14) + r.V(58) - r.V(85), -r.V(17) - kSingle0p2 * d, r.V(84)});
        int32_t one = 1;
        int32_t component = hub(r, missing);
        if (component != 0) FIX_ENT(&one, &component);
        const std::string withoutPlates = RibPlatesLeftOut(r);
        if (!withoutPlates.empty()) build3d::optionalPiece("the hub's rib plates", withoutPlates, [] { return 0; });
        int32_t body =
            housing ? housing(r, missing)
                    : IVTAGH1KT1_SOLID13(v(15), v(36), v(27), v(44), v(89), v(17), v(18), v(19), v(28), v(47), v(61),
                                         v(62), v(63), v(82), v(64), v(60), v(14), v(39), v(32), v(34), v(20), v(67),
                                         v(11), v(13), v(21), v(12), v(58), v(22), v(23), v(24), v(25), v(26), missing);
        if (body != 0) FIX_ENT(&one, &body);
        build3d::surfaceStyle(build3d::styleField("solid_surface_lightgray", 35));
        double length = 0.7 * d;
        // A first plug that misses the rear section's end and the hub would stand in the air: the
        // model goes without it, saying so (no view draws it).
        if (FirstPlugOffRearSection(r))
            build3d::optionalPiece("the first plug",
                                   "at y = V(87) = " + Num(r.V(87)) + ", z = -V(86) = " + Num(0.0 - r.V(86)) +
                                       " it misses the rear section's end at the housing's base V(14) - V(64) = " +
                                       Num(r.V(14) - r.V(64)) + " (its pocket or end from V(32) = " + Num(r.V(32)) +
                                       " and V(34) = " + Num(r.V(34)) + ") and the hub",
                                   [] { return 0; });
        else {
            int32_t first = CYL_DIAMETER_GEN(&p, v(88), &length);
            FIX_ENT(&one, &first);
        }
        // A second plug apart from the detailed model's housing: every code goes without it.
        const std::string apart = SecondPlugApart(r);
        if (!apart.empty()) {
            build3d::optionalPiece("the second plug", apart, [] { return 0; });
            return 0;
        }
        int32_t second = CYL_DIAMETER_GEN(&q, v(88), &length);
        build3d::rotate(second, q, 90, 0, 0);
        return second;
    });
}

}  // namespace gh1

}  // namespace tivrend::ta

void IVTAGH1KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAGH1KT1", control, values, texts, status, nullptr, tivrend::ta::ribbedUnitDispatch);
}
