// SD8 3D wrappers of view code 13 and the fixed-colour models: every solid in one style, points
// placed by placement matrices. The plate is the outline's corners joined by straight lines,
// extruded by its thickness plus the screw heads' height; the cylinder an extruded circle; the
// jawed hub one prism of four lines across the hub and four arcs of the jaw circle; the ribs
// triangles on the cylinder's surface, turned by +WR and -WR about the axis.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "mriso13584w/entrypoints.h"
#include "sd8.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::build3d;

const std::string& style() {
    static const std::string field = styleField("solid_surface_deepskyblue4", 35);
    return field;
}

int32_t prism(const std::vector<int32_t>& curves, Vec direction, double length) {
    const int32_t face = surface(build3d::contour(curves));
    surfaceStyle(style());
    return extrude(face, direction, length);
}

// The plate frame: local (a, b, c) lands at (c, a, b); the outline lies in x = 0.
SolidFrame plateFrame() { return SolidFrame({0, 1, 0}, {1, 0, 0}, {0, 0, 0}); }
// The cylinder frame at the end face: local (a, b, c) lands at (X + c, a, b).
SolidFrame endFrame(double X) { return SolidFrame({0, 1, 0}, {1, 0, 0}, {X, 0, 0}); }

// The plate: its corners Q1..Qn given as (y, z), made in the order `made` and joined by the
// lines (pairs of corner numbers) in contour order; extruded along +x by the length.
int32_t plate(const std::vector<std::pair<double, double>>& corners, std::initializer_list<int> made,
              std::initializer_list<std::pair<int, int>> lines, double length) {
    SolidFrame mp = plateFrame();
    std::vector<int32_t> Q(corners.size());
    for (int k : made)
        Q[static_cast<size_t>(k - 1)] =
            mp.point(corners[static_cast<size_t>(k - 1)].first, corners[static_cast<size_t>(k - 1)].second);
    std::vector<int32_t> curves;
    for (auto [a, b] : lines)
        curves.push_back(build3d::line(Q[static_cast<size_t>(a - 1)], Q[static_cast<size_t>(b - 1)]));
    return prism(curves, mp.normal(1), length);
}

// The corners of the ten-corner outline (with the tab) and of the six-corner one, as (y, z).
std::vector<std::pair<double, double>> tenCorners(double E, double B, double K, double L, double F, double G, double H,
                                                  double C) {
    return {{F - E, G / 2},  {-E, H / 2},     {-E, C / 2},  {K - E, B / 2}, {L - E, B / 2},
            {L - E, -B / 2}, {K - E, -B / 2}, {-E, -C / 2}, {-E, -H / 2},   {F - E, -G / 2}};
}
std::vector<std::pair<double, double>> sixCorners(double E, double B, double K, double L, double C) {
    return {{-E, C / 2}, {K - E, B / 2}, {L - E, B / 2}, {L - E, -B / 2}, {K - E, -B / 2}, {-E, -C / 2}};
}

int32_t tenCornerPlate(double E, double B, double K, double L, double F, double G, double H, double C, double T) {
    return plate(tenCorners(E, B, K, L, F, G, H, C), {10, 7, 3, 1, 6, 5, 2, 9, 8, 4},
                 {{1, 10}, {8, 7}, {2, 1}, {7, 6}, {10, 9}, {4, 3}, {3, 2}, {4, 5}, {5, 6}, {9, 8}}, T);
}

// The cylinder D from X back to X - LC; `centre` receives the point (X, 0, 0).
int32_t cylinder(double X, double D, double LC, int32_t* centre) {
    SolidFrame mc = endFrame(X);
    int32_t C0 = mc.point(0, 0, 0), CA = mc.point(0, 0, 1), CR = mc.point(1, 0, 0);
    const int32_t PL = A2P_3_PNT(&C0, &CA, &CR, &cad);
    *centre = C0;
    return prism({circle(D / 2, PL, 1)}, mc.normal(-1), LC);
}

void checkHub(const char* model, double D, double DJ) {
    if (!(D > 0 && DJ > 0))
        Refuse(model, "the jaws' diameter DJ = " + Num(DJ) + " and the hub D = " + Num(D) + " must be above 0");
}
void checkRibs(const char* model, double D, double TR) {
    if (!(TR > 0 && TR < D))
        Refuse(model, "the rib thickness TR = " + Num(TR) + " must be above 0 and below the cylinder D = " + Num(D));
}

