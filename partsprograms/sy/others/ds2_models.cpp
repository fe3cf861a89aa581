// IVSYDS2KT 3D: the drivers of view codes 11 and 13 and the cranked bar. The bar is its profile
// (the low end, the slant and the raised end up to 1 beyond the hole's edge, less near the bend) extruded over the
// width, and the rest of the raised end as a plate with the hole, extruded down by the thickness.
// Both drivers build in the set of IVSYDSKT. The models place the bottom corner of the lower bend
// at tan(CRANK_W) x BAR_T before the top one, the side view at tan(45 - CRANK_W/2) x BAR_T: the two
// agree for a crank of 30 degrees.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "build3d.h"
#include "ds2.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::build3d;

const char* const kSet = "IVSYDSKT ";
const std::string kBarStyle = styleField("solid_surface_DeepSkyBlue4", 40);
const std::string kScrewStyle = styleField("solid_surface_Azure3", 40);

struct Bar {
    double W, L, bendX, t, H, crank, holeD, endX, ro1, ri1, ri2, ro2, holeX;
    double deepen;  // how far the low end reaches below the bottom face (0 for model 11)
};

// The upper bend's start on the top face and the profile's edge past the hole: 1 past it, or where
// the hole lies nearer the bend's corner on the bottom face, V(18) - V(13) - tan V(16) x V(15), than
// 1 and twice the kernel's least size, halfway between the hole's edge and that corner.
struct RaisedEnd {
    double bend, corner, holeEdge, edge;
};
RaisedEnd raisedEnd(const Bar& b) {
    const double h = b.H - b.t, s2 = std::tan(b.crank * kDegToRad), xb0 = b.endX - b.bendX;
    const double bend = xb0 - s2 * h, corner = bend - s2 * b.t, holeEdge = b.endX - b.L + b.holeX + b.holeD / 2;
    const double room = corner - holeEdge, margin = room - 1 > 2 * kKernelTolerance ? 1.0 : 0.5 * room;
    return {bend, corner, holeEdge, holeEdge + margin};
}

// The raised end's top and bottom faces run from the upper bend to the profile's edge past the hole:
// the bend's fillets take the radius times tan(45 - CRANK_W/2) of them. Fillets that do not fit
// shrink together (the outer and the inner by one factor, so that they keep their order) until each
// leaves twice the kernel's least size of its face; a hole reaching the bend's corner on the bottom
// face leaves the profile no face there and is refused naming the values.
Ds2BendFillets raisedEndFillets(const char* model, const Bar& b) {
    const RaisedEnd e = raisedEnd(b);
    const double take = std::tan((45 - b.crank / 2) * kDegToRad), top = e.bend - e.edge;
    const double bottom = top - std::tan(b.crank * kDegToRad) * b.t, least = 2 * kKernelTolerance;
    if (!(top > least && bottom > least))
        Refuse(model, "the hole V(17) = " + Num(b.holeD) + " at V(25) = " + Num(b.holeX) +
                          " from the raised end reaches to V(18) - V(12) + V(25) + V(17)/2 = " + Num(e.holeEdge) +
                          ": it must lie on the raised end's flat, before the upper bend's corner on the bottom face "
                          "at V(18) - V(13) - tan V(16) x V(15) = " +
                          Num(e.corner));
    double f = 1.0;
    if (b.ro2 * take > top - least) f = std::min(f, (top - least) / (b.ro2 * take));
    if (b.ri2 * take > bottom - least) f = std::min(f, (bottom - least) / (b.ri2 * take));
    return {b.ri2 * f, b.ro2 * f};
}

