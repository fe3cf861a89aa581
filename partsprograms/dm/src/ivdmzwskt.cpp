// IVDMZWSKT: the root's dispatch and the 2D views.
#include "ivdmzwskt.h"

#include <string>

#include "dm_motor_root.h"
#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::dm {

using namespace tivrend::draw2d;

namespace {

// The post seen along z: the square b wide from the 2D post face -a/2 - c to the outer face.
std::vector<int32_t> postSquare(int32_t o, double a, double c, double b, double p) {
    return {at(o, -a / 2 - c, b / 2), at(o, p + b / 2, b / 2), at(o, p + b / 2, -b / 2), at(o, -a / 2 - c, -b / 2)};
}

// Views 4 and 5: the right half of the outline with its base fillet and the base's top edge,
// both mirrored about the axis; `gusset` adds its lines to the edge group before the mirror.
void endView(int32_t o, double a, double h, double c, double b, const std::vector<std::pair<double, double>>& gusset) {
    const int32_t r1 = at(o, a / 2, 0), r2 = at(o, a / 2, c), r3 = at(o, b / 2, c), r4 = at(o, b / 2, h),
                  r5 = at(o, 0, h), r6 = at(o, 0, c), r7 = at(o, a / 2 + c, c), r8 = at(o, 0, h / 2);
    const int32_t axis = line(o, r5);
    const int32_t g1 = openGroup();
    line(o, r1);
    const int32_t side = line(r1, r2), step = line(r2, r3);
    line(r3, r4);
    line(r4, r5);
    fillet(side, step, c);
    closeGroup(g1);
    const int32_t m1 = mirror(g1, axis);
    // The gusset's corners are made before the group, so that they stay construction points.
    std::vector<int32_t> t;
    for (auto [x, y] : gusset) t.push_back(at(o, x, y));
    const int32_t g2 = openGroup();
    line(r6, r7);
    for (size_t i = 1; i < t.size(); ++i) line(t[i - 1], t[i]);
    closeGroup(g2);
    const int32_t m2 = mirror(g2, axis);
    int32_t halves[2] = {g1, m1}, two = 2, constr = kConstruction;
    silhouette(CTRGEN(&two, halves, &constr));
    fixAll({g1, m1, g2, m2});
    centreLine(r8, 0, 0.55 * h, 3);
}

bool bracketDispatch(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font;
    Values& v = r.v;
    double *a = v.at(11), *h = v.at(12), *c = v.at(13), *b = v.at(14), *p = v.at(15), *q = v.at(16), *u = v.at(17),
           *gv = v.at(18);
    const std::string routine = r.view == 1                  ? (r.mode == 1 ? "IVDMZWSKT_VIEW11" : "IVDMZWSKT_VIEW13")
                                : r.view == 3 || r.view == 6 ? "IVDMZWSKT_VIEW36"
                                                             : "IVDMZWSKT_VIEW" + std::to_string(r.view);
    // Model 11 checks its own solids first; model 13 its two blocks.
    if (r.view == 1 && r.mode != 1)
        CheckBracketBlocks("IVDMZWSKT_SOLID13", r.V(11), r.V(12), r.V(13), r.V(14), r.V(17), r.V(18));
    if (r.view >= 1 && r.view <= 7 && !(r.view == 1 && r.mode == 1)) {
        CheckBraceReach(routine.c_str(), r.V(11), r.V(14), r.V(15));
        CheckBaseBeforeNotch(routine.c_str(), r.V(11), r.V(14), r.V(15), r.V(16));
    }
    // The end views draw the post's height.
    if (r.view == 4 || r.view == 5)
        RequireAbove(r.view == 4 ? "IVDMZWSKT_VIEW4" : "IVDMZWSKT_VIEW5", "the post's height V(12)", r.V(12), 0);
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t point = Origin3d();
            IVDMZWSKT_VIEW11(&point, a, h, c, b, p, q, u, gv);
        } else {
            IVDMZWSKT_VIEW13(a, h, c, b, u, gv);
        }
        return true;
    case 2: IVDMZWSKT_VIEW2(&o, &w, &f, a, c, b, p); return true;
    case 3:
        TurnSystem(0, 180, 0);
        IVDMZWSKT_VIEW36(&o, &w, &f, a, h, c, b, p, q, u);
        TurnSystem(0, -180, 0);
        return true;
    case 4:
        TurnSystem(-90, 0, 0);
        IVDMZWSKT_VIEW4(&o, &w, &f, a, h, c, b);
        TurnSystem(90, 0, 0);
        return true;
    case 5:
        TurnSystem(90, 0, 0);
        IVDMZWSKT_VIEW5(&o, &w, &f, a, h, c, b, q, u, gv);
        TurnSystem(-90, 0, 0);
        return true;
    case 6: IVDMZWSKT_VIEW36(&o, &w, &f, a, h, c, b, p, q, u); return true;
    case 7:
        TurnSystem(180, 0, 0);
        IVDMZWSKT_VIEW7(&o, &w, &f, a, c, b, p, q, gv);
        TurnSystem(-180, 0, 0);
        return true;
    default: return false;
    }
}

}  // namespace

