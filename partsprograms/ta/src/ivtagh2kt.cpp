// IVTAGH2KT: the root of the gear unit with a shaft end on each side of the housing, its dispatch
// to the view routines and its 3D drivers. Views 2, 3 and 6 draw the two shaft ends first: the
// second is the first turned by a half turn about the far end of the overall length V(14).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "ivtagh2kt_calls.h"
#include "mriso13584w/entrypoints.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "ta_root.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared3d.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

// The inner height V(37) as the size gave it, when it reached past the housing's height V(36) and
// was taken as that height (MergeInnerHeight); NaN otherwise.
double gInnerHeightGiven = std::nan("");

// The flange's width V(15) as the size gave it, when it was no wider than the housing's height
// V(36) and was taken as that height (MergeFlangeWidth); NaN otherwise.
double gFlangeWidthGiven = std::nan("");

// The flange plate's start V(60) as the size gave it, when it lay below the flange end V(17) and
// was taken at that end (MergeFlangePlateStart); NaN otherwise.
double gFlangePlateStartGiven = std::nan("");

// "-V(60)", or where the plate's start was taken at the flange end "the flange end -V(17) (V(60) =
// 175 below it)": the plate's start as a message names it.
std::string FlangePlateStartNamed() {
    if (std::isnan(gFlangePlateStartGiven)) return "-V(60)";
    return "the flange end -V(17) (V(60) = " + Num(gFlangePlateStartGiven) + " below it)";
}

// "V(15) = 350 merged with the housing's height V(36) = 400" where the flange's width was merged,
// or "V(15) = 460": the flange's width as a message names it.
std::string FlangeWidthNamed(const RootRequest& r) {
    if (std::isnan(gFlangeWidthGiven)) return "V(15) = " + Num(r.V(15));
    return "V(15) = " + Num(gFlangeWidthGiven) + " merged with the housing's height V(36) = " + Num(r.V(36));
}

// "V(37) = 420 merged with the housing's height V(36) = 400" where the inner height was merged,
// or "V(37) = 360".
std::string InnerHeightNamed(const RootRequest& r) {
    if (std::isnan(gInnerHeightGiven)) return "V(37) = " + Num(r.V(37));
    return "V(37) = " + Num(gInnerHeightGiven) + " merged with the housing's height V(36) = " + Num(r.V(36));
}

// A style text of the drivers: the name in a 40-character field.
struct Style {
    std::string text;
    explicit Style(const char* name) : text(build3d::styleField(name, 40)) {}
    const char* data() const { return text.data(); }
};

// The shortest distance the kernel shifts a copy by.
constexpr double kShortestShift = 0.001;

// The values of the flange's bolt holes of IVTAGH4KT and IVTAGH5KT: the bolt circle, the holes'
// diameter, their count, the first one's angle and the end component's fifth value.
constexpr int32_t kShaftUnitBolts[5] = {98, 99, 100, 101, 102};

// The flange's bolt holes in the end components' disc (IVTAGH4KT, IVTAGH5KT; the values of the
// form's part1: the bolt circle, the holes' diameter, their count, the first one's angle about x):
// each next hole 360 / count further, the holes apart, inside the disc V(33) and, at the first
// end, clear of the notch about the second shaft (radius V(81) about y = V(84), z = -V(85)) or
// reaching out of it across its edge (the detailed model bores such a hole through the disc and
// cuts its marker where the notch takes the wall away; one within the notch bores nothing, and
// the model goes without its marker). Holes into each other or across the disc's edge leave the
// disc no face; one touching the notch's edge leaves a wall of no thickness.
// Refused on behalf of `end`: the detailed model's end component, or any other code of the
// family, so that a size has one answer; the views and the simplified model, which check the
// holes' count, size and spacing (and the simplified model the disc) in their own words, take
// the rest of the rules (`from`).
enum class BoltRules { All, DiscAndNotch, Notch };
void RequireBoltHoles(const RootRequest& r, const int32_t (&part1)[5], const char* end = "IVTAGH2KT_SOLID11_PART1",
                      BoltRules from = BoltRules::All) {
    auto named = [&r](int32_t k) { return "V(" + std::to_string(k) + ") = " + Num(r.V(k)); };
    const double circle = r.V(part1[0]), diameter = r.V(part1[1]), count = r.V(part1[2]), first = r.V(part1[3]);
    const std::string holes =
        "the flange's bolt holes of diameter " + named(part1[1]) + " on the bolt circle " + named(part1[0]);
    const double step = 360 / count;
    if (from == BoltRules::All) {
        if (!(count >= 1)) Refuse(end, "the flange's bolt holes " + named(part1[2]) + " must be at least 1");
        // Each hole carries a thread marker, a ring from 0.84 of the hole's diameter to the diameter.
        RequireFeatureSize(end, "the flange's bolt holes' diameter", part1[1], diameter, 0.5 * (1 - kRedRingInner),
                           "the thread marker's wall");
        if (count >= 2 && !(circle * std::sin(0.5 * step * kDegToRad) > diameter))
            Refuse(end, holes + ", " + named(part1[2]) + " of them, must lie apart: their centres are " +
                            Num(circle * std::sin(0.5 * step * kDegToRad)) + " apart");
    }
    // The simplified model's end component bores its flange with six holes (two on its y axis, four
    // at the angle V(101) from its z axis) where these are: two touching leave it a seam of no
    // width, and every code refuses them.
    if (part1[0] == kShaftUnitBolts[0] && SixFlangeHolesTouch(circle, diameter, first))
        Refuse(end, SixFlangeHolesTouchWhy(circle, diameter, first));
    if (from != BoltRules::Notch && !(0.5 * circle + 0.5 * diameter < 0.5 * r.V(33)))
        Refuse(end, holes + " must lie inside the end components' disc " + named(33));
    if (!(count >= 1)) return;
    for (int k = 0; k < static_cast<int>(count); ++k) {
        // The hole's centre turned about x from the top (z = V(b)/2), counter-clockwise seen
        // from +x: towards -y first.
        const double angle = first + k * step, at = angle * kDegToRad;
        const double y = -0.5 * circle * std::sin(at), z = 0.5 * circle * std::cos(at);
        const double apart = std::hypot(y - r.V(84), z + r.V(85)), notch = r.V(81), radius = 0.5 * diameter;
        if (std::fabs(apart - notch - radius) <= kKernelTolerance ||
            std::fabs(apart + radius - notch) <= kKernelTolerance)
            Refuse(end, holes + ", the first at " + named(part1[3]) + " degrees and each next 360 / V(" +
                            std::to_string(part1[2]) + ") = " + Num(step) +
                            " further, must keep clear of the notch about the second shaft (radius " + named(81) +
                            " about y = " + named(84) + ", z = -V(85) = " + Num(0 - r.V(85)) +
                            "), reach across its edge or lie within it, not touching its edge within " +
                            Num(kKernelTolerance) + ": hole " + std::to_string(k + 1) + " at " + Num(angle) +
                            " degrees touches it");
    }
}

// The pads' two bolt holes (IVTAGH3KT, IVTAGH5KT; the values tail[2] .. tail[5] of the model's
// form: the lug holes' height, the flange plate holes' depth below the axis, the pair's spacing,
// the diameter), a pair about the middle of the pads' length V(63), in the lugs from V(61) - V(62)
// to V(61) and in the flange plate from -V(60) to V(77) - V(60): a hole inside its pad holds a
// thread marker, one across the pad's edge is cut out of it as a notch, one clear beside it cuts
// nothing. A hole touching the pad's edge would leave a sliver or a face of no width, one reaching
// across the pad would cut it in pieces; the pair lies apart within the pads' length.
std::string RequirePadHoles(const RootRequest& r, const int32_t (&tail)[8], const char* housing = "IVTAGH2KT_SOLID11") {
    auto named = [&r](int32_t k) { return "V(" + std::to_string(k) + ") = " + Num(r.V(k)); };
    const int32_t up = tail[2], down = tail[3], spacing = tail[4], diameter = tail[5];
    const double half = 0.5 * r.V(63), apart = 0.5 * r.V(spacing), radius = 0.5 * r.V(diameter);
    std::string open;  // the holes not inside their pads, which hold no thread marker
    auto notTouching = [&](int32_t k, double y, double low, const std::string& lowName, double high,
                           const std::string& highName, const char* holes, const char* pad) {
        const std::vector<build3d::Planar> outline{{-half, low}, {half, low}, {half, high}, {-half, high}};
        int inside = 0;
        for (double x : {-apart, apart}) {
            const HoleIn hole = HoleMeetsOutline(outline, {x, y}, radius);
            inside += hole == HoleIn::Inside ? 1 : 0;
            if (hole == HoleIn::Touching || HoleCutsPlateApart(-half, half, low, high, {x, y}, radius))
                Refuse(housing, std::string(holes) + " " + named(k) + " of diameter " + named(diameter) +
                                    " must lie inside " + pad + " (between " + lowName + " = " + Num(low) + " and " +
                                    highName + " = " + Num(high) + "), across an edge or clear of them, " +
                                    "neither touching an edge within " + Num(kKernelTolerance) +
                                    " nor reaching across them");
        }
        if (inside < 2)
            open += std::string(open.empty() ? "" : "; ") + holes + " " + named(k) + " (" + lowName + " = " + Num(low) +
                    " to " + highName + " = " + Num(high) + ")";
    };
    notTouching(up, r.V(up), r.V(61) - r.V(62), "V(61) - V(62)", r.V(61), "V(61)", "the lug holes' height", "the lugs");
    notTouching(down, -r.V(down), -r.V(60), FlangePlateStartNamed(), r.V(77) - r.V(60), "V(77) - V(60)",
                "the flange plate holes' depth", "the flange plate");
    if (!(r.V(spacing) > r.V(diameter)))
        Refuse(housing,
               "the pads' bolt holes' spacing " + named(spacing) + " must be above their diameter " + named(diameter));
    if (!(r.V(spacing) + r.V(diameter) < r.V(63)))
        Refuse(housing, "the pads' bolt holes' spacing and diameter V(" + std::to_string(spacing) + ") + V(" +
                            std::to_string(diameter) + ") = " + Num(r.V(spacing) + r.V(diameter)) +
                            " must be below the pads' length " + named(63));
    return open;
}

// A bolt hole inside its pad holds a red thread ring through the pad, (V(15) - 2 V(82))/2 thick
// from its inner face to the flange's side, chamfered at 45 degrees at both ends from its diameter
// to 0.84 of it: a pad no thicker than the two chamfers holds no ring (its section would cross
// itself), and the detailed model goes without the rings, saying why (the text returned; empty
// where the rings fit). A pad thicker by no more than the kernel's tolerance is refused (the ring
// between its chamfers has no length). Pads of no thickness are left out, and hold none.
std::string PadRingsLeftOut(const char* routine, const RootRequest& r, int32_t up) {
    const int32_t down = up + 1, spacing = up + 2, diameter = up + 3;
    // A pad whose inner face lies beyond the flange's side runs the other way, as thick.
    const double pad = std::fabs(0.5 * r.V(15) - r.V(82));
    if (pad < kKernelTolerance) return "";
    const double half = 0.5 * r.V(63), apart = 0.5 * r.V(spacing), radius = 0.5 * r.V(diameter);
    auto inside = [&](double y, double low, double high) {
        const std::vector<build3d::Planar> outline{{-half, low}, {half, low}, {half, high}, {-half, high}};
        return HoleMeetsOutline(outline, {apart, y}, radius) == HoleIn::Inside ||
               HoleMeetsOutline(outline, {-apart, y}, radius) == HoleIn::Inside;
    };
    if (!inside(r.V(up), r.V(61) - r.V(62), r.V(61)) && !inside(-r.V(down), -r.V(60), r.V(77) - r.V(60))) return "";
    const double chamfers = 2 * PadRingChamfer(r.V(diameter));
    const std::string pads = "the pads, |V(15) - 2 V(82)|/2 = " + Num(pad) + " thick (" + FlangeWidthNamed(r) + "), ";
    const std::string rings = "the chamfers " + Num(chamfers) +
                              " of the thread rings in their bolt holes of diameter V(" + std::to_string(diameter) +
                              ") = " + Num(r.V(diameter)) + " (0.08 of it at each end)";
    if (!(pad > chamfers)) return pads + "are no thicker than " + rings;
    if (!(pad - chamfers > kKernelTolerance))
        Refuse(routine, pads + "must be thicker than " + rings + " by more than " + Num(kKernelTolerance) +
                            " or no thicker than them (the pads then hold no rings)");
    return "";
}

// At the first end the end components' disc (V(33) across) runs between the two points where
// its circle crosses the notch about the second shaft (radius V(81) about y = V(84), z =
// -V(85)); a notch clear of the disc leaves it whole and one within it bores a hole. A notch
// about the whole disc leaves nothing of it.
void RequireNotchCrossesDisc(const char* end, const RootRequest& r) {
    const double apart = std::hypot(r.V(84), r.V(85)), disc = 0.5 * r.V(33), notch = r.V(81);
    RequireAbove(end, "the notch's radius V(81)", notch, kKernelTolerance);
    if (apart > disc + notch || apart + notch < disc) return;
    if (apart < disc + notch && apart > std::fabs(disc - notch)) return;
    Refuse(end, "the notch about the second shaft, of radius V(81) = " + Num(notch) +
                    " about y = V(84) = " + Num(r.V(84)) + ", z = -V(85) = " + Num(0 - r.V(85)) + ", " + Num(apart) +
                    " from the axis, must neither hold the end components' disc of diameter V(33) = " + Num(r.V(33)) +
                    " nor touch its edge: its centre must lie more than V(81) - V(33)/2 = " + Num(notch - disc) +
                    " from the axis and off |V(33)/2 - V(81)| = " + Num(std::fabs(disc - notch)) +
                    " and V(33)/2 + V(81) = " + Num(disc + notch));
}

}  // namespace

