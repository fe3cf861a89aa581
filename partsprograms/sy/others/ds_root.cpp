// IVSYDSKT: the root of the hub with arm and its hand-over to the view routines and 3D models. It
// sets the hidden-line mode and raises the view value while the part is drawn (both put back on
// every path), turns the reference position by half a turn for views 2 and 5, and refuses the
// values that the view or model asked for cannot take before anything of it is drawn.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ds.h"
#include "ds_fork.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "sy_root.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy::ds {

namespace {

// PartValues 11 to 37 in the order of the family's values.
Values valuesOf(const Request& r) {
    return {r.V(11), r.V(12), r.V(13), r.V(14), r.V(15), r.V(16), r.V(17), r.V(18), r.V(19),
            r.V(20), r.V(21), r.V(22), r.V(23), r.V(24), r.V(25), r.V(26), r.V(27), r.V(28),
            r.V(29), r.V(30), r.V(31), r.V(32), r.V(33), r.V(34), r.V(35), r.V(36), r.V(37)};
}

// Half a turn of the reference position in the drawing plane, or back.
void turn(double degrees) {
    int32_t none = 0;
    double reals[6] = {0, 0, 0, degrees, 0, 0};
    REFPOS(&none, &none, &none, reals);
}

// What the values keep against each other for the views and models to close, each rule in the
// views that draw what it is about: the cross bore lies in the arm plate (from WEB_X to the arm's
// end) and within the arm's height, the arm's root lies beyond the hub, the web's rims
// before the arm's root, the screw heads narrower than the hub's radius.
const ValueRule kDsRules[] = {
    // The arm's root lies within the hub's height: the top view divides by V(16) - V(13), the front
    // views' flanks run from the root to the hub (at V(16) they are none).
    {13, "the arm's height", '<', "V(16)"},
    {13, "the arm's height", '>', "0.001", InViews({1})},
    {13, "the arm's height", '>', "0", InViews({2, 4, 7})},
    {14, "the cross bore", '>', "0.001", InViews({1})},
    {14, "the cross bore", '>', "0", InViews({3})},
    {14, "the cross bore", '<', "V(13)"},
    {15, "the arm's thickness", '>', "0.001", InViews({1})},
    {15, "the arm's thickness", '>', "0", InViews({3, 4, 5})},
    {18, "the screws' pitch circle", '>', "0", InViews({2})},
    {19, "the hub's bore", '>', "0.001", InViews({1}), true},
    {19, "the hub's bore", '>', "0", InViews({2, 7})},
    // The arm's root and the web's rims, which the front views and the models build, hold in every
    // view, so that a size one of them cannot take is refused by all.
    {20, "the arm's root", '>', "V(16)/2"},
    // The arm runs from its root on to its end face: an end at the root or before it leaves the arm's
    // edge from the root to the end no length, or turns it back over the flanks (the front views
    // failed to round the end's corner, naming no value; the models' flanks stood past the end).
    {12, "the arm's end", '>', "V(20)"},
    {21, "the web's rim at the faces", '<', "V(20)"},
    {22, "the web's rim in the middle", '<', "V(20)"},
    {27, "the spigot", '>', "0.001", InViews({1})},
    // The spigot stands round the hub's bore: one no wider than the bore is not there (the models
    // refused it while the views drew it).
    {27, "the spigot", '>', "V(19)", InViews({2, 3, 4, 5, 7})},
    {28, "the hub's length", '>', "0.001", InViews({1})},
    {28, "the hub's length", '>', "0", InViews({4, 5})},
    {30, "the spigot's length", '>', "0.001", InViews({1}), true},
    {31, "the flanks", '>', "0.001", InViews({1})},
    {31, "the flanks", '>', "0", InViews({7})},
    {35, "the screw heads' height", '>', "0.001", InViews({1})},
    {36, "the screw heads", '>', "0.001", InViews({1})},
    {36, "the screw heads", '>', "0", InViews({2})},
    {36, "the screw heads", '<', "V(16)/2", InViews({1})},
    // The heads' rounding V(36)/10 laps a fifth of itself into their layers, a band above the
    // kernel's tolerance; their socket V(35)/2 deeper than the rounding.
    {36, "the screw heads", '>', "0.05", InViews({1})},
    {35, "the screw heads' height", '>', "0.2 V(36)", InViews({1})},
    {37, "the arm's end height", '>', "0", InViews({2, 7})},
};

const ValueRule kDsModelArmRules[] = {
    // The spigot around the hub's bore: a narrower one crossed the hub's section (the hub and the
    // web were not built).
    {27, "the spigot", '>', "V(19)", InViews({1})},
};

// The simplified model bores the spigot and the hub alike (the detailed model's end faces keep the
// bore inside the hub): a bore of some size lies within the hub, and the spigot's rule
// (kDsModelArmRules) keeps it within the spigot, as in every other code.
const ValueRule kDs13Rules[] = {
    {19, "the hub's bore", '<', "V(16)", InViews({1}), true},
};

// A web's rim within the hub V(16) leaves the web inside it (the front views' window reaches the
// hub's circle); the coloured model's web, its rim at 0.95 of the rim's radius, stands on the bore
// V(19). Every code checks it after its own rules on the bore.
const ValueRule kDsWebRules[] = {
    {21, "the web's rim at the faces", '>', "0.5263158 V(19)"},
    {22, "the web's rim in the middle", '>', "0.5263158 V(19)"},
};

// What the geometry needs of the rules on the arm's root, the web's rims and the spigot, added to
// their refusals in every code.
struct Why {
    int32_t k;
    const char* bound;
    const char* why;
};
const Why kDsWhy[] = {
    {20, "V(16)/2",
     "the flanks run along the tangents from the arm's root to the hub's circle, and a root within "
     "the hub has none"},
    {21, "V(20)",
     "the window lies on the flanks between the web's rim and the arm's root, and a rim at the root or "
     "past it meets the flanks beyond their end"},
    {22, "V(20)",
     "the window lies on the flanks between the web's rim and the arm's root, and a rim at the root or "
     "past it meets the flanks beyond their end"},
    {21, "0.5263158 V(19)", "the coloured model's web reaches from the bore V(19)/2 out to 0.95 of its rim"},
    {22, "0.5263158 V(19)", "the coloured model's web reaches from the bore V(19)/2 out to 0.95 of its rim"},
    {27, "V(19)", "the spigot is a ring round the hub's bore V(19), and one no wider than the bore has no wall"},
};

// The family's rules, one at a time, each refusal saying what the geometry needs where kDsWhy has it.
void checkRules(const Request& r, std::span<const ValueRule> rules) {
    for (const ValueRule& rule : rules) {
        try {
            CheckValueRules("IVSYDSKT", r.v, r.view, std::span(&rule, 1));
        } catch (const PartFault& refused) {
            for (const Why& w : kDsWhy)
                if (w.k == rule.k && std::string_view(w.bound) == rule.bound)
                    throw PartFault(std::string(refused.what()) + ": " + w.why);
            throw;
        }
    }
}

// The cross bore lies in the arm plate and through its thickness in every code: the views drew a
// bore off the arm that the models refused. Past the arm's end it makes an open fork while it
// reaches into the arm; wholly past it, it cuts nothing (boreMissesArm). The plate starts at V(26),
// or at the flanks' inner end corners where V(26) lies at them or past them. Checked in every code
// before the family's rules.
const ValueRule kDsBoreRule{11, "the cross bore's place", '>', "V(26) + V(14)/2"};
void checkBorePlace(const Request& r, const Values& v) {
    if (v.WEB_X == r.V(26)) return checkRules(r, std::span(&kDsBoreRule, 1));
    if (r.V(11) > v.WEB_X + r.V(14) / 2) return;
    Refuse("IVSYDSKT", "the cross bore's place V(11) = " + Num(r.V(11)) +
                           " must be above the arm plate's start + V(14)/2 = " + Num(v.WEB_X + r.V(14) / 2) +
                           ": the plate starts at the flanks' inner end corners, V(31) times the sine of the "
                           "flank angle before the arm's root V(20), where V(26) lies at them or past them, and "
                           "a bore before it would lie in the window");
}

// The cross bore runs through the arm's height inside its thickness, off each face by more than
// the kernel's tolerance (a wider one crossed the models' plate outline: the arm was not built).
// Checked in every code after the family's rules.
void checkBoreInArm(const Request& r) {
    if (r.V(15) > r.V(14) + 2 * kKernelTolerance) return;
    Refuse("IVSYDSKT", "the arm's thickness V(15) = " + Num(r.V(15)) +
                           " must be above V(14) + 0.002 = " + Num(r.V(14) + 2 * kKernelTolerance) +
                           ": the cross bore V(14) runs through the arm's height within its thickness, and one as "
                           "thick as the arm would cut the arm's end off");
}

bool handOver(const Request& r) {
    // The detailed model's own checks come first: they name the hub's and flanks' rules.
    // End faces wider than the hub are the hub's own: a chamfer of no depth is a plain edge, in
    // every view and model alike.
    const Values given = valuesOf(r);
    Values v = given;
    v.HUB_DC = std::min(given.HUB_DC, given.HUB_D);
    // A cylindrical band HUB_LC as long as the hub HUB_L or longer leaves the chamfers no length:
    // the hub's ends are plain edges, as are the flanks' and the web's that follow them.
    if (!(given.HUB_L - given.HUB_LC > 2 * kKernelTolerance)) v.HUB_LC = given.HUB_L;
    // The arm plate closes the window and narrows to the arm's thickness at the root, over the
    // flanks' slanted ends: a start V(26) past their inner corners (at the root or beyond it) would
    // leave it touching them along an edge or apart from them. It then starts at those corners, and
    // the window ends there, on the flanks' ends.
    v.WEB_X = plateStart(v);
    if (!(r.view == 1 && r.mode == 1)) {
        checkBorePlace(r, v);
        checkRules(r, kDsRules);
        checkBoreInArm(r);
        checkFork(v);
        checkTopViewChamfer(v);
        if (r.view != 1) checkRules(r, kDsWebRules);
    }
    const int32_t W = r.width, F = r.font, O = r.point2d;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            checkScrewCountForModel(v);
            checkFlankTangent(v, "IVSYDSKT_SOLID11");
            checkHubEndFaces(given, "IVSYDSKT_VIEW11");
            checkBorePlace(r, v);
            checkRules(r, kDsRules);
            checkBoreInArm(r);
            checkFork(v);
            checkTopViewChamfer(v);
            checkRules(r, kDsModelArmRules);
            checkRules(r, kDsWebRules);
            model11(Origin3d(), v);
        } else {
            checkFlankTangent(v, "IVSYDSKT_SOLID13");
            checkRules(r, kDs13Rules);
            checkRules(r, kDsModelArmRules);
            checkRules(r, kDsWebRules);
            checkHubEndFaces(given, "IVSYDSKT_SOLID13");
            model13(v);
        }
        return true;
    case 2:
        checkScrewCountForFrontView(v);
        checkHubEndFaces(given, "IVSYDSKT_VIEW27");
        turn(180.0);
        view27(W, F, O, v, 2);
        turn(-180.0);
        view2Screws(W, F, O, v);
        return true;
    case 3:
        checkHubEndFaces(given, "IVSYDSKT_VIEW3");
        view3(W, F, O, v);
        return true;
    case 4:
        checkHubEndFaces(given, "IVSYDSKT_VIEW45");
        view45(W, F, O, v, 4, r.viewValueAdded);
        return true;
    case 5:
        checkHubEndFaces(given, "IVSYDSKT_VIEW45");
        turn(180.0);
        view45(W, F, O, v, 5, r.viewValueAdded);
        turn(-180.0);
        return true;
    case 7:
        checkHubEndFaces(given, "IVSYDSKT_VIEW27");
        view27(W, F, O, v, 7);
        return true;
    default: return false;
    }
}

double hubEdge(const Request& r) { return -0.5 * r.V(16); }
double armFace(const Request& r) { return -0.5 * r.V(15); }

const Family kFamily{"IVSYDSKT  ",
                     37,
                     {},
                     below<hubEdge>,
                     below<armFace>,
                     bomAt<hubEdge>,
                     handOver,
                     HiddenLineSetUp::afterReferencePoint};

}  // namespace

}  // namespace tivrend::sy::ds

void IVSYDSKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::ds::kFamily, control, values, texts, status);
}
