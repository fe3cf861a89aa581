// The view-11 drivers of IVTAGH1KT1 and IVTAGH6KT1: in the family's 3D set, the hub at the
// part's reference point and the detailed housing from the point V14 - V64 along x, each group
// fixed. IVTAGH6KT1 hands the hub its flange values V93 to V97 and the family code 7.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "ivtagh1kt1_bored_plate.h"
#include "ivtagh1kt1_calls.h"
#include "ivtagh1kt1_shell_outline.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "ta_view_parts.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

// A driver's style text: the name in a 40-character field.
std::string styleText(const char* name) { return build3d::styleField(name, 40); }

// The shell's side runs along its base line from the foot line V(46) past the lower tab V(38) to
// the chamfer's start V(35), all one way; the bored plate (BoredPlateOutline: x from the base
// point to X48, y from the hub's V(33)/2 to V(31) - V(17), its step at X58 to V(67)) holds its bore.
// Otherwise the shell's outline or the plate's face runs across itself or its hole, and neither is
// built.
// The shell, the cylinder, chamfered plate 52 and end piece 58 run V(80) - V(14) + V(64) along the
// groove from the housing's base: with the groove's end at the base or before it (the groove not
// reaching into the housing) the model goes without them, and this says why; empty otherwise.
std::string GrooveLeftOut(const RootRequest& r) {
    const double along = r.V(80) - r.V(14) + r.V(64);
    if (along > kKernelTolerance) return {};
    return "the groove's end V(80) = " + Num(r.V(80)) +
           " at or before the housing's base V(14) - V(64) = " + Num(r.V(14) - r.V(64)) + ": no groove in the housing";
}

// Why the bored plate 2 has no size, or nothing: its step at x = V(64) + V(58) - V(70) before its
// start (x = 0) and its top V(31) - V(17) not beyond the step's height V(67), seen from the hub's
// top edge V(33)/2.
std::string BoredPlateLeftOut(const RootRequest& r) {
    const double E = r.V(64) + r.V(58), X58 = E - r.V(70), X48 = E - r.V(60), hub = 0.5 * r.V(33);
    const double y67 = r.V(67), y31 = r.V(31) - r.V(17);
    if (!gh1::BoredPlateOutline(X58, X48, hub, y67, y31).empty()) return {};
    return "its step at x = V(64) + V(58) - V(70) = " + Num(X58) +
           " before its start (x = 0) and its top V(31) - V(17) = " + Num(y31) +
           " not beyond the step's height V(67) = " + Num(y67) + " seen from the hub's top edge V(33)/2 = " + Num(hub) +
           ": a plate of no size";
}

// Why the shell 51 has no outline: its lower tab's station V(38) out of the run from the upper
// tab's V(46) on to the chamfer's V(35) (its outline would fold back over itself); the housing
// goes without it.
std::string ShellStationsFold(const RootRequest& r) {
    const double s46 = r.V(46), s38 = r.V(38), s35 = r.V(35);
    if (!(s46 < s35) || (s46 < s38 && s38 < s35)) return {};
    return "its stations V(46) = " + Num(s46) + ", V(38) = " + Num(s38) + " and V(35) = " + Num(s35) +
           " do not run one way along its side: its outline would fold back over itself";
}

// Why the detailed model's shell 51 is left out, or nothing.
std::string ShellWithout(const RootRequest& r) {
    auto& request = const_cast<RootRequest&>(r);
    if (std::string why = GrooveLeftOut(r); !why.empty()) return why;
    if (std::string why = ShellStationsFold(r); !why.empty()) return why;
    if (std::string why = gh1::ShellLeftOut(request); !why.empty()) return why;
    return gh1::ShellSideCrossing(request);
}

void RequireShellAndBore(RootRequest& r) {
    const char* routine = "IVTAGH1KT1_SOLID11";
    // Only the lower tab V(38) out of the run from the upper tab V(46) on to the chamfer V(35)
    // leaves the shell out (ShellStationsFold); a chamfer at or before the upper tab turns the
    // pieces standing on the shell's side back as well.
    const double s46 = r.V(46), s38 = r.V(38), s35 = r.V(35);
    if (!(s46 < s35) && !(s46 > s38 && s38 > s35))
        Refuse(routine, "the shell's stations V(46) = " + Num(s46) + ", V(38) = " + Num(s38) +
                            " and V(35) = " + Num(s35) + " must run one way along its side");
    const double E = r.V(64) + r.V(58), X58 = E - r.V(70), X48 = E - r.V(60), hub = 0.5 * r.V(33);
    const double y67 = r.V(67), y31 = r.V(31) - r.V(17);
    // The plate's step cuts it where the step lies; a plate of which nothing is left has no face.
    const std::vector<build3d::Planar> plate = gh1::BoredPlateOutline(X58, X48, hub, y67, y31);
    // Its end X48 lies beyond its start: every code checks the pocket wall beyond the housing's base.
    if (plate.empty() && !(std::fabs(y31 - hub) > kKernelTolerance))
        Refuse(routine, "the bored plate's top V(31) - V(17) = " + Num(y31) + " must differ from the hub's top edge " +
                            "V(33)/2 = " + Num(hub) + " by more than " + Num(kKernelTolerance));
    // A plate whose step lies before its start and whose top does not reach beyond the step's
    // height has no size: the model goes without it (BoredPlateLeftOut), and its bore with it.
    if (plate.empty()) return;
    gh1::RequireBoreInPlate(routine, r);
}

// The shell's slot (V(80) - V(14) + V(64) long from the housing's base, at the slot angle V(51))
// cuts the tapered pieces 49 and 50 (x from 0 to V(64) + V(58) - V(60)); a slot running past a
// piece's end that holds a wedge's whole section would cut the wedge away, and the piece would
// come out empty. The pieces' arguments as the housing passes them.
// The tapered pieces' wedges the shell's slot takes whole (or but for a tip thinner than the
// model's file holds): the pieces go without them (the note, "" where the slot takes none).
// The tapered pieces 41, 43, 49 and 50 run V(64) + V(58) - V(60) along x from the housing's base:
// so short that the wedges of their taper V(71) (V(36)/2 - V(37)/2 deep) are no thicker than the
// model's file holds a solid, the model goes without them; the note, "" where it builds them.
std::string frontRunThin(const RootRequest& r) {
    const double run = r.V(64) + r.V(58) - r.V(60), thinnest = kThinnestSolidShare * (r.V(14) + r.V(58));
    const double wedge = gh1::TaperWedgeThickness(run, r.V(71), 0.5 * (r.V(36) - r.V(37)));
    if (r.V(71) == 0 || wedge > thinnest) return {};
    return "V(64) + V(58) - V(60) = " + Num(run) + " with the taper V(71) = " + Num(r.V(71)) + ": wedges " +
           Num(wedge) + " thick on average, below " + Num(thinnest);
}

std::string slotTakesWedges(RootRequest& r) {
    if (!GrooveLeftOut(r).empty() || !frontRunThin(r).empty()) return {};
    double X48 = r.V(64) + r.V(58) - r.V(60), y = r.V(35) - r.V(17), below = r.V(35) - r.V(17) - r.V(55) - r.V(54);
    double above = r.V(34) - r.V(35), h = 0.5 * r.V(36) - 0.5 * r.V(37), taper = r.V(71);
    const double length = r.V(80) - r.V(14) + r.V(64);
    double angle = r.V(51), offset = r.V(35) - r.V(38);
    double thinnest = kThinnestSolidShare * (r.V(14) + r.V(58));
    const double overshoot = gh1::SlotCutOvershoot(X48, length, h, angle, thinnest);
    double slot = std::isnan(overshoot) ? length : length + overshoot - 0.5;
    std::string pieces;
    for (int32_t quadrant : {2, 1}) {
        double z = quadrant == 2 ? 0.5 * r.V(36) : -0.5 * r.V(36);
        if (IVTAGH_SOLID_PART6_TAKES_WEDGE(&quadrant, &X48, &y, &z, &X48, &below, &above, &h, &taper, &slot, &angle,
                                           &offset, &thinnest))
            pieces += std::string(pieces.empty() ? "" : " and ") +
                      (quadrant == 2 ? "the upper piece 49" : "the lower piece 50");
    }
    if (pieces.empty()) return {};
    std::string section;
    for (int32_t k : {34, 35, 36, 37, 38, 54, 55, 71})
        section += std::string(section.empty() ? "" : ", ") + "V(" + std::to_string(k) + ") = " + Num(r.V(k));
    return "the shell's slot, V(80) - V(14) + V(64) = " + Num(length) +
           " long, reaches past the tapered pieces' end V(64) + V(58) - V(60) = " + Num(X48) +
           ", where its section at the slot angle V(51) = " + Num(angle) + " holds a whole wedge of " + pieces + " (" +
           section + "), or all of it but for a tip thinner than the model's file holds (" + Num(thinnest) +
           " on average): the slot takes it away";
}

