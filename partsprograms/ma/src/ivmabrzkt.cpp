// IVMABRZKT: the root's dispatch and the 2D views.
#include "ivmabrzkt.h"

#include <cmath>
#include <string>

#include "build3d.h"
#include "dm_motor_root.h"
#include "draw2d.h"
#include "ma_shared.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;
using dm::MotorRequest;

namespace {

// The side outline's points: the axis (mirror line) to x = L, the cylinder's corners and the
// joint line's ends, each with its mirror image.
struct Side {
    int32_t axis, m, a6, a7, a6m, a7m, a10, a10m;
};
Side side(int32_t o, double V11, double V18, double V19) {
    Side s{};
    s.axis = line(o, at(o, V18, 0));
    s.m = at(o, V18 / 2, 0);
    s.a6 = at(o, V18, V19 / 2);
    s.a7 = at(o, 0, V19 / 2);
    s.a7m = mirror(s.a7, s.axis);
    s.a6m = mirror(s.a6, s.axis);
    s.a10 = at(o, V11, V19 / 2);
    s.a10m = mirror(s.a10, s.axis);
    return s;
}

// A lug no deeper than the cylinder, its bottom corners (V(15)/2, -V(13)) within the cylinder V(19),
// lies inside it: every code goes without it, the models with a note.
bool lugBuried(const Values& v) { return std::hypot(v(13), v(15) / 2) <= v(19) / 2; }

// The cylinder's length (the side views and the models) and diameter (view 4 and the models); the
// lug hanging below the cylinder V(13) > V(19)/2 and narrower than it (every code) and
// thicker than the kernel's tolerance (the models); the detailed model's joint line V(11) before
// the far edge's radius. The simplified model builds the lug for V(13) other than 0, the others
// for the switch V(17) = 1; its lug's top edge V(16) along the cylinder must be longer than the
// kernel's tolerance (at 0 the outline runs back over itself).
void checkLugCylinder(const MotorRequest& r) {
    const Values& v = r.v;
    const bool model = r.view == 1, simplified = model && r.mode != 1;
    const bool lug = simplified ? v(13) != 0 : v(17) == 1.0;
    const char* routine = simplified    ? "IVMABRZKT_SOLID13"
                          : model       ? "IVMABRZKT_SOLID11"
                          : r.view == 2 ? "IVMABRZKT_VIEW2"
                          : r.view == 4 ? "IVMABRZKT_VIEW4"
                                        : "IVMABRZKT_VIEW36";
    const double least = model ? kKernelTolerance : 0;
    if (r.view != 4) RequireAbove(routine, "the cylinder length V(18)", v(18), least);
    RequireAbove(routine, "the cylinder diameter V(19)", v(19), least);
    // Every code: the side views drew a lug that does not hang below the cylinder as a flat one; a
    // lug wholly inside the cylinder is left out (lugBuried).
    if (lug && !lugBuried(v) && !(v(13) > v(19) / 2 && v(15) < v(19)))
        Refuse(routine, "the lug V(15) = " + Num(v(15)) + " thick and V(13) = " + Num(v(13)) +
                            " deep must be narrower than the cylinder V(19) = " + Num(v(19)) +
                            " and hang below it, or lie inside it: its bottom corners " +
                            Num(std::hypot(v(13), v(15) / 2)) + " from the axis");
    if (!model) return;
    if (lug) RequireAbove(routine, "the lug thickness V(15)", v(15), kKernelTolerance);
    if (simplified) {
        if (lug) RequireAbove(routine, "the lug's length at the cylinder V(16)", v(16), kKernelTolerance);
        return;
    }
    RequireAbove(routine, "the joint line V(11)", v(11), kKernelTolerance);
    if (!(v(11) < v(18) - v(12)))
        Refuse(routine, "the joint line V(11) = " + Num(v(11)) +
                            " must lie before the far edge's radius (V(18) - V(12) = " + Num(v(18) - v(12)) + ")");
}

bool lugCylinderDispatch(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font, view = r.view;
    Values& v = r.v;
    checkLugCylinder(r);
    // A lug buried in the cylinder is left out: the switch V(17) (the simplified model's depth V(13))
    // passed as 0.
    const bool model = r.view == 1, simplified = model && r.mode != 1;
    const bool buried = (simplified ? v(13) != 0 : v(17) == 1.0) && lugBuried(v);
    double none = 0;
    double* V17 = buried ? &none : v.at(17);
    if (buried && model)
        build3d::optionalPiece("the lug",
                               "its bottom corners, V(13) = " + Num(v(13)) + " deep and V(15) = " + Num(v(15)) +
                                   " thick, lie " + Num(std::hypot(v(13), v(15) / 2)) +
                                   " from the axis, inside the cylinder V(19) = " + Num(v(19)) + ": it is buried in it",
                               [] { return 0; });
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t p = dm::Origin3d();
            IVMABRZKT_VIEW11(&p, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), V17, v.at(18), v.at(19));
        } else {
            IVMABRZKT_SOLID13(v.at(18), v.at(19), v.at(11), buried ? &none : v.at(13), v.at(14), v.at(15), v.at(16));
        }
        return true;
    case 2:
        IVMABRZKT_VIEW2(&o, &w, &f, v.at(11), v.at(12), v.at(13), v.at(14), v.at(16), V17, v.at(18), v.at(19));
        return true;
    case 3:
    case 6:
        IVMABRZKT_VIEW36(&o, &w, &f, &view, v.at(11), v.at(12), v.at(14), v.at(15), v.at(16), V17, v.at(18), v.at(19));
        return true;
    case 4: IVMABRZKT_VIEW4(&o, &w, &f, v.at(13), v.at(15), V17, v.at(19)); return true;
    default: return false;
    }
}

}  // namespace

