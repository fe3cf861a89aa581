// The rules the outlines of IVTIGH1KT's housings keep, checked before anything of a model is
// built. Each rule is one the outline needs to stay a simple polygon; a value that breaks it is
// refused with the values and the rule it breaks.
#include <cmath>
#include <string>
#include <string_view>

#include "ivtigh1kt_models.h"
#include "ivtigh1kt_views.h"
#include "mriso13584w/entrypoints.h"
#include "ti_solids.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

// The coloured housing's pads: two rows of two, each pad as wide as its value, their middles at
// -+V(24)/2 across the face.
void checkPads(const char* name, const RootRequest& r) {
    static const struct {
        int32_t width;
        const char* what;
    } kPads[] = {{39, "lower pads"}, {56, "side pads"}, {55, "top pads"}};
    const double spacing = r.V(24);
    for (const auto& pad : kPads) {
        const double width = r.V(pad.width);
        const std::string value = std::string("V").append(std::to_string(pad.width));
        if (!(width > 0))
            Refuse(name, std::string("the ") + pad.what + " are " + value + " = " + Num(width) +
                             " wide: they need a width above 0");
        if (!(width < spacing))
            Refuse(name, std::string("the ") + pad.what + ", " + value + " = " + Num(width) +
                             " wide about -+V24/2, overlap: " + value + " must be less than V24 = " + Num(spacing));
    }
}

}  // namespace

void CheckColouredHousing(const RootRequest& r, const char* kName) {
    checkPads(kName, r);
    // The underside V(18) at or above the step line at -V(64) has the body's lower edge on it (feet
    // of no height, a flat underside): the lower step, its bosses and the lower ledges then stand
    // beyond the underside and the housing goes without them, the underside running on to the
    // right side. So too the top V(19) - V(18) at or below the step line at +V(64), the body's
    // upper edge on the top (a flat top, wherever V(65) lies): the upper step, its bosses and the
    // upper ledge block go, the top running on to the right side.
    // The feet's inner sides run from their corners ((V24 - V39)/2, -V18) on the underside through the
    // bosses' corners (V40 + V41, -V64) on to the body's lower edge, and the bosses' inclined faces
    // from (V40, -V64) to that edge, tan(V43) (V17 - V42)/2 in (a share of it where feet of no height
    // leave the edge on the underside, short of V65). A step near the underside, within the feet, flattens the feet's
    // sides and takes them past the inclined faces, which they then cross: that the outline cannot hold. (Where both
    // edges lie at one distance from the axis the upper outline mirrors the lower one; elsewhere the upper lines run
    // between the top and the step, never beyond them.) A lower edge above the step lies inside the plate, the feet's
    // sides ending on the step at the bosses' corners: they cross nothing.
    // A flat underside at or above the step leaves the feet no inner sides.
    const double degrees = r.V(43);
    if (degrees >= 0 && degrees < 90 && !FlatUnderside(r)) {
        const double v18 = r.V(18), v64 = r.V(64), v65 = FrontBodyEdge(r), yL = std::fmin(v65, v18);
        const double inner = (r.V(24) - r.V(39)) / 2, corner = r.V(40) + r.V(41);
        const double side = inner + (v18 - yL) / (v18 - v64) * (corner - inner);
        const double reach = yL == v64 ? 0.0 : yL < v65 ? (yL - v64) / (v65 - v64) : 1.0;
        const double face = r.V(40) - std::tan(degrees * kDegToRad) * (r.V(17) - r.V(42)) / 2 * reach;
        if (side < face)
            Refuse(kName, "the feet's inner sides, on the lines from their corners ((V24 - V39)/2, V18) = (" +
                              Num(inner) + ", " + Num(v18) + ") through the bosses' corners (V40 + V41, V64) = (" +
                              Num(corner) + ", " + Num(v64) + "), meet the body's lower edge " + Num(yL) +
                              " from the axis at x = " + Num(side) +
                              ", inside the bosses' inclined faces' end V40 - tan(V43) (V17 - V42)/2 = " + Num(face) +
                              " there: the outline crosses itself");
    }
    // The step edge's start on the lower side, between the middle V(40) + V(41) of the lower pads
    // and the end plate's face V(16) - V(69)/4.
    const double start = r.V(52) - r.V(53), middle = r.V(40) + r.V(41), end = r.V(16) - r.V(69) / 4;
    if (!(start > middle && start < end))
        Refuse(kName, "the step edge's start V52 - V53 = " + Num(start) + " does not lie between V40 + V41 = " +
                          Num(middle) + " and V16 - V69/4 = " + Num(end) + ": the lower outline crosses itself");
}

