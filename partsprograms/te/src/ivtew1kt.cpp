// IVTEW1KT: a keyed shaft joined to a collar. Its root, the side views with key (2, 3, 6), the
// end views (4, 5), the side view from the other side (7) and the detailed 3D model (11). The
// simplified model and the plain views of the shaft without key have files of their own.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "build3d.h"
#include "draw2d.h"
#include "ivtew1kt_views.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "te_root.h"
#include "te_view_groups.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

using namespace tivrend::draw2d;

// The outline of shaft and collar shared by the side views: S1..S4, S7, S8 and their images.
struct SideOutline {
    int32_t s1, s2, s3, s4, s7, s8, s1m, s2m, s3m, s4m, s7m, s8m;
};

// A collar of no length (the overall length no longer than the shaft's, within the kernel's
// tolerance) is none: the shaft's end face at x = 0 closes the outline.
bool hasCollar(double length, double shaftLength) { return length - shaftLength > kKernelTolerance; }

void drawOutline(const SideOutline& o, bool collar) {
    if (collar) {
        polygon({o.s1, o.s2, o.s3, o.s4});
    } else {
        line(o.s3, o.s4);
    }
    polygon({o.s7, o.s8, o.s8m, o.s7m});
    if (collar) {
        polygon({o.s4m, o.s3m, o.s2m, o.s1m});
        line(o.s1m, o.s1);
    } else {
        line(o.s4m, o.s3m);
        line(o.s3m, o.s3);
    }
}

// Seen from above (view 2), a key wider than the shaft d1 stands out beside it: the shaft's edges
// end where the key's round ends (radius h, the key from x0 to x1) cross them, and the key's parts
// beside the shaft close the outline there; its round ends over the shaft are drawn inside.
void wideKeyFromAbove(int32_t p, int32_t axis, SideOutline o, bool collar, double d1, double x0, double x1, double h,
                      int32_t centre, double l) {
    const double rho = 0.5 * d1, c = std::sqrt(h * h - rho * rho);
    const double mid = 0.5 * (std::asin(rho / h) + 0.5 * std::numbers::pi), mc = h * std::cos(mid),
                 ms = h * std::sin(mid);
    o.s7 = at(p, x0 + h - c, rho), o.s4 = at(p, x1 - h + c, rho);
    o.s7m = mirror(o.s7, axis), o.s4m = mirror(o.s4, axis);
    const int32_t top1 = at(p, x0 + h, h), top2 = at(p, x1 - h, h), top1m = mirror(top1, axis),
                  top2m = mirror(top2, axis);
    const int32_t right = at(p, x1 - h + mc, ms), left = at(p, x0 + h - mc, ms), leftm = mirror(left, axis),
                  rightm = mirror(right, axis), end0 = at(p, x0, 0), end1 = at(p, x1, 0);
    const int32_t outline = openGroup();
    drawOutline(o, collar);
    arcThrough(o.s4, right, top2);
    line(top2, top1);
    arcThrough(top1, left, o.s7);
    arcThrough(o.s7m, leftm, top1m);
    line(top1m, top2m);
    arcThrough(top2m, rightm, o.s4m);
    closeGroup(outline);
    const int32_t inner = openGroup();
    if (collar) line(o.s3m, o.s3);
    arcThrough(o.s7, end0, o.s7m);
    arcThrough(o.s4m, end1, o.s4);
    closeGroup(inner);
    centreLine(centre, 1.1 * 0.5 * l, 0, 1);
    finish(outline, inner);
}

}  // namespace

