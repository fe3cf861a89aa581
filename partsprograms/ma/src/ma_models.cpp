// Pieces the add-on models share.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ma_shared.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

std::string DetailStyle(const char* name) { return b3::styleField(name, 40); }
std::string SimpleStyle(const char* name) { return b3::styleField(name, 35); }

double ChamferWidth(const char* routine, double H, double ALPHA) {
    const double c = H / std::tan(ALPHA * kDegToRad);
    if (!std::isfinite(c))
        Refuse(routine, "the chamfer angle ALPHA = " + Num(ALPHA) + " gives the boss no chamfer width");
    return c;
}

void CheckShoulderReach(const char* routine, double DM, double DC, double RA, const char* names) {
    if (std::fabs(DM - DC) / 2 > RA)
        Refuse(routine, std::string("the shoulder radius ") + names + " = " + Num(RA) + " is below |DM - DC|/2 = " +
                            Num(std::fabs(DM - DC) / 2) + ": the arc never reaches the diameter DM");
}

b3::Planar ShoulderCentre(const char* routine, double DA, double DC, double XA, double RA, b3::Planar end,
                          const std::array<const char*, 4>& names) {
    const auto [da, dc, xa, ra] = names;
    const b3::Planar edge{XA, DA / 2};
    const double span = std::hypot(end.u - edge.u, end.v - edge.v);
    if (!(span <= 2 * RA))
        Refuse(routine, std::string("the shoulder arc of radius ") + ra + " = " + Num(RA) +
                            " must span from the shell's edge (" + xa + ", " + da +
                            "/2) to where it reaches the end "
                            "diameter about (" +
                            xa + ", " + dc + "/2), " + Num(span) + " apart");
    return ArcCentreThrough(edge, end, RA, {XA, DC / 2});
}

b3::Planar ArcCentreThrough(b3::Planar a, b3::Planar b, double radius, b3::Planar near) {
    auto off = [radius](b3::Planar p, b3::Planar c) { return std::fabs(std::hypot(p.u - c.u, p.v - c.v) - radius); };
    if (off(a, near) <= kKernelTolerance && off(b, near) <= kKernelTolerance) return near;
    const double du = b.u - a.u, dv = b.v - a.v, chord = std::hypot(du, dv);
    const double h = std::sqrt(std::fmax(0.0, radius * radius - chord * chord / 4));
    const b3::Planar m{(a.u + b.u) / 2, (a.v + b.v) / 2};
    const b3::Planar c1{m.u - dv / chord * h, m.v + du / chord * h}, c2{m.u + dv / chord * h, m.v - du / chord * h};
    // The centre on the side of the chord `near` lies on; where it lies on the chord's line, the
    // one behind (towards the start face: the shoulder bulges out).
    const double side = du * (near.v - a.v) - dv * (near.u - a.u);
    if (std::fabs(side) <= 1e-9 * chord * chord) return c1.u <= c2.u ? c1 : c2;
    return (du * (c1.v - a.v) - dv * (c1.u - a.u)) * side > 0 ? c1 : c2;
}

TangentRun TangentRunTo(b3::Planar edge, b3::Planar end, double R) {
    const b3::Planar c{edge.u, edge.v - R};
    // The point of the circle whose tangent, turning from the top towards +u, runs through the end.
    const double du = end.u - c.u, dv = end.v - c.v, rho = std::hypot(du, dv);
    const double theta = std::atan2(dv, du) + std::acos(std::fmin(1.0, R / rho));
    return {c, {c.u + R * std::cos(theta), c.v + R * std::sin(theta)}};
}

bool PointsApart(b3::Planar a, b3::Planar b) { return std::hypot(a.u - b.u, a.v - b.v) > kKernelTolerance; }

bool ShoulderRounds(b3::Planar edge, b3::Planar end, double R) {
    if (std::hypot(end.u - edge.u, end.v - edge.v) <= 2 * R) return true;
    return R > kKernelTolerance && end.u >= edge.u && end.v < edge.v - kKernelTolerance;
}

