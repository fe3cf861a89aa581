// IVTIGH2KT_SOLID11_PART1: the side component of the coloured IVTIGH2KT model on the z axis at its
// end centre Q: the plate b11 across with its flat (a ring of N holes with sleeves at a flanged
// end, those across the plate's edge opening there as bays, their sleeves cut back to the plate where
// that leaves them whole), three ribs under it, the collar revolved about the axis
// and cut by the flat's outline, and at a flanged end the end disc b5 across. Every point is made relative to Q.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "build3d.h"
#include "ivtigh2kt_models.h"
#include "mriso13584w/entrypoints.h"
#include "ti_constants.h"
#include "ti_solids.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

using build3d::Vec;

constexpr double kSingle1p2 = 1.2000000476837158;  // the cutter's length over the collar's reach
constexpr double kSingle1p1 = 1.100000023841858;   // the cutting profile's level over the plate's face
int32_t cad = 0;

// The contour of the closed polygon through the points relative to q, made in a group of its own.
int32_t polygonContour(int32_t q, const std::vector<Vec>& corners) {
    std::vector<int32_t> points;
    for (const Vec& c : corners) points.push_back(build3d::at(q, c));
    return build3d::contour({build3d::polygonGroup(points)});
}

}  // namespace

int32_t IVTIGH2KT_SOLID11_PART1(int32_t* b1, double* b2, double* b3, double* b4, double* b5, double* b6, double* b7,
                                double* b8, double* b9, double* b10, double* b11, double* b12, double* b13, double* b14,
                                double* b15, double* b16, double* b17, double* b18, double* b19, double* b20,
                                double* b21, double* b22, double* b23, double* b24, double* b25, double* b26,
                                std::string_view style, std::string_view code, int32_t* side, std::string* missing) {
    static const char* kName = "IVTIGH2KT_SOLID11_PART1";
    (void)b19;
    (void)b21;
    (void)b23;  // the flat's and the cutting profile's -x corners are made in place, not turned
    // The ring of holes is undefined without a hole.
    const double count = std::trunc(*b7);
    if (!(count >= 1)) Refuse(kName, "the hole count V30 = " + Num(*b7) + " is less than 1");
    const auto n = static_cast<int32_t>(count);
    const int32_t q = *b1;
    const bool flange = FlangedEnd(code, *side);
    const double g = flange ? *b3 : 0, band = (*b4 - *b8) / 2, T = band - g, zl = g - *b25 - band, zc = kSingle1p1 * zl;
    const double yFlat = *b14 - *b13, ySlant = yFlat - (*b17 - *b15) / 2 * std::tan(*b16 * kDegToRad);

    const int32_t p1 = build3d::at(q, {0, *b2 / 2, 0}), p2 = build3d::at(q, {0, *b2 / 2, 0});
    const int32_t axis = build3d::axis(q, {0, 0, 1});

    // The plate's outline: the circle with its -y side cut off by the flat between x = +-b15/2,
    // whose ends run at the angle b16 out to the circle. They run through x = +-b17/2; a side that
    // ends there inside the circle runs on to it, the cutting profile going down from where it
    // meets it.
    // A flat whose corners lie outside the circle (or within a hair of it) ends on the rim, its
    // sides outside the plate: the outline is the arc and the flat's chord.
    const double R = *b11 / 2, w = *b9 / 2, slope = std::tan(*b16 * kDegToRad);
    const double half = SidePlateFlatHalf(R, yFlat, *b15 / 2, slope);
    const bool flatOnRim = half != *b15 / 2;
    double xEnd = *b17 / 2, yEnd = ySlant;
    bool onCircle = false;
    if (const double dx = xEnd - *b15 / 2, dy = yEnd - yFlat; std::hypot(xEnd, yEnd) < R && (dx != 0 || dy != 0)) {
        // The corner (b15/2, yFlat) + t (dx, dy) on the circle R, t beyond the end's 1.
        const double a = dx * dx + dy * dy, b = *b15 / 2 * dx + yFlat * dy,
                     c = *b15 / 2 * *b15 / 2 + yFlat * yFlat - R * R;
        const double t = (-b + std::sqrt(std::max(0.0, b * b - a * c))) / a;
        xEnd = *b15 / 2 + t * dx;
        yEnd = yFlat + t * dy;
        onCircle = true;
    }
    const int32_t p12 = build3d::at(q, {half, yFlat, 0}), p13 = build3d::at(q, {xEnd, yEnd, 0});
    const int32_t m1 = build3d::at(q, {-xEnd, yEnd, 0}), m2 = build3d::at(q, {-half, yFlat, 0});
    const int32_t l5 = build3d::line(build3d::at(q, {0, w, 0}), build3d::at(q, {*b11, w, 0}));
    const int32_t a1 = build3d::placement(q, {0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    const int32_t k1 = build3d::circle(R, a1, 0);
    int32_t p16 = m2, p17 = p12;
    if (!flatOnRim) {
        const int32_t l3 = build3d::line(p12, p13), l4 = build3d::line(m1, m2);
        p16 = onCircle ? m1 : build3d::crossing(k1, l4);
        p17 = onCircle ? p13 : build3d::crossing(k1, l3);
    }
    int32_t p18 = build3d::crossing(k1, l5);
    int32_t p19 = build3d::at(q, {0, R, 0});
    const auto plateOutline = [&] {
        if (flatOnRim) return build3d::contour({ARC_3_PNT(&p16, &p19, &p17, &cad), build3d::line(p12, m2)});
        return build3d::contour({ARC_3_PNT(&p16, &p19, &p17, &cad), build3d::line(p17, p12), build3d::line(p12, m2),
                                 build3d::line(m2, p16)});
    };
    const int32_t outline = plateOutline();
    int32_t centre = q;
    double qx = 0, qy = 0, qz = 0, x18 = 0, y18 = 0, z18 = 0;
    PNT_RETRIEVE_COORDINATE(&centre, &qx, &qy, &qz);
    PNT_RETRIEVE_COORDINATE(&p18, &x18, &y18, &z18);
    const double s = std::abs(x18 - qx);

    // The ribs from the housing's upper face zu down to zd, the cutting profile at zc, the collar.
    const double zu = g - band, zd = g - *b22, r = std::min(*b10 / 2, *b26);
    const int32_t rib1 = polygonContour(q, {{-*b12, w, zu}, {-s, w, zd}, {-s, -w, zd}, {-*b12, -w, zu}});
    const int32_t cutting = polygonContour(q, {{*b15 / 2, yFlat, zc},
                                               {xEnd, yEnd, zc},
                                               {xEnd, -*b10, zc},
                                               {-xEnd, -*b10, zc},
                                               {-xEnd, yEnd, zc},
                                               {-*b15 / 2, yFlat, zc}});
    // The collar flares from the plate's rim R to r: on one circle it has no width (see below).
    const bool collarWide = std::abs(R - r) > kThinnestSolidShare * std::max({R, std::abs(zl), 1.0});
    const int32_t collar = collarWide ? polygonContour(q, {{0, -R, 0}, {0, -r, zl}, {0, -R, zl}}) : 0;
    const int32_t rib2 = polygonContour(q, {{w, *b20, zu}, {w, s, zd}, {-w, s, zd}, {-w, *b20, zu}});
    const int32_t rib3 = polygonContour(q, {{*b18, w, zu}, {s, w, zd}, {s, -w, zd}, {*b18, -w, zu}});

    // The ring of holes with their sleeves, from the angle b6 about z.
    // A sleeve is chamfered by 45 degrees across its wall at both ends: a plate no thicker than the
    // two chamfers leaves it no length, and the plate goes without its sleeves (named).
    std::vector<int32_t> holes, sleeves;
    const double chamfers = 2 * (*b24 - kSingle0p84 * *b24) / 2;
    if (flange && !(T > chamfers))
        build3d::optionalPiece("the flange holes' sleeves of side " + std::to_string(*side),
                               "the plate's thickness (V(14) - V(31))/2 - V(13) = " + Num(T) +
                                   " is no longer than their two chamfers 0.16 V(20) = " + Num(chamfers),
                               [] { return 0; });
    if (flange) {
        const int32_t pl = build3d::placement(p1, {0, 0, 0}, {0, 0, 1}, {1, 0, 0});
        int32_t hole = build3d::contour({build3d::circle(*b24 / 2, pl, 0)});
        build3d::rotate(hole, q, *b6, 0, 0);
        build3d::rotate(p2, q, *b6, 0, 0);
        int32_t at = p2;
        double bore = kSingle0p84 * *b24, length = T, angle = 45;
        int32_t sleeve = T > chamfers ? SLD_TAPER_RED(&at, b24, &bore, &length, &angle) : 0;
        if (sleeve) build3d::rotate(sleeve, p2, 0, 0, 90);
        holes.push_back(hole);
        if (sleeve) sleeves.push_back(sleeve);
        for (int32_t k = 1; k < n; ++k) {
            holes.push_back(build3d::rotated(holes.back(), q, 360.0 / n, 0, 0));
            if (sleeve) sleeves.push_back(build3d::rotated(sleeves.back(), q, 360.0 / n, 0, 0));
        }
    }
    // No end-disc circle without a diameter (the kernel would make a degenerate one): nothing is
    // made on it.
    const int32_t discCircle = flange && *b5 > 0 ? build3d::circle(*b5 / 2, a1, 0) : 0;
    const int32_t discContour = discCircle ? build3d::contour({discCircle}) : 0;

    // Each hole against the plate: clear inside it a hole of its face; across its rim or its flat a
    // bay cut out of the plate, the sleeve cut back to the plate; wholly outside it none.
    std::vector<HoleFit> fits;
    std::vector<bool> thinSleeve;
    std::vector<int32_t> faceHoles;
    for (size_t k = 0; k < holes.size(); ++k) {
        fits.push_back(
            FlangeHoleFit(R, *b2 / 2, *b24 / 2, yFlat, half, slope, *b6 + static_cast<double>(k) * 360.0 / n));
        if (fits.back() == HoleFit::kClear) faceHoles.push_back(holes[k]);
        thinSleeve.push_back(
            fits.back() == HoleFit::kAcross &&
            FlangeSleeveSliver(R, *b2 / 2, *b24 / 2, yFlat, half, slope, *b6 + static_cast<double>(k) * 360.0 / n));
    }
    // The plate's outline once more, for the prism each cut sleeve keeps its part in: from half its
    // thickness above the face to as far below it.
    const auto platePrism = [&] {
        const int32_t again = plateOutline();
        const int32_t prism = build3d::extrude(build3d::surface(again), {0, 0, -1}, 2 * T);
        return prism ? build3d::shifted(prism, {0, 0, T / 2}) : 0;
    };
    const int32_t plateFace = build3d::surface(outline, faceHoles);
    const int32_t rib1Face = build3d::surface(rib1), rib2Face = build3d::surface(rib2),
                  rib3Face = build3d::surface(rib3), cuttingFace = build3d::surface(cutting),
                  collarFace = collar ? build3d::surface(collar) : 0;
    const int32_t discFace = discContour ? build3d::surface(discContour) : 0;

    build3d::surfaceStyle(style);
    const int32_t disc = discFace ? build3d::extrude(discFace, {0, 0, 1}, *b3) : 0;
    int32_t plate = build3d::extrude(plateFace, {0, 0, -1}, T);
    for (size_t k = 0; k < holes.size(); ++k) {
        if (fits[k] != HoleFit::kAcross) continue;
        int32_t cutter =
            build3d::extrude(build3d::surface(build3d::shifted(holes[k], {0, 0, T / 2})), {0, 0, -1}, 2 * T);
        if (plate && cutter) plate = DIFFERENCE_SLD(&plate, &cutter, &cad);
        if (k < sleeves.size() && sleeves[k] && thinSleeve[k]) {
            sleeves[k] = 0;
        } else if (k < sleeves.size() && sleeves[k]) {
            int32_t prism = platePrism();
            build3d::surfaceStyle("solid_surface_red");  // the style the cut sleeve takes, as the sleeve's own
            sleeves[k] = prism ? INTERSECTION_SLD(&sleeves[k], &prism, &cad) : 0;
            build3d::surfaceStyle(style);
        }
    }
    // Each rib runs from its end (V39, V56, V52 out from the axis) at the housing's face down to the
    // plate's circle, s out at the rib's width V36/2: an end on that circle leaves the rib no
    // height. Where it lies within a thousandth of the circle's radius the rib may come out flat,
    // and the plate goes without it (named).
    const int32_t ribFaces[3] = {rib1Face, rib2Face, rib3Face};
    const struct {
        int k;
        double end;
    } ribEnds[3] = {{39, *b12}, {56, *b20}, {52, *b18}};
    int32_t ribs[3]{};
    bool ribLeftOut[3]{};
    for (int k = 0; k < 3; ++k) {
        // Within the kernel's tolerance its outline is no quadrilateral, and nothing is made of it.
        const auto build = [&] {
            return std::abs(ribEnds[k].end - s) <= kKernelTolerance ? 0 : build3d::extrude(ribFaces[k], {0, 0, -1}, T);
        };
        if (!(std::abs(ribEnds[k].end - s) <= 1e-3 * R)) {
            ribs[k] = build();
            continue;
        }
        ribs[k] = build3d::optionalPiece("rib " + std::to_string(k + 1) + " of side " + std::to_string(*side),
                                         "V(" + std::to_string(ribEnds[k].k) + ") = " + Num(ribEnds[k].end) +
                                             " on the plate's circle V(38) at " + Num(s) +
                                             " across the rib's width V(36): it has no height",
                                         build);
        ribLeftOut[k] = ribs[k] == 0;
    }
    const int32_t ring = collarWide ? build3d::revolve(collarFace, axis) : 0;
    const int32_t cutter = collarWide ? build3d::extrude(cuttingFace, {0, 0, 1}, kSingle1p2 * (*b25 + band - g)) : 0;
    int32_t cut = 0;
    if (ring && cutter) {
        int32_t a = ring, b = cutter;
        cut = DIFFERENCE_SLD(&a, &b, &cad);
    }

    std::vector<build3d::Built> solids;
    const auto holePlace = [&](size_t k) {
        return "V(20) = " + Num(*b24) + " on the circle V(11) = " + Num(*b2) + " at " +
               Num(std::fmod(*b6 + static_cast<double>(k) * 360.0 / n, 360)) + " degrees";
    };
    for (size_t k = 0; k < sleeves.size(); ++k) {
        if (thinSleeve[k]) {
            // Cut back to the plate, the sleeve would keep slivers of its wall or come apart: the
            // hole's bay is cut, and the plate goes without that sleeve (named).
            build3d::optionalPiece(
                "the sleeve of flange hole " + std::to_string(k + 1) + " of side " + std::to_string(*side),
                holePlace(k) + " across the edge of the side plate V(38) = " + Num(*b11) +
                    ": cut back to the plate, its wall round the bore 0.84 V(20) would come apart or keep "
                    "slivers thinner than 0.00075 V(38) = " +
                    Num(0.00075 * *b11),
                [] { return 0; });
            continue;
        }
        if (fits[k] != HoleFit::kOutside) {
            solids.push_back({"sleeve " + std::to_string(k + 1), sleeves[k]});
            continue;
        }
        build3d::optionalPiece("the flange hole " + std::to_string(k + 1) + " of side " + std::to_string(*side) +
                                   " and its sleeve",
                               holePlace(k) + " lies wholly outside the side plate V(38) = " + Num(*b11) +
                                   ", past its rim or below its flat",
                               [] { return 0; });
    }
    // The end disc is left out when its diameter gives no circle.
    if (disc) solids.push_back({"end disc", disc});
    // The plate and the ribs named with the values they are made of, by their element numbers (b2 is
    // V(11), ...), should the kernel not build them.
    const Values V{{11, b2},  {13, b3},  {14, b4},  {20, b24}, {29, b6},  {30, b7},  {31, b8},  {36, b9},  {38, b11},
                   {39, b12}, {41, b13}, {42, b14}, {43, b15}, {44, b16}, {45, b17}, {52, b18}, {56, b20}, {72, b22}};
    solids.push_back({flange ? SizedBy(V, "plate", {11, 13, 14, 20, 29, 30, 31, 38, 41, 42, 43, 44, 45})
                             : SizedBy(V, "plate", {14, 31, 38, 41, 42, 43, 44, 45}),
                      plate});
    for (int k = 0; k < 3; ++k)
        if (!ribLeftOut[k])
            solids.push_back(
                {SizedBy(V, "rib " + std::to_string(k + 1), {13, 14, 31, 36, 38, 39, 52, 56, 72}), ribs[k]});
    // The collar flares from the plate's rim b11/2 to r: where the two lie on one circle it has no
    // width, and the plate goes without it (named).
    if (collarWide)
        solids.push_back({"collar", cut});
    else
        build3d::optionalPiece("the collar of side " + std::to_string(*side),
                               (r < *b10 / 2 ? "V(75) = " + Num(r) : "V(37)/2 = " + Num(r)) +
                                   " on the plate's rim V(38)/2 = " + Num(R) + ": it has no width",
                               [] { return 0; });
    return build3d::gatherBuilt(kName, solids, missing);
}

}  // namespace tivrend::ti