namespace gh2 {

std::vector<build3d::Planar> SidePlateCorners(double width, double bottom, double top, double corner) {
    if (!(corner < top)) return {{0, bottom}, {width, bottom}, {width, top}, {0, top}};
    if (top - corner < width) return {{0, bottom}, {width, bottom}, {width, top}, {top - corner, top}, {0, corner}};
    return {{0, bottom}, {width, bottom}, {width, corner + width}, {0, corner}};
}

std::string SidePlateWithoutWidth(const RootRequest& r) {
    const double width = r.V(12) - r.V(59) + 0.5;
    if (width > kKernelTolerance) return {};
    return "V(12) = " + Num(r.V(12)) + " at or below V(59) - 0.5 = " + Num(r.V(59) - 0.5) +
           ": a side plate of no width, within the bored section's start";
}

void RequireRibAngle(const char* routine, const RootRequest& r) {
    RequireAngleBetween(routine, "outer ribs' angle V(70)", r.V(70), -90, 90);
}

void RequireBoss(const char* routine, const RootRequest& r) {
    const std::pair<int32_t, const char*> kSizes[] = {
        {22, "the boss's middle flats' height"}, {23, "the boss's width"}, {57, "the boss's length"}};
    for (auto [k, name] : kSizes)
        RequireAbove(routine, std::string(name) + " V(" + std::to_string(k) + ")", r.V(k), kKernelTolerance);
}

namespace {

// The detailed housing's outer ribs are wedges slanted by V(70) over their length: (V(79) - V(59) +
// V(58))/2 at the flange end, V(58) - V(57) at the body's corners. A slant of 0 is none (the ribs
// have no wedges); a slant so small that the shorter wedge is thinner than the model's file holds
// came out flat. A wedge is about a third of its slant thick on average; a quarter keeps clear of
// the housing's reach beyond its overall length V(14).
void RequireRibWedges(const char* routine, const RootRequest& r) {
    const double slope = std::fabs(std::tan(r.V(70) * kDegToRad));
    double shortest = 0;
    std::string named;
    for (auto [length, name] : {std::pair{0.5 * (r.V(79) - r.V(59) + r.V(58)), "(V(79) - V(59) + V(58))/2"},
                                std::pair{r.V(58) - r.V(57), "V(58) - V(57)"}})
        if (length > 0 && (shortest == 0 || length < shortest)) shortest = length, named = name;
    if (slope == 0 || shortest == 0) return;
    const double slant = slope * shortest, thinnest = kThinnestSolidShare * r.V(14);
    if (!(0.25 * slant > thinnest))
        Refuse(routine, "the outer ribs' angle V(70) = " + Num(r.V(70)) + " slants their wedges over " + named + " = " +
                            Num(shortest) + " by " + Num(slant) + ": a model whose overall length V(14) = " +
                            Num(r.V(14)) + " holds no wedge slanted by less than " + Num(4 * thinnest));
}

// The shaft ends' components run from the housing block, V(79) long about the middle, out to the
// overall length V(14): with the block as long or longer they have no length or run back into
// it (the views drew them inside the body, the simplified model's hub came out inside out).
void RequireShaftEnds(const char* routine, const RootRequest& r) {
    RequireAbove(routine, "the shaft ends' length (V(14) - V(79))/2", 0.5 * (r.V(14) - r.V(79)), kKernelTolerance,
                 ": the end components run from the housing block V(79) long out to the overall length V(14), and "
                 "with the block as long or longer they have no length or turn inside out");
}

// The bored section runs from the housing's face, at the block's start, to the outer section's
// start V(59) - V(57) before the block's end: with the outer section as long as the block V(79) or
// longer the bored section has no length, or the outer section runs out of the face into the end
// component (the views' lines and fillets there failed, the models lost the bored section and the
// grey cylinder), and every code refuses it. The detailed housing's pieces along a bored section
// 0.01 long came out flat, 0.02 long whole.
void RequireBoredSectionLength(const char* routine, const RootRequest& r) {
    const double outer = r.V(59) - r.V(57), least = 20 * kKernelTolerance;
    if (!(r.V(79) - outer > least))
        Refuse(routine, "the outer section's length V(59) - V(57) = " + Num(outer) +
                            " must lie below the housing block's length V(79) = " + Num(r.V(79)) + " by more than " +
                            Num(least) +
                            ": the bored section runs from the housing's face to the outer section's start, and "
                            "shorter it has no length or comes out flat");
}

// The shaft of the first end runs from the far end to V(102), where the end component's disc
// starts and runs on to the housing's face (V(14) - V(79))/2: a shaft reaching the step V(71) or
// past it leaves the outline of views 2, 3 and 6 no step (it runs from the shaft's end to the
// slant towards the face). The disc carries the flange's bolt holes with their markers and holds
// the shaft: a shaft reaching the face leaves it no depth and the shaft and markers in the air,
// and every code refuses it.
void RequireShaftToFace(const char* routine, const RootRequest& r) {
    const double face = 0.5 * (r.V(14) - r.V(79));
    if (!(r.V(102) < face - kKernelTolerance))
        Refuse(routine, "the shaft's end V(102) = " + Num(r.V(102)) +
                            " must lie before the housing's face (V(14) - V(79))/2 = " + Num(face) +
                            ": the end component's disc between them carries the flange's bolt holes, the arms and "
                            "the first plug");
}

// The end components' rib plates (the detailed model's arms) run from their start V(71) to the
// housing's face (V(14) - V(79))/2: starting on it (within the kernel's tolerance) they have no
// length and both models go without them; a start so near it that they are no longer than the
// thinnest solid a model of the length V(14) holds leaves them flat (the simplified model's
// plates, at V(14) = 400: 0.0083 long flat, 0.0084 whole), and every code refuses it.
void RequireRibPlateLength(const char* routine, const RootRequest& r) {
    const double face = 0.5 * (r.V(14) - r.V(79)), length = std::fabs(face - r.V(71));
    const double thinnest = 1.05 * kThinnestSolidShare * r.V(14);
    if (length > kKernelTolerance && !(length > thinnest))
        Refuse(routine, "the end components' rib plates run from their start V(71) = " + Num(r.V(71)) +
                            " to the housing's face (V(14) - V(79))/2 = " + Num(face) + ", " + Num(length) +
                            " long: they must start on it (no rib plates) or be longer than " + Num(thinnest) +
                            ", the thinnest solid a model of the length V(14) = " + Num(r.V(14)) + " holds");
}

// The shaft ends of views 2, 3 and 6: the convex end of radius V(72) reaches half the rib
// plates' width V(30), and the tangents to the end lug's circle (radius V(74) about
// ((V(14) - V(79))/2 - V(74), V(73))) start outside it, at the step V(71) on V(33)/2 and V(30)/2.
// Every code refuses what those views cannot draw up front, naming the values (the views'
// routine names only its own arguments).
void RequireShaftEndLug(const char* routine, const RootRequest& r) {
    if (r.V(72) < 0.5 * r.V(30))
        Refuse(routine, "the convex end's radius V(72) = " + Num(r.V(72)) +
                            " must reach half the rib plates' width "
                            "V(30)/2 = " +
                            Num(0.5 * r.V(30)));
    const double cx = 0.5 * (r.V(14) - r.V(79)) - r.V(74), cy = r.V(73);
    for (auto [y, name] : {std::pair{0.5 * r.V(33), "V(33)/2"}, std::pair{0.5 * r.V(30), "V(30)/2"}})
        if (!(std::hypot(r.V(71) - cx, y - cy) > r.V(74) + 1e-10))
            Refuse(routine, "the shaft end's corner at the step V(71) = " + Num(r.V(71)) + ", " + name + " = " +
                                Num(y) + " must lie outside the end lug's circle of radius V(74) = " + Num(r.V(74)) +
                                " about ((V(14) - V(79))/2 - V(74), V(73)) = (" + Num(cx) + ", " + Num(cy) + ")");
}

// The side plate runs from V(12) before the boss's end to 0.5 past the bored section's start
// V(59). With its edge at or past that (V(12) at or below V(59) - 0.5) it has no width: it lies
// within the bored section's start, the housing holds together without it, and every code goes
// without it (the simplified model without the side plate and its hole, the detailed model without
// the cut plate 38 between the two, views 2 and 3 without its lines), the models saying so.
// The side plate's edge V(12) back from the boss's end V(79) + V(57) from the body's start lies
// within the housing: the detailed model's stiffeners and shaft cylinder end there (an edge beyond
// the start turned the cylinder inside out), and every code refuses it alike, so that a size has
// one answer. The detailed model's stiffeners run from that edge, and slant on from it by
// V(18) + V(19) - V(66) towards the boss's end: past that end they would stand out of the housing's
// end face, and every code refuses it alike.
void RequireSidePlateWidth(const char* routine, const RootRequest& r) {
    const double slant = r.V(18) + r.V(19) - r.V(66);
    if (r.V(12) < std::max(0.0, slant) - kKernelTolerance)
        Refuse(routine, "the side plate's edge V(12) = " + Num(r.V(12)) +
                            " before the boss's end must leave room for the stiffeners that slant on from it by "
                            "V(18) + V(19) - V(66) = " +
                            Num(slant) + " towards that end: at least " + Num(std::max(0.0, slant)));
    if (!(r.V(79) + r.V(57) - r.V(12) > kKernelTolerance))
        Refuse(routine, "the side plate's edge V(12) = " + Num(r.V(12)) +
                            " back from the boss's end must lie within "
                            "the housing, less than V(79) + V(57) = " +
                            Num(r.V(79) + r.V(57)) + ": the stiffeners and the shaft cylinder end there");
}

// The side plate's hole, V(21) across (0: none) at V(13) from the plate's first edge and V(11)
// along y, in the plate from x = E - V(12) (E the boss's end, V(14)/2 + V(79)/2 + V(57)) to 0.5
// past the bored section's start E - V(59) and from y = V(34) - V(17) up to its top V(18) + V(19),
// its corner cut at 45 degrees from the height V(66) (across the plate to its far edge where the
// cut is as wide as the plate): a hole inside the plate is a hole in its face, one across its edge
// is cut out of it as a notch, one clear beside it is none, as is one touching the edge from
// outside (it cuts nothing); touching the edge from within it left the simplified model's plate a
// wall of no width. Every code refuses that one alike, naming the values, so that a size has one
// answer.
void RequireSidePlateHole(const char* routine, const RootRequest& r) {
    if (r.V(21) == 0 || !SidePlateWithoutWidth(r).empty()) return;
    const double width = r.V(12) - r.V(59) + 0.5, bottom = r.V(34) - r.V(17), top = r.V(18) + r.V(19);
    const std::vector<build3d::Planar> corners = SidePlateCorners(width, bottom, top, r.V(66));
    const build3d::Planar hole{r.V(13), r.V(11)};
    const HoleIn meets = HoleMeetsOutline(corners, hole, 0.5 * r.V(21));
    if (meets == HoleIn::Touching && build3d::TouchesFromWithin(meets, corners, hole))
        Refuse(routine, "the side plate's hole of diameter V(21) = " + Num(r.V(21)) + " at V(13) = " + Num(r.V(13)) +
                            " from the plate's first edge and V(11) = " + Num(r.V(11)) +
                            " along y must lie inside the plate, " + Num(width) +
                            " wide (V(12) - V(59) + 0.5), from y = " + Num(bottom) + " (V(34) - V(17)) to " + Num(top) +
                            " (V(18) + V(19)), its corner cut from V(66) = " + Num(r.V(66)) +
                            ", reach into it across its edge or lie clear of it, not touching it nor over all of it");
}

// The detailed model's end ribs 19 and 23 run above the housing's top V(61) from the inner height
// V(37)/2 out to the flange's width V(15)/2, standing on the pads (from V(82) out) and on the
// walls (from V(37)/2 to V(36)/2): with both of no thickness they stand apart from the housing.
// Every code refuses that size alike, naming the values, so that it has one answer. Ribs of no
// width (the flange's width at the inner height) the model goes without, and nothing stands apart.
void RequireEndRibsHeld(const char* routine, const RootRequest& r) {
    if (!(std::fabs(r.V(36) - r.V(37)) < kKernelTolerance && std::fabs(0.5 * r.V(15) - r.V(82)) < kKernelTolerance))
        return;
    if (std::fabs(0.5 * (r.V(15) - r.V(37))) < kKernelTolerance) return;
    const double inner = std::isnan(gInnerHeightGiven) ? r.V(37) : gInnerHeightGiven;
    Refuse(routine, "the end ribs 19 and 23 stand on the pads, of no thickness with V(82) = " + Num(r.V(82)) +
                        " at the flange's side (" + FlangeWidthNamed(r) + ")" +
                        ", and on the walls, of none with the inner height V(37) = " + Num(inner) +
                        " at or past the housing's height V(36) = " + Num(r.V(36)) +
                        ": they would stand apart from the housing");
}

// Whether the point lies inside the closed outline (by the count of its sides a ray along +u from
// it crosses).
bool insideOutline(const std::vector<build3d::Planar>& outline, build3d::Planar p) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const build3d::Planar a = outline[i], b = outline[j];
        if ((a.v > p.v) != (b.v > p.v) && p.u < a.u + (p.v - a.v) * (b.u - a.u) / (b.v - a.v)) inside = !inside;
    }
    return inside;
}

