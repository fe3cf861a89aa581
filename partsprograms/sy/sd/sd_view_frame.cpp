/*
 * Brackets the drawing of a view between a saved and a restored drawing state, tests its
 * dimensions and draws what lies in front. A view routine builds a ViewFrame, draws its outline
 * and hands the groups to one of the two front functions. These fix the outline on the base level,
 * raise the frame once, add the screws and close the frame themselves, so the caller must not call
 * finish again after them.
 */
#include "sd_view_frame.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "sd.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"
#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::sy::sd {

namespace {
// A count of 0 and no entity list leave the mode as the only thing the call passes on.
void setHidden(int32_t mode) {
    int32_t none = 0;
    HIDENT(&none, nullptr, &mode);
}
}  // namespace

// The old mode has to be read before the new one is set, or finish would restore the view's own
// mode.
ViewFrame::ViewFrame(int32_t W, int32_t F, int32_t hiddenMode) {
    draw2d::setDefaults(F, W);
    GETHID(&saved_);
    setHidden(hiddenMode);
}
void ViewFrame::raise() { draw2d::raiseLevel(1.0); }
// Lowers by one level whether or not raise was called, so each frame needs exactly one raise
// before it. There is no destructor to do this.
void ViewFrame::finish() {
    setHidden(saved_);
    draw2d::raiseLevel(-1.0);
}

void checkSlots(const char* routine, double V17, double V18) {
    // The negated test also refuses a NaN. Slots of width 0 or as wide as the hub pass.
    if (!(V17 >= 0 && V17 <= V18))
        Refuse(routine, "the slots V(17) = " + Num(V17) + " must lie within the hub V(18) = " + Num(V18));
}

void checkEndFace(const char* routine, double V17, double V18, double V19, double V26) {
    checkSlots(routine, V17, V18);
    if (!(V17 <= V19))
        Refuse(routine, "the slots V(17) = " + Num(V17) + " must lie within the jaws V(19) = " + Num(V19));
    if (!(V26 < V18))
        Refuse(routine, "the boss V(26) = " + Num(V26) + " must be narrower than the hub V(18) = " + Num(V18));
}

void checkFootOnHub(const char* routine, const Values& V) {
    // A foot as wide as the hub or wider meets no circle. Slots not within the hub are refused by
    // their own rules first.
    if (!(V(17) < V(18))) return;
    // The foot's width is tested before the height because the leg exists only for V(26) up to
    // V(18). With V(18) = 50 and V(26) = 30 the leg is 20, so V(12) must exceed V(16) + 20.
    static const ValueRule kFootOnHub[] = {{26, "the boss's foot", '<', "V(18)"},
                                           {12, "the height", '>', "V(16) + leg(V(18)/2, V(26)/2)"}};
    CheckValueRules(routine, V, 0, kFootOnHub);
}

void screw(int32_t S, int32_t W, int32_t F, int side, double length, double diameter) {
    if (side > 0)
        CYL_SIDE_VIEW(&S, &W, &F, &length, &diameter);
    else
        CYL_SIDE_VIEW_NEG(&S, &W, &F, &length, &diameter);
}

void sideViewFront(const Values& V, int shift, int32_t R, int side, int32_t B, int32_t outline, int32_t edges,
                   bool ring, int32_t W, int32_t F, ViewFrame& frame, int32_t heads) {
    auto Vs = [&](int k) { return V(k + shift); };
    const double a = V(16) - V(15);
    // Only x changes sign with the side; heights stay as they are.
    auto P = [&](double x, double y) { return draw2d::at(R, side * x, y); };
    if (ring) {
        double a4 = Vs(51), a5 = Vs(52), a6 = Vs(53), a7 = Vs(54), a8 = Vs(55), a9 = Vs(56);
        int32_t at0 = B;
        IVSYVS2KT_VIEW27(&at0, &W, &F, &a4, &a5, &a6, &a7, &a8, &a9);
    }
    draw2d::silhouette(outline);
    draw2d::fixAll({outline, edges});
    frame.raise();
    // Each row's two heads lie behind one another; the fifth screw is head 12 in view 2, head 11 in
    // view 7 (whose value the root hands over in the place of Vs(36)).
    const std::pair<double, int32_t> rows[] = {{Vs(47), headBits({7, 8})},
                                               {Vs(45), headBits({6, 9})},
                                               {-Vs(38), headBits({5, 10})},
                                               {-Vs(46), headBits({3, 4})}};
    // One standing head is enough to draw the row, since the other would cover the same place.
    // With V(16) = 100, V(15) = 20 and Vs(47) = 30 the top row lies at y = 110.
    for (const auto& [y, row] : rows)
        if (heads & row) screw(P(Vs(32), a + y), W, F, side, Vs(58), Vs(59));
    if (Vs(60) >= 60 && anyHeadStands(heads, {side > 0 ? 12 : 11}))
        screw(P(Vs(32), a - Vs(36)), W, F, side, Vs(58), Vs(59));
    frame.finish();
}

void planViewFront(const Values& V, int shift, int32_t R, int view, int32_t B, int32_t C, std::vector<int32_t> groups,
                   bool ring, bool bossStands, int32_t W, int32_t F, ViewFrame& frame, int32_t heads) {
    auto Vs = [&](int k) { return V(k + shift); };
    if (view == 3 && !ring && bossStands) {
        double core = 0.8 * Vs(33), nominal = Vs(33);
        int32_t both = 2, thin = 2, thread = 0, at0 = B;
        THREAD_END_VIEW(&at0, &core, &nominal, &both, &F, &W, &thin, &thread);
        // Joins the groups so that it is fixed with them below. The outline must stay first in the
        // list, as only the front group becomes the silhouette.
        groups.push_back(thread);
    }
    draw2d::centreLine(C, 1.05 * V(23) / 2, 0, 1);
    draw2d::silhouette(groups.front());
    draw2d::fixAll(groups);
    frame.raise();
    // View 6 sees heads 3 and 4 from below, view 3 heads 7 and 8 from above.
    const double y1 = view == 6 ? Vs(40) : Vs(48), y2 = view == 6 ? -Vs(39) : -Vs(49);
    const int h1 = view == 6 ? 3 : 7, h2 = view == 6 ? 4 : 8;
    // Seen from above or below, the two heads lie apart, so each is tested by its own bit, and
    // both are drawn along +x in either view.
    if (anyHeadStands(heads, {h1})) screw(draw2d::at(R, Vs(32), y1), W, F, 1, Vs(58), Vs(59));
    if (anyHeadStands(heads, {h2})) screw(draw2d::at(R, Vs(32), y2), W, F, 1, Vs(58), Vs(59));
    if (view == 3 && ring) {
        double a4 = Vs(51), a5 = Vs(53), a6 = Vs(57);
        int32_t at0 = B;
        IVSYVS2KT_VIEW3(&at0, &W, &F, &a4, &a5, &a6);
    }
    frame.finish();
}

}  // namespace tivrend::sy::sd