int32_t crankedBar(int32_t O3, const Bar& b, std::string_view style, const char* model, std::string* missing) {
    const double h = b.H - b.t, s2 = std::tan(b.crank * kDegToRad), xb0 = b.endX - b.bendX;
    const double xh = b.endX - b.L + b.holeX, xe = raisedEnd(b).edge, z0 = -b.W / 2, xr = b.endX - b.L;
    const Ds2BendFillets upper = raisedEndFillets(model, b);
    auto pt = [O3](double x, double y, double z) { return at(O3, {x, y, z}); };
    const double yLow = -b.t - b.deepen;
    const int32_t profile = filletedSurface({pt(b.endX, 0, z0), pt(xb0, 0, z0), pt(xb0 - s2 * h, h, z0), pt(xe, h, z0),
                                             pt(xe, h - b.t, z0), pt(xb0 - s2 * h - s2 * b.t, h - b.t, z0),
                                             pt(xb0 - s2 * b.t + s2 * b.deepen, yLow, z0), pt(b.endX, yLow, z0)},
                                            {b.ri1, upper.outer, 0, 0, upper.inner, b.ro1, 0, 0});
    const int32_t plate = polygonGroup({pt(xe, h, z0), pt(xe, h, -z0), pt(xr, h, -z0), pt(xr, h, z0)});
    const int32_t hole = circle(b.holeD / 2, placement(O3, {xh, h, 0}, {0, 1, 0}, {1, 0, 0}), 0);
    const int32_t end = surface(build3d::contour({plate}), {build3d::contour({hole})});
    surfaceStyle(style);
    const int32_t bar = extrude(profile, {0, 0, 1}, b.W);
    const int32_t endPlate = extrude(end, {0, -1, 0}, b.t);
    // A piece the kernel did not build is named with the values its outline was built from.
    const std::string barName = "cranked bar (its profile from V(13) = " + Num(b.bendX) + ", V(14) = " + Num(b.t) +
                                ", V(15) = " + Num(b.H) + ", V(16) = " + Num(b.crank) +
                                " and the fillets V(21) to V(24) = " + Num(b.ro1) + ", " + Num(b.ri1) + ", " +
                                Num(b.ri2) + ", " + Num(b.ro2) + ")";
    const std::string endName = "raised end (its plate to V(12) = " + Num(b.L) +
                                " with the hole V(17) = " + Num(b.holeD) + " at V(25) = " + Num(b.holeX) + ")";
    return gatherBuilt(model, {{barName, bar}, {endName, endPlate}}, missing);
}

}  // namespace

Ds2LowEnd Ds2LowEndFace(double END_X, double BEND_X, double BAR_T, double CRANK_W, double BEND1_RO) {
    return {END_X, END_X - BEND_X - std::tan(CRANK_W * kDegToRad) * BAR_T +
                       BEND1_RO * std::tan((45 - CRANK_W / 2) * kDegToRad)};
}

int32_t Ds2HeadsOnLowEnd(const Ds2LowEnd& face, double SCREW_DIST, double HEAD_D) {
    int32_t heads = 0;
    const double radius = HEAD_D / 2;
    for (auto [x, bit] : {std::pair{0.0, 1}, {-SCREW_DIST, 2}})
        if (x - radius < face.end && x + radius > face.start) heads |= bit;
    return heads;
}

Ds2BendFillets Ds2RaisedEndFillets(const char* who, const Ds2RaisedEnd& v) {
    Bar b{};
    b.L = v.L, b.bendX = v.bendX, b.t = v.t, b.H = v.H, b.crank = v.crank, b.holeD = v.holeD, b.endX = v.endX;
    b.ri2 = v.ri2, b.ro2 = v.ro2, b.holeX = v.holeX;
    return raisedEndFillets(who, b);
}

namespace {

void fixModel(int32_t id) {
    int32_t one = 1;
    if (id != 0) FIX_ENT(&one, &id);
}

}  // namespace

int32_t IVSYDS2KT_SOLID11(int32_t* origin, double* BAR_W, double* BAR_L, double* BEND_X, double* BAR_T, double* CRANK_H,
                          double* CRANK_W, double* HOLE_D, double* END_X, double* BEND1_RO, double* BEND1_RI,
                          double* BEND2_RI, double* BEND2_RO, double* HOLE_X, const char* style, int32_t styleLength,
                          std::string* missing) {
    const Bar b{*BAR_W, *BAR_L,    *BEND_X,   *BAR_T,    *CRANK_H,  *CRANK_W, *HOLE_D,
                *END_X, *BEND1_RO, *BEND1_RI, *BEND2_RI, *BEND2_RO, *HOLE_X,  0.0};
    return crankedBar(*origin, b, {style, static_cast<size_t>(styleLength)}, "IVSYDS2KT_SOLID11", missing);
}

