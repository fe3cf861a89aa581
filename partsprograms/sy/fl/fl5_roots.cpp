// IVSYFL5KT1 and IVSYFL5KT2: the roots of the intermediate flanges on the flange families' root
// procedure (information records half V11 below the origin). Views 2 and 7 draw the base plate
// with the TU gear units' square flange and the top plate one view level in front of the one
// drawn first; IVSYFL5KT2 draws its left view towards -x under a half turn of the reference
// position. View 1 builds the one model in modes 1 and 3.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "fl5.h"
#include "fl_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

struct Fl5Call {
    Request c;
    int32_t W, F, R;
    explicit Fl5Call(const Request& r) : c(r), W(r.width), F(r.font), R(r.point2d) {}
    double* V(int32_t k) { return c.v.at(k); }
    void basePlate() { Fl5BasePlateView(&W, &F, &R, V(20), V(19), V(21)); }
    // The left view's base plate reaches the larger of the lobe circle and the square on the axes,
    // its top plate the smaller of the corner circle and the square.
    double* plateExtent() {
        extent = std::max(*V(20), *V(19));
        return &extent;
    }
    double* topExtent() {
        top = std::min(*V(11), *V(32));
        return &top;
    }
    // IVSYFL5KT2's left view draws its recess as the cylinder V13 from the spigot's end: where the
    // model's recess, no narrower than the spigot at its mouth V25, ends the spigot in an edge
    // (Fl5SpigotEnd), the view's spigot stands as far and its recess reaches as deep below it.
    double spigotCut() {
        const double end = *V(23) + *V(15);
        return end - Fl5SpigotEnd(end, *V(12), *V(13), *V(25), *V(28));
    }
    double* spigotLength() {
        spigot = *V(15) - spigotCut();
        return &spigot;
    }
    double* recessDepth() {
        recess = *V(28) - spigotCut();
        return &recess;
    }
    double extent = 0, top = 0, spigot = 0, recess = 0;
};

// What each family's values keep for its views and model to close: the part's shape in every code
// (a size one code cannot draw or build is no part), the pieces of some size in the codes that draw
// or build them: the top plate's corner circle between its square and the
// square's diagonal, the spigot around the recesses and inside the top plate, the notch ends
// inside the corner circle (IVSYFL5KT1's slots may open through it and into the bore), the base plate
// thinner than the hub's cylinder is long, and the model's pieces of some size.
const ValueRule kFl5Rules1[] = {
    {11, "the corner circle", '>', "0.001", InViews({2, 7})},
    {12, "the spigot", '>', "0", InViews({2, 7})},
    {12, "the spigot", '>', "0.001", InViews({1})},
    {12, "the spigot", '<', "V(32)"},
    {13, "the recess", '>', "0", InViews({2, 7})},
    {13, "the recess", '<', "V(12)"},
    {14, "the slot ends' outer circle", '>', "0", InViews({2, 7})},
    {14, "the slot ends' outer circle", '>', "0.001", InViews({1})},
    {16, "the top plate", '>', "0.001", InViews({1})},
    {17, "the slots", '>', "0", InViews({2, 7})},
    {17, "the slots", '>', "0.001", InViews({1})},
    {18, "the slot ends' inner circle", '>', "0", InViews({2, 7})},
    {18, "the slot ends' inner circle", '>', "0.001", InViews({1})},
    // The slots run between their ends' circles V(14) and V(18), whichever is the larger
    // (fl5SlotsInOrder).
    {22, "the base plate's thickness", '>', "0.001", InViews({1})},
    {22, "the base plate's thickness", '<', "V(27)"},
    {23, "the top plate's face", '>', "0.001", InViews({1})},
    {24, "the hub", '>', "0.001", InViews({1}), true},
    {25, "the recess at the end face", '>', "0", InViews({2, 7})},
    {27, "the hub's cylinder", '>', "0.001", InViews({1})},
    {30, "the rib", '>', "0.001", InViews({1})},
    {32, "the top plate", '>', "0.001", InViews({2, 7})},
};