void IVTEW1KT_VIEW236(int32_t* point, int32_t* width, int32_t* font, int32_t* view, double* d1, double* d2, double* l,
                      double* a, double* s, double* t, double* k, double* b) {
    const int32_t p = *point;
    setDefaults(*font, *width);
    const double h = 0.5 * *b, top = *t - 0.5 * *d1;
    int32_t a1 = at(p, *l - *s, 0), a2 = at(p, -*s, 0), m = at(p, 0.5 * *l - *s, 0);
    int32_t k1 = at(p, *a - *s, 0), k2 = at(p, *a - *s + *k, 0);
    int32_t r1 = at(k1, h, h), r2 = at(k2, -h, h);
    int32_t s1 = at(p, *l - *s, 0.5 * *d2), s2 = at(p, 0, 0.5 * *d2), s3 = at(p, 0, 0.5 * *d1);
    int32_t s4 = at(p, *a - *s + *k, 0.5 * *d1), s5 = at(p, *a - *s + *k, top), s6 = at(p, *a - *s, top);
    int32_t s7 = at(p, *a - *s, 0.5 * *d1), s8 = at(p, -*s, 0.5 * *d1);
    int32_t x = line(a1, a2);
    int32_t s8m = mirror(s8, x), s7m = mirror(s7, x), s6m = mirror(s6, x), s5m = mirror(s5, x);
    int32_t s4m = mirror(s4, x), s3m = mirror(s3, x), s2m = mirror(s2, x), s1m = mirror(s1, x);
    int32_t r1m = mirror(r1, x), r2m = mirror(r2, x);

    const bool collar = hasCollar(*l, *s);
    if (*view == 2 && *b > *d1) {
        wideKeyFromAbove(p, x, {s1, s2, s3, s4, s7, s8, s1m, s2m, s3m, s4m, s7m, s8m}, collar, *d1, *a - *s,
                         *a - *s + *k, h, m, *l);
        return;
    }
    int32_t outline = openGroup();
    drawOutline({s1, s2, s3, s4, s7, s8, s1m, s2m, s3m, s4m, s7m, s8m}, collar);
    if (*view == 2) {
        line(s4, s7);
        line(s7m, s4m);
    } else if (*view == 3) {
        line(s4, s7);
        polygon({s7m, s6m, s5m, s4m});
    } else if (*view == 6) {
        polygon({s4, s5, s6, s7});
        line(s7m, s4m);
    }
    closeGroup(outline);

    int32_t inner = openGroup();
    if (collar) line(s3m, s3);
    if (*view == 2) {
        line(r2, r1);
        arcThrough(r1, k1, r1m);
        line(r1m, r2m);
        arcThrough(r2m, k2, r2);
    } else if (*view == 3) {
        line(s7m, s4m);
    } else if (*view == 6) {
        line(s4, s7);
    }
    closeGroup(inner);
    centreLine(m, 1.1 * 0.5 * *l, 0, 1);
    finish(outline, inner);
}

void IVTEW1KT_VIEW45(int32_t* point, int32_t* width, int32_t* font, int32_t* view, double* d1, double* d2, double* t,
                     double* b) {
    const int32_t p = *point;
    setDefaults(*font, *width);
    int32_t n = normalAt(p);
    int32_t bp = at(p, 0.5 * *d2, 0), bm = at(p, -0.5 * *d2, 0);
    int32_t t1 = at(p, *t - 0.5 * *d1, 0.5 * *b), t0 = at(p, 0, 0.5 * *b);
    int32_t c = circle(0.5 * *d1, n), key = line(t1, t0), constr = kConstruction;
    int32_t i = PNTI2E(&c, &key, &constr);
    int32_t x = line(bp, bm);
    int32_t im = mirror(i, x), t1m = mirror(t1, x);

    // A shaft as wide as its collar or wider hides the collar from the shaft's end and stands
    // round it from the collar's end, its key beside it seen from both.
    const bool shaftOutside = !(*d1 < *d2);
    int32_t outline = openGroup();
    circle(0.5 * (shaftOutside ? *d1 : *d2), n);
    closeGroup(outline);
    int32_t inner = openGroup();
    if (!shaftOutside && *view == 4) {
        circle(0.5 * *d1, n);
        polygon({im, t1m, t1, i});
    } else if (shaftOutside) {
        if (*view == 5 && *d2 < *d1) circle(0.5 * *d2, n);
        polygon({im, t1m, t1, i});
    }
    closeGroup(inner);
    const double reach = 1.1 * 0.5 * (shaftOutside ? *d1 : *d2);
    centreLine(p, reach, reach, 2);
    finish(outline, inner);
}

void IVTEW1KT_VIEW7(int32_t* point, int32_t* width, int32_t* font, double* d1, double* d2, double* l, double* a,
                    double* s, double*, double* k, double*) {
    const int32_t p = *point;
    setDefaults(*font, *width);
    int32_t a1 = at(p, *s - *l, 0), a2 = at(p, *s, 0), m = at(p, *s - 0.5 * *l, 0);
    int32_t s1 = at(p, *s - *l, 0.5 * *d2), s2 = at(p, 0, 0.5 * *d2), s3 = at(p, 0, 0.5 * *d1);
    int32_t s4 = at(p, *s - *a - *k, 0.5 * *d1), s7 = at(p, *s - *a, 0.5 * *d1), s8 = at(p, *s, 0.5 * *d1);
    int32_t x = line(a1, a2);
    int32_t s8m = mirror(s8, x), s7m = mirror(s7, x), s4m = mirror(s4, x);
    int32_t s3m = mirror(s3, x), s2m = mirror(s2, x), s1m = mirror(s1, x);
    const bool collar = hasCollar(*l, *s);
    int32_t outline = openGroup();
    drawOutline({s1, s2, s3, s4, s7, s8, s1m, s2m, s3m, s4m, s7m, s8m}, collar);
    line(s4, s7);
    line(s7m, s4m);
    closeGroup(outline);
    int32_t inner = openGroup();
    if (collar) line(s3m, s3);
    closeGroup(inner);
    centreLine(m, 1.1 * 0.5 * *l, 0, 1);
    finish(outline, inner);
}

