// IVMAFB2KT: the root's dispatch and the 2D views.
#include "ivmafb2kt.h"

#include <cmath>
#include <string>
#include <vector>

#include "build3d.h"
#include "dm_motor_root.h"
#include "draw2d.h"
#include "ma_shared.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;
using dm::MotorRequest;

namespace {

// The reference points A+ and A- of the side views, V21 either side of the origin.
void grilleBodyPrepare(MotorRequest& r) {
    r.points[0] = at(r.origin, r.v(21), 0);
    r.points[1] = at(r.origin, -r.v(21), 0);
}

// The box stands on the body V16 (or V20 where the sleeve starts wider) between its sides (view
// 3, the detailed model): its outer face must clear the arc of that circle, which reaches its
// radius midway (below it the detailed model's box outline crosses itself). Every code refuses
// such a size, so that it has one answer.
void checkBoxClearsBody(const char* routine, const Values& v) {
    const bool wideSleeve = v(16) > v(20);
    const double seat = wideSleeve ? v(20) : v(16);
    if (!(v(19) > seat / 2))
        Refuse(routine, "the box's outer face V(19) = " + Num(v(19)) + " must lie beyond the body's radius " +
                            (wideSleeve ? "V(20)/2 = " : "V(16)/2 = ") + Num(seat / 2) +
                            " that its sides V(15) stand on");
}

}  // namespace

bool BoxBuried(double V15, double V19, double V20) {
    return V15 <= V20 && V19 > 0 && V19 <= std::sqrt(V20 / 2 * (V20 / 2) - V15 / 2 * (V15 / 2));
}

namespace {

// How far inside the body's radius the far corner c has come at the grille's face, 2w before the
// end face: 0 where the corner starts after it.
double cornerInset(double c, double w) {
    const double past = c - 2 * w;
    return past > 0 ? c - std::sqrt(c * c - past * past) : 0;
}

}  // namespace

double GrilleRadius(double V13, double V17, double V20) {
    const double r = V20 / 2, w = V20 / 100, g = V17 / 2, c = V13;
    // A corner below the end wall's ring r - g leaves the grille as it is.
    if (c < r - g) return g;
    // Otherwise the end wall's ring must keep the shell's wall w, and the grille's disc (its face 2w
    // inside the end) must stay within the rounded end: a wider grille is clipped there.
    return std::fmin(g, r - std::fmax(w, cornerInset(c, w)));
}

