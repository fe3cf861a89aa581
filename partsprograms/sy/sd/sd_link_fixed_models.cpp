// The fixed-colour models of the link-plate families IVSYSD4KT to IVSYSD7KT (view code 13): the
// plate T + KH thick (the screw heads' height added), then standing out of its face the square bar
// with its corners rounded (IVSYSD4KT, IVSYSD7KT), one cylinder (IVSYSD5KT) or two (IVSYSD6KT),
// and the two ribs of IVSYSD6KT and IVSYSD7KT turned by WR each way; every point placed through a
// placement matrix, every body one extrusion.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "build3d.h"
#include "mriso13584w/entrypoints.h"
#include "sd_link.h"
#include "tivrend/values.h"

namespace tivrend::sy::sd {

namespace {

using namespace tivrend::build3d;

int32_t linkPrism(const std::vector<int32_t>& curves, Vec direction, double length) {
    static const std::string style = styleField("solid_surface_deepskyblue4", 35);
    const int32_t face = surface(build3d::contour(curves));
    surfaceStyle(style);
    return extrude(face, direction, length);
}

void checkLinkFixed(const char* model, const LinkFixed& f) {
    // A cut through the half circle's centre itself leaves the outline's arc without its
    // crossing (the kernel reported the contour not closed).
    const LinkKeys& k = f.keys;
    const std::string F = LinkName(k.F, "F"), W = LinkName(k.W, "W"), D = LinkName(k.D, "D"), DJ = LinkName(k.DJ, "DJ"),
                      TR = LinkName(k.TR, "TR");
    // A cut at or beyond the second half circle's end cuts nothing (the plate ends in it).
    if (!(f.W > 0 && 0 < f.F))
        Refuse(model, "the cut " + F + " = " + Num(f.F) + " must lie below the first half circle's centre on a plate " +
                          W + " = " + Num(f.W) + " wide");
    if (f.kind == Link::kSD4) {
        // A corners' circle within the bar leaves it round: the cylinder D; one whose rounding
        // circle (smaller than it) reaches the square's corners, from D times the root of 5 on,
        // leaves the square whole.
        if (!(f.D > 0)) Refuse(model, "the bar " + D + " = " + Num(f.D) + " must be above 0");
    } else if (f.kind == Link::kSD7) {
        // A circle past the square's corners cuts none of them: the bar is a plain square; one
        // within the bar leaves it round, the cylinder D.
        if (!(f.D > 0 && f.DJ > 0))
            Refuse(model, "the bar " + D + " = " + Num(f.D) + " and the corners' circle " + DJ + " = " + Num(f.DJ) +
                              " must be above 0");
    }
    const double width = f.kind == Link::kSD6 ? f.D1 : f.D;
    if ((f.kind == Link::kSD6 || f.kind == Link::kSD7) && !(width >= f.TR && f.TR > 0))
        Refuse(model, "the rib " + TR + " = " + Num(f.TR) + " must not be thicker than the " +
                          (f.kind == Link::kSD6 ? "cylinder D1 = " : "bar " + D + " = ") + Num(width));
}

// The slot outline cut straight across at y = -cut, in the plane x = x0, extruded along +x by the
// length: the plate (x0 = 0, cut F) and IVSYSD5KT's body from the plate's face to the cylinder; a
// cut at or above the first half circle's centre leaves a segment of that circle.
int32_t slot(const LinkFixed& f, double x0, double cut, double length) {
    SolidFrame p({0, 1, 0}, {1, 0, 0}, {x0, 0, 0});
    if (cut <= 0) {
        const double h = f.W / 2, q = std::sqrt(std::max(h * h - cut * cut, 0.0));
        // The arc in two halves over the top: a contour of three corners.
        const int32_t R1 = p.point(-cut, -q), R6 = p.point(-cut, q), top = p.point(h, 0);
        return linkPrism({p.arc(0, 0, R1, top), p.arc(0, 0, top, R6), build3d::line(R6, R1)}, p.normal(1), length);
    }
    if (cut <= f.A) {
        // A cut at or above the second half circle's centre meets the straight sides.
        const double h = f.W / 2;
        const int32_t R1 = p.point(-cut, -h), R2 = p.point(0, -h), R4 = p.point(0, h), R6 = p.point(-cut, h);
        return linkPrism({build3d::line(R6, R1), p.arc(0, 0, R2, R4), build3d::line(R1, R2), build3d::line(R4, R6)},
                         p.normal(1), length);
    }
    if (cut - f.A >= f.W / 2) {
        // A cut at or beyond the second half circle's end cuts nothing: that half circle closes it.
        const double h = f.W / 2;
        const int32_t R2 = p.point(0, -h), R4 = p.point(0, h), R5 = p.point(-f.A, h), R7 = p.point(-f.A, -h);
        return linkPrism({p.arc(-f.A, 0, R5, R7), p.arc(0, 0, R2, R4), build3d::line(R7, R2), build3d::line(R5, R4)},
                         p.normal(1), length);
    }
    const double q = std::sqrt(f.W * f.W / 4 - (cut - f.A) * (cut - f.A)), h = f.W / 2;
    const int32_t R1 = p.point(-cut, -q), R2 = p.point(0, -h), R4 = p.point(0, h), R5 = p.point(-f.A, h),
                  R6 = p.point(-cut, q), R7 = p.point(-f.A, -h);
    return linkPrism({p.arc(-f.A, 0, R5, R6), build3d::line(R6, R1), p.arc(0, 0, R2, R4), build3d::line(R7, R2),
                      build3d::line(R5, R4), p.arc(-f.A, 0, R1, R7)},
                     p.normal(1), length);
}

// The square bar D with its corners on the circle of radius rc, half-chord c at the sides; the
// curves in the order of IVSYSD4KT (four) or IVSYSD7KT (seven). A circle reaching the corners or
// past them (for IVSYSD4KT its rounding circle, of half-chord s/2) leaves the square whole.
int32_t bar(const LinkFixed& f) {
    SolidFrame b({0, 1, 0}, {1, 0, 0}, {f.X, f.YA - f.F, 0});
    const double a = f.D / 2, s = std::sqrt(f.DJ * f.DJ / 4 - a * a);
    std::vector<int32_t> curves;
    if (f.kind == Link::kSD4 ? s / 2 >= a : s >= a) {
        const int32_t K1 = b.point(-a, -a), K2 = b.point(a, -a), K3 = b.point(a, a), K4 = b.point(-a, a);
        curves = {build3d::line(K1, K2), build3d::line(K2, K3), build3d::line(K3, K4), build3d::line(K4, K1)};
    } else if (f.kind == Link::kSD4) {
        const double c = s / 2;
        const int32_t K1 = b.point(-c, -a), K2 = b.point(c, -a), K3 = b.point(c, a), K4 = b.point(-a, c),
                      K5 = b.point(-a, -c), K6 = b.point(-c, a), K7 = b.point(a, -c), K8 = b.point(a, c);
        curves = {build3d::line(K2, K1), b.arc(0, 0, K2, K7),   build3d::line(K8, K7), b.arc(0, 0, K5, K1),
                  build3d::line(K5, K4), build3d::line(K6, K3), b.arc(0, 0, K6, K4),   b.arc(0, 0, K8, K3)};
    } else {
        const int32_t K1 = b.point(-a, s), K2 = b.point(s, -a), K3 = b.point(-a, -s), K4 = b.point(-s, -a),
                      K5 = b.point(a, -s), K6 = b.point(s, a), K7 = b.point(-s, a), K8 = b.point(a, s);
        curves = {build3d::line(K1, K3), build3d::line(K4, K2), b.arc(0, 0, K2, K5), build3d::line(K7, K6),
                  build3d::line(K8, K5), b.arc(0, 0, K3, K4),   b.arc(0, 0, K7, K1), b.arc(0, 0, K8, K6)};
    }
    return linkPrism(curves, b.normal(-1), f.X - f.T - f.KH);
}

// A cylinder of the diameter whose end face lies at x = end, extruded back along -x.
int32_t cylinder(const LinkFixed& f, double end, double diameter, double length) {
    SolidFrame c({0, 1, 0}, {1, 0, 0}, {end, f.YA - f.F, 0});
    return linkPrism({c.circle(diameter, 0, 0)}, c.normal(-1), length);
}

// The rib in the plane z = -TR/2, extruded across by TR: from the face x = T at e below the axis
// down to HR below it, and along the bar to x = X - XR.
int32_t rib(const LinkFixed& f, double width) {
    SolidFrame r({1, 0, 0}, {0, 0, 1}, {0, f.YA - f.F, -f.TR / 2});
    const double e = std::sqrt(width * width / 4 - f.TR * f.TR / 4);
    const int32_t G1 = r.point(f.T, -e), G2 = r.point(f.T, -f.HR), G3 = r.point(f.X - f.XR, -e);
    return linkPrism({build3d::line(G1, G2), build3d::line(G3, G2), build3d::line(G1, G3)}, r.normal(1), f.TR);
}

int32_t linkFixed(const char* model, const LinkFixed& f) {
    checkLinkFixed(model, f);
    std::vector<Built> solids{{"plate", slot(f, 0, f.F, f.T + f.KH)}};
    // IVSYSD5KT's body from the plate's face to the cylinder, cut across at the cylinder's lowest
    // point where that lies above the plate's cut.
    const double face = f.T + f.KH, back = f.X - f.LC1;
    if (f.kind == Link::kSD5 && back - face > 1e-9 * std::max(1.0, std::fabs(f.X)))
        solids.push_back({"upper part", slot(f, face, std::min(f.F, f.D1 / 2 - (f.YA - f.F)), back - face)});
    else if (f.kind == Link::kSD5)
        build3d::optionalPiece("the body's upper part",
                               "the cylinder reaches back to the plate: V(17) - V(19) = " + Num(back) +
                                   " is not in front of its face V(20) + V(25) = " + Num(face),
                               [] { return 0; });
    auto turnRibs = [&](int32_t first, int32_t pivot) {
        rotate(first, pivot, 0, f.WR, 0);
        return rotated(first, pivot, 0, -2 * f.WR, 0);
    };
    switch (f.kind) {
    case Link::kSD4:
        // A bar narrower than a thousandth of its reach X is flat at the precision of the model's
        // file (it was not built, naming no value): the model goes without it.
        if (!(f.D >= 0.001 * f.X)) {
            build3d::optionalPiece("the bar",
                                   "its width V(17) = " + Num(f.D) + " is below a thousandth of its end face V(19) = " +
                                       Num(f.X) + ": flat at the precision of the model's file",
                                   [] { return 0; });
            break;
        }
        solids.push_back({"bar", f.DJ <= f.D ? cylinder(f, f.X, f.D, f.X - f.T - f.KH) : bar(f)});
        break;
    case Link::kSD5: solids.push_back({"cylinder", cylinder(f, f.X, f.D1, f.LC1)}); break;
    case Link::kSD6: {
        solids.push_back({"first cylinder", cylinder(f, f.X, f.D1, f.LC1)});
        solids.push_back({"second cylinder", cylinder(f, f.X - f.LC1, f.D2, f.X - f.LC1 - f.T - f.KH)});
        if (!ribsHaveLength(f.X, f.XR, f.T) || !ribsStandOut(f.HR, f.D1)) {
            build3d::optionalPiece("the ribs",
                                   ribsHaveLength(f.X, f.XR, f.T) ? ribsWithin(f.keys.VR, f.HR, f.keys.D, f.D1)
                                                                  : ribsLeftOut(f.X, f.XR, f.T),
                                   [] { return 0; });
            break;
        }
        const int32_t first = rib(f, f.D1);
        solids.push_back({"rib", first});
        SolidFrame c({0, 1, 0}, {1, 0, 0}, {f.X - f.LC1, f.YA - f.F, 0});
        solids.push_back({"rib 2", turnRibs(first, c.point(0, 0))});
        break;
    }
    case Link::kSD7: {
        auto bar7 = [&f] { return f.DJ <= f.D ? cylinder(f, f.X, f.D, f.X - f.T - f.KH) : bar(f); };
        if (!ribsHaveLength(f.X, f.XR, f.T) || !ribsStandOut(f.HR, f.D)) {
            build3d::optionalPiece("the ribs",
                                   ribsHaveLength(f.X, f.XR, f.T) ? ribsWithin(f.keys.VR, f.HR, f.keys.D, f.D)
                                                                  : ribsLeftOut(f.X, f.XR, f.T),
                                   [] { return 0; });
            solids.push_back({"bar", bar7()});
            break;
        }
        const int32_t first = rib(f, f.D);
        solids.push_back({"rib", first});
        solids.push_back({"bar", bar7()});
        // The ribs turn about the bar's axis, YA - F from the origin (through it only where YA = F).
        SolidFrame o({0, 1, 0}, {1, 0, 0}, {0, f.YA - f.F, 0});
        solids.push_back({"rib 2", turnRibs(first, o.point(0, 0))});
        break;
    }
    }
    std::string missing;
    const int32_t group = gatherBuilt(model, solids, &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

}  // namespace

void linkFixedWrapper(const char* model, const LinkFixed& f) {
    int32_t group = linkFixed(model, f), one = 1;
    FIX_ENT(&one, &group);
    CLEAR_TDB();
}

}  // namespace tivrend::sy::sd