void requireSlotLeavesTaperedPieces(const char* routine, RootRequest& r) {
    if (!GrooveLeftOut(r).empty() || !frontRunThin(r).empty()) return;
    double X48 = r.V(64) + r.V(58) - r.V(60), h = 0.5 * r.V(36) - 0.5 * r.V(37);
    const double length = r.V(80) - r.V(14) + r.V(64);
    double angle = r.V(51);
    double thinnest = kThinnestSolidShare * (r.V(14) + r.V(58));
    const double overshoot = gh1::SlotCutOvershoot(X48, length, h, angle, thinnest);
    // The slot's cut ends a little past the slot, where the pieces' sloping faces run across its
    // end. A face passing there beyond one of the cut's faces across z (at the pieces' foot plus or
    // less their height times 2 sin of the slot angle) by less than the thinnest the model's file
    // holds, or short of it within the kernel's tolerance, leaves a tip of no thickness along the
    // cut's edge, and the piece comes out flat. The cut ends off those faces where it can
    // (SlotCutOvershoot); where no end within a unit past the slot clears them the part is refused.
    if (!std::isnan(overshoot)) return;
    const double along = (length + 0.5) / X48;
    for (int32_t quadrant : {2, 1}) {
        const bool upper = quadrant == 2;
        const double Z = upper ? 0.5 * r.V(36) : -0.5 * r.V(36), z4 = upper ? Z - h : Z + h;
        const double Sn = std::fabs(2 * h * std::sin((upper ? angle - 90 : angle) * kDegToRad));
        if (!(Sn > 0)) continue;
        const double face = z4 + (Z - z4) * along, faces[2] = {face, face + (upper ? -1 : 1) * std::fabs(h)};
        for (const double f : faces)
            for (const double outward : {1.0, -1.0})
                if (const double beyond = outward * (f - z4) - Sn; beyond >= -kKernelTolerance && beyond < thinnest)
                    Refuse(routine, "the shell's slot, V(80) - V(14) + V(64) = " + Num(length) +
                                        " long, must not end where the " + (upper ? "upper" : "lower") +
                                        " tapered piece's face (rising V(36)/2 - V(37)/2 = " + Num(h) +
                                        " over V(64) + V(58) - V(60) = " + Num(X48) + ") passes less than " +
                                        Num(thinnest) + " of its cut's face at the slot angle V(51) = " + Num(angle) +
                                        " (" + Num(beyond) + " beyond it): the piece would come out flat");
    }
}

// The values without which a piece of the detailed housing (or its hub) has no volume, refused
// before anything is built: the foot ribs' slope, the end pieces' height, the cylinder with the
// hole of chamfered plate 52, the web pieces 14 and 18 (V(39) wide), end piece 58 (2 V(49) wide),
// the bored plate's bore, the main block's middle flats and width, the end face, the foot plates,
// the hub and its ribs (narrower than the hub), the end pieces 57 and 59 to 61 (set in by V(47)
// from the end face's edges, at most half its height) and the seat pieces beside the bored plate
// ((V(20) - V(66)) / 2 thick on each side of their middle V(66)).
void RequireThinnestPieces(RootRequest& r);

void RequireHousingValues(RootRequest& r) {
    const char* routine = "IVTAGH1KT1_SOLID11";
    gh1::RequireTaperAngle(routine, r);
    RequireAngleBetween(routine, "foot ribs' angle V(82)", r.V(82), 0, 180);
    const std::pair<int32_t, const char*> kPositive[] = {
        {46, "the end pieces' height"},          {89, "the cylinder's diameter"},
        {39, "the web pieces' width"},           {49, "end piece 58's half width"},
        {21, "the bored plate's bore diameter"}, {22, "the main block's height at its middle flats"},
        {23, "the main block's width"},          {44, "the end face's height"},
        {63, "the foot plates' width"},          {58, "the main block's length"},
    };
    for (auto [k, name] : kPositive)
        if (!(r.V(k) > 0))
            Refuse(routine,
                   std::string(name) + " V(" + std::to_string(k) + ") = " + Num(r.V(k)) + " must be greater than 0");
    if (!(r.V(30) > 0 && r.V(30) < r.V(33)))
        Refuse("IVTAGH1KT1_SOLID11_PART1",
               "the hub's rib thickness V(30) = " + Num(r.V(30)) +
                   " must lie above 0 and below the hub's diameter V(33) = " + Num(r.V(33)));
    if (!(r.V(47) > 0 && r.V(47) < 0.5 * r.V(44)))
        Refuse(routine, "the end face's flanks V(47) = " + Num(r.V(47)) +
                            " must lie above 0 and below half the end face's height V(44)/2 = " + Num(0.5 * r.V(44)));
    if (!(r.V(66) > 0 && r.V(66) < r.V(20)))
        Refuse(routine, "the seat pieces' middle V(66) = " + Num(r.V(66)) +
                            " must lie above 0 and below the bored plate's thickness V(20) = " + Num(r.V(20)));
    RequireThinnestPieces(r);
}

// Pieces thinner than the model's file holds (a value of 0.001, a taper of 0.001 degrees) came out
// flat or were not built: each size a piece has its thickness from must be above
// kThinnestSolidShare of the model's length.
void RequireThinnestPieces(RootRequest& r) {
    const char* routine = "IVTAGH1KT1_SOLID11";
    const std::string length = "length V(14) + V(58)";
    const double largest = r.V(14) + r.V(58);
    const std::pair<int32_t, const char*> kSizes[] = {
        {46, "the end pieces' height"},
        {89, "the cylinder's diameter"},
        {39, "the web pieces' width"},
        {49, "end piece 58's half width"},
        {21, "the bored plate's bore diameter"},
        {22, "the main block's height at its middle flats"},
        {23, "the main block's width"},
        {63, "the foot plates' width"},
        {58, "the main block's length"},
        {47, "the end face's flanks"},
        {66, "the seat pieces' middle"},
        {37, "the housing's width at the shell"},
        {88, "the plugs' diameter"},
    };
    for (auto [k, name] : kSizes)
        RequireThickness(routine, std::string(name) + " V(" + std::to_string(k) + ")", r.V(k), length, largest);
    RequireThickness("IVTAGH1KT1_SOLID11_PART1", "the hub's rib thickness V(30)", r.V(30), length, largest);
    // A front tip of no height is none (its two pieces are not made).
    if (r.V(27) != 0) RequireThickness(routine, "the front tip's height V(27)", r.V(27), length, largest);
    RequireThickness(routine, "the seat pieces' sides (V(20) - V(66))/2", (r.V(20) - r.V(66)) / 2, length, largest);
    // The web pieces 14, 17 and 18 run from V(31) to V(32), either way (on one station they are none).
    const double web = std::fabs(r.V(31) - r.V(32));
    if (web >= kKernelTolerance) RequireThickness(routine, "the web pieces' run |V(31) - V(32)|", web, length, largest);
    // The tapered pieces 42 and 44 to 48 run from V(59) before the boss end to the main block's
    // start V(58) before it, either way: at one station, or closer than a solid, the model goes
    // without them (gh1::DetailedModel says so).
    // Chamfered plate 3 runs from x = V(14) - V(80) to the corner blocks' station V(60) - V(58), either
    // way: at that station, or closer than a solid, the model goes without it (gh1::DetailedModel
    // says so).
    const double plate3 = std::fabs(r.V(60) - r.V(58) - r.V(80) + r.V(14) - r.V(64));
    if (!GrooveLeftOut(r).empty())
        RequireThickness(routine, "chamfered plate 3's length |V(60) - V(58) - V(80) + V(14) - V(64)|", plate3, length,
                         largest);
    // The tapered pieces' wedges run |V(36) - V(37)|/2 tan V(71) (none without taper), in from the
    // level between the ribs or out from it; the foot ribs' run is checked in every code
    // (RequireFootRibs).
    const double wedge = 0.5 * std::fabs(r.V(36) - r.V(37)) * std::tan(kDegToRad * std::fabs(r.V(71)));
    if (r.V(71) != 0)
        RequireThickness(
            routine, "with V(71) = " + Num(r.V(71)) + " the tapered pieces' wedge depth |V(36) - V(37)|/2 tan V(71)",
            wedge, length, largest);
}