namespace {

// The far corner V13 rounds the body's end; the two corners of the side views meet on the axis, so
// it must be below the body's radius (V16 in view 3, V20 elsewhere), and it must start after the
// start section V14. Every code refuses a corner that does not fit so, so that a size has one
// answer. A corner that runs into the grille circle V17 clips the grille instead (GrilleRadius).
void checkFarCorner(const char* routine, const Values& v) {
    const double c = v(13), half = std::fmin(v(16), v(20)) / 2;
    if (!(c < half) || !(v(14) < v(11) - c))
        Refuse(routine, "the far corner's radius V(13) = " + Num(c) + " must be below the body's radius " +
                            (v(16) < v(20) ? "V(16)/2 = " : "V(20)/2 = ") + Num(half) +
                            " (the two far corners meet on the axis) and start after the start section V(14) = " +
                            Num(v(14)) + " (V(11) - V(13) = " + Num(v(11) - c) + ")");
}

// The sizes each code draws or builds: the body's length (the side views and the models), the
// box's outer face V19 above the points where its sides meet the body V20 (every code), the grille circle (view 5 and
// the detailed model), and last the box on the body (every code). The detailed model's solids also need the start
// section V14, the box V15 and the body's walls V20/100 thicker than the kernel's tolerance; every code the far corner
// V13 below the body's radius and after the start section. The simplified model's box, V15
// square from the axis to V19, must have volume, and its far corner lie within the body.
void checkGrilleBody(const MotorRequest& r) {
    const Values& v = r.v;
    const bool model = r.view == 1, detailed = model && r.mode == 1, ends = r.view == 4 || r.view == 5;
    const bool buried = BoxBuried(v(15), v(19), v(20));
    const char* routine = detailed ? "IVMAFB2KT_SOLID11"
                          : model  ? "IVMAFB2KT_SOLID13"
                          : ends   ? "IVMAFB2KT_VIEW45"
                                   : (r.view == 2   ? "IVMAFB2KT_VIEW2"
                                      : r.view == 3 ? "IVMAFB2KT_VIEW3"
                                                    : "IVMAFB2KT_VIEW7");
    if (!ends) RequireAbove(routine, "the body length V(11)", v(11), model ? kKernelTolerance : 0);
    if (r.view == 2 || r.view == 7) RequireAbove(routine, "the body diameter V(20)", v(20), 0);
    // Every code: a box sunk below where its sides meet the body is no box (the side views and
    // model 13 drew and built it); model 13 checks its own box first.
    const auto boxAboveSides = [&] {
        const double meet = BoxSideDepth(routine, v(20), v(15), "V(20)");
        if (!(v(19) > meet))
            Refuse(routine, "the box's outer face V(19) = " + Num(v(19)) + " must lie above the points " + Num(meet) +
                                " where its sides V(15) meet the body V(20)");
    };
    // Every code: a box that stands out of the body stands on the narrower of its circles V16 and
    // V20 (view 3 and the detailed model), which its sides must meet.
    const auto boxOnBody = [&] {
        if (buried) return;
        const double centre = v(11) - v(12), half = v(15) / 2;
        if (!(centre > -half && centre < v(11) + half))
            Refuse(routine, "the box's centre V(11) - V(12) = " + Num(centre) +
                                " must lie within V(15)/2 = " + Num(half) +
                                " of the body from 0 to V(11) = " + Num(v(11)) + ": the box stands on the body");
        boxAboveSides();
        const bool wideSleeve = v(16) > v(20);
        BoxSideDepth(routine, wideSleeve ? v(20) : v(16), v(15), wideSleeve ? "V(20)" : "V(16)");
    };
    if (!model || detailed) boxOnBody();
    if (r.view == 5 || detailed)
        RequireAbove(routine, "the grille circle V(17)", v(17), detailed ? kKernelTolerance : 0);
    if (!model) {
        checkFarCorner(routine, v);
        if (!buried) checkBoxClearsBody(routine, v);
        return;
    }
    RequireAbove(routine, "the box side V(15)", v(15), kKernelTolerance);
    if (!detailed) {
        // The simplified body is turned from its outline with the far corner V13, the box a block
        // from the axis up to V19.
        RequireAbove(routine, "the box's outer face V(19)", v(19), kKernelTolerance);
        if (!(v(13) < v(20) / 2 - kKernelTolerance && v(13) < v(11) - kKernelTolerance))
            Refuse(routine, "the far corner's radius V(13) = " + Num(v(13)) +
                                " must be below the body's radius V(20)/2 = " + Num(v(20) / 2) +
                                " and its length V(11) = " + Num(v(11)));
        boxOnBody();
        checkFarCorner(routine, v);
        if (!buried) checkBoxClearsBody(routine, v);
        return;
    }
    RequireAbove(routine, "the start section V(14)", v(14), kKernelTolerance);
    RequireAbove(routine, "the body diameter V(20)", v(20), 100 * kKernelTolerance, " (its walls are V(20)/100 thick)");
    checkFarCorner(routine, v);
    if (!buried) checkBoxClearsBody(routine, v);
}

void sideView(int32_t ref, int32_t width, int32_t font, double sign, bool box, double V11, double V12, double V13,
              double V14, double V15, double V20, double V21);

bool grilleBodyDispatch(MotorRequest& r) {
    checkGrilleBody(r);
    // A box whose outer face lies within the body V20 where its sides meet it is buried in the
    // body: every code goes without it (view 3 too), the models with a note.
    const bool box = !BoxBuried(r.v(15), r.v(19), r.v(20));
    int32_t o = r.origin, w = r.width, f = r.font, view = r.view, plus = r.points[0], minus = r.points[1];
    Values& v = r.v;
    double *V11 = v.at(11), *V12 = v.at(12), *V13 = v.at(13), *V14 = v.at(14), *V15 = v.at(15), *V16 = v.at(16),
           *V17 = v.at(17), *V18 = v.at(18), *V19 = v.at(19), *V20 = v.at(20), *V21 = v.at(21);
    switch (r.view) {
    case 1:
        if (!box)
            build3d::optionalPiece("the box",
                                   "its outer face V(19) = " + Num(r.v(19)) +
                                       " lies within the body where its sides V(15) = " + Num(r.v(15)) +
                                       " meet it: it is buried in the body",
                                   [] { return 0; });
        if (r.mode == 1) {
            int32_t p = dm::Origin3d();
            IVMAFB2KT_VIEW11(&p, V11, V12, V13, V14, V15, V16, V17, V19, V20, box);
        } else {
            IVMAFB2KT_VIEW13(V11, V21, V12, V13, V20, V15, V19, box);
        }
        return true;
    case 2:
        if (box)
            IVMAFB2KT_VIEW2(&plus, &w, &f, V11, V12, V13, V14, V15, V20, V21);
        else
            sideView(plus, w, f, 1, false, *V11, *V12, *V13, *V14, *V15, *V20, *V21);
        return true;
    case 3:
        if (box)
            IVMAFB2KT_VIEW3(&plus, &w, &f, V11, V12, V13, V14, V15, V16, V19, V21);
        else
            sideView(plus, w, f, 1, false, *V11, *V12, *V13, *V14, *V15, *V16, *V21);
        return true;
    case 4: IVMAFB2KT_VIEW45(&o, &w, &f, &view, V15, V17, V18, V19, V20, box); return true;
    case 5: {
        // The grille as the model builds it: clipped where the far corner runs into it.
        double grille = 2 * GrilleRadius(*V13, *V17, *V20);
        IVMAFB2KT_VIEW45(&o, &w, &f, &view, V15, &grille, V18, V19, V20, box);
        return true;
    }
    case 7: IVMAFB2KT_VIEW7(&minus, &w, &f, V11, V12, V13, V14, V15, V20, V21); return true;
    default: return false;
    }
}

// Views 2 and 7: the body from the side, seen from the box's side (2, with the box's square and
// its centre line) or mirrored about x = 0 (7, sign -1, without them). The points are made from
// the reference point V21 away, so that the coordinates are the origin's. Without the box (one
// buried in the body) it is also view 3, of the body V16 across.
void sideView(int32_t ref, int32_t width, int32_t font, double sign, bool withBox, double V11, double V12, double V13,
              double V14, double V15, double V20, double V21) {
    setDefaults(font, width);
    auto P = [&](double x, double y) { return at(ref, sign * (x - V21), y); };
    const int32_t axis = line(P(0, 0), P(V11, 0));
    const int32_t n1 = P(V11, V20 / 2), n2 = P(0, V20 / 2), n3 = mirror(n2, axis), n4 = mirror(n1, axis);
    const int32_t n5 = P(V14, V20 / 2), n6 = mirror(n5, axis);
    const bool box = withBox && sign > 0;
    const double xk = V11 - V12;
    int32_t s1 = 0, s2 = 0, s3 = 0, s4 = 0, k = 0;
    if (box) {
        s1 = P(xk + V15 / 2, V15 / 2), s2 = P(xk - V15 / 2, V15 / 2);
        s3 = mirror(s2, axis), s4 = mirror(s1, axis);
    }
    const int32_t m = P(V11 / 2, 0);
    if (box) k = P(xk, 0);
    const int32_t outline = openGroup();
    const int32_t l41 = line(n4, n1), l12 = line(n1, n2);
    line(n2, n3);
    const int32_t l34 = line(n3, n4);
    fillet(l41, l12, V13);
    fillet(l34, l41, V13);
    closeGroup(outline);
    const int32_t edges = openGroup();
    line(n5, n6);
    if (box) polygon({s1, s2, s3, s4, s1});
    closeGroup(edges);
    centreLine(m, 1.05 * V11 / 2, 0, 1);
    if (box) centreLine(k, 0, 1.2 * V15 / 2, 3);
    silhouette(outline);
    fixAll({outline, edges});
}

}  // namespace