void IVTEW1KT_VIEW11(int32_t* origin, double* d1, double* d2, double* l, double* a, double* s, double* t, double* k,
                     double* b) {
    std::string styles = std::string("solid_surface_Azure3") + std::string(20, ' ') + "solid_surface_DeepSkyBlue4" +
                         std::string(14, ' ');
    OPEN_SET("IVTEW1KT ", 9);
    int32_t cad = 0;
    double zero = 0;
    int32_t o = PNT_CARTESIAN_RELATIVE(origin, &zero, &zero, &zero, &cad);
    int32_t g = IVTEW1KT_SOLID11(&o, d1, d2, l, a, s, t, k, b, styles.data(), 40);
    int32_t one = 1;
    if (g != 0) FIX_ENT(&one, &g);
    CLOSE_SET();
    CLEAR_TDB();
}

namespace {

// The plain views of the shaft without key draw the shaft on +x: the side views are turned by a
// half turn in the drawing plane to bring it to -x, as the keyed views have it.
void halfTurn(double angle) {
    int32_t none = 0;
    double r[6] = {0, 0, 0, angle, 0, 0};
    REFPOS(&none, &none, &none, r);
}

// V(16) is the shaft's diameter plus the key's height: a key whose top does not stand out of the
// shaft by more than the kernel's tolerance shows nothing beside it.
bool keyStandsOut(const Request& r) { return r.V(16) - r.V(11) > kKernelTolerance; }

// A key of no length (V(17) = 0) or no width (V(18) = 0) is none, and so is a key that does not
// stand out of the shaft: the shaft is drawn and built without it (the models say so where the
// key was asked for).
bool keyAsked(const Request& r) { return r.V(17) != 0.0 && r.V(18) != 0.0; }
bool keyed(const Request& r) { return keyAsked(r) && keyStandsOut(r); }

// The shaft and the collar have a radius and a length, the key a half width, each more than the
// kernel's tolerance (a narrower profile is no plane, a shorter line none); the key of the views
// and the detailed model is at least as long as it is wide, its ends half circles across it (the
// simplified model's key is a plain block, as long as that). A shaft as wide as its collar or
// wider is built as it stands, and so is a shaft without collar (a collar of no length). Refused
// naming the value.
void requireShape(const Request& r) {
    const char* routine = "IVTEW1KT";
    struct Size {
        const char* name;
        double value;
        bool needed;
    };
    const bool simplified = r.view == 1 && r.mode == 3;
    const auto requireSize = [routine](const Size& s) {
        if (s.needed && !(s.value > kKernelTolerance))
            Refuse(routine, std::string(s.name) + " = " + Num(s.value) + " must be more than the kernel's tolerance " +
                                Num(kKernelTolerance));
    };
    const Size sizes[] = {
        {"the shaft's radius V(11)/2", 0.5 * r.V(11), true},
        {"the collar's radius V(12)/2", 0.5 * r.V(12), true},
        {"the shaft's length V(15)", r.V(15), true},
        {"the key's half width V(18)/2", 0.5 * r.V(18), keyed(r)},
        {"the key's length V(17)", r.V(17), keyed(r) && simplified},
    };
    for (const Size& s : sizes) requireSize(s);
    if (r.V(13) - r.V(15) < -kKernelTolerance)
        Refuse(routine, "the collar's length V(13) - V(15) = " + Num(r.V(13) - r.V(15)) +
                            " must be 0 (no collar) or more than the kernel's tolerance " + Num(kKernelTolerance));
    if (keyed(r) && !simplified && !(r.V(17) >= r.V(18)))
        Refuse(routine, "the key's length V(17) = " + Num(r.V(17)) + " must be at least its width V(18) = " +
                            Num(r.V(18)) + ": its ends are half circles across it");
}

// The models' solids, each thicker than a model file of the model's size holds (a shaft far wider
// than its collar, or the other way round, leaves the narrower flat). The views draw what the
// models build: every code refuses such a size alike.
void requireModelThickness(const Request& r) {
    const char* routine = "IVTEW1KT";
    struct Largest {
        const char* name;
        double value;
    };
    Largest largest{"overall length V(13)", r.V(13)};
    if (r.V(11) > largest.value) largest = {"shaft's diameter V(11)", r.V(11)};
    if (r.V(12) > largest.value) largest = {"collar's diameter V(12)", r.V(12)};
    RequireThickness(routine, "the shaft's diameter V(11)", r.V(11), largest.name, largest.value);
    RequireThickness(routine, "the collar's diameter V(12)", r.V(12), largest.name, largest.value);
    RequireThickness(routine, "the shaft's length V(15)", r.V(15), largest.name, largest.value);
    if (hasCollar(r.V(13), r.V(15)))
        RequireThickness(routine, "the collar's length V(13) - V(15)", r.V(13) - r.V(15), largest.name, largest.value);
}

// The end views draw the key in the shaft: narrower than its diameter. Every code checks it, so
// that a size gets one answer (the side views and the models drew and built a wider key).
void requireEndView(const Request& r) {
    const char* routine = r.view == 4 || r.view == 5 ? "IVTEW1KT_VIEW45" : "IVTEW1KT";
    if (keyed(r) && !(r.V(18) < r.V(11)))
        Refuse(routine, "the key's width V(18) = " + Num(r.V(18)) +
                            " must be less than the shaft's diameter V(11) = " + Num(r.V(11)));
}

bool w1HandOver(const Request& r) {
    Request c = r;  // the routines take their values by address
    int32_t p = c.point2d, w = c.width, f = c.font, view = c.view;
    const bool withKey = keyed(c);
    double noKey = 0;
    // The end views of a shaft without collar show the shaft's circle alone, as those of a collar
    // as wide as the shaft do.
    const bool collar = hasCollar(c.V(13), c.V(15));
    double endCollar = collar ? c.V(12) : c.V(11);
    if (c.view >= 1 && c.view <= 7) {
        requireShape(c);
        requireModelThickness(c);
    }
    if (c.view >= 1 && c.view <= 7) requireEndView(c);
    switch (c.view) {
    case 1: {
        int32_t p3 = Origin3d();
        if (!collar)
            build3d::optionalPiece("the collar", "V(13) - V(15) = " + Num(c.V(13) - c.V(15)) + ": no length",
                                   [] { return 0; });
        if (keyAsked(c) && !withKey)
            build3d::optionalPiece("the key",
                                   "V(16) - V(11) = " + Num(c.V(16) - c.V(11)) + ": no height above the shaft",
                                   [] { return 0; });
        if (c.mode == 1)
            IVTEW1KT_VIEW11(&p3, c.v.at(11), c.v.at(12), c.v.at(13), c.v.at(14), c.v.at(15), c.v.at(16),
                            withKey ? c.v.at(17) : &noKey, c.v.at(18));
        else
            IVTEW1KT_VIEW13(c.v.at(11), c.v.at(12), c.v.at(13), c.v.at(14), c.v.at(15), c.v.at(16),
                            withKey ? c.v.at(17) : &noKey, c.v.at(18));
        return true;
    }
    case 2:
    case 3:
    case 6:
        if (withKey) {
            IVTEW1KT_VIEW236(&p, &w, &f, &view, c.v.at(11), c.v.at(12), c.v.at(13), c.v.at(14), c.v.at(15), c.v.at(16),
                             c.v.at(17), c.v.at(18));
        } else {
            halfTurn(180);
            IVTEW1KT_VIEW236_B(&p, &w, &f, c.v.at(11), c.v.at(12), c.v.at(13), c.v.at(15));
            halfTurn(-180);
        }
        return true;
    case 4:
    case 5:
        if (withKey) {
            IVTEW1KT_VIEW45(&p, &w, &f, &view, c.v.at(11), &endCollar, c.v.at(16), c.v.at(18));
        } else {
            int32_t exchanged = c.view == 4 ? 5 : 4;  // the plain end view counts its views the other way
            IVTEW1KT_VIEW45_B(&p, &w, &f, &exchanged, c.v.at(11), &endCollar);
        }
        return true;
    case 7:
        IVTEW1KT_VIEW7(&p, &w, &f, c.v.at(11), c.v.at(12), c.v.at(13), c.v.at(14), c.v.at(15), c.v.at(16),
                       withKey ? c.v.at(17) : &noKey, c.v.at(18));
        return true;
    default: return false;
    }
}

double halfCollar(const Request& r) { return 0.5 * r.V(12); }
Offset3d bomBelowCollar(const Request& r) { return {0, -0.5 * r.V(12), 0}; }

const Family kW1Family{"IVTEW1KT  ", 18, {}, halfCollar, halfCollar, bomBelowCollar, w1HandOver};

}  // namespace

}  // namespace tivrend::te

void IVTEW1KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::te::kW1Family, control, values, texts, status);
}