// The holed feet (family codes 6 and 8): each foot plate (x 0 to V(64); y from V(62) - V(63) to
// V(62) above the axis, from -V(61) to V(63) - V(61) below it) has two holes of one diameter on its
// row's y, the front one the given distance back from x = V(64) and the rear one the spacing
// behind it. A hole of no diameter or two holes into each other leave the plate no face: the four
// plates were left out without a word, their red sleeves hanging in the air. The values by the housing's wiring: the
// rows' y, the spacing, the diameter and the distance.
std::string FootHoles(const char* routine, bool sleeves, RootRequest& r, int32_t above, int32_t below, int32_t spacing,
                      int32_t diameter, int32_t distance) {
    // The other codes check the holes' diameter by their own rules (the simplified model and the
    // views drill them as blind holes); here only where the detailed model places them.
    if (!sleeves && !(r.V(diameter) > 0)) return {};
    if (sleeves) {
        RequireAbove(routine, "the foot holes' diameter V(" + std::to_string(diameter) + ")", r.V(diameter), 0);
        RequireThickness(routine, "the foot holes' diameter V(" + std::to_string(diameter) + ")", r.V(diameter),
                         "length V(14) + V(58)", r.V(14) + r.V(58));
    }
    auto named = [&r](int32_t k) { return "V(" + std::to_string(k) + ") = " + Num(r.V(k)); };
    const double length = r.V(64), front = length - r.V(distance), rear = front - r.V(spacing);
    const double radius = 0.5 * r.V(diameter);
    const std::string holes = "the foot holes of diameter " + named(diameter) + " at x = V(64) - V(" +
                              std::to_string(distance) + ") = " + Num(front) + " and " + Num(rear) + " (" +
                              named(spacing) + " behind)";
    if (!build3d::holesApart({{front, 0}, {rear, 0}}, 2 * radius)) Refuse(routine, holes + " must lie apart");
    // Each hole holds a red sleeve as long as its plate is thick, chamfered at 45 degrees at both
    // ends from its diameter in to kRedRingInner of it: a plate no thicker than the two chamfers
    // leaves the sleeve's section crossed, and the plates were not built.
    const double plate = 0.5 * (r.V(15) - r.V(37));
    const double chamfers = 2 * (0.5 * (r.V(diameter) - kRedRingInner * r.V(diameter))) * std::tan(45 * kDegToRad);
    // Every code refuses such plates, so that all give the detailed model's answer.
    if (!(plate > chamfers))
        Refuse(routine, "the foot plates' thickness (V(15) - V(37))/2 = " + Num(plate) + " must be above " +
                            Num(chamfers) + ", the two chamfers of the red sleeves in their holes of diameter " +
                            named(diameter));
    struct Row {
        double y, low, high;
        std::string where, plates;
    };
    const Row rows[] = {
        {r.V(above), r.V(62) - r.V(63), r.V(62), named(above),
         "y = V(62) - V(63) = " + Num(r.V(62) - r.V(63)) + " to V(62) = " + Num(r.V(62))},
        {-r.V(below), -r.V(61), r.V(63) - r.V(61), "-V(" + std::to_string(below) + ") = " + Num(-r.V(below)),
         "y = -V(61) = " + Num(-r.V(61)) + " to V(63) - V(61) = " + Num(r.V(63) - r.V(61))},
    };
    // A hole inside its plate holds a sleeve; one across the plate's edge is cut out of it as a
    // notch, one clear beside it cuts nothing, nor does one touching an edge from outside (its
    // centre beyond the edge); one touching an edge from within would leave a sliver, one reaching
    // across the plate would cut it in pieces, and one across both edges at a corner with the
    // corner outside it would cut the corner off (a sliver where it barely does).
    std::string open;  // the holes not inside their plates, which hold no sleeve
    for (const Row& row : rows) {
        const std::vector<build3d::Planar> plate{{0, row.low}, {length, row.low}, {length, row.high}, {0, row.high}};
        for (double x : {front, rear}) {
            const HoleIn hole = HoleMeetsOutline(plate, {x, row.y}, radius);
            const bool touchesWithin = build3d::TouchesFromWithin(hole, plate, {x, row.y});
            if (hole != HoleIn::Inside && !touchesWithin)
                open += std::string(open.empty() ? "" : "; ") + "x = " + Num(x) + ", y = " + row.where + " (" +
                        row.plates + ")";
            if (touchesWithin || HoleCutsPlateApart(0, length, row.low, row.high, {x, row.y}, radius))
                Refuse(routine, holes + " and y = " + row.where +
                                    " must lie inside their foot plates (x = 0 to V(64) = " + Num(length) + ", " +
                                    row.plates + "), across an edge or clear of them, neither touching an edge " +
                                    "within " + Num(kKernelTolerance) + " nor reaching across a plate");
            if (HoleCutsCornerOff(0, length, row.low, row.high, {x, row.y}, radius))
                Refuse(routine, holes + " and y = " + row.where +
                                    " must not cut a corner off their foot plates (x = 0 " +
                                    "to V(64) = " + Num(length) + ", " + row.plates +
                                    "): across both edges at a corner, they must hold the corner");
        }
    }
    return open.empty() ? open : holes + ": " + open;
}

std::string RequireFootHoles(RootRequest& r, const gh1::DetailedWiring& wiring) {
    const auto& t = wiring.tail;
    return FootHoles("IVTAGH1KT1_SOLID11", true, r, t[7], t[8], t[9], t[10], t[12]);
}

// The flanged hub: its shaft piece (V(16) across, V(97) long) and its bolt holes (V(94) across)
// are solids of their own, and the holes on their circle V(93) lie within the flange's rim V(33);
// otherwise the hub or its sleeves were not built. The shaft piece ends on the flange's face, where
// a hole over its circle leaves it the rest of that face to stand on.
void RequireFlangeHub(RootRequest& r) {
    const char* routine = "IVTAGH1KT1_SOLID11_PART1";
    const std::string length = "length V(14) + V(58)";
    const double largest = r.V(14) + r.V(58);
    RequireThickness(routine, "the shaft piece's diameter V(16)", r.V(16), length, largest);
    RequireThickness(routine, "the shaft piece's length V(97)", r.V(97), length, largest);
    RequireThickness(routine, "the bolt holes' diameter V(94)", r.V(94), length, largest);
    // A hole across the rim is cut out of the hub as a notch; one centred on or past it would leave
    // the most of it, and its sleeve, outside the flange.
    if (!(r.V(93) < r.V(33)))
        Refuse(routine, "the bolt circle's diameter V(93) = " + Num(r.V(93)) +
                            " must be below the flange's rim V(33) = " + Num(r.V(33)) +
                            " (the holes centred within it)");
    gh1::RequireBoltHolesApart(r);
}

}  // namespace

std::vector<double> gh1::DetailedBoltTurns(const RootRequest& r) {
    std::vector<double> turns;
    const int count = static_cast<int>(std::clamp(std::trunc(r.V(95)), 0.0, 3600.0));
    for (int k = 0; k < count; ++k) {
        const double turn = std::fmod(std::fmod(k * r.V(96), 360) + 360, 360);
        const auto same = [turn](double t) { return std::fabs(std::remainder(turn - t, 360)) <= 1e-9; };
        if (std::none_of(turns.begin(), turns.end(), same)) turns.push_back(turn);
    }
    return turns;
}

void gh1::RequireBoltHolesApart(const RootRequest& r) {
    if (r.V(33) == 0) return;
    auto centres = [&r](const std::vector<double>& turns) {
        std::vector<build3d::Planar> at;
        for (double turn : turns)
            at.push_back({0.5 * r.V(93) * std::sin(kDegToRad * turn), 0.5 * r.V(93) * std::cos(kDegToRad * turn)});
        return at;
    };
    // The detailed model turns its holes by V(96) each from the first at the top. A hole on one
    // before it (a whole turn on) is the same hole, which the kernel leaves out; any other two must
    // lie clear of each other, or the flange's face has no width between them and the hub is not
    // built.
    if (!build3d::holesApart(centres(DetailedBoltTurns(r)), r.V(94)))
        Refuse("IVTAGH1KT1_SOLID11_PART1",
               "the V(95) = " + Num(r.V(95)) + " bolt holes of diameter V(94) = " + Num(r.V(94)) +
                   ", V(96) = " + Num(r.V(96)) + " degrees apart on the bolt circle V(93) = " + Num(r.V(93)) +
                   ", must lie clear of each other (or on each other)");
    // The simplified model sets six holes, at the top, the bottom and V(96) either side of each.
    std::vector<double> six;
    for (double turn : {0.0, 180.0, r.V(96), -r.V(96), 180 + r.V(96), 180 - r.V(96)}) {
        const double at = std::fmod(std::fmod(turn, 360) + 360, 360);
        const auto same = [at](double t) { return std::fabs(std::remainder(at - t, 360)) <= 1e-9; };
        if (std::none_of(six.begin(), six.end(), same)) six.push_back(at);
    }
    if (!build3d::holesApart(centres(six), r.V(94)))
        Refuse((std::string(r.row->root) + "_SOLID13").c_str(),
               "the six bolt holes of diameter V(94) = " + Num(r.V(94)) + " at the top, the bottom and V(96) = " +
                   Num(r.V(96)) + " degrees either side of each on the bolt circle V(93) = " + Num(r.V(93)) +
                   " must lie clear of each other (or on each other)");
}

