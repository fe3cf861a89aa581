// IVDMKUGKT: the IVDMKURKT part with the IVDMKGKKT plate and stem attached at fitting 1's tip,
// drawn and built through the routines of both families with V11 to V50 and V51 to V59.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "dm_motor3d.h"
#include "draw2d.h"
#include "ivdmkgkkt.h"
#include "ivdmkurkt.h"
#include "mriso13584w/entrypoints.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::dm {

namespace {

using namespace tivrend::draw2d;
namespace b3 = tivrend::build3d;

// The part's request and the plate's points: P25 to P28, Q29 to Q33, P34 (index n - 25).
struct PlateRequest {
    KurktRequest part;
    int32_t p[10]{};
    int32_t P(int n) const { return p[n - 25]; }
};

PlateRequest platedBodyRequest;

void platedBodyPrepare(MotorRequest& r) {
    platedBodyRequest.part = PrepareKurkt("IVDMKUGKT", r);
    const double xe = r.V(39) - r.V(37) / 2 + r.V(11), drop = -(r.V(55) + r.V(52)) / 2;
    int32_t* p = platedBodyRequest.p;
    p[0] = absoluteAt(xe - r.V(28), -r.V(23));
    p[1] = absoluteAt(r.V(28) + r.V(37) / 2 - r.V(39) - r.V(11), -r.V(23));
    p[2] = absoluteAt(r.V(50), -r.V(23));
    p[3] = absoluteAt(-r.V(50), -r.V(23));
    for (int i = 0; i < 4; ++i) p[4 + i] = at(p[i], 0, drop);
    p[8] = at(platedBodyRequest.part.P(12), r.V(56) - r.V(51) / 2, 0);
    p[9] = absoluteAt(xe - r.V(28), -r.V(50));
}

// The plate with stem from the side at the point, and its centre line.
void plateSide(MotorRequest& r, int at27, int middle) {
    int32_t w = r.width, f = r.font, p = platedBodyRequest.P(at27);
    Values& v = r.v;
    PlateSideView(&w, &f, &p, kPlateOfIVDMKUGKT, v);
    centreLine(platedBodyRequest.P(middle), 0, (r.V(55) + r.V(52)) / 2 + 2, 3);
}

void plateEnd(MotorRequest& r, int at45, int middle) {
    int32_t w = r.width, f = r.font, p = platedBodyRequest.P(at45);
    Values& v = r.v;
    IVDMKGKKT_VIEW45(&w, &f, &p, v.at(54), v.at(55), v.at(53), v.at(52), v.at(57));
    centreLine(platedBodyRequest.P(middle), 0, (r.V(55) + r.V(52)) / 2 + 2, 3);
}

void plateFace(MotorRequest& r, int32_t p) {
    int32_t w = r.width, f = r.font;
    Values& v = r.v;
    IVDMKGKKT_VIEW6(&w, &f, &p, v.at(58), v.at(56), v.at(51), v.at(53), v.at(59));
}

// With the plate as thick as its distance E and the stem within its bore, the plate holds to nothing
// but what reaches into it E out from fitting 1's tip. The fittings' outer ends lie h out from it
// (0.6 V(23) - 0.15 (V(12) + V(13))): where they reach the plate (E up to h), they hold it where
// their flats' circle (from V34 and V33, fitting 3 V36 and V35), what they are within its
// thickness, reaches past the bore V(58) about fitting 1's axis and into the plate's outline (V(51)
// by V(53) about fitting 1's axis at the height V(50), corners V(59)). Else the plate must meet the
// base block (V(37)/2 to each side, up to V(16) - V(21), the wall to V(49)), the rails (V(47)/2, from
// V(16) - V(14) to V(16) - V(21)) or the upper body within its heights and lengths, within its
// outline. Every code checks it.
void checkPlateHoldsToBody(const MotorRequest& r, const KurktRequest& k) {
    const double t = r.V(52), e = r.V(55), d1 = r.V(54), d2 = r.V(58);
    if (!(std::fabs(t - e) <= kKernelTolerance) || !(d1 < d2)) return;
    const double h = DetailedFittingsCollarStart(r.V(23), r.V(12), r.V(13));
    const bool fittingsReach = !(e > h + kKernelTolerance);
    const double face = r.V(23) + e, hB = r.V(37) / 2, x0 = -hB + r.V(39), xe = x0 + r.V(11), H = r.V(16),
                 top = H - r.V(21);
    const double px = xe - r.V(28) + r.V(56), pl = r.V(51), pw = r.V(53), pr = std::min(r.V(59), std::min(pl, pw) / 2);
    const double pz = r.V(50);
    // The outline is its inner rectangle grown by the corner radius: a piece's band meets it where
    // the two rectangles lie within that radius of each other.
    const double ix0 = px - pl + pr, ix1 = px - pr, iz0 = pz - pw / 2 + pr, iz1 = pz + pw / 2 - pr;
    auto meets = [&](double reach, double ax, double bx, double az, double bz) {
        if (!(reach >= face - kKernelTolerance) || !(ax <= bx) || !(az <= bz)) return false;
        const double dx = std::max({0.0, ax - ix1, ix0 - bx}), dz = std::max({0.0, az - iz1, iz0 - bz});
        return std::hypot(dx, dz) <= pr + kKernelTolerance;
    };
    // Within the plate's thickness a fitting is its flats' circle, from V34 and V33 (fitting 3 V36
    // and V35): a whole disc where the plate reaches its cylinder behind the flats (V34 or V36 in from
    // its outer end) or its bore ring (a bore V32 or V31 past that circle), else the two segments
    // outside its flats, turned 45 degrees about its axis.
    struct Fitting {
        double off, across, length, bore;
    };
    const Fitting fittings[3] = {{0, r.V(34), r.V(33), r.V(32)},
                                 {r.V(28) - r.V(27), r.V(34), r.V(33), r.V(32)},
                                 {r.V(28) - r.V(26), r.V(36), r.V(35), r.V(31)}};
    auto inOutline = [&](double x, double z, double grow) {
        const double dx = std::max({0.0, x - ix1, ix0 - x}), dz = std::max({0.0, z - iz1, iz0 - z});
        return std::hypot(dx, dz) <= pr + grow + kKernelTolerance;
    };
    auto holds = [&](const Fitting& f) {
        const double round = std::hypot(f.across, f.length) / 2, fx = xe - r.V(28) + f.off;
        // Fitting 1 stands about the bore's axis: it holds the plate where it reaches past the bore.
        if (f.off == 0) return round >= d2 / 2 - kKernelTolerance;
        if (!(std::fabs(f.off) + round >= d2 / 2 - kKernelTolerance)) return false;
        if (!(e > h - f.across + kKernelTolerance) || f.bore > round) return inOutline(fx, pz, round);
        const double half = std::atan2(f.length, f.across);
        constexpr int kSteps = 720;
        for (double normal : {135 - 0.01, 315 - 0.01}) {
            const double n = normal * kDegToRad, a0 = n - half, a1 = n + half;
            const double cx0 = fx + round * std::cos(a0), cz0 = pz + round * std::sin(a0),
                         cx1 = fx + round * std::cos(a1), cz1 = pz + round * std::sin(a1);
            for (int i = 0; i <= kSteps; ++i) {
                const double a = a0 + (a1 - a0) * i / kSteps, u = double(i) / kSteps;
                if (inOutline(fx + round * std::cos(a), pz + round * std::sin(a), 0) ||
                    inOutline(cx0 + (cx1 - cx0) * u, cz0 + (cz1 - cz0) * u, 0))
                    return true;
            }
        }
        return false;
    };
    if (fittingsReach && (holds(fittings[0]) || holds(fittings[1]) || holds(fittings[2]))) return;
    if (meets(hB, -hB + 2 * r.V(39), hB, 0, top) || meets(hB, -hB, -hB + 2 * r.V(39), 0, r.V(49))) return;
    if (meets(r.V(47) / 2, x0 + r.V(41), x0 + r.V(41) + r.V(42), H - r.V(14), top)) return;
    const UpperSection section{H, r.V(21), k.hb, r.V(48), k.hc, r.V(46), r.V(12), r.V(17), k.alpha};
    const double lo = std::max(pz - pw / 2, top - k.hb), hi = std::min(pz + pw / 2, H);
    if (lo <= hi && meets(section.widestWithin((lo + hi) / 2, (hi - lo) / 2), x0, xe, lo, hi)) return;
    const std::string where =
        fittingsReach
            ? " reaches the fittings, 0.6 V(23) - 0.15 (V(12) + V(13)) = " + Num(h) +
                  " out, where fitting 1's flats' circle, " + Num(std::hypot(r.V(34), r.V(33))) +
                  " across (V(34), V(33)), lies within the bore and fittings 2 and 3 (V(27), V(26) from the far end, "
                  "their flats from V(34), V(33) and V(36), V(35)) miss the plate's outline (V(51) = " +
                  Num(pl) + " long to V(56) = " + Num(r.V(56)) + " past the stem, V(53) = " + Num(pw) + " wide)"
            : " lies past the fittings' outer ends, 0.6 V(23) - 0.15 (V(12) + V(13)) = " + Num(h) + " out";
    Refuse("IVDMKUGKT", "the plate's near face E = V(55) = " + Num(e) + " out from fitting 1's tip" + where +
                            ", and the plate as thick as E, V(52) = " + Num(t) + ", holds the stem V(54) = " + Num(d1) +
                            " within its bore V(58) = " + Num(d2) +
                            " by nothing: no part of the body reaches V(23) + V(55) = " + Num(face) +
                            " out within the plate's outline");
}

// With the plate as thick as its distance E from fitting 1's tip, the bore's cylinder has no length
// and the model goes without it: a stem within the plate's bore then stands apart from the plate and
// holds to fitting 1 alone. The detailed fitting meets the stem's top where its collar starts, h in
// from its outer end: with its solid cylinder where h reaches past its flats (V34 long from that
// end), else with the collar's face about its bore V32 and, where the flats reach the stem (h above
// 0), with the flats V34 apart. The stem must be as wide as the narrowest of these; every code
// checks it, so that one size has one answer.
void checkStemHoldsToFitting(const MotorRequest& r, const KurktRequest& k) {
    const double t = r.V(52), e = r.V(55), d1 = r.V(54), d2 = r.V(58);
    if (!(std::fabs(t - e) <= kKernelTolerance) || !(d1 < d2)) return;
    const double h = DetailedFittingsCollarStart(r.V(23), r.V(12), r.V(13)), flats = r.V(34), bore = r.V(32);
    if (h >= flats) return;
    const double opening = h > 0 ? std::min(bore, flats) : bore;
    if (d1 >= opening) return;
    // Fittings 2 and 3, V28 - V27 and V28 - V26 from fitting 1, may meet a stem that reaches their
    // collars or flats (V30, V34, V33 and V29, V36, V35); so may the upper body where the fittings
    // are drawn in within its half-width at their height V50.
    auto outer = [](double collar, double across, double flat) {
        return std::max(collar, std::hypot(across, flat)) / 2;
    };
    if (std::fabs(r.V(28) - r.V(27)) - d1 / 2 <= outer(r.V(30), r.V(34), r.V(33)) ||
        std::fabs(r.V(28) - r.V(26)) - d1 / 2 <= outer(r.V(29), r.V(36), r.V(35)))
        return;
    const UpperSection section{r.V(16), r.V(21), k.hb, r.V(48), k.hc, r.V(46), r.V(12), r.V(17), k.alpha};
    if (section.widestWithin(r.V(50), d1 / 2) >= r.V(23)) return;
    const std::string where = "0.6 V(23) - 0.15 (V(12) + V(13)) = " + Num(h) + " in from its outer end";
    Refuse("IVDMKUGKT",
           "the stem's end 2 E = 2 V(55) = " + Num(2 * e) + " lies on the plate's far face T + E = V(52) + V(55) = " +
               Num(t + e) + ", leaving the bore's cylinder no length: the stem, V(54) = " + Num(d1) +
               " across within the plate's bore V(58) = " + Num(d2) +
               ", holds to fitting 1 alone and must be as wide as the fitting's opening where it meets it, " + where +
               (h > 0 ? ", within its flats V(34) = " + Num(flats) + " long: its collar's bore V(32) = " + Num(bore) +
                            " and its flats V(34) = " + Num(flats) + " apart"
                      : ", past its flats: its collar's bore V(32) = " + Num(bore)));
}

bool platedBodyDispatch(MotorRequest& r) {
    KurktRequest& k = platedBodyRequest.part;
    Values& v = r.v;
    // Every code checks the plate and its bore first, naming the values, as IVDMKGKKT's do; views 3
    // and 6 both draw the plate's face with IVDMKGKKT_VIEW6.
    CheckPlateOfCode(kPlateOfIVDMKUGKT, r.view == 3 ? 6 : r.view, r.mode == 1 ? "IVDMKUGKT_VIEW11" : "IVDMKUGKT_VIEW13",
                     v);
    // The plate hangs from fitting 1: where the fittings are left out, it is too.
    const bool plate = !k.fittingsApart;
    if (plate) checkPlateHoldsToBody(r, k);
    if (plate) checkStemHoldsToFitting(r, k);
    switch (r.view) {
    case 1: {
        int32_t o = Origin3d();
        double *p11 = v.at(11), *p12 = v.at(12), *p13 = v.at(13), *p14 = v.at(14), *p15 = v.at(15), *p16 = v.at(16),
               *p17 = v.at(17), *p19 = v.at(19), *p21 = v.at(21), *p23 = v.at(23), *p26 = v.at(26), *p27 = v.at(27),
               *p28 = v.at(28), *p29 = v.at(29), *p30 = v.at(30), *p37 = v.at(37), *p38 = v.at(38), *p39 = v.at(39),
               *p40 = v.at(40), *p41 = v.at(41), *p42 = v.at(42), *p46 = v.at(46), *p47 = v.at(47), *p48 = v.at(48),
               *p49 = v.at(49), *p50 = v.at(50);
        if (r.mode == 1)
            IVDMKUGKT_VIEW11(&o, p11, p12, p13, p14, p15, p16, p17, p19, p21, p23, p26, p27, p28, p29, p30, v.at(31),
                             v.at(32), v.at(33), v.at(34), v.at(35), v.at(36), p37, p38, p39, p40, p41, p42, p46, p47,
                             p48, p49, p50, &k.alpha, &k.hc, &k.hb, v.at(51), v.at(52), v.at(53), v.at(54), v.at(55),
                             v.at(56), v.at(58), v.at(59));
        else
            IVDMKUGKT_VIEW13(&o, p11, p12, p13, p14, p15, p16, p17, p19, p21, p23, p26, p27, p28, p29, p30, p37, p38,
                             p39, p40, p41, p42, p46, p47, p48, p49, p50, &k.alpha, &k.hc, &k.hb, v.at(51), v.at(52),
                             v.at(53), v.at(54), v.at(55), v.at(56), v.at(58), v.at(59));
        return true;
    }
    case 2:
        DrawKurktView(r, k);
        r.nextViewValue();
        if (plate) plateSide(r, 25, 29);
        return true;
    case 4:
        if (plate) plateEnd(r, 27, 31);
        return DrawKurktView(r, k);
    case 5:
        DrawKurktView(r, k);
        if (plate) plateEnd(r, 28, 32);
        return true;
    case 3:
        if (plate) plateFace(r, platedBodyRequest.P(34));
        r.nextViewValue();
        return DrawKurktView(r, k);
    case 6:
        DrawKurktView(r, k);
        r.nextViewValue();
        if (!plate) return true;
        plateFace(r, k.P(12));
        centreLine(k.P(12), 0, r.V(58) / 2 + 2, 3);
        centreLine(platedBodyRequest.P(33), r.V(51) / 2 + 2, 0, 1);
        return true;
    case 7:
        if (plate) {
            TurnSystem(0, 0, 180);
            int32_t w = r.width, f = r.font, p = platedBodyRequest.P(26);
            PlateSideView(&w, &f, &p, kPlateOfIVDMKUGKT, v);
            TurnSystem(0, 0, 180);
            centreLine(platedBodyRequest.P(30), 0, (r.V(55) + r.V(52)) / 2 + 2, 3);
        }
        r.nextViewValue();
        return DrawKurktView(r, k);
    default: return false;
    }
}

// The plate with stem at fitting 1's tip: x of fitting 1, y at the fitting's reach, z at the
// fittings' height; both models in the one set.
void buildBoth(int32_t origin, double* v11, double* v23, double* v28, double* v37, double* v39, double* v50,
               int32_t part, double* l, double* t, double* w, double* d1, double* e, double* x1, double* d2,
               double* r) {
    if (platedBodyRequest.part.fittingsApart) {
        b3::optionalPiece("the plate with stem", "it hangs from fitting 1, which is left out", [] { return 0; });
        FixAndClose({part});
        return;
    }
    int32_t p2 = b3::at(origin, {-*v37 / 2 + *v39 + *v11 - *v28, -*v23, *v50});
    const std::string s1 = b3::styleField("solid_surface_DeepSkyBlue4", 40),
                      s2 = b3::styleField("solid_surface_DarkSlateGray", 40);
    const int32_t plate = IVDMKGKKT_SOLID1(&p2, l, t, w, d1, e, x1, d2, r, s1.c_str(), s2.c_str());
    FixOne(part);
    FixAndClose({plate});
}

}  // namespace