// The detailed housing's ridge bar runs over the body's length, from one end face to the other,
// its top V(41) V(40) either side of the middle, its foot V(62) lower and |V(40) - V(62)| either
// side. It rests on what reaches its foot: the second cut plate and the plate stiffeners up to the
// side plate's top V(18) + V(19), the end components' discs (V(33) across) and arms (reaching
// V(29)/2) against its end faces, the octagonal flange against its far end face (its section from
// V(18) - V(26) over V(23), V(24)/2 either side at its ends and V(22)/2 over its middle V(25),
// run straight down to the side plate's top where it stands above it off the bar), and the inner
// walls where the bar reaches them. Clear of all these it stood apart from the housing (and the
// model came in two pieces): every code refuses that size alike, naming the values.
void RequireRidgeBarHeld(const char* routine, const RootRequest& r) {
    const double top = r.V(41), half = r.V(40), foot = r.V(41) - r.V(62), footHalf = std::fabs(r.V(40) - r.V(62));
    const double tip = r.V(18) + r.V(19);
    const double rests = std::max({tip, 0.5 * r.V(33), 0.5 * r.V(29)});
    if (foot <= rests + kKernelTolerance || std::max(half, footHalf) >= 0.5 * r.V(37) - kKernelTolerance) return;
    using build3d::Planar;
    std::vector<Planar> bar{{top, -half}, {top, half}};
    if (footHalf < kKernelTolerance) {
        bar.push_back({foot, 0});
    } else {
        bar.push_back({foot, footHalf});
        bar.push_back({foot, -footHalf});
    }
    const double y0 = r.V(18) - r.V(26), m = 0.5 * r.V(23), f = 0.5 * r.V(25), ends = 0.5 * r.V(24),
                 middle = 0.5 * r.V(22);
    std::vector<Planar> flange{{y0, ends},
                               {y0 + m - f, middle},
                               {y0 + m + f, middle},
                               {y0 + r.V(23), ends},
                               {y0 + r.V(23), -ends},
                               {y0 + m + f, -middle},
                               {y0 + m - f, -middle},
                               {y0, -ends}};
    const bool onBar = y0 < top && y0 + r.V(23) > foot;
    if (tip < y0 - kKernelTolerance && !onBar) {
        flange.insert(flange.begin(), Planar{tip, ends});
        flange.push_back({tip, -ends});
    }
    bool meets = insideOutline(flange, bar[0]) || insideOutline(bar, flange[0]);
    for (size_t i = 0; i < bar.size() && !meets; ++i)
        for (size_t j = 0; j < flange.size() && !meets; ++j)
            meets = build3d::sidesApart(bar[i], bar[(i + 1) % bar.size()], flange[j],
                                        flange[(j + 1) % flange.size()]) <= kKernelTolerance;
    if (meets) return;
    Refuse(routine, "the ridge bar, from its foot V(41) - V(62) = " + Num(foot) + " up to V(41) = " + Num(top) +
                        ", must rest on the housing: its foot lies above the side plate's top V(18) + V(19) = " +
                        Num(tip) + ", the end components' discs V(33)/2 = " + Num(0.5 * r.V(33)) +
                        " and arms V(29)/2 = " + Num(0.5 * r.V(29)) + ", and its section (V(40) = " + Num(half) +
                        " either side at its top, " + Num(footHalf) +
                        " at its foot) stands clear of the octagonal flange's, from V(18) - V(26) = " + Num(y0) +
                        " to " + Num(y0 + r.V(23)) + ": it would stand apart");
}

thread_local bool secondPlugLeftOut = false;
thread_local bool firstPlugLeftOut = false;

}  // namespace

std::string SecondPlugApart(const RootRequest& r) {
    const double x = r.V(14) - r.V(95), half = 0.5 * r.V(96), middle = 0.5 * r.V(14);
    const std::string plug = "at x = V(14) - V(95) = " + Num(x) + ", z = V(94) = " + Num(r.V(94)) +
                             ", V(96) = " + Num(r.V(96)) + " across, it ";
    if (!(std::fabs(x - middle) - half < 0.5 * r.V(63) - kKernelTolerance))
        return plug + "misses the flange end, V(63) = " + Num(r.V(63)) +
               " long about the middle V(14)/2 = " + Num(middle) + ": it reaches from " + Num(x - half) + " to " +
               Num(x + half) + ", the flange end from " + Num(middle - 0.5 * r.V(63)) + " to " +
               Num(middle + 0.5 * r.V(63));
    if (!(std::fabs(r.V(94)) - half < 0.5 * r.V(43) - kKernelTolerance))
        return plug + "misses the flange end, V(43) = " + Num(r.V(43)) + " high about the axis: it reaches " +
               Num(std::fabs(r.V(94)) + half) + " from the axis";
    return {};
}

std::string FirstPlugApart(const RootRequest& r) {
    const double y = r.V(93), z = 0 - r.V(92), radius = 0.5 * r.V(96);
    const double low = -r.V(17), top = r.V(61) + 0.5 * (r.V(15) - r.V(36)), side = 0.5 * r.V(15);
    const double dy = y < low ? low - y : y > top ? y - top : 0, dz = std::fabs(z) > side ? std::fabs(z) - side : 0;
    const double fromAxis = std::hypot(y, z);
    const std::string plug =
        "about y = V(93) = " + Num(y) + ", z = -V(92) = " + Num(z) + ", V(96) = " + Num(r.V(96)) + " across, it ";
    // The face is open within the bored section's slot, V(40) either side of the axis from
    // V(45) - V(17) up: a plug wholly inside the slot stands on no face.
    const double slot = r.V(45) - r.V(17);
    const bool inSlot = std::fabs(z) + radius <= r.V(40) && y - radius >= slot;
    if (std::hypot(dy, dz) < radius && !inSlot) return {};
    if (!(fromAxis - radius < 0.5 * r.V(33)))
        return plug + "misses the end component's disc V(33) = " + Num(r.V(33)) +
               " across and the housing's face, from the flange end -V(17) = " + Num(low) + " up to the lugs' top " +
               Num(top) + " and V(15)/2 = " + Num(side) + " either side" +
               (inSlot ? ", open within the bored section's slot V(40) = " + Num(r.V(40)) +
                             " either side of the axis from V(45) - V(17) = " + Num(slot) + " up"
                       : std::string());
    // The flanged units (IVTAGH4KT, IVTAGH5KT) bore the disc with the flange's bolt holes, V(99)
    // across on the circle V(98), V(100) of them from V(101) degrees: a plug wholly inside one of
    // them, and within the slot, stands in the hole's void.
    const std::string root = r.row->root;
    if (!inSlot || (root != "IVTAGH4KT" && root != "IVTAGH5KT")) return {};
    const double count = r.V(100), step = 360 / count, holeRadius = 0.5 * r.V(99);
    for (int k = 0; count >= 1 && k < static_cast<int>(count); ++k) {
        const double at = (r.V(101) + k * step) * kDegToRad;
        // (The turn's sine and cosine carry the angle's rounding: below a millionth of the circle
        // they are 0.)
        auto exact = [&r](double v) { return std::fabs(v) < 1e-6 * r.V(98) ? 0.0 : v; };
        const double hy = exact(-0.5 * r.V(98) * std::sin(at)), hz = exact(0.5 * r.V(98) * std::cos(at));
        if (std::hypot(y - hy, z - hz) + radius <= holeRadius)
            return plug + "lies within the bored section's slot V(40) = " + Num(r.V(40)) +
                   " either side of the axis from V(45) - V(17) = " + Num(slot) +
                   " up, where the housing's face is open, and within the flange's bolt hole " + std::to_string(k + 1) +
                   " of diameter V(99) = " + Num(r.V(99)) + " about y = " + Num(hy) + ", z = " + Num(hz) +
                   " through the end component's disc";
    }
    return {};
}

WithoutFirstPlug::WithoutFirstPlug(bool on) : before_(firstPlugLeftOut) { firstPlugLeftOut = firstPlugLeftOut || on; }
WithoutFirstPlug::~WithoutFirstPlug() { firstPlugLeftOut = before_; }
bool FirstPlugLeftOut() { return firstPlugLeftOut; }

thread_local bool ribPlatesLeftOut = false;
WithoutRibPlates::WithoutRibPlates(bool on) : before_(ribPlatesLeftOut) { ribPlatesLeftOut = ribPlatesLeftOut || on; }
WithoutRibPlates::~WithoutRibPlates() { ribPlatesLeftOut = before_; }
bool RibPlatesLeftOut() { return ribPlatesLeftOut; }
bool RibPlatesFromFace(const RootRequest& r) { return !(r.V(71) < 0.5 * (r.V(14) - r.V(79)) - kKernelTolerance); }

WithoutSecondPlug::WithoutSecondPlug(bool on) : before_(secondPlugLeftOut) {
    secondPlugLeftOut = secondPlugLeftOut || on;
}
WithoutSecondPlug::~WithoutSecondPlug() { secondPlugLeftOut = before_; }
bool SecondPlugLeftOut() { return secondPlugLeftOut; }

namespace {
thread_local double sidePlateTop = std::nan("");
}
WithSidePlateTop::WithSidePlateTop(double top) : before_(sidePlateTop) { sidePlateTop = top; }
WithSidePlateTop::~WithSidePlateTop() { sidePlateTop = before_; }
double SidePlateTop() { return sidePlateTop; }