double FrontBodyEdge(const RootRequest& r) { return std::fmax(r.V(65), r.V(64)); }

bool FlatUnderside(const RootRequest& r) { return r.V(18) <= r.V(64); }

bool SquareUpperLeftCorner(const RootRequest& r) { return r.V(19) - r.V(18) <= (r.V(24) + r.V(56)) / 2; }

bool UpperSidePadGone(const RootRequest& r) { return r.V(19) - r.V(18) <= (r.V(24) - r.V(56)) / 2; }

double UpperSidePadCut(const RootRequest& r) {
    return SlantCutX(r.V(15), r.V(24), r.V(56), r.V(40) + r.V(41), r.V(67), r.V(19) - r.V(18));
}

double SlantCutX(double v15, double v24, double v56, double boss, double v67, double top) {
    const double low = (v24 - v56) / 2;
    return -v15 - (low - top) / (low - boss) * (v67 - v15);
}

double LeftFlankY(double v15, double v24, double v56, double boss, double v66, double v67) {
    const double low = (v24 - v56) / 2;
    return -low + (v66 - v15) / (v67 - v15) * (low - boss);
}

LeftFlank LeftFlankEnd(double v15, double v24, double v56, double boss, double v66, double v67) {
    if (v67 == v15 || LeftFlankY(v15, v24, v56, boss, v66, v67) < 0) return LeftFlank::Line;
    if (v15 < v67 && v67 < v66 && boss < (v24 - v56) / 2) return LeftFlank::Block;
    if (v66 < v67 && v67 < v15 && boss < (v24 - v56) / 2) return LeftFlank::Recess;
    return LeftFlank::Crossed;
}

bool SquareLowerLeftCorner(const RootRequest& r) { return r.V(18) <= (r.V(24) + r.V(56)) / 2; }

std::string UpperSidePadHolesOff(double v18, double v19, double v21, double v24, double v56) {
    const double top = v19 - v18, holeTop = v24 / 2 + v21 / 2;
    if (top > (v24 + v56) / 2 || holeTop < top) return {};
    return "V(24)/2 + V(21)/2 = " + Num(holeTop) + " at or above the top V(19) - V(18) = " + Num(top) +
           ", which cuts the upper side pad";
}

bool CoversHold(const RootRequest& r) { return (r.V(25) - r.V(48)) / 2 > kThinnestSolidShare * r.V(14); }

double MiddlePlateWidth(const RootRequest& r) { return CoversHold(r) ? r.V(48) : r.V(25); }

DrilledPads DrilledPadRows(std::string_view code) {
    if (code == " 8 ") return {true, true, true};
    return {code == "1U " || code == "6U ", code == "1L " || code == "6L ", code == "1O " || code == "6O "};
}

void CheckPadHoles(const RootRequest& r, std::string_view code, const char* kName) {
    const DrilledPads rows = DrilledPadRows(code);
    const struct {
        bool drilled;
        int32_t width;
        const char* what;
    } kRows[] = {{rows.lower, 39, "lower pads"}, {rows.side, 56, "side pads"}, {rows.top, 55, "top pads"}};
    const double hole = r.V(21), apart = r.V(72), height = MiddlePlateWidth(r);
    const bool filled = height < r.V(48);
    bool any = false;
    for (const auto& row : kRows) {
        if (!row.drilled) continue;
        any = true;
        if (!(hole < r.V(row.width)))
            Refuse(kName, "the tapped holes V21 = " + Num(hole) + " must be narrower than the " + row.what + " V" +
                              std::to_string(row.width) + " = " + Num(r.V(row.width)) + " they are drilled in");
    }
    if (!any) return;
    // The lower side pad cut at the underside keeps its holes, about -V24/2, above it.
    const double holeBottom = r.V(24) / 2 + hole / 2;
    if (rows.side && SquareLowerLeftCorner(r) && (r.V(24) - r.V(56)) / 2 < r.V(18) && !(holeBottom < r.V(18)))
        Refuse(kName, "the tapped holes V21 = " + Num(hole) + " in the lower side pad, cut at the underside V18 = " +
                          Num(r.V(18)) + ", must stay above it: V24/2 + V21/2 = " + Num(holeBottom));
    if (!(hole < apart))
        Refuse(kName, "the tapped holes V21 = " + Num(hole) + " must be narrower than their distance V72 = " +
                          Num(apart) + ": the two holes of a pad meet");
    if (!(apart + hole < height))
        Refuse(kName, "the tapped holes V72 + V21 = " + Num(apart) + " + " + Num(hole) +
                          " must stay inside the pads' height " + (filled ? "V25 = " : "V48 = ") + Num(height) +
                          (filled ? ", the housing's width that the middle plate V48 fills" : ""));
}

