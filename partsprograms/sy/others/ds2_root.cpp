// IVSYDS2KT: the root of the cranked bar and its hand-over to the view routines and 3D drivers.
// Views 3 and 6 share a routine, as do the end views 4 and 5; view 7 is not served.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "ds2.h"
#include "fillet_rules.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "sy_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy {

namespace {

// PartValues: BAR_W 11, BAR_L 12, BEND_X 13, BAR_T 14, CRANK_H 15, CRANK_W 16, HOLE_D 17, END_X 18,
// SCREW_DIST 19, (20 not read), BEND1_RO 21, BEND1_RI 22, BEND2_RI 23, BEND2_RO 24, HOLE_X 25,
// HEAD_H 26, HEAD_D 27.
// What the values keep for the views and model to close, each rule in the views whose drawing or
// building it concerns: the hole and the screw heads narrower than the bar, the raised end above
// the low end (a height within the bar's thickness turns the crank over, in the models and every
// view), and the pieces of some size.
const ValueRule kDs2Rules[] = {
    {11, "the bar's width", '>', "0.001", InViews({1})},
    {13, "the lower bend's start", '>', "0.001", InViews({1})},
    {13, "the lower bend's start", '>', "0", InViews({2})},
    {14, "the bar's thickness", '>', "0.001", InViews({1})},
    {15, "the overall height", '>', "V(14)", InViews({1, 2, 3, 4, 5, 6})},
    {16, "the crank's angle", '>', "0.001", InViews({1})},
    {17, "the hole", '>', "0", InViews({3, 6})},
    {17, "the hole", '>', "0.001", InViews({1})},
    {17, "the hole", '<', "V(11)", InViews({1})},
    {25, "the hole's place", '>', "0.001", InViews({1})},
    {25, "the hole's place", '>', "V(17)/2", InViews({1})},  // the hole within the raised end's plate
    {26, "the screw heads' height", '>', "0", InViews({2, 4, 5})},
    {26, "the screw heads' height", '>', "0.001", InViews({1})},
    {27, "the screw heads", '>', "0", InViews({6})},
    {27, "the screw heads", '>', "0.001", InViews({1})},
    {27, "the screw heads", '<', "V(11)", InViews({1})},
    // The heads' rounding V(27)/10 laps a fifth of itself into their layers, a band above the
    // kernel's tolerance; their socket V(26)/2 deeper than the rounding.
    {27, "the screw heads", '>', "0.05", InViews({1})},
    {26, "the screw heads' height", '>', "0.2 V(27)", InViews({1})},
};

// The crank's slant, (V(15) - V(14))/cos V(16) long on the top face and on the bottom face (the
// simplified model reaches the head height V(26) further down: its bottom slant is longer by
// V(26)/cos V(16)), is rounded at both ends by the bends' fillets, each taking its radius times
// tan(45 - V(16)/2): the two must fit on it (the fillets crossed in the side view and the models).
// A crank angle outside (0, 90) is refused by the routines.
void checkSlantFillets(const Request& r) {
    const double crank = r.V(16);
    if (!(crank > 0 && crank < 90) || !(r.view == 1 || r.view == 2)) return;
    // In exact degrees: fillets that just meet on the slant stay sound.
    const double degree = std::numbers::pi / 180;
    const double take = std::tan((45 - crank / 2) * degree), cosine = std::cos(crank * degree);
    const double top = (r.V(15) - r.V(14)) / cosine / take;
    const bool deeper = r.view == 1 && r.mode == 3;
    const double bottom = top + (deeper ? r.V(26) / cosine / take : 0);
    const char* why = "the bends' fillets on the crank's slant would cross";
    requireFilletsWithin("IVSYDS2KT", 24, r.V(24), "(V(15) - V(14))/(cos V(16) tan(45 - V(16)/2)) - V(22)",
                         top - r.V(22), why);
    requireFilletsWithin("IVSYDS2KT", 23, r.V(23),
                         deeper ? "(V(15) - V(14) + V(26))/(cos V(16) tan(45 - V(16)/2)) - V(21)"
                                : "(V(15) - V(14))/(cos V(16) tan(45 - V(16)/2)) - V(21)",
                         bottom - r.V(21), why);
}

// The low end's faces run from its end to the lower bend: V(13) on the top face, V(13) + tan V(16)
// x (V(14) - the deepening) on the bottom face; each must hold what its fillet takes of it.
void checkLowEndFillets(const Request& r) {
    const double crank = r.V(16);
    if (!(crank > 0 && crank < 90) || r.view != 1) return;
    const double degree = std::numbers::pi / 180;
    const double take = std::tan((45 - crank / 2) * degree), slant = std::tan(crank * degree);
    const bool deeper = r.mode == 3;
    const char* why = "the lower bend's fillets would run past the low end";
    requireFilletsWithin("IVSYDS2KT", 22, r.V(22), "V(13)/tan(45 - V(16)/2)", r.V(13) / take, why);
    requireFilletsWithin("IVSYDS2KT", 21, r.V(21),
                         deeper ? "(V(13) + tan V(16) x (V(14) - V(26)))/tan(45 - V(16)/2)"
                                : "(V(13) + tan V(16) x V(14))/tan(45 - V(16)/2)",
                         (r.V(13) + slant * (r.V(14) - (deeper ? r.V(26) : 0))) / take, why);
}

// At each bend the outer face's fillet stands in from its corner by R (1/cos a - 1) on the bend's
// bisector, a = 45 - V(16)/2, and the inner face's fillet out from its own by r (1/cos a - 1); the two
// corners lie V(14)/cos a apart. An outer radius more than V(14)/(1 - cos a) above the inner one
// crosses the inner face's fillet (the bar's profile runs over itself, as a thin bar does).
void checkBendThickness(const Request& r) {
    const double crank = r.V(16);
    if (!(crank > 0 && crank < 90) || r.view != 1) return;
    const double room = r.V(14) / (1 - std::cos((45 - crank / 2) * std::numbers::pi / 180));
    const struct { int outer, inner; } bends[] = {{21, 22}, {24, 23}};
    for (const auto& b : bends) {
        const double excess = r.V(b.outer) - r.V(b.inner);
        if (excess < room) continue;
        const std::string o = "V(" + std::to_string(b.outer) + ")", i = "V(" + std::to_string(b.inner) + ")";
        Refuse("IVSYDS2KT", "the bend's outer fillet " + o + " = " + Num(r.V(b.outer)) + " must exceed the inner " + i +
                                " = " + Num(r.V(b.inner)) +
                                " by less than V(14)/(1 - cos(45 - V(16)/2)) = " + Num(room) +
                                ": the two fillets would cross in the bar of thickness V(14) = " + Num(r.V(14)));
    }
}

bool ds2HandOver(const Request& r) {
    CheckValueRules("IVSYDS2KT", r.v, r.view, kDs2Rules);
    checkSlantFillets(r);
    checkLowEndFillets(r);
    checkBendThickness(r);
    // The raised end's faces before the hole have some length in every code, as the models build
    // them (the side view and the models shrink the bend's fillets alike to fit on them); a crank
    // angle outside (0, 90) is refused by the routines.
    if (r.V(16) > 0 && r.V(16) < 90)
        Ds2RaisedEndFillets("IVSYDS2KT",
                            {r.V(12), r.V(13), r.V(14), r.V(15), r.V(16), r.V(17), r.V(18), r.V(23), r.V(24), r.V(25)});
    // The heads that reach onto the low end's bottom face (the others are left out in every code).
    const int32_t heads =
        r.V(16) > 0 && r.V(16) < 90
            ? Ds2HeadsOnLowEnd(Ds2LowEndFace(r.V(18), r.V(13), r.V(14), r.V(16), r.V(21)), r.V(19), r.V(27))
            : 3;
    Request c = r;  // the routines take their values by address
    int32_t p = c.point2d, w = c.width, f = c.font, view = c.view;
    double *BAR_W = c.v.at(11), *BAR_L = c.v.at(12), *BEND_X = c.v.at(13), *BAR_T = c.v.at(14);
    double *CRANK_H = c.v.at(15), *CRANK_W = c.v.at(16), *HOLE_D = c.v.at(17), *END_X = c.v.at(18);
    double *SCREW_DIST = c.v.at(19), *BEND1_RO = c.v.at(21), *BEND1_RI = c.v.at(22), *BEND2_RI = c.v.at(23);
    double *BEND2_RO = c.v.at(24), *HOLE_X = c.v.at(25), *HEAD_H = c.v.at(26), *HEAD_D = c.v.at(27);
    switch (c.view) {
    case 1: {
        int32_t o3 = Origin3d();
        if (c.mode == 1)
            IVSYDS2KT_VIEW11(&o3, BAR_W, BAR_L, BEND_X, BAR_T, CRANK_H, CRANK_W, HOLE_D, END_X, SCREW_DIST, BEND1_RO,
                             BEND1_RI, BEND2_RI, BEND2_RO, HOLE_X, HEAD_H, HEAD_D);
        else
            IVSYDS2KT_VIEW13(&o3, BAR_W, BAR_L, BEND_X, BAR_T, CRANK_H, CRANK_W, HOLE_D, END_X, BEND1_RO, BEND1_RI,
                             BEND2_RI, BEND2_RO, HOLE_X, HEAD_H);
        return true;
    }
    case 2:
        IVSYDS2KT_VIEW2(&w, &f, &p, END_X, BAR_T, BEND_X, CRANK_W, BAR_L, HOLE_X, CRANK_H, BEND1_RO, BEND2_RI, BEND2_RO,
                        BEND1_RI, SCREW_DIST, HOLE_D, HEAD_H, HEAD_D, &heads);
        return true;
    case 3:
    case 6:
        IVSYDS2KT_VIEW36(&w, &f, &p, END_X, BAR_W, BAR_L, BEND_X, CRANK_H, BAR_T, CRANK_W, HOLE_X, SCREW_DIST, HOLE_D,
                         HEAD_D, &view, &heads);
        return true;
    case 4:
    case 5: IVSYDS2KT_VIEW45(&w, &f, &p, BAR_W, BAR_T, CRANK_H, HEAD_H, HEAD_D, &view, &heads); return true;
    default: return false;
    }
}

// The information records lie at the lower end of the screw heads, in 2D and 3D.
double ds2InfoOffset(const Request& r) { return -r.V(14) - r.V(26); }

const Family kDs2Family{"IVSYDS2KT ",         27,         {20}, below<ds2InfoOffset>, below<ds2InfoOffset>,
                        bomAt<ds2InfoOffset>, ds2HandOver};

}  // namespace

}  // namespace tivrend::sy

void IVSYDS2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kDs2Family, control, values, texts, status);
}
