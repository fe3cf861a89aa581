// Cylinders, socket heads, rings and the stepped shaft with its key.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "build3d.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

using namespace tivrend::build3d;

namespace {

constexpr int32_t kClockwise = 0, kCounterClockwise = 1;

// The closed hexagon of a socket in the plane x = xPlane: its six lines.
std::vector<int32_t> socketHexagon(int32_t p, double xPlane, double s, double e) {
    const double yz[6][2] = {{e / 4, -s / 2}, {e / 2, 0},  {e / 4, s / 2},
                             {-e / 4, s / 2}, {-e / 2, 0}, {-e / 4, -s / 2}};
    int32_t corners[6];
    for (int i = 0; i < 6; ++i) corners[i] = at(p, {xPlane, yz[i][0], yz[i][1]});
    std::vector<int32_t> lines;
    for (int i = 0; i < 6; ++i) lines.push_back(tivrend::build3d::line(corners[i], corners[(i + 1) % 6]));
    return lines;
}

// The six caps that the socket's flats, s across, leave of the face layer's disc of radius
// `outer` in the plane x = xPlane: each the disc's segment beyond one flat. Together they are the
// disc less the hexagon, also where the hexagon's corners reach the disc's outline.
std::vector<int32_t> faceCaps(int32_t p, double xPlane, double s, double outer) {
    const double half = std::acos(s / 2 / outer);
    std::vector<int32_t> caps;
    for (int k = 0; k < 6; ++k) {
        const double flat = (30.0 + 60.0 * k) * tivrend::kDegToRad;
        const int32_t a = at(p, {xPlane, outer * std::cos(flat - half), outer * std::sin(flat - half)}),
                      b = at(p, {xPlane, outer * std::cos(flat + half), outer * std::sin(flat + half)});
        const int32_t rim = arc(outer, a, b, placement(p, {xPlane, 0, 0}, kX, kY), kCounterClockwise);
        caps.push_back(surface(tivrend::build3d::contour({rim, tivrend::build3d::line(b, a)})));
    }
    return caps;
}

}  // namespace

int32_t CYL_DIAMETER_GEN(int32_t* point, double* D, double* L) {
    int32_t ax = axis(*point, kX);
    double radius = *D / 2;
    int32_t cad = 0;
    return CYL_GEN(&radius, L, &ax, &cad);
}

int32_t SLD_SOCKET_HEAD(int32_t* point, double* D, double* H, double* s, double* t, double* R) {
    const int32_t p = *point;
    const double e = 2 * *s / std::sqrt(3.0);
    // The face layer inside the rounded edge is the disc less the socket; where the socket's
    // corners reach the disc's outline (a polygon of 20 sides in the file) it is made of the caps
    // the flats leave, and of none where the flats lie in the rounded edge's band, which then
    // fills the caps' place.
    const double band = *R / 5, faceRadius = *D / 2 - *R;
    const bool capped = !(e / 2 < faceRadius * std::cos(9 * tivrend::kDegToRad));
    std::vector<int32_t> hexagon1 = capped ? std::vector<int32_t>{} : socketHexagon(p, 0.01 - *H, *s, e);
    std::vector<int32_t> hexagon2 = socketHexagon(p, *R - *H, *s, e);
    int32_t place1 = placement(p, {0.01 - *H, 0, 0}, kX, kY);
    int32_t place2 = placement(p, {*R - *H, 0, 0}, kX, kY);
    int32_t place3 = placement(p, {*t - *H, 0, 0}, kX, kY);
    int32_t circle1 = capped ? 0 : circle(faceRadius, place1, kCounterClockwise);
    int32_t circle2 = circle(*D / 2, place2, kCounterClockwise);
    int32_t circle3 = circle(*D / 2, place3, kCounterClockwise);
    // The rounded edge in the plane z = 0: the quarter disc and a band of a fifth of its radius
    // (0.1 for the usual R = 0.5) into the layers it rounds. A band of a fixed width would cross
    // the axis and stand out of the head's face on a small head, and fall below the file's
    // precision on a large one.
    const Vec q1{-*H, *D / 2 - *R, 0}, q2{*R - *H, *D / 2 - *R, 0}, q3{*R - *H, *D / 2, 0};
    int32_t Q1 = at(p, q1), Q3 = at(p, q3);
    int32_t T3 = at(p, {q3.x + band, q3.y, 0}), T2 = at(p, {q2.x + band, q2.y - band, 0}),
            T1 = at(p, {q1.x, q1.y - band, 0});
    std::vector<int32_t> edge = {tivrend::build3d::line(Q3, T3), tivrend::build3d::line(T3, T2),
                                 tivrend::build3d::line(T2, T1)};
    int32_t edgePlace = placement(p, q2, kZ, kX);
    edge.push_back(arc(*R, Q1, Q3, edgePlace, kClockwise));
    edge.push_back(tivrend::build3d::line(T1, Q1));
    int32_t c1 = capped ? 0 : tivrend::build3d::contour({circle1}),
            h1 = capped ? 0 : tivrend::build3d::contour(hexagon1), h2 = tivrend::build3d::contour(hexagon2),
            c2 = tivrend::build3d::contour({circle2});
    int32_t edgeContour = tivrend::build3d::contour(edge), c3 = tivrend::build3d::contour({circle3});
    std::vector<int32_t> layer1 = capped ? std::vector<int32_t>{} : std::vector<int32_t>{surface(c1, {h1})};
    int32_t layer2 = surface(c2, {h2});
    int32_t edgeSurface = surface(edgeContour), layer3 = surface(c3);
    int32_t ring = revolve(edgeSurface, axis(p, kX));
    if (capped && *s / 2 < faceRadius - band) layer1 = faceCaps(p, 0.01 - *H, *s, faceRadius);
    std::vector<int32_t> built;
    for (int32_t piece : layer1) built.push_back(extrude(piece, kX, *R));
    // A socket no deeper than the edge radius leaves no second layer (t = R gives it no depth);
    // only solids that were built join the group.
    int32_t solid2 = *t > *R ? extrude(layer2, kX, *t - *R) : 0;
    int32_t solid3 = extrude(layer3, kX, *H - *t);
    for (int32_t id : {solid2, solid3, ring})
        if (id != 0) built.push_back(id);
    return tivrend::build3d::gather(built);
}

