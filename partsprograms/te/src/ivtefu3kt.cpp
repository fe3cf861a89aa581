// IVTEFU3KT: the family's root and its hand-over to the view routines, each with the values the
// family hands it; view 7 is the side view drawn under a half turn about the vertical through the
// reference point.
#include <cmath>
#include <cstdint>
#include <string>

#include "ivtefu3kt.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "te_root.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::te {

namespace {

// The side view's values; the size-100 form also takes V(78) to V(83). It is also handed the
// foot's and the housing's widths and the holes' spacing across (V(11), V(28), V(36)), where the
// holes lie beside the foot.
Values sideViewValues(const Values& v, bool variant) {
    Values side = v.only({{13, 13},
                          {15, 16},
                          {18, 22},
                          {24, 24},
                          {26, 26},
                          {29, 35},
                          {37, 53},
                          {56, 57},
                          {64, 64},
                          {67, 71},
                          {73, 73},
                          {75, 77}});
    if (variant)
        for (int k = 78; k <= 83; ++k) side.set(k, v(k));
    for (int k : {11, 28, 36}) side.set(k, v(k));
    return side;
}

// Turns the reference position about its y axis by the angle (degrees).
void turnAboutVertical(double angle) {
    int32_t none = 0;
    double r[6] = {0, 0, 0, 0, 0, angle};
    REFPOS(&none, &none, &none, r);
}

constexpr ValueRule kFu3DrawnRules[] = {
    {11, "the foot's width", '>', "0", InViews({3, 4, 5, 6})},
    {17, "the housing top's width at the step", '>', "0", InViews({3}), true},
    {20, "the boss flats' length", '>', "0", InViews({2, 3, 6, 7})},
    {21, "the output shaft's diameter", '>', "0", InViews({4}), true},
    {24, "the slanted foot edge's length", '>', "0", InViews({4})},
    {28, "the housing's width", '>', "0", InViews({3, 4, 5})},
    {35, "the far-end bosses' width", '>', "0", InViews({2, 7})},
    {39, "the housing's length", '>', "0", InViews({2, 7})},
    {57, "the top step's distance behind the face", '>', "0", InViews({2, 3, 7})},
    {61, "the plugs' size", '>', "0", InViews({3, 4})},
    {64, "the foot's thickness", '>', "0", InViews({2, 4, 5, 7})},
    {68, "the housing's height at the face", '>', "0", InViews({4, 5})},
    {70, "the foot holes' diameter", '>', "0", InViews({3, 6})},
};

void fu3CheckDrawnSizes(const char* routine, int view, const Values& v) {
    CheckValueRules(routine, v, view, kFu3DrawnRules);
}

// The ribs of the boss flats' thickness V(20) rise from the flange's circle to the boss's size
// V(19) at the housing face, their edges starting where the flats' lines V(20)/2 aside meet the
// circle: the flats must be shorter than the flange's diameter, and the ribs' corners at the face
// (V(20)/2 aside, V(19)/2 out) must lie outside its circle, else the rib would fall from the
// circle to the face and its profile cross itself. A flange at least as wide as the boss still
// leaves their corners outside: the flange's circle cuts the boss's flats at the face. A flange
// whose circle holds the corners buries the ribs where they start on it: every code leaves them
// out (fu3RibsInFlange). Every code checks it, so that a size gets one answer.
void checkFlangeInBoss(const char* routine, const Values& v) {
    if (fu3RibsInFlange(v) || fu3OutputInHousing(v)) return;
    if (!(v(20) < v(22) && v(22) < std::hypot(v(19), v(20))))
        Refuse(routine,
               "the boss flats V(20) = " + Num(v(20)) + " long must be shorter than the flange's diameter V(22) = " +
                   Num(v(22)) + ", and it less than hypot(V(19), V(20)) = " + Num(std::hypot(v(19), v(20))) +
                   " across the ribs' corners at the boss's size V(19) = " + Num(v(19)) +
                   ": else the ribs would not rise from the flange to the boss (a flange holding their "
                   "corners buries them only standing ahead of the housing face, with the ribs' start V(50) = " +
                   Num(v(50)) + " at or behind its face V(40) - V(41) = " + Num(v(40) - v(41)) + ")");
}

// The band along the slanted foot edge (V(25) = 0: none) is rounded by V(27) at both its corners
// across it: the two fillets meet at its middle at most, or they overlap and the end view's arcs
// end apart. Every code checks it, so that a size gets one answer.
void checkBandFillets(const char* routine, const Values& v) {
    if (v(25) > 0 && !(v(27) <= v(25) / 2))
        Refuse(routine, "the band's fillets V(27) = " + Num(v(27)) + " must be at most V(25)/2 = " + Num(v(25) / 2) +
                            ": the fillets at the band's two corners across it would overlap");
}

// The places along the axis, each from the far end, whose order the part needs; every code checks
// them, so that a size gets one answer.
// - The output flange runs from its face V(41) to the housing face V(39): one at or behind the
//   housing face has no length ahead of it. Without holes (V(73) other than 1) it is the shaft's
//   diameter in both models, and the shaft runs on to the face, the ribs standing on it: every code
//   leaves the flange out (fu3Flanged). The flange with its holes has no such stand-in: the size is
//   refused (the side and plan views' flange line of no length crossed nothing: error 121 in
//   PNTI2E; the simplified model's flange was not built). A housing face at or ahead of the
//   shaft's end leaves no shaft ahead of it either: the output side lies in the housing, and every
//   code leaves it out (fu3OutputInHousing), but for ribs starting ahead of the face, which nothing
//   would carry there.
// - The output shaft runs from its end V(40) to the flange's face V(41): a face at or ahead of the
//   shaft's end leaves the shaft no length, and every code leaves it out (fu3ShaftHasLength).
// - The bands' shaft-side boss runs from the housing face V(39) back to its inner edge V(38): at
//   the face the boss has no length, and ahead of it none on the housing; every code leaves it out
//   (fu3BossAhead). Size 100's side block and side wall start at the inner edge, and ahead of the
//   face they would stand before it, where no housing carries them: that size is refused.
struct AxialOrder {
    int32_t k;
    const char* name;
    bool ahead;  // V(k) ahead of V(of), else at or behind it
    int32_t of;
    const char* ofName;
    const char* why;
};
constexpr AxialOrder kAxialOrders[] = {
    {41, "the output flange's face", true, 39, "the housing face",
     "the flange between them would have no length (with its holes, V(73) = 1, or with the face at or ahead of "
     "the shaft's end V(40) and the ribs' start V(50) ahead of the face, where neither shaft nor flange carries "
     "them)"},
    {38, "the shaft-side boss's inner edge", false, 39, "the housing face",
     "for size 100 (V(75) = 100) the side block and side wall start at it, and ahead of the face they would "
     "stand before it with no housing to carry them"},
};

void checkAxialOrder(const char* routine, const Values& v) {
    for (const AxialOrder& o : kAxialOrders) {
        // A flange without holes of no length is left out, where the shaft runs on to the face
        // (the face beyond the shaft's end: else no shaft stands ahead of it either).
        if (o.k == 41 && v(73) != 1.0 && fu3ShaftAhead(v)) continue;
        // Nor is it with the shaft's end behind the face too: the output side lies in the housing.
        if (o.k == 41 && v(73) != 1.0 && !fu3RibsAhead(v)) continue;
        // The boss's part ahead of the face is left out but for size 100's side block.
        if (o.k == 38 && !sizeHundred(v)) continue;
        const double a = v(o.k), b = v(o.of);
        if (o.ahead ? a > b : a <= b) continue;
        Refuse(routine, std::string(o.name) + " V(" + std::to_string(o.k) + ") = " + Num(a) +
                            " from the far end must lie " + (o.ahead ? "ahead of " : "at or behind ") + o.ofName +
                            " V(" + std::to_string(o.of) + ") = " + Num(b) + ": " + o.why);
    }
}

// The far-end section, from its underside -V(16) to V(13) - V(16) about the axis, stands on the
// housing's far end, from the foot's underside -V(67) to the top V(43) - V(67): the two must meet
// in height (both hold the vertical through the axis), or the section stands apart from the part.
void checkFarEndOnHousing(const char* routine, const Values& v) {
    const double bottom = -v(16), top = v(13) - v(16), underside = -v(67), housingTop = v(43) - v(67);
    if (top < underside || bottom > housingTop)
        Refuse(routine, "the far-end section from -V(16) = " + Num(bottom) + " to V(13) - V(16) = " + Num(top) +
                            " must meet the housing's far end from the foot's underside -V(67) = " + Num(underside) +
                            " to its top V(43) - V(67) = " + Num(housingTop) + ": else it stands apart from it");
}

bool fu3HandOver(const Request& r) {
    int32_t p = r.point2d, w = r.width, f = r.font;
    const std::string routine = "IVTEFU3KT_VIEW" + std::to_string(r.view);
    if (r.view == 4) checkFootEdge(routine.c_str(), r.v);
    if (r.view == 2 || r.view == 4 || r.view == 5 || r.view == 7) checkTapers(routine.c_str(), r.v);
    if (r.view != 1) fu3CheckDrawnSizes(routine.c_str(), r.view, r.v);
    // The simplified model is handed its own values alone: the root checks the part's shape for it.
    if (r.view != 1 || r.mode != 1) checkFu3Shape(r.view != 1 ? routine.c_str() : "IVTEFU3KT_SOLID13", r.v);
    const char* checker = r.view != 1 ? routine.c_str() : r.mode == 1 ? "IVTEFU3KT_SOLID11" : "IVTEFU3KT_SOLID13";
    checkFootEndNotch(checker, r.v);
    checkFootHolesAtCorner(checker, r.v);
    checkFlangeInBoss(checker, r.v);
    checkAxialOrder(checker, r.v);
    checkBandFillets(checker, r.v);
    checkFarEndOnHousing(checker, r.v);
    // The size code and the boss edges' arc the side view and the plans need, and the plugs the
    // detailed model rounds by a tenth of their size: every code checks them, so that a size gets
    // one answer (the side view and the plans check the first two themselves).
    if (r.view == 1 || r.view == 4 || r.view == 5) {
        shaftPieceFactor(checker, r.v);
        if (!(r.V(47) >= r.V(20) / 2))
            Refuse(checker, "the arc term V(47) = " + Num(r.V(47)) + " is less than V(20)/2 = " + Num(r.V(20) / 2));
    }
    if (r.view != 1) RequireFeatureSize(checker, "the plugs' size", 61, r.V(61), 0.1, "their rounded edge");
    if (r.view != 1 || r.mode != 1) checkFu3Thickness(checker, r.v);
    switch (r.view) {
    case 1: {
        int32_t p3 = Origin3d();
        if (r.mode == 1) {
            IVTEFU3KT_VIEW11(&p3, r.v.only({{11, 17}, {19, 36}, {38, 43}, {45, 46}, {50, 50}, {54, 76}, {79, 83}}));
            return true;
        }
        IVTEFU3KT_VIEW13(&p3, r.v.only({{11, 17},
                                        {19, 22},
                                        {28, 28},
                                        {34, 34},
                                        {36, 36},
                                        {38, 43},
                                        {50, 50},
                                        {55, 57},
                                        {59, 73},
                                        {75, 76},
                                        {80, 82}}));
        return true;
    }
    case 2:
        if (sizeHundred(r.v))
            IVTEFU3KT_VIEW2_B(&p, &w, &f, sideViewValues(r.v, true));
        else
            IVTEFU3KT_VIEW27(&p, &w, &f, sideViewValues(r.v, false));
        return true;
    case 3:
        // V(56) and V(68) tell the plan whether the top cuts the boss edges off (no top edges V(17));
        // the sections' tops and the bands' notch (V(13) to V(16), V(29) to V(35), V(43), V(45),
        // V(46), V(67), V(83)) whether the top plug stands on the housing.
        IVTEFU3KT_VIEW3(&p, &w, &f,
                        r.v.only({{11, 17},
                                  {19, 22},
                                  {28, 36},
                                  {38, 43},
                                  {45, 51},
                                  {56, 57},
                                  {61, 63},
                                  {67, 71},
                                  {73, 73},
                                  {75, 76},
                                  {81, 83}}));
        return true;
    case 4:
        // It is also handed the shaft's end and the flange's face (V(40), V(41)): a shaft of no
        // length shows no end circle; and the housing's length and the ribs' start (V(39), V(50)):
        // ribs starting within the housing show no boss.
        IVTEFU3KT_VIEW4(&p, &w, &f,
                        r.v.only({{11, 11},
                                  {17, 33},
                                  {35, 36},
                                  {39, 41},
                                  {45, 46},
                                  {50, 51},
                                  {54, 56},
                                  {58, 61},
                                  {64, 68},
                                  {70, 70},
                                  {72, 75},
                                  {79, 80},
                                  {82, 83}}));
        return true;
    case 5: {
        const Values v = r.v.only(
            {{11, 18}, {28, 36}, {42, 42}, {45, 46}, {51, 51}, {55, 56}, {58, 58}, {64, 64}, {67, 68}, {70, 70}});
        if (sizeHundred(r.v)) {
            Values b = v;
            for (int k : {75, 79, 80, 82, 83}) b.set(k, r.V(k));
            IVTEFU3KT_VIEW5_B(&p, &w, &f, b);
        } else {
            IVTEFU3KT_VIEW5(&p, &w, &f, v);
        }
        return true;
    }
    case 6:
        IVTEFU3KT_VIEW6(&p, &w, &f,
                        r.v.only({{11, 12},
                                  {14, 14},
                                  {19, 22},
                                  {24, 24},
                                  {26, 26},
                                  {28, 28},  // handed over too, where the holes lie beside the foot
                                  {34, 34},
                                  {36, 36},
                                  {39, 42},
                                  {47, 51},
                                  {58, 58},
                                  {69, 71},
                                  {73, 73},
                                  {75, 76}}));
        return true;
    case 7:
        turnAboutVertical(180);
        IVTEFU3KT_VIEW27(&p, &w, &f, sideViewValues(r.v, false));
        turnAboutVertical(-180);
        return true;
    default: return false;
    }
}

double fu3AxisHeight(const Request& r) { return r.V(67); }
double halfFoot(const Request& r) { return 0.5 * r.V(11); }
Offset3d bomPoint(const Request& r) { return {r.V(40) - r.V(42) - r.V(71) - r.V(69), -r.V(67), 0}; }

const Family kFu3Family{"IVTEFU3KT ", 83, {}, fu3AxisHeight, halfFoot, bomPoint, fu3HandOver};

}  // namespace

}  // namespace tivrend::te

void IVTEFU3KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::te::kFu3Family, control, values, texts, status);
}