void IVMABRZKT_VIEW2(int32_t* origin, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                     double* V16, double* V17, double* V18, double* V19) {
    setDefaults(*font, *width);
    const int32_t o = *origin;
    const Side s = side(o, *V11, *V18, *V19);
    const bool lug = *V17 == 1;
    const int32_t a12 = at(o, *V11, -*V13), a13 = at(o, *V11 + *V14, -*V13), a14 = at(o, *V11 + *V16, -*V19 / 2);
    const int32_t g1 = openGroup();
    const int32_t l16 = line(s.a6m, s.a6), l17 = line(s.a6, s.a7);
    line(s.a7, s.a7m);
    int32_t l20 = 0;
    if (lug) {
        polygon({s.a7m, s.a10m, a12, a13, a14});
        l20 = line(a14, s.a6m);
    } else {
        l20 = line(s.a7m, s.a6m);
    }
    fillet(l16, l17, *V12);
    fillet(l20, l16, *V12);
    closeGroup(g1);
    const int32_t g2 = openGroup();
    line(s.a10, s.a10m);
    if (lug) line(s.a10m, a14);
    closeGroup(g2);
    centreLine(s.m, 1.05 * *V18 / 2, 0, 1);
    silhouette(g1);
    fixAll({g1, g2});
}

void IVMABRZKT_VIEW36(int32_t* origin, int32_t* width, int32_t* font, int32_t* view, double* V11, double* V12,
                      double* V14, double* V15, double* V16, double* V17, double* V18, double* V19) {
    setDefaults(*font, *width);
    const int32_t o = *origin;
    const Side s = side(o, *V11, *V18, *V19);
    const int32_t b12 = at(o, *V11, *V15 / 2), b13 = at(o, *V11 + *V14, *V15 / 2), b14 = at(o, *V11 + *V16, *V15 / 2);
    const int32_t b12m = mirror(b12, s.axis), b13m = mirror(b13, s.axis), b14m = mirror(b14, s.axis);
    const int32_t g1 = openGroup();
    const int32_t l19 = line(s.a6m, s.a6), l20 = line(s.a6, s.a7);
    line(s.a7, s.a7m);
    const int32_t l22 = line(s.a7m, s.a6m);
    fillet(l19, l20, *V12);
    fillet(l22, l19, *V12);
    closeGroup(g1);
    const int32_t g2 = openGroup();
    line(s.a10, s.a10m);
    if (*view == 6 && *V17 == 1) {
        line(b13, b13m);
        polygon({b12m, b14m, b14, b12});
    }
    closeGroup(g2);
    centreLine(s.m, 1.05 * *V18 / 2, 0, 1);
    silhouette(g1);
    fixAll({g1, g2});
}

void IVMABRZKT_VIEW4(int32_t* origin, int32_t* width, int32_t* font, double* V13, double* V15, double* V17,
                     double* V19) {
    setDefaults(*font, *width);
    const int32_t o = *origin, n = normalAt(o);
    const double r = *V19 / 2;
    const int32_t d5 = at(o, 0, -*V13), d6 = at(o, 0, r), lm = line(d5, d6), d8 = at(o, 0, (r - *V13) / 2),
                  d9 = at(o, *V15 / 2, 0), d10 = at(o, *V15 / 2, -*V13);
    const int32_t c = circle(r, n);
    const bool lug = *V17 == 1;
    int32_t d13 = 0, d13m = 0;
    if (lug) {
        d13 = crossing(c, line(d9, d10));
        d13m = mirror(d13, lm);
    }
    const int32_t d10m = mirror(d10, lm);
    const int32_t g1 = openGroup();
    if (lug) {
        arc(r, d13, d13m, n);
        polygon({d13m, d10m, d10, d13});
    } else {
        circle(r, n);
    }
    closeGroup(g1);
    const int32_t g2 = openGroup();
    if (lug) arc(r, d13m, d13, n);
    closeGroup(g2);
    if (lug) {
        centreLine(o, 1.05 * r, 0, 1);
        centreLine(d8, 0, 1.05 * (*V13 + r) / 2, 3);
    } else {
        centreLine(o, 1.05 * r, 1.05 * r, 2);
    }
    silhouette(g1);
    fixAll({g1, g2});
}

}  // namespace tivrend::ma

void IVMABRZKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMABRZKT", control, values, texts, status, nullptr, tivrend::ma::lugCylinderDispatch);
}