void gh1::RequireFootRibs(const char* routine, const RootRequest& r) {
    // An angle outside 0 to 180 degrees is refused by its own rule.
    if (!(r.V(82) > 0 && r.V(82) < 180)) return;
    const double rib = 0.5 * (r.V(15) - r.V(37)) * std::tan(kDegToRad * 0.5 * r.V(82));
    RequireThickness(routine, "with V(82) = " + Num(r.V(82)) + " the foot ribs' run (V(15) - V(37))/2 tan (V(82)/2)",
                     rib, "length V(14) + V(58)", r.V(14) + r.V(58));
}

void gh1::RequireFootHolePlaces(const char* routine, RootRequest& r, const gh1::DetailedWiring& wiring) {
    if (wiring.code != 6 && wiring.code != 8) return;
    const auto& t = wiring.tail;
    FootHoles(routine, false, r, t[7], t[8], t[9], t[10], t[12]);
}

// The bored plate as the detailed model cuts it, and its bore: a bore inside the plate is a hole in
// its face, one across its edge is cut out of it, one clear beside it cuts nothing; one over all of
// the plate would leave nothing of it (it came out empty, naming no value), and one touching an
// edge from within a wall of no width (the kernel's cut came out open). One touching it from
// outside (its centre beyond the edge) cuts nothing.
void gh1::RequireBoreInPlate(const char* routine, const RootRequest& r) {
    const double E = r.V(64) + r.V(58), X58 = E - r.V(70), X48 = E - r.V(60), hub = 0.5 * r.V(33);
    const std::vector<build3d::Planar> plate = gh1::BoredPlateOutline(X58, X48, hub, r.V(67), r.V(31) - r.V(17));
    if (plate.empty()) return;
    const build3d::Planar centre{E - r.V(12) + r.V(13), r.V(11)};
    const double radius = 0.5 * r.V(21);
    if (std::all_of(plate.begin(), plate.end(), [&](build3d::Planar c) {
            return std::hypot(c.u - centre.u, c.v - centre.v) < radius + kKernelTolerance;
        }))
        Refuse(routine, "the bore at V(11) = " + Num(r.V(11)) + ", V(13) = " + Num(r.V(13)) + " of diameter V(21) = " +
                            Num(r.V(21)) + " must not cover all of the bored plate (up to V(31) = " + Num(r.V(31)) +
                            " and V(67) = " + Num(r.V(67)) + "): nothing of the plate would be left");
    if (build3d::TouchesFromWithin(HoleMeetsOutline(plate, centre, radius), plate, centre))
        Refuse(routine, "the bore at V(11) = " + Num(r.V(11)) + ", V(13) = " + Num(r.V(13)) + " of diameter V(21) = " +
                            Num(r.V(21)) + " must lie inside the bored plate (up to V(31) = " + Num(r.V(31)) +
                            " and V(67) = " + Num(r.V(67)) +
                            "), reach into it across its edge or lie clear of it, not touching it");
}

namespace {

// Whether the first socket head (V(88) across, its face at x = V(88)/2 from the housing's base, its
// axis at y = V(87), z = -V(86), 0.7 V(88) high) stands on the shell alone: it reaches neither the
// bored plate (x from the base to V(64) + V(58) - V(60), y between V(33)/2 and V(31) - V(17),
// z = +-V(20)/2) nor the hub behind the base (its rib plates V(29) by V(30) across both ways, its
// body V(33) across).
bool FirstHeadOnShellAlone(const RootRequest& r, bool withPlate) {
    const double d = r.V(88), y = r.V(87), z = -r.V(86);
    auto overlaps = [](double lo, double hi, double from, double to) {
        return lo <= std::max(from, to) + kKernelTolerance && std::min(from, to) <= hi + kKernelTolerance;
    };
    auto across = [&](double wy, double wz) {
        return overlaps(y - d / 2, y + d / 2, -wy / 2, wy / 2) && overlaps(z - d / 2, z + d / 2, -wz / 2, wz / 2);
    };
    const double X48 = r.V(64) + r.V(58) - r.V(60);
    const bool onPlate = withPlate && overlaps(-0.2 * d, 0.5 * d, 0, X48) &&
                         overlaps(y - d / 2, y + d / 2, r.V(33) / 2, r.V(31) - r.V(17)) &&
                         overlaps(z - d / 2, z + d / 2, -r.V(20) / 2, r.V(20) / 2);
    const bool onHub = across(r.V(33), r.V(33)) ||
                       (gh1::RibPlatesLeftOut(r).empty() && (across(r.V(29), r.V(30)) || across(r.V(30), r.V(29))));
    return !onPlate && !onHub;
}

}  // namespace

void gh1::RequireSlotLeavesTaperedPieces(const char* routine, const RootRequest& r) {
    requireSlotLeavesTaperedPieces(routine, const_cast<RootRequest&>(r));
}

void gh1::RequireHubJoined(const char* routine, const RootRequest& r, bool flanged) {
    // The detailed model joins its hub (the cylinder of diameter V(33) from x = 0, flanged from
    // V(97), to the housing's base B = V(14) - V(64), its four ribs tilted by 25 degrees from V(72)
    // up to w + (B - V(72)) tan 25 at B, w = sqrt(V(33)^2 - V(30)^2)/2) to the housing at the base
    // through the shell 51, the bored plate, the seat pieces standing on the hub's top edge from
    // x = V(14) + V(58) - V(12) to V(14) + V(58) - V(70), and the tapered pieces whose inner faces
    // stand V(37) - V(36)/2 from the axis. With none of them there the hub would stand apart.
    const double base = r.V(14) - r.V(64), start = flanged ? r.V(97) : 0.0;
    const double s12 = r.V(14) + r.V(58) - r.V(12), s70 = r.V(14) + r.V(58) - r.V(70);
    // The seat pieces hang on the bored plate's step and on piece 29, which runs from that step
    // V(67) to their top V(18) + V(19), up or down, and on to where the chamfered plates meet. Without
    // the plate and without piece 29 (the pieces 29, 30, 34 and 36 left out, their top on the step)
    // the others (27, 28, 31 to 33, 35 and 37, from x = V(14) + V(58) - V(12) to
    // V(14) + V(58) - V(70) and back along the shoulder) stand on the hub's top edge alone: wholly
    // before the hub's start they would stand apart. Of no run there are none.
    const double top = r.V(18) + r.V(19);
    if (!BoredPlateLeftOut(r).empty() && std::fabs(top - r.V(67)) < kKernelTolerance &&
        std::fabs(r.V(12) - r.V(70)) >= kKernelTolerance && std::max(s12, s70) < start - kKernelTolerance)
        Refuse(routine,
               "the seat pieces would stand apart from the housing: the bored plate is left out (" +
                   BoredPlateLeftOut(r) + "), their top V(18) + V(19) = " + Num(top) +
                   " stands on its step V(67) = " + Num(r.V(67)) +
                   " (seat pieces 29, 30, 34 and 36 of no height), and they run from x = V(14) + V(58) - V(12) = " +
                   Num(s12) + " to V(14) + V(58) - V(70) = " + Num(s70) + ", before the hub's start " +
                   (flanged ? "V(97) = " : "x = ") + Num(start));
    const double beside = r.V(64) + r.V(58) - r.V(70);
    if (beside > kKernelTolerance) return;
    const double w = 0.5 * std::sqrt(std::max(0.0, r.V(33) * r.V(33) - r.V(30) * r.V(30)));
    // A hub without its ribs (RibPlatesLeftOut) reaches its radius alone.
    const double reach = !gh1::RibPlatesLeftOut(r).empty()
                             ? 0.5 * r.V(33)
                             : std::max(0.5 * r.V(33), w + (base - r.V(72)) * std::tan(25 * kDegToRad));
    const double y31 = r.V(31) - r.V(17);
    const bool plate = BoredPlateLeftOut(r).empty();
    if (plate && std::min(r.V(67), y31) <= reach + kKernelTolerance) return;
    const bool seat = std::fabs(r.V(12) - r.V(70)) >= kKernelTolerance;
    if (seat && std::max(s12, s70) >= start - kKernelTolerance && std::min(s12, s70) <= base + kKernelTolerance) return;
    const double inner = r.V(37) - 0.5 * r.V(36);
    if (!(r.V(37) < r.V(36)) || inner <= reach + kKernelTolerance) return;
    const std::string shell = ShellWithout(r);
    if (shell.empty()) return;
    Refuse(routine,
           "the hub would stand apart from the housing: the shell 51 is left out (" + shell +
               "), the bored plate holds no part beside the hub (its step at V(64) + V(58) - V(70) = " + Num(beside) +
               " not past the housing's base" +
               (plate ? ", its foot min(V(67), V(31) - V(17)) = " + Num(std::min(r.V(67), y31)) +
                            " above the hub's reach " + Num(reach)
                      : std::string()) +
               "), the seat pieces from x = V(14) + V(58) - V(12) = " + Num(s12) + " to V(14) + V(58) - V(70) = " +
               Num(s70) + " miss the hub from x = " + Num(start) + " to V(14) - V(64) = " + Num(base) +
               ", and the hub's ribs, from V(72) = " + Num(r.V(72)) + " reaching " + Num(reach) +
               " from the axis at the base, stop short of the tapered pieces at V(37) - V(36)/2 = " + Num(inner));
}