void CheckBraceReach(const char* routine, double a, double b, double p) {
    if (p + b / 2 - a / 2 == 0)
        Refuse(routine, "the post's outer face p + b/2 = " + Num(p + b / 2) +
                            " stands above the base's edge a/2: the brace has no slope to meet the notch");
}

void IVDMZWSKT_VIEW2(int32_t* origin, int32_t* width, int32_t* font, double* a, double* c, double* b, double* p) {
    setDefaults(*font, *width);
    const auto q = postSquare(*origin, *a, *c, *b, *p);
    const int32_t g = openGroup();
    closedLines(q);
    closeGroup(g);
    silhouette(g);
    fix(g);
    centreLine(at(*origin, *p, 0), 0.55 * *b, 0.55 * *b, 2);
}

void IVDMZWSKT_VIEW36(int32_t* origin, int32_t* width, int32_t* font, double* a, double* h, double* c, double* b,
                      double* p, double* q, double* u) {
    CheckBraceReach("IVDMZWSKT_VIEW36", *a, *b, *p);
    setDefaults(*font, *width);
    const int32_t o = *origin;
    const double outer = *p + *b / 2, inner = outer - *q, left = -*a / 2 - *c;
    const int32_t s1 = at(o, *a / 2, 0), s2 = at(o, *a / 2, *c), s3 = at(o, outer, *h - *u), s4 = at(o, outer, *h),
                  s5 = at(o, left, *h), s6 = at(o, left, *c), s7 = at(o, -*a / 2, *c), s8 = at(o, -*a / 2, 0),
                  s9 = at(o, inner, *h - *u), s10 = at(o, inner, 0), s12 = at(o, *p, *h / 2);
    // The notch's inner edge runs down to the brace's edge, or to the base's top where the base's
    // edge lies at the notch's inner face or past it (the brace then lies within the notch).
    const int32_t s11 = NotchDownToBase(*a, *b, *p, *q) ? at(o, inner, *c) : crossing(line(s2, s3), line(s9, s10));
    const int32_t g1 = openGroup();
    line(s1, s2);
    line(s2, s3);
    line(s3, s4);
    line(s4, s5);
    line(s5, s6);
    const int32_t l67 = line(s6, s7), l78 = line(s7, s8);
    fillet(l67, l78, *c);
    line(s8, s1);
    closeGroup(g1);
    const int32_t g2 = openGroup();
    line(s6, s2);
    line(s3, s9);
    line(s9, s11);
    closeGroup(g2);
    silhouette(g1);
    fixAll({g1, g2});
    centreLine(o, 0, *h / 2, 3);
    centreLine(s12, 0, 0.55 * *h, 3);
}

void IVDMZWSKT_VIEW4(int32_t* origin, int32_t* width, int32_t* font, double* a, double* h, double* c, double* b) {
    setDefaults(*font, *width);
    endView(*origin, *a, *h, *c, *b, {});
}

void IVDMZWSKT_VIEW5(int32_t* origin, int32_t* width, int32_t* font, double* a, double* h, double* c, double* b,
                     double* q, double* u, double* v) {
    setDefaults(*font, *width);
    // The gusset's height: q times the tangent of 32 degrees, as the single-precision factor gives it.
    const double t = 0.6248693458936515, top = *h - *u, bottom = top - t * *q;
    endView(*origin, *a, *h, *c, *b, {{*b / 2, top}, {*v / 2, top}, {*v / 2, bottom}, {*b / 2, bottom}});
}

void IVDMZWSKT_VIEW7(int32_t* origin, int32_t* width, int32_t* font, double* a, double* c, double* b, double* p,
                     double* q, double* v) {
    setDefaults(*font, *width);
    const int32_t o = *origin;
    const double outer = *p + *b / 2, inner = outer - *q, hb = *b / 2, hv = *v / 2;
    const auto square = postSquare(o, *a, *c, *b, *p);
    const int32_t g1 = openGroup();
    closedLines(square);
    closeGroup(g1);
    // The edges' ends are made before their group, so that they stay construction points.
    const int32_t u1 = at(o, -*a / 2, hb), u2 = at(o, -*a / 2, -hb), u3 = at(o, *a / 2, hb), u4 = at(o, *a / 2, -hb);
    const int32_t u9 = at(o, inner, hb), u10 = at(o, inner, hv), u11 = at(o, outer, hv), u12 = at(o, outer, -hv),
                  u13 = at(o, inner, -hv), u14 = at(o, inner, -hb);
    // Where the base's edge lies past the notch's inner face, the base hides the notch's inner
    // edges and the gusset's sides up to its edge: they are drawn from there.
    const bool hidden = *a / 2 > inner;
    const int32_t v10 = hidden ? at(o, *a / 2, hv) : u10, v13 = hidden ? at(o, *a / 2, -hv) : u13;
    const int32_t g2 = openGroup();
    line(u1, u2);
    line(u3, u4);
    if (!hidden) line(u9, u10);
    line(v10, u11);
    line(u12, v13);
    if (!hidden) line(u13, u14);
    closeGroup(g2);
    silhouette(g1);
    fixAll({g1, g2});
    centreLine(at(o, *p, 0), 0.55 * *b, 0.55 * *b, 1);
}

}  // namespace tivrend::dm

void IVDMZWSKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVDMZWSKT", control, values, texts, status, nullptr, tivrend::dm::bracketDispatch);
}
