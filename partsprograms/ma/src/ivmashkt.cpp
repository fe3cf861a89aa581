// IVMASHKT: the root's dispatch and the 2D views.
#include "ivmashkt.h"

#include <algorithm>
#include <cmath>

#include "dm_motor_root.h"
#include "draw2d.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;
using dm::MotorRequest;

namespace {

bool domedCapDispatch(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font, view = r.view;
    Values& v = r.v;
    // The views draw the cylinder's outline and its circle: a diameter of no size leaves them none.
    if (r.view == 2 || r.view == 4 || r.view == 5)
        RequireAbove("IVMASHKT", "the cylinder's diameter V(11)", v(11), 2 * kKernelTolerance);
    switch (r.view) {
    case 1: {
        int32_t p = dm::Origin3d();
        IVMASHKT_VIEW1(&p, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16));
        return true;
    }
    case 2: IVMASHKT_VIEW2(&o, &w, &f, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16)); return true;
    case 4:
    case 5:
        // The end views draw no dome, but refuse the one the other codes cannot close, for one answer.
        DomeHeight("IVMASHKT_VIEW45", v(11), v(16));
        IVMASHKT_VIEW45(&o, &w, &f, &view, v.at(11), v.at(12), v.at(13));
        return true;
    default: return false;
    }
}

}  // namespace

double DomeHeight(const char* routine, double V11, double V16) {
    if (!(V16 >= V11 / 2))
        Refuse(routine, "the dome radius V(16) = " + Num(V16) + " is below V(11)/2 = " + Num(V11 / 2) +
                            ": the dome cannot close the cylinder");
    return V16 - std::sqrt(V16 * V16 - V11 / 2 * (V11 / 2));
}

bool TabsStandApart(double V11, double V12, double V13, double V14) {
    if (V13 == 0 || V14 == 0 || !(V13 < V12)) return false;
    return std::sqrt(V12 / 2 * (V12 / 2) - V13 / 2 * (V13 / 2)) > V11 / 2 - kKernelTolerance;
}

double TabSideReach(const char* routine, double V12, double V13) {
    if (!(V13 < V12))
        Refuse(routine, "the tab width V(13) = " + Num(V13) + " is not below the tab circle V(12) = " + Num(V12) +
                            ": the tab's sides miss the circle");
    return std::sqrt(V12 / 2 * (V12 / 2) - V13 / 2 * (V13 / 2));
}

void IVMASHKT_VIEW2(int32_t* origin, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                    double* V15, double* V16) {
    const double h = DomeHeight("IVMASHKT_VIEW2", *V11, *V16), q = TabSideReach("IVMASHKT_VIEW2", *V12, *V13);
    setDefaults(*font, *width);
    const int32_t o = *origin;
    // Tabs standing apart from the cylinder are left out: the cylinder and its dome alone.
    const bool tabs = !TabsStandApart(*V11, *V12, *V13, *V14);
    const double back = tabs ? *V14 : 0, length = back + *V15 + h;
    const int32_t a = at(o, -back, 0), d = at(o, *V15 + h, 0), c = at(o, -back + length / 2, 0);
    const int32_t p1 = at(o, *V15, *V11 / 2), p2 = at(o, 0, *V11 / 2), p3 = at(o, 0, *V12 / 2),
                  p4 = at(o, -*V14, *V12 / 2), p5 = at(o, -*V14, q), p6 = at(o, 0, q), p7 = at(o, 0, *V13 / 2),
                  p8 = at(o, -*V14, *V13 / 2);
    const int32_t axis = line(a, d);
    const int32_t p8m = mirror(p8, axis), p7m = mirror(p7, axis), p6m = mirror(p6, axis), p5m = mirror(p5, axis),
                  p4m = mirror(p4, axis), p3m = mirror(p3, axis), p2m = mirror(p2, axis), p1m = mirror(p1, axis);
    const int32_t outline = openGroup();
    if (tabs)
        polygon({p1, p2, p3, p4, p5, p6, p7, p8, p8m, p7m, p6m, p5m, p4m, p3m, p2m, p1m});
    else
        polygon({p1, p2, p2m, p1m});
    arcThrough(p1m, d, p1);
    closeGroup(outline);
    const int32_t edges = openGroup();
    if (tabs) line(p3, p6);
    if (tabs) line(p6m, p3m);
    line(p1m, p1);
    if (tabs) line(p7, p7m);
    closeGroup(edges);
    centreLine(c, 1.1 * length / 2, 0, 1);
    silhouette(outline);
    fixAll({outline, edges});
}

void IVMASHKT_VIEW45(int32_t* origin, int32_t* width, int32_t* font, int32_t* view, double* V11, double* V12,
                     double* V13) {
    TabSideReach("IVMASHKT_VIEW45", *V12, *V13);
    // The construction lines of the tabs' sides reach the cylinder's circle, or the tabs' circle
    // where that is the larger: their crossings with the tabs' circle lie on them.
    const double r = *V11 / 2, s = *V13 / 2, reach = std::max(r, *V12 / 2);
    setDefaults(*font, *width);
    const int32_t o = *origin, v = normalAt(o);
    const int32_t vertical = line(at(o, 0, r), at(o, 0, -r));
    const int32_t right = at(o, r, 0), horizontal = line(right, mirror(right, vertical));
    const int32_t c = circle(*V12 / 2, v);
    const int32_t x1 = crossing(line(at(o, s, 0), at(o, s, reach)), c),
                  x2 = crossing(line(at(o, 0, s), at(o, reach, s)), c);
    // Each corner's images: across the vertical axis (-,+), then across the horizontal one.
    const int32_t x1a = mirror(x1, vertical), x2a = mirror(x2, vertical), x2b = mirror(x2a, horizontal),
                  x1b = mirror(x1a, horizontal), x1c = mirror(x1, horizontal), x2c = mirror(x2, horizontal);
    const int32_t outline = openGroup();
    circle(r, v);
    closeGroup(outline);
    const int32_t edges = openGroup();
    // Tabs standing apart from the cylinder are left out (TabsStandApart); V(14) plays no part here.
    if (*view == 4 && !TabsStandApart(*V11, *V12, *V13, 1)) {
        arc(*V12 / 2, x1, x1a, v);
        arc(*V12 / 2, x2c, x2, v);
        arc(*V12 / 2, x1b, x1c, v);
        arc(*V12 / 2, x2a, x2b, v);
    }
    closeGroup(edges);
    centreLine(o, 1.05 * r, 1.05 * r, 2);
    silhouette(outline);
    fixAll({outline, edges});
}

}  // namespace tivrend::ma

void IVMASHKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMASHKT", control, values, texts, status, nullptr, tivrend::ma::domedCapDispatch);
}
