// IVMAFB2KT in 3D: the drivers of the modes 1 and 3 and their models.
#include <algorithm>
#include <cmath>
#include <vector>

#include "build3d.h"
#include "dm_motor3d.h"
#include "ivmafb2kt.h"
#include "ma_shared.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

void IVMAFB2KT_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V19, double* V20, bool box) {
    dm::OpenSet("IVMAFB2KT");
    int32_t q = b3::at(*P, {0, 0, 0});
    const std::string body = DetailStyle("solid_surface_DeepSkyBlue4"),
                      disc = DetailStyle("solid_surface_DarkSlateGray");
    dm::FixAndClose(
        {IVMAFB2KT_SOLID11(&q, V11, V12, V13, V14, V15, V16, V17, V19, V20, body.c_str(), disc.c_str(), box)});
}

void IVMAFB2KT_VIEW13(double* V11, double* V21, double* V12, double* V13, double* V20, double* V15, double* V19,
                      bool box) {
    int32_t g = IVMAFB2KT_SOLID13(V11, V21, V12, V13, V20, V15, V19, box);
    double none = 0;
    SHIFT_DISPLACEMENT_ENT(&g, V21, &none, &none);
    dm::FixOne(g);
    CLEAR_TDB();
}

int32_t IVMAFB2KT_SOLID11(int32_t* point, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                          double* V17, double* V19, double* V20, const char* style1, const char* style2, bool withBox) {
    // A sleeve starting wider than the body (V16 above V20) runs in to it, its inside following its
    // outside; the box stands on the narrower of the two.
    const bool wideSleeve = *V16 > *V20;
    const double seat = wideSleeve ? *V20 : *V16;
    const double h = BoxSideDepth("IVMAFB2KT_SOLID11", seat, *V15, wideSleeve ? "V(20)" : "V(16)");
    const int32_t q = b3::at(*point, {0, 0, 0});
    auto P = [q](double x, double y, double z) { return b3::at(q, {x, y, z}); };
    const double l = *V11, w = *V20 / 100, r = *V20 / 2, xk = l - *V12 - *V15 / 2, b = *V15 / 2;
    const int32_t p2 = P(0, 0, *V16 / 2 - w), p3 = P(0, 0, *V16 / 2), p4 = P(*V14, 0, r), p5 = P(*V14, 0, seat / 2 - w);
    const int32_t q1 = b3::placement(q, {l - *V13, -r + *V13, 0}, {0, 0, -1}, {0, 1, 0});
    // The grille as built: clipped where the far corner runs into it (GrilleRadius).
    const double g = GrilleRadius(*V13, *V17, *V20);
    const int32_t p9 = P(*V14, -r, 0), p10 = P(l - *V13, -r, 0), p11 = P(l, -r + *V13, 0), p12 = P(l, -g, 0),
                  p13 = P(l - 3 * w, -g, 0), p14 = P(l - 3 * w, -r + *V13, 0), p15 = P(l - *V13, -r + w, 0),
                  p16 = P(*V14, -r + w, 0);
    const int32_t p17 = P(l - 3 * w, 0, 0), p18 = P(l - 3 * w, -g, 0), p19 = P(l - 2 * w, -g, 0),
                  p20 = P(l - 2 * w, 0, 0);
    const int32_t q2 = b3::placement(q, {xk, 0, 0}, {-1, 0, 0}, {0, 1, 0});
    const int32_t p24 = P(xk, -b, h), p25 = P(xk, -b, *V19), p26 = P(xk, b, *V19), p27 = P(xk, b, h);
    const int32_t a = b3::polygonGroup({p2, p3, p4, p5});
    const int32_t cup = b3::openGroup();
    // A far corner of radius 0, or one too small for the file's precision, is sharp. Inside, the
    // corner is cut from the end wall to the shell (w thick) only where the radius is more than
    // the shell's thickness; a smaller cut would run back over the shell's inside.
    // A corner wider than the end wall's ring r - g is cut off where it meets the grille hole's
    // rim, and the inner cut ends there too (GrilleRadius keeps the rim beyond the wall and inside
    // the rounded end). A grille as wide as the shell's inside leaves no end wall: the shell runs
    // on to the corner or the end face.
    std::vector<int32_t> outline;
    const double ring = r - g;
    const bool rounded = *V13 > kThinnestSolidShare * std::max({l, r, *V19}),
               cutOff = rounded && *V13 >= ring && *V13 > w, open = std::fabs(ring - w) <= 1e-9 * r;
    if (cutOff) {
        const double c = *V13, t = (c - ring) / (c - w);
        const int32_t rim = P(l - c + std::sqrt(c * c - (c - ring) * (c - ring)), -g, 0);
        b3::line(p9, p10);
        b3::arc(c, p10, rim, q1, 0);
        outline = {rim};
        if (!open) outline.insert(outline.end(), {P(l - 3 * w + t * (3 * w - c), -g, 0), p15});
    } else if (rounded) {
        b3::line(p9, p10);
        b3::arc(*V13, p10, p11, q1, 0);
        outline = {p11};
        if (!open || *V13 < w) outline.push_back(p12);
        if (!open) outline.push_back(p13);
    } else {
        outline = {p9, P(l, -r, 0), p12};
        if (!open) outline.push_back(p13);
    }
    if (!cutOff && !open) {
        if (*V13 > w)
            outline.insert(outline.end(), {p14, p15});
        else
            outline.push_back(P(l - 3 * w, -r + w, 0));
    }
    outline.insert(outline.end(), {p16, p9});
    for (size_t i = 0; i + 1 < outline.size(); ++i) b3::line(outline[i], outline[i + 1]);
    b3::closeGroup();
    const int32_t disc = b3::polygonGroup({p17, p18, p19, p20});
    std::vector<int32_t> groups{a, cup, disc};
    if (withBox) {
        const int32_t box = b3::openGroup();
        b3::arc(seat / 2, p24, p27, q2, 1);
        for (auto [u, v] : {std::pair{p27, p26}, {p26, p25}, {p25, p24}}) b3::line(u, v);
        b3::closeGroup();
        groups.push_back(box);
    }
    std::vector<int32_t> surfaces;
    for (int32_t g : groups) surfaces.push_back(b3::surface(b3::contour({g})));
    const int32_t axis = b3::axis(q, {1, 0, 0});
    b3::surfaceStyle(style1);
    const int32_t s1 = b3::revolve(surfaces[0], axis);
    b3::surfaceStyle(style1);
    const int32_t s2 = b3::revolve(surfaces[1], axis);
    b3::surfaceStyle(style2);
    const int32_t s3 = b3::revolve(surfaces[2], axis);
    if (!withBox) return b3::gather({s1, s2, s3});
    b3::surfaceStyle(style1);
    return b3::gather({s1, s2, s3, b3::extrude(surfaces[3], {1, 0, 0}, *V15)});
}