std::string gh1::FirstHeadAboveHousing(const RootRequest& r) {
    const double d = r.V(88), y = r.V(87), z = -r.V(86);
    const double top = std::max({r.V(28), r.V(31), r.V(32), r.V(34), r.V(35)}) - r.V(17);
    if (!(y - 0.5 * d > top + kKernelTolerance)) {
        // Below that top, a head that reaches neither the bored plate nor the hub stands on the
        // shell, whose section at the housing's base reaches up to V(31) - V(17) between
        // z = +-V(39)/2 and along its chamfer out to V(35) - V(17) at z = +-V(37)/2: a head clear
        // of that section stands in the air (a shell the housing goes without is its own case).
        auto& request = const_cast<RootRequest&>(r);
        if (!GrooveLeftOut(r).empty() || !ShellStationsFold(r).empty() || !gh1::ShellLeftOut(request).empty() ||
            !FirstHeadOnShellAlone(r, BoredPlateLeftOut(r).empty()) || gh1::DiscMeetsShell(r, y, z, 0.5 * d))
            return {};
        return "at y = V(87) = " + Num(y) + ", z = -V(86) = " + Num(z) + ", V(88) = " + Num(d) +
               " across, it reaches neither the bored plate nor the hub, nor the shell's section, which stands up to "
               "V(31) - V(17) = " +
               Num(r.V(31) - r.V(17)) + " between z = +-V(39)/2 = " + Num(0.5 * r.V(39)) +
               ", its chamfer out to V(35) - V(17) = " + Num(r.V(35) - r.V(17)) +
               " at z = +-V(37)/2 = " + Num(0.5 * r.V(37)) + ": it would stand apart from the housing";
    }
    auto across = [&](double wy, double wz) {
        return std::fabs(y) - 0.5 * d <= 0.5 * wy + kKernelTolerance &&
               std::fabs(z) - 0.5 * d <= 0.5 * wz + kKernelTolerance;
    };
    if (std::hypot(y, z) - 0.5 * d <= 0.5 * r.V(33) + kKernelTolerance ||
        (gh1::RibPlatesLeftOut(r).empty() && (across(r.V(29), r.V(30)) || across(r.V(30), r.V(29)))))
        return {};
    return "at y = V(87) = " + Num(y) + ", V(88) = " + Num(d) + " across, it stands above the housing, which reaches " +
           Num(top) + " at its base (the highest of V(28), V(31), V(32), V(34) and V(35) less V(17) = " + Num(r.V(17)) +
           ")";
}