int32_t SLD_TAPER_RED(int32_t* point, double* D1, double* D2, double* L, double* alpha) {
    const int32_t p = *point;
    const double Lt = ((*D1 - *D2) / 2) * std::tan(*alpha * tivrend::kDegToRad);
    // A ring no longer than its two chamfers has them meet halfway: its section is the triangle
    // they leave (the four corners crossed over and no ring was built).
    int32_t profile =
        *L < 2 * Lt ? polygonSurface({at(p, {0, *D1 / 2, 0}), at(p, {*L, *D1 / 2, 0}),
                                      at(p, {*L / 2, *D1 / 2 - (*L / 2) / std::tan(*alpha * tivrend::kDegToRad), 0})})
                    : polygonSurface({at(p, {0, *D1 / 2, 0}), at(p, {*L, *D1 / 2, 0}), at(p, {*L - Lt, *D2 / 2, 0}),
                                      at(p, {Lt, *D2 / 2, 0})});
    int32_t ax = axis(p, kX);
    surfaceStyle("solid_surface_red");
    int32_t ring = revolve(profile, ax);
    surfaceStyle("solid_surface");
    return ring;
}

int32_t SLD_RING_RECT(int32_t* point, double* D1, double* D2, double* L) {
    const int32_t p = *point;
    int32_t profile = polygonSurface(
        {at(p, {-*D1 / 2, 0, 0}), at(p, {-*D1 / 2, *L, 0}), at(p, {-*D2 / 2, *L, 0}), at(p, {-*D2 / 2, 0, 0})});
    return revolve(profile, axis(p, kY));
}

int32_t SLD_RING_TORUS(int32_t* point, double* D1, double* D2, double* T, double* H, double* d, double* Y) {
    const int32_t p = *point;
    int32_t base = polygonSurface({at(p, {-*D1 / 2, 0, 0}), at(p, {-*D1 / 2, *Y, 0}), at(p, {0, *H - *d - *T, 0}), p});
    int32_t sectionPlace = placement(p, {0, *H - *d / 2, 0}, kX, kZ);
    int32_t section = surface(tivrend::build3d::contour({circle(*d / 2, sectionPlace, kClockwise)}));
    int32_t baseSolid = revolve(base, axis(p, kY));
    int32_t ring = revolve(section, axis(at(p, {0, *H - *D2 / 2, 0}), kZ));
    return tivrend::build3d::gather({baseSolid, ring});
}

int32_t IVTEW1KT_SOLID11(int32_t* point, double* D1, double* D2, double* L2, double* A, double* B, double* C, double* K,
                         double* W, char* style, int32_t styleLength) {
    const int32_t p = *point;
    const std::string_view styleName(style, static_cast<size_t>(std::max(styleLength, 0)));
    if (*C == 18.034) *C += 0.001;
    int32_t step1 =
        polygonSurface({at(p, {-*B, 0, 0}), at(p, {0, 0, 0}), at(p, {0, -*D1 / 2, 0}), at(p, {-*B, -*D1 / 2, 0})});
    // A second step of no length (L2 within the kernel's tolerance of B) is none.
    const bool second = *L2 - *B > tivrend::kKernelTolerance;
    const int32_t step2 = second ? polygonSurface({at(p, {0, 0, 0}), at(p, {*L2 - *B, 0, 0}),
                                                   at(p, {*L2 - *B, -*D2 / 2, 0}), at(p, {0, -*D2 / 2, 0})})
                                 : 0;
    surfaceStyle(styleName);
    std::vector<int32_t> solids{revolve(step1, axis(at(p, {-*B, 0, 0}), kX))};
    if (second) {
        surfaceStyle(styleName);
        solids.push_back(revolve(step2, axis(p, kX)));
    }
    if (*K <= 0) return tivrend::build3d::gather(solids);
    // The key: an outline with half-round ends in the plane z = C - D1/2.
    const double z = *C - *D1 / 2, x0 = *A - *B, r = *W / 2;
    int32_t a = at(p, {x0 + *K - r, r, z}), b = at(p, {x0 + r, r, z});
    int32_t c = at(p, {x0 + r, -r, z}), d = at(p, {x0 + *K - r, -r, z});
    int32_t leftEnd = placement(p, {x0 + r, 0, z}, {0, 0, -1}, kX);
    double shift = *K - *W, none = 0;
    int32_t cad = 0;
    int32_t rightEnd = DUP_SHIFT_DISPLACEMENT_ENT(&leftEnd, &shift, &none, &none, &cad);
    int32_t outline = tivrend::build3d::openGroup();
    tivrend::build3d::line(a, b);
    arc(r, b, c, leftEnd, kClockwise);
    tivrend::build3d::line(c, d);
    arc(r, d, a, rightEnd, kClockwise);
    closeGroup();
    int32_t keySurface = surface(tivrend::build3d::contour({outline}));
    surfaceStyle(styleName);
    int32_t key = extrude(keySurface, {0, 0, -1}, z);
    solids.push_back(key);
    return tivrend::build3d::gather(solids);
}