// IVSYFL5KT1's slots run along the diagonals from their inner ends' circle V(18) out to their
// outer ends' circle V(14). Given the other way round they are the same slots between the same
// circles, the ends' roles swapped: the checks, the views and the model take the circles in order,
// the messages naming each by the value it came from.
struct Fl5SlotNames {
    const char* outer = "V(14)";
    const char* inner = "V(18)";
};
Request fl5SlotsInOrder(const Request& r, Fl5SlotNames* name) {
    if (r.V(18) == r.V(14))
        Refuse("IVSYFL5KT1", "the slot ends' circles V(18) = " + Num(r.V(18)) + " and V(14) = " + Num(r.V(14)) +
                                 " must differ: the slots between them have no length");
    Request s(r);
    if (r.V(18) > r.V(14)) {
        s.v.set(14, r.V(18));
        s.v.set(18, r.V(14));
        *name = {"V(18)", "V(14)"};
    }
    return s;
}

// IVSYFL5KT1's slots open through the corner arc where their outer ends reach the corner circle
// and end on the spigot where their inner ends reach the bore, but neither end may touch the
// circle it reaches (an opening of no width); an open slot's walls cross the corner arc, not the
// square's edges; a slot ending in the bore reaches out of it, and the bore holds the four slots'
// openings apart.
void checkFl5Slots(const char* family, const Request& r, bool round, const Fl5SlotNames& name) {
    const std::string outer = name.outer, inner = name.inner;
    const double V11 = r.V(11), V12 = r.V(12), V14 = r.V(14), V17 = r.V(17), V18 = r.V(18), V32 = r.V(32);
    const auto touches = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); };
    if (touches(V14 + V17, V11))
        Refuse(family, "the slots' outer ends " + outer + " + V(17) = " + Num(V14 + V17) +
                           " must not touch the corner circle V(11) = " + Num(V11) +
                           ": they lie inside it or open through it");
    // The models' top plate takes the corner circle's arcs by 20 chords per turn, their middles
    // 0.98769 of its radius from the axis: a slot ending inside the circle but past them crosses the
    // plate's outline (the plate was not built). In every code, the part's outline.
    if (!Fl5TopPlateSquare(V11, V32) && V14 + V17 < V11 && !(V14 + V17 < 0.98769 * V11))
        Refuse(family, "the slots' outer ends " + outer + " + V(17) = " + Num(V14 + V17) +
                           " must lie inside the corner circle's 20 chords 0.98769 V(11) = " + Num(0.98769 * V11) +
                           " or open through the circle V(11) = " + Num(V11));
    // A slot inside the corner circle whose end circle, V(14)/2 out along the diagonal, reaches the
    // square's sides V(32)/2 cuts the plate's corner off between them (the plate was not built while
    // the views drew it). In every code.
    if (!round && V14 + V17 < V11 && !(V14 * std::sqrt(0.5) + V17 < V32))
        Refuse(family, "the slots' outer ends " + outer + " = " + Num(V14) + " with V(17) = " + Num(V17) +
                           " inside the corner circle must lie inside the square V(32) = " + Num(V32) +
                           ": V(14) sqrt(1/2) + V(17) = " + Num(V14 * std::sqrt(0.5) + V17) +
                           " reaches its sides and cuts the corner off");
    if (touches(V18 - V17, V12))
        Refuse(family, "the slots' inner ends " + inner + " - V(17) = " + Num(V18 - V17) +
                           " must not touch the bore V(12) = " + Num(V12) +
                           ": they clear it or end on the spigot in it");
    // Inner ends past the corner circle notch the plate's edge with their end circles alone; at or
    // beyond the circle the slots miss the plate.
    if (!(V18 - V17 < V11))
        Refuse(family, "the slots' inner ends " + inner + " - V(17) = " + Num(V18 - V17) +
                           " must lie inside the corner circle V(11) = " + Num(V11) + ": the slots cut the plate");
    const Fl5SlotEnds ends = Fl5SlotEndsOf({V11, V12, V14, V17, V18, V32});
    if (ends.outerOpen && !Fl5TopPlateSquare(V11, V32)) {
        const double half = round ? 45.0 : 45 - std::atan2(std::sqrt(V11 * V11 - V32 * V32), V32) * 180 / M_PI;
        const double opening = std::asin(std::min(1.0, V17 / V11)) * 180 / M_PI;
        if (!(opening < half))
            Refuse(family, "the slots V(17) = " + Num(V17) + " opening through the corner circle V(11) = " + Num(V11) +
                               " must be narrower than the corner arc the square V(32) = " + Num(V32) +
                               " leaves: asin(V(17)/V(11)) = " + Num(opening) + " degrees must be below " + Num(half));
    }
    if (ends.innerOnBore) {
        if (!(V14 > V12))
            Refuse(family, "the slot ends' outer circle " + outer + " = " + Num(V14) +
                               " must be above the bore V(12) = " + Num(V12) +
                               ": the slots ending on the spigot reach out of the bore");
        if (!(V17 < V12 * std::sqrt(0.5)))
            Refuse(family, "the slots V(17) = " + Num(V17) + " ending in the bore V(12) = " + Num(V12) +
                               " must be narrower than V(12) sqrt(1/2) = " + Num(V12 * std::sqrt(0.5)) +
                               ": the bore holds their openings apart");
    }
}