namespace {

// How far the circle of the radius about the centre stands from the closed outline (0 where it
// reaches into it).
double circleApart(const std::vector<build3d::Planar>& outline, build3d::Planar centre, double radius) {
    if (insideOutline(outline, centre)) return 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        nearest = std::min(nearest, build3d::distanceToSide(outline[j], outline[i], centre));
    return std::max(0.0, nearest - radius);
}

// The detailed model's first end component stands against the housing's face (V(14) - V(79))/2:
// its disc V(33) across and its arms, which reach V(29)/2 from the axis there, 1.45 V(30) either
// side of their foot, and poke past the face by up to V(30). In that face stand the third cut
// plate from V(45) - V(17) up to V(31) - V(17) (the flat gusset on it rising towards V(32) - V(17)),
// the long blocks below it, the ridge bar from V(41) - V(62) up to V(41), the inner walls, the
// pads and the end ribs V(37)/2 and V(82) either side, the end lugs' inner edge V(37) - V(36)/2
// from the middle, the end webs from V(44)/2 out and the slanted gussets; the first plug's head
// (V(96) across about y = V(93), z = -V(92)) and the shaft cylinder (V(80) across about y = V(84),
// z = -V(85)) stand in it too where the housing keeps them. An end component reaching none of
// these stands apart from the housing (the model came in two pieces): every code refuses that
// size alike, naming the values. (Sections are taken at their full outlines, so that a size the
// model holds together is never refused.)
void RequireEndComponentHeld(const char* routine, const RootRequest& r) {
    using build3d::Planar;
    const double big = 1e9, inner = 0.5 * r.V(37), low = -r.V(17), slot = r.V(45) - r.V(17);
    // The arms poke past the face by up to V(30): the web plates start 51.8 past it.
    if (r.V(30) >= 51.8) return;
    auto rect = [](double y0, double y1, double z0, double z1) {
        return std::vector<Planar>{{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}};
    };
    const double bodyLength = r.V(79) + r.V(57) - r.V(59);
    const double rise = bodyLength > 0 ? std::max(0.0, r.V(32) - r.V(31)) * std::min(1.0, r.V(30) / bodyLength) : 0;
    const double plateTop = r.V(31) - r.V(17) + rise, foot = r.V(41) - r.V(62);
    const double barHalf = std::max(r.V(40), std::fabs(r.V(40) - r.V(62)));
    const double yA = r.V(77) - r.V(60), yB = r.V(61) - r.V(62), chamfer = 0.5 * r.V(36) - 0.5 * r.V(37);
    std::vector<std::vector<Planar>> sections{
        rect(slot, plateTop, -inner, inner),
        rect(low, slot, -0.5 * std::max(r.V(43), r.V(44)), 0.5 * std::max(r.V(43), r.V(44))),
        rect(foot, r.V(41), -barHalf, barHalf), rect(-big, big, std::min(inner, r.V(82)), big),
        rect(-big, big, -big, -std::min(inner, r.V(82)))};
    // The end lugs and the slanted gussets count only where the model builds them: on walls of no
    // thickness, or with the lugs' section folding on itself, it goes without the lugs, and with the
    // gussets' three corners on one line without the gussets.
    const bool lugs = std::fabs(chamfer) >= kKernelTolerance && !EndLugsFold(r.V(82), r.V(36), r.V(37));
    const bool gussets = !FlatSlantedGussets(r.V(31) - r.V(17), r.V(34) - r.V(17), r.V(35) - r.V(17), 0.5 * r.V(36),
                                             0.5 * r.V(37), 0.5 * r.V(91), r.V(14));
    for (double side : {1.0, -1.0}) {
        auto at = [side](double y, double z) { return Planar{y, side * z}; };
        if (lugs)
            sections.push_back({at(yA - 2, r.V(82)), at(yA, r.V(82)), at(yA, inner), at(yB, inner), at(yB, r.V(82)),
                                at(yB + 2, r.V(82)), at(yB + 2, inner), at(yB - chamfer - 2, r.V(37) - 0.5 * r.V(36)),
                                at(yA + chamfer - 2, r.V(37) - 0.5 * r.V(36)), at(yA - 2, inner)});
        sections.push_back(
            {at(-r.V(60), 0.5 * r.V(15)), at(slot, 0.5 * r.V(44)), at(slot, inner), at(-r.V(60), inner)});
        if (gussets) sections.push_back({at(r.V(35) - r.V(17), inner), at(r.V(31) - r.V(17), 0.5 * r.V(91))});
    }
    auto reaches = [&](Planar centre, double radius) {
        return std::any_of(sections.begin(), sections.end(), [&](const std::vector<Planar>& s) {
            return circleApart(s, centre, radius) <= kKernelTolerance;
        });
    };
    const double reach = std::max({0.5 * r.V(33), 0.5 * r.V(29), 1.45 * r.V(30)});
    if (reaches({0, 0}, reach)) return;
    // The first plug's head, kept where it stands on the disc or the face.
    const Planar plug{r.V(93), 0 - r.V(92)};
    if (FirstPlugApart(r).empty() && reaches(plug, 0.5 * r.V(96))) return;
    // The shaft cylinder, which the housing keeps where it meets a piece or runs outside its walls;
    // the end component is bored about it by V(81), and only a bore narrower than the cylinder
    // lets the two meet.
    const double shaft = 0.5 * r.V(80);
    const Planar axis{r.V(84), 0 - r.V(85)};
    if (r.V(81) < shaft - kKernelTolerance && std::hypot(axis.u, axis.v) - shaft <= reach + kKernelTolerance) {
        const bool betweenWalls = std::fabs(r.V(85)) + shaft < inner;
        const bool aboveBar = r.V(84) - shaft > r.V(41) - kKernelTolerance;
        const double t = r.V(40), w = r.V(62), barFoot = std::fabs(t - w);
        std::vector<Planar> bar{{r.V(41), -t}, {r.V(41), t}};
        if (barFoot < kKernelTolerance) {
            bar.push_back({r.V(41) - w, 0});
        } else {
            bar.push_back({r.V(41) - w, barFoot});
            bar.push_back({r.V(41) - w, -barFoot});
        }
        const std::vector<Planar> plate52 = rect(slot, r.V(31) - r.V(17), -inner, inner);
        const bool besideBar = build3d::HoleMeetsOutline(bar, axis, shaft) == build3d::HoleIn::Clear &&
                               build3d::HoleMeetsOutline(plate52, axis, shaft) == build3d::HoleIn::Clear &&
                               std::fabs(r.V(85)) + shaft < r.V(82) && std::fabs(r.V(85)) - shaft > 0.5 * r.V(20);
        if (!(betweenWalls && (aboveBar || besideBar))) return;
    }
    double nearest = std::numeric_limits<double>::infinity();
    for (const std::vector<Planar>& s : sections) nearest = std::min(nearest, circleApart(s, {0, 0}, 0));
    Refuse(routine,
           "the end component's disc V(33)/2 = " + Num(0.5 * r.V(33)) + " and arms V(29)/2 = " + Num(0.5 * r.V(29)) +
               " (1.45 V(30) = " + Num(1.45 * r.V(30)) +
               " either side) must reach the housing's face, whose nearest piece stands " + Num(nearest) +
               " from the axis: the third cut plate's top V(31) - V(17) = " + Num(r.V(31) - r.V(17)) +
               ", the ridge bar's foot V(41) - V(62) = " + Num(foot) + ", the inner walls V(37)/2 = " + Num(inner) +
               ", the end lugs' edge V(37) - V(36)/2 = " + Num(r.V(37) - 0.5 * r.V(36)) + ": it would stand apart");
}

}  // namespace

