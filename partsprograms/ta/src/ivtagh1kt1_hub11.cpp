// The detailed hub of IVTAGH1KT1 and its sister families (view 11): a cylinder about the x axis
// with four tilted ribs at 90-degree steps; for the family codes 7 and 8 (IVTAGH6KT1, IVTAGH6KT2,
// IVTAGH8KT1, IVTAGH8KT2) also a shaft cylinder, fixed at once, and a bolt circle of holes with
// a red sleeve in each.
#include <cmath>
#include <string>
#include <vector>

#include "mriso13584w/entrypoints.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

constexpr double kRibTilt = 25;                        // degrees
constexpr double kRibTiltRadians = 0.436332309618592;  // 25 times the degree factor
constexpr int kMostSleeves = 11;

int32_t turnedAboutX(int32_t entity, int32_t centre, double angle) {
    double zero = 0;
    return DUP_ROTATE_ENT(&entity, &centre, &zero, &angle, &zero, &cad);
}

}  // namespace

int32_t IVTAGH1KT1_SOLID11_PART1(int32_t* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                 double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                                 const char* a14, int32_t a15, int32_t* a16, std::string* missing) {
    const char* model = "IVTAGH1KT1_SOLID11_PART1";
    const bool flanged = *a16 == 7 || *a16 == 8;
    if (*a10 > *a11)
        Refuse(model,
               "the rib thickness V(30) = " + Num(*a10) + " is greater than the hub diameter V(33) = " + Num(*a11));
    // The sleeve list holds eleven sleeves, and the bolt circle needs a hole.
    const double count = std::trunc(*a6);
    if (flanged && !(count >= 1 && count <= kMostSleeves))
        Refuse(model, "the flange takes 1 to 11 bolt holes, not " + Num(*a6));
    const int n = flanged ? static_cast<int>(count) : 0;
    const double w = std::sqrt(0.25 * *a11 * *a11 - 0.25 * *a10 * *a10);
    const double run = *a2 - *a12 - *a13;
    const double LP = std::sqrt(run * run + (0.5 * *a9 - w) * (0.5 * *a9 - w));

    // 1, 2. The direction, the reference point and, flanged, the shaft cylinder fixed at once.
    Vec d1{1, 0, 0};
    int32_t D1 = build3d::direction(d1);
    int32_t P0 = build3d::at(*a1, {0, 0, 0});
    if (flanged) {
        setStyle(a14, a15, true);
        int32_t cylinder = CYL_DIAMETER_GEN(&P0, a3, a8), one = 1;
        if (cylinder == 0)
            Refuse(model,
                   "the shaft cylinder of diameter V(16) = " + Num(*a3) + ", " + Num(*a8) + " long, was not built");
        FIX_ENT(&one, &cylinder);
    }
    // 3. The hub's circle in the plane x = A8 about the axis (its placement's axis along +x, so
    // that no value of A8 puts the axis point on the centre).
    int32_t hubPlace = build3d::placement(P0, {*a8, 0, 0}, {1, 0, 0}, {0, 0, 1});
    int32_t hubCircle = build3d::circle(0.5 * *a11, hubPlace, 0);
    // 4. The rib's trapezoid in the plane x = A13: narrow (A10) on the hub's circle at y = w,
    // wide (2.9 A10) at y = w - A10.
    const double x = *a13, t = *a10;
    int32_t R0 = build3d::at(P0, {x, w, 0});
    int32_t rib = build3d::polygonGroup({build3d::at(P0, {x, w, -0.5 * t}), build3d::at(P0, {x, w - t, -1.45 * t}),
                                         build3d::at(P0, {x, w - t, 1.45 * t}), build3d::at(P0, {x, w, 0.5 * t})});
    // 5. Flanged: the bolt holes and their sleeves, each next turned by A7 about the x axis.
    std::vector<int32_t> holes, sleeves;
    if (flanged) {
        int32_t place = build3d::placement(P0, {*a8, 0, 0.5 * *a4}, {1, 0, 0}, {0, 0, 1});
        holes.push_back(build3d::contour({build3d::circle(0.5 * *a5, place, 0)}));
        int32_t HC = build3d::at(P0, {*a8, 0, 0.5 * *a4});
        double inner = kRedRingInner * *a5, length = LP, chamfer = 45;
        sleeves.push_back(SLD_TAPER_RED(&HC, a5, &inner, &length, &chamfer));
        for (int i = 2; i <= n; ++i) {
            holes.push_back(turnedAboutX(holes.back(), P0, *a7));
            sleeves.push_back(turnedAboutX(sleeves.back(), P0, *a7));
        }
    }
    // 6, 7. Contours and faces. Ribs starting at or past their end 0.5 before the housing's base
    // are left out (the caller says so): the hub reaches the housing on its own.
    const bool ribbed = run > 0.5;
    // A hole that reaches a side of the kernel's polygon of the rim (within the circle) is cut out
    // of the hub after it is built, a notch in that side; the others are holes in its face.
    std::vector<int32_t> inner;
    std::vector<int> notches;
    for (int k = 0; k < n; ++k) {
        if (HoleMeetsRimSides(0.5 * *a11, k * *a7, 0.5 * *a4, 0.5 * *a5))
            notches.push_back(k);
        else
            inner.push_back(holes[static_cast<size_t>(k)]);
    }
    int32_t hubFace = build3d::surface(build3d::contour({hubCircle}), inner);
    int32_t ribFace = ribbed ? build3d::surface(build3d::contour({rib})) : 0;
    // 8 to 11. The hub from A8 to A2 - A12; the first rib tilted by 25 degrees about R0 so that
    // its edge through R0 ends at x = A2 - A12; its copies at 90, 180 and 270 degrees.
    setStyle(a14, a15, true);
    double hubDepth = *a2 - *a12 - *a8, ribDepth = run / std::cos(kRibTiltRadians);
    int32_t hub = SLD_EXTRUSION(&hubFace, &D1, &hubDepth, &cad);
    if (!notches.empty()) {
        // The cutter runs from 1 before the hub's face to 1 past its end, turned as its hole.
        int32_t place = build3d::placement(P0, {*a8 - 1, 0, 0.5 * *a4}, {1, 0, 0}, {0, 0, 1});
        int32_t cut = build3d::surface(build3d::contour({build3d::circle(0.5 * *a5, place, 0)}));
        double through = hubDepth + 2;
        int32_t cutter = SLD_EXTRUSION(&cut, &D1, &through, &cad);
        for (int k : notches) {
            int32_t turned = k == 0 ? cutter : turnedAboutX(cutter, P0, k * *a7);
            setStyle(a14, a15, true);
            hub = hub == 0 || turned == 0 ? 0 : DIFFERENCE_SLD(&hub, &turned, &cad);
        }
    }
    int32_t ribs[4] = {};
    if (ribbed) ribs[0] = SLD_EXTRUSION(&ribFace, &D1, &ribDepth, &cad);
    if (ribbed) build3d::rotate(ribs[0], R0, kRibTilt, 0, 0);
    for (int k = 1; k < 4 && ribbed; ++k) ribs[k] = ribs[k - 1] == 0 ? 0 : turnedAboutX(ribs[k - 1], P0, 90);
    // 12. The sleeves, the hub and the four ribs.
    std::vector<Built> solids;
    for (int k = 0; k < n; ++k) solids.push_back({"sleeve " + std::to_string(k + 1), sleeves[static_cast<size_t>(k)]});
    solids.push_back({"hub", hub});
    for (int k = 0; k < 4 && ribbed; ++k) solids.push_back({"rib " + std::to_string(k + 1), ribs[k]});
    return gatherBuilt(model, solids, missing);
}

}  // namespace tivrend::ta