// IVSYFL5KT2's notches run from their round ends, V(14)/2 sin 45 up from the axis, out to the corner
// circle V(11): in the end views between V(13)/2 and V(13)/2 + V(17) from the axis, in the model
// V(17)/2 either side of V(14)/2 sin 45. A round end whose outer side's end lies on or past the
// circle opens through it, the notch keeping its inner side alone: that side's end must lie inside
// the plate (inside the circle, and below the top edge V(32)/2 where the side opens through that
// edge). The model's sector plates split by the bore (Fl5BoreInNotches) keep both sides. Off the
// square plate only, whose own edges bound the notches.
void checkFl5NotchEnds(const char* family, const Request& r) {
    const double R = r.V(11) / 2, n = std::sin(0.785398157) * r.V(14) / 2;
    const bool round = Fl5TopPlateRound(r.V(11), r.V(32));
    const double leg = round ? 0 : std::sqrt(R * R - r.V(32) * r.V(32) / 4);
    struct Side {
        const char* where;
        const char* outer;
        double xOuter;
        const char* inner;
        double xInner;
        bool split;
    };
    const Side sides[] = {{"in the end views", "V(13)/2 + V(17)", r.V(13) / 2 + r.V(17), "V(13)/2", r.V(13) / 2, false},
                          {"in the model", "V(14)/2 sin 45 + V(17)/2", n + r.V(17) / 2, "V(14)/2 sin 45 - V(17)/2",
                           n - r.V(17) / 2, Fl5BoreInNotches(r.V(12), r.V(14), r.V(17))}};
    auto onCircle = [&](double x) { return x < R ? std::sqrt(R * R - x * x) : 0; };
    for (const Side& s : sides) {
        const double bound = onCircle(s.xOuter);
        if (n < bound) continue;
        if (s.split)
            Refuse(family, "the notch ends' circle V(14) = " + Num(r.V(14)) +
                               " must keep the notches' round ends inside the corner circle V(11) = " + Num(r.V(11)) +
                               " where the bore V(12) = " + Num(r.V(12)) + " reaches into them: their outer sides " +
                               s.where + ", at " + s.outer + " = " + Num(s.xOuter) +
                               " from the axis, end at V(14)/2 sin 45 = " + Num(n) +
                               ", which must be below sqrt((V(11)/2)^2 - (" + s.outer + ")^2) = " + Num(bound));
        const double inside = s.xInner < leg ? std::min(onCircle(s.xInner), r.V(32) / 2) : onCircle(s.xInner);
        if (!(n < inside))
            Refuse(family, "the notch ends' circle V(14) = " + Num(r.V(14)) +
                               " must keep the notches' round ends inside the top plate: their outer sides end past "
                               "the corner circle V(11) = " +
                               Num(r.V(11)) + ", and their inner sides " + s.where + ", at " + s.inner + " = " +
                               Num(s.xInner) + " from the axis, end at V(14)/2 sin 45 = " + Num(n) +
                               ", which must be below " + Num(inside) + ", where they meet the plate's edge");
    }
}