// The hub with jaws from X back to X - LC: four lines across the hub at y, z = +-D/2 and four arcs
// of the jaw circle between them, counter-clockwise from the start point (the longer way). The
// curves in contour order: the plain one, or that of IVSYSD8KT4_SOLID13. A jaw circle that
// reaches the corners (DJ at least the diagonal D sqrt 2) cuts nothing: the hub is the square. One
// no wider than the hub has no jaws standing out (the slots' floors reach the hub's circle): the
// hub stands in as the cylinder D, which the ribs meet.
int32_t sd8Hub(double X, double D, double DJ, double LC, bool ribOrder, int32_t* centre) {
    if (DJ <= D) return cylinder(X, D, LC, centre);
    SolidFrame mc = endFrame(X);
    const double h = D / 2, s = std::sqrt(DJ * DJ / 4 - D * D / 4);
    if (s >= h) {
        *centre = mc.point(0, 0, 0);
        const int32_t Q1 = mc.point(-h, -h), Q2 = mc.point(h, -h), Q3 = mc.point(h, h), Q4 = mc.point(-h, h);
        return prism({build3d::line(Q1, Q2), build3d::line(Q2, Q3), build3d::line(Q3, Q4), build3d::line(Q4, Q1)},
                     mc.normal(-1), LC);
    }
    const int32_t U1 = mc.point(s, -h), U2 = mc.point(-h, s), U3 = mc.point(-s, h), U4 = mc.point(h, s),
                  U5 = mc.point(h, -s), U6 = mc.point(-h, -s), U7 = mc.point(s, h), U8 = mc.point(-s, -h);
    const int32_t y1 = build3d::line(U4, U5), y2 = build3d::line(U2, U6), z1 = build3d::line(U3, U7),
                  z2 = build3d::line(U8, U1);
    int32_t C0 = 0;
    auto jawArc = [&](int32_t from, int32_t to) {
        C0 = mc.point(0, 0, 0);
        int32_t axisPoint = mc.point(0, 0, 1), ref = mc.point(1, 0, 0);
        const int32_t PL = A2P_3_PNT(&C0, &axisPoint, &ref, &cad);
        return arc(DISTANCE_2_PNT(&C0, &from), from, to, PL, 1);
    };
    const int32_t a32 = jawArc(U3, U2), a68 = jawArc(U6, U8), a15 = jawArc(U1, U5), a47 = jawArc(U4, U7);
    *centre = C0;
    const std::vector<int32_t> curves = ribOrder ? std::vector<int32_t>{a15, a32, y1, z1, a47, z2, a68, y2}
                                                 : std::vector<int32_t>{y1, a32, a68, y2, a15, z1, a47, z2};
    return prism(curves, mc.normal(-1), LC);
}

// The first rib: a triangle in z = -TR/2 from the cylinder's surface (its inner corners at
// y = -sqrt(D²/4 - TR²/4)) to y = -VR on the front face and to X - JR along the cylinder,
// extruded along +z by TR.
int32_t sd8Rib(double X, double D, double LC, double TR, double VR, double JR) {
    SolidFrame mr({1, 0, 0}, {0, 0, 1}, {0, 0, -TR / 2});
    const double r = std::sqrt(D * D / 4 - TR * TR / 4);
    const int32_t R1 = mr.point(X - JR, -r), R2 = mr.point(X - LC, -VR), R3 = mr.point(X - LC, -r);
    return prism({build3d::line(R2, R1), build3d::line(R3, R2), build3d::line(R1, R3)}, mr.normal(1), TR);
}

// The second rib: the first turned by -2 WR after the first is turned by WR about the axis.
int32_t turnRibs(int32_t first, int32_t centre, double WR) {
    rotate(first, centre, 0, WR, 0);
    return rotated(first, centre, 0, -2 * WR, 0);
}

// The wrapper: the model's group fixed into the open set, the construction entities cleared; a
// solid the kernel could not build ends the part, named.
void wrap(const char* model, const std::vector<Built>& solids) {
    std::string missing;
    int32_t group = gatherBuilt(model, solids, &missing), one = 1;
    if (group != 0) FIX_ENT(&one, &group);
    CLEAR_TDB();
    if (!missing.empty()) throw PartFault(missing);
}

}  // namespace

void IVSYSD8KT1_VIEW13(double* D, double* E, double* B, double* K, double* X, double* KH, double* LC, double* L,
                       double* F, double* G, double* H, double* C, double* U) {
    const int32_t body = tenCornerPlate(*E, *B, *K, *L, *F, *G, *H, *C, *X - *U + *KH);
    int32_t centre = 0;
    const int32_t cyl = cylinder(*X, *D, *LC, &centre);
    wrap("IVSYSD8KT1_SOLID13", {{"plate", body}, {"cylinder", cyl}});
}

