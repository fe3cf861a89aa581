// IVDMZWSKT in 3D: the drivers of modes 1 and 3 and their models.
#include <string>
#include <tuple>
#include <vector>

#include "dm_motor3d.h"
#include "ivdmzwskt.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::dm {

namespace b3 = tivrend::build3d;

namespace {

// The planar surface inside the lines between consecutive points of a group.
int32_t groupSurface(const std::vector<int32_t>& points) {
    return b3::surface(b3::contour({b3::polygonGroup(points)}));
}

// The base (with its flare and corner cones) is c high: a height of 0 leaves them no volume.
void zwsCheckBaseHeight(const char* routine, double c) {
    if (!(c > 0)) Refuse(routine, "the base height V(13) = " + Num(c) + " must be greater than 0");
}

// The solids the kernel can build: base, post, notch and gusset thicker than its tolerance, the
// notch's top above the base, and the brace rising between the base's edge and the notch.
void zwsCheckSolids(const char* routine, double a, double h, double c, double b, double p, double q, double u,
                    double v) {
    for (auto [k, what, value] : {std::tuple{13, "the base height", c}, {16, "the notch width", q}})
        RequireAbove(routine, std::string(what) + " V(" + std::to_string(k) + ")", value, kKernelTolerance);
    CheckBracketBlocks(routine, a, h, c, b, u, v);
    CheckBaseBeforeNotch(routine, a, b, p, q);
}

}  // namespace

void CheckBracketBlocks(const char* routine, double a, double h, double c, double b, double u, double v) {
    for (auto [k, what, value] :
         {std::tuple{11, "the base length", a}, {14, "the post side", b}, {18, "the gusset width", v}})
        RequireAbove(routine, std::string(what) + " V(" + std::to_string(k) + ")", value, kKernelTolerance);
    if (!(h - u - c > kKernelTolerance))
        Refuse(routine,
               "the notch's top V(12) - V(17) = " + Num(h - u) + " must lie above the base's height V(13) = " + Num(c));
}

void CheckBaseBeforeNotch(const char* routine, double a, double b, double p, double q) {
    if (!(q < b - kKernelTolerance))
        Refuse(routine, "the notch width V(16) = " + Num(q) + " must be less than the post's side V(14) = " + Num(b) +
                            ": the notch is cut into the post's outer side");
    if (!(a / 2 < p + b / 2 - kKernelTolerance))
        Refuse(routine, "the base's edge V(11)/2 = " + Num(a / 2) +
                            " must lie before the post's outer face V(15) + V(14)/2 = " + Num(p + b / 2) +
                            ": the brace rises from it out to that face");
}

bool NotchDownToBase(double a, double b, double p, double q) { return !(a / 2 < p + b / 2 - q - kKernelTolerance); }

void IVDMZWSKT_VIEW11(int32_t* point, double* a, double* h, double* c, double* b, double* p, double* q, double* u,
                      double* v) {
    CheckBraceReach("IVDMZWSKT_VIEW11", *a, *b, *p);
    zwsCheckBaseHeight("IVDMZWSKT_VIEW11", *c);
    zwsCheckSolids("IVDMZWSKT_VIEW11", *a, *h, *c, *b, *p, *q, *u, *v);
    OpenSet("IVDMZWSKT");
    b3::surfaceStyle(b3::styleField("solid_surface_DeepSkyBlue4", 40));
    FixAndClose({IVDMZWSKT_SOLID11(point, a, h, c, b, p, q, u, v)});
}

void IVDMZWSKT_VIEW13(double* a, double* h, double* c, double* b, double* u, double* v) {
    FixOne(IVDMZWSKT_SOLID13(a, h, c, b, u, v));
    CLEAR_TDB();
}