// A corner circle no larger than the square V(32) is the round top plate V(11) (a circle cutting
// no corner): on it the ribs, V(29) + V(30) from the axis plane at their outer face, reach its
// edge above the hub's cylinder they stand on (the model sinks them 2 into it). IVSYFL5KT2's
// notches run from V(13)/2 to V(13)/2 + V(17) from the axis in the end views, their outer edges
// inside the plate's edge (V(32)/2, on the round plate V(11)/2); they open through the corner arc
// or, nearer the axis than where the corner circle crosses the top edge, through that edge.
void checkFl5TopPlate(const char* family, const Request& r, bool notches, const Fl5SlotNames& name = {}) {
    const bool round = Fl5TopPlateRound(r.V(11), r.V(32));
    if (round) {
        const double reach = Fl5RibReach(r.V(11), r.V(32), r.V(29), r.V(30));
        if (!(r.V(29) + r.V(30) < r.V(11) / 2 && reach > r.V(24) / 2 - 2))
            Refuse(family,
                   "the ribs' outer faces V(29) + V(30) = " + Num(r.V(29) + r.V(30)) +
                       " must lie inside the round top plate V(11) = " + Num(r.V(11)) +
                       " (no larger than its square V(32) = " + Num(r.V(32)) +
                       "), where its edge stands above the hub's cylinder V(24)/2 - 2 = " + Num(r.V(24) / 2 - 2));
    }
    // The ribs run from the hub's cylinder, V(24)/2 - 2 from the axis, out to the top plate's side
    // (the round plate's edge is checked above): a side at or inside that cylinder leaves them no
    // top edge (their outline crossed itself and the model built no rib).
    if (const double reach = Fl5RibReach(r.V(11), r.V(32), r.V(29), r.V(30)); !round && !(reach > r.V(24) / 2 - 2))
        Refuse(family, "the top plate's side V(32)/2 = " + Num(reach) +
                           " must stand above the hub's cylinder V(24)/2 - 2 = " + Num(r.V(24) / 2 - 2) +
                           ", where the ribs stand on it");
    if (Fl5TopPlateSquare(r.V(11), r.V(32))) {
        // On the square plate the slots' or notches' ends on the diagonal V(14) lie inside its
        // corners: a slot whole, V(17)/2 from both edges; a notch's end below its top edge.
        const double most = notches ? std::sqrt(2.0) * r.V(32) : std::sqrt(2.0) * (r.V(32) - r.V(17));
        if (!(r.V(14) < most))
            Refuse(family, (notches ? std::string("the notch ends' circle V(14) = ")
                                    : "the slot ends' outer circle " + std::string(name.outer) + " = ") +
                               Num(r.V(14)) + " must be below " +
                               (notches ? "sqrt 2 V(32) = " : "sqrt 2 (V(32) - V(17)) = ") + Num(most) +
                               ": the corner circle V(11) = " + Num(r.V(11)) +
                               " reaches the square's corners, and the square alone is the plate");
    }
    if (!notches) {
        checkFl5Slots(family, r, round, name);
        return;
    }
    const double edge = round ? r.V(11) / 2 : r.V(32) / 2, outer = r.V(13) / 2 + r.V(17);
    if (!(outer < edge))
        Refuse(family, "the notches' outer edges V(13)/2 + V(17) = " + Num(outer) +
                           " must lie inside the top plate's " + (round ? "circle V(11)/2 = " : "edge V(32)/2 = ") +
                           Num(edge));
    if (!Fl5TopPlateSquare(r.V(11), r.V(32))) checkFl5NotchEnds(family, r);
}

// A recess wider than the spigot at its mouth ends the spigot in an edge where the cone meets its
// side (Fl5SpigotEnd): above the top plate's face V(23), which the cone would cut into below it,
// in every code (the part's shape).
void checkFl5SpigotEdge(const char* family, const Request& r) {
    if (r.V(25) < r.V(12)) return;
    const double end = r.V(23) + r.V(15), edge = Fl5SpigotEnd(end, r.V(12), r.V(13), r.V(25), r.V(28));
    if (!(edge > r.V(23)))
        Refuse(family, "the recess V(25) = " + Num(r.V(25)) + " at the end face, no narrower than the spigot V(12) = " +
                           Num(r.V(12)) + ", meets the spigot's side at " + Num(edge) +
                           ", where the spigot ends: V(23) + V(15) - V(28) (V(25) - V(12))/(V(25) - V(13)) must be "
                           "above the top plate's face V(23) = " +
                           Num(r.V(23)));
}

bool fl5HandOver1(const Request& given) {
    CheckValueRules("IVSYFL5KT1", given.v, given.view, kFl5Rules1);
    Fl5SlotNames name;
    const Request r = fl5SlotsInOrder(given, &name);
    checkFl5SpigotEdge("IVSYFL5KT1", r);
    checkFl5TopPlate("IVSYFL5KT1", r, false, name);
    Fl5Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    switch (r.view) {
    case 1: {
        int32_t P = Origin3d();
        IVSYFL5KT1_VIEW1(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(18), V(19), V(20), V(21), V(22), V(23),
                         V(24), V(25), V(27), V(28), V(29), V(30), V(32));
        return true;
    }
    case 2:
        k.basePlate();
        RaiseViewValue(r);
        IVSYFL5KT1_VIEW2(&k.W, &k.F, &k.R, V(11), V(13), V(25), V(12), V(18), V(14), V(32), V(17));
        return true;
    case 4:
        IVSYFL5KT1_VIEW4(&k.W, &k.F, &k.R, k.plateExtent(), V(22), V(23), V(16), k.topExtent(), V(12), V(15), V(24),
                         V(27), V(26), V(31), V(29), V(30), V(25), V(28), V(13));
        return true;
    case 7:
        IVSYFL5KT1_VIEW7(&k.W, &k.F, &k.R, V(11), V(13), V(25), V(12), V(18), V(14), V(32), V(17), V(29), V(30));
        RaiseViewValue(r);
        k.basePlate();
        return true;
    default: return false;
    }
}