void Model11(int32_t* origin, RootRequest& r, const Model11Form& form) {
    RequireShaftEnds("IVTAGH2KT_SOLID11_PART1", r);
    RequireRibAngle("IVTAGH2KT_SOLID11", r);
    RequireRibWedges("IVTAGH2KT_SOLID11", r);
    RequireBoss("IVTAGH2KT_SOLID11", r);
    // The end components' disc about the main axis holds their arms: refused before anything is
    // built when it has no diameter or an arm is wider than it.
    const char* end = "IVTAGH2KT_SOLID11_PART1";
    if (!(r.V(33) > 0))
        Refuse(end, "the end components' disc diameter V(33) = " + Num(r.V(33)) + " must be greater than 0");
    if (r.V(30) > r.V(33))
        Refuse(end, "the end components' arm width V(30) = " + Num(r.V(30)) +
                        " is greater than their disc diameter V(33) = " + Num(r.V(33)));
    RequireAbove(end, "the end components' arm width V(30)", r.V(30), 10 * kKernelTolerance,
                 ": a thinner arm comes out flat where the notch about the second shaft cuts it");
    RequireNotchCrossesDisc(end, r);
    RequireShaftEndLug(end, r);
    if (form.part1[2] != 0) RequireBoltHoles(r, form.part1);
    // The housing's pieces that these values give their thickness: the stiffeners beside the
    // bored plate are (V(20) - V(65)) / 2 thick on each side of their middle V(65); the cut plates
    // span the inner height V(37), the flat gusset the height V(91).
    const char* housing = "IVTAGH2KT_SOLID11";
    if (!(r.V(65) > kKernelTolerance && r.V(65) < r.V(20) + kKernelTolerance))
        Refuse(housing, "the stiffeners' middle V(65) = " + Num(r.V(65)) + " must lie above " + Num(kKernelTolerance) +
                            " and not above the bored plate's thickness V(20) = " + Num(r.V(20)));
    // Sizes the kernel builds the pieces of flat, or not at all, at its tolerance and below: the cut
    // plates' inner height, the flat gusset's height, the flange body's length, the bore; the long
    // blocks' width and the lower one's height; the two pad rows' widths (the ridge bar and the
    // web plates take them too); the cut plates' cutters, which reach to V(40) either side of
    // the middle.
    for (auto [k, name] : {std::pair{37, "the inner height"}, std::pair{91, "the flat gusset's height"},
                           std::pair{63, "the flange body's length"}, std::pair{80, "the bore's diameter"},
                           std::pair{44, "the long blocks' width"}, std::pair{46, "the lower long block's height"},
                           std::pair{62, "the first pad row's width"}, std::pair{77, "the second pad row's width"},
                           std::pair{40, "the cut plates' cutters' reach"}})
        RequireAbove(housing, std::string(name) + " V(" + std::to_string(k) + ")", r.V(k), kKernelTolerance);
    // Sizes the kernel builds nothing of below its tolerance (the model was delivered without the
    // pieces, with its message box, or with solids of no volume): the socket heads V(96) across,
    // their edges rounded by a tenth of it; the pads' bolt holes; the flanged end's cylinder.
    RequireFeatureSize(housing, "the socket heads' diameter", 96, r.V(96), 0.1, "their rounded edge");
    if (r.V(21) != 0) RequireFeatureSize(housing, "the bored plate's hole diameter", 21, r.V(21), 0.5, "its radius");
    std::string padHolesOpen;
    if (form.tail[5] != 0) {
        RequireFeatureSize(housing, "the pads' bolt holes' diameter", form.tail[5], r.V(form.tail[5]), 0.5,
                           "their radius");
        padHolesOpen = RequirePadHoles(r, form.tail);
    }
    if (form.part1[4] != 0) {
        RequireShaftToFace(end, r);
        RequireFeatureSize(end, "the flange cylinder's diameter", 16, r.V(16), 0.5, "its radius");
        const int32_t length = form.part1[4];
        if (!(r.V(length) > kKernelTolerance))
            Refuse(end, "the flange cylinder's length V(" + std::to_string(length) + ") = " + Num(r.V(length)) +
                            " must be more than the kernel's tolerance " + Num(kKernelTolerance));
    }
    // Copies the housing shifts along an axis: the kernel moves a copy by 0.001 or more, or makes
    // none. The end lugs (51.8 long, a constant of the housing) are copied to the body's far end
    // by V(79) - 51.8, the end ribs 21 and 25 by V(60) + V(61) - V(77).
    if (!(r.V(79) - 51.8 >= kShortestShift))
        Refuse(housing, "the housing body's length V(79) = " + Num(r.V(79)) +
                            " must be at least 51.801: the end lugs are 51.8 long and their copies at the far end are "
                            "shifted by V(79) - 51.8");
    if (!(2 * r.V(82) >= kShortestShift))
        Refuse(housing, "the pads' inner faces V(82) = " + Num(r.V(82)) +
                            " must lie at least 0.0005 off the middle: the second web plates are copies of the first "
                            "shifted by 2 V(82)");
    if (!(r.V(60) + r.V(61) - r.V(77) >= kShortestShift))
        Refuse(housing, "the end ribs' shift V(60) + V(61) - V(77) = " + Num(r.V(60)) + " + " + Num(r.V(61)) + " - " +
                            Num(r.V(77)) + " must be at least 0.001");
    // The end ribs are triangles across the flange end: the lower from the notches' bottom V(61) -
    // V(62) to V(89)/2, the upper as long from V(61) on. Of no length they have no area (the kernel
    // built none of them, with its message box).
    const double ribs = r.V(61) - r.V(62) - 0.5 * r.V(89);
    if (!(ribs > kKernelTolerance))
        Refuse(housing, "the end ribs' length V(61) - V(62) - V(89)/2 = " + Num(r.V(61)) + " - " + Num(r.V(62)) +
                            " - " + Num(0.5 * r.V(89)) + " = " + Num(ribs) + " must be above " + Num(kKernelTolerance) +
                            ": they run from the notches' bottom V(61) - V(62) to V(89)/2");
    auto v = [&r](int32_t k) { return r.v.at(k); };
    // The long blocks stand one on the other along the housing's side: the lower from the flange
    // end up to V(46), the upper on from there to the slot's bottom V(45).
    if (r.V(45) - r.V(46) < -kKernelTolerance)
        Refuse(housing, "the slot's bottom V(45) = " + Num(r.V(45)) +
                            " must not lie below the lower long block's top "
                            "V(46) = " +
                            Num(r.V(46)) + ": the upper long block runs from one to the other");
    // The views' limits on the side plate and the flange body, as every code checks them.
    RequireSidePlateWidth(housing, r);
    RequireSidePlateHole(housing, r);
    if (form.tail[5] == 0) RequirePlanBodySlots(housing, r.V(63), r.V(79));
    const std::string padRingsOut = form.tail[5] != 0 ? PadRingsLeftOut(housing, r, form.tail[2]) : "";
    RequireEndRibsHeld(housing, r);
    RequireRidgeBarHeld(housing, r);
    RequireEndComponentHeld(end, r);
    RequireBossHeld(housing, r);
    RequireBoredSectionLength(housing, r);
    const std::string plugApart = SecondPlugApart(r), firstApart = FirstPlugApart(r);
    build3d::buildInSet(r.row->set3d, [&](std::string* missing) {
        // A second plug apart from the flange end: the housing goes without its socket head.
        // A first plug apart from the housing's face and the end component: it goes without its
        // socket head, saying so.
        if (!firstApart.empty()) build3d::optionalPiece("the first socket head 7", firstApart, [] { return 0; });
        if (!plugApart.empty()) build3d::optionalPiece("the second socket head 39", plugApart, [] { return 0; });
        // Pads too thin for their thread rings' chamfers: the model goes without the rings.
        if (!padRingsOut.empty())
            build3d::optionalPiece("the red thread rings in the pads' bolt holes", padRingsOut, [] { return 0; });
        // Outer ribs of no slant have no wedges: the model goes without them, saying so.
        if (r.V(70) == 0)
            build3d::optionalPiece("the outer ribs' wedges", "V(70) = 0: ribs without slant", [] { return 0; });
        // The outer ribs at the body's corners run from V(58) to V(57) before the boss's end: where
        // they meet they have no length and the model goes without them, saying so.
        if (std::fabs(r.V(58) - r.V(57)) < kKernelTolerance)
            build3d::optionalPiece("the outer ribs 42 and 44 to 48",
                                   "V(58) = V(57) = " + Num(r.V(57)) + ": ribs of no length", [] { return 0; });
        // The stiffeners beside the bored plate are (V(20) - V(65))/2 thick: of no thickness the
        // model goes without them, saying so.
        if (std::fabs(r.V(20) - r.V(65)) < kKernelTolerance)
            build3d::optionalPiece("the plate stiffeners 27, 28 and 31 to 36",
                                   "V(65) = V(20) = " + Num(r.V(20)) + ": stiffeners of no thickness",
                                   [] { return 0; });
        // The upper long block runs from the lower one's top V(46) up to the slot's bottom V(45):
        // where the two meet it has no height and the model goes without it, saying so.
        if (std::fabs(r.V(45) - r.V(46)) < kKernelTolerance)
            build3d::optionalPiece("the long block 61", "V(45) = V(46) = " + Num(r.V(46)) + ": a block of no height",
                                   [] { return 0; });
        // The bored plate starts V(69) before the boss's end, within the side plate (from its edge
        // V(12) to the bored section's start V(59)): a start beyond that edge would stand it and its
        // stiffeners out of the side plate, and it starts at the edge instead, or at the section's
        // start where the edge lies at or within it (the model builds it so).
        const bool beyondEdge = r.V(69) > r.V(12), edgeWithin = !(r.V(12) - r.V(59) > kKernelTolerance);
        const double s69 = !beyondEdge ? r.V(69) : edgeWithin ? r.V(59) : r.V(12);
        // The bored plate runs from V(69) to V(59) before the boss's end: where they meet it has no
        // width and the model goes without it, saying so.
        if (std::fabs(s69 - r.V(59)) < kKernelTolerance)
            build3d::optionalPiece("the bored plate",
                                   beyondEdge && edgeWithin
                                       ? "V(69) = " + Num(r.V(69)) +
                                             " beyond the side plate's edge V(12) = " + Num(r.V(12)) +
                                             " at or within the bored section's start V(59) = " + Num(r.V(59)) +
                                             ": the plate starts at that start, of no width"
                                       : "V(69) = V(59) = " + Num(r.V(59)) + ": a plate of no width",
                                   [] { return 0; });
        // The flange end's corner ribs rise from the outer section's full height V(28) - V(17) by
        // V(17) + V(18) + V(19) - V(37)/2 + V(27)/2 - V(28): of no rise their upper wedges have no
        // volume and the model goes without them, saying so.
        const double rise = r.V(17) + r.V(18) + r.V(19) - 0.5 * r.V(37) + 0.5 * r.V(27) - r.V(28);
        if (std::fabs(rise) < kKernelTolerance)
            build3d::optionalPiece("the corner ribs' upper wedges",
                                   "V(17) + V(18) + V(19) - V(37)/2 + V(27)/2 - V(28) = " + Num(rise) + ": no rise",
                                   [] { return 0; });
        // A step V(66) at or above the side plate's top V(18) + V(19) cuts no corner: the plate is
        // square to its top, and the stiffeners above the step have no height; the model goes
        // without them, saying so.
        const bool cornerCut = r.V(66) < r.V(18) + r.V(19);
        if (!cornerCut)
            build3d::optionalPiece("the plate stiffeners 29 to 36",
                                   "V(66) = " + Num(r.V(66)) + " at or above the side plate's top V(18) + V(19) = " +
                                       Num(r.V(18) + r.V(19)) + ": a plate without its corner cut",
                                   [] { return 0; });
        if (cornerCut) {
            // The two slanted stiffeners rise from the shoulder V(68) to the side plate's top V(18) +
            // V(19): where the two meet they have no volume and the model goes without them, saying so.
            if (std::fabs(r.V(18) + r.V(19) - r.V(68)) < kKernelTolerance)
                build3d::optionalPiece("the slanted stiffeners 34 and 36",
                                       "V(18) + V(19) = V(68) = " + Num(r.V(68)) + ": stiffeners of no height",
                                       [] { return 0; });
            // The plate stiffeners 29, 30, 34 and 36 rise from the step V(66) to the side plate's top
            // V(18) + V(19): where the two meet they have no volume and the model goes without them,
            // saying so.
            if (std::fabs(r.V(18) + r.V(19) - r.V(66)) < kKernelTolerance)
                build3d::optionalPiece("the plate stiffeners 29, 30, 34 and 36",
                                       "V(18) + V(19) = V(66) = " + Num(r.V(66)) + ": stiffeners of no height",
                                       [] { return 0; });
            // The plate stiffener 29 runs from the slanted stiffeners' foot V(12) - V(18) - V(19) +
            // V(66) before the boss's end to the bored section's start V(59): where the two meet it has
            // no length and the model goes without it, saying so.
            const double foot29 = r.V(12) - r.V(18) - r.V(19) + r.V(66);
            if (std::fabs(r.V(18) + r.V(19) - r.V(66)) >= kKernelTolerance &&
                std::fabs(foot29 - r.V(59)) < kKernelTolerance)
                build3d::optionalPiece("the plate stiffener 29",
                                       "V(12) - V(18) - V(19) + V(66) = V(59) = " + Num(r.V(59)) +
                                           ": a stiffener of no length",
                                       [] { return 0; });
            // The plate stiffeners 31 and 32 run from the slanted stiffeners' foot V(12) - V(18) - V(19)
            // + V(66) before the boss's end to the bored plate's start V(69), and rise from the step
            // V(66) to the shoulder V(68): where either two meet they have no area and the model goes
            // without them, saying so (with the shoulder on the step the stiffener 29 runs straight
            // from the step to the side plate's top, and 33 and 35 stand edge-on, below).
            const double foot = r.V(12) - r.V(18) - r.V(19) + r.V(66);
            if (std::fabs(r.V(66) - r.V(68)) < kKernelTolerance)
                build3d::optionalPiece("the plate stiffeners 31 and 32",
                                       "V(66) = V(68) = " + Num(r.V(68)) + ": stiffeners of no height",
                                       [] { return 0; });
            else if (std::fabs(foot - s69) < kKernelTolerance)
                build3d::optionalPiece("the plate stiffeners 31 and 32",
                                       "V(12) - V(18) - V(19) + V(66) = V(69) = " + Num(r.V(69)) +
                                           ": stiffeners of no width",
                                       [] { return 0; });
        }
        // The plate stiffeners 27, 28 and 37 run from the side plate's edge V(12) to the bored
        // plate's start V(69) before the boss's end, from their foot V(33)/2 to the step V(66), 33
        // and 35 slant across from V(12) to V(69): where either pair meets they have no volume and
        // the model goes without them, saying so.
        if (beyondEdge)
            build3d::optionalPiece("the plate stiffeners 27, 28, 33, 35 and 37",
                                   "V(69) = " + Num(r.V(69)) + " beyond the side plate's edge V(12) = " + Num(r.V(12)) +
                                       (edgeWithin ? ": the bored plate starts at the bored section's start V(59) = " +
                                                         Num(r.V(59)) + ", the stiffeners have no width"
                                                   : ": the bored plate starts at that edge, stiffeners of no width"),
                                   [] { return 0; });
        else if (std::fabs(r.V(12) - r.V(69)) < kKernelTolerance)
            build3d::optionalPiece("the plate stiffeners 27, 28, 33, 35 and 37",
                                   "V(12) = V(69) = " + Num(r.V(69)) + ": stiffeners of no width", [] { return 0; });
        else if (cornerCut && std::fabs(r.V(66) - 0.5 * r.V(33)) < kKernelTolerance)
            build3d::optionalPiece("the plate stiffeners 27, 28 and 37",
                                   "V(66) = V(33)/2 = " + Num(r.V(66)) + ": stiffeners of no height", [] { return 0; });
        else if (!cornerCut && std::fabs(r.V(18) + r.V(19) - 0.5 * r.V(33)) < kKernelTolerance)
            build3d::optionalPiece("the plate stiffeners 27, 28 and 37",
                                   "V(18) + V(19) = V(33)/2 = " + Num(0.5 * r.V(33)) + ": stiffeners of no height",
                                   [] { return 0; });
        // The slanted stiffeners 33 and 35 span the triangle from the side plate's edge V(12) on the
        // step V(66) to the bored plate's start V(69) and to their foot V(18) + V(19) - V(66) from
        // the edge on the shoulder V(68): where that triangle stands (almost) edge-on along z they
        // have no thickness and the model goes without them, saying so.
        const bool apart = !beyondEdge && std::fabs(r.V(12) - s69) >= kKernelTolerance,
                   thick = std::fabs(r.V(20) - r.V(65)) >= kKernelTolerance;
        if (cornerCut && apart && thick &&
            gh2::FlatSlantedStiffeners(r.V(12) - s69, r.V(18) + r.V(19) - r.V(66), r.V(68) - r.V(66),
                                       0.5 * (r.V(20) - r.V(65))))
            build3d::optionalPiece("the slanted stiffeners 33 and 35",
                                   "V(12) - V(69) = " + Num(r.V(12) - r.V(69)) + " with V(68) - V(66) = " +
                                       Num(r.V(68) - r.V(66)) + ": stiffeners standing edge-on, of no thickness",
                                   [] { return 0; });
        // The end webs 22 and 26 run from the flange plate's face -V(60) up to the slot's bottom
        // V(45) - V(17): where the two meet they have no height and the model goes without them,
        // saying so.
        if (std::fabs(r.V(45) - r.V(17) + r.V(60)) < kKernelTolerance)
            build3d::optionalPiece("the end webs 22 and 26",
                                   "V(60) = V(17) - V(45) = " + Num(r.V(60)) + ": webs of no height", [] { return 0; });
        // The slanted gussets run from the corner (V(35) - V(17), V(37)/2) to (V(34) - V(17), V(36)/2)
        // and slant towards (V(31) - V(17), V(91)/2): with the three (almost) on one line they have
        // no thickness the model holds, and it goes without them, saying so.
        if (FlatSlantedGussets(r.V(31) - r.V(17), r.V(34) - r.V(17), r.V(35) - r.V(17), 0.5 * r.V(36), 0.5 * r.V(37),
                               0.5 * r.V(91), r.V(14)))
            build3d::optionalPiece("the slanted gussets 15 and 16",
                                   "(V(35) - V(17), V(37)/2), (V(34) - V(17), V(36)/2) and (V(31) - V(17), V(91)/2) "
                                   "(almost) on one line with the inner height " +
                                       InnerHeightNamed(r) + ": gussets thinner than a model of the length V(14) = " +
                                       Num(r.V(14)) + " holds",
                                   [] { return 0; });
        // The corner blocks 8 and 10 run V(60) + V(61) - V(77) - V(62) along y from the flange
        // plate's top, the blocks 9 and 11 V(28) - V(17) - V(61) from the housing's top: of no
        // height a pair has no volume and the model goes without it, saying so.
        const double b8 = r.V(60) + r.V(61) - r.V(77) - r.V(62), b9 = r.V(28) - r.V(17) - r.V(61);
        if (std::fabs(0.5 * (r.V(36) - r.V(37))) >= kKernelTolerance) {
            if (std::fabs(b8) < kKernelTolerance)
                build3d::optionalPiece("the corner blocks 8 and 10",
                                       "V(60) + V(61) - V(77) - V(62) = " + Num(b8) + ": blocks of no height",
                                       [] { return 0; });
            if (std::fabs(b9) < kKernelTolerance)
                build3d::optionalPiece("the corner blocks 9 and 11",
                                       "V(28) - V(17) - V(61) = " + Num(b9) + ": blocks of no height",
                                       [] { return 0; });
        }
        // On walls of no thickness (V(37) = V(36), or an inner height reaching past the housing's
        // height, merged with its sides) the pieces standing on them have none. With them went
        // what held the first pad row above the body's tip; with no end ribs nor pad ribs either
        // the row and the web plates on it stand apart, and the model goes without them too.
        if (std::fabs(0.5 * (r.V(36) - r.V(37))) < kKernelTolerance) {
            const double tip = r.V(18) + r.V(19);
            const bool rowApart = gh2::FirstPadRowApart(r.V(15), tip, r.V(27), r.V(36), r.V(37), r.V(57), r.V(59),
                                                        r.V(61), r.V(62), r.V(63), r.V(79), r.V(82));
            std::string walls = std::isnan(gInnerHeightGiven)
                                    ? "V(37) = V(36) = " + Num(r.V(36)) + ": walls of no thickness"
                                    : "V(37) = " + Num(gInnerHeightGiven) +
                                          " past the housing's height V(36) = " + Num(r.V(36)) +
                                          ": the inner height merges with its sides, walls of no "
                                          "thickness";
            const double underside = std::min(r.V(61), r.V(61) - r.V(62));
            if (rowApart && underside - tip >= kKernelTolerance)
                walls += "; the first pad row's underside min(V(61), V(61) - V(62)) = " + Num(underside) +
                         " above the outer section's tip V(18) + V(19) = " + Num(tip) +
                         ", with no end ribs nor pad ribs: held by none of them";
            else if (rowApart)
                walls +=
                    "; the first pad row's underside min(V(61), V(61) - V(62)) = " + Num(underside) +
                    " above where the second cut plate's top, chamfered by (V(37) - V(27))/2 = " +
                    Num(0.5 * (r.V(37) - r.V(27))) + " to the outer section's tip V(18) + V(19) = " + Num(tip) +
                    ", reaches the row's inner face min(V(82), V(15)/2) = " + Num(std::min(r.V(82), 0.5 * r.V(15))) +
                    ", with no end ribs nor pad ribs: held by none of them";
            build3d::optionalPiece(rowApart ? "the corner blocks, corner wedges, long gussets, outer ribs, end lugs, "
                                              "the first pad row's pads and the web plates on them"
                                            : "the corner blocks, corner wedges, long gussets, outer ribs and end lugs",
                                   walls, [] { return 0; });
        }
        // The cut plate 38 runs from the side plate's edge V(12) to the bored section's start V(59)
        // before the boss's end: where they meet it has no length, and with a side plate of no
        // width none; the model goes without it, saying so.
        const std::string noSidePlate = SidePlateWithoutWidth(r);
        if (!noSidePlate.empty())
            build3d::optionalPiece("the cut plate 38", noSidePlate, [] { return 0; });
        else if (std::fabs(r.V(12) - r.V(59)) < kKernelTolerance)
            build3d::optionalPiece("the cut plate 38", "V(12) = V(59) = " + Num(r.V(59)) + ": a plate of no length",
                                   [] { return 0; });
        // The end ribs 19 to 21 and 23 to 25 run from the inner height V(37)/2 out to the flange's
        // width V(15)/2: where the two meet (both merged with the housing's height, or equal as
        // given) they have no width and the model goes without them, saying so.
        if (std::fabs(0.5 * (r.V(15) - r.V(37))) < kKernelTolerance)
            build3d::optionalPiece("the end ribs 19 to 21 and 23 to 25",
                                   FlangeWidthNamed(r) + " at the inner height " + InnerHeightNamed(r) +
                                       ": ribs of no width",
                                   [] { return 0; });
        // The end webs 22 and 26 run out from the walls V(37)/2 to the flange's width V(15)/2 at
        // their foot and to V(44)/2 at their top: with both at the walls they have no width and the
        // model goes without them, saying so.
        if (std::fabs(0.5 * (r.V(15) - r.V(37))) < kKernelTolerance &&
            std::fabs(0.5 * (r.V(44) - r.V(37))) < kKernelTolerance &&
            std::fabs(r.V(45) - r.V(17) + r.V(60)) >= kKernelTolerance)
            build3d::optionalPiece("the end webs 22 and 26",
                                   FlangeWidthNamed(r) + " and V(44) = " + Num(r.V(44)) + " at the inner height " +
                                       InnerHeightNamed(r) + ": webs of no width",
                                   [] { return 0; });
        // The end lugs run from the pads' inner faces V(82), notched to the inner walls V(37)/2
        // between the pad rows, up to their top edge V(37) - V(36)/2 from the middle: with that edge
        // on the faces and walls thinner than 2 (the section's ends run 2 along the faces) their
        // section folds on itself (the kernel built none of them), and the model goes without them,
        // saying so (on walls of no thickness, below, it goes without them anyway).
        if (std::fabs(0.5 * (r.V(36) - r.V(37))) >= kKernelTolerance && gh2::EndLugsFold(r.V(82), r.V(36), r.V(37)))
            build3d::optionalPiece("the end lugs 64 to 67",
                                   "their top edge V(37) - V(36)/2 = " + Num(r.V(37) - 0.5 * r.V(36)) +
                                       " on the pads' inner faces V(82) = " + Num(r.V(82)) +
                                       " with walls (V(36) - V(37))/2 = " + Num(0.5 * (r.V(36) - r.V(37))) +
                                       " thick, below 2: lugs whose section folds on itself",
                                   [] { return 0; });
        // The web plates between the end lugs are 2 V(82) - V(37) thick: of no thickness they have no
        // volume and the model goes without them, saying so.
        if (std::fabs(2 * r.V(82) - r.V(37)) < kKernelTolerance)
            build3d::optionalPiece("the web plate",
                                   "2 V(82) - V(37) = 0 with V(82) = " + Num(r.V(82)) + ": plates of no thickness",
                                   [] { return 0; });
        // The pads run from their inner faces V(82) out to the flange's sides V(15)/2: where the two
        // meet they have no thickness, nor the pad ribs beside them, and the model goes without
        // both, saying so.
        if (std::fabs(0.5 * r.V(15) - r.V(82)) < kKernelTolerance)
            build3d::optionalPiece("the pads and the pad ribs",
                                   "V(82) = " + Num(r.V(82)) + " at the flange's side, " + FlangeWidthNamed(r) +
                                       ": pads of no thickness",
                                   [] { return 0; });
        // The pad ribs run from the body's ends V(79) out to the pads' ends V(63), as the lugs do in
        // view 6: where the two meet, or the pads end within the body's ends, they have no length
        // and the model goes without them, saying so.
        else if (gh2::FlangeBodyWithin(r.V(63), r.V(79)))
            build3d::optionalPiece("the pad ribs",
                                   "the flange body's length V(63) = " + Num(r.V(63)) +
                                       (gh2::FlangeBodyFlush(r.V(63), r.V(79)) ? " at" : " within") +
                                       " the plan body's length V(79) = " + Num(r.V(79)) + ": ribs of no length",
                                   [] { return 0; });
        // The second pad row's ribs drop from the pad's edge -V(60) to the slot's bottom V(45) -
        // V(17) in a gusset towards the long blocks' side V(44)/2: so short a drop below so thin a
        // pad that the gusset is thinner than the model's file holds leaves the ribs without it,
        // saying so.
        else if (const double drop = r.V(17) - r.V(60) - r.V(45),
                 reach = gh2::Housing11Reach(r.V(14), r.V(15), r.V(37), r.V(61), r.V(62), r.V(82), r.V(89));
                 gh2::ThinPadGussets(0.5 * r.V(15), r.V(82), 0.5 * r.V(44), drop, 0.5 * std::fabs(r.V(63) - r.V(79)),
                                     reach))
            build3d::optionalPiece("the gussets of the pad ribs 53 to 56",
                                   "V(17) - V(60) - V(45) = " + Num(drop) +
                                       " below pads |V(15)/2 - V(82)| = " + Num(std::fabs(0.5 * r.V(15) - r.V(82))) +
                                       " thick: gussets thinner than a model reaching " + Num(reach) + " holds",
                                   [] { return 0; });
        // The pads' holes across a pad's edge, cut as notches, or clear beside it hold no thread
        // marker, and the model goes without those, saying so.
        if (!padHolesOpen.empty())
            build3d::optionalPiece("the thread markers of the pads' bolt holes",
                                   padHolesOpen + ": holes across a pad's edge or clear of it, holding no thread",
                                   [] { return 0; });
        const Style blue("solid_surface_DeepSkyBlue4"), azure("solid_surface_Azure3");
        int32_t a = build3d::at(*origin, {0, 0, 0});
        int32_t b = build3d::at(*origin, {r.V(14), 0, 0});
        int32_t c = build3d::at(*origin, {(r.V(14) - r.V(79)) / 2, 0, 0});
        double part1[5], tail[8];
        for (int i = 0; i < 5; ++i) part1[i] = form.part1[i] == 0 ? 0 : r.V(form.part1[i]);
        for (int i = 0; i < 8; ++i) tail[i] = form.tail[i] == 0 ? 0 : r.V(form.tail[i]);
        int32_t one = 1, variant = form.variant, code = form.familyCode, second = 1, unread = 1;
        for (int32_t side : {1, 2}) {
            int32_t at = side == 1 ? a : b;
            int32_t end = IVTAGH2KT_SOLID11_PART1(&at, v(14), v(16), &part1[0], &part1[1], &part1[2], &part1[3],
                                                  &part1[4], v(29), v(30), v(33), v(71), v(79), v(81), v(84), v(85),
                                                  blue.data(), 40, &variant, &side, missing);
            if (end != 0) FIX_ENT(&one, &end);
        }
        const WithoutSecondPlug noPlug(!plugApart.empty());
        const WithoutFirstPlug noFirstPlug(!firstApart.empty());
        return IVTAGH2KT_SOLID11(
            &c, v(11), v(12), v(13), v(14), v(15), v(17), v(18), v(19), v(20), v(21), v(22), v(23), v(24), v(25), v(26),
            v(27), v(28), v(31), v(32), v(33), v(34), v(35), v(36), v(37), v(38), v(91), v(39), v(40), v(41), v(42),
            v(43), v(44), v(45), v(46), v(47), v(48), v(49), v(50), v(51), v(52), v(53), v(54), v(55), v(56), v(57),
            v(58), v(59), v(60), v(61), v(62), v(63), v(64), v(65), v(66), v(67), v(68), v(69), v(70), v(72), v(73),
            v(74), v(75), v(76), v(77), v(78), v(79), v(80), v(81), v(82), v(83), v(84), v(85), v(86), v(87), v(88),
            v(89), v(90), v(92), v(93), v(94), v(95), v(96), &tail[0], &tail[1], &tail[2], &tail[3], &tail[4], &tail[5],
            &tail[6], &tail[7], blue.data(), 40, azure.data(), 40, &code, &second, &unread, missing);
    });
}