int32_t IVDMZWSKT_SOLID11(int32_t* point, double* a, double* h, double* c, double* b, double* p, double* q, double* u,
                          double* v) {
    CheckBraceReach("IVDMZWSKT_SOLID11", *a, *b, *p);
    zwsCheckBaseHeight("IVDMZWSKT_SOLID11", *c);
    const double A = *a / 2, B = *b / 2, outer = *p + B, inner = outer - *q, top = *h - *u;
    // The height at which the brace's edge reaches the notch's inner face; where the base's edge
    // lies at that face or past it the brace lies wholly within the notch, which runs down to the
    // base's top, and the gusset fills it from there up to the brace's edge.
    const bool toBase = NotchDownToBase(*a, *b, *p, *q);
    const double zq = toBase ? *c : top - *q * (*h - *c - *u) / (outer - A);
    const int32_t o = *point;
    auto P = [o](double x, double y, double z) { return b3::at(o, {x, y, z}); };
    const int32_t p1 = P(-A, A, 0), p2 = P(-A, A + 2, *c), p3 = P(-A, -A - 2, *c), p4 = P(-A, -A, 0), p5 = P(-A, A, *c),
                  p6 = P(-A - 2, A, *c), p7 = P(*p - B, B, *c), p8 = P(A, B, *c), p9 = P(inner, B, zq),
                  p10 = P(inner, B, top), p11 = P(outer, B, top), p12 = P(outer, B, *h), p13 = P(*p - B, B, *h),
                  p14 = P(inner, *v / 2, zq), p15 = P(inner, *v / 2, top), p16 = P(outer, *v / 2, top);
    const int32_t base = groupSurface({p1, p2, p3, p4});
    const int32_t corner = groupSurface({p1, p2, p5});
    const int32_t flare = groupSurface({p1, p5, p6});
    const int32_t g4 = b3::openGroup();
    if (toBase) {
        b3::line(p7, p9);
    } else {
        b3::line(p7, p8);
        b3::line(p8, p9);
    }
    const int32_t notchInner = b3::line(p9, p10), notchTop = b3::line(p10, p11);
    b3::line(p11, p12);
    b3::line(p12, p13);
    b3::line(p13, p7);
    b3::fillet(notchInner, notchTop, 2.0);
    b3::closeGroup();
    const int32_t post = b3::surface(b3::contour({g4}));
    std::vector<int32_t> gussetCorners = {p14, p15, p16};
    if (toBase && A - inner > kKernelTolerance) gussetCorners.push_back(P(A, *v / 2, *c));
    const int32_t gusset = groupSurface(gussetCorners);
    const int32_t cone = b3::revolve(corner, b3::axis(p1, {0, 0, 1}), 360);
    std::string missing;
    const int32_t group = b3::gatherBuilt("IVDMZWSKT_SOLID11",
                                          {{"base", b3::extrude(base, {1, 0, 0}, *a)},
                                           {"base's flare", b3::extrude(flare, {0, -1, 0}, *a)},
                                           {"corner cone", cone},
                                           {"second corner cone", b3::shifted(cone, {0, -*a, 0})},
                                           {"post", b3::extrude(post, {0, -1, 0}, *b)},
                                           {"gusset", b3::extrude(gusset, {0, -1, 0}, *v)}},
                                          &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

int32_t IVDMZWSKT_SOLID13(double* a, double* h, double* c, double* b, double* u, double* v) {
    CheckBracketBlocks("IVDMZWSKT_SOLID13", *a, *h, *c, *b, *u, *v);
    const std::string style = b3::styleField("solid_surface_deepskyblue4", 35);
    const double left = -*a / 2 - *c, right = *b - *a / 2 - *c;
    // The post and brace in the plane y = -b/2: local (l1, l2) lands at (l2, -b/2, l1).
    Placement side({0, 0, 1}, {0, 1, 0}, {0, -*b / 2, 0});
    b3::surfaceStyle(style);
    const int32_t post =
        Prism(side, {{*h, right, 0}, {*c, *a / 2, 0}, {*h, left, 0}, {*c, left, 0}, {*h - *u, right, 0}},
              {{0, 2}, {4, 0}, {3, 1}, {2, 3}, {1, 4}}, {0, 1, 0}, *b);
    Placement flat({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    b3::surfaceStyle(style);
    const int32_t plate =
        Prism(flat, {{*a / 2, *v / 2, 0}, {-*a / 2, *v / 2, 0}, {-*a / 2, -*v / 2, 0}, {*a / 2, -*v / 2, 0}},
              {{0, 3}, {2, 1}, {1, 0}, {3, 2}}, {0, 0, 1}, *c + 0.10000000149011612);
    return b3::gather({post, plate});
}

}  // namespace tivrend::dm