int32_t IVMAFB2KT_SOLID13(double* V11, double* V21, double* V12, double* V13, double* V20, double* V15, double* V19,
                          bool box) {
    const double r = *V20 / 2, e = *V11 - *V21, x0 = -*V21, k = *V13;
    b3::SolidFrame m({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    const int32_t a = m.point(x0, 0), b = m.point(x0, r), c = m.point(e, r - k), d = m.point(e, 0),
                  f = m.point(e - k, r);
    const int32_t l1 = b3::line(a, b), l2 = b3::line(c, d), l3 = b3::line(d, a), l4 = b3::line(b, f);
    const int32_t corner = m.arc(e - k, r - k, c, f, 1);
    const int32_t body = b3::surface(b3::contour({l1, l2, l3, l4, corner}));
    double ax0 = -10, ax1 = -5, zero = 0;
    int32_t cad = 0;
    int32_t a0 = PNT_CARTESIAN_ABSOLUTE(&ax0, &zero, &zero, &cad),
            a1 = PNT_CARTESIAN_ABSOLUTE(&ax1, &zero, &zero, &cad);
    const int32_t axis = A1P_2_PNT(&a0, &a1, &cad);
    b3::surfaceStyle(SimpleStyle("solid_surface_deepskyblue4"));
    const int32_t turned = b3::revolve(body, axis);
    if (!box) return b3::gather({turned});
    b3::SolidFrame top({1, 0, 0}, {0, 0, 1}, {0, 0, *V19});
    const double xc = e - *V12, s = *V15 / 2;
    const int32_t square =
        b3::polygonSurface({top.point(xc - s, -s), top.point(xc + s, -s), top.point(xc + s, s), top.point(xc - s, s)});
    b3::surfaceStyle(SimpleStyle("solid_surface_deepskyblue4"));
    const int32_t block = b3::extrude(square, top.normal(-1), *V19);
    return b3::gather({turned, block});
}

}  // namespace tivrend::ma