namespace {

// The simplified housing's side plate, V(20) thick, as RequireSidePlateHole places it. Refused
// naming the values unless the plate has width, height, thickness and its corner above its bottom,
// and its hole does not touch its edge from within.
void RequireSidePlate(const char* routine, const RootRequest& r) {
    RequireAbove(routine, "the side plate's thickness V(20)", r.V(20), kKernelTolerance);
    const double bottom = r.V(34) - r.V(17);
    if (!(r.V(66) > bottom))
        Refuse(routine, "the side plate's corner height V(66) = " + Num(r.V(66)) +
                            " must lie above its bottom V(34) - V(17) = " + Num(bottom));
    RequireSidePlateWidth(routine, r);
    if (r.V(21) == 0) return;
    RequireFeatureSize(routine, "the side plate's hole diameter", 21, r.V(21), 0.5, "its radius");
    RequireSidePlateHole(routine, r);
}

// The bore of diameter V(80) about y = V(84), z = -V(85) within the simplified housing's bored
// section (as RequireBoredSection below has it), which holds the grey cylinder: inside the
// section, or across its edge or its slot, clear of touching them. Beside the section the cylinder
// stands in the air and view 4 draws the bore beside the housing: every code refuses it, naming
// the values, so that a size has one answer (a section that folds is the simplified model's own
// refusal).
void RequireBoreInSection(const char* routine, const RootRequest& r) {
    const double tip = r.V(32) - r.V(17), full = r.V(34) - r.V(17), slot = r.V(45) - r.V(17), top = r.V(61);
    if (!(tip < full && full < top && tip < slot && slot < top) || !(r.V(40) < 0.5 * r.V(36)) || !(r.V(80) > 0)) return;
    const std::vector<build3d::Planar> section =
        BoredSectionOutline(tip, 0.5 * r.V(91), full, 0.5 * r.V(36), slot, r.V(40), top);
    const HoleIn bore = HoleMeetsOutline(section, {r.V(84), -r.V(85)}, 0.5 * r.V(80));
    if (bore == HoleIn::Clear || bore == HoleIn::Touching)
        Refuse(routine, "the bore of diameter V(80) = " + Num(r.V(80)) + " about y = V(84) = " + Num(r.V(84)) +
                            ", z = -V(85) = " + Num(0 - r.V(85)) +
                            " must lie inside the bored section or reach into it across its edge or its slot, clear "
                            "of touching them: y from V(32) - V(17) = " +
                            Num(tip) + " to V(61) = " + Num(top) + ", z within V(36)/2 = " + Num(0.5 * r.V(36)) +
                            " of the axis, the slot V(40) = " + Num(r.V(40)) +
                            " either side of it from V(45) - V(17) = " + Num(slot));
}

// The simplified housing's bored section, V(36) high about the axis: its tip at y = V(32) - V(17),
// V(91) high, widening to the full height at V(34) - V(17), up to its top V(61); its slot, V(40)
// either side of the axis, from the top down to V(45) - V(17); the bore of diameter V(80) about
// y = V(84), z = -V(85), which holds the grey cylinder. Refused naming the values unless the
// outline runs forward without folding, the slot lies inside the section, and the bore lies in
// the solid band beside the slot (a bore across the slot or an edge leaves the section no face).
void RequireBoredSection(const char* routine, const RootRequest& r) {
    const double tip = r.V(32) - r.V(17), full = r.V(34) - r.V(17), slot = r.V(45) - r.V(17), top = r.V(61);
    if (!(tip < full && full < top && tip < slot && slot < top))
        Refuse(routine, "the bored section's tip V(32) - V(17) = " + Num(tip) +
                            " must lie below its full height from V(34) - V(17) = " + Num(full) +
                            " and its slot's bottom V(45) - V(17) = " + Num(slot) +
                            ", and these below its top V(61) = " + Num(top));
    if (!(r.V(40) < 0.5 * r.V(36)))
        Refuse(routine, "the bored section's slot, V(40) = " + Num(r.V(40)) +
                            " either side of the axis, must lie inside its height V(36) = " + Num(r.V(36)));
    // A slot reaching down into the section's taper, from V(91) high at the tip to V(36) at the
    // full height, must stay inside it there.
    if (slot < full) {
        const double half = 0.5 * r.V(91) + 0.5 * (r.V(36) - r.V(91)) * (slot - tip) / (full - tip);
        if (!(r.V(40) < half))
            Refuse(routine, "the bored section's slot, V(40) = " + Num(r.V(40)) +
                                " either side of the axis down to V(45) - V(17) = " + Num(slot) +
                                ", must lie inside its taper there, " + Num(half) +
                                " either side (from V(91)/2 at its tip V(32) - V(17) to V(36)/2 at V(34) - V(17))");
    }
    RequireFeatureSize(routine, "the bore's diameter", 80, r.V(80), 0.5, "its radius");
    // A bore inside the section is a hole in its face; one across its edge or its slot is cut out of
    // it; one touching an edge leaves a sliver, and one beside the section holds the grey cylinder
    // in the air.
    RequireBoreInSection(routine, r);
}

// The flange body's lugs, their inner faces at z = +-V(39): within the housing's half-height (at
// V(36)/2 the lugs had no width and the flange body came apart in two). Refused naming the values.
void RequireLugs(const char* routine, const RootRequest& r) {
    if (!(r.V(39) < 0.5 * r.V(36)))
        Refuse(routine, "the lugs' inner faces V(39) = " + Num(r.V(39)) +
                            " must lie within the housing's half-height V(36)/2 = " + Num(0.5 * r.V(36)));
}

// The simplified housing's flange body and lugs, V(63) long, V(15) wide, running out at 45
// degrees to the housing's height V(36) (a flange no wider is merged with it, MergeFlangeWidth),
// on the flange plate V(77) thick, and its plan body and block, V(79) long: refused naming the
// values unless the lengths are above the kernel's tolerance (the kernel built none of them otherwise) and the plate
// has a thickness (of none it folded the plan body's outline and left it inside out).
void RequireFlangeAndBody(const char* routine, const RootRequest& r) {
    RequireAbove(routine, "the flange body's length V(63)", r.V(63), kKernelTolerance);
    RequireAbove(routine, "the flange plate's thickness V(77)", r.V(77), 0);
    RequireAbove(routine, "the housing block's length V(79)", r.V(79), kKernelTolerance);
}

}  // namespace