void gh1::DetailedModel(int32_t* origin, RootRequest& r, const gh1::DetailedWiring& wiring) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    RequireHousingValues(r);
    gh1::RequireFootRibs("IVTAGH1KT1_SOLID11", r);
    RequireShellAndBore(r);
    requireSlotLeavesTaperedPieces("IVTAGH1KT1_SOLID11", r);
    // The simplified model's end face and side plate hole, refused here as in every code.
    gh1::RequireSectionEnds((std::string(r.row->root) + "_SOLID11").c_str(), r);
    // A tab closing along the shell's side leaves the shell out, and the housing is built on
    // without it; otherwise the shell's outline must make a solid.
    const std::string grooveLeftOut = GrooveLeftOut(r);
    const std::string stationsFold = grooveLeftOut.empty() ? ShellStationsFold(r) : std::string();
    const std::string tabAlongSide = !grooveLeftOut.empty()  ? std::string()
                                     : !stationsFold.empty() ? stationsFold
                                                             : ShellLeftOut(r);
    // A side that crosses or touches itself (its chamfer run back over the tabs' stations, no tab
    // in it) has no outline either, as where the stations fold: the housing is built without it.
    const std::string sideCrosses =
        grooveLeftOut.empty() && tabAlongSide.empty() ? ShellSideCrossing(r) : std::string();
    const std::string shellLeftOut = sideCrosses.empty() ? tabAlongSide : sideCrosses;
    if (grooveLeftOut.empty() && shellLeftOut.empty()) RequireShellOutline(r);
    gh1::RequireRibPlatesStart((std::string(r.row->root) + "_SOLID11").c_str(), r);
    std::string footHolesOpen;
    if (wiring.code == 6 || wiring.code == 8) footHolesOpen = RequireFootHoles(r, wiring);
    // The flanged hub (family codes 7 and 8) holds a sleeve in each of its V(95) bolt holes, eleven
    // at most, and its bolt circle needs one.
    if (wiring.code == 7 || wiring.code == 8) {
        const double holes = std::trunc(r.V(95));
        if (!(holes >= 1 && holes <= 11))
            Refuse("IVTAGH1KT1_SOLID11_PART1",
                   "the flange's bolt-hole count V(95) = " + Num(r.V(95)) + " must lie between 1 and 11");
        RequireFlangeHub(r);
    }
    double zero[13] = {};
    // The hub's A4 to A8 (V93 to V97 or zeros), and the housing's A79 to A91 by the wiring.
    double* hub[5];
    for (int i = 0; i < 5; ++i) hub[i] = wiring.hubValues ? v(93 + i) : &zero[i];
    double* tail[13];
    for (int i = 0; i < 13; ++i) tail[i] = wiring.tail[i] != 0 ? v(wiring.tail[i]) : &zero[i];
    const std::string headAbove = FirstHeadAboveHousing(r), secondApart = gh1::SecondPlugApart(r);
    const std::string wedgesTaken = slotTakesWedges(r);
    build3d::buildInSet(r.row->set3d, [&](std::string* missing) {
        const std::string blue = styleText("solid_surface_DeepSkyBlue4"), azure = styleText("solid_surface_Azure3");
        int32_t A = build3d::at(*origin, {0, 0, 0});
        int32_t B = build3d::at(A, {r.V(14) - r.V(64), 0, 0});
        int32_t hubCode = wiring.code, housingCode = wiring.code, second = 0, third = wiring.series, one = 1;
        int32_t hubGroup = IVTAGH1KT1_SOLID11_PART1(&A, v(14), v(16), hub[0], hub[1], hub[2], hub[3], hub[4], v(29),
                                                    v(30), v(33), v(64), v(72), blue.data(), 40, &hubCode, missing);
        if (hubGroup != 0) FIX_ENT(&one, &hubGroup);
        const std::string withoutRibs = gh1::RibPlatesLeftOut(r);
        if (!withoutRibs.empty()) build3d::optionalPiece("the hub's ribs", withoutRibs, [] { return 0; });
        if (!wedgesTaken.empty())
            build3d::optionalPiece("the tapered pieces' wedges in the shell's slot", wedgesTaken, [] { return 0; });
        // Foot holes across a plate's edge, cut as notches, or clear beside it hold no sleeve, and
        // the model goes without those, saying so.
        if (!footHolesOpen.empty())
            build3d::optionalPiece("the red sleeves of the foot holes",
                                   footHolesOpen + ": holes across a plate's edge or clear of it", [] { return 0; });
        if (!grooveLeftOut.empty())
            build3d::optionalPiece(
                "the filleted shell 51, the cylinder 40, chamfered plate 52, end piece 58 and the "
                "shell's slot in the tapered pieces 49 and 50",
                grooveLeftOut, [] { return 0; });
        // Ribs of no taper have flanks square to their base: the tapered pieces' wedges are none,
        // and the model goes without them, saying so.
        if (r.V(71) == 0)
            build3d::optionalPiece("the tapered pieces' wedges", "V(71) = 0: ribs without taper", [] { return 0; });
        // The end pieces 56, 60 and 61 rise from the end face's flanks V(47) to the foot line
        // V(46): where the two meet they have no height, and the model goes without them, saying so.
        if (std::fabs(r.V(46) - r.V(47)) < kKernelTolerance)
            build3d::optionalPiece("the end pieces 56, 60 and 61",
                                   "V(46) = V(47) = " + Num(r.V(47)) + ": end pieces of no height", [] { return 0; });
        // The end pieces 59, 60 and 61 run from the main block's start V(64) halfway to V(65): with
        // the two on one station they have no length, and the model goes without them, saying so.
        if (std::fabs(r.V(64) - r.V(65)) < kKernelTolerance)
            build3d::optionalPiece("the end pieces 59, 60 and 61",
                                   "V(64) = V(65) = " + Num(r.V(65)) + ": end pieces of no length", [] { return 0; });
        // The seat pieces 27, 28, 33, 35 and 37 run from the seat's inner plane V(12) to the bored
        // plate's step V(70), or slope across it: on one station they have no volume, and the model
        // goes without them, saying so.
        if (std::fabs(r.V(12) - r.V(70)) < kKernelTolerance)
            build3d::optionalPiece("the seat pieces 27, 28, 33, 35 and 37",
                                   "V(12) = V(70) = " + Num(r.V(70)) + ": seat pieces of no volume", [] { return 0; });
        // The seat pieces 27, 28 and 37 rise from the hub's top edge V(33)/2 to the bored plate's
        // step V(67): with the two on one height they have no height, and the model goes without
        // them, saying so.
        else if (std::fabs(r.V(67) - 0.5 * r.V(33)) < kKernelTolerance)
            build3d::optionalPiece("the seat pieces 27, 28 and 37",
                                   "V(67) = V(33)/2 = " + Num(r.V(67)) + ": seat pieces of no height",
                                   [] { return 0; });
        // Seat piece 29's shoulder runs from the bored plate's step V(67) to V(69), and the seat
        // pieces 31, 32, 33 and 35 rise across it: with the two on one height they have no volume,
        // and the model goes without them, saying so.
        if (std::fabs(r.V(67) - r.V(69)) < kKernelTolerance)
            build3d::optionalPiece("the seat pieces 31, 32, 33 and 35",
                                   "V(67) = V(69) = " + Num(r.V(69)) + ": seat pieces of no volume", [] { return 0; });
        // The seat pieces 34 and 36 rise from the bored plate's step V(67) to seat piece 29's
        // shoulder V(69) and the seat pieces' top V(18) + V(19): with the shoulder at the top they
        // stand edge-on and have no volume, and the model goes without them, saying so.
        if (std::fabs(r.V(18) + r.V(19) - r.V(67)) >= kKernelTolerance &&
            std::fabs(r.V(18) + r.V(19) - r.V(69)) < kKernelTolerance)
            build3d::optionalPiece("the seat pieces 34 and 36",
                                   "V(69) = V(18) + V(19) = " + Num(r.V(69)) + ": seat pieces of no volume",
                                   [] { return 0; });
        // The seat pieces 31 and 32 stand along the shoulder between seat piece 29's face
        // V(18) + V(19) - V(67) beyond the seat's inner plane and the bored plate's step V(12) - V(70)
        // beyond it: with the two on one station they have no area, and the model goes without them,
        // saying so.
        const double seatFace = r.V(18) + r.V(19) - r.V(67), seatStep = r.V(12) - r.V(70);
        if (std::fabs(r.V(67) - r.V(69)) >= kKernelTolerance && std::fabs(seatFace - seatStep) < kKernelTolerance)
            build3d::optionalPiece("the seat pieces 31 and 32",
                                   "V(18) + V(19) - V(67) = V(12) - V(70) = " + Num(seatStep) +
                                       ": seat pieces of no area",
                                   [] { return 0; });
        // The seat pieces 29, 30, 34 and 36 run from the bored plate's step V(67) to the seat
        // pieces' top V(18) + V(19) (below the step they hang from it): with the two on one height
        // they have no volume, and the model goes without them, saying so.
        if (std::fabs(r.V(18) + r.V(19) - r.V(67)) < kKernelTolerance)
            build3d::optionalPiece("the seat pieces 29, 30, 34 and 36",
                                   "V(67) = V(18) + V(19) = " + Num(r.V(67)) + ": seat pieces of no height",
                                   [] { return 0; });
        // Seat piece 29 runs from its face V(18) + V(19) - V(67) beyond the seat's inner plane to
        // where the chamfered plates meet, V(12) - V(60) beyond it: with the two on one station it
        // has no depth, and the model goes without it, saying so.
        const double face29 = r.V(18) + r.V(19) - r.V(67);
        if (std::fabs(face29) >= kKernelTolerance && std::fabs(face29 - (r.V(12) - r.V(60))) < kKernelTolerance)
            build3d::optionalPiece("the seat piece 29",
                                   "V(18) + V(19) - V(67) = V(12) - V(60) = " + Num(face29) +
                                       ": a seat piece of no depth",
                                   [] { return 0; });
        // The seat pieces 33 and 35 slope from the seat's inner plane V(12) to the bored plate's
        // step V(70) and up seat piece 29's shoulder from V(67) to V(69): a short run under a low
        // shoulder leaves them slivers thinner than the model holds, and the model goes without
        // them, saying so.
        const double seatRun = r.V(12) - r.V(70), shoulderRise = r.V(69) - r.V(67);
        if (std::fabs(seatRun) >= kKernelTolerance && std::fabs(shoulderRise) >= kKernelTolerance) {
            const double wedge =
                gh1::SeatWedgeThickness(seatRun, shoulderRise, r.V(18) + r.V(19) - r.V(67), 0.5 * (r.V(20) - r.V(66)));
            const double thinnest = kThinnestSolidShare * (r.V(14) + r.V(58));
            if (!(wedge > thinnest))
                build3d::optionalPiece("the seat pieces 33 and 35",
                                       "V(12) - V(70) = " + Num(seatRun) +
                                           " under the shoulder V(69) - V(67) = " + Num(shoulderRise) + ": slivers " +
                                           Num(wedge) + " thick on average, below " + Num(thinnest),
                                       [] { return 0; });
        }
        // The end block 54 and its copy 55 run V(17) - V(46) - V(61) along y: of no run they have
        // no volume, and the model goes without them, saying so.
        if (std::fabs(r.V(17) - r.V(46) - r.V(61)) < kKernelTolerance)
            build3d::optionalPiece("the end blocks 54 and 55",
                                   "V(17) = V(46) + V(61) = " + Num(r.V(46) + r.V(61)) + ": end blocks of no depth",
                                   [] { return 0; });
        // Chamfered plate 1 (38) runs from the pocket wall V(14) + V(58) - V(60) back to the groove's
        // end V(80): with the two on one station it has no depth, and the model goes without it,
        // saying so.
        const double pocketWall = r.V(14) + r.V(58) - r.V(60);
        if (grooveLeftOut.empty() && std::fabs(r.V(80) - pocketWall) < kKernelTolerance)
            build3d::optionalPiece("the chamfered plate 38",
                                   "V(80) = V(14) + V(58) - V(60) = " + Num(pocketWall) + ": a plate of no depth",
                                   [] { return 0; });
        // Chamfered plate 3 (53) runs from the groove's end V(80) to the corner blocks' station: on
        // that station it has no depth, closer to it than a solid it is a sliver the model's file
        // does not hold, and the model goes without it, saying so.
        const double cornerStation = r.V(60) - r.V(58) + r.V(14) - r.V(64);
        const double plate3 = std::fabs(r.V(80) - cornerStation);
        if (grooveLeftOut.empty() && plate3 < kKernelTolerance)
            build3d::optionalPiece("the chamfered plate 53",
                                   "V(80) = V(60) - V(58) + V(14) - V(64) = " + Num(cornerStation) +
                                       ": a plate of no depth",
                                   [] { return 0; });
        else if (grooveLeftOut.empty() && !(plate3 > kThinnestSolidShare * (r.V(14) + r.V(58))))
            build3d::optionalPiece("the chamfered plate 53",
                                   "V(80) = " + Num(r.V(80)) + " within " + Num(plate3) +
                                       " of V(60) - V(58) + V(14) - V(64) = " + Num(cornerStation) +
                                       ": a plate thinner than " + Num(kThinnestSolidShare * (r.V(14) + r.V(58))),
                                   [] { return 0; });
        // End piece 56 runs from the main block's start back to the groove's end, V(14) - V(80),
        // end piece 57 from halfway to V(65) back to it: with the groove ending on that station the
        // piece has no length, closer to it than a solid it is a sliver the model's file does not
        // hold, and the model goes without it, saying so.
        const double thinnestEnd = kThinnestSolidShare * (r.V(14) + r.V(58));
        const auto endPieceLeftOut = [&](const char* piece, const std::string& station, double at) {
            const double run = std::fabs(r.V(80) - at);
            if (run > thinnestEnd) return;
            build3d::optionalPiece(piece,
                                   "V(80) = " + Num(r.V(80)) + " at " + station + " = " + Num(at) +
                                       (run < kKernelTolerance ? std::string(": an end piece of no length")
                                                               : ": an end piece thinner than " + Num(thinnestEnd)),
                                   [] { return 0; });
        };
        if (std::fabs(r.V(46) - r.V(47)) >= kKernelTolerance) endPieceLeftOut("the end piece 56", "V(14)", r.V(14));
        endPieceLeftOut("the end piece 57", "(V(65) - V(64))/2 + V(14)", 0.5 * (r.V(65) - r.V(64)) + r.V(14));
        if (!stationsFold.empty() || !sideCrosses.empty())
            build3d::optionalPiece("the housing's filleted shell 51", stationsFold + sideCrosses, [] { return 0; });
        const std::string plateLeftOut = BoredPlateLeftOut(r);
        if (!plateLeftOut.empty()) build3d::optionalPiece("the bored plate 2", plateLeftOut, [] { return 0; });
        // The web pieces 14, 17 and 18 run from the station V(31) to V(32): on one station they have
        // no volume, and the model goes without them, saying so.
        if (std::fabs(r.V(31) - r.V(32)) < kKernelTolerance)
            build3d::optionalPiece("the web pieces 14, 17 and 18",
                                   "V(31) = V(32) = " + Num(r.V(32)) + ": web pieces of no volume", [] { return 0; });
        // The sloped web pieces 15 and 16: a triangle along x whose slope runs from the station V(35)
        // at the inner level V(37)/2 out to the station V(34) at the outer level V(36)/2, swept from
        // V(35) to the station V(31) at V(39)/2. Their thickness is the sweep's share square to the
        // slope: with the three stations on one line they have none, and near it they are slivers
        // thinner than the model's file holds or swept so close along the slope that they come out
        // flat; either way the model goes without them, saying so.
        const double webDy = r.V(34) - r.V(35), webDz = 0.5 * (r.V(36) - r.V(37)), webSy = r.V(31) - r.V(35),
                     webSz = -0.5 * (r.V(37) - r.V(39));
        const double webThickness = gh1::SlopedWebThickness(webDy, webDz, webSy, webSz);
        const double thinnestWeb = kThinnestSolidShare * (r.V(14) + r.V(58));
        if (webThickness > thinnestWeb && gh1::SlopedWebAlongSlope(webDy, webDz, webSy, webSz))
            build3d::optionalPiece("the sloped web pieces 15 and 16",
                                   "their sweep from V(35) = " + Num(r.V(35)) + " to V(31) = " + Num(r.V(31)) +
                                       " at V(39)/2 = " + Num(0.5 * r.V(39)) +
                                       " runs all but along their slope from V(37)/2 = " + Num(0.5 * r.V(37)) +
                                       " to V(34) = " + Num(r.V(34)) + " at V(36)/2 = " + Num(0.5 * r.V(36)) +
                                       ": slivers " + Num(webThickness) + " thick across a sweep of " +
                                       Num(std::hypot(webSy, webSz)),
                                   [] { return 0; });
        if (!(webThickness > thinnestWeb)) {
            const std::string line = "on the line from V(34) = " + Num(r.V(34)) + " to V(31) = " + Num(r.V(31));
            build3d::optionalPiece("the sloped web pieces 15 and 16",
                                   webThickness >= kKernelTolerance
                                       ? "V(35) = " + Num(r.V(35)) + " all but " + line +
                                             " (the levels V(37) = " + Num(r.V(37)) + ", V(36) = " + Num(r.V(36)) +
                                             " and V(39) = " + Num(r.V(39)) + "): slivers " + Num(webThickness) +
                                             " thick, below " + Num(thinnestWeb)
                                       : "V(35) = " + Num(r.V(35)) + " " + line + ": web pieces of no thickness",
                                   [] { return 0; });
        }
        // The web pieces 17 and 18: a triangle from the sloped web's end at x = V(64) + V(58) -
        // V(60) (the station V(34) at V(36)/2, moved by the sweep to V(35)) to the web's ends V(32)
        // there and V(31) at x = 0, rising (V(37) - V(36))/2 across, extruded along x. With a small
        // rise and the web's ends close they are slivers thinner than the model's file holds, and
        // the model goes without them, saying so.
        if (std::fabs(r.V(31) - r.V(32)) >= kKernelTolerance) {
            const double run = r.V(64) + r.V(58) - r.V(60);
            const double sideThickness = gh1::WebSideThickness(run, r.V(32) - r.V(34) - r.V(31) + r.V(35),
                                                               r.V(35) - r.V(34), 0.5 * (r.V(37) - r.V(36)));
            if (!(sideThickness > thinnestWeb))
                build3d::optionalPiece("the web pieces 17 and 18",
                                       "V(31) = " + Num(r.V(31)) + " and V(32) = " + Num(r.V(32)) +
                                           " with V(36) = " + Num(r.V(36)) + " and V(37) = " + Num(r.V(37)) +
                                           " (V(34) = " + Num(r.V(34)) + ", V(35) = " + Num(r.V(35)) + "): slivers " +
                                           Num(sideThickness) + " thick on average, below " + Num(thinnestWeb),
                                       [] { return 0; });
        }
        // The web piece 14 and the sloped web pieces 15 and 16 run V(64) + V(58) - V(60) along x
        // from the housing's base: so short that they are slivers thinner than the model's file
        // holds, the model goes without them, saying so.
        const double frontRun = r.V(64) + r.V(58) - r.V(60);
        const std::string overRun = " over V(64) + V(58) - V(60) = " + Num(frontRun) + ": ";
        if (std::fabs(r.V(31) - r.V(32)) >= kKernelTolerance) {
            const double thickness = gh1::WebThickness(frontRun, r.V(31) - r.V(32), r.V(39));
            if (!(thickness > thinnestWeb))
                build3d::optionalPiece("the web piece 14",
                                       "V(31) = " + Num(r.V(31)) + " to V(32) = " + Num(r.V(32)) + overRun +
                                           "a sliver " + Num(thickness) + " thick on average, below " +
                                           Num(thinnestWeb),
                                       [] { return 0; });
        }
        const double slopedRun = gh1::SlopedWebRunThickness(frontRun, webDy, webDz, webSy, webSz);
        if (webThickness > thinnestWeb && !gh1::SlopedWebAlongSlope(webDy, webDz, webSy, webSz) &&
            !(slopedRun > thinnestWeb))
            build3d::optionalPiece("the sloped web pieces 15 and 16",
                                   "their slope from V(35) = " + Num(r.V(35)) + " to V(34) = " + Num(r.V(34)) +
                                       overRun + "slivers " + Num(slopedRun) + " thick on average, below " +
                                       Num(thinnestWeb),
                                   [] { return 0; });
        // The corner blocks 8 and 10 run V(61) + V(62) - 2 V(63) along y, the blocks 9 and 11
        // V(28) - V(17) - V(62): of no run they have no volume, and the model goes without them,
        // saying so.
        if (std::fabs(r.V(61) + r.V(62) - 2 * r.V(63)) < kKernelTolerance)
            build3d::optionalPiece("the corner blocks 8 and 10",
                                   "V(61) + V(62) = 2 V(63) = " + Num(2 * r.V(63)) + ": corner blocks of no length",
                                   [] { return 0; });
        if (std::fabs(r.V(28) - r.V(17) - r.V(62)) < kKernelTolerance)
            build3d::optionalPiece("the corner blocks 9 and 11",
                                   "V(28) - V(17) = V(62) = " + Num(r.V(62)) + ": corner blocks of no length",
                                   [] { return 0; });
        // The tapered pieces 42 and 44 to 48 run from V(59) to V(58) before the boss end: on one
        // station, or so close that they or their wedges (the run's taper V(71) across, (V(36) -
        // V(37))/2 deep) are thinner than the model's file holds a solid, the model goes without
        // them, saying so.
        const double backRun = std::fabs(r.V(59) - r.V(58));
        const double backWedge = gh1::TaperWedgeThickness(backRun, r.V(71), 0.5 * (r.V(36) - r.V(37)));
        if (!(backRun > thinnestWeb))
            build3d::optionalPiece(
                "the tapered pieces 42 and 44 to 48",
                "|V(59) - V(58)| = " + Num(backRun) + " (V(59) = " + Num(r.V(59)) + ", V(58) = " + Num(r.V(58)) +
                    "): pieces " +
                    (backRun < kKernelTolerance ? std::string("of no length") : "thinner than " + Num(thinnestWeb)),
                [] { return 0; });
        else if (r.V(71) != 0 && !(backWedge > thinnestWeb))
            build3d::optionalPiece("the tapered pieces 42 and 44 to 48",
                                   "|V(59) - V(58)| = " + Num(backRun) + " (V(59) = " + Num(r.V(59)) +
                                       ", V(58) = " + Num(r.V(58)) + ") with the taper V(71) = " + Num(r.V(71)) +
                                       ": wedges " + Num(backWedge) + " thick on average, below " + Num(thinnestWeb),
                                   [] { return 0; });
        // The band between the wedges of the tapered pieces 47 and 48 folds where their fall
        // V(57) - V(56) - V(54) - KT (KT = V(17) + V(18) + V(19) - V(37)/2 + V(27)/2 - V(28)) and
        // the taper (V(59) - V(58)) tan V(71) differ in sign: a triangle of it no thicker than
        // the model's file holds a solid is left out, saying so.
        const double kt = r.V(17) + r.V(18) + r.V(19) - 0.5 * r.V(37) + 0.5 * r.V(27) - r.V(28);
        const double fall = r.V(57) - r.V(56) - r.V(54) - kt;
        const double fold =
            IVTAGH_SOLID_PART5_FOLD_THICKNESS(r.V(59) - r.V(58), fall, kt, 0.5 * (r.V(36) - r.V(37)), r.V(71));
        if (!(backRun > thinnestWeb) || (r.V(71) != 0 && !(backWedge > thinnestWeb))) {
            // The pieces are left out whole.
        } else if (!(fold > thinnestWeb))
            build3d::optionalPiece("a sliver of the tapered pieces 47 and 48",
                                   "V(57) - V(56) - V(54) - KT = " + Num(fall) + " (KT = " + Num(kt) +
                                       ") against (V(59) - V(58)) tan V(71) = " +
                                       Num((r.V(59) - r.V(58)) * std::tan(r.V(71) * kDegToRad)) +
                                       ": the wedges' band folds in a sliver " + Num(fold) +
                                       " thick on average, below " + Num(thinnestWeb),
                                   [] { return 0; });
        // The tapered pieces 41 to 46 stand on ribs whose flanks taper by tan V(71) over their run:
        // on a rib narrower than the two tapers the flanks cross and the band between the wedges
        // folds; a triangle of it no thicker than the model's file holds a solid is left out,
        // saying so.
        const double taper = std::tan(r.V(71) * kDegToRad), depth = 0.5 * (r.V(36) - r.V(37));
        const double ribWidth = r.V(52) + r.V(53), pocketWidth = r.V(56) - r.V(55) - r.V(54);
        const bool backBuilt = backRun > thinnestWeb && (r.V(71) == 0 || backWedge > thinnestWeb);
        const struct {
            const char *pieces, *width;
            double run, w;
            bool built;
        } ribs[] = {{"41 and 43", "V(52) + V(53)", r.V(64) + r.V(58) - r.V(60), ribWidth, frontRunThin(r).empty()},
                    {"42 and 44", "V(52) + V(53)", backRun, ribWidth, backBuilt},
                    {"45 and 46", "V(56) - V(55) - V(54)", backRun, pocketWidth, backBuilt}};
        for (const auto& rib : ribs) {
            const double fold = IVTAGH_SOLID_PART7_FOLD_THICKNESS(rib.run, rib.w, depth, r.V(71));
            if (rib.built && !(fold > thinnestWeb))
                build3d::optionalPiece(std::string("a sliver of the tapered pieces ") + rib.pieces,
                                       std::string(rib.width) + " = " + Num(rib.w) + " against 2 " + Num(rib.run) +
                                           " tan V(71) = " + Num(2 * rib.run * taper) +
                                           ": the flanks cross and the wedges' band folds in a sliver " + Num(fold) +
                                           " thick on average, below " + Num(thinnestWeb),
                                       [] { return 0; });
        }
        // The band between the wedges of the tapered pieces 49 and 50 (X48 = V(64) + V(58) - V(60)
        // along x, from V(35) - V(17) down V(35) - V(17) - V(55) - V(54) and up V(34) - V(35))
        // folds where the two run opposite ways: a triangle of it no thicker than the model's file
        // holds a solid (the fold close to one end) is left out, saying so.
        const double run49 = r.V(64) + r.V(58) - r.V(60), below49 = r.V(35) - r.V(17) - r.V(55) - r.V(54);
        const double fold49 =
            IVTAGH_SOLID_PART6_FOLD_THICKNESS(run49, below49, r.V(34) - r.V(35), 0.5 * (r.V(36) - r.V(37)), r.V(71));
        const std::string frontThin = frontRunThin(r);
        if (!frontThin.empty())
            build3d::optionalPiece("the tapered pieces 41, 43, 49 and 50", frontThin, [] { return 0; });
        else if (!(fold49 > thinnestWeb))
            build3d::optionalPiece("a sliver of the tapered pieces 49 and 50",
                                   "V(35) - V(17) - V(55) - V(54) = " + Num(below49) + " against V(34) - V(35) = " +
                                       Num(r.V(34) - r.V(35)) + " over V(64) + V(58) - V(60) = " + Num(run49) +
                                       ": the wedges' band folds in a sliver " + Num(fold49) +
                                       " thick on average, below " + Num(thinnestWeb),
                                   [] { return 0; });
        // The tapered pieces 47 and 48 rise V(17) + V(18) + V(19) - V(37)/2 + V(27)/2 - V(28) from
        // their station V(28) - V(17): where that rise is none the wedges on it have no height,
        // and the model goes without them, saying so.
        const double rise = r.V(17) + r.V(18) + r.V(19) - 0.5 * r.V(37) + 0.5 * r.V(27) - r.V(28);
        if (std::fabs(rise) < kKernelTolerance)
            build3d::optionalPiece("the wedges of the tapered pieces 47 and 48 on their rise",
                                   "V(17) + V(18) + V(19) + V(27)/2 = V(28) + V(37)/2 = " +
                                       Num(r.V(28) + 0.5 * r.V(37)) + ": wedges of no height",
                                   [] { return 0; });
        return IVTAGH1KT1_SOLID11(
            &B, v(11), v(12), v(13), v(14), v(15), v(17), v(18), v(19), v(20), v(21), v(22), v(23), v(24), v(25), v(26),
            v(27), v(28), v(31), v(32), v(33), v(34), v(35), v(36), v(37), v(38), v(39), v(40), v(41), v(42), v(43),
            v(44), v(45), v(46), v(47), v(48), v(49), v(50), v(51), v(52), v(53), v(54), v(55), v(56), v(57), v(58),
            v(59), v(60), v(61), v(62), v(63), v(64), v(65), v(66), v(67), v(68), v(69), v(70), v(71), v(73), v(74),
            v(75), v(76), v(77), v(78), v(79), v(80), v(81), v(82), v(83), v(84), v(85), v(86), v(87), v(88), v(89),
            v(90), v(91), tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], tail[6], tail[7], tail[8], tail[9],
            tail[10], tail[11], tail[12], blue.data(), 40, azure.data(), 40, &housingCode, &second, &third, missing,
            shellLeftOut, !sideCrosses.empty(), FirstHeadOnShellAlone(r, plateLeftOut.empty()), headAbove, secondApart);
    });
}

void IVTAGH1KT1_VIEW11(int32_t* origin, RootRequest& r) {
    gh1::DetailedModel(origin, r, {0, 1, false, {0, 0, 0, 0, 0, 92}});
}
void IVTAGH6KT1_VIEW11(int32_t* origin, RootRequest& r) {
    gh1::DetailedModel(origin, r, {7, 1, true, {0, 0, 0, 0, 0, 92, 97}});
}

}  // namespace tivrend::ta