double BoxSideDepth(const char* routine, double D, double V15, const char* names) {
    if (!(V15 <= D))
        Refuse(routine, std::string("the box side V(15) = ") + Num(V15) + " is wider than the body " + names + " = " +
                            Num(D) + ": its side faces miss the body");
    return std::sqrt(D / 2 * (D / 2) - V15 / 2 * (V15 / 2));
}

void IVMAFB2KT_VIEW2(int32_t* point, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                     double* V15, double* V20, double* V21) {
    sideView(*point, *width, *font, 1, true, *V11, *V12, *V13, *V14, *V15, *V20, *V21);
}

void IVMAFB2KT_VIEW7(int32_t* point, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                     double* V15, double* V20, double* V21) {
    sideView(*point, *width, *font, -1, false, *V11, *V12, *V13, *V14, *V15, *V20, *V21);
}

void IVMAFB2KT_VIEW3(int32_t* point, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                     double* V15, double* V16, double* V19, double* V21) {
    const double r = *V16 / 2, h = BoxSideDepth("IVMAFB2KT_VIEW3", *V16, *V15, "V(16)");
    setDefaults(*font, *width);
    const int32_t ref = *point;
    auto P = [&](double x, double y) { return at(ref, x - *V21, y); };
    const double xk = *V11 - *V12, b = *V15 / 2;
    const int32_t axis = line(P(0, 0), P(*V11, 0));
    const int32_t t1 = P(*V11, r), t2 = P(0, r), t3 = mirror(t2, axis), t4 = mirror(t1, axis), t5 = P(*V14, r),
                  t6 = mirror(t5, axis);
    const int32_t u1 = P(xk + b, -r), u2 = P(xk - b, -r), u3 = P(xk + b, -h), u4 = P(xk - b, -h), u5 = P(xk + b, -*V19),
                  u6 = P(xk - b, -*V19), m = P(*V11 / 2, 0);
    const int32_t outline = openGroup();
    const int32_t l41 = line(t4, t1), l12 = line(t1, t2);
    line(t2, t3);
    const int32_t lu4 = line(u1, t4);
    for (auto [a, c] : {std::pair{t3, u2}, {u2, u6}, {u6, u5}, {u5, u1}}) line(a, c);
    fillet(l41, l12, *V13);
    fillet(lu4, l41, *V13);
    closeGroup(outline);
    const int32_t edges = openGroup();
    for (auto [a, c] : {std::pair{t5, t6}, {u1, u3}, {u3, u4}, {u4, u2}}) line(a, c);
    closeGroup(edges);
    centreLine(m, 1.05 * *V11 / 2, 0, 1);
    silhouette(outline);
    fixAll({outline, edges});
}