void IVDMKUGKT_VIEW11(int32_t* origin, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                      double* v17, double* v19, double* v21, double* v23, double* v26, double* v27, double* v28,
                      double* v29, double* v30, double* v31, double* v32, double* v33, double* v34, double* v35,
                      double* v36, double* v37, double* v38, double* v39, double* v40, double* v41, double* v42,
                      double* v46, double* v47, double* v48, double* v49, double* v50, double* alpha, double* hc,
                      double* hb, double* v51, double* v52, double* v53, double* v54, double* v55, double* v56,
                      double* v58, double* v59) {
    CheckPlateAndStem("IVDMKUGKT_VIEW11", *v51, *v52, *v53, *v54, *v55, *v56, *v58, *v59);
    OpenSet("IVDMKUGKT");
    int32_t p1 = b3::at(*origin, {0, 0, 0});
    const std::string s1 = b3::styleField("solid_surface_DeepSkyBlue4", 40),
                      s2 = b3::styleField("solid_surface_DarkSlateGray", 40);
    const int32_t part = IVDMKURKT_SOLID11(&p1, v11, v12, v13, v14, v15, v16, v17, v19, v21, v23, v26, v27, v28, v29,
                                           v30, v31, v32, v33, v34, v35, v36, v37, v38, v39, v40, v41, v42, v46, v47,
                                           v48, v49, v50, alpha, hc, hb, s1.c_str(), s2.c_str());
    buildBoth(*origin, v11, v23, v28, v37, v39, v50, part, v51, v52, v53, v54, v55, v56, v58, v59);
}

