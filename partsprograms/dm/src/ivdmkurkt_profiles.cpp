// IVDMKURKT: the front outline and the end profile (views 4 and 5) and the side outline (views 3
// and 6), drawn across the part's height.
#include <algorithm>
#include <vector>

#include "draw2d.h"
#include "ivdmkurkt.h"
#include "tessaron/entrypoints.h"

namespace tivrend::dm {

using namespace tivrend::draw2d;

namespace {

struct XYZ {
    double x = 0, y = 0, z = 0;
};

XYZ where(int32_t p) {
    XYZ c;
    CARPNT(&p, &c.x, &c.y, &c.z);
    return c;
}

int32_t up(int32_t p, double dz = 1.0) { return normalAt(p, dz); }

int32_t arcToward(double r, int32_t a, int32_t b, int32_t side) {
    int32_t constr = kConstruction;
    return ARCR3P(&r, &a, &b, &side, &constr);
}

int32_t middle(int32_t l, bool centre) {
    int32_t constr = kConstruction;
    return centre ? PNTCEN(&l, &constr) : PNTCLN(&l, &constr);
}

}  // namespace

void IVDMKURKT_VIEW45(int32_t* width, int32_t* font, int32_t* point, double* B, double* H, double* e, double* sr,
                      double* r, double* d, double* ei, double* bL, double* Hw, int32_t* view) {
    setDefaults(*font, *width);
    const int32_t o = *point;
    auto P = [o](double x, double y) { return at(o, x, y); };
    const int32_t q0 = P(0, 0), q1 = P(0, *B / 2), q2 = P(*e - *H, *B / 2), q3 = P(*e - *H, *sr / 2 - *r),
                  q4 = P(*d - *H, *sr / 2 - *r), q5 = P(*d - *H, *sr / 2), q6 = P(*ei - *H, *sr / 2),
                  q7 = P(*ei - *H, 0), q8 = P(*ei - *H, *bL / 2), q9 = P(*d - *H - 2, *bL / 2),
                  q10 = P(*d - *H - 2, -*bL / 2), q11 = P(*ei - *H, -*bL / 2), q12 = P(-*Hw, *B / 2),
                  q13 = P(-*Hw, *bL / 2), q14 = P(-*Hw, -*bL / 2), q15 = P(-*Hw, -*B / 2);
    const int32_t axis = line(q0, q7);
    std::vector<int32_t> half;
    const int32_t ring[8] = {q0, q1, q2, q3, q4, q5, q6, q7};
    for (int i = 0; i < 7; ++i) half.push_back(line(ring[i], ring[i + 1]));
    const int32_t outline = openGroup();
    mirror(gather(half), axis);
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t plain = openGroup();
    if (*view == 5) {
        for (auto [a, b] : {std::pair{q8, q9}, {q9, q10}, {q10, q11}, {q12, q13}, {q14, q15}, {q9, q13}, {q10, q14}})
            line(a, b);
    } else {
        line(q12, q15);
    }
    closeGroup(plain);
    fixAll({outline, plain});
    setDefaults(*font, *width);
}

void IVDMKURKT_VIEW45_B(int32_t* width, int32_t* font, int32_t* point, double* H, double* s, double* b2, double* hc,
                        double* b3, double* ei, double* Ri, double* Rc, double* e, double* hb, double* b1, double* Rb,
                        double* Rf, double* Re, double* rc, double* rd) {
    setDefaults(*font, *width);
    const int32_t o = *point;
    const XYZ A = where(o);
    auto P = [o](double x, double y, double z = 0) { return at(o, x, y, z); };
    const double r1x = *s - *H, r1y = *b2 / 2, r2x = *hc - *H, r2y = *b3 / 2;
    const int32_t r1 = P(r1x, r1y), r2 = P(r2x, r2y), r3 = P(r1x - 2 * (r1x - r2x), r1y - 2 * (r1y - r2y));
    const int32_t r4 = P(*ei + *Ri - *H, 0), n1 = up(r4);
    const int32_t r5 = P(*Rc - *H, 0), n2 = up(r5), n3 = up(r5, -1.0);
    const int32_t r6 = P(*e + *hb - *H, *b1 / 2), r7 = P(*e + *Rb - *H, 0), n4 = up(r7);
    const int32_t r8 = P(*e + *hb - *H, -*b1 / 2), r11 = P(*s - *H, -*b2 / 2);
    (void)r2;
    const int32_t k = line(r1, r3);
    const int32_t x1 = crossing(k, circle(*Rc, n2));
    const XYZ c1 = where(x1);
    // The inner arc ends on the side line, or on the crown where it leaves the crown first.
    const InnerArcEnd end = FindInnerArcEnd(*H, *s, *b2, *hc, *b3, *ei, *Ri, *Rc);
    const int32_t x2 = end.onSideLine ? crossing(k, circle(*Ri, n1)) : P(-end.y, end.x);
    const XYZ c2 = where(x2);
    const int32_t r9 = P(c1.x - A.x, -(c1.y - A.y), c1.z - A.z), r10 = P(c2.x - A.x, -(c2.y - A.y), c2.z - A.z);
    const XYZ m1 = where(middle(line(r1, r6), false)), m2 = where(middle(line(r8, r11), true));
    const int32_t r12 = P(m1.x - A.x + 0.1, m1.y - A.y + 0.1, m1.z - A.z),
                  r13 = P(m2.x - A.x + 0.1, m2.y - A.y - 0.1, m2.z - A.z);
    const double dz = c1.z - A.z, in = *rc / 3;
    const int32_t r14 = P(*s - *H - in, *b2 / 2 - in, dz), r15 = P(*s - *H - in, -(*b2 / 2 - in), dz),
                  r16 = P(*s - *H - in + 0.1, 0, dz);
    const int32_t outline = openGroup();
    const int32_t a1 = arc(*Rc, r9, x1, n3), a2 = arc(*Rb, r6, r8, n4), l3 = line(r11, r9),
                  a4 = arcToward(*Rf, r1, r6, r12), a5 = arcToward(*Rf, r8, r11, r13), l6 = line(x1, r1);
    fillet(a1, l6, *rc);
    fillet(l3, a1, *rc);
    fillet(a5, l3, *rc / 2);
    fillet(l6, a4, *rc / 2);
    fillet(a4, a2, *rd);
    fillet(a2, a5, *rd);
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t plain = openGroup();
    arc(*Ri, x2, r10, n1);
    setDefaultWidth(2);
    arcToward(*Re, r14, r15, r16);
    setDefaultWidth(*width);
    closeGroup(plain);
    fixAll({outline, plain});
    setDefaults(*font, *width);
}

void IVDMKURKT_VIEW36(int32_t* width, int32_t* font, int32_t* point, double* H, double* Rc, double* b3, double* b2,
                      double* s, double* ei, double* Ri, double* B, double* Hw, double* t, double* L, double* ct,
                      double* lt, double* xs, double* xb, double* a, double* d, double* xr, double* lr, double* e,
                      double* rc, double* rb, double* ra, double* rd, double* hc, double* hb) {
    setDefaults(*font, *width);
    const int32_t o = *point;
    const XYZ A = where(o);
    auto P = [o](double x, double y) { return at(o, x, y); };
    // The end profile, not drawn: the heights of the crown arc's edge and of the inner arc's edge.
    const double s1x = *b2 / 2, s1y = *H - *s, s2x = *b3 / 2, s2y = *H - *hc;
    const int32_t s1 = P(s1x, s1y), s3 = P(0, *H - *ei - *Ri), s4 = P(0, *H - *Rc);
    const int32_t s5 = P(s1x - 2 * (s1x - s2x), 2 * (s2y - s1y) + s1y);
    const int32_t k = line(s1, s5);
    const double y1 = where(crossing(k, circle(*Rc, normalAt(s4)))).y - A.y;
    const InnerArcEnd end = FindInnerArcEnd(*H, *s, *b2, *hc, *b3, *ei, *Ri, *Rc);
    const double y2 = end.onSideLine ? where(crossing(k, circle(*Ri, normalAt(s3)))).y - A.y : end.y;

    const double half = *B / 2, x0 = -*B / 2 + *t, xe = x0 + *L, low = *H - *e - *hb, rail = *H - *d;
    const double xt = x0 + *xr + *lr;
    const int32_t t1 = P(-half, 0), t2 = P(-half, *Hw), t3 = P(x0, *Hw), t4 = P(xe - *ct - *lt, *H), t5 = P(xe, *H),
                  t6 = P(xe, y2), t7 = P(*xs - half, *H - *s), t8 = P(*xb - half, low), t9 = P(*a - half, low),
                  t10 = P(*a - half, rail + 2), t11 = P(xt, rail + 2), t12 = P(xt, rail), t13 = P(half, rail),
                  t14 = P(half, 0), t15 = P(x0 + *xr, rail), t16 = P(x0 + *xr, low), t17 = P(-half, y2),
                  t18 = P(xe, y1), t19 = P(-half, y1), t20 = P(-half, *H - *s), t21 = P(xt, low), t22 = P(-half, low),
                  t23 = P(rail > *Hw ? half : x0 + *xr, *Hw);
    const int32_t slope = line(t3, t4);
    // The side step's and the lower face's lines run level from the block's far side, whose x the
    // step's end V44 or the lug's reach V38 may share.
    const int32_t z1 = crossing(slope, line(t6, t17)), z2 = crossing(slope, line(t18, t19)),
                  z3 = crossing(slope, line(t20, P(1 - half, *H - *s))),
                  z4 = crossing(slope, line(t22, P(1 - half, low)));

    // The rails cover the lug up to their end xt: a lug whose tip lies beyond it shows below the lower
    // face from there to its tip; one that ends short of it (or at it) lies behind the rails, and the
    // outline runs from the lower face straight down the rails' end. A lug ending within the block
    // (the part refuses one as wide as it) is left out.
    const bool lugBeyond = !(*a != 0 && *a <= *B) && *a - half > xt + kKernelTolerance;
    const int32_t outline = openGroup();
    std::vector<int32_t> ring = {t1, t2, t3, t4, t5, t6, t7, t8};
    if (lugBeyond)
        ring.insert(ring.end(), {t9, t10, t11});
    else
        ring.push_back(t21);
    ring.insert(ring.end(), {t12, t13, t14});
    const std::vector<int32_t> l = closedLines(ring);
    const size_t railEnd = ring.size() - 3;  // the line down the rails' end, then along their lower face
    fillet(l[2], l[3], *rc);
    fillet(l[3], l[4], *rc);
    if (*t != 0.0) fillet(l[0], l[1], x0 - (-half));
    fillet(l[6], l[7], *ra);
    fillet(l[railEnd - 1], l[railEnd], *rd);
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t plain = openGroup();
    line(t6, z1);
    line(t7, z3);
    const int32_t l9 = line(lugBeyond ? t9 : t21, z4);
    if (lugBeyond) line(t11, t21);
    const int32_t l1315 = line(t13, t15), l1516 = line(t15, t16);
    line(t18, z2);
    const int32_t l223 = line(t2, t23), l41 = line(z4, z1), l12 = line(t1, t2);
    fillet(l1315, l1516, *rd);
    fillet(l9, l41, *rd);
    fillet(l12, l223, std::max(*t, *rb));
    closeGroup(plain);
    fixAll({outline, plain});
    setDefaults(*font, *width);
}

}  // namespace tivrend::dm