int32_t BoredAcrossRim(int32_t solid, const std::vector<int32_t>& bores) {
    int32_t cad = 0;
    for (int32_t bore : bores) {
        if (solid == 0 || bore == 0) return 0;
        solid = DIFFERENCE_SLD(&solid, &bore, &cad);
    }
    return solid;
}

void CheckFlangeHoles(const RootRequest& r, std::string_view code, const char* name) {
    if (!FlangedEnd(code, 1) && !FlangedEnd(code, 2)) return;
    const double hole = r.V(20), circle = r.V(11), hub = r.V(31);
    const std::string holes = "the flange holes V20 = " + Num(hole) + " on their circle V11 = " + Num(circle);
    // Holes across the hub's rim notch it; holes whose inner edges reach no further in than the rim
    // cut nothing of the hub they are drilled in.
    if (!(circle - hole < hub))
        Refuse(name, holes + " must reach into the hub V31 = " + Num(hub) + ": V11 - V20 = " + Num(circle - hole) +
                         " must be below V31");
    if (!(hole < circle / 2))
        Refuse(name, "the flange holes V20 = " + Num(hole) + " must be narrower than their distance V11/2 = " +
                         Num(circle / 2) + " on their circle V11: neighbouring holes meet");
    if (HolesAcrossRim(circle, hole, hub)) return;
    // The models cut the holes out of the hub's disc: the kernel builds the coloured model's disc with
    // no wall between a hole and its rim thinner than about 1.1 % of the disc's radius (1.05 % fails
    // at every scale, and 1.2 % at a hundredth of the set). The views draw the same thin wall, so every
    // code refuses a wall under 1.5 % of the radius, 0.0075 V31, above none (holes touching the rim
    // are bored out of the whole disc as holes across it are).
    const double wall = (hub - circle - hole) / 2, least = 0.0075 * hub;
    if (wall < least)
        Refuse(name, holes + " must leave the hub V31 = " + Num(hub) + " a wall of at least 0.0075 V31 = " +
                         Num(least) + " at its rim: (V31 - V11 - V20)/2 = " + Num(wall));
}

PlugFace PlugFaceOf(const RootRequest& r) {
    return {r.V(16), r.V(57), r.V(62), r.V(63), r.V(69), r.V(26), r.V(28),
            r.V(19), r.V(18), r.V(65), r.V(64), r.V(25), r.V(27)};
}

std::string PlugOffFace(const PlugFace& f) {
    const std::string plug = "the plug at x = -V(63) = " + Num(-f.v63) + ", V(57) = " + Num(f.v57) + " across, ";
    const double r = f.v57 / 2, nearEdge = -f.v63 - r;
    if (nearEdge >= f.v16)
        return plug + "stands beside the housing's face: its near edge -V(63) - V(57)/2 = " + Num(nearEdge) +
               " lies at or past the right side V(16) = " + Num(f.v16);
    const double plateEdge = f.v16 - f.v69 / 4;
    if (nearEdge < plateEdge) return {};
    // The end plate, as the coloured model builds it, from the step or the underside below up to the
    // top or V(65) (or the step, above a flat top); its ends are cut back by the chamfers from the
    // housing's mid-plane V(27)/2 out to the face, (V(25) - V(27))/2 away, where they lie the
    // chamfer in. The plug's shank reaches V(57)/2 in, its sides within the plate's width at most
    // V(57)/2 from V(62).
    const double top = f.v19 - f.v18, upper = std::min(f.v65, top);
    const double end = top > f.v64 ? std::max(upper, f.v64) : upper, start = -std::min(f.v64, f.v18);
    const double chamfer = (f.v26 - f.v28) / 2, run = (f.v25 - f.v27) / 2;
    const double cut = chamfer * (run > r ? 1 - r / run : 0.0), low = start + cut, high = end - cut;
    const double aside = std::max(0.0, -f.v63 - f.v16), half = std::sqrt(std::max(0.0, r * r - aside * aside));
    if (f.v62 - half < high - kKernelTolerance && f.v62 + half > low + kKernelTolerance) return {};
    return plug + "V(62) = " + Num(f.v62) +
           " above the axis, beyond the middle plate's edge V(16) - V(69)/4 = " + Num(plateEdge) +
           ", misses the end plate, which reaches from " + Num(low) + " to " + Num(high) +
           " where the plug's shank ends V(57)/2 in (its ends cut back by the chamfers (V(26) - V(28))/2 = " +
           Num(chamfer) + "): it stands in the air";
}

}  // namespace tivrend::ti