void IVMAFB2KT_VIEW45(int32_t* origin, int32_t* width, int32_t* font, int32_t* view, double* V15, double* V17,
                      double* V18, double* V19, double* V20, bool box) {
    const bool grille = *view == 5;
    if (grille && (*V18 == 0 || std::isnan(*V18)))
        Refuse("IVMAFB2KT_VIEW45", "the grille pitch V(18) = " + Num(*V18) + " gives no number of rings");
    const double r = *V20 / 2, b = *V15 / 2, g = *V17 / 2;
    BoxSideDepth("IVMAFB2KT_VIEW45", *V20, *V15, "V(20)");
    if (grille) CheckChordPitch("IVMAFB2KT_VIEW45", "V(17)", *V17, "V(18)", *V18);
    // The rings of chords: (V17/2)/V18 truncated, none below 1.
    const double q = grille ? g / *V18 : 0;
    const int32_t n = q >= 1 ? static_cast<int32_t>(std::min(q, 1e6)) : 0;
    setDefaults(*font, *width);
    int32_t o = *origin;
    const int32_t v = normalAt(o);
    const int32_t ly = line(at(o, 0, r), at(o, 0, -r));
    const int32_t right = at(o, *V19 / 2, 0), lx = line(mirror(right, ly), right);
    const int32_t e1 = at(o, g, 0), e2 = at(o, 0, g), e3 = mirror(e1, ly), e4 = mirror(e2, lx);
    if (!box) {
        // The body's circle alone, the grille in it in view 5; the centre lines over the body.
        const int32_t outline = openGroup();
        circle(r, v);
        closeGroup(outline);
        std::vector<int32_t> groups{outline};
        if (grille) {
            const int32_t inner = openGroup();
            circle(g, v);
            line(e2, e4);
            line(e3, e1);
            closeGroup(inner);
            groups.push_back(inner);
        }
        centreLine(o, 0, 1.05 * r, 3);
        centreLine(o, 1.05 * r, 0, 1);
        for (int32_t i = 1; i <= n; ++i) IVMAFB1KT_VIEW45_PART1(&o, width, font, &i, V17, V18);
        silhouette(outline);
        fixAll(groups);
        return;
    }
    const int32_t c = circle(r, v);
    const int32_t b1 = at(o, -*V19, b), g1 = crossing(c, line(at(o, 0, b), b1));
    const int32_t g2 = mirror(g1, lx), g3 = mirror(g2, ly), g4 = mirror(g1, ly);
    const int32_t b2 = mirror(b1, lx), b3 = mirror(b2, ly), b4 = mirror(b1, ly);
    const int32_t k = at(o, (grille ? -1 : 1) * (*V19 - r) / 2, 0);
    const int32_t outline = openGroup();
    if (grille) {
        arc(r, g2, g1, v);
        polygon({g1, b1, b2, g2});
    } else {
        arc(r, g4, g3, v);
        polygon({g3, b3, b4, g4});
    }
    closeGroup(outline);
    const int32_t inner = openGroup();
    if (grille) {
        circle(g, v);
        line(e2, e4);
        line(e3, e1);
        arc(r, g1, g2, v);
    } else {
        arc(r, g3, g4, v);
    }
    closeGroup(inner);
    centreLine(o, 0, 1.05 * r, 3);
    centreLine(k, 1.05 * (*V19 + r) / 2, 0, 1);
    for (int32_t i = 1; i <= n; ++i) IVMAFB1KT_VIEW45_PART1(&o, width, font, &i, V17, V18);
    silhouette(outline);
    fixAll({outline, inner});
}

}  // namespace tivrend::ma

void IVMAFB2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMAFB2KT", control, values, texts, status, tivrend::ma::grilleBodyPrepare,
                              tivrend::ma::grilleBodyDispatch);
}