const ValueRule kFl5Rules2[] = {
    {11, "the corner circle", '>', "0.001", InViews({2, 7})},
    {12, "the spigot", '>', "0", InViews({2, 7})},
    {12, "the spigot", '>', "0.001", InViews({1})},
    {12, "the spigot, through the top plate's square,", '<', "V(32)"},
    {13, "the recess", '>', "0.001", InViews({2, 7})},
    {13, "the recess at its bottom, inside the spigot's wall down to the top plate,", '<', "V(12)"},
    {14, "the notch ends' circle", '>', "0", InViews({2, 7})},
    {14, "the notch ends' circle", '>', "0.001", InViews({1})},
    {16, "the top plate", '>', "0.001", InViews({1})},
    {17, "the notches", '>', "0", InViews({2, 7})},
    {17, "the notches", '>', "0.001", InViews({1})},
    {22, "the base plate's thickness", '>', "0.001", InViews({1})},
    {22, "the base plate's thickness", '<', "V(27)"},
    {23, "the top plate's face", '>', "0.001", InViews({1})},
    {24, "the hub", '>', "0.001", InViews({1}), true},
    {25, "the recess at the end face", '>', "0", InViews({2, 7})},
    {26, "the hub at the top plate", '>', "0.001", InViews({1})},
    {27, "the hub's cylinder", '>', "0.001", InViews({1})},
    {30, "the rib", '>', "0.001", InViews({1})},
    {32, "the top plate", '>', "0.001", InViews({2, 7})},
};

bool fl5HandOver2(const Request& r) {
    CheckValueRules("IVSYFL5KT2", r.v, r.view, kFl5Rules2);
    checkFl5SpigotEdge("IVSYFL5KT2", r);
    checkFl5TopPlate("IVSYFL5KT2", r, true);
    Fl5Call k(r);
    auto V = [&k](int32_t n) { return k.V(n); };
    switch (r.view) {
    case 1: {
        int32_t P = Origin3d();
        IVSYFL5KT2_VIEW1(&P, V(11), V(12), V(13), V(14), V(15), V(16), V(17), V(19), V(20), V(21), V(22), V(23), V(24),
                         V(25), V(26), V(27), V(28), V(29), V(30), V(32));
        return true;
    }
    case 2:
        k.basePlate();
        RaiseViewValue(r);
        IVSYFL5KT2_VIEW2(&k.W, &k.F, &k.R, V(11), V(13), V(25), V(12), V(14), V(32), V(17));
        return true;
    case 4:
        TurnSystem(180, 0, 0);
        IVSYFL5KT2_VIEW4(&k.W, &k.F, &k.R, k.plateExtent(), V(22), V(23), V(16), k.topExtent(), V(12), k.spigotLength(),
                         V(24), V(27), V(26), V(31), V(29), V(30), V(13), k.recessDepth());
        TurnSystem(-180, 0, 0);
        return true;
    case 7:
        IVSYFL5KT2_VIEW7(&k.W, &k.F, &k.R, V(11), V(13), V(25), V(12), V(14), V(32), V(17), V(29), V(30));
        RaiseViewValue(r);
        k.basePlate();
        return true;
    default: return false;
    }
}

const te::Family kFl5Family1 =
    FlFamily("IVSYFL5KT1", 10, 32, {}, FlHalfBelow<11>, FlHalfBelow<11>, FlBomAt<11>, fl5HandOver1);
const te::Family kFl5Family2 =
    FlFamily("IVSYFL5KT2", 10, 32, {}, FlHalfBelow<11>, FlHalfBelow<11>, FlBomAt<11>, fl5HandOver2);

}  // namespace

}  // namespace tivrend::sy

void IVSYFL5KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFl5Family1, control, values, texts, status);
}
void IVSYFL5KT2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFl5Family2, control, values, texts, status);
}