ShoulderPath ShoulderRounding(b3::Planar edge, b3::Planar end, double R, b3::Planar near) {
    if (std::hypot(end.u - edge.u, end.v - edge.v) <= 2 * R)
        return {true, ArcCentreThrough(edge, end, R, near), edge, end};
    // The corner's sides along the shell (a) and down the end face (b); more than 2R apart, at
    // most one of them is shorter than R.
    const double a = end.u - edge.u, b = edge.v - end.v;
    if (a < R) {
        const double w = std::sqrt(std::fmax(0.0, a * (2 * R - a)));
        return {false, {end.u - R, edge.v - w}, edge, {end.u, edge.v - w}};
    }
    if (b < R) {
        const double w = std::sqrt(std::fmax(0.0, b * (2 * R - b)));
        return {false, {end.u - w, edge.v - R}, {end.u - w, edge.v}, end};
    }
    return {false, {end.u - R, edge.v - R}, {end.u - R, edge.v}, {end.u, edge.v - R}};
}

std::vector<int32_t> ShoulderArc(b3::SolidFrame& frame, b3::Planar centre, int32_t from, b3::Planar fromAt, int32_t to,
                                 b3::Planar toAt) {
    if (!(std::hypot(fromAt.u - toAt.u, fromAt.v - toAt.v) > kKernelTolerance)) return {};
    return {frame.arc(centre.u, centre.v, from, to, 1)};
}

namespace {

std::string named(const Hood& h, int k, const char* what) { return std::string(what) + " " + h.names[k]; }

// The distance of the shell's edge (XA, DA/2) from the ring's corner (LA - TA, DM/2), which the
// shoulder arc spans.
double shoulderSpan(const Hood& h) { return std::hypot(h.LA - h.TA - h.XA, (h.DM - h.DA) / 2); }

}  // namespace

void CheckHoodEnds(const char* routine, const Hood& h) {
    RequireAbove(routine, named(h, 0, "the shell's diameter"), h.DA, kKernelTolerance);
    RequireAbove(routine, named(h, 6, "the neck ring's diameter"), h.DM, kKernelTolerance);
}

void CheckHoodViews(const char* routine, const Hood& h) {
    CheckHoodEnds(routine, h);
    RequireAbove(routine, named(h, 1, "the hood's length"), h.LA, kKernelTolerance);
    if (h.TA < 0 || (h.TA > 0 && !(h.TA > kKernelTolerance && h.TA < h.DM / 2)))
        Refuse(routine, named(h, 4, "the neck ring's corner radius") + " = " + Num(h.TA) +
                            " must be 0 (sharp) or lie between " + Num(kKernelTolerance) + " and the ring's radius " +
                            h.names[6] + "/2 = " + Num(h.DM / 2));
    // The shoulder runs in from the shell's edge to the neck ring, whose inner step the hood's wall
    // follows: a ring as wide as the shell or wider leaves the wall crossing the shoulder.
    if (!(h.DM < h.DA))
        Refuse(routine, named(h, 6, "the neck ring's diameter") + " = " + Num(h.DM) + " must be below " +
                            named(h, 0, "the shell's diameter") + " = " + Num(h.DA) +
                            ": the shoulder runs in from the shell to the ring");
    const double span = shoulderSpan(h);
    const std::string spanning = named(h, 3, "the shoulder radius") + " = " + Num(h.RA) +
                                 " cannot span from the shell's edge (" + h.names[2] + ", " + h.names[0] +
                                 "/2) to the ring's corner (" + h.names[1] + " - " + h.names[4] + ", " + h.names[6] +
                                 "/2), " + Num(span) + " apart";
    if (!(span > kKernelTolerance)) Refuse(routine, spanning + ": it must be at least half that");
    if (h.RA >= span / 2) return;
    // Too far apart for the arc, the hood runs on as a neck: the arc about (XA, DC/2) must reach
    // the ring's diameter from the shell's edge.
    const double reach = std::fabs(h.DM - h.DC) / 2;
    if (!(reach <= h.RA))
        Refuse(routine, spanning + ", nor reach the ring's diameter about (" + h.names[2] + ", " + h.names[5] +
                            "/2): |" + h.names[6] + " - " + h.names[5] + "|/2 = " + Num(reach) + " is above it");
    const double x = HoodNeckStart(h), neck = std::hypot(x - h.XA, (h.DM - h.DA) / 2);
    if (!(neck <= 2 * h.RA))
        Refuse(routine, spanning + ", nor from the shell's edge to where its circle about (" + h.names[2] + ", " +
                            h.names[5] + "/2) reaches the ring's diameter at " + Num(x) + ", " + Num(neck) +
                            " apart: it must be at least half one of them");
}

