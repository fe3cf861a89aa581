// IVMAWEKT: the root's dispatch and the 3D driver. The views are the shared ones of the
// collar-and-hub shape; the side view with the tab is IVTEW1KT's, which draws the hub on -x, so it
// is drawn in a system turned to bring the hub to +x.
#include "ivmawekt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "build3d.h"
#include "dm_motor3d.h"
#include "dm_motor_root.h"
#include "ivtew1kt_views.h"
#include "ma_shared.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using dm::MotorRequest;

namespace {

// The hub V(11) and the collar V(12) across, the hub V(15) long and the collar the rest of the
// overall length V(13) (none where V(13) is V(15) within the kernel's tolerance); a tab (V(17) and V(18) not 0)
// narrower than the outer of the two. Whether the tab lies buried in the hub: its section, from the axis out to its
// outer edge V(16) - V(11)/2, within the hub's circle (its sides V(18) apart leaving that circle no nearer the axis)
// and its length V(17) from V(14) before the hub's end face within the hub's length V(15). Every code then goes without
// it (the model with a note).
bool checkHub(const char* routine, const Values& v, bool tab) {
    RequireAbove(routine, "the hub's diameter V(11)", v(11), 2 * kKernelTolerance);
    RequireAbove(routine, "the collar's diameter V(12)", v(12), 2 * kKernelTolerance);
    RequireAbove(routine, "the hub's length V(15)", v(15), kKernelTolerance);
    // The collar is the rest of the overall length: none where that length is the hub's.
    if (!(v(13) - v(15) >= -kKernelTolerance))
        Refuse(routine, "the overall length V(13) = " + Num(v(13)) +
                            " must reach the hub's length V(15) = " + Num(v(15)) + ": the collar is the rest");
    if (!tab) return false;
    // The tab's ends are half circles of its width: a radius within the tolerance leaves them no size.
    // Its edges must cross the outer of the hub's and the collar's circles, where the end view's
    // outline leaves that circle; a tab wider than the hub stands on it with its foot on the axis.
    if (!(v(18) > 2 * kKernelTolerance && v(18) < std::max(v(11), v(12))))
        Refuse(routine, "the tab's width V(18) = " + Num(v(18)) + " must be 0 (no tab) or above " +
                            Num(2 * kKernelTolerance) + " and below the larger of the hub's diameter V(11) = " +
                            Num(v(11)) + " and the collar's V(12) = " + Num(v(12)) +
                            ": the end view's outline leaves that circle at the tab's edges");
    if (!(v(17) - v(18) > kKernelTolerance))
        Refuse(routine, "the tab's length V(17) = " + Num(v(17)) + " must exceed its width V(18) = " + Num(v(18)) +
                            ": its ends are half circles of that width");
    if (!(v(16) - v(11) / 2 > kKernelTolerance))
        Refuse(routine, "the tab's radial extent V(16) = " + Num(v(16)) +
                            " must reach beyond the hub's radius "
                            "V(11)/2 = " +
                            Num(v(11) / 2));
    // The tab stands on the hub out to V(16) - V(11)/2 from the axis: its sides V(18) apart must come
    // out of the hub's circle before it ends (the end view draws them from there), else the tab lies
    // within the hub.
    const double reach = v(16) - v(11) / 2,
                 sides = v(18) < v(11) ? std::sqrt(v(11) * v(11) / 4 - v(18) * v(18) / 4) : 0;
    if (!(reach > sides) && v(14) >= 0 && v(14) + v(17) <= v(15)) return true;
    if (!(reach > sides))
        Refuse(routine, "the tab's outer edge V(16) - V(11)/2 = " + Num(reach) +
                            " must lie beyond where its sides V(18) = " + Num(v(18)) +
                            " leave the hub V(11) = " + Num(v(11)) + ", " + Num(sides) +
                            " from the axis: within it the tab lies inside the hub, and there runs past the hub's "
                            "length V(15) = " +
                            Num(v(15)) + " (from V(14) = " + Num(v(14)) + " over V(17) = " + Num(v(17)) + ")");
    return false;
}

bool hubDispatch(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font, view = r.view;
    Values& v = r.v;
    // A tab of no length or no width is no tab; one buried in the hub is left out.
    const bool given = *v.at(17) != 0 && *v.at(18) != 0;
    const bool buried = r.view >= 1 && r.view <= 7 && checkHub(r.view == 1 ? "IVMAWEKT_VIEW1" : "IVMAWEKT", v, given);
    const bool tab = given && !buried;
    // A collar of no length is none: the end views show the hub alone (the side views and the
    // model leave it out by its length).
    const bool collarless = !(v(13) - v(15) > kKernelTolerance);
    double* collar = collarless ? v.at(11) : v.at(12);
    auto plain = [&] { te::IVTEW1KT_VIEW236_B(&o, &w, &f, v.at(11), v.at(12), v.at(13), v.at(15)); };
    auto withTab = [&] {
        te::IVTEW1KT_VIEW236(&o, &w, &f, &view, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17),
                             v.at(18));
    };
    switch (r.view) {
    case 1: {
        int32_t p = dm::Origin3d();
        double noTab = 0;
        if (buried)
            build3d::optionalPiece("the tab",
                                   "its outer edge V(16) - V(11)/2 = " + Num(v(16) - v(11) / 2) +
                                       " lies within the hub V(11) = " + Num(v(11)) +
                                       " where its sides V(18) = " + Num(v(18)) + " leave it: it is buried in the hub",
                                   [] { return 0; });
        if (collarless)
            build3d::optionalPiece("the collar",
                                   "the overall length V(13) = " + Num(v(13)) +
                                       " is the hub's length V(15) = " + Num(v(15)) + ": it has no length",
                                   [] { return 0; });
        IVMAWEKT_VIEW1(&p, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), tab ? v.at(17) : &noTab,
                       v.at(18));
        return true;
    }
    case 2:
        if (tab)
            Turned(180, 0, withTab);
        else
            plain();
        return true;
    case 3:
    case 6:
        if (tab)
            Turned(180, 180, withTab);
        else
            plain();
        return true;
    case 4: te::IVTEW1KT_VIEW45_B(&o, &w, &f, &view, v.at(11), collar); return true;
    case 5:
        if (tab)
            IVMAWEKT_VIEW5(&o, &w, &f, v.at(11), collar, v.at(16), v.at(18));
        else
            te::IVTEW1KT_VIEW45_B(&o, &w, &f, &view, v.at(11), collar);
        return true;
    case 7: Turned(180, 0, plain); return true;
    default: return false;
    }
}

}  // namespace

void IVMAWEKT_VIEW1(int32_t* origin, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                    double* V17, double* V18) {
    dm::OpenSet("IVMAWEKT ");
    int32_t q = build3d::at(*origin, {0, 0, 0});
    std::string style = DetailStyle("solid_surface_Azure3");
    const int32_t m = IVTEW1KT_SOLID11(&q, V11, V12, V13, V14, V15, V16, V17, V18, style.data(), 40);
    dm::Rotate(m, q, 180, 0, 0);
    dm::FixAndClose({m});
}

}  // namespace tivrend::ma

void IVMAWEKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMAWEKT", control, values, texts, status, nullptr, tivrend::ma::hubDispatch);
}