int32_t IVSYDS2KT_SOLID13(int32_t* origin, double* BAR_W, double* BAR_L, double* BEND_X, double* BAR_T, double* CRANK_H,
                          double* CRANK_W, double* HOLE_D, double* END_X, double* BEND1_RO, double* BEND1_RI,
                          double* BEND2_RI, double* BEND2_RO, double* HOLE_X, double* HEAD_H, const char* style,
                          int32_t styleLength, std::string* missing) {
    const Bar b{*BAR_W, *BAR_L,    *BEND_X,   *BAR_T,    *CRANK_H,  *CRANK_W, *HOLE_D,
                *END_X, *BEND1_RO, *BEND1_RI, *BEND2_RI, *BEND2_RO, *HOLE_X,  *HEAD_H};
    return crankedBar(*origin, b, {style, static_cast<size_t>(styleLength)}, "IVSYDS2KT_SOLID13", missing);
}

void IVSYDS2KT_VIEW11(int32_t* origin, double* BAR_W, double* BAR_L, double* BEND_X, double* BAR_T, double* CRANK_H,
                      double* CRANK_W, double* HOLE_D, double* END_X, double* SCREW_DIST, double* BEND1_RO,
                      double* BEND1_RI, double* BEND2_RI, double* BEND2_RO, double* HOLE_X, double* HEAD_H,
                      double* HEAD_D) {
    checkCrankAngle("IVSYDS2KT_VIEW11", *CRANK_W);
    OPEN_SET(kSet, 9);
    std::string missing;
    int32_t bar = IVSYDS2KT_SOLID11(origin, BAR_W, BAR_L, BEND_X, BAR_T, CRANK_H, CRANK_W, HOLE_D, END_X, BEND1_RO,
                                    BEND1_RI, BEND2_RI, BEND2_RO, HOLE_X, kBarStyle.data(), 40, &missing);
    fixModel(bar);
    surfaceStyle(kScrewStyle);
    double D = *HEAD_D, H = *HEAD_H, s = D / 2, depth = H / 2, R = kSingle0p1 * D;
    const Ds2LowEnd face = Ds2LowEndFace(*END_X, *BEND_X, *BAR_T, *CRANK_W, *BEND1_RO);
    const int32_t heads = Ds2HeadsOnLowEnd(face, *SCREW_DIST, *HEAD_D);
    for (double x : {0.0, -*SCREW_DIST}) {
        if (!(heads & (x == 0.0 ? 1 : 2))) {
            optionalPiece(x == 0.0 ? "the first screw's head" : "the second screw's head",
                          std::string(x == 0.0 ? "at 0" : "at -V(19) = " + Num(x)) + ", V(27) = " + Num(*HEAD_D) +
                              " across, it reaches onto no part of the low end's bottom face from the end V(18) = " +
                              Num(face.end) +
                              " to the lower bend's fillet at V(18) - V(13) - tan V(16) x V(14) + V(21) tan(45 - "
                              "V(16)/2) = " +
                              Num(face.start),
                          [] { return 0; });
            continue;
        }
        int32_t Sc = at(*origin, {x, -*BAR_T, 0});
        const int32_t head = SLD_SOCKET_HEAD(&Sc, &D, &H, &s, &depth, &R);
        if (head == 0) {
            missing += std::string(missing.empty() ? "" : "; ") + "IVSYDS2KT_VIEW11: the screw head was not built";
            continue;
        }
        rotate(head, Sc, 90.0, 0.0, 0.0);  // built along -x from Sc: now hanging down along -y
        fixModel(head);
    }
    CLOSE_SET();
    CLEAR_TDB();
    if (!missing.empty()) throw PartFault(missing);
}

void IVSYDS2KT_VIEW13(int32_t* origin, double* BAR_W, double* BAR_L, double* BEND_X, double* BAR_T, double* CRANK_H,
                      double* CRANK_W, double* HOLE_D, double* END_X, double* BEND1_RO, double* BEND1_RI,
                      double* BEND2_RI, double* BEND2_RO, double* HOLE_X, double* HEAD_H) {
    checkCrankAngle("IVSYDS2KT_VIEW13", *CRANK_W);
    buildInSet(kSet, [&](std::string* missing) {
        return IVSYDS2KT_SOLID13(origin, BAR_W, BAR_L, BEND_X, BAR_T, CRANK_H, CRANK_W, HOLE_D, END_X, BEND1_RO,
                                 BEND1_RI, BEND2_RI, BEND2_RO, HOLE_X, HEAD_H, kBarStyle.data(), 40, missing);
    });
}

}  // namespace tivrend::sy
