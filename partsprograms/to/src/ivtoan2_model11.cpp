// The detailed model of the IVTOAN2 families: a housing of a lower wall with an outer lip and an
// upper wall, both swept around the rectangle of its inner outline, and a filled core; a square
// plate with five holes under a circular collar; a circular boss and a half-disc lug; thirteen
// pins on the top face, four pads under the bottom face, three socket heads and a slotted head
// (grey), and four red sleeves in the plate's holes.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"
#include "to_construction.h"
#include "to_models.h"

namespace tivrend::to {

namespace {

constexpr double kSingle0p05 = 0.05000000074505806;  // 0.05

int32_t socketHead(int32_t point, double D, double s, double r) { return SLD_SOCKET_HEAD(&point, &D, &D, &s, &s, &r); }

// A socket head's hexagon, 2 s/sqrt 3 across its corners, lies in the head's disc D across, which
// the kernel makes a polygon of 20 sides: a wider socket cuts the head's side. Past the face inside
// the rounded edge it leaves that face the caps beyond its flats (`socket` and `head` name s and D).
void requireSocketInFace(const char* model, const std::string& socket, double s, const std::string& head, double D) {
    const double corners = 2 * s / std::sqrt(3.0), face = D * std::cos(9 * kDegToRad);
    if (!(corners < face))
        Refuse(model, socket + " = " + Num(s) + " across flats is " + Num(corners) + " across corners, which must be " +
                          "below " + Num(face) + ": " + head + " = " + Num(D) +
                          " across, within its 20 straight sides");
}

}  // namespace

void RefuseAn2SocketHeads(const Values& v) {
    requireSocketInFace("IVTOAN2KT1_SOLID11", "the socket heads' socket V(59)", v(59), "the socket heads V(60)", v(60));
    requireSocketInFace("IVTOAN2KT1_SOLID11", "the second socket head's socket V(97)", v(97),
                        "the second socket head V(96)", v(96));
}

bool An2Housing::discOnFace(double x, double y, double r, bool top) const {
    const double x1 = v86 - v94 - v50, x0 = v94 + v50 - v87, y1 = v46 + v47 + v48 + v33 - v94 - v50,
                 y0 = v94 + v50 - v45 - v44 - v33, band = top ? v94 : 0.01 * v50;
    auto apart = [&](double bend) {
        const double dx = std::max({x0 + bend - x, 0.0, x - x1 + bend}),
                     dy = std::max({y0 + bend - y, 0.0, y - y1 + bend});
        return std::hypot(dx, dy);
    };
    // The core's rectangle, and the band about its corners turned by 0.5 inside them.
    return apart(0) < r || apart(0.5) < 0.5 + band + r;
}

An2Housing An2HousingOf(const Values& v) {
    return {v(33), v(44), v(45), v(46), v(47), v(48), v(50), v(86), v(87), v(94)};
}

std::vector<std::pair<double, double>> An2PinAxes(const An2PinPlaces& p) {
    const double yT = p.v46 + p.v47 + p.v48, y4 = -p.v44 - p.v46, y3 = y4 + p.v11, y2 = y3 + p.v12, y1 = y2 + p.v13;
    return {{-p.v37, yT},
            {-p.v37, y1},
            {-p.v37, y2},
            {-p.v37, y3},
            {-p.v37, y4},
            {-p.v38 / 2, y4},
            {p.v38 / 2, y4},
            {p.v39, y4},
            {p.v39, y4 + p.v44},
            {-p.v34 / 2, yT},
            {p.v34 / 2, yT},
            {p.v35 - p.v37, yT},
            {p.v35 - p.v37, yT - p.v48}};
}

std::vector<bool> An2PinsOnTopFace(const Values& v) {
    const An2Housing housing = An2HousingOf(v);
    std::vector<bool> on;
    for (auto [x, y] : An2PinAxes({v(11), v(12), v(13), v(34), v(35), v(37), v(38), v(39), v(44), v(46), v(47), v(48)}))
        on.push_back(housing.discOnFace(x, y, kAn2PinDiameter / 2, true));
    return on;
}

int32_t SLD_SLOTTED_HEAD(int32_t* Q, double* d, double* h, double* w, double* t, double* angle) {
    const int32_t Q0 = build3d::at(*Q, {-*h, 0, 0});
    int32_t axis = build3d::axis(Q0, {-2 * *h, 0, 0});
    double radius = *d / 2 - *h * std::tan(*angle * kDegToRad);
    int32_t cone = CON_GEN(angle, h, &radius, &axis, &cad);
    const int32_t B0 = build3d::at(*Q, {-*h - kSingle0p1, -*d / 2 - kSingle0p1, -*w / 2});
    int32_t B1 = build3d::at(B0, {0, 0, 1}), B2 = build3d::at(B0, {1, 0, 0}), corner = B0;
    int32_t placement = A2P_3_PNT(&corner, &B1, &B2, &cad);
    double depth = *t + kSingle0p1, across = *d + 2 * kSingle0p1;
    int32_t block = BLK_GEN(&depth, &across, w, &placement, &cad);
    return DIFFERENCE_SLD(&cone, &block, &cad);
}

int32_t IVTOAN2KT1_SOLID11(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                           double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                           double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                           double* a50, double* a51, std::string* missing) {
    const double rP = PlateCornerRadius(*a9, *a13), c = 47.5 * std::sin(kRad45);
    RequirePlateHoles("IVTOAN2KT1_SOLID11", *a9, rP, *a15, *a16);
    requireSocketInFace("IVTOAN2KT1_SOLID11", "the socket heads' socket V(59)", *a28, "the socket heads V(60)", *a29);
    requireSocketInFace("IVTOAN2KT1_SOLID11", "the second socket head's socket V(97)", *a45,
                        "the second socket head V(96)", *a44);
    // The lower wall's outer lip is a step of the swept profile: with no height the profile folds
    // back on itself and the wall comes out inside out.
    if (!(*a30 > 0)) Refuse("IVTOAN2KT1_SOLID11", "the housing's lip V(67) = " + Num(*a30) + " must be higher than 0");
    const RelativeModel m(*P);
    const double yT = *a19 + *a20 + *a21, Y0 = yT + *a6, Y1 = Y0 - *a42, Y2 = Y1 - *a22,
                 Y3 = *a42 + *a22 - *a18 - *a17 - *a6;
    const double X1 = *a36 - *a42 - *a22, X2 = *a42 + *a22 - *a37;
    const double Z1 = -*a24 - *a23, Z2 = Z1 - *a25, Z3 = Z2 - *a34, Z4 = Z3 - *a30, Z5 = Z3 - *a47 - *a48,
                 Z6 = Z3 - *a33 + *a31;

    // Step 1: the profiles' points; the path runs around the inner rectangle at z = Z5.
    int32_t p1 = m.point(0, Y0, Z3), p2 = m.point(0, Y0, Z4), p3 = m.point(0, Y1, Z4), p4 = m.point(0, Y1, Z5),
            p6 = m.point(0, Y2, Z5), p5 = m.point(0, Y2, Z3), p7 = m.point(X1, Y2, Z5), p8 = m.point(X1, Y3, Z5),
            p9 = m.point(X2, Y3, Z5), p10 = m.point(X2, Y2, Z5), p11 = m.point(0, Y2, Z5), p12 = m.point(0, Y0, Z2),
            p13 = m.point(0, Y2, Z2), p14 = m.point(0, Y0, Z3 + 0.5);
    const std::vector<int32_t> collar = m.points(
        {{0, *a15 / 2, 0}, {0, *a14 / 2 - *a24, 0}, {0, *a14 / 2, -*a24}, {0, *a14 / 2, Z1}, {0, *a15 / 2, Z1}});
    const std::vector<int32_t> plate =
        m.points({{-*a9 / 2, *a9 / 2, Z1}, {*a9 / 2, *a9 / 2, Z1}, {*a9 / 2, -*a9 / 2, Z1}, {-*a9 / 2, -*a9 / 2, Z1}});

    // Step 2: the plate's holes: the bore, and four holes on the bolt circle 95 at 45 degrees.
    const Vec nZ{0, 0, 1}, rX{1, 0, 0};
    const int32_t H0 = m.circle({0, 0, Z1}, nZ, rX, *a15 / 2);
    std::vector<int32_t> holes = {H0, m.circle({c, c, Z1}, nZ, rX, *a16 / 2)};
    for (int i = 0; i < 3; ++i) holes.push_back(build3d::rotated(holes.back(), *P, 90, 0, 0));

    // Step 3: the boss's, lug's and small parts' points.
    const double rb = *a41 / 2 + *a43;
    const std::vector<int32_t> boss = m.points({{0, rb + *a22, Z5 + 2},
                                                {0, rb + *a22, Z5},
                                                {0, rb, Z5},
                                                {0, rb, Z5 - *a50},
                                                {0, *a43, Z5 - *a50},
                                                {0, *a43, Z5 - 2}});
    const std::vector<int32_t> lug =
        m.points({{*a42 - *a37, *a35, Z6}, {*a42 - *a37, *a35 - 17, Z6}, {-*a37, *a35 - 17, Z6}, {-*a37, *a35, Z6}});
    int32_t p37 = m.point(-*a10, yT, Z2), p38 = m.point(*a38, *a49, Z5), p39 = m.point(0, -*a46, Z5 + *a29 - 1),
            p40 = m.point(-0.75 * *a37, *a43, Z5 + *a44 - 1), p41 = m.point(-0.5 * *a37, *a43, Z5 + *a44 / 2 - 1),
            p42 = m.point(-*a26, Y1 - *a29 + 1, Z5 + *a27), p43 = m.point(c, c, Z1);

    // Step 4: the areas; each profile in its group with its fillets.
    auto filleted = [](const std::vector<int32_t>& points, const std::vector<double>& radii,
                       const std::vector<int32_t>& holeCurves = {}) {
        const int32_t group = build3d::openGroup();
        build3d::filletCorners(build3d::closedLines(points), radii);
        build3d::closeGroup();
        return build3d::surface(build3d::contour({group}), contoursOf(holeCurves));
    };
    const int32_t lowerWall = filleted({p1, p2, p3, p4, p6, p5}, {0.99 * *a42, 0, 0.99 * *a22, 0, 0, 0});
    const int32_t core = RelativeModel::loopArea({p7, p8, p9, p10});
    const int32_t upperWall = filleted({p14, p12, p13, p5}, {*a22, 0, 0, 0});
    const int32_t collarArea = RelativeModel::loopArea(collar);
    // Corners rounded by half the side or more leave the disc of diameter a9.
    const int32_t plateArea =
        PlateIsDisc(*a9, *a13)
            ? build3d::surface(build3d::contour({m.circle({0, 0, Z1}, nZ, rX, *a9 / 2)}), contoursOf(holes))
            : filleted(plate, {rP, rP, rP, rP}, holes);
    const int32_t bossArea = filleted(boss, {0, 0.99 * *a22, *a22, 0, 0, 0});
    const int32_t lugArea = filleted(lug, {0, 0.99 * *a42, 0, 0});

    // Step 5: directions, axes and the closed path.
    const int32_t dZ = build3d::direction(nZ), dZn = build3d::direction({0, 0, -1});
    const int32_t AZ = build3d::axis(*P, nZ), AB = build3d::axis(boss[5], nZ), AL = build3d::axis(lug[0], rX);
    std::vector<int32_t> path = {p6, p7, p8, p9, p10, p11};
    int32_t corners = static_cast<int32_t>(path.size());
    int32_t W = PLN_PNT_LIST(&corners, path.data(), &cad);
    auto pipe = [&](int32_t area) {
        double radius = 0.5;
        return SLD_PIPE(&W, &area, &radius, &cad);
    };

    // Step 6: the solids, in the style the caller made current.
    std::vector<Built> solids = {
        {"lower housing wall", pipe(lowerWall)},       {"housing core", extrudeAlong(core, dZ, *a47 + *a48 + *a34)},
        {"upper housing wall", pipe(upperWall)},       {"collar", build3d::revolve(collarArea, AZ)},
        {"plate", extrudeAlong(plateArea, dZn, *a25)}, {"boss", build3d::revolve(bossArea, AB)},
        {"lug", build3d::revolve(lugArea, AL, 180)}};
    std::vector<int32_t> pin = {CYL_DIAMETER_GEN(&p37, a51, a32)};
    build3d::rotate(pin[0], p37, 0, 0, -90);
    // The pins stand where the views draw them: the column at -V(37) from the lower row, V(44) +
    // V(46) below the axis, up by V(11), V(12) and V(13) to the upper row at yT, and pins 9 and
    // 10 V(34) apart about the middle.
    (void)a5;  // V(14), the upper row's step, follows from the others as the views draw it
    const std::vector<std::pair<double, double>> axis =
        An2PinAxes({*a2, *a3, *a4, *a7, *a8, *a10, *a11, *a12, *a17, *a19, *a20, *a21});
    for (size_t i = 1; i < axis.size(); ++i)
        pin.push_back(build3d::shifted(pin[0], {axis[i].first - axis[0].first, axis[i].second - axis[0].second, 0}));
    const An2Housing housing{*a6, *a17, *a18, *a19, *a20, *a21, *a22, *a36, *a37, *a42};
    std::string offPins, offAxes;
    for (size_t i = 0; i < pin.size(); ++i) {
        const auto [x, y] = axis[i];
        // A pin clear of the top face's flat stands under its rounded edge or beyond it, in the
        // air: it is left out, as the views leave out its hole.
        if (housing.discOnFace(x, y, *a51 / 2, true)) {
            solids.push_back({"pin", pin[i]});
            continue;
        }
        offPins += (offPins.empty() ? "" : ", ") + std::to_string(i);
        offAxes += (offAxes.empty() ? "" : ", ") + ("(" + Num(x) + ", " + Num(y) + ")");
    }
    if (!offPins.empty())
        build3d::optionalPiece("pins " + offPins,
                               "their axes " + offAxes + " lie clear of the top face's flat, the core from " + Num(X2) +
                                   " to " + Num(X1) + " across and from " + Num(Y3) + " to " + Num(Y2) +
                                   " along (V(94) + V(50) = " + Num(*a42 + *a22) +
                                   " inside the housing's outline) and the band V(94) = " + Num(*a42) +
                                   " round it, before the edge rounded by V(50) = " + Num(*a22),
                               [] { return 0; });
    double thickness = 1.5;
    const int32_t pad0 = CYL_DIAMETER_GEN(&p38, a29, &thickness);
    build3d::rotate(pad0, p38, 0, 0, 90);
    const double across = *a49 + *a40;
    const int32_t pad1 = build3d::shifted(pad0, {-(*a39 + *a38), 0, 0});
    const int32_t pads[] = {pad0, pad1, build3d::shifted(pad1, {0, -across, 0}),
                            build3d::shifted(pad0, {0, -across, 0})};
    // The bottom face: the core from X2 to X1 across and from Y3 to Y2, and the flat of the lower
    // wall round it, 0.01 V(50) wide before the wall's lower edge rounds up by 0.99 V(50); a pad
    // clear of that would stand under the rounded edge, clear of it.
    const double padX[] = {*a38, -*a39, -*a39, *a38}, padY[] = {*a49, *a49, -*a40, -*a40}, rPad = *a29 / 2;
    std::string offPads, offPlaces;
    for (int i = 0; i < 4; ++i) {
        const double x = padX[i], y = padY[i];
        if (housing.discOnFace(x, y, rPad, false)) {
            solids.push_back({"pad", pads[i]});
            continue;
        }
        offPads += (offPads.empty() ? "" : ", ") + std::to_string(i + 1);
        offPlaces += (offPlaces.empty() ? "" : ", ") + ("(" + Num(x) + ", " + Num(y) + ")");
    }
    if (!offPads.empty())
        build3d::optionalPiece(
            "pads " + offPads,
            "the pads V(60) = " + Num(*a29) + " at " + offPlaces +
                " (V(88), V(89), V(121), V(92)) lie clear of the bottom face's flat, the core from " + Num(X2) +
                " to " + Num(X1) + " across and from " + Num(Y3) + " to " + Num(Y2) +
                " along and the band 0.01 V(50) = " + Num(0.01 * *a22) + " round it",
            [] { return 0; });
    build3d::surfaceStyle("solid_surface_gray");
    const int32_t head1 = socketHead(p39, *a29, *a28, kSingle0p1 * *a29);
    build3d::rotate(head1, p39, 0, 0, -90);
    const int32_t head2 = socketHead(p40, *a44, *a45, kSingle0p05 * *a29);
    build3d::rotate(head2, p40, 0, 0, -90);
    double slotHeight = 0.5 * *a44, slotWidth = 1.5, slotDepth = 1.0, taper = 0.0;
    int32_t q = p41;
    const int32_t slotted = SLD_SLOTTED_HEAD(&q, a44, &slotHeight, &slotWidth, &slotDepth, &taper);
    build3d::rotate(slotted, p41, 0, 0, -90);
    const int32_t head3 = socketHead(p42, *a29, *a28, kSingle0p1 * *a29);
    build3d::rotate(head3, p42, -90, 0, 0);
    solids.insert(
        solids.end(),
        {{"socket head 1", head1}, {"socket head 2", head2}, {"slotted head", slotted}, {"socket head 3", head3}});
    int32_t sleeve = redSleeve(p43, *a16, *a25);
    build3d::rotate(sleeve, p43, 0, 0, 90);
    solids.push_back({"sleeve", sleeve});
    for (int i = 0; i < 3; ++i) {
        sleeve = build3d::rotated(sleeve, *P, 90, 0, 0);
        solids.push_back({"sleeve", sleeve});
    }

    // Step 7: the group of the 32.
    return build3d::gatherBuilt("IVTOAN2KT1_SOLID11", solids, missing);
}

}  // namespace tivrend::to
