// IVDMKURKT in 3D: the drivers of modes 1 and 3, the body both models share, the detailed model
// with its fittings and the simplified model with its cylinder set.
#include <cmath>
#include <string>
#include <vector>

#include "dm_motor3d.h"
#include "ivdmkurkt.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::dm {

namespace b3 = tivrend::build3d;

namespace {

int32_t cad = 0;

struct BodyValues {
    double L, b2, b3, d, r, H, Rc, Rb, e, B, a, t, bL, xr, lr, b1, sr, s, Hw, alpha, hc, hb;
};

int32_t planar(int32_t group) { return b3::surface(b3::contour({group})); }

// Base block with wall, lug, two rails and the upper body with its inclined cut, each in style 1;
// the cutting bar's size is Db.
std::vector<b3::Built> body(int32_t p0, const BodyValues& v, double Db, const std::string& style) {
    auto P = [p0](double x, double y, double z) { return b3::at(p0, {x, y, z}); };
    const double x0 = -v.B / 2 + v.t, xe = x0 + v.L, hB = v.B / 2, lug = v.H - v.d + 2, xl = -hB + v.a - v.bL / 2;
    const double tc = std::tan(v.alpha * kDegToRad) * (v.Rc - v.hc);
    // Base block and wall in the plane y = -B/2, the wall's top edge radiused to t.
    const int32_t w1 = P(hB, -hB, 0), w2 = P(hB, -hB, v.H - v.e), w3 = P(-hB + 2 * v.t, -hB, v.H - v.e),
                  w4 = P(-hB + 2 * v.t, -hB, v.Hw), w5 = P(x0, -hB, v.Hw), w6 = P(-hB, -hB, v.Hw - v.t),
                  w7 = P(-hB, -hB, 0);
    const int32_t kw = b3::placement(p0, {x0, -hB, v.Hw - v.t}, {0, 1, 0}, {0, 0, 1});
    const int32_t ku = b3::placement(p0, {xl, 0, lug}, {0, 0, 1}, {0, 1, 0});
    const int32_t kc = b3::placement(p0, {x0, 0, v.H - v.Rc}, {1, 0, 0}, {0, 1, 0});
    const int32_t kb = b3::shifted(kc, {0, 0, v.Rc - v.e - v.Rb});
    const int32_t g1 = b3::openGroup();
    b3::line(w1, w2);
    b3::line(w2, w3);
    // A wall's top level with the block's top face has no side of its own.
    if (v.Hw != v.H - v.e) b3::line(w3, w4);
    if (v.t != 0.0) {
        b3::line(w4, w5);
        b3::arc(v.t, w5, w6, kw, 0);
        b3::line(w6, w7);
    } else {
        b3::line(w4, w7);
    }
    b3::line(w7, w1);
    b3::closeGroup();
    const int32_t u1 = P(hB, -v.bL / 2, lug), u2 = P(xl, -v.bL / 2, lug), u3 = P(xl, v.bL / 2, lug),
                  u4 = P(hB, v.bL / 2, lug);
    const int32_t g2 = b3::openGroup();
    if (LugEndOnly(v.a, v.B, v.bL)) {
        // Only part of the round end stands out of the block: the lug is that end's disc, its
        // straight sides lying within the block.
        b3::circle(v.bL / 2, ku, 0);
    } else {
        b3::line(u1, u2);
        b3::arc(v.bL / 2, u2, u3, ku, 1);
        b3::line(u3, u4);
        b3::line(u4, u1);
    }
    b3::closeGroup();
    const double rz = v.H - v.d;
    const int32_t g3 = b3::polygonGroup({P(x0 + v.xr, v.sr / 2 - v.r, rz), P(x0 + v.xr + v.lr, v.sr / 2 - v.r, rz),
                                         P(x0 + v.xr + v.lr, v.sr / 2, rz), P(x0 + v.xr, v.sr / 2, rz)});
    const double lowZ = v.H - v.e - v.hb;
    const int32_t c1 = P(x0, -v.b1 / 2, lowZ), c2 = P(x0, -v.b2 / 2, v.H - v.s), c3 = P(x0, -tc, v.H - v.hc),
                  c4 = P(x0, tc, v.H - v.hc), c5 = P(x0, v.b2 / 2, v.H - v.s), c6 = P(x0, v.b1 / 2, lowZ);
    const int32_t g4 = b3::openGroup();
    b3::line(c1, c2);
    b3::line(c2, c3);
    b3::arc(v.Rc, c3, c4, kc, 0);
    b3::line(c4, c5);
    b3::line(c5, c6);
    b3::arc(v.Rb, c6, c1, kb, 1);
    b3::closeGroup();
    const double bz = v.H - v.s + 2, by = -v.b2 / 2 - 1;
    // The cutting bar, Db/2 thick, leans 20 degrees down into the body from 2 past its end. Where
    // its lower face runs out through the body's lowest edge before the bar ends, the end's lower
    // corners under it would stand apart: the bar is made thicker, its lower face 1 below that edge
    // at the end, so that the cut takes them off (the model names them left out).
    const CutUnderEnd under = FarEndCut(v.H, v.s, v.e, v.hb, Db);
    const double thick =
        under.partsCorners ? Db / 2 + (under.underEnd - under.lowest) * std::cos(20 * kDegToRad) + 1 : Db / 2;
    if (under.partsCorners)
        b3::optionalPiece("the far end's lower corners",
                          "the inclined cut, a bar V29 = " + Num(Db) +
                              " across, runs out below the upper body's "
                              "lowest edge V16 - V21 - hb = " +
                              Num(under.lowest) + " before it ends",
                          [] { return 0; });
    const int32_t x1 = P(xe + 2, by, bz);
    const int32_t g5 = b3::polygonGroup(
        {x1, P(xe + 2, by, bz - 1.6 * Db), P(xe + 2 + thick, by, bz - 1.6 * Db), P(xe + 2 + thick, by, bz)});
    const int32_t s1 = planar(g1), s2 = planar(g2), s3 = planar(g3), s4 = planar(g4), s5 = planar(g5);
    auto styled = [&style] { b3::surfaceStyle(style); };
    styled();
    const int32_t block = b3::extrude(s1, {0, 1, 0}, v.B);
    // The lug runs from 2 above the rails' lower faces up to the block's top face: rails within 2 of
    // that face leave it no height, and the model goes without it, as it does without a lug that
    // lies within the block.
    const std::string within = LugLeftOut(v.a, v.B, v.bL);
    const bool lugHeight = v.d - v.e - 2 > kKernelTolerance && within.empty();
    int32_t lugSolid = 0;
    if (lugHeight) {
        styled();
        lugSolid = b3::extrude(s2, {0, 0, 1}, v.d - v.e - 2);
    } else if (!within.empty()) {
        b3::optionalPiece("the lug", within, [] { return 0; });
    } else {
        b3::optionalPiece("the lug",
                          "the rails' lower faces V14 = " + Num(v.d) +
                              " lie within 2 of the block's top face V21 = " + Num(v.e),
                          [] { return 0; });
    }
    styled();
    const int32_t rail = b3::extrude(s3, {0, 0, 1}, v.d - v.e);
    styled();
    const int32_t rail2 = b3::shifted(rail, {0, v.r - v.sr, 0});
    styled();
    int32_t upper = b3::extrude(s4, {1, 0, 0}, v.L);
    styled();
    int32_t bar = b3::extrude(s5, {0, 1, 0}, v.b2 + 4);
    b3::rotate(bar, x1, 0, 0, 70);
    styled();
    const int32_t cut = DIFFERENCE_SLD(&upper, &bar, &cad);
    std::vector<b3::Built> pieces{{"base block", block}};
    if (lugHeight) pieces.push_back({"lug", lugSolid});
    for (const b3::Built& b : {b3::Built{"rail", rail}, {"second rail", rail2}, {"upper body", cut}})
        pieces.push_back(b);
    return pieces;
}

BodyValues bodyValues(double* L, double* b2, double* b3v, double* d, double* r, double* H, double* Rc, double* Rb,
                      double* e, double* B, double* a, double* t, double* bL, double* xr, double* lr, double* b1,
                      double* sr, double* s, double* Hw, double* alpha, double* hc, double* hb) {
    return {*L, *b2, *b3v, *d, *r, *H, *Rc, *Rb, *e, *B, *a, *t, *bL, *xr, *lr, *b1, *sr, *s, *Hw, *alpha, *hc, *hb};
}

int32_t gathered(const char* model, const std::vector<b3::Built>& solids) {
    std::string missing;
    const int32_t group = b3::gatherBuilt(model, solids, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

// The simplified model's three plain cylinders, lc long, made at fixed places about the origin.
int32_t cylinderSet(double Da, double Db, double g1, double g2, double g3, double lc) {
    const std::string style = b3::styleField("solid_surface_deepskyblue4", 35);
    const struct {
        double u, D;
        const char* name;
    } cylinders[3] = {{0, Db, "cylinder 1"}, {g3 - g2, Da, "cylinder 2"}, {g3 - g1, Da, "cylinder 3"}};
    std::vector<b3::Built> built;
    for (const auto& c : cylinders) {
        b3::SolidFrame frame({0, 0, 1}, {0, 1, 0}, {0, 0, 0});
        int32_t origin = frame.point(c.u, 0, 0), onAxis = frame.point(c.u, 0, 1), ref = frame.point(c.u + 1, 0, 0);
        const int32_t placement = A2P_3_PNT(&origin, &onAxis, &ref, &cad);
        const int32_t face = b3::surface(b3::contour({b3::circle(c.D / 2, placement, 1)}));
        b3::surfaceStyle(style);
        built.push_back({c.name, b3::extrude(face, frame.normal(1), lc)});
    }
    return gathered("IVDMKURKT_SOLID13_PART1", built);
}

}  // namespace

void IVDMKURKT_VIEW11(int32_t* origin, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                      double* v17, double* v19, double* v21, double* v23, double* v26, double* v27, double* v28,
                      double* v29, double* v30, double* v31, double* v32, double* v33, double* v34, double* v35,
                      double* v36, double* v37, double* v38, double* v39, double* v40, double* v41, double* v42,
                      double* v46, double* v47, double* v48, double* v49, double* v50, double* alpha, double* hc,
                      double* hb) {
    OpenSet("IVDMKURKT");
    int32_t p = b3::at(*origin, {0, 0, 0});
    const std::string s1 = b3::styleField("solid_surface_DeepSkyBlue4", 40),
                      s2 = b3::styleField("solid_surface_DarkSlateGray", 40);
    FixAndClose({IVDMKURKT_SOLID11(&p, v11, v12, v13, v14, v15, v16, v17, v19, v21, v23, v26, v27, v28, v29, v30, v31,
                                   v32, v33, v34, v35, v36, v37, v38, v39, v40, v41, v42, v46, v47, v48, v49, v50,
                                   alpha, hc, hb, s1.c_str(), s2.c_str())});
}

void IVDMKURKT_VIEW13(int32_t* origin, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                      double* v17, double* v19, double* v21, double* v23, double* v26, double* v27, double* v28,
                      double* v29, double* v30, double* v37, double* v38, double* v39, double* v40, double* v41,
                      double* v42, double* v46, double* v47, double* v48, double* v49, double* v50, double* alpha,
                      double* hc, double* hb) {
    OpenSet("IVDMKURKT");
    int32_t p = b3::at(*origin, {0, 0, 0});
    const std::string style = b3::styleField("solid_surface_DeepSkyBlue4", 40);
    FixAndClose({IVDMKURKT_SOLID13(&p, v11, v12, v13, v14, v15, v16, v17, v39, v40, v41, v19, v21, v23, v26, v27, v28,
                                   v29, v30, v37, v38, v42, v46, v47, v48, v49, v50, alpha, hc, hb, style.c_str())});
}

int32_t IVDMKURKT_SOLID11(int32_t* point, double* L, double* b2, double* b3v, double* d, double* r, double* H,
                          double* Rc, double* Rb, double* e, double* k, double* g3, double* g2, double* g1, double* Db,
                          double* Da, double* db, double* da, double* fa, double* sa, double* fb, double* sb, double* B,
                          double* a, double* t, double* bL, double* xr, double* lr, double* b1, double* sr, double* s,
                          double* Hw, double* zc, double* alpha, double* hc, double* hb, const char* style1,
                          const char* style2) {
    const int32_t p0 = b3::at(*point, {0, 0, 0});
    const BodyValues v = bodyValues(L, b2, b3v, d, r, H, Rc, Rb, e, B, a, t, bL, xr, lr, b1, sr, s, Hw, alpha, hc, hb);
    std::vector<b3::Built> solids = body(p0, v, *Db, std::string(style1, 40));
    const double xe = -*B / 2 + *t + *L, y0 = 0.15 * (*b2 + *b3v) - 1.6 * *k;
    double w = DetailedFittingsLength(*k, *b3v), h = DetailedFittingsCollarStart(*k, *b2, *b3v);
    const struct {
        double g, *Do, *di, *sf, *ff;
        const char *name, *bore;
    } fittings[3] = {{*g1, Da, da, sa, fa, "fitting 1", "fittings 1 and 2 V(32)"},
                     {*g2, Da, da, sa, fa, "fitting 2", "fittings 1 and 2 V(32)"},
                     {*g3, Db, db, sb, fb, "fitting 3", "fitting 3 V(31)"}};
    // A bore narrower than the kernel's tolerance leaves a wall of no thickness about the axis.
    for (const auto& f : fittings)
        if (*f.di != 0 && !(*f.di > 2 * kKernelTolerance))
            Refuse("IVDMKURKT_SOLID11", std::string("the bore of ") + f.bore + " = " + Num(*f.di) +
                                            " must be 0 (no bore) or above " + Num(2 * kKernelTolerance));
    // Fittings that miss the upper body within their height would stand apart: the model goes
    // without them, saying so (no view draws them).
    const std::string apart =
        FittingsApart(UpperSection{*H, *e, *hb, *s, *hc, *b1, *b2, *Rc, *alpha}, *k, *b2, *b3v, *Da, *Db, *zc);
    if (!apart.empty()) {
        b3::optionalPiece("the fittings", apart, [] { return 0; });
        return gathered("IVDMKURKT_SOLID11", solids);
    }
    for (const auto& f : fittings) {
        int32_t m = b3::at(p0, {xe - f.g, y0, *zc});
        const int32_t fitting = IVDMKURKT_SOLID11_PART1(&m, f.Do, f.di, f.sf, f.sf, f.ff, &w, &h, style1, style2);
        b3::rotate(fitting, m, -90, 0, -44.99);
        solids.push_back({f.name, fitting});
    }
    return gathered("IVDMKURKT_SOLID11", solids);
}

int32_t IVDMKURKT_SOLID11_PART1(int32_t* point, double* Do, double* di, double* sf, double* lf, double* ff, double* w,
                                double* h, const char* style1, const char* style2) {
    const int32_t p0 = b3::at(*point, {0, 0, 0});
    auto P = [p0](double x, double y, double z) { return b3::at(p0, {x, y, z}); };
    const double Rf = std::sqrt((*sf / 2) * (*sf / 2) + (*ff / 2) * (*ff / 2));
    // The segments' mirror line, across the axis whatever the bore.
    const int32_t axisLine = b3::line(P(0, Rf, 0), P(0, -Rf, 0));
    const int32_t kf = b3::placement(p0, {0, 0, 0}, {-1, 0, 0}, {0, 1, 0});
    const int32_t f1 = P(-*lf, 0, 0);
    const int32_t ga = b3::polygonGroup({f1, P(-*lf, -Rf, 0), P(-*w, -Rf, 0), P(-*w, 0, 0)});
    const int32_t f7 = P(0, *ff / 2, *sf / 2), f8 = P(0, -*ff / 2, *sf / 2);
    const int32_t gb = b3::openGroup();
    b3::line(f8, f7);
    b3::arc(Rf, f7, f8, kf, 0);
    b3::closeGroup();
    const int32_t gbMirror = b3::mirrored(gb, axisLine);
    const bool ring = *di > Rf, collar = *Do > *di;
    int32_t gc = 0, gd = 0;
    if (ring) gc = b3::polygonGroup({P(0, *di / 2, 0), P(0, Rf, 0), P(-*w, Rf, 0), P(-*w, *di / 2, 0)});
    if (collar) gd = b3::polygonGroup({P(-*h, *Do / 2, 0), P(-*h, *di / 2, 0), P(-*w, *di / 2, 0), P(-*w, *Do / 2, 0)});
    const int32_t sa = planar(ga), sb = planar(gb), sbm = planar(gbMirror);
    const int32_t sc = ring ? planar(gc) : 0, sd = collar ? planar(gd) : 0;
    const int32_t axis = b3::axis(f1, {-1, 0, 0});
    b3::surfaceStyle(std::string(style2, 40));
    std::vector<b3::Built> solids{{"cylinder", b3::revolve(sa, axis)},
                                  {"segment", b3::extrude(sb, {-1, 0, 0}, *lf)},
                                  {"mirrored segment", b3::extrude(sbm, {-1, 0, 0}, *lf)}};
    if (ring) solids.push_back({"bore ring", b3::revolve(sc, axis)});
    if (collar) {
        b3::surfaceStyle(std::string(style1, 40));
        solids.push_back({"collar", b3::revolve(sd, axis)});
    }
    return gathered("IVDMKURKT_SOLID11_PART1", solids);
}

int32_t IVDMKURKT_SOLID13(int32_t* point, double* L, double* b2, double* b3v, double* d, double* r, double* H,
                          double* Rc, double* t, double* bL, double* xr, double* Rb, double* e, double* k, double* g3,
                          double* g2, double* g1, double* Db, double* Da, double* B, double* a, double* lr, double* b1,
                          double* sr, double* s, double* Hw, double* zc, double* alpha, double* hc, double* hb,
                          const char* style) {
    const int32_t p0 = b3::at(*point, {0, 0, 0});
    const BodyValues v = bodyValues(L, b2, b3v, d, r, H, Rc, Rb, e, B, a, t, bL, xr, lr, b1, sr, s, Hw, alpha, hc, hb);
    std::vector<b3::Built> solids = body(p0, v, *Db, std::string(style, 40));
    double dx = *L - *B / 2 + *t - *g3, dy = 0.15 * (*b2 + *b3v) - 1.6 * *k, dz = *zc;
    // The plain cylinders run k - b3/2 + 0.5 in from the base points; where that ends short of the
    // upper body within their height they run as far in as the detailed fittings, 1.2 k - 0.6 b3
    // (the root refuses fittings that do not reach it either way), so that they stand on the body.
    const double plain = *k - *b3v / 2 + 0.5, detailed = DetailedFittingsLength(*k, *b3v);
    const UpperSection section{*H, *e, *hb, *s, *hc, *b1, *b2, *Rc, *alpha};
    // Cylinders that would miss the body as the detailed fittings do are left out as those are.
    const std::string apart = FittingsApart(section, *k, *b2, *b3v, *Da, *Db, *zc);
    if (!apart.empty()) {
        b3::optionalPiece("the cylinder set", apart, [] { return 0; });
        return gathered("IVDMKURKT_SOLID13", solids);
    }
    const bool reaches = section.widestWithin(*zc, std::min(*Da, *Db) / 2) > FittingsInnerEnd(*k, *b2, *b3v, plain);
    int32_t set = reaches ? IVDMKURKT_SOLID13_PART1(Da, Db, g1, g2, g3, b3v, k)
                          : cylinderSet(*Da, *Db, *g1, *g2, *g3, std::max(plain, detailed));
    b3::rotate(set, *point, 0, 0, 90);
    SHIFT_DISPLACEMENT_ENT(&set, &dx, &dy, &dz);
    solids.push_back({"cylinder set", set});
    return gathered("IVDMKURKT_SOLID13", solids);
}

int32_t IVDMKURKT_SOLID13_PART1(double* Da, double* Db, double* g1, double* g2, double* g3, double* b3v, double* k) {
    return cylinderSet(*Da, *Db, *g1, *g2, *g3, *k - *b3v / 2 + 0.5);
}

}  // namespace tivrend::dm