double HoodNeckStart(const Hood& h) {
    const double span = shoulderSpan(h), reach = (h.DM - h.DC) / 2;
    if (!(h.RA < span / 2)) return std::nan("");
    return h.XA + std::sqrt(std::fmax(0.0, h.RA * h.RA - reach * reach));
}

void CheckHoodModel(const char* routine, const Hood& h) {
    RequireAbove(routine, named(h, 4, "the neck ring's width"), h.TA, 2 * kKernelTolerance,
                 ": the hood's walls are half as thick");
    CheckHoodShape(routine, h);
}

void CheckHoodShape(const char* routine, const Hood& h) {
    CheckHoodViews(routine, h);
    // The shoulder runs from the shell's edge to the ring's corner: forward, straight down from a
    // shell ending there, or back to a ring reaching over the shell's end, the shell ending before
    // the hood's end. A shoulder too short for its arc runs on as a neck, forward only.
    if (!(h.XA < h.LA - kKernelTolerance && (h.XA <= h.LA - h.TA || std::isnan(HoodNeckStart(h)))))
        Refuse(routine, named(h, 2, "the shoulder's start") + " = " + Num(h.XA) + " must lie before the hood's end " +
                            h.names[1] + " = " + Num(h.LA) + " and, where the shoulder's arc " + h.names[3] +
                            " cannot span to the ring's corner, not beyond that corner " + h.names[1] + " - " +
                            h.names[4] + " = " + Num(h.LA - h.TA));
    RequireAbove(routine, named(h, 2, "the shoulder's start"), h.XA, kKernelTolerance);
    // The ring's inner step, 5 widths before the hood's end, lies after its start; where it lies at
    // or before the shoulder's start, the wall falls from it straight to the shell's inside, half a
    // width in from the shell, which must then lie outside the ring.
    const double step = h.LA - 5 * h.TA;
    if (!(step > kKernelTolerance))
        Refuse(routine, "the ring's inner step " + std::string(h.names[1]) + " - 5 " + h.names[4] + " = " + Num(step) +
                            " must lie after the hood's start");
    if (step <= h.XA + kKernelTolerance && !(h.DM < h.DA - h.TA - 2 * kKernelTolerance))
        Refuse(routine, "the ring's inner step " + std::string(h.names[1]) + " - 5 " + h.names[4] + " = " + Num(step) +
                            " lies before the shoulder's start " + h.names[2] + " = " + Num(h.XA) +
                            ": the wall falls there from the ring " + h.names[6] + " = " + Num(h.DM) +
                            " to the shell's inside " + h.names[0] + " - " + h.names[4] + " = " + Num(h.DA - h.TA) +
                            ", which must lie outside it");
    if (!(h.DM / 2 - h.TA > kKernelTolerance))
        Refuse(routine, named(h, 4, "the neck ring's width") + " = " + Num(h.TA) + " must be below the ring's radius " +
                            h.names[6] + "/2 = " + Num(h.DM / 2));
}

b3::Planar HoodShoulderCentre(const Hood& h) {
    // About (XA, DC/2) where it passes through the shell's edge and the ring's corner (or where the
    // neck begins), else the arc of the radius through both (CheckHoodViews holds it at least half
    // their distance).
    const double neck = HoodNeckStart(h);
    const b3::Planar end = std::isnan(neck) ? b3::Planar{h.LA - h.TA, h.DM / 2} : b3::Planar{neck, h.DM / 2};
    // A shoulder running back to a ring over the shell's end bulges out as one running forward
    // does: its centre on the side of the shell's top before the shell's edge.
    if (end.u < h.XA) return ArcCentreThrough({h.XA, h.DA / 2}, end, h.RA, {end.u, h.DA / 2});
    return ArcCentreThrough({h.XA, h.DA / 2}, end, h.RA, {h.XA, h.DC / 2});
}

int32_t StyledDifference(int32_t a, int32_t b, const std::string& style) {
    b3::surfaceStyle(style);
    int32_t cad = 0;
    return DIFFERENCE_SLD(&a, &b, &cad);
}

void FixSolids(std::vector<int32_t> ids) {
    int32_t n = static_cast<int32_t>(ids.size());
    FIX_ENT(&n, ids.data());
}

int32_t LoopGroup(const std::vector<int32_t>& points) { return b3::polygonGroup(points); }

}  // namespace tivrend::ma
