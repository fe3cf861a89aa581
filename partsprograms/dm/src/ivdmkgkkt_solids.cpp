// IVDMKGKKT in 3D: the driver of modes 1 and 3 and the plate-and-stem model.
#include <cmath>
#include <string>
#include <vector>

#include "dm_motor3d.h"
#include "ivdmkgkkt.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::dm {

namespace b3 = tivrend::build3d;

void CheckPlateAndStem(const char* routine, double l, double t, double w, double d1, double e, double x1, double d2,
                       double r, const PlateSlots* slots) {
    CheckPlate(routine, l, w, x1, d2, r, slots);
    auto named = [&](const char* what, const char* symbol, int32_t PlateSlots::*slot) {
        return std::string(what) + " " + PlateSymbol(symbol, slots, slot);
    };
    // Thinner than the kernel's tolerance, the plate and the stem come out flat or are not built.
    RequireAbove(routine, named("the plate's thickness", "T", &PlateSlots::t).c_str(), t, kKernelTolerance);
    RequireAbove(routine, named("the plate's distance", "E", &PlateSlots::e).c_str(), e, kKernelTolerance);
    RequireAbove(routine, named("the stem's diameter", "D1", &PlateSlots::d1).c_str(), d1, 2 * kKernelTolerance);
    RequireAbove(routine, named("the bore diameter", "D2", &PlateSlots::d2).c_str(), d2, 2 * kKernelTolerance);
}

void IVDMKGKKT_VIEW1(int32_t* origin, double* l, double* t, double* w, double* d1, double* e, double* x1, double* d2,
                     double* r) {
    CheckPlateAndStem("IVDMKGKKT_VIEW1", *l, *t, *w, *d1, *e, *x1, *d2, *r);
    OpenSet("IVDMKGKKT");
    int32_t p = b3::at(*origin, {0, 0, 0});
    const std::string plate = b3::styleField("solid_surface_DeepSkyBlue4", 40);
    const std::string stem = b3::styleField("solid_surface_DarkSlateGray", 40);
    FixAndClose({IVDMKGKKT_SOLID1(&p, l, t, w, d1, e, x1, d2, r, plate.c_str(), stem.c_str())});
}

int32_t IVDMKGKKT_SOLID1(int32_t* point, double* l, double* t, double* w, double* d1, double* e, double* x1, double* d2,
                         double* r, const char* style1, const char* style2) {
    const double L = *l, T = *t, W = *w, E = *e, X1 = *x1, R = *r;
    const int32_t p0 = b3::at(*point, {0, 0, 0});
    auto P = [p0](double x, double y, double z) { return b3::at(p0, {x, y, z}); };
    const int32_t q1 = P(X1 - R, -E, W / 2), q2 = P(X1, -E, W / 2 - R), q3 = P(X1, -E, -W / 2 + R),
                  q4 = P(X1 - R, -E, -W / 2);
    // The corner placements: origin at the corner's centre, z axis along -y, x axis along +z.
    const int32_t k1 = b3::placement(p0, {X1 - R, -E, W / 2 - R}, {0, -1, 0}, {0, 0, 1});
    const int32_t k2 = b3::shifted(k1, {0, 0, -W + 2 * R}), k3 = b3::shifted(k2, {-L + 2 * R, 0, 0}),
                  k4 = b3::shifted(k1, {-L + 2 * R, 0, 0}), k5 = b3::shifted(k1, {-X1 + R, 0, -W / 2 + R});
    const int32_t q5 = P(X1 - L + R, -E, -W / 2), q6 = P(X1 - L, -E, -W / 2 + R), q7 = P(X1 - L, -E, W / 2 - R),
                  q8 = P(X1 - L + R, -E, W / 2);
    const int32_t b1 = P(0, -2 * E, 0), b2 = P(0, -T - E, 0), b3p = P(0, -T - E, -*d2 / 2), b4 = P(0, -2 * E, -*d2 / 2);
    const int32_t s1 = P(0, -2 * E, 0), s2 = P(0, -2 * E, -*d1 / 2), s3 = P(0, 0, -*d1 / 2);
    // Where the bore notches an end, that end runs to the bore's arc about the axis and on from it,
    // through the bore's point on the axis between them (both ends in the outline's order, turning
    // the same way about the axis). Its points and placement are made before the outline's group.
    const BoreNotch notch = FindBoreNotch(L, W, X1, *d2, R);
    const double first = notch.bulge < 0 ? notch.half : -notch.half;
    const int32_t n1 = notch.notched ? P(notch.edge, -E, first) : 0, n2 = notch.notched ? P(notch.edge, -E, -first) : 0,
                  m = notch.notched ? P(notch.bulge, -E, 0) : 0,
                  about = notch.notched ? b3::placement(p0, {0, -E, 0}, {0, -1, 0}, {0, 0, 1}) : 0;
    auto edge = [&](int32_t from, int32_t to, bool notched) {
        if (!notched) {
            b3::line(from, to);
            return;
        }
        b3::line(from, n1);
        b3::arc(*d2 / 2, n1, m, about, 1);
        b3::arc(*d2 / 2, m, n2, about, 1);
        b3::line(n2, to);
    };
    const int32_t outline = b3::openGroup();
    edge(q2, q3, notch.notched && notch.bulge < 0);
    b3::line(q4, q5);
    edge(q6, q7, notch.notched && notch.bulge > 0);
    b3::line(q8, q1);
    b3::arc(R, q3, q4, k2, 0);
    b3::arc(R, q5, q6, k3, 0);
    b3::arc(R, q7, q8, k4, 0);
    b3::arc(R, q1, q2, k1, 0);
    b3::closeGroup();
    // The stem runs 2 E from the fitting's tip; the bore's cylinder goes on from its end to the
    // plate's far face T + E, and has no length where the two meet: the stem fills the bore.
    const bool boreLength = std::fabs(T - E) > kKernelTolerance;
    const int32_t boreProfile = boreLength ? b3::polygonGroup({b1, b2, b3p, b4}) : 0;
    const int32_t stemProfile = b3::polygonGroup({p0, s1, s2, s3});
    const int32_t bore = b3::circle(*d2 / 2, k5, 0);
    const int32_t plateFace = notch.notched ? b3::surface(b3::contour({outline}))
                                            : b3::surface(b3::contour({outline}), {b3::contour({bore})});
    const int32_t boreFace = boreLength ? b3::surface(b3::contour({boreProfile})) : 0;
    const int32_t stemFace = b3::surface(b3::contour({stemProfile}));
    const int32_t axis = b3::axis(p0, {0, -1, 0});
    b3::surfaceStyle(std::string(style1, 40));
    const int32_t plate = b3::extrude(plateFace, {0, -1, 0}, T);
    int32_t boreCylinder = 0;
    if (boreLength) {
        b3::surfaceStyle(std::string(style1, 40));
        boreCylinder = b3::revolve(boreFace, axis);
    } else {
        b3::optionalPiece("the bore cylinder",
                          "the stem's end 2 E = " + Num(2 * E) + " lies on the plate's far face T + E = " + Num(T + E),
                          [] { return 0; });
    }
    b3::surfaceStyle(std::string(style2, 40));
    const int32_t stem = b3::revolve(stemFace, axis);
    std::vector<b3::Built> pieces{{"plate", plate}};
    if (boreLength) pieces.push_back({"bore cylinder", boreCylinder});
    pieces.push_back({"stem", stem});
    std::string missing;
    const int32_t group = b3::gatherBuilt("IVDMKGKKT_SOLID1", pieces, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

}  // namespace tivrend::dm
