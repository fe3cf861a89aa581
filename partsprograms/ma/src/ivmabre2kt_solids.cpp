// IVMABRE2KT in 3D: the model (modes 1 and 3) and its wrapper.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "dm_motor3d.h"
#include "ivmabre2kt.h"
#include "ma_shared.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

namespace {

int32_t cad = 0;

// The arc of the fillet's radius about the centre from one point to another under the clockwise
// sense evaluation (flag 0: counter-clockwise about the placement's z axis).
int32_t arcAbout(b3::SolidFrame& f, double cx, double cy, int32_t from, int32_t to) {
    return f.arc(cx, cy, from, to, 0);
}

// A profile's surface: the contour of the curves in the listed order.
int32_t surfaceOf(std::vector<int32_t> curves) { return b3::surface(b3::contour(std::move(curves))); }

}  // namespace

void IVMABRE2KT_VIEW1(double* V11, double* V12, double* V13, double* V14, double* V15, double* V16, double* V17,
                      double* V18, double* V19, double* V20, double* V22, double* V23, double* V24) {
    dm::FixOne(IVMABRE2KT_SOLID1(V11, V12, V13, V14, V15, V16, V17, V18, V19, V20, V22, V23, V24));
    CLEAR_TDB();
}

int32_t IVMABRE2KT_SOLID1(double* V11, double* V12, double* V13, double* V14, double* V15, double* V16, double* V17,
                          double* V18, double* V19, double* V20, double* V22, double* V23, double* V24) {
    EVALUATE_SENSE_CLOCKWISE();
    const std::string style = SimpleStyle("solid_surface_deepskyblue4");
    const double u = *V20 * kDegToRad, w = *V19 * kDegToRad, r = *V12 / 2, r14 = *V14;
    // S1, the cylinder: the circle in the plane x = 0, extruded along x by V13.
    b3::SolidFrame ma({0, 1, 0}, {1, 0, 0}, {0, 0, 0});
    const int32_t disc = surfaceOf({ma.circle(*V12, 0, 0)});
    b3::surfaceStyle(style);
    const int32_t s1 = b3::extrude(disc, ma.normal(1), *V13);
    // S2, the turned body, in the model's own axes.
    b3::SolidFrame mi({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    const int32_t b1 = mi.point(*V11 + *V18, 0), b2 = mi.point(*V11 - (r - *V16 / 2) * std::tan(w), r),
                  b4 = mi.point(*V13, r), b5 = mi.point(*V11, *V17 / 2), b6 = mi.point(*V13, 0),
                  b7 = mi.point(*V11, r - r14 - (*V11 - *V13 - r14) * std::tan(u)), b8 = mi.point(*V11, *V16 / 2),
                  b9 = mi.point(*V11 + *V18, *V17 / 2), b10 = mi.point(*V13 + r14, r - r14);
    const ModelRidge ridge = ModelRidgeOf(*V11, *V12, *V13, *V14, *V15, *V16, *V19, *V20);
    int32_t body = 0;
    if (ridge.crosses) {
        // The rising cone cuts through the step's fillet: along it from the step's plane (or the
        // fillet's start) to the fillet, along the fillet, and along it again to the end face.
        const int32_t pa = mi.point(ridge.ax, ridge.ay), pb = mi.point(ridge.bx, ridge.by);
        std::vector<int32_t> outline = {
            b3::line(b9, b1), b3::line(b8, b5), b3::line(b1, b6), b3::line(b5, b9), arcAbout(mi, *V13 + r14, r, pa, pb),
            b3::line(pb, b8)};
        if (ridge.fromStep) {
            const int32_t b3s = mi.point(*V13, ridge.stepY);
            outline.push_back(b3::line(b6, b3s));
            outline.push_back(b3::line(b3s, pa));
        } else {
            outline.push_back(b3::line(b6, pa));
        }
        body = surfaceOf(std::move(outline));
    } else if (!std::isnan(ridge.fallingEnd)) {
        // The falling cone passes below the rising one up to the end face: it alone runs from the
        // step's fillet to the end face, its edge there B7.
        body = surfaceOf({b3::line(b6, b4), arcAbout(mi, *V13 + r14, r, b4, b10), b3::line(b10, b7), b3::line(b7, b5),
                          b3::line(b5, b9), b3::line(b9, b1), b3::line(b1, b6)});
    } else if (ridge.hidden) {
        // The rising cone passes below the step's fillet and the falling cone: the turned body
        // starts at the step's plane on it and runs along it to the end face.
        const int32_t b3s = mi.point(*V13, ridge.stepY);
        body = surfaceOf({b3::line(b6, b3s), b3::line(b9, b1), b3::line(b8, b5), b3::line(b1, b6), b3::line(b5, b9),
                          b3::line(b3s, b8)});
    } else {
        const int32_t l1 = b3::line(b6, b4), l2 = b3::line(b9, b1), l3 = b3::line(b2, b8), l4 = b3::line(b8, b5),
                      l5 = b3::line(b1, b6);
        const int32_t c1 = arcAbout(mi, *V13 + r14, r, b4, b10);
        const int32_t l6 = b3::line(b5, b9), l7 = b3::line(b10, b7);
        // The ridge's fillet, shrunk where a cone is too short for V15: it then ends on the end face's
        // edge or at the step's fillet, and the line to that end is none.
        const double radius = ridge.filletRadius(*V15);
        const bool toEdge = radius < *V15 && ridge.riseRoom <= ridge.fallRoom, toStep = radius < *V15 && !toEdge;
        const int32_t f = b3::fillet(l7, l3, radius);
        int32_t sense = 0, fid = f;
        ARC_RETRIEVE_SENSE(&fid, &sense);
        const int32_t begin = PNT_BEGIN_ENT(&fid, &cad), end = PNT_END_ENT(&fid, &cad);
        const int32_t e1 = sense == 1 ? begin : end, e2 = sense == 1 ? end : begin;
        std::vector<int32_t> outline = {l1, l2, l4, l5, c1, l6, f};
        if (!toEdge) outline.push_back(b3::line(e1, b8));
        if (!toStep) outline.push_back(b3::line(b10, e2));
        body = surfaceOf(std::move(outline));
    }
    double x0 = 4.0, x1 = 72.0, zero = 0;
    int32_t a0 = PNT_CARTESIAN_ABSOLUTE(&x0, &zero, &zero, &cad), a1 = PNT_CARTESIAN_ABSOLUTE(&x1, &zero, &zero, &cad);
    const int32_t axis = A1P_2_PNT(&a0, &a1, &cad);
    b3::surfaceStyle(style);
    const int32_t s2 = b3::revolve(body, axis);
    // The cutters, from x = start on to V22 + V11: local (x, y) lands at (start + z, x, y). They reach
    // past the body's radius and past the fillet where the flats end: flats nearly as wide apart as
    // the body put that fillet's end above the body's edge.
    const double h = *V24 / 2, reach = std::fmax(r, h + r14) + 1;
    const auto cutters = [&](double start) {
        b3::SolidFrame me({0, 1, 0}, {1, 0, 0}, {start, 0, 0});
        const int32_t d1 = me.point(*V23, reach), d3 = me.point(-r, reach), d4 = me.point(-r, h),
                      d5 = me.point(*V23, h + r14), d6 = me.point(*V23 - r14, h);
        const int32_t cut1 = surfaceOf({b3::line(d3, d1), b3::line(d1, d5), b3::line(d4, d3), b3::line(d6, d4),
                                        arcAbout(me, *V23 - r14, h + r14, d6, d5)});
        b3::surfaceStyle(style);
        const int32_t upper = b3::extrude(cut1, me.normal(1), *V22 + *V11 - start);
        const int32_t g1 = me.point(*V23 - r14, -h), g2 = me.point(-r, -reach), g4 = me.point(*V23, -reach),
                      g5 = me.point(-r, -h), g6 = me.point(*V23, -h - r14);
        const int32_t c3 = arcAbout(me, *V23 - r14, -h - r14, g6, g1);
        const int32_t cut2 = surfaceOf({b3::line(g1, g5), b3::line(g5, g2), c3, b3::line(g4, g6), b3::line(g2, g4)});
        b3::surfaceStyle(style);
        return std::pair{upper, b3::extrude(cut2, me.normal(1), *V22 + *V11 - start)};
    };
    // The cylinder's from V22 on. The turned body begins at the step V13, within the cylinder: its
    // cutters start halfway between the two (the same cut), as the kernel mistook the cut of the
    // turned body by cutters starting at V22 for a few sizes (it came out flat).
    // Flats at or beyond the body's diameter cut nothing: the body stands whole.
    int32_t group = 0;
    if (h >= r) {
        group = b3::gather({s1, s2});
    } else {
        // Flats from the step on leave the cylinder whole (cutters touching its end face only left
        // the kernel a cylinder cut in facets); the turned body's then start halfway along it.
        const bool fromStep = !(*V22 < *V13);
        const auto [s5, s6] = cutters(fromStep ? *V13 / 2 : (*V22 + *V13) / 2);
        int32_t k3 = s1;
        if (!fromStep) {
            const auto [s3, s4] = cutters(*V22);
            k3 = StyledDifference(StyledDifference(s1, s3, style), s4, style);
        }
        const int32_t k4 = StyledDifference(StyledDifference(s2, s5, style), s6, style);
        group = b3::gather({k3, k4});
    }
    EVALUATE_SENSE_COUNTERCLOCKWISE();
    return group;
}

}  // namespace tivrend::ma