// The height from which the simplified housing's end face, where the first rib plate ends, no
// longer holds that plate's end beyond the bore: the plan body's notch bottom V(61) - V(62) where the
// plate, V(30) thick, lies within the notch (between the lugs' inner faces V(39)) and the bored
// section's slot (V(40) either side), and the grey bore cylinder (V(80) across) within the bore
// V(81); elsewhere the housing may hold it, and the end component keeps it.
static double HousingHoldsEnd13(const RootRequest& r) {
    const double half = 0.5 * r.V(30);
    if (half < r.V(39) && half < r.V(40) && 0.5 * r.V(80) <= r.V(81)) return r.V(61) - r.V(62);
    return kHousingHoldsAll;
}

void Model13(int32_t* origin, RootRequest& r, Housing13 housing13, End13 shaftEnd, Shafts shafts) {
    const char* housing = housing13 == PlainHousing13 ? "IVTAGH2KT_SOLID13" : "IVTAGH3KT_SOLID13";
    RequireShaftEnds("IVTAGH2KT_SOLID13_PART1", r);
    if (shaftEnd != nullptr) RequireShaftToFace("IVTAGH4KT_SOLID13_PART1", r);
    // The flange's bolt holes of the units with a shaft (IVTAGH4KT, IVTAGH5KT) as the detailed
    // model and the views check them.
    if (shaftEnd != nullptr) RequireBoltHoles(r, kShaftUnitBolts, "IVTAGH4KT_SOLID13_PART1", BoltRules::Notch);
    // The flange body's outline steps V(45) beyond its face: without the step two of its lines
    // lie on one another and the flange body has no face.
    if (!(r.V(45) > 0)) Refuse(housing, "the flange body's step V(45) = " + Num(r.V(45)) + " must be greater than 0");
    // The plugs, cylinders V(96) across: of no radius they came out empty.
    if (!(0.5 * r.V(96) > kKernelTolerance))
        Refuse(housing, "the plugs' diameter V(96) = " + Num(r.V(96)) + " must be more than " +
                            Num(2 * kKernelTolerance) + ": their radius must be more than the kernel's tolerance " +
                            Num(kKernelTolerance));
    // The shaft ends' cylinder, V(16) across, as in the detailed model.
    if (shaftEnd && shafts != Shafts::None)
        RequireFeatureSize("IVTAGH4KT_SOLID13_PART1", "the shaft cylinder's diameter", 16, r.V(16), 0.5, "its radius");
    auto v = [&r](int32_t k) { return r.v.at(k); };
    build3d::buildInSet(r.row->set3d, [&](std::string* missing) {
        const double d = r.V(96);
        int32_t pd = build3d::at(*origin, {(r.V(14) - r.V(79)) / 2 - kSingle0p2 * d, r.V(93), -r.V(92)});
        int32_t pe = build3d::at(*origin, {r.V(14) - r.V(95), -r.V(17) - kSingle0p2 * d, r.V(94)});
        int32_t pf = build3d::at(*origin, {r.V(14), 0, 0});
        int32_t one = 1;
        for (int32_t side : {1, 2}) {
            const bool withShaft = shaftEnd && (side == 1 ? shafts != Shafts::None : shafts == Shafts::Both);
            int32_t end = withShaft ? shaftEnd(r, side, missing)
                                    : IVTAGH2KT_SOLID13_PART1(v(33), v(14), v(79), v(85), v(81), v(84), v(29), v(30),
                                                              v(71), &side, missing, HousingHoldsEnd13(r));
            if (end == 0) continue;
            if (side == 2) {
                double dx = r.V(14), none = 0;
                SHIFT_DISPLACEMENT_ENT(&end, &dx, &none, &none);
                build3d::rotate(end, pf, 0, 0, 180);
            }
            FIX_ENT(&one, &end);
        }
        // The housing's own values, refused before it is built (after the end components, whose
        // values are refused first).
        RequireShaftEndLug("IVTAGH2KT_SOLID13_PART1", r);
        RequireBoss(housing, r);
        RequireFlangeAndBody(housing, r);
        RequireBoredSection(housing, r);
        RequireBoredSectionLength(housing, r);
        RequireSidePlate(housing, r);
        RequireLugs(housing, r);
        RequireRidgeBarHeld(housing, r);
        RequireEndComponentHeld(housing, r);
        RequireBossHeld(housing, r);
        const WithEndComponentsReach farEnd(EndComponentsReach(r));
        int32_t body = housing13(r, missing);
        // The plugs after the housing, which refuses its own values first.
        const std::string plugApart = SecondPlugApart(r);
        RequireEndRibsHeld(housing, r);
        RequireEndRibsHeld(housing, r);
        if (body != 0) FIX_ENT(&one, &body);
        build3d::surfaceStyle(build3d::styleField("solid_surface_lightgray", 35));
        double length = 0.7 * d;
        // A first plug apart from the housing's face and the end component: the model goes without
        // it, saying so.
        const std::string firstApart = FirstPlugApart(r);
        if (!firstApart.empty()) {
            build3d::optionalPiece("the first plug", firstApart, [] { return 0; });
        } else {
            int32_t first = CYL_DIAMETER_GEN(&pd, v(96), &length);
            FIX_ENT(&one, &first);
        }
        // A second plug apart from the flange end: the model goes without it, saying so.
        if (!plugApart.empty()) {
            build3d::optionalPiece("the second plug", plugApart, [] { return 0; });
            return 0;
        }
        int32_t second = CYL_DIAMETER_GEN(&pe, v(96), &length);
        build3d::rotate(second, pe, 90, 0, 0);
        return second;
    });
}

int32_t ShaftEnd13(RootRequest& r, int32_t side, std::string* missing) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    return IVTAGH4KT_SOLID13_PART1(v(16), v(99), v(98), v(33), v(14), v(79), v(102), v(85), v(81), v(84), v(101), v(30),
                                   v(71), v(29), &side, missing, HousingHoldsEnd13(r));
}

namespace {

// The bolt holes through the simplified housing's lugs and flange body: in pairs V(holes + 2)
// apart, V(holes + 3) across, their cylinders starting 0.1 inside the lugs' inner faces at z =
// -+V(39); the plan body's slots end V(holes + 2)/2 - V(holes + 3)/2 either side of the middle.
// Refused naming the values where the cut lugs would not close or the plan body's outline would
// cross itself.
void RequireLugHoles(const RootRequest& r, int32_t holes) {
    const char* routine = "IVTAGH3KT_SOLID13";
    const int32_t spacing = holes + 2, diameter = holes + 3;
    auto named = [&r](int32_t k) { return "V(" + std::to_string(k) + ") = " + Num(r.V(k)); };
    RequireFeatureSize(routine, "the lugs' bolt holes' diameter", diameter, r.V(diameter), 0.5, "their radius");
    if (!(r.V(spacing) > r.V(diameter)))
        Refuse(routine, "the bolt holes' spacing " + named(spacing) + " must be more than their diameter " +
                            named(diameter) +
                            ": the plan body's slots end half the difference either side of the middle and would "
                            "cross");
    RequireAbove(routine, "the lugs' inner faces V(39)", r.V(39), 0.1,
                 ": the bolt holes' cylinders start 0.1 inside them, and those of the two lugs would lie on one "
                 "another");
}

}  // namespace

int32_t BoltedHousing13(RootRequest& r, int32_t holes, std::string* missing) {
    RequireLugHoles(r, holes);
    // The bolt holes lie inside their pads as the detailed model asks (outside them the simplified
    // housing's lug cut was not finite).
    RequirePadHoles(r, {0, 0, holes, holes + 1, holes + 2, holes + 3, 0, 0});
    PadRingsLeftOut("IVTAGH3KT_SOLID13", r, holes);
    auto v = [&r](int32_t k) { return r.v.at(k); };
    return IVTAGH3KT_SOLID13(v(36), v(43), v(91), v(15), v(17), v(18), v(19), v(28), v(32), v(34), v(45), v(46), v(60),
                             v(61), v(77), v(14), v(63), v(59), v(57), v(79), v(12), v(11), v(13), v(21), v(66), v(20),
                             v(22), v(23), v(24), v(25), v(85), v(84), v(80), v(holes), v(holes + 1), v(holes + 2),
                             v(holes + 3), v(39), v(62), v(40), v(26), missing);
}

void ShaftEnds(RootRequest& r, Shafts shafts) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    if (shafts != Shafts::None) RequireShaftToFace("IVTAGH4KT_VIEW236", r);
    auto end = [&](int32_t* at, bool shaft) {
        if (shaft)
            IVTAGH4KT_VIEW236(&r.width, &r.font, at, v(14), v(79), v(74), v(73), v(71), v(33), v(30), v(72), v(29),
                              v(78), v(16), v(102));
        else
            IVTAGH2KT_VIEW236(&r.width, &r.font, at, v(14), v(79), v(74), v(73), v(71), v(33), v(30), v(72), v(29),
                              v(78));
    };
    end(&r.origin, shafts != Shafts::None);
    double dx = r.V(14), none = 0;
    int32_t mode = 0;
    int32_t farEnd = PNTCRE(&r.origin, &dx, &none, &none, &mode);
    TurnSystem(180, 0, 0);
    end(&farEnd, shafts == Shafts::Both);
    TurnSystem(-180, 0, 0);
    r.nextViewValue();
}

void View2(RootRequest& r, Shafts shafts, int32_t holes) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    RequireRibAngle(holes == 0 ? "IVTAGH2KT_VIEW2" : "IVTAGH3KT_VIEW2", r);
    ShaftEnds(r, shafts);
    if (holes == 0)
        IVTAGH2KT_VIEW2(&r.width, &r.font, &r.origin, v(14), v(63), v(29), v(61), v(79), v(54), v(31), v(17), v(97),
                        v(59), v(32), v(12), v(66), v(68), v(69), v(18), v(19), v(57), v(26), v(23), v(46), v(64),
                        v(78), v(67), v(15), v(36), v(56), v(58), v(70), v(35), v(34), v(51), v(53), v(62), v(60),
                        v(55), v(77), v(45), v(88), v(13), v(11), v(21));
    else
        IVTAGH3KT_VIEW2(&r.width, &r.font, &r.origin, v(14), v(63), v(29), v(61), v(79), v(54), v(31), v(17), v(97),
                        v(59), v(32), v(12), v(66), v(68), v(69), v(18), v(19), v(57), v(26), v(23), v(46), v(64),
                        v(78), v(67), v(15), v(36), v(56), v(58), v(70), v(35), v(34), v(51), v(53), v(62), v(60),
                        v(55), v(77), v(45), v(88), v(13), v(11), v(21), v(holes + 2), v(holes), v(holes + 3),
                        v(holes + 1));
}

void View5(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    IVTAGH2KT_VIEW5(&r.width, &r.font, &r.origin, v(33), v(17), v(43), v(44), v(46), v(45), v(15), v(60), v(77), v(36),
                    v(88), v(61), v(62), v(28), v(27), v(18), v(19), v(83), v(39), v(48), v(37), v(89), v(47), v(41),
                    v(42), v(38), v(51), v(52), v(29), v(30), v(40), v(86), v(49), v(87), v(54), v(53), v(55), v(22),
                    v(26), v(23), v(25), v(24));
}

void View3(RootRequest& r, Shafts shafts) {
    // The body's outline rises on its faces to V(27)/2 above the axis: at 0 the faces' edges lie
    // on the axis and the outline's first corner has no sides. Refused before anything is drawn.
    if (!(r.V(27) > 0))
        Refuse("IVTAGH2KT_VIEW3", "the body's height at its faces V(27) = " + Num(r.V(27)) + " must be greater than 0");
    auto v = [&r](int32_t k) { return r.v.at(k); };
    ShaftEnds(r, shafts);
    const WithSidePlateTop top(r.V(18) + r.V(19));
    IVTAGH2KT_VIEW3(&r.width, &r.font, &r.origin, v(14), v(79), v(27), v(37), v(63), v(36), v(15), v(78), v(97), v(59),
                    v(58), v(57), v(22), v(24), v(12), v(65), v(69), v(20), v(66), v(68), v(67), v(90));
}

