// IVMATGKT: the root's dispatch and the 2D views.
#include "ivmatgkt.h"

#include "dm_motor_root.h"
#include "draw2d.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;
using dm::MotorRequest;

namespace {

// Draws a stepped pin in side and end views and routes the 3D request to its driver. The root
// hands the dispatch to the motor frame; the dispatch checks the values before it draws, and
// returns false for a view or mode it does not serve. The 2D views close the outer outline as one
// group, make the silhouette from it, then collect inner edges and centre lines in a second group
// and fix both together.
constexpr int32_t kHiddenFont = 4;

// The pin's shank V(11) and collar V(12) across, the collar V(13) long and the shank beyond it to the
// overall length V(15), each above the kernel's tolerance; the fillet of the shank's end V(14) at
// most the shank's radius and its length (0 leaves the edge sharp).
void checkSteppedPin(const char* routine, const Values& v) {
    RequireAbove(routine, "the shank's diameter V(11)", v(11), 2 * kKernelTolerance);
    RequireAbove(routine, "the collar's diameter V(12)", v(12), 2 * kKernelTolerance);
    RequireAbove(routine, "the collar's length V(13)", v(13), kKernelTolerance);
    if (!(v(15) - v(13) > kKernelTolerance))
        Refuse(routine,
               "the overall length V(15) = " + Num(v(15)) + " must exceed the collar's length V(13) = " + Num(v(13)));
    // The strict limits leave a straight piece between the two fillets of the end face and on the
    // shank's sides. With V(11) = 20, V(13) = 5 and V(15) = 13 the shank is 8 long, so V(14) must
    // stay below 8 although the radius is 10. The negated test refuses NaN as well.
    if (!(v(14) >= 0 && v(14) < v(11) / 2 && v(14) < v(15) - v(13)))
        Refuse(routine, "the end fillet V(14) = " + Num(v(14)) +
                            " must be 0 (a sharp edge) or below the shank's radius "
                            "V(11)/2 = " +
                            Num(v(11) / 2) + " and its length V(15) - V(13) = " + Num(v(15) - v(13)));
}

bool steppedPinDispatch(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font, view = r.view;
    Values& v = r.v;
    // View 1 in mode 2 skips the check because the switch below turns it away undrawn.
    if ((r.view == 1 && r.mode != 2) || r.view == 2 || r.view == 4 || r.view == 5)
        checkSteppedPin(r.view == 1 ? "IVMATGKT_SOLID1" : "IVMATGKT", v);
    switch (r.view) {
    case 1: {
        if (r.mode == 2) return false;
        int32_t p = dm::Origin3d();
        IVMATGKT_VIEW1(&p, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15));
        return true;
    }
    // The side view takes collar before shank and length before fillet, unlike the model; all are
    // double pointers, so a swapped pair would still compile.
    case 2: IVMATGKT_VIEW2(&w, &f, &o, v.at(12), v.at(13), v.at(11), v.at(15), v.at(14)); return true;
    case 4:
    case 5: IVMATGKT_VIEW45(&w, &f, &o, v.at(12), v.at(11), &view); return true;
    default: return false;
    }
}

}  // namespace

void IVMATGKT_VIEW2(int32_t* width, int32_t* font, int32_t* origin, double* D, double* lc, double* d, double* l,
                    double* r) {
    setDefaults(*font, *width);
    const int32_t o = *origin;
    const int32_t k1 = at(o, 0, *D / 2), k2 = at(o, *lc, *D / 2), k3 = at(o, *lc, *d / 2), k4 = at(o, *l, *d / 2),
                  k5 = at(o, *l, -*d / 2), k6 = at(o, *lc, -*d / 2), k7 = at(o, *lc, -*D / 2), k8 = at(o, 0, -*D / 2),
                  k9 = at(o, -3, 0), k10 = at(o, *l + 3, 0);
    const int32_t outline = openGroup();
    const std::vector<int32_t> lines = closedLines({k1, k2, k3, k4, k5, k6, k7, k8});
    fillet(lines[2], lines[3], *r);
    fillet(lines[3], lines[4], *r);
    closeGroup(outline);
    silhouette(contour(outline));
    const int32_t inner = openGroup();
    // The outline leaves the collar's face open between k3 and k6; this edge closes it, and must
    // come before the switch to the centre line's font.
    line(k3, k6);
    setDefaults(kCentreFont, kCentreWidth);
    line(k9, k10);
    closeGroup(inner);
    fixAll({outline, inner});
}

void IVMATGKT_VIEW45(int32_t* width, int32_t* font, int32_t* origin, double* D, double* d, int32_t* view) {
    setDefaults(*font, *width);
    const int32_t o = *origin, e0 = at(o, 0, 0), n = normalAt(e0);
    const CrossEnds ends = crossEnds(o, *D);
    const int32_t collar = openGroup();
    circle(*D / 2, n);
    closeGroup(collar);
    silhouette(contour(collar));
    const int32_t inner = openGroup();
    // View 5 keeps the font and width set at the start, so only view 4 shows the shank's circle as
    // hidden.
    if (*view == 4) setDefaults(kHiddenFont, kCentreWidth);
    circle(*d / 2, n);
    setDefaults(kCentreFont, kCentreWidth);
    line(ends.left, ends.right);
    line(ends.top, ends.bottom);
    closeGroup(inner);
    fixAll({collar, inner});
}

}  // namespace tivrend::ma

void IVMATGKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMATGKT", control, values, texts, status, nullptr, tivrend::ma::steppedPinDispatch);
}