void IVDMKUGKT_VIEW13(int32_t* origin, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                      double* v17, double* v19, double* v21, double* v23, double* v26, double* v27, double* v28,
                      double* v29, double* v30, double* v37, double* v38, double* v39, double* v40, double* v41,
                      double* v42, double* v46, double* v47, double* v48, double* v49, double* v50, double* alpha,
                      double* hc, double* hb, double* v51, double* v52, double* v53, double* v54, double* v55,
                      double* v56, double* v58, double* v59) {
    CheckPlateAndStem("IVDMKUGKT_VIEW13", *v51, *v52, *v53, *v54, *v55, *v56, *v58, *v59);
    OpenSet("IVDMKUGKT");
    int32_t p1 = b3::at(*origin, {0, 0, 0});
    const std::string s1 = b3::styleField("solid_surface_DeepSkyBlue4", 40);
    const int32_t part =
        IVDMKURKT_SOLID13(&p1, v11, v12, v13, v14, v15, v16, v17, v39, v40, v41, v19, v21, v23, v26, v27, v28, v29, v30,
                          v37, v38, v42, v46, v47, v48, v49, v50, alpha, hc, hb, s1.c_str());
    buildBoth(*origin, v11, v23, v28, v37, v39, v50, part, v51, v52, v53, v54, v55, v56, v58, v59);
}

}  // namespace tivrend::dm

void IVDMKUGKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVDMKUGKT", control, values, texts, status, tivrend::dm::platedBodyPrepare,
                              tivrend::dm::platedBodyDispatch);
}