void IVSYSD8KT2_VIEW13(double* D, double* E, double* B, double* K, double* X, double* KH, double* L, double* LC,
                       double* C, double* TR, double* VR, double* WR, double* JR) {
    checkRibs("IVSYSD8KT2_SOLID13", *D, *TR);
    const int32_t body = plate(sixCorners(*E, *B, *K, *L, *C), {5, 1, 4, 3, 6, 2},
                               {{3, 4}, {6, 5}, {5, 4}, {2, 1}, {2, 3}, {1, 6}}, *X - *LC + *KH);
    int32_t centre = 0;
    const int32_t cyl = cylinder(*X, *D, *LC, &centre);
    if (!sd8RibsStand(*LC, *JR)) {
        build3d::optionalPiece("the ribs", sd8RibsLeftOut(28, *JR, 18, *LC), [] { return 0; });
        wrap("IVSYSD8KT2_SOLID13", {{"plate", body}, {"cylinder", cyl}});
        return;
    }
    const int32_t first = sd8Rib(*X, *D, *LC, *TR, *VR, *JR);
    const int32_t second = turnRibs(first, centre, *WR);
    wrap("IVSYSD8KT2_SOLID13", {{"plate", body}, {"cylinder", cyl}, {"first rib", first}, {"second rib", second}});
}

void IVSYSD8KT3_VIEW13(double* D, double* E, double* B, double* K, double* X, double* KH, double* LC, double* L,
                       double* F, double* G, double* H, double* C, double* U, double* DJ) {
    checkHub("IVSYSD8KT3_SOLID13", *D, *DJ);
    const int32_t body = tenCornerPlate(*E, *B, *K, *L, *F, *G, *H, *C, *X - *U + *KH);
    int32_t centre = 0;
    const int32_t jawed = sd8Hub(*X, *D, *DJ, *LC, false, &centre);
    wrap("IVSYSD8KT3_SOLID13", {{"plate", body}, {"hub", jawed}});
}

void IVSYSD8KT4_VIEW13(double* D, double* E, double* B, double* K, double* X, double* KH, double* L, double* LC,
                       double* C, double* TR, double* VR, double* WR, double* JR, double* DJ) {
    checkRibs("IVSYSD8KT4_SOLID13", *D, *TR);
    checkHub("IVSYSD8KT4_SOLID13", *D, *DJ);
    const int32_t body = plate(sixCorners(*E, *B, *K, *L, *C), {5, 1, 4, 3, 6, 2},
                               {{3, 4}, {6, 5}, {5, 4}, {2, 1}, {2, 3}, {1, 6}}, *X - *LC + *KH);
    if (!sd8RibsStand(*LC, *JR)) {
        build3d::optionalPiece("the ribs", sd8RibsLeftOut(30, *JR, 20, *LC), [] { return 0; });
        int32_t centre = 0;
        const int32_t jawed = sd8Hub(*X, *D, *DJ, *LC, true, &centre);
        wrap("IVSYSD8KT4_SOLID13", {{"plate", body}, {"hub", jawed}});
        return;
    }
    const int32_t first = sd8Rib(*X, *D, *LC, *TR, *VR, *JR);
    int32_t centre = 0;
    const int32_t jawed = sd8Hub(*X, *D, *DJ, *LC, true, &centre);
    const int32_t second = turnRibs(first, centre, *WR);
    wrap("IVSYSD8KT4_SOLID13", {{"plate", body}, {"first rib", first}, {"hub", jawed}, {"second rib", second}});
}

void IVSYSD8KT5_VIEW13(double* D, double* E, double* B, double* K, double* X, double* KH, double* LC, double* L,
                       double* U, double* DJ, double* C) {
    checkHub("IVSYSD8KT5_SOLID13", *D, *DJ);
    int32_t centre = 0;
    const int32_t jawed = sd8Hub(*X, *D, *DJ, *LC, false, &centre);
    const int32_t body = plate(sixCorners(*E, *B, *K, *L, *C), {5, 4, 1, 3, 6, 2},
                               {{3, 4}, {2, 1}, {5, 4}, {6, 5}, {2, 3}, {1, 6}}, *X - *U + *KH);
    wrap("IVSYSD8KT5_SOLID13", {{"hub", jawed}, {"plate", body}});
}

}  // namespace tivrend::sy