void View6(RootRequest& r, Shafts shafts) {
    // The outline steps from the flange's width V(15) down to the flange end's height V(43) at the
    // ends of the lugs' length V(63), and the inner lines from V(43) to V(44) (where the two are
    // level the inner lines are the flange end's line); the body V(75) long stands between the
    // lugs, or as long as they are, its side runs straight on into theirs.
    // The top side's corners are rounded by V(78), on sides as high as that step: a fillet as high
    // as the step or higher left its foot past the step, and the outline ran on past the corner
    // (error 123 in ARCF2E where it was as high), so such a step takes a fillet of half its height;
    // a step of no height has no corner to round, and the top runs straight on from the flange end.
    const double step = std::fabs(r.V(15) - r.V(43)) / 2;
    double fillet = step > r.V(78) ? r.V(78) : 0.5 * step;
    auto v = [&r](int32_t k) { return r.v.at(k); };
    ShaftEnds(r, shafts);
    const WithoutSecondPlug noPlug(!SecondPlugApart(r).empty());
    IVTAGH2KT_VIEW6(&r.width, &r.font, &r.origin, v(14), v(75), v(76), v(63), v(43), v(15), &fillet, v(44), v(64),
                    v(95), v(94), v(96));
}

int32_t PlainHousing13(RootRequest& r, std::string* missing) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    return IVTAGH2KT_SOLID13(v(36), v(43), v(91), v(15), v(17), v(18), v(19), v(28), v(32), v(34), v(45), v(46), v(60),
                             v(61), v(77), v(14), v(63), v(59), v(57), v(79), v(12), v(11), v(13), v(21), v(66), v(20),
                             v(22), v(23), v(24), v(25), v(85), v(84), v(80), v(39), v(62), v(40), v(26), missing);
}

}  // namespace gh2

void IVTAGH2KT_VIEW11(int32_t* origin, RootRequest& r) { gh2::Model11(origin, r, {}); }
void IVTAGH2KT_VIEW13(int32_t* origin, RootRequest& r) { gh2::Model13(origin, r, gh2::PlainHousing13); }

namespace gh2 {

namespace {

// Sizes the views draw a line, circle, arc or fillet of, which none of them can draw at 0 (the 2D
// interface failed, naming no value).
constexpr ValueRule kGh2DrawnRules[] = {
    {14, "the overall length", '>', "0", InViews({2})},
    {17, "the flange end's distance below the axis", '>', "0", InViews({4, 5})},
    {29, "the end components' rib plates' width", '>', "0", InViews({4, 5})},
    {33, "the end components' disc diameter", '>', "0", InViews({4, 5})},
    {36, "the housing sections' height", '>', "0", InViews({3})},
    {40, "the bored section's slot's half-height", '>', "0", InViews({4, 5})},
    {57, "the boss's length", '>', "0", InViews({3})},
    {62, "the lugs' and notches' depth", '>', "0", InViews({2, 4, 5})},
    {63, "the flange body's and lugs' length", '>', "0", InViews({2, 3, 6})},
    {67, "the web edge's height", '>', "0", InViews({2})},
    {74, "the end lugs' radius", '>', "0", InViews({2, 3, 6})},
    {75, "the body's length in view 6", '>', "0", InViews({6})},
    {77, "the flange plate's thickness", '>', "0", InViews({2, 4, 5})},
    {79, "the housing block's length", '>', "0", InViews({2, 3})},
    {80, "the bore's diameter", '>', "0", InViews({4})},
    {81, "the end components' bore radius", '>', "0", InViews({4})},
    {96, "the plugs' diameter", '>', "0", InViews({4, 6})},
};

// The flange's threaded holes the end views of IVTAGH4KT (view 4) and IVTAGH5KT (4, 5) draw on
// their bolt circle: neither circle nor thread draws at 0.
constexpr ValueRule kFlangeBoltRules[] = {
    {98, "the flange's bolt circle", '>', "0", InViews({4, 5})},
    {99, "the flange's bolt holes' diameter", '>', "0", InViews({4, 5})},
};

// The end views' construction about the axis: the rib plates' cross V(30) wide reaching to
// V(29)/2, with frame lines running in from its ends to the hub circle V(33)/2 (views 4 and 5,
// drawn on past V(40) where that is short of the circle; none where the plates end within it);
// in view 4 the end component's bore, a circle V(81) about (-V(85), V(84)), breaks the hub
// circle and ends on the rib plate's end.
void CheckEndViewCrossings(const char* routine, const RootRequest& r) {
    const double w = r.V(30) / 2, hub = r.V(33) / 2;
    if (!(w <= hub))
        Refuse(routine, "the rib plates' width V(30) = " + Num(r.V(30)) +
                            " must not exceed the hub circle's diameter V(33) = " + Num(r.V(33)) +
                            ": the plates run out of the hub");
}

// The end component's bore, the notch about the second shaft both models cut out of the disc and
// the first rib plate, a circle V(81) about (-V(85), V(84)) in view 4: the view draws it breaking
// the hub circle, within it or clear of it, and leaving the rib plate in the ways
// `TopPlateBoreExit` knows. Every code refuses the others, naming the values.
void RequireEndComponentBore(const char* routine, const RootRequest& r) {
    const double w = r.V(30) / 2, reach = r.V(29) / 2, frame = r.V(40), hub = r.V(33) / 2;
    if (!(w <= hub)) return;  // the end views refuse the plates first; the models build the bore
    // The models refuse a bore of no radius in their own words.
    if (r.view == 1 && !(r.V(81) > kKernelTolerance)) return;
    // The bore is the detailed model's notch about the second shaft, of a radius it builds.
    RequireAbove(routine, "the notch's radius V(81)", r.V(81), kKernelTolerance);
    const double bore = r.V(81), apart = std::hypot(r.V(85), r.V(84));
    const std::string where =
        ", centred V(85) = " + Num(r.V(85)) + " aside and V(84) = " + Num(r.V(84)) + " above the axis,";
    // The bore crosses the hub circle, lies within it (a hole in the disc) or clear of it (the hub
    // whole beside it); about the whole hub or touching it there is no outline.
    if (!(apart + bore < hub || apart > hub + bore || (apart < hub + bore && apart > std::fabs(hub - bore))))
        Refuse(routine, "the end component's bore V(81) = " + Num(bore) + where +
                            " must cross the hub circle V(33)/2 = " + Num(hub) +
                            ", lie within it or clear of it, not touching it");
    // Within the hub circle the detailed model bores it through the disc, which the kernel makes of
    // 20 sides, their middles 9 degrees either side of every 18 degrees from z, the bore alike: the
    // bore's corners must keep inside the disc's sides (across one, the disc was not built).
    if (apart + bore < hub) {
        double off = std::fmod(std::fabs(std::atan2(r.V(84), -r.V(85)) / kDegToRad) + 9, 18.0);
        off = std::min(off, 18 - off);
        const double out = apart * std::cos(off * kDegToRad), room = (hub - bore) * std::cos(9 * kDegToRad);
        if (!(out < room - kKernelTolerance))
            Refuse(routine,
                   "the end component's bore V(81) = " + Num(bore) + where +
                       " lies within the hub circle V(33)/2 = " + Num(hub) +
                       " and must keep inside the disc's 20 sides, which the detailed model makes of that "
                       "circle: its centre lies " +
                       Num(out) +
                       " out towards the nearest side, which must be below (V(33)/2 - V(81)) cos 9 = " + Num(room));
    }
    if (TopPlateBoreExit(w, reach, hub, bore, -r.V(85), r.V(84), frame).kind == BoreExit::None)
        Refuse(routine, "the end component's bore V(81) = " + Num(bore) + where +
                            " must leave the rib plate, V(30) = " + Num(r.V(30)) +
                            " wide up to V(29)/2 = " + Num(reach) + " from the hub circle V(33)/2 = " + Num(hub) +
                            ", across its end or its side towards the bore, clear of its other side, cover all of it "
                            "beyond the hub circle, or keep clear of it");
}

}  // namespace

void MergeInnerHeight(RootRequest& r) {
    gInnerHeightGiven = std::nan("");
    if (!(r.V(37) > r.V(36))) return;
    gInnerHeightGiven = r.V(37);
    r.v.set(37, r.V(36));
}

void MergeFlangePlateStart(RootRequest& r) {
    gFlangePlateStartGiven = std::nan("");
    if (!(r.V(60) > r.V(17))) return;
    gFlangePlateStartGiven = r.V(60);
    r.v.set(60, r.V(17));
}

void MergeFlangeWidth(RootRequest& r) {
    gFlangeWidthGiven = std::nan("");
    if (!(r.V(15) < r.V(36))) return;
    gFlangeWidthGiven = r.V(15);
    r.v.set(15, r.V(36));
}

void CheckDrawnSizes(const RootRequest& r, bool flangeBolts, int32_t padHoles, bool shafts) {
    // The housing's bore within its bored section, as the simplified model checks it.
    if (r.view == 1) {
        if (r.mode == 1) RequireBoreInSection("IVTAGH2KT_SOLID11", r);
        const char* end = r.mode == 1 ? "IVTAGH2KT_SOLID11_PART1"
                          : shafts    ? "IVTAGH4KT_SOLID13_PART1"
                                      : "IVTAGH2KT_SOLID13_PART1";
        RequireEndComponentBore(end, r);
        RequireRibPlateLength(end, r);
        return;
    }
    const std::string routine = std::string(r.row->root) + "_VIEW" + std::to_string(r.view);
    RequireBoreInSection(routine.c_str(), r);
    CheckValueRules(routine.c_str(), r.v, r.view, kGh2DrawnRules);
    if (flangeBolts) CheckValueRules(routine.c_str(), r.v, r.view, kFlangeBoltRules);
    RequireShaftEnds(routine.c_str(), r);
    RequireSidePlateWidth(routine.c_str(), r);
    RequireSidePlateHole(routine.c_str(), r);
    // The plain housing's plan body slots (IVTAGH2KT, IVTAGH4KT), as its simplified model checks them.
    if (padHoles == 0) RequirePlanBodySlots(routine.c_str(), r.V(63), r.V(79));
    if (shafts && r.view != 2 && r.view != 3 && r.view != 6) RequireShaftToFace(routine.c_str(), r);
    RequireShaftEndLug(routine.c_str(), r);
    // The pads' bolt holes (IVTAGH3KT, IVTAGH5KT) as both models check them.
    if (padHoles != 0)
        RequirePadHoles(r, {0, 0, padHoles, padHoles + 1, padHoles + 2, padHoles + 3, 0, 0}, routine.c_str());
    if (padHoles != 0) PadRingsLeftOut(routine.c_str(), r, padHoles);
    if (r.view == 4 || r.view == 5) CheckEndViewCrossings(routine.c_str(), r);
    RequireEndComponentBore(routine.c_str(), r);
    RequireRibPlateLength(routine.c_str(), r);
    // The flange's bolt holes (IVTAGH4KT, IVTAGH5KT) where the detailed model puts them: in the end
    // components' disc, clear of the notch about the second shaft.
    if (flangeBolts) RequireBoltHoles(r, kShaftUnitBolts, routine.c_str(), BoltRules::DiscAndNotch);
    RequireEndRibsHeld(routine.c_str(), r);
    RequireRidgeBarHeld(routine.c_str(), r);
    RequireEndComponentHeld(routine.c_str(), r);
    RequireBossHeld(routine.c_str(), r);
    RequireBoredSectionLength(routine.c_str(), r);
}

}  // namespace gh2

namespace {

bool twinEndUnitDispatch(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    int32_t* w = &r.width;
    int32_t* f = &r.font;
    int32_t* o = &r.origin;
    gh2::MergeInnerHeight(r);
    gh2::MergeFlangeWidth(r);
    gh2::MergeFlangePlateStart(r);
    gh2::CheckDrawnSizes(r);
    switch (r.view) {
    case 1: {
        int32_t origin3d = Origin3d();
        if (r.mode == 1)
            IVTAGH2KT_VIEW11(&origin3d, r);
        else
            IVTAGH2KT_VIEW13(&origin3d, r);
        return true;
    }
    case 2: gh2::View2(r, gh2::Shafts::None); return true;
    case 3: gh2::View3(r, gh2::Shafts::None); return true;
    case 6: gh2::View6(r, gh2::Shafts::None); return true;
    case 4: {
        // A first plug apart from the housing, which the models go without: the view has no head.
        const gh2::WithoutFirstPlug noPlug(!gh2::FirstPlugApart(r).empty());
        const gh2::WithoutRibPlates noPlates(gh2::RibPlatesFromFace(r));
        IVTAGH2KT_VIEW4(w, f, o, v(85), v(84), v(33), v(17), v(43), v(44), v(46), v(45), v(15), v(60), v(77), v(36),
                        v(88), v(61), v(62), v(28), v(27), v(18), v(19), v(83), v(39), v(48), v(37), v(89), v(47),
                        v(41), v(42), v(38), v(51), v(52), v(29), v(30), v(40), v(86), v(49), v(87), v(81), v(80),
                        v(35), v(34), v(31), v(32), v(20), v(68), v(65), v(67), v(66), v(92), v(93), v(96));
        return true;
    }
    case 5: {
        const gh2::WithoutRibPlates noPlates(gh2::RibPlatesFromFace(r));
        gh2::View5(r);
        return true;
    }
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ta

void IVTAGH2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAGH2KT", control, values, texts, status, nullptr, tivrend::ta::twinEndUnitDispatch);
}
